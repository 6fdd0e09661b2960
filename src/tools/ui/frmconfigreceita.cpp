/*
 * Lets the user complete the link between the program's revenue records and the court's codes, in
 * four lists on the pages of one dialog. FormShow opens the lists through abre, which also decides
 * which fields can be written. F3 and F4 call search functions handed in from outside, and their
 * result is posted to the current row. Changes stay in the client datasets until BtnConfirmarClick
 * writes them together. Two search dialogs supply the values: one reads the court's catalogue from
 * a packet file, the other queries collections. RegistraConfigReceita joins these parts and hangs
 * the dialog on the main menu.
 */
#include "tools/ui/frmconfigreceita.h"

#include "app/basedados.h"
#include "app/dataset/salvar.h"
#include "app/ui/caracteresgravacao.h"
#include "app/classecadcli.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmprincipal.h"
#include "tools/filtropacote.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// The selection can be linked only after setModel, because the view creates its selection model at
// that moment. Linking earlier would tie the dataset to a selection model that is no longer used.
QTableView* NovaGrade(app::DataSetModel* modelo, QWidget* dono, bool editavel)
{
    auto* g = new QTableView(dono);
    g->setModel(modelo);
    modelo->ligaSelecao(g->selectionModel());
    // Editable grids select single cells, so that the cell to be typed in is clear; the others
    // select whole rows and have their edit triggers switched off.
    g->setSelectionBehavior(editavel ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    if (!editavel)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionsClickable(true);
    return g;
}

// The discount-type cell: the list's entries, the field keeps the two-digit code.
class TipoDescontoDelegate : public QStyledItemDelegate
{
public:
    // The delegate is set on a whole grid, so it keeps the number of the one column that gets the
    // list. The three overrides below hand the other columns to the base class.
    TipoDescontoDelegate(int coluna, QObject* parent) : QStyledItemDelegate(parent), m_coluna(coluna) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != m_coluna)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* c = new QComboBox(parent);
        c->addItems(TFrmConfigReceita::TiposDesconto());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* c = qobject_cast<QComboBox*>(editor);
        if (!c || index.column() != m_coluna)
            return QStyledItemDelegate::setEditorData(editor, index);
        // Matches the stored code with the first two characters of each entry: 05 selects
        // "05-Desconto INSS". An empty or unknown code gives -1, so the box shows no choice
        // instead of suggesting the first type.
        const QString atual = index.data(Qt::EditRole).toString();
        int i = -1;
        for (int k = 0; k < c->count() && i < 0; ++k)
            if (c->itemText(k).left(2) == atual)
                i = k;
        c->setCurrentIndex(i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* c = qobject_cast<QComboBox*>(editor);
        if (!c || index.column() != m_coluna)
            return QStyledItemDelegate::setModelData(editor, model, index);
        // Without a choice the field is left as it was. Opening and leaving the cell therefore
        // keeps a code that is not in the list.
        if (c->currentIndex() >= 0)
            model->setData(index, c->currentText().left(2), Qt::EditRole);
    }

private:
    int m_coluna;
};

// The type is checked before the cast, since only a key press can be read as a QKeyEvent here.
// Letting other events through matters because the filters see everything the grid receives.
bool Tecla(QEvent* e, std::initializer_list<int> teclas)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    for (int t : teclas)
        if (k == t)
            return true;
    return false;
}

