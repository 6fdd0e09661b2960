#pragma once
// The 2022 layout year's value: the 2023 value with the 2022 layout's differences
// (README.md in this folder lists them). Its module is the shared one built from
// the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2022 layout year's value (the factory's row of the exercise 2022).
const TAnoLayout& Ano2022();
