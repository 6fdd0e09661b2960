// The PPA execution file: created empty with its eleven fields, each variant of the computation
// (plan actions, cut-off, liquidations, value 0), a stored period never computed again, and the
// file read back by our reader and by the independent one.
#include "entry/acts/ppaexecucao.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetreader.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ppaexecucao {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Gives each test its own temporary database and folder, so neither rows nor the XML file pass
// from one test to the next.
class PPAExecucaoTest : public ::testing::Test
{
protected:
    // The file's path is only composed here; nothing exists at it until a test calls the code.
    void SetUp() override
    {
        // The context is one object for the whole process. The copy is taken before the change so
        // TearDown can put it back for the tests that follow.
        salvo = DatasetContext::instance();
        // The dataset layer keeps reads to this partition, which is why the rows inserted below
        // carry DB = 4.
        DatasetContext::instance().particaoSessao = [] { return 4; };
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
        arquivo = tmp.filePath(QStringLiteral("PPAExecucao.XML"));
    }
    // The connection was built on the attachment, so it has to go first.
    void TearDown() override
    {
        conn.reset();
        att.reset();
        DatasetContext::instance() = salvo;
    }
    // Commits in a transaction of its own, so the rows are there for the queries the tested
    // functions run through the connection.
    void exec(const QString& sql)
    {
        fb::Transaction tr(*att);
        tr.execute(sql);
        tr.commit();
    }
    // The current rows of the file by project/activity: the fields after the codes.
    QHash<QString, QList<QVariant>> linhas()
    {
        // Reads the saved file and not a packet in memory, so the tests see what was really
        // written. The key is like "2001/04" and the list holds the whole row: 7 is the value, 8
        // the goal, 9 the financial percentage, 10 the physical one. Two rows with one key would
        // leave a single entry, which the size checks would show.
        const DataPacket p = loadPacketFile(arquivo);
        QHash<QString, QList<QVariant>> r;
        for (int i = 0; i < p.rowCount(); ++i)
            r.insert(p.value(i, QStringLiteral("PRAT_Numero")).toString() + QLatin1Char('/')
                         + p.value(i, QStringLiteral("PPA_Competencia")).toString(),
                     p.row(i).values);
        return r;
    }

    // Declared ahead of the attachment and connection, so it is destroyed after them.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    DatasetContext salvo;
    // Removes the folder and the XML file in it when the fixture is destroyed.
    QTemporaryDir tmp;
    QString arquivo;
};

// Checks the structure three ways: through the project's reader, in the raw XML and through the
// independent reader.
TEST_F(PPAExecucaoTest, AMissingFileIsCreatedEmptyWithItsElevenFields)
{
    VerificaArquivoPPA(arquivo);
    const DataPacket p = loadPacketFile(arquivo);
    const QStringList nomes{"Empresa",
                            "FN_Codigo",
                            "SFN_Codigo",
                            "PRG_Codigo",
                            "PRAT_Numero",
                            "PPA_Exercicio",
                            "PPA_Competencia",
                            "PPA_VALOR",
                            "PPA_META",
                            "PPAEX_PercMetaFinanceira",
                            "PPAEX_PercMetaFisica"};
    // Stops the test on a wrong count, before the loop asks for fields that may not exist.
    ASSERT_EQ(p.fieldCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(p.field(i).name, nomes.at(i));
    EXPECT_EQ(p.rowCount(), 0);
    // The raw bytes show the attribute names and types as written; reading back with the same
    // library could hide an error made alike in writing and reading.
    const QByteArray bytes = [&] {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"Empresa\" fieldtype=\"i4\"/>")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"PRAT_Numero\" fieldtype=\"string\" SUBTYPE=\"FixedChar\" WIDTH=\"5\"/>"))
        << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("<FIELD attrname=\"PPA_VALOR\" fieldtype=\"r8\"/>")) << bytes.toStdString();
    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    // The count takes the trailing space with it, so only the text "FIELD " is counted.
    EXPECT_EQ(l.saida.count(QStringLiteral("FIELD ")), 11) << l.saida.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 0"))) << l.saida.toStdString();

    // an existing file is left as it is
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (4, 1, '2026')"));
    // The plan tables are empty, so no row comes back and the file is not rewritten. The exercise
    // used is the argument, not the CADCLI row.
    EXPECT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("04"), QStringLiteral("2026")), ApuracaoPPA::Vazia);
    VerificaArquivoPPA(arquivo);
    EXPECT_EQ(loadPacketFile(arquivo).rowCount(), 0);
}

