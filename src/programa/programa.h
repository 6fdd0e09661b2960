#pragma once
// What the program is made of: the start-up objects in their creation order, the main menu's
// screens and the screens the manual-entry list opens. main() registers them before it runs
// the program; the tests of a user's whole session start the program the same way.

namespace orvek::programa {

void RegistraPrograma();

} // namespace orvek::programa
