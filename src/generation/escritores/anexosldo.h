#pragma once
// The annexes of the guidelines law in the planning load: the fiscal goals, the
// revenue waivers and expense increases, the waivers' compensations and the
// fiscal risks.
#include "generation/escritores/parametros_anexosldo.h"
#include "generation/framework/registroescritores.h"

#include <QList>

// The annexes of the guidelines law: fiscal goals, revenue waivers, their
// compensations and the fiscal risks (planning load).
const QList<PacketField>& LayoutLdoAmfMetaFiscal();
const QList<PacketField>& LayoutLdoAmfRenuncia();
const QList<PacketField>& LayoutLdoAmfCompensacao();
const QList<PacketField>& LayoutLdoArfPassivoRiscos();

// Registers the four annexes under the layout year.
void RegistrarEscritoresAnexosLdo(TRegistroEscritores& registro, const TParametrosAnexosLdo& parametros);
