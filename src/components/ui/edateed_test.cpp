#include "components/ui/edateed.h"
#include "components/ui/edbdate.h"
#include "components/ui/evfocus.h"
#include "components/ui/evfieldlink.h"
#include "components/ui/frmdateedcal.h"
#include "support/evwidgetteste.h"

#include <QLabel>
#include <QTimer>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_edateed {

namespace {

struct TypedDate
{
    const char* keys; // typed into the empty edit
    int overCentury;
    QDate today;
    const char* beforeExit; // what the edit shows while focused
    const char* afterExit;
};

void PrintTo(const TypedDate& c, std::ostream* os)
{
    *os << '"' << c.keys << "\" -> " << c.afterExit;
}

class DateEditExit : public EvWidgetTest, public ::testing::WithParamInterface<TypedDate>
{};

TEST_P(DateEditExit, completesTheTypedDate)
{
    const TypedDate& c = GetParam();
    EvLocale::setToday(c.today);
    auto* e = add(new TEvDateEdit(window.get()));
    e->setOverCentury(c.overCentury);
    showWindow();
    focus(e);
    e->setCursorPosition(0);
    QTest::keyClicks(e, QString::fromLatin1(c.keys));
    if (*c.beforeExit) {
        EXPECT_EQ(e->displayText(), QString::fromLatin1(c.beforeExit));
    }
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(e->displayText(), QString::fromLatin1(c.afterExit)) << c.keys;
    EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateEditExit,
    ::testing::Values(TypedDate{"3/4/26", 0, QDate(2026, 5, 20), "3_/4_/26__", "03/04/2026"},
                      TypedDate{"3.4.26", 0, QDate(2026, 5, 20), "3_/4_/26__", "03/04/2026"}, // '.' is the separator
                      TypedDate{"1/1/75", 50, QDate(2026, 5, 20), "", "01/01/1975"},
                      TypedDate{"1/1/26", 50, QDate(2026, 5, 20), "", "01/01/2026"},
                      TypedDate{"1/1/75", 0, QDate(2026, 5, 20), "", "01/01/2075"},
                      TypedDate{"1/1/5", 0, QDate(2026, 5, 20), "", "01/01/2025"},
                      TypedDate{"31022024", 0, QDate(2026, 5, 20), "31/02/2024", "29/02/2024"},
                      TypedDate{"31022026", 0, QDate(2026, 5, 20), "", "28/02/2026"},
                      TypedDate{"31022000", 0, QDate(2026, 5, 20), "", "29/02/2000"}, // divisible by 400
                      TypedDate{"29021900", 0, QDate(2026, 5, 20), "", "28/02/1900"}, // divisible by 100 only
                      TypedDate{"/06/2026", 0, QDate(2026, 5, 20), "", "20/06/2026"}, // today's day
                      TypedDate{"/02/2026", 0, QDate(2026, 5, 31), "", "28/02/2026"}, // today's day, limited
                      TypedDate{"15132026", 0, QDate(2026, 5, 20), "", "15/12/2026"},
                      TypedDate{"5", 0, QDate(2026, 5, 20), "", "05/05/2026"},
                      TypedDate{"310426", 0, QDate(2026, 5, 20), "", "30/04/2026"},
                      TypedDate{"", 0, QDate(2026, 5, 20), "__/__/____", "__/__/____"},
                      TypedDate{"00000000", 0, QDate(2026, 5, 20), "", "00/00/0000"})); // empty: left as typed

TEST_F(EvWidgetTest, dateEditWithoutAssumeDefaultRefusesImpossibleDate)
{
    auto* e = add(new TEvDateEdit(window.get()));
    e->setAssumeDefault(false);
    int exits = 0;
    QObject::connect(e, &TEvDateEditBase::exited, [&exits] { ++exits; });
    showWindow();
    focus(e);
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("31022026"));
    leaveTo();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->selectedText(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(e->DateEmpty());

    // OnDateError replaces the beep; a valid date then leaves normally.
    int errors = 0;
    e->OnDateError = [&errors](QObject*) { ++errors; };
    leaveTo();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(beeps, 1);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("28022026"));
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(e->Date(), QDate(2026, 2, 28));
}

