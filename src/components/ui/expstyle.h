#pragma once
// The program's flat, light look for the standard controls and menus, as an application
// style over Fusion. A control whose "tag" property equals SkipTag (99 in this program)
// keeps the plain look, and so does everything inside it.
#include <QColor>
#include <QProxyStyle>

class TEvXPStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit TEvXPStyle(QStyle* base = nullptr);

    // Makes the look the application's style, with the program's skip tag.
    static TEvXPStyle* install(int skipTag = 99);

    bool Active() const { return m_active; }
    void setActive(bool b) { m_active = b; }
    int SkipTag() const { return m_skipTag; }
    void setSkipTag(int t) { m_skipTag = t; }

    // The colour table shared by every instance; an unknown name changes nothing.
    static void ChangeColor(const QString& id, const QColor& color);
    static QColor color(const QString& id);
    // 24-bit Windows colour value $BBGGRR.
    static QColor bgr(quint32 v);
    static QColor blend(const QColor& a, const QColor& b, int percent);

    // Whether the look applies to a widget (active, and neither it nor a parent skipped).
    bool appliesTo(const QWidget* w) const;
    // The look painting a widget, or nullptr when it keeps the plain look.
    static const TEvXPStyle* paintingFor(const QWidget* w);
    void drawGaugeFrame(QPainter* p, const QRect& r, const QWidget* w) const;

    void polish(QWidget* w) override;
    void polish(QPalette& pal) override { QProxyStyle::polish(pal); }
    void polish(QApplication* app) override { QProxyStyle::polish(app); }
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
    QSize sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size,
                           const QWidget* w = nullptr) const override;
    int pixelMetric(PixelMetric pm, const QStyleOption* opt = nullptr, const QWidget* w = nullptr) const override;

private:
    bool m_active = true;
    int m_skipTag = 0;
};
