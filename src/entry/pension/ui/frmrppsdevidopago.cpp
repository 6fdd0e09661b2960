/*
 * Edits a contribution due together with its payments and its penalty rows, which live in two
 * further datasets. The entity chooser filters all three; opening a due for alteration, or saving
 * it, narrows the two detail sets to its five key values, kept in m_chave. Detail rows have their
 * own buttons and are applied to the database by aplicaDetalhe, apart from the save of the due.
 * During an insertion the detail tabs stay hidden until the due is stored. Page and tab numbers
 * used throughout depend on the order in which the constructor adds them.
 */
#include "entry/pension/ui/frmrppsdevidopago.h"

#include "entry/pension/devido.h"
#include "app/ui/caracteresgravacao.h"
#include "entry/pension/ui/camposrpps.h"
#include "entry/pension/ui/fonterecursorpps.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kMoeda = QStringLiteral("###,###,###,##0.00");
// The order matters: filtraDetalhes fills m_chave in this order, and exclui passes its values by
// position to the DELETE. A field added or moved here has to be followed there.
const QStringList kChave{QStringLiteral("EMPRESA"), QStringLiteral("EXERCICIO"), QStringLiteral("MES"),
                         QStringLiteral("TIPO_CONTRIBUICAO"), QStringLiteral("SEQ")};

// Shows a warning and then moves the focus to the control at fault. A disabled control cannot take
// the focus, so it is skipped and the message stands alone.
void aviso(const QString& texto, QWidget* foco = nullptr)
{
    MostraCaixa(texto, QStringLiteral("Atenção"), MsgTipo::Aviso);
    if (foco && foco->isEnabled())
        foco->setFocus();
}

// With autoDefault on, Return could press one of these buttons when the form is inside a dialog.
QPushButton* novoBotao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The rows of a detail list whose five key values are the due's (a null matches a null).
std::function<bool(const DsRowView&)> daChave(const QList<fb::Value>& chave)
{
    // Holds its own copy of the key, so the filter keeps working on the same due after m_chave is
    // cleared and refilled. Values are compared as trimmed text, which makes a number and its text
    // form equal and lets a null match a blank.
    return [chave](const DsRowView& r) {
        for (int i = 0; i < kChave.size(); ++i)
            if (r.value(kChave.at(i)).toStringOrEmpty().trimmed() != chave.value(i).toStringOrEmpty().trimmed())
                return false;
        return true;
    };
}

// Builds a read-only grid over a detail dataset. The grid owns its model but not the delegate,
// because setItemDelegate takes no ownership; the delegate passed in belongs to the main grid and
// is shared by both detail grids.
QTableView* gradeDetalhe(const QString& nome, TClientDataSet& cds, const QList<DataSetColumn>& colunas, QWidget* pai,
                         QAbstractItemDelegate* pintura)
{
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    auto* m = new DataSetModel(&cds, g);
    m->setColumns(colunas);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setItemDelegate(pintura);
    // The selection model exists once setModel has run, so the connection has to come after it.
    // Selecting a row moves the dataset to it, which is how ALT and EXC know their record. While a
    // row is being inserted or edited the dataset is left where it is.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [&cds](const QModelIndex& i) {
        if (i.isValid() && cds.state() == DsState::Browse)
            cds.setRecNo(i.row());
    });
    return g;
}

} // namespace

