/*
 * Builds the general settings dialog from small tables and moves its values between the controls
 * and ConfiguracoesGerais. The constructor creates three tabs and wires the buttons; nothing is
 * read until the first show, when FormShow loads the stored options into the controls. Confirmar
 * takes the opposite path: lidas gathers the controls into an OpcoesGerais and m_cfg receives it.
 * The document counter of the reference month runs apart from that, looked up when the date box is
 * left and written by its own button. Group, counter and month positions in the tables are also
 * the indexes used for loading and reading.
 */
#include "app/ui/frmconfiggeral.h"

#include "app/dataset/forminterposer.h"
#include "app/shared/excecao.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "app/ui/frmconfigcomum.h"

#include "components/ui/edateed.h"
#include "components/ui/expstyle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvek::app::ui {

namespace {

// One row for each pair of radio buttons. The position in opcoes becomes the button id, and that
// id is the value kept in OpcoesGerais::grupos, so swapping two captions changes the meaning of
// stored settings.
struct DefGrupo
{
    const char* nome;
    const char* titulo;
    const char* opcoes[2];
};

// The row number is the index into both TFrmGeral::grupos and OpcoesGerais::grupos. Keep the order
// in step with the constants of OpcoesGerais: NivelDetalha has to land on the group whose first
// choice releases the reallocation month.
const DefGrupo kGrupos[6] = {
    {"RdNivelDetalha", "Nível de Detalhamento aprovado", {"01 - Modalidade de Aplicação", "02 - Elemento de Despesa"}},
    {"RdNumeroContrato", "Gerar Número do Contrato", {"01 - Número sequencial (Padrão)", "02 - Número detalhado"}},
    {"RdNumeroLicitacao", "Enviar Número da Licitação", {"01 - Sequencial (Padrão)", "02 - Por Modalidade"}},
    {"RdComRegistro", "Gerar Arquivos XML Somente Com Registros", {"Não", "Sim"}},
    {"RdComAssinatura", "Gerar Arquivos XML Com Assinatura", {"Não", "Sim"}},
    {"RdVerificaRecDes", "Efetuar a Verificação Receita X Despesa", {"Não", "Sim"}},
};

// Ties a check box and its number box together: ck and ed become their object names, legenda the
// visible caption of the check box.
struct DefContador
{
    const char* ck;
    const char* ed;
    const char* legenda;
};

// The order matches OpcoesGerais::contadores. abaSequencias puts rows 0 to 3 in the contract box
// and row 4 in a box of its own, so a new row needs a change there and in the loops that run to 5.
const DefContador kContadores[5] = {
    {"CkContrato", "EdContrato", "Contrato.xml"},
    {"CkPublicacao_Contrato", "EdPublicacao_Contrato", "Publicacao_Contrato.xml"},
    {"CkContrato_Fiscal", "EdContrato_Fiscal", "Contrato_Fiscal.xml"},
    {"CkContrato_Acompanhamento", "EdContrato_Acompanhamento", "Contrato_Acompanhamento.xml"},
    {"CkParticipante", "EdParticipante", "Participante_Proc_Licit_Certid.xml ..........................."},
};

// Must stay in calendar order: the item at index i carries month i + 1 as its data, and FormShow
// selects by month - 1.
const char* const kMeses[12]
    = {"01 - Janeiro", "02 - Fevereiro", "03 - Março",    "04 - Abril",   "05 - Maio",     "06 - Junho",
       "07 - Julho",   "08 - Agosto",    "09 - Setembro", "10 - Outubro", "11 - Novembro", "12 - Dezembro"};

// Radio group without a choice: exclusivity off while clearing.
void limpaGrupo(QButtonGroup* g)
{
    // An exclusive QButtonGroup refuses to uncheck its checked button, so without this the earlier
    // choice would survive the loop.
    g->setExclusive(false);
    for (QAbstractButton* b : g->buttons())
        b->setChecked(false);
    g->setExclusive(true);
}

} // namespace

