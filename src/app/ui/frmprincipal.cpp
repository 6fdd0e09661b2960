#include "app/ui/frmprincipal.h"
#include "app/ui/iconeprograma.h"
#include "components/ui/evfocus.h"
#include "components/ui/evtypedahead.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/inicio.h"
#include "app/linhacomando.h"
#include "app/linhassemparticao.h"
#include "app/objetosproprios.h"
#include "app/ordemcriacao.h"
#include "app/passagem.h"
#include "app/permissoes.h"
#include "app/shared/erros.h"
#include "app/settings/configgeral.h"
#include "app/shared/funcoes.h"
#include "app/shared/ini_programa.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/marqueestatus.h"
#include "components/ui/efoccol.h"
#include "components/ui/expstyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace orvek::app {

QString vExercicio;

namespace {

QHash<QString, AcaoMenu>& registro()
{
    static QHash<QString, AcaoMenu> r;
    return r;
}

const QString kAtencao = QStringLiteral("Atenção");

// The groups and items of the group bar, in order.
const QList<QPair<QString, QStringList>>& menu()
{
    static const QList<QPair<QString, QStringList>> m = {
        {QStringLiteral("Geração"),
         {QStringLiteral("Gerar XML"), QStringLiteral("Site Aplic PUG"), QStringLiteral("LRF Cidadão"),
          QStringLiteral("Diário Razão")}},
        {QStringLiteral("Configurações"),
         {QStringLiteral("Entidades"), QStringLiteral("Tipo de Órgão"), QStringLiteral("Arquivos Padrão APLIC"),
          QStringLiteral("Lançamento Manual"), QStringLiteral("Receitas"), QStringLiteral("Configurações Gerais"),
          QStringLiteral("Dotações"), QStringLiteral("Importar XLS"), QStringLiteral("Cad.Geral"),
          QStringLiteral("Materiais"), QStringLiteral("Categ.Restos a Pagar"), QStringLiteral("Tipo RPPS"),
          QStringLiteral("Atualizar Lcto Contábil"), QStringLiteral("Tipo MDE/ASPS")}},
        {QStringLiteral("Anexos"), {QStringLiteral("Anexos")}},
    };
    return m;
}

// Obsolete code lists the court program no longer ships; left behind they would be read.
const QStringList& arquivosObsoletos()
{
    static const QStringList l = {
        QStringLiteral("BENEFICIO_ESPECIE.XML"),          QStringLiteral("BENEFICIO_TIPO_DESCONTO.XML"),
        QStringLiteral("BENEFICIO_TIPO_DOC_REVISAO.XML"), QStringLiteral("CARGO_NATUREZA.XML"),
        QStringLiteral("CONCURSO_TIPO_DOCUMENTO.XML"),    QStringLiteral("PESSOAL_TIPO_DOCUMENTO.XML"),
        QStringLiteral("SITUACAO_CONCURSO.XML"),          QStringLiteral("TIPO_ALTERACAO_CARGO.XML"),
        QStringLiteral("TIPO_ALTERACAO_PCCS.XML"),        QStringLiteral("TIPO_ATO_PESSOAL.XML"),
        QStringLiteral("TIPO_CARGO_CONTRIBUICAO.XML"),    QStringLiteral("TIPO_DOCUMENTO_ATO_PESSOAL.XML"),
    };
    return l;
}

QString comSeparador(const QString& pasta)
{
    if (pasta.isEmpty() || pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        return pasta;
    return pasta + QDir::separator();
}

// The version number of the auxiliary program: the four numbers of its file version one after
// the other, read as one integer. A text that is not a number is an error of the check.
qint64 numeroVersao(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("versão inválida");
    return n;
}

} // namespace

void AcoesMenuPrincipal::registraFilho(const QString& item, std::function<QWidget*(QWidget*)> cria, bool aguarde)
{
    AcaoMenu a;
    a.tipo = AcaoMenu::Tipo::Filho;
    a.criaFilho = std::move(cria);
    a.aguarde = aguarde;
    registro().insert(item, a);
}

void AcoesMenuPrincipal::registraModal(const QString& item, std::function<void(QWidget*)> executa)
{
    AcaoMenu a;
    a.tipo = AcaoMenu::Tipo::Modal;
    a.executaModal = std::move(executa);
    registro().insert(item, a);
}

const AcaoMenu* AcoesMenuPrincipal::acao(const QString& item)
{
    auto it = registro().constFind(item);
    return it == registro().constEnd() ? nullptr : &it.value();
}

void AcoesMenuPrincipal::limpa()
{
    registro().clear();
}

ConfiguracaoPrincipal ConfiguracaoPrincipal::doPrograma()
{
    ConfiguracaoPrincipal c;
    c.arquivoAuxiliar = ini::valorConfiguracao(QStringLiteral("ArquivoAuxiliar"), QStringLiteral("ZEVAAUX.EXE"));
    c.nomeAuxiliar = ini::valorConfiguracao(QStringLiteral("NomeAuxiliar"), QStringLiteral("ZEVAAux"));
    c.arquivoRazao = ini::valorConfiguracao(QStringLiteral("ArquivoRazao"), QStringLiteral("ZEVARAZAO.EXE"));
    c.siteAplic = ini::valorConfiguracao(QStringLiteral("SiteAplic"), QStringLiteral("https://www.tce.mt.gov.br/aplic"));
    c.nomeFabricante = ini::valorConfiguracao(QStringLiteral("NomeFabricante"), QStringLiteral("Norvalis Sistemas"));
    c.siteFabricante = ini::valorConfiguracao(QStringLiteral("SiteFabricante"), QString());
    return c;
}

TFrmPrincipalOV8::TFrmPrincipalOV8(ContextoPrincipal contexto, QWidget* parent)
    : QMainWindow(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("FrmPrincipalOV8"));
    // the program's own icon on every window, not the toolkit's
    AplicaIconePrograma();
    // a click on a closed field never leaves the typing to its neighbour
    EvFocus::guardClosedFields();
    // a lookup a field opens by itself takes none of the keys typed on for the next field
    EvTypedAhead::guard();
    m_cfg = m_ctx.configuracao ? *m_ctx.configuracao : ConfiguracaoPrincipal::doPrograma();
    montaTela();
    new TEvFocusColor(this); // EvFocusColor1: the focused edit is highlighted on every screen
    FormCreate();
}

