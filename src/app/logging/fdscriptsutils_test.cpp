/*
 * Exercises the database utility and the reader of service output in two ways: tests on fixed
 * texts, bytes and stand-alone functions, and tests on real databases. The second kind mostly
 * shares a fixture that runs each case once on the embedded engine and once through a test server.
 * There a case acts through a TFDScripts set up for a fresh temporary database and checks the
 * effect from outside, often through a second attachment. The log environment and the list of the
 * suite's programs are process-wide, so what one case puts there reaches the utilities of the
 * others unless it is set again.
 */
#include "app/logging/fbservico.h"
#include "app/logging/fdscriptsutils.h"
#include "app/logging/logambiente.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ibase.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fdscriptsutils {

namespace {

// One row of the split test: the text as configured and the three parts it must yield.
struct Parse
{
    const char* texto;
    const char* servidor;
    const char* porta;
    const char* banco;
};

TEST(FDScriptsTest, DatabaseTextIsSplitIntoServerPortAndPath)
{
    // The port follows a slash and the path follows a colon. A text without a server falls back to
    // localhost, one without a port to 3050. In the second row the colon after C belongs to the
    // drive letter, so it must not be read as the end of a server name; the whole text stays the
    // path.
    const Parse casos[] = {
        {"srv/3050:C:\\dados\\base.fdb", "srv", "3050", "C:\\dados\\base.fdb"},
        {"C:\\dados\\base.fdb", "localhost", "3050", "C:\\dados\\base.fdb"},
        {"srv/3051:/dados/base.fdb", "srv", "3051", "/dados/base.fdb"},
        {"/dados/base.fdb", "localhost", "3050", "/dados/base.fdb"},
        {"srv:/dados/base.fdb", "srv", "3050", "/dados/base.fdb"},
    };
    for (const Parse& c : casos) {
        // A new utility for each row, so that a server or port parsed from the previous row cannot
        // hide a missing default.
        TFDScripts u;
        u._paramsConfig.Server_Port_Database = QString::fromLatin1(c.texto);
        u.setParamsConfig();
        EXPECT_EQ(u.servidor(), QLatin1String(c.servidor)) << c.texto;
        EXPECT_EQ(u.porta(), QLatin1String(c.porta)) << c.texto;
        EXPECT_EQ(u.pDatabase(), QLatin1String(c.banco)) << c.texto;
    }
    // setParamsConfig is not called here: these are the values a newly built utility must already
    // hold, the client library's file name included.
    TFDScripts u;
    EXPECT_EQ(u._paramsConfig.Default_User_Name, QStringLiteral("SYSDBA"));
    EXPECT_TRUE(u._paramsConfig.Default_Password.isEmpty()); // a setting, never built in
    EXPECT_TRUE(u._paramsConfig.Password.isEmpty());
    EXPECT_EQ(u._paramsConfig.PageSize, QStringLiteral("8192"));
    EXPECT_TRUE(u._paramsConfig.ClientLib.endsWith(QStringLiteral("fbclient.dll")));
}

TEST(FDScriptsTest, VersionTextsAreDescribed)
{
    struct Caso
    {
        const char* versao;
        const char* desc;
        const char* sigla;
        const char* cliente;
    };
    // The client version is expected just for the texts beginning with WI, as the whole build
    // number without prefix or product name: "WI-V5.0.1.1469 Firebird 5.0" gives 5.0.1.1469. The
    // LI rows must leave it empty, while description and short name are filled for both.
    const Caso casos[] = {
        {"WI-V5.0.1.1469 Firebird 5.0", "FireBird 5.0", "FB50", "5.0.1.1469"},
        {"LI-V3.0.11.33637 Firebird 3.0", "FireBird 3.0", "FB30", ""},
        {"WI-V2.5.9.27139 Firebird 2.5", "FireBird 2.5", "FB25", "2.5.9.27139"},
        {"LI-V4.0.2 Firebird 4.0", "FireBird 4.0", "FB40", ""},
    };
    for (const Caso& c : casos) {
        TGetParams p;
        TFDScripts::descreveVersaoFD(QString::fromLatin1(c.versao), p);
        EXPECT_EQ(p.GetDescFD, QLatin1String(c.desc)) << c.versao;
        EXPECT_EQ(p.GetSiglaFD, QLatin1String(c.sigla)) << c.versao;
        EXPECT_EQ(p.GetVrsFBClientRequired, QLatin1String(c.cliente)) << c.versao;
    }
    // When the text holds no version, the description falls back to the GetODS already in the same
    // params, which is why it is set before the call.
    TGetParams desconhecida;
    desconhecida.GetODS = QStringLiteral("13.1");
    TFDScripts::descreveVersaoFD(QStringLiteral("Servidor X"), desconhecida);
    EXPECT_EQ(desconhecida.GetDescFD, QStringLiteral("13.1"));

    // One object serves three calls, so each must overwrite what the one before left. 14.0 has no
    // release name to map to: the raw number becomes the short name and is appended to a generic
    // description.
    TGetParams ods;
    TFDScripts::descreveODS(QStringLiteral("12.0"), ods);
    EXPECT_EQ(ods.GetDescODS, QStringLiteral("FireBird 3.0"));
    TFDScripts::descreveODS(QStringLiteral("13.1"), ods);
    EXPECT_EQ(ods.GetSiglaODS, QStringLiteral("FB50"));
    TFDScripts::descreveODS(QStringLiteral("14.0"), ods);
    EXPECT_EQ(ods.GetDescODS, QStringLiteral("FireBird OSD 14.0"));
    EXPECT_EQ(ods.GetSiglaODS, QStringLiteral("14.0"));
}

TEST(FDScriptsTest, BlankUserOrPathAsksNothing)
{
    TFDScripts u;
    u._paramsConfig.Server_Port_Database = QStringLiteral("127.0.0.1/1:/nao/existe.fdb");
    // The user name is left blank on purpose; the address alone must not be enough to start a
    // query.
    u.setParamsConfig();
    EXPECT_EQ(u.getVrsFD(), QString()); // no user: no query at all
    // A path made of blanks counts as empty. Backup and restore then return false instead of
    // raising, and they accept a null list of lines.
    EXPECT_FALSE(u.execBackup(QStringLiteral("   "), false, nullptr));
    EXPECT_FALSE(u.execRestore(QString(), false, nullptr));
    // The same failure in its two forms: a false result with vMsgError off, an fb::Error with it
    // on.
    EXPECT_FALSE(u.testCnx(false));
    EXPECT_THROW(u.testCnx(true), fb::Error);
}

// The service manager's answer to "next line, still running?", bytes as the engine sends them:
// a line is its item, a 2-byte little-endian length and the text; the running flag is its item
// and a bare 4-byte number. An empty line is the end only when the engine also says the service
// is no longer running (or does not say at all, as older engines).
TEST(FDScriptsTest, ServiceOutputEndsOnlyWhenTheEngineSaysTheServiceEnded)
{
    // Plain ints, so that item codes, lengths and characters can stand together in one initializer
    // list; the lambda below narrows each to a byte.
    const int L = isc_info_svc_line, R = isc_info_svc_running, F = isc_info_end;
    const auto bytes = [](std::initializer_list<int> v) {
        QByteArray b;
        for (int x : v)
            b += char(x);
        return b;
    };
    struct Caso
    {
        const char* nome;
        QByteArray bytes;
        const char* linha;
        // 1 while the service runs, 0 once it has ended, -1 when the answer carries no complete
        // flag.
        int rodando;
        bool terminou;
    };
    // In the first row L,0,0 is a line of length 0 and R,1,0,0,0 the flag with value 1: a pause in
    // the output, not its end. A line with text never ends the reading, even with the flag at 0,
    // because it must still be delivered. A timeout or "not ready" item also rules out the end. A
    // length of 10 with one byte left yields that one byte, and a flag cut to two bytes counts as
    // absent.
    const Caso casos[] = {
        {"empty line, still running", bytes({L, 0, 0, R, 1, 0, 0, 0, F}), "", 1, false},
        {"empty line, ended", bytes({L, 0, 0, R, 0, 0, 0, 0, F}), "", 0, true},
        {"a line, running", bytes({L, 5, 0, 'g', 'b', 'a', 'k', ':', R, 1, 0, 0, 0, F}), "gbak:", 1, false},
        {"last line, already ended", bytes({L, 3, 0, 'a', 'b', 'c', R, 0, 0, 0, 0, F}), "abc", 0, false},
        {"no data yet", bytes({L, 0, 0, isc_info_data_not_ready, R, 1, 0, 0, 0, F}), "", 1, false},
        {"timed out, flag unknown", bytes({L, 0, 0, isc_info_svc_timeout, F}), "", -1, false},
        {"line cut short", bytes({L, 2, 0, 'x', 'y', isc_info_truncated, R, 1, 0, 0, 0, F}), "xy", 1, false},
        {"engine without the flag", bytes({L, 0, 0, F}), "", -1, true},
        {"length past the buffer", bytes({L, 10, 0, 'a'}), "a", -1, false},
        {"flag cut short", bytes({L, 0, 0, R, 0, 0}), "", -1, true},
    };
    for (const Caso& c : casos) {
        const fbsvc::RespostaLinha r = fbsvc::leRespostaLinha(c.bytes);
        EXPECT_EQ(r.linha, QString::fromLatin1(c.linha)) << c.nome;
        EXPECT_EQ(r.rodando, c.rodando) << c.nome;
        EXPECT_EQ(r.terminou(), c.terminou) << c.nome;
    }
}

// After the restore's service has ended the database must open before the restore is reported
// done; the engine's own refusal (shut down) is waited out up to the limit, nothing else is.
TEST(FDScriptsTest, RestoreIsDoneOnlyWhenTheDatabaseOpens)
{
    // Builds the engine's refusal for a database that is shut down; the isc_shutdown code marks it
    // as the kind worth waiting for.
    const auto fechado = [] { return fb::Error({isc_shutdown}, -902, QStringLiteral("database /d/r.fdb shutdown")); };

    // Two refusals and then a success: the wait must end at the third attempt, long before the
    // limit of 60000 ms.
    int tentativas = 0;
    EXPECT_NO_THROW(TFDScripts::aguardaBancoDisponivel(
        QStringLiteral("/d/r.fdb"),
        [&] {
            if (++tentativas < 3)
                throw fechado();
        },
        60000));
    EXPECT_EQ(tentativas, 3);

    // Still shut down at the limit: the restore fails, with the reason.
    tentativas = 0;
    // A limit of 0 still allows one attempt, so the counter ends at 1 and the message reports a
    // wait of 0 s.
    try {
        TFDScripts::aguardaBancoDisponivel(
            QStringLiteral("/d/r.fdb"),
            [&] {
                ++tentativas;
                throw fechado();
            },
            0);
        ADD_FAILURE() << "a database that stays shut down was reported usable";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A restauração terminou, mas o banco de dados \"/d/r.fdb\" não ficou "
                                              "disponível (continua fechado após 0 s): database /d/r.fdb shutdown"));
        // The error raised at the end keeps the engine's code beside the new message, so a caller
        // can still tell a shutdown from other failures.
        EXPECT_TRUE(e.has(isc_shutdown));
    }
    EXPECT_EQ(tentativas, 1);

    // Any other refusal is no reason to wait.
    tentativas = 0;
    try {
        TFDScripts::aguardaBancoDisponivel(
            QStringLiteral("/d/r.fdb"),
            [&] {
                ++tentativas;
                throw fb::Error({isc_login}, -902, QStringLiteral("Your user name and password are not defined."));
            },
            60000);
        ADD_FAILURE() << "a refused login was reported usable";
    } catch (const fb::Error& e) {
        // The "continua fechado após" part is missing here, as it belongs to a wait that ran out;
        // this one stops at the first refusal although 60000 ms were allowed.
        EXPECT_EQ(e.message(), QStringLiteral("A restauração terminou, mas o banco de dados \"/d/r.fdb\" não ficou "
                                              "disponível: Your user name and password are not defined."));
    }
    EXPECT_EQ(tentativas, 1);
}

