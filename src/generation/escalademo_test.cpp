// The scaled demo exercise (db/demo/escala, scripts/demo-db.sh --escala N) on the
// real demo: every movement, bid and contract is there N times, with keys of its own,
// and every link and balance that holds in the base demo holds in each copy (a
// liquidation never before its commitment, a payment order equal to its
// apportionments, a journal entry balanced, a bid's items and documents on the bid, a
// contract's amendments on the contract, every chain of movements inside one month);
// the copies of January to November's movements spread over those months, December's
// stay in December; the dates and amounts vary; the schema is left as it was. The
// journal lines of a copied event carry its own supplier, contract, revenue code and
// allocation, so that December's journal has no finding the base demo's has not.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/decimal.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_escalademo {

namespace {

// A large N: 99 copies are nine rounds of the eleven months a copy moves over.
constexpr int Escala = 100;
// The journal lines of the copied events come from here on (040_diario_eventos.sql).
const QString LinhasDosEventos = QStringLiteral("1300000000");

// The scaled demo's scripts, in name order, as scripts/demo-db.sh applies them.
void aplicarEscala(fb::Attachment& att, int escala)
{
    const QDir pasta(ORVEK_FONTE("/db/demo/escala"));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        fb::runScript(att,
                      QString::fromUtf8(f.readAll())
                          .replace(QStringLiteral("@ANO@"), QStringLiteral("2026"))
                          .replace(QStringLiteral("@ESCALA@"), QString::number(escala)),
                      nome);
    }
}

