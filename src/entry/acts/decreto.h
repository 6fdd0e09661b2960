#pragma once
// The decree register (ZOVEV_DECRETO) as the decrees screen keeps it, without widgets: the
// checks of Confirmar, the court file name, the altered-decree check, the import of the
// decrees that changed budget allocations, and the publication (a new portal row each time).
#include "entry/acts/lei.h"

namespace orvek::entry {

// The checks of the decrees' Confirmar, in the screen's order, over the row being edited. The
// law and the decree date are left to the dataset's required fields.
std::optional<FaltaCadastro> VerificaDecreto(const app::TClientDataSet& cds);

// "DECR_" + year (4) + month of the decree date (2) + "_" + number (5) + ".PDF".
QString NomeArquivoDecreto(const QString& anoDecreto, const QString& dataDecreto, const QString& numero);

// Leaving "Ano Dec.Alt.": "Nº e Ano do Decreto não encontrado!" when no decree (any entity) has
// that number and year; nothing when the year is empty or the decree exists.
std::optional<QString> VerificaDecretoAlterado(app::TFDConnection& conn, const QString& numeroAlt, const QString& anoAlt);

// Import of the exercise's decrees of the accounting product that changed allocations and are
// not here yet (by CADDECRETO.DECRETO); a decree of several entities is taken once, with the
// entity of its first row. Asks first; shows its messages. Returns the number imported.
int ImportarDecretos(app::TFDConnection& conn);

// The decrees' publication after a save, with its messages (no check of an earlier one).
ResultadoPublicacao PublicarDecreto(app::TFDConnection& conn, const app::TClientDataSet& cds, const QString& resumo,
                                    const QString& usuario, const BaixaArquivo& baixa);

} // namespace orvek::entry
