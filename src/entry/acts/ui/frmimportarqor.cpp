/*
 * Turns debt collections or cancellations chosen by the user into one write-off row for a debt
 * inscription. The upper grid picks the inscription, and a search fills an in-memory grid from the
 * local database or, for cancelled debts, from a method server. Marking rows adds their values to
 * running totals and remembers the date, year and revenue of the row marked last. The import
 * checks the typed fields and stores those totals, so the order is search, mark, import. Two thin
 * subclasses choose the tax or non-tax tables, and both are registered by name at the end.
 */
#include "entry/acts/ui/frmimportarqor.h"

#include "entry/pension/ui/frmprev.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/packet/packetreader.h"
#include "app/shared/excecao.h"
#include "app/shared/funcoes.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "components/ui/evfocus.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace orvek::entry {

using namespace orvek::app;

namespace {

// Blanks shown as spaces: an empty date reads "  /  /    ", as the tax product expects it.
const QString kMascaraData = QStringLiteral("99/99/9999; ");
const QString kFormatoTotal = QStringLiteral("###,###,##0.00");
// Looked for inside m_pasta when the user searches for a modality.
const QString kArquivoModalidadeQOR = QStringLiteral("MODALIDADE_BAIXA_DIVIDA_ATIVA.XML");

// The "IMPORTAR ?" cell as one of two images.
class MarcaImportar : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Replaces the letter of column 0 with an icon and passes the other columns through. An
    // identity proxy keeps row and column numbers, so a row clicked in the view is also the row
    // number in the dataset.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() != 0)
            return QIdentityProxyModel::data(index, role);
        // Anything but "S", null included, counts as not marked.
        const bool marcado = QIdentityProxyModel::data(index, Qt::EditRole).toString() == QLatin1String("S");
        // An empty text keeps the letter from being drawn beside the icon.
        if (role == Qt::DisplayRole)
            return QString();
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(marcado ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
        return QIdentityProxyModel::data(index, role);
    }
};

