#include "components/ui/expstyle.h"

#include "components/ui/efoccol.h"
#include "components/ui/evpaint.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

struct ColorEntry
{
    const char* name;
    quint32 value;
};

const ColorEntry kDefaults[] = {
    {"clEditBorder", 0xC39D75},
    {"clBtnFaceShadow", 0xDBE3E3},
    {"clBtnFaceLight", 0xEEF4F4},
    {"clBtnBorder", 0x743C00},
    {"clBtnGrayText", 0x92A1A1},
    {"clBtnFaceSilver", 0xDFCCCD},
    {"clCheckBorder", 0x80511C},
    {"clCheckMark", 0x21A121},
    {"clCheckMarkGrayed", 0x72C173},
    {"clGroupBoxBorder", 0x99A8AC},
    {"clGroupBoxTitle", 0xA64D28},
    {"clProgressBorder", 0x686868},
    {"clProgressBackground", 0xFFFFFF},
    {"clProgressBar", 0x0BAB16},
    {"clArrowBtnBorder", 0xE7B9A5},
    {"clArrowBtnBorderShadow", 0xD99285},
    {"clArrowBtnBorderDisable", 0xDBE5E5},
    {"clArrowBtnFace", 0xFBD3C1},
    {"clArrowBtnFaceLight", 0xFEEAD2},
    {"clArrowBtnFaceShadow", 0xF2AC93},
    {"clArrowBtnFaceDisable", 0xE6EDED},
    {"clArrow", 0x85644D},
    {"clArrowDisable", 0xC2C9C9},
    {"clPageControlBorder", 0x9C9B91},
    {"clPageControlFace", 0xF6F7F8},
    {"clPageControlTabBorder", 0xB4A791},
    {"clStatusBarBorder", 0x859395},
    {"clGridHeaderFace", 0xD9E5E7},
    {"clGridHeaderBorder", 0xA7B1B3},
    {"clGridHeaderSelected", 0x0097E5},
};

QHash<QString, QColor>& table()
{
    static QHash<QString, QColor> t = [] {
        QHash<QString, QColor> h;
        for (const ColorEntry& e : kDefaults)
            h.insert(QString::fromLatin1(e.name), TEvXPStyle::bgr(e.value));
        return h;
    }();
    return t;
}

QColor C(const char* name)
{
    return table().value(QString::fromLatin1(name));
}

// Four colours: outer top-left, inner top-left, outer bottom-right, inner bottom-right.
struct Pal4
{
    quint32 c[4];
};
constexpr Pal4 kFocus{{0xF6D4BC, 0xF6D4BC, 0xEE8269, 0xEBBB9D}};
constexpr Pal4 kHot{{0x95DDFE, 0x89D8FD, 0x0097E5, 0x3BB7F9}};
constexpr Pal4 kTab{{0xFFFFFF, 0xEAF5F5, 0xC4D0D5, 0xD6DFE2}};
constexpr Pal4 kFlat{{0xFFFFFF, 0xEAF5F5, 0xD6E1E4, 0xE8F0F0}};
constexpr Pal4 kWell{{0xD6DFE2, 0xEAF0F0, 0xEAF5F5, 0xEAF5F5}};
constexpr Pal4 kArrow{{0xFCD8C9, 0xFCD8C9, 0xFBCDB2, 0xFBD1B6}};
constexpr Pal4 kArrowHot{{0xFEF0DD, 0xFDEDDC, 0xFCE2C2, 0xFEE8C4}};
constexpr Pal4 kArrowPressed{{0xF0A47C, 0xF4A683, 0xEEB2A2, 0xEEA797}};
constexpr Pal4 kArrowDisabled{{0xECF1F1, 0xEAF0F0, 0xE3EBEB, 0xE4ECEC}};
constexpr quint32 kSortGlyph = 0xC9A164;

void palette4(QPainter* p, const QRect& r, const Pal4& pal)
{
    evFrame3d(p, r, TEvXPStyle::bgr(pal.c[0]), TEvXPStyle::bgr(pal.c[2]));
    evFrame3d(p, r.adjusted(1, 1, -1, -1), TEvXPStyle::bgr(pal.c[1]), TEvXPStyle::bgr(pal.c[3]));
}

