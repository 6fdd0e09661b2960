#include "components/ui/edbdate.h"

#include "components/everror.h"
#include "components/ui/evfieldlink.h"
#include "components/ui/frmdateedcal.h"

TEvDBDateEdit::TEvDBDateEdit(QWidget* parent) : TEvDateEditBase(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!m_loading)
            m_modified = true;
    });
    dataChange();
}

void TEvDBDateEdit::setField(TEvFieldLink* link)
{
    EvLink::setField(this, m_link, link);
}

double TEvDBDateEdit::DateValue() const
{
    return shownDateValue();
}

bool TEvDBDateEdit::buttonEnabled() const
{
    return EnabledBtn() && EvLink::hasField(m_link);
}

bool TEvDBDateEdit::canStartModify()
{
    return EvLink::canStartModify(m_link);
}

void TEvDBDateEdit::escapePressed()
{
    dataChange();
    selectAll();
}

void TEvDBDateEdit::dataChange()
{
    m_loading = true;
    m_modified = false;
    if (EvLink::hasField(m_link)) {
        EvLink::followAlignment(this, m_link);
        setInputMask(editMask());
        const QVariant v = m_link->value();
        const QDate d = v.toDate();
        setText(!v.isNull() && d.isValid() ? d.toString(displayFormat()) : QString());
        if (hasFocus() && !m_link->editing())
            selectAll();
    } else {
        setInputMask(QString());
        setText(QString());
    }
    m_loading = false;
    update();
}

bool TEvDBDateEdit::updateRecord()
{
    if (!EvLink::hasField(m_link))
        return true;
    const QString n = Normalize(displayText());
    if (IsEmptyText(n)) {
        m_link->setValue(QVariant());
    } else if (!IsValidText(n) && !AssumeDefault()) {
        refuse();
        return false;
    } else {
        m_link->setValue(CompleteDate(n));
    }
    m_modified = false;
    return true;
}

bool TEvDBDateEdit::leave()
{
    if (!acceptTypedDate())
        return false;
    if (m_modified) {
        try {
            if (!updateRecord())
                return false;
        } catch (const EEvError& err) {
            selectAll();
            refocusLater();
            Q_EMIT updateFailed(err.message());
            return false;
        }
    }
    m_focused = false;
    return true;
}

void TEvDBDateEdit::ShowCalendar()
{
    if (!EvLink::mayEdit(m_link))
        return;
    TFrmDBDateEdCal::instance()->open(this);
}

void TEvDBDateEdit::takeCalendarDate(const QDate& d)
{
    if (!canStartModify())
        return;
    setFocus(Qt::OtherFocusReason);
    setText(d.toString(displayFormat()));
    m_modified = true;
    selectAll();
}
