/*
 * Turns a DataPacket into the bytes of an XML data packet, either whole (writePacket,
 * savePacketFile) or row by row through PacketStreamEncoder, whose caller writes head, then rows,
 * then tail. Both ways share headText for the metadata and Impl::write for each ROW element, so
 * they give the same markup. In the UTF-8 form a row is written straight into the output bytes; in
 * the plain form it is built as a QString and then encoded in Windows-1252. Values are normalized
 * on the way unless their row is marked as already checked, and a refused value raises
 * PacketError.
 */
#include "app/packet/packetwriter.h"

#include "platform/gravacaoarquivo.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The escape of an attribute value's character, as the court's importer expects them; empty
// when the character stands as it is.
constexpr QLatin1String escapeOf(char16_t c)
{
    switch (c) {
    case '<':
        return QLatin1String("&lt;");
    case '>':
        return QLatin1String("&gt;");
    case '&':
        return QLatin1String("&amp;");
    case '\'':
        return QLatin1String("&apos;");
    case '"':
        return QLatin1String("&quot;");
    // Line breaks and tabs need numeric references because an XML parser turns the raw characters
    // into spaces inside an attribute value.
    case '\r':
        return QLatin1String("&#013;");
    case '\n':
        return QLatin1String("&#010;");
    case '\t':
        return QLatin1String("&#009;");
    case '\\':
        return QLatin1String("&#092;");
    }
    return {};
}

// Escapes of the attribute values (escapeOf).
void appendEscaped(QString& out, const QString& s, PacketForm form)
{
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        const QLatin1String escape = escapeOf(ch.unicode());
        if (!escape.isEmpty()) {
            out += escape;
            continue;
        }
        // In the plain form a character that Windows-1252 lacks becomes a decimal reference. A
        // surrogate pair is joined first, so D83D DE00 (U+1F600) gives one reference, "&#128512;",
        // and the extra step of i keeps the low half from being written again.
        if (form == PacketForm::Plain && !cp1252::canEncode(QString(ch))) {
            char32_t code = ch.unicode();
            if (ch.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(ch, s.at(i + 1));
                ++i;
            }
            out += QLatin1String("&#") + QString::number(uint(code)) + QLatin1Char(';');
        } else {
            out += ch;
        }
    }
}

// Some types share a name: Float and Money are both "r8", Memo and Blob both "bin.hex". SUBTYPE,
// from subtypeName, is what tells them apart.
QString typeName(const PacketField& f)
{
    using T = PacketFieldType;
    switch (f.type) {
    case T::String:
        return QStringLiteral("string");
    case T::WideString:
        return QStringLiteral("string.uni");
    case T::Integer:
        return QStringLiteral("i4");
    case T::SmallInt:
        return QStringLiteral("i2");
    case T::ShortInt:
        return QStringLiteral("i1");
    case T::Byte:
        return QStringLiteral("ui1");
    case T::Word:
        return QStringLiteral("ui2");
    case T::LongWord:
        return QStringLiteral("ui4");
    case T::LargeInt:
        return QStringLiteral("i8");
    case T::Boolean:
        return QStringLiteral("boolean");
    case T::Float:
        return QStringLiteral("r8");
    case T::Money:
        return QStringLiteral("r8");
    case T::Fixed:
        return QStringLiteral("fixed");
    case T::FixedFmt:
        return QStringLiteral("fixedFMT");
    case T::Date:
        return QStringLiteral("date");
    case T::Time:
        return QStringLiteral("time");
    case T::DateTime:
        return QStringLiteral("dateTime");
    case T::Memo:
        return QStringLiteral("bin.hex");
    case T::Blob:
        return QStringLiteral("bin.hex");
    }
    return {};
}

// The field's own subtype wins over the default. Defaults exist just for Money, Memo and Blob,
// whose fieldtype alone is ambiguous; for the other types an empty result means that no SUBTYPE is
// written.
QString subtypeName(const PacketField& f)
{
    if (!f.subtype.isEmpty())
        return f.subtype;
    switch (f.type) {
    case PacketFieldType::Money:
        return QStringLiteral("Money");
    case PacketFieldType::Memo:
        return QStringLiteral("Text");
    case PacketFieldType::Blob:
        return QStringLiteral("Binary");
    default:
        return {};
    }
}

