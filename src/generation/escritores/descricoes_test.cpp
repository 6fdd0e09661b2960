// Writers that once ran their file's cycle themselves, run from the descriptions
// their families register, on the cycle stand-in with no module: several queries
// into one file, a hook before the queries that ends the file for a load type,
// a hook after them.
#include "generation/escritores/anexosldo.h"
#include "generation/escritores/dividas.h"
#include "generation/escritores/receita.h"
#include "generation/framework/tipocarga.h"
#include "support/cicloarquivoteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_descricoes {

namespace {

using fbtest::TCicloArquivoTeste;

class WriterDescriptions : public ::testing::Test
{
protected:
    TContextoRodada rodada(const QString& tipoCarga) const
    {
        TContextoRodada r;
        r.tipoCarga = tipoCarga;
        r.mesTexto = QStringLiteral("03");
        r.anoTexto = QStringLiteral("2026");
        r.entidadeTexto = QStringLiteral("1");
        r.politica = &politica;
        return r;
    }

    // The file of `tag` as the registry describes it, run on `c`.
    static void gerar(const TRegistroEscritores& registro, const QString& tag, TCicloArquivoTeste& c)
    {
        const TEscritor* escritor = registro.Buscar(tag);
        ASSERT_NE(escritor, nullptr) << tag.toStdString();
        GerarArquivo(c, (*escritor)(c));
    }

    TPoliticaAno politica;
};

// The fiscal goals: five goal lines, each its own query with the year and the
// line bound, then the comparison with the earlier years; a line's row gives
// its six amounts, a query without rows gives zeros.
TEST_F(WriterDescriptions, TheFiscalGoalsAreSixQueriesIntoOneFile)
{
    TRegistroEscritores registro;
    RegistrarEscritoresAnexosLdo(registro, TParametrosAnexosLdo());
    TCicloArquivoTeste c(rodada(TiposCarga::PecasPlanejamento));
    c.base.Responder(QStringLiteral("FROM LDO_META"),
                     {{QStringLiteral("VCRRA"), QStringLiteral("VCSTA"), QStringLiteral("VCRRB"), QStringLiteral("VCSTB"),
                       QStringLiteral("VCRRC"), QStringLiteral("VCSTC")},
                      {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3.5"), QVariant(), QStringLiteral("5"),
                        QStringLiteral("6")}}});

    gerar(registro, QStringLiteral("LDO_AMF_META_FISCAL"), c);

    EXPECT_EQ(c.passos,
              (QStringList{QStringLiteral("preparar LDO_AMF_META_FISCAL LDO_AMF_META_FISCAL.XML"), QStringLiteral("abrir 1"),
                           QStringLiteral("abrir 2"), QStringLiteral("abrir 3"), QStringLiteral("abrir 4"),
                           QStringLiteral("abrir 5"), QStringLiteral("abrir 6"), QStringLiteral("concluir 45")}));
    ASSERT_EQ(c.consultas.size(), 6);
    const int linhas[] = {1, 8, 20, 25, 24};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(c.consultas.at(i).sql.contains(QStringLiteral("FROM LDO_META LM WHERE LM.ANO = ? AND LM.COD = ?"))) << i;
        EXPECT_EQ(c.consultas.at(i).parametros, (QVariantList{QStringLiteral("2026"), linhas[i]})) << i;
    }
    EXPECT_TRUE(c.consultas.at(5).sql.contains(QStringLiteral("FROM LDO_COMPARADA LC")));
    EXPECT_EQ(c.consultas.at(5).parametros, (QVariantList{QStringLiteral("2026"), 8}));
    ASSERT_TRUE(c.gravado);
    const DataPacket& p = *c.gravado;
    ASSERT_EQ(p.rowCount(), 45);
    const struct
    {
        int linha, meta, tipo;
        const char* valor;
    } esperadas[] = {
        {0, 1, 1, "1.00"},  {2, 1, 3, "3.50"},  {3, 1, 4, "0.00"},  {5, 1, 6, "6.00"},  {6, 2, 1, "1.00"},
        {29, 5, 6, "6.00"}, {30, 1, 7, "0.00"}, {31, 2, 7, "0.00"}, {44, 5, 9, "0.00"},
    };
    for (const auto& e : esperadas) {
        EXPECT_EQ(p.value(e.linha, QStringLiteral("TMF_Codigo")).toInt(), e.meta) << e.linha;
        EXPECT_EQ(p.value(e.linha, QStringLiteral("TVMF_Codigo")).toInt(), e.tipo) << e.linha;
        EXPECT_EQ(p.value(e.linha, QStringLiteral("LAMF_Valor")).toString(), QString::fromLatin1(e.valor)) << e.linha;
    }
}

