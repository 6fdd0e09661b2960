#include "generation/framework/documentosrtf.h"

#include "generation/framework/basegeracao.h"
#include "generation/framework/dmarqs.h"

namespace {

QString chave(const QVariant& db, const QVariant& idDoc)
{
    return TextoDoValor(db) + QLatin1Char('|') + TextoDoValor(idDoc);
}

} // namespace

TDocumentosRtf::TDocumentosRtf(TServicosEscrita& m) : m_m(m) {}

const TDocumentosRtf::TMapa& TDocumentosRtf::carregar()
{
    if (!m_mapa)
        m_mapa = &m_m.GuardaDaRodada<TMapa>(QStringLiteral("DocumentosRtf"));
    TMapa& mapa = *m_mapa;
    if (mapa.carregado)
        return mapa;
    mapa.carregado = true;
    const TResultadoConsulta r = m_m.Base().Consultar(
        QStringLiteral("SELECT D.DB, D.ID_DOC, D.PK_DOCUMENTOS_RTF FROM DOCUMENTOS_RTF D WHERE D.ID_DOC IS NOT NULL")
        + m_m.Rodada().FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_DOCUMENTOS_RTF"));
    mapa.chaves.reserve(r.linhas.size());
    mapa.chavesDoId.reserve(r.linhas.size());
    for (const QList<QVariant>& linha : r.linhas) {
        const QString id = TextoDoValor(linha.value(1));
        mapa.chaves[TextoDoValor(linha.value(0)) + QLatin1Char('|') + id].append(linha.value(2));
        mapa.chavesDoId[id].append(linha.value(2));
    }
    return mapa;
}

QVariantList TDocumentosRtf::Chaves(const QVariant& db, const QVariant& idDoc)
{
    return carregar().chaves.value(chave(db, idDoc));
}

QVariantList TDocumentosRtf::ChavesDoId(const QVariant& idDoc)
{
    return carregar().chavesDoId.value(TextoDoValor(idDoc));
}

QList<QPair<QString, QVariantList>> TDocumentosRtf::Atualizacoes(const QString& coluna, const QVariant& valor,
                                                                 const QVariant& db, const QVariant& idDoc)
{
    QList<QPair<QString, QVariantList>> r;
    const QVariantList chaves = Chaves(db, idDoc);
    for (const QVariant& pk : chaves)
        r.append({QStringLiteral("UPDATE DOCUMENTOS_RTF SET %1 = ? WHERE PK_DOCUMENTOS_RTF = ?").arg(coluna), {valor, pk}});
    if (chaves.isEmpty())
        r.append({QStringLiteral("UPDATE DOCUMENTOS_RTF SET %1 = ? WHERE ID_DOC = ? AND DB IS NOT DISTINCT FROM ?").arg(coluna),
                  {valor, idDoc, db}});
    return r;
}
