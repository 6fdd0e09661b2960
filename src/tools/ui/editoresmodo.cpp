/*
 * Modal screens that edit a few fields of a data module's dataset, one grid each, switching
 * between a view mode and an edit mode. The base class builds the window from a description, opens
 * the dataset on the first show, and saves or discards on the buttons; the derived screens add
 * their own fields and step in through hooks before and after opening, on a row change and before
 * confirming. The datasets belong to the data module and are shared, so each screen must leave no
 * pending change or filter on them. At the end, the screens are registered under the names by
 * which the main program opens them.
 */
#include "tools/ui/editoresmodo.h"

#include "app/basedados.h"
#include "app/ui/caracteresgravacao.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdconnection.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmlocinterno.h"
#include "app/ui/frmprincipal.h"
#include "tools/ui/coresgrade.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

const QString Informacao = QStringLiteral("Informação");

} // namespace

// Only builds widgets; no data is read here. Opening waits for FormShow, because the hooks of a
// derived class cannot be reached while its base is still being constructed. The description has
// been moved into m_d by the time the body runs, so the body must read m_d and not d.
TFrmEditorModo::TFrmEditorModo(DescricaoModo d, app::TClientDataSet* cds, app::TFDConnection* conexao, QWidget* parent)
    : QDialog(parent), m_d(std::move(d)), m_cds(cds), m_conexao(conexao)
{
    setObjectName(m_d.classe);
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    auto* banda = new QLabel(m_d.banda, this);
    QFont negrito = banda->font();
    negrito.setBold(true);
    banda->setFont(negrito);
    raiz->addWidget(banda);

    m_modelo = std::make_unique<app::DataSetModel>(m_cds);
    QList<app::DataSetColumn> colunas;
    // A column without a title is headed by its field name: in the organ screen PODER shows as
    // "PODER", while ORGAO shows as "Orgão".
    for (const ColunaGrade& c : m_d.colunas)
        colunas.append({c.campo, c.titulo.isEmpty() ? c.campo : c.titulo, c.formato, c.editavel});
    m_modelo->setColumns(colunas);
    // The view sits on this proxy and not on m_modelo, so indexes for the grid have to come from
    // DBGrid1->model(), as FormShow does.
    auto* linhas = new LinhasAlternadas(this, 0xE6EFEF, 0xEFF7F7, m_d.linhasAlternadas);
    linhas->setSourceModel(m_modelo.get());
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The model is set before selectionModel() is used below: setModel gives the view a new
    // selection model, and connections made to an earlier one would never fire for this grid.
    DBGrid1->setModel(linhas);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    CorSelecao(DBGrid1);
    raiz->addWidget(DBGrid1, 1);
    // The grid's row is the dataset's current record, in edit mode too (the edited row is
    // posted, pending until "Confirmar"): F3 and "Confirmar" act on the row the user sees.
    m_modelo->ligaSelecao(DBGrid1->selectionModel());
    // Comes after ligaSelecao because linhaEscolhida reads the dataset's current record, which
    // must already have followed the grid to the new row.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { linhaEscolhida(); });
    // In view mode a double click is a shortcut for "Alterar"; in edit mode it is left to the
    // grid, where it opens the cell editor.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (!m_edicao)
            BtnAlteraClick();
    });

    // Left empty here, between the grid and the hint: derived constructors fill it through
    // areaCampos().
    auto* campos = new QVBoxLayout;
    raiz->addLayout(campos);
    m_campos = campos;
    LabDica = new QLabel(m_d.dicaEdicao, this);
    LabDica->setVisible(false);
    raiz->addWidget(LabDica);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnAltera = new QPushButton(QStringLiteral("Alterar"), this);
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirma->setEnabled(false);
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(BtnAltera);
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(BtnAltera, &QPushButton::clicked, this, &TFrmEditorModo::BtnAlteraClick);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmEditorModo::BtnFecharClick);
    resize(800, 550);
}

