// A stand-in for a server-method host on 127.0.0.1 (ephemeral port), speaking the framing of
// platform/servidormetodos.h. Answers are scripted in order (the last one keeps answering):
// a packet, a server error, a delay before the answer, or a dropped connection. Every call
// received is kept (method, authentication text, parameters). Served by the creating thread's
// event loop, which the client's calls keep running while they wait.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

struct ChamadaMetodo
{
    QString metodo;
    QString autentica;
    QStringList parametros;
};

struct RespostaMetodo
{
    enum class Tipo { Pacote, Erro, Queda };
    Tipo tipo = Tipo::Pacote;
    QByteArray conteudo; // the packet's XML, or the error's text
    int atrasoMs = 0;

    static RespostaMetodo pacote(const QByteArray& xml, int atrasoMs = 0) { return {Tipo::Pacote, xml, atrasoMs}; }
    static RespostaMetodo erro(const QString& texto) { return {Tipo::Erro, texto.toUtf8(), 0}; }
    static RespostaMetodo queda() { return {Tipo::Queda, {}, 0}; }
};

class ServidorMetodosStub : public QObject
{
    Q_OBJECT
public:
    explicit ServidorMetodosStub(QObject* parent = nullptr);
    ~ServidorMetodosStub() override;

    quint16 porta() const;
    void responde(const RespostaMetodo& r) { m_respostas.append(r); }
    const QList<ChamadaMetodo>& chamadas() const { return m_chamadas; }
    // Stops listening (a later connection is refused); open connections are closed.
    void fecha();

private:
    void leia(QTcpSocket* s);

    QTcpServer* m_servidor = nullptr;
    QList<RespostaMetodo> m_respostas;
    int m_proxima = 0;
    QList<ChamadaMetodo> m_chamadas;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
