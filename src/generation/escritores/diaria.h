#pragma once
// The per diems paid in the month (liquidations of per-diem commitments tied to a
// travel request, counted in the month a payment of their commitment was booked)
// and their annulments and reversals, for the assets load.
#include "generation/framework/dmarqs.h"

const QList<PacketField>& LayoutDiaria();
const QList<PacketField>& LayoutAnulacaoEstornoDiaria();

// Who receives a per diem: a servant by the request's payroll number (type 1, its
// digits zero-filled to 10), else anyone by the supplier's CPF (type 2). A payroll
// number without digits leaves type 2 with no identifier, or with the CPF when
// `cpfSemDigitos`.
struct TBeneficiarioDiaria {
    int tipo = 2;
    QString identificador;
};
TBeneficiarioDiaria BeneficiarioDiaria(const QString& matriculaFolha, const QString& cpf, bool cpfSemDigitos = false);

// What a year's layout takes for the per-diem files.
struct TParametrosDiaria {
    // A payroll number without digits names the beneficiary by the CPF.
    bool cpfSemDigitos = false;

    bool operator==(const TParametrosDiaria&) const = default;
};

// The court's post code of the payroll's post code: its digits, "1234.56" when six.
QString CargoDiaria(const QString& cargoFolha);

TEscritorTabela EscritorDiaria(const TDmArqs& modulo, const TParametrosDiaria& parametros = {});
TEscritorTabela EscritorAnulacaoEstornoDiaria(const TDmArqs& modulo, const TParametrosDiaria& parametros = {});

void RegistrarEscritoresDiaria(TRegistroEscritores& registro, int ano, const TParametrosDiaria& parametros = {});
