// 18.21 on a real database: the checks in their order (an empty agreement number is not turned
// into "00000/0000"), the law compared as numbers, the due picked from the dues.
#include "support/baserppsteste.h"
#include "entry/pension/ui/frmlocrpps.h"
#include "entry/pension/ui/frmrppsdevidoanulado.h"

#include "app/dataset/cadeias.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"

#include <QTableView>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrppsdevidoanulado {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Opens the annulment screen over a database holding one law and two dues. The dues differ in
// entity and type, so a wrong filter or a wrong type mapping shows up in the cases.
class AnuladoTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        // The base fixture comes first: the inserts and the data module below need its connection.
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 1, 'PREFEITURA MUNICIPAL')"));
        // The number is stored with leading zeros and under entity 3, while the cases type 45 or
        // 46 and the saving case works for entity 1. The lookup has to match on number and year.
        exec(QStringLiteral("INSERT INTO ZOVEV_LEI (DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (4, 3, '00045', '2024')"));
        exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, SEQ, VALOR) "
                            "VALUES (4, 1, 2025, 11, 2, 1, 3200.00)"));
        exec(QStringLiteral("INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, SEQ, VALOR) "
                            "VALUES (4, 2, 2025, 10, 1, 1, 10.00)"));
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        t = std::make_unique<TfrmRPPSDevidoAnulado>(cadeias->cds(QStringLiteral("CDSRPPSDevidoAnul")), *conn);
        t->show();
    }
    // Releases in reverse order of creation: the form works on a dataset of cadeias, and cadeias
    // on the connection of the base fixture.
    void TearDown() override
    {
        t.reset();
        cadeias.reset();
        BaseRpps::TearDown();
    }
    // Presses Return in the edit, which ends the editing and sets off the handlers that run when a
    // field is left.
    static void sai(QLineEdit* ed) { QTest::keyClick(ed, Qt::Key_Return); }
    std::unique_ptr<CadeiasTDM> cadeias;
    std::unique_ptr<TfrmRPPSDevidoAnulado> t;
};

} // namespace

