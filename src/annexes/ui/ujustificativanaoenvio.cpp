/*
 * Runs a master-detail dialog in which a period header and its justification items live in two
 * client datasets that the caller supplies. Buttons put a dataset into insert or edit state, bound
 * boxes fill it, and the confirm handlers check, post and apply it to the database. The item
 * dataset is linked to the header by the columns of chaveDoItem, which also serve the item save
 * and the header deletion. Whether BtnConfirmar is enabled doubles as the sign that a header is
 * being entered, and other handlers read it. FormShow must open the header before the items.
 */
#include "annexes/ui/comumanexos.h"
#include "annexes/ui/ujustificativanaoenvio.h"
#include "app/ui/caracteresgravacao.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmpesquisarbase.h"
#include "app/ui/frmprincipal.h"
#include "app/ui/cadastro/frmcadastroprev.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

using orvek::app::DsState;
using orvek::app::TClientDataSet;

namespace {

QPushButton* botao(const char* nome, const QString& texto)
{
    // Created without a parent; the layout that receives the button gives it one, so a button
    // never added to a layout would have no owner.
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QTableView* lista(TClientDataSet* cds, const QList<orvek::app::DataSetColumn>& colunas, const char* nome)
{
    auto* v = new QTableView;
    v->setObjectName(QString::fromLatin1(nome));
    // The view is the model's parent, so both go together. The dataset is only pointed at and has
    // to outlive the view.
    auto* m = new orvek::app::DataSetModel(cds, v);
    m->setColumns(colunas);
    v->setModel(m);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are read-only, so values change only through the bound boxes and the confirm buttons,
    // where the checks are made.
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Alterar and Excluir act on the row the user sees, chosen by click or by the arrows
    m->ligaSelecao(v->selectionModel());
    // the entry screens' list colours: alternating by record number, the current row highlighted
    v->setItemDelegate(new orvek::app::TDelegateLinhasAlternadas(v));
    return v;
}

void aviso(const QString& t)
{
    MensagemOK(t, MsgTipo::Aviso);
}
void informacao(const QString& t)
{
    MostraCaixa(t, QStringLiteral("Informação"), MsgTipo::Informacao);
}
bool pergunta(const QString& t)
{
    // Only Sim counts as agreement; whatever else the box returns gives false and the caller
    // abandons the deletion.
    return MostraCaixa(t, QStringLiteral("Atenção"), MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, false,
                       MsgResultado::Nao)
           == MsgResultado::Sim;
}

// Whether the table has the program's partition column (a login that may not change tables
// can leave a database without it).
bool temParticao(const ContextoJustificativa& c, const QString& tabela)
{
    // With no connection to ask, the column is taken as present.
    return !c.conexao || c.conexao->hasPartitionColumn(tabela);
}

// The columns an item shares with its header: its partition too where both tables keep one.
QStringList chaveDoItem(const ContextoJustificativa& c)
{
    // The master link, the deletion of a header's items and the key copied into an item are all
    // built from this list. With the partition it is DB, EMPRESA, ANO, MES; without it, the last
    // three. A column added here therefore reaches all three uses.
    QStringList r;
    // Both tables must have the column: if only one did, the link and the DELETE would name a
    // column the other table lacks.
    if (temParticao(c, QStringLiteral("ZOVEV_NAOENVIO")) && temParticao(c, QStringLiteral("ZOVEV_NAOENVIO_ITEM")))
        r << QStringLiteral("DB");
    r << QStringLiteral("EMPRESA") << QStringLiteral("ANO") << QStringLiteral("MES");
    return r;
}

} // namespace

// Builds the context from the program's shared data module. The pointers refer to objects DM
// keeps, so the dialog uses them without owning them, and whatever it does to CdsNaoEnvio is seen
// by other users of that dataset.
ContextoJustificativa ContextoJustificativaDoTDM()
{
    using orvek::app::DM;
    ContextoJustificativa c;
    c.conexao = &DM->Conexao;
    c.cabecalho = &DM->Cadeias().cds(QStringLiteral("CdsNaoEnvio"));
    c.itens = &DM->Cadeias().cds(QStringLiteral("CdsNaoEnvio_Item"));
    // The main form is looked up when the folder is asked for, not when the context is built, so
    // no pointer to it is kept. If the form is not registered, or is of another class, the cast
    // gives null and the folder is an empty string.
    c.pastaAplic = []() -> QString {
        auto* f = qobject_cast<orvek::app::TFrmPrincipalOV8*>(
            orvek::app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
        return f ? f->VerSeTemProgAplic() : QString();
    };
    return c;
}

// Builds the widgets, binds them and connects the signals; no data is loaded until the first show.
// Both dataset pointers must be set, as they are dereferenced here, and conexao must be set before
// anything is saved or deleted.
TFrmJustificativaNaoEnvio::TFrmJustificativaNaoEnvio(ContextoJustificativa contexto, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("FrmJustificativaNaoEnvio"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Justificativas de Não Envio de Documentos - Anexo XLV"));
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    raiz->addWidget(titulo);

    BtnIncluir = botao("BtnIncluir", QStringLiteral("Incluir"));
    BtnAlterar = botao("BtnAlterar", QStringLiteral("Alterar"));
    BtnExcluir = botao("BtnExcluir", QStringLiteral("Excluir"));
    auto* barra = new QHBoxLayout;
    barra->addWidget(BtnIncluir);
    barra->addWidget(BtnAlterar);
    barra->addWidget(BtnExcluir);
    barra->addStretch();
    raiz->addLayout(barra);

    m_vinculoCab = new orvek::entry::VinculoCampos(*m_ctx.cabecalho, this);
    DbEmpresa = new QLineEdit;
    DbEmpresa->setObjectName(QStringLiteral("DbEmpresa"));
    DbAno = new QLineEdit;
    DbAno->setObjectName(QStringLiteral("DbAno"));
    dbMes = new QLineEdit;
    dbMes->setObjectName(QStringLiteral("dbMes"));
    // From here each box stands for a column of the header dataset. Code that changes the dataset
    // directly calls atualiza() afterwards so that the boxes follow.
    m_vinculoCab->texto(DbEmpresa, QStringLiteral("EMPRESA"));
    m_vinculoCab->texto(DbAno, QStringLiteral("ANO"));
    m_vinculoCab->texto(dbMes, QStringLiteral("MES"));
    locempresa = botao("locempresa", QStringLiteral("..."));
    BtnConfirmar = botao("BtnConfirmar", QStringLiteral("Confirmar"));
    BtnFechar = botao("BtnFechar", QStringLiteral("Fechar"));
    auto* cab = new QHBoxLayout;
    // each label is its edit's: a refusal names the field by it
    const auto rotulo = [](const QString& texto, QWidget* ed) {
        auto* l = new QLabel(texto);
        l->setBuddy(ed);
        return l;
    };
    cab->addWidget(rotulo(QStringLiteral("Entidade"), DbEmpresa));
    cab->addWidget(DbEmpresa);
    cab->addWidget(locempresa);
    cab->addWidget(rotulo(QStringLiteral("Ano"), DbAno));
    cab->addWidget(DbAno);
    cab->addWidget(rotulo(QStringLiteral("Mês"), dbMes));
    cab->addWidget(dbMes);
    cab->addWidget(BtnConfirmar);
    cab->addWidget(BtnFechar);
    raiz->addLayout(cab);
    DbGrid = lista(m_ctx.cabecalho,
                   {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                    {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                    {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false}},
                   "DbGrid");
    raiz->addWidget(DbGrid, 1);

    BtnIncluirItem = botao("BtnIncluirItem", QStringLiteral("Incluir Item "));
    BtnAlterarItem = botao("BtnAlterarItem", QStringLiteral("Alterar Item"));
    BtnExcluirItem = botao("BtnExcluirItem", QStringLiteral("Excluir Item"));
    auto* barraItem = new QHBoxLayout;
    barraItem->addWidget(BtnIncluirItem);
    barraItem->addWidget(BtnAlterarItem);
    barraItem->addWidget(BtnExcluirItem);
    barraItem->addStretch();
    raiz->addLayout(barraItem);
    m_vinculoItem = new orvek::entry::VinculoCampos(*m_ctx.itens, this);
    // The combo is not bound to the dataset as DbMotivo is: ComboTipoDocChange writes its choice
    // into ITEM, and mostraTipoDoItem brings the stored code back to the screen.
    ComboTipoDoc = new QComboBox;
    ComboTipoDoc->setObjectName(QStringLiteral("ComboTipoDoc"));
    DbMotivo = new QLineEdit;
    DbMotivo->setObjectName(QStringLiteral("DbMotivo"));
    m_vinculoItem->texto(DbMotivo, QStringLiteral("MOTIVO"));
    BtnConfirmarItem = botao("BtnConfirmarItem", QStringLiteral("Confirmar Item"));
    BtnCancelarItem = botao("BtnCancelarItem", QStringLiteral("Cancelar Item"));
    auto* item = new QFormLayout;
    item->addRow(QStringLiteral("Tipo de Documento"), ComboTipoDoc);
    item->addRow(QStringLiteral("Motivo / Justificativa de Não Envio"), DbMotivo);
    auto* botoesItem = new QHBoxLayout;
    botoesItem->addStretch();
    botoesItem->addWidget(BtnConfirmarItem);
    botoesItem->addWidget(BtnCancelarItem);
    item->addRow(botoesItem);
    raiz->addLayout(item);
    DbGridItem = lista(m_ctx.itens,
                       {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                        {QStringLiteral("ANO"), QStringLiteral("Ano"), {}, false},
                        {QStringLiteral("MES"), QStringLiteral("Mês"), {}, false},
                        {QStringLiteral("ITEM"), QStringLiteral("Item"), {}, false},
                        {QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), {}, false}},
                       "DbGridItem");
    raiz->addWidget(DbGridItem, 1);

    // The dialog starts with nothing under entry. Since BtnConfirmar is disabled, BtnFechar closes
    // the window instead of cancelling a header.
    BtnConfirmar->setEnabled(false);
    BtnConfirmarItem->setEnabled(false);
    chaveAberta(false);

    connect(BtnIncluir, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnIncluirClick);
    connect(BtnAlterar, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnAlterarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnExcluirClick);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnConfirmarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnFecharClick);
    connect(locempresa, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::locempresaClick);
    connect(BtnIncluirItem, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnIncluirItemClick);
    connect(BtnAlterarItem, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnAlterarItemClick);
    connect(BtnExcluirItem, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnExcluirItemClick);
    connect(BtnConfirmarItem, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnConfirmarItemClick);
    connect(BtnCancelarItem, &QPushButton::clicked, this, &TFrmJustificativaNaoEnvio::BtnCancelarItemClick);
    // Qt emits activated only when the user chooses a line, not on setCurrentIndex. Showing an
    // item's type therefore never writes back into ITEM; currentIndexChanged would also fire for
    // changes made by code.
    connect(ComboTipoDoc, &QComboBox::activated, this, [this] { ComboTipoDocChange(); });
    // The clicked row becomes the current record before the type is shown, because
    // mostraTipoDoItem reads the current item. The row number counts from 0 and is passed on
    // unchanged.
    connect(DbGrid, &QTableView::clicked, this, [this](const QModelIndex& i) {
        m_ctx.cabecalho->setRecNo(i.row());
        DbGridCellClick();
    });
    connect(DbGridItem, &QTableView::clicked, this, [this](const QModelIndex& i) {
        m_ctx.itens->setRecNo(i.row());
        DbGridCellClick();
    });
    // a row reached with the arrows shows its item's type as a clicked one does
    for (QTableView* g : {DbGrid, DbGridItem})
        connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { DbGridCellClick(); });
    connect(DbGrid, &QTableView::doubleClicked, this, &TFrmJustificativaNaoEnvio::BtnAlterarClick);
    connect(DbGridItem, &QTableView::doubleClicked, this, &TFrmJustificativaNaoEnvio::BtnAlterarClick);
}

void TFrmJustificativaNaoEnvio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Together with m_mostrado this loads the data once, so showing the dialog again
    // does not reopen the lists under an unfinished entry.
    if (!m_mostrado && !e->spontaneous()) {
        m_mostrado = true;
        FormShow();
    }
}

