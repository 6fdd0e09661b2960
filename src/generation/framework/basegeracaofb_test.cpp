// The run's database writes on a real Firebird database: the sent-marking of an
// immediate-send load with the bid triggers, and the reads of a run.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/consultageral.h"
#include "generation/framework/cursoradiantado.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/marcacaoenvio.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_basegeracaofb {

namespace {

// The test's own lock triggers over the shared schema's bids (see the script).
void aplicarTravas(fb::Attachment& att)
{
    fb::runScriptFile(att, ORVEK_DADOS_TESTE("/licitacoes_integracao.sql"));
}

class SentMarkingFbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        aplicarTravas(*att);
        fb::Transaction tr(*att);
        const QDate envio(2026, 3, 10), outra(2026, 3, 11);
        struct
        {
            int numlic, db, empresa;
            const char* proclic;
            QDate data;
            const char* enviotce;
        } linhas[] = {
            {1, 3, 1, "L1", envio, nullptr}, {2, 3, 1, "L2", envio, "N"},     {3, 3, 1, "L3", outra, nullptr},
            {4, 3, 2, "L4", envio, nullptr}, {5, 4, 1, "L5", envio, nullptr}, {6, 3, 1, "L6", envio, "S"},
        };
        for (const auto& l : linhas)
            tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE, ENVIOTCE) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {l.numlic, l.db, l.empresa, l.proclic, l.data, l.enviotce ? fb::Value(l.enviotce) : fb::Value()});
        tr.commit();
    }

    QString enviado(const char* proclic)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE PROCLIC = ?"), {proclic}).toStringOrEmpty();
    }

    // A bid of the send date whose change fails (the test trigger on PROCLIC 'FALHA').
    void inserirLicitacaoQueFalha(const char* enviotce)
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, DTENVIO_TCE, ENVIOTCE) "
                                  "VALUES (7, 3, 1, 'FALHA', '2026-03-10', ?)"),
                   {enviotce ? fb::Value(enviotce) : fb::Value()});
        tr.commit();
    }

    bool gatilhosAtivos()
    {
        fb::Transaction tr(*att);
        const fb::Value inativos = tr.queryValue(
            QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', "
                           "'TBU_CADLIC_BLOQUEIO_ENTIDADE') AND RDB$TRIGGER_INACTIVE = 1"));
        return inativos.toInt() == 0;
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
};

TEST_F(SentMarkingFbTest, MarksTheEntitysBidsOfTheSendDateInThePartition)
{
    TBaseGeracaoFb base(*att);
    // with the triggers active a bid cannot be changed at all
    EXPECT_THROW(base.Executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE PROCLIC = 'L1'")), fb::Error);

    MarcarLicitacoesEnviadas(base, QStringLiteral("1"), QStringLiteral("10.03.2026"), QStringLiteral(" AND CADLIC.DB = 3 "));
    EXPECT_EQ(enviado("L1"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L2"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L3"), QString()); // another send date
    EXPECT_EQ(enviado("L4"), QString()); // another entity
    EXPECT_EQ(enviado("L5"), QString()); // another partition
    EXPECT_EQ(enviado("L6"), QStringLiteral("S"));
    EXPECT_TRUE(gatilhosAtivos());
}

// A run for every entity sends every entity's bids of the send date in the partition,
// and marks each of them sent.
TEST_F(SentMarkingFbTest, AllEntitiesMarkEveryEntitysBidsOfTheSendDate)
{
    TBaseGeracaoFb base(*att);
    MarcarLicitacoesEnviadas(base, QStringLiteral("0"), QStringLiteral("10.03.2026"), QStringLiteral(" AND CADLIC.DB = 3 "));
    EXPECT_EQ(enviado("L1"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L2"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L3"), QString());           // another send date
    EXPECT_EQ(enviado("L4"), QStringLiteral("S")); // the council's
    EXPECT_EQ(enviado("L5"), QString());           // another partition
    EXPECT_TRUE(gatilhosAtivos());
}

TEST_F(SentMarkingFbTest, AFailedUpdateChangesNoBidAndLeavesTheTriggersOn)
{
    inserirLicitacaoQueFalha(nullptr);
    TBaseGeracaoFb base(*att);
    try {
        MarcarLicitacoesEnviadas(base, QStringLiteral("1"), QStringLiteral("10.03.2026"),
                                 QStringLiteral(" AND CADLIC.DB = 3 "));
        FAIL() << "the marking must fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro ao marcar as licitações enviadas: "))) << e.what();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Falha de teste"))) << e.what();
    }
    EXPECT_EQ(enviado("L1"), QString()); // one statement: nothing half-done
    EXPECT_EQ(enviado("L2"), QStringLiteral("N"));
    EXPECT_TRUE(gatilhosAtivos());
}

