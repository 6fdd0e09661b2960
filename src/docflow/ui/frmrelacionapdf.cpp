/*
 * Links PDF files to accounting records, one tab per kind of record, each with a list and an edit
 * panel that stays hidden until a row is double-clicked. Buscar picks the page for the chosen
 * type, reloads its list and shows its tab; a double click puts the record in edit, and the page's
 * TAnexoDigital then handles choosing, naming, viewing and saving the file. What a page needs sits
 * in one Pag, whose raw address the signal handlers keep. Pagina values serve both as index into
 * FPaginas and as tab index, so pages must be created in the order of those values.
 */
#include "frmrelacionapdf.h"

#include "anexoui.h"

#include "docflow/anexonomes.h"
#include "docflow/udmintegra.h"

#include "components/ui/evfocus.h"
#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/mensagens.h"
#include "app/shared/ordenacao.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace orvek::app;

namespace {

// The order is a contract: paginaDoTipo turns the position into a page and MudaTipo tests for
// position 5. There are seven entries for eight pages, because "Programa" leads to one of two
// pages depending on the year.
const QStringList kTipos
    = {QStringLiteral("Convênio"),     QStringLiteral("Convênio Aditivo"), QStringLiteral("Comissão"),
       QStringLiteral("Programa"),     QStringLiteral("Encerra Conta"),    QStringLiteral("Extrato Conta"),
       QStringLiteral("Reativa Conta")};

// The number before the hyphen is a TIPODOC value: the queries use 131 to 133 for closed accounts,
// 134 for reactivated ones, and 900 and 901 for statements and reconciliations.
const QStringList kTiposDoc = {QStringLiteral("131-Extrato bancário de conta encerrada"),
                               QStringLiteral("132-Conciliação bancária de conta encerrada"),
                               QStringLiteral("133-Comprovante de encerramento da conta"),
                               QStringLiteral("134-Reativação de Conta Encerrada"),
                               QStringLiteral("900-Extrato"),
                               QStringLiteral("901-Conciliação")};

// Rows on alternating backgrounds by record number, black text; the selected cell stands out.
class DelegadoGrade : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell itself and does not call the base class, so only background and text
    // appear; an icon or check box in the model would not be drawn.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool marcada = o.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        // Rows count from 0 and records from 1: row 0 is record 1, odd, and gets the darker (239,
        // 239, 230); row 1 gets (247, 247, 239).
        const bool impar = (index.row() + 1) % 2 == 1;
        const QColor fundo = marcada ? QColor(247, 222, 156) : impar ? QColor(239, 239, 230) : QColor(247, 247, 239);
        p->save();
        p->fillRect(o.rect, fundo);
        p->setPen(Qt::black);
        p->setFont(o.font);
        // The text keeps 3 pixels free on each side, which is why the elided width is the cell's
        // minus 6; change both together. The top and bottom bits are removed so that they cannot
        // compete with the vertical centring, while the column's horizontal alignment stays.
        p->drawText(o.rect.adjusted(3, 0, -3, 0),
                    int(o.displayAlignment | Qt::AlignVCenter) & ~Qt::AlignTop & ~Qt::AlignBottom,
                    o.fontMetrics.elidedText(o.text, Qt::ElideRight, o.rect.width() - 6));
        p->restore();
    }
};

// Null gives an empty text and a date its display form. The name rules receive their dates through
// this function too, so a change of format here also reaches the file names.
QString textoDe(const fb::Value& v)
{
    if (v.isNull())
        return QString();
    if (v.kind() == fb::Value::Kind::Date)
        return anexonomes::DataExibida(v.toDate());
    return v.toString();
}

QDate lerData(const QString& texto)
{
    // The pattern needs all the digits: "05/03/2024" parses, while a half-typed "05/03/" gives an
    // invalid QDate.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// One row per account and document type, left-joined to its document row.
QString parteConta(int tipo, const QString& extraColunas, const QString& condicao)
{
    // The first arg() puts the type in both places marked %1; the second call fills %2 and %3 in
    // one pass. Extra columns must bring their own leading comma, and the closing space lets a
    // caller append UNION or ORDER BY directly. The type test belongs to the ON clause: in a WHERE
    // it would drop the accounts that have no document row yet.
    return QStringLiteral("SELECT D.CONTA, %1 AS TIPODOC, Z.NOME_ARQDIGITAL_TCE, Z.TPARQDIGITAL%2 FROM DESCON D "
                          "LEFT JOIN ZOVEV_DESCON_DOC Z ON Z.CONTA = D.CONTA AND Z.TIPODOC = %1 %3 ")
        .arg(tipo)
        .arg(extraColunas, condicao);
}

} // namespace

// Everything one tab owns. The widgets belong to their Qt parents, while queries, datasets and
// attachment belong to this struct. Members are destroyed in reverse order, so the attachment goes
// before the dataset it was built on, and each dataset before its query.
struct TFrmRelacionarPDF::Pag
{
    Pagina tipo;
    QWidget* aba = nullptr;
    QTableView* grid = nullptr;
    DataSetModel* modelo = nullptr;
    std::unique_ptr<TFDQuery> qLista;
    std::unique_ptr<TClientDataSet> lista;
    std::unique_ptr<TFDQuery> qDoc;
    std::unique_ptr<TClientDataSet> doc;
    QWidget* painel = nullptr;
    QLineEdit* edtNome = nullptr;
    // Field name and its disabled edit, in the order shown; mostraValores fills them.
    QList<QPair<QString, QLineEdit*>> campos;
    QComboBox* cbTipoDoc = nullptr;
    QLineEdit* edtDtInativacao = nullptr;
    QLineEdit* edtDtReativacao = nullptr;
    std::unique_ptr<TAnexoDigital> anexo;

