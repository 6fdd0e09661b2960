#pragma once
// A presenter for tests: records every message instead of showing it and answers
// with scripted results. Installs itself on construction and restores the
// previous presenter when destroyed:
//
//     MensagemRecorder rec;
//     rec.responde(MsgResultado::Sim);       // answer of the next message that asks
//     codeUnderTest();
//     ASSERT_EQ(rec.quantidade(), 1);
//     EXPECT_EQ(rec.ultima().texto, "Registro Gravado com Sucesso!!!");
#include "app/shared/mensagens.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

class MensagemRecorder : public MessagePresenter
{
public:
    MensagemRecorder() : m_anterior(setPresenter(this)) {}
    ~MensagemRecorder() override { setPresenter(m_anterior); }
    MensagemRecorder(const MensagemRecorder&) = delete;
    MensagemRecorder& operator=(const MensagemRecorder&) = delete;

    MsgResultado apresenta(const Mensagem& m) override
    {
        m_mensagens.append(m);
        if (!m_respostas.isEmpty())
            return m_respostas.dequeue();
        if (m.botaoPadrao != MsgResultado::Nenhum)
            return m.botaoPadrao;
        if (m.botoes.testFlag(MsgBotao::OK))
            return MsgResultado::OK;
        const auto botoes = BotoesEmOrdem(m.botoes);
        return botoes.isEmpty() ? MsgResultado::Nenhum : ResultadoDoBotao(botoes.first());
    }

    // Queues the answer of the next message (in order); without one the
    // default button, OK, or the first button answers.
    void responde(MsgResultado r) { m_respostas.enqueue(r); }

    const QList<Mensagem>& mensagens() const { return m_mensagens; }
    qsizetype quantidade() const { return m_mensagens.size(); }
    bool vazio() const { return m_mensagens.isEmpty(); }
    const Mensagem& ultima() const { return m_mensagens.last(); }
    const Mensagem& at(qsizetype i) const { return m_mensagens.at(i); }
    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem& m : m_mensagens)
            t.append(m.texto);
        return t;
    }
    void limpa()
    {
        m_mensagens.clear();
        m_respostas.clear();
    }

private:
    MessagePresenter* m_anterior;
    QList<Mensagem> m_mensagens;
    QQueue<MsgResultado> m_respostas;
};
