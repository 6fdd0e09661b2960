/*
 * Table-driven checks of Decimal, from text to units and back, then rescaling, arithmetic and the
 * int64 limits. The tables give unscaled count and scale separately, because numerically equal
 * values such as 1.5 and 1.50 differ in both. Inputs sit at the edges: the int64 extremes, scales
 * 0 and 18, and ties in rounding.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <limits>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_decimal {

namespace {

struct ParseCase
{
    const char* text;
    std::int64_t unscaled;
    int scale;
};

TEST(Decimal, ParsesExactText)
{
    // The last digit of the two extreme rows is the boundary: at scale 4 the int64 maximum ends in
    // .5807 and the minimum in .5808, so the negative side reaches one unit further.
    const ParseCase cases[] = {
        {"0", 0, 0},
        {"0.0000", 0, 4},
        {"10.10", 1010, 2},
        {"-0.0001", -1, 4},
        {"+7", 7, 0},
        {" 12.5 ", 125, 1},
        {".5", 5, 1},
        {"5.", 5, 0},
        {"12345678901234.5678", 123456789012345678LL, 4},
        {"922337203685477.5807", std::numeric_limits<std::int64_t>::max(), 4},
        {"-922337203685477.5808", std::numeric_limits<std::int64_t>::min(), 4},
        {"000123.40", 12340, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = Decimal::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->unscaled(), c.unscaled);
        EXPECT_EQ(d->scale(), c.scale);
    }
}

TEST(Decimal, RejectsBadTextWithAReason)
{
    // 922337203685477.5808 is one unit above the maximum, though the same digits with a minus sign
    // parse. 0.1234567890123456789 would fit in int64, but its 19 decimals exceed MaxScale.
    for (const char* bad : {"", " ", "-", "+", ".", "abc", "12,34", "1.234,56", "1e3", "1.2.3", "--1", "1 2",
                            "922337203685477.5808", "99999999999999999999", "0.1234567890123456789"}) {
        // Names the failing input in the report, since all rows share the same assertions.
        SCOPED_TRACE(bad);
        QString why;
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(bad), &why).has_value());
        EXPECT_FALSE(why.isEmpty());
        EXPECT_THROW(Decimal::fromString(QString::fromLatin1(bad)), DecimalError);
    }
}

TEST(Decimal, TextKeepsItsScale)
{
    // With -5 at scale 1 the integral part is zero, so the sign has to come from the whole value.
    // The int64 minimum has no positive counterpart, so its text cannot be made by plain negation.
    const struct
    {
        std::int64_t unscaled;
        int scale;
        const char* text;
    } cases[] = {
        {0, 0, "0"},
        {0, 2, "0.00"},
        {-1, 4, "-0.0001"},
        {1010, 2, "10.10"},
        {-5, 1, "-0.5"},
        {std::numeric_limits<std::int64_t>::min(), 4, "-922337203685477.5808"},
        {123, 0, "123"},
        {std::numeric_limits<std::int64_t>::max(), 0, "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::max(), 18, "9.223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), 18, "-9.223372036854775808"},
        {1, 18, "0.000000000000000001"},
        {-123456789, 2, "-1234567.89"},
        {100, 2, "1.00"},
        {-100000, 4, "-10.0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal(c.unscaled, c.scale).toString(), QString::fromLatin1(c.text));
    }
}

TEST(Decimal, RescaleRoundsHalfAwayFromZero)
{
    // -2.345 is -2345 units at scale 3; dropping one digit leaves -234 and a remainder of half,
    // which moves away from zero to -235. 9.995 carries into a new digit, and -0.004 becomes zero
    // without a minus sign.
    const struct
    {
        const char* from;
        int scale;
        const char* to;
    } cases[] = {
        {"2.345", 2, "2.35"},  {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"},      {"-2.344", 2, "-2.34"},
        {"0.5", 0, "1"},       {"-0.5", 0, "-1"},      {"0.49", 0, "0"},          {"1.2", 4, "1.2000"},
        {"9.995", 2, "10.00"}, {"-0.004", 2, "0.00"},  {"123.4567", 2, "123.46"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(Decimal::fromString(QString::fromLatin1(c.from)).toString(c.scale), QString::fromLatin1(c.to));
    }
}

TEST(Decimal, ArithmeticAndComparisonAreExact)
{
    const Decimal a = Decimal::fromString(u"0.1");
    const Decimal b = Decimal::fromString(u"0.2");
    EXPECT_EQ((a + b).toString(), u"0.3");
    EXPECT_EQ(a + b, Decimal::fromString(u"0.30"));
    // The operands meet at scale 4: 101000 - 1 = 100999 units, written 10.0999.
    EXPECT_EQ((Decimal::fromString(u"10.10") - Decimal::fromString(u"0.0001")).toString(), u"10.0999");
    EXPECT_EQ((-Decimal::fromString(u"1.50")).toString(), u"-1.50");
    EXPECT_EQ((Decimal::fromString(u"1234.56") * -3).toString(), u"-3703.68");
    EXPECT_LT(Decimal::fromString(u"-0.01"), Decimal());
    // The raw units are 15 and 149, so comparing them without aligning the scales would give the
    // opposite order.
    EXPECT_GT(Decimal::fromString(u"1.5"), Decimal::fromString(u"1.49"));
    EXPECT_EQ(Decimal::fromString(u"1.50"), Decimal::fromString(u"1.5"));
    EXPECT_EQ(Decimal::fromString(u"-7.000").toInt64Exact(), -7);
    EXPECT_THROW(Decimal::fromString(u"7.5").toInt64Exact(), DecimalError);
}

TEST(Decimal, OverflowThrowsInsteadOfWrapping)
{
    const Decimal max(std::numeric_limits<std::int64_t>::max(), 4);
    EXPECT_THROW(max + Decimal(1, 4), DecimalError);
    EXPECT_THROW(max * 2, DecimalError);
    EXPECT_THROW(-Decimal(std::numeric_limits<std::int64_t>::min(), 0), DecimalError);
    // The value itself would not change, but a fifth decimal multiplies the units by ten and
    // leaves the int64 range.
    EXPECT_THROW(max.rescaled(5), DecimalError);
    EXPECT_THROW(Decimal(1, 19), DecimalError);
    EXPECT_THROW(Decimal(1, -1), DecimalError);
}

} // namespace

} // namespace teste_decimal
