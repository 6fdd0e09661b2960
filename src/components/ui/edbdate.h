#pragma once
// Data-aware masked date edit: shows and writes a date field through a field link.
#include "components/ui/evdateeditbase.h"

#include "components/ui/evfieldlink.h"

#include <QPointer>

class TEvDBDateEdit : public TEvDateEditBase
{
    Q_OBJECT
public:
    explicit TEvDBDateEdit(QWidget* parent = nullptr);

    // The field link (the data source and field of the screen); not owned.
    TEvFieldLink* Field() const { return m_link; }
    void setField(TEvFieldLink* link);

    double DateValue() const override;
    // Opens the calendar (modeless) when the dataset is editing or may start editing.
    void ShowCalendar() override;

    // Writes the field (the link's update request); false when the date was refused.
    bool updateRecord();
    // Shows the field again (record moved, field changed).
    void dataChange();
    // Called by the calendar when a day is chosen.
    void takeCalendarDate(const QDate& d);

Q_SIGNALS:
    // The field refused the value on exit; the edit keeps the focus.
    void updateFailed(const QString& message);

protected:
    bool canStartModify() override;
    void escapePressed() override;
    bool buttonEnabled() const override;
    bool leave() override;
    void maskChanged() override { dataChange(); }

private:
    QPointer<TEvFieldLink> m_link;
    bool m_modified = false;
    bool m_loading = false;
};
