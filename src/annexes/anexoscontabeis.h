#pragma once
// The monthly annexes printed from the accounting tables: the trial balances of the financial
// and budget systems (II, III), transfers granted and received (IV, V), extra-budgetary
// withholdings (VI), advances (IX), per diems (X), agreement amendments (XXI) and agreement
// transfers (XXII). Each member is its layout and its query; the annex module runs them through
// its print frame.
#include "annexes/layoutanexo.h"
#include "app/relatorio/modelo.h"

#include <QString>

#include <functional>

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::anexos {

struct MembroContabil
{
    NomesAnexo nomes;
    // Whether errors reach the screen re-worded with the annex number.
    bool envolveErros = true;
    relatorio::LayoutRelatorio (*layout)() = nullptr;
};

// The member of an annex ("II", "IV", ...), or nullptr when it is not one of these.
const MembroContabil* MembroContabilDe(const QString& romano);

struct PedidoContabil
{
    int entidade = 0;        // 0: every entity
    bool analiticas = false; // annex II: only the financial accounts of the patrimonial group
};

// The member's query. Values are bound by name: :MES (month number), :ANO (exercise), :EMPRESA
// (entity) and, for annex IX, :PRAZO (the month's last day as text).
QString ConsultaContabil(const QString& romano, const PedidoContabil& pedido);

// The columns of the trial balances' totals, one per money column ("TOT" + column).
inline constexpr const char* kValoresBalancete[]
    = {"SALDOINICIALDEBITO", "SALDOINICIALCREDITO", "DEBITOMES",        "DEBITOATE",
       "CREDITOMES",         "CREDITOATE",          "SALDOFINALDEBITO", "SALDOFINALCREDITO"};

// Annexes II and III: fills the TOT* columns of each row with what the row adds to the totals.
// The accounts of the listing are a tree, so the totals add each class row ("10000" .. "80000")
// once and nothing else; with only analytic accounts listed (no class row) each row adds once.
void MarcaTotaisBalancete(app::TClientDataSet& cds, bool analiticas);

} // namespace orvek::anexos
