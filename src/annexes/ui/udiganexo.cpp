/*
 * Builds the modal entry screen of an annex from its member description: for each CampoDigitacao
 * the constructor makes an edit or a multi-line box, registers it with the frame, links it to a
 * dataset column and sets its filter and required message. Typed values reach the dataset through
 * m_vinculo; on Confirmar the validacoes hook checks the CPF and then writes the padded month and
 * the open exercise into the row. AbreDigitacaoAnexo is the way in: it takes the annex module from
 * OrdemCriacao and sends VII and VIII to TFrmDigPrev and other numerals that have a member to
 * TFrmDigAnexo.
 */
#include "annexes/ui/comumanexos.h"
#include "annexes/ui/udiganexo.h"

#include "annexes/udmanexos.h"
#include "annexes/ui/udigprev.h"
#include "app/ui/tamanhotela.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/ordemcriacao.h"
#include "app/shared/mensagens.h"
#include "components/echkcpf.h"
#include "app/ui/cadastro/valoresdigitados.h"
#include "app/ui/cadastro/vinculocampos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using orvek::anexos::CampoDigitacao;
using orvek::anexos::MembroDigitacao;
using orvek::anexos::TipoCampoDigitacao;
using orvek::app::TClientDataSet;
using orvek::app::TFDConnection;

namespace {

// The frame moves the focus on Enter and the arrows and lets the key go on; a multi-line box
// would then also take the line break (or move its cursor) after the focus has left it.
class EngoleTeclasDeNavegacao : public QObject
{
public:
    using QObject::QObject;

protected:
    // True stops the event before the box sees it, so Enter adds no line break; other keys and
    // events pass with false. Qt tells the main Enter (Key_Return) from the keypad's (Key_Enter),
    // hence both.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down || k == Qt::Key_Up;
    }
};

} // namespace

