#pragma once
// What a layout year sets of the commitment family's files: the field lists that differ
// between years and the choices their writers make (TParametrosEmpenho), read by the
// writers behind empenho.h and kept in the year's value (anolayout.h).
#include "app/packet/datapacket.h"

#include <QList>
#include <QString>
#include <QStringList>

// The budget lines on which a reversed withholding of the annulment files
// (ANULACAO_ESTORNO_DESC_LIQ_PAGO, and ANULACAO_ESTORNO_DESC_LIQUIDAD when it sums the
// withholdings) must be budgetary (EXTRA 'N'): none, the commitment's line (DESDIS), or the
// commitment's and the revenue line that received the deduction (RECDIS).
enum class TEstornoRetencoesOrcamentarias { Todas, DaDespesa, DaDespesaEDaReceita };

struct TParametrosEmpenho
{
    // The EMPENHO fields in file order; empty gives this program's current layout.
    QList<PacketField> layoutEmpenho;
    // The NOTA_FISCAL fields in file order; empty gives the current layout.
    QList<PacketField> layoutNotaFiscal;
    // The invoice number keeps as many of its last characters as the layout's
    // NTFSC_Numero holds; a shorter one is left-filled with "0" to that width when
    // `numeroNotaCompletado`, else written as stored.
    bool numeroNotaCompletado = true;
    // The invoice models (upper case) the court takes as service invoices (model 2).
    QStringList modelosNotaServico = {QStringLiteral("NFS-E (ISS)"), QStringLiteral("NFS-E NAC.(ISS)")};
    // An NF-e key of nothing but blanks counts as no key (NOTA_FISCAL.00001)
    // instead of being checked.
    bool chaveNfeEmBrancoAusente = false;
    // An NF-e key that is there is checked (ValidarChaveNFe2); off, only a missing
    // key is reported (NOTA_FISCAL.00001).
    bool validarChaveNfe = true;
    // EMPENHO.00004 is the warning "Validação DES35": a direct-purchase ground other
    // than 2, 3, 4, 49, 50 and 59 asks for the commitment's bid. Off, it is the
    // error on a commitment without value.
    bool achadoDes35 = false;
    // Without achadoDes35: a commitment sent without value (blank or 0, which the
    // option TratarEmpenhoGlobal gives a number whose month's events cancel out) is
    // the error EMPENHO.00004 "Valor do Empenho"; off, it is sent without a word.
    bool achadoValorEmpenho = true;
    // EMPENHO.00003's hint keeps a blank between "1 - Empenho" and the two carriage
    // returns before its rule.
    bool dicaAssistenciaComEspaco = true;
    // EMPENHO leaves the bid number and modality empty for a direct purchase on
    // ground 2 or with the direct-purchase flag "N", even when a bid is named.
    bool semLicitacaoNaCompraDireta = false;
    // The supporting-document type of a liquidation of goods or services whose
    // document text names neither "NOTA FISCAL" nor "RECIBO".
    QString tipoDocumentoHabilOutro = QStringLiteral("3");
    // The liquidation's document names its kind ("NOTA FISCAL", "RECIBO") in those
    // capitals only: LIQUIDACAO_EMPENHO types the document and looks up its payment or
    // invoice, and NOTA_FISCAL and RECIBO_PAGTO_EVENTUAL select by it, all alike; off,
    // in any letter case.
    bool documentoComCaixa = false;
    // The INSCRICAO_RESTO_PAGAR fields in file order; empty gives the current layout.
    QList<PacketField> layoutInscricaoRestoPagar;
    // The ITEM_LIQUIDACAO_PROC_LICIT fields in file order; empty gives the current
    // layout. Without ILIQPLIC_NumSequencial the items of one product in one
    // liquidation are summed into one row.
    QList<PacketField> layoutItemLiquidacaoProcLicit;
    // ITEM_LIQUIDACAO_PROC_LICIT also lists the reversed items (entry type 1);
    // off, only the liquidated ones (type 2).
    bool procLicitComEstornos = false;
    // The batch of a liquidated bid item as the bid lookup gives it
    // (BuscaLoteLicitacao: by the bid's first item, with its findings); off, the
    // item's own batch with the file's findings .00006 and .00007.
    bool loteProcLicitPelaLicitacao = false;
    // Without loteProcLicitPelaLicitacao: a batch with letters among its digits is
    // written as its digits, without .00007 ("L2" as 2); off, it is refused with
    // .00007. A batch without any digit keeps its finding either way.
    bool loteProcLicitSoDigitos = false;
    // A run over every entity (entity 0) takes the withholdings paid over by every
    // entity, as every other file of the run does; off, the entity is compared inside
    // the query and such a run has none.
    bool retencoesDeTodasEntidades = true;
    // ANULACAO_ESTORNO_DESC_LIQUIDAD sums the reversed withholdings of the month's
    // payment annulments, as its twin ANULACAO_ESTORNO_DESC_LIQ_PAGO does, without the
    // sequence; off, the negative deductions of the month's payments (DESCSUB).
    bool estornoDescontoPelasRetencoes = false;
    // Which of the two budget lines a reversed withholding of those files stands on as budgetary.
    TEstornoRetencoesOrcamentarias estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::Todas;
    // PAGAMENTO_EMPENHO_LIQUIDACAO's PGTO_JustificativaForaOrdem: the first
    // justification of the paid sub-commitment (DESSUB_JUST); off, always empty.
    bool justificativaForaOrdem = true;
    // EMPENHO's direct-purchase grounds from 40 up to this one (with 3 to 23, 30 and
    // 31) carry the direct-purchase process flag; the later ones leave it empty.
    int ultimoFundamentoComProcesso = 85;
    // A commitment carried from an earlier exercise takes its organ and unit from
    // its court location code (CODLO_TCE) and its classification from the revised
    // one (CATEC_ANT2) when they are set; off, always from the coding it was
    // inscribed with (CODLO_ANT, CATEC_ANT). Read by the outstanding-commitment and
    // deduction files.
    bool restosPelaCodificacaoTce = true;
    // The deduction files (DESCONTO_LIQUIDADO, DESCONTO_LIQUIDADO_PAGO and their two
    // annulment files) take the allocation's whole unit code (DESDIS.UNIDADE) before the
    // unit's "0"; off, its first two characters.
    bool descontoUnidadeInteira = false;
    // An empty inscription year (CADCLI.ZOVEV_ANOINSCRICAO) is the exercise's year,
    // so every carried commitment keeps its own date in the initial load; off, an
    // empty year dates each one 31 December of its own year.
    bool anoInscricaoVazioExercicio = false;
    // The initial load's processed inscription falls due at the due date of its
    // first liquidation (DESSUB.VENCI); off, at its latest liquidation still to pay
    // at the exercise's end, as in December.
    bool vencimentoInicialPelaLiquidacao = true;
    // An empty inscription year (CADCLI.ZOVEV_ANOINSCRICAO) is this year: a carried
    // commitment of an earlier year keeps its own date, a later one is dated 31
    // December of its own year. 0: no such year (anoInscricaoVazioExercicio decides).
    int anoInscricaoPadrao = 0;
    // A processed inscription read from the year-end table falls due at its
    // earliest liquidation; off, at its latest.
    bool vencimentoMaisAntigo = false;
    // MOVIMENTO_RESTO_PAGAR reports the withholdings on payments of an outstanding
    // commitment (modality 7); off, only their reversals (modality 11).
    bool movimentoRestoComRetencoes = true;
    // MOVIMENTO_RESTO_PAGAR takes the liquidations of every outstanding commitment
    // (processed too) net of their discounts (DESCSUB), with the discounts as modality 6
    // and their reversals as modality 10; off, the liquidations of the unprocessed ones
    // whole, without modalities 6 and 10.
    bool movimentoRestoDescontosDaLiquidacao = false;
    // PAGAMENTO_EMPENHO_LIQUIDACAO reaches the liquidation's commitment and its budget
    // line by their surrogate keys (FK_DESPES, FK_DESDIS), also in a year whose policy
    // joins the other files by natural key.
    bool pagamentoLiquidacaoPelasChavesSubstitutas = false;
    // ANULACAO_PAGAMENTO_EMPENHO's ANUL_NumNotaAnulacao is the number of the payment order
    // annulled (found through the annulled sub-commitment, else the annulled commitment);
    // off, the annulling order's own number first.
    bool anulacaoPagamentoPelaOrdemAnulada = false;
    // RECIBO_PAGTO_EVENTUAL takes the receipts of the commitments of element 34 too
    // (besides 30, 32, 35 to 40, 51, 52 and 62).
    bool reciboEventualComElemento34 = true;
    // LIQUIDACAO_EMPENHO's supporting-document type is given for the liquidations of
    // element 34 too (besides 30, 32, 35 to 40, 51, 52 and 62); off, such a liquidation
    // has no type and no document check.
    bool tipoDocumentoHabilComElemento34 = true;
    // The registration parameter MATR_RESP_LIQ "L" takes the liquidation's responsible
    // official from the officials by period (the supplier of the post's CPF, with
    // LIQUIDACAO_EMPENHO.00005); off, "L" is a value like any other but "U": the unit's
    // authoriser, or the post's PORT under the option AutorizacaoDaLiquidacaoPorPeriodo.
    bool matriculaResponsavelPeloCpf = true;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("layoutEmpenho", &TParametrosEmpenho::layoutEmpenho);
        v("layoutNotaFiscal", &TParametrosEmpenho::layoutNotaFiscal);
        v("numeroNotaCompletado", &TParametrosEmpenho::numeroNotaCompletado);
        v("modelosNotaServico", &TParametrosEmpenho::modelosNotaServico);
        v("chaveNfeEmBrancoAusente", &TParametrosEmpenho::chaveNfeEmBrancoAusente);
        v("validarChaveNfe", &TParametrosEmpenho::validarChaveNfe);
        v("achadoDes35", &TParametrosEmpenho::achadoDes35);
        v("achadoValorEmpenho", &TParametrosEmpenho::achadoValorEmpenho);
        v("dicaAssistenciaComEspaco", &TParametrosEmpenho::dicaAssistenciaComEspaco);
        v("semLicitacaoNaCompraDireta", &TParametrosEmpenho::semLicitacaoNaCompraDireta);
        v("tipoDocumentoHabilOutro", &TParametrosEmpenho::tipoDocumentoHabilOutro);
        v("documentoComCaixa", &TParametrosEmpenho::documentoComCaixa);
        v("layoutInscricaoRestoPagar", &TParametrosEmpenho::layoutInscricaoRestoPagar);
        v("layoutItemLiquidacaoProcLicit", &TParametrosEmpenho::layoutItemLiquidacaoProcLicit);
        v("procLicitComEstornos", &TParametrosEmpenho::procLicitComEstornos);
        v("loteProcLicitPelaLicitacao", &TParametrosEmpenho::loteProcLicitPelaLicitacao);
        v("loteProcLicitSoDigitos", &TParametrosEmpenho::loteProcLicitSoDigitos);
        v("retencoesDeTodasEntidades", &TParametrosEmpenho::retencoesDeTodasEntidades);
        v("estornoDescontoPelasRetencoes", &TParametrosEmpenho::estornoDescontoPelasRetencoes);
        v("estornoRetencoesOrcamentarias", &TParametrosEmpenho::estornoRetencoesOrcamentarias);
        v("justificativaForaOrdem", &TParametrosEmpenho::justificativaForaOrdem);
        v("ultimoFundamentoComProcesso", &TParametrosEmpenho::ultimoFundamentoComProcesso);
        v("restosPelaCodificacaoTce", &TParametrosEmpenho::restosPelaCodificacaoTce);
        v("descontoUnidadeInteira", &TParametrosEmpenho::descontoUnidadeInteira);
        v("anoInscricaoVazioExercicio", &TParametrosEmpenho::anoInscricaoVazioExercicio);
        v("vencimentoInicialPelaLiquidacao", &TParametrosEmpenho::vencimentoInicialPelaLiquidacao);
        v("anoInscricaoPadrao", &TParametrosEmpenho::anoInscricaoPadrao);
        v("vencimentoMaisAntigo", &TParametrosEmpenho::vencimentoMaisAntigo);
        v("movimentoRestoComRetencoes", &TParametrosEmpenho::movimentoRestoComRetencoes);
        v("movimentoRestoDescontosDaLiquidacao", &TParametrosEmpenho::movimentoRestoDescontosDaLiquidacao);
        v("pagamentoLiquidacaoPelasChavesSubstitutas", &TParametrosEmpenho::pagamentoLiquidacaoPelasChavesSubstitutas);
        v("anulacaoPagamentoPelaOrdemAnulada", &TParametrosEmpenho::anulacaoPagamentoPelaOrdemAnulada);
        v("reciboEventualComElemento34", &TParametrosEmpenho::reciboEventualComElemento34);
        v("tipoDocumentoHabilComElemento34", &TParametrosEmpenho::tipoDocumentoHabilComElemento34);
        v("matriculaResponsavelPeloCpf", &TParametrosEmpenho::matriculaResponsavelPeloCpf);
    }
};
