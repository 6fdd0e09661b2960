#pragma once
// The rows of a large read fetched ahead by a thread of their own while the caller works on
// the rows before them: the same rows in the same order, an error raised where the caller
// reaches it (after the rows read before it). The read-ahead holds a few batches of rows at
// most; the caller's list given to Proxima goes back to the thread, which reads a later row
// into it in place (the texts no copy shares keep their room). While the rows are being read the caller must not use the cursor's connection
// (the thread does): it is meant for a long read whose rows the caller only keeps. (Rows the
// caller writes out one by one gain nothing: freeing in one thread what another allocated
// costs more than the read-ahead saves.)
#include "generation/framework/basegeracao.h"

#include <memory>

std::unique_ptr<ICursorConsulta> CursorAdiantado(std::unique_ptr<ICursorConsulta> cursor);
