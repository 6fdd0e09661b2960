/*
 * Answers framed method calls on a local port from a scripted list of replies. Incoming bytes
 * gather in one buffer per socket, and each complete frame is decoded from JSON, logged and given
 * the next reply. The log and the position in the script are shared by all connections, so calls
 * on different sockets draw from one sequence.
 */
#include "support/servidormetodosteste.h"

#include "platform/servidormetodos.h"

#include <QHash>
#include <QPointer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

#include <algorithm>

ServidorMetodosStub::ServidorMetodosStub(QObject* parent) : QObject(parent), m_servidor(new QTcpServer(this))
{
    m_servidor->listen(QHostAddress::LocalHost, 0);
    connect(m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = m_servidor->nextPendingConnection()) {
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { leia(s); });
        }
    });
}

ServidorMetodosStub::~ServidorMetodosStub() = default;

quint16 ServidorMetodosStub::porta() const
{
    return m_servidor->serverPort();
}

void ServidorMetodosStub::fecha()
{
    // Closed before the sockets are aborted, so a client that reconnects at once is refused.
    m_servidor->close();
    for (QTcpSocket* s : findChildren<QTcpSocket*>())
        s->abort();
}

void ServidorMetodosStub::leia(QTcpSocket* s)
{
    QByteArray& b = m_buffers[s];
    b += s->readAll();
    while (b.size() >= 4) {
        // A frame is a 4-byte big-endian length and that many bytes of JSON: a length of 5 waits
        // for 9 bytes in all.
        const quint32 n = qFromBigEndian<quint32>(b.constData());
        if (quint32(b.size()) < 4 + n)
            return;
        const QJsonObject pedido = QJsonDocument::fromJson(b.mid(4, int(n))).object();
        b.remove(0, int(4 + n));
        ChamadaMetodo c;
        c.metodo = pedido.value(QStringLiteral("metodo")).toString();
        c.autentica = pedido.value(QStringLiteral("autentica")).toString();
        for (const QJsonValue& v : pedido.value(QStringLiteral("parametros")).toArray())
            c.parametros << v.toString();
        m_chamadas.append(c);
        // The position advances only when something is scripted; with two replies, successive
        // calls take 0, 1, 1.
        const RespostaMetodo r = m_respostas.isEmpty() ? RespostaMetodo::erro(QStringLiteral("sem resposta programada"))
                                                       : m_respostas.at(std::min<int>(m_proxima++, m_respostas.size() - 1));
        if (r.tipo == RespostaMetodo::Tipo::Queda) {
            s->abort();
            // Drops the storage that b refers to, so b must not be used after this.
            m_buffers.remove(s);
            return;
        }
        QJsonObject resposta;
        if (r.tipo == RespostaMetodo::Tipo::Erro)
            resposta.insert(QStringLiteral("erro"), QString::fromUtf8(r.conteudo));
        else
            resposta.insert(QStringLiteral("resultado"), QString::fromUtf8(r.conteudo));
        const QByteArray quadro
            = orvek::platform::ClienteServidorMetodos::quadro(QJsonDocument(resposta).toJson(QJsonDocument::Compact));
        // Only the write is delayed, and the socket may be gone by then, hence the guarded
        // pointer.
        QPointer<QTcpSocket> alvo(s);
        if (r.atrasoMs > 0)
            QTimer::singleShot(r.atrasoMs, this, [alvo, quadro] {
                if (alvo)
                    alvo->write(quadro);
            });
        else
            s->write(quadro);
    }
}
