// Scripts, procedures, EXECUTE BLOCK, RETURNING and the services API, on both paths.
#include "platform/fb/script.h"
#include "support/caminhosteste.h"
#include "platform/fb/service.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_psql {

namespace {

using fb::Statement;
using fb::Value;

QString testdata(const char* name)
{
    return ORVEK_DADOS_TESTE("/") + QString::fromLatin1(name);
}

// The cases build on the two LANCAMENTO rows that procedimentos.sql leaves, 1500.10 and -0.10. The
// total 1500.00, the next key 3 and the affected-row counts below all follow from them, so a
// change in that script changes these expectations.
class FbPsql : public fbtest::PathTest
{
protected:
    bool applySchema() const override { return false; }
    void SetUp() override
    {
        PathTest::SetUp();
        fb::runScriptFile(db(), testdata("procedimentos.sql"));
        commitAndRestart(); // see what the script committed
    }
};

// The first text holds the terminator and apostrophes, the second a "--". Reading both back whole
// shows that splitScript treats nothing inside a string as syntax.
TEST_P(FbPsql, ScriptWithSetTermCreatesItsObjectsAndRows)
{
    Statement sel(tx(), QStringLiteral("SELECT CODIGO, HISTORICO, VALOR FROM LANCAMENTO ORDER BY CODIGO"));
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toInt(), 1) << "the trigger numbered the row";
    EXPECT_EQ(sel.value(1).toString(), u"Empenho nº 1; 'ordinário'");
    EXPECT_EQ(sel.value(2).toDecimal().toString(), u"1500.10");
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(1).toString(), u"sem histórico; ver -- nota");
    EXPECT_EQ(sel.value(2).toDecimal().toString(), u"-0.10");
    EXPECT_FALSE(sel.fetch());
}

// runScript puts the file's bare name and the line where the failing statement begins in the
// context, while the message names the unknown object; what() has to carry the line as well.
TEST_P(FbPsql, ScriptErrorNamesFileAndLineAndKeepsNothingOfTheFailedPart)
{
    try {
        fb::runScriptFile(db(), testdata("erro_linha.sql"));
        FAIL() << "script ran";
    } catch (const fb::Error& e) {
        EXPECT_EQ(e.context(), u"erro_linha.sql, linha 4");
        EXPECT_TRUE(e.message().contains(u"NAO_EXISTE")) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"linha 4"));
    }
    commitAndRestart();
    // Names are given in upper case because Firebird stores unquoted identifiers that way. A count
    // of 1 means the relation was committed, since tx() was restarted after the script failed.
    const auto exists = [&](const char* table) {
        return tx().queryValue(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                               {QString::fromLatin1(table)})
                   .toInt()
               == 1;
    };
    EXPECT_TRUE(exists("PRIMEIRA")) << "DDL before the error was committed as it ran";
    EXPECT_FALSE(exists("NUNCA"));
}

