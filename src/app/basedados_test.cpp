/*
 * Runs the main data module against Firebird files copied into a temporary installation, so path
 * building, connecting and failure messages are tested for real. The shared fixture lays out the
 * executable's folder, its two INI files and three databases. Start-up cases then run the whole
 * program through the creation order, while the others construct the module directly and call its
 * operations. Much of the state involved is process-wide: the DM pointer, the creation registry,
 * the folder environment, the loaded program settings, the command line and the session variables.
 * Tests therefore put back what they change, and teardown resets the rest.
 */
#include "app/basedados.h"

#include "app/classecadcli.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/xmldb.h"
#include "app/portal.h"
#include "app/inicio.h"
#include "app/linhacomando.h"
#include "app/ordemcriacao.h"
#include "app/packet/datapacket.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"
#include "app/shared/funcoesdb.h"
#include "app/shared/ini.h"
#include "app/shared/ini_programa.h"
#include "support/ambienteteste.h"
#include "support/mensagensteste.h"
#include "app/shared/pastas.h"

#include "support/bancofbteste.h"
#include "platform/fb/transaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_basedados {

using namespace orvek::app;
namespace pastas = orvek::pastas;
namespace ini = orvek::ini;

namespace {

// An installation on this machine: the executable's folder with ZEVA.INI and ORVEK9.INI, and
// the suite's folder with the 2026 and 2025 exercises and the chart-of-accounts database.
class Inicio : public ::testing::Test
{
public:
    // The order matters: the folder environment has to point at the temporary folder before the
    // INI files are written and reloaded, and the registry is emptied before registraTDM so that
    // the module is its first entry. Objects a test registers afterwards are created after it.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Both folders end in a slash because file names are appended directly, as in exe +
        // "ZEVA.INI".
        exe = tmp.path() + "/exe/";
        base = tmp.path() + "/Norvalis/ZEVA_8/";
        QDir().mkpath(exe);
        pastas::Ambiente a;
        a.pastaExecutavel = exe;
        a.separadorEstacao = "/";
        a.arquivoExecutavel = exe + "ORVEK9";
        a.variavel = [](const QString&) { return QString(); };
        a.dominioFabricante = [] { return QString(); };
        pastas::defineAmbiente(a);
        // The year selects folder and file name together: 2026 gives ARQ2026/ZEVA2026.FDB for the
        // exercise and, one year back, ARQ2025/ZEVA2025.FDB for the previous one.
        zeva("Ano=2026\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + base + "\n");
        // The developer word is the same one inicia() passes as its last argument, which is why a
        // normal start here reports developer mode.
        programa("PalavraDesenvolvedor=tatu\nUsuario_Banco=SYSDBA\n");
        // All three databases are copies of one model, so they differ in path only. A test tells
        // them apart by the database path, not by content.
        copia(base + "ARQ2026/ZEVA2026.FDB");
        copia(base + "ARQ2025/ZEVA2025.FDB");
        copia(base + "TABDEF/TCE_PCASP.FDB");
        OrdemCriacao::instancia().limpaRegistro();
        registraTDM();
    }
    // Runs while the fixture's members are still alive, so the created objects go away before the
    // temporary folder and its databases are removed. The settings are reloaded last, once the
    // environment no longer points at this test's folder.
    void TearDown() override
    {
        OrdemCriacao::instancia().destroiTodos();
        OrdemCriacao::instancia().limpaRegistro();
        pastas::restauraAmbiente();
        ini::recarregaConfiguracaoPrograma();
        limpaTermino();
    }

