#pragma once
// The one registry through which the data-entry screens reach the manual-entry list (and any
// other menu that opens screens by class name). Each screen's own folder registers its class
// once at start-up, before the main window opens:
//
//   RegistraTelaManual("TFrmLeiManual2", [](QWidget* dono) { return new TFrmLeiManual2(dono); });
//
// The list creates the screen with itself as owner for one modal display and frees it after.
// A class nobody registered yet is shown in the list and answers that it is not available.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace orvek::app::ui {

using FabricaTela = std::function<QWidget*(QWidget* dono)>;

// Registers (or replaces) the screen of a class name; an empty factory removes it.
void RegistraTelaManual(const QString& classe, FabricaTela fabrica);
// The factory of a class; empty when none was registered.
FabricaTela FabricaTelaManual(const QString& classe);
QStringList TelasManuaisRegistradas();

} // namespace orvek::app::ui