// One-pixel frame with cut corners, the pixels next to each corner softened against bg.
void roundFrame(QPainter* p, const QRect& r, const QColor& pen, const QColor& bg)
{
    p->setPen(pen);
    p->drawLine(r.left() + 2, r.top(), r.right() - 2, r.top());
    p->drawLine(r.left() + 2, r.bottom(), r.right() - 2, r.bottom());
    p->drawLine(r.left(), r.top() + 2, r.left(), r.bottom() - 2);
    p->drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - 2);
    p->drawPoint(r.left() + 1, r.top() + 1);
    p->drawPoint(r.right() - 1, r.top() + 1);
    p->drawPoint(r.left() + 1, r.bottom() - 1);
    p->drawPoint(r.right() - 1, r.bottom() - 1);
    const QColor soft = TEvXPStyle::blend(pen, bg, 50);
    p->setPen(soft);
    for (const QPoint& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const int dx = c.x() == r.left() ? 1 : -1;
        const int dy = c.y() == r.top() ? 1 : -1;
        p->drawPoint(c.x(), c.y() + dy);
        p->drawPoint(c.x() + dx, c.y());
    }
}

// From a at the top (left) edge to b at the bottom (right) edge.
void gradient(QPainter* p, const QRect& r, const QColor& a, const QColor& b, Qt::Orientation o = Qt::Vertical)
{
    QLinearGradient g(r.topLeft(), o == Qt::Vertical ? r.bottomLeft() : r.topRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p->fillRect(r, g);
}

enum class Dir { Down, Up, Right, Left };

// Three stacked chevrons centred in r.
void chevron(QPainter* p, const QRect& r, Dir d, const QColor& c)
{
    p->setPen(c);
    const QPoint m = r.center();
    // A point given across the chevron (-3..3) and along the direction it points.
    auto at = [d, m](int across, int along) {
        switch (d) {
        case Dir::Up:
            return QPoint(m.x() + across, m.y() - along);
        case Dir::Right:
            return QPoint(m.x() + along, m.y() + across);
        case Dir::Left:
            return QPoint(m.x() - along, m.y() + across);
        case Dir::Down:
            break;
        }
        return QPoint(m.x() + across, m.y() + along);
    };
    // Small buttons (spin-box halves) get two chevrons.
    const int stack = qMin(r.width(), r.height()) >= 10 ? 3 : 2;
    for (int t = 0; t < stack; ++t) {
        p->drawLine(at(-3, -2 + t), at(0, 1 + t));
        p->drawLine(at(0, 1 + t), at(3, -2 + t));
    }
}

void arrowButton(QPainter* p, const QRect& r, Dir d, bool enabled, bool hot, bool pressed)
{
    QColor face = C("clArrowBtnFace"), border = C("clArrowBtnBorder");
    const Pal4* pal = &kArrow;
    if (!enabled) {
        face = C("clArrowBtnFaceDisable");
        border = C("clArrowBtnBorderDisable");
        pal = &kArrowDisabled;
    } else if (pressed) {
        face = C("clArrowBtnFaceShadow");
        border = C("clArrowBtnBorderShadow");
        pal = &kArrowPressed;
    } else if (hot) {
        face = C("clArrowBtnFaceLight");
        pal = &kArrowHot;
    }
    p->fillRect(r, face);
    roundFrame(p, r, border, Qt::white);
    if (r.width() > 4 && r.height() > 4)
        palette4(p, r.adjusted(1, 1, -1, -1), *pal);
    chevron(p, r, d, enabled ? C("clArrow") : C("clArrowDisable"));
}

void editFrame(QPainter* p, const QRect& r, const QColor& inside)
{
    p->setPen(C("clEditBorder"));
    p->drawRect(r.adjusted(0, 0, -1, -1));
    p->setPen(inside);
    p->drawRect(r.adjusted(1, 1, -2, -2));
}

// The face of an edit, combo box or spin box, framed when the control has a frame.
void editPanel(QPainter* p, const QRect& r, const QStyleOption* opt, bool framed)
{
    const bool enabled = opt->state & QStyle::State_Enabled;
    const QColor base = opt->palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base);
    p->fillRect(r, base);
    if (framed)
        editFrame(p, r, base);
}

// The 13-pixel box of a check or radio indicator, centred in r.
QRect indicatorBox(const QRect& r)
{
    return QRect(r.left() + (r.width() - 13) / 2, r.top() + (r.height() - 13) / 2, 13, 13);
}

