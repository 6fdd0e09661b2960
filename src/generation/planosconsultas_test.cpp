// The plan check: the engine's own plans of queries on the program's schema, with and
// without the movement tables' join-key indexes, and the reading of plan texts.
#include "support/bancofbteste.h"
#include "generation/consultasregistradas.h"
#include "generation/escritores/empenho_comum.h"
#include "generation/escritores/licitacao_comum.h"
#include "generation/framework/contextorodada.h"
#include "generation/planosconsultas.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_planosconsultas {

namespace {

// The `?` marks need no values here because the statement is prepared and not executed: Firebird
// chooses the plan when it prepares the text. The plan is returned as a string of its own, so
// callers can go on using it after the statement and the transaction have gone out of scope.
QString planoDe(fb::Attachment& att, const QString& sql)
{
    // A transaction per call means that each plan is made on the schema as last committed. The
    // tests rely on this: they plan a query, drop an index through derrubarIndices and plan the
    // same text again on the same attachment, expecting a different plan.
    fb::Transaction tr(att);
    const fb::Statement st(tr, sql);
    // The `true` asks for the explained form, the indented tree whose lines carry "->". The parser
    // takes a line without an arrow as a section heading, so a plan in the short one-line form
    // would give no findings, and every case that expects an empty list would pass without having
    // checked anything.
    const QString plano = st.plan(true);
    tr.commit();
    return plano;
}

// The names go into the text unquoted, so Firebird folds them to upper case; they have to be the
// schema's own index names, since DROP INDEX on a name that does not exist is an error. DROP INDEX
// also refuses an index that backs a primary, unique or foreign key, so the lists passed here can
// hold plain indexes alone.
void derrubarIndices(fb::Attachment& att, const QStringList& indices)
{
    // One transaction covers the whole list, so the drops take effect together: a query planned
    // afterwards meets the schema without any of the named indexes, not a half-way state.
    fb::Transaction tr(att);
    for (const QString& indice : indices)
        tr.execute(QStringLiteral("DROP INDEX ") + indice);
    // Firebird carries out schema changes at commit. Without this line the next planoDe, which
    // runs in a transaction of its own, would still find the indexes and the cases would be
    // planned on the wrong schema.
    tr.commit();
}

void derrubarIndice(fb::Attachment& att, const QString& indice)
{
    derrubarIndices(att, {indice});
}

// Each finding is cut down to "TABLE where", such as "ORDPAG subconsulta", so a case can state its
// result in one short string. The alias and the kind of access are dropped, so a full scan and a
// whole index walk of the same table look alike here. Duplicates stay: a table read whole in two
// places gives two equal strings, and the cases count on that.
QStringList resumo(const QList<TAchadoPlano>& achados)
{
    QStringList r;
    for (const TAchadoPlano& a : achados)
        r << a.tabela + QLatin1Char(' ') + a.onde;
    return r;
}

// A query planned on the database and its findings ("TABLE where").
struct CasoPlano
{
    // Goes into SCOPED_TRACE, so a failed comparison names its case. The cases of a test share one
    // EXPECT line, and the line number alone would not tell them apart.
    const char* nome;
    // A QString and not a character pointer, because many cases build their text from shared
    // pieces at run time. It may hold `?` marks, which stay without values since the text is only
    // planned.
    QString sql;
    // One "TABLE where" string per finding, with repeats written out as often as they occur. An
    // empty list states that no watched table is read whole per row. For conferirAchadosOrdenados
    // the strings must already stand in sorted order, because that function sorts the findings and
    // not this list.
    QStringList esperado;
};

// A plan's text and what is found in it.
struct CasoTextoDoPlano
{
    // The case's name in the trace of a failure, as in CasoPlano.
    const char* nome;
    // A plan written by hand in the engine's layout. The spaces before "->" carry meaning: the
    // arrow's column is the depth from which the parser works out which node is whose parent, so
    // changing the indentation of one line can move it to another branch and change the findings.
    const char* plano;
    // The format depends on the test that uses it: "TABLE where" when the plan goes through
    // AnalisarPlano, "TABLE alias access" when it goes through LeiturasInteirasPorExecucao, whose
    // findings have an empty `onde` and would say little in the first form.
    QStringList esperado;
};

// Each case's query planned on the database: its findings, in the plan's order, are the expected ones.
template <typename Casos>
void conferirAchados(fb::Attachment& att, const Casos& casos, const QStringList& tabelas = TabelasMovimento())
{
    // The table list given by a caller replaces the default one and does not add to it. A test
    // that passes two tables therefore sees findings for those two alone, even if the same plan
    // also reads another movement table whole per row.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The plan is kept in a variable because it serves twice: it is analysed, and it is
        // printed when the comparison fails, which is the quickest way to see what the engine
        // chose instead.
        const QString plano = planoDe(att, c.sql);
        // EXPECT and not ASSERT, so one wrong case does not hide the rest of the list. The
        // comparison includes the order, which is the order of the plan's lines; that suits cases
        // with a single finding, with equal findings, or with outer joins whose order the query
        // fixes.
        EXPECT_EQ(resumo(AnalisarPlano(plano, tabelas)), c.esperado) << plano.toStdString();
    }
}

// Each case's query planned on the database: its findings, sorted, are the expected ones.
template <typename Casos>
void conferirAchadosOrdenados(fb::Attachment& att, const Casos& casos, const QStringList& tabelas = TabelasMovimento())
{
    // For queries in which several tables are reported and the order of the plan's lines is no
    // part of what is checked. Sorting takes the order of joins and sub-queries out of the
    // comparison, while the number of findings per table still counts.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString plano = planoDe(att, c.sql);
        QStringList achados = resumo(AnalisarPlano(plano, tabelas));
        // The sort compares characters by their code, so a space comes before "_" and capital
        // letters come before "_" too. The expected lists must follow that: "DESSUB subconsulta"
        // stands before "DESSUB_RETENCAO subconsulta", and "CADPROLIC laço aninhado" before
        // "CADPRO_STATUS laço aninhado".
        achados.sort();
        EXPECT_EQ(achados, c.esperado) << plano.toStdString();
    }
}

// A commitment's amendments looked up per row, and a liquidation joined to the
// liquidation it annuls: one read per row of the month, each a whole table without
// the join-key indexes, a lookup with them.
const QString ConsultaAditivo
    = QStringLiteral("SELECT A.NEMPG, (SELECT FIRST 1 CA.TERMO FROM CONTRATOSADITAMENTO CA WHERE CA.CONTRATO = A.CONTRATO "
                     "AND CA.DB = A.DB ORDER BY CA.DTLAN DESC) AS TERMO FROM DESPES A WHERE A.DATAE >= ? AND A.DATAE < ?");
// VIEWLIQ is joined to itself: A gives the month's rows with a negative VADEM and E the row that
// A's NUMSUBA points to. The LEFT JOIN keeps a row of A whose partner is missing and fixes the
// order, with E read once per row of A. How E is reached is what the test looks at.
const QString ConsultaAnulacao = QStringLiteral(
    "SELECT A.NUMSUB, E.DATAE FROM VIEWLIQ A LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA "
    "AND E.DB = A.DB WHERE A.VADEM < 0 AND A.DATAE >= ? AND A.DATAE < ?");

// The two queries are planned before and after two indexes are dropped on the same database, with
// nothing else changed. The different findings can then be put down to the indexes, and the first
// half also shows that the check stays silent on the schema as it normally is.
TEST(PlanosConsultas, TheMovementIndexesTurnEveryRepeatedWholeReadIntoALookup)
{
    // The test has a database of its own, because dropping an index changes the schema for
    // whatever is planned on it afterwards. A shared one would make the results depend on the
    // order in which the tests run.
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    EXPECT_EQ(resumo(AnalisarPlano(planoDe(att, ConsultaAditivo))), QStringList());
    EXPECT_EQ(resumo(AnalisarPlano(planoDe(att, ConsultaAnulacao))), QStringList());
    // One index for each of the two queries: the first served the sub-query on
    // CONTRATOSADITAMENTO, the second the self-join on VIEWLIQ. With both gone, each query should
    // show exactly one repeated whole read.
    derrubarIndices(att, {"IX_CONTRATOSADITAMENTO_CONTRATO", "IX_VIEWLIQ_PKEMP"});
    EXPECT_EQ(resumo(AnalisarPlano(planoDe(att, ConsultaAditivo))),
              QStringList{QStringLiteral("CONTRATOSADITAMENTO subconsulta")});
    const QList<TAchadoPlano> anulacao = AnalisarPlano(planoDe(att, ConsultaAnulacao));
    // ASSERT, since the lines below call first(), which must not be called on an empty list. The
    // alias is checked there as well: both sides of the join are VIEWLIQ, so the table name alone
    // could not tell which of them was found.
    ASSERT_EQ(anulacao.size(), 1) << planoDe(att, ConsultaAnulacao).toStdString();
    EXPECT_EQ(anulacao.first().tabela, QStringLiteral("VIEWLIQ"));
    EXPECT_EQ(anulacao.first().apelido, QStringLiteral("E")); // the looked-up side, not the month's rows
    EXPECT_EQ(anulacao.first().onde, QStringLiteral("laço aninhado"));
    // a table outside the movement is none of the check's business
    EXPECT_EQ(resumo(AnalisarPlano(planoDe(att, ConsultaAditivo), {QStringLiteral("CADCLI")})), QStringList());
}

// A bid's situation from its latest document: looked up per row with a correlated
// "latest document" sub-query, DOCUMENTOS_RTF (no index on the bid number) is read
// whole per row, in the look-up's own sub-query and in a file's query per bid row; read
// once for the file, joined to the document models, it is read once.
TEST(PlanosConsultas, TheBidSituationLookUpsPerRowAreReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The documents as a user's database keeps them, without the program's own index on the bid.
    derrubarIndice(att, QStringLiteral("IX_ORVEK_DOCUMENTOS_RTF_NUMLIC"));
    // In the first case DOCUMENTOS_RTF stands in the outer query and again, as D2, in the
    // correlated sub-query, yet one finding is expected: the one for the sub-query. In the third
    // case the table has no sub-query around it, so it may be read whole as long as it does not
    // end up as the later stream of a nested loop.
    const CasoPlano casos[] = {
        {"the look-up of one bid with its latest document",
         "SELECT FIRST 1 MODELO_RTF.SITUACAOTCE FROM MODELO_RTF INNER JOIN DOCUMENTOS_RTF "
         "ON DOCUMENTOS_RTF.TIPO = MODELO_RTF.CODIGO AND DOCUMENTOS_RTF.DB = MODELO_RTF.DB "
         "WHERE COALESCE(MODELO_RTF.SITUACAOTCE, '') <> '' AND DOCUMENTOS_RTF.NUMLIC = ? "
         "AND DOCUMENTOS_RTF.PK_DOCUMENTOS_RTF = (SELECT FIRST 1 D2.PK_DOCUMENTOS_RTF FROM DOCUMENTOS_RTF D2 "
         "INNER JOIN MODELO_RTF M2 ON M2.CODIGO = D2.TIPO AND M2.DB = D2.DB "
         "WHERE D2.NUMLIC = DOCUMENTOS_RTF.NUMLIC AND D2.DB IS NOT DISTINCT FROM DOCUMENTOS_RTF.DB "
         "AND COALESCE(TRIM(M2.SITUACAOTCE), '') <> '' ORDER BY D2.DATADOC DESC, D2.ID_DOC DESC) "
         "ORDER BY DOCUMENTOS_RTF.PK_DOCUMENTOS_RTF",
         {QStringLiteral("DOCUMENTOS_RTF subconsulta")}},
        {"a file's query with the situation of each bid row",
         "SELECT A.NUMLIC, (SELECT FIRST 1 TRIM(C.SITUACAOTCE) FROM DOCUMENTOS_RTF B "
         "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
         "WHERE B.NUMLIC = A.NUMLIC AND B.DB = A.DB AND COALESCE(TRIM(C.SITUACAOTCE), '') <> '' "
         "ORDER BY B.DATADOC DESC, B.ID_DOC DESC) AS SITUACAO FROM CADLIC A WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?",
         {QStringLiteral("DOCUMENTOS_RTF subconsulta")}},
        {"the partition's documents read once for the file",
         "SELECT D.NUMLIC, D.DB, D.PK_DOCUMENTOS_RTF, M.SITUACAOTCE FROM DOCUMENTOS_RTF D "
         "INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO AND M.DB = D.DB "
         "WHERE D.NUMLIC IS NOT NULL AND COALESCE(TRIM(M.SITUACAOTCE), '') <> '' AND M.DB = 1 "
         "ORDER BY D.NUMLIC, D.DB, D.DATADOC DESC, D.ID_DOC DESC, D.PK_DOCUMENTOS_RTF, M.PK_MODELO_RTF",
         {}},
    };
    // The comparison in plan order is enough here, as no case expects more than one finding.
    conferirAchados(att, casos);
}

// A bid's item lines joined to their budget request by its number: CADORC keeps no
// index on NUMORC, so an outer join (which Firebird 3 cannot run as a hash join) reads
// the requests whole per item line, and the requests grow with the bids.
TEST(PlanosConsultas, TheBudgetRequestOfEachBidItemLineIsReported)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Two outer joins hang on each other: CADORC is looked up by the item line's NUMORC, and
    // ICADORC_FIC by the ID_CADORC found in that step. Both have to wait for the item line, so
    // when neither can use an index the cost of the line is two whole reads and not one.
    const QString sql
        = QStringLiteral("SELECT DISTINCT L.NUMLIC, F.FICHA FROM CADPROLIC_DETALHE X "
                         "INNER JOIN CADLIC L ON L.NUMLIC = X.NUMLIC AND L.DB = X.DB "
                         "LEFT JOIN CADORC O ON O.NUMORC = X.NUMORC AND O.EMPRESA = L.EMPRESA AND O.DB = X.DB "
                         "LEFT JOIN ICADORC_FIC F ON F.ID_CADORC = O.ID_CADORC AND F.ITEM = X.ITEMORC AND F.DB = X.DB "
                         "WHERE L.DTENVIO_TCE = ? AND L.EMPRESA = ?");
    const QString plano = planoDe(att, sql);
    // The order of the two findings is fixed by the query: ICADORC_FIC needs the request's
    // ID_CADORC and so comes after CADORC in the plan. CADLIC and CADPROLIC_DETALHE are in the
    // default list as well; that they are missing here states that neither is read whole per row.
    EXPECT_EQ(resumo(AnalisarPlano(plano)),
              (QStringList{QStringLiteral("CADORC laço aninhado"), QStringLiteral("ICADORC_FIC laço aninhado")}))
        << plano.toStdString();
    // The run's lines kept apart (distinct) and inner-joined to the requests and their
    // items, with the pairs without a partner found by counting: each table read once.
    const QString lidasUmaVez = QStringLiteral(
        "WITH R AS (SELECT DISTINCT X1.PK_CADPROLIC_DETALHE AS LINHA, X1.NUMORC, X1.ITEMORC, X1.DB, L1.EMPRESA "
        "FROM CADPROLIC_DETALHE X1 INNER JOIN CADLIC L1 ON L1.NUMLIC = X1.NUMLIC AND L1.DB = X1.DB "
        "WHERE L1.DTENVIO_TCE = ? AND L1.EMPRESA = ?), "
        "PO AS (SELECT R.LINHA, O1.ID_CADORC, R.ITEMORC, R.DB FROM R INNER JOIN CADORC O1 "
        "ON O1.NUMORC = R.NUMORC AND O1.EMPRESA = R.EMPRESA AND O1.DB = R.DB), "
        "PF AS (SELECT PO.LINHA, PO.ID_CADORC, F1.FICHA FROM PO INNER JOIN ICADORC_FIC F1 "
        "ON F1.ID_CADORC = PO.ID_CADORC AND F1.ITEM = PO.ITEMORC AND F1.DB = PO.DB) "
        "SELECT DISTINCT L.NUMLIC, F.FICHA FROM CADPROLIC_DETALHE X "
        "INNER JOIN CADLIC L ON L.NUMLIC = X.NUMLIC AND L.DB = X.DB "
        "INNER JOIN (SELECT LINHA, FICHA FROM PF UNION ALL SELECT K.LINHA, NULL FROM "
        "(SELECT LINHA, CAST(NULL AS INTEGER) AS ORC, 0 AS PAR FROM R UNION ALL SELECT LINHA, NULL, 1 FROM PO "
        "UNION ALL SELECT LINHA, ID_CADORC, 0 FROM PO UNION ALL SELECT LINHA, ID_CADORC, 1 FROM PF) K "
        "GROUP BY K.LINHA, K.ORC HAVING MAX(K.PAR) = 0) F ON F.LINHA = X.PK_CADPROLIC_DETALHE "
        "WHERE L.DTENVIO_TCE = ? AND L.EMPRESA = ?");
    const QString planoUmaVez = planoDe(att, lidasUmaVez);
    EXPECT_EQ(resumo(AnalisarPlano(planoUmaVez)), QStringList()) << planoUmaVez.toStdString();
}

