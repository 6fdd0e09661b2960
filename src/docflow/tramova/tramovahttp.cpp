#include "tramovahttp.h"

#include "tramovaerror.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QHttpPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslError>
#include <QTimer>

namespace {

constexpr int kMaxRedirecionamentos = 10;

bool ehRedirecionamento(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

void removerCabecalho(TTramovaCabecalhos& cabecalhos, const QByteArray& nome)
{
    cabecalhos.removeIf([&](const auto& h) { return h.first.compare(nome, Qt::CaseInsensitive) == 0; });
}

} // namespace

QHttpMultiPart* TramovaFormArquivo(const QString& AArquivo)
{
    QFile f(AArquivo);
    if (AArquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw ETramova(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(AArquivo));
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart parteArquivo;
    parteArquivo.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(QFileInfo(AArquivo).fileName()));
    parteArquivo.setHeader(QNetworkRequest::ContentTypeHeader,
                           QMimeDatabase().mimeTypeForFile(AArquivo, QMimeDatabase::MatchExtension).name());
    parteArquivo.setBody(f.readAll());
    form->append(parteArquivo);
    return form;
}

QHttpMultiPart* TramovaFormArquivo(const QString& AArquivo, const QByteArray& AJson)
{
    QHttpMultiPart* form = TramovaFormArquivo(AArquivo);
    QHttpPart parteJson;
    parteJson.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"json\""));
    parteJson.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json; charset=utf-8"));
    parteJson.setRawHeader("Content-Transfer-Encoding", "8bit");
    parteJson.setBody(AJson);
    form->append(parteJson);
    return form;
}

QString TTramovaHttpResposta::linhaStatus() const
{
    return QStringLiteral("HTTP/1.1 %1 %2").arg(status).arg(QString::fromLatin1(motivo)).trimmed();
}

QByteArray TTramovaHttpResposta::tipoMidia() const
{
    return tipoConteudo.split(';').first().trimmed().toLower();
}

TTramovaHttp::TTramovaHttp() = default;
TTramovaHttp::~TTramovaHttp() = default;

