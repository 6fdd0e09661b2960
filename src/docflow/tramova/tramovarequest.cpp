#include "tramovarequest.h"

#include "tramovaconfig.h"
#include "tramovaerror.h"
#include "tramovajson.h"

#include <QHttpMultiPart>
#include <QHttpPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QStringList>

ITramovaRequest TTramovaRequest::New(bool AUseToken)
{
    return ITramovaRequest(new TTramovaRequest(AUseToken));
}

TTramovaRequest::TTramovaRequest(bool usarToken)
{
    if (usarToken)
        AddHeader(QStringLiteral("Authorization"), TTramovaConfig::GetInstance().AccessToken());
}

void TTramovaRequest::definirCabecalho(const QString& nome, const QString& valor)
{
    for (auto& c : m_cabecalhos) {
        if (c.first.compare(nome, Qt::CaseInsensitive) == 0) {
            c.second = valor;
            return;
        }
    }
    m_cabecalhos.append({nome, valor});
}

ITramovaRequestContract& TTramovaRequest::AddBody(const QJsonObject& corpo)
{
    m_corpo = corpo;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::AddHeader(const QString& nome, const QString& valor)
{
    if (!nome.trimmed().isEmpty() && !valor.trimmed().isEmpty())
        definirCabecalho(nome, valor);
    return *this;
}

ITramovaRequestContract& TTramovaRequest::AddFile(const QString& nomeParte, const QByteArray& conteudo)
{
    m_arquivos.append({nomeParte, conteudo});
    return *this;
}

ITramovaRequestContract& TTramovaRequest::AddParam(const QString& nome, const QString& valor, TTramovaParamKind tipo)
{
    if (nome.trimmed().isEmpty() || valor.trimmed().isEmpty())
        return *this;
    if (tipo == TTramovaParamKind::Header) {
        definirCabecalho(nome, valor);
        return *this;
    }
    for (auto& p : m_params) {
        if (p.tipo == tipo && p.nome == nome) {
            p.valor = valor;
            return *this;
        }
    }
    m_params.append({nome, valor, tipo});
    return *this;
}

ITramovaRequestContract& TTramovaRequest::BasicAuthentication(const QString& usuario, const QString& senha)
{
    m_basic = true;
    m_basicUsuario = usuario;
    m_basicSenha = senha;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::ClearBody()
{
    m_corpo.reset();
    m_arquivos.clear();
    return *this;
}

ITramovaRequestContract& TTramovaRequest::ClearHeaders()
{
    m_cabecalhos.clear();
    return *this;
}

ITramovaRequestContract& TTramovaRequest::ClearParams()
{
    m_params.clear();
    return *this;
}

ITramovaRequestContract& TTramovaRequest::ClearAll()
{
    ClearBody();
    ClearParams();
    ClearHeaders();
    return *this;
}

QJsonValue TTramovaRequest::JSONValue() const
{
    return tramovajson::valor(m_resposta.corpo);
}
QByteArray TTramovaRequest::RawBytes() const
{
    return m_resposta.corpo;
}
int TTramovaRequest::StatusCode() const
{
    return m_resposta.status;
}
QString TTramovaRequest::Content() const
{
    return QString::fromUtf8(m_resposta.corpo);
}

ITramovaRequestContract& TTramovaRequest::BaseURL(const QString& url)
{
    m_baseUrl = url;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::Resource(const QString& recurso)
{
    m_resource = recurso;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::ResourceSuffix(const QString& sufixo)
{
    m_resourceSuffix = sufixo;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::DataSetAdapter(TTramovaRegistros* registros)
{
    m_registros = registros;
    return *this;
}

ITramovaRequestContract& TTramovaRequest::Timeout(int ms)
{
    m_tempoLimite = ms;
    return *this;
}

bool TTramovaRequest::Get()
{
    return Executa("GET");
}
bool TTramovaRequest::Delete()
{
    return Executa("DELETE");
}
bool TTramovaRequest::Post()
{
    return Executa("POST");
}
bool TTramovaRequest::Put()
{
    return Executa("PUT");
}
bool TTramovaRequest::Patch()
{
    return Executa("PATCH");
}

QUrl TTramovaRequest::Endereco() const
{
    // Base, resource and suffix joined with single slashes; ":name" segments filled from the
    // URL-segment parameters (encoded as one segment each).
    QString caminho = m_baseUrl;
    const auto juntar = [&caminho](const QString& parte) {
        if (parte.isEmpty())
            return;
        QString p = parte;
        while (p.startsWith(QLatin1Char('/')))
            p.remove(0, 1);
        if (!caminho.endsWith(QLatin1Char('/')))
            caminho += QLatin1Char('/');
        caminho += p;
    };
    juntar(m_resource);
    juntar(m_resourceSuffix);

    const int inicioCaminho = caminho.indexOf(QLatin1String("://")) >= 0
                                  ? caminho.indexOf(QLatin1Char('/'), caminho.indexOf(QLatin1String("://")) + 3)
                                  : 0;
    if (inicioCaminho >= 0) {
        QStringList segmentos = caminho.mid(inicioCaminho).split(QLatin1Char('/'));
        for (QString& s : segmentos) {
            if (!s.startsWith(QLatin1Char(':')))
                continue;
            for (const Parametro& p : m_params)
                if (p.tipo == TTramovaParamKind::UrlSegment && p.nome == s.mid(1))
                    s = QString::fromLatin1(QUrl::toPercentEncoding(p.valor));
        }
        caminho = caminho.left(inicioCaminho) + segmentos.join(QLatin1Char('/'));
    }

    QUrl url(caminho, QUrl::TolerantMode);
    QByteArray consulta;
    for (const Parametro& p : m_params) {
        if (p.tipo != TTramovaParamKind::Query)
            continue;
        if (!consulta.isEmpty())
            consulta += '&';
        consulta += QUrl::toPercentEncoding(p.nome) + '=' + QUrl::toPercentEncoding(p.valor);
    }
    if (!consulta.isEmpty())
        url.setQuery(QString::fromLatin1(consulta), QUrl::StrictMode);
    return url;
}

TTramovaHttpPedido TTramovaRequest::montarPedido(const QByteArray& verbo) const
{
    TTramovaHttpPedido pedido;
    pedido.verbo = verbo;
    pedido.url = Endereco();
    pedido.tempoLimiteMs = m_tempoLimite;
    bool temAutorizacao = false;
    for (const auto& c : m_cabecalhos) {
        pedido.cabecalhos.append(TTramovaCabecalho{c.first.toUtf8(), c.second.toUtf8()});
        if (c.first.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0)
            temAutorizacao = true;
    }
    if (m_basic && !temAutorizacao && !m_basicUsuario.isEmpty())
        pedido.cabecalhos.append(
            {"Authorization", "Basic " + (m_basicUsuario + QLatin1Char(':') + m_basicSenha).toUtf8().toBase64()});

    QList<Parametro> campos;
    for (const Parametro& p : m_params)
        if (p.tipo == TTramovaParamKind::Body)
            campos.append(p);

    if (!m_arquivos.isEmpty()) {
        const auto arquivos = m_arquivos;
        pedido.multipart = [arquivos, campos]() {
            auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            for (const Parametro& c : campos) {
                QHttpPart parte;
                parte.setHeader(QNetworkRequest::ContentDispositionHeader,
                                QStringLiteral("form-data; name=\"%1\"").arg(c.nome));
                parte.setBody(c.valor.toUtf8());
                form->append(parte);
            }
            for (const auto& a : arquivos) {
                QHttpPart parte;
                parte.setHeader(QNetworkRequest::ContentDispositionHeader,
                                QStringLiteral("form-data; name=\"%1\"; filename=\"%1\"").arg(a.first));
                parte.setBody(a.second);
                form->append(parte);
            }
            return form;
        };
    } else if (m_corpo) {
        pedido.temCorpo = true;
        pedido.corpo = QJsonDocument(*m_corpo).toJson(QJsonDocument::Compact);
        pedido.cabecalhos.append(TTramovaCabecalho{"Content-Type", "application/json; charset=utf-8"});
    } else if (!campos.isEmpty()) {
        QByteArray corpo;
        for (const Parametro& c : campos) {
            if (!corpo.isEmpty())
                corpo += '&';
            corpo += QUrl::toPercentEncoding(c.nome) + '=' + QUrl::toPercentEncoding(c.valor);
        }
        pedido.temCorpo = true;
        pedido.corpo = corpo;
        pedido.cabecalhos.append(TTramovaCabecalho{"Content-Type", "application/x-www-form-urlencoded"});
    }
    return pedido;
}

bool TTramovaRequest::Executa(const QByteArray& verbo)
{
    m_resposta = m_http.executar(montarPedido(verbo));
    // An expired token: one renewal and one repeat with the new token; a second 403 stands.
    if (m_resposta.status == 403 && RenovarToken()) {
        definirCabecalho(QStringLiteral("Authorization"), TTramovaConfig::GetInstance().AccessToken());
        m_resposta = m_http.executar(montarPedido(verbo));
    }
    if (m_registros)
        carregarRegistros();
    return m_resposta.status < 400;
}

void TTramovaRequest::carregarRegistros()
{
    m_registros->clear();
    const auto carregarLista = [this](const QJsonArray& lista) {
        for (const QJsonValue& v : lista)
            if (v.isObject())
                m_registros->append(v.toObject());
    };
    const QJsonValue valor = JSONValue();
    if (valor.isObject() && valor.toObject().value(QStringLiteral("data")).isArray()) {
        carregarLista(valor.toObject().value(QStringLiteral("data")).toArray());
        return;
    }
    const QByteArray texto = m_resposta.corpo.trimmed();
    if (texto.startsWith('{'))
        m_registros->append(tramovajson::objeto(texto));
    else if (texto.startsWith('['))
        carregarLista(tramovajson::lista(texto));
}

bool TTramovaRequest::RenovarToken()
{
    TTramovaConfig& config = TTramovaConfig::GetInstance();
    TTramovaHttpPedido pedido;
    pedido.verbo = "GET";
    pedido.url = QUrl(config.TramovaApiUrl() + QStringLiteral("api/auth/refresh"));
    pedido.tempoLimiteMs = kTempoLimiteRenovacao;
    const QString refresh = config.RefreshToken();
    if (!refresh.trimmed().isEmpty())
        pedido.cabecalhos.append(TTramovaCabecalho{"Authorization", refresh.toUtf8()});
    TTramovaHttp http;
    const TTramovaHttpResposta resposta = http.executar(pedido);
    if (resposta.status != 200)
        return false;
    // A 200 without an access token is a failed renewal: keep the old token.
    const QJsonValue valor = tramovajson::valor(resposta.corpo);
    const QString access = tramovajson::texto(valor.toObject(), QStringLiteral("access"), QString());
    if (!valor.isObject() || access.trimmed().isEmpty())
        return false;
    config.setAccessToken(QStringLiteral("Bearer ") + access);
    return true;
}
