#include "generation/ui/frmgeraaplic.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/logging/logdbclasse.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "components/ui/edateed.h"
#include "generation/baixaarquivofluxo.h"
#include "generation/dmgeracaofactory.h"
#include "generation/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/criterios.h"
#include "generation/framework/tipocarga.h"
#include "generation/ui/frmlicittemp.h"
#include "generation/ui/modelologgeracao.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using namespace PartidaGeracao;

namespace {

// The run log's row of a run that failed: the failure's text, and the file it concerns.
const QString CodigoFalhaGeracao = QStringLiteral("GERACAO.00003");

constexpr int NumSituacoes = 13;
const char* const TextosSituacao[NumSituacoes] = {
    "1 - Aberta", "2 - Abertura Retificada", "3 - Cancelada", "4 - Prorrogada", "5 - Homologada",
    "6 - Homologação Retificada", "7 - Fracassada", "8 - Deserta", "9 - Anulada", "10 - Revogada",
    "11 - Suspensa/Paralisada", "12 - Adesão à Ata de R.P.", "13 - Reaberta"};

// State images of the file list and its legend.
QIcon iconeEstado(int estado)
{
    static const QColor cores[] = {QColor(200, 30, 30), QColor(30, 150, 50), QColor(140, 140, 140),
                                   QColor(30, 90, 200), QColor(230, 160, 20)};
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(cores[qBound(0, estado, 4)]);
    p.setPen(cores[qBound(0, estado, 4)].darker(140));
    p.drawEllipse(1, 1, 12, 12);
    return QIcon(pm);
}

// The hourglass for the run: the hourglass for the run, the default cursor back however it ends.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { restaurar(); }
    void restaurar()
    {
        if (ativo) {
            QApplication::restoreOverrideCursor();
            ativo = false;
        }
    }
    bool ativo = true;
};

} // namespace

TFrmGeraAplic::TFrmGeraAplic(const TContextoFormGeracao& contexto, QWidget* parent)
    : QWidget(parent), m_ctx(contexto)
{
    setObjectName(QStringLiteral("FrmGeraAplic"));
    setWindowTitle(QStringLiteral("Gerador XML (Aplic)"));
    m_log = m_ctx.log ? m_ctx.log : &m_logProprio;
    m_hash = m_ctx.hash ? m_ctx.hash : &m_hashProprio;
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

    // The floating panel of the bid-document situations.
    auto* painel = new QFrame(this);
    painel->setFrameShape(QFrame::Box);
    painel->setAutoFillBackground(true);
    pnSituacao_Licitacao = painel;
    pnSituacao_Licitacao->setObjectName(QStringLiteral("pnSituacao_Licitacao"));
    {
        auto* g = new QGridLayout(pnSituacao_Licitacao);
        auto* titulo = new QLabel(QStringLiteral("Critérios para geração do PROCESSO_LICITATORIO_DOCUMENTO"));
        QFont fonte = titulo->font();
        fonte.setBold(true);
        titulo->setFont(fonte);
        g->addWidget(titulo, 0, 0, 1, 2);
        CkTodas = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todas as Situações dos Documentos"));
        g->addWidget(CkTodas, 1, 0, 1, 2);
        for (int i = 0; i < NumSituacoes; ++i) {
            auto* c = new QCheckBox(QString::fromUtf8(TextosSituacao[i]));
            c->setObjectName(QStringLiteral("CkSit%1").arg(i + 1, 2, 10, QLatin1Char('0')));
            CkSit << c;
            g->addWidget(c, 2 + i % 7, i / 7);
        }
        auto* ok = new QPushButton(QStringLiteral("Ok"));
        ok->setObjectName(QStringLiteral("Button1"));
        g->addWidget(ok, 9, 1, Qt::AlignRight);
        connect(ok, &QPushButton::clicked, pnSituacao_Licitacao, &QWidget::hide);
        connect(CkTodas, &QCheckBox::clicked, this, [this] { CkTodasClick(); });
    }
    pnSituacao_Licitacao->adjustSize();
    pnSituacao_Licitacao->resize(qMax(pnSituacao_Licitacao->width(), 520), pnSituacao_Licitacao->height());
    // over the file list, below the inputs it refers to
    pnSituacao_Licitacao->move(40, 240);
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
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
    for (int c = 0; c < 7; ++c)
        LstArqs->headerItem()->setTextAlignment(c, alinhamentos[c] | Qt::AlignVCenter);
    const int larguras[] = {300, 200, 80, 90, 110, 220, 80};
    for (int c = 0; c < 7; ++c)
        LstArqs->setColumnWidth(c, larguras[c]);
    LstArqs->header()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 0 6px; }"));
    connect(LstArqs, &QTreeWidget::itemDoubleClicked, this, [this] { lstArqsDblClick(); });
    v->addWidget(LstArqs, 1);

    auto* progresso = new QGridLayout;
    LabParcialW = new QLabel(QStringLiteral("Arquivo Atual"));
    LabParcialW->setObjectName(QStringLiteral("LabParcial"));
    ProgParcial = new QProgressBar;
    ProgParcial->setObjectName(QStringLiteral("ProgParcial"));
    LabTotalW = new QLabel(QStringLiteral("Tipo de Geração"));
    LabTotalW->setObjectName(QStringLiteral("LabTotal"));
    ProgTotal = new QProgressBar;
    ProgTotal->setObjectName(QStringLiteral("ProgTotal"));
    for (QProgressBar* b : {ProgParcial, ProgTotal}) {
        b->setRange(0, 1);
        b->setValue(0);
    }
    progresso->addWidget(LabParcialW, 0, 0);
    progresso->addWidget(ProgParcial, 1, 0);
    progresso->addWidget(LabTotalW, 2, 0);
    progresso->addWidget(ProgTotal, 3, 0);
    auto* legendas = new QHBoxLayout;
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

    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, [this] { ComboTIPOChange(); });
    connect(BtnAbre, &QPushButton::clicked, this, [this] { BtnAbreClick(); });
    connect(BtnLicitacao, &QPushButton::clicked, this, [this] { BtnLicitacaoClick(); });
    return aba;
}

