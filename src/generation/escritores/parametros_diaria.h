#pragma once
// What a layout year takes for the per-diem files (diaria.h) and the accounts of
// advances and per diems (prestacao.h): the beneficiary, the layout, the details
// that are per diems and the accounts' checks.
#include "generation/escritores/comum.h"

#include <QList>
#include <QStringList>

// What a year's layout takes for the per-diem files.
struct TParametrosDiaria {
    // A payroll number without digits names the beneficiary by the CPF.
    bool cpfSemDigitos = false;
    // The DIARIA fields in file order (the older LayoutDiariaSemJornada has no
    // working hours); empty gives the current layout.
    QList<PacketField> layoutDiaria;
    // PRESTACAO_ZIDUZE_DIARIA also sends the requests paid by a commitment of an
    // earlier exercise (DIARIA_EMPANT), under that commitment's number and year.
    bool prestacaoEmpenhosAnteriores = true;
    // PRESTACAO_ZIDUZE_DIARIA reports accounts not approved without a reason
    // (.00003); off, such a record goes without a finding.
    bool prestacaoMotivoNaoAprovacaoExigido = true;
    // The details of element 36 that are per diems (element 14 always is), for every
    // file of advances, per diems, their accounts and their requests.
    QStringList desdobrosDiaria36 = DesdobrosDiariaPadrao();
    // DIARIA.00006 of a post the court's table lacks names the payroll's post code
    // as the request keeps it (CARGOCODFOLHA); off, the court's form of it ("1234.56").
    bool cargoInvalidoComoGuardado = false;

    // The fields, each once (framework/camposparametros.h: a member missing here does not compile).
    template <class V>
    static constexpr void Campos(V&& v)
    {
        v("cpfSemDigitos", &TParametrosDiaria::cpfSemDigitos);
        v("layoutDiaria", &TParametrosDiaria::layoutDiaria);
        v("prestacaoEmpenhosAnteriores", &TParametrosDiaria::prestacaoEmpenhosAnteriores);
        v("prestacaoMotivoNaoAprovacaoExigido", &TParametrosDiaria::prestacaoMotivoNaoAprovacaoExigido);
        v("desdobrosDiaria36", &TParametrosDiaria::desdobrosDiaria36);
        v("cargoInvalidoComoGuardado", &TParametrosDiaria::cargoInvalidoComoGuardado);
    }

    bool operator==(const TParametrosDiaria&) const = default;
};
