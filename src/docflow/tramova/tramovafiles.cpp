/*
 * Client for the file service: records, folders, files and signatures. JSON calls go through
 * NovaRequisicao and a TTramovaRequest, while transfers of file content go through pedidoArquivo
 * and TTramovaHttp. Both routes read the address and credentials from TTramovaConfig for each
 * request, so a new login takes effect on the next call. Failures are reported in two ways:
 * creating and searching calls return 0 when the service refuses, whereas downloads, uploads,
 * signing, changes and deletions throw ETramova with the best text available.
 */
#include "tramovafiles.h"

#include "tramovaconfig.h"
#include "tramovaerror.h"
#include "tramovajson.h"
#include "tramovarequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace {

const QString kMsgServidorArquivo
    = QStringLiteral("Não foi possível fazer requisições para o servidor de arquivo. Verifique a URL base da API externa.");

QString id(qint64 n)
{
    return QString::number(n);
}

} // namespace

namespace tramovafiles {

// Turns a refused transfer into one message. An array such as
// [{"error":"a"},{"error":""},{"error":"b"}] gives "a" and "b" on separate lines, and a single
// object gives its own "error" text.
QString ErroDoServico(const TTramovaHttpResposta& resposta)
{
    // Any other media type, an HTML error page for example, is reduced to the status line so that
    // markup does not end up in the message.
    if (resposta.tipoMidia() != "application/json")
        return resposta.linhaStatus();
    const QByteArray texto = resposta.corpo.trimmed();
    QStringList erros;
    const QJsonValue valor = tramovajson::valor(texto);
    // The text has to begin with exactly "[{"; an empty array, or one with a space after the
    // bracket, ends up with the status line.
    if (texto.startsWith("[{") && valor.isArray()) {
        for (const QJsonValue& item : valor.toArray()) {
            const QString e = tramovajson::texto(item.toObject(), QStringLiteral("error"), QString());
            if (!e.isEmpty())
                erros.append(e);
        }
    } else if (valor.isObject()) {
        const QString e = tramovajson::texto(valor.toObject(), QStringLiteral("error"), QString());
        if (!e.isEmpty())
            erros.append(e);
    }
    // A JSON answer without any "error" text still gets a message.
    return erros.isEmpty() ? resposta.linhaStatus() : erros.join(QStringLiteral("\r\n"));
}

// Same purpose for the JSON calls, with a different order of preference: the "error" text, then
// the whole body as received, and for a blank body a message with the HTTP status.
QString ErroDaResposta(const ITramovaRequestContract& requisicao)
{
    QString texto = requisicao.Content();
    const QJsonValue valor = requisicao.JSONValue();
    if (valor.isObject()) {
        const QString e = tramovajson::texto(valor.toObject(), QStringLiteral("error"), QString());
        if (!e.isEmpty())
            return e;
    }
    if (texto.trimmed().isEmpty())
        return QStringLiteral("O servidor de arquivos recusou a requisição (HTTP %1).").arg(requisicao.StatusCode());
    return texto;
}

} // namespace tramovafiles

ITramovaFiles TTramovaFiles::New()
{
    return std::make_shared<TTramovaFiles>();
}

// Prepares a JSON call with its credentials. A token made of blanks counts as no token, in which
// case the fallback account is used.
ITramovaRequest TTramovaFiles::NovaRequisicao(const QString& recurso) const
{
    TTramovaConfig& config = TTramovaConfig::GetInstance();
    ITramovaRequest r;
    if (!config.AccessToken().trimmed().isEmpty()) {
        r = TTramovaRequest::New(true);
    } else {
        r = TTramovaRequest::New(false);
        r->BasicAuthentication(config.FallbackUsuario(), config.FallbackSenha());
    }
    r->BaseURL(config.TramovaApiUrl()).Resource(recurso);
    return r;
}

