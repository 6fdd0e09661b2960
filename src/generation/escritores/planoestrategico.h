#pragma once
// The strategic side of the multi-year plan: the plan law, the objectives (one
// per programme), their organs, the initiatives (the programmes' projects and
// activities) and their court numbers, the goals and indicators and the link
// between indicators and initiatives. The planning load sends the whole plan;
// the monthly load what the month's laws added to it.
//
// Then the follow-ups of the same plan, sent in December (goals reached, the
// objectives' evaluation report, the indicators' current values), and the PPA
// execution of April, August and December, read from the exchange file the PPA
// execution screen writes in the data folder (PPAExecucao.XML).
#include "generation/escritores/parametros_planoestrategico.h"
#include "generation/framework/registroescritores.h"

#include <QList>
#include <QStringList>

// What the strategic plan's files take in a layout year: the plan's four years as
// the layout writes them (the last one ends the goals) and the year's parameters.
struct TPlanoEstrategicoDoAno
{
    QStringList anosPlano;
    TParametrosPlanoEstrategico planoEstrategico;
};

// Output layouts, fields in file order.
const QList<PacketField>& LayoutPlanoEstrategicoPpa();
const QList<PacketField>& LayoutPlanoEstrategicoObjetivo();
const QList<PacketField>& LayoutPlanoEstratObjetOrgao();
const QList<PacketField>& LayoutPlanoEstrategicoIniciativa();
const QList<PacketField>& LayoutIniciativaProjetoAtividade();
const QList<PacketField>& LayoutPlanoEstrategicoMeta();
const QList<PacketField>& LayoutPlanoEstrategicoIndicador();
const QList<PacketField>& LayoutPlanoEstratIndicInic();
const QList<PacketField>& LayoutPlanoEstratMetaAcompanham();
const QList<PacketField>& LayoutPlanoEstratObjetAcompanham();
const QList<PacketField>& LayoutPlanoEstratIndicAcompanham();
const QList<PacketField>& LayoutPpaExecucao();

// Registers the eight strategic-plan files, the three follow-ups and
// PPA_EXECUCAO under the layout year.
void RegistrarEscritoresPlanoEstrategico(TRegistroEscritores& registro, const TPlanoEstrategicoDoAno& parametros);
