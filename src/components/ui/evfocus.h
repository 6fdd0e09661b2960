#pragma once
// Focus rules shared by the edits and the check-digit associate.
#include <functional>

class QFocusEvent;
class QLineEdit;
class QObject;

namespace EvFocus {

// Switching windows or opening a pop-up takes the focus without leaving the edit.
bool isPassing(const QFocusEvent* e);
// Takes the focus back into the edit, all selected, once the focus has finished moving.
void refocusLater(QLineEdit* edit);
// A refusal is told to the handler when one is set, by the beep otherwise.
void complain(const std::function<void(QObject* sender)>& handler, QObject* sender);

} // namespace EvFocus
