// The LRF Cidadão files over a small exercise on a real database: bimester 1 of 2024
// (a leap year) for entities 1 and 3 of partition 1. Every expected line below was
// worked out by hand from the fixture (testdata/lrf/lrf.sql).
#include "tools/lrfcidadao.h"
#include "support/caminhosteste.h"

#include "app/dataset/fdconnection.h"
#include "platform/decimal.h"
#include "platform/fb/script.h"
#include "platform/fb/value.h"
#include "support/bancofbteste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_lrfcidadao {

using namespace orvek;
using tools::PeriodoLRF;
using tools::TGeradorLRF;

namespace {

// Returns empty bytes both for an empty file and for one that cannot be opened, so a missing file
// shows up in the comparisons as a difference from the expected lines and not as an error of its
// own.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the exact bytes expected in a file: Latin-1 text with CR LF after each line, the last one
// included. An empty list gives empty bytes.
QByteArray comCrLf(const QStringList& linhas)
{
    QByteArray r;
    for (const QString& l : linhas)
        r += l.toLatin1() + "\r\n";
    return r;
}

// Bimester b covers months 2b-1 and 2b, so 3 gives May and June. Bimester 1 is taken in 2024 and
// in 2025 because only the end of its second month differs, the 29th against the 28th of February.
TEST(LrfCidadao, PeriodOfEachBimester)
{
    struct
    {
        int bimestre, ano;
        const char *inicio1, *fim1, *inicio2, *fim2;
    } casos[] = {
        {1, 2024, "2024-01-01", "2024-01-31", "2024-02-01", "2024-02-29"},
        {1, 2025, "2025-01-01", "2025-01-31", "2025-02-01", "2025-02-28"},
        {3, 2026, "2026-05-01", "2026-05-31", "2026-06-01", "2026-06-30"},
        {6, 2026, "2026-11-01", "2026-11-30", "2026-12-01", "2026-12-31"},
    };
    for (const auto& c : casos) {
        const PeriodoLRF p = PeriodoLRF::DoBimestre(c.bimestre, c.ano);
        EXPECT_EQ(p.inicioMes1.toString(Qt::ISODate).toStdString(), c.inicio1);
        EXPECT_EQ(p.fimMes1.toString(Qt::ISODate).toStdString(), c.fim1);
        EXPECT_EQ(p.inicioMes2.toString(Qt::ISODate).toStdString(), c.inicio2);
        EXPECT_EQ(p.fimMes2.toString(Qt::ISODate).toStdString(), c.fim2);
    }
    // 0 and 7 are the nearest numbers outside 1 to 6; they must give a period that reports itself
    // invalid.
    EXPECT_FALSE(PeriodoLRF::DoBimestre(0, 2026).valido());
    EXPECT_FALSE(PeriodoLRF::DoBimestre(7, 2026).valido());
}

TEST(LrfCidadao, RevenueCodesAndAmountsAsWritten)
{
    // The first four digits are split one by one and the two groups after them are kept whole. The
    // five separators are written even when the code runs out: "1112.50" ends in a bare dot, and
    // "97" has four dots after the 7.
    EXPECT_EQ(tools::CodigoReceitaLRF(QStringLiteral("9721.01.00")), QStringLiteral("9.7.2.1.01.00"));
    EXPECT_EQ(tools::CodigoReceitaLRF(QStringLiteral("1112.50")), QStringLiteral("1.1.1.2.50."));
    EXPECT_EQ(tools::CodigoReceitaLRF(QStringLiteral("97")), QStringLiteral("9.7...."));
    // Each Decimal is an unscaled integer and its number of decimal places, so (150000, 2) is
    // 1500.00. The cases fix two decimals without a thousands separator and halves rounded away
    // from zero: -0.005 becomes -0,01, while 0.004 becomes 0.00. A null value is written as zero,
    // and an integer gains its two decimals.
    struct
    {
        fb::Value valor;
        QChar separador;
        const char* esperado;
    } casos[] = {
        {fb::Value(::Decimal(150000, 2)), QChar(u','), "1500,00"},
        {fb::Value(::Decimal(-123456789, 2)), QChar(u','), "-1234567,89"},
        {fb::Value(::Decimal(-5, 3)), QChar(u','), "-0,01"},
        {fb::Value(::Decimal(4, 3)), QChar(u'.'), "0.00"},
        {fb::Value(), QChar(u','), "0,00"},
        {fb::Value(7), QChar(u','), "7,00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(tools::ValorLRF(c.valor, c.separador).toStdString(), c.esperado);
}

// Gives each test a database of its own loaded from the fixture script, a generator bound to it,
// an empty output folder and the list of messages the run emitted.
class LrfCidadaoBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test writes to a folder that
        // was not created.
        ASSERT_TRUE(pasta.isValid());
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_DADOS_TESTE("/lrf/lrf.sql"));
        conexao = std::make_unique<app::TFDConnection>(*att);
        gerador = std::make_unique<TGeradorLRF>(conexao.get());
        // the fixture's partition 1
        conexao->setParticao(1);
        // The callback keeps a pointer to the fixture, which is valid for as long as the
        // generator, one of its members, exists.
        gerador->mensagem = [this](const QString& t) { mensagens << t; };
    }