// The main form is looked up by name in the creation registry, so no include of a global pointer
// is needed. An empty result covers both a missing form and a form without a folder, and the menu
// action stops on it.
QString PastaAplic()
{
    auto* f = qobject_cast<app::TFrmPrincipalOV8*>(app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

const QString TextoAjudaF3 = QStringLiteral("F3 - Pesquisa uma Conta de Receita do TCE.");
const QString TextoAjudaDelete = QStringLiteral("DELETE - Apaga o Código da Receita do TCE selecionada.");
const QString TextoAjudaF4 = QStringLiteral("F4 - Pesquisa uma Receita Realizada.");

} // namespace

// --- court revenue catalogue ------------------------------------------------------------------

TFrmPesqReceitasTCE::TFrmPesqReceitasTCE(QString pastaAplic, int ano, QWidget* parent)
    : QDialog(parent), AnoAtu(ano), m_pasta(std::move(pastaAplic))
{
    setObjectName(QStringLiteral("TFrmPesqReceitasTCE"));
    setWindowTitle(QStringLiteral("Pesquisar Receitas TCE"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Selecione uma Rúbricas de Receita do TCE."), this));
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Localizar pelo código ou descrição da Rúbrica"), this));
    EdPesquisa = new QLineEdit(this);
    linha->addWidget(EdPesquisa, 1);
    auto* pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    linha->addWidget(pesquisar);
    raiz->addLayout(linha);
    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("CdsReceitasTCE"));
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    m_modelo->setColumns({{QStringLiteral("ESPRC_CODIGO"), QStringLiteral("Cód. Receita"), {}, false},
                          {QStringLiteral("ESPRC_DESCRICAO"), QStringLiteral("Descrição da Receita"), {}, false},
                          {QStringLiteral("ESPRC_TIPO_CONTA"), QStringLiteral("Tipo Conta"), {}, false}});
    DBGrid1 = NovaGrade(m_modelo.get(), this, false);
    // The filter sits on the grid alone: Enter there transfers the row, while Enter in the search
    // box keeps its normal handling by the dialog.
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);
    raiz->addWidget(
        new QLabel(QStringLiteral("Selecione a grade e tecle: ESC - Sair / ENTER ou DUPLO CLICK - Transferir."), this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
    connect(pesquisar, &QPushButton::clicked, this, &TFrmPesqReceitasTCE::BtnPesquisarClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmPesqReceitasTCE::Transfere);
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(800, 500);
}

TFrmPesqReceitasTCE::~TFrmPesqReceitasTCE()
{
    // The model holds a plain pointer to the dataset, so it is released first, whatever the order
    // in which the members are declared.
    m_modelo.reset();
}

// Seeds the search box and runs the first search. PesquisasPadrao calls it before exec, so a
// catalogue that cannot be read raises there, before the dialog is on screen.
void TFrmPesqReceitasTCE::FormShow()
{
    EdPesquisa->setText(CodigoPesquisa);
    BtnPesquisarClick();
    EdPesquisa->setFocus();
}

// Loads the catalogue of the year in AnoAtu, for example ESPECIFICACAO_RECEITA_2026.xml for 2026,
// then filters, sorts and places the cursor. Because the packet is loaded before the filter is
// set, a failed read leaves through the exception without a half-filtered list.
void TFrmPesqReceitasTCE::BtnPesquisarClick()
{
    // The file is read again at every search (the court may have replaced it meanwhile).
    m_catalogo = loadPacketFile(ArquivoDaPasta(m_pasta, QStringLiteral("ESPECIFICACAO_RECEITA_%1.xml").arg(AnoAtu)));
    // Shared ownership is needed because the filter function below is kept by the dataset and goes
    // on using this object after the search has returned.
    std::shared_ptr<FiltroPacote> extra;
    // The extra filter refers to columns by position, so it gets the field names in packet order.
    // The same order is rebuilt in nomes, which turns a position back into a name; the two lists
    // have to stay equal.
    if (!FiltroRecDeduz.trimmed().isEmpty()) {
        QStringList colunas;
        for (const PacketField& f : m_catalogo.fields())
            colunas << f.name;
        extra = std::make_shared<FiltroPacote>(FiltroRecDeduz, colunas);
    }
    m_cds->close();
    m_cds->loadFromPacket(m_catalogo);
    const QString texto = EdPesquisa->text();
    const QStringList nomes = [this] {
        QStringList r;
        for (const PacketField& f : m_catalogo.fields())
            r << f.name;
        return r;
    }();
    // Everything is captured by value, so typing in the box changes nothing until the next search.
    // The text may stand anywhere in the code or the description: 11 finds 1112 as well as 4110.
    // Only the description ignores case.
    m_cds->setFilter([texto, extra, nomes](const app::DsRowView& r) {
        if (!texto.isEmpty()) {
            const bool codigo = r.value(QStringLiteral("ESPRC_CODIGO")).toStringOrEmpty().contains(texto);
            const bool descricao
                = r.value(QStringLiteral("ESPRC_DESCRICAO")).toStringOrEmpty().toUpper().contains(texto.toUpper());
            if (!codigo && !descricao)
                return false;
        }
        // Reached only by rows that passed the text test, so both conditions must hold. A null
        // goes over as an invalid QVariant, which the filter can tell apart from an empty text.
        if (extra) {
            return extra->aceita([&r, &nomes](int coluna) -> QVariant {
                const fb::Value v = r.value(nomes.at(coluna));
                return v.isNull() ? QVariant() : QVariant(v.toString());
            });
        }
        return true;
    });
    m_cds->setFiltered(true);
    m_cds->setSort(QStringLiteral("ESPRC_CODIGO"), Qt::AscendingOrder);
    // Dataset cursor and grid are both put on the first row, because codigoEscolhido and Transfere
    // read the current record of the dataset. With no match there is no row to point at.
    if (m_cds->recordCount() > 0) {
        m_cds->first();
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    }
}

// Reads the current record, not the grid's selection. The empty text means that there was no list
// or no row, so callers have to check for rows before they take it as a choice.
QString TFrmPesqReceitasTCE::codigoEscolhido() const
{
    if (!m_cds->active() || m_cds->recordCount() == 0)
        return {};
    return m_cds->value(QStringLiteral("ESPRC_CODIGO")).toStringOrEmpty();
}

void TFrmPesqReceitasTCE::Transfere()
{
    if (!m_cds->active() || m_cds->recordCount() == 0)
        return;
    // A row without an account type is a grouping level and cannot be transferred. The user gets a
    // warning and the dialog stays open for another choice.
    if (m_cds->value(QStringLiteral("ESPRC_TIPO_CONTA")).toStringOrEmpty().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Somente Selecione Dadire Analíticas. Processo Cancelado!"), MsgTipo::Aviso);
        return;
    }
    accept();
}

bool TFrmPesqReceitasTCE::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == DBGrid1 && Tecla(e, {Qt::Key_Return, Qt::Key_Enter})) {
        Transfere();
        // Returning true ends the handling of the key. Otherwise Enter would go on to the dialog,
        // which could press its default button as well.
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

// --- positive collections ---------------------------------------------------------------------

TFrmPesqArrecadacao::TFrmPesqArrecadacao(app::TFDConnection* conexao, int ano, QWidget* parent)
    : QDialog(parent), m_conexao(conexao), m_ano(ano)
{
    setObjectName(QStringLiteral("TFrmPesqArrecadacao"));
    setWindowTitle(QStringLiteral("Pesquisar Receitas Realizadas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Selecione a Receita Origem Realizada"), this));
    m_q = std::make_unique<app::TFDQuery>(m_conexao);
    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("CdsArrecadacao"));
    // The dataset takes its rows and its parameters from this query, so Carregar only has to
    // change the SQL and open the dataset.
    m_cds->setProvider(m_q.get());
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    m_modelo->setColumns({{QStringLiteral("NLANC"), QStringLiteral("N.Lanç."), {}, false},
                          {QStringLiteral("CONTA"), QStringLiteral("Conta Banc."), {}, false},
                          {QStringLiteral("VAREC"), QStringLiteral("Valor Arrecadação"), QStringLiteral("#,##0.00"), false},
                          {QStringLiteral("DTREC"), QStringLiteral("Data Arrec."), {}, false},
                          {QStringLiteral("HISTO"), QStringLiteral("Histórico"), {}, false}});
    DBGrid1 = NovaGrade(m_modelo.get(), this, false);
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFrmPesqArrecadacao::Escolhe);
    resize(800, 450);
}

