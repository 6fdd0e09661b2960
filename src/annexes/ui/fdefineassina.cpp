/*
 * Edits the three signature blocks that an entity's reports carry and keeps them in a stored
 * packet. The first show works out the packet name and the entity code, loads the packet into the
 * dataset shared with the data module and fills the controls from the entity's row. Picking a role
 * replaces one side's name, post and CPF by the entity's registered ones, or by the stored block
 * when there are none. Nothing is written until the confirm button gathers all three sides into
 * one LinhaAssinatura and saves it.
 */
#include "annexes/ui/fdefineassina.h"

#include "app/basedados.h"
#include "app/classecadcli.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/dataset/forminterposer.h"
#include "app/dataset/xmldb.h"
#include "app/shared/mensagens.h"
#include "app/shared/pastas.h"
#include "components/everror.h"
#include "platform/fb/error.h"
#include "platform/fb/statement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace orvek::anexos;

namespace {

// Both arrays run parallel to Check, ComboTipo, the edits and linha.blocos, and need
// kLadosAssinatura entries each. kLados ends the object names: index 0 gives CheckESQ, index 2
// CheckDIR.
const char* const kTitulos[] = {"Assinatura da Esquerda", "Assinatura do Centro", "Assinatura da Direita"};
const char* const kLados[] = {"ESQ", "CEN", "DIR"};

// The edits keep what is typed in upper case.
QLineEdit* editMaiusculo(const QString& nome, int tamanho, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(tamanho);
    // textEdited comes only from the user's typing, so the setText below does not call this again,
    // and texts set by the program keep their own case.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString m = t.toUpper();
        if (m != t) {
            // setText moves the cursor to the end. Typing x inside AB gives AxB with the cursor at
            // 2; without the restore it would jump to 3 and the next letter would land after the
            // B.
            const int pos = e->cursorPosition();
            e->setText(m);
            e->setCursorPosition(pos);
        }
    });
    return e;
}

} // namespace

ContextoDefineAssina ContextoDefineAssinaDoTDM()
{
    using orvek::app::DM;
    ContextoDefineAssina c;
    // Addresses of members of DM, so the context must not be used after DM is gone.
    c.conexao = &DM->Conexao;
    c.cdsAssinatura = &DM->CdsAssinatura;
    c.pastaD = orvek::pastas::RetornaDiretorio(QStringLiteral("D"));
    return c;
}

TFDefineAssina::TFDefineAssina(ContextoDefineAssina contexto, QWidget* parent) : QDialog(parent), m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("FDefineAssina"));
    setWindowTitle(QStringLiteral("Definições de Assinaturas para os Relatórios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);
    LabEMP = new QLabel(this);
    LabEMP->setObjectName(QStringLiteral("LabEMP"));
    QFont f = LabEMP->font();
    f.setBold(true);
    LabEMP->setFont(f);
    raiz->addWidget(LabEMP);
    auto* paineis = new QHBoxLayout;
    for (int l = 0; l < kLadosAssinatura; ++l) {
        const QString lado = QString::fromLatin1(kLados[l]);
        auto* caixa = new QGroupBox(QString::fromUtf8(kTitulos[l]), this);
        auto* g = new QGridLayout(caixa);
        Check[l] = new QCheckBox(QStringLiteral("Mostrar Assinatura no Relatorio"), caixa);
        Check[l]->setObjectName(QStringLiteral("Check") + lado);
        Check[l]->setChecked(true);
        g->addWidget(Check[l], 0, 0, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("Redefinir para:"), caixa), 1, 0);
        ComboTipo[l] = new QComboBox(caixa);
        ComboTipo[l]->setObjectName(QStringLiteral("ComboTipo") + lado);
        // The position in this list is what gets stored as tipo and what ColunasDoPapel receives,
        // so reordering the roles would change the meaning of packets already saved.
        ComboTipo[l]->addItems(PapeisAssinatura());
        g->addWidget(ComboTipo[l], 1, 1);
        EdtNome[l] = editMaiusculo(QStringLiteral("EdtNome") + lado, 200, caixa);
        EdtCargo[l] = editMaiusculo(QStringLiteral("EdtCargo") + lado, 200, caixa);
        EdtCpf[l] = editMaiusculo(QStringLiteral("EdtCpf") + lado, 20, caixa);
        g->addWidget(new QLabel(QStringLiteral("Nome:"), caixa), 2, 0);
        g->addWidget(EdtNome[l], 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Cargo:"), caixa), 3, 0);
        g->addWidget(EdtCargo[l], 3, 1);
        g->addWidget(new QLabel(QStringLiteral("CPF:"), caixa), 4, 0);
        g->addWidget(EdtCpf[l], 4, 1);
        paineis->addWidget(caixa);
        // activated fires on the user's choice only, so preenche can set the index without the
        // stored name being replaced from TABEMPRESA. It also fires when the same role is picked
        // again, which reloads it. l is captured by value because each side needs its own index.
        connect(ComboTipo[l], qOverload<int>(&QComboBox::activated), this, [this, l](int) { ComboTipoChange(l); });
    }
    raiz->addLayout(paineis);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnConfirma = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    BtnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(BtnConfirma);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFDefineAssina::BtnConfirmaClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFDefineAssina::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A show event comes again whenever the dialog is hidden and shown; the flag keeps a second
    // one from reloading the packet over unsaved edits.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
        orvek::app::formShown(this, QStringLiteral("TFDefineAssina"));
    }
}

