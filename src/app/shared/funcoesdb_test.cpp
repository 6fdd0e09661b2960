/*
 * Exercises the SQL routines against a temporary Firebird database and checks the LIKE builders as
 * plain strings. The RotinasSQL fixture creates one table and installs an executor over its own
 * connection; its helpers then read back, in separate transactions, what the routines wrote. Cases
 * that need no database use plain TEST and set the global hooks themselves. Because those hooks
 * outlive a test, the fixture and the MSC case clear them at the end.
 */
#include "app/shared/funcoesdb.h"

#include "app/dataset/fdconnection.h"
#include "app/shared/erros.h"
#include "support/mensagensteste.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_funcoesdb {

namespace {

// Gives a test its own database with an empty PESSOA table and the global executor pointing at it.
// The schema is left out, so PESSOA is the one table the tests can count on.
class RotinasSQL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fbtest::TempDatabaseOptions opcoes;
        opcoes.applySchema = false;
        m_db = std::make_unique<fbtest::TempDatabase>(opcoes);
        m_att = std::make_unique<fb::Attachment>(m_db->params());
        fb::Transaction tr(*m_att);
        tr.execute("CREATE TABLE PESSOA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60))");
        // The table must be committed before the tests run, since ExecutaSQL works in a different
        // transaction.
        tr.commit();
        m_conexao = std::make_unique<orvek::app::TFDConnection>(*m_att);
        DefineExecutorSQL(ExecutorDaConexao(*m_conexao));
    }
    void TearDown() override
    {
        // The executor refers to m_conexao, so it is cleared before the connection is destroyed.
        DefineExecutorSQL(nullptr);
        m_conexao.reset();
    }

    // Opens a new transaction per call, so it sees the rows that ExecutaSQL has already committed.
    int conta(const QString& sql, const QList<fb::Value>& p = {})
    {
        fb::Transaction tr(*m_att);
        return tr.queryValue(sql, p).toInt();
    }

    // Returns the matching codes in ascending order, which lets tests compare whole lists. Literal
    // filters pass no parameters; parameterised ones are bound by name.
    QList<int> busca(const QString& filtro, const QList<QPair<QString, fb::Value>>& parametros = {})
    {
        fb::Transaction tr(*m_att);
        fb::Statement st(tr, "SELECT CODIGO FROM PESSOA WHERE " + filtro + " ORDER BY CODIGO");
        for (const auto& p : parametros)
            st.bind(p.first, p.second);
        st.execute();
        QList<int> r;
        while (st.fetch())
            r << st.value(0).toInt();
        return r;
    }

    // Declaration order matters: members are destroyed in reverse, so the attachment goes before
    // the database it is attached to.
    std::unique_ptr<fbtest::TempDatabase> m_db;
    std::unique_ptr<fb::Attachment> m_att;
    std::unique_ptr<orvek::app::TFDConnection> m_conexao;
};

