// The bulk rules of the correlation tools, case by case.
#include "tools/correlacoes.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_correlacoes {

using namespace orvek::tools;

TEST(SubElementoZerado, ReplacesSubElement99OfTheListedElementsOnly)
{
    struct Caso
    {
        const char* atual;
        const char* alterada;
        const char* esperado; // nullptr: the row stays
    };
    const Caso casos[] = {
        {"3.3.90.39.99", "", "3.3.90.39.00"},
        {"3.3.90.39.99", "3.3.90.39.01", "3.3.90.39.00"},
        {"3.3.90.39.99", "3.3.90.39.00", nullptr},
        {"3.3.90.05.99", "", "3.3.90.05.00"},
        {"3.3.90.92.99", "3.3.90.92.99", "3.3.90.92.00"},
        {"3.3.90.39.01", "", nullptr},
        {"3.3.90.31.99", "", nullptr},
        {"", "", nullptr},
    };
    for (const Caso& c : casos) {
        const auto r = SubElementoZerado(QString::fromLatin1(c.atual), QString::fromLatin1(c.alterada));
        if (c.esperado)
            EXPECT_EQ(r.value_or(QStringLiteral("<nada>")), QString::fromLatin1(c.esperado)) << c.atual << " " << c.alterada;
        else
            EXPECT_FALSE(r.has_value()) << c.atual << " " << c.alterada;
    }
}

TEST(TipoDespesaRPPSPadrao, LaterRulesReplaceEarlierOnes)
{
    struct Caso
    {
        const char* categoria;
        const char* funcao;
        const char* subfuncao;
        int esperado; // 0: no type
    };
    const Caso casos[] = {
        {"3.1.90.01.01", "09", "272", 1},  {"3.1.90.03.00", "09", "272", 2},
        {"3.1.90.05.00", "09", "272", 3},  {"3.1.90.01.02", "09", "122", 4}, // the subfunction replaces rule 1
        {"3.3.90.36.00", "09", "272", 6},  {"3.3.90.39.01", "09", "122", 6}, // rule 5 after rule 4
        {"3.3.90.35.01", "09", "272", 7},  {"3.3.90.35.03", "09", "272", 7},
        {"3.3.90.39.11", "09", "272", 8},                                     // rule 5 gives 6, rule 7 replaces it
        {"3.3.90.30.00", "99", "997", 9},  {"3.1.90.11.01", "99", "997", 10}, // rule 9 wins over rule 8
        {"3.1.90.11.01", "09", "122", 10}, {"3.1.90.11.99", "09", "272", 10},
        {"3.1.90.11.02", "09", "361", 0},  {"3.3.90.30.00", "09", "361", 0},
    };
    for (const Caso& c : casos) {
        const auto r = TipoDespesaRPPSPadrao(QString::fromLatin1(c.categoria), QString::fromLatin1(c.funcao),
                                             QString::fromLatin1(c.subfuncao));
        EXPECT_EQ(r.value_or(0), c.esperado) << c.categoria << " " << c.funcao << " " << c.subfuncao;
    }
}

} // namespace teste_correlacoes
