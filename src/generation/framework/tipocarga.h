#pragma once
// Load types of a generation run: the text the option record carries, the
// prefix of its selection flags and, for the special loads, the day and month
// the run uses in place of the record's.
#include <QList>
#include <QString>

struct TTipoCarga
{
    QString texto;   // TIPOARQ
    QString prefixo; // "Pla-", "Mes-" ...
    QString dia;     // special loads: the run's day ("99"); empty: the record's
    QString mes;     // special loads: the run's month ("20".."24"); empty: the record's
};

namespace TiposCarga {
inline const QString PecasPlanejamento = QStringLiteral("PEÇAS DE PLANEJAMENTO");
inline const QString CargaInicial = QStringLiteral("CARGA INICIAL");
inline const QString CargaMensal = QStringLiteral("CARGA MENSAL");
inline const QString DecretoLegislativo = QStringLiteral("DECRETO LEGISLATIVO");
inline const QString EspecialGoverno = QStringLiteral("CARGA ESPECIAL DE DADIRE DE GOVERNO");
inline const QString EspecialPpa = QStringLiteral("CARGA ESPECIAL DO PPA");
inline const QString EspecialLdo = QStringLiteral("CARGA ESPECIAL DA LDO");
inline const QString EspecialLoa = QStringLiteral("CARGA ESPECIAL DA LOA");
inline const QString EnvioImediato = QStringLiteral("CARGA DE ENVIO IMEDIATO");
inline const QString ContratoConvenio = QStringLiteral("CONTRATO E CONVENIO");
inline const QString Patrimonio = QStringLiteral("PATRIMONIO");
inline const QString Encerramento = QStringLiteral("ENCERRAMENTO");

// The twelve load types.
const QList<TTipoCarga>& Todos();
// The load type of a TIPOARQ text; nullptr for a text outside the table.
const TTipoCarga* Buscar(const QString& texto);
// Its prefix; empty for a text outside the table (no writer runs).
QString Prefixo(const QString& texto);
} // namespace TiposCarga
