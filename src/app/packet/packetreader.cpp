/*
 * Turns an XML data packet, from a file or from bytes in memory, into a DataPacket with its
 * fields, rows and row changes. loadPacketFile peeks at the start of the file; when the text is
 * UTF-8 it checks the whole file in blocks, rewinds and parses straight from it, and otherwise it
 * passes the bytes to readPacket, which can decode them to text first. Both routes end in
 * lerPacote, which collects the rows as RawRow entries, pairs changes with their originals and
 * only then fills the packet. Content that breaks the format is reported by throwing PacketError.
 */
#include "app/packet/packetreader.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The result starts with a space, so it can follow "O arquivo" directly; with no source it is
// empty and the sentence still reads well.
QString where(const QString& source)
{
    return source.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(QDir::toNativeSeparators(source));
}

// Because it never returns, functions with a result, such as decodePacket and lidoComoUtf8, can
// end on a call to it without a return. The reason is set inside a sentence, so it is passed
// without a final period.
[[noreturn]] void malformed(const QString& source, const QString& why)
{
    // Both values go in one arg call, so a "%2" inside a path is not taken for a placeholder.
    throw PacketError(QStringLiteral("O arquivo%1 não é um pacote de dados XML válido: %2.").arg(where(source), why));
}

// Decodes UTF-8 a block at a time, letting each block's text go: a file of tens of megabytes is
// checked without being held again as text. Each block ends where a character starts.
class VerificaUtf8
{
public:
    // Decodes what is held plus the new block, up to a point that cuts no character, and holds the
    // tail for the next call. With a block ending in E2 82, the first two bytes of a three-byte
    // character, both are held until the third arrives. A complete multibyte character at the very
    // end is held too, which does no harm.
    void bloco(QByteArrayView b)
    {
        m_resto.append(b.data(), b.size());
        qsizetype fim = m_resto.size();
        // Steps back over trailing continuation bytes (10xxxxxx). The limit of four keeps the tail
        // short even when the input is a long run of such bytes.
        while (fim > 0 && m_resto.size() - fim < 4 && (static_cast<unsigned char>(m_resto.at(fim - 1)) & 0xC0) == 0x80)
            --fim;
        if (fim > 0 && static_cast<unsigned char>(m_resto.at(fim - 1)) >= 0xC0)
            --fim; // the lead byte of a character the block cuts
        decodifica(QByteArrayView(m_resto).first(fim));
        m_resto.remove(0, fim);
    }
    // To be called once, after the last block: bytes still held are decoded as they are, so a
    // character cut off by the end of the input counts as an error.
    bool valido()
    {
        decodifica(m_resto);
        m_resto.clear();
        return !m_dec.hasError();
    }

private:
    void decodifica(QByteArrayView b)
    {
        // The decoder keeps its error mark, so after the first bad sequence the remaining blocks
        // are not worth decoding.
        if (!b.isEmpty() && !m_dec.hasError()) {
            // decode() only returns a lazy result; the conversion to QString is what runs the
            // decoder and sets hasError().
            const QString texto = m_dec.decode(b);
        }
    }
    // Stateless means nothing carries over between calls and an incomplete sequence at the end of
    // a call is an error, which is why bloco must cut between characters.
    QStringDecoder m_dec{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
    QByteArray m_resto;
};

// hasMultibyte is set when some byte is 0x80 or above, whether or not the bytes are valid; it
// tells real UTF-8 from plain ASCII, which passes the check as well.
bool validUtf8(const QByteArray& b, bool* hasMultibyte)
{
    VerificaUtf8 v;
    constexpr qsizetype Bloco = 1 << 20;
    for (qsizetype i = 0; i < b.size(); i += Bloco)
        v.bloco(QByteArrayView(b).sliced(i, std::min(Bloco, b.size() - i)));
    *hasMultibyte = false;
    for (char c : b)
        if (static_cast<unsigned char>(c) >= 0x80) {
            *hasMultibyte = true;
            break;
        }
    return v.valido();
}

// Turns the file's bytes into text: a byte-order mark or the declared encoding decides; a
// packet that declares none is the plain form, written in the Windows-1252 code page.
QString decodePacket(const QByteArray& raw, const QString& source)
{
    // A byte-order mark is tested before the declaration and wins over it. The mark is removed so
    // that it doesn't end up as a character in the text.
    if (raw.startsWith("\xEF\xBB\xBF")) {
        bool mb = false;
        const QByteArray b = raw.mid(3);
        if (!validUtf8(b, &mb))
            malformed(source, QStringLiteral("o conteúdo não está em UTF-8"));
        return QString::fromUtf8(b);
    }
    if (raw.startsWith("\xFF\xFE") || raw.startsWith("\xFE\xFF")) {
        QStringDecoder dec(raw.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString s = dec.decode(raw.mid(2));
        if (dec.hasError())
            malformed(source, QStringLiteral("o conteúdo não está em UTF-16"));
        return s;
    }
    static const QRegularExpression decl(QStringLiteral("^\\s*<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    // Latin-1 maps each byte to one character, so the declaration can be searched before the
    // encoding is known.
    const QString head = QString::fromLatin1(raw.left(200));
    const auto m = decl.match(head);
    const QString enc = m.hasMatch() ? m.captured(1).trimmed().toUpper() : QString();
    if (enc == QLatin1String("UTF-8") || enc == QLatin1String("UTF8")) {
        bool mb = false;
        if (!validUtf8(raw, &mb))
            malformed(source, QStringLiteral("o conteúdo não está em UTF-8"));
        return QString::fromUtf8(raw);
    }
    if (enc.isEmpty()) {
        // Without a declared encoding the text is Windows-1252; a hand-edited file saved as UTF-8
        // (valid UTF-8 with accents) is taken as such, a case Windows-1252 text never forms.
        bool mb = false;
        // Both conditions count: the bytes C3 A9 give valid UTF-8 with an accent, while a lone E9
        // before a quote is not valid and falls to Windows-1252. Plain ASCII takes that path as
        // well.
        if (validUtf8(raw, &mb) && mb)
            return QString::fromUtf8(raw);
        return cp1252::decode(raw);
    }
    // Latin-1 and ASCII are read with the Windows-1252 table, which agrees with them on printable
    // characters and also fills 0x80 to 0x9F.
    if (enc == QLatin1String("WINDOWS-1252") || enc == QLatin1String("CP1252") || enc == QLatin1String("ISO-8859-1")
        || enc == QLatin1String("LATIN1") || enc == QLatin1String("US-ASCII"))
        return cp1252::decode(raw);
    malformed(source, QStringLiteral("a codificação \"%1\" não é suportada").arg(m.captured(1)));
}

// Names match in any letter case and the first match wins. A missing attribute and an empty one
// both give an empty string; hasAttr tells them apart.
QString attr(const QXmlStreamAttributes& a, QLatin1String name)
{
    for (const QXmlStreamAttribute& x : a)
        if (x.name().compare(name, Qt::CaseInsensitive) == 0)
            return x.value().toString();
    return {};
}

bool hasAttr(const QXmlStreamAttributes& a, QLatin1String name)
{
    for (const QXmlStreamAttribute& x : a)
        if (x.name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Builds a field from a FIELD element. attrNameOut receives the attribute name that ROW elements
// use for the column, which can differ from the field's own name when fieldname is given. It is
// set only on success, since a missing attrname or an unknown type throws.
PacketField fieldFrom(const QXmlStreamAttributes& a, const QString& source, QString* attrNameOut)
{
    using T = PacketFieldType;
    const QString attrname = attr(a, QLatin1String("attrname"));
    const QString fieldname = attr(a, QLatin1String("fieldname"));
    if (attrname.isEmpty())
        malformed(source, QStringLiteral("há um elemento FIELD sem o atributo attrname"));
    const QString type = attr(a, QLatin1String("fieldtype"));
    const QString sub = attr(a, QLatin1String("subtype"));
    // A missing or non-numeric width gives 0; the caller checks separately that String fields
    // carry the attribute.
    const int width = attr(a, QLatin1String("width")).toInt();
    PacketField f;
    f.name = fieldname.isEmpty() ? attrname : fieldname;
    f.width = width;
    f.decimals = attr(a, QLatin1String("decimals")).toInt();
    auto is = [&](const char* n) { return type.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    auto subIs = [&](const char* n) { return sub.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // Cleared where the chosen type already says what the subtype said, so the field doesn't carry
    // it twice.
    bool keepSub = true;
    if (is("string"))
        f.type = T::String;
    else if (is("string.uni")) {
        // The declared width is halved for this type: 40 becomes 20.
        f.type = T::WideString;
        f.width = width / 2;
    } else if (is("i4"))
        f.type = T::Integer;
    else if (is("i2"))
        f.type = T::SmallInt;
    else if (is("i1"))
        f.type = T::ShortInt;
    else if (is("ui1"))
        f.type = T::Byte;
    else if (is("ui2"))
        f.type = T::Word;
    else if (is("ui4"))
        f.type = T::LongWord;
    else if (is("i8"))
        f.type = T::LargeInt;
    else if (is("boolean"))
        f.type = T::Boolean;
    else if (is("r8") && subIs("Money")) {
        // This test must come before the general r8 one, which would otherwise take money fields
        // as Float.
        f.type = T::Money;
        keepSub = false;
    } else if (is("r8") || is("r4"))
        f.type = T::Float;
    else if (is("fixed"))
        f.type = T::Fixed;
    else if (is("fixedFMT"))
        f.type = T::FixedFmt;
    else if (is("date"))
        f.type = T::Date;
    else if (is("time"))
        f.type = T::Time;
    else if (is("dateTime") || is("SQLdateTime"))
        f.type = T::DateTime;
    else if (is("bin.hex") && (subIs("Text") || subIs("WideText"))) {
        // Text and WideText both become Memo, so the subtype is kept for WideText alone to tell
        // them apart. The test has to precede the plain bin.hex branch, which gives Blob.
        f.type = T::Memo;
        keepSub = subIs("WideText");
    } else if (is("bin.hex")) {
        f.type = T::Blob;
        keepSub = !sub.isEmpty() && !subIs("Binary");
    } else
        malformed(source, QStringLiteral("o campo \"%1\" tem o tipo \"%2\", que não é suportado").arg(f.name, type));
    if (keepSub)
        f.subtype = sub;
    // Only "true", in any letter case, sets a flag; a missing attribute or any other value leaves
    // it false.
    auto flag
        = [&](const char* n) { return attr(a, QLatin1String(n)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0; };
    f.required = flag("required");
    f.readOnly = flag("readonly");
    f.hidden = flag("hidden");
    *attrNameOut = attrname;
    return f;
}

// Whether the parser reads the file's bytes as they are, a block at a time (UTF-8 that the
// parser takes by itself: a byte-order mark or a declaration of UTF-8 at the very start, or no
// declaration at all), checked as decodePacket checks them; otherwise decodePacket makes the
// text first.
bool lidoComoUtf8(QByteArrayView inicio, const std::function<bool()>& valido, const QString& source)
{
    // inicio may be just the first bytes of the input, so it serves to look at the mark and the
    // declaration; the content itself is judged by valido.
    QByteArrayView corpo(inicio);
    const bool bom = corpo.startsWith("\xEF\xBB\xBF");
    if (bom)
        corpo = corpo.sliced(3);
    // Leading blanks, UTF-16 and empty input stop here and go to decodePacket or to the check for
    // empty content.
    if (corpo.isEmpty() || corpo.at(0) != '<')
        return false;
    static const QRegularExpression decl(QStringLiteral("^<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
    const QString head = QString::fromLatin1(corpo.first(std::min<qsizetype>(200, corpo.size())));
    const auto m = decl.match(head);
    const bool declarada = head.startsWith(QLatin1String("<?xml"));
    // A declaration spelled "UTF8" counts as another encoding here, which merely sends it to
    // decodePacket, where that spelling is accepted.
    const bool outra = m.hasMatch() && m.captured(1).trimmed().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0;
    if (outra || (!bom && declarada && !m.hasMatch()))
        return false;
    // Called last because it may read the whole file; the cheap tests above have already settled
    // the other cases.
    if (valido())
        return true;
    // Without a mark or a declaration the plain form's Windows-1252 text is read as such.
    if (!bom && !declarada)
        return false;
    malformed(source, QStringLiteral("o conteúdo não está em UTF-8"));
}

// Returns an invalid QTime for text it can't read, which parseValue tests for.
QTime parseTime(const QString& s)
{
    // HH:MM:SS followed by the milliseconds ("10:20:30000"), or the ISO form
    if (s.size() >= 8) {
        QTime t = QTime::fromString(s.left(8), QStringLiteral("hh:mm:ss"));
        if (!t.isValid())
            return {};
        QString rest = s.mid(8);
        if (rest.startsWith(QLatin1Char('.')) || rest.startsWith(QLatin1Char(',')))
            rest = rest.mid(1);
        if (rest.isEmpty())
            return t;
        bool ok = false;
        const int ms = rest.left(3).toInt(&ok);
        if (!ok || rest.size() > 3)
            return {};
        // One or two digits are a fraction of a second, not a count of milliseconds: "5" gives
        // 500, "25" gives 250 and "125" gives 125.
        return t.addMSecs(rest.size() == 3 ? ms : rest.size() == 2 ? ms * 10 : ms * 100);
    }
    return {};
}

// Converts the packet's own notations here and leaves the rest, including dates and times it can't
// read, to DataPacket::normalizeValue. Empty text doesn't get here, since lerPacote stores it as
// null. A PacketError thrown here is caught there and rethrown with the row number.
QVariant parseValue(const PacketField& f, const QString& s)
{
    using T = PacketFieldType;
    switch (f.type) {
    case T::Boolean:
        if (s == QLatin1String("1"))
            return true;
        if (s == QLatin1String("0"))
            return false;
        return DataPacket::normalizeValue(f, s, false);
    case T::Date: {
        // A hyphen in the first ten characters picks the ISO form, "2024-01-31"; otherwise the
        // first eight are read, "20240131". Anything after the date is ignored.
        const QDate d = QDate::fromString(s.left(10).contains(QLatin1Char('-')) ? s.left(10) : s.left(8),
                                          s.left(10).contains(QLatin1Char('-')) ? QStringLiteral("yyyy-MM-dd")
                                                                                : QStringLiteral("yyyyMMdd"));
        return DataPacket::normalizeValue(f, d.isValid() ? QVariant(d) : QVariant(s), false);
    }
    case T::Time: {
        const QTime t = parseTime(s);
        if (!t.isValid())
            return DataPacket::normalizeValue(f, s, false);
        return t;
    }
    case T::DateTime: {
        const int tpos = s.indexOf(QLatin1Char('T'));
        const QString ds = tpos < 0 ? s : s.left(tpos);
        QDate d = QDate::fromString(ds, ds.contains(QLatin1Char('-')) ? QStringLiteral("yyyy-MM-dd")
                                                                      : QStringLiteral("yyyyMMdd"));
        // Without a "T" the whole text is the date and the time is midnight;
        // "20240131T10:20:30000" splits into date and time at the letter.
        QTime t = tpos < 0 ? QTime(0, 0) : parseTime(s.mid(tpos + 1));
        if (!d.isValid() || !t.isValid())
            return DataPacket::normalizeValue(f, s, false);
        return QDateTime(d, t);
    }
    case T::Blob: {
        // The strict option makes a bad character an error; the default decoding would skip it and
        // give altered data.
        const auto r = QByteArray::fromBase64Encoding(s.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r)
            throw PacketError(QStringLiteral("O conteúdo binário do campo \"%1\" não está em base64.").arg(f.name));
        return DataPacket::normalizeValue(f, *r, false);
    }
    default:
        return DataPacket::normalizeValue(f, s, false);
    }
}

// A row as read from the file, held until all rows are known, because a change can only be
// completed once its original has been found.
struct RawRow
{
    // Bits from RowState, as tested below: 1 original, 2 deleted, 4 inserted, 8 change. Zero, when
    // the attribute is absent, is an ordinary row.
    int state = 0;
    QList<QVariant> values; // one per field; null where the row has no attribute
    QList<int> present;     // a change (RowState 8): the fields it holds, null ones too
    int line = 0;
};

// Equal texts of a column share one copy: a file repeats its dates, accounts, histories and
// codes on thousands of rows. A column whose texts keep differing (amounts, numbers) stops
// taking new ones once it holds Limite of them.
class TextosRepetidos
{
public:
    explicit TextosRepetidos(int campos) : m_porCampo(campos) {}
    // Returns the stored copy of an equal text, whose buffer QString shares by reference count, so
    // rows stay valid after this object is gone. Values that aren't strings pass through. Once the
    // column is full, known texts are still shared and new ones come back as they are.
    QVariant compartilhado(int campo, const QVariant& v)
    {
        if (v.typeId() != QMetaType::QString)
            return v;
        QHash<QString, QString>& textos = m_porCampo[campo];
        const QString s = v.toString();
        const auto it = textos.constFind(s);
        if (it != textos.cend())
            return QVariant(*it);
        if (textos.size() < Limite)
            textos.insert(s, s);
        return v;
    }

private:
    static constexpr qsizetype Limite = 10000;
    QList<QHash<QString, QString>> m_porCampo;
};

} // namespace

namespace {

DataPacket lerPacote(QXmlStreamReader& x, const QString& source);

} // namespace

// Takes the whole content in memory; source is used only in messages and may be empty. Empty or
// blank content is refused before any decoding.
DataPacket readPacket(const QByteArray& bytes, const QString& source)
{
    if (bytes.trimmed().isEmpty())
        malformed(source, QStringLiteral("o conteúdo está vazio"));
    // UTF-8 goes to the parser as bytes, decoded as it reads them: the file is not held again
    // as text beside its rows.
    if (lidoComoUtf8(
            bytes,
            [&bytes] {
                bool mb = false;
                return validUtf8(bytes, &mb);
            },
            source)) {
        // The parser reads from this buffer while lerPacote runs, so it must stay alive until that
        // call returns.
        QBuffer dispositivo;
        dispositivo.setData(bytes);
        dispositivo.open(QIODevice::ReadOnly);
        QXmlStreamReader x(&dispositivo);
        return lerPacote(x, source);
    }
    QString text = decodePacket(bytes, source);
    // The declaration has done its work; the parser reads text, not bytes.
    static const QRegularExpression declRe(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    text.remove(declRe);
    QXmlStreamReader x(text);
    return lerPacote(x, source);
}

namespace {

// Works in three passes: read the fields and rows, pair each change with its original, then fill
// the packet. The reader must be at the start of the document.
DataPacket lerPacote(QXmlStreamReader& x, const QString& source)
{
    DataPacket p;
    QHash<QString, int> byAttr;
    QList<RawRow> raw;
    QString changeLog;
    bool haveMeta = false, haveFields = false, haveRowData = false;

    try {
        if (!x.readNextStartElement())
            malformed(source, x.hasError() ? x.errorString() : QStringLiteral("falta o elemento DATAPACKET"));
        if (x.name() != QLatin1String("DATAPACKET"))
            malformed(source, QStringLiteral("o elemento principal é \"%1\" e não DATAPACKET").arg(x.name().toString()));
        // readNextStartElement returns false at the end of the enclosing element, so each branch
        // must consume its element entirely, by a nested loop or skipCurrentElement, or the loops
        // would lose their level.
        while (x.readNextStartElement()) {
            if (x.name() == QLatin1String("METADATA")) {
                haveMeta = true;
                while (x.readNextStartElement()) {
                    if (x.name() == QLatin1String("FIELDS")) {
                        haveFields = true;
                        while (x.readNextStartElement()) {
                            if (x.name() != QLatin1String("FIELD"))
                                malformed(source,
                                          QStringLiteral("elemento \"%1\" inesperado em FIELDS").arg(x.name().toString()));
                            QString an;
                            const PacketField f = fieldFrom(x.attributes(), source, &an);
                            if (f.type == PacketFieldType::String && !hasAttr(x.attributes(), QLatin1String("width")))
                                malformed(source, QStringLiteral("o campo texto \"%1\" não tem WIDTH").arg(f.name));
                            if (byAttr.contains(an))
                                malformed(source, QStringLiteral("o campo \"%1\" está definido mais de uma vez").arg(an));
                            // Maps the attribute name to the field's index in the packet, the same
                            // index used in RawRow::values.
                            byAttr.insert(an, p.addField(f));
                            x.skipCurrentElement(); // no nested field lists in the packets we read
                        }
                    } else if (x.name() == QLatin1String("PARAMS")) {
                        changeLog = attr(x.attributes(), QLatin1String("CHANGE_LOG"));
                        x.skipCurrentElement();
                    } else {
                        x.skipCurrentElement();
                    }
                }
            } else if (x.name() == QLatin1String("ROWDATA")) {
                // Rows are sized and their values converted by the field definitions, so the
                // fields have to be known first.
                if (!haveFields)
                    malformed(source, QStringLiteral("ROWDATA antes da definição dos campos"));
                haveRowData = true;
                TextosRepetidos textos(p.fieldCount());
                QList<int> presentes; // the row's attributes; kept only for a change
                while (x.readNextStartElement()) {
                    if (x.name() != QLatin1String("ROW"))
                        malformed(source, QStringLiteral("elemento \"%1\" inesperado em ROWDATA").arg(x.name().toString()));
                    RawRow r;
                    r.line = int(x.lineNumber());
                    r.values.resize(p.fieldCount());
                    presentes.clear();
                    const int rowNo = int(raw.size()) + 1;
                    for (const QXmlStreamAttribute& a : x.attributes()) {
                        const QString name = a.name().toString();
                        // RowState is the row's state, not a column, so it is taken out before the
                        // search for a field.
                        if (name == QLatin1String("RowState")) {
                            bool ok = false;
                            r.state = a.value().toInt(&ok);
                            if (!ok || r.state < 0 || r.state > 255)
                                malformed(source, QStringLiteral("RowState \"%1\" inválido no registro %2")
                                                      .arg(a.value().toString())
                                                      .arg(rowNo));
                            continue;
                        }
                        // The exact name is tried first through the hash; the slower scan that
                        // ignores letter case runs only when that fails.
                        int fi = byAttr.value(name, -1);
                        if (fi < 0) {
                            for (auto it = byAttr.cbegin(); it != byAttr.cend(); ++it)
                                if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                                    fi = it.value();
                        }
                        if (fi < 0)
                            throw PacketError(QStringLiteral("O arquivo%1 tem no registro %2 o campo \"%3\", que não está "
                                                             "definido no pacote de dados.")
                                                  .arg(where(source))
                                                  .arg(rowNo)
                                                  .arg(name));
                        const QString v = a.value().toString();
                        try {
                            // An empty attribute becomes null but is still listed as present, so a
                            // change can set a field to null. An absent one is null too, but not
                            // listed, and the change keeps the original's value.
                            r.values[fi] = v.isEmpty() ? QVariant() : textos.compartilhado(fi, parseValue(p.field(fi), v));
                            presentes.append(fi);
                        } catch (const PacketError& e) {
                            throw PacketError(
                                QStringLiteral("Arquivo%1, registro %2: %3").arg(where(source)).arg(rowNo).arg(e.message()));
                        }
                    }
                    if (r.state & 8)
                        r.present = presentes;
                    raw.append(std::move(r));
                    x.skipCurrentElement();
                }
            } else {
                x.skipCurrentElement();
            }
        }
        // The loops above also stop when the parser fails, so an error must be looked for here or
        // a truncated file would pass as a shorter packet.
        if (x.hasError())
            malformed(
                source,
                QStringLiteral("%1 (linha %2, coluna %3)").arg(x.errorString()).arg(x.lineNumber()).arg(x.columnNumber()));
        // nothing but blanks may follow the packet
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() || (x.isCharacters() && !x.isWhitespace()))
                malformed(source, QStringLiteral("há conteúdo depois de DATAPACKET"));
        }
        // A premature end is let through only at this point; one inside DATAPACKET was already
        // refused above.
        if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            malformed(
                source,
                QStringLiteral("%1 (linha %2, coluna %3)").arg(x.errorString()).arg(x.lineNumber()).arg(x.columnNumber()));
    } catch (const PacketError&) {
        throw;
    }
    if (!haveMeta || !haveFields)
        malformed(source, QStringLiteral("faltam METADATA e FIELDS"));
    if (!haveRowData)
        malformed(source, QStringLiteral("falta o elemento ROWDATA"));

    // Pair each change (RowState 8) with its original row (RowState 1): by the change log when
    // there is one, else the nearest original before it.
    QHash<int, int> originalOf; // entry index (0-based) -> original entry index
    if (!changeLog.trimmed().isEmpty()) {
        // The log is a list of triples: the entry, its original and the kind, with entries counted
        // from 1. "2 1 8" makes row index 1 a change of row index 0.
        const QStringList parts = changeLog.simplified().split(QLatin1Char(' '));
        if (parts.size() % 3 != 0)
            malformed(source, QStringLiteral("CHANGE_LOG incompleto"));
        for (int i = 0; i + 2 < parts.size(); i += 3) {
            bool ok1 = false, ok2 = false, ok3 = false;
            const int a = parts.at(i).toInt(&ok1), b = parts.at(i + 1).toInt(&ok2), k = parts.at(i + 2).toInt(&ok3);
            if (!ok1 || !ok2 || !ok3)
                malformed(source, QStringLiteral("CHANGE_LOG inválido"));
            // Triples without bit 8, or pointing outside the rows, are ignored; a change left
            // without a pair goes to the search below.
            if ((k & 8) && a >= 1 && a <= raw.size() && b >= 1 && b <= raw.size())
                originalOf.insert(a - 1, b - 1);
        }
    }
    QSet<int> usedOriginals;
    for (int i = 0; i < raw.size(); ++i) {
        const int s = raw.at(i).state;
        // Deleted and inserted take precedence over change, in the same order as in the loop that
        // fills the packet; the two must agree, since that loop looks up an original for each
        // change.
        if ((s & 2) || (s & 4) || !(s & 8))
            continue;
        if (!originalOf.contains(i)) {
            for (int j = i - 1; j >= 0; --j) {
                const int sj = raw.at(j).state;
                // An original already taken is passed over. With states 1, 1, 8, 8, the row at
                // index 2 takes index 1 and the row at index 3 takes index 0.
                if ((sj & 1) && !(sj & (2 | 4 | 8)) && !usedOriginals.contains(j)) {
                    originalOf.insert(i, j);
                    break;
                }
            }
        }
        if (!originalOf.contains(i))
            malformed(source, QStringLiteral("o registro alterado %1 não tem o registro original").arg(i + 1));
        usedOriginals.insert(originalOf.value(i));
    }

    // The rows go into the packet as they are (an original a change is paired with stays
    // until every change has taken it).
    const auto valores = [&](int i) { return usedOriginals.contains(i) ? raw.at(i).values : std::move(raw[i].values); };
    for (int i = 0; i < raw.size(); ++i) {
        const int s = raw.at(i).state;
        PacketRow row;
        if (s & 2) {
            p.addDeletedRow(valores(i));
            continue;
        }
        if (s & 4) {
            row.values = valores(i);
            row.status = PacketRowStatus::Inserted;
        } else if (s & 8) {
            // Starts from the original and overwrites just the fields the change holds: an
            // original of (10, "A") with a change that carries only the second field as "B" gives
            // (10, "B"), and the original values are kept beside it.
            row.original = raw.at(originalOf.value(i)).values;
            row.values = row.original;
            for (int f : raw.at(i).present)
                row.values[f] = raw.at(i).values.at(f);
            row.status = PacketRowStatus::Modified;
        } else if ((s & 1) && usedOriginals.contains(i)) {
            // Adding it here would show the row twice; the modified row appears at the position of
            // its change.
            continue; // shown through its change
        } else {
            row.values = valores(i);
        }
        p.appendRow(row);
    }
    return p;
}

} // namespace

DataPacket loadPacketFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw PacketError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    // UTF-8 is checked and parsed from the file a block at a time: neither the bytes nor the
    // text of a file of tens of megabytes are held beside its rows.
    const QByteArray inicio = f.peek(256);
    const auto valido = [&f] {
        VerificaUtf8 v;
        while (!f.atEnd()) {
            const QByteArray b = f.read(1 << 20);
            if (b.isEmpty())
                break;
            v.bloco(b);
        }
        // A read error ends the loop early, so it must count as failure; otherwise the part read
        // so far could pass for the whole file.
        const bool ok = v.valido() && f.error() == QFileDevice::NoError;
        // The check has consumed the file; without rewinding, the parser would start at its end.
        f.seek(0);
        return ok;
    };
    if (lidoComoUtf8(inicio, valido, path)) {
        QXmlStreamReader x(&f);
        return lerPacote(x, path);
    }
    f.seek(0);
    // The same test runs again in readPacket on the full bytes, and its outcome leads to
    // decodePacket. An empty file also comes this way and is reported there.
    return readPacket(f.readAll(), path);
}