class EscalaDemo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2026);
        {
            fb::Transaction tr(att);
            for (const Caso& c : Casos())
                base.append(contar(tr, QString(c.sql).replace(QStringLiteral("{BASE}"), c.base)));
            tr.commit();
        }
        aplicarEscala(att, Escala);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    // A count over the demo: {BASE} is the condition that keeps only the base rows
    // (before the copies: every row; after them: the rows with keys below 100000).
    struct Caso
    {
        const char* nome;
        QString sql;
        QString base;
        int porCopia = 1; // rows a copy makes of each base row (a journal line is split in three)
    };
    static const QList<Caso>& Casos()
    {
        static const QList<Caso> casos = {
            {"empenhos", QStringLiteral("SELECT COUNT(*) FROM DESPES S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"liquidações", QStringLiteral("SELECT COUNT(*) FROM VIEWLIQ S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_VIEWLIQ < 100000")},
            {"pagamentos", QStringLiteral("SELECT COUNT(*) FROM DESSUB S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_DESSUB < 100000")},
            {"ordens", QStringLiteral("SELECT COUNT(*) FROM ORDPAG S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_ORDPAG < 100000")},
            {"receitas", QStringLiteral("SELECT COUNT(*) FROM RECEIT S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_RECEIT < 100000")},
            {"notas", QStringLiteral("SELECT COUNT(*) FROM NOTA S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_NOTA < 100000")},
            {"linhas do diário do mês",
             QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE S WHERE S.IE SIMILAR TO '[0-9]+' AND "
                            "CAST(S.IE AS INTEGER) BETWEEN 3 AND 29 AND EXTRACT(YEAR FROM S.DATAE) = 2026 "
                            "AND S.SEQUENCIA < 1300000000 {BASE}"),
             QStringLiteral("AND S.SEQUENCIA < 100000"), 3},
            {"movimentos de investimento", QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_ZOVEV_INVEST_MOV < 100000")},
            {"licitações", QStringLiteral("SELECT COUNT(*) FROM CADLIC S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"itens de licitação", QStringLiteral("SELECT COUNT(*) FROM CADPROLIC S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"itens vencedores", QStringLiteral("SELECT COUNT(*) FROM CADPRO S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"publicações de licitação", QStringLiteral("SELECT COUNT(*) FROM PUBLICLIC S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"propostas", QStringLiteral("SELECT COUNT(*) FROM CADPRO_PROPOSTA S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"documentos de licitação e contrato", QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_DOCUMENTOS_RTF < 100000")},
            {"contratos", QStringLiteral("SELECT COUNT(*) FROM CONTRATOS S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOS < 100000")},
            {"aditamentos de contrato", QStringLiteral("SELECT COUNT(*) FROM CONTRATOSADITAMENTO S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOSADITAMENTO < 100000")},
            {"dotações de contrato", QStringLiteral("SELECT COUNT(*) FROM CONTRATOS_DOTACAO S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOS_DOTACAO < 100000")},
            {"convênios", QStringLiteral("SELECT COUNT(*) FROM CADCONV S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.CONVENIO < 1000")},
            {"aditamentos de convênio", QStringLiteral("SELECT COUNT(*) FROM CADCONVADITAMENTO S WHERE 1 = 1 {BASE}"),
             QStringLiteral("AND S.PK_CADCONVADITAMENTO < 100000")},
            {"convênios assinados em março",
             QStringLiteral("SELECT COUNT(*) FROM CADCONV S WHERE S.DATA BETWEEN "
                            "DATE '2026-03-01' AND DATE '2026-03-31' {BASE}"),
             QStringLiteral("AND S.CONVENIO < 1000")},
            // what must not happen more often in the copies than in the base
            {"processo de licitação repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.PROCLIC FROM CADLIC S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            // a commitment finds its bid by this number: one row per number, or the
            // commitment's bid would be every copy of it
            {"número da licitação dos empenhos repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.NLICITACAO FROM CADLICITACAO S "
                            "WHERE S.NLICITACAO IS NOT NULL {BASE} GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"licitação sem espelho",
             QStringLiteral("SELECT COUNT(*) FROM CADLIC S WHERE NOT EXISTS (SELECT 1 FROM CADLICITACAO L "
                            "WHERE L.NUMLIC = S.NUMLIC AND L.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"item sem licitação",
             QStringLiteral("SELECT COUNT(*) FROM CADPROLIC S WHERE NOT EXISTS (SELECT 1 FROM CADLIC L "
                            "WHERE L.NUMLIC = S.NUMLIC AND L.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"publicação antes da abertura",
             QStringLiteral("SELECT COUNT(*) FROM PUBLICLIC S JOIN CADLIC L ON L.NUMLIC = S.NUMLIC AND L.DB = S.DB "
                            "WHERE S.DTPUB < CAST(L.DATAE AS DATE) {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"homologação antes da abertura", QStringLiteral("SELECT COUNT(*) FROM CADLIC S WHERE S.DTHOM < S.DATAE {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"vencedor diferente de quantidade vezes preço",
             QStringLiteral("SELECT COUNT(*) FROM CADPRO S WHERE S.VATO1 <> S.QTDADT * S.VAUNADT {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"proposta de item de outra licitação",
             QStringLiteral("SELECT COUNT(*) FROM CADPRO_PROPOSTA S JOIN CADPROLIC I ON I.PK_CADPROLIC = S.FK_CADPROLIC "
                            "WHERE I.NUMLIC <> S.NUMLIC {BASE}"),
             QStringLiteral("AND S.NUMLIC < 1000")},
            {"documento de licitação sem licitação",
             QStringLiteral(
                 "SELECT COUNT(*) FROM DOCUMENTOS_RTF S WHERE S.NUMLIC IS NOT NULL AND (S.CHAVE <> "
                 "CAST(S.NUMLIC AS VARCHAR(20)) OR NOT EXISTS (SELECT 1 FROM CADLIC L WHERE L.NUMLIC = S.NUMLIC)) {BASE}"),
             QStringLiteral("AND S.PK_DOCUMENTOS_RTF < 100000")},
            {"contrato repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.CODIGO FROM CONTRATOS S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.PK_CONTRATOS < 100000")},
            {"aditamento sem contrato",
             QStringLiteral("SELECT COUNT(*) FROM CONTRATOSADITAMENTO S WHERE NOT EXISTS (SELECT 1 FROM CONTRATOS C "
                            "WHERE C.CODIGO = S.CONTRATO AND C.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOSADITAMENTO < 100000")},
            {"aditamento antes da assinatura",
             QStringLiteral("SELECT COUNT(*) FROM CONTRATOSADITAMENTO S JOIN CONTRATOS C ON C.CODIGO = S.CONTRATO "
                            "AND C.DB = S.DB WHERE S.DTLAN < C.DTASSI {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOSADITAMENTO < 100000")},
            {"dotação diferente do contrato",
             QStringLiteral("SELECT COUNT(*) FROM CONTRATOS S WHERE S.VALCON <> (SELECT SUM(D.VALOR) FROM CONTRATOS_DOTACAO D "
                            "WHERE D.CONTRATO = S.CODIGO AND D.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.PK_CONTRATOS < 100000")},
            {"documento de contrato sem contrato",
             QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF S WHERE S.NUMLIC IS NULL AND NOT EXISTS (SELECT 1 FROM "
                            "CONTRATOS C WHERE C.CODIGO = S.CHAVE AND C.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.PK_DOCUMENTOS_RTF < 100000")},
            {"convênio repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.CONVENIO FROM CADCONV S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.CONVENIO < 1000")},
            {"número de convênio repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.NUMCONV, S.ANO FROM CADCONV S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1, 2, 3 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.CONVENIO < 1000")},
            {"aditamento sem convênio",
             QStringLiteral("SELECT COUNT(*) FROM CADCONVADITAMENTO S WHERE NOT EXISTS (SELECT 1 FROM CADCONV C "
                            "WHERE C.CONVENIO = S.CONVENIO AND C.DB = S.DB AND C.PK_CADCONV = S.FK_CADCONV) {BASE}"),
             QStringLiteral("AND S.PK_CADCONVADITAMENTO < 100000")},
            {"aditamento antes da assinatura do convênio",
             QStringLiteral("SELECT COUNT(*) FROM CADCONVADITAMENTO S JOIN CADCONV C ON C.CONVENIO = S.CONVENIO "
                            "AND C.DB = S.DB WHERE S.DTLAN < C.DATA OR S.DTPUBL < S.DTLAN {BASE}"),
             QStringLiteral("AND S.PK_CADCONVADITAMENTO < 100000")},
            {"publicação ou rescisão antes da assinatura do convênio",
             QStringLiteral("SELECT COUNT(*) FROM CADCONV S WHERE (S.DTPUB < S.DATA OR S.DATA_ANU < S.DATA "
                            "OR S.DATA_PUBL_ANU < S.DATA_ANU) {BASE}"),
             QStringLiteral("AND S.CONVENIO < 1000")},
            {"autorização de investimento repetida",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.CODIGOINVEST, S.NUMAUTORIZACAO FROM ZOVEV_INVEST_MOV S "
                            "WHERE 1 = 1 {BASE} GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.PK_ZOVEV_INVEST_MOV < 100000")},
            {"movimento de investimento sem investimento",
             QStringLiteral("SELECT COUNT(*) FROM ZOVEV_INVEST_MOV S WHERE S.FK_ZOVEV_INVEST IS NULL {BASE}"),
             QStringLiteral("AND S.PK_ZOVEV_INVEST_MOV < 100000")},
            {"empenho repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.PKEMP FROM DESPES S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"número de empenho repetido",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.NEMPG, EXTRACT(YEAR FROM S.DATAE) AS ANO FROM DESPES S "
                            "WHERE S.TPEM <> 'AN' {BASE} GROUP BY 1, 2, 3 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"linha do diário repetida",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.SEQUENCIA FROM CONDIA_TCE S WHERE 1 = 1 {BASE} "
                            "GROUP BY 1 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.SEQUENCIA < 100000")},
            {"liquidação sem empenho",
             QStringLiteral("SELECT COUNT(*) FROM VIEWLIQ S WHERE NOT EXISTS (SELECT 1 FROM DESPES D WHERE "
                            "D.PKEMP = S.PKEMP AND D.DB = S.DB AND D.PK_DESPES = S.FK_DESPES) {BASE}"),
             QStringLiteral("AND S.PK_VIEWLIQ < 100000")},
            {"liquidação antes do empenho",
             QStringLiteral("SELECT COUNT(*) FROM VIEWLIQ S JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB "
                            "WHERE D.TPEM <> 'AN' AND S.DATAE < D.DATAE {BASE}"),
             QStringLiteral("AND S.PK_VIEWLIQ < 100000")},
            {"anulação antes do empenho",
             QStringLiteral("SELECT COUNT(*) FROM DESPES S JOIN DESPES D ON D.PKEMP = S.PKEMPA AND D.DB = S.DB "
                            "WHERE S.DATAE < D.DATAE {BASE}"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"pagamento antes da liquidação",
             QStringLiteral("SELECT COUNT(*) FROM DESSUB S JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.DB = S.DB "
                            "AND L.NUMSUB = S.NUMLIQ WHERE S.DTPAG < L.DATAE {BASE}"),
             QStringLiteral("AND S.PK_DESSUB < 100000")},
            // every chain inside one month, in the base and in every copy, wherever the copy moved it
            {"anulação em outro mês que o empenho",
             QStringLiteral("SELECT COUNT(*) FROM DESPES S JOIN DESPES D ON D.PKEMP = S.PKEMPA AND D.DB = S.DB "
                            "WHERE EXTRACT(YEAR FROM D.DATAE) = 2026 AND (EXTRACT(YEAR FROM S.DATAE) <> 2026 OR "
                            "EXTRACT(MONTH FROM S.DATAE) <> EXTRACT(MONTH FROM D.DATAE)) {BASE}"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"liquidação em outro mês que o empenho",
             QStringLiteral("SELECT COUNT(*) FROM VIEWLIQ S JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB "
                            "WHERE EXTRACT(YEAR FROM D.DATAE) = 2026 AND (EXTRACT(YEAR FROM S.DATAE) <> 2026 OR "
                            "EXTRACT(MONTH FROM S.DATAE) <> EXTRACT(MONTH FROM D.DATAE)) {BASE}"),
             QStringLiteral("AND S.PK_VIEWLIQ < 100000")},
            {"nota em outro mês que a liquidação",
             QStringLiteral(
                 "SELECT COUNT(*) FROM NOTA S JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.NUMSUB = S.NUMSUB "
                 "AND L.DB = S.DB WHERE EXTRACT(YEAR FROM L.DATAE) = 2026 AND S.DTLAN IS NOT NULL AND "
                 "(EXTRACT(YEAR FROM S.DTLAN) <> 2026 OR EXTRACT(MONTH FROM S.DTLAN) <> EXTRACT(MONTH FROM L.DATAE)) {BASE}"),
             QStringLiteral("AND S.PK_NOTA < 100000")},
            {"pagamento em outro mês que a liquidação",
             QStringLiteral(
                 "SELECT COUNT(*) FROM DESSUB S JOIN VIEWLIQ L ON L.PKEMP = S.PKEMP AND L.DB = S.DB "
                 "AND L.NUMSUB = S.NUMLIQ WHERE EXTRACT(YEAR FROM L.DATAE) = 2026 AND S.DTPAG IS NOT NULL AND "
                 "(EXTRACT(YEAR FROM S.DTPAG) <> 2026 OR EXTRACT(MONTH FROM S.DTPAG) <> EXTRACT(MONTH FROM L.DATAE)) {BASE}"),
             QStringLiteral("AND S.PK_DESSUB < 100000")},
            {"ordem em outro mês que o pagamento",
             QStringLiteral("SELECT COUNT(*) FROM ORDPAG S JOIN SUBORD O ON O.ORDPG = S.ORDPG AND O.DB = S.DB "
                            "JOIN DESSUB P ON P.PKEMP = O.PKEMP AND P.NUMSUB = O.NUMSUB AND P.DB = O.DB "
                            "WHERE EXTRACT(YEAR FROM P.DTPAG) = 2026 AND (EXTRACT(YEAR FROM S.DTPAG) <> 2026 OR "
                            "EXTRACT(MONTH FROM S.DTPAG) <> EXTRACT(MONTH FROM P.DTPAG)) {BASE}"),
             QStringLiteral("AND S.PK_ORDPAG < 100000")},
            {"retenção em outro mês que o empenho",
             QStringLiteral(
                 "SELECT COUNT(*) FROM DESSUB_RETENCAO S JOIN RECEIT R ON R.NLANC = S.RECEIT AND R.DB = S.DB "
                 "JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB WHERE EXTRACT(YEAR FROM D.DATAE) = 2026 AND "
                 "(EXTRACT(YEAR FROM R.DTLAN) <> 2026 OR EXTRACT(MONTH FROM R.DTLAN) <> EXTRACT(MONTH FROM D.DATAE)) {BASE}"),
             QStringLiteral("AND S.PK_DESSUB_RETENCAO < 100000")},
            {"linha do diário em outro mês que o empenho",
             QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE S JOIN DESPES D ON D.PKEMP = S.PKEMP AND D.DB = S.DB "
                            "WHERE D.PKEMPA IS NULL AND EXTRACT(YEAR FROM D.DATAE) = 2026 AND S.SEQUENCIA < 1300000000 "
                            "AND (EXTRACT(YEAR FROM S.DATAE) <> 2026 OR EXTRACT(MONTH FROM S.DATAE) <> "
                            "EXTRACT(MONTH FROM D.DATAE)) {BASE}"),
             QStringLiteral("AND S.SEQUENCIA < 100000"), 3},
            {"empenho antes da homologação da licitação",
             QStringLiteral("SELECT COUNT(*) FROM DESPES S JOIN CADLIC L ON L.NUMLIC = S.NUMLIC AND L.DB = S.DB "
                            "WHERE S.DATAE < CAST(COALESCE(L.DTHOM, L.DATAE) AS DATE) {BASE}"),
             QStringLiteral("AND S.PK_DESPES < 100000")},
            {"nota fiscal repetida",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.DB, S.NOTA FROM NOTA S WHERE S.NOTA <> '000000000000' {BASE} "
                            "GROUP BY 1, 2 HAVING COUNT(*) > 1)"),
             QStringLiteral("AND S.PK_NOTA < 100000")},
            {"pagamento sem ordem",
             QStringLiteral("SELECT COUNT(*) FROM SUBORD S WHERE NOT EXISTS (SELECT 1 FROM ORDPAG O WHERE "
                            "O.ORDPG = S.ORDPG AND O.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.PK_SUBORD < 100000")},
            // the order pays the net amount: the apportionments less what they withhold
            {"ordem diferente do rateio",
             QStringLiteral("SELECT COUNT(*) FROM ORDPAG S WHERE S.VALOR <> (SELECT SUM(R.VALOR - COALESCE(R.DESCO, 0)) FROM "
                            "RATEIO_PAGAMENTO R WHERE R.ORDPG = S.ORDPG AND R.DB = S.DB) {BASE}"),
             QStringLiteral("AND S.PK_ORDPAG < 100000")},
            {"rateio em outra data",
             QStringLiteral("SELECT COUNT(*) FROM RATEIO_PAGAMENTO S JOIN DESSUB P ON P.PKEMP = S.PKEMP "
                            "AND P.NUMSUB = S.NUMSUB AND P.DB = S.DB WHERE S.DTLAN <> P.DTPAG {BASE}"),
             QStringLiteral("AND S.ID < 100000")},
            {"retenção sem receita",
             QStringLiteral("SELECT COUNT(*) FROM DESSUB_RETENCAO S WHERE NOT EXISTS (SELECT 1 FROM RECEIT R "
                            "WHERE R.NLANC = S.RECEIT AND R.DB = S.DB AND R.PKEMP = S.PKEMP) {BASE}"),
             QStringLiteral("AND S.PK_DESSUB_RETENCAO < 100000")},
            {"lançamento desequilibrado",
             QStringLiteral("SELECT COUNT(*) FROM (SELECT S.UG, S.SEQ_SAGRES, S.DATAE FROM CONDIA_TCE S WHERE "
                            "S.IE SIMILAR TO '[0-9]+' AND CAST(S.IE AS INTEGER) BETWEEN 3 AND 29 {BASE} "
                            "GROUP BY 1, 2, 3 HAVING SUM(S.DEBIT) <> SUM(S.CREDI))"),
             QStringLiteral("AND S.SEQUENCIA < 100000")},
            {"mês do lançamento diferente da data",
             QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE S WHERE S.MES IS NOT NULL AND "
                            "CAST(S.MES AS INTEGER) <> EXTRACT(MONTH FROM S.DATAE) {BASE}"),
             QStringLiteral("AND S.SEQUENCIA < 100000")},
        };
        return casos;
    }

    static qint64 contar(fb::Transaction& tr, const QString& sql) { return tr.queryValue(sql).toInt64(); }

    static fbtest::TempDatabase* db;
    static QList<qint64> base; // each case's count on the base demo
};

fbtest::TempDatabase* EscalaDemo::db = nullptr;
QList<qint64> EscalaDemo::base;

TEST_F(EscalaDemo, EveryMovementAndEveryLinkOfTheBaseHoldsInEachCopy)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    for (int i = 0; i < Casos().size(); ++i) {
        const Caso& c = Casos().at(i);
        SCOPED_TRACE(c.nome);
        // the base rows are untouched, and the whole holds N times what they hold
        EXPECT_EQ(contar(tr, QString(c.sql).replace(QStringLiteral("{BASE}"), c.base)), base.at(i));
        EXPECT_EQ(contar(tr, QString(c.sql).replace(QStringLiteral("{BASE}"), QString())),
                  base.at(i) + (Escala - 1) * c.porCopia * base.at(i));
    }
    // the base demo's chains lie each inside one month
    for (int i = 0; i < Casos().size(); ++i)
        if (QString::fromUtf8(Casos().at(i).nome).contains(QStringLiteral("em outro mês"))) {
            EXPECT_EQ(base.at(i), 0) << Casos().at(i).nome;
        }
    // the base demo has movements, bids and contracts to copy
    EXPECT_GT(base.at(0), 10);
    EXPECT_GT(base.at(6), 20);
    for (int i = 0; i < Casos().size(); ++i)
        if (QByteArray(Casos().at(i).nome) == "licitações" || QByteArray(Casos().at(i).nome) == "contratos") {
            EXPECT_GT(base.at(i), 1) << Casos().at(i).nome;
        }
}

TEST_F(EscalaDemo, CopiesVaryInDateAndAmountAndStayInTheExercise)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    auto distintos = [&](const QString& expr, const QString& filtro) {
        return contar(
            tr,
            QStringLiteral("SELECT COUNT(DISTINCT %1) FROM DESPES WHERE EXTRACT(YEAR FROM DATAE) = 2026 %2").arg(expr, filtro));
    };
    const QString soBase = QStringLiteral("AND PK_DESPES < 100000");
    EXPECT_GT(distintos(QStringLiteral("DATAE"), QString()), distintos(QStringLiteral("DATAE"), soBase));
    EXPECT_GT(distintos(QStringLiteral("VADEM"), QString()), distintos(QStringLiteral("VADEM"), soBase));
    // a copy's dates never leave the exercise the base row was in
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM DESPES C JOIN DESPES S ON S.PK_DESPES = MOD(C.PK_DESPES, 100000) "
                                        "WHERE EXTRACT(YEAR FROM C.DATAE) <> EXTRACT(YEAR FROM S.DATAE)")),
              0);
    // the invoice and bid process numbers keep their width, and the last ten characters of
    // an invoice number (what the court sees of it) are a copy's own
    EXPECT_EQ(contar(tr, QStringLiteral(
                             "SELECT COUNT(*) FROM NOTA C JOIN NOTA S ON S.PK_NOTA = MOD(C.PK_NOTA, 100000) "
                             "WHERE C.PK_NOTA >= 100000 AND (CHAR_LENGTH(C.NOTA) <> CHAR_LENGTH(S.NOTA) OR C.NOTA = S.NOTA)")),
              0);
    EXPECT_EQ(
        contar(tr, QStringLiteral(
                       "SELECT COUNT(*) FROM (SELECT RIGHT(TRIM(NOTA), 10) AS FIM FROM NOTA GROUP BY 1 HAVING COUNT(*) > 1)")),
        0);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CADLIC C JOIN CADLIC S ON S.NUMLIC = MOD(C.NUMLIC, 1000) "
                                        "WHERE C.NUMLIC >= 1000 AND CHAR_LENGTH(C.PROCLIC) <> CHAR_LENGTH(S.PROCLIC)")),
              0);
    // a contract's code is "NNNN/AA", read by position (its number and its year): a copy
    // keeps its width and its year and repeats none, nor do the documents and amendments
    // that name it
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CONTRATOS C JOIN CONTRATOS S ON S.PK_CONTRATOS = "
                                        "MOD(C.PK_CONTRATOS, 100000) WHERE C.PK_CONTRATOS >= 100000 AND "
                                        "(CHAR_LENGTH(C.CODIGO) <> CHAR_LENGTH(S.CODIGO) OR "
                                        "SUBSTRING(C.CODIGO FROM 5) <> SUBSTRING(S.CODIGO FROM 5))")),
              0);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT CODIGO) FROM CONTRATOS")), 2 * Escala);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE NUMLIC IS NULL AND CHAVE NOT SIMILAR TO "
                                        "'[0-9]{4}/[0-9]{2}'")),
              0);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CONTRATOSADITAMENTO WHERE CONTRATO NOT SIMILAR TO "
                                        "'[0-9]{4}/[0-9]{2}'")),
              0);
    // copied bids and contracts stay inside the exercise, with dates and amounts of their own
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE EXTRACT(YEAR FROM DATAE) <> 2026 "
                                        "OR EXTRACT(YEAR FROM DTHOM) <> 2026 OR EXTRACT(YEAR FROM DTENVIO_TCE) <> 2026")),
              0);
    EXPECT_GT(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT DTASSI) FROM CONTRATOS")),
              contar(tr, QStringLiteral("SELECT COUNT(DISTINCT DTASSI) FROM CONTRATOS WHERE PK_CONTRATOS < 100000")));
    EXPECT_GT(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT VALCON) FROM CONTRATOS")),
              contar(tr, QStringLiteral("SELECT COUNT(DISTINCT VALCON) FROM CONTRATOS WHERE PK_CONTRATOS < 100000")));
    // the year's opening, planning and closing entries are not repeated
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQUENCIA >= 100000 AND "
                                        "(IE IN ('0', '1', '2') OR CAST(IE AS INTEGER) >= 30)")),
              0);
}

