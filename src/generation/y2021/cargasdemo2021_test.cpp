// The loads of the 2021 layout on the demo built for the 2021 exercise
// (scripts/demo-db.sh --ano 2021: the exercise's rows, then db/demo/exercicio2021),
// one database for the suite and the loads one after the other, every file of the
// load ticked, through the years' one body (tests/support/cargasdemoanoteste.h).
#include "support/cargasdemoanoteste.h"
#include "support/bancofbteste.h"
#include "generation/y2021/dmarqs2021.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2021 {

namespace {

using cargasdemo::CargasDemoDoAno;

// The files the demo gives rows in the load: the plan 2018-2021 in its fourth year, the
// budget with its 2021 sources, the ledger's repairs, the carried and the year's
// commitments, the bid with its minute (the city hall's run: the pension fund's
// contributions are the institute's, run in the pension tests).
const std::vector<cargasdemo::TLinhasDaCarga> Linhas2021 = {
    {"Pla", "PPA PROGRAMA PROJETO_ATIVIDADE LDO DOTACAO LOA ORGAO UNIDADE_ORCAMENTARIA PREVISAO_RECEITA "
            "PROGRAMA_CATEGORIA_ECONOMICA LANCAMENTO_CONTABIL_DIARIO_TCE"},
    {"Ini", "INSCRICAO_RESTO_PAGAR LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
    {"Mes01", "EMPENHO CONTA_BANCARIA LANCAMENTO_CONTABIL_DIARIO_TCE"},
    {"Mes12", "EMPENHO INSCRICAO_RESTO_PAGAR PLANO_ESTRAT_META_ACOMPANHAM LANCAMENTO_CONTABIL_DIARIO_TCE "
              "MOVIMENTO_CONTA_CONTABIL_ZOVEV"},
    {"Ime", "PROCESSO_LICITATORIO PROCESSO_LICITATORIO_DOTACAO PROC_LICIT_ATA_REGISTRO_PRECO"},
    {"Enc", "LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV SALDO_CONTA_CONTABIL_ZOVEV"},
};

const cargasdemo::TDemoDoAno Demo2021 = {2021, &cargasdemo::ConferirCargaDoAno<TAnoDoValor<Ano2021>>, &Linhas2021};

// Every load type of the layout, the monthly load in January, June and December,
// in this order.
INSTANTIATE_TEST_SUITE_P(Cargas2021, CargasDemoDoAno,
                         ::testing::ValuesIn(cargasdemo::CargasDoAno(Demo2021,
                                                                     "Pla00 Ini00 Mes01 Mes06 Mes12 "
                                                                     "Dec00 Ppa00 Ldo00 Loa00 Gov00 Ime00 Con03 Pat04 Enc13")),
                         cargasdemo::NomeDaCargaDoAno);

} // namespace

} // namespace teste_cargasdemo2021
