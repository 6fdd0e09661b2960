#pragma once
// "Inicialização de Contratos no Diário" (manual entry 26.02 - Contratos Implantados):
// the contract of each opening entry of the court ledger (CONDIA_TCE rows of kind '1' on
// the contract accounts of the court chart, TAG 16), which the journal writers read for
// the initial load. Saving lifts the entity's ledger lock and puts it back inside the
// save's own transaction.
#include <QWidget>

#include <functional>
#include <memory>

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

struct ContextoContratoInicial
{
    app::TFDConnection* conexao = nullptr;
    std::function<QString(const QString& alias)> particao; // " AND A.DB = 1 "; none when empty
};

class TFrmContratoInicial : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmContratoInicial(ContextoContratoInicial contexto, QWidget* parent = nullptr);
    ~TFrmContratoInicial() override;

    void FormShow();
    // Loads the rows of the chosen entity with the filter as it stands.
    void Carregar();
    void BtnConfirmaClick();

    QComboBox* ComboTipoENT = nullptr;
    QComboBox* CbFiltro = nullptr;
    QLineEdit* EdFiltro = nullptr;
    QTableView* Dbxml = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
    app::TClientDataSet* CdsDiario() const { return m_cds.get(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    qint64 entidade() const;

    ContextoContratoInicial m_ctx;
    std::unique_ptr<app::TFDQuery> m_query;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    bool m_mostrado = false;
};

// Registers the screen for the manual-entry list over the program's main data module.
void RegistraContratoInicial();

} // namespace orvek::tools
