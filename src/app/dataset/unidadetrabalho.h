#pragma once
// The unit of work a connection hands out (TFDConnection::emTrabalho): the one way code outside
// the dataset layer, the writers' database layer and the platform reaches the database. Every
// statement it runs is kept to the connection's partition (the session's, TCadCli.DB, unless
// the connection was given one of its own): the partition rewriter places the condition, gives
// an INSERT the partition and refuses a statement that names another one (particaosql.h); the
// layer binds :DB; and a parameter that gives DB a value or is compared with it is checked when
// the statement runs, so a bound DB of another partition is refused naming it. In a database
// without partitions (-1) the statement runs as written.
//
//   conexao.emTrabalho([&](UnidadeTrabalho& u) {
//       const QString ano = u.valor("SELECT MEXER FROM CADCLI").toStringOrEmpty();
//       u.executa("UPDATE ZOVEV_LEI SET NOME = ? WHERE CODIGO = ?", {nome, codigo});
//       Comando c = u.comando("SELECT CODIGO, NOME FROM ZOVEV_LEI WHERE LEI_ANO = :ANO");
//       c.liga("ANO", 2026);
//       for (c.executa(); c.proxima();) c.valor("NOME");
//   });
//
// The unit commits with the work it belongs to (the explicit transaction when one is open,
// else the automatic one when the outermost unit ends) and rolls back when the work throws.
#include "platform/fb/statement.h"
#include "platform/fb/value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace fb {
class Transaction;
}

namespace orvek::app {

class TFDConnection;

// One statement of a unit of work. The caller binds its own parameters (by name, or by place
// among them: the partition's :DB is the layer's and takes no place), runs it and reads it.
class Comando
{
public:
    Comando(Comando&&) noexcept;
    Comando& operator=(Comando&&) noexcept;
    ~Comando();

    // The caller's :NAMEs, upper case, in order of first appearance (the partition's DB, which
    // the layer binds, not among them).
    QStringList parametros() const;
    void liga(int lugar, const fb::Value& valor);
    void liga(const QString& nome, const fb::Value& valor);
    // By name in the order of first appearance when the statement names its parameters, else
    // by place.
    void ligaTodos(const QList<fb::Value>& valores);

    // Runs it: ErroBancoDados, and nothing runs, when a parameter gives DB (or is compared
    // with it) a value that is not the partition.
    void executa();
    bool proxima();
    void fecha();
    int quantasColunas() const;
    const QList<fb::Column>& colunas() const;
    // The place of a column by name (case-insensitive), -1 when none.
    int indiceColuna(const QString& coluna) const;
    const fb::Value& valor(int coluna) const;
    const fb::Value& valor(const QString& coluna) const;
    QList<fb::Value> linha() const;
    qint64 linhasAfetadas() const;
    // The statement as it runs (kept to the partition).
    QString sql() const;

private:
    friend class UnidadeTrabalho;
    friend class TFDQuery;
    // Prepared on the transaction; kept to the partition when naParticao and the partition is
    // 0 or more.
    Comando(TFDConnection& conexao, fb::Transaction& tr, const QString& sql, bool naParticao);

    fb::Statement m_st;
    QString m_original;
    int m_particao = -1;
    bool m_naParticao = true;
    QList<int> m_lugaresDB;         // the places of the parameters that give DB a value
    QList<int> m_lugaresDoChamador; // the statement's places the caller's parameters take
    QHash<int, fb::Value> m_ligados;
};

class UnidadeTrabalho
{
public:
    UnidadeTrabalho(const UnidadeTrabalho&) = delete;
    UnidadeTrabalho& operator=(const UnidadeTrabalho&) = delete;

    // The partition its statements keep to (-1: none).
    int particao() const;
    TFDConnection& conexao() const { return m_conexao; }

    Comando comando(const QString& sql);
    // Runs a statement with its values (Comando::ligaTodos); the rows it changed.
    qint64 executa(const QString& sql, const QList<fb::Value>& valores = {});
    // The first column of the first row (NULL when there is none).
    fb::Value valor(const QString& sql, const QList<fb::Value>& valores = {});
    // Every row.
    QList<QList<fb::Value>> linhas(const QString& sql, const QList<fb::Value>& valores = {});

private:
    friend class TFDConnection;
    UnidadeTrabalho(TFDConnection& conexao, fb::Transaction& tr) : m_conexao(conexao), m_tr(tr) {}

    TFDConnection& m_conexao;
    fb::Transaction& m_tr;
};

} // namespace orvek::app
