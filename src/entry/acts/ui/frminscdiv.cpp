/*
 * Runs the dialog where active-debt inscriptions are entered with their write-offs and executions,
 * as a tax or a non-tax screen depending on tributaria(). Three blocks share one structure (query,
 * dataset, field binding, buttons, grid), and the write-off and execution datasets are linked to
 * the selected inscription through CODINSC. Data loads on the first show; incluir() or alterar()
 * then opens one block and locks the other two, grava() validates and saves it, and fechar()
 * returns the form to browsing or closes it. The caption of m_fechar tells those two cases apart.
 * Database work started by the buttons mostly runs inside protegido(), which turns exceptions into
 * message boxes. On the tax screen two aggregate datasets feed the total labels and have to be
 * reopened after each change to the rows they sum.
 */
#include "entry/acts/ui/frminscdiv.h"

#include "entry/acts/ui/frminscdiv_locreceita.h"
#include "entry/pension/ui/frmprev.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmlocinterno.h"
#include "app/ui/frmprincipal.h"
#include "app/ui/modoformulario.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// One mask shared by the value columns of the grids and by the total labels, so that an amount
// reads the same in the list and in its sum.
const QString kMoeda = QStringLiteral("###,###,##0.00");
const QString kArquivoModalidade = QStringLiteral("MODALIDADE_BAIXA_DIVIDA_ATIVA.XML");

// Collects the current row into a hash, so that the result no longer depends on the dialog whose
// dataset it came from. Keys are upper-cased, which is why callers ask for names such as LEI_ANO
// in capitals. A closed or empty dataset gives nullopt, the same answer as a cancelled search.
LinhaPesquisa linhaAtual(TClientDataSet& cds)
{
    if (!cds.active() || cds.isEmpty())
        return std::nullopt;
    QHash<QString, fb::Value> linha;
    for (int i = 0; i < cds.fieldCount(); ++i)
        linha.insert(cds.field(i).name.toUpper(), cds.value(i));
    return linha;
}

// Default revenue search. It needs the DM object for its connection, and without it answers as if
// the user had cancelled. The dialog lives on the stack, so the chosen row is taken through
// linhaAtual() before it goes away.
LinhaPesquisa receitaPadrao(QWidget* dono)
{
    if (!DM)
        return std::nullopt;
    TFrmLocReceita dlg(DM->Conexao, dono);
    dlg.abreInicial();
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return linhaAtual(*dlg.CdsLoc);
}

// Default search in a list loaded from a file rather than from the database. Cancelling and
// accepting with no row both return nullopt, so callers have just one case to test.
LinhaPesquisa internaPadrao(const QString& titulo, const QString& arquivo, QWidget* dono)
{
    TFrmLocInterno dlg(dono);
    dlg.LTitulo->setText(titulo);
    dlg.carrega(arquivo);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return linhaAtual(*dlg.CdsXml);
}

// Builds a button whose object name lets it be found with findChild. soEditando adds the
// kTagInverso mark, used here for the save buttons.
QPushButton* botao(const QString& nome, const QString& legenda, QWidget* pai, bool soEditando = false)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    // Push buttons inside a QDialog are auto-default from the start, so pressing Enter in a box
    // could click one of them. Turning it off leaves Enter to the boxes.
    b->setAutoDefault(false);
    if (soEditando)
        b->setProperty("tag", kTagInverso);
    return b;
}

QToolButton* lupa(const QString& nome, QWidget* pai)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus); // for the mouse: Tab goes from a field to the next field
    return b;
}

// Builds a read-only grid over a dataset. The model is a child of the view and is destroyed with
// it, while the dataset stays with its block and has to remain alive as long as the grid shows it.
QTableView* grade(const QString& nome, TClientDataSet* cds, const QList<DataSetColumn>& colunas, QWidget* pai)
{
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    auto* m = new DataSetModel(cds, g);
    m->setColumns(colunas);
    // The model has to be set before ligaSelecao() is called below: setModel() gives the view a
    // new selection model, and a link made to the earlier one would follow nothing.
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // one current row; a record being edited stays current until it is saved or cancelled
    m->ligaSelecao(g->selectionModel(), EdicaoAoMudarLinha::Mantem);
    return g;
}

// Locks one widget and gives it the view-mode colour. Both palette roles are set because boxes
// draw their background from Base and buttons from Button.
void pintaTravado(QWidget* w)
{
    w->setEnabled(false);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, CorVisualizacao());
    p.setColor(QPalette::Button, CorVisualizacao());
    w->setPalette(p);
}

// Formats a total with the mask of the grid columns. A default DsField is passed because the value
// is formatted on its own, without the description of its column.
QString formataMoeda(const fb::Value& v)
{
    return DataSetModel::formatValue(v, DsField{}, kMoeda);
}

} // namespace

// Returns the search by reference, so a caller can assign another function and pesquisaReceita()
// will use it from then on. The static is initialised on the first call, which avoids depending on
// the start-up order of globals.
FuncaoPesquisaReceita& PesquisaReceitaDivida()
{
    static FuncaoPesquisaReceita f = receitaPadrao;
    return f;
}

// The same replaceable hook for the search in a file, used by pesquisaModalidade().
FuncaoPesquisaInterna& PesquisaInternaDivida()
{
    static FuncaoPesquisaInterna f = internaPadrao;
    return f;
}

// Tests for digits instead of emptiness, since a masked box never returns an empty text:
// untouched, it still holds its seven points. "......." is therefore blank, while "1...2..." is
// not. An empty string counts as blank too.
bool TFrmInscDiv::ReceitaEmBranco(const QString& codre)
{
    for (const QChar c : codre)
        if (c.isDigit())
            return false;
    return true;
}

