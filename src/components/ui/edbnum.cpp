/*
 * The text of the edit is the working copy of the number: dataChange() fills it from the field,
 * typed and pasted characters reach it through processChar(), and updateRecord() reads it back and
 * writes the field. Focus drives the cycle. Gaining it reloads the text and selects it; losing it
 * checks the range, writes the field if the text was changed and reloads the text in display form.
 * m_loading tells a reload from an edit, and m_modified stays set after a failed write so that the
 * next exit tries again.
 */
#include "components/ui/edbnum.h"

#include "components/everror.h"
#include "components/ui/evbeep.h"
#include "components/ui/eveditbutton.h"
#include "components/ui/evfocus.h"
#include "components/ui/evlocale.h"
#include "components/ui/evpopup.h"
#include "components/ui/frmdbnumedcalc.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

namespace {

// Sets the option on its own QLocale copy. In a locale with a decimal comma, 1200000.5 with two
// decimals becomes 1200000,50.
QLocale plainLocale()
{
    QLocale l = EvLocale::locale();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

} // namespace

TEvDBNumEdit::TEvDBNumEdit(QWidget* parent) : TEvButtonEdit(&TEvEditButton::calculatorGlyph, parent)
{
    // setText() raises textChanged just as typing does. With m_loading set the change comes from
    // the field and asks for no write on exit.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_loading)
            m_modified = true;
    });
    dataChange();
}

void TEvDBNumEdit::setField(TEvFieldLink* link)
{
    EvLink::setField(this, m_link, link);
}

// Clamps to 0..255 and reloads from the field, so text typed but not yet written is dropped.
void TEvDBNumEdit::setDecimals(int d)
{
    m_decimals = qBound(0, d, 255);
    dataChange();
}

void TEvDBNumEdit::setMaxLength(int n)
{
    m_maxLength = qMax(0, n);
    QLineEdit::setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

double TEvDBNumEdit::valueOf(const QString& s)
{
    const QChar sep = EvLocale::decimalSeparator();
    QString kept = QStringLiteral("0");
    bool sepSeen = false;
    for (const QChar c : s) {
        if (c >= u'0' && c <= u'9')
            kept += c;
        else if (c == sep && !sepSeen) {
            kept += QLatin1Char('.');
            sepSeen = true;
        }
    }
    double v = kept.toDouble();
    if (s.startsWith(QLatin1Char('-')))
        v = -v;
    return v;
}

QString TEvDBNumEdit::plainNotation(double v)
{
    return plainLocale().toString(v, 'g', 15);
}

QString TEvDBNumEdit::fixedText(double v) const
{
    return plainLocale().toString(v, 'f', m_decimals);
}

QString TEvDBNumEdit::numberText(double v) const
{
    QLocale l = EvLocale::locale();
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l.toString(v, 'f', m_decimals);
}

bool TEvDBNumEdit::buttonEnabled() const
{
    return m_enabledBtn && EvLink::hasField(m_link);
}

bool TEvDBNumEdit::canStartModify()
{
    return EvLink::canStartModify(m_link);
}

// Null is shown as 0. The plain form needs both the focus and a field that can be modified;
// otherwise the group separators stay.
void TEvDBNumEdit::dataChange()
{
    m_loading = true;
    if (EvLink::hasField(m_link)) {
        EvLink::followAlignment(this, m_link);
        const QVariant v = m_link->value();
        const double d = v.isNull() ? 0.0 : v.toDouble();
        setText((m_focused && m_link->canModify()) ? fixedText(d) : numberText(d));
        // Until the dataset is editing, the whole text stays selected, so the first key replaces
        // the value instead of adding to it.
        if (hasFocus() && !m_link->editing())
            selectAll();
    } else {
        setText(QString());
    }
    m_modified = false;
    m_loading = false;
    update();
}

// Both bounds at 0 mean no check, as does a missing or closed link. Otherwise both count: with
// just a minimum of 10 set, the maximum is still 0 and no number passes.
bool TEvDBNumEdit::inRange() const
{
    if (!m_link || !m_link->active() || (m_min == 0 && m_max == 0))
        return true;
    const double v = Value();
    return m_min <= v && v <= m_max;
}

bool TEvDBNumEdit::updateRecord()
{
    if (!EvLink::hasField(m_link))
        return true;
    if (!inRange())
        return false;
    // An exception from setValue() skips the next line, so the edit stays marked as modified.
    m_link->setValue(valueOf(plainNotation(Value())));
    m_modified = false;
    return true;
}

void TEvDBNumEdit::refuse()
{
    EvFocus::complain(OnOutOfRange, this);
    selectAll();
    refocusLater();
}

void TEvDBNumEdit::refocusLater()
{
    EvFocus::refocusLater(this);
}

void TEvDBNumEdit::ShowCalculator()
{
    if (!EvLink::mayEdit(m_link))
        return;
    TFrmDBNumEdCalc::instance()->open(this);
}

// The focus comes back first, because a focus-in can reload the text from the field and would
// overwrite a result set earlier. The result bypasses the character rules, so its decimals are not
// limited here.
void TEvDBNumEdit::takeCalculatorText(const QString& s)
{
    EvPopup::giveBackFocus(this);
    if (canStartModify())
        setText(s);
    selectAll();
}

void TEvDBNumEdit::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        e->ignore(); // the form decides (next field)
        return;
    }
    // Drops the typed text by reloading the field, then ignores the key so that the parent widget
    // receives it too.
    if (key == Qt::Key_Escape) {
        dataChange();
        selectAll();
        e->ignore();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    if (e->matches(QKeySequence::Cut) || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        if (canStartModify())
            QLineEdit::keyPressEvent(e);
        return;
    }
    const QString t = e->text();
    if (t.isEmpty() || !t.at(0).isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e); // movement and other editing keys
        return;
    }
    for (const QChar k : t)
        processChar(k);
}

