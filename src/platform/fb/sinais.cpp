#include "platform/fb/sinais.h"

#include <QSocketNotifier>

#include <ibase.h>

#include <fcntl.h>
#include <unistd.h>

namespace fb {

namespace {

// Written by the library's signal handler, read by the event loop: the one way out of a
// signal handler that is safe.
int g_tubo[2] = {-1, -1};

int recusaEncerramento(const int motivo, const int, void*)
{
    if (motivo != fb_shutrsn_signal)
        return 0;
    const char sinal = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_tubo[1], &sinal, 1);
    return 1; // refused: the program closes itself, connections and all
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