// Two actions of the plan are expected for entity 1, among rows that differ from them in one
// condition each. The same data then serves a repeated period, a later one and a year past the
// plan.
TEST_F(PPAExecucaoTest, From2026TheCurrentValuesAndTheLiquidationsUpToTheCutOff)
{
    exec(QStringLiteral("INSERT INTO TABFUNCAO (PK_TABFUNCAO, DB, FUNCAO) VALUES (1, 4, '04')"));
    exec(QStringLiteral("INSERT INTO TABSUBFUNCAO (PK_TABSUBFUNCAO, DB, SUBFUNCAO) VALUES (1, 4, '122')"));
    exec(QStringLiteral("INSERT INTO TABPROGRAMA (PK_TABPROGRAMA, DB, PROGRAMA) VALUES (1, 4, '0001')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV) VALUES (1, 4, '2001')"));
    exec(QStringLiteral("INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV) VALUES (2, 4, '1002')"));
    exec(QStringLiteral("INSERT INTO PLA_PPAPROG (PK_PLA_PPAPROG, DB, FK_TABPROGRAMA, PPA) VALUES (1, 4, 1, 'S')"));
    exec(QStringLiteral("INSERT INTO PLA_PPAPROG (PK_PLA_PPAPROG, DB, FK_TABPROGRAMA, PPA) VALUES (2, 4, 1, 'N')"));
    // The markers are entity, programme, project, first-year value and first-year goal. The
    // second-year value is fixed at 9, so taking the wrong year's column for 2026 would change the
    // sums.
    const QString acao
        = QStringLiteral("INSERT INTO PLA_PPAACOES (DB, EMPRESA, FK_PLA_PPAPROG, FK_TABFUNCAO, FK_TABSUBFUNCAO, "
                         "FK_TABPROJATIV, VLR1_ATU, META1_ATU, VLR2_ATU) VALUES (4, %1, %2, 1, 1, %3, %4, %5, 9)");
    exec(acao.arg(1).arg(1).arg(1).arg(600).arg(6));
    exec(acao.arg(1).arg(1).arg(1).arg(400).arg(4));  // the same action twice: summed
    exec(acao.arg(1).arg(1).arg(2).arg(0).arg(5));    // value 0
    exec(acao.arg(1).arg(2).arg(1).arg(7000).arg(7)); // a programme outside the plan
    exec(acao.arg(2).arg(1).arg(1).arg(9000).arg(9)); // another entity
    // Liquidations reach an action through two steps: PKEMP 70 leads to FICHA 7 and project 2001,
    // PKEMP 80 to FICHA 8 and project 1002.
    exec(QStringLiteral(
        "INSERT INTO DESDIS (DB, EMPRESA, FICHA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) VALUES (4, 1, 7, '04', '122', '0001', '2001')"));
    exec(QStringLiteral(
        "INSERT INTO DESDIS (DB, EMPRESA, FICHA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) VALUES (4, 1, 8, '04', '122', '0001', '1002')"));
    exec(QStringLiteral("INSERT INTO DESPES (DB, PKEMP, FICHA) VALUES (4, 70, 7)"));
    exec(QStringLiteral("INSERT INTO DESPES (DB, PKEMP, FICHA) VALUES (4, 80, 8)"));
    // Dated on the cut-off itself, which is included. The next row is one day later, so period
    // "04" leaves it out and period "08" takes it in.
    exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, DATAE, VADEM) VALUES (4, 70, DATE '2026-04-30', 250.00)"));
    exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, DATAE, VADEM) VALUES (4, 70, DATE '2026-05-01', 100.00)"));
    // A liquidation against the action of value 0, to show that the percentage stays 0 and does
    // not divide by zero.
    exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, DATAE, VADEM) VALUES (4, 80, DATE '2026-03-01', 40.00)"));

    ASSERT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("04"), QStringLiteral("2026")), ApuracaoPPA::Calculada);
    auto r = linhas();
    ASSERT_EQ(r.size(), 2);
    // 600 + 400 gives the value 1000 and 6 + 4 the goal 10; 250 liquidated of 1000 is 25 percent.
    EXPECT_EQ(r.value(QStringLiteral("2001/04")),
              (QList<QVariant>{1, QStringLiteral("04"), QStringLiteral("122"), QStringLiteral("0001"), QStringLiteral("2001"),
                               QStringLiteral("2026"), QStringLiteral("04"), 1000.0, 10.0, 25.0, 0.0}));
    // The row is stored although its value is 0, and it keeps its goal of 5.
    EXPECT_EQ(r.value(QStringLiteral("1002/04")),
              (QList<QVariant>{1, QStringLiteral("04"), QStringLiteral("122"), QStringLiteral("0001"),
                               QStringLiteral("1002"), QStringLiteral("2026"), QStringLiteral("04"), 0.0, 5.0, 0.0, 0.0}));

    // the same period again computes nothing, even after the plan changed
    exec(QStringLiteral("UPDATE PLA_PPAACOES SET VLR1_ATU = 1"));
    // The values in the plan are now 1, so a new calculation would give other figures than those
    // stored.
    EXPECT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("04"), QStringLiteral("2026")), ApuracaoPPA::Existente);
    EXPECT_EQ(linhas().size(), 2);
    // Two rows match, so project 2001 is back at 500 + 500 = 1000 for the next period.
    exec(QStringLiteral(
        "UPDATE PLA_PPAACOES SET VLR1_ATU = 500 WHERE FK_TABPROJATIV = 1 AND FK_PLA_PPAPROG = 1 AND EMPRESA = 1"));
    // The cut-off is now 31 August, so the liquidation of 1 May counts as well: 250 + 100 = 350.
    ASSERT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("08"), QStringLiteral("2026")), ApuracaoPPA::Calculada);
    r = linhas();
    // Two rows of "04" and two of "08": the new period is added beside the old one.
    ASSERT_EQ(r.size(), 4);
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("2001/08")).at(9).toDouble(), 35.0); // 350 of 1000
    // The earlier period keeps its 25 although the whole file was written again.
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("2001/04")).at(9).toDouble(), 25.0);

    const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
    EXPECT_TRUE(l.ok) << l.erro.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 4"))) << l.saida.toStdString();
    EXPECT_TRUE(l.saida.contains(QStringLiteral("PRAT_Numero=2001"))) << l.saida.toStdString();

    // after 2029 the plan has no value: empty values, percent 0
    ASSERT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("12"), QStringLiteral("2030")), ApuracaoPPA::Calculada);
    r = linhas();
    // The CASE over the exercise has no branch for 2030 and no ELSE, so the sum is null and the
    // field stays empty.
    EXPECT_TRUE(r.value(QStringLiteral("2001/12")).at(7).isNull());
    EXPECT_DOUBLE_EQ(r.value(QStringLiteral("2001/12")).at(9).toDouble(), 0.0);
}

