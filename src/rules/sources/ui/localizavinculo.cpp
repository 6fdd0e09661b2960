/*
 * Builds a search dialog whose result rows live in cdsLocVinculo and are shown as a two-level tree
 * in m_arvore. The first showing runs btnprocuraClick, which assembles the SQL, opens the dataset
 * and has preencheArvore rebuild the tree. Code cells carry their dataset row number under
 * PapelLinha, and linhaEscolhida uses it to move the dataset's record when the tree's current row
 * changes. The public filter and locate fields are read during that first showing, so they have to
 * be set before it.
 */
#include "rules/sources/ui/localizavinculo.h"

#include "rules/sources/verificacoescadastro.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>

namespace orvek::rules {

namespace {

constexpr int PapelLinha = Qt::UserRole + 1; // the dataset row of a code item; -1 on a group

} // namespace

TFrmPesquisaVinculo::TFrmPesquisaVinculo(QWidget* parent, app::TFDConnection* conexao, TVerificacoesCadastro* validador)
    : TFrmPesquisarBase(QStringLiteral("   PESQUISA CÓDIGO DE APLICAÇÃO (VÍNCULO)"), QStringLiteral("&Confirmar"),
                        QStringLiteral("Cancela&r"), true, parent)
{
    setObjectName(QStringLiteral("FrmPesquisaVinculo"));
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    PnTitulo = tituloLabel();
    BtnOk = botaoConfirmar();
    btncancel = botaoCancelar();
    m_validador = validador;
    // The shared validator stands in when the caller passes none. qobject_cast gives null for an
    // object of another type, so m_validador can stay null and its uses test for that first.
    if (!m_validador && app::DM)
        m_validador = qobject_cast<TVerificacoesCadastro*>(app::DM->clVerificacoesCadastro());

    auto* busca = new QWidget(this);
    auto* g = new QGridLayout(busca);
    g->addWidget(new QLabel(QStringLiteral("VinGrupo"), busca), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Código"), busca), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descrição"), busca), 0, 2);
    VinGrupo = new QLineEdit(busca);
    VinGrupo->setObjectName(QStringLiteral("VinGrupo"));
    VinCodigo = new QLineEdit(busca);
    VinCodigo->setObjectName(QStringLiteral("VinCodigo"));
    Edit1 = new QLineEdit(busca);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BTNPROCURA = new QPushButton(QStringLiteral("&Pesquisar"), busca);
    BTNPROCURA->setObjectName(QStringLiteral("BTNPROCURA"));
    g->addWidget(VinGrupo, 1, 0);
    g->addWidget(VinCodigo, 1, 1);
    g->addWidget(Edit1, 1, 2);
    g->addWidget(BTNPROCURA, 1, 3);
    CHECK = new QCheckBox(QStringLiteral("Mostrar somente Vinculos com ficha ou conta"), busca);
    CHECK->setObjectName(QStringLiteral("CHECK"));
    CHECK_REGRA = new QCheckBox(QStringLiteral("Somente Vínculos com a Categoria: XXXX.XX.XX "), busca);
    CHECK_REGRA->setObjectName(QStringLiteral("CHECK_REGRA"));
    g->addWidget(CHECK, 2, 0, 1, 2);
    g->addWidget(CHECK_REGRA, 2, 2, 1, 2);
    g->setColumnStretch(2, 1);
    meio()->insertWidget(0, busca);

    // The codes grouped by their group: a tree in place of the plain grid.
    grade()->hide();
    TableView = new QTreeView(this);
    TableView->setObjectName(QStringLiteral("TableView"));
    TableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableView->setUniformRowHeights(true);
    m_arvore = new QStandardItemModel(this);
    m_arvore->setHorizontalHeaderLabels({QStringLiteral("Vincodigo"), QStringLiteral("Descrição")});
    TableView->setModel(m_arvore);
    TableView->header()->setStretchLastSection(true);
    meio()->insertWidget(1, TableView, 1);
    TableView->installEventFilter(this);

    BtnIncluir = new QPushButton(QStringLiteral("&Incluir"), this);
    BtnIncluir->setObjectName(QStringLiteral("BtnIncluir"));
    rodape()->insertWidget(0, BtnIncluir);

    app::TFDConnection* c = conexao ? conexao : (app::DM ? &app::DM->Conexao : nullptr);
    // The dataset gets a plain pointer to this query, while the dialog owns it, so the query has
    // to outlive any use of the open dataset. c is null when there is neither a conexao nor an
    // app::DM.
    m_query = std::make_unique<app::TFDQuery>(c);
    cdsLocVinculo = new app::TClientDataSet(QStringLiteral("cdsLocVinculo"), this);
    cdsLocVinculo->setProvider(m_query.get());

    connect(BTNPROCURA, &QPushButton::clicked, this, &TFrmPesquisaVinculo::btnprocuraClick);
    for (QLineEdit* e : {VinGrupo, VinCodigo, Edit1})
        connect(e, &QLineEdit::returnPressed, this, &TFrmPesquisaVinculo::btnprocuraClick);
    // Ticking the box drops the description text. Unticking does not bring it back, and neither
    // starts a new search.
    connect(CHECK, &QCheckBox::clicked, this, [this] {
        if (CHECK->isChecked())
            Edit1->clear();
    });
    // Without a code row (an empty list or a group row) confirming would hand the caller a
    // record that is not there: nothing happens then.
    disconnect(BtnOk, &QPushButton::clicked, this, nullptr);
    // The disconnect above drops whatever this dialog had connected to the button's click, so this
    // connection has to come after it.
    connect(BtnOk, &QPushButton::clicked, this, &TFrmPesquisaVinculo::confirma);
    connect(TableView, &QTreeView::doubleClicked, this, &TFrmPesquisaVinculo::confirma);
    // setModel gives the view a new selection model, so this has to follow it. Keyboard, mouse and
    // setCurrentIndex moves then all reach linhaEscolhida.
    connect(TableView->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrmPesquisaVinculo::linhaEscolhida);
}

