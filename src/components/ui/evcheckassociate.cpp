#include "components/ui/evcheckassociate.h"

#include "components/evcheckbase.h"
#include "components/everror.h"
#include "components/ui/evfocus.h"

#include <QFocusEvent>
#include <QLineEdit>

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
    if (event->type() != QEvent::FocusOut)
        return false;
    // An edit being destroyed loses its focus from QWidget's destructor, when it is no
    // longer a line edit: qobject_cast gives null then, and nothing of it is read.
    QLineEdit* vigiado = qobject_cast<QLineEdit*>(watched);
    if (!vigiado || vigiado != m_edit)
        return false;
    // Switching windows or opening a pop-up does not leave the edit.
    if (EvFocus::isPassing(static_cast<QFocusEvent*>(event)))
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
    EvFocus::complain(m_checker->OnError, edit);
    EvFocus::refocusLater(edit);
    return true;
}
