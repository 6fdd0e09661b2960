#pragma once
// A table of layout years over one load of a fixture: each case the year and the run of that
// year's module, its name in the test list "ano<year>". Header only.
//
//   INSTANTIATE_TEST_SUITE_P(Anos, PorAno, ::testing::Values(CasoAno{2026, &rodarAno<Ano2026>}, ...), NomeDoAno);
#include "support/rodadafixtureteste.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace teste2024 {

struct CasoAno
{
    int ano;
    // The load `c` run into the subfolder `subpasta` by the year's module.
    void (*rodar)(RodadaFixture& r, const CargaFixture& c, const QString& subpasta);
};

inline void PrintTo(const CasoAno& c, std::ostream* os)
{
    *os << c.ano;
}

template <const TAnoLayout& (&Ano)()>
void rodarAno(RodadaFixture& r, const CargaFixture& c, const QString& subpasta)
{
    r.rodar<TAnoDoValor<Ano>>(c, subpasta);
}

inline std::string NomeDoAno(const ::testing::TestParamInfo<CasoAno>& i)
{
    return "ano" + std::to_string(i.param.ano);
}

} // namespace teste2024
