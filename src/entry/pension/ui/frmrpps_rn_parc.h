#pragma once
// 30.14: the RN 12/2020 instalment agreements (pages "Lista" and "Cadastro") and the
// instalments paid under each ("Movimentação" and "Item"). Movements are entered only for a
// stored agreement and carry its database key; an agreement with movements is not deleted.
#include "app/ui/cadastro/frmcadastroprev.h"

class QLineEdit;
class QPushButton;
class QTableView;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class TDMRN;
class VinculoCampos;

class TFrmRPPS_RN_Parc : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPS_RN_Parc(TDMRN& rn, app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    enum Pagina { PgLista = 0, PgCadastro = 1, PgMovimentacao = 2, PgItem = 3 };
    bool paginaVisivel(Pagina p) const;

    app::TClientDataSet& movimentos() const { return *m_mov; }
    AnexosRN& anexos() const { return *m_anexos; }
    QLineEdit* edExercicio() const { return m_exercicio; }
    QPushButton* btnIncluirMov() const { return m_incluirMov; }
    QPushButton* btnAlterarMov() const { return m_alterarMov; }
    QPushButton* btnExcluirMov() const { return m_excluirMov; }
    QPushButton* btnConfirmaMov() const { return m_confirmaMov; }
    QPushButton* btnCancelarMov() const { return m_cancelarMov; }
    QTableView* gradeMov() const { return m_gradeMov; }

    // Reads the current agreement's movements (its key bound to the query).
    void leMovimentos();
    void pesquisaLei();
    void incluirMov();
    void alterarMov();
    bool confirmarMov();
    void cancelarMov();
    void excluirMov();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostra(std::initializer_list<Pagina> visiveis, Pagina ativa);
    void entraItem(bool novo);

    TDMRN& m_rn;
    app::TClientDataSet* m_mov;
    VinculoCampos* m_vinculo = nullptr;
    VinculoCampos* m_vinculoMov = nullptr;
    AnexosRN* m_anexos = nullptr;
    QLineEdit* m_exercicio = nullptr;
    QWidget* m_pgMov = nullptr;
    QWidget* m_pgItem = nullptr;
    QTableView* m_gradeMov = nullptr;
    QPushButton* m_incluirMov = nullptr;
    QPushButton* m_alterarMov = nullptr;
    QPushButton* m_excluirMov = nullptr;
    QPushButton* m_confirmaMov = nullptr;
    QPushButton* m_cancelarMov = nullptr;
};

} // namespace orvek::entry
