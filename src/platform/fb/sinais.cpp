#include "platform/fb/sinais.h"

#include <QSocketNotifier>

#include <ibase.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace fb {

namespace {

// Written by the signal handler, read by the event loop: the one way out of a signal
// handler that is safe.
int g_tubo[2] = {-1, -1};

void avisaPrograma(int)
{
    const int salvo = errno;
    const char sinal = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_tubo[1], &sinal, 1);
    errno = salvo;
}

// Should a signal still reach the library (a handler of its own put back after ours), its
// shutdown of the engine is refused; the program heard of the signal through avisaPrograma.
int recusaEncerramento(const int motivo, const int, void*)
{
    return motivo == fb_shutrsn_signal ? 1 : 0;
}

} // namespace

void encerramentoPorSinal(QObject* contexto, std::function<void()> pedido)
{
    if (g_tubo[0] < 0) {
        if (::pipe2(g_tubo, O_CLOEXEC | O_NONBLOCK) != 0) {
            qWarning("Não foi possível preparar o encerramento por sinal.");
            return;
        }
        ISC_STATUS_ARRAY status = {};
        fb_shutdown_callback(status, recusaEncerramento, fb_shut_confirmation, nullptr);
        if (status[0] == 1 && status[1] != 0)
            qWarning("A biblioteca do Firebird recusou o tratamento de encerramento por sinal.");
        // Our own handler for both signals. The library's hands the signal to a thread of
        // its own, which loses it when it arrives before that thread first waits (seen on a
        // loaded machine: the request never came). Installed before the library's (its first
        // attachment), the library keeps ours in its chain; installed after, ours replaces it.
        struct sigaction acao = {};
        acao.sa_handler = avisaPrograma;
        sigemptyset(&acao.sa_mask);
        acao.sa_flags = SA_RESTART;
        if (::sigaction(SIGTERM, &acao, nullptr) != 0 || ::sigaction(SIGINT, &acao, nullptr) != 0)
            qWarning("Não foi possível tratar os sinais de encerramento.");
    }
    auto* aviso = new QSocketNotifier(g_tubo[0], QSocketNotifier::Read, contexto);
    QObject::connect(aviso, &QSocketNotifier::activated, contexto, [pedido = std::move(pedido)] {
        char b[16];
        while (::read(g_tubo[0], b, sizeof b) > 0) {
        }
        if (pedido)
            pedido();
    });
}

} // namespace fb