TTramovaHttpPedido TTramovaFiles::pedidoArquivo(const QByteArray& verbo, const QString& caminho) const
{
    TTramovaConfig& config = TTramovaConfig::GetInstance();
    TTramovaHttpPedido pedido;
    pedido.verbo = verbo;
    // The path is simply appended, which works because the configuration keeps the base address
    // with a final slash. Callers therefore pass paths without a leading one.
    pedido.url = QUrl(config.TramovaApiUrl() + caminho, QUrl::TolerantMode);
    pedido.tempoLimiteMs = m_tempoLimiteArquivos;
    pedido.cabecalhos.append(TTramovaCabecalho{"Connection", "Keep-Alive"});
    pedido.cabecalhos.append(TTramovaCabecalho{"User-Agent", kUserAgent});
    // Read once, so the test and the header use the same value even if a login on another thread
    // replaces the token meanwhile.
    const QString token = config.AccessToken();
    if (!token.trimmed().isEmpty()) {
        // The stored token already includes its scheme, so nothing is put in front of it.
        pedido.cabecalhos.append(TTramovaCabecalho{"Authorization", token.toUtf8()});
    } else if (!config.FallbackUsuario().isEmpty()) {
        // HTTP Basic: user and password joined by a colon, then base64, so "ana" and "1" give
        // "Basic YW5hOjE=". With neither a token nor a fallback user, the request goes out without
        // this header.
        pedido.cabecalhos.append(
            {"Authorization",
             "Basic " + (config.FallbackUsuario() + QLatin1Char(':') + config.FallbackSenha()).toUtf8().toBase64()});
    }
    return pedido;
}

TTramovaHttpPedido TTramovaFiles::pedidoMultipart(const QByteArray& verbo, const QString& caminho,
                                                  const TTramovaFilesArquivo& AArquivo) const
{
    TTramovaHttpPedido pedido = pedidoArquivo(verbo, caminho);
    const QString arquivo = AArquivo.Arquivo();
    const QByteArray json = QJsonDocument(AArquivo.toJson()).toJson(QJsonDocument::Compact);
    // The form is supplied as a function that builds it on demand. It captures the path and the
    // JSON by value, so it does not depend on AArquivo still existing when it is called.
    pedido.multipart = [arquivo, json] { return TramovaFormArquivo(arquivo, json); };
    return pedido;
}

bool TTramovaFiles::SubstituirArquivo(const TTramovaFilesArquivo& AArquivo)
{
    TTramovaHttp http;
    const TTramovaHttpResposta resposta
        = http.executar(pedidoMultipart("PATCH", QStringLiteral("api/files/arquivos/") + id(AArquivo.Id), AArquivo));
    // Other statuses give false without the service's text. Unlike EnviarArquivo, there is no
    // catch here, so an exception from the transfer reaches the caller as it is.
    return resposta.status == 200 || resposta.status == 204;
}

bool TTramovaFiles::AlterarCadastro(const TTramovaFilesCadastro& ACadastro)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros"));
    r->ResourceSuffix(id(ACadastro.Id)).AddBody(ACadastro.toJson());
    return r->Put();
}

// Shared by both downloads. The body is returned as raw bytes, and only 200 counts as success,
// since an answer without content would be no file.
QByteArray TTramovaFiles::baixar(const QString& caminho)
{
    TTramovaHttpPedido pedido = pedidoArquivo("GET", caminho);
    pedido.cabecalhos.append(TTramovaCabecalho{"Content-Type", "application/octet-stream"});
    TTramovaHttp http;
    const TTramovaHttpResposta resposta = http.executar(pedido);
    if (resposta.status != 200)
        throw ETramova(tramovafiles::ErroDoServico(resposta));
    return resposta.corpo;
}

QByteArray TTramovaFiles::Download(qint64 AIdArquivo)
{
    return baixar(QStringLiteral("api/files/arquivos/%1/download").arg(AIdArquivo));
}

QByteArray TTramovaFiles::DownloadPades(qint64 AIdArquivo)
{
    return baixar(QStringLiteral("api/files/arquivos/%1/download/pades").arg(AIdArquivo));
}

qint64 TTramovaFiles::CriarCadastro(const TTramovaFilesCadastro& ACadastro)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros"));
    r->AddBody(ACadastro.toJson());
    if (!r->Post())
        return 0;
    return tramovajson::inteiro(tramovajson::objeto(r->JSONValue()), QStringLiteral("cod_cad"));
}