// Builds the whole screen and gives the base form its callbacks. The due is the main dataset of
// the base class; payments and penalties are kept as references, so both must outlive the form.
TFrmRPPSDevidoPago::TFrmRPPSDevidoPago(TClientDataSet& devido, TClientDataSet& pago, TClientDataSet& atual,
                                       TFDConnection& conn, QWidget* parent)
    : TFrmCadastroPrev(FamiliaCadastro::D, &devido, &conn, parent), m_pago(pago), m_atual(atual)
{
    setObjectName(QStringLiteral("TFrmRPPSDevidoPago"));
    setTitulo(QStringLiteral("RPPS - Valor Devido e Pago das Contribuições Previdenciárias ao RPPS"));
    // the rules object the fund-source checks stand on
    protegido([] {
        // The loader is optional: with none installed the call is skipped, since calling an empty
        // function object would throw.
        if (ValidacaoFontes().carregaRegras)
            ValidacaoFontes().carregaRegras();
    });
    // One link per dataset, so that an edit writes to its own row: refreshing the due does not
    // refresh the detail edits, and each set is brought up to date by its own atualiza.
    m_vinculo = new VinculoCampos(devido, this);
    m_vinculoPago = new VinculoCampos(pago, this);
    m_vinculoAtual = new VinculoCampos(atual, this);

    // entity chooser above the pages
    {
        auto* linha = new QWidget(this);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Entidade Devedora "), linha));
        m_cbent = new QComboBox(linha);
        m_cbent->setObjectName(QStringLiteral("cbent"));
        h->addWidget(m_cbent, 1);
        // Position 1 puts the row below the first item of the form's layout, above the pages.
        if (auto* raiz = qobject_cast<QVBoxLayout*>(layout()))
            raiz->insertWidget(1, linha);
        // Any change of entity reloads the lists, which also cancels a due being edited. showEvent
        // blocks this signal while it fills the combo.
        connect(m_cbent, &QComboBox::currentIndexChanged, this, [this] { protegido([this] { carregaListas(); }); });
    }

    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("EXERCICIO"), QStringLiteral("Exercício"), {}, false},
                          {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                          {QStringLiteral("MESCONTABILIZACAO"), QStringLiteral("Mês Contab."), {}, false},
                          {QStringLiteral("SEQ"), QStringLiteral("Seq."), {}, false},
                          {QStringLiteral("TIPO_CONTRIBUICAO"), QStringLiteral("Tipo de Contribuição"), {}, false},
                          {QStringLiteral("VALOR"), QStringLiteral("Valor Devido"), kMoeda, false}});
    setDuploCliqueAltera(true);

    // Cadastro
    auto* v = new QVBoxLayout(painelRegistro());
    auto* form = new QFormLayout;
    v->addLayout(form);
    // Adds a labelled edit bound to a field of the due, and names it "db" plus the field so that
    // ed can find it. It captures the constructor's locals by reference and is not used after the
    // constructor ends.
    auto campo = [&](QFormLayout* f, const QString& rotulo, const QString& nome, QWidget* pai = nullptr) -> QLineEdit* {
        auto* ed = new QLineEdit(pai ? pai : painelRegistro());
        ed->setObjectName(QStringLiteral("db") + nome);
        m_vinculo->texto(ed, nome);
        registraControle(ed);
        f->addRow(rotulo, ed);
        return ed;
    };
    campo(form, QStringLiteral("Exercício de Contribuição"), QStringLiteral("EXERCICIO"));
    QLineEdit* mes = campo(form, QStringLiteral("Mês de Competência"), QStringLiteral("MES"));
    // the thirteenth month of the year's end, in the layout's words
    DefineRegraValor(mes, RegraValor::Mes, {QStringLiteral("13")}, QStringLiteral("Campo Mês deve ser 01..13 !"));
    campo(form, QStringLiteral("Sequência"), QStringLiteral("SEQ"));
    // The accounting month goes from 1 to 12 and matters when the month of competence is 13. The
    // edit and its label are kept as members because they are hidden and shown together.
    QLineEdit* mesContab = campo(form, QStringLiteral("Mês de Contabilização"), QStringLiteral("MESCONTABILIZACAO"));
    DefineRegraValor(mesContab, RegraValor::Mes, {}, QStringLiteral("Campo Mês de Contabilização deve ser 01..12 !"));
    m_mesContab = mesContab;
    m_rotMesContab = qobject_cast<QLabel*>(form->labelForField(mesContab));
    // Keeps the accounting month in step with the month. Changing 13 to 12, for example, clears
    // MESCONTABILIZACAO and hides it; otherwise the old value would be saved from a field the user
    // no longer sees.
    connect(mes, &QLineEdit::editingFinished, this, [this, mes] {
        const bool treze = mes->text().trimmed() == QLatin1String("13");
        if (!treze && (dataSet()->state() == DsState::Insert || dataSet()->state() == DsState::Edit)
            && !dataSet()->isNull(QStringLiteral("MESCONTABILIZACAO"))) {
            dataSet()->setValue(QStringLiteral("MESCONTABILIZACAO"), fb::Value());
            m_vinculo->atualiza();
        }
        m_mesContab->setVisible(treze);
        if (m_rotMesContab)
            m_rotMesContab->setVisible(treze);
    });

    m_pnControle = PainelControleRPPS(this, *m_vinculo, painelRegistro(), true);
    v->addWidget(m_pnControle);

    auto* gTipo = new QGroupBox(QStringLiteral("Tipo de Contribuição"), painelRegistro());
    gTipo->setObjectName(QStringLiteral("TIPO_CONTRIBUICAO"));
    m_tipo = new QButtonGroup(this);
    {
        auto* tv = new QVBoxLayout(gTipo);
        // The button ids are the stored codes 1 to 3. Thus idClicked can write the id straight
        // into the field, and mostraTipo can compare it with the field's value.
        for (int t = 1; t <= 3; ++t) {
            auto* r = new QRadioButton(TipoContribuicaoTexto(t, false), gTipo);
            r->setObjectName(QStringLiteral("rbTipo%1").arg(t));
            m_tipo->addButton(r, t);
            tv->addWidget(r);
        }
    }
    // idClicked answers to clicks and not to setChecked, so the refresh done by mostraTipo does
    // not write back to the dataset.
    connect(m_tipo, &QButtonGroup::idClicked, this, [this](int id) {
        protegido([&] {
            // A click while browsing first puts the row in edit, as the value could not be set
            // otherwise.
            if (dataSet()->state() == DsState::Browse)
                dataSet()->edit();
            dataSet()->setValue(QStringLiteral("TIPO_CONTRIBUICAO"), fb::Value(id));
        });
    });
    // The radio buttons have no link in m_vinculo, so they follow the dataset through these two
    // signals: a move to another record and a change of state.
    connect(dataSet(), &TClientDataSet::currentChanged, this, [this] { mostraTipo(); });
    connect(dataSet(), &TClientDataSet::stateChanged, this, [this] { mostraTipo(); });
    v->addWidget(gTipo);

    auto* form2 = new QFormLayout;
    v->addLayout(form2);
    campo(form2, QStringLiteral("Base de Cálculo"), QStringLiteral("VALOR_BASE_CALCULO"));
    campo(form2, QStringLiteral("Valor devido pelo órgão"), QStringLiteral("VALOR"));
    auto* atraso = new QComboBox(painelRegistro());
    atraso->setObjectName(QStringLiteral("dbMESANTERIOR"));
    m_vinculo->lista(atraso, QStringLiteral("MESANTERIOR"), {QStringLiteral("Sim"), QStringLiteral("Não")},
                     {QStringLiteral("S"), QStringLiteral("N")});
    registraControle(atraso);
    form2->addRow(QStringLiteral("Contribuição Complementar (Em Atraso)"), atraso);
    campo(form2, QStringLiteral("Justificativa: "), QStringLiteral("JUSTIFICATIVA"));

    // payments and penalties of the due
    m_detalhes = new QTabWidget(painelRegistro());
    m_detalhes->setObjectName(QStringLiteral("PageControl2"));
    auto* pintura = grade()->itemDelegate();
    // Builds two tabs per pass, list first and record second, payments before penalties. This
    // gives the tab order 0 to 3 that the Detalhe values are used as indexes into, so neither the
    // passes nor the addTab calls can be swapped alone.
    for (const bool pagamento : {true, false}) {
        TClientDataSet& d = pagamento ? m_pago : m_atual;
        VinculoCampos* vd = pagamento ? m_vinculoPago : m_vinculoAtual;
        const QString suf = pagamento ? QStringLiteral("Pgto") : QStringLiteral("Multa");
        auto* lista = new QWidget;
        auto* lv = new QVBoxLayout(lista);
        auto* hb = new QHBoxLayout;
        auto* inc = novoBotao(QStringLiteral("INC") + suf, QStringLiteral("INC"), lista);
        auto* alt = novoBotao(QStringLiteral("ALT") + suf, QStringLiteral("ALT"), lista);
        auto* exc = novoBotao(QStringLiteral("EXC") + suf, QStringLiteral("EXC"), lista);
        hb->addWidget(inc);
        hb->addWidget(alt);
        hb->addWidget(exc);
        hb->addStretch();
        lv->addLayout(hb);
        QTableView* g
            = pagamento
                  ? gradeDetalhe(QStringLiteral("DBGridPgto"), d,
                                 {{QStringLiteral("DATAPAGTO"), QStringLiteral("Data Pagamento"), {}, false},
                                  {QStringLiteral("VALORPRINCIPAL"), QStringLiteral("Vr. Principal"), kMoeda, false},
                                  {QStringLiteral("VALORJUROS"), QStringLiteral("Vr. Juros"), kMoeda, false},
                                  {QStringLiteral("VALORMULTA"), QStringLiteral("Vr. Multa"), kMoeda, false}},
                                 lista, pintura)
                  : gradeDetalhe(
                      QStringLiteral("DBGridMulta"), d,
                      {{QStringLiteral("MES_ATUALIZACAO"), QStringLiteral("Mês Atualização"), {}, false},
                       {QStringLiteral("VALOR_MULTA"), QStringLiteral("Vr. Multa"), QStringLiteral("###,###,##0.00"), false},
                       {QStringLiteral("VALOR_JUROS"), QStringLiteral("Vr. Juros"), QStringLiteral("###,###,##0.00"), false}},
                      lista, pintura);
        lv->addWidget(g);
        // The buttons and the grid capture pagamento by value, since the loop variable is gone by
        // the time they are used. A double click does the same as ALT.
        connect(g, &QTableView::doubleClicked, this, [this, pagamento] { protegido([&] { alterarDetalhe(pagamento); }); });
        auto* item = new QWidget;
        auto* iv = new QVBoxLayout(item);
        auto* fi = new QFormLayout;
        iv->addLayout(fi);
        // The same naming rule as the edits of the due, but bound to the link of this pass's
        // dataset. Payment fields such as VALORJUROS and penalty fields such as VALOR_JUROS differ
        // in name, so ed still finds a single edit for each.
        auto campoD = [&](const QString& rotulo, const QString& nome, bool ehData) {
            auto* ed = new QLineEdit(item);
            ed->setObjectName(QStringLiteral("db") + nome);
            if (ehData)
                vd->data(ed, nome);
            else
                vd->texto(ed, nome);
            registraControle(ed);
            fi->addRow(rotulo, ed);
        };
        if (pagamento) {
            campoD(QStringLiteral("Data de Pagamento"), QStringLiteral("DATAPAGTO"), true);
            campoD(QStringLiteral("Valor Principal"), QStringLiteral("VALORPRINCIPAL"), false);
            campoD(QStringLiteral("Valor Juros"), QStringLiteral("VALORJUROS"), false);
            campoD(QStringLiteral("Valor Multa"), QStringLiteral("VALORMULTA"), false);
        } else {
            campoD(QStringLiteral("Mês de Atualização "), QStringLiteral("MES_ATUALIZACAO"), false);
            campoD(QStringLiteral("Valor Juros"), QStringLiteral("VALOR_JUROS"), false);
            campoD(QStringLiteral("Valor Multa"), QStringLiteral("VALOR_MULTA"), false);
        }
        auto* hi = new QHBoxLayout;
        auto* ok = novoBotao(QStringLiteral("OK") + suf, QStringLiteral("OK"), item);
        auto* can = novoBotao(QStringLiteral("CAN") + suf, QStringLiteral("CAN"), item);
        hi->addStretch();
        hi->addWidget(ok);
        hi->addWidget(can);
        iv->addLayout(hi);
        m_detalhes->addTab(lista, pagamento ? QStringLiteral("Lista Pgtos") : QStringLiteral("Lista Multas e Juros"));
        m_detalhes->addTab(item, pagamento ? QStringLiteral("Pagamentos") : QStringLiteral("Multas e Juros"));
        connect(inc, &QPushButton::clicked, this, [this, pagamento] { protegido([&] { incluirDetalhe(pagamento); }); });
        connect(alt, &QPushButton::clicked, this, [this, pagamento] { protegido([&] { alterarDetalhe(pagamento); }); });
        connect(exc, &QPushButton::clicked, this, [this, pagamento] { protegido([&] { excluirDetalhe(pagamento); }); });
        connect(ok, &QPushButton::clicked, this, [this, pagamento] { protegido([&] { confirmarDetalhe(pagamento); }); });
        connect(can, &QPushButton::clicked, this, [this, pagamento] { protegido([&] { cancelarDetalhe(pagamento); }); });
    }
    v->addWidget(m_detalhes);

    auto* fonte = new FonteRecursoRPPS(this, devido, conn, *m_vinculo, false);
    m_fonte = fonte; // the complements are asked for entity type 0
    m_pgFonte = fonte->pagina();
    // Becomes page 2 after the list (0) and the record (1); the calls with the fixed index 2 refer
    // to it.
    paginas()->addTab(m_pgFonte, QStringLiteral("Fonte de Recurso"));
    m_descricoes.clear();
    for (const char* c : {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "VINGRUPO", "VINCODIGO"})
        m_descricoes.insert(QLatin1String(c), fonte->descricao(QLatin1String(c)));

    validacoes = [this] { return testa(); };
    // Prepares the record page for an insertion (novo) or an alteration. The control setting is
    // read again on each entry, so a change made since the form was shown takes effect here.
    aoEntrarEdicao = [this](bool novo) {
        m_controle = ControleRPPSLigado(*conexao());
        m_pnControle->setVisible(m_controle);
        for (QLabel* l : std::as_const(m_descricoes))
            l->clear();
        paginas()->setTabVisible(2, m_controle);
        habilitaChaves(novo);
        // Read from the dataset and not from the edit, which is refreshed further down.
        const bool treze = dataSet()->value(QStringLiteral("MES")).toStringOrEmpty().trimmed() == QLatin1String("13");
        m_mesContab->setVisible(treze);
        if (m_rotMesContab)
            m_rotMesContab->setVisible(treze);
        // A new due has no stored key for details to hang on, so the tabs are hidden. For an
        // existing due the details are filtered first, then shown on the payments list.
        if (novo) {
            m_detalhes->setVisible(false);
        } else {
            filtraDetalhes();
            m_detalhes->setVisible(true);
            mostraDetalhes(ListaPgtos, false);
        }
        if (m_controle)
            m_fonte->passoComplemento();
        m_vinculo->atualiza();
        mostraTipo();
    };
    // Keeps the user on the due just saved, leaves the keys open and hides the list page. The
    // record page is made visible and current before the list is hidden, so there is always a page
    // to show.
    aposGravar = [this] {
        // the saved due stays on its record page, ready for its payments
        paginas()->setTabVisible(1, true);
        paginas()->setCurrentIndex(1);
        paginas()->setTabVisible(0, false);
        habilitaChaves(true);
        // The detail tabs are still hidden when an insertion has just been saved; after an
        // alteration they are already in view and keep their current tab.
        if (!m_detalhes->isVisible()) {
            paginas()->setTabVisible(2, false);
            m_detalhes->setVisible(true);
            mostraDetalhes(ListaPgtos, false);
        }
        // The key may have changed with the save, so the detail filter and m_chave are taken again
        // from the stored row.
        filtraDetalhes();
    };
    antesExcluir = [this] { return exclui(); };
    // The keys are opened again in either case; lista tells that the form goes back to the list,
    // where the funds page is hidden and the rows are read again.
    aposCancelar = [this](bool lista) {
        habilitaChaves(true);
        if (lista) {
            paginas()->setTabVisible(2, false);
            carregaListas();
        }
    };
}

