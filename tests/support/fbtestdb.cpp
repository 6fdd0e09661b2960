#include "fbtestdb.h"
// Temporary: bodies land with the implementation.
namespace fbtest {
struct TestServer::Process {};
QString pathName(Path p) { return p == Path::Embedded ? QStringLiteral("embedded") : QStringLiteral("server"); }
TempDatabase::TempDatabase(Path path) : m_path(path) {}
TempDatabase::TempDatabase(const TempDatabaseOptions& o) : m_path(o.path) {}
TempDatabase::~TempDatabase() = default;
QString TempDatabase::file() const { return m_file; }
fb::ConnectParams TempDatabase::params() const { return {}; }
QString TempDatabase::folder() const { return m_dir.path(); }
TestServer& TestServer::instance() { static TestServer s; return s; }
TestServer::TestServer() = default;
TestServer::~TestServer() = default;
void TestServer::start() {}
void TestServer::stop() {}
QString TestServer::databaseString(const QString& file) const { return file; }
fb::ConnectParams TestServer::params(const QString&) const { return {}; }
void DatabaseTest::SetUp() {}
void DatabaseTest::TearDown() {}
}
