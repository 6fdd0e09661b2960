// Orchestrator of the file-server document manager: joins the file-API endpoints, the
// controller with its memory tables, the window with its breadcrumb and the response kit.
// Console mode has no window and no controller: only the forwarding operations work.
#pragma once

#include "fileserver.h"
#include "filemanagerwindow.h"
#include "models.h"
#include "response.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

namespace orvek::app {
class TClientDataSet;
}

struct TConnectionData
{
    QString Server;
    QString Port;
    QString Database;
};

class IFileManagerContract;
using IFileManager = std::shared_ptr<IFileManagerContract>;

class IFileManagerContract
{
public:
    virtual ~IFileManagerContract() = default;
    virtual IFileManagerContract& AddFilePermission(TFilePermission APermission) = 0;
    virtual IFileManagerContract& AddFolderPermission(TFolderPermission APermission) = 0;
    virtual IFileManagerContract& SetMaxFileSize(qint64 AMaxFileSize) = 0;
    virtual QString GetRegister() const = 0;
    virtual QList<TGrArquivo> GetFiles(const QString& AIdRegister) = 0;
    virtual TGrCadastro& CreateRegister(TGrCadastro& ARegister) = 0;
    virtual IFileManagerContract& ClearPermissions() = 0;
    virtual bool RegisterExists(const QString& AIdRegister) = 0;
    virtual bool HasFiles(const QString& AIdRegister) = 0;
    virtual bool Ping() = 0;
    virtual void GetConnectionData(TConnectionData& AData) = 0;
    virtual QString GetNewFrameName() = 0;
    virtual QString GetCurrentFolder() const = 0;
    virtual IFileManagerContract& SetUploadWaitAll(bool AValue) = 0;
    virtual IFileManagerContract& SetUploadFileViewMode(TViewMode AViewMode) = 0;
    virtual IResponse UploadFiles(const QList<IFrameFileUpload*>& AFileList, bool AWaitAll) = 0;
    virtual IResponse CompressFiles(const QList<IFrameFileUpload*>& AFileList, bool AWaitAll) = 0;
    virtual bool DeleteFileById(qint64 AFileId) = 0;
    virtual IResponse UploadFiles(QList<TGrArquivo>& AFiles) = 0;
    virtual IResponse UploadFile(TGrArquivo& AFile) = 0;
    virtual QString GetMainFolderId(const QString& AFatherRegister) = 0;
    virtual IResponse MakeRelation(qint64 AChildRegister, const QList<TGrCadastro>& ARegisters) = 0;
    virtual QList<TGrCadastro> InsertRegisterBatch(const QList<TGrCadastro>& ACadastros) = 0;
    virtual TGrArquivo NewFile(const QString& AFilePath, qint64 AIdFolder) = 0;
    virtual IResponse DeleteRegister(const QString& AIdRegister) = 0;
    virtual QByteArray DownloadFile(qint64 AFileId, bool AGerarLinkAssinatura) = 0;
    virtual TGrArquivo GetFile(qint64 AFileId) = 0;
    virtual void DownloadFileView(const QString& AFileId) = 0;
    virtual void RefreshFolder() = 0;
    virtual void CreateFolder() = 0;
    virtual void PreviousFolder() = 0;
    virtual void Start(const QString& ARegisterId, const QString& AFolderId) = 0;
    virtual void Start(std::unique_ptr<TGrCadastro> ARegister, const QString& AFatherRegister) = 0;
    virtual void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath) = 0;
};

class TFileManager final : public IFileManagerContract, public std::enable_shared_from_this<TFileManager>
{
public:
    // The manager's megabyte.
    static constexpr qint64 kMegabyte = 1048577;

    // Window mode (AConsole false) needs the window's factory (RegistraFabricaFileManager);
    // without one it raises ETramova.
    static IFileManager New(bool AConsole);
    explicit TFileManager(bool AConsole);
    ~TFileManager() override;