QLineEdit* TFrmRPPSDevidoPago::ed(const QString& campo) const
{
    return findChild<QLineEdit*>(QStringLiteral("db") + campo);
}

QPushButton* TFrmRPPSDevidoPago::botao(const QString& nome) const
{
    return findChild<QPushButton*>(nome);
}

// isVisibleTo answers whether the tabs would show if the form did, so the result does not depend
// on the form itself being on screen. The tab's own flag is then tested as well.
bool TFrmRPPSDevidoPago::detalheVisivel(Detalhe d) const
{
    return m_detalhes->isVisibleTo(const_cast<TFrmRPPSDevidoPago*>(this)) && m_detalhes->isTabVisible(int(d));
}

bool TFrmRPPSDevidoPago::paginaFonteVisivel() const
{
    return paginas()->isTabVisible(2);
}

// Takes the first four characters of the item: "0001 - PREFEITURA" gives "0001". With no item
// selected the result is empty, which testa and carregaListas both handle.
QString TFrmRPPSDevidoPago::codigoEntidade() const
{
    return m_cbent->currentText().left(4).trimmed();
}

// Fills the entity chooser and loads the lists each time the application shows the form.
// Spontaneous events come from the window system, as when a minimised window is restored;
// reloading then would cancel an edit in progress.
void TFrmRPPSDevidoPago::showEvent(QShowEvent* e)
{
    TFrmCadastroPrev::showEvent(e);
    if (e->spontaneous())
        return;
    protegido([this] {
        {
            // Without the blocker, adding the first item and setting the index would each run
            // carregaListas. The lists are loaded once, after the block ends.
            const QSignalBlocker b(m_cbent);
            m_cbent->clear();
            TFDQuery q(conexao());
            q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME "));
            q.open();
            // The code is padded to four digits because codigoEntidade cuts the text at that
            // width: entity 8 becomes "0008 - " and the name, in capitals.
            for (q.first(); !q.eof(); q.next())
                m_cbent->addItem(
                    (QStringLiteral("%1").arg(q.value(QStringLiteral("EMPRESA")).toInt64(), 4, 10, QLatin1Char('0'))
                     + QStringLiteral(" - ") + q.value(QStringLiteral("NOME")).toStringOrEmpty())
                        .toUpper());
            m_cbent->setCurrentIndex(m_cbent->count() > 0 ? 0 : -1);
        }
        carregaListas();
        m_controle = ControleRPPSLigado(*conexao());
        m_pnControle->setVisible(m_controle);
        // The control needs a revenue account with manual recognition; without one the message is
        // shown and the pages are disabled, so no due can be entered.
        if (m_controle && !TemReceitaReconhecimentoManual(*conexao())) {
            MensagemOK(
                QStringLiteral(
                    "Atenção para utilizar o Controle do RPPS, deve existir Conta de Receita Com Reconhecimento Manual !"),
                MsgTipo::Personalizado);
            paginas()->setEnabled(false);
        }
    });
    paginas()->setTabVisible(2, false);
}

