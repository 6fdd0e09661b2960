// The loads of the 2021 layout on the demo built for the 2021 exercise
// (scripts/demo-db.sh --ano 2021: the exercise's rows, then db/demo/exercicio2021),
// one database for the suite and the loads one after the other, every file of the
// load ticked, through the years' one body of checks (tests/support/cargasdemoteste.h).
#include "support/fbtestdb.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"


#include <gtest/gtest.h>

namespace {

using demo2025::Carga;

class CargasDemo2021 : public cargasdemo::TesteDemoDoAno<2021> {};

// The files the demo gives rows in the load: the plan 2018-2021 in its fourth year, the
// budget with its 2021 sources, the ledger's repairs, the carried and the year's
// commitments, the bid with its minute (the city hall's run: the pension fund's
// contributions are the institute's, run in the pension tests).
QStringList ComLinhas(const Carga& c)
{
    const auto lista = [](const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' ')); };
    if (c.tipo == TiposCarga::PecasPlanejamento)
        return lista("PPA PROGRAMA PROJETO_ATIVIDADE LDO DOTACAO LOA ORGAO UNIDADE_ORCAMENTARIA PREVISAO_RECEITA "
                     "PROGRAMA_CATEGORIA_ECONOMICA LANCAMENTO_CONTABIL_DIARIO_TCE");
    if (c.tipo == TiposCarga::CargaInicial)
        return lista("INSCRICAO_RESTO_PAGAR LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV");
    if (c.tipo == TiposCarga::CargaMensal && QLatin1String(c.mes) == QLatin1String("01"))
        return lista("EMPENHO CONTA_BANCARIA LANCAMENTO_CONTABIL_DIARIO_TCE");
    if (c.tipo == TiposCarga::CargaMensal && QLatin1String(c.mes) == QLatin1String("12"))
        return lista("EMPENHO INSCRICAO_RESTO_PAGAR PLANO_ESTRAT_META_ACOMPANHAM LANCAMENTO_CONTABIL_DIARIO_TCE "
                     "MOVIMENTO_CONTA_CONTABIL_ZOVEV");
    if (c.tipo == TiposCarga::EnvioImediato)
        return lista("PROCESSO_LICITATORIO PROCESSO_LICITATORIO_DOTACAO PROC_LICIT_ATA_REGISTRO_PRECO");
    if (c.tipo == TiposCarga::Encerramento)
        return lista("LANCAMENTO_CONTABIL_DIARIO_TCE MOVIMENTO_CONTA_CONTABIL_ZOVEV SALDO_CONTA_CONTABIL_ZOVEV");
    return {};
}

TEST_P(CargasDemo2021, EveryTickedFileIsWrittenReadBackAndHashed)
{
    cargasdemo::ConferirCargaDoAno<TDmArqs_2021>(db->params(), 2021, GetParam(), ComLinhas(GetParam()));
}

// Every load type of the layout, the monthly load in January, June and December,
// in this order.
INSTANTIATE_TEST_SUITE_P(Cargas2021, CargasDemo2021,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "00"},
                                           Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "06"},
                                           Carga{TiposCarga::CargaMensal, "12"},
                                           Carga{TiposCarga::DecretoLegislativo, "00"}, Carga{TiposCarga::EspecialPpa, "00"},
                                           Carga{TiposCarga::EspecialLdo, "00"}, Carga{TiposCarga::EspecialLoa, "00"},
                                           Carga{TiposCarga::EspecialGoverno, "00"}, Carga{TiposCarga::EnvioImediato, "00"},
                                           Carga{TiposCarga::ContratoConvenio, "03"}, Carga{TiposCarga::Patrimonio, "04"},
                                           Carga{TiposCarga::Encerramento, "13"}),
                         cargasdemo::NomeDaCarga);

} // namespace
