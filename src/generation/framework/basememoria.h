#pragma once
// A database stand-in for runs without Firebird (unit tests): queries answer
// with the result registered for the first SQL fragment they contain, and
// statements are written down (and can be made to fail).
#include "generation/framework/basegeracao.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <stdexcept>

class TBaseMemoria : public IBaseGeracao {
public:
    struct Execucao {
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