// Reads the dues again and limits all three datasets to the chosen entity. The code goes through a
// number, so "0001" becomes 1 and equals the row's "1". When no number can be read the value is
// null and the filter lets no row through.
void TFrmRPPSDevidoPago::carregaListas()
{
    bool ok = false;
    const qlonglong emp = codigoEntidade().toLongLong(&ok);
    const fb::Value valor = ok ? fb::Value(emp) : fb::Value();
    // the entity's rows, by value: no filter text is built from the chosen item
    auto daEntidade = [valor](const DsRowView& r) {
        return !valor.isNull() && r.value(QStringLiteral("EMPRESA")).toStringOrEmpty() == valor.toString();
    };
    TClientDataSet& d = *dataSet();
    // A pending row is dropped before the dataset is closed and its command replaced.
    if (d.state() == DsState::Insert || d.state() == DsState::Edit)
        d.cancel();
    d.close();
    d.setCommandText(QStringLiteral("Select * from ZOVEV_RPPS_DEVIDO ORDER BY EMPRESA,EXERCICIO,MES,TIPO_CONTRIBUICAO,SEQ"));
    d.open();
    d.setFilter(daEntidade);
    d.setFiltered(true);
    for (TClientDataSet* det : {&m_pago, &m_atual}) {
        if (det->state() == DsState::Insert || det->state() == DsState::Edit)
            det->cancel();
        det->close();
        det->open();
        // At this stage the details are limited by entity alone; filtraDetalhes narrows them to
        // one due afterwards.
        det->setFilter(daEntidade);
        det->setFiltered(true);
    }
    m_vinculo->atualiza();
}

