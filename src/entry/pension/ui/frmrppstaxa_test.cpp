// 18.23 and 18.24 on a real database: the exercise required, the law kept by its key, the size
// class by its leading number, and the two-step Cancelar.
#include "support/baserppsteste.h"
#include "entry/pension/ui/frmrppstaxa.h"

#include "app/dataset/cadeias.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppstaxa {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Each test opens one screen of TelasTaxaFolha() with abre() and works it through its own buttons
// and edits. SetUp goes from the database to the chains on its connection; the screen comes last,
// on a dataset taken from those chains.
class TaxaTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        BaseRpps::SetUp();
        // The one law the combo can offer. The saved row must hold its key, 70, while the user
        // sees number and year as "00321 / 2023".
        exec(QStringLiteral(
            "INSERT INTO ZOVEV_LEI (PK_ZOVEV_LEI, DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (70, 4, 3, '00321', '2023')"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
    }
    void TearDown() override
    {
        // The screen was handed a dataset of cadeias by reference, and cadeias was built on the
        // connection, so each goes before what it depends on.
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    void abre(int i)
    {
        // Index 0 is the fee limit and 1 the payroll, so a new order of rows in TelasTaxaFolha()
        // would send the tests to the wrong screen.
        const TelaTaxa& tela = TelasTaxaFolha().at(i);
        t = std::make_unique<TFrmRPPSTaxa>(tela, cadeias->cds(tela.cds), *conn);
        t->show();
    }
    QLineEdit* ed(const char* campo) { return qobject_cast<QLineEdit*>(t->controle(QLatin1String(campo))); }
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TFrmRPPSTaxa> t;
};

} // namespace

TEST_F(TaxaTest, LimiteComLeiPelaChave)
{
    abre(0);
    MensagemRecorder rec;
    auto* porte = qobject_cast<QComboBox*>(t->controle(QStringLiteral("PTA_CODIGO")));
    ASSERT_EQ(porte->count(), 8);
    // Position and code differ by one: the item at index 1 begins with 2, and that leading number
    // is what gets stored.
    EXPECT_EQ(porte->itemText(1),
              QStringLiteral("2-Grande Porte \u2013 até 2,4% (Portaria nº 1467/2022, Art 84 Inciso II: alínea \"b\")"));

    t->btnIncluir()->click();
    t->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Exercício de Referência Obrigatório!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
    // Cancelar twice: first "Fechar" on the record page, then the list
    t->btnFechar()->click();
    EXPECT_EQ(t->btnFechar()->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(t->paginas()->isTabVisible(1));
    t->btnFechar()->click();
    EXPECT_TRUE(t->paginas()->isTabVisible(0));
    EXPECT_FALSE(t->paginas()->isTabVisible(1));

    // Drops the message of the refused attempt, since the check after the next Confirma expects an
    // empty recorder.
    rec.limpa();
    t->btnIncluir()->click();
    digita(ed("LTA_EXERCICIO"), QStringLiteral("2026"));
    // Index 1 is stored as TBTA_CODIGO 2; in the same way index 6 of the size class below ends up
    // as PTA_CODIGO 7.
    escolhe(qobject_cast<QComboBox*>(t->controle(QStringLiteral("TBTA_CODIGO"))), 1);
    escolhe(porte, 6);
    ASSERT_EQ(t->cbLei()->count(), 1);
    EXPECT_EQ(t->cbLei()->itemText(0), QStringLiteral("00321 / 2023"));
    escolhe(t->cbLei(), 0);
    // Typed with a decimal comma and compared below as 2.3.
    digita(ed("LTA_PERCENTUALTAXAPREVISTA"), QStringLiteral("2,3"));
    digita(ed("LTA_VALORBASEDECALCULO"), QStringLiteral("1250000"));
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // The WHERE repeats every value entered, so a single wrong column brings the count down to 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_LIM_TAXA_ADM WHERE DB = 4 AND LTA_EXERCICIO = '2026' "
                                   "AND TBTA_CODIGO = 2 AND PTA_CODIGO = 7 AND FK_ZOVEV_LEI = 70 "
                                   "AND LTA_PERCENTUALTAXAPREVISTA = 2.3 AND LTA_VALORBASEDECALCULO = 1250000")),
              1);
    EXPECT_TRUE(t->paginas()->isTabVisible(0));
    EXPECT_FALSE(t->btnConfirma()->isEnabled());
}

TEST_F(TaxaTest, FolhaDoExercicio)
{
    abre(1);
    MensagemRecorder rec;
    t->btnIncluir()->click();
    digita(ed("EXERCICIO"), QStringLiteral("2026"));
    digita(ed("DAFP_VALORSERVIDORESPREFEITURA"), QStringLiteral("1234567,89"));
    digita(ed("DAFP_VALORAPOSENTAREFORMAPENSAO"), QStringLiteral("98000"));
    t->btnConfirma()->click();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString();
    // DAFP_VALORSERVIDORESCAMARA was not typed, and an edit left empty must reach the table as
    // NULL, not as 0.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_FOLHAPAGAMENTO WHERE DB = 4 AND EXERCICIO = '2026' "
                                   "AND DAFP_VALORSERVIDORESPREFEITURA = 1234567.89 AND DAFP_VALORAPOSENTAREFORMAPENSAO = 98000 "
                                   "AND DAFP_VALORSERVIDORESCAMARA IS NULL")),
              1);
}

} // namespace teste_frmrppstaxa
