// One run at a time, and nothing lost when a run fails or dies, on real Firebird:
// the run lock (embedded and server), the run's transaction (generator numbers,
// attachment counters, sent marks), the bid triggers mended at a run's start and
// the output folder's hash and temporary files. A run killed mid-way runs in a
// child process: this test executable started again on one test of its own.
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/gravadorprogresso.h"
#include "generation/framework/hasharquivos.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"
#include "platform/gravacaoarquivo.h"
#include "support/bancofbteste.h"
#include "support/opcoesrodadateste.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <latch>
#include <optional>
#include <thread>
#include <cstdio>
#include <unistd.h>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_rodada {

namespace {

constexpr int AnoTeste = 9998;

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString usuarioEsperado(const fb::ConnectParams& p)
{
    return p.user.isEmpty() ? QStringLiteral("SYSDBA") : p.user.toUpper();
}

// ---- The run lock ----

class RunLockTest : public ::testing::TestWithParam<fbtest::Path>
{};

TEST_P(RunLockTest, ASecondRunIsRefusedAtOnceNamingItsHolderUntilTheLastReleaseOrTheConnectionGoes)
{
    fbtest::TempDatabase db(GetParam());
    fb::Attachment a(db.params());
    fb::Attachment b(db.params());
    TBaseGeracaoFb primeira(a);
    TBaseGeracaoFb segunda(b);
    primeira.TravarRodada();
    primeira.TravarRodada(); // the form takes it, then the module again

    QElapsedTimer relogio;
    relogio.start();
    try {
        segunda.TravarRodada();
        FAIL() << "a second run must be refused";
    } catch (const ErroGeracao& e) {
        const QString maquina = GetParam() == fbtest::Path::Server ? QStringLiteral("127.0.0.1") : QSysInfo::machineHostName();
        const QString esperado = QStringLiteral("Já existe uma geração de arquivos em andamento nesta base de dados "
                                                "(usuário %1, máquina %2, programa ")
                                     .arg(usuarioEsperado(db.params()), maquina);
        EXPECT_TRUE(e.mensagem().startsWith(esperado)) << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral(", processo %1, iniciada em ").arg(QCoreApplication::applicationPid())))
            << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().endsWith(QStringLiteral("). Aguarde o término dela e inicie a geração novamente.")))
            << e.mensagem().toStdString();
    }
    EXPECT_LT(relogio.elapsed(), 5000) << "refused at once, without waiting for the first run";

    primeira.LiberarRodada();
    EXPECT_THROW(segunda.TravarRodada(), ErroGeracao) << "the outer call still holds it";
    primeira.LiberarRodada();
    EXPECT_NO_THROW(segunda.TravarRodada());
    EXPECT_THROW(primeira.TravarRodada(), ErroGeracao);
    segunda.LiberarRodada();

    // The lock is the connection's: when it goes, so does the lock.
    primeira.TravarRodada();
    a.detach();
    EXPECT_NO_THROW(segunda.TravarRodada());
    segunda.LiberarRodada();
}

// The owner row tells a refused run who holds the lock only when it is the row of
// the lock's own transaction: an earlier run's row, or a holder that has not yet
// written its own, names nobody rather than the wrong run.
TEST_P(RunLockTest, ARefusedRunNamesTheHolderOfTheLockNeverTheRunBeforeIt)
{
    fbtest::TempDatabase db(GetParam());
    fb::Attachment a(db.params());
    fb::Attachment b(db.params());
    {
        TBaseGeracaoFb inicial(a); // the table and its rows, as a run makes them
        inicial.TravarRodada();
        inicial.LiberarRodada();
    }
    // A run that died long ago left its owner row behind.
    auto donoAntigo = [&a] {
        fb::Transaction tr(a);
        tr.execute(QStringLiteral("UPDATE ZOVEV_GERACAO_TRAVA SET USUARIO = 'ANTIGO', MAQUINA = 'maquina-antiga', "
                                  "PROGRAMA = 'programa-antigo', PID = 4711, INICIO = '2026-01-05 08:30:00', "
                                  "TRANSACAO = 3 WHERE ID = 2"));
        tr.commit();
    };
    donoAntigo();
    TBaseGeracaoFb segunda(b);
    auto recusa = [&segunda]() -> QString {
        try {
            segunda.TravarRodada();
        } catch (const ErroGeracao& e) {
            return e.mensagem();
        }
        segunda.LiberarRodada();
        return QStringLiteral("(não recusada)");
    };
    {
        // The lock just taken by a run that has not named itself yet.
        fb::TransactionOptions semEspera;
        semEspera.wait = false;
        fb::Transaction trava(a, semEspera);
        trava.execute(QStringLiteral("UPDATE ZOVEV_GERACAO_TRAVA SET INICIO = CURRENT_TIMESTAMP WHERE ID = 1"));
        EXPECT_EQ(recusa(), QStringLiteral("Já existe uma geração de arquivos em andamento nesta base de dados. Aguarde o "
                                           "término dela e inicie a geração novamente."));
        // Now it names itself with its lock's transaction.
        const qint64 numero = trava.queryValue(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE")).toInt64();
        {
            fb::Transaction tr(a);
            tr.execute(QStringLiteral("UPDATE ZOVEV_GERACAO_TRAVA SET USUARIO = 'NOVO', MAQUINA = 'maquina-nova', "
                                      "PROGRAMA = 'programa-novo', PID = 4242, INICIO = '2026-03-10 09:15:00', "
                                      "TRANSACAO = ? WHERE ID = 2"),
                       {fb::Value((long long)numero)});
            tr.commit();
        }
        EXPECT_EQ(recusa(), QStringLiteral("Já existe uma geração de arquivos em andamento nesta base de dados (usuário "
                                           "NOVO, máquina maquina-nova, programa programa-novo, processo 4242, iniciada "
                                           "em 10/03/2026 09:15:00). Aguarde o término dela e inicie a geração "
                                           "novamente."));
        trava.rollback();
    }
    // A run taking the lock over the old row: the refusal names it, and it learns
    // that the run before it did not finish.
    donoAntigo();
    TBaseGeracaoFb primeira(a);
    primeira.TravarRodada();
    EXPECT_EQ(primeira.GeracaoAnteriorInterrompida(),
              QStringLiteral("usuário ANTIGO, máquina maquina-antiga, programa programa-antigo, processo 4711, iniciada "
                             "em 05/01/2026 08:30:00"));
    const QString texto = recusa();
    EXPECT_TRUE(texto.contains(QStringLiteral(", processo %1, iniciada em ").arg(QCoreApplication::applicationPid())))
        << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("ANTIGO"))) << texto.toStdString();
    primeira.LiberarRodada();
    // It let go as a finished run does: the next one has nothing to tell.
    segunda.TravarRodada();
    EXPECT_EQ(segunda.GeracaoAnteriorInterrompida(), QString());
    segunda.LiberarRodada();
    // A lock taken and let go without asking (the form's checks refused the run):
    // the notice stays for the run that asks.
    donoAntigo();
    primeira.TravarRodada();
    primeira.LiberarRodada();
    segunda.TravarRodada();
    EXPECT_TRUE(segunda.GeracaoAnteriorInterrompida().startsWith(QStringLiteral("usuário ANTIGO, ")));
    segunda.LiberarRodada();
}

INSTANTIATE_TEST_SUITE_P(Paths, RunLockTest, fbtest::bothPaths(), fbtest::PathParamName());

// A database where no run was ever made: without the lock table.
void semTabelaDaTrava(const fbtest::TempDatabase& db)
{
    fb::Attachment att(db.params());
    fb::Transaction tr(att);
    tr.execute(QStringLiteral("DROP TABLE ZOVEV_GERACAO_TRAVA"));
    tr.commit();
}

// The run lock asked for on `att`: refused, the refusal's message; taken, `aoTomar` is called and
// the lock held until `soltar` says so (or 30 seconds), then released (no message).
std::optional<QString> pedeTrava(fb::Attachment& att, const std::function<void()>& aoTomar, const std::function<bool()>& soltar)
{
    TBaseGeracaoFb base(att);
    try {
        base.TravarRodada();
    } catch (const ErroGeracao& e) {
        return e.mensagem();
    }
    aoTomar();
    QElapsedTimer segura;
    segura.start();
    while (!soltar() && segura.elapsed() < 30000)
        QThread::msleep(20);
    base.LiberarRodada();
    return std::nullopt;
}

// A lock table made by an earlier version has no TRANSACAO: the first run adds it,
// and the owner row that version left (it never cleared it) is no interrupted run.
TEST(RunLockFb, ALockTableOfAnEarlierVersionGetsTheTransactionColumn)
{
    fbtest::TempDatabase db;
    semTabelaDaTrava(db);
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("CREATE TABLE ZOVEV_GERACAO_TRAVA (ID INTEGER NOT NULL PRIMARY KEY, USUARIO "
                                  "VARCHAR(63), MAQUINA VARCHAR(255), PROGRAMA VARCHAR(255), PID INTEGER, INICIO TIMESTAMP)"));
        tr.commit();
        fb::Transaction linhas(att);
        linhas.execute(QStringLiteral("INSERT INTO ZOVEV_GERACAO_TRAVA (ID) VALUES (1)"));
        linhas.execute(QStringLiteral("INSERT INTO ZOVEV_GERACAO_TRAVA (ID, USUARIO, PID) VALUES (2, 'ANTIGO', 4711)"));
        linhas.commit();
    }
    fb::Attachment a(db.params());
    fb::Attachment b(db.params());
    TBaseGeracaoFb primeira(a);
    TBaseGeracaoFb segunda(b);
    primeira.TravarRodada();
    EXPECT_EQ(primeira.GeracaoAnteriorInterrompida(), QString());
    try {
        segunda.TravarRodada();
        ADD_FAILURE() << "a second run must be refused";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral(", processo %1, ").arg(QCoreApplication::applicationPid())))
            << e.mensagem().toStdString();
    }
    primeira.LiberarRodada();
}

