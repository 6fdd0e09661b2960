#pragma once
// One column or parameter value. The kinds follow what the program reads from
// Firebird: every integer type as int64, NUMERIC/DECIMAL as an exact Decimal
// (never a double), DOUBLE PRECISION / FLOAT as double, CHAR (trimmed of its
// padding) / VARCHAR / text BLOB as QString, binary BLOB as bytes, DATE, TIME,
// TIMESTAMP and BOOLEAN.
#include "platform/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>
#include <variant>

namespace fb {

class Value
{
public:
    enum class Kind { Null, Integer, Decimal, Double, Text, Date, Time, Timestamp, Boolean, Bytes };

    Value() = default; // NULL
    Value(std::nullopt_t) {}
    Value(int v) : m_v(std::int64_t(v)) {}
    Value(long v) : m_v(std::int64_t(v)) {}
    Value(long long v) : m_v(std::int64_t(v)) {}
    Value(const ::Decimal& v) : m_v(v) {}
    Value(double v) : m_v(v) {}
    Value(const QString& v) : m_v(v) {}
    Value(const char* utf8) : m_v(QString::fromUtf8(utf8)) {}
    Value(const QDate& v);     // an invalid QDate is NULL
    Value(const QTime& v);     // an invalid QTime is NULL
    Value(const QDateTime& v); // an invalid QDateTime is NULL; local time, no zone conversion
    Value(bool v) : m_v(v) {}
    Value(const QByteArray& bytes) : m_v(bytes) {} // binary data (BLOB SUB_TYPE BINARY, OCTETS)
    template <typename T>
    Value(const std::optional<T>& v)
    {
        if (v)
            *this = Value(*v);
    }

    Kind kind() const { return Kind(m_v.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions. Each is exact or throws fb::Error (code isc::convert_error):
    // a NUMERIC with a fraction is no integer, "12,34" is no Decimal, and NULL is
    // none of them (test isNull() or use the opt* forms first).
    std::int64_t toInt64() const; // Integer; Decimal without fraction; Text of an integer
    int toInt() const;            // as toInt64, within int range
    ::Decimal toDecimal() const;  // Integer, Decimal, Text ("-12.50", '.' only)
    double toDouble() const;      // Double, Integer, Decimal (for non-money values only)
    QString toString() const;     // any kind; Decimal with its own scale; dates in ISO; bytes as Latin-1
    QDate toDate() const;         // Date, Timestamp (its date)
    QTime toTime() const;         // Time, Timestamp (its time)
    QDateTime toDateTime() const; // Timestamp, Date (at midnight)
    bool toBool() const;          // Boolean, Integer (0/1)
    QByteArray toBytes() const;   // Bytes, Text (UTF-8)

    // NULL-aware forms.
    std::optional<std::int64_t> optInt64() const { return isNull() ? std::nullopt : std::optional(toInt64()); }
    std::optional<::Decimal> optDecimal() const { return isNull() ? std::nullopt : std::optional(toDecimal()); }
    // NULL -> empty string; used where the program treats both alike.
    QString toStringOrEmpty() const { return isNull() ? QString() : toString(); }

    // Same kind and same value (Decimal compared numerically); NULL == NULL here.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, std::int64_t, ::Decimal, double, QString, QDate, QTime, QDateTime, bool, QByteArray> m_v;
};

} // namespace fb