TEST_F(EvWidgetTest, emptyDateValueAndTextProperties)
{
    auto* e = add(new TEvDateEdit(window.get()));
    showWindow();
    EXPECT_TRUE(e->DateEmpty());
    EXPECT_EQ(e->DateValue(), -693594.0);
    EXPECT_EQ(e->DateText(), QStringLiteral("00/00/0000"));
    e->setDateText(QStringLiteral("1/1/2000"));
    EXPECT_EQ(e->DateValue(), 36526.0); // the 1899-12-30 day count
    EXPECT_EQ(e->DateText(), QStringLiteral("01/01/2000"));
    e->setDateText(QStringLiteral("00/00/0000"));
    EXPECT_TRUE(e->DateEmpty());
    e->setCentury(false);
    e->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(e->displayText(), QStringLiteral("04/03/26"));
    EXPECT_EQ(e->Date(), QDate(2026, 3, 4));
}

TEST_F(EvWidgetTest, twoDigitYearsWithoutCentury)
{
    auto* e = add(new TEvDateEdit(window.get()));
    e->setCentury(false);
    e->setOverCentury(50);
    showWindow();
    EXPECT_EQ(e->displayText(), QStringLiteral("__/__/__"));
    struct Y
    {
        const char* keys;
        const char* shown;
        QDate date;
    };
    for (const Y& y : {Y{"030475", "03/04/75", QDate(1975, 4, 3)}, Y{"030426", "03/04/26", QDate(2026, 4, 3)},
                       Y{"3102", "28/02/26", QDate(2026, 2, 28)}}) {
        focus(e);
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(y.keys));
        leaveTo();
        EXPECT_EQ(e->displayText(), QString::fromLatin1(y.shown)) << y.keys;
        EXPECT_EQ(e->Date(), y.date) << y.keys;
    }
}

TEST_F(EvWidgetTest, plainEditCalendarIsModalAndSetsTheDate)
{
    auto* e = add(new TEvDateEdit(window.get()));
    e->setShowButton(true);
    e->setDate(QDate(2026, 1, 31));
    showWindow();
    focus(e);
    bool sawCalendar = false;
    QTimer::singleShot(50, [&sawCalendar] {
        TFrmDateEdCal* cal = TFrmDateEdCal::instance();
        sawCalendar = cal->isVisible() && cal->activeDate() == QDate(2026, 1, 31);
        cal->UpDownMonthClick(1, Qt::NoModifier);
        cal->StrGridDblClick();
    });
    QTest::keyClicks(e, QStringLiteral("c")); // opens and waits
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    settle();
    EXPECT_TRUE(e->hasFocus());
    EXPECT_TRUE(sawCalendar);
    EXPECT_EQ(e->Date(), QDate(2026, 2, 28));
    EXPECT_EQ(e->selectedText(), QStringLiteral("28/02/2026"));
}

TEST_F(EvWidgetTest, cKeyOpensButtonActionAndEnterGoesToTheForm)
{
    auto* e = add(new TEvDateEdit(window.get()));
    int clicks = 0;
    e->OnBtnClick = [&clicks](QObject*) { ++clicks; };
    showWindow();
    focus(e);
    QTest::keyClick(e, Qt::Key_C);
    QTest::keyClicks(e, QStringLiteral("c"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(e->displayText(), QStringLiteral("__/__/____"));
    e->setEnabledBtn(false);
    QTest::keyClicks(e, QStringLiteral("c"));
    EXPECT_EQ(clicks, 2);

    // Enter is left to the parent (the form moves to the next field).
    struct Catcher : QObject
    {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* ev) override
        {
            if (ev->type() == QEvent::KeyPress)
                ++keys;
            return false;
        }
    } catcher;
    window->installEventFilter(&catcher);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(catcher.keys, 1);
}

// Data-aware edit -------------------------------------------------------------------------

class DBDateEditTest : public EvWidgetTest
{
protected:
    void SetUp() override
    {
        EvWidgetTest::SetUp();
        link = new TEvMemoryFieldLink(window.get());
        e = add(new TEvDBDateEdit(window.get()));
        e->setField(link);
        link->load(QDate(2025, 12, 1));
    }
    TEvMemoryFieldLink* link = nullptr;
    TEvDBDateEdit* e = nullptr;
};

TEST_F(DBDateEditTest, showsFieldAndWritesCompletedDateOnExit)
{
    showWindow();
    EXPECT_EQ(e->displayText(), QStringLiteral("01/12/2025"));
    focus(e);
    EXPECT_FALSE(link->editing());
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("3102"));
    EXPECT_TRUE(link->editing()); // typing started editing
    leaveTo();
    EXPECT_EQ(e->displayText(), QStringLiteral("28/02/2025"));
    EXPECT_EQ(link->value().toDate(), QDate(2025, 2, 28));

    focus(e);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    leaveTo();
    EXPECT_TRUE(link->value().isNull());
    EXPECT_TRUE(e->DateEmpty());
}