// The tabs are built before the connections because the abaXxx methods create BtnAtualizar, sb,
// btnLimpaRemanej, EdDtTemp and the groups that are connected below. Connecting earlier would use
// null pointers.
TFrmGeral::TFrmGeral(const ContextoConfiguracoes& contexto, QWidget* parent)
    : QDialog(parent), m_cfg(std::make_unique<ConfiguracoesGerais>(contexto))
{
    setObjectName(QStringLiteral("FrmGeral"));
    setWindowTitle(QStringLiteral("TCE MT - APLIC"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFixedSize(471, 516);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    Titulo = new TituloGradiente(QStringLiteral("Configurações Gerais"), this);
    l->addWidget(Titulo);

    Page = new QTabWidget(this);
    Page->setObjectName(QStringLiteral("Page"));
    Page->addTab(abaOpcoes(), QStringLiteral("Opções"));
    Page->addTab(abaSequencias(), QStringLiteral("Sequências"));
    Page->addTab(abaDiversos(), QStringLiteral("Diversos"));
    auto* meio = new QVBoxLayout;
    meio->setContentsMargins(6, 6, 6, 6);
    meio->addWidget(Page);
    l->addLayout(meio, 1);

    auto* barra = new QHBoxLayout;
    barra->setContentsMargins(6, 4, 6, 6);
    barra->addStretch();
    BtnConfirma = BotaoConfig(QStringLiteral("Confirmar"), this);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = BotaoConfig(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    barra->addWidget(BtnConfirma);
    barra->addWidget(BtnFechar);
    l->addLayout(barra);

    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmGeral::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &TFrmGeral::BtnFecharClick);
    connect(BtnAtualizar, &QPushButton::clicked, this, &TFrmGeral::BtnAtualizarClick);
    connect(sb, &QToolButton::clicked, this, &TFrmGeral::sbClick);
    connect(btnLimpaRemanej, &QPushButton::clicked, this, &TFrmGeral::btnLimpaRemanejClick);
    // idClicked reports user clicks and not setChecked, which is why FormShow has to call
    // RdNivelDetalhaClick itself after loading.
    connect(grupos[OpcoesGerais::NivelDetalha], &QButtonGroup::idClicked, this, [this](int) { RdNivelDetalhaClick(); });
    connect(EdDtTemp, &TEvDateEdit::exited, this, &TFrmGeral::EdDtTempExit);

    // A replaceable function rather than a direct call, so the modal dialog can be swapped out. An
    // empty result means cancelled, which is what getExistingDirectory returns in that case.
    escolherPasta = [this](const QString& inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Local do Sistema Aplic"), inicio);
    };
}

TFrmGeral::~TFrmGeral() = default;

// Creates one framed box for each row of kGrupos, with button ids 0 and 1. checkedId therefore
// gives the stored value directly: "Sim" in row 3 reads as 1, and a group with no choice reads as
// -1.
QWidget* TFrmGeral::abaOpcoes()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    for (int i = 0; i < 6; ++i) {
        auto* box = new QGroupBox(QString::fromUtf8(kGrupos[i].titulo), w);
        box->setObjectName(QString::fromLatin1(kGrupos[i].nome));
        // the two choices side by side: six groups fit the tab without crowding
        auto* v = new QHBoxLayout(box);
        v->setContentsMargins(8, 4, 8, 4);
        auto* bg = new QButtonGroup(box);
        bg->setObjectName(QString::fromLatin1(kGrupos[i].nome));
        for (int j = 0; j < 2; ++j) {
            auto* r = new QRadioButton(QString::fromUtf8(kGrupos[i].opcoes[j]), box);
            bg->addButton(r, j);
            v->addWidget(r);
        }
        v->addStretch();
        grupos[i] = bg;
        g->addWidget(box, i, 0);
    }
    // Row 6 lies below the six boxes and takes the spare height, which keeps the boxes packed at
    // the top.
    g->setRowStretch(6, 1);
    return w;
}

// Holds two independent kinds of counter: the monthly document one, saved by BtnAtualizar, and the
// five optional ones, saved with Confirmar.
QWidget* TFrmGeral::abaSequencias()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);

    // the bid-document counter of the reference month
    auto* doc = new QGroupBox(w);
    auto* gd = new QGridLayout(doc);
    auto* cap = new QLabel(QStringLiteral("Sequência para geração de arquivos:"), doc);
    auto* arq = new QLabel(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), doc);
    QFont negrito = arq->font();
    negrito.setBold(true);
    arq->setFont(negrito);
    gd->addWidget(cap, 0, 0, 1, 3);
    gd->addWidget(arq, 1, 0, 1, 3);
    auto* exemplo = new QHBoxLayout;
    exemplo->setSpacing(0);
    auto* ex1 = new QLabel(QStringLiteral("Ex.: PLICDOC_000000_"), doc);
    auto* ex2 = new QLabel(QStringLiteral("00000"), doc);
    ex2->setFont(negrito);
    // A label does not paint its Window colour by default; without this the yellow set below would
    // not appear.
    ex2->setAutoFillBackground(true);
    QPalette p = ex2->palette();
    p.setColor(QPalette::Window, Qt::yellow);
    p.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    ex2->setPalette(p);
    auto* ex3 = new QLabel(QStringLiteral(".PDF"), doc);
    exemplo->addWidget(ex1);
    exemplo->addWidget(ex2);
    exemplo->addWidget(ex3);
    exemplo->addStretch();
    gd->addLayout(exemplo, 2, 0, 1, 3);
    gd->addWidget(new QLabel(QStringLiteral("Mês de Referência:"), doc), 3, 0);
    EdDtTemp = new TEvDateEdit(doc);
    EdDtTemp->setObjectName(QStringLiteral("EdDtTemp"));
    EdDtTemp->setFixedWidth(100);
    gd->addWidget(EdDtTemp, 3, 1);
    gd->addWidget(new QLabel(QStringLiteral("Valor da Sequência Inicial Referente ao Mês:"), doc), 4, 0, 1, 3);
    edSeq = new QLineEdit(doc);
    edSeq->setObjectName(QStringLiteral("edSeq"));
    edSeq->setFixedWidth(100);
    // digits only: the counter is a number
    edSeq->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edSeq));
    gd->addWidget(edSeq, 5, 1);
    BtnAtualizar = new QPushButton(QStringLiteral("Atualizar"), doc);
    BtnAtualizar->setObjectName(QStringLiteral("BtnAtualizar"));
    BtnAtualizar->setCursor(Qt::PointingHandCursor);
    gd->addWidget(BtnAtualizar, 5, 2, Qt::AlignLeft);
    gd->setColumnStretch(2, 1);
    InstalaNavegacaoSetas(EdDtTemp);
    InstalaNavegacaoSetas(edSeq);
    v->addWidget(doc);

    // Builds counter i in the given grid row and stores its controls in ck[i] and ed[i], which
    // FormShow and lidas later walk by the same index.
    auto contador = [this](int i, QWidget* pai, QGridLayout* grade, int linha) {
        ck[i] = new QCheckBox(QString::fromUtf8(kContadores[i].legenda), pai);
        ck[i]->setObjectName(QString::fromLatin1(kContadores[i].ck));
        ed[i] = new QLineEdit(pai);
        ed[i]->setObjectName(QString::fromLatin1(kContadores[i].ed));
        ed[i]->setFixedWidth(80);
        ed[i]->setMaxLength(5);
        // The pattern also accepts an empty text, so a ticked counter can still be read with no
        // digits. With the length limit above, the largest entry is 99999.
        ed[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed[i]));
        ed[i]->setEnabled(false);
        grade->addWidget(ck[i], linha, 0);
        grade->addWidget(ed[i], linha, 1);
        // The pointer is copied into the lambda because i and the array slot are not what the slot
        // should depend on later. toggled fires for setChecked too, so the box is released both by
        // a click and by FormShow.
        QLineEdit* box = ed[i];
        connect(ck[i], &QCheckBox::toggled, box, [box](bool on) { box->setEnabled(on); });
    };
    auto* contratos = new QGroupBox(QStringLiteral(" Controlar Sequência para o Contrato "), w);
    auto* gc = new QGridLayout(contratos);
    for (int i = 0; i < 4; ++i)
        contador(i, contratos, gc, i);
    gc->setColumnStretch(0, 1);
    v->addWidget(contratos);
    auto* part = new QGroupBox(QStringLiteral("Controlar Sequência para PARTICIPANTE_PROC_LICIT_CERTID.XML"), w);
    auto* gp = new QGridLayout(part);
    contador(4, part, gp, 0);
    gp->setColumnStretch(0, 1);
    v->addWidget(part);
    v->addStretch();
    return w;
}

