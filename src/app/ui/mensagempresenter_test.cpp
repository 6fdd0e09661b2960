/*
 * Opens real message boxes and the HTML dialog through CaixaMensagem and ExibeMensagem, then
 * checks what appeared and which result came back. Those calls block until the dialog closes, so a
 * test first arms quandoModalAbrir with an action that copies the dialog's state into locals and
 * clicks a button; the expectations on those locals follow the call. The Apresentador fixture puts
 * the on-screen presenter in place and restores the previous one. The exception tests collect
 * messages in a MensagemRecorder instead, and their order matters because the second one installs
 * the handler and does not remove it.
 */
#include "app/ui/excecaoapp.h"
#include "app/ui/frmmensagemhtml.h"
#include "app/ui/mensagempresenter.h"

#include "app/shared/erros.h"
#include "support/mensagensteste.h"
#include "platform/fb/error.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_mensagempresenter {

namespace {

// Runs `acao` on the modal window once it is up (polling the event loop that
// exec() runs), so a test can look at a dialog and close it.
void quandoModalAbrir(std::function<void(QWidget*)> acao)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The connection keeps its own copy of acao, so this function may return before the dialog
    // exists. Whatever acao captured by reference must still be alive when it runs.
    QObject::connect(timer, &QTimer::timeout, [timer, acao] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before acao runs, so one call serves one dialog even if acao spins the event
            // loop. deleteLater is needed because the timer is still emitting the signal that runs
            // this lambda.
            timer->stop();
            timer->deleteLater();
            acao(w);
        }
    });
    timer->start();
}

// Compares the raw caption, ampersand included: "&Sim" does not match "Sim". Returns the first
// match, or null when there is none.
QPushButton* botaoComTexto(QWidget* w, const QString& texto)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == texto)
            return b;
    return nullptr;
}

class Apresentador : public ::testing::Test
{
protected:
    void SetUp() override { m_anterior = setPresenter(&m_apresentador); }
    // m_apresentador dies with the fixture, so the earlier presenter has to go back before that.
    void TearDown() override { setPresenter(m_anterior); }
    ApresentadorMensagens m_apresentador;
    MessagePresenter* m_anterior = nullptr;
};

TEST_F(Apresentador, CaixaPadraoComLegendasEBotaoPadrao)
{
    QString titulo, texto;
    QStringList botoes;
    QString padrao;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    quandoModalAbrir([&](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr);
        titulo = caixa->windowTitle();
        texto = caixa->text();
        icone = caixa->icon();
        for (QAbstractButton* b : caixa->buttons())
            botoes << b->text();
        padrao = caixa->defaultButton() ? caixa->defaultButton()->text() : QString();
        botaoComTexto(caixa, QString::fromUtf8("&Não"))->click();
    });
    // The bare carriage return in the text is expected on screen as a line feed, and the final Nao
    // as the preselected button.
    const MsgResultado r = CaixaMensagem(QString::fromUtf8("Deseja realmente Excluir o Registro?\rSem volta."),
                                         MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao, QString::fromUtf8("Atenção"),
                                         {QStringLiteral("&Sim"), QString::fromUtf8("&Não")}, 0, MsgResultado::Nao);
    EXPECT_EQ(r, MsgResultado::Nao);
    EXPECT_EQ(titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(texto, QString::fromUtf8("Deseja realmente Excluir o Registro?\nSem volta."));
    EXPECT_EQ(icone, QMessageBox::Question);
    // The box may order its buttons by platform convention; sorting makes the comparison
    // independent of that.
    botoes.sort();
    EXPECT_EQ(botoes, QStringList({QString::fromUtf8("&Não"), QStringLiteral("&Sim")}));
    EXPECT_EQ(padrao, QString::fromUtf8("&Não"));
}

TEST_F(Apresentador, MarcacaoComVariosBotoesApareceComoTexto)
{
    // Starts at a value other than the expected PlainText, so the check fails if the action did
    // not run.
    Qt::TextFormat formato = Qt::AutoText;
    QString texto;
    quandoModalAbrir([&](QWidget* w) {
        auto* caixa = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caixa, nullptr);
        formato = caixa->textFormat();
        texto = caixa->text();
        botaoComTexto(caixa, QStringLiteral("&Sim"))->click();
    });
    ExibeMensagem(QStringLiteral("Confirma <b>tudo</b>?"), MsgTipo::Confirmacao, MsgBotao::Sim | MsgBotao::Nao);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(texto, QStringLiteral("Confirma <b>tudo</b>?"));
}

