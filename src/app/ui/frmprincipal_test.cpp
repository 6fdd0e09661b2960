/*
 * Exercises the main window against a temporary Firebird database and two temporary folders, one
 * standing for the program's folder and one for the court's. The fixture prepares a state in which
 * every start-up check passes; each test spoils or adds one thing, builds the form with recording
 * callbacks, and compares the messages, the termination flag and the status texts. Start-up checks
 * run only through a direct FormShow call, since showing the window is told not to trigger them.
 * Command line, login, termination flag and menu actions are shared by the whole process, so
 * TearDown puts them back before the next test.
 */
#include "app/ui/frmprincipal.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/inicio.h"
#include "app/linhacomando.h"
#include "app/passagem.h"
#include "app/settings/configgeral.h"
#include "support/ambienteteste.h"
#include "support/mensagensteste.h"
#include "app/shared/pastas.h"
#include "app/ui/marqueestatus.h"

#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoreApplication>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmprincipal {

using namespace orvek::app;
namespace pastas = orvek::pastas;

namespace {

// A file that carries a Windows version resource's fixed part with the given version.
void arquivoComVersao(const QString& caminho, int a, int b, int c, int d)
{
    // The filler keeps the version block away from offset 0, so a reader has to search for it.
    QByteArray dados(64, 'M');
    dados += QByteArray("\xBD\x04\xEF\xFE", 4);
    // Writes the low byte first, whatever the byte order of the machine. Version 8, 50, 16, 4489
    // gives the words 0x00080032 and 0x00101189, stored as 32 00 08 00 and 89 11 10 00.
    auto le = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            dados.append(char((v >> (8 * i)) & 0xFF));
    };
    le(0x00010000);
    le(quint32(a) << 16 | quint32(b));
    le(quint32(c) << 16 | quint32(d));
    dados += QByteArray(32, '\0');
    QFile f(caminho);
    // A fatal assertion leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A hand-over channel with nobody at the other end: no window is found and every send comes back
// without an answer.
class RefusedChannel : public CanalPassagem
{
public:
    bool localiza(const QString&) override { return false; }
    std::optional<QByteArray> envia(const QString&, const QByteArray&, quint64) override { return std::nullopt; }
};

// Fixture with a passing session: exercise 2026, the lowest accepted script number, an auxiliary
// program with a high enough version and a parameter file that points to an existing folder. A
// test changes one of these before calling form() or FormShow, so a failed expectation points to
// that change.
class Principal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        limpaTermino();
        // With the developer word on the command line the form logs in as MASTER, so most tests
        // need no launcher.
        defineLinhaComando({"ORVEK9", "", "tatu"}, "tatu");
        exe = tmp.path() + "/exe/";
        QDir().mkpath(exe);
        aplic = tmp.path() + "/aplic/";
        QDir().mkpath(aplic);
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        exec("INSERT INTO CADCLI (DB, EST, MEXER, CLNT1) VALUES (-1, 'MT', '2026', 'PREFEITURA DE TESTE')");
        // 14090 equals kNroScriptMinimo, so this row sits exactly on the accepted limit.
        exec("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8', 14090)");
        cli = std::make_unique<TCadCli>(conn.get(), -1);
        cfg.arquivoAuxiliar = "AUX.EXE";
        cfg.nomeAuxiliar = "Aux";
        cfg.arquivoRazao = "RAZAO.EXE";
        arquivoComVersao(exe + "AUX.EXE", 8, 50, 16, 4489);
        // The folder must already exist when the form reads this file, otherwise an extra message
        // would upset the message counts.
        GravaLocalAplic(exe + "PARAM_ZOVEV_PCASP.XML", aplic);
    }
    void TearDown() override
    {
        // A termination request told the event loops to quit; one pass of the main loop
        // clears that, so that later dialogs of this process still run.
        if (terminoSolicitado()) {
            // The exit is queued instead of called directly because it has an effect only while
            // the loop started on the next line is running.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
            QCoreApplication::exec();
        }
        // Cleared only after the test above, which needs the flag to know whether the loop must be
        // run.
        limpaTermino();
        // Registered actions may capture locals of a test by reference, so they must not stay in
        // the static registry once that test has ended.
        AcoesMenuPrincipal::limpa();
        vZEVA_Login.clear();
        vZEVA_Usuario.clear();
        defineLinhaComando({"ORVEK9"}, "tatu");
    }
    void exec(const QString& sql, const QList<fb::Value>& v = {})
    {
        TFDQuery q(conn.get());
        q.execSQL(sql, v);
    }
    // Builds a form wired to the fixture. The callbacks capture this, so the form must not outlive
    // the fixture. The settings are copied here; changing cfg afterwards does not reach a form
    // already built.
    std::unique_ptr<TFrmPrincipalOV8> form(bool recusa = false)
    {
        ContextoPrincipal c;
        c.conexao = conn.get();
        c.cadCli = cli.get();
        c.pastaExecutavel = exe;
        // Lets a test call show() for layout or child windows without running the checks, and call
        // FormShow itself when it wants them.
        c.verificaAoMostrar = false;
        c.configuracao = cfg;
        c.verificaNivelCODRE = [this] { ++niveis; };
        c.iniciaProcesso = [this](const QString& f, const QStringList& a, const QString& p) {
            // Nothing is started; the call is kept as file, arguments joined by a bar, and working
            // folder. An empty list therefore means that no start was attempted.
            processo = {f, a.join('|'), p};
            return true;
        };
        // Without this factory the form falls back on the program's own hand-over.
        if (recusa)
            c.criaPassagem = [] {
                auto p = std::make_unique<TfrmQTRModulo>();
                p->setCanal(std::make_unique<RefusedChannel>());
                return p;
            };
        return std::make_unique<TFrmPrincipalOV8>(c);
    }

    // Members are destroyed in reverse order: client parameters, connection, attachment, then the
    // database. Each one uses those declared before it, so this order must be kept.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TCadCli> cli;
    QTemporaryDir tmp;
    QString exe, aplic;
    ConfiguracaoPrincipal cfg;
    // Counts the calls of the CODRE level check, which shows whether FormShow got as far as that
    // step.
    int niveis = 0;
    QStringList processo;
};

} // namespace