// The chain a movement row S belongs to is its commitment's (an annulment's, the one it
// annuls; a payment order's, its first commitment's); a chain on a bid or a contract is
// not moved before the month after the bid's award or the contract's signature.
const QString CadeiaLivre = QStringLiteral("NOT EXISTS (SELECT 1 FROM DESPES E WHERE E.PKEMP = %1 AND E.DB = S.DB AND "
                                           "(E.NUMLIC IS NOT NULL OR E.CONTRATO IS NOT NULL))");

// The months of the copies. A base movement of January to November lies, with all that
// hangs on it, inside one month m; its copy K moves to month 1 + (m - 1 + K) mod 11, the
// whole chain together, so the copies spread over January to November and never reach
// December. A base movement of December stays there in every copy, so December holds N
// times its own movements (the volume the benchmark loads). Bids and contracts keep
// their month. Only the days vary inside the month.
TEST_F(EscalaDemo, EveryCopyMovesToTheMonthOfItsCopyNumber)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const struct
    {
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* data;
        const char* copia;  // the copy number K from the copy's key
        const char* cadeia; // the chain's commitment (null: the row does not move to another month)
        const char* filtro = "";
    } tabelas[] = {
        {"empenhos", "DESPES", "PK_DESPES", "DATAE", "C.PK_DESPES / 100000", "COALESCE(S.PKEMPA, S.PKEMP)"},
        {"liquidações", "VIEWLIQ", "PK_VIEWLIQ", "DATAE", "C.PK_VIEWLIQ / 100000", "S.PKEMP"},
        {"pagamentos", "DESSUB", "PK_DESSUB", "DTPAG", "C.PK_DESSUB / 100000", "S.PKEMP"},
        {"ordens de pagamento", "ORDPAG", "PK_ORDPAG", "DTPAG", "C.PK_ORDPAG / 100000",
         "(SELECT MIN(O.PKEMP) FROM SUBORD O WHERE O.ORDPG = S.ORDPG AND O.DB = S.DB)"},
        {"notas fiscais", "NOTA", "PK_NOTA", "DTLAN", "C.PK_NOTA / 100000", "S.PKEMP"},
        {"rateios", "RATEIO_PAGAMENTO", "ID", "DTLAN", "C.ID / 100000", "S.PKEMP"},
        {"receitas", "RECEIT", "PK_RECEIT", "DTLAN", "C.PK_RECEIT / 100000", "S.PKEMP"},
        {"linhas do diário", "CONDIA_TCE", "SEQUENCIA", "DATAE", "C.SEQUENCIA / 100000 / 3", "S.PKEMP",
         "AND C.SEQUENCIA < 1300000000 "},
        {"licitações", "CADLIC", "NUMLIC", "DATAE", "C.NUMLIC / 1000", nullptr},
        {"contratos", "CONTRATOS", "PK_CONTRATOS", "DTASSI", "C.PK_CONTRATOS / 100000", nullptr},
        {"convênios", "CADCONV", "PK_CADCONV", "DATA", "C.PK_CADCONV / 100000", nullptr},
    };
    for (const auto& t : tabelas) {
        SCOPED_TRACE(t.nome);
        const QString passo
            = QString::fromLatin1(t.tabela) == QLatin1String("CADLIC") ? QStringLiteral("1000") : QStringLiteral("100000");
        QString juncao = QStringLiteral("FROM %1 C JOIN %1 S ON S.%2 = MOD(C.%2, %3) WHERE C.%2 >= %3 ")
                             .arg(QString::fromLatin1(t.tabela), QString::fromLatin1(t.chave), passo)
                         + QString::fromLatin1(t.filtro);
        if (t.cadeia)
            juncao += QStringLiteral("AND ") + CadeiaLivre.arg(QString::fromLatin1(t.cadeia)) + QLatin1Char(' ');
        const QString data = QString::fromLatin1(t.data);
        const QString mesBase = QStringLiteral("EXTRACT(MONTH FROM S.%1)").arg(data);
        const QString mesDaCopia
            = t.cadeia
                  ? QStringLiteral("IIF(%1 = 12, 12, 1 + MOD(%1 - 1 + %2, 11))").arg(mesBase, QString::fromLatin1(t.copia))
                  : mesBase;
        EXPECT_GT(contar(tr, QStringLiteral("SELECT COUNT(*) ") + juncao), 0);
        // dates of another exercise stay as they are
        EXPECT_EQ(
            contar(tr, QStringLiteral("SELECT COUNT(*) ") + juncao
                           + QStringLiteral("AND EXTRACT(YEAR FROM S.%1) <> 2026 AND C.%1 IS DISTINCT FROM S.%1").arg(data)),
            0);
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + juncao
                                 + QStringLiteral("AND EXTRACT(YEAR FROM S.%1) = 2026 AND (EXTRACT(YEAR FROM C.%1) <> 2026 OR "
                                                  "EXTRACT(MONTH FROM C.%1) <> %2)")
                                       .arg(data, mesDaCopia)),
                  0);
        // the days do vary
        EXPECT_GT(contar(tr, QStringLiteral("SELECT COUNT(*) ") + juncao
                                 + QStringLiteral("AND EXTRACT(DAY FROM C.%1) <> EXTRACT(DAY FROM S.%1)").arg(data)),
                  0);
    }
    // A commitment on a bid: the demo's is of March, on a bid awarded in February, so its
    // 99 copies are eleven rounds of March to November, none before.
    const QString naLicitacao = QStringLiteral("FROM DESPES C JOIN DESPES S ON S.PK_DESPES = MOD(C.PK_DESPES, 100000) "
                                               "JOIN CADLIC L ON L.NUMLIC = S.NUMLIC AND L.DB = S.DB "
                                               "WHERE C.PK_DESPES >= 100000 AND S.PKEMPA IS NULL AND "
                                               "EXTRACT(YEAR FROM S.DATAE) = 2026 AND EXTRACT(YEAR FROM L.DTHOM) = 2026 ");
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM DESPES S JOIN CADLIC L ON L.NUMLIC = S.NUMLIC AND L.DB = S.DB "
                                        "WHERE S.PK_DESPES < 100000 AND EXTRACT(MONTH FROM S.DATAE) = 3 AND "
                                        "EXTRACT(MONTH FROM L.DTHOM) = 2 AND EXTRACT(YEAR FROM L.DTHOM) = 2026")),
              1);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + naLicitacao), Escala - 1);
    for (int mes = 3; mes <= 11; ++mes)
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + naLicitacao
                                 + QStringLiteral("AND EXTRACT(MONTH FROM C.DATAE) = %1").arg(mes)),
                  (Escala - 1) / 9)
            << mes;
}