// Two runs on `db`: the second is refused while the first holds the lock and takes it
// once the first lets go.
void umaRodadaPorVez(const fbtest::TempDatabase& db)
{
    fb::Attachment a(db.params());
    fb::Attachment b(db.params());
    TBaseGeracaoFb primeira(a);
    TBaseGeracaoFb segunda(b);
    primeira.TravarRodada();
    EXPECT_THROW(segunda.TravarRodada(), ErroGeracao);
    primeira.LiberarRodada();
    EXPECT_NO_THROW(segunda.TravarRodada());
    segunda.LiberarRodada();
}

TEST(RunLockFb, ADatabaseWithoutTheLockTableGetsIt)
{
    fbtest::TempDatabase db;
    semTabelaDaTrava(db);
    umaRodadaPorVez(db);
}

// Runs started together on a database that never ran: the one that makes the lock
// table and takes the lock goes on, every other one is refused at once, none waits for it.
TEST(RunLockFb, SimultaneousFirstRunsAreRefusedAtOnceWhileTheFirstHoldsTheLock)
{
    fbtest::TempDatabase db;
    semTabelaDaTrava(db);
    constexpr int Rodadas = 8;
    std::latch partida(Rodadas);
    std::atomic<int> tomadas{0}, recusadas{0}, outrasFalhas{0}, recusadasComTrava{0};
    std::atomic<bool> travaSolta{false};
    std::vector<std::thread> rodadas;
    for (int i = 0; i < Rodadas; ++i)
        rodadas.emplace_back([&] {
            fb::Attachment att(db.params());
            TBaseGeracaoFb base(att);
            partida.arrive_and_wait();
            try {
                base.TravarRodada();
            } catch (const ErroGeracao& e) {
                if (e.mensagem().startsWith(QStringLiteral("Já existe uma geração de arquivos em andamento")))
                    ++recusadas;
                else
                    ++outrasFalhas;
                if (!travaSolta)
                    ++recusadasComTrava;
                return;
            } catch (const std::exception&) {
                ++outrasFalhas;
                return;
            }
            ++tomadas;
            // The holder keeps the lock until every other run has been answered: one
            // that waited for it would wait out this limit.
            QElapsedTimer relogio;
            relogio.start();
            while (recusadas + outrasFalhas < Rodadas - 1 && relogio.elapsed() < 30000)
                QThread::msleep(20);
            travaSolta = true;
            base.LiberarRodada();
        });
    for (std::thread& t : rodadas)
        t.join();
    EXPECT_EQ(tomadas, 1);
    EXPECT_EQ(recusadas, Rodadas - 1);
    EXPECT_EQ(outrasFalhas, 0);
    EXPECT_EQ(recusadasComTrava, Rodadas - 1) << "refused while the first run held the lock, not after it";
}

// Two programs started together through a server on a database that never ran and that
// no other connection holds open: each attaches at that moment, one takes the lock, the
// other is refused within seconds, never after the first run (which here holds the lock
// until the other is answered, or 30 seconds). Repeated, as the two meet in many orders.
TEST(RunLockFb, TwoFirstRunsThroughTheServerOnADatabaseNoOneHoldsTheSecondIsRefusedAtOnce)
{
    constexpr int Tentativas = 8;
    for (int tentativa = 0; tentativa < Tentativas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        fbtest::TempDatabase db(fbtest::Path::Server);
        semTabelaDaTrava(db);
        std::latch partida(2);
        std::atomic<int> tomadas{0}, recusadas{0}, outras{0};
        std::atomic<qint64> maiorEspera{0};
        std::vector<std::thread> rodadas;
        for (int i = 0; i < 2; ++i)
            rodadas.emplace_back([&] {
                partida.arrive_and_wait();
                QElapsedTimer relogio;
                relogio.start();
                try {
                    fb::Attachment att(db.params());
                    const std::optional<QString> recusa = pedeTrava(
                        att, [&] { ++tomadas; }, [&] { return recusadas + outras >= 1; });
                    if (recusa) {
                        maiorEspera = std::max<qint64>(maiorEspera, relogio.elapsed());
                        if (recusa->startsWith(QStringLiteral("Já existe uma geração de arquivos em andamento")))
                            ++recusadas;
                        else
                            ++outras;
                    }
                } catch (const std::exception& e) {
                    ADD_FAILURE() << e.what();
                    ++outras;
                }
            });
        for (std::thread& t : rodadas)
            t.join();
        EXPECT_EQ(tomadas, 1);
        EXPECT_EQ(recusadas, 1);
        EXPECT_EQ(outras, 0);
        EXPECT_LT(maiorEspera, 5000) << "the second run was answered only after the first";
    }
}

// The child's half of the next test: at the instant the parent gives, attaches through
// the server and asks for the lock; the holder keeps it until the parent's file is there.
TEST(RunKilledChild, FirstRunAtAnInstant)
{
    const QString banco = qEnvironmentVariable("ORVEK_TESTE_TRAVA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "only as the child of RunLockFb";
    const qint64 instante = qEnvironmentVariable("ORVEK_TESTE_TRAVA_INSTANTE").toLongLong();
    const QString solta = qEnvironmentVariable("ORVEK_TESTE_TRAVA_SOLTA");
    while (QDateTime::currentMSecsSinceEpoch() < instante)
        QThread::msleep(1);
    QElapsedTimer relogio;
    relogio.start();
    fb::ConnectParams p;
    p.database = banco;
    p.user = qEnvironmentVariable("ORVEK_TESTE_TRAVA_USUARIO");
    p.password = qEnvironmentVariable("ORVEK_TESTE_TRAVA_SENHA");
    fb::Attachment att(p);
    const std::optional<QString> recusa = pedeTrava(
        att,
        [&] {
            std::printf("TOMADA %lld\n", (long long)relogio.elapsed());
            std::fflush(stdout);
        },
        [&] { return QFileInfo::exists(solta); });
    if (recusa) {
        std::printf("RECUSADA %lld %s\n", (long long)relogio.elapsed(), qPrintable(recusa->left(40)));
        std::fflush(stdout);
    }
}

// Two programs started at the same instant through the server on a database that never
// ran and that no other connection holds open: one takes the lock, the other is refused
// within seconds (the holder keeps the lock until then, or 30 seconds). The engine lets a
// connection that comes while another is opening the database in about a second later
// (measured here: 20 ms or 1020 ms): a first run shorter than that ends before the second
// asks, and the second then runs after it, never beside it. Repeated.
TEST(RunLockFb, TwoFirstRunsInTwoProgramsThroughTheServerTheSecondIsRefusedAtOnce)
{
    constexpr int Tentativas = 3;
    for (int tentativa = 0; tentativa < Tentativas; ++tentativa) {
        SCOPED_TRACE(tentativa);
        fbtest::TempDatabase db(fbtest::Path::Server);
        semTabelaDaTrava(db);
        QTemporaryDir dir;
        const QString solta = dir.filePath(QStringLiteral("solta"));
        const fb::ConnectParams p = db.params();
        const qint64 instante = QDateTime::currentMSecsSinceEpoch() + 1500;
        std::vector<std::unique_ptr<QProcess>> filhos;
        for (int i = 0; i < 2; ++i) {
            auto filho = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_BANCO"), p.database);
            env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_USUARIO"), p.user);
            env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_SENHA"), p.password);
            env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_INSTANTE"), QString::number(instante));
            env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_SOLTA"), solta);
            filho->setProcessEnvironment(env);
            filho->start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--gtest_filter=RunKilledChild.FirstRunAtAnInstant")});
            ASSERT_TRUE(filho->waitForStarted(30000));
            filhos.push_back(std::move(filho));
        }
        QByteArray saidas[2];
        QElapsedTimer relogio;
        relogio.start();
        auto respondidos = [&] {
            int n = 0;
            for (int i = 0; i < 2; ++i) {
                saidas[i] += filhos[i]->readAllStandardOutput();
                n += saidas[i].contains("TOMADA") || saidas[i].contains("RECUSADA");
            }
            return n;
        };
        while (respondidos() < 2 && relogio.elapsed() < 60000)
            filhos[0]->waitForReadyRead(50) || filhos[1]->waitForReadyRead(50);
        gravacao::GravarArquivo(solta, "x");
        for (auto& f : filhos)
            ASSERT_TRUE(f->waitForFinished(60000));
        for (int i = 0; i < 2; ++i)
            saidas[i] += filhos[i]->readAllStandardOutput();
        const QByteArray tudo = saidas[0] + " | " + saidas[1];
        EXPECT_EQ(tudo.count("TOMADA"), 1) << tudo.toStdString();
        EXPECT_EQ(tudo.count("RECUSADA"), 1) << tudo.toStdString();
        for (const QByteArray& s : saidas) {
            const qsizetype i = s.indexOf("RECUSADA ");
            if (i >= 0) {
                EXPECT_LT(s.mid(i + 9).split(' ').first().toLongLong(), 5000) << tudo.toStdString();
            }
        }
    }
}

// A lock table that lost one of its rows gets it back before the lock is taken: without
// row 1 a second run would meet no lock at all.
TEST(RunLockFb, ALockTableMissingARowGetsItBack)
{
    for (const int falta : {1, 2}) {
        SCOPED_TRACE(falta);
        fbtest::TempDatabase db;
        {
            fb::Attachment att(db.params());
            TBaseGeracaoFb(att).TravarRodada(); // the table and its rows, as after a run
        }
        {
            fb::Attachment att(db.params());
            fb::Transaction tr(att);
            tr.execute(QStringLiteral("DELETE FROM ZOVEV_GERACAO_TRAVA WHERE ID = ?"), {fb::Value((long long)falta)});
            tr.commit();
        }
        umaRodadaPorVez(db);
        fb::Attachment att(db.params());
        fb::Transaction le(att);
        EXPECT_EQ(le.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_GERACAO_TRAVA WHERE ID IN (1, 2)")).toInt64(), 2);
        le.commit();
    }
}

// The child's half of the next test: takes the lock on the server and waits to be killed.
TEST(RunKilledChild, HoldsTheRunLockUntilKilled)
{
    const QString banco = qEnvironmentVariable("ORVEK_TESTE_TRAVA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "only as the child of RunLockFb";
    fb::ConnectParams p;
    p.database = banco;
    p.user = qEnvironmentVariable("ORVEK_TESTE_TRAVA_USUARIO");
    p.password = qEnvironmentVariable("ORVEK_TESTE_TRAVA_SENHA");
    fb::Attachment att(p);
    TBaseGeracaoFb base(att);
    base.TravarRodada();
    std::fputs("TRAVADA\n", stdout);
    std::fflush(stdout);
    QThread::sleep(120);
    FAIL() << "the holder must have been killed";
}

TEST(RunLockFb, AProcessKilledWhileHoldingTheLockOnTheServerBlocksNoLaterRun)
{
    fbtest::TempDatabase db(fbtest::Path::Server);
    const fb::ConnectParams p = db.params();
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_BANCO"), p.database);
    env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_USUARIO"), p.user);
    env.insert(QStringLiteral("ORVEK_TESTE_TRAVA_SENHA"), p.password);
    filho.setProcessEnvironment(env);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=RunKilledChild.HoldsTheRunLockUntilKilled")});
    QByteArray lido;
    while (!lido.contains("TRAVADA") && filho.waitForReadyRead(30000))
        lido += filho.readAllStandardOutput();
    ASSERT_TRUE(lido.contains("TRAVADA")) << lido.toStdString() << filho.readAllStandardError().toStdString();

    fb::Attachment att(p);
    TBaseGeracaoFb base(att);
    EXPECT_THROW(base.TravarRodada(), ErroGeracao) << "held by the child";
    ::kill(qint64(filho.processId()), SIGKILL);
    ASSERT_TRUE(filho.waitForFinished(30000));
    // The server drops the dead client's connection, and its lock with it.
    QElapsedTimer relogio;
    relogio.start();
    bool travou = false;
    while (!travou && relogio.elapsed() < 20000) {
        try {
            base.TravarRodada();
            travou = true;
        } catch (const ErroGeracao&) {
            QThread::msleep(200);
        }
    }
    EXPECT_TRUE(travou);
    if (travou)
        base.LiberarRodada();
}

// ---- The run's transaction ----

TEST(RunTransactionFb, WritesLandOnlyWithTheRunAndAWritersUndoTakesBackOnlyItsOwn)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("CREATE TABLE T_RODADA (ID INTEGER)"));
        tr.commit();
    }
    fb::Attachment outra(db.params());
    auto linhas = [&outra] {
        fb::Transaction tr(outra);
        const QString v
            = tr.queryValue(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM T_RODADA ORDER BY ID)")).toStringOrEmpty();
        tr.commit();
        return v;
    };
    TBaseGeracaoFb base(att);

    base.IniciarTransacaoRodada();
    EXPECT_TRUE(base.EmTransacaoRodada());
    base.Executar(QStringLiteral("INSERT INTO T_RODADA VALUES (1)"));
    base.IniciarTransacao(); // a writer's part
    EXPECT_TRUE(base.EmTransacao());
    EXPECT_THROW(base.IniciarTransacao(), ErroGeracao) << "still one at a time";
    base.Executar(QStringLiteral("INSERT INTO T_RODADA VALUES (2)"));
    base.DesfazerTransacao();
    EXPECT_FALSE(base.EmTransacao());
    base.IniciarTransacao();
    base.Executar(QStringLiteral("INSERT INTO T_RODADA VALUES (3)"));
    base.ConfirmarTransacao();
    EXPECT_THROW(base.ExecutarJuntos({{QStringLiteral("INSERT INTO T_RODADA VALUES (4)"), {}},
                                      {QStringLiteral("INSERT INTO T_RODADA VALUES ('x')"), {}}}),
                 std::exception);
    EXPECT_EQ(base.Consultar(QStringLiteral("SELECT COUNT(*) FROM T_RODADA")).linhas.first().value(0).toInt(), 2)
        << "the run reads its own writes; the group that failed left none";
    // A statement of its own is committed at once.
    base.ExecutarIsolado(QStringLiteral("INSERT INTO T_RODADA VALUES (9)"));
    EXPECT_EQ(linhas(), QStringLiteral("9"));
    base.ConfirmarTransacaoRodada();
    EXPECT_EQ(linhas(), QStringLiteral("1,3,9"));

    base.IniciarTransacaoRodada();
    base.Executar(QStringLiteral("DELETE FROM T_RODADA"));
    base.DesfazerTransacaoRodada();
    EXPECT_FALSE(base.EmTransacaoRodada());
    EXPECT_EQ(linhas(), QStringLiteral("1,3,9"));
}

