#pragma once
// The program's start-up: command line, the start-up objects in their fixed order, and the end
// of the program after a failed start-up check.

#include <QString>
#include <QStringList>

namespace orvek::app {

inline constexpr char16_t kTituloAplicacao[] = u"ORVEK9";

// Runs the program: reads the developer word, sets the command-line flags, creates the
// registered start-up objects in order and, when a main window was created, runs the message
// loop until it closes. Without a main window start-up ends once the objects exist.
// Returns the process exit code (non-zero after a failed start-up check).
int executaPrograma(const QStringList& argumentos);

// Asks the program to end with this exit code once the creation sequence and the main
// window's show handler are through (a refused hand-over, a failed check of the main form).
void solicitaTermino(int codigoSaida = 1);
bool terminoSolicitado();
int codigoTermino();
// Back to "running" (tests).
void limpaTermino();

// Shows a start-up failure in a box titled "Erro na Base de Dados" (or the title given), asks
// the program to end and throws InicioInterrompido, which stops the creation sequence.
[[noreturn]] void finalizaPrograma(const QString& mensagem, const QString& titulo = QString());

} // namespace orvek::app
