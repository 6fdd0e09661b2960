/*
 * Builds and drives a dialog with two linked lists: the employees found in DESFOR and, for the one
 * chosen, the rows of MATRICULA_DESFOR. Each list is a query feeding a client dataset, shown
 * through a model. The edit fields are not bound to the datasets: choosing a row puts it in edit
 * and copies its values out, and saving copies the text back, posts the row and then applies the
 * dataset to the database. The history takes its keys from the current employee row, so an
 * employee must be chosen before history can be loaded or added. Reloading the employees closes
 * the history and drops the choice.
 */
#include "tools/ui/frmmatricula.h"

#include "components/ui/evfocus.h"
#include "app/dataset/salvar.h"
#include "app/ui/caracteresgravacao.h"
#include "app/basedados.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// Kept in the same order as the entries of CbFiltro, because Carregar looks the column up by the
// combo's index: entry 1, "Nome", gives NOME. The names are pasted into the SQL text, so they must
// remain fixed column names of DESFOR.
const QStringList ColunasFiltro = {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF")};

void Erro(const QString& texto)
{
    MostraCaixa(texto, QStringLiteral("Erro"), MsgTipo::Erro);
}

// A grid that only selects whole rows; values are changed in the fields below it. The view belongs
// to dono, but setModel does not take ownership of the model, which the dialog keeps itself.
QTableView* Grade(app::DataSetModel* modelo, QWidget* dono)
{
    auto* g = new QTableView(dono);
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

TFrmMatriculaFornecedor::TFrmMatriculaFornecedor(app::TFDConnection* conexao, QWidget* parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("TFrmMatriculaFornecedor"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral(" Matrículas por Fornecedor "), this));
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar por: "), this));
    CbFiltro = new QComboBox(this);
    CbFiltro->addItems({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("CPF")});
    // No column is chosen at first, and Carregar then ignores whatever text is typed in the
    // filter.
    CbFiltro->setCurrentIndex(-1);
    filtro->addWidget(CbFiltro);
    filtro->addWidget(new QLabel(QStringLiteral("Filtro: "), this));
    EdFiltro = new QLineEdit(this);
    filtro->addWidget(EdFiltro, 1);
    auto* filtrar = new QPushButton(QStringLiteral("Filtrar"), this);
    filtro->addWidget(filtrar);
    CkSomenteComMatricula = new QCheckBox(QStringLiteral("Somente Com Códigos de Matrícula"), this);
    // Set before the first load, so the list opens without the employees that have no number.
    CkSomenteComMatricula->setChecked(true);
    filtro->addWidget(CkSomenteComMatricula);
    raiz->addLayout(filtro);

    // Both pairs of query and dataset are built alike. The dataset gets a plain pointer to its
    // query, so the query has to live longer; the header declares the queries before the datasets,
    // which makes them be destroyed after.
    auto prepara = [this](std::unique_ptr<app::TFDQuery>& q, std::unique_ptr<app::TClientDataSet>& cds, const char* nome,
                          const char* tabela) {
        q = std::make_unique<app::TFDQuery>(m_conexao);
        cds = std::make_unique<app::TClientDataSet>(QString::fromLatin1(nome));
        app::ProviderOptions o;
        o.updateTable = QString::fromLatin1(tabela);
        cds->setProvider(q.get(), o);
        // Shows the engine's reason for a refused row. The general text of the failed operation
        // comes afterwards, from aplica.
        cds->onReconcileError = [](app::TClientDataSet&, const app::ApplyError& e) {
            TrataErroGravacao(e.message);
            return app::ReconcileAction::Abort;
        };
    };
    prepara(m_qF, m_cdsF, "CdsFornec", "DESFOR");
    // By the values read: only the current number and post change.
    m_cdsF->providerOptions().refreshAfterUpdate = false;
    prepara(m_qM, m_cdsM, "CdsMatric", "MATRICULA_DESFOR");

    raiz->addWidget(new QLabel(QStringLiteral("Listagem de Matrículas Relacionadas ao Funcionário "), this));
    m_modeloF = std::make_unique<app::DataSetModel>(m_cdsF.get());
    m_modeloF->setColumns({{QStringLiteral("CODIF"), QStringLiteral("Cód.Fornec."), {}, false},
                           {QStringLiteral("NOME"), QStringLiteral("Nome Fornec."), {}, false},
                           {QStringLiteral("INSMF"), QStringLiteral("CPF"), {}, false},
                           {QStringLiteral("MATRICULA"), QStringLiteral("Matrícula Atual"), {}, false},
                           {QStringLiteral("CARGO"), QStringLiteral("Cargo Atual"), {}, false}});
    GrdFornec = Grade(m_modeloF.get(), this);
    raiz->addWidget(GrdFornec, 2);

    auto* atual = new QHBoxLayout;
    atual->addWidget(new QLabel(QStringLiteral("Matrícula Atual "), this));
    DbMatriculaAtual = new QLineEdit(this);
    DbMatriculaAtual->setMaxLength(20);
    atual->addWidget(DbMatriculaAtual);
    atual->addWidget(new QLabel(QStringLiteral("Cargo Atual "), this));
    DbCargoAtual = new QLineEdit(this);
    DbCargoAtual->setMaxLength(40);
    atual->addWidget(DbCargoAtual, 1);
    BtnIncluirHistorico = new QPushButton(QStringLiteral("Incluir Histórico"), this);
    BtnGravarAtual = new QPushButton(QStringLiteral("Gravar Atual"), this);
    BtnCancelarAtual = new QPushButton(QStringLiteral("Cancelar"), this);
    for (QPushButton* b : {BtnIncluirHistorico, BtnGravarAtual, BtnCancelarAtual})
        atual->addWidget(b);
    raiz->addLayout(atual);

    raiz->addWidget(new QLabel(QStringLiteral("Histórico de Matrículas "), this));
    m_modeloM = std::make_unique<app::DataSetModel>(m_cdsM.get());
    m_modeloM->setColumns({{QStringLiteral("MATRICULA"), QStringLiteral("Matrícula"), {}, false},
                           {QStringLiteral("CARGO"), QStringLiteral("Cargo"), {}, false},
                           {QStringLiteral("DT_FINAL"), QStringLiteral("Data Final"), {}, false}});
    GrdMatric = Grade(m_modeloM.get(), this);
    raiz->addWidget(GrdMatric, 1);
    auto* historico = new QFormLayout;
    dbMatricula = new QLineEdit(this);
    dbMatricula->setMaxLength(20);
    dbCargo = new QLineEdit(this);
    dbCargo->setMaxLength(40);
    dbDt_Final = new QLineEdit(this);
    // With this mask text() leaves the blanks out but keeps the slashes, so an untouched field
    // reads "//" and not an empty string. guardaHistorico depends on that.
    dbDt_Final->setInputMask(QStringLiteral("99/99/9999;_"));
    EvFocus::followDateEntryRules(dbDt_Final);
    historico->addRow(QStringLiteral("Matrícula"), dbMatricula);
    historico->addRow(QStringLiteral("Cargo"), dbCargo);
    historico->addRow(QStringLiteral("Data Final do Cargo"), dbDt_Final);
    raiz->addLayout(historico);
    auto* botoes = new QHBoxLayout;
    BtnExcluirHistorico = new QPushButton(QStringLiteral("Excluir Histórico"), this);
    BtnConfirma = new QPushButton(QStringLiteral("Gravar Histórico"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    for (QPushButton* b : {BtnExcluirHistorico, BtnConfirma, BtnCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(fechar);
    raiz->addLayout(botoes);
    // Nothing is chosen yet, so both groups of fields start closed; a click on a list opens them.
    habilitaAtual(false);
    habilitaHistorico(false, false);

    connect(filtrar, &QPushButton::clicked, this, &TFrmMatriculaFornecedor::Carregar);
    connect(GrdFornec, &QTableView::clicked, this, [this](const QModelIndex& i) { GrdFornecCellClick(i.row()); });
    connect(GrdMatric, &QTableView::clicked, this, [this](const QModelIndex& i) { GrdMatricCellClick(i.row()); });
    connect(BtnIncluirHistorico, &QPushButton::clicked, this, &TFrmMatriculaFornecedor::BtnIncluirHistoricoClick);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnExcluirHistorico, &QPushButton::clicked, this, [this] { BtnExcluirHistoricoClick(); });
    connect(BtnGravarAtual, &QPushButton::clicked, this, [this] { BtnGravarAtualClick(); });
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmMatriculaFornecedor::BtnCancelarClick);
    connect(BtnCancelarAtual, &QPushButton::clicked, this, &TFrmMatriculaFornecedor::BtnCancelarAtualClick);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 700);
}

// The models read the datasets through plain pointers, so they are released first. The grids,
// being child widgets, are deleted later by the base class, and Qt detaches a view from a model
// that is destroyed. The destructor also has to be defined in this file, since the header only
// forward-declares the types held by unique_ptr.
TFrmMatriculaFornecedor::~TFrmMatriculaFornecedor()
{
    m_modeloM.reset();
    m_modeloF.reset();
}

// Loads the list on the first showing only, so hiding and showing the dialog again keeps the
// choice and any open edit. The flag is set before the load, so a show event that arrives while an
// error box is open does not start a second one.
void TFrmMatriculaFornecedor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    Carregar();
}

// "Incluir Histórico" is switched together with the current fields because a new history row needs
// a chosen employee. The casts give the list a single element type.
void TFrmMatriculaFornecedor::habilitaAtual(bool sim)
{
    for (QWidget* w : {static_cast<QWidget*>(DbMatriculaAtual), static_cast<QWidget*>(DbCargoAtual),
                       static_cast<QWidget*>(BtnIncluirHistorico), static_cast<QWidget*>(BtnGravarAtual),
                       static_cast<QWidget*>(BtnCancelarAtual)})
        w->setEnabled(sim);
}

// Deleting has its own flag because a row being added has fields to fill but nothing stored to
// delete: a new row uses (true, false), a chosen one (true, true).
void TFrmMatriculaFornecedor::habilitaHistorico(bool campos, bool excluir)
{
    for (QWidget* w : {static_cast<QWidget*>(dbMatricula), static_cast<QWidget*>(dbCargo), static_cast<QWidget*>(dbDt_Final),
                       static_cast<QWidget*>(BtnConfirma), static_cast<QWidget*>(BtnCancelar)})
        w->setEnabled(campos);
    BtnExcluirHistorico->setEnabled(excluir);
}

// Reads the employees again under the current filter. DB and PK_DESFOR are not shown in the grid,
// but guardaHistorico copies them into the history rows, so they must stay in the SELECT.
void TFrmMatriculaFornecedor::Carregar()
{
    QString sql = QStringLiteral("SELECT CODIF, NOME, INSMF, MATRICULA, CARGO, DB, PK_DESFOR FROM DESFOR WHERE CODTIP = '02'");
    if (CkSomenteComMatricula->isChecked())
        sql += QStringLiteral(" AND MATRICULA IS NOT NULL AND MATRICULA <> ''");
    const int f = CbFiltro->currentIndex();
    // The filter needs both a column and a text. Without them the statement has no ORDER BY
    // either, and the order of the rows is left to the engine.
    const bool filtra = f >= 0 && !EdFiltro->text().isEmpty();
    // The cast lets LIKE search the code column as text too. With "Nome" and the text A the
    // statement ends in CAST(NOME AS VARCHAR(60)) LIKE :FILTRO ORDER BY NOME, and the parameter is
    // %A%. The typed text travels only as a parameter, though a % or _ in it still acts as a
    // wildcard.
    if (filtra)
        sql += QStringLiteral(" AND CAST(") + ColunasFiltro.at(f) + QStringLiteral(" AS VARCHAR(60)) LIKE :FILTRO ORDER BY ")
               + ColunasFiltro.at(f);
    try {
        // The history goes first, since its rows belong to an employee of the list about to be
        // closed.
        m_cdsM->close();
        m_cdsF->close();
        m_qF->setSQL(sql);
        if (filtra)
            m_cdsF->setParam(QStringLiteral("FILTRO"), fb::Value(QLatin1Char('%') + EdFiltro->text() + QLatin1Char('%')));
        m_cdsF->open();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
    }
    // Reached after a failed load as well, so no field stays open for a row that is no longer
    // chosen.
    habilitaAtual(false);
    habilitaHistorico(false, false);
}

// Uses the CODIF of the current employee row, so the caller must have placed m_cdsF on the right
// record. Errors are not caught here; both callers show them.
void TFrmMatriculaFornecedor::carregaHistorico()
{
    m_cdsM->close();
    // the supplier's history in the session's partition (the dataset layer keeps it to it)
    m_qM->setSQL(QStringLiteral("SELECT * FROM MATRICULA_DESFOR WHERE CODIGO = :CODIGO ORDER BY DT_FINAL"));
    m_cdsM->setParam(QStringLiteral("CODIGO"), m_cdsF->value(QStringLiteral("CODIF")));
    m_cdsM->open();
}

void TFrmMatriculaFornecedor::GrdFornecCellClick(int linha)
{
    if (!m_cdsF->active() || linha < 0 || linha >= m_cdsF->recordCount())
        return;
    try {
        // Each choice leaves its row in edit, so the next click arrives with an edit still open.
        // It is dropped, and unsaved text in the fields is replaced below without a question.
        if (m_cdsF->state() == app::DsState::Edit)
            m_cdsF->cancel();
        m_cdsF->setRecNo(linha);
        m_cdsF->edit();
        DbMatriculaAtual->setText(m_cdsF->value(QStringLiteral("MATRICULA")).toStringOrEmpty());
        DbCargoAtual->setText(m_cdsF->value(QStringLiteral("CARGO")).toStringOrEmpty());
        carregaHistorico();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
        return;
    }
    habilitaAtual(true);
    // An employee is chosen but no history row yet, so the history fields wait for a click on the
    // second grid or for "Incluir Histórico".
    habilitaHistorico(false, false);
}

// Also serves to clear the fields: on a row just appended the null values come out as empty text.
void TFrmMatriculaFornecedor::mostraHistorico()
{
    dbMatricula->setText(m_cdsM->value(QStringLiteral("MATRICULA")).toStringOrEmpty());
    dbCargo->setText(m_cdsM->value(QStringLiteral("CARGO")).toStringOrEmpty());
    const fb::Value d = m_cdsM->value(QStringLiteral("DT_FINAL"));
    // The format has to match both the input mask and the parsing in guardaHistorico: 2020-12-31
    // is shown as 31/12/2020.
    dbDt_Final->setText(d.isNull() ? QString() : d.toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void TFrmMatriculaFornecedor::GrdMatricCellClick(int linha)
{
    if (!m_cdsM->active() || linha < 0 || linha >= m_cdsM->recordCount())
        return;
    // The open state may be an edit from an earlier click or an insert from "Incluir Histórico";
    // either is given up before moving.
    if (m_cdsM->state() != app::DsState::Browse)
        m_cdsM->cancel();
    m_cdsM->setRecNo(linha);
    m_cdsM->edit();
    mostraHistorico();
    habilitaHistorico(true, true);
}

void TFrmMatriculaFornecedor::BtnIncluirHistoricoClick()
{
    // The history is open only after an employee was chosen, because Carregar closes it.
    if (!m_cdsM->active())
        return;
    if (m_cdsM->state() != app::DsState::Browse)
        m_cdsM->cancel();
    m_cdsM->append();
    mostraHistorico();
    habilitaHistorico(true, false);
    dbMatricula->setFocus();
}

// Sends the rows already posted in cds to the database, so callers post first. It returns false
// when the write did not go through, after telling the user.
bool TFrmMatriculaFornecedor::aplica(app::TClientDataSet& cds, const QString& erro)
{
    // the scope names a character the database cannot store, or gives the engine's reason (a
    // refused row's is said by the dataset's reconcile handler)
    const app::ResultadoGravacao r = app::Grava(*m_conexao, {&cds});
    if (!r.ok) {
        if (r.caractere || r.excecao)
            app::MostraMotivoGravacao(r);
        // The general text follows the reason, except when an unstorable character was named. A
        // refused row therefore brings the handler's message and then this one.
        if (!r.caractere)
            Erro(erro);
        return false;
    }
    return true;
}

// Fills the open history row from the fields and posts it to the dataset only; aplica writes it to
// the database. A bad date throws before the post, and BtnConfirmaClick shows the message.
void TFrmMatriculaFornecedor::guardaHistorico()
{
    if (m_cdsM->state() == app::DsState::Browse)
        m_cdsM->edit();
    // The person's own code, partition and key, whatever partition the program is in.
    m_cdsM->setValue(QStringLiteral("CODIGO"), m_cdsF->value(QStringLiteral("CODIF")));
    m_cdsM->setValue(QStringLiteral("DB"), m_cdsF->value(QStringLiteral("DB")));
    m_cdsM->setValue(QStringLiteral("FK_DESFOR"), m_cdsF->value(QStringLiteral("PK_DESFOR")));
    // An empty field is stored as NULL, not as an empty string.
    m_cdsM->setValue(QStringLiteral("MATRICULA"),
                     dbMatricula->text().isEmpty() ? fb::Value() : fb::Value(dbMatricula->text()));
    m_cdsM->setValue(QStringLiteral("CARGO"), dbCargo->text().isEmpty() ? fb::Value() : fb::Value(dbCargo->text()));
    QString dataFinal = dbDt_Final->text();
    // Parsed before the test below, because remove() strips the slashes from dataFinal itself.
    // "31/12/2023" gives a date; a blank field, "//", becomes empty and is stored as NULL;
    // "31/02/2023" is neither blank nor valid, so it throws.
    const QDate d = QDate::fromString(dataFinal, QStringLiteral("dd/MM/yyyy"));
    if (dataFinal.remove(QLatin1Char('/')).trimmed().isEmpty())
        m_cdsM->setValue(QStringLiteral("DT_FINAL"), fb::Value());
    else if (!d.isValid())
        throw std::runtime_error(QStringLiteral("'%1' não é uma data válida.").arg(dbDt_Final->text()).toStdString());
    else
        m_cdsM->setValue(QStringLiteral("DT_FINAL"), fb::Value(d));
    m_cdsM->post();
}

// Copying the fields and writing to the database are separate steps: an error in the first returns
// before the database is touched. The result is true only once the write succeeded.
bool TFrmMatriculaFornecedor::BtnConfirmaClick()
{
    if (!m_cdsM->active() || !m_cdsF->active() || m_cdsF->recordCount() == 0)
        return false;
    try {
        if (m_cdsM->state() != app::DsState::Browse)
            guardaHistorico();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
        return false;
    }
    if (!aplica(*m_cdsM, QStringLiteral("Erro ao Gravar o Registro!")))
        return false; // the fields stay open for a correction
    habilitaHistorico(false, false);
    return true;
}

bool TFrmMatriculaFornecedor::BtnExcluirHistoricoClick()
{
    if (!m_cdsM->active() || m_cdsM->recordCount() == 0)
        return false;
    // "Não" is the default answer, so pressing Enter by habit deletes nothing.
    if (MostraCaixa(QStringLiteral("Deseja realmente Excluir o Histórico ?"), QStringLiteral("Atenção"),
                    MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao)
        != MsgResultado::Sim)
        return false;
    try {
        // A click on the history grid leaves the row in edit, so that edit is dropped before the
        // row is deleted.
        if (m_cdsM->state() != app::DsState::Browse)
            m_cdsM->cancel();
        m_cdsM->deleteRecord();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
        return false;
    }
    if (!aplica(*m_cdsM, QStringLiteral("Erro ao Excluir o Registro!")))
        return false;
    habilitaHistorico(false, false);
    try {
        // The row is already gone from the database here, so a failure to read the list again is
        // shown but the result is still true.
        carregaHistorico();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
    }
    return true;
}

bool TFrmMatriculaFornecedor::BtnGravarAtualClick()
{
    if (!m_cdsF->active() || m_cdsF->recordCount() == 0)
        return false;
    try {
        // After a refused write the row is already posted and back in browse; it is put in edit
        // again so that the corrected text is taken.
        if (m_cdsF->state() == app::DsState::Browse)
            m_cdsF->edit();
        m_cdsF->setValue(QStringLiteral("MATRICULA"),
                         DbMatriculaAtual->text().isEmpty() ? fb::Value() : fb::Value(DbMatriculaAtual->text()));
        m_cdsF->setValue(QStringLiteral("CARGO"),
                         DbCargoAtual->text().isEmpty() ? fb::Value() : fb::Value(DbCargoAtual->text()));
        m_cdsF->post();
    } catch (const std::exception& e) {
        Erro(QString::fromUtf8(e.what()));
        return false;
    }
    if (!aplica(*m_cdsF, QStringLiteral("Erro ao Gravar o Registro!")))
        return false;
    // This also closes "Incluir Histórico", so the employee has to be clicked again before a
    // history row can be added.
    habilitaAtual(false);
    return true;
}

// Gives up the open history row only; the employee stays chosen and nothing is read again.
void TFrmMatriculaFornecedor::BtnCancelarClick()
{
    if (m_cdsM->active() && m_cdsM->state() != app::DsState::Browse)
        m_cdsM->cancel();
    habilitaHistorico(false, false);
}

void TFrmMatriculaFornecedor::BtnCancelarAtualClick()
{
    if (m_cdsF->active() && m_cdsF->state() != app::DsState::Browse)
        m_cdsF->cancel();
    // Unlike the history's cancel, this reads the whole list again with the filter now on screen,
    // which closes the history and drops the chosen employee.
    Carregar();
}

// Registers a factory under the dialog's name. The check for an open database runs at each
// opening, not at registration, and a null result means no window was made. The dialog belongs to
// dono and only borrows the connection inside app::DM, which must outlive it.
void RegistraMatriculaFornecedor()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmMatriculaFornecedor"), [](QWidget* dono) -> QWidget* {
        if (!app::DM) {
            MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), QStringLiteral("Atenção"),
                        MsgTipo::Aviso);
            return nullptr;
        }
        return new TFrmMatriculaFornecedor(&app::DM->Conexao, dono);
    });
}

} // namespace orvek::tools
