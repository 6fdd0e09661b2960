/*
 * Talks to the file service about files, registers and folders. JSON calls go through
 * TFileManagerRequest; downloads and compression use TTramovaHttp directly because they need the
 * raw bytes of the answer. Lookups swallow failures and return an empty, zero or false value,
 * calls that return an IResponse collect messages in it, and downloads and CreateRegister let
 * exceptions through. The background variants work on copies and touch the frame or the callback
 * only in the completion step.
 */
#include "fileserver.h"

#include "filemanagerconfig.h"
#include "filemanagerrequest.h"
#include "functions.h"
#include "uithread.h"

#include "docflow/tramova/tramovaerror.h"
#include "docflow/tramova/tramovahttp.h"
#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QProcess>

namespace {

// One opener for the whole process, kept in a function so that it exists at first use. setAbridor
// swaps it without a lock, so it should be set before downloads run, and never to an empty
// function, which would raise when called.
std::function<void(const QString&)>& abridor()
{
    static std::function<void(const QString&)> f
        = [](const QString& caminho) { QProcess::startDetached(QStringLiteral("xdg-open"), {caminho}); };
    return f;
}

QString comBarra(const QString& url)
{
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

// Prefers the service's own text. A missing, blank or non-text "error", or an answer that is not
// JSON, falls back to the status line, so the exception does not end up without a reason.
QString erroDoDownload(const TTramovaHttpResposta& r)
{
    if (r.tipoMidia() == "application/json") {
        const QJsonDocument doc = QJsonDocument::fromJson(r.corpo);
        const QString e = doc.object().value(QStringLiteral("error")).toString();
        if (!e.trimmed().isEmpty())
            return e;
    }
    return r.linhaStatus();
}

// Bypasses Executa, so a 403 raises at once with no token renewal. An empty 204 raises as well,
// since only 200 brings a file.
QByteArray baixa(const QString& endereco)
{
    TTramovaHttpPedido p = TFunctions::GetNewHTTPRequest();
    p.url = QUrl(endereco, QUrl::TolerantMode);
    TTramovaHttp http;
    const TTramovaHttpResposta r = http.executar(p);
    // An error page is no file: it is never saved as one.
    if (r.status != 200)
        throw ETramova(erroDoDownload(r));
    return r.corpo;
}

} // namespace

// ---------------------------------------------------------------- TArquivo

TArquivo::~TArquivo()
{
    // Downloads opened from the temporary folder last as long as this object, so it must outlive
    // the programs' need for them. Files saved to a folder chosen by the caller are not in this
    // list.
    for (const QString& f : FTempFiles)
        QFile::remove(f);
}

void TArquivo::setAbridor(std::function<void(const QString&)> f)
{
    abridor() = std::move(f);
}

QStringList TArquivo::TempFiles() const
{
    QMutexLocker t(&FMutex);
    return FTempFiles;
}

// All or nothing: a failure on the way clears what was read. An empty list therefore means either
// no files or a failed call, and the caller cannot tell which.
QList<TGrArquivo> TArquivo::GetFiles(const QString& AIdRegister)
{
    QList<TGrArquivo> r;
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + AIdRegister + QStringLiteral("/arquivos"));
    try {
        if (!req->Get())
            return r;
        const QJsonValue v = req->JSONValue();
        for (const QJsonValue& e : v.toArray())
            r.append(TGrArquivo::fromJson(e.toObject()));
    } catch (const std::exception&) {
        r.clear();
    }
    return r;
}

// On failure the result is a default-built TGrArquivo, so the caller has to check its content
// before using it.
TGrArquivo TArquivo::GetFile(const QString& AIdFile)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("arquivos/") + AIdFile);
    try {
        if (req->Get())
            return TGrArquivo::fromJson(req->JSONValue().toObject());
    } catch (const std::exception&) {
    }
    return TGrArquivo();
}

