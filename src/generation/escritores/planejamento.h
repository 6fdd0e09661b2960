#pragma once
// The planning files of the multi-year plan and the budget guidelines: PPA (the
// goals of every plan action for each plan year) and LDO (the first-year goals
// of the same actions). The planning load sends the plan as approved; the
// monthly load the actions the month's laws touched, with zero goals.
#include "generation/escritores/parametros_planejamento.h"
#include "generation/framework/registroescritores.h"

#include <QStringList>

const QList<PacketField>& LayoutPpa();
const QList<PacketField>& LayoutLdo();

TEscritorTabela EscritorPpa(const TContextoRodada& rod, const TParametrosPlanejamento& parametros);
TEscritorTabela EscritorLdo(const TContextoRodada& rod, const TParametrosPlanejamento& parametros);

// LDO.XML from the plan module of the exercises before 2026 (PPA_CADASTRO,
// PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT): the plan's actions the guidelines law
// takes up, with the value and goal of the LDO's year in the planning load and
// zero values in the monthly one.
TDescricaoArquivo DescricaoLdoCadastroPpa(const TParametrosLdo& parametros);
// Which of the plan's four years (0-3) is the LDO's: the LDO's first year
// against that of the plan in force, both as the partition registered them; -1
// when the LDO year is outside the plan or there is no plan. `exercicioLdo`: the
// LDO's year (1900 without an LDO).
int AnoLdoNoPlano(TServicosEscrita& m, QString* exercicioLdo = nullptr);

// The month's load sends the alterations of the plan's goals made by the
// alteration laws: ALTERACAO_LDO for the first plan year, ALTERACAO_PPA for
// each of the four (`ppa`).
const QList<PacketField>& LayoutAlteracaoLdo();
const QList<PacketField>& LayoutAlteracaoPpa();
TEscritorTabela EscritorAlteracaoPlano(const TContextoRodada& rod, const TParametrosPlanejamento& parametros, bool ppa);

// Registers PPA, LDO and the plan alterations under the layout year (the annexes
// of the guidelines law, anexosldo.h, and the strategic plan files,
// planoestrategico.h, are families of their own).
void RegistrarEscritoresPlanejamento(TRegistroEscritores& registro, const TParametrosPlanejamento& parametros);
