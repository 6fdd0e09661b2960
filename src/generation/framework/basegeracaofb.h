#pragma once
// The run's database on a Firebird attachment (the exercise connection).
// Each read runs in a read-only transaction of its own; each statement in a
// transaction of its own, committed at once, rolled back when it fails.
#include "generation/framework/basegeracao.h"

namespace fb {
class Attachment;
class Value;
}

class TBaseGeracaoFb : public IBaseGeracao {
public:
    explicit TBaseGeracaoFb(fb::Attachment& conexao) : m_conexao(conexao) {}

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override;
    void Executar(const QString& sql, const QVariantList& parametros = {}) override;
    void ExecutarJuntos(const QList<TComandoSql>& comandos) override;

    static QVariant ParaVariant(const fb::Value& valor);
    static fb::Value ParaValor(const QVariant& valor);

private:
    fb::Attachment& m_conexao;
};