// ---- Runs of the module ----

// The numbered file of these runs: one row per bid not yet sent, each with the
// next number of a generator and an attachment named by a counter of the run.
TDescricaoArquivo descricaoNumerada()
{
    TDescricaoArquivo d;
    d.tag = QStringLiteral("ORGAO");
    d.campos = {{QStringLiteral("ORG_Codigo"), PacketFieldType::String, 20},
                {QStringLiteral("ORG_Numero"), PacketFieldType::Integer},
                {QStringLiteral("ORG_Anexo"), PacketFieldType::String, 20}};
    TConsultaArquivo q;
    q.sql = [](const TContextoRodada&, const TContextoArquivo&) -> QString {
        return QStringLiteral("SELECT PROCLIC FROM CADLIC WHERE ENVIOTCE IS NULL OR ENVIOTCE <> 'S' ORDER BY NUMLIC");
    };
    q.filtroEntidade = false;
    q.mapear = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
        const qint64 numero = m.ProximoNumeroGerador(QStringLiteral("GEN_RODADA_TESTE"));
        const TResultadoConsulta c = m.Base().Consultar(
            QStringLiteral("UPDATE CONTADOR_RODADA SET ULTSEQ = ULTSEQ + 1 WHERE ID = 1 RETURNING ULTSEQ"));
        const QString anexo
            = QStringLiteral("ANEXO_%1.PDF").arg(c.linhas.first().value(0).toLongLong(), 5, 10, QLatin1Char('0'));
        const QString codigo = m.Geral().Texto(QStringLiteral("PROCLIC"));
        // Into the run's output, as the writers' attachments go.
        if (!m.GravarNaSaida(m.Rodada().pastaSaida + anexo, "%PDF-1.4 " + codigo.toUtf8()))
            throw ErroGeracao(QStringLiteral("anexo"));
        const int r = saida.appendRow();
        saida.setValue(r, 0, codigo);
        saida.setValue(r, 1, numero);
        saida.setValue(r, 2, anexo);
    };
    d.consultas = {q};
    return d;
}

// A file whose hook before the queries does `passo` once the file is selected; the
// file then ends without a file.
TDescricaoArquivo descricaoDoPasso(const QString& tag, std::function<void()> passo)
{
    TDescricaoArquivo d;
    d.tag = tag;
    d.antes = [passo = std::move(passo)](const TContextoRodada&, TContextoArquivo&, TServicosEscrita&, DataPacket&) {
        passo();
        return TSeguimentoArquivo::SemLugar;
    };
    return d;
}

// The state of the database a run may change, as one text.
QString estado(const fb::ConnectParams& p)
{
    fb::Attachment att(p);
    fb::Transaction tr(att);
    const QString s
        = QStringLiteral("gerador=%1 contador=%2 enviadas=%3 gatilhos=%4")
              .arg(tr.queryValue(QStringLiteral("SELECT GEN_ID(GEN_RODADA_TESTE, 0) FROM RDB$DATABASE")).toInt64())
              .arg(tr.queryValue(QStringLiteral("SELECT ULTSEQ FROM CONTADOR_RODADA WHERE ID = 1")).toInt64())
              .arg(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE ENVIOTCE = 'S'")).toInt64())
              .arg(tr.queryValue(QStringLiteral("SELECT LIST(TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE, ' ') "
                                                "FROM (SELECT RDB$TRIGGER_NAME, RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                                "WHERE RDB$TRIGGER_NAME STARTING WITH 'TBU_CADLIC_BLOQUEIO' "
                                                "ORDER BY RDB$TRIGGER_NAME)"))
                       .toStringOrEmpty());
    tr.commit();
    return s;
}

// The folder against the packet the database recorded for it (DiferencasDoPacote): empty
// when it is exactly that packet, ready to send.
QStringList diferencasDoRegistro(const fb::ConnectParams& p, const QString& pasta)
{
    fb::Attachment att(p);
    TBaseGeracaoFb base(att);
    // The cases run two loads into one folder: it must be exactly the packet of one of them.
    const QList<TPacoteRegistrado> pacotes = base.PacotesDaPasta(pasta);
    if (pacotes.isEmpty())
        return {QStringLiteral("(nenhum pacote registrado)")};
    if (pacotes.size() == 1)
        return DiferencasDoPacote(pasta, pacotes.first());
    QStringList todas;
    for (const TPacoteRegistrado& registrado : pacotes) {
        const QStringList d = DiferencasDoPacote(pasta, registrado);
        if (d.isEmpty())
            return {};
        todas << registrado.carga + QStringLiteral(": ") + d.join(QStringLiteral("; "));
    }
    return todas;
}

QByteArray hashDe(const QString& pasta, const QString& arquivo)
{
    return arquivo.toLatin1() + ';' + CalcularHashArquivo(pasta + arquivo).toLatin1() + "\r\n";
}

QStringList avisos(const TLogGeracao& log)
{
    QStringList r;
    for (const TRegistroLog& l : log.Registros())
        r << l.erro + QLatin1Char(' ') + l.tipo;
    return r;
}

void preparar(const fb::ConnectParams& p)
{
    fb::Attachment att(p);
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("CREATE SEQUENCE GEN_RODADA_TESTE"));
        tr.execute(QStringLiteral("CREATE TABLE CONTADOR_RODADA (ID INTEGER, ULTSEQ INTEGER)"));
        tr.commit();
    }
    fb::Transaction tr(att);
    tr.execute(QStringLiteral("ALTER SEQUENCE GEN_RODADA_TESTE RESTART WITH 24004"));
    tr.execute(QStringLiteral("INSERT INTO CONTADOR_RODADA VALUES (1, 3)"));
    tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE) VALUES "
                              "(1, 3, 1, 'L1', '2026-03-10')"));
    tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE) VALUES "
                              "(2, 3, 1, 'L2', '2026-03-10')"));
    tr.commit();
}