// A minute's supplier rows and an item's session decisions: PROLIC and CADPRO_STATUS
// keep no index on the bid, so a sub-query per document or per item row reads them
// whole each time; read once for the run's bids, joined to the bids, they are read once.
// The same for the run's bidders among the suppliers and for the bids whose suppliers
// have no minute: PROLIC keeps no index on the supplier either.
TEST(PlanosConsultas, TheSuppliersAndDecisionsOfEachBidRowAreReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The list is narrowed to the two tables under test. The queries also touch CADLIC,
    // CADLIC_SESSAO, DOCUMENTOS_RTF and DESFOR, which the default list watches; a whole read of
    // those is not what these cases are about and would only blur the expected lists.
    const QStringList tabelas = {QStringLiteral("PROLIC"), QStringLiteral("CADPRO_STATUS")};
    // The cases come in pairs, the look-up per row and its read-once form. UNION or DISTINCT in
    // the joined form keeps one row per code, so a supplier with three bids is not given three
    // times, just as IN and EXISTS would not. In the last pair a bid with a minute gets COM_ATA 0
    // and 1, maximum 1, and is dropped; a bid without one has 0 alone and stays.
    const CasoPlano casos[] = {
        {"the supplier's minute and the count of suppliers with one, per minute document",
         "SELECT B.ID_DOC, (SELECT FIRST 1 D.CONTROLE_ATA_RP FROM PROLIC D WHERE D.NUMLIC = B.NUMLIC "
         "AND D.CODIF = B.CODIF AND D.DB IS NOT DISTINCT FROM B.DB ORDER BY D.PK_PROLIC) AS ATA_FORNECEDOR, "
         "(SELECT COUNT(*) FROM PROLIC PX WHERE PX.NUMLIC = A.NUMLIC AND PX.DB IS NOT DISTINCT FROM A.DB) AS COM_ATA "
         "FROM DOCUMENTOS_RTF B INNER JOIN CADLIC A ON A.NUMLIC = B.NUMLIC AND A.DB IS NOT DISTINCT FROM B.DB "
         "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?",
         {QStringLiteral("PROLIC subconsulta"), QStringLiteral("PROLIC subconsulta")}},
        {"the supplier rows of the run's bids read once",
         "SELECT D.NUMLIC, D.DB, D.CODIF, D.CONTROLE_ATA_RP FROM PROLIC D "
         "INNER JOIN CADLIC A ON A.NUMLIC = D.NUMLIC AND A.DB IS NOT DISTINCT FROM D.DB "
         "WHERE D.CONTROLE_ATA_RP IS NOT NULL AND A.DTENVIO_TCE = ? AND A.EMPRESA = ? ORDER BY D.PK_PROLIC",
         {}},
        {"the item's decision in the latest session, per item row",
         "SELECT I.ITEM, (SELECT FIRST 1 S.ACEITO FROM CADPRO_STATUS S WHERE S.NUMLIC = I.NUMLIC "
         "AND S.DB IS NOT DISTINCT FROM I.DB AND S.SESSAO = (SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS "
         "WHERE SS.NUMLIC = A.NUMLIC AND SS.DB IS NOT DISTINCT FROM A.DB) AND S.ITEM = I.ITEM "
         "ORDER BY S.ITEM NULLS LAST) AS ACEITO FROM CADPROLIC I "
         "INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB "
         "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?",
         {QStringLiteral("CADPRO_STATUS subconsulta")}},
        {"the latest session's decisions of the run's bids read once",
         "SELECT S.DB, S.NUMLIC, S.ITEM, S.LOTELIC, S.ITEMP, S.ACEITO FROM CADPRO_STATUS S "
         "INNER JOIN CADLIC A ON A.NUMLIC = S.NUMLIC AND A.DB IS NOT DISTINCT FROM S.DB "
         "WHERE S.SESSAO = (SELECT MAX(SS.SESSAO) FROM CADLIC_SESSAO SS WHERE SS.NUMLIC = A.NUMLIC "
         "AND SS.DB IS NOT DISTINCT FROM A.DB) AND A.DTENVIO_TCE = ? AND A.EMPRESA = ? ORDER BY S.PK_CADPRO_STATUS",
         {}},
        {"the run's bidders as a supplier's IN (...)",
         "SELECT A.CODIF FROM DESFOR A WHERE (A.ENVIADO_TCE IS NULL OR A.ENVIADO_TCE = 'N') AND A.CODIF IN "
         "(SELECT P.CODIF FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC AND L.DB = P.DB "
         "WHERE L.DTENVIO_TCE = ? AND L.DB = 1 AND P.DB = 1) AND A.DB = 1 ORDER BY A.CODIF",
         {QStringLiteral("PROLIC subconsulta")}},
        {"the run's bidders' distinct codes joined to the suppliers",
         "SELECT A.CODIF FROM DESFOR A INNER JOIN (SELECT P.CODIF FROM PROLIC P INNER JOIN CADLIC L "
         "ON L.NUMLIC = P.NUMLIC AND L.DB = P.DB WHERE L.DTENVIO_TCE = ? AND L.DB = 1 AND P.DB = 1 "
         "UNION SELECT L.CODIF_ORGAO_CARONA FROM CADLIC L WHERE L.CODIF_ORGAO_CARONA IS NOT NULL "
         "AND L.DTENVIO_TCE = ? AND L.DB = 1) K ON K.CODIF = A.CODIF "
         "WHERE (A.ENVIADO_TCE IS NULL OR A.ENVIADO_TCE = 'N') AND A.DB = 1 ORDER BY A.CODIF",
         {}},
        {"the partners of the run's bidders with an EXISTS per supplier",
         "SELECT A.CODIF, A.CODIF_SOCIO FROM DESFOR_SOCIOS A INNER JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
         "WHERE (EXISTS (SELECT 1 FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC AND L.DB = P.DB "
         "WHERE P.CODIF = B.CODIF AND P.DB = B.DB AND L.DTENVIO_TCE = ? AND L.DB = 1)) AND A.DB = 1",
         {QStringLiteral("PROLIC subconsulta")}},
        {"the partners of the run's bidders joined to their distinct codes",
         "SELECT A.CODIF, A.CODIF_SOCIO FROM DESFOR_SOCIOS A INNER JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
         "INNER JOIN (SELECT DISTINCT P.CODIF, P.DB FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC "
         "AND L.DB = P.DB WHERE L.DTENVIO_TCE = ? AND L.DB = 1) K ON K.CODIF = B.CODIF AND K.DB = B.DB "
         "WHERE 1 = 1 AND A.DB = 1",
         {}},
        {"a minute document of a bid none of whose suppliers has a minute, per document",
         "SELECT B.CONTROLE_ATA_RP FROM CADLIC A INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC "
         "AND B.DB IS NOT DISTINCT FROM A.DB WHERE A.DTENVIO_TCE = ? AND NOT EXISTS (SELECT 1 FROM PROLIC PX "
         "WHERE PX.NUMLIC = A.NUMLIC AND PX.DB IS NOT DISTINCT FROM A.DB AND PX.CONTROLE_ATA_RP IS NOT NULL)",
         {QStringLiteral("PROLIC subconsulta")}},
        {"the bids without a supplier's minute counted once",
         "SELECT B.CONTROLE_ATA_RP FROM CADLIC A INNER JOIN DOCUMENTOS_RTF B ON B.NUMLIC = A.NUMLIC "
         "AND B.DB IS NOT DISTINCT FROM A.DB INNER JOIN (SELECT K.NUMLIC, K.DB FROM (SELECT A0.NUMLIC, A0.DB, "
         "0 AS COM_ATA FROM CADLIC A0 UNION ALL SELECT PX.NUMLIC, PX.DB, 1 FROM PROLIC PX "
         "WHERE PX.CONTROLE_ATA_RP IS NOT NULL) K GROUP BY K.NUMLIC, K.DB HAVING MAX(K.COM_ATA) = 0) SF "
         "ON SF.NUMLIC = A.NUMLIC AND SF.DB IS NOT DISTINCT FROM A.DB WHERE A.DTENVIO_TCE = ?",
         {}},
    };
    // The first case expects the same string twice, once for each of its two sub-queries on
    // PROLIC. Were one of them to find an index, the list would be one entry short and the case
    // would fail.
    conferirAchados(att, casos, tabelas);
}

// A lot's items: without the item table's bid index, a lot outer-joined to its items
// reads the items whole per lot; the run's items read once and inner-joined, with an
// empty item for each lot without any (lots and items counted together), are read once.
TEST(PlanosConsultas, TheItemsOfEachLotAreReportedWithoutTheItemIndexAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // CADPROLIC does have an index on the bid number in the program's schema. It is taken away so
    // that the outer join below has no quick way to a bid's items and the difference between the
    // two forms of the query shows.
    derrubarIndice(att, QStringLiteral("IX_CADPROLIC_NUMLIC"));
    // COUNT takes the items' key and not `*`, so a lot without items, which the outer join gives
    // as one row of nulls, counts 0 and not 1. The read-once form has to keep that result.
    const QString porLote = QStringLiteral(
        "SELECT A.NUMLIC, C.LOTELIC, COUNT(F.PK_CADPROLIC) FROM CADLIC A "
        "INNER JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC AND C.DB IS NOT DISTINCT FROM A.DB "
        "LEFT JOIN CADPROLIC F ON F.NUMLIC = A.NUMLIC AND F.LOTELIC = C.LOTELIC AND F.DB IS NOT DISTINCT FROM A.DB "
        "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ? GROUP BY A.NUMLIC, C.LOTELIC");
    const QString planoPorLote = planoDe(att, porLote);
    EXPECT_EQ(resumo(AnalisarPlano(planoPorLote)), QStringList{QStringLiteral("CADPROLIC laço aninhado")})
        << planoPorLote.toStdString();
    // The text from FROM onwards is shared by the two places that read the run's items: once for
    // the items themselves and once to mark the lots that have some. Each use brings two `?`
    // marks, so the whole query ends up with eight; they stay unbound, as the text is only
    // planned.
    const QString itensDaRodada = QStringLiteral(
        "FROM CADPROLIC F1 INNER JOIN CADLIC A1 ON A1.NUMLIC = F1.NUMLIC AND A1.DB IS NOT DISTINCT FROM F1.DB "
        "WHERE A1.DTENVIO_TCE = ? AND A1.EMPRESA = ?");
    // Lots enter K with PAR 0 and items with PAR 1. A lot with three items has 0, 1, 1, 1, maximum
    // 1, and is dropped from the second half; a lot with none has 0 alone and yields one row with
    // a null PK_CADPROLIC. The inner join to F then finds a partner for each lot of the run, and
    // COUNT gives 3 and 0 as the outer join did.
    const QString umaVez
        = QStringLiteral("SELECT A.NUMLIC, C.LOTELIC, COUNT(F.PK_CADPROLIC) FROM CADLIC A "
                         "INNER JOIN CADLOTELIC C ON C.NUMLIC = A.NUMLIC AND C.DB IS NOT DISTINCT FROM A.DB "
                         "INNER JOIN (SELECT F1.NUMLIC, F1.DB, F1.LOTELIC, F1.PK_CADPROLIC ")
          + itensDaRodada
          + QStringLiteral(" UNION ALL SELECT K.NUMLIC, K.DB, K.LOTELIC, NULL FROM (SELECT C1.NUMLIC, C1.DB, C1.LOTELIC, "
                           "0 AS PAR FROM CADLOTELIC C1 INNER JOIN CADLIC A1 ON A1.NUMLIC = C1.NUMLIC "
                           "AND A1.DB IS NOT DISTINCT FROM C1.DB WHERE A1.DTENVIO_TCE = ? AND A1.EMPRESA = ? "
                           "UNION ALL SELECT F1.NUMLIC, F1.DB, F1.LOTELIC, 1 ")
          + itensDaRodada
          + QStringLiteral(") K GROUP BY K.NUMLIC, K.DB, K.LOTELIC HAVING MAX(K.PAR) = 0) F "
                           "ON F.NUMLIC = A.NUMLIC AND F.LOTELIC = C.LOTELIC AND F.DB IS NOT DISTINCT FROM A.DB "
                           "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ? GROUP BY A.NUMLIC, C.LOTELIC");
    // CADPROLIC appears twice in this text but should be read whole once in each place, in the
    // making of the derived table. A finding here would mean that the engine builds the derived
    // table again for each lot, which is just what the rewriting is meant to avoid.
    const QString planoUmaVez = planoDe(att, umaVez);
    EXPECT_EQ(resumo(AnalisarPlano(planoUmaVez)), QStringList()) << planoUmaVez.toStdString();
}

// A bid result's item, its lot's first item and the item's decision in the session, and a
// homologated quota's bid item: without the item table's bid index (CADPRO_STATUS has
// none at all) the outer joins and the sub-query read CADPROLIC and CADPRO_STATUS whole
// per result; the run's rows read once, each key without any given one row of nulls and
// the whole inner-joined, are read once.
TEST(PlanosConsultas, TheItemsAndDecisionsOfEachBidResultAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Without this index the items of a bid can no longer be looked up by bid number, so the joins
    // and the sub-query on CADPROLIC fall back to whole reads. CADPRO_STATUS needs no such step
    // for its own case.
    derrubarIndice(att, QStringLiteral("IX_CADPROLIC_NUMLIC"));
    const QString rodada = QStringLiteral("A0.DTENVIO_TCE = ? AND A0.EMPRESA = ?");
    // Meant to follow a table name directly: it opens with a space and the alias T0, and ends
    // inside the WHERE clause. Callers may therefore go on with " AND ..." but must not write a
    // second WHERE.
    const QString daRodada = QStringLiteral(" T0 INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC "
                                            "AND A0.DB IS NOT DISTINCT FROM T0.DB WHERE ")
                             + rodada;
    // Handed to the helpers that build SQL, which take a list for parameter values. The parameter
    // lists passed in along with the texts are empty and the statements are only planned, so
    // nothing from it is bound in this test.
    QVariantList p;
    // Shortens the calls below by filling in the two empty parameter lists and `p`. The capture is
    // by reference so that the same `p` is passed each time; the lambda must not outlive it.
    const auto linhasOuNulas = [&](const QStringList& chaves, const QStringList& colunas, const QString& linhas,
                                   const QString& chavesDaRodada) -> QString {
        return licitacao::LinhasOuNulas(chaves, colunas, linhas, {}, chavesDaRodada, {}, p);
    };
    // The order of the names matters: the calls to JuncaoLinhasOuNulas below list the outer
    // query's expressions in the same order, here F.NUMLIC, PP.ITEM, F.DB. chavesLote puts the
    // partition second and the lot last, so its expressions do so too. Moving a name means moving
    // its expression as well.
    const QStringList chavesItem = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_ITEM"), QStringLiteral("CH_DB")};
    const QStringList chavesLote = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_DB"), QStringLiteral("CH_LOTE")};
    const QStringList chavesDecisao
        = {QStringLiteral("CH_NUMLIC"), QStringLiteral("CH_SESSAO"), QStringLiteral("CH_ITEMP"), QStringLiteral("CH_DB")};
    // `selecao` of the rows of `tabela` of the run's bids, then the run's bids with `dasLicitacoes`.
    const auto eDasLicitacoes = [&](const QString& selecao, const QString& tabela, const QString& dasLicitacoes) -> QString {
        // The second SELECT must give as many columns as the first and in the same order, since
        // UNION ALL matches them by position. It adds one key per bid with nulls in the looked-up
        // columns: a result without a proposal asks for (NUMLIC, null, DB), and without such a key
        // the inner join would lose that result.
        return selecao + QStringLiteral(" FROM ") + tabela + daRodada + QStringLiteral(" UNION ALL SELECT ") + dasLicitacoes
               + QStringLiteral(" FROM CADLIC A0 WHERE ") + rodada;
    };
    // The run's bid items with `colunas`, for the keys `chaves` selects.
    const auto itensDaRodada = [&](const QStringList& colunas, const QString& chaves) -> QString {
        // The columns are joined with ", T0." after a first "T0.", so {LOTELIC, ITEM} becomes
        // "T0.LOTELIC, T0.ITEM" and a single column needs no comma. Rows with a null ITEM are left
        // out of the real items, so that a null key can be met by the row of nulls and not by some
        // item without a number.
        return linhasOuNulas(chavesItem, colunas,
                             QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM AS CH_ITEM, T0.DB AS CH_DB, T0.")
                                 + colunas.join(QStringLiteral(", T0.")) + QStringLiteral(" FROM CADPROLIC") + daRodada
                                 + QStringLiteral(" AND T0.ITEM IS NOT NULL"),
                             chaves);
    };
    // The keys come from CADPRO_PROPOSTA, because the outer query looks the item up by the
    // proposal's ITEM. An item that no proposal names needs no row of nulls, and a proposal whose
    // item does not exist gets one.
    const QString itens
        = itensDaRodada({QStringLiteral("CADPRO")},
                        eDasLicitacoes(QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM AS CH_ITEM, T0.DB AS CH_DB"),
                                       QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("A0.NUMLIC, NULL, A0.DB")));
    // ROW_NUMBER with N = 1 takes over from the sub-query's FIRST 1 ... ORDER BY ITEM: it numbers
    // the items within bid, partition and lot and keeps the lowest. A null lot is turned into ''
    // on both sides, so items without a lot form a group that an empty lot in the proposal finds.
    // The bids add the key with '' for results that have no proposal.
    const QString primeiros = linhasOuNulas(
        chavesLote, {QStringLiteral("TIPOPRO")},
        QStringLiteral("SELECT W.CH_NUMLIC, W.CH_DB, W.CH_LOTE, W.TIPOPRO FROM (SELECT T0.NUMLIC AS CH_NUMLIC, "
                       "T0.DB AS CH_DB, COALESCE(CAST(T0.LOTELIC AS VARCHAR(20)), '') AS CH_LOTE, E0.TIPOPRO, "
                       "ROW_NUMBER() OVER (PARTITION BY T0.NUMLIC, T0.DB, COALESCE(CAST(T0.LOTELIC AS VARCHAR(20)), '') "
                       "ORDER BY T0.ITEM) AS N FROM CADPROLIC T0 INNER JOIN CADEST E0 ON E0.CADPRO = T0.CADPRO "
                       "INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC WHERE ")
            + rodada + QStringLiteral(") W WHERE W.N = 1"),
        eDasLicitacoes(QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.DB AS CH_DB, COALESCE(T0.LOTELIC, '') AS CH_LOTE"),
                       QStringLiteral("CADPRO_PROPOSTA"), QStringLiteral("A0.NUMLIC, A0.DB, ''")));
    // The keys are read from CADPRO_FINAL by ULT_SESSAO while the join further down uses
    // PP.SESSAO. These agree, because the proposal is joined on PP.SESSAO = F.ULT_SESSAO. Where
    // there is no proposal both the session and the item are null, which is why the bids add a key
    // with two nulls here.
    const QString decisoes = linhasOuNulas(
        chavesDecisao, {QStringLiteral("ACEITO")},
        QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.SESSAO AS CH_SESSAO, T0.ITEMP AS CH_ITEMP, T0.DB AS CH_DB, "
                       "T0.ACEITO FROM CADPRO_STATUS")
            + daRodada + QStringLiteral(" AND T0.SESSAO IS NOT NULL AND T0.ITEMP IS NOT NULL"),
        eDasLicitacoes(QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ULT_SESSAO AS CH_SESSAO, T0.ITEMP AS CH_ITEMP, "
                                      "T0.DB AS CH_DB"),
                       QStringLiteral("CADPRO_FINAL"), QStringLiteral("A0.NUMLIC, NULL, NULL, A0.DB")));
    const QString resultados = QStringLiteral(
        "SELECT F.CODIF, PP.LOTELIC, E.TIPOPRO, S.ACEITO %1 FROM CADPRO_FINAL F "
        "INNER JOIN CADLIC A ON A.NUMLIC = F.NUMLIC AND A.DB IS NOT DISTINCT FROM F.DB "
        "LEFT JOIN CADPRO_PROPOSTA PP ON PP.NUMLIC = F.NUMLIC AND PP.CODIF = F.CODIF AND PP.SESSAO = F.ULT_SESSAO "
        "AND PP.ITEMP = F.ITEMP AND PP.DB IS NOT DISTINCT FROM F.DB %2 "
        "%3 %4 WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?");
    // Used in the per-row case alone. DESFOR and CADEST have no index to help a look-up by code,
    // so this outer join is a finding of its own next to the ones on CADPROLIC.
    const QString produtoPorLinha
        = QStringLiteral("LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO AND E.DB IS NOT DISTINCT FROM F.DB");
    // The product codes come from the run's items, plus a null code for each bid's partition: a
    // result without an item has a null I.CADPRO and would otherwise find no partner in the inner
    // join. In these tests the `false` goes with per-row forms that compare the partition by IS
    // NOT DISTINCT FROM, and `true` with those that use "=".
    const QString produtos
        = licitacao::JuncaoCadastro(QStringLiteral("CADEST"), QStringLiteral("CADPRO"), {QStringLiteral("TIPOPRO")},
                                    QStringLiteral("E"), QStringLiteral("I.CADPRO"), QStringLiteral("F.DB"), false,
                                    QStringLiteral("SELECT T0.CADPRO AS CH_CODIGO, T0.DB AS CH_DB FROM CADPROLIC") + daRodada
                                        + QStringLiteral(" UNION ALL SELECT NULL, A0.DB FROM CADLIC A0 WHERE ") + rodada,
                                    {}, p);
    // The quota reaches its item in two steps, through the detail line X and from there by
    // X.ITEM_CADPROLIC. X is outer-joined itself, so the whole of X may be null when %1 is
    // evaluated.
    const QString quotas = QStringLiteral(
        "SELECT Q.CODIF, I.LOTELIC, I.ITEM FROM CADPRO Q INNER JOIN CADLIC A ON A.NUMLIC = Q.NUMLIC "
        "AND A.DB IS NOT DISTINCT FROM Q.DB LEFT JOIN CADPROLIC_DETALHE X ON X.NUMLIC = Q.NUMLIC AND X.ITEM = Q.ITEM "
        "AND X.CADPRO = Q.CADPRO AND X.DB IS NOT DISTINCT FROM Q.DB %1 WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?");
    // Here the added key is "NULL, NULL, A0.DB", with the bid number null as well, unlike in
    // `itens`. The join uses X.NUMLIC, and when a quota has no detail line that column is null
    // along with the item, while the partition is taken from Q and is still known.
    const QString itensDasLinhas = itensDaRodada(
        {QStringLiteral("LOTELIC"), QStringLiteral("ITEM")},
        eDasLicitacoes(QStringLiteral("SELECT T0.NUMLIC AS CH_NUMLIC, T0.ITEM_CADPROLIC AS CH_ITEM, T0.DB AS CH_DB"),
                       QStringLiteral("CADPROLIC_DETALHE"), QStringLiteral("NULL, NULL, A0.DB")));
    const CasoPlano casos[] = {
        {"each result's item, its lot's first item and its decision by outer joins and a sub-query",
         resultados.arg(QStringLiteral(", (SELECT FIRST 1 E2.TIPOPRO FROM CADPROLIC I2 INNER JOIN CADEST E2 ON E2.CADPRO = I2.CADPRO "
                                       "WHERE I2.NUMLIC = F.NUMLIC AND I2.DB IS NOT DISTINCT FROM F.DB "
                                       "AND COALESCE(CAST(I2.LOTELIC AS VARCHAR(20)), '') = COALESCE(PP.LOTELIC, '') "
                                       "ORDER BY I2.ITEM) AS PRIMEIRO"),
                        QStringLiteral("LEFT JOIN CADPROLIC I ON I.NUMLIC = F.NUMLIC AND I.ITEM = PP.ITEM "
                                       "AND I.DB IS NOT DISTINCT FROM F.DB"),
                        produtoPorLinha,
                        QStringLiteral("LEFT JOIN CADPRO_STATUS S ON S.NUMLIC = F.NUMLIC AND S.SESSAO = PP.SESSAO "
                                       "AND S.ITEMP = PP.ITEMP AND S.DB IS NOT DISTINCT FROM F.DB")),
         {QStringLiteral("CADEST laço aninhado"), QStringLiteral("CADEST subconsulta"),
          QStringLiteral("CADPROLIC laço aninhado"), QStringLiteral("CADPROLIC subconsulta"),
          QStringLiteral("CADPRO_STATUS laço aninhado")}},
        {"the same with the run's items, first items, products and decisions read once",
         resultados.arg(QStringLiteral(", I2.TIPOPRO AS PRIMEIRO"),
                        QStringLiteral("INNER JOIN ") + itens + QStringLiteral(" I ON ")
                            + licitacao::JuncaoLinhasOuNulas(
                                QStringLiteral("I"), chavesItem,
                                {QStringLiteral("F.NUMLIC"), QStringLiteral("PP.ITEM"), QStringLiteral("F.DB")})
                            + QStringLiteral(" INNER JOIN ") + primeiros + QStringLiteral(" I2 ON ")
                            + licitacao::JuncaoLinhasOuNulas(QStringLiteral("I2"), chavesLote,
                                                             {QStringLiteral("F.NUMLIC"), QStringLiteral("F.DB"),
                                                              QStringLiteral("COALESCE(PP.LOTELIC, '')")}),
                        produtos,
                        QStringLiteral("INNER JOIN ") + decisoes + QStringLiteral(" S ON ")
                            + licitacao::JuncaoLinhasOuNulas(QStringLiteral("S"), chavesDecisao,
                                                             {QStringLiteral("F.NUMLIC"), QStringLiteral("PP.SESSAO"),
                                                              QStringLiteral("PP.ITEMP"), QStringLiteral("F.DB")})),
         {}},
        {"each homologated quota's bid item by an outer join",
         quotas.arg(QStringLiteral("LEFT JOIN CADPROLIC I ON I.NUMLIC = X.NUMLIC AND I.ITEM = X.ITEM_CADPROLIC "
                                   "AND I.DB IS NOT DISTINCT FROM Q.DB")),
         {QStringLiteral("CADPROLIC laço aninhado")}},
        {"the same with the run's items read once",
         quotas.arg(QStringLiteral("INNER JOIN ") + itensDasLinhas + QStringLiteral(" I ON ")
                    + licitacao::JuncaoLinhasOuNulas(
                        QStringLiteral("I"), chavesItem,
                        {QStringLiteral("X.NUMLIC"), QStringLiteral("X.ITEM_CADPROLIC"), QStringLiteral("Q.DB")})),
         {}},
    };
    // Sorted, because the plan lists the sub-query and the joins in an order that is not the one
    // in which the expected strings are easiest to read.
    conferirAchadosOrdenados(att, casos);
}