// Takes the key of the current due into m_chave and limits both detail sets to it. It has to run
// with the dataset on the right due, because incluirDetalhe and exclui use m_chave and do not read
// the due again.
void TFrmRPPSDevidoPago::filtraDetalhes()
{
    m_chave.clear();
    for (const QString& c : kChave)
        m_chave.append(dataSet()->value(c));
    for (TClientDataSet* det : {&m_pago, &m_atual}) {
        if (!det->active())
            det->open();
        det->setFilter(daChave(m_chave));
        det->setFiltered(true);
    }
    m_vinculoPago->atualiza();
    m_vinculoAtual->atualiza();
}

// Sets which detail tabs can be seen. With Pagamentos and edicao true, the payment record replaces
// its list while the penalties list stays visible; with edicao false both lists show and both
// record tabs are hidden. The caller passes a record tab with true and a list tab with false, so
// the tab made current is a visible one.
void TFrmRPPSDevidoPago::mostraDetalhes(Detalhe ativa, bool edicao)
{
    const bool pagamento = ativa == ListaPgtos || ativa == Pagamentos;
    m_detalhes->setTabVisible(ListaPgtos, !(edicao && pagamento));
    m_detalhes->setTabVisible(Pagamentos, edicao && pagamento);
    m_detalhes->setTabVisible(ListaMultas, !(edicao && !pagamento));
    m_detalhes->setTabVisible(Multas, edicao && !pagamento);
    m_detalhes->setCurrentIndex(int(ativa));
}

