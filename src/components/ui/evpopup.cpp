#include "components/ui/evpopup.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

namespace EvPopup {

QPoint placeFor(const QRect& e, const QSize& form, const QRect& desktop, const QSize& nominal)
{
    const int x = e.left(), y = e.top();
    const int left = (x + nominal.width() > desktop.right() + 1) ? x + e.width() - form.width() - 2 : x - 2;
    const int top = (y + nominal.height() > desktop.bottom() + 1) ? y - form.height() - 2 : y + e.height() - 3;
    return {left, top};
}

QRect onScreen(const QWidget* edit)
{
    return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
}

QRect desktopOf(const QWidget* edit)
{
    QScreen* scr = edit->screen() ? edit->screen() : QGuiApplication::primaryScreen();
    return scr->geometry();
}

void dragMove(QWidget* form, QEvent* e, QPoint& from)
{
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton)
            from = me->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->buttons() & Qt::LeftButton) {
            const QPoint g = me->globalPosition().toPoint();
            form->move(form->pos() + (g - from));
            from = g;
        }
    }
}

void showActive(QWidget* form)
{
    form->show();
    form->raise();
    form->activateWindow();
}

void giveBackFocus(QWidget* edit)
{
    edit->window()->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace EvPopup
