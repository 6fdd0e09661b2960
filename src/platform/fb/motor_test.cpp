#include "platform/fb/motor.h"

#include "platform/fb/attachment.h"
#include "platform/fb/sinais.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_motor {

namespace {
constexpr char kFilho[] = "ORVEK_TESTE_MOTOR_FILHO";
}

// What the program does on its way out, in a process of its own (the engine cannot be used
// after it): with the signal handling in place and a connection still open in the middle of
// a transaction, the engine ends when asked, a later attach is a plain error, and the
// objects that outlive the engine are destroyed without harm.
TEST(EncerraMotor, NoProcessoFilho)
{
    if (qEnvironmentVariableIsEmpty(kFilho))
        GTEST_SKIP() << "run by EncerraMotor.EndsTheEngineBeforeTheProcess";
    QObject contexto;
    fb::encerramentoPorSinal(&contexto, [] {});
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")).toInt(), 1);

    EXPECT_TRUE(fb::encerraMotor(10000)) << "the signal handling must not refuse the program's own end";
    EXPECT_THROW(fb::Attachment outra(db.params()), fb::Error);
}

TEST(EncerraMotor, EndsTheEngineBeforeTheProcess)
{
    if (!qEnvironmentVariableIsEmpty(kFilho))
        GTEST_SKIP();
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFilho), QStringLiteral("1"));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=EncerraMotor.NoProcessoFilho")});
    ASSERT_TRUE(filho.waitForFinished(60000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << saida.toStdString();
}

} // namespace teste_motor