// A date typed "dd/mm/yyyy"; invalid for the empty mask or an impossible date.
QDate DataDigitada(const QString& texto)
{
    // Callers test isValid() on the result: btnPesquisarClick drops the whole period when either
    // date fails here.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

struct Movimento
{
    QVariant data, inscricao, ano, ficha, codrec, nomerec, conta, total;
};

// Both grids are read-only and select one whole row. Marks change through the click handlers,
// never by typing in a cell, because marca has to adjust the totals along with the letter.
QTableView* Lista(QWidget* pai)
{
    auto* g = new QTableView(pai);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

// Reads the method server's settings and replaces unusable numbers with defaults, so a bad setting
// does not keep the screen from opening.
platform::ConfiguracaoServidorMetodos ServidorQORDasConfiguracoes()
{
    platform::ConfiguracaoServidorMetodos c;
    c.host = ini::valorConfiguracao(QStringLiteral("ServidorQOR_Host"), QStringLiteral("127.0.0.1"));
    bool ok = false;
    const int porta = ini::valorConfiguracao(QStringLiteral("ServidorQOR_Porta"), QStringLiteral("3063")).toInt(&ok);
    // The range is checked before narrowing to 16 bits: "70000" would otherwise wrap to 4464. That
    // value, zero, a negative number or plain text all give 3063.
    c.porta = ok && porta > 0 && porta < 65536 ? quint16(porta) : quint16(3063);
    const int segundos = ini::valorConfiguracao(QStringLiteral("ServidorQOR_TempoLimite"), QStringLiteral("30")).toInt(&ok);
    // The setting is in seconds and the client takes milliseconds: "45" becomes 45000, while zero,
    // a negative number or text becomes 30000.
    c.tempoLimiteMs = (ok && segundos > 0 ? segundos : 30) * 1000;
    c.autentica = ini::valorConfiguracao(QStringLiteral("DSAutentica"));
    return c;
}

// Builds the widgets and prepares the queries but opens none of them; FormShow does that at the
// first showing. The connection is kept by reference and must outlive the dialog. The folder
// function is only stored here, so it is asked when the screen is shown.
TFrmImportarQOR::TFrmImportarQOR(TipoDivida tipo, TFDConnection& conn, std::function<QString()> pastaAplic,
                                 platform::ConfiguracaoServidorMetodos servidor, QWidget* parent)
    : QDialog(parent), m_tipo(tipo), m_conn(conn), m_pastaAplic(std::move(pastaAplic)), m_cfgServidor(std::move(servidor))
{
    const bool trib = tributaria();
    setObjectName(trib ? QStringLiteral("TFrmImportarQORTrib") : QStringLiteral("TFrmImportarQORNaoTrib"));
    setWindowTitle(QStringLiteral("ZOV - EV"));
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(trib ? QStringLiteral("Integração de Dados - RECEITA TRIBUTÁRIA - QOR")
                                      : QStringLiteral("Integração de Dados - RECEITA NÃO TRIBUTÁRIA - QOR"),
                                 this);
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    raiz->addWidget(cabecalho);
    raiz->addWidget(
        new QLabel(QStringLiteral("Indique a referência da Inscrição da Dívida Ativa que deseja importar os dados:"), this));

    // One suffix selects both tables: the tax screen works on ZOVEV_INSCDIVTRIB and
    // ZOVEV_BXDIVTRIB, the other on the NTRIB pair.
    const QString sufixo = trib ? QStringLiteral("TRIB") : QStringLiteral("NTRIB");
    m_qInsc = std::make_unique<TFDQuery>(&m_conn);
    m_cdsInsc = std::make_unique<TClientDataSet>(QStringLiteral("CdsInscDiv")
                                                 + (trib ? QStringLiteral("Trib") : QStringLiteral("NTrib")));
    m_cdsInsc->setProvider(m_qInsc.get());
    // The revenue name comes from a subquery limited to one row, so an inscription appears once
    // even if RECTAB repeats its CODRE, and with a null name if RECTAB lacks it. Descending order
    // puts the highest code first, which is the row FormShow selects.
    m_qInsc->setSQL(QStringLiteral("SELECT I.*, (SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = I.CODRE) AS NOMRE "
                                   "FROM ZOVEV_INSCDIV%1 I ORDER BY I.CODIGO DESC")
                        .arg(sufixo));
    m_qBx = std::make_unique<TFDQuery>(&m_conn);
    m_cdsBx = std::make_unique<TClientDataSet>(QStringLiteral("CdsBxDiv")
                                               + (trib ? QStringLiteral("Trib") : QStringLiteral("NTrib")));
    ProviderOptions o;
    // Names the table that receives the write-offs; the inscriptions dataset above gets no such
    // options, as this screen only reads it.
    o.updateTable = QStringLiteral("ZOVEV_BXDIV") + sufixo;
    o.updateMode = UpdateMode::WhereKeyOnly;
    m_cdsBx->setProvider(m_qBx.get(), o);
    // A refused row is skipped without a question to the user. btnImportarClick sees the failed
    // result, reports it and drops the pending row.
    m_cdsBx->onReconcileError = [](TClientDataSet&, const ApplyError&) { return ReconcileAction::Skip; };
    m_qBx->setSQL(QStringLiteral("SELECT * FROM ZOVEV_BXDIV%1 ORDER BY CODIGO").arg(sufixo));

    GridInscricao = Lista(this);
    GridInscricao->setObjectName(QStringLiteral("GridInscricao"));
    auto* modeloInsc = new DataSetModel(m_cdsInsc.get(), GridInscricao);
    if (trib)
        modeloInsc->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                                {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                                {QStringLiteral("DATAINSCRICAO"), QStringLiteral("Inscrição"), {}, false},
                                {QStringLiteral("ANOREF"), QStringLiteral("Ano Ref."), {}, false},
                                {QStringLiteral("CODRE"), QStringLiteral("Receita"), {}, false},
                                {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), {}, false},
                                {QStringLiteral("TIPO"), QStringLiteral("Tipo"), {}, false},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor"), kFormatoTotal, false}});
    else
        modeloInsc->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, false},
                                {QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                                {QStringLiteral("DATAINSCRICAO"), QStringLiteral("Inscrição"), {}, false},
                                {QStringLiteral("ANOREF"), QStringLiteral("Ano Ref."), {}, false},
                                {QStringLiteral("CODRE"), QStringLiteral("Receita"), {}, false},
                                {QStringLiteral("VALOR"), QStringLiteral("Valor"), kFormatoTotal, false},
                                {QStringLiteral("PROCESSOTCE"), QStringLiteral("Num.Processo TCE"), {}, false},
                                {QStringLiteral("CODIF"), QStringLiteral("Cód. Devedor"), {}, false},
                                {QStringLiteral("NOMRE"), QStringLiteral("Descrição da Receita"), {}, false},
                                {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, false}});
    GridInscricao->setModel(modeloInsc);
    // setModel creates the selection model, so it has to run first. The link matters because the
    // search and the import read the current record of m_cdsInsc, not the selection of the grid.
    modeloInsc->ligaSelecao(GridInscricao->selectionModel());
    raiz->addWidget(GridInscricao, 1);

    auto* pesquisa = new QGroupBox(QStringLiteral(" Opções para Pesquisar "), this);
    auto* lp = new QHBoxLayout(pesquisa);
    lp->addWidget(new QLabel(QStringLiteral(" Data de Movimento"), pesquisa));
    mkMovimento1 = new QLineEdit(pesquisa);
    mkMovimento1->setObjectName(QStringLiteral("mkMovimento1"));
    mkMovimento1->setInputMask(kMascaraData);
    EvFocus::followDateEntryRules(mkMovimento1);
    lp->addWidget(mkMovimento1);
    lp->addWidget(new QLabel(QStringLiteral("Até"), pesquisa));
    mkMovimento2 = new QLineEdit(pesquisa);
    mkMovimento2->setObjectName(QStringLiteral("mkMovimento2"));
    mkMovimento2->setInputMask(kMascaraData);
    EvFocus::followDateEntryRules(mkMovimento2);
    lp->addWidget(mkMovimento2);
    lp->addWidget(new QLabel(QStringLiteral(" Tipo de Situação "), pesquisa));
    comboSituacao = new QComboBox(pesquisa);
    comboSituacao->setObjectName(QStringLiteral("comboSituacao"));
    // The letter stored with each item, not its label, decides the source of the search: "B"
    // queries the local database and "C" goes to the server.
    comboSituacao->addItem(QStringLiteral("Baixada"), QStringLiteral("B"));
    comboSituacao->addItem(QStringLiteral("Cancelada"), QStringLiteral("C"));
    comboSituacao->setCurrentIndex(0);
    lp->addWidget(comboSituacao);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pesquisa);
    // In a dialog, push buttons are auto-default, so Enter in a field could press one. Switching
    // this off on the buttons keeps Enter from starting a search or an import.
    btnPesquisar->setAutoDefault(false);
    lp->addWidget(btnPesquisar);
    raiz->addWidget(pesquisa);
    raiz->addWidget(new QLabel(QStringLiteral("Obs: Para tipo de situação baixada, a pesquisa é\nprocessada pelo Dadire e para "
                                              "situação\ncancelada: diretamente pela base do QOR."),
                               this));

    raiz->addWidget(new QLabel(QStringLiteral("Resultado da Pesquisa"), this));
    // This dataset has no provider: carregaGrade fills it from a packet, and marking rows changes
    // memory only.
    m_cdsGrade = std::make_unique<TClientDataSet>(QStringLiteral("CdsGrade"));
    m_modeloGrade = std::make_unique<DataSetModel>(m_cdsGrade.get());
    // The mark must stay in column 0: MarcaImportar draws its icon there and the click handler
    // below reacts to that column.
    m_modeloGrade->setColumns({{QStringLiteral("Importar"), QStringLiteral("IMPORTAR ?"), {}, false},
                               {QStringLiteral("DATAMOVIM"), QStringLiteral("DATAMOVIM"), {}, false},
                               {QStringLiteral("INSCRICAO_DIV"), QStringLiteral("INSCRICAO_DIV"), {}, false},
                               {QStringLiteral("ANODIVIDA"), QStringLiteral("ANODIVIDA"), {}, false},
                               {QStringLiteral("FICHA"), QStringLiteral("FICHA"), {}, false},
                               {QStringLiteral("CODREC"), QStringLiteral("CODREC"), {}, false},
                               {QStringLiteral("NOMEREC"), QStringLiteral("NOMEREC"), {}, false},
                               {QStringLiteral("CONTA"), QStringLiteral("CONTA"), {}, false},
                               {QStringLiteral("TOTALBRUTO"), QStringLiteral("TOTALBRUTO"), kFormatoTotal, false}});
    auto* marcas = new MarcaImportar(this);
    marcas->setSourceModel(m_modeloGrade.get());
    Grade = Lista(this);
    Grade->setObjectName(QStringLiteral("Grade"));
    Grade->setModel(marcas);
    Grade->horizontalHeader()->setSectionsClickable(true);
    // value() gives an empty column description for an index out of range, so such a click is
    // ignored, as is a click before the first search.
    connect(Grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        const QString campo = m_modeloGrade->columns().value(coluna).field;
        if (!campo.isEmpty() && m_cdsGrade->active())
            m_cdsGrade->sortBy(campo);
    });
    // A single click toggles the mark, and only in the first column, so a row can be selected
    // elsewhere without touching the totals.
    connect(Grade, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.column() == 0)
            GradeCellClick(i.row());
    });
    // A double click copies the row's values to the filter fields, whatever the column.
    connect(Grade, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            GradeDblClick(i.row());
    });
    raiz->addWidget(Grade, 2);

    auto* totais = new QHBoxLayout;
    totais->addStretch();
    LabTotalBruto = new QLabel(this);
    LabTotalEncargos = new QLabel(this);
    LabTotalBruto->setAlignment(Qt::AlignRight);
    LabTotalEncargos->setAlignment(Qt::AlignRight);
    totais->addWidget(LabTotalBruto);
    totais->addWidget(LabTotalEncargos);
    raiz->addLayout(totais);
    raiz->addWidget(new QLabel(trib ? QStringLiteral("( OBS: Ocorrendo a visualização de receitas NÃO TRIBUTÁRIAS, certifique da "
                                                     "parametrização correta em:")
                                    : QStringLiteral("( OBS: Ocorrendo a visualização de receitas TRIBUTÁRIAS, certifique da "
                                                     "parametrização correta em:"),
                               this));
    raiz->addWidget(new QLabel(QStringLiteral("QOR > Tabelas Gerais > Empresas, Aba Cadastro/Bancos/Campo Contabilização das "
                                              "Receitas  )"),
                               this));

    auto* importar = new QGroupBox(QStringLiteral(" Opções para Importar"), this);
    auto* li = new QGridLayout(importar);
    // Makes a text field of the import box whose object name equals its member name, so the field
    // can be found by that name.
    auto campo = [importar](const char* nome) {
        auto* e = new QLineEdit(importar);
        e->setObjectName(QString::fromLatin1(nome));
        return e;
    };
    EdModalidade = campo("EdModalidade");
    auto* pesquisaMod = new QPushButton(QStringLiteral("..."), importar);
    pesquisaMod->setObjectName(QStringLiteral("PesquisaMod"));
    pesquisaMod->setAutoDefault(false);
    EdLei = campo("EdLei");
    EdMotivo = campo("EdMotivo");
    EdMotivo->setToolTip(QStringLiteral("Quando Modalidade= '1' ou '2' ou '3' ou '7', Motivo é obrigatório."));
    EdAnoLei = campo("EdAnoLei");
    EdFicha = campo("EdFicha");
    EdDataMovim = campo("EdDataMovim");
    EdDataMovim->setInputMask(kMascaraData);
    EvFocus::followDateEntryRules(EdDataMovim);
    EdCodRec = campo("EdCodRec");
    li->addWidget(new QLabel(QStringLiteral("Modalidade"), importar), 0, 0);
    li->addWidget(EdModalidade, 0, 1);
    li->addWidget(pesquisaMod, 0, 2);
    li->addWidget(new QLabel(QStringLiteral("Lei"), importar), 0, 3);
    li->addWidget(EdLei, 0, 4);
    li->addWidget(new QLabel(QStringLiteral("Motivo"), importar), 0, 5);
    li->addWidget(EdMotivo, 0, 6);
    li->addWidget(new QLabel(QStringLiteral("Ano Lei"), importar), 0, 7);
    li->addWidget(EdAnoLei, 0, 8);
    li->addWidget(new QLabel(QStringLiteral("Somente Ficha:"), importar), 1, 0);
    li->addWidget(EdFicha, 1, 1);
    li->addWidget(new QLabel(QStringLiteral("Somente Dt.Mov:"), importar), 1, 3);
    li->addWidget(EdDataMovim, 1, 4);
    li->addWidget(new QLabel(QStringLiteral("Somente Receita:"), importar), 1, 5);
    li->addWidget(EdCodRec, 1, 6);
    btnImportar = new QPushButton(QStringLiteral("Importar"), importar);
    btMarcar = new QPushButton(QStringLiteral("Marcar Opções"), importar);
    btDesmarcar = new QPushButton(QStringLiteral("Desmarcar Opções"), importar);
    for (QPushButton* b : {btnImportar, btMarcar, btDesmarcar})
        b->setAutoDefault(false);
    li->addWidget(btnImportar, 2, 0, 1, 2);
    li->addWidget(btMarcar, 2, 3, 1, 2);
    li->addWidget(btDesmarcar, 2, 5, 1, 2);
    raiz->addWidget(importar);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    BtnFechar->setAutoDefault(false);
    rodape->addWidget(BtnFechar);
    raiz->addLayout(rodape);

    connect(btnPesquisar, &QPushButton::clicked, this, &TFrmImportarQOR::btnPesquisarClick);
    connect(pesquisaMod, &QPushButton::clicked, this, &TFrmImportarQOR::PesquisaModClick);
    connect(btnImportar, &QPushButton::clicked, this, [this] { btnImportarClick(); });
    connect(btMarcar, &QPushButton::clicked, this, &TFrmImportarQOR::btMarcarClick);
    connect(btDesmarcar, &QPushButton::clicked, this, &TFrmImportarQOR::btDesmarcarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    zeraTotais();
    LabTotalBruto->setText(QStringLiteral("Total Bruto para Importar: 0.00"));
    LabTotalEncargos->setText(QStringLiteral("Total Encargos para Importar: 0.00"));
    resize(1000, 760);
}

