#pragma once
// The 2026 layout year's value: policy, dispatch table, families' parameters and the
// form's lists. It is the base, written whole: an older year derives from the next
// newer one, a newer year from 2026 forward (src/generation/README.md). Its module is
// the shared one built from the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2026 layout year's value (the factory's row of the exercise 2026).
const TAnoLayout& Ano2026();
