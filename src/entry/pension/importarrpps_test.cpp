// The import from the previous exercise on two real databases: rows, codes and links kept, the
// open partition's rows replaced and no other's, generators continuing above the highest code,
// the dues carried over by what was paid, refused tables rolled back with the tables of their
// unit while the others commit.
#include "entry/pension/importarrpps.h"
#include "support/importarrppsteste.h"

#include "app/dataset/clientdataset.h"

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_importarrpps {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

// Runs one import per call over a current and a previous database and lets each case compare the
// tables, messages and generators left behind. Cases seed the previous exercise with noAnterior
// and the current one with noAtual, call importa, then read the rows back as text joined by bars,
// where a dash stands for null. The object and its request are built anew for each call, but the
// chains and both connections are shared with the case, so a dataset opened before the import is
// the one the import works through. Derived fixtures add seed rows in SetUp.
class Importacao : public BaseImportacao
{
protected:
    // The codes go into a set, so the order in which a case lists them has no effect; the units
    // run in the import's own order. Leaving out pagos means that fully paid dues stay behind.
    ResultadoImportacao importa(const QStringList& itens, bool pagos = false)
    {
        TImportarRpps imp(*cadeias, *conn, *connAnterior);
        PedidoImportacao p;
        p.itens = QSet<QString>(itens.cbegin(), itens.cend());
        p.pagos = pagos;
        return imp.Importa(p);
    }
    // Collects the messages shown during the import, so a case can tell a refused table, which
    // adds a text here, from a database error, which is thrown and leaves this empty.
    MensagemRecorder rec;
};

TEST_F(Importacao, InvestmentsAndMovementsKeepCodesAndLinksInTheOpenPartition)
{
    // previous exercise: two investments of partition 1 with their movements (row keys far from
    // any the current database gives), one investment of partition 2
    noAnterior("INSERT INTO ZOVEV_INVEST (PK_ZOVEV_INVEST, DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES, TAXAADM) "
               "VALUES (500, 1, 3, 3, '111/2024', '7', 3, '12', 1.2500)");
    // Code 7 is the highest investment code the import brings, so it later decides the generator's
    // value. TAXAADM is not given, and the copy has to keep it null instead of turning it into
    // zero.
    noAnterior("INSERT INTO ZOVEV_INVEST (PK_ZOVEV_INVEST, DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES) "
               "VALUES (501, 1, 3, 7, '222/2025', '4', 3, '99')");
    // Code 50 belongs to partition 2 of the previous exercise. If the read were not limited to the
    // open partition, this row would show up in the result and push the investment generator to
    // 50.
    noAnterior("INSERT INTO ZOVEV_INVEST (PK_ZOVEV_INVEST, DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES) "
               "VALUES (502, 2, 3, 50, 'OUTRA', '4', 3, '99')");
    // Movement 11 refers to its investment by code 7, and no FK_ZOVEV_INVEST is given. The link to
    // the row key therefore has to be worked out again in the current database, where key 501
    // means nothing.
    noAnterior("INSERT INTO ZOVEV_INVEST_MOV (PK_ZOVEV_INVEST_MOV, DB, EMPRESA, CODIGO, CODIGOINVEST, TIPOOPERACAO, DATAMOV, "
               "NUMAUTORIZACAO, VALOR, QTDEQUOTAS) VALUES (600, 1, 3, 11, 7, 2, '2025-03-04', 'A2', 250.10, '12,0000000001')");
    noAnterior("INSERT INTO ZOVEV_INVEST_MOV (PK_ZOVEV_INVEST_MOV, DB, EMPRESA, CODIGO, CODIGOINVEST, TIPOOPERACAO, DATAMOV, "
               "NUMAUTORIZACAO, VALOR) VALUES (601, 1, 3, 10, 3, 1, '2025-01-02', 'A1', 1000.00)");
    // a document: its court name goes, its file, type and service reference do not
    noAnterior("INSERT INTO ZOVEV_INVEST_DOC (DB, EMPRESA, CODIGO, CODIGOINVEST, TIPODOC, DATADOC, NOMEARQ, NUMDOC, "
               "ARQDIGITAL, TPARQDIGITAL, ID_FX_ARQUIVO) VALUES (1, 3, 4, 7, 2, '2025-02-01', 'EXTRATO.PDF', '9', "
               "x'255044462D', 'PDF', 77)");
    // current exercise: the open partition's rows to be replaced, partition 2's to be kept
    noAtual(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES) VALUES (1, 3, 1, 'VELHA', '4', 3, '01')");
    // Partition 2 keeps this row with its own code 2. It lies below the imported 7, so the
    // generator is still expected to stand at 7.
    noAtual(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES) VALUES (2, 3, 2, 'DA OUTRA', '4', 3, '01')");
    // This old movement hangs on the old investment with code 1. Both must be gone afterwards, the
    // movement as well as the investment it points at.
    noAtual("INSERT INTO ZOVEV_INVEST_MOV (DB, EMPRESA, CODIGO, CODIGOINVEST, TIPOOPERACAO, DATAMOV, NUMAUTORIZACAO) "
            "VALUES (1, 3, 5, 1, 1, '2026-01-01', 'V')");
    // a policy row of the open partition while the previous exercise has none
    noAtual("INSERT INTO ZOVEV_RPPS_POL (DB, EMPRESA, CODIGO, ANO) VALUES (1, 3, 9, '2026')");

    const ResultadoImportacao r = importa({"18.01", "18.02", "18.03", "18.04"});
    EXPECT_TRUE(r.naoImportados.isEmpty()) << r.naoImportados.join(",").toStdString();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();

    // Partition 1 shows codes 3 and 7 from the previous exercise and no longer 'VELHA', while
    // partition 2 still has its own code 2 and did not receive 'OUTRA'.
    EXPECT_EQ(
        linhas("SELECT DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES, TAXAADM FROM ZOVEV_INVEST ORDER BY DB, CODIGO"),
        (QStringList{"1|3|3|111/2024|7|3|12|1.2500", "1|3|7|222/2025|4|3|99|-", "2|3|2|DA OUTRA|4|3|01|-"}));
    // the database gave new row keys, and the movements point at the new investments' rows
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ZOVEV_INVEST WHERE PK_ZOVEV_INVEST >= 500"), QStringList{"0"});
    // The inner join goes through the row key, not through the code. A movement whose
    // FK_ZOVEV_INVEST was left null or kept an old key would drop out of the result, so two rows
    // with the right NUM_INVEST prove both links.
    EXPECT_EQ(
        linhas("SELECT M.DB, M.CODIGO, M.CODIGOINVEST, M.TIPOOPERACAO, M.DATAMOV, M.NUMAUTORIZACAO, M.VALOR, M.QTDEQUOTAS, "
               "I.NUM_INVEST FROM ZOVEV_INVEST_MOV M JOIN ZOVEV_INVEST I ON I.PK_ZOVEV_INVEST = M.FK_ZOVEV_INVEST "
               "ORDER BY M.CODIGO"),
        (QStringList{"1|10|3|1|2025-01-02|A1|1000.00|-|111/2024", "1|11|7|2|2025-03-04|A2|250.10|12,0000000001|222/2025"}));
    // NOMEARQ and NUMDOC arrive, while the three columns about the stored file read as null
    // although the source row had values in them.
    EXPECT_EQ(
        linhas("SELECT DB, CODIGO, CODIGOINVEST, NOMEARQ, NUMDOC, ARQDIGITAL, TPARQDIGITAL, ID_FX_ARQUIVO FROM ZOVEV_INVEST_DOC"),
        QStringList{"1|4|7|EXTRATO.PDF|9|-|-|-"});
    // An empty source still clears the target: the open partition's policy with code 9 is deleted
    // even though nothing comes to replace it.
    EXPECT_EQ(linhas("SELECT COUNT(*) FROM ZOVEV_RPPS_POL"), QStringList{"0"});

    // each sequence holds the table's highest code, of every partition (0 for the emptied table)
    EXPECT_EQ(linhas("SELECT GEN_ID(GEN_ZOVEV_INVEST, 0), GEN_ID(GEN_ZOVEV_INVEST_MOV, 0), GEN_ID(GEN_ZOVEV_INVEST_DOC, 0), "
                     "GEN_ID(GEN_ZOVEV_RPPS_POL, 0) FROM RDB$DATABASE"),
              QStringList{"7|11|4|0"});
    // and the next row the trigger numbers continues after it
    EXPECT_EQ(proximoCodigo("ZOVEV_INVEST", "NUM_INVEST", "'NOVA'"), 8);
    // Reading a generator with GEN_ID and a step of 0 does not advance it, so the check above used
    // up no number: the highest movement code is 11 and the next row gets 12.
    EXPECT_EQ(
        proximoCodigo("ZOVEV_INVEST_MOV", "CODIGOINVEST, TIPOOPERACAO, DATAMOV, NUMAUTORIZACAO", "3, 1, '2026-02-01', 'N'"),
        12);
    EXPECT_EQ(proximoCodigo("ZOVEV_INVEST_DOC", "CODIGOINVEST, TIPODOC, DATADOC", "3, 1, '2026-02-01'"), 5);
    // The generator follows the table as it is now, not the codes it once held. The deleted policy
    // had code 9, the table is empty, the generator went back to 0 and the next code is 1.
    EXPECT_EQ(proximoCodigo("ZOVEV_RPPS_POL", "ANO", "'2026'"), 1);
}

// The import writes through the same chain the screens use, so a row still waiting in that dataset
// could be applied together with the copied ones. This case shows that such leftovers are
// discarded first.
TEST_F(Importacao, AChangeLeftPendingInTheChainIsNotWritten)
{
    noAnterior(
        "INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST, TIPO, ENTIDADE, MES) VALUES (1, 3, 3, 'ANTERIOR', '7', 3, '12')");
    // a screen's save that was refused leaves its row pending in CDSInvest
    TClientDataSet& cds = cadeias->cds("CDSInvest");
    cds.open();
    cds.append();
    cds.setValue("NUM_INVEST", QStringLiteral("PENDENTE"));
    cds.setValue("ENTIDADE", 3);
    // After post the row exists in the dataset but has not been applied to the database. The
    // assertion below makes sure of that state, since without a pending change the case would
    // prove nothing.
    cds.post();
    ASSERT_TRUE(cds.hasChanges());

    importa({"18.01"});
    // One row is left, the imported one. 'PENDENTE' was neither written nor counted as a refusal.
    EXPECT_EQ(linhas("SELECT DB, CODIGO, NUM_INVEST FROM ZOVEV_INVEST"), QStringList{"1|3|ANTERIOR"});
    EXPECT_FALSE(cds.active()) << "closed, so that the screen reads the table again";
}

TEST_F(Importacao, AnotherPartitionsRowsStayOutOfTheChainAndOfTheImport)
{
    noAnterior("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 3, 'ANTERIOR')");
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (2, 3, 5, 'DA OUTRA')");
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (2, 3, 6, 'FICA')");
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 7, 'TROCADA')");
    // the chain lists the open partition's rows only: another partition's cannot be edited
    TClientDataSet& cds = cadeias->cds("CDSInvest");
    cds.open();
    // Three rows are in the table, codes 5 and 6 of partition 2 and code 7 of partition 1, and the
    // chain sees just the last. The two locate calls confirm that the others cannot be reached
    // through it.
    EXPECT_EQ(cds.recordCount(), 1);
    EXPECT_FALSE(cds.locate("CODIGO", fb::Value(5)));
    EXPECT_FALSE(cds.locate("CODIGO", fb::Value(6)));

    EXPECT_TRUE(importa({"18.01"}).naoImportados.isEmpty());
    EXPECT_EQ(linhas("SELECT DB, CODIGO, NUM_INVEST FROM ZOVEV_INVEST ORDER BY CODIGO"),
              (QStringList{"1|3|ANTERIOR", "2|5|DA OUTRA", "2|6|FICA"}));
}

