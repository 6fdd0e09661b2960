/*
 * Tests the general settings, the entity settings and the manual-entry list, the first two against
 * a temporary database, a temporary folder and an INI file, with shown messages caught by a
 * recorder. The database cases follow one path: prepara() seeds the rows and fills ctx, a settings
 * object is built on ctx and driven as a screen would drive it, and valor() then reads the tables
 * by plain SQL instead of asking the object under test. prepara() therefore has to run before a
 * settings object is built. The folder, registry-number and menu cases need no database and check
 * free functions and fixed tables.
 */
#include "app/settings/configgeral.h"
#include "app/settings/entidade.h"
#include "app/settings/listamanual.h"

#include "app/classecadcli.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "app/shared/ini.h"
#include "support/mensagensteste.h"

#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_configgeral {

using namespace orvek::app;

namespace {

// An exercise database (partitioned or not) with the client rows of two partitions, a folder
// for the executable's files and TCEMTPARAM.INI.
class Configuracoes : public ::testing::Test
{
protected:
    // A test that wants partition 2 must pass particionada = true, because the client row with DB
    // = 2 is inserted only then. The context is filled last, from a connection and client
    // parameters that already exist.
    void prepara(bool particionada, int particao = 1)
    {
        conexao.params() = base.params();
        conexao.open();
        // Apart from the second client row, NROSCRIPT is the one difference between the two kinds
        // of database: 15344 for a partitioned one, 15000 for the other.
        executa("INSERT INTO VERSAO (VERSAO, NROSCRIPT) VALUES ('8.0', ?)", {particionada ? 15344 : 15000});
        // Chosen for what carrega() must make of it: 'E' is a known detail level, 'X' matches
        // neither contract-number choice and 3 lies within the range of remanejamento.
        executa("INSERT INTO CADCLI (DB, EST, MEXER, ZOVEV_NIVELDETALHA, ZOVEV_CONTRATO, ZOVEV_REMANEJAMENTO) "
                "VALUES (1, 'MT', '2026', 'E', 'X', 3)");
        if (particionada)
            executa("INSERT INTO CADCLI (DB, EST, MEXER, ZOVEV_NIVELDETALHA) VALUES (2, 'MT', '2026', 'M')");
        cadCli = std::make_unique<TCadCli>(&conexao, particao);
        // the session's partition is the client parameters', as the main data module sets it
        DatasetContext::instance().particaoSessao = [this] { return cadCli->DB(); };
        ctx.conexao = &conexao;
        ctx.cadCli = cadCli.get();
        ctx.pastaExecutavel = pasta.path() + QLatin1Char('/');
        ctx.arquivoIni = pasta.filePath(QStringLiteral("TCEMTPARAM.INI"));
    }
    // Runs in a transaction of its own and commits at once, so to a settings object that has
    // already loaded its row the change looks like one made by somebody else.
    void executa(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(conexao.attachment());
        tr.execute(sql, params);
        tr.commit();
    }
    // Null comes back as an empty string and padding is trimmed. A || chain in SQL is null as soon
    // as one part is null, so a test that must tell null from a value wraps the column in
    // COALESCE.
    QString valor(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(conexao.attachment());
        const QString v = tr.queryValue(sql, params).toStringOrEmpty().trimmed();
        tr.commit();
        return v;
    }

    // The dataset context is one object shared by the whole process. prepara() puts a lambda
    // holding this fixture's pointer into it, so the copy taken here has to be put back before the
    // fixture dies, or later tests would call into a destroyed object.
    void SetUp() override { salvo = DatasetContext::instance(); }
    void TearDown() override { DatasetContext::instance() = salvo; }

    // Members are destroyed in reverse order: cadCli goes before the connection it was given, and
    // the connection before the database it has open. Keep this order when adding members.
    DatasetContext salvo;
    fbtest::TempDatabase base;
    TFDConnection conexao;
    std::unique_ptr<TCadCli> cadCli;
    QTemporaryDir pasta;
    ContextoConfiguracoes ctx;
};

} // namespace

