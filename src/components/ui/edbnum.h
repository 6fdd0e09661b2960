#pragma once
// Data-aware numeric edit: keeps its text a number with a fixed count of decimals, shows
// thousands separators while unfocused, checks an optional range on exit and offers a
// pop-up calculator.
#include "components/ui/evfieldlink.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

class TEvEditButton;

class TEvDBNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TEvDBNumEdit(QWidget* parent = nullptr);

    TEvFieldLink* Field() const { return m_link; }
    void setField(TEvFieldLink* link);

    bool AutoHideCalculator() const { return m_autoHide; }
    void setAutoHideCalculator(bool b) { m_autoHide = b; }
    int Decimals() const { return m_decimals; }
    void setDecimals(int d);
    bool EnabledBtn() const { return m_enabledBtn; }
    void setEnabledBtn(bool b) { m_enabledBtn = b; update(); }
    void setGlyph(const QPixmap& pm);     // a null picture reloads the calculator picture
    QString HintBtn() const;
    void setHintBtn(const QString& s);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n);             // 0: no limit
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    bool ShowButton() const { return m_showButton; }
    void setShowButton(bool b);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool b) { m_showSeparator = b; update(); }

    TNotifyEvent OnBtnClick;    // replaces the calculator when set
    TNotifyEvent OnOutOfRange;  // replaces the beep when set

    // The number in the text: digits and the first decimal separator, negative when the
    // text begins with '-'; 0 for an empty or sign-only text.
    double Value() const { return valueOf(text()); }
    static double valueOf(const QString& s);
    // The locale's plain notation of a number (no thousands separators).
    static QString plainNotation(double v);

    void ShowCalculator();
    void clickButton();
    bool buttonEnabled() const;
    bool inRange() const;
    bool updateRecord();
    void dataChange();
    bool canStartModify();
    // Takes the calculator's result.
    void takeCalculatorText(const QString& s);
    QString displayedText() const;   // what the unfocused edit paints

Q_SIGNALS:
    void exited();
    void updateFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The key rules for one typed character.
    void processChar(QChar k);
    void paste();
    void refuse();
    void refocusLater();
    QString fixedText(double v) const;
    QString numberText(double v) const;
    void relayout();

    QPointer<TEvFieldLink> m_link;
    bool m_autoHide = true;
    int m_decimals = 2;
    bool m_enabledBtn = true;
    int m_maxLength = 0;
    double m_max = 0;
    double m_min = 0;
    bool m_showButton = false;
    bool m_showSeparator = true;
    bool m_focused = false;
    bool m_modified = false;
    bool m_loading = false;
    QWidget* m_background = nullptr;
    TEvEditButton* m_button = nullptr;
};