// Builds datasets, links and widgets without opening any dataset; loading waits for showEvent().
// The address of the connection goes to every query, so it has to outlive the dialog. pastaAplic
// is kept as a function and called on the first show.
TFrmInscDiv::TFrmInscDiv(TipoDivida tipo, TFDConnection& conn, std::function<QString()> pastaAplic, QWidget* parent)
    : QDialog(parent), m_tipo(tipo), m_conn(conn), m_pastaAplicFn(std::move(pastaAplic))
{
    const bool trib = tributaria();
    setObjectName(trib ? QStringLiteral("FrmInscDivTrib") : QStringLiteral("FrmInscDivNTrib"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    const QString sufixo = trib ? QStringLiteral("TRIB") : QStringLiteral("NTRIB");
    // The three arrays run in the order of the QualBloco indexes: inscription, write-off,
    // execution. Changing the order in one of them alone would bind a block to another block's
    // table.
    const QString nomes[3] = {QStringLiteral("INSC"), QStringLiteral("BX"), QStringLiteral("EXEC")};
    const QString ordens[3]
        = {QStringLiteral(" ORDER BY CODIGO DESC"), QStringLiteral(" ORDER BY CODIGO"), QStringLiteral(" ORDER BY CODIGO")};
    const QString cdsNomes[3] = {QStringLiteral("CdsInscDiv"), QStringLiteral("CdsBxDiv"), QStringLiteral("CdsExecDiv")};
    for (int i = 0; i < 3; ++i) {
        Bloco& b = m_blocos[i];
        b.query = std::make_unique<TFDQuery>(&m_conn);
        b.cds = std::make_unique<TClientDataSet>(cdsNomes[i] + (trib ? QStringLiteral("Trib") : QStringLiteral("NTrib")));
        b.cds->setProvider(b.query.get());
        // Joins the table name from its parts. On the tax screen, i = 1 gives SELECT * FROM
        // ZOVEV_BXDIVTRIB ORDER BY CODIGO. Inscriptions are sorted with DESC, so the highest
        // numbers head the list.
        b.cds->setCommandText(QStringLiteral("SELECT * FROM ZOVEV_") + nomes[i] + QStringLiteral("DIV") + sufixo + ordens[i]);
        // the database assigns the number of a row sent with 0
        b.cds->onNewRecord = [](TClientDataSet& c) { c.setValue(QStringLiteral("CODIGO"), 0); };
        b.vinculo = new VinculoCampos(*b.cds, this);
    }
    // Replaces the handler the loop has just installed, so the zero in CODIGO has to be set again
    // here. The tax screen also starts a new row with type "1", the first entry of ComboTipo.
    inscricoes().onNewRecord = [trib](TClientDataSet& c) {
        c.setValue(QStringLiteral("CODIGO"), 0);
        if (trib)
            c.setValue(QStringLiteral("TIPO"), QStringLiteral("1"));
    };
    // a write-off carries its inscription's entity, date, reference year, revenue and type, as
    // the import and the copy from the previous exercise fill them
    baixas().onNewRecord = [this](TClientDataSet& c) {
        // Assigning a handler for the write-offs drops the one from the loop, so CODIGO is zeroed
        // here again.
        c.setValue(QStringLiteral("CODIGO"), 0);
        TClientDataSet& insc = inscricoes();
        // With no inscription to copy from, the new write-off keeps just its zero code.
        // inscricaoSelecionadaValida() later refuses to save it.
        if (!insc.active() || insc.isEmpty())
            return;
        const struct
        {
            const char* baixa;
            const char* inscricao;
        } copias[] = {
            {"EMPRESA", "EMPRESA"}, {"DTINSC", "DATAINSCRICAO"}, {"ANOREF", "ANOREF"}, {"CODRE", "CODRE"}, {"TIPO", "TIPO"}};
        // A pair is copied when both datasets have the column. The same list can so serve the tax
        // and the non-tax tables, and a column absent from either is passed over.
        for (const auto& k : copias)
            if (c.fieldIndex(QLatin1String(k.baixa)) >= 0 && insc.fieldIndex(QLatin1String(k.inscricao)) >= 0)
                c.setValue(QLatin1String(k.baixa), insc.value(QLatin1String(k.inscricao)));
    };
    // Write-offs and executions show the rows whose CODINSC equals the CODIGO of the current
    // inscription. The link is for display; salva() writes CODINSC into the row itself before it
    // is saved.
    baixas().setMaster(&inscricoes(), {{QStringLiteral("CODINSC"), QStringLiteral("CODIGO")}}, MasterMode::FieldLink);
    execucoes().setMaster(&inscricoes(), {{QStringLiteral("CODINSC"), QStringLiteral("CODIGO")}}, MasterMode::FieldLink);

    m_qrRec = std::make_unique<TFDQuery>(&m_conn);
    m_rec = std::make_unique<TClientDataSet>(QStringLiteral("CdsRec"));
    m_rec->setProvider(m_qrRec.get());
    m_rec->setCommandText(QStringLiteral("SELECT B.* FROM RECTAB B Order by b.codre"));
    // DESCRICAOREC is not a column of the inscription table: it is looked up in the revenue table
    // by CODRE and shows NOMRE. showEvent() opens m_rec before the inscriptions so that the lookup
    // has rows to search.
    inscricoes().addLookupField(QStringLiteral("DESCRICAOREC"), {QStringLiteral("CODRE")}, m_rec.get(),
                                {QStringLiteral("CODRE")}, QStringLiteral("NOMRE"));
    if (trib) {
        m_qrTotBaixa = std::make_unique<TFDQuery>(&m_conn);
        m_totBaixa = std::make_unique<TClientDataSet>(QStringLiteral("CdsBxTotais"));
        m_totBaixa->setProvider(m_qrTotBaixa.get());
        // Gives one row per inscription, or none when it has no write-offs. Two write-offs of 100
        // + 10 and 50 + 5 give 150 principal, 15 charges and 165 in total. A null amount would
        // drop its row from the TOTGERAL sum, and validaBaixa() demands both amounts.
        m_totBaixa->setCommandText(
            QStringLiteral("SELECT CODINSC,SUM(VLRPRINCIPAL) AS TOTPRINCIPAL,SUM(VLRENCARGOS) AS TOTENCARGOS,"
                           "SUM(VLRPRINCIPAL+VLRENCARGOS) AS TOTGERAL FROM ZOVEV_BXDIVTRIB GROUP by CODINSC"));
        m_totBaixa->setMaster(&inscricoes(), {{QStringLiteral("CODINSC"), QStringLiteral("CODIGO")}}, MasterMode::FieldLink);
        m_qrTotExec = std::make_unique<TFDQuery>(&m_conn);
        m_totExec = std::make_unique<TClientDataSet>(QStringLiteral("CdsExecTotais"));
        m_totExec->setProvider(m_qrTotExec.get());
        m_totExec->setCommandText(
            QStringLiteral("SELECT CODINSC,SUM(VALOREXEC) AS TOTEXECUCAO FROM ZOVEV_EXECDIVTRIB GROUP BY CODINSC"));
        m_totExec->setMaster(&inscricoes(), {{QStringLiteral("CODINSC"), QStringLiteral("CODIGO")}}, MasterMode::FieldLink);
        // the totals follow the selected inscription once their own rows have moved with it
        for (TClientDataSet* t : {m_totBaixa.get(), m_totExec.get()}) {
            // Both signals are needed: dataReset reports that the rows were replaced, as on a
            // reopening, and currentChanged reports a move between rows.
            connect(t, &TClientDataSet::dataReset, this, [this] { atualizaTotais(); });
            connect(t, &TClientDataSet::currentChanged, this, [this] { atualizaTotais(); });
        }
    }
    // Sole writer of the revenue description label. Code that changes CODRE without changing row
    // has to emit currentChanged by hand, as pesquisaReceita() and saidaReceita() do, or the label
    // would keep the previous name.
    connect(&inscricoes(), &TClientDataSet::currentChanged, this, [this] {
        // The connection is made before montaInscricao() creates the label, so the pointer may
        // still be null when a signal arrives during construction.
        if (!m_descricaoReceita)
            return;
        const QString codre
            = inscricoes().active() ? inscricoes().value(QStringLiteral("CODRE")).toStringOrEmpty() : QString();
        // An inactive revenue table or an empty code clears the label, so no name from the
        // previous inscription is left beside a new one.
        m_descricaoReceita->setText(
            m_rec->active() && !codre.isEmpty()
                ? m_rec->lookup({QStringLiteral("CODRE")}, {fb::Value(codre)}, QStringLiteral("NOMRE")).toStringOrEmpty()
                : QString());
    });

    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(trib ? QStringLiteral("Lançamento de Inscrição de Dívida Ativa Tributária")
                                   : QStringLiteral("Lançamento de Inscrição de Dívida Ativa não Tributária"),
                              this);
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    raiz->addWidget(titulo);

    Bloco& insc = m_blocos[Inscricao];
    insc.incluir = botao(QStringLiteral("BtnIncluir"), QStringLiteral("Incluir"), this);
    insc.excluir = botao(QStringLiteral("BtnExcluir"), QStringLiteral("Excluir"), this);
    insc.alterar = botao(QStringLiteral("BtnAlterar"), QStringLiteral("Alterar"), this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(insc.incluir);
    botoes->addWidget(insc.excluir);
    botoes->addWidget(insc.alterar);
    botoes->addStretch();
    raiz->addLayout(botoes);
    auto* painel = new QWidget(this);
    painel->setObjectName(QStringLiteral("PnlInscricao"));
    raiz->addWidget(painel);
    montaInscricao(painel);
    QList<DataSetColumn> colunas{{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                                 {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                                 {QStringLiteral("DATACADASTRO"), QStringLiteral("Cadastro"), {}, false},
                                 {QStringLiteral("DATAINSCRICAO"), QStringLiteral("Inscrição"), {}, false},
                                 {QStringLiteral("ANOREF"), QStringLiteral("Ano Ref."), {}, false},
                                 {QStringLiteral("CODRE"), QStringLiteral("Receita"), {}, false}};
    // Both screens list the same first six columns. What follows depends on the columns of each
    // table, such as TIPO on the tax screen and PROCESSOTCE, CODIF and DESCRICAO on the non-tax
    // one.
    if (trib)
        colunas << DataSetColumn{QStringLiteral("DESCRICAOREC"), QStringLiteral("Descrição da Receita"), {}, false}
                << DataSetColumn{QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false}
                << DataSetColumn{QStringLiteral("VALOR"), QStringLiteral("Valor"), kMoeda, false};
    else
        colunas << DataSetColumn{QStringLiteral("VALOR"), QStringLiteral("Valor"), kMoeda, false}
                << DataSetColumn{QStringLiteral("PROCESSOTCE"), QStringLiteral("Num.Processo TCE"), {}, false}
                << DataSetColumn{QStringLiteral("CODIF"), QStringLiteral("Cód. Devedor"), {}, false}
                << DataSetColumn{QStringLiteral("DESCRICAOREC"), QStringLiteral("Descrição da Receita"), {}, false}
                << DataSetColumn{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, false};
    insc.grade = grade(trib ? QStringLiteral("GridInscricao") : QStringLiteral("DBGrid1"), &inscricoes(), colunas, this);
    raiz->addWidget(insc.grade, 1);
    // Double-click as a way into editing exists on the tax screen alone. It reaches alterar()
    // without the button, which is why alterar() checks the button's state itself.
    if (trib)
        connect(insc.grade, &QTableView::doubleClicked, this, [this] { alterar(Inscricao); });

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageGeral"));
    auto* pgBaixa = new QWidget;
    auto* pgExec = new QWidget;
    m_paginas->addTab(pgBaixa, QStringLiteral("Lançamento de Baixa"));
    m_paginas->addTab(pgExec, QStringLiteral("Lançamento de Execução"));
    raiz->addWidget(m_paginas, 1);
    montaBaixa(pgBaixa);
    montaExecucao(pgExec);

    // One button serves as Close and Cancel. entraEdicao() changes this caption and fechar()
    // compares it, so the text, ampersand included, has to be identical in all the places that use
    // it.
    m_fechar = botao(QStringLiteral("BtnFechar"), QStringLiteral("Fecha&r"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(m_fechar);
    raiz->addLayout(rodape);
    connect(m_fechar, &QPushButton::clicked, this, [this] { protegido([this] { fechar(); }); });

    // These texts let alterar() and excluir() serve the three blocks with the same code. A block
    // left without them would show an empty question or warning.
    m_blocos[Inscricao].nadaAlterar = QStringLiteral("Não existem registros de Inscrição para alterar!!!");
    m_blocos[Baixa].nadaAlterar = QStringLiteral("Não existem registros de Baixas para alterar!!!");
    m_blocos[Execucao].nadaAlterar = QStringLiteral("Não existem registros de Execução para alterar!!!");
    m_blocos[Inscricao].nadaExcluir = QStringLiteral("Não existem registros para excluir!!!");
    m_blocos[Inscricao].perguntaExcluir = QStringLiteral("Deseja realmente Excluir o Registro?");
    m_blocos[Inscricao].falhaExcluir = QStringLiteral("Erro ao Excluir o Registro!!!");
    m_blocos[Inscricao].sucessoExcluir = QStringLiteral("Registro Excluído com Sucesso!!!");
    m_blocos[Execucao].nadaExcluir = QStringLiteral("Não existem registros de Execução para excluir!!!");
    m_blocos[Execucao].perguntaExcluir = QStringLiteral("Deseja realmente Excluir este Registro de Execução?");
    m_blocos[Execucao].falhaExcluir = QStringLiteral("Erro ao Excluir o Registro de Execução!!!");
    m_blocos[Execucao].sucessoExcluir = QStringLiteral("Registro de Execução Excluído com Sucesso!!!");
    if (trib) {
        m_blocos[Baixa].nadaExcluir = QStringLiteral("Não existem registros de Baixa para excluir!!!");
        m_blocos[Baixa].perguntaExcluir = QStringLiteral("Deseja realmente Excluir este Registro de Baixa?");
        m_blocos[Baixa].falhaExcluir = QStringLiteral("Erro ao Excluir o Registro de Baixa!!!");
        m_blocos[Baixa].sucessoExcluir = QStringLiteral("Registro de Baixa Excluído com Sucesso!!!");
    } else {
        // the non-tax write-offs use the inscription's words
        Bloco& bx = m_blocos[Baixa];
        // Copied from the inscription block, so these lines have to stay after the assignments
        // that fill its texts.
        bx.nadaExcluir = insc.nadaExcluir;
        bx.perguntaExcluir = insc.perguntaExcluir;
        bx.falhaExcluir = insc.falhaExcluir;
        bx.sucessoExcluir = insc.sucessoExcluir;
    }
    // Done last, because ligaBotoes() uses the four buttons of each block and these exist only
    // after the three monta methods have run.
    for (int i = 0; i < 3; ++i)
        ligaBotoes(QualBloco(i));
    resize(1000, 760);
}

// Undoes the master links while all datasets still exist, so that none is left pointing at an
// inscription dataset already destroyed. The two total datasets are null on the non-tax screen,
// hence the test.
TFrmInscDiv::~TFrmInscDiv()
{
    // details and totals first: they follow the inscriptions
    for (auto* c : {m_totBaixa.get(), m_totExec.get()})
        if (c)
            c->setMaster(nullptr, {}, MasterMode::FieldLink);
    m_blocos[Baixa].cds->setMaster(nullptr, {}, MasterMode::FieldLink);
    m_blocos[Execucao].cds->setMaster(nullptr, {}, MasterMode::FieldLink);
}

// Builds the boxes of the inscription and binds each to its column. The object names given here
// are those that edit() and combo() look for later, so renaming a box means changing the
// validation and search methods as well.
void TFrmInscDiv::montaInscricao(QWidget* painel)
{
    const bool trib = tributaria();
    Bloco& b = m_blocos[Inscricao];
    VinculoCampos& v = *b.vinculo;
    auto* g = new QGridLayout(painel);
    int linha = 0;
    // Puts label, box and optional search button on one grid row and moves on to the next. Widgets
    // placed without it have to advance linha themselves, or the next row would land on top of
    // them.
    auto adiciona = [&](const QString& rotulo, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(rotulo, painel), linha, 0);
        g->addWidget(w, linha, 1);
        if (extra)
            g->addWidget(extra, linha, 2);
        ++linha;
    };
    // Inside this method the lambda hides the member edit(): here the name creates a box and binds
    // it, elsewhere it finds one that exists.
    auto edit = [&](const QString& nome, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(nome);
        v.texto(ed, campo);
        return ed;
    };
    auto edicaoData = [&](const QString& nome, const QString& campo) -> QLineEdit* {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(nome);
        v.data(ed, campo);
        return ed;
    };

    // The box is named DbEntidade on the tax screen and CodEmp on the other. validaInscricao()
    // chooses between the same two names and has to stay in step.
    QLineEdit* entidade = edit(trib ? QStringLiteral("DbEntidade") : QStringLiteral("CodEmp"), QStringLiteral("EMPRESA"));
    auto* pesqEnt = lupa(QStringLiteral("PesquisaEnt"), painel);
    adiciona(QStringLiteral("Entidade"), entidade, pesqEnt);
    connect(pesqEnt, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaEntidade(); }); });
    // Leaving the box with a code that is not registered leads to the entity search. An empty box
    // passes in silence here and is caught by the required-field check on saving; a disabled one
    // is only showing a stored row.
    connect(entidade, &QLineEdit::editingFinished, this, [this, entidade] {
        const QString t = entidade->text().trimmed();
        if (t.isEmpty() || !entidade->isEnabled())
            return;
        protegido([&] {
            if (!entidadeExiste(t))
                PesquisaNaSaida(entidade, saidasSemPesquisa(), [this] { pesquisaEntidade(); });
        });
    });
    QLineEdit* dataCad = edicaoData(QStringLiteral("DataCadastro"), QStringLiteral("DATACADASTRO"));
    adiciona(QStringLiteral("Data de Cadastro"), dataCad);
    QLineEdit* dataInsc = edicaoData(QStringLiteral("DataInsc"), QStringLiteral("DATAINSCRICAO"));
    adiciona(QStringLiteral("Data de Inscrição"), dataInsc);
    QLineEdit* anoRef = edit(trib ? QStringLiteral("AnoRef") : QStringLiteral("AnoREF"), QStringLiteral("ANOREF"));
    anoRef->setMaxLength(4);
    adiciona(QStringLiteral("Ano Ref."), anoRef);
    auto* codRec = new QLineEdit(painel);
    codRec->setObjectName(QStringLiteral("CodRec"));
    // the code is stored with the mask's points (23 characters)
    codRec->setInputMask(QStringLiteral("9999.99.9.9.99.99.99.99;_"));
    v.texto(codRec, QStringLiteral("CODRE"));
    // a code typed in part stands for the code with zeros in the levels not typed
    v.completaComZeros(codRec);
    auto* pesqRec = lupa(QStringLiteral("PesquisaRec"), painel);
    adiciona(QStringLiteral("Receita"), codRec, pesqRec);
    // Display only and bound to no column; the currentChanged handler set up in the constructor
    // fills it.
    m_descricaoReceita = new QLabel(painel);
    m_descricaoReceita->setObjectName(QStringLiteral("LabDescricaoReceita"));
    g->addWidget(m_descricaoReceita, linha++, 1, 1, 2);
    connect(pesqRec, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaReceita(); }); });
    connect(codRec, &QLineEdit::editingFinished, this, [this] { protegido([this] { saidaReceita(); }); });
    QLineEdit* valor = edit(trib ? QStringLiteral("DbValor") : QStringLiteral("Valor"), QStringLiteral("VALOR"));
    adiciona(QStringLiteral("Valor"), valor);
    // every box of the inscription: none may change while a write-off or an execution is typed
    QList<QWidget*> travados{entidade, dataCad, anoRef, codRec, valor, dataInsc};
    if (trib) {
        auto* cbTipo = new QComboBox(painel);
        cbTipo->setObjectName(QStringLiteral("ComboTipo"));
        // The two lists are matched by position: the text is what the user sees and the code at
        // the same place is what goes into TIPO. Choosing "3 - Tributária de Taxas" stores "3".
        v.lista(cbTipo, QStringLiteral("TIPO"),
                {QStringLiteral("1 - Tributária de Contribuição de Melhoria"), QStringLiteral("2 - Tributária de Impostos"),
                 QStringLiteral("3 - Tributária de Taxas"),
                 QStringLiteral("4 - Inscrição de dívida atualizada e parcelada(renegociação)")},
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        adiciona(QStringLiteral("Tipo de Inscrição"), cbTipo);
        travados << cbTipo;
    } else {
        QLineEdit* processo = edit(QStringLiteral("Processo"), QStringLiteral("PROCESSOTCE"));
        processo->setMaxLength(14);
        adiciona(QStringLiteral("Processo TCE"), processo);
        QLineEdit* descricao = edit(QStringLiteral("Descricao"), QStringLiteral("DESCRICAO"));
        descricao->setMaxLength(100);
        adiciona(QStringLiteral("Descrição"), descricao);
        QLineEdit* devedor = edit(QStringLiteral("Devedor"), QStringLiteral("CODIF"));
        auto* pesqDev = lupa(QStringLiteral("PesquisaDev"), painel);
        adiciona(QStringLiteral("Devedor"), devedor, pesqDev);
        connect(pesqDev, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaPessoa(); }); });
        connect(devedor, &QLineEdit::editingFinished, this, [this] { protegido([this] { saidaPessoa(); }); });
        // The debtor exists only on the non-tax inscription, so its search button joins the locked
        // list here; the entity and revenue buttons, common to both screens, are added at the end.
        travados << processo << devedor << descricao << pesqDev;
    }
    b.codigo = edit(QStringLiteral("CodInscr"), QStringLiteral("CODIGO"));
    // The code comes from the database, so the box only displays it. It stays disabled, carries
    // the kTagIgnorar mark and is left out of the locked list.
    b.codigo->setProperty("tag", kTagIgnorar);
    b.codigo->setEnabled(false);
    adiciona(QStringLiteral("Cód. Inscrição"), b.codigo);
    auto* cbOper = new QComboBox(painel);
    cbOper->setObjectName(QStringLiteral("cbTipoOperacao"));
    // Position and stored code part ways in this list: the codes jump from "05" to "10", so the
    // seventh entry, "Renúncia por isenção", stores "10" and the last stores "99". A new entry has
    // to be inserted at the same place in both lists.
    v.lista(cbOper, QStringLiteral("TIPO_OPERACAO"),
            {QStringLiteral("Receita"), QStringLiteral("Dedução para o FUNDEB"), QStringLiteral("Restituição"),
             QStringLiteral("Compensação"), QStringLiteral("Desconto concedido"), QStringLiteral("Retificação"),
             QStringLiteral("Renúncia por isenção"), QStringLiteral("Renúncia por anistia/remissão"),
             QStringLiteral("Outras renúncias"), QStringLiteral("Outras deduções")},
            {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
             QStringLiteral("05"), QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("19"), QStringLiteral("99")});
    adiciona(QStringLiteral("Tipo de Operação"), cbOper);
    b.grava = botao(trib ? QStringLiteral("BtnGrava") : QStringLiteral("BtnGravar"), QStringLiteral("Gravar"), painel, true);
    g->addWidget(b.grava, linha++, 2);
    // entraEdicao() puts the focus here when editing begins. pesquisaEntidade() also relies on
    // this being the entity box, since it returns the focus to it after the search.
    b.primeiro = entidade;
    travados << cbOper << b.grava << pesqEnt << pesqRec;
    b.travados = travados;
}