TEST(PastaAplic, FinalSeparatorFollowsThePath)
{
    // Folders that already end in a separator must come back unchanged, because confirma() hands
    // back the completed folder and the next confirmation completes it again. In the mixed path a
    // single "/" outweighs the backslash.
    const std::pair<const char*, const char*> casos[] = {
        {"C:\\APLIC", "C:\\APLIC\\"},   {"D:/dados/aplic", "D:/dados/aplic/"}, {"", "\\"},
        {"C:\\APLIC\\", "C:\\APLIC\\"}, {"/opt/aplic/", "/opt/aplic/"},        {"C:\\misto/pasta", "C:\\misto/pasta/"},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(CompletaPastaAplic(QString::fromUtf8(entrada)), QString::fromUtf8(esperado)) << entrada;
}

TEST(PastaAplic, ParameterFileIsAOneRowPacketReplacedWhole)
{
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("PARAM_ZOVEV_PCASP.XML"));
    EXPECT_EQ(LeLocalAplic(arq), QString());
    GravaLocalAplic(arq, QStringLiteral("C:\\ZEVA_8\\TABDEF\\MT\\"));
    // The second write must leave one row with the new folder; appending instead of replacing
    // would give a rowCount() of 2.
    GravaLocalAplic(arq, QStringLiteral("C:\\NOVA\\"));
    const DataPacket p = loadPacketFile(arq);
    ASSERT_EQ(p.rowCount(), 1);
    ASSERT_EQ(p.fieldCount(), 1);
    EXPECT_EQ(p.field(0).name, QStringLiteral("LOCAL_APLIC"));
    EXPECT_EQ(p.field(0).width, 255);
    EXPECT_EQ(LeLocalAplic(arq), QStringLiteral("C:\\NOVA\\"));
    // The raw bytes are read because loading the packet would not show which encoding the file
    // declares.
    QFile f(arq);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
}

TEST_F(Configuracoes, ConfirmStoresEveryOptionAndReadsBack)
{
    prepara(false);
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    OpcoesGerais o = cfg.carrega();
    EXPECT_EQ(o.grupos[0], 1);  // 'E'
    EXPECT_EQ(o.grupos[1], -1); // 'X' is no choice
    EXPECT_EQ(o.remanejamento, 3);
    EXPECT_FALSE(o.dataMovFinal); // no DATAMOVDIARIO: "Data Inicial do Exercicio Atual"
    EXPECT_EQ(o.localAplic, QString());

    // Index -1 for the contract number means "no choice", so the 'X' already stored has to survive
    // the confirmation. The other five groups get a definite choice, both indexes being used.
    o.grupos = {0, -1, 1, 1, 0, 1};
    o.anoInscricao = QStringLiteral("2019");
    o.dataMovFinal = true;
    o.localAplic = QStringLiteral("C:\\APLIC");
    o.remanejamento = std::nullopt;
    o.contadores[0] = {true, QStringLiteral("12")};
    o.contadores[4] = {true, QStringLiteral("7")};
    ASSERT_TRUE(cfg.confirma(o));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    EXPECT_EQ(o.localAplic, QStringLiteral("C:\\APLIC\\"));

    // Read from the left: M is detail level 0, X the untouched contract number, C the value the
    // confirmation puts in ZOVEV_CONTA, which is none of the six groups, M bid number 1, S
    // only-with-records 1, N signature 0, S revenue-expense check 1, then the year 2019. One null
    // column would empty the whole string.
    EXPECT_EQ(valor("SELECT ZOVEV_NIVELDETALHA || ZOVEV_CONTRATO || ZOVEV_CONTA || ZOVEV_NUMLIC || ZOVEV_COM_REGISTRO "
                    "|| ZOVEV_COM_ASSINATURA || ZOVEV_VERIFICA_RECEITA_DESPESA || ZOVEV_ANOINSCRICAO FROM CADCLI"),
              QStringLiteral("MXCMSNS2019"));
    // Clearing remanejamento must store null over the 3 that was seeded; COALESCE turns that null
    // into -1 so that it can be told from an empty text.
    EXPECT_EQ(valor("SELECT COALESCE(ZOVEV_REMANEJAMENTO, -1) FROM CADCLI"), QStringLiteral("-1"));
    EXPECT_EQ(orvek::ini::readIniString(ctx.arquivoIni, "ZOVEV", "DATAMOVDIARIO"), QStringLiteral("FINAL"));
    EXPECT_EQ(LeLocalAplic(cfg.arquivoParametros()), QStringLiteral("C:\\APLIC\\"));
    // A counter row is created with month 01 and person 1, fixed values that go with the
    // exercise's year; the number typed on the screen lands in ULTSEQ.
    EXPECT_EQ(
        valor("SELECT ULTSEQ || '/' || MES || '/' || IDPESSOA FROM PR_SEQGERENCIA WHERE TABELA = 'Contrato.xml' AND ANO = '2026'"),
        QStringLiteral("12/01/1"));
    // Just the two ticked counters, 0 and 4, get a row. The three unticked ones must not leave
    // empty rows behind.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PR_SEQGERENCIA"), QStringLiteral("2"));

    // what was stored is what the screen shows next time
    ConfiguracoesGerais outra(ctx);
    // A second object is used so that the values come from the stores and not from what the first
    // one still holds in memory.
    const OpcoesGerais lido = outra.carrega();
    EXPECT_EQ(lido.grupos, (std::array<int, 6>{0, -1, 1, 1, 0, 1}));
    EXPECT_EQ(lido.anoInscricao, QStringLiteral("2019"));
    EXPECT_TRUE(lido.dataMovFinal);
    EXPECT_EQ(lido.localAplic, QStringLiteral("C:\\APLIC\\"));
    EXPECT_FALSE(lido.remanejamento.has_value());
    EXPECT_TRUE(lido.contadores[0].ativo);
    EXPECT_EQ(lido.contadores[0].valor, QStringLiteral("12"));
    EXPECT_FALSE(lido.contadores[1].ativo);
    EXPECT_EQ(lido.contadores[4].valor, QStringLiteral("7"));

    // unticking deletes the exercise's row; ticking again recreates it with its number
    o = outra.carrega();
    o.contadores[0].ativo = false;
    ASSERT_TRUE(outra.confirma(o));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE TABELA = 'Contrato.xml'"), QStringLiteral("0"));
    o.contadores[0] = {true, QStringLiteral("40")};
    ASSERT_TRUE(outra.confirma(o));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'Contrato.xml'"), QStringLiteral("40"));
}

