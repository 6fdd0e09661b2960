#pragma once
// The one data-entry frame of the pension-fund screens (subsystems 8 and 9). Five families:
//   A  one window with locking, "!!!" wording through the standard dialogs, apply without limit;
//   B  two pages, "!" wording, failures only, everything through ExibeMensagem, apply stops at 1;
//   C  one window with locking, "!" wording in the boxes "Atenção"/"Erro", list re-read after a save;
//   D  two pages with the wording of C;
//   E  two pages with locking, the wording of A.
// A screen builds its controls inside painelRegistro(), names its required fields in screen
// order and, where it has them, its own checks. A row the database refused is discarded when
// the user cancels or closes, so no later save of the shared dataset applies it again.
#include "app/dataset/clientdataset.h"
#include "app/dataset/salvar.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace orvek::app {
class TFDConnection;
class DataSetModel;
} // namespace orvek::app

namespace orvek::entry {

enum class FamiliaCadastro { A, B, C, D, E };

// The chosen row of a search dialog, by upper-case field name; nothing when cancelled.
using LinhaPesquisa = std::optional<QHash<QString, fb::Value>>;
// A search dialog: its title, its SQL with the values bound to its named parameters, and
// whether it is the entity picker of family A (TFrmLocEmpresa) rather than TFrmPesquisar.
// Program-wide so that tests answer it; by default it shows the dialog modally.
struct PedidoPesquisa
{
    QString titulo;
    QString sql;
    QHash<QString, fb::Value> parametros;
    bool locEmpresa = false;
    // One of the court's internal tables (TFrmLocInterno over this XML file) in place of the SQL.
    QString arquivoXml;
    // A picker of the screen's own (TfrmLocAporte...) shown in place of TFrmPesquisar; the SQL
    // and parameters then only describe what it lists.
    std::function<std::optional<QHash<QString, fb::Value>>(QWidget* dono)> dialogo{};
};
using FuncaoPesquisa = std::function<LinhaPesquisa(const PedidoPesquisa&, QWidget* dono)>;
FuncaoPesquisa& PesquisaCadastro();
// What a search dialog closed with: the dataset's current row when it was accepted over a
// non-empty list, nothing otherwise.
LinhaPesquisa LinhaEscolhida(int resultado, const app::TClientDataSet& cds);

// What Confirmar says of a code its field's list does not hold ("!!!" or "!" at its end).
QString TextoCodigoForaDaLista(const QString& rotulo, const QString& codigo, bool tresExclamacoes);

// What Confirmar says of a masked field filled in part ("!!!" or "!" at its end).
QString TextoCampoIncompleto(const QString& rotulo, bool tresExclamacoes);

// Leaving a code field with a code its list lacks runs its lookup through here: not when the
// focus goes to one of the controls named (the form's Confirmar, which refuses the code naming
// the field, and its Cancelar or Fechar, which leave the edit), and once for a text: a lookup
// cancelled keeps the text, and leaving the field with it again goes where the user sends it.
void PesquisaNaSaida(QLineEdit* ed, const QList<const QWidget*>& semPesquisa, const std::function<void()>& pesquisa);

// The frame's list painting: odd record numbers $E6EFEF, even $EFF7F7, the selected row
// $9CDEF7, black text.
QColor CorListaLinha(int linha, bool selecionada);

class TFrmCadastroPrev : public QDialog
{
    Q_OBJECT
public:
    TFrmCadastroPrev(FamiliaCadastro familia, app::TClientDataSet* cds, app::TFDConnection* conn, QWidget* parent = nullptr);
    ~TFrmCadastroPrev() override;

    FamiliaCadastro familia() const { return m_familia; }
    bool duasPaginas() const;
    bool comTrava() const; // the lock and unlock routines run on this layout

    QWidget* painelRegistro() const { return m_painelRegistro; }
    void setTitulo(const QString& titulo);
    // Required fields in screen order: field, label, control that gets the focus.
    void adicionaObrigatorio(const QString& campo, const QString& rotulo, QWidget* controle);
    std::function<bool()> validacoes;
    // Makes Enter/Down and Up move the focus through the window's tab order from this control
    // (a list box keeps its item: the key only moves the focus).
    void registraControle(QWidget* controle);

    QPushButton* btnIncluir() const { return m_incluir; }
    QPushButton* btnAlterar() const { return m_alterar; }
    QPushButton* btnExcluir() const { return m_excluir; }
    QPushButton* btnConfirma() const { return m_confirma; }
    // BtnFechar (families A, C, E) or BtnCancelar (B, D).
    QPushButton* btnFechar() const { return m_fechar; }
    // A screen's own button in the row of Incluir, Alterar and Excluir, after them.
    QPushButton* adicionaBotao(const QString& nome, const QString& legenda);
    QTableView* grade() const { return m_grade; }
    QTabWidget* paginas() const { return m_paginas; }
    app::DataSetModel* modelo() const { return m_modelo; }
    app::TClientDataSet* dataSet() const { return m_cds; }
    app::TFDConnection* conexao() const { return m_conn; }
    // The list page (two-page layout), where a screen shows the court layouts its rows feed.
    QWidget* paginaLista() const { return m_pgLista; }
    QWidget* paginaCadastro() const { return m_pgCadastro; }
    // A double-click on the list runs Alterar.
    void setDuploCliqueAltera(bool sim);
    // A click on a column title sorts the list by that column, the next click on it the other
    // way round (OrdenaColunaGrid), and the list goes to its first row.
    void setOrdenaPorTitulo(bool sim);

