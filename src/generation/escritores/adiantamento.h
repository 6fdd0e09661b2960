#pragma once
// The cash advances granted to servants in the month (commitments of the advance
// kind that are not per diems) and the returns of unspent advances, for the
// assets load. The servant is named by the registration number of the supplier
// record, or by the one its history gives for the end of the month.
#include "generation/escritores/comum.h"
#include "generation/escritores/parametros_diariaseadiantamentos.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutAdiantamento();
const QList<PacketField>& LayoutDevolucaoAdiantamento();

// The registration number of a servant at the end of the month, as a select-list
// item MATRICULA_HIST: of the supplier row `desfor`, the number of the history
// period that ends on or after that day and soonest; the day bound in `p`.
QString SqlMatriculaHistorica(const TContextoRodada& rod, TContextoArquivo& arq, const QString& desfor, QVariantList& p);

// Of the year's per-diem parameters: the details of element 36 that are per diems, not
// advances, and whether the registration history is read.
TEscritorTabela EscritorAdiantamento(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorDevolucaoAdiantamento(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});

void RegistrarEscritoresAdiantamento(TRegistroEscritores& registro, const TParametrosDiaria& parametros = {});
