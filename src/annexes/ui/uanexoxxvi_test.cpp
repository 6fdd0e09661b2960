// The annex screen's items of bids, contracts, assets and bank accounts on the demo exercise
// (each prints rows for the city hall in March), and annex XXVI's origin dialog.
#include "annexes/ui/uanexos.h"
#include "annexes/ui/uanexoxxvi.h"

#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "support/bancofbteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_uanexoxxvi {

using namespace orvek;

namespace {

// Shares one demo database among the tests of the suite, as building it is the costly part, and
// gives each test its own module and print list. Tests must therefore leave the database rows as
// they found them.
class TelaAnexosPeriodo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_db = new fbtest::TempDatabase;
        s_att = new fb::Attachment(s_db->params());
        fbtest::applyDemoScripts(*s_att, 2026);
        s_conn = new app::TFDConnection(*s_att);
    }
    static void TearDownTestSuite()
    {
        // Freed in the reverse order of creation, since the connection uses the attachment and the
        // attachment uses the database.
        delete s_conn;
        delete s_att;
        delete s_db;
    }
    void SetUp() override
    {
        // Set on a process-wide instance, so TearDown clears it again.
        app::DatasetContext::instance().particaoSessao = [] { return 1; };
        anexos::ContextoAnexos ca;
        ca.conexao = s_conn;
        ca.exercicio = [] { return QStringLiteral("2026"); };
        ca.assinatura = &assinatura;
        ca.visualizar = [this](relatorio::TRelatorio& r) { impressos << r.nome(); };
        modulo = std::make_unique<TdmAnexos>(std::move(ca));
    }
    void TearDown() override { app::DatasetContext::instance().particaoSessao = nullptr; }

    static inline fbtest::TempDatabase* s_db = nullptr;
    static inline fb::Attachment* s_att = nullptr;
    static inline app::TFDConnection* s_conn = nullptr;
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> modulo;
    QStringList impressos;
};

} // namespace

// Drives the whole path from screen to data set: each item must preview the report named after its
// numeral, raise no message and leave at least one row in its data set. The row count matters
// because an empty report would also be previewed under the right name.
TEST_F(TelaAnexosPeriodo, ItensImprimemAEntidade1EmMarco)
{
    ContextoFrmAnexos c;
    c.anexos = modulo.get();
    c.conexao = s_conn;
    c.assinatura = &assinatura;
    c.verificaAssinatura = [](const QString&) { return true; };
    TFrmAnexos tela(c);
    tela.show();
    MensagemRecorder rec;
    const struct
    {
        int item;
        const char* romano;
    } casos[] = {{10, "XVI"}, {11, "XVII"}, {12, "XVIII"}, {13, "XIX"}, {21, "XXVII"}, {22, "XXVIII"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.romano);
        impressos.clear();
        tela.SelecionaItem(caso.item);
        tela.EdtMes->setCurrentIndex(2);
        // Only items with a period show the end month. Setting it to March as well makes the
        // period a single month, 03 to 03.
        if (tela.EdtMesAte->isVisibleTo(&tela))
            tela.EdtMesAte->setCurrentIndex(2);
        tela.RbEntidade->setChecked(true);
        tela.EdtEmpresa->setText(QStringLiteral("1"));
        tela.btnImprimir->click();
        EXPECT_TRUE(rec.vazio()) << rec.ultima().texto.toStdString();
        EXPECT_EQ(impressos, QStringList{QStringLiteral("RelAnexo") + QString::fromLatin1(caso.romano)});
        EXPECT_GT(modulo->cdsAnexoPeriodo(QString::fromLatin1(caso.romano)).recordCount(), 0);
    }
    // the follow-up of programmes and actions
    impressos.clear();
    // The entity chosen in the loop is left as it is, and this item's report goes by the plain
    // name "relatorio".
    tela.SelecionaItem(33);
    tela.EdtMes->setCurrentIndex(2);
    tela.btnImprimir->click();
    EXPECT_TRUE(rec.vazio()) << rec.ultima().texto.toStdString();
    EXPECT_EQ(impressos, QStringList{QStringLiteral("relatorio")});
}

// Uses the dialog without exec(): a click on its button runs the print at once and sets the
// result, so no event loop is needed.
TEST_F(TelaAnexosPeriodo, DialogoDoXXVIAbreComComprasEEntregaAsLetras)
{
    TFrmAnexoXXVI dialogo(modulo.get(), QStringLiteral("1"));
    dialogo.MesATU = QStringLiteral("03");
    ASSERT_EQ(dialogo.Tipos.size(), 11);
    EXPECT_EQ(dialogo.Tipos.at(0)->text(), QStringLiteral("C- Compras"));
    EXPECT_EQ(dialogo.Tipos.at(10)->text(), QStringLiteral("I - Outras Incorporações"));
    EXPECT_EQ(dialogo.OrigensMarcadas(), QStringList{QStringLiteral("C")});

    dialogo.BtnImprimir->click();
    // The reference is kept for the second dialog too, whose print refills this same data set, so
    // the later count of 2 is read through it.
    app::TClientDataSet& cds = modulo->cdsAnexoPeriodo(QStringLiteral("XXVI"));
    // the school bus bought in March; the donated computer is no purchase
    ASSERT_EQ(cds.recordCount(), 1);
    EXPECT_EQ(cds.value(QStringLiteral("DISCR_PAT")).toString(), QStringLiteral("ÔNIBUS ESCOLAR 44 LUGARES"));
    EXPECT_EQ(cds.value(QStringLiteral("VALOR_MOV")).toString(), QStringLiteral("385000.00"));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);

    TFrmAnexoXXVI outro(modulo.get(), QStringLiteral("1"));
    outro.MesATU = QStringLiteral("03");
    // Box 1 is the donation and box 0 starts ticked, so the letters become C and D and the donated
    // item joins the purchase.
    outro.Tipos.at(1)->setChecked(true);
    EXPECT_EQ(outro.OrigensMarcadas(), (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    outro.BtnImprimir->click();
    ASSERT_EQ(cds.recordCount(), 2);
    cds.setRecNo(1);
    EXPECT_EQ(cds.value(QStringLiteral("FORMA")).toString(), QStringLiteral("DOAÇÃO"));
    EXPECT_EQ(impressos, (QStringList{QStringLiteral("RelAnexoXXVI"), QStringLiteral("RelAnexoXXVI")}));
}

} // namespace teste_uanexoxxvi
