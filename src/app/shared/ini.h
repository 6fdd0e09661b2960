#pragma once
// The suite's INI files (ZEVA.INI, TCEMTPARAM.INI, ...) are shared with programs that read
// them through the Windows private-profile functions. This reader/writer behaves the same way:
// sections and keys match without regard to case, values are kept exactly as written (no
// escapes, no list splitting, backslashes untouched), and writing changes only the line of the
// key, keeping comments, order and line endings of everything else.

#include <QString>
#include <QStringList>
#include <QList>

namespace orvek::ini {

class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }
    void setPath(const QString& path) { m_path = path; }

    // Reads the file. A missing file is not an error: the file is then empty and exists() is
    // false. Returns false (with the reason in *error) only when the file exists but cannot be read.
    bool load(QString* error = nullptr);
    bool exists() const { return m_exists; }

    // Parses text as the contents of the file (tests and in-memory use).
    void setText(const QString& text);
    QString text() const;

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    // The value of the first occurrence of the key in the first section of that name, with the
    // blanks around it removed as the private-profile functions do; def when absent.
    QString readString(const QString& section, const QString& key, const QString& def = QString()) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    // Replaces the value of the key in place, or adds the key at the end of its section, or the
    // section at the end of the file.
    void writeString(const QString& section, const QString& key, const QString& value);
    // Removes the key (every occurrence in the first section of that name).
    void removeKey(const QString& section, const QString& key);

    // Writes to a temporary file beside the target and renames it into place, so a failed write
    // never leaves half a file. Text that was read as UTF-8 (or a new file) is written as UTF-8,
    // text read as Windows ANSI is written back in the same form.
    bool save(QString* error = nullptr) const;

private:
    struct Line
    {
        QString raw;     // the line as read, without its line ending
        QString section; // header line: section name; else empty
        QString key;     // key line: key as written (trimmed)
        bool isSection = false;
        bool isKey = false;
    };
    static Line parseLine(const QString& raw);
    int findSection(const QString& section) const;          // index of header line, -1
    int findKey(int sectionLine, const QString& key) const; // index of key line, -1
    int sectionEnd(int sectionLine) const;                  // index after the section's last line

    QString m_path;
    QList<Line> m_lines;
    bool m_exists = false;
    bool m_utf8 = true;
    bool m_crlf = false;
    bool m_bom = false;
    bool m_finalNewline = true;
};

// One-call forms, as GetPrivateProfileString / WritePrivateProfileString: a missing or
// unreadable file reads as default values.
QString readIniString(const QString& path, const QString& section, const QString& key, const QString& def = QString());
bool writeIniString(const QString& path, const QString& section, const QString& key, const QString& value,
                    QString* error = nullptr);

} // namespace orvek::ini
