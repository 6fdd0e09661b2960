#pragma once
// One of the main data module's database connections: its parameters, the handler that
// prepares them right before each connect (the database path is built from ZEVA.INI at that
// moment), the attachment, and a read-committed transaction for the work that needs no
// transaction of its own.

#include "platform/fb/attachment.h"
#include "platform/fb/transaction.h"

#include <QString>

#include <functional>
#include <memory>

namespace orvek::app {

class ConexaoBanco
{
public:
    using AntesConectar = std::function<void(ConexaoBanco&)>;

    explicit ConexaoBanco(const QString& nome);
    ~ConexaoBanco();
    ConexaoBanco(const ConexaoBanco&) = delete;
    ConexaoBanco& operator=(const ConexaoBanco&) = delete;

    const QString& nome() const { return m_nome; }

    // The suite's login and the connection's fixed options; the database path is set by the
    // before-connect handler.
    fb::ConnectParams& parametros() { return m_params; }
    const fb::ConnectParams& parametros() const { return m_params; }
    QString database() const { return m_params.database; }
    void defineDatabase(const QString& database) { m_params.database = database; }

    void defineAntesConectar(AntesConectar handler) { m_antes = std::move(handler); }

    // Runs the before-connect handler, then attaches. Throws what the handler throws, or fb::Error.
    void abre();
    void fecha();
    bool conectada() const;

    // The attachment, connecting first when closed (connections opened on first use).
    fb::Attachment& attachment();
    // A read-committed transaction on the attachment, started when not active.
    fb::Transaction& transacao();
    // Commits the work of transacao() when it is active.
    void confirma();
    // Rolls back the work of transacao() when it is active.
    void desfaz();

private:
    QString m_nome;
    fb::ConnectParams m_params;
    AntesConectar m_antes;
    fb::Attachment m_attachment;
    std::unique_ptr<fb::Transaction> m_transacao;
};

} // namespace orvek::app
