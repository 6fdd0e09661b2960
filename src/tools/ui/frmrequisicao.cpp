/*
 * Runs a dialog that ties a commitment to a material requisition. FormShow loads REQUI into one
 * dataset, and the grid, the search and the save all share its current record. A double click
 * copies that record into the edit fields, which from then on are the source of truth: the save
 * finds the record again by the entity and number shown there. The commitment key is never typed;
 * it comes from EdNemPgExit, which queries by entity, year and number, or from the LocEmpenho
 * lookup when that query finds nothing. BtnConfirmaClick then checks the fields, posts the change
 * and sends it to the database.
 */
#include "tools/ui/frmrequisicao.h"

#include "app/basedados.h"
#include "app/ui/caracteresgravacao.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/shared/ordenacao.h"
#include "app/ui/frmlancmanualtelas.h"
#include "tools/ui/coresgrade.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// Builds a read-only, row-selecting grid. The view sits on a colouring proxy rather than on the
// source, so the selection model and the indexes of the returned grid belong to the proxy. Proxy
// and view are owned by dono; fonte is not, and stays the caller's to keep alive.
QTableView* Grade(QAbstractItemModel* fonte, QWidget* dono)
{
    auto* cores = new LinhasAlternadas(dono);
    cores->setSourceModel(fonte);
    auto* g = new QTableView(dono);
    g->setModel(cores);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CorSelecao(g);
    return g;
}

// "Pesquisa de Empenhos": the commitments of one entity.
std::optional<EmpenhoEscolhido> LocEmpenho(app::TFDConnection* conexao, const QString& entidade, QWidget* dono)
{
    // The dialog, query, dataset and model all live on the stack, so the chosen values must be
    // copied out as strings before the function returns. Declaration order matters: the model
    // points at the dataset and the dataset at the query, and destruction in reverse order
    // releases each user before what it uses.
    QDialog d(dono);
    d.setObjectName(QStringLiteral("TFrmLocEmpenho"));
    d.setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(&d);
    raiz->addWidget(new QLabel(QStringLiteral("Pesquisa de Empenhos"), &d));
    app::TFDQuery q(conexao);
    app::TClientDataSet cds(QStringLiteral("CdsEmpenho"));
    cds.setProvider(&q);
    // The SQL has to be in the query before its EMPRESA parameter is given a value, and both
    // before the open. An entity text that is not a number converts to 0.
    q.setSQL(TFrmRequisicaoEmpenho::ConsultaEmpenhos());
    cds.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade.trimmed().toLongLong()));
    cds.open();
    app::DataSetModel modelo(&cds);
    modelo.setColumns({{QStringLiteral("ANOEMPENHO"), QStringLiteral("Ano Emp."), {}, false},
                       {QStringLiteral("NEMPG"), QStringLiteral("Nro Emp."), {}, false}});
    QTableView* g = Grade(&modelo, &d);
    raiz->addWidget(g, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), &d);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &d);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(g, &QTableView::doubleClicked, &d, &QDialog::accept);
    // An accepted dialog over an empty list counts as no choice, the same as Cancelar, since there
    // is no record to read.
    if (d.exec() != QDialog::Accepted || cds.recordCount() == 0)
        return std::nullopt;
    // Confirmar pressed with no current row takes the first one. The view row serves directly as
    // the record number, so record numbers count from 0 here.
    const int r = g->currentIndex().isValid() ? g->currentIndex().row() : 0;
    cds.setRecNo(r);
    return EmpenhoEscolhido{cds.value(QStringLiteral("ANOEMPENHO")).toStringOrEmpty(),
                            cds.value(QStringLiteral("NEMPG")).toStringOrEmpty(),
                            cds.value(QStringLiteral("PKEMP")).toStringOrEmpty()};
}

// Adds one labelled line to the form. A disabled field only displays: the entity, requisition and
// date identify the record and must not be edited, because the save looks the record up by the
// first two.
QLineEdit* Campo(QFormLayout* form, const QString& rotulo, QWidget* dono, bool habilitado = true)
{
    auto* e = new QLineEdit(dono);
    e->setEnabled(habilitado);
    form->addRow(rotulo, e);
    return e;
}

} // namespace

