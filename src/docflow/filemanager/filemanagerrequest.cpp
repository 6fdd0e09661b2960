/*
 * Gathers resource, query items, body and file through chained setters, then Get, Delete, Post and
 * Put hand over to Executa, which does the whole exchange. Executa resets the last answer, sends,
 * may renew the token and repeat, fills FReturn and the table, and lets VerificarResposta turn the
 * status into messages. JSONValue reads FReturn, so it belongs after a call. What the setters
 * stored survives a call, so a reused object sends its earlier query items again unless they are
 * cleared.
 */
#include "filemanagerrequest.h"

#include "filemanagerconfig.h"
#include "functions.h"

#include "docflow/tramova/tramovaerror.h"

#include <QJsonDocument>

IFileManagerRequest TFileManagerRequest::New(const IResponse& AResponse)
{
    return std::make_shared<TFileManagerRequest>(AResponse);
}

TFileManagerRequest::TFileManagerRequest(const IResponse& AResponse) : FResponse(AResponse) {}

IFileManagerRequestContract& TFileManagerRequest::AddBody(const QJsonObject& b)
{
    FBody = QJsonDocument(b).toJson(QJsonDocument::Compact);
    FTemBody = true;
    return *this;
}

IFileManagerRequestContract& TFileManagerRequest::AddBody(const QJsonArray& b)
{
    FBody = QJsonDocument(b).toJson(QJsonDocument::Compact);
    FTemBody = true;
    return *this;
}

IFileManagerRequestContract& TFileManagerRequest::AddFile(const QString& p)
{
    FFile = p;
    return *this;
}

IFileManagerRequestContract& TFileManagerRequest::AddQueryParam(const QString& n, const QString& v)
{
    FQueryParams.append(n + QLatin1Char('=') + v);
    return *this;
}

// Drops the file together with the JSON: a path left in FFile would still turn the next POST into
// a multipart form.
IFileManagerRequestContract& TFileManagerRequest::ClearBody()
{
    FFile.clear();
    FBody.clear();
    FTemBody = false;
    return *this;
}

IFileManagerRequestContract& TFileManagerRequest::ClearParams()
{
    FQueryParams.clear();
    return *this;
}
IFileManagerRequestContract& TFileManagerRequest::Clear()
{
    ClearBody();
    return ClearParams();
}
IFileManagerRequestContract& TFileManagerRequest::Resource(const QString& r)
{
    FResource = r;
    return *this;
}
IFileManagerRequestContract& TFileManagerRequest::DataSetAdapter(TMemTable* d)
{
    FDataSet = d;
    return *this;
}

// Parses on the first request and then answers from FJSONValue until Executa resets FJSONLido. An
// empty FReturn, as after a 204 or an answer of another media type, fails the first-character test
// and raises.
QJsonValue TFileManagerRequest::JSONValue()
{
    if (FJSONLido)
        return FJSONValue;
    const QString t = FReturn.trimmed();
    if (!t.startsWith(QLatin1Char('{')) && !t.startsWith(QLatin1Char('[')))
        throw ETramovaJson(QStringLiteral("The return content is not a valid JSON value."));
    const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8());
    if (doc.isNull())
        throw ETramovaJson(QStringLiteral("The return content is not a valid JSON value."));
    FJSONValue = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
    FJSONLido = true;
    return FJSONValue;
}

// A slash is put in only when neither side brings one. Resource "pastas/7" with the item raiz=S
// ends the address in "/pastas/7?raiz=S"; a blank resource leaves the bare service address,
// followed by the query if there is one.
QString TFileManagerRequest::Endereco() const
{
    QString url = TFileManagerConfig::GetInstance().FileServerURL();
    if (!FResource.trimmed().isEmpty()) {
        if (!url.endsWith(QLatin1Char('/')) && !FResource.startsWith(QLatin1Char('/')))
            url += QLatin1Char('/');
        url += FResource;
    }
    if (!FQueryParams.isEmpty())
        url += QLatin1Char('?') + FQueryParams.join(QLatin1Char('&'));
    return url;
}

bool TFileManagerRequest::Get(bool i)
{
    return Executa("GET", i);
}
bool TFileManagerRequest::Delete()
{
    return Executa("DELETE", false);
}
bool TFileManagerRequest::Post()
{
    return Executa("POST", false);
}
bool TFileManagerRequest::Put()
{
    return Executa("PUT", false);
}

