// The ledger corrections on a real database (testdata/ajustes/ajustes.sql): entry
// numbers worked out by hand from the fixture's rows, the lock put back after every
// step, a failing step that leaves everything as it was.
#include "tools/ajustesdiario.h"
#include "support/caminhosteste.h"

#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QMap>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ajustesdiario {

using namespace orvek;
using tools::OpcoesAjuste;
using tools::TAjustesDiario;

namespace {

// Works against a real database of its own for each test, since the test framework builds a new
// fixture object every time. The defaults are entity 1 and the monthly load of March 2026; a test
// ticks the steps it wants and then compares the ledger's numbers, the generator and the lock with
// values worked out by hand.
class AjustesDiario : public ::testing::Test
{
protected:
    // The script must run before the generator is restarted, because the sequence has to exist by
    // then. The expected numbers of the tests count on this restart, so a draw added here would
    // shift them.
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_DADOS_TESTE("/ajustes/ajustes.sql"));
        // The next entry number is 101.
        sql(QStringLiteral("ALTER SEQUENCE GEN_CONPLA_SAGRES_ID RESTART WITH 100"));
        base = std::make_unique<TBaseGeracaoFb>(*att);
        ajustes = std::make_unique<TAjustesDiario>(
            *base, [](const QString& alias) -> QString { return QStringLiteral(" AND %1.DB = 1 ").arg(alias); });
        // Step messages are collected in order, so a test can check both the text of a message and
        // that none was sent.
        ajustes->mensagem = [this](const QString& t) { mensagens << t; };
        opcoes.entidade = 1;
        opcoes.tipoCarga = QStringLiteral("CARGA MENSAL");
        opcoes.mes = 3;
        opcoes.exercicio = 2026;
    }

    // Runs one statement in a transaction of its own and commits it, so the corrections, which use
    // other transactions, see the change. Tables, triggers and exceptions created this way are
    // usable by the next call.
    void sql(const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(texto);
        tr.commit();
    }

    // SEQUENCIA -> SEQ_SAGRES ("null" for NULL) of every row.
    QMap<int, QString> numeros()
    {
        // A new transaction for each call, so the result shows what the run before it committed.
        // NULL, the empty text and '0' stay distinguishable in the map, which matters because the
        // corrections treat all three as unnumbered.
        fb::Transaction tr(*att);
        fb::Statement st(tr, QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE ORDER BY SEQUENCIA"));
        st.execute();
        QMap<int, QString> r;
        while (st.fetch())
            r.insert(st.value(0).toInt(), st.value(1).isNull() ? QStringLiteral("null") : st.value(1).toString());
        return r;
    }

    // The lock as text, empty when it is NULL. The tests expect the fixture's own date back after
    // a run, whichever month was corrected.
    QString trava()
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = 1 AND EMPRESA = 1")).toStringOrEmpty();
    }

    // Reading does not advance the generator, so a check between two runs leaves the numbers of
    // the second run as they would be without it.
    qint64 gerador() { return tools::SeqSagresAtual(*base); }

    // The declaration order matters: members are destroyed in reverse, so the corrections go
    // before the base they refer to, the base before its connection, and the connection before the
    // database.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    std::unique_ptr<TAjustesDiario> ajustes;
    OpcoesAjuste opcoes;
    QStringList mensagens;
};

// Before any correction.
const QMap<int, QString> Inicial = {{1, "7"}, {2, "7"},  {3, "8"}, {4, "9"},  {5, "9"}, {6, "10"}, {7, ""}, {8, "null"},
                                    {9, ""},  {10, "0"}, {11, ""}, {12, "7"}, {13, ""}, {14, ""},  {15, ""}};

