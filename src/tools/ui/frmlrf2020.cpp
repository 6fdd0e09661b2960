/*
 * Collects the bimester, entities, file boxes and folder for the text export and runs the
 * generator with them. The first show loads the exercise year, the entity list and the settings
 * saved in the INI file; closing the window writes the folder and bimester back. A run checks the
 * bimester, folder and year in that order, then calls the generator directly, with callbacks that
 * fill the two logs and the two bars. The entity codes are read back from the item texts, so the
 * width computed while filling the list must match the one used to read it. The connection is
 * borrowed and must outlive the window.
 */
#include "tools/ui/frmlrf2020.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/shared/ini.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "tools/entidades.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

// These names are the layout of the INI file on disk. After renaming one, the values already saved
// under the old name are no longer read.
const QString SecaoZovev = QStringLiteral("ZOVEV");
const QString ChaveCaminho = QStringLiteral("CAMINHOLRF");
const QString ChaveBimestre = QStringLiteral("BIMESTRELRF");
const QString Atencao = QStringLiteral("Atenção");

QPlainTextEdit* areaDeLog(QWidget* pai)
{
    auto* t = new QPlainTextEdit(pai);
    t->setReadOnly(true);
    t->setStyleSheet(QStringLiteral("QPlainTextEdit { background: black; color: #00ff00; }"));
    return t;
}

} // namespace

// Builds widgets only. The database and the INI file are first touched by FormShow(), so the
// window can be created before either is needed.
TFrmLRF2020::TFrmLRF2020(ContextoLRF contexto, QWidget* parent) : QWidget(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("FrmLRF2020"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos da LRF Cidadão"));
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Gerador de Arquivos TXT (LRF Cidadão 2020)"), this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    cabecalho->setFont(fonte);
    raiz->addWidget(cabecalho);

    raiz->addWidget(new QLabel(QStringLiteral("Bimestre:"), this));
    m_bimestre = new QComboBox(this);
    // Item index 0 to 5 stands for bimester 1 to 6. The INI file stores the index, and the
    // generator receives index + 1.
    for (int b = 1; b <= 6; ++b)
        m_bimestre->addItem(QStringLiteral("%1º Bim").arg(b));
    m_bimestre->setCurrentIndex(-1);
    raiz->addWidget(m_bimestre);

    raiz->addWidget(new QLabel(QStringLiteral("Entidade:"), this));
    m_entidades = new QListWidget(this);
    raiz->addWidget(m_entidades);

    auto* grupo = new QGroupBox(QStringLiteral("Arquivos a serem gerados"), this);
    auto* grade = new QGridLayout(grupo);
    m_todos = new QCheckBox(QStringLiteral("Marca/Desmarca Todos"), grupo);
    m_todos->setChecked(true);
    grade->addWidget(m_todos, 0, 0, 1, 4);
    int i = 0;
    // The caption is also the key: Iniciar() passes the captions of the checked boxes to the
    // generator and caixa() searches by them. Changing one is more than a change of wording.
    for (const CaixaLRF& c : CaixasLRF()) {
        auto* caixa = new QCheckBox(c.legenda, grupo);
        caixa->setChecked(true);
        if (c.semArquivo())
            caixa->setStyleSheet(QStringLiteral("QCheckBox { color: red; }"));
        // Row 0 belongs to the "all" box and the others fill rows of four: i = 5 gives row 2,
        // column 1.
        grade->addWidget(caixa, 1 + i / 4, i % 4);
        m_caixas << caixa;
        ++i;
    }
    // This works one way only: unchecking a single box leaves m_todos as it was. As toggled fires
    // on a change of state, the boxes follow the next real switch of m_todos.
    connect(m_todos, &QCheckBox::toggled, this, [this](bool marcado) {
        // Every other box of the window follows it.
        for (QCheckBox* c : m_caixas)
            c->setChecked(marcado);
    });
    raiz->addWidget(grupo);

    raiz->addWidget(new QLabel(QStringLiteral("Diretório para criação dos arquivos:"), this));
    auto* linhaPasta = new QHBoxLayout;
    m_pasta = new QLineEdit(this);
    auto* botaoPasta = new QToolButton(this);
    botaoPasta->setText(QStringLiteral("..."));
    connect(botaoPasta, &QToolButton::clicked, this, &TFrmLRF2020::EscolherPasta);
    linhaPasta->addWidget(m_pasta);
    linhaPasta->addWidget(botaoPasta);
    raiz->addLayout(linhaPasta);

    m_barraRegistros = new QProgressBar(this);
    m_barraArquivos = new QProgressBar(this);
    for (QProgressBar* b : {m_barraRegistros, m_barraArquivos}) {
        b->setMaximumHeight(8);
        b->setTextVisible(false);
        b->setValue(0);
        raiz->addWidget(b);
    }
    m_log = areaDeLog(this);
    m_sql = areaDeLog(this);
    m_sql->setObjectName(QStringLiteral("MemoSQL"));
    // Hidden but still written to during a run, so showing it afterwards reveals what was already
    // logged.
    m_sql->setVisible(false);
    raiz->addWidget(m_log, 2);
    raiz->addWidget(m_sql, 2);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_iniciar = new QPushButton(QStringLiteral("Iniciar Geração"), this);
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(m_iniciar);
    botoes->addWidget(m_fechar);
    raiz->addLayout(botoes);
    connect(m_iniciar, &QPushButton::clicked, this, &TFrmLRF2020::Iniciar);
    connect(m_fechar, &QPushButton::clicked, this, &QWidget::close);

    // Ctrl+F10 anywhere shows or hides the SQL log.
    auto* atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    // The window is hosted inside a larger form. This context limits the shortcut to when the
    // focus is in this widget or its children, where the default one would react across the whole
    // top-level window.
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, [this] { m_sql->setVisible(!m_sql->isVisible()); });
}

