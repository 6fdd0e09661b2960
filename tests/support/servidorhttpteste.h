// A small HTTP/1.1 server on 127.0.0.1 (ephemeral port) standing in for the web services the
// program talks to (document flow, file API, telemetry) in tests.
//
// Routes are scripted per method and path; every request received is kept in a log (method,
// path, decoded query, headers, body and, for multipart bodies, the parts) so that tests can
// check what the client sent. Answers may be delayed to exercise time-outs. The server lives
// on the thread that creates it and is served by that thread's event loop, which the client's
// synchronous calls keep running while they wait.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>

using HttpStubHeaders = QList<QPair<QByteArray, QByteArray>>;

// One part of a multipart/form-data body.
struct HttpStubPart
{
    QByteArray name;        // name="..." of Content-Disposition
    QByteArray fileName;    // filename="..." of Content-Disposition, empty when absent
    QByteArray contentType; // the part's Content-Type header as sent
    HttpStubHeaders headers;
    QByteArray body;

    QByteArray header(const QByteArray& headerName) const; // case-insensitive; empty when absent
};

struct HttpStubRequest
{
    QByteArray method;
    QString path;         // decoded path, without the query
    QByteArray rawTarget; // request target exactly as sent (path and query, encoded)
    QUrlQuery query;      // the query as sent (use queryValue for decoded values)
    HttpStubHeaders headers;
    QByteArray body;
    QList<HttpStubPart> parts; // filled when the body is multipart/form-data

    QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray& name) const;
    bool hasQuery(const QString& key) const;
    QString queryValue(const QString& key) const; // fully decoded
    QJsonObject json() const;                     // body as a JSON object (empty when not one)
    const HttpStubPart* part(const QByteArray& name) const;
};

struct HttpStubResponse
{
    int status = 200;
    QByteArray reason; // default: the usual phrase of the status
    HttpStubHeaders headers;
    QByteArray body;
    int delayMs = 0;             // wait this long before answering
    bool dropConnection = false; // close the connection without answering

    static HttpStubResponse json(int status, const QJsonObject& body);
    static HttpStubResponse json(int status, const QJsonArray& body);
    static HttpStubResponse raw(int status, const QByteArray& body,
                                const QByteArray& contentType = "text/plain; charset=utf-8");
    static HttpStubResponse empty(int status);
    static HttpStubResponse redirect(int status, const QByteArray& location);

    HttpStubResponse& withHeader(const QByteArray& name, const QByteArray& value);
    HttpStubResponse& withDelay(int ms);
};

class HttpStub : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<HttpStubResponse(const HttpStubRequest&)>;

    explicit HttpStub(QObject* parent = nullptr);
    ~HttpStub() override;

    // Serve TLS with the given PEM certificate and key from now on; false when they cannot be read.
    bool useTls(const QString& certificatePemPath, const QString& keyPemPath);

    quint16 port() const;
    // "http://127.0.0.1:<port>/" (or https when TLS is on), always with the final "/".
    QString baseUrl() const;

    // Scripts an answer for METHOD PATH ("*" as method matches every method; a path ending in
    // "*" matches by prefix). Several answers for one route are given in order; the last one
    // keeps answering. Routes added later win over earlier ones for the same request.
    void on(const QByteArray& method, const QString& path, const HttpStubResponse& response);
    void on(const QByteArray& method, const QString& path, Handler handler);
    // Unmatched requests get this answer (default 404 with a JSON "error").
    void setFallback(const HttpStubResponse& response);

    const QList<HttpStubRequest>& requests() const { return m_requests; }
    QList<HttpStubRequest> requestsTo(const QByteArray& method, const QString& path) const;
    int count() const { return m_requests.size(); }
    // Runs this thread's event loop until at least n requests have arrived (for clients that
    // send from other threads or in the background); false when the time runs out first.
    bool waitForCount(int n, int timeoutMs = 5000);
    void clearLog() { m_requests.clear(); }

private:
    struct Route;
    class Server;
    class Connection;
    friend class Connection;

    HttpStubResponse answer(const HttpStubRequest& request);

    Server* m_server = nullptr;
    bool m_tls = false;
    QList<std::shared_ptr<Route>> m_routes;
    HttpStubResponse m_fallback;
    QList<HttpStubRequest> m_requests;
};
