// The columns made in memory give, row for row, what the engine gives for the same list; a
// column whose value could differ (a CHAR's padding, a collation that ignores case, a number
// made text by a default, a parameter, a function the reader does not know) is sent as written.
#include "support/bancofbteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/colunasemmemoria.h"
#include "generation/framework/cursoradiantado.h"
#include "platform/fb/script.h"

#include <QDate>

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_colunasemmemoria {

namespace {

// A table of every kind of field the reader tells apart, and rows at the edges of each form:
// NULLs, empty texts, trailing blanks, accented letters, texts shorter than a cut.
void criarTabela(fb::Attachment& att)
{
    fb::runScript(att, QStringLiteral(R"(
CREATE TABLE T (
  K INTEGER NOT NULL,
  V VARCHAR(10),
  W VARCHAR(30),
  C CHAR(4),
  N INTEGER,
  B BIGINT,
  D NUMERIC(18,2),
  P VARCHAR(10) COLLATE WIN_PTBR,
  U VARCHAR(10) CHARACTER SET UTF8,
  X VARCHAR(10) CHARACTER SET OCTETS
);
INSERT INTO T VALUES (1, 'ED', 'Lançamento do mês', 'AB', 7, 123456789012, 10.5, 'ed', 'ção', 'a');
INSERT INTO T VALUES (2, 'ED  ', '', 'A', -3, 0, 0, 'ED', '', '');
INSERT INTO T VALUES (3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO T VALUES (4, '', 'x', '', 0, -1, -0.01, '', 'x', 'x');
INSERT INTO T VALUES (5, 'SD', 'Ação orçamentária nº 12 – ÚÇ', 'ABCD', 2147483647, 9, 1, 'Sd', 'Ω', 'z');
INSERT INTO T VALUES (6, ' ED', 'ab', 'é', 1, 1, 1, 'é', 'é', 'b');
COMMIT;
)"));
}

// A database of the case's own, without the schema, with the table `criar` makes, and the
// run's database adapter on it.
struct TBancoDoCaso
{
    static fbtest::TempDatabaseOptions semEsquema()
    {
        fbtest::TempDatabaseOptions o;
        o.applySchema = false;
        return o;
    }
    explicit TBancoDoCaso(void (*criar)(fb::Attachment&)) : db(semEsquema()), att(db.params())
    {
        criar(att);
        base.emplace(att);
    }
    fbtest::TempDatabase db;
    fb::Attachment att;
    std::optional<TBaseGeracaoFb> base;
};

struct TCaso
{
    const char* coluna;
    bool feita; // made in memory
};

TEST(ColumnsInMemory, GiveWhatTheEngineGivesAndSendTheRest)
{
    TBancoDoCaso banco(criarTabela);
    TBaseGeracaoFb& base = *banco.base;

    const TCaso casos[] = {
        {"A.K", false},
        {"A.V", false},
        {"A.W AS WW", false},
        {"COALESCE(A.V, '0') AS C1", true},
        {"COALESCE(A.W, '0000') AS C2", true},
        {"COALESCE(A.V, '') AS C3", true},
        {"CAST(NULL AS INTEGER) AS C4", true},
        {"CAST(NULL AS VARCHAR(1)) AS C5", true},
        {"CAST(NULL AS DATE) AS C6", true},
        {"CAST(NULL AS NUMERIC(18, 2)) AS C7", true},
        {"CAST('' AS VARCHAR(2)) AS C8", true},
        {"CAST('ab' AS VARCHAR(2)) AS C9", true},
        {"SUBSTRING(A.W FROM 1 FOR 255) AS C10", true},
        {"SUBSTRING(A.W FROM 2 FOR 3) AS C11", true},
        {"SUBSTRING(A.W FROM 30 FOR 3) AS C12", true},
        {"SUBSTRING(A.V FROM 1 FOR 0) AS C13", true},
        {"'.' || A.V || '.' || A.W || '.' AS C14", true},
        {"A.V || '/' || A.N AS C15", true},
        {"A.B || A.N AS C16", true},
        {"SUBSTRING(A.V FROM 1 FOR 1) || '0' || SUBSTRING(A.V FROM 2 FOR 3) AS C17", true},
        {"'.' || SUBSTRING(A.W FROM 1 FOR 10) || '00' || '.' || A.V AS C18", true},
        {"'x' || (A.V || A.W) AS C19", true},
        {"COALESCE(SUBSTRING(A.W FROM 1 FOR 2), 'zz') AS C20", true},
        {"CASE A.V WHEN 'ED' THEN '1' WHEN 'SD' THEN '2' ELSE '0' END AS C21", true},
        {"CASE A.V WHEN 'SD' THEN 'dois' END AS C22", true},
        {"CASE A.W WHEN '' THEN 'vazio' WHEN 'x ' THEN 'xis' ELSE '' END AS C23", true},
        {"case a.v when 'ED' then 'um' end as c24", true},
        // An amount with a default of zero, of a field of its scale: the zero at that scale.
        {"COALESCE(CAST(A.D AS NUMERIC(18,2)), 0) AS E5", true},
        // Left to the engine: a CHAR (its padding joins the text), a collation that compares
        // otherwise than by the bytes, a number in a default, an amount at another scale, with
        // another default, of a whole number or joined to a text, a text given with
        // trailing blanks, a character set of more bytes than one a character, bytes, a literal
        // cut, a function, a parameter but in a CASE's condition, a column without a name.
        {"A.C || 'x' AS E1", false},
        {"COALESCE(A.C, '0') AS E2", false},
        {"CASE A.P WHEN 'ed' THEN '1' ELSE '0' END AS E3", false},
        {"COALESCE(A.N, 0) AS E4", false},
        {"COALESCE(CAST(A.D AS NUMERIC(18,4)), 0) AS E15", false},
        {"COALESCE(CAST(A.D AS NUMERIC(18,2)), 1) AS E16", false},
        {"COALESCE(CAST(A.N AS NUMERIC(18,2)), 0) AS E17", false},
        {"A.D || 'x' AS E18", false},
        {"CASE A.V WHEN 'ED' THEN '1 ' END AS E6", false},
        {"A.U || 'x' AS E7", false},
        {"A.X || 'x' AS E8", false},
        {"SUBSTRING('abc' FROM 1 FOR 2) AS E9", false},
        {"UPPER(A.V) AS E10", false},
        {"CASE WHEN A.N = ? THEN 'a' ELSE 'b' END AS C26", true},
        {"A.V || CAST(? AS VARCHAR(5))", false},
        {"A.V || 'x'", false},
        {"A.N + 1 AS E12", false},
        {"CAST('ab ' AS VARCHAR(5)) AS C25", true},
        {"COALESCE(A.V, CAST(? AS VARCHAR(5))) AS E14", false},
    };
    TComandoSql lista;
    QStringList textos;
    for (const TCaso& c : casos)
        textos << QString::fromUtf8(c.coluna);
    lista.sql = textos.join(QStringLiteral(", "));
    lista.parametros = {7, QStringLiteral("-"), QStringLiteral("p")};

    const TColunasEmMemoria colunas(lista, QStringLiteral("A"), CamposDaTabela(base, QStringLiteral("T")));
    int feitas = 0;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.coluna);
        // A made column is not sent (its fields are, after the sent columns).
        EXPECT_EQ(!colunas.Enviada().sql.contains(QString::fromUtf8(c.coluna)), c.feita);
        feitas += c.feita ? 1 : 0;
    }
    EXPECT_EQ(colunas.Feitas(), feitas);
    // The parameter of the CASE made in memory is not sent.
    EXPECT_EQ(colunas.Enviada().parametros, lista.parametros.mid(1));

    const QString resto = QStringLiteral(" FROM T A ORDER BY A.K");
    const TResultadoConsulta esperado = base.Consultar(QStringLiteral("SELECT ") + lista.sql + resto, lista.parametros);
    // The fields stored in WIN1252 asked in it, as the journal's read asks them.
    QList<int> emWin1252;
    for (const int i : colunas.TextosEmWin1252())
        emWin1252 << i + 1;
    EXPECT_FALSE(emWin1252.isEmpty());
    ASSERT_EQ(esperado.linhas.size(), 6);
    // The sent columns read as the journal reads them, each row made equal to the query's alone.
    const auto lerIgual = [&](const TComandoSql& enviada, const char* como) {
        SCOPED_TRACE(como);
        std::unique_ptr<ICursorConsulta> cursor = base.PercorrerTextosEmWin1252(
            QStringLiteral("SELECT A.K, ") + enviada.sql + resto, enviada.parametros, emWin1252);
        EXPECT_EQ(QStringList{QStringLiteral("K")} + colunas.Nomes(cursor->Colunas().mid(1)),
                  QStringList{"K"} + esperado.colunas);
        QList<QVariant> lida;
        // A column at a time too, one made value's room kept from column to column and row to
        // row, as the journal's kept rows ask them.
        QVariant feita;
        for (const QList<QVariant>& e : esperado.linhas) {
            ASSERT_TRUE(cursor->Proxima(lida));
            QList<QVariant> linha;
            colunas.Montar(lida, 1, linha);
            ASSERT_EQ(linha.size(), e.size());
            ASSERT_EQ(colunas.Quantas(lida.size() - 1), e.size());
            for (qsizetype i = 0; i < e.size(); ++i) {
                SCOPED_TRACE(::testing::Message() << "line " << lida.value(0).toLongLong() << ", " << casos[i].coluna);
                EXPECT_EQ(linha.at(i).isValid(), e.at(i).isValid());
                EXPECT_EQ(linha.at(i).typeId(), e.at(i).typeId());
                EXPECT_EQ(linha.at(i), e.at(i));
                if (e.at(i).typeId() == QMetaType::QString) {
                    EXPECT_EQ(linha.at(i).toString().isNull(), e.at(i).toString().isNull());
                }
                const QVariant& coluna = colunas.Coluna(i, lida, 1, feita);
                EXPECT_EQ(coluna.typeId(), e.at(i).typeId());
                EXPECT_EQ(coluna, e.at(i));
            }
        }
        EXPECT_FALSE(cursor->Proxima(lida));
    };
    lerIgual(colunas.Enviada(), "asked in WIN1252");
    // The WIN1252 fields sent as their bytes: the same names and rows.
    EXPECT_NE(colunas.EnviadaSemTraducao().sql, colunas.Enviada().sql);
    EXPECT_EQ(colunas.EnviadaSemTraducao().parametros, colunas.Enviada().parametros);
    lerIgual(colunas.EnviadaSemTraducao(), "as bytes");
}

// Rows at the edges of the conditions a CASE WHEN asks: a class (a text cast to INTEGER) with
// blanks around its digits, at the bounds of a range and among a list; the entity, a date and
// texts NULL; dates on and beside the month's bounds; a text with trailing blanks, an empty one
// and a lower-case one.
void criarTabelaDasCondicoes(fb::Attachment& att)
{
    fb::runScript(att, QStringLiteral(R"(
CREATE TABLE L (
  K INTEGER NOT NULL,
  UG INTEGER,
  IE VARCHAR(2),
  DATAE DATE,
  EVENTO VARCHAR(10),
  ESTORNO VARCHAR(1),
  P VARCHAR(10) COLLATE WIN_PTBR
);
INSERT INTO L VALUES (1, 1, '5', '2026-12-01', '4.01-01', NULL, 'ed');
INSERT INTO L VALUES (2, 1, ' 5', '2026-12-31', '8.13-22', 'S', 'ED');
INSERT INTO L VALUES (3, 1, '32', '2026-11-30', '8.13-22 ', 's', NULL);
INSERT INTO L VALUES (4, 1, '3 ', '2027-01-01', '', 'S', '');
INSERT INTO L VALUES (5, 1, '29', NULL, NULL, 'N', 'x');
INSERT INTO L VALUES (6, 1, '30', '2026-12-15', '8.13-23', NULL, 'x');
INSERT INTO L VALUES (7, 1, '02', '2026-12-15', 'x', 'S', 'x');
INSERT INTO L VALUES (8, 1, NULL, '2026-12-15', '8.13-24', 'S', 'x');
INSERT INTO L VALUES (9, 2, '5', '2026-12-15', '8.13-22', 'S', 'x');
INSERT INTO L VALUES (10, NULL, 'X', '2026-12-15', '8.13-22', 'S', 'x');
INSERT INTO L VALUES (11, 2, 'X', '2026-12-15', NULL, NULL, 'x');
COMMIT;
)"));
}

TEST(ColumnsInMemory, ChoicesByConditionsGiveWhatTheEngineGives)
{
    TBancoDoCaso banco(criarTabelaDasCondicoes);
    TBaseGeracaoFb& base = *banco.base;

    struct TCasoCondicao
    {
        const char* coluna;
        QVariantList parametros;
        bool feita;
    };
    const QDate inicio(2026, 12, 1), fim(2026, 12, 31);
    const TCasoCondicao casos[] = {
        // The journal's movement type and the line's mark, as the month's read asks them.
        {"CASE WHEN A.UG = ? THEN CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) THEN '4' WHEN A.EVENTO IN "
         "('8.13-22','8.13-23','8.13-24') THEN '3' WHEN A.ESTORNO = 'S' THEN '6' ELSE '2' END END AS T1",
         {1},
         true},
        {"CASE WHEN A.UG = ? THEN CASE WHEN  (A.DATAE BETWEEN ? AND ?)  AND (CAST(A.IE AS INTEGER) > 2 AND "
         "CAST(A.IE AS INTEGER) < 30)  THEN CASE WHEN 1 = 1 AND (A.UG = ?)  THEN 1 ELSE 2 END ELSE 0 END ELSE 0 END "
         "AS T2",
         {1, inicio, fim, 1},
         true},
        // OR, NOT, NOT IN, <> with NULLs on either side; an entity given as a parameter.
        {"CASE WHEN A.UG <> 1 OR A.ESTORNO = 'S' THEN 'a' WHEN NOT (A.EVENTO NOT IN ('x', '')) THEN 'b' END AS T3", {}, true},
        {"CASE WHEN A.DATAE NOT BETWEEN ? AND ? THEN 'fora' WHEN A.DATAE >= ? THEN 'fim' WHEN A.DATAE <= ? THEN 'comeco' "
         "ELSE 'meio' END AS T4",
         {inicio, fim, fim, inicio},
         true},
        {"CASE WHEN A.EVENTO = '8.13-22 ' THEN 'y' WHEN A.EVENTO = '' THEN 'vazio' ELSE 'n' END AS T5", {}, true},
        {"CASE WHEN A.ESTORNO = ? THEN 'sim' ELSE 'nao' END AS T6", {QStringLiteral("S")}, true},
        {"CASE WHEN A.UG = 1 THEN 10 WHEN A.UG = 2 THEN 200 END AS T7", {}, true},
        {"CASE WHEN CAST(A.IE AS INTEGER) >= 3 AND CAST(A.IE AS INTEGER) <= 29 THEN 'sim' END AS T8", {}, true},
        {"CASE WHEN NOT (A.EVENTO IN ('x', '8.13-22')) THEN 'fora' ELSE 'dentro' END AS T9", {}, true},
        // Left to the engine: a collation that compares otherwise than by the bytes, a text
        // compared with a number, values of two types, a text ordered, a function, IS NULL, a
        // value with trailing blanks, a letter outside ASCII, a parameter of a type not read, two
        // fields' texts compared.
        {"CASE WHEN A.P = 'ed' THEN 'a' END AS F1", {}, false},
        {"CASE WHEN A.IE = 5 THEN 'a' END AS F2", {}, false},
        {"CASE WHEN A.UG = 1 THEN 1 ELSE 'b' END AS F3", {}, false},
        {"CASE WHEN A.EVENTO < 'x' THEN 'a' END AS F4", {}, false},
        {"CASE WHEN UPPER(A.EVENTO) = 'X' THEN 'a' END AS F5", {}, false},
        {"CASE WHEN A.UG IS NULL THEN 'a' END AS F6", {}, false},
        {"CASE WHEN A.UG = 1 THEN 'a ' END AS F7", {}, false},
        {"CASE WHEN A.EVENTO = 'ç' THEN 'a' END AS F8", {}, false},
        {"CASE WHEN A.UG = ? THEN 'a' END AS F9", {1.5}, false},
        {"CASE WHEN A.EVENTO = A.ESTORNO THEN 'a' END AS F10", {}, false},
    };
    TComandoSql lista;
    QStringList textos;
    for (const TCasoCondicao& c : casos) {
        textos << QString::fromUtf8(c.coluna);
        lista.parametros << c.parametros;
    }
    lista.sql = textos.join(QStringLiteral(", "));
    const TColunasEmMemoria colunas(lista, QStringLiteral("A"), CamposDaTabela(base, QStringLiteral("L")));
    QVariantList enviados;
    int feitas = 0;
    for (const TCasoCondicao& c : casos) {
        SCOPED_TRACE(c.coluna);
        EXPECT_EQ(!colunas.Enviada().sql.contains(QString::fromUtf8(c.coluna)), c.feita);
        feitas += c.feita ? 1 : 0;
        if (!c.feita)
            enviados << c.parametros;
    }
    EXPECT_EQ(colunas.Feitas(), feitas);
    // A made column's parameters are not sent.
    EXPECT_EQ(colunas.Enviada().parametros, enviados);

    // Every row whose class the engine casts (the entity's, and no other's: their classes are
    // not asked), each column as the query alone gives it.
    const QString resto = QStringLiteral(" FROM L A WHERE A.K <= 9 ORDER BY A.K");
    const TResultadoConsulta esperado = base.Consultar(QStringLiteral("SELECT ") + lista.sql + resto, lista.parametros);
    ASSERT_EQ(esperado.linhas.size(), 9);
    const TResultadoConsulta lidas
        = base.Consultar(QStringLiteral("SELECT A.K, ") + colunas.Enviada().sql + resto, colunas.Enviada().parametros);
    ASSERT_EQ(lidas.linhas.size(), 9);
    for (qsizetype r = 0; r < esperado.linhas.size(); ++r) {
        QList<QVariant> linha;
        colunas.Montar(lidas.linhas.at(r), 1, linha);
        const QList<QVariant>& e = esperado.linhas.at(r);
        ASSERT_EQ(linha.size(), e.size());
        for (qsizetype i = 0; i < e.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "line " << r + 1 << ", " << casos[i].coluna);
            EXPECT_EQ(linha.at(i).typeId(), e.at(i).typeId());
            EXPECT_EQ(linha.at(i), e.at(i));
        }
    }
    // Written by hand: line 2 (' 5', the month's last day, '8.13-22', 'S') and line 3 ('32',
    // November's last day).
    EXPECT_EQ(esperado.linhas.at(1).mid(0, 4),
              (QList<QVariant>{QStringLiteral("3"), qint64(1), QStringLiteral("a"), QStringLiteral("fim")}));
    EXPECT_EQ(esperado.linhas.at(2).mid(0, 4),
              (QList<QVariant>{QStringLiteral("4"), qint64(0), QVariant(), QStringLiteral("fora")}));
}

// A class that is not digits between blanks, on a line whose class the CASE asks: the engine
// refuses it (or reads it by rules of its own), and the row made in memory says it is one only
// the engine can make; on a line whose class is not asked (another entity's) nothing is refused.
TEST(ColumnsInMemory, AClassOnlyTheEngineReadsIsNotMadeInMemory)
{
    TBancoDoCaso banco(criarTabelaDasCondicoes);
    TBaseGeracaoFb& base = *banco.base;
    const TComandoSql lista{QStringLiteral("CASE WHEN A.UG = ? THEN CASE WHEN CAST(A.IE AS INTEGER) IN (32,33,34) "
                                           "THEN '4' ELSE '2' END END AS T1"),
                            {2}};
    const TColunasEmMemoria colunas(lista, QStringLiteral("A"), CamposDaTabela(base, QStringLiteral("L")));
    ASSERT_EQ(colunas.Feitas(), 1);
    const auto linhaDe = [&](int k) {
        const QString sql = QStringLiteral("SELECT A.K, ") + colunas.Enviada().sql + QStringLiteral(" FROM L A WHERE A.K = ")
                            + QString::number(k);
        return base.Consultar(sql, colunas.Enviada().parametros).linhas.value(0);
    };
    const QString soMotor = QStringLiteral(" FROM L A WHERE A.K = ");
    // Line 10: entity NULL, class 'X' not asked: the engine gives NULL, and so does the row.
    QList<QVariant> linha;
    colunas.Montar(linhaDe(10), 1, linha);
    EXPECT_EQ(linha, (QList<QVariant>{QVariant()}));
    // Line 11: entity 2's class 'X': the engine refuses the row; the row made says only it can.
    EXPECT_ANY_THROW(base.Consultar(QStringLiteral("SELECT ") + lista.sql + soMotor + QStringLiteral("11"), lista.parametros));
    linha.clear();
    EXPECT_THROW(colunas.Montar(linhaDe(11), 1, linha), TColunaSoNoMotor);
    // Classes the engine reads by its own rules (a sign, a point, blanks alone): left to it.
    for (const char* classe : {"+5", "5.", "  ", ""}) {
        SCOPED_TRACE(classe);
        QList<QVariant> lida = linhaDe(9);
        lida[1 + colunas.Enviada().sql.split(QStringLiteral(", ")).indexOf(QStringLiteral("A.IE"))]
            = QString::fromLatin1(classe);
        QList<QVariant> l;
        EXPECT_THROW(colunas.Montar(lida, 1, l), TColunaSoNoMotor);
    }
}

TEST(ColumnsInMemory, WithoutTheTablesFieldsEveryColumnIsSent)
{
    const TComandoSql lista{QStringLiteral("A.V, COALESCE(A.V, '0') AS C1, CAST(NULL AS INTEGER) AS C2"), {}};
    const TColunasEmMemoria colunas(lista, QStringLiteral("A"), {});
    EXPECT_EQ(colunas.Enviada().sql, lista.sql);
    EXPECT_EQ(colunas.Feitas(), 0);
    // A list the split cannot read (a comment, a quoted name) is sent whole too.
    const QHash<QString, TCampoDaTabela> campos{{QStringLiteral("V"), {TCampoDaTabela::Tipo::Texto, true}}};
    for (const char* sql : {"COALESCE(A.V, '0') AS C1 -- , x", "COALESCE(A.\"V\", '0') AS C1", "COALESCE(A.V, '0') AS C1)"}) {
        SCOPED_TRACE(sql);
        const TColunasEmMemoria c(TComandoSql{QString::fromUtf8(sql), {}}, QStringLiteral("A"), campos);
        EXPECT_EQ(c.Enviada().sql, QString::fromUtf8(sql));
        EXPECT_EQ(c.Feitas(), 0);
    }
    // Every column made of constants: the list is still sent as written.
    const TColunasEmMemoria constantes(TComandoSql{QStringLiteral("CAST(NULL AS INTEGER) AS C1"), {}}, QStringLiteral("A"),
                                       campos);
    EXPECT_EQ(constantes.Enviada().sql, QStringLiteral("CAST(NULL AS INTEGER) AS C1"));
}

// ---- The read ahead --------------------------------------------------------------

// Rows 1..n, then (if asked) an error, as a database cursor gives them; read in two halves
// where asked (each row's bytes its number's digits).
class TCursorContado final : public ICursorConsulta, public ICursorEmBytes
{
public:
    TCursorContado(int n, bool falhar, bool emBytes = false) : m_n(n), m_falhar(falhar), m_emBytes(emBytes) {}
    const QStringList& Colunas() const override { return m_colunas; }
    bool Proxima(QList<QVariant>& linha) override
    {
        if (!proxima())
            return false;
        linha = {qint64(m_i), QString::number(m_i)};
        return true;
    }
    ICursorEmBytes* EmBytes() override { return m_emBytes ? this : nullptr; }
    bool ProximaEmBytes(std::vector<unsigned char>& bytes) override
    {
        if (!proxima())
            return false;
        const QByteArray n = QByteArray::number(m_i);
        bytes.assign(n.begin(), n.end());
        return true;
    }
    void LerBytes(const std::vector<unsigned char>& bytes, QList<QVariant>& linha) const override
    {
        const QString n = QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
        linha = {n.toLongLong(), n};
    }

private:
    bool proxima()
    {
        if (m_i == m_n) {
            if (m_falhar)
                throw std::runtime_error("a base recusou a linha");
            return false;
        }
        ++m_i;
        return true;
    }

    QStringList m_colunas{QStringLiteral("N"), QStringLiteral("T")};
    int m_n, m_i = 0;
    bool m_falhar, m_emBytes;
};

TEST(ReadAhead, SameRowsInOrderAndTheErrorAfterThem)
{
    for (const int n : {0, 1, 255, 256, 257, 5000}) {
        for (const bool falhar : {false, true}) {
            for (const bool emBytes : {false, true}) {
                SCOPED_TRACE(::testing::Message() << n << (falhar ? " then an error" : "") << (emBytes ? " in bytes" : ""));
                std::unique_ptr<ICursorConsulta> c = CursorAdiantado(std::make_unique<TCursorContado>(n, falhar, emBytes));
                EXPECT_EQ(c->Colunas(), (QStringList{QStringLiteral("N"), QStringLiteral("T")}));
                QList<QVariant> linha;
                int lidas = 0;
                try {
                    while (c->Proxima(linha)) {
                        ++lidas;
                        ASSERT_EQ(linha, (QList<QVariant>{qint64(lidas), QString::number(lidas)}));
                    }
                    EXPECT_FALSE(falhar);
                    EXPECT_FALSE(c->Proxima(linha)); // the end stays the end
                } catch (const std::runtime_error& e) {
                    EXPECT_TRUE(falhar);
                    EXPECT_STREQ(e.what(), "a base recusou a linha");
                }
                EXPECT_EQ(lidas, n);
            }
        }
    }
    // Dropped halfway: the thread stops and the cursor goes.
    for (const bool emBytes : {false, true}) {
        std::unique_ptr<ICursorConsulta> c = CursorAdiantado(std::make_unique<TCursorContado>(100000, false, emBytes));
        QList<QVariant> linha;
        ASSERT_TRUE(c->Proxima(linha));
        c.reset();
    }
}

} // namespace

} // namespace teste_colunasemmemoria
