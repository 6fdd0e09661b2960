// Temporary: bodies land with the implementation.
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/service.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

namespace fb {
namespace detail {
// These structs are complete before the member definitions below because Statement holds its
// StatementImpl in a std::unique_ptr, whose destruction and move assignment need the full type.
// Transaction holds its TransactionImpl in a std::shared_ptr, which does not need it at that
// point.
struct AttachmentImpl { ConnectParams params; };
struct TransactionImpl { TransactionOptions options; };
struct StatementImpl { QList<Column> columns; Value v; };
}
// Throws fb::Error on each call. Because of [[noreturn]], the members below that return a value or
// a reference can consist of this call alone, with no return statement and no dummy object to
// refer to.
[[noreturn]] static void todo() { throw Error(QStringLiteral("não implementado")); }
QString ConnectParams::host() const { todo(); }
int ConnectParams::port() const { todo(); }
QString ConnectParams::path() const { todo(); }
Attachment::Attachment() = default;
// The exception leaves the constructor, so no Attachment comes into being and its destructor does
// not run.
Attachment::Attachment(const ConnectParams&) { todo(); }
Attachment::~Attachment() = default;
Attachment::Attachment(Attachment&&) noexcept = default;
Attachment& Attachment::operator=(Attachment&&) noexcept = default;
Attachment Attachment::createDatabase(const ConnectParams&, const CreateOptions&) { todo(); }
void Attachment::attach(const ConnectParams&) { todo(); }
void Attachment::detach() { todo(); }
void Attachment::dropDatabase() { todo(); }
// Answers false without throwing, so the state can be asked at any time; isActive(), isPrepared()
// and isOpen() do the same.
bool Attachment::isAttached() const { return false; }
const ConnectParams& Attachment::params() const { todo(); }
QString Attachment::engineVersion() const { todo(); }
Transaction::Transaction(Attachment&, const TransactionOptions&) { todo(); }
Transaction::~Transaction() = default;
Transaction::Transaction(Transaction&&) noexcept = default;
// Moves the shared_ptr over; the target just drops its reference to the former TransactionImpl.
Transaction& Transaction::operator=(Transaction&&) noexcept = default;
void Transaction::start() { todo(); }
void Transaction::commit() { todo(); }
void Transaction::rollback() { todo(); }
void Transaction::commitRetaining() { todo(); }
void Transaction::rollbackRetaining() { todo(); }
bool Transaction::isActive() const { return false; }
const TransactionOptions& Transaction::options() const { todo(); }
qint64 Transaction::execute(const QString&, const QList<Value>&) { todo(); }
Value Transaction::queryValue(const QString&, const QList<Value>&) { todo(); }
// Leaves d null: no StatementImpl is allocated.
Statement::Statement() = default;
Statement::Statement(Transaction&, const QString&) { todo(); }
// Defined here and not in the header, where StatementImpl is only declared and std::unique_ptr
// could not delete it.
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
void Statement::prepare(Transaction&, const QString&) { todo(); }
bool Statement::isPrepared() const { return false; }
void Statement::setTransaction(Transaction&) { todo(); }
QString Statement::sql() const { todo(); }
StatementKind Statement::kind() const { todo(); }
int Statement::paramCount() const { todo(); }
QStringList Statement::paramNames() const { todo(); }
const Column& Statement::param(int) const { todo(); }
void Statement::bind(int, const Value&) { todo(); }
void Statement::bind(const QString&, const Value&) { todo(); }
void Statement::clearBindings() { todo(); }
void Statement::execute() { todo(); }
bool Statement::fetch() { todo(); }
void Statement::close() { todo(); }
bool Statement::isOpen() const { return false; }
int Statement::columnCount() const { todo(); }
const Column& Statement::column(int) const { todo(); }
const QList<Column>& Statement::columns() const { todo(); }
int Statement::columnIndex(const QString&) const { todo(); }
const Value& Statement::value(int) const { todo(); }
const Value& Statement::value(const QString&) const { todo(); }
QList<Value> Statement::row() const { todo(); }
qint64 Statement::rowsAffected() const { todo(); }
QList<ScriptStatement> splitScript(const QString&) { todo(); }
void runScript(Attachment&, const QString&, const QString&) { todo(); }
void runScriptFile(Attachment&, const QString&) { todo(); }
ServerVersion serverVersion(const ConnectParams&) { todo(); }
}