// Every month of the exercise holds its share: with the rule above, N - 1 = 99 copies are
// nine rounds of the eleven months, so each base movement of January to November (not on
// a bid or a contract) has nine copies in each of those months; December holds N times
// its own.
TEST_F(EscalaDemo, EveryMonthHoldsItsShareAndDecemberNTimesItsOwn)
{
    static_assert((Escala - 1) % 11 == 0 && (Escala - 1) % 9 == 0,
                  "the expected counts take whole rounds of the eleven months (nine for the commitment on a bid)");
    constexpr int Rodadas = (Escala - 1) / 11;
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const struct
    {
        const char* nome;
        const char* consulta; // %1: the month, %2: the condition on the key, %3: on the chain
        const char* cadeia;
    } movimentos[] = {
        {"empenhos",
         "SELECT COUNT(*) FROM DESPES S WHERE EXTRACT(YEAR FROM DATAE) = 2026 AND EXTRACT(MONTH FROM DATAE) %1 "
         "AND PK_DESPES %2 %3",
         "COALESCE(S.PKEMPA, S.PKEMP)"},
        {"liquidações",
         "SELECT COUNT(*) FROM VIEWLIQ S WHERE EXTRACT(YEAR FROM DATAE) = 2026 AND EXTRACT(MONTH FROM DATAE) %1 "
         "AND PK_VIEWLIQ %2 %3",
         "S.PKEMP"},
        {"pagamentos",
         "SELECT COUNT(*) FROM DESSUB S WHERE EXTRACT(YEAR FROM DTPAG) = 2026 AND EXTRACT(MONTH FROM DTPAG) %1 "
         "AND PK_DESSUB %2 %3",
         "S.PKEMP"},
        {"ordens de pagamento",
         "SELECT COUNT(*) FROM ORDPAG S WHERE EXTRACT(YEAR FROM DTPAG) = 2026 AND "
         "EXTRACT(MONTH FROM DTPAG) %1 AND PK_ORDPAG %2 %3",
         "(SELECT MIN(O.PKEMP) FROM SUBORD O WHERE O.ORDPG = S.ORDPG AND O.DB = S.DB)"},
        {"receitas",
         "SELECT COUNT(*) FROM RECEIT S WHERE EXTRACT(YEAR FROM DTLAN) = 2026 AND EXTRACT(MONTH FROM DTLAN) %1 "
         "AND PK_RECEIT %2 %3",
         "S.PKEMP"},
        // the base lines of the month's movements (each copied line is three)
        {"linhas do diário",
         "SELECT COUNT(*) / IIF('%2' = '< 100000', 1, 3) FROM CONDIA_TCE S WHERE IE SIMILAR TO '[0-9]+' "
         "AND CAST(IE AS INTEGER) BETWEEN 3 AND 29 AND EXTRACT(YEAR FROM DATAE) = 2026 AND "
         "EXTRACT(MONTH FROM DATAE) %1 AND SEQUENCIA < 1300000000 AND SEQUENCIA %2 %3",
         "S.PKEMP"},
    };
    for (const auto& m : movimentos) {
        SCOPED_TRACE(m.nome);
        const QString consulta = QString::fromLatin1(m.consulta);
        const QString livre = QStringLiteral("AND ") + CadeiaLivre.arg(QString::fromLatin1(m.cadeia));
        auto baseDoMes = [&](const QString& mes) { return contar(tr, consulta.arg(mes, QStringLiteral("< 100000"), livre)); };
        auto copias = [&](const QString& mes, const QString& cadeia) {
            return contar(tr, consulta.arg(mes, QStringLiteral(">= 100000"), cadeia));
        };
        const qint64 baseAteNovembro = baseDoMes(QStringLiteral("<= 11"));
        EXPECT_GT(baseAteNovembro, 0);
        EXPECT_GT(baseDoMes(QStringLiteral("= 12")), 0);
        for (int mes = 1; mes <= 11; ++mes) {
            SCOPED_TRACE(mes);
            EXPECT_EQ(copias(QStringLiteral("= %1").arg(mes), livre), Rodadas * baseAteNovembro);
            // every month has its movements, the chains on a bid too
            EXPECT_GT(copias(QStringLiteral("= %1").arg(mes), QString()), 0);
        }
        EXPECT_EQ(copias(QStringLiteral("= 12"), livre), (Escala - 1) * baseDoMes(QStringLiteral("= 12")));
        EXPECT_EQ(copias(QStringLiteral("= 12"), QString()), copias(QStringLiteral("= 12"), livre));
    }
    // the journal of the copied events follows them: every month has its entries
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_GT(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQUENCIA >= %1 AND "
                                            "EXTRACT(MONTH FROM DATAE) = %2")
                                 .arg(LinhasDosEventos)
                                 .arg(mes)),
                  0)
            << mes;
}

