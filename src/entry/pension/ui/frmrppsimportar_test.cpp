// 99.00 driven offscreen: the exercises in the header, the groups setting their items, an item
// imported only with its group, nothing done without the confirmation, and the closing message.
#include "entry/pension/ui/frmrppsimportar.h"
#include "entry/pension/importarrpps.h"
#include "support/importarrppsteste.h"

#include "app/settings/listamanual.h"
#include "app/ui/frmlancmanualtelas.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsimportar {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Runs the screen on two databases holding one investment each, ANTERIOR in the previous exercise
// and ATUAL in the current one. The single name left in ZOVEV_INVEST then tells whether the import
// ran.
class TelaImportacao : public BaseImportacao
{
protected:
    void SetUp() override
    {
        BaseImportacao::SetUp();
        // The row of partition 2 goes in first, with another year. A screen that merely took the
        // first client row would risk showing 2018 and 2019 instead of 2025 and 2026.
        noAtual("INSERT INTO CADCLI (DB, MEXER) VALUES (2, '2019')");
        noAtual("INSERT INTO CADCLI (DB, MEXER) VALUES (1, '2026')");
        noAnterior("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 3, 'ANTERIOR')");
        noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 1, 'ATUAL')");
        t = std::make_unique<TFrmRPPSImportar>(*cadeias, *conn, *connAnterior);
        t->show();
    }
    void TearDown() override
    {
        // The form holds references to the chains and connections of the base fixture, so it has
        // to go before they do.
        t.reset();
        BaseImportacao::TearDown();
    }
    // A check box reacts only over its indicator and text, and a wide one has empty space at its
    // centre. Clicking 4 pixels from the left edge, at half height, lands on the indicator.
    static void clica(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }
    QStringList investimentos() { return linhas("SELECT NUM_INVEST FROM ZOVEV_INVEST"); }

    // The tests read the message texts from here, in the order they were shown.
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

// Clicks one group at a time and compares the names of the checked items with the full expected
// list, so both a missing item and a stray one fail.
TEST_F(TelaImportacao, EachGroupChecksItsOwnItems)
{
    struct Caso
    {
        const char* grupo;
        QStringList itens; // "code - name" of the items it checks, in screen order
    };
    const Caso casos[] = {
        {"CkRPPS_Investimento",
         {"18.01 - Investimentos", "18.02 - Documento", "18.03 - Movimentação", "18.04 - Política Anual",
          "18.05 - Relatório de Avaliação", "18.06 - Responsável pela Gestão", "18.07 - Reservas Constituídas",
          "18.08 - Despesas Administrativas", "18.09 - Investimento e Rentabilidade", "18.10 - Valor Devido ao RPPS",
          "18.11 - Valor Pago", "18.15 - Rentabilidade do Exercício Anterior", "18.17 - Parcelamento ao RPPS",
          "18.18 - Parcelamento Pagos ao RPPS"}},
        {"CkRPPS_Titulos", {"19.01 - Títulos Públicos", "19.02 - Custo Diante", "19.03 - Documento", "19.04 - Movimentação"}},
        {"CkDividaAtiva", {"09.01 - Tributária", "09.02 - Não Tributária"}},
    };
    EXPECT_EQ(t->grupo("CkRPPS_Investimento")->text(), QStringLiteral("RPPS  - Investimento"));
    EXPECT_EQ(t->grupo("CkRPPS_Titulos")->text(), QStringLiteral("RPPS  - Titulos Públicos"));
    EXPECT_EQ(t->grupo("CkDividaAtiva")->text(), QStringLiteral("Dívida Ativa"));
    for (const Caso& c : casos) {
        clica(t->grupo(QLatin1String(c.grupo)));
        QStringList marcados;
        // The name is cut at the first " ." of the dotted filler: "18.01 - Investimentos ....."
        // gives "18.01 - Investimentos". The dot inside the code has no space before it and does
        // not cut.
        for (const ItemImportacao& i : ItensImportacao())
            if (t->item(i.codigo)->isChecked())
                marcados << t->item(i.codigo)->text().section(QStringLiteral(" ."), 0, 0);
        EXPECT_EQ(marcados, c.itens) << c.grupo;
        EXPECT_FALSE(t->CkPagos->isChecked()) << "Pagos is not an item of the group";
        // The second click clears the group again, so the next case starts with nothing checked.
        clica(t->grupo(QLatin1String(c.grupo)));
    }
}