    // The captions of all the boxes, in the order of CaixasLRF, as Gerar takes them. They include
    // the three that produce no file.
    QStringList todas() const
    {
        QStringList l;
        for (const tools::CaixaLRF& c : tools::CaixasLRF())
            l << c.legenda;
        return l;
    }

    // The order of these members matters: they are destroyed from last to first, so the generator
    // goes before the connection it points to, the connection before the attachment, and the
    // attachment before the database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    std::unique_ptr<TGeradorLRF> gerador;
    QTemporaryDir pasta;
    QStringList mensagens;
};

// One case of the parameterised test: a file name and its whole content, line by line, without the
// line ends that comCrLf adds.
struct ArquivoEsperado
{
    const char* nome;
    QStringList linhas;
};

// gtest finds this function by the argument's type, so it has to stay in the namespace of
// ArquivoEsperado. With it a failing case is reported by its file name.
void PrintTo(const ArquivoEsperado& a, std::ostream* os)
{
    *os << a.nome;
}

// The files can be checked against one another. DFS_ORCD's 15400,00 for 10;301 is 15000,00 plus
// 400,00 of DES_ORCD. In DFS_RZDA the first month's change of 1000,00 takes it to 16400,00, and
// the second month's -500,00 and 100,00 bring it to 16000,00. A changed fixture row therefore
// usually means new figures in several entries.
const ArquivoEsperado Esperados[] = {
    // Sign reversed; entity 2's code and partition 2's row left out.
    {"DED_ORCD.TXT", {"9.7.2.1.01.00;1500,00;", "9.7.2.1.01.00;200,50;"}},
    // One line per sheet; the sums over both sheets of the code.
    {"DED_RZDA.TXT", {"9.7.2.1.01.00;150,00;1000,00;30,00;1010,00;", "9.7.2.1.01.00;150,00;300,00;30,00;310,00;"}},
    {"DES_ORCD.TXT", {"3.1.90.11.00;15000,00;", "3.1.90.16.00;400,00;", "3.3.90.30.00;2000,00;", "4.4.90.51.00;3000,00;"}},
    // No line for the extra-budget sheet's category; changes of the month only.
    {"DES_RZDA.TXT",
     {"3.1.90.11.00;1000,00;560,00;800,00;760,00;1000,00;-500,00;", "3.1.90.16.00;40,00;0,00;0,00;40,00;0,00;100,00;",
      "3.3.90.30.00;200,00;0,00;0,00;150,00;0,00;0,00;"}},
    {"DFS_ORCD.TXT", {"10;301;15400,00;", "12;361;2000,00;"}},
    // Budget fields cumulative up to each month's end.
    {"DFS_RZDA.TXT",
     {"10;301;1040,00;800,00;16400,00;560,00;800,00;16000,00;", "12;361;200,00;0,00;2000,00;0,00;150,00;2000,00;"}},
    {"DSO_ORCD.TXT",
     {"1.11;15000,00;", "1.12;0,00;", "1.13;0,00;", "1.20;400,00;", "1.30;0,00;", "2.10;3000,00;", "2.20;0,00;", "2.30;0,00;"}},
    // Group 1.20's second month goes by the commitment's category: commitment 7
    // (sheet 100, category 3.1.90.34) counts there and not in 1.11's first month.
    {"DSA_ORCD.TXT",
     {"1.11;800,00;16000,00;760,00;14500,00;", "1.12;0,00;0,00;0,00;0,00;", "1.13;0,00;0,00;0,00;0,00;",
      "1.20;0,00;400,00;100,00;500,00;", "1.30;0,00;0,00;0,00;0,00;", "2.10;0,00;3000,00;300,00;3000,00;",
      "2.20;0,00;0,00;0,00;0,00;", "2.30;0,00;0,00;0,00;0,00;"}},
    {"REC_ORCD.TXT", {"1.1.1.2.50.00;5000,00;", "1.7.1.8.01.00;250,00;"}},
    // A code without collections in the first month writes 0,00 there.
    {"REC_RZDA.TXT", {"1.1.1.2.50.00;1200,00;5100,00;300,00;5150,00;", "1.7.1.8.01.00;0,00;250,00;20,00;250,00;"}},
};