TEST_F(Principal, DeveloperSessionPassesEveryCheck)
{
    MensagemRecorder rec;
    auto f = form();
    EXPECT_EQ(vZEVA_Login, "MASTER");
    EXPECT_EQ(f->textoPainel("RzUsuario"), "MASTER");
    EXPECT_TRUE(f->FormShow());
    EXPECT_TRUE(rec.vazio()) << rec.textos().join('\n').toStdString();
    EXPECT_FALSE(terminoSolicitado());
    EXPECT_EQ(niveis, 1);
    EXPECT_EQ(f->textoPainel("LabANO1"), "2026");
    EXPECT_EQ(f->textoPainel("Exerc"), "Ex: 2026");
    EXPECT_EQ(f->textoPainel("NomeCliente"), "PREFEITURA DE TESTE");
    EXPECT_TRUE(f->windowTitle().startsWith("ZEVA 8.0 - MÓDULO TCE/MT - Atualizado dia "));
    // The four version parts are joined as plain digits without padding: 8, 50, 16 and 4489 read
    // 850164489.
    EXPECT_TRUE(f->windowTitle().endsWith(" Aux: [850164489] " + aplic));
    for (int g = 0; g < 3; ++g)
        EXPECT_FALSE(f->grupoAberto(g));
}

// One way to spoil the passing session, with the message it must lead to.
struct CasoVerificacao
{
    // Becomes the suffix of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nome;
    std::function<void(Principal&)> prepara;
    // Compared as a prefix, so a case may give just the part that matters.
    QString inicioMensagem;
};

// Makes the protected folder and SQL helper public, because the preparation lambdas are not
// members. Their downcast from Principal is valid since these cases run only on this class.
class Verificacoes : public Principal, public ::testing::WithParamInterface<CasoVerificacao>
{
public:
    using Principal::exe;
    using Principal::exec;
};

TEST_P(Verificacoes, FailedCheckEndsWithItsMessageAndStops)
{
    // Must come before form() and FormShow, which read the database and the files.
    GetParam().prepara(*this);
    MensagemRecorder rec;
    auto f = form();
    EXPECT_FALSE(f->FormShow());
    // Exactly one message shows that the checks after the failed one did not run.
    ASSERT_EQ(rec.quantidade(), 1) << rec.textos().join('\n').toStdString();
    EXPECT_TRUE(rec.at(0).texto.startsWith(GetParam().inicioMensagem)) << rec.at(0).texto.toStdString();
    EXPECT_TRUE(terminoSolicitado());
    EXPECT_EQ(niveis, 0); // nothing changes the database of a session that is ending
}

