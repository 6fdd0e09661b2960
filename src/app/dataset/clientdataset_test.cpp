// The client dataset over a real embedded Firebird database with the program's schema.
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/dataset/salvar.h"
#include "app/dataset/xmldb.h"
#include "support/mensagensteste.h"
#include "app/packet/packetreader.h"
#include "app/shared/erros.h"
#include "app/shared/excecao.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"

#include <QCoreApplication>
#include <QDir>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_clientdataset {

using namespace orvek::app;

namespace {

// A fresh database, our connection over it, and the session context of a partitioned base.
class DataSetDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = DatasetContext::instance();
        DatasetContext::instance() = DatasetContext{};
        DatasetContext::instance().particaoSessao = [] { return 4; };
        att = std::make_unique<fb::Attachment>(db.params());
        conn = std::make_unique<TFDConnection>(*att);
    }
    void TearDown() override
    {
        conn.reset();
        att.reset();
        DatasetContext::instance() = saved;
    }

    // Rows of a table as the database has them, seen from a transaction of its own.
    qint64 count(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Attachment other(db.params());
        fb::Transaction tr(other);
        return tr.queryValue(sql, params).toInt64();
    }
    void exec(const QString& sql, const QList<fb::Value>& params = {})
    {
        fb::Transaction tr(*att);
        tr.execute(sql, params);
        tr.commit();
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    DatasetContext saved;
};

// A chain over ZOVEV_CONSMUNIC whose new-row handler sets CODIGO to 0, as the main module's do.
struct Conselhos
{
    explicit Conselhos(TFDConnection* c,
                       const QString& sql = QStringLiteral("SELECT * FROM ZOVEV_CONSMUNIC WHERE DB = :DB ORDER BY CODIGO"))
        : query(c), cds(QStringLiteral("CdsConselho"))
    {
        query.setSQL(sql);
        cds.setProvider(&query);
        cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("CODIGO"), 0); };
    }
    TFDQuery query;
    TClientDataSet cds;
};

// The server stops in the middle of a save and is started again: the save fails, said in the
// program's words alone, with the typed row still pending; the next save reconnects by itself
// and stores it, and a list opened after a later restart reads again without a word.
TEST(DataSetServidor, AfterTheServerIsBackTheNextSaveAndOpenReconnectByThemselvesAndNothingTypedIsLost)
{
    fbtest::TempDatabase db(fbtest::Path::Server);
    const DatasetContext anterior = DatasetContext::instance();
    DatasetContext::instance() = DatasetContext{};
    DatasetContext::instance().particaoSessao = [] { return 4; };
    const auto restaura = qScopeGuard([&] { DatasetContext::instance() = anterior; });
    auto linhas = [&db] {
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        return tr
            .queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE DB = 4 AND NOME = 'Conselho "
                                       "de Saúde' AND EMPRESA = 1"))
            .toInt64();
    };
    TFDConnection conn;
    conn.params() = db.params();
    Conselhos c(&conn);
    c.cds.open();
    c.cds.append();
    c.cds.setValue("NOME", QStringLiteral("Conselho de Saúde"));
    c.cds.setValue("EMPRESA", 1);
    c.cds.post();

    OpcoesGravacao paraNoMeio;
    paraNoMeio.antes = [](UnidadeTrabalho&) {
        fbtest::TestServer::instance().stop();
        return true;
    };
    const ResultadoGravacao falha = Grava(conn, {&c.cds}, paraNoMeio);
    EXPECT_FALSE(falha.ok);
    EXPECT_TRUE(c.cds.hasChanges()) << "the typed row stays pending";
    EXPECT_EQ(MensagemFalhaComum(falha.motivo),
              QStringLiteral("A conexão com o banco de dados foi perdida.\r\rVerifique a rede e o servidor e tente "
                             "novamente."))
        << falha.motivo.toStdString();

    fbtest::TestServer::startAgain();
    const ResultadoGravacao depois = Grava(conn, {&c.cds});
    EXPECT_TRUE(depois.ok) << depois.motivo.toStdString();
    EXPECT_FALSE(c.cds.hasChanges());
    EXPECT_EQ(linhas(), 1);

    // Stopped and started again between two uses: the list reads again at once.
    fbtest::TestServer::instance().stop();
    fbtest::TestServer::startAgain();
    c.cds.close();
    EXPECT_NO_THROW(c.cds.open());
    EXPECT_EQ(c.cds.recordCount(), 1);

    // Stopped in the middle of a read and started again: that read fails, the next one reads.
    EXPECT_THROW(conn.emTransacao([](fb::Transaction& tr) {
        fbtest::TestServer::instance().stop();
        return tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC")).toInt64();
    }),
                 fb::Error);
    fbtest::TestServer::startAgain();
    EXPECT_EQ(conn.emTransacao([](fb::Transaction& tr) {
        return tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE DB = 4")).toInt64();
    }),
              1);
}

// A unit of work begun inside another on the automatic transaction (a helper's read, the
// rewriter's first look at a table's columns) joins it: the outer unit's writes are neither
// committed half done by the inner one's end nor kept when the outer one fails.
TEST_F(DataSetDb, AUnitOfWorkInsideAnotherLeavesTheCommitToTheOuterOne)
{
    const std::function<void()> internas[] = {
        [&] {
            conn->emTransacao([](fb::Transaction& t) { return t.queryValue(QStringLiteral("SELECT 1 FROM RDB$DATABASE")); });
        },
        [&] { conn->hasPartitionColumn(QStringLiteral("ZOVEV_CONSMUNIC")); },
    };
    int caso = 0;
    for (const auto& interna : internas) {
        SCOPED_TRACE(caso);
        const QString nome = QStringLiteral("Dentro %1").arg(++caso);
        const QString conta = QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = ?");
        EXPECT_THROW(conn->emTransacao([&](fb::Transaction& tr) {
            tr.execute(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, ?)"), {fb::Value(nome)});
            interna();
            EXPECT_EQ(count(conta, {fb::Value(nome)}), 0) << "the inner unit committed the outer one's row";
            throw std::runtime_error("falha depois da unidade interna");
        }),
                     std::runtime_error);
        EXPECT_EQ(count(conta, {fb::Value(nome)}), 0) << "the failed outer unit kept its row";

        conn->emTransacao([&](fb::Transaction& tr) {
            tr.execute(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, ?)"), {fb::Value(nome)});
            interna();
            EXPECT_EQ(count(conta, {fb::Value(nome)}), 0);
        });
        EXPECT_EQ(count(conta, {fb::Value(nome)}), 1) << "the outer unit commits at its end";
    }
}

