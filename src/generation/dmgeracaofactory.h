#pragma once
// Gives the generator module of an exercise's layout year.
#include "generation/framework/dmarqs.h"
#include "generation/idmgeracao.h"

class QObject;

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
};
