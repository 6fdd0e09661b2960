#include "components/echkcpf.h"

#include "support/qstringprintteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_echkcpf {

namespace {

struct CpfCase
{
    const char* text;
    bool valid;
};

void PrintTo(const CpfCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" -> " << (c.valid ? "valid" : "invalid");
}

class CpfIsValid : public ::testing::TestWithParam<CpfCase>
{};

TEST_P(CpfIsValid, answersByCheckDigits)
{
    const TEvCheckCPF chk;
    EXPECT_EQ(chk.IsValid(QString::fromUtf8(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Table, CpfIsValid,
                         ::testing::Values(CpfCase{"000.000.001-91", true}, CpfCase{"00000000191", true},
                                           CpfCase{"529.982.247-25", true}, CpfCase{"111.444.777-35", true},
                                           CpfCase{" 111 444 777/35 ", true}, // blanks and '/' are separators too
                                           CpfCase{"000.000.001-92", false},  // second check digit
                                           CpfCase{"000.000.001-81", false},  // first check digit
                                           CpfCase{"000.000.002-91", false},  // one of the first nine digits
                                           CpfCase{"100.000.001-91", false},
                                           CpfCase{"111.111.111-11", false}, // one repeated digit, though its digits follow the rule
                                           CpfCase{"999.999.999-99", false}, CpfCase{"000.000.001-9a", false}, // a letter
                                           CpfCase{"000,000,001-91", false}, // comma is not an accepted separator
                                           CpfCase{"", true},                // empty field
                                           CpfCase{"___.___.___-__", true},  // empty mask
                                           CpfCase{"   ", true}, CpfCase{"0000000019", false}, // ten digits
                                           CpfCase{"000000001910", false},                     // twelve digits
                                           CpfCase{"529.982.247-2_", false}));

TEST(CpfProperties, settingSameTextDoesNotRecomputeAndValidFollowsNumber)
{
    TEvCheckCPF chk;
    EXPECT_FALSE(chk.Valid());
    chk.setCPF(QStringLiteral("000.000.001-91"));
    EXPECT_TRUE(chk.Valid());
    chk.setCPF(QStringLiteral("000.000.001-92"));
    EXPECT_FALSE(chk.Valid());
    chk.setValid(true); // only recomputes
    EXPECT_FALSE(chk.Valid());
    EXPECT_EQ(chk.CPF(), QStringLiteral("000.000.001-92"));
}

} // namespace

} // namespace teste_echkcpf
