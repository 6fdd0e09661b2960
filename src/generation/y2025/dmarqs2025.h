#pragma once
// The 2025 layout year: its value, the 2026 value with the 2025 layout's differences
// (README.md in this folder lists them), and its module, the shared machinery
// over that value.
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/dmarqs.h"

// The 2025 layout year's value (the factory's row of the exercise 2025).
const TAnoLayout& Ano2025();

// The module of the 2025 value, as the year's tests and the program's start-up name it.
class TDmArqs_2025 : public TModuloAno {
    Q_OBJECT
public:
    explicit TDmArqs_2025(const TAmbienteGeracao& ambiente, QObject* owner = nullptr)
        : TModuloAno(Ano2025(), ambiente, owner)
    {
    }

    // The layout year as one value.
    static const TAnoLayout& Ano() { return Ano2025(); }
    static const TPoliticaAno& Politica2025() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2025() { return Ano().despacho; }
    // Puts the 2025 writers in a table (a module builds its own: EscritoresDoAno).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
};