TEST_F(DBDateEditTest, datasetThatCannotEditDropsKeysAndKeepsCalendarClosed)
{
    link->setAutoEdit(false);
    showWindow();
    focus(e);
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("05"));
    EXPECT_EQ(e->displayText(), QStringLiteral("01/12/2025"));
    e->ShowCalendar();
    EXPECT_FALSE(TFrmDBDateEdCal::instance()->isVisible());
    leaveTo();
    EXPECT_EQ(link->writes(), 0);
}

TEST_F(DBDateEditTest, escapeRestoresTheField)
{
    showWindow();
    focus(e);
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("0707"));
    EXPECT_EQ(e->displayText(), QStringLiteral("07/07/2025"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(e->displayText(), QStringLiteral("01/12/2025"));
    EXPECT_EQ(e->selectedText(), e->displayText());
}

TEST_F(DBDateEditTest, refusedWriteKeepsFocusAndReportsTheError)
{
    showWindow();
    QString reported;
    QObject::connect(e, &TEvDBDateEdit::updateFailed, [&reported](const QString& m) { reported = m; });
    focus(e);
    e->setCursorPosition(0);
    QTest::keyClicks(e, QStringLiteral("02"));
    link->failNextWrite(QStringLiteral("Registro bloqueado"));
    leaveTo();
    EXPECT_EQ(reported, QStringLiteral("Registro bloqueado"));
    EXPECT_TRUE(e->hasFocus());
    leaveTo();
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(link->value().toDate(), QDate(2025, 12, 2));
}

TEST_F(DBDateEditTest, calendarOpensModelessHandsDateOverAndHidesOnDeactivation)
{
    e->setShowButton(true);
    showWindow();
    focus(e);
    e->ShowCalendar();
    TFrmDBDateEdCal* cal = TFrmDBDateEdCal::instance();
    ASSERT_TRUE(cal->isVisible());
    EXPECT_EQ(cal->activeDate(), QDate(2025, 12, 1));
    EXPECT_EQ(cal->monthCaption(), QStringLiteral("Dezembro/2025"));
    cal->UpDownMonthClick(1, Qt::NoModifier);
    EXPECT_EQ(cal->activeDate(), QDate(2026, 1, 1));
    cal->StrGridDblClick();
    EXPECT_FALSE(cal->isVisible());
    EXPECT_TRUE(link->editing());
    EXPECT_EQ(e->displayText(), QStringLiteral("01/01/2026"));
    leaveTo();
    EXPECT_EQ(link->value().toDate(), QDate(2026, 1, 1));

    // Activating another window closes it.
    focus(e);
    e->ShowCalendar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(cal));
    QWidget otherWindow;
    otherWindow.show();
    otherWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    settle();
    EXPECT_FALSE(cal->isVisible());
}

// Calendar rules ---------------------------------------------------------------------------