namespace {

// A free function that gets the limit as a value, so the background upload does not have to reach
// into TArquivo. A limit of zero or less means no limit, and a size equal to it passes: with 1000,
// a file of 1000 bytes is sent and one of 1001 is refused before the service is contacted.
IResponse enviaArquivo(int limite, TGrArquivo& AFile, const IResponse& AResponse)
{
    if (limite > 0 && limite < AFile.Tamanho) {
        AResponse->AddError(QStringLiteral("O tamanho máximo permitido é de ") + TFunctions::FormatFileSize(limite));
        return AResponse;
    }
    IFileManagerRequest req = TFileManagerRequest::New(AResponse);
    // File and body together make Post send a multipart form, with the file's description as its
    // JSON part.
    req->Clear().Resource(QStringLiteral("arquivos")).AddFile(AFile.Path).AddBody(AFile.toJson());
    if (req->Post()) {
        try {
            // The new id comes only from the answer. If the service accepts the file but sends no
            // JSON, JSONValue raises, the response gets an error and Id keeps its old value.
            const QJsonValue v = req->JSONValue();
            AFile.Id = v.toObject().value(QStringLiteral("cod_arq")).toInteger();
        } catch (const std::exception& e) {
            AResponse->AddError(QString::fromUtf8(e.what()));
        }
    }
    return AResponse;
}

} // namespace

IResponse TArquivo::UploadFile(TGrArquivo& AFile, const IResponse& AResponse)
{
    return enviaArquivo(FMaxFileSize, AFile, AResponse);
}

// One response serves the whole list: a refused file adds its message and the loop goes on with
// the next.
IResponse TArquivo::UploadFiles(QList<TGrArquivo>& AFiles)
{
    IResponse r = TResponse::New();
    for (TGrArquivo& f : AFiles)
        UploadFile(f, r);
    return r;
}

// Path and Tamanho change together, and only once the compressed file is on disk. Until then a
// failure leaves AFile as it came, with the reason in AResponse.
IResponse TArquivo::CompressFile(TGrArquivo& AFile, const IResponse& AResponse)
{
    try {
        TTramovaHttpPedido p = TFunctions::GetNewHTTPRequest();
        p.verbo = "POST";
        p.url = QUrl(comBarra(TFileManagerConfig::GetInstance().FileServerURL()) + QStringLiteral("arquivos/pdf/compress"),
                     QUrl::TolerantMode);
        // The form brings its own content type with the boundary, so the preset one has to go;
        // running backwards keeps the remaining indexes valid.
        for (qsizetype i = p.cabecalhos.size() - 1; i >= 0; --i)
            if (p.cabecalhos[i].first == "Content-Type")
                p.cabecalhos.removeAt(i);
        const QString caminho = AFile.Path;
        p.multipart = [caminho] { return TramovaFormArquivo(caminho); };
        TTramovaHttp http;
        const TTramovaHttpResposta r = http.executar(p);
        // A refused compression keeps the original file: an error page must never be uploaded.
        if (r.status != 200)
            throw ETramova(erroDoDownload(r));
        const QString destino = TFunctions::GetTempDirectory() + QStringLiteral("compressed.pdf");
        QString erro;
        if (!gravacao::GravarArquivo(destino, r.corpo, &erro))
            throw ETramova(erro);
        AFile.Path = destino;
        // The new size matters for what follows: the upload limit is then checked against the
        // compressed file.
        AFile.Tamanho = r.corpo.size();
    } catch (const ETramova& e) {
        AResponse->AddError(e.mensagem());
    } catch (const std::exception& e) {
        AResponse->AddError(QString::fromUtf8(e.what()));
    }
    return AResponse;
}

// File 42 ends in "arquivos/42/download", followed by "?gerar_link_assinatura=S" when the
// signature link is asked for.
QString TArquivo::EnderecoDownload(qint64 AFileId, bool AGerarLinkAssinatura)
{
    QString url = comBarra(TFileManagerConfig::GetInstance().FileServerURL()) + QStringLiteral("arquivos/")
                  + QString::number(AFileId) + QStringLiteral("/download");
    if (AGerarLinkAssinatura)
        url += QStringLiteral("?gerar_link_assinatura=S");
    return url;
}

