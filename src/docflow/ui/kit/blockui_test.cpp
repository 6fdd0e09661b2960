/*
 * Checks the blocker, the progress bar wrapper and the wait against real widgets. The blocker
 * cases compare enabled states and tags inside and after a scope, where dropping the IBlockUI
 * releases the block. The wait cases hand lambdas to a TWait, which runs the main process off the
 * interface thread; unless the window is modal, they use qWaitFor to keep events running until a
 * flag set by the finally process shows the end. A TWait is created with new and frees itself, so
 * its window is watched through a QPointer.
 */
#include "blockui.h"
#include "kitbase.h"
#include "progressbar.h"
#include "wait.h"

#include "support/mensagensteste.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_blockui {

namespace {

// A panel with the kinds of children the blocker treats differently.
struct Painel
{
    QWidget janela;
    // Declared after janela, its parent, so it is destroyed first and leaves the parent's child
    // list; in the other order janela would delete a member as its child.
    QFrame painel{&janela};
    QLineEdit* edit;
    QPushButton* botao;
    QLabel* rotulo;
    QFrame* interno;
    QLineEdit* editInterno;
    QLineEdit* jaDesabilitado;
    QPushButton* comTag;

    Painel()
    {
        painel.resize(300, 200);
        edit = new QLineEdit(&painel);
        botao = new QPushButton(QStringLiteral("OK"), &painel);
        rotulo = new QLabel(QStringLiteral("Nome"), &painel);
        interno = new QFrame(&painel);
        editInterno = new QLineEdit(interno);
        jaDesabilitado = new QLineEdit(&painel);
        jaDesabilitado->setEnabled(false);
        comTag = new QPushButton(QStringLiteral("Fixo"), &painel);
        // A tag other than 0 makes the blocker pass the control over.
        kit::SetTag(comTag, 99);
        janela.resize(500, 400);
        janela.show();
    }
};

} // namespace

TEST(BlockUITest, BloqueiaSoOQueDesabilitouEDevolveExatamenteIsso)
{
    Painel p;
    {
        IBlockUI b = TBlockUI::New(&p.painel);
        // Bloqueando and Overlay belong to the class, not to the contract, hence the cast.
        auto* bloqueio = static_cast<TBlockUI*>(b.get());
        ASSERT_TRUE(bloqueio->Bloqueando());
        EXPECT_FALSE(p.edit->isEnabled());
        EXPECT_FALSE(p.botao->isEnabled());
        EXPECT_FALSE(p.editInterno->isEnabled());
        EXPECT_EQ(kit::Tag(p.edit), TBlockUI::kTagBloqueado);
        // labels and inner panels stay as they were
        EXPECT_TRUE(p.rotulo->isEnabled());
        EXPECT_TRUE(p.interno->isEnabled());
        EXPECT_EQ(kit::Tag(p.rotulo), 0);
        // a tagged control is left alone
        EXPECT_TRUE(p.comTag->isEnabled());
        EXPECT_EQ(kit::Tag(p.comTag), 99);
        EXPECT_EQ(kit::Tag(p.jaDesabilitado), 0);

        // a second Block does nothing
        QWidget* overlay = bloqueio->Overlay();
        bloqueio->Block();
        EXPECT_EQ(bloqueio->Overlay(), overlay);

        // the overlay follows the panel
        EXPECT_EQ(overlay->geometry(), QRect(0, 0, 300, 200));
        p.painel.resize(420, 260);
        QApplication::processEvents();
        EXPECT_EQ(overlay->geometry(), QRect(0, 0, 420, 260));
    }
    EXPECT_TRUE(p.edit->isEnabled());
    EXPECT_TRUE(p.botao->isEnabled());
    EXPECT_TRUE(p.editInterno->isEnabled());
    EXPECT_EQ(kit::Tag(p.edit), 0);
    EXPECT_FALSE(p.jaDesabilitado->isEnabled());
    EXPECT_TRUE(p.comTag->isEnabled());
    // Six direct children remain: edit, botao, rotulo, interno, jaDesabilitado and comTag.
    // editInterno belongs to interno, and a leftover overlay would make seven.
    const QList<QWidget*> filhos = p.painel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(filhos.size(), 6) << "the overlay is gone";
}

TEST(BlockUITest, SemControleNemFormPrincipalNaoFazNada)
{
    // The main form is shared by the whole program, so it is cleared to make the fallback in the
    // constructor yield null.
    kit::DefineFormPrincipal(nullptr);
    IBlockUI b = TBlockUI::New();
    EXPECT_FALSE(static_cast<TBlockUI*>(b.get())->Bloqueando());
}

TEST(BlockUITest, FormPrincipalGanhaJanelaEscuraPorCima)
{
    QWidget principal;
    principal.setGeometry(100, 80, 640, 480);
    principal.show();
    kit::DefineFormPrincipal(&principal);
    {
        IBlockUI b = TBlockUI::New();
        QWidget* veu = static_cast<TBlockUI*>(b.get())->Overlay();
        ASSERT_NE(veu, nullptr);
        EXPECT_TRUE(veu->isWindow());
        EXPECT_EQ(veu->geometry(), principal.frameGeometry());
        EXPECT_NEAR(veu->windowOpacity(), 110.0 / 255.0, 0.01);
    }
    kit::DefineFormPrincipal(nullptr);
}

