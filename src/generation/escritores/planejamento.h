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

// The month's load sends the alterations of the plan's goals made by the
// alteration laws: ALTERACAO_LDO for the first plan year, ALTERACAO_PPA for
// each of the four (`ppa`).
const QList<PacketField>& LayoutAlteracaoLdo();
const QList<PacketField>& LayoutAlteracaoPpa();
TEscritorTabela EscritorAlteracaoPlano(const TDmArqs& modulo, const TParametrosPlanejamento& parametros, bool ppa);

// The approved LDO law of the partition as "nnnnn/yyyy", checked against the
// court's register for the run's entity (nature 06); empty when there is none.
// Records the law's findings.
QString LeiLdoVerificada(TDmArqs& m);

// The annexes of the guidelines law: fiscal goals, revenue waivers, their
// compensations and the fiscal risks (planning load).
const QList<PacketField>& LayoutLdoAmfMetaFiscal();
const QList<PacketField>& LayoutLdoAmfRenuncia();
const QList<PacketField>& LayoutLdoAmfCompensacao();
const QList<PacketField>& LayoutLdoArfPassivoRiscos();
void GerarLdoAmfMetaFiscal(TDmArqs& m);
void GerarLdoAmfRenuncia(TDmArqs& m);
void GerarLdoAmfCompensacao(TDmArqs& m);
void GerarLdoArfPassivoRiscos(TDmArqs& m);

// Registers PPA, LDO and the LDO annexes under the layout year.
void RegistrarEscritoresPlanejamento(TRegistroEscritores& registro, int ano, const TParametrosPlanejamento& parametros);