TEST_F(Configuracoes, AFailedApplyIsReportedAndNothingAfterItIsWritten)
{
    prepara(false);
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    OpcoesGerais o = cfg.carrega();
    // another workstation changes the client row after it was read: the located update fails
    executa("UPDATE CADCLI SET CLNT1 = 'OUTRA ESTACAO'");
    // The client row is held with its old CLNT1, so the update built from it no longer finds a
    // match. The INI choice and the counter set below are stored after the client row, and their
    // absence at the end shows that the confirmation stopped there.
    o.grupos[0] = 0;
    o.dataMovFinal = true;
    o.contadores[0] = {true, QStringLiteral("5")};
    EXPECT_FALSE(cfg.confirma(o));
    ASSERT_FALSE(rec.vazio());
    // A failure can show more than one message, so all of them are searched for the success text,
    // while the save's own message has to be the last.
    for (const QString& t : rec.textos())
        EXPECT_NE(t, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_EQ(valor("SELECT ZOVEV_NIVELDETALHA FROM CADCLI"), QStringLiteral("E"));
    EXPECT_EQ(orvek::ini::readIniString(ctx.arquivoIni, "ZOVEV", "DATAMOVDIARIO"), QString());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PR_SEQGERENCIA"), QStringLiteral("0"));
}

TEST_F(Configuracoes, ANumberBoxWithoutANumberStopsBeforeTheSuccessMessage)
{
    prepara(false);
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    OpcoesGerais o = cfg.carrega();
    // "12a" starts with digits, so a lenient conversion would take it as 12; it has to be refused
    // as a whole. The valid change of remanejamento to 9 serves as a marker: the 3 still stored
    // afterwards shows that it was not reached.
    o.contadores[1] = {true, QStringLiteral("12a")};
    o.remanejamento = 9;
    EXPECT_FALSE(cfg.confirma(o));
    for (const QString& t : rec.textos())
        EXPECT_NE(t, QStringLiteral("Alteração efetuada com Sucesso!!!"));
    EXPECT_EQ(valor("SELECT ZOVEV_REMANEJAMENTO FROM CADCLI"), QStringLiteral("3"));
}

TEST_F(Configuracoes, CountersAndClientRowBelongToThePartition)
{
    prepara(true, 2);
    // Both rows belong to partition 1 while the session is on partition 2. The first tests reading
    // and overwriting, the second the deletion that an unticked counter causes.
    executa(
        "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, 1, '2026', 'Contrato.xml', '01', '90')");
    executa(
        "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, 1, '2026', 'Contrato_Fiscal.xml', '01', '8')");
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    OpcoesGerais o = cfg.carrega();
    EXPECT_EQ(o.grupos[0], 0);           // partition 2's 'M', not partition 1's 'E'
    EXPECT_FALSE(o.contadores[0].ativo); // partition 1's counter is not this session's
    o.grupos[0] = 1;
    o.contadores[0] = {true, QStringLiteral("3")};
    o.contadores[2].ativo = false;
    ASSERT_TRUE(cfg.confirma(o));

    EXPECT_EQ(valor("SELECT ZOVEV_NIVELDETALHA FROM CADCLI WHERE DB = 2"), QStringLiteral("E"));
    EXPECT_EQ(valor("SELECT ZOVEV_NIVELDETALHA FROM CADCLI WHERE DB = 1"), QStringLiteral("E"));
    // Partition 1 held 'E' from the start, so ZOVEV_CONTA is the telling column: a confirmation
    // writes it, and a value here would mean that the update had reached the other partition's
    // row.
    EXPECT_EQ(valor("SELECT ZOVEV_CONTA FROM CADCLI WHERE DB = 1"), QString());
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 AND TABELA = 'Contrato.xml'"), QStringLiteral("90"));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 2 AND TABELA = 'Contrato.xml'"), QStringLiteral("3"));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 AND TABELA = 'Contrato_Fiscal.xml'"), QStringLiteral("8"));

    // the bid-document counters likewise
    executa("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
            "VALUES (1, 1, '2025', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '03', '77')");
    // The row just inserted is dated 1 March 2025, which is before 15 March, so the partition is
    // the sole reason for it not to be found.
    EXPECT_FALSE(cfg.sequencias().documentoAnterior(QDate(2025, 3, 15)).has_value());
    ASSERT_TRUE(cfg.atualizaSequencia(QDate(2025, 3, 15), QStringLiteral("5")));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 AND TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"),
              QStringLiteral("77"));
    // With no earlier row in its own partition, the counter goes to the day before the reference
    // date: 15 March gives day 14, month 03, year 2025.
    EXPECT_EQ(valor("SELECT IDPESSOA || '.' || MES || '.' || ANO || '=' || ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 2 AND "
                    "TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"),
              QStringLiteral("14.03.2025=5"));
}

