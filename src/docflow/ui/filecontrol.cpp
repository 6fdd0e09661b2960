/*
 * Builds the file-manager window and turns its clicks into calls on the callbacks held in
 * FCallbacks. The window has two pages in one stack: the folder listing, whose rows live only in
 * FListaLayout, and the upload page, whose rows are kept both in FEnvioLayout and in FFilesList.
 * Files arrive by drop or by the file dialog and both ways end in AddFileItem; sending passes the
 * pending rows to a callback and its response to a response handler. InstalaFileManagerUi
 * registers the factory that creates the window with its controller.
 */
#include "filecontrol.h"

#include "controllerfilemanager.h"
#include "fileicons.h"

#include "kit/dialogs.h"
#include "kit/kitbase.h"
#include "kit/wait.h"

#include "dialogsinput.h"

#include "docflow/filemanager/filemanagerconfig.h"
#include "docflow/filemanager/responsehandler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Lets the user pick several existing files. A cancelled dialog gives an empty list, which the
// caller's loop treats as nothing to add.
QStringList escolhePadrao(QWidget* dono, const QString& pasta)
{
    QFileDialog d(dono, QString(), pasta);
    d.setFileMode(QFileDialog::ExistingFiles);
    return d.exec() == QDialog::Accepted ? d.selectedFiles() : QStringList();
}

// Holds the one chooser shared by all windows. It is returned by reference so that
// setEscolheArquivos can replace it in place.
TFrmFileControl::TEscolheArquivos& escolheArquivos()
{
    static TFrmFileControl::TEscolheArquivos f = escolhePadrao;
    return f;
}

// Builds the title bar of a page. The title label and the back image are handed out through the
// reference parameters, so the caller's members are set only after this returns; nomeVoltar
// becomes the image's object name.
QFrame* cabecalho(QWidget* pai, QLabel*& titulo, const QString& texto, TRotuloClicavel*& voltar, const QString& nomeVoltar)
{
    auto* p = new QFrame(pai);
    p->setFixedHeight(44);
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(10, 6, 10, 0);
    v->setSpacing(4);
    auto* h = new QHBoxLayout;
    h->setSpacing(8);
    voltar = new TRotuloClicavel(p);
    voltar->setObjectName(nomeVoltar);
    voltar->setPixmap(fileicons::Voltar(20));
    voltar->setFixedSize(20, 20);
    voltar->setCursor(Qt::PointingHandCursor);
    h->addWidget(voltar);
    titulo = new QLabel(texto, p);
    QFont f = titulo->font();
    f.setPointSize(13);
    titulo->setFont(f);
    titulo->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
    h->addWidget(titulo, 1);
    v->addLayout(h);
    QFrame* regua = TFrameFileManagerBase::NovaRegua(p);
    regua->setFixedHeight(2); // the title's rule is heavier than the list's
    v->addWidget(regua);
    return p;
}

// Builds a scroll area with a white content widget and returns the content and its layout through
// the last two parameters. New rows have to be made children of that content, not of the scroll
// area.
QScrollArea* caixaRolagem(QWidget* pai, const QString& nome, QWidget*& conteudo, QVBoxLayout*& layout)
{
    auto* s = new QScrollArea(pai);
    s->setObjectName(nome);
    s->setWidgetResizable(true);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    conteudo = new QWidget;
    conteudo->setAutoFillBackground(true);
    QPalette pal = conteudo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    conteudo->setPalette(pal);
    layout = new QVBoxLayout(conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // This stretch stays the last item and pushes the rows to the top. Rows are therefore inserted
    // at count() - 1; an append would put them below it.
    layout->addStretch(1);
    s->setWidget(conteudo);
    return s;
}

QFrame* rodape(QWidget* pai)
{
    auto* f = new QFrame(pai);
    f->setFixedHeight(40);
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(10, 4, 10, 6);
    // The stretch comes first, so the buttons added later by botao line up on the right in the
    // order of the calls.
    h->addStretch(1);
    return f;
}

// The frame must come from rodape: the cast below relies on its layout being a QHBoxLayout.
QPushButton* botao(QFrame* rodape, const QString& nome, const QString& texto)
{
    auto* b = new QPushButton(texto, rodape);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    b->setMinimumWidth(100);
    static_cast<QHBoxLayout*>(rodape->layout())->addWidget(b);
    return b;
}

} // namespace

