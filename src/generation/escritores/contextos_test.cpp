// The writers' shared query pieces take the run's context (and the file's, where
// they keep a value of the file): a test builds them as a run would, with no
// module and no database. A writer's query, its file hook and its row mapping
// run the same way, the mapping against a stand-in of the writing services.
#include "generation/framework/errogeracao.h"
#include "generation/escritores/comum.h"
#include "generation/escritores/orcamento.h"
#include "generation/framework/contextoarquivo.h"
#include "generation/framework/contextorodada.h"
#include "generation/framework/servicosescrita.h"
#include "support/servicosescritateste.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contextos {

namespace {

TContextoRodada rodada(const QString& mes, const QString& ano, const QString& entidade)
{
    TContextoRodada r;
    r.mesTexto = mes;
    r.anoTexto = ano;
    r.entidadeTexto = entidade;
    r.particao = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    return r;
}

const QString PrimeiroDiaDoExercicio = QStringLiteral(
    "CAST((SELECT FIRST 1 CAST(CLI.MEXER AS INTEGER) FROM CADCLI CLI WHERE CLI.DB = 3 ) || '-01-01' AS DATE)");

TEST(WriterQueriesFromTheRunContext, TheRunsMonthOfTheExerciseInThePartition)
{
    QVariantList p{QStringLiteral("antes")};
    const QString sql
        = condicaoMes(rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("1")), QStringLiteral("A.DATA"), p);
    EXPECT_EQ(sql, QStringLiteral("A.DATA >= DATEADD(CAST(? AS INTEGER) - 1 MONTH TO ") + PrimeiroDiaDoExercicio
                       + QStringLiteral(") AND A.DATA < DATEADD(CAST(? AS INTEGER) MONTH TO ") + PrimeiroDiaDoExercicio
                       + QLatin1Char(')'));
    EXPECT_EQ(p, (QVariantList{QStringLiteral("antes"), 3, 3}));

    // the closing load's month "13" is no calendar month: nothing is selected
    QVariantList q;
    condicaoMes(rodada(QStringLiteral("13"), QStringLiteral("2026"), QStringLiteral("1")), QStringLiteral("A.DATA"), q);
    ASSERT_EQ(q.size(), 2);
    EXPECT_TRUE(q.at(0).isNull());
    EXPECT_TRUE(q.at(1).isNull());
}

TEST(WriterQueriesFromTheRunContext, TheRunsEntity)
{
    struct
    {
        const char* entidade;
        const char* sql;
        QVariantList parametros;
    } casos[] = {
        {"0", "", {}},
        {"2", " AND A.EMPRESA = ?", {qint64(2)}},
        {" 12 ", " AND A.EMPRESA = ?", {qint64(12)}},
    };
    for (const auto& c : casos) {
        QVariantList p;
        EXPECT_EQ(
            CondicaoEntidadeDaRodada(rodada(QStringLiteral("03"), QStringLiteral("2026"), QString::fromLatin1(c.entidade)),
                                     QStringLiteral("A.EMPRESA"), p),
            QString::fromLatin1(c.sql))
            << c.entidade;
        EXPECT_EQ(p, c.parametros) << c.entidade;
    }
    QVariantList p;
    EXPECT_THROW(CondicaoEntidadeDaRodada(rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("1A")),
                                          QStringLiteral("A.EMPRESA"), p),
                 ErroGeracao);
}

