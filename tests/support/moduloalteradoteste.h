#pragma once
// For the tests of a layout year (header-only; the libraries do not use it): the
// year's module whose families and policy come from the year's value with one
// change, so that a test shows what a part of the value does by turning it back:
//
//   using TDmArqs2022Alterado = TModuloAlteradoTeste<&TDmArqs_2022::Ano>;
//   TDmArqs2022Alterado::mudanca = [](TAnoLayout& v) { ... };
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"

#include <functional>

template <const TAnoLayout& (*Ano)()>
class TModuloAlteradoTeste : public TDmArqs {
public:
    explicit TModuloAlteradoTeste(const TAmbienteGeracao& ambiente)
        : TDmArqs(Valor().politica, Valor().despacho, ambiente)
    {
        RegistrarAnoLayout(*ambiente.registro, Valor());
    }
    // The change of the next modules; none when empty.
    static inline std::function<void(TAnoLayout&)> mudanca;

    static TAnoLayout Valor()
    {
        TAnoLayout v = Ano();
        if (mudanca)
            mudanca(v);
        return v;
    }
};