TEST_F(DataSetDb, NewRowGetsPartitionAndTemporaryKeyAndApplyBringsTheDatabaseKeysBack)
{
    Conselhos c(conn.get());
    c.cds.open();
    EXPECT_EQ(c.cds.keyFieldName(), QStringLiteral("PK_ZOVEV_CONSMUNIC"));
    EXPECT_EQ(c.cds.partitionFieldName(), QStringLiteral("DB"));
    c.cds.append();
    EXPECT_EQ(c.cds.value("DB").toInt(), 4);
    const qint64 temp = c.cds.value("PK_ZOVEV_CONSMUNIC").toInt64();
    EXPECT_LT(temp, 0);
    EXPECT_EQ(c.cds.value("CODIGO").toInt(), 0);
    c.cds.setValue("NOME", QStringLiteral("Conselho de Saúde"));
    c.cds.setValue("EMPRESA", 1);
    c.cds.post();

    conn->startTransaction();
    EXPECT_EQ(c.cds.applyUpdates(0), 0);
    // keys are back before the commit, so that detail rows can take them
    const qint64 pk = c.cds.value("PK_ZOVEV_CONSMUNIC").toInt64();
    EXPECT_GT(pk, 0);
    EXPECT_GT(c.cds.value("CODIGO").toInt(), 0);
    EXPECT_TRUE(c.cds.hasChanges()); // pending until the transaction commits
    conn->commit();
    EXPECT_FALSE(c.cds.hasChanges());
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE PK_ZOVEV_CONSMUNIC = ? AND DB = 4 AND NOME = 'Conselho de Saúde'",
              {fb::Value(pk)}),
        1);
}

// A row whose DB a screen set to another partition is neither written there nor moved there:
// the apply refuses it, the row stays pending, and the database is as it was.
TEST_F(DataSetDb, ARowOfAnotherPartitionIsNeitherWrittenNorMoved)
{
    Conselhos c(conn.get());
    c.cds.open();
    c.cds.append();
    c.cds.setValue("NOME", QStringLiteral("Digitado na 3"));
    c.cds.setValue("DB", 3);
    c.cds.post();
    EXPECT_EQ(c.cds.applyUpdates(-1), 1);
    EXPECT_TRUE(c.cds.hasChanges());
    c.cds.cancelUpdates();

    c.cds.append();
    c.cds.setValue("NOME", QStringLiteral("Da sessão"));
    c.cds.post();
    ASSERT_EQ(c.cds.applyUpdates(0), 0);
    c.cds.edit();
    c.cds.setValue("DB", 3);
    c.cds.post();
    EXPECT_EQ(c.cds.applyUpdates(-1), 1);
    c.cds.cancelUpdates();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE DB = 3"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE DB = 4 AND NOME = 'Da sessão'"), 1);
}

TEST_F(DataSetDb, RollbackLeavesEveryRowPendingWithItsTemporaryKeysAndTheDetailsFollow)
{
    Conselhos master(conn.get());
    TFDQuery qd(conn.get());
    qd.setSQL(QStringLiteral("SELECT * FROM ZOVEV_CONSMEMBRO WHERE DB = :DB"));
    TClientDataSet detail(QStringLiteral("CdsMembro"));
    detail.setProvider(&qd);
    master.cds.open();
    detail.open();
    detail.setMaster(&master.cds, {{QStringLiteral("COD_CONSELHO"), QStringLiteral("CODIGO")}}, MasterMode::FieldLink);

    master.cds.append();
    master.cds.setValue("NOME", QStringLiteral("Conselho do FUNDEB"));
    master.cds.post();
    const qint64 temp = master.cds.value("PK_ZOVEV_CONSMUNIC").toInt64();
    detail.append();
    EXPECT_EQ(detail.value("COD_CONSELHO").toInt(), 0); // the master's current CODIGO
    detail.setValue("NOME", QStringLiteral("Maria"));
    detail.post();
    detail.append();
    detail.setValue("NOME", QStringLiteral("José"));
    detail.post();
    EXPECT_EQ(detail.recordCount(), 2);

    conn->startTransaction();
    ASSERT_EQ(master.cds.applyUpdates(0), 0);
    const int codigo = master.cds.value("CODIGO").toInt();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(detail.recordCount(), 2); // the details took the master's new CODIGO
    detail.first();
    EXPECT_EQ(detail.value("COD_CONSELHO").toInt(), codigo);
    ASSERT_EQ(detail.applyUpdates(0), 0);
    conn->rollback();

    EXPECT_EQ(master.cds.value("PK_ZOVEV_CONSMUNIC").toInt64(), temp);
    EXPECT_EQ(master.cds.value("CODIGO").toInt(), 0);
    EXPECT_EQ(master.cds.updateStatus(), RowStatus::Inserted);
    EXPECT_EQ(detail.changeCount(), 2);
    EXPECT_EQ(detail.recordCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO"), 0);

    // nothing was lost: the same rows save on the second try
    conn->startTransaction();
    ASSERT_EQ(master.cds.applyUpdates(0), 0);
    ASSERT_EQ(detail.applyUpdates(0), 0);
    conn->commit();
    EXPECT_FALSE(master.cds.hasChanges());
    EXPECT_FALSE(detail.hasChanges());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMEMBRO M JOIN ZOVEV_CONSMUNIC C ON C.CODIGO = M.COD_CONSELHO"), 2);
}

TEST_F(DataSetDb, UpdateSetsOnlyChangedColumnsAndARowChangedElsewhereIsThatRowsError)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, EMPRESA, NOME, NATUREZA) VALUES (4, 1, 'A', 'N1')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, EMPRESA, NOME, NATUREZA) VALUES (4, 1, 'B', NULL)"));
    Conselhos c(conn.get());
    QList<ApplyError> seen;
    c.cds.onReconcileError = [&](TClientDataSet&, const ApplyError& e) {
        seen.append(e);
        return ReconcileAction::Skip;
    };
    c.cds.open();
    ASSERT_EQ(c.cds.recordCount(), 2);
    // someone else changes row A meanwhile
    exec(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET NATUREZA = 'N2' WHERE NOME = 'A'"));
    c.cds.first();
    c.cds.setValue("NOME", QStringLiteral("A2"));
    c.cds.post();
    c.cds.next();
    c.cds.setValue("NOME", QStringLiteral("B2")); // its NULL NATUREZA must still locate it
    c.cds.post();

    EXPECT_EQ(c.cds.applyUpdates(-1), 1); // own transaction, no limit: B commits, A stays
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.at(0).message.contains(QStringLiteral("alterado por outro usuário"))) << seen.at(0).message.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'B2'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'A' AND NATUREZA = 'N2'"), 1);
    c.cds.first();
    EXPECT_EQ(c.cds.updateStatus(), RowStatus::Modified);
    c.cds.next();
    EXPECT_EQ(c.cds.updateStatus(), RowStatus::Unchanged);

    // by key only the change goes through, and only NOME is set
    c.cds.providerOptions().updateMode = UpdateMode::WhereKeyOnly;
    EXPECT_EQ(c.cds.applyUpdates(0), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'A2' AND NATUREZA = 'N2'"), 1);
}

