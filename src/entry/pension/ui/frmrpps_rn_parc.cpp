/*
 * Builds and drives the screen for instalment agreements and the payments recorded under them,
 * over two datasets of the shared data module. The constructor lays out the pages, binds the
 * editors to the columns and installs the hooks that react to editing, saving, cancelling and
 * deleting an agreement. Those hooks pass through leMovimentos, which queries the movements again
 * by the agreement's key, and mostra, which decides which tabs can be reached. A movement has its
 * own cycle: entraItem opens it, then confirmarMov or cancelarMov closes it. The agreement must
 * already have a positive database key before a movement can be stored.
 */
#include "entry/pension/ui/frmrpps_rn_parc.h"

#include "entry/pension/tdmrn.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmrpps_rn.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/salvar.h"
#include "app/shared/erros.h"
#include "app/shared/mensagens.h"
#include "docflow/udmintegra.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Both grids use this one format for their money columns, so a change here alters the agreements
// and the movements together.
const QString kMoeda = QStringLiteral("###,###,##0.00");

// The object name matters beyond styling, because findChild looks buttons up by it. Auto-default
// is switched off because Qt turns it on for buttons inside a dialog, where Enter in an edit line
// would then press one of them.
QPushButton* botao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// The court file name of an agreement's PDFs: "RP_", the exercise padded to four digits and
// "00_00000.PDF"; the user completes month and number by typing.
QString nomeRP(const QString& exercicio)
{
    // "2024" gives "RP_202400_00000.PDF", "24" gives "RP_002400_00000.PDF" and a blank exercise
    // gives "RP_000000_00000.PDF". Padding never cuts, so a text longer than four characters goes
    // in whole.
    const QString e = exercicio.trimmed();
    return QStringLiteral("RP_") + (e.isEmpty() ? QStringLiteral("0000") : e.rightJustified(4, QLatin1Char('0')))
           + QStringLiteral("00_00000.PDF");
}

} // namespace

