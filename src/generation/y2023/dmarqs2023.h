#pragma once
// The generator module of the 2023 layout: the shared machinery with the 2023
// year's value, which is the 2024 value with the 2023 layout's differences
// (README.md in this folder lists them).
#include "generation/escritores/anolayout.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

class TDmArqs_2023 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2023(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The layout year as one value.
    static const TAnoLayout& Ano();
    static const TPoliticaAno& Politica2023() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2023() { return Ano().despacho; }
    // Registers the 2023 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
    // The module's own criteria table: the lines of a file ("PROGRAMA.XML", letter case
    // included) in the observation window, read-only; no table is read or written.
    static void DemonstrarCriterio(const QString& Opcao) { criterios::DemonstrarDoAno(2023, Opcao); }
};