TFrmPesqArrecadacao::~TFrmPesqArrecadacao()
{
    m_modelo.reset();
}

// Offers the collections an annulment can refer to: positive amounts on a sheet with EXTRA = 'N'
// and an account found in DESCON. The year is taken from DTLAN, not from the DTREC shown in the
// grid. Sorting by amount makes it easy to find the entry that matches an annulled value.
void TFrmPesqArrecadacao::Carregar()
{
    m_cds->close();
    m_q->setSQL(QStringLiteral("SELECT R.NLANC, R.CONTA, R.VAREC, R.DTREC, R.HISTO FROM RECEIT R "
                               "WHERE R.VAREC > 0 AND EXTRACT(YEAR FROM R.DTLAN) = :ANO "
                               "AND EXISTS (SELECT 1 FROM RECDIS S WHERE S.FICHA = R.FICHA AND S.EXTRA = 'N') "
                               "AND EXISTS (SELECT 1 FROM DESCON C WHERE C.CONTA = R.CONTA) "
                               "ORDER BY R.VAREC, R.DTREC"));
    // The parameter belongs to the SQL just set, so it is filled in after setSQL and before open.
    m_cds->setParam(QStringLiteral("ANO"), fb::Value(m_ano));
    m_cds->open();
    if (m_cds->recordCount() > 0) {
        m_cds->first();
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    }
}

void TFrmPesqArrecadacao::Escolhe()
{
    if (!m_cds->active() || m_cds->recordCount() == 0)
        return;
    const fb::Value v = m_cds->value(QStringLiteral("NLANC"));
    // Without a number there is nothing to link, so the dialog stays open.
    if (v.isNull())
        return;
    // The number is copied before accept, so escolhido can answer after the dialog has closed
    // without touching the dataset.
    m_escolhido = v.toInt();
    accept();
}

bool TFrmPesqArrecadacao::eventFilter(QObject* alvo, QEvent* e)
{
    if (alvo == DBGrid1 && Tecla(e, {Qt::Key_Return, Qt::Key_Enter})) {
        Escolhe();
        return true;
    }
    return QDialog::eventFilter(alvo, e);
}

// --- the screen ------------------------------------------------------------------------------