TFrmPesquisaVinculo::~TFrmPesquisaVinculo()
{
    // m_query is a member and is destroyed before the base class deletes its child objects,
    // cdsLocVinculo among them. Closing here happens while the provider still exists.
    cdsLocVinculo->close();
}

void TFrmPesquisaVinculo::showEvent(QShowEvent* e)
{
    TFrmPesquisarBase::showEvent(e);
    // Hiding the dialog and showing it again keeps the earlier list and selection; the first
    // search and the locate run once per dialog.
    if (m_mostrado)
        return;
    m_mostrado = true;
    mostraRegra();
    // TemFiltro must be settled before btnprocuraClick, because MontaWhereVinculo reads it. When
    // no DESDIS_VINCULO row exists for vFicha the flag is false and the search is not limited to
    // that Ficha.
    if (!vFicha.isEmpty()) {
        app::TFDQuery q(m_query->connection());
        q.setSQL(QStringLiteral("select first 1 * from DESDIS_VINCULO where Ficha = :FICHA "));
        q.setParam(QStringLiteral("FICHA"), vFicha);
        q.open();
        TemFiltro = !q.isEmpty();
    }
    btnprocuraClick();
    if (!AutoLocateFields.trimmed().isEmpty() && !AutoLocateValues.isNull()
        && cdsLocVinculo->locate(AutoLocateFields, AutoLocateValues)) {
        // The record number is searched for in PapelLinha because child positions restart in each
        // group. With four codes in the first group (rows 0 to 3), record 5 is child 1 of the
        // second group. It is read before the loop, as selecting a row moves the dataset too.
        const int linha = cdsLocVinculo->recNo();
        for (int gi = 0; gi < m_arvore->rowCount(); ++gi) {
            QStandardItem* grupo = m_arvore->item(gi);
            for (int ci = 0; ci < grupo->rowCount(); ++ci)
                if (grupo->child(ci)->data(PapelLinha).toInt() == linha)
                    TableView->setCurrentIndex(grupo->child(ci)->index());
        }
        TableView->setFocus();
    }
}

bool TFrmPesquisaVinculo::event(QEvent* e)
{
    // Runs on each activation, so returning from another window also puts the focus back on the
    // group box. The event still goes to the base class.
    if (e->type() == QEvent::WindowActivate) {
        mostraRegra();
        VinGrupo->setFocus();
    }
    return TFrmPesquisarBase::event(e);
}

void TFrmPesquisaVinculo::mostraRegra()
{
    const bool ms = m_validador && m_validador->GetUF().toUpper() == QLatin1String("MS");
    CHECK_REGRA->setVisible(ms);
    if (ms)
        CHECK_REGRA->setChecked(true);
}

