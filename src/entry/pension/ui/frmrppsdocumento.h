#pragma once
// The pension fund's investment documents, one PDF per row for the court, on one-window screens
// with locking: the annual investment policy (18.04), the evaluation reports (18.05) and the
// constituted reserves (18.07), an investment's supporting documents (18.02), the manager of the fund's resources with the certificate
// (18.06); and, on the same frame without a document, the portfolio's
// profitability (18.09) and each investment's profitability of the previous exercise (18.15).
// One class serves them; each is a row of TelasDocumento().
// The type lists are plain drop-downs: they show the row's code and write it only when the
// user picks an item (the empty last item changes nothing).
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

enum class ControleDoc {
    Texto,
    Digitos,     // only 0..9 typed
    Ano,         // a year of four digits, refused by name on Confirmar when it is none
    MesDigitado, // a month 01..12 typed into an edit, refused by name when it is none
    Valor,
    Data,
    Mes,          // "00", "99", "01".."12"
    Codigo,       // a plain list whose item's first character is the stored number
    Ata,          // the minutes number, formatted on leaving the edit
    Arquivo,      // the court file name with the choose and view buttons
    Investimento, // the code of a ZOVEV_INVEST row, its number and type shown beside it
    Pesquisa,     // a code checked on leaving the edit, the lookup opened when no row has it
    SimNao,       // two radio buttons, "Sim" = 'S' and "Não" = 'N'
    Tribunal,     // a code of one of the court's internal tables, its description beside it
    NumeroInvest, // an investment or authorisation number nnnnn/yyyy, checked on leaving the edit
    NumeroTitulo, // a bond or authorisation number, padded on leaving the edit (123/24 -> 00123/0024)
    Quota,        // a quota text, stored in its one form on leaving the edit
};

// The lookup of a Pesquisa field: the row is sought with `confere` (the typed text bound to
// :VALOR; its NOME is shown beside the edit), else the search dialog opens and its `coluna` is
// copied into the field.
struct PesquisaDoc
{
    QString titulo{};
    QString sql{};
    QString confere{};
    QString coluna{};
    bool numerico = false; // the code is an integer
    // Tribunal: the table's file in the court program's folder and its description column.
    QString arquivo{};
    QString colunaNome{};
    bool pesquisaSeVazio = true;  // leaving the edit empty opens the lookup
    bool mostraNome = true;       // the name found is shown beside the edit
    bool pesquisaSeFaltar = true; // a code no row has opens the lookup (else only the name is emptied)
};

// The items of a Codigo list read on show from one of the court's internal tables: the code
// zero-filled to `largura` + " - " + the description; the item's leading code is stored.
struct ItensTribunal
{
    QString arquivo{};
    QString colunaCodigo{};
    QString colunaDescricao{};
    // The item shows the description alone (cut to this width when above 0) and keeps its code
    // apart; only the rows of these codes when the list is not empty.
    bool soDescricao = false;
    int larguraDescricao = 0;
    QStringList codigos{};
};

struct CampoDoc
{
    QString rotulo{};
    QString campo{};
    ControleDoc tipo = ControleDoc::Texto;
    QString nome{};      // the control's name
    QStringList itens{}; // Codigo: the items (a dependent list: the items of code 1)
    QString refaz{};     // Codigo: the field whose list is refilled when this one changes
    PesquisaDoc pesquisa{};
    QString habilitaCom{}; // enabled only while this SimNao field holds 'S'
    ItensTribunal itensTribunal{};
    int larguraCodigo = 1;    // Codigo: the characters of the item's leading code
    QStringList valores{};    // Mes: the value stored for each item (the item itself when empty)
    bool aceitaZeros = false; // NumeroInvest: "00000" is a valid first part (authorisations)
    bool zeroAoSair = false;  // Valor: left empty, it becomes "0,00"
};

class TFrmRPPSDocumento;