    // Creates missing folders and replaces the whole file. The ASSERT leaves only this helper: a
    // failure is recorded, but the calling test carries on.
    void escreve(const QString& caminho, const QByteArray& conteudo)
    {
        QDir().mkpath(QFileInfo(caminho).absolutePath());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    }
    // Replaces the complete file, so a caller must repeat each key it still needs. No reload is
    // required, because the connections read ZEVA.INI at the moment they connect.
    void zeva(const QString& corpo) { escreve(exe + "ZEVA.INI", ("[ZEVA]\n" + corpo).toUtf8()); }
    // Unlike ZEVA.INI, these settings are kept in memory, so rewriting the file has no effect
    // until they are reloaded. Keys left out of corpo are gone afterwards.
    void programa(const QString& corpo)
    {
        escreve(exe + "ORVEK9.INI", ("[ORVEK9]\n" + corpo).toUtf8());
        ini::recarregaConfiguracaoPrograma();
    }
    void copia(const QString& destino)
    {
        QDir().mkpath(QFileInfo(destino).absolutePath());
        // QFile::copy refuses to overwrite, so an existing file has to be removed first.
        QFile::remove(destino);
        ASSERT_TRUE(QFile::copy(modelo.file(), destino)) << destino.toStdString();
    }
    int inicia() { return executaPrograma({exe + "ORVEK9", "", "tatu"}); }
    // Commits in a transaction of its own, so the rows are visible to the separate transactions
    // the module and the checks open later.
    void executa(TDM& dm, const QString& sql)
    {
        fb::Transaction tr(dm.Conexao.attachment());
        tr.execute(sql);
        tr.commit();
    }

    fbtest::TempDatabase modelo;
    QTemporaryDir tmp;
    QString exe;
    QString base;
};

} // namespace

TEST_F(Inicio, StartsAndOpensTheExerciseAndChartDatabases)
{
    MensagemRecorder rec;
    // Each flag starts at the opposite of the value expected, so the test also fails if the second
    // object is never created.
    bool conectado = false, pcasp = false, anterior = true;
    QString caminho;
    // A later start-up object sees the connections of the main data module.
    OrdemCriacao::instancia().registra("TdmPCASP", [&] {
        // The state is captured here because DM is already null again when inicia() returns. The
        // null tests turn a missing module into failed expectations instead of a crash.
        conectado = DM && DM->Conexao.connected();
        pcasp = DM && DM->ConexaoPCASP.connected();
        anterior = DM && DM->ConexaoAnt.connected();
        caminho = DM ? DM->Conexao.params().database : QString();
        return new QObject;
    });
    EXPECT_EQ(inicia(), 0);
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();
    EXPECT_TRUE(vAbreDesenv());
    EXPECT_TRUE(conectado);
    EXPECT_TRUE(pcasp);
    EXPECT_FALSE(anterior) << "the previous exercise connects on first use";
    EXPECT_EQ(caminho, base + "ARQ2026/ZEVA2026.FDB");
    EXPECT_EQ(DM, nullptr) << "destroyed when the program ends";
}

TEST_F(Inicio, ConnectionsAndTheirPaths)
{
    TDM dm;
    EXPECT_EQ(DM, &dm);
    EXPECT_EQ(dm.Conexao.params().database, base + "ARQ2026/ZEVA2026.FDB");
    EXPECT_EQ(dm.ConexaoPCASP.params().database, base + "TABDEF/TCE_PCASP.FDB");
    EXPECT_EQ(dm.Conexao.params().user, "SYSDBA");
    EXPECT_EQ(dm.Conexao.params().dialect, 3);
    ASSERT_NE(dm.CadCli(), nullptr);
    EXPECT_EQ(dm.CadCli()->GetConnection(), &dm.Conexao);
    EXPECT_FALSE(dm.ConexaoAnt.connected());
    // Asking for the attachment is what connects. The database path is filled in by the
    // before-connect handler, so it can be checked only after this call.
    dm.ConexaoAnt.attachment();
    EXPECT_EQ(dm.ConexaoAnt.params().database, base + "ARQ2025/ZEVA2025.FDB");
    // Leads to the same chart file as ConexaoPCASP, through a connection of its own.
    dm.plano.attachment();
    EXPECT_EQ(dm.plano.params().database, base + "TABDEF/TCE_PCASP.FDB");
}

namespace {

// One way to spoil the installation and the message it must produce. The message is a function
// because its paths depend on the temporary folder of the running test.
struct CasoFalha
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nome;
    std::function<void(Inicio&)> prepara;
    std::function<QString(const Inicio&)> mensagem; // exact text, or the start of it when it ends with "…"
};

} // namespace

