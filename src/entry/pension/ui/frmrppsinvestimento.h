#pragma once
// 18.01: the pension fund's investments with, for each, its movements and its documents on one
// screen. The list (with the fund's and the institution's names) is narrowed to the entity chosen
// at the top; movements and documents are entered only for a stored investment and carry its
// code; an investment is deleted only once nothing points to it.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QString>

class QComboBox;
class QLabel;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class TdmIntegra;

namespace orvek::app {
class CadeiasTDM;
class TFDQuery;
} // namespace orvek::app

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

class TFrmRppsInvestimento : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRppsInvestimento(app::CadeiasTDM& cadeias, app::TFDConnection& conn, QWidget* parent = nullptr,
                         TdmIntegra* integra = nullptr);
    ~TFrmRppsInvestimento() override;

    enum Pagina { PgLista = 0, PgCadastro = 1, PgMovimentacao = 2, PgDocumentacao = 3 };
    bool paginaVisivel(Pagina p) const;

    app::TClientDataSet& lista() const { return *m_lista; }
    app::TClientDataSet& movimentos() const { return *m_mov; }
    app::TClientDataSet& documentos() const { return *m_doc; }
    AnexosRN& anexos() const { return *m_anexos; }
    QComboBox* cbEntidade() const { return m_cbent; }
    QTableView* gradeLista() const { return m_gradeLista; }
    QTableView* gradeMov() const { return m_gradeMov; }
    QTableView* gradeDoc() const { return m_gradeDoc; }
    QTabWidget* paginasMov() const { return m_paginasMov; }
    QTabWidget* paginasDoc() const { return m_paginasDoc; }
    QWidget* campo(const QString& nome) const;  // a control by its object name
    QLabel* rotulo(const QString& campo) const; // the description beside TIPO, CODIF_FUNDO or CODIF_FINAN
    QPushButton* botao(const QString& nome) const;

    // The court program's folder (TIPO_INVESTIMENTO.XML, TIPO_DOCUMENTO_DIVERSO.XML), asked on show.
    std::function<QString()> pastaTribunal;

    // The entity chosen at the top, 0 when none.
    int entidade() const;
    void escolheEntidade(int indice);
    // A click on a list column title, then "Filtrar" and "Limpar".
    void pesquisaColuna(int coluna);
    void filtrar();
    void limpar();
    // A click on a list row: the investment's movements and documents.
    void selecionaLinha(int linha);
    void alterarInvestimento();
    void excluirInvestimento();
    // Leaving the fields.
    bool validaNumeroInvest();
    bool validaNumeroAuto();
    void achaTipoInvest();
    void achaFornecedor(const QString& campo);
    // The description of an investment type in the court's list, the name of a supplier:
    // nothing when the list lacks the code.
    std::optional<QString> descricaoTipo(const QString& tipo) const;
    std::optional<QString> nomeFornecedor(const QString& codigo);
    // The lookups (also their buttons): only while the investment is being edited.
    void pesquisaTipo();
    void pesquisaFornecedor(const QString& campo);
    void formataQuota(QLineEdit* ed);

    void focaDataMov();
    void incluirMov();
    void alterarMov();
    bool confirmarMov();
    void cancelarMov();
    void excluirMov();
    void incluirDoc();
    void alterarDoc();
    bool confirmarDoc();
    void cancelarDoc();
    void excluirDoc();
    // The court file name of the document being edited (empty when it does not fit its column).
    QString nomeDocumento();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    using AcaoDetalhe = void (TFrmRppsInvestimento::*)();
    // The INC / ALT / EXC row under a detail list (buttons named BtnInc<sufixo> ...).
    QHBoxLayout* botoesDetalhe(const QString& sufixo, AcaoDetalhe aoIncluir, AcaoDetalhe aoAlterar, AcaoDetalhe aoExcluir,
                               QWidget* pai);
    void mostra(std::initializer_list<Pagina> visiveis, Pagina ativa);
    void leLista();
    void filtraInvestimentos();
    void filtraDetalhes(const fb::Value& codigo);
    fb::Value codigoAtual() const;
    bool localiza(const fb::Value& codigo);
    bool testes();
    void atualizarTela();
    void carregaTiposDocumento();
    void mostraDescricoes();
    bool aplicaDetalhe(app::TClientDataSet& cds, const QString& falha);
    bool excluiDetalhe(app::TClientDataSet& cds, const QString& pergunta);
    QLineEdit* edit(const QString& nome) const;

    app::CadeiasTDM& m_cadeias;
    app::TClientDataSet* m_mov;
    app::TClientDataSet* m_doc;
    app::TFDQuery* m_consultaLista = nullptr;
    app::TClientDataSet* m_lista = nullptr;
    VinculoCampos* m_vinculo = nullptr;
    VinculoCampos* m_vinculoMov = nullptr;
    VinculoCampos* m_vinculoDoc = nullptr;
    AnexosRN* m_anexos = nullptr;
    QComboBox* m_cbent = nullptr;
    QTableView* m_gradeLista = nullptr;
    QTableView* m_gradeMov = nullptr;
    QTableView* m_gradeDoc = nullptr;
    QTabWidget* m_paginasMov = nullptr;
    QTabWidget* m_paginasDoc = nullptr;
    QWidget* m_pgMov = nullptr;
    QWidget* m_pgDoc = nullptr;
    QWidget* m_painelPesquisa = nullptr;
    QLabel* m_rotuloPesquisa = nullptr;
    QLineEdit* m_edPesquisa = nullptr;
    QComboBox* m_cbOperacao = nullptr;
    QComboBox* m_cbTipoDoc = nullptr;
    QLineEdit* m_edQtd = nullptr;
    QLineEdit* m_edValor = nullptr;
    QString m_campoPesquisa;
    QString m_tipoPesquisa;
    QString m_pasta;
    bool m_novo = false;
};

// Registers 18.01 with the manual-entry list.
void RegistraTelasInvestimentoRPPS();

} // namespace orvek::entry