// Fills the last tab: journal date, registration year, the folder of the standard files and the
// reallocation month.
QWidget* TFrmGeral::abaDiversos()
{
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);

    v->addWidget(new QLabel(QStringLiteral("Data do Movimento do Diário (Carga Inicial)"), w));
    ComboDataMov = new QComboBox(w);
    ComboDataMov->setObjectName(QStringLiteral("ComboDataMov"));
    // The position carries the meaning: index 0 is read and written as dataMovFinal = true, index
    // 1 as false.
    ComboDataMov->addItems(
        {QStringLiteral("Data Final do Exercicio Anterior"), QStringLiteral("Data Inicial do Exercicio Atual")});
    v->addWidget(ComboDataMov);
    v->addSpacing(8);

    auto* ano = new QHBoxLayout;
    ano->addWidget(new QLabel(QStringLiteral("Controle Ano de Inscrição: "), w));
    EdAnoInscricao = new QLineEdit(w);
    EdAnoInscricao->setObjectName(QStringLiteral("EdAnoInscricao"));
    EdAnoInscricao->setMaxLength(4);
    EdAnoInscricao->setFixedWidth(60);
    ano->addWidget(EdAnoInscricao);
    ano->addStretch();
    v->addLayout(ano);
    v->addSpacing(8);

    v->addWidget(new QLabel(QStringLiteral("Selecione a Pasta onde estão os Arquivos padrões do Aplic (XMLs)"), w));
    auto* pasta = new QHBoxLayout;
    EdtAplic = new QLineEdit(w);
    EdtAplic->setObjectName(QStringLiteral("EdtAplic"));
    // The path comes from sbClick or from the settings, not from typing, which keeps the trailing
    // separator added there.
    EdtAplic->setReadOnly(true);
    sb = new QToolButton(w);
    sb->setObjectName(QStringLiteral("sb"));
    sb->setText(QStringLiteral("..."));
    sb->setCursor(Qt::PointingHandCursor);
    pasta->addWidget(EdtAplic, 1);
    pasta->addWidget(sb);
    v->addLayout(pasta);
    auto* exemplo = new QLabel(QStringLiteral("Exemplo = \"C:\\NORVALIS\\ZEVA_8\\TABDEF\\MT\\\""), w);
    QPalette p = exemplo->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    exemplo->setPalette(p);
    v->addWidget(exemplo);
    v->addSpacing(8);

    LbRemanejamento = new QLabel(QStringLiteral("Último mês em que os remanejamentos foram armazenados:"), w);
    v->addWidget(LbRemanejamento);
    auto* mes = new QHBoxLayout;
    cbMesRemanejamento = new QComboBox(w);
    cbMesRemanejamento->setObjectName(QStringLiteral("cbMesRemanejamento"));
    for (int i = 0; i < 12; ++i)
        cbMesRemanejamento->addItem(QString::fromUtf8(kMeses[i]), i + 1);
    // Adding the first item to an empty combo selects it. Going back to -1 keeps "no month stored"
    // distinct from January.
    cbMesRemanejamento->setCurrentIndex(-1);
    btnLimpaRemanej = new QPushButton(QStringLiteral("Limpar"), w);
    btnLimpaRemanej->setObjectName(QStringLiteral("btnLimpaRemanej"));
    mes->addWidget(cbMesRemanejamento, 1);
    mes->addWidget(btnLimpaRemanej);
    v->addLayout(mes);
    v->addStretch();
    return w;
}

