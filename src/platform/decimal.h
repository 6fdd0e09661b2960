#pragma once
// Exact decimal number for money and every NUMERIC/DECIMAL column
// (NUMERIC(18,4), NUMERIC(15,2), ...). The value is an int64 count of units of
// 10^-scale, exactly what Firebird stores, so nothing goes through a double.
//
// Rounding: every rescale to fewer decimals rounds half away from zero
// (2.345 -> 2.35, -2.345 -> -2.35), the rounding the engine itself applies when
// a NUMERIC is assigned to a column of smaller scale.
// Overflow (a result that does not fit 18 digits of int64) throws DecimalError;
// a value is never wrapped or truncated silently.
// NULL is not a Decimal: callers that read nullable columns use std::optional<Decimal>.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// Bad decimal text, overflow, or a scale outside 0..18.
class DecimalError : public std::runtime_error
{
public:
    explicit DecimalError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class Decimal
{
public:
    static constexpr int MaxScale = 18;

    // Zero with scale 0.
    constexpr Decimal() = default;
    // unscaled * 10^-scale; scale 0..MaxScale (DecimalError otherwise).
    Decimal(std::int64_t unscaled, int scale);
    // Integer value with scale 0 (any integer type).
    static Decimal fromInt(std::int64_t value) { return Decimal(value, 0); }

    // Parses "123", "-123.4500", "+0.5", ".5", "5." (surrounding blanks allowed).
    // Only '.' separates decimals; "12,34", "1e3", "abc", "" and "-" are rejected.
    // The scale of the result is the number of digits written after the point.
    // Returns nullopt for bad text and, when error is given, a Portuguese reason.
    static std::optional<Decimal> parse(QStringView text, QString* error = nullptr);
    // As parse(), but throws DecimalError on bad text.
    static Decimal fromString(QStringView text);

    std::int64_t unscaled() const { return m_unscaled; }
    int scale() const { return m_scale; }

    // "-1234.5600" with the value's own scale; no thousands separators.
    QString toString() const;
    // The same text written into `out`, which has room for MaxTextLength characters; its length.
    static constexpr int MaxTextLength = 2 + MaxScale + 20;
    qsizetype writeText(char16_t* out) const;
    // Text with exactly `scale` decimals (rounded half away from zero when fewer).
    QString toString(int scale) const;

    // The same value expressed with `scale` decimals: more decimals are exact,
    // fewer round half away from zero. Throws DecimalError on overflow.
    Decimal rescaled(int scale) const;
    // The integral part when the value has no fraction; DecimalError otherwise.
    std::int64_t toInt64Exact() const;

    bool isZero() const { return m_unscaled == 0; }
    int sign() const { return m_unscaled < 0 ? -1 : (m_unscaled > 0 ? 1 : 0); }

    // Results take the larger of the two scales.
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator-() const;
    Decimal operator*(std::int64_t factor) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // Numeric comparison: 1.50 == 1.5.
    bool operator==(const Decimal& other) const;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    std::int64_t m_unscaled = 0;
    int m_scale = 0;
};