bool TTramovaFiles::RelacionarPastas(const QString& APastaPai, const QString& APastaFilha)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/relacionamentopastas"));
    r->AddBody(QJsonObject{{QStringLiteral("pai_pas_rep"), APastaPai}, {QStringLiteral("filho_pas_rep"), APastaFilha}});
    return r->Post();
}

qint64 TTramovaFiles::CriarPastaNaRaiz(const TTramovaFilesPasta& APasta)
{
    // Takes two requests: the root folder of the record is looked up first and its id becomes the
    // parent.
    return CriarPasta(APasta, GetPastaRaiz(APasta.Cadastro));
}

// The parent goes into the address and the new folder's data into the body. The result is the id
// given by the service, or 0 if it refused.
qint64 TTramovaFiles::CriarPasta(const TTramovaFilesPasta& APasta, qint64 APastaPai)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/pastas"));
    r->ResourceSuffix(id(APastaPai)).AddBody(APasta.toJson());
    if (!r->Post())
        return 0;
    return tramovajson::inteiro(tramovajson::objeto(r->JSONValue()), QStringLiteral("cod_pas"));
}

qint64 TTramovaFiles::EnviarArquivo(const TTramovaFilesArquivo& AArquivo)
{
    // Declared outside the try so that the status is judged after it. A refusal by the service is
    // then thrown beyond the reach of the catch and keeps its own text.
    TTramovaHttpResposta resposta;
    try {
        TTramovaHttp http;
        resposta = http.executar(pedidoMultipart("POST", QStringLiteral("api/files/arquivos"), AArquivo));
    } catch (const std::exception&) {
        // Unreachable address, time-out, unreadable file: one message that points at the setting.
        throw ETramova(kMsgServidorArquivo);
    }
    if (resposta.status == 200 || resposta.status == 201 || resposta.status == 204)
        return tramovajson::inteiro(tramovajson::objeto(resposta.corpo), QStringLiteral("cod_arq"));
    throw ETramova(tramovafiles::ErroDoServico(resposta));
}

qint64 TTramovaFiles::BuscarCadastro(const TTramovaFilesCadastro& ACadastro)
{
    // Blank fields add no condition. With Origem "A", Tabela blank and Sistema "B" the filter is
    // "origem_cad,eq,A;sistema_cad,eq,B"; with all three blank no filter is sent.
    QStringList filtros;
    if (!ACadastro.Origem.trimmed().isEmpty())
        filtros.append(QStringLiteral("origem_cad,eq,") + ACadastro.Origem);
    if (!ACadastro.Tabela.trimmed().isEmpty())
        filtros.append(QStringLiteral("tabela_cad,eq,") + ACadastro.Tabela);
    if (!ACadastro.Sistema.trimmed().isEmpty())
        filtros.append(QStringLiteral("sistema_cad,eq,") + ACadastro.Sistema);
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros"));
    if (!filtros.isEmpty())
        r->AddParam(QStringLiteral("fields"), filtros.join(QLatin1Char(';')));
    if (!r->Get())
        return 0;
    const QJsonArray cadastros = tramovajson::lista(r->RawBytes());
    // An ambiguous search raises instead of picking a record, because the caller would go on to
    // use its id. Nothing found and a refused search both give 0.
    if (cadastros.size() > 1)
        throw ETramova(QStringLiteral("A consulta retornou mais de 1 cadastro!"));
    if (cadastros.isEmpty())
        return 0;
    return tramovajson::inteiro(cadastros.first().toObject(), QStringLiteral("cod_cad"));
}

// Asks the service for the folders marked as root and takes the first one; 0 means that there is
// none or that the request was refused.
qint64 TTramovaFiles::GetPastaRaiz(qint64 AIdCadastro)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros/%1/pastas").arg(AIdCadastro));
    r->AddParam(QStringLiteral("fields"), QStringLiteral("raiz_pas,eq,S"));
    if (!r->Get())
        return 0;
    const QJsonArray pastas = tramovajson::lista(r->RawBytes());
    if (pastas.isEmpty())
        return 0;
    return tramovajson::inteiro(pastas.first().toObject(), QStringLiteral("cod_pas"));
}

