#pragma once
// Failure of a generation run: carries the Portuguese text the user is shown.
// A run that raises it has stopped; the generation form shows the text as the
// run's failure, never as a finished run.
#include <QString>
#include <stdexcept>

class ErroGeracao : public std::runtime_error
{
public:
    explicit ErroGeracao(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A run stopped by a row another connection held past the wait, or changed during
// the run: the text names the table; the engine's own text is kept for the run log.
class ErroRegistroBloqueado : public ErroGeracao
{
public:
    ErroRegistroBloqueado(const QString& mensagem, const QString& tabela, const QString& textoBase)
        : ErroGeracao(mensagem), m_tabela(tabela), m_textoBase(textoBase)
    {
    }
    const QString& tabela() const { return m_tabela; }
    const QString& textoBase() const { return m_textoBase; }

private:
    QString m_tabela;
    QString m_textoBase;
};
