#include "generation/escritores/licitacao.h"

// What the bid files of a layout year take, and their registration under the year.

void RegistrarEscritoresLicitacao(TRegistroEscritores& registro, int ano, const TParametrosLicitacao& parametros)
{
    registro.Registrar(ano, QStringLiteral("PROCESSO_LICITATORIO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcessoLicitatorio(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("COMISSAO_PROC_LICIT"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorComissaoProcLicit(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorMembroComissaoProcLicit(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
                       [parametros](TDmArqs& m) { Gera_PROCESSO_LICITATORIO_DOCUMENTO(m, parametros); });
    registro.Registrar(ano, QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcessoLicitatorioDotacao(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcessoLicitatorioSituacao(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorProcLicitOrgaoDemandante(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorCancelamentoItemProcLicit(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorCancelamentoProcLicitLote(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitAberturaRetific(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_LOTE"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorProcLicitLote(m.Rodada(), parametros)); });
    registro.Registrar(ano, QStringLiteral("PARTICIPANTE_PROC_LICIT"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorParticipanteProcLicit(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"),
                       [parametros](TDmArqs& m) { Gera_PARTICIPANTE_PROC_LICIT_CERTID(m, parametros); });
    registro.Registrar(ano, QStringLiteral("CONVIDADO_PROC_LICIT"),
                       [parametros](TDmArqs& m) { Gera_CONVIDADO_PROC_LICIT(m, parametros); });
    registro.Registrar(ano, QStringLiteral("SUBCONTRATACAO_PROC_LICIT"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorSubcontratacaoProcLicit(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("ITEM_PROC_LICIT"),
                       [parametros](TDmArqs& m) { GerarArquivoTabela(m, EscritorItemProcLicit(m.Rodada(), parametros)); });
    registro.Registrar(ano, QStringLiteral("ITEM_PROC_LICIT_SITUACAO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorItemProcLicitSituacao(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorParticipacaoProcLicitItem(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorParticipacaoProcLicitLote(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitLoteItemHomolog(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
                       [parametros](TDmArqs& m) { Gera_PROC_LICIT_ATA_REGISTRO_PRECO(m, parametros); });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitAtaRegPrecoItem(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorParticipAtaRegPrecoItem(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("ITEM_PROC_LICIT_ADESAO"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorItemProcLicitAdesao(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
                       [](TDmArqs& m) { GerarArquivoTabela(m, EscritorProcLicitFornecedorCotacao(m.Rodada())); });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_PLANEJAMENTO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitPlanejamento(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitPlanejamentoSituacao(m.Rodada(), parametros));
    });
    registro.Registrar(ano, QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), [parametros](TDmArqs& m) {
        GerarArquivoTabela(m, EscritorProcLicitPlanejamentoDocumento(m.Rodada(), parametros));
    });
}
