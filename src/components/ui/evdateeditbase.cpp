#include "components/ui/evdateeditbase.h"

#include "components/ui/eveditbutton.h"
#include "components/ui/evfocus.h"
#include "components/ui/evlocale.h"

#include <QFocusEvent>
#include <QKeyEvent>

TEvDateEditBase::TEvDateEditBase(QWidget* parent) : TEvButtonEdit(&TEvEditButton::calendarGlyph, parent)
{
    setInputMask(editMask());
    EvFocus::keepTypingInMask(this);
}

void TEvDateEditBase::setBaseChar(QChar c)
{
    if (c.isNull() || c == m_baseChar)
        return;
    m_baseChar = c;
    maskChanged();
}

void TEvDateEditBase::setCentury(bool b)
{
    if (b == m_century)
        return;
    m_century = b;
    maskChanged();
}

void TEvDateEditBase::setEnabledBtn(bool b)
{
    m_enabledBtn = b;
    editButton()->setEnabled(buttonEnabled());
}

QPixmap TEvDateEditBase::Glyph() const
{
    return editButton()->glyph();
}

void TEvDateEditBase::setOverCentury(int v)
{
    if (v >= 0 && v <= 99)
        m_overCentury = v;
}

QString TEvDateEditBase::editMask() const
{
    const QChar s = EvLocale::dateSeparator();
    return QStringLiteral("99") + s + QStringLiteral("99") + s + QStringLiteral("99")
           + (m_century ? QStringLiteral("99") : QString()) + QLatin1Char(';') + m_baseChar;
}

QString TEvDateEditBase::displayFormat() const
{
    const QChar s = EvLocale::dateSeparator();
    return QStringLiteral("dd") + s + QStringLiteral("MM") + s + (m_century ? QStringLiteral("yyyy") : QStringLiteral("yy"));
}

QString TEvDateEditBase::zeroText() const
{
    const QChar s = EvLocale::dateSeparator();
    return QStringLiteral("00") + s + QStringLiteral("00") + s + (m_century ? QStringLiteral("0000") : QStringLiteral("00"));
}

QString TEvDateEditBase::Normalize(const QString& typed) const
{
    const QChar sep = EvLocale::dateSeparator();
    QString kept;
    for (const QChar c : typed)
        if ((c >= u'0' && c <= u'9') || c == sep)
            kept += c;
    kept += sep;
    kept += sep;
    const QStringList f = kept.split(sep);
    QString day = QString(QStringLiteral("00") + f.value(0)).right(2);
    QString month = QString(QStringLiteral("00") + f.value(1)).right(2);
    QString year = f.value(2);
    if (year.isEmpty())
        year = QStringLiteral("0000");
    int y = EvLocale::today().year();
    if (m_overCentury != 0 && year.toInt() > m_overCentury && year.size() < 3)
        y -= 100;
    if (year.size() < 4)
        year = QString::number(y).left(4 - year.size()) + year;
    return day + sep + month + sep + year;
}

bool TEvDateEditBase::IsEmptyText(const QString& normalized)
{
    for (const QChar c : normalized)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

int TEvDateEditBase::daysInMonth(int month, int year)
{
    static const char table[] = "312831303130313130313031";
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0))
        return 29;
    return (table[2 * month - 2] - '0') * 10 + (table[2 * month - 1] - '0');
}

void TEvDateEditBase::decode(const QString& n, int& day, int& month, int& year) const
{
    auto num = [](QString s) { return s.remove(QLatin1Char(' ')).toInt(); };
    day = num(n.mid(0, 2));
    month = num(n.mid(3, 2));
    year = num(n.mid(6, 4));
}

bool TEvDateEditBase::IsValidText(const QString& n) const
{
    int d, m, y;
    decode(n, d, m, y);
    return d != 0 && m >= 1 && m <= 12 && y != 0 && d <= daysInMonth(m, y);
}

QString TEvDateEditBase::Complete(const QString& n) const
{
    return CompleteDate(n).toString(displayFormat());
}

