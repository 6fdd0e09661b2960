// Every load type of the 2025 layout on the demo built for the 2025 exercise,
// with every file of the load ticked, through the years' one body of checks
// (tests/support/cargasdemoteste.h): each file 2025 writes is saved, read back by our
// reader and by the independent one, and hashed; a placeholder only advances the
// progress; no file is reported as not generated.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "support/cargasdemoteste.h"
#include "support/cargademoteste.h"
#include "generation/y2025/dmarqs2025.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_cargasdemo2025 {

namespace {

using demo2025::Carga;

// The demo of the 2025 exercise, one database for the whole suite.
class CargasDemo2025 : public demo2025::TesteDemo
{};

TEST_P(CargasDemo2025, EveryTickedFileIsWrittenAndReadBack)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    cargasdemo::TOpcoesCarga opcoes{2025, {}};
    if (carga.tipo == TiposCarga::EnvioImediato)
        opcoes.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2025"));
    // Every file of the 2025 layout has its writer: none is left "not generated".
    ASSERT_TRUE(cargasdemo::RodarCargaComTudo<TAnoDoValor<Ano2025>>(rodada, db->params(), Ano2025().despacho, carga, opcoes,
                                                                    pasta.path()));
}

// Loads run one after the other on one demo database, as an accountant would;
// the monthly load in January, June and December (the year's first month, one
// that closes no four-month period, the year's end).
INSTANTIATE_TEST_SUITE_P(TodasAsCargas, CargasDemo2025,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "01"},
                                           Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "06"},
                                           Carga{TiposCarga::CargaMensal, "12"}, Carga{TiposCarga::DecretoLegislativo, "00"},
                                           Carga{TiposCarga::EspecialGoverno, "00"}, Carga{TiposCarga::EspecialPpa, "00"},
                                           Carga{TiposCarga::EspecialLdo, "00"}, Carga{TiposCarga::EspecialLoa, "00"},
                                           Carga{TiposCarga::EnvioImediato, "03"}, Carga{TiposCarga::ContratoConvenio, "03"},
                                           Carga{TiposCarga::Patrimonio, "04"}, Carga{TiposCarga::Encerramento, "13"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return TiposCarga::Prefixo(i.param.tipo).chopped(1).toStdString() + "_" + i.param.mes;
                         });

} // namespace

} // namespace teste_cargasdemo2025
