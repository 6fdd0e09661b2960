#include "generation/y2025/dmarqs2025.h"

#include "generation/escritores/conselhos.h"
#include "generation/escritores/contratos.h"
#include "generation/escritores/empenho.h"
#include "generation/escritores/licitacao.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2026/dmarqs2026.h"

// The 2026 value with what the 2025 layout does otherwise, one difference a line.
const TAnoLayout& Ano2025()
{
    static const TAnoLayout valor = AnoDerivado(Ano2026(), 2025, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Year policy.
        // The INTEGRACAO row 'DB_ANEXOS' counts from the 2025 exercise on, as 'FLUXO' does.
        p.anoMinimoDbAnexos = QStringLiteral("2025");
        // The importer looks the law number up whole, not by its last five characters.
        p.verificacaoLei.cortaNumero = false;
        // The unregistered-law warning names the natures as the file asked for them.
        p.verificacaoLei.naturezasCitadas = false;
        // The plan law is typed in the older plan module's screen.
        p.verificacaoLei.dicaLeiPpaAusente
            = QStringLiteral("PPA > Lei do PPA > Campo Lei e Data da Lei ou verifique se todas as leis foram "
                             "importadas e existem no menu Alterações.");
        // The plan, its programmes, actions, goals and laws are in the older plan module's register.
        p.fontePlano = TFontePlano::CadastroPpa;
        // A bid item's lot (BuscaLoteLicitacao) is the digits of its text read as a number, without findings.
        p.loteSomenteDigitos = true;
        // ...and a bid without item rows is judged by lot (PLIC_LoteItem "1") in every bid file that asks it.
        p.loteSemItensPorLote = true;

        // The plan in force is 2022-2025.
        v.anoInicialPlano = 2022;

        // Dispatch: the 2026 lists, in the same order, but for the files each layout has and the other lacks.
        TTabelaDespacho& d = v.despacho;
        // The initial load has no bank branches, registry, laws, fee limit or payroll of the pension fund.
        d[TiposCarga::CargaInicial] = SemArquivos(d.value(TiposCarga::CargaInicial),
                                                  {QStringLiteral("AGENCIA"), QStringLiteral("CADASTRO_GERAL"),
                                                   QStringLiteral("LEI"), QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"),
                                                   QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO")});
        // The monthly load has no reactivated accounts and no actuarial result.
        d[TiposCarga::CargaMensal]
            = SemArquivos(d.value(TiposCarga::CargaMensal),
                          {QStringLiteral("CONTA_BANCARIA_REATIVADA"), QStringLiteral("RPPS_RESULTADO_ATUARIAL")});
        // The closing load has no pension-fund year-end files.
        d[TiposCarga::Encerramento] = d.value(TiposCarga::Encerramento).mid(0, 5);
        // The contracts load also carries the deposits (not produced), the certificates of
        // contractors and participants and the agreements' rendering of accounts.
        d[TiposCarga::ContratoConvenio]
            = ComArquivos(d.value(TiposCarga::ContratoConvenio),
                          {{QStringLiteral("AGENCIA"), marcador("BAIXA_CAUCAO_CONTRATO")},
                           {QStringLiteral("CADASTRO_GERAL"), marcador("CAUCAO_CONTRATO")},
                           {QStringLiteral("CONTRATADO"), escritor("CONTRATADO_CERTIDAO")},
                           {QStringLiteral("PARTICIPANTE_CONVENIO"), escritor("PARTICIPANTE_CONVENIO_CERTIDAO")},
                           {QStringLiteral("PARTICIPANTE_CONVENIO_CERTIDAO"), escritor("PRESTACAO_ZIDUZE_CONVENIO")}});

        // Families.
        // EMPENHO has the consortium fields CONC_Numero and CONC_Tipo after MLIC_Codigo.
        f.empenho.layoutEmpenho = LayoutEmpenho2025();
        // NOTA_FISCAL has the keys first and a number of ten characters.
        f.empenho.layoutNotaFiscal = LayoutNotaFiscal2025();
        // The invoice number keeps its last ten characters...
        // ...and a shorter one is written as stored.
        f.empenho.numeroNotaCompletado = false;
        // The national service invoice is not yet a model of its own.
        f.empenho.modelosNotaServico = {QStringLiteral("NFS-E (ISS)")};
        // An NF-e key of blanks is no key (NOTA_FISCAL.00001).
        f.empenho.chaveNfeEmBrancoAusente = true;
        // The liquidation's document names "NOTA FISCAL" or "RECIBO" in capitals only (LIKE).
        f.empenho.documentoComCaixa = true;
        // ANULACAO_ESTORNO_DESC_LIQ_PAGO takes the reversed withholdings of a budgetary commitment line only.
        f.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::DaDespesa;
        // A supplier's company type and nationality and a person's mobile number are required.
        f.cadastro.exigeTipoEmpresa = f.cadastro.exigeNacionalidade = f.cadastro.exigeCelular = true;
        // CONTRATO names the legal-opinion author.
        f.contratos.layoutContrato = LayoutContratoComResponsavelJuridico();
        // An agreement without publication date is refused (CONVENIO.0002).
        f.contratos.publicacaoConvenioObrigatoria = true;
        // An agreement PDF the file service did not give leaves its name empty.
        f.contratos.semNomeDoAnexoQueFalhou = true;
        // The layout has the contractors' and participants' certificates and the agreements' accounts.
        f.contratos.certidoesEPrestacaoConvenio = true;
        // A payroll number without digits names the per-diem beneficiary by the CPF.
        f.diaria.cpfSemDigitos = true;
        // DIARIA.00006 names the payroll's post code as the request keeps it.
        f.diaria.cargoInvalidoComoGuardado = true;
        // The council members' record ends at the PDF name (no certificate fields)...
        f.conselhos.layoutMembro = LayoutMembroConselhoMunicipal(false);
        // ...left empty; no document goes beside it.
        f.conselhos.membroComAnexos = false;
        // The assets are those incorporated in the month, at their acquisition value.
        f.patrimonio.bensIncorporadosNoMes = true;
        // The bidding process carries PLIC_Lei14133.
        f.licitacao.layoutProcesso = LayoutProcessoLicitatorio(true);
        // Modalities 10 and 29 keep the criterion of their judgement, without warning.
        f.licitacao.criterioTecnicaModalidades10e29 = false;
        // The opening does not require the preliminary technical study (142).
        f.licitacao.aberturaExigeEstudoTecnico = false;
        // A bid without items is opened by lote.
        f.licitacao.aberturaSemItensPorLote = true;
        // The opening still carries the cost of the notice's copy ("0.00").
        f.licitacao.layoutAbertura = LayoutProcLicitAberturaRetific(true);
        // A lot without items is sent with one item of 0.00 (its single joined row counted).
        f.licitacao.loteSemItensContaUm = true;
        // A participation's qualified supplier is the item's winner with an active, not disqualified bidder row.
        f.licitacao.participacaoHabilitadoPeloVencedor = true;
        // An allocation is reported incomplete only when the item's budget request names none (no FICHA).
        f.licitacao.dotacaoVerificaSoAFicha = true;
        // A price registration's term in months is left-filled to two and then reduced to its digits ("6 " gives "6").
        f.licitacao.validadePrazoPreenchidoAntesDosDigitos = true;
        // The opening's estimated value sums every item row of the bid, its product registered or not.
        f.licitacao.estimativaSoProdutosCadastrados = false;
        // ALTERACAO_LOA reports the decree missing when its reference (number zero-filled, "/", year) has no digit.
        f.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::ReferenciaSemDigito;
        // ...and at the level of the modality an indicator-9 movement of a decree without TIPOMOV keeps its TIPO_MS type.
        f.orcamento.tipoMovNuloReclassificado = false;
        // Every active-debt file names the revenue catalogue whole in its warning.
        f.dividas.tituloTabelaInscricaoNaoTributCortado = false;
        // The month's debt movements reach a liquidation's commitment by PKEMP and its budget line by FICHA.
        f.dividas.movimentoModuloPorChaveNatural = true;
        // The integrated debt's balances are numbered by NDIV alone.
        f.dividas.saldoNumeradoPorNdiv = true;
        // An integrated debt's payment takes organ, unit and entity from the commitment's budget line.
        f.dividas.movimentoPagoPelaFichaDoEmpenho = true;
        // PROGRAMA checks a row's objective and name before its plan law (the run log's order).
        f.estrutura.programaAchadosAntesDaLei = true;
        // ORGAO upper-cases the letters a to z of the organ's name before its accents are replaced.
        f.estrutura.nomeOrgaoMaiusculasSoAscii = true;
        // The initiatives' description is the programme's objective text as stored, line breaks too.
        f.planoEstrategico.iniciativaSemQuebrasDeLinha = false;
        // The goals end on 31 December of the plan law's fourth year (its ANOINI + 3).
        f.planoEstrategico.metaDataFinalPelaLeiDoPlano = true;
        // The fiscal goals of every goal type are the annex's line 1, the compared goals too.
        f.anexosLdo.metasDaLinhaUm = true;
        // The annexes send the LDO law as the plan register keeps it, unchecked.
        f.anexosLdo.lei = TLeiAnexosLdo::DoCadastro;
        // The compensation findings name the LDO law's row, not the waiver's position.
        f.anexosLdo.compensacaoNaLinhaDaLei = true;
        // The journal starts the entry after lines without entry number at line 1.
        f.contabil.sequencialReiniciaAposLancamentoZero = true;
        // Tag 83 keeps the change types 10, 11 and 12, as tag 10 does.
        f.contabil.contaCorrente.tiposAlteracao[83] = TMapeamentoTipoAlteracao::AteDoze;
        // Tag 21 sends the asset number of a line without group or plate.
        f.contabil.contaCorrente.bemMovelSemGrupoUsaNumRp = true;
        // Tags 45 (and 2), 55 and 80 send the movement type "101" at IE 1 (and tag 55 or 80 without TIPO_MOV).
        f.contabil.contaCorrente.movimentoIe1Codigo = QStringLiteral("101");
        // CONTA_BANCARIA sends the accounts opened in the month in every load (none in the initial one).
        f.bancos.contasAbertasNoMesEmTodaCarga = true;
        // Outside December the goals' and objectives' follow-ups are finished without records.
        f.planoEstrategico.acompanhamentoSoEmDezembro = false;

        // The form offers the files the 2025 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
    });
    return valor;
}