// A missing column is a database error, not a refused row, so the import stops with an exception
// instead of showing a message and going on. The three tables stand for a unit already done, the
// failing one and one still to come.
TEST_F(Importacao, APreviousTableWithoutAColumnOfTheChainEndsTheImport)
{
    noAnterior("INSERT INTO ZOVEV_RPPS_POL (DB, EMPRESA, CODIGO, ANO) VALUES (1, 3, 4, '2025')");
    noAnterior("INSERT INTO ZOVEV_RPPS_RESP (DB, EMPRESA, CODIGO, PESS_MATRICULA) VALUES (1, 3, 6, '123')");
    noAnterior("INSERT INTO ZOVEV_RPPS_RESERVA (DB, EMPRESA, CODIGO, NUMATA) VALUES (1, 3, 8, 'ATA 8')");
    // an older previous exercise: its managers' table has no certificate date yet
    noAnterior("ALTER TABLE ZOVEV_RPPS_RESP DROP DATAVALCERT");
    noAtual("INSERT INTO ZOVEV_RPPS_POL (DB, EMPRESA, CODIGO, ANO) VALUES (1, 3, 9, '2026')");
    noAtual("INSERT INTO ZOVEV_RPPS_RESP (DB, EMPRESA, CODIGO, PESS_MATRICULA) VALUES (1, 3, 2, '999')");
    noAtual("INSERT INTO ZOVEV_RPPS_RESERVA (DB, EMPRESA, CODIGO, NUMATA) VALUES (1, 3, 3, 'ATA 3')");

    // The units run as 18.04, 18.06 and 18.07, and the second one fails. The result object is lost
    // with the exception, so what happened can be read from the tables alone.
    EXPECT_ANY_THROW(importa({"18.04", "18.06", "18.07"}));
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();
    // The failed unit's transaction has to be rolled back before the exception leaves the import;
    // otherwise the shared connection would stay inside it and the deletes would remain undecided.
    EXPECT_FALSE(conn->inTransaction());
    // the policy imported before stays; the managers came back; the reserves were not reached
    EXPECT_EQ(linhas("SELECT CODIGO, ANO FROM ZOVEV_RPPS_POL"), QStringList{"4|2025"});
    // Manager 2 had already lost its place to the copy when the error came, and the rollback
    // brought it back. Code 6 of the previous exercise is absent.
    EXPECT_EQ(linhas("SELECT CODIGO, PESS_MATRICULA FROM ZOVEV_RPPS_RESP"), QStringList{"2|999"});
    EXPECT_EQ(linhas("SELECT CODIGO, NUMATA FROM ZOVEV_RPPS_RESERVA"), QStringList{"3|ATA 3"});
}