// The parameter is an index into casos(), not the case itself. The list is static, so the name
// generator can read it without a fixture object.
class InicioFalha : public Inicio, public ::testing::WithParamInterface<int>
{
public:
    static const std::vector<CasoFalha>& casos();
};

const std::vector<CasoFalha>& InicioFalha::casos()
{
    static const std::vector<CasoFalha> c = {
        {"SemZevaIni", [](Inicio& t) { QFile::remove(t.exe + "ZEVA.INI"); },
         [](const Inicio& t) -> QString {
             return "Arquivo de configuração ZEVA.INI não encontrado: " + t.exe + "ZEVA.INI !!!\r\rO Sistema será finalizado.";
         }},
        {"SemAno", [](Inicio& t) { t.zeva("Servidor=\nCaminho_Base_Dados=/x/\n"); },
         [](const Inicio& t) -> QString {
             // The file exists here but has no year, a different message from that of the missing
             // file.
             return "O arquivo de configuração " + t.exe
                    + "ZEVA.INI não informa a chave \"Ano\" da seção [ZEVA] !!!\r\rO Sistema será finalizado.";
         }},
        {"SemBaseDoExercicio", [](Inicio& t) { QFile::remove(t.base + "ARQ2026/ZEVA2026.FDB"); },
         [](const Inicio& t) -> QString {
             return "Base de Dados do sistema não encontrada " + t.base + "ARQ2026/ZEVA2026.FDB!!! O Sistema será finalizado.";
         }},
        {"SemPlanoDeContas", [](Inicio& t) { QFile::remove(t.base + "TABDEF/TCE_PCASP.FDB"); },
         [](const Inicio&) -> QString {
             // Names the bare file, whereas the exercise database is reported with its full path.
             return QStringLiteral("Base de Dados do sistema não encontrada TCE_PCASP.FDB!!! O Sistema será finalizado.");
         }},
        {"SemBibliotecaDoDriver", [](Inicio& t) { t.programa("Usuario_Banco=SYSDBA\nBibliotecaDriver=dbxfb.dll\n"); },
         [](const Inicio&) -> QString {
             // The databases are intact and only the named library is missing beside the
             // executable, so the message can come only from the library check.
             return QStringLiteral("Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
                                   "(dbxfb.dll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador "
                                   "automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será "
                                   "finalizado.");
         }},
        {"BaseDanificada", [](Inicio& t) { t.escreve(t.base + "ARQ2026/ZEVA2026.FDB", QByteArray(16384, 'x')); },
         [](const Inicio& t) -> QString {
             // The file is present, so the existence check passes and the failure comes from
             // connecting. What follows the blank line is the driver's own text, hence the
             // comparison by prefix.
             return "Não foi possível conectar à Base de Dados " + t.base + "ARQ2026/ZEVA2026.FDB !!!\r\r…";
         }},
        {"ServidorInacessivel",
         [](Inicio& t) {
             // Nothing is expected to listen on port 1 of the local machine, so the connection
             // attempt fails.
             t.zeva("Ano=2026\nServidor=127.0.0.1/1\nSO_Servidor=LINUX\n"
                    "Caminho_Base_Dados=/srv/zeva/\nDiretorio_Servidor=/tmp/\n");
         },
         [](const Inicio&) -> QString {
             return QStringLiteral(
                 "Não foi possível conectar à Base de Dados 127.0.0.1/1:/srv/zeva/ARQ2026/ZEVA2026.FDB !!!\r\r…");
         }},
    };
    return c;
}

