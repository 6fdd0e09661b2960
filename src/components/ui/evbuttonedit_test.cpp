#include "components/ui/edateed.h"
#include "components/ui/edbnum.h"
#include "components/ui/eveditbutton.h"
#include "components/ui/evfieldlink.h"
#include "support/evwidgetteste.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_evbuttonedit {

namespace {

int pixelsOf(const QImage& img, const QColor& c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

// The date and the number edit share their button and unfocused painting, each with its own
// picture and its own colour for a disabled value.
TEST_F(EvWidgetTest, buttonEditsKeepTheirOwnPictureAndDisabledColour)
{
    TEvMemoryFieldLink link;
    link.load(1234.5);
    auto* date = add(new TEvDateEdit(window.get()));
    date->setDate(QDate(2026, 1, 11));
    auto* num = add(new TEvDBNumEdit(window.get()));
    num->setField(&link);
    const QColor disabledText(Qt::red);
    const QColor grey(128, 128, 128);
    showWindow();
    struct Case
    {
        TEvButtonEdit* edit;
        QPixmap own;
        bool paletteColour;
    };
    for (const Case& c :
         {Case{date, TEvEditButton::calendarGlyph(), true}, Case{num, TEvEditButton::calculatorGlyph(), false}}) {
        auto* button = c.edit->findChild<TEvEditButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->glyph().toImage(), c.own.toImage());
        QPixmap outra(4, 4);
        outra.fill(Qt::green);
        c.edit->setGlyph(outra);
        EXPECT_EQ(button->glyph().toImage(), outra.toImage());
        c.edit->setGlyph(QPixmap());
        EXPECT_EQ(button->glyph().toImage(), c.own.toImage());

        QPalette pal = c.edit->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        c.edit->setPalette(pal);
        c.edit->setEnabled(false);
        const QImage img = c.edit->grab().toImage();
        EXPECT_EQ(pixelsOf(img, disabledText) > 0, c.paletteColour);
        EXPECT_EQ(pixelsOf(img, grey) > 0, !c.paletteColour);
    }
}

} // namespace

} // namespace teste_evbuttonedit
