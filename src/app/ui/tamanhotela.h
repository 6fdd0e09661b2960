#pragma once
// The size a data-entry screen opens at: its layout's own size, widened so that each grid shows
// every column its screen gives it, within the screen the window opens on.
class QWidget;

namespace orvek::app {

// Resizes a window about to be shown for the first time (nothing once it was shown or sized by
// the user): never smaller than its layout asks, the grids' columns whole where the screen has
// room, never larger than the screen's free area.
void AjustaTamanhoDeAbertura(QWidget* tela);

} // namespace orvek::app
