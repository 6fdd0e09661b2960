#include "components/ui/evpaint.h"

#include <QPainter>

void evFrame3d(QPainter* p, const QRect& r, const QColor& tl, const QColor& br)
{
    p->setPen(tl);
    p->drawLine(r.left(), r.top(), r.right(), r.top());
    p->drawLine(r.left(), r.top(), r.left(), r.bottom());
    p->setPen(br);
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
}
