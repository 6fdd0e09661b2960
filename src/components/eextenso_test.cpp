#include "components/eextenso.h"

#include "support/qstringprintteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_eextenso {

namespace {

struct ExtensoCase
{
    double value;
    const char* text;
};

void PrintTo(const ExtensoCase& c, std::ostream* os)
{
    *os << std::fixed << c.value;
}

class ExtensoText : public ::testing::TestWithParam<ExtensoCase>
{};

TEST_P(ExtensoText, writesAmountInWords)
{
    TEvExtenso e;
    e.setValue(GetParam().value);
    EXPECT_EQ(e.Text(), QString::fromUtf8(GetParam().text)) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExtensoText,
    ::testing::Values(
        ExtensoCase{0, ""}, ExtensoCase{0.001, ""}, ExtensoCase{0.01, "um centavo"}, ExtensoCase{0.50, "cinquenta centavos"},
        ExtensoCase{0.15, "quinze centavos"}, ExtensoCase{1, "um real"}, ExtensoCase{1.01, "um real e um centavo"},
        ExtensoCase{2, "dois reais"}, ExtensoCase{10, "dez reais"}, ExtensoCase{19, "dezenove reais"},
        ExtensoCase{21, "vinte e um reais"}, ExtensoCase{100, "cem reais"}, ExtensoCase{101, "cento e um reais"},
        ExtensoCase{110, "cento e dez reais"}, ExtensoCase{115, "cento e quinze reais"},
        ExtensoCase{999, "novecentos e noventa e nove reais"}, ExtensoCase{1000, "um mil reais"},
        ExtensoCase{1100, "um mil e cem reais"},
        ExtensoCase{1234.56, "um mil, duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        ExtensoCase{3000.03, "três mil reais e três centavos"}, ExtensoCase{1000000, "um milhão de reais"},
        ExtensoCase{1001001, "um milhão, um mil e um reais"}, ExtensoCase{2500000, "dois milhões e quinhentos mil reais"},
        ExtensoCase{2000001, "dois milhões e um reais"}, ExtensoCase{1250000, "um milhão, duzentos e cinquenta mil reais"},
        ExtensoCase{1000000000, "um bilhão de reais"}, ExtensoCase{1002000000, "um bilhão e dois milhões de reais"},
        ExtensoCase{1000005000, "um bilhão e cinco mil reais"},
        ExtensoCase{999999999999.99, "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e "
                                     "noventa e nove mil, novecentos e noventa e nove reais e noventa e nove centavos"},
        ExtensoCase{1e12, ""}, ExtensoCase{5e12, ""}, ExtensoCase{-10, ""},
        // Rounded to cents first; singular or plural follows the rounded amount.
        ExtensoCase{1.999, "dois reais"}, ExtensoCase{0.999, "um real"}, ExtensoCase{0.005, "um centavo"}));

TEST(Extenso, currencyWordsReplaceLineByLine)
{
    TEvExtenso e;
    e.setValue(2.01);
    EXPECT_EQ(e.Text(), QStringLiteral("dois reais e um centavo"));
    e.setCurrency({QStringLiteral("dólar"), QStringLiteral("dólares")});
    EXPECT_EQ(e.Text(), QStringLiteral("dois dólares e um centavo"));
    e.setCurrency({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("cent"), QStringLiteral("cents"),
                   QStringLiteral("ignored")});
    EXPECT_EQ(e.Currency().size(), 4);
    EXPECT_EQ(e.Text(), QStringLiteral("dois b e um cent"));
    EXPECT_EQ(TEvExtenso::GetExtensoFmt(1.02, QStringLiteral("x"), QStringLiteral("xs"), QStringLiteral("y"),
                                        QStringLiteral("ys")),
              QStringLiteral("um x e dois ys"));
}

} // namespace

} // namespace teste_eextenso
