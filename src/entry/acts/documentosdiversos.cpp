#include "entry/acts/documentosdiversos.h"

#include "app/dataset/fdquery.h"

#include "entry/acts/aplicacao.h"

#include "app/shared/funcoes.h"

#include <QHash>

namespace orvek::entry {

using namespace orvek::app;

const QStringList& TiposGeradoDocumento()
{
    static const QStringList t = {
        QStringLiteral("PEÇAS DE PLANEJAMENTO"),
        QStringLiteral("CARGA INICIAL"),
        QStringLiteral("CARGA MENSAL"),
        QStringLiteral("DECRETO LEGISLATIVO"),
        QStringLiteral("CARGA ESPECIAL DE DADIRE DE GOVERNO"),
        QStringLiteral("CARGA ESPECIAL DO PPA"),
        QStringLiteral("CARGA ESPECIAL DA LDO"),
        QStringLiteral("CARGA ESPECIAL DA LOA"),
        QStringLiteral("CARGA DE ENVIO IMEDIATO"),
        QStringLiteral("PATRIMONIO"),
        QStringLiteral("ENCERRAMENTO"),
    };
    return t;
}

std::optional<int> MesCompetenciaDaCarga(const QString& tipoGerado)
{
    static const QHash<QString, int> meses = {
        {QStringLiteral("ENCERRAMENTO"), 13},          {QStringLiteral("CARGA ESPECIAL DE DADIRE DE GOVERNO"), 20},
        {QStringLiteral("CARGA ESPECIAL DO PPA"), 21}, {QStringLiteral("CARGA ESPECIAL DA LDO"), 22},
        {QStringLiteral("CARGA ESPECIAL DA LOA"), 23}, {QStringLiteral("DECRETO LEGISLATIVO"), 24},
        {QStringLiteral("CARGA INICIAL"), 99},         {QStringLiteral("PEÇAS DE PLANEJAMENTO"), 0},
    };
    const auto it = meses.constFind(tipoGerado);
    if (it == meses.cend())
        return std::nullopt;
    return *it;
}

QString AjudaMesCompetencia()
{
    return QStringList{QStringLiteral("Informar: "),
                       QStringLiteral("a) de \"1\" a \"12\" para as cargas mensais "),
                       QStringLiteral("b) \"20\" para a carga das ziduze de governo "),
                       QStringLiteral("c) \"21\" para a carga especial do PPA "),
                       QStringLiteral("d) \"22\" para a carga especial da LDO "),
                       QStringLiteral("e) \"23\" para a carga especial da LOA "),
                       QStringLiteral("f) \"24\" para a carga dos decretos legislativos"),
                       QStringLiteral("g) \"99\" para a carga inicial"),
                       QStringLiteral("h) \"13\" para a carga encerramento")}
        .join(QLatin1Char('\r'));
}

QString NormalizaNumeroDocumento(const QString& numero)
{
    const qsizetype barra = numero.indexOf(QLatin1Char('/'));
    const QString antes = barra < 0 ? numero : numero.left(barra);
    const QString depois = barra < 0 ? QString() : numero.mid(barra + 1);
    return ZerosAEsquerda(antes, 11) + QLatin1Char('/') + ZerosAEsquerda(depois, 4);
}

QString NomeArquivoDocumentoDiverso(const QString& prefixo, const QString& exercicio, const QString& mes,
                                    const QString& tipoDocumento)
{
    auto parte = [](const QString& t, int n) -> QString {
        const QString v = t.trimmed();
        return v.isEmpty() ? QString(n, QLatin1Char('0')) : ZerosAEsquerda(v, n);
    };
    return prefixo + parte(exercicio, 4) + parte(mes, 2) + QLatin1Char('_') + parte(tipoDocumento, 5) + QStringLiteral(".PDF");
}

std::optional<FalhaPeriodo> VerificaPeriodo(int tipoDocumento, const QString& tipoPeriodo, const QString& nroPeriodo)
{
    const QString tipo = tipoPeriodo.trimmed();
    const QString nro = nroPeriodo.trimmed();
    auto entre = [&nro](int de, int ate) {
        bool ok = false;
        const int n = nro.toInt(&ok);
        return ok && n >= de && n <= ate;
    };
    switch (tipoDocumento) {
    case 107:
        if (tipo != QLatin1String("Bim"))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Documento \"107\" informar Tipo de Período Bimestre."), false};
        if (!entre(1, 6))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Documento \"RREO\" informar Bimestres (1,2,3,4,5 ou 6)."), true};
        return std::nullopt;
    case 108:
    case 124:
        if (tipo != QLatin1String("Qua") && tipo != QLatin1String("Sem"))
            return FalhaPeriodo{
                QStringLiteral("Para Tipo de Documento \"108\" ou \"124\" informar Tipo de Período Quadrimestre ou Semestre."),
                false};
        if (tipo == QLatin1String("Qua") && !entre(1, 3))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Período Quadrimestre, informar Quadrimestre (1,2 ou 3)."), true};
        if (tipo == QLatin1String("Sem") && !entre(1, 2))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Período Semestre, informar Semestre (1 ou 2)."), true};
        return std::nullopt;
    case 109:
        if (tipo != QLatin1String("Qua"))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Documento \"109\" informar Tipo de Período Quadrimestre."),
                                false};
        if (!entre(1, 3))
            return FalhaPeriodo{QStringLiteral("Para Tipo de Documento \"109\" informar Quadrimestre (1,2 ou 3)."), true};
        return std::nullopt;
    default:
        if (!tipo.isEmpty())
            return FalhaPeriodo{QStringLiteral("Para esse Tipo de Documento, Tipo de Período não deve ser informado."), false};
        if (!nro.isEmpty())
            return FalhaPeriodo{QStringLiteral("Para esse Tipo de Documento, Número do Período não deve ser informado."),
                                true};
        return std::nullopt;
    }
}

const QStringList& TiposPublicacao()
{
    static const QStringList t = {
        QStringLiteral("0 - Sem informação"),
        QStringLiteral("1 - DOC - Diário Oficial de Dadire – TCE/MT"),
        QStringLiteral("2 - DOE – Diário Oficial do MT"),
        QStringLiteral("3 - DOU – Diário Oficial da União"),
        QStringLiteral("4 - AMM – Jornal Oficial da AMM"),
        QStringLiteral("5 - Diário Oficial – Município"),
        QStringLiteral("6 - Diário Oficial da Justiça – TJ/MT"),
        QStringLiteral("7 - Diário Oficial Eletrônico do MPE/MT"),
    };
    return t;
}

int ProximoCodigoDocumento(TFDConnection& conn)
{
    // the code is unique over every partition: the next one is the whole table's
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT MAX(CODIGO) FROM ZOVEV_DOCDIVERSOS"));
    q.setTodasParticoes(EntreParticoes::CodigoUnico);
    q.open();
    const fb::Value v = q.isEmpty() ? fb::Value() : q.row(0).value(0);
    return v.isNull() ? 1 : int(v.toInt64()) + 1;
}

} // namespace orvek::entry
