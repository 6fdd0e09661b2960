#pragma once
// Masked date edit holding its own date, for screens that ask for a date without a dataset.
#include "components/ui/evdateeditbase.h"

class TEvDateEdit : public TEvDateEditBase
{
    Q_OBJECT
public:
    explicit TEvDateEdit(QWidget* parent = nullptr);

    double DateValue() const override { return m_date; }
    void setDateValue(double v);
    void setDate(const QDate& d) { setDateValue(toDateValue(d)); }
    // The date as display text, the zero text for the empty date.
    QString DateText() const { return formatDate(m_date); }
    void setDateText(const QString& text);

    // Opens the calendar and waits for it (modal).
    void ShowCalendar() override;

protected:
    void focusInEvent(QFocusEvent* e) override;
    bool leave() override;
    void maskChanged() override;
    void decode(const QString& normalized, int& day, int& month, int& year) const override;

private:
    void recompute();
    void writeText();

    double m_date = EmptyDate;
    bool m_applyingMask = false;
};