QStringList TFrmConfigReceita::TiposDesconto()
{
    // The first two characters are the code that is stored, so each entry must start with exactly
    // two digits. The codes have gaps, after 32 and after 71, and the position is therefore not
    // the code: 36 stands at index 32. Users of this list have to compare the text, as the
    // delegate does.
    return {QStringLiteral("01-Salário Família"),
            QStringLiteral("02-Salário Maternidade"),
            QStringLiteral("03-Auxílio Funeral"),
            QStringLiteral("04-Auxílio Doença"),
            QStringLiteral("05-Desconto INSS"),
            QStringLiteral("06-Desconto IRRF"),
            QStringLiteral("07-ISSQN"),
            QStringLiteral("08-Pensão Alimentícia"),
            QStringLiteral("09-Contribuição Sindical"),
            QStringLiteral("10-Previdência Municipal"),
            QStringLiteral("11-Pecúlio/Contingenciamento"),
            QStringLiteral("12-Previdência Privada"),
            QStringLiteral("13-Auxílio Alimentação"),
            QStringLiteral("14-Devolução de Valores Diversos"),
            QStringLiteral("15-Previdência Complementar"),
            QStringLiteral("16-Partido Político"),
            QStringLiteral("17-Vale Transporte"),
            QStringLiteral("18-Comissão"),
            QStringLiteral("19-Hora Extra"),
            QStringLiteral("20-Insalubridade"),
            QStringLiteral("21-Adicional por Tempo de Serviço"),
            QStringLiteral("22-Adicional Noturno"),
            QStringLiteral("23-Férias"),
            QStringLiteral("24-Décimo Terceiro"),
            QStringLiteral("25-Periculosidade"),
            QStringLiteral("26-Ajuda de Custo"),
            QStringLiteral("27-Substituições"),
            QStringLiteral("28-Serviços Extraordinários"),
            QStringLiteral("29-Plantão"),
            QStringLiteral("30-Hora-aula"),
            QStringLiteral("31-Auxílio Moradia"),
            QStringLiteral("32-Devolução Auxílio Moradia"),
            QStringLiteral("36-Auxílio Natalidade"),
            QStringLiteral("37-Auxílio Reclusão"),
            QStringLiteral("38-Auxílio Creche"),
            QStringLiteral("39-Auxílio Invalidez"),
            QStringLiteral("40-Auxílio Acidente"),
            QStringLiteral("41-Assitência Pré-escolar"),
            QStringLiteral("42-Aposentadoria por Invalidez Permanente"),
            QStringLiteral("43-Aposentadoria Compulsória"),
            QStringLiteral("44-Aposentadoria Voluntária por Tempo de Contribuição"),
            QStringLiteral("45-Pensão por Morte"),
            QStringLiteral("46-Auxílio Alimentação"),
            QStringLiteral("47-Complemento Constitucional"),
            QStringLiteral("48-Funções Gratificadas"),
            QStringLiteral("49-Cargos Comissionados Incorporados"),
            QStringLiteral("50-Gratificação de Final de Carreira"),
            QStringLiteral("51-Decisão Judicial"),
            QStringLiteral("52-Sexta parte"),
            QStringLiteral("53-Incentivo adicional"),
            QStringLiteral("54-Representação"),
            QStringLiteral("55-Auxílio Transporte"),
            QStringLiteral("56-Abono Permanência"),
            QStringLiteral("57-13º Salário (Diferença)"),
            QStringLiteral("58-Férias (Diferença)"),
            QStringLiteral("59-Teto Remuneratório (Diferença)"),
            QStringLiteral("60-Licença Prêmio"),
            QStringLiteral("61-Férias Indenizadas"),
            QStringLiteral("62-Auxílio-doença"),
            QStringLiteral("63-Verba Indenizatória"),
            QStringLiteral("64-Diferença URV Remuneratório"),
            QStringLiteral("65-Diferença URV Indenizatório"),
            QStringLiteral("66-Diferença URV Juros"),
            QStringLiteral("67-Teto Remuneratório (Desconto)"),
            QStringLiteral("68-Previdência Estadual"),
            QStringLiteral("69-VPNI"),
            QStringLiteral("70-Cumprimento de Mandados"),
            QStringLiteral("71-Falta (devolução)"),
            QStringLiteral("98-Outros Descontos"),
            QStringLiteral("99-Outras Gratificações")};
}