// The form keeps a reference to rn and pointers to two of its datasets, so the data module has to
// outlive the form. The agreements go to the base class as its main dataset, while the movements
// are handled by this class alone.
TFrmRPPS_RN_Parc::TFrmRPPS_RN_Parc(TDMRN& rn, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::B, &rn.cds(QStringLiteral("CdsRppsRNParc")), &conn, parent), m_rn(rn),
      m_mov(&rn.cds(QStringLiteral("CdsRppsRNParcMov")))
{
    setObjectName(QStringLiteral("TFrmRPPS_RN_Parc"));
    setTitulo(QStringLiteral("RPPS - RN 12/2020 - Parcelamentos Vigentes junto ao RPPS"));
    TClientDataSet& cds = *dataSet();
    m_vinculo = new VinculoCampos(cds, this);
    // The movements need a binding of their own, because the editors of the Item page write to
    // m_mov and not to the agreement.
    m_vinculoMov = new VinculoCampos(*m_mov, this);
    // Without an integra argument the attachments use the global dmIntegra; passing one lets a
    // caller supply its own.
    m_anexos = new AnexosRN(this, cds, conn, integra ? integra : dmIntegra);
    setDuploCliqueAltera(true);
    modelo()->setColumns({{QStringLiteral("EXERCICIO"), QStringLiteral("Exerc."), {}, false},
                          {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("UG_CODIGO"), QStringLiteral("UG_CODIGO"), {}, false},
                          {QStringLiteral("NROLEI"), QStringLiteral("Nro.Lei"), {}, false},
                          {QStringLiteral("RP_PERIODOINICIAL"), QStringLiteral("Per.Inic."), {}, false},
                          {QStringLiteral("RP_PERIODOFINAL"), QStringLiteral("Per.Final"), {}, false},
                          {QStringLiteral("RP_VALORPRINCIPAL"), QStringLiteral("Vlr.Principal"), kMoeda, false},
                          {QStringLiteral("RP_VALORMULTAJUROS"), QStringLiteral("Vlr.Multa"), kMoeda, false},
                          {QStringLiteral("RP_VALORTOTALPARCELADO"), QStringLiteral("Vlr.Total"), kMoeda, false},
                          {QStringLiteral("RP_QTDEPARCELAS"), QStringLiteral("Qtd.Parc."), {}, false},
                          {QStringLiteral("RP_NOMEARQPDFTERMO"), QStringLiteral("PDF Termo"), {}, false},
                          {QStringLiteral("RP_NOMEARQPDFDEMONSTRATIVO"), QStringLiteral("PDF Demonstrativo"), {}, false}});
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout()))
        l->addWidget(new QLabel(QStringLiteral("RPPS_RN122020_PARCELAMENTOSVIGENTES.XML"), paginaLista()));

    // Cadastro
    auto* form = new QFormLayout(painelRegistro());
    // LinhaEntidade fills both pointers through its arguments, so they can be used only after the
    // addRow below.
    QLineEdit* empresa = nullptr;
    QPushButton* locEmpresa = nullptr;
    form->addRow(QStringLiteral("Entidade"), LinhaEntidade(painelRegistro(), &empresa, &locEmpresa));
    m_vinculo->texto(empresa, QStringLiteral("EMPRESA"));
    adicionaEntidade(
        empresa, locEmpresa, false, QStringLiteral("SELECT EMPRESA, COD_TCE, NOME FROM TABEMPRESA ORDER BY EMPRESA"),
        [this](const QHash<QString, fb::Value>& linha) {
            // The COD_TCE of the chosen entity overwrites whatever UG_CODIGO held. The field stays
            // editable, so the user can still type another code afterwards.
            dataSet()->setValue(QStringLiteral("UG_CODIGO"), linha.value(QStringLiteral("COD_TCE")).toStringOrEmpty());
        });
    // Creates one editor, names it "db" plus the column, binds it to the agreement and adds its
    // row to the form, so the order of the calls is the order on screen. It captures locals by
    // reference and must not be kept beyond the constructor.
    auto campo = [&](const QString& rotulo, const QString& nomeCampo, bool navega) -> QLineEdit* {
        auto* ed = new QLineEdit(painelRegistro());
        ed->setObjectName(QStringLiteral("db") + nomeCampo);
        m_vinculo->texto(ed, nomeCampo);
        form->addRow(rotulo, ed);
        if (navega)
            registraControle(ed);
        return ed;
    };
    campo(QStringLiteral("Cód. do Órgão Devedor"), QStringLiteral("UG_CODIGO"), true);
    m_exercicio = campo(QStringLiteral("Exercício de Referência"), QStringLiteral("EXERCICIO"), true);
    // Replaces the name "dbEXERCICIO" that campo has just given. The pointer is kept because the
    // suggested PDF names read the text of this editor.
    m_exercicio->setObjectName(QStringLiteral("dbExercicio"));
    adicionaObrigatorio(QStringLiteral("EXERCICIO"), QStringLiteral("Exercício de Referência"), m_exercicio);
    {
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* lei = new QLineEdit(linha);
        lei->setObjectName(QStringLiteral("dbNROLEI"));
        // The law's number is only displayed here. What the screen stores is the key FK_ZOVEV_LEI,
        // which pesquisaLei sets from the chosen row.
        m_vinculo->exibe(lei, QStringLiteral("NROLEI"));
        auto* loc = botao(QStringLiteral("LocLei"), QStringLiteral("..."), linha);
        connect(loc, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaLei(); }); });
        h->addWidget(lei);
        h->addWidget(loc);
        form->addRow(QStringLiteral("Número da Lei do Parcelamento"), linha);
    }
    // The mask supplies the slash itself: typing 201901 leaves "2019/01", and that text with its
    // slash is what the column receives.
    for (QLineEdit* p :
         {campo(QStringLiteral("Ano/Mês Inicial abrangido pelo Parcelamento"), QStringLiteral("RP_PERIODOINICIAL"), true),
          campo(QStringLiteral("Ano/Mês Final abrangido pelo Parcelamento"), QStringLiteral("RP_PERIODOFINAL"), true)})
        p->setInputMask(QStringLiteral("9999/99;_")); // every digit required
    campo(QStringLiteral("Valor Principal Parcelado"), QStringLiteral("RP_VALORPRINCIPAL"), true);
    campo(QStringLiteral("Valor Multa Juros"), QStringLiteral("RP_VALORMULTAJUROS"), true);
    campo(QStringLiteral("Valor Total Parcelado"), QStringLiteral("RP_VALORTOTALPARCELADO"), true);
    campo(QStringLiteral("Quantidade de Parcelas"), QStringLiteral("RP_QTDEPARCELAS"), true);
    // The first text of each pair is the suffix from which the column and button names below are
    // built, so a further attachment needs columns following the same pattern. The order also
    // fixes the index by which an attachment is reached: 0 is TERMO, 1 is DEMONSTRATIVO.
    const QList<QPair<QString, QString>> anexos{
        {QStringLiteral("TERMO"), QStringLiteral("Nome do Arquivo PDF - Termo de Confissão de Débitos")},
        {QStringLiteral("DEMONSTRATIVO"), QStringLiteral("Nome do Arquivo PDF - Demonstrativo Consolidade de Parcelamentos")}};
    for (const auto& [x, rotulo] : anexos) {
        const QString coluna = QStringLiteral("RP_NOMEARQPDF") + x;
        auto* linha = new QWidget(painelRegistro());
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("db") + coluna);
        nome->setPlaceholderText(QStringLiteral("RP_AAAAMM_99999.PDF"));
        m_vinculo->texto(nome, coluna);
        // Only the button names use mixed case: TERMO becomes "Termo" and so "sbArqDigital_Termo",
        // while the columns keep the capitals, as in "ARQDIGITAL_TERMO".
        const QString sufixo = x.left(1) + x.mid(1).toLower();
        auto* escolhe = botao(QStringLiteral("sbArqDigital_") + sufixo, QStringLiteral("..."), linha);
        auto* ver = botao(QStringLiteral("sbVerArqDigital_") + sufixo, QStringLiteral("Ver"), linha);
        h->addWidget(nome);
        h->addWidget(escolhe);
        h->addWidget(ver);
        form->addRow(rotulo + QStringLiteral(" ( Exemplo: \"RP_AAAAMM_99999.PDF\" )"), linha);
        TAnexoConfig c;
        c.pasta = QStringLiteral("ZOVEV_INFO");
        c.colunaNome = coluna;
        c.colunaArquivo = QStringLiteral("ARQDIGITAL_") + x;
        c.colunaTipo = QStringLiteral("TPARQDIGITAL_") + x;
        c.colunaId = QStringLiteral("ID_FX_ARQUIVO_") + x;
        c.perguntaSubstituir = false; // a name already there is replaced without a question
        // The name is passed as a function and not as a text, so it follows the exercise in the
        // editor when it is called. A text computed here would be fixed while the editor is still
        // being set up.
        m_anexos->adiciona(c, nome, escolhe, ver, [this] { return nomeRP(m_exercicio->text()); });
    }

    // Movimentação
    m_pgMov = new QWidget;
    m_pgMov->setObjectName(QStringLiteral("PgMovimentacao"));
    {
        auto* v = new QVBoxLayout(m_pgMov);
        auto* h = new QHBoxLayout;
        m_incluirMov = botao(QStringLiteral("BtnIncluirMov"), QStringLiteral("Incluir Mov."), m_pgMov);
        m_alterarMov = botao(QStringLiteral("BtnAlterarMov"), QStringLiteral("Alterar Mov."), m_pgMov);
        m_excluirMov = botao(QStringLiteral("BtnExcluirMov"), QStringLiteral("Excluir Mov."), m_pgMov);
        h->addWidget(m_incluirMov);
        h->addWidget(m_alterarMov);
        h->addWidget(m_excluirMov);
        h->addStretch();
        v->addLayout(h);
        m_gradeMov = new QTableView(m_pgMov);
        m_gradeMov->setObjectName(QStringLiteral("DBGrid2"));
        // The grid is the model's parent, so the model is destroyed with it.
        auto* modeloMov = new DataSetModel(m_mov, m_gradeMov);
        modeloMov->setColumns({{QStringLiteral("RPM_NUMEROPARCELA"), QStringLiteral("Parc."), {}, false},
                               {QStringLiteral("RPM_VALORMONTANTEPARCELADO"), QStringLiteral("Vlr.Parcelado"), kMoeda, false},
                               {QStringLiteral("RPM_DATAPAGAMENTO"), QStringLiteral("Dt.Pgto."), {}, false},
                               {QStringLiteral("RPM_VALORDEVIDOPARCELA"), QStringLiteral("Vlr.Devido Parc."), kMoeda, false},
                               {QStringLiteral("RPM_VALORPAGOPARCELA"), QStringLiteral("Vlr.Pago Parc."), kMoeda, false},
                               {QStringLiteral("RPM_VALORMULTAJUROSDEVIDOS"), QStringLiteral("Vlr.Juros"), kMoeda, false},
                               {QStringLiteral("RPM_VALORMULTAJUROSPAGOS"), QStringLiteral("Vlr.Juros Pago"), kMoeda, false}});
        m_gradeMov->setModel(modeloMov);
        m_gradeMov->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_gradeMov->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The delegate is borrowed from the agreements' grid, and Qt does not transfer its
        // ownership to this view.
        m_gradeMov->setItemDelegate(grade()->itemDelegate());
        // setModel gives the view a new selection model, so this connection has to come after it.
        // A selected row becomes the dataset's current record, which is what alterarMov and
        // excluirMov act on. Outside Browse the cursor is left alone, so a movement being entered
        // is not abandoned by a change of row.
        connect(m_gradeMov->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
            if (i.isValid() && m_mov->state() == DsState::Browse)
                m_mov->setRecNo(i.row());
        });
        connect(m_gradeMov, &QTableView::doubleClicked, this, [this] { alterarMov(); });
        v->addWidget(m_gradeMov);
    }
    // Item
    m_pgItem = new QWidget;
    m_pgItem->setObjectName(QStringLiteral("PgItem"));
    {
        auto* v = new QVBoxLayout(m_pgItem);
        auto* f = new QFormLayout;
        const QList<QPair<QString, QString>> itens{
            {QStringLiteral("RPM_NUMEROPARCELA"), QStringLiteral("Número da Parcela Paga")},
            {QStringLiteral("RPM_VALORMONTANTEPARCELADO"), QStringLiteral("Valor do Montante Parcelado")},
            {QStringLiteral("RPM_DATAPAGAMENTO"), QStringLiteral("Data do Pagamento")},
            {QStringLiteral("RPM_VALORDEVIDOPARCELA"), QStringLiteral("Valor Devido da Parcela")},
            {QStringLiteral("RPM_VALORPAGOPARCELA"), QStringLiteral("Valor Pago da Parcela")},
            {QStringLiteral("RPM_VALORMULTAJUROSDEVIDOS"), QStringLiteral("Valor Multa e Juros Devidos por Atraso na Parcela")},
            {QStringLiteral("RPM_VALORMULTAJUROSPAGOS"), QStringLiteral("Valor Multa e Juros Pagos  por Atraso na Parcela")}};
        for (const auto& [c, rotulo] : itens) {
            auto* ed = new QLineEdit(m_pgItem);
            ed->setObjectName(QStringLiteral("db") + c);
            // The payment date goes through the date binding. The other six editors are bound as
            // text and registered as controls here.
            if (c == QLatin1String("RPM_DATAPAGAMENTO")) {
                m_vinculoMov->data(ed, c);
            } else {
                m_vinculoMov->texto(ed, c);
                registraControle(ed);
            }
            f->addRow(rotulo, ed);
        }
        v->addLayout(f);
        v->addStretch();
        auto* h = new QHBoxLayout;
        h->addStretch();
        m_confirmaMov = botao(QStringLiteral("BtnConfirmaMov"), QStringLiteral("Confirmar"), m_pgItem);
        m_cancelarMov = botao(QStringLiteral("BtnCancelarMov"), QStringLiteral("Cancelar"), m_pgItem);
        h->addWidget(m_confirmaMov);
        h->addWidget(m_cancelarMov);
        v->addLayout(h);
    }
    // The tab positions must equal the values of Pagina: these two become 2 and 3, after the list
    // (0) and the registration page (1). Adding a tab before them or swapping them would make
    // mostra show the wrong pages.
    paginas()->addTab(m_pgMov, QStringLiteral("Movimentação"));
    paginas()->addTab(m_pgItem, QStringLiteral("Item"));

    connect(m_incluirMov, &QPushButton::clicked, this, [this] { protegido([this] { incluirMov(); }); });
    connect(m_alterarMov, &QPushButton::clicked, this, [this] { protegido([this] { alterarMov(); }); });
    connect(m_excluirMov, &QPushButton::clicked, this, [this] { protegido([this] { excluirMov(); }); });
    // confirmarMov is not wrapped here because it guards its own save and needs to know the
    // outcome afterwards.
    connect(m_confirmaMov, &QPushButton::clicked, this, [this] { confirmarMov(); });
    connect(m_cancelarMov, &QPushButton::clicked, this, [this] { protegido([this] { cancelarMov(); }); });

    // A click on an agreement of the list lists its movements beside the list.
    connect(&cds, &TClientDataSet::currentChanged, this, [this](int) {
        // The cursor also moves while an agreement is edited or saved, or before the form is
        // shown. The three conditions limit the query to a user browsing the list, and the hooks
        // below read the movements themselves in the other cases.
        if (dataSet()->state() == DsState::Browse && paginas()->currentIndex() == PgLista && isVisible())
            protegido([this] {
                leMovimentos();
                paginas()->setTabVisible(PgMovimentacao, !dataSet()->isEmpty());
            });
    });

    aoEntrarEdicao = [this](bool novo) {
        // The attachments start their own edit state first, for a new agreement and for an
        // existing one alike.
        m_anexos->iniciaEdicao();
        if (novo) {
            // a new agreement receives movements only once it is stored
            mostra({PgCadastro}, PgCadastro);
        } else {
            leMovimentos();
            mostra({PgCadastro, PgMovimentacao}, PgCadastro);
        }
    };
    // The attachments are sent as part of the validation, before the agreement is written, and the
    // result of envia is the result of the validation.
    validacoes = [this] { return m_anexos->envia(); };
    aposGravar = [this] {
        // By now a new agreement has the key its insert returned, so the query runs with a real
        // key and the movements page can open ready for the first entry.
        leMovimentos();
        mostra({PgLista, PgMovimentacao}, PgMovimentacao);
    };
    // With lista true only the list remains. Otherwise the form stays on the registration page,
    // and the movements tab joins it only when the record has a positive key. Emptiness is tested
    // first, so no value is read from a dataset without records.
    aposCancelar = [this](bool lista) {
        if (lista) {
            mostra({PgLista}, PgLista);
        } else if (dataSet()->isEmpty() || dataSet()->value(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC")).toInt64() <= 0) {
            mostra({PgCadastro}, PgCadastro);
        } else {
            leMovimentos();
            mostra({PgCadastro, PgMovimentacao}, PgCadastro);
        }
    };
    // an agreement with movements is never deleted: they go first
    m_anexos->instalaNaTela([this] {
        // The movements are read again right before the test, so the answer rests on what the
        // database holds now and not on rows loaded earlier. Returning false refuses the deletion.
        leMovimentos();
        if (!m_mov->isEmpty()) {
            ExibeMensagem(QStringLiteral("Ainda existem movimentações registradas para esse registro! Verifique!"),
                          MsgTipo::Informacao);
            return false;
        }
        return true;
    });
}