INSTANTIATE_TEST_SUITE_P(
    Inicio, Verificacoes,
    ::testing::Values(
        CasoVerificacao{"exercicio2019",
                        [](Principal& p) { static_cast<Verificacoes&>(p).exec("UPDATE CADCLI SET MEXER = '2019'"); },
                        "Atenção! Execução permitida somente para bases >= 2020! Exercício Atual: 2019"},
        CasoVerificacao{"semAuxiliar", [](Principal& p) { QFile::remove(static_cast<Verificacoes&>(p).exe + "AUX.EXE"); },
                        "Arquivo \"Aux\" não foi encontrado.\r\rAtualize seu sistema."},
        CasoVerificacao{"auxiliar80478",
                        [](Principal& p) { arquivoComVersao(static_cast<Verificacoes&>(p).exe + "AUX.EXE", 8, 0, 4, 78); },
                        "Arquivo \"Aux\" esta desatualizado.\r\rVersão Aux : 80478\rVersão Aceita..: 800478 (ou superior)"},
        CasoVerificacao{"auxiliar80478b",
                        [](Principal& p) { arquivoComVersao(static_cast<Verificacoes&>(p).exe + "AUX.EXE", 8, 0, 47, 8); },
                        "Arquivo \"Aux\" esta desatualizado."},
        CasoVerificacao{"auxiliarSemVersao",
                        [](Principal& p) {
                            // Opening for writing empties the file left by SetUp. A program that
                            // exists but carries no version counts as version 0, so it is reported
                            // as outdated and not as missing.
                            QFile f(static_cast<Verificacoes&>(p).exe + "AUX.EXE");
                            f.open(QIODevice::WriteOnly);
                            f.write("MZ");
                        },
                        "Arquivo \"Aux\" esta desatualizado.\r\rVersão Aux : 0\r"},
        CasoVerificacao{
            "script14089", [](Principal& p) { static_cast<Verificacoes&>(p).exec("UPDATE VERSAO SET NROSCRIPT = 14089"); },
            "A Tabela de Definições (TABDEF) está desatualizada!!!\r\rVersão TabDef : 14089\rVersão Aceita..: 14090"}),
    [](const ::testing::TestParamInfo<CasoVerificacao>& i) { return std::string(i.param.nome); });

TEST_F(Principal, RefusedHandOverChecksNothing)
{
    // Drops the developer word set in SetUp, so the form has to go through the hand-over.
    defineLinhaComando({"ORVEK9"}, "tatu");
    MensagemRecorder rec;
    auto f = form(true);
    // Termination is already requested by the constructor, before any show.
    EXPECT_TRUE(terminoSolicitado());
    EXPECT_EQ(rec.quantidade(), 2);
    // Forgets the two messages of the refused hand-over, so the check below covers FormShow alone.
    rec.limpa();
    EXPECT_FALSE(f->FormShow());
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(niveis, 0);
}

// Rows typed while no partition was chosen: a partitioned database names them once on show,
// table by table, and keeps them; a database without partitions has nothing to say.
TEST_F(Principal, RowsWithoutAPartitionAreNamedOnceAndKept)
{
    // Two rows of this table have DB = -1 and one has DB = 2, so the message must count 2 and not
    // 3. The tables are also filled in another order than the one in which the message names them.
    exec("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (-1, 1, 1, '1', '2026')");
    exec("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (-1, 2, 1, '2', '2026')");
    exec("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (2, 3, 1, '3', '2026')");
    exec("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, EMPRESA, TIPO_CONSELHO, NATUREZA, NOME_CONSELHO) "
         "VALUES (-1, 1, 1, '03', '04-Deliberativo', 'SAUDE')");
    // the last table of the catalogue: its count is read in another statement than the first ones
    exec("INSERT INTO ZOVEV_SCI (DB, EMPRESA, CODIGO, MES, ANO) VALUES (-1, 1, 1, '01', '2026')");
    // 15344 is the first script number at which the database counts as partitioned; at 15343 the
    // same rows give no message.
    const struct
    {
        int nroScript;
        QStringList mensagens;
    } casos[] = {
        {15343, {}},
        {15344,
         {"Esta base de dados é particionada e tem registros gravados sem partição (DB = -1), que não entram nos "
          "arquivos do Tribunal de nenhuma partição:\r\rZOVEV_CONSMUNIC: 1 registro\rZOVEV_LEI: 2 registros\rZOVEV_SCI: 1 "
          "registro\r\rEsses "
          "registros não foram alterados. Entre em contato com o suporte para atribuí-los à partição correta."}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nroScript);
        exec("UPDATE VERSAO SET NROSCRIPT = ?", {c.nroScript});
        cli->refreshConnection(-1); // the script level is read again
        MensagemRecorder rec;
        auto f = form();
        EXPECT_TRUE(f->FormShow());
        EXPECT_EQ(rec.textos(), c.mensagens);
        TFDQuery q(conn.get());
        q.setSQL("SELECT COUNT(*) AS N FROM ZOVEV_LEI WHERE DB = -1");
        q.open();
        EXPECT_EQ(q.value("N").toInt64(), 2) << "nothing reassigned";
    }
}

