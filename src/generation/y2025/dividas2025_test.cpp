// The public-debt movements of the 2025 layout on a real database (testdata/dividas2025):
// the month's movements of the court module's tables against the golden typed by hand
// from the 2025 field table (testdata/dividas2025/gabaritos.py); with the switch set back
// to 2026's value, which the 2025 expectation must fail.
#include "support/caminhosteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dividas2025 {

namespace {

const QString Dados = ORVEK_DADOS_TESTE("/dividas2025/");

using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

// The month's debt movements reach a liquidation's commitment by its PKEMP and the commitment's
// budget line by its FICHA, within the partition, so a commitment whose surrogate links were
// never filled is sent; with the links (2026's value) neither its liquidation nor its payment
// (no budget line, so no entity) goes.
TEST(Dividas2025, DebtMovementsReachTheCommitmentAndItsBudgetLineByTheirNaturalKeys)
{
    const teste2024::CargaFixture marco{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")},
                                        {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(QStringLiteral("2025"), Dados + QStringLiteral("dividas.sql"));
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.dividas.movimentoModuloPorChaveNatural = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(marco, QStringLiteral("mensal"), mudanca)));
        EXPECT_EQ(r.rodada.achados(), QStringList());
        if (alterado) {
            const QByteArray arquivo = r.rodada.arquivo(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML"));
            EXPECT_TRUE(arquivo.contains("<ROWDATA></ROWDATA>")) << arquivo.toStdString();
        } else {
            teste2024::ConferirGabarito(r.rodada, Dados, QStringLiteral("mensal"), QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"));
        }
    }
}

// The integrated debt's balances go under the debt number NDIV alone, though debt 7 has the
// court sequence 15 (which DIVIDA_PUBLICA sends): one row per debt of the month with the
// sum of its instalments' current balances and the count of every instalment, whatever its
// balance. With 2026's value the debt with a court sequence goes as 15.
TEST(Dividas2025, IntegratedBalancesAreNumberedByTheDebtNumberAlone)
{
    const teste2024::CargaFixture marco{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DIVIDA_PUBLICA_SALDO")},
                                        {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(QStringLiteral("2025"), Dados + QStringLiteral("saldo_integrado.sql"));
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.dividas.saldoNumeradoPorNdiv = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(marco, QStringLiteral("saldo"), mudanca)));
        const QByteArray arquivo = r.rodada.arquivo(QStringLiteral("DIVIDA_PUBLICA_SALDO.XML"));
        EXPECT_EQ(arquivo.count("<ROW "), 2) << arquivo.toStdString();
        const QByteArray comSequencia = QByteArray("<ROW DVPB_NumSequencial=\"") + (alterado ? "15" : "7")
                                        + "\" DVPBS_Saldo=\"300.00\" DVPBS_QtdeParcelasRestantes=\"2\"/>";
        EXPECT_TRUE(arquivo.contains(comSequencia)) << arquivo.toStdString();
        EXPECT_TRUE(arquivo.contains("<ROW DVPB_NumSequencial=\"8\" DVPBS_Saldo=\"50.00\" DVPBS_QtdeParcelasRestantes=\"1\"/>"))
            << arquivo.toStdString();
    }
}

// An integrated debt's payment (entry '4') takes its organ and unit from the commitment's
// budget line (organ 02, unit "0" + "01"), whatever line the movement itself names (line 60,
// organ 09): one record of type 4, 500.00, instalment 1 due 15/03, commitment 123 of 2025.
// With 2026's value the movement's own line gives organ 09 and unit 003.
TEST(Dividas2025, AnIntegratedPaymentTakesTheCommitmentsBudgetLine)
{
    const teste2024::CargaFixture marco{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")},
                                        {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(QStringLiteral("2025"), Dados + QStringLiteral("pagamento_integrado.sql"));
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.dividas.movimentoPagoPelaFichaDoEmpenho = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(marco, QStringLiteral("pagamento"), mudanca)));
        const QByteArray arquivo = r.rodada.arquivo(QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA.XML"));
        EXPECT_EQ(arquivo.count("<ROW "), 1) << arquivo.toStdString();
        const QByteArray registro = QByteArray("<ROW DVPB_NumSequencial=\"9\" MDVPB_Data=\"15/03/2025\" MDVPB_Tipo=\"4\" "
                                               "MDVPB_NumSequencial=\"1\" MDVPB_Valor=\"500.00\" MDVPB_NumParcela=\"1\" "
                                               "MDVPB_DataVencimento=\"15/03/2025\" ORG_Codigo=\"")
                                    + (alterado ? "09\" UNOR_Codigo=\"003" : "02\" UNOR_Codigo=\"001")
                                    + "\" EMP_Numero=\"000123/2025\"/>";
        EXPECT_TRUE(arquivo.contains(registro)) << arquivo.toStdString();
    }
}

} // namespace

} // namespace teste_dividas2025
