// The writers' shared query pieces take the run's context (and the file's, where
// they keep a value of the file): a test builds them as a run would, with no
// module and no database.
#include "generation/errogeracao.h"
#include "generation/escritores/comum.h"
#include "generation/framework/contextoarquivo.h"
#include "generation/framework/contextorodada.h"

#include <QDate>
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

const QString PrimeiroDiaDoExercicio =
    QStringLiteral("CAST((SELECT FIRST 1 CAST(CLI.MEXER AS INTEGER) FROM CADCLI CLI WHERE CLI.DB = 3 ) || '-01-01' AS DATE)");

TEST(WriterQueriesFromTheRunContext, TheRunsMonthOfTheExerciseInThePartition)
{
    QVariantList p{QStringLiteral("antes")};
    const QString sql = condicaoMes(rodada(QStringLiteral("03"), QStringLiteral("2026"), QStringLiteral("1")),
                                    QStringLiteral("A.DATA"), p);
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
    struct {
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
        EXPECT_EQ(CondicaoEntidadeDaRodada(rodada(QStringLiteral("03"), QStringLiteral("2026"), QString::fromLatin1(c.entidade)),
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
    struct {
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

} // namespace

} // namespace teste_contextos
