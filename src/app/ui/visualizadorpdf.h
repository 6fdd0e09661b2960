// The program's PDF windows: a PDF viewer filling the window and a bottom band with
// "Sair (Esc)" (the cancel button). TfrmVisualizarArquivo shows a downloaded attachment;
// TfrmVisualizarAnexo (frmvisualizaanexo.h) a copy of a BLOB.
//
//   TfrmVisualizarArquivo w(screen);
//   w.carrega(caminho);
//   w.exec();
#pragma once

#include <QDialog>
#include <QString>

class QPdfDocument;
class QPdfView;
class QPushButton;

class TVisualizadorPdf : public QDialog
{
    Q_OBJECT
public:
    // Loads the file; false (and the reason in erro()) when it is not a readable PDF.
    bool carrega(const QString& caminho);
    QString erro() const { return FErro; }
    QPdfDocument* documento() const { return FDocumento; }
    QPdfView* visualizador() const { return FView; }
    QPushButton* BtnSair() const { return FBtnSair; }

protected:
    TVisualizadorPdf(const QString& titulo, QWidget* owner);

private:
    QPdfDocument* FDocumento;
    QPdfView* FView;
    QPushButton* FBtnSair;
    QString FErro;
};

// "Visualizar Arquivo": the viewer of a downloaded attachment (its PDF control is verdoc).
class TfrmVisualizarArquivo : public TVisualizadorPdf
{
    Q_OBJECT
public:
    explicit TfrmVisualizarArquivo(QWidget* owner = nullptr);
    QPdfView* verdoc() const { return visualizador(); }
};