// Runs after the derived destructor, so a filter set by TFrmParamDocumento is already gone. The
// order matters: cancel ends an edit in progress, then cancelUpdates drops changes that were
// posted but not saved. Exceptions are swallowed because one leaving a destructor would end the
// program.
TFrmEditorModo::~TFrmEditorModo()
{
    // The main data module's dataset outlives the screen: nothing pending stays behind.
    try {
        if (m_cds->active() && (m_cds->state() == app::DsState::Edit || m_cds->state() == app::DsState::Insert))
            m_cds->cancel();
        if (m_cds->active() && m_cds->hasChanges())
            m_cds->cancelUpdates();
    } catch (const std::exception&) {
    }
    // The model goes while the grid and proxy still exist, since they are child objects deleted
    // later by the QWidget destructor. A Qt proxy whose source is destroyed falls back to an empty
    // model.
    m_modelo.reset();
}

// Qt sends a show event each time the window appears again, for example after being minimised. The
// flag keeps the load to the first one, as a reload in the middle of an edit would lose the user's
// changes.
void TFrmEditorModo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

// Closing and opening reads the rows again. The current position is not kept, so a caller that
// needs it saves recNo first, and a failed open leaves the dataset inactive.
void TFrmEditorModo::reabre()
{
    m_cds->close();
    m_cds->open();
}

// Loads in a fixed order: antesDeAbrir, the dataset, aposAbrir, then the first row. If
// antesDeAbrir throws, the dataset is not reopened; either failure is shown and the window still
// comes up, so what follows has to cope with an inactive dataset.
void TFrmEditorModo::FormShow()
{
    {
        // The inner block limits the life of the wait window: it is gone before aposAbrir and the
        // row selection run.
        app::TfrmAguardeVista espera(this);
        espera.mostra();
        try {
            antesDeAbrir();
            reabre();
        } catch (const std::exception& e) {
            MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        }
    }
    // Must precede the record count below, since a derived screen may switch on a filter here that
    // hides rows, and it also fills the lists that linhaEscolhida searches.
    aposAbrir();
    if (m_cds->active() && m_cds->recordCount() > 0)
        DBGrid1->setCurrentIndex(DBGrid1->model()->index(0, 0));
    linhaEscolhida(); // the fields of the screen's own lists, now filled
}

void TFrmEditorModo::BtnAlteraClick()
{
    if (!m_cds->active() || m_cds->recordCount() == 0) {
        MostraCaixa(QStringLiteral("Não existem registros para alterar!!!"), Informacao, MsgTipo::Informacao);
        return;
    }
    // This flag decides what the close button and a double click do, so it changes together with
    // the buttons, the hint and the edit triggers; entraModoVisualizacao sets them all back.
    m_edicao = true;
    BtnAltera->setEnabled(false);
    BtnConfirma->setEnabled(true);
    // The same button now cancels: BtnFecharClick looks at m_edicao, not at the caption.
    BtnFechar->setText(QStringLiteral("Cancela&r"));
    LabDica->setVisible(!m_d.dicaEdicao.isEmpty());
    // The triggers apply to the whole grid; which cells really accept input depends on the
    // editable mark each column was given in the constructor.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_cds->edit();
    DBGrid1->setFocus();
}

// Returns true only when the changes were saved. On failure nothing is discarded: the edit mode
// and the typed values stay, so the user can correct them and confirm again.
bool TFrmEditorModo::BtnConfirmaClick()
{
    bool ok = false;
    try {
        // Runs before the character check so that values a derived screen copies from its own
        // boxes into the record are checked too.
        antesDeConfirmar();
        // a character the database cannot store: named, the edit stays on for a correction
        if (app::RecusaCaractereNaoGravavel(*m_cds))
            return false;
        // A record still being edited is not yet among the pending changes that Grava sends, so it
        // is posted first.
        if (m_cds->state() == app::DsState::Edit || m_cds->state() == app::DsState::Insert)
            m_cds->post();
        // A failure can arrive as a result or as an exception thrown by the steps above. Both end
        // in ok being false and the screen's own error message; the reason, when there is one, is
        // handled first by TrataErroGravacao.
        const app::ResultadoGravacao r = app::Grava(*m_conexao, {&*m_cds}, {.tolerancia = -1});
        if (r.excecao)
            TrataErroGravacao(r.motivo);
        ok = r.ok;
    } catch (const std::exception& e) {
        TrataErroGravacao(QString::fromUtf8(e.what()));
    }
    if (!ok) {
        // Edit mode stays on for a correction.
        MostraCaixa(m_d.erro, m_d.tituloErro, m_d.tipoErro);
        return false;
    }
    MostraCaixa(m_d.sucesso, Informacao, MsgTipo::Informacao);
    entraModoVisualizacao();
    return true;
}

