#pragma once
// Runs a piece of a test in a child process of its own (fork), for what must
// not touch the test process: a file-size limit, a process killed mid-way.
// The child runs only the given function and ends with _exit; keep it to
// files and memory (no database, no widgets).
#include <QByteArray>

#include <functional>

namespace fbtest {

struct ResultadoFilho
{
    bool iniciado = false; // fork worked
    int codigo = -1;       // exit code, when it ended normally
    int sinal = 0;         // the signal that ended it, else 0
    QByteArray saida;      // what the function returned
};

// Runs `corpo` in a child and waits for it; its result comes back through a pipe.
ResultadoFilho RodarEmFilho(const std::function<QByteArray()>& corpo);

} // namespace fbtest
