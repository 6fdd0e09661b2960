#pragma once
// The report preview: maximised, at 80 % zoom, with "Imprimir" (the printer dialog) and
// "Salvar PDF". Reports barred from files (the balance verification term) offer no "Salvar PDF".
// The preview and the printer are painted by the report's own painter, as the PDF is.
#include <QDialog>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace orvek::relatorio {
class TRelatorio;
}

class TFrmVisualizaRelatorio : public QDialog
{
    Q_OBJECT
public:
    TFrmVisualizaRelatorio(orvek::relatorio::TRelatorio& relatorio, bool permiteArquivo, QWidget* parent = nullptr);
    ~TFrmVisualizaRelatorio() override;

    QPrintPreviewWidget* Visualizador = nullptr;
    QPushButton* BtnImprimir = nullptr;
    QPushButton* BtnSalvarPdf = nullptr; // nullptr when files are barred

    void Imprimir();
    // Saves to the file chosen (a temporary name renamed into place); empty: asks for one.
    void SalvarPdf(const QString& arquivo = QString());

private:
    orvek::relatorio::TRelatorio& m_relatorio;
    QPrinter* m_printer;
};

// Shows the prepared report modally.
void VisualizaRelatorio(orvek::relatorio::TRelatorio& relatorio, bool permiteArquivo, QWidget* parent);