TEST_P(InicioFalha, ShowsItsMessageAndEndsWithAnErrorCode)
{
    const CasoFalha& c = casos().at(GetParam());
    // Spoils the complete installation SetUp has just made, so each case has a single cause of
    // failure.
    c.prepara(*this);
    MensagemRecorder rec;
    bool seguinte = false;
    OrdemCriacao::instancia().registra("TdmPCASP", [&] {
        seguinte = true;
        return new QObject;
    });
    EXPECT_NE(inicia(), 0);
    EXPECT_FALSE(seguinte) << "nothing is created after a failed start-up check";
    // Exactly one message: the failure must not set off a second one from a later check.
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, "Erro na Base de Dados");
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
    const QString esperado = c.mensagem(*this);
    // 0x2026 is the code of the ellipsis character, not the year. A text ending in it is cut by
    // that one character and compared as a prefix; other texts must match in full.
    if (esperado.endsWith(QChar(0x2026)))
        EXPECT_TRUE(rec.ultima().texto.startsWith(esperado.chopped(1))) << rec.ultima().texto.toStdString();
    else
        EXPECT_EQ(rec.ultima().texto, esperado);
    EXPECT_EQ(DM, nullptr);
}

// Range(0, 7) yields 0 to 6, one for each entry of casos(). A case added to the list runs only if
// the upper bound is raised too, and a bound beyond the list makes at() throw.
INSTANTIATE_TEST_SUITE_P(Casos, InicioFalha, ::testing::Range(0, 7), [](const ::testing::TestParamInfo<int>& i) {
    return std::string(InicioFalha::casos().at(i.param).nome);
});

TEST_F(Inicio, DriverLibraryBesideTheExecutable)
{
    programa("Usuario_Banco=SYSDBA\nBibliotecaDriver=dbxfb.dll\n");
    // The setting says dbxfb.dll and the file is DBXFB.DLL, so the search must ignore case even on
    // a file system that distinguishes it. Its content is no real library; being there is enough.
    escreve(exe + "DBXFB.DLL", "MZ");
    MensagemRecorder rec;
    EXPECT_EQ(inicia(), 0);
    EXPECT_TRUE(rec.vazio());
}

TEST_F(Inicio, ServerPathConnectsThroughTheServer)
{
    // A pointer declared outside the try block, so that the server obtained inside remains usable
    // below.
    fbtest::TestServer* servidor = nullptr;
    try {
        servidor = &fbtest::TestServer::instance();
    } catch (const std::exception& e) {
        ORVEK_FALTA_NO_AMBIENTE(std::string("no Firebird server: ") + e.what());
    }
    const QString host = QStringLiteral("127.0.0.1/%1").arg(servidor->port());
    zeva("Ano=2026\nServidor=" + host + "\nSO_Servidor=LINUX\nCaminho_Base_Dados=" + base
         + "\nDiretorio_Servidor=" + tmp.path() + "/estacao/\n");
    programa("Usuario_Banco=" + servidor->user() + "\nSenha_Banco=" + servidor->password() + "\n");
    MensagemRecorder rec;
    TDM dm;
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();
    EXPECT_EQ(dm.Conexao.params().database, host + ":" + base + "ARQ2026/ZEVA2026.FDB");
    EXPECT_TRUE(dm.Conexao.params().isRemote());
    EXPECT_EQ(dm.ConexaoPCASP.params().database, host + ":" + base + "TABDEF/TCE_PCASP.FDB");
    EXPECT_TRUE(dm.ConexaoPCASP.connected());
}