TEST_F(DataSetDb, ErrorsOverTheLimitRollBackTheWholeApply)
{
    Conselhos c(conn.get());
    c.cds.open();
    c.cds.append();
    c.cds.setValue("NOME", QStringLiteral("Bom"));
    c.cds.post();
    c.cds.append();
    c.cds.setValue("NOME", QStringLiteral("Ruim"));
    c.cds.setValue("DATAINICIO", QDate(2026, 2, 1));
    c.cds.post();
    exec(QStringLiteral("ALTER TABLE ZOVEV_CONSMUNIC ADD CONSTRAINT CK_TESTE CHECK (DATAINICIO IS NULL)"));
    EXPECT_EQ(c.cds.applyUpdates(0), 1);
    ASSERT_EQ(c.cds.lastApplyErrors().size(), 1);
    EXPECT_FALSE(c.cds.lastApplyErrors().at(0).codes.empty());
    EXPECT_EQ(c.cds.changeCount(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);
}

TEST_F(DataSetDb, DeleteIsAppliedAndAMissingRowIsAnError)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, 'A')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, 'B')"));
    Conselhos c(conn.get());
    c.cds.open();
    c.cds.first();
    c.cds.deleteRecord();
    c.cds.deleteRecord();
    exec(QStringLiteral("DELETE FROM ZOVEV_CONSMUNIC WHERE NOME = 'B'"));
    EXPECT_EQ(c.cds.applyUpdates(-1), 1);
    EXPECT_EQ(c.cds.changeCount(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);
}

TEST_F(DataSetDb, PartitionParameterRestrictsTheRows)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, 'Nosso')"));
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (5, 'Outro')"));
    Conselhos c(conn.get());
    c.cds.open();
    ASSERT_EQ(c.cds.recordCount(), 1);
    EXPECT_EQ(c.cds.value("NOME").toString(), QStringLiteral("Nosso"));
    c.cds.close();
    DatasetContext::instance().particaoSessao = nullptr; // a database without partitions
    c.cds.open();
    EXPECT_EQ(c.cds.recordCount(), 0);
}

// Statements without a partition condition of their own: the layer keeps each to the session's
// partition, the rows of another partition and the row without one are neither read nor
// changed, even where they are identical; without partitions every row is there.
TEST_F(DataSetDb, EveryStatementKeepsToTheSessionsPartition)
{
    for (int particao : {4, 5, -1})
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME, TELEFONE) VALUES (?, 'Gêmeo', '1')"), {particao});
    auto nomes = [this] {
        fb::Attachment other(db.params());
        fb::Transaction tr(other);
        fb::Statement st(tr, QStringLiteral("SELECT DB || '=' || NOME || '/' || TELEFONE FROM ZOVEV_CONSMUNIC ORDER BY DB"));
        st.execute();
        QStringList r;
        while (st.fetch())
            r << st.value(0).toString();
        return r;
    };
    // a list without DB nor key: its update is located by the values read
    TFDQuery q(conn.get());
    TClientDataSet cds(QStringLiteral("CdsNomes"));
    cds.setProvider(&q);
    cds.setCommandText(QStringLiteral("SELECT NOME, TELEFONE FROM ZOVEV_CONSMUNIC"));
    cds.open();
    ASSERT_EQ(cds.recordCount(), 1);
    cds.edit();
    cds.setValue("TELEFONE", QStringLiteral("2"));
    cds.post();
    EXPECT_EQ(cds.applyUpdates(0), 0);
    EXPECT_EQ(nomes(), (QStringList{"-1=Gêmeo/1", "4=Gêmeo/2", "5=Gêmeo/1"}));

    // the queries code runs: named and positional parameters, updates and counts
    TFDQuery direta(conn.get());
    EXPECT_EQ(direta.execSQL(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET TELEFONE = ? WHERE NOME = ?"),
                             {fb::Value("3"), fb::Value("Gêmeo")}),
              1);
    direta.setSQL(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = :NOME"));
    direta.setParam(QStringLiteral("NOME"), fb::Value("Gêmeo"));
    direta.open();
    EXPECT_EQ(direta.row(0).value(0).toInt64(), 1);
    TFDQuery todas(conn.get());
    todas.setSQL(direta.sql());
    todas.setParam(QStringLiteral("NOME"), fb::Value("Gêmeo"));
    todas.setTodasParticoes(EntreParticoes::CodigoUnico); // a key every partition shares
    todas.open();
    EXPECT_EQ(todas.row(0).value(0).toInt64(), 3);

    cds.refresh(); // the row as the update left it
    ASSERT_EQ(cds.recordCount(), 1);
    cds.deleteRecord();
    EXPECT_EQ(cds.applyUpdates(0), 0);
    EXPECT_EQ(nomes(), (QStringList{"-1=Gêmeo/1", "5=Gêmeo/1"}));

    // a database without partitions: every row, whatever its DB
    DatasetContext::instance().particaoSessao = nullptr;
    cds.close();
    cds.open();
    EXPECT_EQ(cds.recordCount(), 2);
    EXPECT_EQ(direta.execSQL(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET TELEFONE = ? WHERE NOME = ?"),
                             {fb::Value("9"), fb::Value("Gêmeo")}),
              2);
}

TEST_F(DataSetDb, BlobOfAPdfIsStoredByteForByteAndTheLimitIsChecked)
{
    QTemporaryDir dir;
    QByteArray pdf(TClientDataSet::TamanhoMaximo, Qt::Uninitialized); // exactly the limit
    QRandomGenerator gen(42);
    for (char& b : pdf)
        b = char(gen.bounded(256));
    pdf.replace(0, 8, "%PDF-1.7");
    const QString in = dir.filePath(QStringLiteral("in.pdf"));
    {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
    }
    TFDQuery q(conn.get());
    q.setSQL(QStringLiteral("SELECT * FROM ZOVEV_DOCDIVERSOS"));
    TClientDataSet cds(QStringLiteral("CdsDocDiv"));
    cds.setProvider(&q);
    cds.open();
    cds.append();
    cds.setValue("DD_NUMERO", QStringLiteral("1"));
    cds.loadBlobFromFile(QStringLiteral("ARQDIGITAL"), in);
    cds.post();
    ASSERT_EQ(cds.applyUpdates(0), 0);
    cds.close();
    cds.open();
    ASSERT_EQ(cds.recordCount(), 1);
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    cds.saveBlobToFile(QStringLiteral("ARQDIGITAL"), out);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == pdf);

    const QString big = dir.filePath(QStringLiteral("big.pdf"));
    {
        QFile b(big);
        ASSERT_TRUE(b.open(QIODevice::WriteOnly));
        ASSERT_TRUE(b.resize(TClientDataSet::TamanhoMaximo + 1));
    }
    EXPECT_THROW(cds.loadBlobFromFile(QStringLiteral("ARQDIGITAL"), big), ErroBancoDados);
    EXPECT_EQ(cds.state(), DsState::Browse);
}

struct RequiredCase
{
    bool developer;
    bool ignoraPk;
    bool keysRequired;
};

