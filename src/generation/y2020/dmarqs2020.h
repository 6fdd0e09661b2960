#pragma once
// The generator module of the 2020 layout, which serves the exercises 2019 and
// 2020: the shared machinery with the 2020 year's value, which is the 2021 value
// with the 2020 layout's differences (README.md in this folder lists them).
#include "generation/escritores/anolayout.h"
#include "generation/framework/criterios.h"
#include "generation/framework/dmarqs.h"

class TDmArqs_2020 : public TDmArqs {
    Q_OBJECT
public:
    explicit TDmArqs_2020(const TAmbienteGeracao& ambiente, QObject* owner = nullptr);

    // The layout year as one value.
    static const TAnoLayout& Ano();
    static const TPoliticaAno& Politica2020() { return Ano().politica; }
    static const TTabelaDespacho& Despacho2020() { return Ano().despacho; }
    // Registers the 2020 writers (once per registry).
    static void RegistrarEscritores(TRegistroEscritores& registro) { RegistrarAnoLayout(registro, Ano()); }
    // The selection criteria of a layout file of any exercise ("AGENCIA.XML") in the
    // observation window, editable: the text stored in TCE_AJUDA, or the built-in one, stored
    // on its first display. `base`: the database of the exercise; the module's when null. A
    // database error is raised before any window shows.
    void DemonstrarCriterio(const QString& Opcao, IBaseGeracao* base = nullptr)
    {
        criterios::Demonstrar(base ? *base : Base(), Opcao, QDate::currentDate());
    }
};
