// The journal's sent marks go beside the writing of its file from the kept rows, and any
// other use of the database waits for them: the commitments the file's lines read by key
// (all of an entity's at once) are read before the marks, only where a line will ask, and
// the lines' current accounts are what those reads give. Each case runs the module through
// its start path on a real database; the fixture is in support/contabilteste.h.
#include "support/casopelonometeste.h"
#include "support/contabilteste.h"
#include "support/qstringprintteste.h"

#include "app/packet/packetreader.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil_livro {

using contabilteste::Caixa;
using contabilteste::ContabilTest;
using contabilteste::Deposito;
using contabilteste::Linha;

namespace {

using casopelonome::PrintTo;

// Commitment 900 of entity 1 on partition 3 (organ 05, unit 03, number 77 of 2026), with
// decoys of the same key: entity 2's and partition 4's, each of another organ.
const char* const Empenhos = "EXECUTE BLOCK AS BEGIN "
                             "INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA) VALUES (91, 3, 2, 20); "
                             "INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA) VALUES (92, 4, 1, 10); "
                             "INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA) VALUES (93, 3, 1, 10); "
                             "INSERT INTO DESPES (DB, FK_DESDIS, FICHA, PKEMP, NEMPG, TPEM, DATAE, CODLO_TCE) "
                             "VALUES (3, 91, 20, 900, 77, 'EX', '2026-02-10', '01070400'); "
                             "INSERT INTO DESPES (DB, FK_DESDIS, FICHA, PKEMP, NEMPG, TPEM, DATAE, CODLO_TCE) "
                             "VALUES (4, 92, 10, 900, 77, 'EX', '2026-02-10', '01090900'); "
                             "INSERT INTO DESPES (DB, FK_DESDIS, FICHA, PKEMP, NEMPG, TPEM, DATAE, CODLO_TCE) "
                             "VALUES (3, 93, 10, 900, 77, 'EX', '2026-02-10', '01050300'); "
                             "END";

struct CasoEmpenhos
{
    const char* nome;
    const char* pagamento; // the deposit line's columns (a SET list), both partitions
    const char* leitura;   // the entity's commitments read: "antes" of the marks, "nenhuma"
    const char* conta;     // a part of the deposit line's current account ("" none to check)
    int linha = 2;         // the line whose columns `pagamento` sets
};

class JournalMarksBeside : public ContabilTest, public ::testing::WithParamInterface<CasoEmpenhos>
{
protected:
    // The current account of the file's line on `conta`.
    QString contaCorrente(const QString& conta) const
    {
        const DataPacket p = loadPacketFile(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
        for (int r = 0; r < p.rowCount(); ++r)
            if (p.value(r, p.fieldIndex(QStringLiteral("ECTCE_Codigo"))).toString() == conta)
                return p.value(r, p.fieldIndex(QStringLiteral("LCDTCE_ContaCorrente"))).toString();
        return QStringLiteral("(sem linha)");
    }
};

// December 2026 of entity 1, partition 3: entry 90 pays from the cash account (tag 1) to
// the deposits' account, whose tag 2 follows the bank movements' rule (tag 45).
TEST_P(JournalMarksBeside, TheCommitmentsTheLinesReadByKeyAreReadBeforeTheMarks)
{
    const CasoEmpenhos& caso = GetParam();
    // Beside it, lines the file does not send: entity 2's entry 91 and November's entry 80.
    inserir({{1, "90", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "90", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00"},
             {3, "91", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0", nullptr, "DA CAMARA", 2},
             {4, "91", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00", nullptr, "DA CAMARA", 2},
             {5, "80", "2026-11-30", "5", "4.01-01", Caixa, "1.00", "0"},
             {6, "80", "2026-11-30", "5", "4.01-01", Deposito, "0", "1.00"}});
    sql(QString::fromLatin1(Empenhos));
    sql(QStringLiteral("UPDATE CONDIA_TCE SET ") + QString::fromLatin1(caso.pagamento)
        + QStringLiteral(" WHERE SEQUENCIA = ") + QString::number(caso.linha));
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    rodada.espiar = true;
    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("DEZ"));
    ASSERT_TRUE(rodada.resultado) << achados().join(QLatin1Char('\n')).toStdString();

    qsizetype marcas = -1;
    QList<qsizetype> empenhos;
    for (qsizetype i = 0; i < rodada.ordem.size(); ++i) {
        const QString& sql = rodada.ordem.at(i);
        if (sql.contains(QLatin1String("SET A.SEQ_SAGRES_ENVIADO = A.SEQ_SAGRES")))
            marcas = i;
        if (sql.contains(QLatin1String("FROM DESPES A INNER JOIN DESDIS C"))
            && sql.contains(QLatin1String("A.PKEMP IS NOT NULL")))
            empenhos << i;
    }
    ASSERT_GE(marcas, 0) << rodada.escritas.join(QStringLiteral("\n\n")).toStdString();
    const QString leitura = empenhos.isEmpty()          ? QStringLiteral("nenhuma")
                            : empenhos.size() > 1       ? QStringLiteral("mais de uma")
                            : empenhos.first() < marcas ? QStringLiteral("antes")
                                                        : QStringLiteral("depois");
    EXPECT_EQ(leitura.toStdString(), caso.leitura);
    if (*caso.conta) {
        EXPECT_TRUE(contaCorrente(QString::fromLatin1(Deposito)).contains(QString::fromLatin1(caso.conta)))
            << contaCorrente(QString::fromLatin1(Deposito)).toStdString();
    }
    // The marks are the file's numbers, as they always were.
    EXPECT_EQ(alteracoes(QStringLiteral("ENVIADO")), (QStringList{"3:1:->90", "3:2:->90"}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, JournalMarksBeside,
    ::testing::Values(
        // A payment by the commitment's key: its organ and unit, read before the marks.
        CasoEmpenhos{"PaymentByKey", "TIPO_MOV = '201', PKEMP = 900, ANO_DOC = '2026'", "antes", "|05|003|000000/2026|"},
        CasoEmpenhos{"CarriedOverPaymentByKey", "TIPO_MOV = '151', PKEMP = 900, ANO_DOC = '2026'", "antes",
                     "|05|003|000000/2026|"},
        // By number and year (no key): one read of that commitment, at its line.
        CasoEmpenhos{"PaymentByNumber", "TIPO_MOV = '201', NDOC = '77', ANO_DOC = '2026'", "nenhuma", "|05|003|000077/2026|"},
        // Lines that read no commitment: a transfer, a class up to 3, a 2019 commitment.
        CasoEmpenhos{"Transfer", "TIPO_MOV = '104', PKEMP = 900, ANO_DOC = '2026'", "nenhuma", "|00|000|000000/0000|"},
        CasoEmpenhos{"Class3", "TIPO_MOV = '201', PKEMP = 900, ANO_DOC = '2026', IE = '3'", "nenhuma", "|00|000|000000/0000|"},
        CasoEmpenhos{"Commitment2019", "TIPO_MOV = '201', PKEMP = 900, ANO_DOC = '2019'", "nenhuma", ""},
        // A payment by key on a line the file does not send: another entity's, another month's.
        CasoEmpenhos{"OtherEntitysPayment", "TIPO_MOV = '201', PKEMP = 900, ANO_DOC = '2026'", "nenhuma", "", 4},
        CasoEmpenhos{"NovembersPayment", "TIPO_MOV = '201', PKEMP = 900, ANO_DOC = '2026'", "nenhuma", "", 6}));

} // namespace

} // namespace teste_contabil_livro