// Works in two ways. With a folder given, the file is just saved there. With a blank one it goes
// to the temporary directory, is remembered for removal by the destructor, and is opened. A
// failure to fetch or write raises before either of these last steps.
void TArquivo::DownloadFile(const TGrArquivo& AFile, const QString& ADownloadPath)
{
    QString pasta = ADownloadPath.trimmed().isEmpty() ? TFunctions::GetTempDirectory() : ADownloadPath;
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QDir::separator();
    // The description becomes a file name inside the folder: no separators may leave it.
    QString nome = AFile.Descricao;
    nome.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (nome == QLatin1String("..") || nome == QLatin1String("."))
        nome = QStringLiteral("_");
    // A Descricao of "Ata 3/4" becomes "Ata 3_4" here, followed by whatever Extension() returns.
    const QString destino = pasta + nome + AFile.Extension();
    const QByteArray corpo = baixa(EnderecoDownload(AFile.Id, false));
    QString erro;
    if (!gravacao::GravarArquivo(destino, corpo, &erro))
        throw ETramova(erro);
    if (ADownloadPath.trimmed().isEmpty()) {
        {
            // The lock covers only the list, which TempFiles may read from another thread; it is
            // released before the opener runs, so a slow opener does not hold up readers.
            QMutexLocker t(&FMutex);
            FTempFiles.append(destino);
        }
        abridor()(destino);
    }
}

QByteArray TArquivo::DownloadFile(qint64 AFileId, bool AGerarLinkAssinatura)
{
    return baixa(EnderecoDownload(AFileId, AGerarLinkAssinatura));
}

// The first download that fails raises and ends the loop, leaving the earlier files in place. A
// failed listing looks like an empty one, so nothing is downloaded and nothing is raised.
void TArquivo::DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath)
{
    const QList<TGrArquivo> arquivos = GetFiles(AIdRegister);
    for (const TGrArquivo& a : arquivos)
        DownloadFile(a, ADownloadPath);
}

bool TArquivo::DeleteFileById(qint64 AFileId)
{
    IResponse r = TResponse::New();
    IFileManagerRequest req = TFileManagerRequest::New(r);
    req->Resource(QStringLiteral("arquivos/") + QString::number(AFileId));
    return req->Delete() && r->IsSuccess();
}

// Returns before the upload is done. The task sees only the copy, the limit and the response,
// never the frame or this object. AFrame is used again in the completion step, so it has to exist
// until then.
void TArquivo::UploadFile(IFrameFileUpload* AFrame, TUploadCallBack ACallBack)
{
    IResponse r = TResponse::New();
    // the row's file is copied for the task and its new id handed back on the interface thread
    auto arquivo = std::make_shared<TGrArquivo>(AFrame->File());
    const int limite = FMaxFileSize;
    filemanager::executaEmSegundoPlano([limite, arquivo, r] { enviaArquivo(limite, *arquivo, r); },
                                       [AFrame, arquivo, r, ACallBack] {
                                           // After a failure this writes back the id the copy
                                           // started with, since enviaArquivo changes it only on a
                                           // good answer.
                                           AFrame->File().Id = arquivo->Id;
                                           if (ACallBack)
                                               ACallBack(r, AFrame);
                                       });
}

// Same hand-over as the background UploadFile. The task uses a TArquivo of its own so as not to
// depend on this one; its destructor leaves the compressed file alone, because CompressFile does
// not enter it in FTempFiles.
void TArquivo::CompressFile(IFrameFileUpload* AFrame, TUploadCallBack ACallBack)
{
    IResponse r = TResponse::New();
    auto arquivo = std::make_shared<TGrArquivo>(AFrame->File());
    filemanager::executaEmSegundoPlano([arquivo, r] { TArquivo().CompressFile(*arquivo, r); },
                                       [AFrame, arquivo, r, ACallBack] {
                                           AFrame->File().Path = arquivo->Path;
                                           AFrame->File().Tamanho = arquivo->Tamanho;
                                           if (ACallBack)
                                               ACallBack(r, AFrame);
                                       });
}

// The result of Delete is not needed: messages land in r, which the callback receives on success
// and on failure alike.
void TArquivo::DeleteFiles(const QString& AIdFile, TResponseCallBack ACallBack)
{
    IResponse r = TResponse::New();
    filemanager::executaEmSegundoPlano(
        [AIdFile, r] {
            IFileManagerRequest req = TFileManagerRequest::New(r);
            req->Resource(QStringLiteral("arquivos/") + AIdFile).Delete();
        },
        [r, ACallBack] {
            if (ACallBack)
                ACallBack(r);
        });
}

