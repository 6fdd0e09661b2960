// The main data module's chains over a real database.
#include "app/dataset/cadeias.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/logging/dados_log.h"

#include "platform/fb/error.h"
#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cadeias {

using namespace orvek::app;

namespace {

class CadeiasDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = DatasetContext::instance();
        DatasetContext::instance() = DatasetContext{};
        DatasetContext::instance().particaoSessao = [] { return 1; };
        att = std::make_unique<fb::Attachment>(db.params());
        // this database logs through the program, not by triggers
        for (const char* t : {"TLOG_CADCLI", "TLOG_ZOVEV_LEI", "TLOG_ZOVEV_DECRETO"}) {
            try {
                fb::Transaction tr(*att);
                tr.execute(QStringLiteral("DROP TRIGGER ") + QLatin1String(t));
                tr.commit();
            } catch (const fb::Error&) {
            }
        }
        conn = std::make_unique<TFDConnection>(*att);
        cadeias = std::make_unique<CadeiasTDM>(conn.get());
        cadeias->usuario = [] { return QStringLiteral("MARIA CONTADORA"); };
    }
    void TearDown() override
    {
        cadeias.reset();
        conn.reset();
        att.reset();
        DatasetContext::instance() = saved;
    }
    // A law typed in the chain and saved in a transaction of the connection.
    void gravaLei(TClientDataSet& lei)
    {
        lei.setValue("EMPRESA", 1);
        lei.setValue("LEI_NUMERO", QStringLiteral("00012"));
        lei.setValue("LEI_ANO", QStringLiteral("2026"));
        lei.post();
        conn->startTransaction();
        ASSERT_EQ(lei.applyUpdates(0), 0) << (lei.lastApplyErrors().isEmpty()
                                                  ? std::string()
                                                  : lei.lastApplyErrors().at(0).message.toStdString());
        conn->commit();
    }
    fb::Value query(const QString& sql)
    {
        fb::Attachment other(db.params());
        fb::Transaction tr(other);
        return tr.queryValue(sql);
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<CadeiasTDM> cadeias;
    DatasetContext saved;
};

TEST_F(CadeiasDb, LawsGetCodigoFromTheDatabaseAndEveryAppliedLawIsAudited)
{
    TdmLog log;
    TClientDataSet& lei = cadeias->cds(QStringLiteral("CdsLei"));
    lei.open();
    lei.append();
    EXPECT_EQ(lei.value("CODIGO").toInt(), 0);
    ASSERT_NO_FATAL_FAILURE(gravaLei(lei));
    EXPECT_GT(lei.value("CODIGO").toInt(), 0);
    EXPECT_EQ(
        query(QStringLiteral(
                  "SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'ZOVEV_LEI' AND ACAO = 'INCLUIU' AND USUARIO = 'MARIA CONTADORA'"))
            .toInt64(),
        1);

    lei.setValue("LEI_ANO", QStringLiteral("2025"));
    lei.post();
    conn->startTransaction();
    ASSERT_EQ(lei.applyUpdates(0), 0);
    conn->rollback(); // a save that is undone leaves no audit row
    EXPECT_EQ(query(QStringLiteral("SELECT LEI_ANO FROM ZOVEV_LEI")).toString(), QStringLiteral("2026"));
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM LOG_DB")).toInt64(), 1);
    conn->startTransaction();
    ASSERT_EQ(lei.applyUpdates(0), 0);
    conn->commit();
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM LOG_DB WHERE TABELA = 'ZOVEV_LEI' AND ACAO = 'ALTEROU'")).toInt64(),
              1);
    // a chain without the rule keeps CODIGO as the user leaves it
    TClientDataSet& membro = cadeias->cds(QStringLiteral("CdsMembro"));
    membro.open();
    EXPECT_LT(membro.fieldIndex(QStringLiteral("CODIGO")), 0);
}