// Shared by a successful save and by "Cancelar". After cancelling, it drops the open edit and the
// posted changes before reading the rows again.
void TFrmEditorModo::entraModoVisualizacao()
{
    try {
        if (m_cds->state() == app::DsState::Edit || m_cds->state() == app::DsState::Insert)
            m_cds->cancel();
        if (m_cds->hasChanges())
            m_cds->cancelUpdates();
        // Taken after the cancel, which may move the record, and before reabre, which loses the
        // position.
        const int linha = m_cds->recNo();
        reabre();
        // Positions count from 0 and the reopened set may be shorter: with 4 rows, position 3 is
        // restored but position 4 is skipped.
        if (linha >= 0 && linha < m_cds->recordCount())
            m_cds->setRecNo(linha);
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
    }
    // Outside the try, so the screen returns to view mode even when the reopening fails.
    m_edicao = false;
    BtnAltera->setEnabled(true);
    BtnConfirma->setEnabled(false);
    BtnFechar->setText(QStringLiteral("Fecha&r"));
    LabDica->setVisible(false);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Called directly because returning to the same row may raise no row change, and the boxes
    // could still show a choice that was cancelled.
    linhaEscolhida();
}

// While editing, the first press only cancels the edit and a second one closes the window.
void TFrmEditorModo::BtnFecharClick()
{
    if (m_edicao)
        entraModoVisualizacao();
    else
        reject();
}

// --- organ types -------------------------------------------------------------------------

TFrmTipoOrgao::TFrmTipoOrgao(app::TClientDataSet* cds, app::TFDConnection* conexao, QString pastaAplic, QWidget* parent)
    : TFrmEditorModo({QStringLiteral("TFrmTipoOrgao"),
                      QStringLiteral("Tipo de Orgão"),
                      {{QStringLiteral("PODER")},
                       {QStringLiteral("ORGAO"), QStringLiteral("Orgão")},
                       {QStringLiteral("NOME_ORGAO"), QStringLiteral("Nome do Orgão")},
                       {QStringLiteral("CODAUDESP"), QStringLiteral("Tipo"), true}},
                      QStringLiteral("Tecle F3 para Pesquisa"),
                      false,
                      QStringLiteral("Erro ao Efetuar a Alteração!!!"),
                      QStringLiteral("Informação"),
                      MsgTipo::Informacao,
                      QStringLiteral("Alteração efetuada com Sucesso!!!")},
                     cds, conexao, parent),
      m_pastaAplic(std::move(pastaAplic))
{
    auto* rotulo = new QLabel(QStringLiteral("Recurso utilizado no XML ORGAO_TIPO"), this);
    areaCampos()->addWidget(rotulo);
    // The filter sits on the grid because that is where BtnAlteraClick puts the focus; it sees F3
    // before the grid could take the key as the start of typing.
    DBGrid1->installEventFilter(this);
    // Gives teclaF3 a code, or nothing when the search window is not accepted. The file is read at
    // each call, and an error from loading it passes through to teclaF3, which shows it.
    escolheTipo = [this](QWidget* dono) -> std::optional<qint64> {
        app::TFrmLocInterno loc(dono);
        loc.LTitulo->setText(QStringLiteral("T.I. TIPO DE ORGÃO"));
        loc.carrega(QDir(m_pastaAplic).filePath(QStringLiteral("TIPO_ORGAO.XML")));
        if (loc.exec() != QDialog::Accepted)
            return std::nullopt;
        return loc.CdsXml->value(QStringLiteral("TORG_CODIGO")).toInt64();
    };
}