// The fiscal risks: the hook after the query names every type the court
// requires that no row had.
TEST_F(WriterDescriptions, TheRisksCheckTheirTypesAfterTheQuery)
{
    TRegistroEscritores registro;
    RegistrarEscritoresAnexosLdo(registro, TParametrosAnexosLdo());
    TCicloArquivoTeste c(rodada(TiposCarga::PecasPlanejamento));
    QList<QList<QVariant>> linhas;
    for (const char* tipo : {"1", "2", "3", "04", "5", "6", "8", "99"})
        linhas.append({QStringLiteral("1/2026"), QString::fromLatin1(tipo), QStringLiteral("PASSIVO"), QStringLiteral("10"),
                       QStringLiteral("PROVIDENCIA")});
    c.base.Responder(QStringLiteral("FROM ZOVEV_LDORISCO"),
                     {{QStringLiteral("LEI"), QStringLiteral("TIPO"), QStringLiteral("PASSIVO"), QStringLiteral("VALOR"),
                       QStringLiteral("PROVIDENCIA")},
                      linhas});

    gerar(registro, QStringLiteral("LDO_ARF_PASSIVO_RISCOS"), c);

    EXPECT_EQ(c.passos, (QStringList{QStringLiteral("preparar LDO_ARF_PASSIVO_RISCOS LDO_ARF_PASSIVO_RISCOS.XML"),
                                     QStringLiteral("abrir 1"), QStringLiteral("concluir 8")}));
    // type 7 alone is missing ("04" is type 4)
    ASSERT_EQ(c.achados.size(), 1);
    EXPECT_TRUE(c.achados.first().startsWith(QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002|")));
    EXPECT_TRUE(c.achados.first().contains(QStringLiteral("sem lançamento de TIPO \"7\" e é necessário.")))
        << c.achados.first().toStdString();
    ASSERT_TRUE(c.gravado);
    EXPECT_EQ(c.gravado->value(3, QStringLiteral("TPC_Codigo")).toInt(), 4);
}

// A hook before the queries ends the file for a load type: the schedule of
// revenues outside the planning load and the public debt balances outside the
// initial load are written without rows and read nothing.
TEST_F(WriterDescriptions, AHookBeforeTheQueriesWritesTheFileEmptyForALoadType)
{
    TRegistroEscritores registro;
    RegistrarEscritoresReceita(registro, TParametrosOrcamento());
    TParametrosDividas dividas;
    dividas.saldoSoNaCargaInicial = true;
    RegistrarEscritoresDividas(registro, dividas);

    TCicloArquivoTeste receita(rodada(TiposCarga::CargaMensal));
    gerar(registro, QStringLiteral("PREVISAO_RECEITA"), receita);
    // the deductions are analysed and the missing catalogue reported before the file ends
    EXPECT_EQ(receita.passos, (QStringList{QStringLiteral("preparar PREVISAO_RECEITA PREVISAO_RECEITA.XML"),
                                           QStringLiteral("deducoes"), QStringLiteral("concluir 0")}));
    ASSERT_EQ(receita.achados.size(), 1);
    EXPECT_TRUE(receita.achados.first().startsWith(QStringLiteral("PREVISAO_RECEITA.0000|A|PREVISAO_RECEITA|")))
        << receita.achados.first().toStdString();

    TCicloArquivoTeste saldo(rodada(TiposCarga::CargaMensal));
    gerar(registro, QStringLiteral("DIVIDA_PUBLICA_SALDO"), saldo);
    EXPECT_EQ(saldo.passos, (QStringList{QStringLiteral("preparar DIVIDA_PUBLICA_SALDO DIVIDA_PUBLICA_SALDO.XML"),
                                         QStringLiteral("concluir 0")}));
    EXPECT_TRUE(saldo.base.consultas.isEmpty());

    // the initial load reads the balances
    TCicloArquivoTeste inicial(rodada(TiposCarga::CargaInicial));
    inicial.base.Responder(QString(), {{QStringLiteral("EMPRESA")}, {}});
    gerar(registro, QStringLiteral("DIVIDA_PUBLICA_SALDO"), inicial);
    EXPECT_EQ(inicial.passos,
              (QStringList{QStringLiteral("preparar DIVIDA_PUBLICA_SALDO DIVIDA_PUBLICA_SALDO.XML"),
                           QStringLiteral("abrir 1+entidade"), QStringLiteral("aos poucos"), QStringLiteral("concluir 0")}));
}

} // namespace

} // namespace teste_descricoes