TEST_F(DBDateEditTest, calendarMonthGridAndArrows)
{
    TFrmDBDateEdCal* cal = TFrmDBDateEdCal::instance();
    cal->setActiveDate(QDate(2000, 1, 31));
    EXPECT_EQ(cal->monthCaption(), QStringLiteral("Janeiro/2000"));
    EXPECT_EQ(cal->cellDate(1, 0), QDate(1999, 12, 26)); // the Sunday before 1 January 2000
    EXPECT_EQ(cal->cellDate(6, 6), QDate(2000, 2, 5));
    EXPECT_EQ(cal->currentCell(), QPoint(1, 6));

    struct Step
    {
        int step;
        Qt::KeyboardModifiers mods;
        QDate expected;
    };
    const Step steps[] = {
        {1, Qt::NoModifier, QDate(2000, 2, 29)}, // last day of February
        {1, Qt::NoModifier, QDate(2000, 3, 29)},      {-1, Qt::ShiftModifier, QDate(1999, 3, 29)},
        {1, Qt::ControlModifier, QDate(2009, 3, 29)}, // ten years
        {-1, Qt::NoModifier, QDate(2009, 2, 28)},
    };
    for (const Step& s : steps) {
        cal->UpDownMonthClick(s.step, s.mods);
        EXPECT_EQ(cal->activeDate(), s.expected);
    }
    cal->setActiveDate(QDate(2026, 12, 15));
    cal->UpDownMonthClick(1, Qt::NoModifier);
    EXPECT_EQ(cal->activeDate(), QDate(2027, 1, 15));
    // A click on a day of the next month moves there.
    cal->StrGridClick(6, 6);
    EXPECT_EQ(cal->activeDate().month(), 2);
}

// Typing lands wherever the entry leaves the cursor -------------------------------------------

// The three kinds of date box: the plain edit, the data-aware one (whose first key starts the
// dataset's edit, which shows the field again) and a masked line edit under the same entry rules
// (the data-entry screens' bound edits).
enum class Kind { Plain, DataAware, Masked };
// How the box is reached: Tab from the field before, a click right of the mask, the focus a
// lookup gives back after it wrote the date, and a second click right of the mask while focused.
enum class Entry { Tab, ClickRight, AfterLookup, ClickRightWhileFocused };

struct Landing
{
    Kind kind;
    Entry entry;
    bool filled; // the box holds 01/12/2025 before it is entered
};

using LandingParam = std::tuple<Kind, Entry, bool>;

std::string landingName(const ::testing::TestParamInfo<LandingParam>& i)
{
    static const char* kinds[] = {"plain", "dataAware", "masked"};
    static const char* entries[] = {"tab", "clickRight", "afterLookup", "clickRightFocused"};
    return std::string(kinds[int(std::get<0>(i.param))]) + '_' + entries[int(std::get<1>(i.param))]
           + (std::get<2>(i.param) ? "_filled" : "_empty");
}

class DateTypingLands : public EvWidgetTest, public ::testing::WithParamInterface<LandingParam>
{
protected:
    // The box's date as a lookup or the record writes it while the box is unfocused.
    void setDate(const QDate& d)
    {
        if (auto* p = qobject_cast<TEvDateEdit*>(box))
            p->setDate(d);
        else if (qobject_cast<TEvDBDateEdit*>(box))
            link->load(d);
        else
            box->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }
    QString stored() const
    {
        if (auto* p = qobject_cast<TEvDateEdit*>(box))
            return p->DateText();
        if (qobject_cast<TEvDBDateEdit*>(box))
            return link->value().toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return box->text();
    }
    void clickRight()
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    }

    QLineEdit* box = nullptr;
    TEvMemoryFieldLink* link = nullptr;
};

