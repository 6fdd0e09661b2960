/*
 * Runs the query's SQL on a TFDConnection and keeps the whole result in memory. open and the
 * execSQL forms each work inside the connection's emTransacao, where a Comando gets its values and
 * executes, and the rows or the count are copied out before it goes away. The free functions build
 * field definitions and keep a plain fb::Statement to a partition.
 */
#include "app/dataset/fdquery.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/particaosql.h"
#include "app/dataset/unidadetrabalho.h"
#include "app/shared/erros.h"

#include "platform/fb/transaction.h"

namespace orvek::app {

namespace {

TFDConnection& need(TFDConnection* c)
{
    if (!c)
        throw ErroBancoDados(QStringLiteral("A consulta não tem uma conexão com a base de dados."));
    return *c;
}

bool isKeyName(const QString& upper)
{
    return upper.startsWith(QLatin1String("PK_"));
}

} // namespace

QList<DsField> fieldsFromColumns(const QList<fb::Column>& columns, TFDConnection* conn)
{
    const bool relaxed = DatasetContext::instance().keyFieldsRelaxed();
    // Caches each table's primary key, so a result with twenty columns of one table asks the
    // connection once.
    QHash<QString, QStringList> keys;
    QList<DsField> out;
    for (const fb::Column& c : columns) {
        DsField f;
        f.name = c.name;
        f.origin = c.field;
        f.relation = c.relation;
        f.type = c.type;
        f.scale = c.scale;
        f.size = c.charLength;
        f.subType = c.subType;
        // An expression has no source column or table, so it stays out of updates and is not
        // required even when it is not nullable.
        f.readOnly = c.field.isEmpty() || c.relation.isEmpty();
        f.inUpdate = !f.readOnly;
        f.inWhere = !f.readOnly;
        f.required = !c.nullable && !f.readOnly;
        if (conn && !c.relation.isEmpty() && !c.field.isEmpty()) {
            if (!keys.contains(c.relation))
                keys.insert(c.relation, conn->primaryKey(c.relation));
            f.inKey = keys.value(c.relation).contains(c.field, Qt::CaseInsensitive);
        }
        // The relaxation goes by the result name, while the key lookup above goes by the source
        // column: PK_LEI selected AS COD keeps its required and key flags. DB loses only required.
        const QString upper = f.name.toUpper();
        if (relaxed) {
            if (isKeyName(upper) || upper == QLatin1String("DB"))
                f.required = false;
            if (isKeyName(upper))
                f.inKey = false;
        }
        out.append(f);
    }
    return out;
}

QString SqlDaParticao(TFDConnection& conn, const QString& sql)
{
    return SqlDaParticao(conn, sql, conn.particao());
}

QString SqlDaParticao(TFDConnection& conn, const QString& sql, int particao)
{
    if (particao < 0)
        return sql;
    return SqlNaParticao(
        sql, [&conn](const QString& t) { return conn.hasPartitionColumn(t); }, particao);
}

void LigaParticao(fb::Statement& st, int particao)
{
    if (st.paramNames().contains(QLatin1String("DB")))
        st.bind(QStringLiteral("DB"), fb::Value(particao));
}

void LigaPosicionais(fb::Statement& st, const QList<fb::Value>& values)
{
    // v advances only when a value is bound: parameters A, DB, B with values 1, 2 give A = 1 and B
    // = 2.
    int v = 0;
    for (int i = 0; i < st.paramCount() && v < values.size(); ++i)
        if (st.paramName(i) != QLatin1String("DB"))
            st.bind(i, values.at(v++));
}

void TFDQuery::setSQL(const QString& sql)
{
    // Rows fetched by another statement must not outlive it; setting the same text again keeps
    // them.
    if (sql != m_sql)
        close();
    m_sql = sql;
}

QStringList TFDQuery::paramNames()
{
    return need(m_conn).emTransacao([&](fb::Transaction& tr) { return fb::Statement(tr, m_sql).paramNames(); });
}

void TFDQuery::bindAll(Comando& c)
{
    // A name without a stored value is still bound, to a default-constructed fb::Value.
    for (const QString& n : c.parametros())
        c.liga(n, m_params.value(n.toUpper()));
}

void TFDQuery::open()
{
    TFDConnection& c = need(m_conn);
    // Closing first and filling locals means a failure midway leaves the query closed and empty,
    // not with old or partial rows.
    close();
    QList<fb::Column> columns;
    QList<QList<fb::Value>> rows;
    c.emTransacao([&](fb::Transaction& tr) {
        Comando st(c, tr, m_sql, !m_todasParticoes);
        // The hook comes before bindAll so that parameters it sets on the query are the ones
        // bound.
        if (beforeExecute)
            beforeExecute(*this, st.m_st.paramNames());
        bindAll(st);
        st.executa();
        while (st.proxima())
            rows.append(st.linha());
        columns = st.colunas();
    });
    m_fields = fieldsFromColumns(columns, &c);
    m_rows = std::move(rows);
    m_active = true;
    m_cur = 0;
}

void TFDQuery::close()
{
    m_active = false;
    m_rows.clear();
    m_fields.clear();
    m_cur = 0;
}

int TFDQuery::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The reference points into m_rows, so it is good only until the query is closed or reopened.
const fb::Value& TFDQuery::value(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw ErroBancoDados(QStringLiteral("Campo \"%1\" não encontrado na consulta.").arg(name));
    if (eof())
        throw ErroBancoDados(QStringLiteral("A consulta não está posicionada em um registro."));
    return m_rows.at(m_cur).at(i);
}

qint64 TFDQuery::execSQL()
{
    qint64 n = 0;
    TFDConnection& c = need(m_conn);
    c.emTransacao([&](fb::Transaction& tr) {
        Comando st(c, tr, m_sql, !m_todasParticoes);
        if (beforeExecute)
            beforeExecute(*this, st.m_st.paramNames());
        bindAll(st);
        st.executa();
        n = st.linhasAfetadas();
    });
    return n;
}

qint64 TFDQuery::execSQL(const QString& sql)
{
    setSQL(sql);
    return execSQL();
}

// Binds only the list given: neither the stored parameters nor beforeExecute take part.
qint64 TFDQuery::execSQL(const QString& sql, const QList<fb::Value>& values)
{
    setSQL(sql);
    qint64 n = 0;
    TFDConnection& c = need(m_conn);
    c.emTransacao([&](fb::Transaction& tr) {
        Comando st(c, tr, m_sql, !m_todasParticoes);
        st.ligaTodos(values);
        st.executa();
        n = st.linhasAfetadas();
    });
    return n;
}

} // namespace orvek::app
