#include "app/ui/marqueestatus.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_marqueestatus {

using orvek::app::TMarqueeStatus;

namespace {

// Runs the event loop until cond holds or ms pass.
bool ate(const std::function<bool()>& cond, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms)
        QTest::qWait(5);
    return cond();
}

} // namespace

TEST(MarqueeStatus, ScrollsLeftWrapsAroundAndStopsWhenHidden)
{
    TMarqueeStatus m("Tribunal");
    EXPECT_EQ(m.scrollDelay(), 50);
    EXPECT_FALSE(m.rolando());
    m.setScrollDelay(1);
    m.resize(m.sizeHint());
    const int largura = m.contentsRect().width();
    const int inicio = m.deslocamento();
    m.show();
    ASSERT_TRUE(m.rolando());
    // It moves left, and once the whole text has left the pane it comes back from the right.
    ASSERT_TRUE(ate([&] { return m.deslocamento() < inicio; }, 2000));
    ASSERT_TRUE(ate([&] { return m.deslocamento() > inicio; }, 5000));
    EXPECT_LE(m.deslocamento(), largura);

    m.hide();
    EXPECT_FALSE(m.rolando());
    const int parado = m.deslocamento();
    QTest::qWait(30);
    EXPECT_EQ(m.deslocamento(), parado);

    // No text, nothing to scroll.
    m.show();
    EXPECT_TRUE(m.rolando());
    m.setText(QString());
    EXPECT_FALSE(m.rolando());
}

} // namespace teste_marqueestatus
