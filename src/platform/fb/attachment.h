#pragma once
// A connection to one Firebird database.
// The database string chooses the path:
//   "/dados/ZEVA2026.FDB", "C:\\ZEVA\\ZEVA2026.FDB"  -> the embedded engine in this process
//                                                     (opens the file exclusively)
//   "servidor:/dados/ZEVA2026.FDB", "servidor/3051:C:\\ZEVA\\ZEVA2026.FDB", "127.0.0.1/3050:alias"
//                                                  -> a Firebird server over TCP
// Always dialect 3 and connection character set UTF8: the engine transliterates
// the database's WIN1252 and the program sees QStrings.
// Transactions and statements keep their attachment's internals alive, so
// destruction order never crashes; detach() rolls back transactions still open.
#include "platform/fb/error.h"

#include <QString>
#include <memory>

namespace fb {

class Transaction;
class Statement;
namespace detail {
struct AttachmentImpl;
}

struct ConnectParams
{
    QString database; // "host[/port]:path", or a local path for the embedded engine
    QString user;     // SYSDBA for the embedded engine when empty
    QString password; // never logged; see the caller's settings
    QString role;
    QString charset = QStringLiteral("UTF8");
    int dialect = 3;

    // Host part of database ("" for a local path), port 0 when not given.
    QString host() const;
    int port() const;
    // The path part (the whole string for a local path).
    QString path() const;
    bool isRemote() const { return !host().isEmpty(); }
};

struct CreateOptions
{
    QString defaultCharset = QStringLiteral("WIN1252");
    int pageSize = 8192;
    bool forcedWrites = false; // the program's real databases are the product's; this is for tests and the demo
};

class Attachment
{
public:
    Attachment();
    // Attaches at once; throws fb::Error.
    explicit Attachment(const ConnectParams& params);
    ~Attachment(); // detaches, rolling back open transactions; never throws
    Attachment(Attachment&&) noexcept;
    Attachment& operator=(Attachment&&) noexcept;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    // Creates a new database file (CREATE DATABASE ... DEFAULT CHARACTER SET) and
    // returns the attachment to it. Fails if the file exists.
    static Attachment createDatabase(const ConnectParams& params, const CreateOptions& options = {});

    void attach(const ConnectParams& params);
    void detach();
    // Drops (deletes) the attached database; the attachment ends.
    void dropDatabase();
    bool isAttached() const;
    const ConnectParams& params() const;

    // Engine version of the attached database's server ("LI-V3.0.11.33637 Firebird 3.0"),
    // from the attachment's info. See service.h for the services API form.
    QString engineVersion() const;

    // Internals shared with Transaction and Statement.
    const std::shared_ptr<detail::AttachmentImpl>& impl() const { return d; }

private:
    std::shared_ptr<detail::AttachmentImpl> d;
};

} // namespace fb
