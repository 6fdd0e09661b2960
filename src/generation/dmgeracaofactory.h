#pragma once
// Gives the generator module of an exercise, from the table of the exercises
// this build generates and the values of their layout years.
#include "generation/escritores/anolayout.h"
#include "generation/framework/dmarqs.h"
#include "generation/framework/idmgeracao.h"

#include <QList>

class QObject;

// An exercise the build generates and the value of its layout year (2019 takes
// the 2020 value).
struct TLinhaAno
{
    int exercicio = 0;
    const TAnoLayout& (*valor)() = nullptr;
};

// A table of exercises and values: the accepted exercises are its rows.
class TTabelaAnos
{
public:
    explicit TTabelaAnos(QList<TLinhaAno> linhas) : m_linhas(std::move(linhas)) {}

    const QList<TLinhaAno>& Linhas() const { return m_linhas; }
    // The layout year of an exercise (its value's year), 0 when no row has it.
    int AnoLayout(int exercicio) const;
    // The value of a layout year; nullptr when no row gives it.
    const TAnoLayout* Valor(int anoLayout) const;
    // The value whose lists the form offers for an exercise: its own; for an
    // exercise without row (refused when it runs), the nearest newer row's, else
    // the newest's.
    const TAnoLayout& ValorDoFormulario(int exercicio) const;
    // A new module over the exercise's value, owned by `owner`; nullptr for an
    // exercise without row.
    IDmGeracao* Criar(int exercicio, QObject* owner, const TAmbienteGeracao& ambiente) const;

private:
    QList<TLinhaAno> m_linhas;
};

class TDmGeracaoFactory
{
public:
    TDmGeracaoFactory() = delete;

    // The build's table: one row per exercise, newest first.
    static const TTabelaAnos& Anos();

    // A new module for the exercise, owned by `Owner` (destroyed with it, not when
    // the caller lets the pointer go; with no owner the caller deletes it); nullptr
    // for an exercise the table lacks.
    static IDmGeracao* GetInstanciaDmGeracao(int Exercicio, QObject* Owner, const TAmbienteGeracao& Ambiente)
    {
        return Anos().Criar(Exercicio, Owner, Ambiente);
    }
    // The layout year of an exercise (2019 -> 2020), 0 when none.
    static int AnoLayout(int Exercicio) { return Anos().AnoLayout(Exercicio); }
    // The value of a layout year of the build; nullptr when the build lacks it.
    static const TAnoLayout* Valor(int AnoLayout) { return Anos().Valor(AnoLayout); }
    // The value whose lists the generation form offers for an exercise.
    static const TAnoLayout& ValorDoFormulario(int Exercicio) { return Anos().ValorDoFormulario(Exercicio); }
};
