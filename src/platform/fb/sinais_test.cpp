#include "platform/fb/sinais.h"

#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <memory>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_sinais {

// The child's signal ("TERM" or "INT") and when it asks for the signals: "antes" of its
// first connection, as the program does at its start, or "depois" of it.
constexpr char kSinal[] = "ORVEK_TESTE_SINAL";
constexpr char kOrdem[] = "ORVEK_TESTE_SINAL_ORDEM";

// One process per case: the client library takes the signals at its first connection, once
// per process, so each order needs a process of its own.
TEST(EncerramentoPorSinalFilho, NoProcessoFilho)
{
    const QByteArray sinal = qgetenv(kSinal);
    const QByteArray ordem = qgetenv(kOrdem);
    if (sinal.isEmpty())
        GTEST_SKIP() << "only as the child of EncerramentoPorSinal.TheRequestArrivesAndTheConnectionsStayAlive";

    QObject contexto;
    int pedidos = 0;
    if (ordem == "antes")
        fb::encerramentoPorSinal(&contexto, [&] { ++pedidos; });
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    if (ordem == "depois")
        fb::encerramentoPorSinal(&contexto, [&] { ++pedidos; });

    ASSERT_EQ(std::raise(sinal == "INT" ? SIGINT : SIGTERM), 0);
    QElapsedTimer t;
    t.start();
    while (pedidos == 0 && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Anything else the signal set going has had its time to reach the event loop.
    const qint64 ate = t.elapsed() + 500;
    while (t.elapsed() < ate)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(pedidos, 1);

    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt(), 1) << "the engine was not shut down";
    tr.commit();
}

// SIGTERM and SIGINT reach the program instead of silently shutting the engine down under
// it: the request arrives on the event loop once, and the open connection still answers,
// whether the program asked for the signals before its first connection or after it. Many
// copies at once on one core: the library, left to itself, lost the signal in one run of
// three (its own thread had not yet started waiting for it).
TEST(EncerramentoPorSinal, TheRequestArrivesAndTheConnectionsStayAlive)
{
    if (!qEnvironmentVariableIsEmpty(kSinal))
        GTEST_SKIP();
    const struct
    {
        const char* sinal;
        const char* ordem;
    } casos[] = {{"TERM", "antes"}, {"TERM", "depois"}, {"INT", "antes"}, {"INT", "depois"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sinal) + " " + c.ordem);
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSinal), QString::fromLatin1(c.sinal));
        env.insert(QString::fromLatin1(kOrdem), QString::fromLatin1(c.ordem));
        filho.setProcessEnvironment(env);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=EncerramentoPorSinalFilho.NoProcessoFilho")});
        ASSERT_TRUE(filho.waitForFinished(120000));
        const QString saida = QString::fromLocal8Bit(filho.readAll());
        EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
    }
}

} // namespace teste_sinais
