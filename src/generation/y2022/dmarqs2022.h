#pragma once
// The 2022 layout year: its value, the 2023 value with the 2022 layout's differences
// (README.md in this folder lists them), and its module, the shared machinery
// over that value.
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

// The 2022 layout year's value (the factory's row of the exercise 2022).
const TAnoLayout& Ano2022();

// The module of the 2022 value, as the year's tests and the program's start-up name it.
class TDmArqs_2022 : public TModuloAno {
    Q_OBJECT
public:
    explicit TDmArqs_2022(const TAmbienteGeracao& ambiente, QObject* owner = nullptr)
        : TModuloAno(Ano2022(), ambiente, owner)
    {
    }

    // The layout year as one value.
    static const TAnoLayout& Ano() { return Ano2022(); }
    static const TPoliticaAno& Politica2022() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2022() { return Ano().despacho; }
    // Puts the 2022 writers in a table (a module builds its own: EscritoresDoAno).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
    // The module's own criteria table: the lines of a file ("PROGRAMA.XML", letter case
    // included) in the observation window, read-only; no table is read or written.
    static void DemonstrarCriterio(const QString& Opcao) { criterios::DemonstrarDoAno(2022, Opcao); }
};