// A commitment's contract by its code and its bid by the commitment's bid number:
// without the indexes on CONTRATOS.CODIGO and CADLICITACAO.NLICITACAO the outer joins
// (a nested loop in Firebird 3) read both tables whole per commitment; the contracts
// and the bids read once for the file, to be joined in memory, are read once.
TEST(PlanosConsultas, TheContractAndBidOfEachCommitmentAreReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Each of the two outer joins loses the index it would use. CADLIC keeps its own, so the
    // further join from CADLICITACAO to CADLIC is expected to stay a look-up and does not appear
    // among the findings.
    derrubarIndices(att, {"IX_CONTRATOS_CODIGO", "IX_CADLICITACAO_NLICITACAO"});
    // In "B.FICHA = A.FICHA + 0" the sum keeps Firebird from using an index on DESPES.FICHA, so
    // the engine cannot start from DESDIS and fetch commitments by that column. The read-once
    // cases carry NUMLIC and CONTRATO along with DB, since those are the keys by which contracts
    // and bids can be matched later.
    const CasoPlano casos[] = {
        {"the month's commitments with outer joins on the contract and the bid",
         "SELECT DISTINCT A.NEMPG, CT.CONTRATONUM, CT.ANO, G.ESPECIETCE FROM DESPES A "
         "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
         "LEFT JOIN CONTRATOS CT ON CT.CODIGO = A.CONTRATO AND CT.DB = A.DB "
         "LEFT JOIN CADLICITACAO I ON I.NLICITACAO = A.NUMLIC AND I.DB = A.DB "
         "LEFT JOIN CADLIC G ON G.NUMLIC = I.NUMLIC AND G.DB = I.DB "
         "WHERE B.EXTRA = 'N' AND A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1",
         {QStringLiteral("CONTRATOS laço aninhado"), QStringLiteral("CADLICITACAO laço aninhado")}},
        {"the same commitments with the keys of their contract and bid only",
         "SELECT DISTINCT A.NEMPG, A.CONTRATO, A.DB, A.NUMLIC FROM DESPES A "
         "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
         "WHERE B.EXTRA = 'N' AND A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1",
         {}},
        {"the partition's contracts read once",
         "SELECT CT.CODIGO, CT.DB, CT.CONTRATONUM, CT.ANO, CT.TIPOCO FROM CONTRATOS CT "
         "WHERE CT.CODIGO IS NOT NULL AND CT.DB = 1 ORDER BY CT.PK_CONTRATOS",
         {}},
        {"the partition's bids read once, each with its register",
         "SELECT I.NLICITACAO, I.DB, G.ESPECIETCE, G.ESPECIETCE_NRO FROM CADLICITACAO I "
         "INNER JOIN CADLIC G ON G.NUMLIC = I.NUMLIC AND G.DB = I.DB "
         "WHERE I.NLICITACAO IS NOT NULL AND I.DB = 1 ORDER BY I.NUMLIC",
         {}},
    };
    // Compared in plan order on purpose: the outer joins put CONTRATOS before CADLICITACAO, and
    // the expected list is written that way. In sorted order the two would stand the other way
    // round and the case would have to be rewritten.
    conferirAchados(att, casos);
}

// The annulled payment of each of the month's negative apportionments, through the
// sub-commitment it annuls or through the annulled commitment, and the sequence of each
// annulled withholding: without the join-key indexes of the payment chain the outer
// joins (a nested loop in Firebird 3) and the correlated sub-query read ORDPAG, DESSUB,
// SUBORD, DESPES and DESSUB_RETENCAO whole per row; the month's apportionments alone,
// the partition's relatives read once to be joined in memory, and the withholdings'
// keys without their sequence, are each read once.
TEST(PlanosConsultas, TheAnnulledPaymentsAndWithholdingSequencesPerRowAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Most tables of the payment chain can be reached by more than one column, so the indexes on
    // each of them are dropped. Leaving one behind, such as SUBORD by ORDPG, could let the engine
    // take another way round and spoil the counts expected below.
    derrubarIndices(att, {"IX_ORDPAG_ORDPG", "IX_DESSUB_PKEMP", "IX_DESSUB_NUMLIQ", "IX_SUBORD_PKEMP", "IX_SUBORD_ORDPG",
                          "IX_DESPES_PKEMP", "IX_DESPES_PKEMPA", "IX_DESSUB_RETENCAO_PKEMP", "IX_DESSUB_RETENCAO_RECEIT",
                          "IX_RATEIO_PAGAMENTO_PKEMP", "IX_RATEIO_PAGAMENTO_ORDPG"});
    // Suffixes to put after a table name, so the leading space belongs to them. Together with the
    // name they must give exactly the text that resumo builds, as in "ORDPAG laço aninhado".
    const QString linhaNoLaco = QStringLiteral(" laço aninhado"), porSubconsulta = QStringLiteral(" subconsulta");
    // The first query has ten outer joins. Two go to DESDIS, which is not a movement table, and
    // the other eight give the eight findings: ORDPAG as B, E and l, DESPES as F and h, SUBORD as
    // D and k, and DESSUB as C. In the withholdings' query the same tables appear outside the
    // sub-query too, where inner joins let each be read once.
    const CasoPlano casos[] = {
        {"the month's annulments with the outer joins to the annulled payment",
         "SELECT COALESCE(G.EMPRESA, i.EMPRESA), COALESCE(E.ORDPGSEQ, l.ORDPGSEQ), COALESCE(B.ORDPG, E.ORDPG, l.ORDPG), "
         "COALESCE(EXTRACT(YEAR FROM E.DTPAG), EXTRACT(YEAR FROM l.DTPAG)), A.DTLAN, "
         "SUBSTRING(COALESCE(B.PRODU, l.PRODU) FROM 1 FOR 120), SUM(A.VALOR) * -1 FROM RATEIO_PAGAMENTO A "
         "LEFT JOIN ORDPAG B ON B.ORDPG = A.ORDPG AND B.DB = A.DB "
         "LEFT JOIN DESSUB C ON C.PKEMP = A.PKEMP AND C.NUMSUB = A.NUMSUB AND C.DB = A.DB "
         "LEFT JOIN SUBORD D ON D.PKEMP = C.PKEMP AND D.NUMSUB = COALESCE(C.NUMSUBA, 1) AND D.DB = C.DB "
         "LEFT JOIN ORDPAG E ON E.ORDPG = D.ORDPG AND E.COMP = 'S' AND E.DB = D.DB "
         "LEFT JOIN DESPES F ON F.PKEMP = D.PKEMP AND F.DB = D.DB "
         "LEFT JOIN DESDIS G ON G.FICHA = F.FICHA + 0 AND G.DB = F.DB "
         "LEFT JOIN DESPES h ON h.PKEMP = A.PKEMP AND h.DB = A.DB "
         "LEFT JOIN DESDIS i ON i.FICHA = h.FICHA + 0 AND i.DB = h.DB "
         "LEFT JOIN SUBORD k ON k.PKEMP = h.PKEMPA AND k.DB = h.DB "
         "LEFT JOIN ORDPAG l ON l.ORDPG = k.ORDPG AND l.DB = k.DB "
         "WHERE A.VALOR < 0 AND (E.ORDPG > 0 OR l.ORDPG > 0) AND (i.EXTRA = 'N' OR G.EXTRA = 'N') "
         "AND A.DTLAN >= ? AND A.DTLAN < ? AND A.DB = 1 GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 4, 2, 5, 3, 6, 1",
         {QStringLiteral("DESPES") + linhaNoLaco, QStringLiteral("DESPES") + linhaNoLaco,
          QStringLiteral("DESSUB") + linhaNoLaco, QStringLiteral("ORDPAG") + linhaNoLaco,
          QStringLiteral("ORDPAG") + linhaNoLaco, QStringLiteral("ORDPAG") + linhaNoLaco,
          QStringLiteral("SUBORD") + linhaNoLaco, QStringLiteral("SUBORD") + linhaNoLaco}},
        {"the month's annulling apportionments alone",
         "SELECT A.ORDPG, A.PKEMP, A.NUMSUB, A.DB, A.DTLAN, A.VALOR FROM RATEIO_PAGAMENTO A WHERE A.VALOR < 0 "
         "AND A.DTLAN >= ? AND A.DTLAN < ? AND (A.CHEQN <> 'DESCONTO' OR A.CHEQN IS NULL) AND A.DB = 1",
         {}},
        {"the partition's payment orders read once",
         "SELECT O.ORDPG, O.DB, O.COMP, O.DTPAG, SUBSTRING(O.PRODU FROM 1 FOR 120), O.ORDPGSEQ FROM ORDPAG O "
         "WHERE O.ORDPG IS NOT NULL AND O.DB = 1",
         {}},
        {"the partition's sub-commitments' orders read once",
         "SELECT D.PKEMP, D.NUMSUB, D.DB, D.ORDPG FROM SUBORD D WHERE D.PKEMP IS NOT NULL AND D.DB = 1",
         {}},
        {"the month's annulled withholdings with their sequence looked up per row",
         "WITH TABAUX AS (SELECT a.DB, a.RECEIT, a.VALOR, (SELECT FIRST 1 r2.CODRETPAGO FROM DESSUB_RETENCAO r2 "
         "INNER JOIN DESSUB s2 ON s2.PKEMP = r2.PKEMP AND s2.NUMSUB = r2.NUMSUB AND s2.DB = r2.DB "
         "INNER JOIN SUBORD o2 ON o2.PKEMP = r2.PKEMP AND o2.NUMSUB = r2.NUMSUB AND o2.DB = r2.DB "
         "WHERE r2.RECEIT = a.RECEIT AND o2.PKEMP = e.PKEMP AND EXISTS (SELECT 1 FROM ORDPAG p2 "
         "WHERE p2.ORDPG = d.ORDPG_ANULA AND p2.DB = d.DB) AND r2.DB = 1 ORDER BY r2.PK_DESSUB_RETENCAO + 0) AS CODRETPAGO "
         "FROM DESSUB_RETENCAO a INNER JOIN DESSUB b ON b.PKEMP = a.PKEMP AND b.NUMSUB = a.NUMSUB AND b.DB = a.DB "
         "INNER JOIN SUBORD c ON c.PKEMP = a.PKEMP AND c.NUMSUB = a.NUMSUB AND c.DB = a.DB "
         "INNER JOIN ORDPAG d ON d.ORDPG = c.ORDPG AND d.DB = c.DB INNER JOIN DESPES e ON e.PKEMP = c.PKEMP AND e.DB = c.DB "
         "WHERE d.COMP = 'S' AND b.DTPAG >= ? AND b.DTPAG < ? AND a.DB = 1) "
         "SELECT X.CODRETPAGO, SUM(X.VALOR) FROM TABAUX X WHERE X.VALOR < 0 GROUP BY 1",
         {QStringLiteral("DESSUB") + porSubconsulta, QStringLiteral("DESSUB_RETENCAO") + porSubconsulta,
          QStringLiteral("ORDPAG") + porSubconsulta, QStringLiteral("SUBORD") + porSubconsulta}},
        {"the same withholdings with the keys of their sequence",
         "WITH TABAUX AS (SELECT a.DB, a.RECEIT, a.VALOR, e.PKEMP AS PKEMP_SEQ, d.ORDPG_ANULA, d.DB AS DB_ORDEM "
         "FROM DESSUB_RETENCAO a INNER JOIN DESSUB b ON b.PKEMP = a.PKEMP AND b.NUMSUB = a.NUMSUB AND b.DB = a.DB "
         "INNER JOIN SUBORD c ON c.PKEMP = a.PKEMP AND c.NUMSUB = a.NUMSUB AND c.DB = a.DB "
         "INNER JOIN ORDPAG d ON d.ORDPG = c.ORDPG AND d.DB = c.DB INNER JOIN DESPES e ON e.PKEMP = c.PKEMP AND e.DB = c.DB "
         "WHERE d.COMP = 'S' AND b.DTPAG >= ? AND b.DTPAG < ? AND a.DB = 1) "
         "SELECT X.RECEIT, X.PKEMP_SEQ, X.ORDPG_ANULA, X.DB_ORDEM, SUM(X.VALOR) FROM TABAUX X WHERE X.VALOR < 0 "
         "GROUP BY 1, 2, 3, 4",
         {}},
        {"the partition's withholdings with their sub-commitment and order read once",
         "SELECT r2.RECEIT, r2.PKEMP, r2.CODRETPAGO FROM DESSUB_RETENCAO r2 "
         "INNER JOIN DESSUB s2 ON s2.PKEMP = r2.PKEMP AND s2.NUMSUB = r2.NUMSUB AND s2.DB = r2.DB "
         "INNER JOIN SUBORD o2 ON o2.PKEMP = r2.PKEMP AND o2.NUMSUB = r2.NUMSUB AND o2.DB = r2.DB "
         "WHERE r2.RECEIT IS NOT NULL AND r2.PKEMP IS NOT NULL AND r2.DB = 1 ORDER BY r2.PK_DESSUB_RETENCAO",
         {}},
    };
    // With eight findings in one case, sorting makes the list readable by table. The number of
    // equal strings is still compared, so one join fewer or more is noticed.
    conferirAchadosOrdenados(att, casos);
}

// The per diems of the month's paid commitments: "B.PKEMP IN (the month's payment
// apportionments)" is a sub-query run per row of the requests and their liquidations,
// the whole of RATEIO_PAGAMENTO without its commitment index; joined to the distinct
// commitments of those apportionments, they are read once and matched by a hash.
TEST(PlanosConsultas, ThePaidPerDiemsOfEachRequestAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The indexes of VIEWLIQ and DESPES go as well, not just those of the apportionments. Were
    // they kept, the engine could start from another table and the sub-query on RATEIO_PAGAMENTO
    // would not be planned in the way this case describes.
    derrubarIndices(att, {"IX_RATEIO_PAGAMENTO_PKEMP", "IX_RATEIO_PAGAMENTO_ORDPG", "IX_DESPES_PKEMP", "IX_VIEWLIQ_PKEMP",
                          "IX_VIEWLIQ_DATAE", "IX_VIEWLIQ_FK_DESPES"});
    // Ends after the last join and before WHERE, because the two cases go on differently: one adds
    // a WHERE with the sub-query, the other one more INNER JOIN and then the WHERE.
    const QString origem
        = QStringLiteral("SELECT DISTINCT C.EMPRESA, D.INSMF, B.NEMPG, A.MATRICULAFOLHA, V.DATAE, ABS(V.VADEM), V.PK_VIEWLIQ "
                         "FROM ADIANT_SOLICITACAO A INNER JOIN VIEWLIQ V ON V.IDSOLIC = A.IDSOLIC AND V.DB = A.DB "
                         "INNER JOIN DESPES B ON B.PKEMP = V.PKEMP AND B.DB = V.DB "
                         "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                         "INNER JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = B.DB");
    // Starts with a space and a bare condition, so it can follow either "AND" or "WHERE". The OR
    // is wrapped in outer brackets; without them the conditions after it would bind to its second
    // half only. ORDER BY 5, 3, 7 refers to positions in `origem`: DATAE, NEMPG and PK_VIEWLIQ, so
    // a column added in front shifts the sort.
    const QString condicao = QStringLiteral(
        " (B.ELEMENTO = '14' OR (B.ELEMENTO = '36' AND B.DESDOBRO IN ('02', '46'))) AND V.VADEM < 0 AND A.DB = 1 "
        "ORDER BY 5, 3, 7");
    // DISTINCT gives one row per commitment even if several payments were apportioned to it in the
    // month. Joining the bare rows would repeat each request once per payment, which an IN
    // condition does not do.
    const QString pagos = QStringLiteral(
        "SELECT DISTINCT RT.PKEMP FROM RATEIO_PAGAMENTO RT WHERE RT.DTLAN >= ? AND RT.DTLAN < ? AND RT.DB = 1");
    // Both forms contain the same two `?` marks, the limits of the month. The first case puts them
    // inside a sub-query that refers to B.PKEMP from outside; the second in a derived table that
    // depends on nothing outside it and can be computed ahead.
    const CasoPlano casos[] = {
        {"the apportionments as a sub-query per row",
         origem
             + QStringLiteral(" WHERE B.PKEMP IN (SELECT RT.PKEMP FROM RATEIO_PAGAMENTO RT WHERE RT.DTLAN >= ? "
                              "AND RT.DTLAN < ? AND RT.DB = 1) AND")
             + condicao,
         {QStringLiteral("RATEIO_PAGAMENTO subconsulta")}},
        {"the distinct commitments of the apportionments joined once",
         origem + QStringLiteral(" INNER JOIN (") + pagos + QStringLiteral(") PG ON PG.PKEMP = B.PKEMP WHERE") + condicao,
         {}},
    };
    conferirAchadosOrdenados(att, casos);
}

// The opening movements of the chart's eight levels: one select per level, joined by
// UNION, reads the year's journal eight times; the lines read once, summed by entity and
// account, given their level codes and joined to the list of the eight passes, read it
// once, and the summed lines are not read again per pass (with or without the date index).
TEST(PlanosConsultas, TheOpeningMovementsReadTheJournalOnceForTheEightLevels)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Shared by the eight selects of the older form, which each read journal and chart anew. The
    // read-once form does not use it, because there the journal is summed before the chart is
    // joined.
    const QString juncao = QStringLiteral(" FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
                                          "WHERE (A.IE IN ('0','1')) AND A.UG = 1 AND A.DB = 1");
    QStringList porNivel;
    QString passes, selecao, codigo;
    // One turn per level fills four texts side by side: a whole select for the older form, and for
    // the other form one row of the list of passes and one branch in each of two CASE expressions.
    // The levels are the columns N1 to N8 of CONPLA_TCE, so the bounds must stay in step with the
    // columns listed in umaLeitura.
    for (int k = 1; k <= 8; ++k) {
        porNivel << QStringLiteral("SELECT A.UG AS EMPRESA, B.N%1 AS ECTCE_CODIGO, CAST('2026-01-01' AS DATE) AS MCC_DATA, "
                                   "'1' AS TMC_CODIGO, COALESCE(SUM(A.DEBIT), 0) AS MCC_VALORDEBITO, "
                                   "COALESCE(SUM(A.CREDI), 0) AS MCC_VALORCREDITO")
                            .arg(k)
                        + juncao + QStringLiteral(" AND B.N%1 IS NOT NULL GROUP BY 1, 2, 3, 4").arg(k);
        // RDB$DATABASE is Firebird's table with exactly one row, so each select yields one row and
        // the union a list of eight. Each %1 is replaced by the same number: for k = 3 the text is
        // "SELECT 3 AS I, 3 AS N, 0 AS C". The separator is left out before the first.
        passes += (k > 1 ? QStringLiteral(" UNION ALL ") : QString())
                  + QStringLiteral("SELECT %1 AS I, %1 AS N, 0 AS C FROM RDB$DATABASE").arg(k);
        // Decides whether an account takes part in a pass. An account with N1 to N3 filled and the
        // rest null gets 1 in passes 1 to 3 and 0 from 4 on, and the join's "1 = CASE" drops the
        // zeros. This plays the part of "B.N%1 IS NOT NULL" in the select per level.
        selecao += QStringLiteral(" WHEN %1 THEN CASE WHEN 1 = 1 AND D.N%1 IS NOT NULL THEN 1 ELSE 0 END").arg(k);
        // Picks the level's code for the pass: in pass 2 the account is given under its N2. The
        // result is grouped by that code, so accounts that share it are summed together, as the
        // select for level 2 would do.
        codigo += QStringLiteral(" WHEN %1 THEN D.N%1").arg(k);
    }
    // Works from the inside out. G reads the journal and sums it by entity and account, D adds the
    // level codes, K multiplies each summed line by the passes it takes part in, and the GROUP BY
    // sums again per code. The DISTINCT over X stands in for the UNION of the older form, which
    // also drops equal rows that come from two levels.
    const QString umaLeitura
        = QStringLiteral("SELECT Y.* FROM (SELECT DISTINCT X.EMPRESA, X.ECTCE_CODIGO, X.MCC_DATA, X.TMC_CODIGO, "
                         "X.MCC_VALORDEBITO, X.MCC_VALORCREDITO FROM (SELECT K.I, D.EMPRESA, CASE K.N")
          + codigo
          + QStringLiteral(" END AS ECTCE_CODIGO, CAST('2026-01-01' AS DATE) AS MCC_DATA, '1' AS TMC_CODIGO, "
                           "COALESCE(SUM(D.DEBITO), 0) AS MCC_VALORDEBITO, COALESCE(SUM(D.CREDITO), 0) AS MCC_VALORCREDITO "
                           "FROM (SELECT G.EMPRESA, G.BALCO, B.N1, B.N2, B.N3, B.N4, B.N5, B.N6, B.N7, B.N8, G.DEBITO, "
                           "G.CREDITO FROM (SELECT A.UG AS EMPRESA, A.BALCO, A.DB, SUM(A.DEBIT) AS DEBITO, "
                           "SUM(A.CREDI) AS CREDITO FROM CONDIA_TCE A WHERE (A.IE IN ('0','1')) AND A.UG = 1 AND A.DB = 1 "
                           "GROUP BY 1, 2, 3) G INNER JOIN CONPLA_TCE B ON B.BALCO = G.BALCO AND B.DB = G.DB) D "
                           "INNER JOIN (")
          + passes + QStringLiteral(") K ON K.C = 0 AND 1 = CASE K.I") + selecao
          + QStringLiteral(" END GROUP BY 1, 2, 3, 4, 5) X) Y ORDER BY 1, 3, 2, 4");
    // UNION and not UNION ALL: two levels that give the same code and the same sums leave a single
    // row. The ORDER BY comes after the last select and applies to the whole union.
    const QString umPorNivel = porNivel.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 3, 2, 4");
    // Counts how often the plan names the table, whatever the access: a full scan and a read
    // through an index both begin with this text. That is why the same numbers can be expected
    // before and after the index is dropped.
    const auto leiturasDoDiario = [](const QString& plano) { return plano.count(QStringLiteral("Table \"CONDIA_TCE\"")); };
    // `false` must come first. The index is dropped in the second round and not put back, so in
    // the other order both rounds would run without it.
    for (const bool semIndice : {false, true}) {
        SCOPED_TRACE(semIndice ? "without the date index" : "with the indexes");
        if (semIndice)
            derrubarIndice(att, QStringLiteral("IX_CONDIA_TCE_DATAE"));
        const QString antes = planoDe(att, umPorNivel);
        // One mention for each select of the union. This fixes the starting point: if the engine
        // ever merged the eight reads, the comparison with the single read below would prove
        // nothing.
        EXPECT_EQ(leiturasDoDiario(antes), 8) << antes.toStdString();
        const QString depois = planoDe(att, umaLeitura);
        EXPECT_EQ(leiturasDoDiario(depois), 1) << depois.toStdString();
        // The count of 1 is not enough by itself. A node below the second stream of a nested loop
        // is written once in the plan but runs once per row, here once per pass. AnalisarPlano
        // looks at the position in the tree and so covers that case when the journal is read by a
        // full scan.
        EXPECT_EQ(resumo(AnalisarPlano(depois)), QStringList()) << depois.toStdString();
    }
}