// The title and the three buttons of a write-off or execution block.
QVBoxLayout* TFrmInscDiv::cabecalhoBloco(QWidget* pagina, Bloco& b, const QString& titulo, const QString& sufixo)
{
    // The suffix keeps object names apart, because all three blocks live in one dialog: "Baixa"
    // turns BtnIncluir into BtnIncluirBaixa. The layout is returned so that the caller can add its
    // panel and grid below the buttons.
    auto* raiz = new QVBoxLayout(pagina);
    raiz->addWidget(new QLabel(titulo, pagina));
    b.incluir = botao(QStringLiteral("BtnIncluir") + sufixo, QStringLiteral("Incluir"), pagina);
    b.excluir = botao(QStringLiteral("BtnExcluir") + sufixo, QStringLiteral("Excluir"), pagina);
    b.alterar = botao(QStringLiteral("BtnAlterar") + sufixo, QStringLiteral("Alterar"), pagina);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(b.incluir);
    botoes->addWidget(b.excluir);
    botoes->addWidget(b.alterar);
    botoes->addStretch();
    raiz->addLayout(botoes);
    return raiz;
}

// Builds the write-off page for both screens. They share the boxes, the grid and the searches; the
// tax screen adds the total labels and editing by double-click.
void TFrmInscDiv::montaBaixa(QWidget* pagina)
{
    const bool trib = tributaria();
    Bloco& b = m_blocos[Baixa];
    VinculoCampos& v = *b.vinculo;
    QVBoxLayout* raiz = cabecalhoBloco(pagina, b,
                                       trib ? QStringLiteral("Lançamento de Baixa de Dívida Ativa Tributária")
                                            : QStringLiteral("Lançamento de Baixa de Dívida Ativa Não Tributária"),
                                       QStringLiteral("Baixa"));
    auto* painel = new QWidget(pagina);
    auto* f = new QGridLayout(painel);
    int linha = 0;
    auto edit = [&](const QString& rotulo, const QString& nome, const QString& campo, QWidget* extra = nullptr) -> QLineEdit* {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(nome);
        // The column name decides the kind of box: DTBAIXA starts with DT and gets a date binding,
        // while VLRPRINCIPAL or MOTIVO gets a text one. A date column named otherwise would be
        // bound as plain text.
        if (campo.startsWith(QLatin1String("DT")))
            v.data(ed, campo);
        else
            v.texto(ed, campo);
        f->addWidget(new QLabel(rotulo, painel), linha, 0);
        f->addWidget(ed, linha, 1);
        if (extra)
            f->addWidget(extra, linha, 2);
        ++linha;
        return ed;
    };
    auto* pesqMod = lupa(QStringLiteral("PesquisaMod"), painel);
    QLineEdit* modalidade
        = edit(QStringLiteral("Modalidade"), QStringLiteral("Modalidade"), QStringLiteral("MODALIDADE"), pesqMod);
    QLineEdit* principal
        = edit(QStringLiteral("Vlr.Principal"), QStringLiteral("ValorPrincipal"), QStringLiteral("VLRPRINCIPAL"));
    QLineEdit* encargos = edit(QStringLiteral("Vlr.Encargos"), QStringLiteral("ValorEncargo"), QStringLiteral("VLRENCARGOS"));
    auto* pesqLei = lupa(QStringLiteral("PesquisaLei"), painel);
    QLineEdit* lei = edit(QStringLiteral("Lei"), QStringLiteral("Lei"), QStringLiteral("LEI_NUMERO"), pesqLei);
    QLineEdit* anoLei = edit(QStringLiteral("Ano Lei"), QStringLiteral("AnoLei"), QStringLiteral("ANOLEI"));
    anoLei->setMaxLength(4);
    QLineEdit* motivo = edit(QStringLiteral("Motivo"), QStringLiteral("Motivo"), QStringLiteral("MOTIVO"));
    motivo->setMaxLength(120);
    QLineEdit* edBaixa = edit(QStringLiteral("Data Baixa"), QStringLiteral("DataBaixa"), QStringLiteral("DTBAIXA"));
    b.codigo = edit(QStringLiteral("Cód. Baixa"), QStringLiteral("CodBaixa"), QStringLiteral("CODIGO"));
    b.codigo->setProperty("tag", kTagIgnorar);
    b.codigo->setEnabled(false);
    b.grava = botao(QStringLiteral("BtnGravaBaixa"), QStringLiteral("Gravar"), painel, true);
    f->addWidget(b.grava, linha++, 2);
    raiz->addWidget(painel);
    connect(pesqMod, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaModalidade(); }); });
    connect(modalidade, &QLineEdit::editingFinished, this, [this] { protegido([this] { saidaModalidade(); }); });
    // The non-tax screen's law button opens the same law lookup as the tax one.
    connect(pesqLei, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaLei(); }); });
    b.primeiro = modalidade;
    // All that can be typed or clicked in this panel, search and save buttons included. The code
    // box is absent because it is disabled from the start.
    b.travados = {modalidade, principal, encargos, lei, motivo, anoLei, edBaixa, b.grava, pesqMod, pesqLei};

    b.grade = grade(QStringLiteral("GridBaixa"), b.cds.get(),
                    {{QStringLiteral("CODINSC"), QStringLiteral("Cód. Inscrição"), {}, false},
                     {QStringLiteral("CODIGO"), QStringLiteral("Cód. Baixa"), {}, false},
                     {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade"), {}, false},
                     {QStringLiteral("DTBAIXA"), QStringLiteral("Dt.Baixa"), {}, false},
                     {QStringLiteral("VLRPRINCIPAL"), QStringLiteral("Vlr.Principal"), kMoeda, false},
                     {QStringLiteral("VLRENCARGOS"), QStringLiteral("Vlr.Encargos"), kMoeda, false},
                     {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), {}, false},
                     {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), {}, false}},
                    pagina);
    raiz->addWidget(b.grade, 1);
    // The labels are created on the tax screen only and have no use on the other, so the methods
    // that write to them return early unless tributaria() holds.
    if (trib) {
        connect(b.grade, &QTableView::doubleClicked, this, [this] { alterar(Baixa); });
        auto* totais = new QHBoxLayout;
        m_totPrincipal = new QLabel(pagina);
        m_totPrincipal->setObjectName(QStringLiteral("LabTotPrincipal"));
        m_totEncargos = new QLabel(pagina);
        m_totEncargos->setObjectName(QStringLiteral("LabTotEncargos"));
        m_totGeral = new QLabel(pagina);
        m_totGeral->setObjectName(QStringLiteral("LabTotGeral"));
        totais->addWidget(m_totPrincipal);
        totais->addWidget(m_totEncargos);
        totais->addWidget(m_totGeral);
        raiz->addLayout(totais);
    }
    raiz->addWidget(new QLabel(QStringLiteral("Obs: Registro de baixa não é enviado para o APLIC a partir de 2020 "), pagina));
}

