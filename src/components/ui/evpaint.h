#pragma once
// Painting shared by the components' own looks.
class QColor;
class QPainter;
class QRect;

// A one-pixel 3-D frame: top and left edges in tl, bottom and right edges in br.
void evFrame3d(QPainter* p, const QRect& r, const QColor& tl, const QColor& br);
