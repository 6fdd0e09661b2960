// Request object of the document-flow client: adds the bearer token, the time-out, one token
// renewal with one repeat after a 403, and loads JSON answers into rows.
#pragma once

#include "tramovahttp.h"
#include "tramovarequestcontract.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class TTramovaRequest final : public ITramovaRequestContract
{
public:
    static constexpr int kTempoLimitePadrao = 120000;
    static constexpr int kTempoLimiteRenovacao = 60000;

    // A new request; with AUseToken the header Authorization carries TTramovaConfig's access token
    // exactly as stored (a blank token adds no header).
    static ITramovaRequest New(bool AUseToken);

    ITramovaRequestContract& AddBody(const QJsonObject& corpo) override;
    ITramovaRequestContract& AddHeader(const QString& nome, const QString& valor) override;
    ITramovaRequestContract& AddFile(const QString& nomeParte, const QByteArray& conteudo) override;
    ITramovaRequestContract& AddParam(const QString& nome, const QString& valor, TTramovaParamKind tipo) override;
    ITramovaRequestContract& BasicAuthentication(const QString& usuario, const QString& senha) override;
    ITramovaRequestContract& ClearBody() override;
    ITramovaRequestContract& ClearHeaders() override;
    ITramovaRequestContract& ClearParams() override;
    ITramovaRequestContract& ClearAll() override;
    QJsonValue JSONValue() const override;
    QByteArray RawBytes() const override;
    int StatusCode() const override;
    QString Content() const override;
    ITramovaRequestContract& BaseURL(const QString& url) override;
    ITramovaRequestContract& Resource(const QString& recurso) override;
    ITramovaRequestContract& ResourceSuffix(const QString& sufixo) override;
    ITramovaRequestContract& DataSetAdapter(TTramovaRegistros* registros) override;
    ITramovaRequestContract& Timeout(int ms) override;
    bool Get() override;
    bool Delete() override;
    bool Post() override;
    bool Put() override;
    bool Patch() override;

    // Asks the service for a new access token with the refresh token; true when it answered 200
    // with an access token, which then replaces TTramovaConfig's (as "Bearer " + token).
    static bool RenovarToken();

    // The address the next verb goes to (for messages and tests).
    QUrl Endereco() const;

private:
    explicit TTramovaRequest(bool usarToken);

    struct Parametro
    {
        QString nome;
        QString valor;
        TTramovaParamKind tipo;
    };

    bool Executa(const QByteArray& verbo);
    TTramovaHttpPedido montarPedido(const QByteArray& verbo) const;
    void carregarRegistros();
    void definirCabecalho(const QString& nome, const QString& valor);

    TTramovaHttp m_http;
    QString m_baseUrl;
    QString m_resource;
    QString m_resourceSuffix;
    QList<Parametro> m_params;
    QList<QPair<QString, QString>> m_cabecalhos;
    std::optional<QJsonObject> m_corpo;
    QList<QPair<QString, QByteArray>> m_arquivos;
    QString m_basicUsuario;
    QString m_basicSenha;
    bool m_basic = false;
    int m_tempoLimite = kTempoLimitePadrao;
    TTramovaRegistros* m_registros = nullptr;
    TTramovaHttpResposta m_resposta;
};
