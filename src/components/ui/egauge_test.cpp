#include "support/qstringprintteste.h"
#include "components/ui/egauge.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_egauge {

namespace {

struct GaugeCase
{
    int min, max, progress, boxes;
    int shown;
    const char* percent;
};

void PrintTo(const GaugeCase& c, std::ostream* os)
{
    *os << c.min << ".." << c.max << " at " << c.progress << ", " << c.boxes << " boxes";
}

class GaugeDrawing : public ::testing::TestWithParam<GaugeCase>
{};

TEST_P(GaugeDrawing, boxesAndPercentFollowTheFraction)
{
    const GaugeCase& c = GetParam();
    TEvGauge g;
    g.setMaxValue(c.max);
    g.setMinValue(c.min);
    g.setBoxNumber(c.boxes);
    g.setProgress(c.progress);
    EXPECT_EQ(g.boxesShown(), c.shown);
    EXPECT_EQ(g.percentText(), QString::fromLatin1(c.percent));
}

INSTANTIATE_TEST_SUITE_P(Table, GaugeDrawing,
                         ::testing::Values(GaugeCase{0, 100, 20, 20, 4, "20%"}, GaugeCase{50, 150, 100, 20, 10, "50%"},
                                           GaugeCase{0, 1000, 625, 20, 12, "62%"}, // 12.5 boxes and 62.5 % round to even
                                           GaugeCase{0, 1000, 675, 20, 14, "68%"}, // 13.5 rounds to 14
                                           GaugeCase{0, 200, 1, 10, 0, "0%"},      // 0.5 % rounds to 0
                                           GaugeCase{0, 200, 3, 10, 0, "2%"},      // 1.5 % rounds to 2
                                           GaugeCase{0, 100, 100, 20, 20, "100%"},
                                           GaugeCase{0, 100, 150, 20, 20, "100%"}, // clamped
                                           GaugeCase{0, 100, -5, 20, 0, "0%"}));

TEST(Gauge, settersKeepTheirLimits)
{
    TEvGauge g;
    EXPECT_EQ(g.Progress(), 20);
    g.setProgress(150);
    EXPECT_EQ(g.Progress(), 100);
    g.setProgress(-5);
    EXPECT_EQ(g.Progress(), 0);
    g.setBoxNumber(1);
    EXPECT_EQ(g.BoxNumber(), 20);
    g.setBoxNumber(101);
    EXPECT_EQ(g.BoxNumber(), 20);
    g.setBoxSpace(11);
    EXPECT_EQ(g.BoxSpace(), 1);
    g.setMargin(10);
    EXPECT_EQ(g.Margin(), 1);
    g.setMinValue(100); // not below the maximum
    EXPECT_EQ(g.MinValue(), 0);
    g.setMaxValue(0); // not above the minimum
    EXPECT_EQ(g.MaxValue(), 100);

    g.Initialize(200, 300); // 200 is not below the old maximum 100
    EXPECT_EQ(g.MinValue(), 0);
    EXPECT_EQ(g.MaxValue(), 300);
    EXPECT_EQ(g.Progress(), 0);
    g.Add(30);
    EXPECT_EQ(g.Progress(), 30);
    g.Add(1000);
    EXPECT_EQ(g.Progress(), 300);
}

TEST(Gauge, autoSizeFitsWholeBoxes)
{
    TEvGauge g; // 200 x 18, lowered bevel, margin 1: inset 2
    EXPECT_EQ(g.inset(), 2);
    // box width ceil((200 - 4 - 19) / 20) = 9, so the width becomes 9 * 20 + 4 + 19
    EXPECT_EQ(g.boxWidth(), 9);
    EXPECT_EQ(g.width(), 203);
    g.setBorderSingle(true);
    EXPECT_EQ(g.inset(), 3);
    EXPECT_EQ((g.width() - 2 * g.inset() - (g.BoxNumber() - 1)) % g.BoxNumber(), 0);

    TEvGauge fixed;
    fixed.setAutoSize(false);
    fixed.resize(300, 18);
    fixed.setBoxNumber(10); // recomputed to fill the width
    EXPECT_EQ(fixed.width(), 300);
    EXPECT_EQ(fixed.BoxNumber(), 10);

    TEvGauge img;
    QPixmap pm(50, 10);
    pm.fill(Qt::red);
    img.setGaugeStyle(TEvGaugeStyle::gsImage);
    img.setImage(pm);
    EXPECT_EQ(img.size(), QSize(54, 14));
    img.setProgress(50);
    EXPECT_EQ(img.barWidth(50), 25);
}

} // namespace

} // namespace teste_egauge
