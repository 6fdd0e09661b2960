#pragma once
// Failure of a generation run: carries the Portuguese text the user is shown.
// A run that raises it has stopped; the generation form shows the text as the
// run's failure, never as a finished run.
#include <QString>
#include <stdexcept>

class ErroGeracao : public std::runtime_error {
public:
    explicit ErroGeracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};
