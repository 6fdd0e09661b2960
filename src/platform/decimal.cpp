/*
 * Keeps exact decimal numbers as a 64-bit integer and a count of decimal places, so that 12.34 is
 * 1234 at scale 2. Operations that may outgrow 64 bits work in 128-bit integers, and narrow()
 * brings the result back or throws DecimalError. Two operands are first widened to the larger of
 * their scales; reducing a scale is the one step that rounds. Text enters through parse(), which
 * reports failure by an empty optional, or fromString(), which throws; it leaves through
 * writeText().
 */
#include "platform/decimal.h"

#include <limits>

namespace {

using i128 = __int128;

// Indexed directly by a scale in toInt64Exact(), so it needs an entry for each scale that
// checkScale() lets through.
constexpr std::int64_t kPow10[19] = {1LL,
                                     10LL,
                                     100LL,
                                     1000LL,
                                     10000LL,
                                     100000LL,
                                     1000000LL,
                                     10000000LL,
                                     100000000LL,
                                     1000000000LL,
                                     10000000000LL,
                                     100000000000LL,
                                     1000000000000LL,
                                     10000000000000LL,
                                     100000000000000LL,
                                     1000000000000000LL,
                                     10000000000000000LL,
                                     100000000000000000LL,
                                     1000000000000000000LL};

void checkScale(int scale)
{
    if (scale < 0 || scale > Decimal::MaxScale)
        throw DecimalError(QStringLiteral("Escala decimal inválida: %1").arg(scale));
}

// The cast alone would silently lose the high bits, so the range is tested while the value is
// still 128 bits wide.
std::int64_t narrow(i128 v)
{
    if (v > std::numeric_limits<std::int64_t>::max() || v < std::numeric_limits<std::int64_t>::min())
        throw DecimalError(QStringLiteral("Valor decimal fora do limite"));
    return std::int64_t(v);
}

// v * 10^-drop, rounded half away from zero.
i128 dropDigits(i128 v, int drop)
{
    // Integer division truncates toward zero and the remainder takes the sign of v. With v = -125
    // and drop = 1, q is -12 and r becomes 5; 5 * 2 reaches 10, so the result is -13.
    if (drop <= 0)
        return v;
    i128 div = 1;
    for (int i = 0; i < drop; ++i)
        div *= 10;
    i128 q = v / div;
    i128 r = v % div;
    if (r < 0)
        r = -r;
    // The direction comes from v, not q, because q may be zero: -5 with one digit dropped gives
    // -1.
    if (r * 2 >= div)
        q += (v < 0 ? -1 : 1);
    return q;
}

// Multiplies by 10^by without a check: a 64-bit value times 10^18 is about 9.2e36, still well
// inside 128 bits.
i128 widen(std::int64_t v, int by)
{
    i128 r = v;
    for (int i = 0; i < by; ++i)
        r *= 10;
    return r;
}

} // namespace

DecimalError::DecimalError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

Decimal::Decimal(std::int64_t unscaled, int scale) : m_unscaled(unscaled), m_scale(scale)
{
    checkScale(scale);
}

// Accepts surrounding blanks, one sign and one point, with digits needed on at least one side of
// it (".5" and "5." pass). Trailing zeros count in the scale: "1.50" gives 150 at scale 2. The
// error text is written only on failure, and may be null.
std::optional<Decimal> Decimal::parse(QStringView text, QString* error)
{
    auto fail = [&](const QString& why) -> std::optional<Decimal> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QStringView t = text.trimmed();
    const QString bad = QStringLiteral("Valor decimal inválido: \"%1\"").arg(text.toString());
    if (t.isEmpty())
        return fail(bad);
    qsizetype i = 0;
    bool negative = false;
    if (t[0] == u'+' || t[0] == u'-') {
        negative = t[0] == u'-';
        ++i;
    }
    i128 acc = 0;
    int digits = 0; // significant digits so far (leading zeros do not count)
    int scale = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.') {
            if (point)
                return fail(bad);
            point = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return fail(bad);
        anyDigit = true;
        if (point) {
            if (++scale > MaxScale)
                return fail(QStringLiteral("Valor decimal com casas demais: \"%1\"").arg(text.toString()));
        }
        acc = acc * 10 + (c.unicode() - u'0');
        // Stopping at the 20th significant digit keeps acc far from 128-bit overflow; 19-digit
        // values beyond 64 bits are left to the range test after the loop.
        if (acc != 0 && ++digits > 19)
            return fail(QStringLiteral("Valor decimal fora do limite: \"%1\"").arg(text.toString()));
    }
    if (!anyDigit)
        return fail(bad);
    if (negative)
        acc = -acc;
    if (acc > std::numeric_limits<std::int64_t>::max() || acc < std::numeric_limits<std::int64_t>::min())
        return fail(QStringLiteral("Valor decimal fora do limite: \"%1\"").arg(text.toString()));
    return Decimal(std::int64_t(acc), scale);
}

