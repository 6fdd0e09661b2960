#include "components/ui/edateed.h"

#include "components/ui/evlocale.h"
#include "components/ui/frmdateedcal.h"

#include <QFocusEvent>

TEvDateEdit::TEvDateEdit(QWidget* parent) : TEvDateEditBase(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_applyingMask)
            recompute();
    });
}

void TEvDateEdit::decode(const QString& n, int& day, int& month, int& year) const
{
    TEvDateEditBase::decode(n, day, month, year);
    // The two-digit display form carries only the year of the century.
    if (n.size() == 8)
        year += EvLocale::today().year() / 100 * 100;
}

void TEvDateEdit::recompute()
{
    m_date = shownDateValue();
}

void TEvDateEdit::writeText()
{
    m_applyingMask = true;
    if (m_date == EmptyDate)
        setText(QString());
    else
        setText(formatDate(m_date));
    m_applyingMask = false;
    if (hasFocus())
        selectAll();
    update();
}

void TEvDateEdit::setDateValue(double v)
{
    m_date = v;
    writeText();
}

void TEvDateEdit::setDateText(const QString& text)
{
    const QString n = Normalize(text);
    if (IsEmptyText(n) || !IsValidText(n)) {
        setDateValue(EmptyDate);
        return;
    }
    int d, m, y;
    TEvDateEditBase::decode(n, d, m, y);
    setDateValue(toDateValue(QDate(y, m, d)));
}

void TEvDateEdit::maskChanged()
{
    m_applyingMask = true;
    setInputMask(editMask());
    m_applyingMask = false;
    writeText();
}

void TEvDateEdit::focusInEvent(QFocusEvent* e)
{
    if (!m_focused) {
        // Re-apply the mask around the date, without firing change events.
        const double keep = m_date;
        m_applyingMask = true;
        setInputMask(QString());
        setText(QString());
        setInputMask(editMask());
        if (keep != EmptyDate)
            setText(formatDate(keep));
        m_applyingMask = false;
        m_date = keep;
    }
    TEvDateEditBase::focusInEvent(e);
}

bool TEvDateEdit::leave()
{
    if (!acceptTypedDate())
        return false;
    recompute();
    // Cleared after every accepted exit, completed dates included, so the next entry
    // always re-applies the mask.
    m_focused = false;
    return true;
}

void TEvDateEdit::ShowCalendar()
{
    TFrmDateEdCal::instance()->open(this);
}
