// The generation form: its making (the tabs and their controls, the entity list) and
// the program's ways of opening it.
#include "generation/ui/frmgeraaplic.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/shared/mensagens.h"
#include "components/ui/edateed.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/ui/frmgeraaplic_comum.h"
#include "generation/ui/modelologgeracao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace PartidaGeracao;

namespace {

// Sizes the text table and bounds the loop in montarTela that makes one checkbox per entry. The
// position in the list fixes the checkbox: index 4, "5 - Homologada", becomes CkSit05. A text
// inserted in the middle would shift the names of those after it, so the order has to keep
// following the numbers in the texts.
constexpr int NumSituacoes = 13;
const char* const TextosSituacao[NumSituacoes] = {"1 - Aberta",
                                                  "2 - Abertura Retificada",
                                                  "3 - Cancelada",
                                                  "4 - Prorrogada",
                                                  "5 - Homologada",
                                                  "6 - Homologação Retificada",
                                                  "7 - Fracassada",
                                                  "8 - Deserta",
                                                  "9 - Anulada",
                                                  "10 - Revogada",
                                                  "11 - Suspensa/Paralisada",
                                                  "12 - Adesão à Ata de R.P.",
                                                  "13 - Reaberta"};

// A title in bold, as every tab and the situations' panel open.
QLabel* tituloEmNegrito(const QString& texto)
{
    auto* titulo = new QLabel(texto);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    return titulo;
}

} // namespace

TFrmGeraAplic::TFrmGeraAplic(const TContextoFormGeracao& contexto, QWidget* parent) : QWidget(parent), m_ctx(contexto)
{
    setObjectName(QStringLiteral("FrmGeraAplic"));
    setWindowTitle(QStringLiteral("Gerador XML (Aplic)"));
    // From here on the form works through these two pointers. A log or hash list from the context
    // is borrowed and has to outlive the form; without one the form's own member serves. Both are
    // set before montarTela, because montarAbaErros hands m_log to the log model.
    m_log = m_ctx.log ? m_ctx.log : &m_logProprio;
    m_hash = m_ctx.hash ? m_ctx.hash : &m_hashProprio;
    // A database in the context wins over the connection. With a connection alone the form makes
    // the wrapper, owns it in m_baseProprio and enters it in its own copy of the context; the
    // caller's context is not changed.
    if (!m_ctx.base && m_ctx.conexao) {
        m_baseProprio = std::make_unique<TBaseGeracaoFb>(*m_ctx.conexao);
        m_ctx.base = m_baseProprio.get();
    }
    montarTela();
}

TFrmGeraAplic::~TFrmGeraAplic()
{
    // Whatever happened before, the session's audit logging is on again.
    try {
        logLigado(true);
    } catch (...) {
    }
}

IBaseGeracao& TFrmGeraAplic::base()
{
    // Turns a missing database into an error with a readable message instead of a null
    // dereference. The pointer is null when the context held neither a database nor a connection;
    // the form is built all the same.
    if (!m_ctx.base)
        throw ErroGeracao(QStringLiteral("Sem conexão com a base de dados do exercício."));
    return *m_ctx.base;
}

// ---------------------------------------------------------------- layout

