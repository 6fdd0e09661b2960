// The test support's rule for what a machine lacks (tests/support/ambienteteste.h): a case
// that misses a tool skips on a developer's machine and fails in CI, where the test command
// installs every tool the tests use. Checked on a child run of this executable, as CI would
// run it.
#include "support/ambienteteste.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimeZone>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ambienteteste {

namespace {
constexpr char kFilho[] = "ORVEK_TESTE_AMBIENTE_FILHO";

struct Rodada
{
    int codigo = -1;
    QString saida;
};

Rodada rodaFilho(const QString& ci)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFilho), QStringLiteral("1"));
    if (ci.isNull())
        env.remove(QStringLiteral("CI"));
    else
        env.insert(QStringLiteral("CI"), ci);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AmbienteFilho.FaltaUmaFerramenta")});
    Rodada r;
    if (!p.waitForFinished(60000))
        return r;
    r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.saida = QString::fromUtf8(p.readAll());
    return r;
}
} // namespace

// Run only as the child of the case below.
TEST(AmbienteFilho, FaltaUmaFerramenta)
{
    if (qEnvironmentVariableIsEmpty(kFilho))
        GTEST_SKIP() << "only as the child of FaltaNoAmbiente.SkipsOnADevelopersMachineAndFailsInCI";
    ORVEK_FALTA_NO_AMBIENTE("leitor de teste ausente");
    ADD_FAILURE() << "not reached";
}

TEST(FaltaNoAmbiente, SkipsOnADevelopersMachineAndFailsInCI)
{
    if (!qEnvironmentVariableIsEmpty(kFilho))
        GTEST_SKIP();
    const struct
    {
        const char* ci;
        bool falha;
    } casos[] = {{nullptr, false}, {"", false}, {"0", false}, {"false", false}, {"true", true}, {"1", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ci ? c.ci : "(sem CI)");
        const Rodada r = rodaFilho(c.ci ? QString::fromLatin1(c.ci) : QString());
        if (c.falha) {
            EXPECT_NE(r.codigo, 0);
            EXPECT_TRUE(r.saida.contains(QStringLiteral("falta: leitor de teste ausente"))) << r.saida.toStdString();
            EXPECT_TRUE(r.saida.contains(QStringLiteral("[  FAILED  ] AmbienteFilho.FaltaUmaFerramenta")));
        } else {
            EXPECT_EQ(r.codigo, 0) << r.saida.toStdString();
            EXPECT_TRUE(r.saida.contains(QStringLiteral("[  SKIPPED ] AmbienteFilho.FaltaUmaFerramenta")));
            EXPECT_FALSE(r.saida.contains(QStringLiteral("not reached")));
        }
    }
}

// A zone set for a scope is the machine's zone inside it and the one before after it.
TEST(FusoHorario, TheZoneHoldsForItsScopeOnly)
{
    const QByteArray antes = QTimeZone::systemTimeZoneId();
    {
        fbtest::FusoHorarioTeste fuso("Asia/Kathmandu");
        if (!fuso.disponivel())
            ORVEK_FALTA_NO_AMBIENTE("no time zone Asia/Kathmandu on this machine");
        const QDateTime meioDia(QDate(2026, 3, 15), QTime(12, 0));
        EXPECT_EQ(meioDia.offsetFromUtc(), 5 * 3600 + 45 * 60);
    }
    EXPECT_EQ(QTimeZone::systemTimeZoneId(), antes);
}

} // namespace teste_ambienteteste
