#pragma once
// A prepared SQL statement, executed in a transaction.
//
// Parameters: '?' by position (0-based), or ":NAME" by name (case-insensitive;
// one name may occur several times and is bound everywhere it occurs). Names are
// recognised outside strings, quoted identifiers and comments; inside an
// EXECUTE BLOCK only its parameter list (before AS) is read for names, since
// ":var" in the body names a local variable; CREATE/ALTER/RECREATE statements
// are sent as written.
// Values are converted exactly to the parameter's type: text bound to a NUMERIC
// is parsed as a decimal ('.' only) and refused with fb::Error (isc::convert_error)
// when malformed, never stored as 0.
//
// Results: after execute(), fetch() moves to the next row and returns false at
// the end. A statement that yields one row without a cursor (INSERT/UPDATE ...
// RETURNING, EXECUTE PROCEDURE) yields that row on the first fetch().
// A selectable procedure or an EXECUTE BLOCK with RETURNS/SUSPEND is a cursor.
#include "platform/fb/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace fb {

class Transaction;
namespace detail {
struct StatementImpl;
}

// SQL type of a column or parameter as the metadata declares it.
enum class SqlType {
    SmallInt,
    Integer,
    BigInt,
    Numeric,
    Double,
    Float,
    Char,
    VarChar,
    Date,
    Time,
    Timestamp,
    Boolean,
    Blob,
    Unknown
};

struct Column
{
    QString name;     // alias when given (SELECT X AS Y -> "Y"), else the field name
    QString field;    // the underlying field name ("" for an expression)
    QString relation; // the table or view it comes from ("" for an expression)
    SqlType type = SqlType::Unknown;
    int subType = 0;    // BLOB sub-type (1 = text) or NUMERIC/DECIMAL marker of the engine
    int scale = 0;      // digits after the point (NUMERIC(18,4) -> 4), 0 for other types
    int charLength = 0; // declared length in characters (CHAR/VARCHAR), 0 for other types
    int byteLength = 0; // length of the value in the message, in bytes
    int charset = 0;    // Firebird character set id (4 = UTF8, 1 = OCTETS)
    bool nullable = true;
    bool isTextBlob() const { return type == SqlType::Blob && subType == 1; }
};

enum class StatementKind { Select, Insert, Update, Delete, Ddl, ExecProcedure, SelectForUpdate, SetGenerator, Other };

class Statement
{
public:
    Statement();
    // Prepares sql on tr's attachment; executes in tr. Throws fb::Error.
    Statement(Transaction& tr, const QString& sql);
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void prepare(Transaction& tr, const QString& sql);
    bool isPrepared() const;
    // The text columns `columns` (their places) sent in the character set `charset` (its
    // Firebird id: only WIN1252, 53, is read) rather than the connection's: for fields stored in
    // it the engine sends their bytes untranslated. After prepare, before execute(); fb::Error
    // for a column that is not a text. The engine raises on a character the set lacks.
    void setTextCharset(const QList<int>& columns, int charset);

    // Executes in another transaction of the same attachment from now on.
    void setTransaction(Transaction& tr);
    QString sql() const; // as given
    StatementKind kind() const;
    // The engine's access plan of the prepared statement: the explained form
    // ("Select Expression / -> Nested Loop Join ... -> Table "X" as "A" Full Scan")
    // when `detalhado`, else the classic "PLAN (...)" text. Throws fb::Error.
    QString plan(bool detalhado = true) const;

    // Parameters (values stay bound between executions until changed).
    int paramCount() const;
    // The distinct :NAMEs, upper-cased, in order of first appearance.
    QStringList paramNames() const;
    // The :NAME at a position, upper-cased; empty for a '?'.
    QString paramName(int index) const;
    const Column& param(int index) const;
    void bind(int index, const Value& value);
    // Binds every occurrence of :name; fb::Error when the statement has no such name.
    void bind(const QString& name, const Value& value);
    void clearBindings(); // every parameter back to NULL

    // Executes with the bound values (closing a cursor still open first).
    void execute();
    bool fetch();
    // The next row straight into `row` as variants (false at the end): NULL as an invalid
    // QVariant, integers as qint64, NUMERIC/DECIMAL as their exact text ("1234.50"), texts
    // as QString (CHAR without its padding), binary BLOB and OCTETS as QByteArray, DATE,
    // TIME, TIMESTAMP, BOOLEAN and DOUBLE as themselves. For a reader that holds every row
    // as variants: no Value is made, and the statement has no current row after it.
    bool fetchVariants(QList<QVariant>& row);
    // fetchVariants in two halves, which may run on two threads: the next row's bytes as the
    // engine wrote them into `bytes` (false at the end), and later the values of such bytes
    // into `row`, as fetchVariants gives them (the values already in `row` reused in place).
    // The second half reads only the bytes and the statement's column layout, so it may run
    // while the first fetches the next rows; a statement with a BLOB column cannot be read so
    // (its value is fetched from the engine): see readsFromBytes.
    bool fetchBytes(std::vector<unsigned char>& bytes);
    void readVariants(const std::vector<unsigned char>& bytes, QList<QVariant>& row) const;
    bool readsFromBytes() const; // prepared, and no BLOB among its columns
    void close();                // closes an open cursor; done by execute() and the destructor too
    bool isOpen() const;

    int columnCount() const;
    const Column& column(int index) const;
    const QList<Column>& columns() const;
    // Index of a column by name (case-insensitive), -1 when none.
    int columnIndex(const QString& name) const;
    // Values of the current row.
    const Value& value(int index) const;
    const Value& value(const QString& name) const; // fb::Error when no such column
    QList<Value> row() const;

    // Rows inserted, updated or deleted by the last execute().
    qint64 rowsAffected() const;

private:
    std::unique_ptr<detail::StatementImpl> d;
};

} // namespace fb
