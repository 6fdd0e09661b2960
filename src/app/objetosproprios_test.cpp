// The program's own columns added to a user's database that lacks them: the ledger's sent
// number before a run, the annex tables' partition at start with the rule for its rows.
#include "app/objetosproprios.h"
#include "support/bancodousuarioteste.h"
#include "support/bancofbteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_objetosproprios {

namespace {

using orvek::app::AdicionarColunasDaGeracao;
using orvek::app::AdicionarParticaoDosAnexos;
using orvek::app::TemColuna;

// The partitions of the annex rows of entities 1, 5 and 9, in that order ("null" for none).
QStringList particoes(fb::Attachment& att, const char* tabela, const char* entidade)
{
    fb::Transaction tr(att);
    fb::Statement st(tr, QStringLiteral("SELECT COALESCE(CAST(DB AS VARCHAR(10)), 'null') FROM %1 ORDER BY %2")
                             .arg(QLatin1String(tabela), QLatin1String(entidade)));
    st.execute();
    QStringList r;
    while (st.fetch())
        r << st.value(0).toStringOrEmpty();
    return r;
}

class ParticaoDosAnexos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fb::Attachment att(db.params());
        // entity 1 in both partitions, entity 5 in partition 1 only, entity 9 in none
        fb::runScript(att,
                      QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA A');"
                                     "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (2, 1, 'PREFEITURA B');"
                                     "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 5, 'INSTITUTO A');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 1, '03', '2026');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 5, '03', '2026');"
                                     "INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, MES, ANO) VALUES (0, 9, '03', '2026');"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (1, 2026, 3);"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (5, 2026, 3);"
                                     "INSERT INTO ZOVEV_NAOENVIO (EMPRESA, ANO, MES) VALUES (9, 2026, 3);"
                                     "COMMIT;"));
    }

    fbtest::TempDatabase db{bancodousuario::OpcoesDoUsuario()};
};

TEST_F(ParticaoDosAnexos, AddedOnceAndGivenToTheRowsOfTheSessionsOwnEntities)
{
    fb::Attachment att(db.params());
    ASSERT_FALSE(TemColuna(att, QStringLiteral("ZOVEV_ANX_XXIII"), QStringLiteral("DB")));
    // the partition-2 session: entity 1 is also partition 1's, 5 is not its own
    const QStringList adicionadas = AdicionarParticaoDosAnexos(att, 2);
    EXPECT_EQ(adicionadas.size(), orvek::app::TabelasAnexoComParticao().size()) << adicionadas.join(u' ').toStdString();
    for (const auto& t : orvek::app::TabelasAnexoComParticao())
        EXPECT_TRUE(TemColuna(att, QString::fromLatin1(t.tabela), QStringLiteral("DB"))) << t.tabela;
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"null", "null", "null"}));
    // the partition-1 session claims what only it holds; the rest stays, in no partition
    EXPECT_TRUE(AdicionarParticaoDosAnexos(att, 1).isEmpty());
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"null", "1", "null"}));
    EXPECT_EQ(particoes(att, "ZOVEV_NAOENVIO", "EMPRESA"), (QStringList{"null", "1", "null"}));
    // a row typed afterwards keeps the partition it was saved with
    {
        fb::Transaction tr(att);
        tr.execute(
            QStringLiteral("INSERT INTO ZOVEV_ANX_XXIII (CODIGO, ENTIDADE, DB, MES, ANO) VALUES (0, 5, 2, '04', '2026')"));
        tr.commit();
    }
    AdicionarParticaoDosAnexos(att, 1);
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE, MES"), (QStringList{"null", "1", "2", "null"}));
}

TEST_F(ParticaoDosAnexos, WithoutPartitionsEveryRowGetsMinusOneAndAMissingTableIsLeftOut)
{
    fb::Attachment att(db.params());
    fb::runScript(att, QStringLiteral("DROP TABLE ZOVEV_ANX_XLI; COMMIT;"));
    const QStringList adicionadas = AdicionarParticaoDosAnexos(att, -1);
    EXPECT_FALSE(adicionadas.contains(QStringLiteral("ZOVEV_ANX_XLI")));
    EXPECT_TRUE(adicionadas.contains(QStringLiteral("ZOVEV_ANX_XXIII")));
    EXPECT_EQ(particoes(att, "ZOVEV_ANX_XXIII", "ENTIDADE"), (QStringList{"-1", "-1", "-1"}));
    EXPECT_EQ(particoes(att, "ZOVEV_NAOENVIO", "EMPRESA"), (QStringList{"-1", "-1", "-1"}));
}

// The ledger's sent number: added where the ledger lacks it, nothing where there is no ledger.
TEST(ColunasDaGeracao, TheSentNumberIsAddedToTheLedgerOnly)
{
    fbtest::TempDatabase usuario{bancodousuario::OpcoesDoUsuario()};
    {
        fb::Attachment att(usuario.params());
        ASSERT_FALSE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
        AdicionarColunasDaGeracao(att);
        EXPECT_TRUE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
        AdicionarColunasDaGeracao(att);
    }
    fbtest::TempDatabaseOptions vazia;
    vazia.applySchema = false;
    fbtest::TempDatabase semLivro(vazia);
    fb::Attachment att(semLivro.params());
    EXPECT_NO_THROW(AdicionarColunasDaGeracao(att));
    EXPECT_FALSE(TemColuna(att, QStringLiteral("CONDIA_TCE"), QStringLiteral("SEQ_SAGRES_ENVIADO")));
}

} // namespace

} // namespace teste_objetosproprios
