// Annexes VII and VIII: the balance roll-forward and the fill from the ledger, on a real Firebird
// database with a small fixture (testdata/anexos_previdencia.sql) whose every line names the
// group it feeds.
#include "annexes/anexosprevidencia.h"
#include "support/caminhosteste.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/script.h"
#include "platform/fb/statement.h"
#include "support/bancofbteste.h"
#include "support/bancodousuarioteste.h"
#include "app/objetosproprios.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexosprevidencia {

using namespace orvek;
using anexos::LinhaAnexoPrev;
using anexos::SementeSaldo;

namespace {

Decimal d(const char* t)
{
    return Decimal::fromString(QString::fromLatin1(t));
}

// A row with values of the Educação group (ED) given as {n, value}.
LinhaAnexoPrev linha(const char* mes, std::initializer_list<std::pair<int, const char*>> ed)
{
    LinhaAnexoPrev l;
    l.mes = QString::fromLatin1(mes);
    l.ano = QStringLiteral("2026");
    for (const auto& [n, v] : ed)
        l.valores[0][n - 1] = d(v);
    return l;
}

} // namespace

TEST(RolarSaldos, CasosDeSaldo)
{
    struct Caso
    {
        const char* nome;
        SementeSaldo semente;
        QList<LinhaAnexoPrev> linhas;
        // expected ED values 1, 4, 5, 8 per row
        QList<std::array<const char*, 4>> esperado;
    };
    const QList<Caso> casos = {
        {"janeiro abre o ano; o valor 1 digitado depois é substituído",
         SementeSaldo::Janeiro,
         {linha("01", {{1, "100.00"}, {2, "50.00"}, {3, "30.00"}, {5, "10.00"}, {6, "5.00"}, {7, "2.00"}}),
          linha("02", {{1, "999.00"}, {2, "10.00"}, {5, "999.00"}, {7, "13.00"}}), linha("03", {{3, "20.00"}, {4, "100.00"}})},
         {{{"100.00", "120.00", "10.00", "13.00"}},
          {{"120.00", "130.00", "13.00", "0.00"}},
          {{"130.00", "110.00", "0.00", "0.00"}}}},
        {"ano sem janeiro começa em zero",
         SementeSaldo::Janeiro,
         {linha("02", {{1, "500.00"}, {2, "10.00"}, {3, "3.00"}}), linha("03", {{2, "1.00"}})},
         {{{"0.00", "7.00", "0.00", "0.00"}}, {{"7.00", "8.00", "0.00", "0.00"}}}},
        {"a primeira linha abre os saldos",
         SementeSaldo::PrimeiraLinha,
         {linha("02", {{1, "500.00"}, {2, "10.00"}, {3, "3.00"}, {5, "1.00"}}), linha("03", {{1, "1.00"}})},
         {{{"500.00", "507.00", "1.00", "1.00"}}, {{"507.00", "507.00", "1.00", "1.00"}}}},
        {"soma exata em decimais",
         SementeSaldo::Janeiro,
         {linha("01", {{1, "0.10"}, {2, "0.20"}, {3, "0.30"}, {5, "0.70"}, {6, "0.10"}, {7, "0.80"}})},
         {{{"0.10", "0.00", "0.70", "0.00"}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<LinhaAnexoPrev> linhas = c.linhas;
        anexos::RolarSaldos(linhas, c.semente);
        ASSERT_EQ(linhas.size(), c.esperado.size());
        for (int i = 0; i < linhas.size(); ++i) {
            SCOPED_TRACE(linhas[i].mes.toStdString());
            const auto& v = linhas[i].valores[0];
            EXPECT_EQ(v[0], d(c.esperado[i][0]));
            EXPECT_EQ(v[3], d(c.esperado[i][1]));
            EXPECT_EQ(v[4], d(c.esperado[i][2]));
            EXPECT_EQ(v[7], d(c.esperado[i][3]));
            // the other groups had nothing and stay at zero
            EXPECT_TRUE(linhas[i].valores[3][3].isZero());
        }
    }
}

namespace {

class AnexosPrevidencia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        att = std::make_unique<fb::Attachment>(db.params());
        fb::runScriptFile(*att, ORVEK_DADOS_TESTE("/anexos_previdencia.sql"));
        conn = std::make_unique<app::TFDConnection>(*att);
        conn->setParticao(1);
        anexos::ContextoAnexos c;
        c.conexao = conn.get();
        c.exercicio = [] { return QStringLiteral("2026"); };
        c.assinatura = &assinatura;
        modulo = std::make_unique<TdmAnexos>(std::move(c));
    }

    // The values of a stored row of the partition as text ("" for NULL), by column name.
    QString valor(const char* tabela, int entidade, const char* mes, const QString& coluna, int particao = 1)
    {
        fb::Transaction tr(*att);
        const fb::Value v
            = tr.queryValue(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + QString::fromLatin1(tabela)
                                + QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = '2026' AND DB = ?"),
                            {fb::Value(entidade), fb::Value(QString::fromLatin1(mes)), fb::Value(particao)});
        return v.toStringOrEmpty();
    }
    int linhas(const char* tabela)
    {
        fb::Transaction tr(*att);
        return tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)).toInt();
    }

    fbtest::TempDatabase db;
    std::unique_ptr<fb::Attachment> att;
    std::unique_ptr<app::TFDConnection> conn;
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> modulo;
};

} // namespace

