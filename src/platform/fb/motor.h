#pragma once
// The orderly end of the Firebird client library and of the embedded engine in this process.
//
// A backup, restore, sweep or validation run through the embedded engine's services has a
// thread of its own that still winds down (closes its database) after its result, or its error,
// has reached the program. Left to the library's exit handlers, the engine is torn down and
// unloaded under that thread and the program can die on its way out. Called once, when the
// program no longer uses any database, this shuts the engine down in order first: attachments
// and services are closed while the engine is still whole.
//
//   const int codigo = app.exec();
//   fb::encerraMotor();
//   return codigo;
namespace fb {

// False when the engine did not finish within `esperaMs` or refused to end; the process may
// still end, as it would have without this call. After it, no database may be used.
bool encerraMotor(unsigned esperaMs = 30000);

} // namespace fb