TEST_F(Importacao, AgreementsKeepLawDatesAndPdfButNotTheirAnnulmentAmountOrRelink)
{
    noAnterior("INSERT INTO ZOVEV_RPPS_PARC (DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, PARC_DATAINICIO, PARC_DATAFIM, "
               "PARC_TOTALDEVIDO, NOMEARQ, ARQDIGITAL, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO, LEI_NUMERO_PARC, "
               "LEI_ANO_PARC, PARC_NUMERO_PARC) VALUES (1, 3, '12', '2023', '1', '2023-05-01', '2027-04-30', 1000.00, "
               "'ACORDO.PDF', x'25504446', '2025-06-01', 10.00, 'REVISTO', '13', '2024', '2')");
    // Installment 2 is inserted before installment 1 on purpose, so that the order of entry
    // differs from the order of the numbers and the check on the copied order can tell them apart.
    for (const char* parcela : {"2", "1"})
        noAnterior(QStringLiteral("INSERT INTO ZOVEV_RPPS_PARC_MOV (DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, NUMPARCELA, "
                                  "VALPAGO) VALUES (1, 3, '12', '2023', '1', %1, 20.00)")
                       .arg(QLatin1String(parcela)));
    noAtual("INSERT INTO ZOVEV_RPPS_PARC (DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (1, 3, '99', '2026')");

    EXPECT_TRUE(importa({"18.17", "18.18"}).naoImportados.isEmpty());
    // The annulment date and reason survive, but the annulment amount 10.00 and the three columns
    // ending in _PARC come out null. The PDF bytes are copied here, unlike those of the investment
    // documents.
    EXPECT_EQ(linhas("SELECT DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, PARC_DATAINICIO, PARC_DATAFIM, PARC_TOTALDEVIDO, "
                     "NOMEARQ, ARQDIGITAL, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO, LEI_NUMERO_PARC, LEI_ANO_PARC, "
                     "PARC_NUMERO_PARC FROM ZOVEV_RPPS_PARC"),
              QStringList{"1|3|12|2023|1|2023-05-01|2027-04-30|1000.00|ACORDO.PDF|%PDF|2025-06-01|-|REVISTO|-|-|-"});
    // read in the source order, and entered as the previous exercise keyed them
    EXPECT_EQ(
        linhas("SELECT LEI_NUMERO, LEI_ANO, NUMPARCELA, VALPAGO FROM ZOVEV_RPPS_PARC_MOV ORDER BY PK_ZOVEV_RPPS_PARC_MOV"),
        (QStringList{"12|2023|2|20.00", "12|2023|1|20.00"}));
    // the screens' chains read their tables as before
    TClientDataSet& parc = cadeias->cds("CdsRppsParc");
    parc.open();
    EXPECT_EQ(parc.recordCount(), 1);
    TClientDataSet& mov = cadeias->cds("CdsRppsParcMov");
    mov.open();
    EXPECT_EQ(mov.recordCount(), 2);
    // The screen's chain stands on installment 2 after opening, the one entered first in the
    // previous exercise. A copy sorted by number would make this 1.
    EXPECT_EQ(mov.value("NUMPARCELA").toInt(), 2);
}