void TFrmGeraAplic::montarTela()
{
    auto* raiz = new QVBoxLayout(this);
    PageGeral = new QTabWidget;
    PageGeral->setObjectName(QStringLiteral("PageGeral"));
    // Each builder returns its page and sets the control members on the way, so those members are
    // null until its call. The situations' panel at the end needs TabGeracao with its layout
    // already made.
    TabGeracao = montarAbaGeracao();
    TabErros = montarAbaErros();
    TabEscolha = montarAbaEscolha();
    TabSQL = new QWidget;
    {
        auto* l = new QVBoxLayout(TabSQL);
        Memo1 = new QPlainTextEdit;
        Memo1->setObjectName(QStringLiteral("Memo1"));
        Memo1->setReadOnly(true);
        Memo1->installEventFilter(this);
        l->addWidget(Memo1);
    }
    PageGeral->addTab(TabGeracao, QStringLiteral("Geração de Arquivos"));
    PageGeral->addTab(TabErros, QStringLiteral("Log de Erros"));
    PageGeral->addTab(TabEscolha, QStringLiteral("Escolha os XMLs"));
    PageGeral->addTab(TabSQL, QStringLiteral("SQL dos Arquivos"));
    raiz->addWidget(PageGeral, 1);

    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    BtnConfirma = new QPushButton(QStringLiteral("Iniciar Geração"));
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"));
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(BtnConfirma);
    barra->addWidget(BtnFechar);
    raiz->addLayout(barra);
    connect(BtnConfirma, &QPushButton::clicked, this, [this] { BtnConfirmaClick(); });
    connect(BtnFechar, &QPushButton::clicked, this, [this] { BtnFecharClick(); });
    // Ctrl+F11 from any control of the form
    auto* modoSql = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11), this);
    modoSql->setContext(Qt::WidgetWithChildrenShortcut);
    connect(modoSql, &QShortcut::activated, this, [this] { AtivarModoSql(); });

    // The panel of the bid-document situations, hidden until a send date is chosen.
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::Box);
    painel->setAutoFillBackground(true);
    pnSituacao_Licitacao = painel;
    pnSituacao_Licitacao->setObjectName(QStringLiteral("pnSituacao_Licitacao"));
    {
        auto* g = new QGridLayout(pnSituacao_Licitacao);
        g->addWidget(tituloEmNegrito(QStringLiteral("Critérios para geração do PROCESSO_LICITATORIO_DOCUMENTO")), 0, 0, 1, 2);
        CkTodas = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todas as Situações dos Documentos"));
        g->addWidget(CkTodas, 1, 0, 1, 2);
        for (int i = 0; i < NumSituacoes; ++i) {
            auto* c = new QCheckBox(QString::fromUtf8(TextosSituacao[i]));
            // Padded to two digits: i = 0 gives CkSit01 and i = 12 gives CkSit13. The list keeps
            // the same order, so CkSit[i] is the box of situation i + 1.
            c->setObjectName(QStringLiteral("CkSit%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            CkSit << c;
            // Seven boxes a column, from grid row 2 down: i = 6 lands in row 8 of column 0, i = 7
            // in row 2 of column 1, i = 12 in row 7 of column 1. Row 9 stays free for the Ok
            // button. More than 14 situations would need a third column and wider spans for the
            // two rows above.
            g->addWidget(c, 2 + i % 7, i / 7);
        }
        auto* ok = new QPushButton(QStringLiteral("Ok"));
        ok->setObjectName(QStringLiteral("Button1"));
        g->addWidget(ok, 9, 1, Qt::AlignRight);
        // Ok applies nothing by itself: it hides the panel, and the choices stay readable as the
        // checked state of the boxes in CkSit.
        connect(ok, &QPushButton::clicked, pnSituacao_Licitacao, &QWidget::hide);
        connect(CkTodas, &QCheckBox::clicked, this, [this] { CkTodasClick(); });
    }
    // below the inputs it refers to, above the file list, which it moves down while it is
    // shown instead of covering it
    pnSituacao_Licitacao->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Position 1 comes right after the input grid, at 0, and pushes LstArqs to 2. The cast holds
    // because montarAbaGeracao gives the tab a QVBoxLayout; another layout type there would break
    // it. The insertion also makes the tab the panel's parent in place of the form.
    static_cast<QVBoxLayout*>(TabGeracao->layout())->insertWidget(1, pnSituacao_Licitacao);
    pnSituacao_Licitacao->hide();
}

QWidget* TFrmGeraAplic::montarAbaGeracao()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* entrada = new QGridLayout;
    ComboTIPO = new QComboBox;
    ComboTIPO->setObjectName(QStringLiteral("ComboTIPO"));
    ComboTIPO->addItems(TiposDeGeracao());
    CbMes = new QComboBox;
    CbMes->setObjectName(QStringLiteral("CbMes"));
    CbMes->addItems(Meses());
    LbMesRef = new QLabel(QStringLiteral("Mês de Referência"));
    EdDtTemp = new TEvDateEdit;
    EdDtTemp->setObjectName(QStringLiteral("EdDtTemp"));
    EdDtTemp->hide();
    BtnLicitacao = new QPushButton(QStringLiteral("Licitações"));
    BtnLicitacao->setObjectName(QStringLiteral("BtnLicitacao"));
    BtnLicitacao->setEnabled(false);
    LbJaProc = new QLabel(QStringLiteral("Já Processado ?"));
    LbJaProc->hide();
    LbEnvioTCE = new QLabel;
    LbEnvioTCE->setObjectName(QStringLiteral("LbEnvioTCE"));
    Cbent = new QComboBox;
    Cbent->setObjectName(QStringLiteral("Cbent"));
    EdtLocal = new QLineEdit;
    EdtLocal->setObjectName(QStringLiteral("EdtLocal"));
    BtnAbre = new QPushButton(QStringLiteral("..."));
    BtnAbre->setObjectName(QStringLiteral("BtnAbre"));
    BtnAbre->setToolTip(QStringLiteral("Selecione onde o Arquivo será Gerado"));

    entrada->addWidget(new QLabel(QStringLiteral("Tipo de Geração")), 0, 0);
    entrada->addWidget(ComboTIPO, 1, 0);
    entrada->addWidget(LbMesRef, 0, 1);
    // The month list, the send date and the bids button share one grid cell. The form starts on
    // the month, with the date editor hidden and the button disabled, so changing to a send date
    // takes a switch of visibility and no new layout.
    auto* mes = new QHBoxLayout;
    mes->addWidget(CbMes);
    mes->addWidget(EdDtTemp);
    mes->addWidget(BtnLicitacao);
    mes->addWidget(LbJaProc);
    mes->addWidget(LbEnvioTCE);
    entrada->addLayout(mes, 1, 1);
    entrada->addWidget(new QLabel(QStringLiteral("Entidade")), 2, 0);
    entrada->addWidget(Cbent, 3, 0, 1, 2);
    entrada->addWidget(new QLabel(QStringLiteral("Local onde o arquivo será gerado")), 4, 0);
    auto* local = new QHBoxLayout;
    local->addWidget(EdtLocal, 1);
    local->addWidget(BtnAbre);
    entrada->addLayout(local, 5, 0, 1, 2);
    entrada->setColumnStretch(0, 1);
    entrada->setColumnStretch(1, 1);
    v->addLayout(entrada);

    LstArqs = new QTreeWidget;
    LstArqs->setObjectName(QStringLiteral("LstArqs"));
    LstArqs->setRootIsDecorated(false);
    LstArqs->setColumnCount(7);
    LstArqs->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tipo de Arquivo"), QStringLiteral("Registros"),
                              QStringLiteral("Data"), QStringLiteral("Tamanho"), QStringLiteral("Status"), QString()});
    // One entry per column: this table, the header labels and the widths below have to change
    // together with setColumnCount and the limit of 7 in both loops, which would otherwise read
    // past the arrays. The alignment set here is the header's and does not reach the rows.
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignRight, Qt::AlignLeft,    Qt::AlignLeft};
    for (int c = 0; c < 7; ++c)
        LstArqs->headerItem()->setTextAlignment(c, alinhamentos[c] | Qt::AlignVCenter);
    const int larguras[] = {300, 200, 80, 90, 110, 220, 80};
    for (int c = 0; c < 7; ++c)
        LstArqs->setColumnWidth(c, larguras[c]);
    LstArqs->header()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0 6px; }"));
    connect(LstArqs, &QTreeWidget::itemDoubleClicked, this, [this] { lstArqsDblClick(); });
    v->addWidget(LstArqs, 1);
    LabPastaArquivos = new QLabel;
    LabPastaArquivos->setObjectName(QStringLiteral("LabPastaArquivos"));
    LabPastaArquivos->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabPastaArquivos->setVisible(false);
    v->addWidget(LabPastaArquivos);

    auto* progresso = new QGridLayout;
    LabParcialW = new QLabel(QStringLiteral("Arquivo Atual"));
    LabParcialW->setObjectName(QStringLiteral("LabParcial"));
    ProgParcial = new QProgressBar;
    ProgParcial->setObjectName(QStringLiteral("ProgParcial"));
    LabTotalW = new QLabel(QStringLiteral("Tipo de Geração"));
    LabTotalW->setObjectName(QStringLiteral("LabTotal"));
    ProgTotal = new QProgressBar;
    ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    // An idle bar stands at 0 out of 1. With a range of 0 to 0 Qt would show the moving busy
    // indicator instead of an empty bar.
    for (QProgressBar* b : {ProgParcial, ProgTotal}) {
        b->setRange(0, 1);
        b->setValue(0);
    }
    progresso->addWidget(LabParcialW, 0, 0);
    progresso->addWidget(ProgParcial, 1, 0);
    progresso->addWidget(LabTotalW, 2, 0);
    progresso->addWidget(ProgTotal, 3, 0);
    auto* legendas = new QHBoxLayout;
    // Pairs of icon state and wording in display order, which isn't numeric. The number goes to
    // iconeEstado, so a wording has to stay with its state when the legend is rearranged.
    const QList<QPair<int, QString>> itens = {{1, QStringLiteral("Gerado com Sucesso")},
                                              {0, QStringLiteral("Criado com Erros")},
                                              {4, QStringLiteral("Com Advertências")},
                                              {3, QStringLiteral("Sendo Preenchido")},
                                              {2, QStringLiteral("Sem Registros")}};
    for (const auto& [estado, texto] : itens) {
        auto* img = new QLabel;
        img->setPixmap(iconeEstado(estado).pixmap(14, 14));
        legendas->addWidget(img);
        legendas->addWidget(new QLabel(texto));
        legendas->addSpacing(12);
    }
    legendas->addStretch(1);
    LabContaErrosW = new QLabel(QStringLiteral("..."));
    LabContaErrosW->setObjectName(QStringLiteral("LabContaErros"));
    legendas->addWidget(LabContaErrosW);
    progresso->addLayout(legendas, 4, 0);
    v->addLayout(progresso);

    // Connected after the combo was filled: adding the items moves its index from -1 to 0, and
    // ComboTIPOChange would otherwise run here, while the controls of the later tabs are still
    // null.
    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, [this] { ComboTIPOChange(); });
    connect(BtnAbre, &QPushButton::clicked, this, [this] { BtnAbreClick(); });
    connect(BtnLicitacao, &QPushButton::clicked, this, [this] { BtnLicitacaoClick(); });
    return aba;
}

