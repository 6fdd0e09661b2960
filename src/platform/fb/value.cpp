/*
 * Converts a database value held in a variant to C++ and Qt types, and throws fb::Error where the
 * held kind has no conversion to the type asked for. Each conversion branches on kind(), which is
 * the variant's index, and reads the matching alternative with std::get. A kind that a conversion
 * does not list, such as NULL, ends in cannot(), which builds the error text. toInt() builds on
 * toInt64() and inherits its rules.
 */
#include "platform/fb/value.h"

#include "platform/fb/error.h"

#include <limits>

namespace fb {

namespace {
// The names are looked up by the number of the kind, so their order must follow Value::Kind:
// Kind::Date is 5 and gives "data". Being noreturn, it lets callers end without a return value.
[[noreturn]] void cannot(const char* to, const Value& v)
{
    static const char* const kinds[]
        = {"NULL", "inteiro", "decimal", "double", "texto", "data", "hora", "data e hora", "lógico", "binário"};
    throw Error(
        QStringLiteral("Conversão impossível de %1 para %2").arg(QString::fromUtf8(kinds[int(v.kind())]), QString::fromUtf8(to)),
        isc::convert_error);
}
} // namespace

Value::Value(const QDate& v)
{
    // An invalid date leaves m_v at its first alternative, std::monostate, which is what isNull()
    // tests.
    if (v.isValid())
        m_v = v;
}

Value::Value(const QTime& v)
{
    if (v.isValid())
        m_v = v;
}

Value::Value(const QDateTime& v)
{
    if (v.isValid())
        m_v = v;
}

std::int64_t Value::toInt64() const
{
    switch (kind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(m_v);
    case Kind::Decimal:
        // Decimal reports a fraction or overflow with its own exception, turned here into
        // fb::Error so that callers catch one type.
        try {
            return std::get<::Decimal>(m_v).toInt64Exact();
        } catch (const DecimalError& e) {
            throw Error(e.message(), isc::convert_error);
        }
    case Kind::Text: {
        bool ok = false;
        // Spaces around the number are accepted, so " 42 " gives 42, while "4.0" fails.
        const qint64 n = std::get<QString>(m_v).trimmed().toLongLong(&ok);
        if (!ok)
            throw Error(QStringLiteral("Valor inteiro inválido: \"%1\"").arg(std::get<QString>(m_v)), isc::convert_error);
        return n;
    }
    case Kind::Boolean:
        return std::get<bool>(m_v) ? 1 : 0;
    default:
        cannot("inteiro", *this);
    }
}

int Value::toInt() const
{
    // The range is checked in 64 bits before narrowing: 2147483648 throws arith_except instead of
    // wrapping to a negative int.
    const std::int64_t v = toInt64();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw Error(QStringLiteral("Valor inteiro fora do limite: %1").arg(v), isc::arith_except);
    return int(v);
}

::Decimal Value::toDecimal() const
{
    switch (kind()) {
    case Kind::Integer:
        return ::Decimal::fromInt(std::get<std::int64_t>(m_v));
    case Kind::Decimal:
        return std::get<::Decimal>(m_v);
    case Kind::Text: {
        QString why;
        if (auto d = ::Decimal::parse(std::get<QString>(m_v), &why))
            return *d;
        throw Error(why, isc::convert_error);
    }
    default:
        cannot("decimal", *this);
    }
}

double Value::toDouble() const
{
    switch (kind()) {
    case Kind::Double:
        return std::get<double>(m_v);
    case Kind::Integer:
        return double(std::get<std::int64_t>(m_v));
    case Kind::Decimal: {
        const ::Decimal& d = std::get<::Decimal>(m_v);
        // Going through the decimal text gives the double nearest to the written number: "-12.50"
        // becomes -12.5.
        return d.toString().toDouble();
    }
    default:
        cannot("double", *this);
    }
}

QString Value::toString() const
{
    switch (kind()) {
    case Kind::Null:
        // NULL throws here instead of becoming empty text; toStringOrEmpty() tests for it first.
        cannot("texto", *this);
    case Kind::Integer:
        return QString::number(std::get<std::int64_t>(m_v));
    case Kind::Decimal:
        return std::get<::Decimal>(m_v).toString();
    case Kind::Double:
        // 17 significant digits are enough to read back the same double; 0.1 therefore shows as
        // 0.10000000000000001.
        return QString::number(std::get<double>(m_v), 'g', 17);
    case Kind::Text:
        return std::get<QString>(m_v);
    case Kind::Date:
        return std::get<QDate>(m_v).toString(Qt::ISODate);
    case Kind::Time:
        return std::get<QTime>(m_v).toString(Qt::ISODateWithMs);
    case Kind::Timestamp:
        return std::get<QDateTime>(m_v).toString(Qt::ISODateWithMs);
    case Kind::Boolean:
        return std::get<bool>(m_v) ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Bytes:
        return QString::fromLatin1(std::get<QByteArray>(m_v));
    }
    return {};
}

QDate Value::toDate() const
{
    if (kind() == Kind::Date)
        return std::get<QDate>(m_v);
    if (kind() == Kind::Timestamp)
        return std::get<QDateTime>(m_v).date();
    cannot("data", *this);
}

QTime Value::toTime() const
{
    if (kind() == Kind::Time)
        return std::get<QTime>(m_v);
    if (kind() == Kind::Timestamp)
        return std::get<QDateTime>(m_v).time();
    cannot("hora", *this);
}

QDateTime Value::toDateTime() const
{
    if (kind() == Kind::Timestamp)
        return std::get<QDateTime>(m_v);
    if (kind() == Kind::Date)
        return QDateTime(std::get<QDate>(m_v), QTime(0, 0));
    cannot("data e hora", *this);
}

bool Value::toBool() const
{
    if (kind() == Kind::Boolean)
        return std::get<bool>(m_v);
    if (kind() == Kind::Integer) {
        const auto n = std::get<std::int64_t>(m_v);
        // Other integers, such as 2, fall through to cannot().
        if (n == 0 || n == 1)
            return n == 1;
    }
    cannot("lógico", *this);
}

QByteArray Value::toBytes() const
{
    if (kind() == Kind::Bytes)
        return std::get<QByteArray>(m_v);
    if (kind() == Kind::Text)
        return std::get<QString>(m_v).toUtf8();
    cannot("binário", *this);
}

bool Value::operator==(const Value& other) const
{
    // The variant compares the alternative first, so Integer 1 differs from Boolean true and from
    // Decimal 1.
    return m_v == other.m_v;
}

} // namespace fb
