#pragma once
// The generator module of the 2026 layout: the shared machinery with the 2026
// year's value (policy, dispatch table, families' parameters, the form's lists).
// It is the newest layout, written whole; older years derive from it.
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"

class TDmArqs_2026 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2026(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The layout year as one value.
    static const TAnoLayout& Ano();
    static const TPoliticaAno& Politica2026() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2026() { return Ano().despacho; }
    // Registers the 2026 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }

private:
    static TTabelaDespacho despacho();
};
