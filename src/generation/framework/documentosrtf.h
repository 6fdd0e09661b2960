#pragma once
// The rows of DOCUMENTOS_RTF by document id, for the writers that update or export
// document after document. The accounting database keeps no index on ID_DOC, so a
// statement "WHERE ID_DOC = ?" reads the whole table once per document: a capital's
// immediate send, with thousands of documents, waited minutes on it. The rows of the
// run's partition are read once, on first use, and every later statement names its
// row by the primary key.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVariantList>

class TServicosEscrita;

class TDocumentosRtf
{
public:
    explicit TDocumentosRtf(TServicosEscrita& m);

    // The primary keys of the rows with this partition value and document id, in
    // the order of the keys; empty when the table has no such row in the run's
    // partition (the caller then names the row as before, by its id).
    QVariantList Chaves(const QVariant& db, const QVariant& idDoc);

    // The same for every row of the run's partition with this document id, whatever
    // its partition value (a database without partitions).
    QVariantList ChavesDoId(const QVariant& idDoc);

    // The statements that set `coluna` to `valor` in the rows of (db, idDoc): one per
    // row by its key, or, for a row not read, the one by id and partition value.
    QList<QPair<QString, QVariantList>> Atualizacoes(const QString& coluna, const QVariant& valor, const QVariant& db,
                                                     const QVariant& idDoc);

private:
    const QHash<QString, QVariantList>& mapa(bool porId);

    TServicosEscrita& m_m;
    bool m_lido = false, m_lidoPorId = false;
    QHash<QString, QVariantList> m_chaves;     // by partition value and id
    QHash<QString, QVariantList> m_chavesDoId; // by id alone
};
