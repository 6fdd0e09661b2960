/*
 * Checks TEvXPStyle by painting real widgets, grabbing them as images and comparing whole images
 * or single pixels with a plain Fusion rendering or with the style's colour table. XPStyleTest
 * gives each widget test a fresh look and a Fusion style, and setStyleDeep puts one of them on a
 * whole widget tree. The colour test needs no window, but it writes to a table that every style
 * instance shares.
 */
#include "components/ui/egauge.h"
#include "components/ui/expstyle.h"
#include "support/evwidgetteste.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_expstyle {

namespace {

// setStyle on a parent does not reach its children, so each descendant gets the style itself.
// Widgets created after this call keep the application's style, so call it last.
void setStyleDeep(QWidget* w, QStyle* s)
{
    w->setStyle(s);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->setStyle(s);
}

// A small form: a group box holding a push button, plus a bare button.
struct Form
{
    QWidget top;
    QGroupBox* box;
    QPushButton* inner;
    QPushButton* bare;
    explicit Form(QStyle* s)
    {
        top.resize(220, 120);
        box = new QGroupBox(QStringLiteral("Dados"), &top);
        box->setGeometry(5, 5, 120, 70);
        inner = new QPushButton(QStringLiteral("Gravar"), box);
        inner->setGeometry(10, 25, 90, 24);
        bare = new QPushButton(QStringLiteral("Sair"), &top);
        bare->setGeometry(130, 80, 80, 24);
        // The buttons must exist by now, because setStyleDeep finds only present children.
        setStyleDeep(&top, s);
    }
};

class XPStyleTest : public EvWidgetTest
{
protected:
    void SetUp() override
    {
        EvWidgetTest::SetUp();
        xp = new TEvXPStyle();
        xp->setSkipTag(99);
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    }
    void TearDown() override
    {
        // setStyle takes no ownership, so the fixture deletes both styles itself, after the base
        // class has done its own teardown.
        EvWidgetTest::TearDown();
        delete xp;
        delete fusion;
    }
    TEvXPStyle* xp = nullptr;
    QStyle* fusion = nullptr;
};

TEST_F(XPStyleTest, tag99KeepsThePlainLookForTheControlAndEverythingInside)
{
    Form plain(fusion), look(xp), skipped(xp);
    // Only the group box is tagged; the inner button must keep the plain look through its parent,
    // while the bare button carries its own tag.
    skipped.box->setProperty("tag", 99);
    skipped.bare->setProperty("tag", 99);
    for (Form* f : {&plain, &look, &skipped}) {
        f->top.show();
        f->top.ensurePolished();
    }
    settle();
    EXPECT_NE(look.inner->grab().toImage(), plain.inner->grab().toImage());
    EXPECT_NE(look.bare->grab().toImage(), plain.bare->grab().toImage());
    EXPECT_EQ(skipped.inner->grab().toImage(), plain.inner->grab().toImage());
    EXPECT_EQ(skipped.bare->grab().toImage(), plain.bare->grab().toImage());
    EXPECT_TRUE(xp->appliesTo(look.inner));
    EXPECT_FALSE(xp->appliesTo(skipped.inner));
    // Switching the look off overrides everything else, even for an untagged button.
    xp->setActive(false);
    EXPECT_FALSE(xp->appliesTo(look.inner));
}

TEST_F(XPStyleTest, defaultButtonShowsFocusFrameOnlyWhileNoOtherButtonHasFocus)
{
    auto* def = add(new QPushButton(QStringLiteral("OK"), window.get()));
    auto* btn = add(new QPushButton(QStringLiteral("Cancelar"), window.get()));
    def->setDefault(true);
    def->setFixedSize(90, 24);
    setStyleDeep(window.get(), xp);
    showWindow();
    // The value is in BBGGRR order, so 0xF6D4BC is red 0xBC, green 0xD4, blue 0xF6. It is sampled
    // at mid-width in row 1, one pixel below the top edge.
    const QColor focusOuter = TEvXPStyle::bgr(0xF6D4BC);
    focus(other);
    EXPECT_EQ(def->grab().toImage().pixelColor(def->width() / 2, 1), focusOuter);
    focus(btn);
    EXPECT_NE(def->grab().toImage().pixelColor(def->width() / 2, 1), focusOuter);
    EXPECT_EQ(btn->grab().toImage().pixelColor(btn->width() / 2, 1), focusOuter);
}

TEST_F(XPStyleTest, progressBarAndGaugeGetTheFrame)
{
    auto* bar = add(new QProgressBar(window.get()));
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setTextVisible(false);
    bar->setFixedSize(100, 16);
    auto* gauge = add(new TEvGauge(window.get()));
    setStyleDeep(window.get(), xp);
    showWindow();
    const QImage img = bar->grab().toImage();
    // At 50 of 100 on a 100-pixel bar, x = 10 lies in the filled half and x = 90 in the empty
    // half; row 0 is the frame.
    EXPECT_EQ(img.pixelColor(10, 8), TEvXPStyle::color(QStringLiteral("clProgressBar")));
    EXPECT_EQ(img.pixelColor(90, 8), TEvXPStyle::color(QStringLiteral("clProgressBackground")));
    EXPECT_EQ(img.pixelColor(50, 0), TEvXPStyle::color(QStringLiteral("clProgressBorder")));
    EXPECT_EQ(TEvXPStyle::paintingFor(gauge), xp);
    EXPECT_EQ(gauge->grab().toImage().pixelColor(50, 0), TEvXPStyle::color(QStringLiteral("clProgressBorder")));
    gauge->setProperty("tag", 99);
    EXPECT_EQ(TEvXPStyle::paintingFor(gauge), nullptr);
}

TEST(XPStyleColors, tableConversionAndBlend)
{
    EXPECT_EQ(TEvXPStyle::bgr(0xC39D75), QColor(0x75, 0x9D, 0xC3));
    EXPECT_EQ(TEvXPStyle::color(QStringLiteral("clEditBorder")), QColor(0x75, 0x9D, 0xC3));
    // Blue is halfway between 200 and 201, and the expected 200 fixes that the half is dropped.
    EXPECT_EQ(TEvXPStyle::blend(QColor(0, 100, 200), QColor(100, 0, 201), 50), QColor(50, 50, 200));
    TEvXPStyle::ChangeColor(QStringLiteral("clEditBorder"), Qt::red);
    EXPECT_EQ(TEvXPStyle::color(QStringLiteral("clEditBorder")), QColor(Qt::red));
    TEvXPStyle::ChangeColor(QStringLiteral("cleditborder"), Qt::blue); // names are exact
    TEvXPStyle::ChangeColor(QStringLiteral("clNoSuchColor"), Qt::blue);
    EXPECT_EQ(TEvXPStyle::color(QStringLiteral("clEditBorder")), QColor(Qt::red));
    EXPECT_FALSE(TEvXPStyle::color(QStringLiteral("clNoSuchColor")).isValid());
    // Puts the first colour back, since the table outlives this test and others in the same
    // process would see red.
    TEvXPStyle::ChangeColor(QStringLiteral("clEditBorder"), TEvXPStyle::bgr(0xC39D75));
}

} // namespace

} // namespace teste_expstyle
