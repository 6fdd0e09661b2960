/*
 * These tests drive the numeric edit and its calculator with simulated keys, using a memory field
 * link in place of a dataset. The fixture binds edit and link in a window; tests then focus the
 * edit, type, and leave it to see what reaches the field. Two tables hold the key rules, one for
 * the edit and one for the calculator. The calculator is a single shared instance, so its table
 * cases clear it before typing. Expected texts use a decimal comma and group points.
 */
#include "components/ui/edbnum.h"
#include "components/ui/evfieldlink.h"
#include "components/ui/frmdbnumedcalc.h"
#include "support/evwidgetteste.h"

#include <QClipboard>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_edbnum {

namespace {

class NumEditTest : public EvWidgetTest
{
protected:
    // The link is bound before the value is loaded, so each test starts with a field of 0 already
    // shown by the edit.
    void SetUp() override
    {
        EvWidgetTest::SetUp();
        link = new TEvMemoryFieldLink(window.get());
        e = add(new TEvDBNumEdit(window.get()));
        e->setField(link);
        link->load(0.0);
    }
    // Types a script: H = Home, E = End, L = Left, anything else is typed as is.
    void script(const char* keys)
    {
        // H, E and L are taken as cursor keys, so a script cannot type these capitals. A
        // lower-case c still reaches the edit as a character.
        for (const char* k = keys; *k; ++k) {
            if (*k == 'H')
                QTest::keyClick(e, Qt::Key_Home);
            else if (*k == 'E')
                QTest::keyClick(e, Qt::Key_End);
            else if (*k == 'L')
                QTest::keyClick(e, Qt::Key_Left);
            else
                QTest::keyClicks(e, QString(QLatin1Char(*k)));
        }
    }
    TEvMemoryFieldLink* link = nullptr;
    TEvDBNumEdit* e = nullptr;
};

struct KeyCase
{
    int decimals;
    const char* keys; // typed over the selected field text (0)
    const char* text;
    int beeps;
};

// Lets GoogleTest name a failing row by its keys and expected text instead of dumping the bytes of
// the struct.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.decimals << " dec, \"" << c.keys << "\" -> " << c.text;
}

class NumEditKeys : public NumEditTest, public ::testing::WithParamInterface<KeyCase>
{};