// Follows one CON90 run through its four passes. The assignments to the expected map stand in the
// order of the passes, so a later one replaces an earlier one just as the run does: row 11 first
// gets 103 and ends with 106.
TEST_F(AjustesDiario, Con90NumbersTheUnnumberedAndJoinsTheUnbalancedEntriesOfADate)
{
    opcoes.con90 = true;
    ajustes->Executar(opcoes);
    // Starting from a copy of the initial numbers also checks the rows a run must leave alone. Row
    // 12 keeps 7 although rows 1 and 2, with the same number, are renumbered, and rows 13 to 15
    // stay empty.
    QMap<int, QString> esperado = Inicial;
    // Pass 1: the unnumbered rows of 08/03 (outside the control accounts): 101.
    esperado[7] = esperado[8] = "101";
    // Pass 2: 10/03 per fund group in the control accounts: group 1 102, group 2 103.
    esperado[9] = esperado[10] = "102";
    esperado[11] = "103";
    // Pass 3: entries 7 and 8 of 05/03 become one (104); entry 10 of 07/03 takes 105;
    // the balanced entry 9 keeps its number.
    esperado[1] = esperado[2] = esperado[3] = "104";
    esperado[6] = "105";
    // Pass 4: group 2 of 10/03 (103) is unbalanced: 106.
    esperado[11] = "106";
    EXPECT_EQ(numeros(), esperado);
    // Six numbers are drawn, 101 to 106: one in pass 1, two in pass 2, two in pass 3 and one in
    // pass 4. The 103 replaced in pass 4 is not used again.
    EXPECT_EQ(gerador(), 106);
    EXPECT_EQ(trava(), QStringLiteral("2026-03-31"));
    // A second run finds nothing left unnumbered; the two entries that are unbalanced by
    // themselves (07/03, and group 2 of 10/03) take new numbers again.
    ajustes->Executar(opcoes);
    // Entry 105 is now alone and unbalanced, so pass 3 draws 107 for it; pass 4 then draws 108 for
    // row 11. The joined entry 104 balances and keeps its number.
    esperado[6] = "107";
    esperado[11] = "108";
    EXPECT_EQ(numeros(), esperado);
}

// The ledger's writes of a run: every UPDATE or MERGE of CONDIA_TCE sent.
class BaseContandoEscritas : public TBaseGeracaoFb
{
public:
    using TBaseGeracaoFb::TBaseGeracaoFb;
    // The base's version calls one of the two overrides below, which would count the same
    // statement again. The flag marks that nested call so that only this outer one is counted.
    void Executar(const QString& sql, const QVariantList& parametros = {}) override
    {
        conta(sql);
        m_dentro = true;
        // The flag has to be cleared on failure too; left set, it would make the counter ignore
        // every later write. The exception goes on to the caller unchanged.
        try {
            TBaseGeracaoFb::Executar(sql, parametros);
        } catch (...) {
            m_dentro = false;
            throw;
        }
        m_dentro = false;
    }
    std::optional<qint64> ExecutarContando(const QString& sql, const QVariantList& parametros = {}) override
    {
        // Counted here only when called directly; a call coming from Executar finds the flag set
        // and adds nothing.
        conta(sql);
        return TBaseGeracaoFb::ExecutarContando(sql, parametros);
    }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override
    {
        conta(sql);
        TBaseGeracaoFb::ExecutarIsolado(sql, parametros);
    }
    // Counts statements sent, not rows changed. The count goes up before the statement runs, so
    // one that fails is included.
    int escritasDoLivro = 0;

private:
    void conta(const QString& sql)
    {
        // Executar passes through ExecutarContando or ExecutarIsolado: counted once.
        if (m_dentro)
            return;
        // The match is on the exact beginning of the text, including case: a ledger write with
        // leading blanks or in lower case would not be counted, nor are inserts and deletes.
        if (sql.startsWith(QStringLiteral("UPDATE CONDIA_TCE")) || sql.startsWith(QStringLiteral("MERGE INTO CONDIA_TCE")))
            ++escritasDoLivro;
    }
    bool m_dentro = false;
};

