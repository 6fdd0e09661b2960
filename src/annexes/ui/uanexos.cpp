/*
 * Lets the user pick one annex from a list, choose month and entity, and then print it, type its
 * data, set its signatures or manage its layout. The row number in Itens() is the key to
 * everything: the visible options, the print call, the entry screen and the report object are all
 * chosen by it. A selection refreshes the options; printing first fixes the choices in CodEMP,
 * MesATU and MesATE, then checks the signatures, and only then hands the row to ExecutaItem, which
 * calls the annex module. Outside services come in through the context, and most are tested before
 * use because they may be absent.
 */
#include "annexes/ui/uanexos.h"

#include "annexes/acompanhamento.h"
#include "annexes/ui/comumanexos.h"
#include "annexes/ui/fdefineassina.h"
#include "annexes/ui/uanexoxxvi.h"
#include "annexes/ui/urelatorio.h"
#include "annexes/ui/udiganexo.h"
#include "annexes/ui/ureldetalha.h"
#include "annexes/ui/ujustificativanaoenvio.h"
#include "annexes/udmanexos.h"
#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/shared/funcoes.h"
#include "app/shared/mensagens.h"
#include "app/ui/frmaguarde.h"
#include "app/ui/frmlancmanualtelas.h"
#include "app/ui/frmprincipal.h"
#include "components/everror.h"
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

namespace {

// The two leading digits are data: printing takes the first two characters as the month, so "03 -
// MARÇO" gives "03". Keep them when editing a text.
const char* const kMeses[]
    = {"01 - JANEIRO", "02 - FEVEREIRO", "03 - MARÇO",    "04 - ABRIL",   "05 - MAIO",     "06 - JUNHO",
       "07 - JULHO",   "08 - AGOSTO",    "09 - SETEMBRO", "10 - OUTUBRO", "11 - NOVEMBRO", "12 - DEZEMBRO"};

// Items with an entry screen, by the annex it keeps.
QString digitacaoDoItem(int item)
{
    // Rows are not annex numbers, because the list skips some annexes: row 10 is XVI and row 25 is
    // XXXII. An empty result means that the row has no entry screen here, and the print and layout
    // lookups rely on that too.
    switch (item) {
    case 6:
        return QStringLiteral("VII");
    case 7:
        return QStringLiteral("VIII");
    case 17:
        return QStringLiteral("XXIII");
    case 18:
        return QStringLiteral("XXIV");
    case 19:
        return QStringLiteral("XXV");
    case 23:
        return QStringLiteral("XXIX");
    case 24:
        return QStringLiteral("XXX");
    case 25:
        return QStringLiteral("XXXII");
    case 26:
        return QStringLiteral("XXXIII");
    case 27:
        return QStringLiteral("XXXIV");
    case 28:
        return QStringLiteral("XLI");
    default:
        break;
    }
    return {};
}

// The argument is the subject of the sentence, to which the fixed ending is added on a new line.
void naoDisponivel(const QString& oque)
{
    MostraCaixa(oque + QStringLiteral("\rainda não está disponível nesta versão."), QStringLiteral("Atenção"), MsgTipo::Aviso);
}

} // namespace

