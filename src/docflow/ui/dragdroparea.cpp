/*
 * Takes files dropped from the desktop and passes their paths, one by one, to a callback. The drag
 * events accept data that carries URLs; on the drop, Solta lets TFileCatcher reduce the URLs to
 * local paths and calls FAddFile for each. The widget places itself in its owner's layout and
 * makes one if the owner has none.
 */
#include "dragdroparea.h"

#include "fileicons.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

TFileCatcher::TFileCatcher(const QMimeData* ADrop, QPoint APosition) : FPosition(APosition)
{
    if (!ADrop)
        return;
    // URLs that are not local, such as a web link, are skipped, so CountFiles can be lower than
    // the number of URLs dropped.
    for (const QUrl& u : ADrop->urls())
        if (u.isLocalFile())
            FFiles << u.toLocalFile();
}

// An index outside 0 to CountFiles() - 1 gives an empty string.
QString TFileCatcher::GetFile(int AIndex) const
{
    return AIndex >= 0 && AIndex < FFiles.size() ? FFiles.at(AIndex) : QString();
}

TFrmDragDropArea::TFrmDragDropArea(QWidget* AOwner, TAddFile AAddFile) : QWidget(AOwner), FAddFile(std::move(AAddFile))
{
    setObjectName(QStringLiteral("FrmDragDropArea"));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    imgDragToUpload = new QLabel(this);
    imgDragToUpload->setObjectName(QStringLiteral("imgDragToUpload"));
    imgDragToUpload->setFixedSize(260, 261);
    imgDragToUpload->setPixmap(fileicons::SoltarArquivos(260, 261));
    // The image lies over the drop zone; with its own drops off, drag events go on to this widget.
    imgDragToUpload->setAcceptDrops(false);
    l->addWidget(imgDragToUpload, 0, Qt::AlignCenter);
    if (AOwner) {
        if (!AOwner->layout()) {
            auto* lo = new QVBoxLayout(AOwner);
            lo->setContentsMargins(0, 0, 0, 0);
        }
        AOwner->layout()->addWidget(this);
    }
    show();
}

void TFrmDragDropArea::ConfigureToProportionalImage(int ALeft, int ARight, int ATop, int ABottom)
{
    imgDragToUpload->setScaledContents(false);
    // Qt wants left, top, right, bottom, while this method takes left, right, top, bottom.
    layout()->setContentsMargins(ALeft, ATop, ARight, ABottom);
}

void TFrmDragDropArea::Solta(const QMimeData* dados, QPoint posicao)
{
    TFileCatcher catcher(dados, posicao);
    // The paths were copied into the catcher, so nothing the callback does can change the list
    // during the loop. Null data gives a count of 0.
    for (int i = 0; i < catcher.CountFiles(); ++i)
        if (FAddFile)
            FAddFile(catcher.GetFile(i));
}

void TFrmDragDropArea::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TFrmDragDropArea::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TFrmDragDropArea::dropEvent(QDropEvent* e)
{
    Solta(e->mimeData(), e->position().toPoint());
    e->acceptProposedAction();
}
