#include "generation/y2021/dmarqs2021.h"

#include "generation/escritores/bancos.h"
#include "generation/escritores/licitacao.h"
#include "generation/escritores/orcamento.h"
#include "generation/escritores/previdencia.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"

// The 2022 value with what the 2021 layout does otherwise, one difference a line.
// The attachments from the BLOB columns, the law check, the plan register as the
// plan's source, the natural-key joins, the partition condition, a missing court
// table ending the run and the eight placeholders are the 2022 ones; the
// reference tables are named by the layout year (ESPECIFICACAO_RECEITA_2021).
const TAnoLayout& Ano2021()
{
    static const TAnoLayout valor = AnoDerivado(Ano2022(), 2021, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Year policy.
        // ANÁLISE.00002 states the two totals as the problem and "Recalcular o Cronograma de Receita" as the hint.
        p.totalReceitaInstrucaoNoProblema = false;
        // The source of resources carries the use indicator (DRIDS_Codigo, FONINDUSO) before the group, a
        // source code of two and a destination of six characters, and the all-nines destination's description.
        p.fonteRecurso.indicadorUso = true;
        p.fonteRecurso.larguraEspecificacao = 2;
        p.fonteRecurso.larguraDestinacao = 6;
        p.fonteRecurso.destinacaoOutro = true;
        // An agreement counts as without amendments only with no amendment row at all: a row without a
        // term in force is an amendment without number.
        p.convenioSemAditivo = TConvenioSemAditivo::SemLinha;
        // An amendment's agreement number and amendment are read as numbers: a blank or zero one is
        // reported missing and left empty (2022: eleven zeros written as they stand).
        p.numeroConvenioSoDigitos = true;

        // Dispatch: the 2022 lists but for these.
        TTabelaDespacho& despacho = v.despacho;
        // The initial load sends no bank accounts and no inscriptions of periodic contributions.
        despacho[TiposCarga::CargaInicial]
            = SemArquivos(despacho.value(TiposCarga::CargaInicial),
                          {QStringLiteral("CONTA_BANCARIA"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC")});
        // The monthly load has the periodic contributions in one file, after the casual receipts.
        despacho[TiposCarga::CargaMensal] = ComArquivos(
            SemArquivos(despacho.value(TiposCarga::CargaMensal),
                        {QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"), QStringLiteral("RPPS_APORTE_PERIODICO_PGTO")}),
            {{QStringLiteral("RECIBO_PAGTO_EVENTUAL"), escritor("RPPS_APORTE_PERIODICO")}});
        // The immediate send has no bidding plan.
        despacho[TiposCarga::EnvioImediato]
            = SemArquivos(despacho.value(TiposCarga::EnvioImediato),
                          {QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
                           QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO")});
        // The plan in force is 2018-2021, 2021 its fourth year.
        v.anoInicialPlano = 2018;

        // Families.

        // Bids (licitacao).
        // The bidding process ends at the managing unit's court code (PLIC_CodigoTCEUGCarona): no planning fields...
        f.licitacao.layoutProcesso = LayoutProcessoLicitatorio().mid(0, 10);
        // ...and only modality 31 carries its PMI number.
        f.licitacao.modalidadesPlanejadas = {31};
        // The managing organ of a price registration is named for the modalities 17, 22, 23 and 25.
        f.licitacao.modalidadesOrgaoGerenciador = {17, 22, 23, 25};
        // A bid without items is opened item by item (PLIC_LoteItem "2").
        f.licitacao.aberturaSemItensPorLote = false;
        // ...and so does the lot lookup in every other bid file (2022 and 2023: by lot).
        p.loteSemItensPorLote = false;
        // ITEM_PROC_LICIT sends an item without court unit as unit "09" again (2022: empty).
        f.licitacao.unidadeEmBrancoNove = true;
        // The opening's price-registration validity is the number of months as it is ("9"), 12 without an end of
        // validity whatever the bid's term.
        f.licitacao.validadeRegistroDoisDigitos = false;
        f.licitacao.validadeRegistroPeloPrazo = false;
        // The item file's modality lists: the element codes up to modality 32...
        f.licitacao.modalidadesItem.elemento = {2, 4, 6, 24, 26, 27, 31, 32};
        // ...and the unit and description for 02 to 32 only, without 30.
        f.licitacao.modalidadesItem.unidade = {2, 4, 6, 7, 14, 19, 20, 21, 22, 24, 26, 27, 31, 32};
        // PROCESSO_LICITATORIO_DOTACAO.00001 also for an allocation missing any part of its code.
        f.licitacao.dotacaoVerificaSoAFicha = false;
        // ITEM_PROC_LICIT_SITUACAO ends at IPLICS_Motivo (the deserted and failed items only, as 2022).
        f.licitacao.layoutItemSituacao = LayoutItemProcLicitSituacao().mid(0, 8);
        // A minute's number is the bid's own or that of its supplier-bound minute document, never a supplier row's.
        f.licitacao.ataDosFornecedores = false;
        // A minute item's decision in the latest session is its own only, not its lot's or the bid's.
        f.licitacao.ataDecisaoDoLoteOuDaLicitacao = false;
        // A committee's members are sent only under an ordinance dated in the exercise.
        f.licitacao.membroComissaoSoPortariaDoExercicio = true;
        // PARTICIPACAO_PROC_LICIT_ITEM sends every proposal under the bid's own date and situation 1, a
        // rectified notice too (2022: situation 2 and the rectification date).
        f.licitacao.participacaoItemSemRetificacao = true;
        // Its initial-proposal value repeats the quoted value (2022: the supplier's initial proposal, CADPRO.VATO1).
        f.licitacao.participacaoValorOriginalDaProposta = false;
        // A public call judged by lot is read as any bid's in the lot files: the lot participations' winner
        // is the winning proposal, and only the winning quotes are homologated.
        f.licitacao.lotesComChamadaPublica = false;
        // PROC_LICIT_LOTE_ITEM_HOMOLOG numbers a homologated item within its lot (CADPROLIC.ITEM_AG; 2022: the
        // bid's item number).
        f.licitacao.homologacaoItemDoLote = true;
        // ITEM_PROC_LICIT_SITUACAO reads only a decision without item (NULL) as one on the whole bid or its
        // lot; a decision stored under the item -1 is no item's.
        f.licitacao.itemSituacaoMenosUmSemItem = false;
        // The participants' certificates go without their PDF as 2022's.

        // Contracts and agreements (contratos).
        // The contractor of a contract and of its amendments is the contract's supplier.
        f.contratos.contratadoDoFornecedorDoContrato = true;
        // CONTRATO: the month's amendments of a contract annulled in another month stay out.
        f.contratos.aditivoDeContratoAnuladoFora = true;
        // An agreement's law without number is refused with the number's wording; its publication names no vehicle.
        f.contratos.leiConvenioSemNumeroRecusada = true;
        f.contratos.publicacaoConvenioSemVeiculo = true;
        // A contract publication without counter row is named by its document's own number (the
        // contract's, or the amendment's term).
        f.contratos.publicacaoPeloNumeroDoDocumento = true;

        // Journal, ledger and balances (contabil).
        // The initial load takes the class-'2' opening event 0.I.0001 too; the closing load keeps the 62213 accounts.
        f.contabil.inicialComAberturaClasse2 = true;
        f.contabil.encerramentoComContas62213 = true;
        // Detail "M": every reallocation 10.R.009 out of the journal and movements, every 9.14-03 change out of the
        // closing load, and the balance counts a reallocation before the month CADCLI.ZOVEV_REMANEJAMENTO names.
        f.contabil.remanejamentosPorMes = true;
        // December's closing events form an entry of their own per date.
        f.contabil.eventosEncerramentoEmLancamentoProprio = true;
        // The initial load joins the control balances' unbalanced entries of each fund source.
        f.contabil.unirSaldosControleInicial = true;
        // The monthly load fills the active-debt registration year and the contract type.
        f.contabil.anoDocDividaAtiva = true;
        f.contabil.tipoContratoDoCadastro = true;
        // Only the closing load is renumbered without gaps.
        f.contabil.cargasRenumeradas = {TiposCarga::Encerramento};
        // The movements: every level's select, the first row of a key kept; no court list of accounts.
        f.contabil.movimentoPrimeiraLinhaPorChave = true;
        f.contabil.movimentoFiltraElenco = false;
        // The closing load must send the movement type "4-Encerramento do Exercício".
        f.contabil.tipoEncerramentoExigido = QStringLiteral("4-Encerramento do Exercício");

        // Journal current account (contacorrente).
        // The rule table ends at tag 66: tags 67 and above get an empty account with the tag warning.
        f.contabil.contaCorrente.ultimaTagComRegra = 66;
        // Tags 45 (and 2) below IE 4 keep TIPO_MOV at IE 1 too; tag 55 writes "102" for an empty one only.
        f.contabil.contaCorrente.movimentoIe1Tipo102 = false;
        // Tags 45 and 48 take a commitment's organ and unit from its former location CODLO_ANT.
        f.contabil.contaCorrente.localEmpenho = TLocalEmpenho::Anterior;
        // A revenue code without origin is the warning RECEITA EM BRANCO naming the line's event.
        f.contabil.contaCorrente.receitaSemOrigemEmBranco = true;
        // Tag 44 sends the court form of its stored code without the revenue table look-up.
        f.contabil.contaCorrente.tag44ConsultaOrigemReceita = false;
        // Tag 16 has no check of a contract without number or type.
        f.contabil.contaCorrente.tag16VerificaContrato = false;
        // DESPESA_MDE_ASPS falls back on the fund code 01/02, an earlier year's line without type is 0.
        f.contabil.contaCorrente.mdeAspsPelaFonte = true;
        // The source key takes the fund code FONCODIGO as the line keeps it ("1" stays "1").
        f.contabil.contaCorrente.codigoFonteComoGravado = true;

        // Expenditure (empenho).
        // EMPENHO's direct-purchase process flag goes with the grounds up to 57 only.
        f.empenho.ultimoFundamentoComProcesso = 57;
        // Carried commitments keep the coding they were inscribed with (CODLO_ANT, CATEC_ANT).
        f.empenho.restosPelaCodificacaoTce = false;
        // An empty inscription year is the exercise's: the carried commitments keep their own dates.
        f.empenho.anoInscricaoVazioExercicio = true;
        // A payment's annulment is numbered by the payment order it annuls.
        f.empenho.anulacaoPagamentoPelaOrdemAnulada = true;
        // The liquidation's document names its kind in any letter case.
        f.empenho.documentoComCaixa = false;
        // The deduction files take the allocation's whole unit code (2022: its first two characters).
        f.empenho.descontoUnidadeInteira = true;

        // Plan, strategic plan, guidelines, laws and organs (planejamento, planoestrategico, orcamento).
        // UNIDADE_ORCAMENTARIA.00003 (a unit without name) is titled "Nome do Orgão" again (2023 and 2022: "Ano da Lei").
        f.estrutura.tituloUnidadeSemNome = QStringLiteral("Nome do Orgão");
        // PROGRAMA_CATEGORIA_ECONOMICA's planning load sends the approved budget per programme and category.
        f.orcamento.categoriasDoOrcamento = true;
        // December's follow-ups take every goal, indicator and objective of a programme with a budget
        // line, whatever the line's year and the value...
        f.planoEstrategico.acompanhamentoDeTodaLinha = true;
        // ...and name each objective's report by its place in the file.
        f.planoEstrategico.relatorioObjetivoPelaPosicao = true;
        // ALTERACAO_PPA and ALTERACAO_LDO read the exclusions of actions too, and pass over them.
        f.ldo.alteracoesSemExclusoes = false;

        // Assets (patrimonio): an asset's class account is the level-6 account its movement's account
        // names in the court chart, and an asset of origin 'O' without one is acquisition type 9.
        f.patrimonio.contaClasseDoNivelSeis = true;
        f.patrimonio.outrosSemContaTipoNove = true;
        // The movements kind by kind, movable before immovable, as the layout's groups follow one another.
        f.patrimonio.movimentacaoNaOrdemDosGrupos = true;

        // Registry, contracts, advances and per diems.
        // A company's type is required again (CADASTRO_GERAL.00005 "Tipo de Empresa"); the mobile of a
        // person still is, the nationality is not.
        v.familias.cadastro.exigeTipoEmpresa = true;
        // Every supplier needs an e-mail address (CADASTRO_GERAL.00017 "EMAIL").
        v.familias.cadastro.exigeEmail = true;
        // CADASTRO_GERAL_SOCIO leaves a partner already sent out without reporting it (no .00004).
        v.familias.cadastro.achadoSocioJaEnviado = false;
        // A per diem is element 14, or 36 with detail 46 only: a 36/02 commitment is not one.
        v.familias.diaria.desdobrosDiaria36 = {QStringLiteral("46")};
        // ADIANTAMENTO and DEVOLUCAO_ADIANTAMENTO send the creditor's registration (no history).
        v.familias.diaria.adiantamentoMatriculaHistorica = false;
        // ANULACAO_ESTORNO_DIARIA: the negative liquidations dated in the month, whatever the payments.
        v.familias.diaria.anulacaoPeloPagamento = false;
        // DIARIA's days and amount count every line of the request, the annulled ones too.
        v.familias.diaria.diariaSemLinhasAnuladas = false;

        // Budget, revenue forecast, alterations, LRF schedules, banks, debt and decrees.
        // DOTACAO's summary code keeps each line's unfolding in the planning load too.
        f.orcamento.dotacaoResumoComDesdobro = true;
        // ...and the line's source code as stored (DRESP_Codigo left-filled to two).
        f.orcamento.dotacaoResumoFonteComoGuardada = true;
        // PREVISAO_RECEITA's findings in the older wording: both titled "Previsão de Receit", .00002's problem
        // "esta divergentes".
        f.orcamento.previsaoRedacaoCurta = true;
        // ALTERACAO_LOA: the transpositions (types 9 and 10) stand on the decree's law, as types 1 to 4...
        f.orcamento.transposicaoNaLeiOrcamento = false;
        // ...a decree's law is checked against the nature 12 alone, the decree reported missing (.00004) only
        // when its reference (number with zeros to five, "/", year) holds no digit...
        f.orcamento.naturezasLeiAlteracao = QStringLiteral("12");
        f.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::ReferenciaSemDigito;
        // ...and at the level of the modality only the credits written "1-" to "4-" are read, with their unfolding.
        f.orcamento.alteracaoModalidadeSoCreditos = true;
        // LRF_CRONOGRAMA_DESEMBOLSO writes the year's source of resources after the month and its value...
        f.orcamento.layoutCronogramaDesembolso
            = TDerivacaoLeiaute(LayoutLrfCronogramaDesembolso(p.fonteRecurso))
                  .MoverPara(QStringLiteral("LRFCD_MesReferencia"), QStringLiteral("SELDE_Codigo"))
                  .MoverPara(QStringLiteral("LRFCD_Valor"), QStringLiteral("LRFCD_MesReferencia"));
        // ...and takes the source's group from the allocation in force, as the rest of its source.
        f.orcamento.cronogramaGrupoDaDotacaoAtual = true;
        // CONTA_BANCARIA carries the account's nature of resources, its opening date after the type.
        f.bancos.layoutContaBancaria = LayoutContaBancariaComNatureza();
        // A monthly decree at the modality's detail level is brought by the credits ("1-" to "4-") alone.
        f.atos.decretoModalidadeSoCreditos = true;
        // A document published at the place of code 0 has its publication record.
        f.atos.publicacaoLocalZero = true;
        // A publication is dated by the text of DDP_DATAPUBLICACAO alone.
        f.atos.publicacaoPelaDataPublic = false;
        // The legislative-decree load sends the documents of the exercise only.
        f.atos.documentoDecretoLegislativoDoExercicio = true;

        // Pension fund (previdencia).
        // The fund's file of the tag without the fields named.
        const auto sem = [](const char* tag, std::initializer_list<const char*> campos) {
            TDerivacaoLeiaute d(LayoutPrevidencia(QString::fromLatin1(tag)));
            for (const char* c : campos)
                d.Remover(QString::fromLatin1(c));
            return d.Leiaute();
        };
        // The contributions due end at their amount, without complement or justification...
        f.previdencia.layoutDevido = sem("RPPS_CONTRIB_PREVID_DEVIDO", {"CPD_ContribuicaoComplementar", "CPD_Justificativa"});
        // ...and an entity without court code is sent under its entity code without a notice.
        f.previdencia.devidoSemAvisoCodigoTce = true;
        // An annulment is the due row's own date and reason, without agreement or amount.
        f.previdencia.anulacaoNoProprioDevido = true;
        f.previdencia.layoutAnulacaoDevido
            = sem("RPPS_CONTRIB_PREVID_DEVID_ANUL", {"LEI_Numero", "PARC_Numero", "UG_Codigo_Parcelamento", "CPDA_Valor"});
        // A payment is sent by its month, not its date.
        f.previdencia.layoutPago = TDerivacaoLeiaute(sem("RPPS_CONTRIB_PREVID_PAGO", {"CPP_DataPagamento"}))
                                       .InserirApos(QStringLiteral("CPD_MESCOMPETENCIA"), {CampoTexto("CPP_MESPAGAMENTO", 2)});
        // The administrative expenses are base, exercise and amount, without PDF.
        f.previdencia.layoutDespesasAdministrativas
            = sem("RPPS_DESPESAS_ADMINISTRATIVAS", {"DA_MESCOMPETENCIA", "DA_PercentualTaxaAdministracao", "DA_NomeArqPDF"});
        // An agreement's annulment ends at its reason.
        f.previdencia.layoutParcelamentoAnulacao
            = sem("RPPS_PARCELAMENTO_ANULACAO", {"PARCA_Valor", "Lei_Numero_Parcelamento", "PARC_Numero_Parcelamento"});
        // A bond's operations go with the bond, in the month it is registered, whatever their own month
        // (its documents too, as 2022's).
        f.previdencia.movimentacaoTituloPeloMesDoTitulo = true;

        // The form offers the files the 2021 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
    });
    return valor;
}
