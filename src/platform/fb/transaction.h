#pragma once
// A transaction on an attachment; an attachment may have several at once.
// A transaction still active when its object goes away is rolled back, never
// committed.
#include "platform/fb/value.h"

#include <QList>
#include <QString>
#include <memory>

namespace fb {

class Attachment;
namespace detail {
struct TransactionImpl;
}

enum class Isolation {
    ReadCommitted, // read committed, record version (sees the latest committed version)
    Snapshot,      // concurrency: a stable view from the start of the transaction
};

struct TransactionOptions
{
    Isolation isolation = Isolation::ReadCommitted;
    bool wait = true;    // wait for a conflicting lock, or fail at once (isc::lock_conflict / update_conflict)
    int lockTimeout = 0; // seconds to wait when wait is true; 0 = no limit
    bool readOnly = false;
};

class Transaction
{
public:
    // Starts a transaction at once; throws fb::Error.
    explicit Transaction(Attachment& attachment, const TransactionOptions& options = {});
    ~Transaction(); // rolls back when still active; never throws
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Starts again after commit()/rollback() with the same options.
    void start();
    void commit();
    void rollback();
    // Commits and keeps the transaction (and its open cursors) going.
    void commitRetaining();
    void rollbackRetaining();
    bool isActive() const;
    const TransactionOptions& options() const;

    // Shorthand for a statement run once: prepares, binds by position, executes,
    // returns the rows affected. For DDL, DML and EXECUTE BLOCK without results.
    qint64 execute(const QString& sql, const QList<Value>& params = {});
    // Shorthand for a single value: the first column of the first row (NULL when no row).
    Value queryValue(const QString& sql, const QList<Value>& params = {});

    const std::shared_ptr<detail::TransactionImpl>& impl() const { return d; }

private:
    std::shared_ptr<detail::TransactionImpl> d;
};

} // namespace fb