const QStringList& TFrmAnexos::Itens()
{
    // Built once and shared. The order is a contract: inserting or moving a text shifts the rows
    // below it, and the numbers in digitacaoDoItem, CheckAnexosClickCheck, ExecutaItem and
    // relatorioDoItem must then change with it.
    static const QStringList itens = {
        QStringLiteral("Anexo I - Cadastro dos Responsáveis"),
        QStringLiteral("Anexo II - Balancete de Verificação do Sistema Financeiro"),
        QStringLiteral("Anexo III - Balancete de Verificação do Sistema Orçamentário"),
        QStringLiteral("Anexo IV - Identificação das Ocorrências Mensais Relativas aos Repasses Concedidos"),
        QStringLiteral("Anexo V - Demonstrativo Analítico dos Repasses Recebidos"),
        QStringLiteral(
            "Anexo VI - Demonstrativo Analítico das Ocorrências Mensais relativas as Receitas e Despesas Extra-Orçamentárias"),
        QStringLiteral(
            "Anexo VII - Demonstrativo Analítico das Ocorrências Mensais relativas às Contribuições Previdenciárias ao RPPS"),
        QStringLiteral(
            "Anexo VIII - Demonstrativo Analítico das Ocorrências Mensais relativas às Contribuições Previdenciárias ao RGPS - INSS"),
        QStringLiteral("Anexo IX - Demonstrativo Analítico das Ocorrências Mensais relativas a Adiantamentos Concedidos"),
        QStringLiteral("Anexo X - Demonstrativo Analítico das Ocorrências Mensais Relativas a Diárias Concedidas"),
        QStringLiteral(
            "Anexo XVI - Demonstrativo Analítico das Ocorrências Mensais relativas aos Procedimentos Licitatórios Abertos"),
        QStringLiteral(
            "Anexo XVII - Demonstrativo Analítico das Ocorrências Mensais relativas aos Procedimentos Licitatórios Homologados"),
        QStringLiteral(
            "Anexo XVIII - Demonstrativo Analítico das Ocorrências Mensais relativas a Contratos e Instrumentos Congêneres"),
        QStringLiteral("Anexo XIX - Demonstrativo Analítico das Ocorrências Mensais relativas a Alterações Contratuais"),
        QStringLiteral("Anexo XX - Demonstrativo Analítico das Ocorrências Mensais Relativas a Convênios"),
        QStringLiteral("Anexo XXI - Demonstrativo Analítico das Ocorrências Mensais Relativas a Alterações de Convênios"),
        QStringLiteral(
            "Anexo XXII - Demonstrativo Analítico das Ocorrências Mensais relativas a Transferências de Convênios - Recebidas e Concedidas"),
        QStringLiteral("Anexo XXIII - Demonstrativo Analítico das Execuções Fiscais Iniciadas no Exercício"),
        QStringLiteral("Anexo XXIV - Demonstrativo Analítico das Ocorrências Mensais relativas a Benefícios Fiscais Concedidos"),
        QStringLiteral("Anexo XXV - Demonstrativo Analítico do Cadastro de Beneficiários de Benefícios Fiscais"),
        QStringLiteral(
            "Anexo XXVI - Demonstrativo Analítico das Ocorrências Mensais relativas a Bens Móveis e Imóveis Adquiridos"),
        QStringLiteral(
            "Anexo XXVII - Demonstrativo Analítico das Ocorrências Mensais relativas a Bens Móveis e Imóveis Baixados"),
        QStringLiteral("Anexo XXVIII - Demonstrativo Analítico das Dadire Bancárias"),
        QStringLiteral("Anexo XXIX - Demonstrativo dos Processos de Tomadas de Dadire Especiais Iniciados no Mês"),
        QStringLiteral("Anexo XXX - Demonstrativo dos Processos de Tomadas de Dadire Especiais Concluídos do Mês"),
        QStringLiteral("Anexo XXXII - Demonstrativo Analítico da Utilização dos Recursos"),
        QStringLiteral(
            "Anexo XXXIII - Demonstrativo do Valor Total da Remuneração Utilizada como Base de Cálculo da Contribuição Previdenciária"),
        QStringLiteral("Anexo XXXIV - Demonstrativo das Alíquotas de Contribuição ao RPPS"),
        QStringLiteral("Anexo XLI - Demonstrativo das Despesas com Manutenção do RPPS no Exercício"),
        QStringLiteral("Anexo XLV - Justificativas para o não-envio dos Documentos/Informações"),
        QStringLiteral("Anexo XXXX - Termo de Verificação de Saldo"),
        QStringLiteral("Anexo XXXI - Comparativo da Receita Orçada e a Receita Arrecadada - Por Bimestre"),
        QStringLiteral("Detalhamento da Conta Corrente"),
        QStringLiteral("Relatório Mensal de Acompanhamento dos Programas e Ações"),
    };
    return itens;
}

ContextoFrmAnexos ContextoFrmAnexosDoTDM()
{
    using orvek::app::DM;
    using orvek::app::OrdemCriacao;
    using orvek::app::TFrmPrincipalOV8;
    ContextoFrmAnexos c;
    // The module is looked up by name and cast, so the pointer is null when no such object is
    // registered. The window still opens then, but its prints end in the "not available" notice.
    c.anexos = qobject_cast<TdmAnexos*>(orvek::app::OrdemCriacao::instancia().objeto(QStringLiteral("TdmAnexos")));
    c.conexao = &DM->Conexao;
    c.verificaAssinatura = [](const QString& cod) { return DM->VerificaAssinatura(cod); };
    c.assinatura = &DM->CdsAssinatura;
    c.defineAssinaturas = [](const QString& cod, QWidget* dono) {
        // The window lives on the stack for the length of exec. The code is set before that call
        // because the show handler reads it.
        TFDefineAssina janela(ContextoDefineAssinaDoTDM(), dono);
        janela.VarCodEMP = cod;
        janela.exec();
    };
    c.abreDigitacao = [](const QString& romano, QWidget* dono) { return AbreDigitacaoAnexo(romano, dono); };
    c.gerenciaLayout = [](orvek::relatorio::TRelatorio& r, QWidget* dono) {
        AbreGerenciadorLayout(&orvek::app::DM->Conexao, QStringLiteral("FrmAnexos"), r, dono);
    };
    // annex XLV reads the court's list of document types from the court program's folder
    if (c.anexos && !c.anexos->contexto().pastaAplic)
        c.anexos->contexto().pastaAplic = []() -> QString {
            // The main form is looked up on each call and not captured, so the function holds no
            // pointer that could go stale; without the form the folder is empty. It is installed
            // only where the module has no such function yet, so an earlier one is kept.
            auto* f = qobject_cast<TFrmPrincipalOV8*>(OrdemCriacao::instancia().objeto(QStringLiteral("TFrmPrincipalOV8")));
            return f ? f->VerSeTemProgAplic() : QString();
        };
    return c;
}

