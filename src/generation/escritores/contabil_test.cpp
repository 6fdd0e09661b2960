// The accounting family on a real database: the ledger repairs of the journal and
// movement writers (entry numbers, entry classes, the XML mark, the ledger lock)
// asserted in the database, case by case; a failure at any step or at the file's
// save leaves every touched table as it was; a second partition with the same entity
// and exercise is never touched nor sent; the files equal hand-written goldens.
// The fixture is in support/contabilteste.h.
#include "generation/escritores/contabil_comum.h"
#include "support/casopelonometeste.h"
#include "support/ambienteteste.h"
#include "support/contabilteste.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil {

using contabilteste::Arquivos;
using contabilteste::Caixa;
using contabilteste::ContabilTest;
using contabilteste::Deposito;
using contabilteste::ler;
using contabilteste::Linha;

namespace {

using casopelonome::PrintTo;

// ---- The ledger repairs, case by case ------------------------------------------------

struct CasoLivro
{
    const char* nome;
    QString tipo;
    QString mes;
    QList<Linha> linhas;
    QStringList esperado; // partition 3 after the run
    QString entidade = QStringLiteral("1");
};

class LedgerCases : public ContabilTest, public ::testing::WithParamInterface<CasoLivro>
{};

TEST_P(LedgerCases, RenumbersInTheDatabaseAndRestoresTheLock)
{
    const CasoLivro& c = GetParam();
    inserir(c.linhas);
    const QStringList outraAntes = livro(4);
    rodar(c.tipo, c.mes, {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QString::fromLatin1(c.nome), c.entidade);
    EXPECT_EQ(livro(3), c.esperado);
    // the other partition, with the same entity, exercise and lines, stays as it was
    EXPECT_EQ(livro(4), outraAntes);
    EXPECT_EQ(trava(3, 1), QStringLiteral("05.03.2026"));
    EXPECT_EQ(trava(4, 1), QStringLiteral("01.02.2026"));
    for (const QString& a : alteracoes(QStringLiteral("CONDIA_TCE")))
        EXPECT_TRUE(a.startsWith(QStringLiteral("3:"))) << a.toStdString();
    for (const QString& a : alteracoes(QStringLiteral("TABEMPRESA")))
        EXPECT_TRUE(a.startsWith(QStringLiteral("3:1:"))) << a.toStdString();
}

// Entries 3, 8, 20 and 100 of entity 1 and entries 5 and 12 of entity 2, out of order.
QList<Linha> linhasDuasEntidades()
{
    return {{1, "3", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
            {2, "3", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
            {3, "8", "2026-01-01", "1", "1.00-01", Caixa, "2.00", "0"},
            {4, "8", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
            {5, "8", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
            {6, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0", nullptr, "OUTRA", 2},
            {7, "100", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
            {8, "20", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
            {9, "12", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00", nullptr, "OUTRA", 2}};
}

// Dates in March are before the lock of 5 March only on days 1 to 5: those lines can
// only change with the lock lifted.
INSTANTIATE_TEST_SUITE_P(
    Journal, LedgerCases,
    ::testing::Values(CasoLivro{"J3_one_date_one_number",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                 {2, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"},
                                 {3, "102", "2026-03-02", "5", "5.R.006", Caixa, "7.00", "0"},
                                 {4, "102", "2026-03-02", "5", "5.R.006", Deposito, "0", "7.00"}},
                                {"1=1/5", "2=1/5", "3=102/5", "4=102/5"}},
                      CasoLivro{"J3_two_dates_two_numbers",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                 {2, "101", "2026-03-03", "5", "5.R.006", Deposito, "0", "5.00"}},
                                {"1=1/5", "2=2/5"}},
                      CasoLivro{"J5_totals_differ_nothing",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "7", "2026-03-02", "5", "1.01-01", Caixa, "10.00", "0"},
                                 {2, "8", "2026-03-02", "5", "1.01-01", Deposito, "0", "4.00"}},
                                {"1=7/5", "2=8/5"}},
                      CasoLivro{"J5_totals_equal_one_number",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "7", "2026-03-02", "5", "1.01-01", Caixa, "10.00", "0"},
                                 {2, "8", "2026-03-03", "5", "1.01-01", Deposito, "0", "10.00"},
                                 {3, "9", "2026-03-03", "5", "1.01-01", Caixa, "3.00", "3.00"}},
                                {"1=1/5", "2=1/5", "3=9/5"}},
                      // the class is a text: "13" and "33" sort before "4", so only the class-5 entry is
                      // one of the merge's, and alone it does not balance: nothing changes
                      CasoLivro{"J5_classes_compared_as_text",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "7", "2026-03-02", "5", "1.01-01", Caixa, "10.00", "0"},
                                 {2, "8", "2026-03-03", "13", "1.01-01", Deposito, "0", "6.00"},
                                 {3, "9", "2026-03-03", "33", "1.01-01", Deposito, "0", "4.00"}},
                                {"1=7/5", "2=8/13", "3=9/33"}},
                      // entries 7 and "8 " balance together (10 against 10): every line of the entity's
                      // month under 7 or 8 takes the new number, the class-13 line of 8 too (left out of
                      // the sums, not of the entry) and "8 " as 8; the other entity's 8 and April's 7 keep theirs
                      CasoLivro{"J5_every_line_of_the_numbers_in_the_entitys_month",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "7", "2026-03-02", "5", "1.01-01", Caixa, "10.00", "0"},
                                 {2, "8 ", "2026-03-03", "5", "1.01-01", Deposito, "0", "10.00"},
                                 {3, "8", "2026-03-04", "13", "1.01-01", Deposito, "0", "4.00"},
                                 {4, "8", "2026-03-02", "5", "1.01-01", Caixa, "3.00", "0", nullptr, "OUTRA", 2},
                                 {5, "7", "2026-04-02", "5", "1.01-01", Caixa, "1.00", "0"}},
                                {"1=1/5", "2=1/5", "3=1/13", "4=8/5", "5=7/5"}},
                      // an account of the other partition's chart only: its line is not one of the month's
                      CasoLivro{"J5_chart_of_the_partition",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "7", "2026-03-02", "5", "1.01-01", Caixa, "10.00", "0"},
                                 {2, "8", "2026-03-03", "5", "1.01-01", "99911010100", "0", "10.00"}},
                                {"1=7/5", "2=8/5"}},
                      CasoLivro{"J4_class_10_groups",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, nullptr, "2026-03-02", "10", "2.01-01", Caixa, "10.00", "0", "G1"},
                                 {2, "0", "2026-03-02", "10", "2.01-01", Deposito, "0", "10.00", "G1"},
                                 {3, "55", "2026-03-04", "10", "2.01-01", Caixa, "4.00", "0", "G1"},
                                 {4, "0", "2026-03-02", "10", "2.01-01", Caixa, "5.00", "5.00", "G2"},
                                 {5, "60", "2026-03-02", "10", "2.01-01", Caixa, "4.00", "0", "G3"},
                                 {6, "60", "2026-04-02", "10", "2.01-01", Deposito, "0", "4.00", "G1"}},
                                {"1=1/10", "2=1/10", "3=1/10", "4=2/10", "5=60/10", "6=60/10"}},
                      // J3 renumbers every line of the entry's date and entity, whatever its event, its
                      // number compared without trailing blanks ("100 " is 100); the other entity's 100 and
                      // the 100 of another date keep theirs. J5 then finds 1 (10 against 8) and the 100 of
                      // 03.03 unbalanced, their totals apart: nothing more
                      CasoLivro{"J3_every_line_of_the_entrys_date",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                 {2, "100 ", "2026-03-02", "5", "1.01-01", Deposito, "0", "3.00"},
                                 {3, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"},
                                 {4, "100", "2026-03-02", "5", "5.R.006", Caixa, "1.00", "0", nullptr, "OUTRA", 2},
                                 {5, "100", "2026-03-03", "5", "1.01-01", Caixa, "2.00", "0"}},
                                {"1=1/5", "2=1/5", "3=1/5", "4=100/5", "5=100/5"}},
                      // a class-10 group is its AUTOMA without trailing blanks; a line without AUTOMA and
                      // the other entity's G1 are in no group of the run
                      CasoLivro{"J4_groups_by_their_text",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, nullptr, "2026-03-02", "10", "2.01-01", Caixa, "10.00", "0", "G1"},
                                 {2, "0", "2026-03-02", "10", "2.01-01", Deposito, "0", "10.00", "G1 "},
                                 {3, "0", "2026-03-02", "10", "2.01-01", Caixa, "3.00", "3.00"},
                                 {4, "0", "2026-03-02", "10", "2.01-01", Caixa, "1.00", "1.00", "G1", "OUTRA", 2}},
                                {"1=1/10", "2=1/10", "3=0/10", "4=0/10"}},
                      // the groups take their numbers in AUTOMA's order as the ledger sorts its text,
                      // code by code ("G10" before "G2", capitals before small letters), whatever the
                      // order of their lines
                      CasoLivro{"J4_groups_in_the_order_of_their_text",
                                TiposCarga::CargaMensal,
                                "03",
                                {{1, "0", "2026-03-02", "10", "2.01-01", Caixa, "1.00", "1.00", "Gb"},
                                 {2, "0", "2026-03-02", "10", "2.01-01", Caixa, "2.00", "2.00", "G2"},
                                 {3, nullptr, "2026-03-03", "10", "2.01-01", Caixa, "3.00", "3.00", "GB"},
                                 {4, "0", "2026-03-03", "10", "2.01-01", Caixa, "4.00", "4.00", "G10"}},
                                {"1=4/10", "2=2/10", "3=3/10", "4=1/10"}},
                      CasoLivro{"J7_gaps_closed",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "7", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {3, "7", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
                                 {4, "9", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=5/1", "2=6/1", "3=6/1", "4=7/1"}},
                      CasoLivro{"J7_numbers_as_numbers",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "9", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "10", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=9/1", "2=10/1"}},
                      CasoLivro{"J7_unnumbered_first",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, nullptr, "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "0", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {3, "5", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
                                 {4, "7", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=0/1", "2=0/1", "3=5/1", "4=6/1"}},
                      // a number below 0 keeps the line-by-line walk, which starts again from the
                      // number of the line that follows a 0 it wrote: -1 stays, entry 3's first
                      // line takes 0 and its second 3, 7 follows as 4
                      CasoLivro{"J7_a_number_below_0_walks",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "-1", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "3", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {3, "3", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
                                 {4, "7", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=-1/1", "2=0/1", "3=3/1", "4=4/1"}},
                      // no line of the load: the gaps of the others stay
                      CasoLivro{"J7_no_line_of_the_load",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "3", "2026-01-01", "5", "1.01-01", Caixa, "1.00", "0"},
                                 {2, "9", "2026-01-01", "5", "1.01-01", Deposito, "0", "1.00"}},
                                {"1=3/5", "2=9/5"}},
                      // entity 1's entries 3, 8, 20 and 100 become 3 to 6, every line of an entry
                      // alike; the other entity's lines are not the run's and keep theirs
                      CasoLivro{"J7_entries_of_the_entity",
                                TiposCarga::CargaInicial,
                                "01",
                                linhasDuasEntidades(),
                                {"1=3/1", "2=3/1", "3=4/1", "4=4/1", "5=4/1", "6=5/1", "7=6/1", "8=5/1", "9=12/1"}},
                      // every entity: one sequence over the lines of both
                      CasoLivro{"J7_entries_of_every_entity",
                                TiposCarga::CargaInicial,
                                "01",
                                linhasDuasEntidades(),
                                {"1=3/1", "2=3/1", "3=5/1", "4=5/1", "5=5/1", "6=4/1", "7=8/1", "8=7/1", "9=6/1"},
                                QStringLiteral("0")},
                      // the opening lines are the entity's classes 0 and 1 whatever their day: a line
                      // of June or March is numbered with those of the first day, a month's line
                      // dated between them is no opening line and keeps its number
                      CasoLivro{"J7_opening_lines_of_any_day",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "9", "2026-03-20", "1", "1.00-01", Deposito, "0", "1.00"},
                                 {3, "20", "2026-02-10", "3", "4.01-01", Caixa, "1.00", "0"},
                                 {4, "12", "2026-06-30", "0", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=5/1", "2=6/1", "3=20/3", "4=7/0"}},
                      // an opening line without a date is one of the load's lines all the same
                      CasoLivro{"J7_opening_line_without_date",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {2, "9", nullptr, "1", "1.00-01", Deposito, "0", "1.00"},
                                 {3, "12", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"1=5/1", "2=6/1", "3=7/1"}},
                      // a line without key counts in the sequence but cannot be written: it keeps
                      // its number, the keyed line of its entry takes the new one
                      CasoLivro{"J7_line_without_key",
                                TiposCarga::CargaInicial,
                                "01",
                                {{1, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                 {0, "9", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0", nullptr, "LANCAMENTO DE TESTE",
                                  1, true},
                                 {3, "9", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
                                 {4, "12", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"}},
                                {"=9/1", "1=5/1", "3=6/1", "4=7/1"}},
                      CasoLivro{"J1_J8_closing_events_december",
                                TiposCarga::CargaMensal,
                                "12",
                                {{1, "70", "2026-12-31", "4", "8.13-22", Caixa, "1.00", "0"},
                                 {2, "70", "2026-12-31", "32", "8.13-23", Deposito, "0", "1.00"},
                                 {3, "71", "2026-12-31", "32", "8.11-01", Deposito, "0", "1.00"}},
                                {"1=70/33", "2=70/33", "3=71/32"}}),
    [](const ::testing::TestParamInfo<CasoLivro>& i) { return std::string(i.param.nome); });

// The 5.R.006 step works from the month's lines read once: the entries are their numbers'
// texts, the other entity's lines of an entry's date and the lines of another date stay.
INSTANTIATE_TEST_SUITE_P(JournalFromTheMonth, LedgerCases,
                         ::testing::Values(
                             // "08" and "8" are two entries ("8 " is 8), each unbalanced: both take the date's new
                             // number with the entity's other line of 8 that day; the other entity's "08", the 8 of
                             // 03.03 and the balanced 9 keep theirs. J5 then finds only the 8 of 03.03 unbalanced
                             CasoLivro{"J3_numbers_by_their_text_the_other_entitys_lines_stay",
                                       TiposCarga::CargaMensal,
                                       "03",
                                       {{1, "08", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                        {2, "8 ", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"},
                                        {3, "8", "2026-03-02", "5", "1.01-01", Deposito, "0", "6.00"},
                                        {4, "08", "2026-03-02", "5", "5.R.006", Caixa, "2.00", "0", nullptr, "OUTRA", 2},
                                        {5, "8", "2026-03-03", "5", "1.01-01", Caixa, "1.00", "0"},
                                        {6, "9", "2026-03-02", "5", "5.R.006", Caixa, "5.00", "0"},
                                        {7, "9", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"}},
                                       {"1=1/5", "2=1/5", "3=1/5", "4=08/5", "5=8/5", "6=9/5", "7=9/5"}},
                             // the lines without number are an entry of their own, unbalanced on 03.02: the date's
                             // number goes to its lines of the empty number, the unnumbered line keeps none; 40 of
                             // 03.03 takes the next. J5 then joins 1 and 2, which balance with the unnumbered line
                             CasoLivro{"J3_lines_without_number_and_the_empty_number",
                                       TiposCarga::CargaMensal,
                                       "03",
                                       {{1, nullptr, "2026-03-02", "5", "5.R.006", Caixa, "3.00", "0"},
                                        {2, "", "2026-03-02", "5", "1.01-01", Deposito, "0", "1.00"},
                                        {3, "40", "2026-03-03", "5", "5.R.006", Deposito, "0", "2.00"}},
                                       {"1=-/5", "2=3/5", "3=3/5"}}),
                         [](const ::testing::TestParamInfo<CasoLivro>& i) { return std::string(i.param.nome); });

// ---- A rerun sends the numbers the first run sent ----------------------------------

struct CasoRepeticao
{
    const char* nome;
    QString tipo;
    QString mes;
    QList<Linha> linhas;
    QStringList primeira; // partition 3 after the first run, the repairs' own numbers
    QStringList segunda;  // after the same load run again on that ledger
    bool comMarca = true; // the ledger has the sent-number column before the first run
};

class RerunCases : public ContabilTest, public ::testing::WithParamInterface<CasoRepeticao>
{};

// The entry numbers' generator at 900, as a ledger whose entries the accounting product
// numbered from it: each repair draws 901, 902, ... The first run numbers as the repairs
// do; the same load again on the repaired ledger sends every entry under the number the
// first file gave it and writes the same file.
TEST_P(RerunCases, TheSecondRunSendsTheNumbersOfTheFirst)
{
    const CasoRepeticao& c = GetParam();
    inserir(c.linhas);
    {
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        DefinirSeqSagres(base, 900);
        // (the test log reads the column: it goes first)
        if (!c.comMarca)
            fb::runScript(att, QStringLiteral("DROP TRIGGER TAU_CONDIA_TCE_LOG_TESTE; COMMIT; "
                                              "ALTER TABLE CONDIA_TCE DROP SEQ_SAGRES_ENVIADO; COMMIT;"));
    }
    const QString diario = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML");
    rodar(c.tipo, c.mes, {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("primeira"));
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(livro(3), c.primeira);
    {
        // the run added the column it marks the lines with
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        EXPECT_FALSE(tr.queryValue(QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONDIA_TCE' "
                                                  "AND RDB$FIELD_NAME = 'SEQ_SAGRES_ENVIADO'"))
                         .isNull());
    }
    const QByteArray primeiroArquivo = rodada.arquivo(diario);
    rodar(c.tipo, c.mes, {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("segunda"));
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(livro(3), c.segunda);
    EXPECT_EQ(rodada.arquivo(diario).toStdString(), primeiroArquivo.toStdString());
    EXPECT_EQ(trava(3, 1), QStringLiteral("05.03.2026"));
}

INSTANTIATE_TEST_SUITE_P(Journal, RerunCases,
                         ::testing::Values(
                             // J3 joins 100 and 101 of 02.03 under 901, which is still unbalanced (10 against 5):
                             // the next run's J3 finds it again and would draw 902
                             CasoRepeticao{"J3_entry_still_unbalanced",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                            {2, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"},
                                            {3, "102", "2026-03-02", "5", "5.R.006", Caixa, "7.00", "0"},
                                            {4, "102", "2026-03-02", "5", "5.R.006", Deposito, "0", "7.00"}},
                                           {"1=901/5", "2=901/5", "3=102/5", "4=102/5"},
                                           {"1=901/5", "2=901/5", "3=102/5", "4=102/5"}},
                             // a lone unbalanced entry draws its own new number on the first run and keeps it
                             CasoRepeticao{"J3_lone_entry",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                            {2, "100", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"}},
                                           {"1=901/5", "2=901/5"},
                                           {"1=901/5", "2=901/5"}},
                             // J3 makes 901 of 100 and 101 (10 against 4), J5 joins it with 200 (6 of credit)
                             // as 902; the next run's J3 takes the 5.R.006 lines out of 902 again (903) and J5
                             // joins them back (904): the entry has the lines it was sent with
                             CasoRepeticao{"J3_then_J5",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                            {2, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"},
                                            {3, "200", "2026-03-03", "5", "1.01-01", Deposito, "0", "6.00"}},
                                           {"1=902/5", "2=902/5", "3=902/5"},
                                           {"1=902/5", "2=902/5", "3=902/5"}},
                             // a 5.R.006 half whose other side is no amount at all counts it as 0: the two halves of
                             // 02.03 are unbalanced and become one entry, which balances
                             CasoRepeticao{"J3_missing_amount_counts_0",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", nullptr},
                                            {2, "101", "2026-03-02", "5", "5.R.006", Deposito, nullptr, "10.00"}},
                                           {"1=901/5", "2=901/5"},
                                           {"1=901/5", "2=901/5"}},
                             // the initial load: J3 gives 6 the number 901 and J7 closes the gaps (5, 7, 901 become
                             // 5, 6, 7); on the rerun J3 draws 902 for entry 7, which takes its number back
                             CasoRepeticao{"J3_J7_initial",
                                           TiposCarga::CargaInicial,
                                           "01",
                                           {{1, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
                                            {2, "5", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00"},
                                            {3, "6", "2026-01-01", "1", "5.R.006", Caixa, "3.00", "0"},
                                            {4, "7", "2026-01-01", "1", "1.00-01", Caixa, "2.00", "0"},
                                            {5, "7", "2026-01-01", "1", "1.00-01", Deposito, "0", "2.00"}},
                                           {"1=5/1", "2=5/1", "3=7/1", "4=6/1", "5=6/1"},
                                           {"1=5/1", "2=5/1", "3=7/1", "4=6/1", "5=6/1"}},
                             // another entity's entry under the old number 100 beside the lone entry: the number
                             // stays theirs on the first run (901 drawn), and on the rerun 902 gives 901 back, the
                             // other entity's lines untouched by the repairs keeping 100
                             CasoRepeticao{
                                 "J3_lone_entry_beside_another_entity",
                                 TiposCarga::CargaMensal,
                                 "03",
                                 {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                  {2, "100", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"},
                                  {3, "100", "2026-03-02", "5", "1.01-01", Caixa, "3.00", "0", nullptr, "OUTRA", 2},
                                  {4, "100", "2026-03-02", "5", "1.01-01", Deposito, "0", "3.00", nullptr, "OUTRA", 2}},
                                 {"1=901/5", "2=901/5", "3=100/5", "4=100/5"},
                                 {"1=901/5", "2=901/5", "3=100/5", "4=100/5"}},
                             // a database without the sent mark gets it from the first run, which numbers as on a
                             // ledger that has it: 901 for the two entries joined, kept on the rerun
                             CasoRepeticao{"without_the_column_joined",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                            {2, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"}},
                                           {"1=901/5", "2=901/5"},
                                           {"1=901/5", "2=901/5"},
                                           false},
                             // ...and a lone entry draws its own new number and keeps it
                             CasoRepeticao{"without_the_column_lone",
                                           TiposCarga::CargaMensal,
                                           "03",
                                           {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                            {2, "100", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"}},
                                           {"1=901/5", "2=901/5"},
                                           {"1=901/5", "2=901/5"},
                                           false}),
                         [](const ::testing::TestParamInfo<CasoRepeticao>& i) { return std::string(i.param.nome); });

// The renumbering's condition inside one server block: each value a typed input
// parameter in its own place, the markers in quoted text and comments left alone.
TEST(BlocoComParametros, EveryValueBecomesATypedParameterInItsPlace)
{
    struct Caso
    {
        TComandoSql comando;
        QString parametros;
        QString sql;
    };
    const QList<Caso> casos = {
        {{QStringLiteral(" (A.IE IN ('0','1')) "), {}}, QString(), QStringLiteral(" (A.IE IN ('0','1')) ")},
        {{QStringLiteral("A.DATAE BETWEEN ? AND ? AND (C.EMPRESA = ?) AND A.EVENTO <> ?"),
          {QDate(2026, 12, 1), QDate(2026, 12, 31), qint64(1), QStringLiteral("8.13-22")}},
         QStringLiteral("(P1 DATE = ?, P2 DATE = ?, P3 BIGINT = ?, P4 VARCHAR(7) = ?)"),
         QStringLiteral("A.DATAE BETWEEN :P1 AND :P2 AND (C.EMPRESA = :P3) AND A.EVENTO <> :P4")},
        {{QStringLiteral("A.DISCRI <> 'Quem? O''?' AND \"A?\".UG = ? -- ?\n AND /* ? */ A.DATAE < ?"),
          {qint64(2), QDateTime(QDate(2026, 1, 1), QTime(0, 0))}},
         QStringLiteral("(P1 BIGINT = ?, P2 TIMESTAMP = ?)"),
         QStringLiteral("A.DISCRI <> 'Quem? O''?' AND \"A?\".UG = :P1 -- ?\n AND /* ? */ A.DATAE < :P2")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando.sql.toStdString());
        const TBlocoSql b = BlocoComParametros(c.comando);
        EXPECT_EQ(b.parametros, c.parametros);
        EXPECT_EQ(b.sql, c.sql);
    }
    // markers and values that do not pair are refused, never sent half bound
    EXPECT_THROW(BlocoComParametros({QStringLiteral("A.UG = ? AND A.DB = ?"), {qint64(1)}}), ErroGeracao);
    EXPECT_THROW(BlocoComParametros({QStringLiteral("A.UG = 1"), {qint64(1)}}), ErroGeracao);
}

TEST_F(ContabilTest, TheLockIsLiftedOnlyAroundEachStepAndAnEntityWithoutLockIsNotWritten)
{
    inserir({{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
             {2, "101", "2026-03-03", "5", "5.R.006", Deposito, "0", "5.00"},
             {3, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0", nullptr, "OUTRA", 2}});
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("TRAVA"));
    // one bracket per J3 update and one around the sent mark of the file's lines: cleared,
    // then written back with the same date
    EXPECT_EQ(alteracoes(QStringLiteral("TABEMPRESA")),
              (QStringList{"3:1:2026-03-05>null", "3:1:null>2026-03-05", "3:1:2026-03-05>null", "3:1:null>2026-03-05",
                           "3:1:2026-03-05>null", "3:1:null>2026-03-05"}));
    EXPECT_EQ(alteracoes(QStringLiteral("ENVIADO")), (QStringList{"3:1:->1", "3:2:->2"}));
    limparAlteracoes();
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("SEMTRAVA"),
          QStringLiteral("2"));
    EXPECT_EQ(alteracoes(QStringLiteral("TABEMPRESA")), QStringList());
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList{"3:3:100/5>3/5"});
    EXPECT_EQ(alteracoes(QStringLiteral("ENVIADO")), QStringList{"3:3:->3"});
    EXPECT_EQ(trava(3, 2), QStringLiteral("null"));
}

// The journal's selection of the entity's month on a ledger with only its keys and the
// (UG, DATAE) index: with TABEMPRESA outer-joined, the entity named on C alone leaves
// the engine a walk over every line of the year; named on A too, it reads the entity's
// month by that index.
// The ledger with only its keys and the (UG, DATAE) index: the movement indexes on
// CONDIA_TCE dropped.
void semIndicesDeMovimentoDoLivro(fb::Attachment& att)
{
    fb::Transaction tr(att);
    for (const char* indice : {"IX_CONDIA_TCE_DATAE", "IX_CONDIA_TCE_PKEMP", "IX_CONDIA_TCE_SEQUENCIA"})
        tr.execute(QStringLiteral("DROP INDEX ") + QString::fromLatin1(indice));
    tr.commit();
}

TEST(JournalPlan, TheEntitysMonthIsReadByItsIndexWithoutTheDateIndex)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    semIndicesDeMovimentoDoLivro(att);
    const QString selecao
        = QStringLiteral("SELECT A.SEQUENCIA FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                         "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB WHERE (A.DATAE BETWEEN ? AND ?) "
                         "AND (CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30) AND (C.EMPRESA = ?) ");
    const auto plano = [&](const QString& sql) {
        fb::Transaction tr(att);
        const QString p = fb::Statement(tr, sql + QStringLiteral("AND A.DB = 3")).plan(true);
        tr.commit();
        return p;
    };
    const QString soC = plano(selecao);
    EXPECT_TRUE(soC.contains(QStringLiteral("Table \"CONDIA_TCE\" as \"A\" Full Scan"))) << soC.toStdString();
    const QString comA = plano(selecao + QStringLiteral("AND (A.UG = ?) "));
    EXPECT_FALSE(comA.contains(QStringLiteral("Table \"CONDIA_TCE\" as \"A\" Full Scan"))) << comA.toStdString();
    EXPECT_TRUE(comA.contains(QStringLiteral("Index \"IX_CONDIA_TCE_UG\" Range Scan"))) << comA.toStdString();
}

// The chart row of each of the month's lines: the chart is read once into a hash and
// every line takes its row from it, with and without the ledger's date index; by the
// chart's (BALCO, DB) index the engine looked it up once per line.
TEST(JournalPlan, TheChartIsHashedOnceForTheMonthsLines)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    const auto plano = [&] {
        fb::Transaction tr(att);
        const QString p
            = fb::Statement(tr, QStringLiteral("SELECT A.SEQUENCIA, B.TAG FROM CONDIA_TCE A") + contabil::JuncaoPlanoDaLinha
                                    + QStringLiteral("WHERE (A.DATAE BETWEEN ? AND ?) AND A.UG = ? AND A.DB = 3"))
                  .plan(true);
        tr.commit();
        return p;
    };
    for (const bool comIndiceDaData : {true, false}) {
        if (!comIndiceDaData)
            semIndicesDeMovimentoDoLivro(att);
        const QString p = plano();
        EXPECT_TRUE(p.contains(QStringLiteral("Hash Join"))) << p.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("Table \"CONPLA_TCE\" as \"B\" Full Scan"))) << p.toStdString();
        EXPECT_FALSE(p.contains(QStringLiteral("IX_CONPLA_TCE_BALCO"))) << p.toStdString();
        EXPECT_FALSE(p.contains(QStringLiteral("Table \"CONDIA_TCE\" as \"A\" Full Scan"))) << p.toStdString();
    }
}

// The entity row of each of the month's lines, once the selection names the entity and
// the partition: the entity's row is read once, before the month's lines, with and
// without the ledger's date index; by the entities' key the engine looked one up on
// every line. The lines are those the outer join with the entity named on C selected:
// the entity's, in the partition, when the partition has its row.
TEST(JournalPlan, TheEntityIsReadOnceForTheMonthsLines)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, COD_TCE) VALUES (3, 1, '111')"));
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, COD_TCE) VALUES (3, 2, '222')"));
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, COD_TCE) VALUES (5, 1, '555')"));
        for (const int particao : {3, 4, 5})
            tr.execute(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (?, '111', '1')"), {particao});
        // (partition, entity, date): the month's lines of entity 1 in partition 3 (or 5) are
        // selected; partition 4 has no row of the entity, entity 2 is another, and a line of
        // no entity or of another month is not the entity's month.
        const struct
        {
            int db;
            std::optional<int> ug;
            QDate data;
        } linhas[] = {
            {3, 1, QDate(2026, 3, 5)},  {3, 1, QDate(2026, 3, 31)}, {4, 1, QDate(2026, 3, 5)},  {3, 2, QDate(2026, 3, 5)},
            {3, {}, QDate(2026, 3, 5)}, {3, 1, QDate(2026, 4, 1)},  {5, 1, QDate(2026, 3, 10)},
        };
        for (const auto& l : linhas)
            tr.execute(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, DATAE, BALCO, IE) VALUES (?, ?, ?, '111', '5')"),
                       {l.db, l.ug ? fb::Value(*l.ug) : fb::Value(), l.data});
        tr.commit();
    }
    const auto selecao = [&](const QString& juncao, int particao) -> QString {
        return QStringLiteral("SELECT A.DB, C.COD_TCE FROM CONDIA_TCE A") + contabil::JuncaoPlanoDaLinha + juncao
               + QStringLiteral("WHERE (A.DATAE BETWEEN '2026-03-01' AND '2026-03-31') AND (C.EMPRESA = 1) AND (A.UG = 1) "
                                "AND A.DB = %1 ORDER BY A.DATAE")
                     .arg(particao);
    };
    const auto externa = [&](int particao) {
        return selecao(QStringLiteral("LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB "), particao);
    };
    const auto interna = [&](int particao) {
        return selecao(contabil::JuncaoEntidadeDaLinha + QStringLiteral(" AND C.DB = %1 ").arg(particao), particao);
    };
    const auto linhasDe = [&](const QString& sql) {
        fb::Transaction tr(att);
        QStringList r;
        {
            fb::Statement st(tr, sql);
            st.execute();
            while (st.fetch())
                r << QStringLiteral("%1:%2").arg(st.value(0).toInt()).arg(st.value(1).toString());
        }
        tr.commit();
        return r;
    };
    const QList<std::pair<int, QStringList>> casos
        = {{3, {QStringLiteral("3:111"), QStringLiteral("3:111")}}, {4, {}}, {5, {QStringLiteral("5:555")}}};
    for (const auto& [particao, esperadas] : casos) {
        EXPECT_EQ(linhasDe(externa(particao)), esperadas) << particao;
        EXPECT_EQ(linhasDe(interna(particao)), esperadas) << particao;
    }
    for (const bool comIndiceDaData : {true, false}) {
        if (!comIndiceDaData)
            semIndicesDeMovimentoDoLivro(att);
        fb::Transaction tr(att);
        const QString p = fb::Statement(tr, interna(3)).plan(true);
        tr.commit();
        // The entity's row first (the outer stream), the month's lines then by their index.
        const qsizetype entidade = p.indexOf(QStringLiteral("\"TABEMPRESA\" as \"C\""));
        const qsizetype linhas = p.indexOf(QStringLiteral("\"CONDIA_TCE\" as \"A\""));
        EXPECT_TRUE(entidade >= 0 && linhas > entidade) << p.toStdString();
        EXPECT_FALSE(p.contains(QStringLiteral("Table \"CONDIA_TCE\" as \"A\" Full Scan"))) << p.toStdString();
        EXPECT_EQ(linhasDe(interna(3)), casos.first().second);
    }
}

TEST_F(ContabilTest, NoGapsMeansNoWrite)
{
    inserir({{1, "3", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
             {2, "4", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
             {3, "5", "2026-01-01", "1", "1.00-01", Deposito, "0", "2.00"}});
    rodar(TiposCarga::CargaInicial, QStringLiteral("01"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("SEMLACUNA"));
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());
    // the lock is lifted only around the sent mark of the file's three lines
    EXPECT_EQ(alteracoes(QStringLiteral("TABEMPRESA")), (QStringList{"3:1:2026-03-05>null", "3:1:null>2026-03-05"}));
    EXPECT_EQ(alteracoes(QStringLiteral("ENVIADO")), (QStringList{"3:1:->3", "3:2:->4", "3:3:->5"}));
    EXPECT_TRUE(QFile::exists(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")));
}

// ---- Failures leave the database as it was -------------------------------------------

struct CasoFalha
{
    const char* nome;
    QString tipo;
    QString mes;
    QString arquivo;
    QPair<QString, QString> falhar; // session variable of the test trigger
    bool salvarFalha;               // the file cannot be saved
    QString mensagem;               // beginning of the run's failure message
    bool nivelM = false;            // detail level "M": the closing marks element changes
};

class FailureCases : public ContabilTest, public ::testing::WithParamInterface<CasoFalha>
{};

TEST_P(FailureCases, EveryTouchedTableIsAsBefore)
{
    const CasoFalha& c = GetParam();
    // one line of each step: an unbalanced 5.R.006 pair of a locked day, a class-10
    // group, a gap for the renumbering, closing events and an element change
    inserir({{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0", nullptr, "J3"},
             {2, "101", "2026-03-02", "5", "5.R.006", Deposito, "0", "5.00"},
             {3, nullptr, "2026-03-03", "10", "2.01-01", Caixa, "4.00", "4.00", "G1", "J4"},
             {4, "5", "2026-01-01", "1", "1.00-01", Caixa, "1.00", "0"},
             {5, "9", "2026-01-01", "1", "1.00-01", Deposito, "0", "1.00", nullptr, "J7"},
             {6, "40", "2026-12-31", "31", "8.12-01", Caixa, "1.00", "0"},
             {7, "42", "2026-12-31", "31", "8.12-01", Deposito, "0", "1.00", nullptr, "J7E"},
             {8, "43", "2026-12-31", "33", "8.13-22", Caixa, "1.00", "1.00"},
             {9, "44", "2026-12-31", "31", "9.14-03", Caixa, "1.00", "1.00"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET DESALD = 900 WHERE SEQUENCIA = 9"));
    alteracaoDeElemento();
    if (c.nivelM)
        sql(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3"));
    limparAlteracoes();
    const QStringList antes = livro(3);
    if (c.salvarFalha) {
        // a folder where the file should go: the old file cannot be removed, the save fails
        ASSERT_TRUE(QDir().mkpath(QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(c.nome)) + QLatin1Char('/')
                                  + c.arquivo + QStringLiteral(".XML")));
    }
    try {
        rodar(c.tipo, c.mes, {c.arquivo}, QString::fromLatin1(c.nome), QStringLiteral("1"), c.falhar);
        ADD_FAILURE() << "the run did not fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().startsWith(c.mensagem)) << e.mensagem().toStdString();
    } catch (const std::exception& e) {
        EXPECT_TRUE(c.mensagem.isEmpty()) << e.what();
    }
    EXPECT_EQ(livro(3), antes);
    EXPECT_EQ(trava(3, 1), QStringLiteral("05.03.2026"));
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());
    EXPECT_EQ(alteracoes(QStringLiteral("TABEMPRESA")), QStringList());
    EXPECT_FALSE(QFileInfo(saida + c.arquivo + QStringLiteral(".XML")).isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, FailureCases,
    ::testing::Values(
        CasoFalha{"J3",
                  TiposCarga::CargaMensal,
                  "03",
                  "LANCAMENTO_CONTABIL_DIARIO_TCE",
                  {"FALHAR_DISCRI", "J3"},
                  false,
                  "Erro(2) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"},
        CasoFalha{"J4",
                  TiposCarga::CargaMensal,
                  "03",
                  "LANCAMENTO_CONTABIL_DIARIO_TCE",
                  {"FALHAR_DISCRI", "J4"},
                  false,
                  "Erro(4) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"},
        CasoFalha{"J7",
                  TiposCarga::CargaInicial,
                  "01",
                  "LANCAMENTO_CONTABIL_DIARIO_TCE",
                  {"FALHAR_DISCRI", "J7"},
                  false,
                  "Erro(11) durante a renumeração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"},
        // the closing load: J1 moved the events to class 4 and J7 renumbered before J8 fails
        CasoFalha{"J8", TiposCarga::Encerramento, "13", "LANCAMENTO_CONTABIL_DIARIO_TCE", {"FALHAR_IE", "33"}, false, ""},
        // the file is replaced by rename over the old one: a folder in its place fails the write
        CasoFalha{"JournalSave",
                  TiposCarga::Encerramento,
                  "13",
                  "LANCAMENTO_CONTABIL_DIARIO_TCE",
                  {},
                  true,
                  "Não foi possível gravar o arquivo"},
        CasoFalha{"M2", TiposCarga::Encerramento, "13", "MOVIMENTO_CONTA_CONTABIL_ZOVEV", {"FALHAR_IE", "33"}, false, ""},
        CasoFalha{"MovementSave",
                  TiposCarga::CargaMensal,
                  "12",
                  "MOVIMENTO_CONTA_CONTABIL_ZOVEV",
                  {},
                  true,
                  "Não foi possível gravar o arquivo"},
        // M1 marked the element change with XML = 1 before M2 fails
        CasoFalha{"M2_after_the_mark",
                  TiposCarga::Encerramento,
                  "13",
                  "MOVIMENTO_CONTA_CONTABIL_ZOVEV",
                  {"FALHAR_IE", "33"},
                  false,
                  "",
                  true}),
    [](const ::testing::TestParamInfo<CasoFalha>& i) { return std::string(i.param.nome); });

// ---- The files of each load against hand-written goldens -----------------------------

class ExerciseFiles : public ContabilTest
{
protected:
    void SetUp() override
    {
        ContabilTest::SetUp();
        fb::Attachment att(db.params());
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contabil/exercicio.sql"));
        aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    }

    QString avisoReceita() const
    {
        return QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.0000|Tabela de Especificação Receitas 2026|A|0|"
                              "Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2026.XML\", erro: "
                              "\"Tabela \"ESPECIFICACAO_RECEITA_2026.xml\" do APLIC não encontrada na pasta do programa "
                              "do APLIC (")
               + aplic
               + QStringLiteral("). Verifique a pasta do APLIC nas Configurações Gerais e se o APLIC está "
                                "atualizado.\"|Verificar se respectivo arquivo está na pasta de geração");
    }
};

TEST_F(ExerciseFiles, EveryLoadWritesItsFilesAndRepairsOnlyItsPartition)
{
    const QStringList outra = livro(4);
    rodar(TiposCarga::CargaInicial, QStringLiteral("01"), Arquivos, QStringLiteral("INICIAL"));
    EXPECT_EQ(achados(), QStringList{avisoReceita()});
    compararComGabarito(QStringLiteral("inicial"), {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"});
    // entry 3 closed the gap; nothing else moved
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")),
              (QStringList{"3:11:1/1>1/1", "3:12:1/1>1/1", "3:13:3/1>2/1", "3:14:3/1>2/1"}));
    limparAlteracoes();

    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("00"), Arquivos, QStringLiteral("PLANEJAMENTO"));
    EXPECT_EQ(achados(), QStringList{avisoReceita()});
    compararComGabarito(QStringLiteral("planejamento"), {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"});
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());

    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), Arquivos, QStringLiteral("MENSAL"));
    EXPECT_EQ(achados(),
              (QStringList{avisoReceita(),
                           "LANCAMENTO_CONTABIL_DIARIO_TCE.0008|Cód. Receita|E|4|Descrição do Lançamento \"34\" não pode "
                           "ser vazio|Módulo Diario > Lançamento de Rotina > Manutenção > Procure o lançamento e insira "
                           "uma descrição."}));
    compararComGabarito(QStringLiteral("mensal"), Arquivos);
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());

    rodar(TiposCarga::Encerramento, QStringLiteral("13"), Arquivos, QStringLiteral("ENCERRAMENTO"));
    EXPECT_EQ(achados(), QStringList{avisoReceita()});
    compararComGabarito(QStringLiteral("encerramento"), Arquivos);
    // the closing events went to class 4 and back twice (journal, then movements)
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")),
              (QStringList{"3:45:43/33>43/4", "3:46:43/33>43/4", "3:41:40/32>40/32", "3:42:40/32>40/32", "3:43:42/31>41/31",
                           "3:44:42/31>41/31", "3:45:43/4>43/33", "3:46:43/4>43/33", "3:45:43/33>43/4", "3:46:43/33>43/4",
                           "3:45:43/4>43/33", "3:46:43/4>43/33"}));
    EXPECT_EQ(livro(4), outra);
    EXPECT_EQ(trava(3, 1), QStringLiteral("05.03.2026"));
    // the lock was lifted around each of the four class changes (J1, J8, M1, M2), around
    // the renumbering and around the sent mark of each journal since the initial load's
    // (planning, monthly, closing)
    EXPECT_EQ(alteracoes(QStringLiteral("TABEMPRESA")).size(), 16);
    // each journal marked its own lines with the numbers it sent them with: the planning
    // entry 5, March's 20 and 21, the closing entries as the renumbering left them (the
    // closing events are not in the closing load)
    EXPECT_EQ(alteracoes(QStringLiteral("ENVIADO")),
              (QStringList{"3:21:->5", "3:22:->5", "3:31:->20", "3:32:->20", "3:33:->21", "3:34:->21", "3:41:->40",
                           "3:42:->40", "3:43:->41", "3:44:->41"}));
}

// The packets are read back by the independent reader when it is at hand
// (the one the build compiled, or ORVEK_PKTDUMP).
TEST_F(ExerciseFiles, IndependentReaderReadsEveryFile)
{
    const QString leitor = fbtest::leitorIndependente();
    if (leitor.isEmpty() || !QFile::exists(leitor))
        ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built");
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), Arquivos, QStringLiteral("MENSAL"));
    const QList<QPair<QString, int>> esperado
        = {{"LANCAMENTO_CONTABIL_DIARIO_TCE", 4}, {"MOVIMENTO_CONTA_CONTABIL_ZOVEV", 20}, {"SALDO_CONTA_CONTABIL_ZOVEV", 14}};
    for (const auto& [arquivo, linhas] : esperado) {
        SCOPED_TRACE(arquivo.toStdString());
        QProcess p;
        p.start(leitor, {saida + arquivo + QStringLiteral(".XML")});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString texto = QString::fromLatin1(p.readAllStandardOutput());
        EXPECT_TRUE(texto.contains(QStringLiteral("ROWS %1").arg(linhas))) << texto.toStdString();
    }
}

// ---- Findings, case by case ----------------------------------------------------------

struct CasoAchado
{
    const char* nome;
    QString tipo;
    QString mes;
    QString arquivo;
    QList<Linha> linhas;
    QStringList ajustes;  // SQL run after the lines are in
    bool semElenco;       // the court's folder without its list of accounts
    QStringList esperado; // findings other than the revenue catalogue's warning
};

class FindingCases : public ContabilTest, public ::testing::WithParamInterface<CasoAchado>
{};

TEST_P(FindingCases, AreRecordedWithTheirTextsAndTheRowIsWritten)
{
    const CasoAchado& c = GetParam();
    inserir(c.linhas);
    // the case's details go in past the test's own ledger lock
    sql(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = NULL WHERE EMPRESA = 1"));
    for (const QString& a : c.ajustes)
        sql(a);
    sql(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2026-03-05' WHERE DB = 3 AND EMPRESA = 1"));
    sql(QStringLiteral("UPDATE TABEMPRESA SET TRAVADIARIO = '2026-02-01' WHERE DB = 4 AND EMPRESA = 1"));
    QTemporaryDir vazia;
    aplic = c.semElenco ? QString(vazia.path() + QLatin1Char('/')) : QString(ORVEK_DADOS_TESTE("/contabil/aplic/"));
    rodar(c.tipo, c.mes, {c.arquivo}, QString::fromLatin1(c.nome));
    QStringList l = achados();
    l.removeIf([](const QString& a) { return a.contains(QStringLiteral("ESPECIFICACAO_RECEITA_2026")); });
    if (c.semElenco) {
        ASSERT_FALSE(l.isEmpty());
        // the court's own message follows the file name; the start is ours
        EXPECT_TRUE(l.first().startsWith(
            QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.0000|Tabela de Dadire TCE-MT 2026|A|0|Falha ao "
                           "carregar/arquivo não encontrado: \"ELENCO_ZIDUZE_ZOVEV_2026.XML\", erro: \"Tabela ")))
            << l.first().toStdString();
        EXPECT_TRUE(l.first().endsWith(QStringLiteral("\"|Verificar se respectivo arquivo está na pasta de geração")));
        l.removeFirst();
    }
    EXPECT_EQ(l, c.esperado);
    EXPECT_TRUE(QFile::exists(saida + c.arquivo + QStringLiteral(".XML")));
}

INSTANTIATE_TEST_SUITE_P(
    Accounting, FindingCases,
    ::testing::Values(
        CasoAchado{"ORC67_10",
                   TiposCarga::CargaInicial,
                   "01",
                   "LANCAMENTO_CONTABIL_DIARIO_TCE",
                   {{1, "1", "2026-01-01", "1", "1.00-01", "51111000000", "100.00", "0"},
                    {2, "1", "2026-01-01", "1", "1.00-01", "61111000000", "0", "90.00"},
                    {3, "2", "2026-01-01", "1", "1.00-01", "51111000000", "50.00", "0"},
                    {4, "2", "2026-01-01", "1", "1.00-01", "61111000000", "0", "50.00"},
                    {5, "3", "2026-01-01", "1", "1.00-01", "51111000000", "20.00", "0"},
                    {6, "3", "2026-01-01", "1", "1.00-01", Caixa, "0", "20.00"},
                    {7, "4", "2026-01-01", "1", "1.00-01", Caixa, "10.00", "0"},
                    {8, "4", "2026-01-01", "1", "1.00-01", "51111000000", "0", "5.00"},
                    {9, "4", "2026-01-01", "1", "1.00-01", "61111000000", "0", "5.00"}},
                   {"UPDATE CONDIA_TCE SET CDPROGRAMA = '0001' WHERE SEQUENCIA IN (1, 2)",
                    "UPDATE CONDIA_TCE SET CDPROGRAMA = '0002' WHERE SEQUENCIA IN (3, 4)",
                    "UPDATE CONDIA_TCE SET CDPROGRAMA = '0003' WHERE SEQUENCIA IN (5, 6)",
                    "UPDATE CONDIA_TCE SET CDPROGRAMA = '0004' WHERE SEQUENCIA IN (8, 9)"},
                   false,
                   // The balances as the accountant reads them: "#0.00" with the decimal
                   // comma, the minus in front (whatever the machine's locale).
                   {"LANCAMENTO_CONTABIL_DIARIO_TCE.0000|Validacao ORC67-10|E|0|Validação ORC67-10 – O Saldo Acumulado "
                    "dos programas deve conferir na 511 x 611 |O Saldo Acumulado do programa 0001 nas ziduze 511 100,00 "
                    "difere do acumulado nas ziduze 611 90,00 Revisar informações no PPA e relançar diário! ",
                    "LANCAMENTO_CONTABIL_DIARIO_TCE.0000|Validacao ORC67-10|E|0|Validação ORC67-10 – O Saldo Acumulado "
                    "dos programas deve conferir na 511 x 611 |O Saldo Acumulado do programa 0004 nas ziduze 511 -5,00 "
                    "difere do acumulado nas ziduze 611 5,00 Revisar informações no PPA e relançar diário! "}},
        CasoAchado{"REC17",
                   TiposCarga::CargaMensal,
                   "03",
                   "LANCAMENTO_CONTABIL_DIARIO_TCE",
                   {{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
                    {2, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
                    {3, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
                    {4, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
                    {5, "20", "2026-03-10", "5", "4.01-01", Deposito, "0", "4.00"}},
                   {"UPDATE CONDIA_TCE SET CODRE = '17180611000000', FONCODIGO = '01', FICHA_REC = 11 WHERE SEQUENCIA = 1",
                    "UPDATE CONDIA_TCE SET CODRE = '17180131000000', FONCODIGO = '02', FICHA_REC = 12 WHERE SEQUENCIA = 2",
                    "UPDATE CONDIA_TCE SET CODRE = '11120000000000', FONCODIGO = '01', FICHA_REC = 13 WHERE SEQUENCIA = 3",
                    "UPDATE CONDIA_TCE SET CODRE = '13210011010900', FONCODIGO = '01', FICHA_REC = 14 WHERE SEQUENCIA = 4"},
                   false,
                   {"LANCAMENTO_CONTABIL_DIARIO_TCE.0001|Validacao REC17-01|E|2|Validação REC17-01 – A fonte de recurso "
                    "02 deve registrar somente com as receitas base de aplicação em ASPS|Verifique a ficha de receita: 12",
                    "LANCAMENTO_CONTABIL_DIARIO_TCE.0001|Validacao REC17-03|E|3|Validação REC17-03 – A fonte de recurso "
                    "01 deve ser registrada somente nas naturezas de receita base de aplicação em MDE|Verifique a ficha "
                    "de receita: 13"}},
        CasoAchado{"ElencoMissing",
                   TiposCarga::CargaMensal,
                   "03",
                   "MOVIMENTO_CONTA_CONTABIL_ZOVEV",
                   {{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
                    {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "0", "1.00"}},
                   {},
                   true,
                   {}},
        CasoAchado{"ClosingWithoutType4",
                   TiposCarga::Encerramento,
                   "13",
                   "MOVIMENTO_CONTA_CONTABIL_ZOVEV",
                   {{1, "40", "2026-12-31", "31", "8.12-01", Caixa, "1.00", "0"},
                    {2, "40", "2026-12-31", "31", "8.12-01", Deposito, "0", "1.00"}},
                   {},
                   false,
                   {"MOVIMENTO_CONTA_CONTABIL_ZOVEV.00001|Encerramento|E|0|É obrigatório enviar o tipo "
                    "\"3-Encerramento do Exercício\" para esta carga|Módulo Diário > Lançto Final > Encerramento"}}),
    [](const ::testing::TestParamInfo<CasoAchado>& i) { return std::string(i.param.nome); });

// ---- Options that change the output --------------------------------------------------

// Element changes of the budget: detail level "M" sends the element, so the journal and
// the movements of the closing leave out the lines of the change (marked XML = 1 by the
// movement writer) and the lines of event 10.R.009; level "E" sends them all.
TEST_F(ContabilTest, DetailLevelDecidesWhetherElementChangesAreSent)
{
    inserir({{51, "60", "2026-12-31", "32", "8.11-01", Caixa, "9.00", "0"},
             {52, "60", "2026-12-31", "32", "8.11-01", Deposito, "0", "9.00"},
             {53, "61", "2026-12-31", "31", "9.14-03", Caixa, "2.00", "0", nullptr, "ALTERACAO"},
             {54, "61", "2026-12-31", "31", "9.14-03", Deposito, "0", "2.00", nullptr, "ALTERACAO"},
             {55, "62", "2026-12-31", "31", "10.R.009", Caixa, "1.00", "0", nullptr, "Alter. elemento 339030"},
             {56, "62", "2026-12-31", "31", "10.R.009", Deposito, "0", "1.00", nullptr, "Alter. elemento 339030"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET DESALD = 900 WHERE SEQUENCIA IN (53, 54)"));
    alteracaoDeElemento();
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    const QStringList arquivos = {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"};

    rodar(TiposCarga::Encerramento, QStringLiteral("13"), arquivos, QStringLiteral("NIVEL_E"));
    EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).size(), 6);
    const QStringList movE = contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"));
    EXPECT_TRUE(movE.contains(QStringLiteral("11111010100|31/12/2026|2|3.00|0.00")));
    EXPECT_TRUE(movE.contains(QStringLiteral("11111010100|31/12/2026|4|9.00|0.00")));
    EXPECT_FALSE(livro(3).join(QLatin1Char(',')).contains(QStringLiteral("/xml")));

    sql(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3"));
    sql(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'E' WHERE DB = 4"));
    rodar(TiposCarga::Encerramento, QStringLiteral("13"), arquivos, QStringLiteral("NIVEL_M"));
    const QStringList diarioM = contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
    ASSERT_EQ(diarioM.size(), 2);
    EXPECT_TRUE(diarioM.at(0).startsWith(QStringLiteral("11111010100|60|1|31/12/2026|4|")));
    const QStringList movM = contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"));
    EXPECT_FALSE(movM.contains(QStringLiteral("11111010100|31/12/2026|2|3.00|0.00")));
    EXPECT_FALSE(movM.join(QLatin1Char(',')).contains(QStringLiteral("|31/12/2026|2|")));
    EXPECT_TRUE(movM.contains(QStringLiteral("11111010100|31/12/2026|4|9.00|0.00")));
    // the element-change lines of the run's partition keep their mark
    EXPECT_EQ(livro(3), (QStringList{"51=60/32", "52=60/32", "53=61/31/xml", "54=61/31/xml", "55=62/31", "56=62/31"}));
    EXPECT_EQ(livro(4), (QStringList{"51=60/32", "52=60/32", "53=61/31", "54=61/31", "55=62/31", "56=62/31"}));
}

// Balances: level "E" sends no level-4 code for accounts of 3650, "M" does, and leaves
// out the element changes of event 10.R.009.
TEST_F(ContabilTest, BalanceLevelsFollowTheDetailLevel)
{
    inserir({{1, "5", "2026-02-10", "5", "3.01-01", "36501010100", "7.00", "0"},
             {2, "5", "2026-02-10", "5", "3.01-01", "36511010100", "3.00", "0"},
             {3, "6", "2026-02-11", "5", "10.R.009", "52212010100", "4.00", "0", nullptr, "ALTER. ELEMENTO 339030"},
             {4, "7", "2026-03-01", "5", "3.01-01", "36501010100", "100.00", "0"},
             {5, "8", "2025-02-10", "5", "3.01-01", "36501010100", "1000.00", "0"}});
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"SALDO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("SALDO_E"));
    const QStringList e = contabilteste::LinhasDoArquivo(saida + QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV.XML"));
    EXPECT_EQ(e.filter(QStringLiteral("36500000000|")), QStringList{"36500000000|03|10.00|0.00"});
    EXPECT_TRUE(e.contains(QStringLiteral("36510000000|03|3.00|0.00")));
    EXPECT_TRUE(e.contains(QStringLiteral("52212010100|03|4.00|0.00")));
    EXPECT_TRUE(e.contains(QStringLiteral("30000000000|03|10.00|0.00")));

    sql(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3"));
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"SALDO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("SALDO_M"));
    const QStringList m = contabilteste::LinhasDoArquivo(saida + QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV.XML"));
    EXPECT_EQ(m.filter(QStringLiteral("36500000000|")),
              (QStringList{"36500000000|03|7.00|0.00", "36500000000|03|10.00|0.00"}));
    EXPECT_FALSE(m.join(QLatin1Char(',')).contains(QStringLiteral("5221")));

    // January: the opening lines of January only
    inserir({{10, "1", "2026-01-01", "1", "1.00-01", Caixa, "50.00", "0"},
             {11, "1", "2026-01-20", "5", "1.00-01", Caixa, "8.00", "0"}});
    rodar(TiposCarga::CargaMensal, QStringLiteral("01"), {"SALDO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("SALDO_JAN"));
    EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("SALDO_CONTA_CONTABIL_ZOVEV.XML"))
                  .filter(QStringLiteral("11111010100|")),
              QStringList{"11111010100|01|50.00|0.00"});
}

// The current accounts of the fixture's lines, which carry no bank, fund or movement
// columns: tag 1 is the bank (bank | agency | account | type, all empty, no digit); tag 2
// is the long bank movement of tag 45 for an opening line (IE 1): bank | fund (empty
// group, "000", destination "0" filled to 7) | "102" | the zero counterpart and tail.
const QString BancoVazio = QStringLiteral("|||");
const QString Tag2Abertura = QStringLiteral("|||||000|0000000|102|000|0000000000|0000000000000000|0|"
                                            "00.000.000/0000-00|00|000|000000/0000|000000/0000|00000000000/0000");

// The opening (initial load) and budget (planning pieces) movements of two cash accounts
// that share the chart's levels 1 to 4: each level's code sums the lines of the accounts
// under it; level 8 repeats level 7 and is sent once, in the initial load by its level
// condition, in the planning pieces (which have none) as the duplicate row it gives.
TEST_F(ContabilTest, OpeningMovementsSumEachLevelOverItsAccounts)
{
    sql(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG, N1, N2, N3, N4, N5, N6, N7, N8) VALUES "
                       "(3, '11112010100', 'APLICACOES', '1', '10000000000', '11000000000', '11100000000', "
                       "'11110000000', '11112000000', '11112010000', '11112010100', '11112010100')"));
    inserir({{1, "1", "2026-01-01", "1", "1.00-01", Caixa, "10.00", "0"},
             {2, "1", "2026-01-01", "1", "1.00-01", "11112010100", "5.00", "0"},
             {3, "1", "2026-01-01", "1", "1.00-01", Deposito, "0", "15.00"},
             {4, "2", "2026-01-01", "2", "2.00-01", "11112010100", "7.00", "0"},
             {5, "2", "2026-01-01", "2", "2.00-01", Deposito, "0", "7.00"},
             {6, "9", "2026-03-02", "5", "5.01-01", Caixa, "100.00", "0"},
             {7, "9", "2026-03-02", "5", "5.01-01", Deposito, "0", "100.00"}});
    const auto deposito = [](const QString& valores) {
        QStringList l;
        for (const char* c :
             {"20000000000", "21000000000", "21800000000", "21880000000", "21881000000", "21881010000", "21881010100"})
            l << QString::fromLatin1(c) + QStringLiteral("|01/01/2026|1|") + valores;
        return l;
    };
    const struct
    {
        const char* nome;
        QString tipo;
        QStringList esperado;
    } casos[] = {
        {"initial", TiposCarga::CargaInicial,
         QStringList{"10000000000|01/01/2026|1|15.00|0.00", "11000000000|01/01/2026|1|15.00|0.00",
                     "11100000000|01/01/2026|1|15.00|0.00", "11110000000|01/01/2026|1|15.00|0.00",
                     "11111000000|01/01/2026|1|10.00|0.00", "11111010000|01/01/2026|1|10.00|0.00",
                     "11111010100|01/01/2026|1|10.00|0.00", "11112000000|01/01/2026|1|5.00|0.00",
                     "11112010000|01/01/2026|1|5.00|0.00", "11112010100|01/01/2026|1|5.00|0.00"}
             + deposito(QStringLiteral("0.00|15.00"))},
        {"planning", TiposCarga::PecasPlanejamento,
         QStringList{"10000000000|01/01/2026|1|7.00|0.00", "11000000000|01/01/2026|1|7.00|0.00",
                     "11100000000|01/01/2026|1|7.00|0.00", "11110000000|01/01/2026|1|7.00|0.00",
                     "11112000000|01/01/2026|1|7.00|0.00", "11112010000|01/01/2026|1|7.00|0.00",
                     "11112010100|01/01/2026|1|7.00|0.00"}
             + deposito(QStringLiteral("0.00|7.00"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        rodar(c.tipo, QStringLiteral("00"), {"MOVIMENTO_CONTA_CONTABIL_ZOVEV"}, QString::fromLatin1(c.nome));
        EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML")), c.esperado);
    }
}

TEST_F(ContabilTest, CutOffDateAndAllEntities)
{
    inserir({{1, "1", "2026-01-01", "1", "1.00-01", Caixa, "10.00", "0"},
             {2, "1", "2026-01-01", "1", "1.00-01", Deposito, "0", "10.00"},
             {3, "8", "2026-01-01", "1", "1.00-01", Caixa, "4.00", "0", nullptr, "DA CAMARA", 2},
             {4, "8", "2026-01-01", "1", "1.00-01", Deposito, "0", "4.00", nullptr, "DA CAMARA", 2}});
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    dataMovDiario = QStringLiteral("FINAL");
    rodar(TiposCarga::CargaInicial, QStringLiteral("01"),
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("FINAL"));
    EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")),
              (QStringList{"11111010100|1|1|31/12/2025|1|" + BancoVazio + "|LANCAMENTO DE TESTE|0.00|10.00",
                           "21881010100|1|2|31/12/2025|1|" + Tag2Abertura + "|LANCAMENTO DE TESTE|10.00|0.00"}));
    EXPECT_TRUE(contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"))
                    .contains(QStringLiteral("11111010100|31/12/2025|1|10.00|0.00")));

    // entity "0": the journal holds every entity's lines of the partition (renumbered
    // together: 1 and 8 become 1 and 2), the movements every entity's, each in its own
    // entity (the city hall's 10.00 and the council's 4.00 on the cash account)
    dataMovDiario = QStringLiteral("INICIAL");
    rodar(TiposCarga::CargaInicial, QStringLiteral("01"),
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("TODAS"), QStringLiteral("0"));
    EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")),
              (QStringList{"11111010100|1|1|01/01/2026|1|" + BancoVazio + "|LANCAMENTO DE TESTE|0.00|10.00",
                           "21881010100|1|2|01/01/2026|1|" + Tag2Abertura + "|LANCAMENTO DE TESTE|10.00|0.00",
                           "11111010100|2|1|01/01/2026|1|" + BancoVazio + "|DA CAMARA|0.00|4.00",
                           "21881010100|2|2|01/01/2026|1|" + Tag2Abertura + "|DA CAMARA|4.00|0.00"}));
    const QStringList movimento = contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"));
    EXPECT_EQ(movimento.filter(QStringLiteral("11111010100|")),
              (QStringList{"11111010100|01/01/2026|1|10.00|0.00", "11111010100|01/01/2026|1|4.00|0.00"}));
    // every entity's lock of the partition was lifted for the renumbering and is back
    EXPECT_EQ(trava(3, 1), QStringLiteral("05.03.2026"));
    EXPECT_EQ(trava(4, 1), QStringLiteral("01.02.2026"));
    EXPECT_EQ(livro(4), (QStringList{"1=1/1", "2=1/1", "3=8/1", "4=8/1"}));
}

// A run for every entity sends the council's revenue line with the same key as the
// council's own run: its revenue code is translated to the origin the revenue table
// records for it (1112.51.0.1, written 1.1.1.2.51.01.00 in the key of tag 9), not sent
// as the ledger keeps it (1.1.1.2.50.01.00), although entity "0" has no line of its own.
TEST_F(ContabilTest, EveryEntitysRunTranslatesTheRevenueCodesAsTheEntitysOwnRun)
{
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "0", "3.00", nullptr, "RECEITA DA CAMARA", 2},
             {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "3.00", "0", nullptr, "RECEITA DA CAMARA", 2}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODRE = '11125001000000' WHERE BALCO = '11111010100'"));
    sql(QStringLiteral("UPDATE CONPLA_TCE SET TAG = '9' WHERE BALCO = '11111010100'"));
    sql(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, CODRE_ORIGEM) "
                       "VALUES (3, '1112.50.0.1.00.00.00.00', '1112500100000000', '1112.51.0.1.00.00.00')"));
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    for (const char* entidade : {"2", "0"}) {
        SCOPED_TRACE(entidade);
        rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"},
              QStringLiteral("E") + QString::fromLatin1(entidade), QString::fromLatin1(entidade));
        const QStringList receita
            = contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"))
                  .filter(QStringLiteral("11111010100|"));
        ASSERT_EQ(receita.size(), 1);
        // date, movement type and the key's revenue part (the entry's number is the numbering's)
        EXPECT_EQ(receita.first().section(QLatin1Char('|'), 3, 5).toStdString(), "10/03/2026|2|1.1.1.2.51.01.00");
    }
}

// The revenue codes of the month are translated only where the partition's revenue table
// has the line's code (the first 14 characters of its number, blanks after it not counted)
// with another origin: a code of exactly 14 characters or cut from a longer number, an
// origin with blanks after it, but not an origin that is the code itself, none, or a row of
// another partition. Otherwise the code goes as the ledger keeps it.
TEST_F(ContabilTest, RevenueCodesAreTranslatedOnlyWhereTheirPartitionsTableGivesAnotherOrigin)
{
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "0", "3.00", nullptr, "RECEITA DA CAMARA", 2},
             {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "3.00", "0", nullptr, "RECEITA DA CAMARA", 2}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODRE = '11125001000000' WHERE BALCO = '11111010100'"));
    sql(QStringLiteral("UPDATE CONPLA_TCE SET TAG = '9' WHERE BALCO = '11111010100'"));
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    const char* traduzida = "10/03/2026|2|1.1.1.2.51.01.00";
    const char* comoGuardada = "10/03/2026|2|1.1.1.2.50.01.00";
    struct
    {
        const char* caso;
        int db;
        const char* numero;
        const char* origem; // nullptr: NULL
        const char* esperado;
    } casos[] = {
        {"cut from 16", 3, "1112500100000000", "1112.51.0.1.00.00.00", traduzida},
        {"exactly 14", 3, "11125001000000", "1112.51.0.1.00.00.00", traduzida},
        {"blanks after", 3, "11125001000000  ", "1112.51.0.1.00.00.00  ", traduzida},
        {"same code", 3, "11125001000000", "1112.50.0.1.00.00.00", comoGuardada},
        {"no origin", 3, "11125001000000", nullptr, comoGuardada},
        {"other partition", 4, "11125001000000", "1112.51.0.1.00.00.00", comoGuardada},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        sql(QStringLiteral("DELETE FROM RECTAB"));
        sql(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, CODRENUMERO, CODRE_ORIGEM) VALUES (%1, "
                           "'1112.50.0.1.00.00.00.00', '%2', %3)")
                .arg(caso.db)
                .arg(QString::fromLatin1(caso.numero),
                     caso.origem ? QStringLiteral("'%1'").arg(QString::fromLatin1(caso.origem)) : QStringLiteral("NULL")));
        rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"},
              QStringLiteral("R%1").arg(++n), QStringLiteral("2"));
        const QStringList receita
            = contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"))
                  .filter(QStringLiteral("11111010100|"));
        ASSERT_EQ(receita.size(), 1);
        EXPECT_EQ(receita.first().section(QLatin1Char('|'), 3, 5).toStdString(), caso.esperado);
    }
}

// The allocation code of the main query: the unit with its zero on the left or on the
// right, and the expense category cut after the element for the tags that carry it.
TEST_F(ContabilTest, AllocationCodeOfTheMainQuery)
{
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "0", "1.00"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODLO = '010203', CDFUNCAO = '12', CDSUBFUNCAO = '361', CDPROGRAMA = '0005', "
                       "CDPROJATIV = '2010', CDCATEC = '3.3.90.30.07', FONGRUPO = '1', FONCODIGO = '500'"));
    sql(QStringLiteral("UPDATE CONPLA_TCE SET TAG = '10' WHERE BALCO = '21881010100'"));
    struct
    {
        const char* unidadeADireita;
        const char* nivel;
        QStringList esperado; // per line
    } casos[] = {
        {"N", "E", {"02.003.12.361.0005.20010.3.3.90.30.07.1.500.", "02.003.12.361.0005.20010.3.3.90.30.00.1.500."}},
        {"S", "M", {"02.030.12.361.0005.20010.3.3.90.30.07.1.500.", "02.030.12.361.0005.20010.3.3.90.00.00.1.500."}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.unidadeADireita);
        const TResultadoConsulta r = linhasDoDiarioDeMarco(QString::fromLatin1(caso.nivel),
                                                           QString::fromLatin1(caso.unidadeADireita) == QLatin1String("S"));
        QStringList codigos;
        for (const auto& linha : r.linhas)
            codigos << TextoDoValor(linha.value(r.Indice(QStringLiteral("DOT_CODIGORESUMIDO"))));
        EXPECT_EQ(codigos, caso.esperado);
        EXPECT_EQ(TextoDoValor(r.linhas.value(0).value(r.Indice(QStringLiteral("COD_TCE")))), QStringLiteral("1111111"));
        EXPECT_EQ(TextoDoValor(r.linhas.value(0).value(r.Indice(QStringLiteral("PRAT_NUMERO")))), QStringLiteral("20010"));
    }
}

// The columns made in memory from the line's own columns, as the main query's expressions
// made them: a cut of a null is null and a cut past the end empty, a join with a null part
// null, the exercise the run's when the line has none, and a blank account number of the
// line counted as empty (the bank account's number and digit are then the register's).
TEST_F(ContabilTest, ColumnsMadeFromTheLinesOwnColumns)
{
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "0", "1.00"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODLO = '0102', CDCATEC = '3.3', GRUPO_PAT = '10', CHAPA_PAT = '555', "
                       "CONTA = '77', CONTA_XML = '  ', DVCONTA_XML = '8' WHERE SEQUENCIA = 1"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET GRUPO_PAT = '10', EXERC_COMPET = '2025', CONTA = '77', CONTA_XML = '9', "
                       "DVCONTA_XML = '1' WHERE SEQUENCIA = 2"));
    sql(QStringLiteral("INSERT INTO DESCON (DB, CONTA, BANCO, AGENCIA, CONTAC, CLASSPI) VALUES (3, '77', '001', '1234', "
                       "'12-34-5', 'CC')"));
    const TResultadoConsulta r = linhasDoDiarioDeMarco(QStringLiteral("E"));
    const QStringList colunas
        = {"SEQUENCIA",   "BALCO",       "ENT_CODIGO",     "ORG_CODIGO", "UNOR_CODIGO",   "CTEC_CODIGO",  "NDESP_CODIGO2",
           "MDAP_CODIGO", "ELDE_CODIGO", "IMOV_MATRICULA", "MOV_NUMRP",  "PPA_EXERCICIO", "CCBCO_NUMERO", "CCBCO_DIG"};
    QStringList linhas;
    for (const QList<QVariant>& linha : r.linhas) {
        QStringList valoresDaLinha;
        for (const QString& c : colunas) {
            const int i = r.colunas.indexOf(c);
            ASSERT_GE(i, 0) << c.toStdString();
            const QVariant v = linha.value(i);
            valoresDaLinha << (v.isNull() ? QStringLiteral("~") : TextoDoValor(v));
        }
        linhas << valoresDaLinha.join(QLatin1Char('|'));
    }
    EXPECT_EQ(linhas,
              (QStringList{"1|11111010100|1|02||3|3|||10555|10555|2026|1234|5", "2|21881010100|1|~|~|~|~|~|~|~|~|2025|9|1"}));
}

// The entity's court code of each line, found in memory, as the main query's CASE with its
// sub-queries gave it (the old form runs beside it on the same lines): the first type-8
// entity's for the consortium accounts (its number where it has no code), the first asset's
// donor for the donation accounts (none: null), the first entity of the line's financial
// code for the transfer tags (compared without trailing blanks; none: the line's entity's
// code, even a null one), else the line's entity's code or its number.
TEST_F(ContabilTest, EntityCourtCodeOfEachLineAsTheMainQuerysCaseGaveIt)
{
    const char* contas[][2] = {{"21142010100", "2"}, {"31212010100", "2"},   {"45122020200", "2"},  {"45122020400", "2"},
                               {"11111010200", "6"}, {"11111010300", "37 "}, {"11111010400", "69"}, {"11111010500", "7"}};
    for (const auto& conta : contas)
        for (int particaoConta : {3, 4})
            sql(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (%1, '%2', 'CONTA', '%3')")
                    .arg(particaoConta)
                    .arg(QString::fromLatin1(conta[0]), QString::fromLatin1(conta[1])));
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", "21142010100", "1.00", "0"},
             {2, "20", "2026-03-10", "5", "4.01-01", "31212010100", "0", "1.00"},
             {3, "21", "2026-03-10", "5", "4.01-01", "45122020200", "1.00", "0"},
             {4, "21", "2026-03-10", "5", "4.01-01", "45122020400", "0", "1.00"},
             {5, "22", "2026-03-10", "5", "4.01-01", "11111010200", "1.00", "0"},
             {6, "22", "2026-03-10", "5", "4.01-01", "11111010200", "0", "1.00"},
             {7, "23", "2026-03-10", "5", "4.01-01", "11111010300", "1.00", "0"},
             {8, "23", "2026-03-10", "5", "4.01-01", "11111010400", "0", "1.00"},
             {9, "24", "2026-03-10", "5", "4.01-01", "11111010500", "1.00", "0"},
             {10, "24", "2026-03-10", "5", "4.01-01", Caixa, "0", "1.00"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODIGO_PAT = 77 WHERE SEQUENCIA = 3"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODIGO_PAT = 79 WHERE SEQUENCIA = 4"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODIF = 'F1' WHERE SEQUENCIA IN (5, 9)"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODIF = 'F2' WHERE SEQUENCIA = 6"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CODIF = 'ZZ' WHERE SEQUENCIA = 7"));
    // Two type-8 entities (the first without a code), the financial codes F1 twice (one with
    // a trailing blank) and F2 without a code; partition 4 has its own, which no line takes.
    for (const char* entidade : {"(3, 8, 'CONSORCIO A', NULL, 8, NULL)", "(3, 9, 'CONSORCIO B', '8888888', 8, NULL)",
                                 "(3, 5, 'FUNDO F1', '5555555', 3, 'F1 ')", "(3, 6, 'FUNDO F1 B', '6666666', 3, 'F1')",
                                 "(3, 7, 'FUNDO F2', NULL, 3, 'F2')", "(4, 8, 'CONSORCIO', '4444444', 8, 'F2')"})
        sql(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, COD_TCE, TIPO, CODIF) VALUES ")
            + QString::fromLatin1(entidade));
    for (const char* bem : {"(3, 77, '7777777')", "(3, 77, '7070707')", "(4, 79, '4040404')"})
        sql(QStringLiteral("INSERT INTO PT_CADPAT (DB, CODIGO_PAT, CODIGOUG_DOACAO_PAT) VALUES ") + QString::fromLatin1(bem));

    // The old form: the CASE and its sub-queries, on the main query's lines.
    const auto formaAntiga = [this] {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        fb::Statement st(
            tr, QStringLiteral(
                    "SELECT A.SEQUENCIA, CASE WHEN A.BALCO LIKE '211420%' OR A.BALCO LIKE '221420%' OR A.BALCO LIKE "
                    "'31212%' OR A.BALCO LIKE '1138217%' THEN (SELECT FIRST 1 COALESCE(E8.COD_TCE, CAST(A.UG AS "
                    "VARCHAR(10))) FROM TABEMPRESA E8 WHERE E8.TIPO = 8 AND E8.DB = A.DB ORDER BY E8.PK_TABEMPRESA) "
                    "WHEN A.BALCO LIKE '451220202%' OR A.BALCO LIKE '451220204%' THEN (SELECT FIRST 1 "
                    "P.CODIGOUG_DOACAO_PAT FROM PT_CADPAT P WHERE P.CODIGO_PAT = A.CODIGO_PAT AND P.DB = A.DB ORDER BY "
                    "P.PK_PT_CADPAT) WHEN B.TAG IN ('6','37','44','69') THEN COALESCE((SELECT FIRST 1 "
                    "COALESCE(EF.COD_TCE, CAST(A.UG AS VARCHAR(10))) FROM TABEMPRESA EF WHERE EF.CODIF = A.CODIF AND "
                    "EF.DB = A.DB ORDER BY EF.PK_TABEMPRESA), C.COD_TCE) ELSE COALESCE(C.COD_TCE, CAST(A.UG AS "
                    "VARCHAR(10))) END FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                    "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB WHERE A.DB = 3 AND A.UG = 1 "
                    "ORDER BY A.SEQUENCIA"));
        st.execute();
        QStringList l;
        while (st.fetch())
            l << st.value(0).toStringOrEmpty() + QLatin1Char('=')
                     + (st.value(1).isNull() ? QStringLiteral("null") : st.value(1).toStringOrEmpty());
        return l;
    };
    const auto formaNova = [this] {
        const TResultadoConsulta r = linhasDoDiarioDeMarco(QStringLiteral("E"));
        const int sequencia = r.Indice(QStringLiteral("SEQUENCIA")), codigo = r.Indice(QStringLiteral("COD_TCE"));
        QMap<int, QString> porLinha;
        for (const auto& linha : r.linhas)
            porLinha[linha.value(sequencia).toInt()]
                = linha.value(codigo).isNull() ? QStringLiteral("null") : TextoDoValor(linha.value(codigo));
        QStringList l;
        for (auto it = porLinha.cbegin(); it != porLinha.cend(); ++it)
            l << QString::number(it.key()) + QLatin1Char('=') + it.value();
        return l;
    };
    const QStringList comCodigo
        = {"1=1", "2=1", "3=7777777", "4=null", "5=5555555", "6=1", "7=1111111", "8=1111111", "9=1111111", "10=1111111"};
    EXPECT_EQ(formaNova(), comCodigo);
    EXPECT_EQ(formaNova(), formaAntiga());
    // The line's entity without a code.
    sql(QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = NULL WHERE DB = 3 AND EMPRESA = 1"));
    const QStringList semCodigo
        = {"1=1", "2=1", "3=7777777", "4=null", "5=5555555", "6=1", "7=null", "8=null", "9=1", "10=1"};
    EXPECT_EQ(formaNova(), semCodigo);
    EXPECT_EQ(formaNova(), formaAntiga());
}

// The bank account, its branch, the client row and the project of each journal line,
// as the outer joins on the line's own partition gave them: an account with two
// registers gives two rows, in register order; a key is compared without its trailing
// blanks; a key of another partition only, or no key, gives nulls; the line's own bank,
// account type and account number win, and an empty account number takes the
// register's without its check digit and dashes.
TEST_F(ContabilTest, BankAccountBranchClientAndProjectOfEachLineAsTheJoinsGaveThem)
{
    inserir({{1, "20", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "20", "2026-03-10", "5", "4.01-01", Deposito, "0", "1.00"},
             {3, "21", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"},
             {4, "22", "2026-03-10", "5", "4.01-01", Caixa, "1.00", "0"}});
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CONTA = '77', CDPROJATIV = '401' WHERE SEQUENCIA = 1"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CONTA = '78 ', BANCO = '237', CONTA_XML = '   ', CONTA_TIPO = 'PO' "
                       "WHERE SEQUENCIA = 2"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CONTA = '99', CDPROJATIV = '3001' WHERE SEQUENCIA = 3"));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET CDPROJATIV = '2010' WHERE SEQUENCIA = 4"));
    for (const char* conta : {"(3, '77', '001', '1234', '12-34-5', 'CC')", "(3, '77', '104', '9', '9X', 'AP')",
                              "(3, '78', '341', '1234', '5', 'CI')", "(4, '99', '001', '1234', '55-1', 'CC')"})
        sql(QStringLiteral("INSERT INTO DESCON (DB, CONTA, BANCO, AGENCIA, CONTAC, CLASSPI) VALUES ")
            + QString::fromLatin1(conta));
    for (const char* agencia : {"(3, '1234 ', '1234X')", "(4, '9', '9Y')"})
        sql(QStringLiteral("INSERT INTO AGENCIA (DB, AGENCIA, AGENCIA_XML) VALUES ") + QString::fromLatin1(agencia));
    sql(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER, ZOVEV_NIVELDETALHA) VALUES (3, 'MT', '2025', 'M')"));
    for (const char* projeto :
         {"(3, '401 ', '41111')", "(3, '2010', '29999')", "(3, '2010', '28888')", "(4, '3001', '37777')"})
        sql(QStringLiteral("INSERT INTO TABPROJATIV (DB, PROJATIV, PROJATIV_TCE) VALUES ") + QString::fromLatin1(projeto));

    const TResultadoConsulta r = linhasDoDiarioDeMarco(QStringLiteral("E"));
    const QStringList colunas = {"SEQUENCIA", "BCO_CODIGO", "AGN_CODIGO",         "AGENCIA_XML", "CCBCO_NUMERO",
                                 "CCBCO_DIG", "CCBCO_TIPO", "ZOVEV_NIVELDETALHA", "PRAT_NUMERO"};
    QStringList linhas;
    for (const QList<QVariant>& linha : r.linhas) {
        QStringList valoresDaLinha;
        for (const QString& c : colunas) {
            const QVariant v = linha.value(r.colunas.indexOf(c));
            valoresDaLinha << (v.isNull() ? QStringLiteral("~") : TextoDoValor(v));
        }
        linhas << valoresDaLinha.join(QLatin1Char('|'));
    }
    EXPECT_EQ(linhas,
              (QStringList{"1|001|1234|1234X|1234|5|CC|E|41111", "1|104|9|~|9|X|AP|E|41111", "2|237|1234|1234X|   |~|PO|E|~",
                           "3|~|~|~|~|~|~|E|30001", "4|~|~|~|~|~|~|E|29999", "4|~|~|~|~|~|~|E|28888"}));
}

// The closing events change class on every line of the three events of the run's entity
// in the run's partition, whatever its date (a line of 30.06, 30.11 or of another year
// kept in the partition alike): another entity, another event or another partition keeps
// its class.
TEST_F(ContabilTest, ClosingEventsChangeClassOnEveryLineOfTheEntityWhateverItsDate)
{
    inserir({{1, "10", "2026-12-31", "5", "8.13-22", Caixa, "1.00", "0"},
             {2, "11", "2026-12-01", "5", "8.13-24", Deposito, "0", "1.00"},
             {3, "12", "2026-11-30", "5", "8.13-22", Caixa, "1.00", "0"},
             {4, "13", "2026-12-31", "5", "8.13-23", Caixa, "1.00", "0", nullptr, "OUTRA", 2},
             {5, "14", "2026-12-31", "5", "4.01-01", Caixa, "1.00", "0"},
             {6, "15", "2025-12-31", "5", "8.13-22", Caixa, "1.00", "0"},
             {7, "16", "2026-06-30", "31", "8.13-23", Caixa, "1.00", "0"}});
    const QStringList outraParticao = livro(4);
    for (const char* mes : {"12", "13"}) {
        SCOPED_TRACE(mes);
        fb::Attachment att(db.params());
        TBaseGeracaoFb base(att);
        TRegistroEscritores registro;
        const TAmbienteGeracao ambiente = ambienteDaParticao3(base, registro);
        TModuloAno modulo(Ano2026(), ambiente);
        modulo.RodadaParaTestes().tipoCarga = QByteArray(mes) == "13" ? TiposCarga::Encerramento : TiposCarga::CargaMensal;
        modulo.RodadaParaTestes().mesTexto = QString::fromLatin1(mes);
        modulo.RodadaParaTestes().anoTexto = QStringLiteral("2026");
        modulo.RodadaParaTestes().entidadeTexto = QStringLiteral("1");
        TDiarioTce diario(modulo);
        diario.ClasseEventosEncerramento(QStringLiteral("4"));
        EXPECT_EQ(livro(3), (QStringList{"1=10/4", "2=11/4", "3=12/4", "4=13/5", "5=14/5", "6=15/4", "7=16/4"}));
        diario.ClasseEventosEncerramento(QStringLiteral("33"));
        EXPECT_EQ(livro(3), (QStringList{"1=10/33", "2=11/33", "3=12/33", "4=13/5", "5=14/5", "6=15/33", "7=16/33"}));
        EXPECT_EQ(livro(4), outraParticao);
    }
}

// More closing-event lines than one statement's text of keys holds, their keys far apart and
// one below zero: every one changes class, and the lines of another entity, of another
// event and of the other partition stay as they were.
TEST_F(ContabilTest, ClosingEventsOfMoreLinesThanOneStatementTakesAllChangeClass)
{
    sql(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1601) DO BEGIN "
                       "INSERT INTO CONDIA_TCE (PK_CONDIA_TCE, DB, UG, SEQUENCIA, SEQ_SAGRES, DATAE, IE, EVENTO, BALCO, "
                       "DEBIT, CREDI, DISCRI) VALUES (CASE WHEN :I = 1600 THEN -7 ELSE 2000000000 - 1237 * :I END, 3, 1, "
                       ":I + 1, '9', DATEADD(MOD(:I, 31) DAY TO DATE '2026-12-01'), '5', '8.13-22', '11111010100', 1, "
                       "0, 'ENCERRAMENTO'); I = I + 1; END END"));
    inserir({{1, "10", "2026-12-31", "5", "8.13-22", Caixa, "1.00", "0", nullptr, "OUTRA", 2},
             {2, "11", "2026-12-31", "5", "4.01-01", Caixa, "1.00", "0"}});
    const auto classes = [this] {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        fb::Statement st(tr, QStringLiteral("SELECT DB || ':' || UG || ':' || EVENTO || ':' || IE, COUNT(*) FROM CONDIA_TCE "
                                            "GROUP BY 1 ORDER BY 1"));
        QStringList l;
        for (st.execute(); st.fetch();)
            l << st.value(0).toString() + QLatin1Char('=') + st.value(1).toString();
        return l;
    };
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    TRegistroEscritores registro;
    const TAmbienteGeracao ambiente = ambienteDaParticao3(base, registro);
    TModuloAno modulo(Ano2026(), ambiente);
    modulo.RodadaParaTestes().tipoCarga = TiposCarga::CargaMensal;
    modulo.RodadaParaTestes().mesTexto = QStringLiteral("12");
    modulo.RodadaParaTestes().anoTexto = QStringLiteral("2026");
    modulo.RodadaParaTestes().entidadeTexto = QStringLiteral("1");
    TDiarioTce diario(modulo);
    diario.ClasseEventosEncerramento(QStringLiteral("4"));
    EXPECT_EQ(classes(),
              (QStringList{"3:1:4.01-01:5=1", "3:1:8.13-22:4=1601", "3:2:8.13-22:5=1", "4:1:4.01-01:5=1", "4:2:8.13-22:5=1"}));
    diario.ClasseEventosEncerramento(QStringLiteral("33"));
    EXPECT_EQ(classes(), (QStringList{"3:1:4.01-01:5=1", "3:1:8.13-22:33=1601", "3:2:8.13-22:5=1", "4:1:4.01-01:5=1",
                                      "4:2:8.13-22:5=1"}));
}

// A closing event the accounting product left in an exercise class on 30.06 and one of
// 15.11: the December run (journal and movements) ends with both in class '33', so a
// rerun of June or November no longer sends them in the month's journal and movements;
// the closing load does the same to a line that a later change put back in class 5.
// The closing events' lines are found once a run, for the journal's and the movements' class
// changes: the same module run again finds the lines the ledger holds then.
TEST_F(ContabilTest, EveryRunOfTheModuleFindsTheClosingEventsLinesOfTheLedgerAsItIsThen)
{
    inserir({{1, "10", "2026-12-31", "5", "8.13-22", Caixa, "1.00", "0"},
             {2, "10", "2026-12-31", "5", "1.01-01", Deposito, "0", "1.00"}});
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    fbtest::RodadaGeracao& r = rodada;
    r.ambiente.pathAplic = aplic;
    r.ambiente.dataMovDiario = dataMovDiario;
    r.ambiente.base = &base;
    r.ambiente.progresso = &r.progresso;
    r.ambiente.log = &r.log;
    r.ambiente.registro = &r.registro;
    r.ambiente.filtraDB = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    const std::unique_ptr<TDmArqs> modulo = fbtest::NovoModulo<TAnoDoValor<Ano2026>>(r.ambiente);
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal,
        QStringLiteral("1"),
        QStringLiteral("12"),
        {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE"), QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV")}};
    p.particao = 3;
    for (const char* subpasta : {"PRIMEIRA", "SEGUNDA"}) {
        const QString saidaDaRodada = QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(subpasta)) + QLatin1Char('/');
        QDir().mkpath(saidaDaRodada);
        modulo->Gera_Arquivos(fbtest::OpcoesDoPedido(p, saidaDaRodada));
        if (QByteArray(subpasta) == "PRIMEIRA") {
            EXPECT_EQ(livro(3), (QStringList{"1=10/33", "2=10/5"}));
            // a closing event the accounting product writes between the two runs
            inserir({{3, "11", "2026-12-30", "5", "8.13-24", Caixa, "2.00", "0"}});
        }
    }
    EXPECT_EQ(livro(3), (QStringList{"1=10/33", "2=10/5", "3=11/33"}));
}

TEST_F(ContabilTest, ClosingEventsOfEarlierMonthsLeaveTheirMonthsFilesAfterDecember)
{
    inserir({{1, "60", "2026-06-30", "5", "8.13-22", Caixa, "1.00", "0"},
             {2, "60", "2026-06-30", "5", "8.13-22", Deposito, "0", "1.00"},
             {3, "61", "2026-06-30", "5", "4.01-01", Caixa, "2.00", "0"},
             {4, "61", "2026-06-30", "5", "4.01-01", Deposito, "0", "2.00"},
             {5, "62", "2026-11-15", "4", "8.13-24", Caixa, "3.00", "0"},
             {6, "62", "2026-11-15", "4", "8.13-24", Deposito, "0", "3.00"}});
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    const QStringList arquivos = {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"};
    const auto lancamentosDoDiario = [this] {
        QStringList l;
        for (const QString& linha :
             contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")))
            l << linha.section(QLatin1Char('|'), 1, 1);
        l.removeDuplicates();
        return l;
    };
    const auto movimentosDoCaixa = [this] {
        return contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"))
            .filter(QStringLiteral("11111010100|"));
    };
    rodar(TiposCarga::CargaMensal, QStringLiteral("06"), arquivos, QStringLiteral("JUNHO_ANTES"));
    EXPECT_EQ(lancamentosDoDiario(), (QStringList{"60", "61"}));
    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), arquivos, QStringLiteral("DEZEMBRO"));
    EXPECT_EQ(livro(3), (QStringList{"1=60/33", "2=60/33", "3=61/5", "4=61/5", "5=62/33", "6=62/33"}));
    rodar(TiposCarga::CargaMensal, QStringLiteral("06"), arquivos, QStringLiteral("JUNHO_DEPOIS"));
    EXPECT_EQ(lancamentosDoDiario(), QStringList{"61"});
    EXPECT_EQ(movimentosDoCaixa(), QStringList{"11111010100|30/06/2026|2|2.00|0.00"});
    rodar(TiposCarga::CargaMensal, QStringLiteral("11"), arquivos, QStringLiteral("NOVEMBRO_DEPOIS"));
    EXPECT_EQ(lancamentosDoDiario(), QStringList());
    EXPECT_EQ(movimentosDoCaixa(), QStringList());

    sql(QStringLiteral("UPDATE CONDIA_TCE SET IE = '5' WHERE SEQUENCIA = 5 AND DB = 3"));
    rodar(TiposCarga::Encerramento, QStringLiteral("13"), arquivos, QStringLiteral("ENCERRAMENTO"));
    EXPECT_EQ(livro(3), (QStringList{"1=60/33", "2=60/33", "3=61/5", "4=61/5", "5=62/33", "6=62/33"}));
}

// Entity "0" (all entities) in December: the closing events of every entity take
// class '4' while the files are written, so the journal and the movements send them
// with the movement type '3' as a run for each entity does, and go back to '33'.
TEST_F(ContabilTest, DecemberOfEveryEntitySendsEveryEntitysClosingEvents)
{
    inserir({{1, "70", "2026-12-31", "33", "8.13-22", Caixa, "1.00", "0"},
             {2, "70", "2026-12-31", "33", "8.13-22", Deposito, "0", "1.00"},
             {3, "71", "2026-12-31", "33", "8.13-23", Caixa, "2.00", "0", nullptr, "DA CAMARA", 2},
             {4, "71", "2026-12-31", "33", "8.13-23", Deposito, "0", "2.00", nullptr, "DA CAMARA", 2}});
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    rodar(TiposCarga::CargaMensal, QStringLiteral("12"),
          {"LANCAMENTO_CONTABIL_DIARIO_TCE", "MOVIMENTO_CONTA_CONTABIL_ZOVEV"}, QStringLiteral("TODAS"), QStringLiteral("0"));
    // account, entry, line in the entry, date and movement type of each journal line
    QStringList diario;
    for (const QString& l : contabilteste::LinhasDoArquivo(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")))
        diario << l.section(QLatin1Char('|'), 0, 4);
    EXPECT_EQ(diario, (QStringList{"11111010100|70|1|31/12/2026|3", "21881010100|70|2|31/12/2026|3",
                                   "11111010100|71|1|31/12/2026|3", "21881010100|71|2|31/12/2026|3"}));
    EXPECT_EQ(contabilteste::LinhasDoArquivo(saida + QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML"))
                  .filter(QStringLiteral("11111010100|")),
              (QStringList{"11111010100|31/12/2026|3|1.00|0.00", "11111010100|31/12/2026|3|2.00|0.00"}));
    EXPECT_EQ(livro(3), (QStringList{"1=70/33", "2=70/33", "3=71/33", "4=71/33"}));
}

// ---- The journal with its current accounts, end to end ------------------------------

// The current-account month (a line per group of account tags) through the real journal
// writer: the file equals the golden written by hand from the rows and from the current
// accounts of mes_contacorrente.txt, and the independent reader reads it back.
class JournalCurrentAccounts : public ContabilTest
{
protected:
    void prepararBase(fb::Attachment& att) override
    {
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contabil/travas.sql"));
        fb::runScriptFile(att, ORVEK_DADOS_TESTE("/contacorrente/mes.sql"));
    }
};

TEST_F(JournalCurrentAccounts, MonthFileEqualsTheHandWrittenGolden)
{
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("MES"));
    EXPECT_EQ(arquivosGerados(), QStringList{"LANCAMENTO_CONTABIL_DIARIO_TCE.XML=17"});
    const QByteArray esperado = ler(ORVEK_DADOS_TESTE("/contacorrente/mes/LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).trimmed();
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(ler(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).toStdString(), esperado.toStdString());
    // the month's lines are balanced: no entry was renumbered
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());

    const QString leitor = fbtest::leitorIndependente();
    if (leitor.isEmpty() || !QFile::exists(leitor))
        ORVEK_FALTA_NO_AMBIENTE("independent packet reader not built");
    QProcess p;
    p.start(leitor, {saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QString texto = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("ROWS 17"))) << texto.toStdString();
    QFile textos(ORVEK_DADOS_TESTE("/contacorrente/mes_contacorrente.txt"));
    ASSERT_TRUE(textos.open(QIODevice::ReadOnly | QIODevice::Text));
    int contas = 0;
    for (const QString& linha : QString::fromUtf8(textos.readAll()).split(QLatin1Char('\n'))) {
        const QString conta = linha.section(QLatin1Char('\t'), 1);
        if (linha.startsWith(QLatin1Char('#')) || conta.isEmpty())
            continue;
        ++contas;
        EXPECT_TRUE(texto.contains(QStringLiteral("LCDTCE_ContaCorrente=") + conta + QLatin1Char('\n')))
            << linha.toStdString();
    }
    EXPECT_EQ(contas, 16);
}

// ---- The demo municipality -----------------------------------------------------------

class ContabilDemo : public ContabilTest
{
protected:
    void prepararBase(fb::Attachment& att) override
    {
        fbtest::applyDemoScripts(att, 2026);
        particao = 1;
    }

    // "SEQUENCIA=SEQ_SAGRES/IE" of the given lines.
    QStringList linhasDoLivro(const QString& sequencias)
    {
        QStringList l = livro(1);
        l.removeIf([&](const QString& x) {
            return !sequencias.split(QLatin1Char(',')).contains(x.section(QLatin1Char('='), 0, 0));
        });
        return l;
    }

    // The demo's findings are warnings (no court folder for the revenue catalogue and,
    // for the movements, the list of accounts) besides the given errors.
    void somenteAvisos(const QStringList& erros = {}) const
    {
        QStringList obtidos;
        for (const TRegistroLog& r : log.Registros()) {
            if (r.tipo == QLatin1String("A"))
                continue;
            obtidos << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(r.erro, r.descricao, r.tipo).arg(r.linha).arg(r.problema, r.solucao);
        }
        EXPECT_EQ(obtidos, erros);
    }
};

TEST_F(ContabilDemo, EveryLoadWritesItsFilesAndRepairsTheLedger)
{
    rodar(TiposCarga::CargaInicial, QStringLiteral("01"), Arquivos, QStringLiteral("INICIAL"));
    // the tax credits' account has tag 3 (the person) and opening line 1003, the third
    // row, names no supplier: an error, and the line is written all the same
    somenteAvisos({"LANCAMENTO_CONTABIL_DIARIO_TCE.0001|Tipo de Fornecedor|E|3|Tipo de Fornecedor invalido ou não "
                   "informado. Lançto Sequencial (Diário): \"1003\"|Módulo Dadire > Fornecedores > Tipo de Fornecedor > "
                   "Informe. (Obs.: Se for Carga Inicial, será preciso corrigir o fornecedor no ziduze e no diário "
                   "informar o cnpj correto na geração dos lançamentos iniciais)"});
    EXPECT_EQ(arquivosGerados(),
              (QStringList{"LANCAMENTO_CONTABIL_DIARIO_TCE.XML=4", "MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML=19"}));
    EXPECT_EQ(linhasDoLivro(QStringLiteral("1001,1002,1003,1004")),
              (QStringList{"1001=1/1", "1002=1/1", "1003=2/1", "1004=2/1"}));
    rodar(TiposCarga::PecasPlanejamento, QStringLiteral("00"), Arquivos, QStringLiteral("PLANEJAMENTO"));
    somenteAvisos();
    EXPECT_EQ(arquivosGerados(),
              (QStringList{"LANCAMENTO_CONTABIL_DIARIO_TCE.XML=2", "MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML=9"}));
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), Arquivos, QStringLiteral("MENSAL"));
    somenteAvisos();
    EXPECT_EQ(arquivosGerados(), (QStringList{"LANCAMENTO_CONTABIL_DIARIO_TCE.XML=18",
                                              "MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML=42", "SALDO_CONTA_CONTABIL_ZOVEV.XML=28"}));
    // March: the six lines of entries 10 to 12 and the class-10 group, and the twelve of the
    // current-account entries 13 to 18; the movements and the balance before March leave
    // out the current-account chart's accounts (no levels) and the March lines.
    // The unbalanced 5.R.006 pair of one day became one entry, the class-10 group got its number
    // (the demo's numbers restart after 100)
    EXPECT_EQ(linhasDoLivro(QStringLiteral("1012,1013,1014,1015")),
              (QStringList{"1012=101/5", "1013=101/5", "1014=102/10", "1015=102/10"}));
    // The closing balance takes the year's lines below class 30 by their codes, with no
    // chart: the current-account entries add their accounts' codes at every level
    // (42 rows of the accounting demo become 75), and December's payment over of the
    // withholdings brings the city hall's consignments account 21881010100 with its levels
    // 218, 2188, 21881 and 2188101 (its 21 level is already there): 80.
    rodar(TiposCarga::Encerramento, QStringLiteral("13"), Arquivos, QStringLiteral("ENCERRAMENTO"));
    somenteAvisos();
    EXPECT_EQ(arquivosGerados(), (QStringList{"LANCAMENTO_CONTABIL_DIARIO_TCE.XML=4",
                                              "MOVIMENTO_CONTA_CONTABIL_ZOVEV.XML=28", "SALDO_CONTA_CONTABIL_ZOVEV.XML=80"}));
    EXPECT_EQ(linhasDoLivro(QStringLiteral("1040,1042,1044,1045")),
              (QStringList{"1040=40/32", "1042=41/31", "1044=43/33", "1045=43/33"}));
    EXPECT_EQ(trava(1, 1), QStringLiteral("28.02.2026"));
}

// ---- The numbers a sent entry gives back, with the month's lines of every entity ----

struct CasoDevolucao
{
    const char* nome;
    QList<Linha> linhas;
    QString ajuste;       // run on both partitions after the lines go in ("" none)
    QStringList esperado; // partition 3 after the run
};

class GiveBackCases : public ContabilTest, public ::testing::WithParamInterface<CasoDevolucao>
{};

// Entry 100 of entity 1 (lines 1 and 2, 02.03, unbalanced 10 against 4) was sent under 100;
// the March run's 5.R.006 step draws 901 for it, and 100 comes back only when those two
// were all of 100's lines in March: a line of entity 2, or of no entity, under 100 in March
// keeps 901 apart, one of another month does not. Line 3 is never written, and partition
// 4 keeps what it had.
TEST_P(GiveBackCases, TheEntryGetsItsNumberBackOnlyWhenNoOtherLineOfTheMonthHeldIt)
{
    const CasoDevolucao& c = GetParam();
    inserir(c.linhas);
    {
        fb::Attachment att(db.params());
        // (the lines are dated under the lock: the test's lock trigger stands aside meanwhile)
        fb::runScript(att, QStringLiteral("ALTER TRIGGER TBU_CONDIA_TCE_TRAVA_TESTE INACTIVE; COMMIT; ")
                               + (c.ajuste.isEmpty() ? QString() : c.ajuste + QStringLiteral("; "))
                               + QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES_ENVIADO = SEQ_SAGRES "
                                                "WHERE SEQUENCIA IN (1, 2); COMMIT; "
                                                "ALTER TRIGGER TBU_CONDIA_TCE_TRAVA_TESTE ACTIVE; COMMIT;"));
        TBaseGeracaoFb base(att);
        DefinirSeqSagres(base, 900);
    }
    const QStringList antes4 = livro(4);
    limparAlteracoes();
    rodar(TiposCarga::CargaMensal, QStringLiteral("03"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("marco"));
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(livro(3), c.esperado);
    EXPECT_EQ(livro(4), antes4);
    for (const QString& a : alteracoes(QStringLiteral("CONDIA_TCE")))
        EXPECT_FALSE(a.startsWith(QLatin1String("3:3:")) || a.startsWith(QLatin1String("4:"))) << a.toStdString();
}

const QList<Linha> Entrada100 = {{1, "100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                 {2, "100", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"}};

QList<Linha> comLinha3(const char* data, int ug)
{
    QList<Linha> l = Entrada100;
    l.append({3, "100", data, "5", "1.01-01", Caixa, "0", "0", nullptr, "LANCAMENTO DE TESTE", ug});
    return l;
}

INSTANTIATE_TEST_SUITE_P(Journal, GiveBackCases,
                         ::testing::Values(CasoDevolucao{"alone", Entrada100, QString(), {"1=100/5", "2=100/5"}},
                                           CasoDevolucao{"with_another_entitys_line_of_the_month",
                                                         comLinha3("2026-03-20", 2),
                                                         QString(),
                                                         {"1=901/5", "2=901/5", "3=100/5"}},
                                           CasoDevolucao{"with_a_line_of_no_entity_of_the_month",
                                                         comLinha3("2026-03-20", 2),
                                                         QStringLiteral("UPDATE CONDIA_TCE SET UG = NULL WHERE SEQUENCIA = 3"),
                                                         {"1=901/5", "2=901/5", "3=100/5"}},
                                           CasoDevolucao{"with_another_entitys_line_of_april",
                                                         comLinha3("2026-04-20", 2),
                                                         QString(),
                                                         {"1=100/5", "2=100/5", "3=100/5"}},
                                           // the number kept with blanks and a zero before it, and in a
                                           // form only the engine's conversion reads, is still 100
                                           CasoDevolucao{"number_kept_with_blanks",
                                                         {{1, " 0100 ", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                                          {2, " 0100 ", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"}},
                                                         QString(),
                                                         {"1=100/5", "2=100/5"}},
                                           CasoDevolucao{"number_with_its_sign",
                                                         {{1, "+100", "2026-03-02", "5", "5.R.006", Caixa, "10.00", "0"},
                                                          {2, "+100", "2026-03-02", "5", "5.R.006", Deposito, "0", "4.00"}},
                                                         QString(),
                                                         {"1=100/5", "2=100/5"}}),
                         [](const ::testing::TestParamInfo<CasoDevolucao>& i) { return std::string(i.param.nome); });

// The month's lines of every entity, read twice a run for the numbers given back: by the
// date alone a ledger without the date index walks every line of the year; named with the
// entities it holds (each found as the least one from the last plus one) and those without
// one, the month is read on the (UG, DATAE) index.
TEST(JournalPlan, TheMonthOfEveryEntityIsReadByTheEntityIndexWithoutTheDateIndex)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    semIndicesDeMovimentoDoLivro(att);
    const auto plano = [&](const QString& sql) {
        fb::Transaction tr(att);
        const QString p = fb::Statement(tr, sql).plan(true);
        tr.commit();
        return p;
    };
    const QString varredura = QStringLiteral("Table \"CONDIA_TCE\" as \"A\" Full Scan");
    const QString porData = plano(QStringLiteral(
        "SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE (((A.DATAE BETWEEN ? AND ?) AND "
        "(CAST(A.IE AS INTEGER) > 2 AND CAST(A.IE AS INTEGER) < 30)) OR (A.DATAE BETWEEN ? AND ?)) AND A.DB = 3"));
    EXPECT_TRUE(porData.contains(varredura)) << porData.toStdString();
    const QString porEntidade
        = plano(QStringLiteral("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES FROM CONDIA_TCE A WHERE (A.UG IS NULL OR A.UG IN (?, ?)) "
                               "AND A.DATAE BETWEEN ? AND ? AND A.DB = 3"));
    EXPECT_FALSE(porEntidade.contains(varredura)) << porEntidade.toStdString();
    EXPECT_TRUE(porEntidade.contains(QStringLiteral("Index \"IX_CONDIA_TCE_UG\" Range Scan"))) << porEntidade.toStdString();
    const QString proxima = plano(QStringLiteral("SELECT MIN(A.UG) FROM CONDIA_TCE A WHERE A.UG >= ?"));
    EXPECT_FALSE(proxima.contains(varredura)) << proxima.toStdString();
    EXPECT_TRUE(proxima.contains(QStringLiteral("Index \"IX_CONDIA_TCE_UG\""))) << proxima.toStdString();
}

} // namespace

} // namespace teste_contabil