TEST_F(Configuracoes, BidDocumentCounterOfTheReferenceMonth)
{
    prepara(false);
    // In rows of this table name the key spells a date: IDPESSOA is the day, MES the month and ANO
    // the year. The two seeds are thus 1 February and 1 April 2025, and seen from 15 March the
    // later one must be passed over.
    executa(
        "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, '2025', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '02', '11')");
    executa(
        "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, '2025', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '04', '44')");
    // a contract counter of 1 February must survive the rewrite of the bid-document day
    executa("INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, '2025', 'Contrato.xml', '02', '9')");
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    const auto anterior = cfg.sequencias().documentoAnterior(QDate(2025, 3, 15));
    ASSERT_TRUE(anterior.has_value());
    EXPECT_EQ(anterior->data, QDate(2025, 2, 1));
    EXPECT_EQ(anterior->ultseq, QStringLiteral("11"));
    // strictly before: the row of the day itself does not count
    EXPECT_EQ(cfg.sequencias().documentoAnterior(QDate(2025, 4, 1))->data, QDate(2025, 2, 1));

    // The text is trimmed and then cut to five characters, so " 1234567 " is stored as 12345. It
    // replaces the 11 of 1 February, the latest earlier row, and that row keeps its date.
    ASSERT_TRUE(cfg.atualizaSequencia(QDate(2025, 3, 15), QStringLiteral(" 1234567 ")));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Alteração da sequência do mês de referência efetuada com sucesso!"));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML' AND MES = '02'"),
              QStringLiteral("12345"));
    // Still the February and April rows: the old one was replaced, and no third row dated 14 March
    // was added.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"),
              QStringLiteral("2"));
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE TABELA = 'Contrato.xml'"), QStringLiteral("9"));
    // The INI receives the reference date itself, not the date of the row that was rewritten.
    EXPECT_EQ(orvek::ini::readIniString(ctx.arquivoIni, "ZOVEV", "DATATEMPESTIVO"), QStringLiteral("15/03/2025"));

    // with no earlier row the counter is dated the day before
    executa("DELETE FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'");
    // An empty sequence is stored as 0, not refused.
    ASSERT_TRUE(cfg.atualizaSequencia(QDate(2025, 3, 15), QString()));
    EXPECT_EQ(valor("SELECT IDPESSOA || '.' || MES || '.' || ANO || '=' || ULTSEQ FROM PR_SEQGERENCIA "
                    "WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"),
              QStringLiteral("14.03.2025=0"));

    // no valid date: nothing is looked up or written
    EXPECT_FALSE(cfg.atualizaSequencia(QDate(), QStringLiteral("3")));
}