// Taking the focus selects the text, so the first typed character replaces the 0 unless the script
// moves the cursor first. The decimals are set before that, because setDecimals() reloads the
// text.
TEST_P(NumEditKeys, filtersTypedCharacters)
{
    const KeyCase& c = GetParam();
    e->setDecimals(c.decimals);
    showWindow();
    focus(e);
    script(c.keys);
    EXPECT_EQ(e->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(beeps, c.beeps);
}

// The last number tells a refused key from one that has no effect. In "123,456" the 6 finds two
// decimals before the cursor at the end and beeps; in "E-" the minus meets an unselected 0 and
// returns silently. In "12-H5" the cursor stands before the sign, so the 5 is refused.
INSTANTIATE_TEST_SUITE_P(Table, NumEditKeys,
                         ::testing::Values(KeyCase{2, "123,45", "123,45", 0},
                                           KeyCase{2, "123.45", "123,45", 0},    // '.' becomes the decimal separator
                                           KeyCase{2, "123,456", "123,45", 1},   // decimals full at the end
                                           KeyCase{2, "123,45LL9", "123,94", 0}, // digits move right, the last one drops
                                           KeyCase{2, "12,3H,9", "12,93", 0},    // a second separator jumps behind the first
                                           KeyCase{2, "12345HL", "12345", 0},
                                           KeyCase{2,
                                                   "1234H"
                                                   "5,",
                                                   "5,12", 0},         // separator cuts the text to the decimals
                                           KeyCase{0, "12,", "12", 1}, // no separator without decimals
                                           KeyCase{0, "12-", "-12", 0}, KeyCase{0, "12--", "12", 0},
                                           KeyCase{0, "E-", "0", 0},      // sign of zero: nothing
                                           KeyCase{0, "-", "-", 0},       // the whole text selected: replaced
                                           KeyCase{0, "12-H5", "-12", 1}, // nothing before the sign
                                           KeyCase{0, "1a2", "12", 1}, KeyCase{2, "7 ", "7", 1}));

// The separator setting changes just the displayed text; the focused text is plain already.
// Closing the dataset empties the display whatever number was loaded.
TEST_F(NumEditTest, unfocusedShowsThousandsSeparatorsFocusedPlainDecimals)
{
    link->load(1200000.5);
    showWindow();
    EXPECT_EQ(e->displayedText(), QStringLiteral("1.200.000,50"));
    focus(e);
    EXPECT_EQ(e->text(), QStringLiteral("1200000,50"));
    e->setShowSeparator(false);
    EXPECT_EQ(e->displayedText(), QStringLiteral("1200000,50"));
    link->setActive(false);
    EXPECT_EQ(e->displayedText(), QString());
}

TEST_F(NumEditTest, valueReadsDigitsFirstSeparatorAndLeadingSign)
{
    struct V
    {
        const char* text;
        double value;
    };
    // The group point in "1.234,5" is skipped, and the minus in "1-2" is ignored because it is not
    // the first character, which leaves 12.
    for (const V& v :
         {V{"", 0}, V{"-", 0}, V{"1.234,5", 1234.5}, V{"-12,5,3", -12.53}, V{"1-2", 12}, V{"abc", 0}, V{",5", 0.5}}) {
        EXPECT_DOUBLE_EQ(TEvDBNumEdit::valueOf(QString::fromUtf8(v.text)), v.value) << v.text;
    }
}

// Leaving the edit writes 42 first, and that value then fails against changing bounds. The refused
// exit keeps the focus and selects the text, which is why the later 7 replaces 42 instead of being
// added to it.
TEST_F(NumEditTest, exitWritesFieldAndRangeRefusesOutsideValues)
{
    showWindow();
    focus(e);
    script("42");
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_DOUBLE_EQ(link->value().toDouble(), 42.0);

    // Both bounds apply as soon as one is set: 1..0 holds no number.
    e->setMinValue(1);
    e->setMaxValue(0);
    int outOfRange = 0;
    focus(e);
    leaveTo();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(e->hasFocus());
    // With a handler set, a refused exit calls it; the focus still stays in the edit.
    e->OnOutOfRange = [&outOfRange](QObject*) { ++outOfRange; };
    leaveTo();
    EXPECT_EQ(outOfRange, 1);
    EXPECT_TRUE(e->hasFocus());

    e->setMaxValue(100);
    script("7");
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_DOUBLE_EQ(link->value().toDouble(), 7.0);

    // Both bounds back at 0 switch the check off, so 99999 may leave although the maximum was 100
    // before.
    e->setMinValue(0);
    e->setMaxValue(0);
    focus(e);
    script("99999");
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
}

// The value is 0, outside 10..20, yet it passes while the dataset is closed because the range is
// then not looked at. Opening it again makes the same value fail.
TEST_F(NumEditTest, closedDatasetRefusesNothing)
{
    e->setMinValue(10);
    e->setMaxValue(20);
    link->setActive(false);
    EXPECT_TRUE(e->inRange());
    link->setActive(true);
    EXPECT_FALSE(e->inRange());
}

// The clipboard text is read as 1234.567. Its last digit no longer fits the two default decimals,
// so the expected text ends in 56 and not in a rounded 57.
TEST_F(NumEditTest, pasteFeedsTheNumberThroughTheFilter)
{
    showWindow();
    focus(e);
    QGuiApplication::clipboard()->setText(QStringLiteral("R$ 1.234,567"));
    QTest::keySequence(e, QKeySequence::Paste);
    EXPECT_EQ(e->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(e->cursorPosition(), e->text().size());
}

// The 5 is a valid character, so it passes the filter and is stopped by canStartModify(). The
// calculator is held back in the same state and must not appear.
TEST_F(NumEditTest, datasetThatCannotEditDropsDigits)
{
    link->setAutoEdit(false);
    showWindow();
    focus(e);
    script("5");
    EXPECT_EQ(e->text(), QStringLiteral("0,00"));
    e->ShowCalculator();
    EXPECT_FALSE(TFrmDBNumEdCalc::instance()->isVisible());
}

// While OnBtnClick is set, the C key reaches the handler; once it is cleared, the key opens the
// calculator.
TEST_F(NumEditTest, cKeyOpensCalculatorWhichHandsItsResultOver)
{
    int clicks = 0;
    showWindow();
    focus(e);
    script("8");
    e->OnBtnClick = [&clicks](QObject*) { ++clicks; };
    script("c");
    EXPECT_EQ(clicks, 1);
    e->OnBtnClick = nullptr;
    script("C");
    TFrmDBNumEdCalc* cal = TFrmDBNumEdCalc::instance();
    ASSERT_TRUE(cal->isVisible());
    // The 8 has not been written to the field yet, so the calculator must have started from the
    // text of the edit.
    EXPECT_EQ(cal->display(), QStringLiteral("8"));
    QTest::keyClicks(cal, QStringLiteral("*3="));
    EXPECT_EQ(cal->display(), QStringLiteral("24"));
    QTest::keyClicks(cal, QStringLiteral("o"));
    EXPECT_FALSE(cal->isVisible());
    // The result arrives as the calculator shows it, without padded decimals. The field gets 24
    // when the edit is left.
    EXPECT_EQ(e->text(), QStringLiteral("24"));
    leaveTo();
    EXPECT_DOUBLE_EQ(link->value().toDouble(), 24.0);
}

// Calculator arithmetic ---------------------------------------------------------------------

struct CalcCase
{
    const char* keys;
    const char* display;
};

void PrintTo(const CalcCase& c, std::ostream* os)
{
    *os << '"' << c.keys << "\" -> " << c.display;
}

class CalcKeys : public ::testing::TestWithParam<CalcCase>
{};

// Clearing first matters because a pending operator or an E from the case before would otherwise
// carry over into this one.
TEST_P(CalcKeys, computesLikeAPocketCalculator)
{
    TFrmDBNumEdCalc* cal = TFrmDBNumEdCalc::instance();
    cal->BtnCEClick();
    evTypeInto(cal, QString::fromUtf8(GetParam().keys));
    EXPECT_EQ(cal->display(), QString::fromUtf8(GetParam().display));
}

// In "200+10%" the percent is taken of the first operand, so 20 is shown. "5+3+2=" shows 8 at the
// second plus and then adds 2. In "5+3c2=" the 3 is replaced by 2 while 5+ stays pending, giving
// 7. Long input stops at 14 digits, and 99999999 squared is close to 10^16, past the limit for a
// result.
INSTANTIATE_TEST_SUITE_P(Table, CalcKeys,
                         ::testing::Values(CalcCase{"7+3=", "10"}, CalcCase{"10/0=", "E"},
                                           CalcCase{"10/0=+", "E"}, // an operator keeps E shown
                                           CalcCase{"10/4=", "2,5"}, CalcCase{"2,5*2=", "5"},
                                           CalcCase{"1.5+1·5=", "3"}, // '.' and '·' are the separator
                                           CalcCase{"1,2,3", "1,23"}, // one separator only
                                           CalcCase{"123456789012345678", "12345678901234"}, CalcCase{"5+3+2=", "10"},
                                           CalcCase{"5+3+", "8"}, // the pending operation applied
                                           CalcCase{"9-12=", "-3"}, CalcCase{"200+10%", "20"}, CalcCase{"5t", "-5"},
                                           CalcCase{"5tt", "5"}, CalcCase{"5+3c", "0"},
                                           CalcCase{"5+3c2=", "7"},             // C clears only the typed number
                                           CalcCase{"99999999*99999999=", "E"}, // 10^15 or more
                                           CalcCase{"3=", "3"},                 // no operator: nothing to do
                                           CalcCase{"12\b", "1"}, CalcCase{"1\b", "0"}));

// The link is declared before the edit, so it outlives the edit that points to it. It is set to
// editing, and OK on an E must still close the calculator without touching the text.
TEST(Calc, okAfterErrorLeavesTheEditAlone)
{
    TEvMemoryFieldLink link;
    link.setEditing(true);
    TEvDBNumEdit edit;
    edit.setField(&link);
    link.load(5.0);
    TFrmDBNumEdCalc* cal = TFrmDBNumEdCalc::instance();
    cal->open(&edit);
    const QString before = edit.text();
    QTest::keyClicks(cal, QStringLiteral("/0="));
    EXPECT_EQ(cal->display(), QStringLiteral("E"));
    cal->BtnOKClick();
    EXPECT_FALSE(cal->isVisible());
    EXPECT_EQ(edit.text(), before);
}

// In the first case there is room below: x is 100 - 2 and y is 100 + 21 - 3. In the second, 700 +
// 129 passes the right edge at 800 and 521 + 190 the bottom at 600, so the calculator is aligned
// to the right edge of the edit and put above it, at 649, 308.
TEST(Calc, placement)
{
    const QRect desk(0, 0, 800, 600);
    EXPECT_EQ(TFrmDBNumEdCalc::placeFor(QRect(100, 100, 80, 21), QSize(129, 190), desk), QPoint(98, 118));
    EXPECT_EQ(TFrmDBNumEdCalc::placeFor(QRect(700, 500, 80, 21), QSize(129, 190), desk),
              QPoint(700 + 80 - 129 - 2, 500 - 190 - 2));
}

} // namespace

} // namespace teste_edbnum