// Loads the document types, then the headers, then the items. The types come first because
// mostraTipoDoItem, called last, searches them for the current item's code.
void TFrmJustificativaNaoEnvio::FormShow()
{
    // pastaAplic may be unset, and calling an empty std::function would throw, so an empty folder
    // is passed in that case.
    m_tipos = orvek::anexos::LerTiposDocumentoDiverso(m_ctx.pastaAplic ? m_ctx.pastaAplic() : QString());
    ComboTipoDoc->clear();
    // Combo lines are added in the order of m_tipos, so an index in one is an index in the other;
    // mostraTipoDoItem depends on this. Sorting or filtering only the combo would show the wrong
    // type.
    for (const auto& t : m_tipos)
        ComboTipoDoc->addItem(t.linha());
    // Qt selects the first line added to an empty combo, which would look like a type the user had
    // chosen.
    ComboTipoDoc->setCurrentIndex(-1);
    // another municipality's justifications are neither listed nor reachable from here: the
    // dataset layer keeps both lists to the session's partition (a table the login could not
    // give the partition column holds every partition's rows)
    m_ctx.cabecalho->close();
    m_ctx.cabecalho->setCommandText(QStringLiteral("SELECT * FROM ZOVEV_NAOENVIO"));
    m_ctx.cabecalho->open();
    m_ctx.itens->close();
    m_ctx.itens->setCommandText(QStringLiteral("SELECT * FROM ZOVEV_NAOENVIO_ITEM"));
    // a header's items are those of its own partition, and a new item takes the header's
    QList<QPair<QString, QString>> vinculo;
    for (const QString& c : chaveDoItem(m_ctx))
        vinculo.append({c, c});
    // The link is set while the item dataset is still closed and its master already open, so the
    // first load is already limited to the current header.
    m_ctx.itens->setMaster(m_ctx.cabecalho, vinculo, orvek::app::MasterMode::FieldLink);
    m_ctx.itens->open();
    m_vinculoCab->atualiza();
    m_vinculoItem->atualiza();
    mostraTipoDoItem();
}

