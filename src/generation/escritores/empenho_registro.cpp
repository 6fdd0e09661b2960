// The registration of the commitment family's writers under a layout year, each with
// the year's parameters where it takes them.
#include "generation/escritores/empenho.h"

// Binds each table tag of the family to a deferred call of its writer's factory, so nothing is
// built here: a factory runs when the registry's entry is invoked with a module. Two local helpers
// cover the two factory signatures, with and without the year's parameters.
void RegistrarEscritoresEmpenho(TRegistroEscritores& registro, const TParametrosEmpenho& parametros)
{
    auto simples = [&registro](const char* tag, TEscritorTabela (*fabrica)(const TServicosEscrita&)) {
        registro.Registrar(QString::fromLatin1(tag), [fabrica](TServicosEscrita& m) { return fabrica(m); });
    };
    // The factory's signature decides the helper: one that takes the parameters does not compile
    // with the other.
    auto comParametros = [&registro, &parametros](const char* tag, TEscritorTabela (*fabrica)(const TServicosEscrita&,
                                                                                              const TParametrosEmpenho&)) {
        // The entry captures its own copy of the parameters, so it may outlive the caller's
        // object, and later changes to that object do not reach it.
        registro.Registrar(QString::fromLatin1(tag),
                           [fabrica, parametros](TServicosEscrita& m) { return fabrica(m, parametros); });
    };
    comParametros("EMPENHO", &EscritorEmpenho);
    simples("ANULACAO_EMPENHO", &EscritorAnulacaoEmpenho);
    simples("EMPENHO_OBRA_PROJETO", &EscritorEmpenhoObraProjeto);
    comParametros("LIQUIDACAO_EMPENHO", &EscritorLiquidacaoEmpenho);
    simples("ITEM_LIQUIDACAO_EMPENHO", &EscritorItemLiquidacaoEmpenho);
    comParametros("ITEM_LIQUIDACAO_PROC_LICIT", &EscritorItemLiquidacaoProcLicit);
    simples("ANULACAO_LIQUIDACAO_EMPENHO", &EscritorAnulacaoLiquidacaoEmpenho);
    comParametros("DESCONTO_LIQUIDADO", &EscritorDescontoLiquidado);
    comParametros("ANULACAO_ESTORNO_DESC_LIQUIDAD", &EscritorAnulacaoEstornoDescLiquidad);
    comParametros("DESCONTO_LIQUIDADO_PAGO", &EscritorDescontoLiquidadoPago);
    comParametros("ANULACAO_ESTORNO_DESC_LIQ_PAGO", &EscritorAnulacaoEstornoDescLiqPago);
    comParametros("ANULACAO_PAGAMENTO_EMPENHO", &EscritorAnulacaoPagamentoEmpenho);
    simples("PAGAMENTO_EMPENHO", &EscritorPagamentoEmpenho);
    simples("PAGAMENTO_EMPENHO_DOCUMENTO", &EscritorPagamentoEmpenhoDocumento);
    comParametros("PAGAMENTO_EMPENHO_LIQUIDACAO", &EscritorPagamentoEmpenhoLiquidacao);
    // This factory reads the load type and the funding-source policy from the module while
    // building, so both must be set before the entry is invoked.
    comParametros("INSCRICAO_RESTO_PAGAR", &EscritorInscricaoRestoPagar);
    comParametros("ITEM_RESTO_PAGAR_NAO_PROCESSAD", &EscritorItemRestoPagarNaoProcessad);
    // The parameters shape the query: without movimentoRestoComRetencoes, for example, modality 7
    // is left out.
    comParametros("MOVIMENTO_RESTO_PAGAR", &EscritorMovimentoRestoPagar);
    comParametros("NOTA_FISCAL", &EscritorNotaFiscal);
    comParametros("RECIBO_PAGTO_EVENTUAL", &EscritorReciboPagtoEventual);
    comParametros("DESCONTO_RECIBO_PAGTO_EVENTUAL", &EscritorDescontoReciboPagtoEventual);
}
