/*
 * Opens, creates and closes Firebird attachments, and turns the engine's status vectors into
 * fb::Error. Attachment is a movable shell around a shared AttachmentImpl, which transactions also
 * hold, so closing is done explicitly and not left to the last reference. Attach and create both
 * split the database string to tell local from remote, build a parameter block and run the
 * provider inside call(). Closing rolls back the registered transactions before the engine handle
 * goes. A null att marks an impl whose connection has ended.
 */
#include "platform/fb/attachment.h"

#include "platform/fb/detail.h"

#include <QByteArray>
#include <QStringDecoder>

using namespace Firebird;

namespace fb {
namespace detail {

IMaster* master()
{
    static IMaster* const m = fb_get_master_interface();
    return m;
}

IUtil* util()
{
    return master()->getUtilInterface();
}

namespace {
// Engine texts are UTF-8 on a UTF8 connection; a message from before the
// connection's character set was known may be in another code page.
QString decodeText(const char* text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder runs when its result is converted to QString, so hasError() means something only
    // after this line.
    QString s = utf8(QByteArrayView(text));
    if (utf8.hasError())
        return QString::fromLatin1(text);
    return s;
}
} // namespace

Error toError(const IStatus* status)
{
    // The vector is read twice: once here for the codes and SQLSTATE, then by fb_interpret for the
    // text. Entries are a tag followed by its arguments, and the walk stays aligned only if each
    // tag skips its full length.
    const intptr_t* v = status->getErrors();
    std::vector<long> codes;
    QString sqlState;
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        switch (*p) {
        case isc_arg_gds:
            codes.push_back(long(p[1]));
            p += 2;
            break;
        case isc_arg_sql_state:
            sqlState = QString::fromLatin1(reinterpret_cast<const char*>(p[1]));
            p += 2;
            break;
        // A counted string takes three slots, tag, length and pointer; the other tags take two.
        case isc_arg_cstring:
            p += 3;
            break;
        default:
            p += 2;
            break;
        }
    }
    const int sqlCode = v ? int(isc_sqlcode(v)) : 0;
    QStringList lines;
    // fb_interpret moves pv forward by one message per call and returns 0 at the end, so it works
    // on a copy of the pointer.
    const ISC_STATUS* pv = v;
    char buf[2048];
    while (pv && fb_interpret(buf, sizeof buf, &pv) > 0)
        lines << decodeText(buf);
    return Error(std::move(codes), sqlCode, lines.join(u'\n'), sqlState);
}

IAttachment* AttachmentImpl::handle() const
{
    // After detach() or dropDatabase() the impl can live on in its transactions, so a null handle
    // is an ordinary state here, reported as an error instead of being dereferenced.
    if (!att)
        throw Error(QStringLiteral("Não há conexão com a base de dados"), isc::unavailable);
    return att;
}

void AttachmentImpl::rollbackAll() noexcept
{
    // The list holds weak pointers because each transaction owns a shared pointer back to this
    // object; strong ones would form a cycle. Entries whose transaction is already gone fail to
    // lock and are skipped.
    for (auto& w : transactions)
        if (auto t = w.lock())
            t->rollbackQuietly();
    transactions.clear();
}

void AttachmentImpl::detach()
{
    if (!att)
        return;
    rollbackAll();
    // If the engine refuses, call() throws before att is cleared, so the attachment still counts
    // as open and detachQuietly() can try again later.
    call([&](auto* s) { att->detach(s); });
    att = nullptr;
}

void AttachmentImpl::detachQuietly() noexcept
{
    if (!att)
        return;
    rollbackAll();
    // quietly() hides failure, so this flag, set only once detach has returned, tells whether the
    // handle still has to be released.
    bool done = false;
    quietly([&](auto* s) {
        att->detach(s);
        done = true;
    });
    if (!done)
        att->release(); // a lost connection cannot detach; drop our reference
    att = nullptr;
}

int bytesPerChar(int charset)
{
    switch (charset) {
    case 3: // UNICODE_FSS
        return 3;
    case 4: // UTF8
        return 4;
    case 5:
    case 6:
    case 8:
    case 44:
    case 56:
    case 57:
    case 64:
    case 67:
    case 68: // CJK sets
        return 2;
    default:
        return 1;
    }
}

} // namespace detail

using namespace detail;

namespace {

struct HostSplit
{
    QString host;
    int port = 0;
    QString path;
};

// For "servidor/3051:C:\x" the first colon is at 13, giving host "servidor", port 3051 and path
// "C:\x"; later colons stay in the path. For "[::1]/3050:db" the search starts at the closing
// bracket, so the colons of the address are passed over and the host keeps its brackets.
HostSplit split(const QString& db)
{
    HostSplit r;
    qsizetype colon;
    if (db.startsWith(u'[')) { // [IPv6]/port:path
        const qsizetype close = db.indexOf(u']');
        colon = close < 0 ? -1 : db.indexOf(u':', close);
    } else {
        colon = db.indexOf(u':');
    }
    // No colon, or a Windows drive letter ("C:\..."): a local file.
    if (colon <= 0 || (colon == 1 && db[0].isLetter())) {
        r.path = db;
        return r;
    }
    QString hostPort = db.left(colon);
    r.path = db.mid(colon + 1);
    const qsizetype slash = hostPort.lastIndexOf(u'/');
    if (slash > 0 && !hostPort.endsWith(u']')) {
        // toInt() gives 0 for text that is not a number, the same value as a port that was not
        // given.
        r.port = hostPort.mid(slash + 1).toInt();
        hostPort.truncate(slash);
    }
    r.host = hostPort;
    return r;
}

// Connection parameters block shared by attach and create.
IXpbBuilder* makeDpb(ThrowStatusWrapper* s, const ConnectParams& p)
{
    IXpbBuilder* dpb = util()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0);
    // Declares the strings of the block and the file name as UTF-8, which is why callers pass
    // toUtf8() throughout.
    dpb->insertTag(s, isc_dpb_utf8_filename);
    QString user = p.user;
    if (user.isEmpty() && !p.isRemote())
        user = QStringLiteral("SYSDBA"); // the embedded engine trusts the name it is given
    if (!user.isEmpty())
        dpb->insertString(s, isc_dpb_user_name, user.toUtf8().constData());
    if (!p.password.isEmpty())
        dpb->insertString(s, isc_dpb_password, p.password.toUtf8().constData());
    if (!p.role.isEmpty())
        dpb->insertString(s, isc_dpb_sql_role_name, p.role.toUtf8().constData());
    dpb->insertString(s, isc_dpb_lc_ctype, (p.charset.isEmpty() ? QStringLiteral("UTF8") : p.charset).toUtf8().constData());
    dpb->insertInt(s, isc_dpb_sql_dialect, p.dialect);
    if (!p.isRemote()) {
        // A path without a host always means this process's own engine, whatever
        // the installed firebird.conf lists as providers.
        dpb->insertString(s, isc_dpb_config, "Providers=Engine12");
    }
    return dpb;
}

} // namespace

