#pragma once
// The launcher hand-over channel: one record (the data of a WM_COPYDATA message) carried over a
// local socket. The channel is private to the user: the socket lives in the user's runtime
// folder with user-only access, and each side refuses a peer of another user. A record's
// length is checked before anything of it is read.
//
// Frame: dwData (4 bytes, little-endian), length (4 bytes), sender (8 bytes), then the bytes.
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace orvek::platform {

struct RegistroCopia
{
    quint32 dwData = 0;
    quint64 remetente = 0; // the sender's handle (here: its process id)
    QByteArray dados;
};

// Longest record accepted; a frame announcing more is refused unread.
inline constexpr qsizetype kTamanhoMaximoRegistro = 64 * 1024;

// The socket path of a launcher window class, in the user's private runtime folder.
QString nomeCanalCopia(const QString& classeJanela);

// Whether the peer of a connected local socket runs under this process's user.
bool pontaDoMesmoUsuario(const QLocalSocket& socket);

QByteArray codificaRegistro(const RegistroCopia& registro);
// Reads one frame within the time limit; nullopt on time-out, a closed socket or a length
// beyond the limit.
std::optional<RegistroCopia> leRegistro(QLocalSocket& socket, int limiteMs);

// This program's side: the launcher's window found by its class, the request sent and its reply
// awaited (the synchronous send of the original).
class ClienteCopia
{
public:
    // Whether a launcher of that class is listening for this user.
    static bool existe(const QString& classeJanela);
    // Sends the record and waits for the answer. nullopt when no answer came; *erro (when
    // given) says why. Throws nothing.
    static std::optional<RegistroCopia> envia(const QString& classeJanela, const RegistroCopia& pedido, int limiteMs,
                                              QString* erro = nullptr);
};

// The launcher's side (the suite's main module, and the tests' fake launcher).
class ServidorCopia
{
public:
    ServidorCopia();
    ~ServidorCopia();
    ServidorCopia(const ServidorCopia&) = delete;
    ServidorCopia& operator=(const ServidorCopia&) = delete;

    bool escuta(const QString& classeJanela);
    // Waits for one client of this user and its request; the connection stays open for the reply.
    std::optional<RegistroCopia> aguardaPedido(int limiteMs);
    bool responde(const RegistroCopia& resposta, int limiteMs);
    // Drops the current client without an answer.
    void encerraCliente();

private:
    std::unique_ptr<QLocalServer> m_servidor;
    QLocalSocket* m_cliente = nullptr;
};

} // namespace orvek::platform