// Builds the execution page. The taxpayer box and its search belong to the tax screen; on the
// non-tax screen the person is the debtor recorded in the inscription.
void TFrmInscDiv::montaExecucao(QWidget* pagina)
{
    const bool trib = tributaria();
    Bloco& b = m_blocos[Execucao];
    VinculoCampos& v = *b.vinculo;
    QVBoxLayout* raiz = cabecalhoBloco(pagina, b,
                                       trib ? QStringLiteral("Lançamento de Execução de Dívida Ativa Tributária")
                                            : QStringLiteral("Lançamento de Execução de Dívida Ativa Não Tributária"),
                                       QStringLiteral("Exec"));
    auto* painel = new QWidget(pagina);
    auto* f = new QGridLayout(painel);
    int linha = 0;
    auto edit = [&](const QString& rotulo, const QString& nome, const QString& campo, QWidget* extra = nullptr) -> QLineEdit* {
        auto* ed = new QLineEdit(painel);
        ed->setObjectName(nome);
        // Here the single date column is DATAEXEC, which does not begin with DT, so it is
        // recognised by its full name. Another date column would need its own test.
        if (campo == QLatin1String("DATAEXEC"))
            v.data(ed, campo);
        else
            v.texto(ed, campo);
        f->addWidget(new QLabel(rotulo, painel), linha, 0);
        f->addWidget(ed, linha, 1);
        if (extra)
            f->addWidget(extra, linha, 2);
        ++linha;
        return ed;
    };
    QList<QWidget*> travados;
    if (trib) {
        auto* pesqCont = lupa(QStringLiteral("PesquisaCont"), painel);
        QLineEdit* contribuinte
            = edit(QStringLiteral("Contribuinte"), QStringLiteral("Contribuinte"), QStringLiteral("CODIF"), pesqCont);
        connect(pesqCont, &QToolButton::clicked, this, [this] { protegido([this] { pesquisaPessoa(); }); });
        connect(contribuinte, &QLineEdit::editingFinished, this, [this] { protegido([this] { saidaPessoa(); }); });
        travados << contribuinte << pesqCont;
    }
    QLineEdit* valor = edit(QStringLiteral("Valor Execução"), QStringLiteral("ValorExec"), QStringLiteral("VALOREXEC"));
    QLineEdit* protocolo = edit(QStringLiteral("Nº Protocolo"), QStringLiteral("NumProt"), QStringLiteral("NUMPROTOC"));
    protocolo->setMaxLength(16);
    QLineEdit* edExecucao = edit(QStringLiteral("Data Execução"), QStringLiteral("DataExec"), QStringLiteral("DATAEXEC"));
    auto* situacao = new QComboBox(painel);
    situacao->setObjectName(QStringLiteral("ComboSit"));
    v.lista(situacao, QStringLiteral("SITUACAO"), {QStringLiteral("1 - Judicial"), QStringLiteral("2 - Extrajudicial")},
            {QStringLiteral("1"), QStringLiteral("2")});
    // The combo box does not pass through the edit lambda, so its label, its cell and the step of
    // linha are written out here.
    f->addWidget(new QLabel(QStringLiteral("Situação da Execução"), painel), linha, 0);
    f->addWidget(situacao, linha++, 1);
    b.codigo = edit(trib ? QStringLiteral("Cód. Exec.") : QStringLiteral("Código"), QStringLiteral("CodExec"),
                    QStringLiteral("CODIGO"));
    b.codigo->setProperty("tag", kTagIgnorar);
    b.codigo->setEnabled(false);
    b.grava = botao(QStringLiteral("BtnGravaExec"), QStringLiteral("Gravar"), painel, true);
    f->addWidget(b.grava, linha++, 2);
    raiz->addWidget(painel);
    // Has to run before the common boxes are appended. On the tax screen the list already starts
    // with the taxpayer box; on the non-tax one it is still empty, so first() cannot be called and
    // the protocol box is used.
    b.primeiro = trib ? travados.first() : protocolo;
    travados << valor << protocolo << situacao << edExecucao << b.grava;
    b.travados = travados;

    QList<DataSetColumn> colunas{{QStringLiteral("CODINSC"), QStringLiteral("Cód. Inscrição"), {}, false},
                                 {QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false}};
    if (trib)
        colunas << DataSetColumn{QStringLiteral("CODIF"), QStringLiteral("Fornec."), {}, false};
    colunas << DataSetColumn{QStringLiteral("NUMPROTOC"), QStringLiteral("Nº Protocolo"), {}, false}
            << DataSetColumn{QStringLiteral("DATAEXEC"), QStringLiteral("Data Execução"), {}, false}
            << DataSetColumn{QStringLiteral("SITUACAO"), QStringLiteral("Situação"), {}, false}
            << DataSetColumn{QStringLiteral("VALOREXEC"), QStringLiteral("Valor da Execução"), kMoeda, false};
    b.grade = grade(QStringLiteral("GridExec"), b.cds.get(), colunas, pagina);
    raiz->addWidget(b.grade, 1);
    if (trib) {
        connect(b.grade, &QTableView::doubleClicked, this, [this] { alterar(Execucao); });
        // The execution total needs one label, since executions have a single amount, unlike the
        // principal and charges of a write-off.
        m_totExecucao = new QLabel(pagina);
        m_totExecucao->setObjectName(QStringLiteral("LabTotExecucao"));
        raiz->addWidget(m_totExecucao);
    }
}