// Only the value is escaped; the name goes out as given, so it must already be a valid XML
// attribute name.
void appendAttr(QString& out, const QString& name, const QString& value, PacketForm form)
{
    out += QLatin1Char(' ') + name + QLatin1String("=\"");
    appendEscaped(out, value, form);
    out += QLatin1Char('"');
}

void appendFieldElement(QString& out, const PacketField& f, PacketForm form)
{
    out += QLatin1String("<FIELD");
    const QString attr = f.attrName();
    // fieldname appears only when the attribute name differs from the field's name; otherwise
    // attrname stands for both.
    if (attr != f.name)
        appendAttr(out, QStringLiteral("fieldname"), f.name, form);
    appendAttr(out, QStringLiteral("attrname"), attr, form);
    appendAttr(out, QStringLiteral("fieldtype"), typeName(f), form);
    const QString sub = subtypeName(f);
    if (!sub.isEmpty())
        appendAttr(out, QStringLiteral("SUBTYPE"), sub, form);
    using T = PacketFieldType;
    // Decimal fields state both numbers even when they are zero, while a memo or blob below leaves
    // WIDTH out when it is not positive. A String of width 20 gets WIDTH 20 and a WideString of
    // width 20 gets 40.
    if (f.type == T::Fixed || f.type == T::FixedFmt) {
        appendAttr(out, QStringLiteral("DECIMALS"), QString::number(f.decimals), form);
        appendAttr(out, QStringLiteral("WIDTH"), QString::number(f.width), form);
    } else if (f.type == T::String) {
        appendAttr(out, QStringLiteral("WIDTH"), QString::number(f.effectiveWidth()), form);
    } else if (f.type == T::WideString) {
        // the engine counts the width of a wide text in bytes
        appendAttr(out, QStringLiteral("WIDTH"), QString::number(f.effectiveWidth() * 2), form);
    } else if (f.type == T::Memo || f.type == T::Blob) {
        if (f.width > 0)
            appendAttr(out, QStringLiteral("WIDTH"), QString::number(f.width), form);
    }
    // The flags are written only when set, so a missing attribute means false.
    if (f.required)
        appendAttr(out, QStringLiteral("required"), QStringLiteral("true"), form);
    if (f.readOnly)
        appendAttr(out, QStringLiteral("readonly"), QStringLiteral("true"), form);
    if (f.hidden)
        appendAttr(out, QStringLiteral("hidden"), QStringLiteral("true"), form);
    out += QLatin1String("/>");
}

// The milliseconds follow the seconds with no separator and are padded to three digits: 14:05:09
// and 7 ms gives "14:05:09007".
QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

} // namespace

// Uses the UTF-8 form, so characters outside Windows-1252 stay as they are instead of becoming
// references.
QString packetFieldElement(const PacketField& f)
{
    QString out;
    appendFieldElement(out, f, PacketForm::Utf8);
    return out;
}

// The text comes back unescaped, and null is not treated apart: the row writers skip null values
// before calling this and escape the result afterwards.
QString packetValueText(const PacketField& f, const QVariant& v)
{
    using T = PacketFieldType;
    switch (f.type) {
    case T::String:
    case T::WideString:
    case T::Memo:
    case T::Money:
    case T::Fixed:
    case T::FixedFmt:
        // Money and fixed values keep the text the variant gives; nothing is rounded to the
        // field's decimals here.
        return v.toString();
    case T::Integer:
    case T::SmallInt:
    case T::ShortInt:
    case T::Byte:
    case T::Word:
    case T::LongWord:
    case T::LargeInt:
        // A signed 64-bit number holds the whole range of each of these types, the unsigned 32-bit
        // maximum 4294967295 included.
        return QString::number(v.toLongLong());
    case T::Boolean:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case T::Float:
        // The shortest text that reads back as the same double: 0.1 gives "0.1", not a tail of 17
        // digits.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case T::Date:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case T::Time:
        return timeText(v.toTime());
    case T::DateTime: {
        const QDateTime dt = v.toDateTime();
        // 5 March 2024 at 14:05:09 and 7 ms gives "20240305T14:05:09007".
        return dt.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + timeText(dt.time());
    }
    case T::Blob:
        // The bytes travel as Base64 on one line: 01 02 03 becomes "AQID".
        return QString::fromLatin1(v.toByteArray().toBase64());
    }
    return {};
}

