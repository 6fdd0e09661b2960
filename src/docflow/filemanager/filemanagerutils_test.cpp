// Writing a register index into a dataset field, on a real database.
#include "docflow/filemanager/filemanager.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_filemanagerutils {

using namespace orvek::app;

namespace {

// Each test gets a temporary database with one row, CODIGO 10, whose ID_FX_ARQUIVO starts null,
// and an open dataset over it. Save is then judged on two sides: the state of the dataset and,
// through gravado, the stored column.
class SaveIndiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The context is shared by whoever calls instance(), so the earlier one is kept and put
        // back in TearDown; otherwise the partition 4 would reach later tests.
        salvo = DatasetContext::instance();
        DatasetContext::instance() = DatasetContext{};
        DatasetContext::instance().particaoSessao = [] { return 4; };
        att = std::make_unique<fb::Attachment>(db.params());
        exec(QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, EMPRESA, CODIGO, DESCRICAO) VALUES (4, 1, 10, 'Ata')"));
        conn = std::make_unique<TFDConnection>(*att);
        query = std::make_unique<TFDQuery>(conn.get());
        query->setSQL(QStringLiteral("SELECT * FROM ZOVEV_DOCDIVERSOS WHERE DB = :DB ORDER BY CODIGO"));
        cds.setProvider(query.get());
        cds.open();
    }
    // Closes from user to used: the query holds a plain pointer to the connection, which was built
    // on the attachment, so the reverse order would leave dangling references.
    void TearDown() override
    {
        cds.close();
        query.reset();
        conn.reset();
        att.reset();
        DatasetContext::instance() = salvo;
    }
    // The commit makes the change visible to the other transactions, including the separate
    // connection in gravado.
    void exec(const QString& sql)
    {
        fb::Transaction tr(*att);
        tr.execute(sql);
        tr.commit();
    }
    // The column as the database holds it, seen from a connection of its own.
    fb::Value gravado()
    {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr.queryValue(QStringLiteral("SELECT ID_FX_ARQUIVO FROM ZOVEV_DOCDIVERSOS WHERE CODIGO = 10"));
    }

    // Declared first and so destroyed last, after the objects connected to it.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    std::unique_ptr<TFDQuery> query;
    TClientDataSet cds{QStringLiteral("CdsDocDiversos")};
    DatasetContext salvo;
};

// A blank index counts as success and writes nothing; a real one is posted and applied in the same
// call, leaving no pending change.
TEST_F(SaveIndiceTest, NavegandoGravaEAplica)
{
    IResponse r = TFileManagerUtils::Save(QStringLiteral("   "), cds, QStringLiteral("ID_FX_ARQUIVO"));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_EQ(cds.state(), DsState::Browse);
    EXPECT_TRUE(gravado().isNull());

    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would store
    // 9007199254740992.
    r = TFileManagerUtils::Save(QStringLiteral("9007199254740993"), cds, QStringLiteral("ID_FX_ARQUIVO"));
    EXPECT_TRUE(r->IsSuccess()) << r->GetMensagem().toStdString();
    EXPECT_EQ(cds.state(), DsState::Browse);
    EXPECT_FALSE(cds.hasChanges());
    EXPECT_EQ(gravado().toInt64(), 9007199254740993LL); // 64-bit ids arrive whole
}

// When the dataset is already inserting, Save sets the field and leaves post and apply to the
// caller, so cancel still discards everything and row 10 keeps its null.
TEST_F(SaveIndiceTest, EditandoSoPoeOTexto)
{
    cds.append();
    IResponse r = TFileManagerUtils::Save(QStringLiteral("77"), cds, QStringLiteral("ID_FX_ARQUIVO"));
    EXPECT_TRUE(r->IsSuccess());
    EXPECT_EQ(cds.state(), DsState::Insert);
    EXPECT_EQ(cds.value(QStringLiteral("ID_FX_ARQUIVO")).toInt64(), 77);
    cds.cancel();
    EXPECT_FALSE(cds.hasChanges());
    EXPECT_TRUE(gravado().isNull());
}

TEST_F(SaveIndiceTest, LinhaRecusadaViraErroEFicaPendente)
{
    // someone else removed the row meanwhile: the update finds nothing
    exec(QStringLiteral("DELETE FROM ZOVEV_DOCDIVERSOS WHERE CODIGO = 10"));
    // The edit is posted, hence Browse, but applying it fails, so the change stays pending in the
    // dataset and the response names the field to focus.
    IResponse r = TFileManagerUtils::Save(QStringLiteral("55"), cds, QStringLiteral("ID_FX_ARQUIVO"));
    EXPECT_TRUE(r->IsNotSuccess());
    EXPECT_EQ(r->GetTipo(), TResponseType::Error);
    EXPECT_TRUE(r->GetMensagem().startsWith(QStringLiteral("Erro ao Gravar o Registro!!!"))) << r->GetMensagem().toStdString();
    EXPECT_EQ(r->GetFieldFocus(), QStringLiteral("ID_FX_ARQUIVO"));
    EXPECT_TRUE(cds.hasChanges());
    EXPECT_EQ(cds.state(), DsState::Browse);
}

} // namespace

} // namespace teste_filemanagerutils
