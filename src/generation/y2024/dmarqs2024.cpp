#include "generation/y2024/dmarqs2024.h"

#include "generation/framework/tipocarga.h"
#include "generation/y2025/dmarqs2025.h"

// The 2025 value with what the 2024 layout does otherwise, one difference a line.
const TAnoLayout& Ano2024()
{
    static const TAnoLayout valor = AnoDerivado(Ano2025(), 2024, [](TAnoLayout& v, TPoliticaAno& p, TParametrosFamilias& f) {
        // Year policy.
        // Attachments come from the database's BLOB columns only: neither integration row counts.
        p.anoMinimoDbAnexos.clear();
        p.anoMinimoFluxo.clear();
        // The bids' dates never come from the notice's publication.
        p.leDataEdital = false;

        // Dispatch: the 2025 lists, but for the initial load, which sends the contributions due
        // in place of their restatement, and the periodic contributions' inscriptions last.
        TTabelaDespacho& d = v.despacho;
        d[TiposCarga::CargaInicial]
            = ComArquivos(SemArquivos(d.value(TiposCarga::CargaInicial), {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT")}),
                          {{QStringLiteral("MOVIMENTO_CONTA_CONTABIL_ZOVEV"), escritor("RPPS_CONTRIB_PREVID_DEVIDO")},
                           {QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"), escritor("RPPS_APORTE_PERIODICO_INSCRIC")}});

        // Families.
        // An NF-e key that is there is not checked: only a blank model-55 key is reported.
        f.empenho.validarChaveNfe = false;
        // The liquidation's document names its kind in any letter case.
        f.empenho.documentoComCaixa = false;
        // A direct purchase (ground 2, or the direct-purchase flag "N") sends no bid number nor modality.
        f.empenho.semLicitacaoNaCompraDireta = true;
        // A commitment sent with the value 0.00 is no finding.
        f.empenho.achadoValorEmpenho = false;
        // ITEM_LIQUIDACAO_PROC_LICIT writes a batch typed with letters as its digits, without a finding.
        f.empenho.loteProcLicitSoDigitos = true;
        // ANULACAO_ESTORNO_DESC_LIQ_PAGO takes every reversed withholding, whatever its commitment line.
        f.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::Todas;
        // A company's type and a supplier's nationality are not required (a person's mobile still is).
        f.cadastro.exigeTipoEmpresa = false;
        f.cadastro.exigeNacionalidade = false;
        // The partners are not checked by the rule ER011.
        f.cadastro.verificaSociosEr011 = false;
        // A phone with its area code in parentheses only loses its blanks, whatever its dash.
        f.cadastro.telefoneMascaradoPeloHifen = false;
        // No warning on the documents an opening or a situation must have published.
        f.licitacao.documentosObrigatorios = false;
        // The documents' and minutes' files are named by the run's exercise, not the bid's year.
        f.licitacao.anexosPeloAnoDaRodada = true;
        // The price-registration participant is the client entity itself, by its punctuated CNPJ...
        f.licitacao.participanteAtaPeloCliente = true;
        // ...in every item its minutes register, as the item file selects them (2025: the items' winners).
        f.licitacao.participanteAtaPelosItens = true;
        // ...each by the item's own decision in the latest session, its winner tested by the bid item's number.
        f.licitacao.participanteAtaPeloProprioItem = true;
        // A bidding plan's object of ten characters or fewer is reported.
        f.licitacao.tamanhoMinimoObjetoPlanejamento = 11;
        // ITEM_PROC_LICIT_SITUACAO: a decision stored under the item -1 is one on the whole bid or its lot.
        f.licitacao.itemSituacaoMenosUmSemItem = true;
        // A price registration's term in months: its digits left-filled to two (2025: filled, then its digits).
        f.licitacao.validadePrazoPreenchidoAntesDosDigitos = false;
        // The opening's estimated value sums the items whose product is registered, as the item query reads them.
        f.licitacao.estimativaSoProdutosCadastrados = true;
        // Each item's estimate is taken to four places (a half to the even neighbour), then to three.
        f.licitacao.estimativaQuatroCasasAntes = true;
        // The initial load sends the periodic contributions inscribed in the earlier exercises.
        f.previdencia.aporteInicialExerciciosAnteriores = true;
        // A contribution due takes its complement and justification from its group's first row, as stored.
        f.previdencia.complementoDaPrimeiraLinha = true;
        // An entity without court code is warned of for each contribution-due record, not once.
        f.previdencia.avisoCodigoTcePorRegistro = true;
        // The contributions due are summed per entity (2025: per unit code).
        f.previdencia.devidoPorEntidade = true;
        // The administrative expenses only name their PDF.
        f.previdencia.despesasSemAnexo = true;
        // The journal's line counter counts on after the rows of entry "0" (no restart per entry).
        f.contabil.sequencialReiniciaAposLancamentoZero = false;
        // The closing journal takes the lines dated in December only.
        f.contabil.encerramentoSoDezembro = true;
        // ORGAO upper-cases the whole organ name, the letters its accents leave included (2025: a to z only).
        f.estrutura.nomeOrgaoMaiusculasSoAscii = false;
        // Plan and budget.
        // ALTERACAO_PPA and ALTERACAO_LDO read no exclusions of actions (they never write them).
        f.ldo.alteracoesSemExclusoes = true;
        // The goals' follow-up is the plan's value of the exercise, its third year (PPA_METAS.ANO3).
        f.planoEstrategico.colunaMetaAcompanhamento = QStringLiteral("ANO3");
        // ALTERACAO_LOA's type is the movement's type text alone ("11" gives 1; indicator 9 not reclassified)...
        f.orcamento.tipoAlteracaoSoDoTipoMs = true;
        // ...and a decree number without a digit is ALTERACAO_LOA.00004.
        f.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::SemDigito;
        // ALTERACAO_LOA at the modality level takes a movement by the first two characters of its type
        // ("1-" to "4-", "9-", "10"; "5-", "6-" with IE 9; "7-", "8-" with IE 7): "11-..." is none of them.
        f.orcamento.alteracaoModalidadeDoisCaracteres = true;
        // The impact estimates only name their PDF, after the run and the estimate, which the user adds to the package.
        f.orcamento.estimativaNomeDaRodada = true;
        f.orcamento.estimativaPdfPeloUsuario = true;
        // LRF_META_ARRECADACAO writes a revenue bimester without any forecast in its two months as "0.00".
        f.orcamento.metaBimestreSemPrevisaoEnviado = true;
        // Accounting, banks and public debt.
        // A DESALD entry's change type is sent as "10", else its first digit ("11" gives "1"): tags 10
        // and 83, and 30, 40 and 70 without an act on the line.
        for (const int tag : {10, 30, 40, 70, 83})
            f.contabil.contaCorrente.tiposAlteracao[tag] = TMapeamentoTipoAlteracao::SoDez;
        // Tag 83 takes its change type from the DESALD entry alone, not from the line.
        f.contabil.contaCorrente.tag83TipoDaLinhaPrimeiro = false;
        // Tag 70 reads the act on its line as tags 30 and 40 do (no decree type 9/10, no budget law).
        f.contabil.contaCorrente.tag70TipoDoDecretoELeiDaLoa = false;
        // Tags 45 (and 2), 55 and 80 send the movement type "102" at IE 1, as 2026 does (2025: "101").
        f.contabil.contaCorrente.movimentoIe1Codigo = QStringLiteral("102");
        // December's reconciliation names a statement or reconciliation document only with its PDF stored.
        f.bancos.nomeConciliacaoSoComPdf = true;
        // The public debt is read from the court module's tables alone.
        f.dividas.somenteTabelasModulo = true;
        // The balances of the public debt are sent in the initial load only.
        f.dividas.saldoSoNaCargaInicial = true;
        // A monthly decree's PDF and name come from the court-module row of its number and law, the default
        // name numbered by the record's position.
        f.atos.pdfDecretoMensal = TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei;

        // The form offers the files the 2024 module runs for the load, in character order.
        v.arquivosOferecidos = ListasDoDespacho(v.despacho);
    });
    return valor;
}