// Walks one insertion through the required fields, filling one more after each refusal. Every
// refused save must give exactly one message, which shows that the checks stop at the first blank
// field.
TEST_F(AnuladoTest, ChecagensNaOrdemEGravacao)
{
    MensagemRecorder rec;
    t->btnIncluir()->click();
    digita(t->ed(QStringLiteral("EMPRESA")), QStringLiteral("1"));
    // the due picked: entity, exercise, month and type, not the sequence
    resposta = QHash<QString, fb::Value>{{QStringLiteral("EMPRESA"), fb::Value(1)},
                                         {QStringLiteral("EXERCICIO"), fb::Value(2025)},
                                         {QStringLiteral("MES"), fb::Value(11)},
                                         {QStringLiteral("TIPO_CONTRIBUICAO"), fb::Value(2)},
                                         {QStringLiteral("VALOR"), fb::Value(Decimal::fromString(u"3200.00"))}};
    // The button calls pesquisaDevido, which takes the row in resposta as the user's choice and
    // leaves its request in pedidos.
    t->findChild<QPushButton*>(QStringLiteral("locDevido"))->click();
    ASSERT_EQ(pedidos.size(), 1);
    // The entity typed above must reach the search as its parameter.
    EXPECT_EQ(pedidos.last().parametros.value(QStringLiteral("EMPRESA")).toString(), QStringLiteral("1"));
    EXPECT_EQ(t->ed(QStringLiteral("EXERCICIO"))->text(), QStringLiteral("2025"));
    // Type 2 is the second entry of the combo, hence index 1.
    EXPECT_EQ(t->cbTipo()->currentIndex(), 1);

    digita(t->ed(QStringLiteral("LEI_NUMERO_PARC")), QStringLiteral("45"));
    digita(t->ed(QStringLiteral("LEI_ANO_PARC")), QStringLiteral("2024"));
    sai(t->ed(QStringLiteral("LEI_ANO_PARC")));
    ASSERT_TRUE(rec.vazio()) << rec.textos().join(u'|').toStdString(); // "00045" is the law 45
    // an agreement number entered and left empty stays empty
    digita(t->ed(QStringLiteral("NUMERO_PARC")), QString());
    sai(t->ed(QStringLiteral("NUMERO_PARC")));
    EXPECT_TRUE(t->ed(QStringLiteral("NUMERO_PARC"))->text().isEmpty());
    t->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Número do Parcelamento Obrigatório!!!"));

    rec.limpa();
    digita(t->ed(QStringLiteral("NUMERO_PARC")), QStringLiteral("123/2024"));
    sai(t->ed(QStringLiteral("NUMERO_PARC")));
    // The number is padded to five digits on leaving the field: 123/2024 becomes 00123/2024.
    EXPECT_EQ(t->ed(QStringLiteral("NUMERO_PARC"))->text(), QStringLiteral("00123/2024"));
    t->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Data da Anulação Obrigatório !!!"));
    rec.limpa();
    // Digits typed without separators, read as day, month and year; the final query expects 20
    // March 2026.
    digita(t->ed(QStringLiteral("DATAANULADO")), QStringLiteral("20032026"));
    t->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Justificativa Obrigatório!!!"));
    rec.limpa();
    digita(t->ed(QStringLiteral("MOTIVO")), QStringLiteral("Reparcelado"));
    digita(t->ed(QStringLiteral("VALORANULADO")), QStringLiteral("3200"));
    t->btnConfirma()->click();
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    // The law is stored as typed, '45', and not in the form '00045' of its own table. SEQ is 0,
    // set when the insertion began, although the chosen due has sequence 1.
    EXPECT_EQ(
        conta(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_RPPS_DEVIDO_ANUL WHERE DB = 4 AND EMPRESA = 1 AND EXERCICIO = 2025 "
                             "AND MES = 11 AND TIPO_CONTRIBUICAO = 2 AND LEI_NUMERO_PARC = '45' AND LEI_ANO_PARC = '2024' "
                             "AND NUMERO_PARC = '00123/2024' AND DATAANULADO = DATE '2026-03-20' AND VALORANULADO = 3200 "
                             "AND SEQ = 0")),
        1);
}

// Law 46 of 2024 is not in the table. Leaving the year sets off the lookup, which must give one
// message and clear the law number.
TEST_F(AnuladoTest, LeiNaoCadastradaEsvaziaONumero)
{
    MensagemRecorder rec;
    t->btnIncluir()->click();
    digita(t->ed(QStringLiteral("LEI_NUMERO_PARC")), QStringLiteral("46"));
    digita(t->ed(QStringLiteral("LEI_ANO_PARC")), QStringLiteral("2024"));
    sai(t->ed(QStringLiteral("LEI_ANO_PARC")));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Nº e Ano da Lei não encontrado!"));
    EXPECT_TRUE(t->ed(QStringLiteral("LEI_NUMERO_PARC"))->text().isEmpty());
}

// Opens the search dialog's list directly, without showing the dialog. Entity 1 has one of the two
// dues in the fixture, so the count tells a filtered list from a full one.
TEST_F(AnuladoTest, LocalizadorDeDevidosPorEntidade)
{
    TfrmLocRPPSDevido loc(conn.get());
    loc.abre(QStringLiteral("1"));
    ASSERT_EQ(loc.dataSet()->recordCount(), 1);
    // the type column shows its text
    const int col = loc.dataSet()->fieldIndex(QStringLiteral("TIPO_CONTRIBUICAO"));
    const QModelIndex i = loc.grade()->model()->index(0, col);
    // The text comes from the column's delegate, while the model still holds the bare code;
    // without a delegate of the expected class there would be nothing to call.
    auto* d = qobject_cast<QStyledItemDelegate*>(loc.grade()->itemDelegateForColumn(col));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->displayText(i.data(), QLocale()), QStringLiteral("2 - Contribuição Previdenciária Patronal"));
    // An empty entity lists the dues of both entities.
    loc.abre(QString());
    EXPECT_EQ(loc.dataSet()->recordCount(), 2);
}

} // namespace teste_frmrppsdevidoanulado
