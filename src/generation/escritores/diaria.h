#pragma once
// The per diems paid in the month (liquidations of per-diem commitments tied to a
// travel request, counted in the month a payment of their commitment was booked)
// and their annulments and reversals, for the assets load.
#include "generation/escritores/comum.h"
#include "generation/framework/dmarqs.h"

const QList<PacketField>& LayoutDiaria();
// The older per-diem layout: the trip's dates after the beneficiary, the amounts and
// the post's fields before the places and the purpose, the liquidation date last,
// and no working hours (CFPESSUG_JornadaTrabalho).
const QList<PacketField>& LayoutDiariaSemJornada();
const QList<PacketField>& LayoutAnulacaoEstornoDiaria();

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

// The court's post code of the payroll's post code: its digits, "1234.56" when six.
QString CargoDiaria(const QString& cargoFolha);

TEscritorTabela EscritorDiaria(const TDmArqs& modulo, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorAnulacaoEstornoDiaria(const TDmArqs& modulo, const TParametrosDiaria& parametros = {});

void RegistrarEscritoresDiaria(TRegistroEscritores& registro, int ano, const TParametrosDiaria& parametros = {});
