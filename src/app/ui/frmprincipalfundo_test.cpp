#include "app/ui/frmprincipalfundo.h"

#include <QTimer>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmprincipalfundo {

using namespace orvek::app;

TEST(Fundo, ShowsTheFormAndHandsBackItsResult)
{
    auto* f = new QDialog;
    f->setProperty("tag", 5);
    QTimer::singleShot(300, f, [f] { f->done(QDialog::Accepted); });
    EXPECT_EQ(ExibeModalComFundo(f), int(QDialog::Accepted));
    for (int n = 0; n < kNiveisFundo; ++n)
        EXPECT_EQ(FundoDoNivel(n), nullptr);
    delete f; // a form with a result is the caller's
}

TEST(Fundo, SixthLevelShowsNothing)
{
    std::vector<std::unique_ptr<TFrmFundo>> ocupados;
    for (int n = 0; n < kNiveisFundo; ++n)
        ocupados.push_back(std::make_unique<TFrmFundo>(n));
    QDialog f;
    EXPECT_EQ(ExibeModalComFundo(&f), 0);
    EXPECT_FALSE(f.isVisible());
    ocupados.clear();
    EXPECT_EQ(FundoDoNivel(0), nullptr);
}

} // namespace teste_frmprincipalfundo
