#pragma once
// What the annex tests read back: a dataset's rows as text and a PDF's pages as text.
#include "app/dataset/clientdataset.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace anexosteste {

// The rows, each as its fields' values joined by "|" (NULL as "-", decimals with their scale,
// dates in ISO form), one per line.
inline std::string Linhas(orvek::app::TClientDataSet& cds, const QStringList& campos)
{
    QStringList r;
    for (int i = 0; i < cds.recordCount(); ++i) {
        QStringList v;
        for (const QString& c : campos) {
            const fb::Value x = cds.valueAt(i, cds.fieldIndex(c));
            v << (x.isNull() ? QStringLiteral("-") : x.toString());
        }
        r << v.join(u'|');
    }
    return r.join(u'\n').toStdString();
}

// The text of each page, runs of blanks and line breaks as one blank.
inline QStringList PaginasPdf(const QByteArray& pdf)
{
    QByteArray copia = pdf;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument doc;
    doc.load(&buffer);
    QStringList r;
    for (int i = 0; i < doc.pageCount(); ++i)
        r << doc.getAllText(i).text().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return r;
}

} // namespace anexosteste
