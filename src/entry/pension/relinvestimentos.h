#pragma once
// The two layouts of the investments report, A4 landscape: the listing of movements
// ("Relação de Investimentos", pipeline "ppDbInvestimentos") and the summary of balances
// ("Resumo dos Investimentos", pipeline "ppDbResumo"), each grouped by entity and investment.
#include "app/relatorio/modelo.h"

namespace orvek::entry {

relatorio::LayoutRelatorio LayoutRelInvestimentos();
relatorio::LayoutRelatorio LayoutRelResumo();

} // namespace orvek::entry
