#pragma once
// Real Firebird databases for tests.
//
// TempDatabase: a fresh database file in a temporary folder, opened through the
// embedded engine, created with DEFAULT CHARACTER SET WIN1252 and every
// db/schema/*.sql applied in name order. The schema is built once into a
// template file (keyed by the schema's content) and copied per test, so tests
// stay fast and each one has its own file (safe under ctest -j).
//
// TestServer: a Firebird server of our own on 127.0.0.1 and a free port, with its
// own configuration folder, lock folder and security database, started on first
// use in the test process and killed when the process ends (also if the process
// dies: the server gets SIGKILL with its parent). Its SYSDBA credentials are the
// fixture's settings (ORVEK_TEST_FB_USER / ORVEK_TEST_FB_PASSWORD; by default
// SYSDBA and a password made up for each server start).
//
// Usage:
//   TEST(Foo, Bar) {
//       fbtest::TempDatabase db;                 // embedded, schema applied
//       fb::Attachment att(db.params());
//       ...
//   }
//   class MyTest : public fbtest::DatabaseTest {};   // db() attached, tx() open
//   TEST_P over fbtest::Path::{Embedded, Server}: fbtest::TempDatabase db(fbtest::Path::Server);
#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace fbtest {

enum class Path { Embedded, Server };
// "embedded" / "server", for TEST_P names.
QString pathName(Path path);
inline void PrintTo(Path path, std::ostream* os)
{
    *os << pathName(path).toStdString();
}

struct TempDatabaseOptions
{
    Path path = Path::Embedded;
    bool applySchema = true; // *.sql of schemaDir in name order; false gives an empty WIN1252 database
    QString schemaDir;       // empty: the program's db/schema
};

class TempDatabase
{
public:
    explicit TempDatabase(Path path = Path::Embedded);
    explicit TempDatabase(const TempDatabaseOptions& options);
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // The database file (absolute path on this machine).
    QString file() const;
    // How to attach: the file for the embedded path, "127.0.0.1/port:file" for the server.
    fb::ConnectParams params() const;
    Path path() const { return m_path; }
    // The temporary folder that holds the file (for files a test writes beside it).
    QString folder() const;

private:
    Path m_path;
    QTemporaryDir m_dir;
    QString m_file;
};

// The test server (one per test process, started on first use).
class TestServer
{
public:
    static TestServer& instance(); // starts it; throws std::runtime_error when it cannot
    static bool isRunning();       // started in this process and not stopped
    int port() const { return m_port; }
    QString user() const { return m_user; }
    QString password() const { return m_password; }
    // "127.0.0.1/port:file"
    QString databaseString(const QString& file) const;
    fb::ConnectParams params(const QString& file) const;
    void stop(); // kills the server (done at process exit anyway); instance() starts it again
    // Starts the server a test stopped again at its address (the same port), as a server an
    // administrator restarts: the program's connections find it where they had it.
    static void startAgain();
    ~TestServer();

private:
    TestServer();
    static TestServer& object(); // the one server, started or not
    void start();
    bool tryStart(QString* why, int port = 0);
    QTemporaryDir m_root;
    long m_pid = 0;
    int m_port = 0;
    QString m_user;
    QString m_password;
};

// Test base: a TempDatabase (embedded) with an open attachment and a
// read-committed transaction; TearDown rolls back what the test left open.
class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    virtual Path databasePath() const { return Path::Embedded; }
    // Tests of the access layer itself run on an empty database.
    virtual bool applySchema() const { return true; }

    fb::Attachment& db() { return *m_att; }
    fb::Transaction& tx() { return *m_tx; }
    TempDatabase& database() { return *m_db; }

    // Commits the open transaction and starts the next one (after DDL, say).
    void commitAndRestart();

private:
    std::unique_ptr<TempDatabase> m_db;
    std::unique_ptr<fb::Attachment> m_att;
    std::unique_ptr<fb::Transaction> m_tx;
};

// The same test on both paths:
//   class MyTest : public fbtest::PathTest {};
//   TEST_P(MyTest, Works) { db(); tx(); ... }
//   INSTANTIATE_TEST_SUITE_P(Paths, MyTest, fbtest::bothPaths(), fbtest::PathParamName());
class PathTest : public DatabaseTest, public ::testing::WithParamInterface<Path>
{
protected:
    Path databasePath() const override { return GetParam(); }
};

inline auto bothPaths()
{
    return ::testing::Values(Path::Embedded, Path::Server);
}

// The demo exercise's data (db/demo/exercicio/*.sql in name order, as
// scripts/demo-db.sh loads them, with the exercise year put in) applied to a
// database that has the schema.
void applyDemoScripts(fb::Attachment& attachment, int year = 2026);

struct PathParamName
{
    std::string operator()(const ::testing::TestParamInfo<Path>& info) const { return pathName(info.param).toStdString(); }
};

} // namespace fbtest
