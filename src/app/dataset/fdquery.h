#pragma once
// The program's query: an SQL statement on a TFDConnection whose result is fetched whole at
// open (no cursor stays open), with the field definitions the client datasets build on.
//
//   TFDQuery q(&conn);
//   q.setSQL("SELECT * FROM ZOVEV_LEI WHERE EMPRESA = :EMPRESA");
//   q.setParam("EMPRESA", 1);
//   q.open();
//   for (q.first(); !q.eof(); q.next()) q.value("NUMERO").toString();
//   q.execSQL("UPDATE ... WHERE CODIGO = ?", {42});
//
// The session's partition: while the session has one (TCadCli.DB >= 0) every statement the
// query runs keeps each of its tables with a DB column to it (SqlNaParticao, the partition
// bound as :DB; a connection given a partition of its own keeps to that one), so a list, a lookup, a total or a next-number read sees only the partition's
// rows and an UPDATE or DELETE changes only them. A query that must see every partition (a
// key the database keeps unique over all of them, the partitions themselves) says so with
// setTodasParticoes(true).
//
// Field definitions: a column is required when the database declares it NOT NULL; PK_ and DB
// columns are never required, and PK_ columns are not part of the update key, unless the
// session is in developer mode without "ignorapk" (DatasetContext). Key columns come from the
// table's primary key.
#include "platform/fb/statement.h"
#include "platform/fb/value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace orvek::app {

class TFDConnection;
class TClientDataSet;

enum class DsFieldKind { Data, Lookup, Calculated };

struct DsField
{
    QString name;     // the column's name in the result (its alias when given)
    QString origin;   // the table column it comes from; empty for an expression
    QString relation; // the table it comes from
    fb::SqlType type = fb::SqlType::VarChar;
    int scale = 0;   // NUMERIC/DECIMAL digits after the point
    int size = 0;    // CHAR/VARCHAR characters
    int subType = 0; // BLOB sub-type (1 = text)
    bool required = false;
    bool readOnly = false;
    // provider flags
    bool inUpdate = true;
    bool inWhere = true;
    bool inKey = false;
    DsFieldKind kind = DsFieldKind::Data;
    // grid and screen presentation
    QString label;  // column title; the name when empty
    QString format; // "0.00", "#,##0.00", "dd/MM/yyyy"...
    bool visible = true;
    // lookup fields
    QStringList keyFields; // fields of this dataset
    TClientDataSet* lookupDataSet = nullptr;
    QStringList lookupKeyFields; // fields of the lookup dataset
    QString lookupResultField;

    bool isBlob() const { return type == fb::SqlType::Blob; }
    bool isTextBlob() const { return type == fb::SqlType::Blob && subType == 1; }
    QString title() const { return label.isEmpty() ? name : label; }
};

// Field definitions of a result, with the session's rules for PK_ and DB applied.
QList<DsField> fieldsFromColumns(const QList<fb::Column>& columns, TFDConnection* conn);

class TFDQuery
{
public:
    explicit TFDQuery(TFDConnection* conn = nullptr) : m_conn(conn) {}

    void setConnection(TFDConnection* conn) { m_conn = conn; }
    TFDConnection* connection() const { return m_conn; }

    void setSQL(const QString& sql);
    QString sql() const { return m_sql; }

    // Named parameters (":NAME"), kept between opens.
    void setParam(const QString& name, const fb::Value& value) { m_params.insert(name.toUpper(), value); }
    fb::Value param(const QString& name) const { return m_params.value(name.toUpper()); }
    bool hasParamValue(const QString& name) const { return m_params.contains(name.toUpper()); }
    void clearParams() { m_params.clear(); }
    // The parameter names of the statement, upper case (prepares it).
    QStringList paramNames();

    // Runs the statement and fetches every row. Throws fb::Error / ErroBancoDados.
    void open();
    void close();
    bool active() const { return m_active; }

    const QList<DsField>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const;
    int rowCount() const { return int(m_rows.size()); }
    const QList<fb::Value>& row(int r) const { return m_rows.at(r); }
    const QList<QList<fb::Value>>& rows() const { return m_rows; }

    // A cursor for code that reads the result directly.
    void first() { m_cur = 0; }
    void next() { ++m_cur; }
    bool eof() const { return m_cur >= m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const fb::Value& value(const QString& name) const;

    // Executes without a result set; returns the rows affected. The forms with a statement
    // replace the query's SQL; values are bound by position ('?') or, for ":NAME", in the
    // order of first appearance.
    qint64 execSQL();
    qint64 execSQL(const QString& sql);
    qint64 execSQL(const QString& sql, const QList<fb::Value>& values);

    // Reads and writes every partition's rows (no partition condition is added).
    void setTodasParticoes(bool todas) { m_todasParticoes = todas; }
    bool todasParticoes() const { return m_todasParticoes; }

    // Runs right before the statement executes, with its parameter names (the client dataset
    // fills DB here).
    std::function<void(TFDQuery&, const QStringList& paramNames)> beforeExecute;

private:
    void bindAll(fb::Statement& st);

    TFDConnection* m_conn;
    QString m_sql;
    QHash<QString, fb::Value> m_params;
    QList<DsField> m_fields;
    QList<QList<fb::Value>> m_rows;
    bool m_active = false;
    int m_cur = 0;
    bool m_todasParticoes = false;
};

// The statement kept to the connection's partition (SqlNaParticao over its tables; the
// session's unless the connection was given another) while there is one; unchanged in a
// database without partitions. Bind it with LigaParticao(st, conn.particao()): the partition
// the text was kept to, not the session's, for a connection given another.
QString SqlDaParticao(TFDConnection& conn, const QString& sql);
// The same for a statement a module runs on an attachment of its own, in the partition it was
// given (the client parameters, the document-flow login): kept to `particao` (unchanged when
// it is below 0), and that partition bound as :DB.
//   fb::Statement st(tr, SqlDaParticao(conn, "SELECT CPF FROM SENHA WHERE LOGIN = :L", db));
//   LigaParticao(st, db);
QString SqlDaParticao(TFDConnection& conn, const QString& sql, int particao);
void LigaParticao(fb::Statement& st, int particao);
// Binds values to the statement's parameters in order, leaving the partition's :DB alone.
void LigaPosicionais(fb::Statement& st, const QList<fb::Value>& values);

} // namespace orvek::app
