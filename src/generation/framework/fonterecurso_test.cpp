// The source of resources as each year writes it: the fields and the journal key
// by the year's value, and the SQL of the destination and its description run on
// a real database (a destination "999999" with and without description, one that
// is not all nines, a line without source).
#include "support/bancofbteste.h"
#include "generation/framework/fonterecurso.h"
#include "platform/fb/statement.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_fonterecurso {

namespace {

TFonteRecurso Fonte2021()
{
    TFonteRecurso f;
    f.indicadorUso = true;
    f.larguraEspecificacao = 2;
    f.larguraDestinacao = 6;
    f.destinacaoOutro = true;
    return f;
}

QStringList Nomes(const QList<PacketField>& campos)
{
    QStringList r;
    for (const PacketField& c : campos)
        r << c.name + QLatin1Char(':') + QString::number(c.width);
    return r;
}

TEST(FonteRecurso, FieldsKeyAndValuesFollowTheYear)
{
    const TFonteRecurso hoje;
    const TFonteRecurso f = Fonte2021();
    EXPECT_EQ(Nomes(fonterecurso::Campos(hoje, {.outro = "DESTREC_OUTRO"})),
              QStringList({"DRGRP_Codigo:1", "DRESP_Codigo:3", "DESTREC_CODIGO:7"}));
    EXPECT_EQ(Nomes(fonterecurso::Campos(f, {.outro = "DESTREC_OUTRO"})),
              QStringList({"DRIDS_Codigo:1", "DRGRP_Codigo:1", "DRESP_Codigo:2", "DESTREC_CODIGO:6", "DESTREC_OUTRO:60"}));
    // A file whose layout has no description gets none.
    EXPECT_EQ(Nomes(fonterecurso::Campos(f, {.destinacao = "DESTREC_Codigo"})),
              QStringList({"DRIDS_Codigo:1", "DRGRP_Codigo:1", "DRESP_Codigo:2", "DESTREC_Codigo:6"}));

    EXPECT_EQ(fonterecurso::Chave(hoje, "1", "1", "500", "0000100"), QStringLiteral("1|500|0000100"));
    EXPECT_EQ(fonterecurso::Chave(f, "1", "1", "00", "000100"), QStringLiteral("1|1|00|000100"));

    EXPECT_EQ(fonterecurso::Indicador(QString()), QStringLiteral("0"));
    EXPECT_EQ(fonterecurso::Especificacao(f, QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(fonterecurso::Especificacao(hoje, QStringLiteral("5 ")), QStringLiteral("005"));
    EXPECT_EQ(fonterecurso::Destinacao(f, QStringLiteral("100")), QStringLiteral("000100"));
    // A longer code is cut to the width, as the queries cut it.
    EXPECT_EQ(fonterecurso::Especificacao(f, QStringLiteral("500")), QStringLiteral("50"));
    EXPECT_EQ(fonterecurso::Destinacao(f, QStringLiteral("1540000")), QStringLiteral("154000"));
    EXPECT_EQ(fonterecurso::DestinacaoOutro(QString(70, QLatin1Char('x'))).size(), 60);
}

class FonteRecursoFbTest : public fbtest::DatabaseTest
{
protected:
    QStringList linhas(const TFonteRecurso& f)
    {
        tx().execute(QStringLiteral("INSERT INTO FONRO (PK_FONRO, DB, FONRO, DESCRICAO) VALUES (1, 1, 999999, "
                                    "'CONVENIO ESTADUAL')"));
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                                    "VALUES (1, 1, 1, '1', '1', '00', '999999')"));
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                                    "VALUES (2, 1, 2, NULL, '2', '5', '100')"));
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "
                                    "VALUES (3, 2, 3, '0', '1', '01', '999999')"));
        tx().execute(QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, FICHA) VALUES (4, 1, 4)"));
        const QString sql
            = QStringLiteral("SELECT D.FICHA, %1, %2, %3, %4 FROM DESDIS D LEFT JOIN FONRO FO ON "
                             "FO.FONRO = D.FONRO AND FO.DB = D.DB ORDER BY D.FICHA")
                  .arg(fonterecurso::SqlIndicadorUso(QStringLiteral("D.FONINDUSO")),
                       fonterecurso::SqlEspecificacao(f, QStringLiteral("D.FONCODIGO")),
                       fonterecurso::SqlDestinacao(f, QStringLiteral("D.FONRO")),
                       fonterecurso::SqlDestinacaoOutro(f, QStringLiteral("D.FONRO"), QStringLiteral("FO.DESCRICAO")));
        QStringList r;
        fb::Statement st(tx(), sql);
        st.execute();
        while (st.fetch())
            r << QStringList({st.value(0).toStringOrEmpty(), st.value(1).toStringOrEmpty(), st.value(2).toStringOrEmpty(),
                              st.value(3).toStringOrEmpty(), st.value(4).toStringOrEmpty()})
                     .join(QLatin1Char('|'));
        return r;
    }
};

TEST_F(FonteRecursoFbTest, DestinationOfAllNinesCarriesItsDescription)
{
    // Line 3's destination has no description in its own partition: "OUTROS".
    EXPECT_EQ(linhas(Fonte2021()),
              QStringList({"1|1|00|999999|CONVENIO ESTADUAL", "2||05|000100|", "3|0|01|999999|OUTROS", "4||00|000000|"}));
}

TEST_F(FonteRecursoFbTest, NewerYearsHaveNoDescription)
{
    EXPECT_EQ(linhas(TFonteRecurso()),
              QStringList({"1|1|000|0999999|", "2||005|0000100|", "3|0|001|0999999|", "4||000|0000000|"}));
}

} // namespace

} // namespace teste_fonterecurso
