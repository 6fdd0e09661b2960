#pragma once
// The grid editor behind the court-code tools: the correlation screens (an entity list, maybe
// a month, a grid whose editable columns the user completes) and the filtered grid editors
// (a filter line over the screen's own selection). Each screen is a small description: the
// selection, the columns and which of them may change, the table written and how a changed
// row is found there, plus the odd button of its own. Saving is the same everywhere: the
// pending cell posted, one transaction, no refused row allowed, "Salvo com sucesso!" and a
// reload, or "Erro ao Gravar o Registro!" with the user's changes kept in the grid.
#include "app/dataset/clientdataset.h"

#include "app/shared/mensagens.h"
#include "app/ui/cadastro/valoresdigitados.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace orvek::app {
class DataSetModel;
class TFDConnection;
class TFDQuery;
} // namespace orvek::app

namespace orvek::tools {

class TFrmEditorGrade;

struct ColunaGrade
{
    QString campo{};
    QString titulo{}; // the field's name when empty
    bool editavel = false;
    QString formato{};
    QStringList lista{}; // pick list of an editable column
    int guarda = 0;      // characters of a chosen entry that the column keeps; 0: all of it
    QString mascara{};   // input mask of an editable column (Qt's form)
    // the kind of value an editable column takes, where the screen's layout names it; without one
    // the column's own type decides (a user's table may keep as text what the layout calls a number)
    std::optional<entry::RegraValor> regra{};
};

// What the user has chosen when the rows are loaded.
struct EstadoGrade
{
    std::optional<qint64> entidade{}; // none: every entity
    int mes = 0;                      // 1 to 12 when the screen has a month list
    int filtro = -1;                  // index of the filter column; -1: none chosen
    QString textoFiltro{};
    QList<bool> opcoes{}; // the screen's check boxes, in order
};

struct ConsultaGrade
{
    QString sql{};
    QList<QPair<QString, fb::Value>> parametros{};
};

// One grid: its selection, columns and where its changes go.
struct GradeDados
{
    QString nome{}; // the client dataset's name
    std::function<ConsultaGrade(const EstadoGrade&)> consulta{};
    QList<ColunaGrade> colunas{};
    QString tabela{};     // empty: the grid is read-only
    QStringList chaves{}; // rows found by these; by every loaded column when empty
    bool ordenaPorTitulo = true;
    bool insereLinhas = false; // rows are neither inserted nor deleted otherwise
};

enum class CoresGrade {
    Colunas,      // information columns cream, editable columns green
    Linhas,       // $E6EFEF / $EFF7F7 by record number, selection $9CDEF7
    LinhasVerdes, // $C5DADA / $F7F9F9, selection $6CB6FF
};

enum class ListaEntidade {
    Nenhuma,
    SemSelecao, // every entity until one is chosen
    Primeira,   // the first entity chosen
    Posicao,    // the position the screen's settings give (entidadeInicial)
};

struct BotaoGrade
{
    QString texto{};
    std::function<void(TFrmEditorGrade&)> acao{};
};

struct DescricaoGrade
{
    QString classe{};  // object name of the screen
    QString legenda{}; // window caption
    QString titulo{};  // header band
    QString tituloLista{};
    QString rodape{};
    QString dica{}; // a hint line under the title
    ListaEntidade entidade = ListaEntidade::Nenhuma;
    QString rotuloEntidade = QStringLiteral("Tipo de Entidade");
    bool particao = false;                    // entities and rows of the open partition only
    bool listaMes = false;                    // "Periodo", "01 - JANEIRO" to "12 - DEZEMBRO"
    int entidadeInicial = 0;                  // ListaEntidade::Posicao
    int mesInicial = 0;                       // position of the month first chosen
    QList<QPair<QString, QString>> filtros{}; // caption, column (as the selection names it)
    // A search on the first filter column alone: this label, the text and "Pesquisar".
    QString rotuloPesquisa{};
    QStringList opcoes{}; // check boxes, ticked when the screen opens
    GradeDados principal{};
    std::optional<GradeDados> detalhe{};
    QList<QPair<QString, QString>> ligacao{}; // (detail field, master field)
    QString tituloDetalhe{};
    // Contracts and addenda: the master committed first, the detail after it in a
    // transaction of its own, each with its own failure message.
    bool detalheDepoisDoMestre = false;
    QString erroMestre = QStringLiteral("Erro ao Gravar o Registro!");
    // The buttons and save texts of the screens that keep their own.
    QString textoGravar = QStringLiteral("Gravar");
    QString textoFechar = QStringLiteral("Fechar");
    QString sucesso = QStringLiteral("Salvo com sucesso!");
    MsgTipo tipoSucesso = MsgTipo::Informacao;
    // Every refused row collected instead of stopping at the first; the failure message then
    // is this text, a line break and the database's own text (none: the translated message
    // first and the failure message after it).
    bool coletaErros = false;
    QString erroComDetalhe{};
    CoresGrade cores = CoresGrade::Colunas;
    QList<BotaoGrade> botoes{};
    // Runs inside the save's transaction before the changes are applied and after (true),
    // for work that must share it (the ledger lock); throwing fails the save.
    std::function<void(app::TFDConnection&, const EstadoGrade&, bool depois)> naTransacao{};
    // After every load (labels that follow the rows, notices).
    std::function<void(TFrmEditorGrade&)> aposCarregar{};
    // After "Filtrar" has loaded the rows.
    std::function<void(TFrmEditorGrade&)> aposFiltrar{};
    // A key pressed in the main grid; true when the screen has handled it.
    std::function<bool(TFrmEditorGrade&, QKeyEvent*)> tecla{};
    // The main grid's current row has changed (click, arrows, load).
    std::function<void(TFrmEditorGrade&)> aoMudarLinha{};
    // A cell's own background in the main grid (a missing code in red); none: the grid's colours.
    std::function<std::optional<QColor>(const app::TClientDataSet&, int linha, const QString& campo)> fundo{};
};

struct ContextoGrade
{
    // The session's connection: the dataset layer keeps the grids' statements to its partition.
    app::TFDConnection* conexao = nullptr;
};

// " AND <coluna> LIKE ?" for the chosen filter (the text bound, compared as the database
// compares text), or nothing when no column is chosen or the text is empty. `primeira`:
// the selection has no WHERE of its own yet.
void AplicaFiltroGrade(const DescricaoGrade& d, const EstadoGrade& e, ConsultaGrade& c, bool primeira = false);

class TFrmEditorGrade : public QDialog
{
    Q_OBJECT
public:
    TFrmEditorGrade(DescricaoGrade descricao, ContextoGrade contexto, QWidget* parent = nullptr);
    ~TFrmEditorGrade() override;

