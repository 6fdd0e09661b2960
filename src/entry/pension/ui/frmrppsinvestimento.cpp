/*
 * Screen for the pension fund's investments: a list per entity, the record form, and two pages for
 * the movements and documents of one investment. The list is a separate dataset that is only read;
 * choosing a row finds the same CODIGO in the editable investments, and filtraDetalhes then
 * reloads both detail sets. The constructor builds the pages and sets the hooks, such as
 * validacoes and aposGravar, that tie this class to the base form's edit cycle. Details are saved
 * one row at a time by aplicaDetalhe and need an investment that is already stored.
 */
#include "entry/pension/ui/frmrppsinvestimento.h"

#include "entry/pension/dminvestimentos.h"
#include "app/ui/caracteresgravacao.h"
#include "entry/pension/investimento.h"
#include "entry/pension/nomedocumento.h"
#include "entry/pension/ui/anexosrn.h"
#include "entry/pension/ui/frmselinvestimentos.h"
#include "app/ui/cadastro/vinculocampos.h"

#include "app/basedados.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/dataset/salvar.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "app/ui/modoformulario.h"
#include "docflow/udmintegra.h"

#include <QComboBox>
#include <QDir>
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

#include <algorithm>
#include <memory>

namespace orvek::entry {

using namespace orvek::app;

namespace {

const QString kMoeda = QStringLiteral("###,###,##0.00");
// In a Qt mask 0 allows a digit without requiring it, and the character after the semicolon marks
// the blanks, so an empty field displays _____/____. The slash is part of the text even then,
// which is why blank numbers are recognised by SemDigitos and not by an empty string.
const QString kMascaraNumero = QStringLiteral("00000/0000;_");

// The object name is how botao() finds the button later. With autoDefault off, pressing Enter in a
// field of the dialog does not click it.
QPushButton* novoBotao(const QString& nome, const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

// Builds a read-only grid that selects whole rows over a dataset. The model belongs to the grid,
// but the delegate is only borrowed from modeloPintura, since a view does not own its delegate, so
// that grid has to live as long as this one.
QTableView* novaGrade(const QString& nome, TClientDataSet* cds, const QList<DataSetColumn>& colunas,
                      QTableView* modeloPintura, QWidget* pai)
{
    auto* g = new QTableView(pai);
    g->setObjectName(nome);
    auto* m = new DataSetModel(cds, g);
    m->setColumns(colunas);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setItemDelegate(modeloPintura->itemDelegate());
    // Keeps the dataset on the row chosen in the grid. A dataset in insert or edit is left alone,
    // so browsing the grid cannot move it off an unfinished row. The connection comes after
    // setModel(), which gives the view a new selection model.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g, [cds](const QModelIndex& i) {
        if (i.isValid() && cds->state() == DsState::Browse && cds->recNo() != i.row())
            cds->setRecNo(i.row());
    });
    return g;
}

const QStringList kTaxas{QStringLiteral("1 - Sim em %"), QStringLiteral("2 - Sim em R$"), QStringLiteral("3 - Não")};
// The leading digit is the value stored in TIPOOPERACAO. atualizarTela() also relies on the order,
// taking entry n - 1 for value n, so entries can be added at the end but not rearranged.
const QStringList kOperacoes{QStringLiteral("1 - Saldo"), QStringLiteral("2 - Aplicação"), QStringLiteral("3 - Resgate"),
                             QStringLiteral("4 - Valorização/Desvalorização")};

// A row counts as being edited both when it is new and when it already existed.
bool editando(const TClientDataSet& cds)
{
    return cds.state() == DsState::Insert || cds.state() == DsState::Edit;
}

} // namespace

