/*
 * A window with one widget of several kinds and a TEvFocusColor checks the highlight by moving the
 * focus and reading palette, font and highlighted(). The tests cover giving the look back, the
 * rules that exclude a control, and settings changed while a control has the focus.
 */
#include "components/ui/efoccol.h"
#include "support/evwidgetteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_efoccol {

namespace {

class FocusColorTest : public EvWidgetTest
{
protected:
    // The combo box is editable so that the focus lands on its inner line edit, which has to be
    // mapped back to the box. The highlight font is bold because that is what the tests read to
    // see whether it was applied.
    void SetUp() override
    {
        EvWidgetTest::SetUp();
        first = add(new QLineEdit(window.get()));
        check = add(new QCheckBox(QStringLiteral("Ativo"), window.get()));
        memo = add(new QPlainTextEdit(window.get()));
        combo = add(new QComboBox(window.get()));
        combo->setEditable(true);
        fc = new TEvFocusColor(window.get());
        fc->setColor(QColor(0xFF, 0xFF, 0xE1));
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(8);
        f.setBold(true);
        fc->setFont(f);
        showWindow();
    }
    static QColor base(QWidget* w) { return w->palette().color(QPalette::Base); }

    QLineEdit* first = nullptr;
    QCheckBox* check = nullptr;
    QPlainTextEdit* memo = nullptr;
    QComboBox* combo = nullptr;
    TEvFocusColor* fc = nullptr;
};

TEST_F(FocusColorTest, highlightMovesWithTheFocusAndRestoresTheLook)
{
    const QColor plain = QApplication::palette().color(QPalette::Base);
    focus(first);
    EXPECT_EQ(base(first), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_TRUE(first->font().bold());
    EXPECT_EQ(fc->highlighted(), first);
    focus(other);
    EXPECT_EQ(base(first), plain);
    EXPECT_FALSE(first->font().bold());
    // An equal colour alone could be a copy of the old palette. The cleared attribute shows that
    // the widget has no palette of its own again.
    EXPECT_FALSE(first->testAttribute(Qt::WA_SetPalette)); // inherits again
    EXPECT_EQ(base(other), QColor(0xFF, 0xFF, 0xE1));
    focus(memo);
    EXPECT_EQ(base(memo), QColor(0xFF, 0xFF, 0xE1));
    focus(combo);
    EXPECT_EQ(fc->highlighted(), combo);
}

// The counterpart for a widget with its own palette: both the cyan and the attribute must survive
// a round of highlighting.
TEST_F(FocusColorTest, ownColourIsGivenBack)
{
    QPalette own = first->palette();
    own.setColor(QPalette::Base, Qt::cyan);
    first->setPalette(own);
    focus(first);
    focus(other);
    EXPECT_EQ(base(first), QColor(Qt::cyan));
    EXPECT_TRUE(first->testAttribute(Qt::WA_SetPalette));
}

TEST_F(FocusColorTest, skipTagVetoAndClassesDecide)
{
    fc->setSkipTag(99);
    first->setProperty("tag", 99);
    focus(first);
    EXPECT_EQ(fc->highlighted(), nullptr);

    // The handler decides for each control that passed the earlier tests: it turns the memo down
    // and lets the next one through.
    fc->OnChangeControl = [this](QObject*, QWidget* w, bool& change) { change = w != memo; };
    focus(memo);
    EXPECT_EQ(fc->highlighted(), nullptr);
    focus(other);
    EXPECT_EQ(fc->highlighted(), other);

    focus(check);
    EXPECT_EQ(fc->highlighted(), nullptr);
    // The check box already has the focus and no kind of its own, so its class name is enough to
    // highlight it without another focus change.
    fc->setSpecialControls({QStringLiteral("QCheckBox")}); // re-applies at once
    EXPECT_EQ(fc->highlighted(), check);

    // setControls() does not re-apply by itself, so the focus has to move before the narrower list
    // takes effect on the line edit.
    fc->setControls({TEvFocusControl::fcComboBox});
    focus(other);
    EXPECT_EQ(fc->highlighted(), nullptr);
}

TEST_F(FocusColorTest, settersReapplyAndDestroyedControlIsForgotten)
{
    focus(first);
    fc->setColor(Qt::yellow);
    EXPECT_EQ(base(first), QColor(Qt::yellow));
    // With the colour off, the control is restored and highlighted again by font alone. Once the
    // font is off too, nothing counts as highlighted, although the focus has not moved.
    fc->setChangeColor(false);
    EXPECT_NE(base(first), QColor(Qt::yellow));
    EXPECT_TRUE(first->font().bold());
    fc->setChangeFont(false);
    EXPECT_EQ(fc->highlighted(), nullptr);
    fc->setChangeColor(true);
    EXPECT_EQ(fc->highlighted(), first);
    // Deleted while highlighted, so the object must not keep a dangling pointer to it.
    delete first;
    first = nullptr;
    EXPECT_EQ(fc->highlighted(), nullptr);
}

} // namespace

} // namespace teste_efoccol