    void FormShow();
    void Carregar();
    // "Gravar": true when everything was saved (and the rows loaded again).
    bool BtnConfirmaClick();
    // Posts a cell edit still open in the grids.
    void PostaPendente();

    EstadoGrade estado() const;
    const DescricaoGrade& descricao() const { return m_d; }
    app::TClientDataSet* Cds() const { return m_cds.get(); }
    app::TClientDataSet* CdsDetalhe() const { return m_cdsDet.get(); }
    app::TFDConnection& conexao() const { return *m_ctx.conexao; }

    QComboBox* ComboTipoENT = nullptr;
    QComboBox* ComboMes = nullptr;
    QComboBox* CbFiltro = nullptr;
    QLineEdit* EdFiltro = nullptr;
    QPushButton* BtFiltrar = nullptr;
    QList<QCheckBox*> Opcoes;
    QTableView* Dbxml = nullptr;
    QTableView* GradeDetalhe = nullptr;
    QLabel* LabInfo = nullptr; // a line under the grids the screens may use
    QProgressBar* Progresso = nullptr;
    QList<QPushButton*> Botoes;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* e) override;

private:
    void montaGrade(const GradeDados& g, std::unique_ptr<app::TFDQuery>& q, std::unique_ptr<app::TClientDataSet>& cds,
                    std::unique_ptr<app::DataSetModel>& modelo, QTableView*& vista);
    void abre(const GradeDados& g, app::TClientDataSet& cds, app::TFDQuery& q, const EstadoGrade& e);
    bool aplica(const QList<app::TClientDataSet*>& conjuntos, const QString& erro);

    DescricaoGrade m_d;
    ContextoGrade m_ctx;
    std::unique_ptr<app::TFDQuery> m_query;
    std::unique_ptr<app::TClientDataSet> m_cds;
    std::unique_ptr<app::DataSetModel> m_modelo;
    std::unique_ptr<app::TFDQuery> m_queryDet;
    std::unique_ptr<app::TClientDataSet> m_cdsDet;
    std::unique_ptr<app::DataSetModel> m_modeloDet;
    bool m_mostrado = false;
    bool m_carregando = false;
};

// A court or table-definitions file of a folder, its name matched in any letter case (the court
// spells its files either way).
QString ArquivoDaPasta(const QString& pasta, const QString& nome);

// The screen's context over the program's main data module; false (after telling the user)
// when no exercise database is open.
bool ContextoDoPrograma(ContextoGrade& c);

} // namespace orvek::tools
