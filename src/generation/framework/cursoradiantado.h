#pragma once
// The rows of a large read fetched ahead by a thread of their own while the caller works on
// the rows before them: the same rows in the same order, an error raised where the caller
// reaches it (after the rows read before it). The read-ahead holds a few batches of rows at
// most. A cursor that can be read in two halves (ICursorEmBytes: the database adapter's) is
// fetched as the engine's bytes by the thread and read into the caller's list by Proxima, so
// the values are made and freed on the caller's thread and the thread only fetches; any other
// cursor's rows are read by the thread, and the caller's list given to Proxima goes back to
// it to read a later row into in place (the texts no copy shares keep their room). While the
// rows are being read the caller must not use the cursor's connection (the thread does): it is
// meant for a long read whose rows the caller only keeps.
#include "generation/framework/basegeracao.h"

#include <memory>

std::unique_ptr<ICursorConsulta> CursorAdiantado(std::unique_ptr<ICursorConsulta> cursor);
