#pragma once
// The run's database on a Firebird attachment (the exercise connection).
// Each read runs in a read-only transaction of its own; each statement in a
// transaction of its own, committed at once, rolled back when it fails. While
// a transaction is open (IniciarTransacao, or the run's), both run inside it.
//
// The run lock is a row of ZOVEV_GERACAO_TRAVA (created when the database lacks
// it) updated and kept uncommitted, without waiting, by a transaction of its own
// for the run's life: a second run anywhere gets the engine's lock conflict at
// once, and the engine drops the lock with the connection of a dead process.
#include "generation/framework/basegeracao.h"

#include <QString>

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
    bool EmTransacao() const override { return bool(m_transacao) || m_pontoAberto; }
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override;

    void TravarRodada() override;
    void LiberarRodada() override;
    void IniciarTransacaoRodada() override;
    void ConfirmarTransacaoRodada() override;
    void DesfazerTransacaoRodada() override;
    bool EmTransacaoRodada() const override { return bool(m_rodada); }
    void ExecutarIsolado(const QString& sql, const QVariantList& parametros = {}) override;

    static QVariant ParaVariant(const fb::Value& valor);
    static fb::Value ParaValor(const QVariant& valor);

    // The lock's table and its two rows: 1 is the lock, 2 says who holds it.
    static inline const QString TabelaTrava = QStringLiteral("ZOVEV_GERACAO_TRAVA");

private:
    fb::Transaction* transacaoAtual() const;
    void prepararTabelaTrava();
    void registrarDonoTrava();
    QString descreverDonoTrava();

    fb::Attachment& m_conexao;
    std::unique_ptr<fb::Transaction> m_transacao;
    std::unique_ptr<fb::Transaction> m_rodada;
    bool m_pontoAberto = false; // a writer's savepoint inside the run's transaction
    std::unique_ptr<fb::Transaction> m_trava;
    int m_travas = 0;
};
