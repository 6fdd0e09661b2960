#pragma once
// The planning files of the multi-year plan and the budget guidelines: PPA (the
// goals of every plan action for each plan year) and LDO (the first-year goals
// of the same actions). The planning load sends the plan as approved; the
// monthly load the actions the month's laws touched, with zero goals.
#include "generation/framework/dmarqs.h"

#include <QStringList>

struct TParametrosPlanejamento {
    // The plan's four years as the layout writes them (PPA_Exercicio).
    QStringList anosPlano;
};

const QList<PacketField>& LayoutPpa();
const QList<PacketField>& LayoutLdo();

TEscritorTabela EscritorPpa(const TDmArqs& modulo, const TParametrosPlanejamento& parametros);
TEscritorTabela EscritorLdo(const TDmArqs& modulo, const TParametrosPlanejamento& parametros);

// Registers PPA and LDO under the layout year.
void RegistrarEscritoresPlanejamento(TRegistroEscritores& registro, int ano, const TParametrosPlanejamento& parametros);
