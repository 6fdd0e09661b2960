#pragma once
// The generator module of the 2022 layout: the shared machinery with the 2022
// year's value, which is the 2023 value with the 2022 layout's differences
// (README.md in this folder lists them).
#include "generation/escritores/anolayout.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

class TDmArqs_2022 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2022(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The layout year as one value.
    static const TAnoLayout& Ano();
    static const TPoliticaAno& Politica2022() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2022() { return Ano().despacho; }
    // Registers the 2022 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
    // The module's own criteria table: the lines of a file ("PROGRAMA.XML", letter case
    // included) in the observation window, read-only; no table is read or written.
    static void DemonstrarCriterio(const QString& Opcao) { criterios::DemonstrarDoAno(2022, Opcao); }
};