// Dues of the previous exercise and what was paid of them: fully paid, partly paid, a due of
// zero without payments, one not paid at all.
class Devidos : public Importacao
{
protected:
    void SetUp() override
    {
        Importacao::SetUp();
        // The marker %1 occurs twice in the text and both places receive the month, so month 2
        // gets the justification 'J2'. MESCONTABILIZACAO is 7 in all four dues, which lets the
        // cases see that the copy leaves it empty.
        for (const auto& [mes, valor] :
             {std::pair{"1", "100.00"}, std::pair{"2", "100.00"}, std::pair{"3", "0"}, std::pair{"4", "50.00"}})
            noAnterior(QStringLiteral("INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR, "
                                      "JUSTIFICATIVA, MESCONTABILIZACAO) VALUES (1, 3, 2025, %1, 1, %2, 'J%1', 7)")
                           .arg(QLatin1String(mes), QLatin1String(valor)));
        // Together with the next payment this settles month 1: 60.00 and 40.00 make up the due of
        // 100.00. Neither payment alone would, so the amounts have to be summed per due.
        noAnterior("INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, MESPAGTO, VALORPRINCIPAL) "
                   "VALUES (1, 3, 2025, 1, 1, 2, 60.00)");
        noAnterior("INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, MESPAGTO, VALORPRINCIPAL) "
                   "VALUES (1, 3, 2025, 1, 1, 3, 40.00)");
        // Month 2 has 60.00 paid out of 100.00 and therefore still counts as open. Adding the
        // 40.00 of partition 2 would bring it to exactly 100.00, so a sum taken across partitions
        // would wrongly leave this due behind.
        noAnterior("INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, MESPAGTO, VALORPRINCIPAL) "
                   "VALUES (1, 3, 2025, 2, 1, 3, 60.00)");
        // a payment of partition 2 matching the partly paid due: it neither counts nor travels
        noAnterior("INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, MESPAGTO, VALORPRINCIPAL) "
                   "VALUES (2, 3, 2025, 2, 1, 3, 40.00)");
        noAtual(
            "INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR) VALUES (1, 3, 2026, 1, 1, 9.99)");
        // MESPAGTO is left out, so this payment reads with a dash in that place. That makes it
        // easy to recognise when a rollback has to bring it back.
        noAtual(
            "INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALORPRINCIPAL) VALUES (1, 3, 2026, 1, 1, 9.99)");
    }
    // Rows are sorted by month alone, across exercises. A due of 2026 month 1 therefore comes
    // before one of 2025 month 2, which explains the order in the expected lists.
    QStringList devidos()
    {
        return linhas("SELECT DB, EXERCICIO, MES, VALOR, JUSTIFICATIVA, MESCONTABILIZACAO FROM ZOVEV_RPPS_DEVIDO ORDER BY MES");
    }
    QStringList pagos()
    {
        return linhas("SELECT DB, EXERCICIO, MES, MESPAGTO, VALORPRINCIPAL FROM ZOVEV_RPPS_PAGO ORDER BY MES, MESPAGTO");
    }
};

// Month 1 is covered by its payments, and month 3 with its due of zero counts as paid without any,
// so both stay behind. Months 2 and 4 go.
TEST_F(Devidos, WithoutPaidOnlyTheDuesNotFullyPaidGoWithTheirWholeValue)
{
    importa({"18.10", "18.11"});
    EXPECT_TRUE(rec.vazio()) << rec.textos().join("|").toStdString();
    // Month 2 arrives with 100.00, not with the 40.00 still owed, because its payment of 60.00
    // travels along and the balance follows from the two tables together.
    EXPECT_EQ(devidos(), (QStringList{"1|2025|2|100.00|J2|-", "1|2025|4|50.00|J4|-"}));
    // the payments of the dues left behind are dropped
    EXPECT_EQ(pagos(), QStringList{"1|2025|2|3|60.00"});
}

// With pagos set the test of what was paid no longer matters, so even the zero due of month 3
// goes. The limit to the open partition still holds, and the payment of partition 2 is missing
// from the result.
TEST_F(Devidos, WithPaidEveryDueAndEveryPaymentGo)
{
    importa({"18.10", "18.11"}, true);
    EXPECT_EQ(devidos(),
              (QStringList{"1|2025|1|100.00|J1|-", "1|2025|2|100.00|J2|-", "1|2025|3|0.00|J3|-", "1|2025|4|50.00|J4|-"}));
    EXPECT_EQ(pagos(), (QStringList{"1|2025|1|2|60.00", "1|2025|1|3|40.00", "1|2025|2|3|60.00"}));
}