// Covers the key fields that have a control on the record page. The entity is not among them, as
// it comes from the chooser.
void TFrmRPPSDevidoPago::habilitaChaves(bool sim)
{
    for (const char* c : {"EXERCICIO", "MES", "SEQ"})
        if (QLineEdit* e = ed(QLatin1String(c)))
            e->setEnabled(sim);
    for (QAbstractButton* b : m_tipo->buttons())
        b->setEnabled(sim);
}

// Checks the button of the stored type. A null type or a closed dataset gives id 0, which no
// button has, so none is checked.
void TFrmRPPSDevidoPago::mostraTipo()
{
    const fb::Value v = dataSet()->active() ? dataSet()->value(QStringLiteral("TIPO_CONTRIBUICAO")) : fb::Value();
    const int id = v.isNull() ? 0 : int(v.toInt64());
    // An exclusive group refuses to uncheck its checked button, so the old choice would remain
    // when the new record has no type. Exclusivity is lifted for the loop and restored after it.
    m_tipo->setExclusive(false);
    for (QAbstractButton* b : m_tipo->buttons())
        b->setChecked(m_tipo->id(b) == id);
    m_tipo->setExclusive(true);
}

// Checks the due before it is saved and writes the entity into it; false stops the save with the
// message already shown. The blank checks come first, so the later steps work on filled exercise,
// month and type.
bool TFrmRPPSDevidoPago::testa()
{
    const QString emp = codigoEntidade();
    // An entity numbered 0 appears in the chooser as "0000" and counts as not chosen.
    if (emp.isEmpty() || emp == QLatin1String("0000")) {
        aviso(QStringLiteral("Campo Entidade Obrigatório!"), m_cbent);
        return false;
    }
    if (ed(QStringLiteral("EXERCICIO"))->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Campo Exercício de Contribuição Obrigatório!"), ed(QStringLiteral("EXERCICIO")));
        return false;
    }
    if (ed(QStringLiteral("MES"))->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Campo Mês de Competência Obrigatório!"), ed(QStringLiteral("MES")));
        return false;
    }
    // An empty result means that month, accounting month and sequence agree. Otherwise it names
    // the field at fault, which is mapped to the edit that gets the focus.
    if (const auto f = VerificaMesSequencia(ed(QStringLiteral("MES"))->text(), ed(QStringLiteral("MESCONTABILIZACAO"))->text(),
                                            ed(QStringLiteral("SEQ"))->text())) {
        const QString c = f->campo == CampoDevido::Mes                 ? QStringLiteral("MES")
                          : f->campo == CampoDevido::MesContabilizacao ? QStringLiteral("MESCONTABILIZACAO")
                                                                       : QStringLiteral("SEQ");
        aviso(f->mensagem, ed(c));
        return false;
    }
    // checkedId is -1 with no button checked.
    if (m_tipo->checkedId() < 1) {
        aviso(QStringLiteral("Campo Tipo de Contribuição Obrigatório!"), m_tipo->buttons().constFirst());
        return false;
    }
    // A complementary contribution in arrears (MESANTERIOR "S") needs a reason; for "N" or a blank
    // the reason may stay empty.
    if (dataSet()->value(QStringLiteral("MESANTERIOR")).toStringOrEmpty() == QLatin1String("S")
        && ed(QStringLiteral("JUSTIFICATIVA"))->text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Campo Justificativa Obrigatório!"), ed(QStringLiteral("JUSTIFICATIVA")));
        return false;
    }
    // The posting lock is tested when the control panel is in use. A blank or incomplete date of
    // inscription becomes an invalid QDate and is passed on as such.
    if (m_pnControle->isVisibleTo(this)) {
        const QDate inscricao = QDate::fromString(ed(QStringLiteral("DT_INSCRICAO"))->text(), QStringLiteral("dd/MM/yyyy"));
        if (const auto trava = TravaDoLancamento(*conexao(), inscricao)) {
            MensagemOK(MensagemTrava(*trava), MsgTipo::Personalizado);
            return false;
        }
    }
    TClientDataSet& d = *dataSet();
    // The entity has no edit on the page, so its field is filled here from the chooser; without
    // this line a new due would have no entity.
    d.setValue(QStringLiteral("EMPRESA"), fb::Value(emp.toLongLong()));
    // Tested for an insertion alone, since an alteration works on a due that is already stored. A
    // key already present is then reported in plain words before the save is tried.
    if (d.state() == DsState::Insert
        && DevidoCadastrado(*conexao(), int(emp.toLongLong()), int(d.value(QStringLiteral("EXERCICIO")).toInt64()),
                            int(d.value(QStringLiteral("MES")).toInt64()), m_tipo->checkedId(),
                            int(d.value(QStringLiteral("SEQ")).toInt64()))) {
        MensagemOK(QStringLiteral("Registro Já Cadastrado!\n\nVerifique os dados da chave informados: "
                                  "Entidade/Exercício/Mês/Sequência e Tipo de contribuição!"),
                   MsgTipo::Personalizado);
        return false;
    }
    return true;
}

