#include "generation/y2025/grupos2025.h"

#include "generation/escritores/licitacao.h"
#include "generation/framework/registroescritores.h"

namespace {

// The bid files of the immediate-send load that 2025 takes from the bid family,
// with the 2025 layout's values (TParametrosLicitacao::Do2025). The bidding-plan
// files of the same family are registered by their own group.
const QStringList& ArquivosLicitacao2025()
{
    static const QStringList tags = {
        // the bidding process, its allocations, demanding organs, quotation
        // suppliers, commissions and members
        QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
        QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"),
        QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"), QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
        // opening or retification, and the later situations
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"),
        // the published documents
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
        // guests, participants of the latest session and their certificates
        QStringLiteral("CONVIDADO_PROC_LICIT"), QStringLiteral("PARTICIPANTE_PROC_LICIT"),
        QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"),
        // price-registration minutes and items taken from another organ's minute
        QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("ITEM_PROC_LICIT_ADESAO"),
        // items and lotes, their decisions and cancellations
        QStringLiteral("ITEM_PROC_LICIT"), QStringLiteral("ITEM_PROC_LICIT_SITUACAO"),
        QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"), QStringLiteral("PROC_LICIT_LOTE"),
        QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
        // what each supplier offered, the homologated items of lotes, subcontracting
        QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
        QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"), QStringLiteral("SUBCONTRATACAO_PROC_LICIT"),
        // the minutes' items and their participants
        QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"),
    };
    return tags;
}

} // namespace

void RegistrarLicitacao2025(TRegistroEscritores& familias, QStringList& tags)
{
    // The family registers every bid file; only this group's are handed on, so
    // that the plan files keep the registration of their own group.
    TRegistroEscritores licitacao;
    RegistrarEscritoresLicitacao(licitacao, 2025, TParametrosLicitacao::Do2025());
    for (const QString& tag : ArquivosLicitacao2025()) {
        const TEscritor* escritor = licitacao.Buscar(2025, tag);
        Q_ASSERT(escritor);
        if (escritor)
            familias.Registrar(2025, tag, *escritor);
    }
    tags << ArquivosLicitacao2025();
}
