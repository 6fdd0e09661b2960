// The request builder every call of the document-flow client is made with.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

enum class TTramovaParamKind {
    Query,      // query parameter of the address
    Body,       // form field of the body (url-encoded, or a multipart field when files are added)
    UrlSegment, // fills a ":name" segment of BaseURL / Resource / ResourceSuffix
    Header      // request header
};

// Rows loaded from an answer: one JSON object per row (the answer's "data" array, the answer's
// array, or the answer's one object).
using TTramovaRegistros = QList<QJsonObject>;

class ITramovaRequestContract
{
public:
    virtual ~ITramovaRequestContract() = default;

    // Builder operations return the same request so that calls chain.
    virtual ITramovaRequestContract& AddBody(const QJsonObject& corpo) = 0;
    // Nothing happens when the name or the value is blank after trimming.
    virtual ITramovaRequestContract& AddHeader(const QString& nome, const QString& valor) = 0;
    // A multipart file part (file name = the part name, no content type).
    virtual ITramovaRequestContract& AddFile(const QString& nomeParte, const QByteArray& conteudo) = 0;
    // Nothing happens when the name or the value is blank after trimming; a parameter of the same
    // name and kind is replaced.
    virtual ITramovaRequestContract& AddParam(const QString& nome, const QString& valor,
                                              TTramovaParamKind tipo = TTramovaParamKind::Query)
        = 0;
    virtual ITramovaRequestContract& BasicAuthentication(const QString& usuario, const QString& senha) = 0;
    virtual ITramovaRequestContract& ClearBody() = 0;
    virtual ITramovaRequestContract& ClearHeaders() = 0;
    virtual ITramovaRequestContract& ClearParams() = 0;
    virtual ITramovaRequestContract& ClearAll() = 0;

    // The last answer: its body as JSON (undefined when it is not JSON), as bytes, as text, and its status.
    virtual QJsonValue JSONValue() const = 0;
    virtual QByteArray RawBytes() const = 0;
    virtual int StatusCode() const = 0;
    virtual QString Content() const = 0;

    virtual ITramovaRequestContract& BaseURL(const QString& url) = 0;
    virtual ITramovaRequestContract& Resource(const QString& recurso) = 0;
    virtual ITramovaRequestContract& ResourceSuffix(const QString& sufixo) = 0;
    // Rows that the next verb fills from the answer, whatever its status; not owned.
    virtual ITramovaRequestContract& DataSetAdapter(TTramovaRegistros* registros) = 0;
    // Replaces the time-out of New (milliseconds).
    virtual ITramovaRequestContract& Timeout(int ms) = 0;

    // Execute; true when the final status is below 400. Transport failures raise ETramovaTransporte.
    virtual bool Get() = 0;
    virtual bool Delete() = 0;
    virtual bool Post() = 0;
    virtual bool Put() = 0;
    virtual bool Patch() = 0;
};

using ITramovaRequest = std::shared_ptr<ITramovaRequestContract>;
