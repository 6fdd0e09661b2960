#pragma once
// The program's own window icon, drawn here (no picture file to ship): every window of the
// program carries it, the main window, its screens and its dialogs alike.
#include <QIcon>

namespace orvek::app {

QIcon IconePrograma();
// Makes it the icon of every window the program opens from now on.
void AplicaIconePrograma();

} // namespace orvek::app