// With 18.11 chosen and 18.10 not, the dues table is left as it is and decides which payments may
// come. The import must not bring payments whose due does not exist here.
TEST_F(Devidos, PaymentsAloneGoOnlyForTheDuesTheCurrentExerciseHolds)
{
    noAtual(
        "INSERT INTO ZOVEV_RPPS_DEVIDO (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, VALOR) VALUES (1, 3, 2025, 2, 1, 100.00)");
    importa({"18.11"});
    // Both current dues are untouched: the 2025 one has no justification, which shows that it is
    // the row inserted above and not a copy from the previous exercise.
    EXPECT_EQ(devidos(), (QStringList{"1|2026|1|9.99|-|-", "1|2025|2|100.00|-|-"}));
    // Month 1 exists here for 2026 only, so the 2025 payments of month 1 find no due: the exercise
    // is part of the match. The old payment of 9.99 is deleted although its due remains.
    EXPECT_EQ(pagos(), QStringList{"1|2025|2|3|60.00"});
}

TEST_F(Devidos, ARefusedPaymentBringsTheDuesBackToo)
{
    // a payment whose amount the current column cannot hold
    noAtual("ALTER TABLE ZOVEV_RPPS_PAGO ADD CONSTRAINT CK_PAGO_LIMITE CHECK (VALORPRINCIPAL < 50)");
    // Month 2 is the one paid due that goes, and its 60.00 breaks the limit of 50. By then the old
    // rows are deleted and the new dues copied, all in the same transaction.
    const ResultadoImportacao r = importa({"18.10", "18.11"});
    EXPECT_EQ(rec.textos(), QStringList{"Erro ao Gravar o Registro 18.11 !"});
    // One message is shown, naming the table that failed, but both items are listed as not
    // imported because they form one unit and share its fate.
    EXPECT_EQ(r.naoImportados, (QStringList{"18.10 - Valor Devido ao RPPS", "18.11 - Valor Pago"}));
    EXPECT_EQ(devidos(), QStringList{"1|2026|1|9.99|-|-"});
    EXPECT_EQ(pagos(), QStringList{"1|2026|1|-|9.99"});
}

TEST_F(Importacao, ARefusedTableComesBackWhileTheOthersCommit)
{
    // the profitability of an investment is unique by code across partitions: partition 2 keeps 7
    noAtual("INSERT INTO ZOVEV_INVEST_RENTAB (DB, EMPRESA, CODIGO, PERCRENTAB) VALUES (2, 3, 7, 1.0000)");
    // This row is deleted before the copy is tried, and the refusal has to bring it back. Its code
    // 4 differs from the incoming 7, so the two cannot be confused in the result.
    noAtual("INSERT INTO ZOVEV_INVEST_RENTAB (DB, EMPRESA, CODIGO, PERCRENTAB) VALUES (1, 3, 4, 2.0000)");
    noAnterior("INSERT INTO ZOVEV_INVEST_RENTAB (DB, EMPRESA, CODIGO, PERCRENTAB) VALUES (1, 3, 7, 5.5000)");
    noAnterior("INSERT INTO ZOVEV_RPPS_RENTABTOTAL (DB, EMPRESA, EXERCICIO, PERCMETA, PERCMETALIQ, PERCRENTAB) "
               "VALUES (1, 3, '2025', 6.0000, 5.0000, 4.0000)");
    noAtual("INSERT INTO ZOVEV_RPPS_RENTABTOTAL (DB, EMPRESA, EXERCICIO, PERCMETA) VALUES (1, 3, '2026', 1.0000)");

    // The incoming code 7 meets the 7 that partition 2 keeps, and the delete cannot clear that one
    // because it covers the open partition alone. The other table forms its own unit and commits
    // regardless.
    const ResultadoImportacao r = importa({"18.09", "18.15"});
    EXPECT_EQ(rec.textos(), QStringList{"Erro ao Gravar o Registro 18.15 !"});
    EXPECT_EQ(r.naoImportados, QStringList{"18.15 - Rentabilidade do Exercício Anterior"});
    EXPECT_EQ(MensagemFinalImportacao(r), QStringLiteral("Procedimento Realizado, com Erros !\r\rItens Não Importados:\r"
                                                         "18.15 - Rentabilidade do Exercício Anterior"));
    EXPECT_EQ(linhas("SELECT DB, CODIGO, PERCRENTAB FROM ZOVEV_INVEST_RENTAB ORDER BY DB"),
              (QStringList{"1|4|2.0000", "2|7|1.0000"}));
    EXPECT_EQ(linhas("SELECT DB, EMPRESA, EXERCICIO, PERCMETA, PERCMETALIQ, PERCRENTAB FROM ZOVEV_RPPS_RENTABTOTAL"),
              QStringList{"1|3|2025|6.0000|5.0000|4.0000"});
    EXPECT_EQ(MensagemFinalImportacao({}), QStringLiteral("Procedimento Realizado"));
}

