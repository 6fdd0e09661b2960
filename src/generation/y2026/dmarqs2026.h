#pragma once
// The generator module of the 2026 layout: the shared machinery with the 2026
// year policy, the 2026 dispatch table and the writers registered for 2026.
#include "generation/framework/dmarqs.h"

class TDmArqs_2026 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2026(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    static const TPoliticaAno& Politica2026();
    static const TTabelaDespacho& Despacho2026();
    // Registers the 2026 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro);
};
