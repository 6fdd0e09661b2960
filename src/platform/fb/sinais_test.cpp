#include "platform/fb/sinais.h"

#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"
#include "support/ambienteteste.h"
#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_sinais {

// SIGTERM reaches the program instead of silently shutting the engine down under it: the
// request arrives on the event loop and the open connection still answers.
TEST(EncerramentoPorSinal, SigtermAsksTheProgramToCloseAndLeavesTheConnectionsAlive)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    struct sigaction atual = {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &atual), 0);
    if (atual.sa_handler == SIG_DFL)
        ORVEK_FALTA_NO_AMBIENTE("this client library leaves SIGTERM to the process");

    QObject contexto;
    int pedidos = 0;
    fb::encerramentoPorSinal(&contexto, [&] { ++pedidos; });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QElapsedTimer t;
    t.start();
    // The library hands the signal to a thread of its own: on a loaded machine
    // that takes a while (seen past 30 s with the machine's cores taken several times
    // over); the wait ends as soon as the request arrives.
    while (pedidos == 0 && t.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(pedidos, 1);

    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt(), 1) << "the engine was not shut down";
    tr.commit();
}

} // namespace teste_sinais
