#pragma once
// Dispatch as data: for a layout year, the files of each load type in calling
// order. A placeholder names a file the year's layout does not produce; it is
// skipped whatever the selection.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct TItemDespacho
{
    QString tag;
    bool marcador = false; // placeholder

    bool operator==(const TItemDespacho&) const = default;
};

inline TItemDespacho escritor(const char* tag)
{
    return {QString::fromLatin1(tag), false};
}
inline TItemDespacho marcador(const char* tag)
{
    return {QString::fromLatin1(tag), true};
}

// Keyed by the load-type text (TIPOARQ).
using TTabelaDespacho = QHash<QString, QList<TItemDespacho>>;

// An older layout's list from the newer one's: the list without the given files.
QList<TItemDespacho> SemArquivos(QList<TItemDespacho> lista, const QStringList& tags);
// The list with each file placed right after the file named with it (an
// absent file named: at the end).
QList<TItemDespacho> ComArquivos(QList<TItemDespacho> lista, const QList<QPair<QString, TItemDespacho>>& inclusoes);