// Opens or locks the three key boxes and the search button as one group. BtnIncluirClick opens
// them; the constructor and the first branch of BtnFecharClick lock them. A further key field must
// join this list.
void TFrmJustificativaNaoEnvio::chaveAberta(bool aberta)
{
    // A saved header's key is its items' key: changing it would orphan them.
    for (QWidget* w : {static_cast<QWidget*>(DbEmpresa), static_cast<QWidget*>(DbAno), static_cast<QWidget*>(dbMes),
                       static_cast<QWidget*>(locempresa)})
        w->setEnabled(aberta);
}

void TFrmJustificativaNaoEnvio::BtnIncluirClick()
{
    m_ctx.cabecalho->append();
    chaveAberta(true);
    DbEmpresa->setFocus();
    // This starts header entry for the rest of the screen: BtnFechar now cancels instead of
    // closing, and BtnIncluirItem refuses to work until the header is confirmed or cancelled.
    BtnConfirmar->setEnabled(true);
}

void TFrmJustificativaNaoEnvio::BtnAlterarClick()
{
    if (m_ctx.cabecalho->isEmpty())
        informacao(QStringLiteral("Não existem registros para alterar!!!"));
}

// Checks run from the simplest to the most specific: blank boxes, then impossible values, then
// characters that cannot be stored. Each refusal returns before post, so the record stays under
// entry and BtnConfirmar stays enabled for another try.
void TFrmJustificativaNaoEnvio::BtnConfirmarClick()
{
    // The order of the table is the order of the checks, and the first blank box ends them. With
    // the entity filled in and both year and month blank, only the year is reported and receives
    // the focus.
    const struct
    {
        QLineEdit* ed;
        const char* texto;
    } obrigatorios[] = {{DbEmpresa, "Campo \"Entidade\" Obrigatório!!!"},
                        {DbAno, "Campo \"Ano\" Obrigatório!!!"},
                        {dbMes, "Campo \"Mes\" Obrigatório!!!"}};
    for (const auto& o : obrigatorios) {
        if (EmBranco(o.ed->text())) {
            // The messages hold accented letters as UTF-8 bytes; read as Latin-1, the "ó" of
            // "Obrigatório" would come out as two wrong characters.
            aviso(QString::fromUtf8(o.texto));
            o.ed->setFocus();
            return;
        }
    }
    TClientDataSet& cab = *m_ctx.cabecalho;
    // a month of none of 01 to 12, a year of none of four digits: named with what the box holds
    if (const auto recusa = orvek::entry::ValorDigitadoRecusado(this, cab, true)) {
        aviso(*recusa);
        return;
    }
    // a character the database cannot store: named, and the header stays as typed
    if (RecusaCaractereNaoGravavel(cab))
        return;
    // post applies only to a record being inserted or edited, so the state is tested first. It
    // ends the entry locally; the database is written by AplicaAlteracoes below.
    if (cab.state() == DsState::Insert || cab.state() == DsState::Edit)
        cab.post();
    if (!AplicaAlteracoes(cab, *m_ctx.conexao)) {
        MensagemOK(QStringLiteral("Erro ao Gravar o Registro!!!"), MsgTipo::Erro);
        return;
    }
    MensagemOK(QStringLiteral("Registro Gravado com Sucesso!!!"), MsgTipo::Informacao);
    // BtnConfirmar is still enabled at this point, so this call locks the key boxes and leaves the
    // dialog open. Disabling the button before the call would close the window after every saved
    // header.
    BtnFecharClick();
    BtnConfirmar->setEnabled(false);
}

