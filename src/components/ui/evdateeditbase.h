#pragma once
// What the two masked date edits share: the mask, the completion of partial dates, the key
// rules, the calendar button and what the unfocused edit shows.
#include "components/ui/evbuttonedit.h"

#include <QDate>

class TEvDateEditBase : public TEvButtonEdit
{
    Q_OBJECT
public:
    // One day before 1 January of year 1 in the 1899-12-30 day count: no real date.
    static constexpr double EmptyDate = -693594;

    explicit TEvDateEditBase(QWidget* parent = nullptr);

    bool AssumeDefault() const { return m_assumeDefault; }
    void setAssumeDefault(bool b) { m_assumeDefault = b; }
    bool AutoHideCalendar() const { return m_autoHide; }
    void setAutoHideCalendar(bool b) { m_autoHide = b; }
    QChar BaseChar() const { return m_baseChar; }
    void setBaseChar(QChar c);
    bool Century() const { return m_century; }
    void setCentury(bool b);
    bool EnabledBtn() const { return m_enabledBtn; }
    void setEnabledBtn(bool b);
    QPixmap Glyph() const; // setGlyph: a null picture reloads the calendar picture
    int OverCentury() const { return m_overCentury; }
    void setOverCentury(int v);

    TNotifyEvent OnDateError; // replaces the beep when set

    virtual double DateValue() const = 0;
    bool DateEmpty() const { return DateValue() == EmptyDate; }
    QDate Date() const { return fromDateValue(DateValue()); }
    virtual void ShowCalendar() = 0;

    // Date rules, on the edit's settings and EvLocale::today().
    QString editMask() const;
    QString displayFormat() const; // Qt date format: dd/MM/yyyy or dd/MM/yy
    QString zeroText() const;      // text of the empty date: 00/00/0000
    QString Normalize(const QString& typed) const;
    static bool IsEmptyText(const QString& normalized);
    bool IsValidText(const QString& normalized) const;
    QString Complete(const QString& normalized) const;
    QDate CompleteDate(const QString& normalized) const;
    QString formatDate(double value) const;
    static double toDateValue(const QDate& d);
    static QDate fromDateValue(double v);
    static int daysInMonth(int month, int year);

    TEvEditButton* button() const { return editButton(); }

Q_SIGNALS:
    // The exit event: the edit was left with an accepted date.
    void exited();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

    // Asks the data behind the edit to accept a change; false drops the key.
    virtual bool canStartModify() { return true; }
    virtual void escapePressed() {}
    bool buttonEnabled() const override { return m_enabledBtn; }
    void showPopup() override { ShowCalendar(); }
    // Unfocused, only a real date is shown: an empty or invalid one leaves the edit blank.
    QString unfocusedText() const override;
    // Runs the exit rules; false keeps the focus in the edit.
    virtual bool leave() = 0;
    virtual void maskChanged() {}
    // Day, month and year of a normalised text.
    virtual void decode(const QString& normalized, int& day, int& month, int& year) const;

    void refuse();
    void refocusLater();
    // The exit rule of the typed text: a partial date is completed, an impossible one too
    // under AssumeDefault, else it is refused (false).
    bool acceptTypedDate();
    // The date of the text shown; EmptyDate when it is empty or no real date.
    double shownDateValue() const;

private:
    bool m_assumeDefault = true;
    bool m_autoHide = true;
    QChar m_baseChar = QChar(u'_');
    bool m_century = true;
    bool m_enabledBtn = true;
    int m_overCentury = 0;
    bool m_mouseFocus = false;
};