void TFrmFileControl::setEscolheArquivos(TEscolheArquivos f)
{
    // An empty function brings the standard dialog back, so the stored chooser can be called
    // without a check.
    escolheArquivos() = f ? std::move(f) : TEscolheArquivos(escolhePadrao);
}

TFrmFileControl::TFrmFileControl(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FrmFileControl"));
    setWindowTitle(QStringLiteral("File Control"));
    resize(784, 431);
    QFont fonte = font();
    fonte.setPointSize(9);
    setFont(fonte);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    pclFileControl = new QStackedWidget(this);
    pclFileControl->setObjectName(QStringLiteral("pclFileControl"));
    raiz->addWidget(pclFileControl);

    // -- folder listing
    tabFilesList = new QWidget;
    tabFilesList->setObjectName(QStringLiteral("tabFilesList"));
    auto* vl = new QVBoxLayout(tabFilesList);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(cabecalho(tabFilesList, lblTitleList, QStringLiteral("Lista de Documentos"), imgPreviousFolder,
                            QStringLiteral("imgPreviousFolder")));
    lblTitleList->setObjectName(QStringLiteral("lblTitleList"));
    lblCurrentPath = new QLabel(QStringLiteral("Arquivos"), tabFilesList);
    lblCurrentPath->setObjectName(QStringLiteral("lblCurrentPath"));
    lblCurrentPath->setFixedHeight(40);
    lblCurrentPath->setContentsMargins(12, 0, 12, 0);
    lblCurrentPath->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
    vl->addWidget(lblCurrentPath);
    auto* pnlHeaderFileList = new QFrame(tabFilesList);
    pnlHeaderFileList->setObjectName(QStringLiteral("pnlHeaderFileList"));
    auto* hv = new QVBoxLayout(pnlHeaderFileList);
    hv->setContentsMargins(0, 0, 0, 0);
    hv->setSpacing(2);
    auto* hh = new QHBoxLayout;
    hh->setContentsMargins(0, 0, 0, 0);
    hh->setSpacing(0);
    // Adds one fixed-width heading to the header row, left to right in the order of the calls. The
    // label is returned so that a single column, the first one, can be centred.
    auto coluna = [&](const QString& nome, const QString& texto, int largura) {
        auto* l = new QLabel(texto, pnlHeaderFileList);
        l->setObjectName(nome);
        l->setFixedWidth(largura);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
        l->setContentsMargins(4, 0, 4, 0);
        hh->addWidget(l);
        return l;
    };
    coluna(QStringLiteral("lblFileKind"), QStringLiteral("*"), 30)->setAlignment(Qt::AlignCenter);
    coluna(QStringLiteral("lblDescricao"), QStringLiteral("Descrição"), 315);
    coluna(QStringLiteral("lblFileSize"), QStringLiteral("Tamanho"), 100);
    coluna(QStringLiteral("lblDataInclusao"), QStringLiteral("Data Inclusão"), TFrameFileManagerBase::kLarguraData);
    hh->addStretch(1);
    hv->addLayout(hh);
    hv->addWidget(TFrameFileManagerBase::NovaRegua(pnlHeaderFileList));
    vl->addWidget(pnlHeaderFileList);
    pnlFileList = caixaRolagem(tabFilesList, QStringLiteral("pnlFileList"), FListaConteudo, FListaLayout);
    vl->addWidget(pnlFileList, 1);
    QFrame* rl = rodape(tabFilesList);
    btnNovaPasta = botao(rl, QStringLiteral("btnNovaPasta"), QStringLiteral("Nova Pasta"));
    btnUpload = botao(rl, QStringLiteral("btnUpload"), QStringLiteral("Novo Arquivo"));
    vl->addWidget(rl);
    pclFileControl->addWidget(tabFilesList);

    // -- upload page
    tabUploadFiles = new QWidget;
    tabUploadFiles->setObjectName(QStringLiteral("tabUploadFiles"));
    auto* vu = new QVBoxLayout(tabUploadFiles);
    vu->setContentsMargins(0, 0, 0, 0);
    vu->setSpacing(0);
    vu->addWidget(cabecalho(tabUploadFiles, lblTitleUpload, QStringLiteral("Manutenção de Documentos"), imgBack,
                            QStringLiteral("imgBack")));
    lblTitleUpload->setObjectName(QStringLiteral("lblTitleUpload"));
    lblCurrentPath2 = new QLabel(QStringLiteral("Arquivos"), tabUploadFiles);
    lblCurrentPath2->setObjectName(QStringLiteral("lblCurrentPath2"));
    lblCurrentPath2->setFixedHeight(30);
    lblCurrentPath2->setContentsMargins(12, 0, 12, 0);
    QFont fb = lblCurrentPath2->font();
    fb.setBold(true);
    lblCurrentPath2->setFont(fb);
    vu->addWidget(lblCurrentPath2);
    auto* meio = new QHBoxLayout;
    meio->setContentsMargins(0, 0, 0, 0);
    meio->setSpacing(0);
    pnlDragToUpload = new QWidget(tabUploadFiles);
    pnlDragToUpload->setObjectName(QStringLiteral("pnlDragToUpload"));
    meio->addWidget(pnlDragToUpload, 1);
    pnlContentFiles = caixaRolagem(tabUploadFiles, QStringLiteral("pnlContentFiles"), FEnvioConteudo, FEnvioLayout);
    pnlContentFiles->setFixedWidth(400);
    pnlContentFiles->setFrameShape(QFrame::StyledPanel);
    lblZeroFiles = new QLabel(QStringLiteral("Nenhum Arquivo Anexado"), FEnvioConteudo);
    lblZeroFiles->setObjectName(QStringLiteral("lblZeroFiles"));
    QFont fz = lblZeroFiles->font();
    fz.setPointSize(13);
    lblZeroFiles->setFont(fz);
    lblZeroFiles->setAlignment(Qt::AlignCenter);
    lblZeroFiles->setStyleSheet(QStringLiteral("color:#9E9E9E;"));
    // The label goes above the trailing stretch, so this layout starts with two items and the
    // first upload row is inserted at index 2 - 1 = 1, below the label.
    FEnvioLayout->insertWidget(0, lblZeroFiles, 1);
    meio->addWidget(pnlContentFiles);
    vu->addLayout(meio, 1);
    QFrame* ru = rodape(tabUploadFiles);
    btnAnexar = botao(ru, QStringLiteral("btnAnexar"), QStringLiteral("Procurar"));
    btnComprimir = botao(ru, QStringLiteral("btnComprimir"), QStringLiteral("Comprimir"));
    btnEnviar = botao(ru, QStringLiteral("btnEnviar"), QStringLiteral("Enviar"));
    vu->addWidget(ru);
    pclFileControl->addWidget(tabUploadFiles);

    // FormCreate
    FDragDropArea = new TFrmDragDropArea(pnlDragToUpload, [this](const QString& p) { AddFileItem(p); });
    FWaitAll = false;
    FCanRefresh = false;
    mostraPagina(tabFilesList);
    // The setting is read here, at construction; a later change of it does not touch this window,
    // but SetNovaPastaVisible does.
    btnNovaPasta->setVisible(TFileManagerConfig::GetInstance().ShowNovaPasta());
    // This needs the label and the back image, so it has to follow the building of the listing
    // page. From here on the path control writes the label's text.
    FPathControl = std::make_unique<TPathControl>(lblCurrentPath, imgPreviousFolder);
    // The file dialog starts in the home folder until a first file is added.
    FPastaDialogo = QDir::homePath();

    connect(btnUpload, &QPushButton::clicked, this, &TFrmFileControl::btnUploadClick);
    connect(imgBack, &TRotuloClicavel::clicado, this, &TFrmFileControl::imgBackClick);
    connect(btnNovaPasta, &QPushButton::clicked, this, &TFrmFileControl::btnNovaPastaClick);
    connect(imgPreviousFolder, &TRotuloClicavel::clicado, this, &TFrmFileControl::imgPreviousFolderClick);
    connect(btnAnexar, &QPushButton::clicked, this, &TFrmFileControl::btnAnexarClick);
    connect(btnEnviar, &QPushButton::clicked, this, &TFrmFileControl::btnEnviarClick);
    connect(btnComprimir, &QPushButton::clicked, this, &TFrmFileControl::btnComprimirClick);
}

