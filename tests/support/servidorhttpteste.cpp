/*
 * Accepts local TCP or TLS connections, parses HTTP requests from the raw bytes and answers them
 * from scripted routes. The server puts each accepted descriptor in a socket with a connection
 * object, which buffers input until a whole request is there. The stub then logs that request and
 * picks the response, and the connection writes it at once or after a timer. No further request on
 * that connection is parsed until the current response has been sent, so responses leave in
 * request order.
 */
#include "servidorhttpteste.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// The first match wins when a header is repeated. An absent header and one sent with an empty
// value both give an empty array; hasHeader() tells them apart.
QByteArray findHeader(const HttpStubHeaders& headers, const QByteArray& name)
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

QByteArray reasonFor(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 308:
        return "Permanent Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 409:
        return "Conflict";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        // Unlisted statuses still get a phrase: 418 goes out as "HTTP/1.1 418 Status" unless the
        // response sets its own reason.
        return "Status";
    }
}

// Value of a parameter inside a header such as Content-Disposition (name="x"; filename="y").
QByteArray headerParameter(const QByteArray& header, const QByteArray& key)
{
    const QList<QByteArray> items = header.split(';');
    for (const QByteArray& item : items) {
        const QByteArray t = item.trimmed();
        const int eq = t.indexOf('=');
        if (eq <= 0)
            continue;
        // The whole key is compared, so asking for name does not pick up filename.
        if (t.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray v = t.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return {};
}

HttpStubHeaders parseHeaderLines(const QByteArray& block)
{
    HttpStubHeaders headers;
    for (const QByteArray& line : block.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.left(line.size() - 1) : line;
        const int colon = l.indexOf(':');
        if (colon <= 0)
            continue;
        headers.append(HttpStubHeaders::value_type{l.left(colon).trimmed(), l.mid(colon + 1).trimmed()});
    }
    return headers;
}

// Walks from delimiter to delimiter. With boundary B and the body "--B\r\nH:
// v\r\n\r\nabc\r\n--B--", the part runs from offset 5 up to 16, its headers are the first 4 bytes
// and its body is "abc"; pos then becomes 18, where "--B--" ends the loop. A part with no
// delimiter after it is left out.
QList<HttpStubPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    QList<HttpStubPart> parts;
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return parts;
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        const int next = body.indexOf(QByteArray("\r\n" + delimiter), pos);
        if (next < 0)
            break;
        const QByteArray chunk = body.mid(pos, next - pos);
        const int split = chunk.indexOf("\r\n\r\n");
        HttpStubPart part;
        if (split >= 0) {
            part.headers = parseHeaderLines(chunk.left(split));
            part.body = chunk.mid(split + 4);
        } else {
            part.headers = parseHeaderLines(chunk);
        }
        const QByteArray disposition = findHeader(part.headers, "Content-Disposition");
        part.name = headerParameter(disposition, "name");
        part.fileName = headerParameter(disposition, "filename");
        part.contentType = findHeader(part.headers, "Content-Type");
        parts.append(part);
        // Skips the CRLF, which belongs to the delimiter and not to the part, and leaves pos on
        // the dashes, where the top of the loop expects it.
        pos = next + 2;
    }
    return parts;
}

} // namespace

QByteArray HttpStubPart::header(const QByteArray& headerName) const
{
    return findHeader(headers, headerName);
}

QByteArray HttpStubRequest::header(const QByteArray& name) const
{
    return findHeader(headers, name);
}

bool HttpStubRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool HttpStubRequest::hasQuery(const QString& key) const
{
    return query.hasQueryItem(key);
}

