#pragma once
// The three positional command-line parameters and the two process-wide flags taken from them.
//
//   1: the suite module that started the program (read by the launcher hand-over);
//   2: the developer word (a setting) switches developer mode on;
//   3: "ignorapk" keeps key and partition fields not required in developer mode.
// Both comparisons are exact; a missing parameter is an empty text.

#include <QString>
#include <QStringList>

namespace orvek::app {

// Sets the parameters (position 0 is the executable) and computes the flags against the
// developer word. An empty developer word never switches developer mode on.
void defineLinhaComando(const QStringList& argumentos, const QString& palavraDesenvolvedor);

// Parameter at a position, empty when absent.
QString ParamStr(int posicao);
int ParamCount();

// Second parameter equals the developer word.
bool vAbreDesenv();
// Third parameter equals "ignorapk".
bool vIgnoraPK();
// The developer word in force (the ledger program and the required-field report pass or show it).
QString palavraDesenvolvedor();

} // namespace orvek::app
