#pragma once
// The Firebird client library takes SIGINT and SIGTERM for itself at its first connection: on
// either it shuts the engine down, cutting every attachment of the process, and leaves the
// process running with dead connections (a "kill", a logout or Ctrl+C no longer ends the
// program). This hands the two signals back to the program, whether it is called before the
// first connection or after it: a handler of our own tells `pedido`, which runs on the thread of
// `contexto`'s event loop, where the program can close as if the user closed it; and the
// engine's shutdown by signal is refused.
//
//   fb::encerramentoPorSinal(&app, [] { QCoreApplication::quit(); });
#include <QObject>

#include <functional>

namespace fb {

void encerramentoPorSinal(QObject* contexto, std::function<void()> pedido);

} // namespace fb