TEST_F(AnexosPrevidencia, PreencheMarcoDoAnexoVIIPorGrupoERolaOsSaldosDaEntidade)
{
    {
        // the other partition's municipality has its account 9001 of entity 1 in Saúde: not this
        // municipality's configuration, so March's 9001 counts for Educação alone
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
            "INSERT INTO ZOVEV_ANX_VII_CONFIG (DB, EXERCICIO, EMPRESA, TIPO, FICHA) VALUES (2, '2026', 1, 2, 9001)"));
        tr.commit();
    }
    modulo->MontaDadosAnexos(QStringLiteral("VII"), QStringLiteral("1"), QStringLiteral("3"));

    const struct
    {
        const char* mes;
        const char* coluna;
        const char* esperado;
    } casos[] = {
        // employer part of March: 3.1.91.13 liquidated and paid in the month, per group filter
        {"03", "ED_VALOR2", "1200.50"},
        {"03", "ED_VALOR3", "800.00"},
        {"03", "SA_VALOR2", "300.00"},
        {"03", "SA_VALOR3", "300.00"},
        {"03", "FU_VALOR2", "450.00"},
        {"03", "FU_VALOR3", "150.00"},
        {"03", "DE_VALOR2", "60.00"},
        {"03", "DE_VALOR3", "20.00"},
        // employees' part: the configured accounts of the partition; group 7 adds nothing
        {"03", "ED_VALOR6", "110.00"},
        {"03", "ED_VALOR7", "90.00"},
        {"03", "DE_VALOR6", "40.00"},
        {"03", "DE_VALOR7", "40.00"},
        {"03", "SA_VALOR6", ""},
        {"03", "FU_VALOR6", ""},
        // balances from the earliest row (February) on
        {"02", "ED_VALOR1", "500.00"},
        {"02", "ED_VALOR4", "550.00"},
        {"02", "ED_VALOR8", "25.00"},
        {"03", "ED_VALOR1", "550.00"},
        {"03", "ED_VALOR4", "950.50"},
        {"03", "ED_VALOR5", "25.00"},
        {"03", "ED_VALOR8", "45.00"},
        {"03", "DE_VALOR1", "0.00"},
        {"03", "DE_VALOR4", "40.00"},
        {"03", "DE_VALOR8", "0.00"},
        {"04", "ED_VALOR1", "950.50"},
        {"04", "ED_VALOR4", "960.50"},
        {"04", "ED_VALOR5", "45.00"},
        {"04", "ED_VALOR8", "45.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mes) + " " + c.coluna);
        EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, c.mes, QString::fromLatin1(c.coluna)), QString::fromLatin1(c.esperado));
    }
    // another entity's row is left alone, and so is the other partition's row of entity 1
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 2, "03", QStringLiteral("ED_VALOR4")), QStringLiteral("1.00"));
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, "01", QStringLiteral("ED_VALOR4"), 2), QStringLiteral("900.00"));
    // the row the fill made for March is the session's partition's (read above in partition 1)
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, "03", QStringLiteral("CODIGO"), 2), QString());
    EXPECT_EQ(linhas("ZOVEV_ANX_VII"), 5);

    // a second fill of the same month finds the row again
    modulo->MontaDadosAnexos(QStringLiteral("VII"), QStringLiteral("1"), QStringLiteral("03"));
    EXPECT_EQ(linhas("ZOVEV_ANX_VII"), 5);
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, "03", QStringLiteral("ED_VALOR2")), QStringLiteral("1200.50"));
}

