#pragma once
// Gives the generator module of an exercise's layout year, from the table of
// the layout years this build has.
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"
#include "generation/idmgeracao.h"

#include <QList>

class QObject;

// A layout year of the build: its value and its module.
struct TAnoModulo {
    int ano = 0;
    const TAnoLayout& (*valor)() = nullptr;
    TDmArqs* (*criar)(const TAmbienteGeracao& ambiente, QObject* owner) = nullptr;
};

class TDmGeracaoFactory {
public:
    TDmGeracaoFactory() = delete;

    // A new module for the exercise, owned by `Owner` (destroyed with it, not when
    // the caller lets the pointer go; with no owner the caller deletes it).
    // Exercises 2019 and 2020 share the 2020 module, 2021 to 2026 have one each;
    // any other exercise, or a layout year whose module this build lacks, gives
    // nullptr.
    static IDmGeracao* GetInstanciaDmGeracao(int Exercicio, QObject* Owner, const TAmbienteGeracao& Ambiente);

    // The layout year of an exercise (2019 -> 2020), 0 when none.
    static int AnoLayout(int Exercicio);

    // The layout years this build has, newest first.
    static const QList<TAnoModulo>& Anos();
    // The value of a layout year of the build; nullptr when the build lacks it.
    static const TAnoLayout* Valor(int AnoLayout);
    // The value whose lists the generation form offers for an exercise: its
    // layout year's; for an exercise whose module the build lacks (refused when
    // it runs), the nearest newer year's, else the newest.
    static const TAnoLayout& ValorDoFormulario(int Exercicio);
};
