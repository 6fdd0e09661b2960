#pragma once
// Developer mode: the partition the session uses when no launcher hands one over.
#include <QString>

namespace orvek::app {

class TFDConnection;

// DebugDB of [ZEVA] in ZEVA.INI when TABDB has that partition, else the lowest partition of
// TABDB; empty without one or on any error. Uses the main data module's exercise connection.
QString RETORNA_DB_DEBUG();
// The same on a given connection with a given DebugDB value.
QString RETORNA_DB_DEBUG(TFDConnection& conexao, const QString& debugDB);

} // namespace orvek::app