// Deletes the current header and its items in one unit of work. The items go by a direct SQL
// statement rather than through their dataset, so the item list has to be reloaded afterwards.
void TFrmJustificativaNaoEnvio::BtnExcluirClick()
{
    TClientDataSet& cab = *m_ctx.cabecalho;
    if (cab.isEmpty()) {
        informacao(QStringLiteral("Não existem registros para excluir!!!"));
        return;
    }
    if (!pergunta(QStringLiteral("Deseja realmente Excluir o Registro?")))
        return;
    // the items go with their header, or annex XLV would still print them; another
    // municipality's items of the same entity and month stay
    QStringList condicao;
    // Conditions and values grow in step, one pair per key column, so each "?" meets its own
    // value. With the partition the text is DB = ? AND EMPRESA = ? AND ANO = ? AND MES = ?, with
    // four values in that order.
    QList<fb::Value> chave;
    for (const QString& c : chaveDoItem(m_ctx)) {
        condicao << c + QStringLiteral(" = ?");
        chave << cab.value(c);
    }
    const QString excluiItens
        = QStringLiteral("DELETE FROM ZOVEV_NAOENVIO_ITEM WHERE ") + condicao.join(QStringLiteral(" AND "));
    // The key values were copied above because after this call the current record is no longer the
    // deleted header, and reading them now could aim the DELETE at another header's items.
    cab.deleteRecord();
    const bool ok = orvek::app::MostraMotivoGravacao(orvek::app::Grava(
        *m_ctx.conexao, {&cab}, {.tolerancia = -1, .antes = [&excluiItens, &chave](orvek::app::UnidadeTrabalho& u) {
                                     u.executa(excluiItens, chave);
                                     return true;
                                 }}));
    // The header has already left the local list although the database did not accept the
    // deletion. Cancelling the pending changes brings the row back, so the screen matches what is
    // stored.
    if (!ok) {
        if (cab.hasChanges())
            cab.cancelUpdates();
        MensagemOK(QStringLiteral("Erro ao Excluir o Registro!!!"), MsgTipo::Erro);
        return;
    }
    // The DELETE bypassed this dataset, which may still hold the removed rows. Opening it again
    // reads the items of the header that is now current.
    m_ctx.itens->close();
    m_ctx.itens->open();
    MensagemOK(QStringLiteral("Registro Excluído com Sucesso!!!"), MsgTipo::Informacao);
}

