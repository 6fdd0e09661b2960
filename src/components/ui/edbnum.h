#pragma once
// Data-aware numeric edit: keeps its text a number with a fixed count of decimals, shows
// thousands separators while unfocused, checks an optional range on exit and offers a
// pop-up calculator.
#include "components/ui/evbuttonedit.h"
#include "components/ui/evfieldlink.h"

#include <QPointer>

class TEvDBNumEdit : public TEvButtonEdit
{
    Q_OBJECT
public:
    explicit TEvDBNumEdit(QWidget* parent = nullptr);

    TEvFieldLink* Field() const { return m_link; }
    void setField(TEvFieldLink* link);

    bool AutoHideCalculator() const { return m_autoHide; }
    void setAutoHideCalculator(bool b) { m_autoHide = b; }
    int Decimals() const { return m_decimals; }
    void setDecimals(int d);
    bool EnabledBtn() const { return m_enabledBtn; }
    void setEnabledBtn(bool b)
    {
        m_enabledBtn = b;
        update();
    }
    // setGlyph: a null picture reloads the calculator picture.
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int n); // 0: no limit
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool b)
    {
        m_showSeparator = b;
        update();
    }

    TNotifyEvent OnOutOfRange; // replaces the beep when set

    // The number in the text: digits and the first decimal separator, negative when the
    // text begins with '-'; 0 for an empty or sign-only text.
    double Value() const { return valueOf(text()); }
    static double valueOf(const QString& s);
    // The locale's plain notation of a number (no thousands separators).
    static QString plainNotation(double v);

    void ShowCalculator();
    bool buttonEnabled() const override;
    bool inRange() const;
    bool updateRecord();
    void dataChange();
    bool canStartModify();
    // Takes the calculator's result.
    void takeCalculatorText(const QString& s);
    QString displayedText() const; // what the unfocused edit paints

Q_SIGNALS:
    void exited();
    void updateFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showPopup() override { ShowCalculator(); }
    QString unfocusedText() const override { return displayedText(); }
    QColor disabledTextColor() const override { return QColor(128, 128, 128); }

private:
    // The key rules for one typed character.
    void processChar(QChar k);
    void paste();
    void refuse();
    void refocusLater();
    QString fixedText(double v) const;
    QString numberText(double v) const;

    QPointer<TEvFieldLink> m_link;
    bool m_autoHide = true;
    int m_decimals = 2;
    bool m_enabledBtn = true;
    int m_maxLength = 0;
    double m_max = 0;
    double m_min = 0;
    bool m_showSeparator = true;
    bool m_modified = false;
    bool m_loading = false;
};