// The dark frame around a highlighted menu entry or a checked menu image.
void menuFrame(QPainter* p, const QRect& r)
{
    p->setPen(TEvXPStyle::bgr(0x800000));
    p->drawRect(r.adjusted(0, 0, -1, -1));
}

// A menu caption's pen: the given role while enabled, the disabled text colour otherwise.
QColor menuTextColor(const QStyleOption* opt, bool enabled, QPalette::ColorRole role)
{
    return enabled ? opt->palette.color(role) : opt->palette.color(QPalette::Disabled, QPalette::Text);
}

// A menu-bar title over its white background: a gradient and frame while open or hot.
void menuBarItem(QPainter* p, const QStyleOptionMenuItem* mi, bool enabled)
{
    const QRect r = mi->rect;
    const QColor window = Qt::white;
    const bool open = mi->state & QStyle::State_Sunken;
    const bool hot = (mi->state & QStyle::State_Selected) && enabled;
    if (open || hot) {
        const QColor target = open ? TEvXPStyle::bgr(0xE4AD87) : TEvXPStyle::bgr(0x97D4FF);
        gradient(p, r.adjusted(1, 1, -1, -1), TEvXPStyle::blend(window, target, 25), target);
        menuFrame(p, r);
    }
    p->setPen(menuTextColor(mi, enabled, QPalette::WindowText));
    p->drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, mi->text);
}

// A pop-up menu entry over its white background: the image column, then the entry.
void menuItem(QPainter* p, const QStyleOptionMenuItem* mi, bool enabled)
{
    const QRect r = mi->rect;
    const QColor window = Qt::white;
    const QRect imageCol(r.left(), r.top(), 24, r.height());
    gradient(p, imageCol, window, TEvXPStyle::bgr(0xE4AD87), Qt::Horizontal);
    const QRect text = r.adjusted(24, 0, 0, 0);
    if (mi->menuItemType == QStyleOptionMenuItem::Separator) {
        p->setPen(TEvXPStyle::bgr(0xCB8C6A));
        const int y = r.center().y();
        p->drawLine(text.left() + 6, y, text.right(), y);
        return;
    }
    const bool selected = (mi->state & QStyle::State_Selected) && enabled;
    if (selected) {
        p->fillRect(r.adjusted(1, 1, -1, -1), TEvXPStyle::bgr(0xC2EEFF));
        menuFrame(p, r);
    }
    if (mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked) {
        const QRect box = imageCol.adjusted(3, 3, -3, -3);
        p->fillRect(box, selected ? TEvXPStyle::bgr(0x3E80FE) : TEvXPStyle::bgr(0x6FC0FF));
        menuFrame(p, box);
        if (mi->icon.isNull()) {
            p->setPen(QPen(Qt::black, 1.5));
            const QPoint c = box.center();
            const QPoint t[] = {{c.x() - 3, c.y()}, {c.x() - 1, c.y() + 2}, {c.x() + 3, c.y() - 2}};
            p->drawPolyline(t, 3);
        }
    }
    if (!mi->icon.isNull()) {
        const QPixmap pm = mi->icon.pixmap(16, 16, enabled ? QIcon::Normal : QIcon::Disabled);
        p->drawPixmap(imageCol.center() - QPoint(7, 7), pm);
    }
    QString caption = mi->text;
    QString shortcut;
    const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
    if (tab >= 0) {
        shortcut = caption.mid(tab + 1);
        caption = caption.left(tab);
    }
    QFont f = mi->font;
    if (mi->menuItemType == QStyleOptionMenuItem::DefaultItem)
        f.setBold(true);
    p->setFont(f);
    p->setPen(menuTextColor(mi, enabled, QPalette::Text));
    const QRect tr = text.adjusted(6, 0, -6, 0);
    p->drawText(tr, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
    if (!shortcut.isEmpty())
        p->drawText(tr, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shortcut);
    if (mi->menuItemType == QStyleOptionMenuItem::SubMenu)
        chevron(p, QRect(r.right() - 12, r.top(), 10, r.height()), Dir::Right, mi->palette.color(QPalette::Text));
}

QColor parentColor(const QWidget* w, const QStyleOption* opt)
{
    if (w && w->parentWidget())
        return w->parentWidget()->palette().color(QPalette::Window);
    return opt->palette.color(QPalette::Window);
}

bool otherPushButtonFocused(const QWidget* w)
{
    const QWidget* f = QApplication::focusWidget();
    return f && f != w && qobject_cast<const QPushButton*>(f);
}

} // namespace

