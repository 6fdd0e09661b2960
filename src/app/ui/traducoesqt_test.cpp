// Qt's own dialogs speak Portuguese once the start-up loaded Qt's translations.
#include "app/ui/traducoesqt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_traducoesqt {

using namespace orvek::app::ui;

TEST(TraducoesQt, DialogosDoQtEmPortugues)
{
    ASSERT_TRUE(CarregaTraducoesQt()) << "instale qt6-translations-l10n (scripts/setup.sh): "
                                      << PastaTraducoesQt().toStdString();
    EXPECT_TRUE(CarregaTraducoesQt()) << "a second call keeps the first";
    // The standard buttons of every Qt dialog and message box.
    QDialogButtonBox botoes(QDialogButtonBox::Save | QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Save)->text().remove(u'&'), QStringLiteral("Salvar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
    EXPECT_EQ(botoes.button(QDialogButtonBox::Open)->text().remove(u'&'), QStringLiteral("Abrir"));
    // Qt's own file and folder chooser (not the platform's).
    QFileDialog d(nullptr, QString(), QString());
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::Directory);
    QStringList rotulos;
    for (const QLabel* l : d.findChildren<QLabel*>())
        rotulos << l->text().remove(u'&');
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Procurar em:"))) << rotulos.join(u'|').toStdString();
}

} // namespace teste_traducoesqt