// F3 is consumed even in view mode, where teclaF3 does nothing with it.
bool TFrmTipoOrgao::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        teclaF3();
        return true;
    }
    return TFrmEditorModo::eventFilter(o, e);
}

// The dataset in nomes is not owned and may be null; the caller sets it after construction. It is
// refreshed before the main dataset opens, and an exception here stops that opening in FormShow.
void TFrmTipoOrgao::antesDeAbrir()
{
    if (nomes) {
        nomes->close();
        nomes->open();
    }
}

// Writes the chosen code into the current record, where it stays pending until "Confirmar" like a
// typed value. Giving up the search, or failing to load it, leaves the field as it was.
void TFrmTipoOrgao::teclaF3()
{
    if (!emEdicao())
        return;
    std::optional<qint64> tipo;
    try {
        tipo = escolheTipo(this);
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        return;
    }
    if (!tipo)
        return;
    Cds()->setValue(QStringLiteral("CODAUDESP"), fb::Value(*tipo));
}

// --- budget units --------------------------------------------------------------------------

TFrmUnidOrc::TFrmUnidOrc(app::TClientDataSet* cds, app::TFDConnection* conexao, QWidget* parent)
    : TFrmEditorModo({QStringLiteral("TFrmUnidOrc"),
                      QStringLiteral("Lei de Inclusão das Unidades Orçamentárias"),
                      {{QStringLiteral("CODLO"), QStringLiteral("Unid.Orçam.")},
                       {QStringLiteral("NOME"), QStringLiteral("Nome")},
                       {QStringLiteral("LEI_NUMERO"), QStringLiteral("Lei"), true},
                       {QStringLiteral("DT_LEI"), QStringLiteral("Data da Lei"), true}},
                      QString(),
                      true,
                      QStringLiteral("Erro ao Efetuar a Alteração!!!"),
                      QStringLiteral("Informação"),
                      MsgTipo::Informacao,
                      QStringLiteral("Alteração efetuada com Sucesso!!!")},
                     cds, conexao, parent)
{
}

// --- document models -----------------------------------------------------------------------

