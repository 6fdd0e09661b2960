#include "anexonomes.h"

#include "app/shared/funcoes.h"

#include <QDate>

namespace anexonomes {

namespace {
const QString kPdf = QStringLiteral(".PDF");
}

QString DataExibida(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString AnoMes(const QString& dataExibida)
{
    const QString d = dataExibida.trimmed();
    if (d.isEmpty())
        return QStringLiteral("000000");
    return ZerosAEsquerda(d.mid(6, 4), 4) + ZerosAEsquerda(d.mid(3, 2), 2);
}

QString Sequencia(const QString& origem)
{
    const QString o = origem.trimmed();
    return o.isEmpty() ? QStringLiteral("00000") : ZerosAEsquerda(o.left(5), 5);
}

QString SequenciaDigitos(const QString& origem)
{
    return Sequencia(SomenteNumeros(origem));
}

QString NomeConvenio(const QString& data, const QString& numconv)
{
    return QStringLiteral("CONV_") + AnoMes(data) + u'_' + Sequencia(numconv) + kPdf;
}

QString NomeConvenioAditivo(const QString& dtlan, const QString& termo)
{
    return QStringLiteral("CONV_") + AnoMes(dtlan) + u'_' + Sequencia(termo) + kPdf;
}

QString NomeComissao(const QString& data, const QString& portaria)
{
    return QStringLiteral("CMPLIC_") + AnoMes(data) + u'_' + SequenciaDigitos(portaria) + kPdf;
}

QString NomePrograma(const QString& exercicio, const QString& programa)
{
    return QStringLiteral("PEOA_") + exercicio.trimmed() + QStringLiteral("12_") + SequenciaDigitos(programa) + kPdf;
}

QString NomeEncerraConta(const QString& exercicio, const QString& conta)
{
    return QStringLiteral("CCBCOID_") + exercicio.trimmed() + QStringLiteral("12_") + SequenciaDigitos(conta) + kPdf;
}

QString NomeExtratoConta(const QString& exercicio, const QString& sequencia)
{
    return QStringLiteral("CNBCO_") + exercicio.trimmed() + QStringLiteral("12_")
           + (sequencia.trimmed().isEmpty() ? QStringLiteral("00000") : sequencia.trimmed()) + kPdf;
}

QString NomeReativaConta(const QString& dtReativacao, const QString& conta)
{
    const QString d = dtReativacao.trimmed();
    return QStringLiteral("CCBCOR_") + d.mid(6, 4) + d.mid(3, 2) + u'_' + SequenciaDigitos(conta) + kPdf;
}

std::optional<QString> ProximoExtrato(const std::optional<QString>& maiorSequencia)
{
    if (!maiorSequencia || maiorSequencia->trimmed().isEmpty())
        return QStringLiteral("00001");
    const QString digitos = SomenteNumeros(*maiorSequencia);
    if (digitos.isEmpty())
        return std::nullopt;
    // never cut: a wrapped number would repeat an earlier statement's name
    return ZerosAEsquerda(QString::number(digitos.toLongLong() + 1), 5);
}

bool OrigemIncompativel(const QString& origem)
{
    const QString o = origem.trimmed();
    return !o.isEmpty() && o.size() > 5;
}

} // namespace anexonomes