// The index is captured by value because the lambdas run long after this call. incluir() and
// alterar() are wrapped in protegido() here; excluir() and grava() call it themselves, as they
// need to know whether the work inside succeeded.
void TFrmInscDiv::ligaBotoes(QualBloco q)
{
    Bloco& b = m_blocos[q];
    connect(b.incluir, &QPushButton::clicked, this, [this, q] { protegido([&] { incluir(q); }); });
    connect(b.alterar, &QPushButton::clicked, this, [this, q] { protegido([&] { alterar(q); }); });
    connect(b.excluir, &QPushButton::clicked, this, [this, q] { excluir(q); });
    connect(b.grava, &QPushButton::clicked, this, [this, q] { grava(q); });
}

// Finds a box by object name at any depth in the dialog and returns null for an unknown name. Some
// names exist on one of the two screens only, so the caller has to ask for the one that belongs to
// the current screen.
QLineEdit* TFrmInscDiv::edit(const QString& nome) const
{
    return findChild<QLineEdit*>(nome);
}

QComboBox* TFrmInscDiv::combo(const QString& nome) const
{
    return findChild<QComboBox*>(nome);
}

// Gives the text of a label found by name. On the non-tax screen the total labels do not exist,
// and the answer is an empty string.
QString TFrmInscDiv::textoTotal(const QString& nome) const
{
    const auto* l = findChild<QLabel*>(nome);
    return l ? l->text() : QString();
}

// Loads the data the first time the dialog appears. Later show events, such as those after hiding
// it, return at once and so leave the rows and an edit in progress untouched.
void TFrmInscDiv::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    // Set before loading, so a failure while opening the tables is reported once and not tried
    // again at the next show event.
    m_mostrado = true;
    protegido([this] {
        BloqueiaCampos(this);
        // The revenue table is opened first because the inscriptions take their DESCRICAOREC from
        // it. The loop then opens the inscriptions before the write-offs and executions that are
        // linked to them.
        m_rec->close();
        m_rec->open();
        for (Bloco& b : m_blocos) {
            b.cds->close();
            b.cds->open();
        }
        m_pastaAplic = m_pastaAplicFn ? m_pastaAplicFn() : QString();
        m_paginas->setCurrentIndex(0);
        reabreTotais();
        // The description label listens to currentChanged, so the signal is sent once by hand to
        // fill it for the first row now that all the tables are open.
        Q_EMIT inscricoes().currentChanged(inscricoes().recNo());
    });
}

// Runs the aggregate queries again, because a sum made by the database does not change when rows
// are saved or deleted here. The labels are cleared first: if a query fails, they stay blank and
// show no old sums.
void TFrmInscDiv::reabreTotais()
{
    if (!tributaria())
        return;
    for (QLabel* l : {m_totPrincipal, m_totEncargos, m_totGeral, m_totExecucao})
        l->clear();
    m_totBaixa->close();
    m_totBaixa->open();
    m_totExec->close();
    m_totExec->open();
    atualizaTotais();
}

void TFrmInscDiv::atualizaTotais()
{
    // The order of the tests matters: the total datasets are null on the non-tax screen and must
    // not be reached there. Requiring both to be active also ignores the signals sent while
    // reabreTotais() has one of them closed.
    if (!tributaria() || !m_totBaixa->active() || !m_totExec->active())
        return;
    // an inscription without write-offs (or executions) shows empty totals
    const bool bx = !m_totBaixa->isEmpty();
    m_totPrincipal->setText(QStringLiteral("Total Principal: ")
                            + (bx ? formataMoeda(m_totBaixa->value(QStringLiteral("TOTPRINCIPAL"))) : QString()));
    m_totEncargos->setText(QStringLiteral("Total Encargos: ")
                           + (bx ? formataMoeda(m_totBaixa->value(QStringLiteral("TOTENCARGOS"))) : QString()));
    m_totGeral->setText(QStringLiteral("Total Geral: ")
                        + (bx ? formataMoeda(m_totBaixa->value(QStringLiteral("TOTGERAL"))) : QString()));
    m_totExecucao->setText(
        QStringLiteral("Total Execução: ")
        + (!m_totExec->isEmpty() ? formataMoeda(m_totExec->value(QStringLiteral("TOTEXECUCAO"))) : QString()));
}

// Runs f and reports whether it reached its end. Any exception stops here, is classified and shown
// as one or more message boxes, because Qt does not support exceptions that leave a slot and cross
// the event loop. A false result says that f was interrupted, not that a validation failed.
bool TFrmInscDiv::protegido(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (...) {
        const DecisaoExcecao d = DecideExcecao(ClassificaExcecao(std::current_exception()));
        for (const CaixaErro& c : d.caixas)
            MostraCaixa(c.texto, c.titulo, c.tipo, MsgBotao::OK, c.semDono);
        return false;
    }
}

