#pragma once
// Outer joins the engine can run as hash joins: the rows that can match (a register,
// a run's rows) read once, with one row of nulls for each key they lack.

#include <QString>
#include <QStringList>
#include <QVariantList>

// An outer join the engine can run as a hash join. Firebird 3 runs a LEFT JOIN as a
// nested loop, so a table without an index on the join's keys is read whole for every
// row of the query. `linhas` selects the keys `chaves` and then the columns `colunas` of
// the rows that can match (the run's bids' rows, with a non-null key wherever the join
// compares with "="); `chavesDaRodada` selects at least every key the query's rows can
// present, under the same names. The derived table returned holds those rows and, for
// each key none of them has, one row with that key and null columns: joined to it with
// IS NOT DISTINCT FROM on every key (`JuncaoLinhasOuNulas`), each row of the query gets
// what the outer join gave it, its matching rows or one of nulls. Every table is read
// once. The parameters of `linhas` (`pLinhas`) and of `chavesDaRodada` (`pChaves`) are
// appended to `p` in the order the text holds them.
QString LinhasOuNulas(const QStringList& chaves, const QStringList& colunas, const QString& linhas,
                      const QVariantList& pLinhas, const QString& chavesDaRodada, const QVariantList& pChaves,
                      QVariantList& p);
// The first row of each key by `ordem`, as a sub-query "SELECT FIRST 1 ... ORDER BY
// <ordem>" per key found it, every row read once (as `linhas` of `LinhasOuNulas`):
// `selecao` selects the columns `nomes`, `chaves` the key, `de` the rows ("FROM ...
// WHERE ..."). Rows that tie on `ordem` come in no defined order: end it with a key.
QString PrimeiroDeCada(const QStringList& nomes, const QString& selecao, const QString& chaves, const QString& ordem,
                       const QString& de);
// "alias.chave1 IS NOT DISTINCT FROM expressao1 AND ...".
QString JuncaoLinhasOuNulas(const QString& alias, const QStringList& chaves, const QStringList& expressoes);

// " INNER JOIN ... <alias> ON ...": the columns `colunas` of the register `tabela` (the
// suppliers DESFOR, the products CADEST: a large city keeps thousands, with no index on
// the code we can count on) as "LEFT JOIN <tabela> <alias> ON <alias>.<codigo> =
// <expressao> AND <alias>.DB IS NOT DISTINCT FROM <expressaoDb>" gave them (with
// `dbIgual`, "<alias>.DB = <expressaoDb>"), the register read once (`LinhasOuNulas`).
// `codigos` selects, as CH_CODIGO and CH_DB, at least every code and partition the
// query's rows can present; its parameters `pCodigos`. The parameters go to `p`. With
// `distinto` a code registered twice with the same `colunas` is one row (one supplier
// registered twice under one code with one tax number), so a query that sums its rows
// per supplier does not count them twice. `pTabela` are the parameters of `tabela` (a
// derived table), which the text holds twice.
QString JuncaoCadastro(const QString& tabela, const QString& codigo, const QStringList& colunas, const QString& alias,
                       const QString& expressao, const QString& expressaoDb, bool dbIgual, const QString& codigos,
                       const QVariantList& pCodigos, QVariantList& p, bool distinto = false, const QVariantList& pTabela = {});