TEST_F(SentMarkingFbTest, AFailedUndoOfTheMarksSaysSoAndLeavesTheTriggersOn)
{
    // a bid marked by the run whose undoing fails
    inserirLicitacaoQueFalha("S");
    TBaseGeracaoFb base(*att);
    try {
        DesmarcarLicitacoes(base, {QStringLiteral("7;1;")}, QStringLiteral(" AND CADLIC.DB = 3 "));
        FAIL() << "the undoing must fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro ao desfazer as marcas de envio das licitações: ")))
            << e.what();
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Falha de teste"))) << e.what();
    }
    EXPECT_EQ(enviado("FALHA"), QStringLiteral("S"));
    EXPECT_TRUE(gatilhosAtivos());
}

TEST_F(SentMarkingFbTest, RunReadsIntegrationAndContractNumberingFromTheDatabase)
{
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR) VALUES ('DB_ANEXOS', 'INTEGRADO', 'S')"));
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, ZOVEV_CONTRATO) VALUES (3, '2026', 'D')"));
        tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, MEXER, ZOVEV_CONTRATO) VALUES (4, '2026', 'N')"));
        tr.commit();
    }
    QTemporaryDir pasta;
    TBaseGeracaoFb base(*att);
    int integracoes = 0;
    TAmbienteGeracao amb;
    amb.base = &base;
    amb.filtraDB = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 4 ").arg(conectivo, alias);
    };
    amb.integrarFileServer = [&] { ++integracoes; };
    TRegistroEscritores registro;
    amb.registro = &registro;
    TPoliticaAno politica;
    politica.ano = 2026;
    politica.anoMinimoDbAnexos = QStringLiteral("2026");
    politica.anoMinimoFluxo = QStringLiteral("2025");
    TDmArqs modulo(politica, {}, amb);
    TOpcoesGeracao o;
    o.SetValor(QStringLiteral("TIPOARQ"), TiposCarga::CargaMensal);
    o.SetValor(QStringLiteral("PATHXML"), QDir(pasta.path()).absolutePath() + QLatin1Char('/'));
    o.SetValor(QStringLiteral("MES"), QStringLiteral("03"));
    o.SetValor(QStringLiteral("ANO"), QStringLiteral("2026"));
    modulo.Gera_Arquivos(o);
    EXPECT_EQ(SimNao(modulo.Rodada().servidorArquivos), QStringLiteral("S"));
    EXPECT_EQ(integracoes, 1);
    EXPECT_EQ(modulo.Rodada().numeracaoContrato, QStringLiteral("N"));
}

// The shared schema's own locks (no test triggers): a bid sent to the court keeps
// its data and its entity, its send marks stay free, and a bid not yet sent is
// edited and marked as usual.
TEST(BidLocksFb, SentBidsKeepWhatWasReported)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, COMP, DTENVIO_TCE, ENVIOTCE) "
                                  "VALUES (1, 1, 1, '000001/26', 'PREGÃO PRESENCIAL', '3', '2026-02-20', 'S')"));
        tr.execute(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, COMP) "
                                  "VALUES (2, 1, 1, '000002/26', 'TOMADA DE PREÇOS', '1')"));
        tr.execute(QStringLiteral("INSERT INTO CADLICITACAO (NUMLIC, DB, EMPRESA, LICITACAO, DTENVIO_TCE, ENVIOU_TCE) "
                                  "VALUES (1, 1, 1, 'PP 001/2026', '2026-02-20', 'S')"));
        tr.execute(QStringLiteral("INSERT INTO CADLICITACAO (NUMLIC, LICITACAO) VALUES (2, 'TP 002/2026')"));
        tr.commit();
    }
    const struct
    {
        const char* sql;
        bool recusado;
    } casos[] = {
        {"UPDATE CADLIC SET LICIT = 'CONCORRÊNCIA', COMP = '2' WHERE NUMLIC = 2", false},
        {"UPDATE CADLIC SET DTENVIO_TCE = '2026-03-10', ENVIOTCE = 'S' WHERE NUMLIC = 2", false},
        {"UPDATE CADLIC SET LICIT = 'CONCORRÊNCIA' WHERE NUMLIC = 1", true},
        {"UPDATE CADLIC SET COMP = '4' WHERE NUMLIC = 1", true},
        {"UPDATE CADLIC SET DATAE = '2026-01-02' WHERE NUMLIC = 1", true},
        {"UPDATE CADLIC SET EMPRESA = 2 WHERE NUMLIC = 1", true},
        {"UPDATE CADLIC SET DB = 2 WHERE NUMLIC = 1", true},
        {"UPDATE CADLIC SET DTENVIO_TCE = '2026-03-10' WHERE NUMLIC = 1", false},
        {"UPDATE CADLIC SET ENVIOTCE = 'N' WHERE NUMLIC = 1", false},
        {"UPDATE CADLICITACAO SET LICITACAO = 'PP 009/2026' WHERE NUMLIC = 1", true},
        {"UPDATE CADLICITACAO SET EMPRESA = 2 WHERE NUMLIC = 1", true},
        {"UPDATE CADLICITACAO SET DTENVIO_TCE = NULL, ENVIOU_TCE = 'N' WHERE NUMLIC = 1", false},
        {"UPDATE CADLICITACAO SET LICITACAO = 'TP 003/2026' WHERE NUMLIC = 2", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        fb::Transaction tr(att);
        try {
            const qint64 linhas = tr.execute(QString::fromUtf8(c.sql));
            EXPECT_FALSE(c.recusado) << "accepted";
            EXPECT_EQ(linhas, 1);
        } catch (const fb::Error& e) {
            EXPECT_TRUE(c.recusado) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("já enviada ao TCE"))) << e.what();
        }
        tr.rollback();
    }

    // the run's marking with the locks active; a complement without entity takes its bid's
    TBaseGeracaoFb base(att);
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("UPDATE CADLIC SET DTENVIO_TCE = '2026-03-10' WHERE NUMLIC = 2"));
        tr.execute(QStringLiteral("UPDATE CADLICITACAO SET DTENVIO_TCE = '2026-03-10' WHERE NUMLIC = 2"));
        tr.commit();
    }
    MarcarLicitacoesEnviadas(base, QStringLiteral("1"), QStringLiteral("10.03.2026"), QStringLiteral(" AND CADLIC.DB = 1 "));
    const TResultadoConsulta r = base.Consultar(QStringLiteral(
        "SELECT L.ENVIOTCE, C.EMPRESA, C.DB FROM CADLIC L JOIN CADLICITACAO C ON C.NUMLIC = L.NUMLIC WHERE L.NUMLIC = 2"));
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(TextoDoValor(r.linhas.at(0).at(0)), QStringLiteral("S"));
    EXPECT_EQ(r.linhas.at(0).at(1).toInt(), 1);
    EXPECT_EQ(r.linhas.at(0).at(2).toInt(), 1);
}

