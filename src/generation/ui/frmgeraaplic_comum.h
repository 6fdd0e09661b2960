#pragma once
// What the generation form's files share: the state images of the file list,
// of its legend and of the rows a run adds and concludes.
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

// State images of the file list and its legend.
inline QIcon iconeEstado(int estado)
{
    static const QColor cores[]
        = {QColor(200, 30, 30), QColor(30, 150, 50), QColor(140, 140, 140), QColor(30, 90, 200), QColor(230, 160, 20)};
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(cores[qBound(0, estado, 4)]);
    p.setPen(cores[qBound(0, estado, 4)].darker(140));
    p.drawEllipse(1, 1, 12, 12);
    return QIcon(pm);
}