QString TFrmRequisicaoEmpenho::ConsultaEmpenhos()
{
    // A commitment qualifies by its TPEM or by a FICHA whose digits begin with 8. With TPEM 'RP',
    // FICHA 80 is listed and FICHA 10 is not. The entity comes from DESDIS, joined on FICHA. ORDER
    // BY goes by position: 3 is the year, 2 the number. EdNemPgExit repeats the same conditions,
    // so a change here belongs there too, or the typed number and the lookup would accept
    // different commitments.
    return QStringLiteral("SELECT A.PKEMP, A.NEMPG, EXTRACT(YEAR FROM A.DATAE) AS ANOEMPENHO FROM DESPES A "
                          "JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EMPRESA = :EMPRESA "
                          "AND (A.TPEM IN ('OR', 'GL', 'ES') OR CAST(A.FICHA AS VARCHAR(20)) LIKE '8%') "
                          "ORDER BY 3, 2");
}

// Wires the whole dialog but reads nothing from the database; the rows come with the first show.
// The connection is kept as a plain pointer and must outlive the dialog.
TFrmRequisicaoEmpenho::TFrmRequisicaoEmpenho(app::TFDConnection* conexao, QWidget* parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("TFrmRequisicaoEmpenho"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    auto* pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Entidade"), this));
    EdEnt = new QLineEdit(this);
    pesquisa->addWidget(EdEnt);
    pesquisa->addWidget(new QLabel(QStringLiteral("Requisição"), this));
    EdReq = new QLineEdit(this);
    EdReq->setToolTip(QStringLiteral("Exemplo: 000001/18"));
    pesquisa->addWidget(EdReq);
    auto* pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    pesquisa->addWidget(pesquisar);
    raiz->addLayout(pesquisa);
    raiz->addWidget(new QLabel(QStringLiteral("Requisições de Materiais - Empenhos"), this));

    m_query = std::make_unique<app::TFDQuery>(m_conexao);
    m_cds = std::make_unique<app::TClientDataSet>(QStringLiteral("CdsRequi"));
    // Updates are directed at the REQUI table, and rows are not read back after they are written.
    app::ProviderOptions opcoes;
    opcoes.updateTable = QStringLiteral("REQUI");
    opcoes.refreshAfterUpdate = false;
    m_cds->setProvider(m_query.get(), opcoes);
    // Called for each row the database refuses: the reason is shown at once and the row skipped.
    // BtnConfirmaClick relies on this and does not repeat that reason itself.
    m_cds->onReconcileError = [](app::TClientDataSet&, const app::ApplyError& e) {
        TrataErroGravacao(e.message);
        return app::ReconcileAction::Skip;
    };
    m_modelo = std::make_unique<app::DataSetModel>(m_cds.get());
    m_modelo->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("REQUI"), QStringLiteral("Requisição"), {}, false},
                          {QStringLiteral("DATAE"), QStringLiteral("Data Lancto"), {}, false},
                          {QStringLiteral("ANOEMP_REQUI"), QStringLiteral("Ano Emp."), {}, false},
                          {QStringLiteral("NEMPG_REQUI"), QStringLiteral("Empenho"), {}, false}});
    DBGrid1 = Grade(m_modelo.get(), this);
    // Must follow the creation of the grid, because the selection model comes into being when the
    // view receives its model. The link makes the selected row the dataset's current record.
    m_modelo->ligaSelecao(DBGrid1->selectionModel());
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    raiz->addWidget(DBGrid1, 1);

    auto* form = new QFormLayout;
    EdEmpresa = Campo(form, QStringLiteral("Entidade"), this, false);
    EdRequi = Campo(form, QStringLiteral("Requisição"), this, false);
    EdDtLan = Campo(form, QStringLiteral("Data Lancto"), this, false);
    EdAnoEmp = Campo(form, QStringLiteral("Ano Emp."), this);
    auto* empenho = new QHBoxLayout;
    EdNemPg = new QLineEdit(this);
    empenho->addWidget(EdNemPg, 1);
    auto* loc = new QPushButton(QStringLiteral("..."), this);
    loc->setObjectName(QStringLiteral("locEmpenho"));
    empenho->addWidget(loc);
    form->addRow(QStringLiteral("Empenho"), empenho);
    EdPkEmp = Campo(form, QStringLiteral("PkEmp"), this);
    // Read-only but still enabled: the key can be selected and copied, yet it changes only through
    // the query or the lookup.
    EdPkEmp->setReadOnly(true);
    raiz->addLayout(form);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirma->setEnabled(false);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);

    // The default lookup, held in a replaceable function so that locEmpenhoClick does not depend
    // on a modal window.
    escolheEmpenho = [this](const QString& entidade) { return LocEmpenho(m_conexao, entidade, this); };
    connect(pesquisar, &QPushButton::clicked, this, &TFrmRequisicaoEmpenho::btPesquisarClick);
    // The record is set explicitly from the clicked row before the fields are filled, so they show
    // that row whatever the current record was.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            m_cds->setRecNo(i.row());
        DBGrid1DblClick();
    });
    // The column's position in the model gives the field to sort by. The range check keeps at()
    // from being called outside the list.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c >= 0 && c < m_modelo->columns().size())
            OrdenaColunaGrid(m_cds.get(), m_modelo->columns().at(c).field);
    });
    connect(loc, &QPushButton::clicked, this, &TFrmRequisicaoEmpenho::locEmpenhoClick);
    // editingFinished comes from Enter or from losing focus, not from setText. Filling the number
    // in code therefore does not run EdNemPgExit, which would wipe the key just loaded.
    connect(EdNemPg, &QLineEdit::editingFinished, this, &TFrmRequisicaoEmpenho::EdNemPgExit);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(800, 600);
}