QString ConnectParams::host() const
{
    return split(database).host;
}

int ConnectParams::port() const
{
    return split(database).port;
}

QString ConnectParams::path() const
{
    return split(database).path;
}

Attachment::Attachment() = default;

Attachment::Attachment(const ConnectParams& params)
{
    attach(params);
}

Attachment::~Attachment()
{
    // Transactions may still share the impl, so dropping d alone would leave the connection open;
    // the explicit detach ends it now.
    if (d)
        d->detachQuietly();
}

Attachment::Attachment(Attachment&&) noexcept = default;

Attachment& Attachment::operator=(Attachment&& other) noexcept
{
    if (this != &other) {
        if (d)
            d->detachQuietly();
        d = std::move(other.d);
    }
    return *this;
}

void Attachment::attach(const ConnectParams& params)
{
    // The old connection ends before the new one is tried. If the attempt throws, d still points
    // to the detached impl: isAttached() is false and params() returns the former parameters.
    if (d)
        d->detachQuietly();
    auto impl = std::make_shared<AttachmentImpl>();
    impl->params = params;
    impl->att = call([&](ThrowStatusWrapper* s) {
        IXpbBuilder* dpb = makeDpb(s, params);
        // The guards free the builder and the provider on both paths, return and exception; the
        // returned attachment does not pass through them.
        struct Guard
        {
            IXpbBuilder* b;
            ~Guard() { b->dispose(); }
        } g{dpb};
        IProvider* prov = master()->getDispatcher();
        struct PGuard
        {
            IProvider* p;
            ~PGuard() { p->release(); }
        } pg{prov};
        const QByteArray db = params.database.toUtf8();
        return prov->attachDatabase(s, db.constData(), dpb->getBufferLength(s), dpb->getBuffer(s));
    });
    d = std::move(impl);
}

Attachment Attachment::createDatabase(const ConnectParams& params, const CreateOptions& options)
{
    Attachment a;
    auto impl = std::make_shared<AttachmentImpl>();
    impl->params = params;
    impl->att = call([&](ThrowStatusWrapper* s) {
        IXpbBuilder* dpb = makeDpb(s, params);
        struct Guard
        {
            IXpbBuilder* b;
            ~Guard() { b->dispose(); }
        } g{dpb};
        dpb->insertString(s, isc_dpb_set_db_charset, options.defaultCharset.toUtf8().constData());
        dpb->insertInt(s, isc_dpb_page_size, options.pageSize);
        dpb->insertInt(s, isc_dpb_force_write, options.forcedWrites ? 1 : 0);
        IProvider* prov = master()->getDispatcher();
        struct PGuard
        {
            IProvider* p;
            ~PGuard() { p->release(); }
        } pg{prov};
        const QByteArray db = params.database.toUtf8();
        return prov->createDatabase(s, db.constData(), dpb->getBufferLength(s), dpb->getBuffer(s));
    });
    a.d = std::move(impl);
    return a;
}

void Attachment::detach()
{
    if (d)
        d->detach();
}

void Attachment::dropDatabase()
{
    if (!d)
        return;
    // Taken first so that a detached object throws before any transaction is rolled back. An
    // Attachment that never had an impl returns silently above.
    IAttachment* att = d->handle();
    d->rollbackAll();
    call([&](auto* s) { att->dropDatabase(s); });
    d->att = nullptr;
}

bool Attachment::isAttached() const
{
    return d && d->att;
}

const ConnectParams& Attachment::params() const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const ConnectParams none;
    return d ? d->params : none;
}

QString Attachment::engineVersion() const
{
    if (!d)
        throw Error(QStringLiteral("Não há conexão com a base de dados"), isc::unavailable);
    IAttachment* att = d->handle();
    const unsigned char items[] = {isc_info_firebird_version, isc_info_end};
    unsigned char buf[1024] = {};
    call([&](auto* s) { att->getInfo(s, sizeof items, items, sizeof buf, buf); });
    // isc_info_firebird_version, total length (2), count (1), then count x (length (1), text).
    if (buf[0] != isc_info_firebird_version)
        return {};
    // Byte 0 is the item and bytes 1 and 2 the length, so the count is at 3, the first text's
    // length at 4 and its characters from 5. Further strings are ignored.
    const unsigned char* p = buf + 3;
    const int count = *p++;
    if (count < 1)
        return {};
    const int len = *p++;
    return QString::fromLatin1(reinterpret_cast<const char*>(p), len);
}

} // namespace fb
