#include "app/dataset/fdconnection.h"

#include "app/dataset/datasetcontext.h"

#include "platform/fb/statement.h"

#include <QtGlobal>

namespace orvek::app {

TFDConnection::TFDConnection(QObject* parent) : QObject(parent) {}

TFDConnection::TFDConnection(fb::Attachment& external, QObject* parent) : QObject(parent), m_external(&external) {}

TFDConnection::~TFDConnection()
{
    try {
        close();
    } catch (...) {
        // a failed commit at shutdown leaves the engine to roll back
    }
}

bool TFDConnection::connected() const
{
    if (m_external)
        return m_external->isAttached();
    return m_own && m_own->isAttached();
}

void TFDConnection::open()
{
    if (connected())
        return;
    if (m_beforeConnect)
        m_beforeConnect(*this);
    m_auto.reset();
    m_explicit.reset();
    if (m_external) {
        m_external->attach(m_params.database.isEmpty() ? m_external->params() : m_params);
    } else if (m_own) {
        // The same object attached anew: whoever holds it (a run's base) holds the new attachment.
        m_own->attach(m_params);
    } else {
        m_own = std::make_unique<fb::Attachment>(m_params);
    }
    touch();
}

void TFDConnection::close()
{
    if (m_explicit && m_explicit->isActive()) {
        m_explicit->commit();
        Q_EMIT committed();
    }
    m_explicit.reset();
    if (m_auto && m_auto->isActive())
        m_auto->commit();
    m_auto.reset();
    if (m_own)
        m_own->detach();
    m_partitioned.clear();
}

fb::Attachment& TFDConnection::attachment()
{
    if (!connected())
        open();
    return m_external ? *m_external : *m_own;
}

std::unique_ptr<fb::Transaction> TFDConnection::novaTransacao()
{
    try {
        return std::make_unique<fb::Transaction>(attachment());
    } catch (const fb::Error& e) {
        if (!e.isConnectionLost())
            throw;
        // The engine's words for support; the caller says the failure in the program's own
        // when the server is still away.
        qWarning("Conexão com o banco de dados perdida; nova conexão: %s", qPrintable(e.message()));
        reconectar();
        return std::make_unique<fb::Transaction>(attachment());
    }
}

void TFDConnection::reconectar()
{
    // The transactions of the dead attachment roll back with it (the server already did).
    m_auto.reset();
    m_explicit.reset();
    if (m_beforeConnect)
        m_beforeConnect(*this);
    // The same attachment object attached anew, so that whoever holds it (a run's base, the
    // generation form) goes on with the new connection.
    if (m_external) {
        const fb::ConnectParams p = m_params.database.isEmpty() ? m_external->params() : m_params;
        m_external->attach(p);
    } else if (m_own) {
        m_own->attach(m_params);
    } else {
        m_own = std::make_unique<fb::Attachment>(m_params);
    }
    touch();
}

void TFDConnection::startTransaction()
{
    if (inTransaction())
        return;
    m_explicit = novaTransacao();
    touch();
}

bool TFDConnection::inTransaction() const
{
    return m_explicit && m_explicit->isActive();
}

void TFDConnection::commit()
{
    if (!inTransaction())
        return;
    m_explicit->commit();
    m_explicit.reset();
    Q_EMIT committed();
}

void TFDConnection::rollback()
{
    if (!inTransaction())
        return;
    try {
        m_explicit->rollback();
    } catch (...) {
        m_explicit.reset();
        Q_EMIT rolledBack();
        throw;
    }
    m_explicit.reset();
    Q_EMIT rolledBack();
}

fb::Transaction& TFDConnection::workTransaction()
{
    touch();
    if (inTransaction())
        return *m_explicit;
    if (!m_auto || !m_auto->isActive() || !connected())
        m_auto = novaTransacao();
    return *m_auto;
}

void TFDConnection::finishWork(bool ok)
{
    if (inTransaction() || !m_auto || !m_auto->isActive() || m_unidadesAbertas > 0)
        return;
    if (ok) {
        m_auto->commit();
    } else {
        try {
            m_auto->rollback();
        } catch (...) {
            // A rollback that failed (the connection gone) leaves nothing to reuse: the next
            // unit starts a transaction of its own, reconnecting when it must.
            m_auto.reset();
        }
    }
}

int TFDConnection::particao() const
{
    return m_particao ? *m_particao : DatasetContext::instance().partition();
}

bool TFDConnection::hasPartitionColumn(const QString& table)
{
    auto it = m_partitioned.constFind(table);
    if (it != m_partitioned.constEnd())
        return *it;
    const bool tem = emTransacao([&](fb::Transaction& tr) {
        fb::Statement st(tr, QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                            "AND RDB$FIELD_NAME = 'DB' UNION ALL "
                                            "SELECT 1 FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = ? "
                                            "AND RDB$PARAMETER_NAME = 'DB' AND RDB$PARAMETER_TYPE = 1"));
        st.bind(0, fb::Value(table));
        st.bind(1, fb::Value(table));
        st.execute();
        return st.fetch();
    });
    m_partitioned.insert(table, tem);
    return tem;
}

QStringList TFDConnection::primaryKey(const QString& table)
{
    const QString t = table.trimmed();
    auto it = m_keys.constFind(t);
    if (it != m_keys.constEnd())
        return *it;
    QStringList cols;
    fb::Transaction& tr = workTransaction();
    bool ok = false;
    try {
        fb::Statement st(tr, QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
                                            "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                                            "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                            "ORDER BY S.RDB$FIELD_POSITION"));
        st.bind(0, fb::Value(t));
        st.execute();
        while (st.fetch())
            cols << st.value(0).toString();
        ok = true;
    } catch (...) {
        finishWork(false);
        throw;
    }
    finishWork(ok);
    m_keys.insert(t, cols);
    return cols;
}

} // namespace orvek::app
