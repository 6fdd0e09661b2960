// Request object of the file-manager layer: builds the address from the file-service address, a
// resource and query items, sends JSON or a multipart form, renews an expired token once, loads
// JSON answers into a table and reports failures into a response instead of raising.
// One object per call, used on one thread (it makes its own network access on that thread).
#pragma once

#include "memtable.h"
#include "response.h"

#include "docflow/tramova/tramovahttp.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class IFileManagerRequestContract
{
public:
    virtual ~IFileManagerRequestContract() = default;
    virtual IFileManagerRequestContract& AddBody(const QJsonObject& ABody) = 0;
    virtual IFileManagerRequestContract& AddBody(const QJsonArray& ABody) = 0;
    virtual IFileManagerRequestContract& AddFile(const QString& APath) = 0;
    virtual IFileManagerRequestContract& AddQueryParam(const QString& AName, const QString& AValue) = 0;
    virtual IFileManagerRequestContract& ClearBody() = 0;
    virtual IFileManagerRequestContract& ClearParams() = 0;
    virtual IFileManagerRequestContract& Clear() = 0;
    // The last JSON answer; raises ETramova "The return content is not a valid JSON value." when
    // it is neither an object nor an array.
    virtual QJsonValue JSONValue() = 0;
    virtual IFileManagerRequestContract& Resource(const QString& AResource) = 0;
    virtual IFileManagerRequestContract& DataSetAdapter(TMemTable* ADataSet) = 0;
    virtual bool Get(bool AIgnore404 = false) = 0;
    virtual bool Delete() = 0;
    virtual bool Post() = 0;
    virtual bool Put() = 0;
};
using IFileManagerRequest = std::shared_ptr<IFileManagerRequestContract>;

class TFileManagerRequest final : public IFileManagerRequestContract
{
public:
    static IFileManagerRequest New(const IResponse& AResponse = nullptr);
    explicit TFileManagerRequest(const IResponse& AResponse);

    IFileManagerRequestContract& AddBody(const QJsonObject& ABody) override;
    IFileManagerRequestContract& AddBody(const QJsonArray& ABody) override;
    IFileManagerRequestContract& AddFile(const QString& APath) override;
    IFileManagerRequestContract& AddQueryParam(const QString& AName, const QString& AValue) override;
    IFileManagerRequestContract& ClearBody() override;
    IFileManagerRequestContract& ClearParams() override;
    IFileManagerRequestContract& Clear() override;
    QJsonValue JSONValue() override;
    IFileManagerRequestContract& Resource(const QString& AResource) override;
    IFileManagerRequestContract& DataSetAdapter(TMemTable* ADataSet) override;
    bool Get(bool AIgnore404 = false) override;
    bool Delete() override;
    bool Post() override;
    bool Put() override;

    // The address of the next call (before URL encoding it is this text).
    QString Endereco() const;
    int StatusCode() const { return FStatus; }
    QString Retorno() const { return FReturn; }

    // Asks the auth service for a new access token with the refresh token; true when it answered
    // 200 with a member "access", which then becomes the configuration's access token.
    static bool RenovarToken();

private:
    bool Executa(const QByteArray& verbo, bool ignore404, bool podeRenovar = true);
    bool VerificarResposta(bool ignore404, const TTramovaHttpResposta& resposta);

    IResponse FResponse;
    TTramovaHttp FHttp;
    QByteArray FBody;
    bool FTemBody = false;
    QStringList FQueryParams;
    QString FFile;
    TMemTable* FDataSet = nullptr;
    QJsonValue FJSONValue;
    bool FJSONLido = false;
    QString FResource;
    QString FReturn;
    int FStatus = 0;
};