// Deletes the due by itself and returns false on every path, so that the base form does not go on
// with its own deletion. Payments block the deletion, while penalty rows are removed along with
// the due.
bool TFrmRPPSDevidoPago::exclui()
{
    // Without this the payments set could still hold those of the whole entity, and any payment of
    // another due would block the deletion. It also fills m_chave for the DELETE below.
    filtraDetalhes();
    if (!m_pago.isEmpty()) {
        aviso(QStringLiteral("Exclua antes os pagamentos envolvidos para excluir o principal !"));
        return false;
    }
    // The due's penalty rows go in the transaction of its deletion: a later due with the same
    // five values must not inherit them.
    bool excluiu = false;
    protegido([&] {
        // The five parameters follow the order of kChave. SEQ may be null, and a plain "=" would
        // not match a null in SQL, hence the IS NOT DISTINCT FROM.
        const OpcoesExcluir o{.familia = FamiliaMensagens::SomenteFalha,
                              .tolerancia = 1,
                              .padraoNao = true,
                              .descartaRecusada = true,
                              .antes = [this](orvek::app::UnidadeTrabalho& u) {
                                  // the session's partition's rows (the unit keeps the deletion to them)
                                  u.executa(QStringLiteral("DELETE FROM ZOVEV_RPPS_DEVIDO_ATUAL WHERE EMPRESA = ? AND "
                                                           "EXERCICIO = ? AND MES = ? AND TIPO_CONTRIBUICAO = ? AND SEQ IS "
                                                           "NOT DISTINCT FROM ?"),
                                            {m_chave.at(0), m_chave.at(1), m_chave.at(2), m_chave.at(3), m_chave.at(4)});
                                  return true;
                              }};
        excluiu = ExcluiRegistro(*dataSet(), *conexao(), o);
    });
    // The lists are read again after a deletion that succeeded; after a refusal they stay as they
    // are.
    if (excluiu)
        carregaListas();
    return false; // done here: the frame has nothing left to do
}

// Posts the pending detail row, if there is one, and applies the dataset to the database. On
// failure it shows the reason when one is known, then the caller's text in falha, and returns
// false; the caller decides whether the change is kept or undone.
bool TFrmRPPSDevidoPago::aplicaDetalhe(TClientDataSet& d, const QString& falha)
{
    // a character the database cannot store: named, and the row stays in edit as typed
    if (RecusaCaractereNaoGravavel(d))
        return false;
    // Both results live outside the protected block and start as a failure, so an exception inside
    // it still leads to the error message below.
    bool ok = false;
    QString motivo;
    protegido([&] {
        // After a deletion there is no row in edit, and the change goes straight to Grava.
        if (d.state() == DsState::Insert || d.state() == DsState::Edit)
            d.post();
        const ResultadoGravacao r = Grava(*conexao(), {&d}, {.tolerancia = 1});
        if (r.excecao)
            std::rethrow_exception(r.excecao); // said as the screen says an exception
        motivo = r.motivo;
        ok = r.ok;
    });
    if (!ok) {
        if (!motivo.isEmpty())
            TrataErroGravacao(motivo);
        MostraCaixa(falha, QStringLiteral("Erro"), MsgTipo::Erro);
    }
    return ok;
}