TFrmPrincipalOV8::~TFrmPrincipalOV8() = default;

TFDConnection* TFrmPrincipalOV8::conexao() const
{
    if (m_ctx.conexao)
        return m_ctx.conexao;
    return DM ? &DM->Conexao : nullptr;
}

TCadCli* TFrmPrincipalOV8::cadCli() const
{
    if (m_ctx.cadCli)
        return m_ctx.cadCli;
    return DM ? DM->CadCli() : nullptr;
}

QString TFrmPrincipalOV8::pastaExecutavel() const
{
    if (!m_ctx.pastaExecutavel.isEmpty())
        return comSeparador(m_ctx.pastaExecutavel);
    return comSeparador(pastas::ambiente().pastaExecutavel);
}

void TFrmPrincipalOV8::montaTela()
{
    setWindowTitle(QStringLiteral("TCE-MT"));
    // Without a window manager (a bare X server) the maximised state is only a hint that
    // nobody applies: the window then shows at its normal geometry, so that is the screen's
    // work area too.
    if (QScreen* tela = screen())
        setGeometry(tela->availableGeometry());
    else
        resize(1024, 700);
    setWindowState(Qt::WindowMaximized);

    auto* central = new QWidget(this);
    auto* raiz = new QVBoxLayout(central);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    // Title strip.
    auto* faixa = new QWidget(central);
    faixa->setObjectName(QStringLiteral("faixaTitulo"));
    faixa->setAutoFillBackground(true);
    QPalette pf = faixa->palette();
    pf.setColor(QPalette::Window, QColor(0x1F, 0x4E, 0x79));
    pf.setColor(QPalette::WindowText, Qt::white);
    faixa->setPalette(pf);
    auto* lf = new QHBoxLayout(faixa);
    lf->setContentsMargins(10, 6, 10, 6);
    TIT = new QLabel(QStringLiteral("MÓDULO TCE/MT"), faixa);
    TIT->setObjectName(QStringLiteral("TIT"));
    QFont ft = TIT->font();
    ft.setPointSize(ft.pointSize() + 6);
    ft.setBold(true);
    TIT->setFont(ft);
    LabANO1 = new QLabel(QStringLiteral("- 9999"), faixa);
    LabANO1->setObjectName(QStringLiteral("LabANO1"));
    LabANO1->setFont(ft);
    LabANO2 = new QLabel(QStringLiteral("- 9999"), faixa);
    LabANO2->setObjectName(QStringLiteral("LabANO2"));
    LabANO2->hide(); // the shadow of LabANO1 in the original strip
    auto* sair = new QPushButton(QStringLiteral("Sair"), faixa);
    sair->setObjectName(QStringLiteral("SpeedButton1"));
    sair->setProperty("tag", 99);
    connect(sair, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    lf->addWidget(TIT);
    lf->addWidget(LabANO1);
    lf->addWidget(LabANO2);
    lf->addStretch(1);
    lf->addWidget(sair);
    raiz->addWidget(faixa);

    auto* corpo = new QWidget(central);
    auto* lc = new QHBoxLayout(corpo);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setSpacing(0);

    // Group bar: one group open at a time.
    auto* barra = new QWidget(corpo);
    barra->setObjectName(QStringLiteral("RzGroupBar1"));
    barra->setProperty("tag", 99);
    barra->setFixedWidth(200);
    barra->setAutoFillBackground(true);
    QPalette pb = barra->palette();
    pb.setColor(QPalette::Window, QColor(0xDD, 0xE6, 0xEF));
    barra->setPalette(pb);
    auto* lb = new QVBoxLayout(barra);
    lb->setContentsMargins(6, 6, 6, 6);
    lb->setSpacing(4);
    int g = 0;
    for (const auto& [titulo, itens] : menu()) {
        Grupo grupo;
        grupo.legendas = itens;
        grupo.cabecalho = new QToolButton(barra);
        grupo.cabecalho->setObjectName(QStringLiteral("RzGroup%1").arg(g + 1));
        grupo.cabecalho->setText(titulo);
        grupo.cabecalho->setCheckable(true);
        grupo.cabecalho->setToolButtonStyle(Qt::ToolButtonTextOnly);
        grupo.cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QFont fg = grupo.cabecalho->font();
        fg.setBold(true);
        grupo.cabecalho->setFont(fg);
        grupo.itens = new QWidget(barra);
        auto* li = new QVBoxLayout(grupo.itens);
        li->setContentsMargins(10, 0, 0, 0);
        li->setSpacing(0);
        int i = 0;
        for (const QString& item : itens) {
            auto* b = new QToolButton(grupo.itens);
            b->setObjectName(QStringLiteral("RzGroup%1Items%2").arg(g + 1).arg(i++));
            b->setText(item);
            b->setAutoRaise(true);
            b->setCursor(Qt::PointingHandCursor);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            if (item == QLatin1String("Tipo MDE/ASPS"))
                b->hide();
            connect(b, &QToolButton::clicked, this, [this, item] { executaItem(item); });
            li->addWidget(b);
        }
        grupo.itens->hide();
        const int indice = g;
        connect(grupo.cabecalho, &QToolButton::clicked, this, [this, indice](bool marcado) {
            if (marcado)
                abreGrupo(indice);
            else
                fechaGrupos();
        });
        lb->addWidget(grupo.cabecalho);
        lb->addWidget(grupo.itens);
        m_grupos.append(grupo);
        ++g;
    }
    lb->addStretch(1);
    // The maker's address is a setting; without one only the name is shown.
    auto* fab = new QLabel(m_cfg.siteFabricante.isEmpty()
                               ? m_cfg.nomeFabricante.toHtmlEscaped()
                               : QStringLiteral("<a href=\"%1\">%2</a><br><a href=\"%1\">%1</a>")
                                     .arg(m_cfg.siteFabricante.toHtmlEscaped(), m_cfg.nomeFabricante.toHtmlEscaped()),
                           barra);
    fab->setObjectName(QStringLiteral("LabFabricante"));
    fab->setWordWrap(true);
    fab->setCursor(Qt::PointingHandCursor);
    connect(fab, &QLabel::linkActivated, this, [this](const QString& url) { abreEndereco(url); });
    lb->addWidget(fab);
    lc->addWidget(barra);

    m_mdi = new QMdiArea(corpo);
    m_mdi->setObjectName(QStringLiteral("mdi"));
    m_mdi->setBackground(QColor(0x83, 0x9C, 0xB5));
    lc->addWidget(m_mdi, 1);
    raiz->addWidget(corpo, 1);
    setCentralWidget(central);

    // Status bar.
    auto* sb = new QStatusBar(this);
    sb->setObjectName(QStringLiteral("StsMain"));
    auto painel = [&](const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, sb);
        l->setObjectName(QString::fromLatin1(nome));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    Marquee = new TMarqueeStatus(QStringLiteral("Tribunal de Dadire do Estado do Mato Grosso"), sb);
    Marquee->setObjectName(QStringLiteral("RzMarqueeStatus1"));
    Marquee->setScrollDelay(50);
    Relogio = painel("RzClockStatus1", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    Exerc = painel("Exerc", QString());
    Vrs = painel("Vrs", QString());
    RzUsuario = painel("RzUsuario", QString());
    NomeCliente = painel("NomeCliente", QString());
    SCliente = painel("SCliente", m_cfg.nomeFabricante);
    SCliente->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sb->addWidget(Marquee);
    sb->addWidget(Relogio);
    sb->addWidget(Exerc);
    sb->addWidget(Vrs);
    sb->addWidget(RzUsuario);
    sb->addWidget(NomeCliente, 1);
    sb->addPermanentWidget(SCliente);
    setStatusBar(sb);
    auto* relogio = new QTimer(this);
    connect(relogio, &QTimer::timeout, this,
            [this] { Relogio->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))); });
    relogio->start(60000);
}