// Has two effects, chosen by BtnConfirmar: while a header is being entered it drops an unposted
// record and returns to browsing, otherwise it closes the dialog. BtnConfirmarClick also uses the
// first effect to leave entry after a save.
void TFrmJustificativaNaoEnvio::BtnFecharClick()
{
    if (BtnConfirmar->isEnabled()) {
        TClientDataSet& cab = *m_ctx.cabecalho;
        if (cab.state() == DsState::Insert || cab.state() == DsState::Edit)
            cab.cancel();
        chaveAberta(false);
        BtnConfirmar->setEnabled(false);
        BtnFechar->setEnabled(true);
        // The ampersand is Qt's mnemonic mark: the button reads "Fechar" and answers to Alt+R.
        BtnFechar->setText(QStringLiteral("Fecha&r"));
        m_vinculoCab->atualiza();
        return;
    }
    close();
}

void TFrmJustificativaNaoEnvio::locempresaClick()
{
    const orvek::entry::LinhaPesquisa linha = PesquisaEntidadeAnexos(this);
    TClientDataSet& cab = *m_ctx.cabecalho;
    // The chosen entity is used only if a row came back and the header is being inserted or
    // edited; a cancelled search changes nothing.
    if (linha && (cab.state() == DsState::Insert || cab.state() == DsState::Edit)) {
        cab.setValue(QStringLiteral("EMPRESA"), linha->value(QStringLiteral("EMPRESA")));
        m_vinculoCab->atualiza();
    }
    if (DbEmpresa->isEnabled())
        DbEmpresa->setFocus();
}

