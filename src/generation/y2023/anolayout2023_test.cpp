// The 2023 value against the 2024 one: every difference the 2023 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercise 2023.
#include "support/anolayoutteste.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2023 {

namespace {

// The 2023 value's own settings (its differences from the 2024 value: AnoValor, below).
TEST(AnoLayout2023, TheYearsSettings)
{
    const TAnoLayout& v = Ano2023();
    // A file with errors shows the error image, as in every layout: never the "Sem Registros" one.
    EXPECT_EQ(v.politica.imagemErroLista, int(IProgressoGeracao::ImagemErro));
    EXPECT_TRUE(v.familias.contabil.sequencialReiniciaAposLancamentoZero);
    EXPECT_EQ(v.familias.contabil.numeracaoLancamentos, TNumeracaoLancamentos::Nenhuma);
    EXPECT_EQ(Ano2024().familias.contabil.numeracaoLancamentos, TNumeracaoLancamentos::PorAutoma);
    // The plan in force is 2022-2025 (2023 is its second year), read from the plan register.
    // Attachments from the BLOB columns only, no notice date, every query in the partition.
    anoteste::ConferirPlanoEAnexosDoBanco(v, QStringList({"2022", "2023", "2024", "2025"}));
    EXPECT_TRUE(v.naoEscritos.isEmpty());
}

// The pension-fund files of the initial load at their places.
TEST(Dispatch2023, ThePensionFundFilesOfTheInitialLoadStandAtTheirPlaces)
{
    anoteste::ConferirPrevidenciaDaCargaInicial(Ano2023());
}

// The 2023 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2023 = {
    .ano = 2023, .valor = &Ano2023, .seguinte = &Ano2024,
    // What the 2023 layout does otherwise than the 2024 one (README.md of the 2023 folder).
    .diferencas = {
        // the year
        "politica.ano",
        // the links by natural key, but the liquidations' payments and the commissions' members
        "politica.juncoesPorChaveNatural", "familias.empenho.pagamentoLiquidacaoPelasChavesSubstitutas",
        "familias.licitacao.membrosComissaoPelaChaveSubstituta",
        // the items' situation without the undecided ones, each row's lot from the lookup
        "familias.licitacao.itemSituacaoComIndecisos", "familias.licitacao.itemSituacaoLotePelaBusca",
        // the minutes' items whatever their bids in the latest session, their lot by the lot lookup
        "familias.licitacao.ataItemPeloLance", "familias.licitacao.lotesAtaPelaBusca",
        // the item participations' public calls of DIS1 and INE9 only, each proposal qualified
        "familias.licitacao.chamadaPublicaComIE01", "familias.licitacao.chamadaPublicaHabilitada",
        // the journal: every entry from line 1 (also after entry 0), no numbers for the class-'10' groups
        "familias.contabil.sequencialReiniciaAposLancamentoZero", "familias.contabil.numeracaoLancamentos",
        // the closing journal's lines whatever their date
        "familias.contabil.encerramentoSoDezembro",
        // the current account's empty-revenue warning of tags 78 and 79 naming tags 41 and 42
        "familias.contabil.contaCorrente.receitaTags7879ComoTags4142",
        // the immediate-send registry without the quotations' suppliers
        "familias.cadastro.fornecedoresDasCotacoes",
        // CONTRATO_EMPENHO without the estimated commitments
        "familias.contratos.empenhosEstimativosNoContrato",
        // per diems: the post checked before the purpose; no per-diem account of an earlier
        // exercise's commitment, the accounts in the order of their liquidation
        "familias.diaria.objetivoAntesDoCargo", "familias.diaria.prestacaoEmpenhosAnteriores",
        "familias.diaria.prestacaoPeloEmpenho",
        // EMPENHO.00004 the warning DES35; a direct purchase keeps its bid
        "familias.empenho.achadoDes35", "familias.empenho.semLicitacaoNaCompraDireta",
        // a liquidated bid item's batch from the bid lookup
        "familias.empenho.loteProcLicitPelaLicitacao",
        // the deductions' reversals from the reversed withholdings, on budgetary commitment and revenue lines
        "familias.empenho.estornoDescontoPelasRetencoes", "familias.empenho.estornoRetencoesOrcamentarias",
        // the deductions' unit: the allocation's whole unit code
        "familias.empenho.descontoUnidadeInteira",
        // the bidding plans: numbered as the process numbers them, the document's own fields, objects under ten
        "familias.licitacao.numeroPlanoNoveDigitos", "familias.licitacao.layoutPlanejamentoDocumento",
        "familias.licitacao.tamanhoMinimoObjetoPlanejamento",
        // the opening's deadline and price-registration lists, the situation's judgement-date list
        "familias.licitacao.modalidadesPrazoProposta", "familias.licitacao.modalidadesRegistroPreco",
        "familias.licitacao.modalidadesDataJulgamento",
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
        // the compensation not found naming the waiver's sequence right after its type
        "familias.anexosLdo.compensacaoSequenciaColadaAoTipo",
        // UNIDADE_ORCAMENTARIA.00003 titled "Ano da Lei"
        "familias.estrutura.tituloUnidadeSemNome",
        // the goals' follow-up of the plan's second year
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        // DOTACAO with the lines without allocation, the estimates' PDF exported, the decree test
        "familias.orcamento.dotacaoComValorZero", "familias.orcamento.estimativaPdfPeloUsuario",
        "familias.orcamento.decretoAlteracaoLoa",
    },
    .quantidades = "Pla 36, Ini 17, Mes 96, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 32, Con 23, Pat 21, Enc 5",
    // The eight placeholders of the layout; the 2024 dispatch, load for load.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO PESSOAL PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    // The decree files are written in the monthly and assets loads and in the legislative decree's.
    .escritosAlem = {"DECRETO", "DECRETO_LEGISLATIVO", "SALDO_CONTA_CONTABIL_ZOVEV", "LDO"},
    .exercicios = {2023}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2023>>,
    .rodadas = true,
};

ORVEK_TESTES_DO_ANO(Ano2023, Linha2023);

} // namespace

} // namespace teste_anolayout2023
