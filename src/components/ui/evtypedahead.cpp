#include "components/ui/evtypedahead.h"

#include "components/ui/evfocus.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace EvTypedAhead {

namespace {

// A window system's clock wraps at 32 bits of milliseconds: stamps are compared modulo that.
qint32 difference(quint32 a, quint32 b)
{
    return static_cast<qint32>(a - b);
}

qint64 now()
{
    return QDeadlineTimer::current().deadline();
}

bool isKey(QEvent::Type t)
{
    return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}

// The events whose stamps set the two clocks side by side: a key's press and the pointer's moves
// (a key's release adds nothing to its press).
bool isStampedInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

class TypedAheadGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (isKey(t) || t == QEvent::InputMethod) {
            if (Opened* w = openedFor(o); w && typedAhead(*w, e)) {
                // a shortcut of the window is not run either: its key is the window's, and dropped
                if (t == QEvent::ShortcutOverride)
                    e->accept();
                return true;
            }
        }
        if (isStampedInput(t) && !openedFor(o))
            noteStamp(static_cast<QInputEvent*>(e)->timestamp());
        switch (t) {
        case QEvent::KeyPress: {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Enter in a line edit finishes it as leaving does
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && qobject_cast<QLineEdit*>(o))
                leaving();
            break;
        }
        case QEvent::FocusOut:
            if (!EvFocus::isPassing(static_cast<QFocusEvent*>(e)) && o->isWidgetType()
                && EvFocus::isTypingField(static_cast<QWidget*>(o)))
                leaving();
            break;
        case QEvent::FocusIn:
            // the focus has come where the user sent it: whatever opens now, he opened
            if (!EvFocus::isPassing(static_cast<QFocusEvent*>(e)))
                m_leaving = false;
            break;
        case QEvent::Show:
            if (m_leaving && o->isWidgetType()) {
                auto* w = static_cast<QWidget*>(o);
                if (w->isWindow() && w->isModal() && !openedFor(w))
                    m_opened.append({w, -1});
            }
            break;
        case QEvent::Expose:
            if (auto* handle = qobject_cast<QWindow*>(o); handle && handle->isExposed())
                for (Opened& w : m_opened)
                    if (w.window && w.window->windowHandle() == handle && w.exposedAt < 0)
                        w.exposedAt = now();
            break;
        case QEvent::Hide:
            m_opened.removeIf([o](const Opened& w) { return !w.window || w.window.data() == o; });
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Opened
    {
        QPointer<QWidget> window;
        qint64 exposedAt = -1;       // on this program's clock; -1 while it is not on the screen
        qint64 typingAheadUntil = 0; // the last key typed ahead, counted from the exposure
    };

    // The window opened by itself that the object is or belongs to.
    Opened* openedFor(QObject* o)
    {
        if (m_opened.isEmpty())
            return nullptr;
        const QWidget* window = nullptr;
        if (o->isWidgetType())
            window = static_cast<QWidget*>(o)->window();
        for (Opened& w : m_opened) {
            if (!w.window)
                continue;
            if (window ? w.window.data() == window : w.window->windowHandle() == o)
                return &w;
        }
        return nullptr;
    }

    void leaving()
    {
        m_leaving = true;
        // what the exit opens, it opens before the event loop runs again
        QTimer::singleShot(0, this, [this] { m_leaving = false; });
    }

    // The difference between this program's clock and the stamps' clock, from the event read
    // soonest after it was made: the smallest seen lately (a clock that moved on, or another
    // window system's, is taken once the last measure is old).
    void noteStamp(quint64 stamp)
    {
        if (stamp == 0)
            return;
        const qint64 read = now();
        const qint64 offset = read - static_cast<qint64>(stamp);
        if (m_offsetAt < 0 || offset <= m_offset || read - m_offsetAt > kOffsetLifeMs) {
            m_offset = offset;
            m_offsetAt = read;
        }
    }

    bool typedAhead(Opened& w, QEvent* e)
    {
        const quint64 stamp = e->type() == QEvent::InputMethod ? 0 : static_cast<QInputEvent*>(e)->timestamp();
        if (stamp == 0 && e->type() != QEvent::InputMethod)
            return false;
        if (w.exposedAt < 0) {
            // not on the screen yet, unless its exposure came by some other way than its event
            const QWindow* handle = w.window->windowHandle();
            if (!handle || !handle->isExposed())
                return true;
            w.exposedAt = now();
        }
        // when the key was typed, counted from the window's exposure (composed text carries no
        // stamp: it counts from when it is read)
        qint64 typed = now() - w.exposedAt;
        if (stamp != 0 && m_offsetAt >= 0)
            typed = difference(static_cast<quint32>(stamp), static_cast<quint32>(w.exposedAt - m_offset));
        // a user typing on without a pause has not stopped to look at it
        if (typed - w.typingAheadUntil >= reactionMs)
            return false;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod)
            w.typingAheadUntil = qMax(w.typingAheadUntil, typed);
        return true;
    }

    static constexpr qint64 kOffsetLifeMs = 10 * 1000;

    QList<Opened> m_opened;
    bool m_leaving = false;
    qint64 m_offset = 0;
    qint64 m_offsetAt = -1;
};

} // namespace

void guard()
{
    static QObject* installed = nullptr;
    if (installed || !qApp)
        return;
    installed = new TypedAheadGuard(qApp);
    qApp->installEventFilter(installed);
}

} // namespace EvTypedAhead