void TFrmJustificativaNaoEnvio::BtnIncluirItemClick()
{
    // An enabled BtnConfirmar means the current header is still unsaved, so an item added now
    // would take a key that may yet change or be cancelled.
    if (BtnConfirmar->isEnabled()) {
        informacao(QStringLiteral("Confirmar Período Acima, antes de incluir item !"));
        BtnConfirmar->setFocus();
        return;
    }
    if (m_ctx.cabecalho->isEmpty()) {
        // an item without its header has no entity, year or month to be saved under
        informacao(QStringLiteral("Inclua e confirme o Período acima, antes de incluir item !"));
        return;
    }
    m_ctx.itens->append();
    ComboTipoDoc->setEnabled(true);
    DbMotivo->setEnabled(true);
    BtnConfirmarItem->setEnabled(true);
    BtnCancelarItem->setEnabled(true);
    // The new item has no type yet. Clearing the line left by the previous item makes the blank
    // check in BtnConfirmarItemClick demand a real choice.
    ComboTipoDoc->setCurrentIndex(-1);
    ComboTipoDoc->setFocus();
}

void TFrmJustificativaNaoEnvio::ComboTipoDocChange()
{
    const QString linha = ComboTipoDoc->currentText();
    TClientDataSet& it = *m_ctx.itens;
    // Outside insert or edit there is no record to receive the code, so a choice made while
    // browsing leaves the data untouched.
    if (!EmBranco(linha) && (it.state() == DsState::Insert || it.state() == DsState::Edit))
        it.setValue(QStringLiteral("ITEM"), fb::Value(orvek::anexos::CodigoDaLinhaTipo(linha)));
}

void TFrmJustificativaNaoEnvio::mostraTipoDoItem()
{
    // The line of the item's code: the court's codes need not run 1, 2, 3...
    TClientDataSet& it = *m_ctx.itens;
    // The dataset is tested for being open and not empty before its value is read. No item, or a
    // null code, becomes 0, which skips the search below and leaves the combo blank.
    const int codigo = it.active() && !it.isEmpty() && !it.value(QStringLiteral("ITEM")).isNull()
                           ? it.value(QStringLiteral("ITEM")).toInt()
                           : 0;
    int linha = -1;
    for (int i = 0; codigo >= 1 && i < m_tipos.size(); ++i)
        if (m_tipos[i].codigo == codigo)
            linha = i;
    ComboTipoDoc->setCurrentIndex(linha);
}

