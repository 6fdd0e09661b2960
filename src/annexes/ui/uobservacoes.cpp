/*
 * Shows a titled text in a dialog and, once the user confirms, stores it as the criteria text of
 * the layout file named in Opcao. Each change of the text refreshes the character counter.
 * MostrarCriterios is the ready-made path: it builds the window, fills it through
 * PreencherCriterios and runs it modally. The save goes through base(), which prefers the caller's
 * database object and otherwise makes one over the main connection.
 */
#include "annexes/ui/uobservacoes.h"

#include "app/basedados.h"
#include "app/shared/mensagens.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/textoajuda.h"

#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The counter in MmObservacoesChange spells 2000 in its own text, so a new value has to go in both
// places.
constexpr int kLimite = 2000;

// Typing stops at the limit; text placed by the program may be longer.
class LimiteDigitacao : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            auto* editor = qobject_cast<QPlainTextEdit*>(alvo->parent());
            auto* k = static_cast<QKeyEvent*>(e);
            const bool insere = !k->text().isEmpty()
                                && (k->text().at(0).isPrint() || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter);
            if (editor && insere && !editor->textCursor().hasSelection() && CaracteresAjuda(editor->toPlainText()) >= kLimite)
                return true;
        }
        return QObject::eventFilter(alvo, e);
    }
};

} // namespace

TFrmObservacoes::TFrmObservacoes(QWidget* parent, IBaseGeracao* base) : QDialog(parent), m_base(base)
{
    setObjectName(QStringLiteral("FrmObservacoes"));
    setWindowTitle(QStringLiteral("Observações"));
    resize(596, 385);
    auto* v = new QVBoxLayout(this);
    LbTitulo = new QLabel(QStringLiteral("Título"));
    QFont ft(QStringLiteral("Arial"));
    ft.setPixelSize(16);
    ft.setBold(true);
    LbTitulo->setFont(ft);
    v->addWidget(LbTitulo);
    v->addWidget(new QLabel(QStringLiteral("Observações")));
    MmObservacoes = new QPlainTextEdit;
    QFont fm(QStringLiteral("Tahoma"));
    fm.setPixelSize(13);
    MmObservacoes->setFont(fm);
    MmObservacoes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter is a child of the editor and is freed with it.
    MmObservacoes->viewport()->installEventFilter(new LimiteDigitacao(MmObservacoes));
    v->addWidget(MmObservacoes, 1);
    // The dash stays until the text first changes.
    LbCaracter = new QLabel(QStringLiteral("-"));
    LbCaracter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    v->addWidget(LbCaracter);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Alterar"));
    Button1 = new QPushButton(QStringLiteral("Fechar"));
    barra->addWidget(Button2);
    barra->addWidget(Button1);
    v->addLayout(barra);
    // "Fechar" is the default and has the focus, so an Enter on opening closes the window and does
    // not start a rewrite.
    Button1->setDefault(true);
    Button1->setFocus();
    connect(MmObservacoes, &QPlainTextEdit::textChanged, this, [this] { MmObservacoesChange(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Defined here, where IBaseGeracao is complete, because the unique_ptr has to delete one.
TFrmObservacoes::~TFrmObservacoes() = default;

void TFrmObservacoes::AdicionaLinha(const QString& linha)
{
    MmObservacoes->appendPlainText(linha);
}

void TFrmObservacoes::MmObservacoesChange()
{
    // Counts the whole text, so a long one set by the program reads "2150 de 2000 caracteres".
    LbCaracter->setText(QString::number(CaracteresAjuda(MmObservacoes->toPlainText())) + QStringLiteral(" de 2000 caracteres"));
}

IBaseGeracao& TFrmObservacoes::base()
{
    if (m_base)
        return *m_base;
    // Made on first use and kept for the window's life, so the main data module is not touched
    // when the caller gave a base or never saves.
    if (!m_baseTDM)
        m_baseTDM = std::make_unique<TBaseGeracaoFb>(orvek::app::DM->Conexao.attachment());
    return *m_baseTDM;
}

void TFrmObservacoes::Button2Click()
{
    if (MostraCaixa(QStringLiteral("Confirma Alteração da Observação ?"), QStringLiteral("Atenção"), MsgTipo::Confirmacao,
                    MsgBotao::Sim | MsgBotao::Nao, false, MsgResultado::Nao)
        != MsgResultado::Sim)
        return;
    // delete and insert land together: a refused insert keeps the previous text
    GravarTextoAjuda(base(), Opcao, MmObservacoes->toPlainText(), QDate::currentDate());
    // Reached only when the save did not throw, so a failure is never followed by this message.
    MensagemOK(QStringLiteral("Alteração realizada com sucesso !"), MsgTipo::Informacao);
}

void PreencherCriterios(TFrmObservacoes& janela, const criterios::TJanela& criterio)
{
    janela.LbTitulo->setText(criterio.titulo);
    // For a read-only text the file name is cleared as well as the button hidden, so no earlier
    // Opcao lingers in the window.
    janela.Opcao = criterio.somenteLeitura ? QString() : criterio.opcao;
    janela.MmObservacoes->setPlainText(criterio.texto);
    janela.Button2->setVisible(!criterio.somenteLeitura);
}

void MostrarCriterios(const criterios::TJanela& criterio, QWidget* dono)
{
    // exec blocks until the window closes, so criterio.base has to live until then. A read-only
    // window gets none, as it has nothing to save.
    TFrmObservacoes janela(dono, criterio.somenteLeitura ? nullptr : criterio.base);
    PreencherCriterios(janela, criterio);
    janela.exec();
}