namespace {

// The number at the start of each text is the stored code, read by CodigoDoItem, so the order is
// free but each number must be unique and followed by a space. The entry beginning with "00" is
// saved as null.
const QStringList& ItensContrato()
{
    static const QStringList itens = {QStringLiteral("00 - Nenhum (Deixar vazio)"),
                                      QStringLiteral("01 - Contrato"),
                                      QStringLiteral("02 - Aditivo de Contrato"),
                                      QStringLiteral("03 - Acompanhamento de Contrato"),
                                      QStringLiteral("04 - Publicação de Contrato"),
                                      QStringLiteral("05 - Publicação de Contrato de Anulação"),
                                      QStringLiteral("06 - Publicação de Contrato de Rescisão"),
                                      QStringLiteral("07 - Publicação de Contrato de Paralisação"),
                                      QStringLiteral("08 - Fiscal de Contrato"),
                                      QStringLiteral("09 - Fundamento Jurídico"),
                                      QStringLiteral("10 - Apostilamento")};
    return itens;
}

// Here the position is what counts: index + 1 is stored, so "10- Revogação" at index 9 is saved as
// "10". New entries can only go at the end; inserting or reordering would change the meaning of
// rows already saved.
const QStringList& Situacoes()
{
    static const QStringList itens = {QStringLiteral("1- Abertura"),
                                      QStringLiteral("2- Retificação do edital de abertura"),
                                      QStringLiteral("3- Cancelamento"),
                                      QStringLiteral("4- Prorrogação"),
                                      QStringLiteral("5- Homologação"),
                                      QStringLiteral("6- Retificação da homologação"),
                                      QStringLiteral("7- Licitação fracassada"),
                                      QStringLiteral("8- Licitação deserta"),
                                      QStringLiteral("9- Anulação"),
                                      QStringLiteral("10- Revogação"),
                                      QStringLiteral("11- Suspensão / paralisação"),
                                      QStringLiteral("12- Adesão à ata de registro de preço"),
                                      QStringLiteral("13- Reabertura de Licitação Suspensa")};
    return itens;
}

// The item a document box gets for a row's code that its list lacks.
constexpr int kItemDaLinha = Qt::UserRole + 71;

// The code an item of the document list stands for: the number before " - ".
int CodigoDoItem(const QString& item)
{
    // "07 - Publicação de Contrato de Paralisação" gives "07" and so 7; a bare "45" gives 45. Text
    // that does not start with a number gives 0, the same as "00".
    return item.section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

// One class serves two screens over the same dataset, told apart by contrato. No grid column is
// marked editable: the changes are made in the boxes below and reach the record in
// antesDeConfirmar.
TFrmParamDocumento::TFrmParamDocumento(bool contrato, app::TClientDataSet* cds, app::TFDConnection* conexao,
                                       QString pastaAplic, QWidget* parent)
    : TFrmEditorModo({contrato ? QStringLiteral("TFrmParamDocumentoContrato") : QStringLiteral("TFrmParamDocumento"),
                      contrato ? QStringLiteral("Parametrização dos Documentos para Contrato")
                               : QStringLiteral("Parametrização dos Documentos para Licitação"),
                      {{QStringLiteral("CODIGO")},
                       {QStringLiteral("CODIGO_TCE")},
                       {QStringLiteral("TITULO")},
                       {QStringLiteral("SITUACAOTCE")}},
                      QString(),
                      true,
                      QStringLiteral("Erro ao Gravar o Registro!!!"),
                      QStringLiteral("Erro"),
                      MsgTipo::Erro,
                      QStringLiteral("Registro Gravado com Sucesso!!!")},
                     cds, conexao, parent),
      m_contrato(contrato), m_pastaAplic(std::move(pastaAplic))
{
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* form = new QFormLayout;
    DBEdit4 = new QLineEdit(this);
    DBEdit4->setReadOnly(true);
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setReadOnly(true);
    ComboTipoDoc = new QComboBox(this);
    ComboTipoDoc->setObjectName(QStringLiteral("ComboTipoDoc"));
    form->addRow(QStringLiteral("Código"), DBEdit4);
    form->addRow(QStringLiteral("Descrição do Documento"), DBEdit1);
    form->addRow(contrato ? QStringLiteral("Tipo de Documento para Geração do Aplic")
                          : QStringLiteral("Código de Documento do TCE"),
                 ComboTipoDoc);
    // Only the bid screen has this box; the other methods test the pointer before using it.
    if (!contrato) {
        ComboSituacaoTCE = new QComboBox(this);
        ComboSituacaoTCE->setObjectName(QStringLiteral("ComboSituacaoTCE"));
        ComboSituacaoTCE->addItems(Situacoes());
        form->addRow(QStringLiteral("Situação da Publicação"), ComboSituacaoTCE);
    }
    // QLayout itself has no addLayout; the cast holds because the base constructor creates this
    // area as a QVBoxLayout.
    static_cast<QVBoxLayout*>(areaCampos())->addLayout(form);
    // Bid models and those without a purpose; contract models.
    Cds()->setFilter([contrato](const app::DsRowView& r) {
        // Null is tested apart from text: a null CONTROLE belongs to the bid screen, while an
        // empty but non-null one appears in neither. The filter only takes effect once aposAbrir
        // switches it on.
        const QString controle = r.value(QStringLiteral("CONTROLE")).toStringOrEmpty();
        if (contrato)
            return controle == QLatin1String("CONTRATO");
        return controle == QLatin1String("LICITACAO") || r.value(QStringLiteral("CONTROLE")).isNull();
    });
}

// The contract and bid screens, and other users of this dataset, would otherwise keep seeing only
// the rows this filter lets through.
TFrmParamDocumento::~TFrmParamDocumento()
{
    Cds()->setFiltered(false);
    Cds()->setFilter({});
}

// Switches the filter on and fills the document list, fixed for contracts and read from a file for
// bids. It also runs when opening failed, which linhaEscolhida allows for.
void TFrmParamDocumento::aposAbrir()
{
    Cds()->setFiltered(true);
    ComboTipoDoc->clear();
    if (m_contrato) {
        ComboTipoDoc->addItems(ItensContrato());
        // addItems on an empty box selects its first entry; this clears it until a row decides.
        ComboTipoDoc->setCurrentIndex(-1);
    } else {
        // Added before the file is read, so that the "no document" choice is there even if the
        // loading fails.
        ComboTipoDoc->addItem(QStringLiteral("00 - Nenhum (Deixar vazio)"));
        try {
            const DataPacket p = loadPacketFile(QDir(m_pastaAplic).filePath(QStringLiteral("PROC_LICIT_TIPO_DOCUMENTO.XML")));
            const int codigo = p.requireField(QStringLiteral("PLICTDOC_CODIGO"));
            const int descricao = p.requireField(QStringLiteral("PLICTDOC_DESCRICAO"));
            // Builds the same "number - description" text as the contract list, because
            // CodigoDoItem must be able to read the code back: 7 becomes "07 - " plus its
            // description.
            for (int r = 0; r < p.rowCount(); ++r)
                ComboTipoDoc->addItem(ZerosAEsquerda(p.value(r, codigo).toString().trimmed(), 2) + QStringLiteral(" - ")
                                      + p.value(r, descricao).toString());
        } catch (const std::exception& e) {
            MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
        }
        linhaEscolhida();
    }
}

// Copies the current record into the boxes. It can be called before the lists are filled or while
// the dataset is closed or empty, and then adds no entry to the document list.
void TFrmParamDocumento::linhaEscolhida()
{
    if (!Cds()->active() || Cds()->recordCount() == 0)
        return;
    DBEdit4->setText(Cds()->value(QStringLiteral("CODIGO")).toStringOrEmpty());
    DBEdit1->setText(Cds()->value(QStringLiteral("TITULO")).toStringOrEmpty());
    // The item whose own code is the row's: a court list with gaps still finds it.
    const fb::Value codigo = Cds()->value(QStringLiteral("CODIGO_TCE"));
    // Null, blank and non-numeric codes all become 0 and so select the "00" entry; "7" becomes 7
    // and finds "07 - ...".
    const int n = codigo.isNull() ? 0 : codigo.toStringOrEmpty().trimmed().toInt();
    // the previous row's code outside the list goes
    for (int i = ComboTipoDoc->count() - 1; i >= 0; --i)
        if (ComboTipoDoc->itemData(i, kItemDaLinha).toBool())
            ComboTipoDoc->removeItem(i);
    int item = -1;
    for (int i = 0; i < ComboTipoDoc->count() && item < 0; ++i)
        if (CodigoDoItem(ComboTipoDoc->itemText(i)) == n)
            item = i;
    // a code the court's list lacks is shown as the row holds it, never as an empty box
    if (item < 0 && n > 0 && ComboTipoDoc->count() > 0) {
        // With 45 missing from the list, an entry "45" is added and marked. The mark lets the next
        // row remove it and tells antesDeConfirmar to leave the stored code alone.
        ComboTipoDoc->addItem(ZerosAEsquerda(QString::number(n), 2));
        item = ComboTipoDoc->count() - 1;
        ComboTipoDoc->setItemData(item, true, kItemDaLinha);
    }
    ComboTipoDoc->setCurrentIndex(n < 0 ? -1 : item);
    if (ComboSituacaoTCE) {
        const QString s = Cds()->value(QStringLiteral("SITUACAOTCE")).toStringOrEmpty().trimmed();
        // The stored number is one more than the index: "3" selects index 2. Blank, "0" or
        // non-numeric text gives -1, which leaves the box empty.
        ComboSituacaoTCE->setCurrentIndex(s.isEmpty() ? -1 : s.toInt() - 1);
    }
}

// The boxes reach the record only here, and only for the current row; moving to another row
// reloads them from that row.
void TFrmParamDocumento::antesDeConfirmar()
{
    // The row may have been posted since "Alterar", for instance by moving in the grid, and a
    // value can only be set on a record in edit state.
    if (Cds()->state() == app::DsState::Browse)
        Cds()->edit();
    // "07 - ..." is stored as "7", without the leading zero. An empty box or the "00" entry stores
    // null.
    const QString texto = ComboTipoDoc->currentText();
    // the row's own code outside the list, left as it was, stays as it is
    if (!ComboTipoDoc->itemData(ComboTipoDoc->currentIndex(), kItemDaLinha).toBool())
        Cds()->setValue(QStringLiteral("CODIGO_TCE"), texto.trimmed().isEmpty() || texto.startsWith(QLatin1String("00"))
                                                          ? fb::Value()
                                                          : fb::Value(QString::number(CodigoDoItem(texto))));
    // With nothing selected, the field keeps its value; otherwise index 9 is stored as "10".
    if (ComboSituacaoTCE && ComboSituacaoTCE->currentIndex() >= 0)
        Cds()->setValue(QStringLiteral("SITUACAOTCE"), fb::Value(QString::number(ComboSituacaoTCE->currentIndex() + 1)));
}

// --- registration ----------------------------------------------------------------------------

namespace {

// Finds the main form by name among the created objects; if it is absent or of another type, the
// result is an empty string.
QString PastaAplicDoPrograma()
{
    auto* f = qobject_cast<app::TFrmPrincipalOV8*>(app::OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

// Warns the user itself when no database is open, so callers just stop on null without a message
// of their own.
app::TDM* Modulo()
{
    if (!app::DM)
        MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
    return app::DM;
}

} // namespace

// Only stores functions; the data module is looked up each time a screen is opened, so
// registration may happen before a database is open. The two kinds of manual screen return null
// when there is none.
void RegistraEditoresModo()
{
    app::ui::RegistraTelaManual(QStringLiteral("TFrmUnidOrc"), [](QWidget* dono) -> QWidget* {
        app::TDM* dm = Modulo();
        return dm ? new TFrmUnidOrc(&dm->Cadeias().cds(QStringLiteral("CdsUnidOrc")), &dm->Conexao, dono) : nullptr;
    });
    // Registers the same class twice. The flag is captured by value, since the function runs long
    // after the loop has ended.
    for (const bool contrato : {false, true})
        app::ui::RegistraTelaManual(
            contrato ? QStringLiteral("TFrmParamDocumentoContrato") : QStringLiteral("TFrmParamDocumento"),
            [contrato](QWidget* dono) -> QWidget* {
                app::TDM* dm = Modulo();
                return dm ? new TFrmParamDocumento(contrato, &dm->Cadeias().cds(QStringLiteral("CdsModelo")), &dm->Conexao,
                                                   PastaAplicDoPrograma(), dono)
                          : nullptr;
            });
    // The main form has checked that the court's TIPO_ORGAO.XML is there.
    app::AcoesMenuPrincipal::registraModal(QStringLiteral("Tipo de Órgão"), [](QWidget* pai) {
        app::TDM* dm = Modulo();
        if (!dm)
            return;
        // A local object: leaving the block runs its destructor, which drops unsaved changes from
        // the shared dataset.
        TFrmTipoOrgao f(&dm->Cadeias().cds(QStringLiteral("CdsTipoOrgao")), &dm->Conexao, PastaAplicDoPrograma(), pai);
        // Must be set before exec, because showing the window triggers FormShow and with it
        // antesDeAbrir.
        f.nomes = &dm->Cadeias().cds(QStringLiteral("CdsOrgaoNome"));
        f.exec();
    });
}

} // namespace orvek::tools