    // The dataset that is really edited: the document row on account pages, the list's own row on
    // the others. The answer changes once doc is created, so criaPagina must create doc before it
    // hands this dataset to the attachment.
    TClientDataSet* edicao() const { return doc ? doc.get() : lista.get(); }
};

TFrmRelacionarPDF::TFrmRelacionarPDF(QWidget* owner, TRelacionarPDFContexto contexto)
    : QDialog(owner), FContexto(std::move(contexto))
{
    // A caller may supply its own connection and integration; the application's global ones only
    // fill the gaps. This has to come before the first criaPagina, which dereferences the
    // connection.
    if (!FContexto.conexao && DM)
        FContexto.conexao = &DM->Conexao;
    if (!FContexto.integra)
        FContexto.integra = dmIntegra;
    setObjectName(QStringLiteral("FrmRelacionarPDF"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    resize(900, 560);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    auto* titulo = new QLabel(QStringLiteral("Relacionar PDF"), this);
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    titulo->setStyleSheet(
        QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1F4E79, stop:1 #9DC3E6);"
                       " color: white; font-weight: bold; font-size: 14pt; padding: 8px; }"));
    raiz->addWidget(titulo);

    auto* filtro = new QWidget(this);
    auto* lf = new QHBoxLayout(filtro);
    lf->setContentsMargins(8, 6, 8, 6);
    lf->addWidget(new QLabel(QStringLiteral("Tipo de Arquivo:"), filtro));
    FCbTipoArquivo = new QComboBox(filtro);
    FCbTipoArquivo->setObjectName(QStringLiteral("CbTipoArquivo"));
    FCbTipoArquivo->addItems(kTipos);
    FCbTipoArquivo->setMinimumWidth(180);
    lf->addWidget(FCbTipoArquivo);
    FLblPesquisa = new QLabel(QStringLiteral("Pesquisar:"), filtro);
    FEdtPesquisa = new QLineEdit(filtro);
    FEdtPesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    lf->addWidget(FLblPesquisa);
    lf->addWidget(FEdtPesquisa);
    auto* btnBuscar = new QPushButton(QStringLiteral("Buscar"), filtro);
    btnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    lf->addWidget(btnBuscar);
    lf->addStretch();
    raiz->addWidget(filtro);

    FAbas = new QTabWidget(this);
    FAbas->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(FAbas, 1);

    auto* rodape = new QWidget(this);
    auto* lr = new QHBoxLayout(rodape);
    lr->setContentsMargins(8, 6, 8, 6);
    lr->addStretch();
    auto* btnFechar = new QPushButton(QStringLiteral("Fechar"), rodape);
    btnFechar->setObjectName(QStringLiteral("BtnFechar"));
    btnFechar->setAutoDefault(false);
    lr->addWidget(btnFechar);
    raiz->addWidget(rodape);

    const QPair<QString, QString> arquivo{QStringLiteral("NOME_ARQDIGITAL_TCE"), QStringLiteral("Arquivo para o TCE")};
    const QPair<QString, QString> tipoArq{QStringLiteral("TPARQDIGITAL"), QStringLiteral("Tipo Arq.")};
    // Starts with a comma because parteConta inserts it straight after the last fixed column.
    const QString contaCols = QStringLiteral(", Z.DT_INATIVACAO, Z.DT_REATIVACAO");

    // The first list of pairs gives the grid's columns, the second the read-only fields that
    // identify the record in the edit panel. The final flag becomes usaServico in the attachment's
    // settings, and its opposite becomes tipoPelaExtensao.
    criaPagina(Convenio, QStringLiteral("Convênio"), QStringLiteral("SELECT * FROM CADCONV ORDER BY DATA"),
               {{"EMPRESA", "Entidade"},
                {"CONVENIO", "Código"},
                {"NUMCONV", "Nro Convênio"},
                {"ANO", "Ano"},
                {"DATA", "Data Assinatura"},
                {"NOME", "Descrição"},
                arquivo,
                tipoArq},
               {{"EMPRESA", "Entidade"},
                {"CONVENIO", "Código"},
                {"NUMCONV", "Nro Convênio"},
                {"DATA", "Data Assinatura"},
                {"NOME", "Descrição"}},
               true);
    criaPagina(ConvenioAditivo, QStringLiteral("Convênio Aditivo"),
               QStringLiteral("SELECT * FROM CADCONVADITAMENTO ORDER BY DTLAN"),
               {{"CONVENIO", "Código"},
                {"DTLAN", "Data Lanc."},
                {"TERMO", "Termo"},
                {"VALOR", "Valor"},
                {"TIPOHIST", "Histórico"},
                arquivo,
                tipoArq},
               {{"CONVENIO", "Código"}, {"DTLAN", "Data Lanc."}, {"TERMO", "Termo"}, {"TIPOHIST", "Histórico"}}, true);
    criaPagina(Comissao, QStringLiteral("Comissão"),
               QStringLiteral("SELECT * FROM COMISSAO WHERE PORTARIADECRETO = 'Portaria' ORDER BY DATA"),
               {{"CODCOMISS", "Cód. Comissão"}, {"PORTARIA", "Portaria"}, {"DATA", "Data da Portaria"}, arquivo, tipoArq},
               {{"CODCOMISS", "Cód. Comissão"}, {"PORTARIA", "Portaria"}, {"DATA", "Data da Portaria"}}, false);
    criaPagina(Programa, QStringLiteral("Programa"), QStringLiteral("SELECT * FROM PPA_PROGRAMA ORDER BY PROGRAMA"),
               {{"PROGRAMA", "Programa"}, arquivo, tipoArq}, {{"PROGRAMA", "Programa"}}, false);
    // The names come from TABPROGRAMA but the file columns from PLA_PPAPROG, so criaPagina names
    // the latter as the table to update.
    criaPagina(Programa2026, QStringLiteral("Programa 2026"),
               QStringLiteral("SELECT P.PK_PLA_PPAPROG, P.DB, P.FK_TABPROGRAMA AS CODIGO, T.PROGRAMA, T.NOME, "
                              "P.NOME_ARQDIGITAL_TCE, P.TPARQDIGITAL, P.ARQDIGITAL FROM PLA_PPAPROG P "
                              "INNER JOIN TABPROGRAMA T ON T.PK_TABPROGRAMA = P.FK_TABPROGRAMA ORDER BY T.PROGRAMA"),
               {{"PROGRAMA", "Programa"}, {"NOME", "Nome"}, arquivo, tipoArq}, {{"PROGRAMA", "Programa"}, {"NOME", "Nome"}},
               false);
    // Three selects joined by UNION give each closed account three rows, one for each of the types
    // 131, 132 and 133, whether or not a document exists. ORDER BY 1, 2 sorts by account, then by
    // type; a UNION is sorted by column position here.
    criaPagina(EncerraConta, QStringLiteral("Encerra Conta"),
               parteConta(131, QString(), QStringLiteral("WHERE D.DATA_ENCERRA IS NOT NULL")) + QStringLiteral("UNION ")
                   + parteConta(132, QString(), QStringLiteral("WHERE D.DATA_ENCERRA IS NOT NULL"))
                   + QStringLiteral("UNION ") + parteConta(133, QString(), QStringLiteral("WHERE D.DATA_ENCERRA IS NOT NULL"))
                   + QStringLiteral("ORDER BY 1, 2"),
               {{"CONTA", "Conta Banc."}, {"TIPODOC", "Tipo Doc TCE"}, arquivo, tipoArq}, {{"CONTA", "Conta Banc."}}, true);
    // No SQL yet: reabreLista writes it at each load, because it depends on the search text.
    criaPagina(ExtratoConta, QStringLiteral("Conciliação"), QString(),
               {{"CONTA", "Conta Banc."}, {"TIPODOC", "Tipo Doc TCE (900-Extrato 901-Conciliação)"}, arquivo, tipoArq},
               {{"CONTA", "Conta Banc."}}, true);
    // Without a condition each account in DESCON is listed; the two dates and the file name stay
    // null where it has no row of type 134.
    criaPagina(ReativaConta, QStringLiteral("Reativa Conta"),
               parteConta(134, contaCols, QString()) + QStringLiteral("ORDER BY 1"),
               {{"CONTA", "Conta Banc."},
                {"TIPODOC", "Tipo Doc TCE"},
                {"DT_INATIVACAO", "Dt.Inativação"},
                {"DT_REATIVACAO", "Dt.Reativação"},
                arquivo,
                tipoArq},
               {{"CONTA", "Conta Banc."}}, true);

    connect(FCbTipoArquivo, &QComboBox::currentIndexChanged, this, &TFrmRelacionarPDF::MudaTipo);
    connect(btnBuscar, &QPushButton::clicked, this, &TFrmRelacionarPDF::Buscar);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // The combo already stood at index 0 before the signal was connected, so the first call is
    // made by hand; it hides the search field, which only the statement type uses.
    MudaTipo(0);

    // a screen with attachments starts the integration for its user
    if (FContexto.integra) {
        // A failure to start the integration is shown and the window still opens; an exception
        // leaving the constructor would prevent that.
        try {
            FContexto.integra->Integrar_File_Server();
        } catch (const std::exception& e) {
            erro(e);
        }
    }
}

TFrmRelacionarPDF::~TFrmRelacionarPDF() = default;

TFrmRelacionarPDF::Pag& TFrmRelacionarPDF::pag(Pagina p) const
{
    // at() checks the index, so asking for a page that was not created throws instead of reading
    // past the end.
    return *FPaginas.at(size_t(p));
}
QTableView* TFrmRelacionarPDF::grade(Pagina p) const
{
    return pag(p).grid;
}
QWidget* TFrmRelacionarPDF::painel(Pagina p) const
{
    return pag(p).painel;
}
QLineEdit* TFrmRelacionarPDF::campoNome(Pagina p) const
{
    return pag(p).edtNome;
}
QLineEdit* TFrmRelacionarPDF::campoDataReativacao() const
{
    return pag(ReativaConta).edtDtReativacao;
}
TClientDataSet* TFrmRelacionarPDF::lista(Pagina p) const
{
    return pag(p).lista.get();
}
TClientDataSet* TFrmRelacionarPDF::edicao(Pagina p) const
{
    return pag(p).edicao();
}
TAnexoDigital* TFrmRelacionarPDF::anexo(Pagina p) const
{
    return pag(p).anexo.get();
}

// Builds a page from its data in a fixed order: list and grid, panel, document dataset for account
// pages, attachment, name rules, signals. Storing the page comes last. Moving the unique_ptr into
// FPaginas does not move the Pag itself, so the gp pointers captured on the way stay valid.
void TFrmRelacionarPDF::criaPagina(Pagina p, const QString& titulo, const QString& sql,
                                   const QList<QPair<QString, QString>>& colunas,
                                   const QList<QPair<QString, QString>>& identificacao, bool usaServico)
{
    auto g = std::make_unique<Pag>();
    g->tipo = p;
    g->aba = new QWidget(FAbas);
    auto* l = new QVBoxLayout(g->aba);
    l->setContentsMargins(4, 4, 4, 4);

    g->qLista = std::make_unique<TFDQuery>(FContexto.conexao);
    g->qLista->setSQL(sql);
    g->lista = std::make_unique<TClientDataSet>(QStringLiteral("CdsLista%1").arg(int(p)));
    ProviderOptions opcoes;
    // This list comes from a join, so the table that receives the changes is stated explicitly.
    if (p == Programa2026)
        opcoes.updateTable = QStringLiteral("PLA_PPAPROG");
    g->lista->setProvider(g->qLista.get(), opcoes);

    g->grid = new QTableView(g->aba);
    g->grid->setObjectName(QStringLiteral("Grid%1").arg(int(p)));
    g->grid->setToolTip(QStringLiteral("Dois cliques na linha que deseja relacionar..."));
    g->grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->grid->setSelectionMode(QAbstractItemView::SingleSelection);
    g->grid->setItemDelegate(new DelegadoGrade(g->grid));
    g->grid->verticalHeader()->setDefaultSectionSize(22);
    g->grid->verticalHeader()->hide();
    g->grid->horizontalHeader()->setSectionsClickable(true);
    g->grid->horizontalHeader()->setStretchLastSection(true);
    g->grid->installEventFilter(this);
    g->modelo = new DataSetModel(g->lista.get(), g->grid);
    QList<DataSetColumn> cols;
    for (const auto& [campo, rotulo] : colunas) {
        // Decides by field name, not by type: DTLAN, DT_INATIVACAO and DATA get the date format. A
        // new date column under another kind of name would not.
        const bool ehData = campo.startsWith(QLatin1String("DT")) || campo == QLatin1String("DATA");
        cols.append({campo, rotulo, ehData ? QStringLiteral("dd/MM/yyyy") : QString(), false});
    }
    g->modelo->setColumns(cols);
    g->grid->setModel(g->modelo);
    l->addWidget(g->grid, 1);

    // the edit panel: the record's identification, disabled, and its attachment field
    g->painel = new QWidget(g->aba);
    g->painel->setObjectName(QStringLiteral("PnlEdicao%1").arg(int(p)));
    auto* lp = new QGridLayout(g->painel);
    int linha = 0;
    for (const auto& [campo, rotulo] : identificacao) {
        auto* e = new QLineEdit(g->painel);
        e->setObjectName(QStringLiteral("Edt") + campo);
        e->setEnabled(false);
        lp->addWidget(new QLabel(rotulo + u':', g->painel), linha, 0);
        lp->addWidget(e, linha++, 1, 1, 3);
        g->campos.append({campo, e});
    }
    // Account pages list one row per account and type, but the file name is stored in
    // ZOVEV_DESCON_DOC. They therefore get a second dataset, loaded by IniciaEdicao for just the
    // chosen account and type.
    if (contaBancaria(p)) {
        g->cbTipoDoc = new QComboBox(g->painel);
        g->cbTipoDoc->setObjectName(QStringLiteral("CbTipoDoc"));
        g->cbTipoDoc->addItems(kTiposDoc);
        g->cbTipoDoc->setEnabled(false);
        lp->addWidget(new QLabel(QStringLiteral("Tipo Doc TCE:"), g->painel), linha, 0);
        lp->addWidget(g->cbTipoDoc, linha++, 1, 1, 3);
        g->qDoc = std::make_unique<TFDQuery>(FContexto.conexao);
        g->qDoc->setSQL(QStringLiteral("SELECT * FROM ZOVEV_DESCON_DOC WHERE CONTA = :CONTA AND TIPODOC = :TIPODOC"));
        g->doc = std::make_unique<TClientDataSet>(QStringLiteral("CdsDesconDoc%1").arg(int(p)));
        g->doc->setProvider(g->qDoc.get());
    }
    if (p == ReativaConta) {
        // Captures by reference because it is used only inside this block. The slot connected
        // below outlives it and so copies the page pointer and the field name.
        auto edicaoData = [&](const QString& nome, const QString& campo, const QString& rotulo) {
            auto* e = new QLineEdit(g->painel);
            e->setObjectName(nome);
            e->setInputMask(QStringLiteral("99/99/9999;_"));
            EvFocus::followDateEntryRules(e);
            e->setMaximumWidth(110);
            lp->addWidget(new QLabel(rotulo, g->painel), linha, 0);
            lp->addWidget(e, linha++, 1);
            Pag* gp = g.get();
            // textEdited reports only the user's typing, so setText from mostraValores does not
            // write back to the record. The state test skips keystrokes that arrive when no edit
            // is open, as a value can only be set during one.
            connect(e, &QLineEdit::textEdited, this, [gp, campo](const QString& t) {
                TClientDataSet* ds = gp->edicao();
                if (ds->state() == DsState::Edit || ds->state() == DsState::Insert)
                    ds->setValue(campo, fb::Value(lerData(t)));
            });
            return e;
        };
        g->edtDtInativacao = edicaoData(QStringLiteral("EdtDtInativacao"), QStringLiteral("DT_INATIVACAO"),
                                        QStringLiteral("Dt.Inativação:"));
        g->edtDtReativacao = edicaoData(QStringLiteral("EdtDtReativacao"), QStringLiteral("DT_REATIVACAO"),
                                        QStringLiteral("Dt.Reativação:"));
    }
    g->edtNome = new QLineEdit(g->painel);
    g->edtNome->setObjectName(QStringLiteral("EdtNomeArqDigitalTCE"));
    g->edtNome->setClearButtonEnabled(true);
    auto* btnEscolher = new QPushButton(QStringLiteral("..."), g->painel);
    btnEscolher->setObjectName(QStringLiteral("BtnEscolher"));
    btnEscolher->setToolTip(QStringLiteral("Selecionar o arquivo PDF"));
    btnEscolher->setMaximumWidth(32);
    auto* btnVer = new QPushButton(QStringLiteral("Visualizar"), g->painel);
    btnVer->setObjectName(QStringLiteral("BtnVisualizar"));
    btnVer->setToolTip(QStringLiteral("Visualizar o arquivo PDF"));
    lp->addWidget(new QLabel(QStringLiteral("Arquivo para o TCE:"), g->painel), linha, 0);
    lp->addWidget(g->edtNome, linha, 1);
    lp->addWidget(btnEscolher, linha, 2);
    lp->addWidget(btnVer, linha++, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* btnConfirmar = new QPushButton(QStringLiteral("Confirmar"), g->painel);
    btnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    auto* btnCancelar = new QPushButton(QStringLiteral("Cancelar"), g->painel);
    btnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // Buttons in a QDialog are auto-default, so Enter in a field could press one of them. With
    // these and Fechar switched off, only Buscar keeps that behaviour.
    for (QPushButton* b : {btnEscolher, btnVer, btnConfirmar, btnCancelar})
        b->setAutoDefault(false);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    lp->addLayout(botoes, linha, 0, 1, 4);
    lp->setColumnStretch(1, 1);
    l->addWidget(g->painel);
    g->painel->hide();
    // Must come after the last widget is added to the panel: findChildren sees only what exists
    // now, and a later field would miss the Enter and arrow navigation of eventFilter.
    for (QWidget* w : g->painel->findChildren<QWidget*>())
        w->installEventFilter(this);

    TAnexoConfig cfg;
    cfg.pasta = QStringLiteral("ZOVEV_PDF");
    cfg.usaServico = usaServico;
    cfg.tipoPelaExtensao = !usaServico;
    cfg.msgSemAnexo = QStringLiteral("Nenhum arquivo encontrado para ser visualizado!");
    // Works on the dataset edicao() returns at this moment, so on account pages doc must already
    // exist; otherwise the attachment would write to the list.
    g->anexo = std::make_unique<TAnexoDigital>(*g->edicao(), *FContexto.conexao, FContexto.integra, cfg);
    ConectaAnexoTela(*g->anexo, this, g->edtNome);
    Pag* gp = g.get();
    g->anexo->atualizaTela = [this, gp] { mostraValores(*gp); };
    regrasDeNome(*g);

    // Only typing reaches the attachment; names that the code puts in the field with setText do
    // not come back through here.
    connect(g->edtNome, &QLineEdit::textEdited, this, [gp](const QString& t) { gp->anexo->NomeEditado(t); });
    connect(g->grid, &QTableView::doubleClicked, this, [this, p](const QModelIndex& i) { IniciaEdicao(p, i.row()); });
    connect(g->grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [gp](int c) {
        // The header can be clicked before the first search, when the list is still closed; the
        // bounds test protects the lookup of the column's field.
        if (gp->lista->active() && c >= 0 && c < gp->modelo->columns().size())
            OrdenaColunaGrid(gp->lista.get(), gp->modelo->columns().at(c).field);
    });
    connect(btnEscolher, &QPushButton::clicked, this, [this, p] { EscolherArquivo(p); });
    connect(btnVer, &QPushButton::clicked, this, [this, p] { Visualizar(p); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this, p] { Confirmar(p); });
    connect(btnCancelar, &QPushButton::clicked, this, [this, p] { Cancelar(p); });

    // The tab and the page are added together, which keeps the tab index, the position in FPaginas
    // and the Pagina value equal.
    FAbas->addTab(g->aba, titulo);
    FPaginas.push_back(std::move(g));
}

// Gives the page's attachment its name rule and, where needed, a check before choosing or a
// warning after naming. The lambdas go through gp when they run, so they read the record being
// edited then, not the one current at installation.
void TFrmRelacionarPDF::regrasDeNome(Pag& g)
{
    Pag* gp = &g;
    auto dataDe = [gp](const char* campo) { return textoDe(gp->edicao()->value(QString::fromLatin1(campo))); };
    auto texto = [gp](const char* campo) { return gp->edicao()->value(QString::fromLatin1(campo)).toStringOrEmpty(); };
    // After the name is formed: a warning when the field it comes from exceeds the court's 5 digits.
    auto avisaSeIncompativel = [texto](const char* campo, const QString& aviso) {
        // The returned lambda outlives this call, so it copies what it uses. The field name is
        // kept as a bare pointer, which is valid because the callers pass string literals.
        return [texto, campo, aviso] {
            if (anexonomes::OrigemIncompativel(texto(campo)))
                MensagemOK(aviso, MsgTipo::Personalizado);
        };
    };
    TAnexoDigital& a = *g.anexo;
    switch (g.tipo) {
    case Convenio:
        a.formaNome = [=] { return anexonomes::NomeConvenio(dataDe("DATA"), texto("NUMCONV")); };
        a.aposNome = avisaSeIncompativel(
            "NUMCONV", QStringLiteral("Para formar o nome do arquivo PDF, é utilizado o campo Número!\r"
                                      "O tamanho definido no APLIC é de 5 algarismos!\r"
                                      "Verifique, pois para esse registro o campo NÚMERO está incompatível !"));
        break;
    case ConvenioAditivo:
        a.formaNome = [=] { return anexonomes::NomeConvenioAditivo(dataDe("DTLAN"), texto("TERMO")); };
        break;
    case Comissao:
        a.formaNome = [=] { return anexonomes::NomeComissao(dataDe("DATA"), texto("PORTARIA")); };
        a.aposNome = avisaSeIncompativel(
            "PORTARIA", QStringLiteral("Para formar o nome do arquivo PDF, é utilizado o campo Portaria!\r"
                                       "O tamanho definido no APLIC é de 5 algarismos!\r"
                                       "Verifique, pois para esse registro o campo PORTARIA está incompatível !"));
        break;
    case Programa:
    case Programa2026:
        // The year comes from the current exercise, not from the record, which shows only the
        // programme's code here. Both programme pages share the rule because both datasets expose
        // a PROGRAMA field.
        a.formaNome = [this, texto] { return anexonomes::NomePrograma(exercicio(), texto("PROGRAMA")); };
        break;
    case EncerraConta:
        a.formaNome = [this, texto] { return anexonomes::NomeEncerraConta(exercicio(), texto("CONTA")); };
        break;
    case ExtratoConta:
        // One sequence serves both types, 900 and 901, over all accounts. It is read from
        // characters 14 to 18 of the stored names: in "ABCDEFGHIJKLM00012" that is "00012". The
        // sort is on text, so it follows the numbers as long as they are padded with zeros.
        a.formaNome = [this] {
            TFDQuery q(FContexto.conexao);
            q.setSQL(QStringLiteral("SELECT FIRST 1 SUBSTRING(NOME_ARQDIGITAL_TCE FROM 14 FOR 5) AS SEQUENCIA   FROM "
                                    "ZOVEV_DESCON_DOC  WHERE ((TIPODOC = '900') OR (TIPODOC = '901'))  ORDER BY 1 DESC"));
            q.open();
            // Stays unset when there is no such row or its name is null, which ProximoExtrato
            // receives as "no previous number".
            std::optional<QString> maior;
            if (!q.eof() && !q.value("SEQUENCIA").isNull())
                maior = q.value("SEQUENCIA").toString();
            const std::optional<QString> seq = anexonomes::ProximoExtrato(maior);
            // Without a next number no name can be formed: the user sees the text that was found,
            // and the rule returns an empty name.
            if (!seq) {
                MostraCaixa(QStringLiteral("Não foi possível formar o nome do arquivo: a sequência do último extrato "
                                           "gravado (\"%1\") não é numérica.")
                                .arg(maior.value_or(QString())),
                            QStringLiteral("Atenção"), MsgTipo::Aviso);
                return QString();
            }
            return anexonomes::NomeExtratoConta(exercicio(), *seq);
        };
        break;
    case ReativaConta:
        // The file name is built from the reactivation date, so a file cannot be chosen without
        // it; the focus goes to the field to be filled.
        a.validaEscolha = [gp] {
            if (gp->edicao()->value(QStringLiteral("DT_REATIVACAO")).isNull()) {
                MensagemOK(QStringLiteral("Informar a Data de Reativação da Conta"), MsgTipo::Personalizado);
                if (gp->edtDtReativacao)
                    gp->edtDtReativacao->setFocus();
                return false;
            }
            return true;
        };
        a.formaNome = [=] { return anexonomes::NomeReativaConta(dataDe("DT_REATIVACAO"), texto("CONTA")); };
        break;
    }
}

// The first source that exists wins: the caller's function, then the client record, then the data
// module's own value; without a data module the result is empty. It is trimmed because it goes
// into file names and is compared as text in paginaDoTipo.
QString TFrmRelacionarPDF::exercicio() const
{
    if (FContexto.exercicio)
        return FContexto.exercicio().trimmed();
    if (DM && DM->CadCli())
        return DM->CadCli()->Exercicio().trimmed();
    return DM ? DM->ZEVA_EXERCICIO.trimmed() : QString();
}

void TFrmRelacionarPDF::erro(const std::exception& e)
{
    MostraCaixa(QString::fromUtf8(e.what()), QStringLiteral("Erro"), MsgTipo::Erro);
}

void TFrmRelacionarPDF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Going on would hide the panel and the tabs in the middle of an edit.
    if (e->spontaneous())
        return;
    // AnexosAPI is decided once, as the screen is shown
    QString legenda;
    for (auto& g : FPaginas) {
        // Each page's attachment must be asked, since each keeps its own decision; for the title
        // the last non-empty text is enough.
        const QString r = g->anexo->DefineIntegracao();
        if (!r.isEmpty())
            legenda = r;
        g->painel->hide();
    }
    // A second show of the same window must not add the caption to the title again, hence the test
    // on FLegenda.
    if (!legenda.isEmpty() && FLegenda.isEmpty()) {
        FLegenda = legenda;
        setWindowTitle(windowTitle() + u' ' + legenda);
    }
    // No tab is visible until Buscar has loaded its list.
    for (int i = 0; i < FAbas->count(); ++i)
        FAbas->setTabVisible(i, false);
    // Both programme pages carry the same title for the user; only one is shown at a time.
    FAbas->setTabText(Programa2026, QStringLiteral("Programa"));
}

// Serves the grids and the widgets of the edit panels. Returning true swallows the key; false lets
// the watched widget handle it.
bool TFrmRelacionarPDF::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    for (auto& g : FPaginas) {
        if (o == g->grid) {
            // no record is deleted from these lists
            if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
                return true;
            return false;
        }
    }
    auto* w = qobject_cast<QWidget*>(o);
    // Combo boxes keep Enter and the arrows for their own list.
    if (!w || qobject_cast<QComboBox*>(w))
        return QDialog::eventFilter(o, e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
        // Enter on a focused button must still press it, while Down moves on even from a button.
        if (qobject_cast<QPushButton*>(w) && k->key() != Qt::Key_Down)
            return QDialog::eventFilter(o, e);
        focusNextChild();
        return true;
    }
    if (k->key() == Qt::Key_Up) {
        focusPreviousChild();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

TFrmRelacionarPDF::Pagina TFrmRelacionarPDF::paginaDoTipo(int indice) const
{
    switch (indice) {
    case 0:
        return Convenio;
    case 1:
        return ConvenioAditivo;
    case 2:
        return Comissao;
    case 3:
        // A text comparison, which orders four-digit years correctly: "2025" gives Programa,
        // "2026" and "2027" give Programa2026. An empty exercise sorts first and gives Programa.
        return exercicio() < QLatin1String("2026") ? Programa : Programa2026;
    case 4:
        return EncerraConta;
    case 5:
        return ExtratoConta;
    // Takes position 6, and also -1, which a combo box reports when nothing is selected.
    default:
        return ReativaConta;
    }
}

void TFrmRelacionarPDF::MudaTipo(int indice)
{
    const bool extrato = indice == 5;
    FLblPesquisa->setVisible(extrato);
    FEdtPesquisa->setVisible(extrato);
    // Cleared on each change, so a term typed earlier does not silently filter the next statement
    // search.
    FEdtPesquisa->clear();
}

// Loads or reloads a page's list. The statement page first rebuilds its SQL from the search field,
// so a reload after saving applies the text that is in the field then.
void TFrmRelacionarPDF::reabreLista(Pag& g)
{
    if (g.tipo == ExtratoConta) {
        const QString busca = FEdtPesquisa->text().trimmed();
        // Each half of the UNION has its own parameter name, and both receive the same pattern.
        const QString cond900 = busca.isEmpty() ? QString() : QStringLiteral("WHERE D.CONTA LIKE :PESQ900");
        const QString cond901 = busca.isEmpty() ? QString() : QStringLiteral("WHERE D.CONTA LIKE :PESQ901");
        g.qLista->setSQL(parteConta(900, QString(), cond900) + QStringLiteral("UNION ") + parteConta(901, QString(), cond901)
                         + QStringLiteral("ORDER BY 1, 2"));
        if (!busca.isEmpty()) {
            // The term may stand anywhere in the account number: "123" becomes "%123%" and finds
            // 0012345. It travels as a parameter and not as part of the SQL, so a quote in it
            // cannot break the statement.
            const QString padrao = u'%' + busca + u'%';
            g.qLista->setParam(QStringLiteral("PESQ900"), padrao);
            g.qLista->setParam(QStringLiteral("PESQ901"), padrao);
            g.lista->setParam(QStringLiteral("PESQ900"), padrao);
            g.lista->setParam(QStringLiteral("PESQ901"), padrao);
        }
    }
    g.lista->close();
    g.lista->open();
    g.grid->resizeColumnsToContents();
}

void TFrmRelacionarPDF::Buscar()
{
    for (int i = 0; i < FAbas->count(); ++i)
        FAbas->setTabVisible(i, false);
    Pag& g = pag(paginaDoTipo(FCbTipoArquivo->currentIndex()));
    // An edit left open on this page is cancelled first; its dataset must not be reloaded while a
    // record is being changed.
    fechaEdicao(g);
    try {
        reabreLista(g);
    } catch (const std::exception& e) {
        erro(e);
        // All the tabs were hidden above, so after a failed load none is shown rather than an old
        // list.
        return;
    }
    FAbas->setTabVisible(g.tipo, true);
    FAbas->setCurrentIndex(g.tipo);
}

void TFrmRelacionarPDF::IniciaEdicao(Pagina p, int linha)
{
    Pag& g = pag(p);
    // A visible panel means an edit is already running, and moving to another record would pull
    // the row from under it. The row index can also be stale or -1, so it is checked against the
    // current count.
    if (!g.lista->active() || linha < 0 || linha >= g.lista->recordCount() || g.painel->isVisible())
        return;
    try {
        // Moves the dataset to the clicked row; the values read below and the list fields shown by
        // mostraValores come from this current record.
        g.lista->setRecNo(linha);
        if (g.doc) {
            const fb::Value conta = g.lista->value(QStringLiteral("CONTA"));
            const fb::Value tipodoc = g.lista->value(QStringLiteral("TIPODOC"));
            g.qDoc->setParam(QStringLiteral("CONTA"), conta);
            g.qDoc->setParam(QStringLiteral("TIPODOC"), tipodoc);
            g.doc->setParam(QStringLiteral("CONTA"), conta);
            g.doc->setParam(QStringLiteral("TIPODOC"), tipodoc);
            g.doc->close();
            g.doc->open();
            if (g.doc->isEmpty()) {
                // the account's document row exists from the first double click on
                g.doc->append();
                g.doc->setValue(QStringLiteral("CONTA"), conta);
                g.doc->setValue(QStringLiteral("TIPODOC"), tipodoc);
                g.doc->post();
                // Saved at once, before the edit starts, so Cancelar undoes the changes but leaves
                // this new row in place.
                const ResultadoGravacao r = Grava(*FContexto.conexao, {&*g.doc});
                if (r.excecao)
                    std::rethrow_exception(r.excecao); // said below, as before the save
                if (!r.ok) {
                    MostraCaixa(QStringLiteral("Erro ao Gravar o Registro!!!"), QStringLiteral("Erro"), MsgTipo::Erro);
                    return;
                }
                // Loaded again so that the edit starts from the row as the database stored it.
                g.doc->close();
                g.doc->open();
            }
            const int i = kTiposDoc.indexOf(QRegularExpression(u'^' + tipodoc.toStringOrEmpty() + u'-'));
            g.cbTipoDoc->setCurrentIndex(i);
        }
        // The dataset enters edit before the attachment starts its own, and the panel appears only
        // after both succeeded; on an exception the list stays usable.
        g.edicao()->edit();
        g.anexo->IniciaEdicao();
    } catch (const std::exception& e) {
        erro(e);
        return;
    }
    g.painel->show();
    // Keeps the user from moving to another record during the edit; fechaEdicao enables it again.
    g.grid->setEnabled(false);
    mostraValores(g);
    g.edtNome->setFocus();
}

void TFrmRelacionarPDF::mostraValores(Pag& g)
{
    TClientDataSet* ds = g.edicao();
    if (!ds->active())
        return;
    for (const auto& [campo, e] : g.campos) {
        // On account pages the document row may lack a field that only the list has; the list
        // still stands on the chosen record, so it can supply the value.
        const TClientDataSet* fonte = ds->fieldIndex(campo) >= 0 ? ds : g.lista.get();
        e->setText(textoDe(fonte->value(campo)));
    }
    if (g.edtDtInativacao)
        g.edtDtInativacao->setText(textoDe(ds->value(QStringLiteral("DT_INATIVACAO"))));
    if (g.edtDtReativacao)
        g.edtDtReativacao->setText(textoDe(ds->value(QStringLiteral("DT_REATIVACAO"))));
    g.edtNome->setText(ds->value(g.anexo->campoNome()).toStringOrEmpty());
}

// Shared end of an edit: after saving, on Cancelar and before a new search. The state test makes
// it harmless when nothing is open, so callers need not check.
void TFrmRelacionarPDF::fechaEdicao(Pag& g)
{
    TClientDataSet* ds = g.edicao();
    if (ds->state() == DsState::Edit || ds->state() == DsState::Insert)
        ds->cancel();
    g.painel->hide();
    g.grid->setEnabled(true);
    if (g.lista->active())
        g.grid->resizeColumnsToContents(); // a new court name fits its column
}

void TFrmRelacionarPDF::EscolherArquivo(Pagina p)
{
    Pag& g = pag(p);
    try {
        g.anexo->EscolherArquivo();
    } catch (const std::exception& e) {
        erro(e);
    }
    // Also runs after a failure, so the panel shows what the record really holds.
    mostraValores(g);
}

void TFrmRelacionarPDF::Visualizar(Pagina p)
{
    try {
        pag(p).anexo->Visualizar();
    } catch (const std::exception& e) {
        erro(e);
    }
}

void TFrmRelacionarPDF::Confirmar(Pagina p)
{
    Pag& g = pag(p);
    TAnexoDigital::Resultado r;
    try {
        r = g.anexo->Salvar();
    } catch (const std::exception& e) {
        // service failures keep the edit open; nothing was written
        erro(e);
        return;
    }
    // Interrupted is not failed: the panel stays open with the user's values. Saved and refused
    // both close the edit below.
    if (r == TAnexoDigital::Resultado::Interrompido)
        return;
    fechaEdicao(g);
    try {
        // Account pages changed the document dataset, so the list still shows the old name and
        // must be read again. On the other pages the list itself was edited and already shows the
        // result.
        if (g.doc)
            reabreLista(g);
        else if (r == TAnexoDigital::Resultado::Falhou)
            g.lista->cancelUpdates(); // a refused row must not ride along with the next save
    } catch (const std::exception& e) {
        erro(e);
    }
}

void TFrmRelacionarPDF::Cancelar(Pagina p)
{
    fechaEdicao(pag(p));
}

void AbreRelacionarPDF(QWidget* owner)
{
    // Passes no context, so the constructor uses the application's connection and integration.
    // exec() returns only when the window closes, so the dialog can live on the stack.
    TFrmRelacionarPDF f(owner);
    f.exec();
}