// m_membro is a copy, so the description passed in need not outlive the screen. The dataset and
// the connection are plain pointers and must outlive it.
TFrmDigAnexo::TFrmDigAnexo(const MembroDigitacao& membro, TClientDataSet* cds, TFDConnection* conn,
                           std::function<QString()> exercicio, QWidget* parent)
    : TFrmCadastroPrev(orvek::entry::FamiliaCadastro::C, cds, conn, parent), m_membro(membro),
      m_exercicio(std::move(exercicio))
{
    setObjectName(QStringLiteral("FrmDig") + membro.romano);
    setTitulo(membro.titulo());
    setDuploCliqueAltera(true);
    m_vinculo = new orvek::entry::VinculoCampos(*cds, this);
    auto* form = new QFormLayout(painelRegistro());
    for (const CampoDigitacao& c : membro.campos) {
        if (c.tipo == TipoCampoDigitacao::TextoLongo) {
            auto* mm = new QPlainTextEdit;
            mm->setObjectName(QStringLiteral("DB") + c.coluna);
            mm->setTabChangesFocus(true);
            // Boxes go into m_memos and edits into m_edits, so edit() gives null for a long-text
            // column and memo() gives null for the other columns.
            m_memos.insert(c.coluna, mm);
            // installed before the frame's filter, so it runs after it
            mm->installEventFilter(new EngoleTeclasDeNavegacao(mm));
            registraControle(mm);
            m_vinculo->memo(mm, c.coluna, 0);
            form->addRow(c.rotulo, mm);
            if (!c.obrigatorio.isEmpty())
                adicionaObrigatorio(c.coluna, c.obrigatorio, mm);
            // The code below is for single-line edits and would add a second control for this
            // column.
            continue;
        }
        auto* ed = new QLineEdit;
        ed->setObjectName(QStringLiteral("DB") + c.coluna);
        m_edits.insert(c.coluna, ed);
        registraControle(ed);
        switch (c.tipo) {
        case TipoCampoDigitacao::Mes:
            // the layout's digit filter; a month of none of 01 to 12 is the frame's refusal, in its words
            m_vinculo->texto(ed, c.coluna, orvek::entry::RegraValor::Mes, {}, orvek::anexos::MensagemMesInvalido());
            // The filter takes up to two digits: typing "1a" leaves "1", and "ab" leaves an empty
            // edit for the required test.
            ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), ed));
            form->addRow(c.rotulo, ed);
            break;
        // The braces give linha a scope of its own; without them the later case labels would jump
        // over its initialisation, which C++ refuses.
        case TipoCampoDigitacao::Entidade: {
            m_vinculo->texto(ed, c.coluna);
            LocEmpresa = new QPushButton(QStringLiteral("..."));
            LocEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
            auto* linha = new QHBoxLayout;
            linha->addWidget(ed);
            linha->addWidget(LocEmpresa);
            form->addRow(c.rotulo, linha);
            connect(LocEmpresa, &QPushButton::clicked, this, [this] { protegido([this] { LocEmpresaClick(); }); });
            connect(ed, &QLineEdit::editingFinished, this, [this] { protegido([this] { DBEdit2Exit(); }); });
            break;
        }
        case TipoCampoDigitacao::Data:
            m_vinculo->data(ed, c.coluna);
            form->addRow(c.rotulo, ed);
            break;
        case TipoCampoDigitacao::Inteiro:
            // The size is set without a test, unlike in the text case below, so an integer column
            // needs a tamanho above 0: a maximum length of 0 takes no character.
            ed->setMaxLength(c.tamanho);
            ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), ed));
            m_vinculo->texto(ed, c.coluna);
            form->addRow(c.rotulo, ed);
            break;
        case TipoCampoDigitacao::TextoLongo:
            break;
        case TipoCampoDigitacao::Texto:
        case TipoCampoDigitacao::Valor:
            // A tamanho of 0 stands for "no limit" here and leaves the edit's default length.
            if (c.tamanho > 0)
                ed->setMaxLength(c.tamanho);
            m_vinculo->texto(ed, c.coluna);
            form->addRow(c.rotulo, ed);
            break;
        }
        if (!c.obrigatorio.isEmpty())
            adicionaObrigatorio(c.coluna, c.obrigatorio, ed);
    }
    // A member without a CPF column has no such edit and gets no check on leaving.
    if (QLineEdit* cpf = edit(QStringLiteral("CPF")))
        connect(cpf, &QLineEdit::editingFinished, this, [this] { DBEdit7Exit(); });
    // The dataset is not owned by this screen, so both branches set the handler; skipping one
    // could leave a handler from earlier use. The lambda captures nothing and so keeps no pointer
    // to a closed screen.
    if (membro.comCodigo)
        cds->onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), fb::Value(0)); };
    else
        cds->onNewRecord = nullptr;
    // the CPF refused on leaving its edit is refused on Confirmar too: what was typed after the
    // refusal lands in the CPF, and the row would be stored with it
    validacoes = [this] { return verificaCpf() && verificaMes(); };
}

