#pragma once
// What the edits' pop-up forms (calendar, calculator) share: where they open next to their
// edit, dragging them by a panel, and giving the activation back to the edit.
#include <QPoint>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

namespace EvPopup {

// Under the edit, or over it when a form of the nominal size would pass the desktop's bottom;
// its right end flush with the edit's when it would pass the desktop's right side.
QPoint placeFor(const QRect& editOnScreen, const QSize& form, const QRect& desktop, const QSize& nominal);
// The edit's rectangle in screen coordinates and the geometry of its screen.
QRect onScreen(const QWidget* edit);
QRect desktopOf(const QWidget* edit);
// Follows a left-button drag (press, then moves) by moving form; from keeps the last position.
void dragMove(QWidget* form, QEvent* e, QPoint& from);
// Shows a modeless form in front, active.
void showActive(QWidget* form);
// Activates the edit's window and puts the focus back in the edit.
void giveBackFocus(QWidget* edit);

} // namespace EvPopup
