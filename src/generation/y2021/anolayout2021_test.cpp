// The 2021 value against the 2022 one: every difference the 2021 layout has is
// there and nothing else differs; its dispatch against the layout's calling
// order; the factory and the form's lists for the exercise 2021.
#include "support/anolayoutteste.h"
#include "generation/partidageracao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anolayout2021 {

namespace {

// The 2021 value's own settings (its differences from the 2022 value: AnoValor, below).
TEST(AnoLayout2021, TheYearsSettings)
{
    const TAnoLayout& v = Ano2021();
    // The plan in force is 2018-2021, in its fourth year, read from the plan register.
    EXPECT_EQ(v.anoInicialPlano, 2018);
    // Attachments from the BLOB columns only, no notice date, every query in the partition,
    // parents by natural key, a missing court table ends the run.
    anoteste::ConferirPlanoEAnexosDoBanco(v, QStringList({"2018", "2019", "2020", "2021"}));
    EXPECT_TRUE(v.politica.juncoesPorChaveNatural);
    EXPECT_TRUE(v.politica.tabelaAusenteEncerraRodada);
    EXPECT_FALSE(v.politica.totalReceitaInstrucaoNoProblema);
    // The reference tables are named by the layout year (ESPECIFICACAO_RECEITA_2021).
    EXPECT_EQ(v.politica.anoTabelasReferencia, 0);
    // The source: DRIDS text 1 before DRGRP text 1, DRESP text 2, DESTREC text 6, DESTREC_OUTRO.
    const TFonteRecurso& f = v.politica.fonteRecurso;
    EXPECT_TRUE(f.indicadorUso);
    EXPECT_EQ(f.larguraEspecificacao, 2);
    EXPECT_EQ(f.larguraDestinacao, 6);
    EXPECT_TRUE(f.destinacaoOutro);
    EXPECT_EQ(f.DestinacaoOutra(), QStringLiteral("999999"));
    // The newer years keep the source without indicator (DRESP 3, DESTREC 7).
    EXPECT_EQ(Ano2022().politica.fonteRecurso, TFonteRecurso());
}

// The exercise 2021 gets the 2021 module and the form offers its lists, each load
// type's files in character order, the initial load's contributions due included.

// The pension-fund files at their places, the initial load's offered by the form.
TEST(Dispatch2021, ThePensionFundFilesStandAtTheirPlaces)
{
    const TTabelaDespacho& tabela = Ano2021().despacho;
    EXPECT_EQ(tabela.value(TiposCarga::CargaInicial).at(9).tag, QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"));
    EXPECT_EQ(tabela.value(TiposCarga::CargaMensal).at(71).tag, QStringLiteral("RPPS_APORTE_PERIODICO"));
    EXPECT_TRUE(PartidaGeracao::ArquivosDoTipo(TiposCarga::CargaInicial, QStringLiteral("2021"))
                    .contains(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")));
}

// The 2021 layout in the years' common checks (support/anolayoutteste.h).
const anoteste::TAnoDoTeste Linha2021 = {
    .ano = 2021, .valor = &Ano2021, .seguinte = &Ano2022,
    // What the 2021 layout does otherwise than the 2022 one (README.md of the 2021 folder).
    .diferencas = {
        // the year; ANÁLISE.00002 with the instruction as the hint; the source with its use
        // indicator, two-digit source code, six-digit destination and the all-nines description
        "politica.ano", "politica.totalReceitaInstrucaoNoProblema", "politica.fonteRecurso",
        // an agreement without amendments only with no amendment row at all
        "politica.convenioSemAditivo",
        // an amendment's agreement number and amendment read as numbers, a blank one missing
        "politica.numeroConvenioSoDigitos",
        // dispatch: no bank accounts or periodic inscriptions in the initial load, one periodic
        // contributions file in the monthly load, no bidding plan in the immediate send
        "despacho[CARGA INICIAL]", "despacho[CARGA MENSAL]", "despacho[CARGA DE ENVIO IMEDIATO]",
        // and so the form's lists of those loads; the plan 2018-2021
        "arquivosOferecidos[CARGA INICIAL]", "arquivosOferecidos[CARGA MENSAL]",
        "arquivosOferecidos[CARGA DE ENVIO IMEDIATO]", "anoInicialPlano",
        // Bids (licitacao): the process cut at the managing unit's code, PMI numbers of 31 only, the
        // managing organ of 17, 22, 23 and 25; an opening without items item by item; the item file's
        // element and unit lists; the allocation's sub-element by the run's option; the items' situation in 8 fields, deserted and failed only; minutes without
        // the supplier rows' numbers, their number as read, the entity participating in each of their
        // items; the registration's validity unfilled and 12
        // without its end; a committee's members under an ordinance of the exercise only
        "familias.licitacao.membroComissaoSoPortariaDoExercicio",
        // the item participations under the bid's own date and situation 1, the quoted value as the initial one
        "familias.licitacao.participacaoItemSemRetificacao", "familias.licitacao.participacaoValorOriginalDaProposta",
        "familias.licitacao.layoutProcesso", "familias.licitacao.modalidadesPlanejadas",
        "familias.licitacao.modalidadesOrgaoGerenciador", "familias.licitacao.aberturaSemItensPorLote",
        // a bid without items judged item by item by the lot lookup of every bid file
        "politica.loteSemItensPorLote",
        // an item without court unit as unit 09 again
        "familias.licitacao.unidadeEmBrancoNove",
        "familias.licitacao.modalidadesItem.elemento", "familias.licitacao.modalidadesItem.unidade",
        // the allocation reported incomplete also when any part of its code is missing
        "familias.licitacao.dotacaoVerificaSoAFicha",
        "familias.licitacao.layoutItemSituacao",
        "familias.licitacao.ataDosFornecedores",
        // a minute item's decision its own only
        "familias.licitacao.ataDecisaoDoLoteOuDaLicitacao",
        "familias.licitacao.validadeRegistroDoisDigitos",
        "familias.licitacao.validadeRegistroPeloPrazo",
        // the lot files without the public-call rule; the item situations' item -1 no item's
        "familias.licitacao.lotesComChamadaPublica", "familias.licitacao.itemSituacaoMenosUmSemItem",
        // a homologated item numbered within its lot
        "familias.licitacao.homologacaoItemDoLote",
        // Journal, ledger and balances (contabil): the initial load's event 0.I.0001, the closing load's 62213
        // accounts, the reallocations by month, December's closing events on their own, the control balances
        // joined, the active-debt year and contract type, the closing load alone renumbered, the movements'
        // first row per key without the court list, the closing type "4-..."
        "familias.contabil.inicialComAberturaClasse2", "familias.contabil.encerramentoComContas62213",
        "familias.contabil.remanejamentosPorMes", "familias.contabil.eventosEncerramentoEmLancamentoProprio",
        "familias.contabil.unirSaldosControleInicial", "familias.contabil.anoDocDividaAtiva",
        "familias.contabil.tipoContratoDoCadastro", "familias.contabil.cargasRenumeradas",
        "familias.contabil.movimentoPrimeiraLinhaPorChave", "familias.contabil.movimentoFiltraElenco",
        "familias.contabil.tipoEncerramentoExigido",
        // Journal current account: the rule table to tag 66, TIPO_MOV kept at IE 1, the commitment's
        // former location, RECEITA EM BRANCO, no revenue look-up for tag 44, no contract check of tag 16,
        // DESPESA_MDE_ASPS by the fund code, the fund code of the source key as stored
        "familias.contabil.contaCorrente.ultimaTagComRegra", "familias.contabil.contaCorrente.movimentoIe1Tipo102",
        "familias.contabil.contaCorrente.localEmpenho", "familias.contabil.contaCorrente.receitaSemOrigemEmBranco",
        "familias.contabil.contaCorrente.tag44ConsultaOrigemReceita",
        "familias.contabil.contaCorrente.tag16VerificaContrato", "familias.contabil.contaCorrente.mdeAspsPelaFonte",
        "familias.contabil.contaCorrente.codigoFonteComoGravado",
        // Expenditure (empenho): the direct-purchase process flag up to ground 57; carried
        // commitments by their inscription coding, dated by the exercise's year when none is set
        "familias.empenho.ultimoFundamentoComProcesso", "familias.empenho.restosPelaCodificacaoTce",
        "familias.empenho.anoInscricaoVazioExercicio",
        "familias.empenho.anulacaoPagamentoPelaOrdemAnulada",
        // the liquidation's document kind in any letter case
        "familias.empenho.documentoComCaixa",
        // the deductions' unit: the allocation's whole unit code
        "familias.empenho.descontoUnidadeInteira",
        // Plan, strategic plan, guidelines, laws and organs: the programmes' categories from the
        // approved budget; December's follow-ups of every line, named by their place; a unit
        // without name titled as the organ's again
        "familias.orcamento.categoriasDoOrcamento", "familias.planoEstrategico.acompanhamentoDeTodaLinha",
        "familias.estrutura.tituloUnidadeSemNome",
        "familias.planoEstrategico.relatorioObjetivoPelaPosicao",
        // the plan alterations read the exclusions and pass over them
        "familias.ldo.alteracoesSemExclusoes",
        // assets: the class account is the level-6 account as the chart names it; 'O' without one is type 9
        "familias.patrimonio.contaClasseDoNivelSeis", "familias.patrimonio.outrosSemContaTipoNove",
        // the movements kind by kind
        "familias.patrimonio.movimentacaoNaOrdemDosGrupos",
        // registry, contracts, advances and per diems: the company's type and the e-mail required,
        // a partner already sent left out without a word, per diems of element 14 or 36/46
        "familias.cadastro.exigeTipoEmpresa", "familias.cadastro.exigeEmail", "familias.cadastro.achadoSocioJaEnviado",
        "familias.diaria.desdobrosDiaria36",
        // advances by the creditor's registration (no history); per-diem annulments by their own date
        "familias.diaria.adiantamentoMatriculaHistorica", "familias.diaria.anulacaoPeloPagamento",
        // DIARIA's sums over every line, the annulled ones too
        "familias.diaria.diariaSemLinhasAnuladas",
        // Contracts and agreements: the contractor is the contract's supplier; an agreement's law
        // without number refused; its publication without vehicle
        "familias.contratos.contratadoDoFornecedorDoContrato", "familias.contratos.leiConvenioSemNumeroRecusada",
        "familias.contratos.publicacaoConvenioSemVeiculo",
        // CONTRATO: no amendment of a contract annulled in another month
        "familias.contratos.aditivoDeContratoAnuladoFora",
        // PUBLICACAO_CONTRATO without counter named by the document's own number
        "familias.contratos.publicacaoPeloNumeroDoDocumento",
        // Budget, revenue forecast, alterations, LRF schedules, banks and decrees: the summary code
        // with the line's unfolding and source code as stored, the forecast's findings' older wording, types
        // 9 and 10 on the decree's law of nature 12, the decree missing when its reference has no
        // digit, the credits alone at the modality, the schedule's source after its value, the
        // account's nature of resources, the monthly decrees of the credits alone at the modality, a
        // publication at place 0, the legislative-decree load's documents of the exercise
        "familias.atos.documentoDecretoLegislativoDoExercicio",
        "familias.orcamento.dotacaoResumoComDesdobro", "familias.orcamento.dotacaoResumoFonteComoGuardada",
        "familias.orcamento.previsaoRedacaoCurta", "familias.atos.decretoModalidadeSoCreditos",
        "familias.orcamento.transposicaoNaLeiOrcamento", "familias.orcamento.naturezasLeiAlteracao",
        "familias.orcamento.decretoAlteracaoLoa",
        "familias.orcamento.alteracaoModalidadeSoCreditos", "familias.orcamento.layoutCronogramaDesembolso",
        "familias.orcamento.cronogramaGrupoDaDotacaoAtual",
        "familias.bancos.layoutContaBancaria", "familias.atos.publicacaoLocalZero",
        // the publications dated by their text column alone
        "familias.atos.publicacaoPelaDataPublic",
        // Pension fund (previdencia): the shorter due, annulment, payment, expense and agreement
        // annulment files; a bond's operations in the bond's month
        "familias.previdencia.layoutDevido", "familias.previdencia.devidoSemAvisoCodigoTce",
        "familias.previdencia.anulacaoNoProprioDevido", "familias.previdencia.layoutAnulacaoDevido",
        "familias.previdencia.layoutPago", "familias.previdencia.layoutDespesasAdministrativas",
        "familias.previdencia.layoutParcelamentoAnulacao",
        "familias.previdencia.movimentacaoTituloPeloMesDoTitulo",
    },
    .quantidades = "Pla 36, Ini 15, Mes 95, Dec 2, Gov 1, Ppa 1, Ldo 1, Loa 1, Ime 29, Con 23, Pat 21, Enc 5",
    // The eight placeholders of the layout; the 2022 lists but the initial, monthly and
    // immediate-send loads'.
    .marcadores = "BAIXA_CAUCAO_CONTRATO CARGO_FUNCAO_PESSOAL_DIARIA CARGO_FUNCAO_PESSOAL_UG CAUCAO_CONTRATO "
                  "DESCONTO_RECIBO_PAGTO PESSOAL PREVIDENCIA_SEGURADO_CONTRIB RECIBO_PAGTO",
    .cargasProprias = "Ini Mes Ime",
    .outrosAnos = {2020},
    .exercicios = {2021}, .doAno = &anoteste::EhModulo<TAnoDoValor<Ano2021>>,
};

ORVEK_TESTES_DO_ANO(Ano2021, Linha2021);

} // namespace

} // namespace teste_anolayout2021
