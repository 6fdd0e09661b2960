#pragma once
// Client-dataset data packets: the XML files in which the court's submission files, its
// reference tables and our settings packets are written and read.
//
// API in short
//   DataPacket p({{"ORG_Codigo", PacketFieldType::String, 4},     // text of at most 4 characters
//                 {"ORG_Nome",   PacketFieldType::String, 60},
//                 {"ORG_Ano",    PacketFieldType::Integer}});      // 32-bit integer ("i4")
//   int r = p.appendRow();
//   p.setValue(r, "ORG_Codigo", QStringLiteral("01"));            // checked: field, type, width
//   p.setValue(r, 2, 2026);
//   savePacketFile(p, path);               // UTF-8 form, temporary name renamed into place
//   QByteArray bytes = writePacket(p);     // the same bytes in memory (packetwriter.h)
//   DataPacket q = loadPacketFile(path);   // UTF-8 or plain form, BOM, row states (packetreader.h)
//   q.value(0, "ORG_Nome").toString();
//
// Values are QVariants; a null QVariant is "no value" (no attribute in the row). An empty text
// is kept as no value, as the court's importer expects. Text fields ("string") hold only what
// Windows-1252 can hold (the database's character set) and at most `width` characters.
// Integers: Integer (i4) takes int; LargeInt (i8) qint64. Exact decimals (Fixed, FixedFmt,
// Money) are held as their exact text ("1234.50"), never as a double. Date/Time/DateTime take
// QDate/QTime/QDateTime, Boolean bool, Blob QByteArray, Memo QString.
// Every failure throws PacketError with a Portuguese message; nothing is written on failure.
//
// Change log: rows carry a status (unchanged, inserted, modified with their original values) and
// deleted rows are kept apart until mergeChangeLog(); the writer emits them with their row states
// unless the log was merged (submission files always merge it first).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>

// Error of a packet operation; message() is the Portuguese text shown to the user.
class PacketError : public std::runtime_error
{
public:
    explicit PacketError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

enum class PacketFieldType {
    String,     // "string", WIDTH = characters, Windows-1252 text
    WideString, // "string.uni", any text
    Integer,    // "i4"
    SmallInt,   // "i2"
    ShortInt,   // "i1"
    Byte,       // "ui1"
    Word,       // "ui2"
    LongWord,   // "ui4"
    LargeInt,   // "i8"
    Boolean,    // "boolean"
    Float,      // "r8"
    Money,      // "r8" SUBTYPE "Money", kept as exact text
    Fixed,      // "fixed" (BCD), DECIMALS and WIDTH, exact text
    FixedFmt,   // "fixedFMT" (FMTBcd), exact text
    Date,       // "date", written YYYYMMDD
    Time,       // "time", written HH:MM:SSmmm
    DateTime,   // "dateTime", written YYYYMMDDTHH:MM:SSmmm
    Memo,       // "bin.hex" SUBTYPE "Text" (or "WideText")
    Blob,       // "bin.hex" (SUBTYPE "Binary", "Graphics", ...), base64 in the file
};

struct PacketField
{
    PacketField() = default;
    PacketField(const QString& n, PacketFieldType t, int w = 0, int d = 0) : name(n), type(t), width(w), decimals(d) {}

    QString name; // the true field name, letter case kept
    PacketFieldType type = PacketFieldType::String;
    int width = 0;    // String/WideString: characters (0 = 20); Fixed: digits
    int decimals = 0; // Fixed/FixedFmt
    QString subtype;  // extra SUBTYPE of the file ("Autoinc", "Graphics", ...)
    bool required = false;
    bool readOnly = false;
    bool hidden = false;
    // What a text field holds for the program that fills it; never written to the file. A
    // formatted amount or date must fit the width whole, free text may be cut to it.
    enum class Content { Text, Amount, Date };
    Content content = Content::Text;