TEST(WriterQueriesFromTheRunContext, TheDaysOfTheRunsMonth)
{
    EXPECT_EQ(DiasDoMesDaRodada(rodada(QStringLiteral("02"), QStringLiteral("2028"), QStringLiteral("1"))),
              qMakePair(QDate(2028, 2, 1), QDate(2028, 2, 29)));
    EXPECT_EQ(DiasDoMesDaRodada(rodada(QStringLiteral("12"), QStringLiteral("2026"), QStringLiteral("1"))),
              qMakePair(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    EXPECT_THROW(DiasDoMesDaRodada(rodada(QStringLiteral("13"), QStringLiteral("2026"), QStringLiteral("1"))), ErroGeracao);
}

TEST(WriterQueriesFromTheRunContext, TheAllocationsUnitIsKeptInTheFilesContext)
{
    struct
    {
        bool zeroADireita;
        const char* unidade;
        const char* esperado;
    } casos[] = {
        {false, " 02 ", "002"},
        {true, " 02 ", "020"},
        {false, "123", "012"},
        {true, "123", "123"},
    };
    for (const auto& c : casos) {
        TContextoRodada r = rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("1"));
        r.zeroADireitaNaUnidade = c.zeroADireita;
        TContextoArquivo arquivo;
        EXPECT_EQ(UnidadeDaDotacao(r, arquivo, QString::fromLatin1(c.unidade)), QString::fromLatin1(c.esperado)) << c.unidade;
        EXPECT_EQ(arquivo.unorCodigo, QString::fromLatin1(c.esperado)) << c.unidade;
    }
}

// The database a writer looks values up in: one answer for every query, the
// queries and their values kept.
class TBaseFixa : public IBaseGeracao
{
public:
    TResultadoConsulta resposta;
    QStringList consultas;
    QList<QVariantList> valores;

    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros) override
    {
        consultas << sql;
        valores << parametros;
        return resposta;
    }
    void Executar(const QString&, const QVariantList&) override { ADD_FAILURE() << "um escritor não grava na base"; }
};

// The services a mapping reaches, without a module: the general query's rows,
// the database above and the findings recorded (code, file, problem, line).
class TServicosDeTeste : public fbtest::TServicosEscritaTeste<TServicosEscrita>
{
public:
    TServicosDeTeste(const TContextoRodada& rodada, TContextoArquivo& arquivo) : m_rodada(rodada), m_arquivo(arquivo) {}

    TBaseFixa base;
    QStringList achados;

    const TContextoRodada& Rodada() const override { return m_rodada; }
    TContextoArquivo& Arquivo() override { return m_arquivo; }
    const TContextoArquivo& Arquivo() const override { return m_arquivo; }
    IBaseGeracao& Base() const override { return const_cast<TBaseFixa&>(base); }
    void RegistrarOcorrencia(const QString& codigo, const QString&, const QString&, const QString& arquivo,
                             const QString& problema, const QString&, int linha) override
    {
        achados << QStringLiteral("%1|%2|%3|%4").arg(codigo, arquivo, problema).arg(linha);
    }
    void CarregarTabelaAplic(const QString&) override {}
    QString LocalizarReceita(const QString&) override { return {}; }
    void AnalisarDeducoesReceita() override {}
    void AnalisarTotalReceita() override {}
    QString TabelaEspecificacaoReceita() const override { return {}; }

private:
    const TContextoRodada& m_rodada;
    TContextoArquivo& m_arquivo;
};

// The file cycle of a table writer without the module: the hook after the query
// opens, then the mapping of every row.
DataPacket escrever(const TEscritorTabela& e, const TContextoRodada& r, TContextoArquivo& arquivo, TServicosDeTeste& s)
{
    DataPacket saida(e.campos);
    if (e.aoAbrir)
        e.aoAbrir(r, arquivo, s);
    while (!s.Geral().Eof()) {
        e.mapear(r, arquivo, s, saida);
        s.ProximoRegistro();
    }
    return saida;
}

