#pragma once
// The bank files: the branches in use (AGENCIA), the accounts opened, closed and
// reactivated (CONTA_BANCARIA, CONTA_BANCARIA_INATIVA, CONTA_BANCARIA_REATIVADA),
// the documents of the closed accounts (CONTA_BANCARIA_INAT_DOCUMENTO) and the
// bank reconciliation (CONCILIACAO_BANCARIA).
//
// Every account file sends the same accounts (the entity's bank accounts, never
// the cash accounts of ledger 3111) and writes branch and account number by the
// same rule, given here once.
#include "generation/escritores/parametros_bancos.h"
#include "generation/framework/registroescritores.h"

#include <QString>

// Branch and account number as the account files write them. With the option
// "ZeroAEsquerdaNaContaBancaria" "S": the branch zero-filled to 10 and the account
// zero-filled to 16 with its last character after a "-" ("12345-6" gives
// 00000000012345-6); otherwise the branch's court code (or the branch) and the
// account as stored, cut to 10 and 16.
struct TAgenciaConta
{
    QString agencia;
    QString conta;
};
TAgenciaConta AgenciaContaBancaria(const QString& agencia, const QString& agenciaXml, const QString& contac,
                                   const QString& zeroAEsquerda);

const QList<PacketField>& LayoutAgencia();
const QList<PacketField>& LayoutContaBancaria();
// CONTA_BANCARIA with the account's nature of resources.
const QList<PacketField>& LayoutContaBancariaComNatureza();

// The court's nature of the resources an account holds (1 to 8), from its
// court ledger account (BALCO_TCE): a few accounts and account prefixes have
// their own nature, every other account is of nature 5.
int NaturezaRecursoConta(const QString& contaTce);
const QList<PacketField>& LayoutContaBancariaInativa();
const QList<PacketField>& LayoutContaBancariaReativada();
const QList<PacketField>& LayoutContaBancariaInatDocumento();
const QList<PacketField>& LayoutConciliacaoBancaria();
// CONCILIACAO_BANCARIA without the statement and reconciliation documents: the
// date first, then the sequence, the item, the amount and description, and the
// account's key last.
const QList<PacketField>& LayoutConciliacaoBancariaSemDocumentos();

// Registers the bank files under the layout year.
void RegistrarEscritoresBancos(TRegistroEscritores& registro, const TParametrosBancos& parametros = {});