class LrfCidadaoArquivo : public LrfCidadaoBase, public ::testing::WithParamInterface<ArquivoEsperado>
{};

// Generates one file at a time through GerarArquivo and compares all its bytes, so the order of
// the lines and the final CR LF count as well as the amounts.
TEST_P(LrfCidadaoArquivo, WritesTheHandComputedLines)
{
    const ArquivoEsperado& e = GetParam();
    const QString nome = QString::fromLatin1(e.nome);
    const tools::ConsultaLRF c = tools::ConsultaArquivoLRF(nome, PeriodoLRF::DoBimestre(1, 2024), {1, 3});
    QString erro;
    // The generator's own error text is attached to the failure; the comparison below would be
    // pointless without a file.
    ASSERT_TRUE(gerador->GerarArquivo(nome, c, pasta.path(), &erro)) << erro.toStdString();
    EXPECT_EQ(ler(pasta.filePath(nome)).toStdString(), comCrLf(e.linhas).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Arquivos, LrfCidadaoArquivo, ::testing::ValuesIn(Esperados),
                         [](const ::testing::TestParamInfo<ArquivoEsperado>& i) {
                             // gtest accepts only letters, digits and underscores in a case name,
                             // so the extension is cut: DED_ORCD.TXT becomes DED_ORCD.
                             return QString::fromLatin1(i.param.nome).section(u'.', 0, 0).toStdString();
                         });

// An empty entity list means no filter by entity. The first code rises from 5000,00 for entities 1
// and 3 to 5999,00, so 999,00 comes from outside those two, while the second stays at 250,00.
TEST_F(LrfCidadaoBase, WithoutEntitiesEveryEntityOfThePartitionCounts)
{
    const QString nome = QStringLiteral("REC_ORCD.TXT");
    ASSERT_TRUE(gerador->GerarArquivo(nome, tools::ConsultaArquivoLRF(nome, PeriodoLRF::DoBimestre(1, 2024), {}),
                                      pasta.path(), nullptr));
    EXPECT_EQ(ler(pasta.filePath(nome)).toStdString(),
              comCrLf({"1.1.1.2.50.00;5999,00;", "1.7.1.8.01.00;250,00;"}).toStdString());
}

TEST_F(LrfCidadaoBase, AWholeRunWritesTenFilesAndItsSummary)
{
    int passos = 0;
    gerador->avancaArquivo = [&passos] { ++passos; };
    QStringList sqls;
    gerador->sql = [&sqls](const QString& t) { sqls << t; };
    // A folder typed without its final separator.
    const TGeradorLRF::Resultado r = gerador->Gerar(todas(), 1, 2024, {1, 3}, pasta.path());
    EXPECT_EQ(r.criados, 10);
    EXPECT_EQ(r.falhas, 0);
    // The progress callback runs once per box, also for the three without a file: 10 + 3.
    EXPECT_EQ(passos, 13);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 10);
    // Ten messages, one per file, and then the three closing lines, which is why the summary is
    // read from index 10.
    ASSERT_EQ(mensagens.size(), 13);
    EXPECT_EQ(mensagens.first(), QStringLiteral("Arquivo DED_ORCD.TXT criado com sucesso!"));
    EXPECT_EQ(mensagens.mid(10), (QStringList{".: Finalizei :.", "10 arquivo(s) criado(s) com sucesso!",
                                              "0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"}));
    // The SQL callback receives one text per generated file, with a header naming the file ahead
    // of the query.
    ASSERT_EQ(sqls.size(), 10);
    EXPECT_TRUE(sqls.first().startsWith(QStringLiteral("\n-- ############ DED_ORCD.TXT) ############\n\nSELECT ")));
}