struct TelaDocumento
{
    QString classe;
    QString menu;
    QString legenda;
    QString titulo;
    QString cds;
    QString campoEntidade = QStringLiteral("ENTIDADE"); // empty: the screen has no entity
    QList<CampoDoc> campos;                             // in tab order, after the entity
    // Confirmar's tests in order: field (or "ENTIDADE") and the whole message.
    QList<QPair<QString, QString>> testes;
    QList<app::DataSetColumn> colunas;
    QString prefixo; // of the court file name (empty: the screen has no document)
    int largura = 0; // of the court file name's column and layout field
    // The year, month and number the court file name is formed from.
    std::function<QStringList(const TFrmRPPSDocumento&)> fontesNome;
    // The items of a dependent list for the code chosen in the list it depends on.
    std::function<QStringList(const QString& campo, int codigo)> itensDependentes;
    // The exercise column set to the open database's exercise at every save (empty: none).
    QString campoExercicio;
    // Tests that depend on the row's values, in place of `testes`.
    std::function<bool(TFrmRPPSDocumento&)> testesProprios;
    // Values of a new row.
    std::function<void(app::TClientDataSet&)> aoIncluir;
    // A new choice is ignored while the row names a document kept in the database.
    bool mantemDocumentoDoBanco = false;
    // Excluir: false refuses the deletion (the screen's own message shown).
    std::function<bool(TFrmRPPSDocumento&)> antesExcluir;
    // The save's refused-row tolerance when it differs from the frame's.
    std::optional<int> toleranciaGravacao;
    // "Imprimir" beside the buttons opens the investments report's selection.
    bool imprimeInvestimentos = false;
    // Lookup fields whose name shows the current row's value also while browsing (on show and
    // at every row change), empty when no row has it.
    QStringList rotulosDaLinha;
    // Other edits whose exit checks the entity as the entity edit's does.
    QStringList confereEntidadeEm;
    // After the court's lists were read on show, before the list is re-read.
    std::function<void(TFrmRPPSDocumento&)> aoMostrar;
    // The court program's folder is asked on show (its warnings shown) although no list of the
    // screen reads it.
    bool pedePastaAoMostrar = false;
};

const QList<TelaDocumento>& TelasDocumento();
const TelaDocumento* TelaDocumentoPorClasse(const QString& classe);

class TFrmRPPSDocumento : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPSDocumento(const TelaDocumento& tela, app::TClientDataSet& cds, app::TFDConnection& conn,
                      QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    const TelaDocumento& tela() const { return m_tela; }
    QLineEdit* edEntidade() const { return m_entidade; }
    QWidget* controle(const QString& campo) const;
    QString texto(const QString& campo) const; // what the control shows
    bool temDocumento() const { return m_anexos != nullptr; }
    AnexosRN& anexos() { return *m_anexos; }
    // The number and type of the investment the code field names (empty when none).
    QString rotuloInvestimento() const;
    // The court program's folder, asked on show (the main form's parameter file by default).
    std::function<QString()> pastaTribunal;
    QString exercicio() const { return m_exercicio; }
    // The name shown beside a Pesquisa field.
    QString rotuloPesquisa(const QString& campo) const;
    // For a screen's own tests: whether the control shows nothing, and the refusal in the box
    // "Atenção" with the focus on the control (false).
    bool emBranco(const QString& campo) const;
    bool pede(const QString& mensagem, const QString& campo);
    // Leaving a Pesquisa field.
    void confere(const QString& campo);
    // Leaving a NumeroInvest field: the number normalised, or its refusal (false).
    bool confereNumero(const CampoDoc& c);
    // The court file name the row would get now (empty when it cannot be formed).
    QString nomeDocumento();
    // Shows the row's codes in the plain lists.
    void mostraCodigos();
    // The names beside the fields of rotulosDaLinha, from the current row.
    void mostraRotulosDaLinha();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool testa();
    void formataAtas();
    // Leaving the investment code: its label, or the investment lookup when no row has it.
    void confereInvestimento(bool pesquisaSeFaltar);
    QString exercicioAberto() const;
    void escolheCodigo(const CampoDoc& c, int indice);
    void refazDependente(const CampoDoc& c, int codigo);

    TelaDocumento m_tela;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QLineEdit* m_entidade = nullptr;
    QHash<QString, QWidget*> m_controles;
    QLabel* m_rotuloInvestimento = nullptr;
    QHash<QString, QLabel*> m_rotulos;
    QString m_pastaTribunal;
    QString m_exercicio;
    void confereTribunal(const CampoDoc& c);
    // What the list of a Pesquisa or Tribunal field, or the investments, give for a code: the
    // name of its row (empty when not shown), nothing when no row has it.
    std::optional<QString> nomeNaLista(const CampoDoc& c, const QString& valor);
    std::optional<QString> nomeNoTribunal(const CampoDoc& c, const QString& valor) const;
    std::optional<QString> nomeInvestimento(const QString& codigo);
    void carregaItensTribunal();
    void habilitaDependentes();
    void pesquisa(const CampoDoc& c);
    QWidget* m_painelDependente = nullptr;
    QString m_campoHabilita;
    void limpaRotulos();
};

// Registers the screens with the manual-entry list.
void RegistraTelasDocumentoRPPS();

} // namespace orvek::entry
