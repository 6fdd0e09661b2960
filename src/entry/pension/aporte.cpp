/*
 * Looks up one monthly contribution and answers the small questions a payment raises about it.
 * ValorAporte does the reading and AporteCadastrado reduces its result to yes or no; nothing is
 * cached, so each call queries again.
 */
#include "entry/pension/aporte.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

namespace orvek::entry {

using namespace orvek::app;

namespace {

// The ok flag matters because toInt gives 0 for empty or non-numeric text, which would otherwise
// equal n = 0.
bool mesmo(const fb::Value& v, int n)
{
    bool ok = false;
    return v.toStringOrEmpty().trimmed().toInt(&ok) == n && ok;
}

} // namespace

std::optional<Decimal> ValorAporte(TFDConnection& conn, int empresa, int exercicio, int mes, int tipo)
{
    // EXERCICIO and MES are kept as text ("2024", "03"): matched as the numbers they hold
    TFDQuery q(&conn);
    q.setSQL(QStringLiteral("SELECT VALOR, EXERCICIO, MES, TIPO_APORTE FROM ZOVEV_RPPS_APORTE WHERE EMPRESA = :EMPRESA"));
    q.setParam(QStringLiteral("EMPRESA"), fb::Value(empresa));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        if (mesmo(q.value(QStringLiteral("EXERCICIO")), exercicio) && mesmo(q.value(QStringLiteral("MES")), mes)
            && mesmo(q.value(QStringLiteral("TIPO_APORTE")), tipo)) {
            // The first matching row wins. A null amount comes back as 0, which AporteCadastrado
            // still counts as registered; nullopt means no row matched.
            const fb::Value v = q.value(QStringLiteral("VALOR"));
            return v.isNull() ? Decimal::fromInt(0) : v.toDecimal();
        }
    }
    return std::nullopt;
}

bool AporteCadastrado(TFDConnection& conn, int empresa, int exercicio, int mes, int tipo)
{
    return ValorAporte(conn, empresa, exercicio, mes, tipo).has_value();
}

bool PagamentoAntesDaCompetencia(const QDate& pagamento, int exercicio, int mes)
{
    // 15/02/2024 against 2024 and 3 is 202402 < 202403, so true; any day of March 2024 gives
    // false. A null date counts as 0 and so as earlier.
    return pagamento.year() * 100 + pagamento.month() < exercicio * 100 + mes;
}

QString TipoAporteTexto(int tipo, bool curto)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("1 - Bens");
    case 2:
        return QStringLiteral("2 - Recursos financeiros");
    case 3:
        return QStringLiteral("3 - Direitos");
    case 4:
        return curto ? QStringLiteral("4 - Demais ativos") : QStringLiteral("4 - Demais ativos de qualquer natureza");
    default:
        return QString();
    }
}

} // namespace orvek::entry