// One run of a module with the numbered file and a file that fails on request,
// over its own connection.
struct Rodada
{
    explicit Rodada(const fb::ConnectParams& p, const QString& pastaSaida) : att(p), base(att), pasta(pastaSaida)
    {
        rodadateste::LigarAmbiente(ambiente, base, progresso, log, hash, registro);
        ambiente.filtraDB = rodadateste::FiltroDaParticao3;
        // The cases run a monthly load and an immediate send into one folder, as a user who
        // agreed to write over the other load's packet.
        ambiente.substituirPacoteDeOutraCarga = true;
        politica.ano = AnoTeste;
        for (const QString& tipo : {TiposCarga::CargaMensal, TiposCarga::EnvioImediato})
            despacho.insert(
                tipo, {TItemDespacho{QStringLiteral("ORGAO"), false}, TItemDespacho{QStringLiteral("ORGAO_TIPO"), false}});
        registro.Registrar(QStringLiteral("ORGAO"), descricaoNumerada());
        registro.Registrar(QStringLiteral("ORGAO_TIPO"), descricaoDoPasso(QStringLiteral("ORGAO_TIPO"), [] {
                               throw ErroGeracao(QStringLiteral("Falha de teste no arquivo ORGAO_TIPO"));
                           }));
    }

    // ORGAO always; ORGAO_TIPO (which fails) when asked.
    void rodar(const QString& tipo, bool falhar)
    {
        const bool mensal = tipo == TiposCarga::CargaMensal;
        TOpcoesGeracao o
            = rodadateste::OpcoesSemArquivos(tipo, pasta, mensal ? QStringLiteral("31") : QStringLiteral("00"),
                                             mensal ? QStringLiteral("03") : QStringLiteral("00"), QStringLiteral("S"));
        o.SetValor(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        const QString prefixo = TiposCarga::Prefixo(tipo);
        o.SetFlag(prefixo + QStringLiteral("ORGAO"), comOrgao);
        o.SetFlag(prefixo + QStringLiteral("ORGAO_TIPO"), falhar);
        modulo = std::make_unique<TDmArqs>(politica, despacho, ambiente);
        modulo->Gera_Arquivos(o);
    }

    fb::Attachment att;
    TBaseGeracaoFb base;
    QString pasta;
    TPoliticaAno politica;
    TTabelaDespacho despacho;
    TRegistroEscritores registro;
    TGravadorProgresso progresso;
    TLogGeracao log;
    TListaHash hash;
    TAmbienteGeracao ambiente;
    std::unique_ptr<TDmArqs> modulo;
    bool comOrgao = true; // ORGAO chosen
};

// ORGAO.XML of a run over bids L1 and L2, written by hand from its layout.
QByteArray orgaoEsperado(int primeiroNumero, int primeiroAnexo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                      "<METADATA><FIELDS><FIELD attrname=\"ORG_Codigo\" fieldtype=\"string\" WIDTH=\"20\"/>"
                      "<FIELD attrname=\"ORG_Numero\" fieldtype=\"i4\"/>"
                      "<FIELD attrname=\"ORG_Anexo\" fieldtype=\"string\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA>"
                      "<ROWDATA>")
           + QStringLiteral("<ROW ORG_Codigo=\"L1\" ORG_Numero=\"%1\" ORG_Anexo=\"ANEXO_%2.PDF\"/>"
                            "<ROW ORG_Codigo=\"L2\" ORG_Numero=\"%3\" ORG_Anexo=\"ANEXO_%4.PDF\"/>")
                 .arg(primeiroNumero)
                 .arg(primeiroAnexo, 5, 10, QLatin1Char('0'))
                 .arg(primeiroNumero + 1)
                 .arg(primeiroAnexo + 1, 5, 10, QLatin1Char('0'))
                 .toUtf8()
           + QByteArray("</ROWDATA></DATAPACKET>");
}

class ModuleRunFbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        preparar(db.params());
    }
    QString pasta() const { return QDir(dir.path()).absolutePath() + QLatin1Char('/'); }
    QStringList arquivos() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Runs the child half RunKilledChild.<teste> on this database and folder and
    // waits for it to be killed; its process number in `pid`.
    void matarFilho(const char* teste, qint64* pid = nullptr) { matarFilhoEm(db.file(), pasta(), teste, pid); }
    // The same on another database and folder.
    static void matarFilhoEm(const QString& banco, const QString& pastaFilho, const char* teste, qint64* pid = nullptr)
    {
        QProcess filho;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVEK_TESTE_RODADA_BANCO"), banco);
        env.insert(QStringLiteral("ORVEK_TESTE_RODADA_PASTA"), pastaFilho);
        filho.setProcessEnvironment(env);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        filho.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=RunKilledChild.") + QLatin1String(teste)});
        ASSERT_TRUE(filho.waitForStarted(30000));
        if (pid)
            *pid = filho.processId();
        ASSERT_TRUE(filho.waitForFinished(60000));
        ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit) << filho.readAll().toStdString();
    }
    // One statement on a connection of its own, committed.
    void executa(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    fbtest::TempDatabase db;
    QTemporaryDir dir;
};

TEST_F(ModuleRunFbTest, AFailedRunLeavesNumbersCountersAndHashAsTheCompleteRunLeftThemAndTheRerunContinues)
{
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::CargaMensal, false);
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    ASSERT_TRUE(QFile::exists(pasta() + NomeArquivoHash));

    // A temporary file of a write killed in an earlier run, and a file of the user's.
    for (const char* nome : {".ORGAO.XML.k3j9x0qa.tmp", "notas.tmp"})
        ASSERT_TRUE(gravacao::GravarArquivo(pasta() + QString::fromLatin1(nome), "x"));

    {
        Rodada r(db.params(), pasta());
        EXPECT_THROW(r.rodar(TiposCarga::CargaMensal, true), ErroGeracao);
    }
    // Nothing the failed run drew stays: no gap in the numbers, the counter as it was.
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    // Nor any of its files: the folder holds the complete run's packet, still vouched for
    // by its hash file (and the user's file; the dead write's temporary went).
    EXPECT_EQ(arquivos(), (QStringList{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"),
                                       QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML"),
                                       QStringLiteral("notas.tmp")}));
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    EXPECT_EQ(diferencasDoRegistro(db.params(), pasta()), QStringList());

    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::CargaMensal, false);
    }
    // The same numbers and names as if the failed run had never been.
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24007, 6));
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24008 contador=7 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_EQ(ler(pasta() + NomeArquivoHash),
              QByteArray("ORGAO.XML;") + CalcularHashArquivo(pasta() + QStringLiteral("ORGAO.XML")).toLatin1() + "\r\n");
}

TEST_F(ModuleRunFbTest, NumbersDrawnBySomeoneElseDuringTheRunUndoTheRunRatherThanRepeatThem)
{
    Rodada r(db.params(), pasta());
    fb::Attachment outro(db.params());
    r.registro.Registrar(QStringLiteral("ORGAO_TIPO"), descricaoDoPasso(QStringLiteral("ORGAO_TIPO"), [&outro] {
                             fb::Transaction tr(outro);
                             tr.queryValue(QStringLiteral("SELECT GEN_ID(GEN_RODADA_TESTE, 1) FROM RDB$DATABASE"));
                             tr.commit();
                         }));
    try {
        r.rodar(TiposCarga::CargaMensal, true);
        FAIL() << "the run must fail";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("A numeração do gerador GEN_RODADA_TESTE foi usada por outro programa "
                                               "durante a geração (esperado 24006, encontrado 24007); a geração foi "
                                               "desfeita para não repetir números. Gere os arquivos novamente."));
    }
    // The other program's number stays taken (a gap, never a repeat); the run wrote nothing.
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24007 contador=3 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_FALSE(QFile::exists(pasta() + NomeArquivoHash));
}

TEST_F(ModuleRunFbTest, BidTriggersLeftOffAreSwitchedOnAtTheStartWithAWarning)
{
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::CargaMensal, false);
        EXPECT_EQ(r.log.Quantidade(), 0) << "nothing to mend";
        EXPECT_EQ(r.modulo->GetQuantidadeAdvertenciasGeral(), 0);
    }
    executa(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO_ENTIDADE INACTIVE"));
    Rodada r(db.params(), pasta());
    r.rodar(TiposCarga::CargaMensal, false);
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24008 contador=7 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    ASSERT_EQ(r.log.Quantidade(), 1);
    const TRegistroLog& aviso = r.log.Registros().first();
    EXPECT_EQ(aviso.erro, QStringLiteral("GERACAO.00002"));
    EXPECT_EQ(aviso.tipo, QStringLiteral("A"));
    EXPECT_EQ(aviso.problema, QStringLiteral("O gatilho TBU_CADLIC_BLOQUEIO_ENTIDADE da tabela CADLIC estava desativado, "
                                             "deixado assim por uma geração interrompida; ele foi reativado no início "
                                             "desta geração."));
    EXPECT_EQ(r.modulo->GetQuantidadeAdvertenciasGeral(), 1);
    // The notice is the run's: the file's own row stays clean.
    ASSERT_EQ(r.progresso.linhas.size(), 1);
    EXPECT_EQ(r.progresso.linhas.first().dados.status, QString());
}

