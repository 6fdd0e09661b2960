#pragma once
// Qt's own dialogs (the folder and file choosers, the print preview, "Salvar PDF", the
// standard buttons) in Brazilian Portuguese: Qt's translations as the system installs them
// (the Debian package qt6-translations-l10n), loaded once at start-up.
#include <QString>

namespace orvek::app::ui {

// Installs Qt's Brazilian Portuguese translations on the application; false (the dialogs stay
// in English, the program goes on) when they are not installed. A second call keeps the first.
bool CarregaTraducoesQt();
// The folder it reads them from.
QString PastaTraducoesQt();

} // namespace orvek::app::ui