// Gives the opening WHERE, which is never empty, so the caller can append its conditions with AND.
// In the Ficha case it also sets the FICHA parameter as a side effect, keeping the value and its
// placeholder together.
QString TFrmPesquisaVinculo::MontaWhereVinculo()
{
    if (TemFiltro) {
        cdsLocVinculo->setParam(QStringLiteral("FICHA"), vFicha);
        return QStringLiteral(" WHERE EXISTS (SELECT 0 FROM DESDIS_VINCULO WHERE VINCODIGO.VINGRUPO = "
                              "DESDIS_VINCULO.VINGRUPO AND VINCODIGO.VINCODIGO = DESDIS_VINCULO.VINCODIGO AND FICHA = "
                              ":FICHA) ");
    }
    return QStringLiteral(" WHERE VINCODIGO.VINGRUPO <> -1 ");
}

void TFrmPesquisaVinculo::btnprocuraClick()
{
    // filtrosVinculoReceitaFonte belongs to the caller and may be null, which counts as an empty
    // list. Without a validator this part of the condition is empty.
    const QString receita = m_validador ? m_validador->MontaFiltroVinculoReceitaFonte(
                                QStringLiteral("VINCODIGO.VINGRUPO"), FILTRO_RECEITA, QStringLiteral("VINGRUPO"),
                                filtrosVinculoReceitaFonte ? *filtrosVinculoReceitaFonte : QStringList())
                                        : QString();
    cdsLocVinculo->close();
    QString condicoes;
    // Each filled box adds a condition and its parameter as a pair, so no placeholder is left
    // without a value. Group and code match from the start (12 becomes 12%), the description
    // anywhere in the text.
    if (!VinGrupo->text().trimmed().isEmpty()) {
        condicoes += QStringLiteral(" and (VINCODIGO.VINGRUPO LIKE :GRUPO) ");
        cdsLocVinculo->setParam(QStringLiteral("GRUPO"), QString(VinGrupo->text() + QLatin1Char('%')));
    }
    if (!VinCodigo->text().trimmed().isEmpty()) {
        condicoes += QStringLiteral(" and (VINCODIGO.VINCODIGO LIKE :CODIGO) ");
        cdsLocVinculo->setParam(QStringLiteral("CODIGO"), QString(VinCodigo->text() + QLatin1Char('%')));
    }
    if (!Edit1->text().isEmpty()) {
        condicoes += QStringLiteral(" and (VINCODIGO.VINCODIGONOME LIKE :DESCRICAO) ");
        cdsLocVinculo->setParam(QStringLiteral("DESCRICAO"), QString(QLatin1Char('%') + Edit1->text() + QLatin1Char('%')));
    }
    if (CHECK->isChecked())
        condicoes += QStringLiteral(
            " and ( EXISTS (SELECT 1 FROM RECDIS WHERE RECDIS.VINGRUPO = VINCODIGO.VINGRUPO AND "
            "RECDIS.VINCODIGO = VINCODIGO.VINCODIGO) OR EXISTS (SELECT 1 FROM DESDIS WHERE "
            "DESDIS.VINGRUPO = VINCODIGO.VINGRUPO AND DESDIS.VINCODIGO = VINCODIGO.VINCODIGO) OR EXISTS (SELECT 1 FROM "
            "DESCON WHERE DESCON.VINGRUPO = VINCODIGO.VINGRUPO AND DESCON.VINCODIGO = "
            "VINCODIGO.VINCODIGO)) ");
    // The order by columns 1 and 2, group and then code, keeps the rows of a group together, and
    // preencheArvore depends on that. The LEFT JOIN keeps codes whose group has no VINGRUPO row.
    // FiltroSQLPre is pasted in as SQL after the other conditions, so it has to continue an AND
    // chain.
    const QString sql
        = QStringLiteral("SELECT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINGRUPO.VINGRUPONOME,VINCODIGO.VINCODIGONOME AS "
                         "VINCODIGONOME,VINCODIGO.VINGRUPO||'-'||VINGRUPO.VINGRUPONOME AS AGRUPAMENTO, "
                         "VINCODIGO.VINGRUPO||'-'||VINCODIGO.VINCODIGO AS VINGRUPOVINCODIGO,  'A' AS \"TIPO\", "
                         "VINCODIGO.PK_VINCODIGO, VINCODIGO.FK_VINGRUPO FROM VINCODIGO LEFT JOIN VINGRUPO ON "
                         "VINGRUPO.PK_VINGRUPO = VINCODIGO.FK_VINGRUPO ")
          + MontaWhereVinculo() + QStringLiteral("AND (NOT VINCODIGO.VINGRUPO IS NULL) and ativo = 'S' ") + condicoes
          + receita + QLatin1Char(' ') + FiltroSQLPre + QStringLiteral(" ORDER BY 1,2 ");
    cdsLocVinculo->setCommandText(sql);
    cdsLocVinculo->open();
    wGRUPO.clear();
    preencheArvore();
    TableView->setFocus();
}

