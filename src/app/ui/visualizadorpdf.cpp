/*
 * Builds a dialog around a PDF document and the view that draws it, with a closing button in a
 * band below. The constructor ties the view to the document once, so a later load shows without
 * touching the view again. A load that fails returns false and keeps its reason as text until the
 * next load.
 */
#include "visualizadorpdf.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QVBoxLayout>

TVisualizadorPdf::TVisualizadorPdf(const QString& titulo, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::WindowTitleHint);
    resize(601, 490);

    FDocumento = new QPdfDocument(this);
    FView = new QPdfView(this);
    FView->setObjectName(QStringLiteral("verdoc"));
    FView->setDocument(FDocumento);
    FView->setPageMode(QPdfView::PageMode::MultiPage);
    FView->setZoomMode(QPdfView::ZoomMode::FitToWidth);

    auto* banda = new QWidget(this);
    banda->setObjectName(QStringLiteral("PnlBotoes"));
    auto* lb = new QHBoxLayout(banda);
    lb->setContentsMargins(6, 4, 6, 4);
    lb->addStretch();
    FBtnSair = new QPushButton(QStringLiteral("Sair (Esc)"), banda);
    FBtnSair->setObjectName(QStringLiteral("BtnSair"));
    // A push button in a QDialog is auto-default, so without this Enter would press it and close
    // the window.
    FBtnSair->setAutoDefault(false);
    lb->addWidget(FBtnSair);
    // Esc reaches reject() through QDialog: the modal result is Cancel, as the button's
    connect(FBtnSair, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Stretch 1 against the band's 0: extra height goes to the pages when the window grows.
    l->addWidget(FView, 1);
    l->addWidget(banda);
}

bool TVisualizadorPdf::carrega(const QString& caminho)
{
    // Cleared before loading, so a success after a failure leaves no old reason behind.
    FErro.clear();
    const QPdfDocument::Error e = FDocumento->load(caminho);
    if (e == QPdfDocument::Error::None)
        return true;
    switch (e) {
    case QPdfDocument::Error::FileNotFound:
        FErro = QStringLiteral("Arquivo não encontrado: ") + QDir::toNativeSeparators(caminho);
        break;
    case QPdfDocument::Error::IncorrectPassword:
        FErro = QStringLiteral("O arquivo PDF é protegido por senha.");
        break;
    default:
        FErro = QStringLiteral("O arquivo não é um PDF válido: ") + QDir::toNativeSeparators(caminho);
        break;
    }
    return false;
}

TfrmVisualizarArquivo::TfrmVisualizarArquivo(QWidget* owner) : TVisualizadorPdf(QStringLiteral("Visualizar Arquivo"), owner)
{
    setObjectName(QStringLiteral("frmVisualizarArquivo"));
}