// Tells whether the tab can be reached, not whether it is the current one.
bool TFrmRPPS_RN_Parc::paginaVisivel(Pagina p) const
{
    return paginas()->isTabVisible(p);
}

// Leaves exactly the given tabs visible, plus the active one even if the list omits it. For
// instance ({PgCadastro, PgItem}, PgItem) hides tabs 0 and 2, shows 1 and 3 and selects 3.
void TFrmRPPS_RN_Parc::mostra(std::initializer_list<Pagina> visiveis, Pagina ativa)
{
    for (int p = PgLista; p <= PgItem; ++p)
        if (p != ativa)
            paginas()->setTabVisible(p, std::find(visiveis.begin(), visiveis.end(), Pagina(p)) != visiveis.end());
    // Qt selects another tab by itself when the current one is hidden, so the wanted page is made
    // visible and selected last.
    paginas()->setTabVisible(ativa, true);
    paginas()->setCurrentIndex(ativa);
}

void TFrmRPPS_RN_Parc::showEvent(QShowEvent* e)
{
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Reopening the dataset or returning to the list then would throw the user out of
    // the current work.
    if (!e->spontaneous()) {
        m_anexos->mostraIntegracao();
        // The agreements are open before the base class handles the event; the movements follow
        // after it, since their query needs the current agreement.
        m_rn.abre(*dataSet());
    }
    TFrmCadastroPrev::showEvent(e);
    if (!e->spontaneous()) {
        mostra({PgLista}, PgLista);
        leMovimentos();
    }
    m_vinculo->atualiza();
}

