#include "components/ui/evcheckassociate.h"

#include "components/evcheckbase.h"
#include "components/everror.h"
#include "components/ui/evbeep.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

TEvCheckAssociate::TEvCheckAssociate(TEvCheckBase* checker) : QObject(checker), m_checker(checker) {}

void TEvCheckAssociate::setAssociate(QLineEdit* edit)
{
    if (edit == m_edit)
        return;
    if (m_edit)
        m_edit->removeEventFilter(this);
    m_edit = edit;
    if (m_edit)
        m_edit->installEventFilter(this);
    // QPointer forgets the edit when it is destroyed.
}

bool TEvCheckAssociate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || event->type() != QEvent::FocusOut)
        return false;
    // Switching windows or opening a pop-up does not leave the edit.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    QLineEdit* edit = m_edit;
    bool valid = false;
    try {
        valid = m_checker->IsValid(edit->text());
    } catch (const EEvError&) {
        // A text the check digits cannot even be computed for is an invalid number here:
        // an exception must not cross the event loop.
        valid = false;
    }
    if (valid)
        return false;
    if (m_checker->OnError)
        m_checker->OnError(edit);
    else
        EvBeep::beep();
    // The focus cannot be taken back while it is moving; do it right after.
    QPointer<QLineEdit> guard(edit);
    QTimer::singleShot(0, edit, [guard] {
        if (!guard)
            return;
        guard->setFocus(Qt::OtherFocusReason);
        guard->selectAll();
    });
    return true;
}
