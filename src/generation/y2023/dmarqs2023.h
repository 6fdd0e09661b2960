#pragma once
// The 2023 layout year's value: the 2024 value with the 2023 layout's differences
// (README.md in this folder lists them). Its module is the shared one built from
// the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2023 layout year's value (the factory's row of the exercise 2023).
const TAnoLayout& Ano2023();
