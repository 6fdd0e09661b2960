// The partition condition the dataset layer adds to a statement: expected texts typed by hand.
#include "app/dataset/particaosql.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/erros.h"

#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include "support/bancofbteste.h"

#include <QSet>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_particaosql {

using namespace orvek::app;

namespace {

// Tables with DB in this fixture (PPA_LISTA_ACOES a selectable procedure that returns one);
// RECTAB, RDB$DATABASE and the procedure CONCILIA have none.
bool temDB(const QString& t)
{
    // Built on the first call and then shared. The lookup is exact and case-sensitive: it relies
    // on the rewriter passing unquoted names in upper case, so "zovev_lei" in a statement is found
    // as ZOVEV_LEI, while "Minha Tabela" must arrive as it was typed between quotes. A new case on
    // a table missing from this set is treated as a table without DB, and its statement is
    // expected back unchanged.
    static const QSet<QString> s = {QStringLiteral("ZOVEV_LEI"),        QStringLiteral("ZOVEV_INSCDIVTRIB"),
                                    QStringLiteral("ZOVEV_BXDIVTRIB"),  QStringLiteral("ZOVEV_EXECDIVTRIB"),
                                    QStringLiteral("CADLIC"),           QStringLiteral("DOCUMENTOS_RTF"),
                                    QStringLiteral("MODELO_RTF"),       QStringLiteral("Minha Tabela"),
                                    QStringLiteral("ZOVEV_CONSMEMBRO"), QStringLiteral("DESFOR"),
                                    QStringLiteral("PPA_LISTA_ACOES")};
    return s.contains(t);
}

// One statement and the exact text it must become. The comparison is character by character, so
// the layout of what is inserted counts too: "AND ( " carries a space after the bracket, and the
// closing bracket follows the last word of the statement's own condition directly.
struct Caso
{
    // Becomes the last part of the test's name, so it must be unique within the array and hold
    // only letters, digits and underscores, which is what GoogleTest accepts there.
    const char* nome;
    const char* sql;
    const char* esperado;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the type it prints. Without it a parameter would be shown as the raw bytes of its pointers.
// The other case types below have their own overload for the same reason.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class Particao : public ::testing::TestWithParam<Caso>
{};

TEST_P(Particao, CondicaoNoLugarCerto)
{
    const Caso& c = GetParam();
    // The parameter's text is left at its default, which is why the expected texts all spell it
    // :DB. Both sides are std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(SqlNaParticao(QString::fromUtf8(c.sql), temDB, 2).toStdString(), std::string(c.esperado));
}

// The brackets are what keeps an OR inside the partition. In WhereDaTelaEntreParenteses, "L.DB =
// :DB AND L.LEI_NUMERO = :N or L.LEI_ANO = :A" would bind as (DB and number) or year and read the
// year's rows of every partition; "L.DB = :DB AND ( ... or ...)" does not. In a select list the
// partition goes in as CAST(:DB AS INTEGER), because a bare parameter there gives the engine no
// type to infer; in VALUES the column supplies the type and plain :DB is enough.
const Caso kCasos[] = {
    {"TabelaSemWhere", "SELECT * FROM ZOVEV_LEI", "SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB"},
    {"TabelaComOrdem", "SELECT * FROM ZOVEV_LEI ORDER BY CODIGO DESC",
     "SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB ORDER BY CODIGO DESC"},
    // an OR of the screen's own stays whole
    {"WhereDaTelaEntreParenteses", "select * from zovev_lei L where L.LEI_NUMERO = :N or L.LEI_ANO = :A order by 1",
     "select * from zovev_lei L where L.DB = :DB AND ( L.LEI_NUMERO = :N or L.LEI_ANO = :A) order by 1"},
    {"AliasComAs", "SELECT X.* FROM ZOVEV_LEI AS X WHERE X.CODIGO > 0",
     "SELECT X.* FROM ZOVEV_LEI AS X WHERE X.DB = :DB AND ( X.CODIGO > 0)"},
    {"TabelaSemDB", "SELECT B.* FROM RECTAB B Order by b.codre", "SELECT B.* FROM RECTAB B Order by b.codre"},
    {"SemFrom", "SELECT GEN_ID(G, 1) FROM RDB$DATABASE", "SELECT GEN_ID(G, 1) FROM RDB$DATABASE"},
    // totals grouped per inscription: each partition sums its own
    {"Agrupada", "SELECT CODINSC,SUM(VALOREXEC) AS T FROM ZOVEV_EXECDIVTRIB GROUP BY CODINSC",
     "SELECT CODINSC,SUM(VALOREXEC) AS T FROM ZOVEV_EXECDIVTRIB WHERE ZOVEV_EXECDIVTRIB.DB = :DB GROUP BY CODINSC"},
    {"ListaDeTabelas", "SELECT * FROM ZOVEV_INSCDIVTRIB I, ZOVEV_BXDIVTRIB B WHERE B.CODINSC = I.CODIGO",
     "SELECT * FROM ZOVEV_INSCDIVTRIB I, ZOVEV_BXDIVTRIB B WHERE I.DB = :DB AND B.DB = :DB AND ( B.CODINSC = I.CODIGO)"},
    {"JuncaoInterna",
     "SELECT D.ID_DOC FROM DOCUMENTOS_RTF D INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO WHERE M.CODIGO_TCE = '20'",
     "SELECT D.ID_DOC FROM DOCUMENTOS_RTF D INNER JOIN MODELO_RTF M ON M.CODIGO = D.TIPO WHERE D.DB = :DB AND M.DB = :DB "
     "AND ( M.CODIGO_TCE = '20')"},
    // the outer join keeps the rows without a match: its table's condition goes into ON
    {"JuncaoExterna",
     "SELECT I.CODIGO, B.VALOR FROM ZOVEV_INSCDIVTRIB I LEFT OUTER JOIN ZOVEV_BXDIVTRIB B ON B.CODINSC = I.CODIGO OR B.X = 1 "
     "LEFT JOIN RECTAB R ON R.CODRE = I.CODRE ORDER BY 1",
     "SELECT I.CODIGO, B.VALOR FROM ZOVEV_INSCDIVTRIB I LEFT OUTER JOIN ZOVEV_BXDIVTRIB B ON B.DB = :DB AND ( B.CODINSC = "
     "I.CODIGO OR B.X = 1) LEFT JOIN RECTAB R ON R.CODRE = I.CODRE WHERE I.DB = :DB ORDER BY 1"},
    // LEFT as a function in an ON is no join
    {"FuncaoLeftNoOn", "SELECT * FROM CADLIC A LEFT JOIN DESFOR F ON LEFT(F.NOME, 2) = A.LICIT",
     "SELECT * FROM CADLIC A LEFT JOIN DESFOR F ON F.DB = :DB AND ( LEFT(F.NOME, 2) = A.LICIT) WHERE A.DB = :DB"},
    // sub-selects keep to the partition on their own; SUBSTRING's FROM is no table
    {"SubSelects",
     "SELECT I.*, (SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = I.CODRE) AS NOMRE FROM ZOVEV_INSCDIVTRIB I "
     "WHERE substring(I.CODRE from 1 for 2) = '11' AND NOT EXISTS (SELECT 1 FROM ZOVEV_BXDIVTRIB X WHERE X.CODINSC = I.CODIGO)",
     "SELECT I.*, (SELECT FIRST 1 T.NOMRE FROM RECTAB T WHERE T.CODRE = I.CODRE) AS NOMRE FROM ZOVEV_INSCDIVTRIB I "
     "WHERE I.DB = :DB AND ( substring(I.CODRE from 1 for 2) = '11' AND NOT EXISTS (SELECT 1 FROM ZOVEV_BXDIVTRIB X "
     "WHERE X.DB = :DB AND ( X.CODINSC = I.CODIGO)))"},
    {"SubSelectSemWhere", "SELECT * FROM CADLIC A WHERE A.NUMLIC IN (SELECT NUMLIC FROM DOCUMENTOS_RTF)",
     "SELECT * FROM CADLIC A WHERE A.DB = :DB AND ( A.NUMLIC IN (SELECT NUMLIC FROM DOCUMENTOS_RTF WHERE DOCUMENTOS_RTF.DB = :DB))"},
    {"TabelaDerivada", "SELECT * FROM (SELECT DISTINCT EMPRESA FROM ZOVEV_LEI) X ORDER BY 1",
     "SELECT * FROM (SELECT DISTINCT EMPRESA FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB) X ORDER BY 1"},
    {"ExpressaoComum", "WITH L AS (SELECT * FROM ZOVEV_LEI) SELECT * FROM L JOIN CADLIC C ON C.EMPRESA = L.EMPRESA",
     "WITH L AS (SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB) SELECT * FROM L JOIN CADLIC C ON C.EMPRESA = L.EMPRESA "
     "WHERE C.DB = :DB"},
    {"Uniao", "SELECT CPF FROM ZOVEV_CONSMEMBRO WHERE X = 1 UNION ALL SELECT INSMF FROM DESFOR ORDER BY 1",
     "SELECT CPF FROM ZOVEV_CONSMEMBRO WHERE ZOVEV_CONSMEMBRO.DB = :DB AND ( X = 1) UNION ALL SELECT INSMF FROM DESFOR "
     "WHERE DESFOR.DB = :DB ORDER BY 1"},
    {"NomeEntreAspas", "SELECT * FROM \"Minha Tabela\"", "SELECT * FROM \"Minha Tabela\" WHERE \"Minha Tabela\".DB = :DB"},
    // strings and comments are left alone
    {"TextosEComentarios", "SELECT 'FROM ZOVEV_LEI' AS T FROM ZOVEV_LEI -- WHERE fim\n",
     "SELECT 'FROM ZOVEV_LEI' AS T FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB -- WHERE fim\n"},
    {"FirstEPlano", "SELECT FIRST 1 CODIGO FROM ZOVEV_LEI WHERE LEI_NUMERO = ? ROWS 1",
     "SELECT FIRST 1 CODIGO FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB AND ( LEI_NUMERO = ?) ROWS 1"},
    {"Update", "UPDATE CADLIC SET QTDEMAXADESOES = ? WHERE NUMLIC = ?",
     "UPDATE CADLIC SET QTDEMAXADESOES = ? WHERE CADLIC.DB = :DB AND ( NUMLIC = ?)"},
    {"UpdateSemWhere", "UPDATE CADLIC A SET A.X = 1", "UPDATE CADLIC A SET A.X = 1 WHERE A.DB = :DB"},
    {"Delete", "DELETE FROM ZOVEV_LEI WHERE CODIGO = :C RETURNING PK_ZOVEV_LEI",
     "DELETE FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB AND ( CODIGO = :C) RETURNING PK_ZOVEV_LEI"},
    // the row written in the partition, as UPDATE OR INSERT's is
    {"InsertSelect", "INSERT INTO ZOVEV_LEI (CODIGO) SELECT CODIGO FROM CADLIC",
     "INSERT INTO ZOVEV_LEI (CODIGO, DB) SELECT CODIGO, CAST(:DB AS INTEGER) FROM CADLIC WHERE CADLIC.DB = :DB"},
    {"InsertValores", "INSERT INTO ZOVEV_LEI (CODIGO) VALUES (1)", "INSERT INTO ZOVEV_LEI (CODIGO, DB) VALUES (1, :DB)"},
    {"InsertComDB", "insert into ZOVEV_LEI (CODIGO, db) values (1, ?)", "insert into ZOVEV_LEI (CODIGO, db) values (1, ?)"},
    {"InsertSemDB", "INSERT INTO RECTAB VALUES (1)", "INSERT INTO RECTAB VALUES (1)"},
    {"InsertSelectDeDistintos", "INSERT INTO ZOVEV_LEI (CODIGO) SELECT DISTINCT B.CODINSC FROM RECTAB B",
     "INSERT INTO ZOVEV_LEI (CODIGO, DB) SELECT DISTINCT B.CODINSC, CAST(:DB AS INTEGER) FROM RECTAB B"},
    {"OutrosComandos", "EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?)", "EXECUTE PROCEDURE SET_CONTEXTO('_DB', ?)"},
    {"ProcedimentoSelecionavel", "SELECT * FROM PR_SEQGERENCIA(1) P", "SELECT * FROM PR_SEQGERENCIA(1) P"},
    // a RIGHT join keeps every row of the table it brings: that table's condition in the WHERE,
    // the other side's in its ON
    {"JuncaoDireita", "SELECT * FROM ZOVEV_INSCDIVTRIB I RIGHT JOIN ZOVEV_BXDIVTRIB B ON B.CODINSC = I.CODIGO",
     "SELECT * FROM ZOVEV_INSCDIVTRIB I RIGHT JOIN ZOVEV_BXDIVTRIB B ON I.DB = :DB AND ( B.CODINSC = I.CODIGO) WHERE "
     "B.DB = :DB"},
    {"JuncaoDireitaAposInterna",
     "SELECT * FROM CADLIC A INNER JOIN DOCUMENTOS_RTF D ON D.NUMLIC = A.NUMLIC RIGHT OUTER JOIN MODELO_RTF M ON "
     "M.CODIGO = D.TIPO WHERE M.X = 1",
     "SELECT * FROM CADLIC A INNER JOIN DOCUMENTOS_RTF D ON D.NUMLIC = A.NUMLIC RIGHT OUTER JOIN MODELO_RTF M ON A.DB = "
     ":DB AND D.DB = :DB AND ( M.CODIGO = D.TIPO) WHERE M.DB = :DB AND ( M.X = 1)"},
    {"JuncaoDireitaAposEsquerda", "SELECT * FROM CADLIC A LEFT JOIN DESFOR F ON F.X = A.X RIGHT JOIN ZOVEV_LEI L ON L.Y = A.Y",
     "SELECT * FROM CADLIC A LEFT JOIN DESFOR F ON F.DB = :DB AND ( F.X = A.X) RIGHT JOIN ZOVEV_LEI L ON A.DB = :DB AND "
     "( L.Y = A.Y) WHERE L.DB = :DB"},
    // a comma ends the chain a RIGHT join reaches back over
    {"JuncaoDireitaDepoisDaVirgula", "SELECT * FROM ZOVEV_LEI X, CADLIC A RIGHT JOIN DESFOR F ON F.X = A.X",
     "SELECT * FROM ZOVEV_LEI X, CADLIC A RIGHT JOIN DESFOR F ON A.DB = :DB AND ( F.X = A.X) WHERE X.DB = :DB AND F.DB "
     "= :DB"},
    // a FULL join keeps the rows of both sides: each table a derived table of the partition's rows
    {"JuncaoCompleta", "SELECT * FROM ZOVEV_INSCDIVTRIB I FULL OUTER JOIN ZOVEV_BXDIVTRIB B ON B.CODINSC = I.CODIGO ORDER BY 1",
     "SELECT * FROM (SELECT * FROM ZOVEV_INSCDIVTRIB WHERE ZOVEV_INSCDIVTRIB.DB = :DB) I FULL OUTER JOIN (SELECT * FROM "
     "ZOVEV_BXDIVTRIB WHERE ZOVEV_BXDIVTRIB.DB = :DB) B ON B.CODINSC = I.CODIGO ORDER BY 1"},
    {"JuncaoCompletaSemAlias", "SELECT * FROM ZOVEV_LEI FULL JOIN RECTAB R ON R.CODRE = ZOVEV_LEI.CODRE",
     "SELECT * FROM (SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB) ZOVEV_LEI FULL JOIN RECTAB R ON R.CODRE = "
     "ZOVEV_LEI.CODRE"},
    {"JuncaoEsquerdaComUsing", "SELECT * FROM CADLIC A LEFT JOIN DESFOR F USING (NUMLIC)",
     "SELECT * FROM CADLIC A LEFT JOIN (SELECT * FROM DESFOR WHERE DESFOR.DB = :DB) F USING (NUMLIC) WHERE A.DB = :DB"},
    // no ON for the condition of the side a RIGHT join keeps, nor for a NATURAL LEFT join's table
    {"JuncaoDireitaComUsing", "SELECT * FROM CADLIC A RIGHT JOIN DESFOR F USING (NUMLIC)",
     "SELECT * FROM (SELECT * FROM CADLIC WHERE CADLIC.DB = :DB) A RIGHT JOIN DESFOR F USING (NUMLIC) WHERE F.DB = :DB"},
    {"JuncaoNaturalEsquerda", "SELECT * FROM CADLIC A NATURAL LEFT JOIN DESFOR F CROSS JOIN ZOVEV_LEI L",
     "SELECT * FROM CADLIC A NATURAL LEFT JOIN (SELECT * FROM DESFOR WHERE DESFOR.DB = :DB) F CROSS JOIN ZOVEV_LEI L "
     "WHERE A.DB = :DB AND L.DB = :DB"},
    // UPDATE OR INSERT matches and inserts in the partition
    {"AtualizaOuInsere",
     "UPDATE OR INSERT INTO ZOVEV_LEI (CODIGO, NOME) VALUES (:C, (SELECT MAX(N) FROM CADLIC)) MATCHING (CODIGO)",
     "UPDATE OR INSERT INTO ZOVEV_LEI (CODIGO, NOME, DB) VALUES (:C, (SELECT MAX(N) FROM CADLIC WHERE CADLIC.DB = :DB), "
     ":DB) MATCHING (CODIGO, DB)"},
    {"AtualizaOuInsereComDB", "update or insert into ZOVEV_LEI (CODIGO, DB) values (?, ?) matching (CODIGO)",
     "update or insert into ZOVEV_LEI (CODIGO, DB) values (?, ?) matching (CODIGO, DB)"},
    {"AtualizaOuInsereSemDB", "UPDATE OR INSERT INTO RECTAB (CODRE) VALUES (1)",
     "UPDATE OR INSERT INTO RECTAB (CODRE) VALUES (1)"},
    // MERGE: the target matched in the partition, the source read from it
    {"Mescla",
     "MERGE INTO ZOVEV_LEI L USING CADLIC C ON L.CODIGO = C.NUMLIC WHEN MATCHED THEN UPDATE SET L.NOME = C.NOME WHEN "
     "NOT MATCHED THEN INSERT (CODIGO, DB) VALUES (C.NUMLIC, C.DB)",
     "MERGE INTO ZOVEV_LEI L USING (SELECT * FROM CADLIC WHERE CADLIC.DB = :DB) C ON L.DB = :DB AND ( L.CODIGO = "
     "C.NUMLIC) WHEN MATCHED THEN UPDATE SET L.NOME = C.NOME WHEN NOT MATCHED THEN INSERT (CODIGO, DB) VALUES "
     "(C.NUMLIC, C.DB)"},
    {"MesclaDeTabelaDerivada",
     "MERGE INTO ZOVEV_LEI L USING (SELECT NUMLIC FROM CADLIC) C ON L.CODIGO = C.NUMLIC WHEN MATCHED THEN DELETE",
     "MERGE INTO ZOVEV_LEI L USING (SELECT NUMLIC FROM CADLIC WHERE CADLIC.DB = :DB) C ON L.DB = :DB AND ( L.CODIGO = "
     "C.NUMLIC) WHEN MATCHED THEN DELETE"},
    {"BlocoSemParticao", "EXECUTE BLOCK AS BEGIN INSERT INTO RECTAB (CODRE) VALUES (1); END",
     "EXECUTE BLOCK AS BEGIN INSERT INTO RECTAB (CODRE) VALUES (1); END"},
    {"ProcedimentoComSubSelect", "EXECUTE PROCEDURE P((SELECT MAX(CODIGO) FROM ZOVEV_LEI))",
     "EXECUTE PROCEDURE P((SELECT MAX(CODIGO) FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB))"},
    // a selectable procedure that returns DB is kept to the partition as a table is, its
    // arguments left whole; one that returns none is left alone
    {"ProcedimentoSemAliasNaJuncaoExterna",
     "SELECT L.CODIGO FROM ZOVEV_LEI L LEFT JOIN PPA_LISTA_ACOES('A', :D) ON PPA_LISTA_ACOES.PROJATIV = L.LEI_NUMERO "
     "JOIN CONCILIA(:D) C ON C.CONTA = L.CODIGO",
     "SELECT L.CODIGO FROM ZOVEV_LEI L LEFT JOIN PPA_LISTA_ACOES('A', :D) ON PPA_LISTA_ACOES.DB = :DB AND ( "
     "PPA_LISTA_ACOES.PROJATIV = L.LEI_NUMERO) JOIN CONCILIA(:D) C ON C.CONTA = L.CODIGO WHERE L.DB = :DB"},
    // a statement that names the session's partition itself passes, its condition placed
    {"InsertComDBDaSessao", "INSERT INTO ZOVEV_LEI (DB, CODIGO) VALUES (2, 9)",
     "INSERT INTO ZOVEV_LEI (DB, CODIGO) VALUES (2, 9)"},
    {"InsertComOParametroDaParticao", "INSERT INTO ZOVEV_LEI (CODIGO, DB) VALUES (9, :DB)",
     "INSERT INTO ZOVEV_LEI (CODIGO, DB) VALUES (9, :DB)"},
    {"UpdateSetDBDaSessao", "UPDATE ZOVEV_LEI SET DB = 2, NOME = 'X' WHERE CODIGO = 2",
     "UPDATE ZOVEV_LEI SET DB = 2, NOME = 'X' WHERE ZOVEV_LEI.DB = :DB AND ( CODIGO = 2)"},
    {"WhereDBDaSessaoEmTexto", "SELECT * FROM ZOVEV_LEI WHERE DB = '2'",
     "SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB AND ( DB = '2')"},
    // a join's equality of two tables' DB names no partition
    {"JuncaoPorDB", "SELECT * FROM CADLIC A JOIN ZOVEV_LEI L ON L.DB = A.DB",
     "SELECT * FROM CADLIC A JOIN ZOVEV_LEI L ON L.DB = A.DB WHERE A.DB = :DB AND L.DB = :DB"},
    {"ProcedimentoNaJuncaoCompleta",
     "SELECT * FROM ZOVEV_LEI L FULL JOIN PPA_LISTA_ACOES('A', (SELECT MAX(N) FROM CADLIC)) AS P ON P.PROJATIV = L.LEI_NUMERO",
     "SELECT * FROM (SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB) L FULL JOIN (SELECT * FROM PPA_LISTA_ACOES('A', "
     "(SELECT MAX(N) FROM CADLIC WHERE CADLIC.DB = :DB)) WHERE PPA_LISTA_ACOES.DB = :DB) AS P ON P.PROJATIV = L.LEI_NUMERO"},
};

// The cases run under names such as Sql/Particao.CondicaoNoLugarCerto/TabelaSemWhere, so one of
// them can be picked with a test filter. Without this generator they would be numbered, and
// inserting a case in the middle would rename those after it.
INSTANTIATE_TEST_SUITE_P(Sql, Particao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// What the rewriter cannot keep to the partition it refuses, naming the form and the table.
struct Recusa
{
    const char* nome;
    const char* sql;
    // The words the message puts right after "Comando". They need not be a keyword of the
    // statement: "com junção entre parênteses" continues the sentence, and "INSERT sem lista de
    // colunas" also says what the form lacks.
    const char* forma;
    // The table the refusal names, in the spelling the rewriter looks it up by. In MesclaSemOn it
    // is the target ZOVEV_LEI, the side that has DB, and not the source RECTAB.
    const char* tabela;
};

void PrintTo(const Recusa& c, std::ostream* os)
{
    *os << c.nome;
}

class ParticaoRecusada : public ::testing::TestWithParam<Recusa>
{};

// The message the rewriter refuses the statement with, from partition 2 ("devolvido sem recusa"
// and the statement when it is not refused).
std::string recusa(const QString& sql)
{
    try {
        // A statement that passes comes back as text that cannot equal a refusal, so the
        // comparison in the test fails and shows the rewritten statement instead of stopping
        // without a clue. The partition 2 given here is the same number the expected messages
        // carry.
        return "devolvido sem recusa: " + SqlNaParticao(sql, temDB, 2).toStdString();
    } catch (const ErroBancoDados& e) {
        // ErroBancoDados is the one type caught: another exception leaves the helper and is
        // reported by GoogleTest as a failure of the test, so a refusal of the wrong type does not
        // pass as a refusal.
        return e.message().toStdString();
    }
}

TEST_P(ParticaoRecusada, NomeiaComandoETabela)
{
    const Recusa& c = GetParam();
    const QString sql = QString::fromUtf8(c.sql);
    // The three texts go in with a single arg() call, which replaces the places in one pass.
    // Chained calls would search the text already inserted, and a percent sign followed by a digit
    // in a statement could then be taken for a place. The statement is expected as it was given,
    // with no condition added to it.
    EXPECT_EQ(recusa(sql), QStringLiteral("Comando %1 sobre a tabela %2 não pode ser mantido na partição da sessão: %3")
                               .arg(QString::fromUtf8(c.forma), QString::fromUtf8(c.tabela), sql)
                               .toStdString());
}

// The statements here are refused for what they lack or for their shape, not for a value they give
// DB. InsertSelectSemColunas shows the order of the checks: it has neither a column list nor a
// plain select list, and the missing column list is the reason reported, while InsertSelectEstrela
// has its columns and is refused for the asterisk.
const Recusa kRecusas[] = {
    {"BlocoComTabelaDaParticao", "EXECUTE BLOCK AS BEGIN UPDATE ZOVEV_LEI SET NOME = 'X'; END", "EXECUTE BLOCK", "ZOVEV_LEI"},
    // without MATCHING the engine matches by the primary key, over every partition
    {"AtualizaOuInsereSemMatching", "UPDATE OR INSERT INTO ZOVEV_LEI (CODIGO) VALUES (1)", "UPDATE OR INSERT", "ZOVEV_LEI"},
    {"AtualizaOuInsereSemColunas", "UPDATE OR INSERT INTO CADLIC VALUES (1, 2) MATCHING (NUMLIC)", "UPDATE OR INSERT",
     "CADLIC"},
    {"MesclaSemOn", "MERGE INTO ZOVEV_LEI L USING RECTAB R WHEN MATCHED THEN DELETE", "MERGE", "ZOVEV_LEI"},
    // the values would go to the columns by position, DB among them
    {"InsertSemColunas", "INSERT INTO ZOVEV_LEI VALUES (1, 2, 3)", "INSERT sem lista de colunas", "ZOVEV_LEI"},
    {"InsertSelectSemColunas", "INSERT INTO CADLIC SELECT * FROM CADLIC", "INSERT sem lista de colunas", "CADLIC"},
    {"InsertSelectEstrela", "INSERT INTO ZOVEV_LEI (CODIGO, NOME) SELECT * FROM RECTAB", "INSERT ... SELECT *", "ZOVEV_LEI"},
    {"MesclaInsereSemColunas",
     "MERGE INTO ZOVEV_LEI L USING RECTAB R ON L.CODIGO = R.CODRE WHEN NOT MATCHED THEN INSERT VALUES (R.CODRE)",
     "MERGE ... INSERT sem lista de colunas", "ZOVEV_LEI"},
    {"JuncaoEntreParenteses", "SELECT * FROM (CADLIC A JOIN RECTAB R ON R.X = A.X) LEFT JOIN DESFOR F ON F.Y = A.Y",
     "com junção entre parênteses", "CADLIC"},
};

INSTANTIATE_TEST_SUITE_P(Sql, ParticaoRecusada, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

// A statement that names another partition than the session's (2) is refused, naming the form
// and the value, whatever form names it: a row written, moved or read there.
struct OutraParticao
{
    const char* nome;
    const char* sql;
    // Holds the message up to the statement; the test appends ": " and the statement itself, so a
    // case does not have to repeat its SQL.
    const char* mensagem; // the refusal, the statement after it
};

void PrintTo(const OutraParticao& c, std::ostream* os)
{
    *os << c.nome;
}

class ParticaoNomeada : public ::testing::TestWithParam<OutraParticao>
{};

TEST_P(ParticaoNomeada, OutraParticaoRecusada)
{
    const OutraParticao& c = GetParam();
    const QString sql = QString::fromUtf8(c.sql);
    // The statement is appended and not passed through arg(), so a percent sign in either text
    // stays as it is. The outer QString makes the concatenation a plain QString before the
    // conversion, also in a build where + yields a QStringBuilder.
    EXPECT_EQ(recusa(sql), QString(QString::fromUtf8(c.mensagem) + QStringLiteral(": ") + sql).toStdString());
}

// Joined by the compiler from adjacent literals, so both arguments must be string literals and not
// variables. OUTRA("INSERT", "1") gives "Comando INSERT recusado: DB = 1 não é a partição da
// sessão (2); ...". The 2 is written into the text and has to follow the partition that recusa()
// passes.
#define OUTRA(forma, valor)                                                                                                 \
    "Comando " forma " recusado: DB = " valor                                                                               \
    " não é a partição da sessão (2); um comando não grava, move nem lê registro de outra partição"
// The refusal for a value that is not a plain literal. The value is quoted as the statement writes
// it and is not calculated: "1 + 1" is refused under this message although it equals the session's
// partition 2.
#define SEM_PROVA(forma, valor)                                                                                             \
    "Comando " forma " recusado: o valor dado a DB (" valor ") não pode ser conferido com a partição da sessão (2)"

// What a message shows of the value is part of the expectation. A literal is named by its content,
// so '1' in quotes is reported as 1, and -1 keeps its sign. An expression is named by its source
// text: UpdateDeSubSelect expects "(SELECT MAX(DB) FROM CADLIC)" without the partition condition a
// sub-select receives in a statement that passes. In InsertSelectDeTabelaDerivada, X.DB is a
// column of a derived table that fills it with the constant 1, so its name alone proves nothing.
const OutraParticao kOutrasParticoes[] = {
    {"InsertComDBDeOutra", "INSERT INTO ZOVEV_LEI (DB, CODIGO) VALUES (1, 9)", OUTRA("INSERT", "1")},
    {"InsertSemParticao", "INSERT INTO ZOVEV_LEI (DB, CODIGO) VALUES (NULL, 9)", OUTRA("INSERT", "NULL")},
    {"InsertNaParticaoNenhuma", "INSERT INTO ZOVEV_LEI (CODIGO, DB) VALUES (9, -1)", OUTRA("INSERT", "-1")},
    {"UpdateMoveParaOutra", "UPDATE ZOVEV_LEI SET DB = 1 WHERE CODIGO = 2", OUTRA("UPDATE ... SET DB", "1")},
    {"UpdateComAliasMoveEmTexto", "UPDATE ZOVEV_LEI L SET L.NOME = 'X', L.DB = '1' WHERE L.CODIGO = 2",
     OUTRA("UPDATE ... SET DB", "1")},
    // the name in quotes, as the engine stores it, is the same column
    {"UpdateMoveComONomeEntreAspas", "UPDATE ZOVEV_LEI SET \"DB\" = 1 WHERE CODIGO = 2", OUTRA("UPDATE ... SET DB", "1")},
    {"UpdateComAliasEAspasMove", "UPDATE ZOVEV_LEI L SET L.\"DB\" = 1", OUTRA("UPDATE ... SET DB", "1")},
    {"MesclaMoveComAspas",
     "MERGE INTO ZOVEV_LEI L USING CADLIC C ON L.CODIGO = C.NUMLIC WHEN MATCHED THEN UPDATE SET L.\"DB\" = 1",
     OUTRA("MERGE ... UPDATE SET DB", "1")},
    {"WhereComAspasDeOutra", "SELECT * FROM ZOVEV_LEI WHERE 1 = \"DB\"", OUTRA("com a condição DB", "1")},
    {"WhereDeOutra", "SELECT * FROM ZOVEV_LEI WHERE DB = 1", OUTRA("com a condição DB", "1")},
    {"WhereValorAntes", "DELETE FROM ZOVEV_LEI L WHERE 12 = L.DB", OUTRA("com a condição DB", "12")},
    {"OnDeOutra", "SELECT * FROM CADLIC A LEFT JOIN ZOVEV_LEI L ON L.DB = 3 AND L.CODIGO = A.NUMLIC",
     OUTRA("com a condição DB", "3")},
    {"SubSelectDeOutra", "SELECT A.NUMLIC, (SELECT COUNT(*) FROM ZOVEV_LEI L WHERE L.DB = 1) FROM CADLIC A",
     OUTRA("com a condição DB", "1")},
    {"AtualizaOuInsereDeOutra", "UPDATE OR INSERT INTO ZOVEV_LEI (CODIGO, DB) VALUES (5, 1) MATCHING (CODIGO)",
     OUTRA("UPDATE OR INSERT", "1")},
    {"MesclaInsereEmOutra",
     "MERGE INTO ZOVEV_LEI L USING CADLIC C ON L.CODIGO = C.NUMLIC WHEN NOT MATCHED THEN INSERT (CODIGO, DB) VALUES "
     "(C.NUMLIC, 1)",
     OUTRA("MERGE ... INSERT", "1")},
    {"MesclaMoveParaOutra",
     "MERGE INTO ZOVEV_LEI L USING CADLIC C ON L.CODIGO = C.NUMLIC WHEN MATCHED THEN UPDATE SET L.DB = 1",
     OUTRA("MERGE ... UPDATE SET DB", "1")},
    {"InsertSelectEmOutra", "INSERT INTO ZOVEV_LEI (CODIGO, DB) SELECT NUMLIC, 1 FROM CADLIC", OUTRA("INSERT ... SELECT", "1")},
    // a value nothing proves is the partition's
    {"InsertDeExpressao", "INSERT INTO ZOVEV_LEI (DB, CODIGO) VALUES (1 + 1, 9)", SEM_PROVA("INSERT", "1 + 1")},
    {"UpdateDeSubSelect", "UPDATE ZOVEV_LEI SET DB = (SELECT MAX(DB) FROM CADLIC)",
     SEM_PROVA("UPDATE ... SET DB", "(SELECT MAX(DB) FROM CADLIC)")},
    {"InsertSelectDeTabelaDerivada",
     "INSERT INTO ZOVEV_LEI (CODIGO, DB) SELECT X.N, X.DB FROM (SELECT 1 AS N, 1 AS DB FROM RDB$DATABASE) X",
     SEM_PROVA("INSERT ... SELECT", "X.DB")},
};

#undef OUTRA
#undef SEM_PROVA

// The prefix makes this suite Sql/ParticaoNomeada, which keeps it apart from the plain TEST below.
// That one uses the bare suite name and runs once, without the fixture and without a parameter.
INSTANTIATE_TEST_SUITE_P(Sql, ParticaoNomeada, ::testing::ValuesIn(kOutrasParticoes),
                         [](const ::testing::TestParamInfo<OutraParticao>& i) { return std::string(i.param.nome); });

// The parameters that give DB its value, by their place among every parameter of the statement
// as it runs (the partition's :DB the layer inserts counted where it stands).
TEST(ParticaoNomeada, LugaresDosParametrosQueDaoDB)
{
    // In the fourth case the statement becomes "... WHERE L.DB = :DB AND ( L.CODIGO = ? AND L.DB =
    // :P)": the inserted :DB is place 0, the ? is 1 and :P is 2, hence {2}. In the fifth, the
    // outer :DB is 0, the first ? is 1, the sub-select's :DB is 2 and its ? is 3. In the UPDATEs
    // the SET stands before the inserted WHERE, so its parameter stays at 0. The inserted :DB
    // moves the later places but is not itself in the list.
    const struct
    {
        const char* sql;
        QList<int> lugares;
    } casos[] = {
        {"UPDATE ZOVEV_LEI SET DB = ? WHERE CODIGO = ?", {0}},
        {"UPDATE ZOVEV_LEI L SET L.\"DB\" = ? WHERE L.CODIGO = ?", {0}},
        {"INSERT INTO ZOVEV_LEI (CODIGO, NOME, DB) VALUES (?, ?, ?)", {2}},
        {"SELECT * FROM ZOVEV_LEI L WHERE L.CODIGO = ? AND L.DB = :P", {2}},
        {"SELECT * FROM CADLIC A WHERE A.NUMLIC = ? AND EXISTS (SELECT 1 FROM ZOVEV_LEI L WHERE ? = L.DB)", {3}},
        {"SELECT * FROM ZOVEV_LEI WHERE CODIGO = ?", {}},
    };
    for (const auto& c : casos) {
        // The cases share one test, so the trace is what tells which statement a failure belongs
        // to.
        SCOPED_TRACE(c.sql);
        const SqlNaParticaoResultado r = ReescreveNaParticao(QString::fromUtf8(c.sql), temDB, 2);
        // A non-fatal check, so the remaining statements are still examined after a mismatch. The
        // rewritten text is printed beside the places because they can be counted only in it.
        EXPECT_EQ(r.parametrosDB, c.lugares) << r.sql.toStdString();
    }
}

// The forms run on the engine: a database with the program's schema whose partitions 1 and 2
// hold look-alike rows, the session in partition 2. What a statement reads is partition 2's
// only, and what it writes lands in partition 2 and leaves partition 1's rows as they were.
struct CasoNoBanco
{
    const char* nome;
    const char* sql;
    // Compared before the statement runs, so a wrong text is told apart from a right text that
    // gives wrong rows.
    const char* reescrita;   // the statement as the layer runs it
    // Also chooses the path of the test: when set, the statement is opened as a query; when null,
    // it is executed as a write, and the two fields below must then be filled in, since they are
    // read without a check for null.
    const char* lidas;       // the rows it returns ("a|b;c|d"), for a query
    // Runs outside the dataset layer and therefore sees the rows of partition 1 as well, which is
    // how a row written or changed in the wrong partition shows up.
    const char* conferencia; // for a write: a query over every partition afterwards
    const char* gravadas;    // and its rows
};

void PrintTo(const CasoNoBanco& c, std::ostream* os)
{
    *os << c.nome;
}

// A template because TestWithParam is tied to one parameter type and two suites with different
// case types share this database. The template parameter hides the struct Caso declared above:
// inside this class the name means the suite's own case type.
template <typename Caso>
class DuasParticoes : public ::testing::TestWithParam<Caso>
{
protected:
    void SetUp() override
    {
        // The context is one instance shared by the process, so what was there is copied here and
        // put back in TearDown. Without that, tests that run later would find themselves in
        // partition 2.
        salvo = DatasetContext::instance();
        // Starts from a default context, so that settings left by another test do not reach the
        // statements run here.
        DatasetContext::instance() = DatasetContext{};
        // The dataset layer gets the partition from this function. The 2 has to agree with the
        // rows inserted below and with the messages expected by the cases.
        DatasetContext::instance().particaoSessao = [] { return 2; };
        att = std::make_unique<fb::Attachment>(db.params());
        // The rows go in through the low-level transaction and not through the dataset layer,
        // which would refuse the ones for partition 1 while the session is in partition 2.
        fb::Transaction tr(*att);
        // The partitions hold look-alike rows on purpose, so a missing condition changes a result.
        // LEI_NUMERO '10' exists in both, and programme 7 exists in both with the texts '0001' and
        // '0002', so a join on CODPROG alone would mix them. Law 3 has a NULL LEI_NUMEROALT, which
        // is what makes IS DISTINCT FROM give a different answer from law 2, where both numbers
        // are '10'. Changing a row here changes the expected rows of several cases.
        for (const char* l : {"INSERT INTO ZOVEV_LEI (DB, CODIGO, LEI_NUMERO, LEI_NUMEROALT, NATUREZA) VALUES "
                              "(1, 1, '10', '10', 'UM')",
                              "INSERT INTO ZOVEV_LEI (DB, CODIGO, LEI_NUMERO, LEI_NUMEROALT, NATUREZA) VALUES "
                              "(2, 2, '10', '10', 'DOIS')",
                              "INSERT INTO ZOVEV_LEI (DB, CODIGO, LEI_NUMERO, LEI_NUMEROALT, NATUREZA) VALUES "
                              "(2, 3, '11', NULL, 'DOIS')",
                              "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (1, 1, 'C1')",
                              "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (2, 2, 'C2')",
                              "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (2, 4, 'C4')",
                              "INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (1, 7, '0001')",
                              "INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA) VALUES (2, 7, '0002')",
                              "INSERT INTO PPA_ACOES (DB, CODPROG, PROJATIV) VALUES (1, 7, '1001')",
                              "INSERT INTO PPA_ACOES (DB, CODPROG, PROJATIV) VALUES (2, 7, '2001')",
                              "INSERT INTO PPA_ACOES (DB, CODPROG, PROJATIV) VALUES (2, 7, '2002')"})
            tr.execute(QString::fromUtf8(l));
        // Needed before the cases run: linhas() reads from another connection, and a Firebird
        // transaction does not see what another one has not committed.
        tr.commit();
        conn = std::make_unique<TFDConnection>(*att);
    }
    // The connection is built on the attachment and so goes first. Both are gone before the
    // context is restored, and the temporary database, a member, is destroyed after this method
    // has ended.
    void TearDown() override
    {
        conn.reset();
        att.reset();
        DatasetContext::instance() = salvo;
    }
    // Every row of a query over every partition, seen from a connection of its own.
    QString linhas(const QString& sql)
    {
        // A separate attachment sees committed rows alone. A write found here was therefore really
        // committed by the path under test, and is not just visible within its own transaction.
        fb::Attachment outra(db.params());
        fb::Transaction tr(outra);
        // The statement goes straight to the engine, with no partition condition added. Reading
        // through TFDQuery would keep it to partition 2 and hide the very rows this method has to
        // show.
        fb::Statement st(tr, sql);
        st.execute();
        QStringList r;
        while (st.fetch()) {
            QStringList v;
            for (int i = 0; i < st.columnCount(); ++i)
                v << st.value(i).toStringOrEmpty();
            // Columns are joined with | and rows with ;, the format of the expected texts: the
            // initial rows read by kConselhos give "1|1|C1;2|2|C2;2|4|C4". A query without rows
            // gives an empty string.
            r << v.join(u'|');
        }
        return r.join(u';');
    }

    // Declared first, and so destroyed last: members are destroyed in reverse order, and the
    // attachment must not outlive the database it is connected to.
    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<TFDConnection> conn;
    DatasetContext salvo;
};

class ParticaoNoBanco : public DuasParticoes<CasoNoBanco>
{};

TEST_P(ParticaoNoBanco, LeEGravaSoNaParticao)
{
    const CasoNoBanco& c = GetParam();
    const QString sql = QString::fromUtf8(c.sql);
    // Asks the layer for the text it would run on this connection, with the real schema deciding
    // which tables and procedures have DB. The hand-written temDB() plays no part in this suite.
    EXPECT_EQ(SqlDaParticao(*conn, sql).toStdString(), std::string(c.reescrita));
    TFDQuery q(conn.get());
    // The query gets the statement as the case writes it, not the rewritten text, so the rows
    // below also prove that the query applies the partition and binds its parameter by itself.
    q.setSQL(sql);
    if (c.lidas) {
        q.open();
        QStringList r;
        // Rows are compared in the order they arrive, so a reading case that returns more than one
        // row needs an ORDER BY.
        for (const QList<fb::Value>& linha : q.rows()) {
            QStringList v;
            for (const fb::Value& x : linha)
                v << x.toStringOrEmpty();
            r << v.join(u'|');
        }
        EXPECT_EQ(r.join(u';').toStdString(), std::string(c.lidas));
    } else {
        // For a write, the check that follows looks at the stored rows through linhas(), in a
        // connection other than the one that wrote them.
        q.execSQL();
        EXPECT_EQ(linhas(QString::fromUtf8(c.conferencia)).toStdString(), std::string(c.gravadas));
    }
}

// DB comes first so that each row shows its partition in the result, and the ordering by DB and
// CODIGO makes the text the same on every run. The bound-value tests further down use it for their
// before and after pictures.
const char kConselhos[] = "SELECT DB, CODIGO, NOME FROM ZOVEV_CONSMUNIC ORDER BY DB, CODIGO";

// The expected rows can be traced from SetUp. InsertSelectUniao reads laws 2 and 3 and writes 12
// and 13, plus 99; an 11 would mean that law 1 of partition 1 was read. InsertSelectAgrupado gives
// MAX(2, 3) + 20 = 23. InsertPadrao raises partition 2 from two laws to three and leaves partition
// 1 at one. In MesclaInsere law 2 matches C2 and renames it DOIS, law 3 has no match and is
// inserted, and C1 keeps its name because neither law 1 nor C1 takes part.
const CasoNoBanco kCasosNoBanco[] = {
    // the predicate's FROM is not the statement's
    {"DistintoDe",
     "SELECT L.CODIGO, CASE WHEN L.LEI_NUMERO IS DISTINCT FROM L.LEI_NUMEROALT THEN 1 ELSE 0 END AS MUDOU FROM ZOVEV_LEI L "
     "ORDER BY 1",
     "SELECT L.CODIGO, CASE WHEN L.LEI_NUMERO IS DISTINCT FROM L.LEI_NUMEROALT THEN 1 ELSE 0 END AS MUDOU FROM ZOVEV_LEI L "
     "WHERE L.DB = :DB ORDER BY 1",
     "2|0;3|1", nullptr, nullptr},
    {"NaoDistintoDe", "SELECT L.CODIGO, L.LEI_NUMERO IS NOT DISTINCT FROM L.LEI_NUMEROALT FROM ZOVEV_LEI L ORDER BY 1",
     "SELECT L.CODIGO, L.LEI_NUMERO IS NOT DISTINCT FROM L.LEI_NUMEROALT FROM ZOVEV_LEI L WHERE L.DB = :DB ORDER BY 1",
     "2|true;3|false", nullptr, nullptr},
    // the alternative literal, a quote and the clause words inside it
    {"LiteralAlternativo", "SELECT q'{it's FROM ZOVEV_LEI}' AS T, C.NOME FROM ZOVEV_CONSMUNIC C ORDER BY C.CODIGO",
     "SELECT q'{it's FROM ZOVEV_LEI}' AS T, C.NOME FROM ZOVEV_CONSMUNIC C WHERE C.DB = :DB ORDER BY C.CODIGO",
     "it's FROM ZOVEV_LEI|C2;it's FROM ZOVEV_LEI|C4", nullptr, nullptr},
    {"LiteralAlternativoOutroDelimitador", "SELECT Q'!it's WHERE!' AS T FROM ZOVEV_CONSMUNIC C WHERE C.CODIGO < 3",
     "SELECT Q'!it's WHERE!' AS T FROM ZOVEV_CONSMUNIC C WHERE C.DB = :DB AND ( C.CODIGO < 3)", "it's WHERE", nullptr, nullptr},
    // a common table expression named like a partitioned table is the expression
    {"ExpressaoComNomeDeTabela",
     "WITH ZOVEV_LEI AS (SELECT C.CODIGO, C.NOME FROM ZOVEV_CONSMUNIC C) SELECT ZOVEV_LEI.NOME FROM ZOVEV_LEI ORDER BY "
     "ZOVEV_LEI.CODIGO",
     "WITH ZOVEV_LEI AS (SELECT C.CODIGO, C.NOME FROM ZOVEV_CONSMUNIC C WHERE C.DB = :DB) SELECT ZOVEV_LEI.NOME FROM "
     "ZOVEV_LEI ORDER BY ZOVEV_LEI.CODIGO",
     "C2;C4", nullptr, nullptr},
    {"ExpressaoSeguinteLeAnterior",
     "WITH ZOVEV_LEI AS (SELECT CODIGO FROM ZOVEV_CONSMUNIC), B AS (SELECT ZOVEV_LEI.CODIGO FROM ZOVEV_LEI) SELECT "
     "COUNT(*) FROM B",
     "WITH ZOVEV_LEI AS (SELECT CODIGO FROM ZOVEV_CONSMUNIC WHERE ZOVEV_CONSMUNIC.DB = :DB), B AS (SELECT "
     "ZOVEV_LEI.CODIGO FROM ZOVEV_LEI) SELECT COUNT(*) FROM B",
     "2", nullptr, nullptr},
    // the rows of a selectable procedure that returns DB: the partition's only
    {"ProcedimentoSelecionavel", "SELECT P.PROGRAMA, P.PROJATIV FROM PPA_LISTA_ACOES('A', '31/12/2026') P ORDER BY 2",
     "SELECT P.PROGRAMA, P.PROJATIV FROM PPA_LISTA_ACOES('A', '31/12/2026') P WHERE P.DB = :DB ORDER BY 2",
     "0002|2001;0002|2002", nullptr, nullptr},
    // every INSERT form writes the session's partition
    {"InsertValores", "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME) VALUES (5, 'C5')",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME, DB) VALUES (5, 'C5', :DB)", nullptr, kConselhos,
     "1|1|C1;2|2|C2;2|4|C4;2|5|C5"},
    {"InsertSelectUniao",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME) SELECT L.CODIGO + 10, L.NATUREZA FROM ZOVEV_LEI L UNION ALL SELECT 99, "
     "'FIXO' FROM RDB$DATABASE",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME, DB) SELECT L.CODIGO + 10, L.NATUREZA, CAST(:DB AS INTEGER) FROM ZOVEV_LEI "
     "L WHERE L.DB = :DB UNION ALL SELECT 99, 'FIXO', CAST(:DB AS INTEGER) FROM RDB$DATABASE",
     nullptr, kConselhos, "1|1|C1;2|2|C2;2|4|C4;2|12|DOIS;2|13|DOIS;2|99|FIXO"},
    {"InsertSelectAgrupado",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME) SELECT MAX(L.CODIGO) + 20, L.NATUREZA FROM ZOVEV_LEI L GROUP BY "
     "L.NATUREZA",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME, DB) SELECT MAX(L.CODIGO) + 20, L.NATUREZA, CAST(:DB AS INTEGER) FROM "
     "ZOVEV_LEI L WHERE L.DB = :DB GROUP BY L.NATUREZA",
     nullptr, kConselhos, "1|1|C1;2|2|C2;2|4|C4;2|23|DOIS"},
    {"InsertPadrao", "INSERT INTO ZOVEV_LEI DEFAULT VALUES", "INSERT INTO ZOVEV_LEI (DB) VALUES (:DB)", nullptr,
     "SELECT DB, COUNT(*) FROM ZOVEV_LEI GROUP BY DB ORDER BY DB", "1|1;2|3"},
    {"MesclaInsere",
     "MERGE INTO ZOVEV_CONSMUNIC C USING ZOVEV_LEI L ON C.CODIGO = L.CODIGO WHEN MATCHED THEN UPDATE SET C.NOME = "
     "L.NATUREZA WHEN NOT MATCHED THEN INSERT (CODIGO, NOME) VALUES (L.CODIGO, L.NATUREZA)",
     "MERGE INTO ZOVEV_CONSMUNIC C USING (SELECT * FROM ZOVEV_LEI WHERE ZOVEV_LEI.DB = :DB) L ON C.DB = :DB AND ( "
     "C.CODIGO = L.CODIGO) WHEN MATCHED THEN UPDATE SET C.NOME = L.NATUREZA WHEN NOT MATCHED THEN INSERT (CODIGO, NOME, "
     "DB) VALUES (L.CODIGO, L.NATUREZA, :DB)",
     nullptr, kConselhos, "1|1|C1;2|2|DOIS;2|3|DOIS;2|4|C4"},
};

