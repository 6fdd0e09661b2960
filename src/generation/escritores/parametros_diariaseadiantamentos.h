#pragma once
// What a layout year takes for the per-diem files (diaria.h) and the accounts of
// advances and per diems (prestacao.h): the beneficiary, the layout, the details
// that are per diems and the accounts' checks.
#include "generation/escritores/comum.h"

#include <QList>
#include <QStringList>

// What a year's layout takes for the per-diem files.
struct TParametrosDiaria
{
    // A payroll number without digits names the beneficiary by the CPF (DIARIA and
    // ANULACAO_ESTORNO_DIARIA); off, such a beneficiary has type 2 and no identification.
    bool cpfSemDigitos = false;
    // The same for PRESTACAO_ZIDUZE_DIARIA.
    bool prestacaoCpfSemDigitos = true;
    // DIARIA checks the purpose (.00004) before the post (.00005/.00006); off, after it.
    bool objetivoAntesDoCargo = true;
    // DIARIA's days and amount leave out the annulled lines (TIPOSOLIC 'AN'); off, every
    // line of the request counts.
    bool diariaSemLinhasAnuladas = true;
    // ANULACAO_ESTORNO_DIARIA takes the negative liquidations of the requests whose
    // commitment was paid in the month; off, the negative liquidations dated in the month.
    bool anulacaoPeloPagamento = true;
    // The DIARIA fields in file order (the older LayoutDiariaSemJornada has no
    // working hours); empty gives the current layout.
    QList<PacketField> layoutDiaria;
    // PRESTACAO_ZIDUZE_DIARIA also sends the requests paid by a commitment of an
    // earlier exercise (DIARIA_EMPANT), under that commitment's number and year.
    bool prestacaoEmpenhosAnteriores = true;
    // PRESTACAO_ZIDUZE_DIARIA in the order of the commitment's year and number; off, in
    // the order of the request's first liquidation on its commitment.
    bool prestacaoPeloEmpenho = true;
    // PRESTACAO_ZIDUZE_DIARIA reports accounts not approved without a reason
    // (.00003); off, such a record goes without a finding.
    bool prestacaoMotivoNaoAprovacaoExigido = true;
    // The details of element 36 that are per diems (element 14 always is), for every
    // file of advances, per diems, their accounts and their requests.
    QStringList desdobrosDiaria36 = DesdobrosDiariaPadrao();
    // DIARIA.00006 of a post the court's table lacks names the payroll's post code
    // as the request keeps it (CARGOCODFOLHA); off, the court's form of it ("1234.56").
    bool cargoInvalidoComoGuardado = false;
    // ADIANTAMENTO and DEVOLUCAO_ADIANTAMENTO name the servant by the registration history's
    // number for the end of the month when there is one (MATRICULA_DESFOR); off, by the
    // creditor's registration alone.
    bool adiantamentoMatriculaHistorica = true;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("cpfSemDigitos", &TParametrosDiaria::cpfSemDigitos);
        v("prestacaoCpfSemDigitos", &TParametrosDiaria::prestacaoCpfSemDigitos);
        v("objetivoAntesDoCargo", &TParametrosDiaria::objetivoAntesDoCargo);
        v("diariaSemLinhasAnuladas", &TParametrosDiaria::diariaSemLinhasAnuladas);
        v("anulacaoPeloPagamento", &TParametrosDiaria::anulacaoPeloPagamento);
        v("layoutDiaria", &TParametrosDiaria::layoutDiaria);
        v("prestacaoEmpenhosAnteriores", &TParametrosDiaria::prestacaoEmpenhosAnteriores);
        v("prestacaoPeloEmpenho", &TParametrosDiaria::prestacaoPeloEmpenho);
        v("prestacaoMotivoNaoAprovacaoExigido", &TParametrosDiaria::prestacaoMotivoNaoAprovacaoExigido);
        v("desdobrosDiaria36", &TParametrosDiaria::desdobrosDiaria36);
        v("cargoInvalidoComoGuardado", &TParametrosDiaria::cargoInvalidoComoGuardado);
        v("adiantamentoMatriculaHistorica", &TParametrosDiaria::adiantamentoMatriculaHistorica);
    }

    bool operator==(const TParametrosDiaria&) const = default;
};