TEST_F(Importacao, ARowTheCurrentTableCannotTakeRefusesThatTableOnly)
{
    // the current exercise requires the reserve's act number, the previous one did not
    noAtual("ALTER TABLE ZOVEV_RPPS_RESERVA ALTER COLUMN NUMATA SET NOT NULL");
    noAtual("INSERT INTO ZOVEV_RPPS_RESERVA (DB, EMPRESA, CODIGO, NUMATA) VALUES (1, 3, 2, 'ATA 1')");
    // A null act number was allowed in the previous exercise. The current column now rejects it,
    // so the apply refuses the row, which is a refusal with a message and not an exception.
    noAnterior("INSERT INTO ZOVEV_RPPS_RESERVA (DB, EMPRESA, CODIGO, NUMATA) VALUES (1, 3, 5, NULL)");
    noAnterior("INSERT INTO ZOVEV_RPPS_RESP (DB, EMPRESA, CODIGO, PESS_MATRICULA) VALUES (1, 3, 6, '123')");

    const ResultadoImportacao r = importa({"18.06", "18.07"});
    EXPECT_EQ(rec.textos(), QStringList{"Erro ao Gravar o Registro 18.07 !"});
    EXPECT_EQ(r.naoImportados, QStringList{"18.07 - Reservas Constituídas"});
    EXPECT_EQ(linhas("SELECT CODIGO, NUMATA FROM ZOVEV_RPPS_RESERVA"), QStringList{"2|ATA 1"});
    // The managers' table was committed as a unit of its own, so the refusal of the reserves does
    // not undo it.
    EXPECT_EQ(linhas("SELECT CODIGO, PESS_MATRICULA FROM ZOVEV_RPPS_RESP"), QStringList{"6|123"});
}

// The tax family: inscriptions, executions and write-offs of the open partition replaced as one.
class DividaAtiva : public Importacao
{
protected:
    // The previous family is linked by code: execution 20 and write-off 12 both refer to
    // inscription 30. The current one uses 2, 3 and 4, so no code is shared and the origin of a
    // row can be seen from its number. One non-tax inscription on each side serves as a control.
    void SetUp() override
    {
        Importacao::SetUp();
        noAnterior("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR, ANOREF, TIPO, CODRE) "
                   "VALUES (1, 3, 30, 1500.00, '2024', 'I', '1112.50.0.1.00.00.00.00')");
        noAnterior(
            "INSERT INTO ZOVEV_EXECDIVTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOREXEC, SITUACAO) VALUES (1, 3, 20, 30, 300.00, '1')");
        noAnterior(
            "INSERT INTO ZOVEV_BXDIVTRIB (DB, EMPRESA, CODIGO, CODINSC, VLRPRINCIPAL, MODALIDADE) VALUES (1, 3, 12, 30, 100.00, '01')");
        noAnterior("INSERT INTO ZOVEV_INSCDIVNTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (1, 3, 80, 10.00)");
        noAtual("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (1, 3, 2, 1.00)");
        noAtual("INSERT INTO ZOVEV_EXECDIVTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOREXEC) VALUES (1, 3, 3, 2, 1.00)");
        noAtual("INSERT INTO ZOVEV_BXDIVTRIB (DB, EMPRESA, CODIGO, CODINSC, VLRPRINCIPAL) VALUES (1, 3, 4, 2, 1.00)");
        noAtual("INSERT INTO ZOVEV_INSCDIVNTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (1, 3, 5, 5.00)");
    }
    // Puts the three tables into one list, with a letter telling them apart. The inscriptions fill
    // the last column with a literal dash, since the parts of a union need the same number of
    // columns. Sorting by position places B before E before I.
    QStringList familia()
    {
        return linhas("SELECT 'I', DB, CODIGO, VALOR, '-' FROM ZOVEV_INSCDIVTRIB UNION ALL "
                      "SELECT 'E', DB, CODIGO, VALOREXEC, CODINSC FROM ZOVEV_EXECDIVTRIB UNION ALL "
                      "SELECT 'B', DB, CODIGO, VLRPRINCIPAL, CODINSC FROM ZOVEV_BXDIVTRIB ORDER BY 1, 2, 3");
    }
};

TEST_F(DividaAtiva, OnlyTheCheckedFamilyIsReplaced)
{
    const ResultadoImportacao r = importa({"09.01"});
    EXPECT_TRUE(r.naoImportados.isEmpty());
    EXPECT_EQ(familia(), (QStringList{"B|1|12|100.00|30", "E|1|20|300.00|30", "I|1|30|1500.00|-"}));
    EXPECT_EQ(linhas("SELECT CODIGO, VALOR FROM ZOVEV_INSCDIVNTRIB"), QStringList{"5|5.00"})
        << "the non-tax family is untouched";
    // Each table of the family has a generator of its own: the highest execution code is 20, so
    // the next is 21, and the write-offs go from 12 to 13.
    EXPECT_EQ(proximoCodigo("ZOVEV_EXECDIVTRIB", "CODINSC", "30"), 21);
    EXPECT_EQ(proximoCodigo("ZOVEV_BXDIVTRIB", "CODINSC", "30"), 13);
}

// One table of a family refused (another partition keeps a code its copy brings): its own
// message, the whole family back as it was, the other family imported.
struct RecusaNaFamilia
{
    // Table in which partition 2 takes the code beforehand. It also names the test instance, so it
    // must differ between the parameter sets.
    const char* tabela;
    // Has to equal a code the previous exercise's family holds in that table, for example 30 for
    // the tax inscriptions. With any other number nothing would collide and the import would
    // succeed.
    int codigo;
    const char* mensagem;
    const char* item;
    // Table name ending, TRIB or NTRIB, which valores appends to the three prefixes.
    const char* recusada;  // the family that comes back
    const char* importada; // the other family
};

