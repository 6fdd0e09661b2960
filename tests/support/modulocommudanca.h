#pragma once
// A layout year's module whose policy, dispatch and families come from the
// year's value with one change, so that a test shows what a part of the value
// does by turning it back. Header-only, as rodadageracao.h.
//
//   using TModulo2022 = fbtest::TModuloComMudanca<&TDmArqs_2022::Ano>;
//   TModulo2022::mudanca = [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; };
//   r.rodar<TModulo2022>(...);
//   TModulo2022::mudanca = nullptr;
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"

#include <functional>

namespace fbtest {

template <const TAnoLayout& (*AnoBase)()>
class TModuloComMudanca : public TDmArqs {
public:
    explicit TModuloComMudanca(const TAmbienteGeracao& ambiente)
        : TDmArqs(Valor().politica, Valor().despacho, ambiente)
    {
        RegistrarAnoLayout(*ambiente.registro, Valor());
    }
    // The change of the next modules; none when empty.
    static inline std::function<void(TAnoLayout&)> mudanca;

    static TAnoLayout Valor()
    {
        TAnoLayout v = AnoBase();
        if (mudanca)
            mudanca(v);
        return v;
    }
};

} // namespace fbtest