class RequiredFlags : public DataSetDb, public ::testing::WithParamInterface<RequiredCase>
{};

TEST_P(RequiredFlags, PkAndDbRequiredOnlyInDeveloperModeWithoutIgnoraPk)
{
    exec(QStringLiteral(
        "CREATE TABLE T_REQ (PK_T_REQ INTEGER NOT NULL PRIMARY KEY, DB INTEGER NOT NULL, NOME VARCHAR(10) NOT NULL)"));
    DatasetContext::instance().developerMode = GetParam().developer;
    DatasetContext::instance().ignoraPk = GetParam().ignoraPk;
    TFDQuery q(conn.get());
    q.setSQL(QStringLiteral("SELECT * FROM T_REQ"));
    q.open();
    ASSERT_EQ(q.fields().size(), 3);
    EXPECT_EQ(q.fields().at(0).required, GetParam().keysRequired);
    EXPECT_EQ(q.fields().at(1).required, GetParam().keysRequired);
    EXPECT_EQ(q.fields().at(0).inKey, GetParam().keysRequired);
    EXPECT_TRUE(q.fields().at(2).required);
}

INSTANTIATE_TEST_SUITE_P(Modes, RequiredFlags,
                         ::testing::Values(RequiredCase{false, false, false}, RequiredCase{true, false, true},
                                           RequiredCase{true, true, false}));

TEST_F(DataSetDb, DeveloperModeReportsEmptyRequiredFieldsBeforePost)
{
    exec(QStringLiteral(
        "CREATE TABLE T_DEV (PK_T_DEV INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, NOME VARCHAR(10) NOT NULL, OBS VARCHAR(10))"));
    QString shown;
    DatasetContext::instance().developerMode = true;
    DatasetContext::instance().developerWord = QStringLiteral("palavra");
    DatasetContext::instance().showPlainMessage = [&](const QString& t) { shown = t; };
    TFDQuery q(conn.get());
    q.setSQL(QStringLiteral("SELECT * FROM T_DEV"));
    TClientDataSet cds(QStringLiteral("CdsDev"));
    cds.setProvider(&q);
    cds.open();
    cds.append();
    cds.setValue("OBS", QStringLiteral("x"));
    EXPECT_THROW(cds.post(), ErroBancoDados);
    EXPECT_EQ(shown,
              QStringLiteral(
                  "** ANALISE APENAS EM PALAVRA        **\r** CAMPOS REQUERIDOS SEM PREENCHER **\r**CdsDev**\rNOME()\r"));
}

TEST_F(DataSetDb, TemporaryKeyRules)
{
    Conselhos c(conn.get());
    c.cds.open();
    // a key the dataset's own handler sets is kept
    c.cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("PK_ZOVEV_CONSMUNIC"), 25); };
    c.cds.append();
    EXPECT_EQ(c.cds.value("PK_ZOVEV_CONSMUNIC").toInt(), 25);
    c.cds.post();
    // a negative key already taken is replaced by another negative one
    c.cds.onNewRecord = [](TClientDataSet& d) { d.setValue(QStringLiteral("PK_ZOVEV_CONSMUNIC"), -7); };
    c.cds.append();
    EXPECT_EQ(c.cds.value("PK_ZOVEV_CONSMUNIC").toInt(), -7);
    c.cds.post();
    c.cds.append();
    const qint64 k = c.cds.value("PK_ZOVEV_CONSMUNIC").toInt64();
    EXPECT_LT(k, 0);
    EXPECT_NE(k, -7);
    c.cds.cancel();
    EXPECT_EQ(c.cds.recordCount(), 2);
}

TEST_F(DataSetDb, RefusedInsertLeavesTheDatasetAsItWas)
{
    Conselhos c(conn.get());
    c.cds.beforeInsert = [](TClientDataSet&) { return false; };
    c.cds.open();
    c.cds.append();
    EXPECT_EQ(c.cds.state(), DsState::Browse);
    EXPECT_EQ(c.cds.recordCount(), 0);
    EXPECT_FALSE(c.cds.hasChanges());
}

TEST_F(DataSetDb, LocateFilterSortLookupAndTheGridModel)
{
    for (const char* n : {"Saúde", "Educação", "assistência"})
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, EMPRESA, NOME) VALUES (4, 1, ?)"),
             {fb::Value(QString::fromUtf8(n))});
    Conselhos c(conn.get());
    c.cds.open();
    DataSetModel model(&c.cds);
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("Nome"), QString()},
                      {QStringLiteral("CODIGO"), QString(), QString(), false}});
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));

    model.sort(0); // ascending by name, then the same column again reverses
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("assistência"));
    model.sort(0);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Saúde"));

    EXPECT_TRUE(c.cds.locate(QStringLiteral("NOME"), QStringLiteral("edu"), {true, true}));
    EXPECT_EQ(c.cds.value("NOME").toString(), QStringLiteral("Educação"));
    EXPECT_FALSE(c.cds.locate(QStringLiteral("NOME"), QStringLiteral("edu")));

    EXPECT_TRUE(model.setData(model.index(0, 0), QStringLiteral("Saúde Pública")));
    EXPECT_EQ(c.cds.changeCount(), 1);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

    c.cds.setFilter([](const DsRowView& r) { return r.value(QStringLiteral("NOME")).toString().startsWith(QLatin1Char('S')); });
    c.cds.setFiltered(true);
    EXPECT_EQ(model.rowCount(), 1);
    c.cds.setFiltered(false);

    TClientDataSet other(QStringLiteral("CdsOutro"));
    other.createDataSet({[] {
        DsField f;
        f.name = QStringLiteral("COD");
        f.type = fb::SqlType::Integer;
        return f;
    }()});
    const fb::Value codigo = c.cds.value("CODIGO");
    other.append();
    other.setValue("COD", codigo);
    other.post();
    other.addLookupField(QStringLiteral("NOME_CONSELHO"), {QStringLiteral("COD")}, &c.cds, {QStringLiteral("CODIGO")},
                         QStringLiteral("NOME"));
    EXPECT_EQ(other.value("NOME_CONSELHO").toString(), c.cds.value("NOME").toString());
}

