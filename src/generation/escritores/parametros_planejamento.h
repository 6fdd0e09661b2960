#pragma once
// What a layout year takes for the plan files (planejamento.h): how LDO.XML reads
// the older plan module, and the plan's four years with it at registration.
#include <QStringList>

// How LDO.XML reads the plan module of the exercises before 2026 (the plan
// source CadastroPpa): the layouts that write it this way share one writer, and
// what one of them does otherwise is a field here.
struct TParametrosLdo
{
    // PPA_PARAMETRO.LDO_ZERO "S" of the partition keeps every action the
    // guidelines take up, with all its values "0.00"; off, the parameter is not
    // read.
    bool ldoZeroParametro = false;
    // An action whose value and goal of the LDO's year (the law's plus the
    // alterations in force) are both 0 is left out in every load; off, in the
    // planning load only.
    bool testeZeroEmTodaCarga = false;
    // January's load takes the plan law's actions (NV) and those included (IN)
    // by a law in force, as the other months take the included and altered ones
    // (IN, AL); off, every month takes the included and altered ones.
    bool janeiroComoNovo = false;
    // The monthly load sends each action's value and goal of the LDO's year as
    // they stand on the month's last day (the plan's plus the alterations in
    // force); off, "0.00".
    bool valoresNaCargaMensal = false;
    // The plan module's alteration files (ALTERACAO_PPA, ALTERACAO_LDO) select the
    // inclusions and alterations alone: an exclusion ('EX'), which they never
    // write, is no row of their query and takes no record number from the rows
    // after it (their law findings); off, the exclusions are read and passed over.
    bool alteracoesSemExclusoes = false;
    // The monthly load reads the actions in the order of their project/activity, then of their
    // law; off, of their law first.
    bool acoesMensaisPeloProjetoAtividade = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("ldoZeroParametro", &TParametrosLdo::ldoZeroParametro);
        v("testeZeroEmTodaCarga", &TParametrosLdo::testeZeroEmTodaCarga);
        v("janeiroComoNovo", &TParametrosLdo::janeiroComoNovo);
        v("valoresNaCargaMensal", &TParametrosLdo::valoresNaCargaMensal);
        v("alteracoesSemExclusoes", &TParametrosLdo::alteracoesSemExclusoes);
        v("acoesMensaisPeloProjetoAtividade", &TParametrosLdo::acoesMensaisPeloProjetoAtividade);
    }

    bool operator==(const TParametrosLdo&) const = default;
};

struct TParametrosPlanejamento
{
    // The plan's four years as the layout writes them (PPA_Exercicio); the plan
    // ends on the last day of the last one.
    QStringList anosPlano;
    // The plan module is the year's plan source (TPoliticaAno::fontePlano); read
    // from the older module's register (PPA_CADASTRO, PPA_PROGRAMA, PPA_ACOES),
    // the plan file leaves out a year without financial or physical goal (with
    // its warning) instead of writing it.
    TParametrosLdo ldo;

    bool operator==(const TParametrosPlanejamento&) const = default;
};