// Many unbalanced entries over the month: the same numbers as one update per entry would
// give, in one statement per pass for the whole month.
TEST_F(AjustesDiario, Con90JoinsManyEntriesInOneStatementPerPass)
{
    // The fixture's ledger rows are replaced by the ones below. Each tuple loses its closing
    // parenthesis with chopped(1) so that a common IE of '5' can be appended: "(1, ..., NULL)"
    // becomes "(1, ..., NULL, '5')".
    sql(QStringLiteral("DELETE FROM CONDIA_TCE"));
    // SEQUENCIA, UG, DB, date, account, debit, credit, entry number, fund group
    for (const char* v : {// outside the control accounts
                          "(1, 1, 1, DATE '2026-03-02', '11111000000', 10, 0, '1', NULL)",
                          "(2, 1, 1, DATE '2026-03-02', '21111000000', 0, 4, '2', NULL)",
                          "(3, 1, 1, DATE '2026-03-02', '11111000000', 5, 0, '3', NULL)",
                          "(4, 1, 1, DATE '2026-03-02', '21111000000', 0, 5, '3', NULL)",
                          "(5, 1, 1, DATE '2026-03-02', '21111000000', 0, 6, '4', NULL)",
                          "(6, 1, 1, DATE '2026-03-03', '11111000000', 7, 0, '5', NULL)",
                          "(7, 1, 1, DATE '2026-03-03', '21111000000', 0, 3, '5', NULL)",
                          "(8, 1, 1, DATE '2026-03-03', '21111000000', 0, 4, '6', NULL)",
                          "(9, 1, 1, DATE '2026-03-04', '11111000000', 1, 0, NULL, NULL)",
                          "(10, 1, 1, DATE '2026-03-04', '21111000000', 0, 1, '', NULL)",
                          "(11, 1, 1, DATE '2026-03-04', '11111000000', 2, 0, '0', NULL)",
                          "(12, 1, 1, DATE '2026-03-05', '11111000000', 9, 0, '7', NULL)",
                          "(13, 1, 1, DATE '2026-03-05', '21111000000', 0, 9, '8', NULL)",
                          // the control accounts, by fund group
                          "(14, 1, 1, DATE '2026-03-02', '72111000000', 3, 0, '', '1')",
                          "(15, 1, 1, DATE '2026-03-02', '82111010000', 0, 3, NULL, '1')",
                          "(16, 1, 1, DATE '2026-03-02', '72111000000', 2, 0, '', '2')",
                          "(17, 1, 1, DATE '2026-03-03', '72111000000', 4, 0, '20', NULL)",
                          "(18, 1, 1, DATE '2026-03-03', '82111010000', 0, 1, '21', '')",
                          "(19, 1, 1, DATE '2026-03-03', '72111000000', 5, 0, '22', '3')",
                          // another entity, another partition, another month
                          "(20, 2, 1, DATE '2026-03-02', '11111000000', 10, 0, '1', NULL)",
                          "(21, 1, 2, DATE '2026-03-02', '11111000000', 10, 0, '', NULL)",
                          "(22, 1, 1, DATE '2026-04-01', '11111000000', 5, 0, '', NULL)"})
        sql(QStringLiteral("INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DB, DATAE, BALCO, DEBIT, CREDI, SEQ_SAGRES, FONGRUPO, "
                           "IE) VALUES ")
            + QString::fromLatin1(v).chopped(1) + QStringLiteral(", '5')"));
    // A second corrector on the same connection, because the fixture's one is bound to a base that
    // does not count. It has no message receiver, and CON90 reports nothing.
    BaseContandoEscritas contando(*att);
    TAjustesDiario corretor(contando,
                            [](const QString& alias) -> QString { return QStringLiteral(" AND %1.DB = 1 ").arg(alias); });
    opcoes.con90 = true;
    corretor.Executar(opcoes);
    // Pass 1: the unnumbered rows of 04/03, 101. Pass 2: 02/03's fund groups 1 (102) and 2
    // (103). Pass 3, a number per date for its unbalanced entries: 02/03 104 (entries 1, 2
    // and 4; 3 balances), 03/03 105, 04/03 106 (101 is 3 against 1), 05/03 107. Pass 4: group 2
    // of 02/03 108 (group 1 balances); 03/03 without fund group and with an empty one 109,
    // group 3 110.
    const QMap<int, QString> esperado
        = {{1, "104"},  {2, "104"},  {3, "3"},    {4, "3"},    {5, "104"},  {6, "105"},  {7, "105"},  {8, "105"},
           {9, "106"},  {10, "106"}, {11, "106"}, {12, "107"}, {13, "107"}, {14, "102"}, {15, "102"}, {16, "108"},
           {17, "109"}, {18, "109"}, {19, "110"}, {20, "1"},   {21, ""},    {22, ""}};
    // On 02/03 the joined entries 1, 2 and 4 are 10 against 4 + 6. On 04/03 the rows still do not
    // balance after the join and take one number all the same. Rows 17 and 18 share 109 because a
    // NULL and an empty fund group count as the same group. Rows 20 to 22 differ in entity,
    // partition or month and stay untouched.
    EXPECT_EQ(numeros(), esperado);
    // Ten numbers in all: one in pass 1, two in pass 2, four in pass 3 and three in pass 4.
    EXPECT_EQ(gerador(), 110);
    EXPECT_EQ(trava(), QStringLiteral("2026-03-31"));
    // One write per pass, however many dates and groups it covers: pass 3 alone gives out four
    // numbers for four dates. One update per entry would raise this count.
    EXPECT_EQ(contando.escritasDoLivro, 4);
}