TEST_F(Configuracoes, AFailedCounterUpdateLeavesCounterAndIniAsTheyWere)
{
    prepara(false);
    executa(
        "INSERT INTO PR_SEQGERENCIA (IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES (1, '2025', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '02', '11')");
    // A known earlier date makes an unwanted write to the INI visible; without it, "unchanged" and
    // "never there" would look alike.
    orvek::ini::writeIniString(ctx.arquivoIni, "ZOVEV", "DATATEMPESTIVO", "01/01/2025");
    // the insert is refused after the delete ran
    executa("CREATE EXCEPTION E_SEQ 'contador recusado'");
    // The trigger refuses inserts into the whole table, so the counter row above has to be in
    // place before it is created.
    executa("CREATE TRIGGER T_SEQ FOR PR_SEQGERENCIA BEFORE INSERT AS BEGIN EXCEPTION E_SEQ; END");
    MensagemRecorder rec;
    ConfiguracoesGerais cfg(ctx);
    EXPECT_FALSE(cfg.atualizaSequencia(QDate(2025, 3, 15), QStringLiteral("99")));
    EXPECT_FALSE(rec.vazio()); // the error is shown, not swallowed
    for (const QString& t : rec.textos())
        EXPECT_FALSE(t.contains(QStringLiteral("sucesso")));
    // The 11 is back because the delete and the refused insert share one transaction, which was
    // rolled back.
    EXPECT_EQ(valor("SELECT ULTSEQ FROM PR_SEQGERENCIA"), QStringLiteral("11"));
    EXPECT_EQ(orvek::ini::readIniString(ctx.arquivoIni, "ZOVEV", "DATATEMPESTIVO"), QStringLiteral("01/01/2025"));
    // A transaction left open after the error would swallow or block whatever the connection is
    // used for next.
    EXPECT_FALSE(conexao.inTransaction());
}

// --- entity settings ----------------------------------------------------------------------

namespace {

// Entity 2 is inserted before entity 1, so finding PREFEITURA first proves the ordering by number.
// Partition 2 reuses number 1, so a read or an update that went by EMPRESA alone would touch the
// wrong body.
class Entidades : public Configuracoes
{
protected:
    void SetUp() override
    {
        prepara(true, 1);
        executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA')");
        executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CPF_CONT) VALUES (1, 1, 'PREFEITURA', '111.444.777-35')");
        executa("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (2, 1, 'OUTRA PARTICAO')");
    }
};

} // namespace

TEST_F(Entidades, EditConfirmAndReadBackOnlyThePartitionsRows)
{
    MensagemRecorder rec;
    ConfiguracoesEntidade ent(ctx);
    ent.abre();
    // Three rows exist; the one of partition 2 must not be counted.
    ASSERT_EQ(ent.dados().recordCount(), 2);
    EXPECT_EQ(ent.dados().value("NOME").toStringOrEmpty(), QStringLiteral("PREFEITURA"));
    ASSERT_TRUE(ent.alterar());
    ent.dados().setValue("CPF_CONT", QStringLiteral("529.982.247-25"));
    ent.dados().setValue("UF_CRC_CONT", QStringLiteral("MT"));
    ent.dados().setValue("COD_TCE", QStringLiteral("1111111"));
    ASSERT_TRUE(ent.confirmar());
    EXPECT_TRUE(rec.vazio());
    EXPECT_FALSE(ent.editando());
    EXPECT_EQ(valor("SELECT CPF_CONT || UF_CRC_CONT || COD_TCE FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 1"),
              QStringLiteral("529.982.247-25MT1111111"));
    EXPECT_EQ(valor("SELECT COALESCE(COD_TCE, '-') FROM TABEMPRESA WHERE DB = 2"), QStringLiteral("-"));

    // "Confirmar" with nothing changed commits quietly
    ASSERT_TRUE(ent.alterar());
    EXPECT_TRUE(ent.confirmar());
    EXPECT_TRUE(rec.vazio());
}

