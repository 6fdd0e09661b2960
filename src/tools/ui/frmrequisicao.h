#pragma once
// "24.00 - Requisições e Empenhos": the commitment (year, number and key) that pays each
// material requisition, chosen among the commitments of the requisition's entity.
#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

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

struct EmpenhoEscolhido
{
    QString ano;
    QString numero;
    QString chave;
};

class TFrmRequisicaoEmpenho : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmRequisicaoEmpenho(app::TFDConnection* conexao, QWidget* parent = nullptr);
    ~TFrmRequisicaoEmpenho() override;

    void FormShow();
    void btPesquisarClick();
    void DBGrid1DblClick();
    void locEmpenhoClick();
    void EdNemPgExit();
    bool BtnConfirmaClick();

    // The commitments of an entity (PKEMP, NEMPG, ANOEMPENHO) by year and number.
    static QString ConsultaEmpenhos();
    // The lookup; the default shows TFrmLocEmpenho. Tests replace it.
    std::function<std::optional<EmpenhoEscolhido>(const QString& entidade)> escolheEmpenho;

    app::TClientDataSet* CdsRequi() const { return m_cds.get(); }
    QTableView* DBGrid1 = nullptr;
    QLineEdit* EdEnt = nullptr;
    QLineEdit* EdReq = nullptr;
    QLineEdit* EdEmpresa = nullptr;
    QLineEdit* EdRequi = nullptr;
    QLineEdit* EdDtLan = nullptr;
    QLineEdit* EdAnoEmp = nullptr;
    QLineEdit* EdNemPg = nullptr;
    QLineEdit* EdPkEmp = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    app::TFDConnection* m_conexao;
    std::unique_ptr<app::TFDQuery> m_query;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    bool m_mostrado = false;
};

void RegistraRequisicaoEmpenho();

} // namespace orvek::tools