TFrmFileControl::~TFrmFileControl()
{
    FBlockUI.reset();
    // Upload rows are also children of the scroll content. Deleting a child takes it out of its
    // parent, so Qt does not delete it again later. Rows already removed by RemoveFileItem are no
    // longer in the list and are left to their own deferred deletion.
    qDeleteAll(FFilesList);
    FFilesList.clear();
}

void TFrmFileControl::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The block lasts from show to hide, not for the life of the window, since the same window can
    // be shown many times. The test keeps a block that is already held.
    if (!FBlockUI)
        FBlockUI = TBlockUI::New(parentWidget() ? parentWidget() : kit::FormPrincipal());
}

void TFrmFileControl::hideEvent(QHideEvent* e)
{
    FBlockUI.reset();
    QDialog::hideEvent(e);
}

// The upload page has its own path label, which is copied from the listing's only when that page
// is shown. Changing the path while it is open does not update the copy.
void TFrmFileControl::mostraPagina(QWidget* pagina)
{
    pclFileControl->setCurrentWidget(pagina);
    if (pagina == tabUploadFiles)
        lblCurrentPath2->setText(lblCurrentPath->text()); // tabUploadFilesShow
}

QList<TFrameFileManagerBase*> TFrmFileControl::Linhas() const
{
    QList<TFrameFileManagerBase*> r;
    // The layout also holds the trailing stretch, which has no widget; the cast gives null for it
    // and it is skipped.
    for (int i = 0; i < FListaLayout->count(); ++i)
        if (auto* f = qobject_cast<TFrameFileManagerBase*>(FListaLayout->itemAt(i)->widget()))
            r << f;
    return r;
}