// Checks that a step is undone as a whole, including passes that had already succeeded when the
// error came.
TEST_F(AjustesDiario, AFailingStepLeavesLedgerAndLockAsTheyWere)
{
    sql(QStringLiteral("CREATE EXCEPTION E_TESTE 'linha bloqueada'"));
    // Row 6 gets its new number only in pass 3. By then passes 1 and 2 have renumbered rows 7 to
    // 11, so the comparison with the initial numbers below also proves that these earlier writes
    // are rolled back.
    sql(QStringLiteral("CREATE TRIGGER T_TESTE FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                       "IF (NEW.SEQUENCIA = 6) THEN EXCEPTION E_TESTE; END"));
    opcoes.con90 = true;
    opcoes.con71 = true; // a later step never runs
    opcoes.sequencia = QStringLiteral("500");
    // FAIL leaves the test at once, so the checks after the block run only when the error was
    // raised. An exception of another type is not caught here and fails the test by itself.
    try {
        ajustes->Executar(opcoes);
        FAIL() << "the step should fail";
    } catch (const ErroGeracao& e) {
        // The step's own message comes first and the database's reason after it; the two are
        // checked apart because the text between them is the database layer's.
        EXPECT_TRUE(e.mensagem().startsWith(
            QStringLiteral("Erro(1) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!\r")))
            << e.mensagem().toStdString();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("linha bloqueada"))) << e.mensagem().toStdString();
    }
    // The generator is left out of these checks: numbers drawn before the failure are not given
    // back.
    EXPECT_EQ(numeros(), Inicial);
    EXPECT_EQ(trava(), QStringLiteral("2026-03-31"));
    // CON71 reports the sequence it reached, so an empty list shows that it did not run after the
    // failure.
    EXPECT_TRUE(mensagens.isEmpty());
}

