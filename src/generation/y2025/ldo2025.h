#pragma once
// LDO.XML of the 2025 layout: the plan's actions the guidelines law takes up,
// read from the plan module of the exercises before 2026 (PPA_CADASTRO,
// PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT), with the value and goal of the LDO's
// year in the planning load and zero values in the monthly one.
#include "generation/framework/dmarqs.h"

// Which of the plan's four years (0-3) is the LDO's: the LDO's first year
// against that of the plan in force, both as the partition registered them; -1 when the LDO
// year is outside the plan or there is no plan. `exercicioLdo`: the LDO's year
// (1900 without an LDO).
int AnoLdoNoPlano(TDmArqs& m, QString* exercicioLdo = nullptr);

void GerarLdo2025(TDmArqs& m);
