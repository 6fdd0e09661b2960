#pragma once
// For the tests of the 2023 layout: the 2023 module with one change of its value
// (`TDmArqs2023Alterado::mudanca = [](TAnoLayout& v) { ... }`).
#include "generation/y2023/dmarqs2023.h"
#include "support/moduloalteradoteste.h"

using TDmArqs2023Alterado = TModuloAlteradoTeste<&TDmArqs_2023::Ano>;
