#pragma once
// What a journey's user does on a screen: opens it from the manual-entry list, types into a
// field and leaves it, clicks a button, picks a list item. Shared by the journey tests.
#include "support/sessaoprogramateste.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fbtest {

class AcoesDeJornada
{
protected:
    static std::unique_ptr<QDialog> tela(orvek::app::TFrmPrincipalOV8& principal, const char* classe)
    {
        return TelaDoLancamentoManual(principal, classe);
    }
    static void digita(QWidget* w, const QString& texto)
    {
        auto* ed = qobject_cast<QLineEdit*>(w);
        ASSERT_TRUE(ed) << (w ? w->objectName().toStdString() : std::string("(none)"));
        ed->setFocus();
        ed->selectAll();
        QTest::keyClicks(ed, texto);
        // leaving the field runs its exit checks, as Tab does
        QTest::keyClick(ed, Qt::Key_Tab);
    }
    static void clica(QPushButton* b)
    {
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // The list item whose text starts with `inicio`, picked as the user picks it.
    static void escolhe(QWidget* w, const QString& inicio)
    {
        auto* cb = qobject_cast<QComboBox*>(w);
        ASSERT_TRUE(cb) << (w ? w->objectName().toStdString() : std::string("(none)"));
        const int i = cb->findText(inicio, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << inicio.toStdString();
        cb->setCurrentIndex(i);
        Q_EMIT cb->activated(i);
    }
};

} // namespace fbtest
