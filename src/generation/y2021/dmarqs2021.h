#pragma once
// The generator module of the 2021 layout: the shared machinery with the 2021
// year's value, which is the 2022 value with the 2021 layout's differences
// (README.md in this folder lists them).
#include "generation/escritores/anolayout.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

class TDmArqs_2021 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2021(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The layout year as one value.
    static const TAnoLayout& Ano();
    static const TPoliticaAno& Politica2021() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2021() { return Ano().despacho; }
    // Registers the 2021 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
    // The module's own criteria table: the lines of a file ("PROGRAMA.XML", letter case
    // included) in the observation window, read-only; no table is read or written.
    static void DemonstrarCriterio(const QString& Opcao) { criterios::DemonstrarDoAno(2021, Opcao); }
};
