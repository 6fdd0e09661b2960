// Transactions and the errors the engine reports, on both paths.
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_transaction {

namespace {

using fb::Attachment;
using fb::Transaction;
using fb::TransactionOptions;

// Runs each case on a small parent and child pair of tables, with one committed parent row (ID 1).
// The cases count from that row, so changing the seed changes their expected numbers.
class FbTransactions : public fbtest::PathTest
{
protected:
    // The fixture creates its own tables, so the shared schema is left out.
    bool applySchema() const override { return false; }
    void SetUp() override
    {
        // Must come first: tx() is used right after it.
        PathTest::SetUp();
        tx().execute(QStringLiteral("CREATE TABLE PAI (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(30) UNIQUE)"));
        tx().execute(QStringLiteral("CREATE TABLE FILHO (ID INTEGER NOT NULL PRIMARY KEY, "
                                    "PAI INTEGER CONSTRAINT FK_FILHO_PAI REFERENCES PAI (ID))"));
        // Firebird makes new tables usable by other statements once the DDL is committed, so this
        // commit has to precede the INSERT.
        commitAndRestart();
        tx().execute(QStringLiteral("INSERT INTO PAI VALUES (1, 'Prefeitura')"));
        // Committed so that the separate transactions opened by the cases can see the row.
        commitAndRestart();
    }

    // The table name is pasted into the text because SQL takes no parameter in place of a table
    // name; pass only literals.
    int count(Transaction& t, const char* table)
    {
        return t.queryValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    }
};

TEST_P(FbTransactions, TwoTransactionsAtOnceSeeByTheirIsolation)
{
    Transaction writer(db());
    Transaction readCommitted(db());
    // Only the isolation is given; wait, lockTimeout and readOnly keep their defaults. The
    // snapshot's view is fixed here, before the writer commits.
    Transaction snapshot(db(), TransactionOptions{fb::Isolation::Snapshot});
    EXPECT_EQ(count(snapshot, "PAI"), 1);

    writer.execute(QStringLiteral("INSERT INTO PAI VALUES (2, 'Câmara')"));
    EXPECT_EQ(count(writer, "PAI"), 2);
    EXPECT_EQ(count(readCommitted, "PAI"), 1) << "uncommitted work is invisible";

    writer.commit();
    EXPECT_FALSE(writer.isActive());
    EXPECT_EQ(count(readCommitted, "PAI"), 2);
    EXPECT_EQ(count(snapshot, "PAI"), 1) << "a snapshot keeps the view of its start";
    // Ending and starting again takes a new view, so the count goes from 1 to 2. It also shows
    // that start() reuses the Snapshot option.
    snapshot.commit();
    snapshot.start();
    EXPECT_EQ(count(snapshot, "PAI"), 2);
}

TEST_P(FbTransactions, OpenTransactionIsRolledBackWhenItsOwnerGoesAway)
{
    {
        // The inner scope destroys t while its insert is uncommitted, so only the seeded row
        // remains afterwards.
        Transaction t(db());
        t.execute(QStringLiteral("INSERT INTO PAI VALUES (2, 'Fundo')"));
    }
    EXPECT_EQ(count(tx(), "PAI"), 1);

    // Also when the attachment goes first, and across the detach.
    auto other = std::make_unique<Attachment>(database().params());
    Transaction t(*other);
    t.execute(QStringLiteral("INSERT INTO PAI VALUES (3, 'Autarquia')"));
    // Destroys the attachment while t still exists, the reverse of the usual order. t must then
    // report itself inactive and throw on commit instead of using a dead handle, and its own
    // destructor later must cope with the same state.
    other.reset();
    EXPECT_FALSE(t.isActive());
    EXPECT_THROW(t.commit(), fb::Error);
    EXPECT_EQ(count(tx(), "PAI"), 1);
}

TEST_P(FbTransactions, CommitRetainingKeepsTheTransactionGoing)
{
    Transaction t(db());
    t.execute(QStringLiteral("INSERT INTO PAI VALUES (2, 'Consórcio')"));
    t.commitRetaining();
    EXPECT_TRUE(t.isActive());
    t.execute(QStringLiteral("INSERT INTO PAI VALUES (3, 'Instituto')"));
    t.rollback();
    // The seeded row plus ID 2 make 2; ID 3 came after the retained commit and is undone.
    EXPECT_EQ(count(tx(), "PAI"), 2) << "the retained commit stays, the rest is rolled back";
}

TEST_P(FbTransactions, NoWaitConflictFailsAtOnceWithItsCode)
{
    Transaction first(db());
    first.execute(QStringLiteral("UPDATE PAI SET NOME = 'A' WHERE ID = 1"));
    // The false is wait. With the default, waiting without limit, the second UPDATE would hang:
    // first holds the row and is ended only by this same thread.
    Transaction second(db(), TransactionOptions{fb::Isolation::ReadCommitted, false});
    try {
        second.execute(QStringLiteral("UPDATE PAI SET NOME = 'B' WHERE ID = 1"));
        FAIL() << "no conflict";
    } catch (const fb::Error& e) {
        // The engine may report the clash under either code, so one of them is enough; deadlock
        // must be present as well.
        EXPECT_TRUE(e.has(fb::isc::lock_conflict) || e.has(fb::isc::update_conflict)) << e.what();
        EXPECT_TRUE(e.has(fb::isc::deadlock)) << e.what();
    }
}

TEST_P(FbTransactions, ConstraintViolationsCarryTheirFirebirdCodes)
{
    // A code of 0 marks a statement that must be accepted; the other rows name the engine code,
    // the SQL code and a piece of the message that identifies the key or constraint.
    const struct
    {
        const char* sql;
        long code;
        int sqlCode;
        const char* inMessage;
    } cases[] = {
        {"INSERT INTO PAI VALUES (1, 'Outra')", fb::isc::unique_key_violation, -803, "Problematic key value is (\"ID\" = 1)"},
        {"INSERT INTO PAI VALUES (9, 'Prefeitura')", fb::isc::unique_key_violation, -803, "\"NOME\" = 'Prefeitura'"},
        {"INSERT INTO FILHO VALUES (1, 42)", fb::isc::foreign_key, -530, "FK_FILHO_PAI"},
        {"DELETE FROM PAI", 0, 0, nullptr}, // allowed: no child yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        // A fresh transaction per case, never committed: the accepted DELETE FROM PAI is rolled
        // back at the end of its round, so parent 1 is still there for the child inserted after
        // the loop.
        Transaction t(db());
        try {
            t.execute(QString::fromLatin1(c.sql));
            // Reached only when the statement succeeded, so it fails for a case that expected an
            // error.
            EXPECT_EQ(c.code, 0) << "accepted";
        } catch (const fb::Error& e) {
            EXPECT_TRUE(e.has(c.code)) << e.what();
            EXPECT_EQ(e.sqlCode(), c.sqlCode);
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.inMessage))) << e.what();
            EXPECT_FALSE(e.isConnectionLost());
        }
    }
    // A parent with children cannot go.
    tx().execute(QStringLiteral("INSERT INTO FILHO VALUES (1, 1)"));
    try {
        tx().execute(QStringLiteral("DELETE FROM PAI WHERE ID = 1"));
        FAIL() << "parent deleted";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.has(fb::isc::foreign_key)) << e.what();
    }
}

