// The database fixtures of the test-support library.
#include "platform/fb/statement.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"

#include <QFileInfo>
#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fixture {

namespace {

using fbtest::Path;
using fbtest::TempDatabase;
using fbtest::TempDatabaseOptions;

class FbFixture : public ::testing::TestWithParam<Path>
{};

TEST_P(FbFixture, FreshWin1252DatabaseWithTheSchemaFilesInNameOrder)
{
    const TempDatabaseOptions options{GetParam(), true, ORVEK_DADOS_TESTE("/schema")};
    // Identical options on purpose: the two databases must still be separate files.
    TempDatabase first(options);
    TempDatabase second(options);
    EXPECT_NE(first.file(), second.file());
    EXPECT_TRUE(QFileInfo(first.file()).absolutePath().startsWith(first.folder()));

    fb::Attachment a(first.params());
    fb::Transaction t(a);
    EXPECT_EQ(t.queryValue(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")).toString(), u"WIN1252");
    EXPECT_EQ(t.queryValue(QStringLiteral("SELECT MON$SQL_DIALECT FROM MON$DATABASE")).toInt(), 3);
    // The accented name travels from the schema file through WIN1252 storage and the UTF8
    // connection, so a wrong character set at either step shows up here.
    EXPECT_EQ(t.queryValue(QStringLiteral("SELECT E.NOME FROM ORGAO O JOIN ENTIDADE E ON E.CODIGO = O.ENTIDADE "
                                          "WHERE O.CODIGO = 1"))
                  .toString(),
              u"Prefeitura Municipal de Cáceres");
    // The commit makes the deletion permanent in the first file; the count of 1 in the second then
    // proves that nothing is shared.
    t.execute(QStringLiteral("DELETE FROM ORGAO"));
    t.commit();

    // Each test's file is its own.
    fb::Attachment b(second.params());
    fb::Transaction u(b);
    EXPECT_EQ(u.queryValue(QStringLiteral("SELECT COUNT(*) FROM ORGAO")).toInt(), 1);
}

// Runs the parameterised case once per path. Its suite is registered with the "Paths/" prefix,
// which keeps it apart from the plain FbFixture tests below.
INSTANTIATE_TEST_SUITE_P(Paths, FbFixture, fbtest::bothPaths(), fbtest::PathParamName());

TEST(FbFixture, ProgramSchemaApplies)
{
    TempDatabase db; // every db/schema/*.sql
    fb::Attachment a(db.params());
    fb::Transaction t(a);
    EXPECT_EQ(t.queryValue(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")).toString(), u"WIN1252");
}

TEST(FbFixture, ServerListensOnLoopbackAndStopsWhenTold)
{
    fbtest::TestServer& server = fbtest::TestServer::instance();
    TempDatabase db(TempDatabaseOptions{Path::Server, false, QString()});
    // A copy, so the old address is still at hand after the server has stopped.
    const fb::ConnectParams p = db.params();
    EXPECT_EQ(p.host(), u"127.0.0.1");
    EXPECT_EQ(p.port(), server.port());
    EXPECT_FALSE(p.password.isEmpty());
    // Held by pointer so that the test picks the moment of destruction: after the stop,
    // transaction first and attachment second.
    auto open = std::make_unique<fb::Attachment>(p);
    auto work = std::make_unique<fb::Transaction>(*open);

    server.stop();
    // An attachment whose server went away reports the lost connection, and
    // can still be let go without hanging or crashing.
    try {
        // Has to throw; reaching the next line fails the test.
        work->queryValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
        FAIL() << "query on a stopped server";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.what();
        EXPECT_TRUE(e.has(fb::isc::net_read_err)) << e.what();
    }
    // Both destructors meet a dead connection. The attachment's detach fails, and its handle is
    // released instead.
    work.reset();
    open.reset();

    // Checked before instance() is called again below, since that call brings the server back.
    EXPECT_FALSE(fbtest::TestServer::isRunning());
    try {
        // Uses the former host and port, where nothing should answer now; the failure must also
        // count as a lost connection.
        fb::Attachment a(p);
        FAIL() << "attached to a stopped server";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.isConnectionLost()) << e.what();
    }
    // Started again on demand.
    fb::Attachment again(fbtest::TestServer::instance().params(db.file()));
    // The database file outlives the server process, so the restarted server can open the same
    // one.
    EXPECT_TRUE(again.isAttached());
}

} // namespace

} // namespace teste_fixture