TFrmLRF2020::~TFrmLRF2020() = default;

// The caption must match exactly. The result is null when no box carries it, so callers have to
// test it.
QCheckBox* TFrmLRF2020::caixa(const QString& legenda) const
{
    for (QCheckBox* c : m_caixas)
        if (c->text() == legenda)
            return c;
    return nullptr;
}

QString TFrmLRF2020::arquivoIni() const
{
    if (!m_ctx.arquivoIni.isEmpty())
        return m_ctx.arquivoIni;
    return pastas::RetornaDiretorio(QStringLiteral("D")) + QStringLiteral("TCEMTPARAM.INI");
}

void TFrmLRF2020::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A later show must not run FormShow() again, since it would uncheck the entities and put the
    // saved folder and bimester over the current choices.
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
}

void TFrmLRF2020::FormShow()
{
    // Without a callback the year stays empty, which Iniciar() later refuses.
    m_exercicio = m_ctx.exercicio ? m_ctx.exercicio() : QString();
    m_entidades->clear();
    try {
        const QList<QPair<qint64, QString>> linhas = EntidadesDaParticao(*m_ctx.conexao);
        // The widest code must be known before the first item is formatted, hence the two loops.
        // With codes 7 and 120 the width is 3, and entidadesMarcadas() reads back the first 3
        // characters of each item.
        m_larguraCodigo = 0;
        for (const auto& l : linhas)
            m_larguraCodigo = qMax(m_larguraCodigo, int(QString::number(l.first).size()));
        for (const auto& l : linhas) {
            auto* item = new QListWidgetItem(ItemEntidade(l.first, l.second, m_larguraCodigo), m_entidades);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const std::exception& e) {
        // The list was cleared before the query, so a failed read leaves no entities of an earlier
        // load. The saved folder and bimester are still loaded below.
        MostraCaixa(QStringLiteral("Não foi possível ler as entidades da base de dados:\r") + QString::fromUtf8(e.what()),
                    Atencao, MsgTipo::Erro);
    }

    ini::IniFile ini(arquivoIni());
    ini.load();
    m_pasta->setText(ini.readString(SecaoZovev, ChaveCaminho));
    bool ok = false;
    // With no saved value the default "0" selects the first bimester. A saved "-1", a number above
    // 5 or a text that is no number leaves nothing selected.
    const QString bimestreSalvo = ini.readString(SecaoZovev, ChaveBimestre, QStringLiteral("0")).trimmed();
    const int indice = bimestreSalvo.toInt(&ok);
    m_bimestre->setCurrentIndex(ok && indice >= 0 && indice <= 5 ? indice : -1);
}

QList<int> TFrmLRF2020::entidadesMarcadas() const
{
    // The number at the head of each checked item.
    QList<int> r;
    for (int i = 0; i < m_entidades->count(); ++i) {
        const QListWidgetItem* item = m_entidades->item(i);
        if (item->checkState() == Qt::Checked)
            r << item->text().left(m_larguraCodigo).toInt();
    }
    return r;
}

void TFrmLRF2020::EscolherPasta()
{
    // A folder chooser supplied in the context replaces Qt's dialog. Both return an empty text on
    // cancel, which keeps the current folder.
    const QString escolhida = m_ctx.escolhePasta
                                  ? m_ctx.escolhePasta(this)
                                  : QFileDialog::getExistingDirectory(
                                      this, QStringLiteral("Selecione onde o Arquivo será Gerado"), m_pasta->text());
    // cleanPath() drops a trailing slash and one separator is then added, so "/tmp/lrf" and
    // "/tmp/lrf/" both become "/tmp/lrf/".
    if (!escolhida.isEmpty())
        m_pasta->setText(QDir::toNativeSeparators(QDir::cleanPath(escolhida)) + QDir::separator());
}

void TFrmLRF2020::Iniciar()
{
    QStringList marcadas;
    for (QCheckBox* c : m_caixas)
        if (c->isChecked())
            marcadas << c->text();
    m_barraArquivos->setValue(0);
    // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy animation
    // instead of an empty bar.
    m_barraArquivos->setMaximum(qMax(1, int(marcadas.size())));
    // Index -1 would otherwise reach the generator as bimester 0.
    if (m_bimestre->currentIndex() < 0) {
        MostraCaixa(QStringLiteral("Escolha o Bimestre de Referência!"), Atencao, MsgTipo::Informacao);
        return;
    }
    const QString pasta = m_pasta->text();
    if (pasta.trimmed().isEmpty() || !QFileInfo(pasta).isDir()) {
        MostraCaixa(QStringLiteral("Local onde o Arquivo será gerado não informado ou não encontrado!"), Atencao,
                    MsgTipo::Aviso);
        // Offers the folder dialog at once but does not go on with the run: the user starts it
        // again after choosing.
        EscolherPasta();
        return;
    }
    bool anoOk = false;
    const int ano = m_exercicio.trimmed().toInt(&anoOk);
    // An empty or non-numeric year fails the conversion, and a number such as 26 is refused by the
    // lower limit.
    if (!anoOk || ano < 1900) {
        MostraCaixa(QStringLiteral("O exercício da base de dados (CADCLI.MEXER) não foi encontrado ou não é um ano: \"")
                        + m_exercicio + QStringLiteral("\"."),
                    Atencao, MsgTipo::Aviso);
        return;
    }
    m_log->clear();
    TGeradorLRF gerador(m_ctx.conexao);
    // Taken from the default locale at each run: a comma under Brazilian Portuguese, a point under
    // US English.
    gerador.separadorDecimal = QLocale().decimalPoint().at(0);
    gerador.mensagem = [this](const QString& t) { m_log->appendPlainText(t); };
    gerador.sql = [this](const QString& t) { m_sql->appendPlainText(t); };
    gerador.registros = [this](int atual, int total) {
        m_barraRegistros->setMaximum(qMax(1, total));
        m_barraRegistros->setValue(atual);
        // Events are handled only when a count restarts at 0, which spares the cost on each
        // record. Holding back user input keeps the window from being closed or the run started
        // again while the generator is working.
        if (atual == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    gerador.avancaArquivo = [this] { m_barraArquivos->setValue(m_barraArquivos->value() + 1); };
    m_iniciar->setEnabled(false);
    gerador.Gerar(marcadas, m_bimestre->currentIndex() + 1, ano, entidadesMarcadas(), pasta);
    m_iniciar->setEnabled(true);
}

void TFrmLRF2020::GravarConfiguracao()
{
    ini::IniFile ini(arquivoIni());
    QString erro;
    // The file is loaded before writing so that its other entries are kept when it is saved. If
    // loading fails nothing is written, and both failures end in the warning below with the text
    // left in erro.
    if (ini.load(&erro)) {
        ini.writeString(SecaoZovev, ChaveCaminho, m_pasta->text());
        // Stores the index and not the number: the third bimester is saved as "2", which
        // FormShow() selects again.
        ini.writeString(SecaoZovev, ChaveBimestre, QString::number(m_bimestre->currentIndex()));
        if (ini.save(&erro))
            return;
    }
    MostraCaixa(QStringLiteral("Não foi possível gravar as opções da LRF Cidadão em ")
                    + QDir::toNativeSeparators(arquivoIni()) + QStringLiteral(":\r") + erro,
                Atencao, MsgTipo::Aviso);
}

// A failed write only warns, and the window goes on closing.
void TFrmLRF2020::closeEvent(QCloseEvent* e)
{
    GravarConfiguracao();
    QWidget::closeEvent(e);
}

// Returns null after a warning when there is no data module, so the caller must check. The window
// keeps a pointer to the module's connection and the callback captures dm, so the module must
// outlive it.
TFrmLRF2020* CriaLRFCidadaoDoPrograma(app::TDM* dm, QWidget* pai)
{
    if (!dm) {
        MostraCaixa(QStringLiteral("Não é possível gerar os arquivos: a base de dados do exercício não está aberta."),
                    Atencao, MsgTipo::Aviso);
        return nullptr;
    }
    ContextoLRF c;
    c.conexao = &dm->Conexao;
    c.exercicio = [dm]() -> QString {
        // An empty year is not reported here. The window opens, and Iniciar() refuses to run.
        if (!dm->CadCli())
            return QString();
        // Re-read the client row, as the exercise may have been switched meanwhile.
        try {
            return dm->CadCli()->GetCampo(QStringLiteral("MEXER")).trimmed();
        } catch (const std::exception&) {
            // If reading the field fails, the year comes from Exercicio() instead, so the error
            // does not reach FormShow(), which calls this outside its try block.
            return dm->CadCli()->Exercicio();
        }
    };
    return new TFrmLRF2020(c, pai);
}

} // namespace orvek::tools
