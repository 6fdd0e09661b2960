// Lines of the file-manager window: a folder, a stored file, a local file waiting for upload.
// The rows show one record, react to hover and clicks, and hand every action to the callbacks
// the orchestrator or the window installs; they never talk to the server themselves.
#pragma once

#include "docflow/filemanager/callbacks.h"
#include "docflow/filemanager/filemanagerwindow.h"
#include "docflow/filemanager/models.h"

#include <QFrame>
#include <QJsonObject>
#include <QLabel>

#include <functional>
#include <future>

class TActivityIndicator;
class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;

// A label that reports clicks and the mouse entering and leaving it.
class TRotuloClicavel final : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void clicado();
    void entrou();
    void saiu();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class TFrameFileManagerBase : public QFrame
{
    Q_OBJECT
public:
    explicit TFrameFileManagerBase(QWidget* AOwner);

    static QColor CorFoco() { return QColor(0xF3, 0xF2, 0xF1); } // $F1F2F3
    // Width of the date column (header and rows): "Data Inclusão" must fit.
    static constexpr int kLarguraData = 95;
    void FrameMouseEnter();
    void FrameMouseLeave();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void setCor(const QColor& c);
    // The bottom rule of every row.
    QFrame* criaRegua();
    // The columns every file and folder row ends with: inclusion date, edit and delete icons
    // (hidden until the row's rights allow them), then the rule under the row.
    void criaColunasFinais(QHBoxLayout* h, QVBoxLayout* v, QLabel*& data, TRotuloClicavel*& editar,
                           TRotuloClicavel*& excluir);
};

class TFrameArquivo final : public TFrameFileManagerBase
{
    Q_OBJECT
public:
    explicit TFrameArquivo(QWidget* AOwner);

    void SetFile(const TGrArquivo& AFile);
    const TGrArquivo& File() const { return FFile; }
    TFilePermissions FilePermissions() const { return FFilePermissions; }
    void ShowActions(bool AShow);
    void SetCallbacks(const TFileRowCallbacks& c) { FCallbacks = c; }

    void imgDeleteClick();
    void imgEditClick();
    void lblFileNameClick();

    QLabel* imgFileKind = nullptr;
    TRotuloClicavel* lblFileName = nullptr;
    QLabel* lblFileSize = nullptr;
    QLabel* lblDataInclusao = nullptr;
    TRotuloClicavel* imgEdit = nullptr;
    TRotuloClicavel* imgDelete = nullptr;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    TGrArquivo FFile;
    TFilePermissions FFilePermissions = 0;
    TFileRowCallbacks FCallbacks;
};

class TFramePasta final : public TFrameFileManagerBase
{
    Q_OBJECT
public:
    explicit TFramePasta(QWidget* AOwner);

    void LoadFolderData(const QJsonObject& AFolderData);
    const QJsonObject& FolderData() const { return FFolderData; }
    QString GetIdFolder() const;
    TFolderPermissions FolderPermissions() const { return FFolderPermissions; }
    void ShowActions(bool AShow);
    void SetCallbacks(const TFolderRowCallbacks& c) { FCallbacks = c; }

    void imgDeleteClick();
    void imgEditClick();
    void lblFolderNameClick();

    // Pause before a folder opens, so that the click that asked for it is over first.
    static constexpr int kAtrasoAbrirMs = 500;

    QLabel* imgFolder = nullptr;
    TRotuloClicavel* lblFolderName = nullptr;
    QLabel* lblFolderSize = nullptr;
    QLabel* lblDataInclusao = nullptr;
    TRotuloClicavel* imgEdit = nullptr;
    TRotuloClicavel* imgDelete = nullptr;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QJsonObject FFolderData;
    TFolderPermissions FFolderPermissions = 0;
    TFolderRowCallbacks FCallbacks;
};

class TFrameFileUpload;
using TDeleteUploadCallBack = std::function<void(TFrameFileUpload* ARow)>;

class TFrameFileUpload final : public TFrameFileManagerBase, public IFrameFileUpload
{
    Q_OBJECT
public:
    explicit TFrameFileUpload(QWidget* AOwner);
    ~TFrameFileUpload() override;

    void LoadFileData(const QString& AFilePath, const QString& AIdFolder, TViewMode AViewMode,
                      TFilePermissions APermisions);
    TGrArquivo& GetFile() { return File(); }
    void SetDeleteFile(TDeleteUploadCallBack ADeleteFile) { FDeleteFile = std::move(ADeleteFile); }
    void SetFolderId(const QString& AValue);
    void DeleteFile();
    void ApplySmallViewMode();
    void SetLoading(bool AValue);
    TViewMode ViewMode() const { return FViewMode; }

    // IFrameFileUpload
    TGrArquivo& File() override;
    QString NomeExibido() const override { return lblFileName->text(); }
    void StartUpload() override;
    void EndUpload(bool ASend) override;
    void SetErro(const QString& AMensagem) override;
    bool Comprimido() const override { return FFileCompressed; }
    void SetComprimido(bool AValor) override { FFileCompressed = AValor; }
    void SetTamanho(const QString& ATexto) override;
    void Remover() override { DeleteFile(); }

    void imgEditClick();
    void imgRemoveFileClick();
    void lblFileNameClick();

    // Pause between a row's check mark and its removal.
    static constexpr int kAtrasoRemoverMs = 500;
    // How a local file is opened ("open" of the desktop); tests replace it.
    static void setAbridor(std::function<void(const QString&)> abridor);

    QLabel* imgFileKind = nullptr;
    TRotuloClicavel* lblFileName = nullptr;
    TRotuloClicavel* imgEdit = nullptr;
    QLabel* lblFileSize = nullptr;
    QLabel* lblErrorMessage = nullptr;
    TRotuloClicavel* imgRemoveFile = nullptr;
    QLabel* imgOK = nullptr;
    TActivityIndicator* ActivityIndicator = nullptr;

private:
    void montaGrande();
    void aguardaRegistro();

    TGrArquivo FFile;
    std::shared_future<void> FPreenchido; // the record filled on a background task
    TDeleteUploadCallBack FDeleteFile;
    TViewMode FViewMode = TViewMode::Icones;
    bool FFileCompressed = false;
    QFrame* FRegua = nullptr;
    QString FNomeLocal;
};
