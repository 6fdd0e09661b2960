#pragma once
// For the tests of a layout year (header-only; the libraries do not use it): the
// year's value with one change, so that a test shows what a part of the value
// does by turning it back; a run builds its module through fbtest::NovoModulo
// (modulogeracaoteste.h), as it builds a year's own:
//
//   using TDmArqs2022Alterado = TModuloAlteradoTeste<&TDmArqs_2022::Ano>;
//   TDmArqs2022Alterado::mudanca = [](TAnoLayout& v) { ... };
//   rodada.rodar<TDmArqs2022Alterado>(...);
#include "generation/escritores/anolayout.h"

#include <functional>

template <const TAnoLayout& (*AnoBase)()>
struct TModuloAlteradoTeste {
    // The change of the next modules; none when empty.
    static inline std::function<void(TAnoLayout&)> mudanca;

    static TAnoLayout Ano()
    {
        TAnoLayout v = AnoBase();
        if (mudanca)
            mudanca(v);
        return v;
    }
};
