// The bid picker on a real database: rows of the entity, search, sort and an
// edit of the send date written to both bid tables.
#include "generation/ui/frmlicittemp.h"

#include "support/mensagensteste.h"
#include "components/ui/edateed.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/ui/testdata/basecontabil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmlicittemp {

namespace {

// Runs the dialog against a temporary database. Members are destroyed in reverse order, so base
// goes before the attachment it uses, and the attachment before the database.
class LicitTempTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        geracaotest::aplicarContabil(*att);
        geracaotest::inserirCliente(*att);
        base = std::make_unique<TBaseGeracaoFb>(*att);
        // Bids 1 to 3 belong to EMPRESA 1 and bid 4 to EMPRESA 2, so it shows whether the entity
        // filter works. Only bid 3 starts with a send date, and only bid 1 has a row in
        // CADLICITACAO.
        for (const char* s : {
                 "INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) VALUES (1, 1, 1, '000123/26', 'obra da praça', '2026-02-01', '1')",
                 "INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) VALUES (1, 1, 2, '000124/26', 'material de limpeza', '2026-02-05', '3')",
                 "INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP, DTENVIO_TCE) VALUES (1, 1, 3, '000125/26', 'reforma de OBRAS', '2026-01-20', '1', '2026-03-10')",
                 "INSERT INTO CADLIC (DB, EMPRESA, NUMLIC, PROCLIC, LICIT, DATAE, COMP) VALUES (1, 2, 4, '000126/26', 'obra da câmara', '2026-02-06', '1')",
                 "INSERT INTO CADLICITACAO (DB, EMPRESA, NUMLIC) VALUES (1, 1, 1)",
             }) {
            fb::Transaction tr(*att);
            tr.execute(QString::fromUtf8(s));
            tr.commit();
        }
    }
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TBaseGeracaoFb> base;
    MensagemRecorder rec;
};

// Calls FormShow directly, so the dialog is filled without being shown on a screen.
TEST_F(LicitTempTest, RowsSearchAndSort)
{
    TFrmLicitTemp f(*base, {}, "1");
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZOV - EV"));
    // Four bids were inserted; the one of EMPRESA 2 must not appear.
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    // newest edital first
    EXPECT_EQ(f.DBGrid1->item(0, 1)->text(), QStringLiteral("000124/26"));
    // The edital dates are 05/02, 01/02 and 20/01, so descending order puts bid 2 first and bid 3
    // last.
    EXPECT_EQ(f.DBGrid1->item(2, 1)->text(), QStringLiteral("000125/26"));
    EXPECT_EQ(f.DBGrid1->item(0, 7)->text(), QStringLiteral("3 - LICITAÇÃO ENCERRADA"));

    f.BtPesqClick(); // no column chosen: all rows
    EXPECT_EQ(f.linhasVisiveis().size(), 3);
    // Changing the index fires the combo's signal, which runs ComboColunaChange and swaps the
    // search boxes.
    f.ComboColuna->setCurrentIndex(1);
    // isHidden() looks at the widget's own flag; isVisible() would be false for both boxes, as the
    // dialog is never shown.
    EXPECT_FALSE(f.CampoPesq->isHidden());
    EXPECT_TRUE(f.EdDataPesq->isHidden());
    f.CampoPesq->setText(QStringLiteral("obra"));
    f.BtPesqClick();
    // "obra da praça" and "reforma de OBRAS" both match. Text set by code is not turned to upper
    // case, so this also checks that case is ignored.
    EXPECT_EQ(f.linhasVisiveis().size(), 2);
    f.ComboColuna->setCurrentIndex(6);
    EXPECT_FALSE(f.EdDataPesq->isHidden());
    f.EdDataPesq->setDateText(QStringLiteral("10/03/2026"));
    f.BtPesqClick();
    ASSERT_EQ(f.linhasVisiveis().size(), 1);
    // The visible index leads back to bid 3, the one with 10/03/2026 as its send date.
    EXPECT_EQ(f.licitacoes().at(f.linhasVisiveis().first()).NUMLIC, 3);

    // The sort was on column 4, so a first click on column 1 gives ascending order and the lowest
    // number on top.
    f.DBGrid1TitleClick(1);
    EXPECT_EQ(f.DBGrid1->item(0, 1)->text(), QStringLiteral("000123/26"));
}

// Calls EditarLinha directly with the values that the grid's change handler would pass.
TEST_F(LicitTempTest, EditingTheSendDateWritesBothTablesAndIsTakenOnSelect)
{
    TFrmLicitTemp f(*base, {}, "1");
    f.FormShow();
    int indice = -1;
    // Finds bid 1 by its number, so the test does not depend on the order in which the bids were
    // loaded.
    for (int i = 0; i < f.licitacoes().size(); ++i)
        if (f.licitacoes().at(i).NUMLIC == 1)
            indice = i;
    ASSERT_GE(indice, 0);
    f.EditarLinha(indice, QStringLiteral("15/03/2026"), QStringLiteral("N"));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();
    const TResultadoConsulta r = base->Consultar("SELECT NUMLIC, DTENVIO_TCE, ENVIOTCE FROM CADLIC ORDER BY NUMLIC");
    // Ordered by NUMLIC, result row 0 is bid 1 and row 3 is bid 4.
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(1)), "15/03/2026");
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(2)), "N");
    EXPECT_TRUE(r.linhas.at(3).at(1).isNull()); // the other entity's bid untouched
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT DTENVIO_TCE FROM CADLICITACAO").linhas.at(0).at(0)), "15/03/2026");

    // the edited row shows the stored date; selecting it hands the date over
    for (int r2 = 0; r2 < f.DBGrid1->rowCount(); ++r2)
        if (f.DBGrid1->item(r2, 1)->text() == QLatin1String("000123/26"))
            f.DBGrid1->setCurrentCell(r2, 0);
    EXPECT_EQ(f.dataEnvioAtual(), QStringLiteral("15/03/2026"));

    // an invalid date is refused before anything is written
    f.EditarLinha(indice, QStringLiteral("31/02/2026"), QStringLiteral("S"));
    // February has no day 31, so a message is recorded and the mark stays "N" from the first edit,
    // not "S".
    EXPECT_GE(rec.quantidade(), 1);
    EXPECT_EQ(TextoDoValor(base->Consultar("SELECT ENVIOTCE FROM CADLIC WHERE NUMLIC = 1").linhas.at(0).at(0)), "N");
}

} // namespace

} // namespace teste_frmlicittemp