TEST_F(ModuleRunFbTest, ASecondRunOnTheDatabaseIsRefusedBeforeItWritesAndTheFirstsFilesAndMarksStay)
{
    Rodada primeira(db.params(), pasta());
    QTemporaryDir outraPasta;
    Rodada segunda(db.params(), QDir(outraPasta.path()).absolutePath() + QLatin1Char('/'));
    bool recusada = false;
    // The second run starts while the first is writing its files.
    primeira.registro.Registrar(QStringLiteral("ORGAO_TIPO"), descricaoDoPasso(QStringLiteral("ORGAO_TIPO"), [&] {
                                    try {
                                        segunda.rodar(TiposCarga::EnvioImediato, false);
                                    } catch (const ErroGeracao& e) {
                                        recusada = e.mensagem().startsWith(
                                            QStringLiteral("Já existe uma geração de arquivos em andamento"));
                                    }
                                }));
    primeira.rodar(TiposCarga::EnvioImediato, true);
    EXPECT_TRUE(recusada);
    EXPECT_EQ(QDir(outraPasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
}

// The bids of the send date count as sent only with the hash file that vouches for
// the run: when the hash file cannot be written the marks are taken back with the
// run's other writes, and the rerun marks them.
TEST_F(ModuleRunFbTest, AnImmediateSendWhoseHashFileCannotBeWrittenLeavesItsBidsUnsent)
{
    {
        Rodada r(db.params(), pasta());
        // The run's last file leaves a folder where the hash file goes: it can be
        // neither deleted nor written.
        r.registro.Registrar(QStringLiteral("ORGAO_TIPO"), descricaoDoPasso(QStringLiteral("ORGAO_TIPO"), [this] {
                                 QDir(pasta()).mkpath(NomeArquivoHash + QStringLiteral("/dentro"));
                             }));
        EXPECT_THROW(r.rodar(TiposCarga::EnvioImediato, true), ErroGeracao);
        EXPECT_TRUE(r.progresso.arquivosDaFalha.isEmpty());
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24004 contador=3 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    // The files it had put in place went again: the folder as the run found it.
    EXPECT_EQ(arquivos(), QStringList());
    ASSERT_TRUE(QDir(pasta() + NomeArquivoHash).removeRecursively());
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::EnvioImediato, false);
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_TRUE(QFileInfo(pasta() + NomeArquivoHash).isFile());
}

// ---- A run killed at the trigger switch ----

// The child's half of a killed run: the immediate-send run on the parent's
// database and folder, killing itself when it reaches `ponto`.
void RodarAteMorrerEm(const QString& ponto, const QString& tipo = TiposCarga::EnvioImediato)
{
    const QString banco = qEnvironmentVariable("ORVEK_TESTE_RODADA_BANCO");
    if (banco.isEmpty())
        GTEST_SKIP() << "only as the child of ModuleRunFbTest";
    fb::ConnectParams p;
    p.database = banco;
    Rodada r(p, qEnvironmentVariable("ORVEK_TESTE_RODADA_PASTA"));
    r.ambiente.aoPonto = [ponto](const QString& atual) {
        if (atual == ponto)
            ::kill(::getpid(), SIGKILL);
    };
    r.rodar(tipo, false);
    FAIL() << "the run must have been killed";
}

// Killed while the bid triggers are off.
TEST(RunKilledChild, ImmediateSendKilledAtTheTriggerSwitch)
{
    RodarAteMorrerEm(QStringLiteral("gatilhos desligados"));
}

TEST_F(ModuleRunFbTest, ARunKilledAtTheTriggerSwitchLosesNothingAndTheRerunMatchesAnUninterruptedRun)
{
    // The folder holds a complete earlier run.
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::CargaMensal, false);
    }
    const QByteArray anterior = ler(pasta() + QStringLiteral("ORGAO.XML"));
    ASSERT_EQ(anterior, orgaoEsperado(24005, 4));

    ASSERT_NO_FATAL_FAILURE(matarFilho("ImmediateSendKilledAtTheTriggerSwitch"));

    // The killed run's writes died with it: no number, counter or mark kept. The
    // engine applies a trigger switch only when it commits, so the switch is
    // committed on its own and a death in between leaves the triggers off.
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=1 TBU_CADLIC_BLOQUEIO_ENTIDADE=1"));
    // It died before putting any file in place: the folder is the complete run's, still vouched for.
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), anterior);
    EXPECT_EQ(diferencasDoRegistro(db.params(), pasta()), QStringList());

    Rodada r(db.params(), pasta());
    r.rodar(TiposCarga::EnvioImediato, false);
    QStringList avisos;
    for (const TRegistroLog& l : r.log.Registros())
        avisos << l.erro + QLatin1Char(' ') + l.problema.section(QLatin1Char(' '), 2, 2);
    // The killed run is told first, then each trigger it left off.
    EXPECT_EQ(avisos,
              (QStringList{QStringLiteral("GERACAO.00003 anterior"), QStringLiteral("GERACAO.00002 TBU_CADLIC_BLOQUEIO"),
                           QStringLiteral("GERACAO.00002 TBU_CADLIC_BLOQUEIO_ENTIDADE")}));
    // The same numbers, names and bytes as a run the killed one had never preceded.
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24007, 6));
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24008 contador=7 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("ANEXO_00006.PDF"), QStringLiteral("ANEXO_00007.PDF"),
                           QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")}));
    EXPECT_EQ(diferencasDoRegistro(db.params(), pasta()), QStringList());
}

} // namespace

// ---- A run killed between its files and its commit ----

