/*
 * Asks a Firebird service manager for its version and turns the answer into text and four numbers.
 * Inside the API call it builds the attach parameters, attaches, runs one query into a local
 * buffer and detaches; the buffer is decoded afterwards. Guards and the catch block give the
 * interfaces back when a step throws.
 */
#include "platform/fb/service.h"

#include "platform/fb/detail.h"

#include <QRegularExpression>

using namespace Firebird;

namespace fb {

using namespace detail;

ServerVersion serverVersion(const ConnectParams& params)
{
    QString target = QStringLiteral("service_mgr");
    if (params.isRemote()) {
        QString host = params.host();
        if (params.port())
            host += u'/' + QString::number(params.port());
        target = host + QStringLiteral(":service_mgr");
    }
    QByteArray reply(1024, '\0');
    call([&](ThrowStatusWrapper* s) {
        IXpbBuilder* spb = util()->getXpbBuilder(s, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        struct Guard
        {
            IXpbBuilder* b;
            ~Guard() { b->dispose(); }
        } g{spb};
        QString user = params.user;
        if (user.isEmpty() && !params.isRemote())
            user = QStringLiteral("SYSDBA");
        if (!user.isEmpty())
            spb->insertString(s, isc_spb_user_name, user.toUtf8().constData());
        if (!params.password.isEmpty())
            spb->insertString(s, isc_spb_password, params.password.toUtf8().constData());
        // Limits a local attach to the embedded engine's provider, so that it does not go through
        // a server on this machine.
        if (!params.isRemote())
            spb->insertString(s, isc_spb_config, "Providers=Engine12");
        IProvider* prov = master()->getDispatcher();
        struct PGuard
        {
            IProvider* p;
            ~PGuard() { p->release(); }
        } pg{prov};
        const QByteArray name = target.toUtf8();
        IService* svc = prov->attachServiceManager(s, name.constData(), spb->getBufferLength(s), spb->getBuffer(s));
        try {
            const unsigned char items[] = {isc_info_svc_server_version};
            svc->query(s, 0, nullptr, sizeof items, items, unsigned(reply.size()),
                       reinterpret_cast<unsigned char*>(reply.data()));
            // A detach that succeeds also releases the service interface, so release() belongs
            // only to the path where query() or detach() threw.
            svc->detach(s);
        } catch (...) {
            svc->release();
            throw;
        }
    });
    ServerVersion v;
    const auto* p = reinterpret_cast<const unsigned char*>(reply.constData());
    // The reply is the item code, a two-byte length with the low byte first, then the text: length
    // bytes 44 and 1 mean 44 + 256 = 300. The buffer starts zeroed, so a reply left unwritten
    // fails this test and ends in the error below.
    if (p[0] == isc_info_svc_server_version) {
        const int len = p[1] | (p[2] << 8);
        v.text = QString::fromLatin1(reinterpret_cast<const char*>(p + 3), len);
    }
    if (v.text.isEmpty())
        throw Error(QStringLiteral("O servidor não informou a sua versão"));
    static const QRegularExpression re(QStringLiteral("(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const auto m = re.match(v.text);
    // A text without four dotted numbers is still returned, with the numbers left at 0.
    if (m.hasMatch()) {
        v.major = m.captured(1).toInt();
        v.minor = m.captured(2).toInt();
        v.release = m.captured(3).toInt();
        v.build = m.captured(4).toInt();
    }
    return v;
}

} // namespace fb
