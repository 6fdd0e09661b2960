#pragma once
// The periodic contributions (18.19) and their payments (18.20): the contribution's amount
// read for a payment, the month test of a payment and the contribution types.
#include "platform/decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The contribution (entity, exercise, month 1..12, type 1..4) of ZOVEV_RPPS_APORTE in the
// session's partition; its VALOR (0 when null), or nothing when there is none.
std::optional<Decimal> ValorAporte(app::TFDConnection& conn, int empresa, int exercicio, int mes, int tipo);
// Whether such a contribution exists.
bool AporteCadastrado(app::TFDConnection& conn, int empresa, int exercicio, int mes, int tipo);

// A payment dated before its competence month ("yyyymm" compared with exercise and month).
bool PagamentoAntesDaCompetencia(const QDate& pagamento, int exercicio, int mes);

// "1 - Bens" ... with the lookup's short text for 4 when curto.
QString TipoAporteTexto(int tipo, bool curto);

} // namespace orvek::entry
