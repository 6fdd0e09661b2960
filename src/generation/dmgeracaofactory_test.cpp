// The factory's table: the exercises it accepts are its rows (2019 takes the 2020
// value), each exercise gets a new module over its value with the writers built
// from it, and a year added forward from 2026 is one made-up value and one row,
// with no existing year's value, module or family default changed for it.
#include "generation/dmgeracaofactory.h"

#include "generation/escritores/moduloano.h"
#include "generation/framework/tipocarga.h"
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

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dmgeracaofactory {

namespace {

TEST(Factory, TheAcceptedExercisesAreTheTablesRows)
{
    QList<int> exercicios;
    for (const TLinhaAno& l : TDmGeracaoFactory::Anos().Linhas())
        exercicios << l.exercicio;
    EXPECT_EQ(exercicios, (QList<int>{2026, 2025, 2024, 2023, 2022, 2021, 2020, 2019}));

    const struct
    {
        int exercicio;
        int layout; // 0: refused
    } casos[] = {{2018, 0},    {2019, 2020}, {2020, 2020}, {2021, 2021}, {2022, 2022}, {2023, 2023},
                 {2024, 2024}, {2025, 2025}, {2026, 2026}, {2027, 0},    {0, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(TDmGeracaoFactory::AnoLayout(c.exercicio), c.layout) << c.exercicio;
    // 2019 is the 2020 value itself, not a copy of it.
    EXPECT_EQ(TDmGeracaoFactory::Valor(2020), &Ano2020());
    EXPECT_EQ(TDmGeracaoFactory::Valor(2019), nullptr) << "no layout year 2019";
}

// Each exercise of the table gives a new module over its own value, with the writers
// built from that value; an exercise without row is refused.
TEST(Factory, EachExerciseGivesAModuleOverItsValue)
{
    TAmbienteGeracao ambiente;
    QObject dono;
    const struct
    {
        int exercicio;
        const TAnoLayout* valor; // nullptr: refused
    } casos[] = {{2026, &Ano2026()}, {2025, &Ano2025()}, {2024, &Ano2024()}, {2023, &Ano2023()},
                 {2022, &Ano2022()}, {2021, &Ano2021()}, {2020, &Ano2020()}, {2019, &Ano2020()},
                 {2018, nullptr},    {2027, nullptr},    {0, nullptr}};
    for (const auto& c : casos) {
        IDmGeracao* i = TDmGeracaoFactory::GetInstanciaDmGeracao(c.exercicio, &dono, ambiente);
        if (!c.valor) {
            EXPECT_EQ(i, nullptr) << c.exercicio;
            EXPECT_EQ(TDmGeracaoFactory::Valor(TDmGeracaoFactory::AnoLayout(c.exercicio)), nullptr) << c.exercicio;
            continue;
        }
        auto* m = dynamic_cast<TModuloAno*>(i);
        ASSERT_NE(m, nullptr) << c.exercicio;
        EXPECT_EQ(m->parent(), &dono);
        EXPECT_TRUE(DiferencasAnoLayout(m->AnoLayout(), *c.valor).isEmpty()) << c.exercicio;
        EXPECT_EQ(m->Politica(), c.valor->politica);
        EXPECT_EQ(m->Despacho(), c.valor->despacho);
        // Its own writers.
        EXPECT_TRUE(m->Escritores().Contem(QStringLiteral("LOA"))) << c.exercicio;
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
        auto* m = dynamic_cast<TModuloAno*>(a);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->parent(), &dono);
        modulo = m;
        EXPECT_EQ(a->GetQuantidadeErrosGeral(), 0);
        EXPECT_EQ(a->GetQuantidadeAdvertenciasGeral(), 0);
    }
    EXPECT_TRUE(modulo.isNull()); // destroyed with its owner
}

// Two modules of one year each have their writer table; building one registers
// nothing anywhere else.
TEST(Factory, EachModuleBuildsItsOwnWriterTable)
{
    TAmbienteGeracao ambiente;
    TRegistroEscritores doTeste;
    ambiente.registro = &doTeste;
    TModuloAno a(Ano2025(), ambiente);
    TAnoLayout semLoa = Ano2025();
    semLoa.naoEscritos.insert(QStringLiteral("LOA"));
    TModuloAno b(semLoa, ambiente);
    EXPECT_TRUE(a.Escritores().Contem(QStringLiteral("LOA")));
    EXPECT_FALSE(b.Escritores().Contem(QStringLiteral("LOA")));
    EXPECT_FALSE(doTeste.Contem(QStringLiteral("LOA"))) << "a module fills no table but its own";
}

// A layout year newer than 2026, made up: the 2026 value with one difference.
const TAnoLayout& AnoFuturo()
{
    static const TAnoLayout valor = AnoDerivado(Ano2026(), 2027, [](TAnoLayout&, TPoliticaAno&, TParametrosFamilias& f) {
        // The one difference of the made-up layout: a person's e-mail is required.
        f.cadastro.exigeEmail = true;
    });
    return valor;
}

TEST(Factory, AForwardYearIsItsValueAndOneRowAndChangesNoExistingYear)
{
    // The values of the build, before the new year exists.
    QList<TAnoLayout> antes;
    for (const TLinhaAno& l : TDmGeracaoFactory::Anos().Linhas())
        antes << l.valor();

    // Refused until a row names it.
    EXPECT_EQ(TDmGeracaoFactory::AnoLayout(2027), 0);
    QList<TLinhaAno> linhas = TDmGeracaoFactory::Anos().Linhas();
    linhas.prepend({2027, &AnoFuturo});
    const TTabelaAnos comFuturo(linhas);
    EXPECT_EQ(comFuturo.AnoLayout(2027), 2027);
    EXPECT_EQ(comFuturo.AnoLayout(2026), 2026);
    EXPECT_EQ(comFuturo.AnoLayout(2019), 2020);
    EXPECT_EQ(comFuturo.AnoLayout(2028), 0);
    EXPECT_EQ(&comFuturo.ValorDoFormulario(2027), &AnoFuturo());
    EXPECT_EQ(&comFuturo.ValorDoFormulario(2030), &AnoFuturo()) << "an exercise past the table offers the newest";

    // The new year differs from 2026 in its year and its one difference, nothing else.
    EXPECT_EQ(DiferencasAnoLayout(Ano2026(), AnoFuturo()), QStringList({"politica.ano", "familias.cadastro.exigeEmail"}));

    // Its module writes its files under its own year, with its value.
    QObject dono;
    TAmbienteGeracao ambiente;
    auto* m = dynamic_cast<TModuloAno*>(comFuturo.Criar(2027, &dono, ambiente));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Politica().ano, 2027);
    EXPECT_TRUE(m->AnoLayout().familias.cadastro.exigeEmail);
    for (const QString& tag : ArquivosEscritos(AnoFuturo()))
        EXPECT_TRUE(m->Escritores().Contem(tag)) << tag.toStdString();

    // No existing year's value, and no family default, moved for it.
    const QList<TLinhaAno>& depois = TDmGeracaoFactory::Anos().Linhas();
    ASSERT_EQ(depois.size(), antes.size());
    for (qsizetype i = 0; i < antes.size(); ++i)
        EXPECT_TRUE(DiferencasAnoLayout(antes.at(i), depois.at(i).valor()).isEmpty()) << depois.at(i).exercicio;
    EXPECT_TRUE(DiferencasCampos(TParametrosFamilias(), Ano2026().familias).isEmpty()) << "the families' defaults are 2026's";
    EXPECT_FALSE(TParametrosCadastro().exigeEmail);
}

} // namespace

} // namespace teste_dmgeracaofactory