// Every copied commitment, liquidation, payment and revenue entry of the exercise has an
// entry of its own in the journal: six lines on its day, in its entity, balanced, with
// the event's amount on each pair; the base events have none added.
TEST_F(EscalaDemo, EveryCopiedEventHasItsBalancedEntryOfSixLines)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const QString linhas = QStringLiteral("FROM CONDIA_TCE J WHERE J.SEQUENCIA >= ") + LinhasDosEventos;
    const struct
    {
        const char* nome;
        int tipo;
        const char* eventos; // the copied events of the exercise, with their day and amount
    } tipos[] = {
        {"empenhos", 0,
         "SELECT C.PK_DESPES AS CHAVE, C.DATAE AS DIA, ABS(C.VADEM) AS VALOR FROM DESPES C "
         "WHERE C.PK_DESPES >= 100000 AND EXTRACT(YEAR FROM C.DATAE) = 2026 AND C.VADEM <> 0"},
        {"liquidações", 1,
         "SELECT L.PK_VIEWLIQ, L.DATAE, ABS(L.VADEM) FROM VIEWLIQ L "
         "WHERE L.PK_VIEWLIQ >= 100000 AND EXTRACT(YEAR FROM L.DATAE) = 2026 AND L.VADEM <> 0"},
        {"pagamentos", 2,
         "SELECT P.PK_DESSUB, P.DTPAG, ABS(L.VADEM) FROM DESSUB P JOIN VIEWLIQ L ON L.PKEMP = P.PKEMP "
         "AND L.NUMSUB = P.NUMLIQ AND L.DB = P.DB "
         "WHERE P.PK_DESSUB >= 100000 AND EXTRACT(YEAR FROM P.DTPAG) = 2026 AND L.VADEM <> 0"},
        {"receitas", 3,
         "SELECT R.PK_RECEIT, R.DTLAN, ABS(R.VAREC) FROM RECEIT R "
         "WHERE R.PK_RECEIT >= 100000 AND EXTRACT(YEAR FROM R.DTLAN) = 2026 AND R.VAREC <> 0"},
    };
    qint64 total = 0;
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.nome);
        const QString eventos = QString::fromLatin1(t.eventos);
        const qint64 quantos = contar(tr, QStringLiteral("SELECT COUNT(*) FROM (%1) E(CHAVE, DIA, VALOR)").arg(eventos));
        EXPECT_GT(quantos, 0);
        // one entry per event, numbered after the event's key, with six lines on its day
        const QString entrada = QStringLiteral("CAST(10000000 + 500000000 * %1 + E.CHAVE AS VARCHAR(10))").arg(t.tipo);
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM (%1) E(CHAVE, DIA, VALOR) WHERE 6 = (SELECT COUNT(*) %2 "
                                            "AND J.SEQ_SAGRES = %3 AND J.DATAE = E.DIA AND J.DEBIT + J.CREDI = E.VALOR)")
                                 .arg(eventos, linhas, entrada)),
                  quantos);
        total += 6 * quantos;
    }
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + linhas), total);
    // balanced, in class 5, on accounts of the chart, in the month the line says
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM (SELECT J.SEQ_SAGRES %1 GROUP BY 1 "
                                        "HAVING SUM(J.DEBIT) <> SUM(J.CREDI) OR COUNT(*) <> 6)")
                             .arg(linhas)),
              0);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) %1 AND (J.IE <> '5' OR CAST(J.MES AS INTEGER) <> "
                                        "EXTRACT(MONTH FROM J.DATAE) OR NOT EXISTS (SELECT 1 FROM CONPLA_TCE B "
                                        "WHERE B.BALCO = J.BALCO AND B.DB = J.DB))")
                             .arg(linhas)),
              0);
}

TEST_F(EscalaDemo, TheSchemaIsLeftAsItWasAndNewKeysComeAboveTheCopies)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    for (const char* consulta : {"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME STARTING WITH 'ESCALA'",
                                 "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME STARTING WITH 'ESCALA'",
                                 "SELECT COUNT(*) FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME STARTING WITH 'ESCALA'",
                                 "SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME STARTING WITH 'ESCALA'"})
        EXPECT_EQ(contar(tr, QString::fromLatin1(consulta)), 0) << consulta;
    const qint64 maior = contar(tr, QStringLiteral("SELECT MAX(PK_DESPES) FROM DESPES"));
    EXPECT_GT(tr.queryValue(QStringLiteral("INSERT INTO DESPES (DB) VALUES (1) RETURNING PK_DESPES")).toInt64(), maior);
    const qint64 entrada = contar(tr, QStringLiteral("SELECT MAX(CAST(SEQ_SAGRES AS INTEGER)) FROM CONDIA_TCE "
                                                     "WHERE SEQ_SAGRES SIMILAR TO '[0-9]+'"));
    EXPECT_GT(contar(tr, QStringLiteral("SELECT GEN_ID(GEN_CONPLA_SAGRES_ID, 1) FROM RDB$DATABASE")), entrada);
    tr.rollback();
}

// The two CNPJ check digits of its first twelve digits `doze`, as the federal register
// computes them (weights 5 4 3 2 9 8 7 6 5 4 3 2, then 6 5 4 3 2 9 8 7 6 5 4 3 2).
QString digitosCnpj(const QString& doze)
{
    auto dv = [](const QString& d) {
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        const int inicio = 13 - d.size();
        int s = 0;
        for (int i = 0; i < d.size(); ++i)
            s += d.at(i).digitValue() * pesos[inicio + i];
        return s % 11 < 2 ? 0 : 11 - s % 11;
    };
    const int primeiro = dv(doze);
    return QString::number(primeiro) + QString::number(dv(doze + QString::number(primeiro)));
}