TEST_F(Apresentador, HtmlComSoOKNoDialogoHtml)
{
    QString titulo, conteudo;
    QSize tamanho;
    int larguraIcone = 0;
    bool ehHtml = false;
    quandoModalAbrir([&](QWidget* w) {
        auto* d = qobject_cast<TFrmMensagemHtml*>(w);
        ehHtml = d != nullptr;
        ASSERT_NE(d, nullptr);
        titulo = d->windowTitle();
        // Plain text of the rendered document: the words come out without "<b>" if the markup was
        // interpreted.
        conteudo = d->navegador()->toPlainText();
        tamanho = d->tamanhoCliente();
        if (QWidget* painel = d->findChild<QWidget*>(QStringLiteral("painelIcone")))
            larguraIcone = painel->width();
        EXPECT_EQ(d->botaoOK()->text(), QStringLiteral("&OK"));
        d->botaoOK()->click();
    });
    ExibeMensagem(QString::fromUtf8("Valor <b>inválido</b><br>linha<br>linha<br>"), MsgTipo::Aviso, MsgBotao::OK);
    EXPECT_TRUE(ehHtml);
    EXPECT_EQ(titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(conteudo.contains(QString::fromUtf8("Valor inválido"))) << conteudo.toStdString();
    EXPECT_FALSE(conteudo.contains(QStringLiteral("<b>")));
    EXPECT_EQ(tamanho, QSize(470, 150)); // three "<br>": the minimum height
    EXPECT_EQ(larguraIcone, 50);
}

TEST_F(Apresentador, MensagemDeOutraThreadAbreNaThreadDaInterface)
{
    bool naThreadDaInterface = false;
    quandoModalAbrir([&](QWidget* w) {
        naThreadDaInterface = QThread::currentThread() == qApp->thread();
        botaoComTexto(w, QStringLiteral("OK"))->click();
    });
    MsgResultado r = MsgResultado::Nenhum;
    QThread* trabalho
        = QThread::create([&] { r = CaixaMensagem(QStringLiteral("de fora"), MsgTipo::Informacao, MsgBotao::OK); });
    trabalho->start();
    // The worker waits for an answer that this thread must supply, so events have to be processed
    // here. Calling wait() straight away would block the thread in which the box opens, and
    // neither would finish.
    while (!trabalho->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    trabalho->wait();
    delete trabalho;
    EXPECT_TRUE(naThreadDaInterface);
    EXPECT_EQ(r, MsgResultado::OK);
}

TEST(DialogoHtml, AltoDemaisOcupaATelaCom900)
{
    Mensagem m;
    m.forma = Mensagem::Forma::Html;
    m.texto = QString("linha<br/>").repeated(200);
    m.linhas = 200;
    // Asks for 200 * 25 + 50 = 5050 pixels of height; the dialog must widen from 700 to 900 and
    // end up lower than asked.
    m.tamanhoCliente = QSize(700, 200 * 25 + 50);
    TFrmMensagemHtml d(m);
    EXPECT_EQ(d.tamanhoCliente().width(), 900);
    EXPECT_LT(d.tamanhoCliente().height(), 200 * 25 + 50);
}

// --- exception handler ------------------------------------------------------------------

class Lanca : public QObject
{
public:
    std::function<void()> acao;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            acao();
        // After acao, a user event goes on to QObject::event, which hands it to customEvent and
        // returns true. When acao throws, this line is not reached.
        return QObject::event(e);
    }
};

bool entregaPeloQt(QObject* r, QEvent* e)
{
    // The qualified call bypasses a notify() override in the running application, so the exception
    // goes straight to the NotificaProtegido under test.
    return qApp->QApplication::notify(r, e);
}

// Runs first (declaration order): before installation nothing is shown and nothing escapes.
TEST(TratamentoExcecao, AntesDeInstaladoSoRegistraENaoEncerra)
{
    ASSERT_FALSE(TratamentoExcecaoInstalado());
    MensagemRecorder rec;
    Lanca objeto;
    objeto.acao = [] { throw std::runtime_error("antes"); };
    QEvent ev(QEvent::User);
    EXPECT_FALSE(NotificaProtegido(&objeto, &ev, entregaPeloQt));
    EXPECT_TRUE(rec.vazio());
}

TEST(TratamentoExcecao, ExcecaoDeUmEventoViraMensagemEOProgramaSegue)
{
    MensagemRecorder rec; // installed first: the handler keeps it
    InstalaTratamentoExcecao();
    InstalaTratamentoExcecao(); // again: same handler
    EXPECT_TRUE(TratamentoExcecaoInstalado());
    EXPECT_EQ(presenter(), &rec);

    Lanca objeto;
    QEvent ev(QEvent::User);
    objeto.acao = [] { throw ErroBancoDados(QStringLiteral("CdsLei: Dataset not in edit or insert mode")); };
    EXPECT_FALSE(NotificaProtegido(&objeto, &ev, entregaPeloQt));
    objeto.acao = [] {
        throw fb::Error({fb::isc::unique_key_violation}, -803,
                        QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"PK_LEI\""));
    };
    EXPECT_FALSE(NotificaProtegido(&objeto, &ev, entregaPeloQt));
    // Not derived from std::exception, so there is no text to show: the message ends right after
    // "Erro:".
    objeto.acao = [] { throw 42; };
    EXPECT_FALSE(NotificaProtegido(&objeto, &ev, entregaPeloQt));
    objeto.acao = [] {};
    EXPECT_TRUE(NotificaProtegido(&objeto, &ev, entregaPeloQt));

    // Four deliveries but three messages: the empty action adds none, and the second installation
    // does not double them.
    ASSERT_EQ(rec.quantidade(), 3);
    EXPECT_EQ(rec.at(0).texto, QString::fromUtf8("O Arquivo não está em modo edição ou inserção!!"));
    EXPECT_EQ(rec.at(0).titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(rec.at(1).texto, QString::fromUtf8("Chave Primária já existente. Regitro não pode ser duplicado"));
    EXPECT_EQ(rec.at(2).texto, QString::fromUtf8("O seguinte erro ocorreu...\rErro:"));
}

} // namespace

} // namespace teste_mensagempresenter