// First row of a query whose single parameter is the entity code, or an empty list when there is
// no row. Callers must test for empty before they index. A code that is not a number is bound as
// 0.
QList<fb::Value> TFDefineAssina::linhaDaEntidade(const QString& sql) const
{
    const QList<QList<fb::Value>> l = m_ctx.conexao->emTrabalho(
        [&](orvek::app::UnidadeTrabalho& u) { return u.linhas(sql, {fb::Value(VarCodEMP.toLongLong())}); });
    return l.isEmpty() ? QList<fb::Value>() : l.first();
}

void TFDefineAssina::FormShow()
{
    PathAss = NomePacoteAssinatura(m_ctx.pastaD);
    VarCodEMP = CodigoEmpresaAssinatura(VarCodEMP);
    QString legenda = QStringLiteral(" Empresa: ") + VarCodEMP;
    QString nome;
    bool achou = false;
    // Code 0 skips the query and is labelled Consolidado, and so is a code without a row in
    // TABEMPRESA. A found code 12 named X reads "Empresa: 12 - X".
    if (VarCodEMP != QLatin1String("0")) {
        const QList<fb::Value> l = linhaDaEntidade(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"));
        if (!l.isEmpty()) {
            achou = true;
            nome = l.at(0).toStringOrEmpty();
        }
    }
    legenda += achou ? QStringLiteral(" - ") + nome : QStringLiteral(" - Consolidado. ");
    LabEMP->setText(legenda);

    orvek::app::TClientDataSet& cds = *m_ctx.cdsAssinatura;
    // The dataset is shared, so a filter or file name left by an earlier use is cleared before the
    // load; a filter still on could hide the entity's row.
    cds.setFiltered(false);
    cds.setFileName(QString());
    cds.close();
    orvek::app::XmlDb store(m_ctx.conexao);
    if (store.XML_DB_EXISTE(PathAss))
        store.LOAD_XML_DB(cds, PathAss);
    else
        cds.createDataSet(orvek::app::camposAssinatura(true)); // nothing is stored while it is empty
    preenche(-1);
}

// Fills from the stored row, or from a default block when the entity has none. lado -1 fills all
// three sides and their roles; 0 to 2 fills that side alone, so lado 2 leaves the left and centre
// edits as typed.
void TFDefineAssina::preenche(int lado)
{
    LinhaAssinatura linha;
    const bool achou = LeAssinaturaEntidade(*m_ctx.cdsAssinatura, VarCodEMP, linha);
    for (int l = 0; l < kLadosAssinatura; ++l) {
        if (lado >= 0 && l != lado)
            continue;
        const BlocoAssinatura b = achou ? linha.blocos[l] : BlocoAssinatura{};
        Check[l]->setChecked(b.faz);
        EdtNome[l]->setText(b.nome);
        EdtCargo[l]->setText(b.cargo);
        EdtCpf[l]->setText(b.cpf);
        // Only the full fill sets the role. In a refill of one side the user has just picked it,
        // and it must stay as picked.
        if (lado < 0)
            ComboTipo[l]->setCurrentIndex(achou ? b.tipo : 0);
    }
}

void TFDefineAssina::ComboTipoChange(int lado)
{
    const int papel = ComboTipo[lado]->currentIndex();
    const ColunasPapel c = ColunasDoPapel(papel);
    // A role without columns of its own brings back the stored block of this side, dropping what
    // was typed there.
    if (c.nome.isEmpty()) {
        preenche(lado);
        return;
    }
    bool achou = false;
    QString nome, cargo, cpf;
    // the column names come from the fixed role table, never from the user
    const QList<fb::Value> l
        = linhaDaEntidade(QStringLiteral("SELECT ") + c.nome + QStringLiteral(", ") + c.cargo + QStringLiteral(", ") + c.cpf
                          + QStringLiteral(" FROM TABEMPRESA WHERE EMPRESA = ?"));
    if (!l.isEmpty()) {
        achou = true;
        // The indexes follow the order of the SELECT list: name, post, CPF.
        nome = l.at(0).toStringOrEmpty();
        cargo = l.at(1).toStringOrEmpty();
        cpf = l.at(2).toStringOrEmpty();
    }
    if (!achou) {
        preenche(lado);
        return;
    }
    // Only the edits change; the check box stays as it is and nothing is saved until the user
    // confirms.
    EdtNome[lado]->setText(nome);
    EdtCargo[lado]->setText(cargo);
    EdtCpf[lado]->setText(cpf);
}

void TFDefineAssina::BtnConfirmaClick()
{
    LinhaAssinatura linha;
    linha.codEmpresa = VarCodEMP;
    // Unchecked sides are collected too, so a hidden signature keeps its name and role for when it
    // is shown again.
    for (int l = 0; l < kLadosAssinatura; ++l) {
        BlocoAssinatura& b = linha.blocos[l];
        b.faz = Check[l]->isChecked();
        b.nome = EdtNome[l]->text();
        b.cargo = EdtCargo[l]->text();
        b.cpf = EdtCpf[l]->text();
        b.tipo = ComboTipo[l]->currentIndex();
    }
    // Zero means saved. A non-zero result without an exception leaves motivo empty, and the
    // message then goes without a reason.
    int erros = 0;
    QString motivo;
    try {
        erros = GravaAssinaturaEntidade(*m_ctx.conexao, PathAss, linha, m_ctx.cdsAssinatura);
    } catch (const fb::Error& e) {
        // Each handler turns the exception into an error count of 1 and a text, since Qt does not
        // support exceptions leaving a slot. The specific types come first so that their own
        // message() is used instead of what().
        erros = 1;
        motivo = e.message();
    } catch (const EEvError& e) {
        erros = 1;
        motivo = e.message();
    } catch (const std::exception& e) {
        erros = 1;
        motivo = QString::fromUtf8(e.what());
    }
    // Set on every outcome, so a successful save also clears the count of an earlier failure. The
    // dialog stays open after either message.
    orvek::app::vErroApply = erros;
    // the database refused the store: the packet is as it was, and the user is told so
    if (erros != 0)
        MensagemOK(motivo.isEmpty() ? QStringLiteral("Erro ao Gravar o Registro!")
                                    : QStringLiteral("Erro ao Gravar o Registro!\rErro: ") + motivo,
                   MsgTipo::Erro);
    else
        MensagemOK(QStringLiteral("Salvo com Sucesso!"), MsgTipo::Informacao);
}
