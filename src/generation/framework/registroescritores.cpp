/*
 * Keeps writers under trimmed, upper-cased tags, so " orgao" and "ORGAO" share one entry and the
 * last registration wins.
 */
#include "generation/framework/registroescritores.h"

void TRegistroEscritores::Registrar(const QString& tag, TEscritor escritor)
{
    m_escritores.insert(tag.trimmed().toUpper(), std::move(escritor));
}

void TRegistroEscritores::Registrar(const QString& tag, TDescricaoArquivo descricao)
{
    // Each call copies the captured description out, leaving the stored one unchanged.
    Registrar(tag, TEscritor([descricao = std::move(descricao)](TServicosEscrita&) { return descricao; }));
}

// The pointer reaches into the hash: use it before any further Registrar or Remover.
const TEscritor* TRegistroEscritores::Buscar(const QString& tag) const
{
    const auto it = m_escritores.constFind(tag.trimmed().toUpper());
    return it == m_escritores.constEnd() ? nullptr : &it.value();
}

void TRegistroEscritores::Remover(const QString& tag)
{
    m_escritores.remove(tag.trimmed().toUpper());
}