TEST_F(Inicio, ParameterLookupAndEntityHeader)
{
    TDM dm;
    // Stored with blanks around it to show that the value comes back trimmed.
    executa(dm, "INSERT INTO CONFIG_ZEVA (MODULO, PARAMETRO, VALOR) VALUES ('DADIRE', 'CONTROLE_EXTRA', ' S ')");
    EXPECT_EQ(dm.RETORNA_PARAMETRO("DADIRE", "CONTROLE_EXTRA"), "S");
    EXPECT_EQ(dm.RETORNA_PARAMETRO("DADIRE", "AUSENTE"), "");
    EXPECT_EQ(dm.RETORNA_PARAMETRO("DADIRE' OR '1'='1", "CONTROLE_EXTRA"), "") << "values are bound";

    // Makes entity 1 the client's own. Its name and CNPJ are written differently from those in
    // TABEMPRESA, so the checks below can tell which source the header used.
    executa(dm, "INSERT INTO CADCLI (CLNT1, ENDERE, CGC, EMPRESA, EST) VALUES "
                "('MUNICIPIO DE CHAPADA', 'PRACA CENTRAL, 1', '03507415/0001-44', 1, 'MT')");
    executa(dm, "INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, COD_TCE, MNOME) VALUES "
                "(1, 'PREFEITURA', 'PRACA CENTRAL, 1', '03.507.415/0001-44', '1111', 'N')");
    executa(dm, "INSERT INTO TABEMPRESA (EMPRESA, NOME, ENDERECO, CGC, COD_TCE, MNOME) VALUES "
                "(2, 'CAMARA MUNICIPAL', 'RUA DA CAMARA, 10', '01.222.333/0001-55', '2222', 'T')");
    dm.Retorna_Entidade(2);
    EXPECT_EQ(dm.Cabecalho().NOME_ENTIDADE, "CAMARA MUNICIPAL  (Cód. TCE - 2222)");
    EXPECT_EQ(dm.Cabecalho().ENDERECO_ENTIDADE, "RUA DA CAMARA, 10");
    EXPECT_EQ(dm.Cabecalho().CNPJ_ENTIDADE, "01.222.333/0001-55");
    // The second call replaces the header of entity 2 completely. The name is now CLNT1 from
    // CADCLI rather than "PREFEITURA", while the court code 1111 exists only in TABEMPRESA.
    dm.Retorna_Entidade(1);
    EXPECT_EQ(dm.Cabecalho().NOME_ENTIDADE, "MUNICIPIO DE CHAPADA  (Cód. TCE - 1111)");
    EXPECT_EQ(dm.Cabecalho().ENDERECO_ENTIDADE, "PRACA CENTRAL, 1");
    EXPECT_EQ(dm.Cabecalho().CNPJ_ENTIDADE, "03.507.415/0001-44");

    EXPECT_EQ(dm.GET_MODULO(), "DADIRE");
    vZEVA_Usuario = "MASTER";
    EXPECT_EQ(dm.GET_USUARIO(), "MASTER");
    // The session user outlives this test, so it is cleared again.
    vZEVA_Usuario.clear();
    // The module was created before the CADCLI row existed, so the client parameters must be read
    // again. The state is then "MT", and EstadoMS() must answer false without setting the court
    // system.
    dm.CadCli()->refreshConnection(-1);
    vSistemaTCE.clear();
    EXPECT_FALSE(EstadoMS());
    EXPECT_EQ(vSistemaTCE, "");
}

TEST_F(Inicio, AttachmentSizeLimit)
{
    TDM dm;
    const QString arq = tmp.path() + "/anexo.pdf";
    {
        QFile f(arq);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sets the size without writing 20 million bytes. The limit is inclusive: exactly
        // 20,000,000 passes and one byte more does not.
        ASSERT_TRUE(f.resize(20000000));
    }
    // The surrounding blanks show that the path is trimmed before use.
    EXPECT_TRUE(dm.TamanhoMaximo(" " + arq + " "));
    {
        QFile f(arq);
        ASSERT_TRUE(f.resize(20000001));
    }
    EXPECT_FALSE(dm.TamanhoMaximo(arq));
    EXPECT_THROW(dm.TamanhoMaximo(tmp.path() + "/nenhum.pdf"), EEvError);
}