// A packet given away to the dataset (the file viewer's) leaves it its rows as it converts them,
// with the same values and row states as a packet lent; one with a change log keeps its states.
TEST(DataSetPacote, APacketGivenAwayIsTakenRowByRowWithTheSameRows)
{
    const auto pacote = [](bool comAlteracoes) {
        DataPacket p({{QStringLiteral("CODIGO"), PacketFieldType::Integer},
                      {QStringLiteral("NOME"), PacketFieldType::String, 20},
                      {QStringLiteral("VALOR"), PacketFieldType::Fixed, 18, 2}});
        for (int i = 1; i <= 3; ++i) {
            const int r = p.appendRow();
            p.setValue(r, 0, i);
            p.setValue(r, 1, QStringLiteral("NOME %1").arg(i));
            p.setValue(r, 2, QStringLiteral("%1.50").arg(i));
        }
        if (comAlteracoes) {
            p.setValueLogged(1, 1, QStringLiteral("MUDOU"));
            p.deleteRowLogged(2);
        }
        return p;
    };
    // CODIGO|NOME|VALOR|state of each row, then the deleted ones
    const auto linhas = [](const TClientDataSet& cds) {
        QStringList r;
        for (int i = 0; i < cds.recordCount(); ++i)
            r << QStringLiteral("%1|%2|%3|%4")
                     .arg(cds.valueAt(i, 0).toStringOrEmpty(), cds.valueAt(i, 1).toStringOrEmpty(),
                          cds.valueAt(i, 2).toStringOrEmpty())
                     .arg(int(cds.statusAt(i)));
        r << QString::number(cds.toPacket().deletedRows().size());
        return r;
    };
    const struct
    {
        bool comAlteracoes;
        QStringList esperado;
        int soltas; // rows the given packet no longer holds
    } casos[] = {
        {false, {"1|NOME 1|1.50|0", "2|NOME 2|2.50|0", "3|NOME 3|3.50|0", "0"}, 3},
        {true, {"1|NOME 1|1.50|0", "2|MUDOU|2.50|1", "1"}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comAlteracoes);
        TClientDataSet emprestado(QStringLiteral("CdsA")), dado(QStringLiteral("CdsB"));
        const DataPacket p1 = pacote(c.comAlteracoes);
        emprestado.loadFromPacket(p1);
        DataPacket p2 = pacote(c.comAlteracoes);
        dado.loadFromPacket(std::move(p2));
        EXPECT_EQ(linhas(emprestado), c.esperado);
        EXPECT_EQ(linhas(dado), c.esperado);
        EXPECT_EQ(p2.releasedRows(), c.soltas); // NOLINT(bugprone-use-after-move): what it let go
    }
}

// Rows posted one after the other (a print filling its dataset, an import): each post looks at
// its own row, not at every row again, and the view is what going over every row would give,
// also where a row goes before the current one, an edited row leaves the filter, or an order
// puts the posted row elsewhere.
TEST(DataSetPost, ManyRowsPostedWithoutGoingOverTheOthers)
{
    TClientDataSet cds(QStringLiteral("CdsLinhas"));
    cds.createDataSet({[] {
        DsField f;
        f.name = QStringLiteral("N");
        f.type = fb::SqlType::Integer;
        return f;
    }()});
    qint64 avaliadas = 0;
    // every row but the multiples of 7 (an edited row below leaves the filter)
    cds.setFilter([&avaliadas](const DsRowView& r) {
        ++avaliadas;
        return r.value(QStringLiteral("N")).toInt64() % 7 != 0 || r.value(QStringLiteral("N")).toInt64() == 0;
    });
    cds.setFiltered(true);
    int recomecos = 0, linhasMudadas = 0;
    QObject::connect(&cds, &TClientDataSet::dataReset, [&recomecos] { ++recomecos; });
    QObject::connect(&cds, &TClientDataSet::rowChanged, [&linhasMudadas](int) { ++linhasMudadas; });
    constexpr int Linhas = 3000;
    for (int i = 1; i <= Linhas; ++i) {
        cds.append();
        cds.setValue(QStringLiteral("N"), fb::Value(i % 7 == 0 ? i + 1 : i));
        cds.post();
    }
    // One look at each posted row: thousands of rows posted cost thousands of looks, not millions.
    EXPECT_LE(avaliadas, 2 * Linhas);
    ASSERT_EQ(cds.recordCount(), Linhas);
    EXPECT_EQ(cds.recNo(), Linhas - 1);
    EXPECT_EQ(cds.value(QStringLiteral("N")).toInt64(), 3000);
    EXPECT_FALSE(cds.eof());
    const auto valores = [&cds] {
        QList<qint64> r;
        for (int i = 0; i < cds.recordCount(); ++i)
            r << cds.valueAt(i, 0).toInt64();
        return r;
    };
    // a row before the current one (the second), then the first edited out of the filter
    cds.setRecNo(1);
    cds.insert();
    cds.setValue(QStringLiteral("N"), fb::Value(0));
    cds.post();
    EXPECT_EQ(valores().mid(0, 4), (QList<qint64>{1, 0, 2, 3}));
    EXPECT_EQ(cds.recNo(), 1);
    const int recomecosAntes = recomecos;
    cds.first();
    cds.edit();
    cds.setValue(QStringLiteral("N"), fb::Value(14));
    cds.post();
    EXPECT_EQ(recomecos, recomecosAntes + 1); // the row left the grid
    EXPECT_EQ(valores().mid(0, 3), (QList<qint64>{0, 2, 3}));
    EXPECT_EQ(cds.recordCount(), Linhas);
    // In an order the posted row goes to its place.
    cds.setSort(QStringLiteral("N"), Qt::DescendingOrder);
    cds.append();
    cds.setValue(QStringLiteral("N"), fb::Value(1500));
    cds.post();
    EXPECT_EQ(cds.value(QStringLiteral("N")).toInt64(), 1500);
    // after the 1500 already there (i = 1500), before the two 1499 (i = 1498 and 1499)
    EXPECT_EQ(cds.valueAt(cds.recNo() - 1, 0).toInt64(), 1500);
    EXPECT_EQ(cds.valueAt(cds.recNo() + 1, 0).toInt64(), 1499);
    EXPECT_EQ(cds.valueAt(0, 0).toInt64(), 3000);
    EXPECT_GT(linhasMudadas, Linhas);
}

