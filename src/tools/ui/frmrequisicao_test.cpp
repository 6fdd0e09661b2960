// Requisitions and their commitments over a real database: the exact search, the key found
// on leaving the number or through the lookup, the required fields and the requisition the
// save writes to.
#include "tools/ui/frmrequisicao.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "support/mensagensteste.h"
#include "platform/fb/transaction.h"
#include "support/bancofbteste.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_frmrequisicao {

using namespace orvek;

namespace {

// Gives each test a new temporary database with its own rows, a connection for the dialog and a
// recorder from which the messages raised can be read back.
class Requisicao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        // The rows are chosen to collide. Requisition 000001/18 and commitment 5 exist in both
        // entities, so a search that ignored the entity could pick the wrong one. Commitments 101
        // and 102 are both 'RP', but only 101 has a FICHA beginning with 8, so 102 must be left
        // out.
        for (const char* s : {
                 "INSERT INTO REQUI (EMPRESA, REQUI, DATAE) VALUES (1, '000001/18', '2026-03-02')",
                 "INSERT INTO REQUI (EMPRESA, REQUI, DATAE) VALUES (1, '000002/18', '2026-03-03')",
                 "INSERT INTO REQUI (EMPRESA, REQUI, DATAE) VALUES (2, '000001/18', '2026-03-04')",
                 "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (10, 1)",
                 "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (80, 1)",
                 "INSERT INTO DESDIS (FICHA, EMPRESA) VALUES (20, 2)",
                 "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, FICHA, TPEM) VALUES (100, 5, '2026-01-10', 10, 'OR')",
                 "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, FICHA, TPEM) VALUES (101, 6, '2026-01-11', 80, 'RP')",
                 "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, FICHA, TPEM) VALUES (102, 7, '2026-01-12', 10, 'RP')",
                 "INSERT INTO DESPES (PKEMP, NEMPG, DATAE, FICHA, TPEM) VALUES (103, 5, '2026-01-12', 20, 'OR')",
             }) {
            // Each row is committed in its own transaction, as the dialog and the queries work in
            // other transactions that see only committed data.
            fb::Transaction tr(*att);
            tr.execute(QString::fromLatin1(s));
            tr.commit();
        }
        conexao = std::make_unique<app::TFDConnection>(*att);
    }

    // Reads straight from the database in a new transaction, which proves what was stored and not
    // merely what the dataset holds in memory.
    QString valor(const QString& consulta)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(consulta).toStringOrEmpty();
    }

    // Declared in order of dependence: the connection uses the attachment and the attachment the
    // database, so destruction in reverse releases them correctly.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conexao;
    MensagemRecorder mensagens;
};

// Follows one requisition from search to save. The steps build on one another: the lookup's answer
// is what gets saved, and the last check reuses the saved record.
TEST_F(Requisicao, TheCommitmentOfTheRequisitionShown)
{
    tools::TFrmRequisicaoEmpenho f(conexao.get());
    QStringList consultas;
    // Stands in for the modal lookup, which would block the test. It notes the entity it was asked
    // for and answers with commitment 6, key 101.
    f.escolheEmpenho = [&consultas](const QString& entidade) -> std::optional<tools::EmpenhoEscolhido> {
        consultas << entidade;
        return tools::EmpenhoEscolhido{QStringLiteral("2026"), QStringLiteral("6"), QStringLiteral("101")};
    };
    // Showing the dialog triggers the load; the three rows are those of both entities.
    f.show();
    ASSERT_EQ(f.CdsRequi()->recordCount(), 3);

    f.btPesquisarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Informe a Entidade para a pesquisa !"));
    f.EdEnt->setText(QStringLiteral("1"));
    f.btPesquisarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Informe a Requisição para a pesquisa !"));
    f.EdReq->setText(QStringLiteral("2/18"));
    f.btPesquisarClick();
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Requisição não cadastrada!"));
    f.EdReq->setText(QStringLiteral("000002/18"));
    f.btPesquisarClick();
    EXPECT_EQ(f.CdsRequi()->value(QStringLiteral("REQUI")).toString(), QStringLiteral("000002/18"));

    f.DBGrid1DblClick();
    EXPECT_EQ(f.EdEmpresa->text(), QStringLiteral("1"));
    EXPECT_EQ(f.EdRequi->text(), QStringLiteral("000002/18"));
    EXPECT_EQ(f.EdDtLan->text(), QStringLiteral("03/03/2026"));
    EXPECT_TRUE(f.BtnConfirma->isEnabled());

    // A number the entity has in that year: the key without the lookup.
    f.EdAnoEmp->setText(QStringLiteral("2026"));
    f.EdNemPg->setText(QStringLiteral("5"));
    // Called directly because setText does not emit editingFinished.
    f.EdNemPgExit();
    EXPECT_EQ(f.EdPkEmp->text(), QStringLiteral("100"));
    EXPECT_TRUE(consultas.isEmpty());
    // A number it has only as another kind of commitment: the lookup opens and fills the three.
    f.EdNemPg->setText(QStringLiteral("7"));
    f.EdNemPgExit();
    EXPECT_EQ(consultas, QStringList{"1"});
    EXPECT_EQ(f.EdNemPg->text(), QStringLiteral("6"));
    EXPECT_EQ(f.EdPkEmp->text(), QStringLiteral("101"));

    // The grid moved meanwhile: the requisition shown is written all the same.
    f.CdsRequi()->first();
    ASSERT_TRUE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Registro Gravado com Sucesso!!!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT ANOEMP_REQUI || '|' || NEMPG_REQUI || '|' || PKEMP_REQUI FROM REQUI "
                                   "WHERE EMPRESA = 1 AND REQUI = '000002/18'")),
              QStringLiteral("2026|6|101"));
    // The neighbouring requisition must still have no commitment; COALESCE turns its null key into
    // 0 for the comparison.
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(PKEMP_REQUI, 0) FROM REQUI WHERE EMPRESA = 1 AND REQUI = '000001/18'")),
              QStringLiteral("0"));
    EXPECT_FALSE(f.BtnConfirma->isEnabled());

    // Loads the saved record again, so year and number are filled and the check gets as far as the
    // key, the last of the three required fields.
    f.DBGrid1DblClick();
    f.EdPkEmp->clear();
    EXPECT_FALSE(f.BtnConfirmaClick());
    EXPECT_EQ(mensagens.ultima().texto, QStringLiteral("Campo Chave do Empenho Obrigatório!!!"));
}

TEST_F(Requisicao, TheLookupListsTheEntitysOrdinaryCommitmentsAndBudgetSheetsOf8)
{
    app::TFDQuery q(conexao.get());
    q.setSQL(tools::TFrmRequisicaoEmpenho::ConsultaEmpenhos());
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(qint64(1)));
    q.open();
    QStringList chaves;
    for (; !q.eof(); q.next())
        chaves << q.value(QStringLiteral("PKEMP")).toString();
    // Key 102 fails the filter and 103 belongs to entity 2. The order is also checked: within
    // 2026, number 5 comes before 6.
    EXPECT_EQ(chaves, (QStringList{"100", "101"}));
}

} // namespace

} // namespace teste_frmrequisicao
