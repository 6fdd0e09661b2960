// The per diems of the 2023 layout on a real database (testdata/diarias2023, March 2023):
// the accounts of the exercise's own commitments in the order of their first liquidation,
// each request once (hand-written golden), the post checked before the purpose, and each
// of these switches of the 2023 value turned back to 2024's, which the 2023 expectation
// must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/familiasteste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diarias2023 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/diarias2023/");

using TDmArqs2023Alterado = TModuloAlteradoTeste<&Ano2023>;
using Rodada2023 = familiasteste::RodadaDoAno<2023, Pasta>;

const familiasteste::Carga Diarias{"diaria.sql",
                                   TiposCarga::Patrimonio,
                                   "03",
                                   "1",
                                   {QStringLiteral("DIARIA"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")},
                                   {}};

// Request 9 (72/2023, the third row) has a post the court does not know and no purpose.
const QStringList AchadosDiaria
    = {"DIARIA.00006|E|DIARIA|3|O conteúdo do campo \"Codigo do Cargo\" (\"999\") não é um valor válido. Nº Empenho: 72",
       "DIARIA.00004|E|DIARIA|3|O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido com um "
       "valor válido, Nº Empenho: 72"};

bool prestacaoComoGabarito(const Rodada2023& r)
{
    return r.rodada.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.XML"))
           == teste2024::ler(Pasta + QStringLiteral("patrimonio/PRESTACAO_ZIDUZE_DIARIA.XML"));
}

TEST(Diarias2023, TheAccountsOfTheExercisesCommitmentsInTheOrderOfTheirLiquidation)
{
    Rodada2023 r(Diarias);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2023>>(r, Diarias, "patrimonio", {"PRESTACAO_ZIDUZE_DIARIA"}));
    EXPECT_EQ(r.achados(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")), QStringList());
    // The per diems themselves: one row per request and liquidation date.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DIARIA.XML")).count("<ROW "), 4);
    EXPECT_EQ(r.achados(QStringLiteral("DIARIA.")), AchadosDiaria);
}

using CasoChave = familiasteste::CasoChave<Rodada2023>;

TEST(Diarias2023, EachSwitchTurnedBackTo2024FailsThe2023Expectation)
{
    const TAnoLayout& v2024 = Ano2024();
    const QList<CasoChave> casos = {
        // Request 8's account would be sent under commitment 55 of 2022.
        {"prestacaoEmpenhosAnteriores",
         [&v2024](TAnoLayout& v) {
             v.familias.diaria.prestacaoEmpenhosAnteriores = v2024.familias.diaria.prestacaoEmpenhosAnteriores;
         },
         &Diarias, "patrimonio", &prestacaoComoGabarito},
        // 70 would come before 71.
        {"prestacaoPeloEmpenho",
         [&v2024](TAnoLayout& v) { v.familias.diaria.prestacaoPeloEmpenho = v2024.familias.diaria.prestacaoPeloEmpenho; },
         &Diarias, "patrimonio", &prestacaoComoGabarito},
        // The purpose would be reported before the post.
        {"objetivoAntesDoCargo",
         [&v2024](TAnoLayout& v) { v.familias.diaria.objetivoAntesDoCargo = v2024.familias.diaria.objetivoAntesDoCargo; },
         &Diarias, "patrimonio", [](const Rodada2023& r) { return r.achados(QStringLiteral("DIARIA.")) == AchadosDiaria; }},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2023>, TDmArqs2023Alterado>(casos);
}

} // namespace

} // namespace teste_diarias2023
