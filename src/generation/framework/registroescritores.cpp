#include "generation/framework/registroescritores.h"

void TRegistroEscritores::Registrar(int ano, const QString& tag, TEscritor escritor)
{
    m_escritores.insert(qMakePair(ano, tag.trimmed().toUpper()), std::move(escritor));
}

const TEscritor* TRegistroEscritores::Buscar(int ano, const QString& tag) const
{
    const auto it = m_escritores.constFind(qMakePair(ano, tag.trimmed().toUpper()));
    return it == m_escritores.constEnd() ? nullptr : &it.value();
}

void TRegistroEscritores::Remover(int ano, const QString& tag)
{
    m_escritores.remove(qMakePair(ano, tag.trimmed().toUpper()));
}