TEST_F(Entidades, CancelAfterAFailedConfirmDiscardsWhatItPosted)
{
    MensagemRecorder rec;
    ConfiguracoesEntidade ent(ctx);
    ent.abre();
    ASSERT_TRUE(ent.alterar());
    ent.dados().setValue("NOME_CONT", QStringLiteral("FULANO"));
    executa("UPDATE TABEMPRESA SET FONE = '3333' WHERE DB = 1 AND EMPRESA = 1"); // changed elsewhere meanwhile
    EXPECT_FALSE(ent.confirmar());
    // the reason of the refusal first, then the save's own message
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_FALSE(rec.at(0).texto.trimmed().isEmpty());
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    // Editing stays on after a refusal, so the user can correct the values or cancel.
    EXPECT_TRUE(ent.editando());
    EXPECT_FALSE(conexao.inTransaction());

    ent.cancelar();
    EXPECT_FALSE(ent.editando());
    EXPECT_FALSE(ent.dados().hasChanges());
    EXPECT_TRUE(ent.dados().isNull("NOME_CONT"));
    // the next confirmation sends nothing of the cancelled edit
    ASSERT_TRUE(ent.alterar());
    ent.dados().setValue("RG_CONT", QStringLiteral("123"));
    // Cancelling restores the values as they were read, with the old FONE, so a save would be
    // refused again. Reopening fetches '3333', and it also drops the RG typed above, which is why
    // that is set a second time.
    ent.abre(); // reread after the other station's change
    ASSERT_TRUE(ent.alterar());
    ent.dados().setValue("RG_CONT", QStringLiteral("123"));
    ASSERT_TRUE(ent.confirmar());
    // Reads as "-" for the NOME_CONT that was cancelled, 123 for RG_CONT and 3333 for the FONE set
    // by the other station.
    EXPECT_EQ(valor("SELECT COALESCE(NOME_CONT, '-') || RG_CONT || FONE FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 1"),
              QStringLiteral("-1233333"));
}

TEST(EntidadeCampos, RegistryNumberChecks)
{
    // A blank field is accepted, also when the edit mask leaves its dots and dash in it. For
    // 529.982.247 the weighted sums are 295 and 347; times ten, modulo 11, they give 2 and 5, so
    // -25 passes and -24 does not. 111.111.111-11 satisfies the same sums and is still refused, as
    // repeated digits are.
    const std::pair<const char*, bool> cpfs[] = {
        {"", true},
        {"   .   .   -  ", true},
        {"..-", true},
        {"529.982.247-25", true},
        {"529.982.247-24", false},
        {"111.111.111-11", false},
        {"529.98", false},
    };
    for (const auto& [v, ok] : cpfs)
        EXPECT_EQ(CPFAceito(QString::fromUtf8(v)), ok) << v;
    EXPECT_TRUE(CNPJAceito(QString()));
    EXPECT_TRUE(CNPJAceito(QStringLiteral("03.507.415/0001-44")));
    EXPECT_FALSE(CNPJAceito(QStringLiteral("03.507.415/0001-45")));
    EXPECT_EQ(MensagemCPFInvalido("CPF_FINAN"), QStringLiteral("Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"));
    EXPECT_EQ(MensagemCPFInvalido("NOME_FINAN"), QString());
    int cpf = 0;
    QSet<QString> colunas;
    // Guards the field table against slips when rows are added: a tab name that is not in the tab
    // list, a column entered twice, or a CPF column without an error message of its own.
    for (const CampoEntidade& c : CamposEntidade()) {
        EXPECT_TRUE(AbasEntidade().contains(QString::fromUtf8(c.aba))) << c.coluna;
        EXPECT_FALSE(colunas.contains(QLatin1String(c.coluna))) << c.coluna;
        colunas.insert(QLatin1String(c.coluna));
        if (c.tipo == CampoEntidade::CPF) {
            ++cpf;
            EXPECT_FALSE(MensagemCPFInvalido(QLatin1String(c.coluna)).isEmpty()) << c.coluna;
        }
    }
    // One CPF for each tab except the entity's own, which has a CNPJ instead.
    EXPECT_EQ(cpf, 5);
    EXPECT_EQ(UnidadesFederativas().size(), 27);
}