QWidget* TFrmGeraAplic::montarAbaErros()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* titulo = new QLabel(QStringLiteral("Log de Erros"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    ComboFiltroErro = new QComboBox;
    ComboFiltroErro->setObjectName(QStringLiteral("ComboFiltroErro"));
    ComboFiltroErro->addItems({QStringLiteral("Erros"), QStringLiteral("Advertências"),
                               QStringLiteral("Erros e Advertências"), QString()});
    ComboFiltroErro->setCurrentIndex(2);
    barra->addWidget(ComboFiltroErro);
    barra->addStretch(1);
    RzBitBtn1 = new QPushButton(QStringLiteral("Imprimir"));
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    barra->addWidget(RzBitBtn1);
    v->addLayout(barra);
    v->addWidget(new QLabel(QStringLiteral("     Listagem de Erros")));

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
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { DBGrid1TitleClick(c); });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { atualizarDetalhe(); });
    connect(m_filtroLog, &QAbstractItemModel::modelReset, this, [this] { atualizarDetalhe(); });
    connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    return aba;
}

QWidget* TFrmGeraAplic::montarAbaEscolha()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    auto* titulo = new QLabel(QStringLiteral("Escolha de Arquivos XML (Aplic) a serem gerados."));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);
    v->addWidget(new QLabel(QStringLiteral("CLIQUE DUPLO no item abaixo, para Verificar Critérios da Geração ")));
    lstOpcoes = new QListWidget;
    lstOpcoes->setObjectName(QStringLiteral("lstOpcoes"));
    // Four columns of names, as the screen lays them out.
    lstOpcoes->setFlow(QListView::TopToBottom);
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
    ComboOpcoes->setCurrentIndex(-1);
    LbComboOpcoes->hide();
    ComboOpcoes->hide();
    connect(ComboOpcoes, &QComboBox::activated, this, [this] { ComboOpcoesChange(); });
    barra->addWidget(LbComboOpcoes);
    barra->addWidget(ComboOpcoes);
    barra->addStretch(1);
    v->addLayout(barra);
    CheckDtEdital = new QCheckBox(
        QStringLiteral("Gerar a Data de Abertura/Homologação com a Data de Publicação Relacionada"));
    CheckDtEdital->setObjectName(QStringLiteral("CheckDtEdital"));
    CheckDtEdital->setToolTip(QStringLiteral(
        "Em Compras > Licitações > Publicações, obtém a data conforme o PDF relacionado com o Codigo do TCE "
        "07-Editar e 13-Homologação"));
    CheckDtEdital->hide();
    v->addWidget(CheckDtEdital);
    v->addWidget(new QLabel(QStringLiteral("  Mesmo marcando todos os XMLs o sistema só irá gerar os que forem "
                                           "referentes ao Tipo de Arquivo escolhido.")));
    return aba;
}

// ---------------------------------------------------------------- show and inputs

QString TFrmGeraAplic::arquivoIni() const
{
    if (!m_ctx.arquivoIni.isEmpty())
        return m_ctx.arquivoIni;
    return orvek::pastas::RetornaDiretorio(QStringLiteral("D")) + NomeArquivoParametros;
}

QString TFrmGeraAplic::pastaExecutavel() const
{
    if (!m_ctx.pastaExecutavel.isEmpty())
        return m_ctx.pastaExecutavel;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

void TFrmGeraAplic::carregarEntidades()
{
    Cbent->clear();
    // the session's municipality's entities: another partition's of the same code would run as this one's
    const TResultadoConsulta r = base().Consultar(
        QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE COALESCE(INCORPORADO, 'N') <> 'S' ")
        + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("TABEMPRESA"), QStringLiteral("AND")) : QString())
        + QStringLiteral(" ORDER BY NOME"));
    for (const auto& l : r.linhas)
        Cbent->addItem(QStringLiteral("%1 - %2").arg(l.at(0).toLongLong(), 4, 10, QLatin1Char('0'))
                           .arg(TextoDoValor(l.at(1)).trimmed()));
    Cbent->setCurrentIndex(Cbent->count() > 0 ? 0 : -1);
}

