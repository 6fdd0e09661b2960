// What every piece of the dialog and wait kit shares: the main form the kit blocks and places
// its toasts on, the application title, the "tag" of a control and the hand-over of work to the
// user-interface thread.
#pragma once

#include <QString>
#include <Qt>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace kit {

// The program's main form: the one registered, else the first visible top-level main window,
// else none.
QWidget* FormPrincipal();
// Registers the main form (nullptr: back to the search).
void DefineFormPrincipal(QWidget* form);

// Caption of the kit's message boxes and prompts.
QString TituloAplicacao();

// The control's "tag" (0 when it has none).
int Tag(const QWidget* w);
void SetTag(QWidget* w, int tag);

// True on the application's main thread (also when there is no application object).
bool NaInterface();
// Runs f on the user-interface thread and waits for it (directly when already there).
void ExecutaNaInterface(const std::function<void()>& f);

// The black 400 x 110 panel with white text of the wait window and the toasts.
void PintaPainelEscuro(QWidget* w);
// A word-wrapped label of those panels, placed at ARect.
QLabel* RotuloPainel(QWidget* pai, const QString& nome, const QString& texto, const QRect& ARect, Qt::Alignment alinhamento);

// A button of a dialog's bottom bar, put at the end of ALayout; Enter never presses it.
QPushButton* BotaoRodape(QWidget* pai, QBoxLayout* ALayout, const QString& nome, const QString& texto,
                         const QString& dica = QString());

} // namespace kit