// True means status 200 or 204, or 404 when ignore404 is set; with a response attached, that
// response must also be free of errors. podeRenovar is true on the first pass and false on the
// repeat, which limits the recursion to one level.
bool TFileManagerRequest::Executa(const QByteArray& verbo, bool ignore404, bool podeRenovar)
{
    // The old answer goes first, so a call that fails before an answer arrives leaves status 0 and
    // an empty FReturn, not the values of the previous call.
    FReturn.clear();
    FJSONLido = false;
    FStatus = 0;
    TTramovaHttpPedido pedido = TFunctions::GetNewHTTPRequest();
    pedido.verbo = verbo;
    pedido.url = QUrl(Endereco(), QUrl::TolerantMode);
    // PUT always carries a body, even an empty one; POST carries one only after AddBody. With a
    // file set, POST becomes a form holding both the file and the JSON. GET and DELETE leave body
    // and file out.
    if (verbo == "PUT" || (verbo == "POST" && FFile.trimmed().isEmpty())) {
        pedido.corpo = FBody;
        pedido.temCorpo = FTemBody || verbo == "PUT";
    } else if (verbo == "POST") {
        // The form builder captures copies, so it does not depend on this object's members when it
        // runs.
        const QString arquivo = FFile;
        const QByteArray json = FBody;
        pedido.multipart = [arquivo, json] { return TramovaFormArquivo(arquivo, json); };
        // the multipart form sets its own content type with the boundary
        for (qsizetype i = pedido.cabecalhos.size() - 1; i >= 0; --i)
            if (pedido.cabecalhos[i].first.compare("Content-Type", Qt::CaseInsensitive) == 0)
                pedido.cabecalhos.removeAt(i);
    }

    TTramovaHttpResposta resposta;
    try {
        resposta = FHttp.executar(pedido);
    } catch (const std::exception& e) {
        const QString msg
            = dynamic_cast<const ETramova*>(&e) ? static_cast<const ETramova&>(e).mensagem() : QString::fromUtf8(e.what());
        // Without a response there is nowhere to put the message, so the exception goes on to the
        // caller; callers that use New() without an argument need their own catch.
        if (!FResponse)
            throw;
        FResponse->AddError(msg);
        return false;
    }
    FStatus = resposta.status;

    // One renewal per call: a service that keeps refusing a fresh token gets no loop.
    if (resposta.status == 403 && podeRenovar && RenovarToken())
        return Executa(verbo, ignore404, false);

    bool resultado = resposta.status == 200 || resposta.status == 204;
    if (resposta.status == 404 && ignore404)
        resultado = true;
    // Only JSON answers reach FReturn. The table is loaded on error statuses too, because
    // VerificarResposta reads the error texts from its rows.
    if (resposta.tipoMidia() == "application/json") {
        FReturn = QString::fromUtf8(resposta.corpo);
        if (FDataSet && !FReturn.trimmed().isEmpty())
            FDataSet->carrega(QJsonDocument::fromJson(resposta.corpo).isArray()
                                  ? QJsonValue(QJsonDocument::fromJson(resposta.corpo).array())
                                  : QJsonValue(QJsonDocument::fromJson(resposta.corpo).object()));
    }
    if (FResponse)
        resultado = VerificarResposta(ignore404, resposta) && (resultado || (resposta.status == 404 && ignore404));
    return resultado;
}

// For an accepted status the result is the state of the whole response, so an error added before
// this call also gives false. For the others the texts come from the table if one is attached,
// else from the member "error" of the JSON object.
bool TFileManagerRequest::VerificarResposta(bool ignore404, const TTramovaHttpResposta& resposta)
{
    const int s = resposta.status;
    if (s == 200 || s == 204 || (s == 404 && ignore404))
        return FResponse->IsSuccess();
    // The status line is added only if the response was clean before and no text was found;
    // messages already there are not followed by a generic one.
    const bool antes = FResponse->IsSuccess();
    if (FDataSet && !FReturn.trimmed().isEmpty()) {
        // Rows are read and removed from the last to the first, so the messages come in reverse
        // order and the table ends up empty, with no error row left to pass for data.
        while (!FDataSet->isEmpty()) {
            const int i = FDataSet->recordCount() - 1;
            if (FDataSet->hasField(QStringLiteral("error")))
                FResponse->AddError(FDataSet->texto(i, QStringLiteral("error")));
            else
                FResponse->AddError(QStringLiteral("An error happened, but the error field is not declared in the dataset!"));
            FDataSet->removeAt(i);
        }
    } else if (!FReturn.trimmed().isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(FReturn.toUtf8());
        if (doc.isObject() && doc.object().value(QStringLiteral("error")).isString())
            FResponse->AddError(doc.object().value(QStringLiteral("error")).toString());
    }
    // An error status must never read as success: without an error text the status line speaks.
    if (antes && FResponse->IsSuccess())
        FResponse->AddError(QStringLiteral("Erro ao realizar a requisição!") + QStringLiteral("\r\n") + resposta.linhaStatus());
    return FResponse->IsSuccess();
}

// Uses its own network object and turns each failure of the exchange into false, so Executa goes
// on to report the original 403. The refresh token itself is not replaced.
bool TFileManagerRequest::RenovarToken()
{
    TFileManagerConfig& cfg = TFileManagerConfig::GetInstance();
    TTramovaHttpPedido pedido = TFunctions::GetNewHTTPRequest();
    // The refresh token must be the sole Authorization header. Walking backwards keeps the indexes
    // still to be visited valid after removeAt.
    for (qsizetype i = pedido.cabecalhos.size() - 1; i >= 0; --i)
        if (pedido.cabecalhos[i].first == "Authorization")
            pedido.cabecalhos.removeAt(i);
    pedido.cabecalhos.append(TTramovaCabecalho{"Authorization", cfg.RefreshToken().toUtf8()});
    // The path is joined as it is, so the configured address is expected without a trailing slash.
    pedido.url = QUrl(cfg.AuthServerURL() + QStringLiteral("/refresh"), QUrl::TolerantMode);
    try {
        TTramovaHttp http;
        const TTramovaHttpResposta r = http.executar(pedido);
        if (r.status != 200)
            return false;
        const QJsonDocument doc = QJsonDocument::fromJson(r.corpo);
        const QString access = doc.object().value(QStringLiteral("access")).toString();
        if (access.trimmed().isEmpty())
            return false;
        cfg.setAccessToken(access);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