TEST(BaseGeracaoFb, ValuesKeepTheirKindsAndDecimalsStayExact)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    const TResultadoConsulta r = base.Consultar(
        QStringLiteral(
            "SELECT CAST(1234.5678 AS NUMERIC(18,4)) AS VALOR, CAST('2026-12-31' AS DATE) AS DATA, "
            "CAST('AB ' AS CHAR(5)) AS TEXTO, CAST(NULL AS INTEGER) AS NADA, CAST(? AS INTEGER) AS PARAM FROM RDB$DATABASE"),
        {42});
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_EQ(r.colunas, (QStringList{"VALOR", "DATA", "TEXTO", "NADA", "PARAM"}));
    const QList<QVariant>& l = r.linhas.first();
    EXPECT_EQ(l.at(0), QVariant(QStringLiteral("1234.5678")));
    EXPECT_EQ(TextoDoValor(l.at(1)), QStringLiteral("31/12/2026"));
    EXPECT_EQ(l.at(2), QVariant(QStringLiteral("AB")));
    EXPECT_TRUE(l.at(3).isNull());
    EXPECT_EQ(l.at(4).toLongLong(), 42);
    EXPECT_THROW(base.Consultar(QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE")), fb::Error);
}

// The run's transaction: what is written inside it is seen by its own reads, by no other
// connection until it is committed, and is gone after a rollback, also when an error
// leaves the scope; a failed statement does not end it.
TEST(BaseGeracaoFb, TransactionKeepsItsWritesUntilConfirmed)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fb::Attachment outra(db.params());
    TBaseGeracaoFb base(att);
    auto nomes = [](fb::Attachment& a) {
        fb::Transaction tr(a);
        fb::Statement st(tr, QStringLiteral("SELECT NOME FROM TABDB ORDER BY DB"));
        st.execute();
        QStringList l;
        while (st.fetch())
            l << st.value(0).toStringOrEmpty();
        return l;
    };
    auto contar
        = [&base] { return base.Consultar(QStringLiteral("SELECT COUNT(*) FROM TABDB")).linhas.first().first().toInt(); };

    {
        TTransacaoGeracao t(base);
        EXPECT_TRUE(base.EmTransacao());
        EXPECT_THROW(base.IniciarTransacao(), ErroGeracao);
        base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, ?)"), {1, QStringLiteral("UM")});
        EXPECT_EQ(contar(), 1);                 // its own reads see it
        EXPECT_EQ(nomes(outra), QStringList()); // nobody else does
        // a failed statement (duplicate key) leaves the transaction and its writes
        EXPECT_THROW(base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (1, 'DE NOVO')")), fb::Error);
        EXPECT_TRUE(base.EmTransacao());
        base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (2, 'DOIS')"));
        t.Confirmar();
    }
    EXPECT_FALSE(base.EmTransacao());
    EXPECT_EQ(nomes(outra), (QStringList{"UM", "DOIS"}));

    try {
        TTransacaoGeracao t(base);
        base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'MUDOU'"));
        throw ErroGeracao(QStringLiteral("falha no meio"));
    } catch (const ErroGeracao&) {
    }
    EXPECT_FALSE(base.EmTransacao());
    EXPECT_EQ(nomes(outra), (QStringList{"UM", "DOIS"}));

    // outside a transaction every statement commits at once
    base.Executar(QStringLiteral("DELETE FROM TABDB WHERE DB = 2"));
    EXPECT_EQ(nomes(outra), QStringList{"UM"});
    EXPECT_THROW(base.ConfirmarTransacao(), ErroGeracao);
    EXPECT_NO_THROW(base.DesfazerTransacao());
}

