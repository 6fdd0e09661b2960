// The 2022 value against the 2023 one: every difference the 2022 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercise 2022.
#include "support/anolayoutteste.h"
#include "generation/framework/progressogeracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2022 {

namespace {

// The 2022 value's own settings and the 2023 switches it shares (its differences
// from the 2023 value: AnoValor, below).
TEST(AnoLayout2022, TheYearsSettings)
{
    const TAnoLayout& v = Ano2022();
    EXPECT_EQ(v.politica.imagemErroLista, int(IProgressoGeracao::ImagemErro));
    EXPECT_EQ(v.familias.planoEstrategico.colunaMetaAcompanhamento, QStringLiteral("ANO1"));
    // The plan in force is 2022-2025, in its first year, read from the plan register.
    EXPECT_EQ(v.anoInicialPlano, 2022);
    // Attachments from the BLOB columns only, no notice date, every query in the partition.
    anoteste::ConferirPlanoEAnexosDoBanco(v, QStringList({"2022", "2023", "2024", "2025"}));
    // The law check pads the number without cutting it, names the natures as asked
    // and points a plan law without number to the plan module's screen.
    EXPECT_FALSE(v.politica.verificacaoLei.cortaNumero);
    EXPECT_FALSE(v.politica.verificacaoLei.naturezasCitadas);
    EXPECT_EQ(v.politica.verificacaoLei.dicaLeiPpaAusente,
              QStringLiteral("PPA > Lei do PPA > Campo Lei e Data da Lei ou verifique se todas as leis foram "
                             "importadas e existem no menu Alterações."));
    // The reference tables are named by the layout year (ESPECIFICACAO_RECEITA_2022).
    EXPECT_EQ(v.politica.anoTabelasReferencia, 0);
    // The 2023 switches the 2022 layout shares.
    EXPECT_TRUE(v.familias.ldo.ldoZeroParametro);
    EXPECT_TRUE(v.familias.ldo.testeZeroEmTodaCarga);
    EXPECT_TRUE(v.familias.ldo.janeiroComoNovo);
    EXPECT_EQ(v.familias.anexosLdo.lei, TLeiAnexosLdo::DoCadastroAvisoCincoNoves);
    EXPECT_EQ(v.familias.anexosLdo.limiteLeiMetaFiscal, 99999);
    EXPECT_EQ(v.familias.atos.pdfDecretoMensal, TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei);
    EXPECT_EQ(v.familias.orcamento.decretoAlteracaoLoa, TDecretoAlteracaoLoa::EmBranco);
    // The bank accounts opened in the run's month in every load (none in the initial load, of
    // month "00"); December's statements named only with their PDF.
    EXPECT_TRUE(v.familias.bancos.contasAbertasNoMesEmTodaCarga);
    EXPECT_TRUE(v.familias.bancos.nomeConciliacaoSoComPdf);
    // The debt from the court module's tables; its balances before the exercise in the initial load only.
    EXPECT_TRUE(v.familias.dividas.somenteTabelasModulo);
    EXPECT_TRUE(v.familias.dividas.saldoSoNaCargaInicial);
    EXPECT_TRUE(v.naoEscritos.isEmpty());
    EXPECT_TRUE(v.escritoresProprios.isEmpty());
}

// The pension-fund files of the initial load at their places.
TEST(Dispatch2022, ThePensionFundFilesOfTheInitialLoadStandAtTheirPlaces)
{
    anoteste::ConferirPrevidenciaDaCargaInicial(Ano2022());
}

// The 2022 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2022 = {
    .ano = 2022, .valor = &Ano2022, .seguinte = &Ano2023,
    // What the 2022 layout does otherwise than the 2023 one (README.md of the 2022 folder).
    .diferencas = {
        // the year
        "politica.ano",
        // the liquidations' payments and the commissions' members by natural key too
        "familias.empenho.pagamentoLiquidacaoPelasChavesSubstitutas", "familias.licitacao.membrosComissaoPelaChaveSubstituta",
        // the goals' follow-up of the plan's first year
        "familias.planoEstrategico.colunaMetaAcompanhamento",
        // framework: a missing court reference table ends the run
        "politica.tabelaAusenteEncerraRodada",
        // Banks, laws and plan: the fiscal goals refuse a law above 99999
        "familias.anexosLdo.limiteLeiMetaFiscal", "familias.anexosLdo.compensacaoSequenciaColadaAoTipo",
        // Budget, revenue and debt: ANÁLISE.00002's wording; ALTERACAO_LOA's transpositions on the
        // budget law; LRF_META_ARRECADACAO's negative bimesters,
        // warning, deduction join, destination and passes
        "politica.totalReceitaInstrucaoNoProblema", "politica.numeroContratoSoDigitos", "familias.orcamento.transposicaoNaLeiOrcamento",
        "familias.orcamento.metaNegativaAbsoluta",
        "familias.orcamento.metaAvisoSemValor", "familias.orcamento.metaDeducaoSoPorFichaDeduz",
        "familias.orcamento.metaPorIndicadorUso",
        "familias.orcamento.metaDeducoesEmDuasConsultas",
        // LOA's zero revenue total written, LOA_UG_DETALHE in a council's run
        "familias.orcamento.loaReceitaZeroEscrita", "familias.orcamento.loaUgDetalheNaCamara",
        // Journal, ledger and balances (contabil): the five numbering passes, the closing events with
        // 8.14.02, no per-run shortcuts of the current account, tag 21 empty without group or plate
        "familias.contabil.numeracaoLancamentos", "familias.contabil.eventosEncerramento",
        "familias.contabil.contaCorrente.atalhosDaCarga", "familias.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp",
        // Expenditure (empenho): EMPENHO's and INSCRICAO_RESTO_PAGAR's 2022 fields with
        // EMP_MDE_ASPS, no DES35 warning, a liquidation of another document of type 4,
        // the bid items without sequence and with their reversals, the
        // withholdings of every entity in a run over all
        "familias.empenho.layoutEmpenho", "familias.empenho.achadoDes35",
        "familias.empenho.semLicitacaoNaCompraDireta", "familias.empenho.tipoDocumentoHabilOutro",
        "familias.empenho.documentoComCaixa",
        "familias.empenho.layoutInscricaoRestoPagar", "familias.empenho.vencimentoInicialPelaLiquidacao",
        "familias.empenho.layoutItemLiquidacaoProcLicit",
        "familias.empenho.procLicitComEstornos",
        "familias.empenho.justificativaForaOrdem",
        // the withholdings' reversals on a budgetary commitment line, whatever the revenue line
        "familias.empenho.estornoRetencoesOrcamentarias",
        // the deductions' unit by its first two characters again
        "familias.empenho.descontoUnidadeInteira",
        // Bids (licitacao): the process cut at the planning situation and its planned modalities, the opening's older layout
        // and its deadline rule, the attachments named by the run's exercise, the plan's object
        // warning at ten characters, the item file's lists
        "familias.licitacao.layoutProcesso", "familias.licitacao.modalidadesPlanejadas", "familias.licitacao.layoutAbertura",
        "familias.licitacao.aberturaPrazoSalvoDispensa",
        "familias.licitacao.tamanhoMinimoObjetoPlanejamento", "familias.licitacao.modalidadesItem.tipo",
        "familias.licitacao.modalidadesItem.unidade",
        // the item situations: only the deserted and failed ones; no .00003 of an item file without records
        "familias.licitacao.itemSituacaoComAceitos", "familias.licitacao.itemSemRegistrosAchado",
        // an item without court unit with the unit empty
        "familias.licitacao.unidadeEmBrancoNove",
        // the price registration's term filled to two, then its digits
        "familias.licitacao.validadePrazoPreenchidoAntesDosDigitos",
        // each item's estimate straight to three places
        "familias.licitacao.estimativaQuatroCasasAntes",
        // the allocation's sub-element 00 under the run's option only
        "familias.licitacao.dotacaoDetalhePeloCadastro",
        // the minute file's number as read
        "familias.licitacao.ataNumeroComoLido",
        // the minute items' winner test whatever the number of minutes
        "familias.licitacao.ataVencedorSoComVariasAtas",
        // only a failed lot leaves its items out of the minutes; the client's participations read as the items
        "familias.licitacao.ataLoteDesertoForaDaAta", "familias.licitacao.participanteAtaPeloProprioItem",
        // the participants' certificates without their PDF
        "familias.licitacao.certidaoParticipanteSemArquivo",
        // the item participation's initial-proposal value from the supplier's initial proposal
        "familias.licitacao.participacaoValorOriginalDaProposta",
        // the item participations: winner and qualification from the proposal, a public call's too
        "familias.licitacao.participacaoItemMarcasDaProposta", "familias.licitacao.chamadaPublicaHabilitada",
        // a blank lot of a bid judged by lot is lot 0, reported (a lot with letters too)
        "politica.loteEmBrancoZero", "politica.loteSomenteDigitos",
        // per diem: DIARIA without the working hours, the purpose checked before the post
        "familias.diaria.layoutDiaria", "familias.diaria.objetivoAntesDoCargo",
        // pension fund: the update month's name
        "familias.previdencia.layoutAtualizacaoMulta",
        // the bonds' documents of the bond's month
        "familias.previdencia.documentosTituloPeloMesDoTitulo",
        "familias.previdencia.titulosSemAnexo",
        // the dues' complements apart
        "familias.previdencia.devidoPorComplemento",
        // councils, documents, advances and per-diem requests: no publication at place 0
        "familias.atos.publicacaoLocalZero",
    },
    .quantidades = "Pla 36, Ini 17, Mes 96, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 32, Con 23, Pat 21, Enc 5",
    // The eight placeholders of the layout; the 2023 dispatch, load for load.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO PESSOAL PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    .outrosAnos = {2021},
    .exercicios = {2022}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2022>>,
};

ORVEK_TESTES_DO_ANO(Ano2022, Linha2022);

} // namespace

} // namespace teste_anolayout2022