TFrmConfigReceita::TFrmConfigReceita(ContextoGrade contexto, PesquisasReceita pesquisas, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contexto)), m_pesquisas(std::move(pesquisas))
{
    setObjectName(QStringLiteral("TFrmConfigReceita"));
    setWindowTitle(QStringLiteral("Configurar Rúbricas de Receita do Sistema"));
    auto* raiz = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    raiz->addWidget(Paginas, 1);

    const QStringList nomes = {QStringLiteral("CdsDeducoes"), QStringLiteral("CdsReceitas"), QStringLiteral("CdsAnulacoes"),
                               QStringLiteral("CdsTipoDesconto")};
    const QStringList tabelas
        = {QStringLiteral("RECORC_DEDUCOES"), QStringLiteral("RECTAB"), QStringLiteral("RECEIT"), QStringLiteral("RECDIS")};
    // The index i ties everything together: names, tables, titles, pages and m_ds use the same
    // order, 0 for deductions, 1 for revenues, 2 for annulments and 3 for discount types. The key
    // handling and the help texts rely on these numbers too.
    for (int i = 0; i < 4; ++i) {
        Lista& l = m_ds[i];
        l.q = std::make_unique<app::TFDQuery>(m_ctx.conexao);
        l.cds = std::make_unique<app::TClientDataSet>(nomes.at(i));
        app::ProviderOptions o;
        // Rows are found again by key alone, and the key fields are marked later by abre. The
        // table is named explicitly because some of the queries also read columns from other
        // tables.
        o.updateMode = app::UpdateMode::WhereKeyOnly;
        o.updateTable = tabelas.at(i);
        o.refreshAfterUpdate = false;
        l.cds->setProvider(l.q.get(), o);
        // Answers each record error with Skip and shows nothing at this point; BtnConfirmarClick
        // reports the result of the whole save.
        l.cds->onReconcileError = [](app::TClientDataSet&, const app::ApplyError&) { return app::ReconcileAction::Skip; };
        // The lists only complete existing rows.
        l.cds->beforeInsert = [](app::TClientDataSet&) { return false; };
        l.modelo = std::make_unique<app::DataSetModel>(l.cds.get());
    }
    // No column is marked as editable here, although abre leaves COD_TCE writable in the dataset.
    // The code is thus changed with F3 and Delete, not typed into the cell.
    m_ds[0].modelo->setColumns({{QStringLiteral("COD_TCE"), QStringLiteral("Receita do Aplic"), {}, false},
                                {QStringLiteral("CODRE"), QStringLiteral("Receita do ZEVA"), {}, false},
                                {QStringLiteral("CODRE_REF"), QStringLiteral("Cód.Referência"), {}, false},
                                {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Conta no Sistema"), {}, false},
                                {QStringLiteral("FICHA"), QStringLiteral("Ficha Orç "), {}, false}});
    QList<app::DataSetColumn> receitas
        = {{QStringLiteral("CODRE_ORIGEM"), QStringLiteral("Receita do Aplic"), {}, true},
           {QStringLiteral("CODRE"), QStringLiteral("Receita do ZEVA"), {}, false},
           {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Conta no Sistema"), {}, false},
           {QStringLiteral("VALIDO"), QStringLiteral("Válido"), {}, true},
           {QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, true}};
    // Adds N1 to N10. FormShow builds the same ten names for its SELECT and for the writable
    // fields, so a change in the number of levels has to be made in both places.
    for (int n = 1; n <= 10; ++n)
        receitas.append({QStringLiteral("N%1").arg(n), QStringLiteral("Nivel %1").arg(n), {}, true});
    m_ds[1].modelo->setColumns(receitas);
    m_ds[2].modelo->setColumns({{QStringLiteral("NLANC"), QStringLiteral("Nº Lançto Rec."), {}, false},
                                {QStringLiteral("FICHA"), QStringLiteral("Ficha"), {}, false},
                                {QStringLiteral("DTREC"), QStringLiteral("Data Receita"), {}, false},
                                {QStringLiteral("CONTA"), QStringLiteral("Conta"), {}, false},
                                {QStringLiteral("HISTO"), QStringLiteral("Descrição"), {}, false},
                                {QStringLiteral("VAREC"), QStringLiteral("Valor"), QStringLiteral("#,##0.00"), false},
                                {QStringLiteral("NLANC_ANULA"), QStringLiteral("Nº Lançto Rec. Anulada"), {}, true}});
    m_ds[3].modelo->setColumns({{QStringLiteral("FICHA"), QStringLiteral("Ficha"), {}, false},
                                {QStringLiteral("CODRE"), QStringLiteral("Receita"), {}, false},
                                {QStringLiteral("NOMRE"), QStringLiteral("Descrição"), {}, false},
                                {QStringLiteral("TIPO_DESC_MT"), QStringLiteral("Tipo Desconto"), {}, true}});

    const QStringList titulos
        = {QStringLiteral("Deduções"), QStringLiteral("Todas as Receitas"),
           QStringLiteral("Receitas de Anulação e Desconto"), QStringLiteral("Configurar Tipo Desconto")};
    const QStringList cabecalhos = {QStringLiteral("Configurar Rúbricas de Receitas do Sistema"),
                                    QStringLiteral("Configurar Rúbricas de Receitas Inválidas para o Aplic"),
                                    QStringLiteral("Configurar Lançamentos de Receitas sem Referencia na Anulação e Desconto"),
                                    QStringLiteral("Configurar Tipo de Desconto ")};
    for (int i = 0; i < 4; ++i) {
        auto* pagina = new QWidget(Paginas);
        auto* v = new QVBoxLayout(pagina);
        auto* cabecalho = new QLabel(cabecalhos.at(i), pagina);
        QFont negrito = cabecalho->font();
        negrito.setBold(true);
        cabecalho->setFont(negrito);
        v->addWidget(cabecalho);
        if (i == 0)
            LabDeducoes = cabecalho;
        Lista& l = m_ds[i];
        l.grade = NovaGrade(l.modelo.get(), pagina, i != 0);
        // Drops the "Cds" prefix and puts "Grade" in front: CdsReceitas becomes GradeReceitas.
        // This gives each grid a distinct name by which it can be found.
        l.grade->setObjectName(nomes.at(i).mid(3).prepend(QStringLiteral("Grade")));
        v->addWidget(l.grade, 1);
        if (i == 1) {
            auto* rodape = new QLabel(
                QStringLiteral("Utilizada somente para conferencia dos Niveis das Receitas e sua validade."), pagina);
            QFont f = rodape->font();
            f.setBold(true);
            rodape->setFont(f);
            rodape->setStyleSheet(QStringLiteral("color: red;"));
            v->addWidget(rodape);
        }
        // The fourth page has no search or delete key, so its grid keeps the normal key handling.
        if (i < 3)
            l.grade->installEventFilter(this);
        // Deductions by the clicked column; the revenue codes and annulments toggle the order.
        connect(l.grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, i](int coluna) {
            if (i == 3)
                return;
            // value returns an empty column for an index out of range, and the empty field name
            // then ends the click. A closed list, such as the deductions when none are configured,
            // cannot be sorted either.
            const QString campo = m_ds[i].modelo->columns().value(coluna).field;
            if (campo.isEmpty() || !m_ds[i].cds->active())
                return;
            if (i == 0)
                m_ds[i].cds->setSort(campo, Qt::AscendingOrder);
            else
                m_ds[i].cds->sortBy(campo);
        });
        Paginas->addTab(pagina, titulos.at(i));
    }
    // Column 3 is TIPO_DESC_MT in the list set above; if the columns move, this number must move
    // with them. The view does not take ownership of a delegate, so the grid is given as its
    // parent to free it.
    m_ds[3].grade->setItemDelegate(new TipoDescontoDelegate(3, m_ds[3].grade));

    LabAjuda1 = new QLabel(this);
    LabAjuda2 = new QLabel(this);
    raiz->addWidget(LabAjuda1);
    raiz->addWidget(LabAjuda2);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(confirmar);
    botoes->addWidget(fechar);
    raiz->addLayout(botoes);
    connect(confirmar, &QPushButton::clicked, this, [this] { BtnConfirmarClick(); });
    connect(fechar, &QPushButton::clicked, this, &TFrmConfigReceita::BtnFecharClick);
    connect(Paginas, &QTabWidget::currentChanged, this, &TFrmConfigReceita::mostraAjuda);
    // Adding the first tab already made it current, before the signal was connected. Without this
    // direct call both labels would stay empty until the user changed pages.
    mostraAjuda();
    resize(1100, 650);
}

TFrmConfigReceita::~TFrmConfigReceita()
{
    // The four models go before their datasets, to which they hold plain pointers.
    for (Lista& l : m_ds)
        l.modelo.reset();
}

void TFrmConfigReceita::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can be shown more than once. Loading only the first time keeps a later show from
    // reopening the lists and dropping changes that were not saved yet.
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

// The annulment page shows the F4 line alone, the first two pages show F3 and Delete, and the
// discount page shows neither. The keys named here must match the pages that Tecla accepts.
void TFrmConfigReceita::mostraAjuda()
{
    const bool anulacao = Paginas->currentIndex() == 2;
    LabAjuda1->setText(anulacao ? TextoAjudaF4 : TextoAjudaF3);
    LabAjuda2->setText(anulacao ? QString() : TextoAjudaDelete);
    const bool visivel = Paginas->currentIndex() < 3;
    LabAjuda1->setVisible(visivel);
    LabAjuda2->setVisible(visivel && !anulacao);
}

// Opens one list and sets the rules of its fields. The key fields must be part of the SELECT,
// since updates find the row by them, and a field missing from editaveis becomes read-only.
void TFrmConfigReceita::abre(Lista& l, const QString& sql, const QStringList& chaves, const QStringList& editaveis)
{
    l.cds->close();
    l.q->setSQL(sql);
    l.cds->open();
    // Runs after open because the fields are known only from the result. No field stays required:
    // these rows already exist, and a column left empty in the database must not stop the post of
    // another one.
    for (int i = 0; i < l.cds->fieldCount(); ++i) {
        app::DsField& f = l.cds->fieldDef(l.cds->field(i).name);
        f.required = false;
        f.inKey = chaves.contains(f.name, Qt::CaseInsensitive);
        f.readOnly = !editaveis.contains(f.name, Qt::CaseInsensitive);
    }
    if (l.cds->recordCount() > 0) {
        l.cds->first();
        l.grade->setCurrentIndex(l.grade->model()->index(0, 0));
    }
}

// Fills the lists one after the other inside one try. If a query fails, the error is shown and the
// lists after it stay closed; the keys and the save skip closed lists, so the dialog can still be
// used for the rest.
void TFrmConfigReceita::FormShow()
{
    Paginas->setCurrentIndex(0);
    QStringList niveis;
    for (int n = 1; n <= 10; ++n)
        niveis << QStringLiteral("N%1").arg(n);
    try {
        // Annulments: entries of the partition that share their number with a negative
        // collection on a budgetary, non-deduction sheet into a bank account.
        abre(m_ds[2],
             QStringLiteral("SELECT R.NLANC, R.FICHA, R.DTREC, R.CONTA, R.HISTO, R.VAREC, R.NLANC_ANULA, R.PK_RECEIT, R.DB "
                            "FROM RECEIT R WHERE R.NLANC IN (SELECT N.NLANC FROM RECEIT N WHERE N.VAREC < 0 "
                            "AND EXISTS (SELECT 1 FROM RECDIS S WHERE S.FICHA = N.FICHA AND S.DB IS NOT DISTINCT FROM N.DB "
                            "AND S.EXTRA = 'N' AND S.CODRE NOT STARTING WITH '9') "
                            "AND EXISTS (SELECT 1 FROM DESCON C WHERE C.CONTA = N.CONTA AND C.DB IS NOT DISTINCT FROM N.DB)")
                 + QStringLiteral(")") + QStringLiteral(" ORDER BY R.NLANC, R.DTREC"),
             {QStringLiteral("PK_RECEIT")}, {QStringLiteral("NLANC_ANULA")});
        // The level names serve twice, in the SELECT and among the writable fields, so a level
        // that is shown can also be edited. CODRE and NOMRE are for reading only.
        abre(m_ds[1],
             QStringLiteral("SELECT R.CODRE_ORIGEM, R.CODRE, R.NOMRE, R.VALIDO, R.TIPO, ")
                 + niveis.join(QStringLiteral(", ")) + QStringLiteral(", R.PK_RECTAB, R.DB FROM RECTAB R ORDER BY R.CODRE"),
             {QStringLiteral("PK_RECTAB")},
             QStringList{QStringLiteral("CODRE_ORIGEM"), QStringLiteral("VALIDO"), QStringLiteral("TIPO")} + niveis);

        // The two characters are only tested for being empty: a CODRE_REF of 9517 gives 95 and
        // opens the list. No row at all, or a blank reference in the first row by CODRE, counts as
        // not configured.
        app::TFDQuery prefixo(m_ctx.conexao);
        prefixo.setSQL(QStringLiteral("SELECT FIRST 1 SUBSTRING(CODRE_REF FROM 1 FOR 2) FROM RECORC_DEDUCOES ORDER BY CODRE"));
        prefixo.open();
        const QString ref = prefixo.eof() ? QString() : prefixo.row(0).value(0).toStringOrEmpty().trimmed();
        prefixo.close();
        if (ref.isEmpty()) {
            // Only the deductions are left closed. The warning does not end the loading, and the
            // discount types below are still opened.
            m_ds[0].cds->close();
            MensagemOK(QStringLiteral("Aviso !\r\rReceitas de Dedução não configuradas no Orçamento.\r\r"
                                      "Quando orçamento possuir fichas de receita de categoria 95*\r"
                                      "é necessário efetuar a correlação com as fichas no cad. de orcamento."),
                       MsgTipo::Personalizado);
        } else {
            LabDeducoes->setText(QStringLiteral("  Configurar Desdobramento das Categorias de Receita do ZEVA"));
            abre(m_ds[0],
                 QStringLiteral("SELECT D.COD_TCE, D.CODRE, D.CODRE_REF, "
                                "(SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = D.CODRE) AS NOMRE, D.FICHA, "
                                "D.PK_RECORC_DEDUCOES, D.DB FROM RECORC_DEDUCOES D ORDER BY D.CODRE"),
                 {QStringLiteral("PK_RECORC_DEDUCOES")}, {QStringLiteral("COD_TCE")});
        }
        // Only the discount type is written, by the sheet (within its partition).
        abre(m_ds[3],
             QStringLiteral("SELECT S.FICHA, S.CODRE, (SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = S.CODRE) AS NOMRE, "
                            "S.TIPO_DESC_MT, S.DB FROM RECDIS S WHERE EXISTS (SELECT 1 FROM RECTAB T WHERE T.CODRE = S.CODRE) "
                            "ORDER BY S.FICHA"),
             {QStringLiteral("FICHA"), QStringLiteral("DB")}, {QStringLiteral("TIPO_DESC_MT")});
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
}

bool TFrmConfigReceita::eventFilter(QObject* alvo, QEvent* e)
{
    // Here the name Tecla means the member with page and key, which hides the free function of the
    // same name used by the search dialogs. A key it does not handle returns false and goes on to
    // the grid.
    if (e->type() == QEvent::KeyPress)
        for (int i = 0; i < 3; ++i)
            if (alvo == m_ds[i].grade && Tecla(i, static_cast<QKeyEvent*>(e)->key()))
                return true;
    return QDialog::eventFilter(alvo, e);
}

// True means that the key is used up, even on a page where it has no effect, so F3 on the
// annulments does nothing further. The new values are posted to the dataset only; the database is
// not touched.
bool TFrmConfigReceita::Tecla(int pagina, int tecla)
{
    // A page outside 0 to 2 gives no dataset, and temLinha then stays false. The branches below
    // use cds only behind temLinha.
    app::TClientDataSet* cds = pagina >= 0 && pagina < 3 ? m_ds[pagina].cds.get() : nullptr;
    const bool temLinha = cds && cds->active() && cds->recordCount() > 0;
    const QString campo = pagina == 0 ? QStringLiteral("COD_TCE") : QStringLiteral("CODRE_ORIGEM");
    try {
        if (tecla == Qt::Key_F3) {
            if (pagina > 1)
                return true; // the court codes live on the first two pages
            QString semente;
            // The search starts from the first character of the code in the current row of the
            // revenue list, also when F3 is pressed on the deductions. With that list closed or
            // empty, the search box starts empty.
            if (CdsReceitas()->active() && CdsReceitas()->recordCount() > 0)
                semente = FormataCodigoReceita(CdsReceitas()->value(QStringLiteral("CODRE")).toStringOrEmpty()).left(1);
            // The search function may be unset, which counts as no choice. The search opens even
            // when the page has no row; in that case its result is not stored.
            const std::optional<QString> escolhido
                = m_pesquisas.receitaTribunal ? m_pesquisas.receitaTribunal(semente) : std::nullopt;
            if (escolhido && temLinha) {
                // Starts an edit only from the browse state. If the row is already being edited,
                // the code joins that edit and both are posted together.
                if (cds->state() == app::DsState::Browse)
                    cds->edit();
                cds->setValue(campo, fb::Value(FormataNaturezaReceita(*escolhido)));
                cds->post();
            }
            return true;
        }
        if (tecla == Qt::Key_Delete) {
            if (pagina > 1)
                return true;
            // An already blank code is left alone, so Delete on it does not create a change that
            // would later be saved.
            if (temLinha && !cds->value(campo).toStringOrEmpty().trimmed().isEmpty()) {
                cds->edit();
                // An emptied text field is stored as null, as the dataset stores every empty text.
                cds->setValue(campo, fb::Value());
                cds->post();
            }
            return true;
        }
        if (tecla == Qt::Key_F4) {
            if (pagina != 2)
                return true; // the annulment links live on the third page
            const std::optional<int> nlanc = m_pesquisas.arrecadacao ? m_pesquisas.arrecadacao() : std::nullopt;
            if (nlanc && temLinha) {
                if (cds->state() == app::DsState::Browse)
                    cds->edit();
                // Stores the number of the annulled collection in the current entry. The row's own
                // NLANC stays read-only.
                cds->setValue(QStringLiteral("NLANC_ANULA"), fb::Value(*nlanc));
                cds->post();
            }
            return true;
        }
    } catch (...) {
        TrataExcecao(std::current_exception());
        return true;
    }
    return false;
}

// Posts open edits, gathers the changed lists, writes them and tells the user the result. It
// returns true only after a successful save, and the dialog stays open in either case. The
// connection is used without a check, so the context has to carry one.
bool TFrmConfigReceita::BtnConfirmarClick()
{
    app::TFDConnection& c = *m_ctx.conexao;
    // The cell being edited is posted first.
    for (Lista& l : m_ds)
        if (l.cds->active() && (l.cds->state() == app::DsState::Edit || l.cds->state() == app::DsState::Insert))
            l.cds->post();
    QList<app::TClientDataSet*> ordem;
    // This is the order in which the lists are handed to the save: RECTAB, then the deductions,
    // the receipts and the discount types. Closed lists are tested first and left out, as are
    // those without changes.
    for (int i : {1, 0, 2, 3})
        if (m_ds[i].cds->active() && m_ds[i].cds->hasChanges())
            ordem.append(m_ds[i].cds.get());
    if (ordem.isEmpty()) {
        MostraCaixa(QStringLiteral("Nenhum registro a ser salvo!"), QString(), MsgTipo::Aviso);
        return false;
    }
    // every list keeps its changes for a correction
    const app::ResultadoGravacao r = app::Grava(c, ordem, {.tolerancia = -1, .todosOsConjuntos = true});
    // Here the stored exception is shown itself, and the method ends before the general error
    // text, so the user sees one message for the failure.
    if (r.confirmacao) {
        TrataExcecao(r.excecao);
        return false;
    }
    if (!app::MostraMotivoGravacao(r)) {
        // With r.caractere set, the general text about the diary lock is left out, because the
        // lock is not the reason for this refusal.
        if (r.caractere)
            return false;
        MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!\r\rObs.: Verifique a trava do Diário. Pode ser ela o "
                                   "bloqueio da gravação!"),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    MostraCaixa(QStringLiteral("Salvo com sucesso!"), QString(), MsgTipo::Informacao);
    return true;
}

void TFrmConfigReceita::BtnFecharClick()
{
    // Closes without writing anything: changes reach the database only through BtnConfirmarClick.
    reject();
}

// Takes the year from the first row of CADCLI. No row, a null or a text that is not a number gives
// 0, while " 2026 " gives 2026 after trimming. A failing query raises, and the caller has to catch
// it.
int ExercicioAberto(app::TFDConnection& conexao)
{
    app::TFDQuery q(&conexao);
    q.setSQL(QStringLiteral("SELECT FIRST 1 C.MEXER FROM CADCLI C"));
    q.open();
    const int ano = q.eof() ? 0 : q.row(0).value(0).toStringOrEmpty().trimmed().toInt();
    q.close();
    return ano;
}

// Builds the two search functions used by the screen. They keep the connection and the owner as
// plain pointers, so both must live as long as the functions. Each call creates a new dialog, and
// nothing from an earlier search remains.
PesquisasReceita PesquisasPadrao(const QString& pastaAplic, app::TFDConnection* conexao, int ano, QWidget* dono)
{
    PesquisasReceita p;
    p.receitaTribunal = [pastaAplic, ano, dono](const QString& semente) -> std::optional<QString> {
        TFrmPesqReceitasTCE f(pastaAplic, ano, dono);
        f.CodigoPesquisa = semente;
        f.FiltroRecDeduz.clear();
        try {
            // Called directly, outside exec, so that the catch below covers the reading of the
            // catalogue.
            f.FormShow();
        } catch (...) {
            TrataExcecao(std::current_exception()); // no catalogue: no code is chosen
            return std::nullopt;
        }
        // The confirm button accepts even when the search found nothing, so the rows are counted
        // as well. Otherwise an empty code would come back as if it had been chosen.
        if (f.exec() != QDialog::Accepted || f.Cds()->recordCount() == 0)
            return std::nullopt;
        return f.codigoEscolhido();
    };
    p.arrecadacao = [conexao, ano, dono]() -> std::optional<int> {
        TFrmPesqArrecadacao f(conexao, ano, dono);
        try {
            f.Carregar();
        } catch (...) {
            TrataExcecao(std::current_exception());
            return std::nullopt;
        }
        // This dialog has no confirm button and is accepted only by Escolhe, which has then
        // already stored the number.
        if (f.exec() != QDialog::Accepted)
            return std::nullopt;
        return f.escolhido();
    };
    return p;
}

// Adds the "Receitas" action to the main menu. The checks run at each click, not at registration,
// so the folder, the connection and the year are those of that moment.
void RegistraConfigReceita()
{
    app::AcoesMenuPrincipal::registraModal(QStringLiteral("Receitas"), [](QWidget* pai) {
        const QString pasta = PastaAplic();
        // Without a folder there is no catalogue to search, so the action ends before it asks for
        // the program's context.
        if (pasta.isEmpty())
            return;
        ContextoGrade c;
        if (!ContextoDoPrograma(c))
            return;
        int ano = 0;
        try {
            ano = ExercicioAberto(*c.conexao);
        } catch (...) {
            TrataExcecao(std::current_exception());
            return;
        }
        // The searches get the same connection and parent as the screen. All of them last for this
        // call, because exec returns only when the dialog is closed.
        TFrmConfigReceita f(c, PesquisasPadrao(pasta, c.conexao, ano, pai), pai);
        f.exec();
    });
}

} // namespace orvek::tools