namespace {

QByteArray encodeText(const QString& text, PacketForm form)
{
    return form == PacketForm::Utf8 ? text.toUtf8() : cp1252::encode(text);
}

// `log` is a flat list of numbers, three for each change, as writePacket builds it. The text ends
// with ROWDATA open, which PacketStreamEncoder::tail closes.
QByteArray headText(const QList<PacketField>& fields, const QStringList& log, PacketForm form)
{
    QString head;
    head += form == PacketForm::Utf8 ? QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  ")
                                     : QLatin1String("<?xml version=\"1.0\" standalone=\"yes\"?>  ");
    head += QLatin1String("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    for (const PacketField& f : fields) {
        // A field name is refused here, unlike a value, whose missing characters appendEscaped
        // replaces with references. The check runs before any row is formatted.
        if (form == PacketForm::Plain && !cp1252::canEncode(f.name))
            throw PacketError(QStringLiteral("O nome do campo \"%1\" não pode ser gravado em WIN1252.").arg(f.name));
        appendFieldElement(head, f, form);
    }
    head += QLatin1String("</FIELDS>");
    if (log.isEmpty())
        head += QLatin1String("<PARAMS/>");
    else
        head += QLatin1String("<PARAMS CHANGE_LOG=\"") + log.join(QLatin1Char(' ')) + QLatin1String("\"/>");
    head += QLatin1String("</METADATA><ROWDATA>");
    return encodeText(head, form);
}

} // namespace

namespace {

// Whether an ASCII character has an escape (escapeOf), told without asking it of each one.
constexpr std::array<bool, 0x80> asciiEscaped = [] {
    // Filled at compile time from escapeOf, so the two cannot drift apart. It has 128 entries: an
    // index must be tested against 0x80 first.
    std::array<bool, 0x80> t{};
    for (char16_t c = 0; c < 0x80; ++c)
        t[c] = !escapeOf(c).isEmpty();
    return t;
}();

// The attribute value's text escaped as appendEscaped does and encoded in UTF-8 as QString::toUtf8
// does (a surrogate without its pair becomes "?"), straight into the file's bytes.
void appendEscapedUtf8(QByteArray& out, QStringView s)
{
    const char16_t* p = s.utf16();
    const qsizetype n = s.size();
    // Room for the longest form of every character (an escape of six bytes), cut to what was written.
    const qsizetype start = out.size();
    // Six bytes per UTF-16 unit is enough for any input: the longest escapes, such as "&quot;",
    // take six, a lone unit at most three in UTF-8, and a pair four for its two units. The writes
    // below are not bounds-checked and rely on this.
    out.resize(start + 6 * n);
    // Taken after the resize, which may move the buffer. `out` must not be resized again while `w`
    // is in use.
    char* const first = out.data();
    char* w = first + start;
    const auto put = [&w](const char* text, int len) {
        std::memcpy(w, text, std::size_t(len));
        w += len;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x80) {
            if (!asciiEscaped[c]) {
                *w++ = char(c);
            } else {
                const QLatin1String escape = escapeOf(c);
                put(escape.data(), int(escape.size()));
            }
        } else if (c < 0x800) {
            *w++ = char(0xc0 | (c >> 6));
            *w++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            *w++ = char(0xe0 | (c >> 12));
            *w++ = char(0x80 | ((c >> 6) & 0x3f));
            *w++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            // Reads the low half and steps over it in one go: D83D DE00 becomes U+1F600, written
            // as F0 9F 98 80.
            const char32_t u = QChar::surrogateToUcs4(c, p[++i]);
            *w++ = char(0xf0 | (u >> 18));
            *w++ = char(0x80 | ((u >> 12) & 0x3f));
            *w++ = char(0x80 | ((u >> 6) & 0x3f));
            *w++ = char(0x80 | (u & 0x3f));
        } else {
            *w++ = '?';
        }
    }
    // The length is measured from the start of the buffer, not from `start`, so what `out` held
    // before is kept. An empty text leaves `out` as it was.
    out.truncate(w - first);
}

} // namespace

