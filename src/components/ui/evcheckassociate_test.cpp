#include "components/echkcnpj.h"
#include "components/echkcpf.h"
#include "components/ui/evcheckassociate.h"
#include "support/qstringprintteste.h"
#include "components/ui/evbeep.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_evcheckassociate {

namespace {

// Counts the focus-outs that reach a filter installed before the association: the edit's
// previous exit handling.
class ExitCounter : public QObject
{
public:
    int exits = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            ++exits;
        return false;
    }
};

class CheckAssociateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EvBeep::setHandler([this] { ++beeps; });
        window = std::make_unique<QWidget>();
        auto* lay = new QVBoxLayout(window.get());
        edit = new QLineEdit(window.get());
        other = new QLineEdit(window.get());
        lay->addWidget(edit);
        lay->addWidget(other);
        edit->installEventFilter(&previous);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        edit->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(edit->hasFocus());
    }
    void TearDown() override { EvBeep::setHandler({}); }

    void leaveEdit()
    {
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int beeps = 0;
    ExitCounter previous;
    std::unique_ptr<QWidget> window;
    QLineEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(CheckAssociateTest, invalidNumberBeepsSelectsAndKeepsFocus)
{
    TEvCheckCPF chk;
    TEvCheckAssociate assoc(&chk);
    assoc.setAssociate(edit);
    edit->setText(QStringLiteral("000.000.001-92"));
    leaveEdit();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), edit->text());
    EXPECT_EQ(previous.exits, 0);
}

TEST_F(CheckAssociateTest, validNumberRunsPreviousExitHandling)
{
    TEvCheckCPF chk;
    TEvCheckAssociate assoc(&chk);
    assoc.setAssociate(edit);
    edit->setText(QStringLiteral("000.000.001-91"));
    leaveEdit();
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(previous.exits, 1);
}

TEST_F(CheckAssociateTest, onErrorReplacesBeepAndGetsTheEdit)
{
    TEvCheckCNPJ chk;
    QObject* sender = nullptr;
    chk.OnError = [&sender](QObject* s) { sender = s; };
    TEvCheckAssociate assoc(&chk);
    assoc.setAssociate(edit);
    edit->setText(QStringLiteral("x11222333000181")); // raises inside the check: refused too
    leaveEdit();
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(sender, edit);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(CheckAssociateTest, unhookingAndDestructionRestorePlainBehaviour)
{
    TEvCheckCPF chk;
    TEvCheckAssociate assoc(&chk);
    assoc.setAssociate(edit);
    assoc.setAssociate(nullptr);
    edit->setText(QStringLiteral("abc"));
    leaveEdit();
    EXPECT_EQ(beeps, 0);
    EXPECT_TRUE(other->hasFocus());
    EXPECT_EQ(previous.exits, 1);

    assoc.setAssociate(other);
    delete other;
    other = nullptr;
    EXPECT_EQ(assoc.Associate(), nullptr);
}

} // namespace

} // namespace teste_evcheckassociate
