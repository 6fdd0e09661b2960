#pragma once
// What the annex tests read back: a dataset's rows as text and a PDF's pages as text.
#include "support/anexosteste.h"
#include "app/dataset/clientdataset.h"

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
using orvek::anexos::teste::PaginasPdf;

} // namespace anexosteste
