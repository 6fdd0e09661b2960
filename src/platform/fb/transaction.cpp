/*
 * Starts, ends and restarts Firebird transactions through the client's object interface. The state
 * sits in a shared TransactionImpl whose tra pointer marks a started transaction: start() sets it,
 * commit() and rollback() clear it, and the retaining forms leave it. The calls that end or retain
 * work go through live() and handle(), which throw when the object was moved from, is not active
 * or has lost its connection. execute() and queryValue() run a short-lived Statement on top.
 */
#include "platform/fb/transaction.h"

#include "platform/fb/attachment.h"
#include "platform/fb/detail.h"
#include "platform/fb/statement.h"

using namespace Firebird;

namespace fb {
namespace detail {

ITransaction* TransactionImpl::handle() const
{
    if (!tra)
        throw Error(QStringLiteral("A transação não está ativa"));
    if (!attachment || !attachment->att)
        throw Error(QStringLiteral("Não há conexão com a base de dados"), isc::unavailable);
    return tra;
}

// Ends the transaction without letting an error out. With no connection, or when the rollback does
// not get through, done stays false and release() drops the interface reference instead. Clearing
// tra makes a second call do nothing.
void TransactionImpl::rollbackQuietly() noexcept
{
    if (!tra)
        return;
    bool done = false;
    if (attachment && attachment->att)
        quietly([&](auto* s) {
            tra->rollback(s);
            done = true;
        });
    if (!done)
        tra->release();
    tra = nullptr;
}

} // namespace detail

using namespace detail;

namespace {
// A moved-from Transaction has no internals left.
TransactionImpl* live(const std::shared_ptr<TransactionImpl>& d)
{
    if (!d)
        throw Error(QStringLiteral("A transação não está ativa"));
    return d.get();
}
} // namespace

Transaction::Transaction(Attachment& attachment, const TransactionOptions& options) : d(std::make_shared<TransactionImpl>())
{
    if (!attachment.isAttached())
        throw Error(QStringLiteral("Não há conexão com a base de dados"), isc::unavailable);
    d->attachment = attachment.impl();
    d->options = options;
    // Starts before registering, so a transaction that fails to start never enters the
    // attachment's list.
    start();
    // The attachment rolls back what is still open when it detaches.
    auto& list = d->attachment->transactions;
    // The list holds weak pointers, so it keeps no transaction alive; entries of destroyed ones
    // are dropped here to stop it growing.
    std::erase_if(list, [](const std::weak_ptr<TransactionImpl>& w) { return w.expired(); });
    list.push_back(d);
}

Transaction::~Transaction() = default; // TransactionImpl rolls back

Transaction::Transaction(Transaction&&) noexcept = default;

Transaction& Transaction::operator=(Transaction&& other) noexcept
{
    if (this != &other) {
        // Explicit, because impl() hands out shared pointers: another holder could keep the old
        // internals alive, and its transaction open, after d is replaced.
        if (d)
            d->rollbackQuietly();
        d = std::move(other.d);
    }
    return *this;
}

void Transaction::start()
{
    if (!d || !d->attachment)
        throw Error(QStringLiteral("Transação sem conexão"));
    if (d->tra)
        throw Error(QStringLiteral("A transação já está ativa"));
    IAttachment* att = d->attachment->handle();
    const TransactionOptions& o = d->options;
    // tra is assigned only once call() returns, so an exception leaves it null and start() can be
    // tried again.
    d->tra = call([&](ThrowStatusWrapper* s) {
        IXpbBuilder* tpb = util()->getXpbBuilder(s, IXpbBuilder::TPB, nullptr, 0);
        // Disposes the builder on exceptions too, and only after startTransaction() has read the
        // buffer, which belongs to the builder.
        struct Guard
        {
            IXpbBuilder* b;
            ~Guard() { b->dispose(); }
        } g{tpb};
        tpb->insertTag(s, o.readOnly ? isc_tpb_read : isc_tpb_write);
        if (o.isolation == Isolation::Snapshot) {
            tpb->insertTag(s, isc_tpb_concurrency);
        } else {
            tpb->insertTag(s, isc_tpb_read_committed);
            tpb->insertTag(s, isc_tpb_rec_version);
        }
        tpb->insertTag(s, o.wait ? isc_tpb_wait : isc_tpb_nowait);
        // A timeout counts only when waiting: wait = false with lockTimeout = 10 sends just
        // nowait, and wait = true with 0 waits without limit.
        if (o.wait && o.lockTimeout > 0)
            tpb->insertInt(s, isc_tpb_lock_timeout, o.lockTimeout);
        return att->startTransaction(s, tpb->getBufferLength(s), tpb->getBuffer(s));
    });
}

void Transaction::commit()
{
    ITransaction* t = live(d)->handle();
    // If this throws, tra stays set and the caller can still roll back.
    call([&](auto* s) { t->commit(s); });
    d->tra = nullptr; // commit releases the interface
}

void Transaction::rollback()
{
    ITransaction* t = live(d)->handle();
    call([&](auto* s) { t->rollback(s); });
    d->tra = nullptr;
}

void Transaction::commitRetaining()
{
    ITransaction* t = live(d)->handle();
    call([&](auto* s) { t->commitRetaining(s); });
}

void Transaction::rollbackRetaining()
{
    ITransaction* t = live(d)->handle();
    call([&](auto* s) { t->rollbackRetaining(s); });
}

bool Transaction::isActive() const
{
    return d && d->tra && d->attachment && d->attachment->att;
}

const TransactionOptions& Transaction::options() const
{
    return live(d)->options;
}

qint64 Transaction::execute(const QString& sql, const QList<Value>& params)
{
    Statement st(*this, sql);
    for (int i = 0; i < params.size(); ++i)
        st.bind(i, params[i]);
    st.execute();
    return st.rowsAffected();
}

Value Transaction::queryValue(const QString& sql, const QList<Value>& params)
{
    Statement st(*this, sql);
    for (int i = 0; i < params.size(); ++i)
        st.bind(i, params[i]);
    st.execute();
    if (!st.fetch() || st.columnCount() == 0)
        return {};
    // Copied into the result before st, which owns the referenced value, is destroyed.
    return st.value(0);
}

} // namespace fb
