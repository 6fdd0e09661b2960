#pragma once
// The debt files: the active debt owed to the entity (tax and non-tax
// inscriptions and their collections), each row with the court's revenue code.
#include "generation/framework/dmarqs.h"

#include <QString>

const QList<PacketField>& LayoutInscricaoDivAtivaNaoTribut();
const QList<PacketField>& LayoutInscricaoDivAtivaTribut();
const QList<PacketField>& LayoutExecucaoDivAtivaNaoTribut();
const QList<PacketField>& LayoutExecucaoDivAtivaTributaria();

// Registers the debt files under the layout year.
void RegistrarEscritoresDividas(TRegistroEscritores& registro, int ano);