// A large city's supplier register and product catalogue have no index on the code: an
// outer join to them (a nested loop in Firebird 3) reads the register whole per row of
// the bid's rows, whether its partition is compared with "=" or IS NOT DISTINCT FROM;
// the register read once, each code without a row given one of nulls, is read once.
TEST(PlanosConsultas, TheSupplierAndProductOfEachBidRowAreReportedAndTheRegisterReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Leaves the bid's alias as A0, the one used by the lambda below and by the keys of the
    // managing organs, so this text can be appended to either.
    const QString rodada = QStringLiteral("A0.DTENVIO_TCE = ? AND A0.EMPRESA = ?");
    QVariantList p;
    // The codes of `coluna` in the rows of `tabela` of the run's bids.
    const auto codigos = [&rodada](const QString& tabela, const QString& coluna) -> QString {
        // The result has the two columns CH_CODIGO and CH_DB, the names that the other key
        // selections in these tests give to JuncaoCadastro as well. For ("CADPRO_FINAL", "CODIF")
        // it selects T0.CODIF and T0.DB from the results of the run's bids. Codes may repeat; they
        // are not made distinct here.
        return QStringLiteral("SELECT T0.") + coluna + QStringLiteral(" AS CH_CODIGO, T0.DB AS CH_DB FROM ") + tabela
               + QStringLiteral(" T0 INNER JOIN CADLIC A0 ON A0.NUMLIC = T0.NUMLIC AND A0.DB IS NOT DISTINCT FROM T0.DB "
                                "WHERE ")
               + rodada;
    };
    const QString resultados
        = QStringLiteral("SELECT F.NUMLIC, D.INSMF FROM CADPRO_FINAL F "
                         "INNER JOIN CADLIC A ON A.NUMLIC = F.NUMLIC AND A.DB IS NOT DISTINCT FROM F.DB %1 "
                         "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?");
    // The arguments follow the per-row join they replace: register DESFOR by CODIF with the column
    // INSMF, alias D, matched with F.CODIF and F.DB. Keeping the alias D lets the surrounding
    // query select D.INSMF in both forms without a change.
    const QString fornecedoresDosResultados
        = licitacao::JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")},
                                    QStringLiteral("D"), QStringLiteral("F.CODIF"), QStringLiteral("F.DB"), false,
                                    codigos(QStringLiteral("CADPRO_FINAL"), QStringLiteral("CODIF")), {}, p);
    // Two columns of the supplier are needed here, so the read-once join below is given INSMF and
    // CODIGO_SAE. A column that the query selects from F but that is missing in that list would
    // make the statement invalid.
    const QString orgaos = QStringLiteral("SELECT A.NUMLIC, F.INSMF, F.CODIGO_SAE FROM CADLIC A %1 "
                                          "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?");
    // The code sits in CADLIC itself, so the keys are read straight from the run's bids and the
    // lambda `codigos`, which joins a second table to the bid, is not needed. `true` goes with the
    // "F.DB = A.DB" of the per-row form.
    const QString orgaosLidosUmaVez = licitacao::JuncaoCadastro(
        QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF"), QStringLiteral("CODIGO_SAE")},
        QStringLiteral("F"), QStringLiteral("A.CODIF_ORGAO_CARONA"), QStringLiteral("A.DB"), true,
        QStringLiteral("SELECT A0.CODIF_ORGAO_CARONA AS CH_CODIGO, A0.DB AS CH_DB FROM CADLIC A0 WHERE ") + rodada, {}, p);
    const QString itens = QStringLiteral("SELECT I.ITEM, E.TIPOPRO FROM CADPROLIC I "
                                         "INNER JOIN CADLIC A ON A.NUMLIC = I.NUMLIC AND A.DB IS NOT DISTINCT FROM I.DB %1 "
                                         "WHERE A.DTENVIO_TCE = ? AND A.EMPRESA = ?");
    const QString produtosLidosUmaVez
        = licitacao::JuncaoCadastro(QStringLiteral("CADEST"), QStringLiteral("CADPRO"), {QStringLiteral("TIPOPRO")},
                                    QStringLiteral("E"), QStringLiteral("I.CADPRO"), QStringLiteral("I.DB"), false,
                                    codigos(QStringLiteral("CADPROLIC"), QStringLiteral("CADPRO")), {}, p);
    // Three pairs, each the same query with a different text for %1. In the per-row member the
    // register is the later stream of the outer join and is found; in the other it is read inside
    // the derived table and must not be found.
    const CasoPlano casos[] = {
        {"each result's supplier by an outer join",
         resultados.arg(QStringLiteral("LEFT JOIN DESFOR D ON D.CODIF = F.CODIF AND D.DB IS NOT DISTINCT FROM F.DB")),
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the same with the register read once", resultados.arg(fornecedoresDosResultados), {}},
        {"each bid's managing organ by an outer join on the same partition",
         orgaos.arg(QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIF_ORGAO_CARONA AND F.DB = A.DB")),
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the same with the register read once", orgaos.arg(orgaosLidosUmaVez), {}},
        {"each item's product by an outer join",
         itens.arg(QStringLiteral("LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO AND E.DB IS NOT DISTINCT FROM I.DB")),
         {QStringLiteral("CADEST laço aninhado")}},
        {"the same with the catalogue read once", itens.arg(produtosLidosUmaVez), {}},
    };
    conferirAchadosOrdenados(att, casos);
}

// The plans here are written by hand, so no database is needed and shapes can be covered that one
// engine version would not give. Each case isolates one rule of the parser: the first stream of a
// loop, hash joins, inheritance below a filter, whole index walks and the headings of sub-queries.
TEST(PlanosConsultas, ReadsOnlyWholeReadsThatRepeat)
{
    // In the third case the arrows stand at columns 4, 8, 12 and 16. The loop at 8 has two
    // children at 12: the table A is child 0 and counts as read once, the Filter is child 1 and is
    // marked as repeated. E at column 16 inherits the mark from the Filter, so E is reported and A
    // is not, although both are scans of VIEWLIQ.
    const CasoTextoDoPlano casos[] = {
        {"the driving stream of a join is read once",
         "Select Expression\n"
         "    -> Nested Loop Join (inner)\n"
         "        -> Table \"DESPES\" as \"A\" Full Scan\n"
         "        -> Filter\n"
         "            -> Table \"DESDIS\" as \"B\" Access By ID\n"
         "                -> Bitmap\n"
         "                    -> Index \"IX_DESDIS\" Range Scan (full match)\n",
         {}},
        {"a hash join reads each side once",
         "Select Expression\n"
         "    -> Hash Join (inner)\n"
         "        -> Table \"DESPES\" as \"A\" Full Scan\n"
         "        -> Record Buffer (record length: 25)\n"
         "            -> Table \"VIEWLIQ\" as \"B\" Full Scan\n",
         {}},
        {"the inner stream of a nested loop, below a filter",
         "Select Expression\n"
         "    -> Sort (record length: 52, key length: 8)\n"
         "        -> Nested Loop Join (outer)\n"
         "            -> Table \"VIEWLIQ\" as \"A\" Full Scan\n"
         "            -> Filter\n"
         "                -> Table \"VIEWLIQ\" as \"E\" Full Scan\n",
         {QStringLiteral("VIEWLIQ laço aninhado")}},
        {"a key index walked whole in sub-queries: a register's is no finding, a movement table's is",
         "Sub-query\n"
         "    -> First N Records\n"
         "        -> Filter\n"
         "            -> Table \"DESDIS\" as \"P\" Access By ID\n"
         "                -> Index \"PK_DESDIS\" Full Scan\n"
         "Sub-query\n"
         "    -> Singularity Check\n"
         "        -> Filter\n"
         "            -> Table \"ORDPAG\" as \"O\" Access By ID\n"
         "                -> Index \"PK_ORDPAG\" Full Scan\n"
         "Select Expression\n"
         "    -> Table \"DESPES\" as \"A\" Full Scan\n",
         {QStringLiteral("ORDPAG subconsulta")}},
        {"Firebird 3 heads its sub-queries as the statement, before it",
         "Select Expression\n"
         "    -> Singularity Check\n"
         "        -> First N Records\n"
         "            -> Sort (record length: 84, key length: 8)\n"
         "                -> Filter\n"
         "                    -> Table \"CONTRATOSADITAMENTO\" as \"CA\" Full Scan\n"
         "Select Expression\n"
         "    -> Filter\n"
         "        -> Table \"DESPES\" as \"A\" Full Scan\n",
         {QStringLiteral("CONTRATOSADITAMENTO subconsulta")}},
        {"an invariant sub-query is read once",
         "Sub-query (invariant)\n"
         "    -> Table \"DESPES\" as \"X\" Full Scan\n"
         "Select Expression\n"
         "    -> Table \"CADCLI\" Full Scan\n",
         {}},
        {"a derived table's scan inside the loop's second stream",
         "Select Expression\n"
         "    -> Nested Loop Join (inner)\n"
         "        -> Table \"DESDIS\" as \"B\" Full Scan\n"
         "        -> Aggregate\n"
         "            -> Filter\n"
         "                -> Table \"CONDIA_TCE\" as \"X A\" Full Scan\n",
         {QStringLiteral("CONDIA_TCE laço aninhado")}},
    };
    // The two heading styles are told apart by the whole text. With any "Sub-query" heading
    // present, those sections count as repeated unless marked invariant. With none, as in the
    // Firebird 3 case, the position decides: of two "Select Expression" sections the first is
    // taken as a sub-query and the last as the statement.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // For a whole index walk the finding comes from the index line, but its table is taken
        // from the node above. "PK_ORDPAG" therefore gives "ORDPAG subconsulta", while "PK_DESDIS"
        // gives nothing because DESDIS is not in the default list. The alias "X A" contains a
        // space, which the parser accepts since it reads up to the closing quote.
        EXPECT_EQ(resumo(AnalisarPlano(QString::fromUtf8(c.plano))), c.esperado);
    }
}

// Goes through the command as a whole: a recording is saved, read back, its queries are planned on
// a real database, and both the printed lines and the exit codes 0, 1, 2 and 3 are checked in
// turn.
TEST(PlanosConsultas, CommandLineReportsEachFindingAndFailsWithThem)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // The recording lies in the temporary directory, which QTemporaryDir removes with its contents
    // when the test ends. `pasta` must therefore live as long as the path is used.
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("consultas.bin"));
    // The two dates are the limits for "DATAE >= ? AND DATAE < ?": the upper one is the first day
    // after the month, so the last day of December is included whatever time it carries.
    const QVariantList mes = {QDate(2026, 12, 1), QDate(2027, 1, 1)};
    SalvarConsultasRegistradas(arquivo, {{QStringLiteral("EMPENHO.XML"), ConsultaAditivo, mes, 0},
                                         {QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO.XML"), ConsultaAnulacao, mes, 0}});
    fbtest::TempDatabase db;
    // Clears the text first, so each call is judged by its own output and not by what an earlier
    // one left. The stream lives inside the lambda and is gone by the time the caller looks at
    // `texto`.
    auto rodar = [&](const QStringList& args, QString& texto) {
        texto.clear();
        QTextStream s(&texto);
        return ExecutarPlanosConsultas(args, s);
    };
    QString texto;
    // With the schema's indexes in place neither of the two recorded queries has a finding, so the
    // exit code is 0. The totals are printed all the same, which lets a reader tell "nothing
    // found" from "nothing checked".
    EXPECT_EQ(rodar({"--planos", arquivo, "--banco", db.file()}, texto), 0) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("CONSULTAS\t2\nACHADOS\t0\n"))) << texto.toStdString();
    {
        // The inner block ends the connection's scope before the command opens its own on the same
        // database file. The drop has been committed by then, so the command plans on the changed
        // schema.
        fb::Attachment att(db.params());
        derrubarIndice(att, QStringLiteral("IX_VIEWLIQ_PKEMP"));
    }
    // Just one index was dropped, the one behind the annulment query. The other recorded query
    // keeps its index, so one finding out of two queries is expected and the exit code turns to 1.
    EXPECT_EQ(rodar({"--planos", arquivo, "--banco", db.file()}, texto), 1) << texto.toStdString();
    // The whole output is compared here, which also fixes the tab-separated layout and the order
    // of the columns: file, table, alias, access, place. The alias E shows that the looked-up side
    // was reported.
    EXPECT_EQ(texto, QStringLiteral("PLANO\tANULACAO_LIQUIDACAO_EMPENHO.XML\tVIEWLIQ\tE\tFull Scan\tlaço aninhado\n"
                                    "CONSULTAS\t2\nACHADOS\t1\n"));
    // Without --banco the arguments are incomplete, which gives 3 and a hint on usage. It is kept
    // apart from 2, which stands for arguments that are complete but name something that cannot be
    // read, as the missing recording below.
    EXPECT_EQ(rodar({"--planos", arquivo}, texto), 3);
    EXPECT_EQ(texto, QStringLiteral("Informe --planos e --banco.\n"));
    EXPECT_EQ(rodar({"--planos", QDir(pasta.path()).filePath(QStringLiteral("nada.bin")), "--banco", db.file()}, texto), 2);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("FALHA: Não foi possível ler"))) << texto.toStdString();
}

// A writer's look-up in a loop runs one statement per row of its file; no plan shows
// it, the count of runs of one text for one file does. Only the reads count, each file
// on its own, and the limit itself is not over it.
TEST(PlanosConsultas, ARepeatedStatementIsCountedPerFileAndOverTheLimitOnly)
{
    // This text is recorded for two different files, so the test can show that the counts are kept
    // per pair of file and text and not per text alone.
    const QString porLinha = QStringLiteral("SELECT FIRST 1 NOME FROM DESFOR WHERE INSMF = ?");
    const QString porMes = QStringLiteral("SELECT SUM(VADEM) FROM DESPES WHERE DATAE >= ? AND DATAE < ?");
    // A writing statement. It is recorded far more often than the limit allows, so it would
    // certainly be listed if the writes were not skipped before counting.
    const QString escrita = QStringLiteral("UPDATE CONDIA_TCE SET IE = ? WHERE PK_CONDIA_TCE = ?");
    QList<TConsultaRegistrada> gravadas;
    // Each run gets a different parameter value, the loop counter. The runs still fall into one
    // group, because the group's key is made of the file and the SQL text alone; a look-up in a
    // loop is recognised by exactly this, the same text with changing values.
    auto registrar = [&gravadas](const char* arquivo, const QString& sql, int vezes, bool escreve = false) {
        for (int i = 0; i < vezes; ++i) {
            TConsultaRegistrada c;
            c.arquivo = QString::fromLatin1(arquivo);
            c.sql = sql;
            c.parametros = {i};
            c.principal = false;
            c.escrita = escreve;
            gravadas.append(c);
        }
    };
    // CONTRATO.XML: 20 runs, then the month's 12, then 11 more: 31 in all, apart.
    registrar("CONTRATO.XML", porLinha, 20);
    // Another text for the same file between the two batches of `porLinha`. The 20 and the 11 runs
    // must still add up to 31, so a count of consecutive runs would not be enough.
    registrar("CONTRATO.XML", porMes, 12);
    registrar("CONTRATO.XML", porLinha, 11);
    registrar("CONTRATADO.XML", porLinha, 30); // at the limit, in another file
    registrar("EMPENHO.XML", porMes, 31);
    // These 500 runs must leave no trace in the result, neither as a group of their own nor in the
    // order of the others.
    registrar("LANCAMENTO_CONTABIL_DIARIO_TCE.XML", escrita, 500, true);
    registrar("CONTRATADO.XML", porLinha, 1); // the same file later: 31
    // Called without a limit, so LimiteRepeticoes, which is 30, applies: a group needs at least 31
    // runs to be listed.
    const QList<TConsultaRepetida> repetidas = ConsultasRepetidas(gravadas);
    QStringList r;
    for (const TConsultaRepetida& c : repetidas)
        r << c.arquivo + QLatin1Char(' ') + QString::number(c.vezes) + QLatin1Char(' ') + c.sql;
    // The order is that of each group's first run. CONTRATADO.XML stands before EMPENHO.XML
    // although its 31st run was recorded last of all, because its first run came earlier. The 12
    // monthly runs of CONTRATO.XML were seen second but stay below the limit and are missing.
    EXPECT_EQ(r, (QStringList{QStringLiteral("CONTRATO.XML 31 ") + porLinha, QStringLiteral("CONTRATADO.XML 31 ") + porLinha,
                              QStringLiteral("EMPENHO.XML 31 ") + porMes}));
    // The comparison is "more than", so with a limit of 31 the three groups of 31 runs each are no
    // longer over it and nothing remains.
    EXPECT_TRUE(ConsultasRepetidas(gravadas, 31).isEmpty());
    // With a limit of 11 the group of 12 monthly runs passes too, which makes four. The writes are
    // still left out; counted, they would make five.
    EXPECT_EQ(ConsultasRepetidas(gravadas, 11).size(), 4); // CONTRATO.XML's 12 month runs too
}

