/*
 * Runs the dialog that collects an entity, a period and a set of ticked corrections for the daily
 * accounting ledger, applies them and then opens the ticked rule checks. One press of the confirm
 * button gathers the widgets into an OpcoesAjuste, has it verified, asks for confirmation and
 * hands it to TAjustesDiario over the shared m_base. The rule windows follow in the same pass,
 * with the dates derived from those same options. Errors end the pass in a message box and leave
 * the dialog open, so the user can change a choice and run again. AbreAjustesDoPrograma supplies
 * the connection, exercise and partition from the main data module.
 */
#include "tools/ui/frmajustes.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/forminterposer.h"
#include "app/logging/logdbclasse.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmaguarde.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "tools/entidades.h"
#include "tools/ui/frmvalidacoes.h"
#include "tools/validacoesdiario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace orvek::tools {

namespace {

const QString Atencao = QStringLiteral("Atenção");

// These texts are also data: the chosen one goes into the options as the kind of load, and
// ComboTIPOChange compares it with "CARGA MENSAL", so rewording an entry changes behaviour as well
// as the screen.
const QStringList TiposGeracao = {QStringLiteral("PEÇAS DE PLANEJAMENTO"),
                                  QStringLiteral("CARGA INICIAL"),
                                  QStringLiteral("CARGA MENSAL"),
                                  QStringLiteral("DECRETO LEGISLATIVO"),
                                  QStringLiteral("CARGA ESPECIAL DE DADIRE DE GOVERNO"),
                                  QStringLiteral("CARGA ESPECIAL DO PPA"),
                                  QStringLiteral("CARGA ESPECIAL DA LDO"),
                                  QStringLiteral("CARGA ESPECIAL DA LOA"),
                                  QStringLiteral("CARGA DE ENVIO IMEDIATO"),
                                  QStringLiteral("ENCERRAMENTO")};

// The two leading digits must stay, because the month number is parsed from them: "03 - MARÇO"
// gives 3.
const QStringList Meses
    = {QStringLiteral("01 - JANEIRO"), QStringLiteral("02 - FEVEREIRO"), QStringLiteral("03 - MARÇO"),
       QStringLiteral("04 - ABRIL"),   QStringLiteral("05 - MAIO"),      QStringLiteral("06 - JUNHO"),
       QStringLiteral("07 - JULHO"),   QStringLiteral("08 - AGOSTO"),    QStringLiteral("09 - SETEMBRO"),
       QStringLiteral("10 - OUTUBRO"), QStringLiteral("11 - NOVEMBRO"),  QStringLiteral("12 - DEZEMBRO")};

} // namespace