// Within the run's transaction (and a writer's savepoint in it), a statement gives the rows
// it changed, and writes kept only when asked for are gone, row and record version alike, when
// they are not (or raise), stay when they are, and one inside another undoes only its own.
// Without a transaction nothing runs provisionally.
TEST(BaseGeracaoFb, ProvisionalWritesAreUndoneWithTheirRecordVersions)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (1, 'UM')"));
        tr.execute(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (2, 'DOIS')"));
        tr.commit();
    }
    TBaseGeracaoFb base(att);
    // the name and record version of each row, as the run's transaction reads them
    const auto linhas = [&base] {
        QStringList l;
        for (const QList<QVariant>& r :
             base.Consultar(QStringLiteral("SELECT DB, NOME, RDB$RECORD_VERSION FROM TABDB ORDER BY DB")).linhas)
            l << r.at(0).toString() + QLatin1Char(':') + r.at(1).toString() + QLatin1Char(':') + r.at(2).toString();
        return l;
    };
    // outside a transaction the writes do not run
    bool rodou = false;
    EXPECT_EQ(base.ExecutarProvisorio([&] { return rodou = true; }), std::nullopt);
    EXPECT_FALSE(rodou);
    // a statement outside a transaction gives its rows too
    EXPECT_EQ(base.ExecutarContando(QStringLiteral("UPDATE TABDB SET NOME = NOME WHERE DB > 5")), std::optional<qint64>(0));

    base.IniciarTransacaoRodada();
    const QStringList antes = linhas();
    ASSERT_EQ(antes.size(), 2);
    base.IniciarTransacao();
    EXPECT_EQ(base.ExecutarProvisorio([&] {
        EXPECT_EQ(base.ExecutarContando(QStringLiteral("UPDATE TABDB SET NOME = 'MUDOU'")), std::optional<qint64>(2));
        return false;
    }),
              std::optional<bool>(false));
    EXPECT_EQ(linhas(), antes);
    EXPECT_THROW(base.ExecutarProvisorio([&]() -> bool {
        base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'MUDOU' WHERE DB = 1"));
        throw ErroGeracao(QStringLiteral("falha no meio"));
    }),
                 ErroGeracao);
    EXPECT_EQ(linhas(), antes);
    // kept, with an inner one undone: only the kept write is there
    EXPECT_EQ(base.ExecutarProvisorio([&] {
        base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'UM DE NOVO' WHERE DB = 1"));
        EXPECT_EQ(base.ExecutarProvisorio([&] {
            base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'MUDOU' WHERE DB = 2"));
            return false;
        }),
                  std::optional<bool>(false));
        return true;
    }),
              std::optional<bool>(true));
    const QStringList depois = linhas();
    ASSERT_EQ(depois.size(), 2);
    EXPECT_TRUE(depois.at(0).startsWith(QStringLiteral("1:UM DE NOVO:"))) << depois.at(0).toStdString();
    EXPECT_NE(depois.at(0), antes.at(0));
    EXPECT_EQ(depois.at(1), antes.at(1));
    // the writer's savepoint still undoes what was kept
    base.DesfazerTransacao();
    EXPECT_EQ(linhas(), antes);
    base.DesfazerTransacaoRodada();
}

// In the run's transaction a statement is prepared once and run again with each call's
// own values (a value left out is NULL, not the last call's); a trigger switched off
// in a transaction of its own meanwhile finds no statement holding its table.
TEST(BaseGeracaoFb, RunStatementsAreReusedWithEachCallsValues)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    aplicarTravas(att);
    TBaseGeracaoFb base(att);
    base.IniciarTransacaoRodada();
    const QString insere = QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC) VALUES (?, ?, ?, ?)");
    for (int i = 1; i <= 3; ++i)
        base.Executar(insere, {i, 3, 1, QStringLiteral("L%1").arg(i)});
    base.Executar(insere, {4, 3, 1}); // no process number given: NULL
    const QString le = QStringLiteral("SELECT NUMLIC, PROCLIC FROM CADLIC WHERE DB = ? AND NUMLIC >= ? ORDER BY 1");
    EXPECT_EQ(base.Consultar(le, {3, 2}).linhas.size(), 3);
    const TResultadoConsulta r = base.Consultar(le, {3, 4});
    ASSERT_EQ(r.linhas.size(), 1);
    EXPECT_TRUE(r.linhas.first().value(1).isNull());
    base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO INACTIVE"));
    base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO ACTIVE"));
    EXPECT_EQ(base.Consultar(le, {3, 1}).linhas.size(), 4);
    base.DesfazerTransacaoRodada();
    EXPECT_EQ(base.Consultar(le, {3, 1}).linhas.size(), 0);
}

