#pragma once
// The size a data-entry screen opens at: its layout's own size, widened so that each grid shows
// every column its screen gives it, within the screen the window opens on; and where every
// window opens: on the screen, its title bar in reach.
#include <QRect>

#include <functional>

class QWidget;

namespace orvek::app {

// The free area of the screen a window opens on (the screen less its task bars). Program-wide
// so that tests answer it whatever the machine's screen.
std::function<QRect(const QWidget* janela)>& AreaLivreDaTela();

// Resizes a window about to be shown for the first time (nothing once it was shown or sized by
// the user): never smaller than its layout asks, the grids' columns whole where the screen has
// room, never larger than the screen's free area (its content scrolling when it asks more).
void AjustaTamanhoDeAbertura(QWidget* tela);

// Every window of the program as it first shows (a screen, a lookup, a message): its grids'
// columns whole as above, and its frame, title bar included, inside the free area of its
// screen; a screen whose content is taller or wider than that area shows it in a scroll area.
// Installed once on the application; a second call does nothing.
void InstalaAjusteDasJanelas();
// Moves a shown window so that its frame lies inside its screen's free area (the title bar
// first when the window is taller than the area).
void ColocaNaTela(QWidget* janela);

} // namespace orvek::app
