#pragma once
// Internals of the Firebird layer, shared by its .cpp files only. Nothing
// outside src/platform/fb includes this header.
#include "platform/fb/attachment.h"
#include "platform/fb/error.h"
#include "platform/fb/transaction.h"

#include <firebird/Interface.h>

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace fb::detail {

Firebird::IMaster* master();
Firebird::IUtil* util();

// The engine's status turned into our error.
Error toError(const Firebird::IStatus* status);

// A fresh status for one call; its wrapper throws Firebird::FbException.
class Status
{
public:
    Status() : m_status(master()->getStatus()), m_wrapper(m_status) {}
    ~Status() { m_status->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::ThrowStatusWrapper* operator&() { return &m_wrapper; }

private:
    Firebird::IStatus* m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

// Runs f(ThrowStatusWrapper*), turning the engine's exception into fb::Error.
template <typename F>
auto call(F&& f)
{
    Status s;
    try {
        return f(&s);
    } catch (const Firebird::FbException& e) {
        throw toError(e.getStatus());
    }
}

// Same, for clean-up paths: errors are swallowed.
template <typename F>
void quietly(F&& f) noexcept
{
    try {
        Status s;
        try {
            f(&s);
        } catch (const Firebird::FbException&) {
        }
    } catch (...) {
    }
}

struct TransactionImpl;

struct AttachmentImpl
{
    ConnectParams params;
    Firebird::IAttachment* att = nullptr;
    std::vector<std::weak_ptr<TransactionImpl>> transactions;

    Firebird::IAttachment* handle() const;
    void rollbackAll() noexcept;
    void detach();
    void detachQuietly() noexcept;
    ~AttachmentImpl() { detachQuietly(); }
};

struct TransactionImpl
{
    std::shared_ptr<AttachmentImpl> attachment;
    TransactionOptions options;
    Firebird::ITransaction* tra = nullptr;

    Firebird::ITransaction* handle() const;
    void rollbackQuietly() noexcept;
    ~TransactionImpl() { rollbackQuietly(); }
};

// ":NAME" parameters replaced by '?', with the name of every position ("" for a '?').
struct ParsedSql
{
    QString sql;
    std::vector<QString> names;
};
ParsedSql parseParams(const QString& sql);

// First keyword of a statement, upper-cased, skipping blanks and comments.
QString firstWords(const QString& sql, int count);

// Bytes per character of a Firebird character set id.
int bytesPerChar(int charset);

} // namespace fb::detail
