/*
 * Reads an INI file into a list of lines, answers lookups from that list and writes it back. load
 * picks the encoding and hands the text to setText, which splits it and classifies the rows
 * through parseLine. Lookups go from findSection to findKey, bounded by sectionEnd, while edits
 * replace, insert or remove entries of the same list. The raw text of a line is what text and save
 * put out, so untouched lines keep their content. Encoding, byte order mark, line ending and final
 * newline are remembered from reading for use in writing.
 */
#include "app/shared/ini.h"

#include "platform/gravacaoarquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QStringDecoder>

namespace orvek::ini {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; unassigned bytes map to themselves.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes outside 0x80..0x9F equal their code point; the others go through the table, so 0x80 reads
// entry 0 and becomes U+20AC, the euro sign.
QString fromCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0)
            out.append(QChar(kCp1252High[b - 0x80]));
        else
            out.append(QChar(char16_t(b)));
    }
    return out;
}

// Reverse of fromCp1252: the euro sign is found at entry 0 and becomes byte 0x80. A character
// without a mapping turns into '?', which is why save asks representableInCp1252 first.
QByteArray toCp1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i) {
            if (kCp1252High[i] == u) {
                mapped = char(0x80 + i);
                break;
            }
        }
        out.append(mapped);
    }
    return out;
}

bool representableInCp1252(const QString& text)
{
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            continue;
        bool found = false;
        for (int i = 0; i < 32 && !found; ++i)
            found = kCp1252High[i] == u;
        if (!found)
            return false;
    }
    return true;
}

// Blanks as the private-profile functions strip them around keys and values.
QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s.at(b) == u' ' || s.at(b) == u'\t'))
        ++b;
    while (e > b && (s.at(e - 1) == u' ' || s.at(e - 1) == u'\t'))
        --e;
    return s.mid(b, e - b);
}

} // namespace

IniFile::IniFile(const QString& path) : m_path(path) {}

// Classifies one row as header, key or neither. Comments, blank rows, a '[' without its ']' and
// rows without a key name set no flag; they stay in the list for their raw text but are invisible
// to lookups. Text after the ']' is ignored for the name.
IniFile::Line IniFile::parseLine(const QString& raw)
{
    Line line;
    line.raw = raw;
    const QString t = trimBlanks(raw);
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close > 0) {
            line.isSection = true;
            line.section = trimBlanks(t.mid(1, close - 1));
        }
        return line;
    }
    // Tested before the '=', so a commented-out setting such as ";Ano=2025" does not count as a
    // key.
    if (t.startsWith(u';'))
        return line;
    // The first '=' divides the row: "A=b=c" has key A and value "b=c". Position 0 would mean an
    // empty key and is refused.
    const qsizetype eq = raw.indexOf(u'=');
    if (eq > 0) {
        const QString key = trimBlanks(raw.left(eq));
        if (!key.isEmpty()) {
            line.isKey = true;
            line.key = key;
        }
    }
    return line;
}

bool IniFile::load(QString* error)
{
    // State goes back to that of a new file, so an object can be loaded again and a missing file
    // is later written as UTF-8 with LF endings.
    m_lines.clear();
    m_exists = false;
    m_utf8 = true;
    m_crlf = false;
    m_bom = false;
    m_finalNewline = true;
    QFile f(m_path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(m_path, f.errorString());
        return false;
    }
    QByteArray bytes = f.readAll();
    m_exists = true;
    // The mark is cut from the content and remembered, so that save can put it back in front.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_bom = true;
        bytes.remove(0, 3);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // A single invalid UTF-8 sequence makes the whole file count as Windows-1252. A pure ASCII
    // file passes as UTF-8.
    if (utf8.hasError()) {
        m_utf8 = false;
        text = fromCp1252(bytes);
    }
    setText(text);
    return true;
}

void IniFile::setText(const QString& text)
{
    m_lines.clear();
    m_crlf = text.contains(QStringLiteral("\r\n"));
    m_finalNewline = text.isEmpty() || text.endsWith(u'\n');
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList rows = t.split(u'\n');
    // Splitting "a\n" yields "a" and an empty string; the latter is no line of the file, and
    // m_finalNewline already records the newline. Empty text ends up with no lines.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString& r : rows) {
        QString row = r;
        if (row.endsWith(u'\r'))
            row.chop(1);
        m_lines.append(parseLine(row));
    }
}