// Stricter than DBEdit7Exit: the text may hold only digits, dots, hyphens, slashes and spaces
// before its digits go to the check. "529.982.247-25x" has valid digits but fails on the letter.
// An empty or disabled edit passes, as does a member without the column.
bool TFrmDigAnexo::verificaCpf()
{
    QLineEdit* ed = edit(QStringLiteral("CPF"));
    if (!ed || !ed->isEnabled())
        return true;
    const QString t = ed->text().trimmed();
    static const QRegularExpression forma(QStringLiteral("^[\\d.\\-/ ]*$"));
    QString digitos;
    for (QChar c : t)
        if (c.isDigit())
            digitos += c;
    if (t.isEmpty() || (forma.match(t).hasMatch() && TEvCheckCPF().IsValid(digitos)))
        return true;
    MostraCaixa(QStringLiteral("CPF do responsável Inválido!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
    ed->setFocus();
    return false;
}

// Completes the row and never refuses it: both returns are true. It runs after verificaCpf has
// passed, so a refused CPF leaves MES and ANO as they were.
bool TFrmDigAnexo::verificaMes()
{
    TClientDataSet& cds = *dataSet();
    if (!m_membro.mensal())
        return true;
    // the frame refused a month of none of 01 to 12 ("13" or "00" would never print); "7" is "07"
    if (const std::optional<QString> mes = orvek::anexos::MesDigitado(cds.value(QStringLiteral("MES")).toStringOrEmpty()))
        cds.setValue(QStringLiteral("MES"), fb::Value(*mes));
    // Without an exercise function ANO is stored empty; calling an empty std::function would
    // throw.
    cds.setValue(QStringLiteral("ANO"), fb::Value(m_exercicio ? m_exercicio().trimmed() : QString()));
    return true;
}

// An empty entity is left to the required test. Text that is no int, such as "abc", skips the
// query and goes to the lookup like an unknown number.
void TFrmDigAnexo::DBEdit2Exit()
{
    QLineEdit* ed = edit(QStringLiteral("ENTIDADE"));
    const QString t = ed ? ed->text().trimmed() : QString();
    if (t.isEmpty())
        return;
    bool ok = false;
    const int codigo = t.toInt(&ok);
    bool existe = false;
    if (ok) {
        orvek::app::TFDQuery q(conexao());
        q.setSQL(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = :EMPRESA"));
        q.setParam(QStringLiteral("EMPRESA"), fb::Value(codigo));
        q.open();
        existe = !q.eof();
    }
    if (!existe)
        pesquisaNaSaida(ed, [this] { LocEmpresaClick(); });
}

void TFrmDigAnexo::LocEmpresaClick()
{
    // An empty linha means nothing was chosen, and the row stays as it is. A chosen entity goes
    // into the dataset first and atualiza then shows it in the edit; the focus returns to the edit
    // in both cases.
    const orvek::entry::LinhaPesquisa linha = PesquisaEntidadeAnexos(this);
    if (linha) {
        exigeEdicao();
        dataSet()->setValue(QStringLiteral("ENTIDADE"), linha->value(QStringLiteral("EMPRESA")));
        m_vinculo->atualiza();
    }
    QLineEdit* ed = edit(QStringLiteral("ENTIDADE"));
    if (ed && ed->isEnabled())
        ed->setFocus();
}

// Checks the digits alone, so "529.982.247-25" and "52998224725" get the same answer. The signal
// connection drops the result; what holds the user there is the focus put back below.
bool TFrmDigAnexo::DBEdit7Exit()
{
    QLineEdit* ed = edit(QStringLiteral("CPF"));
    if (!ed)
        return true;
    QString digitos;
    for (QChar c : ed->text())
        if (c.isDigit())
            digitos += c;
    // a CPF without digits passes here; the required test refuses it on "Confirmar"
    if (digitos.isEmpty() || TEvCheckCPF().IsValid(digitos))
        return true;
    MostraCaixa(QStringLiteral("CPF do responsável Inválido!"), QStringLiteral("Atenção"), MsgTipo::Aviso);
    ed->setFocus();
    return false;
}

// True means the screen was shown, not that a row was saved.
bool AbreDigitacaoAnexo(const QString& romano, QWidget* dono)
{
    // May be null for VII and VIII without harm: they take their own screen below before m is
    // tested.
    const MembroDigitacao* m = orvek::anexos::MembroDigitacaoDe(romano);
    auto* anexos = qobject_cast<TdmAnexos*>(orvek::app::OrdemCriacao::instancia().objeto(QStringLiteral("TdmAnexos")));
    if (!anexos)
        return false;
    if (romano == QLatin1String("VII") || romano == QLatin1String("VIII")) {
        TFrmDigPrev tela(romano, anexos, dono);
        orvek::app::AjustaTamanhoDeAbertura(&tela);
        tela.exec();
        return true;
    }
    if (!m)
        return false;
    TFrmDigAnexo tela(*m, &anexos->CdsDigitacao(romano), anexos->contexto().conexao, anexos->contexto().exercicio, dono);
    // opened wide enough for the annex's columns
    orvek::app::AjustaTamanhoDeAbertura(&tela);
    tela.exec();
    return true;
}