TEST(WriterWithoutModule, PlannedTransfersFromTheContextsAndTheServices)
{
    const TContextoRodada r = rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("2"));
    const TEscritorTabela e = EscritorTransferenciaFinanceiraPrvst(r);
    TContextoArquivo arquivo;
    arquivo.tag = QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST");

    // the query keeps to the partition and binds nothing
    ASSERT_TRUE(e.sql);
    EXPECT_EQ(e.sql(r, arquivo),
              QStringLiteral("SELECT CASE WHEN A.STATUS = 'À REPASSAR' THEN '1' ELSE '2' END AS TTRF_TIPO, "
                             "B.COD_TCE AS TRFPREV_COD_ENTIDADE, COALESCE(A.TOTAL, 0) AS TRFPREV_VALOR FROM CROTRAN A "
                             "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA AND B.DB = A.DB WHERE A.TOTAL > 0 "
                             "AND A.DB = 3  ORDER BY A.PK_CROTRAN"));
    EXPECT_EQ(e.parametros(r, arquivo), QVariantList());

    // entity 2 is the court's "1110042": its own transfers still to be passed on
    // are left out, another entity's are kept, a row without a court code is
    // reported and still written
    TServicosDeTeste s(r, arquivo);
    s.base.resposta = {{QStringLiteral("COD_TCE")}, {{QStringLiteral("1110042 ")}}};
    s.Geral().Carregar({{QStringLiteral("TTRF_TIPO"), QStringLiteral("TRFPREV_COD_ENTIDADE"), QStringLiteral("TRFPREV_VALOR")},
                        {{QStringLiteral("1"), QStringLiteral("1110042"), QStringLiteral("100.5")},
                         {QStringLiteral("1"), QStringLiteral("1110099"), QStringLiteral("7.5")},
                         {QStringLiteral("2"), QStringLiteral("1110042"), QStringLiteral("12")},
                         {QStringLiteral("1"), QStringLiteral(" "), QStringLiteral("3")}}});
    const DataPacket saida = escrever(e, r, arquivo, s);

    ASSERT_EQ(s.base.valores.size(), 1);
    EXPECT_EQ(s.base.valores.first(), (QVariantList{qint64(2)}));
    EXPECT_TRUE(s.base.consultas.first().contains(QStringLiteral("WHERE EMPRESA = ? AND TABEMPRESA.DB = 3 ")))
        << s.base.consultas.first().toStdString();
    ASSERT_EQ(saida.rowCount(), 3);
    const struct
    {
        const char* tipo;
        const char* entidade;
        double valor;
    } linhas[] = {{"1", "1110099", 7.5}, {"2", "1110042", 12}, {"1", "", 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(saida.value(i, QStringLiteral("TTRF_Tipo")).toString(), QString::fromLatin1(linhas[i].tipo)) << i;
        EXPECT_EQ(saida.value(i, QStringLiteral("TRFPREV_Cod_Entidade")).toString().trimmed(),
                  QString::fromLatin1(linhas[i].entidade))
            << i;
        EXPECT_DOUBLE_EQ(saida.value(i, QStringLiteral("TRFPREV_Valor")).toDouble(), linhas[i].valor) << i;
    }
    EXPECT_EQ(s.achados, QStringList{QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00002|TRANSFERENCIA_FINANCEIRA_PRVST|"
                                                    "Necessário parametrizar o Código de Entidade de Acordo com o APLIC.|4")});

    // no transfer at all is a finding of the file
    TContextoArquivo outro;
    outro.tag = arquivo.tag;
    TServicosDeTeste vazio(r, outro);
    vazio.Geral().Carregar(
        {{QStringLiteral("TTRF_TIPO"), QStringLiteral("TRFPREV_COD_ENTIDADE"), QStringLiteral("TRFPREV_VALOR")}, {}});
    EXPECT_EQ(escrever(e, r, outro, vazio).rowCount(), 0);
    EXPECT_EQ(vazio.achados,
              QStringList{QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST.00001|TRANSFERENCIA_FINANCEIRA_PRVST|"
                                         "Transferencia Financeira Prevista esta sem lançamento e é necessário.|0")});
}

// A query that reads the database while it is built does so when its file is
// selected, and each file builds its text and values afresh.
TEST(WriterWithoutModule, AQueryThatReadsTheDatabaseIsBuiltAfreshForEachFile)
{
    TContextoRodada r = rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("2"));
    TEscritorTabela e;
    definirConsulta(e, [](const TContextoRodada& rod, const TContextoArquivo&, TServicosEscrita& s, QVariantList& p) -> QString {
        const TResultadoConsulta tipo = s.Base().Consultar(QStringLiteral("SELECT TIPO FROM TABEMPRESA"));
        p << tipo.linhas.value(0).value(0);
        return QStringLiteral("SELECT * FROM DESORC A WHERE A.TIPO = ?") + rod.FiltraDB(QStringLiteral("A"));
    });
    TContextoArquivo arquivo;
    TServicosDeTeste s(r, arquivo);
    ASSERT_TRUE(e.preparar);
    for (const char* tipo : {"PREFEITURA", "CAMARA"}) {
        s.base.resposta = {{QStringLiteral("TIPO")}, {{QString::fromLatin1(tipo)}}};
        e.preparar(r, arquivo, s);
        EXPECT_EQ(e.sql(r, arquivo), QStringLiteral("SELECT * FROM DESORC A WHERE A.TIPO = ? AND A.DB = 3 "));
        EXPECT_EQ(e.parametros(r, arquivo), (QVariantList{QString::fromLatin1(tipo)})) << tipo;
    }
    EXPECT_EQ(s.base.consultas.size(), 2);
}

} // namespace

} // namespace teste_contextos
