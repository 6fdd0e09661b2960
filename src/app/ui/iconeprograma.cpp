/*
 * Paints the icon in code, once for each of six sizes, and sets it on the application. The
 * pictures are pixmaps, so the QApplication must exist before the icon is built.
 */
#include "app/ui/iconeprograma.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace orvek::app {

namespace {

// A sheet of the court's submission with a tick: dark blue ground, white sheet, green tick.
QPixmap desenha(int lado)
{
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16 by 16 grid and u is one cell: 1 pixel at size 16, 8 pixels
    // at size 128.
    const qreal u = lado / 16.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F, 0x3A, 0x68));
    p.drawRoundedRect(QRectF(0, 0, lado, lado), 3 * u, 3 * u);
    p.setBrush(Qt::white);
    QPainterPath folha;
    folha.moveTo(4 * u, 2.5 * u);
    folha.lineTo(9.5 * u, 2.5 * u);
    folha.lineTo(12 * u, 5 * u);
    folha.lineTo(12 * u, 13.5 * u);
    folha.lineTo(4 * u, 13.5 * u);
    folha.closeSubpath();
    p.drawPath(folha);
    // The lower bound keeps the lines from fading at small sizes: at 16 the width would be 0.8 and
    // becomes 1, while at 24 it is 1.2.
    QPen linha(QColor(0x1F, 0x3A, 0x68), qMax<qreal>(1.0, 0.8 * u));
    p.setPen(linha);
    for (qreal y : {6.0, 8.0})
        p.drawLine(QPointF(5.5 * u, y * u), QPointF(10.5 * u, y * u));
    QPen visto(QColor(0x2E, 0xA0, 0x43), qMax<qreal>(1.5, 1.6 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(visto);
    p.drawPolyline(QPolygonF({QPointF(6 * u, 10.5 * u), QPointF(7.8 * u, 12.2 * u), QPointF(11 * u, 9 * u)}));
    return pm;
}

} // namespace

QIcon IconePrograma()
{
    QIcon icone;
    for (int lado : {16, 24, 32, 48, 64, 128})
        icone.addPixmap(desenha(lado));
    return icone;
}

void AplicaIconePrograma()
{
    QApplication::setWindowIcon(IconePrograma());
}

} // namespace orvek::app