// Starts a new row in the block; the dataset's onNewRecord handler gives it its first values.
void TFrmInscDiv::incluir(QualBloco b)
{
    entraEdicao(b, true);
}

void TFrmInscDiv::alterar(QualBloco b)
{
    // A double-click on a tax grid arrives here even when the button is disabled, so the button's
    // state is what decides whether an edit may begin.
    if (!m_blocos[b].alterar->isEnabled())
        return;
    if (m_blocos[b].cds->isEmpty()) {
        MostraCaixa(m_blocos[b].nadaAlterar, QStringLiteral("Informação"), MsgTipo::Informacao, MsgBotao::OK, true);
        return;
    }
    entraEdicao(b, false);
}

// Opens one block for typing and locks the other two, so at most one dataset is being edited by
// this route. novo chooses between appending a row and editing the current one.
void TFrmInscDiv::entraEdicao(QualBloco q, bool novo)
{
    // Releases the whole form first and locks the other blocks afterwards. In the opposite order
    // the release would reach the boxes just locked.
    LiberaCampos(this);
    for (int i = 0; i < 3; ++i)
        if (i != q)
            for (QWidget* w : m_blocos[i].travados)
                pintaTravado(w);
    Bloco& b = m_blocos[q];
    if (novo)
        b.cds->append();
    else
        b.cds->edit();
    // The boxes have to show the row before their texts are recorded below, since foraDaLista()
    // compares against what was recorded.
    b.vinculo->atualiza();
    // what the row shows when its edit begins: a stored code kept is not refused on Confirmar
    m_textosDaLinha.clear();
    // A new row has nothing stored, so the map stays empty and each of its codes is looked up. For
    // an existing row every line edit is recorded, and foraDaLista() later asks about the code
    // boxes only.
    if (!novo)
        for (const QLineEdit* ed : findChildren<QLineEdit*>())
            m_textosDaLinha.insert(ed, ed->text());
    if (b.primeiro && b.primeiro->isEnabled())
        b.primeiro->setFocus();
    m_fechar->setEnabled(true);
    // The caption is also the state: from here until fechar() restores it, a click on the button
    // discards the edit and leaves the dialog open.
    m_fechar->setText(QStringLiteral("Cancela&r"));
}

// Shows the warning, moves the focus and hands back its condition, so checks can be chained with
// ||. The chain stops at the first true one, and the user sees one message at a time, with the
// focus in the box concerned.
bool TFrmInscDiv::falta(bool faltando, const QString& texto, QWidget* foco)
{
    if (!faltando)
        return false;
    MensagemOK(texto, MsgTipo::Aviso);
    if (foco)
        foco->setFocus();
    return true;
}

// Checks the required fields first and the registered codes last, so no query is made while
// something is still blank. The entity is read from its box and the other fields from the dataset.
bool TFrmInscDiv::validaInscricao()
{
    TClientDataSet& c = inscricoes();
    auto vazio = [&](const char* campo) { return c.value(QString::fromLatin1(campo)).toStringOrEmpty().trimmed().isEmpty(); };
    const bool trib = tributaria();
    if (falta(edit(trib ? QStringLiteral("DbEntidade") : QStringLiteral("CodEmp"))->text().trimmed().isEmpty(),
              QStringLiteral("Campo Entidade Obrigatório!!!"),
              edit(trib ? QStringLiteral("DbEntidade") : QStringLiteral("CodEmp")))
        || falta(vazio("DATACADASTRO"), QStringLiteral("Campo Data de Cadastro Obrigatório!!!"),
                 edit(QStringLiteral("DataCadastro")))
        || falta(vazio("DATAINSCRICAO"), QStringLiteral("Campo Data de Inscrição Obrigatório!!!"),
                 edit(QStringLiteral("DataInsc")))
        || falta(vazio("ANOREF"), QStringLiteral("Campo Ano de Referência Obrigatório!!!"),
                 edit(trib ? QStringLiteral("AnoRef") : QStringLiteral("AnoREF")))
        || falta(ReceitaEmBranco(c.value(QStringLiteral("CODRE")).toStringOrEmpty()),
                 QStringLiteral("Campo Receita Obrigatório!!!"), edit(QStringLiteral("CodRec")))
        || falta(vazio("VALOR"), QStringLiteral("Campo Valor Obrigatório!!!"),
                 edit(trib ? QStringLiteral("DbValor") : QStringLiteral("Valor"))))
        return false;
    // The debtor is required on the non-tax screen only. The tax inscription has no such box; its
    // taxpayer is checked in validaExecucao().
    if (!trib && falta(vazio("CODIF"), QStringLiteral("Campo Devedor Obrigatório!!!"), edit(QStringLiteral("Devedor"))))
        return false;
    // foraDaLista() answers true for a code to be refused, so the whole expression is negated.
    // Each check is given the method that knows the register of that code.
    return !(foraDaLista(edit(trib ? QStringLiteral("DbEntidade") : QStringLiteral("CodEmp")), QStringLiteral("Entidade"),
                         &TFrmInscDiv::entidadeExiste)
             || foraDaLista(edit(QStringLiteral("CodRec")), QStringLiteral("Receita"), &TFrmInscDiv::receitaExiste)
             || (!trib && foraDaLista(edit(QStringLiteral("Devedor")), QStringLiteral("Devedor"), &TFrmInscDiv::pessoaExiste)));
}

// Checks the inscription a write-off or execution will be attached to. For the tax screen a
// selected row with a code is enough; the non-tax screen also wants entity, date, year and revenue
// filled in.
bool TFrmInscDiv::inscricaoSelecionadaValida()
{
    // The write-off and execution belong to the inscription selected in the list.
    TClientDataSet& i = inscricoes();
    const bool sem = i.isEmpty() || i.value(QStringLiteral("CODIGO")).toStringOrEmpty().trimmed().isEmpty()
                     || m_blocos[Inscricao].codigo->text().trimmed().isEmpty();
    if (falta(sem, QStringLiteral("Dados da Inscrição da Divida são Obrigatórios!!!"), nullptr))
        return false;
    if (tributaria())
        return true;
    auto vazio = [&](const char* campo) { return i.value(QString::fromLatin1(campo)).toStringOrEmpty().trimmed().isEmpty(); };
    // No box is given for the focus, because the inscription's boxes are locked while a write-off
    // or execution is being typed.
    return !(falta(vazio("EMPRESA"), QStringLiteral("Dados da Inscrição da Divida são Obrigatórios!!!"), nullptr)
             || falta(vazio("DATAINSCRICAO"), QStringLiteral("Campo Data de Inscrição Obrigatório!!!"), nullptr)
             || falta(vazio("ANOREF"), QStringLiteral("Campo Ano de Referência Obrigatório!!!"), nullptr)
             || falta(ReceitaEmBranco(i.value(QStringLiteral("CODRE")).toStringOrEmpty()),
                      QStringLiteral("Campo Receita Obrigatório!!!"), nullptr));
}

