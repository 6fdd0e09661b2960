// The parent join of the older layouts on a real database: an alteration whose
// surrogate link was never filled still finds its budget line by FICHA, and a
// line of the same FICHA in another partition is not taken for it.
#include "support/bancofbteste.h"
#include "generation/framework/juncoes.h"
#include "platform/fb/statement.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_juncoes {

namespace {

class ParentJoinFbTest : public fbtest::DatabaseTest
{
protected:
    void SetUp() override
    {
        fbtest::DatabaseTest::SetUp();
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA) VALUES (10, 1, 7)"));
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA) VALUES (20, 2, 7)"));
        // 100: linked both ways; 101: only by FICHA (FK_DESDIS empty); 102: in
        // partition 2, its surrogate link pointing at partition 1's line.
        tx().execute(QStringLiteral("INSERT INTO DESALD (PK_DESALD, DB, FICHA, FK_DESDIS) VALUES (100, 1, 7, 10)"));
        tx().execute(QStringLiteral("INSERT INTO DESALD (PK_DESALD, DB, FICHA, FK_DESDIS) VALUES (101, 1, 7, NULL)"));
        tx().execute(QStringLiteral("INSERT INTO DESALD (PK_DESALD, DB, FICHA, FK_DESDIS) VALUES (102, 2, 7, 10)"));
    }

    QStringList pares(bool porChaveNatural)
    {
        const QString sql = QStringLiteral("SELECT A.PK_DESALD, D.PK_DESDIS FROM DESALD A INNER JOIN DESDIS D ON ")
                            + CondicaoJuncao(porChaveNatural, juncao::FichaDespesa, QStringLiteral("A"), QStringLiteral("D"))
                            + QStringLiteral(" ORDER BY 1, 2");
        QStringList r;
        fb::Statement st(tx(), sql);
        st.execute();
        while (st.fetch())
            r << st.value(0).toStringOrEmpty() + QLatin1Char('>') + st.value(1).toStringOrEmpty();
        return r;
    }
};

TEST_F(ParentJoinFbTest, NaturalKeyFindsTheLineWithinThePartitionOnly)
{
    EXPECT_EQ(pares(false), (QStringList{QStringLiteral("100>10"), QStringLiteral("102>10")}));
    EXPECT_EQ(pares(true), (QStringList{QStringLiteral("100>10"), QStringLiteral("101>10"), QStringLiteral("102>20")}));
}

TEST(CondicaoJuncao, FollowsTheYearsPolicy)
{
    TPoliticaAno p;
    EXPECT_EQ(CondicaoJuncao(p, juncao::ReceitaOrcada, QStringLiteral("PR"), QStringLiteral("RO")),
              QStringLiteral("RO.PK_RECORC = PR.FK_FICHARECORC"));
    p.juncoesPorChaveNatural = true;
    EXPECT_EQ(CondicaoJuncao(p, juncao::ReceitaOrcada, QStringLiteral("PR"), QStringLiteral("RO")),
              QStringLiteral("RO.FICHA = PR.FICHARECORC AND RO.DB = PR.DB"));
}

} // namespace

} // namespace teste_juncoes
