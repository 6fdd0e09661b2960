#include "app/packet/packetwriter.h"

#include "platform/gravacaoarquivo.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace {

// Escapes of the attribute values, as the court's importer expects them.
void appendEscaped(QString& out, const QString& s, PacketForm form)
{
    for (int i = 0; i < s.size(); ++i) {
        const QChar ch = s.at(i);
        switch (ch.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\r': out += QLatin1String("&#013;"); break;
        case '\n': out += QLatin1String("&#010;"); break;
        case '\t': out += QLatin1String("&#009;"); break;
        case '\\': out += QLatin1String("&#092;"); break;
        default:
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
}

QString typeName(const PacketField& f)
{
    using T = PacketFieldType;
    switch (f.type) {
    case T::String: return QStringLiteral("string");
    case T::WideString: return QStringLiteral("string.uni");
    case T::Integer: return QStringLiteral("i4");
    case T::SmallInt: return QStringLiteral("i2");
    case T::ShortInt: return QStringLiteral("i1");
    case T::Byte: return QStringLiteral("ui1");
    case T::Word: return QStringLiteral("ui2");
    case T::LongWord: return QStringLiteral("ui4");
    case T::LargeInt: return QStringLiteral("i8");
    case T::Boolean: return QStringLiteral("boolean");
    case T::Float: return QStringLiteral("r8");
    case T::Money: return QStringLiteral("r8");
    case T::Fixed: return QStringLiteral("fixed");
    case T::FixedFmt: return QStringLiteral("fixedFMT");
    case T::Date: return QStringLiteral("date");
    case T::Time: return QStringLiteral("time");
    case T::DateTime: return QStringLiteral("dateTime");
    case T::Memo: return QStringLiteral("bin.hex");
    case T::Blob: return QStringLiteral("bin.hex");
    }
    return {};
}

QString subtypeName(const PacketField& f)
{
    if (!f.subtype.isEmpty())
        return f.subtype;
    switch (f.type) {
    case PacketFieldType::Money: return QStringLiteral("Money");
    case PacketFieldType::Memo: return QStringLiteral("Text");
    case PacketFieldType::Blob: return QStringLiteral("Binary");
    default: return {};
    }
}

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
    if (attr != f.name)
        appendAttr(out, QStringLiteral("fieldname"), f.name, form);
    appendAttr(out, QStringLiteral("attrname"), attr, form);
    appendAttr(out, QStringLiteral("fieldtype"), typeName(f), form);
    const QString sub = subtypeName(f);
    if (!sub.isEmpty())
        appendAttr(out, QStringLiteral("SUBTYPE"), sub, form);
    using T = PacketFieldType;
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
    if (f.required)
        appendAttr(out, QStringLiteral("required"), QStringLiteral("true"), form);
    if (f.readOnly)
        appendAttr(out, QStringLiteral("readonly"), QStringLiteral("true"), form);
    if (f.hidden)
        appendAttr(out, QStringLiteral("hidden"), QStringLiteral("true"), form);
    out += QLatin1String("/>");
}

QString timeText(const QTime& t)
{
    return t.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("%1").arg(t.msec(), 3, 10, QLatin1Char('0'));
}

struct Checked
{
    const DataPacket& p;
    QVariant operator()(int field, const QVariant& v, int rowNumber) const
    {
        try {
            return DataPacket::normalizeValue(p.field(field), v);
        } catch (const PacketError& e) {
            throw PacketError(e.message() + QStringLiteral(" (registro %1)").arg(rowNumber));
        }
    }
};

} // namespace

QString packetValueText(const PacketField& f, const QVariant& v)
{
    using T = PacketFieldType;
    switch (f.type) {
    case T::String: case T::WideString: case T::Memo:
    case T::Money: case T::Fixed: case T::FixedFmt:
        return v.toString();
    case T::Integer: case T::SmallInt: case T::ShortInt: case T::Byte: case T::Word:
    case T::LongWord: case T::LargeInt:
        return QString::number(v.toLongLong());
    case T::Boolean:
        return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case T::Float:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case T::Date:
        return v.toDate().toString(QStringLiteral("yyyyMMdd"));
    case T::Time:
        return timeText(v.toTime());
    case T::DateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.date().toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('T') + timeText(dt.time());
    }
    case T::Blob:
        return QString::fromLatin1(v.toByteArray().toBase64());
    }
    return {};
}