bool TTramovaHttp::mesmaOrigem(const QUrl& a, const QUrl& b)
{
    const auto porta = [](const QUrl& u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
           && porta(a) == porta(b);
}

QString TTramovaHttp::enderecoParaMensagem(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

TTramovaHttpResposta TTramovaHttp::executar(const TTramovaHttpPedido& original)
{
    const QString esquemaOriginal = original.url.scheme().toLower();
    if (original.url.isRelative() || original.url.host().isEmpty()
        || (esquemaOriginal != QLatin1String("http") && esquemaOriginal != QLatin1String("https")))
        throw ETramovaTransporte(
            ETramovaTransporte::Causa::Outra,
            QStringLiteral("Endereço do serviço inválido ou não configurado: \"%1\".").arg(enderecoParaMensagem(original.url)));
    TTramovaHttpPedido pedido = original;
    for (int saltos = 0;; ++saltos) {
        TTramovaHttpResposta resposta = enviarUmaVez(pedido);
        if (!ehRedirecionamento(resposta.status))
            return resposta;
        // (the Location header is read by enviarUmaVez into resposta.url)
        const QUrl destino = resposta.url;
        if (!destino.isValid())
            return resposta;
        if (saltos >= kMaxRedirecionamentos)
            throw ETramovaTransporte(ETramovaTransporte::Causa::Redirecionamento,
                                     QStringLiteral("Falha na requisição ao servidor: redirecionamentos demais a partir de %1.")
                                         .arg(enderecoParaMensagem(original.url)));
        const QString esquema = destino.scheme().toLower();
        const bool seguro = pedido.url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        if ((seguro && esquema != QLatin1String("https"))
            || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
            throw ETramovaTransporte(
                ETramovaTransporte::Causa::Redirecionamento,
                QStringLiteral("Falha na requisição ao servidor: redirecionamento para um endereço não seguro recusado (%1).")
                    .arg(enderecoParaMensagem(destino)));
        if (!mesmaOrigem(pedido.url, destino))
            removerCabecalho(pedido.cabecalhos, "Authorization");
        const bool viraGet
            = resposta.status == 303 || ((resposta.status == 301 || resposta.status == 302) && pedido.verbo == "POST");
        if (viraGet && pedido.verbo != "HEAD") {
            pedido.verbo = "GET";
            pedido.corpo.clear();
            pedido.temCorpo = false;
            pedido.multipart = nullptr;
            removerCabecalho(pedido.cabecalhos, "Content-Type");
        }
        pedido.url = destino;
    }
}

TTramovaHttpResposta TTramovaHttp::enviarUmaVez(const TTramovaHttpPedido& pedido)
{
    if (!m_nam)
        m_nam = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest req(pedido.url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& h : pedido.cabecalhos)
        req.setRawHeader(h.first, h.second);

    QNetworkReply* reply = nullptr;
    if (pedido.multipart) {
        QHttpMultiPart* form = pedido.multipart();
        reply = m_nam->sendCustomRequest(req, pedido.verbo, form);
        form->setParent(reply);
    } else if (pedido.temCorpo) {
        reply = m_nam->sendCustomRequest(req, pedido.verbo, pedido.corpo);
    } else {
        reply = m_nam->sendCustomRequest(req, pedido.verbo);
    }
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> guarda(reply, [](QNetworkReply* r) { r->deleteLater(); });

    bool esgotado = false;
    QString erroTls;
    QEventLoop loop;
    QTimer relogio;
    relogio.setSingleShot(true);
    relogio.setInterval(qMax(1, pedido.tempoLimiteMs));
    QObject::connect(&relogio, &QTimer::timeout, reply, [&] {
        esgotado = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &relogio, [&] { relogio.start(); });
    QObject::connect(reply, &QNetworkReply::uploadProgress, &relogio, [&] { relogio.start(); });
    // Certificate errors are recorded for the message and never ignored.
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&](const QList<QSslError>& erros) {
        if (!erros.isEmpty())
            erroTls = erros.first().errorString();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    relogio.start();
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    relogio.stop();

    const QString endereco = enderecoParaMensagem(pedido.url);
    if (esgotado)
        throw ETramovaTransporte(ETramovaTransporte::Causa::TempoEsgotado,
                                 QStringLiteral("Falha na requisição ao servidor: tempo de espera esgotado (%1 ms) em %2.")
                                     .arg(pedido.tempoLimiteMs)
                                     .arg(endereco));

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || status.toInt() <= 0) {
        using E = QNetworkReply::NetworkError;
        const E erro = reply->error();
        if (!erroTls.isEmpty() || erro == E::SslHandshakeFailedError)
            throw ETramovaTransporte(ETramovaTransporte::Causa::ConexaoSegura,
                                     QStringLiteral("Falha na requisição ao servidor: conexão segura recusada em %1 (%2).")
                                         .arg(endereco, erroTls.isEmpty() ? reply->errorString() : erroTls));
        if (erro == E::HostNotFoundError)
            throw ETramovaTransporte(
                ETramovaTransporte::Causa::HostNaoEncontrado,
                QStringLiteral("Falha na requisição ao servidor: o nome ou o endereço do servidor não pôde ser resolvido (%1).")
                    .arg(pedido.url.host()));
        if (erro == E::ConnectionRefusedError)
            throw ETramovaTransporte(ETramovaTransporte::Causa::ConexaoRecusada,
                                     QStringLiteral("Falha na requisição ao servidor: conexão recusada em %1.").arg(endereco));
        if (erro == E::TimeoutError || erro == E::OperationCanceledError)
            throw ETramovaTransporte(ETramovaTransporte::Causa::TempoEsgotado,
                                     QStringLiteral("Falha na requisição ao servidor: tempo de espera esgotado (%1 ms) em %2.")
                                         .arg(pedido.tempoLimiteMs)
                                         .arg(endereco));
        throw ETramovaTransporte(
            ETramovaTransporte::Causa::Outra,
            QStringLiteral("Falha na requisição ao servidor em %1: %2.").arg(endereco, reply->errorString()));
    }

    TTramovaHttpResposta resposta;
    resposta.status = status.toInt();
    resposta.motivo = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    resposta.tipoConteudo = reply->rawHeader("Content-Type");
    resposta.corpo = reply->readAll();
    resposta.url = pedido.url;
    if (ehRedirecionamento(resposta.status)) {
        const QByteArray local = reply->rawHeader("Location");
        resposta.url = local.isEmpty() ? pedido.url : pedido.url.resolved(QUrl::fromEncoded(local));
    }
    return resposta;
}