// A city N times the base demo keeps a supplier register and a product catalogue to
// match: 4 suppliers and 5 products more per copy (22 + 4 x 99 and 5 + 5 x 99 here),
// each supplier with a CNPJ of its own whose check digits are right, registered before
// the exercise and already sent (so no load sends them again), each product with a code
// of its own; the program's next rows take keys above them.
TEST_F(EscalaDemo, TheSupplierRegisterAndTheCatalogueGrowWithTheCity)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM DESFOR")), 418);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT INSMF) FROM DESFOR WHERE PK_DESFOR > 1000000")), 396);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT CODIF) FROM DESFOR")), 418);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM DESFOR WHERE PK_DESFOR > 1000000 AND (ENVIADO_TCE <> 'S' "
                                        "OR DTCAD >= DATE '2026-01-01' OR DTCAD IS NULL)")),
              0);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM CADEST")), 500);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT CADPRO) FROM CADEST")), 500);
    {
        fb::Statement st(tr, QStringLiteral("SELECT INSMF FROM DESFOR WHERE PK_DESFOR > 1000000"));
        st.execute();
        int lidos = 0;
        while (st.fetch()) {
            ++lidos;
            const QString cnpj = st.value(0).toString();
            QString digitos = cnpj;
            digitos.remove(QLatin1Char('.')).remove(QLatin1Char('/')).remove(QLatin1Char('-'));
            ASSERT_EQ(digitos.size(), 14) << cnpj.toStdString();
            EXPECT_EQ(digitos.mid(12), digitosCnpj(digitos.left(12))) << cnpj.toStdString();
        }
        EXPECT_EQ(lidos, 396);
    }
    const qint64 fornecedor = contar(tr, QStringLiteral("SELECT MAX(PK_DESFOR) FROM DESFOR"));
    EXPECT_GT(tr.queryValue(QStringLiteral("INSERT INTO DESFOR (DB) VALUES (1) RETURNING PK_DESFOR")).toInt64(), fornecedor);
    const qint64 produto = contar(tr, QStringLiteral("SELECT MAX(PK_CADEST) FROM CADEST"));
    EXPECT_GT(tr.queryValue(QStringLiteral("INSERT INTO CADEST (DB, CADPRO) VALUES (1, 'X') RETURNING PK_CADEST")).toInt64(),
              produto);
    tr.rollback();
}

