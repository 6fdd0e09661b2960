#include "generation/y2020/dmarqs2020.h"

#include "generation/escritores/bancos.h"
#include "generation/escritores/contabil.h"
#include "generation/escritores/empenho.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

// The 2021 value with what the 2020 layout does otherwise, one difference a line.
// The attachments from the BLOB columns, the law check, the plan register as the
// plan's source, the natural-key joins, the partition condition, a missing court
// table ending the run and the source of resources with its use indicator are
// the 2021 ones; the reference tables are named by the layout year, so the
// exercise 2019 reads ESPECIFICACAO_RECEITA_2020 too.
const TAnoLayout& Ano2020()
{
    static const TAnoLayout valor = AnoDerivado(Ano2021(), 2020, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Year policy.
        // The initial load's cut-off is always the last day of the year before, whatever
        // the DATAMOVDIARIO setting; the planning load's the first day of the exercise.
        p.dataCorteCarga = &DataCorteCargaFimAnoAnterior;
        // The project/activity's court number from the run's option ZeroADireitaNoProjetoAtividade,
        // not the number kept for the court: plan, guidelines, budget, LRF schedule, journal,
        // commitments, bid and contract allocations.
        p.projetoAtividadePelaOpcao = true;
        // An immediate-send run writes every bid of its send date, also one already marked sent, and marks
        // none sent afterwards: the bids' rows are left as they are (no ENVIOTCE, no switching of their
        // triggers).
        p.licitacoesSoNaoEnviadas = false;
        p.marcaLicitacoesEnviadas = false;
        // A bid item's lot is the digits of its text read as a number, without findings.
        p.loteSomenteDigitos = true;
        // An agreement whose first amendment row (the one entered first) has no term counts as
        // without amendments: the principal's number and nature "1" in every file that numbers it.
        p.convenioSemAditivo = TConvenioSemAditivo::PrimeiraLinhaSemTermo;

        // Budget, revenue forecast, alterations and LRF schedules (orcamento).
        // ALTERACAO_LOA reports a decree whose number holds no digit (.00004)...
        f.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::SemDigito;
        // ...and writes the movements without alteration type or kind of resources after their findings.
        f.orcamento.alteracaoSemTipoEnviada = true;
        // LRF_META_ARRECADACAO writes the bimesters whose goal is 0.00 too.
        f.orcamento.metaBimestreZeroEnviado = true;
        // DOTACAO's monthly load lists the new allocations of a registered project/activity only.
        f.orcamento.dotacaoMensalSoComProjetoCadastrado = true;

        // Dispatch: the 2021 lists but for these.
        TTabelaDespacho& d = v.despacho;
        // The monthly load sends the strategic plan's goals after the objectives' follow-ups,
        // and has no discounts of casual receipts (a placeholder).
        QList<TItemDespacho> mensal
            = SemArquivos(d.value(TiposCarga::CargaMensal), {QStringLiteral("PLANO_ESTRATEGICO_META")});
        mensal = ComArquivos(mensal, {{QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"), escritor("PLANO_ESTRATEGICO_META")}});
        for (TItemDespacho& i : mensal)
            if (i.tag == QLatin1String("DESCONTO_RECIBO_PAGTO_EVENTUAL"))
                i.marcador = true;
        d[TiposCarga::CargaMensal] = mensal;

        // Banks, debt, laws and decrees (bancos, dividas, atos).
        // The reconciliation names no statement or reconciliation documents (its layout begins with the
        // date) and makes no check of the ledger balances; a pending debit larger in credit goes as type 2.
        f.bancos.layoutConciliacao = LayoutConciliacaoBancariaSemDocumentos();
        f.bancos.conciliacaoConfereSaldos = false;
        f.bancos.conciliacaoCreditoNegativoComoOcorrencia2 = true;
        // The closed accounts' documents carry the default name only, none read or exported.
        f.bancos.inatDocumentoSoNomePadrao = true;
        // The debt movements are the debt elements' only, without the interest and charges.
        f.dividas.movimentoComJurosEncargos = false;
        // A monthly decree has no court-module decree behind it.
        f.atos.pdfDecretoMensal = TPdfDecretoMensal::SemDecretoDoModulo;

        // Pension fund, councils and documents, contracts, registry and assets.
        // The initial load has no miscellaneous documents: DOCUMENTO_DIVERSO is completed with 0 records.
        f.atos.documentoDiversoNaCargaInicial = false;
        // A supplier's nationality is required (CADASTRO_GERAL.00006).
        f.cadastro.exigeNacionalidade = true;
        // CONTRATO_FISCAL lists the contracts signed in the month with their inspection reports of any date,
        // the signing date as the period's start, and names a report without counter by the contract's number.
        f.contratos.fiscalDoContratoAssinado = true;
        // PUBLICACAO_CONTRATO sends each publication once with the contract's own vehicle (CONTRATOS.VEICPUB),
        // a document without counter named by the contract's number.
        f.contratos.publicacaoContratoPeloVeiculoDoContrato = true;
        // CONTRATO: an opinion author who is not the bid's goes without a number, and a contract without
        // its RTF and PDF names has no CONTRATO.00005.
        f.contratos.responsavelJuridicoComDocumento = false;
        f.contratos.contratoSemArquivosAchado = false;
        // The month's amendments go whatever their contract's annulment.
        f.contratos.aditivoDeContratoAnuladoFora = false;
        // CONTRATO_DOTACAO lists the allocations of the month's amendments whatever their contract's annulment.
        f.contratos.dotacaoDeAditivoDeContratoAnulado = true;
        // CONTRATO's opinion author is the supplier registered under the contract's CPFLEG as stored,
        // else the contract's RESPON.
        f.contratos.responsavelPeloCpfComoGravado = true;
        // Of the merged municipalities only 510452 is replaced (by 510002): 510454 goes as it is.
        f.cadastro.municipio510454Como510001 = false;
        // January's assets open with the position held before the 1st, valued by its movements.
        f.patrimonio.posicaoInicialEmJaneiro = true;
        // The asset movements are those dated in the month (DATA_MOV).
        f.patrimonio.movimentacaoPelaDataDoMovimento = true;
        // An asset of origin 'O' without class account is acquisition type 1.
        f.patrimonio.outrosSemContaTipoNove = false;

        // Journal, ledger and balances (contabil).
        // Every load closes the gaps in its entry numbers before the journal is read.
        f.contabil.cargasRenumeradas
            = {TiposCarga::PecasPlanejamento, TiposCarga::CargaInicial, TiposCarga::CargaMensal, TiposCarga::Encerramento};
        // The initial load does not compare the programmes' balances on 511 and 611 (no ORC67-10).
        f.contabil.verificaSaldoProgramas511e611 = false;
        // The journal lines have no check of the sources 01 and 02 against the revenue (no REC17-03/REC17-01).
        f.contabil.verificaFonteReceitaMdeAsps = false;
        // The movement file names its fields in mixed case (ECTCE_Codigo, MCC_Data, TMC_Codigo, MCC_ValorDebito,
        // MCC_ValorCredito).
        f.contabil.layoutMovimento = LayoutMovimentoContaContabil(true);

        // Journal current account (contacorrente).
        // The rule table ends at tag 65: tag 66 gets an empty account with the tag warning.
        f.contabil.contaCorrente.ultimaTagComRegra = 65;
        // Tags 30 and 40 take law, decree, change type and resource type from the DESALD entry alone.
        f.contabil.contaCorrente.tags3040AtoSoDaAlteracao = true;
        // DESPESA_MDE_ASPS is the type ('ED' 1, 'SD' 2), else the fund code FONCODIGO ('01' 1, '02' 2), else 0,
        // whatever the commitment's year.
        f.contabil.contaCorrente.mdeAspsOutroAnoSemTipoZero = false;

        // Bids (licitacao).
        // Every bid of a managing-organ modality (17, 22, 23, 25) is an adhesion: PLIC_TipoParticipacao 2
        // with the managing unit's court code (and its error when missing), whatever CADLIC.CARONA says.
        f.licitacao.participacaoPelaCarona = false;
        // PARTICIPACAO_PROC_LICIT_ITEM's initial-proposal value is the supplier's initial proposal, the sum of
        // CADPRO.VATO1 of its last session's rows for the item, as 2022 (2021: the quoted value repeated).
        f.licitacao.participacaoValorOriginalDaProposta = true;
        // A public call's homologated total is its VALOR1, as any bid's, not the sum of its suppliers' quotes.
        f.licitacao.totalHomologadoDaChamadaPublica = false;
        // PROCESSO_LICITATORIO_DOTACAO.00001 only for an item whose budget request names no allocation (no FICHA).
        f.licitacao.dotacaoVerificaSoAFicha = true;
        // ITEM_PROC_LICIT_SITUACAO: a decision stored under the item -1 is one on the whole bid or its lot
        // (2021: only a decision without item).
        f.licitacao.itemSituacaoMenosUmSemItem = true;
        // ITEM_PROC_LICIT.00002 names the product alone, not the supplier unit it keeps.
        f.licitacao.unidadeFornecedorNoAchado = false;
        // CONVIDADO_PROC_LICIT.00002's hint is the invitation models alone.
        f.licitacao.convidadoSemDadosDicaDoProponente = false;
        // PROC_LICIT_ATA_REG_PRECO_ITEM and PARTICIP_ATA_REG_PRECO_ITEM send a minute's item whatever its
        // product (2021: only an item whose product is registered).
        f.licitacao.ataItemSemCadastroProduto = true;
        // PROC_LICIT_ATA_REGISTRO_PRECO takes a document's own minute number from the minute documents
        // (court code 20) alone (2021: from a supplier's document of any model).
        f.licitacao.ataPorDocumentoDeQualquerModelo = false;
        // The opening's estimated value sums every item row of the bid, its product registered or not
        // (2021: the items whose product is registered).
        f.licitacao.estimativaSoProdutosCadastrados = false;

        // ORGAO upper-cases the organ's name in a to z only before its accents are replaced
        // ("Educação" gives "EDUCAcaO"; 2021: every letter).
        f.estrutura.nomeOrgaoMaiusculasSoAscii = true;

        // Plan, strategic plan and guidelines (planejamento, planoestrategico, anexosldo).
        // The monthly LDO sends the LDO year's values of its actions, with the alterations in force.
        f.ldo.valoresNaCargaMensal = true;
        // ...its actions in the order of their project/activity.
        f.ldo.acoesMensaisPeloProjetoAtividade = true;
        // The waivers and their compensations come from the packet LDORENUNCIA.XML of the run's folder.
        f.anexosLdo.fonteRenuncia = TFonteRenunciaLdo::PacoteDaPasta;
        // December's goals reached are the plan's third-year quantities (2020 is the plan's third year),
        // a zero one sent with its warning...
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO3");
        f.planoEstrategico.avisoMetaAcompanhamentoZero = true;
        // ...the indicators those above zero of the lines registered in the exercise...
        f.planoEstrategico.indicadorAcompanhamentoDoExercicio = true;
        // ...the month's initiatives those of the month's laws in programmes a later law included...
        f.planoEstrategico.iniciativasDoProgramaIncluido = true;
        // ...the month's initiatives' projects those of the actions the month's laws included...
        f.planoEstrategico.iniciativaProjetoSoAcaoIncluida = true;
        // ...the month's goals and indicators those of the goals' own laws of the month...
        f.planoEstrategico.metasPelaLeiDaMeta = true;
        // ...and each objective's report under the court name the programme keeps, an objective without
        // one sent with an empty name and its warning.
        f.planoEstrategico.relatorioObjetivoPelaPosicao = false;
        f.planoEstrategico.relatorioSemNomeAvisado = true;

        // Expenditure, outstanding commitments, advances and per diems (empenho, diaria).
        // EMPENHO ends with the source of resources, without the MDE/ASPS type.
        f.empenho.layoutEmpenho = LayoutEmpenhoSemMdeAsps();
        // EMPENHO.00003's hint goes straight from "1 - Empenho" to the two carriage returns of its rule.
        f.empenho.dicaAssistenciaComEspaco = false;
        // RECIBO_PAGTO_EVENTUAL takes no receipt of element 34 (its deductions are one of the placeholders).
        f.empenho.reciboEventualComElemento34 = false;
        // INSCRICAO_RESTO_PAGAR: the fields in alphabetical order after the number and type, no sub-element...
        f.empenho.layoutInscricaoRestoPagar = LayoutInscricaoRestoPagarAlfabetica();
        // ...an empty inscription year is 2018...
        f.empenho.anoInscricaoPadrao = 2018;
        // ...and a processed inscription falls due at its earliest liquidation still to pay.
        f.empenho.vencimentoMaisAntigo = true;
        // PRESTACAO_ZIDUZE_DIARIA has no check of a reason for accounts not approved (no .00003).
        f.diaria.prestacaoMotivoNaoAprovacaoExigido = false;
        // A payroll number without digits leaves the per-diem beneficiary unnamed (type 2, no
        // identification), in the three per-diem files.
        f.diaria.cpfSemDigitos = false;
        f.diaria.prestacaoCpfSemDigitos = false;
        // MOVIMENTO_RESTO_PAGAR has no withholdings (modality 7), their reversals still (11).
        f.empenho.movimentoRestoComRetencoes = false;
        // ...and takes the liquidations of every outstanding commitment net of their discounts, the
        // discounts as modality 6 and their reversals as 10.
        f.empenho.movimentoRestoDescontosDaLiquidacao = true;
        // ITEM_LIQUIDACAO_PROC_LICIT lists the liquidated items only, no reversals.
        f.empenho.procLicitComEstornos = false;
        // LIQUIDACAO_EMPENHO: a liquidation of element 34 has no supporting-document type...
        f.empenho.tipoDocumentoHabilComElemento34 = false;
        // ...and the registration parameter "L" is no choice of its own: the unit's authoriser
        // (or the post's PORT by the period option), with LIQUIDACAO_EMPENHO.00003, never .00005.
        f.empenho.matriculaResponsavelPeloCpf = false;
        // The liquidation's document names "NOTA FISCAL" or "RECIBO" in capitals only (LIKE).
        f.empenho.documentoComCaixa = true;
        // The deduction files take the first two characters of the allocation's unit (2021: whole).
        f.empenho.descontoUnidadeInteira = false;

        // The form offers the files the 2020 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
    });
    return valor;
}
