#include "components/criptokeys.h"
#include "components/ecripto.h"
#include "components/everror.h"

#include <QSet>
#include "support/qstringprintteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ecripto {

namespace {

// Worked by hand from the rule: reverse, then xor with (key byte + position).
struct BinCase
{
    const char* key;
    const char16_t* text;
    const char* hex;
};

void PrintTo(const BinCase& c, std::ostream* os)
{
    *os << '"' << c.key << "\" " << c.hex;
}

class CriptoKnownForms : public ::testing::TestWithParam<BinCase>
{};

TEST_P(CriptoKnownForms, binaryAndHexMatchHandWorkedValues)
{
    TEvCriptografa c;
    c.setKey(QString::fromLatin1(GetParam().key));
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(c.TextToCriptoHex(text), QString::fromLatin1(GetParam().hex));
    EXPECT_EQ(c.CriptoHexToText(QString::fromLatin1(GetParam().hex)), text);
    const QString bin = c.TextToCriptoBin(text);
    EXPECT_EQ(bin.size(), text.size());
    EXPECT_EQ(c.CriptoBinToText(bin), text);
}

INSTANTIATE_TEST_SUITE_P(Table, CriptoKnownForms,
                         ::testing::Values(BinCase{".,;:", u"AB", "6F7C"}, BinCase{".,;:", u"ABCD", "697E7F73"},
                                           BinCase{"x", u"a", "18"}, // one-character key: every position uses it
                                           BinCase{"x", u"aa", "181B"}, BinCase{".,;:", u"", ""}));

TEST(Cripto, binaryFormRoundTripsAnyCharacter)
{
    TEvCriptografa c;
    c.setKey(QStringLiteral("#$%&"));
    QString all;
    for (int u = 0; u < 600; ++u)
        all += QChar(char16_t(u));
    all += QStringLiteral("ãçÉ' \"");
    EXPECT_EQ(c.CriptoBinToText(c.TextToCriptoBin(all)), all);
    // Every code, the apostrophe and 0 included, is a possible scrambled form (callers bind it).
    const QString bin = QStringLiteral("a'b") + QChar(u'\0') + QStringLiteral("c");
    EXPECT_EQ(c.TextToCriptoBin(c.CriptoBinToText(bin)), bin);
}

TEST(Cripto, hexFormKeepsOnlyLowBytes)
{
    TEvCriptografa c;
    c.setKey(QStringLiteral(".,;:"));
    const QString text = QStringLiteral("\u0141A\u20AC");
    const QString hex = c.TextToCriptoHex(text);
    EXPECT_EQ(hex.size(), 6);
    EXPECT_EQ(hex, hex.toUpper());
    EXPECT_EQ(c.CriptoHexToText(hex), QStringLiteral("\u0041A\u00AC"));
    EXPECT_EQ(c.CriptoBinToText(c.TextToCriptoBin(text)), text);
}

TEST(Cripto, hexReadingIgnoresOddTailAndCase)
{
    TEvCriptografa c;
    c.setKey(QStringLiteral(".,;:"));
    EXPECT_EQ(c.CriptoHexToText(QStringLiteral("6f7c")), QStringLiteral("AB"));
    EXPECT_EQ(c.CriptoHexToText(QStringLiteral("6F7C9")), QStringLiteral("AB"));
}

TEST(CriptoProperties, secondComponentWithSameKeyReadsBack)
{
    TEvCriptografa a, b, h;
    for (TEvCriptografa* x : {&a, &b, &h})
        x->setKey(QStringLiteral("!?#*"));
    a.setText(QStringLiteral("MASTER"));
    EXPECT_EQ(a.CriptoBin(), a.TextToCriptoBin(QStringLiteral("MASTER")));
    EXPECT_EQ(a.CriptoHex(), a.TextToCriptoHex(QStringLiteral("MASTER")));
    b.setCriptoBin(a.CriptoBin());
    EXPECT_EQ(b.Text(), QStringLiteral("MASTER"));
    EXPECT_EQ(b.CriptoHex(), a.CriptoHex());
    h.setCriptoHex(a.CriptoHex());
    EXPECT_EQ(h.Text(), QStringLiteral("MASTER"));
    EXPECT_EQ(h.CriptoBin(), a.CriptoBin());
}

TEST(CriptoProperties, newKeyClearsTextsSameKeyKeepsThem)
{
    TEvCriptografa a;
    a.setKey(QStringLiteral("!?#*"));
    a.setText(QStringLiteral("123"));
    a.setKey(QStringLiteral("!?#*"));
    EXPECT_EQ(a.Text(), QStringLiteral("123"));
    a.setKey(QStringLiteral("!?#-"));
    EXPECT_TRUE(a.Text().isEmpty());
    EXPECT_TRUE(a.CriptoBin().isEmpty());
    EXPECT_TRUE(a.CriptoHex().isEmpty());
}

TEST(CriptoProperties, constructorTakesConfiguredDefaultKey)
{
    EXPECT_EQ(TEvCriptografa().Key(), CriptoKeys::defaultKey());
    CriptoKeys::setDefaultKey(QStringLiteral("~^~^"));
    EXPECT_EQ(TEvCriptografa().Key(), QStringLiteral("~^~^"));
    CriptoKeys::setDefaultKey(CriptoKeys::builtInDefaultKey());
    const QString k = CriptoKeys::builtInDefaultKey();
    EXPECT_EQ(k.size(), 4);
    for (const QChar ch : k)
        EXPECT_TRUE(ch.isPunct() || ch.isSymbol()) << int(ch.unicode());
}

TEST(CriptoSalted, roundTripsWithSaltAndVaries)
{
    TEvCriptografa c;
    c.setKey(QStringLiteral(".,;:"));
    const QString text = QStringLiteral("Senha 123 ç");
    QSet<QString> seen;
    for (int i = 0; i < 40; ++i) {
        const QString s = c.TextToCripto128(text);
        EXPECT_EQ(s.size(), 2 * text.size() + 2);
        EXPECT_EQ(s, s.toLower());
        EXPECT_EQ(c.Cripto128ToText(s), text);
        seen.insert(s);
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(CriptoSalted, handWorkedAndEdgeValues)
{
    TEvCriptografa c;
    c.setKey(QStringLiteral(".,;:"));
    // salt 0, 'A' (65): (0 + 65) xor '.' (46) = 0x6F
    EXPECT_EQ(c.Cripto128ToText(QStringLiteral("006f")), QStringLiteral("A"));
    EXPECT_EQ(c.Cripto128ToText(QStringLiteral("006F")), QStringLiteral("A"));
    // code 0 comes back as 255
    EXPECT_EQ(c.Cripto128ToText(QStringLiteral("002e")), QString(QChar(char16_t(255))));
    EXPECT_EQ(c.TextToCripto128(QStringLiteral("   ")), QString());
    EXPECT_EQ(c.Cripto128ToText(QString()), QString());
    EXPECT_THROW(c.Cripto128ToText(QStringLiteral("00")), EEvConvertError);
    EXPECT_THROW(c.Cripto128ToText(QStringLiteral("00zz")), EEvConvertError);
    c.setKey(QStringLiteral(" "));
    EXPECT_EQ(c.TextToCripto128(QStringLiteral("A")), QString());
}

} // namespace

} // namespace teste_ecripto