// A capital signs, amends, annuls and publishes agreements as it signs contracts: each
// copy repeats the base demo's six agreements (230, 231 and 1 to 4) and the one amendment
// (of 230), 600 and 100 here. In March the base has three signed (1, 2 and the council's
// 4), the amendment of 230, the rescission of 231 and the publication of 230: 300, 100,
// 100 and 100. A copy keeps its agreement's month, grantor, grantee, bank account and
// law, numbers it as the base number plus 1000 per copy ("000230" -> "001230") and
// multiplies its amount, and its amendment's by the same factor, by 1 to 4.
TEST_F(EscalaDemo, TheAgreementsGrowWithTheCityWithTheirAmendments)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const struct
    {
        const char* nome;
        const char* sql;
        qint64 esperado;
    } casos[] = {
        {"convênios", "SELECT COUNT(*) FROM CADCONV", 600},
        {"aditamentos", "SELECT COUNT(*) FROM CADCONVADITAMENTO", 100},
        {"números distintos", "SELECT COUNT(DISTINCT NUMCONV) FROM CADCONV", 600},
        {"assinados em março", "SELECT COUNT(*) FROM CADCONV WHERE DATA BETWEEN DATE '2026-03-01' AND DATE '2026-03-31'", 300},
        {"assinados em março pela prefeitura",
         "SELECT COUNT(*) FROM CADCONV WHERE EMPRESA = 1 AND DATA BETWEEN DATE '2026-03-01' AND DATE '2026-03-31'", 200},
        {"aditados em março",
         "SELECT COUNT(*) FROM CADCONVADITAMENTO WHERE DTLAN BETWEEN DATE '2026-03-01' AND DATE '2026-03-31'", 100},
        {"rescindidos em março",
         "SELECT COUNT(*) FROM CADCONV WHERE DATA_ANU BETWEEN DATE '2026-03-01' AND DATE '2026-03-31'", 100},
        {"publicados em março", "SELECT COUNT(*) FROM CADCONV WHERE DTPUB BETWEEN DATE '2026-03-01' AND DATE '2026-03-31'",
         100},
        {"o 230 e suas cópias com aditamento",
         "SELECT COUNT(*) FROM CADCONV C WHERE MOD(C.CONVENIO, 1000) = 230 AND EXISTS (SELECT 1 FROM CADCONVADITAMENTO A "
         "WHERE A.CONVENIO = C.CONVENIO AND A.DB = C.DB AND A.FK_CADCONV = C.PK_CADCONV)",
         100},
        {"cópia numerada fora da regra",
         "SELECT COUNT(*) FROM CADCONV C JOIN CADCONV S ON S.PK_CADCONV = MOD(C.PK_CADCONV, 100000) "
         "WHERE C.PK_CADCONV >= 100000 AND (C.CONVENIO <> S.CONVENIO + C.PK_CADCONV / 100000 * 1000 "
         "OR CAST(C.NUMCONV AS INTEGER) <> CAST(S.NUMCONV AS INTEGER) + C.PK_CADCONV / 100000 * 1000 "
         "OR CHAR_LENGTH(C.NUMCONV) <> CHAR_LENGTH(S.NUMCONV))",
         0},
        {"cópia com outras partes, conta, lei ou entidade",
         "SELECT COUNT(*) FROM CADCONV C JOIN CADCONV S ON S.PK_CADCONV = MOD(C.PK_CADCONV, 100000) "
         "WHERE C.PK_CADCONV >= 100000 AND (C.DB <> S.DB OR C.EMPRESA <> S.EMPRESA OR C.ANO <> S.ANO "
         "OR C.CODIF IS DISTINCT FROM S.CODIF OR C.CODIF_CONC IS DISTINCT FROM S.CODIF_CONC "
         "OR C.FK_CODIF IS DISTINCT FROM S.FK_CODIF OR C.CONTA IS DISTINCT FROM S.CONTA "
         "OR C.LEGISLACAONUM IS DISTINCT FROM S.LEGISLACAONUM OR C.PARTICFAVOR IS DISTINCT FROM S.PARTICFAVOR)",
         0},
        {"valor da cópia fora de 1 a 4 vezes o da base",
         "SELECT COUNT(*) FROM CADCONV C JOIN CADCONV S ON S.PK_CADCONV = MOD(C.PK_CADCONV, 100000) "
         "WHERE C.PK_CADCONV >= 100000 AND C.VALOR NOT IN (S.VALOR, S.VALOR * 2, S.VALOR * 3, S.VALOR * 4)",
         0},
        {"aditamento com outro fator que o convênio",
         "SELECT COUNT(*) FROM CADCONVADITAMENTO A JOIN CADCONV C ON C.PK_CADCONV = A.FK_CADCONV "
         "JOIN CADCONVADITAMENTO B ON B.PK_CADCONVADITAMENTO = MOD(A.PK_CADCONVADITAMENTO, 100000) "
         "JOIN CADCONV S ON S.PK_CADCONV = B.FK_CADCONV WHERE A.VALOR * S.VALOR <> B.VALOR * C.VALOR",
         0},
        {"aditamento em outro mês que o da base",
         "SELECT COUNT(*) FROM CADCONVADITAMENTO A JOIN CADCONVADITAMENTO B "
         "ON B.PK_CADCONVADITAMENTO = MOD(A.PK_CADCONVADITAMENTO, 100000) WHERE A.TERMO <> B.TERMO "
         "OR EXTRACT(MONTH FROM A.DTLAN) <> EXTRACT(MONTH FROM B.DTLAN) "
         "OR EXTRACT(MONTH FROM A.DTPUBL) <> EXTRACT(MONTH FROM B.DTPUBL)",
         0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(contar(tr, QString::fromUtf8(c.sql)), c.esperado) << c.nome;
    // the program's next agreements and amendments take keys above the copies'
    const qint64 convenio = contar(tr, QStringLiteral("SELECT MAX(PK_CADCONV) FROM CADCONV"));
    EXPECT_GT(tr.queryValue(QStringLiteral("INSERT INTO CADCONV (DB) VALUES (1) RETURNING PK_CADCONV")).toInt64(), convenio);
    const qint64 aditamento = contar(tr, QStringLiteral("SELECT MAX(PK_CADCONVADITAMENTO) FROM CADCONVADITAMENTO"));
    EXPECT_GT(
        tr.queryValue(QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB) VALUES (1) RETURNING PK_CADCONVADITAMENTO")).toInt64(),
        aditamento);
    tr.rollback();
}

// The lines of a copied event's entry carry what the court's current account of their
// account reads, taken from the event itself: on a contract control account (tag 16)
// the commitment's own contract, its year and kind, and only for a commitment that has
// one (the demo's commitments have none, so no such line); on a supplier account (tag 3)
// the commitment's supplier, its document's digits and its kind (1 for the 14 digits of a
// company, 2 for the 11 of a person); on a revenue account (tag 9) the revenue entry's
// code of its budget line; on the fund-source, allocation and commitment accounts (tags
// 8, 10, 12) the budget line's fund source and the commitment's document and year.
TEST_F(EscalaDemo, EveryJournalLineOfACopiedEventCarriesTheLinksOfItsOwnEvent)
{
    // Each generated line with its event's kind and key (the entry number's parts) and
    // the key of the commitment the event hangs on.
    const QString linhas
        = QStringLiteral(
              "(SELECT J.*, B.TAG, (CAST(J.SEQ_SAGRES AS BIGINT) - 10000000) / 500000000 AS TIPO_EVENTO, "
              "MOD(CAST(J.SEQ_SAGRES AS BIGINT) - 10000000, 500000000) AS CHAVE_EVENTO "
              "FROM CONDIA_TCE J JOIN CONPLA_TCE B ON B.BALCO = J.BALCO AND B.DB = J.DB WHERE J.SEQUENCIA >= %1) X "
              "LEFT JOIN DESPES D ON D.PK_DESPES = CASE X.TIPO_EVENTO WHEN 0 THEN X.CHAVE_EVENTO "
              "WHEN 1 THEN (SELECT L.FK_DESPES FROM VIEWLIQ L WHERE L.PK_VIEWLIQ = X.CHAVE_EVENTO) "
              "WHEN 2 THEN (SELECT L.FK_DESPES FROM DESSUB P JOIN VIEWLIQ L ON L.PKEMP = P.PKEMP AND L.NUMSUB = P.NUMLIQ "
              "AND L.DB = P.DB WHERE P.PK_DESSUB = X.CHAVE_EVENTO) END "
              "LEFT JOIN DESDIS I ON I.PK_DESDIS = D.FK_DESDIS")
              .arg(LinhasDosEventos);
    const auto consulta = [&](const QString& colunas, const QString& condicao) {
        return fbtest::LinhasDaConsulta(db->params(),
                                        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(colunas, linhas, condicao));
    };
    {
        SCOPED_TRACE("contrato");
        const QStringList l = consulta(
            QStringLiteral("X.TIPO_EVENTO, D.CONTRATO, X.CONTRATO, X.ANO_CONTRATO, X.CONTRATO_TIPO, "
                           "(SELECT FIRST 1 T.ANO FROM CONTRATOS T WHERE T.CODIGO = D.CONTRATO AND T.DB = D.DB), "
                           "(SELECT FIRST 1 T.TIPOCO FROM CONTRATOS T WHERE T.CODIGO = D.CONTRATO AND T.DB = D.DB)"),
            QStringLiteral("X.TAG = '16'"));
        const qint64 comContrato
            = fbtest::LinhasDaConsulta(db->params(), QStringLiteral("SELECT COUNT(*) FROM DESPES WHERE CONTRATO IS NOT NULL"))
                  .value(0)
                  .toLongLong();
        EXPECT_EQ(comContrato, 0); // the demo's commitments have no contract
        QStringList erradas;
        for (const QString& linha : l) {
            const QStringList c = linha.split(QLatin1Char('|'));
            if (c.size() != 7 || c.at(0) == QLatin1String("3") || c.at(1) == QLatin1String("NULL") || c.at(2) != c.at(1)
                || c.at(3) != c.at(5) || c.at(4) != c.at(6).rightJustified(2, QLatin1Char('0')))
                erradas << linha;
        }
        EXPECT_EQ(erradas.size(), 0) << erradas.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(l.size(), 0);
    }
    {
        SCOPED_TRACE("fornecedor");
        const QStringList l
            = consulta(QStringLiteral("X.TIPO_EVENTO, X.FORN_TIPO, X.FORN_IDENT, (SELECT FIRST 1 F.INSMF FROM "
                                      "DESFOR F WHERE F.CODIF = D.CODIF AND F.DB = D.DB ORDER BY F.PK_DESFOR)"),
                       QStringLiteral("X.TAG = '3'"));
        EXPECT_FALSE(l.isEmpty());
        QSet<QString> tipos;
        QStringList erradas;
        for (const QString& linha : l) {
            const QStringList c = linha.split(QLatin1Char('|'));
            QString digitos;
            for (const QChar ch : c.value(3))
                if (ch.isDigit())
                    digitos += ch;
            if (c.size() != 4 || (c.at(0) != QLatin1String("1") && c.at(0) != QLatin1String("2")) || c.at(2) != digitos
                || c.at(1) != (digitos.size() == 14 ? QLatin1String("1") : QLatin1String("2")))
                erradas << linha;
            tipos << c.value(1);
        }
        EXPECT_EQ(erradas.size(), 0) << erradas.mid(0, 5).join(QLatin1Char('\n')).toStdString();
        // the demo's suppliers are companies and people
        EXPECT_EQ(tipos, (QSet<QString>{QStringLiteral("1"), QStringLiteral("2")}));
    }
    {
        SCOPED_TRACE("receita");
        const QStringList l
            = consulta(QStringLiteral("X.TIPO_EVENTO, X.CODRE, (SELECT FIRST 1 S.CODRE FROM RECEIT R JOIN RECDIS S "
                                      "ON S.FICHA = R.FICHA AND S.DB = R.DB WHERE R.PK_RECEIT = X.CHAVE_EVENTO)"),
                       QStringLiteral("X.TAG = '9'"));
        EXPECT_FALSE(l.isEmpty());
        QStringList erradas;
        for (const QString& linha : l) {
            const QStringList c = linha.split(QLatin1Char('|'));
            if (c.size() != 3 || c.at(0) != QLatin1String("3") || c.at(1) == QLatin1String("NULL") || c.at(1) != c.at(2))
                erradas << linha;
        }
        EXPECT_EQ(erradas.size(), 0) << erradas.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    }
    {
        SCOPED_TRACE("fonte, dotação e documento");
        const QStringList l
            = consulta(QStringLiteral("COUNT(*), SUM(IIF(X.FONGRUPO IS NOT DISTINCT FROM I.FONGRUPO AND "
                                      "X.FONCODIGO IS NOT DISTINCT FROM I.FONCODIGO AND X.CDFUNCAO IS NOT "
                                      "DISTINCT FROM I.FUNCAO AND X.CDPROJATIV IS NOT DISTINCT FROM I.PROJATIV "
                                      "AND X.NDOC = CAST(D.NEMPG AS VARCHAR(20)) AND X.ANO_DOC = "
                                      "CAST(EXTRACT(YEAR FROM D.DATAE) AS VARCHAR(4)), 1, 0)), COUNT(X.FONCODIGO)"),
                       QStringLiteral("X.TAG IN ('8', '10', '12') AND X.TIPO_EVENTO < 3"));
        ASSERT_EQ(l.size(), 1);
        const QStringList c = l.first().split(QLatin1Char('|'));
        ASSERT_EQ(c.size(), 3);
        EXPECT_GT(c.at(0).toLongLong(), 0);
        EXPECT_EQ(c.at(1), c.at(0));
        EXPECT_GT(c.at(2).toLongLong(), 0); // a budget line without fund source leaves it empty
    }
}

// A December load of the city hall on the scaled demo: its journal has no finding, as
// the base demo's has none (the demo loads' test keeps the base demo's findings).
TEST_F(EscalaDemo, TheDecemberJournalHasNoFindingTheBaseDemoHasNot)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("12"), {QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE")}};
    p.particao = 1;
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    rodada.rodar<TAnoDoValor<Ano2026>>(db->params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    // December's journal: the copies of the base lines and the entries of the events
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const qint64 dezembro = contar(tr, QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE UG = 1 AND DB = 1 AND "
                                                      "DATAE BETWEEN DATE '2026-12-01' AND DATE '2026-12-31' AND "
                                                      "SEQUENCIA >= ")
                                           + LinhasDosEventos);
    EXPECT_GT(dezembro, 0);
    EXPECT_GE(rodada.arquivo(QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML")).count("<ROW "), dezembro);
    QStringList doDiario;
    for (const QString& a : rodada.achados())
        if (a.contains(QLatin1String("LANCAMENTO_CONTABIL_DIARIO")) || a.contains(QLatin1String("RECEITA")))
            doDiario << a;
    EXPECT_EQ(doDiario.size(), 0) << doDiario.mid(0, 10).join(QLatin1Char('\n')).toStdString();
}

// A commitment on a contract: the demo's commitment 1001 made on contract 0001/26 (of
// 2026, kind 2) before the demo is scaled. Each copy of it has four events (the
// commitment, its liquidation and that liquidation's reversal, its payment), each with
// its contract pair: 8 lines a copy, all naming that contract; no other line of the
// events is on a contract account.
class EscalaDemoContrato : public ::testing::Test
{
protected:
    static constexpr int Copias = 3;

    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2026);
        {
            fb::Transaction tr(att);
            tr.execute(QStringLiteral("UPDATE DESPES SET CONTRATO = '0001/26' WHERE PK_DESPES = 1001"));
            tr.commit();
        }
        aplicarEscala(att, Copias);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static fbtest::TempDatabase* db;
};

fbtest::TempDatabase* EscalaDemoContrato::db = nullptr;

TEST_F(EscalaDemoContrato, TheEventsOfACommitmentOnAContractNameThatContract)
{
    const QStringList l = fbtest::LinhasDaConsulta(
        db->params(), QStringLiteral("SELECT J.CONTRATO, J.ANO_CONTRATO, J.CONTRATO_TIPO, MOD(J.PKEMP, 100000), COUNT(*) "
                                     "FROM CONDIA_TCE J JOIN CONPLA_TCE B ON B.BALCO = J.BALCO AND B.DB = J.DB "
                                     "WHERE J.SEQUENCIA >= %1 AND B.TAG = '16' GROUP BY 1, 2, 3, 4")
                          .arg(LinhasDosEventos));
    EXPECT_EQ(l, QStringList{QStringLiteral("0001/26|2026|02|1001|%1").arg(8 * (Copias - 1))});
}

// The numbering of the largest scale the builder accepts: the court's numbers keep their
// width, no number of a copy repeats another one or a base one, and the keys stay within
// their columns. Only the copy numbers and the series are built (010, 015): the numbers
// are what a copy's rules take from them.
class EscalaDemoMaior : public ::testing::Test
{
protected:
    static constexpr int Maior = 4000;

    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fbtest::applyDemoScripts(att, 2026);
        for (const char* nome : {"010_copiar.sql", "015_series.sql"}) {
            QFile f(ORVEK_FONTE("/db/demo/escala/") + QString::fromLatin1(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
            fb::runScript(att,
                          QString::fromUtf8(f.readAll())
                              .replace(QStringLiteral("@ANO@"), QStringLiteral("2026"))
                              .replace(QStringLiteral("@ESCALA@"), QString::number(Maior)),
                          QString::fromLatin1(nome));
        }
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static qint64 contar(fb::Transaction& tr, const QString& sql) { return tr.queryValue(sql).toInt64(); }

    static fbtest::TempDatabase* db;
};

fbtest::TempDatabase* EscalaDemoMaior::db = nullptr;

TEST_F(EscalaDemoMaior, EveryCourtNumberKeepsItsWidthAndNoneRepeats)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) FROM ESCALA_COPIA")), Maior - 1);
    const struct
    {
        const char* serie;
        qint64 limite; // the court's width
        int minimo;    // base numbers the demo has at least
    } series[] = {
        {"NEMPG", 999999, 10},     // commitment numbers
        {"ANULACAO", 999999, 1},   // annulment numbers
        {"PROCLIC", 999999, 2},    // bid process numbers
        {"AUTORIZACAO", 99999, 1}, // investment authorisations
        {"NUMORC", 999999, 1},     // price survey numbers ("N/AAAA" in eleven characters)
        {"NOTA", 9999999999, 2},   // invoice numbers (the court sees the last ten characters)
    };
    for (const auto& s : series) {
        SCOPED_TRACE(s.serie);
        const QString serie = QString::fromLatin1(s.serie);
        // the copies a series allows: every copy, but for the authorisations as many as fit
        const qint64 copias = contar(
            tr,
            QStringLiteral("SELECT ESCALA_COPIAS_ATE('%1', %2, %3) FROM RDB$DATABASE").arg(serie).arg(s.limite).arg(Maior));
        if (serie != QLatin1String("AUTORIZACAO"))
            EXPECT_EQ(copias, Maior);
        else
            EXPECT_GT(copias, 64);
        const QString numeros = QStringLiteral("FROM ESCALA_SERIE S CROSS JOIN ESCALA_COPIA C WHERE S.SERIE = '%1' "
                                               "AND C.K < %2")
                                    .arg(serie)
                                    .arg(copias);
        const qint64 base = contar(tr, QStringLiteral("SELECT COUNT(*) FROM ESCALA_SERIE WHERE SERIE = '%1'").arg(serie));
        EXPECT_GE(base, s.minimo);
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + numeros), (copias - 1) * base);
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(DISTINCT ESCALA_DENSO(S.SERIE, S.VALOR, C.K)) ") + numeros),
                  (copias - 1) * base);
        EXPECT_LE(contar(tr, QStringLiteral("SELECT MAX(ESCALA_DENSO(S.SERIE, S.VALOR, C.K)) ") + numeros), s.limite);
        // a copy's number is none of the base's
        EXPECT_EQ(contar(tr, QStringLiteral("SELECT COUNT(*) ") + numeros
                                 + QStringLiteral(" AND EXISTS (SELECT 1 FROM ESCALA_SERIE B WHERE B.SERIE = S.SERIE "
                                                  "AND B.VALOR = ESCALA_DENSO(S.SERIE, S.VALOR, C.K))")),
                  0);
        // as text a number keeps at least the width it had
        EXPECT_EQ(
            contar(tr, QStringLiteral("SELECT COUNT(*) ") + numeros
                           + QStringLiteral(" AND CHAR_LENGTH(ESCALA_DENSO_TEXTO(S.SERIE, LPAD(S.VALOR, 6, '0'), C.K)) <> 6")),
            0);
    }
    // an annulment's number never meets a base commitment's key nor a copy's (from 1000000)
    EXPECT_EQ(
        contar(tr, QStringLiteral("SELECT COUNT(*) FROM ESCALA_SERIE S CROSS JOIN ESCALA_COPIA C "
                                  "WHERE S.SERIE = 'ANULACAO' AND (ESCALA_DENSO(S.SERIE, S.VALOR, C.K) >= 1000000 "
                                  "OR EXISTS (SELECT 1 FROM DESPES D WHERE D.PKEMP = ESCALA_DENSO(S.SERIE, S.VALOR, C.K)))")),
        0);
}

