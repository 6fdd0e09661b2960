#include "generation/y2025/grupos2025.h"

#include "generation/escritores/empenho.h"
#include "generation/framework/registroescritores.h"

void RegistrarDespesa2025(TRegistroEscritores& familias, QStringList& tags)
{
    // The expenditure family writes the 2025 files with the year's EMPENHO and
    // NOTA_FISCAL layouts; every other file of it is the same as in 2026.
    RegistrarEscritoresEmpenho(familias, 2025, ParametrosEmpenhoDoAno(2025));
    tags << QStringList{
        // commitments, their annulments and public works
        QStringLiteral("EMPENHO"), QStringLiteral("ANULACAO_EMPENHO"), QStringLiteral("EMPENHO_OBRA_PROJETO"),
        // liquidations, their items and annulments; the invoices
        QStringLiteral("LIQUIDACAO_EMPENHO"), QStringLiteral("ITEM_LIQUIDACAO_EMPENHO"),
        QStringLiteral("ANULACAO_LIQUIDACAO_EMPENHO"), QStringLiteral("NOTA_FISCAL"),
        // the liquidated items bought under a bid
        QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT"),
        // payments, their documents, the liquidations paid and the annulments
        QStringLiteral("PAGAMENTO_EMPENHO"), QStringLiteral("PAGAMENTO_EMPENHO_DOCUMENTO"),
        QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO"), QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO"),
        // retentions, those paid over and their reversals
        QStringLiteral("DESCONTO_LIQUIDADO"), QStringLiteral("DESCONTO_LIQUIDADO_PAGO"),
        QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD"), QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
        // outstanding commitments
        QStringLiteral("INSCRICAO_RESTO_PAGAR"), QStringLiteral("ITEM_RESTO_PAGAR_NAO_PROCESSAD"),
        QStringLiteral("MOVIMENTO_RESTO_PAGAR"),
        // occasional receipts and their discounts
        QStringLiteral("RECIBO_PAGTO_EVENTUAL"), QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL")};
}
