#pragma once
// The 2025 layout year's value: the 2026 value with the 2025 layout's differences
// (README.md in this folder lists them). Its module is the shared one built from
// the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2025 layout year's value (the factory's row of the exercise 2025).
const TAnoLayout& Ano2025();
