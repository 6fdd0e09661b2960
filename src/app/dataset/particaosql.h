#pragma once
// The session's partition in a statement: every table of a SELECT, UPDATE or DELETE that has
// a DB column (and every such table of its sub-selects, derived tables and common table
// expressions) is kept to the partition with the condition "<alias>.DB = :DB", the partition
// bound as the parameter DB. Tables of the FROM list and of inner joins get it in the WHERE of
// their block (opened when there is none, the block's own condition kept whole in brackets);
// a table of an outer join gets it in its ON, so the join still keeps the rows without a
// match. Statements of other kinds (INSERT ... VALUES, EXECUTE, DDL) are returned unchanged,
// as is a statement without such a table.
//
//   SqlNaParticao("SELECT * FROM ZOVEV_LEI ORDER BY CODIGO", temDB)
//     -> "SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB ORDER BY CODIGO"
//
// The dataset layer applies it to every statement of its queries and client datasets while
// the session has a partition (TCadCli.DB >= 0); in a database without partitions nothing is
// added.
#include <QString>

#include <functional>

namespace orvek::app {

// temDB: whether the table, as the statement names it (upper case unless quoted), has a DB
// column. parametro: the text of the partition's parameter.
QString SqlNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB,
                      const QString& parametro = QStringLiteral(":DB"));

} // namespace orvek::app