namespace {

// Killed once its files are in the folder and before the database has kept its writes,
// or once it has recorded where it keeps what they replace and before any of them is in place.
TEST(RunKilledChild, ImmediateSendKilledBetweenItsFilesAndItsCommit)
{
    RodarAteMorrerEm(QStringLiteral("arquivos publicados"));
}

TEST(RunKilledChild, MonthlyLoadKilledBetweenItsFilesAndItsCommit)
{
    RodarAteMorrerEm(QStringLiteral("arquivos publicados"), TiposCarga::CargaMensal);
}

TEST(RunKilledChild, ImmediateSendKilledBeforeItsFirstFileIsInPlace)
{
    RodarAteMorrerEm(QStringLiteral("trocas registradas"));
}

// The database rolled the dead run back (numbers, counters, marks), so its files are
// vouched by nothing: the next run puts the earlier packet back, whole and vouched for,
// whatever folder it runs into itself, and a later run into that folder writes its own.
TEST_F(ModuleRunFbTest, ARunKilledBeforeItsCommitHasTheEarlierPacketPutBackByTheNextRun)
{
    struct Caso
    {
        const char* filho;
        bool arquivosNaPasta; // the dead run's files were in place when it died
    };
    const Caso casos[] = {{"ImmediateSendKilledBetweenItsFilesAndItsCommit", true},
                          {"MonthlyLoadKilledBetweenItsFilesAndItsCommit", true},
                          {"ImmediateSendKilledBeforeItsFirstFileIsInPlace", false}};
    const QStringList pacoteAnterior{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"),
                                     QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filho);
        fbtest::TempDatabase banco;
        preparar(banco.params());
        QTemporaryDir pastaCaso;
        const QString p = QDir(pastaCaso.path()).absolutePath() + QLatin1Char('/');
        auto arquivosDaPasta = [&p] { return QDir(p).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        {
            Rodada r(banco.params(), p);
            r.rodar(TiposCarga::CargaMensal, false);
        }
        ASSERT_EQ(arquivosDaPasta(), pacoteAnterior);
        const QByteArray hashAnterior = ler(p + NomeArquivoHash);

        qint64 pidFilho = 0;
        ASSERT_NO_FATAL_FAILURE(matarFilhoEm(banco.file(), p, c.filho, &pidFilho));
        // What the database kept: the complete run's, nothing of the dead one.
        EXPECT_EQ(estado(banco.params()), QStringLiteral("gerador=24006 contador=5 enviadas=0 "
                                                         "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
        if (c.arquivosNaPasta) {
            // Its files in place, the earlier packet's files and hash file only kept aside.
            EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgaoEsperado(24007, 6));
            EXPECT_FALSE(QFile::exists(p + NomeArquivoHash));
            EXPECT_FALSE(QFile::exists(p + QStringLiteral("ANEXO_00004.PDF")));
        }

        // The next run, into another folder: the dead run's folder is put back first.
        QTemporaryDir outra;
        const QString o = QDir(outra.path()).absolutePath() + QLatin1Char('/');
        {
            Rodada r(banco.params(), o);
            r.rodar(TiposCarga::CargaMensal, false);
            EXPECT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00008 A")});
            const TRegistroLog& aviso = r.log.Registros().first();
            const QString inicio
                = QStringLiteral("A geração anterior nesta base de dados (usuário %1, máquina %2, programa %3, "
                                 "processo %4, iniciada em ")
                      .arg(usuarioEsperado(banco.params()), QSysInfo::machineHostName(),
                           QCoreApplication::applicationFilePath())
                      .arg(pidFilho);
            EXPECT_TRUE(aviso.problema.startsWith(inicio)) << aviso.problema.toStdString();
            EXPECT_TRUE(aviso.problema.endsWith(
                QStringLiteral(") foi interrompida depois de começar a colocar os seus arquivos na pasta %1 e antes que "
                               "a base de dados guardasse o que ela alterou (numeração, contadores, marcas de envio): os "
                               "arquivos dela foram retirados da pasta, e os que a pasta tinha antes dela foram "
                               "devolvidos. A pasta voltou a guardar o pacote completo validado pelo arquivo "
                               "HASH_ARQUIVOS_XMLS.TXT.")
                    .arg(p)))
                << aviso.problema.toStdString();
            EXPECT_EQ(aviso.solucao, QStringLiteral("Nenhuma ação é necessária."));
            EXPECT_EQ(r.modulo->GetQuantidadeErrosGeral(), 0);
        }
        // The folder file by file as the complete run left it, nothing hidden beside it.
        EXPECT_EQ(arquivosDaPasta(), pacoteAnterior);
        EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
        EXPECT_EQ(ler(p + NomeArquivoHash), hashAnterior);
        EXPECT_EQ(hashAnterior, hashDe(p, QStringLiteral("ORGAO.XML")));
        EXPECT_EQ(diferencasDoRegistro(banco.params(), p), QStringList());
        EXPECT_EQ(estado(banco.params()), QStringLiteral("gerador=24008 contador=7 enviadas=0 "
                                                         "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));

        // A run into that folder writes its own packet whole, and has nothing to say.
        {
            Rodada r(banco.params(), p);
            r.rodar(TiposCarga::EnvioImediato, false);
            EXPECT_EQ(r.log.Quantidade(), 0);
            EXPECT_TRUE(r.modulo->PastaProntaParaEnvio());
        }
        EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgaoEsperado(24009, 8));
        EXPECT_EQ(arquivosDaPasta(), (QStringList{QStringLiteral("ANEXO_00008.PDF"), QStringLiteral("ANEXO_00009.PDF"),
                                                  QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")}));
        EXPECT_EQ(diferencasDoRegistro(banco.params(), p), QStringList());
        EXPECT_EQ(estado(banco.params()), QStringLiteral("gerador=24010 contador=9 enviadas=2 "
                                                         "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    }
}

} // namespace

// ---- A run killed after its commit, before its hash file ----

namespace {

TEST(RunKilledChild, ImmediateSendKilledAfterItsCommit)
{
    RodarAteMorrerEm(QStringLiteral("transação confirmada"));
}

// The database kept the dead run's numbers and marks: its files, whole in the folder,
// get the hash file it would have written, and the rerun into that folder writes
// nothing over them (its bids are sent, so it would write them empty).
TEST_F(ModuleRunFbTest, AnImmediateSendKilledAfterItsCommitIsCompletedByTheNextRunWithItsBidFilesWhole)
{
    ASSERT_NO_FATAL_FAILURE(matarFilho("ImmediateSendKilledAfterItsCommit"));
    const QString marcadas = QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                            "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    EXPECT_EQ(estado(db.params()), marcadas);
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    EXPECT_FALSE(QFile::exists(pasta() + NomeArquivoHash));

    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::EnvioImediato, false);
        EXPECT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00004 A")});
        const TRegistroLog& aviso = r.log.Registros().first();
        EXPECT_TRUE(aviso.problema.startsWith(QStringLiteral("A geração anterior nesta base de dados (usuário ")))
            << aviso.problema.toStdString();
        EXPECT_TRUE(aviso.problema.endsWith(
            QStringLiteral(" foi interrompida depois que a base de dados guardou o que ela alterou e antes de gravar o "
                           "arquivo HASH_ARQUIVOS_XMLS.TXT na pasta %1. Os arquivos dessa pasta conferem com o que ela "
                           "registrou, e o arquivo HASH_ARQUIVOS_XMLS.TXT foi gravado agora: eles podem ser enviados ao "
                           "TCE. Esta geração não gerou arquivos, para não substituir os que foram completados.")
                .arg(QDir::toNativeSeparators(pasta()))))
            << aviso.problema.toStdString();
        EXPECT_EQ(r.modulo->GetQuantidadeErrosGeral(), 0);
        EXPECT_TRUE(r.progresso.linhas.isEmpty());
    }
    // Every bid file as the complete run wrote it, and a hash file vouching for it; nothing
    // else of the dead run (its hash file was waiting beside the files, not yet in place).
    EXPECT_EQ(arquivos(), (QStringList{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"),
                                       QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")}));
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    EXPECT_EQ(ler(pasta() + NomeArquivoHash), hashDe(pasta(), QStringLiteral("ORGAO.XML")));
    EXPECT_EQ(estado(db.params()), marcadas);

    // Nothing is left to complete.
    Rodada seguinte(db.params(), pasta());
    seguinte.rodar(TiposCarga::CargaMensal, false);
    EXPECT_EQ(seguinte.log.Quantidade(), 0);
}

// The folder file by file: only ORGAO.XML, the PDFs it names and the hash file, which
// vouches for ORGAO.XML as it lies there.
void conferirPasta(const QString& pasta)
{
    const QString xml = QString::fromUtf8(ler(pasta + QStringLiteral("ORGAO.XML")));
    QStringList esperados{QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")};
    static const QRegularExpression anexo(QStringLiteral("ORG_Anexo=\"([^\"]+)\""));
    for (auto it = anexo.globalMatch(xml); it.hasNext();)
        esperados << it.next().captured(1);
    esperados.sort();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados);
    EXPECT_EQ(ler(pasta + NomeArquivoHash), hashDe(pasta, QStringLiteral("ORGAO.XML")));
}

// A file of the dead run, XML or PDF, missing or not as it recorded it: nothing vouches
// for its folder, so its files go (the PDFs too: the rerun names its own), the bids it
// marked go back, and the rerun sends them whole.
TEST_F(ModuleRunFbTest, AnImmediateSendKilledAfterItsCommitWhoseFilesChangedHasItsFilesRemovedAndItsBidMarksTakenBack)
{
    struct Caso
    {
        const char* nome;
        const char* arquivo;
        bool excluir; // else its content changes
        const char* diferenca;
    };
    const Caso casos[] = {{"changed XML", "ORGAO.XML", false, "ORGAO.XML foi alterado"},
                          {"deleted XML", "ORGAO.XML", true, "ORGAO.XML não está na pasta"},
                          {"deleted PDF", "ANEXO_00004.PDF", true, "ANEXO_00004.PDF não está na pasta"},
                          {"changed PDF", "ANEXO_00005.PDF", false, "ANEXO_00005.PDF foi alterado"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fbtest::TempDatabase banco;
        preparar(banco.params());
        QTemporaryDir pastaCaso;
        const QString p = QDir(pastaCaso.path()).absolutePath() + QLatin1Char('/');
        ASSERT_NO_FATAL_FAILURE(matarFilhoEm(banco.file(), p, "ImmediateSendKilledAfterItsCommit"));
        ASSERT_EQ(
            QDir(p).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"), QStringLiteral("ORGAO.XML")}));
        const QString alvo = p + QLatin1String(c.arquivo);
        if (c.excluir)
            ASSERT_TRUE(QFile::remove(alvo));
        else
            ASSERT_TRUE(gravacao::GravarArquivo(alvo, "outro"));

        Rodada r(banco.params(), p);
        r.rodar(TiposCarga::EnvioImediato, false);
        EXPECT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00005 A")});
        const TRegistroLog& aviso = r.log.Registros().first();
        EXPECT_TRUE(aviso.problema.endsWith(
            QStringLiteral(", e os arquivos dessa pasta não conferem com o que ela registrou (%1): eles não foram "
                           "validados e não devem ser enviados ao TCE. Os %2 arquivos que ela gravou e que ainda estavam "
                           "nessa pasta foram excluídos. As 2 licitações que ela marcou como enviadas voltam a não "
                           "enviadas.")
                .arg(QString::fromUtf8(c.diferenca))
                .arg(c.excluir ? 2 : 3)))
            << aviso.problema.toStdString();
        EXPECT_EQ(aviso.solucao, QStringLiteral("Gere novamente os arquivos daquela geração antes de enviá-los."));
        // Both bids again, with the next numbers and PDF names; nothing of the dead run beside them.
        EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgaoEsperado(24007, 6));
        conferirPasta(p);
        EXPECT_EQ(QDir(p).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("ANEXO_00006.PDF"), QStringLiteral("ANEXO_00007.PDF"),
                               QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML")}));
        EXPECT_EQ(estado(banco.params()), QStringLiteral("gerador=24008 contador=7 enviadas=2 "
                                                         "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    }
}

// After the completed send, a second immediate send of the same date into the same
// folder finds every bid marked sent: it says the folder holds that send, complete and
// vouched for, and writes nothing; without the vouched packet it refuses, writing
// nothing; with the bids marked not sent again it writes them as the first did.
TEST_F(ModuleRunFbTest, ASecondImmediateSendOfTheSameDateNeverWritesItsBidFilesEmpty)
{
    ASSERT_NO_FATAL_FAILURE(matarFilho("ImmediateSendKilledAfterItsCommit"));
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::EnvioImediato, false);
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00004 A")});
    }
    conferirPasta(pasta());
    const QByteArray orgao = ler(pasta() + QStringLiteral("ORGAO.XML"));
    EXPECT_EQ(orgao, orgaoEsperado(24005, 4));
    const QString marcadas = QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                            "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    const QString comoRefazer = QStringLiteral("Para gerá-las de novo, indique \"N\" na coluna \"Processada\" das "
                                               "licitações dessa data (botão \"Licitações\") e inicie a geração "
                                               "novamente.");
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::EnvioImediato, false);
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00007 A")});
        EXPECT_EQ(r.log.Registros().first().problema,
                  QStringLiteral("As licitações da data de envio 10.03.2026 já estão marcadas como enviadas ao TCE, e a "
                                 "pasta %1 guarda o pacote completo dessa data, validado pelo arquivo "
                                 "HASH_ARQUIVOS_XMLS.TXT: ele pode ser enviado ao TCE. Esta geração não gerou arquivos, "
                                 "para não substituí-los por arquivos sem essas licitações.")
                      .arg(QDir::toNativeSeparators(pasta())));
        EXPECT_EQ(r.log.Registros().first().solucao, comoRefazer);
        EXPECT_TRUE(r.progresso.linhas.isEmpty());
    }
    conferirPasta(pasta());
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgao);
    EXPECT_EQ(estado(db.params()), marcadas);

    // Without the hash file the folder holds no vouched packet, but files of one: refused,
    // nothing written over them.
    ASSERT_TRUE(QFile::remove(pasta() + NomeArquivoHash));
    {
        Rodada r(db.params(), pasta());
        try {
            r.rodar(TiposCarga::EnvioImediato, false);
            ADD_FAILURE() << "the run must stop";
        } catch (const ErroGeracao& e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("As licitações da data de envio 10.03.2026 já estão marcadas como "
                                                   "enviadas ao TCE, e a pasta %1 não guarda exatamente o pacote dessa "
                                                   "data validado pelo arquivo HASH_ARQUIVOS_XMLS.TXT "
                                                   "(HASH_ARQUIVOS_XMLS.TXT não está na pasta): ela não pode ser enviada "
                                                   "assim, e nada foi gerado. ")
                                            .arg(QDir::toNativeSeparators(pasta()))
                                        + comoRefazer);
        }
    }
    EXPECT_EQ(arquivos(), (QStringList{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"),
                                       QStringLiteral("ORGAO.XML")}));
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgao);
    EXPECT_EQ(estado(db.params()), marcadas);

    // The bids marked not sent (the picker's "N"): written again whole, marked again.
    executa(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'N'"));
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::EnvioImediato, false);
        EXPECT_EQ(r.log.Quantidade(), 0);
    }
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24007, 6));
    EXPECT_EQ(ler(pasta() + NomeArquivoHash), hashDe(pasta(), QStringLiteral("ORGAO.XML")));
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24008 contador=7 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
}

// A vouched immediate send, then its folder changed by hand: the second send of that date
// never calls it sendable, names what differs and writes nothing; its advice (take the
// extra files away, or send the bids again) ends in a complete packet.
TEST_F(ModuleRunFbTest, ASecondImmediateSendIntoAFolderThatIsNotExactlyThePacketNamesTheFilesAndWritesNothing)
{
    struct Caso
    {
        const char* nome;
        const char* arquivo;
        enum { Excluir, Acrescentar, Criar } acao;
        const char* diferenca;
        bool soFora;
    };
    const Caso casos[] = {
        {"PDF deleted", "ANEXO_00004.PDF", Caso::Excluir, "ANEXO_00004.PDF não está na pasta", false},
        {"PDF changed", "ANEXO_00005.PDF", Caso::Acrescentar, "ANEXO_00005.PDF foi alterado", false},
        {"XML added", "LEI.XML", Caso::Criar, "LEI.XML não faz parte do pacote", true},
        {"PDF added", "extra.pdf", Caso::Criar, "extra.pdf não faz parte do pacote", true},
    };
    const QString marcadas = QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                            "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fbtest::TempDatabase banco;
        preparar(banco.params());
        QTemporaryDir pastaCaso;
        const QString p = QDir(pastaCaso.path()).absolutePath() + QLatin1Char('/');
        {
            Rodada r(banco.params(), p);
            r.rodar(TiposCarga::EnvioImediato, false);
            ASSERT_TRUE(r.modulo->PastaProntaParaEnvio());
        }
        conferirPasta(p);
        ASSERT_EQ(diferencasDoRegistro(banco.params(), p), QStringList());
        const QString alvo = p + QLatin1String(c.arquivo);
        switch (c.acao) {
        case Caso::Excluir:
            ASSERT_TRUE(QFile::remove(alvo));
            break;
        case Caso::Acrescentar: {
            QFile f(alvo);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("x");
            break;
        }
        case Caso::Criar:
            // A file of another load, naming PDFs that are not there.
            ASSERT_TRUE(gravacao::GravarArquivo(alvo, "<ROW LEI_Anexo=\"LEI_1.PDF\" LEI_Anexo2=\"LEI_2.PDF\"/>"));
            break;
        }
        QStringList antes = QDir(p).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QByteArray orgao = ler(p + QStringLiteral("ORGAO.XML"));
        EXPECT_EQ(diferencasDoRegistro(banco.params(), p), QStringList{QString::fromUtf8(c.diferenca)});

        Rodada r(banco.params(), p);
        try {
            r.rodar(TiposCarga::EnvioImediato, false);
            ADD_FAILURE() << "the run must stop";
        } catch (const ErroGeracao& e) {
            EXPECT_EQ(e.mensagem(),
                      QStringLiteral("As licitações da data de envio 10.03.2026 já estão marcadas como enviadas ao TCE, e "
                                     "a pasta %1 não guarda exatamente o pacote dessa data validado pelo arquivo "
                                     "HASH_ARQUIVOS_XMLS.TXT (%2): ela não pode ser enviada assim, e nada foi gerado. %3")
                          .arg(p, QString::fromUtf8(c.diferenca),
                               c.soFora ? QStringLiteral("Retire da pasta os arquivos que não fazem parte do pacote: ela "
                                                         "fica então com o pacote completo dessa data.")
                                        : QStringLiteral("Para gerá-las de novo, indique \"N\" na coluna \"Processada\" "
                                                         "das licitações dessa data (botão \"Licitações\") e inicie a "
                                                         "geração novamente.")));
        }
        EXPECT_FALSE(r.modulo->PastaProntaParaEnvio());
        EXPECT_FALSE(avisos(r.log).contains(QStringLiteral("GERACAO.00007 A")));
        EXPECT_EQ(QDir(p).entryList(QDir::Files | QDir::Hidden, QDir::Name), antes);
        EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgao);
        EXPECT_EQ(estado(banco.params()), marcadas);
        if (c.soFora) {
            // The advice taken: the folder is the packet again, and the send says so.
            ASSERT_TRUE(QFile::remove(alvo));
            Rodada depois(banco.params(), p);
            depois.rodar(TiposCarga::EnvioImediato, false);
            EXPECT_EQ(avisos(depois.log), QStringList{QStringLiteral("GERACAO.00007 A")});
            EXPECT_TRUE(depois.modulo->PastaProntaParaEnvio());
            conferirPasta(p);
        }
    }
}

// A run into a folder that holds XMLs or PDFs of no run of its: its packet is written and
// vouched for, but the run says the folder cannot be sent with them, naming them; once they
// go, the next run's folder is ready.
TEST_F(ModuleRunFbTest, ARunIntoAFolderWithOtherXmlsSaysTheFolderCannotBeSentWithThem)
{
    ASSERT_TRUE(gravacao::GravarArquivo(pasta() + QStringLiteral("EXTRA.XML"), "<ROW/>"));
    ASSERT_TRUE(gravacao::GravarArquivo(pasta() + QStringLiteral("notas.txt"), "x")); // neither XML nor PDF
    {
        Rodada r(db.params(), pasta());
        r.rodar(TiposCarga::CargaMensal, false);
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00009 A")});
        EXPECT_EQ(r.log.Registros().first().problema,
                  QStringLiteral("A pasta %1 guarda, além do pacote desta geração, validado pelo arquivo "
                                 "HASH_ARQUIVOS_XMLS.TXT, arquivos que não fazem parte dele: EXTRA.XML. Com eles, a pasta "
                                 "não pode ser enviada ao TCE.")
                      .arg(pasta()));
        EXPECT_EQ(r.log.Registros().first().solucao,
                  QStringLiteral("Retire esses arquivos da pasta (eles não são desta geração) antes de enviá-la."));
        EXPECT_FALSE(r.modulo->PastaProntaParaEnvio());
    }
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    ASSERT_TRUE(QFile::remove(pasta() + QStringLiteral("EXTRA.XML")));
    Rodada r(db.params(), pasta());
    r.rodar(TiposCarga::CargaMensal, false);
    EXPECT_EQ(r.log.Quantidade(), 0);
    EXPECT_TRUE(r.modulo->PastaProntaParaEnvio());
    EXPECT_EQ(
        QDir(pasta()).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("ANEXO_00006.PDF"), QStringLiteral("ANEXO_00007.PDF"),
                     QStringLiteral("HASH_ARQUIVOS_XMLS.TXT"), QStringLiteral("ORGAO.XML"), QStringLiteral("notas.txt")}));
}

