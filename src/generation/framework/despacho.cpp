/*
 * Derives one dispatch list from another by dropping tags or inserting items, on a by-value copy
 * that leaves the caller's list unchanged.
 */
#include "generation/framework/despacho.h"

#include <algorithm>

QList<TItemDespacho> SemArquivos(QList<TItemDespacho> lista, const QStringList& tags)
{
    lista.removeIf([&tags](const TItemDespacho& i) { return tags.contains(i.tag); });
    return lista;
}

QList<TItemDespacho> ComArquivos(QList<TItemDespacho> lista, const QList<QPair<QString, TItemDespacho>>& inclusoes)
{
    for (const auto& [apos, item] : inclusoes) {
        const auto it = std::find_if(lista.begin(), lista.end(), [&apos](const TItemDespacho& i) { return i.tag == apos; });
        Q_ASSERT(it != lista.end());
        // From [A, B], the pairs (A, X) and (A, Y) give [A, Y, X, B].
        lista.insert(it == lista.end() ? lista.size() : qsizetype(it - lista.begin()) + 1, item);
    }
    return lista;
}
