#include "generation/y2025/grupos2025.h"

#include "generation/escritores/previdencia.h"
#include "generation/framework/registroescritores.h"

// The pension fund's 2025 files are those of the 2026 layout, field for field
// and row for row: the shared family writes them. The 2025 layout lacks the
// actuarial result, the fee limit and the RN 12/2020 payroll, so those tags are
// not taken from it.
void RegistrarPrevidencia2025(TRegistroEscritores& familias, QStringList& tags)
{
    RegistrarEscritoresPrevidencia(familias, 2025);
    tags << QStringList{
        // contributions due, updated, annulled and paid
        QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
        QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"), QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
        // administration and investments
        QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), QStringLiteral("RPPS_INVESTIMENTO"),
        QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"),
        QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"), QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"),
        QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"), QStringLiteral("RPPS_REL_AVALIACAO_INVEST"),
        QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"), QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"),
        // public bonds
        QStringLiteral("RPPS_TITULOS_PUBLICOS"), QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),
        QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"), QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"),
        // instalment agreements and periodic contributions
        QStringLiteral("RPPS_PARCELAMENTO"), QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),
        QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
        QStringLiteral("RPPS_APORTE_PERIODICO_PGTO")};
}