// What a statement run once per row of its file reads whole each time: its own
// stream too, and both sides of a hash join; the reads AnalisarPlano reports are not
// given again, nor a table outside the list.
TEST(PlanosConsultas, TheWholeReadsOfEachRunAreTheOnesNotRepeatedInsideThePlan)
{
    // In the fourth case the loop's first child is the hash join, so it and the two tables below
    // it are not marked as repeated and both are given. The Filter is the second child, so CADEST
    // below it is repeated inside the plan and is left to AnalisarPlano. Between them the two
    // functions share out the whole reads without giving one twice.
    const CasoTextoDoPlano casos[] = {
        {"a look-up by a column without an index, first by the code",
         "Select Expression\n"
         "    -> First N Records\n"
         "        -> Sort (record length: 150, key length: 8)\n"
         "            -> Filter\n"
         "                -> Table \"DESFOR\" as \"F\" Full Scan\n",
         {QStringLiteral("DESFOR F Full Scan")}},
        {"a look-up by the key",
         "Select Expression\n"
         "    -> First N Records\n"
         "        -> Filter\n"
         "            -> Table \"DOCUMENTOS_RTF\" Access By ID\n"
         "                -> Bitmap\n"
         "                    -> Index \"PK_DOCUMENTOS_RTF\" Unique Scan\n",
         {}},
        {"a walk of a key index in its order",
         "Select Expression\n"
         "    -> First N Records\n"
         "        -> Filter\n"
         "            -> Table \"CADEST\" as \"E\" Access By ID\n"
         "                -> Index \"PK_CADEST\" Full Scan\n",
         {QStringLiteral("CADEST E Index \"PK_CADEST\" Full Scan")}},
        {"a hash join reads both sides each run, the nested loop's inner side is the plan's own finding",
         "Select Expression\n"
         "    -> Nested Loop Join (outer)\n"
         "        -> Hash Join (inner)\n"
         "            -> Table \"CONTRATOS\" as \"CT\" Full Scan\n"
         "            -> Record Buffer (record length: 25)\n"
         "                -> Table \"DESFOR\" as \"B\" Full Scan\n"
         "        -> Filter\n"
         "            -> Table \"CADEST\" as \"E\" Full Scan\n",
         {QStringLiteral("CONTRATOS CT Full Scan"), QStringLiteral("DESFOR B Full Scan")}},
        {"a register outside the list",
         "Select Expression\n"
         "    -> Table \"TABEMPRESA\" Full Scan\n",
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList r;
        for (const TAchadoPlano& a : LeiturasInteirasPorExecucao(QString::fromUtf8(c.plano))) {
            // An empty `onde` is the mark of this kind of finding: the node lies neither in a
            // sub-query nor in a later stream of a loop. The command depends on it, since it
            // prints "consulta por linha" in that column instead.
            EXPECT_EQ(a.onde, QString());
            // The access is part of the text here, as one case expects a walk over a whole index:
            // "CADEST E Index \"PK_CADEST\" Full Scan". For that kind of finding `acesso` is the
            // index line itself and not just "Full Scan".
            r << a.tabela + QLatin1Char(' ') + a.apelido + QLatin1Char(' ') + a.acesso;
        }
        EXPECT_EQ(r, c.esperado);
    }
}

// The command on a recording: a supplier's name looked up by tax number once per
// contract (DESFOR has no index on INSMF) is reported with its file, runs and text;
// the same look-up run a few times, and a document looked up by its key once per
// document, are not; nor is a file's main query.
TEST(PlanosConsultas, CommandLineReportsALookUpRunOncePerRowOfItsFile)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivoConsultas = QDir(pasta.path()).filePath(QStringLiteral("consultas.bin"));
    // The line break in the text is there on purpose. The recorded text is counted as it is, but
    // the report must stay on one line, so the command prints it through simplified(), which turns
    // "F\n WHERE" into "F WHERE"; the expected output below shows the result.
    const QString nome
        = QStringLiteral("SELECT FIRST 1 F.NOME FROM DESFOR F\n WHERE F.INSMF = ? AND F.DB = 1 ORDER BY F.CODIF");
    // Recorded 40 times, which is over the limit, so this text does reach the second loop of the
    // command. It is not reported because its plan goes through the primary key and has no whole
    // read: many runs alone are not a finding.
    const QString documento = QStringLiteral(
        "SELECT FIRST 1 ARQDIGITAL FROM DOCUMENTOS_RTF WHERE PK_DOCUMENTOS_RTF = ? AND DOCUMENTOS_RTF.DB = 1");
    // Reads CONTRATOS whole, a movement table, but runs once for each file. A single whole read is
    // the normal cost of a file's main query, and neither of the two checks should list it.
    const QString principal = QStringLiteral("SELECT CT.CODIGO, CT.CPFLEG FROM CONTRATOS CT WHERE CT.DB = 1");
    QList<TConsultaRegistrada> gravadas;
    // Fills in one recorded read per run with a different number as its parameter, so the runs
    // differ in their values and agree in their text.
    auto registrar = [&gravadas](const char* arquivo, const QString& sql, int vezes) {
        for (int i = 0; i < vezes; ++i)
            gravadas.append({QString::fromLatin1(arquivo), sql, {QString::number(10000000000 + i)}, 0, false});
    };
    gravadas.append({QStringLiteral("CONTRATO.XML"), principal, {}, 0});
    registrar("CONTRATO.XML", nome, 31);
    registrar("CONTRATO.XML", documento, 40);
    gravadas.append({QStringLiteral("CONTRATO_APOSTILAMENTO.XML"), principal, {}, 0});
    // The same text that is over the limit for CONTRATO.XML, here with three runs for another
    // file. It adds nothing to the first file's 31 and is too rare for a line of its own.
    registrar("CONTRATO_APOSTILAMENTO.XML", nome, 3);
    SalvarConsultasRegistradas(arquivoConsultas, gravadas);
    fbtest::TempDatabase db;
    QString texto;
    QTextStream s(&texto);
    // One finding is enough for exit code 1, even though it comes from the counting of runs and no
    // plan shows a repeated read.
    EXPECT_EQ(ExecutarPlanosConsultas({"--planos", arquivoConsultas, "--banco", db.file()}, s), 1) << texto.toStdString();
    // The 76 is the number of recorded reads and not of different texts: 1 + 31 + 40 for the first
    // file and 1 + 3 for the second. The look-up gives a single line for its 31 runs, with the
    // number of runs in its own column, so ACHADOS is 1.
    EXPECT_EQ(texto, QStringLiteral("PLANO\tCONTRATO.XML\tDESFOR\tF\tFull Scan\tconsulta por linha\t31\t"
                                    "SELECT FIRST 1 F.NOME FROM DESFOR F WHERE F.INSMF = ? AND F.DB = 1 ORDER BY F.CODIF\n"
                                    "CONSULTAS\t76\nACHADOS\t1\n"));
}

// A contract's legal-opinion author by his CPF among the suppliers: DESFOR has no
// index on the tax number, so the sub-query reads the register whole per contract;
// the register read once for the file, the contracts alone, read no table per row.
// The same for the contract's inspectors joined to the register by code, for the
// contract's documents and for its bid rows.
TEST(PlanosConsultas, TheSuppliersAndDocumentsOfEachContractAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The four nested REPLACE calls strip dots, dashes, slashes and spaces from CPFLEG before it
    // is compared with INSMF. The second case selects CT.CPFLEG together with its partition, the
    // two values needed to find the name in the third case's rows, which come ordered by CODIF
    // like the sub-query's.
    const CasoPlano casos[] = {
        {"the author's name per contract",
         "SELECT DISTINCT CT.CODIGO, CT.CPFLEG, (SELECT FIRST 1 F.NOME FROM DESFOR F WHERE F.INSMF = "
         "REPLACE(REPLACE(REPLACE(REPLACE(CT.CPFLEG, '.', ''), '-', ''), '/', ''), ' ', '') "
         "AND F.DB = CT.DB ORDER BY F.CODIF) AS NOME_CPFLEG FROM CONTRATOS CT "
         "WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1",
         // the DISTINCT's sort runs it again for its key
         {QStringLiteral("DESFOR subconsulta"), QStringLiteral("DESFOR subconsulta")}},
        {"the contracts with their partition",
         "SELECT DISTINCT CT.CODIGO, CT.CPFLEG, CT.DB AS CPFLEG_DB "
         "FROM CONTRATOS CT WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1",
         {}},
        {"the register read once",
         "SELECT F.INSMF, F.DB, F.NOME FROM DESFOR F WHERE F.INSMF IS NOT NULL "
         "AND F.DB = 1 ORDER BY F.CODIF NULLS FIRST, F.PK_DESFOR",
         {}},
    };
    conferirAchadosOrdenados(att, casos);
    // A contract's inspectors with their supplier's tax number, outer-joined by code
    // and with the register read once.
    const QString fiscais
        = QStringLiteral("SELECT DISTINCT CT.CODIGO, COALESCE(F.INSMF, CT.CPFLEG) AS CG_IDENTIFICACAO FROM CONTRATOS CT "
                         "INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = CT.CODIGO AND B.DB = CT.DB "
                         "INNER JOIN CONTRATOS_RESPONSAVEL CR ON CR.NUMERO = CT.CODIGO AND CR.DB = CT.DB%1 "
                         "WHERE CR.TIPO = 'F' AND B.DATADOC >= ? AND B.DATADOC < ? AND CT.DB = 1");
    // One list serves the calls to JuncaoCadastro in the rest of this test. The texts are only
    // planned, so its contents are not bound to anything.
    QVariantList p;
    // The %1 in `fiscais` follows CT.DB without a space, so the inserted join has to bring its
    // own, as the per-row text does. The keys are limited to CR0.TIPO = 'F', the same condition
    // the outer query puts on CR, so each code it can ask for is among them.
    const CasoPlano inspetores[] = {
        {"each inspector's supplier by an outer join",
         fiscais.arg(QStringLiteral(" LEFT JOIN DESFOR F ON F.CODIF = CR.CODIF AND F.DB = CR.DB")),
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the same with the register read once",
         fiscais.arg(licitacao::JuncaoCadastro(
             QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")}, QStringLiteral("F"),
             QStringLiteral("CR.CODIF"), QStringLiteral("CR.DB"), true,
             QStringLiteral("SELECT CR0.CODIF AS CH_CODIGO, CR0.DB AS CH_DB FROM CONTRATOS_RESPONSAVEL CR0 "
                            "WHERE CR0.TIPO = 'F' AND CR0.DB = 1"),
             {}, p)),
         {}},
    };
    conferirAchadosOrdenados(att, inspetores);
    // A contract's text by a sub-query per row, and the month's documents read once:
    // without the documents' index on the contract code, the first reads them whole
    // per contract.
    derrubarIndice(att, QStringLiteral("IX_DOCUMENTOS_RTF_CHAVE"));
    // Planned after the index on the document's CHAVE has been dropped; the checks above ran while
    // it was still there. The read-once query orders by ID_DOC like the sub-query's FIRST 1, with
    // the key as a tie-break, so the first row met for a contract is the one the sub-query would
    // take.
    const CasoPlano documentos[] = {
        {"the text of each contract",
         "SELECT CT.CODIGO, (SELECT FIRST 1 DOC.NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF DOC "
         "INNER JOIN MODELO_RTF MR ON MR.CODIGO = DOC.TIPO AND MR.DB = DOC.DB WHERE DOC.CHAVE = CT.CODIGO "
         "AND MR.CODIGO_TCE = '1' AND COALESCE(DOC.TERMO, '') = '' AND UPPER(TRIM(DOC.TPARQDIGITAL)) = 'RTF' "
         "AND DOC.DATADOC >= ? AND DOC.DATADOC < ? AND DOC.DB = 1 ORDER BY DOC.ID_DOC) AS NOME_ARQDIGITAL_TCE "
         "FROM CONTRATOS CT WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1",
         {QStringLiteral("DOCUMENTOS_RTF subconsulta")}},
        {"the month's documents read once",
         "SELECT DOC.CHAVE, MR.CODIGO_TCE, DOC.TERMO, UPPER(TRIM(DOC.TPARQDIGITAL)), DOC.NOME_ARQDIGITAL_TCE "
         "FROM DOCUMENTOS_RTF DOC INNER JOIN MODELO_RTF MR ON MR.CODIGO = DOC.TIPO AND MR.DB = DOC.DB "
         "WHERE DOC.CHAVE IS NOT NULL AND UPPER(TRIM(DOC.TPARQDIGITAL)) IN ('RTF', 'PDF') AND DOC.DATADOC >= ? "
         "AND DOC.DATADOC < ? AND DOC.DB = 1 ORDER BY DOC.ID_DOC, DOC.PK_DOCUMENTOS_RTF",
         {}},
    };
    conferirAchadosOrdenados(att, documentos);
    // The contract's bid rows by its bid number, outer-joined and read once, without
    // the bid rows' index on that number.
    derrubarIndice(att, QStringLiteral("IX_CADLICITACAO_NLICITACAO"));
    const QString licitacoes
        = QStringLiteral("SELECT DISTINCT CT.CODIGO, E.PROCLIC FROM CONTRATOS CT%1 LEFT JOIN CADLIC E ON E.NUMLIC = I.NUMLIC "
                         "AND E.DB = CT.DB WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1");
    // In this pair CADLICITACAO is used as a register, with NLICITACAO as its code and NUMLIC as
    // the value looked up. A contract without a bid keeps its row in both forms: from the outer
    // join in the first, and from the row of nulls in the second.
    const CasoPlano porLicitacao[] = {
        {"each contract's bid rows by an outer join",
         licitacoes.arg(QStringLiteral(" LEFT JOIN CADLICITACAO I ON I.NLICITACAO = CT.NUMLIC AND I.DB = CT.DB")),
         {QStringLiteral("CADLICITACAO laço aninhado")}},
        {"the same with the bid rows read once",
         licitacoes.arg(licitacao::JuncaoCadastro(
             QStringLiteral("CADLICITACAO"), QStringLiteral("NLICITACAO"), {QStringLiteral("NUMLIC")}, QStringLiteral("I"),
             QStringLiteral("CT.NUMLIC"), QStringLiteral("CT.DB"), true,
             QStringLiteral("SELECT CT0.NUMLIC AS CH_CODIGO, CT0.DB AS CH_DB FROM CONTRATOS CT0 WHERE CT0.DB = 1"), {}, p)),
         {}},
    };
    conferirAchadosOrdenados(att, porLicitacao);
}

// The requests of the month with their supplier: DESFOR has no index on CODIF, and
// the outer join (a nested loop) reads it whole per commitment; the commitments alone,
// their suppliers read once beside them, read no table per row.
TEST(PlanosConsultas, TheRequestsSupplierOuterJoinedPerRowIsReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // DESPES is watched along with DESFOR, so the case with the outer join also states that the
    // commitments themselves are read no more than once. DESDIS is left out, so the way it is
    // joined does not matter here.
    const QStringList tabelas = {QStringLiteral("DESFOR"), QStringLiteral("DESPES")};
    // The second case gives up the supplier's columns and returns CODIF and DB in their place; the
    // third returns suppliers keyed by the same two columns. Null keys are filtered out in the
    // third, as a comparison with "=" would not match them in the outer join either.
    const CasoPlano casos[] = {
        {"the supplier outer-joined to each commitment",
         "SELECT C.EMPRESA, B.NEMPG, SUBSTRING(D.MATRICULA FROM 1 FOR 10) AS MATRICULA, D.CODIF FROM DESPES B "
         "LEFT JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = B.DB "
         "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB WHERE B.TPEM = 'AD' AND B.DATAE >= ? "
         "AND B.DATAE < ? AND B.DB = 1",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the commitments with their supplier's key",
         "SELECT C.EMPRESA, B.NEMPG, B.CODIF AS CODIF_DESPESA, B.DB AS DB_DESPESA FROM DESPES B "
         "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB WHERE B.TPEM = 'AD' AND B.DATAE >= ? "
         "AND B.DATAE < ? AND B.DB = 1",
         {}},
        {"the suppliers read once",
         "SELECT D.CODIF, D.DB, SUBSTRING(D.MATRICULA FROM 1 FOR 10) FROM DESFOR D "
         "WHERE D.CODIF IS NOT NULL AND D.DB IS NOT NULL AND D.DB = 1 ORDER BY D.PK_DESFOR",
         {}},
    };
    conferirAchadosOrdenados(att, casos, tabelas);
}

// The initial load's carried commitments with the due date of their first
// liquidation's first payment: a correlated sub-query per commitment reads the
// liquidations and payments whole per row without their key indexes; read once for
// the file, joined to the carried commitments, they are read once.
TEST(PlanosConsultas, TheFirstDueDateOfEachCarriedCommitmentIsReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Both tables of the sub-query have several indexes through which a commitment's rows could be
    // found, by its key or by a foreign key. They all go, together with the one on DESPES, so that
    // no second way remains open.
    derrubarIndices(att, {"IX_DESPES_PKEMP", "IX_VIEWLIQ_PKEMP", "IX_VIEWLIQ_FK_DESPES", "IX_DESSUB_PKEMP",
                          "IX_DESSUB_NUMLIQ", "IX_DESSUB_FK_VIEWLIQ"});
    // The read-once query sorts by commitment and partition first and then by the same DATAE,
    // NUMSUB and PK_DESSUB as the sub-query. The first row met for each commitment is therefore
    // the one that FIRST 1 would have picked; a change to one ORDER BY must be made in the other
    // as well.
    const CasoPlano casos[] = {
        {"the first due date as a sub-query per carried commitment",
         "SELECT A.NEMPG, A.PKEMP, (SELECT FIRST 1 S.VENCI FROM VIEWLIQ L INNER JOIN DESSUB S ON "
         "S.PKEMP = L.PKEMP AND S.NUMLIQ = L.NUMSUB AND S.DB = L.DB WHERE L.PKEMP = A.PKEMP AND L.DB = A.DB "
         "ORDER BY L.DATAE, L.NUMSUB, S.PK_DESSUB) AS VENCI FROM DESPES A "
         "WHERE EXTRACT(YEAR FROM A.DATAE) < 2026 AND A.VADEM > 0 AND A.DB = 1",
         {QStringLiteral("DESSUB subconsulta"), QStringLiteral("VIEWLIQ subconsulta")}},
        {"the carried commitments' liquidations and payments joined once",
         "SELECT L.PKEMP, L.DB, S.VENCI FROM DESPES A INNER JOIN VIEWLIQ L ON L.PKEMP = A.PKEMP AND L.DB = A.DB "
         "INNER JOIN DESSUB S ON S.PKEMP = L.PKEMP AND S.NUMLIQ = L.NUMSUB AND S.DB = L.DB "
         "WHERE EXTRACT(YEAR FROM A.DATAE) < 2026 AND A.VADEM > 0 AND A.DB = 1 "
         "ORDER BY L.PKEMP, L.DB, L.DATAE, L.NUMSUB, S.PK_DESSUB",
         {}},
    };
    conferirAchadosOrdenados(att, casos);
}

