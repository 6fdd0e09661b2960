#pragma once
// The run's database on a Firebird attachment (the exercise connection).
// Each read runs in a read-only transaction of its own; each statement in a
// transaction of its own, committed at once, rolled back when it fails. While
// the run's transaction is open (IniciarTransacao), both run inside it.
#include "generation/framework/basegeracao.h"

#include <memory>

namespace fb {
class Attachment;
class Transaction;
class Value;
}

class TBaseGeracaoFb : public IBaseGeracao {
public:
    explicit TBaseGeracaoFb(fb::Attachment& conexao);
    ~TBaseGeracaoFb() override; // an open transaction is rolled back

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override;
    void Executar(const QString& sql, const QVariantList& parametros = {}) override;
    void IniciarTransacao() override;
    void ConfirmarTransacao() override;
    void DesfazerTransacao() override;
    bool EmTransacao() const override { return bool(m_transacao); }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override;

    static QVariant ParaVariant(const fb::Value& valor);
    static fb::Value ParaValor(const QVariant& valor);

private:
    fb::Attachment& m_conexao;
    std::unique_ptr<fb::Transaction> m_transacao;
};