TEvXPStyle::TEvXPStyle(QStyle* base) : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {}

TEvXPStyle* TEvXPStyle::install(int skipTag)
{
    auto* s = new TEvXPStyle();
    s->setSkipTag(skipTag);
    QApplication::setStyle(s);
    return s;
}

QColor TEvXPStyle::bgr(quint32 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

QColor TEvXPStyle::blend(const QColor& a, const QColor& b, int pct)
{
    auto ch = [pct](int x, int y) { return x + pct * (y - x) / 100; };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

void TEvXPStyle::ChangeColor(const QString& id, const QColor& c)
{
    auto it = table().find(id);
    if (it != table().end())
        *it = c;
}

QColor TEvXPStyle::color(const QString& id)
{
    return table().value(id);
}

bool TEvXPStyle::appliesTo(const QWidget* w) const
{
    if (!m_active)
        return false;
    if (m_skipTag == 0)
        return true;
    for (const QWidget* x = w; x; x = x->parentWidget())
        if (evTag(x) == m_skipTag)
            return false;
    return true;
}

const TEvXPStyle* TEvXPStyle::paintingFor(const QWidget* w)
{
    const auto* s = qobject_cast<const TEvXPStyle*>(w ? w->style() : QApplication::style());
    if (!s)
        s = qobject_cast<const TEvXPStyle*>(QApplication::style());
    return s && s->appliesTo(w) ? s : nullptr;
}

void TEvXPStyle::drawGaugeFrame(QPainter* p, const QRect& r, const QWidget* w) const
{
    const QColor parent = w && w->parentWidget() ? w->parentWidget()->palette().color(QPalette::Window)
                                                 : QApplication::palette().color(QPalette::Window);
    p->fillRect(r, parent);
    p->fillRect(r.adjusted(1, 1, -1, -1), C("clProgressBackground"));
    roundFrame(p, r, C("clProgressBorder"), parent);
    palette4(p, r.adjusted(1, 1, -1, -1), kWell);
}

void TEvXPStyle::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)
        || qobject_cast<QComboBox*>(w) || qobject_cast<QToolButton*>(w) || qobject_cast<QTabBar*>(w)
        || qobject_cast<QAbstractSpinBox*>(w))
        w->setAttribute(Qt::WA_Hover);
    if (auto* tw = qobject_cast<QTabWidget*>(w); tw && appliesTo(w)) {
        for (int i = 0; i < tw->count(); ++i) {
            QWidget* page = tw->widget(i);
            QPalette pal = page->palette();
            pal.setColor(QPalette::Window, C("clPageControlFace"));
            page->setPalette(pal);
            page->setAutoFillBackground(true);
        }
    }
}

int TEvXPStyle::pixelMetric(PixelMetric pm, const QStyleOption* opt, const QWidget* w) const
{
    if (appliesTo(w)) {
        if (pm == PM_IndicatorWidth || pm == PM_IndicatorHeight)
            return 13;
        if (pm == PM_ExclusiveIndicatorWidth || pm == PM_ExclusiveIndicatorHeight)
            return 14;
    }
    return QProxyStyle::pixelMetric(pm, opt, w);
}

QSize TEvXPStyle::sizeFromContents(ContentsType ct, const QStyleOption* opt, const QSize& size, const QWidget* w) const
{
    QSize s = QProxyStyle::sizeFromContents(ct, opt, size, w);
    if (ct == CT_HeaderSection && appliesTo(w)) {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt);
        if (h && h->orientation == Qt::Vertical)
            s.rwidth() += 12; // room for the current-row arrow
    }
    if (ct == CT_MenuItem && appliesTo(w)) {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
        // Pop-up items get the image column and more room; bar items keep their size.
        if (mi && mi->menuItemType != QStyleOptionMenuItem::Separator && qobject_cast<const QMenu*>(w))
            s = QSize(size.width() + 74, qMax(s.height(), size.height() + 5));
    }
    return s;
}

void TEvXPStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (!appliesTo(w)) {
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        return;
    }
    const QRect r = opt->rect;
    const bool enabled = opt->state & State_Enabled;
    const bool hot = enabled && (opt->state & State_MouseOver);
    const bool sunken = opt->state & State_Sunken;
    p->save();
    switch (pe) {
    case PE_PanelLineEdit: {
        const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt);
        editPanel(p, r, opt, f && f->lineWidth > 0);
        break;
    }
    case PE_FrameLineEdit:
        editFrame(p, r, opt->palette.color(QPalette::Base));
        break;
    case PE_Frame:
        if (qobject_cast<const QAbstractScrollArea*>(w))
            editFrame(p, r, opt->palette.color(QPalette::Base));
        else
            QProxyStyle::drawPrimitive(pe, opt, p, w);
        break;
    case PE_PanelButtonCommand: {
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
        const QColor parent = parentColor(w, opt);
        const bool pressed = sunken || (opt->state & State_On);
        p->fillRect(r, parent);
        const QRect face = r.adjusted(1, 1, -1, -1);
        if (pressed) {
            p->fillRect(face, C("clBtnFaceSilver"));
            gradient(p, face.adjusted(0, face.height() / 4, 0, 0), C("clBtnFaceSilver"), Qt::white);
        } else {
            p->fillRect(face, Qt::white);
            const int from = hot ? face.height() / 2 : face.height() / 4;
            gradient(p, face.adjusted(0, from, 0, 0), C("clBtnFaceLight"), C("clBtnFaceSilver"));
        }
        roundFrame(p, r, C("clBtnBorder"), parent);
        if (!pressed && enabled) {
            const bool isDefault = b && (b->features & QStyleOptionButton::DefaultButton);
            if (hot)
                palette4(p, r.adjusted(1, 1, -1, -1), kHot);
            else if ((opt->state & State_HasFocus) || (isDefault && !otherPushButtonFocused(w)))
                palette4(p, r.adjusted(1, 1, -1, -1), kFocus);
        }
        break;
    }
    case PE_PanelButtonTool: {
        const bool flat = !(opt->state & State_Raised)
                          || (w && qobject_cast<const QToolButton*>(w) && static_cast<const QToolButton*>(w)->autoRaise());
        const bool held = opt->state & State_On;
        const QColor parent = parentColor(w, opt);
        QColor fill;
        if (!enabled && flat)
            fill = QColor();
        else if (sunken)
            fill = blend(C("clBtnFaceShadow"), C("clBtnFaceLight"), 50);
        else if (held)
            fill = C("clBtnFaceShadow");
        else if (hot || !flat)
            fill = C("clBtnFaceLight");
        if (fill.isValid()) {
            p->fillRect(r, fill);
            const QColor border = (!flat || hot) ? C("clBtnBorder") : C("clBtnGrayText");
            roundFrame(p, r, border, parent);
            if (enabled && !sunken && !held)
                palette4(p, r.adjusted(1, 1, -1, -1), hot ? kHot : kFlat);
        }
        break;
    }
    case PE_IndicatorCheckBox: {
        const QRect box = indicatorBox(r);
        QColor face = C("clBtnFaceLight");
        if (!enabled)
            face = opt->palette.color(QPalette::Base);
        else if (sunken)
            face = C("clBtnFaceShadow");
        p->fillRect(box, face);
        p->setPen(enabled ? C("clCheckBorder") : opt->palette.color(QPalette::Dark));
        p->drawRect(box.adjusted(0, 0, -1, -1));
        palette4(p, box.adjusted(1, 1, -1, -1), hot ? kHot : kWell);
        if (opt->state & State_NoChange) {
            p->fillRect(box.adjusted(3, 3, -3, -3), hot ? C("clCheckMark") : C("clCheckMarkGrayed"));
        } else if (opt->state & State_On) {
            p->setPen(enabled ? bgr(0x21A121) : opt->palette.color(QPalette::Dark));
            const int x = box.left(), y = box.top();
            for (int i = 1; i <= 3; ++i) {
                const QPoint pts[] = {{x + 2, y + i + 3}, {x + 4, y + i + 5}, {x + 9, y + i}};
                p->drawPolyline(pts, 3);
            }
        }
        break;
    }
    case PE_IndicatorRadioButton: {
        const QRect box = indicatorBox(r);
        p->setRenderHint(QPainter::Antialiasing);
        QRadialGradient g(box.center(), 7, box.topLeft() + QPoint(4, 4));
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, enabled ? C("clBtnFaceSilver") : C("clBtnFaceLight"));
        p->setBrush(g);
        p->setPen(QPen(enabled ? C("clCheckBorder") : C("clBtnGrayText"), 1));
        p->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        if (hot) {
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(bgr(0x3BB7F9), 1.5));
            p->drawEllipse(QRectF(box).adjusted(2, 2, -2, -2));
        }
        if (opt->state & State_On) {
            QRadialGradient d(box.center(), 3, box.center() - QPoint(1, 1));
            d.setColorAt(0, bgr(0x72C173));
            d.setColorAt(1, bgr(0x21A121));
            p->setBrush(d);
            p->setPen(Qt::NoPen);
            p->drawEllipse(QRectF(box.center(), QSizeF()).adjusted(-2.5, -2.5, 3.5, 3.5));
        }
        break;
    }
    case PE_FrameTabWidget: {
        p->fillRect(r, C("clPageControlFace"));
        p->setPen(C("clPageControlBorder"));
        p->drawRect(r.adjusted(0, 0, -1, -1));
        break;
    }
    case PE_FrameStatusBarItem: {
        const QColor bar = opt->palette.color(QPalette::Window);
        p->setPen(blend(C("clStatusBarBorder"), bar, 50));
        p->drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
        p->setPen(Qt::white);
        p->drawLine(r.right(), r.top() + 1, r.right(), r.bottom() - 1);
        break;
    }
    case PE_PanelStatusBar: {
        const QColor bar = opt->palette.color(QPalette::Window);
        p->fillRect(r, bar);
        const int pcts[] = {0, 38, 76};
        for (int i = 0; i < 3; ++i) {
            p->setPen(blend(C("clStatusBarBorder"), bar, pcts[i]));
            p->drawRect(r.adjusted(i, i, -1 - i, -1 - i));
        }
        break;
    }
    case PE_FrameMenu:
        p->setPen(bgr(0x868686));
        p->drawRect(r.adjusted(0, 0, -1, -1));
        break;
    case PE_IndicatorHeaderArrow: {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt);
        if (!h)
            break;
        if (h->sortIndicator != QStyleOptionHeader::SortDown && h->sortIndicator != QStyleOptionHeader::SortUp)
            break;
        const QPoint c = r.center();
        p->setPen(bgr(kSortGlyph));
        p->setBrush(bgr(kSortGlyph));
        // Ascending (Qt's SortDown) points down.
        const int tip = h->sortIndicator == QStyleOptionHeader::SortDown ? 2 : -2;
        const QPoint t[] = {{c.x() - 4, c.y() - tip}, {c.x() + 4, c.y() - tip}, {c.x(), c.y() + tip}};
        p->drawPolygon(t, 3);
        break;
    }
    default:
        p->restore();
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        return;
    }
    p->restore();
}

