#include "generation/y2022/dmarqs2022.h"

#include "generation/escritores/diaria.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/progressogeracao.h"
#include "generation/y2023/dmarqs2023.h"

// The 2023 value with what the 2022 layout does otherwise, one difference a line.
// The dispatch (and so the lists the form offers), the attachments from the BLOB
// columns, the law check, the plan register as the plan's source, the plan
// 2022-2025 and the placeholders are the 2023 ones; the reference tables are
// named by the layout year.
const TAnoLayout& Ano2022()
{
    static const TAnoLayout valor = AnoDerivado(Ano2023(), 2022, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Framework (module, dispatch, reference tables).
        // A court reference table missing from the court program's folder, or
        // unreadable, ends the run naming table and folder (2023 on: each file
        // warns and goes on without it).
        p.tabelaAusenteEncerraRodada = true;

        // Families.
        // Every parent is joined by its natural key (FICHA, DECRETO, PKEMP, CODCOMISS, ...) within
        // the partition, as the 2023 value joins the others: also a liquidation's payment
        // (PAGAMENTO_EMPENHO_LIQUIDACAO) and a commission's members.
        f.empenho.pagamentoLiquidacaoPelasChavesSubstitutas = false;
        f.licitacao.membrosComissaoPelaChaveSubstituta = false;
        // 2022 is the plan's first year: the goals' follow-up is PPA_METAS.ANO1.
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO1");

        // Banks, laws and plan.
        // The fiscal goals' law fits the five digits of its field: a law above
        // 99999 is refused (2023 sends the last five digits of a six-digit law).
        f.anexosLdo.limiteLeiMetaFiscal = 99999;
        // LDO_AMF_COMPENSACAO.00002 separates the waiver's type and sequence ("/1/" + sequence; 2023: "/1" + sequence).
        f.anexosLdo.compensacaoSequenciaColadaAoTipo = false;

        // Budget, revenue and debt.
        // ANÁLISE.00002 states the instruction as the problem and the two totals as the hint.
        p.totalReceitaInstrucaoNoProblema = true;
        // An amendment's contract number with letters is reported as missing and left empty, not sent.
        p.numeroContratoSoDigitos = true;
        // ALTERACAO_LOA: the transpositions (types 9 and 10) stand on the budget law, as types 5 to 8.
        f.orcamento.transposicaoNaLeiOrcamento = true;
        // LOA writes a revenue total of zero as "0.00" (2023: empty).
        f.orcamento.loaReceitaZeroEscrita = true;
        // LOA_UG_DETALHE lists every entity in a city council's run too (2023: no rows there).
        f.orcamento.loaUgDetalheNaCamara = true;
        // LRF_META_ARRECADACAO: a negative bimester is written positive, its warning's hint without the amount...
        f.orcamento.metaNegativaAbsoluta = true;
        f.orcamento.metaAvisoSemValor = true;
        // ...a deduction takes every forecast of its line (its own destination of resources, as 2023)...
        f.orcamento.metaDeducaoSoPorFichaDeduz = true;
        // ...and the deductions are read in two queries, code prefixes up to 9 characters and from 11.
        f.orcamento.metaDeducoesEmDuasConsultas = true;
        // ...and the targets are grouped by the use indicator, which the layout does not write.
        f.orcamento.metaPorIndicadorUso = true;

        // Journal, ledger and balances (contabil).
        // Every load numbers the ledger in the five passes (unnumbered lines per date, the fund groups per
        // date and group, the unbalanced entries of a date under one number, the class-13 fund-group lines).
        f.contabil.numeracaoLancamentos = TNumeracaoLancamentos::CincoPassagens;
        // The ledger's closing events include the transfer 8.14.02.
        f.contabil.eventosEncerramento << QStringLiteral("8.14.02");
        // Every revenue code is looked up for its origin, every earlier commitment for its category.
        f.contabil.contaCorrente.atalhosDaCarga = false;
        // Tag 21 without the asset-number option: a line without asset group or plate has an empty key.
        f.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp = false;

        // Expenditure (empenho).
        // EMPENHO in the 2022 order, ending with the MDE/ASPS type of the budget line.
        f.empenho.layoutEmpenho = LayoutEmpenho2022();
        // EMPENHO has no DES35 warning (a commitment without value is an error, as in 2024).
        f.empenho.achadoDes35 = false;
        // A direct purchase on ground 2 or flagged "N" sends no bid number or modality.
        f.empenho.semLicitacaoNaCompraDireta = true;
        // A liquidation whose document names neither invoice nor receipt is of type 4.
        f.empenho.tipoDocumentoHabilOutro = QStringLiteral("4");
        // The liquidation's document names "NOTA FISCAL" or "RECIBO" in capitals only (LIKE).
        f.empenho.documentoComCaixa = true;
        // INSCRICAO_RESTO_PAGAR ends with the MDE/ASPS type.
        f.empenho.layoutInscricaoRestoPagar = LayoutInscricaoRestoPagarMdeAsps();
        // Its processed inscriptions of the initial load fall due by the year-end table of
        // liquidations still to pay, as December's do.
        f.empenho.vencimentoInicialPelaLiquidacao = false;
        // ITEM_LIQUIDACAO_PROC_LICIT has no item sequence (a product's items add up) and lists
        // the reversed items too (the batch from the bid lookup, as 2023).
        f.empenho.layoutItemLiquidacaoProcLicit = LayoutItemLiquidacaoProcLicitSemSequencial();
        f.empenho.procLicitComEstornos = true;
        // PAGAMENTO_EMPENHO_LIQUIDACAO's out-of-order justification is left empty.
        f.empenho.justificativaForaOrdem = false;
        // The withholdings' reversals on a budgetary commitment line, whatever the revenue line (2023: both budgetary).
        f.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::DaDespesa;
        // The deduction files take the first two characters of the allocation's unit again (2023: whole).
        f.empenho.descontoUnidadeInteira = false;

        // Bids (licitacao).
        // An item of a bid judged by lot keyed in without its lot goes as lot 0, reported (2023 on: the
        // lot's digits without findings).
        p.loteSomenteDigitos = false;
        p.loteEmBrancoZero = true;
        // The bidding process ends at the planning situation: no Law 14.133 flag, portal number or legal basis.
        f.licitacao.layoutProcesso = LayoutProcessoLicitatorio().mid(0, 14);
        // Its planned modalities (PMI number and plan) are 31, 49, 50 and 51 only.
        f.licitacao.modalidadesPlanejadas = {31, 49, 50, 51};
        // The opening's layout has the dispensation's reason and none of the national portal's fields...
        f.licitacao.layoutAbertura = LayoutProcLicitAberturaRetific(true, true);
        // ...and sends the proposals' deadline and the price-registration flag for every modality but 08 and 09.
        f.licitacao.aberturaPrazoSalvoDispensa = true;
        // PARTICIPACAO_PROC_LICIT_ITEM's initial-proposal value is the supplier's initial proposal (CADPRO.VATO1).
        f.licitacao.participacaoValorOriginalDaProposta = true;
        // A public call's proposal is a winner with its own qualification (2023: qualified as well).
        f.licitacao.chamadaPublicaHabilitada = false;
        // Its winner and qualification come from the final proposal and the session's participant row
        // alone (only a winner qualifies), whatever the item's status.
        f.licitacao.participacaoItemMarcasDaProposta = true;
        // A bidding plan's object of ten characters or fewer is reported (2023: under ten).
        f.licitacao.tamanhoMinimoObjetoPlanejamento = 11;
        // The minute file writes the minute number as read, as its item file does (2023: rebuilt).
        f.licitacao.ataNumeroComoLido = true;
        // The minute items' winner test whatever the number of minutes of the bid's supplier rows: an
        // item the minute's supplier lost stays out of its minute (2023: only with several minutes).
        f.licitacao.ataVencedorSoComVariasAtas = false;
        // Only a lot the latest session failed leaves its items out of the minutes (2023: deserted too).
        f.licitacao.ataLoteDesertoForaDaAta = false;
        // The client's minute participations read the session as the item file (2023: the item's own decision).
        f.licitacao.participanteAtaPeloProprioItem = false;
        // ITEM_PROC_LICIT_SITUACAO: only the deserted and failed items of the last session (no accepted ones).
        f.licitacao.itemSituacaoComAceitos = false;
        // ITEM_PROC_LICIT has no finding for a file without records (no .00003).
        f.licitacao.itemSemRegistrosAchado = false;
        // PROCESSO_LICITATORIO_DOTACAO keeps the element and takes the sub-element "00" only under the run's option
        // of a budget by modality of application (2023: both "00" when the client's register details by modality).
        f.licitacao.dotacaoDetalhePeloCadastro = false;
        // An item without court unit goes with the unit empty (2023: "09"), still with the warning .00001.
        f.licitacao.unidadeEmBrancoNove = false;
        // The participants' certificates are sent without their PDF (no attachment, no counter number).
        f.licitacao.certidaoParticipanteSemArquivo = true;
        // A price registration's term in months is left-filled to two and then reduced to its digits (2023: digits, filled).
        f.licitacao.validadePrazoPreenchidoAntesDosDigitos = true;
        // Each item's estimate is taken straight to three places (2023: four, then three).
        f.licitacao.estimativaQuatroCasasAntes = false;
        // The item file's modality lists: no modality 48 or 64 with the product type...
        f.licitacao.modalidadesItem.tipo = {1, 3, 5, 8, 9, 12, 13, 15, 17, 23, 25, 41, 42, 43, 44, 45, 46, 47};
        // ...and the unit and description only up to modality 51.
        f.licitacao.modalidadesItem.unidade = {2, 4, 6, 7, 14, 19, 20, 21, 22, 24, 26, 27, 30, 31, 32, 49, 50, 51};

        // Registry, contracts, assets, councils, advances and per diem.
        // DIARIA in the older order, without the working hours (CFPESSUG_JornadaTrabalho), and the
        // purpose checked before the post again.
        f.diaria.layoutDiaria = LayoutDiariaSemJornada();
        f.diaria.objetivoAntesDoCargo = true;

        // Pension fund (previdencia).
        // RPPS_CONTRIB_PREVID_ATUAL_MULT names the update month CPD_MesAtualizacao.
        f.previdencia.layoutAtualizacaoMulta = LayoutAtualizacaoMultaMesDaContribuicao();
        // RPPS_CONTRIB_PREVID_DEVIDO: a complement of the month is a record of its own, with its flag and
        // justification (2023: the month's dues of a type in one record, flagged by its first row).
        f.previdencia.devidoPorComplemento = true;
        // RPPS_TITULOS_PUBL_DOCUMENTO sends the documents of the bonds registered in the month, whatever their own.
        f.previdencia.documentosTituloPeloMesDoTitulo = true;
        // The bonds' documents and custodians only name their PDF; none is exported.
        f.previdencia.titulosSemAnexo = true;

        // Councils, documents, advances and per-diem requests.
        // A document's publication needs a place other than 0 (2023: a place 0 is a publication too).
        f.atos.publicacaoLocalZero = false;
    });
    return valor;
}