    // The name the file uses for the field and for its row attributes: blanks and ( ) # * ! $ % ?
    // become "_"; when it differs from `name`, the true name travels in "fieldname".
    QString attrName() const;
    int effectiveWidth() const; // the width with the default of 20 for a text given none
    bool isText() const;        // String, WideString or Memo
};

enum class PacketRowStatus { Unchanged, Inserted, Modified };

struct PacketRow
{
    QList<QVariant> values; // one per field, in field order
    PacketRowStatus status = PacketRowStatus::Unchanged;
    QList<QVariant> original; // Modified rows: the values before the change
    // Every value (and original) was set by the packet's own checks (DataPacket::appendRow and
    // setValue): the writer takes them as they are, not checking them again. A row made
    // elsewhere (a reader, a caller's row appended) is checked as it is written.
    bool checked = false;
};

class DataPacket
{
public:
    DataPacket() = default;
    DataPacket(std::initializer_list<PacketField> fields);
    explicit DataPacket(const QList<PacketField>& fields);

    // Fields
    const QList<PacketField>& fields() const { return m_fields; }
    int fieldCount() const { return int(m_fields.size()); }
    const PacketField& field(int i) const { return m_fields.at(i); }
    int addField(const PacketField& f);          // throws on a repeated or empty name
    int fieldIndex(const QString& name) const;   // -1 when absent; case-insensitive
    int requireField(const QString& name) const; // throws when absent

    // Rows (visible rows; deleted rows are in deletedRows()). Rows handed over by takeRows()
    // keep their numbers: rowCount() counts them, and reaching one raises PacketError.
    int rowCount() const { return m_released + int(m_rows.size()); }
    const PacketRow& row(int r) const { return m_rows.at(checkRow(r)); }
    // The rows held (all of them unless takeRows() was called).
    const QList<PacketRow>& rows() const { return m_rows; }
    // Rows already handed over by takeRows().
    int releasedRows() const { return m_released; }
    int appendRow();                   // an unchanged row of nulls; returns its index
    int appendRow(const PacketRow& r); // a row already read (reader), checked again as it is written; index
    void setValue(int row, int field, const QVariant& v);
    // The same for a text given as it is (a writer's own QString), checked as setValue checks it
    // without a variant made and undone around it.
    void setText(int row, int field, const QString& s);
    void setValue(int row, const QString& field, const QVariant& v);
    QVariant value(int row, int field) const;
    QVariant value(int row, const QString& field) const;
    bool isNull(int row, const QString& field) const { return value(row, field).isNull(); }

    // Change log
    int insertRowLogged(int at = -1);                           // a new row marked inserted
    void setValueLogged(int row, int field, const QVariant& v); // marks the row modified
    void deleteRowLogged(int row);                              // inserted rows vanish, others go to deleted
    const QList<QList<QVariant>>& deletedRows() const { return m_deleted; }
    void addDeletedRow(const QList<QVariant>& originalValues);
    void setRowStatus(int row, PacketRowStatus s, const QList<QVariant>& original = {});
    bool hasChangeLog() const;
    void mergeChangeLog();

    void clearRows()
    {
        m_rows.clear();
        m_deleted.clear();
        m_released = 0;
    }

    // A file written as its rows are made: hands over every row held, change log merged, and
    // keeps none. The rows handed over still count in rowCount(); they can no longer be read
    // or changed.
    QList<PacketRow> takeRows();

    // Checks and converts a value for a field: the stored form, or throws PacketError.
    // `strictCharset` off lets a read file keep characters WIN1252 lacks (the writer refuses them).
    static QVariant normalizeValue(const PacketField& f, const QVariant& v, bool strictCharset = true);

private:
    // The row's place in m_rows; raises for a row handed over or not there.
    int checkRow(int row) const;

    QList<PacketField> m_fields;
    QHash<QString, int> m_indexByName; // the fields by their declared spelling
    QList<PacketRow> m_rows;
    QList<QList<QVariant>> m_deleted;
    int m_released = 0;
};

// Windows-1252, the database's character set: whether a text fits it, and the conversions the
// plain packet form needs.
namespace cp1252 {
bool canEncode(const QString& s, int* badPos = nullptr);
QByteArray encode(const QString& s); // characters outside the code page become "?"
QString decode(const QByteArray& b);
} // namespace cp1252
