#pragma once
// The debt files: the public debt of the entity (debts inscribed, their balances
// and their month's movements, from the accounting product's integrated tables or
// the court module's, as the database's parameter says) and the active debt owed
// to the entity (tax and non-tax inscriptions and their collections), each row
// with the court's revenue code.
#include "generation/escritores/parametros_dividas.h"
#include "generation/framework/registroescritores.h"

#include <QString>

const QList<PacketField>& LayoutDividaPublica();
const QList<PacketField>& LayoutDividaPublicaSaldo();
const QList<PacketField>& LayoutMovimentoDividaPublica();
const QList<PacketField>& LayoutInscricaoDivAtivaNaoTribut();
const QList<PacketField>& LayoutInscricaoDivAtivaTribut();
const QList<PacketField>& LayoutExecucaoDivAtivaNaoTribut();
const QList<PacketField>& LayoutExecucaoDivAtivaTributaria();

// Registers the debt files under the layout year.
void RegistrarEscritoresDividas(TRegistroEscritores& registro, const TParametrosDividas& parametros = {});
