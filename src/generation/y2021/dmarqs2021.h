#pragma once
// The 2021 layout year's value: the 2022 value with the 2021 layout's differences
// (README.md in this folder lists them). Its module is the shared one built from
// the value (TModuloAno, through the factory).
#include "generation/escritores/anolayout.h"

// The 2021 layout year's value (the factory's row of the exercise 2021).
const TAnoLayout& Ano2021();
