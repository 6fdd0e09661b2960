#pragma once
// Shared set-up of the widget tests: a shown, active window with the widget under test
// and a second edit to move the focus to; beeps are counted, today is pinned.
#include "support/qstringprintteste.h"
#include "components/ui/evbeep.h"
#include "components/ui/evlocale.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// Types text, "\b" as Backspace and non-ASCII characters as plain key events.
inline void evTypeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        if (c == u'\b')
            QTest::keyClick(w, Qt::Key_Backspace);
        else if (c.unicode() < 0x80)
            QTest::keyClicks(w, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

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
