#include "components/echkcnpj.h"
#include "components/everror.h"

#include "support/qstringprintteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_echkcnpj {

namespace {

struct CnpjCase
{
    const char* text;
    bool valid;
};

void PrintTo(const CnpjCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << (c.valid ? "valid" : "invalid");
}

class CnpjIsValid : public ::testing::TestWithParam<CnpjCase>
{};

TEST_P(CnpjIsValid, answersByCheckDigits)
{
    const TEvCheckCNPJ chk;
    EXPECT_EQ(chk.IsValid(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, CnpjIsValid,
                         ::testing::Values(CnpjCase{"11.222.333/0001-81", true}, CnpjCase{"11222333000181", true},
                                           CnpjCase{"  11.222.333/0001-81\t", true}, // surrounding blanks and control characters
                                           CnpjCase{"11.222.333/0001-82", false}, CnpjCase{"11.222.333/0001-91", false},
                                           CnpjCase{"11.222.334/0001-81", false}, CnpjCase{"00000000000000", false},
                                           CnpjCase{"00.000.000/0000-00", false}, CnpjCase{"", false},
                                           CnpjCase{"__.___.___/____-__", false}, // empty mask
                                           CnpjCase{"1122233300018", false},      // thirteen characters
                                           CnpjCase{"12.ABC.345/01DE-35", true},  // alphanumeric
                                           CnpjCase{"12ABC34501DE35", true},
                                           CnpjCase{"12.abc.345/01de-35", false}, // letters are upper case only
                                           CnpjCase{"12.ABC.345/01DE-36", false},
                                           CnpjCase{"12.ABC.345/01DE-3A", false},   // check digits are numeric
                                           CnpjCase{"11 222 333 0001 81", false})); // inner blanks are not removed

TEST(CnpjCalculaDV, computesBothDigits)
{
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("11.222.333/0001")), QStringLiteral("81"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("112223330001")), QStringLiteral("81"));
    EXPECT_EQ(TEvCheckCNPJ::CalculaDV(QStringLiteral("12.ABC.345/01DE")), QStringLiteral("35"));
}

TEST(CnpjCalculaDV, refusesBasesThatCannotBeComputed)
{
    for (const char* base : {"11.222.333/000", "", "000000000000", "12.abc.345/01de", "1122233300011"}) {
        try {
            TEvCheckCNPJ::CalculaDV(QString::fromUtf8(base));
            ADD_FAILURE() << "no exception for " << base;
        } catch (const EEvError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(QString::fromUtf8(base)));
        }
    }
}

TEST(CnpjIsValidLongText, badBaseBeforeMatchingRunRaises)
{
    // The match stands further on while the first twelve characters are not a base.
    const TEvCheckCNPJ chk;
    EXPECT_THROW(chk.IsValid(QStringLiteral("x11222333000181")), EEvError);
    EXPECT_TRUE(chk.IsValid(QStringLiteral("11222333000181ZZ")));
}

TEST(CnpjProperties, validFollowsStoredNumber)
{
    TEvCheckCNPJ chk;
    chk.setCNPJ(QStringLiteral("11.222.333/0001-81"));
    EXPECT_TRUE(chk.Valid());
    chk.setCNPJ(QString());
    EXPECT_FALSE(chk.Valid());
}

} // namespace

} // namespace teste_echkcnpj
