/*
 * Sends a method call as a framed JSON object over TCP and waits for its framed answer, turning
 * failures into exceptions with a message for the user. A call connects if needed, writes the
 * request, collects bytes in a buffer until a frame is whole, then parses it. The waits share one
 * helper that runs a local event loop. Socket and buffer belong together: dropping the connection
 * clears both, so an answer is never pieced together from two connections.
 */
#include "platform/servidormetodos.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace orvek::platform {

namespace {

constexpr quint32 kMaximoQuadro = 64u * 1024u * 1024u;

// Runs the event loop until `pronto` holds, the socket fails or the time runs out.
bool Espera(QTcpSocket& s, int tempoMs, const std::function<bool()>& pronto)
{
    QElapsedTimer relogio;
    relogio.start();
    // The condition is tested before any waiting, so one that already holds returns at once, even
    // with no time left.
    while (!pronto()) {
        const qint64 resta = tempoMs - relogio.elapsed();
        // Asked once more because the last bytes may arrive together with the close: a server that
        // answers and hangs up at once still counts as having answered.
        if (resta <= 0 || s.state() == QAbstractSocket::UnconnectedState)
            return pronto();
        QEventLoop laco;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QTcpSocket::readyRead, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QTcpSocket::connected, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QTcpSocket::disconnected, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QTcpSocket::errorOccurred, &laco, &QEventLoop::quit);
        QObject::connect(&s, &QTcpSocket::bytesWritten, &laco, &QEventLoop::quit);
        // At most 200 ms a turn: with 3000 left it waits 200, with 50 left it waits 50. The
        // condition is thus looked at again even if no signal comes.
        timer.start(int(std::min<qint64>(resta, 200)));
        // Clicks and keys are held back until the wait is over, so the user cannot start another
        // call from inside this one.
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

} // namespace

ErroServidorMetodos::ErroServidorMetodos(const QString& mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}

ClienteServidorMetodos::ClienteServidorMetodos(ConfiguracaoServidorMetodos configuracao) : m_cfg(std::move(configuracao)) {}

ClienteServidorMetodos::~ClienteServidorMetodos()
{
    desconecta();
}

QString ClienteServidorMetodos::endereco() const
{
    // Host and port only; the error messages name the server by this text, which leaves autentica
    // out.
    return m_cfg.host + QLatin1Char(':') + QString::number(m_cfg.porta);
}

bool ClienteServidorMetodos::conectado() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void ClienteServidorMetodos::desconecta()
{
    if (m_socket) {
        m_socket->abort();
        m_socket.reset();
    }
    // Half an answer left here would be read as the start of the next connection's first frame.
    m_buffer.clear();
}

void ClienteServidorMetodos::conecta()
{
    if (conectado())
        return;
    // Clears away a socket that has dropped since the last call, along with its buffered bytes.
    desconecta();
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(m_cfg.host, m_cfg.porta);
    QTcpSocket& s = *m_socket;
    const bool ok = Espera(s, m_cfg.tempoLimiteMs, [&s] { return s.state() == QAbstractSocket::ConnectedState; });
    if (ok)
        return;
    // Read before desconecta, which destroys the socket that s refers to.
    const QAbstractSocket::SocketError erro = s.error();
    desconecta();
    if (erro == QAbstractSocket::ConnectionRefusedError)
        throw ErroServidorMetodos(
            QStringLiteral("Não foi possível conectar ao servidor de dados em %1: conexão recusada. Verifique se o servidor "
                           "está em execução.")
                .arg(endereco()));
    if (erro == QAbstractSocket::HostNotFoundError)
        throw ErroServidorMetodos(QStringLiteral("Servidor de dados não encontrado: %1.").arg(endereco()));
    throw ErroServidorMetodos(
        QStringLiteral("Não foi possível conectar ao servidor de dados em %1 no tempo limite.").arg(endereco()));
}

QByteArray ClienteServidorMetodos::quadro(const QByteArray& corpo)
{
    // A body of 300 bytes is preceded by 00 00 01 2C.
    QByteArray r(4, '\0');
    qToBigEndian(quint32(corpo.size()), r.data());
    return r + corpo;
}

QByteArray ClienteServidorMetodos::leQuadro()
{
    QTcpSocket& s = *m_socket;
    // Called again on each turn of the wait, adding what has arrived. With a length of 10 it holds
    // at 14 buffered bytes, not at 13. A length over the maximum also ends the wait, so that it is
    // refused below without receiving the body; testing it first keeps 4 + n from overflowing.
    auto completo = [this, &s]() {
        m_buffer += s.readAll();
        if (m_buffer.size() < 4)
            return false;
        const quint32 n = qFromBigEndian<quint32>(m_buffer.constData());
        return n > kMaximoQuadro || quint32(m_buffer.size()) >= 4 + n;
    };
    if (!Espera(s, m_cfg.tempoLimiteMs, completo)) {
        const bool caiu = s.state() == QAbstractSocket::UnconnectedState;
        desconecta();
        if (caiu)
            throw ErroServidorMetodos(
                QStringLiteral("A conexão com o servidor de dados em %1 foi encerrada antes da resposta.").arg(endereco()));
        throw ErroServidorMetodos(QStringLiteral("O servidor de dados em %1 não respondeu no tempo limite.").arg(endereco()));
    }
    const quint32 n = qFromBigEndian<quint32>(m_buffer.constData());
    if (n > kMaximoQuadro) {
        desconecta();
        throw ErroServidorMetodos(QStringLiteral("Resposta inválida do servidor de dados em %1.").arg(endereco()));
    }
    const QByteArray corpo = m_buffer.mid(4, int(n));
    // Takes out this frame alone; bytes that came after it stay for the next read.
    m_buffer.remove(0, int(4 + n));
    return corpo;
}

// A time-out or an unreadable answer closes the connection, since a late answer could otherwise be
// taken for the next request's. An "erro" answer leaves it open: that frame was read whole, and
// the next call can use the same connection.
QByteArray ClienteServidorMetodos::chama(const QString& metodo, const QStringList& parametros)
{
    conecta();
    QJsonObject pedido;
    pedido.insert(QStringLiteral("metodo"), metodo);
    pedido.insert(QStringLiteral("autentica"), m_cfg.autentica);
    pedido.insert(QStringLiteral("parametros"), QJsonArray::fromStringList(parametros));
    const QByteArray dados = quadro(QJsonDocument(pedido).toJson(QJsonDocument::Compact));
    m_socket->write(dados);
    QTcpSocket& s = *m_socket;
    // Waits until the socket's write buffer is empty, which does not yet mean that the server has
    // the request.
    if (!Espera(s, m_cfg.tempoLimiteMs, [&s] { return s.bytesToWrite() == 0; })) {
        desconecta();
        throw ErroServidorMetodos(
            QStringLiteral("Não foi possível enviar a consulta ao servidor de dados em %1.").arg(endereco()));
    }
    const QByteArray corpo = leQuadro();
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(corpo, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        desconecta();
        throw ErroServidorMetodos(QStringLiteral("Resposta inválida do servidor de dados em %1.").arg(endereco()));
    }
    const QJsonObject r = doc.object();
    if (r.contains(QStringLiteral("erro")))
        throw ErroServidorMetodos(
            QStringLiteral("O servidor de dados recusou a consulta: %1").arg(r.value(QStringLiteral("erro")).toString()));
    if (!r.value(QStringLiteral("resultado")).isString())
        throw ErroServidorMetodos(QStringLiteral("Resposta inválida do servidor de dados em %1.").arg(endereco()));
    return r.value(QStringLiteral("resultado")).toString().toUtf8();
}

// The connection is borrowed, not owned, and has to outlive this object. Null is refused here, so
// the methods use the pointer without testing it.
TdtmFinanceiroClient::TdtmFinanceiroClient(ClienteServidorMetodos* conexao) : m_conexao(conexao)
{
    if (!m_conexao)
        throw ErroServidorMetodos(QStringLiteral("Connection cannot be nil.  Make sure the connection has been opened."));
}

QByteArray TdtmFinanceiroClient::_ConsultaDividaAtivaManual(const QString& Empresa, const QString& Cadastro,
                                                            const QString& Modulo, const QString& DataRef,
                                                            const QString& MovtoINI, const QString& MovtoFIM,
                                                            const QString& tipoDivida, const QString& tipoSituacao)
{
    // The server receives the values by position, without names, so their order is part of the
    // call. They go as typed, empty texts included.
    return m_conexao->chama(QStringLiteral("TdtmFinanceiro._ConsultaDividaAtivaManual"),
                            {Empresa, Cadastro, Modulo, DataRef, MovtoINI, MovtoFIM, tipoDivida, tipoSituacao});
}

} // namespace orvek::platform
