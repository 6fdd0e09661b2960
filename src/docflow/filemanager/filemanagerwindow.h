// What the file-manager orchestration needs of its window, breadcrumb and controller. The
// window (with its row frames) and the controllers implement these; a window-mode manager gets
// them from the factory they register.
#pragma once

#include "callbacks.h"
#include "memtable.h"
#include "models.h"
#include "response.h"
#include "responsehandler.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

enum class TViewMode { Lista, Icones };

// The breadcrumb of the opened folders.
class IPathControl
{
public:
    virtual ~IPathControl() = default;
    virtual void Next(const QString& AIdFolder, const QString& AFolderName) = 0;
    // Back one level; false when already at the first.
    virtual bool Previous() = 0;
    virtual QString Current() const = 0;
};

// Memory tables and requests of the browsed register.
class IControllerFileManager
{
public:
    virtual ~IControllerFileManager() = default;
    virtual TMemTable& mtCadastro() = 0;
    virtual TMemTable& mtPastas() = 0;
    virtual TMemTable& mtArquivos() = 0;
    virtual IResponse GetRegister(const QString& ACodigo) = 0;
    virtual IResponse GetMainFolder() = 0;
    virtual IResponse GetSubFolders(const QString& AIdFolder) = 0;
    virtual IResponse GetFiles(const QString& AIdFolder) = 0;
    // Takes the register over.
    virtual IResponse CreateRegister(std::unique_ptr<TGrCadastro> ARegister) = 0;
    virtual IResponse CreateFolder(const QString& AIdParent, const QString& ANome, TFolderPermissions APermissoes) = 0;
    virtual IResponse DownloadFile(const QString& AFileId) = 0;
};

struct TFileControlCallbacks
{
    std::function<void()> previousFolder;
    std::function<void()> createFolder;
    std::function<void()> refreshFolder;
    std::function<QString()> newFrameName;
    std::function<QString()> currentFolder;
    std::function<IResponse(const QList<IFrameFileUpload*>&, bool)> uploadFiles;
    std::function<IResponse(const QList<IFrameFileUpload*>&, bool)> compressFiles;
};

struct TFolderRowCallbacks
{
    std::function<void(const QString& id, const QString& nome)> open;
    std::function<void(const QJsonObject& dados, TBooleanCallBack)> edit;
    std::function<void(const QString& id, const QString& frame)> remove;
};

struct TFileRowCallbacks
{
    std::function<void(const QString& id)> download;
    std::function<void(const TGrArquivo&, TBooleanCallBack)> edit;
    std::function<void(const QString& id, const QString& frame)> remove;
};

// The file-manager window. Every call comes on the user-interface thread.
class IFileControlWindow : public IResponseOwner
{
public:
    virtual void SetCallbacks(const TFileControlCallbacks& ACallbacks) = 0;
    virtual IPathControl& PathControl() = 0;
    virtual void ClearFileList() = 0;
    virtual void AddFolderRow(const QString& AFrameName, int ATop, const QJsonObject& AData,
                              const TFolderRowCallbacks& ACallbacks)
        = 0;
    virtual void AddFileRow(const QString& AFrameName, int ATop, const TGrArquivo& AFile, const TFileRowCallbacks& ACallbacks)
        = 0;
    // Frees one row (folder or file) by its frame name.
    virtual void RemoveRow(const QString& AFrameName) = 0;
    virtual void SetUploadVisible(bool AVisible) = 0;
    virtual void SetNovaPastaVisible(bool AVisible) = 0;
    virtual void SetRefreshFlag() = 0;
    virtual void SetUploadWaitAll(bool AValue) = 0;
    virtual void SetUploadFileViewMode(TViewMode AViewMode) = 0;
    virtual void ShowModal(TFilePermissions APermissions) = 0;
    // "Informações da Pasta": asks a folder name; false when cancelled.
    virtual bool PerguntaNomePasta(QString& ANome) = 0;
    // Yes/no question; true for yes.
    virtual bool Confirma(const QString& ATexto) = 0;
    // Runs the work on a background task behind the modal wait window with the text; returns
    // when the work ends. An exception of the work is shown by the application's exception display.
    virtual void Aguarde(const QString& ATexto, const std::function<void()>& ATrabalho) = 0;
};

// The parts of a window-mode manager, made on the user-interface thread.
struct TFileManagerParts
{
    std::shared_ptr<IFileControlWindow> window;
    std::shared_ptr<IControllerFileManager> controller;
};
using TFileManagerPartsFactory = std::function<TFileManagerParts()>;

// The window's module registers its factory at start-up (tests register fakes).
void RegistraFabricaFileManager(TFileManagerPartsFactory AFactory);
TFileManagerPartsFactory FabricaFileManager();
