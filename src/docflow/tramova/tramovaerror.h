// Exceptions raised by the document-flow service client.
#pragma once

#include <QString>

#include <stdexcept>

// A failure of a call to the document-flow service: the service's own error text, one of the
// client's messages, or a failure to reach the service at all (ETramovaTransporte).
class ETramova : public std::runtime_error
{
public:
    explicit ETramova(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const noexcept { return m_mensagem; }

private:
    QString m_mensagem;
};

// The service could not be reached or did not answer: host not resolved, connection refused,
// secure connection refused, time-out, too many redirects.
class ETramovaTransporte : public ETramova
{
public:
    enum class Causa { HostNaoEncontrado, ConexaoRecusada, ConexaoSegura, TempoEsgotado, Redirecionamento, Outra };

    ETramovaTransporte(Causa causa, const QString& mensagem) : ETramova(mensagem), m_causa(causa) {}
    Causa causa() const noexcept { return m_causa; }

private:
    Causa m_causa;
};

// An answer that is not the JSON the call expects: not JSON at all, the other shape (object
// where a list was expected or the reverse), or a member missing.
class ETramovaJson : public ETramova
{
public:
    using ETramova::ETramova;
};
