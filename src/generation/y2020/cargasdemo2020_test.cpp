// The loads of the 2020 layout on the demo built for the 2020 exercise
// (scripts/demo-db.sh --ano 2020: the exercise's rows, then db/demo/exercicio2020),
// one database for the suite and the loads one after the other, every file of the
// load ticked, through the years' one body (tests/support/cargasdemoanoteste.h).
#include "support/cargasdemoanoteste.h"
#include "support/bancofbteste.h"
#include "generation/y2020/dmarqs2020.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2020 {

namespace {

using cargasdemo::CargasDemoDoAno;

// The files the demo gives rows in the load, the city hall's run (the pension fund's
// contributions are the institute's): the plan 2018-2021 in its third year, the budget with its
// sources of the use indicator and its LRF schedules, the ledger lines the journal's repairs
// reach, January's bank, debt and decree, the carried and the year's commitments, the bids of
// the send date 10/03 (one already marked sent), March's contracts and agreements, April's
// assets, advances and per diems.
const std::vector<cargasdemo::TLinhasDaCarga> Linhas2020 = {
    {"Pla", "PPA PROGRAMA PROJETO_ATIVIDADE DOTACAO LOA LOA_UG_DETALHE ORGAO UNIDADE_ORCAMENTARIA "
            "PREVISAO_RECEITA TRANSFERENCIA_FINANCEIRA_PRVST LRF_ESTIMATIVA_IMPACTO DOCUMENTO_DIVERSO "
            "PROGRAMA_CATEGORIA_ECONOMICA PRODUTO_UNIDADE_MEDIDA PLANO_ESTRATEGICO_PPA PLANO_ESTRATEGICO_OBJETIVO "
            "PLANO_ESTRATEGICO_INICIATIVA PLANO_ESTRATEGICO_META PLANO_ESTRATEGICO_INDICADOR "
            "PLANO_ESTRAT_OBJET_ORGAO PLANO_ESTRAT_INDIC_INIC INICIATIVA_PROJETO_ATIVIDADE LDO "
            "LDO_AMF_META_FISCAL LDO_AMF_RENUNCIA_REC_AUMEN_DES LDO_ARF_PASSIVO_RISCOS ORGAO_TIPO"},
    {"Ini", "CONCILIACAO_BANCARIA DIVIDA_PUBLICA DIVIDA_PUBLICA_SALDO INSCRICAO_RESTO_PAGAR"},
    {"Mes01", "EMPENHO ITEM_RESTO_PAGAR_NAO_PROCESSAD MOVIMENTO_RESTO_PAGAR SALDO_CONTA_CONTABIL_ZOVEV "
              "AGENCIA CONTA_BANCARIA CONTA_BANCARIA_INAT_DOCUMENTO CONCILIACAO_BANCARIA DIVIDA_PUBLICA "
              "MOVIMENTO_DIVIDA_PUBLICA LEI DECRETO DOTACAO ALTERACAO_LOA LRF_ESTIMATIVA_IMPACTO "
              "LRF_CRONOGRAMA_DESEMBOLSO LRF_META_ARRECADACAO CADASTRO_GERAL PROCESSO_LICITATORIO_LIMITES PPA "
              "CONTA_BANCARIA_INATIVA ALTERACAO_PPA ALTERACAO_LDO LDO INICIATIVA_PROJETO_ATIVIDADE PLANO_ESTRATEGICO_META "
              "PLANO_ESTRATEGICO_INDICADOR"},
    // The exercise's shared rows of March: an altered law, the tax and non-tax inscriptions
    // of active debt and their executions.
    {"Mes03", "LEI_ALTERADA INSCRICAO_DIV_ATIVA_NAO_TRIBUT INSCRICAO_DIV_ATIVA_TRIBUT "
              "EXECUCAO_DIV_ATIVA_NAO_TRIBUT EXECUCAO_DIV_ATIVA_TRIBUTARIA"},
    {"Mes06", "LRF_META_ARRECADACAO"},
    {"Mes12", "EMPENHO ANULACAO_EMPENHO LIQUIDACAO_EMPENHO ITEM_LIQUIDACAO_EMPENHO ANULACAO_LIQUIDACAO_EMPENHO "
              "PAGAMENTO_EMPENHO PAGAMENTO_EMPENHO_DOCUMENTO PAGAMENTO_EMPENHO_LIQUIDACAO NOTA_FISCAL "
              "DESCONTO_LIQUIDADO DESCONTO_LIQUIDADO_PAGO INSCRICAO_RESTO_PAGAR SALDO_CONTA_CONTABIL_ZOVEV "
              "DOTACAO ALTERACAO_LOA LRF_ESTIMATIVA_IMPACTO LRF_META_ARRECADACAO PROCESSO_LICITATORIO_LIMITES "
              "LDO PPA_EXECUCAO PLANO_ESTRAT_META_ACOMPANHAM PLANO_ESTRAT_INDIC_ACOMPANHAM "
              "PLANO_ESTRAT_OBJET_ACOMPANHAM"},
    // The journal and the accounts' movements.
    {"Pla Ini Mes01 Mes12 Enc", "LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
    {"Ime", "PROCESSO_LICITATORIO PROC_LICIT_ABERTURA_RETIFIC PROCESSO_LICITATORIO_SITUACAO "
            "PROCESSO_LICITATORIO_DOCUMENTO PROCESSO_LICITATORIO_DOTACAO ITEM_PROC_LICIT ITEM_PROC_LICIT_ADESAO "
            "PROC_LICIT_LOTE PROC_LICIT_LOTE_ITEM_HOMOLOG CANCELAMENTO_ITEM_PROC_LICIT "
            "CANCELAMENTO_PROC_LICIT_LOTE COMISSAO_PROC_LICIT MEMBRO_COMISSAO_PROC_LICIT CONVIDADO_PROC_LICIT "
            "PARTICIPANTE_PROC_LICIT PARTICIPANTE_PROC_LICIT_CERTID PARTICIPACAO_PROC_LICIT_ITEM "
            "PARTICIPACAO_PROC_LICIT_LOTE PROC_LICIT_ATA_REGISTRO_PRECO PROC_LICIT_ATA_REG_PRECO_ITEM "
            "PARTICIP_ATA_REG_PRECO_ITEM PROC_LICIT_FORNECEDOR_COTACAO PROC_LICIT_ORGAO_DEMANDANTE "
            "SUBCONTRATACAO_PROC_LICIT CADASTRO_GERAL CADASTRO_GERAL_SOCIO"},
    {"Con", "CADASTRO_GERAL CONTRATADO CONTRATO CONTRATO_ACOMPANHAMENTO CONTRATO_APOSTILAMENTO CONTRATO_DOTACAO "
            "CONTRATO_FISCAL CONVENIO PARALISACAO_RESCISAO_CONTRATO PARTICIPANTE_CONVENIO PUBLICACAO_CONTRATO "
            "PUBLICACAO_CONVENIO RESCISAO_CONVENIO"},
    {"Pat", "RELACAO_BENS_PATRIMONIAIS RELACAO_BENS_MOVIMENTACAO MEMBRO_CONSELHO_MUNICIPAL "
            "REUNIAO_CONSELHO_MUNICIPAL SOLICITACAO ADIANTAMENTO DEVOLUCAO_ADIANTAMENTO "
            "PRESTACAO_ZIDUZE_ADIANTAMENTO PRESTACAO_ZIDUZE_ADIANT_DOC DIARIA PRESTACAO_ZIDUZE_DIARIA"},
    {"Dec", "DECRETO_LEGISLATIVO"},
    {"Enc", "SALDO_CONTA_CONTABIL_ZOVEV"},
};

const cargasdemo::TDemoDoAno Demo2020 = {2020, &cargasdemo::ConferirCargaDoAno<TAnoDoValor<Ano2020>>, &Linhas2020};

// Every load type of the layout, the monthly load in January, March, June and December,
// in this order.
INSTANTIATE_TEST_SUITE_P(Cargas2020, CargasDemoDoAno,
                         ::testing::ValuesIn(cargasdemo::CargasDoAno(Demo2020,
                                                                     "Pla00 Ini00 Mes01 Mes03 Mes06 Mes12 "
                                                                     "Dec00 Ppa00 Ldo00 Loa00 Gov00 Ime00 Con03 Pat04 Enc13")),
                         cargasdemo::NomeDaCargaDoAno);

} // namespace

} // namespace teste_cargasdemo2020