// Runs each TEST_P above once per connection path; the plain TEST cases below choose their path
// themselves.
INSTANTIATE_TEST_SUITE_P(Paths, FbTransactions, fbtest::bothPaths(), fbtest::PathParamName());

TEST(FbConnection, UnreachableServerAndBadPasswordAreErrorsWithCodes)
{
    fbtest::TestServer& server = fbtest::TestServer::instance();
    fbtest::TempDatabase database(fbtest::TempDatabaseOptions{fbtest::Path::Server, false, QString()});

    fb::ConnectParams wrongPassword = database.params();
    // One extra character makes the password wrong while the rest of the parameters stay valid, so
    // the login is the only cause of failure.
    wrongPassword.password += u"x";
    try {
        Attachment a(wrongPassword);
        FAIL() << "attached with a wrong password";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.has(fb::isc::login)) << e.what();
        EXPECT_FALSE(e.message().contains(wrongPassword.password)) << "the password never shows";
    }

    fb::ConnectParams nobody = database.params();
    nobody.database = QStringLiteral("127.0.0.1/1:%1").arg(database.file()); // nothing listens on port 1
    try {
        Attachment a(nobody);
        FAIL() << "attached to nothing";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.has(fb::isc::network_error)) << e.what();
        // A server that cannot be reached counts as a lost connection, unlike the constraint
        // errors above.
        EXPECT_TRUE(e.isConnectionLost());
    }

    fb::ConnectParams missing = database.params();
    // The suffix names a file that does not exist; attaching must throw and not create it. Only
    // the error type is checked.
    missing.database += QStringLiteral(".nao-existe");
    EXPECT_THROW(Attachment a(missing), fb::Error);
    (void)server;
}

TEST(FbConnection, EmbeddedEngineOpensTheFileExclusively)
{
    fbtest::TempDatabase database(fbtest::TempDatabaseOptions{fbtest::Path::Embedded, false, QString()});
    // Has to stay alive through the try block, since its hold on the file is what makes the
    // server's attempt fail.
    Attachment mine(database.params());
    // The server is another process: it must be refused while we hold the file.
    try {
        Attachment theirs(fbtest::TestServer::instance().params(database.file()));
        FAIL() << "a second engine opened the file";
    } catch (const fb::Error& e) {
        EXPECT_TRUE(e.has(fb::isc::io_error)) << e.what();
        EXPECT_TRUE(e.has(fb::isc::already_opened)) << e.what();
        EXPECT_TRUE(e.message().contains(u"Database already opened with engine instance"_qs)) << e.what();
    }
}

TEST(FbConnection, LocalOrRemoteIsReadFromTheDatabaseString)
{
    // A lone drive letter before a colon is not a host: C:\ZEVA\ZEVA2026.FDB gives an empty host
    // and port 0. In servidor/3051:C:\ZEVA\Z.FDB the first colon ends the host and port, and the
    // drive's colon stays in the path. Port 0 means none was given, and the path may be an alias.
    const struct
    {
        const char* db;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"/dados/ZEVA2026.FDB", "", 0, "/dados/ZEVA2026.FDB"},
        {"C:\\ZEVA\\ZEVA2026.FDB", "", 0, "C:\\ZEVA\\ZEVA2026.FDB"},
        {"servidor:/dados/Z.FDB", "servidor", 0, "/dados/Z.FDB"},
        {"servidor/3051:C:\\ZEVA\\Z.FDB", "servidor", 3051, "C:\\ZEVA\\Z.FDB"},
        {"127.0.0.1/3050:alias", "127.0.0.1", 3050, "alias"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.db);
        fb::ConnectParams p;
        p.database = QString::fromLatin1(c.db);
        EXPECT_EQ(p.host(), QString::fromLatin1(c.host));
        EXPECT_EQ(p.port(), c.port);
        EXPECT_EQ(p.path(), QString::fromLatin1(c.path));
        // Remote is expected exactly when the host is not empty; nothing is attached here, only
        // the string is read.
        EXPECT_EQ(p.isRemote(), *c.host != 0);
    }
}

} // namespace

} // namespace teste_transaction