// The three datasets belong to the chains and not to this form, so other screens can meet them in
// whatever state done() leaves them. A null integra falls back to the global dmIntegra.
TFrmRppsInvestimento::TFrmRppsInvestimento(CadeiasTDM& cadeias, TFDConnection& conn, QWidget* parent, TdmIntegra* integra)
    : TFrmCadastroPrev(FamiliaCadastro::D, &cadeias.cds(QStringLiteral("CDSInvest")), &conn, parent), m_cadeias(cadeias),
      m_mov(&cadeias.cds(QStringLiteral("CDSInvestMov"))), m_doc(&cadeias.cds(QStringLiteral("CDSInvestDoc")))
{
    setObjectName(QStringLiteral("TFrmRppsInvestimento"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    setTitulo(QStringLiteral("RPPS - Investimento e Movimentações"));
    // Asks the main form for the folder of the lookup files. The form is found by name, and if
    // there is none the folder is an empty string. Being a member, the function can be replaced
    // before the screen is shown.
    pastaTribunal = [] {
        auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
        return f ? f->VerSeTemProgAplic() : QString();
    };
    TClientDataSet& cds = *dataSet();
    m_vinculo = new VinculoCampos(cds, this);
    m_vinculoMov = new VinculoCampos(*m_mov, this);
    m_vinculoDoc = new VinculoCampos(*m_doc, this);
    m_anexos = new AnexosRN(this, *m_doc, conn, integra ? integra : dmIntegra);

    // The list of the screen, with the names of the fund and of the institution, all of the
    // session's partition.
    m_consultaLista = new TFDQuery(&conn);
    // FIRST 1 keeps each subquery to a single row when a code occurs more than once in DESFOR. A
    // row of the investment's own DB ranks 0 and any other ranks 1, then the lowest PK_DESFOR
    // wins: for DB 1, a row with DB 1 and key 9 beats one with DB 2 and key 5. IS NOT DISTINCT
    // FROM also treats two nulls as equal.
    m_consultaLista->setSQL(QStringLiteral(
        "SELECT I.CODIGO, I.ENTIDADE, I.MES, I.NUM_INVEST, I.TIPO, I.CODIF_FUNDO, I.CODIF_FINAN, "
        "CAST((SELECT FIRST 1 D.NOME FROM DESFOR D WHERE D.CODIF = I.CODIF_FUNDO "
        "      ORDER BY IIF(D.DB IS NOT DISTINCT FROM I.DB, 0, 1), D.PK_DESFOR) AS VARCHAR(50)) AS NOME_FUNDO, "
        "CAST((SELECT FIRST 1 D.NOME FROM DESFOR D WHERE D.CODIF = I.CODIF_FINAN "
        "      ORDER BY IIF(D.DB IS NOT DISTINCT FROM I.DB, 0, 1), D.PK_DESFOR) AS VARCHAR(50)) AS NOME_FINAN "
        "FROM ZOVEV_INVEST I ORDER BY I.ENTIDADE, I.MES, I.NUM_INVEST"));
    m_lista = new TClientDataSet(QStringLiteral("CDSInvest_View"), this);
    m_lista->setProvider(m_consultaLista);

    // Entity, above the pages
    {
        auto* linha = new QWidget(this);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Entidade"), linha));
        m_cbent = new QComboBox(linha);
        m_cbent->setObjectName(QStringLiteral("cbent"));
        h->addWidget(m_cbent, 1);
        if (auto* raiz = qobject_cast<QVBoxLayout*>(layout()))
            raiz->insertWidget(1, linha);
        // activated is sent for a choice made by the user, not for setCurrentIndex(), so
        // showEvent() has to call escolheEntidade() itself for the first entry.
        connect(m_cbent, &QComboBox::activated, this, [this](int i) { protegido([&] { escolheEntidade(i); }); });
    }

    // Lista: its own grid over the list chain; the frame's grid stays hidden
    grade()->hide();
    m_gradeLista = novaGrade(QStringLiteral("DBGrid1"), m_lista,
                             {{QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                              {QStringLiteral("NUM_INVEST"), QStringLiteral("Nro.Investimento"), {}, false},
                              {QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false},
                              {QStringLiteral("CODIF_FUNDO"), QStringLiteral("Cód.Fundo"), {}, false},
                              {QStringLiteral("NOME_FUNDO"), QStringLiteral("Nome Fundo"), {}, false},
                              {QStringLiteral("CODIF_FINAN"), QStringLiteral("Cód.Financ."), {}, false},
                              {QStringLiteral("NOME_FINAN"), QStringLiteral("Nome Financ."), {}, false}},
                             grade(), paginaLista());
    connect(m_gradeLista, &QTableView::doubleClicked, this, [this] { protegido([this] { alterarInvestimento(); }); });
    connect(m_gradeLista, &QTableView::clicked, this,
            [this](const QModelIndex& i) { protegido([&] { selecionaLinha(i.row()); }); });
    // The section number is used as an index into the model's columns, so the search follows the
    // column list given above.
    connect(m_gradeLista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { pesquisaColuna(c); });
    m_painelPesquisa = new QWidget(paginaLista());
    m_painelPesquisa->setObjectName(QStringLiteral("PnlPesquisa"));
    {
        auto* h = new QHBoxLayout(m_painelPesquisa);
        h->setContentsMargins(0, 0, 0, 0);
        m_rotuloPesquisa = new QLabel(QStringLiteral("Pesquisar:"), m_painelPesquisa);
        m_edPesquisa = new QLineEdit(m_painelPesquisa);
        m_edPesquisa->setObjectName(QStringLiteral("edPesquisa"));
        auto* filtra = novoBotao(QStringLiteral("BtnFiltrar"), QStringLiteral("Filtrar"), m_painelPesquisa);
        auto* limpa = novoBotao(QStringLiteral("BtnLimpar"), QStringLiteral("Limpar"), m_painelPesquisa);
        h->addWidget(m_rotuloPesquisa);
        h->addWidget(m_edPesquisa, 1);
        h->addWidget(filtra);
        h->addWidget(limpa);
        connect(filtra, &QPushButton::clicked, this, [this] { protegido([this] { filtrar(); }); });
        connect(limpa, &QPushButton::clicked, this, [this] { protegido([this] { limpar(); }); });
        m_painelPesquisa->hide();
    }
    // The base form's page is extended in place: grid on top, search panel below it. The button
    // row is expected to be the last item of the layout; if it is not a horizontal layout, the
    // print button is left out.
    if (auto* l = qobject_cast<QVBoxLayout*>(paginaLista()->layout())) {
        l->insertWidget(0, m_gradeLista, 1);
        l->insertWidget(1, m_painelPesquisa);
        if (auto* botoes = qobject_cast<QHBoxLayout*>(l->itemAt(l->count() - 1)->layout())) {
            auto* imprimir = novoBotao(QStringLiteral("BtnImprimir"), QStringLiteral("Imprimir"), paginaLista());
            botoes->insertWidget(3, imprimir);
            connect(imprimir, &QPushButton::clicked, this, [this] { AbreRelacaoInvestimentos(conexao(), this); });
        }
    }
    // Alterar and Excluir act on the row of the list, found in the investments by its code.
    disconnect(btnAlterar(), &QPushButton::clicked, this, nullptr);
    disconnect(btnExcluir(), &QPushButton::clicked, this, nullptr);
    connect(btnAlterar(), &QPushButton::clicked, this, [this] { protegido([this] { alterarInvestimento(); }); });
    connect(btnExcluir(), &QPushButton::clicked, this, [this] { protegido([this] { excluirInvestimento(); }); });

    // Cadastro
    auto* form = new QFormLayout(painelRegistro());
    // The name "db" plus the column is a contract: edit() and the checks look the fields up by it,
    // for example dbNUM_INVEST. The binding is passed in because the same helper serves the
    // investment, the movements and the documents.
    auto texto
        = [&](QFormLayout* f, VinculoCampos* v, const QString& rotulo, const QString& campo, QWidget* pai) -> QLineEdit* {
        auto* ed = new QLineEdit(pai);
        ed->setObjectName(QStringLiteral("db") + campo);
        v->texto(ed, campo);
        f->addRow(rotulo, ed);
        registraControle(ed);
        return ed;
    };
    // itens are the texts shown and valores the values stored, matched by position, so both lists
    // need the same length and order.
    auto lista = [&](const QString& rotulo, const QString& campo, const QStringList& itens, const QStringList& valores) {
        auto* cb = new QComboBox(painelRegistro());
        cb->setObjectName(QStringLiteral("cb") + campo);
        m_vinculo->lista(cb, campo, itens, valores);
        form->addRow(rotulo, cb);
        return cb;
    };
    // Makes the trio of code field, lookup button and description label, named db, Loc and Lab
    // plus the column. Leaving the field runs acha, which looks up the typed code; the button runs
    // pesquisa, which opens the list. The label is not bound to the row, so both functions have to
    // fill it themselves.
    auto comPesquisa
        = [&](const QString& rotulo, const QString& campo, std::function<void()> acha, std::function<void()> pesquisa) {
              auto* linha = new QWidget(painelRegistro());
              auto* h = new QHBoxLayout(linha);
              h->setContentsMargins(0, 0, 0, 0);
              auto* ed = new QLineEdit(linha);
              ed->setObjectName(QStringLiteral("db") + campo);
              m_vinculo->texto(ed, campo);
              registraControle(ed);
              auto* loc = novoBotao(QStringLiteral("Loc") + campo, QStringLiteral("..."), linha);
              auto* rot = new QLabel(linha);
              rot->setObjectName(QStringLiteral("Lab") + campo);
              h->addWidget(ed);
              h->addWidget(loc);
              h->addWidget(rot, 1);
              form->addRow(rotulo, linha);
              connect(ed, &QLineEdit::editingFinished, this, [this, acha] { protegido(acha); });
              connect(loc, &QPushButton::clicked, this, [this, pesquisa] { protegido(pesquisa); });
          };
    {
        QLineEdit* num
            = texto(form, m_vinculo, QStringLiteral("Numero Invest."), QStringLiteral("NUM_INVEST"), painelRegistro());
        num->setInputMask(kMascaraNumero);
        // The number is put into its stored form as soon as the field is left, and testes() does
        // it again before saving.
        connect(num, &QLineEdit::editingFinished, this, [this] { protegido([this] { validaNumeroInvest(); }); });
    }
    comPesquisa(
        QStringLiteral("Fundo Invest."), QStringLiteral("CODIF_FUNDO"),
        [this] { achaFornecedor(QStringLiteral("CODIF_FUNDO")); },
        [this] { pesquisaFornecedor(QStringLiteral("CODIF_FUNDO")); });
    comPesquisa(
        QStringLiteral("Tipo Invest."), QStringLiteral("TIPO"), [this] { achaTipoInvest(); }, [this] { pesquisaTipo(); });
    {
        QStringList meses;
        // Pads to two digits, so 3 becomes "03". The same text is shown and stored, and testes()
        // compares months in this form.
        for (int m = 1; m <= 12; ++m)
            meses << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        lista(QStringLiteral("Mês"), QStringLiteral("MES"), meses, meses);
    }
    comPesquisa(
        QStringLiteral("Instituição Financ."), QStringLiteral("CODIF_FINAN"),
        [this] { achaFornecedor(QStringLiteral("CODIF_FINAN")); },
        [this] { pesquisaFornecedor(QStringLiteral("CODIF_FINAN")); });
    // a type, fund or institution the lookup's list lacks is refused by Confirmar
    adicionaCodigoDaLista(edit(QStringLiteral("dbTIPO")), QStringLiteral("Tipo Invest."),
                          [this](const QString& t) { return descricaoTipo(t).has_value(); });
    for (const auto& [campo, r] : {std::pair{"CODIF_FUNDO", "Fundo Invest."}, std::pair{"CODIF_FINAN", "Instituição Financ."}})
        adicionaCodigoDaLista(edit(QStringLiteral("db") + QLatin1String(campo)), QString::fromUtf8(r),
                              [this](const QString& t) { return nomeFornecedor(t).has_value(); });
    // Matched by position with kTaxas: choosing "2 - Sim em R$" stores "2".
    const QStringList codigosTaxa{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const QStringList simNao{QStringLiteral("Sim"), QStringLiteral("Não")};
    const QStringList sn{QStringLiteral("S"), QStringLiteral("N")};
    lista(QStringLiteral("Possui Taxa Ingresso"), QStringLiteral("POSSUITAXAINGRESSO"), kTaxas, codigosTaxa);
    texto(form, m_vinculo, QStringLiteral("Taxa Ingresso"), QStringLiteral("TAXAINGRESSO"), painelRegistro());
    lista(QStringLiteral("Possui Taxa Saída"), QStringLiteral("POSSUITAXASAIDA"), kTaxas, codigosTaxa);
    texto(form, m_vinculo, QStringLiteral("Taxa Saída"), QStringLiteral("TAXASAIDA"), painelRegistro());
    lista(QStringLiteral("Possui Taxa Performance"), QStringLiteral("POSSUITAXAPERFORMANCE"), kTaxas, codigosTaxa);
    texto(form, m_vinculo, QStringLiteral("Taxa Performance"), QStringLiteral("TAXAPERFORMANCE"), painelRegistro());
    lista(QStringLiteral("Tipo da Taxa de Adminiistração"), QStringLiteral("TIPOTAXAADM"),
          {QStringLiteral("1 - Em percentual"), QStringLiteral("2 - Em Reais")}, {QStringLiteral("1"), QStringLiteral("2")});
    texto(form, m_vinculo, QStringLiteral("Taxa de Administração"), QStringLiteral("TAXAADM"), painelRegistro());
    lista(QStringLiteral("Há Previsão para Investimentos em Ativos no Exterior"), QStringLiteral("ATIVOEXTERIOR"), simNao, sn);
    lista(QStringLiteral("É destinado à investidores qualificados"), QStringLiteral("INVESTIDORESQUALIFICADOS"), simNao, sn);
    lista(QStringLiteral("Possui Prazo de Carência"), QStringLiteral("POSSUIPRAZOCARENCIA"), simNao, sn);
    texto(form, m_vinculo, QStringLiteral("Prazo de Carência"), QStringLiteral("PRAZOCARENCIA"), painelRegistro());
    texto(form, m_vinculo, QStringLiteral("Observação da Carência"), QStringLiteral("OBSERVACAOCARENCIA"), painelRegistro());
    lista(QStringLiteral("Possui Prazo de Cotização"), QStringLiteral("POSSUIPRAZOCOTIZACAO"), simNao, sn);
    texto(form, m_vinculo, QStringLiteral("Prazo de Cotização"), QStringLiteral("PRAZOCOTIZACAO"), painelRegistro());
    texto(form, m_vinculo, QStringLiteral("Observação da Cotização"), QStringLiteral("OBSERVACAOCOTIZACAO"), painelRegistro());

    // Movimentação: "Lista Movimentos" and "Movimentos"
    m_pgMov = new QWidget;
    m_pgMov->setObjectName(QStringLiteral("PgMovimentacao"));
    m_paginasMov = new QTabWidget(m_pgMov);
    m_paginasMov->setObjectName(QStringLiteral("PageControl2"));
    (new QVBoxLayout(m_pgMov))->addWidget(m_paginasMov);
    {
        auto* lst = new QWidget;
        auto* v = new QVBoxLayout(lst);
        m_gradeMov = novaGrade(QStringLiteral("DBGrid2"), m_mov,
                               {{QStringLiteral("NUMAUTORIZACAO"), QStringLiteral("Nro.Autorização"), {}, false},
                                {QStringLiteral("TIPOOPERACAO"), QStringLiteral("Tipo de Operação"), {}, false},
                                {QStringLiteral("DATAMOV"), QStringLiteral("Data Movto"), {}, false},
                                {QStringLiteral("QTDEQUOTAS"), QStringLiteral("Qtd de Quotas"), {}, false},
                                {QStringLiteral("VALORQUOTAS"), QStringLiteral("Valor da Quota"), {}, false},
                                {QStringLiteral("VALORTOTAL"), QStringLiteral("Valor Total da Operação"), kMoeda, false},
                                {QStringLiteral("VALORPATRIM"), QStringLiteral("Valor do Patrimnônio"), kMoeda, false}},
                               grade(), lst);
        connect(m_gradeMov, &QTableView::doubleClicked, this, [this] { protegido([this] { alterarMov(); }); });
        // The operation and the two quota fields are not bound to the row, so a click has to
        // refresh them by hand.
        connect(m_gradeMov, &QTableView::clicked, this, [this] { atualizarTela(); });
        v->addWidget(m_gradeMov);
        v->addLayout(botoesDetalhe(QStringLiteral("Mov"), &TFrmRppsInvestimento::incluirMov,
                                   &TFrmRppsInvestimento::alterarMov, &TFrmRppsInvestimento::excluirMov, lst));
        m_paginasMov->addTab(lst, QStringLiteral("Lista Movimentos"));

        auto* reg = new QWidget;
        auto* rv = new QVBoxLayout(reg);
        auto* f = new QFormLayout;
        auto* numero = new QLabel(reg);
        numero->setObjectName(QStringLiteral("LabNumInvestMov"));
        f->addRow(QStringLiteral("Número do Investimento: "), numero);
        auto* edData = new QLineEdit(reg);
        edData->setObjectName(QStringLiteral("dbDATAMOV"));
        m_vinculoMov->data(edData, QStringLiteral("DATAMOV"));
        registraControle(edData);
        f->addRow(QStringLiteral("Data Documento"), edData);
        QLineEdit* aut
            = texto(f, m_vinculoMov, QStringLiteral("Número da Autorização"), QStringLiteral("NUMAUTORIZACAO"), reg);
        aut->setInputMask(kMascaraNumero);
        connect(aut, &QLineEdit::editingFinished, this, [this] { protegido([this] { validaNumeroAuto(); }); });
        m_cbOperacao = new QComboBox(reg);
        m_cbOperacao->setObjectName(QStringLiteral("cbTipoOperacao"));
        m_cbOperacao->addItems(kOperacoes);
        m_cbOperacao->setCurrentIndex(-1);
        // The combo writes the leading digit of its text, so "3 - Resgate" stores 3. Outside
        // insert or edit the choice changes nothing in the data.
        connect(m_cbOperacao, &QComboBox::activated, this, [this](int i) {
            protegido([&] {
                if (i >= 0 && editando(*m_mov))
                    m_mov->setValue(QStringLiteral("TIPOOPERACAO"), m_cbOperacao->itemText(i).left(1).toInt());
            });
        });
        f->addRow(QStringLiteral("Tipo de Operação"), m_cbOperacao);
        // Quantity and value are plain fields without a binding. What is typed reaches the row
        // only in confirmarMov(), once FormataQuota has accepted both.
        m_edQtd = new QLineEdit(reg);
        m_edQtd->setObjectName(QStringLiteral("edQtdQuotas"));
        m_edValor = new QLineEdit(reg);
        m_edValor->setObjectName(QStringLiteral("edVlrQuota"));
        for (QLineEdit* q : {m_edQtd, m_edValor}) {
            q->setAlignment(Qt::AlignRight);
            registraControle(q);
            connect(q, &QLineEdit::editingFinished, this, [this, q] { formataQuota(q); });
        }
        f->addRow(QStringLiteral("Qtd Quotas"), m_edQtd);
        f->addRow(QStringLiteral("Vlr Quota"), m_edValor);
        texto(f, m_vinculoMov, QStringLiteral("Vlr Total da Operação"), QStringLiteral("VALORTOTAL"), reg);
        texto(f, m_vinculoMov, QStringLiteral("Vlr Patrimônio"), QStringLiteral("VALORPATRIM"), reg);
        rv->addLayout(f);
        rv->addStretch();
        auto* h2 = new QHBoxLayout;
        h2->addStretch();
        auto* ok = novoBotao(QStringLiteral("BtnOkMov"), QStringLiteral("OK"), reg);
        auto* can = novoBotao(QStringLiteral("BtnCanMov"), QStringLiteral("CAN"), reg);
        // Not wrapped in protegido as the cancel button is, because confirmarMov() does that
        // itself and reports by its result whether the row was stored.
        connect(ok, &QPushButton::clicked, this, [this] { confirmarMov(); });
        connect(can, &QPushButton::clicked, this, [this] { protegido([this] { cancelarMov(); }); });
        h2->addWidget(ok);
        h2->addWidget(can);
        rv->addLayout(h2);
        m_paginasMov->addTab(reg, QStringLiteral("Movimentos"));
    }

    // Documentação: "Lista Documentação" and "Documento"
    m_pgDoc = new QWidget;
    m_pgDoc->setObjectName(QStringLiteral("PgDocumentacao"));
    m_paginasDoc = new QTabWidget(m_pgDoc);
    m_paginasDoc->setObjectName(QStringLiteral("PageControl3"));
    (new QVBoxLayout(m_pgDoc))->addWidget(m_paginasDoc);
    {
        auto* lst = new QWidget;
        auto* v = new QVBoxLayout(lst);
        m_gradeDoc = novaGrade(QStringLiteral("DBGrid3"), m_doc,
                               {{QStringLiteral("TIPODOC"), QStringLiteral("Tipo Doc"), {}, false},
                                {QStringLiteral("DATADOC"), QStringLiteral("Data Doc"), {}, false},
                                {QStringLiteral("NUMDOC"), QStringLiteral("Num.Doc"), {}, false},
                                {QStringLiteral("NOMEARQ"), QStringLiteral("Nome Arquivo"), {}, false},
                                {QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo Arquivo"), {}, false}},
                               grade(), lst);
        connect(m_gradeDoc, &QTableView::doubleClicked, this, [this] { protegido([this] { alterarDoc(); }); });
        v->addWidget(m_gradeDoc);
        v->addLayout(botoesDetalhe(QStringLiteral("Doc"), &TFrmRppsInvestimento::incluirDoc,
                                   &TFrmRppsInvestimento::alterarDoc, &TFrmRppsInvestimento::excluirDoc, lst));
        m_paginasDoc->addTab(lst, QStringLiteral("Lista Documentação"));

        auto* reg = new QWidget;
        auto* rv = new QVBoxLayout(reg);
        auto* f = new QFormLayout;
        auto* numero = new QLabel(reg);
        numero->setObjectName(QStringLiteral("LabNumInvestDoc"));
        f->addRow(QStringLiteral("Número do Investimento: "), numero);
        auto* edData = new QLineEdit(reg);
        edData->setObjectName(QStringLiteral("dbDATADOC"));
        m_vinculoDoc->data(edData, QStringLiteral("DATADOC"));
        registraControle(edData);
        f->addRow(QStringLiteral("Data Documento"), edData);
        texto(f, m_vinculoDoc, QStringLiteral("Nro Doc"), QStringLiteral("NUMDOC"), reg);
        auto* linha = new QWidget(reg);
        auto* h2 = new QHBoxLayout(linha);
        h2->setContentsMargins(0, 0, 0, 0);
        auto* nome = new QLineEdit(linha);
        nome->setObjectName(QStringLiteral("dbNOMEARQ"));
        m_vinculoDoc->texto(nome, QStringLiteral("NOMEARQ"));
        auto* escolhe = novoBotao(QStringLiteral("sbArqDigital"), QStringLiteral("..."), linha);
        auto* ver = novoBotao(QStringLiteral("SpeedButton1"), QStringLiteral("Ver"), linha);
        h2->addWidget(nome);
        h2->addWidget(escolhe);
        h2->addWidget(ver);
        f->addRow(QStringLiteral("Nome do Documento ( INVDOC_AAAAMM_99999.PDF )"), linha);
        m_cbTipoDoc = new QComboBox(reg);
        m_cbTipoDoc->setObjectName(QStringLiteral("cbTipoDoc"));
        m_cbTipoDoc->addItems(
            {QStringLiteral("1 - Arquivo PDF grande que inviabiliza o envio"), QStringLiteral("2 - Outras Justificativas")});
        m_cbTipoDoc->setCurrentIndex(-1);
        connect(m_cbTipoDoc, &QComboBox::activated, this, [this](int i) {
            protegido([&] {
                if (i >= 0 && editando(*m_doc))
                    m_doc->setValue(QStringLiteral("TIPODOC"), m_cbTipoDoc->itemText(i).left(3).trimmed().toInt());
            });
        });
        f->addRow(QStringLiteral("Tipo de Documento"), m_cbTipoDoc);
        TAnexoConfig cfg;
        cfg.pasta = QStringLiteral("ZOVEV_PDF");
        cfg.limitaTamanho = false;
        cfg.perguntaSubstituir = false;
        cfg.colunaNome = QStringLiteral("NOMEARQ");
        cfg.colunaArquivo = QStringLiteral("ARQDIGITAL");
        cfg.colunaTipo = QStringLiteral("TPARQDIGITAL");
        cfg.colunaId = QStringLiteral("ID_FX_ARQUIVO");
        // The name is given as a function and not as a text, so that it is built from the date and
        // number in the fields at the moment it is asked for.
        TAnexoDigital& a = m_anexos->adiciona(cfg, nome, escolhe, ver, [this] { return nomeDocumento(); });
        a.exibeMensagem = [](const QString& t) { MensagemOK(t, MsgTipo::Informacao); };
        rv->addLayout(f);
        rv->addStretch();
        auto* h3 = new QHBoxLayout;
        h3->addStretch();
        auto* ok = novoBotao(QStringLiteral("BtnOkDoc"), QStringLiteral("OK"), reg);
        auto* can = novoBotao(QStringLiteral("BtnCanDoc"), QStringLiteral("CAN"), reg);
        connect(ok, &QPushButton::clicked, this, [this] { confirmarDoc(); });
        connect(can, &QPushButton::clicked, this, [this] { protegido([this] { cancelarDoc(); }); });
        h3->addWidget(ok);
        h3->addWidget(can);
        rv->addLayout(h3);
        m_paginasDoc->addTab(reg, QStringLiteral("Documento"));
    }
    // mostra() uses the Pagina values directly as tab indexes, so these two pages have to be added
    // in the order of that enumeration, after the pages of the base form.
    paginas()->addTab(m_pgMov, QStringLiteral("Movimentação"));
    paginas()->addTab(m_pgDoc, QStringLiteral("Documentação"));

    // While a movement is being typed the signal is ignored, so the unbound fields are not
    // overwritten with stored values.
    connect(m_mov, &TClientDataSet::currentChanged, this, [this] {
        if (m_mov->state() == DsState::Browse)
            atualizarTela();
    });
    // Shows the investment's number on both detail pages. It listens to a change of row and to a
    // change within the row, and blanks the labels when there is no row to read.
    auto numeroInvest = [this] {
        const QString n = dataSet()->active() && !dataSet()->isEmpty()
                              ? dataSet()->value(QStringLiteral("NUM_INVEST")).toStringOrEmpty()
                              : QString();
        findChild<QLabel*>(QStringLiteral("LabNumInvestMov"))->setText(n);
        findChild<QLabel*>(QStringLiteral("LabNumInvestDoc"))->setText(n);
    };
    connect(&cds, &TClientDataSet::currentChanged, this, numeroInvest);
    connect(&cds, &TClientDataSet::rowChanged, this, numeroInvest);

    aoEntrarEdicao = [this](bool novo) {
        // Remembered until aposGravar, which decides by it where the user goes after saving.
        m_novo = novo;
        painelRegistro()->setEnabled(true);
        // The descriptions are plain labels and would otherwise keep the names of the investment
        // shown before.
        for (const char* c : {"TIPO", "CODIF_FUNDO", "CODIF_FINAN"})
            rotulo(QLatin1String(c))->clear();
        if (novo) {
            // movements and documents need the code the investment gets when it is stored
            mostra({PgCadastro}, PgCadastro);
            return;
        }
        // The details are loaded before their pages become visible, and both pages start on their
        // list.
        filtraDetalhes(codigoAtual());
        m_paginasMov->setCurrentIndex(0);
        m_paginasDoc->setCurrentIndex(0);
        mostra({PgCadastro, PgMovimentacao, PgDocumentacao}, PgCadastro);
        mostraDescricoes();
    };
    validacoes = [this] { return testes(); };
    aposGravar = [this] {
        // The code has to be taken before the dataset is closed below. After the reopening it is
        // the one way back to the same investment.
        const fb::Value codigo = dataSet()->value(QStringLiteral("CODIGO")); // as the insert returned it
        MostraCaixa(QStringLiteral("Salvo com Sucesso !"), QStringLiteral("Informação"), MsgTipo::Aviso);
        painelRegistro()->setEnabled(false);
        leLista();
        dataSet()->close();
        dataSet()->open();
        localiza(codigo);
        // A new investment stays open with its detail pages, since it has a code only from now on;
        // a changed one goes back to the list.
        if (m_novo) {
            // its movements can be entered at once
            filtraDetalhes(codigo);
            m_paginasMov->setCurrentIndex(0);
            m_paginasDoc->setCurrentIndex(0);
            mostra({PgCadastro, PgMovimentacao, PgDocumentacao}, PgCadastro);
        } else {
            mostra({PgLista}, PgLista);
        }
    };
    // The form is locked and the list shown whatever the argument says.
    aposCancelar = [this](bool) {
        painelRegistro()->setEnabled(false);
        mostra({PgLista}, PgLista);
    };
    // The list is a dataset of its own and would still show the deleted investment until it is
    // read again.
    aposExcluir = [this] { leLista(); };
}

TFrmRppsInvestimento::~TFrmRppsInvestimento()
{
    // The list reads through the query, so it goes first. Left to the parent, it would be
    // destroyed only after this body, when the query was already gone.
    delete m_lista;
    delete m_consultaLista;
}

QWidget* TFrmRppsInvestimento::campo(const QString& nome) const
{
    // Works by the object names set in the constructor and gives null when no child has that name.
    return findChild<QWidget*>(nome);
}

QLineEdit* TFrmRppsInvestimento::edit(const QString& nome) const
{
    return findChild<QLineEdit*>(nome);
}

QLabel* TFrmRppsInvestimento::rotulo(const QString& campo) const
{
    return findChild<QLabel*>(QStringLiteral("Lab") + campo);
}

QPushButton* TFrmRppsInvestimento::botao(const QString& nome) const
{
    return findChild<QPushButton*>(nome);
}

bool TFrmRppsInvestimento::paginaVisivel(Pagina p) const
{
    // Asks whether the tab is offered to the user, not whether it is the current one.
    return paginas()->isTabVisible(p);
}

void TFrmRppsInvestimento::mostra(std::initializer_list<Pagina> visiveis, Pagina ativa)
{
    // The active page is made visible and current before the others are hidden. If the current tab
    // were hidden first, the tab widget would move to a neighbour by itself and send a change of
    // page in between.
    paginas()->setTabVisible(ativa, true);
    paginas()->setCurrentIndex(ativa);
    // The loop goes over consecutive Pagina values, so the enumeration may not have gaps. The
    // active page needs no entry in visiveis: it is shown in any case.
    for (int p = PgLista; p <= PgDocumentacao; ++p)
        if (p != ativa)
            paginas()->setTabVisible(p, std::find(visiveis.begin(), visiveis.end(), Pagina(p)) != visiveis.end());
}

QHBoxLayout* TFrmRppsInvestimento::botoesDetalhe(const QString& sufixo, AcaoDetalhe aoIncluir, AcaoDetalhe aoAlterar,
                                                 AcaoDetalhe aoExcluir, QWidget* pai)
{
    auto* h = new QHBoxLayout;
    // Prefix and suffix make the object name, so BtnInc and Mov give BtnIncMov.
    for (const auto& [prefixo, legenda, acao] :
         {std::tuple{"BtnInc", "INC", aoIncluir}, std::tuple{"BtnAlt", "ALT", aoAlterar},
          std::tuple{"BtnExc", "EXC", aoExcluir}}) {
        auto* b = novoBotao(QLatin1String(prefixo) + sufixo, QLatin1String(legenda), pai);
        // A copy, because a name from a structured binding cannot be captured by a lambda in
        // C++17.
        const AcaoDetalhe f = acao;
        connect(b, &QPushButton::clicked, this, [this, f] { protegido([&] { (this->*f)(); }); });
        h->addWidget(b);
    }
    h->addStretch();
    return h;
}

void TFrmRppsInvestimento::showEvent(QShowEvent* e)
{
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. It must not reload the data or return the user to the list in the middle of an
    // edit.
    if (!e->spontaneous())
        m_anexos->mostraIntegracao();
    TFrmCadastroPrev::showEvent(e);
    if (e->spontaneous())
        return;
    painelRegistro()->setEnabled(false);
    protegido([this] {
        TFDQuery q(conexao());
        q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME "));
        q.open();
        m_cbent->clear();
        // Each entry begins with the code padded to four digits, as in "0003 - ", because
        // entidade() and testes() read the first four characters.
        for (; !q.eof(); q.next())
            m_cbent->addItem(IntZerosAEsquerda(q.value(QStringLiteral("EMPRESA")).toInt64(), 4) + QStringLiteral(" - ")
                             + q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed());
        m_cbent->setCurrentIndex(m_cbent->count() > 0 ? 0 : -1);
        // Called directly because setting the index sends no activated signal. With no company the
        // index is -1, the text is empty and entidade() gives 0.
        escolheEntidade(m_cbent->currentIndex());
    });
    // The folder has to be known before the document types are loaded, and the type lookups use
    // the same value.
    m_pasta = pastaTribunal ? pastaTribunal() : QString();
    protegido([this] { carregaTiposDocumento(); });
    // Outside the protected blocks, so the form opens on its list even if one of the loads failed
    // and was reported.
    mostra({PgLista}, PgLista);
}

void TFrmRppsInvestimento::done(int r)
{
    TFrmCadastroPrev::done(r);
    // the other screens see whole tables
    for (TClientDataSet* c : {dataSet(), m_mov, m_doc}) {
        // cancel() drops the row still being typed and cancelUpdates() the rows already posted but
        // not saved. Both are needed so that a later save from another screen does not send
        // leftovers of this one.
        if (editando(*c))
            c->cancel();
        if (c->hasChanges())
            c->cancelUpdates();
        c->setFiltered(false);
    }
}

int TFrmRppsInvestimento::entidade() const
{
    // "0003 - NAME" gives 3. An empty combo gives 0, because toInt() returns 0 for text that is
    // not a number.
    return m_cbent->currentText().left(4).trimmed().toInt();
}

void TFrmRppsInvestimento::escolheEntidade(int)
{
    // The order matters: the search column of the previous entity is forgotten first, then the
    // list and the investments are read, and only then is there a current investment whose details
    // can be loaded. The argument is unused because the combo itself is asked for the entity.
    m_campoPesquisa.clear();
    leLista();
    filtraInvestimentos();
    filtraDetalhes(codigoAtual());
}

void TFrmRppsInvestimento::leLista()
{
    const bool filtrada = m_lista->filtered() || !m_lista->active();
    m_lista->close();
    m_lista->open();
    if (filtrada) {
        // The filter is built anew from the entity and the search as they stand now, so a row just
        // saved appears only if it meets both.
        m_lista->setFilter(FiltroInvestimentos(entidade(), m_campoPesquisa, m_tipoPesquisa, m_edPesquisa->text()));
        m_lista->setFiltered(true);
    }
}

void TFrmRppsInvestimento::filtraInvestimentos()
{
    TClientDataSet& cds = *dataSet();
    cds.close();
    // Takes the entity alone, without the search of the list. The editable set therefore stays
    // wider than a searched list, and localiza() can find any row that the search shows.
    cds.setFilter(FiltroInvestimentos(entidade(), QString(), QString(), QString()));
    cds.setFiltered(true);
    cds.open();
}

fb::Value TFrmRppsInvestimento::codigoAtual() const
{
    const TClientDataSet& cds = *dataSet();
    // A row being inserted has no code yet, so it counts as no investment. Zero stands for "none"
    // here: incluirMov() and incluirDoc() refuse it.
    if (!cds.active() || cds.isEmpty() || cds.state() == DsState::Insert)
        return fb::Value(qint64(0));
    const fb::Value v = cds.value(QStringLiteral("CODIGO"));
    return v.isNull() ? fb::Value(qint64(0)) : v;
}

void TFrmRppsInvestimento::filtraDetalhes(const fb::Value& codigo)
{
    // Copied into the filter by value, because the filter stays on the dataset long after this
    // call has returned.
    const qint64 c = codigo.isNull() ? 0 : codigo.toInt64();
    for (TClientDataSet* d : {m_mov, m_doc}) {
        d->close();
        d->setFilter([c](const DsRowView& r) {
            // A detail without CODIGOINVEST never matches, not even when the code looked for is 0.
            const fb::Value v = r.value(QStringLiteral("CODIGOINVEST"));
            return !v.isNull() && v.toInt64() == c;
        });
        d->setFiltered(true);
        // Closing and opening reads the rows again, which is also how a movement or document just
        // saved comes back as it was stored.
        d->open();
    }
    atualizarTela();
}

bool TFrmRppsInvestimento::localiza(const fb::Value& codigo)
{
    // A null code is refused without a search, so the current row stays where it was.
    return !codigo.isNull() && dataSet()->locate(QStringLiteral("CODIGO"), codigo);
}

void TFrmRppsInvestimento::pesquisaColuna(int coluna)
{
    auto* m = qobject_cast<DataSetModel*>(m_gradeLista->model());
    // value() gives an empty column for an index outside the list, and the test below then ends
    // the call.
    const QString campo = m->columns().value(coluna).field;
    if (campo.isEmpty())
        return;
    const int i = m_lista->fieldIndex(campo);
    // Integer columns are searched as "I" and all others as "S". The type is read from the
    // dataset, so a new grid column needs no entry here.
    const bool inteiro = i >= 0 && m_lista->field(i).type == fb::SqlType::Integer;
    m_campoPesquisa = campo;
    m_tipoPesquisa = inteiro ? QStringLiteral("I") : QStringLiteral("S");
    m_rotuloPesquisa->setText(QStringLiteral("Pesquisar por ") + m->columns().value(coluna).title + QStringLiteral(": "));
    // Choosing a column only prepares the search. The old text is cleared and the rows stay as
    // they are until Filtrar is pressed.
    m_edPesquisa->clear();
    m_painelPesquisa->show();
}

void TFrmRppsInvestimento::filtrar()
{
    // Works on the rows already loaded; nothing is read from the database. The entity is part of
    // the filter, so a search stays within it.
    m_lista->setFilter(FiltroInvestimentos(entidade(), m_campoPesquisa, m_tipoPesquisa, m_edPesquisa->text()));
    m_lista->setFiltered(true);
}

void TFrmRppsInvestimento::limpar()
{
    // every entity's investments until an entity is chosen or the search is applied again
    m_lista->setFiltered(false);
    m_painelPesquisa->hide();
}

void TFrmRppsInvestimento::selecionaLinha(int linha)
{
    // During an edit a click on the list is ignored, since locating another investment would move
    // the dataset off the row being typed.
    if (editando(*dataSet()) || linha < 0 || linha >= m_lista->recordCount())
        return;
    m_lista->setRecNo(linha);
    const fb::Value codigo = m_lista->value(QStringLiteral("CODIGO"));
    // A row that is not among the editable investments changes nothing, so the detail pages never
    // show the movements of a different investment than the one located.
    if (!localiza(codigo))
        return;
    filtraDetalhes(codigo);
    // The detail pages are offered for a row that is only selected; the record page appears first
    // when an edit begins.
    paginas()->setTabVisible(PgMovimentacao, true);
    paginas()->setTabVisible(PgDocumentacao, true);
}

void TFrmRppsInvestimento::alterarInvestimento()
{
    if (editando(*dataSet()))
        return;
    // The list and the investments are two datasets with their own current rows, so the investment
    // is located by code before alterar() opens it. An investment that cannot be found gets the
    // same message as an empty list.
    if (m_lista->isEmpty() || !localiza(m_lista->value(QStringLiteral("CODIGO")))) {
        MostraCaixa(QStringLiteral("Não há Registros para Alterar!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    alterar();
}

void TFrmRppsInvestimento::excluirInvestimento()
{
    if (editando(*dataSet()))
        return;
    // excluir() works on the current investment, so a failed search must end here; going on would
    // delete whichever row happened to be current.
    if (m_lista->isEmpty() || !localiza(m_lista->value(QStringLiteral("CODIGO")))) {
        MostraCaixa(QStringLiteral("Não há Registros para Excluir!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    // Nothing may be left pointing at a deleted investment: movements and documents (with their
    // files) go first.
    filtraDetalhes(codigoAtual());
    // A text means refusal and is shown as it is; an empty one lets the deletion go on.
    const QString recusa = RecusaExclusaoInvestimento(*conexao(), codigoAtual());
    if (!recusa.isEmpty()) {
        MostraCaixa(recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    excluir();
}

// Runs as the base form's validation and stops at the first problem, with its message and the
// focus on the field. It is more than a check: once everything has passed it writes the number and
// the entity into the row, so nothing is written when a check fails.
bool TFrmRppsInvestimento::testes()
{
    auto pede = [this](const QString& mensagem, QWidget* w) {
        MostraCaixa(mensagem, QStringLiteral("Atenção"), MsgTipo::Aviso);
        // A disabled control cannot take the focus, so it is left alone.
        if (w && w->isEnabled())
            w->setFocus();
        return false;
    };
    const QString ent = m_cbent->currentText().left(4).trimmed();
    if (ent.isEmpty() || ent == QLatin1String("0000"))
        return pede(QStringLiteral("Campo Entidade Obrigatório!"), m_cbent);
    auto* mes = findChild<QComboBox*>(QStringLiteral("cbMES"));
    const QString m = mes->currentText().trimmed();
    if (m.isEmpty())
        return pede(QStringLiteral("Campo Mês Obrigatório!"), mes);
    // Both sides have two characters, so comparing text gives the same order as comparing numbers:
    // "3" becomes "03" and passes, while "13" is above "12" and is refused.
    const QString m2 = m.rightJustified(2, QLatin1Char('0'));
    if (m2 < QLatin1String("01") || m2 > QLatin1String("12"))
        return pede(QStringLiteral("Campo Mês deve ser 01 à 12 !"), mes);
    QLineEdit* num = edit(QStringLiteral("dbNUM_INVEST"));
    if (const auto falta
        = ConfereInvestimento(num->displayText(), edit(QStringLiteral("dbTIPO"))->text(),
                              edit(QStringLiteral("dbCODIF_FUNDO"))->text(), edit(QStringLiteral("dbCODIF_FINAN"))->text()))
        return pede(falta->mensagem, edit(QStringLiteral("db") + falta->campo));
    // The number is stored in the form returned by ValidaNumeroInvest, not as displayed, where the
    // mask may still show blanks.
    dataSet()->setValue(QStringLiteral("NUM_INVEST"), ValidaNumeroInvest(num->displayText(), false).numero);
    // The entity has no field on the form; the row gets the one chosen above the pages.
    dataSet()->setValue(QStringLiteral("ENTIDADE"), ent.toInt());
    return true;
}

bool TFrmRppsInvestimento::validaNumeroInvest()
{
    QLineEdit* ed = edit(QStringLiteral("dbNUM_INVEST"));
    const NumeroInvest n = ValidaNumeroInvest(ed->displayText(), false);
    // An empty number passes here so that the user can leave the field; whether it is required is
    // decided when saving.
    if (n.estado == NumeroInvest::SemDigitos)
        return true;
    if (n.estado == NumeroInvest::Invalido) {
        MostraCaixa(QStringLiteral("Campo Numero do Investimento Inválido!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        ed->setFocus();
        return false;
    }
    // The row is written only during an edit and only when the number differs, so merely passing
    // through the field does not mark the record as changed.
    if (editando(*dataSet()) && dataSet()->value(QStringLiteral("NUM_INVEST")).toStringOrEmpty() != n.numero)
        dataSet()->setValue(QStringLiteral("NUM_INVEST"), n.numero);
    m_vinculo->atualiza();
    return true;
}

bool TFrmRppsInvestimento::validaNumeroAuto()
{
    QLineEdit* ed = edit(QStringLiteral("dbNUMAUTORIZACAO"));
    // The same rules as for the investment's number, with the second argument true. confirmarMov()
    // calls this too, because a click on OK need not have been preceded by leaving the field.
    const NumeroInvest n = ValidaNumeroInvest(ed->displayText(), true);
    if (n.estado == NumeroInvest::SemDigitos)
        return true;
    if (n.estado == NumeroInvest::Invalido) {
        MostraCaixa(QStringLiteral("Campo Numero da Autorização Inválido!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        ed->setFocus();
        return false;
    }
    if (editando(*m_mov) && m_mov->value(QStringLiteral("NUMAUTORIZACAO")).toStringOrEmpty() != n.numero)
        m_mov->setValue(QStringLiteral("NUMAUTORIZACAO"), n.numero);
    m_vinculoMov->atualiza();
    return true;
}

void TFrmRppsInvestimento::achaTipoInvest()
{
    const QString tipo = edit(QStringLiteral("dbTIPO"))->text().trimmed();
    if (tipo.isEmpty())
        return; // a blank type passes
    QLabel* rot = rotulo(QStringLiteral("TIPO"));
    // A known code only fills the label. An unknown one clears it, so that no old description
    // stands beside it, and then goes on to the lookup.
    if (const std::optional<QString> d = descricaoTipo(tipo)) {
        rot->setText(*d);
        return;
    }
    rot->clear();
    pesquisaNaSaida(edit(QStringLiteral("dbTIPO")), [this] { pesquisaTipo(); });
}

std::optional<QString> TFrmRppsInvestimento::descricaoTipo(const QString& tipo) const
{
    TClientDataSet tabela;
    // The file is read at each call, so a replaced file takes effect without opening the screen
    // again.
    tabela.loadFromPacket(loadPacketFile(QDir(m_pasta).filePath(QStringLiteral("TIPO_INVESTIMENTO.XML"))));
    if (!tabela.active())
        tabela.open();
    // The stored code is trimmed but the argument is compared as given, so a caller has to trim
    // it. A match with an empty description still returns a value; nullopt means that the code
    // does not exist.
    for (tabela.first(); !tabela.eof(); tabela.next())
        if (tabela.value(QStringLiteral("TINV_CODIGO")).toStringOrEmpty().trimmed() == tipo)
            return tabela.value(QStringLiteral("TINV_DESCRICAO")).toStringOrEmpty().trimmed();
    return std::nullopt;
}

std::optional<QString> TFrmRppsInvestimento::nomeFornecedor(const QString& codigo)
{
    bool numero = false;
    // Text that is not a whole number cannot be a supplier code and ends here, before any query.
    // The same nullopt reports a number that DESFOR does not have.
    const qint64 n = codigo.toLongLong(&numero);
    if (!numero)
        return std::nullopt;
    TFDQuery q(conexao());
    q.setSQL(QStringLiteral("SELECT NOME FROM DESFOR WHERE CODIF = :CODIF"));
    q.setParam(QStringLiteral("CODIF"), fb::Value(n));
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.value(QStringLiteral("NOME")).toStringOrEmpty().trimmed();
}

void TFrmRppsInvestimento::pesquisaTipo()
{
    // the choice is written into the row being edited only
    if (!editando(*dataSet()))
        return;
    QLineEdit* ed = edit(QStringLiteral("dbTIPO"));
    PedidoPesquisa p;
    p.titulo = QStringLiteral("T.I. TIPO DE INVESTIMENTO");
    p.arquivoXml = QDir(m_pasta).filePath(QStringLiteral("TIPO_INVESTIMENTO.XML"));
    // An empty result leaves the row and the label as they were. After a choice the row is written
    // first, then the bound field is refreshed from it, and the label is set separately because it
    // has no binding.
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        dataSet()->setValue(QStringLiteral("TIPO"), linha->value(QStringLiteral("TINV_CODIGO")).toStringOrEmpty().trimmed());
        m_vinculo->atualiza();
        rotulo(QStringLiteral("TIPO"))->setText(linha->value(QStringLiteral("TINV_DESCRICAO")).toStringOrEmpty().trimmed());
    }
    if (ed->isEnabled())
        ed->setFocus();
}

void TFrmRppsInvestimento::achaFornecedor(const QString& campo)
{
    // One function serves the fund and the institution: the column name leads to the field, the
    // label and the lookup, so "CODIF_FINAN" uses dbCODIF_FINAN and LabCODIF_FINAN.
    const QString codigo = edit(QStringLiteral("db") + campo)->text().trimmed();
    if (codigo.isEmpty())
        return; // a blank code passes
    if (const std::optional<QString> nome = nomeFornecedor(codigo)) {
        rotulo(campo)->setText(*nome);
        return;
    }
    rotulo(campo)->clear();
    pesquisaNaSaida(edit(QStringLiteral("db") + campo), [this, campo] { pesquisaFornecedor(campo); });
}

void TFrmRppsInvestimento::pesquisaFornecedor(const QString& campo)
{
    // As with the type, a choice has nowhere to go unless the investment is in insert or edit, so
    // the lookup is not even opened.
    if (!editando(*dataSet()))
        return;
    QLineEdit* ed = edit(QStringLiteral("db") + campo);
    PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Fornecedor ");
    p.sql = QStringLiteral("SELECT * FROM DESFOR WHERE CODTIP = '01' ORDER BY CODIF");
    const LinhaPesquisa linha = PesquisaCadastro()(p, this);
    if (linha) {
        // The value goes in as the query returned it, without passing through text.
        dataSet()->setValue(campo, linha->value(QStringLiteral("CODIF")));
        m_vinculo->atualiza();
        rotulo(campo)->setText(linha->value(QStringLiteral("NOME")).toStringOrEmpty().trimmed());
    }
    if (ed->isEnabled())
        ed->setFocus();
}

void TFrmRppsInvestimento::mostraDescricoes()
{
    // The row holds only codes, so the names have to be looked up each time an existing investment
    // is opened, by the same path as when a field is left.
    achaTipoInvest();
    achaFornecedor(QStringLiteral("CODIF_FUNDO"));
    achaFornecedor(QStringLiteral("CODIF_FINAN"));
}

void TFrmRppsInvestimento::carregaTiposDocumento()
{
    TClientDataSet tabela;
    tabela.loadFromPacket(loadPacketFile(QDir(m_pasta).filePath(QStringLiteral("TIPO_DOCUMENTO_DIVERSO.XML"))));
    if (!tabela.active())
        tabela.open();
    // The entries set in the constructor are replaced only after the file has loaded, so an
    // exception while reading it leaves them in place.
    m_cbTipoDoc->clear();
    // The code is padded to three digits because the combo's handler reads the first three
    // characters: 2 is listed as "002 - " and stored as 2 again. alterarDoc() selects by position,
    // so it counts on the codes running from 1 in file order.
    for (tabela.first(); !tabela.eof(); tabela.next())
        m_cbTipoDoc->addItem(ZerosAEsquerda(tabela.value(QStringLiteral("TDD_CODIGO")).toStringOrEmpty().trimmed(), 3)
                             + QStringLiteral(" - ")
                             + tabela.value(QStringLiteral("TDD_DESCRICAO")).toStringOrEmpty().trimmed());
    // Filling an empty combo selects its first entry, which would look like a choice nobody made.
    m_cbTipoDoc->setCurrentIndex(-1);
}

void TFrmRppsInvestimento::formataQuota(QLineEdit* ed)
{
    // No value means the text is not a valid quota. Only the field's text is changed here; the row
    // is written in confirmarMov().
    const std::optional<QString> q = FormataQuota(ed->text());
    if (!q) {
        // the text stays as typed, to be corrected
        MostraCaixa(MensagemQuotaInvalida(ed->text()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    ed->setText(*q);
}

void TFrmRppsInvestimento::atualizarTela()
{
    // The fields may hold text that is not in the row yet, and refreshing them would lose it.
    // Callers that want stored values shown must therefore call this before edit().
    if (editando(*m_mov))
        return;
    const bool vazio = !m_mov->active() || m_mov->isEmpty();
    const int op = vazio ? 0 : m_mov->value(QStringLiteral("TIPOOPERACAO")).optInt64().value_or(0);
    // Operation 3 selects index 2. A null, a 0 or a value beyond the list selects nothing.
    m_cbOperacao->setCurrentIndex(op >= 1 && op <= m_cbOperacao->count() ? op - 1 : -1);
    m_edQtd->setText(vazio ? QString() : m_mov->value(QStringLiteral("QTDEQUOTAS")).toStringOrEmpty());
    m_edValor->setText(vazio ? QString() : m_mov->value(QStringLiteral("VALORQUOTAS")).toStringOrEmpty());
}

// One detail row into the database by itself: its own transaction when none is open, at most
// one refusal, the engine's reason and then the screen's own message.
bool TFrmRppsInvestimento::aplicaDetalhe(TClientDataSet& cds, const QString& falha)
{
    // a character the database cannot store: named, and the row stays in edit as typed
    if (RecusaCaractereNaoGravavel(cds))
        return false;
    // The row has to be posted first: until then it is only being edited and does not count among
    // the changes to apply.
    if (editando(cds))
        cds.post();
    // Only this dataset is passed, so changes waiting in the other sets are not sent along with
    // it.
    const ResultadoGravacao r = Grava(*conexao(), {&cds}, {.tolerancia = 1});
    if (!r.ok) {
        // the row stays on its page to be corrected, never applied by a later save
        if (cds.state() == DsState::Browse && cds.hasChanges())
            cds.edit();
        // The database's reason is shown before the general message of the screen, and left out
        // when there is none.
        if (!r.motivo.isEmpty())
            TrataErroGravacao(r.motivo);
        MostraCaixa(falha, QStringLiteral("Erro"), MsgTipo::Erro);
        return false;
    }
    return true;
}

void TFrmRppsInvestimento::incluirMov()
{
    // Taken before the cancel below, which can change the state or the position of the
    // investments.
    const fb::Value codigo = codigoAtual();
    if (codigo.toInt64() <= 0)
        return; // an investment not yet stored has no movements
    // Starting a movement gives up an unfinished change of the investment. A new one never gets
    // here, because codigoAtual() gives 0 during an insert.
    if (editando(*dataSet()))
        dataSet()->cancel();
    // The investment is no longer being edited, so there is nothing for Confirmar to save and the
    // other button goes back to closing.
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    m_mov->append();
    // The link to the investment is written at once. A row without it would be stored unattached
    // and filtered out of the page.
    m_mov->setValue(QStringLiteral("CODIGOINVEST"), codigo);
    // The three unbound controls still show the movement selected before, and the new row does not
    // clear them.
    m_cbOperacao->setCurrentIndex(-1);
    m_edQtd->clear();
    m_edValor->clear();
    // Index 1 is the movement's form and index 0 the list, in the order in which the tabs were
    // added.
    m_paginasMov->setCurrentIndex(1);
    focaDataMov();
}

void TFrmRppsInvestimento::focaDataMov()
{
    // every movement, the second as the first, begins at its date
    if (auto* ed = findChild<QLineEdit*>(QStringLiteral("dbDATAMOV")); ed && ed->isEnabled())
        ed->setFocus();
}

void TFrmRppsInvestimento::alterarMov()
{
    if (m_mov->isEmpty()) {
        MostraCaixa(QStringLiteral("Não há Registros para Alterar!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    if (editando(*dataSet()))
        dataSet()->cancel();
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    // Has to come before edit(): once the row is in edit, atualizarTela() returns at once and the
    // fields could keep the values of another movement.
    atualizarTela();
    m_mov->edit();
    m_paginasMov->setCurrentIndex(1);
    focaDataMov();
}

bool TFrmRppsInvestimento::confirmarMov()
{
    // Becomes true only after the row has been stored. Each early return below leaves it false,
    // with the form still open for correction.
    bool gravou = false;
    protegido([&] {
        if (editando(*m_mov)) {
            // both quotas in the one stored form, or nothing stored at all
            QStringList quotas;
            // Both fields are checked before either is written, so a valid quantity does not enter
            // the row when the value beside it is refused.
            for (QLineEdit* ed : {m_edQtd, m_edValor}) {
                const std::optional<QString> q = FormataQuota(ed->text());
                if (!q) {
                    MostraCaixa(MensagemQuotaInvalida(ed->text()), QStringLiteral("Erro"), MsgTipo::Erro);
                    ed->setFocus();
                    return;
                }
                ed->setText(*q);
                quotas << *q;
            }
            // A blank quota is stored as null and not as an empty text.
            m_mov->setValue(QStringLiteral("QTDEQUOTAS"), quotas.at(0).isEmpty() ? fb::Value() : fb::Value(quotas.at(0)));
            m_mov->setValue(QStringLiteral("VALORQUOTAS"), quotas.at(1).isEmpty() ? fb::Value() : fb::Value(quotas.at(1)));
            if (!validaNumeroAuto())
                return;
            // the movement's required fields by the labels the page shows, before the database
            // would name their columns
            m_vinculoMov->gravaDatas();
            // The required columns, in the order in which they are reported. DATAMOV is read from
            // the row, which is why gravaDatas() has to run first.
            const struct
            {
                const char* campo;
                const char* rotulo;
                QWidget* controle;
            } obrigatorios[] = {
                {"DATAMOV", "Data Documento", findChild<QLineEdit*>(QStringLiteral("dbDATAMOV"))},
                {"NUMAUTORIZACAO", "Número da Autorização", m_vinculoMov->controle(QStringLiteral("NUMAUTORIZACAO"))},
                {"TIPOOPERACAO", "Tipo de Operação", m_cbOperacao},
            };
            for (const auto& o : obrigatorios) {
                // A value made only of spaces counts as missing, the same as null.
                const fb::Value v = m_mov->value(QLatin1String(o.campo));
                if (!v.isNull() && !v.toStringOrEmpty().trimmed().isEmpty())
                    continue;
                MostraCaixa(QStringLiteral("Campo ") + QString::fromUtf8(o.rotulo) + QStringLiteral(" Obrigatório!"),
                            QStringLiteral("Atenção"), MsgTipo::Aviso);
                if (o.controle && o.controle->isEnabled())
                    o.controle->setFocus();
                return;
            }
        }
        if (!aplicaDetalhe(*m_mov, QStringLiteral("Erro ao Gravar o Registro de Movimento!")))
            return;
        gravou = true;
        // Reads the movements again, so the list shows the row as the database holds it.
        filtraDetalhes(codigoAtual());
        m_paginasMov->setCurrentIndex(0);
        m_gradeMov->setFocus();
    });
    return gravou;
}

void TFrmRppsInvestimento::cancelarMov()
{
    if (editando(*m_mov))
        m_mov->cancel();
    // A row refused earlier can still be waiting as a posted change, which cancel() alone does not
    // remove.
    if (m_mov->hasChanges())
        m_mov->cancelUpdates();
    // Possible only now that the edit has ended; it puts the stored values back into the unbound
    // fields.
    atualizarTela();
    m_paginasMov->setCurrentIndex(0);
    // A document being typed is dropped as well, and both detail pages return to their lists.
    if (editando(*m_doc))
        m_doc->cancel();
    m_paginasDoc->setCurrentIndex(0);
}

// Shared by movements and documents, which differ only in the question asked. A false result makes
// the caller stop before it changes pages or removes files.
bool TFrmRppsInvestimento::excluiDetalhe(TClientDataSet& cds, const QString& pergunta)
{
    if (cds.isEmpty()) {
        MostraCaixa(QStringLiteral("Não há Registros para Excluir!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    OpcoesExcluir o;
    o.familia = FamiliaMensagens::SomenteFalha;
    o.tolerancia = 1;
    o.padraoNao = true;
    o.descartaRecusada = true;
    o.pergunta = pergunta;
    o.textoFalha = QStringLiteral("Erro ao Excluir o Registro!");
    return ExcluiRegistro(cds, *conexao(), o);
}

void TFrmRppsInvestimento::excluirMov()
{
    if (!excluiDetalhe(*m_mov, QStringLiteral("Deseja realmente Excluir o Registro de Movimento ?")))
        return;
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    m_paginasMov->setCurrentIndex(0);
    // Another movement, or none, is current now, and the unbound fields would still show the
    // deleted one.
    atualizarTela();
}

// Builds the file name from the date and number on the form. An empty result means that the name
// was refused, after the user has been told why.
QString TFrmRppsInvestimento::nomeDocumento()
{
    // a date or number Confirmar would refuse names no file: refused here the same way
    if (!confereValoresDigitados())
        return QString();
    const QString dataDoc = findChild<QLineEdit*>(QStringLiteral("dbDATADOC"))->text();
    const QString nome = NomeArquivoTribunal(QStringLiteral("INVDOC_"), AnoDaData(dataDoc), MesDaData(dataDoc),
                                             findChild<QLineEdit*>(QStringLiteral("dbNUMDOC"))->text());
    // The limit is the length of the pattern shown on the page: INVDOC_AAAAMM_99999.PDF has 7 + 6
    // + 1 + 5 + 4 = 23 characters.
    if (!CabeNoNome(nome, 23)) {
        // the name would not fit its column nor the court's field: refused before a file is taken
        MostraCaixa(MensagemNomeLongo(nome, 23), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return QString();
    }
    return nome;
}

void TFrmRppsInvestimento::incluirDoc()
{
    const fb::Value codigo = codigoAtual();
    // As with movements, an investment not yet stored has no code for the document to refer to.
    if (codigo.toInt64() <= 0)
        return;
    // An unfinished change of the investment is given up here too; the code was read beforehand.
    if (editando(*dataSet()))
        dataSet()->cancel();
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    m_doc->append();
    m_doc->setValue(QStringLiteral("CODIGOINVEST"), codigo);
    m_cbTipoDoc->setCurrentIndex(-1);
    // Called once the new row exists and carries its investment, because the attachment fields
    // live in that row.
    m_anexos->iniciaEdicao();
    m_paginasDoc->setCurrentIndex(1);
}

void TFrmRppsInvestimento::alterarDoc()
{
    if (m_doc->isEmpty()) {
        MostraCaixa(QStringLiteral("Não há Registros para Alterar!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    if (editando(*dataSet()))
        dataSet()->cancel();
    btnConfirma()->setEnabled(false);
    btnFechar()->setText(QStringLiteral("Fechar"));
    m_doc->edit();
    // A null type becomes 0 and selects nothing; type 2 selects index 1.
    const int tipo = m_doc->value(QStringLiteral("TIPODOC")).optInt64().value_or(0);
    m_cbTipoDoc->setCurrentIndex(tipo >= 1 && tipo <= m_cbTipoDoc->count() ? tipo - 1 : -1);
    // Comes after edit(), so the attachment starts from the document that is now open.
    m_anexos->iniciaEdicao();
    m_paginasDoc->setCurrentIndex(1);
}

bool TFrmRppsInvestimento::confirmarDoc()
{
    bool gravou = false;
    protegido([&] {
        // The file is sent before the row is written, both within grava(). If sending fails,
        // aplicaDetalhe() is never reached and no row is stored for a file that did not arrive.
        gravou = m_anexos->grava([this] {
            if (!m_anexos->envia())
                return false;
            return aplicaDetalhe(*m_doc, QStringLiteral("Erro ao Gravar o Registro de Documento!"));
        });
        if (!gravou)
            return;
        // Only a stored document gets this far; after a failure the form stays on the document's
        // page.
        filtraDetalhes(codigoAtual());
        m_paginasDoc->setCurrentIndex(0);
        m_gradeDoc->setFocus();
    });
    return gravou;
}

void TFrmRppsInvestimento::cancelarDoc()
{
    if (editando(*m_doc))
        m_doc->cancel();
    // Also removes a change that was posted but never saved, so it cannot go out with the next
    // document.
    if (m_doc->hasChanges())
        m_doc->cancelUpdates();
    m_paginasDoc->setCurrentIndex(0);
}

void TFrmRppsInvestimento::excluirDoc()
{
    // excluiDetalhe() makes the same test, but the file ids are read before it is called and need
    // a current row.
    if (m_doc->isEmpty()) {
        MostraCaixa(QStringLiteral("Não há Registros para Excluir!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    const QList<qint64> ids = m_anexos->idsDoRegistro(); // read before the row leaves the list
    if (!excluiDetalhe(*m_doc, QStringLiteral("Deseja realmente Excluir o Registro de Documento ?")))
        return;
    // The files go only once the row is gone. A deletion that did not take place leaves the
    // document with its files.
    m_anexos->removeAposExclusao(ids);
    m_paginasDoc->setCurrentIndex(0);
}

void RegistraTelasInvestimentoRPPS()
{
    // The data module is read when the screen is opened, so registering the class does not need it
    // yet.
    ui::RegistraTelaManual(QStringLiteral("TFrmRppsInvestimento"), [](QWidget* dono) -> QWidget* {
        return new TFrmRppsInvestimento(DM->Cadeias(), DM->Conexao, dono);
    });
}

} // namespace orvek::entry
