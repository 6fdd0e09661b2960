// The wait box closes once the work it stands for is over: a window that waits for the user (a
// report's preview, the "Salvar PDF" file dialog, a message) never opens under it.
#include "app/ui/frmaguarde.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmaguarde {

using orvek::app::TfrmAguardeVista;

TEST(AguardeVista, ClosesWhenAWindowThatWaitsForTheUserOpens)
{
    const struct
    {
        const char* nome;
        std::function<void(QWidget*)> abre; // runs modally until the check closes it
    } janelas[] = {
        {"prévia do relatório",
         [](QWidget*) {
             QDialog previa;
             previa.setWindowTitle(QStringLiteral("Visualizar"));
             previa.exec();
         }},
        {"Salvar PDF",
         [](QWidget*) {
             QFileDialog d(nullptr, QStringLiteral("Salvar PDF"));
             d.setOption(QFileDialog::DontUseNativeDialog);
             d.setAcceptMode(QFileDialog::AcceptSave);
             d.exec();
         }},
    };
    for (const auto& j : janelas) {
        SCOPED_TRACE(j.nome);
        auto aguarde = std::make_unique<TfrmAguardeVista>();
        aguarde->mostra();
        ASSERT_TRUE(aguarde->isVisible());
        bool vistaDuranteAJanela = true;
        bool janelaAberta = false;
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            janelaAberta = modal != nullptr;
            vistaDuranteAJanela = aguarde->isVisible();
            if (modal)
                modal->close();
        });
        j.abre(nullptr);
        EXPECT_TRUE(janelaAberta);
        EXPECT_FALSE(vistaDuranteAJanela) << "the wait box stayed over the window";
    }
    // a window that does not block the others leaves the wait box open
    auto aguarde = std::make_unique<TfrmAguardeVista>();
    aguarde->mostra();
    QWidget livre;
    livre.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(aguarde->isVisible());
}

} // namespace teste_frmaguarde