// A character is inserted, refused with a beep, or dropped silently. canStartModify() is asked
// after the filter, so a refused character does not request editing.
void TEvDBNumEdit::processChar(QChar k)
{
    if ((k == u'C' || k == u'c') && buttonEnabled()) {
        clickButton();
        return;
    }
    const QChar sep = EvLocale::decimalSeparator();
    const QString txt = text();
    const bool negative = Value() < 0 || txt.startsWith(QLatin1Char('-'));
    const bool numeric = k == u',' || k == u'-' || k == u'.' || k.isDigit();
    // A character that would not fit is dropped. Typing over a selection and a minus that removes
    // the sign are exempt, since they replace or shorten text.
    if (numeric && !hasSelectedText() && !(k == u'-' && negative)) {
        const QFontMetrics fm(font());
        const int buttonW = ShowButton() ? editButton()->width() : 0;
        const int free = contentsRect().width() - buttonW - 2 * 2 - fm.horizontalAdvance(txt) - 3;
        if (free < fm.horizontalAdvance(k))
            return; // no room left
    }
    if (k == u',' || k == u'.')
        k = sep;
    const bool accepted = k == u'-' || (k >= u'0' && k <= u'9') || k == sep;
    if (!accepted || (negative && cursorPosition() == 0 && !hasSelectedText() && k != u'-') || (k == sep && m_decimals == 0)) {
        EvBeep::beep();
        return;
    }
    // A sign change edits the value as much as a digit does.
    if (!canStartModify())
        return;
    const bool whole = !txt.isEmpty() && selectedText() == txt;
    if (k == u'-') {
        if (whole) {
            insert(QStringLiteral("-"));
            return;
        }
        const double v = Value();
        const int pos = cursorPosition();
        // setText() moves the cursor to the end, so it is put back, shifted by the sign: position
        // 2 in 12 becomes 3 in -12.
        if (v > 0) {
            setText(QLatin1Char('-') + txt);
            setCursorPosition(pos + 1);
        } else if (v < 0 || txt.startsWith(QLatin1Char('-'))) {
            if (v == 0 && !txt.startsWith(QLatin1Char('-')))
                return;
            setText(txt.mid(1));
            setCursorPosition(qMax(0, pos - 1));
        }
        return;
    }
    const qsizetype sepPos = txt.indexOf(sep);
    if (k == sep) {
        if (sepPos >= 0 && !whole) {
            setCursorPosition(int(sepPos) + 1);
            return;
        }
        // Digits beyond the allowed decimals are cut before the separator goes in: 51234 with the
        // cursor behind the 5 and two decimals becomes 512, then 5,12.
        if (!whole && cursorPosition() + m_decimals < txt.size()) {
            const int pos = cursorPosition();
            setText(txt.left(pos + m_decimals));
            setCursorPosition(pos);
        }
        insert(QString(k));
        return;
    }
    // A digit among full decimals pushes the last decimal out.
    if (sepPos >= 0 && cursorPosition() > sepPos && !hasSelectedText() && txt.size() - sepPos - 1 >= m_decimals) {
        const int pos = cursorPosition();
        if (pos >= txt.size()) {
            EvBeep::beep();
            return;
        }
        // With 123,45 and the cursor behind the comma, the 5 is dropped and a typed 9 gives
        // 123,94.
        setText(txt.left(txt.size() - 1));
        setCursorPosition(pos);
    }
    insert(QString(k));
}

void TEvDBNumEdit::paste()
{
    if (!canStartModify())
        return;
    const QString clip = QApplication::clipboard()->text();
    if (clip.isEmpty())
        return;
    // With a decimal comma, "R$ 1.234,567" is read as 1234.567 and retyped as 1234,567. With two
    // decimals the 7 is refused at the end, so the result is cut to 1234,56, not rounded.
    const QString plain = plainNotation(valueOf(clip));
    setText(QString());
    for (const QChar c : plain) {
        setCursorPosition(text().size());
        processChar(c);
    }
    setCursorPosition(text().size());
}

void TEvDBNumEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (EvFocus::isPassing(e))
        return;
    m_focused = true;
    dataChange();
    selectAll();
    update();
}

// A refused range or a failed write returns before m_focused is cleared and before QLineEdit sees
// the event, so the typed text stays as it is for correction.
void TEvDBNumEdit::focusOutEvent(QFocusEvent* e)
{
    if (EvFocus::isPassing(e)) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    if (!inRange()) {
        refuse();
        return;
    }
    if (m_modified) {
        try {
            updateRecord();
        } catch (const EEvError& err) {
            selectAll();
            refocusLater();
            Q_EMIT updateFailed(err.message());
            return;
        }
    }
    // Must precede dataChange(), which chooses the text form by this flag.
    m_focused = false;
    dataChange();
    QLineEdit::focusOutEvent(e);
    setCursorPosition(0);
    Q_EMIT exited();
}

// Formats the number in the text, not the field, so a new separator setting needs just a repaint.
QString TEvDBNumEdit::displayedText() const
{
    if (!m_link || !m_link->active() || !m_link->hasField())
        return QString();
    return m_showSeparator ? numberText(Value()) : fixedText(Value());
}
