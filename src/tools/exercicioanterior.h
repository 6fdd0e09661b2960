#pragma once
// The connection of the carried-over commitments screen to the previous exercise's database:
// the main connection's database with every occurrence of the open exercise's year (MEXER of
// the session's partition's CADCLI row) replaced by the year before, with the main connection's login. The
// screen prepares it and reads nothing through it, so nothing in the program opens it.
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::tools {

// The previous exercise's database path: every occurrence of the year replaced by the year
// before it ("/dados/2026/ZEVA2026.FDB" -> "/dados/2025/ZEVA2025.FDB").
QString CaminhoExercicioAnterior(const QString& caminho, int ano);

// Sets `anterior` up right before it connects: the exercise read from the session's
// partition's CADCLI row through `principal` (EEvError when it is not a year), the main connection's login and role,
// dialect 3, and the database from the main connection's.
void PreparaConexaoExercicioAnterior(app::TFDConnection& anterior, app::TFDConnection& principal);

// Installs the preparation as the before-connect handler of `anterior`.
void InstalaConexaoExercicioAnterior(app::TFDConnection& anterior, app::TFDConnection& principal);

} // namespace orvek::tools
