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
    if (m_link == link)
        return;
    if (m_link)
        disconnect(m_link, nullptr, this, nullptr);
    m_link = link;
    if (m_link)
        connect(m_link, &TEvFieldLink::dataChanged, this, &TEvDBDateEdit::dataChange);
    dataChange();
}

double TEvDBDateEdit::DateValue() const
{
    const QString n = Normalize(displayText());
    if (IsEmptyText(n) || !IsValidText(n))
        return EmptyDate;
    int d, m, y;
    decode(n, d, m, y);
    return toDateValue(QDate(y, m, d));
}

bool TEvDBDateEdit::buttonEnabled() const
{
    return EnabledBtn() && m_link && m_link->hasField();
}

bool TEvDBDateEdit::canStartModify()
{
    if (!m_link || !m_link->hasField())
        return false;
    return m_link->editing() || m_link->edit();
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
    if (m_link && m_link->hasField()) {
        const Qt::Alignment a = m_link->alignment() & Qt::AlignHorizontal_Mask;
        if (a != (alignment() & Qt::AlignHorizontal_Mask))
            setAlignment(a | Qt::AlignVCenter);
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
    if (!m_link || !m_link->hasField())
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
    const QString n = Normalize(displayText());
    const bool empty = IsEmptyText(n);
    if (empty || IsValidText(n)) {
        if (!empty)
            setText(Complete(n));
    } else if (AssumeDefault()) {
        setText(Complete(n));
    } else {
        refuse();
        return false;
    }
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
    if (!m_link || !m_link->hasField() || !(m_link->autoEdit() || m_link->editing()))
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
