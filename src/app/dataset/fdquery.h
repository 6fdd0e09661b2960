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
// rows and an UPDATE or DELETE changes only them; a statement that names another partition is
// refused (particaosql.h). A query that must see every partition (a code numbered over all of
// them, the partitions themselves) says which of the program's cross-partition work it is with
// setTodasParticoes (entreparticoes.h).
//
// Field definitions: a column is required when the database declares it NOT NULL; PK_ and DB
// columns are never required, and PK_ columns are not part of the update key, unless the
// session is in developer mode without "ignorapk" (DatasetContext). Key columns come from the
// table's primary key.
#include "app/dataset/entreparticoes.h"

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
class Comando;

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

    // Reads and writes every partition's rows (no partition condition is added), for the one
    // piece of the program's own work that spans them it names (entreparticoes.h).
    void setTodasParticoes(EntreParticoes motivo)
    {
        m_todasParticoes = true;
        m_motivo = motivo;
    }
    bool todasParticoes() const { return m_todasParticoes; }

    // Runs right before the statement executes, with its parameter names (the client dataset
    // fills DB here).
    std::function<void(TFDQuery&, const QStringList& paramNames)> beforeExecute;

private:
    void bindAll(Comando& c);

    TFDConnection* m_conn;
    QString m_sql;
    QHash<QString, fb::Value> m_params;
    QList<DsField> m_fields;
    QList<QList<fb::Value>> m_rows;
    bool m_active = false;
    int m_cur = 0;
    bool m_todasParticoes = false;
    EntreParticoes m_motivo = EntreParticoes::Particoes;
};

// The dataset layer's own pieces of a statement kept to the partition, for the code that runs
// on a transaction of the layer (the audit log the apply writes): the statement kept to the
// connection's partition (SqlNaParticao over its tables; the session's unless the connection
// was given another, or the partition given), unchanged in a database without partitions;
// LigaParticao binds the partition as :DB. Code elsewhere runs its statements through a unit of
// work (unidadetrabalho.h), which does both and checks what the statement gives DB.
QString SqlDaParticao(TFDConnection& conn, const QString& sql);
QString SqlDaParticao(TFDConnection& conn, const QString& sql, int particao);
void LigaParticao(fb::Statement& st, int particao);
// Binds values to the statement's parameters in order, leaving the partition's :DB alone.
void LigaPosicionais(fb::Statement& st, const QList<fb::Value>& values);

} // namespace orvek::app
