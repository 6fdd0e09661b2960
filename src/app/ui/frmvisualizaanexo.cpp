/*
 * Loads the file at URL into the inherited PDF viewer in two steps: showing the window closes the
 * old document and starts a one-shot timer, whose tick loads the file or reports the viewer's
 * error in a message box.
 */
#include "frmvisualizaanexo.h"

#include "app/shared/mensagens.h"

#include <QPdfDocument>
#include <QTimer>

TfrmVisualizarAnexo* frmVisualizarAnexo = nullptr;

TfrmVisualizarAnexo::TfrmVisualizarAnexo(QWidget* owner) : TVisualizadorPdf(QStringLiteral("Visualizar Anexo"), owner)
{
    setObjectName(QStringLiteral("frmVisualizarAnexo"));
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer1"));
    FTimer->setSingleShot(true);
    FTimer->setInterval(200);
    connect(FTimer, &QTimer::timeout, this, &TfrmVisualizarAnexo::Timer1Timer);
}

void TfrmVisualizarAnexo::showEvent(QShowEvent* e)
{
    TVisualizadorPdf::showEvent(e);
    documento()->close(); // stop whatever was shown before
    // Starting a timer that is already running restarts its count, so a quick second show still
    // gives one load.
    FTimer->start();
}

void TfrmVisualizarAnexo::Timer1Timer()
{
    FTimer->stop();
    if (!carrega(URL))
        MostraCaixa(erro(), QStringLiteral("Erro"), MsgTipo::Erro);
}
