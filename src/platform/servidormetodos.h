#pragma once
// A client of a server-method host: a program on another process (the tax product's data
// server) that publishes named methods taking text parameters and answering with a data packet.
//
// Framing, both directions, over one TCP connection kept open between calls:
//   4 bytes   the length N of the body, unsigned, big-endian (at most 64 MiB)
//   N bytes   the body, a UTF-8 JSON object
// Request body:  {"metodo": "<Class._Method>", "autentica": "<DSAutentica>", "parametros": ["..", ...]}
// Answer body:   {"resultado": "<the data packet's XML text>"}   or   {"erro": "<the server's text>"}
// One answer follows each request, in order.
//
// The calls wait in a local event loop, so a server on the same thread (the tests' stand-in)
// keeps being served, and a time-out ends the wait.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

class QTcpSocket;

namespace orvek::platform {

struct ConfiguracaoServidorMetodos
{
    QString host = QStringLiteral("127.0.0.1");
    quint16 porta = 3063;
    QString autentica;         // DSAutentica: sent with every call, never logged nor shown
    int tempoLimiteMs = 30000; // connection and each answer
};

// A failure of the connection or of a call, with the message the user sees.
class ErroServidorMetodos : public std::runtime_error
{
public:
    explicit ErroServidorMetodos(const QString& mensagem);
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

class ClienteServidorMetodos
{
public:
    explicit ClienteServidorMetodos(ConfiguracaoServidorMetodos configuracao);
    ~ClienteServidorMetodos();
    ClienteServidorMetodos(const ClienteServidorMetodos&) = delete;
    ClienteServidorMetodos& operator=(const ClienteServidorMetodos&) = delete;

    // Opens the connection when it is not open. Throws ErroServidorMetodos.
    void conecta();
    bool conectado() const;
    void desconecta();
    // Calls a method with its text parameters and returns the result's bytes (the packet's
    // XML). Connects first when needed. Throws ErroServidorMetodos.
    QByteArray chama(const QString& metodo, const QStringList& parametros);

    const ConfiguracaoServidorMetodos& configuracao() const { return m_cfg; }

    static QByteArray quadro(const QByteArray& corpo); // the framing above

private:
    QString endereco() const;
    QByteArray leQuadro();

    ConfiguracaoServidorMetodos m_cfg;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_buffer;
};

// The tax product's finance methods, as its clients call them.
class TdtmFinanceiroClient
{
public:
    // Throws "Connection cannot be nil.  Make sure the connection has been opened." without a
    // connection.
    explicit TdtmFinanceiroClient(ClienteServidorMetodos* conexao);

    QByteArray _ConsultaDividaAtivaManual(const QString& Empresa, const QString& Cadastro, const QString& Modulo,
                                          const QString& DataRef, const QString& MovtoINI, const QString& MovtoFIM,
                                          const QString& tipoDivida, const QString& tipoSituacao);

private:
    ClienteServidorMetodos* m_conexao;
};

} // namespace orvek::platform
