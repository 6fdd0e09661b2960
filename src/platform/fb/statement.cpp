/*
 * Runs Firebird SQL: it prepares a text with named parameters, binds values, executes, and turns
 * the rows of the engine's message buffer into values. prepare() describes parameters and columns
 * and notes where each output field lies; bind() just stores values, and execute() builds an input
 * message typed after them, then opens a cursor or leaves a single pending row. The fetch methods
 * all go through advance(), which brings the next row's bytes for readField or readVariantInto to
 * decode. The state sits in StatementImpl, and a change of execution, transaction or text format
 * closes the cursor first.
 */
#include "platform/fb/statement.h"

#include "platform/fb/detail.h"
#include "platform/fb/variante.h"

#include <QLocale>
#include <QStringDecoder>
#include <cstring>

using namespace Firebird;

namespace fb {
namespace detail {

// Owns the engine's interfaces of one prepared statement, held as raw pointers and given back in
// reset(). The shared pointers keep the attachment and transaction objects alive, but the handles
// inside them may be gone before this object, hence the checks before each engine call here.
struct StatementImpl
{
    std::shared_ptr<AttachmentImpl> attachment;
    std::shared_ptr<TransactionImpl> transaction;
    QString sql;
    // The text with ? in place of the names, which is what the engine gets, and the names by
    // position; `sql` keeps the text as the caller wrote it.
    ParsedSql parsed;
    IStatement* stmt = nullptr;
    unsigned type = 0;
    unsigned flags = 0;
    IMessageMetadata* inMeta = nullptr;
    IMessageMetadata* outMeta = nullptr;
    QList<Column> params;
    QList<Column> columns;
    // A value for each entry of `params`, NULL until bound. It outlives an execution, so a second
    // execute() sends the same values unless they are bound again.
    std::vector<Value> bound;
    // One row in the layout of outMeta. Its size is that message's length, so a new outMeta needs
    // a new buffer and a new outLayout.
    std::vector<unsigned char> outBuf;
    // Where each output column lies in outBuf and how it is typed, read from outMeta once
    // at prepare time: a row is decoded without asking the metadata again for every value.
    struct FieldLayout
    {
        unsigned nullOffset = 0;
        unsigned offset = 0;
        unsigned type = 0; // without the nullable bit
        unsigned length = 0;
        int scale = 0; // digits after the point (the metadata's scale negated)
    };
    std::vector<FieldLayout> outLayout;
    IResultSet* rs = nullptr;
    // The status every fetch of the cursor reports into: one for the statement, not one per row.
    Status fetchStatus;
    bool pendingRow = false; // a RETURNING / EXECUTE PROCEDURE row not yet fetched
    // True while `current` holds a row read by fetch(); value() and row() refuse to answer without
    // it.
    bool onRow = false;
    std::vector<Value> current;
    qint64 affected = 0;

    ~StatementImpl() { reset(); }

    // Ends the cursor and forgets any pending row, leaving the statement prepared. It runs from
    // the destructor, so no exception may leave it.
    void closeCursor() noexcept
    {
        if (rs) {
            bool done = false;
            // Without a live attachment and transaction there is nothing to close on the server,
            // and the interface is just released.
            if (attachment && attachment->att && transaction && transaction->tra)
                quietly([&](auto* s) {
                    rs->close(s);
                    // Reached when close() did not throw. A successful close() also gives up the
                    // interface, so release() after it would free it twice; a failed one leaves it
                    // to release().
                    done = true;
                });
            if (!done)
                rs->release();
            rs = nullptr;
        }
        pendingRow = false;
        onRow = false;
    }

    void reset() noexcept
    {
        // The cursor goes before the statement it was opened from.
        closeCursor();
        if (stmt) {
            bool done = false;
            if (attachment && attachment->att)
                quietly([&](auto* s) {
                    // As with the cursor, a successful free() takes the interface with it, and
                    // release() is for the case where it could not be done.
                    stmt->free(s);
                    done = true;
                });
            if (!done)
                stmt->release();
            stmt = nullptr;
        }
        if (inMeta) {
            inMeta->release();
            inMeta = nullptr;
        }
        if (outMeta) {
            outMeta->release();
            outMeta = nullptr;
        }
        params.clear();
        columns.clear();
        bound.clear();
        current.clear();
        outBuf.clear();
        outLayout.clear();
        affected = 0;
    }

    // Gives the transaction's handle, or throws when the statement has none, so that callers need
    // no null test.
    ITransaction* tra() const
    {
        if (!transaction)
            throw Error(QStringLiteral("Comando sem transação"));
        return transaction->handle();
    }

