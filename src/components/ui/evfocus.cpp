#include "components/ui/evfocus.h"

#include "components/ui/evbeep.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVariant>

namespace EvFocus {

bool isPassing(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

void refocusLater(QLineEdit* edit)
{
    // The focus cannot be taken back while it is moving; do it right after.
    QPointer<QLineEdit> guard(edit);
    QTimer::singleShot(0, edit, [guard] {
        if (!guard)
            return;
        guard->setFocus(Qt::OtherFocusReason);
        guard->selectAll();
    });
}

void complain(const std::function<void(QObject* sender)>& handler, QObject* sender)
{
    if (handler)
        handler(sender);
    else
        EvBeep::beep();
}

void placeTyping(QLineEdit* edit)
{
    if (edit->hasSelectedText())
        return;
    const QString t = edit->displayText();
    const QString mask = edit->inputMask();
    const int semi = mask.lastIndexOf(QLatin1Char(';'));
    const QChar blank = semi >= 0 && semi + 1 < mask.size() ? mask.at(semi + 1) : QChar(u' ');
    int after = 0;
    for (int i = t.size() - 1; i >= 0; --i)
        if (t.at(i).isDigit()) {
            after = i + 1;
            break;
        }
    // a masked edit takes a key typed on a separator into the position before it
    while (after < t.size() && !t.at(after).isDigit() && t.at(after) != blank)
        ++after;
    if (after >= t.size() && edit->cursorPosition() >= t.size())
        edit->selectAll();
    else if (edit->cursorPosition() > after)
        edit->setCursorPosition(after);
}

namespace {

bool typingKey(const QKeyEvent* k)
{
    const QString t = k->text();
    return !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !t.isEmpty() && t.at(0).isPrint();
}

// Follows where the cursor came from: a key typed where the previous key left it goes on there
// (after a separator the mask jumped to, say); one typed where a click, the focus or a text set
// by the program put it goes where placeTyping says.
class TypingPlace : public QObject
{
public:
    explicit TypingPlace(QLineEdit* edit) : QObject(edit), m_edit(edit)
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::cursorPositionChanged, this, [this](int, int now) { m_typedCursor = m_inKey ? now : -1; });
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != m_edit)
            return false;
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const bool typing = typingKey(k);
            m_inKey = typing || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete;
            if (typing && !m_edit->isReadOnly() && !m_edit->inputMask().isEmpty() && m_edit->cursorPosition() != m_typedCursor)
                placeTyping(m_edit);
        } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn
                   || e->type() == QEvent::FocusOut) {
            m_inKey = false;
        }
        return false;
    }

private:
    QLineEdit* m_edit;
    bool m_inKey = false;
    int m_typedCursor = -1;
};

// Entering the edit selects all of its text. Other filters of the edit (the focus colour, the
// field's exit) see every event too: the selection is made once the edit's own entry has placed
// its cursor, on the next pass of the event loop or at the first key, whichever comes first.
class DateEntryRules : public QObject
{
public:
    explicit DateEntryRules(QLineEdit* edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // an edit without a mask (now) is a plain edit: a click places its cursor
        if (o != m_edit || m_edit->inputMask().isEmpty()) {
            m_selectPending = m_clickEntered = false;
            return false;
        }
        switch (e->type()) {
        case QEvent::FocusIn: {
            const auto* f = static_cast<QFocusEvent*>(e);
            if (isPassing(f))
                return false;
            if (f->reason() == Qt::MouseFocusReason) {
                m_clickEntered = true;
                return false;
            }
            m_selectPending = true;
            QPointer<QLineEdit> guard(m_edit);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard && m_selectPending && guard->hasFocus())
                    guard->selectAll();
                m_selectPending = false;
            });
            return false;
        }
        case QEvent::FocusOut:
            m_selectPending = m_clickEntered = false;
            return false;
        case QEvent::MouseButtonPress:
            m_selectPending = false;
            return false;
        case QEvent::MouseButtonRelease:
            // the press has placed the cursor; a drag selected something of its own
            if (m_clickEntered) {
                m_clickEntered = false;
                if (!m_edit->hasSelectedText())
                    m_edit->selectAll();
            }
            return false;
        case QEvent::KeyPress:
            if (m_selectPending) {
                m_selectPending = false;
                m_edit->selectAll();
            }
            return false;
        default:
            return false;
        }
    }

private:
    QLineEdit* m_edit;
    bool m_selectPending = false;
    bool m_clickEntered = false;
};

// Each rule once per edit (a marker property: the rules are no classes of the meta-object system).
bool firstTime(QLineEdit* edit, const char* marker)
{
    if (edit->property(marker).toBool())
        return false;
    edit->setProperty(marker, true);
    return true;
}

} // namespace

void keepTypingInMask(QLineEdit* edit)
{
    if (firstTime(edit, "evTypingPlace"))
        new TypingPlace(edit);
}

void followDateEntryRules(QLineEdit* edit)
{
    if (!firstTime(edit, "evDateEntryRules"))
        return;
    // the entry filter, installed last, runs first: a pending selection is made before the key is placed
    keepTypingInMask(edit);
    new DateEntryRules(edit);
}

bool isTypingField(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

namespace {

class ClosedFieldsGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonPress || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        // the part clicked may be a child of the field (the line edit of a combo box)
        QWidget* field = w;
        while (field && !isTypingField(field) && !field->isWindow())
            field = field->parentWidget();
        if (!field || !isTypingField(field) || field->isEnabled())
            return false;
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused != field && focused->window() == field->window() && isTypingField(focused))
            focused->clearFocus();
        return false;
    }
};

} // namespace

void guardClosedFields()
{
    static QObject* guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new ClosedFieldsGuard(qApp);
    qApp->installEventFilter(guard);
}

} // namespace EvFocus