TEST_F(Inicio, RevenueLevelsFromTheCourtCatalogue)
{
    TDM dm;
    // Reads level column n of one account in a fresh transaction, so it sees what was committed.
    // The column number is put into the text because a column name cannot be bound; the code is
    // bound. Null reads as empty.
    auto nivel = [&](const QString& codre, int n) {
        fb::Transaction tr(dm.Conexao.attachment());
        const QString v = tr.queryValue(QStringLiteral("SELECT COALESCE(N%1, '') FROM RECTAB WHERE CODRE = ?").arg(n), {codre})
                              .toStringOrEmpty();
        tr.commit();
        return v;
    };
    // This row has an empty N1 but VALIDO 'N', and the call below succeeds without a parameter
    // file. The 'S' rows added later make the same call throw.
    executa(dm, "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, VALIDO) VALUES ('7210990100', '7210.99.01.00.00', 'N')");
    dm.VerificaNivelCODRE(); // nothing to complete: only the fixed correction, no parameter file needed
    EXPECT_EQ(nivel("7210990100", 1), "7.0.0.0.00.00.00");
    EXPECT_EQ(nivel("7210990100", 5), "7.2.1.0.00.00.00");
    EXPECT_EQ(nivel("7210990100", 8), "7.2.1.0.99.01.00");

    // Three situations for one run: an account the catalogue can complete, one it does not
    // contain, and one whose N1 is already filled.
    executa(dm, "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, VALIDO) VALUES ('11125001', '1112500100000000', 'S')");
    executa(dm, "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, VALIDO) VALUES ('99999999', '9999000000000000', 'S')");
    executa(dm, "INSERT INTO RECTAB (CODRE, CODRE_ORIGEM, VALIDO, N1) VALUES ('11120000', '1112000000000000', 'S', 'X')");
    EXPECT_THROW(dm.VerificaNivelCODRE(), PacketError) << "no court-module parameter file";

    const QString aplic = tmp.path() + "/aplic/";
    QDir().mkpath(aplic);
    // The catalogue is found in two steps: the parameter file beside the executable gives the
    // folder in LOCAL_APLIC, and ESPECIFICACAO_RECEITA.xml is read from there.
    DataPacket param({{"LOCAL_APLIC", PacketFieldType::String, 255}});
    param.setValue(param.appendRow(), "LOCAL_APLIC", aplic);
    savePacketFile(param, exe + "PARAM_ZOVEV_PCASP.XML");
    DataPacket esp({{"ESPRC_CODIGO", PacketFieldType::String, 30}, {"ESPRC_CONTA_PAI", PacketFieldType::String, 30}});
    // The parent of the level-7 account is at level 5: level 6 takes the deeper value.
    const QStringList linhas
        = {"1.1.1.2.50.0.1.00.00.00", "1.1.1.2.50.0.0.00.00.00", "1.1.1.2.50.0.0.00.00.00", "1.1.1.2.00.0.0.00.00.00",
           "1.1.1.2.00.0.0.00.00.00", "1.1.1.0.00.0.0.00.00.00", "1.1.1.0.00.0.0.00.00.00", "1.1.0.0.00.0.0.00.00.00",
           "1.1.0.0.00.0.0.00.00.00", "1.0.0.0.00.0.0.00.00.00"};
    // The list is flat, code followed by parent, so a step of two turns its ten texts into five
    // catalogue rows.
    for (int i = 0; i < linhas.size(); i += 2) {
        const int r = esp.appendRow();
        esp.setValue(r, 0, linhas.at(i));
        esp.setValue(r, 1, linhas.at(i + 1));
    }
    savePacketFile(esp, aplic + "ESPECIFICACAO_RECEITA.xml");
    dm.VerificaNivelCODRE();
    EXPECT_EQ(vErroApply, 0);
    const char* esperado[]
        = {"1.0.0.0.00.0.0.00.00.00", "1.1.0.0.00.0.0.00.00.00", "1.1.1.0.00.0.0.00.00.00", "1.1.1.2.00.0.0.00.00.00",
           "1.1.1.2.50.0.0.00.00.00", "1.1.1.2.50.0.0.00.00.00", "1.1.1.2.50.0.1.00.00.00"};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(nivel("11125001", n), esperado[n - 1]) << "N" << n;
    EXPECT_EQ(nivel("99999999", 1), "") << "a code the catalogue lacks is left alone";
    EXPECT_EQ(nivel("11120000", 1), "X") << "levels already filled are kept";
}