TEST_F(EscalaDemoMaior, KeysStayWithinTheirColumnsAndSplitAmountsAddUp)
{
    fb::Attachment att(db->params());
    fb::Transaction tr(att);
    const qint64 maiorInteiro = 2147483647;
    const qint64 k = Maior - 1;
    // identity keys + K*100000; commitment keys + 1000000 + K*100000; a journal line's
    // three parts + (3K + part)*100000
    EXPECT_LE(contar(tr, QStringLiteral("SELECT MAX(PK_DESPES) FROM DESPES")) + k * 100000, maiorInteiro);
    EXPECT_LE(contar(tr, QStringLiteral("SELECT MAX(PKEMP) FROM DESPES")) + 1000000 + k * 100000, maiorInteiro);
    EXPECT_LE(contar(tr, QStringLiteral("SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE")) + (3 * k + 2) * 100000, maiorInteiro);
    EXPECT_LT(contar(tr, QStringLiteral("SELECT MAX(PK_CONDIA_TCE) FROM CONDIA_TCE")), 100000);
    EXPECT_LT(contar(tr, QStringLiteral("SELECT MAX(SEQUENCIA) FROM CONDIA_TCE")), 100000);
    for (const char* valor : {"0.00", "0.01", "0.02", "0.05", "100.00", "1234.57", "-5.00", "999999.99"}) {
        SCOPED_TRACE(valor);
        const QString v = QString::fromLatin1(valor);
        // the parts add up to the amount, and none is more than two cents from a third of it
        EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ESCALA_PARCELA(%1, 0, 3) + ESCALA_PARCELA(%1, 1, 3) + "
                                               "ESCALA_PARCELA(%1, 2, 3) FROM RDB$DATABASE")
                                    .arg(v))
                      .toDecimal(),
                  Decimal::fromString(v));
        EXPECT_EQ(contar(tr, QStringLiteral(
                                 "SELECT COUNT(*) FROM ESCALA_PARTE P WHERE ABS(ESCALA_PARCELA(%1, P.P, 3) * 3 - %1) > 0.06")
                                 .arg(v)),
                  0);
    }
}

} // namespace

} // namespace teste_escalademo