struct PacketStreamEncoder::Impl
{
    // `fields`, `attrs` and `attrStarts` run in parallel: index i means the same field in each,
    // and in a row's value list. The constructor fills them once; the plain form reads `attrs`,
    // the UTF-8 form `attrStarts`.
    QList<PacketField> fields;
    QStringList attrs;
    QList<QByteArray> attrStarts; // ' NAME="' of each field, in UTF-8
    PacketForm form;
    QString row; // reused for every row

    // One ROW element: `state` 0 (unchanged) or the change log's state; with `onlyChangedFrom`,
    // only the fields that differ from it (the second half of a modified row). `checked`: the
    // values are the packet's own, each checked as it was set (PacketRow::checked), written as
    // they are; any other is checked here.
    void write(QByteArray& out, const QList<QVariant>& values, int state, int rowNumber,
               const QList<QVariant>* onlyChangedFrom, bool checked = false)
    {
        // Normalizes one value for its field and, if it is refused, throws again with the row's
        // number added, so the user can find the record.
        const auto check = [this, rowNumber](int field, const QVariant& v) {
            try {
                return DataPacket::normalizeValue(fields.at(field), v);
            } catch (const PacketError& e) {
                throw PacketError(e.message() + QStringLiteral(" (registro %1)").arg(rowNumber));
            }
        };
        if (form == PacketForm::Utf8) {
            // The quick path takes whole rows only. A row of changes is normalized even when
            // checked, as the comparison is made between normalized values on both sides.
            if (checked && !onlyChangedFrom)
                writeUtf8Checked(out, values, state);
            else
                writeUtf8(out, values, state, check, onlyChangedFrom);
            return;
        }
        row.clear();
        row += QLatin1String("<ROW");
        if (state != 0)
            row += QLatin1String(" RowState=\"") + QString::number(state) + QLatin1Char('"');
        for (int i = 0; i < fields.size(); ++i) {
            // A value list shorter than the field list is allowed: value(i) yields an invalid
            // variant past its end.
            const QVariant v = check(i, values.value(i));
            if (onlyChangedFrom) {
                const QVariant o = check(i, onlyChangedFrom->value(i));
                // Nullness is compared as well because two variants can be equal while only one of
                // them is null, such as a null string and an empty one.
                if (o == v && o.isNull() == v.isNull())
                    continue;
                // In a row of changes a missing attribute means "not changed", so clearing must be
                // written out: if only CPF goes from "1" to null, the row is <ROW RowState="8"
                // CPF=""/>.
                if (v.isNull()) { // a value cleared by the change
                    row += QLatin1Char(' ') + attrs.at(i) + QLatin1String("=\"\"");
                    continue;
                }
            }
            // In a whole row, null is expressed by leaving the attribute out.
            if (v.isNull())
                continue;
            row += QLatin1Char(' ') + attrs.at(i) + QLatin1String("=\"");
            appendEscaped(row, packetValueText(fields.at(i), v), form);
            row += QLatin1Char('"');
        }
        row += QLatin1String("/>");
        // `out` is touched only here, once the whole row is ready, so a refused value leaves it
        // unchanged.
        out += encodeText(row, form);
    }

