// The latest-changes window offscreen: its texts, the read-only fixed-pitch text and "Fechar".
#include "tools/ui/frmnoticias.h"

#include "app/ui/frmconfigcomum.h"
#include "app/ui/frmprincipal.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmnoticias {

using namespace orvek;

TEST(Noticias, FixedReadOnlyTextAndFecharFreesTheWindow)
{
    app::AcoesMenuPrincipal::limpa();
    tools::RegistraNoticias();
    const app::AcaoMenu* acao = app::AcoesMenuPrincipal::acao(QString::fromLatin1(app::kTelaNoticias));
    ASSERT_NE(acao, nullptr);
    ASSERT_EQ(acao->tipo, app::AcaoMenu::Tipo::Filho);
    QPointer<QWidget> w = acao->criaFilho(nullptr);
    auto* n = qobject_cast<tools::TFrmNoticias*>(w.data());
    ASSERT_NE(n, nullptr);
    n->show();
    EXPECT_EQ(n->windowTitle(), QStringLiteral("Ultimas Alterações"));
    EXPECT_EQ(n->Titulo->texto(), QStringLiteral("Ultimas Alterações"));
    EXPECT_EQ(n->BtnFechar->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(n->Memo->isReadOnly());
    // What the window asks for, whatever face the machine resolves it to: the system's
    // fixed font, marked fixed-pitch, with the monospace style hint.
    const QFont pedida = n->Memo->font();
    EXPECT_EQ(pedida.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    EXPECT_TRUE(pedida.fixedPitch());
    EXPECT_EQ(pedida.styleHint(), QFont::Monospace);
    const QStringList linhas = n->Memo->toPlainText().split(u'\n');
    // each block: a dated heading between two lines of equals signs
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("=====")));
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("/2026")));
    EXPECT_EQ(linhas[2], linhas[0]);
    // typing changes nothing
    n->Memo->setFocus();
    QTest::keyClicks(n->Memo, QStringLiteral("abc"));
    EXPECT_EQ(n->Memo->toPlainText(), tools::TFrmNoticias::Texto());
    n->BtnFechar->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    app::AcoesMenuPrincipal::limpa();
}

} // namespace teste_frmnoticias
