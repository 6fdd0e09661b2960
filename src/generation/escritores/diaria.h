#pragma once
// The per diems paid in the month (liquidations of per-diem commitments tied to a
// travel request, counted in the month a payment of their commitment was booked)
// and their annulments and reversals, for the assets load.
#include "generation/escritores/comum.h"
#include "generation/escritores/parametros_diariaseadiantamentos.h"
#include "generation/framework/registroescritores.h"

const QList<PacketField>& LayoutDiaria();
// The older per-diem layout: the trip's dates after the beneficiary, the amounts and
// the post's fields before the places and the purpose, the liquidation date last,
// and no working hours (CFPESSUG_JornadaTrabalho).
const QList<PacketField>& LayoutDiariaSemJornada();
const QList<PacketField>& LayoutAnulacaoEstornoDiaria();

// The court's post code of the payroll's post code: its digits, "1234.56" when six.
QString CargoDiaria(const QString& cargoFolha);

TEscritorTabela EscritorDiaria(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorAnulacaoEstornoDiaria(const TContextoRodada& rod, const TParametrosDiaria& parametros = {});

void RegistrarEscritoresDiaria(TRegistroEscritores& registro, const TParametrosDiaria& parametros = {});
