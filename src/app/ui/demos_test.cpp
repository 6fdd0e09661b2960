// Every year's demo started as the README says, by scripts/run.sh --ano AAAA, headless: the
// script builds the demo installation (databases, settings files, the court program's folder
// with the made-up court tables) into a build folder of the test's own, then the program
// starts offscreen on it and ends once its start-up checks have passed.
#include "support/caminhosteste.h"
#include "support/programateste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_demos {

namespace {

struct Execucao
{
    int codigo = -1;
    QString saida;
    QString erros;
};

// run.sh with the program already built in `build` (its bin/ORVEK9 a copy of this build's).
Execucao RodaRunSh(const QString& build, const QStringList& argumentos, int esperaMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEK_BUILD_DIR"), build);
    env.insert(QStringLiteral("ORVEK_RUN_SEM_COMPILAR"), QStringLiteral("1"));
    env.insert(QStringLiteral("ORVEK_SAIR_APOS_INICIO"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QStringLiteral("bash"), QStringList{fbtest::raizFonte() + QStringLiteral("/scripts/run.sh")} + argumentos);
    Execucao e;
    if (!p.waitForFinished(esperaMs)) {
        p.kill();
        p.waitForFinished(5000);
        e.erros = QStringLiteral("run.sh não terminou em %1 s").arg(esperaMs / 1000);
    } else {
        e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros += QString::fromUtf8(p.readAllStandardError());
    return e;
}

// A build folder holding only the program, as run.sh expects it.
bool PreparaBuild(const QTemporaryDir& dir)
{
    const QString programa = fbtest::programaCompilado();
    return QFileInfo(programa).isExecutable() && QDir(dir.path()).mkpath(QStringLiteral("bin"))
           && QFile::copy(programa, dir.filePath(QStringLiteral("bin/ORVEK9")));
}

// The demo of `ano` built and the program started on it, with the year's court tables in the
// court program's folder.
void ConfereDemo(int ano)
{
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    if (!QFileInfo(fbtest::programaCompilado()).isExecutable())
        GTEST_FAIL() << "programa não compilado: " << fbtest::programaCompilado().toStdString();
    ASSERT_TRUE(PreparaBuild(build));
    const Execucao e = RodaRunSh(build.path(), {QStringLiteral("--ano"), QString::number(ano)}, 540000);
    ASSERT_EQ(e.codigo, 0) << e.saida.toStdString() << e.erros.toStdString();
    const QString demo = build.filePath(ano == 2026 ? QStringLiteral("demo") : QStringLiteral("demo%1").arg(ano));
    const QString aplic = demo + QStringLiteral("/ZEVA_8/TABDEF/MT/");
    EXPECT_TRUE(
        e.saida.contains(QStringLiteral("ORVEK9: início concluído no exercício %1, pasta do Aplic %2").arg(ano).arg(aplic)))
        << e.saida.toStdString() << e.erros.toStdString();
    // The tables a run of the year reads (the 2021 and 2020 layouts have no chart list).
    QStringList tabelas = {QStringLiteral("ESPECIFICACAO_RECEITA_%1.XML").arg(ano), QStringLiteral("BANCO.XML"),
                           QStringLiteral("MUNICIPIO.XML"), QStringLiteral("NATUREZA_LEI.XML")};
    if (ano >= 2022)
        tabelas << QStringLiteral("ELENCO_ZIDUZE_ZOVEV_%1.XML").arg(ano);
    for (const QString& t : tabelas)
        EXPECT_TRUE(QFileInfo(aplic + t).isFile()) << t.toStdString();
    // The program ran from the demo's own folder, whose settings name the demo's year.
    const QString bin = ano == 2026 ? build.filePath(QStringLiteral("bin")) : demo + QStringLiteral("/bin");
    QFile ini(bin + QStringLiteral("/ZEVA.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains(QStringLiteral("Ano=%1").arg(ano).toUtf8()));
}

} // namespace

// One suite a year, so the years run side by side.
TEST(Demo2020, StartsThroughRunSh)
{
    ConfereDemo(2020);
}
TEST(Demo2021, StartsThroughRunSh)
{
    ConfereDemo(2021);
}
TEST(Demo2022, StartsThroughRunSh)
{
    ConfereDemo(2022);
}
TEST(Demo2023, StartsThroughRunSh)
{
    ConfereDemo(2023);
}
TEST(Demo2024, StartsThroughRunSh)
{
    ConfereDemo(2024);
}
TEST(Demo2025, StartsThroughRunSh)
{
    ConfereDemo(2025);
}
TEST(Demo2026, StartsThroughRunSh)
{
    ConfereDemo(2026);
}

TEST(DemoAnoInvalido, IsRefusedNamingTheYears)
{
    QTemporaryDir build;
    ASSERT_TRUE(build.isValid());
    for (const char* ano : {"2019", "2027", "x"}) {
        const Execucao e = RodaRunSh(build.path(), {QStringLiteral("--ano"), QLatin1String(ano)}, 30000);
        EXPECT_EQ(e.codigo, 1) << ano;
        EXPECT_TRUE(e.erros.contains(
            QStringLiteral("Ano da demonstração inválido: '%1' (informe de 2020 a 2026).").arg(QLatin1String(ano))))
            << e.erros.toStdString();
    }
}

} // namespace teste_demos