    IFileManagerContract& AddFilePermission(TFilePermission APermission) override;
    IFileManagerContract& AddFolderPermission(TFolderPermission APermission) override;
    IFileManagerContract& SetMaxFileSize(qint64 AMaxFileSize) override;
    QString GetRegister() const override { return FRegister; }
    QList<TGrArquivo> GetFiles(const QString& AIdRegister) override;
    TGrCadastro& CreateRegister(TGrCadastro& ARegister) override;
    IFileManagerContract& ClearPermissions() override;
    bool RegisterExists(const QString& AIdRegister) override;
    bool HasFiles(const QString& AIdRegister) override;
    bool Ping() override;
    void GetConnectionData(TConnectionData& AData) override;
    QString GetNewFrameName() override;
    QString GetCurrentFolder() const override;
    IFileManagerContract& SetUploadWaitAll(bool AValue) override;
    IFileManagerContract& SetUploadFileViewMode(TViewMode AViewMode) override;
    IResponse UploadFiles(const QList<IFrameFileUpload*>& AFileList, bool AWaitAll) override;
    IResponse CompressFiles(const QList<IFrameFileUpload*>& AFileList, bool AWaitAll) override;
    bool DeleteFileById(qint64 AFileId) override;
    IResponse UploadFiles(QList<TGrArquivo>& AFiles) override;
    IResponse UploadFile(TGrArquivo& AFile) override;
    QString GetMainFolderId(const QString& AFatherRegister) override;
    IResponse MakeRelation(qint64 AChildRegister, const QList<TGrCadastro>& ARegisters) override;
    QList<TGrCadastro> InsertRegisterBatch(const QList<TGrCadastro>& ACadastros) override;
    TGrArquivo NewFile(const QString& AFilePath, qint64 AIdFolder) override;
    IResponse DeleteRegister(const QString& AIdRegister) override;
    QByteArray DownloadFile(qint64 AFileId, bool AGerarLinkAssinatura) override;
    TGrArquivo GetFile(qint64 AFileId) override;
    void DownloadFileView(const QString& AFileId) override;
    void RefreshFolder() override;
    void CreateFolder() override;
    void PreviousFolder() override;
    void Start(const QString& ARegisterId, const QString& AFolderId) override;
    void Start(std::unique_ptr<TGrCadastro> ARegister, const QString& AFatherRegister) override;
    void DownloadFiles(const QString& AIdRegister, const QString& ADownloadPath) override;

    bool Console() const { return !FFileControl; }
    TFilePermissions FilePermissions() const { return FFilePermissions; }
    TFolderPermissions FolderPermissions() const { return FFolderPermissions; }

    // Window-mode steps (the window's and the rows' callbacks).
    void OpenFolder(const QString& AIdFolder, const QString& AFolderName);
    void LoadCurrentFolder();
    void LoadFolders(TMemTable& AFolders);
    void LoadFiles(TMemTable& AFiles);
    TGrArquivo FileFromDataSet(const TMemTable& AFiles, int ARow) const;
    void EditFolder(const QJsonObject& AFolderData, TBooleanCallBack ACallBack);
    void DeleteFolder(const QString& AIdFolder, const QString& AFrame);
    void EditFile(const TGrArquivo& AFile, TBooleanCallBack ACallBack);
    void DeleteFile(const QString& AIdFile, const QString& AFrame);

private:
    void instalaJanela();
    void ShowFileControl();
    bool aceita(const IResponse& r);
    void exigeJanela(const char* operacao) const;
    // One file sent or compressed while the caller waits: the window refreshes after a success, a
    // failure goes into the answer as AFalha with the row's name (%1) and the reason (%2).
    void registraEspera(const IResponse& r, const IFrameFileUpload* f, const IResponse& resposta, const QString& AFalha);
    // The end of a row's own sending or compression: its failure on the row, else the window refreshes.
    static void concluiLinha(const std::weak_ptr<TFileManager>& fraco, const IResponse& r, IFrameFileUpload* frame);

    std::shared_ptr<IControllerFileManager> FController;
    std::shared_ptr<IFileControlWindow> FFileControl;
    int FFrameCount = 0;
    QString FRegister;
    TFilePermissions FFilePermissions = todasPermissoesArquivo;
    TFolderPermissions FFolderPermissions = todasPermissoesPasta;
    std::shared_ptr<TServer> FServer;
};

class TFileManagerUtils
{
public:
    static TGrCadastro GetNewRegister(const QString& AOrigem, const QString& ATabela, const QString& AMainFolderName);
    // A manager bound to the document-flow configuration: file service at the API address +
    // "api/files", auth at + "api/auth", its tokens; upload limit AMaxFileSize manager megabytes.
    static IFileManager GetNew(int AMaxFileSize, bool AConsole);
    static QString GetMainFolder(const QString& AIdCadastro);
    static QString GetNewIndex(const QString& ATableName, const QString& AIdOrigin, const QString& AFolderName);
    // Writes a register index into field AField of ADataSet. A dataset that is not editing is
    // edited, posted and its pending changes applied (no error limit); one already editing only
    // gets the text, the caller posting it. A blank index changes nothing. Rows the database
    // refuses make an error response; exceptions of the dataset pass to the caller.
    static IResponse Save(const QString& AIndice, orvek::app::TClientDataSet& ADataSet, const QString& AField);
};