class DividaAtivaRecusada : public DividaAtiva, public ::testing::WithParamInterface<RecusaNaFamilia>
{
protected:
    // Completes the non-tax family with executions and write-offs on both sides, so that either
    // family has three filled tables and can play the refused or the imported part.
    void SetUp() override
    {
        DividaAtiva::SetUp();
        noAnterior("INSERT INTO ZOVEV_EXECDIVNTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOR) VALUES (1, 3, 81, 80, 11.00)");
        noAnterior("INSERT INTO ZOVEV_BXDIVNTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOR) VALUES (1, 3, 82, 80, 12.00)");
        noAtual("INSERT INTO ZOVEV_EXECDIVNTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOR) VALUES (1, 3, 6, 5, 6.00)");
        noAtual("INSERT INTO ZOVEV_BXDIVNTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOR) VALUES (1, 3, 7, 5, 7.00)");
    }
    // Reads the column VALOR in all three tables. The tax executions and write-offs were seeded
    // through VALOREXEC and VLRPRINCIPAL, so their VALOR shows as a dash, and the expected lists
    // for TRIB contain it.
    QStringList valores(const char* sufixo)
    {
        return linhas(QStringLiteral("SELECT 'I', DB, CODIGO, VALOR FROM ZOVEV_INSCDIV%1 UNION ALL "
                                     "SELECT 'E', DB, CODIGO, VALOR FROM ZOVEV_EXECDIV%1 UNION ALL "
                                     "SELECT 'B', DB, CODIGO, VALOR FROM ZOVEV_BXDIV%1 ORDER BY 1, 2, 3")
                          .arg(QLatin1String(sufixo)));
    }
};

TEST_P(DividaAtivaRecusada, OnlyItsFamilyComesBackWithTheTablesMessage)
{
    const RecusaNaFamilia& c = GetParam();
    noAtual(QStringLiteral("INSERT INTO %1 (DB, EMPRESA, CODIGO, VALOR) VALUES (2, 3, %2, 9.00)")
                .arg(QLatin1String(c.tabela))
                .arg(c.codigo));
    // Taken after the blocking row was inserted, so that row belongs to the state that must come
    // back. The comparison thus covers the restored partition 1 and the untouched partition 2.
    const QStringList antes = valores(c.recusada);

    const ResultadoImportacao r = importa({"09.01", "09.02"});
    EXPECT_EQ(rec.textos(), QStringList{QString::fromUtf8(c.mensagem)});
    EXPECT_EQ(r.naoImportados, QStringList{QString::fromUtf8(c.item)});
    EXPECT_EQ(valores(c.recusada), antes);
    // The blocking row lies in the other family, so the imported one holds nothing but the three
    // rows of the previous exercise.
    if (QLatin1String(c.importada) == QLatin1String("TRIB"))
        EXPECT_EQ(valores("TRIB"), (QStringList{"B|1|12|-", "E|1|20|-", "I|1|30|1500.00"}));
    else
        EXPECT_EQ(valores("NTRIB"), (QStringList{"B|1|82|12.00", "E|1|81|11.00", "I|1|80|10.00"}));
}

// The six sets let each table of both families fail once, whether it is copied first, second or
// last. The codes repeat those seeded by the two SetUp methods, so changing a code there means
// changing it here. The last argument turns the table name into the instance name.
INSTANTIATE_TEST_SUITE_P(
    Tabelas, DividaAtivaRecusada,
    ::testing::Values(RecusaNaFamilia{"ZOVEV_INSCDIVTRIB", 30, "Erro ao Gravar o Registro 09.01 Inscricao !",
                                      "09.01 - Tributária", "TRIB", "NTRIB"},
                      RecusaNaFamilia{"ZOVEV_EXECDIVTRIB", 20, "Erro ao Gravar o Registro 09.01 Execução !",
                                      "09.01 - Tributária", "TRIB", "NTRIB"},
                      RecusaNaFamilia{"ZOVEV_BXDIVTRIB", 12, "Erro ao Gravar o Registro 09.01 Baixa !", "09.01 - Tributária",
                                      "TRIB", "NTRIB"},
                      RecusaNaFamilia{"ZOVEV_INSCDIVNTRIB", 80, "Erro ao Gravar o Registro 09.02 Inscricao !",
                                      "09.02 - Não Tributária", "NTRIB", "TRIB"},
                      RecusaNaFamilia{"ZOVEV_EXECDIVNTRIB", 81, "Erro ao Gravar o Registro 09.02 Execução !",
                                      "09.02 - Não Tributária", "NTRIB", "TRIB"},
                      RecusaNaFamilia{"ZOVEV_BXDIVNTRIB", 82, "Erro ao Gravar o Registro 09.02 Baixa !",
                                      "09.02 - Não Tributária", "NTRIB", "TRIB"}),
    [](const ::testing::TestParamInfo<RecusaNaFamilia>& i) { return std::string(i.param.tabela); });