TEST_F(AnexosPrevidencia, AnexoVIIIUsaACategoria319013EUmaEntidadeSemLinhaNaoGeraNada)
{
    modulo->MontaDadosAnexos(QStringLiteral("VIII"), QStringLiteral("1"), QStringLiteral("03"));
    EXPECT_EQ(valor("ZOVEV_ANX_VIII", 1, "03", QStringLiteral("ED_VALOR2")), QStringLiteral("70.00"));
    EXPECT_EQ(valor("ZOVEV_ANX_VIII", 1, "03", QStringLiteral("ED_VALOR3")), QStringLiteral("70.00"));
    EXPECT_EQ(valor("ZOVEV_ANX_VIII", 1, "03", QStringLiteral("SA_VALOR2")), QStringLiteral("0.00"));
    EXPECT_EQ(valor("ZOVEV_ANX_VIII", 1, "03", QStringLiteral("ED_VALOR4")), QStringLiteral("0.00"));
    // no withholding accounts configured for annex VIII
    EXPECT_EQ(valor("ZOVEV_ANX_VIII", 1, "03", QStringLiteral("ED_VALOR6")), QString());

    modulo->MontaDadosAnexos(QStringLiteral("VIII"), QStringLiteral("55"), QStringLiteral("03"));
    EXPECT_EQ(linhas("ZOVEV_ANX_VIII"), 1);
}

TEST_F(AnexosPrevidencia, UmaGravacaoRecusadaDesfazOMesInteiro)
{
    {
        // the database refuses Saúde's value 2 of March (300.00) halfway through the fill
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral(
            "ALTER TABLE ZOVEV_ANX_VII ADD CONSTRAINT CK_TESTE_SAUDE CHECK (SA_VALOR2 IS NULL OR SA_VALOR2 < 100)"));
        tr.commit();
    }
    EXPECT_ANY_THROW(modulo->MontaDadosAnexos(QStringLiteral("VII"), QStringLiteral("1"), QStringLiteral("03")));
    EXPECT_EQ(linhas("ZOVEV_ANX_VII"), 4);
    // February's balance was not touched either
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, "02", QStringLiteral("ED_VALOR4")), QString());
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(AnexosPrevidencia, EntradaInvalidaEhRecusadaComMensagem)
{
    const struct
    {
        const char* entidade;
        const char* mes;
    } casos[] = {{"1", "13"}, {"1", "0"}, {"1", "ab"}, {"", "03"}, {"x", "03"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.entidade) + "/" + c.mes);
        EXPECT_THROW(
            modulo->MontaDadosAnexos(QStringLiteral("VII"), QString::fromLatin1(c.entidade), QString::fromLatin1(c.mes)),
            EEvError);
    }
    EXPECT_EQ(linhas("ZOVEV_ANX_VII"), 4);
}

