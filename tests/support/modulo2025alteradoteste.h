#pragma once
// For the tests of the 2025 layout (header-only; the library does not use it):
// the 2025 module whose families are registered from the 2025 value with one
// change, so that a test shows what a part of the value does by turning it
// back (`TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { ... }`).
#include "generation/y2025/dmarqs2025.h"

#include <functional>

class TDmArqs2025Alterado : public TDmArqs_2025 {
public:
    explicit TDmArqs2025Alterado(const TAmbienteGeracao& ambiente) : TDmArqs_2025(ambiente)
    {
        TAnoLayout v = TDmArqs_2025::Ano();
        if (mudanca)
            mudanca(v);
        RegistrarAnoLayout(*ambiente.registro, v);
    }
    // The change of the next modules; none when empty.
    static inline std::function<void(TAnoLayout&)> mudanca;
};
