#pragma once
// What a layout year sets of the bank family's files (TParametrosBancos): the account
// and reconciliation field lists and the choices the writers behind bancos.h make; the
// year's value keeps it (anolayout.h).
#include "app/packet/datapacket.h"

#include <QList>

// What differs by layout year.
struct TParametrosBancos
{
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
