// The plan, strategic-plan, decree and organ files of the 2021 layout on a real database
// (testdata/plano2021/plano.sql: the plan 2018-2021 in its fourth year, registered twice as
// first enacted, the budget of 2021, a March decree, programme 0001 under two plan
// programmes): goldens typed by hand from the 2021 field tables and read back by the
// independent reader, and each switch of the year set back to the 2022 value, which the 2021
// expectation must fail.
#include "support/caminhos.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadagabarito.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TDmArqs2021Alterado = TModuloAlteradoTeste<&TDmArqs_2021::Ano>;

const QString Categorias = QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA");
const QString MetaAcompanhamento = QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM");
const QString IndicadorAcompanhamento = QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM");
const QString ObjetivoAcompanhamento = QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM");
const QString Decreto = QStringLiteral("DECRETO");

struct Pedido {
    QString tipo;
    const char* mes;
    QStringList arquivos;
};

Pedido planejamento(const QStringList& arquivos)
{
    return {TiposCarga::PecasPlanejamento, "00", arquivos};
}

Pedido mensal(const char* mes, const QStringList& arquivos)
{
    return {TiposCarga::CargaMensal, mes, arquivos};
}

class Rodada : public fbtest::RodadaGabarito {
public:
    explicit Rodada(const QStringList& mudancas = {})
        : RodadaGabarito(ORVEK_DADOS_TESTE("/plano2021/plano.sql"), ORVEK_DADOS_TESTE("/plano2021/"), 2021, mudancas)
    {
    }

    template <class Modulo = TDmArqs_2021>
    void rodar(const Pedido& pedido)
    {
        RodadaGabarito::rodar<Modulo>(pedido.tipo, pedido.mes, pedido.arquivos);
    }

    void rodarTrocado(const Pedido& pedido, const std::function<void(TAnoLayout&)>& troca)
    {
        TDmArqs2021Alterado::mudanca = troca;
        rodar<TDmArqs2021Alterado>(pedido);
        TDmArqs2021Alterado::mudanca = nullptr;
    }
};

TEST(Plano2021, PlanningLoadWritesThePlanTheProgrammesCategoriesAndTheOrgans)
{
    const QStringList arquivos = {QStringLiteral("PPA"), Categorias, QStringLiteral("ORGAO")};
    Rodada r;
    r.rodar(planejamento(arquivos));
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("planejamento"), tag);
    // Action 2's 2021 has neither value nor goal: left out with its warning.
    EXPECT_EQ(r.achados(QStringLiteral("PPA..00001")).size(), 1) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();

    // The plan is registered twice as first enacted: the goals still end with the plan in
    // force, on 31/12/2021, and the run goes on.
    Rodada m;
    m.rodar(planejamento({QStringLiteral("PLANO_ESTRATEGICO_META")}));
    ASSERT_TRUE(m.rodada.resultado);
    const QByteArray metas = m.rodada.arquivo(QStringLiteral("PLANO_ESTRATEGICO_META.XML"));
    EXPECT_EQ(metas.count("<ROW "), 3) << metas.toStdString();
    EXPECT_EQ(metas.count("META_DataFinal=\"31/12/2021\""), 3) << metas.toStdString();
}

TEST(Plano2021, MarchWritesTheDecreeWithItsPdfAndTheIncludedProgrammesFourthYear)
{
    Rodada r;
    r.rodar(mensal("03", {Decreto, Categorias}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), Decreto);
    r.conferir(QStringLiteral("marco"), Categorias);
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("DECR_202103_00001.PDF")});
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_202103_00001.PDF")),
              QByteArray::fromHex("255044462D312E340A25454F460A"));
}

// December's follow-ups list every goal, indicator and objective of a programme with a line;
// the objectives' reports are named by their place, and the one programme that keeps its
// report sends it under that name. The other months send the three files without rows.
TEST(Plano2021, DecemberFollowsEveryProgrammeWithALineAndSendsTheStoredReport)
{
    const QStringList arquivos = {MetaAcompanhamento, IndicadorAcompanhamento, ObjetivoAcompanhamento};
    Rodada r;
    r.rodar(mensal("12", arquivos));
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("dezembro"), tag);
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("PEOA_202112_00002.PDF")});
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PEOA_202112_00002.PDF")),
              QByteArray::fromHex("255044462D312E340A2520524541444F0A2525454F460A"));
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();

    Rodada n;
    n.rodar(mensal("11", arquivos));
    ASSERT_TRUE(n.rodada.resultado);
    for (const QString& tag : arquivos)
        EXPECT_EQ(n.rodada.arquivo(tag + QStringLiteral(".XML")).count("<ROW "), 0) << tag.toStdString();
}

// ---- each switch of the year set back to the 2022 value fails the 2021 expectation ----

TEST(Chaves2021Plano, EachSwitchSetBackTo2022FailsThe2021Expectation)
{
    struct CasoChave {
        const char* chave;
        std::function<void(TAnoLayout&)> mudar;
        Pedido pedido;
        const char* subpasta;
        QStringList arquivos;
    };
    const QList<CasoChave> casos = {
        {"orcamento.categoriasDoOrcamento", [](TAnoLayout& v) { v.familias.orcamento.categoriasDoOrcamento = false; },
         planejamento({Categorias}), "planejamento", {Categorias}},
        {"planoEstrategico.acompanhamentoDeTodaLinha",
         [](TAnoLayout& v) { v.familias.planoEstrategico.acompanhamentoDeTodaLinha = false; },
         mensal("12", {MetaAcompanhamento, IndicadorAcompanhamento}), "dezembro",
         {MetaAcompanhamento, IndicadorAcompanhamento}},
        {"planoEstrategico.relatorioObjetivoPelaPosicao",
         [](TAnoLayout& v) { v.familias.planoEstrategico.relatorioObjetivoPelaPosicao = false; },
         mensal("12", {ObjetivoAcompanhamento}), "dezembro", {ObjetivoAcompanhamento}},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            Rodada r;
            if (alterado)
                r.rodarTrocado(c.pedido, c.mudar);
            else
                r.rodar(c.pedido);
            for (const QString& tag : c.arquivos)
                EXPECT_EQ(r.rodada.resultado && r.igualAoGabarito(QString::fromLatin1(c.subpasta), tag), !alterado)
                    << tag.toStdString() << (alterado ? " altered" : " 2021");
        }
    }
}

} // namespace