// Empties the listing at once for the caller, while the row objects live on until the event loop
// deletes them. Linhas returns a separate list, so removing items from the layout inside the loop
// is no problem.
void TFrmFileControl::ClearFileList()
{
    // Rows may be in the middle of their own click handler: they go once it is over.
    setUpdatesEnabled(false);
    for (TFrameFileManagerBase* f : Linhas()) {
        FListaLayout->removeWidget(f);
        // Out of the layout the row is still a child of the content widget and would stay painted
        // until it is deleted.
        f->hide();
        // The name is cleared so that a search by name cannot find the dying row instead of a new
        // one that uses the same name.
        f->setObjectName(QString());
        f->deleteLater();
    }
    setUpdatesEnabled(true);
}

// The numeric top position is ignored here: the layout places the row, so the order of the calls
// is the order on screen.
void TFrmFileControl::AddFolderRow(const QString& AFrameName, int, const QJsonObject& AData,
                                   const TFolderRowCallbacks& ACallbacks)
{
    auto* f = new TFramePasta(FListaConteudo);
    f->setObjectName(AFrameName);
    f->LoadFolderData(AData);
    f->SetCallbacks(ACallbacks);
    // With only the stretch present count() is 1 and the row goes to index 0; the next one goes to
    // index 1, still above the stretch.
    FListaLayout->insertWidget(FListaLayout->count() - 1, f);
    f->show();
}