void TFrmGeraAplic::FormShow()
{
    m_formShowFeito = true;
    esconderAbaErros();
    PageGeral->setTabVisible(PageGeral->indexOf(TabSQL), m_modoSql);
    PageGeral->setCurrentWidget(TabGeracao);
    carregarEntidades();
    QFile::remove(pastaExecutavel() + QStringLiteral("LOG_ERROS.XML"));
    const TEscolhas e = LerEscolhas(arquivoIni());
    EdtLocal->setText(e.caminho);
    {
        QSignalBlocker b(ComboTIPO);
        ComboTIPO->setCurrentIndex(e.tipoArquivo >= 0 && e.tipoArquivo < ComboTIPO->count() ? e.tipoArquivo : -1);
    }
    EdDtTemp->setDateText(e.dataTempestivo);
    CbMes->setCurrentIndex(e.referencia >= 0 && e.referencia < CbMes->count() ? e.referencia : -1);
    Cbent->setCurrentIndex(e.entidade >= 0 && e.entidade < Cbent->count() ? e.entidade : -1);
    setProperty("DATAMOVDIARIO", e.dataMovDiario);
    m_dataMovDiario = e.dataMovDiario;
    CheckBoxXMLClick();
    ComboTIPOChange();
    ComboTIPO->setFocus();
}

void TFrmGeraAplic::ComboTIPOChange()
{
    const QString tipo = ComboTIPO->currentText();
    LbComboOpcoes->hide();
    ComboOpcoes->hide();
    if (TipoMensal(tipo)) {
        CbMes->setEnabled(true);
        if (CbMes->currentIndex() < 0)
            CbMes->setCurrentIndex(0);
    } else {
        CbMes->setCurrentIndex(-1);
        CbMes->setEnabled(false);
    }
    const bool imediato = tipo == TiposCarga::EnvioImediato;
    EdDtTemp->setVisible(imediato);
    LbMesRef->setText(imediato ? QStringLiteral("Data de Referência") : QStringLiteral("Mês de Referência"));
    LbEnvioTCE->clear();
    BtnLicitacao->setEnabled(imediato);
    LbComboOpcoes->setVisible(imediato);
    ComboOpcoes->setVisible(imediato);
    CheckDtEdital->setVisible(imediato);
    if (!imediato)
        LbJaProc->hide();
    SqlArquivosDoTipo();
}