TEST_F(Principal, ParameterFileReportedOnlyAndTakenOver)
{
    // A missing parameter file is a warning only: one message, FormShow still succeeds and the
    // CODRE check still runs.
    QFile::remove(exe + "PARAM_ZOVEV_PCASP.XML");
    MensagemRecorder rec;
    auto f = form();
    EXPECT_TRUE(f->FormShow());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.at(0).texto.startsWith("Arquivo de Configurações do Aplic não encontrado!!!"));
    EXPECT_EQ(niveis, 1);

    // Only the old name: copied under the new one, no folder message, nothing deleted yet.
    GravaLocalAplic(exe + "PARAM_ZOVEV.XML", aplic);
    // The temporary QFile creates an empty file and closes it at once; its presence is all the
    // test needs.
    QFile(aplic + "CARGO_NATUREZA.XML").open(QIODevice::WriteOnly);
    rec.limpa();
    EXPECT_TRUE(f->VerSeTemProgAplic().isEmpty());
    EXPECT_TRUE(rec.vazio());
    EXPECT_TRUE(QFile::exists(exe + "PARAM_ZOVEV_PCASP.XML"));
    EXPECT_TRUE(QFile::exists(aplic + "CARGO_NATUREZA.XML"));
    // The next call reads it and removes the obsolete lists.
    EXPECT_EQ(f->VerSeTemProgAplic(), aplic);
    // Deletion happens only in a call that found the folder through the new file name, which is
    // why the first call left this list in place.
    EXPECT_FALSE(QFile::exists(aplic + "CARGO_NATUREZA.XML"));
}

TEST_F(Principal, MissingCourtFolderIsReported)
{
    // An empty result has two meanings: here with a message because the folder is missing, but
    // without one when the old file has just been copied.
    GravaLocalAplic(exe + "PARAM_ZOVEV_PCASP.XML", tmp.path() + "/naoexiste/");
    MensagemRecorder rec;
    auto f = form();
    EXPECT_TRUE(f->VerSeTemProgAplic().isEmpty());
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.at(0).texto.startsWith("Arquivos padrões do Aplic não encontrado!!!"));
}

TEST_F(Principal, OldDefaultFolderIsRewrittenToTheDefinitionsFolder)
{
    QString td;
    try {
        td = pastas::RetornaDiretorio("TD");
    } catch (...) {
        ORVEK_FALTA_NO_AMBIENTE("no definitions folder in this environment");
    }
    if (td.isEmpty())
        ORVEK_FALTA_NO_AMBIENTE("no definitions folder in this environment");
    GravaLocalAplic(exe + "PARAM_ZOVEV_PCASP.XML", "C:\\ZEVA\\APLIC_XML\\");
    MensagemRecorder rec;
    auto f = form();
    f->VerSeTemProgAplic();
    const QString gravado = LeLocalAplic(exe + "PARAM_ZOVEV_PCASP.XML");
    // Either separator is accepted, as the path may be written in the form of the platform.
    EXPECT_TRUE(gravado.endsWith("MT/") || gravado.endsWith("MT\\")) << gravado.toStdString();
    // The last character is left out of the comparison so that a different closing separator does
    // not matter.
    EXPECT_TRUE(gravado.startsWith(td.left(td.size() - 1))) << gravado.toStdString();
}

TEST_F(Principal, LedgerProgramStartsWithOkAndTheDeveloperWord)
{
    MensagemRecorder rec;
    auto f = form();
    f->executaItem("Diário Razão");
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, "Arquivo \"RAZAO.EXE\" não encontrado na pasta \"" + exe + "\" !!!");
    EXPECT_TRUE(processo.isEmpty());
    // An empty file will do, because the recording callback never runs it.
    QFile(exe + "RAZAO.EXE").open(QIODevice::WriteOnly);
    f->executaItem("Diário Razão");
    // The bar separates two arguments, and the working folder is the program's own.
    EXPECT_EQ(processo, QStringList({exe + "RAZAO.EXE", "ok|tatu", exe}));
}

