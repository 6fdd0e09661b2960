/*
 * Opens and closes one Firebird attachment on demand and keeps a single transaction on it, created
 * at first use and started again after a commit or rollback.
 */
#include "app/conexaobanco.h"

namespace orvek::app {

ConexaoBanco::ConexaoBanco(const QString& nome) : m_nome(nome)
{
    // Dialect 3 and a UTF8 connection: the engine transliterates the database's WIN1252.
    m_params.dialect = 3;
    m_params.charset = QStringLiteral("UTF8");
    m_params.role = QStringLiteral("RoleName");
}

ConexaoBanco::~ConexaoBanco()
{
    fecha();
}

void ConexaoBanco::abre()
{
    if (conectada())
        return;
    // Runs only when a connect is really due, and before attach reads m_params, so the handler can
    // still change them.
    if (m_antes)
        m_antes(*this);
    m_attachment.attach(m_params);
}

void ConexaoBanco::fecha()
{
    // The transaction works on the attachment, so it has to go before the detach.
    m_transacao.reset();
    if (m_attachment.isAttached())
        m_attachment.detach();
}

bool ConexaoBanco::conectada() const
{
    return m_attachment.isAttached();
}

fb::Attachment& ConexaoBanco::attachment()
{
    if (!conectada())
        abre();
    return m_attachment;
}

fb::Transaction& ConexaoBanco::transacao()
{
    // Connecting comes first, since a new transaction is built on the attachment.
    fb::Attachment& a = attachment();
    if (!m_transacao) {
        fb::TransactionOptions o;
        o.isolation = fb::Isolation::ReadCommitted;
        o.wait = true;
        m_transacao = std::make_unique<fb::Transaction>(a, o);
    } else if (!m_transacao->isActive()) {
        m_transacao->start();
    }
    return *m_transacao;
}

void ConexaoBanco::confirma()
{
    if (m_transacao && m_transacao->isActive())
        m_transacao->commit();
}

void ConexaoBanco::desfaz()
{
    if (m_transacao && m_transacao->isActive())
        m_transacao->rollback();
}

} // namespace orvek::app
