#pragma once
// Keys typed ahead of a window the program opens by itself.
//
// A user types a code, Tab, and goes on typing the next field's value without looking. When
// leaving the code opens a window he did not ask for (the lookup of a code its list lacks, the
// message of an exit check), the keys meant for the next field must not act on it: they would
// fill the lookup's filter, and an Enter would choose its first row, a code the user never chose.
// Such a window takes no key typed before the user could see it: before it was on the screen, or
// within a reaction time after that (a browser's download and permission dialogs ignore input in
// the same way), and none while he goes on typing without the pause of one who has seen it (each
// key typed ahead starts the reaction time again). Keys typed once he has seen it work as always;
// a window the user opened himself (a lookup's button) is not delayed.
//
// A key's time is the stamp the window system put on it when it was typed, not the moment the
// program reads it: keys typed while the program was busy opening the window come in a burst
// after it. The window's exposure is set on the keys' clock through the input events seen before
// it (each stamped, each read a moment after it was made). A key no window system stamped (one
// the program sends itself) is taken as it comes.
#include <QtGlobal>

namespace EvTypedAhead {

// How long after a window opened by itself is on the screen, or after the last key typed ahead of
// it, its keys still count as typed ahead.
inline constexpr int reactionMs = 500;

// A window is opened by itself when it is shown, modal, while a typing field is being left: by
// Tab or a click elsewhere (its focus-out), or by Enter in a line edit. Installed once for the
// whole program.
void guard();

} // namespace EvTypedAhead