// The module's shared operations reached through DM: settings packets, report signatures,
// publication on the transparency portal and the fund-source validator.
TEST_F(Inicio, SettingsPacketsAndSignaturesThroughTheModule)
{
    TDM dm;
    TClientDataSet origem("origem");
    origem.createDataSet(camposAssinatura(true));
    EXPECT_FALSE(dm.XML_DB_EXISTE("c:/zeva/assinatura_relatorio.xml"));
    // A marker value: an apply would overwrite it with its own error count, so finding 5
    // afterwards proves that none took place.
    vErroApply = 5;
    dm.SAVE_XML_DB(origem, "c:/zeva/assinatura_relatorio.xml");
    EXPECT_FALSE(dm.XML_DB_EXISTE("ASSINATURA_RELATORIO.XML")) << "an empty dataset stores nothing";
    EXPECT_EQ(vErroApply, 5) << "nothing was applied";

    origem.append();
    origem.setValue("COD_EMPRESA", QString("7"));
    origem.setValue("NOME_ESQUERDA", QString("JOÃO DA SILVA"));
    origem.post();
    // Saved under one folder and found below under another, in different letter case, because only
    // the upper-case file name serves as the key.
    dm.SAVE_XML_DB(origem, "/outra/pasta/assinatura_relatorio.xml");
    EXPECT_EQ(vErroApply, 0);
    EXPECT_TRUE(dm.XML_DB_EXISTE(pastas::RetornaDiretorio("D") + "Assinatura_Relatorio.XML"));

    MensagemRecorder rec;
    // The row was stored with "7", so the entity code is matched without regard to leading zeros.
    EXPECT_TRUE(dm.VerificaAssinatura("0007"));
    EXPECT_TRUE(rec.vazio());
    EXPECT_EQ(dm.CdsAssinatura.recordCount(), 1);
    EXPECT_EQ(dm.CdsAssinatura.value("NOME_ESQUERDA").toStringOrEmpty(), "JOÃO DA SILVA");

    // another entity has none: the question, No by default, and "Sim" sends the user to the screen
    rec.responde(MsgResultado::Sim);
    EXPECT_FALSE(dm.VerificaAssinatura("12"));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, "Definir Assinaturas?");
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_TRUE(rec.ultima().texto.startsWith("Relatório sem Assinatura definida para a Entidade: \"12\" "));
    // The prepared "Sim" was used up by the previous question, so this one falls back to its
    // default.
    EXPECT_TRUE(dm.VerificaAssinatura("12")) << "answered with the default (No): printed without signatures";

    TClientDataSet copia("copia");
    copia.createDataSet(camposAssinatura(true));
    // Loads into a dataset that already holds the row. The single record in the copy shows that
    // loading replaces the rows instead of adding to them.
    dm.LOAD_XML_DB(origem, "assinatura_relatorio.xml");
    origem.first();
    TDM::copia_dataset(origem, copia);
    EXPECT_EQ(copia.recordCount(), 1);
}

namespace {

// Stands in for a printed report: it writes a small file where it is told to and counts the
// exports, so a test can see whether publishing got that far.
class RelatorioDeTeste : public RelatorioExportavel
{
public:
    void exporta(const QString&, const QString& arquivo, const QString&, const QString&) override
    {
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4 relatorio");
        ++vezes;
    }
    int vezes = 0;
};

} // namespace