void TEvXPStyle::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (!appliesTo(w)) {
        QProxyStyle::drawControl(ce, opt, p, w);
        return;
    }
    const QRect r = opt->rect;
    const bool enabled = opt->state & State_Enabled;
    switch (ce) {
    case CE_PushButtonBevel:
        drawPrimitive(PE_PanelButtonCommand, opt, p, w);
        if ((opt->state & State_HasFocus) && enabled) {
            p->save();
            QPen dots(opt->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
            p->setPen(dots);
            p->drawRect(r.adjusted(3, 3, -4, -4));
            p->restore();
        }
        return;
    case CE_PushButtonLabel: {
        if (!enabled) {
            if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
                QStyleOptionButton copy(*b);
                copy.palette.setColor(QPalette::ButtonText, C("clBtnGrayText"));
                QProxyStyle::drawControl(ce, &copy, p, w);
                return;
            }
        }
        break;
    }
    case CE_ProgressBarGroove: {
        p->save();
        drawGaugeFrame(p, r, w);
        p->restore();
        return;
    }
    case CE_ProgressBarContents: {
        const auto* pb = qstyleoption_cast<const QStyleOptionProgressBar*>(opt);
        if (!pb)
            break;
        const QRect in = r.adjusted(2, 2, -2, -2);
        const qint64 span = qint64(pb->maximum) - pb->minimum;
        if (span <= 0 || in.width() <= 0)
            return;
        const double f = double(qint64(pb->progress) - pb->minimum) / double(span);
        const int wBar = int(in.width() * qBound(0.0, f, 1.0));
        p->fillRect(QRect(in.left(), in.top(), wBar, in.height()), C("clProgressBar"));
        return;
    }
    case CE_TabBarTabShape: {
        const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(opt);
        if (!tab)
            break;
        p->save();
        const bool selected = tab->state & State_Selected;
        const bool hot = enabled && (tab->state & State_MouseOver);
        const QColor parent = parentColor(w, opt);
        QRect t = r;
        if (!selected)
            t.adjust(0, 2, 0, 0);
        else
            t.adjust(-1, 0, 1, 1); // the active tab joins the page
        p->fillRect(r, parent);
        p->fillRect(t.adjusted(1, 1, -1, 0), selected ? C("clPageControlFace") : C("clBtnFaceLight"));
        roundFrame(p, t.adjusted(0, 0, 0, 3), C("clPageControlTabBorder"), parent);
        if (!selected)
            palette4(p, t.adjusted(1, 1, -1, 0), kTab);
        if (selected || hot) {
            const QRect bar(t.left(), t.top(), t.width(), 3);
            p->fillRect(bar.adjusted(1, 1, -1, 0), bgr(0x3BB7F9));
            p->setPen(bgr(0x0097E5));
            p->drawLine(bar.left() + 2, bar.top(), bar.right() - 2, bar.top());
            p->setPen(bgr(0x89D8FD));
            p->drawLine(bar.left() + 1, bar.bottom(), bar.right() - 1, bar.bottom());
        }
        p->restore();
        return;
    }
    case CE_HeaderSection: {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt);
        p->save();
        const QColor window = opt->palette.color(QPalette::Base);
        if (h && h->orientation == Qt::Vertical) {
            // The row indicator of a grid: diagonal gradient, 3-D frame, arrow on the current row.
            const QColor f = C("clGridHeaderFace");
            const QColor mid = blend(f, window, 50);
            const auto* view = w ? qobject_cast<const QAbstractItemView*>(w->parentWidget()) : nullptr;
            const bool current = view && view->currentIndex().isValid() && view->currentIndex().row() == h->section;
            QLinearGradient g(r.topLeft(), r.bottomRight());
            g.setColorAt(0, current ? window : mid);
            g.setColorAt(1, current ? mid : f);
            p->fillRect(r, g);
            evFrame3d(p, r, f, C("clGridHeaderBorder"));
            if (current) {
                p->setPen(Qt::NoPen);
                p->setBrush(C("clArrow"));
                const int cx = r.right() - 7, cy = r.center().y();
                const QPoint t[] = {{cx, cy - 4}, {cx + 4, cy}, {cx, cy + 4}};
                p->drawPolygon(t, 3);
            }
            p->restore();
            return;
        }
        QColor f = C("clGridHeaderFace");
        if (opt->state & State_Sunken)
            f = blend(f, C("clGridHeaderBorder"), 50);
        p->fillRect(r, f);
        gradient(p, r.adjusted(0, 0, 0, -3), blend(f, window, 40), f);
        const bool current = h && (opt->state & State_On);
        const QColor under = current ? C("clGridHeaderSelected") : C("clGridHeaderBorder");
        const int pcts[] = {33, 66, 99};
        for (int i = 0; i < 3; ++i) {
            p->setPen(current ? under : blend(f, under, pcts[i]));
            p->drawLine(r.left(), r.bottom() - 2 + i, r.right(), r.bottom() - 2 + i);
        }
        const bool first
            = h && (h->position == QStyleOptionHeader::Beginning || h->position == QStyleOptionHeader::OnlyOneSection);
        if (!first) {
            p->setPen(blend(C("clGridHeaderBorder"), window, 90));
            p->drawLine(r.left(), r.top() + 2, r.left(), r.bottom() - 5);
        }
        p->setPen(C("clGridHeaderBorder"));
        p->drawLine(r.right(), r.top() + 2, r.right(), r.bottom() - 5);
        p->restore();
        return;
    }
    case CE_HeaderEmptyArea: {
        // An empty header button over the rest of the title row.
        QStyleOptionHeader h;
        h.QStyleOption::operator=(*opt);
        h.position = QStyleOptionHeader::End;
        h.state &= ~(State_Sunken | State_On);
        drawControl(CE_HeaderSection, &h, p, w);
        return;
    }
    case CE_HeaderLabel: {
        const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opt);
        if (h && h->orientation == Qt::Vertical) {
            QStyleOptionHeader copy(*h);
            copy.rect.adjust(0, 0, -12, 0);
            QProxyStyle::drawControl(ce, &copy, p, w);
            return;
        }
        break;
    }
    case CE_MenuBarEmptyArea:
        p->fillRect(r, Qt::white);
        return;
    case CE_MenuBarItem:
    case CE_MenuItem: {
        const auto* mi = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
        if (!mi)
            break;
        p->save();
        p->fillRect(r, Qt::white);
        if (ce == CE_MenuBarItem)
            menuBarItem(p, mi, enabled);
        else
            menuItem(p, mi, enabled);
        p->restore();
        return;
    }
    case CE_SizeGrip: {
        p->save();
        const QColor blendC = blend(C("clStatusBarBorder"), opt->palette.color(QPalette::Window), 50);
        const QPoint br = r.bottomRight() - QPoint(2, 2);
        // Six dots in a triangle.
        const QPoint dots[] = {{0, 0}, {4, 0}, {8, 0}, {0, 4}, {4, 4}, {0, 8}};
        for (const QPoint& d : dots) {
            const QPoint at = br - d - QPoint(1, 1);
            p->fillRect(QRect(at - QPoint(1, 1), QSize(2, 2)), blendC);
            p->fillRect(QRect(at, QSize(2, 2)), Qt::white);
        }
        p->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

void TEvXPStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const
{
    if (!appliesTo(w)) {
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        return;
    }
    const bool enabled = opt->state & State_Enabled;
    switch (cc) {
    case CC_ComboBox: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(opt);
        if (!cb)
            break;
        p->save();
        editPanel(p, opt->rect, opt, cb->frame);
        const QRect arrow(opt->rect.right() - 2 - 16, opt->rect.top() + 2, 17, opt->rect.height() - 4);
        const bool overButton = opt->activeSubControls & SC_ComboBoxArrow;
        const bool hot = enabled && (opt->state & State_MouseOver) && (!cb->editable || overButton);
        const bool pressed = opt->state & State_Sunken;
        arrowButton(p, arrow, Dir::Down, enabled, hot, pressed);
        p->restore();
        return;
    }
    case CC_SpinBox: {
        const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(opt);
        if (!sb)
            break;
        p->save();
        editPanel(p, opt->rect, opt, sb->frame);
        const QRect up = subControlRect(cc, opt, SC_SpinBoxUp, w);
        const QRect down = subControlRect(cc, opt, SC_SpinBoxDown, w);
        const bool mouse = enabled && (opt->state & State_MouseOver);
        const bool sunken = opt->state & State_Sunken;
        const bool upOn = opt->activeSubControls & SC_SpinBoxUp;
        const bool downOn = opt->activeSubControls & SC_SpinBoxDown;
        const bool upEnabled = enabled && (sb->stepEnabled & QAbstractSpinBox::StepUpEnabled);
        const bool downEnabled = enabled && (sb->stepEnabled & QAbstractSpinBox::StepDownEnabled);
        arrowButton(p, up.adjusted(0, 1, -1, 0), Dir::Up, upEnabled, mouse && upOn, sunken && upOn);
        arrowButton(p, down.adjusted(0, 0, -1, -1), Dir::Down, downEnabled, mouse && downOn, sunken && downOn);
        p->restore();
        return;
    }
    case CC_GroupBox: {
        const auto* gb = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
        if (!gb)
            break;
        p->save();
        const QColor bg = opt->palette.color(QPalette::Window);
        const QRect label = subControlRect(cc, opt, SC_GroupBoxLabel, w);
        QRect frame = subControlRect(cc, opt, SC_GroupBoxFrame, w);
        const int half = gb->fontMetrics.height() / 2;
        frame.setTop(opt->rect.top() + half);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(C("clGroupBoxBorder"));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        p->setRenderHint(QPainter::Antialiasing, false);
        if (!gb->text.isEmpty()) {
            const QRect lr(opt->rect.left() + 8, label.top(), label.width() + 4, label.height());
            p->fillRect(lr, bg);
            p->setPen(enabled ? C("clGroupBoxTitle") : C("clBtnGrayText"));
            p->drawText(lr.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, gb->text);
        }
        if (gb->subControls & SC_GroupBoxCheckBox) {
            QStyleOptionButton box;
            box.QStyleOption::operator=(*gb);
            box.rect = subControlRect(cc, opt, SC_GroupBoxCheckBox, w);
            drawPrimitive(PE_IndicatorCheckBox, &box, p, w);
        }
        p->restore();
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(cc, opt, p, w);
}
