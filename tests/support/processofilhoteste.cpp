/*
 * Forks, runs the function in the child and carries its bytes to the parent through a pipe, with
 * the exit code or signal taken from waitpid. When pipe or fork fails, the result keeps its
 * defaults, with iniciado false.
 */
#include "support/processofilhoteste.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fbtest {

ResultadoFilho RodarEmFilho(const std::function<QByteArray()>& corpo)
{
    ResultadoFilho r;
#ifdef Q_OS_UNIX
    int canal[2];
    if (::pipe(canal) != 0)
        return r;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(canal[0]);
        ::close(canal[1]);
        return r;
    }
    if (pid == 0) {
        ::close(canal[0]);
        const QByteArray saida = corpo();
        qint64 feito = 0;
        while (feito < saida.size()) {
            const ssize_t n = ::write(canal[1], saida.constData() + feito, size_t(saida.size() - feito));
            if (n <= 0)
                break;
            feito += n;
        }
        ::close(canal[1]);
        ::_exit(0);
    }
    ::close(canal[1]);
    r.iniciado = true;
    char bloco[4096];
    // Draining comes before waitpid, since a child with more output than the pipe holds blocks in
    // write until it is read. End of file arrives only because the parent has closed its own write
    // end.
    for (;;) {
        const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
        if (n > 0)
            r.saida.append(bloco, qsizetype(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(canal[0]);
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(estado))
        r.codigo = WEXITSTATUS(estado);
    else if (WIFSIGNALED(estado))
        r.sinal = WTERMSIG(estado);
#else
    Q_UNUSED(corpo);
#endif
    return r;
}

} // namespace fbtest
