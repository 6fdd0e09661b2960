#pragma once
// The bank files: the branches in use (AGENCIA), the accounts opened, closed and
// reactivated (CONTA_BANCARIA, CONTA_BANCARIA_INATIVA, CONTA_BANCARIA_REATIVADA),
// the documents of the closed accounts (CONTA_BANCARIA_INAT_DOCUMENTO) and the
// bank reconciliation (CONCILIACAO_BANCARIA).
//
// Every account file sends the same accounts (the entity's bank accounts, never
// the cash accounts of ledger 3111) and writes branch and account number by the
// same rule, given here once.
#include "generation/framework/dmarqs.h"

#include <QString>

// Branch and account number as the account files write them. With the option
// "ZeroAEsquerdaNaContaBancaria" "S": the branch zero-filled to 10 and the account
// zero-filled to 16 with its last character after a "-" ("12345-6" gives
// 00000000012345-6); otherwise the branch's court code (or the branch) and the
// account as stored, cut to 10 and 16.
struct TAgenciaConta {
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

// What differs by layout year.
struct TParametrosBancos {
    // CONTA_BANCARIA sends, in every load, the accounts opened in the run's
    // month of the exercise, an opening on 01/01/2009 left out (the initial
    // load, of month "00", sends none); off: the initial load sends the
    // accounts open on 1 January, the other loads those opened in the month.
    bool contasAbertasNoMesEmTodaCarga = false;
    // December's CONCILIACAO_BANCARIA names the statement and reconciliation
    // documents only when their PDF is there (off: a document row is named even
    // without its PDF).
    bool nomeConciliacaoSoComPdf = false;
    // The CONTA_BANCARIA fields in file order; empty gives the current layout. The
    // older LayoutContaBancariaComNatureza carries the account's nature of resources
    // (CCBCO_NaturezaRecurso, NaturezaRecursoConta) before the court ledger account,
    // the opening date after the type.
    QList<PacketField> layoutContaBancaria;
    // The CONCILIACAO_BANCARIA fields in file order; empty gives the current layout.
    // The older LayoutConciliacaoBancariaSemDocumentos names no documents (no PDF
    // fields): December's statement and reconciliation documents are then neither
    // read nor exported.
    QList<PacketField> layoutConciliacao;
    // The monthly CONCILIACAO_BANCARIA ends with the check of each account's
    // ledger balance against its reconciled balance (CONCILIACAO_BANCARIA.0003).
    bool conciliacaoConfereSaldos = true;
    // In the monthly CONCILIACAO_BANCARIA a pending debit (group 2) whose
    // credit exceeds its debit is a pending credit: occurrence type "2" and the
    // amount's sign reversed (debit 10, credit 30: type 2, 20.00); off, it stays
    // type "4" with the negative amount.
    bool conciliacaoCreditoNegativoComoOcorrencia2 = false;
    // CONTA_BANCARIA_INAT_DOCUMENTO names each document by the default name
    // ("CCBCOID_" + year + month + "_" + the account's code in five digits +
    // ".PDF") and reads and exports no document of the account.
    bool inatDocumentoSoNomePadrao = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("contasAbertasNoMesEmTodaCarga", &TParametrosBancos::contasAbertasNoMesEmTodaCarga);
        v("nomeConciliacaoSoComPdf", &TParametrosBancos::nomeConciliacaoSoComPdf);
        v("layoutContaBancaria", &TParametrosBancos::layoutContaBancaria);
        v("layoutConciliacao", &TParametrosBancos::layoutConciliacao);
        v("conciliacaoConfereSaldos", &TParametrosBancos::conciliacaoConfereSaldos);
        v("conciliacaoCreditoNegativoComoOcorrencia2", &TParametrosBancos::conciliacaoCreditoNegativoComoOcorrencia2);
        v("inatDocumentoSoNomePadrao", &TParametrosBancos::inatDocumentoSoNomePadrao);
    }

    bool operator==(const TParametrosBancos&) const = default;
};

// Registers the bank files under the layout year.
void RegistrarEscritoresBancos(TRegistroEscritores& registro, int ano, const TParametrosBancos& parametros = {});
