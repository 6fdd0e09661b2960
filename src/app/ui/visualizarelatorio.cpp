#include "app/ui/visualizarelatorio.h"

#include "app/relatorio/motor.h"
#include "app/portal.h"
#include "app/shared/mensagens.h"
#include "components/everror.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QScreen>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

TFrmVisualizaRelatorio::TFrmVisualizaRelatorio(orvek::relatorio::TRelatorio& relatorio, bool permiteArquivo, QWidget* parent)
    : QDialog(parent), m_relatorio(relatorio), m_printer(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("FrmVisualizaRelatorio"));
    setWindowTitle(QStringLiteral("Visualização - ") + relatorio.nome());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    m_printer->setFullPage(true);
    m_printer->setPageLayout(relatorio.layoutPagina());
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    BtnImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtnImprimir->setObjectName(QStringLiteral("BtnImprimir"));
    barra->addWidget(BtnImprimir);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmVisualizaRelatorio::Imprimir);
    if (permiteArquivo) {
        BtnSalvarPdf = new QPushButton(QStringLiteral("Salvar PDF"), this);
        BtnSalvarPdf->setObjectName(QStringLiteral("BtnSalvarPdf"));
        barra->addWidget(BtnSalvarPdf);
        connect(BtnSalvarPdf, &QPushButton::clicked, this, [this] { SalvarPdf(); });
    }
    barra->addStretch();
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    barra->addWidget(fechar);
    raiz->addLayout(barra);
    Visualizador = new QPrintPreviewWidget(m_printer, this);
    Visualizador->setObjectName(QStringLiteral("Visualizador"));
    connect(Visualizador, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { m_relatorio.pinta(*p); });
    raiz->addWidget(Visualizador, 1);
    Visualizador->setZoomFactor(0.8);
    // The whole screen also where no window manager maximises it (a dialog otherwise opens at
    // the small size its buttons ask for).
    if (const QScreen* tela = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(tela->availableGeometry().size());
    setWindowState(windowState() | Qt::WindowMaximized);
}

TFrmVisualizaRelatorio::~TFrmVisualizaRelatorio()
{
    delete Visualizador;
    Visualizador = nullptr;
    delete m_printer;
}

void TFrmVisualizaRelatorio::Imprimir()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setFullPage(true);
    impressora.setPageLayout(m_relatorio.layoutPagina());
    QPrintDialog dialogo(&impressora, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    m_relatorio.pinta(impressora);
}

void TFrmVisualizaRelatorio::SalvarPdf(const QString& arquivo)
{
    if (!BtnSalvarPdf)
        return;
    QString destino = arquivo;
    if (destino.isEmpty())
        destino = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), m_relatorio.nome() + QStringLiteral(".pdf"),
                                               QStringLiteral("Arquivos PDF (*.pdf)"));
    if (destino.isEmpty())
        return;
    if (!destino.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        destino += QStringLiteral(".pdf");
    try {
        m_relatorio.salvaPdf(destino, orvek::app::AutorPDF(), orvek::app::TituloPDF());
    } catch (const EEvError& e) {
        MensagemOK(e.message(), MsgTipo::Erro);
    }
}

void VisualizaRelatorio(orvek::relatorio::TRelatorio& relatorio, bool permiteArquivo, QWidget* parent)
{
    TFrmVisualizaRelatorio janela(relatorio, permiteArquivo, parent);
    janela.exec();
}