// The parameter is moved into m_ctx first, so m_base has to be built from m_ctx.conexao and m_ctx
// must stay declared before m_base. The connection is dereferenced here, so it may not be null,
// and it must outlive the dialog.
TFrmAjustes::TFrmAjustes(ContextoAjustes contexto, QWidget* parent)
    : QDialog(parent), m_ctx(std::move(contexto)), m_base(std::make_unique<TBaseGeracaoFb>(*m_ctx.conexao))
{
    setObjectName(QStringLiteral("TFrmAjustes"));
    setWindowTitle(QStringLiteral("Aplic - TCE MT"));
    auto* raiz = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral(" Atualizações para o LANCAMENTO_CONTABIL_DIARIO_TCE.XML"), this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    raiz->addWidget(cabecalho);

    auto* escolhas = new QFormLayout;
    ComboTipoENT = new QComboBox(this);
    ComboTIPO = new QComboBox(this);
    ComboTIPO->addItems(TiposGeracao);
    // Filling an empty combo box selects its first entry; -1 undoes that, so the user has to pick
    // a type.
    ComboTIPO->setCurrentIndex(-1);
    CbMes = new QComboBox(this);
    CbMes->addItems(Meses);
    CbMes->setCurrentIndex(0);
    escolhas->addRow(QStringLiteral("Tipo de Entidade"), ComboTipoENT);
    escolhas->addRow(QStringLiteral("Tipo de Geração"), ComboTIPO);
    escolhas->addRow(QStringLiteral("Mês de Referência"), CbMes);
    raiz->addLayout(escolhas);
    // Connected after both lists are filled. Earlier, addItems would already fire the handler
    // while CbMes is still null. It also means that the month starts enabled on January although
    // no type is chosen yet.
    connect(ComboTIPO, &QComboBox::currentIndexChanged, this, &TFrmAjustes::ComboTIPOChange);

    // Appends to the layout at the moment of the call, so the order of the calls below is the
    // order on screen.
    auto caixa = [&](const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        raiz->addWidget(c);
        return c;
    };
    CkCon90 = caixa(QStringLiteral("CON90-01 - Valida Controle de Fontes do Execício e de Exercício Anterior"));
    CkEvento5R006 = caixa(QStringLiteral("Evento 5.R.006 - Transferência de Bens "));
    CkIndep = caixa(QStringLiteral("Ajustar Sequencial dos Lançamentos Independentes e Diversos"));
    CkDivergentes = caixa(QStringLiteral("Ajustar Agrupamentos Divergentes"));
    CkInscricao = caixa(QStringLiteral("Adaptar o ANO para as Inscrições de DIVIDA ATIVA TRIBUTARIA e NAO TRIBUTARIA"));
    CkTipoContrato = caixa(QStringLiteral("Ajuste nos Tipos e Número Detalhado dos Contratos"));
    Ck12_03 = caixa(QStringLiteral("ATI12-03/ATI12-04 - CONSISTÊNCIA CONTROLE DÍVIDA ATIVA TRIBUTÁRIA/NÃO TRIBUTÁRIA  "
                                   "( Carga Inicial )"));
    CkDecreto = caixa(QStringLiteral("Completar informações do Decreto para Carga de Encerramento"));
    CkCon70 = caixa(QStringLiteral("Validação CON70 - Ajustar Número do Lançamento......."));
    LbNumero = new QLabel(QStringLiteral("Informar o número no TCE:"), this);
    EdNumero = new QLineEdit(this);
    auto* linhaNumero = new QHBoxLayout;
    linhaNumero->addWidget(LbNumero);
    linhaNumero->addWidget(EdNumero);
    raiz->addLayout(linhaNumero);
    CkCon71 = caixa(QStringLiteral("Validação CON71-2 - O número do maior lancamento é superior ao valor permitido"));
    LbSequencia = new QLabel(QStringLiteral("Sequência Atual:"), this);
    EdSequencia = new QLineEdit(this);
    auto* linhaSequencia = new QHBoxLayout;
    linhaSequencia->addWidget(LbSequencia);
    linhaSequencia->addWidget(EdSequencia);
    raiz->addLayout(linhaSequencia);
    CkAti081 = caixa(QStringLiteral("ATI08-1 - Análise da Validação "));
    CkCon757 = caixa(QStringLiteral("CON75-7 - Análise da Validação"));
    CkCon86 = caixa(QStringLiteral("CON86  - Análise da Validação"));
    for (QWidget* w : {static_cast<QWidget*>(LbNumero), static_cast<QWidget*>(EdNumero), static_cast<QWidget*>(LbSequencia),
                       static_cast<QWidget*>(EdSequencia)})
        w->setVisible(false);
    // Unticking hides the number without clearing it; the text still travels in the options next
    // to the con70 flag.
    connect(CkCon70, &QCheckBox::toggled, this, [this](bool marcado) {
        LbNumero->setVisible(marcado);
        EdNumero->setVisible(marcado);
    });
    // Each tick reads the sequence again and overwrites what was typed in the field. If the read
    // fails, the last value obtained is shown, or 0 when there has been none.
    connect(CkCon71, &QCheckBox::toggled, this, [this](bool marcado) {
        LbSequencia->setVisible(marcado);
        EdSequencia->setVisible(marcado);
        if (marcado) {
            SEQ_SAGRES_ATUAL();
            EdSequencia->setText(QString::number(viSequenciaAtual));
        }
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnConfirma = new QPushButton(QStringLiteral("Recalcular"), this);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(btnConfirma);
    botoes->addWidget(btnFechar);
    raiz->addLayout(botoes);
    connect(btnConfirma, &QPushButton::clicked, this, &TFrmAjustes::BtnConfirmaClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

TFrmAjustes::~TFrmAjustes() = default;

// Qt sends a show event again whenever the dialog is hidden and shown once more. The flag keeps
// the entity list, and the user's choice in it, from being reset then.
void TFrmAjustes::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrado)
        return;
    m_mostrado = true;
    FormShow();
    app::formShown(this, QStringLiteral("TFrmAjustes"));
}

// Clearing first lets this be called again without duplicate entries. A database error is caught
// here because it would otherwise escape through Qt's event delivery; the dialog then stays open
// without the entities.
void TFrmAjustes::FormShow()
{
    ComboTipoENT->clear();
    try {
        for (const auto& [codigo, nome] : EntidadesDaParticao(*m_ctx.conexao, m_ctx.particao))
            ComboTipoENT->addItem(ItemEntidade(codigo, nome));
    } catch (const std::exception& e) {
        MostraCaixa(QStringLiteral("Não foi possível ler as entidades da base de dados:\r") + QString::fromUtf8(e.what()),
                    Atencao, MsgTipo::Erro);
    }
    // No entity is preselected; a run started like this carries entity 0.
    ComboTipoENT->setCurrentIndex(-1);
}

// The month applies to "CARGA MENSAL" alone. Any other type empties the choice, which becomes
// month 0 in the options. Going from "03 - MARÇO" to another type and back therefore returns to
// January, not to March.
void TFrmAjustes::ComboTIPOChange()
{
    if (ComboTIPO->currentText() == QLatin1String("CARGA MENSAL")) {
        CbMes->setEnabled(true);
        if (CbMes->currentIndex() < 0)
            CbMes->setCurrentIndex(0);
    } else {
        CbMes->setCurrentIndex(-1);
        CbMes->setEnabled(false);
    }
}

// On failure the message is shown and viSequenciaAtual keeps its previous value, so callers get no
// other sign of the error.
void TFrmAjustes::SEQ_SAGRES_ATUAL()
{
    try {
        viSequenciaAtual = SeqSagresAtual(*m_base);
    } catch (const std::exception& e) {
        MostraCaixa(QString::fromUtf8(e.what()), Atencao, MsgTipo::Erro);
    }
}

void TFrmAjustes::BtnConfirmaClick()
{
    OpcoesAjuste o;
    // The code is taken from the first four characters of the item text, so this depends on the
    // layout ItemEntidade produces: an item starting with "0012" gives 12.
    o.entidade = ComboTipoENT->currentIndex() < 0 ? 0 : ComboTipoENT->currentText().left(4).toLongLong();
    o.tipoCarga = ComboTIPO->currentText();
    o.mes = CbMes->currentIndex() < 0 ? 0 : CbMes->currentText().left(2).toInt();
    // Asked again at every press, as the exercise may change while the dialog is open. A missing
    // callback or a text that is not a number gives 0.
    o.exercicio = m_ctx.exercicio ? m_ctx.exercicio().trimmed().toInt() : 0;
    o.con70 = CkCon70->isChecked();
    o.numero = EdNumero->text();
    o.con90 = CkCon90->isChecked();
    o.evento5R006 = CkEvento5R006->isChecked();
    o.independentes = CkIndep->isChecked();
    o.divergentes = CkDivergentes->isChecked();
    o.inscricao = CkInscricao->isChecked();
    o.tipoContrato = CkTipoContrato->isChecked();
    o.controleDividaAtiva = Ck12_03->isChecked();
    o.decreto = CkDecreto->isChecked();
    o.con71 = CkCon71->isChecked();
    o.sequencia = EdSequencia->text();
    // Refused before anything runs.
    const QString problema = VerificarOpcoesAjuste(o);
    if (!problema.isEmpty()) {
        MostraCaixa(problema, Atencao, MsgTipo::Aviso);
        return;
    }
    // Any answer but Sim leaves here, before the session log is switched off or a correction runs.
    if (CaixaMensagem(QStringLiteral("Confirma o recálculo no período indicado ?"), MsgTipo::Confirmacao,
                      MsgBotao::Sim | MsgBotao::Nao, Atencao, {}, 0, MsgResultado::Nao)
        != MsgResultado::Sim)
        return;

    // Session logging is off for the length of the run and switched on again at the end. An empty
    // pointer means that it could not be switched off, and the final step is then skipped.
    ILogDBPtr sessao;
    try {
        sessao = CriaLogDB(m_ctx.conexao);
        sessao->logDesligado();
    } catch (const std::exception&) {
        sessao.reset(); // a database without the session log runs the corrections all the same
    }
    // Held by pointer so that it can be destroyed early, before an error box or the closing
    // message appears.
    auto aguarde = std::make_unique<app::TfrmAguardeVista>(this);
    aguarde->mostra();
    bool completo = false;
    try {
        TAjustesDiario ajustes(*m_base, m_ctx.particao);
        ajustes.mensagem = [](const QString& t) { MostraCaixa(t, QString(), MsgTipo::Personalizado); };
        ajustes.Executar(o);
        // The rule windows get the period of the corrections just made, as text: 1 March 2024
        // becomes "01.03.2024". In Qt's format MM is the month, while mm would be minutes.
        const PeriodoAjuste periodo = PeriodoDoAjuste(o);
        const QString inicio = periodo.inicio.toString(QStringLiteral("dd.MM.yyyy"));
        const QString fim = periodo.fim.toString(QStringLiteral("dd.MM.yyyy"));
        const struct
        {
            QCheckBox* caixa;
            const char* regra;
        } regras[] = {{CkAti081, "ATI08-1"}, {CkCon757, "CON75-7"}, {CkCon86, "CON86"}};
        // Reached after Executar has returned, so the checks read the ledger as corrected. An
        // exception from one window skips the remaining ones and the closing message.
        for (const auto& r : regras) {
            if (!r.caixa->isChecked())
                continue;
            const QString regra = QString::fromLatin1(r.regra);
            if (m_ctx.abreValidacao) {
                m_ctx.abreValidacao(regra, inicio, fim, QString::number(o.entidade), ComboTipoENT->currentText());
            } else {
                // The fields are filled before exec, which blocks until the window is closed;
                // several ticked rules therefore open one after another.
                TFrmValidacoes v(*m_base, m_ctx.particao, this);
                v._Regra = regra;
                v._DtInicial = inicio;
                v._DtFinal = fim;
                v._Entidade = QString::number(o.entidade);
                v._DescricaoEntidade = ComboTipoENT->currentText();
                v.exec();
            }
        }
        completo = true;
    } catch (const ErroGeracao& e) {
        // Reported once, with the step's text and the database's reason.
        aguarde.reset();
        MostraCaixa(e.mensagem(), QString(), MsgTipo::Personalizado);
    } catch (const std::exception& e) {
        aguarde.reset();
        MostraCaixa(QString::fromUtf8(e.what()), Atencao, MsgTipo::Erro);
    }
    // Covers the path without errors; after a catch block the pointer is already empty and this
    // does nothing.
    aguarde.reset();
    // Runs after success and after a reported error alike. A failure to switch logging on again is
    // swallowed, since the outcome of the corrections is already settled.
    if (sessao) {
        try {
            sessao->logLigado();
        } catch (const std::exception&) {
        }
    }
    if (completo)
        MostraCaixa(QStringLiteral("Processamento Finalizado!"), QStringLiteral("OK"), MsgTipo::Informacao);
}

// The callbacks keep the bare dm pointer, which holds because exec does not return until the
// dialog is closed. No abreValidacao is set, so the rule checks open in TFrmValidacoes.
void AbreAjustesDoPrograma(app::TDM* dm, QWidget* pai)
{
    if (!dm) {
        MostraCaixa(QStringLiteral("A base de dados do exercício não está aberta."), Atencao, MsgTipo::Aviso);
        return;
    }
    ContextoAjustes c;
    c.conexao = &dm->Conexao.attachment();
    // Falls back to Exercicio() when MEXER cannot be read; without a client record the text is
    // empty and the exercise becomes 0.
    c.exercicio = [dm]() -> QString {
        if (!dm->CadCli())
            return QString();
        try {
            return dm->CadCli()->GetCampo(QStringLiteral("MEXER"));
        } catch (const std::exception&) {
            return dm->CadCli()->Exercicio();
        }
    };
    // The condition comes back already led by AND, ready to follow an existing WHERE; without a
    // client record it is empty and nothing is filtered.
    c.particao = [dm](const QString& alias) -> QString {
        return dm->CadCli() ? dm->CadCli()->FiltraDB(alias, QStringLiteral("AND")) : QString();
    };
    TFrmAjustes f(c, pai);
    f.exec();
}

} // namespace orvek::tools
