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
    // The thin grey rule under the list's header and under every row.
    static QFrame* NovaRegua(QWidget* pai);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void setCor(const QColor& c);
    // The bottom rule of every row.
    QFrame* criaRegua();
};

// A stored file's or folder's row: kind icon, name, size, inclusion date, then the edit and delete
// icons, shown while the mouse is over the row as far as its rights allow. The two rows differ only
// in their record, their rights and what a click on the name does.
class TFrameRegistro : public TFrameFileManagerBase
{
    Q_OBJECT
public:
    void ShowActions(bool AShow);

    QLabel* lblDataInclusao = nullptr;
    TRotuloClicavel* imgEdit = nullptr;
    TRotuloClicavel* imgDelete = nullptr;

protected:
    // Object names of the row's own widgets, and the size column's text before a record comes.
    struct TNomes
    {
        QString icone;
        QString painelNome;
        QString nome;
        QString tamanho;
        QString textoTamanho;
    };
    TFrameRegistro(QWidget* AOwner, const TNomes& ANomes);

    virtual bool PodeAlterar() const = 0;
    virtual bool PodeExcluir() const = 0;
    // Whether a click on the name acts: it is underlined under the mouse and shows the hand cursor.
    virtual bool NomeAtivo() const = 0;
    virtual void NomeClick() = 0;
    virtual void EditarClick() = 0;
    virtual void ExcluirClick() = 0;

    // After a new record: the name's cursor follows its rights.
    void AtualizaCursorNome();
    // Asks for a new description under ATitulo. On a change it is kept in the record (AGuarda) and
    // sent (AEnvia, false when nobody listens); the answer shows it on the row, or a refusal puts
    // the shown one back in the record.
    void EditaDescricao(const QString& ATitulo, const std::function<void(const QString&)>& AGuarda,
                        const std::function<bool(TBooleanCallBack)>& AEnvia);

    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

    QLabel* FIcone = nullptr;
    TRotuloClicavel* FNome = nullptr;
    QLabel* FTamanho = nullptr;
};

class TFrameArquivo final : public TFrameRegistro
{
    Q_OBJECT
public:
    explicit TFrameArquivo(QWidget* AOwner);

    void SetFile(const TGrArquivo& AFile);
    const TGrArquivo& File() const { return FFile; }
    TFilePermissions FilePermissions() const { return FFilePermissions; }
    void SetCallbacks(const TFileRowCallbacks& c) { FCallbacks = c; }

    void imgDeleteClick();
    void imgEditClick();
    void lblFileNameClick();

    QLabel* imgFileKind = nullptr;
    TRotuloClicavel* lblFileName = nullptr;
    QLabel* lblFileSize = nullptr;

protected:
    bool PodeAlterar() const override { return tem(FFilePermissions, TFilePermission::UPDATE); }
    bool PodeExcluir() const override { return tem(FFilePermissions, TFilePermission::DELETE); }
    bool NomeAtivo() const override { return tem(FFilePermissions, TFilePermission::DOWNLOAD); }
    void NomeClick() override { lblFileNameClick(); }
    void EditarClick() override { imgEditClick(); }
    void ExcluirClick() override { imgDeleteClick(); }

private:
    TGrArquivo FFile;
    TFilePermissions FFilePermissions = 0;
    TFileRowCallbacks FCallbacks;
};

class TFramePasta final : public TFrameRegistro
{
    Q_OBJECT
public:
    explicit TFramePasta(QWidget* AOwner);

    void LoadFolderData(const QJsonObject& AFolderData);
    const QJsonObject& FolderData() const { return FFolderData; }
    QString GetIdFolder() const;
    TFolderPermissions FolderPermissions() const { return FFolderPermissions; }
    void SetCallbacks(const TFolderRowCallbacks& c) { FCallbacks = c; }

    void imgDeleteClick();
    void imgEditClick();
    void lblFolderNameClick();

    // Pause before a folder opens, so that the click that asked for it is over first.
    static constexpr int kAtrasoAbrirMs = 500;

    QLabel* imgFolder = nullptr;
    TRotuloClicavel* lblFolderName = nullptr;
    QLabel* lblFolderSize = nullptr;

protected:
    bool PodeAlterar() const override { return tem(FFolderPermissions, TFolderPermission::UPDATE); }
    bool PodeExcluir() const override { return tem(FFolderPermissions, TFolderPermission::DELETE); }
    bool NomeAtivo() const override { return tem(FFolderPermissions, TFolderPermission::OPEN); }
    void NomeClick() override { lblFolderNameClick(); }
    void EditarClick() override { imgEditClick(); }
    void ExcluirClick() override { imgDeleteClick(); }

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

    void LoadFileData(const QString& AFilePath, const QString& AIdFolder, TViewMode AViewMode, TFilePermissions APermisions);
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
