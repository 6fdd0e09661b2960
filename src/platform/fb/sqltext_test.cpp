// Reading SQL text without a database: named parameters and script splitting.
#include "platform/fb/detail.h"
#include "platform/fb/script.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_sqltext {

namespace {

using fb::detail::parseParams;

// One SQL text with what the parser should make of it. `names` has an entry for each placeholder
// in order of appearance, and an empty QString stands for a plain ? already in the text.
struct ParamCase
{
    const char* sql;
    const char* expected;
    std::vector<QString> names;
};

// Names come back in upper case and repeated as often as they are written: :Id and :ID give two
// entries "ID". A colon inside a string, a quoted identifier, q'{...}' or a comment is no
// parameter. In EXECUTE BLOCK just the header is replaced, as :x after AS is a variable of the
// block; the CREATE and RECREATE bodies stay untouched.
TEST(FbSqlText, NamedParametersBecomePositional)
{
    const ParamCase cases[] = {
        {"select * from t where a = :A and b = :b_2", "select * from t where a = ? and b = ?", {u"A"_qs, u"B_2"_qs}},
        {"update t set x = :X where id = :Id or pai = :ID",
         "update t set x = ? where id = ? or pai = ?",
         {u"X"_qs, u"ID"_qs, u"ID"_qs}},
        {"select ':nao', \":nem\", q'{:tampouco}' from t where a = ?",
         "select ':nao', \":nem\", q'{:tampouco}' from t where a = ?",
         {QString()}},
        {"select 1 -- :comentario\nfrom t /* :bloco */ where a = :a",
         "select 1 -- :comentario\nfrom t /* :bloco */ where a = ?",
         {u"A"_qs}},
        {"select 'it''s :x' from t where a=:p", "select 'it''s :x' from t where a=?", {u"P"_qs}},
        {"select cast('10:30' as time) from rdb$database", "select cast('10:30' as time) from rdb$database", {}},
        {"execute block (x integer = :X) returns (y integer) as declare z integer; begin z = :x; y = :z; suspend; end",
         "execute block (x integer = ?) returns (y integer) as declare z integer; begin z = :x; y = :z; suspend; end",
         {u"X"_qs}},
        {"create procedure p (a integer) as begin insert into t values (:a); end",
         "create procedure p (a integer) as begin insert into t values (:a); end",
         {}},
        {"  /* c */ RECREATE trigger tg for t before insert as begin new.id = :x; end",
         "  /* c */ RECREATE trigger tg for t before insert as begin new.id = :x; end",
         {}},
    };
    for (const auto& c : cases) {
        // EXPECT lets the loop go on after a failure, so the trace tells which SQL it belongs to.
        SCOPED_TRACE(c.sql);
        const auto r = parseParams(QString::fromUtf8(c.sql));
        EXPECT_EQ(r.sql, QString::fromUtf8(c.expected));
        EXPECT_EQ(r.names, c.names);
    }
}

TEST(FbSqlText, ScriptSplitsOnTerminatorsAndSetTerm)
{
    // Seven pieces, five statements: the two SET TERM lines change the terminator and are not
    // returned themselves.
    const QString script = QStringLiteral("-- cabeçalho\n"
                                          "CREATE TABLE A (X VARCHAR(10) DEFAULT ';');\n"
                                          "/* ; dentro de comentário */\n"
                                          "INSERT INTO A VALUES ('a;b -- c');\n"
                                          "SET TERM ^ ;\n"
                                          "CREATE PROCEDURE P AS\n"
                                          "BEGIN\n"
                                          "  INSERT INTO A VALUES ('^'';');\n"
                                          "END^\n"
                                          "SET TERM ; ^\n"
                                          "COMMIT;\n"
                                          "SELECT 1 FROM RDB$DATABASE");
    const QList<fb::ScriptStatement> st = fb::splitScript(script);
    // ASSERT and not EXPECT, since the indexes below would run past a shorter list.
    ASSERT_EQ(st.size(), 5);
    EXPECT_EQ(st[0].sql, u"CREATE TABLE A (X VARCHAR(10) DEFAULT ';')");
    // Lines count from 1 and point to the statement's first word, past the comment above it.
    EXPECT_EQ(st[0].line, 2);
    EXPECT_EQ(st[1].sql, u"INSERT INTO A VALUES ('a;b -- c')");
    EXPECT_EQ(st[1].line, 4);
    // With ^ as terminator the semicolons of the body are plain text, and the ^ inside the literal
    // '^'';' does not end the procedure.
    EXPECT_EQ(st[2].sql, u"CREATE PROCEDURE P AS\nBEGIN\n  INSERT INTO A VALUES ('^'';');\nEND");
    EXPECT_EQ(st[2].line, 6);
    EXPECT_EQ(st[3].sql, u"COMMIT");
    // The last statement needs no terminator.
    EXPECT_EQ(st[4].sql, u"SELECT 1 FROM RDB$DATABASE");
    EXPECT_EQ(st[4].line, 12);
}

TEST(FbSqlText, ScriptRejectsUnterminatedStringOrComment)
{
    // In both texts the closing semicolon falls inside the open string or comment, so the script
    // must be refused, not returned in part.
    for (const char* bad : {"INSERT INTO A VALUES ('sem fim);", "SELECT 1 /* sem fim FROM RDB$DATABASE;"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(fb::splitScript(QString::fromUtf8(bad)), fb::Error);
    }
}

} // namespace

} // namespace teste_sqltext
