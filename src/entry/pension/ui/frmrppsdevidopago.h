#pragma once
// 18.10: the contributions each debtor entity owes to the pension fund (pages "Lista",
// "Cadastro" and, with the RPPS control on, "Fonte de Recurso"), the payments of each due and
// its penalties and interest by update month, both saved row by row on their own. A due is
// known by its entity, exercise, month, type and sequence, which its detail rows repeat: so a
// due with payments is not deleted, and its penalty rows leave with it in one transaction.
#include "app/ui/cadastro/frmcadastroprev.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace orvek::entry {

class FonteRecursoRPPS;
class VinculoCampos;

class TFrmRPPSDevidoPago : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPSDevidoPago(app::TClientDataSet& devido, app::TClientDataSet& pago, app::TClientDataSet& atual,
                       app::TFDConnection& conn, QWidget* parent = nullptr);

    enum Detalhe { ListaPgtos = 0, Pagamentos = 1, ListaMultas = 2, Multas = 3 };

    QComboBox* cbEntidade() const { return m_cbent; }
    QLineEdit* ed(const QString& campo) const;
    QButtonGroup* tipoContribuicao() const { return m_tipo; }
    QWidget* painelControle() const { return m_pnControle; }
    QTabWidget* detalhes() const { return m_detalhes; }
    bool detalheVisivel(Detalhe d) const;
    bool paginaFonteVisivel() const;
    app::TClientDataSet& pagos() const { return m_pago; }
    app::TClientDataSet& atualizacoes() const { return m_atual; }
    QPushButton* botao(const QString& nome) const;
    bool controleLigado() const { return m_controle; }
    FonteRecursoRPPS& fonte() const { return *m_fonte; }

    // Entity change: the three lists of the chosen entity.
    void carregaListas();

    // Payments and penalties: INC, ALT, OK, CAN, EXC of each list.
    void incluirDetalhe(bool pagamento);
    void alterarDetalhe(bool pagamento);
    bool confirmarDetalhe(bool pagamento);
    void cancelarDetalhe(bool pagamento);
    void excluirDetalhe(bool pagamento);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString codigoEntidade() const;
    bool testa();
    bool exclui();
    void filtraDetalhes();
    void mostraDetalhes(Detalhe ativa, bool edicao);
    void habilitaChaves(bool sim);
    void mostraTipo();
    bool aplicaDetalhe(app::TClientDataSet& d, const QString& falha);

    app::TClientDataSet& m_pago;
    app::TClientDataSet& m_atual;
    VinculoCampos* m_vinculo = nullptr;
    VinculoCampos* m_vinculoPago = nullptr;
    VinculoCampos* m_vinculoAtual = nullptr;
    FonteRecursoRPPS* m_fonte = nullptr;
    QComboBox* m_cbent = nullptr;
    QButtonGroup* m_tipo = nullptr;
    QWidget* m_pnControle = nullptr;
    QWidget* m_pgFonte = nullptr;
    QWidget* m_mesContab = nullptr;
    QLabel* m_rotMesContab = nullptr;
    QTabWidget* m_detalhes = nullptr;
    QHash<QString, QLabel*> m_descricoes;
    bool m_controle = false;
    // the five values of the due the detail lists show
    QList<fb::Value> m_chave;
};

} // namespace orvek::entry
