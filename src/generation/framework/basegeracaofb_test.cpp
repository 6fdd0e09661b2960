// The run's database writes on a real Firebird database: the sent-marking of an
// immediate-send load with the bid triggers, and the reads of a run.
#include "support/fbtestdb.h"
#include "generation/errogeracao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/marcacaoenvio.h"
#include "generation/framework/tipocarga.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void criarTabelas(fb::Attachment& att)
{
    QFile f(QStringLiteral(ORVEK_TESTDATA_DIR "/licitacoes_integracao.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    for (const fb::ScriptStatement& s : fb::splitScript(texto)) {
        // a table the shared schema already has is kept as it is
        const QString sql = s.sql.trimmed();
        if (sql.startsWith(QStringLiteral("CREATE TABLE"))) {
            const QString nome = sql.section(QLatin1Char(' '), 2, 2);
            fb::Transaction tr(att);
            const fb::Value existe = tr.queryValue(
                QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {nome});
            if (existe.toInt() > 0)
                continue;
        }
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }
}

class SentMarkingFbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        criarTabelas(*att);
        fb::Transaction tr(*att);
        const QDate envio(2026, 3, 10), outra(2026, 3, 11);
        struct {
            int db, empresa;
            const char* numero;
            QDate data;
            const char* enviotce;
        } linhas[] = {
            {3, 1, "L1", envio, nullptr}, {3, 1, "L2", envio, "N"}, {3, 1, "L3", outra, nullptr},
            {3, 2, "L4", envio, nullptr}, {4, 1, "L5", envio, nullptr}, {3, 1, "L6", envio, "S"},
        };
        for (const auto& l : linhas)
            tr.execute(QStringLiteral("INSERT INTO CADLIC (DB, EMPRESA, NUMERO, DTENVIO_TCE, ENVIOTCE) VALUES (?, ?, ?, ?, ?)"),
                       {l.db, l.empresa, l.numero, l.data,
                        l.enviotce ? fb::Value(l.enviotce) : fb::Value()});
        tr.commit();
    }

    QString enviado(const char* numero)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT ENVIOTCE FROM CADLIC WHERE NUMERO = ?"), {numero}).toStringOrEmpty();
    }

    bool gatilhosAtivos()
    {
        fb::Transaction tr(*att);
        const fb::Value inativos = tr.queryValue(QStringLiteral(
            "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', "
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
    EXPECT_THROW(base.Executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE NUMERO = 'L1'")), fb::Error);

    MarcarLicitacoesEnviadas(base, QStringLiteral("1"), QStringLiteral("10.03.2026"), QStringLiteral(" AND CADLIC.DB = 3 "));
    EXPECT_EQ(enviado("L1"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L2"), QStringLiteral("S"));
    EXPECT_EQ(enviado("L3"), QString());           // another send date
    EXPECT_EQ(enviado("L4"), QString());           // another entity
    EXPECT_EQ(enviado("L5"), QString());           // another partition
    EXPECT_EQ(enviado("L6"), QStringLiteral("S"));
    EXPECT_TRUE(gatilhosAtivos());
}

TEST_F(SentMarkingFbTest, AllEntitiesMarkNothing)
{
    TBaseGeracaoFb base(*att);
    MarcarLicitacoesEnviadas(base, QStringLiteral("0"), QStringLiteral("10.03.2026"), QString());
    EXPECT_EQ(enviado("L1"), QString());
    EXPECT_TRUE(gatilhosAtivos());
}

TEST_F(SentMarkingFbTest, AFailedUpdateChangesNoBidAndLeavesTheTriggersOn)
{
    {
        // a bid of the send date whose change fails
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO CADLIC (DB, EMPRESA, NUMERO, DTENVIO_TCE) VALUES (3, 1, 'FALHA', '2026-03-10')"));
        tr.commit();
    }
    TBaseGeracaoFb base(*att);
    try {
        MarcarLicitacoesEnviadas(base, QStringLiteral("1"), QStringLiteral("10.03.2026"), QStringLiteral(" AND CADLIC.DB = 3 "));
        FAIL() << "the marking must fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Falha de teste"))) << e.what();
    }
    EXPECT_EQ(enviado("L1"), QString()); // one statement: nothing half-done
    EXPECT_EQ(enviado("L2"), QStringLiteral("N"));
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
    EXPECT_EQ(modulo.UtilizaFileServer, QStringLiteral("S"));
    EXPECT_EQ(integracoes, 1);
    EXPECT_EQ(modulo.vsZOVEV_Contrato, QStringLiteral("N"));
}

TEST(BaseGeracaoFb, ValuesKeepTheirKindsAndDecimalsStayExact)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    const TResultadoConsulta r = base.Consultar(QStringLiteral(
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

} // namespace
