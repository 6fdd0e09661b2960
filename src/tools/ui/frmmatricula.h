#pragma once
// "29.00 - Matrícula do Funcionário": the current registration number and post of the
// employees of the supplier register (DESFOR rows of kind '02') and the history of their
// earlier numbers and posts (MATRICULA_DESFOR).
#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TClientDataSet;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::tools {

class TFrmMatriculaFornecedor : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmMatriculaFornecedor(app::TFDConnection* conexao, QWidget* parent = nullptr);
    ~TFrmMatriculaFornecedor() override;

    void Carregar();
    // A person chosen in the list (its row of the people's dataset).
    void GrdFornecCellClick(int linha);
    void GrdMatricCellClick(int linha);
    void BtnIncluirHistoricoClick();
    bool BtnConfirmaClick(); // "Gravar Histórico"
    bool BtnExcluirHistoricoClick();
    bool BtnGravarAtualClick();
    void BtnCancelarClick(); // the history's "Cancelar"
    void BtnCancelarAtualClick();

    app::TClientDataSet* CdsFornec() const { return m_cdsF.get(); }
    app::TClientDataSet* CdsMatric() const { return m_cdsM.get(); }

    QComboBox* CbFiltro = nullptr;
    QLineEdit* EdFiltro = nullptr;
    QCheckBox* CkSomenteComMatricula = nullptr;
    QTableView* GrdFornec = nullptr;
    QLineEdit* DbMatriculaAtual = nullptr;
    QLineEdit* DbCargoAtual = nullptr;
    QPushButton* BtnIncluirHistorico = nullptr;
    QPushButton* BtnGravarAtual = nullptr;
    QPushButton* BtnCancelarAtual = nullptr;
    QTableView* GrdMatric = nullptr;
    QLineEdit* dbMatricula = nullptr;
    QLineEdit* dbCargo = nullptr;
    QLineEdit* dbDt_Final = nullptr;
    QPushButton* BtnExcluirHistorico = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void habilitaAtual(bool sim);
    void habilitaHistorico(bool campos, bool excluir);
    void carregaHistorico();
    void mostraHistorico();
    void guardaHistorico();
    bool aplica(app::TClientDataSet& cds, const QString& erro);

    app::TFDConnection* m_conexao;
    std::unique_ptr<app::TFDQuery> m_qF, m_qM;
    std::unique_ptr<app::TClientDataSet> m_cdsF, m_cdsM;
    std::unique_ptr<app::DataSetModel> m_modeloF, m_modeloM;
    bool m_mostrado = false;
};

void RegistraMatriculaFornecedor();

} // namespace orvek::tools
