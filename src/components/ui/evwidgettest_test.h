#pragma once
// Shared set-up of the widget tests: a shown, active window with the widget under test
// and a second edit to move the focus to; beeps are counted, today is pinned.
#include "components/qstringprint_test.h"
#include "components/ui/evbeep.h"
#include "components/ui/evlocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

class EvWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EvBeep::setHandler([this] { ++beeps; });
        EvLocale::setToday(QDate(2026, 5, 20));
        window = std::make_unique<QWidget>();
        layout = new QVBoxLayout(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(other);
    }
    void TearDown() override
    {
        window.reset();
        EvBeep::setHandler({});
        EvLocale::setToday(QDate());
    }
    template <class W>
    W* add(W* w)
    {
        layout->insertWidget(0, w);
        return w;
    }
    void showWindow()
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        settle();
    }
    void leaveTo(QWidget* w = nullptr)
    {
        (w ? w : other)->setFocus(Qt::TabFocusReason);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    int beeps = 0;
    std::unique_ptr<QWidget> window;
    QVBoxLayout* layout = nullptr;
    QLineEdit* other = nullptr;
};