// Listing every field, the grid model leaves out the partition and the row keys; bound to a
// view's selection (through a proxy), the selected row and the current record are one both
// ways, a record being edited is posted by a row change or, where the screen says so, kept
// current with the selection going back to it.
TEST(DataSetModelGrade, NoInternalColumnsAndOneCurrentRow)
{
    const auto campo = [](const char* nome, fb::SqlType tipo) {
        DsField f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        return f;
    };
    TClientDataSet cds(QStringLiteral("CdsGrade"));
    cds.createDataSet({campo("DB", fb::SqlType::Integer), campo("PK_GRADE", fb::SqlType::BigInt),
                       campo("FK_OUTRA", fb::SqlType::BigInt), campo("NOME", fb::SqlType::VarChar),
                       campo("CODIGO", fb::SqlType::Integer)});
    for (int i = 0; i < 4; ++i) {
        cds.append();
        cds.setValue("DB", fb::Value(2));
        cds.setValue("NOME", fb::Value(QStringLiteral("LINHA %1").arg(i)));
        cds.setValue("CODIGO", fb::Value(i));
        cds.post();
    }
    cds.mergeChangeLog();
    DataSetModel model(&cds);
    QStringList titulos;
    for (int c = 0; c < model.columnCount(); ++c)
        titulos << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{"NOME", "CODIGO"}));

    for (const EdicaoAoMudarLinha edicao : {EdicaoAoMudarLinha::Posta, EdicaoAoMudarLinha::Mantem}) {
        SCOPED_TRACE(edicao == EdicaoAoMudarLinha::Posta ? "Posta" : "Mantem");
        QIdentityProxyModel proxy;
        proxy.setSourceModel(&model);
        QItemSelectionModel selecao(&proxy);
        model.ligaSelecao(&selecao, edicao);
        cds.first();
        selecao.setCurrentIndex(proxy.index(2, 1), QItemSelectionModel::ClearAndSelect);
        EXPECT_EQ(cds.recNo(), 2);
        cds.setRecNo(3); // a locate, a key: the grid follows
        EXPECT_EQ(selecao.currentIndex().row(), 3);
        EXPECT_EQ(selecao.currentIndex().column(), 1) << "the column stays";

        cds.setValue("NOME", fb::Value(QStringLiteral("EDITADA")));
        selecao.setCurrentIndex(proxy.index(1, 1), QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        if (edicao == EdicaoAoMudarLinha::Posta) {
            EXPECT_EQ(cds.state(), DsState::Browse);
            EXPECT_EQ(cds.recNo(), 1);
            EXPECT_EQ(cds.valueAt(3, cds.fieldIndex("NOME")).toString(), QStringLiteral("EDITADA"));
        } else {
            EXPECT_EQ(cds.state(), DsState::Edit);
            EXPECT_EQ(cds.recNo(), 3);
            EXPECT_EQ(selecao.currentIndex().row(), 3) << "the grid goes back to the record being edited";
            cds.cancel();
        }
        // reopened by a filter: the current record's row is selected again
        cds.setFilter([](const DsRowView& r) { return r.value("CODIGO").toInt64() != 0; });
        cds.setFiltered(true);
        EXPECT_EQ(selecao.currentIndex().row(), cds.recNo());
        cds.setFiltered(false);
        cds.cancelUpdates();
    }
}

