#pragma once
// "Importar XLS": the maintainers' importer of the court's spreadsheets into the reference
// tables of the court program's folder, and the merge of the destination tables' two years.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace orvek::tools {

struct ContextoImportaXls
{
    QString pastaExecutavel; // where PARAM_ZOVEV_PCASP.XML is
    QString pastaDefinicoes; // the suite's definitions folder ("TD")
    QString pastaTemporaria; // where a chosen target's workbook is looked for first
};

class TfrmImportaXLS : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmImportaXLS(ContextoImportaXls contexto, QWidget* parent = nullptr);

    void FormShow();
    void CbSelecaoExit();
    bool BitAgisClick();
    void BitCriarClick();

    QLineEdit* edCaminho = nullptr;
    QLineEdit* edSalvar = nullptr;
    QComboBox* CbSelecao = nullptr;
    QLabel* LabStatus = nullptr;
    QProgressBar* RzProgressBar1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    ContextoImportaXls m_ctx;
    bool m_mostrado = false;
};

void RegistraImportaXls();

} // namespace orvek::tools