QWidget* TFrmGeraAplic::montarAbaErros()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(tituloEmNegrito(QStringLiteral("Log de Erros")));
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    ComboFiltroErro = new QComboBox;
    ComboFiltroErro->setObjectName(QStringLiteral("ComboFiltroErro"));
    ComboFiltroErro->addItems(
        {QStringLiteral("Erros"), QStringLiteral("Advertências"), QStringLiteral("Erros e Advertências"), QString()});
    // Index 2 is errors and warnings together. It is chosen before the signal is connected at the
    // end of this method, so ComboFiltroErroChange doesn't run while m_filtroLog is still null.
    ComboFiltroErro->setCurrentIndex(2);
    barra->addWidget(ComboFiltroErro);
    barra->addStretch(1);
    RzBitBtn1 = new QPushButton(QStringLiteral("Imprimir"));
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    barra->addWidget(RzBitBtn1);
    v->addLayout(barra);
    v->addWidget(new QLabel(QStringLiteral("     Listagem de Erros")));

    // The log reaches the table in two steps: the model is given the log, and the filter sits
    // between the model and the grid. Row numbers taken from DBGrid1 are therefore the filter's
    // and have to be mapped to the source before they are used on the model.
    m_modeloLog = new TModeloLogGeracao(m_log, this);
    m_filtroLog = new TFiltroLogGeracao(this);
    m_filtroLog->setSourceModel(m_modeloLog);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(m_filtroLog);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // The widths have to come after setModel: until the header has the model's columns there is no
    // section to resize.
    DBGrid1->setColumnWidth(0, 180);
    DBGrid1->setColumnWidth(1, 320);
    DBGrid1->setColumnWidth(2, 260);
    DBGrid1->setColumnWidth(3, 70);
    v->addWidget(DBGrid1, 1);
    auto* detalhes = new QHBoxLayout;
    auto* c1 = new QVBoxLayout;
    c1->addWidget(new QLabel(QStringLiteral("     Detalhe do Erro")));
    MemoProblema = new QPlainTextEdit;
    MemoProblema->setReadOnly(true);
    c1->addWidget(MemoProblema);
    auto* c2 = new QVBoxLayout;
    c2->addWidget(new QLabel(QStringLiteral("     Solução")));
    MemoSolucao = new QPlainTextEdit;
    MemoSolucao->setReadOnly(true);
    c2->addWidget(MemoSolucao);
    detalhes->addLayout(c1);
    detalhes->addLayout(c2);
    v->addLayout(detalhes);

    connect(ComboFiltroErro, &QComboBox::currentIndexChanged, this, [this] { ComboFiltroErroChange(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    // The selection model was made by setModel, so this connection has to follow it. Another
    // setModel later would bring a new selection model and leave the detail boxes unconnected.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { atualizarDetalhe(); });
    // A reset drops the current row without emitting currentChanged, so the detail boxes are
    // refreshed from here too; otherwise they could keep the text of a row that is gone.
    connect(m_filtroLog, &QAbstractItemModel::modelReset, this, [this] { atualizarDetalhe(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    return aba;
}

QWidget* TFrmGeraAplic::montarAbaEscolha()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    v->addWidget(tituloEmNegrito(QStringLiteral("Escolha de Arquivos XML (Aplic) a serem gerados.")));
    v->addWidget(new QLabel(QStringLiteral("CLIQUE DUPLO no item abaixo, para Verificar Critérios da Geração ")));
    lstOpcoes = new QListWidget;
    lstOpcoes->setObjectName(QStringLiteral("lstOpcoes"));
    // Four columns of names, as the screen lays them out.
    lstOpcoes->setFlow(QListView::TopToBottom);
    // Wrapping starts a new column when the height is used up, and Adjust lays the names out again
    // on a resize. With cells 300 pixels wide, a list about 1200 pixels wide shows four columns
    // and a narrower one fewer.
    lstOpcoes->setWrapping(true);
    lstOpcoes->setResizeMode(QListView::Adjust);
    lstOpcoes->setGridSize(QSize(300, 20));
    connect(lstOpcoes, &QListWidget::itemDoubleClicked, this, [this] { lstOpcoesDblClick(); });
    v->addWidget(lstOpcoes, 1);
    auto* barra = new QHBoxLayout;
    CheckBoxXML = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."));
    CheckBoxXML->setObjectName(QStringLiteral("CheckBoxXML"));
    CheckBoxXML->setChecked(true);
    connect(CheckBoxXML, &QCheckBox::clicked, this, [this] { CheckBoxXMLClick(); });
    barra->addWidget(CheckBoxXML);
    barra->addSpacing(20);
    LbComboOpcoes = new QLabel(QStringLiteral("Situação: "));
    ComboOpcoes = new QComboBox;
    ComboOpcoes->setObjectName(QStringLiteral("ComboOpcoes"));
    ComboOpcoes->addItems(Presets());
    // Adding the items selected the first preset by itself; -1 leaves the combo blank, so none
    // looks applied before the user picks one.
    ComboOpcoes->setCurrentIndex(-1);
    LbComboOpcoes->hide();
    ComboOpcoes->hide();
    // The activated signal follows a choice by the user, even of the item already shown, and not a
    // setCurrentIndex from code. The same preset can therefore be picked twice in a row and run
    // its handler both times.
    connect(ComboOpcoes, &QComboBox::activated, this, [this] { ComboOpcoesChange(); });
    barra->addWidget(LbComboOpcoes);
    barra->addWidget(ComboOpcoes);
    barra->addStretch(1);
    v->addLayout(barra);
    CheckDtEdital = new QCheckBox(QStringLiteral("Gerar a Data de Abertura/Homologação com a Data de Publicação Relacionada"));
    CheckDtEdital->setObjectName(QStringLiteral("CheckDtEdital"));
    CheckDtEdital->setToolTip(
        QStringLiteral("Em Compras > Licitações > Publicações, obtém a data conforme o PDF relacionado com o Codigo do TCE "
                       "07-Editar e 13-Homologação"));
    CheckDtEdital->hide();
    v->addWidget(CheckDtEdital);
    v->addWidget(new QLabel(QStringLiteral("  Mesmo marcando todos os XMLs o sistema só irá gerar os que forem "
                                           "referentes ao Tipo de Arquivo escolhido.")));
    return aba;
}

TFrmGeraAplic* CriaGeracaoAplicDoPrograma(orvek::app::TDM* dm, std::function<QString()> verSeTemProgAplic, QWidget* pai,
                                          std::function<void(const QString& arquivo)> demonstrarCriterio)
{
    // A null return is a normal outcome that callers have to check for; the user has already been
    // told the reason.
    if (!dm) {
        MostraCaixa(QStringLiteral("Não é possível gerar os arquivos: a base de dados do exercício não está aberta.\r\r"
                                   "Feche o módulo e abra-o novamente; se persistir, verifique a conexão com a base de dados."),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return nullptr;
    }
    TContextoFormGeracao c;
    // The context's base stays null, so the form's constructor wraps this connection. The log and
    // the hash list are left null too, which makes the form use its own.
    c.conexao = &dm->Conexao.attachment();
    // CadCli is asked for at each call, not once here, so the condition follows what the data
    // module holds at that time; without a record it is empty. The lambda keeps the bare dm
    // pointer and the connection is taken from the same object, so the data module has to outlive
    // the form.
    c.filtraDB = [dm](const QString& alias, const QString& conectivo) -> QString {
        return dm->CadCli() ? dm->CadCli()->FiltraDB(alias, conectivo) : QString();
    };
    c.verSeTemProgAplic = std::move(verSeTemProgAplic);
    c.demonstrarCriterio = std::move(demonstrarCriterio);
    return new TFrmGeraAplic(c, pai);
}

QMdiSubWindow* AbrirGeracaoAplic(QMdiArea* area, const TContextoFormGeracao& contexto)
{
    auto* form = new TFrmGeraAplic(contexto);
    QMdiSubWindow* sub = area->addSubWindow(form);
    // Closing the child window deletes it together with the form inside, so a pointer kept to
    // either is invalid afterwards.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Called before the window is shown, so its work is done by the time the form first appears.
    form->FormShow();
    sub->showMaximized();
    return sub;
}