// Three actions differ by type and by law: a 'NV' one that counts in full, an 'IN' one that
// appears with zeros, and one whose law is dated after the cut-off and must not appear.
TEST_F(PPAExecucaoTest, Before2026TheNewValueOfThePlanYearAndNoneForIncluded)
{
    // Both laws start in 2022, so 2025 is ANOINI + 3 and the fourth-year columns apply. This law
    // precedes the cut-off of 31 August 2025; the next is dated 1 September, one day too late.
    exec(QStringLiteral(
        "INSERT INTO PPA_CADASTRO (DB, CODLEI, ANOINI, DTLEI, LEI, MODULO) VALUES (4, 1, '2022', DATE '2021-12-20', '100', 'PPA')"));
    exec(QStringLiteral(
        "INSERT INTO PPA_CADASTRO (DB, CODLEI, ANOINI, DTLEI, LEI, MODULO) VALUES (4, 2, '2022', DATE '2025-09-01', '130', 'PPA')"));
    exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA, PPA) VALUES (4, 5, '0002', 'S')"));
    // The first-year columns hold 111 and 1, figures that would show up in the result if the wrong
    // plan year were read.
    const QString acao
        = QStringLiteral("INSERT INTO PPA_ACOES (DB, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, CODLEI, "
                         "ANO1, ANO4, META1, META4) VALUES (4, 1, '10', '301', '%1', '%2', 5, %3, 111, %4, 1, %5)");
    exec(acao.arg(QStringLiteral("2002"), QStringLiteral("NV")).arg(1).arg(800).arg(8));
    exec(acao.arg(QStringLiteral("1003"), QStringLiteral("IN")).arg(1).arg(500).arg(5));
    exec(acao.arg(QStringLiteral("2004"), QStringLiteral("NV")).arg(2).arg(900).arg(9)); // law after the cut-off
    exec(QStringLiteral(
        "INSERT INTO DESDIS (DB, EMPRESA, FICHA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) VALUES (4, 1, 9, '10', '301', '0002', '2002')"));
    exec(QStringLiteral("INSERT INTO DESPES (DB, PKEMP, FICHA) VALUES (4, 90, 9)"));
    // Falls on the cut-off day and still counts: 200 of 800 is 25 percent.
    exec(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, DATAE, VADEM) VALUES (4, 90, DATE '2025-08-31', 200.00)"));

    ASSERT_EQ(ApuraPeriodoPPA(*conn, arquivo, 1, QStringLiteral("08"), QStringLiteral("2025")), ApuracaoPPA::Calculada);
    const auto r = linhas();
    // Only laws in force at the cut-off contribute, so project 2004 is missing.
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r.value(QStringLiteral("2002/08")),
              (QList<QVariant>{1, QStringLiteral("10"), QStringLiteral("301"), QStringLiteral("0002"),
                               QStringLiteral("2002"), QStringLiteral("2025"), QStringLiteral("08"), 800.0, 8.0, 25.0, 0.0}));
    // From index 7 on: value, goal and both percentages. They are zeros and not empty, because the
    // CASE gives 0 for a type other than 'NV'; the 500 and 5 entered are ignored.
    EXPECT_EQ(r.value(QStringLiteral("1003/08")).mid(7), (QList<QVariant>{0.0, 0.0, 0.0, 0.0}));

    // CriteriosPPA takes its exercise from this row, and "2025" leads it to the older branch.
    exec(QStringLiteral("INSERT INTO CADCLI (DB, EMPRESA, MEXER) VALUES (4, 1, '2025')"));
    const QString c = CriteriosPPA(*conn);
    // Compares the entire text, so the carriage returns, the spaces before some of them and the
    // order of the lines are all fixed by this test.
    EXPECT_EQ(c, QStringLiteral(
                     "Critérios para Cálculo das Informações\r\rOK - Módulo do PPA\rOK - Programas do PPA\rOK - Ações do PPA\r"
                     "OK - Nro/Data da Lei do PPA registrados: \rLEI: 100 / Data da Lei: 20/12/2021\r"
                     "Certificar que a data da lei do PPA NÃO esteja em branco e \rNÃO seja maior que do período indicado ! \r"
                     "Obs: O Percentual da Meta Física Não é Calculado !\r"));
}

// Needs no database, so it does without the fixture. The cut-off dates are checked here too, with
// a month of 30 days and two of 31.
TEST(PercentualFinanceiroPPA, ValueZeroOrEmptyGivesZero)
{
    EXPECT_DOUBLE_EQ(PercentualFinanceiroPPA(QVariant(200.0), 50.0), 25.0);
    EXPECT_DOUBLE_EQ(PercentualFinanceiroPPA(QVariant(0.0), 50.0), 0.0);
    // A negative value is treated like zero and does not give a negative percentage.
    EXPECT_DOUBLE_EQ(PercentualFinanceiroPPA(QVariant(-10.0), 50.0), 0.0);
    EXPECT_DOUBLE_EQ(PercentualFinanceiroPPA(QVariant(), 50.0), 0.0);
    EXPECT_EQ(CortePPA(QStringLiteral("04"), QStringLiteral("2026")), QDate(2026, 4, 30));
    EXPECT_EQ(CortePPA(QStringLiteral("08"), QStringLiteral("2026")), QDate(2026, 8, 31));
    EXPECT_EQ(CortePPA(QStringLiteral("12"), QStringLiteral("2026")), QDate(2026, 12, 31));
}

} // namespace

} // namespace teste_ppaexecucao
