#include "filemanager.h"

#include "filemanagerconfig.h"
#include "filemanagerrequest.h"
#include "functions.h"
#include "uithread.h"

#include "docflow/tramova/tramovaconfig.h"
#include "docflow/tramova/tramovaerror.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& fabricaMutex()
{
    static QMutex m;
    return m;
}
TFileManagerPartsFactory& fabrica()
{
    static TFileManagerPartsFactory f;
    return f;
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

void RegistraFabricaFileManager(TFileManagerPartsFactory AFactory)
{
    QMutexLocker t(&fabricaMutex());
    fabrica() = std::move(AFactory);
}

TFileManagerPartsFactory FabricaFileManager()
{
    QMutexLocker t(&fabricaMutex());
    return fabrica();
}

IFileManager TFileManager::New(bool AConsole)
{
    auto m = std::make_shared<TFileManager>(AConsole);
    if (!AConsole)
        m->instalaJanela();
    return m;
}

TFileManager::TFileManager(bool) : FServer(TServer::GetInstance()) {}

TFileManager::~TFileManager()
{
    FController.reset();
    FFileControl.reset();
    // the upload limit goes with the manager
    TServer::Libera();
}

void TFileManager::instalaJanela()
{
    const TFileManagerPartsFactory f = FabricaFileManager();
    if (!f)
        throw ETramova(QStringLiteral("A janela do gerenciador de arquivos não está disponível neste programa."));
    TFileManagerParts partes;
    filemanager::executaNaInterface([&] { partes = f(); });
    if (!partes.window || !partes.controller)
        throw ETramova(QStringLiteral("A janela do gerenciador de arquivos não está disponível neste programa."));
    FFileControl = partes.window;
    FController = partes.controller;
    // The window calls back through weak references: a manager gone leaves them inert.
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    TFileControlCallbacks cb;
    cb.previousFolder = [fraco] {
        if (auto m = fraco.lock())
            m->PreviousFolder();
    };
    cb.createFolder = [fraco] {
        if (auto m = fraco.lock())
            m->CreateFolder();
    };
    cb.refreshFolder = [fraco] {
        if (auto m = fraco.lock())
            m->RefreshFolder();
    };
    cb.newFrameName = [fraco] {
        auto m = fraco.lock();
        return m ? m->GetNewFrameName() : QString();
    };
    cb.currentFolder = [fraco] {
        auto m = fraco.lock();
        return m ? m->GetCurrentFolder() : QString();
    };
    cb.uploadFiles = [fraco](const QList<IFrameFileUpload*>& l, bool w) {
        auto m = fraco.lock();
        return m ? m->UploadFiles(l, w) : TResponse::New();
    };
    cb.compressFiles = [fraco](const QList<IFrameFileUpload*>& l, bool w) {
        auto m = fraco.lock();
        return m ? m->CompressFiles(l, w) : TResponse::New();
    };
    FFileControl->SetCallbacks(cb);
}

void TFileManager::exigeJanela(const char* operacao) const
{
    if (!FFileControl || !FController)
        throw ETramova(QStringLiteral("Operação \"%1\" indisponível sem a janela do gerenciador de arquivos.")
                           .arg(QString::fromLatin1(operacao)));
}

bool TFileManager::aceita(const IResponse& r)
{
    return TResponseHandler::New(FFileControl.get())->HandleResponse(r);
}

IFileManagerContract& TFileManager::AddFilePermission(TFilePermission p)
{
    FFilePermissions |= unsigned(p);
    return *this;
}
IFileManagerContract& TFileManager::AddFolderPermission(TFolderPermission p)
{
    FFolderPermissions |= unsigned(p);
    return *this;
}
IFileManagerContract& TFileManager::ClearPermissions()
{
    FFilePermissions = 0;
    FFolderPermissions = 0;
    return *this;
}

IFileManagerContract& TFileManager::SetMaxFileSize(qint64 n)
{
    FServer->Arquivo().SetMaxFileSize(int(n * kMegabyte));
    return *this;
}

QList<TGrArquivo> TFileManager::GetFiles(const QString& id)
{
    return FServer->Arquivo().GetFiles(id);
}
TGrCadastro& TFileManager::CreateRegister(TGrCadastro& c)
{
    return FServer->Cadastro().CreateRegister(c);
}
bool TFileManager::RegisterExists(const QString& id)
{
    return FServer->Cadastro().RegisterExists(id);
}
bool TFileManager::HasFiles(const QString& id)
{
    return FServer->Cadastro().HasFiles(id);
}

bool TFileManager::Ping()
{
    try {
        return TFileManagerRequest::New()->Resource(QStringLiteral("ping")).Get();
    } catch (...) {
        return false;
    }
}

void TFileManager::GetConnectionData(TConnectionData& d)
{
    try {
        IFileManagerRequest r = TFileManagerRequest::New();
        r->Resource(QStringLiteral("configuracoes/conexao"));
        if (!r->Get())
            return;
        const QJsonObject o = r->JSONValue().toObject();
        auto t = [&o](const char* k) {
            const QJsonValue v = o.value(QLatin1String(k));
            return v.isString() ? v.toString() : QString::number(v.toInteger());
        };
        d.Server = t("server");
        d.Port = t("port");
        d.Database = t("database");
    } catch (const std::exception&) {
    }
}

QString TFileManager::GetNewFrameName()
{
    return QStringLiteral("Frame_%1").arg(++FFrameCount);
}

QString TFileManager::GetCurrentFolder() const
{
    return FFileControl ? FFileControl->PathControl().Current() : QString();
}

IFileManagerContract& TFileManager::SetUploadWaitAll(bool v)
{
    if (FFileControl)
        FFileControl->SetUploadWaitAll(v);
    return *this;
}

IFileManagerContract& TFileManager::SetUploadFileViewMode(TViewMode v)
{
    if (FFileControl)
        FFileControl->SetUploadFileViewMode(v);
    return *this;
}

bool TFileManager::DeleteFileById(qint64 id)
{
    return FServer->Arquivo().DeleteFileById(id);
}
IResponse TFileManager::UploadFiles(QList<TGrArquivo>& fs)
{
    return FServer->Arquivo().UploadFiles(fs);
}
IResponse TFileManager::UploadFile(TGrArquivo& f)
{
    return FServer->Arquivo().UploadFile(f, TResponse::New());
}
QString TFileManager::GetMainFolderId(const QString& id)
{
    return FServer->Pasta().GetMainFolderId(id);
}
IResponse TFileManager::MakeRelation(qint64 c, const QList<TGrCadastro>& rs)
{
    return FServer->Cadastro().MakeRelation(c, rs);
}
QList<TGrCadastro> TFileManager::InsertRegisterBatch(const QList<TGrCadastro>& cs)
{
    return FServer->Cadastro().InsertRegisterBatch(cs);
}
IResponse TFileManager::DeleteRegister(const QString& id)
{
    return FServer->Cadastro().DeleteRegister(id);
}
QByteArray TFileManager::DownloadFile(qint64 id, bool s)
{
    return FServer->Arquivo().DownloadFile(id, s);
}
TGrArquivo TFileManager::GetFile(qint64 id)
{
    return FServer->Arquivo().GetFile(QString::number(id));
}
void TFileManager::DownloadFiles(const QString& id, const QString& p)
{
    FServer->Arquivo().DownloadFiles(id, p);
}

TGrArquivo TFileManager::NewFile(const QString& AFilePath, qint64 AIdFolder)
{
    TGrArquivo a;
    a.IdPasta = AIdFolder;
    a.ContentType = TFunctions::GetFileMIMEType(AFilePath);
    const QString nome = QFileInfo(AFilePath).fileName();
    a.setNome(nome);
    a.Descricao = nome;
    a.Tamanho = TFunctions::GetFileSize(AFilePath);
    a.Path = AFilePath;
    return a;
}

// ---------------------------------------------------------------- window mode

void TFileManager::Start(const QString& ARegisterId, const QString& AFolderId)
{
    exigeJanela("Start");
    FRegister = ARegisterId;
    auto self = shared_from_this();
    FFileControl->Aguarde(QStringLiteral("Aguarde..."), [self, ARegisterId, AFolderId] {
        if (!self->aceita(self->FController->GetRegister(ARegisterId)))
            return;
        if (!AFolderId.trimmed().isEmpty()) {
            self->OpenFolder(AFolderId, QStringLiteral("Arquivos"));
            return;
        }
        if (!self->aceita(self->FController->GetMainFolder()))
            return;
        TMemTable& pastas = self->FController->mtPastas();
        if (pastas.isEmpty() || pastas.texto(0, QStringLiteral("cod_pas")).trimmed().isEmpty())
            throw ETramova(QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro ") + ARegisterId);
        self->OpenFolder(pastas.texto(0, QStringLiteral("cod_pas")), QStringLiteral("Arquivos"));
    });
    ShowFileControl();
}

void TFileManager::Start(std::unique_ptr<TGrCadastro> ARegister, const QString& AFatherRegister)
{
    exigeJanela("Start");
    auto self = shared_from_this();
    auto registro = std::make_shared<std::unique_ptr<TGrCadastro>>(std::move(ARegister));
    FFileControl->Aguarde(QStringLiteral("Aguarde..."), [self, registro, AFatherRegister] {
        TGrCadastro& c = **registro;
        const TFolderPermissions p = self->FFolderPermissions;
        c.MainFolder.Alterar = sn(tem(p, TFolderPermission::UPDATE));
        c.MainFolder.Excluir = sn(tem(p, TFolderPermission::DELETE));
        c.MainFolder.Abrir = sn(tem(p, TFolderPermission::OPEN));
        c.MainFolder.Criar = sn(tem(p, TFolderPermission::CREATE));
        c.MainFolder.Upload = sn(tem(p, TFolderPermission::UPLOAD));
        c.MainFolder.MaxFileSize = int(self->FServer->Arquivo().MaxFileSize() / kMegabyte);
        if (!self->aceita(self->FController->CreateRegister(std::move(*registro))))
            return;
        if (!self->aceita(self->FController->GetMainFolder()))
            return;
        TMemTable& pastas = self->FController->mtPastas();
        if (pastas.isEmpty())
            throw ETramova(QStringLiteral("Não foi possível encontrar a pasta raiz do cadastro ") + self->FRegister);
        if (self->FRegister.trimmed().isEmpty())
            self->FRegister = pastas.texto(0, QStringLiteral("cod_cad_pas"));
        const QString pasta = pastas.texto(0, QStringLiteral("cod_pas"));
        if (!AFatherRegister.trimmed().isEmpty() && !self->aceita(self->FServer->Pasta().MakeRelation(AFatherRegister, pasta)))
            return;
        self->OpenFolder(pasta, QStringLiteral("Arquivos"));
    });
    ShowFileControl();
}

void TFileManager::ShowFileControl()
{
    FFileControl->ShowModal(FFilePermissions);
}

void TFileManager::OpenFolder(const QString& AIdFolder, const QString& AFolderName)
{
    exigeJanela("OpenFolder");
    filemanager::executaNaInterface([&] {
        FFileControl->PathControl().Next(AIdFolder, AFolderName);
        LoadCurrentFolder();
    });
}

void TFileManager::LoadCurrentFolder()
{
    exigeJanela("LoadCurrentFolder");
    FFileControl->ClearFileList();
    const QString atual = GetCurrentFolder();
    const TFolderPermissions p = FServer->Pasta().GetFolderPermisions(atual);
    FFileControl->SetUploadVisible(tem(p, TFolderPermission::UPLOAD));
    FFileControl->SetNovaPastaVisible(tem(p, TFolderPermission::CREATE) && TFileManagerConfig::GetInstance().ShowNovaPasta());
    if (aceita(FController->GetSubFolders(atual)))
        LoadFolders(FController->mtPastas());
    if (aceita(FController->GetFiles(atual)))
        LoadFiles(FController->mtArquivos());
}

void TFileManager::LoadFolders(TMemTable& t)
{
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    TFolderRowCallbacks cb;
    cb.open = [fraco](const QString& id, const QString& nome) {
        if (auto m = fraco.lock())
            m->OpenFolder(id, nome);
    };
    cb.edit = [fraco](const QJsonObject& d, TBooleanCallBack c) {
        if (auto m = fraco.lock())
            m->EditFolder(d, c);
    };
    cb.remove = [fraco](const QString& id, const QString& f) {
        if (auto m = fraco.lock())
            m->DeleteFolder(id, f);
    };
    for (int i = 0; i < t.recordCount(); ++i)
        FFileControl->AddFolderRow(GetNewFrameName(), (i + 1) * 30, t.linha(i), cb);
}

void TFileManager::LoadFiles(TMemTable& t)
{
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    TFileRowCallbacks cb;
    cb.download = [fraco](const QString& id) {
        if (auto m = fraco.lock())
            m->DownloadFileView(id);
    };
    cb.edit = [fraco](const TGrArquivo& a, TBooleanCallBack c) {
        if (auto m = fraco.lock())
            m->EditFile(a, c);
    };
    cb.remove = [fraco](const QString& id, const QString& f) {
        if (auto m = fraco.lock())
            m->DeleteFile(id, f);
    };
    const QString atual = GetCurrentFolder();
    for (int i = 0; i < t.recordCount(); ++i)
        if (t.texto(i, QStringLiteral("cod_pas_arq")) == atual)
            FFileControl->AddFileRow(GetNewFrameName(), (i + 1) * 30, FileFromDataSet(t, i), cb);
}

TGrArquivo TFileManager::FileFromDataSet(const TMemTable& t, int i) const
{
    TGrArquivo a;
    a.Id = t.texto(i, QStringLiteral("cod_arq")).toLongLong();
    a.IdPasta = t.texto(i, QStringLiteral("cod_pas_arq")).toLongLong();
    a.ContentType = t.texto(i, QStringLiteral("content_type_arq"));
    a.setNome(t.texto(i, QStringLiteral("nome_arq")));
    a.Descricao = t.texto(i, QStringLiteral("descricao_arq"));
    a.Tamanho = t.texto(i, QStringLiteral("tamanho_arq")).toLongLong();
    a.Download = t.texto(i, QStringLiteral("download_arq"));
    a.Alterar = t.texto(i, QStringLiteral("alterar_arq"));
    a.Excluir = t.texto(i, QStringLiteral("excluir_arq"));
    a.DataInclusao = QDateTime::fromString(t.texto(i, QStringLiteral("dta_inc_arq")), Qt::ISODateWithMs);
    return a;
}

void TFileManager::CreateFolder()
{
    exigeJanela("CreateFolder");
    QString nome;
    if (!FFileControl->PerguntaNomePasta(nome) || nome.trimmed().isEmpty())
        return;
    if (aceita(FController->CreateFolder(GetCurrentFolder(), nome, FFolderPermissions)))
        LoadFolders(FController->mtPastas());
}

void TFileManager::DeleteFolder(const QString& AIdFolder, const QString& AFrame)
{
    exigeJanela("DeleteFolder");
    if (!FFileControl->Confirma(QStringLiteral("Deseja realmente excluir essa pasta?\r\n\r\n"
                                               "Ao excluir todos os arquivos contidos nela serão excluídos também!")))
        return;
    if (aceita(FServer->Pasta().DeleteFolder(AIdFolder)))
        FFileControl->RemoveRow(AFrame);
}

void TFileManager::EditFolder(const QJsonObject& AFolderData, TBooleanCallBack ACallBack)
{
    const bool ok = aceita(FServer->Pasta().EditFolder(AFolderData));
    if (ACallBack)
        ACallBack(ok);
}

void TFileManager::DeleteFile(const QString& AIdFile, const QString& AFrame)
{
    exigeJanela("DeleteFile");
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    FServer->Arquivo().DeleteFiles(AIdFile, [fraco, AFrame](const IResponse& r) {
        if (auto m = fraco.lock())
            if (m->aceita(r))
                m->FFileControl->RemoveRow(AFrame);
    });
}

void TFileManager::EditFile(const TGrArquivo& AFile, TBooleanCallBack ACallBack)
{
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    FServer->Arquivo().EditFile(AFile, [fraco, ACallBack](const IResponse& r) {
        if (auto m = fraco.lock())
            m->aceita(r);
        if (ACallBack)
            ACallBack(r->IsSuccess());
    });
}

void TFileManager::DownloadFileView(const QString& AFileId)
{
    exigeJanela("DownloadFileView");
    auto self = shared_from_this();
    FFileControl->Aguarde(QStringLiteral("Baixando o arquivo!"),
                          [self, AFileId] { self->aceita(self->FController->DownloadFile(AFileId)); });
}

void TFileManager::PreviousFolder()
{
    exigeJanela("PreviousFolder");
    if (FFileControl->PathControl().Previous())
        LoadCurrentFolder();
}

void TFileManager::RefreshFolder()
{
    exigeJanela("RefreshFolder");
    LoadCurrentFolder();
}

void TFileManager::registraEspera(const IResponse& r, const IFrameFileUpload* f, const IResponse& resposta,
                                  const QString& AFalha)
{
    if (r->IsSuccess()) {
        if (FFileControl)
            filemanager::executaNaInterface([this] { FFileControl->SetRefreshFlag(); });
    } else {
        resposta->AddError(AFalha.arg(f->NomeExibido(), r->GetMensagem()));
    }
}

void TFileManager::concluiLinha(const std::weak_ptr<TFileManager>& fraco, const IResponse& r, IFrameFileUpload* frame)
{
    if (!r->IsSuccess())
        frame->SetErro(r->GetMensagem());
    else if (auto m = fraco.lock(); m && m->FFileControl)
        m->FFileControl->SetRefreshFlag();
}

IResponse TFileManager::UploadFiles(const QList<IFrameFileUpload*>& l, bool AWaitAll)
{
    IResponse resposta = TResponse::New();
    if (l.isEmpty()) {
        resposta->AddError(QStringLiteral("Não existe nenhum anexo para enviar"));
        return resposta;
    }
    if (AWaitAll) {
        for (IFrameFileUpload* f : l) {
            IResponse r = TResponse::New();
            FServer->Arquivo().UploadFile(f->File(), r);
            registraEspera(r, f, resposta, QStringLiteral("O arquivo %1 não foi enviado. Motivo: %2"));
        }
        // every row leaves the list, failed ones too: their failure is in the answer
        filemanager::executaNaInterface([&l] {
            for (IFrameFileUpload* f : l)
                f->Remover();
        });
        return resposta;
    }
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    for (IFrameFileUpload* f : l) {
        f->StartUpload();
        FServer->Arquivo().UploadFile(f, [fraco](const IResponse& r, IFrameFileUpload* frame) {
            frame->EndUpload(r->IsSuccess());
            concluiLinha(fraco, r, frame);
        });
    }
    return resposta;
}

IResponse TFileManager::CompressFiles(const QList<IFrameFileUpload*>& l, bool AWaitAll)
{
    IResponse resposta = TResponse::New();
    if (l.isEmpty()) {
        resposta->AddError(QStringLiteral("Não existe nenhum anexo para comprimir"));
        return resposta;
    }
    std::weak_ptr<TFileManager> fraco = weak_from_this();
    for (IFrameFileUpload* f : l) {
        if (f->Comprimido() || !f->File().Extension().toLower().contains(QLatin1String("pdf")))
            continue;
        if (AWaitAll) {
            IResponse r = TResponse::New();
            FServer->Arquivo().CompressFile(f->File(), r);
            registraEspera(r, f, resposta, QStringLiteral("O arquivo %1 não foi comprimido. Motivo: %2"));
            continue;
        }
        f->StartUpload();
        FServer->Arquivo().CompressFile(f, [fraco](const IResponse& r, IFrameFileUpload* frame) {
            frame->EndUpload(false);
            frame->SetComprimido(true);
            frame->SetTamanho(TFunctions::FormatFileSize(TFunctions::GetFileSize(frame->File().Path)));
            concluiLinha(fraco, r, frame);
        });
    }
    return resposta;
}

// ---------------------------------------------------------------- TFileManagerUtils

TGrCadastro TFileManagerUtils::GetNewRegister(const QString& AOrigem, const QString& ATabela, const QString& AMainFolderName)
{
    TGrCadastro c;
    c.Origem = AOrigem;
    c.Tabela = ATabela;
    c.DescricaoPasta = AMainFolderName;
    c.MainFolder.Descricao = AMainFolderName;
    c.Sistema = QStringLiteral("ZEVA");
    return c;
}

IFileManager TFileManagerUtils::GetNew(int AMaxFileSize, bool AConsole)
{
    IFileManager m = TFileManager::New(AConsole);
    const TTramovaConfig& t = TTramovaConfig::GetInstance();
    TFileManagerConfig& c = TFileManagerConfig::GetInstance();
    // the API address is kept with its final "/": no second one in between
    QString api = t.TramovaApiUrl();
    while (api.endsWith(QLatin1Char('/')))
        api.chop(1);
    c.setFileServerURL(api + QStringLiteral("/api/files"));
    c.setAuthServerURL(api + QStringLiteral("/api/auth"));
    c.setAccessToken(t.AccessToken());
    c.setRefreshToken(t.RefreshToken());
    m->SetMaxFileSize(AMaxFileSize);
    return m;
}

QString TFileManagerUtils::GetMainFolder(const QString& AIdCadastro)
{
    return TFileManager::New(true)->GetMainFolderId(AIdCadastro);
}

QString TFileManagerUtils::GetNewIndex(const QString& ATableName, const QString& AIdOrigin, const QString& AFolderName)
{
    TGrCadastro c = GetNewRegister(AIdOrigin, ATableName, AFolderName);
    GetNew(5, true)->CreateRegister(c);
    return QString::number(c.Id);
}

IResponse TFileManagerUtils::Save(const QString& AIndice, orvek::app::TClientDataSet& ADataSet, const QString& AField)
{
    using orvek::app::DsState;
    IResponse r = TResponse::New();
    if (AIndice.trimmed().isEmpty())
        return r;
    // Our dataset has no switch to hold its views back while it changes: they follow each step.
    if (ADataSet.state() == DsState::Edit || ADataSet.state() == DsState::Insert) {
        ADataSet.setValue(AField, AIndice);
        return r;
    }
    // setValue starts the edit, after converting: an index the field cannot take leaves the
    // dataset browsing as it was
    ADataSet.setValue(AField, AIndice);
    ADataSet.post();
    // through the save scope: the storable-character check, its own transaction or a savepoint
    orvek::app::TFDConnection* conn = ADataSet.provider() ? ADataSet.provider()->connection() : nullptr;
    if (!conn)
        throw ErroBancoDados(QStringLiteral("A consulta não tem uma conexão com a base de dados."));
    const orvek::app::ResultadoGravacao g = orvek::app::Grava(*conn, {&ADataSet}, {.tolerancia = -1});
    if (!g.ok) {
        // a refused row stays pending; saying so beats reporting a save that did not happen
        r->AddError(QStringLiteral("Erro ao Gravar o Registro!!!"), TCampoFoco{AField});
        if (g.caractere || ADataSet.lastApplyErrors().isEmpty())
            r->AddMensagem(g.motivo);
        else
            for (const orvek::app::ApplyError& e : ADataSet.lastApplyErrors())
                r->AddMensagem(e.message);
    }
    return r;
}