// CON71 gives the period's entries consecutive numbers after the start value: 500 itself is not
// assigned, and rows that shared a number share the new one.
TEST_F(AjustesDiario, Con71NumbersThePeriodFromTheStartValue)
{
    opcoes.con71 = true;
    opcoes.sequencia = QStringLiteral("500");
    ajustes->Executar(opcoes);
    QMap<int, QString> esperado = Inicial;
    // In numeric order: the unnumbered rows (as 0) 501, entry 7 502, 8 503, 9 504, 10 505.
    for (int s : {7, 8, 9, 10, 11})
        esperado[s] = "501";
    // The order is that of the numbers, not of their texts. As text, "10" would come before "7",
    // and row 6 would get 502 instead of 505.
    esperado[1] = esperado[2] = "502";
    esperado[3] = "503";
    esperado[4] = esperado[5] = "504";
    esperado[6] = "505";
    EXPECT_EQ(numeros(), esperado);
    // The generator ends on the last number given, so the next draw continues with 506 and cannot
    // repeat one of these.
    EXPECT_EQ(gerador(), 505);
    EXPECT_EQ(mensagens, QStringList{"Nova sequência de lancamentos calculada: 505"});
    EXPECT_EQ(trava(), QStringLiteral("2026-03-31"));

    // A month without rows changes nothing, not even the generator, and says nothing.
    mensagens.clear();
    // The start value is still 500. Without rows in May the generator must not be set back to it,
    // or later draws would repeat the numbers 501 to 505.
    opcoes.mes = 5;
    ajustes->Executar(opcoes);
    EXPECT_EQ(gerador(), 505);
    EXPECT_TRUE(mensagens.isEmpty());
}

// The rows are tied together by their IE, '5', and lie on different dates, so this join crosses
// days, whereas CON90 joins within one date.
TEST_F(AjustesDiario, DivergentEntriesBecomeOneOnlyWhenTheyBalanceTogether)
{
    sql(QStringLiteral("DELETE FROM CONDIA_TCE"));
    for (const char* v : {"(1, 1, 1, DATE '2026-03-05', '11111000000', 100, 0, '5', '20')",
                          "(1, 1, 2, DATE '2026-03-06', '21111000000', 0, 70, '5', '21')",
                          "(1, 1, 3, DATE '2026-03-07', '21111000000', 0, 30, '5', '22')",
                          "(1, 1, 4, DATE '2026-03-07', '11111000000', 5, 0, '5', '23')",
                          "(1, 1, 5, DATE '2026-03-07', '21111000000', 0, 5, '5', '23')"})
        sql(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, SEQ_SAGRES) VALUES ")
            + QString::fromLatin1(v));
    // Entries 20, 21 and 22 are 100 against 70 + 30 and become one. Entry 23 has the same IE but
    // balances alone at 5 against 5, so it stays out.
    opcoes.divergentes = true;
    ajustes->Executar(opcoes);
    EXPECT_EQ(numeros(), (QMap<int, QString>{{1, "101"}, {2, "101"}, {3, "101"}, {4, "23"}, {5, "23"}}));

    // 100 against 70 + 20: nothing changes.
    sql(QStringLiteral("UPDATE CONDIA_TCE SET SEQ_SAGRES = CASE SEQUENCIA WHEN 1 THEN '20' WHEN 2 THEN '21' "
                       "WHEN 3 THEN '22' ELSE SEQ_SAGRES END, CREDI = CASE SEQUENCIA WHEN 3 THEN 20 ELSE CREDI END"));
    // The first run's result was set back to three entries, now with 10 missing on the credit
    // side. A join would not balance, so the rows keep their separate numbers.
    ajustes->Executar(opcoes);
    EXPECT_EQ(numeros(), (QMap<int, QString>{{1, "20"}, {2, "21"}, {3, "22"}, {4, "23"}, {5, "23"}}));
}

// December's monthly load also takes the closing events 8.13-22/23/24 whatever their kind.
TEST_F(AjustesDiario, DecemberTakesTheClosingEventsIn)
{
    // The two rows are alike except for number and date, one in December and one in November. Both
    // have equal debit and credit, so the pass for unbalanced entries has no reason to renumber
    // them.
    sql(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, SEQ_SAGRES, EVENTO) "
                       "VALUES (1, 1, 20, DATE '2026-12-31', '11111000000', 10, 10, '33', '', '8.13-22')"));
    sql(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, SEQ_SAGRES, EVENTO) "
                       "VALUES (1, 1, 21, DATE '2026-11-30', '11111000000', 10, 10, '33', '', '8.13-22')"));
    opcoes.con90 = true;
    opcoes.mes = 11;
    ajustes->Executar(opcoes);
    EXPECT_EQ(numeros().value(21), QString()); // not in November
    opcoes.mes = 12;
    ajustes->Executar(opcoes);
    // 101 is the first number the generator can give, so this also shows that the November run
    // drew none.
    EXPECT_EQ(numeros().value(20), QStringLiteral("101"));
}