void TFrmJustificativaNaoEnvio::BtnAlterarItemClick()
{
    TClientDataSet& it = *m_ctx.itens;
    if (it.isEmpty()) {
        informacao(QStringLiteral("Não existem itens para alterar!!!"));
        return;
    }
    it.edit();
    // The combo must show the stored type before it is locked, because BtnConfirmarItemClick
    // checks the combo's text and not the ITEM column.
    mostraTipoDoItem();
    // In an existing item only the reason can be changed; the type stays as saved. Confirming or
    // cancelling unlocks the combo again.
    ComboTipoDoc->setEnabled(false);
    DbMotivo->setFocus();
    BtnConfirmarItem->setEnabled(true);
}

// Saves the item under entry. The button is enabled only by BtnIncluirItemClick and
// BtnAlterarItemClick, after they have called append or edit, which is why post below has no state
// test.
void TFrmJustificativaNaoEnvio::BtnConfirmarItemClick()
{
    if (EmBranco(ComboTipoDoc->currentText())) {
        aviso(QStringLiteral("Campo \"Tipo de Documento\" Obrigatório!!!"));
        ComboTipoDoc->setFocus();
        return;
    }
    if (EmBranco(DbMotivo->text())) {
        aviso(QStringLiteral("Campo \"Motivo\" Obrigatório!!!"));
        DbMotivo->setFocus();
        return;
    }
    TClientDataSet& cab = *m_ctx.cabecalho;
    TClientDataSet& it = *m_ctx.itens;
    // the item is its header's: the same key, the same partition
    for (const QString& c : chaveDoItem(m_ctx))
        it.setValue(c, cab.value(c));
    // a character the database cannot store: named with its field, and the item stays as typed
    if (RecusaCaractereNaoGravavel(it, [](const QString& campo) {
            // Only MOTIVO is given a screen name for the message; any other column gets an empty
            // string. The comparison ignores case, so "Motivo" and "MOTIVO" match alike.
            return campo.compare(QLatin1String("MOTIVO"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Motivo") : QString();
        }))
        return;
    it.post();
    // The result is kept so that the controls leave entry mode on success and on failure alike,
    // before a message is shown.
    const bool ok = AplicaAlteracoes(it, *m_ctx.conexao);
    BtnConfirmarItem->setEnabled(false);
    ComboTipoDoc->setEnabled(true);
    if (!ok) {
        MensagemOK(QStringLiteral("Erro ao Gravar o Item!!!"), MsgTipo::Erro);
        BtnFecharClick();
        return;
    }
    MensagemOK(QStringLiteral("Item Gravado com Sucesso!!!"), MsgTipo::Informacao);
}

// Drops the unposted item, if there is one, and ends item entry. The combo has to be set again by
// hand since it does not follow the dataset.
void TFrmJustificativaNaoEnvio::BtnCancelarItemClick()
{
    TClientDataSet& it = *m_ctx.itens;
    if (it.state() == DsState::Insert || it.state() == DsState::Edit)
        it.cancel();
    BtnConfirmarItem->setEnabled(false);
    ComboTipoDoc->setEnabled(true);
    mostraTipoDoItem();
}

void TFrmJustificativaNaoEnvio::BtnExcluirItemClick()
{
    TClientDataSet& it = *m_ctx.itens;
    if (it.isEmpty()) {
        informacao(QStringLiteral("Não existem registros para excluir!!!"));
        return;
    }
    if (!pergunta(QStringLiteral("Deseja realmente Excluir o Item ?")))
        return;
    it.deleteRecord();
    // deleteRecord only marks the removal locally; this call sends it to the database. If it
    // fails, the pending removal is undone so that the item reappears in the list.
    if (!AplicaAlteracoes(it, *m_ctx.conexao)) {
        if (it.hasChanges())
            it.cancelUpdates();
        MensagemOK(QStringLiteral("Erro ao Excluir o Item!!!"), MsgTipo::Erro);
        return;
    }
    MensagemOK(QStringLiteral("Item Excluído com Sucesso!!!"), MsgTipo::Informacao);
}

// Serves clicks and row changes in both grids. Moving to another header also changes the current
// item through the master link, so the type is read again in either case.
void TFrmJustificativaNaoEnvio::DbGridCellClick()
{
    mostraTipoDoItem();
}
