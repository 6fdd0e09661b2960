#include "generation/licitacoestemp.h"

#include "generation/partidageracao.h"

namespace LicitacoesTemp {

QString TextoSituacao(const QString& comp)
{
    static const QStringList textos = {QStringLiteral("0 - LICITAÇÃO INICIADA"), QStringLiteral("1 - LICITAÇÃO ABERTA"),
                                       QStringLiteral("2 - LICITAÇÃO CLASSIFICADA"),
                                       QStringLiteral("3 - LICITAÇÃO ENCERRADA"), QStringLiteral("4 - LICITAÇÃO ANULADA")};
    bool ok = false;
    const int n = comp.trimmed().toInt(&ok);
    if (ok && n >= 0 && n < textos.size())
        return textos.at(n);
    return comp.trimmed() + QStringLiteral(" - OUTROS");
}

QString TextoPublicacao(const QVariant& tipoPub)
{
    static const QStringList textos = {QStringLiteral("01 - ABERTURA"),
                                       QStringLiteral("02 - RETIFICAÇÃO DO EDITAL DE ABERTURA"),
                                       QStringLiteral("03 - CANCELAMENTO"),
                                       QStringLiteral("04 - PRORROGAÇÃO"),
                                       QStringLiteral("05 - HOMOLOGAÇÃO"),
                                       QStringLiteral("06 - RETIFICAÇÃO DA HOMOLOGAÇÃO"),
                                       QStringLiteral("07 - LICITAÇÃO FRACASSADA"),
                                       QStringLiteral("08 - LICITAÇÃO DESERTA"),
                                       QStringLiteral("09 - ANULAÇÃO"),
                                       QStringLiteral("10 - REVOGAÇÃO"),
                                       QStringLiteral("11 - SUSPENSÃO / PARALISAÇÃO"),
                                       QStringLiteral("12 - ADESÃO À ATA DE REGISTRO DE PREÇO")};
    if (tipoPub.isNull())
        return QStringLiteral("### SEM PUBLICAÇÃO REGISTRADA ###");
    const QString t = TextoDoValor(tipoPub).trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (ok && n >= 1 && n <= textos.size())
        return textos.at(n - 1);
    return t + QStringLiteral(" - OUTROS");
}

namespace {
QDateTime dataHora(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}
} // namespace

QList<TLicitacaoTemp> Carregar(IBaseGeracao& base, const FiltroParticaoLicitacoes& filtraDB, const QString& entidade,
                               bool numLicManual, qint64 empresaCliente)
{
    // Another municipality's bids of the same entity code are not this session's to pick or edit.
    const QString particao = filtraDB ? filtraDB(QStringLiteral("L"), QStringLiteral("AND")) : QString();
    // The latest publication of each bid, by date and then time: the time where the bids'
    // publications keep one (PUBLICLIC.HORAPUB), else by date alone.
    const bool hora = !base.Consultar(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'PUBLICLIC' "
                                                     "AND RDB$FIELD_NAME = 'HORAPUB'"))
                           .linhas.isEmpty();
    const TResultadoConsulta r = base.Consultar(
        QStringLiteral("SELECT L.EMPRESA, L.PROCLIC, SUBSTRING(COALESCE(C.LICITACAO, '') FROM 1 FOR 10), L.LICIT, L.DATAE, "
                       "L.DTPUB, L.DTHOM, L.COMP, "
                       "(SELECT FIRST 1 P.TIPOPUB FROM PUBLICLIC P WHERE P.NUMLIC = L.NUMLIC "
                       "ORDER BY P.DTPUB DESC%1), "
                       "L.DTENVIO_TCE, L.NUMLIC, L.ENVIOTCE "
                       "FROM CADLIC L LEFT JOIN CADLICITACAO C ON C.NUMLIC = L.NUMLIC "
                       "WHERE L.EMPRESA = ? ")
                .arg(hora ? QStringLiteral(", P.HORAPUB DESC") : QString())
            + particao + QStringLiteral(" ORDER BY L.DATAE DESC"),
        {entidade.trimmed().toLongLong()});
    QList<TLicitacaoTemp> lista;
    for (const auto& l : r.linhas) {
        TLicitacaoTemp t;
        t.EMPRESA = l.at(0).isNull() ? empresaCliente : l.at(0).toLongLong();
        t.PROCLIC = TextoDoValor(l.at(1)).trimmed();
        t.NUMLICIT = numLicManual ? TextoDoValor(l.at(2)).trimmed() : t.PROCLIC.left(6);
        t.LICIT = TextoDoValor(l.at(3)).trimmed().toUpper();
        t.DATAE = dataHora(l.at(4));
        t.DTPUB = dataHora(l.at(5));
        t.DTHOM = dataHora(l.at(6));
        t.COMP = TextoSituacao(TextoDoValor(l.at(7)));
        t.TIPOPUB = TextoPublicacao(l.at(8));
        t.DTENVIO_TCE = l.at(9).typeId() == QMetaType::QDateTime ? l.at(9).toDateTime().date() : l.at(9).toDate();
        t.NUMLIC = l.at(10).toLongLong();
        t.ENVIOTCE = TextoDoValor(l.at(11)).trimmed();
        lista << t;
    }
    return lista;
}

bool GravarEnvio(IBaseGeracao& base, const TLicitacaoTemp& licitacao)
{
    const QVariant data = licitacao.DTENVIO_TCE.isValid() ? QVariant(licitacao.DTENVIO_TCE) : QVariant();
    const QVariantList p = {data, licitacao.ENVIOTCE, licitacao.NUMLIC, licitacao.EMPRESA};
    // The bid's two tables change together or not at all.
    return PartidaGeracao::ComGatilhosLicitacaoDesligados(base, [&] {
        return PartidaGeracao::GravaSQLGeracaoJuntos(
            base,
            {{QStringLiteral("UPDATE CADLICITACAO SET DTENVIO_TCE = ?, ENVIOU_TCE = ? WHERE NUMLIC = ? AND EMPRESA = ?"), p},
             {QStringLiteral("UPDATE CADLIC SET DTENVIO_TCE = ?, ENVIOTCE = ? WHERE NUMLIC = ? AND EMPRESA = ?"), p}});
    });
}

} // namespace LicitacoesTemp
