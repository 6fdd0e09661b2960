#pragma once
// The contracts-and-agreements load: contractors and contracts, their
// apostilles, allocations, commitments and inspectors, their publications,
// follow-up reports and rescissions, and the agreements with their
// participants, publications and rescissions. The writers that send documents
// copy them beside the files under court names (framework/contratos.h).
#include "generation/framework/dmarqs.h"

const QList<PacketField>& LayoutContratado();
const QList<PacketField>& LayoutContrato();
const QList<PacketField>& LayoutContratoApostilamento();
const QList<PacketField>& LayoutContratoDotacao();
const QList<PacketField>& LayoutContratoEmpenho();
const QList<PacketField>& LayoutContratoFiscal();
const QList<PacketField>& LayoutConvenio();
const QList<PacketField>& LayoutPublicacaoContrato();
const QList<PacketField>& LayoutContratoAcompanhamento();
const QList<PacketField>& LayoutParalisacaoRescisaoContrato();
const QList<PacketField>& LayoutParticipanteConvenio();
const QList<PacketField>& LayoutPublicacaoConvenio();
const QList<PacketField>& LayoutRescisaoConvenio();

// Registers the family's files under the layout year.
void RegistrarEscritoresContratos(TRegistroEscritores& registro, int ano);
