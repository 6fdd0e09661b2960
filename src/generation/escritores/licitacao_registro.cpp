#include "generation/escritores/licitacao.h"

// What the bid files of a layout year take, and their registration under the year.

void RegistrarEscritoresLicitacao(TRegistroEscritores& registro, const TParametrosLicitacao& parametros)
{
    registro.Registrar(QStringLiteral("PROCESSO_LICITATORIO"),
                       [parametros](TServicosEscrita& m) { return EscritorProcessoLicitatorio(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("COMISSAO_PROC_LICIT"),
                       [](TServicosEscrita& m) { return EscritorComissaoProcLicit(m.Rodada()); });
    registro.Registrar(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"),
                       [parametros](TServicosEscrita& m) { return EscritorMembroComissaoProcLicit(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
                       [parametros](TServicosEscrita&) { return DescricaoProcessoLicitatorioDocumento(parametros); });
    registro.Registrar(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"), [parametros](TServicosEscrita& m) {
        return EscritorProcessoLicitatorioDotacao(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"), [parametros](TServicosEscrita& m) {
        return EscritorProcessoLicitatorioSituacao(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
                       [](TServicosEscrita& m) { return EscritorProcLicitOrgaoDemandante(m.Rodada()); });
    registro.Registrar(QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"),
                       [](TServicosEscrita& m) { return EscritorCancelamentoItemProcLicit(m.Rodada()); });
    registro.Registrar(QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
                       [](TServicosEscrita& m) { return EscritorCancelamentoProcLicitLote(m.Rodada()); });
    registro.Registrar(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), [parametros](TServicosEscrita& m) {
        return EscritorProcLicitAberturaRetific(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROC_LICIT_LOTE"),
                       [parametros](TServicosEscrita& m) { return EscritorProcLicitLote(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PARTICIPANTE_PROC_LICIT"),
                       [](TServicosEscrita& m) { return EscritorParticipanteProcLicit(m.Rodada()); });
    registro.Registrar(QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"),
                       [parametros](TServicosEscrita&) { return DescricaoParticipanteProcLicitCertid(parametros); });
    registro.Registrar(QStringLiteral("CONVIDADO_PROC_LICIT"),
                       [parametros](TServicosEscrita&) { return DescricaoConvidadoProcLicit(parametros); });
    registro.Registrar(QStringLiteral("SUBCONTRATACAO_PROC_LICIT"),
                       [](TServicosEscrita& m) { return EscritorSubcontratacaoProcLicit(m.Rodada()); });
    registro.Registrar(QStringLiteral("ITEM_PROC_LICIT"),
                       [parametros](TServicosEscrita& m) { return EscritorItemProcLicit(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"),
                       [parametros](TServicosEscrita& m) { return EscritorItemProcLicitSituacao(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), [parametros](TServicosEscrita& m) {
        return EscritorParticipacaoProcLicitItem(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"), [parametros](TServicosEscrita& m) {
        return EscritorParticipacaoProcLicitLote(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"), [parametros](TServicosEscrita& m) {
        return EscritorProcLicitLoteItemHomolog(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
                       [parametros](TServicosEscrita&) { return DescricaoProcLicitAtaRegistroPreco(parametros); });
    registro.Registrar(QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), [parametros](TServicosEscrita& m) {
        return EscritorProcLicitAtaRegPrecoItem(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"),
                       [parametros](TServicosEscrita& m) { return EscritorParticipAtaRegPrecoItem(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("ITEM_PROC_LICIT_ADESAO"),
                       [](TServicosEscrita& m) { return EscritorItemProcLicitAdesao(m.Rodada()); });
    registro.Registrar(QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
                       [](TServicosEscrita& m) { return EscritorProcLicitFornecedorCotacao(m.Rodada()); });
    registro.Registrar(QStringLiteral("PROC_LICIT_PLANEJAMENTO"),
                       [parametros](TServicosEscrita& m) { return EscritorProcLicitPlanejamento(m.Rodada(), parametros); });
    registro.Registrar(QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"), [parametros](TServicosEscrita& m) {
        return EscritorProcLicitPlanejamentoSituacao(m.Rodada(), parametros);
    });
    registro.Registrar(QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), [parametros](TServicosEscrita& m) {
        return EscritorProcLicitPlanejamentoDocumento(m.Rodada(), parametros);
    });
}
