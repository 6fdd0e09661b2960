// "Visualizar Anexo": shows the attachment file at URL, loaded 200 ms after the window is shown
// so that the window paints first. The caller copies the attachment to a temporary file, sets
// URL, shows the window modally and frees it.
#pragma once

#include "app/ui/visualizadorpdf.h"

#include <QString>

class QTimer;

class TfrmVisualizarAnexo : public TVisualizadorPdf
{
    Q_OBJECT
public:
    explicit TfrmVisualizarAnexo(QWidget* owner = nullptr);

    QString URL;
    QTimer* Timer1() const { return FTimer; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Timer1Timer();

    QTimer* FTimer;
};

// The window being shown (null when none).
extern TfrmVisualizarAnexo* frmVisualizarAnexo;
