/*
 * Scrolls one line of text by moving a paint offset, m_x, on each timer tick and repainting. The
 * offset is relative to the contents rectangle, and the wrap test depends on the cached text
 * width, so mede must run whenever the text or the font changes. Show and hide events start and
 * stop the timer, and hiding keeps the offset, so scrolling resumes where it stopped.
 */
#include "app/ui/marqueestatus.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace orvek::app {

namespace {
constexpr int kPassoPixels = 2;
constexpr int kMargem = 8;
} // namespace

TMarqueeStatus::TMarqueeStatus(const QString& texto, QWidget* parent) : QFrame(parent), m_texto(texto)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_timer.setInterval(50);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TMarqueeStatus::passo);
    mede();
    m_x = kMargem;
}

void TMarqueeStatus::setText(const QString& texto)
{
    if (texto == m_texto)
        return;
    m_texto = texto;
    mede();
    // While the pane is hidden the timer stays off here; showEvent starts it later if there is
    // text.
    if (m_texto.isEmpty())
        m_timer.stop();
    else if (isVisible())
        m_timer.start();
    updateGeometry();
    update();
}

void TMarqueeStatus::setScrollDelay(int ms)
{
    // An interval of 0 would fire on every pass of the event loop, so the minimum is 1 ms.
    m_timer.setInterval(qMax(1, ms));
}

void TMarqueeStatus::mede()
{
    m_larguraTexto = fontMetrics().horizontalAdvance(m_texto);
}

QSize TMarqueeStatus::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const int f = 2 * frameWidth();
    // The horizontal size policy is Fixed, so a layout gives the pane this width: the text, a
    // margin on both sides and the frame.
    return {m_larguraTexto + 2 * kMargem + f, fm.height() + 4 + f};
}

QSize TMarqueeStatus::minimumSizeHint() const
{
    return sizeHint();
}

void TMarqueeStatus::passo()
{
    // With a text 40 pixels wide, the offset runs from 8 down to -40, where the sum is 0 and the
    // text stays; the next step gives -42 and wraps it to the right edge.
    m_x -= kPassoPixels;
    // Gone past the left edge: enter again from the right.
    if (m_x + m_larguraTexto < 0)
        m_x = contentsRect().width();
    update(contentsRect());
}

void TMarqueeStatus::paintEvent(QPaintEvent* e)
{
    QFrame::paintEvent(e);
    const QRect area = contentsRect();
    QPainter p(this);
    p.setClipRect(area);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(area.left() + m_x, area.top(), m_larguraTexto + 1, area.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_texto);
}

void TMarqueeStatus::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
    if (!m_texto.isEmpty())
        m_timer.start();
}

void TMarqueeStatus::hideEvent(QHideEvent* e)
{
    m_timer.stop();
    QFrame::hideEvent(e);
}

void TMarqueeStatus::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    // After the pane shrinks, an offset beyond the new right edge would leave it blank until the
    // text had scrolled back into view.
    if (m_x > contentsRect().width())
        m_x = contentsRect().width();
}

void TMarqueeStatus::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        mede();
        updateGeometry();
    }
}

} // namespace orvek::app
