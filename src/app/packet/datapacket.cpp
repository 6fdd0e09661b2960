/*
 * Keeps a table of typed rows in memory, with an optional log of changes, and raises PacketError
 * for a value that does not fit its field. The setters translate the row number with checkRow and
 * pass the value through normalizeValue or the same text checks, so one form per field type is
 * stored. Rows, original values and deleted rows handed over whole are only resized to the field
 * count, and such rows are marked as not checked. The logged methods keep the values from before
 * the first change, until mergeChangeLog accepts the current state. takeRows hands the rows over
 * and advances m_released, so that row numbers keep counting from the first row ever added.
 */
#include "app/packet/datapacket.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QRegularExpression>
#include <QTime>

#include <limits>

// what() carries the message as UTF-8 bytes, while m_message keeps the QString itself.
PacketError::PacketError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

// ---------------------------------------------------------------------------------------------
// Windows-1252

namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same
// number, as Windows itself does, so that they survive a round trip.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gives the WIN1252 byte of a UTF-16 unit, or -1 when there is none. The euro sign 0x20AC is entry
// 0 of the table and gives 0x80, whereas the control U+0080 is not in the table and gives -1.
int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

namespace cp1252 {

bool canEncode(const QString& s, int* badPos)
{
    for (int i = 0; i < s.size(); ++i) {
        if (encodeChar(s.at(i).unicode()) < 0) {
            // The position counts UTF-16 units, so for a character outside the basic plane it is
            // that of its high surrogate.
            if (badPos)
                *badPos = i;
            return false;
        }
    }
    return true;
}

QByteArray encode(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    for (QChar ch : s) {
        // A character without a byte is written as '?', and one made of a surrogate pair becomes
        // two of them. Callers that must not lose text have to ask canEncode first.
        const int b = encodeChar(ch.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QString decode(const QByteArray& b)
{
    QString out;
    out.reserve(b.size());
    for (char c : b) {
        // The cast comes first because char may be signed, and a negative value would miss the
        // table. Byte 0x93 then reads entry 19, the opening double quote 0x201C.
        const auto u = static_cast<unsigned char>(c);
        out.append(u >= 0x80 && u < 0xA0 ? QChar(kHigh[u - 0x80]) : QChar(u));
    }
    return out;
}

} // namespace cp1252

// ---------------------------------------------------------------------------------------------
// Fields

QString PacketField::attrName() const
{
    // Several names can give the same attribute name: "A B" and "A(B" both become "A_B". addField
    // therefore compares this form as well as the declared name.
    QString a = name;
    for (QChar& c : a) {
        switch (c.unicode()) {
        case ' ':
        case '(':
        case ')':
        case '#':
        case '*':
        case '!':
        case '$':
        case '%':
        case '?':
            c = QLatin1Char('_');
            break;
        default:
            break;
        }
    }
    return a;
}

int PacketField::effectiveWidth() const
{
    // A text field declared without a width is limited to 20 characters, not left unlimited. Other
    // types return their width as declared.
    if ((type == PacketFieldType::String || type == PacketFieldType::WideString) && width <= 0)
        return 20;
    return width;
}

bool PacketField::isText() const
{
    return type == PacketFieldType::String || type == PacketFieldType::WideString || type == PacketFieldType::Memo;
}

// ---------------------------------------------------------------------------------------------
// Value checks

namespace {

QString q(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

[[noreturn]] void badValue(const PacketField& f, const QVariant& v, const QString& kind)
{
    // The three-argument arg() fills all markers in one pass, so a percent sign in the field name
    // or value is not taken for a marker. Since this never returns, callers need no return after
    // it.
    throw PacketError(QStringLiteral("Valor inválido para o campo %1 (%2): %3.").arg(q(f.name), kind, q(v.toString())));
}

bool isIntegerType(const QVariant& v)
{
    // Booleans and floating-point types are absent on purpose of the check: toInteger refuses them
    // instead of rounding or turning true into 1.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

qint64 toInteger(const PacketField& f, const QVariant& v, qint64 lo, qint64 hi)
{
    qint64 n = 0;
    if (isIntegerType(v)) {
        // An unsigned value above the signed maximum would turn negative in toLongLong and could
        // then pass the range test below.
        if (v.metaType().id() == QMetaType::ULongLong && v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            badValue(f, v, QStringLiteral("número inteiro fora do limite"));
        n = v.toLongLong();
    } else if (v.metaType().id() == QMetaType::QString) {
        // The pattern allows only a sign and ASCII digits, so "1.0" and "1e3" are refused. A
        // number too long for 64 bits matches it but makes toLongLong clear ok.
        static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+$"));
        const QString s = v.toString().trimmed();
        bool ok = re.match(s).hasMatch();
        if (ok)
            n = s.toLongLong(&ok);
        if (!ok)
            badValue(f, v, QStringLiteral("número inteiro"));
    } else {
        badValue(f, v, QStringLiteral("número inteiro"));
    }
    // The limits are inclusive and come from the field type: 32767 fits a SmallInt and 32768
    // raises.
    if (n < lo || n > hi)
        badValue(f, v, QStringLiteral("número inteiro fora do limite"));
    return n;
}

// A String, or a Memo that is not wide text, holds WIN1252 only.
bool holdsAnsiOnly(const PacketField& f)
{
    return f.type == PacketFieldType::String
           || (f.type == PacketFieldType::Memo && f.subtype.compare(QLatin1String("WideText"), Qt::CaseInsensitive) != 0);
}

void checkText(const PacketField& f, const QString& s, bool ansi)
{
    // One look at each character: a control character is refused wherever it is, before the
    // first character outside WIN1252 (an ASCII one is never outside it).
    const char16_t* p = reinterpret_cast<const char16_t*>(s.constData());
    // The loop finishes even after a character outside WIN1252 is found, because a control
    // character later in the text takes precedence in the error. Tab, carriage return and line
    // feed are accepted.
    const qsizetype n = s.size();
    qsizetype bad = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i];
        if (c < 0x20 && c != '\r' && c != '\n' && c != '\t')
            throw PacketError(QStringLiteral("O campo %1 contém um caractere de controle (código %2), "
                                             "que não pode ser gravado no arquivo XML.")
                                  .arg(q(f.name))
                                  .arg(int(c)));
        // Characters below 0x80 need no look-up, and only the first bad position is kept for the
        // message.
        if (c >= 0x80 && ansi && bad < 0 && encodeChar(c) < 0)
            bad = i;
    }
    // A high surrogate is quoted together with the unit after it, so that the message shows the
    // whole character and not half of a pair.
    if (bad >= 0)
        throw PacketError(QStringLiteral("O campo %1 contém o caractere %2, que não existe no conjunto "
                                         "de caracteres WIN1252 da base de dados.")
                              .arg(q(f.name), q(s.mid(bad, s.at(bad).isHighSurrogate() ? 2 : 1))));
    // The limit counts UTF-16 units, not bytes, and a Memo has none. With width 0, a String of 21
    // units is refused because effectiveWidth gives 20.
    const int w = f.effectiveWidth();
    if (f.type != PacketFieldType::Memo && w > 0 && s.size() > w)
        throw PacketError(QStringLiteral("O texto do campo %1 tem %2 caracteres e excede o tamanho "
                                         "máximo de %3 caracteres: %4.")
                              .arg(q(f.name))
                              .arg(s.size())
                              .arg(w)
                              .arg(q(s)));
}

// Whether `s` is "-?[0-9]+(\.[0-9]+)?": digits, a minus sign before them and a point between
// digits at most, the one form an exact amount is written in ("-1234.50").
bool isExactDecimalText(QStringView s)
{
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = s.size();
    qsizetype i = 0;
    if (i < n && s[i] == u'-')
        ++i;
    // At least one digit is needed on each side of the point: "-12.50" passes, while ".5", "5.",
    // "+5" and "12,50" do not. An integer part that reaches the end of the text is accepted as it
    // is.
    const qsizetype integer = i;
    while (i < n && digit(s[i]))
        ++i;
    if (i == integer)
        return false;
    if (i == n)
        return true;
    if (s[i] != u'.')
        return false;
    const qsizetype fraction = ++i;
    while (i < n && digit(s[i]))
        ++i;
    return i > fraction && i == n;
}

QString exactDecimal(const PacketField& f, const QVariant& v)
{
    // A binary floating-point number cannot hold most decimal fractions exactly, 0.1 for one, so
    // it is refused before anything converts it to text.
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        throw PacketError(QStringLiteral("O campo %1 guarda um valor decimal exato e não aceita um "
                                         "número de ponto flutuante.")
                              .arg(q(f.name)));
    QString s;
    if (isIntegerType(v))
        s = QString::number(v.toLongLong());
    else if (v.metaType().id() == QMetaType::QString || v.canConvert<QString>())
        s = v.toString().trimmed();
    else
        badValue(f, v, QStringLiteral("número decimal"));
    // This also stops convertible types whose text is no number, such as a boolean. The result
    // stays a string, so the digits written, trailing zeros included, are kept.
    if (!isExactDecimalText(s))
        badValue(f, v, QStringLiteral("número decimal com ponto"));
    return s;
}

QDate parseDate(const QString& s)
{
    // The formats are tried in turn and the first valid reading wins. With slashes the day comes
    // first, so 05/03 is the fifth of March. Text that matches none gives an invalid date, which
    // the caller reports.
    for (const char* fmt : {"yyyyMMdd", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate d = QDate::fromString(s, QLatin1String(fmt));
        if (d.isValid())
            return d;
    }
    return {};
}

} // namespace

// Converts a value to the one form its field type is stored in, or raises PacketError. Null, empty
// text in a text field and an empty blob all become an invalid QVariant, so later code has a
// single kind of null to handle.
QVariant DataPacket::normalizeValue(const PacketField& f, const QVariant& v, bool strictCharset)
{
    if (v.isNull() || !v.isValid())
        return {};
    using T = PacketFieldType;
    switch (f.type) {
    case T::String:
    case T::WideString:
    case T::Memo: {
        if (v.metaType().id() != QMetaType::QString)
            badValue(f, v, QStringLiteral("texto"));
        const QString s = v.toString();
        if (s.isEmpty())
            return {};
        // strictCharset only lifts the WIN1252 test. Control characters and the width are checked
        // either way.
        checkText(f, s, strictCharset && holdsAnsiOnly(f));
        return s;
    }
    case T::Integer:
        return int(toInteger(f, v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    case T::SmallInt:
        return int(toInteger(f, v, -32768, 32767));
    case T::ShortInt:
        return int(toInteger(f, v, -128, 127));
    case T::Byte:
        return int(toInteger(f, v, 0, 255));
    case T::Word:
        return int(toInteger(f, v, 0, 65535));
    case T::LongWord:
        // The upper limit does not fit a 32-bit int, so the value stays a qint64, unlike the
        // smaller types above.
        return toInteger(f, v, 0, 4294967295LL);
    case T::LargeInt:
        return toInteger(f, v, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
    case T::Boolean:
        if (v.metaType().id() == QMetaType::Bool)
            return v.toBool();
        // Only the words true and false are accepted as text, in any case; numbers such as 0 and 1
        // are refused.
        if (v.metaType().id() == QMetaType::QString) {
            const QString s = v.toString().trimmed();
            if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
                return true;
            if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
                return false;
        }
        // badValue does not return, so control cannot run on into the Float case.
        badValue(f, v, QStringLiteral("verdadeiro ou falso"));
    case T::Float: {
        bool ok = false;
        double d = 0;
        if (v.metaType().id() == QMetaType::QString)
            d = v.toString().trimmed().toDouble(&ok);
        else if (v.canConvert<double>())
            d = v.toDouble(&ok);
        if (!ok)
            badValue(f, v, QStringLiteral("número"));
        return d;
    }
    case T::Money:
    case T::Fixed:
    case T::FixedFmt:
        return exactDecimal(f, v);
    case T::Date: {
        QDate d;
        if (v.metaType().id() == QMetaType::QDate)
            d = v.toDate();
        else if (v.metaType().id() == QMetaType::QDateTime)
            d = v.toDateTime().date();
        else if (v.metaType().id() == QMetaType::QString)
            d = parseDate(v.toString().trimmed());
        if (!d.isValid())
            badValue(f, v, QStringLiteral("data"));
        return d;
    }
    case T::Time: {
        QTime t;
        // Unlike a date, a time is not read from text: a string leaves t invalid and raises below.
        // DateTime follows the same rule.
        if (v.metaType().id() == QMetaType::QTime)
            t = v.toTime();
        else if (v.metaType().id() == QMetaType::QDateTime)
            t = v.toDateTime().time();
        if (!t.isValid())
            badValue(f, v, QStringLiteral("hora"));
        return t;
    }
    case T::DateTime: {
        QDateTime dt;
        if (v.metaType().id() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.metaType().id() == QMetaType::QDate)
            dt = v.toDate().startOfDay();
        if (!dt.isValid())
            badValue(f, v, QStringLiteral("data e hora"));
        return dt;
    }
    case T::Blob: {
        if (v.metaType().id() != QMetaType::QByteArray)
            badValue(f, v, QStringLiteral("conteúdo binário"));
        const QByteArray b = v.toByteArray();
        if (b.isEmpty())
            return {};
        return b;
    }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// DataPacket

DataPacket::DataPacket(std::initializer_list<PacketField> fields)
{
    // Each field goes through addField, so a nameless or repeated one raises from the constructor.
    for (const PacketField& f : fields)
        addField(f);
}

DataPacket::DataPacket(const QList<PacketField>& fields)
{
    for (const PacketField& f : fields)
        addField(f);
}

int DataPacket::addField(const PacketField& f)
{
    if (f.name.trimmed().isEmpty())
        throw PacketError(QStringLiteral("Campo sem nome na definição do pacote de dados."));
    const QString attr = f.attrName();
    // Both spellings are compared without regard to case, so "Valor", "VALOR" and any name that
    // yields the same attribute name cannot stand together. Nothing has been changed yet when this
    // raises.
    for (const PacketField& o : m_fields) {
        if (o.name.compare(f.name, Qt::CaseInsensitive) == 0 || o.attrName().compare(attr, Qt::CaseInsensitive) == 0)
            throw PacketError(QStringLiteral("O campo \"%1\" está definido mais de uma vez no pacote de dados.").arg(f.name));
    }
    m_fields.append(f);
    m_indexByName.insert(f.name, int(m_fields.size()) - 1);
    // Fields may be added when rows exist. Each value list gets a null at the end, so that its
    // length stays equal to the field count and the field index is valid in every row.
    for (PacketRow& r : m_rows) {
        r.values.append(QVariant());
        if (r.status == PacketRowStatus::Modified)
            r.original.append(QVariant());
    }
    // Deleted rows hold plain value lists by field position and need the same extra null.
    for (auto& d : m_deleted)
        d.append(QVariant());
    return int(m_fields.size()) - 1;
}

int DataPacket::fieldIndex(const QString& name) const
{
    // Callers name the fields as declared nearly always: that spelling is found at once.
    if (const auto exact = m_indexByName.constFind(name); exact != m_indexByName.constEnd())
        return *exact;
    // Reached for a spelling that differs in case. addField refuses names that differ only in
    // case, so at most one field can match.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataPacket::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw PacketError(QStringLiteral("O campo \"%1\" não está definido no pacote de dados.").arg(name));
    return i;
}

int DataPacket::checkRow(int row) const
{
    // Row numbers are absolute, while m_rows holds only the rows not yet taken. With 100 released
    // and 20 held, row 105 gives local index 5, row 99 raises as already written and row 120 as
    // nonexistent.
    if (row >= 0 && row < m_released)
        throw PacketError(
            QStringLiteral("O registro %1 já foi gravado no arquivo e não pode mais ser lido nem alterado.").arg(row + 1));
    if (row < 0 || row - m_released >= m_rows.size())
        throw PacketError(QStringLiteral("Registro %1 inexistente no pacote de dados.").arg(row + 1));
    return row - m_released;
}

int DataPacket::appendRow()
{
    PacketRow r;
    r.values.resize(m_fields.size());
    // A new row holds only nulls and starts as checked; setValue and setText then validate what
    // they put in it.
    r.checked = true;
    m_rows.append(r);
    return rowCount() - 1;
}

int DataPacket::appendRow(const PacketRow& r)
{
    PacketRow c = r;
    // The caller's values did not pass through normalizeValue, so the flag is cleared whatever the
    // caller had set. The lists are cut or padded with nulls to the field count.
    c.checked = false;
    c.values.resize(m_fields.size());
    if (c.status == PacketRowStatus::Modified)
        c.original.resize(m_fields.size());
    m_rows.append(c);
    return rowCount() - 1;
}

void DataPacket::setValue(int row, int field, const QVariant& v)
{
    const int local = checkRow(row);
    if (field < 0 || field >= m_fields.size())
        throw PacketError(QStringLiteral("Campo %1 inexistente no pacote de dados.").arg(field + 1));
    // A refused value raises before the assignment, so the old one stays. The row status is not
    // touched; setValueLogged is the method that records a change.
    m_rows[local].values[field] = normalizeValue(m_fields.at(field), v);
}

void DataPacket::setText(int row, int field, const QString& s)
{
    const int local = checkRow(row);
    if (field < 0 || field >= m_fields.size())
        throw PacketError(QStringLiteral("Campo %1 inexistente no pacote de dados.").arg(field + 1));
    const PacketField& f = m_fields.at(field);
    QVariant& v = m_rows[local].values[field];
    // Other types take the full conversion, so "12" in an Integer field is stored as the int 12.
    if (!f.isText()) {
        v = normalizeValue(f, s);
        return;
    }
    // What normalizeValue does with a text for a text field.
    if (s.isEmpty()) {
        v = QVariant();
        return;
    }
    // This path skips the general conversion for speed of access to the text, so a change to the
    // text rules in normalizeValue has to be made here too.
    checkText(f, s, holdsAnsiOnly(f));
    v = QVariant(s);
}

void DataPacket::setValue(int row, const QString& field, const QVariant& v)
{
    setValue(row, requireField(field), v);
}

QVariant DataPacket::value(int row, int field) const
{
    const int local = checkRow(row);
    if (field < 0 || field >= m_fields.size())
        throw PacketError(QStringLiteral("Campo %1 inexistente no pacote de dados.").arg(field + 1));
    return m_rows.at(local).values.at(field);
}

QVariant DataPacket::value(int row, const QString& field) const
{
    return value(row, requireField(field));
}

int DataPacket::insertRowLogged(int at)
{
    PacketRow r;
    r.values.resize(m_fields.size());
    r.status = PacketRowStatus::Inserted;
    r.checked = true;
    // A position outside the packet means the end, so -1 appends.
    if (at < 0 || at > rowCount())
        at = rowCount();
    if (at < m_released)
        checkRow(at); // raises: that place is already in the file
    m_rows.insert(at - m_released, r);
    return at;
}

void DataPacket::setValueLogged(int row, int field, const QVariant& v)
{
    const int local = checkRow(row);
    if (field < 0 || field >= m_fields.size())
        throw PacketError(QStringLiteral("Campo %1 inexistente no pacote de dados.").arg(field + 1));
    // The comparison below uses the normalized value, so writing the text "7" over an integer 7 is
    // no change and leaves the row's status alone.
    const QVariant n = normalizeValue(m_fields.at(field), v);
    PacketRow& r = m_rows[local];
    if (r.values.at(field) == n && r.values.at(field).isNull() == n.isNull())
        return;
    // The original values are copied only at the first change and later ones keep them. An
    // Inserted row stays Inserted, as it has no earlier state to record.
    if (r.status == PacketRowStatus::Unchanged) {
        r.original = r.values;
        r.status = PacketRowStatus::Modified;
    }
    r.values[field] = n;
}

void DataPacket::deleteRowLogged(int row)
{
    // The log keeps the row as it was before any change: the original values of a Modified row,
    // the current ones of an Unchanged row. A row inserted and then deleted leaves no trace.
    const PacketRow r = m_rows.takeAt(checkRow(row));
    if (r.status == PacketRowStatus::Modified)
        m_deleted.append(r.original);
    else if (r.status == PacketRowStatus::Unchanged)
        m_deleted.append(r.values);
}

void DataPacket::addDeletedRow(const QList<QVariant>& originalValues)
{
    // The values are stored as given, without normalizeValue; only their number is fitted to the
    // fields.
    QList<QVariant> v = originalValues;
    v.resize(m_fields.size());
    m_deleted.append(v);
}

void DataPacket::setRowStatus(int row, PacketRowStatus s, const QList<QVariant>& original)
{
    PacketRow& r = m_rows[checkRow(row)];
    r.status = s;
    // The original argument counts only for Modified. With any other status the earlier original
    // values are dropped.
    r.original = s == PacketRowStatus::Modified ? original : QList<QVariant>();
    if (s == PacketRowStatus::Modified) {
        r.original.resize(m_fields.size());
        r.checked = false; // the original values are the caller's
    }
}

bool DataPacket::hasChangeLog() const
{
    // A deleted row is no longer in m_rows, so the list of deletions has to be looked at
    // separately.
    if (!m_deleted.isEmpty())
        return true;
    for (const PacketRow& r : m_rows)
        if (r.status != PacketRowStatus::Unchanged)
            return true;
    return false;
}

void DataPacket::mergeChangeLog()
{
    // The current values become the accepted state. The originals and the deleted rows are
    // discarded, so the changes cannot be undone from here afterwards.
    for (PacketRow& r : m_rows) {
        r.status = PacketRowStatus::Unchanged;
        r.original.clear();
    }
    m_deleted.clear();
}

QList<PacketRow> DataPacket::takeRows()
{
    // The rows go out as Unchanged, and the record of deleted rows is lost with the rest of the
    // log, so a caller that needs the log has to read it first.
    mergeChangeLog();
    QList<PacketRow> rows = std::move(m_rows);
    m_rows = {};
    // The count is taken from the moved list, as m_rows is already empty. After 100 rows are taken
    // from a fresh packet, checkRow maps row 100 to local index 0.
    m_released += int(rows.size());
    return rows;
}