// The audit of an applied law in partition 2 of a two-partition database is partition 2's: the
// user's CPF is the one partition 2's user table gives (partition 1 has the same user with
// another CPF, first by the log's order) and the row is written with DB 2, though the log was
// told nothing of the partitions.
TEST_F(CadeiasDb, TheAuditOfAnAppliedLawIsThePartitions)
{
    conn->setParticao(2);
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                  "(1, '1', 'maria', 'MARIA CONTADORA', '999.999.999-99', 'F')"));
        tr.execute(QStringLiteral("INSERT INTO SENHA (DB, CODIGO, LOGIN, NOME, CPF, BLOQUEADO) VALUES "
                                  "(2, '2', 'maria', 'MARIA CONTADORA', '123.456.789-09', 'F')"));
        tr.commit();
    }
    TdmLog log;
    TClientDataSet& lei = cadeias->cds(QStringLiteral("CdsLei"));
    lei.open();
    lei.append();
    ASSERT_NO_FATAL_FAILURE(gravaLei(lei));
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM LOG_DB")).toInt64(), 1);
    EXPECT_EQ(query(QStringLiteral("SELECT DB FROM LOG_DB")).toInt(), 2);
    EXPECT_EQ(query(QStringLiteral("SELECT CPF FROM LOG_DB")).toStringOrEmpty(), QStringLiteral("123.456.789-09"));
}

TEST_F(CadeiasDb, EveryChainIsThereAndTheSharedProviderOpensEachOwnTable)
{
    EXPECT_GE(cadeias->nomes().size(), 90);
    EXPECT_THROW(cadeias->cds(QStringLiteral("CdsNaoExiste")), std::exception);
    for (const char* n : {"CdsRppsParc", "CdsRppsParcMov", "CdsRppsTaxa", "CdsRppsFolha"}) {
        TClientDataSet& c = cadeias->cds(QLatin1String(n));
        c.open();
        EXPECT_EQ(&cadeias->queryOf(QLatin1String(n)), &cadeias->queryOf(QStringLiteral("CdsRppsParc")));
        c.close();
    }
    // whichever opened last, each opens on its own table, the agreements too
    const std::pair<const char*, const char*> ordem[]
        = {{"CdsRppsFolha", "ZOVEV_FOLHAPAGAMENTO"},   {"CdsRppsParc", "ZOVEV_RPPS_PARC"},
           {"CdsRppsTaxa", "ZOVEV_RPPS_LIM_TAXA_ADM"}, {"CdsRppsParc", "ZOVEV_RPPS_PARC"},
           {"CdsRppsParcMov", "ZOVEV_RPPS_PARC_MOV"},  {"CdsRppsParc", "ZOVEV_RPPS_PARC"}};
    for (const auto& [n, tabela] : ordem) {
        TClientDataSet& c = cadeias->cds(QLatin1String(n));
        c.open();
        EXPECT_GE(c.fieldIndex(QStringLiteral("PK_") + QLatin1String(tabela)), 0) << n << " after another opened";
        c.close();
    }
    TClientDataSet& folha = cadeias->cds(QStringLiteral("CdsRppsFolha"));
    folha.open();
    EXPECT_EQ(folha.keyFieldName(), QStringLiteral("PK_ZOVEV_FOLHAPAGAMENTO"));
    EXPECT_EQ(&cadeias->consulta(QStringLiteral("QryAux")), &cadeias->consulta(QStringLiteral("qryaux")));
}

TEST_F(CadeiasDb, ItemsNotSentFollowTheirMonth)
{
    TClientDataSet& mes = cadeias->cds(QStringLiteral("CdsNaoEnvio"));
    TClientDataSet& item = cadeias->cds(QStringLiteral("CdsNaoEnvio_Item"));
    mes.open();
    item.open();
    mes.append();
    mes.setValue("EMPRESA", 1);
    mes.setValue("ANO", 2026);
    mes.setValue("MES", 3);
    mes.post();
    item.append();
    EXPECT_EQ(item.value("MES").toInt(), 3);
    item.setValue("ITEM", 7);
    item.setValue("MOTIVO", QStringLiteral("Sem movimento no mês"));
    item.post();
    mes.append();
    mes.setValue("EMPRESA", 1);
    mes.setValue("ANO", 2026);
    mes.setValue("MES", 4);
    mes.post();
    EXPECT_EQ(item.recordCount(), 0);
    mes.first();
    EXPECT_EQ(item.recordCount(), 1);
}

} // namespace

} // namespace teste_cadeias