    // Tells a statement that was not prepared from one whose connection has gone; the second error
    // carries isc::unavailable so that it can be recognised.
    IStatement* handle() const
    {
        if (!stmt)
            throw Error(QStringLiteral("Comando não preparado"));
        if (!attachment || !attachment->att)
            throw Error(QStringLiteral("Não há conexão com a base de dados"), isc::unavailable);
        return stmt;
    }
};

} // namespace detail

using namespace detail;

namespace {

// The lowest bit of a type code says the field is nullable. Clearing it turns 497 into 496,
// SQL_LONG, which the switches below can compare.
unsigned baseType(IMessageMetadata* m, unsigned i, ThrowStatusWrapper* s)
{
    return m->getType(s, i) & ~1u;
}

// NUMERIC and DECIMAL travel as plain integers, told apart by a scale or by subtype 1 or 2. A
// NUMERIC(9,0) has scale 0 and is still Numeric thanks to its subtype. A type not listed gives
// Unknown, and readField throws when it meets one.
SqlType sqlTypeOf(unsigned t, int scale, int subType)
{
    switch (t) {
    case SQL_SHORT:
        return (scale != 0 || subType == 1 || subType == 2) ? SqlType::Numeric : SqlType::SmallInt;
    case SQL_LONG:
        return (scale != 0 || subType == 1 || subType == 2) ? SqlType::Numeric : SqlType::Integer;
    case SQL_INT64:
        return (scale != 0 || subType == 1 || subType == 2) ? SqlType::Numeric : SqlType::BigInt;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return SqlType::Double;
    case SQL_FLOAT:
        return SqlType::Float;
    case SQL_TEXT:
        return SqlType::Char;
    case SQL_VARYING:
        return SqlType::VarChar;
    case SQL_TYPE_DATE:
        return SqlType::Date;
    case SQL_TYPE_TIME:
        return SqlType::Time;
    case SQL_TIMESTAMP:
        return SqlType::Timestamp;
    case SQL_BOOLEAN:
        return SqlType::Boolean;
    case SQL_BLOB:
        return SqlType::Blob;
    default:
        return SqlType::Unknown;
    }
}

// Turns a message's metadata into columns, for the parameters as for the output; null metadata
// gives an empty list.
QList<Column> describe(IMessageMetadata* m)
{
    QList<Column> cols;
    if (!m)
        return cols;
    call([&](ThrowStatusWrapper* s) {
        const unsigned n = m->getCount(s);
        for (unsigned i = 0; i < n; ++i) {
            Column c;
            c.field = QString::fromUtf8(m->getField(s, i));
            c.relation = QString::fromUtf8(m->getRelation(s, i));
            c.name = QString::fromUtf8(m->getAlias(s, i));
            // A field without an alias goes by its own name.
            if (c.name.isEmpty())
                c.name = c.field;
            const unsigned t = baseType(m, i, s);
            // The engine gives the scale as a power of ten: a NUMERIC(9,2) comes as -2 and is kept
            // as 2 digits after the point.
            c.scale = -m->getScale(s, i);
            c.subType = m->getSubType(s, i);
            c.type = sqlTypeOf(t, c.scale, c.subType);
            // A scale has meaning here for Numeric alone; another type that carries one is shown
            // with 0.
            if (c.type != SqlType::Numeric)
                c.scale = 0;
            c.byteLength = int(m->getLength(s, i));
            c.charset = int(m->getCharSet(s, i));
            // The engine measures in bytes. At four bytes a character, 40 bytes are a VARCHAR(10).
            // setTextCharset relies on this count to work out the new length.
            if (c.type == SqlType::Char || c.type == SqlType::VarChar)
                c.charLength = c.byteLength / bytesPerChar(c.charset);
            c.nullable = m->isNullable(s, i);
            cols << c;
        }
    });
    return cols;
}

constexpr int Win1252 = 53; // the character set's Firebird id

// WIN1252's bytes 0x80 to 0x9F; a NUL for the five it leaves undefined, as the engine sends a
// field's byte the set does not define in WIN1252 and in UTF-8 (a field cast to NONE comes with
// the byte itself).
constexpr char16_t Win1252De80[32] = {0x20AC, 0x0000, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0x0000, 0x017D, 0x0000, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x0000, 0x017E, 0x0178};

// A text of the message in its character set: NONE as Latin-1, WIN1252 (a column asked in it,
// setTextCharset) by its table; any other in the connection's, UTF-8.
QString decode(const char* data, int len, int charset)
{
    if (charset == 0) // NONE: bytes as they are
        return QString::fromLatin1(data, len);
    if (charset == Win1252) {
        // One byte makes one character, so the length is known beforehand and the loop fills the
        // whole string.
        QString t(len, Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(t.data());
        for (int i = 0; i < len; ++i) {
            const unsigned char b = static_cast<unsigned char>(data[i]);
            // Byte 0x80 takes entry 0 of the table, 0x20AC; byte 0xE7 is outside the range and
            // becomes 0x00E7 as it stands.
            out[i] = b >= 0x80 && b < 0xA0 ? Win1252De80[b - 0x80] : char16_t(b);
        }
        return t;
    }
    return QString::fromUtf8(data, len);
}

// Reads a whole blob into memory. The row holds just its id, so the attachment and the transaction
// must still be there when the field is decoded.
QByteArray readBlob(const StatementImpl& d, const ISC_QUAD& id)
{
    QByteArray out;
    IAttachment* att = d.attachment->handle();
    ITransaction* tra = d.tra();
    call([&](ThrowStatusWrapper* s) {
        // openBlob takes a pointer to a non-const id, hence the copy.
        ISC_QUAD q = id;
        IBlob* blob = att->openBlob(s, tra, &q, 0, nullptr);
        try {
            char buf[32768];
            for (;;) {
                unsigned got = 0;
                const int rc = blob->getSegment(s, sizeof buf, buf, &got);
                // Just the end of the blob stops the loop. A segment longer than the buffer comes
                // in parts, and each part is appended like a whole one.
                if (rc == IStatus::RESULT_NO_DATA)
                    break;
                out.append(buf, qsizetype(got));
            }
            blob->close(s);
        } catch (...) {
            // A successful close() has already given up the interface. This is for a failure
            // before it or in it.
            blob->release();
            throw;
        }
    });
    return out;
}

// Stores the bytes as a new blob in the statement's transaction and returns the id that goes into
// the input message. Empty bytes make a blob with no segments, which is not NULL.
ISC_QUAD writeBlob(StatementImpl& d, const QByteArray& bytes)
{
    IAttachment* att = d.attachment->handle();
    ITransaction* tra = d.tra();
    ISC_QUAD id{};
    call([&](ThrowStatusWrapper* s) {
        IBlob* blob = att->createBlob(s, tra, &id, 0, nullptr);
        try {
            qsizetype pos = 0;
            while (pos < bytes.size()) {
                // A segment's length is a 16-bit number for the engine, so the bytes go in pieces:
                // 70000 of them as 32768, 32768 and 4464.
                const unsigned chunk = unsigned(std::min<qsizetype>(bytes.size() - pos, 32768));
                blob->putSegment(s, chunk, bytes.constData() + pos);
                pos += chunk;
            }
            blob->close(s);
        } catch (...) {
            blob->release();
            throw;
        }
    });
    return id;
}

// Copies the bytes out instead of casting the pointer, as the buffer is an array of bytes and a
// read through another type's pointer would break the aliasing and alignment rules.
template <typename T>
T load(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// What a field is read into: a Value (the current row), or straight into a variant
// (fetchVariants), as the program's reads hold their rows.
struct AsValue
{
    using Type = Value;
    // This struct and AsVariant offer the same set of functions, so that readField is written once
    // and the result's type is chosen at compile time.
    static Value null() { return {}; }
    static Value integer(std::int64_t v) { return Value(v); }
    static Value decimal(std::int64_t v, int scale) { return Value(Decimal(v, scale)); }
    static Value real(double v) { return Value(v); }
    static Value text(const QString& v) { return Value(v); }
    static Value bytes(const QByteArray& v) { return Value(v); }
    static Value date(const QDate& v) { return Value(v); }
    static Value time(const QTime& v) { return Value(v); }
    static Value timestamp(const QDateTime& v) { return Value(v); }
    static Value boolean(bool v) { return Value(v); }
};

struct AsVariant
{
    using Type = QVariant;
    static QVariant null() { return {}; }
    static QVariant integer(std::int64_t v) { return QVariant(qint64(v)); }
    // An amount goes into the variant as text and not as a double, which could not hold most
    // decimal fractions exactly. readVariantInto must give the same kind for the same field.
    static QVariant decimal(std::int64_t v, int scale) { return QVariant(Decimal(v, scale).toString()); }
    static QVariant real(double v) { return QVariant(v); }
    static QVariant text(const QString& v) { return QVariant(v); }
    static QVariant bytes(const QByteArray& v) { return QVariant(v); }
    // An invalid date or time is NULL, as a Value holds it.
    static QVariant date(const QDate& v) { return v.isValid() ? QVariant(v) : QVariant(); }
    static QVariant time(const QTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }
    static QVariant timestamp(const QDateTime& v) { return v.isValid() ? QVariant(v) : QVariant(); }
    static QVariant boolean(bool v) { return QVariant(v); }
};

// `buf`: the row's bytes, the statement's message buffer or a copy of it (fetchBytes).
template <typename Forma>
typename Forma::Type readField(const StatementImpl& d, const unsigned char* buf, unsigned i, const Column& col)
{
    // Decodes field `i` by the layout noted at prepare time; `col` adds what the message type does
    // not tell, such as Numeric or the charset.
    const StatementImpl::FieldLayout& f = d.outLayout[i];
    // The null word comes first, as the value's bytes mean nothing when it is set.
    if (load<short>(buf + f.nullOffset))
        return Forma::null();
    const unsigned char* p = buf + f.offset;
    const unsigned t = f.type;
    const int scale = f.scale;
    // The three integer sizes differ just in how they are loaded. For a Numeric column 1250 with
    // scale 2 is the amount 12.50, and for another it is the integer itself.
    auto integral = [&](std::int64_t v) {
        if (col.type == SqlType::Numeric)
            return Forma::decimal(v, scale);
        return Forma::integer(v);
    };
    switch (t) {
    case SQL_SHORT:
        return integral(load<std::int16_t>(p));
    case SQL_LONG:
        return integral(load<std::int32_t>(p));
    case SQL_INT64:
        return integral(load<std::int64_t>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Forma::real(load<double>(p));
    case SQL_FLOAT:
        return Forma::real(double(load<float>(p)));
    case SQL_TEXT: {
        const int len = int(f.length);
        if (col.charset == 1) // OCTETS: binary, padded with zeros, kept as is
            return Forma::bytes(QByteArray(reinterpret_cast<const char*>(p), len));
        QString text = decode(reinterpret_cast<const char*>(p), len, col.charset);
        // A CHAR comes padded with blanks to its full length. They are cut here, so 'ab' in a
        // CHAR(5) reads as "ab", and a field of blanks alone gives an empty text, not NULL. Blanks
        // the user stored at the end go too.
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == u' ')
            --end;
        text.truncate(end);
        return Forma::text(text);
    }
    case SQL_VARYING: {
        // A VARCHAR starts with its length in two bytes, and the text follows. f.length is the
        // room the field has, not what it holds.
        const int len = load<std::uint16_t>(p);
        if (col.charset == 1)
            return Forma::bytes(QByteArray(reinterpret_cast<const char*>(p + 2), len));
        return Forma::text(decode(reinterpret_cast<const char*>(p + 2), len, col.charset));
    }
    case SQL_TYPE_DATE: {
        unsigned y, mo, dd;
        util()->decodeDate(load<ISC_DATE>(p), &y, &mo, &dd);
        return Forma::date(QDate(int(y), int(mo), int(dd)));
    }
    case SQL_TYPE_TIME: {
        unsigned h, mi, se, fr;
        util()->decodeTime(load<ISC_TIME>(p), &h, &mi, &se, &fr);
        // The engine counts in ten-thousandths of a second: 1234 becomes 123 ms, and the last
        // digit is lost.
        return Forma::time(QTime(int(h), int(mi), int(se), int(fr / 10)));
    }
    case SQL_TIMESTAMP: {
        const ISC_TIMESTAMP ts = load<ISC_TIMESTAMP>(p);
        unsigned y, mo, dd, h, mi, se, fr;
        util()->decodeDate(ts.timestamp_date, &y, &mo, &dd);
        util()->decodeTime(ts.timestamp_time, &h, &mi, &se, &fr);
        return Forma::timestamp(QDateTime(QDate(int(y), int(mo), int(dd)), QTime(int(h), int(mi), int(se), int(fr / 10))));
    }
    case SQL_BOOLEAN:
        return Forma::boolean(load<FB_BOOLEAN>(p) != 0);
    case SQL_BLOB: {
        // The field is an id, and its contents are fetched now, with further calls to the server
        // for each row that has one.
        const QByteArray bytes = readBlob(d, load<ISC_QUAD>(p));
        // Subtype 1 is text; any other subtype is handed over as bytes.
        if (col.subType == 1)
            return Forma::text(decode(bytes.constData(), int(bytes.size()), col.charset));
        return Forma::bytes(bytes);
    }
    default:
        throw Error(QStringLiteral("Tipo de coluna não suportado (%1) em %2").arg(t).arg(col.name));
    }
}

// (A blob's reads report through a status of their own, in readBlob.)
void readRow(StatementImpl& d)
{
    // The row is copied out of the buffer into values of its own, so that the next fetch can
    // overwrite the bytes.
    d.current.clear();
    d.current.reserve(d.columns.size());
    for (int i = 0; i < d.columns.size(); ++i)
        d.current.push_back(readField<AsValue>(d, d.outBuf.data(), unsigned(i), d.columns[i]));
}

// Whether the `len` bytes at `p` are all ASCII: their UTF-8 text is the bytes widened.
bool allAscii(const unsigned char* p, qsizetype len)
{
    // Joins all the bytes with OR and looks at the top bit once: 0x41 | 0x7A is 0x7B, still below
    // 0x80, while a single 0xC3 pushes the result over. No bytes at all count as ASCII.
    unsigned char any = 0;
    for (qsizetype i = 0; i < len; ++i)
        any |= p[i];
    return any < 0x80;
}

// The string `slot` holds, when it can take `len` characters in place: a text of its own (no
// copy shares it) with the room already made.
QString* ownString(QVariant& slot, qsizetype len)
{
    QString* s = ownVariantValue<QString>(slot, QMetaType::QString);
    // Writing into a shared string would make it copy itself first, and one that is too short
    // would have to grow. Either way nothing is saved, so the caller makes a new string.
    return s && s->isDetached() && s->capacity() >= len ? s : nullptr;
}

// The text of a CHAR or VARCHAR into the string the slot holds, where it can: bytes a single
// character each (ASCII, or the charset NONE read as Latin-1) into a string of its own with room.
bool textInPlace(QVariant& slot, const unsigned char* p, qsizetype len, int charset)
{
    // The slot is left as it was on false, and the caller decodes the field the long way. That is
    // the path of an empty text and of one with accents in UTF-8 or WIN1252; the same columns pass
    // here when their bytes are all ASCII.
    if (len == 0 || (charset != 0 && !allAscii(p, len)))
        return false;
    QString* s = ownString(slot, len);
    if (!s)
        return false;
    resizeOwnText(*s, len);
    char16_t* out = reinterpret_cast<char16_t*>(s->data());
    // For ASCII and Latin-1 the byte is the character's code, so widening it is the whole
    // decoding.
    for (qsizetype i = 0; i < len; ++i)
        out[i] = char16_t(p[i]);
    return true;
}

template <typename T>
bool valueInPlace(QVariant& slot, QMetaType::Type type, const T& v)
{
    // `type` must be the meta type of T, as QDate goes with QMetaType::QDate. A slot that holds
    // another type, or nothing, yields no pointer, and the caller assigns a fresh variant.
    T* own = ownVariantValue<T>(slot, type);
    if (!own)
        return false;
    *own = v;
    return true;
}

// One field into the variant already in the row's place, as readField<AsVariant> reads it, the
// variant's own storage reused where the value is of the kind it holds (the row of a cursor read
// again and again): no string is made for a text or an amount that fits the one already there.
// Made in the loop over the row's fields, without a call for each.
Q_ALWAYS_INLINE void readVariantInto(const StatementImpl& d, const unsigned char* buf, unsigned i, const Column& col,
                                     QVariant& slot)
{
    const StatementImpl::FieldLayout& f = d.outLayout[i];
    if (load<short>(buf + f.nullOffset)) {
        // A slot that is empty already is left alone.
        if (variantTypeId(slot) != QMetaType::UnknownType)
            slot = QVariant();
        return;
    }
    const unsigned char* p = buf + f.offset;
    // The three integer cases just load the number and leave the switch; the others return from
    // inside it. What follows the switch is therefore for integers and amounts.
    std::int64_t integer = 0;
    switch (f.type) {
    case SQL_SHORT:
        integer = load<std::int16_t>(p);
        break;
    case SQL_LONG:
        integer = load<std::int32_t>(p);
        break;
    case SQL_INT64:
        integer = load<std::int64_t>(p);
        break;
    case SQL_TEXT:
        // In an OCTETS field a trailing 0x20 is data and must not be cut, so it goes through
        // readField.
        if (col.charset != 1) {
            qsizetype len = qsizetype(f.length);
            // Only a blank is the byte 0x20, in UTF-8 as in Latin-1: the padding goes before decoding.
            while (len > 0 && p[len - 1] == ' ')
                --len;
            // `len` no longer counts the padding. If the text does not fit in place, readField
            // starts again from the buffer and does its own trimming.
            if (textInPlace(slot, p, len, col.charset))
                return;
        }
        slot = readField<AsVariant>(d, buf, i, col);
        return;
    case SQL_VARYING:
        // Past the two bytes of the length, which is read from `p` itself.
        if (col.charset != 1 && textInPlace(slot, p + 2, load<std::uint16_t>(p), col.charset))
            return;
        slot = readField<AsVariant>(d, buf, i, col);
        return;
    case SQL_TYPE_DATE: {
        // The engine's day 0 is 17 November 1858, Julian day 2400001 (the proleptic Gregorian
        // calendar of both).
        const QDate date = QDate::fromJulianDay(qint64(load<ISC_DATE>(p)) + 2400001);
        // Day 40587, for one, is Julian day 2440588, the first of January 1970. An invalid date is
        // not written over the slot's own; AsVariant::date makes it NULL.
        if (!date.isValid() || !valueInPlace(slot, QMetaType::QDate, date))
            slot = AsVariant::date(date);
        return;
    }
    default:
        // Times, timestamps, floating point numbers, booleans and blobs are made anew for each
        // row.
        slot = readField<AsVariant>(d, buf, i, col);
        return;
    }
    // The same test as in readField, so that a field has one kind on both paths.
    if (col.type != SqlType::Numeric) {
        if (!valueInPlace(slot, QMetaType::LongLong, qint64(integer)))
            slot = AsVariant::integer(integer);
        return;
    }
    const Decimal amount(integer, f.scale);
    char16_t text[Decimal::MaxTextLength];
    // The amount is written on the stack first, as its length must be known before the slot's
    // string can be judged long enough.
    const qsizetype len = amount.writeText(text);
    if (QString* s = ownString(slot, len)) {
        resizeOwnText(*s, len);
        std::memcpy(s->data(), text, std::size_t(len) * sizeof(char16_t));
        return;
    }
    // No usable string in the slot: a new one is made, and a later row may write over it if its
    // text fits.
    slot = QVariant(QString(reinterpret_cast<const QChar*>(text), len));
}

void readVariants(const StatementImpl& d, const unsigned char* buf, QList<QVariant>& row)
{
    const qsizetype n = d.columns.size();
    // A row someone else holds a copy of stays theirs: this one starts afresh.
    if (!row.isDetached())
        row.clear();
    // Leaves `row` with exactly one variant for each column. With four columns, a row of six is
    // cut to four and all are written in place; an empty row has all four appended.
    if (row.size() > n)
        row.resize(n);
    row.reserve(n);
    const qsizetype reused = row.size();
    // Taken after the calls that may move the storage, and used raw so that the list does not
    // check for sharing at each field.
    QVariant* slots = row.data();
    for (qsizetype i = 0; i < reused; ++i)
        readVariantInto(d, buf, unsigned(i), d.columns[i], slots[i]);
    for (qsizetype i = reused; i < n; ++i)
        row.append(readField<AsVariant>(d, buf, unsigned(i), d.columns[int(i)]));
}

bool isIntegral(unsigned t)
{
    return t == SQL_SHORT || t == SQL_LONG || t == SQL_INT64;
}

// How one parameter travels: its type in the message and its bytes.
struct Outgoing
{
    // `type`, `length`, `scale`, `subType` and `charset` count just when changeType is true. The
    // scale is in the engine's sign, negative for digits after the point.
    unsigned type = 0;
    unsigned length = 0;
    int scale = 0;
    int subType = 0;
    unsigned charset = 0;
    bool null = false;
    // False for a NULL and for a blob: the parameter then keeps the type the engine declared for
    // it.
    bool changeType = true;
    QByteArray data; // fixed-size value or VARCHAR (length word + bytes)
    bool blob = false;
    QByteArray blobData; // written as a blob at execute time
};

template <typename T>
QByteArray raw(const T& v)
{
    // The value's bytes as they lie in memory, which is how the message wants them; T must be a
    // plain type.
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

Outgoing textParam(const QByteArray& bytes, unsigned charset, const Column& param)
{
    Outgoing o;
    // The limit is in bytes, not characters: 20000 letters of two bytes each in UTF-8 are 40000
    // bytes and are refused.
    if (bytes.size() > 32765)
        throw Error(QStringLiteral("Texto longo demais para o parâmetro %1 (%2 bytes)").arg(param.name).arg(bytes.size()),
                    isc::string_truncation);
    o.type = SQL_VARYING;
    // The length of this value and not the column's: the parameter is redescribed for each
    // execution, and the engine converts from there.
    o.length = unsigned(bytes.size());
    o.charset = charset;
    const std::uint16_t len = std::uint16_t(bytes.size());
    // The layout readField expects of a VARCHAR: two bytes of length, then the text.
    o.data = raw(len) + bytes;
    return o;
}

// An integer or an exact amount as a 64-bit number. 12.50 arrives as 1250 with scale 2, and the
// engine is told -2.
Outgoing int64Param(std::int64_t v, int scale)
{
    Outgoing o;
    o.type = SQL_INT64;
    o.length = 8;
    o.scale = -scale;
    o.data = raw(v);
    return o;
}

// Chooses how a value travels, by the value's kind: the engine converts it to the declared type.
// The declared type matters for a blob, and for a text sent to a numeric parameter, which is
// converted here.
Outgoing outgoing(const Value& v, const Column& param, unsigned declared, int declaredSubType)
{
    if (v.isNull()) {
        Outgoing o;
        o.null = true;
        o.changeType = false;
        return o;
    }
    // Just noted here; execute() writes the blob and puts its id into the message. A value that is
    // not bytes goes as its text in UTF-8.
    const bool toBlob = declared == SQL_BLOB;
    if (toBlob) {
        Outgoing o;
        o.changeType = false;
        o.blob = true;
        if (v.kind() == Value::Kind::Bytes)
            o.blobData = v.toBytes();
        else
            o.blobData = v.toString().toUtf8();
        (void)declaredSubType;
        return o;
    }
    switch (v.kind()) {
    case Value::Kind::Integer:
        return int64Param(v.toInt64(), 0);
    case Value::Kind::Decimal: {
        const Decimal d = v.toDecimal();
        return int64Param(d.unscaled(), d.scale());
    }
    case Value::Kind::Double: {
        Outgoing o;
        o.type = SQL_DOUBLE;
        o.length = 8;
        o.data = raw(v.toDouble());
        return o;
    }
    case Value::Kind::Text: {
        const QString text = v.toString();
        if (isIntegral(declared)) {
            // Exact: a money text goes in as the decimal it spells, or not at all.
            QString why;
            const auto d = Decimal::parse(text, &why);
            // The error carries the parser's reason and the parameter's name, so the user learns
            // which value was refused before anything is sent.
            if (!d)
                throw Error(QStringLiteral("%1 (parâmetro %2)").arg(why, param.name), isc::convert_error);
            return int64Param(d->unscaled(), d->scale());
        }
        if (declared == SQL_DOUBLE || declared == SQL_FLOAT || declared == SQL_D_FLOAT) {
            bool ok = false;
            // The C locale, so the same text means the same number whatever the machine's
            // language. A text that is not wholly a number is an error, not zero.
            const double x = QLocale::c().toDouble(text.trimmed(), &ok);
            if (!ok)
                throw Error(QStringLiteral("Valor numérico inválido: \"%1\" (parâmetro %2)").arg(text, param.name),
                            isc::convert_error);
            Outgoing o;
            o.type = SQL_DOUBLE;
            o.length = 8;
            o.data = raw(x);
            return o;
        }
        // Charset 4 is the engine's UTF8, in step with toUtf8(); the bytes below go as 1, OCTETS,
        // which no conversion touches.
        return textParam(text.toUtf8(), 4, param);
    }
    case Value::Kind::Bytes:
        return textParam(v.toBytes(), 1, param);
    case Value::Kind::Date: {
        const QDate dt = v.toDate();
        Outgoing o;
        o.type = SQL_TYPE_DATE;
        o.length = sizeof(ISC_DATE);
        o.data = raw(util()->encodeDate(unsigned(dt.year()), unsigned(dt.month()), unsigned(dt.day())));
        return o;
    }
    case Value::Kind::Time: {
        const QTime tm = v.toTime();
        Outgoing o;
        o.type = SQL_TYPE_TIME;
        o.length = sizeof(ISC_TIME);
        // Milliseconds times ten are the engine's ten-thousandths: 123 ms goes as 1230, the
        // reverse of the division in readField.
        o.data = raw(
            util()->encodeTime(unsigned(tm.hour()), unsigned(tm.minute()), unsigned(tm.second()), unsigned(tm.msec()) * 10));
        return o;
    }
    case Value::Kind::Timestamp: {
        const QDateTime dt = v.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date
            = util()->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()), unsigned(dt.date().day()));
        ts.timestamp_time = util()->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                               unsigned(dt.time().second()), unsigned(dt.time().msec()) * 10);
        Outgoing o;
        o.type = SQL_TIMESTAMP;
        o.length = sizeof(ISC_TIMESTAMP);
        o.data = raw(ts);
        return o;
    }
    case Value::Kind::Boolean: {
        Outgoing o;
        o.type = SQL_BOOLEAN;
        o.length = 1;
        const FB_BOOLEAN b = v.toBool() ? FB_TRUE : FB_FALSE;
        o.data = raw(b);
        return o;
    }
    // Answered at the top of the function; listed so that the switch names this kind too.
    case Value::Kind::Null:
        break;
    }
    return {};
}

// Translates the engine's statement type. An INSERT with RETURNING arrives as a procedure call and
// is told by its first word, while EXECUTE PROCEDURE matches none of the three and falls to the
// switch. By the same rule UPDATE OR INSERT with RETURNING is an Update.
StatementKind kindOf(unsigned t, const QString& sql)
{
    if (t == isc_info_sql_stmt_exec_procedure) {
        // DML with RETURNING comes as a procedure call; callers want to know it is DML.
        const QString first = firstWords(sql, 1);
        if (first == u"INSERT")
            return StatementKind::Insert;
        if (first == u"UPDATE")
            return StatementKind::Update;
        if (first == u"DELETE")
            return StatementKind::Delete;
    }
    switch (t) {
    case isc_info_sql_stmt_select:
        return StatementKind::Select;
    case isc_info_sql_stmt_insert:
        return StatementKind::Insert;
    case isc_info_sql_stmt_update:
        return StatementKind::Update;
    case isc_info_sql_stmt_delete:
        return StatementKind::Delete;
    case isc_info_sql_stmt_ddl:
        return StatementKind::Ddl;
    case isc_info_sql_stmt_exec_procedure:
        return StatementKind::ExecProcedure;
    case isc_info_sql_stmt_select_for_upd:
        return StatementKind::SelectForUpdate;
    case isc_info_sql_stmt_set_generator:
        return StatementKind::SetGenerator;
    default:
        return StatementKind::Other;
    }
}

} // namespace

// Holds no implementation until prepare(). The methods below take that as a state of its own: some
// throw, others answer with zero, false or something empty.
Statement::Statement() = default;

Statement::Statement(Transaction& tr, const QString& sql)
{
    prepare(tr, sql);
}

// Defined here, where StatementImpl is a complete type. A move hands the implementation over, and
// the source is then like a statement never prepared.
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

namespace {

// Where each output column lies in the message, read from the output metadata.
void readLayout(StatementImpl& d)
{
    call([&](ThrowStatusWrapper* s) {
        const unsigned n = d.outMeta ? d.outMeta->getCount(s) : 0;
        d.outLayout.assign(n, {});
        for (unsigned i = 0; i < n; ++i) {
            StatementImpl::FieldLayout& f = d.outLayout[i];
            f.nullOffset = d.outMeta->getNullOffset(s, i);
            f.offset = d.outMeta->getOffset(s, i);
            f.type = baseType(d.outMeta, i, s);
            f.length = d.outMeta->getLength(s, i);
            // The same sign as Column::scale, digits after the point.
            f.scale = -d.outMeta->getScale(s, i);
        }
    });
}

} // namespace

// Builds everything in a local implementation and puts it in place at the end. If a step throws,
// the statement keeps what it had before, and the half-made one frees its interfaces in its
// destructor.
void Statement::prepare(Transaction& tr, const QString& sql)
{
    auto impl = std::make_unique<StatementImpl>();
    impl->transaction = tr.impl();
    if (!impl->transaction)
        throw Error(QStringLiteral("Comando sem transação"));
    impl->attachment = impl->transaction->attachment;
    impl->sql = sql;
    impl->parsed = parseParams(sql);
    IAttachment* att = impl->attachment->handle();
    ITransaction* t = impl->tra();
    const QByteArray text = impl->parsed.sql.toUtf8();
    call([&](ThrowStatusWrapper* s) {
        // The 3 is the SQL dialect. The length is given in bytes of the UTF-8 text, and the
        // metadata is asked for along with the statement, so the getters below need not go back to
        // the server for it.
        impl->stmt = att->prepare(s, t, unsigned(text.size()), text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        impl->type = impl->stmt->getType(s);
        impl->flags = impl->stmt->getFlags(s);
        impl->inMeta = impl->stmt->getInputMetadata(s);
        impl->outMeta = impl->stmt->getOutputMetadata(s);
        impl->outBuf.assign(impl->outMeta->getMessageLength(s), 0);
    });
    impl->params = describe(impl->inMeta);
    impl->columns = describe(impl->outMeta);
    readLayout(*impl);
    // A parameter's name, when it has one, is the :NAME written in the SQL.
    for (int i = 0; i < impl->params.size(); ++i) {
        // The position links the two lists: entry i of the names belongs to the i-th ? the engine
        // saw. For a plain ? the name is empty.
        if (std::size_t(i) < impl->parsed.names.size())
            impl->params[i].name = impl->parsed.names[std::size_t(i)];
    }
    // An execute() with no bind() before it sends NULL in each parameter.
    impl->bound.assign(std::size_t(impl->params.size()), Value());
    // The earlier implementation, if there was one, goes here, and its cursor with it.
    d = std::move(impl);
}

bool Statement::isPrepared() const
{
    return d && d->stmt;
}

// Has the given text columns delivered and decoded in WIN1252. It is called after prepare() and
// before execute(), since the cursor is opened with the output format settled here.
void Statement::setTextCharset(const QList<int>& columns, int charset)
{
    if (columns.isEmpty())
        return;
    if (!d || !d->outMeta)
        throw Error(QStringLiteral("Comando não preparado"));
    if (charset != Win1252)
        throw Error(QStringLiteral("Conjunto de caracteres %1 não suportado nas colunas de texto").arg(charset));
    // An open cursor goes on writing rows in the old format, which the new layout would misread.
    d->closeCursor();
    // A text the query casts to NONE (a WIN1252 field's bytes, untouched by the engine) is only
    // read as WIN1252: the engine already sends it as it is.
    QList<int> emOutro;
    for (const int i : columns) {
        if (i < 0 || i >= d->columns.size())
            throw Error(QStringLiteral("Coluna %1 inexistente").arg(i));
        Column& c = d->columns[i];
        if ((c.type != SqlType::VarChar && c.type != SqlType::Char) || c.charset == 1)
            throw Error(QStringLiteral("A coluna %1 não é de texto").arg(c.name));
        // A NONE column just changes its label and keeps its place in the message. One already in
        // the charset needs nothing, and the others need a new message format.
        if (c.charset == 0)
            c.charset = charset;
        else if (c.charset != charset)
            emOutro << i;
    }
    if (emOutro.isEmpty()) {
        readLayout(*d);
        return;
    }
    call([&](ThrowStatusWrapper* s) {
        // The builder starts from the present format, so columns that are not touched keep their
        // types.
        IMetadataBuilder* b = d->outMeta->getBuilder(s);
        IMessageMetadata* m = nullptr;
        try {
            for (const int i : emOutro) {
                Column& c = d->columns[i];
                b->setCharSet(s, unsigned(i), unsigned(charset));
                // WIN1252 takes one byte a character, so the length in bytes is the one in
                // characters: a VARCHAR(10) of 40 bytes in UTF-8 goes down to 10.
                b->setLength(s, unsigned(i), unsigned(c.charLength));
                c.charset = charset;
                c.byteLength = c.charLength;
            }
            m = b->getMetadata(s);
        } catch (...) {
            b->release();
            throw;
        }
        b->release();
        // The old format is let go when the new one is in hand; an exception before this point
        // leaves outMeta valid.
        d->outMeta->release();
        d->outMeta = m;
        d->outBuf.assign(m->getMessageLength(s), 0);
    });
    // The shorter fields have moved those after them.
    readLayout(*d);
}

// Lets a prepared statement run in another transaction of the same connection, with its bindings
// kept. The statement exists just in the attachment it was prepared on, so another one is refused.
void Statement::setTransaction(Transaction& tr)
{
    if (!d)
        throw Error(QStringLiteral("Comando não preparado"));
    if (!tr.impl() || tr.impl()->attachment != d->attachment)
        throw Error(QStringLiteral("A transação é de outra conexão"));
    // The cursor lives in the old transaction and is closed while that one is still at hand.
    d->closeCursor();
    d->transaction = tr.impl();
}

QString Statement::sql() const
{
    return d ? d->sql : QString();
}

QString Statement::plan(bool detalhado) const
{
    if (!d || !d->stmt)
        throw Error(QStringLiteral("Comando não preparado"));
    QString texto;
    call([&](ThrowStatusWrapper* s) {
        const char* p = d->stmt->getPlan(s, detalhado);
        // Copied at once, as the text belongs to the engine. No plan gives an empty string.
        texto = p ? QString::fromUtf8(p) : QString();
    });
    return texto;
}

StatementKind Statement::kind() const
{
    return d ? kindOf(d->type, d->parsed.sql) : StatementKind::Other;
}

int Statement::paramCount() const
{
    return d ? int(d->params.size()) : 0;
}

QStringList Statement::paramNames() const
{
    QStringList names;
    if (!d)
        return names;
    // Each name once, in order of first appearance, without the plain ? ones. The list can be
    // shorter than paramCount(): a query with :ID twice has two parameters and one name.
    for (const QString& n : d->parsed.names)
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    return names;
}

// Unlike param(), an index out of range gives an empty name and not an error, the same answer as
// for a plain ?.
QString Statement::paramName(int index) const
{
    if (!d || index < 0 || std::size_t(index) >= d->parsed.names.size())
        return QString();
    return d->parsed.names[std::size_t(index)];
}

const Column& Statement::param(int index) const
{
    if (!d || index < 0 || index >= d->params.size())
        throw Error(QStringLiteral("Parâmetro %1 inexistente").arg(index));
    return d->params[index];
}

// Positions count from 0, one for each placeholder, so a name written twice has two of them. The
// value is converted and checked in execute(), not here.
void Statement::bind(int index, const Value& value)
{
    if (!d || index < 0 || std::size_t(index) >= d->bound.size())
        throw Error(QStringLiteral("Parâmetro %1 inexistente em: %2").arg(index).arg(sql()));
    d->bound[std::size_t(index)] = value;
}

void Statement::bind(const QString& name, const Value& value)
{
    // The parser keeps names in upper case and without the colon, so ":id", "id" and "ID" all look
    // for ID.
    const QString key = name.startsWith(u':') ? name.mid(1).toUpper() : name.toUpper();
    bool found = false;
    if (d)
        for (std::size_t i = 0; i < d->parsed.names.size() && i < d->bound.size(); ++i)
            if (d->parsed.names[i] == key) {
                d->bound[i] = value;
                found = true;
            }
    if (!found)
        throw Error(QStringLiteral("Parâmetro \"%1\" inexistente em: %2").arg(name, sql()));
}

void Statement::clearBindings()
{
    if (d)
        for (auto& v : d->bound)
            v = Value();
}

// Can be called again and again on one prepared statement. It leaves an open cursor, a pending
// row, or just the count of affected rows.
void Statement::execute()
{
    if (!d)
        throw Error(QStringLiteral("Comando não preparado"));
    StatementImpl& st = *d;
    // The rows and the count of the previous execution end here, even if this one fails.
    st.closeCursor();
    st.affected = 0;
    // SQL of this kind would end or start a transaction without the Transaction object knowing,
    // and its handle would no longer match.
    if (st.type == isc_info_sql_stmt_start_trans || st.type == isc_info_sql_stmt_commit
        || st.type == isc_info_sql_stmt_rollback)
        throw Error(QStringLiteral("Transações são controladas por fb::Transaction, não por SQL: %1").arg(st.sql));
    IStatement* stmt = st.handle();
    ITransaction* tra = st.tra();

    call([&](ThrowStatusWrapper* s) {
        // The input message: each parameter in the type its value needs.
        std::vector<Outgoing> outs;
        outs.reserve(st.bound.size());
        for (std::size_t i = 0; i < st.bound.size(); ++i) {
            // Read from the metadata as the engine declared it, which stays untouched; the changes
            // below go into a copy made for this execution.
            const unsigned declared = baseType(st.inMeta, unsigned(i), s);
            outs.push_back(outgoing(st.bound[i], st.params[int(i)], declared, st.inMeta->getSubType(s, unsigned(i))));
        }
        IMessageMetadata* meta = nullptr;
        std::vector<unsigned char> inBuf;
        if (!outs.empty()) {
            IMetadataBuilder* b = st.inMeta->getBuilder(s);
            try {
                for (std::size_t i = 0; i < outs.size(); ++i) {
                    const Outgoing& o = outs[i];
                    if (!o.changeType)
                        continue;
                    // The low bit marks the field as nullable, so that its null word is honoured.
                    b->setType(s, unsigned(i), o.type | 1);
                    b->setLength(s, unsigned(i), o.length);
                    b->setScale(s, unsigned(i), o.scale);
                    b->setSubType(s, unsigned(i), o.subType);
                    b->setCharSet(s, unsigned(i), o.charset);
                }
                meta = b->getMetadata(s);
            } catch (...) {
                b->release();
                throw;
            }
            b->release();
        }
        // Releases the message format on the way out, including when writing a blob or running the
        // statement throws.
        struct MetaGuard
        {
            IMessageMetadata* m;
            ~MetaGuard()
            {
                if (m)
                    m->release();
            }
        } mg{meta};
        if (meta) {
            inBuf.assign(meta->getMessageLength(s), 0);
            for (std::size_t i = 0; i < outs.size(); ++i) {
                Outgoing& o = outs[i];
                const short nullFlag = o.null ? -1 : 0;
                // The offsets come from `meta` and not from inMeta, since the new types and
                // lengths have moved the fields. -1 marks a NULL, whose bytes stay at zero.
                std::memcpy(inBuf.data() + meta->getNullOffset(s, unsigned(i)), &nullFlag, sizeof nullFlag);
                if (o.null)
                    continue;
                unsigned char* p = inBuf.data() + meta->getOffset(s, unsigned(i));
                if (o.blob) {
                    // Written in the same transaction as the statement, and before it runs, as the
                    // message needs the id.
                    const ISC_QUAD id = writeBlob(st, o.blobData);
                    std::memcpy(p, &id, sizeof id);
                } else {
                    std::memcpy(p, o.data.constData(), std::size_t(o.data.size()));
                }
            }
        }
        const bool hasOutput = st.outMeta && st.outMeta->getCount(s) > 0;
        // A statement with a cursor returns its rows by advance(). The others run to the end here,
        // with at most one row of output, placed straight in outBuf.
        if (st.flags & IStatement::FLAG_HAS_CURSOR) {
            st.rs = stmt->openCursor(s, tra, meta, meta ? inBuf.data() : nullptr, st.outMeta, 0);
        } else {
            stmt->execute(s, tra, meta, meta ? inBuf.data() : nullptr, hasOutput ? st.outMeta : nullptr,
                          hasOutput ? st.outBuf.data() : nullptr);
            if (st.type == isc_info_sql_stmt_insert || st.type == isc_info_sql_stmt_update
                || st.type == isc_info_sql_stmt_delete || st.type == isc_info_sql_stmt_exec_procedure)
                st.affected = qint64(stmt->getAffectedRecords(s));
            if (hasOutput) {
                // RETURNING of an UPDATE/DELETE that touched nothing yields no row.
                // (The engine reports DML with RETURNING as a procedure call.)
                const StatementKind k = kindOf(st.type, st.parsed.sql);
                const bool dml = k == StatementKind::Update || k == StatementKind::Delete;
                // An INSERT or a procedure with output always leaves a row here. An UPDATE with
                // RETURNING that matched nothing has affected 0, and its buffer must not be read
                // as a row.
                st.pendingRow = !(dml && st.affected == 0);
            }
        }
    });
}

namespace {

// The next row into the statement's message buffer (or `into`, a room of the message's size);
// false at the end.
bool advance(StatementImpl& st, unsigned char* into = nullptr)
{
    // The row is in outBuf since execute(). Clearing the mark hands it out once, and the next call
    // finds no cursor and returns false.
    if (st.pendingRow) {
        st.pendingRow = false;
        if (into)
            std::memcpy(into, st.outBuf.data(), st.outBuf.size());
        return true;
    }
    // Never executed, closed, or already at its end: asking again is harmless and gives false.
    if (!st.rs) {
        st.onRow = false;
        return false;
    }
    int rc = 0;
    try {
        rc = st.rs->fetchNext(&st.fetchStatus, into ? into : st.outBuf.data());
    } catch (const FbException& e) {
        // The fetch does not go through call(), so the engine's exception is turned into fb::Error
        // here.
        throw toError(e.getStatus());
    }
    if (rc != IStatus::RESULT_OK) {
        // Closed as soon as the rows end, so isOpen() tells at once and the server keeps no cursor
        // waiting for close().
        st.closeCursor();
        return false;
    }
    return true;
}

} // namespace

// Reads the next row into `current` for value() and row(). The row counts as current after all its
// fields were decoded.
bool Statement::fetch()
{
    if (!d || !advance(*d))
        return false;
    readRow(*d);
    d->onRow = true;
    return true;
}

namespace {

// The next row into the message buffer (or `into`) for a caller that reads the bytes itself:
// the row fetch() would have kept is dropped, as the caller's copy stands in for it.
bool advanceOutsideRow(StatementImpl* st, unsigned char* into = nullptr)
{
    if (!st)
        return false;
    // Otherwise value() would go on answering with a row the cursor has left behind.
    st->current.clear();
    st->onRow = false;
    return advance(*st, into);
}

} // namespace

bool Statement::fetchVariants(QList<QVariant>& row)
{
    if (!advanceOutsideRow(d.get()))
        return false;
    // The fb:: is needed, as the member of the same name hides the free function.
    fb::readVariants(*d, d->outBuf.data(), row);
    return true;
}

bool Statement::fetchBytes(std::vector<unsigned char>& bytes)
{
    // Tested before the call, since the size is taken from `d`. On false `bytes` has been resized
    // but holds no row to read.
    if (!d)
        return false;
    // The engine writes the row into `bytes` itself, not into the statement's buffer to be
    // copied from there.
    bytes.resize(d->outBuf.size());
    return advanceOutsideRow(d.get(), bytes.data());
}

void Statement::readVariants(const std::vector<unsigned char>& bytes, QList<QVariant>& row) const
{
    // The bytes must be a row fetchBytes() gave in the present format; after setTextCharset() the
    // message's length can differ, and older rows no longer fit.
    if (!d || bytes.size() != d->outBuf.size())
        throw Error(QStringLiteral("Linha lida fora do formato da consulta."));
    fb::readVariants(*d, bytes.data(), row);
}

// Whether a row kept as bytes can be decoded later without the server. A blob field is just an id
// and needs the transaction to be read; the other types lie whole in the message.
bool Statement::readsFromBytes() const
{
    if (!d || d->outLayout.size() != std::size_t(d->columns.size()))
        return false;
    for (const StatementImpl::FieldLayout& f : d->outLayout)
        if (f.type == SQL_BLOB)
            return false;
    return true;
}

// The statement stays prepared and keeps its bindings, ready for another execute().
void Statement::close()
{
    if (d)
        d->closeCursor();
}

// True while rows may still come: an open cursor, or a RETURNING row not yet taken.
bool Statement::isOpen() const
{
    return d && (d->rs || d->pendingRow);
}

int Statement::columnCount() const
{
    return d ? int(d->columns.size()) : 0;
}

const Column& Statement::column(int index) const
{
    if (!d || index < 0 || index >= d->columns.size())
        throw Error(QStringLiteral("Coluna %1 inexistente").arg(index));
    return d->columns[index];
}

const QList<Column>& Statement::columns() const
{
    // A reference must point to something that lasts, hence one empty list shared by the
    // statements not prepared.
    static const QList<Column> none;
    return d ? d->columns : none;
}

int Statement::columnIndex(const QString& name) const
{
    if (!d)
        return -1;
    // Compares without regard to case and stops at the first: of two columns with the same name,
    // the second is reached by index alone. -1 when there is none.
    for (int i = 0; i < d->columns.size(); ++i)
        if (d->columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The reference points into `current` and holds until the next fetch, close or execute of the
// statement.
const Value& Statement::value(int index) const
{
    if (!d || !d->onRow)
        throw Error(QStringLiteral("Não há linha corrente"));
    if (index < 0 || std::size_t(index) >= d->current.size())
        throw Error(QStringLiteral("Coluna %1 inexistente").arg(index));
    return d->current[std::size_t(index)];
}

const Value& Statement::value(const QString& name) const
{
    const int i = columnIndex(name);
    // An unknown name is reported before the lack of a current row.
    if (i < 0)
        throw Error(QStringLiteral("Coluna \"%1\" inexistente").arg(name));
    return value(i);
}

QList<Value> Statement::row() const
{
    if (!d || !d->onRow)
        throw Error(QStringLiteral("Não há linha corrente"));
    // A copy, which the caller may keep after the next fetch.
    return QList<Value>(d->current.begin(), d->current.end());
}

// Counted for INSERT, UPDATE, DELETE and procedure calls; a SELECT or a DDL statement leaves the 0
// set at the start of execute().
qint64 Statement::rowsAffected() const
{
    return d ? d->affected : 0;
}

} // namespace fb
