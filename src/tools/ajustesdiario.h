#pragma once
// Corrections of the court ledger (CONDIA_TCE) of one entity and period before the
// journal file LANCAMENTO_CONTABIL_DIARIO_TCE.XML is generated: entry numbers
// (SEQ_SAGRES, from the generator GEN_CONPLA_SAGRES_ID the journal writers draw from
// too), the columns the writers copy into the file and the active-debt control
// accounts of the initial load.
//
// Each step runs in one transaction together with the lifting and restoring of the
// entity's ledger lock (TABEMPRESA.TRAVADIARIO): a step that fails leaves ledger and
// lock as they were (numbers already drawn from the generator stay drawn; gaps are
// harmless) and ends the run with the step's message and the database's reason.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class IBaseGeracao;

namespace orvek::tools {

// The load types whose ledger rows and month the corrections know.
inline const QStringList TiposCargaAjuste = {QStringLiteral("PEÇAS DE PLANEJAMENTO"), QStringLiteral("CARGA INICIAL"),
                                             QStringLiteral("CARGA MENSAL"), QStringLiteral("ENCERRAMENTO")};

struct OpcoesAjuste
{
    qint64 entidade = 0; // TABEMPRESA.EMPRESA; 0: none chosen
    QString tipoCarga;   // the load type's text
    int mes = 1;         // the chosen month (monthly load)
    int exercicio = 0;   // CADCLI.MEXER
    bool con70 = false;
    QString numero; // CON70: the number at the court
    bool con90 = false, evento5R006 = false, independentes = false, divergentes = false, inscricao = false,
         tipoContrato = false, controleDividaAtiva = false, decreto = false;
    bool con71 = false;
    QString sequencia; // CON71: the start value
};

// Why the options cannot run (a message for the user), or empty.
QString VerificarOpcoesAjuste(const OpcoesAjuste& o);

// The period of the load: first and last day of its month in the exercise.
struct PeriodoAjuste
{
    QDate inicio, fim;
};
PeriodoAjuste PeriodoDoAjuste(const OpcoesAjuste& o);

// The current value of GEN_CONPLA_SAGRES_ID, without advancing it.
qint64 SeqSagresAtual(IBaseGeracao& base);

class TAjustesDiario
{
public:
    // particao: the partition condition of an alias (" AND A.DB = 1 "); empty without.
    TAjustesDiario(IBaseGeracao& base, std::function<QString(const QString& alias)> particao);

    // Messages of the steps that report something (CON70, CON71).
    std::function<void(const QString&)> mensagem;

    // Runs the ticked steps in their order. Raises ErroGeracao with the failing step's
    // message followed by the database's reason; the steps before it stay done.
    void Executar(const OpcoesAjuste& o);

private:
    class Execucao;
    IBaseGeracao& m_base;
    std::function<QString(const QString&)> m_particao;
};

} // namespace orvek::tools