TFrmAnexos::TFrmAnexos(ContextoFrmAnexos contexto, QWidget* parent) : QWidget(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("FrmAnexos"));
    setWindowTitle(QStringLiteral("Anexos do ZOV - EV"));
    // Closing frees the window, so it must be created with new, as the registration at the end
    // does, and no pointer to it may be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    GroupMES = new QGroupBox(QStringLiteral(" Período "));
    auto* gm = new QHBoxLayout(GroupMES);
    EdtMes = new QComboBox;
    EdtMesAte = new QComboBox;
    for (QComboBox* cb : {EdtMes, EdtMesAte}) {
        for (const char* m : kMeses)
            cb->addItem(QString::fromUtf8(m));
        cb->setMaxVisibleItems(12);
        cb->setCurrentIndex(0);
    }
    LbMesAte = new QLabel(QStringLiteral("Mês até:"));
    gm->addWidget(new QLabel(QStringLiteral("Mês de: ")));
    gm->addWidget(EdtMes);
    gm->addWidget(LbMesAte);
    gm->addWidget(EdtMesAte);
    topo->addWidget(GroupMES);

    RgEntidade = new QGroupBox(QStringLiteral("  Entidade  "));
    auto* ge = new QHBoxLayout(RgEntidade);
    RbConsolidado = new QRadioButton(QStringLiteral("Consolidado"));
    RbEntidade = new QRadioButton(QStringLiteral("Entidade"));
    // Set before the signal is connected, so RgEntidadeClick does not run for it. That is why the
    // code field and its search button are disabled by hand further down.
    RbConsolidado->setChecked(true);
    EdtEmpresa = new QLineEdit;
    EdtEmpresa->setObjectName(QStringLiteral("EdtEmpresa"));
    // Accepts digits only, or nothing, so the conversions to a number in EdtEmpresaExit and
    // BtnImprimirClick never meet letters or a sign.
    EdtEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EdtEmpresa));
    LocEmpresa = new QPushButton(QStringLiteral("..."));
    NomeEmpresa = new QLabel;
    NomeEmpresa->setStyleSheet(QStringLiteral("color: blue"));
    ge->addWidget(RbConsolidado);
    ge->addWidget(RbEntidade);
    ge->addWidget(EdtEmpresa);
    ge->addWidget(LocEmpresa);
    ge->addWidget(NomeEmpresa, 1);
    topo->addWidget(RgEntidade, 1);
    raiz->addLayout(topo);

    auto* opcoes = new QHBoxLayout;
    CheckSoAnalitica = new QCheckBox(QStringLiteral("Imprimir Somente Dadire Analiticas"));
    CheckUltimoDia = new QCheckBox(QStringLiteral("Imprimir Data do Ultimo Dia do Período"));
    btnDigita = new QPushButton(QStringLiteral("Digitação"));
    btnAssinaturas = new QPushButton(QStringLiteral("Assinaturas"));
    btnLayout = new QPushButton(QStringLiteral("Layout"));
    btnLayout->setObjectName(QStringLiteral("btnLayout"));
    opcoes->addWidget(CheckSoAnalitica);
    opcoes->addWidget(CheckUltimoDia);
    opcoes->addStretch();
    opcoes->addWidget(btnDigita);
    opcoes->addWidget(btnAssinaturas);
    opcoes->addWidget(btnLayout);
    raiz->addLayout(opcoes);

    CheckAnexos = new QListWidget;
    CheckAnexos->setObjectName(QStringLiteral("CheckAnexos"));
    CheckAnexos->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const QString& t : Itens()) {
        // Passing the list to the constructor adds the item and gives the list ownership. The
        // boxes are set before itemChanged is connected, so filling the list does not trigger the
        // selection handler.
        auto* i = new QListWidgetItem(t, CheckAnexos);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
    raiz->addWidget(CheckAnexos, 1);

    auto* rodape = new QHBoxLayout;
    LabAnexoIX = new QLabel(QStringLiteral(
        "OBSERVAÇÃO: Para que os registros de adiantamento sejam listados no relatório, é importante que tenha prestado conta "
        "para que o empenho apareça no relatório. (Sistema Dadire > Menu Prestação de Dadire > Adiantamentos >  Prestação de "
        "Dadire) Os registros do anexo serão impressos na data do empenho de Adiantamento."));
    LabAnexoIX->setWordWrap(true);
    btnImprimir = new QPushButton(QStringLiteral("Imprimir"));
    RzBitBtn3 = new QPushButton(QStringLiteral("Fechar"));
    rodape->addWidget(LabAnexoIX, 1);
    rodape->addWidget(btnImprimir);
    rodape->addWidget(RzBitBtn3);
    raiz->addLayout(rodape);

    // Starting state with nothing selected. The refresh at the end of the constructor gets row -1,
    // which matches none of its branches, so the entity group, the analytic option, the entry
    // button and the note stay as set here.
    LbMesAte->setVisible(false);
    EdtMesAte->setVisible(false);
    RgEntidade->setVisible(false);
    EdtEmpresa->setEnabled(false);
    LocEmpresa->setEnabled(false);
    CheckSoAnalitica->setVisible(false);
    CheckUltimoDia->setVisible(false);
    btnDigita->setVisible(false);
    LabAnexoIX->setVisible(false);

    // Two signals lead to the same handler: itemClicked covers a click on the row that is already
    // current, currentRowChanged covers moves by keyboard or code. A click on another row may run
    // it twice, which gives the same result.
    connect(CheckAnexos, &QListWidget::itemClicked, this, [this] { CheckAnexosClickCheck(); });
    connect(CheckAnexos, &QListWidget::currentRowChanged, this, [this] { CheckAnexosClickCheck(); });
    // A click on an item's check box square picks that annex, as a click on its text does (the
    // square's own toggle would otherwise undo the tick the selection has just given it).
    connect(CheckAnexos, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        CheckAnexos->setCurrentItem(i);
        i->setSelected(true);
        CheckAnexosClickCheck();
    });
    // One connection is enough: the two buttons share a parent and exclude each other, so any
    // switch between them also toggles this one.
    connect(RbConsolidado, &QRadioButton::toggled, this, [this] { RgEntidadeClick(); });
    connect(EdtEmpresa, &QLineEdit::editingFinished, this, [this] { EdtEmpresaExit(); });
    connect(LocEmpresa, &QPushButton::clicked, this, [this] { LocEmpresaClick(); });
    connect(btnAssinaturas, &QPushButton::clicked, this, [this] { btnAssinaturasClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(btnDigita, &QPushButton::clicked, this, [this] { BtnDigitaClick(); });
    connect(btnLayout, &QPushButton::clicked, this, [this] { BtnLayoutClick(); });
    connect(RzBitBtn3, &QPushButton::clicked, this, &QWidget::close);
    CheckAnexosClickCheck();
}

int TFrmAnexos::selecionado() const
{
    // A list can have a current row that is not selected, so both are required. Otherwise the
    // result is -1, which callers treat as nothing chosen.
    return CheckAnexos->currentItem() && CheckAnexos->currentItem()->isSelected() ? CheckAnexos->currentRow() : -1;
}

// Selects a row from code with the same effect as a click. The row must exist, 0 up to the size of
// Itens() less one, because its item is used directly.
void TFrmAnexos::SelecionaItem(int item)
{
    CheckAnexos->setCurrentRow(item);
    CheckAnexos->item(item)->setSelected(true);
    CheckAnexosClickCheck();
}

// Brings the window into line with the selected row. The ticks only mirror the selection, so at
// most one box is ticked, and running it again changes nothing.
void TFrmAnexos::CheckAnexosClickCheck()
{
    const int item = selecionado();
    {
        // Setting a check state emits itemChanged, whose handler makes that item current and calls
        // this method again; unblocked, the loop would move the selection while it runs. The inner
        // braces end the blocking before the rest of the refresh.
        const QSignalBlocker b(CheckAnexos);
        for (int i = 0; i < CheckAnexos->count(); ++i)
            CheckAnexos->item(i)->setCheckState(i == item ? Qt::Checked : Qt::Unchecked);
    }
    CheckAnexos->viewport()->update();
    // These four go back to a default on each pass, so a branch names them only where it differs.
    // CheckSoAnalitica and btnDigita have no default here, so a new branch must set both.
    btnAssinaturas->setVisible(true);
    LbMesAte->setVisible(false);
    EdtMesAte->setVisible(false);
    CheckUltimoDia->setVisible(false);
    if (item >= 0 && item <= 29) {
        GroupMES->setVisible(true);
        RgEntidade->setVisible(true);
        CheckUltimoDia->setVisible(true);
        CheckSoAnalitica->setVisible(item == 1);
        // The rows whose print takes an end month: annexes XVI to XIX (10 to 13) and XXVII (21).
        // They must match the calls in ExecutaItem that pass MesATE, or the user could not see a
        // month that limits the print.
        const bool ate = item == 10 || item == 11 || item == 12 || item == 13 || item == 21;
        LbMesAte->setVisible(ate);
        EdtMesAte->setVisible(ate);
        // Row 9 has no entry screen, yet it shows the button: pressing it tells the user where
        // daily allowances are entered.
        btnDigita->setVisible(item == 9 || !digitacaoDoItem(item).isEmpty());
        LabAnexoIX->setVisible(item == 8);
    } else if (item == 30) {
        GroupMES->setVisible(true);
        RgEntidade->setVisible(true);
        CheckUltimoDia->setVisible(true);
        CheckSoAnalitica->setVisible(false);
        btnDigita->setVisible(false);
    } else if (item == 31) {
        // printed for a month and consolidated only: the period shows, the entity does not
        GroupMES->setVisible(true);
        // Hiding the group also decides the print: BtnImprimirClick ignores the code while the
        // group is hidden, so a code left from another annex still gives "0" here.
        RgEntidade->setVisible(false);
        CheckSoAnalitica->setVisible(false);
        btnDigita->setVisible(false);
        LabAnexoIX->setVisible(false);
    } else if (item == 32) {
        GroupMES->setVisible(false);
        RgEntidade->setVisible(false);
        CheckSoAnalitica->setVisible(false);
        btnDigita->setVisible(false);
    } else if (item == 33) {
        GroupMES->setVisible(true);
        RgEntidade->setVisible(true);
        CheckSoAnalitica->setVisible(false);
        btnDigita->setVisible(false);
        // This report prints without signature blocks, and BtnImprimirClick skips the signature
        // check for the same row.
        btnAssinaturas->setVisible(false);
    }
    // The button needs both a layout manager in the context and a report object for the row. The
    // lookup runs on each refresh, so it must cope with a missing module and with row -1.
    btnLayout->setVisible(m_ctx.gerenciaLayout && RelatorioDoItem(item));
}

void TFrmAnexos::RgEntidadeClick()
{
    const bool entidade = RbEntidade->isChecked();
    EdtEmpresa->setEnabled(entidade);
    LocEmpresa->setEnabled(entidade);
    if (!entidade) {
        // The signature button passes the text of this field as it stands, so a code left behind
        // would open one entity's signatures while the consolidated print is chosen.
        EdtEmpresa->clear();
        NomeEmpresa->clear();
    }
}

// Runs when editing ends, by Enter or by leaving the field, and shows the name that belongs to the
// typed code.
void TFrmAnexos::EdtEmpresaExit()
{
    const QString t = EdtEmpresa->text().trimmed();
    if (t.isEmpty() || !m_ctx.conexao)
        return;
    orvek::app::TFDQuery q(m_ctx.conexao);
    q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
    // Bound as a number, so leading zeros do not matter: "0001" finds entity 1.
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(t.toLongLong()));
    q.open();
    if (!q.eof()) {
        NomeEmpresa->setText(q.value(QStringLiteral("NOME")).toStringOrEmpty());
        return;
    }
    // An unknown code opens the search window. The name is cleared first, so a cancelled search
    // does not leave the previous entity's name beside the new code.
    NomeEmpresa->clear();
    LocEmpresaClick();
}

