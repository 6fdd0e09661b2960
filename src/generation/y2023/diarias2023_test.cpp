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
#include "support/rodadafixtureteste.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diarias2023 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/diarias2023/");
const QString AplicCargos = ORVEK_FONTE("/src/generation/escritores/testdata/diaria_familia/aplic/");

using Carga = teste2024::CargaFixture;
using TDmArqs2023Alterado = TModuloAlteradoTeste<&Ano2023>;

const Carga Diarias{"diarias.sql",
                    TiposCarga::Patrimonio,
                    "03",
                    "1",
                    {QStringLiteral("DIARIA"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")},
                    {}};

class Rodada2023 : public teste2024::RodadaFixture {
public:
    Rodada2023() : RodadaFixture(QStringLiteral("2023"), Pasta + QString::fromLatin1(Diarias.script))
    {
        rodada.ambiente.pathAplic = AplicCargos;
    }
};

// Request 9 (72/2023, the third row) has a post the court does not know and no purpose.
const QStringList AchadosDiaria = {
    "DIARIA.00006|E|DIARIA|3|O conteúdo do campo \"Codigo do Cargo\" (\"999\") não é um valor válido. Nº Empenho: 72",
    "DIARIA.00004|E|DIARIA|3|O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido com um "
    "valor válido, Nº Empenho: 72"};

bool prestacaoComoGabarito(const Rodada2023& r)
{
    return r.rodada.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.XML"))
           == teste2024::ler(Pasta + QStringLiteral("patrimonio/PRESTACAO_ZIDUZE_DIARIA.XML"));
}

TEST(Diarias2023, TheAccountsOfTheExercisesCommitmentsInTheOrderOfTheirLiquidation)
{
    Rodada2023 r;
    r.rodar<TAnoDoValor<Ano2023>>(Diarias, QStringLiteral("patrimonio"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    teste2024::ConferirGabarito(r.rodada, Pasta, QStringLiteral("patrimonio"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA"));
    EXPECT_EQ(r.achados(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")), QStringList());
    // The per diems themselves: one row per request and liquidation date.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DIARIA.XML")).count("<ROW "), 4);
    EXPECT_EQ(r.achados(QStringLiteral("DIARIA.")), AchadosDiaria);
}

struct CasoChave {
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    std::function<bool(const Rodada2023&)> esperado;
};

TEST(Diarias2023, EachSwitchTurnedBackTo2024FailsThe2023Expectation)
{
    const TAnoLayout& v2024 = Ano2024();
    const QList<CasoChave> casos = {
        // Request 8's account would be sent under commitment 55 of 2022.
        {"prestacaoEmpenhosAnteriores",
         [&v2024](TAnoLayout& v) {
             v.familias.diaria.prestacaoEmpenhosAnteriores = v2024.familias.diaria.prestacaoEmpenhosAnteriores;
         },
         &prestacaoComoGabarito},
        // 70 would come before 71.
        {"prestacaoPeloEmpenho",
         [&v2024](TAnoLayout& v) { v.familias.diaria.prestacaoPeloEmpenho = v2024.familias.diaria.prestacaoPeloEmpenho; },
         &prestacaoComoGabarito},
        // The purpose would be reported before the post.
        {"objetivoAntesDoCargo",
         [&v2024](TAnoLayout& v) { v.familias.diaria.objetivoAntesDoCargo = v2024.familias.diaria.objetivoAntesDoCargo; },
         [](const Rodada2023& r) { return r.achados(QStringLiteral("DIARIA.")) == AchadosDiaria; }},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        Rodada2023 doAno;
        doAno.rodar<TAnoDoValor<Ano2023>>(Diarias, QStringLiteral("patrimonio"));
        ASSERT_TRUE(doAno.rodada.resultado) << doAno.erro.toStdString();
        EXPECT_TRUE(c.esperado(doAno));
        TDmArqs2023Alterado::mudanca = c.mudar;
        Rodada2023 alterada;
        alterada.rodar<TDmArqs2023Alterado>(Diarias, QStringLiteral("patrimonio"));
        TDmArqs2023Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_FALSE(c.esperado(alterada));
    }
}

} // namespace

} // namespace teste_diarias2023
