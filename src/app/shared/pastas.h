#pragma once
// Folder codes and the suite's settings file ZEVA.INI.
//
// Every database path and data folder of the program is built here from ZEVA.INI, which is
// read again on every call so that a change of the file takes effect at once. The paths follow
// the suite's layout: <base>ARQ<year><sep> per exercise, RTM under the shared folder, TABDEF
// under the suite root (the part of a path up to "ZEVA_8").

#include "app/shared/erros.h"

#include <QString>

#include <functional>

namespace orvek::pastas {

// What the resolver takes from the process; tests replace it.
struct Ambiente
{
    // The executable's folder, with a trailing separator: where ZEVA.INI and ORVEK9.INI are read.
    QString pastaExecutavel;
    // Separator of paths on this workstation ("\" on Windows, "/" elsewhere).
    QString separadorEstacao;
    // Path of the running executable (NomeModulo).
    QString arquivoExecutavel;
    // Environment lookup; empty text when the variable is not set.
    std::function<QString(const QString&)> variavel;
    // The maker's Windows domain (a setting); empty: no workstation belongs to it.
    std::function<QString()> dominioFabricante;
};

// The environment in force: the running process unless a test set another.
const Ambiente& ambiente();
void defineAmbiente(const Ambiente& a);
// Back to the running process.
void restauraAmbiente();

// The application's exception handler is installed each time the settings file is located,
// so that it is in force before the first connection; the handler registers itself here.
void defineInstalaTratamentoExcecao(std::function<void()> instala);

// A folder that had to be created and could not be. (A year or year offset that is not a
// number raises the program's ErroConversao.)
class ErroDiretorio : public EEvError
{
public:
    using EEvError::EEvError;
};

inline constexpr char16_t kArquivoINI[] = u"ZEVA.INI";
inline constexpr char16_t kSecaoZEVA[] = u"ZEVA";

// Folder (with trailing separator) holding the settings file NomeArquivo: the executable's, or
// the per-user copy on a terminal server.
QString LocalizaArquivoINI(const QString& NomeArquivo);
// Full path of ZEVA.INI as located above.
QString CaminhoArquivoINI();
// Folder or Firebird server path of a folder code; empty for an unknown code in server mode.
// Throws ErroDiretorio, or ErroConversao for a year that is not a number.
QString RetornaDiretorio(const QString& Codigo);
// Whether the database file Arquivo in the folder of the code opens with the suite's login.
bool TestaConexaoBanco(const QString& Arquivo, const QString& CodigoDiretorio);
// The running executable's file name in lower case without its extension.
QString NomeModulo();
QString LeVariavelAmbiente(const QString& Nome);

// The suite root of a path: up to and including the first "ZEVA_8" (found in any case and
// kept as written), or the path itself when it holds none.
QString RaizSuite(const QString& caminho);

// pasta + nome, taking an existing entry of the folder whose name differs only in letter case
// (the suite spells its files in any case, which Windows does not tell apart).
QString arquivoNaPasta(const QString& pasta, const QString& nome);

// What is wrong with ZEVA.INI for opening an exercise (missing or unreadable file, empty or
// non-numeric year, no database folder); empty text when nothing is.
QString VerificaArquivoINI();

} // namespace orvek::pastas
