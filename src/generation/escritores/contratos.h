#pragma once
// The contracts-and-agreements load: contractors and contracts, their
// apostilles, allocations, commitments and inspectors, their publications,
// follow-up reports and rescissions, and the agreements with their
// participants, publications and rescissions. The writers that send documents
// copy them beside the files under court names (framework/contratos.h).
#include "generation/escritores/parametros_contratos.h"
#include "generation/framework/registroescritores.h"
#include "generation/framework/fonterecurso.h"

const QList<PacketField>& LayoutContratado();
const QList<PacketField>& LayoutContrato();
// The contract layout that also names the legal-opinion author (CONT_NomeRespJuridico,
// CONT_NumOAB) and carries the empty competition fields (CONC_Numero, CONC_Tipo).
const QList<PacketField>& LayoutContratoComResponsavelJuridico();
const QList<PacketField>& LayoutContratoApostilamento();
const QList<PacketField>& LayoutContratoDotacao();
// The allocations' layout with the year's source of resources last (fonterecurso::Campos).
QList<PacketField> LayoutContratoDotacao(const TFonteRecurso& fonte);
const QList<PacketField>& LayoutContratoEmpenho();
const QList<PacketField>& LayoutContratoFiscal();
const QList<PacketField>& LayoutConvenio();
const QList<PacketField>& LayoutPublicacaoContrato();
const QList<PacketField>& LayoutContratoAcompanhamento();
const QList<PacketField>& LayoutParalisacaoRescisaoContrato();
const QList<PacketField>& LayoutParticipanteConvenio();
const QList<PacketField>& LayoutPublicacaoConvenio();
const QList<PacketField>& LayoutRescisaoConvenio();
const QList<PacketField>& LayoutContratadoCertidao();
const QList<PacketField>& LayoutParticipanteConvenioCertidao();
const QList<PacketField>& LayoutPrestacaoZiduzeConvenio();

// Registers the family's files under the layout year.
void RegistrarEscritoresContratos(TRegistroEscritores& registro, const TParametrosContratos& parametros = {});
// The certificates and the agreements' rendering of accounts (contratos_certidoes.cpp).
void RegistrarCertidoesEPrestacaoConvenio(TRegistroEscritores& registro);