QByteArray writePacket(const DataPacket& p, PacketForm form)
{
    const Checked check{p};
    QString out;
    out.reserve(4096 + p.rowCount() * 64 * (p.fieldCount() + 1));
    out += form == PacketForm::Utf8
        ? QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  ")
        : QLatin1String("<?xml version=\"1.0\" standalone=\"yes\"?>  ");
    out += QLatin1String("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    QStringList attrs;
    for (const PacketField& f : p.fields()) {
        if (form == PacketForm::Plain && !cp1252::canEncode(f.name))
            throw PacketError(QStringLiteral("O nome do campo \"%1\" não pode ser gravado em WIN1252.").arg(f.name));
        appendFieldElement(out, f, form);
        attrs.append(f.attrName());
    }
    out += QLatin1String("</FIELDS>");

    // Rows in file order with their states; the change log names them by position (from 1).
    QString rows;
    QStringList log;
    int entry = 0;
    auto writeRow = [&](const QList<QVariant>& values, int state, int rowNumber, const QList<QVariant>* onlyChangedFrom) {
        ++entry;
        rows += QLatin1String("<ROW");
        if (state != 0)
            rows += QLatin1String(" RowState=\"") + QString::number(state) + QLatin1Char('"');
        for (int i = 0; i < p.fieldCount(); ++i) {
            const QVariant v = check(i, values.value(i), rowNumber);
            if (onlyChangedFrom) {
                const QVariant o = check(i, onlyChangedFrom->value(i), rowNumber);
                if (o == v && o.isNull() == v.isNull())
                    continue;
                if (v.isNull()) { // a value cleared by the change
                    rows += QLatin1Char(' ') + attrs.at(i) + QLatin1String("=\"\"");
                    continue;
                }
            }
            if (v.isNull())
                continue;
            rows += QLatin1Char(' ') + attrs.at(i) + QLatin1String("=\"");
            appendEscaped(rows, packetValueText(p.field(i), v), form);
            rows += QLatin1Char('"');
        }
        rows += QLatin1String("/>");
        return entry;
    };

    int rowNumber = 0;
    for (const PacketRow& r : p.rows()) {
        ++rowNumber;
        switch (r.status) {
        case PacketRowStatus::Unchanged:
            writeRow(r.values, 0, rowNumber, nullptr);
            break;
        case PacketRowStatus::Inserted: {
            const int n = writeRow(r.values, 4, rowNumber, nullptr);
            log << QString::number(n) << QStringLiteral("0") << QStringLiteral("4");
            break;
        }
        case PacketRowStatus::Modified: {
            const int o = writeRow(r.original, 1, rowNumber, nullptr);
            const int n = writeRow(r.values, 8, rowNumber, &r.original);
            log << QString::number(n) << QString::number(o) << QStringLiteral("8");
            break;
        }
        }
    }
    for (const QList<QVariant>& d : p.deletedRows()) {
        ++rowNumber;
        const int n = writeRow(d, 2, rowNumber, nullptr);
        log << QString::number(n) << QStringLiteral("0") << QStringLiteral("2");
    }

    if (log.isEmpty())
        out += QLatin1String("<PARAMS/>");
    else
        out += QLatin1String("<PARAMS CHANGE_LOG=\"") + log.join(QLatin1Char(' ')) + QLatin1String("\"/>");
    out += QLatin1String("</METADATA><ROWDATA>");
    out += rows;
    out += QLatin1String("</ROWDATA></DATAPACKET>");
    return form == PacketForm::Utf8 ? out.toUtf8() : cp1252::encode(out);
}

void savePacketFile(const DataPacket& p, const QString& path, PacketForm form)
{
    const QByteArray bytes = writePacket(p, form); // every check happens before the file is touched
    QString erro;
    if (!gravacao::GravarArquivo(path, bytes, &erro))
        throw PacketError(erro);
}