TEST_F(AnexosPrevidencia, GravarMarcoRolaOAnoAPartirDeJaneiro)
{
    {
        fb::Transaction tr(*att);
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_ANX_VII (DB, CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2, ED_VALOR3) "
                                  "VALUES (1, 0, 1, '01', '2026', 10.00, 5.00, 1.00)"));
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_ANX_VII (DB, CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR2) "
                                  "VALUES (1, 0, 1, '03', '2026', 999.00, 2.00)"));
        // another year of the entity does not take part
        tr.execute(QStringLiteral("INSERT INTO ZOVEV_ANX_VII (DB, CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, ED_VALOR4) "
                                  "VALUES (1, 0, 1, '12', '2025', 3.00, 3.00)"));
        tr.commit();
    }
    modulo->AtualizarSaldoAnterior_Atual(QStringLiteral("VII"), QStringLiteral("1"), QStringLiteral("2026"));
    // Jan 10 + 5 - 1 = 14; Feb (stored 500 + 100 - 50) now 14 + 100 - 50 = 64; Mar 64 + 2 = 66; Apr 66 + 10 = 76
    const struct
    {
        const char* mes;
        const char* v1;
        const char* v4;
    } casos[] = {{"01", "10.00", "14.00"}, {"02", "14.00", "64.00"}, {"03", "64.00", "66.00"}, {"04", "66.00", "76.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, c.mes, QStringLiteral("ED_VALOR1")), QString::fromLatin1(c.v1));
        EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, c.mes, QStringLiteral("ED_VALOR4")), QString::fromLatin1(c.v4));
    }
    fb::Transaction tr(*att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT ED_VALOR4 FROM ZOVEV_ANX_VII WHERE ANO = '2025'")).toString(),
              QStringLiteral("3.00"));
    // the other partition's January of the entity neither seeds nor takes the balances
    EXPECT_EQ(valor("ZOVEV_ANX_VII", 1, "01", QStringLiteral("ED_VALOR4"), 2), QStringLiteral("900.00"));
}

// A user's database whose annex tables have no partition column (db/schema without the
// program's files): the start adds it, and the fill of a new month makes the month's row of
// the session's partition, with the employees' part of the accounts it configures.
TEST(AnexosPrevidenciaNoBancoDoUsuario, OPreenchimentoDeUmMesNovoFuncionaDepoisDoInicio)
{
    fbtest::TempDatabase db{bancodousuario::OpcoesDoUsuario()};
    fb::Attachment att(db.params());
    fb::runScript(
        att, QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (1, 1, 'PREFEITURA');"
                            "INSERT INTO ZOVEV_ANX_VII_CONFIG (EXERCICIO, EMPRESA, TIPO, FICHA) VALUES ('2026', 1, 1, 9101);"
                            "INSERT INTO EXTRA_MOVIMENTO (DB, EMPRESA, EXTRA, DATA, DEBIT, DEBIT_INDEPENDENTE, CREDI, "
                            "CREDI_INDEPENDENTE) VALUES (1, 1, 9101, '2026-03-31', 90.00, 0, 110.00, 0);"
                            "COMMIT;"));
    orvek::app::AdicionarParticaoDosAnexos(att, 1);
    app::TFDConnection conn(att);
    conn.setParticao(1);
    app::TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    anexos::ContextoAnexos c;
    c.conexao = &conn;
    c.exercicio = [] { return QStringLiteral("2026"); };
    c.assinatura = &assinatura;
    TdmAnexos modulo(std::move(c));
    modulo.MontaDadosAnexos(QStringLiteral("VII"), QStringLiteral("1"), QStringLiteral("3"));
    fb::Transaction tr(att);
    EXPECT_EQ(tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM ZOVEV_ANX_VII WHERE DB = 1 AND ENTIDADE = 1 AND MES = '03' "
                                           "AND ANO = '2026' AND ED_VALOR6 = 110.00 AND ED_VALOR7 = 90.00"))
                  .toInt(),
              1);
}

} // namespace teste_anexosprevidencia