QString IniFile::text() const
{
    const QString eol = m_crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        out += m_lines.at(i).raw;
        if (i + 1 < m_lines.size() || m_finalNewline)
            out += eol;
    }
    return out;
}

int IniFile::findSection(const QString& section) const
{
    const QString want = trimBlanks(section);
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).isSection && m_lines.at(i).section.compare(want, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Stops at the next header or at the end of the list, so comments and blank rows after the keys
// still belong to the section.
int IniFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < m_lines.size() && !m_lines.at(i).isSection)
        ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString& key) const
{
    // Accepts the -1 of findSection, which lets callers chain the two searches without a check in
    // between.
    if (sectionLine < 0)
        return -1;
    const QString want = trimBlanks(key);
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        if (m_lines.at(i).isKey && m_lines.at(i).key.compare(want, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::hasSection(const QString& section) const
{
    return findSection(section) >= 0;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    return findKey(findSection(section), key) >= 0;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const int k = findKey(findSection(section), key);
    if (k < 0)
        return def;
    // Cuts at the same first '=' that parseLine used. A key with nothing after it gives an empty
    // string, not def.
    const QString& raw = m_lines.at(k).raw;
    return trimBlanks(raw.mid(raw.indexOf(u'=') + 1));
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Line& l : m_lines) {
        if (l.isSection)
            out.append(l.section);
    }
    return out;
}

QStringList IniFile::keys(const QString& section) const
{
    QStringList out;
    const int s = findSection(section);
    if (s < 0)
        return out;
    const int end = sectionEnd(s);
    for (int i = s + 1; i < end; ++i) {
        if (m_lines.at(i).isKey)
            out.append(m_lines.at(i).key);
    }
    return out;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    int s = findSection(section);
    if (s < 0) {
        // Built through parseLine so that the flags and the name are set and the next findSection
        // finds the new header.
        m_lines.append(parseLine(QLatin1Char('[') + trimBlanks(section) + QLatin1Char(']')));
        s = int(m_lines.size()) - 1;
    }
    const QString raw = trimBlanks(key) + QLatin1Char('=') + value;
    const int k = findKey(s, key);
    if (k >= 0) {
        // Keep the key as it was spelled in the file.
        m_lines[k] = parseLine(m_lines.at(k).key + QLatin1Char('=') + value);
        return;
    }
    // After the section's last non-blank line, so a blank separator line stays a separator.
    int insertAt = sectionEnd(s);
    // With the header at 1, keys at 2 and 3, a blank at 4 and the next header at 5, insertAt goes
    // from 5 to 4. The bound s + 1 keeps the key below its own header.
    while (insertAt > s + 1 && trimBlanks(m_lines.at(insertAt - 1).raw).isEmpty())
        --insertAt;
    m_lines.insert(insertAt, parseLine(raw));
}

void IniFile::removeKey(const QString& section, const QString& key)
{
    const int s = findSection(section);
    // Searches again after each removal, because removing a line shifts the indexes behind it.
    for (int k = findKey(s, key); k >= 0; k = findKey(s, key))
        m_lines.removeAt(k);
}

bool IniFile::save(QString* error) const
{
    const QString body = text();
    QByteArray bytes;
    // An ANSI file that has received a character outside Windows-1252 is written wholly as UTF-8,
    // so that character is not lost as '?'.
    if (m_utf8 || !representableInCp1252(body)) {
        if (m_bom)
            bytes = "\xEF\xBB\xBF";
        bytes += body.toUtf8();
    } else {
        bytes = toCp1252(body);
    }
    const QFileInfo info(m_path);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("Não é possível criar o diretório: %1").arg(info.absolutePath());
        return false;
    }
    return gravacao::GravarArquivo(m_path, bytes, error);
}

QString readIniString(const QString& path, const QString& section, const QString& key, const QString& def)
{
    IniFile ini(path);
    if (!ini.load())
        return def;
    return ini.readString(section, key, def);
}

bool writeIniString(const QString& path, const QString& section, const QString& key, const QString& value, QString* error)
{
    IniFile ini(path);
    // A file that exists but cannot be read stops the write here; going on would replace its
    // content with this one key.
    if (!ini.load(error))
        return false;
    ini.writeString(section, key, value);
    return ini.save(error);
}

} // namespace orvek::ini
