// The options window of the current-account detail over a database of its own.
#include "annexes/ui/ureldetalha.h"
#include "support/caminhosteste.h"

#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ureldetalha {

using namespace orvek;

// The steps share one window and build on each other: the print at the end still uses the CARGA
// INICIAL chosen near the start, so they cannot be reordered freely.
TEST(FrmRelDetalha, OpcoesFaixaDeContasEImpressao)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::runScriptFile(att, ORVEK_FONTE("/src/annexes/testdata/detalhamento.sql"));
    {
        // The rows are committed before the window is built, because its constructor already
        // queries the entities.
        fb::Transaction tr(att);
        // Entity 2 goes in before entity 1, so finding 0001 first shows that the list follows the
        // code and not the insertion.
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 2, 'CAMARA MUNICIPAL')"));
        tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA MUNICIPAL')"));
        tr.commit();
    }
    app::TFDConnection conn(att);
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    anexos::ContextoAnexos c;
    c.conexao = &conn;
    c.exercicio = [] { return QStringLiteral("2026"); };
    c.assinatura = &assinatura;
    int impressoes = 0;
    // Counting replaces the preview, so a print can be checked without opening one.
    c.visualizar = [&](relatorio::TRelatorio&) { ++impressoes; };
    TdmAnexos anexos(c);
    TFrmRelDetalha tela(&anexos);
    tela.show();

    ASSERT_EQ(tela.cbent->count(), 2);
    EXPECT_EQ(tela.cbent->currentText(), QStringLiteral("0001 - PREFEITURA MUNICIPAL"));
    EXPECT_EQ(tela.ComboTIPO->currentIndex(), -1);
    EXPECT_FALSE(tela.CbMes->isEnabled());
    // Choosing an item by its text changes the index, so the connected handler runs as it would
    // for a user.
    tela.ComboTIPO->setCurrentText(QStringLiteral("CARGA MENSAL"));
    EXPECT_TRUE(tela.CbMes->isEnabled());
    EXPECT_EQ(tela.CbMes->currentText(), QStringLiteral("01 - JANEIRO"));
    tela.ComboTIPO->setCurrentText(QStringLiteral("CARGA INICIAL"));
    EXPECT_FALSE(tela.CbMes->isEnabled());
    EXPECT_TRUE(tela.CbMes->currentText().isEmpty());

    // the range: an empty upper code becomes zeros, then rises to the lower one
    tela.EdContaDe->setText(QStringLiteral("111"));
    // setText does not emit editingFinished, so the handler is called directly.
    tela.EdContaDeExit();
    EXPECT_EQ(tela.EdContaDe->text(), QStringLiteral("00000000111"));
    EXPECT_EQ(tela.EdContaAte->text(), QStringLiteral("00000000000"));
    // 5 is padded to 00000000005, which lies below 00000000111 and is therefore raised to it.
    tela.EdContaAte->setText(QStringLiteral("5"));
    tela.EdContaAteExit();
    EXPECT_EQ(tela.EdContaAte->text(), QStringLiteral("00000000111"));
    tela.EdContaAte->clear();
    tela.EdContaAteExit();
    EXPECT_EQ(tela.EdContaAte->text(), QStringLiteral("99999999999"));
    tela.EdContaDe->setText(QStringLiteral("99999999999"));
    tela.EdContaAte->setText(QStringLiteral("20000000000"));
    // Here the upper limit is not zero, so the lower one comes down from 99999999999 to
    // 20000000000.
    tela.EdContaDeExit();
    EXPECT_EQ(tela.EdContaDe->text(), QStringLiteral("20000000000"));
    // Enter moves on
    tela.EdContaDe->setFocus();
    QTest::keyClick(tela.EdContaDe, Qt::Key_Return);
    EXPECT_EQ(tela.focusWidget(), tela.EdContaAte);

    // printing keeps the window open and prints the initial load of entity 1
    tela.EdContaDe->setText(QStringLiteral("10000000000"));
    // Both limits already have eleven digits and stand in order, so no exit handler is needed
    // before the print.
    tela.EdContaAte->setText(QStringLiteral("79999999999"));
    tela.btnImprimir->click();
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(tela.isVisible());
    EXPECT_EQ(anexos.CdsDetalha().recordCount(), 1);
}

} // namespace teste_ureldetalha
