#pragma once
// For the tests of the generation layers (header-only; the libraries do not use it):
// the one place a test builds a layout year's module. A year's own value gets the
// module the factory gives for it, as the program does; any other value (a year's
// value with a change, TModuloAlteradoTeste) gets the module built from it the way
// the year modules are. A test names a year by its value as a type (TAnoDoValor<Ano2024>)
// or by any other type with a static Ano() giving the value.
//
//   auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2024>>(ambiente);
//   TRegistroEscritores escritores = fbtest::EscritoresDoValor(Ano2024());
#include "generation/dmgeracaofactory.h"
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/registroescritores.h"

#include <memory>

// A layout year's value as a type, for the test templates that take the year as one
// (rodar<TAnoDoValor<Ano2026>>, Fixture<TAnoDoValor<Ano2025>>).
template <const TAnoLayout& (&Valor)()>
struct TAnoDoValor
{
    static const TAnoLayout& Ano() { return Valor(); }
};

namespace fbtest {

// The writers the module of `valor` runs (by its layout year and file tag).
inline void RegistrarEscritoresDoValor(TRegistroEscritores& registro, const TAnoLayout& valor)
{
    RegistrarAnoLayout(registro, valor);
}

inline TRegistroEscritores EscritoresDoValor(const TAnoLayout& valor)
{
    return EscritoresDoAno(valor);
}

// The module of the value `valor` over `ambiente`.
inline std::unique_ptr<TDmArqs> ModuloDoValor(const TAnoLayout& valor, const TAmbienteGeracao& ambiente)
{
    for (const TLinhaAno& l : TDmGeracaoFactory::Anos().Linhas())
        if (l.valor && &l.valor() == &valor)
            return std::unique_ptr<TDmArqs>(
                dynamic_cast<TDmArqs*>(TDmGeracaoFactory::Anos().Criar(l.exercicio, nullptr, ambiente)));
    return std::make_unique<TModuloAno>(valor, ambiente);
}

// The module of the year `Ano` (TAnoDoValor<Ano2024>, or any type whose static Ano() gives the value).
template <class Ano>
std::unique_ptr<TDmArqs> NovoModulo(const TAmbienteGeracao& ambiente)
{
    return ModuloDoValor(Ano::Ano(), ambiente);
}

} // namespace fbtest