Decimal Decimal::fromString(QStringView text)
{
    QString why;
    if (auto d = parse(text, &why))
        return *d;
    throw DecimalError(why);
}

// Writes no terminator and returns the length; out needs room for the longest text, MaxTextLength
// in the callers here. For 5 at scale 2 the loop stores "50.0", which is then copied backwards as
// "0.05".
qsizetype Decimal::writeText(char16_t* out) const
{
    const bool negative = m_unscaled < 0;
    // Magnitude via unsigned arithmetic so INT64_MIN prints correctly.
    std::uint64_t mag = negative ? std::uint64_t(0) - std::uint64_t(m_unscaled) : std::uint64_t(m_unscaled);
    // Digits from the last, the point after `m_scale` of them, at least one digit before it.
    char16_t digits[MaxTextLength];
    qsizetype n = 0;
    do {
        // At scale 0 the count also matches before the first digit, hence the second condition.
        if (n == m_scale && m_scale > 0)
            digits[n++] = u'.';
        digits[n++] = char16_t(u'0' + mag % 10);
        mag /= 10;
    } while (mag != 0 || n <= m_scale);
    qsizetype len = 0;
    if (negative)
        out[len++] = u'-';
    while (n > 0)
        out[len++] = digits[--n];
    return len;
}

QString Decimal::toString() const
{
    char16_t text[MaxTextLength];
    const qsizetype len = writeText(text);
    return QString(reinterpret_cast<const QChar*>(text), len);
}

QString Decimal::toString(int scale) const
{
    return rescaled(scale).toString();
}

Decimal Decimal::rescaled(int scale) const
{
    checkScale(scale);
    if (scale == m_scale)
        return *this;
    // Adding places is exact but may overflow and throw; removing them rounds half away from zero.
    if (scale > m_scale)
        return Decimal(narrow(widen(m_unscaled, scale - m_scale)), scale);
    return Decimal(narrow(dropDigits(m_unscaled, m_scale - scale)), scale);
}

// Never rounds: 1200 at scale 2 gives 12, while 1250 throws.
std::int64_t Decimal::toInt64Exact() const
{
    if (m_unscaled % kPow10[m_scale] != 0)
        throw DecimalError(QStringLiteral("Valor decimal não é inteiro: %1").arg(toString()));
    return m_unscaled / kPow10[m_scale];
}

// The result keeps the larger scale: 1.5 + 0.25 is 150 + 25, or 175 at scale 2.
Decimal Decimal::operator+(const Decimal& other) const
{
    const int s = std::max(m_scale, other.m_scale);
    return Decimal(narrow(widen(m_unscaled, s - m_scale) + widen(other.m_unscaled, s - other.m_scale)), s);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    const int s = std::max(m_scale, other.m_scale);
    return Decimal(narrow(widen(m_unscaled, s - m_scale) - widen(other.m_unscaled, s - other.m_scale)), s);
}

Decimal Decimal::operator-() const
{
    // Widened before negating, since the lowest 64-bit value has no positive counterpart; it
    // throws instead of overflowing.
    return Decimal(narrow(-i128(m_unscaled)), m_scale);
}

Decimal Decimal::operator*(std::int64_t factor) const
{
    return Decimal(narrow(i128(m_unscaled) * factor), m_scale);
}

bool Decimal::operator==(const Decimal& other) const
{
    return (*this <=> other) == std::strong_ordering::equal;
}

// Compares values, not representations, so 1.5 equals 1.50. The widened numbers are never
// narrowed, so no comparison fails for range.
std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    const int s = std::max(m_scale, other.m_scale);
    const i128 a = widen(m_unscaled, s - m_scale);
    const i128 b = widen(other.m_unscaled, s - other.m_scale);
    return a < b ? std::strong_ordering::less : (a > b ? std::strong_ordering::greater : std::strong_ordering::equal);
}