TEST(ProgressBarTest, StepMostraABarraEscondidaAntesDeAvancar)
{
    QProgressBar barra;
    barra.setRange(0, 10);
    barra.setValue(7);
    barra.hide();
    IProgressBar p = TProgressBarDefault::New(&barra);
    // The bar held 7, so 0 here shows that wrapping it resets the value.
    EXPECT_EQ(p->Position(), 0);
    p->SetMax(20).Step(3);
    EXPECT_FALSE(barra.isHidden());
    EXPECT_EQ(p->Position(), 3);
    EXPECT_EQ(p->Max(), 20);
    p->Hide();
    EXPECT_TRUE(barra.isHidden());
}

TEST(WaitTest, SemJanelaRodaEmSegundoPlanoEFinalNaInterface)
{
    // Starts true and is cleared by the main process, so a process that did not run, or ran on the
    // interface thread, fails the check below; atomic because another thread writes it.
    std::atomic<bool> naThreadDaInterface{true};
    bool finalNaInterface = false;
    bool acabou = false;
    auto* w = new TWait(QStringLiteral("Enviando"));
    QPointer<TFrmWait> janela = w->Form();
    w->SetShowScreen(false).SetMainProcess([&] { naThreadDaInterface = kit::NaInterface(); }).SetFinallyProcess([&] {
        finalNaInterface = kit::NaInterface();
        acabou = true;
    });
    w->Start();
    EXPECT_FALSE(janela.isNull() ? false : janela->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return acabou; }, 5000));
    EXPECT_FALSE(naThreadDaInterface);
    EXPECT_TRUE(finalNaInterface);
    // acabou is set inside the finally process, so the wait may still have its own cleanup ahead;
    // this lets it run.
    QApplication::processEvents();
    EXPECT_TRUE(janela.isNull()) << "the wait frees itself and its window";
}

TEST(WaitTest, ModalComExcecaoMostraAMensagemEFechaAJanela)
{
    MensagemRecorder rec;
    bool janelaAberta = false;
    bool finalRodou = false;
    auto* w = new TWait(QStringLiteral("Aguarde..."));
    QPointer<TFrmWait> janela = w->Form();
    w->SetFinallyProcess([&] { finalRodou = true; });
    w->Start([&] {
        // Widgets may be read on the interface thread alone, so the worker hands this check over
        // before throwing.
        kit::ExecutaNaInterface([&] { janelaAberta = janela && janela->isVisible(); });
        throw std::runtime_error("Falha ao ler a pasta");
    });
    // Start returns when the modal window has closed
    EXPECT_TRUE(janelaAberta);
    EXPECT_TRUE(finalRodou);
    EXPECT_TRUE(janela.isNull());
    ASSERT_GE(rec.quantidade(), 1);
    bool achou = false;
    for (const Mensagem& m : rec.mensagens())
        achou = achou || m.texto.contains(QStringLiteral("Falha ao ler a pasta"));
    EXPECT_TRUE(achou);
}

TEST(WaitTest, ExcecaoQueNaoEhStdTambemChegaAoUsuario)
{
    MensagemRecorder rec;
    bool finalRodou = false;
    auto* w = new TWait(QStringLiteral("Aguarde..."));
    w->SetShowScreen(false).SetFinallyProcess([&] { finalRodou = true; });
    // An int has no what() text, so the case checks that some message arrived, not its wording.
    w->Start([] { throw 42; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finalRodou; }, 5000));
    EXPECT_GE(rec.quantidade(), 1);
}

TEST(WaitTest, NoControleBloqueiaCentralizaEAcompanhaOTamanho)
{
    QFrame painel;
    painel.resize(600, 400);
    auto* edit = new QLineEdit(&painel);
    painel.show();

    // Holds the worker in its loop so the blocked state can be examined before the work ends.
    std::atomic<bool> liberar{false};
    bool acabou = false;
    auto* w = new TWait(QStringLiteral("Baixando o arquivo!"));
    QPointer<TFrmWait> janela = w->Form();
    IProgressBar barra = w->ProgressBar();
    w->SetSubTitle(QStringLiteral("documento.pdf")).SetBlockControl(&painel).SetFinallyProcess([&] { acabou = true; });
    w->Start([&] {
        barra->SetMax(4).Step(1);
        while (!liberar)
            QThread::msleep(5);
    });
    // returns at once, the panel blocked and the window centred in it
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(janela->parentWidget(), &painel);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(edit->isEnabled());
    // Centred: 600 - 2 * 100 gives a window 400 wide and 400 - 2 * 145 one 110 high. At 800 by 500
    // below, that becomes (800 - 400) / 2 = 200 and (500 - 110) / 2 = 195.
    EXPECT_EQ(janela->pos(), QPoint(100, 145));
    // The worker runs on its own time, so the bar it shows with Step is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return janela->pbWait->isVisible(); }, 5000));
    EXPECT_EQ(janela->pbWait->value(), 1);

    painel.resize(800, 500);
    QApplication::processEvents();
    EXPECT_EQ(janela->pos(), QPoint(200, 195));

    liberar = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return acabou; }, 5000));
    EXPECT_TRUE(janela.isNull());
    EXPECT_TRUE(edit->isEnabled());
}

} // namespace teste_blockui