class FDScriptsDbTest : public ::testing::TestWithParam<fbtest::Path>
{
protected:
    // Clears the shared log environment first, so that nothing set by another test enters this
    // session's context. setParamsConfig comes last because the fields assigned before it take
    // effect through that call.
    void SetUp() override
    {
        logAmbiente() = LogAmbiente{};
        db = std::make_unique<fbtest::TempDatabase>(GetParam());
        const fb::ConnectParams p = db->params();
        u._paramsConfig.Server_Port_Database = p.database;
        u._paramsConfig.User_Name = p.user;
        u._paramsConfig.Password = p.password;
        u.setParamsConfig();
    }

    // Opens an attachment and a transaction of its own for each count, so it sees just the rows
    // the utility has already committed. A count of 0 therefore also proves a rollback.
    int conta(const QString& sql)
    {
        fb::Attachment att(db->params());
        fb::Transaction tr(att);
        return tr.queryValue(sql).toInt();
    }

    // Declared before u and so destroyed after it: the utility's connection is gone before the
    // TempDatabase is destroyed.
    std::unique_ptr<fbtest::TempDatabase> db;
    TFDScripts u;
};

TEST_P(FDScriptsDbTest, ServerAndDatabaseVersions)
{
    // getVrsFD returns the server's text and also fills the FD fields of _getParams; getVrsDB does
    // the same for the on-disk structure and page size. The two are read separately, and on-disk
    // version 12.x is the one that belongs to Firebird 3.0.
    const QString versao = u.getVrsFD();
    EXPECT_TRUE(versao.contains(QStringLiteral("Firebird 3.0"))) << versao.toStdString();
    EXPECT_EQ(u._getParams.GetSiglaFD, QStringLiteral("FB30"));
    EXPECT_EQ(u._getParams.GetDescFD, QStringLiteral("FireBird 3.0"));

    EXPECT_EQ(u.getVrsDB(), QStringLiteral("FireBird 3.0"));
    EXPECT_TRUE(u._getParams.GetODS.startsWith(QStringLiteral("12.")));
    EXPECT_EQ(u._getParams.GetDescPageSize, QStringLiteral("Pag. ") + u._getParams.GetPageSize);
    EXPECT_TRUE(u.testCnx(false));
    u.closeCnx();
}