// These three boxes advance the progress but count neither as created nor as failed, and the
// closing lines are still sent.
TEST_F(LrfCidadaoBase, OnlyRedBoxesWriteNothing)
{
    int passos = 0;
    gerador->avancaArquivo = [&passos] { ++passos; };
    const TGeradorLRF::Resultado r
        = gerador->Gerar({QStringLiteral("Div_rzda.txt"), QStringLiteral("Dpr_orcd.txt"), QStringLiteral("Dpr_rzda.txt")}, 1,
                         2024, {}, pasta.path());
    EXPECT_EQ(r.criados + r.falhas, 0);
    EXPECT_EQ(passos, 3);
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(mensagens, (QStringList{".: Finalizei :.", "0 arquivo(s) criado(s) com sucesso!",
                                      "0 arquivo(s) NÃO CRIADO(S) por algum ERRO!"}));
}

// A query that fails (a table missing) and a file that cannot be written each fail
// their file only; the run goes on and a file already in the folder stays whole.
TEST_F(LrfCidadaoBase, AFailedFileIsCountedAndTheRunGoesOn)
{
    {
        // The block ends the transaction before the run starts. Firebird carries out the drop at
        // commit, so without it the table would still be there for the queries.
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("DROP TABLE RECALP"));
        tr.commit();
    }
    // An earlier file with recognisable content, which tells a file left alone from one emptied or
    // rewritten.
    QFile antigo(pasta.filePath(QStringLiteral("REC_RZDA.TXT")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("ANTIGO\r\n");
    antigo.close();
    const TGeradorLRF::Resultado r
        = gerador->Gerar({QStringLiteral("Ded_orcd.txt"), QStringLiteral("Ded_rzda.txt"), QStringLiteral("Rec_rzda.txt")}, 1,
                         2024, {1, 3}, pasta.path());
    // Ded_orcd.txt comes out even without the table, while the two others fail. The failure of the
    // second box does not stop the third from being tried.
    EXPECT_EQ(r.criados, 1);
    EXPECT_EQ(r.falhas, 2);
    EXPECT_EQ(ler(pasta.filePath(QStringLiteral("REC_RZDA.TXT"))), QByteArray("ANTIGO\r\n"));
    // No file existed under this name before the run, so a failed query must not leave even an
    // empty one.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("DED_RZDA.TXT"))));
    EXPECT_TRUE(mensagens.contains(QStringLiteral("==> ERRO NA CRIAÇÃO DO ARQUIVO:  DED_RZDA.TXT")));
    EXPECT_EQ(mensagens.mid(mensagens.size() - 2),
              (QStringList{"1 arquivo(s) criado(s) com sucesso!", "2 arquivo(s) NÃO CRIADO(S) por algum ERRO!"}));
}

TEST_F(LrfCidadaoBase, AFileThatCannotBeWrittenLeavesNoPartialFile)
{
    // This subfolder is never created, so the output file cannot be opened in it.
    const QString semPasta = pasta.filePath(QStringLiteral("nao_existe"));
    const TGeradorLRF::Resultado r = gerador->Gerar({QStringLiteral("Ded_orcd.txt")}, 1, 2024, {}, semPasta);
    EXPECT_EQ(r.falhas, 1);
    // Hidden files are listed too, so that a temporary file left behind in the parent folder would
    // be noticed.
    EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace

// The demo exercise: a run of the second bimester (the March budget changes) over
// every entity writes the ten files, with rows in the expense files.
TEST(LrfCidadaoDemo, TheSecondBimesterOfTheDemoWritesItsFiles)
{
    // Uses its own objects instead of the fixture, since its data are the demo scripts for 2026.
    // They are declared in order of dependence, as in the fixture.
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att, 2026);
    app::TFDConnection conexao(att);
    conexao.setParticao(1);
    TGeradorLRF gerador(&conexao);
    QStringList todas;
    for (const tools::CaixaLRF& c : tools::CaixasLRF())
        todas << c.legenda;
    QTemporaryDir pasta;
    const TGeradorLRF::Resultado r = gerador.Gerar(todas, 2, 2026, {}, pasta.path());
    EXPECT_EQ(r.criados, 10);
    EXPECT_EQ(r.falhas, 0);
    // Only the presence of lines is checked here, not their amounts.
    for (const char* nome : {"DES_ORCD.TXT", "DES_RZDA.TXT", "DFS_ORCD.TXT", "DFS_RZDA.TXT", "REC_ORCD.TXT", "REC_RZDA.TXT"})
        EXPECT_GT(ler(pasta.filePath(QString::fromLatin1(nome))).count("\r\n"), 0) << nome;
    // The eight groups are written whether or not they have amounts, as the zero lines of the
    // hand-worked table show, so the count does not depend on the data.
    EXPECT_EQ(ler(pasta.filePath(QStringLiteral("DSO_ORCD.TXT"))).count("\r\n"), 8);
}

} // namespace teste_lrfcidadao