INSTANTIATE_TEST_SUITE_P(Firebird, ParticaoNoBanco, ::testing::ValuesIn(kCasosNoBanco),
                         [](const ::testing::TestParamInfo<CasoNoBanco>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_particaosql

namespace teste_particaosql {
namespace {

// A statement run from partition 2 that names partition 1 (or none), in a literal or in a
// value bound to it, is refused before it runs, through the unit of work and through the
// dataset layer's query alike: partition 1's rows and partition 2's stay as they were.
struct CasoLigado
{
    const char* nome;
    const char* sql;
    // One value for each parameter the case itself writes, in the order they appear, named ones
    // included; the partition's own :DB is not among them. The cases that name the partition in a
    // literal leave the list empty, and a default fb::Value is the null that the message reports
    // as NULL.
    QList<fb::Value> valores;
    const char* mensagem; // the refusal, the statement after it
};

void PrintTo(const CasoLigado& c, std::ostream* os)
{
    *os << c.nome;
}

class ParticaoLigada : public DuasParticoes<CasoLigado>
{};

// A ? is named by its position, counted from 1 among the parameters the statement itself has; a
// named one by its name with the colon. In UpdateLigadoMove, DB takes the second ?, hence "2". In
// ExclusaoLigadaDaOutra the ? is still "1", although the partition's inserted :DB stands before it
// in the statement that would run. Both arguments must be string literals.
#define LIGADO(param, valor)                                                                                                \
    "Comando recusado: o parâmetro " param " dá DB = " valor                                                                \
    ", que não é a partição da sessão (2); um comando não grava, move nem lê registro de outra partição"

TEST_P(ParticaoLigada, OutraParticaoNaoGravaNemLe)
{
    const CasoLigado& c = GetParam();
    const QString sql = QString::fromUtf8(c.sql);
    // The rows before the first attempt, over both partitions. Each path is compared with this
    // same picture, so a change made by the first would also show in the second.
    const QString antes = linhas(QString::fromLatin1(kConselhos));
    // The two ways a statement with bound values reaches the engine. Both must refuse with the
    // same message, so a rule changed in one of them alone fails here. The lambdas capture by
    // reference and run within this test body, while the case, the text and the connection are
    // alive.
    const std::function<void()> caminhos[] = {
        [&] { conn->emTrabalho([&](UnidadeTrabalho& u) { u.linhas(sql, c.valores); }); },
        [&] {
            TFDQuery q(conn.get());
            q.execSQL(sql, c.valores);
        },
    };
    int caminho = 0;
    for (const auto& roda : caminhos) {
        // The counter is read and then advanced: it is 0 for the unit of work and 1 for the query,
        // in the order of the array above.
        SCOPED_TRACE(caminho++ == 0 ? "unidade de trabalho" : "consulta do conjunto de dados");
        try {
            roda();
            // Records the failure without leaving the test, so the comparison of rows below still
            // runs and shows what the accepted statement did to the table.
            ADD_FAILURE() << "executado sem recusa";
        } catch (const ErroBancoDados& e) {
            // The message ends with the statement as the caller wrote it, without the added
            // condition or the :DB parameter.
            EXPECT_EQ(e.message().toStdString(),
                      QString(QString::fromUtf8(c.mensagem) + QStringLiteral(": ") + sql).toStdString());
        }
        // Repeated for each path and read from a separate connection, so it catches a write that
        // was committed before the exception was thrown.
        EXPECT_EQ(linhas(QString::fromLatin1(kConselhos)).toStdString(), antes.toStdString());
    }
}

// LeituraNomeadaDaOutra asks for the row (1, 1, 'C1'), which does exist, so the case shows a
// refusal and not merely an empty result. ExclusaoLigadaDaOutra binds the text "1" and not the
// number, and is expected to be recognised as partition 1 all the same. InsertLigadoSemParticao
// binds a null to DB, which counts as naming a partition that is not the session's.
const CasoLigado kLigados[] = {
    {"InsertNaOutra",
     "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (1, 9, 'X')",
     {},
     "Comando INSERT recusado: DB = 1 não é a partição da sessão (2); um comando não grava, move nem lê registro de outra "
     "partição"},
    {"UpdateMoveParaOutra",
     "UPDATE ZOVEV_CONSMUNIC SET DB = 1 WHERE CODIGO = 2",
     {},
     "Comando UPDATE ... SET DB recusado: DB = 1 não é a partição da sessão (2); um comando não grava, move nem lê registro "
     "de outra partição"},
    {"InsertLigadoNaOutra", "INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (?, 9, 'X')", {fb::Value(1)}, LIGADO("1", "1")},
    {"InsertLigadoSemParticao",
     "INSERT INTO ZOVEV_CONSMUNIC (CODIGO, NOME, DB) VALUES (?, ?, ?)",
     {fb::Value(9), fb::Value("X"), fb::Value()},
     LIGADO("3", "NULL")},
    {"UpdateLigadoMove",
     "UPDATE ZOVEV_CONSMUNIC SET NOME = ?, DB = ? WHERE CODIGO = ?",
     {fb::Value("Y"), fb::Value(1), fb::Value(2)},
     LIGADO("2", "1")},
    {"UpdateLigadoComAspasMove",
     "UPDATE ZOVEV_CONSMUNIC SET \"DB\" = ? WHERE CODIGO = ?",
     {fb::Value(1), fb::Value(2)},
     LIGADO("1", "1")},
    {"LeituraNomeadaDaOutra",
     "SELECT NOME FROM ZOVEV_CONSMUNIC C WHERE C.DB = :OUTRA AND C.CODIGO = :CODIGO",
     {fb::Value(1), fb::Value(1)},
     LIGADO(":OUTRA", "1")},
    {"ExclusaoLigadaDaOutra", "DELETE FROM ZOVEV_CONSMUNIC WHERE ? = DB", {fb::Value("1")}, LIGADO("1", "1")},
};

#undef LIGADO

INSTANTIATE_TEST_SUITE_P(Firebird, ParticaoLigada, ::testing::ValuesIn(kLigados),
                         [](const ::testing::TestParamInfo<CasoLigado>& i) { return std::string(i.param.nome); });

// The same statements naming the session's partition run; in a database without partitions
// (-1) nothing is added and nothing checked: the row lands where the statement says.
TEST(ParticaoLigadaDaSessao, ASessaoGravaOQueNomeiaESemParticoesNadaSeConfere)
{
    // This test changes the partition as it goes, so it does not use the fixture and has to keep
    // and restore the shared context by itself.
    const DatasetContext salvo = DatasetContext::instance();
    fbtest::TempDatabase db;
    // Declared after the database and before the connection built on it, so that at the end of the
    // test they are destroyed in the opposite order.
    fb::Attachment att(db.params());
    TFDConnection conn(att);
    for (const int particao : {2, -1}) {
        SCOPED_TRACE(particao);
        // The partition is captured by value because the function stays in the context after the
        // loop variable is gone, until the next turn or the restore replaces it.
        DatasetContext::instance().particaoSessao = [particao] { return particao; };
        // A different code for each turn keeps the two rows apart, so the final query can tell
        // which turn wrote which.
        const int codigo = particao < 0 ? 20 : 10;
        conn.emTrabalho([&](UnidadeTrabalho& u) {
            // With no partitions the turn binds DB = 1, the value a session in partition 2 would
            // have refused, and it must be stored as given.
            u.executa(QStringLiteral("INSERT INTO ZOVEV_CONSMUNIC (DB, CODIGO, NOME) VALUES (?, ?, 'A')"),
                      {fb::Value(particao < 0 ? 1 : 2), fb::Value(codigo)});
            // Looks for the row by the same DB and code. If the INSERT had put it in another
            // partition, or the added condition did not agree with the bound value, nothing would
            // be updated and the name would still be 'A' at the end.
            u.executa(QStringLiteral("UPDATE ZOVEV_CONSMUNIC SET NOME = 'B' WHERE DB = ? AND CODIGO = ?"),
                      {fb::Value(particao < 0 ? 1 : 2), fb::Value(codigo)});
        });
    }
    DatasetContext::instance() = salvo;
    // A new transaction, opened after both units of work have ended, so it reads what they
    // committed. It goes straight to the engine, and the restored context has no influence on what
    // it returns.
    fb::Transaction tr(att);
    fb::Statement st(tr, QStringLiteral("SELECT DB, CODIGO, NOME FROM ZOVEV_CONSMUNIC ORDER BY CODIGO"));
    st.execute();
    QStringList r;
    while (st.fetch())
        r << st.value(0).toString() + u'|' + st.value(1).toString() + u'|' + st.value(2).toString();
    // The whole list is compared, so an extra row fails as well as a missing one. The order is by
    // CODIGO: 10, written in partition 2, comes before 20, written in partition 1 on the turn
    // without partitions.
    EXPECT_EQ(r, (QStringList{QStringLiteral("2|10|B"), QStringLiteral("1|20|B")}));
}

} // namespace
} // namespace teste_particaosql