QDate TEvDateEditBase::CompleteDate(const QString& n) const
{
    int d, m, y;
    decode(n, d, m, y);
    const QDate today = EvLocale::today();
    if (y == 0)
        y = today.year();
    if (m == 0)
        m = today.month();
    else if (m > 12)
        m = 12;
    if (d == 0)
        d = today.day();
    if (d > daysInMonth(m, y))
        d = daysInMonth(m, y);
    return QDate(y, m, d);
}

QString TEvDateEditBase::formatDate(double value) const
{
    if (value == EmptyDate)
        return zeroText();
    return fromDateValue(value).toString(displayFormat());
}

double TEvDateEditBase::toDateValue(const QDate& d)
{
    if (!d.isValid())
        return EmptyDate;
    return double(QDate(1899, 12, 30).daysTo(d));
}

QDate TEvDateEditBase::fromDateValue(double v)
{
    if (v == EmptyDate)
        return QDate();
    return QDate(1899, 12, 30).addDays(qint64(v));
}

void TEvDateEditBase::refuse()
{
    EvFocus::complain(OnDateError, this);
    selectAll();
    refocusLater();
}

bool TEvDateEditBase::acceptTypedDate()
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
    return true;
}

double TEvDateEditBase::shownDateValue() const
{
    const QString n = Normalize(displayText());
    if (IsEmptyText(n) || !IsValidText(n))
        return EmptyDate;
    int d, m, y;
    decode(n, d, m, y);
    return toDateValue(QDate(y, m, d));
}

void TEvDateEditBase::refocusLater()
{
    EvFocus::refocusLater(this);
}

void TEvDateEditBase::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        if (key == Qt::Key_Escape)
            escapePressed();
        // The form decides what Enter and Escape do (next field, cancel).
        e->ignore();
        return;
    }
    const QString t = e->text();
    const bool plainChar = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plainChar && (t == QLatin1String("C") || t == QLatin1String("c"))) {
        if (buttonEnabled())
            clickButton();
        e->accept();
        return;
    }
    const bool modifying = (plainChar && !t.isEmpty() && t.at(0).isPrint()) || key == Qt::Key_Backspace
                           || key == Qt::Key_Delete || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut);
    if (modifying) {
        // Starting the edit may show the field again, which moves the cursor to the end: the
        // key goes where the user put the cursor.
        const QString before = displayText();
        const int cursor = cursorPosition();
        const int selStart = selectionStart();
        const int selLength = selectedText().size();
        if (!canStartModify()) {
            e->accept();
            return;
        }
        if (displayText() == before) {
            if (selStart >= 0)
                setSelection(selStart, selLength);
            else
                setCursorPosition(cursor);
        }
    }
    if (plainChar && t == QLatin1String(".")) {
        const QChar sep = EvLocale::dateSeparator();
        QKeyEvent sepEvent(QEvent::KeyPress, sep.unicode() == u'/' ? Qt::Key_Slash : Qt::Key_unknown, e->modifiers(),
                           QString(sep));
        QLineEdit::keyPressEvent(&sepEvent);
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TEvDateEditBase::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    m_mouseFocus = e->reason() == Qt::MouseFocusReason;
    m_focused = true;
    selectAll();
}

void TEvDateEditBase::focusOutEvent(QFocusEvent* e)
{
    // Switching windows or opening the calendar does not leave the edit.
    if (EvFocus::isPassing(e)) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    if (!leave())
        return;
    QLineEdit::focusOutEvent(e);
    setCursorPosition(0);
    update();
    Q_EMIT exited();
}

void TEvDateEditBase::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (m_mouseFocus) {
        m_mouseFocus = false;
        if (!hasSelectedText())
            selectAll();
    }
}

QString TEvDateEditBase::unfocusedText() const
{
    const QString n = Normalize(displayText());
    return (!IsEmptyText(n) && IsValidText(n)) ? displayText() : QString();
}
