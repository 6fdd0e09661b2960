// The three rule checks over a small ledger of entity 1 in March 2026; every line
// below was written by hand from the rows the test inserts.
#include "tools/validacoesdiario.h"

#include "generation/framework/basegeracaofb.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_validacoesdiario {

using namespace orvek;

namespace {

// GoogleTest creates a new fixture object for each test, so every case starts with its own
// database holding the chart of accounts and an empty ledger.
class ValidacoesDiario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        // Each text is an account and its TAG. The TAG matters to CON75-7 and CON86, which filter
        // on it: 68 is accepted on all their sides, 73 only in class 2. ATI08-1 does not read the
        // chart, so the TAG of its two accounts has no effect there.
        for (const char* conta : {"83231000000:10", "11251000000:10", "72111000000:68", "82114000000:68", "11111000000:68",
                                  "21111000000:68", "82112020000:68", "21311000000:73"}) {
            const QStringList c = QString::fromLatin1(conta).split(u':');
            sql(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, TAG) VALUES (1, '%1', '%2')").arg(c[0], c[1]));
        }
        // The same accounts in partition 2 must not double any sum.
        sql(QStringLiteral("INSERT INTO CONPLA_TCE (DB, BALCO, TAG) SELECT 2, BALCO, TAG FROM CONPLA_TCE"));
    }

    // Each statement is committed in its own transaction, so the rows are visible to whatever
    // transaction the calculation reads with.
    void sql(const QString& texto)
    {
        fb::Transaction tr(*att);
        tr.execute(texto);
        tr.commit();
    }

    // SEQ_SAGRES is the sequence plus 50, which lets the expected text show that the control
    // number is printed and not the sequence. The source must have a dot, as both halves are
    // indexed after the split. Amounts go unquoted into the SQL, so they are written with a
    // decimal point.
    void lancamento(int sequencia, const char* data, const char* balco, const char* debito, const char* credito,
                    const char* fonte = "1.500", int ug = 1)
    {
        const QStringList f = QString::fromLatin1(fonte).split(u'.');
        sql(QStringLiteral("INSERT INTO CONDIA_TCE (DB, UG, SEQUENCIA, SEQ_SAGRES, IE, DATAE, BALCO, DEBIT, CREDI, "
                           "FONGRUPO, FONCODIGO) VALUES (1, %1, %2, '%3', '5', DATE '%4', '%5', %6, %7, '%8', '%9')")
                .arg(ug)
                .arg(sequencia)
                .arg(sequencia + 50)
                .arg(QString::fromLatin1(data), QString::fromLatin1(balco), QString::fromLatin1(debito),
                     QString::fromLatin1(credito), f[0], f[1]));
    }

    // Runs a rule for entity 1 over March 2026, limited to partition 1 and with the default comma
    // separator, and collects the lines in the order they are delivered.
    QStringList calcular(const QString& regra)
    {
        TBaseGeracaoFb base(*att);
        tools::PedidoValidacao p;
        p.regra = regra;
        p.inicio = QDate(2026, 3, 1);
        p.fim = QDate(2026, 3, 31);
        p.entidade = 1;
        QStringList linhas;
        tools::CalcularRegra(
            base, p, [](const QString& alias) -> QString { return QStringLiteral(" AND %1.DB = 1 ").arg(alias); },
            [&linhas](const QString& l) { linhas << l; });
        return linhas;
    }

    // Declared before the attachment so that it is destroyed after it: members go in reverse
    // order, and the connection closes while the database still exists.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
};

TEST_F(ValidacoesDiario, Ati081ListsTheDaysAndTheRowsOfTheDifference)
{
    // An empty ledger must give no lines at all, not even the heading of the differences.
    EXPECT_TRUE(calcular(QStringLiteral("ATI08-1")).isEmpty());
    // The credit and the debit of 1000 on the same day cancel out, which gives the 0,00 line for
    // the 2nd.
    lancamento(1, "2026-03-02", "83231000000", "0", "1000");
    lancamento(2, "2026-03-02", "11251000000", "1000", "0");
    // This credit has no counterpart in entity 1, so the 10th ends at 0 - 150.25 = -150.25 and the
    // search for 150.25 finds this entry, with control number 5 + 50 = 55.
    lancamento(5, "2026-03-10", "83231000000", "0", "150.25");
    // If the entity filter were lost, this debit would change the amount of the 10th to -0.05 and
    // the entry above would no longer be found.
    lancamento(6, "2026-03-10", "11251000000", "150.20", "0", "1.500", 2); // another entity
    EXPECT_EQ(
        calcular(QStringLiteral("ATI08-1")),
        (QStringList{"02/03/2026 Saldo até o dia: 0,00", "10/03/2026 Saldo até o dia: -150,25", "",
                     "Diferença encontrada nos lançamentos abaixo: ",
                     "10/03/2026 - Controle: 55 - IE: 5 - Conta Contabil: 83231000000 - Debito: 0,00 - Credito: 150,25"}));
}

TEST_F(ValidacoesDiario, Con757ComparesClassTwoWithTheSourceControl)
{
    // Class 2 has 300 and the 82 accounts have nothing for source 1.500, so the missing side must
    // read as zero and the pair must still be reported.
    lancamento(1, "2026-03-05", "21111000000", "0", "300");
    // The code "6" is stored unpadded to show that it comes out as 006. The two entries of 50
    // balance, the second one through TAG 73, which class 2 accepts.
    lancamento(2, "2026-03-08", "82112020000", "0", "50", "1.6");
    lancamento(3, "2026-03-08", "21311000000", "0", "50", "1.6");
    EXPECT_EQ(calcular(QStringLiteral("CON75-7")),
              // By source first: 1.006 comes before 1.500.
              (QStringList{"Data: 08/03/2026 Saldos OK na Fonte: 1.006",
                           "Data: 05/03/2026 Saldos divergente na Fonte: 1.500 com Saldo na Classe 2: 300,00 "
                           "Saldo na Dadire 82: 0,00 Diferença de: 300,00"}));
}

TEST_F(ValidacoesDiario, Con86BalancesTheDdrAgainstClassOne)
{
    // Source 1.500 balances: (1000 - 400) - 600 = 0.
    lancamento(1, "2026-03-05", "72111000000", "1000", "0");
    lancamento(2, "2026-03-05", "82114000000", "0", "400");
    lancamento(3, "2026-03-05", "11111000000", "600", "0");
    // Source 1.501 has an entry on the 72 side alone, so the other two balances are zero and the
    // whole 100 is the difference.
    lancamento(4, "2026-03-06", "72111000000", "100", "0", "1.501");
    EXPECT_EQ(calcular(QStringLiteral("CON86")),
              (QStringList{"Data: 05/03/2026 Saldos OK na Fonte: 1.500",
                           "Data: 06/03/2026 Saldos divergente na Fonte: 1.501 com Saldo na Classe 7211: 100,00 "
                           "Saldo na Dadire 82114/82115: 0,00 Saldo na Classe 1F: 0,00 Diferença de: 100,00"}));
    // The ledger has rows at this point, so the empty result comes from the unknown code and not
    // from a lack of data.
    EXPECT_TRUE(calcular(QStringLiteral("XYZ")).isEmpty());
    EXPECT_TRUE(tools::TextoDaRegra(QStringLiteral("XYZ")).isEmpty());
}

} // namespace

} // namespace teste_validacoesdiario