QString HttpStubRequest::queryValue(const QString& key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

QJsonObject HttpStubRequest::json() const
{
    return QJsonDocument::fromJson(body).object();
}

// Names are compared exactly, case included, and the first of several equal names wins. The
// pointer goes into this request's own list, so it is valid only while the request lives and its
// parts are unchanged.
const HttpStubPart* HttpStubRequest::part(const QByteArray& name) const
{
    for (const HttpStubPart& p : parts)
        if (p.name == name)
            return &p;
    return nullptr;
}

HttpStubResponse HttpStubResponse::json(int status, const QJsonObject& body)
{
    return raw(status, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
}

HttpStubResponse HttpStubResponse::json(int status, const QJsonArray& body)
{
    return raw(status, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json");
}

HttpStubResponse HttpStubResponse::raw(int status, const QByteArray& body, const QByteArray& contentType)
{
    HttpStubResponse r;
    r.status = status;
    r.body = body;
    if (!contentType.isEmpty())
        r.headers.append(HttpStubHeaders::value_type{"Content-Type", contentType});
    return r;
}

HttpStubResponse HttpStubResponse::empty(int status)
{
    HttpStubResponse r;
    r.status = status;
    return r;
}

HttpStubResponse HttpStubResponse::redirect(int status, const QByteArray& location)
{
    HttpStubResponse r;
    r.status = status;
    r.headers.append(HttpStubHeaders::value_type{"Location", location});
    return r;
}

// Adds and never replaces: a Content-Type given here to a json() response is sent as a second one.
// The result refers to this same object, so a chain begun on a temporary must be copied within the
// same statement.
HttpStubResponse& HttpStubResponse::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append(HttpStubHeaders::value_type{name, value});
    return *this;
}

HttpStubResponse& HttpStubResponse::withDelay(int ms)
{
    delayMs = ms;
    return *this;
}

struct HttpStub::Route
{
    QByteArray method;
    QString path;
    QList<HttpStubResponse> script;
    Handler handler;
    int served = 0;

    bool matches(const HttpStubRequest& r) const
    {
        if (method != "*" && method != r.method)
            return false;
        if (path.endsWith(QLatin1Char('*')))
            return r.path.startsWith(path.left(path.size() - 1));
        return path == r.path;
    }
};

class HttpStub::Server : public QTcpServer
{
public:
    Server(HttpStub* owner) : QTcpServer(owner), m_owner(owner) {}

    QSslConfiguration tls;
    bool tlsOn = false;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    HttpStub* m_owner;
};

// One client connection: parses requests one after another (keep-alive) and answers each.
class HttpStub::Connection : public QObject
{
public:
    Connection(HttpStub* owner, QTcpSocket* socket) : QObject(socket), m_owner(owner), m_socket(socket)
    {
        connect(socket, &QTcpSocket::readyRead, this, [this] { onData(); });
        // Deleting the socket on disconnect also deletes this object, its child, and so cancels a
        // delayed answer still waiting on its timer.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

private:
    void onData()
    {
        m_buffer += m_socket->readAll();
        process();
    }

    void process()
    {
        while (!m_busy) {
            HttpStubRequest request;
            if (!takeRequest(request))
                return;
            // Set before answer() runs: if a handler spins an event loop, bytes that arrive
            // meanwhile are buffered but not parsed. send() clears it.
            m_busy = true;
            const HttpStubResponse response = m_owner->answer(request);
            const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
            if (response.delayMs > 0) {
                QPointer<QTcpSocket> socket = m_socket;
                QTimer::singleShot(response.delayMs, this, [this, socket, response, close] {
                    if (socket && socket->state() == QAbstractSocket::ConnectedState)
                        send(response, close);
                });
                // Returns with m_busy still set, so later requests on this connection wait behind
                // the delayed one.
                return;
            }
            send(response, close);
        }
    }

    // Takes one complete request off the buffer; false when more bytes are needed.
    bool takeRequest(HttpStubRequest& request)
    {
        // While the request is incomplete the buffer is left untouched, and the next data restarts
        // the parse from the beginning.
        const int headerEnd = m_buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QByteArray head = m_buffer.left(headerEnd);
        const int firstLineEnd = head.indexOf("\r\n");
        const QByteArray requestLine = firstLineEnd < 0 ? head : head.left(firstLineEnd);
        const QList<QByteArray> bits = requestLine.split(' ');
        if (bits.size() < 2) {
            m_socket->abort();
            return false;
        }
        request.method = bits[0];
        request.rawTarget = bits[1];
        request.headers = parseHeaderLines(firstLineEnd < 0 ? QByteArray() : head.mid(firstLineEnd + 2));

        int bodyStart = headerEnd + 4;
        QByteArray body;
        if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
            int pos = bodyStart;
            for (;;) {
                const int lineEnd = m_buffer.indexOf("\r\n", pos);
                if (lineEnd < 0)
                    return false;
                bool ok = false;
                // Chunk sizes are hexadecimal and may carry extensions after a semicolon: "1A;x=1"
                // gives 26.
                const int size = m_buffer.mid(pos, lineEnd - pos).split(';').first().trimmed().toInt(&ok, 16);
                if (!ok) {
                    m_socket->abort();
                    return false;
                }
                pos = lineEnd + 2;
                if (size == 0) {
                    // The zero-size chunk ends the body; with no trailer fields, the CRLF found
                    // here is the blank line after it.
                    const int trailerEnd = m_buffer.indexOf("\r\n", pos);
                    if (trailerEnd < 0)
                        return false;
                    pos = trailerEnd + 2;
                    break;
                }
                if (m_buffer.size() < pos + size + 2)
                    return false;
                body += m_buffer.mid(pos, size);
                pos += size + 2;
            }
            m_buffer.remove(0, pos);
        } else {
            // A missing or unreadable length becomes 0, so a plain GET is complete at its blank
            // line.
            const int length = request.header("Content-Length").trimmed().toInt();
            if (m_buffer.size() < bodyStart + length)
                return false;
            body = m_buffer.mid(bodyStart, length);
            m_buffer.remove(0, bodyStart + length);
        }
        request.body = body;

        const QUrl url = QUrl::fromEncoded("http://stub" + request.rawTarget);
        request.path = url.path(QUrl::FullyDecoded);
        // The query stays encoded here so that %26 inside a value is not taken for a separator:
        // "x=1%262" is one item, which queryValue() gives as "1&2".
        request.query = QUrlQuery(url.query(QUrl::FullyEncoded));
        const QByteArray contentType = request.header("Content-Type");
        if (contentType.toLower().startsWith("multipart/"))
            request.parts = parseMultipart(contentType, request.body);
        return true;
    }

    void send(const HttpStubResponse& response, bool close)
    {
        if (response.dropConnection) {
            // m_busy stays set on this path, so nothing left in the buffer is answered after the
            // drop.
            m_socket->abort();
            return;
        }
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                         + (response.reason.isEmpty() ? reasonFor(response.status) : response.reason) + "\r\n";
        for (const auto& h : response.headers)
            out += h.first + ": " + h.second + "\r\n";
        // Written after the response's own headers, so a scripted Content-Length or Connection
        // would go out twice. The length tells a keep-alive client where the body ends.
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += close ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
        out += "\r\n";
        out += response.body;
        m_socket->write(out);
        m_socket->flush();
        m_busy = false;
        if (close) {
            // Unlike abort(), this lets the pending bytes go out first.
            m_socket->disconnectFromHost();
            return;
        }
        // Needed after a delayed answer: process() has already returned, and requests buffered in
        // the meantime may bring no new readyRead.
        if (!m_buffer.isEmpty())
            QTimer::singleShot(0, this, [this] { process(); });
    }

    HttpStub* m_owner;
    QTcpSocket* m_socket;
    QByteArray m_buffer;
    bool m_busy = false;
};

// Each socket goes straight to a Connection and never joins the server's queue of pending
// connections. tlsOn is read here, so a change affects later connections only.
void HttpStub::Server::incomingConnection(qintptr descriptor)
{
    QTcpSocket* socket = nullptr;
    if (tlsOn) {
        auto* ssl = new QSslSocket(this);
        if (!ssl->setSocketDescriptor(descriptor)) {
            delete ssl;
            return;
        }
        ssl->setSslConfiguration(tls);
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    new Connection(m_owner, socket);
}

HttpStub::HttpStub(QObject* parent) : QObject(parent), m_server(new Server(this))
{
    m_fallback
        = HttpStubResponse::json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("rota não prevista no teste")}});
    // Port 0 lets the system choose a free port, so several stubs can run side by side. Listening
    // starts here, which is when port() gets its value.
    m_server->listen(QHostAddress::LocalHost, 0);
}

