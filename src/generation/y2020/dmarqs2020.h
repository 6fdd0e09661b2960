#pragma once
// The 2020 layout year, which serves the exercises 2019 and 2020: its value, the
// 2021 value with the 2020 layout's differences (README.md in this folder lists
// them), and the module the program's start-up makes of it.
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

// The 2020 layout year's value (the factory's row of the exercise 2020).
const TAnoLayout& Ano2020();

// The module of the 2020 value the program's start-up makes (its creation order names it):
// no run uses it, it serves the criteria display of every exercise. A run's module, and
// every test's, comes from the factory or the value.
class TDmArqs_2020 : public TModuloAno
{
    Q_OBJECT
public:
    explicit TDmArqs_2020(const TAmbienteGeracao& ambiente, QObject* owner = nullptr)
        : TModuloAno(Ano2020(), ambiente, owner)
    {
    }

    // The selection criteria of a layout file of any exercise ("AGENCIA.XML") in the
    // observation window, editable: the text stored in TCE_AJUDA, or the built-in one, stored
    // on its first display. `base`: the database of the exercise; the module's when null. A
    // database error is raised before any window shows.
    void DemonstrarCriterio(const QString& Opcao, IBaseGeracao* base = nullptr)
    {
        criterios::Demonstrar(base ? *base : Base(), Opcao, QDate::currentDate());
    }
};
