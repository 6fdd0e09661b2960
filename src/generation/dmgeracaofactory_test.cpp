#include "generation/dmgeracaofactory.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <QObject>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

TEST(Factory, LayoutYearOfEachExercise)
{
    const struct {
        int exercicio;
        int layout;
    } casos[] = {{2018, 0}, {2019, 2020}, {2020, 2020}, {2021, 2021}, {2022, 2022}, {2023, 2023},
                 {2024, 2024}, {2025, 2025}, {2026, 2026}, {2027, 0}, {0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(TDmGeracaoFactory::AnoLayout(c.exercicio), c.layout) << c.exercicio;
}

// The table of years: each year of the build gives its own module over its own
// value; an exercise whose layout year the build lacks, or that has none, is refused.
TEST(Factory, EachYearOfTheTableGivesItsModuleAndOthersAreRefused)
{
    QList<int> anos;
    for (const TAnoModulo& a : TDmGeracaoFactory::Anos())
        anos << a.ano;
    EXPECT_EQ(anos, (QList<int>{2026, 2025, 2024, 2023, 2022, 2021, 2020}));

    TAmbienteGeracao ambiente;
    TRegistroEscritores registro;
    ambiente.registro = &registro;
    QObject dono;
    const struct {
        int exercicio;
        int ano; // 0: refused
    } casos[] = {{2026, 2026}, {2025, 2025}, {2024, 2024}, {2023, 2023}, {2022, 2022}, {2021, 2021}, {2020, 2020},
                 {2019, 2020}, {2018, 0},    {2027, 0},    {0, 0}};
    for (const auto& c : casos) {
        IDmGeracao* i = TDmGeracaoFactory::GetInstanciaDmGeracao(c.exercicio, &dono, ambiente);
        if (c.ano == 0) {
            EXPECT_EQ(i, nullptr) << c.exercicio;
            EXPECT_EQ(TDmGeracaoFactory::Valor(TDmGeracaoFactory::AnoLayout(c.exercicio)), nullptr) << c.exercicio;
            continue;
        }
        auto* m = dynamic_cast<TDmArqs*>(i);
        ASSERT_NE(m, nullptr) << c.exercicio;
        const TAnoLayout* valor = TDmGeracaoFactory::Valor(c.ano);
        ASSERT_NE(valor, nullptr);
        EXPECT_EQ(m->Politica().ano, c.ano);
        EXPECT_EQ(m->Politica(), valor->politica);
        EXPECT_EQ(m->Despacho(), valor->despacho);
        EXPECT_EQ(c.ano == 2026, dynamic_cast<TDmArqs_2026*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2025, dynamic_cast<TDmArqs_2025*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2024, dynamic_cast<TDmArqs_2024*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2023, dynamic_cast<TDmArqs_2023*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2022, dynamic_cast<TDmArqs_2022*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2021, dynamic_cast<TDmArqs_2021*>(i) != nullptr);
        EXPECT_EQ(c.ano == 2020, dynamic_cast<TDmArqs_2020*>(i) != nullptr);
        // the module registers its year's writers
        EXPECT_TRUE(registro.Contem(c.ano, QStringLiteral("LOA")));
        delete m;
    }
    EXPECT_TRUE(dono.children().isEmpty());
}

TEST(Factory, GivesANewModuleOwnedByTheCaller)
{
    TAmbienteGeracao ambiente;
    QPointer<QObject> modulo;
    {
        QObject dono;
        IDmGeracao* a = TDmGeracaoFactory::GetInstanciaDmGeracao(2026, &dono, ambiente);
        IDmGeracao* b = TDmGeracaoFactory::GetInstanciaDmGeracao(2026, &dono, ambiente);
        ASSERT_NE(a, nullptr);
        EXPECT_NE(a, b);
        auto* m = dynamic_cast<TDmArqs_2026*>(a);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parent(), &dono);
        modulo = m;
        EXPECT_EQ(a->GetQuantidadeErrosGeral(), 0);
        EXPECT_EQ(a->GetQuantidadeAdvertenciasGeral(), 0);
    }
    EXPECT_TRUE(modulo.isNull()); // destroyed with its owner

    QObject dono;
    // Each exercise gets its own year's module.
    IDmGeracao* de2025 = TDmGeracaoFactory::GetInstanciaDmGeracao(2025, &dono, ambiente);
    ASSERT_NE(dynamic_cast<TDmArqs_2025*>(de2025), nullptr);
    EXPECT_EQ(dynamic_cast<TDmArqs*>(de2025)->Politica().ano, 2025);
    EXPECT_EQ(dynamic_cast<TDmArqs_2026*>(de2025), nullptr);
    delete dynamic_cast<QObject*>(de2025);
    EXPECT_EQ(TDmGeracaoFactory::GetInstanciaDmGeracao(2018, &dono, ambiente), nullptr);
    EXPECT_EQ(TDmGeracaoFactory::GetInstanciaDmGeracao(2027, &dono, ambiente), nullptr);
    EXPECT_TRUE(dono.children().isEmpty());
}

} // namespace
