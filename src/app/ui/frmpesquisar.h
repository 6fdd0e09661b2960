#pragma once
// The generic search dialog: a grid over any SQL text, filtered as the user types on the
// column whose cell he picked (a text column by any part, case-insensitive; a code column by
// its exact number).
#include "app/ui/frmpesquisarbase.h"

#include <memory>

class QLineEdit;

namespace orvek::app {

class TClientDataSet;
class TFDConnection;
class TFDQuery;

// Kind of the searched column, shared by every search dialog: "I" integer, "S" other, empty
// until a column was first chosen.
extern QString vTipoCampoPesquisa;

class TFrmPesquisar : public TFrmPesquisarBase
{
    Q_OBJECT
public:
    // conexao: nullptr for the main data module's exercise connection.
    explicit TFrmPesquisar(QWidget* parent = nullptr, TFDConnection* conexao = nullptr);
    ~TFrmPesquisar() override;

    QString VarPesqSQL;
    QString VarCampoFiltro;
    QLabel* LabTitulo = nullptr;
    QLabel* LabCampo = nullptr;
    QLineEdit* EdtFiltro = nullptr;
    TClientDataSet* CdsPesquisa = nullptr;

    // The show handler's work: reopens the dataset over VarPesqSQL.
    void abre();
    void EdtFiltroChange();

protected:
    void showEvent(QShowEvent* e) override;
    void celulaAtual(const QModelIndex& atual) override;

private:
    std::unique_ptr<TFDQuery> m_query;
    bool m_colunasProprias = false; // the columns were chosen here, not by the caller
};

} // namespace orvek::app
