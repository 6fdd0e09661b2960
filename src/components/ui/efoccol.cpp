/*
 * One object follows QApplication::focusChanged and keeps at most one widget highlighted. Each
 * change first runs restore() on the previous widget, then decides by class, tag and
 * OnChangeControl whether the new one qualifies, saves its look and applies colour and font. The
 * setters defined here call focusChanged() with the current focus widget, so a new setting shows
 * at once.
 */
#include "components/ui/efoccol.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>

int evTag(const QObject* o)
{
    return o ? o->property("tag").toInt() : 0;
}

// Tree views and icon-mode lists are left out of the default kinds. The highlight font starts as
// the owner's font when the owner is a widget, otherwise as the application's.
TEvFocusColor::TEvFocusColor(QObject* owner)
    : QObject(owner), m_color(QApplication::palette().color(QPalette::ToolTipBase)), m_controls{TEvFocusControl::fcEdit,
                                                                                                TEvFocusControl::fcMemo,
                                                                                                TEvFocusControl::fcComboBox,
                                                                                                TEvFocusControl::fcListBox,
                                                                                                TEvFocusControl::fcRichEdit}
{
    auto* w = qobject_cast<QWidget*>(owner);
    m_font = w ? w->font() : QApplication::font();
    if (qApp)
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

TEvFocusColor::~TEvFocusColor()
{
    m_current = nullptr;
}

void TEvFocusColor::setChangeColor(bool b)
{
    m_changeColor = b;
    focusChanged(QApplication::focusWidget());
}

void TEvFocusColor::setChangeFont(bool b)
{
    m_changeFont = b;
    focusChanged(QApplication::focusWidget());
}

void TEvFocusColor::setColor(const QColor& c)
{
    m_color = c;
    focusChanged(QApplication::focusWidget());
}

void TEvFocusColor::setFont(const QFont& f)
{
    m_font = f;
    focusChanged(QApplication::focusWidget());
}

void TEvFocusColor::setSpecialControls(const QStringList& names)
{
    m_special = names;
    focusChanged(QApplication::focusWidget());
}

// qobject_cast also accepts derived classes, so a QListWidget counts as a list view and a
// QTextBrowser as a rich edit. Null gives no kind.
std::optional<TEvFocusControl> TEvFocusColor::kindOf(const QWidget* w)
{
    if (qobject_cast<const QTextEdit*>(w))
        return TEvFocusControl::fcRichEdit;
    if (qobject_cast<const QPlainTextEdit*>(w))
        return TEvFocusControl::fcMemo;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w))
        return TEvFocusControl::fcEdit;
    if (qobject_cast<const QComboBox*>(w))
        return TEvFocusControl::fcComboBox;
    if (qobject_cast<const QTreeView*>(w))
        return TEvFocusControl::fcTreeView;
    if (auto* lv = qobject_cast<const QListView*>(w))
        return lv->viewMode() == QListView::IconMode ? TEvFocusControl::fcListView : TEvFocusControl::fcListBox;
    return std::nullopt;
}

// The special names are consulted just for widgets without a kind and must match the class name
// exactly; a derived class needs its own entry. The widget must not be null.
bool TEvFocusColor::eligible(const QWidget* w) const
{
    const auto kind = kindOf(w);
    if (kind)
        return m_controls.contains(*kind);
    return m_special.contains(QString::fromLatin1(w->metaObject()->className()));
}

// m_current is a QPointer, so a widget destroyed while highlighted is skipped. Setting a default
// QPalette or QFont clears the widget's own setting and makes it inherit from its parent again,
// including later changes there.
void TEvFocusColor::restore()
{
    if (!m_current)
        return;
    QWidget* w = m_current;
    m_current = nullptr;
    w->setPalette(m_savedOwnPalette ? m_savedPalette : QPalette());
    w->setFont(m_savedOwnFont ? m_savedFont : QFont());
    w->update();
}

void TEvFocusColor::focusChanged(QWidget* now)
{
    // Has to come before the look is saved below: when a setter re-applies to the same widget, the
    // highlight would otherwise be saved as its own look.
    restore();
    // The line edit inside a combo or spin box stands for its box.
    if (now && qobject_cast<QLineEdit*>(now) && now->parentWidget()
        && (qobject_cast<QComboBox*>(now->parentWidget()) || qobject_cast<QAbstractSpinBox*>(now->parentWidget())))
        now = now->parentWidget();
    if (!now || !eligible(now) || (!m_changeColor && !m_changeFont))
        return;
    // A skip tag of 0 switches this test off, so untagged controls are not skipped. A control
    // skipped by tag is not offered to OnChangeControl, which therefore cannot bring it back.
    bool change = !(m_skipTag != 0 && evTag(now) == m_skipTag);
    if (change && OnChangeControl)
        OnChangeControl(this, now, change);
    if (!change)
        return;
    m_current = now;
    // Read before setPalette() and setFont() below, because those calls set the attributes
    // themselves.
    m_savedOwnPalette = now->testAttribute(Qt::WA_SetPalette);
    m_savedPalette = now->palette();
    m_savedOwnFont = now->testAttribute(Qt::WA_SetFont);
    m_savedFont = now->font();
    if (m_changeColor) {
        QPalette p = now->palette();
        p.setColor(QPalette::Base, m_color);
        // Styles may paint a combo box with the Button role instead of Base, so both get the
        // colour.
        if (qobject_cast<QComboBox*>(now))
            p.setColor(QPalette::Button, m_color);
        now->setPalette(p);
    }
    if (m_changeFont)
        now->setFont(m_font);
    now->update();
}