// A general query read as the writer goes: ten thousand bids fetched a window of 100 at a
// time in the run's transaction, the entity filter across the windows, look-ups and writes in
// the same transaction meanwhile; a trigger switched off in the middle (its table must find no
// statement open) leaves the cursor with the rest of its rows in memory, so none is lost; a
// run undone in the middle ends the reading with an error instead of a short file.
TEST(BaseGeracaoFb, AQueryReadAsTheWriterGoesYieldsEveryRowOnce)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    aplicarTravas(att);
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
                                  "INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC) VALUES (:I, 3, MOD(:I, 2) + 1, "
                                  "'L' || :I); I = I + 1; END END"));
        tr.commit();
    }
    TBaseGeracaoFb base(att);
    const QString sql = QStringLiteral("SELECT NUMLIC, EMPRESA, PROCLIC FROM CADLIC WHERE DB = ? ORDER BY NUMLIC");

    base.IniciarTransacaoRodada();
    TConsultaGeral c;
    c.Abrir(base.Percorrer(sql, {3}), QStringLiteral("2"), 100);
    EXPECT_EQ(c.QuantidadeConhecida(), -1); // more than a window: not known yet
    EXPECT_FALSE(c.Vazia());
    qint64 esperado = 1, lidas = 0;
    while (!c.Eof()) {
        ASSERT_EQ(c.Valor(QStringLiteral("numlic")).toLongLong(), esperado) << "row " << lidas;
        // Each window is read into the rows of the one before: the text is this row's own.
        ASSERT_EQ(c.Texto(QStringLiteral("PROCLIC")), QStringLiteral("L%1").arg(esperado)) << "row " << lidas;
        EXPECT_EQ(c.RecNo(), lidas + 1);
        if (lidas == 1000) {
            EXPECT_THROW(c.Primeiro(), ErroGeracao); // the first rows are gone
            base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (7, 'SETE')"));
            EXPECT_EQ(base.Consultar(QStringLiteral("SELECT NOME FROM TABDB WHERE DB = 7")).linhas.first().first().toString(),
                      QStringLiteral("SETE"));
        }
        if (lidas == 2000) {
            base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO INACTIVE"));
            base.ExecutarIsolado(QStringLiteral("ALTER TRIGGER TBU_CADLIC_BLOQUEIO ACTIVE"));
        }
        esperado += 2;
        ++lidas;
        c.Proximo();
    }
    EXPECT_EQ(lidas, 5000); // entity 2: the odd numbers
    EXPECT_EQ(c.QuantidadeConhecida(), 5000);
    EXPECT_EQ(c.RecNo(), 0);
    // An entity that is no number matches no entity the engine gives as a number.
    c.Abrir(base.Percorrer(sql, {3}), QStringLiteral("2a"), 100);
    EXPECT_TRUE(c.Vazia());

    // A query that fits its first window is read whole when it opens: a row the writer
    // inserts while going through it is not among its rows.
    c.Abrir(base.Percorrer(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE DB = ? AND NUMLIC > 9990 ORDER BY NUMLIC"), {3}));
    EXPECT_EQ(c.QuantidadeConhecida(), 10);
    base.Executar(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC) VALUES (20001, 3, 2, 'N')"));
    qint64 ultimo = 0;
    for (; !c.Eof(); c.Proximo())
        ultimo = c.Valor(QStringLiteral("NUMLIC")).toLongLong();
    EXPECT_EQ(ultimo, 10000);

    // A run undone while a query is being read: the next read fails.
    c.Abrir(base.Percorrer(sql, {3}), QString(), 100);
    for (int i = 0; i < 150; ++i)
        c.Proximo();
    base.DesfazerTransacaoRodada();
    EXPECT_THROW(
        {
            while (!c.Eof())
                c.Proximo();
        },
        ErroGeracao);
    c.Fechar();

    // Outside a run the cursor keeps a read-only transaction of its own; a query that fits
    // its first window is known at once, and one without rows is empty.
    c.Abrir(base.Percorrer(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE DB = ? AND NUMLIC <= 3000"), {3}));
    EXPECT_EQ(c.QuantidadeConhecida(), 3000);
    c.Abrir(base.Percorrer(sql, {4}));
    EXPECT_TRUE(c.Vazia());
    EXPECT_TRUE(c.Eof());
    EXPECT_EQ(c.QuantidadeConhecida(), 0);
}

// Writes made beside the caller (the journal's sent marks while its file is written out): the
// base's next use, a cursor's next row among them, waits for them and finds what they wrote,
// while their own uses of the base do not wait for themselves; their error comes once, from
// ConcluirEscritasAoLado, and the uses in between go on; a file's savepoint or the run's
// transaction undone while they run undoes them as well. Each waits 300 ms first, so a use that did not wait would
// come before them.
TEST(BaseGeracaoFb, WritesBesideTheCallerAreWaitedForByTheNextUse)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        for (int i = 1; i <= 3; ++i)
            tr.execute(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (?, ?)"), {i, QStringLiteral("N%1").arg(i)});
        tr.commit();
    }
    TBaseGeracaoFb base(att);
    const auto nomes = [&base] {
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(QStringLiteral("SELECT NOME FROM TABDB ORDER BY DB")).linhas)
            l << linha.value(0).toString();
        return l;
    };
    const auto depoisDeEsperar = [](const std::function<void()>& escritas) {
        return [escritas] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            escritas();
        };
    };
    base.IniciarTransacaoRodada();
    std::unique_ptr<ICursorConsulta> cursor = base.Percorrer(QStringLiteral("SELECT DB FROM TABDB ORDER BY DB"));
    QList<QVariant> linha;
    ASSERT_TRUE(cursor->Proxima(linha));
    std::atomic<bool> escreveu{false};
    base.EscreverAoLado(depoisDeEsperar([&] {
        base.Executar(QStringLiteral("UPDATE TABDB SET NOME = NOME || '+' WHERE DB >= 2"));
        EXPECT_EQ(base.Consultar(QStringLiteral("SELECT COUNT(*) FROM TABDB WHERE NOME LIKE '%+'")).linhas.value(0).value(0),
                  QVariant(2LL));
        escreveu = true;
    }));
    ASSERT_TRUE(cursor->Proxima(linha));
    EXPECT_TRUE(escreveu);
    EXPECT_EQ(linha.value(0), QVariant(2LL));
    EXPECT_NO_THROW(base.ConcluirEscritasAoLado());

    base.EscreverAoLado(
        depoisDeEsperar([&] { base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (4, 'N4')")); }));
    EXPECT_EQ(nomes(), (QStringList{"N1", "N2+", "N3+", "N4"}));

    // A duplicate key: the error waits for ConcluirEscritasAoLado; the read in between and a
    // write after it go on in the run's transaction.
    base.EscreverAoLado(depoisDeEsperar([&] {
        base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'N1*' WHERE DB = 1"));
        base.Executar(QStringLiteral("INSERT INTO TABDB (DB, NOME) VALUES (4, 'DE NOVO')"));
    }));
    EXPECT_EQ(nomes(), (QStringList{"N1*", "N2+", "N3+", "N4"}));
    base.Executar(QStringLiteral("UPDATE TABDB SET NOME = 'N3' WHERE DB = 3"));
    EXPECT_THROW(base.ConcluirEscritasAoLado(), fb::Error);
    EXPECT_NO_THROW(base.ConcluirEscritasAoLado());
    EXPECT_TRUE(base.EmTransacaoRodada());

    // `sql` written beside, then undone by `desfazer`, which waits for it first.
    const auto desfeitaAoLado = [&](const QString& sql, const std::function<void()>& desfazer) {
        escreveu = false;
        base.EscreverAoLado(depoisDeEsperar([&base, &escreveu, sql] {
            base.Executar(sql);
            escreveu = true;
        }));
        desfazer();
        EXPECT_TRUE(escreveu) << sql.toStdString();
    };
    // A file that fails while they run: its savepoint undone undoes them too, the run goes on.
    base.IniciarTransacao();
    desfeitaAoLado(QStringLiteral("UPDATE TABDB SET NOME = 'X'"), [&base] { base.DesfazerTransacao(); });
    EXPECT_NO_THROW(base.ConcluirEscritasAoLado());
    EXPECT_EQ(nomes(), (QStringList{"N1*", "N2+", "N3", "N4"}));

    desfeitaAoLado(QStringLiteral("DELETE FROM TABDB"), [&base] { base.DesfazerTransacaoRodada(); });
    EXPECT_EQ(nomes(), (QStringList{"N1", "N2", "N3"}));

    // Writes beside still running when the base goes are waited for.
    {
        TBaseGeracaoFb outra(att);
        outra.EscreverAoLado(depoisDeEsperar([&] { outra.Executar(QStringLiteral("DELETE FROM TABDB WHERE DB = 3")); }));
    }
    EXPECT_EQ(nomes(), (QStringList{"N1", "N2"}));
}

// A database stand-in that keeps no transactions refuses to start one.
TEST(BaseGeracao, WithoutTransactionsTheStartIsRefused)
{
    struct SemTransacao : IBaseGeracao
    {
        TResultadoConsulta Consultar(const QString&, const QVariantList&) override { return {}; }
        void Executar(const QString&, const QVariantList&) override {}
    } base;
    EXPECT_THROW(TTransacaoGeracao t(base), ErroGeracao);
    EXPECT_FALSE(base.EmTransacao());
}

// A read's rows as the generation holds them, each kind of column read off the engine's
// message: NULL an invalid value, integers qint64, exact decimals their text with every
// decimal, CHAR without its padding, the dates and times as themselves, binary data as
// bytes. The same rows through Consultar and through a cursor (Percorrer), and the same
// values a row of the statement gives, turned one by one (ParaVariant).
TEST(ReadRowsFb, EveryColumnKindAsTheRunHoldsIt)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral(
            "CREATE TABLE TIPOS_LEITURA (ID INTEGER NOT NULL, PEQUENO SMALLINT, GRANDE BIGINT, VALOR NUMERIC(15,2), "
            "TAXA DECIMAL(18,4), CURTO NUMERIC(4,1), REAL_ DOUBLE PRECISION, FIXO CHAR(6), TEXTO VARCHAR(20), DIA DATE, "
            "HORA TIME, MOMENTO TIMESTAMP, SIM BOOLEAN, NOTA BLOB SUB_TYPE TEXT, BRUTO BLOB SUB_TYPE BINARY, "
            "OCTETOS CHAR(3) CHARACTER SET OCTETS)"));
        tr.commit();
    }
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("INSERT INTO TIPOS_LEITURA VALUES (1, -7, 9007199254740993, 1234.5, -0.0001, 12.3, 1.5, "
                                  "'ab', 'Licitação', '2026-12-31', '23:59:58.1230', '2026-02-28 07:08:09.5000', TRUE, "
                                  "'Observação', x'00FF10', x'4100')"));
        tr.execute(QStringLiteral("INSERT INTO TIPOS_LEITURA (ID, VALOR, TEXTO, FIXO, SIM) VALUES (2, 0, '', '', FALSE)"));
        tr.execute(QStringLiteral("INSERT INTO TIPOS_LEITURA (ID) VALUES (3)"));
        tr.commit();
    }
    const QString sql = QStringLiteral("SELECT * FROM TIPOS_LEITURA ORDER BY ID");
    const QVariant nulo;
    const QList<QList<QVariant>> esperadas = {
        {qint64(1), qint64(-7), qint64(9007199254740993LL), QStringLiteral("1234.50"), QStringLiteral("-0.0001"),
         QStringLiteral("12.3"), 1.5, QStringLiteral("ab"), QStringLiteral("Licitação"), QDate(2026, 12, 31),
         QTime(23, 59, 58, 123), QDateTime(QDate(2026, 2, 28), QTime(7, 8, 9, 500)), true, QStringLiteral("Observação"),
         QByteArray("\x00\xFF\x10", 3), QByteArray("A\x00\x00", 3)},
        {qint64(2), nulo, nulo, QStringLiteral("0.00"), nulo, nulo, nulo, QStringLiteral(""), QStringLiteral(""), nulo, nulo,
         nulo, false, nulo, nulo, nulo},
        {qint64(3), nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo},
    };
    const auto conferir = [&esperadas](const QList<QList<QVariant>>& linhas, const char* via) {
        ASSERT_EQ(linhas.size(), esperadas.size()) << via;
        for (qsizetype l = 0; l < linhas.size(); ++l) {
            ASSERT_EQ(linhas.at(l).size(), esperadas.at(l).size()) << via << " linha " << l;
            for (qsizetype c = 0; c < linhas.at(l).size(); ++c) {
                const QVariant &v = linhas.at(l).at(c), &e = esperadas.at(l).at(c);
                EXPECT_EQ(v.isValid(), e.isValid()) << via << " linha " << l << " coluna " << c;
                if (e.isValid()) {
                    EXPECT_EQ(v.metaType(), e.metaType()) << via << " linha " << l << " coluna " << c;
                    EXPECT_EQ(v, e) << via << " linha " << l << " coluna " << c << ": " << v.toString().toStdString();
                }
            }
        }
    };
    TBaseGeracaoFb base(att);
    const TResultadoConsulta r = base.Consultar(sql);
    EXPECT_EQ(r.colunas.size(), 16);
    EXPECT_EQ(r.colunas.value(15), QStringLiteral("OCTETOS"));
    conferir(r.linhas, "Consultar");
    QList<QList<QVariant>> percorridas;
    {
        const std::unique_ptr<ICursorConsulta> cursor = base.Percorrer(sql);
        QList<QVariant> linha;
        while (cursor->Proxima(linha))
            percorridas.append(linha);
        EXPECT_FALSE(cursor->Proxima(linha));
    }
    conferir(percorridas, "Percorrer");
    QList<QList<QVariant>> umaAUma;
    {
        fb::Transaction tr(att);
        fb::Statement st(tr, sql);
        st.execute();
        while (st.fetch())
            umaAUma.append(TBaseGeracaoFb::LinhaAtual(st));
    }
    conferir(umaAUma, "ParaVariant");

    // In two halves, every row's bytes fetched before any is read (the read-ahead's thread
    // fetches while the caller reads): the same values, into the same list each time. A BLOB's
    // value is fetched from the engine, so a query with one is not read so.
    const QString semBlob = QStringLiteral("SELECT ID, PEQUENO, GRANDE, VALOR, TAXA, CURTO, REAL_, FIXO, TEXTO, DIA, HORA, "
                                           "MOMENTO, SIM, OCTETOS FROM TIPOS_LEITURA ORDER BY ID");
    QList<QList<QVariant>> semBlobs = esperadas;
    for (QList<QVariant>& e : semBlobs)
        e.remove(13, 2);
    {
        fb::Transaction tr(att);
        fb::Statement comBlob(tr, sql);
        EXPECT_FALSE(comBlob.readsFromBytes());
        fb::Statement st(tr, semBlob);
        ASSERT_TRUE(st.readsFromBytes());
        st.execute();
        std::vector<std::vector<unsigned char>> bytes(1);
        while (st.fetchBytes(bytes.back()))
            bytes.emplace_back();
        bytes.pop_back();
        ASSERT_EQ(bytes.size(), 3u);
        QList<QList<QVariant>> lidas;
        QList<QVariant> linha;
        for (const std::vector<unsigned char>& b : bytes) {
            st.readVariants(b, linha);
            lidas.append(linha);
        }
        const auto conferirSemBlobs = [&](const QList<QList<QVariant>>& l, const char* via) {
            ASSERT_EQ(l.size(), semBlobs.size()) << via;
            for (qsizetype i = 0; i < l.size(); ++i)
                for (qsizetype c = 0; c < semBlobs.at(i).size(); ++c) {
                    EXPECT_EQ(l.at(i).value(c).isValid(), semBlobs.at(i).at(c).isValid()) << via << " " << i << " " << c;
                    EXPECT_EQ(l.at(i).value(c), semBlobs.at(i).at(c)) << via << " " << i << " " << c;
                }
        };
        conferirSemBlobs(lidas, "fetchBytes");
        EXPECT_THROW(st.readVariants(std::vector<unsigned char>(3), linha), fb::Error);
    }
    EXPECT_EQ(base.Percorrer(sql)->EmBytes(), nullptr);
    QList<QList<QVariant>> adiantadas;
    {
        std::unique_ptr<ICursorConsulta> cursor = base.Percorrer(semBlob);
        ASSERT_NE(cursor->EmBytes(), nullptr);
        cursor = CursorAdiantado(base.Percorrer(semBlob));
        QList<QVariant> linha;
        while (cursor->Proxima(linha))
            adiantadas.append(linha);
    }
    ASSERT_EQ(adiantadas.size(), 3);
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(adiantadas.at(i), semBlobs.at(i)) << i;
}