void TFrmAnexos::LocEmpresaClick()
{
    const orvek::entry::LinhaPesquisa linha = PesquisaEntidadeAnexos(this);
    // An empty result means that nothing was picked, and the code and name then stay as they are.
    if (linha) {
        EdtEmpresa->setText(linha->value(QStringLiteral("EMPRESA")).toStringOrEmpty());
        NomeEmpresa->setText(linha->value(QStringLiteral("NOME")).toStringOrEmpty());
    }
    // Focus goes back to the code field, which cannot take it while the consolidated choice keeps
    // it disabled.
    if (EdtEmpresa->isEnabled())
        EdtEmpresa->setFocus();
}

void TFrmAnexos::btnAssinaturasClick()
{
    // The text is empty for the consolidated print, which is how the signature window recognises
    // it.
    if (m_ctx.defineAssinaturas)
        m_ctx.defineAssinaturas(EdtEmpresa->text(), this);
}

// Checks the input from cheapest to most involved, stores the choices in the members that
// ExecutaItem reads, and starts the print last. Each early return leaves the window open for
// another try.
void TFrmAnexos::BtnImprimirClick()
{
    // Nothing ticked prints nothing: said at once, before any question about signatures.
    if (selecionado() < 0) {
        MostraCaixa(QStringLiteral("Nenhum anexo selecionado! Marque na lista o anexo a imprimir."),
                    QStringLiteral("Atenção"), MsgTipo::Aviso);
        return;
    }
    // Asks whether the group itself was hidden by the selected row. Unlike isVisible, the answer
    // does not depend on the window being on screen.
    const bool grupo = RgEntidade->isVisibleTo(this);
    if (grupo && RbEntidade->isChecked() && EdtEmpresa->text().trimmed().isEmpty()) {
        MostraCaixa(QStringLiteral("Informe a Entidade!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
        EdtEmpresa->setFocus();
        return;
    }
    const QString codigo = EdtEmpresa->text().trimmed();
    // The conversion through a number drops leading zeros, so a padded "0012" ends as "12". "0"
    // stands for the consolidated print and is also used when the row hides the entity group.
    CodEMP = grupo && !codigo.isEmpty() ? QString::number(FormataNumeroZeros(codigo, 4).toInt()) : QStringLiteral("0");
    MesATU = EdtMes->currentText().left(2);
    MesATE = EdtMesAte->currentText().left(2);
    const int item = selecionado();
    if (item != 33) {
        // Without accepted signatures the definition window opens and this print ends; the user
        // presses the button again after confirming. Going on at once would print even if that
        // window had been closed without storing anything.
        if (m_ctx.verificaAssinatura && !m_ctx.verificaAssinatura(CodEMP)) {
            btnAssinaturasClick();
            return;
        }
        orvek::app::TClientDataSet* a = m_ctx.assinatura;
        // With the dataset missing, closed or empty, each flag below is false and the annex prints
        // without signature blocks. A null column counts as false too.
        const bool tem = a && a->active() && !a->isEmpty();
        auto flag = [&](const char* c) {
            if (!tem)
                return false;
            const fb::Value v = a->value(QString::fromLatin1(c));
            return !v.isNull() && v.toBool();
        };
        if (m_ctx.anexos) {
            // The flags live in the shared module, not in the print call, so they have to be set
            // before ExecutaItem runs.
            m_ctx.anexos->MostraAssinaturaESQ = flag("FAZ_ESQUERDA");
            m_ctx.anexos->MostraAssinaturaCEN = flag("FAZ_CENTRO");
            m_ctx.anexos->MostraAssinaturaDIR = flag("FAZ_DIREITA");
        }
    }
    // freed also when a print raises
    auto aguarde = std::make_unique<orvek::app::TfrmAguardeVista>();
    // The wait window stays until this method returns, when its owner goes out of scope.
    aguarde->mostra();
    if (item >= 0)
        ExecutaItem(item);
}

// Sends the row to its print method. It relies on CodEMP, MesATU and MesATE being set already.
// Most branches also require the module, so without one a row drops through to the final notice.
void TFrmAnexos::ExecutaItem(int item)
{
    TdmAnexos* a = m_ctx.anexos;
    // The print button already gives "0" for this row, as the entity group is hidden; the test
    // covers a call made with another code. It stands before the branch that prints row 31, which
    // would otherwise return first.
    if (item == 31 && CodEMP != QLatin1String("0")) {
        MensagemOK(QStringLiteral("Emissão desse Anexo somente CONSOLIDADO !"), MsgTipo::Personalizado);
        return;
    }
    if (item == 0 && a) {
        a->ImprimirAnexoI(MesATU, CodEMP);
        return;
    }
    if (item == 32 && a) {
        TFrmRelDetalha janela(a, this);
        janela.exec();
        return;
    }
    if (item == 31 && a) {
        a->ImprimirAnexo10(MesATU, CodEMP);
        return;
    }
    if (item == 30 && a) {
        a->ImprimirTermo(MesATU, CodEMP);
        return;
    }
    if (item == 14 && a) {
        a->ImprimirAnexoXX(MesATU, CodEMP);
        return;
    }
    // the annexes over the accounting tables
    if (a && item == 1) {
        // The one annex that takes the analytic option, which is why the refresh shows that box
        // for row 1 alone.
        a->ImprimirAnexoII(MesATU, CodEMP, CheckSoAnalitica->isChecked());
        return;
    }
    if (a) {
        using Imprimir = void (TdmAnexos::*)(const QString&, const QString&);
        // Annexes that share the signature of month and entity. The rows have gaps, so each is
        // stored beside its method: 8 leads to IX and 15 to XXI. A row in neither this table nor
        // another branch ends in the "not available" notice.
        const std::pair<int, Imprimir> contabeis[]
            = {{2, &TdmAnexos::ImprimirAnexoIII},  {3, &TdmAnexos::ImprimirAnexoIV},   {4, &TdmAnexos::ImprimirAnexoV},
               {5, &TdmAnexos::ImprimirAnexoVI},   {8, &TdmAnexos::ImprimirAnexoIX},   {9, &TdmAnexos::ImprimirAnexoX},
               {15, &TdmAnexos::ImprimirAnexoXXI}, {16, &TdmAnexos::ImprimirAnexoXXII}};
        for (const auto& [numero, imprimir] : contabeis)
            if (numero == item) {
                (a->*imprimir)(MesATU, CodEMP);
                return;
            }
    }
    // bids, contracts, assets and bank accounts
    if (a && item >= 10 && item <= 13) {
        using Membro = void (TdmAnexos::*)(const QString&, const QString&, const QString&);
        // Indexed by row less 10, so the order must follow the list: row 10 takes XVI and row 13
        // takes XIX at index 3. The condition above keeps the index within the four entries.
        const Membro membros[] = {&TdmAnexos::ImprimirAnexoXVI, &TdmAnexos::ImprimirAnexoXVII,
                                  &TdmAnexos::ImprimirAnexoXVIII, &TdmAnexos::ImprimirAnexoXIX};
        (a->*membros[item - 10])(MesATU, MesATE, CodEMP);
        return;
    }
    if (item == 20 && a) {
        // The dialog receives the entity when it is built but the month through a member, which
        // must be set before exec.
        TFrmAnexoXXVI dialogo(a, CodEMP, this);
        dialogo.MesATU = MesATU;
        dialogo.exec();
        return;
    }
    if (item == 21 && a) {
        a->ImprimirAnexoXXVII(MesATU, MesATE, CodEMP);
        return;
    }
    if (item == 22 && a) {
        a->ImprimirAnexoXXVIII(MesATU, CodEMP);
        return;
    }
    if (item == 33 && a) {
        // Builds the context of the follow-up report from the annex module's own, so both use the
        // same connection, year, clock and preview.
        const orvek::anexos::ContextoAnexos& ca = a->contexto();
        orvek::anexos::ContextoAcompanhamento c;
        c.conexao = ca.conexao;
        c.exercicio = ca.exercicio;
        c.retornaEntidade = ca.retornaEntidade;
        c.visualizar = ca.visualizar;
        c.agora = ca.agora;
        // Without the main data module the function stays empty, as calling it would go through a
        // null pointer.
        if (orvek::app::DM)
            c.salvaWeb = [](const QString& entidade, const QString& sigla, orvek::app::RelatorioExportavel* r,
                            const QString& periodo, const QString& titulo, const QString& subgrupo) {
                orvek::app::DM->SALVA_WEB(entidade, sigla, r, periodo, titulo, subgrupo);
            };
        c.aviso = [](const QString& t) { MensagemOK(t, MsgTipo::Aviso); };
        const QString ano = ca.exercicio ? ca.exercicio() : QString();
        // The context is moved from here, so everything in it has to be filled in above. The year
        // is read from the module's context, which the move does not touch.
        TdmAcompProgAcao acompanhamento(std::move(c), this);
        acompanhamento._CodEmp = CodEMP;
        // The period is text in day.month.year order: month "03" and year "2026" start at
        // "01.03.2026". The end takes its day from UltimoDiaMesTexto, which gets the year as well
        // because February varies.
        acompanhamento._DT1 = QStringLiteral("01.") + MesATU + u'.' + ano;
        acompanhamento._DT2 = UltimoDiaMesTexto(MesATU, ano) + u'.' + MesATU + u'.' + ano;
        acompanhamento.Imprimir();
        return;
    }
    const QString romano = digitacaoDoItem(item);
    // The annexes whose data is typed in. Row 29 has no code in digitacaoDoItem, so "XLV" is named
    // here; rows 6 and 7 are accepted by number, and the others only if MembroDigitacaoDe knows
    // their code.
    if (a && (item == 29 || item == 6 || item == 7 || orvek::anexos::MembroDigitacaoDe(romano))) {
        a->ImprimirAnexoDigitado(item == 29 ? QStringLiteral("XLV") : romano, MesATU, CodEMP);
        return;
    }
    // Reached by a row with no print of its own, or by nearly any row when the module is missing.
    // value() returns an empty text for a row outside the list, so building the message cannot
    // fail on it.
    naoDisponivel(QStringLiteral("A impressão do item \"") + Itens().value(item) + u'"');
}

void TFrmAnexos::BtnDigitaClick()
{
    const int item = selecionado();
    // Handled before the lookup, because this row has no code and would otherwise return without a
    // word.
    if (item == 9) {
        MensagemOK(
            QStringLiteral("A Inclusão de Diárias foi transferida para o Sistema de Dadire >> Liquidação >> botão Diaria."),
            MsgTipo::Personalizado);
        return;
    }
    const QString romano = digitacaoDoItem(item);
    if (romano.isEmpty())
        return;
    // A missing service and a screen that reports it could not open end in the same notice.
    if (!m_ctx.abreDigitacao || !m_ctx.abreDigitacao(romano, this))
        naoDisponivel(QStringLiteral("A digitação do Anexo ") + romano);
}

// The report whose layout can be managed for a row, or null when there is none. The report belongs
// to the module, so callers must not delete it.
orvek::relatorio::TRelatorio* TFrmAnexos::RelatorioDoItem(int item) const
{
    TdmAnexos* a = m_ctx.anexos;
    if (!a || item < 0)
        return nullptr;
    // The refresh calls this on each selection, so an error raised while getting the report must
    // not escape into the signal handler. It becomes null, which simply hides the layout button.
    // Other exception types still pass through.
    try {
        return relatorioDoItem(*a, item);
    } catch (const EEvError&) {
        return nullptr;
    }
}

orvek::relatorio::TRelatorio* TFrmAnexos::relatorioDoItem(TdmAnexos& anexos, int item)
{
    TdmAnexos* a = &anexos;
    // The same row numbers as in ExecutaItem, so an annex added there needs its case here to get a
    // layout button. Rows with typed data are left to the lookup after the switch.
    switch (item) {
    case 0:
        return &a->RelAnexoI();
    case 1:
        return &a->RelAnexoContabil(QStringLiteral("II"));
    case 2:
        return &a->RelAnexoContabil(QStringLiteral("III"));
    case 3:
        return &a->RelAnexoContabil(QStringLiteral("IV"));
    case 4:
        return &a->RelAnexoContabil(QStringLiteral("V"));
    case 5:
        return &a->RelAnexoContabil(QStringLiteral("VI"));
    case 8:
        return &a->RelAnexoContabil(QStringLiteral("IX"));
    case 9:
        return &a->RelAnexoContabil(QStringLiteral("X"));
    case 10:
        return &a->RelAnexoPeriodo(QStringLiteral("XVI"));
    case 11:
        return &a->RelAnexoPeriodo(QStringLiteral("XVII"));
    case 12:
        return &a->RelAnexoPeriodo(QStringLiteral("XVIII"));
    case 13:
        return &a->RelAnexoPeriodo(QStringLiteral("XIX"));
    case 14:
        return &a->RelAnexoXX();
    case 15:
        return &a->RelAnexoContabil(QStringLiteral("XXI"));
    case 16:
        return &a->RelAnexoContabil(QStringLiteral("XXII"));
    case 20:
        return &a->RelAnexoPeriodo(QStringLiteral("XXVI"));
    case 21:
        return &a->RelAnexoPeriodo(QStringLiteral("XXVII"));
    case 22:
        return &a->RelAnexoPeriodo(QStringLiteral("XXVIII"));
    case 29:
        return &a->RelAnexoDigitado(QStringLiteral("XLV"));
    case 30:
        return &a->RelTermo();
    default:
        break;
    }
    // annex XXXI, the current-account detail and the follow-up print their built-in layout only
    const QString romano = digitacaoDoItem(item);
    // Rows 6, 7, 17 to 19 and 23 to 28 have a code and get their typed report; rows 31 to 33 have
    // none and give null.
    return romano.isEmpty() ? nullptr : &a->RelAnexoDigitado(romano);
}

void TFrmAnexos::BtnLayoutClick()
{
    // The report is looked up again for the row selected now, and the null test holds even if the
    // button is pressed when there is nothing to manage.
    orvek::relatorio::TRelatorio* r = RelatorioDoItem(selecionado());
    if (r && m_ctx.gerenciaLayout)
        m_ctx.gerenciaLayout(*r, this);
}

void RegistraTelasAnexos()
{
    using namespace orvek::app;
    // The context is built each time the menu entry opens the window, so it picks up the modules
    // that exist at that moment. The new window frees itself on close.
    AcoesMenuPrincipal::registraFilho(
        QStringLiteral("Anexos"), [](QWidget* pai) -> QWidget* { return new TFrmAnexos(ContextoFrmAnexosDoTDM(), pai); },
        true);
    // The justifications of annex XLV are typed in a window of their own, registered by class
    // name; this is why digitacaoDoItem gives no code for row 29.
    ui::RegistraTelaManual(QStringLiteral("TFrmJustificativaNaoEnvio"), [](QWidget* dono) -> QWidget* {
        return new TFrmJustificativaNaoEnvio(ContextoJustificativaDoTDM(), dono);
    });
}