TEST_P(FbPsql, SelectableProcedureIsACursor)
{
    // One prepared statement serves the three limits, so the case also covers binding and
    // executing again after a cursor was read to its end. With ATE = 99 both rows count: 1500.10,
    // then 1500.10 - 0.10 = 1500.00.
    Statement sp(tx(), QStringLiteral("SELECT CODIGO, ACUMULADO FROM SALDOS(:ATE)"));
    const struct
    {
        int ate;
        std::vector<const char*> saldos;
    } cases[] = {
        {0, {}},
        {1, {"1500.10"}},
        {99, {"1500.10", "1500.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ate);
        sp.bind(u"ate"_qs, c.ate);
        sp.execute();
        for (const char* saldo : c.saldos) {
            ASSERT_TRUE(sp.fetch());
            EXPECT_EQ(sp.value(u"ACUMULADO"_qs).toDecimal().toString(), QString::fromLatin1(saldo));
        }
        EXPECT_FALSE(sp.fetch());
    }
}

TEST_P(FbPsql, ExecuteProcedureYieldsItsOneRow)
{
    Statement ep(tx(), QStringLiteral("EXECUTE PROCEDURE TOTAL"));
    EXPECT_EQ(ep.kind(), fb::StatementKind::ExecProcedure);
    ep.execute();
    ASSERT_TRUE(ep.fetch());
    EXPECT_EQ(ep.value(u"SOMA"_qs).toDecimal().toString(), u"1500.00");
    EXPECT_EQ(ep.value(u"QUANTOS"_qs).toInt(), 2);
    EXPECT_FALSE(ep.fetch());
}

TEST_P(FbPsql, ExecuteBlockWithAndWithoutResults)
{
    // Without RETURNS: runs, returns nothing, and its ":V" local is left alone.
    Statement block(
        tx(), QStringLiteral("EXECUTE BLOCK (QUANTO NUMERIC(15,2) = :QUANTO, HIST VARCHAR(60) = :HIST) AS "
                             "DECLARE VARIABLE V NUMERIC(15,2); "
                             "BEGIN V = :QUANTO * 2; INSERT INTO LANCAMENTO (HISTORICO, VALOR) VALUES (:HIST, :V); END"));
    // Just the header's two parameters are listed. parseParams stops at the block's AS, so
    // :QUANTO, :HIST and :V in the body reach the engine as written and mean the block's own
    // variables.
    EXPECT_EQ(block.paramNames(), QStringList({u"QUANTO"_qs, u"HIST"_qs}));
    block.bind(u"QUANTO"_qs, u"0.05"_qs);
    block.bind(u"HIST"_qs, u"Dobro €"_qs);
    block.execute();
    EXPECT_FALSE(block.fetch());
    EXPECT_EQ(tx().queryValue(QStringLiteral("SELECT VALOR FROM LANCAMENTO WHERE HISTORICO = ?"), {u"Dobro €"_qs})
                  .toDecimal()
                  .toString(),
              u"0.10");

    // With RETURNS and SUSPEND: a cursor of its rows.
    Statement rows(tx(), QStringLiteral("EXECUTE BLOCK (N INTEGER = ?) RETURNS (I INTEGER, TXT VARCHAR(10)) AS "
                                        "BEGIN I = 0; WHILE (I < N) DO BEGIN I = I + 1; TXT = 'ç' || I; SUSPEND; END END"));
    // N = 3 makes the loop SUSPEND three times, one row each. TXT is column 1, as columns count
    // from 0.
    rows.bind(0, 3);
    rows.execute();
    QStringList got;
    while (rows.fetch())
        got << rows.value(1).toString();
    EXPECT_EQ(got, QStringList({u"ç1"_qs, u"ç2"_qs, u"ç3"_qs}));
}

TEST_P(FbPsql, InsertReturningGivesTheKeyTheDatabaseAssigned)
{
    Statement ins(tx(), QStringLiteral("INSERT INTO LANCAMENTO (VALOR) VALUES (:VALOR) RETURNING CODIGO, VALOR"));
    ins.bind(u"VALOR"_qs, Decimal(12345, 2));
    ins.execute();
    EXPECT_EQ(ins.rowsAffected(), 1);
    ASSERT_TRUE(ins.fetch());
    EXPECT_EQ(ins.value(u"CODIGO"_qs).toInt(), 3);
    EXPECT_EQ(ins.value(1).toDecimal().toString(), u"123.45");
    EXPECT_FALSE(ins.fetch());

    // RETURNING does not change the kind: the statement stays an Update, and when nothing matches
    // it reports 0 rows and has none to fetch.
    Statement upd(tx(), QStringLiteral("UPDATE LANCAMENTO SET VALOR = VALOR + 1 WHERE CODIGO = :C RETURNING VALOR"));
    upd.bind(u"C"_qs, 999);
    upd.execute();
    EXPECT_EQ(upd.kind(), fb::StatementKind::Update);
    EXPECT_EQ(upd.rowsAffected(), 0);
    EXPECT_FALSE(upd.fetch()) << "no row touched, no RETURNING row";

    // The script's two rows and the one inserted above make 3; of these only the -0.10 row is
    // below zero.
    EXPECT_EQ(tx().execute(QStringLiteral("UPDATE LANCAMENTO SET HISTORICO = 'x'")), 3);
    EXPECT_EQ(tx().execute(QStringLiteral("DELETE FROM LANCAMENTO WHERE VALOR < 0")), 1);
}

TEST_P(FbPsql, NamedParametersBindEveryOccurrenceAndUnknownNamesFail)
{
    // Two placeholders but one name: :C and :c fold to the same upper-case name, and ':C' inside
    // the string is left alone. A single bind of 1 fills both, giving CODIGO = 1 OR CODIGO = 2,
    // hence the count of 2.
    Statement sel(tx(),
                  QStringLiteral("SELECT COUNT(*) FROM LANCAMENTO WHERE CODIGO = :C OR CODIGO = :c + 1 OR HISTORICO = ':C'"));
    EXPECT_EQ(sel.paramCount(), 2);
    EXPECT_EQ(sel.paramNames(), QStringList{u"C"_qs});
    sel.bind(u":C"_qs, 1);
    sel.execute();
    ASSERT_TRUE(sel.fetch());
    EXPECT_EQ(sel.value(0).toInt(), 2);
    EXPECT_THROW(sel.bind(u"NAO_HA"_qs, 1), fb::Error);
    EXPECT_THROW(sel.bind(5, 1), fb::Error);
    EXPECT_THROW(Statement(tx(), QStringLiteral("COMMIT")).execute(), fb::Error) << "transactions are objects, not SQL";
}

TEST_P(FbPsql, ServerVersionThroughTheServicesApi)
{
    const fb::ServerVersion v = fb::serverVersion(database().params());
    EXPECT_EQ(v.major, 3);
    EXPECT_TRUE(v.text.contains(u"Firebird 3.0")) << v.text.toStdString();
    EXPECT_GT(v.build, 0);
    // The attachment reports the version by another route, and the two have to agree on major,
    // minor and release; the build number is not compared.
    EXPECT_TRUE(db().engineVersion().contains(QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.release)));
}

INSTANTIATE_TEST_SUITE_P(Paths, FbPsql, fbtest::bothPaths(), fbtest::PathParamName());

} // namespace

} // namespace teste_psql