// A database as preparar leaves it and an empty folder (ending with a separator), for one case.
struct BancoEPasta
{
    BancoEPasta() { preparar(banco.params()); }
    fbtest::TempDatabase banco;
    QTemporaryDir dir;
    const QString pasta = QDir(dir.path()).absolutePath() + QLatin1Char('/');
};

// The run's check of its folder once its files are in place takes each file it has just written
// at the hash it made while writing it, but only while it is still that file: one removed,
// replaced or rewritten since is read and told, and the folder is not called sendable.
TEST_F(ModuleRunFbTest, AFileChangedOnceTheRunPutItInPlaceIsToldAndTheFolderIsNotSendable)
{
    namespace fs = std::filesystem;
    // Another content of the same size: the first byte changed.
    auto outroConteudo = [](const QString& a) {
        QByteArray b = ler(a);
        b[0] = b.at(0) == 'X' ? 'Y' : 'X';
        return b;
    };
    struct Caso
    {
        const char* nome;
        std::function<void(const QString& pasta)> mudar;
        QString diferenca; // empty: the folder is the packet
    };
    const Caso casos[] = {
        {"untouched", [](const QString&) {}, QString()},
        {"XML removed", [](const QString& p) { QFile::remove(p + QStringLiteral("ORGAO.XML")); },
         QStringLiteral("ORGAO.XML não está na pasta")},
        {"XML replaced by a file of its size and time",
         [&outroConteudo](const QString& p) {
             const QString a = p + QStringLiteral("ORGAO.XML");
             const QString outro = p + QStringLiteral("outro.tmp");
             ASSERT_TRUE(gravacao::GravarArquivo(outro, outroConteudo(a)));
             fs::last_write_time(outro.toStdString(), fs::last_write_time(a.toStdString()));
             fs::rename(outro.toStdString(), a.toStdString());
         },
         QStringLiteral("ORGAO.XML foi alterado")},
        {"PDF rewritten in place, a later time",
         [&outroConteudo](const QString& p) {
             const QString a = p + QStringLiteral("ANEXO_00004.PDF");
             const auto antes = fs::last_write_time(a.toStdString());
             const QByteArray b = outroConteudo(a);
             QFile f(a);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_EQ(f.write(b), b.size());
             f.close();
             fs::last_write_time(a.toStdString(), antes + std::chrono::seconds(2));
         },
         QStringLiteral("ANEXO_00004.PDF foi alterado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const BancoEPasta caso;
        const QString& p = caso.pasta;
        Rodada r(caso.banco.params(), p);
        r.ambiente.aoPonto = [&c, &p](const QString& ponto) {
            if (ponto == QStringLiteral("transação confirmada"))
                c.mudar(p);
        };
        r.rodar(TiposCarga::CargaMensal, false);
        if (c.diferenca.isEmpty()) {
            EXPECT_EQ(r.log.Quantidade(), 0);
            EXPECT_TRUE(r.modulo->PastaProntaParaEnvio());
            conferirPasta(p);
            continue;
        }
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00009 A")});
        EXPECT_EQ(r.log.Registros().first().problema,
                  QStringLiteral("A pasta %1 não confere com o pacote desta geração (%2): ela não pode ser enviada ao TCE "
                                 "como está.")
                      .arg(p, c.diferenca));
        EXPECT_EQ(r.log.Registros().first().solucao, QStringLiteral("Gere os arquivos novamente antes de enviá-los."));
        EXPECT_FALSE(r.modulo->PastaProntaParaEnvio());
        EXPECT_EQ(diferencasDoRegistro(caso.banco.params(), p), QStringList{c.diferenca});
    }
}

// A run that died after its commit, its folder given files it never wrote: its own files are
// complete, so the hash file it would have written goes in place, but the folder is not called
// sendable while those files are there.
TEST_F(ModuleRunFbTest, ARunCompletedAfterItsCommitInAFolderWithFilesBeyondItsPacketSaysTheyMustGo)
{
    const char* extras[] = {"LEI.XML", "EXTRA.XML", "outro.PDF"};
    for (const char* extra : extras) {
        SCOPED_TRACE(extra);
        fbtest::TempDatabase banco;
        preparar(banco.params());
        QTemporaryDir pastaCaso;
        const QString p = QDir(pastaCaso.path()).absolutePath() + QLatin1Char('/');
        ASSERT_NO_FATAL_FAILURE(matarFilhoEm(banco.file(), p, "ImmediateSendKilledAfterItsCommit"));
        ASSERT_TRUE(gravacao::GravarArquivo(p + QLatin1String(extra), "<ROW/>"));

        Rodada r(banco.params(), p);
        r.rodar(TiposCarga::EnvioImediato, false);
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00004 A")});
        const TRegistroLog& aviso = r.log.Registros().first();
        EXPECT_TRUE(aviso.problema.endsWith(
            QStringLiteral(" foi interrompida depois que a base de dados guardou o que ela alterou e antes de gravar o "
                           "arquivo HASH_ARQUIVOS_XMLS.TXT na pasta %1. Os arquivos que ela gravou conferem com o que ela "
                           "registrou, e o arquivo HASH_ARQUIVOS_XMLS.TXT foi gravado agora; mas a pasta guarda também "
                           "arquivos que não fazem parte do pacote (%2): com eles, ela não pode ser enviada ao TCE. Esta "
                           "geração não gerou arquivos, para não substituir os que foram completados.")
                .arg(p, QLatin1String(extra))))
            << aviso.problema.toStdString();
        EXPECT_EQ(aviso.solucao, QStringLiteral("Retire esses arquivos da pasta antes de enviá-la."));
        EXPECT_FALSE(r.modulo->PastaProntaParaEnvio());
        EXPECT_EQ(ler(p + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
        EXPECT_EQ(ler(p + NomeArquivoHash), hashDe(p, QStringLiteral("ORGAO.XML")));
        EXPECT_EQ(diferencasDoRegistro(banco.params(), p),
                  QStringList{QLatin1String(extra) + QStringLiteral(" não faz parte do pacote")});
        EXPECT_EQ(estado(banco.params()), QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                                         "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    }
}

// The database kept the run's writes and then its hash file could not be put in place:
// its files stay, and the form is told they are there without it; the record the run
// left completes them on the next run.
TEST_F(ModuleRunFbTest, AHashFileThatCannotBePutInPlaceAfterTheCommitLeavesTheFilesToldAsNotValidated)
{
    {
        Rodada r(db.params(), pasta());
        r.ambiente.aoPonto = [this](const QString& ponto) {
            if (ponto == QStringLiteral("transação confirmada"))
                QDir(pasta()).mkpath(NomeArquivoHash + QStringLiteral("/dentro"));
        };
        try {
            r.rodar(TiposCarga::EnvioImediato, false);
            ADD_FAILURE() << "the run must fail";
        } catch (const ErroGeracao& e) {
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("A base de dados guardou o que a geração alterou, mas o "
                                                               "arquivo HASH_ARQUIVOS_XMLS.TXT não pôde ser colocado")))
                << e.mensagem().toStdString();
        }
        QStringList nomes;
        for (const QString& a : r.progresso.arquivosDaFalha)
            nomes << QFileInfo(a).fileName();
        nomes.sort();
        EXPECT_EQ(nomes, (QStringList{QStringLiteral("ANEXO_00004.PDF"), QStringLiteral("ANEXO_00005.PDF"),
                                      QStringLiteral("ORGAO.XML")}));
        ASSERT_EQ(r.progresso.linhas.size(), 1);
        EXPECT_EQ(r.progresso.linhas.first().dados.status, TDmArqs::StatusArquivoNaoValidado);
        EXPECT_EQ(r.progresso.linhas.first().imagem, int(IProgressoGeracao::ImagemAdvertencia));
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    ASSERT_TRUE(QDir(pasta() + NomeArquivoHash).removeRecursively());
    Rodada r(db.params(), pasta());
    r.rodar(TiposCarga::EnvioImediato, false);
    EXPECT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00004 A")});
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
    conferirPasta(pasta());
}

// The bids of the send date are marked only by a run that wrote a file holding rows; a
// run whose files have findings ("Existem Arquivos Gerados com Erro!") wrote them, and
// marks them, as its load type does whatever the files' findings.
TEST_F(ModuleRunFbTest, BidsAreMarkedSentOnlyByARunThatWroteItsFiles)
{
    {
        Rodada r(db.params(), pasta());
        r.comOrgao = false;
        r.rodar(TiposCarga::EnvioImediato, false);
        EXPECT_TRUE(r.progresso.linhas.isEmpty());
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24004 contador=3 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    {
        Rodada r(db.params(), pasta());
        TDescricaoArquivo comErro;
        comErro.tag = QStringLiteral("ORGAO_TIPO");
        comErro.campos = {{QStringLiteral("OT_Codigo"), PacketFieldType::String, 2}};
        comErro.antes = [](const TContextoRodada&, TContextoArquivo&, TServicosEscrita& m, DataPacket& saida) {
            saida.setValue(saida.appendRow(), 0, QStringLiteral("01"));
            m.RegistrarOcorrencia(QStringLiteral("ORGAO_TIPO.00001"), QStringLiteral("Tipo"), QStringLiteral("E"),
                                  QStringLiteral("ORGAO_TIPO"), QStringLiteral("problema"), QStringLiteral("solução"), 1);
            return TSeguimentoArquivo::Concluir;
        };
        r.registro.Registrar(QStringLiteral("ORGAO_TIPO"), comErro);
        r.rodar(TiposCarga::EnvioImediato, true);
        EXPECT_EQ(r.modulo->GetQuantidadeErrosGeral(), 1);
    }
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24006 contador=5 enviadas=2 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
    EXPECT_EQ(ler(pasta() + QStringLiteral("ORGAO.XML")), orgaoEsperado(24005, 4));
}

// A row the run must change held by another connection: the run waits the setting's
// seconds, or meets the other's committed change, and stops naming the table, the
// engine's text in its log, nothing of it kept.
TEST_F(ModuleRunFbTest, ARowAnotherConnectionHoldsOrChangedStopsTheRunNamingItsTable)
{
    struct Caso
    {
        const char* nome;
        bool confirmaAntes; // the other connection commits its change during the run
    };
    const QString motivo = QStringLiteral("A tabela CONTADOR_RODADA está em uso ou foi alterada por outra conexão "
                                          "(outro usuário ou programa) durante a geração, que esperou até 2 segundos "
                                          "por ela.");
    const QString resto = QStringLiteral(" A geração foi interrompida e nada do que ela alterou na base de dados foi "
                                         "gravado. Aguarde o término da outra operação e gere os arquivos novamente.");
    const QList<Caso> casos = {{"held", false}, {"changed", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fb::Attachment outro(db.params());
        fb::Transaction tr(outro);
        Rodada r(db.params(), pasta());
        r.base.DefinirEsperaTrava(2);
        bool feito = false;
        // The other connection's update comes once the run has begun, before the run's own.
        r.registro.Registrar(QStringLiteral("ORGAO"), [&](TServicosEscrita&) {
            if (!feito) {
                feito = true;
                tr.execute(QStringLiteral("UPDATE CONTADOR_RODADA SET ULTSEQ = ULTSEQ + 100 WHERE ID = 1"));
                if (c.confirmaAntes)
                    tr.commit();
            }
            return descricaoNumerada();
        });
        QElapsedTimer relogio;
        relogio.start();
        try {
            r.rodar(TiposCarga::EnvioImediato, false);
            ADD_FAILURE() << "the run must stop";
        } catch (const ErroRegistroBloqueado& e) {
            EXPECT_EQ(e.mensagem(), motivo + resto);
            EXPECT_EQ(e.tabela(), QStringLiteral("CONTADOR_RODADA"));
        }
        const qint64 decorrido = relogio.elapsed();
        if (c.confirmaAntes)
            EXPECT_LT(decorrido, 1500) << "a committed change is met at once";
        else {
            EXPECT_GE(decorrido, 1000) << "the wait of the setting";
            EXPECT_LT(decorrido, 15000);
        }
        ASSERT_EQ(avisos(r.log), QStringList{QStringLiteral("GERACAO.00006 E")});
        const TRegistroLog& erro = r.log.Registros().first();
        EXPECT_TRUE(erro.problema.startsWith(motivo + resto + QStringLiteral("\r\rMensagem da base de dados:\r")));
        // The engine's own words, in English, are there for support.
        EXPECT_TRUE(erro.problema.contains(QStringLiteral("conflict"), Qt::CaseInsensitive)
                    || erro.problema.contains(QStringLiteral("deadlock"), Qt::CaseInsensitive))
            << erro.problema.toStdString();
        EXPECT_EQ(erro.solucao, QStringLiteral("Aguarde o término da operação que usa a tabela CONTADOR_RODADA (outro "
                                               "usuário ou programa) e gere os arquivos novamente."));
        if (!c.confirmaAntes)
            tr.rollback();
        EXPECT_FALSE(QFile::exists(pasta() + NomeArquivoHash));
    }
    // Only the other connection's committed change stays.
    EXPECT_EQ(estado(db.params()), QStringLiteral("gerador=24004 contador=103 enviadas=0 "
                                                  "gatilhos=TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0"));
}

} // namespace

} // namespace teste_rodada
