#pragma once
// For the demo-load tests of the layout years (header-only; the libraries do not
// use it): the one body a year's loads on its demo go through (cargasdemoteste.h's
// checks, every file of the load ticked), over the rows of the year's folder. Include
// it in one test source of the folder, which gives its row and its loads:
//
//   const std::vector<cargasdemo::TLinhasDaCarga> Linhas = {{"Pla", "PPA PROGRAMA"}, {"Mes01 Mes12", "EMPENHO"}};
//   const cargasdemo::TDemoDoAno Demo = {2020, &cargasdemo::ConferirCargaDoAno<TAnoDoValor<Ano2020>>, &Linhas};
//   INSTANTIATE_TEST_SUITE_P(Cargas2020, CargasDemoDoAno,
//                            ::testing::ValuesIn(cargasdemo::CargasDoAno(Demo, "Pla00 Ini00 Mes01")),
//                            cargasdemo::NomeDaCargaDoAno);
#include "support/cargademoteste.h"
#include "support/cargasdemoteste.h"
#include "support/bancofbteste.h"
#include "generation/framework/tipocarga.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace cargasdemo {

// A year's demo: its layout year, the checks of one load run by the year's module,
// and the files the demo gives rows in each load (ComLinhasDaTabela).
struct TDemoDoAno
{
    int ano;
    void (*conferir)(const fb::ConnectParams& banco, int ano, const demo2025::Carga& carga, const QStringList& comLinhas);
    const std::vector<TLinhasDaCarga>* comLinhas;
};

// One load of a year's demo.
struct TCargaDoAno
{
    TDemoDoAno demo;
    demo2025::Carga carga;
};

inline void PrintTo(const TCargaDoAno& c, std::ostream* os)
{
    *os << c.demo.ano << " ";
    demo2025::PrintTo(c.carga, os);
}

// The loads of `demo` in the order given ("Pla00 Ini00 Mes01 ...", as Cargas reads
// them), run one after the other on the year's demo.
inline std::vector<TCargaDoAno> CargasDoAno(const TDemoDoAno& demo, const char* cargas)
{
    std::vector<TCargaDoAno> l;
    for (const demo2025::Carga& c : Cargas(cargas))
        l.push_back({demo, c});
    return l;
}

inline std::string NomeDaCargaDoAno(const ::testing::TestParamInfo<TCargaDoAno>& i)
{
    return QString(TiposCarga::Prefixo(i.param.carga.tipo) + QLatin1String(i.param.carga.mes))
        .remove(QLatin1Char('-'))
        .toStdString();
}

// The demo of the year of the suite's loads, one database for the suite.
class CargasDemoDoAno : public ::testing::TestWithParam<TCargaDoAno>
{
protected:
    void SetUp() override
    {
        if (!db) {
            db = new fbtest::TempDatabase;
            AplicarDemo(*db, GetParam().demo.ano);
        }
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    static inline fbtest::TempDatabase* db = nullptr;
};

TEST_P(CargasDemoDoAno, EveryTickedFileIsWrittenReadBackAndHashed)
{
    const TCargaDoAno& c = GetParam();
    c.demo.conferir(db->params(), c.demo.ano, c.carga, ComLinhasDaTabela(*c.demo.comLinhas, c.carga));
}

} // namespace cargasdemo