void TFrmFileControl::AddFileRow(const QString& AFrameName, int, const TGrArquivo& AFile, const TFileRowCallbacks& ACallbacks)
{
    auto* f = new TFrameArquivo(FListaConteudo);
    f->setObjectName(AFrameName);
    f->SetFile(AFile);
    f->SetCallbacks(ACallbacks);
    FListaLayout->insertWidget(FListaLayout->count() - 1, f);
    f->show();
}

// Removes the first listing row with this name; an unknown name changes nothing. As in
// ClearFileList, the row is taken out and hidden now but deleted later, because the request may
// come from its own click.
void TFrmFileControl::RemoveRow(const QString& AFrameName)
{
    // An empty name identifies no row; without this test it would match a row that was added
    // without a name.
    if (AFrameName.isEmpty())
        return;
    for (TFrameFileManagerBase* f : Linhas())
        if (f->objectName() == AFrameName) {
            FListaLayout->removeWidget(f);
            f->hide();
            f->setObjectName(QString());
            f->deleteLater();
            return;
        }
}

void TFrmFileControl::SetUploadVisible(bool AVisible)
{
    btnUpload->setVisible(AVisible);
}

void TFrmFileControl::SetNovaPastaVisible(bool AVisible)
{
    btnNovaPasta->setVisible(AVisible);
}

void TFrmFileControl::ShowModal(TFilePermissions APermissions)
{
    // Set before exec, because rows added while the window is open copy these permissions into
    // their records. Rows that are already pending keep what they were given.
    FFilePermissions = APermissions;
    exec();
}

// The prompt starts empty. The result is false for Cancel and for a blank name, and ANome is
// overwritten in both cases.
bool TFrmFileControl::PerguntaNomePasta(QString& ANome)
{
    return TDialogsInput::Show(QStringLiteral("Informações da Pasta"), ANome, QString());
}

bool TFrmFileControl::Confirma(const QString& ATexto)
{
    return TDialogs::Confirm(ATexto);
}

// Since the call blocks until the work is over, ATrabalho may capture the caller's locals by
// reference and the caller can use its results on the next line.
void TFrmFileControl::Aguarde(const QString& ATexto, const std::function<void()>& ATrabalho)
{
    auto* espera = new TWait(ATexto);
    espera->SetMainProcess(ATrabalho);
    espera->Start(); // modal: returns once the work has ended
}

QString TFrmFileControl::componenteDoCampo(const QString&)
{
    return QString(); // the window has no data-aware controls
}