// Show events can come again for the same window, for instance when it is restored. The flag
// limits loading to the first one, so later shows do not overwrite what the user has typed.
void TFrmGeral::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
        formShown(this, QStringLiteral("TFrmGeral"));
    }
}

// Copies the stored settings to the screen. The reads share one try block, so a failure is
// reported and the controls after the failing step keep their earlier state.
void TFrmGeral::FormShow()
{
    try {
        const QString dataTempestivo = m_cfg->dataTempestivo();
        EdDtTemp->setDateText(dataTempestivo);
        if (!dataTempestivo.isEmpty())
            EdDtTempExit();

        const OpcoesGerais o = m_cfg->carrega();
        EdtAplic->setText(o.localAplic);
        for (int i = 0; i < 6; ++i) {
            // Cleared first because a negative stored value means no choice and checks nothing.
            // Any other value must be 0 or 1, the ids given in abaOpcoes, since button() returns
            // null for an unknown id.
            limpaGrupo(grupos[i]);
            if (o.grupos[i] >= 0)
                grupos[i]->button(o.grupos[i])->setChecked(true);
        }
        EdAnoInscricao->setText(o.anoInscricao);
        ComboDataMov->setCurrentIndex(o.dataMovFinal ? 0 : 1);
        for (int i = 0; i < 5; ++i) {
            ck[i]->setChecked(false);
            ed[i]->clear();
            // Needed besides the setChecked(false) above, which emits no toggled when the box was
            // already unticked. It must come before setChecked(true), whose toggled signal enables
            // the number box again.
            ed[i]->setEnabled(false);
            if (o.contadores[i].ativo) {
                ck[i]->setChecked(true);
                ed[i]->setText(o.contadores[i].valor);
            }
        }
        // Runs once the groups are set, so the month controls match the loaded level of detail.
        RdNivelDetalhaClick();
        // Months are 1 to 12 and indexes 0 to 11: month 3 selects index 2, "03 - Março". With no
        // month the combo is left blank.
        cbMesRemanejamento->setCurrentIndex(o.remanejamento ? *o.remanejamento - 1 : -1);
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
}

// The reverse of FormShow. Disabled controls are read as well: a month stays in the result when
// its combo is locked, and an unticked counter still carries its text beside ativo = false.
OpcoesGerais TFrmGeral::lidas() const
{
    OpcoesGerais o;
    for (int i = 0; i < 6; ++i)
        o.grupos[i] = grupos[i]->checkedId();
    o.anoInscricao = EdAnoInscricao->text();
    o.dataMovFinal = ComboDataMov->currentIndex() == 0;
    o.localAplic = EdtAplic->text();
    // With nothing selected the field is not assigned, so absence is not turned into month 0.
    // Index 2 gives the item data 3, March.
    if (cbMesRemanejamento->currentIndex() >= 0)
        o.remanejamento = cbMesRemanejamento->currentData().toInt();
    for (int i = 0; i < 5; ++i)
        o.contadores[i] = {ck[i]->isChecked(), ed[i]->text()};
    return o;
}

// The folder box is refilled from the same object that was handed to confirma, so the screen shows
// the path as it stands after the call. The dialog stays open.
void TFrmGeral::BtnConfirmaClick()
{
    OpcoesGerais o = lidas();
    m_cfg->confirma(o);
    EdtAplic->setText(o.localAplic);
}

// Looks up the counter for the date just left. It replaces whatever edSeq held, including a number
// typed but not yet saved with Atualizar.
void TFrmGeral::EdDtTempExit()
{
    // Set before the checks, so a blank or invalid date, a lookup without result and a failed
    // lookup all end with 0 instead of the number of another month.
    edSeq->setText(QStringLiteral("0"));
    if (EdDtTemp->DateEmpty() || !EdDtTemp->Date().isValid())
        return;
    try {
        if (const auto r = m_cfg->sequencias().documentoAnterior(EdDtTemp->Date()))
            edSeq->setText(r->ultseq);
    } catch (...) {
        TrataExcecao(std::current_exception());
    }
}

// Writes the counter at once and on its own; lidas does not read these two boxes, so Confirmar
// does not save them and Fechar does not undo them.
void TFrmGeral::BtnAtualizarClick()
{
    if (EdDtTemp->DateEmpty() || !EdDtTemp->Date().isValid()) {
        MostraCaixa(QStringLiteral("Informe uma data válida no Mês de Referência!"), QStringLiteral("Atenção"),
                    MsgTipo::Aviso);
        EdDtTemp->setFocus();
        return;
    }
    // A blank box counts as zero, and the zero is put on screen so the user sees the value being
    // stored.
    if (edSeq->text().trimmed().isEmpty())
        edSeq->setText(QStringLiteral("0"));
    m_cfg->atualizaSequencia(EdDtTemp->Date(), edSeq->text());
}

// An unset escolherPasta is treated like a cancelled dialog: the current path stays as it is.
void TFrmGeral::sbClick()
{
    const QString escolhida = escolherPasta ? escolherPasta(EdtAplic->text()) : QString();
    if (escolhida.isEmpty())
        return;
    // Qt returns paths with forward slashes; on Windows this turns them into backslashes before
    // the ending is compared.
    QString p = QDir::toNativeSeparators(escolhida);
    const QString sep
        = pastas::ambiente().separadorEstacao.isEmpty() ? QString(QDir::separator()) : pastas::ambiente().separadorEstacao;
    if (!p.endsWith(sep))
        p += sep;
    EdtAplic->setText(p);
}

// The month controls are open only for choice 0. Choice 1 and no choice at all (-1) lock them,
// without clearing the selected month.
void TFrmGeral::RdNivelDetalhaClick()
{
    const bool modalidade = grupos[OpcoesGerais::NivelDetalha]->checkedId() == 0;
    LbRemanejamento->setEnabled(modalidade);
    cbMesRemanejamento->setEnabled(modalidade);
    btnLimpaRemanej->setEnabled(modalidade);
}

// Clears the screen only; the settings receive the missing month when Confirmar is pressed.
void TFrmGeral::btnLimpaRemanejClick()
{
    cbMesRemanejamento->setCurrentIndex(-1);
}

void TFrmGeral::BtnFecharClick()
{
    close();
}

// True means that the dialog was built and shown, not that the user confirmed anything. Failures
// while resolving the context or building the dialog give false; a loading failure is reported by
// FormShow and still ends in true.
bool AbreConfiguracoesGerais(QWidget* dono, const ContextoConfiguracoes& contexto)
{
    std::unique_ptr<TFrmGeral> f;
    try {
        f = std::make_unique<TFrmGeral>(ResolveContexto(contexto), dono);
    } catch (...) {
        TrataExcecao(std::current_exception());
        return false;
    }
    // Returns when the dialog closes. The unique_ptr then deletes it, which also takes it off
    // dono's child list, so the parent does not delete it a second time.
    f->exec();
    return true;
}

} // namespace orvek::app::ui