TEST_F(DataSetDb, SettingsPacketsAreKeptInXmlForFiles)
{
    XmlDb store(conn.get());
    TClientDataSet cds(QStringLiteral("CdsAssinatura"));
    cds.createDataSet(camposAssinatura(true));
    EXPECT_EQ(store.SAVE_XML_DB(cds, QStringLiteral("/dados/zeva/assinatura_relatorio.xml")), 0); // empty: nothing stored
    EXPECT_FALSE(store.XML_DB_EXISTE(QStringLiteral("ASSINATURA_RELATORIO.XML")));

    cds.append();
    cds.setValue("COD_EMPRESA", QStringLiteral("7"));
    cds.setValue("FAZ_ESQUERDA", true);
    cds.setValue("NOME_ESQUERDA", QStringLiteral("João da Conceição"));
    cds.setValue("TIPO_ESQUERDA", 2);
    cds.post();
    EXPECT_EQ(store.SAVE_XML_DB(cds, QStringLiteral("C:\\ZEVA\\Dados\\assinatura_relatorio.xml")), 0);
    EXPECT_TRUE(store.XML_DB_EXISTE(QStringLiteral("/outra/pasta/Assinatura_Relatorio.XML")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM XMLFORFILES WHERE NOMEARQUIVO = 'ASSINATURA_RELATORIO.XML'"), 1);

    // saved again: the same row is updated
    cds.edit();
    cds.setValue("TIPO_ESQUERDA", 3);
    cds.post();
    EXPECT_EQ(store.SAVE_XML_DB(cds, QStringLiteral("ASSINATURA_RELATORIO.XML")), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM XMLFORFILES"), 1);

    TClientDataSet back(QStringLiteral("CdsAssinatura"));
    store.LOAD_XML_DB(back, QStringLiteral("assinatura_relatorio.xml"));
    ASSERT_EQ(back.recordCount(), 1);
    EXPECT_EQ(back.value("NOME_ESQUERDA").toString(), QStringLiteral("João da Conceição"));
    EXPECT_EQ(back.value("TIPO_ESQUERDA").toInt(), 3);
    EXPECT_TRUE(back.value("FAZ_ESQUERDA").toBool());

    // the stored bytes are the plain packet form
    fb::Attachment other(db.params());
    fb::Transaction tr(other);
    const QByteArray bytes = tr.queryValue(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES")).toBytes();
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET")) << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.contains("Jo\xE3o da Concei\xE7\xE3o"));

    // VerificaAssinatura filters on the entity without leading zeros
    TClientDataSet ass(QStringLiteral("CdsAssinatura"));
    bool asked = false;
    EXPECT_TRUE(
        VerificaAssinatura(store, ass, QStringLiteral("0007"), QStringLiteral("/tmp/"), [&](const QString&, const QString&) {
            asked = true;
            return true;
        }));
    EXPECT_FALSE(asked);
    EXPECT_FALSE(VerificaAssinatura(
        store, ass, QStringLiteral("0008"), QStringLiteral("/tmp/"), [&](const QString& titulo, const QString& texto) {
            EXPECT_EQ(titulo, QStringLiteral("Definir Assinaturas?"));
            EXPECT_TRUE(texto.startsWith(QStringLiteral("Relatório sem Assinatura definida para a Entidade: \"0008\" \r")));
            return true;
        }));
}

TEST_F(DataSetDb, DetailByParameterRequeryFollowsTheMasterAndCalculatedFieldsAreComputed)
{
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME, CODIGO) VALUES (4, 'A', 10)"));
    exec(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME, CODIGO) VALUES (4, 'B', 20)"));
    for (int i = 0; i < 3; ++i)
        exec(QStringLiteral("INSERT INTO ZOVEV_CONSMEMBRO (DB, COD_CONSELHO, NOME) VALUES (4, ?, ?)"),
             {fb::Value(i == 0 ? 10 : 20), fb::Value(QStringLiteral("M%1").arg(i))});
    Conselhos master(conn.get());
    TFDQuery qd(conn.get());
    qd.setSQL(QStringLiteral("SELECT * FROM ZOVEV_CONSMEMBRO WHERE COD_CONSELHO = :COD_CONSELHO AND DB = :DB"));
    TClientDataSet detail(QStringLiteral("CdsMembro"));
    detail.setProvider(&qd);
    detail.addCalculatedField(QStringLiteral("ROTULO"));
    detail.onCalcFields = [](const TClientDataSet&, DsCalcRow& r) {
        r.set(QStringLiteral("ROTULO"), QStringLiteral("%1 (%2)")
                                            .arg(r.value(QStringLiteral("NOME")).toString())
                                            .arg(r.value(QStringLiteral("COD_CONSELHO")).toInt()));
    };
    detail.setMaster(&master.cds, {{QStringLiteral("COD_CONSELHO"), QStringLiteral("CODIGO")}}, MasterMode::Requery);
    master.cds.open();
    ASSERT_TRUE(detail.active());
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.value("ROTULO").toString(), QStringLiteral("M0 (10)"));
    master.cds.next();
    EXPECT_EQ(detail.recordCount(), 2);
    detail.append();
    EXPECT_EQ(detail.value("COD_CONSELHO").toInt(), 20);
    detail.cancel();
}

TEST_F(DataSetDb, SaveFlowChecksRequiredFieldsInOrderThenAppliesOrRollsBackWithTheFamilysMessage)
{
    MensagemRecorder rec;
    Conselhos c(conn.get());
    c.cds.open();
    c.cds.append();
    c.cds.setValue("EMPRESA", 1);
    OpcoesSalvar o;
    o.obrigatorios = {{QStringLiteral("EMPRESA"), QStringLiteral("Entidade")},
                      {QStringLiteral("NOME"), QStringLiteral("Nome")},
                      {QStringLiteral("NATUREZA"), QStringLiteral("Natureza")}};
    int vErroApply = -1;
    EXPECT_FALSE(SalvaRegistro(c.cds, *conn, o, &vErroApply));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Campo Nome Obrigatório!!!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Atenção"));
    EXPECT_EQ(c.cds.state(), DsState::Insert); // the user goes on typing

    c.cds.setValue("NOME", QStringLiteral("Conselho"));
    c.cds.setValue("NATUREZA", QStringLiteral("01"));
    bool depois = false;
    o.aposGravar = [&] { depois = true; };
    EXPECT_TRUE(SalvaRegistro(c.cds, *conn, o, &vErroApply));
    EXPECT_EQ(vErroApply, 0);
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_TRUE(depois);
    EXPECT_FALSE(c.cds.hasChanges());

    // a refused row: rolled back, the second family's message, the change still pending
    exec(QStringLiteral("ALTER TABLE ZOVEV_CONSMUNIC ADD CONSTRAINT CK_NOME CHECK (NOME <> 'Proibido')"));
    c.cds.setValue("NOME", QStringLiteral("Proibido"));
    o.familia = FamiliaMensagens::SomenteFalha;
    depois = false;
    rec.limpa();
    EXPECT_FALSE(SalvaRegistro(c.cds, *conn, o, &vErroApply));
    EXPECT_EQ(vErroApply, 1);
    // the engine's reason (the check that refused the row) comes first, through the error translation
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.at(0).texto.contains(QStringLiteral("CK_NOME"))) << rec.at(0).texto.toStdString();
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Erro ao Gravar o Registro!"));
    EXPECT_EQ(rec.ultima().titulo, QStringLiteral("Erro"));
    EXPECT_FALSE(depois);
    EXPECT_EQ(c.cds.updateStatus(), RowStatus::Modified);
    EXPECT_FALSE(conn->inTransaction());

    // deleting asks first
    rec.responde(MsgResultado::Nao);
    EXPECT_FALSE(ExcluiRegistro(c.cds, *conn));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Deseja realmente Excluir o Registro?"));
    c.cds.cancelUpdates();
    rec.responde(MsgResultado::Sim);
    EXPECT_TRUE(ExcluiRegistro(c.cds, *conn));
    EXPECT_EQ(rec.ultima().texto, QStringLiteral("Registro Excluído com Sucesso!!!"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);
}

// A character the database (WIN1252) cannot store: the save names it before the post,
// the record stays as typed; a save that reaches the engine anyway (a screen's own apply)
// gets the same words in place of the engine's "Cannot transliterate".
TEST_F(DataSetDb, ACharacterTheDatabaseCannotStoreIsNamedAndTheRecordStaysAsTyped)
{
    MensagemRecorder rec;
    Conselhos c(conn.get());
    c.cds.open();
    c.cds.append();
    c.cds.setValue("EMPRESA", 1);
    c.cds.setValue("NATUREZA", QStringLiteral("01"));
    const QString nome = QStringLiteral("Conselho \U0001F3E5 da Saúde");
    c.cds.setValue("NOME", nome);
    OpcoesSalvar o;
    o.obrigatorios = {{QStringLiteral("NOME"), QStringLiteral("Nome do Conselho")}};
    const QString esperado = QStringLiteral("O caractere \"\U0001F3E5\" (U+1F3E5) do campo \"%1\" não pode ser gravado na "
                                            "base de dados, que guarda os textos no conjunto de caracteres WIN1252 (sem "
                                            "emojis, ideogramas nem acentos combinados).\rRetire-o ou troque-o (por "
                                            "exemplo, por uma letra já acentuada) e grave novamente: o restante do que foi "
                                            "digitado foi mantido.");
    EXPECT_FALSE(SalvaRegistro(c.cds, *conn, o));
    ASSERT_EQ(rec.quantidade(), 1);
    EXPECT_EQ(rec.ultima().texto, esperado.arg(QStringLiteral("Nome do Conselho")));
    EXPECT_EQ(c.cds.state(), DsState::Insert);
    EXPECT_EQ(c.cds.value("NOME").toString(), nome);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);

    // Past the save flow, the engine refuses the row and the reason names the character.
    c.cds.post();
    EXPECT_EQ(c.cds.applyUpdates(0), 1);
    ASSERT_EQ(c.cds.lastApplyErrors().size(), 1);
    EXPECT_EQ(c.cds.lastApplyErrors().first().message, esperado.arg(QStringLiteral("NOME")));
    EXPECT_EQ(DecideErroGravacao(c.cds.lastApplyErrors().first().message).size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 0);
    // What WIN1252 holds is stored as typed.
    c.cds.setValue("NOME", QStringLiteral("Conselho “Saúde” – nº 1 €"));
    EXPECT_TRUE(SalvaRegistro(c.cds, *conn, o));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC"), 1);
}

// The save scope on a real database: two datasets over the councils, a check that refuses the
// name "Proibido", and, in some cases, an outer transaction already open with a row of its own.
struct CasoGravacao
{
    const char* nome;
    bool externa;         // an outer transaction is open, holding a row "Externa" of its own
    const char* primeiro; // the NOME of a new row of the first dataset
    const char* segundo;  // the NOME of a new row of the second dataset
    bool falhaDepois;     // the work after the apply fails
    // what the scope answers
    bool ok;
    bool caractere;
    const char* motivo; // a part of its reason ("" on success)
    int conjunto;       // the dataset that refused first
};

void PrintTo(const CasoGravacao& c, std::ostream* os)
{
    *os << c.nome;
}

class EscopoDeGravacao : public DataSetDb, public ::testing::WithParamInterface<CasoGravacao>
{};

TEST_P(EscopoDeGravacao, PendentesTransacaoEMotivo)
{
    const CasoGravacao& c = GetParam();
    MensagemRecorder rec;
    exec(QStringLiteral("ALTER TABLE ZOVEV_CONSMUNIC ADD CONSTRAINT CK_NOME CHECK (NOME <> 'Proibido')"));
    Conselhos a(conn.get());
    Conselhos b(conn.get());
    a.cds.open();
    b.cds.open();
    for (auto [cds, nome] : {std::pair{&a.cds, c.primeiro}, std::pair{&b.cds, c.segundo}}) {
        cds->append();
        cds->setValue("EMPRESA", 1);
        cds->setValue("NOME", QString::fromUtf8(nome));
    }
    a.cds.post();
    b.cds.post();
    if (c.externa) {
        conn->startTransaction();
        conn->workTransaction().execute(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, NOME) VALUES (4, 'Externa')"));
    }
    OpcoesGravacao o;
    o.rotulo = [](const QString& campo) { return campo == u"NOME" ? QStringLiteral("Nome do Conselho") : QString(); };
    if (c.falhaDepois)
        o.depois = [](UnidadeTrabalho&) -> bool { throw ErroBancoDados(QStringLiteral("falha depois da aplicação")); };

    const ResultadoGravacao r = Grava(*conn, {&a.cds, &b.cds}, o);

    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.caractere, c.caractere);
    EXPECT_EQ(r.conjunto, c.conjunto);
    EXPECT_TRUE(r.motivo.contains(QString::fromUtf8(c.motivo))) << r.motivo.toStdString();
    EXPECT_EQ(r.motivo.isEmpty(), c.ok);
    EXPECT_TRUE(rec.vazio()); // the scope shows nothing: its caller does
    // a joined transaction stays open for its owner, whatever the outcome
    EXPECT_EQ(conn->inTransaction(), c.externa);
    if (c.externa)
        conn->commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'Externa'"), c.externa ? 1 : 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME <> 'Externa'"), c.ok ? 2 : 0);
    for (TClientDataSet* cds : {&a.cds, &b.cds}) {
        // a failed save leaves both rows pending, as typed, with their temporary keys
        EXPECT_EQ(cds->hasChanges(), !c.ok) << cds->name().toStdString();
        if (!c.ok) {
            EXPECT_EQ(cds->updateStatus(), RowStatus::Inserted);
            EXPECT_LT(cds->value("PK_ZOVEV_CONSMUNIC").toInt64(), 0);
        } else {
            EXPECT_GT(cds->value("PK_ZOVEV_CONSMUNIC").toInt64(), 0);
        }
    }
    EXPECT_EQ(a.cds.value("NOME").toString(), QString::fromUtf8(c.primeiro));
    // and a save after the failure, once corrected, writes each row once
    if (!c.ok) {
        for (TClientDataSet* cds : {&a.cds, &b.cds})
            if (cds->value("NOME").toString() == u"Proibido" || cds->value("NOME").toString().contains(QChar(0xD83C)))
                cds->setValue("NOME", QStringLiteral("Corrigido"));
        EXPECT_TRUE(Grava(*conn, {&a.cds, &b.cds}).ok);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME <> 'Externa'"), 2);
    }
}