TFrmRequisicaoEmpenho::~TFrmRequisicaoEmpenho()
{
    // The model holds a plain pointer to the dataset and goes first, while that dataset still
    // exists. The grid and its proxy are child widgets and objects, deleted later by the base
    // class.
    m_modelo.reset();
}

void TFrmRequisicaoEmpenho::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    // Set before loading, so a show event arriving while FormShow has an error box open does not
    // start a second load.
    m_mostrado = true;
    FormShow();
}

// Loads the requisitions of every entity, since the search afterwards works on the loaded rows and
// not on the database. It can be called again: the dataset is closed before its SQL changes. On
// failure the error is shown and the dialog stays open.
void TFrmRequisicaoEmpenho::FormShow()
{
    try {
        m_cds->close();
        m_query->setSQL(QStringLiteral("SELECT * FROM REQUI"));
        m_cds->open();
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

// Finds a requisition by entity and number together, because the same number may exist in several
// entities. It only moves the grid; the edit fields keep their content until a row is double
// clicked.
void TFrmRequisicaoEmpenho::btPesquisarClick()
{
    if (EmBranco(EdEnt->text())) {
        MensagemOK(QStringLiteral("Informe a Entidade para a pesquisa !"), MsgTipo::Personalizado);
        EdEnt->setFocus();
        return;
    }
    if (EmBranco(EdReq->text())) {
        MensagemOK(QStringLiteral("Informe a Requisição para a pesquisa !"), MsgTipo::Personalizado);
        EdEnt->setFocus();
        return;
    }
    // Exactly as typed: "000001/18" and not "1/18".
    if (!m_cds->locate({QStringLiteral("EMPRESA"), QStringLiteral("REQUI")},
                       {fb::Value(EdEnt->text().trimmed().toLongLong()), fb::Value(EdReq->text())})) {
        MensagemOK(QStringLiteral("Requisição não cadastrada!"), MsgTipo::Personalizado);
        EdReq->setFocus();
        return;
    }
    // Moving the view's current cell makes the found record visible and selected. Column 0 is
    // arbitrary, as whole rows are selected.
    DBGrid1->setCurrentIndex(DBGrid1->model()->index(m_cds->recNo(), 0));
}

// Copies the current record into the fields and opens the way to saving. A filled EdEmpresa is
// what locEmpenhoClick and EdNemPgExit take as the sign that a requisition has been loaded.
void TFrmRequisicaoEmpenho::DBGrid1DblClick()
{
    if (!m_cds->active() || m_cds->recordCount() == 0)
        return;
    EdEmpresa->setText(m_cds->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
    EdRequi->setText(m_cds->value(QStringLiteral("REQUI")).toStringOrEmpty());
    const fb::Value dataLancamento = m_cds->value(QStringLiteral("DATAE"));
    // A null date gives an empty field instead of going through the conversion; 2026-03-03 is
    // shown as 03/03/2026.
    EdDtLan->setText(dataLancamento.isNull() ? QString() : dataLancamento.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    EdAnoEmp->setText(m_cds->value(QStringLiteral("ANOEMP_REQUI")).toStringOrEmpty());
    EdNemPg->setText(m_cds->value(QStringLiteral("NEMPG_REQUI")).toStringOrEmpty());
    EdPkEmp->setText(m_cds->value(QStringLiteral("PKEMP_REQUI")).toStringOrEmpty());
    BtnConfirma->setEnabled(true);
}

// Opens the lookup for the entity of the loaded requisition. It is reached from the "..." button
// and also from EdNemPgExit when the typed number has no match.
void TFrmRequisicaoEmpenho::locEmpenhoClick()
{
    if (EmBranco(EdEmpresa->text())) {
        MensagemOK(QStringLiteral("Informar a requisição antes de pesquisar o empenho!"), MsgTipo::Personalizado);
        EdAnoEmp->setFocus();
        return;
    }
    std::optional<EmpenhoEscolhido> e;
    try {
        e = escolheEmpenho(EdEmpresa->text());
    } catch (const std::exception& ex) {
        MostraCaixa(QString::fromUtf8(ex.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    // All three fields change together or not at all, so year, number and key always describe one
    // commitment here. After a cancelled lookup that came from EdNemPgExit the key stays blank,
    // and BtnConfirmaClick refuses to save.
    if (e) {
        EdAnoEmp->setText(e->ano);
        EdNemPg->setText(e->numero);
        EdPkEmp->setText(e->chave);
    }
    EdNemPg->setFocus();
}

void TFrmRequisicaoEmpenho::EdNemPgExit()
{
    // Cleared before anything else, so that no early return, error or missing commitment can leave
    // the key of the previous number beside the new one.
    EdPkEmp->clear();
    // All three values are needed, since a number alone is ambiguous: two entities can each have a
    // commitment 5 in the same year.
    if (EmBranco(EdEmpresa->text()) || EmBranco(EdNemPg->text()) || EmBranco(EdAnoEmp->text()))
        return;
    try {
        app::TFDQuery q(m_conexao);
        q.setSQL(QStringLiteral("SELECT FIRST 1 A.PKEMP FROM DESPES A JOIN DESDIS B ON B.FICHA = A.FICHA "
                                "WHERE B.EMPRESA = :EMPRESA AND A.NEMPG = :NEMPG AND EXTRACT(YEAR FROM A.DATAE) = :ANO "
                                "AND (A.TPEM IN ('OR', 'GL', 'ES') OR CAST(A.FICHA AS VARCHAR(20)) LIKE '8%')"));
        q.setParam(QStringLiteral("EMPRESA"), fb::Value(EdEmpresa->text().trimmed().toLongLong()));
        q.setParam(QStringLiteral("NEMPG"), fb::Value(EdNemPg->text().trimmed().toLongLong()));
        q.setParam(QStringLiteral("ANO"), fb::Value(EdAnoEmp->text().trimmed().toLongLong()));
        q.open();
        if (!q.isEmpty()) {
            EdPkEmp->setText(q.value(QStringLiteral("PKEMP")).toStringOrEmpty());
            return;
        }
    } catch (const std::exception& e) {
        // After a failed query the lookup is not opened, as an error does not mean that the
        // commitment is absent.
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    locEmpenhoClick();
}

// Validates, writes and reports, returning true only when the save succeeded. A missing field or a
// refused character leaves the button enabled for another try; once a save has been attempted it
// is disabled, and a row must be double clicked again.
bool TFrmRequisicaoEmpenho::BtnConfirmaClick()
{
    // The field tested and the field that receives the focus differ for the key: EdPkEmp cannot be
    // typed in, so the user is sent to the number that produces it.
    struct Obrigatorio
    {
        QLineEdit* campo;
        QLineEdit* foco;
        const char* texto;
    };
    for (const Obrigatorio& o : {Obrigatorio{EdAnoEmp, EdAnoEmp, "Campo Ano do Empenho Obrigatório!!!"},
                                 Obrigatorio{EdNemPg, EdNemPg, "Campo Nro do Empenho Obrigatório!!!"},
                                 Obrigatorio{EdPkEmp, EdNemPg, "Campo Chave do Empenho Obrigatório!!!"}}) {
        if (EmBranco(o.campo->text())) {
            MensagemOK(QString::fromUtf8(o.texto), MsgTipo::Aviso);
            o.foco->setFocus();
            return false;
        }
    }
    bool ok = false;
    try {
        // The requisition the fields show, wherever the grid has moved since.
        if (!m_cds->locate({QStringLiteral("EMPRESA"), QStringLiteral("REQUI")},
                           {fb::Value(EdEmpresa->text().trimmed().toLongLong()), fb::Value(EdRequi->text())}))
            throw std::runtime_error("Requisição não cadastrada!");
        m_cds->edit();
        // The year is stored as text, the number and the key as integers.
        m_cds->setValue(QStringLiteral("ANOEMP_REQUI"), fb::Value(EdAnoEmp->text()));
        m_cds->setValue(QStringLiteral("NEMPG_REQUI"), fb::Value(EdNemPg->text().trimmed().toLongLong()));
        m_cds->setValue(QStringLiteral("PKEMP_REQUI"), fb::Value(EdPkEmp->text().trimmed().toLongLong()));
        // Checked while the record is still in edit state, so that cancel can undo the three
        // values. The button is left enabled, because the text can be corrected and confirmed
        // again.
        if (app::RecusaCaractereNaoGravavel(*m_cds)) {
            m_cds->cancel(); // the fields keep what was typed
            return false;
        }
        m_cds->post();
        const app::ResultadoGravacao r = app::Grava(*m_conexao, {&*m_cds}, {.tolerancia = -1});
        // a refused row's reason is said by the dataset's reconcile handler
        if (r.excecao)
            app::MostraMotivoGravacao(r);
        ok = r.ok;
    } catch (const std::exception& e) {
        // Also receives the exception thrown above when the requisition is no longer found, so
        // that case ends in the same failure message as a refused save.
        TrataErroGravacao(QString::fromUtf8(e.what()));
        ok = false;
    }
    BtnConfirma->setEnabled(false);
    if (!ok) {
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro!!!\rNão permitido a gravação do registro! Verifique a data de "
                                  "bloqueio de lançamentos retroativos !"),
                   MsgTipo::Erro);
        return false;
    }
    MensagemOK(QStringLiteral("Registro Gravado com Sucesso!!!"), MsgTipo::Informacao);
    return true;
}

void RegistraRequisicaoEmpenho()
{
    // The function given here runs when the screen is opened, so the check on DM reflects that
    // moment and not the registration. Without an open database it warns and returns null. The
    // dialog only borrows the connection inside DM.
    app::ui::RegistraTelaManual(QStringLiteral("TFrmRequisicaoEmpenho"), [](QWidget* dono) -> QWidget* {
        if (!app::DM) {
            MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), QStringLiteral("Atenção"),
                        MsgTipo::Aviso);
            return nullptr;
        }
        return new TFrmRequisicaoEmpenho(&app::DM->Conexao, dono);
    });
}

} // namespace orvek::tools
