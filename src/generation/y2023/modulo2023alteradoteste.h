#pragma once
// For the tests of the 2023 layout (header-only; the library does not use it):
// the 2023 module whose families and policy come from the 2023 value with one
// change, so that a test shows what a part of the value does by turning it back
// (`TDmArqs2023Alterado::mudanca = [](TAnoLayout& v) { ... }`).
#include "generation/y2023/dmarqs2023.h"

#include <functional>

class TDmArqs2023Alterado : public TDmArqs {
public:
    explicit TDmArqs2023Alterado(const TAmbienteGeracao& ambiente)
        : TDmArqs(Valor().politica, Valor().despacho, ambiente)
    {
        RegistrarAnoLayout(*ambiente.registro, Valor());
    }
    // The change of the next modules; none when empty.
    static inline std::function<void(TAnoLayout&)> mudanca;

    static TAnoLayout Valor()
    {
        TAnoLayout v = TDmArqs_2023::Ano();
        if (mudanca)
            mudanca(v);
        return v;
    }
};