// Opens a new payment or penalty row for the current due. The save button of the due is disabled,
// because the detail is confirmed by its own OK button.
void TFrmRPPSDevidoPago::incluirDetalhe(bool pagamento)
{
    TClientDataSet& d = pagamento ? m_pago : m_atual;
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    d.append();
    // The key fields have no edits on the detail tabs. Without these values the row would belong
    // to no due, and the filter set by filtraDetalhes would not show it.
    for (int i = 0; i < kChave.size(); ++i)
        d.setValue(kChave.at(i), m_chave.value(i));
    mostraDetalhes(pagamento ? Pagamentos : Multas, true);
    (pagamento ? m_vinculoPago : m_vinculoAtual)->atualiza();
    if (QLineEdit* e = ed(pagamento ? QStringLiteral("DATAPAGTO") : QStringLiteral("MES_ATUALIZACAO")))
        e->setFocus();
}

// Puts the selected detail row in edit. An empty list is left without a message, which also covers
// a double click on the empty grid.
void TFrmRPPSDevidoPago::alterarDetalhe(bool pagamento)
{
    TClientDataSet& d = pagamento ? m_pago : m_atual;
    if (d.isEmpty())
        return;
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    d.edit();
    mostraDetalhes(pagamento ? Pagamentos : Multas, true);
    (pagamento ? m_vinculoPago : m_vinculoAtual)->atualiza();
    if (QLineEdit* e = ed(pagamento ? QStringLiteral("DATAPAGTO") : QStringLiteral("MES_ATUALIZACAO")))
        e->setFocus();
}

// Applies the row being edited and goes back to the list. A failed save returns false and leaves
// the record tab open, so the user can correct the row or cancel it.
bool TFrmRPPSDevidoPago::confirmarDetalhe(bool pagamento)
{
    TClientDataSet& d = pagamento ? m_pago : m_atual;
    if (pagamento && (d.state() == DsState::Insert || d.state() == DsState::Edit)) {
        // a payment without a date has no payment month (not the month of the zero date)
        const fb::Value dataPagto = d.value(QStringLiteral("DATAPAGTO"));
        // Derived at each confirmation, so the month follows a changed date: a payment on
        // 20/03/2026 stores 3. Done before aplicaDetalhe posts the row, while its fields can still
        // be set.
        d.setValue(QStringLiteral("MESPAGTO"), dataPagto.isNull() ? fb::Value() : fb::Value(dataPagto.toDate().month()));
    }
    if (!aplicaDetalhe(d, pagamento ? QStringLiteral("Erro ao Gravar o Registro de Pagamento!")
                                    : QStringLiteral("Erro ao Gravar o Registro de Multas !")))
        return false;
    mostraDetalhes(pagamento ? ListaPgtos : ListaMultas, false);
    return true;
}

// Drops the detail row and returns to its list. The row may still be in edit, or already posted to
// the dataset after a failed save, and the two steps below deal with these cases in turn.
void TFrmRPPSDevidoPago::cancelarDetalhe(bool pagamento)
{
    TClientDataSet& d = pagamento ? m_pago : m_atual;
    if (d.state() == DsState::Insert || d.state() == DsState::Edit)
        d.cancel();
    if (d.hasChanges())
        d.cancelUpdates(); // a row the database refused is not applied by a later save
    mostraDetalhes(pagamento ? ListaPgtos : ListaMultas, false);
}

// Deletes the selected payment or penalty row after a confirmation; any answer other than Sim
// leaves it in place.
void TFrmRPPSDevidoPago::excluirDetalhe(bool pagamento)
{
    TClientDataSet& d = pagamento ? m_pago : m_atual;
    if (d.isEmpty()) {
        aviso(pagamento ? QStringLiteral("Não há Registros para Excluir!")
                        : QStringLiteral("Não há Registros de Multa para Excluir!"));
        return;
    }
    if (CaixaMensagem(pagamento ? QStringLiteral("Deseja realmente Excluir o Registro?")
                                : QStringLiteral("Deseja realmente Excluir o Registro de Multa ?"),
                      MsgTipo::Personalizado, MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                      {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return;
    // Removes the row from the dataset first; aplicaDetalhe then carries the deletion to the
    // database. If the database refuses, cancelUpdates brings the row back, so the grid does not
    // hide a record that still exists.
    d.deleteRecord();
    if (!aplicaDetalhe(d, QStringLiteral("Erro ao Excluir o Registro!"))) {
        d.cancelUpdates();
        return;
    }
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
}

} // namespace orvek::entry
