// 99.00 driven offscreen: the exercises in the header, the groups setting their items, an item
// imported only with its group, nothing done without the confirmation, and the closing message.
#include "entry/pension/ui/frmrppsimportar.h"
#include "entry/pension/importarrpps.h"
#include "entry/pension/importarrpps_test.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class TelaImportacao : public BaseImportacao
{
protected:
    void SetUp() override
    {
        BaseImportacao::SetUp();
        noAtual("INSERT INTO CADCLI (DB, MEXER) VALUES (2, '2019')");
        noAtual("INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2026')");
        noAnterior("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 3, 'ANTERIOR')");
        noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 1, 'ATUAL')");
        t = std::make_unique<TFrmRPPSImportar>(*cadeias, *conn, *connAnterior);
        t->show();
    }
    void TearDown() override
    {
        t.reset();
        BaseImportacao::TearDown();
    }
    static void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }
    QStringList investimentos() { return linhas("SELECT NUM_INVEST FROM ZOVEV_INVEST"); }

    MensagemRecorder rec;
    std::unique_ptr<TFrmRPPSImportar> t;
};

TEST_F(TelaImportacao, ShowsTheExercisesAndStartsWithEverythingUnchecked)
{
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Importar Dados do Exercício Anterior"));
    EXPECT_EQ(t->LblAnterior->text(), QStringLiteral("2025"));
    EXPECT_EQ(t->LblAtual->text(), QStringLiteral("2026"));
    EXPECT_TRUE(t->item("18.01")->text().startsWith(QStringLiteral("18.01 - Investimentos ")));
    EXPECT_EQ(t->item("18.01")->text(),
              QStringLiteral("18.01 - Investimentos ............................. ( ZOVEV_INVEST "
                             "............................................ RPPS_INVESTIMENTO.XML )"));
    for (const ItemImportacao& i : ItensImportacao())
        EXPECT_FALSE(t->item(i.codigo)->isChecked()) << i.codigo.toStdString();
    for (const char* g : {"CkRPPS_Investimento", "CkRPPS_Titulos", "CkDividaAtiva"})
        EXPECT_FALSE(t->grupo(QLatin1String(g))->isChecked());
    EXPECT_FALSE(t->CkPagos->isChecked());
    EXPECT_FALSE(t->CkConfirma->isChecked());
}

TEST_F(TelaImportacao, AGroupSetsAllItsItemsAndOnlyThem)
{
    clica(t->grupo("CkRPPS_Titulos"));
    for (const char* c : {"19.01", "19.02", "19.03", "19.04"})
        EXPECT_TRUE(t->item(QLatin1String(c))->isChecked()) << c;
    EXPECT_FALSE(t->item("18.01")->isChecked());
    EXPECT_FALSE(t->item("09.01")->isChecked());
    clica(t->item("19.02"));
    EXPECT_FALSE(t->item("19.02")->isChecked()) << "items change one by one";
    clica(t->grupo("CkRPPS_Titulos"));
    for (const char* c : {"19.01", "19.02", "19.03", "19.04"})
        EXPECT_FALSE(t->item(QLatin1String(c))->isChecked()) << c;
}

TEST_F(TelaImportacao, WithoutTheConfirmationNothingChanges)
{
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), QStringList{"Confirmação de Importação Não Marcada ! Verifique !"});
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
}

TEST_F(TelaImportacao, AnItemRunsOnlyWithItsGroupChecked)
{
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->item("18.01"));
    clica(t->CkConfirma);
    ASSERT_TRUE(t->item("18.01")->isChecked());
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), QStringList{"Procedimento Realizado"});
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});

    rec.limpa();
    clica(t->grupo("CkRPPS_Investimento"));
    for (const ItemImportacao& i : ItensImportacao())
        if (i.codigo != QLatin1String("18.01") && t->item(i.codigo)->isChecked())
            clica(t->item(i.codigo));
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), QStringList{"Procedimento Realizado"});
    EXPECT_EQ(investimentos(), QStringList{"ANTERIOR"});
}

TEST_F(TelaImportacao, TheClosingMessageNamesTheItemsNotImported)
{
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (2, 3, 3, 'OUTRA PARTICAO')");
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->CkConfirma);
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), (QStringList{"Erro ao Gravar o Registro 18.01 !",
                                         "Procedimento Realizado, com Erros !\r\rItens Não Importados:\r18.01 - Investimentos"}));
    EXPECT_EQ(linhas("SELECT DB, CODIGO, NUM_INVEST FROM ZOVEV_INVEST ORDER BY DB"), (QStringList{"1|1|ATUAL", "2|3|OUTRA PARTICAO"}));
}

TEST_F(TelaImportacao, APreviousExerciseThatCannotOpenIsReportedAndNothingIsDeleted)
{
    TFDConnection ausente;
    ausente.params() = anterior.params();
    ausente.params().database = anterior.folder() + QStringLiteral("/ZEVA2025.FDB");
    TFrmRPPSImportar tela(*cadeias, *conn, ausente);
    tela.show();
    clica(tela.grupo("CkRPPS_Investimento"));
    clica(tela.CkConfirma);
    clica(tela.BtnImportar);
    ASSERT_FALSE(rec.vazio());
    EXPECT_FALSE(rec.textos().contains(QStringLiteral("Procedimento Realizado")));
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
}

TEST_F(TelaImportacao, SairCloses)
{
    ASSERT_TRUE(t->isVisible());
    clica(t->BtnSair);
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(rec.vazio());
}

} // namespace
