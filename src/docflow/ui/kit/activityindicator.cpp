/*
 * Draws twelve dots in a ring and shifts their opacity one place per 90 ms timer tick, so a full
 * turn takes 12 * 90 = 1080 ms.
 */
#include "activityindicator.h"

#include <QPainter>

#include <cmath>

TActivityIndicator::TActivityIndicator(QWidget* parent, int lado, QColor cor) : QWidget(parent), FCor(cor)
{
    setFixedSize(lado, lado);
    setAttribute(Qt::WA_TranslucentBackground);
    FTimer.setInterval(90);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        FPasso = (FPasso + 1) % 12;
        update();
    });
}

void TActivityIndicator::setAnimate(bool on)
{
    if (on)
        FTimer.start();
    else
        FTimer.stop();
}

void TActivityIndicator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = width() / 2.0;
    const double ponto = std::max(2.0, width() / 10.0);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const double ang = (i * 30.0 - 90.0) * M_PI / 180.0;
        QColor c = FCor;
        // The + 12 keeps the remainder from going negative. At FPasso 3, dot 3 is faintest at 0.15
        // and dot 2 reaches 0.15 + 0.85 = 1, so the solid dot leads a fading tail.
        c.setAlphaF(0.15 + 0.85 * (((i - FPasso + 12) % 12) / 11.0));
        p.setBrush(c);
        p.drawEllipse(QPointF(r + (r - ponto) * std::cos(ang), r + (r - ponto) * std::sin(ang)), ponto / 2, ponto / 2);
    }
}