    // The entity edit and its lookup button. sql: the lookup's statement (the family's own when
    // empty); aoEscolher: what else the chosen row fills (COD_TCE into UG_CODIGO). With
    // verificaSaida (families A and C) leaving the edit with an entity TABEMPRESA lacks opens
    // the lookup.
    void adicionaEntidade(QLineEdit* ed, QPushButton* loc, bool verificaSaida, const QString& sql = QString(),
                          std::function<void(const QHash<QString, fb::Value>&)> aoEscolher = {});
    void pesquisaEntidade();
    // Leaving the entity edit (or an edit that shares its handler) with an entity TABEMPRESA
    // lacks opens the lookup; an empty edit does nothing.
    void confereEntidadeNaSaida();
    // A code field whose lookup lists the codes it may hold (leaving it with a code the list
    // lacks opens the lookup): Confirmar refuses a code the list does not hold, after the
    // required fields and before the screen's own checks, naming the field by its label; the
    // focus goes to the field and what was typed stays. existe answers for the trimmed,
    // non-blank text of an enabled field. The entity edit with an exit check is one ("Entidade").
    // With pesquisa, leaving the enabled field with such a code runs it (the screen's lookup).
    void adicionaCodigoDaLista(QLineEdit* ed, const QString& rotulo, std::function<bool(const QString& codigo)> existe,
                               std::function<void()> pesquisa = {});
    // Whether every bound box holds a value of its kind and every masked one is filled (or empty):
    // the family's message naming the first that does not, with the focus on it, otherwise.
    // Confirmar runs it, and so does whatever builds a value from the boxes (a document's name).
    bool confereValoresDigitados();
    // PesquisaNaSaida with the frame's Confirmar and Fechar/Cancelar.
    void pesquisaNaSaida(QLineEdit* ed, const std::function<void()>& pesquisa);
    // Whether the query, the code bound to its one parameter (as a number when it is one), gives
    // a row: in the session's partition, as every query of the screens.
    bool existeNaConsulta(const QString& sql, const QString& parametro, const QString& codigo) const;
    // Whether a court table file holds the code in the column (a missing file raises its error).
    static bool existeNoXml(const QString& arquivo, const QString& coluna, const QString& codigo);
    void setRotuloEntidade(const QString& rotulo) { m_rotuloEntidade = rotulo; }
    // A screen whose save tolerates refused rows differently from its family (its deletion keeps
    // the family's).
    void defineToleranciaGravacao(int tolerancia) { m_toleranciaGravacao = tolerancia; }
    // A lookup writes its choice straight into the row, which must be in insert or edit: the
    // platform's not-in-edit error otherwise (after Cancelar nothing is written).
    void exigeEdicao() const;
    // Runs a handler as the application's exception handler would receive what it lets escape:
    // the Portuguese translation is shown and the screen stays as it was. False when it threw.
    bool protegido(const std::function<void()>& f);
    // What Incluir, Alterar and a confirmed save do beyond the frame (a screen's own state).
    std::function<void(bool novo)> aoEntrarEdicao;
    std::function<void()> aposGravar;
    // Wraps the save (the attachments go up before it and are taken back when it fails).
    std::function<bool(const std::function<bool()>& salva)> gravacao;
    // Excluir on a non-empty list: false stops before the question (a screen's own refusal);
    // after a committed deletion, what the screen does besides.
    std::function<bool()> antesExcluir;
    // Cancelar of the two-page layout: the first press (false) or the second, back to the list.
    std::function<void(bool lista)> aposCancelar;
    std::function<void()> aposExcluir;

    // The handlers, as the buttons run them.
    void incluir();
    void alterar();
    void excluir();
    bool confirmar();
    void fechar();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void entraEdicao(bool novo);
    void modoLista();
    void descartaPendentes();
    void mostraNada(bool alterar);
    app::FamiliaMensagens mensagens() const;
    int tolerancia() const;
    bool confereCodigosDaLista();
    bool confereMascaras();
    bool confereTipos();
    void focaCampo(QWidget* campo);
    bool entidadeExiste(const QString& codigo) const;

    FamiliaCadastro m_familia;
    std::optional<int> m_toleranciaGravacao;
    QHBoxLayout* m_botoesLista = nullptr;
    app::TClientDataSet* m_cds;
    app::TFDConnection* m_conn;
    QList<std::tuple<QString, QString, QWidget*>> m_obrigatorios;
    QLabel* m_titulo = nullptr;
    QWidget* m_painelRegistro = nullptr;
    QTabWidget* m_paginas = nullptr;
    QWidget* m_pgLista = nullptr;
    QWidget* m_pgCadastro = nullptr;
    QTableView* m_grade = nullptr;
    app::DataSetModel* m_modelo = nullptr;
    QPushButton* m_incluir = nullptr;
    QPushButton* m_alterar = nullptr;
    QPushButton* m_excluir = nullptr;
    QPushButton* m_confirma = nullptr;
    QPushButton* m_fechar = nullptr;
    QLineEdit* m_entidade = nullptr;
    QPushButton* m_locEntidade = nullptr;
    QString m_sqlEntidade;
    std::function<void(const QHash<QString, fb::Value>&)> m_aoEscolherEntidade;
    QString m_rotuloEntidade = QStringLiteral("Entidade");
    struct CodigoDaLista
    {
        QLineEdit* ed;
        QString rotulo;
        std::function<bool(const QString&)> existe;
    };
    QList<CodigoDaLista> m_codigosDaLista;
};

} // namespace orvek::entry