TEST_P(DateTypingLands, everyDigitTypedReachesTheDate)
{
    const Landing c{std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
    switch (c.kind) {
    case Kind::Plain:
        box = add(new TEvDateEdit(window.get()));
        break;
    case Kind::DataAware: {
        link = new TEvMemoryFieldLink(window.get());
        auto* d = new TEvDBDateEdit(window.get());
        d->setField(link);
        box = add(d);
        break;
    }
    case Kind::Masked:
        box = add(new QLineEdit(window.get()));
        box->setInputMask(QStringLiteral("99/99/9999"));
        EvFocus::followDateEntryRules(box);
        break;
    }
    // Tab order: the other field first, then the box
    QWidget::setTabOrder(other, box);
    box->setMinimumWidth(160);
    setDate(c.filled ? QDate(2025, 12, 1) : QDate());
    showWindow();
    other->setFocus(Qt::OtherFocusReason);
    settle();

    switch (c.entry) {
    case Entry::Tab:
        QTest::keyClick(other, Qt::Key_Tab);
        break;
    case Entry::ClickRight:
        clickRight();
        break;
    case Entry::AfterLookup:
        // the lookup writes the date while its window has the focus, then hands it back
        setDate(QDate(2025, 11, 30));
        box->setFocus(Qt::OtherFocusReason);
        break;
    case Entry::ClickRightWhileFocused:
        QTest::keyClick(other, Qt::Key_Tab);
        settle();
        box->deselect();
        box->setCursorPosition(box->displayText().size());
        clickRight();
        break;
    }
    ASSERT_TRUE(box->hasFocus());
    if (c.kind == Kind::DataAware)
        link->setEditing(false); // the first key starts the edit
    QTest::keyClicks(box, QStringLiteral("10032026"));
    EXPECT_EQ(box->displayText(), QStringLiteral("10/03/2026"));
    leaveTo();
    EXPECT_EQ(stored(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DateTypingLands,
                         ::testing::Combine(::testing::Values(Kind::Plain, Kind::DataAware, Kind::Masked),
                                            ::testing::Values(Entry::Tab, Entry::ClickRight, Entry::AfterLookup,
                                                              Entry::ClickRightWhileFocused),
                                            ::testing::Bool()),
                         landingName);

// A date typed in part, left with the cursor past it, goes on where the digits stopped.
TEST_F(EvWidgetTest, typingGoesOnAfterTheDigitsAlreadyTyped)
{
    auto* e = add(new TEvDateEdit(window.get()));
    e->setMinimumWidth(160);
    showWindow();
    focus(e);
    QTest::keyClicks(e, QStringLiteral("1003"));
    e->setCursorPosition(e->displayText().size());
    QTest::keyClicks(e, QStringLiteral("2026"));
    EXPECT_EQ(e->displayText(), QStringLiteral("10/03/2026"));
    // a click inside what was typed overwrites from there
    e->setCursorPosition(3);
    QTest::keyClicks(e, QStringLiteral("04"));
    EXPECT_EQ(e->displayText(), QStringLiteral("10/04/2026"));
}

// A click on a closed field takes the focus out of the field that had it: what is typed next
// cannot overwrite the neighbour the user did not mean.
TEST_F(EvWidgetTest, aClickOnAClosedFieldLeavesNoNeighbourToTypeInto)
{
    EvFocus::guardClosedFields();
    auto* fechada = add(new TEvDateEdit(window.get()));
    fechada->setMinimumWidth(160);
    fechada->setEnabled(false);
    showWindow();
    other->setText(QStringLiteral("10/03/2026"));
    other->setFocus(Qt::TabFocusReason);
    other->selectAll();
    settle();
    QTest::mouseClick(fechada, Qt::LeftButton, Qt::NoModifier, QPoint(20, fechada->height() / 2));
    settle();
    EXPECT_FALSE(other->hasFocus());
    EXPECT_FALSE(fechada->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(other->text(), QStringLiteral("10/03/2026"));
    // an open field clicked takes the focus as ever
    fechada->setEnabled(true);
    QTest::mouseClick(fechada, Qt::LeftButton, Qt::NoModifier, QPoint(20, fechada->height() / 2));
    EXPECT_TRUE(fechada->hasFocus());
}

TEST(DateCalendarPlacement, dropsBelowOrAboveAndKeepsOnTheDesktop)
{
    const QRect desk(0, 0, 800, 600);
    const QSize form(179, 131);
    EXPECT_EQ(TFrmDateEdCal::placeFor(QRect(100, 100, 120, 21), form, desk), QPoint(98, 118));
    EXPECT_EQ(TFrmDateEdCal::placeFor(QRect(700, 100, 90, 21), form, desk), QPoint(700 + 90 - 179 - 2, 118));
    EXPECT_EQ(TFrmDateEdCal::placeFor(QRect(100, 500, 120, 21), form, desk), QPoint(98, 500 - 131 - 2));
}

} // namespace

} // namespace teste_edateed