qint64 TTramovaFiles::GetPastaPorDescricao(const QString& ADescricao, qint64 AIdCadastro)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros/") + id(AIdCadastro) + QStringLiteral("/pastas"));
    r->AddParam(QStringLiteral("fields"), QStringLiteral("descr_pas,eq,") + ADescricao);
    if (!r->Get())
        return 0;
    const QJsonValue valor = r->JSONValue();
    // An answer that is not an array is treated like an empty one and gives 0.
    if (!valor.isArray() || valor.toArray().isEmpty())
        return 0;
    return tramovajson::inteiro(valor.toArray().first().toObject(), QStringLiteral("cod_pas"));
}

void TTramovaFiles::AssinarArquivo(const QByteArray& ACertificado, const QString& ASenha, qint64 AIdArquivo)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/arquivos/") + id(AIdArquivo) + QStringLiteral("/assinar"));
    // JSON cannot hold raw bytes, so the certificate travels as base64 text next to its password.
    r->AddBody(QJsonObject{{QStringLiteral("senha"), ASenha},
                           {QStringLiteral("certificado"), QString::fromLatin1(ACertificado.toBase64())}});
    if (!r->Post()) {
        const QString texto = r->Content();
        // The body becomes the message whole, even when it is JSON; a blank one is replaced by a
        // text with the status.
        throw ETramova(texto.trimmed().isEmpty()
                           ? QStringLiteral("O servidor de arquivos recusou a assinatura (HTTP %1).").arg(r->StatusCode())
                           : texto);
    }
}

// Common path of the three changes below. Each passes just the member it alters, and a refusal is
// thrown with the text chosen by ErroDaResposta.
void TTramovaFiles::AlterarArquivo(qint64 AIdArquivo, const QJsonObject& alteracao)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/arquivos/") + id(AIdArquivo));
    r->AddBody(alteracao);
    if (!r->Patch())
        throw ETramova(tramovafiles::ErroDaResposta(*r));
}

void TTramovaFiles::SolicitarAssinatura(qint64 AIdArquivo)
{
    AlterarArquivo(AIdArquivo, QJsonObject{{QStringLiteral("assinar_arq"), QStringLiteral("S")}});
}

void TTramovaFiles::OcultarArquivo(qint64 AIdArquivo)
{
    AlterarArquivo(AIdArquivo, QJsonObject{{QStringLiteral("oculto_arq"), QStringLiteral("S")}});
}

void TTramovaFiles::MoverArquivo(qint64 AIdArquivo, qint64 AIdPasta)
{
    // Moving a file means changing the folder id it refers to; its content is not sent again.
    AlterarArquivo(AIdArquivo, QJsonObject{{QStringLiteral("cod_pas_arq"), AIdPasta}});
}

void TTramovaFiles::ExcluirArquivo(qint64 AIdArquivo)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/arquivos/") + id(AIdArquivo));
    if (!r->Delete())
        throw ETramova(tramovafiles::ErroDaResposta(*r));
}

void TTramovaFiles::ExcluirPasta(qint64 AIdPasta)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/pastas/") + id(AIdPasta));
    if (!r->Delete())
        throw ETramova(tramovafiles::ErroDaResposta(*r));
}

void TTramovaFiles::ExcluirCadastro(qint64 AIdCadastro)
{
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/cadastros/") + id(AIdCadastro));
    if (!r->Delete())
        throw ETramova(tramovafiles::ErroDaResposta(*r));
}

void TTramovaFiles::ExcluirRelacionamento(qint64 APastaPai, qint64 APastaFilha)
{
    // A relation is addressed by its two folders, parent first: parent 3 and child 8 give
    // ".../pastas/3/8".
    ITramovaRequest r = NovaRequisicao(QStringLiteral("api/files/relacionamentopastas/pastas/") + id(APastaPai)
                                       + QLatin1Char('/') + id(APastaFilha));
    if (!r->Delete())
        throw ETramova(tramovafiles::ErroDaResposta(*r));
}
