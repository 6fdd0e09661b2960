#include "components/ui/eveditbutton.h"

#include "components/ui/evpaint.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionToolButton>

TEvEditButton::TEvEditButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRaise(false);
}

void TEvEditButton::setGlyph(const QPixmap& strip)
{
    m_glyph = strip;
    update();
}

int TEvEditButton::glyphCount() const
{
    if (m_glyph.isNull() || m_glyph.height() == 0)
        return 1;
    const int w = m_glyph.width(), h = m_glyph.height();
    return (w % h == 0 && w / h <= 4 && w / h >= 1) ? w / h : 1;
}

void TEvEditButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    p.fillRect(r, palette().button());
    if (!down) {
        // Two 3-D frames: face/frame outside, highlight/shadow inside.
        const QPalette& pal = palette();
        evFrame3d(&p, r, pal.color(QPalette::Button), pal.color(QPalette::Shadow));
        evFrame3d(&p, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Light), pal.color(QPalette::Dark));
    } else {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (m_glyph.isNull())
        return;
    const int n = glyphCount();
    const int gw = m_glyph.width() / n;
    int index = 0;
    if (!isEnabled() && n > 1)
        index = 1;
    else if (down && n > 2)
        index = 2;
    const QRect src(index * gw, 0, gw, m_glyph.height());
    QPoint at((r.width() - gw) / 2, (r.height() - m_glyph.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    if (!isEnabled() && n == 1)
        p.setOpacity(0.4);
    p.drawPixmap(at, m_glyph, src);
}

QPixmap TEvEditButton::calendarGlyph()
{
    QPixmap pm(11, 11);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(Qt::white);
    p.drawRect(0, 1, 10, 9);
    p.fillRect(1, 2, 9, 2, QColor(0xC0, 0x30, 0x30));
    p.setPen(QColor(0x40, 0x40, 0x40));
    for (int y = 5; y <= 8; y += 2)
        for (int x = 2; x <= 8; x += 2)
            p.drawPoint(x, y);
    return pm;
}

QPixmap TEvEditButton::calculatorGlyph()
{
    QPixmap pm(9, 11);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRect(0, 0, 8, 10);
    p.fillRect(2, 2, 5, 2, QColor(0x30, 0x60, 0x30));
    for (int y = 6; y <= 8; y += 2)
        for (int x = 2; x <= 6; x += 2)
            p.drawPoint(x, y);
    return pm;
}

void evLayoutEditButton(QLineEdit* edit, QWidget* background, TEvEditButton* button, bool shown)
{
    if (!shown) {
        background->setGeometry(0, 0, 0, 0);
        button->setGeometry(0, 0, 0, 0);
        background->hide();
        edit->setTextMargins(0, 0, 0, 0);
        return;
    }
    // The frame of a Qt edit is inside the widget, so the client area is the contents rectangle.
    const QRect c = edit->rect().adjusted(2, 2, -2, -2);
    const int h = c.height();
    background->setGeometry(c.right() - h, c.top() - 1 < 0 ? 0 : c.top() - 1, h + 1, h + 1);
    button->setGeometry(1, 0, h, h + 1 > background->height() ? background->height() : h + 1);
    background->show();
    button->show();
    // The text stops two pixels left of the button.
    edit->setTextMargins(0, 0, h + 3, 0);
}
