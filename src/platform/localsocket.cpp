/*
 * Carries one record each way between two processes of the same user over a local socket. Both
 * ends derive the channel name from the same function, check the peer's user once connected, and
 * share one encoder and one reader for request and reply. Each client call opens a connection of
 * its own and blocks until it is done. The server keeps the accepted client between calls, so its
 * order is listen, await a request, respond.
 */
#include "platform/localsocket.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtEndian>

#if defined(Q_OS_LINUX)
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#elif defined(Q_OS_UNIX)
#include <sys/types.h>
#include <unistd.h>
#endif

namespace orvek::platform {

namespace {

// 4 bytes of dwData, 4 of length and 8 of sender; the encoder and the reader both rely on the
// offsets 0, 4 and 8.
constexpr qsizetype kCabecalho = 16;

// Appends to destino until it holds n bytes, so destino comes in empty. The clock belongs to the
// caller and is not restarted: with a limit of 5000 ms and 1200 spent on the header, the record
// has 3800 left. With n = 0 it succeeds without touching the socket.
bool leExato(QLocalSocket& s, QByteArray& destino, qsizetype n, QElapsedTimer& relogio, int limiteMs)
{
    while (destino.size() < n) {
        // Bytes already buffered are taken even when the time is up; the limit counts only when a
        // wait is needed.
        if (s.bytesAvailable() <= 0) {
            const int resta = limiteMs - int(relogio.elapsed());
            if (resta <= 0 || !s.waitForReadyRead(resta))
                return false;
        }
        destino += s.read(n - destino.size());
    }
    return true;
}

} // namespace

QString nomeCanalCopia(const QString& classeJanela)
{
#if defined(Q_OS_WIN)
    // Named pipes: the user's session keeps them apart; access is limited to the user.
    return QStringLiteral("orvek-copia-") + classeJanela;
#else
    // Without a session runtime folder, a folder of our own that only the user may enter.
    QString pasta = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                        ? QDir::tempPath() + QStringLiteral("/orvek-runtime-") + QString::number(::geteuid())
                        : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QDir().mkpath(pasta);
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An absolute path, which Qt's local sockets use as it stands instead of placing the name
    // under the temporary folder.
    return pasta + QStringLiteral("/orvek-copia-") + classeJanela;
#endif
}

// Needs a connected socket. Where the kernel is asked for the peer's user, a missing descriptor or
// a failed query counts as another user.
bool pontaDoMesmoUsuario(const QLocalSocket& socket)
{
#if defined(Q_OS_LINUX)
    struct ucred cred
    {};
    socklen_t tam = sizeof cred;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &tam) != 0 || tam != sizeof cred)
        return false;
    return cred.uid == ::geteuid();
