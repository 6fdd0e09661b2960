#pragma once
// What the payments' and deductions' files share beside the family's reads (empenho_comum.h).
#include "generation/framework/basegeracao.h"
#include "generation/framework/servicosescrita.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace empenho {

// The file's rows read with `semAgrupar`, the file's query without its GROUP BY (its parameters
// `p`, its columns of the same names and types, each row its own, sorted by the columns `ordem`
// of its ORDER BY, which names every column the query groups by), grouped here and handed to the
// next opening of the file's query in its place: neighbours equal in every column of `ordem`,
// value for value (the same type, texts to the last character), are one row, as the grouping
// makes them; the amounts of column `soma` (none where the query sums none) added as exact
// decimals and written with `escala` decimals. Where two neighbours could still be one group for
// the engine without being equal so (texts apart only by their blanks or their letter case),
// the rows the grouping gives and their order are the engine's alone, and the file's query runs
// as written; as it does where none is read. Returns whether the rows were handed over.
bool lerAgrupandoVizinhosIguais(TServicosEscrita& m, const QString& semAgrupar, const QVariantList& p,
                                const QStringList& ordem, const QString& soma = QString(), int escala = 2);

} // namespace empenho