const CasoGravacao kCasosGravacao[] = {
    {"Grava", false, "Conselho A", "Conselho B", false, true, false, "", -1},
    {"LinhaRecusada", false, "Proibido", "Conselho B", false, false, false, "CK_NOME", 0},
    {"CaractereNaoGravavel", false, "Conselho A", "Conselho \xF0\x9F\x8F\xA5", false, false, true,
     "O caractere \"\xF0\x9F\x8F\xA5\" (U+1F3E5) do campo \"Nome do Conselho\" não pode ser gravado", -1},
    // the first dataset's row was applied: rolled back with the rest, pending again
    {"FalhaNoMeioDaAplicacao", false, "Conselho A", "Proibido", false, false, false, "CK_NOME", 1},
    {"FalhaDepoisDaAplicacao", false, "Conselho A", "Conselho B", true, false, false, "falha depois da aplicação", -1},
    // joined: committed with the outer work by its owner
    {"ExternaGrava", true, "Conselho A", "Conselho B", false, true, false, "", -1},
    // joined: back to its savepoint, the outer work kept and the transaction open
    {"ExternaFalhaNoMeio", true, "Conselho A", "Proibido", false, false, false, "CK_NOME", 1},
    {"ExternaCaractere", true, "Conselho \xF0\x9F\x8F\xA5", "Conselho B", false, false, true, "U+1F3E5", -1},
};

// Saves inside another's work (a screen's save run by a tool's unit): an inner one that fails
// takes back only its own rows; an outer one that fails, joined to an open transaction, takes
// back the inner ones it ran too, in the database and in their datasets.
TEST_F(DataSetDb, EscopoDentroDeOutro)
{
    exec(QStringLiteral("ALTER TABLE ZOVEV_CONSMUNIC ADD CONSTRAINT CK_NOME CHECK (NOME <> 'Proibido')"));
    Conselhos fora(conn.get());
    Conselhos dentro(conn.get());
    Conselhos outro(conn.get());
    for (auto [cds, nome] :
         {std::pair{&fora.cds, "Conselho A"}, std::pair{&dentro.cds, "Proibido"}, std::pair{&outro.cds, "Conselho C"}}) {
        cds->open();
        cds->append();
        cds->setValue("EMPRESA", 1);
        cds->setValue("NOME", QString::fromUtf8(nome));
        cds->post();
    }
    ResultadoGravacao interno;
    const ResultadoGravacao externo = Grava(*conn, {&fora.cds}, {.depois = [&](UnidadeTrabalho&) {
        interno = Grava(*conn, {&dentro.cds});
        return true;
    }});
    EXPECT_FALSE(interno.ok);
    EXPECT_TRUE(interno.motivo.contains(QStringLiteral("CK_NOME"))) << interno.motivo.toStdString();
    EXPECT_TRUE(externo.ok) << externo.motivo.toStdString();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'Conselho A'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME = 'Proibido'"), 0);
    EXPECT_FALSE(fora.cds.hasChanges());
    EXPECT_EQ(dentro.cds.updateStatus(), RowStatus::Inserted);

    // joined to an open transaction, the inner save succeeds and the outer one then fails
    conn->startTransaction();
    dentro.cds.setValue("NOME", QStringLiteral("Conselho B"));
    dentro.cds.post();
    const ResultadoGravacao falho = Grava(*conn, {&outro.cds}, {.depois = [&](UnidadeTrabalho&) {
        interno = Grava(*conn, {&dentro.cds});
        return false;
    }});
    EXPECT_TRUE(interno.ok);
    EXPECT_FALSE(falho.ok);
    EXPECT_TRUE(conn->inTransaction());
    conn->commit();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ZOVEV_CONSMUNIC WHERE NOME IN ('Conselho B', 'Conselho C')"), 0);
    for (TClientDataSet* cds : {&dentro.cds, &outro.cds}) {
        EXPECT_EQ(cds->updateStatus(), RowStatus::Inserted) << cds->name().toStdString();
        EXPECT_LT(cds->value("PK_ZOVEV_CONSMUNIC").toInt64(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EscopoDeGravacao, ::testing::ValuesIn(kCasosGravacao),
                         [](const ::testing::TestParamInfo<CasoGravacao>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_clientdataset
