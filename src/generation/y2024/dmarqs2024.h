#pragma once
// The 2024 layout year's value: the 2025 value with the 2024 layout's differences
// (README.md in this folder lists them). Its module is the shared one built from
// the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2024 layout year's value (the factory's row of the exercise 2024).
const TAnoLayout& Ano2024();
