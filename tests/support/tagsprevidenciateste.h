#pragma once
// For the tests of the layout years (header-only; the libraries do not use it): the
// court's names of the pension-fund files, spelt once for every year's cases.
#include <QString>

namespace tagsrpps {

inline const QString Devido = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO");
inline const QString Anulacao = QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL");
inline const QString Pago = QStringLiteral("RPPS_CONTRIB_PREVID_PAGO");
inline const QString AtualMulta = QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT");
inline const QString Despesas = QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS");
inline const QString AnulacaoParcelamento = QStringLiteral("RPPS_PARCELAMENTO_ANULACAO");
// The periodic contribution up to 2021, and its registration from 2022 on.
inline const QString AportePeriodico = QStringLiteral("RPPS_APORTE_PERIODICO");
inline const QString AporteInscricao = QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC");
inline const QString Investimento = QStringLiteral("RPPS_INVESTIMENTO");
inline const QString Rentabilidade = QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD");
inline const QString DocumentoTitulo = QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO");
inline const QString MovimentacaoTitulo = QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO");

} // namespace tagsrpps
