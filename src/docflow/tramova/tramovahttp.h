// The one place where the document-flow client goes on the wire: one HTTP exchange over
// QNetworkAccessManager, waited for synchronously in a local event loop.
//
// - TLS peer verification is the platform's default and certificate errors are never ignored.
// - Redirects are followed by hand: never from https to anything else, at most 10, and the
//   Authorization header goes on only while the origin (scheme, host, port) stays the same.
// - HTTP error statuses are answers like any other; only transport failures (name not resolved,
//   connection refused, secure connection refused, time-out) raise ETramovaTransporte.
// - Nothing is logged: headers carry tokens and passwords.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;

using TTramovaCabecalho = QPair<QByteArray, QByteArray>;
using TTramovaCabecalhos = QList<TTramovaCabecalho>;

struct TTramovaHttpPedido
{
    QByteArray verbo = "GET";
    QUrl url;
    TTramovaCabecalhos cabecalhos;
    QByteArray corpo;
    bool temCorpo = false;
    // When set, the body is the multipart form this builds (anew for every send, so that a
    // redirect that keeps the method can send it again). Building may raise.
    std::function<QHttpMultiPart*()> multipart;
    // Inactivity limit: the exchange is abandoned when nothing moves for this long
    // (covers both the connection and the wait for the answer).
    int tempoLimiteMs = 120000;
};

// The file service's forms: part "file" with the file's bytes under its own name and its
// extension's media type, then (uploads) part "json" with the record. Raise ETramova when the
// file cannot be read.
QHttpMultiPart* TramovaFormArquivo(const QString& AArquivo);
QHttpMultiPart* TramovaFormArquivo(const QString& AArquivo, const QByteArray& AJson);

struct TTramovaHttpResposta
{
    int status = 0;
    QByteArray motivo;       // reason phrase of the status line
    QByteArray tipoConteudo; // Content-Type header as received
    QByteArray corpo;
    QUrl url; // address that gave this answer (after redirects)

    // "HTTP/1.1 404 Not Found"
    QString linhaStatus() const;
    // The media type of Content-Type, without parameters, in lower case.
    QByteArray tipoMidia() const;
};

// One client per request object: it keeps the cookies the service sets between the calls made on
// the same request (the anonymous login relies on that). Use it on one thread only.
class TTramovaHttp
{
public:
    TTramovaHttp();
    ~TTramovaHttp();

    TTramovaHttpResposta executar(const TTramovaHttpPedido& pedido);

    // Same origin in the sense of the redirect rule: scheme, host and port.
    static bool mesmaOrigem(const QUrl& a, const QUrl& b);
    // An address fit for messages: no user information, no query (which may carry keys).
    static QString enderecoParaMensagem(const QUrl& url);

private:
    TTramovaHttpResposta enviarUmaVez(const TTramovaHttpPedido& pedido);

    std::unique_ptr<QNetworkAccessManager> m_nam;
};