void TFrmPrincipalOV8::FormCreate()
{
    _DmPermissao = new TDmPermissao(this, m_ctx.conexao);

    std::unique_ptr<TfrmQTRModulo> passagem = m_ctx.criaPassagem ? m_ctx.criaPassagem() : std::make_unique<TfrmQTRModulo>();
    const bool liberado = passagem->MODULO_LIBERADO();
    const ResultadoPassagem resultado = passagem->resultado();
    passagem.reset();
    if (liberado) {
        vZEVA_Login = resultado.login;
        vZEVA_Usuario = resultado.nome;
        vZEVA_Senha = resultado.senha;
        vZEVA_CodUsuario = resultado.codigoUsuario;
        if (conexao())
            _DmPermissao->InserePermissao();
    } else {
        solicitaTermino(1);
    }

    if (TCadCli* c = cadCli())
        c->refreshConnection(-1);
    Vrs->setText(QStringLiteral("Vrs: ") + VersaoExe());
    if (DM)
        DM->AbreDesenv = vAbreDesenv();
    // Only an accepted hand-over names the session's partition.
    if (liberado && !resultado.particao.trimmed().isEmpty()) {
        bool ok = false;
        const int db = resultado.particao.trimmed().toInt(&ok);
        if (ok && cadCli())
            cadCli()->refreshConnection(db);
    }
    RzUsuario->setText(vZEVA_Usuario);
}