void TArquivo::EditFile(const TGrArquivo& AFile, TResponseCallBack ACallBack)
{
    IResponse r = TResponse::New();
    // Body and id are taken before the task starts, so AFile may go away once this returns.
    const QJsonObject corpo = AFile.toJson();
    const QString id = QString::number(AFile.Id);
    filemanager::executaEmSegundoPlano(
        [corpo, id, r] {
            IFileManagerRequest req = TFileManagerRequest::New(r);
            req->Resource(QStringLiteral("arquivos/") + id).AddBody(corpo).Put();
        },
        [r, ACallBack] {
            if (ACallBack)
                ACallBack(r);
        });
}

// ---------------------------------------------------------------- TCadastro

TGrCadastro& TCadastro::CreateRegister(TGrCadastro& c)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros")).AddBody(c.toJson());
    if (!req->Post())
        return c;
    const QJsonObject o = req->JSONValue().toObject();
    const TGrCadastro lido = TGrCadastro::fromJson(o);
    c.Id = lido.Id;
    c.Origem = lido.Origem;
    c.Tabela = lido.Tabela;
    c.Sistema = lido.Sistema;
    c.MainFolder.Id = lido.MainFolder.Id;
    // The folder name is read straight from the answer, not from the parsed register; if
    // "descr_pas" is missing it becomes empty.
    c.MainFolder.Descricao = o.value(QStringLiteral("descr_pas")).toString();
    return c;
}

// Sends the registers as one array. The answer is read completely before it is returned, so the
// caller gets either the service's list or its own input unchanged, not a mixture.
QList<TGrCadastro> TCadastro::InsertRegisterBatch(const QList<TGrCadastro>& cs)
{
    QJsonArray corpo;
    for (const TGrCadastro& c : cs)
        corpo.append(c.toJson());
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/lote")).AddBody(corpo);
    try {
        if (!req->Post())
            return cs;
        QList<TGrCadastro> r;
        for (const QJsonValue& v : req->JSONValue().toArray())
            r.append(TGrCadastro::fromJson(v.toObject()));
        return r;
    } catch (const std::exception&) {
        return cs;
    }
}

// The child goes into the address and the registers to relate to it form the body.
IResponse TCadastro::MakeRelation(qint64 AChildRegister, const QList<TGrCadastro>& ARegisters)
{
    IResponse r = TResponse::New();
    QJsonArray corpo;
    for (const TGrCadastro& c : ARegisters)
        corpo.append(c.toJson());
    IFileManagerRequest req = TFileManagerRequest::New(r);
    req->Resource(QStringLiteral("cadastros/") + QString::number(AChildRegister) + QStringLiteral("/relacionar"))
        .AddBody(corpo)
        .Post();
    return r;
}

bool TCadastro::RegisterExists(const QString& id)
{
    // With a blank id the address would be "cadastros/" alone, and an answer to that says nothing
    // about one register.
    if (id.trimmed().isEmpty())
        return false;
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + id);
    try {
        return req->Get();
    } catch (const std::exception&) {
        return false;
    }
}

// Only a JSON boolean true counts: a missing member, a text such as "S" or a failed call gives
// false.
bool TCadastro::HasFiles(const QString& id)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + id + QStringLiteral("/possuiarquivos"));
    try {
        if (!req->Get())
            return false;
        return req->JSONValue().toObject().value(QStringLiteral("possui_arquivos")).toBool(false);
    } catch (const std::exception&) {
        return false;
    }
}

IResponse TCadastro::DeleteRegister(const QString& id)
{
    IResponse r = TResponse::New();
    TFileManagerRequest::New(r)->Resource(QStringLiteral("cadastros/") + id).Delete();
    return r;
}

// ---------------------------------------------------------------- TPasta

TFolderPermissions TPasta::GetFolderPermisions(const QString& id)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("pastas/") + id);
    TFolderPermissions p = 0;
    try {
        if (!req->Get())
            return 0;
        const QJsonObject o = req->JSONValue().toObject();
        auto s = [&o](const char* k) { return o.value(QLatin1String(k)).toString() == QLatin1String("S"); };
        if (s("alterar_pas"))
            p = com(p, TFolderPermission::UPDATE);
        if (s("excluir_pas"))
            p = com(p, TFolderPermission::DELETE);
        if (s("abrir_pas"))
            p = com(p, TFolderPermission::OPEN);
        if (s("criar_pas"))
            p = com(p, TFolderPermission::CREATE);
        if (s("upload_pas"))
            p = com(p, TFolderPermission::UPLOAD);
    } catch (const std::exception&) {
        return 0;
    }
    return p;
}