TEST_F(Inicio, PublishingAPrintedReportOnThePortal)
{
    TDM dm;
    executa(dm, "INSERT INTO CADCLI (CLNT1, EMPRESA, EST, MEXER, TRANSP_WEB) VALUES ('MUNICIPIO', 3, 'MT', '2026', 'N')");
    // Needed because dm read the client parameters before the row above was inserted.
    dm.CadCli()->refreshConnection(-1);
    // Returns the published rows as text, fields joined by ';', read in a new transaction so that
    // each call sees the latest commit.
    auto publicados = [&] {
        fb::Transaction tr(dm.Conexao.attachment());
        fb::Statement st(tr, "SELECT EXERCICIO, ENTIDADE, GRUPO, SUBGRUPO, RELATORIO, CODIGOREL, PERIODO "
                             "FROM TAB_TRANSP_WEB");
        st.execute();
        QStringList linhas;
        while (st.fetch()) {
            QStringList l;
            for (int i = 0; i < 7; ++i)
                l << st.value(i).toStringOrEmpty();
            linhas << l.join(';');
        }
        st.close();
        tr.commit();
        return linhas;
    };
    RelatorioDeTeste rel;
    MensagemRecorder rec;

    // outside developer mode with the portal switched off: no question, nothing stored
    defineLinhaComando({"ORVEK9"}, "tatu");
    dm.SALVA_WEB("0", "ANEXO1", &rel, "01/2026", "Anexo 1", "RREO");
    EXPECT_TRUE(rec.vazio());

    // With the developer word on the command line the question appears although TRANSP_WEB is
    // still 'N'.
    defineLinhaComando({"ORVEK9", "", "tatu"}, "tatu");
    dm.SALVA_WEB("0", "ANEXO1", &rel, "01/2026", "Anexo 1", "RREO"); // the default answer is No
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().titulo, "PUBLICAR WEB ?");
    EXPECT_EQ(rec.ultima().texto, "Deseja publicar ou republicar esse relatório no Portal da Transparência?");
    EXPECT_EQ(rec.ultima().botaoPadrao, MsgResultado::Nao);
    EXPECT_EQ(rel.vezes, 0);
    EXPECT_TRUE(publicados().isEmpty());

    rec.responde(MsgResultado::Sim);
    dm.SALVA_WEB("0", "ANEXO1", &rel, "01/2026", "Anexo 1", "RREO");
    // A prepared answer serves one question only, so it is given again before the second
    // publication.
    rec.responde(MsgResultado::Sim);
    dm.SALVA_WEB("2", "ANEXO1", &rel, "01/2026", "Anexo 1", "RREO");
    EXPECT_EQ(rel.vezes, 2);
    // Entity "0" is stored as 3, the EMPRESA of the CADCLI row, while "2" is kept as given.
    EXPECT_EQ(publicados().join('|'), "2026;3;LAI12527;RREO;Anexo 1;ANEXO1;01/2026|"
                                      "2026;2;LAI12527;RREO;Anexo 1;ANEXO1;01/2026")
        << "entity 0 is the client's own";
    // The command line is process-wide; without this, later tests would still run in developer
    // mode.
    defineLinhaComando({"ORVEK9"}, "tatu");
}

namespace {

class RegrasPlano : public IPCASP
{
public:
    bool GetUtilizaPlanoPadrao() override { return true; }
    bool UtilizaMSC() override { return true; }
};

} // namespace

// Goes through the preconditions in turn: no chart rules, then rules without a maker, then both.
// Only the last may produce a validator.
TEST_F(Inicio, FundSourceValidatorIsMadeOnceByTheRulesLayer)
{
    TDM dm;
    DefineFabricaVerificacoesCadastro(nullptr);
    EXPECT_THROW(dm.clVerificacoesCadastro(), ErroBancoDados) << "no chart rules yet";
    EXPECT_THROW(UtilizaMSC(), ErroBancoDados);
    RegrasPlano regras;
    // The module does not own the rules object, so a local variable will do.
    dm.PCASP_OBJ = &regras;
    EXPECT_TRUE(UtilizaMSC()) << "the shared routine asks the published rules";
    EXPECT_THROW(dm.clVerificacoesCadastro(), ErroBancoDados) << "no maker installed";

    int feitos = 0;
    QStringList argumentos;
    DefineFabricaVerificacoesCadastro(
        [&](QObject* dono, int db, bool padrao, const QString& pcasp, const QString& exercicio, const QString& empresa) {
            ++feitos;
            argumentos << QString::number(db) << (padrao ? "S" : "N") << pcasp << exercicio << empresa;
            // Parented to the module, which therefore deletes it.
            return new QObject(dono);
        });
    QObject* v = dm.clVerificacoesCadastro();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->parent(), &dm);
    EXPECT_EQ(dm.clVerificacoesCadastro(), v);
    EXPECT_EQ(feitos, 1);
    // Partition -1 and an empty company code are what the client parameters hold before any
    // hand-over; "S" comes from GetUtilizaPlanoPadrao() answering true.
    EXPECT_EQ(argumentos, QStringList({"-1", "S", base + "TABDEF/TCE_PCASP.FDB", base + "ARQ2026/ZEVA2026.FDB", ""}));
    // The maker is global and refers to local variables of this test, so it must be removed before
    // they go out of scope.
    DefineFabricaVerificacoesCadastro(nullptr);
}

} // namespace teste_basedados