void TFrmPesquisaVinculo::preencheArvore()
{
    // removeRows leaves the column titles in place, where clear() would drop them as well.
    m_arvore->removeRows(0, m_arvore->rowCount());
    QStandardItem* grupo = nullptr;
    QString atual;
    const int iAgr = cdsLocVinculo->fieldIndex(QStringLiteral("AGRUPAMENTO"));
    const int iCod = cdsLocVinculo->fieldIndex(QStringLiteral("VINGRUPOVINCODIGO"));
    const int iNome = cdsLocVinculo->fieldIndex(QStringLiteral("VINCODIGONOME"));
    for (int r = 0; r < cdsLocVinculo->recordCount(); ++r) {
        const QString agr = cdsLocVinculo->valueAt(r, iAgr).toStringOrEmpty();
        // A heading starts whenever AGRUPAMENTO differs from the previous row, so rows of groups
        // A, A, B give two headings. The null test covers a first row with an empty AGRUPAMENTO,
        // which would equal the still empty atual and leave no heading to append to.
        if (!grupo || agr != atual) {
            grupo = new QStandardItem(QStringLiteral("VinGrupo : ") + agr);
            grupo->setData(-1, PapelLinha);
            grupo->setBackground(QColor(192, 220, 192));
            auto* vazio = new QStandardItem;
            vazio->setBackground(QColor(192, 220, 192));
            m_arvore->appendRow({grupo, vazio});
            atual = agr;
        }
        auto* cod = new QStandardItem(cdsLocVinculo->valueAt(r, iCod).toStringOrEmpty());
        cod->setData(r, PapelLinha);
        auto* nome = new QStandardItem(cdsLocVinculo->valueAt(r, iNome).toStringOrEmpty());
        nome->setData(r, PapelLinha);
        grupo->appendRow({cod, nome});
    }
    // Spanning is set on rows of the view, so it waits until the headings are in the model. It
    // lets the heading text run across both columns.
    for (int gi = 0; gi < m_arvore->rowCount(); ++gi)
        TableView->setFirstColumnSpanned(gi, QModelIndex(), true);
    TableView->expandAll();
    // A heading is created only just before its first code is appended, so a non-null grupo means
    // that item(0) and its child(0) exist. Selecting that child moves the dataset to row 0 through
    // linhaEscolhida.
    if (grupo) {
        const QModelIndex primeiro = m_arvore->item(0)->child(0)->index();
        TableView->setCurrentIndex(primeiro);
    }
}

void TFrmPesquisaVinculo::linhaEscolhida()
{
    const QModelIndex i = TableView->currentIndex();
    const int linha = i.isValid() ? i.data(PapelLinha).toInt() : -1;
    // A heading carrying -1 leaves the dataset on its former record. The upper bound keeps a
    // number left from a previous, longer list from reaching setRecNo.
    if (linha >= 0 && linha < cdsLocVinculo->recordCount())
        cdsLocVinculo->setRecNo(linha);
}

bool TFrmPesquisaVinculo::temLinhaAtual() const
{
    // The tree's index is tested as well as the dataset, because the dataset keeps its last code
    // record while a heading is current.
    const QModelIndex i = TableView->currentIndex();
    return cdsLocVinculo->active() && !cdsLocVinculo->isEmpty() && i.isValid() && i.data(PapelLinha).toInt() >= 0;
}

void TFrmPesquisaVinculo::confirma()
{
    if (temLinhaAtual())
        accept();
}

bool TFrmPesquisaVinculo::eventFilter(QObject* o, QEvent* e)
{
    if (o == TableView && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // The key is consumed even when confirma refuses the row, so neither the tree nor the
            // dialog's default button acts on it afterwards.
            confirma();
            return true;
        }
    }
    return TFrmPesquisarBase::eventFilter(o, e);
}

} // namespace orvek::rules
