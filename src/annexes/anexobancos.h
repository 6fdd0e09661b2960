#pragma once
// Annex XXVIII: per bank account the available balance, the financial investments and the
// reconciled bank balance at the month's last day, with each account's balances broken down by
// funding source and a total per funding source.
//
// A detail's ledger code (BALCO_ZEVA) classes its cash-book entries: "3114..." investments,
// "3111..." (cash) neither column, any other code the available balance; an entry whose detail
// has no code counts nowhere. The reconciled balance is the bank balance (SALDOBANCO) of the
// reconciliation's line 5; it stands once per account, on its first source line.
#include "app/relatorio/modelo.h"

#include <QDate>
#include <QString>

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::anexos {

struct PedidoAnexoXXVIII
{
    QDate data;       // the cut-off: the month's last day
    int entidade = 0; // DESCON.EMPRESA, 0 all
};

// The account balances (cdsAnexoXXVIII) and the balances per account and source
// (cdsAnexoXXVIII_Det), both datasets with their provider set.
void AbreAnexoXXVIII(app::TClientDataSet& contas, app::TClientDataSet& det, const PedidoAnexoXXVIII& p);

// Rebuilds cdsFR (one line per account and source, the account's reconciled balance on its
// first line) and cdsFR_TOT (one line per source, in source order) from the two datasets.
void MontaFontesXXVIII(app::TClientDataSet& contas, app::TClientDataSet& det, app::TClientDataSet& fr,
                       app::TClientDataSet& frTot);

// The source fields, in key order.
const QStringList& CamposFonteXXVIII();

relatorio::LayoutRelatorio LayoutAnexoXXVIII();
// Element names: the sub-report under each account, and the labels of the per-source totals
// ("ppTotFR" + DISPONIVEL / APLICACAO / CONCILIADO).
inline constexpr const char* kSubContaXXVIII = "ppSubReport1";
inline constexpr const char* kTotalFonteXXVIII = "ppTotFR";

} // namespace orvek::anexos
