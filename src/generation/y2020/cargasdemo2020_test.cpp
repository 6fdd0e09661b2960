// The loads of the 2020 layout on the demo built for the 2020 exercise
// (scripts/demo-db.sh --ano 2020: the exercise's rows, then db/demo/exercicio2020),
// one database for the suite and the loads one after the other, every file of the
// load ticked, through the years' one body of checks (y2024/cargasdemoteste.h).
#include "support/fbtestdb.h"
#include "support/rodadageracao.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2024/cargasdemoteste.h"
#include "generation/y2025/demo2025_test.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using demo2025::Carga;

class CargasDemo2020 : public cargasdemo::TesteDemoDoAno<2020> {};

// The files the demo gives rows in the load: the plan 2018-2021 in its third year, the
// budget with its sources of the use indicator, the carried and the year's commitments
// (the city hall's run: the pension fund's contributions are the institute's).
QStringList ComLinhas(const Carga& c)
{
    const auto lista = [](const char* nomes) { return QString::fromLatin1(nomes).split(QLatin1Char(' ')); };
    if (c.tipo == TiposCarga::PecasPlanejamento)
        return lista("PPA PROGRAMA PROJETO_ATIVIDADE DOTACAO LOA ORGAO UNIDADE_ORCAMENTARIA PREVISAO_RECEITA");
    if (c.tipo == TiposCarga::CargaMensal && QLatin1String(c.mes) == QLatin1String("01"))
        return lista("EMPENHO");
    return {};
}

TEST_P(CargasDemo2020, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const Carga carga = GetParam();
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    const TAnoLayout& v = TDmArqs_2020::Ano();
    ASSERT_TRUE(cargasdemo::RodarCargaDaDemo<TDmArqs_2020>(
        rodada, db->params(), v.despacho, carga, {2020, {}, QStringList(v.naoEscritos.cbegin(), v.naoEscritos.cend())},
        pasta.path()))
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
    for (const QString& tag : ComLinhas(carga))
        EXPECT_GT(cargasdemo::LinhasDoArquivo(rodada, tag), 0) << tag.toStdString();
}

// Every load type of the layout, the monthly load in January, June and December,
// in this order.
INSTANTIATE_TEST_SUITE_P(Cargas2020, CargasDemo2020,
                         ::testing::Values(Carga{TiposCarga::PecasPlanejamento, "00"}, Carga{TiposCarga::CargaInicial, "00"},
                                           Carga{TiposCarga::CargaMensal, "01"}, Carga{TiposCarga::CargaMensal, "06"},
                                           Carga{TiposCarga::CargaMensal, "12"},
                                           Carga{TiposCarga::DecretoLegislativo, "00"}, Carga{TiposCarga::EspecialPpa, "00"},
                                           Carga{TiposCarga::EspecialLdo, "00"}, Carga{TiposCarga::EspecialLoa, "00"},
                                           Carga{TiposCarga::EspecialGoverno, "00"}, Carga{TiposCarga::EnvioImediato, "00"},
                                           Carga{TiposCarga::ContratoConvenio, "03"}, Carga{TiposCarga::Patrimonio, "04"},
                                           Carga{TiposCarga::Encerramento, "13"}),
                         [](const ::testing::TestParamInfo<Carga>& i) {
                             return QString(TiposCarga::Prefixo(i.param.tipo) + QLatin1String(i.param.mes))
                                 .remove(QLatin1Char('-'))
                                 .toStdString();
                         });

} // namespace
