/*
 * Builds and drives the rows of the file list: stored files, folders and files being uploaded.
 * Files and folders share layout, hover handling, action icons and description editing through
 * TFrameRegistro, and add their own record, rights and clicks. Requests leave through callbacks,
 * which are tested before use. An upload row shows name and size at once while a pool thread fills
 * FFile, and File() waits for that fill before giving the record out. An upload runs from
 * StartUpload to EndUpload, which on success hands the row over for removal after a delay.
 */
#include "frames.h"

#include "dialogsinput.h"
#include "fileicons.h"

#include "kit/activityindicator.h"

#include "docflow/filemanager/functions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The font is set only on a real change, so repeated enter and leave events cause no needless font
// update.
void sublinha(QLabel* l, bool on)
{
    QFont f = l->font();
    if (f.underline() != on) {
        f.setUnderline(on);
        l->setFont(f);
    }
}

// A width of 0 leaves the label free to follow its text, as the upload row does for its size. The
// parent owns the label.
QLabel* rotulo(QWidget* pai, const QString& nome, const QString& texto, int largura)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    if (largura > 0)
        l->setFixedWidth(largura);
    l->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
    return l;
}

// lado is the clickable box, not the picture: a 14 pixel drawing in a box of 16 is centred and
// leaves a margin that still takes clicks.
TRotuloClicavel* icone(QWidget* pai, const QString& nome, const QPixmap& p, int lado)
{
    auto* l = new TRotuloClicavel(pai);
    l->setObjectName(nome);
    l->setPixmap(p);
    l->setFixedSize(lado, lado);
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Returns a reference to one function shared by the whole process, built on first use, so what
// setAbridor stores also applies to rows that already exist.
std::function<void(const QString&)>& abridor()
{
    static std::function<void(const QString&)> a
        = [](const QString& caminho) { QDesktopServices::openUrl(QUrl::fromLocalFile(caminho)); };
    return a;
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Text that is no whole 64-bit number gives 0: " 42 " gives 42, while "12a" and empty text give 0.
// A caller cannot tell bad text from a real 0.
qint64 idPasta(const QString& texto)
{
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

} // namespace

// ---- TRotuloClicavel -----------------------------------------------------------------------

void TRotuloClicavel::mouseReleaseEvent(QMouseEvent* e)
{
    // The click counts on release and only inside the label, so dragging off before letting go
    // cancels it. Other buttons go on to QLabel.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        e->accept();
        Q_EMIT clicado();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

// Accepting the event also keeps it from travelling up to a TFrameRegistro row, whose own double
// click handler runs NomeClick.
void TRotuloClicavel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // the first click already acted
    e->accept();
}

void TRotuloClicavel::enterEvent(QEnterEvent* e)
{
    QLabel::enterEvent(e);
    Q_EMIT entrou();
}

void TRotuloClicavel::leaveEvent(QEvent* e)
{
    QLabel::leaveEvent(e);
    Q_EMIT saiu();
}

// ---- TFrameFileManagerBase -----------------------------------------------------------------

TFrameFileManagerBase::TFrameFileManagerBase(QWidget* AOwner) : QFrame(AOwner)
{
    // The hover colour lives in the Window role of the palette, which a child widget paints for
    // itself only with this flag on.
    setAutoFillBackground(true);
    setCor(Qt::white);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TFrameFileManagerBase::setCor(const QColor& c)
{
    // Setting the same colour again would only cost a palette change and a repaint.
    if (palette().color(QPalette::Window) == c)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void TFrameFileManagerBase::FrameMouseEnter()
{
    setCor(CorFoco());
}
// Goes back to plain white, not to a remembered colour, so any other colour given to setCor lasts
// only until the mouse next leaves.
void TFrameFileManagerBase::FrameMouseLeave()
{
    setCor(Qt::white);
}

void TFrameFileManagerBase::enterEvent(QEnterEvent* e)
{
    QFrame::enterEvent(e);
    FrameMouseEnter();
}

void TFrameFileManagerBase::leaveEvent(QEvent* e)
{
    QFrame::leaveEvent(e);
    FrameMouseLeave();
}

// The line is a frame one pixel high filled with its own background colour; without the autofill
// flag it would not show. The parent passed in owns it.
QFrame* TFrameFileManagerBase::NovaRegua(QWidget* pai)
{
    auto* r = new QFrame(pai);
    r->setFixedHeight(1);
    r->setAutoFillBackground(true);
    QPalette pal = r->palette();
    pal.setColor(QPalette::Window, QColor(0xE7, 0xE7, 0xE7));
    r->setPalette(pal);
    return r;
}

QFrame* TFrameFileManagerBase::criaRegua()
{
    QFrame* r = NovaRegua(this);
    r->setObjectName(QStringLiteral("Shape"));
    return r;
}

// ---- TFrameRegistro ------------------------------------------------------------------------

TFrameRegistro::TFrameRegistro(QWidget* AOwner, const TNomes& ANomes) : TFrameFileManagerBase(AOwner)
{
    // The 30 pixels hold the line of content and, below it, the one pixel rule, which takes its
    // height from the content.
    setFixedHeight(30);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 4, 0);
    h->setSpacing(0);
    FIcone = new QLabel(this);
    FIcone->setObjectName(ANomes.icone);
    FIcone->setFixedSize(30, 25);
    FIcone->setAlignment(Qt::AlignCenter);
    h->addWidget(FIcone);
    auto* painelNome = new QFrame(this);
    painelNome->setObjectName(ANomes.painelNome);
    painelNome->setFixedWidth(315);
    auto* hn = new QHBoxLayout(painelNome);
    hn->setContentsMargins(4, 0, 4, 0);
    FNome = new TRotuloClicavel(painelNome);
    FNome->setObjectName(ANomes.nome);
    FNome->setCursor(Qt::PointingHandCursor);
    FNome->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
    hn->addWidget(FNome);
    h->addWidget(painelNome);
    FTamanho = rotulo(this, ANomes.tamanho, ANomes.textoTamanho, 100);
    h->addWidget(FTamanho);

    // inclusion date, edit and delete icons (hidden until the row's rights allow them), the rule
    lblDataInclusao = rotulo(this, QStringLiteral("lblDataInclusao"), QStringLiteral("01/01/2019"), kLarguraData);
    h->addWidget(lblDataInclusao);
    h->addStretch(1);
    // This holder keeps its 16 pixels while the edit icon inside it is hidden. The delete icon
    // sits directly in the row layout, so while it is hidden its space goes to the stretch.
    auto* pnlEdit = new QFrame(this);
    pnlEdit->setObjectName(QStringLiteral("pnlEdit"));
    pnlEdit->setFixedWidth(16);
    auto* he = new QHBoxLayout(pnlEdit);
    he->setContentsMargins(0, 0, 0, 0);
    imgEdit = icone(pnlEdit, QStringLiteral("imgEdit"), fileicons::Editar(14), 16);
    imgEdit->hide();
    he->addWidget(imgEdit);
    h->addWidget(pnlEdit);
    h->addSpacing(4);
    imgDelete = icone(this, QStringLiteral("imgDelete"), fileicons::Excluir(14), 16);
    imgDelete->hide();
    h->addWidget(imgDelete);
    v->addLayout(h, 1);
    v->addWidget(criaRegua());

    // The lambdas call the row's methods when a signal arrives, not now, so the derived row is
    // fully built by then. Having the row as context ends the connections when it is destroyed.
    connect(FNome, &TRotuloClicavel::clicado, this, [this] { NomeClick(); });
    // The name is underlined only while NomeAtivo() holds, the same test that picks its cursor;
    // leaving always removes the line.
    connect(FNome, &TRotuloClicavel::entrou, this, [this] { sublinha(FNome, NomeAtivo()); });
    connect(FNome, &TRotuloClicavel::saiu, this, [this] { sublinha(FNome, false); });
    connect(imgEdit, &TRotuloClicavel::clicado, this, [this] { EditarClick(); });
    connect(imgDelete, &TRotuloClicavel::clicado, this, [this] { ExcluirClick(); });
}

// An icon shows only when the mouse is over the row and the matching right is present. The click
// handlers do not test the right again, so this is where the row applies it.
void TFrameRegistro::ShowActions(bool AShow)
{
    imgEdit->setVisible(AShow && PodeAlterar());
    imgDelete->setVisible(AShow && PodeExcluir());
}

// The cursor is not worked out on hover, so this has to run again after each change of the rights,
// as SetFile and LoadFolderData do.
void TFrameRegistro::AtualizaCursorNome()
{
    FNome->setCursor(NomeAtivo() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TFrameRegistro::enterEvent(QEnterEvent* e)
{
    TFrameFileManagerBase::enterEvent(e);
    ShowActions(true);
}

void TFrameRegistro::leaveEvent(QEvent* e)
{
    TFrameFileManagerBase::leaveEvent(e);
    ShowActions(false);
}

// A double click on a part of the row where no child accepts it acts like a click on the name.
void TFrameRegistro::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    NomeClick();
}

// Asks for a new description, stores it with AGuarda, then sends with AEnvia. The label changes
// only once the answer is good, so until then it still holds the old text and serves as the undo
// value. With "Ata" changed to "Ata 2", the record says "Ata 2" while the request runs; a failure
// puts "Ata" back and the label never moves.
void TFrameRegistro::EditaDescricao(const QString& ATitulo, const std::function<void(const QString&)>& AGuarda,
                                    const std::function<bool(TBooleanCallBack)>& AEnvia)
{
    QString descricao;
    if (!TDialogsInput::Show(ATitulo, descricao, FNome->text()))
        return;
    // Text that matches the label apart from outer spaces counts as no change, so no request is
    // sent.
    if (descricao.trimmed() == FNome->text())
        return;
    // Storing comes before sending because the edit callbacks pass on the whole record, which must
    // already hold the new text.
    AGuarda(descricao);
    // The answer may come after the row is gone. AGuarda captures the derived row by plain
    // pointer, so neither it nor the label may be touched unless this guarded pointer is still
    // set.
    QPointer<TFrameRegistro> eu = this;
    AEnvia([eu, descricao, AGuarda](bool ok) {
        if (!eu)
            return;
        if (ok)
            eu->FNome->setText(descricao);
        else
            AGuarda(eu->FNome->text());
    });
}

// ---- TFrameArquivo -------------------------------------------------------------------------

TFrameArquivo::TFrameArquivo(QWidget* AOwner)
    : TFrameRegistro(AOwner, {QStringLiteral("imgFileKind"), QStringLiteral("pnlFileContentName"),
                              QStringLiteral("lblFileName"), QStringLiteral("lblFileSize"), QStringLiteral("999,99 KB")})
{
    // These are second names for the widgets the base constructor made, not new widgets; a change
    // through either name shows in both.
    imgFileKind = FIcone;
    lblFileName = FNome;
    lblFileSize = FTamanho;
}

// Can be called again on the same row: it replaces the record, rewrites the labels and rebuilds
// the rights from zero. An invalid date leaves the date label empty.
void TFrameArquivo::SetFile(const TGrArquivo& AFile)
{
    FFile = AFile;
    lblFileName->setText(FFile.Descricao);
    lblFileSize->setText(TFunctions::FormatFileSize(FFile.Tamanho));
    lblDataInclusao->setText(FFile.DataInclusao.isValid() ? FFile.DataInclusao.toString(QStringLiteral("dd/MM/yyyy"))
                                                          : QString());
    // The picture follows the file name, not the description shown, because a description need not
    // carry an extension.
    imgFileKind->setPixmap(fileicons::TipoArquivo(FFile.Nome(), 24));
    // Starting from 0 keeps rights of an earlier record from staying on. Only the exact letter S
    // grants one; N, a lower case s or an empty field does not.
    FFilePermissions = 0;
    if (FFile.Alterar == QLatin1String("S"))
        FFilePermissions |= unsigned(TFilePermission::UPDATE);
    if (FFile.Excluir == QLatin1String("S"))
        FFilePermissions |= unsigned(TFilePermission::DELETE);
    if (FFile.Download == QLatin1String("S"))
        FFilePermissions |= unsigned(TFilePermission::DOWNLOAD);
    AtualizaCursorNome();
}

// Needs both a callback and the download right; otherwise the click does nothing.
void TFrameArquivo::lblFileNameClick()
{
    if (FCallbacks.download && tem(FFilePermissions, TFilePermission::DOWNLOAD))
        FCallbacks.download(QString::number(FFile.Id));
}

// Passes the row's object name along with the id, so the receiver can tell which row asked.
void TFrameArquivo::imgDeleteClick()
{
    if (FCallbacks.remove)
        FCallbacks.remove(QString::number(FFile.Id), objectName());
}

void TFrameArquivo::imgEditClick()
{
    // The first function only writes into the row's own record; EditaDescricao calls it again with
    // the old text if the request fails. The second one sends that record, already changed.
    EditaDescricao(
        QStringLiteral("Informações do Arquivo"), [this](const QString& d) { FFile.Descricao = d; },
        [this](TBooleanCallBack concluido) {
            if (!FCallbacks.edit)
                return false;
            FCallbacks.edit(FFile, std::move(concluido));
            return true;
        });
}

// ---- TFramePasta ---------------------------------------------------------------------------

TFramePasta::TFramePasta(QWidget* AOwner)
    : TFrameRegistro(AOwner, {QStringLiteral("imgFolder"), QStringLiteral("pnlFolderContentName"),
                              QStringLiteral("lblFolderName"), QStringLiteral("lblFolderSize"), QString()})
{
    imgFolder = FIcone;
    lblFolderName = FNome;
    lblFolderSize = FTamanho;
    imgFolder->setPixmap(fileicons::Pasta(20));
}

void TFramePasta::LoadFolderData(const QJsonObject& AFolderData)
{
    FFolderData = AFolderData;
    lblFolderName->setText(FFolderData.value(QStringLiteral("descr_pas")).toString());
    const QString inclusao = FFolderData.value(QStringLiteral("dta_inc_pas")).toString();
    // The date is tried with milliseconds first and then without. "2024-03-05T10:20:30" is shown
    // as 05/03/2024; a missing or unreadable date leaves the label empty.
    QDateTime dt = QDateTime::fromString(inclusao, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(inclusao, Qt::ISODate);
    lblDataInclusao->setText(dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    FFolderPermissions = 0;
    // A key that is absent or not a string reads as empty text here, so the right is simply not
    // granted.
    auto s = [this](const char* chave) { return FFolderData.value(QLatin1String(chave)).toString() == QLatin1String("S"); };
    if (s("alterar_pas"))
        FFolderPermissions |= unsigned(TFolderPermission::UPDATE);
    if (s("excluir_pas"))
        FFolderPermissions |= unsigned(TFolderPermission::DELETE);
    if (s("abrir_pas"))
        FFolderPermissions |= unsigned(TFolderPermission::OPEN);
    AtualizaCursorNome();
}

// The id may come as a JSON number or as a string, and both end as text: 12 and "12" each give
// "12". A missing key or another type gives an empty string.
QString TFramePasta::GetIdFolder() const
{
    const QJsonValue v = FFolderData.value(QStringLiteral("cod_pas"));
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.isString() ? v.toString() : QString();
}

void TFramePasta::lblFolderNameClick()
{
    if (!FCallbacks.open || !tem(FFolderPermissions, TFolderPermission::OPEN))
        return;
    // The opening clears the list this row belongs to: it runs after the click, on its own.
    const auto abrir = FCallbacks.open;
    // Id and name are read now, while the row still exists, because the timer must not depend on
    // it.
    const QString id = GetIdFolder();
    const QString nome = lblFolderName->text();
    // The application is the context, not the row: with the row as context, destroying it would
    // cancel the opening. The lambda holds copies only and never touches the row.
    QTimer::singleShot(kAtrasoAbrirMs, qApp, [abrir, id, nome] { abrir(id, nome); });
}

void TFramePasta::imgDeleteClick()
{
    if (FCallbacks.remove)
        FCallbacks.remove(GetIdFolder(), objectName());
}

void TFramePasta::imgEditClick()
{
    // Here the record is the JSON object itself, so the new description goes in under the same key
    // that LoadFolderData reads, and the whole object is sent.
    EditaDescricao(
        QStringLiteral("Informações da Pasta"),
        [this](const QString& d) { FFolderData.insert(QStringLiteral("descr_pas"), d); },
        [this](TBooleanCallBack concluido) {
            if (!FCallbacks.edit)
                return false;
            FCallbacks.edit(FFolderData, std::move(concluido));
            return true;
        });
}

// ---- TFrameFileUpload ----------------------------------------------------------------------

void TFrameFileUpload::setAbridor(std::function<void(const QString&)> a)
{
    // Replaces the opener for all upload rows at once. The function must not be empty, since
    // lblFileNameClick calls it without a test.
    abridor() = std::move(a);
}

TFrameFileUpload::TFrameFileUpload(QWidget* AOwner) : TFrameFileManagerBase(AOwner)
{
    imgFileKind = new QLabel(this);
    imgFileKind->setObjectName(QStringLiteral("imgFileKind"));
    imgFileKind->setAlignment(Qt::AlignCenter);
    lblFileName = new TRotuloClicavel(QStringLiteral("FileName.txt"), this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setCursor(Qt::PointingHandCursor);
    lblFileName->setStyleSheet(QStringLiteral("color:#3C3C3C;"));
    // long names are cut, never pushing the row's icons out of the list
    lblFileName->setMinimumWidth(40);
    imgEdit = icone(this, QStringLiteral("imgEdit"), fileicons::Editar(13), 16);
    imgEdit->setFixedSize(16, 13);
    lblFileSize = rotulo(this, QStringLiteral("lblFileSize"), QStringLiteral("0,0 KB"), 0);
    lblFileSize->setStyleSheet(QStringLiteral("color:#7A7A7A;"));
    lblErrorMessage = new QLabel(this);
    lblErrorMessage->setObjectName(QStringLiteral("lblErrorMessage"));
    lblErrorMessage->setWordWrap(true);
    lblErrorMessage->setStyleSheet(QStringLiteral("color:#C62828;"));
    lblErrorMessage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    lblErrorMessage->setMinimumWidth(40);
    imgRemoveFile = icone(this, QStringLiteral("imgRemoveFile"), fileicons::Remover(18), 20);
    imgOK = new QLabel(this);
    imgOK->setObjectName(QStringLiteral("imgOK"));
    imgOK->setPixmap(fileicons::Ok(18));
    imgOK->setFixedSize(20, 20);
    imgOK->hide();
    ActivityIndicator = new TActivityIndicator(this, 18, QColor(0x60, 0x7D, 0x8B));
    ActivityIndicator->hide();
    FRegua = criaRegua();
    // Comes after all the widgets and the rule exist, since it places each of them. Every row
    // starts in the large layout; LoadFileData changes it when asked for the list mode.
    montaGrande();

    connect(lblFileName, &TRotuloClicavel::clicado, this, &TFrameFileUpload::lblFileNameClick);
    connect(lblFileName, &TRotuloClicavel::entrou, this, [this] { sublinha(lblFileName, true); });
    connect(lblFileName, &TRotuloClicavel::saiu, this, [this] { sublinha(lblFileName, false); });
    connect(imgEdit, &TRotuloClicavel::clicado, this, &TFrameFileUpload::imgEditClick);
    connect(imgRemoveFile, &TRotuloClicavel::clicado, this, &TFrameFileUpload::imgRemoveFileClick);
}

// The fill task writes into FFile through a plain pointer, so the row must not go away before it
// ends. Destroying a row can therefore block for as long as the fill takes.
TFrameFileUpload::~TFrameFileUpload()
{
    aguardaRegistro();
}

// Two text lines in a grid: the picture, the activity indicator and the icons span both rows, and
// column 1 takes the spare width. The rule fills a third row across all five columns.
void TFrameFileUpload::montaGrande()
{
    setFixedHeight(50);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 8, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(0);
    imgFileKind->setFixedSize(40, 40);
    g->addWidget(imgFileKind, 0, 0, 2, 1);
    auto* nome = new QHBoxLayout;
    nome->setSpacing(4);
    nome->addWidget(lblFileName);
    nome->addWidget(imgEdit);
    nome->addStretch(1);
    g->addLayout(nome, 0, 1);
    auto* abaixo = new QHBoxLayout;
    abaixo->setSpacing(8);
    abaixo->addWidget(lblFileSize);
    abaixo->addWidget(lblErrorMessage, 1);
    g->addLayout(abaixo, 1, 1);
    g->addWidget(ActivityIndicator, 0, 2, 2, 1, Qt::AlignCenter);
    g->addWidget(imgOK, 0, 3, 2, 1, Qt::AlignCenter);
    g->addWidget(imgRemoveFile, 0, 4, 2, 1, Qt::AlignCenter);
    g->setColumnStretch(1, 1);
    g->addWidget(FRegua, 2, 0, 1, 5);
}

// The old layout has to go first, because a widget accepts only one. Deleting it also deletes the
// nested layouts but leaves the widgets, which are children of the row and are placed again here.
void TFrameFileUpload::ApplySmallViewMode()
{
    // a single line: kind, name and edit icon, error text, size at the right end, remove / ok
    delete layout();
    setFixedHeight(30);
    imgFileKind->setFixedSize(26, 26);
    // Needs FNomeLocal, so LoadFileData sets that name before it switches the mode.
    imgFileKind->setPixmap(fileicons::TipoArquivo(FNomeLocal, 22));
    imgRemoveFile->setFixedSize(16, 16);
    imgRemoveFile->setPixmap(fileicons::Remover(14));
    imgOK->setFixedSize(16, 16);
    imgOK->setPixmap(fileicons::Ok(14));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(2, 2, 10, 2);
    h->setSpacing(0);
    h->addWidget(imgFileKind);
    h->addWidget(lblFileName, 0, Qt::AlignVCenter);
    h->addSpacing(5);
    h->addWidget(imgEdit, 0, Qt::AlignVCenter);
    h->addSpacing(15);
    h->addWidget(lblErrorMessage, 1);
    h->addSpacing(5);
    h->addWidget(ActivityIndicator, 0, Qt::AlignVCenter);
    h->addWidget(lblFileSize, 0, Qt::AlignVCenter);
    h->addSpacing(10);
    h->addWidget(imgOK, 0, Qt::AlignVCenter);
    h->addWidget(imgRemoveFile, 0, Qt::AlignVCenter);
    v->addLayout(h, 1);
    v->addWidget(FRegua);
    lblFileSize->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // StartUpload reads this to decide whether the edit icon stays visible during the upload.
    FViewMode = TViewMode::Lista;
}

// Fills the visible part at once on the calling thread and leaves the record to a pool thread, so
// finding the MIME type does not hold up the list.
void TFrameFileUpload::LoadFileData(const QString& AFilePath, const QString& AIdFolder, TViewMode AViewMode,
                                    TFilePermissions APermisions)
{
    const QFileInfo info(AFilePath);
    // The last suffix counts, with its dot: "ata.PDF" gives ".PDF" and the name "ata", while
    // "dados.tar.gz" gives ".gz" and "dados.tar". Without a suffix the name stays whole.
    const QString extensao = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    QString nome = info.fileName();
    if (!extensao.isEmpty())
        nome.remove(extensao, Qt::CaseInsensitive);
    lblFileName->setText(nome);
    // A negative size is shown as zero.
    lblFileSize->setText(TFunctions::FormatFileSize(qMax<qint64>(0, TFunctions::GetFileSize(AFilePath))));
    FNomeLocal = info.fileName();
    imgFileKind->setPixmap(fileicons::TipoArquivo(FNomeLocal, 36));
    if (AViewMode == TViewMode::Lista)
        ApplySmallViewMode();

    // The rest of the record is filled on a background task; File() waits for it, so a row is
    // never sent half filled.
    aguardaRegistro();
    // std::promise cannot be copied, but the pool takes a std::function, whose captures must be
    // copyable; the shared pointer solves that and keeps the promise alive until the task ends.
    auto promessa = std::make_shared<std::promise<void>>();
    FPreenchido = promessa->get_future().share();
    // FFile is the only thing shared with the thread; the rest is captured by value. An earlier
    // fill was waited for above, so two tasks never write the record at the same time.
    TGrArquivo* registro = &FFile;
    QThreadPool::globalInstance()->start([registro, promessa, AFilePath, AIdFolder, extensao, nome, APermisions] {
        try {
            registro->IdPasta = idPasta(AIdFolder);
            registro->setExtension(extensao);
            registro->ContentType = TFunctions::GetFileMIMEType(AFilePath);
            registro->setNome(QFileInfo(AFilePath).fileName());
            registro->Descricao = nome;
            registro->Tamanho = TFunctions::GetFileSize(AFilePath);
            registro->Download = sn(tem(APermisions, TFilePermission::DOWNLOAD));
            registro->Alterar = sn(tem(APermisions, TFilePermission::UPDATE));
            registro->Excluir = sn(tem(APermisions, TFilePermission::DELETE));
            registro->Path = AFilePath;
        } catch (...) {
            // A fill that failed is no complete record: File() raises the failure.
            promessa->set_exception(std::current_exception());
            // A promise can be completed only once, so the failure path must not reach set_value.
            return;
        }
        // Comes after the last write: a thread that waits on the future is then sure to see the
        // whole record.
        promessa->set_value();
    });
}

// Only waits and does not raise a failure of the fill, so the destructor can use it. A row that
// was never loaded has no valid future and goes straight on.
void TFrameFileUpload::aguardaRegistro()
{
    if (FPreenchido.valid())
        FPreenchido.wait();
}

// The way to reach the record from the interface thread. It blocks until the fill ends, and since
// the future is shared, a failed fill raises its exception again on every call.
TGrArquivo& TFrameFileUpload::File()
{
    aguardaRegistro();
    if (FPreenchido.valid())
        FPreenchido.get(); // raises what the fill raised
    return FFile;
}

void TFrameFileUpload::SetFolderId(const QString& AValue)
{
    // Going through File() matters: the fill writes IdPasta too, and could otherwise overwrite the
    // new folder.
    File().IdPasta = idPasta(AValue);
}

void TFrameFileUpload::SetLoading(bool AValue)
{
    ActivityIndicator->setVisible(AValue);
    ActivityIndicator->setAnimate(AValue);
}

// Clears the message of an earlier attempt, so a retry starts without old error text. In list mode
// the edit icon is hidden for the duration.
void TFrameFileUpload::StartUpload()
{
    imgRemoveFile->hide();
    imgEdit->setVisible(FViewMode != TViewMode::Lista);
    lblErrorMessage->clear();
    SetLoading(true);
}

// On success the ok mark replaces the remove and edit icons and the row leaves after the delay. On
// failure those icons come back and the row stays; the message is set apart, through SetErro.
void TFrameFileUpload::EndUpload(bool ASend)
{
    SetLoading(false);
    imgOK->setVisible(ASend);
    imgRemoveFile->setVisible(!ASend);
    imgEdit->setVisible(!ASend);
    if (ASend) {
        QPointer<TFrameFileUpload> eu = this;
        // The delay leaves the ok mark on screen for a moment. With the row as context, the timer
        // is dropped if the row is destroyed first.
        QTimer::singleShot(kAtrasoRemoverMs, this, [eu] {
            if (eu)
                eu->DeleteFile();
        });
    }
}

void TFrameFileUpload::SetErro(const QString& AMensagem)
{
    lblErrorMessage->setText(AMensagem);
}

void TFrameFileUpload::SetTamanho(const QString& ATexto)
{
    lblFileSize->setText(ATexto);
}

// The row does not destroy itself: it hands itself to the callback, and without one nothing
// happens. The remove icon and the end of a good upload both come through here.
void TFrameFileUpload::DeleteFile()
{
    if (FDeleteFile)
        FDeleteFile(this);
}

void TFrameFileUpload::imgRemoveFileClick()
{
    DeleteFile();
}

// Changes the local record only; no request is sent. Calling File() for the dialog also ends the
// wait for the fill, so FFile can be written directly afterwards.
void TFrameFileUpload::imgEditClick()
{
    QString descricao;
    if (!TDialogsInput::Show(QStringLiteral("Informações do Arquivo"), descricao, File().Descricao))
        return;
    FFile.setNome(descricao);
    FFile.Descricao = descricao;
    lblFileName->setText(descricao);
}

// Opens the local file with the shared opener. The path is part of the background fill, so an
// early click waits for it, and an empty path is ignored.
void TFrameFileUpload::lblFileNameClick()
{
    const QString caminho = File().Path;
    if (!caminho.isEmpty())
        abridor()(caminho);
}