TEST_F(TelaImportacao, AGroupSetsAllItsItemsAndOnlyThem)
{
    clica(t->grupo("CkRPPS_Titulos"));
    for (const char* c : {"19.01", "19.02", "19.03", "19.04"})
        EXPECT_TRUE(t->item(QLatin1String(c))->isChecked()) << c;
    EXPECT_FALSE(t->item("18.01")->isChecked());
    EXPECT_FALSE(t->item("09.01")->isChecked());
    // Leaves the group mixed, with 19.02 off and the other three on. The next click on the group
    // must clear all four; a handler that inverted each item would turn 19.02 back on.
    clica(t->item("19.02"));
    EXPECT_FALSE(t->item("19.02")->isChecked()) << "items change one by one";
    clica(t->grupo("CkRPPS_Titulos"));
    for (const char* c : {"19.01", "19.02", "19.03", "19.04"})
        EXPECT_FALSE(t->item(QLatin1String(c))->isChecked()) << c;
}

TEST_F(TelaImportacao, WithoutTheConfirmationNothingChanges)
{
    // The group is checked on purpose, so that the missing confirmation is the one thing that
    // stops the import.
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), QStringList{"Confirmação de Importação Não Marcada ! Verifique !"});
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
}

TEST_F(TelaImportacao, WithoutTheConfirmationNothingChangesWhateverElseIsChecked)
{
    // Each table gets a row that an import would replace or remove, so the checks below would
    // notice a run of any of the three groups.
    noAnterior("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (1, 3, 30, 1500.00)");
    noAtual("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (1, 3, 2, 1.00)");
    noAtual(
        "INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALORPRINCIPAL) VALUES (1, 3, 2026, 1, 1, 9.99)");
    for (const char* g : {"CkRPPS_Investimento", "CkRPPS_Titulos", "CkDividaAtiva"})
        clica(t->grupo(QLatin1String(g)));
    clica(t->CkPagos);
    clica(t->BtnImportar);
    EXPECT_EQ(rec.textos(), QStringList{"Confirmação de Importação Não Marcada ! Verifique !"});
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
    EXPECT_EQ(linhas("SELECT CODIGO, VALOR FROM ZOVEV_INSCDIVTRIB"), QStringList{"2|1.00"});
    EXPECT_EQ(linhas("SELECT EXERCICIO, VALORPRINCIPAL FROM ZOVEV_RPPS_PAGO"), QStringList{"2026|9.99"});
    // GEN_ID with a step of 0 reads the generator without advancing it. A value of 0 shows that no
    // code was drawn or adjusted either.
    EXPECT_EQ(linhas("SELECT GEN_ID(GEN_ZOVEV_INVEST, 0) FROM RDB$DATABASE"), QStringList{"0"});
}

TEST_F(TelaImportacao, AnItemRunsOnlyWithItsGroupChecked)
{
    // Two clicks leave the group and all its items off. Then 18.01 is checked alone, which gives
    // an item that is on under a group that is off.
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->item("18.01"));
    clica(t->CkConfirma);
    ASSERT_TRUE(t->item("18.01")->isChecked());
    clica(t->BtnImportar);
    // The request is empty, yet the run still ends with the success message, so only the table
    // shows that nothing was imported.
    EXPECT_EQ(rec.textos(), QStringList{"Procedimento Realizado"});
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});

    rec.limpa();
    // CkConfirma is still checked from the first half. The group click turns on every item and the
    // loop then clears all but 18.01, while the group box itself stays on.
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
    // This row of the other partition takes CODIGO 3, the code of the previous exercise's row, and
    // the test expects item 18.01 to fail because of it.
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (2, 3, 3, 'OUTRA PARTICAO')");
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->CkConfirma);
    clica(t->BtnImportar);
    // The error of the item comes first and the closing message second, and the remaining items of
    // the group still run between them.
    EXPECT_EQ(rec.textos(),
              (QStringList{"Erro ao Gravar o Registro 18.01 !",
                           "Procedimento Realizado, com Erros !\r\rItens Não Importados:\r18.01 - Investimentos"}));
    // ATUAL is still there, so the deletion made for 18.01 was undone together with its failed
    // insert.
    EXPECT_EQ(linhas("SELECT DB, CODIGO, NUM_INVEST FROM ZOVEV_INVEST ORDER BY DB"),
              (QStringList{"1|1|ATUAL", "2|3|OUTRA PARTICAO"}));
}