TEST_F(DividaAtiva, ACodeAnotherPartitionUsesRefusesTheWholeFamily)
{
    noAtual("INSERT INTO ZOVEV_INSCDIVTRIB (DB, EMPRESA, CODIGO, VALOR) VALUES (2, 3, 40, 2.00)");
    // Execution 20 clashes with the one the copy brings, while inscription 40 does not clash with
    // 30. The inscriptions are therefore copied without trouble and the failure comes at the
    // second table.
    noAtual("INSERT INTO ZOVEV_EXECDIVTRIB (DB, EMPRESA, CODIGO, CODINSC, VALOREXEC) VALUES (2, 3, 20, 40, 2.00)");
    const QStringList antes = familia();

    const ResultadoImportacao r = importa({"09.01", "09.02"});
    EXPECT_EQ(rec.textos(), QStringList{"Erro ao Gravar o Registro 09.01 Execução !"});
    EXPECT_EQ(r.naoImportados, QStringList{"09.01 - Tributária"});
    EXPECT_EQ(familia(), antes) << "the inscriptions copied before the refusal went back with the deletes";
    EXPECT_EQ(linhas("SELECT DB, CODIGO, VALOR FROM ZOVEV_INSCDIVNTRIB"), QStringList{"1|80|10.00"});
    // set after the rollback too, above every partition's codes
    EXPECT_EQ(proximoCodigo("ZOVEV_INSCDIVTRIB", "VALOR", "1"), 41);
    // The rollback leaves partition 1 with execution 3, but partition 2 still holds 20, so the
    // next code is 21. A generator set from the open partition alone would give 4 and later run
    // into 20.
    EXPECT_EQ(proximoCodigo("ZOVEV_EXECDIVTRIB", "CODINSC", "2"), 21);
}

TEST_F(Importacao, APreviousExerciseThatCannotOpenIsReportedBeforeAnyDelete)
{
    noAtual("INSERT INTO ZOVEV_INVEST (DB, EMPRESA, CODIGO, NUM_INVEST) VALUES (1, 3, 1, 'FICA')");
    TFDConnection ausente;
    // Takes over the working connection's parameters and changes the database path alone, so that
    // the missing file is the reason the connection fails.
    ausente.params() = anterior.params();
    ausente.params().database = anterior.folder() + QStringLiteral("/ZEVA2024.FDB");
    TImportarRpps imp(*cadeias, *conn, ausente);
    PedidoImportacao p;
    p.itens = {QStringLiteral("18.01")};
    // The import object is built directly here because importa is tied to the connection that
    // works. Opening the previous exercise has to come before the first delete, or the open
    // partition could be emptied with nothing to fill it.
    EXPECT_ANY_THROW(imp.Importa(p));
    EXPECT_EQ(linhas("SELECT CODIGO, NUM_INVEST FROM ZOVEV_INVEST"), QStringList{"1|FICA"});
    EXPECT_FALSE(conn->inTransaction());
}

// The failure messages of the active-debt families name the item and the table.
TEST(ImportacaoItens, DebtFamiliesNameEachTableInTheirMessages)
{
    QStringList rotulos, cadeias;
    for (const ItemImportacao& i : ItensImportacao())
        if (i.grupo == GrupoImportacao::DividaAtiva)
            for (const TabelaImportacao& t : i.tabelas) {
                rotulos << t.rotulo;
                // Joins the table with its chain, so that one comparison catches a chain paired
                // with the wrong table as well as a changed order.
                cadeias << t.tabela + QLatin1Char('/') + t.cadeia;
            }
    EXPECT_EQ(rotulos, (QStringList{"09.01 Inscricao", "09.01 Execução", "09.01 Baixa", "09.02 Inscricao", "09.02 Execução",
                                    "09.02 Baixa"}));
    EXPECT_EQ(cadeias, (QStringList{"ZOVEV_INSCDIVTRIB/CdsInscDivTrib", "ZOVEV_EXECDIVTRIB/CdsExecDivTrib",
                                    "ZOVEV_BXDIVTRIB/CdsBxDivTrib", "ZOVEV_INSCDIVNTRIB/CdsInscDivNTrib",
                                    "ZOVEV_EXECDIVNTRIB/CdsExecDivNTrib", "ZOVEV_BXDIVNTRIB/CdsBxDivNTrib"}));
}

// Every generator the import sets is the one the table's insert trigger draws from.
TEST_F(Importacao, GeneratorsAreTheOnesTheTriggersUse)
{
    fb::Transaction tr(*attAtual);
    for (const auto& [tabela, gerador] : GeradoresImportacao()) {
        // Asks the database's own catalog whether an insert trigger of the table depends on the
        // sequence. A wrong name in the list would otherwise go unnoticed: the import would set
        // one sequence while the trigger draws from another.
        const fb::Value usa = tr.queryValue(
            "SELECT COUNT(*) FROM RDB$TRIGGERS T JOIN RDB$DEPENDENCIES D ON D.RDB$DEPENDENT_NAME = T.RDB$TRIGGER_NAME "
            "WHERE T.RDB$RELATION_NAME = ? AND T.RDB$TRIGGER_TYPE = 1 AND D.RDB$DEPENDED_ON_TYPE = 14 "
            "AND D.RDB$DEPENDED_ON_NAME = ?",
            {fb::Value(tabela), fb::Value(gerador)});
        // The query counts dependency rows, so more than one is acceptable; zero means that the
        // pair does not belong together.
        EXPECT_GE(usa.toInt64(), 1) << tabela.toStdString() << " / " << gerador.toStdString();
    }
    // and every code table of the items has one
    for (const ItemImportacao& i : ItensImportacao())
        for (const TabelaImportacao& t : i.tabelas)
            if (t.ordem == QStringList{"CODIGO"} && t.tabela != QLatin1String("ZOVEV_INVEST_RENTAB")) {
                // The loop above checks just the pairs that are listed, so this one catches a
                // table missing from the list. It takes the tables read in order of CODIGO alone
                // and leaves out ZOVEV_INVEST_RENTAB by name.
                EXPECT_FALSE(GeradorDaTabela(t.tabela).isEmpty()) << t.tabela.toStdString();
            }
}

} // namespace

} // namespace teste_importarrpps
