#include "components/ui/evfocus.h"

#include "components/ui/evbeep.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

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

} // namespace EvFocus