// Checks a write-off in four steps: the inscription, the required fields, the rules that depend on
// the modality, and the modality's own existence. The first step to fail ends the check.
bool TFrmInscDiv::validaBaixa()
{
    if (!inscricaoSelecionadaValida())
        return false;
    TClientDataSet& c = baixas();
    auto texto = [&](const char* campo) { return c.value(QString::fromLatin1(campo)).toStringOrEmpty().trimmed(); };
    if (falta(texto("MODALIDADE").isEmpty(), QStringLiteral("Campo Modalidade Obrigatório!!!"),
              edit(QStringLiteral("Modalidade")))
        || falta(texto("VLRPRINCIPAL").isEmpty(), QStringLiteral("Campo Vlr.Principal Obrigatório!!!"),
                 edit(QStringLiteral("ValorPrincipal")))
        || falta(texto("VLRENCARGOS").isEmpty(), QStringLiteral("Campo Vlr.Encargos Obrigatório!!!"),
                 edit(QStringLiteral("ValorEncargo")))
        || falta(texto("DTBAIXA").isEmpty(), QStringLiteral("Campo Data da Baixa Obrigatório!!!"),
                 edit(QStringLiteral("DataBaixa"))))
        return false;
    const QString modalidade = texto("MODALIDADE");
    const QString lei = texto("LEI_NUMERO");
    const QString anoLei = texto("ANOLEI");
    // Modalities 1, 2 and 3 require law, year and reason; 7 requires a reason and refuses a law;
    // the others refuse all three. With "2" a blank law is refused, with "7" a law typed in is
    // refused, and with "5" neither a law nor a reason may be present.
    const bool comLei
        = modalidade == QLatin1String("1") || modalidade == QLatin1String("2") || modalidade == QLatin1String("3");
    if (comLei) {
        if (falta(lei.isEmpty(), QStringLiteral("Campo Lei Obrigatório!!!"), edit(QStringLiteral("Lei")))
            || falta(anoLei.isEmpty(), QStringLiteral("Campo Ano Lei Obrigatório!!!"), edit(QStringLiteral("AnoLei"))))
            return false;
        // The law of any entity of the session's partition. The write-off keeps the law's number as an
        // integer, so leading zeros of the register ("00012") do not count.
        if (!LeiCadastrada(m_conn, lei, anoLei)) {
            MensagemOK(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS!!!"), MsgTipo::Erro);
            edit(QStringLiteral("Lei"))->setFocus();
            return false;
        }
    } else if (falta(!lei.isEmpty(),
                     QStringLiteral(
                         "Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"),
                     edit(QStringLiteral("Lei")))
               || falta(!anoLei.isEmpty(),
                        QStringLiteral(
                            "Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"),
                        edit(QStringLiteral("AnoLei")))) {
        return false;
    }
    // Extends the law group by modality 7, which needs a reason but no law. Outside this group a
    // reason that was filled in is refused, so a text left over from another modality has to be
    // erased.
    const bool comMotivo = comLei || modalidade == QLatin1String("7");
    if (comMotivo
            ? falta(texto("MOTIVO").isEmpty(), QStringLiteral("Campo Motivo Obrigatório!!!"), edit(QStringLiteral("Motivo")))
            : falta(!texto("MOTIVO").isEmpty(),
                    QStringLiteral(
                        "Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"),
                    edit(QStringLiteral("Motivo"))))
        return false;
    // Left for last because it reads the modality file. If that read raises an error, it passes up
    // through salva() to the protegido() call in grava().
    return !foraDaLista(edit(QStringLiteral("Modalidade")), QStringLiteral("Modalidade"), &TFrmInscDiv::modalidadeExiste);
}

bool TFrmInscDiv::validaExecucao()
{
    if (!inscricaoSelecionadaValida())
        return false;
    TClientDataSet& c = execucoes();
    auto vazio = [&](const char* campo) { return c.value(QString::fromLatin1(campo)).toStringOrEmpty().trimmed().isEmpty(); };
    // The tax execution needs taxpayer, amount, situation and date. The protocol number is not
    // among its checks, although the same box is on the page.
    if (tributaria())
        return !(
            falta(vazio("CODIF"), QStringLiteral("Campo Contribuinte Obrigatório!!!"), edit(QStringLiteral("Contribuinte")))
            || falta(vazio("VALOREXEC"), QStringLiteral("Campo Valor da Execução Obrigatório!!!"),
                     edit(QStringLiteral("ValorExec")))
            || falta(vazio("SITUACAO"), QStringLiteral("Campo Situação da Execução Obrigatório!!!"),
                     combo(QStringLiteral("ComboSit")))
            || falta(vazio("DATAEXEC"), QStringLiteral("Campo Data da Execução Obrigatório!!!"),
                     edit(QStringLiteral("DataExec")))
            || foraDaLista(edit(QStringLiteral("Contribuinte")), QStringLiteral("Contribuinte"), &TFrmInscDiv::pessoaExiste));
    // The non-tax execution needs the protocol number, which the tax one does not, and makes no
    // check on the situation.
    return !(
        falta(vazio("NUMPROTOC"), QStringLiteral("Campo Numero do Protocolo Obrigatório!!!"), edit(QStringLiteral("NumProt")))
        || falta(vazio("VALOREXEC"), QStringLiteral("Campo Vlr.Execução Obrigatório!!!"), edit(QStringLiteral("ValorExec")))
        || falta(vazio("DATAEXEC"), QStringLiteral("Campo Data da Execução Obrigatório!!!"), edit(QStringLiteral("DataExec"))));
}

// Saves the block and, on success, takes the form back to browsing. Returns true only when the row
// was saved.
bool TFrmInscDiv::grava(QualBloco q)
{
    if (!m_blocos[q].grava->isEnabled())
        return false;
    // A refused validation and a caught exception both leave this false, so the two are handled
    // alike below.
    bool gravou = false;
    protegido([&] { gravou = salva(q); });
    TClientDataSet& c = *m_blocos[q].cds;
    if (!gravou) {
        // the block stays in editing; a row the database refused goes back into edit so that
        // the user corrects it or cancels, which discards it
        if (c.state() == DsState::Browse && c.hasChanges())
            c.edit();
        return false;
    }
    // Entering the edit changed the caption to Cancel, so fechar() takes its cancelling path: it
    // locks the boxes, reads the lists again and renews the totals. The row is already saved, so
    // the discard inside it does not undo it.
    fechar();
    return true;
}

// Prepares the options for SalvaRegistro(), which does the saving. May throw; grava() calls it
// inside protegido().
bool TFrmInscDiv::salva(QualBloco q)
{
    TClientDataSet& c = *m_blocos[q].cds;
    OpcoesSalvar o;
    o.familia = FamiliaMensagens::DialogoPadrao;
    o.tolerancia = -1;
    // Validation is chosen by block. A write-off or execution that passes receives the code of the
    // selected inscription, which is what ties the row to it. The state is tested because a value
    // can be set only while the row is being inserted or edited.
    o.validacoes = [this, q, &c] {
        const bool valido = q == Inscricao ? validaInscricao() : q == Baixa ? validaBaixa() : validaExecucao();
        if (valido && q != Inscricao && (c.state() == DsState::Insert || c.state() == DsState::Edit))
            c.setValue(QStringLiteral("CODINSC"), inscricoes().value(QStringLiteral("CODIGO")));
        return valido;
    };
    // A tax execution is read again after saving, so its dataset holds the row as the database has
    // it.
    if (q == Execucao && tributaria())
        o.aposGravar = [&c] { c.refresh(); };
    return SalvaRegistro(c, m_conn, o);
}

// Asks and deletes with the texts of the block. An empty list is reported before any question is
// asked.
void TFrmInscDiv::excluir(QualBloco q)
{
    Bloco& b = m_blocos[q];
    if (!b.excluir->isEnabled())
        return;
    if (b.cds->isEmpty()) {
        MostraCaixa(b.nadaExcluir, QStringLiteral("Informação"), MsgTipo::Informacao, MsgBotao::OK, true);
        return;
    }
    OpcoesExcluir o{.familia = FamiliaMensagens::DialogoPadrao, .tolerancia = -1, .padraoNao = true, .descartaRecusada = true};
    o.pergunta = b.perguntaExcluir;
    o.textoFalha = b.falhaExcluir;
    o.textoSucesso = b.sucessoExcluir;
    bool excluiu = false;
    // excluiu stays false when the user declines or an exception is caught, so the totals are not
    // queried again for nothing.
    protegido([&] { excluiu = ExcluiRegistro(*b.cds, m_conn, o); });
    // Only write-offs and executions enter the sums, so only their removal calls for a new
    // aggregate query.
    if (excluiu && q != Inscricao)
        reabreTotais();
}

// Drops unfinished work in two steps: cancel() leaves the row being typed, then cancelUpdates()
// undoes changes already held in the dataset but not yet in the database. Cancelling alone would
// keep a row the database had refused.
void TFrmInscDiv::descartaTudo()
{
    for (Bloco& b : m_blocos) {
        if (b.cds->state() == DsState::Insert || b.cds->state() == DsState::Edit)
            b.cds->cancel();
        if (b.cds->hasChanges())
            b.cds->cancelUpdates();
    }
}

// Closes the dialog when nothing is being edited; otherwise ends the edit and stays open. grava()
// also calls it after a save, to return to browsing.
void TFrmInscDiv::fechar()
{
    if (m_fechar->text() != QStringLiteral("Cancela&r")) {
        reject();
        return;
    }
    BloqueiaCampos(this);
    // Pending changes go before the refresh, so the lists are read again from the database with
    // nothing left over from the abandoned edit.
    descartaTudo();
    for (Bloco& b : m_blocos)
        b.cds->refresh();
    // The totals follow what was saved (the lists under them were just re-read).
    reabreTotais();
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fecha&r"));
}

// QDialog leads accept(), reject() and the Escape key here, so the discard covers these ways out
// as well as the Close button.
void TFrmInscDiv::done(int r)
{
    // closing leaves nothing pending
    descartaTudo();
    QDialog::done(r);
}

// Guards the searches that write into a row: a result chosen while the block is only being browsed
// raises an error and changes no stored row. Callers run under protegido(), which shows the
// message.
void TFrmInscDiv::exigeEdicao(TClientDataSet& cds)
{
    if (cds.state() != DsState::Insert && cds.state() != DsState::Edit)
        throw ErroBancoDados(QStringLiteral("Dataset not in edit or insert mode"));
}

// Fills the entity from the search. Cancelling changes nothing, and in both cases the focus
// returns to the entity box if it is enabled.
void TFrmInscDiv::pesquisaEntidade()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Entidades");
    p.sql = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
    p.locEmpresa = true;
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        exigeEdicao(inscricoes());
        inscricoes().setValue(QStringLiteral("EMPRESA"), linha->value(QStringLiteral("EMPRESA")));
    }
    QLineEdit* ed = m_blocos[Inscricao].primeiro ? qobject_cast<QLineEdit*>(m_blocos[Inscricao].primeiro) : nullptr;
    if (ed && ed->isEnabled())
        ed->setFocus();
}