TEST_F(RotinasSQL, ExecutaSQLGravaComValoresLigados)
{
    EXPECT_TRUE(ExecutaSQL("INSERT INTO PESSOA VALUES (?, ?)", {1, QString("D'Ávila")}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM PESSOA WHERE NOME = ?", {QString("D'Ávila")}), 1);
    // a refused statement is only false, without a message; the engine's reason is kept
    MensagemRecorder rec;
    // Code 1 was inserted above, so the primary key refuses this row.
    EXPECT_FALSE(ExecutaSQL("INSERT INTO PESSOA VALUES (?, ?)", {1, QString("outro")}));
    QString motivo;
    EXPECT_FALSE(ExecutaSQL("UPDATE TABELA_QUE_NAO_EXISTE SET X = 1", {}, &motivo));
    EXPECT_TRUE(motivo.contains("TABELA_QUE_NAO_EXISTE")) << motivo.toStdString();
    EXPECT_TRUE(rec.vazio());
}

TEST_F(RotinasSQL, GravaSQLMostraAFalha)
{
    MensagemRecorder rec;
    GravaSQL("INSERT INTO PESSOA VALUES (?, ?)", {5, QString("Ana")});
    EXPECT_TRUE(rec.vazio());
    // The same key 5 again: the first insert was committed, so this one fails and produces both
    // messages.
    GravaSQL("INSERT INTO PESSOA VALUES (?, ?)", {5, QString("Ana")});
    // the engine's reason (the duplicate key) through the error translation, then the request to retry
    ASSERT_EQ(rec.quantidade(), 2);
    EXPECT_TRUE(rec.at(0).texto.contains("PRIMARY")) << rec.at(0).texto.toStdString();
    EXPECT_TRUE(rec.at(0).texto.contains("PESSOA")) << rec.at(0).texto.toStdString();
    EXPECT_EQ(rec.ultima().texto, QString::fromUtf8("Erro no processo de gravação do registro.\rTente Novamente!"));
    EXPECT_EQ(rec.ultima().titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(rec.ultima().tipo, MsgTipo::Erro);
}

TEST(ExecutaSQL, SemConexaoPrincipalFalha)
{
    DefineExecutorSQL(nullptr);
    QString motivo;
    EXPECT_FALSE(ExecutaSQL("DELETE FROM PESSOA", {}, &motivo));
    EXPECT_FALSE(motivo.isEmpty());
}

TEST(MontaFiltroLike, TermosPrefixoEInfixo)
{
    // The first two terms lose their outer blanks, while the last keeps its trailing one and ends
    // as '%COSTA %'.
    EXPECT_EQ(MontaFiltroLike("NOME", "joao; silva ;costa "),
              " (Upper(NOME) like 'JOAO%') AND  (Upper(NOME) like '%SILVA%') AND  (Upper(NOME) like '%COSTA %')");
    EXPECT_EQ(MontaFiltroLike("NOME", "d'avila"), " (Upper(NOME) like 'D''AVILA%')");
    const FiltroLike f = MontaFiltroLikeParametros("NOME", "ana;souza");
    EXPECT_EQ(f.sql, " (Upper(NOME) like :FILTROLIKE1) AND  (Upper(NOME) like :FILTROLIKE2)");
    ASSERT_EQ(f.parametros.size(), 2);
    EXPECT_EQ(f.parametros[0].second.toString(), "ANA%");
    EXPECT_EQ(f.parametros[1].second.toString(), "%SOUZA%");
}

// A search text cannot end the literal and change the statement, in either form.
TEST_F(RotinasSQL, FiltroDaBuscaNaoMudaOComando)
{
    for (auto [c, n] : {std::pair{1, "ANA SOUZA"}, {2, "JOANA D'ARC"}, {3, "BRUNO"}}) {
        ASSERT_TRUE(ExecutaSQL("INSERT INTO PESSOA VALUES (?, ?)", {c, QString(n)}));
    }
    EXPECT_EQ(busca(MontaFiltroLike("NOME", "joana d'a")), QList<int>({2}));
    // The quotes are doubled, so the whole text is one pattern that no name starts with, and the
    // OR stays plain text.
    EXPECT_EQ(busca(MontaFiltroLike("NOME", "x') OR (1=1) OR ('")), QList<int>());
    // JOANA D'ARC also contains ANA, but the first term must match at the start, which leaves code
    // 1.
    EXPECT_EQ(busca(MontaFiltroLike("NOME", "ana;souza")), QList<int>({1}));

    const FiltroLike f = MontaFiltroLikeParametros("NOME", "x') OR (1=1) OR ('");
    EXPECT_EQ(busca(f.sql, f.parametros), QList<int>());
    // Gives JO% and %ARC%; JOANA D'ARC is the one name that meets both.
    const FiltroLike g = MontaFiltroLikeParametros("NOME", "JO;ARC");
    EXPECT_EQ(busca(g.sql, g.parametros), QList<int>({2}));
}

TEST(UtilizaMSC, PerguntaAsRegrasOuAvisaQueFaltam)
{
    // Starts from an empty hook whatever ran earlier in the process.
    DefineUtilizaMSC(nullptr);
    EXPECT_THROW(UtilizaMSC(), ErroBancoDados);
    DefineUtilizaMSC([] { return true; });
    EXPECT_TRUE(UtilizaMSC());
    DefineUtilizaMSC(nullptr);
}

} // namespace

} // namespace teste_funcoesdb