#elif defined(Q_OS_UNIX)
    uid_t uid = 0;
    gid_t gid = 0;
    const int fd = int(socket.socketDescriptor());
    if (fd < 0 || ::getpeereid(fd, &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#else
    // Pipes created with user-only access admit no other user.
    Q_UNUSED(socket);
    return true;
#endif
}

QByteArray codificaRegistro(const RegistroCopia& r)
{
    // A record of 305 bytes gives a frame of 321, with 31 01 00 00 in the length field. The size
    // is not checked here: envia does so beforehand and leRegistro on arrival.
    QByteArray out(kCabecalho, '\0');
    qToLittleEndian<quint32>(r.dwData, out.data());
    qToLittleEndian<quint32>(quint32(r.dados.size()), out.data() + 4);
    qToLittleEndian<quint64>(r.remetente, out.data() + 8);
    return out + r.dados;
}

std::optional<RegistroCopia> leRegistro(QLocalSocket& socket, int limiteMs)
{
    QElapsedTimer relogio;
    relogio.start();
    QByteArray cab;
    if (!leExato(socket, cab, kCabecalho, relogio, limiteMs))
        return std::nullopt;
    RegistroCopia r;
    r.dwData = qFromLittleEndian<quint32>(cab.constData());
    const quint32 tamanho = qFromLittleEndian<quint32>(cab.constData() + 4);
    r.remetente = qFromLittleEndian<quint64>(cab.constData() + 8);
    // 65536 passes and 65537 is refused. The refused bytes stay in the socket, so the connection
    // cannot carry another frame; both callers drop it.
    if (tamanho > quint32(kTamanhoMaximoRegistro))
        return std::nullopt;
    if (!leExato(socket, r.dados, qsizetype(tamanho), relogio, limiteMs))
        return std::nullopt;
    return r;
}

bool ClienteCopia::existe(const QString& classeJanela)
{
    if (classeJanela.isEmpty())
        return false;
    QLocalSocket s;
    s.connectToServer(nomeCanalCopia(classeJanela));
    // Connects and leaves without writing; aguardaPedido sees the connection end before a header
    // and goes on waiting.
    const bool ok = s.waitForConnected(1000) && pontaDoMesmoUsuario(s);
    s.abort();
    return ok;
}

// The limit applies anew to connecting, to writing and to reading the reply, so with 500 ms a call
// may take about 1500.
std::optional<RegistroCopia> ClienteCopia::envia(const QString& classeJanela, const RegistroCopia& pedido, int limiteMs,
                                                 QString* erro)
{
    auto falha = [&](const QString& motivo) -> std::optional<RegistroCopia> {
        if (erro)
            *erro = motivo;
        return std::nullopt;
    };
    if (pedido.dados.size() > kTamanhoMaximoRegistro)
        return falha(QStringLiteral("registro longo demais"));
    QLocalSocket s;
    s.connectToServer(nomeCanalCopia(classeJanela));
    if (!s.waitForConnected(limiteMs))
        return falha(s.errorString());
    if (!pontaDoMesmoUsuario(s)) {
        s.abort();
        return falha(QStringLiteral("o processo do outro lado é de outro usuário"));
    }
    s.write(codificaRegistro(pedido));
    if (!s.waitForBytesWritten(limiteMs))
        return falha(s.errorString());
    std::optional<RegistroCopia> resposta = leRegistro(s, limiteMs);
    s.disconnectFromServer();
    // A time-out, a closed connection and a reply that is too long all end here, as leRegistro
    // does not tell them apart.
    if (!resposta)
        return falha(QStringLiteral("sem resposta"));
    return resposta;
}

ServidorCopia::ServidorCopia() = default;

ServidorCopia::~ServidorCopia()
{
    // The client socket is a child of the server object, so it has to go while the server still
    // exists.
    encerraCliente();
    if (m_servidor)
        m_servidor->close();
}

bool ServidorCopia::escuta(const QString& classeJanela)
{
    m_servidor = std::make_unique<QLocalServer>();
    // Has to precede listen, which is when the option takes effect.
    m_servidor->setSocketOptions(QLocalServer::UserAccessOption);
    const QString nome = nomeCanalCopia(classeJanela);
    // On Unix a server that crashed leaves its socket file behind, and listen would fail on it.
    QLocalServer::removeServer(nome);
    return m_servidor->listen(nome);
}

// One limit covers all turns of the loop: a probe or a refused peer uses up time but does not end
// the wait. The client whose record is returned stays in m_cliente for responde.
std::optional<RegistroCopia> ServidorCopia::aguardaPedido(int limiteMs)
{
    if (!m_servidor)
        return std::nullopt;
    QElapsedTimer relogio;
    relogio.start();
    while (int(relogio.elapsed()) < limiteMs) {
        // Drops the client of the previous turn or call before the pointer is overwritten.
        encerraCliente();
        if (!m_servidor->hasPendingConnections() && !m_servidor->waitForNewConnection(limiteMs - int(relogio.elapsed())))
            return std::nullopt;
        m_cliente = m_servidor->nextPendingConnection();
        if (!m_cliente)
            continue;
        if (!pontaDoMesmoUsuario(*m_cliente))
            continue;
        // A probe (the client looking for the window) closes without a record.
        std::optional<RegistroCopia> r = leRegistro(*m_cliente, limiteMs - int(relogio.elapsed()));
        if (r)
            return r;
    }
    encerraCliente();
    return std::nullopt;
}

// Needs the client left by aguardaPedido. True means the bytes were handed to the system, not that
// the client has read them.
bool ServidorCopia::responde(const RegistroCopia& resposta, int limiteMs)
{
    if (!m_cliente)
        return false;
    m_cliente->write(codificaRegistro(resposta));
    const bool ok = m_cliente->waitForBytesWritten(limiteMs);
    m_cliente->flush();
    return ok;
}

void ServidorCopia::encerraCliente()
{
    if (m_cliente) {
        // Closes at once, discarding unsent bytes. Clearing the pointer afterwards makes a second
        // call do nothing.
        m_cliente->abort();
        delete m_cliente;
        m_cliente = nullptr;
    }
}

} // namespace orvek::platform