HttpStub::~HttpStub() = default;

// Nothing changes until both files have been read and parsed, so a false return leaves the server
// in its former mode. The key must be RSA; another kind gives a null key and false.
bool HttpStub::useTls(const QString& certificatePemPath, const QString& keyPemPath)
{
    QFile certFile(certificatePemPath);
    QFile keyFile(keyPemPath);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslCertificate cert(certFile.readAll(), QSsl::Pem);
    const QSslKey key(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    if (cert.isNull() || key.isNull())
        return false;
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(cert);
    conf.setPrivateKey(key);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server->tls = conf;
    m_server->tlsOn = true;
    m_tls = true;
    return true;
}

quint16 HttpStub::port() const
{
    return m_server->serverPort();
}

QString HttpStub::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

// Extends the script only when the newest route has the same method and path and no handler. Two
// calls for GET /a with 500 and then 200 give 500, 200, 200 and so on; with another route added
// between them, the second call makes a new route that hides the first.
void HttpStub::on(const QByteArray& method, const QString& path, const HttpStubResponse& response)
{
    for (const auto& route : m_routes) {
        if (!route->handler && route->method == method && route->path == path && route == m_routes.last()) {
            route->script.append(response);
            return;
        }
    }
    auto route = std::make_shared<Route>();
    route->method = method;
    route->path = path;
    route->script.append(response);
    m_routes.append(route);
}

void HttpStub::on(const QByteArray& method, const QString& path, Handler handler)
{
    auto route = std::make_shared<Route>();
    route->method = method;
    route->path = path;
    route->handler = std::move(handler);
    m_routes.append(route);
}

void HttpStub::setFallback(const HttpStubResponse& response)
{
    m_fallback = response;
}

// Compares exactly: a "*" is not a wildcard here. The list holds copies, so it outlives
// clearLog().
QList<HttpStubRequest> HttpStub::requestsTo(const QByteArray& method, const QString& path) const
{
    QList<HttpStubRequest> found;
    for (const HttpStubRequest& r : m_requests)
        if (r.method == method && r.path == path)
            found.append(r);
    return found;
}

// Counts the whole log since the start or the last clearLog(), not just new arrivals, so it may
// return true at once. A request counts as soon as it is parsed, even while its answer is still
// delayed.
bool HttpStub::waitForCount(int n, int timeoutMs)
{
    QElapsedTimer relogio;
    relogio.start();
    while (m_requests.size() < n) {
        if (relogio.elapsed() >= timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

HttpStubResponse HttpStub::answer(const HttpStubRequest& request)
{
    // Logged before routing, so requests that match no route are recorded too.
    m_requests.append(request);
    for (auto it = m_routes.crbegin(); it != m_routes.crend(); ++it) {
        Route& route = **it;
        if (!route.matches(request))
            continue;
        if (route.handler)
            return route.handler(request);
        // With two responses, served runs 0, 1, 2 and the index 0, 1, 1, so the last one repeats.
        const int index = qMin(route.served, int(route.script.size()) - 1);
        ++route.served;
        return route.script.at(index);
    }
    return m_fallback;
}