// The liquidations' supplier and product look-ups: DESFOR keeps no index on the code
// or the tax number, CADEST none on the product code, so each outer join to them
// (which Firebird 3 runs as a nested loop) reads the register whole per row of the
// month; the registers read once for the file, and the month's rows without them,
// are read once.
TEST(PlanosConsultas, TheSupplierAndProductOfEachLiquidationRowAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The first case joins DESFOR twice, as F and as FLIQ, and each join is a whole read per row,
    // hence two equal strings. One read-once query on DESFOR covers the look-ups by code and by
    // tax number, as it returns both CODIF and INSMF with the partition.
    const CasoPlano casos[] = {
        {"the attesting official and the user of each liquidation",
         "SELECT A.NUMSUB, SUBSTRING(F.MATRICULA FROM 1 FOR 10), FLIQ.MATRICULA FROM VIEWLIQ A "
         "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
         "LEFT JOIN DESFOR F ON F.CODIF = A.CODIF_RESPATESTO AND F.DB = A.DB "
         "LEFT JOIN DESFOR FLIQ ON FLIQ.CODIF = A.CODIF_LOGIN AND FLIQ.DB = A.DB "
         "WHERE A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1 ORDER BY A.DATAE, B.NEMPG, A.NUMSUB",
         {QStringLiteral("DESFOR laço aninhado"), QStringLiteral("DESFOR laço aninhado")}},
        {"the supplier of each period post's CPF",
         "SELECT A.PKEMP, A.NUMSUB, B.PORT, B.CPF, C.MATRICULA FROM VIEWLIQ A "
         "INNER JOIN ORDENPER B ON B.CODPER = A.CODPER AND B.DB = A.DB "
         "LEFT JOIN DESFOR C ON C.INSMF = B.CPF AND C.DB = B.DB WHERE A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1 "
         "ORDER BY A.PKEMP, A.NUMSUB, B.PK_ORDENPER, C.PK_DESFOR",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the product of each liquidated item line",
         "SELECT A.CADPRO, G.CADPROTCE, G.UNIDTCEFORNEC, SUM(A.QTD) FROM VIEWLIQ_ITEM A "
         "INNER JOIN VIEWLIQ B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMLIQ AND B.DB = A.DB "
         "LEFT JOIN CADEST G ON G.CADPRO = A.CADPRO AND G.DB = A.DB WHERE B.DATAE >= ? AND B.DATAE < ? AND A.DB = 1 "
         "GROUP BY A.CADPRO, G.CADPROTCE, G.UNIDTCEFORNEC",
         {QStringLiteral("CADEST laço aninhado")}},
        {"the partition's suppliers read once",
         "SELECT F.CODIF, F.INSMF, F.DB, F.MATRICULA FROM DESFOR F WHERE F.DB IS NOT NULL AND F.DB = 1 "
         "ORDER BY F.PK_DESFOR",
         {}},
        {"the partition's products read once",
         "SELECT G.CADPRO, G.DB, G.CADPROTCE, G.UNIDTCEFORNEC FROM CADEST G WHERE G.DB IS NOT NULL AND G.DB = 1 "
         "ORDER BY G.PK_CADEST",
         {}},
        {"the month's liquidations without the suppliers",
         "SELECT A.NUMSUB, A.CODIF_RESPATESTO, A.CODIF_LOGIN, A.DB FROM VIEWLIQ A "
         "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP AND B.DB = A.DB "
         "WHERE A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1 ORDER BY A.DATAE, B.NEMPG, A.NUMSUB",
         {}},
    };
    // The list names the two registers alone. The month's own tables, VIEWLIQ, DESPES and
    // VIEWLIQ_ITEM, are joined in these queries as well, but how they are reached is not what this
    // test states.
    conferirAchadosOrdenados(att, casos, {QStringLiteral("DESFOR"), QStringLiteral("CADEST")});
}

// The advances' and their accounts' supplier: DESFOR keeps no index on the code, so
// the outer join to it read the register whole per advance of the month; the register
// read once and inner-joined with a row of nulls for each code it lacks is not.
TEST(PlanosConsultas, TheSupplierOfEachAdvanceAndAccountIsReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    QVariantList p;
    // The marker stands right after the first table, ahead of the join to DESDIS, so the supplier
    // is joined to B before anything else. Both replacement texts use the alias E, which the
    // select list refers to.
    const QString adiantamentos = QStringLiteral("SELECT B.NEMPG, SUBSTRING(E.MATRICULA FROM 1 FOR 10) FROM DESPES B %1 "
                                                 "INNER JOIN DESDIS C ON C.FICHA = B.FICHA AND C.DB = B.DB "
                                                 "WHERE B.TPEM = 'AD' AND B.DATAE >= ? AND B.DATAE < ? AND B.DB = 1 "
                                                 "ORDER BY B.DATAE, B.NEMPG, B.PK_DESPES");
    // Here the marker comes after the join to DESPES, because the supplier is looked up by
    // D.CODIF. Each account can have several documents in G, so a supplier looked up per row would
    // be read again for each of them.
    const QString prestacoes
        = QStringLiteral("SELECT D.NEMPG, SUBSTRING(F.MATRICULA FROM 1 FOR 10), G.NUMERODOC FROM ADIANT_PREST P "
                         "INNER JOIN ADIANTAMENTO A ON A.IDADIANT = P.IDADIANT AND A.DB = P.DB "
                         "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP AND D.DB = A.DB %1 "
                         "INNER JOIN DESDIS C ON C.FICHA = D.FICHA AND C.DB = D.DB "
                         "INNER JOIN ADIANT_PRESTDOC G ON G.IDPREST = P.IDPREST AND G.DB = P.DB "
                         "WHERE P.DTPREST >= ? AND P.DTPREST < ? AND D.TPEM = 'AD' AND P.DB = 1 "
                         "ORDER BY P.DTPREST, D.NEMPG, P.IDPREST");
    // Builds the read-once join for either query from two aliases, the supplier's and the
    // commitment's: ("F", "D") joins F on D.CODIF and D.DB. The keys are taken from all
    // commitments with TPEM 'AD' in the partition and not just the month's, which is enough for
    // both queries since both filter on the same TPEM.
    const auto lidoUmaVez = [&p](const QString& alias, const QString& empenho) -> QString {
        return licitacao::JuncaoCadastro(
            QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("PK_DESFOR"), QStringLiteral("MATRICULA")},
            alias, empenho + QStringLiteral(".CODIF"), empenho + QStringLiteral(".DB"), true,
            QStringLiteral("SELECT B0.CODIF AS CH_CODIGO, B0.DB AS CH_DB FROM DESPES B0 WHERE B0.TPEM = 'AD' AND B0.DB = 1"),
            {}, p);
    };
    // The texts are held as named UTF-8 arrays because the cases below take constData(), a pointer
    // into them. Each case turns the pointer into a QString of its own, so the arrays have to live
    // until the list of cases is built; a temporary in the middle of the list would be harder to
    // follow.
    const QByteArray adiantamentoJuntado
        = adiantamentos.arg(QStringLiteral("LEFT JOIN DESFOR E ON E.CODIF = B.CODIF AND E.DB = B.DB")).toUtf8();
    const QByteArray adiantamentoLidoUmaVez = adiantamentos.arg(lidoUmaVez(QStringLiteral("E"), QStringLiteral("B"))).toUtf8();
    const QByteArray prestacaoJuntada
        = prestacoes.arg(QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = D.CODIF AND F.DB = D.DB")).toUtf8();
    const QByteArray prestacaoLidaUmaVez = prestacoes.arg(lidoUmaVez(QStringLiteral("F"), QStringLiteral("D"))).toUtf8();
    // Two pairs, advances and accounts. DESFOR is the one table that the per-row members are
    // expected to show; the joins to DESDIS and to the account's tables are not watched.
    const CasoPlano casos[] = {
        {"each advance's supplier by an outer join", adiantamentoJuntado.constData(), {QStringLiteral("DESFOR laço aninhado")}},
        {"the same with the register read once", adiantamentoLidoUmaVez.constData(), {}},
        {"each account document's supplier by an outer join",
         prestacaoJuntada.constData(),
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the same with the register read once", prestacaoLidaUmaVez.constData(), {}},
    };
    conferirAchadosOrdenados(att, casos, {QStringLiteral("DESFOR"), QStringLiteral("CADEST")});
}

// The debts' and the fund's suppliers: DESFOR keeps no index on the code, so each
// outer join to it reads the suppliers whole per debt, investment, official or bond;
// the suppliers read once for the file, and the rows with their codes, are read once.
TEST(PlanosConsultas, TheSuppliersOfEachDebtAndFundRowAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // Where the register is joined with the fixed "F.DB = 1", the read-once query needs CODIF
    // alone as its key; where the join compares two partitions, DB is selected as well. The last
    // case has the SQL for the rows of nulls written out: code 12 found in DESFOR has LN_PAR 0 and
    // 1 and is dropped, code 15 without a supplier has 0 and gives a null INSMF. RDB$DATABASE adds
    // the null code for collections without an inscription.
    const CasoPlano casos[] = {
        {"the creditor of each debt of the window",
         "SELECT A.EMPRESA, A.CODIGO, F.INSMF AS CG_IDENTIFICACAO, A.CONTRATO FROM ZOVEV_DIVIDAPUBLICA A "
         "LEFT JOIN DESFOR F ON F.CODIF = A.CODIF AND F.DB = 1 WHERE A.DATAINSC >= ? AND A.DATAINSC <= ? "
         "AND A.DB = 1 ORDER BY 2",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the creditor of each integrated debt",
         "SELECT A.EMPRESA, A.NDIV, F.INSMF AS CG_IDENTIFICACAO, A.CONTRATO FROM DIVIDA A "
         "LEFT JOIN DESFOR F ON F.CODIF = A.CODIF AND F.DB = 1 WHERE A.DATA_INSCR >= ? AND A.DATA_INSCR <= ? "
         "AND A.DB = 1 ORDER BY 2",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the suppliers' tax numbers read once",
         "SELECT F.CODIF, F.INSMF FROM DESFOR F WHERE F.CODIF IS NOT NULL AND F.DB = 1 ORDER BY F.PK_DESFOR",
         {}},
        {"the debts of the window with their creditor's code",
         "SELECT A.EMPRESA, A.CODIGO, CAST(NULL AS VARCHAR(20)) AS CG_IDENTIFICACAO, A.CODIF AS CODIF_CREDOR, "
         "A.CONTRATO FROM ZOVEV_DIVIDAPUBLICA A WHERE A.DATAINSC >= ? AND A.DATAINSC <= ? AND A.DB = 1 ORDER BY 2",
         {}},
        {"the fund and the institution of each investment",
         "SELECT DISTINCT T.ENTIDADE, T.TIPO, T.NUM_INVEST, FUNDO.INSMF, FINAN.INSMF FROM ZOVEV_INVEST T "
         "LEFT JOIN DESFOR FUNDO ON FUNDO.CODIF = T.CODIF_FUNDO AND FUNDO.DB = T.DB "
         "LEFT JOIN DESFOR FINAN ON FINAN.CODIF = T.CODIF_FINAN AND FINAN.DB = T.DB "
         "WHERE T.ENTIDADE = ? AND T.MES = ? AND T.DB = 1 ORDER BY T.NUM_INVEST, T.TIPO",
         {QStringLiteral("DESFOR laço aninhado"), QStringLiteral("DESFOR laço aninhado")}},
        {"the certifier of each official",
         "SELECT A.ENTIDADE, A.PESS_MATRICULA, B.INSMF FROM ZOVEV_RPPS_RESP A "
         "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
         "WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ? AND A.DB = 1 ORDER BY A.PESS_MATRICULA, A.CODIGO",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the intermediary of each bond",
         "SELECT A.ENTIDADE, A.NUMTITULO, B.INSMF FROM ZOVEV_RPPS_TITULO A "
         "LEFT JOIN DESFOR B ON B.CODIF = A.CODIF AND B.DB = A.DB "
         "WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ? AND A.DB = 1 ORDER BY A.NUMTITULO, A.CODIGO",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the suppliers' tax numbers by partition read once",
         "SELECT F.CODIF, F.DB, F.INSMF FROM DESFOR F WHERE F.CODIF IS NOT NULL AND F.DB IS NOT NULL AND F.DB = 1 "
         "ORDER BY F.PK_DESFOR",
         {}},
        {"the month's investments with their codes",
         "SELECT DISTINCT T.ENTIDADE, T.TIPO, T.NUM_INVEST, T.CODIF_FUNDO, T.CODIF_FINAN, T.DB FROM ZOVEV_INVEST T "
         "WHERE T.ENTIDADE = ? AND T.MES = ? AND T.DB = 1 ORDER BY T.NUM_INVEST, T.TIPO",
         {}},
        {"the month's bonds with their codes",
         "SELECT A.ENTIDADE, A.NUMTITULO, A.CODIF, A.DB FROM ZOVEV_RPPS_TITULO A "
         "WHERE A.ENTIDADE = ? AND A.ANO = ? AND A.MES = ? AND A.DB = 1 ORDER BY A.NUMTITULO, A.CODIGO",
         {}},
        {"the debtor of each non-tax inscription",
         "SELECT A.EMPRESA, A.CODRE, D.INSMF, A.CODIGO, SUM(A.VALOR) AS VALOR FROM ZOVEV_INSCDIVNTRIB A "
         "LEFT JOIN DESFOR D ON D.CODIF = A.CODIF AND D.DB = 1 WHERE A.DATACADASTRO >= ? AND A.DB = 1 "
         "GROUP BY 1, 2, 3, 4",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the debtor of each tax collection",
         "SELECT A.EMPRESA, B.CODRE, D.INSMF, A.NUMPROTOC, SUM(A.VALOREXEC) AS VALOR FROM ZOVEV_EXECDIVTRIB A "
         "LEFT JOIN ZOVEV_INSCDIVTRIB B ON B.CODIGO = A.CODINSC AND B.DB = 1 "
         "LEFT JOIN DESFOR D ON D.CODIF = A.CODIF AND D.DB = 1 WHERE A.DATAEXEC >= ? AND A.DB = 1 "
         "GROUP BY 1, 2, 3, 4",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the debtor of each non-tax collection's inscription",
         "SELECT A.EMPRESA, B.CODRE, D.INSMF, A.NUMPROTOC, SUM(A.VALOREXEC) AS VALOR FROM ZOVEV_EXECDIVNTRIB A "
         "LEFT JOIN ZOVEV_INSCDIVNTRIB B ON B.CODIGO = A.CODINSC AND B.DB = 1 "
         "LEFT JOIN DESFOR D ON D.CODIF = B.CODIF AND D.DB = 1 WHERE A.DATAEXEC >= ? AND A.DB = 1 "
         "GROUP BY 1, 2, 3, 4",
         {QStringLiteral("DESFOR laço aninhado")}},
        {"the debtors of the non-tax collections' inscriptions read once",
         "SELECT A.EMPRESA, B.CODRE, D.INSMF, A.NUMPROTOC, SUM(A.VALOREXEC) AS VALOR FROM ZOVEV_EXECDIVNTRIB A "
         "LEFT JOIN ZOVEV_INSCDIVNTRIB B ON B.CODIGO = A.CODINSC AND B.DB = 1 INNER JOIN "
         "(SELECT * FROM (SELECT R0.CODIF AS CH_CODIGO, R0.INSMF FROM DESFOR R0 WHERE R0.CODIF IS NOT NULL "
         "AND R0.DB = 1) LN_L UNION ALL SELECT LN_K.CH_CODIGO, NULL FROM (SELECT CH_CODIGO, 0 AS LN_PAR FROM "
         "(SELECT T0.CODIF AS CH_CODIGO FROM ZOVEV_INSCDIVNTRIB T0 WHERE T0.DB = 1 UNION ALL "
         "SELECT CAST(NULL AS INTEGER) FROM RDB$DATABASE) LN_C UNION ALL SELECT CH_CODIGO, 1 FROM "
         "(SELECT R0.CODIF AS CH_CODIGO, R0.INSMF FROM DESFOR R0 WHERE R0.CODIF IS NOT NULL AND R0.DB = 1) LN_M) "
         "LN_K GROUP BY LN_K.CH_CODIGO HAVING MAX(LN_K.LN_PAR) = 0) D ON D.CH_CODIGO IS NOT DISTINCT FROM B.CODIF "
         "WHERE A.DATAEXEC >= ? AND A.DB = 1 GROUP BY 1, 2, 3, 4",
         {}},
    };
    // DESFOR alone is watched. Some of the queries also outer-join one table of inscriptions to
    // another, and how that is planned is left open here.
    conferirAchadosOrdenados(att, casos, {QStringLiteral("DESFOR")});
}

// The journal's bank accounts, branches, client row and projects: small tables without
// an index on the join keys, read whole for every journal line as outer joins; read once
// for the file, and the lines' query without them, nothing is read per row.
TEST(PlanosConsultas, TheJournalsAccountsBranchesClientAndProjectsPerLineAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // TABEMPRESA is outer-joined to each line too, but it is not among the watched tables and
    // stays in the read-once form of the query. CADCLI is joined by a fixed MEXER and the
    // partition, with no column of the line's own apart from DB, so its whole read per line would
    // fetch the same row again and again.
    const CasoPlano casos[] = {
        {"the four tables joined to every journal line",
         "SELECT A.SEQUENCIA, COALESCE(A.BANCO, D.BANCO), G.AGENCIA_XML, CLI.ZOVEV_NIVELDETALHA, PRJ.PROJATIV_TCE "
         "FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
         "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB "
         "LEFT JOIN DESCON D ON D.CONTA = A.CONTA AND D.DB = A.DB "
         "LEFT JOIN AGENCIA G ON G.AGENCIA = D.AGENCIA AND G.DB = D.DB "
         "LEFT JOIN CADCLI CLI ON CLI.MEXER = '2026' AND CLI.DB = A.DB "
         "LEFT JOIN TABPROJATIV PRJ ON PRJ.PROJATIV = A.CDPROJATIV AND PRJ.DB = A.DB "
         "WHERE A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1 ORDER BY A.SEQ_SAGRES, A.SEQUENCIA",
         {QStringLiteral("AGENCIA laço aninhado"), QStringLiteral("CADCLI laço aninhado"),
          QStringLiteral("DESCON laço aninhado"), QStringLiteral("TABPROJATIV laço aninhado")}},
        {"the journal lines with their own keys",
         "SELECT A.SEQUENCIA, A.BANCO, A.CONTA, A.DB, A.CDPROJATIV "
         "FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO AND B.DB = A.DB "
         "LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG AND C.DB = A.DB "
         "WHERE A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1 ORDER BY A.SEQ_SAGRES, A.SEQUENCIA",
         {}},
        {"the partition's accounts read once",
         "SELECT D.CONTA, D.DB, D.BANCO, D.AGENCIA, D.CONTAC, D.CLASSPI FROM DESCON D WHERE D.DB = 1 "
         "ORDER BY D.PK_DESCON",
         {}},
        {"the partition's branches read once",
         "SELECT G.AGENCIA, G.DB, G.AGENCIA_XML FROM AGENCIA G WHERE G.DB = 1 ORDER BY G.PK_AGENCIA",
         {}},
        {"the exercise's client rows read once",
         "SELECT 'C', CLI.DB, CLI.ZOVEV_NIVELDETALHA FROM CADCLI CLI WHERE CLI.MEXER = ? AND CLI.DB = 1 "
         "ORDER BY CLI.PK_CADCLI",
         {}},
        {"the partition's projects read once",
         "SELECT PRJ.PROJATIV, PRJ.DB, PRJ.PROJATIV_TCE FROM TABPROJATIV PRJ WHERE PRJ.DB = 1 "
         "ORDER BY PRJ.PK_TABPROJATIV",
         {}},
    };
    // None of the four tables is in TabelasMovimento, so the list has to be given: with the
    // default one the first case would find nothing and the test would say nothing about them.
    conferirAchadosOrdenados(
        att, casos,
        {QStringLiteral("DESCON"), QStringLiteral("AGENCIA"), QStringLiteral("CADCLI"), QStringLiteral("TABPROJATIV")});
}

// The contractor of each contract and amendment: four sub-queries per row, each reading
// the supplier register whole (no index on its code); the first link in force, the
// first supplier of a code and the term of a link's amendment, each read once for the
// file as the first row of its key, read no table per row.
TEST(PlanosConsultas, TheContractorsLookUpsPerContractAreReportedAndTheFirstOfEachKeyReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The amendment's half tries three sources in turn through COALESCE: the amendment's own
    // supplier, the latest link in force at its opening date, and the contract's supplier. The
    // second holds one more sub-query for the term of the link's amendment, on
    // CONTRATOSADITAMENTO, which has an index for it and is not among the expected findings.
    const QString porLinha = QStringLiteral(
        "SELECT DISTINCT CT.EMPRESA, CT.CODIGO, COALESCE((SELECT FIRST 1 F.INSMF FROM CONTRATOS_DESFOR CD "
        "INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB WHERE CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB "
        "AND CD.IDADITIVO IS NULL ORDER BY CD.VIGENCIA NULLS LAST, CD.PK_CONTRATOS_DESFOR), B.INSMF) AS CG "
        "FROM CONTRATOS CT INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB "
        "WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1 "
        "UNION SELECT DISTINCT CT.EMPRESA, CT.CODIGO, "
        "COALESCE((SELECT FIRST 1 F.INSMF FROM DESFOR F WHERE F.CODIF = CAD.CODIF AND F.DB = CAD.DB), "
        "(SELECT FIRST 1 F.INSMF FROM CONTRATOS_DESFOR CD INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB "
        "WHERE CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB AND (CD.IDADITIVO IS NULL OR CD.IDADITIVO <> CAD.CODIGO) "
        "AND CD.VIGENCIA <= CAD.DATAABERTURA ORDER BY CD.VIGENCIA DESC, COALESCE((SELECT FIRST 1 X.TERMO "
        "FROM CONTRATOSADITAMENTO X WHERE X.CODIGO = CD.IDADITIVO AND X.CONTRATO = CD.CONTRATO AND X.DB = CD.DB), "
        "'00000/00') DESC, CD.PK_CONTRATOS_DESFOR DESC), "
        "(SELECT FIRST 1 F.INSMF FROM DESFOR F WHERE F.CODIF = CT.CODIF AND F.DB = CT.DB)) "
        "FROM CONTRATOSADITAMENTO CAD INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB "
        "WHERE CAD.DATAINSC >= ? AND CAD.DATAINSC < ? AND CAD.DB = 1 ORDER BY 1, 2, 3");
    // The first row of each key, and the join to it with one row of nulls per key it lacks.
    QVariantList p;
    // Builds "the first row of each key": the rows are numbered within `chaves` by `ordem`, and
    // number 1 is kept. `nomes` lists the outer columns and leaves out PC_N, so the number does
    // not reach the caller. `ordem` should end in a primary key; with ties left open the engine
    // could pick either row.
    auto primeiro = [](const QString& nomes, const QString& selecao, const QString& chaves, const QString& ordem,
                       const QString& de) -> QString {
        return QStringLiteral("SELECT ") + nomes + QStringLiteral(" FROM (SELECT ") + selecao
               + QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY ") + chaves + QStringLiteral(" ORDER BY ") + ordem
               + QStringLiteral(") AS PC_N ") + de + QStringLiteral(") PC WHERE PC.PC_N = 1");
    };
    // Takes the pieces in the order in which the join is written: key names, the one value column,
    // the rows, the keys of the run, the alias and the outer query's expressions. The expressions
    // must stand in the same order as the key names, as in CH_CONTRATO, CH_DB with CT.CODIGO,
    // CT.DB.
    auto juntar = [&p](const QStringList& chaves, const QString& coluna, const QString& linhas, const QString& daRodada,
                       const QString& alias, const QStringList& expressoes) -> QString {
        return QStringLiteral(" INNER JOIN ") + licitacao::LinhasOuNulas(chaves, {coluna}, linhas, {}, daRodada, {}, p)
               + QLatin1Char(' ') + alias + QStringLiteral(" ON ") + licitacao::JuncaoLinhasOuNulas(alias, chaves, expressoes);
    };
    const QStringList codigo = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB")};
    // Used twice below, as FA for the amendment's supplier and as FC for the contract's. If a code
    // occurs more than once in the register, the row with the lowest PK_DESFOR is taken, so
    // joining it cannot multiply the rows.
    const QString fornecedores
        = primeiro(QStringLiteral("CH_CODIGO, CH_DB, INSMF"), QStringLiteral("F.CODIF AS CH_CODIGO, F.DB AS CH_DB, F.INSMF"),
                   QStringLiteral("F.CODIF, F.DB"), QStringLiteral("F.PK_DESFOR"),
                   QStringLiteral("FROM DESFOR F WHERE F.CODIF IS NOT NULL AND F.DB IS NOT NULL AND F.DB = 1"));
    const QStringList contrato = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    // Keeps the sub-query's order, VIGENCIA with nulls last and then the link's key, and adds the
    // supplier's key at the end to settle a code that occurs twice in the register. Links that
    // belong to an amendment are left out through IDADITIVO IS NULL.
    const QString vigentes = primeiro(
        QStringLiteral("CH_CONTRATO, CH_DB, INSMF"), QStringLiteral("CD.CONTRATO AS CH_CONTRATO, CD.DB AS CH_DB, F.INSMF"),
        QStringLiteral("CD.CONTRATO, CD.DB"), QStringLiteral("CD.VIGENCIA NULLS LAST, CD.PK_CONTRATOS_DESFOR, F.PK_DESFOR"),
        QStringLiteral("FROM CONTRATOS_DESFOR CD INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB "
                       "WHERE CD.IDADITIVO IS NULL AND CD.CONTRATO IS NOT NULL AND CD.DB IS NOT NULL AND CD.DB = 1"));
    const QStringList termo = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    // The term of the amendment a link points to. It feeds the sort inside vigentesAditivo below,
    // where the per-row query had its innermost sub-query.
    const QString termos
        = primeiro(QStringLiteral("CH_CODIGO, CH_CONTRATO, CH_DB, TERMO"),
                   QStringLiteral("X.CODIGO AS CH_CODIGO, X.CONTRATO AS CH_CONTRATO, X.DB AS CH_DB, X.TERMO"),
                   QStringLiteral("X.CODIGO, X.CONTRATO, X.DB"), QStringLiteral("X.PK_CONTRATOSADITAMENTO"),
                   QStringLiteral("FROM CONTRATOSADITAMENTO X WHERE X.CODIGO IS NOT NULL AND X.CONTRATO IS NOT NULL "
                                  "AND X.DB IS NOT NULL AND X.DB = 1"));
    // Keyed by the amendment's own primary key and not by the contract. Which link counts depends
    // on the amendment's opening date and code, so two amendments of one contract can have
    // different answers and one row per contract would not be enough. The fallback '00000/00' is
    // the same as in the sub-query, so links without a term sort alike in both forms.
    const QString vigentesAditivo = primeiro(
        QStringLiteral("CH_CHAVE, INSMF"), QStringLiteral("A2.PK_CONTRATOSADITAMENTO AS CH_CHAVE, F.INSMF"),
        QStringLiteral("A2.PK_CONTRATOSADITAMENTO"),
        QStringLiteral("CD.VIGENCIA DESC, COALESCE(T.TERMO, '00000/00') DESC, CD.PK_CONTRATOS_DESFOR DESC, F.PK_DESFOR"),
        QStringLiteral("FROM CONTRATOSADITAMENTO A2 INNER JOIN CONTRATOS_DESFOR CD ON CD.CONTRATO = A2.CONTRATO "
                       "AND CD.DB = A2.DB INNER JOIN DESFOR F ON F.CODIF = CD.CODIF AND F.DB = CD.DB")
            + juntar(termo, QStringLiteral("TERMO"), termos,
                     QStringLiteral("SELECT CD0.IDADITIVO AS CH_CODIGO, CD0.CONTRATO AS CH_CONTRATO, CD0.DB AS CH_DB "
                                    "FROM CONTRATOS_DESFOR CD0 WHERE CD0.DB = 1"),
                     QStringLiteral("T"),
                     {QStringLiteral("CD.IDADITIVO"), QStringLiteral("CD.CONTRATO"), QStringLiteral("CD.DB")})
            + QStringLiteral(" WHERE (CD.IDADITIVO IS NULL OR CD.IDADITIVO <> A2.CODIGO) "
                             "AND CD.VIGENCIA <= A2.DATAABERTURA AND A2.DB = 1 AND CD.DB = 1"));
    // COALESCE(FA, VA, FC) keeps the order of the three sub-queries it replaces. Each join brings
    // one row per key or one row of nulls, so a missing source leaves a null for COALESCE to pass
    // over and does not remove the contract. The "+ 0" on the amendment's key keeps its index out
    // of the join, so the engine has no reason to loop over it.
    const QString lidosUmaVez
        = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CODIGO, COALESCE(VC.INSMF, B.INSMF) AS CG FROM CONTRATOS CT "
                         "INNER JOIN DESFOR B ON B.CODIF = CT.CODIF AND B.DB = CT.DB")
          + juntar(contrato, QStringLiteral("INSMF"), vigentes,
                   QStringLiteral("SELECT CT0.CODIGO AS CH_CONTRATO, CT0.DB AS CH_DB FROM CONTRATOS CT0 WHERE CT0.DB = 1"),
                   QStringLiteral("VC"), {QStringLiteral("CT.CODIGO"), QStringLiteral("CT.DB")})
          + QStringLiteral(
              " WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1 "
              "UNION SELECT DISTINCT CT.EMPRESA, CT.CODIGO, COALESCE(FA.INSMF, VA.INSMF, FC.INSMF) "
              "FROM CONTRATOSADITAMENTO CAD INNER JOIN CONTRATOS CT ON CT.CODIGO = CAD.CONTRATO AND CT.DB = CAD.DB")
          + juntar(codigo, QStringLiteral("INSMF"), fornecedores,
                   QStringLiteral("SELECT CAD1.CODIF AS CH_CODIGO, CAD1.DB AS CH_DB FROM CONTRATOSADITAMENTO CAD1 "
                                  "WHERE CAD1.DB = 1"),
                   QStringLiteral("FA"), {QStringLiteral("CAD.CODIF"), QStringLiteral("CAD.DB")})
          + juntar({QStringLiteral("CH_CHAVE")}, QStringLiteral("INSMF"), vigentesAditivo,
                   QStringLiteral("SELECT CAD0.PK_CONTRATOSADITAMENTO AS CH_CHAVE FROM CONTRATOSADITAMENTO CAD0 "
                                  "WHERE CAD0.DB = 1"),
                   QStringLiteral("VA"), {QStringLiteral("CAD.PK_CONTRATOSADITAMENTO + 0")})
          + juntar(codigo, QStringLiteral("INSMF"), fornecedores,
                   QStringLiteral("SELECT CT1.CODIF AS CH_CODIGO, CT1.DB AS CH_DB FROM CONTRATOS CT1 WHERE CT1.DB = 1"),
                   QStringLiteral("FC"), {QStringLiteral("CT.CODIF"), QStringLiteral("CT.DB")})
          + QStringLiteral(" WHERE CAD.DATAINSC >= ? AND CAD.DATAINSC < ? AND CAD.DB = 1 ORDER BY 1, 2, 3");
    const QString subconsulta = QStringLiteral("DESFOR subconsulta");
    const CasoPlano casos[] = {
        // The contract's sub-query and the amendment's three that read the register,
        // each twice: the DISTINCT's sort runs them again for its key.
        {"the look-ups per contract and amendment",
         porLinha,
         {subconsulta, subconsulta, subconsulta, subconsulta, subconsulta, subconsulta, subconsulta, subconsulta}},
        {"the first of each key read once", lidosUmaVez, {}},
    };
    conferirAchadosOrdenados(att, casos);
}