void TFrmGeraAplic::SqlArquivosDoTipo()
{
    const QString tipo = ComboTIPO->currentText();
    QString exercicio = Ano;
    // The exercise is read afresh: the lists are its layout year's.
    try {
        exercicio = LerParametrosCliente({m_ctx.base, m_ctx.filtraDB}).mexer;
    } catch (const std::exception&) {
    }
    lstOpcoes->clear();
    for (const QString& nome : ArquivosDoTipo(tipo, exercicio)) {
        auto* item = new QListWidgetItem(nome, lstOpcoes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    CheckBoxXMLClick();
}

void TFrmGeraAplic::CheckBoxXMLClick()
{
    for (int i = 0; i < lstOpcoes->count(); ++i) {
        QListWidgetItem* it = lstOpcoes->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void TFrmGeraAplic::ComboOpcoesChange()
{
    bool todos = false;
    const QStringList marcar = ArquivosDoPreset(ComboOpcoes->currentText(), &todos);
    for (int i = 0; i < lstOpcoes->count(); ++i) {
        QListWidgetItem* it = lstOpcoes->item(i);
        it->setCheckState(todos || marcar.contains(it->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

void TFrmGeraAplic::CkTodasClick()
{
    for (QCheckBox* c : CkSit)
        c->setChecked(CkTodas->isChecked());
}

void TFrmGeraAplic::BtnAbreClick()
{
    const QString inicio = EdtLocal->text();
    QString escolhida;
    if (escolherPasta)
        escolhida = escolherPasta(inicio);
    else
        escolhida = QFileDialog::getExistingDirectory(this, QStringLiteral("Selecione onde o Arquivo será Gerado"),
                                                      inicio);
    if (escolhida.isEmpty())
        return;
    escolhida = QDir::toNativeSeparators(escolhida);
    if (!escolhida.endsWith(Separador()))
        escolhida += Separador();
    EdtLocal->setText(escolhida);
}

QString TFrmGeraAplic::codigoEntidade() const
{
    return Cbent->currentIndex() < 0 ? QString() : Cbent->currentText().left(4);
}

QString TFrmGeraAplic::itemMes() const
{
    return CbMes->currentIndex() < 0 ? QString() : CbMes->currentText();
}

void TFrmGeraAplic::BtnLicitacaoClick()
{
    QString data;
    if (escolherLicitacao) {
        data = escolherLicitacao();
    } else {
        // how bid numbers are formed and the client's entity, from the client row
        bool manual = false;
        qint64 empresaCliente = 0;
        const TResultadoConsulta r = base().Consultar(
            QStringLiteral("SELECT FIRST 1 ZOVEV_NUMLIC, EMPRESA FROM CADCLI WHERE 1 = 1 ")
            + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("CADCLI"), QStringLiteral("AND")) : QString()));
        if (!r.linhas.isEmpty()) {
            manual = TextoDoValor(r.linhas.first().at(0)).trimmed() == QLatin1String("M");
            empresaCliente = r.linhas.first().at(1).toLongLong();
        }
        TFrmLicitTemp picker(base(), m_ctx.filtraDB, QString::number(codigoEntidade().toInt()), this, manual,
                             empresaCliente);
        if (picker.exec() != QDialog::Accepted)
            return;
        data = picker.dataEnvioAtual();
        if (data.isNull())
            data = QStringLiteral("");
    }
    if (data.isNull())
        return; // "Fechar": nothing changes here
    if (!data.trimmed().isEmpty() && data != EdDtTemp->zeroText()) {
        EdDtTemp->setDateText(data);
        LbJaProc->show();
        if (!codigoEntidade().isEmpty() && !data.left(2).trimmed().isEmpty())
            LbEnvioTCE->setText(SituacaoEnvio({&base(), m_ctx.filtraDB}, codigoEntidade(), DataParaSql(data)));
    }
    EdDtTemp->setFocus();
    pnSituacao_Licitacao->show();
    pnSituacao_Licitacao->raise();
    CkTodas->setChecked(true);
    CkTodasClick();
}

void TFrmGeraAplic::GravarParametros()
{
    const QString tipo = ComboTIPO->currentText();
    Pasta = SubpastaExecucao(tipo, itemMes());
    TEscolhas e;
    e.caminho = EdtLocal->text();
    e.tipoArquivo = ComboTIPO->currentIndex();
    e.dataTempestivo = EdDtTemp->DateEmpty() ? QString() : EdDtTemp->DateText();
    e.referencia = CbMes->currentIndex();
    e.entidade = Cbent->currentIndex();
    QString erro;
    if (!GravarEscolhas(arquivoIni(), e, PastaExecucao(EdtLocal->text(), tipo, itemMes()),
                        PastaExecucao(Caminho, tipo, itemMes()), &erro))
        // The run or the closing goes on; the user learns that the choices will not come back.
        MostraCaixa(QStringLiteral("Não foi possível gravar as escolhas da geração em %1.\r\r%2")
                        .arg(QDir::toNativeSeparators(arquivoIni()), erro),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
}

void TFrmGeraAplic::AtivarModoSql()
{
    QString dados = m_ctx.pastaDados;
    if (dados.isEmpty()) {
        try {
            dados = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
        } catch (...) {
        }
    }
    const QStringList partes = QString(dados).replace(QLatin1Char('/'), QLatin1Char('\\')).split(QLatin1Char('\\'));
    const auto parte = [&](int n) { return n - 1 < partes.size() ? partes.at(n - 1) : QString(); };
    const QString sep = Separador();
#ifdef Q_OS_WIN
    QString pasta = QStringLiteral("C:\\TEMP\\MT - APLIC\\");
#else
    QString pasta = QDir::tempPath() + QStringLiteral("/MT - APLIC/");
#endif
    // Every missing level is made, the temporary folder's "MT - APLIC" too: on a machine where
    // it never existed the run would otherwise fail at its first file.
    pasta += parte(4).mid(5, 200) + sep;
    pasta += parte(5).mid(3, 4) + sep;
    QDir().mkpath(pasta);
    EdtLocal->setText(pasta);
    m_modoSql = true;
    PageGeral->setTabVisible(PageGeral->indexOf(TabSQL), true);
}

void TFrmGeraAplic::BtnFecharClick()
{
    BtnFechar->setEnabled(true);
    BtnConfirma->setEnabled(!m_emExecucao);
    if (BtnFechar->text() != QLatin1String("Fechar")) {
        BtnFechar->setText(QStringLiteral("Fechar")); // a run cannot be interrupted
        return;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TFrmGeraAplic::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_formShowFeito)
        FormShow();
}

void TFrmGeraAplic::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F11 && (e->modifiers() & Qt::ControlModifier)) {
        AtivarModoSql();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TFrmGeraAplic::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F11 && (k->modifiers() & Qt::ControlModifier)) {
            AtivarModoSql();
            return true;
        }
        if (o == Memo1 && k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
            Memo1->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void TFrmGeraAplic::closeEvent(QCloseEvent* e)
{
    if (m_emExecucao) {
        e->ignore(); // the run goes on to its end
        return;
    }
    GravarParametros();
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- run

void TFrmGeraAplic::logLigado(bool ligado)
{
    if (m_ctx.logAuditoria)
        m_ctx.logAuditoria(ligado);
    else if (m_ctx.conexao)
        ligado ? CriaLogDB(m_ctx.conexao)->logLigado() : CriaLogDB(m_ctx.conexao)->logDesligado();
    m_logDesligado = !ligado;
}

void TFrmGeraAplic::esconderAbaErros()
{
    PageGeral->setTabVisible(PageGeral->indexOf(TabErros), false);
}

void TFrmGeraAplic::mostrarAbaErros(bool ativar)
{
    PageGeral->setTabVisible(PageGeral->indexOf(TabErros), true);
    if (ativar)
        PageGeral->setCurrentWidget(TabErros);
}

void TFrmGeraAplic::BtnConfirmaClick()
{
    if (m_emExecucao)
        return; // messages are pumped during a run: a second press is ignored
    const QString tipo = ComboTIPO->currentIndex() < 0 ? QString() : ComboTIPO->currentText();
    if (tipo.isEmpty()) {
        MensagemOK(QStringLiteral("Informe o \"Tipo de Geração\" !"), MsgTipo::Personalizado);
        ComboTIPO->setFocus();
        return;
    }
    if (tipo == TiposCarga::CargaMensal && CbMes->currentIndex() < 0) {
        MensagemOK(QStringLiteral("Informe o \"Mês de Referência\" !"), MsgTipo::Personalizado);
        CbMes->setFocus();
        return;
    }
    m_emExecucao = true;
    BtnConfirma->setEnabled(false);
    // From here on every way out switches the audit logging on again.
    struct Saida {
        TFrmGeraAplic* f;
        ~Saida()
        {
            try {
                f->logLigado(true);
            } catch (const std::exception& e) {
                qWarning("log: %s", e.what());
            }
            f->m_emExecucao = false;
            f->BtnConfirma->setEnabled(true);
        }
    } saida{this};
    try {
        logLigado(false);
        // One run at a time on the exercise database, from any machine: refused
        // here, before the start's own writes, while another run goes on.
        TTravaRodada trava(base());
        if (tipo == TiposCarga::EnvioImediato) {
            if (EdDtTemp->DateEmpty()) {
                MensagemOK(QStringLiteral("Para Carga de Envio Imediato, necessário indicar a licitação !"),
                           MsgTipo::Personalizado);
                BtnLicitacao->setFocus();
                return;
            }
            if (LbEnvioTCE->text() == QLatin1String("SIM")) {
                const MsgResultado r = MostraCaixa(
                    QStringLiteral("A Licitação indicada já foi processada! Deseja processar novamente ?"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso, MsgBotao::Sim | MsgBotao::Nao, false,
                    MsgResultado::Nao);
                if (r != MsgResultado::Sim)
                    return;
                LimparEnvioLicitacoes({&base(), m_ctx.filtraDB}, codigoEntidade(), DataParaSql(EdDtTemp->DateText()));
            }
        }
        esconderAbaErros();
        PageGeral->setCurrentWidget(TabGeracao);
        LabContaErrosW->setText(QStringLiteral("..."));
        Memo1->clear();
        PartidaGeracao::TParametrosCliente cliente;
        if (!verificar(cliente))
            return;
        executarGeracao(cliente);
    } catch (const std::exception& e) {
        // A failing check query: the run does not start; the message says why.
        QApplication::restoreOverrideCursor();
        BtnFechar->setText(QStringLiteral("Fechar"));
        MostraCaixa(TextoFalhaGeracao(e), QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

bool TFrmGeraAplic::verificar(PartidaGeracao::TParametrosCliente& cliente)
{
    const QString tipo = ComboTIPO->currentText();
    const QString codigo = codigoEntidade();
    if (codigo.isEmpty()) {
        MostraCaixa(QStringLiteral("Selecione a Entidade!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    Entidade = QString::number(codigo.toInt());
    const TAmbientePartida amb{m_ctx.base, m_ctx.filtraDB};
    cliente = LerParametrosCliente(amb);
    if (cliente.nivelDetalha.isEmpty()) {
        MostraCaixa(QStringLiteral("Nivel de Detalhamento não informado!\rEntre no menu \"Configurações > Gerais\" "
                                   "e informe !"),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    Ano = cliente.mexer;
    // The rules every start of a run follows (the command line's too).
    TPedidoRodada pedido;
    pedido.tipo = tipo;
    pedido.mes = MesDiaDaExecucao(tipo, itemMes(), Ano).first;
    pedido.entidade = Entidade;
    pedido.ano = Ano;
    pedido.dataEnvio = EdDtTemp->DateEmpty() ? QString() : DataParaSql(EdDtTemp->DateText());
    pedido.filtraDB = m_ctx.filtraDB;
    if (const QString recusa = VerificarPedido(base(), pedido); !recusa.isEmpty()) {
        MostraCaixa(recusa, QStringLiteral("Atenção"), MsgTipo::Aviso);
        return false;
    }
    if (!VerificarDeducoes(amb, codigo))
        return false;
    if (tipo == TiposCarga::CargaMensal && !VerificarRestosAPagar(amb, codigo))
        return false;
    if ((tipo == TiposCarga::PecasPlanejamento || tipo == TiposCarga::CargaInicial)
        && cliente.verificaReceitaDespesa == QLatin1String("N")) {
        const QString primeiroDia = QStringLiteral("01.01.") + Ano;
        if (!ConferirReceitasDiario(amb, Entidade, primeiroDia, primeiroDia)
            || !ConferirDespesasDiario(amb, Entidade, primeiroDia, primeiroDia))
            return false;
    }
    Caminho = EdtLocal->text();
    LimparArquivos();
    PathAplic = m_ctx.verSeTemProgAplic ? m_ctx.verSeTemProgAplic() : QString();
    if (PathAplic.isEmpty())
        return false;
    if (Caminho.trimmed().isEmpty() || !QDir(Caminho).exists()) {
        MostraCaixa(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
        BtnAbreClick();
        return false;
    }
    if (TipoMensal(tipo)) {
        const QString mes = itemMes().left(2);
        const QString ini = QStringLiteral("01.") + mes + QLatin1Char('.') + Ano;
        const QString fim = UltimoDiaMesTexto(mes, Ano) + QLatin1Char('.') + mes + QLatin1Char('.') + Ano;
        if (!VerificarPagamentos(amb, codigo, ini, fim))
            return false;
    }
    return true;
}

PartidaGeracao::TEntradaOpcoes TFrmGeraAplic::EntradaOpcoes(const PartidaGeracao::TParametrosCliente& cliente) const
{
    TEntradaOpcoes entrada;
    entrada.tipo = ComboTIPO->currentText();
    entrada.entidade = QString::number(codigoEntidade().toInt());
    entrada.pathXml = PastaExecucao(EdtLocal->text(), entrada.tipo, itemMes());
    entrada.ano = cliente.mexer;
    entrada.itemMes = itemMes();
    entrada.dataEnvio = EdDtTemp->DateEmpty() ? QString() : EdDtTemp->DateText();
    entrada.comAssinatura = cliente.comAssinatura;
    entrada.comRegistro = cliente.comRegistro;
    for (QCheckBox* c : CkSit)
        entrada.situacoes += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    entrada.dtEdital = CheckDtEdital->isChecked();
    for (int i = 0; i < lstOpcoes->count(); ++i)
        entrada.arquivos.append({lstOpcoes->item(i)->text(), lstOpcoes->item(i)->checkState() == Qt::Checked});
    return entrada;
}

void TFrmGeraAplic::executarGeracao(PartidaGeracao::TParametrosCliente& cliente)
{
    GravarParametros();
    RemoverDuplicadosDocDiversos({&base(), m_ctx.filtraDB});
    QFile::remove(pastaExecutavel() + QStringLiteral("LOG_ERROS.XML"));
    if (cliente.comAssinatura == QLatin1String("S"))
        m_hash->Recriar();
    int marcados = 0;
    for (int i = 0; i < lstOpcoes->count(); ++i)
        if (lstOpcoes->item(i)->checkState() == Qt::Checked)
            ++marcados;
    ProgTotal->setRange(0, qMax(1, marcados));
    ProgTotal->setValue(0);
    ProgParcial->setRange(0, 1);
    ProgParcial->setValue(0);
    m_parcial = 0;
    CursorEspera cursor;
    BtnFechar->setText(QStringLiteral("Cancelar"));
    BtnFechar->setEnabled(true);
    QCoreApplication::processEvents();

    int erros = 0;
    int advertencias = 0;
    try {
        const TEntradaOpcoes entrada = EntradaOpcoes(cliente);
        TipoArq = entrada.tipo;
        Pasta = entrada.pathXml;
        if (!QDir(Pasta).exists() && !QDir().mkdir(Pasta))
            throw ErroGeracao(QStringLiteral("Não foi possível criar a pasta %1.").arg(Pasta));
        const TOpcoesGeracao opcoes = PreencherOpcoes(entrada);

        TAmbienteGeracao amb;
        amb.base = m_ctx.base;
        amb.progresso = this;
        amb.log = m_log;
        amb.hash = m_hash;
        amb.filtraDB = m_ctx.filtraDB;
        amb.integrarFileServer = m_ctx.integrarFileServer;
        amb.baixarArquivo = BaixarArquivoFluxo;
        // The court folder found by the checks above, and the initial load's cut-off setting.
        amb.pathAplic = PathAplic;
        amb.dataMovDiario = m_dataMovDiario;
        amb.pastaDados = m_ctx.pastaDados;
        const int exercicio = Ano.toInt();
        _dmarqs = TDmGeracaoFactory::GetInstanciaDmGeracao(exercicio, this, amb);
        if (!_dmarqs)
            throw ErroGeracao(QStringLiteral("Não há gerador de arquivos para o exercício %1.").arg(Ano));
        _dmarqs->Gera_Arquivos(opcoes);
        erros = _dmarqs->GetQuantidadeErrosGeral();
        advertencias = _dmarqs->GetQuantidadeAdvertenciasGeral();
    } catch (const std::exception& e) {
        cursor.restaurar();
        const ErroGeracao* eg = dynamic_cast<const ErroGeracao*>(&e);
        const QString motivo = eg ? eg->mensagem() : QString::fromUtf8(e.what());
        QString arquivo;
        if (m_linhaEmMaos) {
            m_linhaEmMaos->setIcon(0, iconeEstado(IProgressoGeracao::ImagemErro));
            m_linhaEmMaos->setData(0, Qt::UserRole, int(IProgressoGeracao::ImagemErro));
            arquivo = m_linhaEmMaos->text(0);
            m_linhaEmMaos = nullptr;
        }
        for (const QTreeWidgetItem* item : std::as_const(m_linhas))
            if (arquivo.isEmpty() && item->text(5) == motivo)
                arquivo = item->text(0);
        // A failed run does not look finished: the bars empty, the failure in the run log.
        ProgTotal->reset();
        ProgParcial->reset();
        if (arquivo.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
            arquivo.chop(4);
        m_log->Adicionar({CodigoFalhaGeracao, QStringLiteral("Erro na Geração dos Arquivos!"), QStringLiteral("E"), arquivo, 0,
                          motivo, QString()});
        RecarregarLog();
        MostraCaixa(QStringLiteral("Erro na Geração dos Arquivos!\r\rDescrição do Erro: ") + TextoFalhaGeracao(e),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        BtnFechar->setText(QStringLiteral("Fechar"));
        mostrarAbaErros(false);
        DBGrid1->setEnabled(true);
        return;
    }
    ProgTotal->setValue(qMin(ProgTotal->maximum(), ProgTotal->value() + 1));
    cursor.restaurar();
    BtnFechar->setText(QStringLiteral("Fechar"));
    RecarregarLog();
    QCoreApplication::processEvents();
    if (erros > 0) {
        MostraCaixa(QStringLiteral("Existem Arquivos Gerados com Erro!"), QStringLiteral("ERRO"), MsgTipo::Erro);
        mostrarAbaErros(true);
    } else if (advertencias > 0) {
        MostraCaixa(QStringLiteral("Concluido com Sucesso, porem, existem Arquivos Gerados com Advertências!"),
                    QStringLiteral("Advertências"), MsgTipo::Aviso);
        mostrarAbaErros(false);
    } else {
        MostraCaixa(QStringLiteral("Arquivos Gerados com Sucesso!"), QStringLiteral("OK"), MsgTipo::Informacao);
    }
    DBGrid1->setEnabled(true);
    if (m_filtroLog->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtroLog->index(0, 0));
}

// ---------------------------------------------------------------- progress display

void TFrmGeraAplic::LimparArquivos()
{
    LstArqs->clear();
    m_linhas.clear();
    m_linhaEmMaos = nullptr;
}

int TFrmGeraAplic::AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem)
{
    auto* item = new QTreeWidgetItem(LstArqs);
    item->setText(0, arquivo);
    item->setText(1, tipoArquivo);
    item->setIcon(0, iconeEstado(imagem));
    item->setData(0, Qt::UserRole, imagem);
    const Qt::Alignment alinhamentos[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
                                          Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
    for (int c = 0; c < 7; ++c)
        item->setTextAlignment(c, alinhamentos[c] | Qt::AlignVCenter);
    LstArqs->scrollToItem(item);
    m_linhas << item;
    m_linhaEmMaos = item;
    return int(m_linhas.size() - 1);
}

void TFrmGeraAplic::ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    QTreeWidgetItem* item = m_linhas.at(linha);
    // A file finished earlier that the end of a failed run did not put in place comes back
    // with its status and image only: the other columns keep what they showed.
    if (!dados.registros.isEmpty()) {
        item->setText(2, dados.registros);
        item->setText(3, dados.data);
        item->setText(4, dados.tamanho);
        item->setText(6, dados.tempo);
    }
    item->setText(5, dados.status);
    item->setIcon(0, iconeEstado(dados.imagem));
    item->setData(0, Qt::UserRole, dados.imagem);
    // Row colour by status, as the list's legend reads.
    QBrush fundo;
    if (dados.status.endsWith(QStringLiteral("COM ERROS!")) || dados.imagem == IProgressoGeracao::ImagemErro)
        fundo = QBrush(QColor(255, 230, 230));
    else if (dados.status.endsWith(QStringLiteral("COM ADVERTÊNCIA!")))
        fundo = QApplication::palette().button();
    for (int c = 0; c < 7; ++c)
        item->setBackground(c, fundo);
    if (item == m_linhaEmMaos)
        m_linhaEmMaos = nullptr;
}

void TFrmGeraAplic::LabTotal(const QString& texto)
{
    LabTotalW->setText(texto);
}

void TFrmGeraAplic::LabParcial(const QString& texto)
{
    LabParcialW->setText(texto);
}

void TFrmGeraAplic::LabContaErros(const QString& texto)
{
    LabContaErrosW->setText(texto);
    LabContaErrosW->repaint();
}

void TFrmGeraAplic::ProgParcialIniciar(int total)
{
    // A negative total: rows whose count is not known yet; the bar shows it is busy.
    ProgParcial->setRange(0, total < 0 ? 0 : qMax(1, total));
    ProgParcial->setValue(0);
    m_parcial = 0;
}

// One step per row written. The bar repaints at once whenever its percentage changes, so it
// is given the count at most every 25 ms, and always when the file's last row is reached.
void TFrmGeraAplic::ProgParcialAvancar()
{
    if (ProgParcial->maximum() == 0)
        return; // busy: no count to show
    m_parcial = qMin(ProgParcial->maximum(), m_parcial + 1);
    constexpr qint64 intervaloMs = 25;
    if (m_parcial < ProgParcial->maximum() && m_ultimaBarra.isValid() && m_ultimaBarra.elapsed() < intervaloMs)
        return;
    ProgParcial->setValue(m_parcial);
    m_ultimaBarra.start();
}

void TFrmGeraAplic::ProgTotalAvancar()
{
    ProgTotal->setValue(qMin(ProgTotal->maximum(), ProgTotal->value() + 1));
}

void TFrmGeraAplic::ProgTotalConcluir()
{
    ProgTotal->setValue(ProgTotal->maximum());
}

void TFrmGeraAplic::AnexarSql(const QString& texto)
{
    Memo1->appendPlainText(texto);
}

// The writers call this for every row they write. The window handles its events (the
// repaints of the list and bars, a click on "Cancelar") at most every 25 ms: often enough
// to look continuous and answer at once, without paying an event round per row of a
// large exercise.
void TFrmGeraAplic::ProcessarEventos()
{
    constexpr qint64 intervaloMs = 25;
    if (m_ultimosEventos.isValid() && m_ultimosEventos.elapsed() < intervaloMs)
        return;
    QCoreApplication::processEvents();
    m_ultimosEventos.start();
}

// ---------------------------------------------------------------- lists and log tab

// A database error (a missing TCE_AJUDA, a lost connection) is said, and no window shows.
void TFrmGeraAplic::demonstrarCriterio(const QString& arquivo)
{
    try {
        if (m_ctx.demonstrarCriterio)
            m_ctx.demonstrarCriterio(arquivo);
        else
            criterios::Demonstrar(base(), arquivo, QDate::currentDate());
    } catch (const std::exception& e) {
        const auto* eg = dynamic_cast<const ErroGeracao*>(&e);
        MostraCaixa(QStringLiteral("Não foi possível mostrar os critérios de %1.\r\r%2")
                        .arg(arquivo, eg ? eg->mensagem() : QString::fromUtf8(e.what())),
                    QStringLiteral("Erro"), MsgTipo::Erro);
    }
}

void TFrmGeraAplic::lstArqsDblClick()
{
    QTreeWidgetItem* item = LstArqs->currentItem();
    if (!item || !item->isSelected())
        return;
    demonstrarCriterio(item->text(0).trimmed());
}

void TFrmGeraAplic::lstOpcoesDblClick()
{
    QListWidgetItem* item = lstOpcoes->currentItem();
    if (!item || !item->isSelected())
        return;
    demonstrarCriterio(item->text().trimmed() + QStringLiteral(".XML"));
}

void TFrmGeraAplic::RecarregarLog()
{
    m_modeloLog->recarregar();
    if (m_colunaOrdem >= 0)
        m_filtroLog->sort(m_colunaOrdem, m_ordem);
}

void TFrmGeraAplic::ComboFiltroErroChange()
{
    const QString t = ComboFiltroErro->currentText();
    if (t == QLatin1String("Erros"))
        m_filtroLog->setTipo(QStringLiteral("E"));
    else if (t == QStringLiteral("Advertências"))
        m_filtroLog->setTipo(QStringLiteral("A"));
    else
        m_filtroLog->setTipo(QString());
    atualizarDetalhe();
}

void TFrmGeraAplic::DBGrid1TitleClick(int coluna)
{
    m_ordem = (coluna == m_colunaOrdem && m_ordem == Qt::AscendingOrder) ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_colunaOrdem = coluna;
    m_filtroLog->sort(coluna, m_ordem);
    if (m_filtroLog->rowCount() > 0)
        DBGrid1->setCurrentIndex(m_filtroLog->index(0, 0));
    atualizarDetalhe();
}

void TFrmGeraAplic::atualizarDetalhe()
{
    const QModelIndex atual = DBGrid1->currentIndex();
    const TRegistroLog* r = atual.isValid() ? m_modeloLog->registro(m_filtroLog->mapToSource(atual).row()) : nullptr;
    MemoProblema->setPlainText(r ? r->problema : QString());
    MemoSolucao->setPlainText(r ? r->solucao : QString());
}

void TFrmGeraAplic::ImprimirLog(QPrinter& printer)
{
    QString cliente, endereco, cnpj;
    try {
        const TResultadoConsulta r = base().Consultar(
            QStringLiteral("SELECT FIRST 1 CLNT1, ENDERE, CGC FROM CADCLI WHERE 1 = 1 ")
            + (m_ctx.filtraDB ? m_ctx.filtraDB(QStringLiteral("CADCLI"), QStringLiteral("AND")) : QString()));
        if (!r.linhas.isEmpty()) {
            cliente = TextoDoValor(r.linhas.first().at(0)).trimmed();
            endereco = TextoDoValor(r.linhas.first().at(1)).trimmed();
            cnpj = TextoDoValor(r.linhas.first().at(2)).trimmed();
        }
    } catch (const std::exception&) {
    }
    const auto esc = [](const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>")); };
    QString html = QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 9pt\">");
    html += QStringLiteral("<p><b>%1</b><br>%2<br>CNPJ: %3</p>").arg(esc(cliente), esc(endereco), esc(cnpj));
    html += QStringLiteral("<h3 align=\"center\">ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS</h3>");
    QString arquivoAtual;
    bool primeiro = true;
    for (int i = 0; i < m_filtroLog->rowCount(); ++i) {
        const TRegistroLog* r = m_modeloLog->registro(m_filtroLog->mapToSource(m_filtroLog->index(i, 0)).row());
        if (!r)
            continue;
        if (primeiro || r->Arquivo != arquivoAtual) {
            html += QStringLiteral("<hr><p><b>Arquivo: %1</b></p>").arg(esc(r->Arquivo));
            arquivoAtual = r->Arquivo;
            primeiro = false;
        }
        html += QStringLiteral("<p><b>Linha:</b> %1 &nbsp; %2 &nbsp; <i>%3</i><br><b>Problema:</b> %4<br>"
                               "<b>Solução:</b> %5</p>")
                    .arg(r->linha)
                    .arg(esc(r->erro), esc(r->descricao), esc(r->problema), esc(r->solucao));
    }
    html += QStringLiteral("</body></html>");
    QTextDocument doc;
    doc.setHtml(html);
    doc.print(&printer);
}

void TFrmGeraAplic::RzBitBtn1Click()
{
    if (m_filtroLog->rowCount() == 0) {
        MostraCaixa(QStringLiteral("Não há registros para Imprimir!!!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("ARQUIVO DE LOG DA GERAÇÃO DOS ARQUIVOS"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { ImprimirLog(*p); });
    preview.exec();
}

TFrmGeraAplic* CriaGeracaoAplicDoPrograma(orvek::app::TDM* dm, std::function<QString()> verSeTemProgAplic,
                                          QWidget* pai, std::function<void(const QString& arquivo)> demonstrarCriterio)
{
    if (!dm) {
        MostraCaixa(QStringLiteral("Não é possível gerar os arquivos: a base de dados do exercício não está aberta.\r\r"
                                   "Feche o módulo e abra-o novamente; se persistir, verifique a conexão com a base de dados."),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return nullptr;
    }
    TContextoFormGeracao c;
    c.conexao = &dm->Conexao.attachment();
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
    sub->setAttribute(Qt::WA_DeleteOnClose);
    form->FormShow();
    sub->showMaximized();
    return sub;
}