TEST_P(FDScriptsDbTest, ScriptInOneTransactionIsAllOrNothing)
{
    // The table must exist for the rows; create it first and commit.
    ASSERT_TRUE(u.execScripts(QStringLiteral("CREATE TABLE ZT_SCRIPT (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20));"),
                              1, false, true, QString()));
    // Both rows carry ID 1, so the second breaks the primary key after the first has already run.
    // The & and ! in the first text must reach the table as plain characters, which the count
    // further down checks.
    const QString linhas = QStringLiteral("INSERT INTO ZT_SCRIPT (ID, NOME) VALUES (1, 'um & dois!');\n"
                                          "INSERT INTO ZT_SCRIPT (ID, NOME) VALUES (1, 'repetido');\n");
    EXPECT_FALSE(u.execScripts(linhas, 7, true, true, QStringLiteral("MARIA")));
    // The script number given by the caller, here 7, is quoted in the error so that the failing
    // script can be found.
    EXPECT_TRUE(u.pErrorScriptExec().contains(QStringLiteral("Erro script 7"))) << u.pErrorScriptExec().toStdString();
    EXPECT_TRUE(u.pErrorScriptExec().contains(QStringLiteral("PRIMARY")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZT_SCRIPT")), 0);

    // Without the transaction the good statement stays and the error is reported.
    EXPECT_TRUE(u.execScripts(linhas, 8, false, true, QString()));
    // The call above returned true although one statement failed, so outside a transaction a
    // caller has to read this text to learn of the error.
    EXPECT_FALSE(u.pErrorScriptExec().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZT_SCRIPT WHERE NOME = 'um & dois!'")), 1);
    // A blank script has nothing to run and counts as a success.
    EXPECT_TRUE(u.execScripts(QStringLiteral("  "), 9, true, true, QString()));
}

TEST_P(FDScriptsDbTest, ScriptWithLoggingOffLeavesNoAuditRows)
{
    // The script commits halfway. The log must stay off for the UPDATE after that COMMIT too,
    // although it runs in a later transaction than the INSERT.
    ASSERT_TRUE(u.execScripts(QStringLiteral("INSERT INTO CADCLI (DB, CLNT1) VALUES (1, 'A');\n"
                                             "COMMIT;\n"
                                             "UPDATE CADCLI SET CLNT1 = 'B';"),
                              2, true, false, QStringLiteral("ADMIN")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CADCLI WHERE CLNT1 = 'B'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOG_DB")), 0);
    // The counterpart with the log on: one updated row gives one audit row under the user name
    // passed in. It shows that the zero above came from the switch and not from a table nobody
    // audits.
    ASSERT_TRUE(u.execScripts(QStringLiteral("UPDATE CADCLI SET CLNT1 = 'C';"), 3, true, true, QStringLiteral("ADMIN")));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE USUARIO = 'ADMIN'")), 1);
}

TEST_P(FDScriptsDbTest, BackupRestoreAndSweep)
{
    QTemporaryDir dir;
    // On the server path the file is written by the server's process, so it goes to the folder of
    // the database that server already uses. The embedded engine works inside this process and can
    // write to the test's own folder.
    const QString fbk
        = QDir(GetParam() == fbtest::Path::Server ? db->folder() : dir.path()).filePath(QStringLiteral("copia.fbk"));
    // A backup onto a folder that does not exist is the service's error, kept and raised. It comes
    // first: the engine's utility still winds down after raising it, and the process must not end
    // under it (see fb::encerraMotor).
    EXPECT_THROW(u.execBackup(QStringLiteral("/nao/existe/pasta/x.fbk"), false, nullptr), fb::Error);
    EXPECT_FALSE(u.pErrorBackupExec().isEmpty());

    QStringList progresso;
    ASSERT_TRUE(u.execBackup(fbk, false, &progresso));
    EXPECT_TRUE(QFile::exists(fbk));
    EXPECT_FALSE(progresso.isEmpty());
    // With showUserNameMsgProgress off, the login name must be masked in each progress line.
    for (const QString& l : progresso)
        EXPECT_FALSE(l.contains(u._paramsConfig.User_Name)) << l.toStdString();

    TFDScripts destino;
    const QString novo = QDir(db->folder()).filePath(QStringLiteral("restaurada.fdb"));
    destino._paramsConfig = u._paramsConfig;
    // The restore goes to a new file through a second utility, leaving the source database alone.
    // The server path needs the full "host/port:path" text, the embedded one just the path.
    destino._paramsConfig.Server_Port_Database
        = GetParam() == fbtest::Path::Server
              ? QStringLiteral("127.0.0.1/%1:%2").arg(fbtest::TestServer::instance().port()).arg(novo)
              : novo;
    destino.setParamsConfig();
    QStringList linhas;
    ASSERT_TRUE(destino.execRestore(fbk, true, &linhas));
    EXPECT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(destino.testCnx(false));
    // Closes the connection testCnx used, so that sweep and validation do not start with this
    // utility still attached to the file.
    destino.closeCnx();
    EXPECT_TRUE(destino.execSweep(false, nullptr));
    EXPECT_TRUE(destino.execAnalyze(false, nullptr));
}

// The owner opens a database in maintenance as if nothing were wrong: opening it is no proof
// that a restore brought it online.
TEST_P(FDScriptsDbTest, DatabaseInMaintenanceOpensForTheOwnerButIsNotOnline)
{
    EXPECT_NO_THROW(TFDScripts::abreBancoOnline(db->params()));

    // Host and port are filled in just for the server path; for the embedded engine the login
    // keeps its defaults.
    fbsvc::Login admin;
    if (GetParam() == fbtest::Path::Server) {
        admin.host = u.servidor();
        admin.port = u.porta().toInt();
    }
    admin.user = u._paramsConfig.User_Name;
    admin.password = u._paramsConfig.Password;
    // Runs one service action on the fixture's database through a service connection of its own,
    // adding the database name to the action it is given.
    const auto propriedade = [&](fbsvc::Acao acao) {
        fbsvc::Servico svc(admin);
        svc.executa(acao.texto(isc_spb_dbname, u.pDatabase()));
    };
    // The argument is the grace time in seconds: with 0 the shutdown does not wait for connected
    // users to leave.
    propriedade(fbsvc::Acao{isc_action_svc_properties, {}}.inteiro(isc_spb_prp_shutdown_db, 0));

    EXPECT_NO_THROW(fb::Attachment dono(db->params())); // the owner still gets in
    try {
        TFDScripts::abreBancoOnline(db->params());
        ADD_FAILURE() << "a database in maintenance was taken as online";
    } catch (const fb::Error& e) {
        // The owner's attach succeeds, so this error comes from the check made after it. It
        // carries the same isc_shutdown code as the engine's refusal, which lets the waiting
        // function treat both alike.
        EXPECT_TRUE(e.has(isc_shutdown));
        EXPECT_EQ(e.message(), QStringLiteral("o banco de dados está em modo de manutenção"));
    }
    try {
        // The pair as used after a restore: the check supplies the reason and the wait wraps it in
        // its own message.
        TFDScripts::aguardaBancoDisponivel(
            u.pDatabase(), [&] { TFDScripts::abreBancoOnline(db->params()); }, 0);
        ADD_FAILURE() << "a database in maintenance was reported usable";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A restauração terminou, mas o banco de dados \"%1\" não ficou disponível "
                                              "(continua fechado após 0 s): o banco de dados está em modo de manutenção")
                                   .arg(u.pDatabase()));
    }

    // Going online is a bit of the options mask, whereas the shutdown above is an item with its
    // own argument. The check passes again afterwards, so the mode alone caused the refusals.
    propriedade(fbsvc::Acao{isc_action_svc_properties, {}}.inteiro(isc_spb_options, isc_spb_prp_db_online));
    EXPECT_NO_THROW(TFDScripts::abreBancoOnline(db->params()));
}

TEST_P(FDScriptsDbTest, ConnectedProcessesQueryRuns)
{
    // programasSuite returns a reference to the shared list, so this assignment holds for semBanco
    // below as well.
    TFDScripts::programasSuite() = {QStringLiteral("zeva.exe"), QStringLiteral("contab.exe")};
    // a second attachment of this machine, of a program of the suite's list (this test): it is
    // this machine's, so it is not listed
    fb::Attachment outra(db->params());
    EXPECT_EQ(u.getListaProcessosConectados(), QString()); // nobody from another machine
    u.closeCnx();
    // the list is read from the database: without one there is no answer, only the failure
    TFDScripts semBanco;
    semBanco._paramsConfig.Server_Port_Database = db->params().database + QStringLiteral(".nao_existe");
    semBanco._paramsConfig.User_Name = db->params().user;
    semBanco._paramsConfig.Password = db->params().password;
    semBanco.setParamsConfig();
    // The failure has to be raised, since an empty text would read as "nobody is connected".
    EXPECT_THROW(semBanco.getListaProcessosConectados(), fb::Error);
}

// Runs each case of the fixture on both paths. The path name becomes the suffix of the test's
// name, so it must be unique and made of characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Caminhos, FDScriptsDbTest, ::testing::Values(fbtest::Path::Embedded, fbtest::Path::Server),
                         [](const ::testing::TestParamInfo<fbtest::Path>& p) {
                             return fbtest::pathName(p.param).toStdString();
                         });

TEST(FDScriptsServerTest, ConfiguredUserIsAddedWhenMissing)
{
    fbtest::TestServer& srv = fbtest::TestServer::instance();
    fbtest::TempDatabase db(fbtest::Path::Server);
    TFDScripts u;
    // Users belong to the server and not to the temporary database, so the process id keeps test
    // runs going on at the same time from sharing a name.
    const QString nome = QStringLiteral("ORVEK_H8_%1").arg(QCoreApplication::applicationPid());
    u._paramsConfig.Server_Port_Database = db.params().database;
    u._paramsConfig.User_Name = nome;
    u._paramsConfig.Password = QStringLiteral("s3nh4-teste");
    // The configured user does not exist yet and cannot create itself; the administrator's login
    // given here is what adds it.
    u._paramsConfig.Default_User_Name = srv.user();
    u._paramsConfig.Default_Password = srv.password();
    u.setParamsConfig();
    EXPECT_TRUE(u.verifFD_addUsrDB());

    // A service connection independent of the utility, so that the user list is not taken from the
    // code under test.
    fbsvc::Login admin{QStringLiteral("127.0.0.1"), srv.port(), srv.user(), srv.password()};
    fbsvc::Servico svc(admin);
    EXPECT_TRUE(svc.usuarios().contains(nome, Qt::CaseInsensitive));
    EXPECT_FALSE(svc.pastaServidor().isEmpty());
    EXPECT_FALSE(u.getCaminhoFD().isEmpty());
    // The new user can log in with its password.
    fb::ConnectParams p = db.params();
    p.user = nome;
    p.password = QStringLiteral("s3nh4-teste");
    EXPECT_NO_THROW(fb::Attachment att(p));
    // True means that the user exists, not that this call added it.
    EXPECT_TRUE(u.verifFD_addUsrDB()); // present now: nothing to add
}

} // namespace

} // namespace teste_fdscriptsutils