// Asks for root folders only (raiz=S) and takes the first. An empty text stands for both no folder
// and a failed call, which MakeRelation reports as a missing parent folder.
QString TPasta::GetMainFolderId(const QString& id)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("cadastros/") + id + QStringLiteral("/pastas"))
        .AddQueryParam(QStringLiteral("raiz"), QStringLiteral("S"));
    try {
        if (!req->Get())
            return QString();
        const QJsonArray a = req->JSONValue().toArray();
        // an answer without folders is "no root folder", not a crash
        if (a.isEmpty())
            return QString();
        const QJsonValue v = a.first().toObject().value(QStringLiteral("cod_pas"));
        // The service may send the id as text or number: "12" and 12 both give "12". toInteger
        // keeps large ids exact, where a double would round them.
        return v.isString() ? v.toString() : QString::number(v.toInteger());
    } catch (const std::exception&) {
        return QString();
    }
}

// The answer lies in the status, so the body is not read. False can also mean that the question
// failed.
bool TPasta::HasRelation(const QString& pai, const QString& filho)
{
    IFileManagerRequest req = TFileManagerRequest::New();
    req->Resource(QStringLiteral("pastas/") + pai + QStringLiteral("/relacionamentopastas/") + filho
                  + QStringLiteral("/possuirelacionamento"));
    try {
        return req->Get();
    } catch (const std::exception&) {
        return false;
    }
}

// The parent's main folder must be found first, as the relation joins folders, not registers. An
// existing relation counts as success and is not posted twice. If the check itself fails it reads
// as no relation, and the Post then reports its own error.
IResponse TPasta::MakeRelation(const QString& AParentRegister, const QString& AChildFolder)
{
    IResponse r = TResponse::New();
    const QString pai = GetMainFolderId(AParentRegister);
    if (pai.trimmed().isEmpty()) {
        r->AddError(QStringLiteral("Não foi possível encontrar a pasta pai!"));
        return r;
    }
    if (HasRelation(pai, AChildFolder))
        return r;
    TFileManagerRequest::New(r)
        ->Resource(QStringLiteral("relacionamentopastas"))
        .AddBody(QJsonObject{{QStringLiteral("pai_pas_rep"), pai}, {QStringLiteral("filho_pas_rep"), AChildFolder}})
        .Post();
    return r;
}

// The id comes out of the same object that is sent as the body, so d must contain cod_pas, as text
// or number.
IResponse TPasta::EditFolder(const QJsonObject& d)
{
    IResponse r = TResponse::New();
    const QJsonValue id = d.value(QStringLiteral("cod_pas"));
    TFileManagerRequest::New(r)
        ->Resource(QStringLiteral("pastas/") + (id.isString() ? id.toString() : QString::number(id.toInteger())))
        .AddBody(d)
        .Put();
    return r;
}

IResponse TPasta::DeleteFolder(const QString& id)
{
    IResponse r = TResponse::New();
    TFileManagerRequest::New(r)->Resource(QStringLiteral("pastas/") + id).Delete();
    return r;
}

// ---------------------------------------------------------------- TServer

namespace {
QMutex& servidorMutex()
{
    static QMutex m;
    return m;
}
// The instance pointer is to be touched only with servidorMutex held, as the two methods below do.
std::shared_ptr<TServer>& servidor()
{
    static std::shared_ptr<TServer> s;
    return s;
}
} // namespace

// Created at first use and handed out as shared ownership: whoever holds a pointer can go on using
// it after Libera, while the next call here builds a new instance.
std::shared_ptr<TServer> TServer::GetInstance()
{
    QMutexLocker t(&servidorMutex());
    if (!servidor())
        servidor() = std::make_shared<TServer>();
    return servidor();
}

void TServer::Libera()
{
    QMutexLocker t(&servidorMutex());
    servidor().reset();
}
