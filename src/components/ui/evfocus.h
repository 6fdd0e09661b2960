#pragma once
// Focus rules shared by the edits and the check-digit associate.
#include <functional>

class QFocusEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace EvFocus {

// Switching windows or opening a pop-up takes the focus without leaving the edit.
bool isPassing(const QFocusEvent* e);
// A field the user types into: a line edit, a combo or spin box, a text edit.
bool isTypingField(const QWidget* w);
// Takes the focus back into the edit, all selected, once the focus has finished moving.
void refocusLater(QLineEdit* edit);
// A refusal is told to the handler when one is set, by the beep otherwise.
void complain(const std::function<void(QObject* sender)>& handler, QObject* sender);

// Where a typed key lands in a masked date edit. A masked edit takes a key only at an input
// position at or after its cursor: with the cursor past what was typed (a click right of the
// mask, a text set while the edit had the focus, a lookup handing the focus back) the digits
// would fill the year or vanish. The cursor goes back to just after the last digit typed; at
// the end of a full date all the text is selected, so the key starts a new date. Called before
// a printable key is handled; a selection is left as it is.
void placeTyping(QLineEdit* edit);
// Applies placeTyping to the keys of a masked edit that are typed where something other than
// the previous key put the cursor (keys typed on where the mask left them go on there).
void keepTypingInMask(QLineEdit* edit);

// The entry rules of a masked date edit for an edit that is not one of ours (the data-entry
// screens' bound edits): entering it selects all of its text, so does the click that focused it
// unless it selected something itself, and a printable key lands as placeTyping says. The rules
// act while the edit has a mask (a mask set later counts from then on, one removed stops them).
void followDateEntryRules(QLineEdit* edit);

// A click on a closed (disabled) field takes the focus out of the field that had it, so that what
// the user types next, thinking it goes into the field he clicked, cannot overwrite its
// neighbour. Installed once for the whole program.
void guardClosedFields();

} // namespace EvFocus
