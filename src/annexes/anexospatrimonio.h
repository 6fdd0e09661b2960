#pragma once
// The asset annexes: XXVI, assets acquired in the month (by the origin letters the user ticks),
// and XXVII, assets written off in a span of months. The entity is the one of the asset's
// department (PT_CADPATD.EMPRESA_DES).
#include "annexes/anexoslicitacao.h"
#include "app/relatorio/modelo.h"

#include <QString>
#include <QStringList>

namespace orvek::app {
class TClientDataSet;
}

namespace orvek::anexos {

// The origin letters of the acquisition dialog, in its order ("C" purchases first).
const QStringList& OrigensAquisicao();
// The text an origin letter prints as (any letter without its own text, or none, is "COMPRA").
QString FormaAquisicao(const QString& origem);

// Opens annex XXVI's dataset on the month's acquisitions; `origens` the ticked letters (none:
// every origin). EEvError for a letter that is not an origin.
void AbreAnexoXXVI(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p, const QStringList& origens);
// Opens annex XXVII's dataset on the span's write-offs.
void AbreAnexoXXVII(app::TClientDataSet& cds, const PedidoAnexoPeriodo& p);

relatorio::LayoutRelatorio LayoutAnexoXXVI();
relatorio::LayoutRelatorio LayoutAnexoXXVII();

} // namespace orvek::anexos
