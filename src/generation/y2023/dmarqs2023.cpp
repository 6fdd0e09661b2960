#include "generation/y2023/dmarqs2023.h"

#include "generation/escritores/licitacao.h"
#include "generation/framework/progressogeracao.h"
#include "generation/y2024/dmarqs2024.h"

// The 2024 value with what the 2023 layout does otherwise, one difference a line.
// The dispatch, the lists the form offers and the reference tables' names (by the
// layout year) are the 2024 ones.
const TAnoLayout& Ano2023()
{
    static const TAnoLayout valor = AnoDerivado(Ano2024(), 2023, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Year policy.
        // The accounting product's links are read by natural key (a decree's DECRETO, a budget
        // line's FICHA, a commitment's PKEMP, ...) within the partition, as the older years read them...
        p.juncoesPorChaveNatural = true;

        // Families.
        // The journal's line counter starts again at 1 after the rows of entry "0", as after any entry.
        f.contabil.sequencialReiniciaAposLancamentoZero = true;
        // The monthly journal gives no new entry numbers to the class-'10' groups.
        f.contabil.numeracaoLancamentos = TNumeracaoLancamentos::Nenhuma;
        // The closing journal takes every line of class 30 and above, whatever its date (2024: December's).
        f.contabil.encerramentoSoDezembro = false;
        // The empty-revenue warning of tags 78 and 79 names tags 41 and 42, whose keys they share.
        f.contabil.contaCorrente.receitaTags7879ComoTags4142 = true;
        // Registry: the immediate-send load's registry has the bidders and the adhering organ, not the quotations' suppliers.
        f.cadastro.fornecedoresDasCotacoes = false;
        // ...but for PAGAMENTO_EMPENHO_LIQUIDACAO's commitment and budget line and the bid
        // commissions' members, linked by their surrogate keys.
        f.empenho.pagamentoLiquidacaoPelasChavesSubstitutas = true;
        f.licitacao.membrosComissaoPelaChaveSubstituta = true;
        // ITEM_PROC_LICIT_SITUACAO: only the items, lots and bids decided in the last session (D, F, A).
        f.licitacao.itemSituacaoComIndecisos = false;
        // ITEM_PROC_LICIT_SITUACAO: each row's lot from the lot lookup (by the bid's first item).
        f.licitacao.itemSituacaoLotePelaBusca = true;
        // A minute's item of a bid judged item by item stays in both minute-item files whatever its bids
        // in the latest session (only its session status leaves it out).
        f.licitacao.ataItemPeloLance = false;
        // Both minute-item files take their lot from the lot lookup, as the lot files do.
        f.licitacao.lotesAtaPelaBusca = true;
        // PARTICIPACAO_PROC_LICIT_ITEM's public calls are those of the modalities DIS1 and INE9 only: a
        // public call of IE01 sends no proposal (2024: IE01 too).
        f.licitacao.chamadaPublicaComIE01 = false;
        // ...and each of their proposals is qualified as well as a winner (2024: its own qualification).
        f.licitacao.chamadaPublicaHabilitada = true;
        // Contracts: CONTRATO_EMPENHO lists the ordinary and global commitments only (no estimated ones).
        f.contratos.empenhosEstimativosNoContrato = false;
        // Per diems: DIARIA checks the post before the purpose...
        f.diaria.objetivoAntesDoCargo = false;
        // ...and PRESTACAO_ZIDUZE_DIARIA sends the accounts of the requests liquidated on the exercise's
        // per-diem commitments only (no DIARIA_EMPANT), in the order of their first liquidation.
        f.diaria.prestacaoEmpenhosAnteriores = false;
        f.diaria.prestacaoPeloEmpenho = false;
        // Expenditure, bids and pension fund.
        // EMPENHO.00004 is the warning DES35 (a ground that needs a bid, none on the commitment).
        f.empenho.achadoDes35 = true;
        // A direct purchase keeps the bid the commitment names (only a commitment without one has none).
        f.empenho.semLicitacaoNaCompraDireta = false;
        // ITEM_LIQUIDACAO_PROC_LICIT takes a liquidated item's batch from the bid lookup (the bid's
        // first item), not from the item's own batch text.
        f.empenho.loteProcLicitPelaLicitacao = true;
        // ANULACAO_ESTORNO_DESC_LIQUIDAD sums the month's reversed withholdings, as its twin with the sequence...
        f.empenho.estornoDescontoPelasRetencoes = true;
        // ...and both take the reversals on a budgetary commitment line to a budgetary revenue line only.
        f.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::DaDespesaEDaReceita;
        // The deduction files take the allocation's whole unit code before the unit's "0".
        f.empenho.descontoUnidadeInteira = true;
        // A bidding plan is numbered as the bidding process numbers it (nine digits, modality as stored).
        f.licitacao.numeroPlanoNoveDigitos = true;
        // A plan document carries the situation's feasibility field and names its PDF as a situation's.
        f.licitacao.layoutPlanejamentoDocumento = LayoutProcLicitPlanejamentoDocumento(true);
        // A bidding plan's object under ten characters is reported (2024: ten or fewer).
        f.licitacao.tamanhoMinimoObjetoPlanejamento = 10;
        // The opening's proposals' deadline up to modality 64 and its price-registration flag up to 63.
        f.licitacao.modalidadesPrazoProposta.removeAll(65);
        f.licitacao.modalidadesRegistroPreco.removeAll(64);
        f.licitacao.modalidadesRegistroPreco.removeAll(65);
        // PROCESSO_LICITATORIO_SITUACAO's judgement date for the modalities 01 to 07, 10 and 12 to 14 only.
        f.licitacao.modalidadesDataJulgamento = {1, 2, 3, 4, 5, 6, 7, 10, 12, 13, 14};
        // The contributions due are those of the month they belong to, not of the month they were accounted.
        f.previdencia.devidoSemMesContabilizacao = true;
        // CPD_Justificativa only for a complementary contribution (MESANTERIOR "S").
        f.previdencia.justificativaSoComplementar = true;
        // RELACAO_BENS_MOVIMENTACAO sends the assets of the accounts '1232106' as every '1232' account (kind 2).
        f.patrimonio.movimentacaoComConta1232106 = true;
        // Plan and budget.
        // UNIDADE_ORCAMENTARIA.00003 (a unit without name) is titled "Ano da Lei".
        f.estrutura.tituloUnidadeSemNome = QStringLiteral("Ano da Lei");
        // LRF_META_ARRECADACAO: a deduction's destination of resources is its own budget line's.
        f.orcamento.metaDestinacaoDaDeducao = true;
        // LDO: PPA_PARAMETRO.LDO_ZERO "S" sends every action with zero values...
        f.ldo.ldoZeroParametro = true;
        // ...an action with nothing in the LDO's year is left out in the monthly load too...
        f.ldo.testeZeroEmTodaCarga = true;
        // ...and January takes the plan law's actions and the inclusions in force.
        f.ldo.janeiroComoNovo = true;
        // The fiscal goals' law above 999999 is reported naming 99999.
        f.anexosLdo.lei = TLeiAnexosLdo::DoCadastroAvisoCincoNoves;
        // LDO_AMF_COMPENSACAO.00002 writes the waiver's sequence right after its type ("/1" + sequence).
        f.anexosLdo.compensacaoSequenciaColadaAoTipo = true;
        // DOTACAO's planning load sends the approved lines without allocation too.
        f.orcamento.dotacaoComValorZero = true;
        // The impact estimates' PDF goes beside the files under the name after the run and the estimate.
        f.orcamento.estimativaPdfPeloUsuario = false;
        // ALTERACAO_LOA.00004 for a blank decree number only.
        f.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::EmBranco;
        // The goals' follow-up is the plan's value of the exercise, its second year (PPA_METAS.ANO2).
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO2");
    });
    return valor;
}
