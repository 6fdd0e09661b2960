// The file-manager window: the folder listing with its breadcrumb and the upload page with its
// drop zone. It knows nothing of the server: every action goes through the callbacks the
// orchestrator installs.
#pragma once

#include "dragdroparea.h"
#include "frames.h"
#include "pathcontrol.h"

#include "kit/blockui.h"

#include "docflow/filemanager/filemanagerwindow.h"

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

class TFrmFileControl final : public QDialog, public IFileControlWindow
{
    Q_OBJECT
public:
    explicit TFrmFileControl(QWidget* AOwner = nullptr);
    ~TFrmFileControl() override;

    // IFileControlWindow
    void SetCallbacks(const TFileControlCallbacks& ACallbacks) override { FCallbacks = ACallbacks; }
    // The path control is created in the constructor, so the reference is valid for the whole life
    // of the window.
    IPathControl& PathControl() override { return *FPathControl; }
    void ClearFileList() override;
    // ATop is not used by this window; rows appear in the order in which they are added.
    void AddFolderRow(const QString& AFrameName, int ATop, const QJsonObject& AData,
                      const TFolderRowCallbacks& ACallbacks) override;
    void AddFileRow(const QString& AFrameName, int ATop, const TGrArquivo& AFile, const TFileRowCallbacks& ACallbacks) override;
    // An empty or unknown name is ignored.
    void RemoveRow(const QString& AFrameName) override;
    void SetUploadVisible(bool AVisible) override;
    void SetNovaPastaVisible(bool AVisible) override;
    // Asks for a reload of the listing when the user goes back from the upload page. Setting it
    // several times still gives one reload.
    void SetRefreshFlag() override { FCanRefresh = true; }
    void SetUploadWaitAll(bool AValue) override { FWaitAll = AValue; }
    // Applies to files added afterwards; rows that exist already keep the mode they were loaded
    // with.
    void SetUploadFileViewMode(TViewMode AViewMode) override { FUploadFileViewMode = AViewMode; }
    void ShowModal(TFilePermissions APermissions) override;
    bool PerguntaNomePasta(QString& ANome) override;
    bool Confirma(const QString& ATexto) override;
    void Aguarde(const QString& ATexto, const std::function<void()>& ATrabalho) override;

    // IResponseOwner
    QString componenteDoCampo(const QString& campo) override;
    void focaComponente(const QString& nome) override;
    void focaPrimeiroEditavel() override;

    void SetFilePermissions(TFilePermissions p) { FFilePermissions = p; }
    bool CanRefresh() const { return FCanRefresh; }
    bool WaitAll() const { return FWaitAll; }
    TViewMode UploadFileViewMode() const { return FUploadFileViewMode; }
    const QList<TFrameFileUpload*>& FilesList() const { return FFilesList; }
    // The rows of the folder listing, top to bottom.
    QList<TFrameFileManagerBase*> Linhas() const;

    // Appends a pending row and makes the file's folder the start of the next file dialog.
    void AddFileItem(const QString& AFilePath);
    // The row leaves FilesList at once but is deleted later through the event loop, so a handler
    // of the row may still be running.
    void RemoveFileItem(TFrameFileUpload* ARow);

    void btnUploadClick();
    void imgBackClick();
    void btnNovaPastaClick();
    void imgPreviousFolderClick();
    void btnAnexarClick();
    void btnEnviarClick();
    void btnComprimirClick();

    // The two pages below are the only ones in this stack; mostraPagina switches between them.
    QStackedWidget* pclFileControl = nullptr;
    QWidget* tabFilesList = nullptr;
    QWidget* tabUploadFiles = nullptr;
    QLabel* lblTitleList = nullptr;
    TRotuloClicavel* imgPreviousFolder = nullptr;
    QLabel* lblCurrentPath = nullptr;
    QScrollArea* pnlFileList = nullptr;
    QPushButton* btnNovaPasta = nullptr;
    QPushButton* btnUpload = nullptr;
    QLabel* lblTitleUpload = nullptr;
    TRotuloClicavel* imgBack = nullptr;
    // Copy of lblCurrentPath, refreshed each time the upload page is shown.
    QLabel* lblCurrentPath2 = nullptr;
    QWidget* pnlDragToUpload = nullptr;
    QScrollArea* pnlContentFiles = nullptr;
    // Visible only while no file is pending.
    QLabel* lblZeroFiles = nullptr;
    QPushButton* btnAnexar = nullptr;
    QPushButton* btnComprimir = nullptr;
    QPushButton* btnEnviar = nullptr;
    TFrmDragDropArea* DragDropArea() const { return FDragDropArea; }

    // The open-file dialog of "Procurar"; tests replace it.
    using TEscolheArquivos = std::function<QStringList(QWidget* dono, const QString& pasta)>;
    // Static, so it holds for all windows until it is set again. An empty function restores the
    // standard dialog.
    static void setEscolheArquivos(TEscolheArquivos f);
    QString PastaDoDialogo() const { return FPastaDialogo; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Page changes go through here, because a direct change of the stack would leave the path
    // label of the upload page out of date.
    void mostraPagina(QWidget* pagina);
    QList<IFrameFileUpload*> pendentes() const;

    // Pending uploads in the order they were added. A row must leave this list before it is
    // deleted, since the destructor deletes what is still in it.
    QList<TFrameFileUpload*> FFilesList;
    // Held only while the window is visible.
    IBlockUI FBlockUI;
    TFrmDragDropArea* FDragDropArea = nullptr;
    bool FCanRefresh = false;
    TViewMode FUploadFileViewMode = TViewMode::Icones;
    // Each function may be empty and is tested before it is called, so the window also works with
    // none installed.
    TFileControlCallbacks FCallbacks;
    // Permissions written into the records of new uploads; ShowModal replaces them on each call.
    TFilePermissions FFilePermissions = todasPermissoesArquivo;
    // Passed unchanged to the upload and compress callbacks; the window itself does not act on it.
    bool FWaitAll = false;
    // Points to the label and the back image of the listing page, so it is made after them.
    std::unique_ptr<TPathControl> FPathControl;
    QWidget* FListaConteudo = nullptr;
    // Holds the listing rows followed by one stretch, which must remain the last item. It is the
    // only record of those rows.
    QVBoxLayout* FListaLayout = nullptr;
    QWidget* FEnvioConteudo = nullptr;
    // Holds the placeholder label, then the upload rows, then one stretch.
    QVBoxLayout* FEnvioLayout = nullptr;
    QString FPastaDialogo;
};

// Registers the window and the controller as the parts of the file manager's window mode.
void InstalaFileManagerUi();
