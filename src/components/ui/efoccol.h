#pragma once
// Shows the control that has the keyboard focus in a highlight colour and font, on every
// form of the program, and gives it its own look back when the focus leaves.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

enum class TEvFocusControl { fcEdit, fcMemo, fcComboBox, fcListBox, fcRichEdit, fcTreeView, fcListView };

class TEvFocusColor : public QObject
{
    Q_OBJECT
public:
    // Sender, the control about to be highlighted, and whether to highlight it.
    using TChangeControlEvent = std::function<void(QObject* sender, QWidget* newControl, bool& change)>;

    // Listens to focus changes of the whole application at once.
    explicit TEvFocusColor(QObject* owner = nullptr);
    ~TEvFocusColor() override;

    bool ChangeColor() const { return m_changeColor; }
    void setChangeColor(bool b);
    bool ChangeFont() const { return m_changeFont; }
    void setChangeFont(bool b);
    QColor Color() const { return m_color; }
    void setColor(const QColor& c);
    QList<TEvFocusControl> Controls() const { return m_controls; }
    void setControls(const QList<TEvFocusControl>& c) { m_controls = c; }
    QFont Font() const { return m_font; }
    void setFont(const QFont& f);
    int SkipTag() const { return m_skipTag; }
    void setSkipTag(int t) { m_skipTag = t; }
    QStringList SpecialControls() const { return m_special; }
    void setSpecialControls(const QStringList& names);
    TChangeControlEvent OnChangeControl;

    QWidget* highlighted() const { return m_current; }
    // The kind of a control, or nothing for a control of another class.
    static std::optional<TEvFocusControl> kindOf(const QWidget* w);

private:
    void focusChanged(QWidget* now);
    void restore();
    bool eligible(const QWidget* w) const;

    bool m_changeColor = true;
    bool m_changeFont = true;
    QColor m_color;
    QList<TEvFocusControl> m_controls;
    QFont m_font;
    int m_skipTag = 0;
    QStringList m_special;

    QPointer<QWidget> m_current;
    QPalette m_savedPalette;
    bool m_savedOwnPalette = false;
    QFont m_savedFont;
    bool m_savedOwnFont = false;
};

// The Tag of a control: the integer property "tag" (0 when unset).
int evTag(const QObject* o);