// The decree data reach a ledger row through its DESALD number, the budget change it names, and
// that change's decree. Rows 1 and 2 have the whole chain; rows 3 and 4 each miss one condition.
TEST_F(AjustesDiario, DecreeDataOnlyWhenEveryPieceIsThere)
{
    sql(QStringLiteral("DELETE FROM CONDIA_TCE"));
    sql(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (1, '52212010000', '30')"));
    sql(QStringLiteral("INSERT INTO CADDECRETO (DB, DECRETO, LEI, DTLEI, DECRETONUM, DTLAN) "
                       "VALUES (1, 'D1', '1234', DATE '2025-12-20', '00045', DATE '2026-12-10')"));
    sql(QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA) VALUES (1, 1, 7)"));
    // The kind and the resource type carry extra text here: '10 - Crédito' must arrive as 10 and
    // '2X' as 2. The next change has plain values, which pass through as they are.
    sql(QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, NLANC, DECRETO, TIPO_MS, TIPO_RECURSO) VALUES "
                       "(1, 1, 7, 71, 'D1', '10 - Crédito', '2X')"));
    sql(QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, NLANC, DECRETO, TIPO_MS, TIPO_RECURSO) VALUES "
                       "(1, 1, 7, 72, 'D1', '3', '1')"));
    sql(QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, NLANC, DECRETO, TIPO_MS, TIPO_RECURSO) VALUES "
                       "(1, 1, 7, 73, 'D1', '0', '1')"));
    // The last value is the NLANC of the budget change. Row 4 points to the complete change 71, so
    // only its IE of 30 keeps it out.
    for (const char* v : {"(1, 1, 1, DATE '2026-12-31', '52212010000', 10, 0, '31', '1', 71)",
                          "(1, 1, 2, DATE '2026-12-31', '52212010000', 10, 0, '31', '1', 72)",
                          "(1, 1, 3, DATE '2026-12-31', '52212010000', 10, 0, '31', '1', 73)",
                          "(1, 1, 4, DATE '2026-12-31', '52212010000', 10, 0, '30', '1', 71)"})
        sql(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, DATAE, BALCO, DEBIT, CREDI, IE, SEQ_SAGRES, "
                           "DESALD) VALUES ")
            + QString::fromLatin1(v));
    opcoes.decreto = true;
    // The month in the options is still March. The closing load ignores it and covers December,
    // where the rows are dated.
    opcoes.tipoCarga = QStringLiteral("ENCERRAMENTO");
    ajustes->Executar(opcoes);
    fb::Transaction tr(*att);
    fb::Statement st(tr, QStringLiteral("SELECT SEQUENCIA, NUMEROATO, DECRETO, DECRETO_DATA, TIPO_ALTERACAO_LOA, "
                                        "TIPO_RECURSO FROM CONDIA_TCE ORDER BY SEQUENCIA"));
    st.execute();
    QStringList linhas;
    while (st.fetch()) {
        QStringList campos;
        // NULL becomes empty text, so an untouched row reads as its SEQUENCIA followed by five
        // separators.
        for (int i = 0; i < 6; ++i)
            campos << st.value(i).toStringOrEmpty();
        linhas << campos.join(QLatin1Char('|'));
    }
    // The act number joins the law's number and the year of its date: '1234' of 2025-12-20 gives
    // 1234/2025. The decree number keeps its leading zeros, and the date is the decree's DTLAN,
    // not the law's.
    EXPECT_EQ(linhas, (QStringList{"1|1234/2025|00045|2026-12-10|10|2", "2|1234/2025|00045|2026-12-10|3|1",
                                   // a change of kind "0" and a row of kind 30 stay as they were
                                   "3|||||", "4|||||"}));
    // The run was for December, so the March date shows that the lock is put back to its former
    // value and not worked out from the period.
    EXPECT_EQ(trava(), QStringLiteral("2026-03-31"));
}