// A long read fetched ahead in the engine's bytes: every row in order, and the engine's error
// after the rows before it (a division by zero on row 3,001 of 5,000).
TEST(ReadRowsFb, ARowsReadAheadComeInOrderAndTheEnginesErrorAfterThem)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    {
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5000) DO BEGIN "
                                  "INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC) VALUES (:I, 3, 1, 'L' || :I); "
                                  "I = I + 1; END END"));
        tr.commit();
    }
    TBaseGeracaoFb base(att);
    base.IniciarTransacaoRodada();
    for (const int zero : {0, 3001}) {
        SCOPED_TRACE(zero);
        std::unique_ptr<ICursorConsulta> cursor = CursorAdiantado(base.Percorrer(
            QStringLiteral("SELECT NUMLIC, PROCLIC, 1 / (NUMLIC - CAST(? AS INTEGER)) FROM CADLIC ORDER BY NUMLIC"), {zero}));
        QList<QVariant> linha;
        qint64 lidas = 0;
        try {
            while (cursor->Proxima(linha)) {
                ++lidas;
                ASSERT_EQ(linha.value(0), QVariant(lidas));
                ASSERT_EQ(linha.value(1), QVariant(QStringLiteral("L%1").arg(lidas)));
            }
            EXPECT_EQ(zero, 0);
        } catch (const fb::Error&) {
            EXPECT_EQ(zero, 3001);
        }
        EXPECT_EQ(lidas, zero == 0 ? 5000 : 3000);
    }
    base.DesfazerTransacaoRodada();
}

} // namespace

} // namespace teste_basegeracaofb
