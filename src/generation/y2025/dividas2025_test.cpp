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

// March's run of the file `arquivo` on the fixture `fixtura`, first with the 2025 value, then
// with `mudanca` giving the switch 2026's value (`alterado`): the file has `linhas` rows each
// time (-1: not counted) and `conferir` checks the run and the file's bytes.
void MarcoEm2025EComO2026(const char* arquivo, const char* fixtura, const char* subpasta, int linhas,
                          const std::function<void(TAnoLayout&)>& mudanca,
                          const std::function<void(const teste2024::RodadaFixture&, const QByteArray& xml, bool alterado)>& conferir)
{
    const teste2024::CargaFixture marco{"", TiposCarga::CargaMensal, "03", "1", {QString::fromLatin1(arquivo)}, {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's value" : "2025");
        teste2024::RodadaFixture r(QStringLiteral("2025"), Dados + QString::fromLatin1(fixtura));
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(marco, QString::fromLatin1(subpasta),
                                                                                       MudancaSe(alterado, mudanca))));
        const QByteArray xml = r.rodada.arquivo(QString::fromLatin1(arquivo) + QStringLiteral(".XML"));
        if (linhas >= 0) {
            EXPECT_EQ(xml.count("<ROW "), linhas) << xml.toStdString();
        }
        conferir(r, xml, alterado);
    }
}

// The month's debt movements reach a liquidation's commitment by its PKEMP and the commitment's
// budget line by its FICHA, within the partition, so a commitment whose surrogate links were
// never filled is sent; with the links (2026's value) neither its liquidation nor its payment
// (no budget line, so no entity) goes.
TEST(Dividas2025, DebtMovementsReachTheCommitmentAndItsBudgetLineByTheirNaturalKeys)
{
    MarcoEm2025EComO2026(
        "MOVIMENTO_DIVIDA_PUBLICA", "dividas.sql", "mensal", -1,
        [](TAnoLayout& v) { v.familias.dividas.movimentoModuloPorChaveNatural = false; },
        [](const teste2024::RodadaFixture& r, const QByteArray& arquivo, bool alterado) {
            EXPECT_EQ(r.rodada.achados(), QStringList());
            if (alterado) {
                EXPECT_TRUE(arquivo.contains("<ROWDATA></ROWDATA>")) << arquivo.toStdString();
            } else {
                teste2024::ConferirGabarito(r.rodada, Dados, QStringLiteral("mensal"),
                                            QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA"));
            }
        });
}

// The integrated debt's balances go under the debt number NDIV alone, though debt 7 has the
// court sequence 15 (which DIVIDA_PUBLICA sends): one row per debt of the month with the
// sum of its instalments' current balances and the count of every instalment, whatever its
// balance. With 2026's value the debt with a court sequence goes as 15.
TEST(Dividas2025, IntegratedBalancesAreNumberedByTheDebtNumberAlone)
{
    MarcoEm2025EComO2026(
        "DIVIDA_PUBLICA_SALDO", "saldo_integrado.sql", "saldo", 2,
        [](TAnoLayout& v) { v.familias.dividas.saldoNumeradoPorNdiv = false; },
        [](const teste2024::RodadaFixture&, const QByteArray& arquivo, bool alterado) {
            const QByteArray comSequencia = QByteArray("<ROW DVPB_NumSequencial=\"") + (alterado ? "15" : "7")
                                            + "\" DVPBS_Saldo=\"300.00\" DVPBS_QtdeParcelasRestantes=\"2\"/>";
            EXPECT_TRUE(arquivo.contains(comSequencia)) << arquivo.toStdString();
            EXPECT_TRUE(arquivo.contains("<ROW DVPB_NumSequencial=\"8\" DVPBS_Saldo=\"50.00\" DVPBS_QtdeParcelasRestantes=\"1\"/>"))
                << arquivo.toStdString();
        });
}

// An integrated debt's payment (entry '4') takes its organ and unit from the commitment's
// budget line (organ 02, unit "0" + "01"), whatever line the movement itself names (line 60,
// organ 09): one record of type 4, 500.00, instalment 1 due 15/03, commitment 123 of 2025.
// With 2026's value the movement's own line gives organ 09 and unit 003.
TEST(Dividas2025, AnIntegratedPaymentTakesTheCommitmentsBudgetLine)
{
    MarcoEm2025EComO2026(
        "MOVIMENTO_DIVIDA_PUBLICA", "pagamento_integrado.sql", "pagamento", 1,
        [](TAnoLayout& v) { v.familias.dividas.movimentoPagoPelaFichaDoEmpenho = false; },
        [](const teste2024::RodadaFixture&, const QByteArray& arquivo, bool alterado) {
            const QByteArray registro
                = QByteArray("<ROW DVPB_NumSequencial=\"9\" MDVPB_Data=\"15/03/2025\" MDVPB_Tipo=\"4\" "
                             "MDVPB_NumSequencial=\"1\" MDVPB_Valor=\"500.00\" MDVPB_NumParcela=\"1\" "
                             "MDVPB_DataVencimento=\"15/03/2025\" ORG_Codigo=\"")
                  + (alterado ? "09\" UNOR_Codigo=\"003" : "02\" UNOR_Codigo=\"001") + "\" EMP_Numero=\"000123/2025\"/>";
            EXPECT_TRUE(arquivo.contains(registro)) << arquivo.toStdString();
        });
}

} // namespace

} // namespace teste_dividas2025