TEST_F(Principal, OneMaximisedChildAtATimeAndSairClosesItFirst)
{
    int criados = 0;
    // The counter gives each screen its own name, which tells a newly created screen from a reused
    // one: after two runs tela2 must be left.
    AcoesMenuPrincipal::registraFilho("Gerar XML", [&](QWidget* pai) {
        ++criados;
        auto* w = new QLabel("tela", pai);
        w->setObjectName(QString("tela%1").arg(criados));
        return w;
    });
    MensagemRecorder rec;
    auto f = form();
    f->show();
    f->executaItem("Gerar XML");
    f->executaItem("Gerar XML");
    ASSERT_EQ(f->mdi()->subWindowList().size(), 1);
    EXPECT_EQ(f->filhoAtual()->objectName(), "tela2");
    EXPECT_TRUE(f->mdi()->subWindowList().first()->isMaximized());
    f->SpeedButton1Click();
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(f->filhoAtual(), nullptr);
    // The answer must be set before the click, since the question is asked and answered inside
    // that call.
    rec.responde(MsgResultado::Nao);
    f->SpeedButton1Click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.at(0).texto, "Deseja Finalizar o Módulo TCE/MT?");
    EXPECT_EQ(rec.at(0).botaoPadrao, MsgResultado::Nao);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Principal, NewsHandlerReplacesTheActiveChild)
{
    AcoesMenuPrincipal::registraFilho("Gerar XML", [](QWidget* pai) { return new QLabel("tela", pai); });
    // The news window goes through the same registry as the menu items, under a key that is not a
    // caption.
    AcoesMenuPrincipal::registraFilho(kTelaNoticias, [](QWidget* pai) {
        auto* w = new QLabel("noticias", pai);
        w->setObjectName("noticias");
        return w;
    });
    auto f = form();
    f->show();
    f->executaItem("Gerar XML");
    f->Noticias1Click();
    ASSERT_EQ(f->mdi()->subWindowList().size(), 1);
    EXPECT_EQ(f->filhoAtual()->objectName(), "noticias");
    EXPECT_TRUE(f->mdi()->subWindowList().first()->isMaximized());
}

TEST_F(Principal, ItemWithoutScreenSaysSoAndGroupsOpenOneAtATime)
{
    MensagemRecorder rec;
    auto f = form();
    // This caption has no registered action here, as the registry holds only what a test puts in
    // it.
    f->executaItem("Dotações");
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_TRUE(rec.at(0).texto.contains("não está disponível"));
    f->abreGrupo(1);
    EXPECT_TRUE(f->grupoAberto(1));
    f->abreGrupo(0);
    EXPECT_TRUE(f->grupoAberto(0));
    EXPECT_FALSE(f->grupoAberto(1));
    EXPECT_EQ(f->itensGrupo(0), QStringList({"Gerar XML", "Site Aplic PUG", "LRF Cidadão", "Diário Razão"}));
}

TEST_F(Principal, ScrollingTextLeadsTheStatusBarAndTheWindowFillsTheWorkArea)
{
    auto f = form();
    auto* m = f->findChild<TMarqueeStatus*>("RzMarqueeStatus1");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(f->textoPainel("RzMarqueeStatus1"), "Tribunal de Dadire do Estado do Mato Grosso");
    EXPECT_EQ(m->scrollDelay(), 50);
    // Scrolling follows visibility: it is off before the first show, on while shown, and off again
    // when the window is minimised or hidden.
    EXPECT_FALSE(m->rolando());
    f->show();
    EXPECT_TRUE(m->rolando());
    for (QWidget* w : f->statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The scrolling text itself is left out, and so are hidden labels, whose position says
        // nothing about the visible order.
        if (w != m && w->isVisible() && qobject_cast<QLabel*>(w)) {
            EXPECT_LT(m->x(), w->x()) << w->objectName().toStdString();
        }
    }

    // A bare X server never applies the maximised state: what shows there is the normal
    // geometry, which must be the screen's work area as well.
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f->normalGeometry(), f->screen()->availableGeometry());

    f->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(m->rolando());
    f->hide();
    EXPECT_FALSE(m->rolando());
}

} // namespace teste_frmprincipal