    // The same ROW in the UTF-8 form, written into `out` as it is made: a text is escaped and
    // encoded from the value itself. Nothing of the row stays in `out` when a value is refused.
    template <typename Check>
    void writeUtf8(QByteArray& out, const QList<QVariant>& values, int state, const Check& check,
                   const QList<QVariant>* onlyChangedFrom)
    {
        // Marks where this row begins, so that the handler below can cut a half-written row off
        // before passing the exception on.
        const qsizetype start = out.size();
        try {
            out += "<ROW";
            if (state != 0) {
                out += " RowState=\"";
                out += QByteArray::number(state);
                out += '"';
            }
            // Stands in for values past the end of a short list, as value(i) does in the plain
            // form, but without copying the ones that exist.
            static const QVariant none;
            for (int i = 0; i < fields.size(); ++i) {
                const QVariant v = check(i, i < values.size() ? values.at(i) : none);
                if (onlyChangedFrom) {
                    const QVariant o = check(i, i < onlyChangedFrom->size() ? onlyChangedFrom->at(i) : none);
                    if (o == v && o.isNull() == v.isNull())
                        continue;
                    if (v.isNull()) { // a value cleared by the change
                        out += attrStarts.at(i);
                        out += '"';
                        continue;
                    }
                }
                if (v.isNull())
                    continue;
                appendValueUtf8(out, i, v);
            }
            out += "/>";
        } catch (...) {
            out.truncate(start);
            throw;
        }
    }

    // The same ROW of values the packet checked as they were set: each written from where it is.
    void writeUtf8Checked(QByteArray& out, const QList<QVariant>& values, int state)
    {
        out += "<ROW";
        if (state != 0) {
            out += " RowState=\"";
            out += QByteArray::number(state);
            out += '"';
        }
        // Fields without a value are left out like nulls, and values beyond the last field are
        // ignored.
        const qsizetype n = std::min<qsizetype>(fields.size(), values.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QVariant& v = values.at(i);
            if (!v.isNull())
                appendValueUtf8(out, int(i), v);
        }
        out += "/>";
    }

    // ' NAME="value"' of a value that is not null.
    void appendValueUtf8(QByteArray& out, int i, const QVariant& v)
    {
        out += attrStarts.at(i);
        // A string is read in place, without a copy; the cast is valid only because the type was
        // just tested. Blob is kept out of this path since its content must become Base64 even
        // when held as a string: "abc" has to go out as "YWJj".
        if (v.typeId() == QMetaType::QString && fields.at(i).type != PacketFieldType::Blob)
            appendEscapedUtf8(out, *static_cast<const QString*>(v.constData()));
        else
            appendEscapedUtf8(out, packetValueText(fields.at(i), v));
        out += '"';
    }
};