// Fills the revenue code from its search. In browse mode it opens the edit by itself, where the
// entity, law and person searches raise an error instead.
void TFrmInscDiv::pesquisaReceita()
{
    const LinhaPesquisa linha = PesquisaReceitaDivida()(this);
    if (linha) {
        if (inscricoes().state() == DsState::Browse)
            inscricoes().edit();
        inscricoes().setValue(QStringLiteral("CODRE"), linha->value(QStringLiteral("CODRE")).toStringOrEmpty());
        // The boxes are refreshed from the dataset first; the signal then brings the description
        // label into line with the new code, since the row itself has not changed.
        m_blocos[Inscricao].vinculo->atualiza();
        Q_EMIT inscricoes().currentChanged(inscricoes().recNo());
    }
    if (QLineEdit* ed = edit(QStringLiteral("CodRec")); ed && ed->isEnabled())
        ed->setFocus();
}

// Handed to PesquisaNaSaida() by each of the exit handlers: the three save buttons and the Close
// or Cancel button. A wrong code left in a box is still stopped on saving by foraDaLista(), and
// cancelling discards it.
QList<const QWidget*> TFrmInscDiv::saidasSemPesquisa() const
{
    return {m_blocos[0].grava, m_blocos[1].grava, m_blocos[2].grava, m_fechar};
}

// A blank mask or a locked box needs no action. An unknown code leads to the search; a known one
// makes the description label follow what was typed.
void TFrmInscDiv::saidaReceita()
{
    QLineEdit* ed = edit(QStringLiteral("CodRec"));
    if (!ed->isEnabled() || ReceitaEmBranco(ed->text()))
        return;
    if (!receitaExiste(ed->text()))
        PesquisaNaSaida(ed, saidasSemPesquisa(), [this] { pesquisaReceita(); });
    else
        Q_EMIT inscricoes().currentChanged(inscricoes().recNo());
}

// Searches the modality in its XML file. Folder and file name are joined as they are, so the
// folder has to end with its own separator. As with the revenue, a row in browse mode is put into
// edit before the value is set.
void TFrmInscDiv::pesquisaModalidade()
{
    const LinhaPesquisa linha
        = PesquisaInternaDivida()(QStringLiteral("T.I. MODALIDADE BAIXA"), m_pastaAplic + kArquivoModalidade, this);
    if (linha) {
        if (baixas().state() == DsState::Browse)
            baixas().edit();
        baixas().setValue(QStringLiteral("MODALIDADE"), linha->value(QStringLiteral("MBDA_CODIGO")).toStringOrEmpty());
    }
    if (tributaria())
        if (QLineEdit* ed = edit(QStringLiteral("Modalidade")); ed && ed->isEnabled())
            ed->setFocus();
}

// On leaving the modality box, sends an unknown code to the search. Reading the file may raise an
// error, which the protegido() call around this handler shows.
void TFrmInscDiv::saidaModalidade()
{
    QLineEdit* ed = edit(QStringLiteral("Modalidade"));
    const QString t = ed->text().trimmed();
    if (!ed->isEnabled() || t.isEmpty())
        return;
    if (!modalidadeExiste(t))
        PesquisaNaSaida(ed, saidasSemPesquisa(), [this] { pesquisaModalidade(); });
}

// Law number and year are filled together from the chosen row, because validaBaixa() looks the law
// up by the pair and a number joined to another law's year would not be found. Note that LEI_ANO
// in the register becomes ANOLEI in the write-off.
void TFrmInscDiv::pesquisaLei()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT * FROM ZOVEV_LEI ORDER BY EMPRESA,lei_ano, LEI_NUMERO");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        exigeEdicao(baixas());
        baixas().setValue(QStringLiteral("LEI_NUMERO"), linha->value(QStringLiteral("LEI_NUMERO")));
        baixas().setValue(QStringLiteral("ANOLEI"), linha->value(QStringLiteral("LEI_ANO")).toStringOrEmpty());
    }
    if (QLineEdit* ed = edit(QStringLiteral("Lei")); ed && ed->isEnabled())
        ed->setFocus();
}

// One search serves two boxes, and the screen decides which dataset receives CODIF. Both read the
// same DESFOR table; only the window title differs.
void TFrmInscDiv::pesquisaPessoa()
{
    // the tax screen's taxpayer of an execution, the non-tax screen's debtor of an inscription
    const bool trib = tributaria();
    TClientDataSet& c = trib ? execucoes() : inscricoes();
    PedidoPesquisa p;
    p.titulo = trib ? QStringLiteral("Pesquisar Contribuintes") : QStringLiteral("Pesquisar Fornecedores");
    p.sql = QStringLiteral("SELECT * FROM DESFOR ORDER BY CODIF");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        exigeEdicao(c);
        c.setValue(QStringLiteral("CODIF"), linha->value(QStringLiteral("CODIF")));
    }
    if (QLineEdit* ed = edit(trib ? QStringLiteral("Contribuinte") : QStringLiteral("Devedor")); ed && ed->isEnabled())
        ed->setFocus();
}

// Picks the box by the same rule as pesquisaPessoa(), so check and search act on the same field.
void TFrmInscDiv::saidaPessoa()
{
    QLineEdit* ed = edit(tributaria() ? QStringLiteral("Contribuinte") : QStringLiteral("Devedor"));
    const QString t = ed->text().trimmed();
    if (!ed->isEnabled() || t.isEmpty())
        return;
    if (!pessoaExiste(t))
        PesquisaNaSaida(ed, saidasSemPesquisa(), [this] { pesquisaPessoa(); });
}

namespace {

// True when the query returns at least one row: right after opening, eof() holds only for an empty
// result. The value travels as a parameter, so quotes in a typed code do not alter the SQL.
bool ConsultaTemLinha(TFDConnection& conn, const QString& sql, const QString& parametro, const fb::Value& valor)
{
    TFDQuery q(&conn);
    q.setSQL(sql);
    q.setParam(parametro, valor);
    q.open();
    return !q.eof();
}

// Sends a typed code as a number when it reads as one: "0012" becomes 12, while "A1" stays text.
// Digits beyond the range of 64 bits fail the conversion and go as text too.
fb::Value NumeroOuTexto(const QString& t)
{
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    return ok ? fb::Value(n) : fb::Value(t);
}

} // namespace

// Looks the code up with NumeroOuTexto(), so leading zeros typed by the user do not keep "01" from
// finding entity 1.
bool TFrmInscDiv::entidadeExiste(const QString& codigo)
{
    return ConsultaTemLinha(m_conn, QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"),
                            QStringLiteral("EMPRESA"), NumeroOuTexto(codigo));
}

bool TFrmInscDiv::receitaExiste(const QString& codigo)
{
    // the code as the mask shows it, points included; one without any digit is a blank one
    QLineEdit* ed = edit(QStringLiteral("CodRec"));
    const QString codre = ed ? ed->text() : codigo;
    // A blank code counts as existing, because reporting it is the task of the required-field
    // check. The comparison is made on text with the points, so NumeroOuTexto() is not used here.
    return ReceitaEmBranco(codre)
           || ConsultaTemLinha(m_conn, QStringLiteral("SELECT CODRE FROM RECTAB WHERE CODRE = :CODRE"),
                               QStringLiteral("CODRE"), fb::Value(codre));
}

bool TFrmInscDiv::modalidadeExiste(const QString& codigo)
{
    // a missing court file raises the platform's file error, which the handler shows
    return TFrmCadastroPrev::existeNoXml(m_pastaAplic + kArquivoModalidade, QStringLiteral("MBDA_CODIGO"), codigo);
}

bool TFrmInscDiv::pessoaExiste(const QString& codigo)
{
    return ConsultaTemLinha(m_conn, QStringLiteral("SELECT CODIF FROM DESFOR WHERE CODIF = :CODIF"), QStringLiteral("CODIF"),
                            NumeroOuTexto(codigo));
}

// True means the code has to be refused, and the warning has then been shown. existe is a pointer
// to the member that checks the register concerned, called on this dialog. A disabled box is never
// refused.
bool TFrmInscDiv::foraDaLista(QLineEdit* ed, const QString& rotulo, bool (TFrmInscDiv::*existe)(const QString&))
{
    if (!ed || !ed->isEnabled())
        return false;
    // the row's own code, left as it was stored, is saved as it is (its list may since have lost it)
    if (const auto guardado = m_textosDaLinha.constFind(ed); guardado != m_textosDaLinha.constEnd() && *guardado == ed->text())
        return false;
    const QString t = ed->text().trimmed();
    // An empty code is not refused here, since the required-field checks deal with it. The
    // register is consulted only when there is something to look up.
    return !t.isEmpty() && falta(!(this->*existe)(t), TextoCodigoForaDaLista(rotulo, t, true), ed);
}

// Finds the main form in the registry of created objects and asks it for the folder. If it is not
// registered or has another type, the result is an empty string.
QString PastaAplicDoPrograma()
{
    auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

// Registers a factory for each screen under its class name. DM is read when a factory runs, not at
// registration, so it has to exist by the time a screen is opened. The folder function is passed
// uncalled, and the dialog asks for the folder on its first show.
void RegistraTelasDivida()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmInscDivTrib"), [](QWidget* dono) -> QWidget* {
        return new TFrmInscDivTrib(DM->Conexao, PastaAplicDoPrograma, dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmInscDivNTrib"), [](QWidget* dono) -> QWidget* {
        return new TFrmInscDivNTrib(DM->Conexao, PastaAplicDoPrograma, dono);
    });
}

} // namespace orvek::entry
