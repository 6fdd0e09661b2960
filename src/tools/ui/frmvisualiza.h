#pragma once
// "Arquivos Padrão APLIC": the XML data packets of one folder in a grid. The court program's
// folder (it holds VERSAO.XML) can be corrected row by row and saved; a folder of generated
// files is read-only except MOVIMENTO_MATERIAL.XML, which can be corrected and given its
// single-file MD5 record HASH_ARQUIVOS_XMLS_MANUAL.TXT. A row filter, ordering by a column
// title and the sum of a column serve both.
#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
} // namespace orvek::app

namespace orvek::tools {

struct ContextoVisualiza
{
    QString pastaExecutavel; // where PARAM_ZOVEV_PCASP.XML is
    QString pastaDados;      // where TCEMTPARAM.INI is
};

class TFrmVisualiza : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmVisualiza(ContextoVisualiza contexto, QWidget* parent = nullptr);
    ~TFrmVisualiza() override;

    void FormShow();
    void ComboTIPOChange();
    void edtLocalExit();
    void ListaClick(int linha);
    void BtnFiltrarClick();
    // A click on a column title (the grid's column index).
    void TituloClick(int coluna);
    void SomarColuna(int coluna);
    void BtnConfirmaClick();
    void BtnAssinarClick();
    void BtnInserirClick();
    void BtnExcluirClick();
    void ListaPasta();

    bool pastaEditavel() const { return m_editavel; }
    bool somenteLeitura() const;
    app::TClientDataSet* Cds() const { return m_cds.get(); }

    QComboBox* ComboTIPO = nullptr;
    QLineEdit* edtLocal = nullptr;
    QListWidget* Lista = nullptr;
    QPlainTextEdit* memoFiltro = nullptr;
    QPushButton* BtnFiltrar = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnInserir = nullptr;
    QPushButton* BtnAssinar = nullptr;
    QLabel* LabAviso = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QLabel* Painel[3] = {nullptr, nullptr, nullptr};

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString pasta() const;
    QString arquivoAtual() const;
    void fechaArquivo();
    void carregaPastaAplic();

    ContextoVisualiza m_ctx;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    QString m_nome;
    bool m_editavel = false;
    bool m_controle = false;
    bool m_mostrado = false;
};

// The main menu's "Arquivos Padrão APLIC".
void RegistraVisualiza();

} // namespace orvek::tools