void TFrmRPPS_RN_Parc::leMovimentos()
{
    // the agreement's key is bound, never pasted into the statement; a new agreement
    // (temporary negative key) has none
    const fb::Value pk = dataSet()->isEmpty() ? fb::Value() : dataSet()->value(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC"));
    m_mov->close();
    // A null, zero or negative key is replaced by 0, so a temporary key such as -1 never reaches
    // the query, while 900 is bound as it is. The dataset is closed around this step because the
    // new parameter takes effect when the query is opened again.
    m_mov->setParam(QStringLiteral("FK_ZOVEV_RPPS_RN_PARC"), pk.isNull() || pk.toInt64() <= 0 ? fb::Value(qint64(0)) : pk);
    m_mov->open();
}

// Lets the user choose a law and stores its key in the agreement. The search comes before any
// change, so leaving it without a choice keeps the agreement as it was.
void TFrmRPPS_RN_Parc::pesquisaLei()
{
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Leis");
    p.sql = QStringLiteral("SELECT LEI_ANO, LEI_NUMERO, ESFERA, NATUREZA, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, PK_ZOVEV_LEI "
                           "FROM ZOVEV_LEI ORDER BY LEI_ANO, LEI_NUMERO");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (!linha)
        return;
    TClientDataSet& cds = *dataSet();
    exigeEdicao();
    m_rn.releConsultas(cds); // a law registered meanwhile shows its number at once
    // Set after the lookups are read again, so the law is already among them when its number is
    // looked up for display. The refresh that follows brings it to the editors.
    cds.setValue(QStringLiteral("FK_ZOVEV_LEI"), linha->value(QStringLiteral("PK_ZOVEV_LEI")));
    m_vinculo->atualiza();
}

// Puts the movements into Insert or Edit and leaves the Item page in front. The movements tab is
// hidden meanwhile, so no other row can be picked until the entry is confirmed or cancelled.
void TFrmRPPS_RN_Parc::entraItem(bool novo)
{
    if (novo)
        m_mov->append();
    else
        m_mov->edit();
    mostra({PgCadastro, PgItem}, PgItem);
    // Undoes what confirmarMov and cancelarMov leave behind, a disabled Confirmar and a button
    // reading "Fechar".
    m_confirmaMov->setEnabled(true);
    m_cancelarMov->setText(QStringLiteral("Cancelar"));
}

// Returns without a message when the agreement is not ready. That includes an agreement being
// edited: its movements tab is visible then, but the state is not Browse.
void TFrmRPPS_RN_Parc::incluirMov()
{
    // movements belong to a stored agreement only
    if (dataSet()->isEmpty() || dataSet()->state() != DsState::Browse
        || dataSet()->value(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC")).toInt64() <= 0)
        return;
    entraItem(true);
}

void TFrmRPPS_RN_Parc::alterarMov()
{
    if (m_mov->isEmpty()) {
        ExibeMensagem(QStringLiteral("Não há Movimentação para Alterar!"), MsgTipo::Informacao);
        return;
    }
    entraItem(false);
}

// Returns true only when the movement reached the database. gravou starts as false and is set by
// the save alone, so an exception caught by protegido counts as a refusal.
bool TFrmRPPS_RN_Parc::confirmarMov()
{
    // The button is disabled after a successful save, so a repeated call does not store the
    // movement again.
    if (!m_confirmaMov->isEnabled())
        return false;
    bool gravou = false;
    protegido([&] {
        const fb::Value pk = dataSet()->value(QStringLiteral("PK_ZOVEV_RPPS_RN_PARC"));
        if (pk.isNull() || pk.toInt64() <= 0)
            throw ErroBancoDados(QStringLiteral("O parcelamento ainda não foi gravado."));
        m_mov->setValue(QStringLiteral("FK_ZOVEV_RPPS_RN_PARC"), pk);
        OpcoesSalvar o;
        o.familia = FamiliaMensagens::Exibe;
        o.tolerancia = 1;
        gravou = SalvaRegistro(*m_mov, *conexao(), o);
    });
    if (!gravou) {
        // A failed save can leave the record posted locally with its change still pending. Putting
        // it back into Edit keeps the typed values on the Item page, which stays in front, for
        // another attempt.
        if (m_mov->state() == DsState::Browse && m_mov->hasChanges())
            m_mov->edit();
        return false;
    }
    m_confirmaMov->setEnabled(false);
    m_cancelarMov->setText(QStringLiteral("Fechar"));
    mostra({PgCadastro, PgMovimentacao}, PgMovimentacao);
    return true;
}

// Works in two steps: cancel drops what is still being typed, and cancelUpdates drops what was
// posted but not applied. With neither pending, only the buttons and pages change.
void TFrmRPPS_RN_Parc::cancelarMov()
{
    if (m_mov->state() == DsState::Insert || m_mov->state() == DsState::Edit)
        m_mov->cancel();
    // a refused movement is not applied again by a later save
    if (m_mov->hasChanges())
        m_mov->cancelUpdates();
    m_confirmaMov->setEnabled(false);
    m_cancelarMov->setText(QStringLiteral("Fechar"));
    mostra({PgCadastro, PgMovimentacao}, PgMovimentacao);
}

void TFrmRPPS_RN_Parc::excluirMov()
{
    if (m_mov->isEmpty()) {
        ExibeMensagem(QStringLiteral("Não há Registros de Movimentação para Excluir!"), MsgTipo::Informacao);
        return;
    }
    if (CaixaMensagem(QStringLiteral("Deseja realmente Excluir o Registro da Movimentação ?"), MsgTipo::Personalizado,
                      MsgBotao::Sim | MsgBotao::Nao, QStringLiteral("Atenção"),
                      {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return;
    // Removes the record from the local dataset only; Grava then applies the deletion to the
    // database.
    m_mov->deleteRecord();
    const ResultadoGravacao r = Grava(*conexao(), {&*m_mov}, {.tolerancia = 1});
    if (!r.ok) {
        // Must run before the rethrow, which leaves the method at once. The exception then travels
        // to the protegido around the button's click.
        m_mov->cancelUpdates(); // the movement shows again and no later save applies it
        if (r.excecao)
            std::rethrow_exception(r.excecao);
        ExibeMensagem(QStringLiteral("Erro ao Excluir o Registro!"), MsgTipo::Informacao);
    }
}

} // namespace orvek::entry
