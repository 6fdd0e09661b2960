/*
 * Turns a partition value and document id into primary keys, and the keys into UPDATE texts with
 * their bound values, which the caller runs. Each lookup goes through mapa, which fills a hash
 * from one query and answers from memory afterwards, so rows inserted after that read are not
 * found by key.
 */
#include "generation/framework/documentosrtf.h"

#include "generation/framework/basegeracao.h"
#include "generation/framework/dmarqs.h"

#include <utility>

namespace {

// The separator keeps pairs apart that would otherwise run together: 1 and 23 give "1|23", 12 and
// 3 give "12|3".
QString chave(const QVariant& db, const QVariant& idDoc)
{
    return TextoDoValor(db) + QLatin1Char('|') + TextoDoValor(idDoc);
}

} // namespace

TDocumentosRtf::TDocumentosRtf(TServicosEscrita& m) : m_m(m) {}

const QHash<QString, QVariantList>& TDocumentosRtf::mapa(bool porId)
{
    // Each of the two is built when first asked for: a file that asks for one alone does not
    // build the other. Read once, even when the read fails.
    QHash<QString, QVariantList>& destino = porId ? m_chavesDoId : m_chaves;
    if (std::exchange(porId ? m_lidoPorId : m_lido, true))
        return destino;
    const TResultadoConsulta r = m_m.Base().Consultar(
        QStringLiteral("SELECT D.DB, D.ID_DOC, D.PK_DOCUMENTOS_RTF FROM DOCUMENTOS_RTF D WHERE D.ID_DOC IS NOT NULL")
        + m_m.Rodada().FiltraDB(QStringLiteral("D")) + QStringLiteral(" ORDER BY D.PK_DOCUMENTOS_RTF"));
    for (const QList<QVariant>& linha : r.linhas)
        destino[porId ? TextoDoValor(linha.value(1)) : chave(linha.value(0), linha.value(1))].append(linha.value(2));
    return destino;
}

QVariantList TDocumentosRtf::Chaves(const QVariant& db, const QVariant& idDoc)
{
    return mapa(false).value(chave(db, idDoc));
}

QVariantList TDocumentosRtf::ChavesDoId(const QVariant& idDoc)
{
    return mapa(true).value(TextoDoValor(idDoc));
}

QList<QPair<QString, QVariantList>> TDocumentosRtf::Atualizacoes(const QString& coluna, const QVariant& valor,
                                                                 const QVariant& db, const QVariant& idDoc)
{
    QList<QPair<QString, QVariantList>> r;
    const QVariantList chaves = Chaves(db, idDoc);
    for (const QVariant& pk : chaves)
        r.append({QStringLiteral("UPDATE DOCUMENTOS_RTF SET %1 = ? WHERE PK_DOCUMENTOS_RTF = ?").arg(coluna), {valor, pk}});
    // IS NOT DISTINCT FROM lets a null partition value match rows whose DB is null, where "="
    // would match none. The values are bound in the order of the marks: value, id, partition.
    if (chaves.isEmpty())
        r.append({QStringLiteral("UPDATE DOCUMENTOS_RTF SET %1 = ? WHERE ID_DOC = ? AND DB IS NOT DISTINCT FROM ?").arg(coluna),
                  {valor, idDoc, db}});
    return r;
}
