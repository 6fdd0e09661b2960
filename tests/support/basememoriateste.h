#pragma once
// A database stand-in for runs without Firebird (unit tests): queries answer
// with the result registered for the first SQL fragment they contain, and
// statements are written down (and can be made to fail).
#include "generation/framework/basegeracao.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <stdexcept>

class TBaseMemoria : public IBaseGeracao
{
public:
    struct Execucao
    {
        QString sql;
        QVariantList parametros;
    };

    QList<QPair<QString, TResultadoConsulta>> respostas;
    QList<Execucao> consultas;
    QList<Execucao> execucoes;
    QStringList falharAoExecutar; // statements containing one of these fragments fail

    void Responder(const QString& fragmento, const TResultadoConsulta& resultado)
    {
        respostas.prepend({fragmento, resultado});
    }

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        consultas.append({sql, parametros});
        for (const auto& r : respostas)
            if (sql.contains(r.first, Qt::CaseInsensitive))
                return r.second;
        return {};
    }

    // Transactions are written down, not kept: the statements stay in
    // `execucoes`; `transacoes` records "INICIO", "CONFIRMA" and "DESFAZ".
    QStringList transacoes;
    bool transacaoAberta = false;
    void IniciarTransacao() override
    {
        if (transacaoAberta)
            throw std::runtime_error("transação já aberta");
        transacaoAberta = true;
        transacoes << QStringLiteral("INICIO");
    }
    void ConfirmarTransacao() override
    {
        transacaoAberta = false;
        transacoes << QStringLiteral("CONFIRMA");
    }
    void DesfazerTransacao() override
    {
        if (!transacaoAberta)
            return;
        transacaoAberta = false;
        transacoes << QStringLiteral("DESFAZ");
    }
    bool EmTransacao() const override { return transacaoAberta; }

    void Executar(const QString& sql, const QVariantList& parametros = {}) override
    {
        execucoes.append({sql, parametros});
        for (const QString& f : falharAoExecutar)
            if (sql.contains(f, Qt::CaseInsensitive))
                throw std::runtime_error(QStringLiteral("falha simulada em: %1").arg(sql).toStdString());
    }

    QStringList SqlExecutados() const
    {
        QStringList l;
        for (const Execucao& e : execucoes)
            l << e.sql;
        return l;
    }
};