void TFrmPrincipalOV8::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_mostrado || !m_ctx.verificaAoMostrar)
        return;
    m_mostrado = true;
    // Inside the message loop, so that a failed check can end it.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

void TFrmPrincipalOV8::termina()
{
    solicitaTermino(1);
    close();
}

bool TFrmPrincipalOV8::FormShow()
{
    // A refused hand-over ends the session: nothing more is read or changed on its behalf.
    if (terminoSolicitado()) {
        close();
        return false;
    }

    // 1. Connection.
    TFDConnection* c = conexao();
    try {
        if (!c)
            throw std::runtime_error("sem conexão");
        c->open();
    } catch (const std::exception&) {
        MostraCaixa(QStringLiteral("Erro ao Conectar com a Base de Dados!\rO Módulo será Finalizado!!"),
                    QStringLiteral("Erro"), MsgTipo::Erro);
        termina();
        return false;
    }

    // 2. Exercise.
    // Read again: the row may have changed since the client parameters were loaded.
    TCadCli* cli = cadCli();
    QString nomeCliente;
    {
        TFDQuery q(c);
        q.setSQL(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI")); // the session's row
        q.open();
        if (!q.isEmpty()) {
            m_exercicio = q.value(QStringLiteral("MEXER")).toStringOrEmpty().trimmed();
            nomeCliente = q.value(QStringLiteral("CLNT1")).toStringOrEmpty().trimmed();
        }
    }
    vExercicio = m_exercicio;
    if (m_exercicio < QLatin1String("2020")) {
        MensagemOK(QStringLiteral("Atenção! Execução permitida somente para bases >= 2020! Exercício Atual: ") + m_exercicio,
                   MsgTipo::Personalizado);
        termina();
        return false;
    }

    // 3 to 5. The exercise, caption and status panes.
    LabANO1->setText(m_exercicio);
    LabANO2->setText(m_exercicio);
    if (DM)
        DM->ZEVA_EXERCICIO = m_exercicio;
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QString titulo = QStringLiteral("ZEVA 8.0 - MÓDULO TCE/MT - Atualizado dia ")
                     + QLocale().toString(exe.lastModified(), QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                     + QStringLiteral(" - Versão: ") + VersaoExe();
    setWindowTitle(titulo);
    Exerc->setText(QStringLiteral("Ex: ") + m_exercicio);
    NomeCliente->setText(nomeCliente);
    fechaGrupos();

    // 6. Court-module parameter file and court folder (reported only).
    const QString pasta = VerSeTemProgAplic();

    // 7 and 8. The suite's auxiliary program.
    const QString n = m_cfg.nomeAuxiliar;
    const QString auxiliar = pastaExecutavel() + m_cfg.arquivoAuxiliar;
    try {
        if (!QFileInfo(auxiliar).isFile()) {
            MensagemOK(QStringLiteral("Arquivo \"") + n + QStringLiteral("\" não foi encontrado.\r\rAtualize seu sistema."),
                       MsgTipo::Personalizado);
            termina();
            return false;
        }
        const QString versao = VersaoArquivo(auxiliar);
        const qint64 numero = numeroVersao(versao);
        titulo += QStringLiteral(" ") + n + QStringLiteral(": [") + versao + QStringLiteral("] ") + pasta;
        setWindowTitle(titulo);
        if (numero < kVersaoMinimaAuxiliar) {
            CaixaMensagem(QStringLiteral("Arquivo \"") + n + QStringLiteral("\" esta desatualizado.\r\rVersão ") + n
                              + QStringLiteral(" : ") + versao + QStringLiteral("\r") + QStringLiteral("Versão Aceita..: ")
                              + QStringLiteral("800478") + QStringLiteral(" (ou superior)") + QStringLiteral("\r\r")
                              + QStringLiteral("Atualize-o e volte a abrir este Módulo!") + QStringLiteral("\r\r")
                              + QStringLiteral("Local Configurado: \"") + pasta + QStringLiteral("\""),
                          MsgTipo::Aviso, MsgBotao::OK, kAtencao, {QStringLiteral("OK")});
            termina();
            return false;
        }
    } catch (const std::exception&) {
        const MsgResultado r = CaixaMensagem(
            QStringLiteral(
                "Erro ao fazer a leitura do arquivo XML. \rDeseja abrir as configurações para ajustar o caminho?\r\rLocal Configurado: \"")
                + pasta + QStringLiteral("\"") + QStringLiteral("\r")
                + QStringLiteral("Obs.: Necessário que o caminho destes XMLs seja na pasta \"TABDEF/MT\" do sistema"),
            MsgTipo::Aviso, MsgBotao::Sim | MsgBotao::Nao, kAtencao, {QStringLiteral("&Sim"), QStringLiteral("&Não")});
        if (r == MsgResultado::Sim) {
            if (m_ctx.configuracoesGerais)
                m_ctx.configuracoesGerais(this);
            else
                executaItem(QStringLiteral("Configurações Gerais"));
        }
        termina();
        return false;
    }

    // 9. Script level of the database.
    qint64 nroScript = 0;
    {
        TFDQuery q(c);
        q.setSQL(QStringLiteral("SELECT * FROM VERSAO"));
        q.open();
        if (!q.isEmpty() && !q.value(QStringLiteral("NROSCRIPT")).isNull())
            nroScript = q.value(QStringLiteral("NROSCRIPT")).toString().toLongLong();
    }
    if (nroScript < kNroScriptMinimo) {
        CaixaMensagem(QStringLiteral("A Tabela de Definições (TABDEF) está desatualizada!!!\r\rVersão TabDef : ")
                          + QString::number(nroScript) + QStringLiteral("\r") + QStringLiteral("Versão Aceita..: ")
                          + QStringLiteral("14090") + QStringLiteral(" (ou superior)") + QStringLiteral("\r\r")
                          + QStringLiteral("Entre no Módulo Principal > Menu Atualização e efetue a atualização do mesmo!!!"),
                      MsgTipo::Aviso, MsgBotao::OK, kAtencao, {QStringLiteral("OK")});
        termina();
        return false;
    }

    // 10. Revenue levels, and the wider document type.
    if (m_ctx.verificaNivelCODRE)
        m_ctx.verificaNivelCODRE();
    else if (DM)
        DM->VerificaNivelCODRE();
    try {
        TFDQuery q(c);
        q.execSQL(QStringLiteral("ALTER TABLE ZOVEV_DOCDiversos ALTER TIPO TYPE VARCHAR(50)"));
    } catch (const std::exception& e) {
        // Already widened, or refused: the column serves as it is; a conflict or a lost
        // connection is reported.
        if (ErroConflitoOuConexao(e))
            throw;
    }

    // The annex tables' partition, the program's own column: added where a database lacks it,
    // and given to the rows this session's partition can claim, before any annex screen opens.
    // A login that may not add it is told once what an administrator runs; the annexes are
    // then read as they are, by entity.
    const int particaoAnexos = cli && cli->EstruturaDB() ? cli->DB() : -1;
    try {
        QStringList semDireito;
        AdicionarParticaoDosAnexos(c->attachment(), particaoAnexos, &semDireito);
        if (!semDireito.isEmpty() && particaoAnexos >= 0)
            MensagemOK(MensagemSemDireitoDeAlterarTabelas({FaltaParticaoDosAnexos(semDireito)}, c->params().user),
                       MsgTipo::Aviso);
    } catch (const std::exception& e) {
        if (ErroConflitoOuConexao(e))
            throw;
        qWarning("%s", e.what());
    }
    // The program's own indexes, created where a database lacks them before any screen or tool
    // reads through them (once: every later start only reads the catalogue).
    try {
        CriarIndicesDoPrograma(c->attachment());
    } catch (const std::exception& e) {
        if (ErroConflitoOuConexao(e))
            throw;
        qWarning("%s", e.what());
    }
    // Annex rows of an entity code this partition and another hold: no partition shows them
    // until one takes them. The user of the municipality they belong to knows it; the program
    // does not, so it asks, Não by default, and asks again at the next start.
    if (particaoAnexos >= 0) {
        QString pergunta;
        try {
            pergunta = MensagemLinhasAnexoSemDono(ContaLinhasAnexoSemDono(c->attachment(), particaoAnexos), particaoAnexos);
        } catch (const std::exception& e) {
            // a count that cannot be made leaves the question out: nothing is changed either way
            if (ErroConflitoOuConexao(e))
                throw;
            qWarning("%s", e.what());
        }
        try {
            if (!pergunta.isEmpty()
                && CaixaMensagem(pergunta, MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, kAtencao,
                                 {QStringLiteral("&Sim"), QStringLiteral("&Não")}, 0, MsgResultado::Nao)
                       == MsgResultado::Sim) {
                const qint64 tomadas = TomarLinhasAnexoSemDono(c->attachment(), particaoAnexos);
                MensagemOK(QStringLiteral("%1 %2 dos anexos trazidos para a partição %3.")
                               .arg(tomadas)
                               .arg(tomadas == 1 ? QStringLiteral("registro") : QStringLiteral("registros"))
                               .arg(particaoAnexos),
                           MsgTipo::Informacao);
            }
        } catch (const std::exception& e) {
            if (ErroConflitoOuConexao(e))
                throw;
            // nothing was taken: the transaction of the take is undone whole
            MensagemOK(QStringLiteral("Não foi possível trazer os registros dos anexos para a partição %1. Nada foi "
                                      "alterado.\r\r%2")
                           .arg(particaoAnexos)
                           .arg(QString::fromUtf8(e.what())),
                       MsgTipo::Erro);
        }
    }

    // 11. Rows of a partitioned database that no partition owns: named once, left untouched.
    // A count that cannot be made (a table the login may not read) leaves the notice out: it
    // changes nothing either way.
    if (cli && cli->EstruturaDB()) {
        QString aviso;
        try {
            aviso = MensagemLinhasSemParticao(ContaLinhasSemParticao(*c));
        } catch (const std::exception&) {
            aviso.clear();
        }
        if (!aviso.isEmpty())
            MensagemOK(aviso, MsgTipo::Aviso);
    }
    // A start-up check of an installation (the demos' test): the program ends once every
    // check above has passed, saying which exercise and court folder it found.
    if (qEnvironmentVariableIsSet("ORVEK_SAIR_APOS_INICIO")) {
        std::printf("%s\n", QStringLiteral("ORVEK9: início concluído no exercício %1, pasta do Aplic %2")
                                .arg(m_exercicio, pasta)
                                .toLocal8Bit()
                                .constData());
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return true;
}

QString TFrmPrincipalOV8::VerSeTemProgAplic()
{
    const QString exe = pastaExecutavel();
    const QString novo = exe + QString::fromUtf16(kArquivoParametrosAplic);
    const QString antigo = exe + QStringLiteral("PARAM_ZOVEV.XML");
    QString pasta;
    const QString obs
        = QStringLiteral("\r\rObs.: Verifique tambem se tem a pasta \"MT\" dentro da Pasta do TABDEF do Sistema ZEVA.");
    if (QFileInfo(novo).isFile()) {
        pasta = LeLocalAplic(novo);
        const QString fim = pasta.right(10);
        if (fim.compare(QLatin1String("APLIC_XML\\"), Qt::CaseInsensitive) == 0
            || fim.compare(QLatin1String("APLIC_XML/"), Qt::CaseInsensitive) == 0) {
            const QString td = comSeparador(pastas::RetornaDiretorio(QStringLiteral("TD")));
            const QChar sep = td.endsWith(u'\\') ? u'\\' : u'/';
            pasta = td + QStringLiteral("MT") + sep;
            GravaLocalAplic(novo, pasta);
        }
        if (!QFileInfo(pasta).isDir()) {
            MostraCaixa(QStringLiteral(
                            "Arquivos padrões do Aplic não encontrado!!!\rExecute o Instalador de Auxiliares do Sistema!!!")
                            + obs,
                        kAtencao, MsgTipo::Aviso);
            pasta.clear();
        }
    } else if (QFileInfo(antigo).isFile()) {
        // Taken over once under the new name; the folder is read at the next call.
        CopiaArquivo(antigo, novo, false);
    } else {
        MostraCaixa(
            QStringLiteral(
                "Arquivo de Configurações do Aplic não encontrado!!!\rEntre em Configurações > Gerais e informe o local da pasta dos arquivos padrões!!!")
                + obs,
            kAtencao, MsgTipo::Aviso);
    }
    if (!pasta.isEmpty())
        for (const QString& nome : arquivosObsoletos())
            ApagaArquivos(comSeparador(pasta) + nome);
    return pasta;
}

QWidget* TFrmPrincipalOV8::filhoAtual() const
{
    const QList<QMdiSubWindow*> l = m_mdi->subWindowList();
    return l.isEmpty() ? nullptr : l.first()->widget();
}

void TFrmPrincipalOV8::abreFilho(QWidget* tela)
{
    for (QMdiSubWindow* s : m_mdi->subWindowList()) {
        s->close();
        delete s;
    }
    if (!tela)
        return;
    setUpdatesEnabled(false);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* s = m_mdi->addSubWindow(tela);
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalOV8::Noticias1Click()
{
    const AcaoMenu* a = AcoesMenuPrincipal::acao(QString::fromLatin1(kTelaNoticias));
    abreFilho(nullptr);
    if (a && a->criaFilho)
        abreFilho(a->criaFilho(m_mdi));
}

void TFrmPrincipalOV8::naoDisponivel(const QString& item)
{
    MostraCaixa(QStringLiteral("A opção \"") + item + QStringLiteral("\" não está disponível nesta versão do Módulo."),
                kAtencao, MsgTipo::Aviso);
}

void TFrmPrincipalOV8::DiarioRazao()
{
    const QString pasta = pastaExecutavel();
    const QString arquivo = m_cfg.arquivoRazao;
    const QString caminho = pasta + arquivo;
    if (!QFileInfo(caminho).isFile()) {
        MostraCaixa(QStringLiteral("Arquivo \"") + arquivo + QStringLiteral("\" não encontrado na pasta \"") + pasta
                        + QStringLiteral("\" !!!"),
                    kAtencao, MsgTipo::Aviso);
        return;
    }
    // The two parameters go as separate arguments: no shell reads them.
    const QStringList argumentos = {QStringLiteral("ok"), palavraDesenvolvedor()};
    if (m_ctx.iniciaProcesso)
        m_ctx.iniciaProcesso(caminho, argumentos, pasta);
    else
        QProcess::startDetached(caminho, argumentos, pasta);
}

void TFrmPrincipalOV8::abreEndereco(const QString& url)
{
    const bool aberto = m_ctx.abreEndereco ? m_ctx.abreEndereco(url) : AbridorDeEnderecos()(url);
    // a machine without a browser (or none set as the default) opens nothing: said, not only logged
    if (!aberto)
        MostraCaixa(TextoEnderecoNaoAberto(url), QStringLiteral("Atenção"), MsgTipo::Aviso);
}

std::function<bool(const QString& url)>& AbridorDeEnderecos()
{
    static std::function<bool(const QString&)> f = [](const QString& url) { return QDesktopServices::openUrl(QUrl(url)); };
    return f;
}

QString TextoEnderecoNaoAberto(const QString& url)
{
    return QStringLiteral("Não foi possível abrir o endereço\r") + url
           + QStringLiteral("\rno navegador de internet. Verifique se há um navegador instalado e definido como padrão "
                            "neste computador.");
}

void TFrmPrincipalOV8::executaItem(const QString& item)
{
    if (item == QLatin1String("Site Aplic PUG")) {
        abreEndereco(m_cfg.siteAplic);
        return;
    }
    if (item == QStringLiteral("Diário Razão")) {
        DiarioRazao();
        return;
    }
    if (item == QStringLiteral("Tipo de Órgão")) {
        const QString pasta = VerSeTemProgAplic();
        if (pasta.isEmpty())
            return;
        if (!QFileInfo(comSeparador(pasta) + QStringLiteral("TIPO_ORGAO.XML")).isFile()) {
            MostraCaixa(QStringLiteral("Tabela Interna \"TIPO_ORGAO\" pertencente ao Aplic não Econtrada!!!"), kAtencao,
                        MsgTipo::Aviso);
            return;
        }
    }
    if (item == QLatin1String("Receitas") && VerSeTemProgAplic().isEmpty())
        return;

    const AcaoMenu* a = AcoesMenuPrincipal::acao(item);
    if (!a) {
        naoDisponivel(item);
        return;
    }
    if (a->tipo == AcaoMenu::Tipo::Filho) {
        std::unique_ptr<TfrmAguardeVista> espera;
        if (a->aguarde) {
            espera = std::make_unique<TfrmAguardeVista>(this);
            espera->mostra();
        }
        // The previous child goes before the new one is made.
        abreFilho(nullptr);
        QWidget* tela = a->criaFilho ? a->criaFilho(m_mdi) : nullptr;
        espera.reset();
        if (tela)
            abreFilho(tela);
    } else if (a->executaModal) {
        a->executaModal(this);
    }
}

void TFrmPrincipalOV8::SpeedButton1Click()
{
    if (filhoAtual()) {
        abreFilho(nullptr);
        return;
    }
    const MsgResultado r = MostraCaixa(QStringLiteral("Deseja Finalizar o Módulo TCE/MT?"), kAtencao, MsgTipo::Confirmacao,
                                       MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao);
    if (r == MsgResultado::Sim) {
        close();
        QCoreApplication::exit(0);
    }
}

QString TFrmPrincipalOV8::textoPainel(const QString& nome) const
{
    if (auto* l = findChild<QLabel*>(nome))
        return l->text();
    if (auto* m = findChild<TMarqueeStatus*>(nome))
        return m->text();
    return QString();
}

QStringList TFrmPrincipalOV8::itensGrupo(int grupo) const
{
    return grupo >= 0 && grupo < m_grupos.size() ? m_grupos.at(grupo).legendas : QStringList();
}

bool TFrmPrincipalOV8::grupoAberto(int grupo) const
{
    return grupo >= 0 && grupo < m_grupos.size() && m_grupos.at(grupo).itens->isVisibleTo(const_cast<TFrmPrincipalOV8*>(this));
}

void TFrmPrincipalOV8::abreGrupo(int grupo)
{
    for (int i = 0; i < m_grupos.size(); ++i) {
        m_grupos[i].itens->setVisible(i == grupo);
        m_grupos[i].cabecalho->setChecked(i == grupo);
    }
}

void TFrmPrincipalOV8::fechaGrupos()
{
    abreGrupo(-1);
}

void registraTFrmPrincipalOV8()
{
    OrdemCriacao& o = OrdemCriacao::instancia();
    o.registra(QStringLiteral("TFrmPrincipalOV8"), [] {
        // EvXPStyle1: the program's look; controls tagged 99 keep the platform's.
        TEvXPStyle::install(99);
        return new TFrmPrincipalOV8();
    });
    // The start-up instance stays empty; the main form keeps its own.
    o.registra(QStringLiteral("TDmPermissao"), [] { return new TDmPermissao(); });
}

} // namespace orvek::app