// Prepares the attribute names once, since every row repeats them. For a field NOME, the stored
// start is ' NOME="', and appendValueUtf8 adds the value and the closing quote.
PacketStreamEncoder::PacketStreamEncoder(const QList<PacketField>& fields, PacketForm form) : d(std::make_unique<Impl>())
{
    d->fields = fields;
    d->form = form;
    for (const PacketField& f : fields) {
        d->attrs.append(f.attrName());
        d->attrStarts.append(' ' + d->attrs.constLast().toUtf8() + "=\"");
    }
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
PacketStreamEncoder::~PacketStreamEncoder() = default;

QByteArray PacketStreamEncoder::head() const
{
    // The change log is empty because both appendRow overloads write rows without a RowState.
    return headText(d->fields, {}, d->form);
}

void PacketStreamEncoder::appendRow(QByteArray& out, const QList<QVariant>& values, int rowNumber)
{
    d->write(out, values, 0, rowNumber, nullptr);
}

// Writes the row's current values; its status and original values are not consulted. The `checked`
// flag lets the UTF-8 form skip normalization.
void PacketStreamEncoder::appendRow(QByteArray& out, const PacketRow& row, int rowNumber)
{
    d->write(out, row.values, 0, rowNumber, nullptr, row.checked);
}

QByteArray PacketStreamEncoder::tail()
{
    // Pure ASCII, so the same bytes serve both forms.
    return QByteArrayLiteral("</ROWDATA></DATAPACKET>");
}

QByteArray writePacket(const DataPacket& p, PacketForm form)
{
    if (p.releasedRows() > 0)
        throw PacketError(QStringLiteral("O pacote de dados já entregou %1 registro(s) a um arquivo gravado aos "
                                         "poucos; não pode ser gravado de uma vez.")
                              .arg(p.releasedRows()));
    // The change log names the rows by their position in the file (from 1): it depends on the
    // rows' states only, so it is known before any row is written, and each row goes into the
    // file's bytes as soon as it is formatted (a large file is held once, encoded).
    QStringList log;
    {
        // Counts ROW elements, not records. An unchanged, a modified and an inserted row plus one
        // deleted row take entries 1, 2-3, 4 and 5, and the log reads "3 2 8 4 0 4 5 0 2": entry,
        // the entry it replaces (0 for none), state.
        int entry = 0;
        for (const PacketRow& r : p.rows()) {
            switch (r.status) {
            case PacketRowStatus::Unchanged:
                ++entry;
                break;
            case PacketRowStatus::Inserted:
                ++entry;
                log << QString::number(entry) << QStringLiteral("0") << QStringLiteral("4");
                break;
            case PacketRowStatus::Modified:
                // A modified row takes two entries, the original first; the log names the second
                // and points back to the first.
                entry += 2;
                log << QString::number(entry) << QString::number(entry - 1) << QStringLiteral("8");
                break;
            }
        }
        // Deleted rows are numbered after all the others, so the writing loops below must keep the
        // same order or the log would point at the wrong rows.
        for (qsizetype d = 0; d < p.deletedRows().size(); ++d) {
            ++entry;
            log << QString::number(entry) << QStringLiteral("0") << QStringLiteral("2");
        }
    }

    QByteArray out = headText(p.fields(), log, form);
    // A rough guess of 24 bytes per field plus as much for the row itself: 10 rows of 4 fields
    // reserve 1200 bytes. A longer packet still grows as needed. The cast keeps the product in 64
    // bits on 64-bit platforms.
    out.reserve(out.size() + qsizetype(p.rowCount()) * 24 * (p.fieldCount() + 1));
    PacketStreamEncoder encoder(p.fields(), form);
    // Goes to Impl directly because the public appendRow cannot set a row state.
    PacketStreamEncoder::Impl& w = *encoder.d;
    // Counts records for the error messages, so it falls behind the log's entries after a modified
    // row, which adds one here and two there.
    int rowNumber = 0;
    for (const PacketRow& r : p.rows()) {
        ++rowNumber;
        switch (r.status) {
        case PacketRowStatus::Unchanged:
            w.write(out, r.values, 0, rowNumber, nullptr, r.checked);
            break;
        case PacketRowStatus::Inserted:
            w.write(out, r.values, 4, rowNumber, nullptr, r.checked);
            break;
        case PacketRowStatus::Modified:
            // The original must come directly before its change, as the log refers to it as entry
            // - 1.
            w.write(out, r.original, 1, rowNumber, nullptr, r.checked);
            w.write(out, r.values, 8, rowNumber, &r.original, r.checked);
            break;
        }
    }
    for (const QList<QVariant>& d : p.deletedRows()) {
        ++rowNumber;
        // Deleted rows are plain value lists without a `checked` flag, so they are always
        // normalized.
        w.write(out, d, 2, rowNumber, nullptr);
    }
    out += PacketStreamEncoder::tail();
    // Gives back the spare capacity left by the reserve and by the six-fold room that
    // appendEscapedUtf8 asks for.
    out.squeeze();
    return out;
}

void savePacketFile(const DataPacket& p, const QString& path, PacketForm form)
{
    const QByteArray bytes = writePacket(p, form); // every check happens before the file is touched
    QString erro;
    // A failed write is reported as PacketError with the text GravarArquivo left in `erro`, so
    // callers handle one exception type for bad data and for file errors.
    if (!gravacao::GravarArquivo(path, bytes, &erro))
        throw PacketError(erro);
}
