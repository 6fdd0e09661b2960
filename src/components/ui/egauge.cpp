#include "components/ui/egauge.h"

#include "components/ui/evpaint.h"
#include "components/ui/expstyle.h"

#include <QPainter>
#include <cmath>

TEvGauge::TEvGauge(QWidget* parent) : QWidget(parent)
{
    m_color = palette().color(QPalette::Button);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(200, 18);
    autoResize();
}

int TEvGauge::inset() const
{
    return (m_bevel != TEvGaugeBevel::bvNone ? 1 : 0) + (m_border ? 1 : 0) + m_margin;
}

int TEvGauge::boxWidth() const
{
    const double w = double(width() - 2 * inset() - m_boxSpace * (m_boxNumber - 1)) / m_boxNumber;
    return qBound(0, int(std::ceil(w)), 255);
}

float TEvGauge::fraction() const
{
    return float(m_progress - m_min) / float(m_max - m_min);
}

int TEvGauge::boxesShown() const
{
    return int(std::nearbyint(fraction() * m_boxNumber));
}

int TEvGauge::barWidth(int pictureWidth) const
{
    return int(std::nearbyint(fraction() * pictureWidth));
}

QString TEvGauge::percentText() const
{
    return QString::number(int(std::nearbyint(fraction() * 100))) + QLatin1Char('%');
}

void TEvGauge::setAutoSize(bool b)
{
    m_autoSize = b;
    autoResize();
}

void TEvGauge::setBevelStyle(TEvGaugeBevel b)
{
    reshape(m_bevel, b);
}

void TEvGauge::setBorderSingle(bool b)
{
    reshape(m_border, b);
}

void TEvGauge::setBoxColor(const QColor& c)
{
    m_boxColor = c;
    update();
}

void TEvGauge::setColor(const QColor& c)
{
    m_color = c;
    update();
}

void TEvGauge::setBoxNumber(int n)
{
    if (n < 2 || n > 100 || n == m_boxNumber)
        return;
    m_boxNumber = n;
    if (m_autoSize) {
        autoResize();
    } else {
        const double fill = double(width() - 2 * inset()) / (boxWidth() + m_boxSpace);
        m_boxNumber = qBound(2, int(std::ceil(fill)), 100);
    }
    update();
}

void TEvGauge::setBoxSpace(int n)
{
    if (n >= 1 && n <= 10)
        reshape(m_boxSpace, n);
}

void TEvGauge::setGaugeStyle(TEvGaugeStyle s)
{
    reshape(m_style, s);
}

void TEvGauge::setImage(const QPixmap& pm)
{
    m_image = pm;
    autoResize();
    update();
}

void TEvGauge::setMargin(int n)
{
    if (n >= 0 && n <= 9)
        reshape(m_margin, n);
}

void TEvGauge::setMaxValue(int v)
{
    if (v == m_max || v <= m_min)
        return;
    m_max = v;
    update();
}

void TEvGauge::setMinValue(int v)
{
    if (v == m_min || v >= m_max)
        return;
    m_min = v;
    update();
}

void TEvGauge::setProgress(int v)
{
    v = qBound(m_min, v, m_max);
    if (v == m_progress)
        return;
    m_progress = v;
    update();
}

void TEvGauge::setShowPercent(bool b)
{
    m_showPercent = b;
    update();
}

void TEvGauge::Add(int value)
{
    setProgress(m_progress + value);
    repaint();
}

void TEvGauge::Initialize(int min, int max)
{
    setMinValue(min);
    setMaxValue(max);
    setProgress(0);
    repaint();
}

void TEvGauge::autoResize()
{
    if (!m_autoSize || m_resizing)
        return;
    m_resizing = true;
    const int in = inset();
    if (m_style == TEvGaugeStyle::gsBoxes) {
        const int w = boxWidth() * m_boxNumber + 2 * in + m_boxSpace * (m_boxNumber - 1);
        if (w != width()) {
            resize(w, height());
            updateGeometry();
        }
    } else if (m_style == TEvGaugeStyle::gsImage && !m_image.isNull()) {
        resize(m_image.width() + 2 * in, m_image.height() + 2 * in);
        updateGeometry();
    }
    m_resizing = false;
}

void TEvGauge::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    autoResize();
}

void TEvGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    const TEvXPStyle* xp = TEvXPStyle::paintingFor(this);
    if (xp) {
        // The program's look frames gauges like progress bars.
        xp->drawGaugeFrame(&p, r, this);
    } else {
        if (m_border) {
            p.setPen(Qt::black); // window frame
            p.drawRect(r.adjusted(0, 0, -1, -1));
            r.adjust(1, 1, -1, -1);
        }
        if (m_bevel != TEvGaugeBevel::bvNone) {
            const QColor shadow = palette().color(QPalette::Dark);
            const QColor light = palette().color(QPalette::Light);
            const bool lowered = m_bevel == TEvGaugeBevel::bvLowered;
            evFrame3d(&p, r, lowered ? shadow : light, lowered ? light : shadow);
        }
    }
    drawBar(p);
}

void TEvGauge::drawBar(QPainter& painter)
{
    const int in = inset();
    const QSize size(width() - 2 * in, height() - 2 * in);
    if (size.width() <= 0 || size.height() <= 0)
        return;
    QPixmap pic(size);
    pic.fill(m_color);
    QPainter p(&pic);
    switch (m_style) {
    case TEvGaugeStyle::gsBoxes: {
        const int bw = boxWidth();
        for (int i = 0, x = 0; i < boxesShown(); ++i, x += bw + m_boxSpace)
            p.fillRect(x, 0, bw, size.height(), m_boxColor);
        break;
    }
    case TEvGaugeStyle::gsBar:
        p.fillRect(0, 0, barWidth(size.width()), size.height(), m_boxColor);
        break;
    case TEvGaugeStyle::gsImage:
        if (!m_image.isNull()) {
            const int srcW = int(std::nearbyint(fraction() * m_image.width()));
            p.drawPixmap(QRect(0, 0, barWidth(size.width()), size.height()), m_image, QRect(0, 0, srcW, m_image.height()));
        }
        break;
    }
    if (m_showPercent) {
        // The font colour over the filled part, the box colour over the rest, so that the
        // figure stays readable on the light background.
        const int filled = m_style == TEvGaugeStyle::gsBoxes ? qMin(size.width(), boxesShown() * (boxWidth() + m_boxSpace))
                                                             : barWidth(size.width());
        p.setFont(font());
        p.setClipRect(0, 0, filled, size.height());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(pic.rect(), Qt::AlignCenter, percentText());
        p.setClipRect(filled, 0, size.width() - filled, size.height());
        p.setPen(m_boxColor);
        p.drawText(pic.rect(), Qt::AlignCenter, percentText());
    }
    p.end();
    painter.drawPixmap(in, in, pic);
}
