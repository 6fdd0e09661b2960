#pragma once
// The system's default beep, used by the edits when they refuse a key or a value.
// Tests replace it to count the beeps.
#include <functional>

namespace EvBeep {

void beep();
// An empty handler restores the system beep.
void setHandler(std::function<void()> handler);

} // namespace EvBeep
