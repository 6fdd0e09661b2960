#pragma once
// The month's ledger lines the journal of a run sends, kept for the account movements of
// the same run: the movements of a monthly load select the lines the journal selects, so
// they are summed from the journal's read rather than read again.
#include "generation/escritores/contabil_comum.h"

#include <optional>

namespace contabil {

// Makes the journal's file keep, for the movements of its run, the lines of its main query
// summed by entity, account, partition, date and movement type, each line once (by its
// key); they count once the file is saved with its ledger changes.
void AcompanharLinhasDoDiario(TDescricaoArquivo& diario);

// The movements' rows (EMPRESA, ECTCE_CODIGO, MCC_DATA, TMC_CODIGO, MCC_VALORDEBITO,
// MCC_VALORCREDITO) in the order of their query, summed from the lines the journal of the
// run kept and the chart read once; none when they must be read (no journal in the run, a
// load whose journal selects other lines, an order the engine alone decides).
std::optional<TResultadoConsulta> MovimentosDoDiario(TServicosEscrita& m, const TParametrosDiarioTce& par);

} // namespace contabil