TEST(AjustesDiarioOpcoes, RefusesWhatCannotRun)
{
    OpcoesAjuste base;
    base.entidade = 1;
    base.tipoCarga = QStringLiteral("CARGA MENSAL");
    base.mes = 3;
    base.exercicio = 2026;
    // The number and the start value are empty here and still accepted: they are checked only when
    // CON70 or CON71 is ticked.
    EXPECT_EQ(tools::VerificarOpcoesAjuste(base), QString());
    struct
    {
        // Each case spoils one thing in otherwise valid options, so the message can come only from
        // that change.
        std::function<void(OpcoesAjuste&)> muda;
        const char* mensagem;
    } casos[] = {
        {[](OpcoesAjuste& o) { o.entidade = 0; }, "Informe o Tipo de Entidade!"},
        {[](OpcoesAjuste& o) { o.tipoCarga = QStringLiteral("CARGA DE ENVIO IMEDIATO"); },
         "Escolha o Tipo de Geração: PEÇAS DE PLANEJAMENTO, CARGA INICIAL, CARGA MENSAL ou ENCERRAMENTO!"},
        {[](OpcoesAjuste& o) {
             o.con70 = true;
             o.numero = QStringLiteral("12a");
         },
         "O número informado no TCE deve ser um número inteiro!"},
        {[](OpcoesAjuste& o) {
             o.con71 = true;
             o.sequencia = QString();
         },
         "A Sequência Atual deve ser um número inteiro!"},
    };
    for (const auto& c : casos) {
        // A new copy for each case; otherwise the entity removed by the first case would give its
        // message for all the others.
        OpcoesAjuste o = base;
        c.muda(o);
        EXPECT_EQ(tools::VerificarOpcoesAjuste(o).toStdString(), c.mensagem);
    }
    // The closing load covers December, the others January.
    OpcoesAjuste e = base;
    // The month stays 3 in both checks below, which shows that these load types do not use it.
    e.tipoCarga = QStringLiteral("ENCERRAMENTO");
    EXPECT_EQ(tools::PeriodoDoAjuste(e).inicio, QDate(2026, 12, 1));
    e.tipoCarga = QStringLiteral("CARGA INICIAL");
    EXPECT_EQ(tools::PeriodoDoAjuste(e).fim, QDate(2026, 1, 31));
}

} // namespace

// November of the demo: its two entries of 10/11 become one, its unnumbered pair takes a
// number, and the ledger balances per entry afterwards.
TEST(AjustesDiarioDemo, NovemberIsCorrected)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att, 2026);
    TBaseGeracaoFb base(att);
    TAjustesDiario ajustes(base, [](const QString& alias) -> QString { return QStringLiteral(" AND %1.DB = 1 ").arg(alias); });
    OpcoesAjuste o;
    o.entidade = 1;
    o.tipoCarga = QStringLiteral("CARGA MENSAL");
    o.mes = 11;
    o.exercicio = 2026;
    o.con90 = true;
    ajustes.Executar(o);
    // Opened after the run, so it reads what the steps committed.
    fb::Transaction tr(att);
    // COUNT(DISTINCT) skips NULL, so this shows one shared number; the next query looks for rows
    // without one.
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(DISTINCT SEQ_SAGRES) FROM CONDIA_TCE WHERE SEQUENCIA IN "
                                           "(4001, 4002, 4003)"))
                  .toInt64(),
              1);
    // Counts the entries that break a rule, grouped by number: debit different from credit, or no
    // number at all. Zero means that the whole month is in order.
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM (SELECT SEQ_SAGRES FROM CONDIA_TCE WHERE DB = 1 AND "
                                           "UG = 1 AND DATAE BETWEEN DATE '2026-11-01' AND DATE '2026-11-30' "
                                           "GROUP BY 1 HAVING SUM(DEBIT) <> SUM(CREDI) OR SEQ_SAGRES IS NULL)"))
                  .toInt64(),
              0);
}

} // namespace teste_ajustesdiario