TEST_F(TelaImportacao, APreviousExerciseThatCannotOpenIsReportedAndNothingIsDeleted)
{
    TFDConnection ausente;
    ausente.params() = anterior.params();
    // Only the file name differs from the working connection, so the failure comes from opening
    // the database and not from its other parameters.
    ausente.params().database = anterior.folder() + QStringLiteral("/ZEVA2025.FDB");
    TFrmRPPSImportar tela(*cadeias, *conn, ausente);
    tela.show();
    clica(tela.grupo("CkRPPS_Investimento"));
    clica(tela.CkConfirma);
    clica(tela.BtnImportar);
    // The wording of the error is left open; what counts is that something was reported and that
    // the success text was not.
    ASSERT_FALSE(rec.vazio());
    EXPECT_FALSE(rec.textos().contains(QStringLiteral("Procedimento Realizado")));
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
}

TEST_F(TelaImportacao, AnErrorReadingThePreviousExerciseEndsTheImportWithoutTheClosingMessage)
{
    // an older previous exercise whose investments' table lacks a column the chain has
    noAnterior("ALTER TABLE ZOVEV_INVEST DROP TAXAADM");
    clica(t->grupo("CkRPPS_Investimento"));
    clica(t->CkConfirma);
    clica(t->BtnImportar);
    ASSERT_FALSE(rec.vazio());
    EXPECT_FALSE(rec.textos().contains(QStringLiteral("Procedimento Realizado")));
    EXPECT_EQ(investimentos(), QStringList{"ATUAL"});
    // A transaction left open here would hold the deletions pending and take in whatever the
    // connection did next.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(TelaImportacao, SairCloses)
{
    ASSERT_TRUE(t->isVisible());
    // Closing needs no confirmation and shows no message.
    clica(t->BtnSair);
    EXPECT_FALSE(t->isVisible());
    EXPECT_TRUE(rec.vazio());
}

// 99.00 of the manual-entry list opens this screen.
TEST(TelaImportacaoLista, TheManualEntryListOpensTheScreen)
{
    // A std::function, because the lambda has to call itself to go down through filhos; a lambda
    // held in auto cannot name itself in its own body.
    std::function<const ItemListaManual*(const QList<ItemListaManual>&)> procura
        = [&procura](const QList<ItemListaManual>& itens) -> const ItemListaManual* {
        for (const ItemListaManual& i : itens) {
            if (i.texto == QStringLiteral("99.00 - Importar Dados do Exerc. Anterior"))
                return &i;
            if (const ItemListaManual* f = procura(i.filhos))
                return f;
        }
        return nullptr;
    };
    const ItemListaManual* folha = procura(ItensListaManual());
    ASSERT_NE(folha, nullptr);
    EXPECT_EQ(folha->classe, QStringLiteral("TFrmRPPSImportar"));
    const AcaoListaManual a = AcaoDoCodigo(QStringLiteral("99.00"));
    EXPECT_EQ(a.tipo, AcaoListaManual::Tipo::Tela);
    EXPECT_EQ(a.classe, QStringLiteral("TFrmRPPSImportar"));
    // Registers the factory and only checks that it can be found. Calling it would need the global
    // data module, which this test does not set up.
    RegistraTelasImportarRPPS();
    EXPECT_TRUE(bool(ui::FabricaTelaManual(QStringLiteral("TFrmRPPSImportar"))));
}

} // namespace

} // namespace teste_frmrppsimportar
