#pragma once
// What the audit and session logs need to know of the running program and the machine.
// The start-up fills it once (program name and version, settings file, keys from the
// settings); tests replace the machine lookups.
#include <QString>
#include <QStringList>

#include <functional>

struct LogAmbiente
{
    QString caminhoExe; // full path of the running executable; empty: QCoreApplication's
    QString nomeExe;    // its file name; empty: from caminhoExe
    QString versaoExe;  // "a.b.c.d"; empty: QCoreApplication::applicationVersion, else "0.0.0.0"
    QString iniPath;    // the suite's settings file (ZEVA.INI); empty: none
    // Key of the session signature CH1/CH2, shared with the database's triggers. A setting;
    // without it the signature is sent empty.
    QString chaveAssinatura;
    // The 28 module labels of the suite's permission layout (configuration of the suite);
    // missing labels read "Módulo <n>".
    QStringList rotulosModulos;
    // Machine lookups; empty: the system's.
    std::function<QString()> nomeComputador;
    std::function<QString()> enderecoIP;
    std::function<QString()> usuarioSO;
};

LogAmbiente& logAmbiente();

namespace logambiente {
QString caminhoExe();
QString nomeExe();
// The four numbers of the program's version joined by "."; "0.0.0.0" when it has none.
QString versaoExe();
// The computer name, at most 15 characters; empty when unknown.
QString nomeComputador();
// The last IPv4 address the computer's name resolves to; empty when it does not resolve.
QString enderecoIP();
// The operating-system user; "Unknown" when it cannot be read or has 20 characters or more.
QString usuarioSO();
} // namespace logambiente