// The contracts load's look-ups of the agreements and publications: an amendment's
// publication vehicle by a sub-query per row, first by the publications' key, walks
// that key whole for each row (twice: the DISTINCT's sort runs it again); a contract's
// agreements by an outer join on the contract number, which CADCONV has no index on,
// read the register whole per contract; an agreement's stored PDF looked up by its
// agreement key, once per agreement, reads the register whole each run. The first of
// each key and the register read once, and the PDF looked up by the row's own key, are
// not.
TEST(PlanosConsultas, TheAgreementsAndPublicationsOfEachContractAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    QVariantList p;
    const QString documentos
        = QStringLiteral("FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
                         "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB "
                         "INNER JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO AND D.DB = B.DB");
    // Shared by both forms of the query, so they select the same documents. ORDER BY 2, 4 counts
    // the columns, CODIGO and TERMO; both selects have to keep the vehicle third and the term
    // fourth.
    const QString doMes = QStringLiteral(" WHERE C.CODIGO_TCE IN ('4', '5', '6', '7') AND COALESCE(B.TERMO, '') <> '' "
                                         "AND B.DATADOC >= ? AND B.DATADOC < ? AND A.DB = 1 ORDER BY 2, 4");
    // The sub-query filters on contract, type and amendment but sorts by the publications' key
    // with FIRST 1. That invites the engine to walk the key's index from the start until a row
    // fits, and the parser reports this walk as a whole read like a full scan.
    const QString veiculoPorLinha
        = QStringLiteral("SELECT DISTINCT A.EMPRESA, A.CODIGO, (SELECT FIRST 1 P.DESCR FROM CONTRATOS_PUBLICACOES P "
                         "WHERE P.CONTRATO = A.CODIGO AND P.TIPO = 'A' AND P.CODADIT = D.CODIGO AND P.DB = A.DB "
                         "ORDER BY P.PK_CONTRATOS_PUBLICACOES) AS VEICULO, D.TERMO ")
          + documentos + doMes;
    const QStringList chaves = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_ADITIVO"), QStringLiteral("CH_DB")};
    // PrimeiroDeCada is given the column names, the selection, the keys, the order and the FROM
    // part. Rows with a null in a key column are left out, since the sub-query's comparison with
    // "=" would not find them either, and the order is the sub-query's own.
    const QString primeiras = PrimeiroDeCada(
        {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_ADITIVO"), QStringLiteral("CH_DB"), QStringLiteral("DESCR")},
        QStringLiteral("P.CONTRATO AS CH_CONTRATO, P.CODADIT AS CH_ADITIVO, P.DB AS CH_DB, P.DESCR"),
        QStringLiteral("P.CONTRATO, P.CODADIT, P.DB"), QStringLiteral("P.PK_CONTRATOS_PUBLICACOES"),
        QStringLiteral("FROM CONTRATOS_PUBLICACOES P WHERE P.TIPO = 'A' AND P.CONTRATO IS NOT NULL "
                       "AND P.CODADIT IS NOT NULL AND P.DB IS NOT NULL AND P.DB = 1"));
    // The keys of the run are the amendments in the partition, the pairs D.CODIGO and D.CONTRATO.
    // An amendment without a publication gets a row with a null DESCR, which is what the sub-query
    // gives when it finds nothing.
    const QString veiculoLidoUmaVez
        = QStringLiteral("SELECT DISTINCT A.EMPRESA, A.CODIGO, PA.DESCR AS VEICULO, D.TERMO ") + documentos
          + QStringLiteral(" INNER JOIN ")
          + licitacao::LinhasOuNulas(chaves, {QStringLiteral("DESCR")}, primeiras, {},
                                     QStringLiteral("SELECT D0.CONTRATO AS CH_CONTRATO, D0.CODIGO AS CH_ADITIVO, "
                                                    "D0.DB AS CH_DB FROM CONTRATOSADITAMENTO D0 WHERE D0.DB = 1"),
                                     {}, p)
          + QStringLiteral(" PA ON ")
          + licitacao::JuncaoLinhasOuNulas(QStringLiteral("PA"), chaves,
                                           {QStringLiteral("A.CODIGO"), QStringLiteral("D.CODIGO"), QStringLiteral("A.DB")})
          + doMes;
    const QString contratos = QStringLiteral("SELECT DISTINCT CT.EMPRESA, CT.CODIGO, CV.NUMCONV, CV.ANO, CV.CONVENIO, "
                                             "CV.DTVENC FROM CONTRATOS CT ");
    const QString doMesContratos = QStringLiteral(" WHERE CT.DTASSI >= ? AND CT.DTASSI < ? AND CT.DB = 1 ORDER BY 2");
    const QString convenioPorLinha
        = contratos + QStringLiteral("LEFT JOIN CADCONV CV ON CV.NUMERO = CT.CODIGO AND CV.DB = CT.DB") + doMesContratos;
    // Four columns of the register are carried along because the select list uses them all. The
    // contract's code takes the part of the register's code here: CADCONV is matched by NUMERO
    // against CT.CODIGO.
    const QString convenioLidoUmaVez
        = contratos
          + licitacao::JuncaoCadastro(
              QStringLiteral("CADCONV"), QStringLiteral("NUMERO"),
              {QStringLiteral("NUMCONV"), QStringLiteral("ANO"), QStringLiteral("CONVENIO"), QStringLiteral("DTVENC")},
              QStringLiteral("CV"), QStringLiteral("CT.CODIGO"), QStringLiteral("CT.DB"), true,
              QStringLiteral("SELECT CT0.CODIGO AS CH_CODIGO, CT0.DB AS CH_DB FROM CONTRATOS CT0 "
                             "WHERE CT0.DB = 1"),
              {}, p)
          + doMesContratos;
    const QStringList tabelas = TabelasMovimento() + QStringList{QStringLiteral("CADCONV")};
    const QString subconsulta = QStringLiteral("CONTRATOS_PUBLICACOES subconsulta");
    const CasoPlano casos[] = {
        {"the amendment's vehicle per row", veiculoPorLinha, {subconsulta, subconsulta}},
        {"the first publication of each amendment read once", veiculoLidoUmaVez, {}},
        {"the contract's agreements outer-joined per row", convenioPorLinha, {QStringLiteral("CADCONV laço aninhado")}},
        {"the agreements read once", convenioLidoUmaVez, {}},
    };
    conferirAchadosOrdenados(att, casos, tabelas);
    // Run once per agreement of the file: what each run reads whole.
    const CasoPlano pdfs[] = {
        {"the PDF by the agreement key",
         "SELECT FIRST 1 ARQDIGITAL AS ARQDIGITAL FROM CADCONV WHERE CONVENIO = ? AND CADCONV.DB = 1",
         {QStringLiteral("CADCONV  Full Scan")}},
        {"the PDF by the row's own key",
         "SELECT FIRST 1 ARQDIGITAL AS ARQDIGITAL FROM CADCONV WHERE PK_CADCONV = ? AND CADCONV.DB = 1",
         {}},
    };
    // These statements are simple ones without a join or sub-query, so AnalisarPlano would find
    // nothing in them. Their cost lies in being run once per agreement, which is why they are
    // checked with LeiturasInteirasPorExecucao.
    for (const auto& c : pdfs) {
        SCOPED_TRACE(c.nome);
        const QString plano = planoDe(att, c.sql);
        QStringList r;
        for (const TAchadoPlano& a : LeiturasInteirasPorExecucao(plano, {QStringLiteral("CADCONV")}))
            r << a.tabela + QLatin1Char(' ') + a.apelido + QLatin1Char(' ') + a.acesso;
        // The expected "CADCONV  Full Scan" has two spaces in a row: the query gives the table no
        // alias, so the middle part of the text is empty.
        EXPECT_EQ(r, c.esperado) << plano.toStdString();
    }
}

// The same load on a database without the movement tables' contract indexes: each
// document joined to its amendments by an outer join, a contract publication's
// vehicles by an outer join, and the EXISTS that select a contract with an apostille
// of the month, a commitment's contract with an allocation and an agreement with an
// amendment of the month read their table whole per row. Read once (the rows or keys
// that can match, joined with a row of nulls per key they lack, or the distinct keys
// joined), none is.
TEST(PlanosConsultas, TheContractsJoinsAndExistsPerRowWithoutTheIndexesAreReportedAndTheReadOnceAreNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // One index for each table that a case below looks up by a contract or agreement, along with
    // those on the documents' CHAVE and on the contract's code. Without the last two, the joins
    // between contracts and documents cannot be driven by an index on those columns either.
    derrubarIndices(att, {"IX_CONTRATOSADITAMENTO_CONTRATO", "IX_CONTRATOSAPOSTILAMENTO_CONTR",
                          "IX_CONTRATOS_DOTACAO_CONTRATO", "IX_CADCONVADITAMENTO_CONVENIO", "IX_CONTRATOS_PUBLICACOES_CONTR",
                          "IX_DOCUMENTOS_RTF_CHAVE", "IX_CONTRATOS_CODIGO"});
    QVariantList p;
    const QString documentos = QStringLiteral(
        "SELECT B.ID_DOC, D.TERMO FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO AND B.DB = A.DB "
        "INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
    // Begins with a space and WHERE, so a case can put its join between `documentos` and this
    // text. The texts for the publications and apostilles are cut in the same way.
    const QString documentosDoMes
        = QStringLiteral(" WHERE C.CODIGO_TCE IN ('1', '2', '9') AND B.DATADOC >= ? AND B.DATADOC < ? AND A.DB = 1");
    const QStringList termo = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_TERMO"), QStringLiteral("CH_DB")};
    // TERMO is selected twice, as the key CH_TERMO and as a value. In a row of nulls the key still
    // holds the document's term while the value is null, so D.TERMO tells a document with an
    // amendment from one without, as the outer join does.
    const QString aditivosLidosUmaVez
        = documentos + QStringLiteral("INNER JOIN ")
          + licitacao::LinhasOuNulas(
              termo, {QStringLiteral("TERMO")},
              QStringLiteral("SELECT X.CONTRATO AS CH_CONTRATO, X.TERMO AS CH_TERMO, X.DB AS CH_DB, X.TERMO "
                             "FROM CONTRATOSADITAMENTO X WHERE X.CONTRATO IS NOT NULL AND X.TERMO IS NOT NULL "
                             "AND X.DB IS NOT NULL AND X.DB = 1"),
              {},
              QStringLiteral("SELECT B0.CHAVE AS CH_CONTRATO, B0.TERMO AS CH_TERMO, B0.DB AS CH_DB FROM DOCUMENTOS_RTF B0 "
                             "WHERE B0.DB = 1"),
              {}, p)
          + QStringLiteral(" D ON ")
          + licitacao::JuncaoLinhasOuNulas(QStringLiteral("D"), termo,
                                           {QStringLiteral("B.CHAVE"), QStringLiteral("B.TERMO"), QStringLiteral("B.DB")})
          + documentosDoMes;
    const QString publicacoes = QStringLiteral(
        "SELECT DISTINCT A.CODIGO, P.DESCR FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO "
        "AND B.DB = A.DB INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
    const QString publicacoesDoMes
        = QStringLiteral(" WHERE C.CODIGO_TCE IN ('4', '5', '6', '7') AND COALESCE(B.TERMO, '') = '' AND B.DATADOC >= ? "
                         "AND B.DATADOC < ? AND A.DB = 1");
    const QStringList contrato = {QStringLiteral("CH_CONTRATO"), QStringLiteral("CH_DB")};
    // A contract may have several publications of type 'C', and all of them are kept: no first row
    // is picked here, because the outer join it replaces gives one row for each of them too.
    // Contracts without any get a single row with a null DESCR.
    const QString veiculosLidosUmaVez
        = publicacoes + QStringLiteral("INNER JOIN ")
          + licitacao::LinhasOuNulas(
              contrato, {QStringLiteral("DESCR")},
              QStringLiteral("SELECT P0.CONTRATO AS CH_CONTRATO, P0.DB AS CH_DB, P0.DESCR FROM CONTRATOS_PUBLICACOES P0 "
                             "WHERE P0.TIPO = 'C' AND P0.CONTRATO IS NOT NULL AND P0.DB IS NOT NULL AND P0.DB = 1"),
              {}, QStringLiteral("SELECT CT0.CODIGO AS CH_CONTRATO, CT0.DB AS CH_DB FROM CONTRATOS CT0 WHERE CT0.DB = 1"),
              {}, p)
          + QStringLiteral(" P ON ")
          + licitacao::JuncaoLinhasOuNulas(QStringLiteral("P"), contrato, {QStringLiteral("A.CODIGO"), QStringLiteral("A.DB")})
          + publicacoesDoMes;
    const QString apostilas = QStringLiteral(
        "SELECT DISTINCT B.ID_DOC, B.CHAVE FROM CONTRATOS A INNER JOIN DOCUMENTOS_RTF B ON B.CHAVE = A.CODIGO "
        "AND B.DB = A.DB INNER JOIN MODELO_RTF C ON C.CODIGO = B.TIPO AND C.DB = B.DB ");
    const QString apostilasDoMes
        = QStringLiteral(" WHERE C.CODIGO_TCE IN ('10') AND B.DATADOC >= ? AND B.DATADOC < ? AND A.DB = 1");
    const QString empenhos = QStringLiteral(
        "SELECT DISTINCT CT.CODIGO, DP.NEMPG FROM CONTRATOS CT INNER JOIN DESPES DP ON DP.CONTRATO = CT.CODIGO "
        "AND DP.DB = CT.DB INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB ");
    // Starts with the bare condition, with neither WHERE nor AND. In the per-row case it follows
    // the EXISTS and its AND, in the read-once case it is the first condition after WHERE, and
    // each case supplies the word it needs.
    const QString empenhosDoMes = QStringLiteral("DP.TPEM IN ('OR', 'GL') AND DP.DATAE >= ? AND DP.DATAE < ? AND CT.DB = 1");
    const QString participantes
        = QStringLiteral("SELECT DISTINCT CV.NUMCONV, DF.INSMF FROM CADCONV CV INNER JOIN DESFOR DF ON DF.CODIF = CV.CODIF "
                         "AND DF.DB = CV.DB");
    const QStringList convenio = {QStringLiteral("CH_CONVENIO"), QStringLiteral("CH_DB")};
    // Two values for the two `?` marks in the rows' text, the limits of DTLAN. What they are makes
    // no difference here: the statement is planned and not run, and the number of values is what
    // corresponds to the text.
    QVariantList pl{1, 1};
    // A plain join to the distinct keys would not do here, because the amendment is one side of an
    // OR: an agreement whose own DATA falls in the month must stay even without an amendment. It
    // gets a row with a null COM_ADITIVO, for which "= 1" is not true, so the date alone decides.
    // With an amendment the flag is 1 and the agreement is kept whatever its date.
    const QString participantesLidosUmaVez
        = participantes + QStringLiteral(" INNER JOIN ")
          + licitacao::LinhasOuNulas(
              convenio, {QStringLiteral("COM_ADITIVO")},
              QStringLiteral("SELECT DISTINCT C.CONVENIO AS CH_CONVENIO, C.DB AS CH_DB, 1 AS COM_ADITIVO "
                             "FROM CADCONVADITAMENTO C WHERE C.CONVENIO IS NOT NULL AND C.DB IS NOT NULL "
                             "AND C.DTLAN >= ? AND C.DTLAN < ? AND C.DB = 1"),
              pl, QStringLiteral("SELECT CV0.CONVENIO AS CH_CONVENIO, CV0.DB AS CH_DB FROM CADCONV CV0 WHERE CV0.DB = 1"),
              {}, p)
          + QStringLiteral(" CA ON ")
          + licitacao::JuncaoLinhasOuNulas(QStringLiteral("CA"), convenio,
                                           {QStringLiteral("CV.CONVENIO"), QStringLiteral("CV.DB")})
          + QStringLiteral(" WHERE (CV.DATA >= ? AND CV.DATA < ? OR CA.COM_ADITIVO = 1) AND CV.DB = 1");
    const QString aditivo = QStringLiteral("CONTRATOSADITAMENTO laço aninhado");
    // The apostilles and allocations are rewritten as a join to distinct keys, which drops
    // contracts without any, as their EXISTS does. DISTINCT is needed there: a contract with two
    // apostilles in the month would otherwise have its documents joined twice. The outer joins and
    // the EXISTS inside an OR need the row of nulls instead.
    const CasoPlano casos[] = {
        {"the documents' amendments outer-joined per row",
         documentos
             + QStringLiteral("LEFT JOIN CONTRATOSADITAMENTO D ON D.CONTRATO = B.CHAVE AND D.TERMO = B.TERMO "
                              "AND D.DB = B.DB")
             + documentosDoMes,
         {aditivo}},
        {"the amendments read once", aditivosLidosUmaVez, {}},
        {"the contract's vehicles outer-joined per row",
         publicacoes
             + QStringLiteral("LEFT JOIN CONTRATOS_PUBLICACOES P ON P.CONTRATO = A.CODIGO AND P.TIPO = 'C' "
                              "AND P.DB = A.DB")
             + publicacoesDoMes,
         {QStringLiteral("CONTRATOS_PUBLICACOES laço aninhado")}},
        {"the vehicles read once", veiculosLidosUmaVez, {}},
        {"a contract with an apostille of the month, per row",
         apostilas + apostilasDoMes
             + QStringLiteral(" AND EXISTS (SELECT 1 FROM CONTRATOSAPOSTILAMENTO E WHERE E.CONTRATO = A.CODIGO "
                              "AND E.DB = A.DB AND E.DTLAN >= ? AND E.DTLAN < ?)"),
         {QStringLiteral("CONTRATOSAPOSTILAMENTO subconsulta")}},
        {"the contracts with an apostille of the month read once",
         apostilas
             + QStringLiteral("INNER JOIN (SELECT DISTINCT E.CONTRATO, E.DB FROM CONTRATOSAPOSTILAMENTO E "
                              "WHERE E.DTLAN >= ? AND E.DTLAN < ? AND E.DB = 1) E ON E.CONTRATO = A.CODIGO "
                              "AND E.DB = A.DB")
             + apostilasDoMes,
         {}},
        {"a commitment's contract with an allocation, per row",
         empenhos
             + QStringLiteral("WHERE EXISTS (SELECT 1 FROM CONTRATOS_DOTACAO CD WHERE CD.CONTRATO = CT.CODIGO "
                              "AND CD.DB = CT.DB) AND ")
             + empenhosDoMes,
         {QStringLiteral("CONTRATOS_DOTACAO subconsulta")}},
        {"the contracts with an allocation read once",
         empenhos
             + QStringLiteral("INNER JOIN (SELECT DISTINCT CD.CONTRATO, CD.DB FROM CONTRATOS_DOTACAO CD "
                              "WHERE CD.DB = 1) CD ON CD.CONTRATO = CT.CODIGO AND CD.DB = CT.DB WHERE ")
             + empenhosDoMes,
         {}},
        {"an agreement with an amendment of the month, per row",
         participantes
             + QStringLiteral(" WHERE (CV.DATA >= ? AND CV.DATA < ? OR EXISTS (SELECT 1 FROM CADCONVADITAMENTO C "
                              "WHERE C.CONVENIO = CV.CONVENIO AND C.DB = CV.DB AND C.DTLAN >= ? AND C.DTLAN < ?)) "
                              "AND CV.DB = 1"),
         {QStringLiteral("CADCONVADITAMENTO subconsulta")}},
        {"the agreements with an amendment of the month read once", participantesLidosUmaVez, {}},
    };
    conferirAchadosOrdenados(att, casos);
}

// The suppliers consulted in the bids' price surveys: FCADORC has no index on its survey,
// so each outer join to it reads it whole per survey, in the query and in the supplier
// codes it gathers; read once, with one row of nulls per survey without suppliers, it
// is not.
TEST(PlanosConsultas, TheSurveysSuppliersPerSurveyAreReportedAndTheReadOnceAreNot)
{
    const QString laco = QStringLiteral("FCADORC laço aninhado");
    // A survey is identified by its ID_CADORC and the partition. The join below gives C.ID_CADORC
    // and C.DB in that order.
    const QStringList pesquisa = {QStringLiteral("CH_PESQUISA"), QStringLiteral("CH_DB")};
    QVariantList p;
    // The supplier's register is already read once in this form; what is left are two outer joins
    // to FCADORC. One is in the query itself, the other in the text that gathers the codes for
    // JuncaoCadastro, so a look at the main FROM clause alone would miss the second.
    const QString porLinha
        = QStringLiteral("SELECT DISTINCT C.EMPRESA, L.NUMLIC, D.INSMF FROM CADORC C "
                         "INNER JOIN CADLIC L ON L.NUMLIC = C.NUMLIC AND L.DB IS NOT DISTINCT FROM C.DB "
                         "LEFT JOIN FCADORC F ON F.ID_CADORC = C.ID_CADORC AND F.DB IS NOT DISTINCT FROM C.DB")
          + licitacao::JuncaoCadastro(
              QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")}, QStringLiteral("D"),
              QStringLiteral("F.CODIF"), QStringLiteral("C.DB"), false,
              QStringLiteral("SELECT F0.CODIF AS CH_CODIGO, C0.DB AS CH_DB FROM CADORC C0 "
                             "INNER JOIN CADLIC A0 ON A0.NUMLIC = C0.NUMLIC AND A0.DB IS NOT DISTINCT FROM C0.DB "
                             "LEFT JOIN FCADORC F0 ON F0.ID_CADORC = C0.ID_CADORC AND F0.DB IS NOT DISTINCT FROM C0.DB "
                             "WHERE A0.DTPUB >= ?"),
              {}, p)
          + QStringLiteral(" WHERE L.DTPUB >= ? ORDER BY 2, 3");
    // The codes come straight from FCADORC, with no join to the surveys, plus a null code for each
    // partition of CADORC. The null is for surveys without suppliers: their F is a row of nulls,
    // so F.CODIF is null and the inner join to D needs a key to match it.
    const QString lidosUmaVez
        = QStringLiteral("SELECT DISTINCT C.EMPRESA, L.NUMLIC, D.INSMF FROM CADORC C "
                         "INNER JOIN CADLIC L ON L.NUMLIC = C.NUMLIC AND L.DB IS NOT DISTINCT FROM C.DB INNER JOIN ")
          + licitacao::LinhasOuNulas(pesquisa, {QStringLiteral("CODIF")},
                                     QStringLiteral("SELECT F0.ID_CADORC AS CH_PESQUISA, F0.DB AS CH_DB, F0.CODIF "
                                                    "FROM FCADORC F0 WHERE F0.ID_CADORC IS NOT NULL"),
                                     {}, QStringLiteral("SELECT C1.ID_CADORC AS CH_PESQUISA, C1.DB AS CH_DB FROM CADORC C1"),
                                     {}, p)
          + QStringLiteral(" F ON ")
          + licitacao::JuncaoLinhasOuNulas(QStringLiteral("F"), pesquisa,
                                           {QStringLiteral("C.ID_CADORC"), QStringLiteral("C.DB")})
          + licitacao::JuncaoCadastro(QStringLiteral("DESFOR"), QStringLiteral("CODIF"), {QStringLiteral("INSMF")},
                                      QStringLiteral("D"), QStringLiteral("F.CODIF"), QStringLiteral("C.DB"), false,
                                      QStringLiteral("SELECT F0.CODIF AS CH_CODIGO, F0.DB AS CH_DB FROM FCADORC F0 "
                                                     "UNION ALL SELECT CAST(NULL AS INTEGER), C0.DB FROM CADORC C0"),
                                      {}, p)
          + QStringLiteral(" WHERE L.DTPUB >= ? ORDER BY 2, 3");
    const CasoPlano casos[] = {
        {"the outer joins per survey, in the query and in its codes", porLinha, {laco, laco}},
        {"the surveys' suppliers read once", lidosUmaVez, {}},
    };
    // Opened after the texts are built, as putting the SQL together needs no connection.
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    conferirAchadosOrdenados(att, casos);
}

// A commitment's agreement by its number: CADCONV keeps no index on CONVENIO, and the
// outer joins of the month's commitments, of the liquidations' and the payments'
// commitments and of December's balances still to pay (a nested loop in Firebird 3)
// read it whole per row; the agreements read once, with a row of nulls for each number
// they lack (empenho::juntarConvenio), are read once, but for the balances only where the
// commitment is not reached from the procedure's row by its index.
TEST(PlanosConsultas, TheAgreementOfEachCommitmentIsReportedAndTheReadOnceIsNot)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    // The context gets just its `particao`, the function that writes the partition's condition.
    // For the alias "CV" and the connective "AND" it gives " AND CV.DB = 1 ", with the partition
    // as a number in the text and not as a `?`, and with spaces at both ends so it can be put
    // between other pieces.
    TContextoRodada rod;
    rod.particao = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 1 ").arg(conectivo, alias);
    };
    QVariantList p;
    // The join as it stands when the agreement is looked up per row. The commitment's alias is put
    // in for both %1 marks, so "A" gives "CV.CONVENIO = A.CONVENIO AND CV.DB = A.DB". It starts
    // with a space because the queries place their marker directly after the preceding condition.
    auto antigo = [](const char* e) {
        return QStringLiteral(" LEFT JOIN CADCONV CV ON CV.CONVENIO = %1.CONVENIO AND CV.DB = %1.DB").arg(QLatin1String(e));
    };
    // Captures by reference since the helper takes the context and the list `p`; both must outlive
    // the lambda. The alias CV is the one the four queries select from, so either join can be put
    // in without touching the select list.
    auto lidoUmaVez = [&](const char* e) { return empenho::juntarConvenio(rod, QLatin1String(e), QStringLiteral("CV"), p); };
    const QString empenhos = QStringLiteral("SELECT DISTINCT A.NEMPG, CV.NUMCONV, CV.ANO, CV.CONVENIO, CV.DTVENC FROM DESPES A "
                                            "INNER JOIN DESDIS B ON B.FICHA = A.FICHA + 0 AND B.DB = A.DB "
                                            "INNER JOIN DESFOR C ON C.CODIF = A.CODIF AND C.DB = A.DB%1 "
                                            "LEFT JOIN CADOBRA F ON F.NUMERO = A.CODOBRA AND F.DB = A.DB "
                                            "WHERE B.EXTRA = 'N' AND A.DATAE >= ? AND A.DATAE < ? AND A.DB = 1");
    // The commitment is B in this query and not A, so the join has to be built with "B". A wrong
    // letter would still be a valid alias here but would point to the liquidation or another
    // table.
    const QString liquidacoes
        = QStringLiteral("SELECT A.NUMSUB, CV.NUMCONV, CV.ANO FROM VIEWLIQ A "
                         "INNER JOIN DESPES B ON B.PK_DESPES = A.FK_DESPES AND B.DB = A.DB "
                         "INNER JOIN DESDIS C ON C.PK_DESDIS = B.FK_DESDIS AND C.DB = B.DB "
                         "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA AND D.DB = C.DB%1 "
                         "LEFT JOIN TABAUTORIZADOR I ON I.PODER = C.PODER AND I.ORGAO = C.ORGAO AND I.UNIDADE = C.UNIDADE "
                         "AND I.DB = C.DB WHERE C.EXTRA = 'N' AND A.VADEM > 0 AND A.DATAE BETWEEN ? AND ? AND A.DB = 1 "
                         "ORDER BY A.DATAE, B.NEMPG, A.NUMSUB");
    // GROUP BY names the six columns before the sum by their position, four of which come from CV.
    // A payment without an agreement has nulls in those four and still forms a group, in both
    // forms of the join.
    const QString pagamentos
        = QStringLiteral("SELECT D.EMPRESA, A.ORDPGSEQ, CV.NUMCONV, CV.ANO, CV.CONVENIO, CV.DTVENC, SUM(A.VALOR) "
                         "FROM RATEIO_PAGAMENTO A INNER JOIN DESPES C ON C.PKEMP = A.PKEMP AND C.DB = A.DB "
                         "INNER JOIN DESDIS D ON D.FICHA = C.FICHA + 0 AND D.DB = C.DB%1 "
                         "WHERE D.EXTRA = 'N' AND A.DTLAN BETWEEN ? AND ? AND A.DB = 1 GROUP BY 1, 2, 3, 4, 5, 6");
    // December's balances (the older layouts' natural keys), the commitment reached from
    // the procedure's row by its index (%1) or hash-joined ("C.PKEMP + 0")
    const QString saldos = QStringLiteral("SELECT DISTINCT C.NEMPG, CV.NUMCONV, CV.ANO FROM CALCULA_APAGAR(?) A "
                                          "INNER JOIN DESPES C ON %1 = A.PKEMP AND C.DB = A.DB "
                                          "INNER JOIN DESDIS DD ON DD.FICHA = C.FICHA AND DD.DB = C.DB "
                                          "INNER JOIN DESFOR B ON B.CODIF = C.CODIF AND B.DB = C.DB%2 "
                                          "WHERE DD.EXTRA = 'N' AND A.PROCESSADO > 0 AND A.DB = 1");
    const QStringList porLinha = {QStringLiteral("CADCONV laço aninhado")};
    // Adding 0 to C.PKEMP makes it an expression, for which Firebird cannot use the index on the
    // column. With no index to follow, the engine can match procedure rows and commitments by a
    // hash and compute the agreements' derived table once; the last two cases differ in nothing
    // but that "+ 0".
    const CasoPlano casos[] = {
        {"the month's commitments joined to the agreement", empenhos.arg(antigo("A")), porLinha},
        {"the month's commitments, the agreements read once", empenhos.arg(lidoUmaVez("A")), {}},
        {"the liquidations' commitments joined to the agreement", liquidacoes.arg(antigo("B")), porLinha},
        {"the liquidations' commitments, the agreements read once", liquidacoes.arg(lidoUmaVez("B")), {}},
        {"the payments' commitments joined to the agreement", pagamentos.arg(antigo("C")), porLinha},
        {"the payments' commitments, the agreements read once", pagamentos.arg(lidoUmaVez("C")), {}},
        {"the balances' commitments joined to the agreement", saldos.arg(QStringLiteral("C.PKEMP"), antigo("C")), porLinha},
        // the agreements and the partition's commitments read again for every balance
        {"the balances' commitments by their index, the agreements read once",
         saldos.arg(QStringLiteral("C.PKEMP"), lidoUmaVez("C")),
         {QStringLiteral("CADCONV laço aninhado"), QStringLiteral("CADCONV laço aninhado"),
          QStringLiteral("DESPES laço aninhado")}},
        {"the balances' commitments hash-joined, the agreements read once",
         saldos.arg(QStringLiteral("C.PKEMP + 0"), lidoUmaVez("C")),
         {}},
    };
    // The one case with several findings expects CADCONV twice and DESPES once, which sorting puts
    // in a fixed order whatever way the engine arranges the derived table.
    conferirAchadosOrdenados(att, casos);
    // The partition goes into the text as a number, so building the joins should have added no
    // parameter value. A value left here would mean that the text holds a `?` the surrounding
    // queries do not reckon with, and the values bound after it would move by one place.
    EXPECT_TRUE(p.isEmpty());
}

} // namespace

} // namespace teste_planosconsultas