// --- manual-entry list --------------------------------------------------------------------

namespace {

// Walks the tree depth first. The counters, the deepest level and the set of codes are references
// shared by the whole walk, while nivel is a copy that grows by one for each descent. Groups are
// checked for duplicate codes just as leaves are.
void conta(const QList<ItemListaManual>& itens, int& grupos, int& folhas, int nivel, int& profundidade, QSet<QString>& codigos)
{
    profundidade = std::max(profundidade, nivel);
    for (const ItemListaManual& i : itens) {
        EXPECT_FALSE(codigos.contains(CodigoMenu(i.texto))) << i.texto.toStdString();
        codigos.insert(CodigoMenu(i.texto));
        if (i.grupo()) {
            ++grupos;
            conta(i.filhos, grupos, folhas, nivel + 1, profundidade, codigos);
        } else {
            ++folhas;
        }
    }
}

} // namespace

// The 30 items are those of the top level; with the nested ones the walk meets 17 groups and 98
// leaves, 115 codes in all, none repeated. Adding or removing an entry means updating these
// totals.
TEST(ListaManual, TreeShapeAndCodes)
{
    const auto& itens = ItensListaManual();
    EXPECT_EQ(itens.size(), 30);
    int grupos = 0, folhas = 0, profundidade = 0;
    QSet<QString> codigos;
    conta(itens, grupos, folhas, 1, profundidade, codigos);
    EXPECT_EQ(grupos, 17);
    EXPECT_EQ(folhas, 98);
    EXPECT_EQ(profundidade, 3);
    EXPECT_FALSE(codigos.contains(QStringLiteral("04.00")));
    EXPECT_EQ(CodigoMenu(QStringLiteral("01.01 - Lei")), QStringLiteral("01.01"));
    // The letter belongs to the code: 18.03a and 18.03b open different screens.
    EXPECT_EQ(CodigoMenu(QStringLiteral("18.03a - Investimento ( Modelo Antigo )")), QStringLiteral("18.03a"));
}

TEST(ListaManual, WhatEachCodeDoes)
{
    struct Caso
    {
        // Holds the window class for an item that opens a screen, and the message text for the
        // other kinds.
        const char* codigo;
        AcaoListaManual::Tipo tipo;
        const char* esperado;
    };
    using T = AcaoListaManual::Tipo;
    const Caso casos[] = {
        {"01.01", T::Tela, "TFrmLeiManual2"},
        {"18.03a", T::Tela, "TFrmRPPSInvest"},
        {"18.03b", T::Tela, "TFrmRPPSInvestMov"},
        {"28.00", T::Tela, "TFrmRelacionarPDF"},
        {"99.00", T::Tela, "TFrmRPPSImportar"},
        {"02.01", T::Mensagem, "Item de Menu foi Vetado."},
        {"11.04", T::Mensagem, "Item de Menu foi Vetado."},
        {"08.00", T::Mensagem, "Este Item foi Transferido para o Sistema Dadire > Liquidação."},
        {"11.06", T::Mensagem, "Informações adaptadas diretamente do Cadastro de Contrato!"},
        {"16.00", T::Mensagem, "Item de Menu foi Desativado por não ser mais obrigatório a utilização."},
        {"18.11", T::NaoEncontrado, "Item de Menu não Encontrado. Contate o Suporte!"},
    };
    for (const Caso& c : casos) {
        const AcaoListaManual a = AcaoDoCodigo(QString::fromUtf8(c.codigo));
        EXPECT_EQ(a.tipo, c.tipo) << c.codigo;
        EXPECT_EQ(a.tipo == T::Tela ? a.classe : a.texto, QString::fromUtf8(c.esperado)) << c.codigo;
        // 11.06 is the one code in this table whose action must carry the mensagemPlataforma flag.
        EXPECT_EQ(a.mensagemPlataforma, QLatin1String(c.codigo) == QLatin1String("11.06")) << c.codigo;
    }
}

} // namespace teste_configgeral
