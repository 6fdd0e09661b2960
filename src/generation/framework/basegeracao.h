#pragma once
// What a generation run needs of the exercise database: read the rows of a
// query and run a statement, values always as bound parameters. The program's
// connection is adapted to it (basegeracaofb.h); tests may hand over their own.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Rows of a query. Values: QString (CHAR already trimmed), qint64, QDate,
// QDateTime, QTime, exact decimals as their text with a point ("1234.50"),
// QByteArray for BLOBs; a null QVariant for NULL.
struct TResultadoConsulta {
    QStringList colunas;
    QList<QList<QVariant>> linhas;

    // Column index by name, without regard to case; -1 when absent.
    int Indice(const QString& coluna) const;
};

// One statement and its bound values.
struct TComandoSql {
    QString sql;
    QVariantList parametros;
};

class IBaseGeracao {
public:
    virtual ~IBaseGeracao() = default;
    // All rows of a SELECT. Raises on any database error.
    virtual TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) = 0;
    // Runs one statement in a transaction of its own and commits it; raises
    // (after rolling back) on any database error.
    virtual void Executar(const QString& sql, const QVariantList& parametros = {}) = 0;
    // Runs the statements in one transaction: all are committed, or on the first failure none
    // is (raises after rolling back). The database adapter does so; this default, for stand-ins
    // without transactions, runs them in order and stops at the first failure.
    virtual void ExecutarJuntos(const QList<TComandoSql>& comandos)
    {
        for (const TComandoSql& c : comandos)
            Executar(c.sql, c.parametros);
    }
};

// A value as the writers read it: dates as "DD/MM/YYYY", date-times with
// " HH:MM:SS", numbers in decimal with a point, NULL as "".
QString TextoDoValor(const QVariant& valor);
