// The look-up read once per file: a row found by its key columns, the first row of
// a repeated key kept, and a key with a NULL in it finding nothing, as in SQL.
#include "support/basememoriateste.h"
#include "generation/framework/consultaunica.h"

#include <QDate>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_consultaunica {

namespace {

TEST(ReadOnceLookup, KeysAsTheQueryGivesThem)
{
    TBaseMemoria base;
    TResultadoConsulta r;
    r.colunas = {"PKEMP", "NUMSUB", "ANO"};
    r.linhas = {{qint64(1), qint64(1), qint64(2025)},
                {qint64(1), qint64(2), qint64(2026)},
                {qint64(1), qint64(2), qint64(2024)},  // the same key again: the first row counts
                {qint64(2), QVariant(), qint64(2023)}, // a NULL in the key: never found
                {QStringLiteral("A"), QDate(2026, 3, 1), qint64(1)}};
    base.Responder(QStringLiteral("FROM VIEWLIQ"), r);
    TConsultaUnica consulta;
    consulta.Carregar(base, QStringLiteral("SELECT PKEMP, NUMSUB, ANO FROM VIEWLIQ WHERE DB = ?"), {3}, 2);
    ASSERT_EQ(base.consultas.size(), 1);
    EXPECT_EQ(base.consultas.first().parametros, QVariantList{3});
    EXPECT_EQ(consulta.Tamanho(), 3);

    struct Caso
    {
        QVariantList chave;
        QVariant ano;
    } casos[] = {
        {{qint64(1), qint64(1)}, qint64(2025)},
        {{qint64(1), qint64(2)}, qint64(2026)},
        {{1, 2}, qint64(2026)}, // an int and a 64-bit int of one value are one key
        {{qint64(2), QVariant()}, QVariant()},
        {{qint64(2), qint64(0)}, QVariant()},
        {{QVariant(), qint64(1)}, QVariant()},
        {{QStringLiteral("A"), QDate(2026, 3, 1)}, qint64(1)},
        {{QStringLiteral("a"), QDate(2026, 3, 1)}, QVariant()},
        {{QStringLiteral("A  "), QDate(2026, 3, 1)}, qint64(1)}, // trailing blanks do not count
        {{QStringLiteral(" A"), QDate(2026, 3, 1)}, QVariant()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave.size());
        EXPECT_EQ(consulta.Valor(c.chave, 2), c.ano);
        EXPECT_EQ(consulta.Linha(c.chave) != nullptr, !c.ano.isNull());
    }
    // Read again for the next file: nothing of the last one is left.
    base.Responder(QStringLiteral("FROM VIEWLIQ"), TResultadoConsulta{r.colunas, {}});
    consulta.Carregar(base, QStringLiteral("SELECT PKEMP, NUMSUB, ANO FROM VIEWLIQ"), {}, 2);
    EXPECT_EQ(consulta.Linha({qint64(1), qint64(1)}), nullptr);
}

} // namespace

} // namespace teste_consultaunica
