/*
 * Maps class names to screen factories in one process-wide table that the functions below share,
 * without any locking.
 */
#include "app/ui/frmlancmanualtelas.h"

#include <QHash>

namespace orvek::app::ui {

namespace {

QHash<QString, FabricaTela>& registro()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static QHash<QString, FabricaTela> r;
    return r;
}

} // namespace

void RegistraTelaManual(const QString& classe, FabricaTela fabrica)
{
    if (fabrica)
        registro().insert(classe, std::move(fabrica));
    else
        registro().remove(classe);
}

FabricaTela FabricaTelaManual(const QString& classe)
{
    return registro().value(classe);
}

QStringList TelasManuaisRegistradas()
{
    QStringList l = registro().keys();
    // QHash keys come in no defined order; sorting makes the result repeatable.
    l.sort();
    return l;
}

} // namespace orvek::app::ui
