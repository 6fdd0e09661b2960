#pragma once
// For the tests of a layout year (header-only; the libraries do not use it): the
// year's value with one change, so that a test shows what a part of the value
// does by turning it back; a run builds its module through fbtest::NovoModulo
// (modulogeracaoteste.h), as it builds a year's own:
//
//   using TDmArqs2022Alterado = TModuloAlteradoTeste<&Ano2022>;
//   TDmArqs2022Alterado::mudanca = [](TAnoLayout& v) { ... };
//   rodada.rodar<TDmArqs2022Alterado>(...);
#include "generation/escritores/anolayout.h"
#include "generation/framework/camposparametros.h"

#include <QLatin1String>
#include <QStringView>

#include <functional>
#include <type_traits>
#include <utility>

template <const TAnoLayout& (*AnoBase)()>
struct TModuloAlteradoTeste
{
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

// `mudanca` when `aplicar`, none otherwise: a case that runs the year as it is and then with one
// part of its value turned back takes `MudancaSe(alterado, [](TAnoLayout& v) { ... })`.
inline std::function<void(TAnoLayout&)> MudancaSe(bool aplicar, std::function<void(TAnoLayout&)> mudanca)
{
    return aplicar ? std::move(mudanca) : std::function<void(TAnoLayout&)>();
}

// Copies the field `caminho` of `de` into `para`, the field named as the set's list names it
// ("camposProcesso"; "contaCorrente.localEmpenho" for a field of a field with a list of its
// own, which is copied whole when named alone); false when the list names no such field.
template <class T>
bool CopiarCampo(T& para, const T& de, QStringView caminho)
{
    const qsizetype ponto = caminho.indexOf(QLatin1Char('.'));
    const QStringView nome = ponto < 0 ? caminho : caminho.left(ponto);
    bool copiado = false;
    T::Campos([&](const char* n, auto membro) {
        if (copiado || nome != QLatin1String(n))
            return;
        using M = std::remove_cvref_t<decltype(para.*membro)>;
        if (ponto < 0) {
            para.*membro = de.*membro;
            copiado = true;
        } else if constexpr (ComCampos<M>) {
            copiado = CopiarCampo(para.*membro, de.*membro, caminho.mid(ponto + 1));
        }
    });
    return copiado;
}
