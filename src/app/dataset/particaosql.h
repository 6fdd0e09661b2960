#pragma once
// The session's partition in a statement: every table of a SELECT, UPDATE or DELETE that has
// a DB column (and every such table of its sub-selects, derived tables and common table
// expressions) is kept to the partition with the condition "<alias>.DB = :DB", the partition
// bound as the parameter DB. Tables of the FROM list and of inner joins get it in the WHERE of
// their block (opened when there is none, the block's own condition kept whole in brackets);
// a table a LEFT join brings gets it in its ON, so the join still keeps the rows without a
// match; the tables a RIGHT join keeps the rows of the other side for get it in that join's
// ON, the table it brings in the WHERE; a table on either side of a FULL join (or one whose
// condition would need an ON the join does not have: USING, NATURAL) becomes a derived table
// of the partition's rows. UPDATE OR INSERT matches and inserts in the partition (DB among
// its columns, values and MATCHING); MERGE matches only the partition's target rows and reads
// only the partition's source rows. A row written into such a table is written in the
// partition, whatever the form: INSERT ... VALUES, INSERT ... SELECT (the partition added to
// each select list), INSERT ... DEFAULT VALUES, UPDATE OR INSERT and MERGE's WHEN NOT
// MATCHED THEN INSERT get DB and the partition when their columns do not name DB. A name a
// WITH gives to a common table expression is that expression, not the table it may share the
// name with. The FROM of IS [NOT] DISTINCT FROM is no table list, and the texts of literals
// (q'{...}' included) and comments are left alone. EXECUTE PROCEDURE (its sub-selects kept to
// the partition) and DDL are returned unchanged, as is a statement without such a table.
//
// A selectable procedure that returns DB is taken as such a table (its arguments left whole).
//
// A statement it cannot keep to the partition is refused, never returned without the
// condition: an EXECUTE BLOCK that names such a table, an UPDATE OR INSERT without column list
// or MATCHING (the engine would match by the primary key, over every partition), an INSERT or
// a MERGE's INSERT without column list (the values go by position), an INSERT fed by a
// SELECT * (its list takes no further value), a MERGE without ON, a join in brackets. The
// refusal is an ErroBancoDados naming the form, the table and the statement.
//
//   SqlNaParticao("SELECT * FROM ZOVEV_LEI ORDER BY CODIGO", temDB)
//     -> "SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB ORDER BY CODIGO"
//
// A statement that names DB itself (the word in any case, or the name in quotes as the engine
// stores it, "DB") names the partition, or is refused: the value an INSERT,
// an UPDATE OR INSERT or a MERGE's INSERT gives DB, the value an UPDATE's (or a MERGE's) SET
// gives it, and the value a condition compares DB with ("DB = 1", "A.DB = ?", "1 = DB") must be
// the partition's parameter, a literal of the partition's number or a parameter. A parameter
// is the caller's to check once it is bound (its place is returned: the unit of work refuses a
// bound value that is not the partition); a literal of another partition, NULL, or a value
// nothing proves is the partition's (an expression, a sub-select, a column of a table the
// statement does not keep to the partition) is refused with an ErroBancoDados naming the form
// and the value. The DB of a table the statement reads (kept to the partition) is the
// partition's: "INSERT ... VALUES (C.NUMLIC, C.DB)" from a MERGE's source passes.
//
// The dataset layer applies it to every statement of its queries, client datasets and units
// of work while the session has a partition (TCadCli.DB >= 0); in a database without
// partitions nothing is added and nothing is checked.
#include <QList>
#include <QString>

#include <functional>

namespace orvek::app {

struct SqlNaParticaoResultado
{
    QString sql;
    // The places (0-based, among every parameter of `sql` in order, the partition's :DB
    // included) of the parameters that give DB a value or are compared with it.
    QList<int> parametrosDB;
};

// temDB: whether the table, as the statement names it (upper case unless quoted), has a DB
// column. particao: the session's partition (0 or more). parametro: the text of the
// partition's parameter.
SqlNaParticaoResultado ReescreveNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB,
                                           int particao, const QString& parametro = QStringLiteral(":DB"));
QString SqlNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB, int particao,
                      const QString& parametro = QStringLiteral(":DB"));

} // namespace orvek::app
