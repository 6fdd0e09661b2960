// The 2023 value against the 2024 one: every difference the 2023 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercise 2023.
#include "support/caminhos.h"
#include "support/despachoteste.h"
#include "generation/dmgeracaofactory.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/partidageracao.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"

#include <gtest/gtest.h>

void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace {

TEST(AnoLayout2023, IsThe2024ValueWithTheLayoutsDifferencesAndNoOther)
{
    // What the 2023 layout does otherwise (README.md of the 2023 folder).
    QStringList esperadas = {
        // the year
        "politica.ano",
        // the links by natural key, but the liquidations' payments and the commissions' members
        "politica.juncoesPorChaveNatural", "familias.empenho.pagamentoLiquidacaoPelasChavesSubstitutas",
        "familias.licitacao.membrosComissaoPelaChaveSubstituta",
        // the items' situation without the undecided ones
        "familias.licitacao.itemSituacaoComIndecisos",
        // the journal: every entry from line 1 (also after entry 0), no numbers for the class-'10' groups
        "familias.contabil.sequencialReiniciaAposLancamentoZero", "familias.contabil.numeracaoLancamentos",
        // the immediate-send registry without the quotations' suppliers
        "familias.cadastro.fornecedoresDasCotacoes",
        // CONTRATO_EMPENHO without the estimated commitments
        "familias.contratos.empenhosEstimativosNoContrato",
        // EMPENHO.00004 the warning DES35; a direct purchase keeps its bid
        "familias.empenho.achadoDes35", "familias.empenho.semLicitacaoNaCompraDireta",
        // the bidding plans: numbered as the process numbers them, the document's own fields, objects under ten
        "familias.licitacao.numeroPlanoNoveDigitos", "familias.licitacao.documentoPlanoComContratacaoViavel",
        "familias.licitacao.tamanhoMinimoObjetoPlanejamento",
        // the contributions due of the month they belong to; the justification of a complement only
        "familias.previdencia.devidoSemMesContabilizacao", "familias.previdencia.justificativaSoComplementar",
        // the asset movements of the accounts 1232106 as kind 2
        "familias.patrimonio.movimentacaoComConta1232106",
        // LRF_META_ARRECADACAO: a deduction's destination of resources from its own line
        "familias.orcamento.metaDestinacaoDaDeducao",
        // the LDO: the zero parameter, the zero test in every load, January as the plan law's
        "familias.ldo.ldoZeroParametro", "familias.ldo.testeZeroEmTodaCarga", "familias.ldo.janeiroComoNovo",
        // the fiscal goals' text of a law above 999999
        "familias.anexosLdo.lei",
        // the goals' follow-up of the plan's second year
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        // DOTACAO with the lines without allocation, the estimates' PDF exported, the decree test
        "familias.orcamento.dotacaoComValorZero", "familias.orcamento.estimativaPdfPeloUsuario",
        "familias.orcamento.decretoAlteracaoLoa",
    };
    QStringList diferencas = DiferencasAnoLayout(TDmArqs_2024::Ano(), TDmArqs_2023::Ano());
    diferencas.sort();
    esperadas.sort();
    EXPECT_EQ(diferencas, esperadas);

    const TAnoLayout& v = TDmArqs_2023::Ano();
    // A file with errors shows the error image, as in every layout: never the "Sem Registros" one.
    EXPECT_EQ(v.politica.imagemErroLista, int(IProgressoGeracao::ImagemErro));
    EXPECT_TRUE(v.familias.contabil.sequencialReiniciaAposLancamentoZero);
    EXPECT_EQ(v.familias.contabil.numeracaoLancamentos, TNumeracaoLancamentos::Nenhuma);
    EXPECT_EQ(TDmArqs_2024::Ano().familias.contabil.numeracaoLancamentos, TNumeracaoLancamentos::PorAutoma);
    // The plan in force is 2022-2025 (2023 is its second year), read from the plan register.
    EXPECT_EQ(AnosDoPlano(v), QStringList({"2022", "2023", "2024", "2025"}));
    EXPECT_EQ(v.politica.fontePlano, TFontePlano::CadastroPpa);
    // Attachments from the BLOB columns only, no notice date, every query in the partition.
    EXPECT_TRUE(v.politica.anoMinimoDbAnexos.isEmpty());
    EXPECT_TRUE(v.politica.anoMinimoFluxo.isEmpty());
    EXPECT_FALSE(v.politica.leDataEdital);
    EXPECT_TRUE(v.politica.filtraParticao);
    EXPECT_TRUE(v.naoEscritos.isEmpty());
}

TEST(Dispatch2023, EveryLoadTypeCallsItsFilesInTheLayoutsOrder)
{
    const TTabelaDespacho& tabela = TDmArqs_2023::Despacho2023();
    QHash<QString, int> quantidades = {
        {TiposCarga::PecasPlanejamento, 36}, {TiposCarga::CargaInicial, 17}, {TiposCarga::CargaMensal, 96},
        {TiposCarga::EspecialPpa, 1},        {TiposCarga::EspecialLdo, 1},   {TiposCarga::EspecialLoa, 1},
        {TiposCarga::DecretoLegislativo, 2}, {TiposCarga::EspecialGoverno, 1}, {TiposCarga::EnvioImediato, 32},
        {TiposCarga::ContratoConvenio, 23},  {TiposCarga::Patrimonio, 21},   {TiposCarga::Encerramento, 5},
    };
    fbtest::ConferirDespacho(tabela, fbtest::LerOrdemDespacho(ORVEK_DADOS_TESTE("/ordem_arquivos_2023.txt")),
                             quantidades);
    const QList<TItemDespacho>& inicial = tabela.value(TiposCarga::CargaInicial);
    EXPECT_EQ(inicial.at(10).tag, QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"));
    EXPECT_EQ(inicial.last().tag, QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"));
    // The 2024 dispatch, load for load.
    EXPECT_EQ(tabela, TDmArqs_2024::Despacho2024());
    int marcadores = 0;
    QStringList vistos;
    for (const QList<TItemDespacho>& itens : tabela)
        for (const TItemDespacho& i : itens)
            if (i.marcador && !vistos.contains(i.tag)) {
                vistos << i.tag;
                ++marcadores;
            }
    EXPECT_EQ(marcadores, 8);
}

TEST(Registry2023, WritesEveryFileItDispatchesUnderItsYear)
{
    TRegistroEscritores registro;
    TDmArqs_2023::RegistrarEscritores(registro);
    for (const auto& itens : TDmArqs_2023::Despacho2023())
        for (const TItemDespacho& i : itens)
            EXPECT_EQ(registro.Contem(2023, i.tag), !i.marcador) << i.tag.toStdString();
    // The decree files are written in the monthly and assets loads and in the legislative decree's.
    for (const char* tag : {"DECRETO", "DECRETO_LEGISLATIVO", "SALDO_CONTA_CONTABIL_ZOVEV", "LDO"})
        EXPECT_TRUE(registro.Contem(2023, QString::fromLatin1(tag))) << tag;
}

// The exercise 2023 gets the 2023 module and the form offers its lists, each load
// type's files in character order.
TEST(Factory2023, TheExerciseGetsItsModuleAndTheFormItsLists)
{
    EXPECT_EQ(TDmGeracaoFactory::Valor(2023), &TDmArqs_2023::Ano());
    EXPECT_EQ(&TDmGeracaoFactory::ValorDoFormulario(2023), &TDmArqs_2023::Ano());
    TAmbienteGeracao ambiente;
    TRegistroEscritores registro;
    ambiente.registro = &registro;
    std::unique_ptr<IDmGeracao> modulo(TDmGeracaoFactory::GetInstanciaDmGeracao(2023, nullptr, ambiente));
    ASSERT_NE(dynamic_cast<TDmArqs_2023*>(modulo.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs*>(modulo.get())->Politica(), TDmArqs_2023::Politica2023());
    for (const TTipoCarga& t : TiposCarga::Todos()) {
        QStringList nomes;
        for (const TItemDespacho& i : TDmArqs_2023::Despacho2023().value(t.texto))
            nomes << i.tag;
        std::sort(nomes.begin(), nomes.end());
        EXPECT_EQ(PartidaGeracao::ArquivosDoTipo(t.texto, QStringLiteral("2023")), nomes) << t.texto.toStdString();
    }
}

} // namespace
