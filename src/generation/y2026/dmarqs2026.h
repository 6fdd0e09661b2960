#pragma once
// The 2026 layout year: its value (policy, dispatch table, families' parameters,
// the form's lists) and its module, the shared machinery over that value. It is
// the base, written whole: an older year derives from the next newer one, a newer
// year from 2026 forward (src/generation/README.md).
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/dmarqs.h"

// The 2026 layout year's value (the factory's row of the exercise 2026).
const TAnoLayout& Ano2026();

// The module of the 2026 value, as the year's tests and the program's start-up name it.
class TDmArqs_2026 : public TModuloAno {
    Q_OBJECT
public:
    explicit TDmArqs_2026(const TAmbienteGeracao& ambiente, QObject* owner = nullptr)
        : TModuloAno(Ano2026(), ambiente, owner)
    {
    }

    // The layout year as one value.
    static const TAnoLayout& Ano() { return Ano2026(); }
    static const TPoliticaAno& Politica2026() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2026() { return Ano().despacho; }
    // Puts the 2026 writers in a table (a module builds its own: EscritoresDoAno).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
};
