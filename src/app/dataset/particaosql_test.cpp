// The partition condition the dataset layer adds to a statement: expected texts typed by hand.
#include "app/dataset/particaosql.h"

#include "app/shared/erros.h"

#include <QSet>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_particaosql {

using namespace orvek::app;

namespace {

// Tables with DB in this fixture; RECTAB and RDB$DATABASE have none.
bool temDB(const QString& t)
{
    static const QSet<QString> s = {QStringLiteral("ZOVEV_LEI"),        QStringLiteral("ZOVEV_INSCDIVTRIB"),
                                    QStringLiteral("ZOVEV_BXDIVTRIB"),  QStringLiteral("ZOVEV_EXECDIVTRIB"),
                                    QStringLiteral("CADLIC"),           QStringLiteral("DOCUMENTOS_RTF"),
                                    QStringLiteral("MODELO_RTF"),       QStringLiteral("Minha Tabela"),
                                    QStringLiteral("ZOVEV_CONSMEMBRO"), QStringLiteral("DESFOR")};
    return s.contains(t);
}

struct Caso
{
    const char* nome;
    const char* sql;
    const char* esperado;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class Particao : public ::testing::TestWithParam<Caso>
{};

TEST_P(Particao, CondicaoNoLugarCerto)
{
    const Caso& c = GetParam();
    EXPECT_EQ(SqlNaParticao(QString::fromUtf8(c.sql), temDB).toStdString(), std::string(c.esperado));
}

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
    {"InsertSelect", "INSERT INTO ZOVEV_LEI (CODIGO) SELECT CODIGO FROM CADLIC",
     "INSERT INTO ZOVEV_LEI (CODIGO) SELECT CODIGO FROM CADLIC WHERE CADLIC.DB = :DB"},
    {"InsertValores", "INSERT INTO ZOVEV_LEI (CODIGO) VALUES (1)", "INSERT INTO ZOVEV_LEI (CODIGO) VALUES (1)"},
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
};

INSTANTIATE_TEST_SUITE_P(Sql, Particao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// What the rewriter cannot keep to the partition it refuses, naming the form and the table.
struct Recusa
{
    const char* nome;
    const char* sql;
    const char* forma;
    const char* tabela;
};

void PrintTo(const Recusa& c, std::ostream* os)
{
    *os << c.nome;
}

class ParticaoRecusada : public ::testing::TestWithParam<Recusa>
{};

TEST_P(ParticaoRecusada, NomeiaComandoETabela)
{
    const Recusa& c = GetParam();
    const QString sql = QString::fromUtf8(c.sql);
    try {
        const QString r = SqlNaParticao(sql, temDB);
        FAIL() << "devolvido sem recusa: " << r.toStdString();
    } catch (const ErroBancoDados& e) {
        EXPECT_EQ(e.message().toStdString(), QStringLiteral("Comando %1 sobre a tabela %2 não pode ser mantido na partição "
                                                            "da sessão: %3")
                                                 .arg(QString::fromUtf8(c.forma), QString::fromUtf8(c.tabela), sql)
                                                 .toStdString());
    }
}

const Recusa kRecusas[] = {
    {"BlocoComTabelaDaParticao", "EXECUTE BLOCK AS BEGIN UPDATE ZOVEV_LEI SET NOME = 'X'; END", "EXECUTE BLOCK", "ZOVEV_LEI"},
    // without MATCHING the engine matches by the primary key, over every partition
    {"AtualizaOuInsereSemMatching", "UPDATE OR INSERT INTO ZOVEV_LEI (CODIGO) VALUES (1)", "UPDATE OR INSERT", "ZOVEV_LEI"},
    {"AtualizaOuInsereSemColunas", "UPDATE OR INSERT INTO CADLIC VALUES (1, 2) MATCHING (NUMLIC)", "UPDATE OR INSERT",
     "CADLIC"},
    {"MesclaSemOn", "MERGE INTO ZOVEV_LEI L USING RECTAB R WHEN MATCHED THEN DELETE", "MERGE", "ZOVEV_LEI"},
    {"JuncaoEntreParenteses", "SELECT * FROM (CADLIC A JOIN RECTAB R ON R.X = A.X) LEFT JOIN DESFOR F ON F.Y = A.Y",
     "com junção entre parênteses", "CADLIC"},
};

INSTANTIATE_TEST_SUITE_P(Sql, ParticaoRecusada, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.nome); });

} // namespace
} // namespace teste_particaosql