void TFrmFileControl::focaComponente(const QString& nome)
{
    QWidget* w = findChild<QWidget*>(nome);
    if (!w)
        return;
    // Climbs from the control to the page that holds it and shows that page first, as a control on
    // the hidden page could not be seen with the focus. A control outside both pages changes no
    // page.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p == tabFilesList || p == tabUploadFiles)
            mostraPagina(p);
    if (w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
        w->setFocus();
}

void TFrmFileControl::focaPrimeiroEditavel()
{
    QWidget* atual = pclFileControl->currentWidget();
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page. Widgets of the other page also lie on it, which is why each candidate must be a
    // descendant of the current one.
    for (QWidget* w = atual->nextInFocusChain(); w && w != atual; w = w->nextInFocusChain())
        if (atual->isAncestorOf(w) && w->isVisible() && w->isEnabled()
            && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) {
            w->setFocus();
            return;
        }
}

// Adds one pending row for a path, whichever way the file was chosen. Nothing looks for
// duplicates, so the same path added twice gives two rows.
void TFrmFileControl::AddFileItem(const QString& AFilePath)
{
    lblZeroFiles->hide();
    auto* f = new TFrameFileUpload(FEnvioConteudo);
    f->setObjectName(FCallbacks.newFrameName ? FCallbacks.newFrameName() : QString());
    // The folder is taken at the moment the file is added. Without a currentFolder callback the
    // last folder of the breadcrumb is used.
    f->LoadFileData(AFilePath, FCallbacks.currentFolder ? FCallbacks.currentFolder() : FPathControl->Current(),
                    FUploadFileViewMode, FFilePermissions);
    f->SetDeleteFile([this](TFrameFileUpload* row) { RemoveFileItem(row); });
    // The list and the layout get the row in the same order, so what is sent follows what is
    // shown.
    FFilesList.append(f);
    FEnvioLayout->insertWidget(FEnvioLayout->count() - 1, f);
    f->show();
    // The next file dialog opens where this file came from, also after a drop. With several files
    // the last one decides.
    FPastaDialogo = QFileInfo(AFilePath).absolutePath();
}

void TFrmFileControl::RemoveFileItem(TFrameFileUpload* ARow)
{
    // A second request for the same row ends here, before the layout or the row is touched.
    if (!FFilesList.removeOne(ARow))
        return;
    // the row may be inside its own click handler
    FEnvioLayout->removeWidget(ARow);
    ARow->hide();
    ARow->SetDeleteFile({});
    ARow->deleteLater();
    // The placeholder returns only when the last row is gone; AddFileItem hides it again.
    lblZeroFiles->setVisible(FFilesList.isEmpty());
}

void TFrmFileControl::btnUploadClick()
{
    mostraPagina(tabUploadFiles);
}

void TFrmFileControl::imgBackClick()
{
    mostraPagina(tabFilesList);
    if (FCanRefresh) {
        // Cleared before the callback runs, so one successful change causes one reload, and a flag
        // set during the reload is kept for the next time.
        FCanRefresh = false;
        if (FCallbacks.refreshFolder)
            FCallbacks.refreshFolder();
    }
}

void TFrmFileControl::btnNovaPastaClick()
{
    if (FCallbacks.createFolder)
        FCallbacks.createFolder();
}

void TFrmFileControl::imgPreviousFolderClick()
{
    if (FCallbacks.previousFolder)
        FCallbacks.previousFolder();
}

void TFrmFileControl::btnAnexarClick()
{
    // The folder is passed to the chooser before the loop starts, so the updates of FPastaDialogo
    // made by AddFileItem affect only the next dialog.
    for (const QString& arquivo : escolheArquivos()(this, FPastaDialogo))
        AddFileItem(arquivo);
}

// A list of row pointers does not convert to a list of interface pointers, so it is rebuilt. The
// pointers remain owned by the window and are valid only while the rows exist.
QList<IFrameFileUpload*> TFrmFileControl::pendentes() const
{
    QList<IFrameFileUpload*> r;
    for (TFrameFileUpload* f : FFilesList)
        r << f;
    return r;
}

void TFrmFileControl::btnEnviarClick()
{
    if (!FCallbacks.uploadFiles)
        return;
    // The callback gets a copy of the list, so rows may be removed during the call without
    // disturbing its iteration. It is called for an empty list too; what that means is decided by
    // the callback.
    const IResponse r = FCallbacks.uploadFiles(pendentes(), FWaitAll);
    TResponseHandler::New(this)->HandleResponse(r);
}

void TFrmFileControl::btnComprimirClick()
{
    if (!FCallbacks.compressFiles)
        return;
    // Works like sending: the same pending rows and the same wait flag, with the response shown by
    // the same kind of handler.
    const IResponse r = FCallbacks.compressFiles(pendentes(), FWaitAll);
    TResponseHandler::New(this)->HandleResponse(r);
}

// Only registers a factory. The window is created when the factory is called, so the main form is
// looked up at that time and not at registration.
void InstalaFileManagerUi()
{
    RegistraFabricaFileManager([] {
        TFileManagerParts partes;
        auto* janela = new TFrmFileControl(kit::FormPrincipal());
        // The window has two possible owners, its Qt parent and the shared pointer. The QPointer
        // turns null if the parent deletes the window first, and the deleter then deletes null,
        // which does nothing.
        QPointer<TFrmFileControl> guarda = janela;
        // The main form may go first and take the window with it.
        partes.window = std::shared_ptr<IFileControlWindow>(janela, [guarda](IFileControlWindow*) { delete guarda.data(); });
        partes.controller = std::make_shared<TControllerFileManager>();
        return partes;
    });
}
