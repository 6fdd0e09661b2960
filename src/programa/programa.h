#pragma once
// What the program is made of: the start-up objects in their creation order, the main menu's
// screens and the screens the manual-entry list opens. main() registers them before it runs
// the program; the tests of a user's whole session start the program the same way.

#include <functional>

namespace orvek::relatorio {
class TRelatorio;
}

namespace orvek::programa {

void RegistraPrograma();

// Where the prints of the annexes and of the investments go: unset (as the program runs), the
// modal report preview over the main form; a test of a user's whole session sets it to take the
// prepared report, and its PDF, where the user would see the preview.
std::function<void(orvek::relatorio::TRelatorio&)>& DestinoDasImpressoes();

} // namespace orvek::programa