TFrmImportarQOR::~TFrmImportarQOR()
{
    // The model works on m_cdsGrade through a raw pointer, so it goes first, whatever the order in
    // which the members are destroyed.
    m_modeloGrade.reset();
}

void TFrmImportarQOR::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    // Set before FormShow runs, so a show event arriving while an error message is open does not
    // load everything twice. Later showings keep the data and the chosen inscription.
    m_mostrado = true;
    FormShow();
}

// Opens both datasets and selects the first inscription. A failure is reported and the screen
// stays open; btnPesquisarClick and btnImportarClick test the inscriptions dataset again before
// using it.
void TFrmImportarQOR::FormShow()
{
    try {
        // Closing first makes open() read the table again.
        m_cdsInsc->close();
        m_cdsInsc->open();
        m_cdsBx->close();
        m_cdsBx->open();
        if (m_cdsInsc->recordCount() > 0) {
            m_cdsInsc->first();
            // Moves the grid's selection to the same first record as the dataset, so what is
            // highlighted is what the import will use.
            GridInscricao->setCurrentIndex(GridInscricao->model()->index(0, 0));
        }
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
    // Outside the try block, so a failure to open the tables does not leave the folder unset.
    // Without a folder function it is empty.
    m_pasta = m_pastaAplic ? m_pastaAplic() : QString();
}

// Changes the numbers alone; the labels follow when mostraTotais is called.
void TFrmImportarQOR::zeraTotais()
{
    m_bruto = Decimal();
    m_encargos = Decimal();
}

void TFrmImportarQOR::mostraTotais()
{
    LabTotalBruto->setText(QStringLiteral("Total Bruto para Importar: ")
                           + DataSetModel::formatValue(fb::Value(m_bruto), DsField{}, kFormatoTotal));
    LabTotalEncargos->setText(QStringLiteral("Total Encargos para Importar: ")
                              + DataSetModel::formatValue(fb::Value(m_encargos), DsField{}, kFormatoTotal));
}

// Loads the grid from either source of the search. Everything is checked and converted in a
// separate packet first, and m_cdsGrade is closed only at the end, so a packet that fails on the
// way leaves the earlier rows and marks in place.
void TFrmImportarQOR::carregaGrade(const DataPacket& origem)
{
    // The columns the grid needs; a packet without one of them fails the load.
    const QStringList campos = {QStringLiteral("DATAMOVIM"), QStringLiteral("INSCRICAO_DIV"), QStringLiteral("ANODIVIDA"),
                                QStringLiteral("FICHA"),     QStringLiteral("CODREC"),        QStringLiteral("NOMEREC"),
                                QStringLiteral("CONTA"),     QStringLiteral("TOTALBRUTO")};
    // Positions are looked up by name, so the source may order its columns differently or carry
    // extra ones.
    QList<int> indices;
    for (const QString& c : campos)
        indices << origem.requireField(c);
    // The grid has fixed types whatever the source sends, with the mark added in front of the
    // eight columns above.
    DataPacket g({{QStringLiteral("Importar"), PacketFieldType::String, 1},
                  {QStringLiteral("DATAMOVIM"), PacketFieldType::Date},
                  {QStringLiteral("INSCRICAO_DIV"), PacketFieldType::Integer},
                  {QStringLiteral("ANODIVIDA"), PacketFieldType::Integer},
                  {QStringLiteral("FICHA"), PacketFieldType::Integer},
                  {QStringLiteral("CODREC"), PacketFieldType::String, 20},
                  {QStringLiteral("NOMEREC"), PacketFieldType::String, 50},
                  {QStringLiteral("CONTA"), PacketFieldType::String, 20},
                  {QStringLiteral("TOTALBRUTO"), PacketFieldType::Fixed, 18, 2}});
    for (int r = 0; r < origem.rowCount(); ++r) {
        const int n = g.appendRow();
        // Rows arrive unmarked, which is why the totals are set to zero after a load.
        g.setValue(n, 0, QStringLiteral("N"));
        for (int k = 0; k < campos.size(); ++k) {
            QVariant v = origem.value(r, indices.at(k));
            // The target column holds a plain date, so a time of day sent by the source is cut
            // off.
            if (k == 0 && v.userType() == QMetaType::QDateTime)
                v = v.toDateTime().date();
            // TOTALBRUTO goes through Decimal and not through a floating-point number. A decimal
            // comma is turned into a point: "1234,5" is stored as "1234.50". A null value stays
            // null.
            if (k == 7 && v.isValid())
                v = Decimal::fromString(v.toString().replace(QLatin1Char(','), QLatin1Char('.'))).toString(2);
            // Inscription, year and ficha go into integer columns; null is left alone, since toInt
            // would turn it into 0.
            if ((k == 1 || k == 2 || k == 3) && v.isValid())
                v = v.toInt();
            // Shifted by one because of the mark: DATAMOVIM, k = 0, goes to column 1 and
            // TOTALBRUTO, k = 7, to column 8.
            g.setValue(n, k + 1, v);
        }
    }
    m_cdsGrade->close();
    m_cdsGrade->loadFromPacket(g);
    if (m_cdsGrade->recordCount() > 0)
        m_cdsGrade->first();
}

// Fills the grid for the chosen situation and starts the totals afresh. The inscription's entity
// is required for both situations, though only the server call sends it.
void TFrmImportarQOR::btnPesquisarClick()
{
    if (!m_cdsInsc->active() || m_cdsInsc->recordCount() == 0
        || m_cdsInsc->value(QStringLiteral("EMPRESA")).toStringOrEmpty().trimmed().isEmpty()) {
        MensagemOK(QStringLiteral("Entidade não definida ou referência da Dívida Ativa não indicada!"),
                   MsgTipo::Personalizado);
        btnPesquisar->setFocus();
        return;
    }
    // The waiting window lives as long as this pointer, and m_esperaAberta follows it on both ways
    // out.
    auto espera = std::make_unique<TfrmAguardeVista>(this);
    espera->mostra();
    m_esperaAberta = true;
    try {
        if (comboSituacao->currentData().toString() == QLatin1String("B")) {
            // Collections of an earlier exercise's debt on revenues whose eleventh character is
            // 3 or 4: tax revenues ("11...") on the tax screen, the others on the non-tax one.
            QString sql = QStringLiteral(
                "SELECT CAST(R.DTLAN AS DATE) AS DATAMOVIM, 0 AS INSCRICAO_DIV, CAST(R.ANO_DIVIDA AS INTEGER) AS ANODIVIDA, "
                "R.FICHA AS FICHA, F.CODRE AS CODREC, T.NOMRE AS NOMEREC, R.CONTA AS CONTA, R.VAREC AS TOTALBRUTO "
                "FROM RECEIT R JOIN RECDIS F ON F.FICHA = R.FICHA AND F.DB IS NOT DISTINCT FROM R.DB "
                "JOIN RECTAB T ON T.CODRE = F.CODRE "
                "WHERE R.ANO_DIVIDA IS NOT NULL AND R.ANO_DIVIDA NOT IN (SELECT MEXER FROM CADCLI) AND ");
            // With the condition below, '11125001033' appears on the tax screen and '19130000003'
            // on the other; both have 3 in the eleventh place. A code shorter than eleven
            // characters has nothing in that place and is left out.
            sql += tributaria() ? QStringLiteral("(F.CODRE LIKE '11%')") : QStringLiteral("NOT (F.CODRE LIKE '11%')");
            // the session's partition: kept by the dataset layer
            sql += QStringLiteral(" AND (SUBSTRING(F.CODRE FROM 11 FOR 1) IN ('3', '4'))");
            const QDate de = DataDigitada(mkMovimento1->text());
            const QDate ate = DataDigitada(mkMovimento2->text());
            // The period counts only when both dates are valid; with one of them missing, the
            // search is not limited by date. BETWEEN includes both end dates.
            const bool periodo = de.isValid() && ate.isValid();
            if (periodo)
                sql += QStringLiteral(" AND R.DTLAN BETWEEN :DE AND :ATE");
            TFDQuery q(&m_conn);
            q.setSQL(sql);
            // The parameters exist in the SQL only when the period was added to it, so they are
            // set under the same condition.
            if (periodo) {
                q.setParam(QStringLiteral("DE"), fb::Value(de));
                q.setParam(QStringLiteral("ATE"), fb::Value(ate));
            }
            q.open();
            // Uses the field names that carregaGrade requires, so local rows take the same path as
            // a packet from the server.
            DataPacket p({{QStringLiteral("DATAMOVIM"), PacketFieldType::Date},
                          {QStringLiteral("INSCRICAO_DIV"), PacketFieldType::Integer},
                          {QStringLiteral("ANODIVIDA"), PacketFieldType::Integer},
                          {QStringLiteral("FICHA"), PacketFieldType::Integer},
                          {QStringLiteral("CODREC"), PacketFieldType::String, 20},
                          {QStringLiteral("NOMEREC"), PacketFieldType::String, 50},
                          {QStringLiteral("CONTA"), PacketFieldType::String, 20},
                          {QStringLiteral("TOTALBRUTO"), PacketFieldType::Fixed, 18, 2}});
            // Columns are read by position, so the order of the SELECT list must match the packet:
            // 0 is the date, 4 the revenue code and 7 the value. A null becomes an invalid
            // QVariant rather than a zero or an empty text.
            for (const QList<fb::Value>& linha : q.rows()) {
                const int n = p.appendRow();
                p.setValue(n, 0, linha.at(0).isNull() ? QVariant() : QVariant(linha.at(0).toDate()));
                for (int k : {1, 2, 3})
                    p.setValue(n, k, linha.at(k).isNull() ? QVariant() : QVariant(linha.at(k).toInt()));
                // Text is cut to the width declared in the packet: 50 characters for the revenue
                // name at index 5, 20 for the code and the account.
                for (int k : {4, 5, 6})
                    p.setValue(n, k,
                               linha.at(k).isNull() ? QVariant() : QVariant(linha.at(k).toString().left(k == 5 ? 50 : 20)));
                p.setValue(n, 7, linha.at(7).isNull() ? QVariant() : QVariant(linha.at(7).toDecimal().toString(2)));
            }
            carregaGrade(p);
        } else {
            // Created at the first search for cancelled debts and kept for later ones; a user who
            // searches only "Baixada" never needs the server.
            if (!m_servidor)
                m_servidor = std::make_unique<platform::ClienteServidorMetodos>(m_cfgServidor);
            m_servidor->conecta();
            platform::TdtmFinanceiroClient cliente(m_servidor.get());
            // displayText keeps the blanks of the mask, which text() would strip, so an empty date
            // is sent as "  /  /    ". Unlike the local query, this one receives the dates as
            // typed, without a check here.
            const QByteArray pacote = cliente._ConsultaDividaAtivaManual(
                m_cdsInsc->value(QStringLiteral("EMPRESA")).toStringOrEmpty(), QString(), QString(), QString(),
                mkMovimento1->displayText(), mkMovimento2->displayText(),
                tributaria() ? QStringLiteral("TRIB") : QStringLiteral("NTRIB"), QStringLiteral("C"));
            carregaGrade(readPacket(pacote, QStringLiteral("_ConsultaDividaAtivaManual")));
        }
        // Reached only after a successful load: the new rows are unmarked, so sums from the
        // earlier rows no longer apply. After a failure both the old rows and their totals stay.
        zeraTotais();
        mostraTotais();
    } catch (...) {
        // The waiting window is closed before the error is shown, so it does not stay open around
        // the message.
        espera.reset();
        m_esperaAberta = false;
        TrataExcecao(std::current_exception()); // the grid keeps its rows
        return;
    }
    espera.reset();
    m_esperaAberta = false;
}

// Writes the mark of one row and moves its value into or out of the totals. The row must not
// already be in the wanted state, or its value would be counted twice; GradeCellClick passes the
// opposite state and marcaFicha skips such rows. Callers refresh the labels afterwards.
void TFrmImportarQOR::marca(int linha, bool marcar)
{
    m_cdsGrade->setRecNo(linha);
    // A null value counts as zero, so the row can still be marked.
    const Decimal valor = m_cdsGrade->value(QStringLiteral("TOTALBRUTO")).isNull()
                              ? Decimal()
                              : m_cdsGrade->value(QStringLiteral("TOTALBRUTO")).toDecimal();
    // Codes beginning with 1913 count as charges and the rest as principal. Marking 100.00 on
    // '11125001033' and 5.50 on '19130000003' gives a gross total of 100.00 and charges of 5.50.
    const bool encargo = m_cdsGrade->value(QStringLiteral("CODREC")).toStringOrEmpty().startsWith(QLatin1String("1913"));
    // A reference, so the addition or subtraction below acts directly on the chosen total.
    Decimal& total = encargo ? m_encargos : m_bruto;
    m_cdsGrade->edit();
    m_cdsGrade->setValue(QStringLiteral("Importar"), fb::Value(marcar ? QStringLiteral("S") : QStringLiteral("N")));
    m_cdsGrade->post();
    if (marcar) {
        total += valor;
        // The import stores one row for all marks, so it takes date, year and revenue from the row
        // marked last. A DATAMOVIM of 10/03/2025 gives the year "2025"; without a date the year is
        // empty. Unmarking leaves these three as they are.
        m_dataBaixa = m_cdsGrade->value(QStringLiteral("DATAMOVIM")).toDate();
        m_anoRef = m_dataBaixa.isValid() ? QString::number(m_dataBaixa.year()) : QString();
        m_codRec = m_cdsGrade->value(QStringLiteral("CODREC")).toStringOrEmpty();
    } else {
        total -= valor;
    }
}

void TFrmImportarQOR::GradeCellClick(int linha)
{
    // Record numbers run from 0 to recordCount() - 1, like the rows of the view.
    if (!m_cdsGrade->active() || linha < 0 || linha >= m_cdsGrade->recordCount())
        return;
    m_cdsGrade->setRecNo(linha);
    // Passes the opposite of the present mark, as marca requires; a null mark counts as unmarked
    // and becomes "S".
    marca(linha, m_cdsGrade->value(QStringLiteral("Importar")).toStringOrEmpty() != QLatin1String("S"));
    mostraTotais();
}

void TFrmImportarQOR::btMarcarClick()
{
    marcaFicha(true);
}

void TFrmImportarQOR::btDesmarcarClick()
{
    marcaFicha(false);
}

// The rows of "Somente Ficha:" not yet in the wanted state, in list order (the last one marked
// becomes the row marked last); nothing without a ficha.
void TFrmImportarQOR::marcaFicha(bool marcar)
{
    bool ok = false;
    // Read as a number and compared below as its plain text, so "0012" finds ficha 12. An empty
    // field or letters leave the grid as it is.
    const int ficha = EdFicha->text().trimmed().toInt(&ok);
    if (!ok || !m_cdsGrade->active())
        return;
    for (int i = 0; i < m_cdsGrade->recordCount(); ++i) {
        m_cdsGrade->setRecNo(i);
        const bool marcado = m_cdsGrade->value(QStringLiteral("Importar")).toStringOrEmpty() == QLatin1String("S");
        // Rows already in the wanted state are passed over, so pressing the button twice does not
        // add their values again.
        if (m_cdsGrade->value(QStringLiteral("FICHA")).toStringOrEmpty() == QString::number(ficha) && marcado != marcar)
            marca(i, marcar);
    }
    mostraTotais();
    // marca and this loop move the current record, so the grid is put back on its first row.
    if (m_cdsGrade->recordCount() > 0)
        m_cdsGrade->first();
}

// Copies the row to the "Somente" fields and changes no mark. The ficha copied here is the one
// used by the two buttons that mark and unmark.
void TFrmImportarQOR::GradeDblClick(int linha)
{
    if (!m_cdsGrade->active() || linha < 0 || linha >= m_cdsGrade->recordCount())
        return;
    m_cdsGrade->setRecNo(linha);
    EdFicha->setText(m_cdsGrade->value(QStringLiteral("FICHA")).toStringOrEmpty());
    const QDate d = m_cdsGrade->value(QStringLiteral("DATAMOVIM")).toDate();
    EdDataMovim->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    EdCodRec->setText(m_cdsGrade->value(QStringLiteral("CODREC")).toStringOrEmpty());
}

// Offers the modalities from the file in the court folder. If nothing is chosen, or the chosen row
// has no MBDA_CODIGO, what was typed stays; an error is shown and also leaves the field alone.
void TFrmImportarQOR::PesquisaModClick()
{
    try {
        const LinhaPesquisa l = PesquisaInternaDivida()(QStringLiteral("T.I. MODALIDADE BAIXA"),
                                                        QDir(m_pasta).filePath(kArquivoModalidadeQOR), this);
        if (l && l->contains(QStringLiteral("MBDA_CODIGO")))
            EdModalidade->setText(l->value(QStringLiteral("MBDA_CODIGO")).toStringOrEmpty());
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
}

// The result is false every time, so a check can show its message, move the focus and leave
// btnImportarClick in one return statement.
bool TFrmImportarQOR::aviso(const QString& texto, QWidget* foco)
{
    MensagemOK(texto, MsgTipo::Aviso);
    if (foco)
        foco->setFocus();
    return false;
}

// Checks run one after another and the first that fails ends the import with its own message.
// Nothing is added to the write-offs dataset until they have all passed, and true is returned only
// after the row was stored.
bool TFrmImportarQOR::btnImportarClick()
{
    if (!m_cdsInsc->active() || m_cdsInsc->recordCount() == 0
        || m_cdsInsc->value(QStringLiteral("CODIGO")).toStringOrEmpty().trimmed().isEmpty())
        return aviso(QStringLiteral("Indique a referência da Inscrição da Dívida Ativa que deseja importar os dados !"),
                     GridInscricao);
    const QString modalidade = EdModalidade->text().trimmed();
    const QString motivo = EdMotivo->text().trimmed();
    const QString lei = EdLei->text().trimmed();
    const QString anoLei = EdAnoLei->text().trimmed();
    if (modalidade.isEmpty())
        return aviso(QStringLiteral("Campo Modalidade é Obrigatório !"), EdModalidade);
    // Modalities 1, 2 and 3 need a law, its year and a reason; 7 needs the reason only; any other
    // needs all three empty. So 7 with a law is refused, and 5 with a reason too. The comparison
    // is on text: "01" is not "1".
    const bool comLei
        = modalidade == QLatin1String("1") || modalidade == QLatin1String("2") || modalidade == QLatin1String("3");
    const bool comMotivo = comLei || modalidade == QLatin1String("7");
    if (comMotivo && motivo.isEmpty())
        return aviso(QStringLiteral("Campo Motivo Obrigatório!!!"), EdMotivo);
    if (!comMotivo && !motivo.isEmpty())
        return aviso(QStringLiteral(
                         "Campo Motivo não deve ser preenchido quando a Modalidade da Baixar for diferente de 1, 2, 3 e 7!!!"),
                     EdMotivo);
    if (comLei) {
        if (lei.isEmpty())
            return aviso(QStringLiteral("Campo Lei Obrigatório, quando a Modalidade da Baixa igual a 1, 2 ou 3 !"), EdLei);
        if (anoLei.isEmpty())
            return aviso(QStringLiteral("Campo Ano Lei Obrigatório, quando a Modalidade da Baixa igual a 1, 2 ou 3 !"),
                         EdAnoLei);
        // Number and year are looked up together. A failed lookup and a law not found both stop
        // the import, but with different messages.
        bool existe = false;
        try {
            existe = LeiCadastrada(m_conn, lei, anoLei);
        } catch (...) {
            TrataExcecao(std::current_exception());
            return false;
        }
        if (!existe) {
            MensagemOK(QStringLiteral("Campo de LEI e Ano da Lei não existem no cadastro de LEIS !"), MsgTipo::Erro);
            EdLei->setFocus();
            return false;
        }
    } else {
        if (!lei.isEmpty())
            return aviso(QStringLiteral(
                             "Campo Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"),
                         EdLei);
        if (!anoLei.isEmpty())
            return aviso(
                QStringLiteral(
                    "Campo Ano Lei não deve ser preenchido quando as Modalidade da Baixa for diferente de 1, 2 e 3!!!"),
                EdAnoLei);
    }
    // Only charges marked (or nothing): no write-off to store, and the user is told so.
    if (m_bruto.sign() <= 0) {
        // The test looks at the principal alone: charges of 5.50 with a gross total of 0.00 end
        // here.
        MensagemOK(QStringLiteral("Nenhum dado importado !"), MsgTipo::Aviso);
        return false;
    }
    bool ok = false;
    try {
        TClientDataSet& bx = *m_cdsBx;
        // One row carries the sums of all marked rows; they are not stored one by one.
        bx.append();
        bx.setValue(QStringLiteral("CODIGO"), fb::Value(0));
        // Partition and CODINSC come from the inscription selected now, which ties the write-off
        // to it even if the search was made with another one selected.
        bx.setValue(QStringLiteral("DB"), m_cdsInsc->value(QStringLiteral("DB")));
        bx.setValue(QStringLiteral("CODINSC"), m_cdsInsc->value(QStringLiteral("CODIGO")));
        bx.setValue(QStringLiteral("DTBAIXA"), fb::Value(m_dataBaixa));
        bx.setValue(QStringLiteral("VLRPRINCIPAL"), fb::Value(m_bruto));
        bx.setValue(QStringLiteral("VLRENCARGOS"), fb::Value(m_encargos));
        bx.setValue(QStringLiteral("MODALIDADE"), fb::Value(modalidade));
        // Optional fields left empty are stored as null, not as empty text or zero.
        bx.setValue(QStringLiteral("MOTIVO"), motivo.isEmpty() ? fb::Value() : fb::Value(motivo));
        bx.setValue(QStringLiteral("LEI_NUMERO"), lei.isEmpty() ? fb::Value() : fb::Value(lei.toInt()));
        bx.setValue(QStringLiteral("ANOLEI"), anoLei.isEmpty() ? fb::Value() : fb::Value(anoLei));
        // These columns are filled for the non-tax table only. The entity comes from the
        // inscription, while year and revenue come from the row marked last.
        if (!tributaria()) {
            bx.setValue(QStringLiteral("EMPRESA"), m_cdsInsc->value(QStringLiteral("EMPRESA")));
            bx.setValue(QStringLiteral("DTINSC"), fb::Value(m_dataBaixa));
            bx.setValue(QStringLiteral("ANOREF"), m_anoRef.isEmpty() ? fb::Value() : fb::Value(m_anoRef));
            bx.setValue(QStringLiteral("CODRE"), m_codRec.isEmpty() ? fb::Value() : fb::Value(m_codRec));
        }
        // post only leaves the row pending in the dataset; Grava sends it to the database, and its
        // result decides between the two messages below.
        bx.post();
        ok = MostraMotivoGravacao(Grava(m_conn, {&bx}, {.tolerancia = -1}));
    } catch (const std::exception& e) {
        // An exception is shown here and then treated like a refused save, so the pending row is
        // dropped in both cases.
        TrataErroGravacao(QString::fromUtf8(e.what()));
        ok = false;
    }
    if (!ok) {
        // The refused write-off is dropped, so that the next import does not store it too.
        m_cdsBx->cancelUpdates();
        MensagemOK(QStringLiteral("Erro ao Importar os Registros !"), MsgTipo::Erro);
        return false;
    }
    MensagemOK(QStringLiteral("Importação realizada com Sucesso !"), MsgTipo::Informacao);
    // With the totals at zero, pressing the button again ends in "Nenhum dado importado !" instead
    // of storing the same sums twice.
    zeraTotais();
    mostraTotais();
    return true;
}

// Adds nothing but the debt type, from which the base derives titles, tables, columns and filters.
TFrmImportarQORTrib::TFrmImportarQORTrib(TFDConnection& conn, std::function<QString()> pastaAplic,
                                         platform::ConfiguracaoServidorMetodos servidor, QWidget* parent)
    : TFrmImportarQOR(TipoDivida::Tributaria, conn, std::move(pastaAplic), std::move(servidor), parent)
{
}

TFrmImportarQORNaoTrib::TFrmImportarQORNaoTrib(TFDConnection& conn, std::function<QString()> pastaAplic,
                                               platform::ConfiguracaoServidorMetodos servidor, QWidget* parent)
    : TFrmImportarQOR(TipoDivida::NaoTributaria, conn, std::move(pastaAplic), std::move(servidor), parent)
{
}

namespace {

// Finds the main window by name and asks it for the folder; without that window the result is
// empty. It is passed on as a function, so the question is put when a screen is first shown, not
// when the screens are registered.
QString PastaAplicPrograma()
{
    auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
    return f ? f->VerSeTemProgAplic() : QString();
}

} // namespace

// Registers a factory for each screen under its class name. The factories run when a screen is
// opened, so this can be called before the data module exists.
void RegistraTelasImportarQOR()
{
    ui::RegistraTelaManual(QStringLiteral("TFrmImportarQORTrib"), [](QWidget* dono) -> QWidget* {
        // Without the data module there is no connection to work on, so no screen is made and the
        // caller gets null.
        if (!DM)
            return nullptr;
        // The server settings are read at each opening, so a changed setting takes effect the next
        // time the screen is opened. The new dialog belongs to dono through Qt's parent rule.
        return new TFrmImportarQORTrib(DM->Conexao, PastaAplicPrograma, ServidorQORDasConfiguracoes(), dono);
    });
    ui::RegistraTelaManual(QStringLiteral("TFrmImportarQORNaoTrib"), [](QWidget* dono) -> QWidget* {
        if (!DM)
            return nullptr;
        return new TFrmImportarQORNaoTrib(DM->Conexao, PastaAplicPrograma, ServidorQORDasConfiguracoes(), dono);
    });
}

} // namespace orvek::entry
