#pragma once
// For the tests of the layout years (header-only; the libraries do not use it):
// the checks every year's value passes, one body each, over the one row a year's
// folder gives (include it in one test source of the folder, which writes its row
// and instantiates the suites with ORVEK_TESTES_DO_ANO):
//   - AnoValor: the value is the next newer year's with the layout's differences
//     and no other;
//   - AnoDespacho: each load type calls its files in the layout's order (the
//     folder's testdata/ordem_arquivos_<year>.txt), with their selection flags,
//     the placeholders, and the load types whose list differs from the next newer
//     year's;
//   - AnoEscritores: the module writes every file it dispatches under its year,
//     and under no other;
//   - AnoFabrica: the exercises of the year get its module and the form its lists;
//   - AnoRodada: a whole run of each load type on a database without rows.
// The module and the writers come from the year's value through the tests' one
// helper (modulogeracaoteste.h).
//
//   const anoteste::TAnoDoTeste Linha = {.ano = 2022, .valor = &Ano2022, ...};
//   ORVEK_TESTES_DO_ANO(Ano2022, Linha);
#include "support/caminhosteste.h"
#include "support/despachoteste.h"
#include "generation/dmgeracaofactory.h"
#include "generation/escritores/anolayout.h"
#include "generation/escritores/moduloano.h"
#include "generation/framework/tipocarga.h"
#include "generation/framework/opcoesgeracao.h"
#include "generation/partidageracao.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// A load type by its text in the cases' messages (gtest finds it beside TTipoCarga).
inline void PrintTo(const TTipoCarga& t, std::ostream* os)
{
    *os << t.texto.toStdString();
}

namespace anoteste {

using FnValor = const TAnoLayout& (*)();

// A layout year in the years' common checks.
struct TAnoDoTeste
{
    int ano = 0;
    FnValor valor = nullptr;
    // The next newer year's value, the one this year's derives from; none for the base.
    FnValor seguinte = nullptr;
    // What the layout does otherwise than the next newer year (DiferencasAnoLayout's
    // names), in any order.
    QStringList diferencas = {};
    // The files of each load type, by the load's prefix: "Pla 36, Ini 17, ...".
    const char* quantidades = "";
    // The layout's files the module never produces, in any order, a space between.
    const char* marcadores = "";
    // The load types whose list differs from the next newer year's, by prefix ("Ini Mes");
    // every other load's list is the same.
    const char* cargasProprias = "";
    // The years other than its own (a module's writer table holds its own year
    // alone, so nothing is looked up under them), and files it must write beyond
    // what its dispatch shows.
    QList<int> outrosAnos = {};
    QStringList escritosAlem = {};
    // The exercises that get the layout year from the factory, and its module's
    // class; no factory check without them.
    QList<int> exercicios = {};
    bool (*doAno)(const IDmGeracao*) = nullptr;
    // Whole runs of every load type on a database without rows.
    bool rodadas = false;
};

// The factory's module for a year is the module built from that year's value.
template <class Modulo>
bool EhModulo(const IDmGeracao* m)
{
    const auto* modulo = dynamic_cast<const TModuloAno*>(m);
    return modulo && modulo->AnoLayout().politica.ano == Modulo::Ano().politica.ano;
}

inline void PrintTo(const TAnoDoTeste& l, std::ostream* os)
{
    *os << l.ano;
}

// The row, or none when `ha` is false (a check the year does not take).
inline std::vector<TAnoDoTeste> Se(const TAnoDoTeste& l, bool ha)
{
    return ha ? std::vector<TAnoDoTeste>{l} : std::vector<TAnoDoTeste>{};
}

// The instantiation's case name: the layout year.
inline std::string NomeDoAno(const ::testing::TestParamInfo<TAnoDoTeste>& i)
{
    return "y" + std::to_string(i.param.ano);
}

inline std::string NomeDaRodada(const ::testing::TestParamInfo<std::tuple<TAnoDoTeste, TTipoCarga>>& i)
{
    return "y" + std::to_string(std::get<0>(i.param).ano) + "_" + std::get<1>(i.param).prefixo.chopped(1).toStdString();
}

inline QStringList Ordenada(QStringList l)
{
    l.sort();
    return l;
}

inline QStringList Palavras(const char* texto)
{
    return QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The load type of a prefix without its dash ("Ini").
inline QString TipoDoPrefixo(const QString& prefixo)
{
    for (const TTipoCarga& t : TiposCarga::Todos())
        if (t.prefixo == prefixo + QLatin1Char('-'))
            return t.texto;
    ADD_FAILURE() << "no load type of prefix " << prefixo.toStdString();
    return {};
}

// "Pla 36, Ini 17" as the count of each load type.
inline QHash<QString, int> Quantidades(const char* texto)
{
    QHash<QString, int> q;
    for (const QString& par : QString::fromLatin1(texto).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        const QStringList partes = par.split(QLatin1Char(' '));
        q.insert(TipoDoPrefixo(partes.value(0)), partes.value(1).toInt());
    }
    return q;
}

// What the layouts before the file service share: the plan of the years `anosDoPlano`
// read from the plan register, the attachments from the BLOB columns only, no notice
// date, every query in the partition.
inline void ConferirPlanoEAnexosDoBanco(const TAnoLayout& v, const QStringList& anosDoPlano)
{
    EXPECT_EQ(AnosDoPlano(v), anosDoPlano);
    EXPECT_EQ(v.politica.fontePlano, TFontePlano::CadastroPpa);
    EXPECT_TRUE(v.politica.anoMinimoDbAnexos.isEmpty());
    EXPECT_TRUE(v.politica.anoMinimoFluxo.isEmpty());
    EXPECT_FALSE(v.politica.leDataEdital);
    EXPECT_TRUE(v.politica.filtraParticao);
}

// The pension fund's files of the initial load where the layouts of 2022 to 2024 place them:
// the contributions due the 11th, the periodic contributions' inscriptions the last, the 17th.
inline void ConferirPrevidenciaDaCargaInicial(const TAnoLayout& v)
{
    const QList<TItemDespacho>& inicial = v.despacho.value(TiposCarga::CargaInicial);
    ASSERT_EQ(inicial.size(), 17);
    EXPECT_EQ(inicial.at(10).tag, QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"));
    EXPECT_EQ(inicial.last().tag, QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"));
}

inline QStringList Marcadores(const TTabelaDespacho& despacho)
{
    QStringList l;
    for (const QList<TItemDespacho>& itens : despacho)
        for (const TItemDespacho& i : itens)
            if (i.marcador && !l.contains(i.tag))
                l << i.tag;
    return Ordenada(l);
}

// Not for the base layout: it has no newer year to derive from.
class AnoValor : public ::testing::TestWithParam<TAnoDoTeste>
{};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnoValor);

TEST_P(AnoValor, IsTheNextYearsValueWithTheLayoutsDifferencesAndNoOther)
{
    const TAnoDoTeste& l = GetParam();
    const TAnoLayout& v = l.valor();
    EXPECT_EQ(v.politica.ano, l.ano);
    EXPECT_EQ(Ordenada(DiferencasAnoLayout(l.seguinte(), v)).join(QLatin1Char('\n')).toStdString(),
              Ordenada(l.diferencas).join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(DiferencasAnoLayout(v, v).isEmpty());
}

class AnoDespacho : public ::testing::TestWithParam<TAnoDoTeste>
{};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnoDespacho);

TEST_P(AnoDespacho, EveryLoadTypeCallsItsFilesInTheLayoutsOrder)
{
    const TAnoDoTeste& l = GetParam();
    const TTabelaDespacho& tabela = l.valor().despacho;
    fbtest::ConferirDespacho(
        tabela,
        fbtest::LerOrdemDespacho(ORVEK_DADOS_TESTE("/ordem_arquivos_") + QString::number(l.ano) + QStringLiteral(".txt")),
        Quantidades(l.quantidades));
    EXPECT_EQ(Marcadores(tabela), Ordenada(Palavras(l.marcadores)));
    // Every dispatched file has its selection flag.
    for (const TTipoCarga& t : TiposCarga::Todos())
        for (const TItemDespacho& item : tabela.value(t.texto))
            EXPECT_TRUE(TOpcoesGeracao::DefineCampo(t.prefixo + item.tag)) << QString(t.prefixo + item.tag).toStdString();
    if (l.seguinte) {
        QStringList proprias;
        for (const QString& p : Palavras(l.cargasProprias))
            proprias << TipoDoPrefixo(p);
        const TTabelaDespacho& seguinte = l.seguinte().despacho;
        for (const TTipoCarga& t : TiposCarga::Todos())
            EXPECT_EQ(tabela.value(t.texto) == seguinte.value(t.texto), !proprias.contains(t.texto)) << t.texto.toStdString();
    }
}

class AnoEscritores : public ::testing::TestWithParam<TAnoDoTeste>
{};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnoEscritores);

TEST_P(AnoEscritores, WritesEveryFileItDispatchesUnderItsYearOnly)
{
    const TAnoDoTeste& l = GetParam();
    const TAnoLayout& v = l.valor();
    const TRegistroEscritores registro = fbtest::EscritoresDoValor(v);
    const QStringList escritos = ArquivosEscritos(v);
    QSet<QString> despachados;
    for (const auto& itens : v.despacho)
        for (const TItemDespacho& i : itens) {
            despachados << i.tag;
            EXPECT_EQ(registro.Contem(i.tag), !i.marcador && !v.naoEscritos.contains(i.tag)) << i.tag.toStdString();
            EXPECT_EQ(registro.Contem(i.tag), escritos.contains(i.tag)) << i.tag.toStdString();
        }
    for (const QString& tag : escritos) {
        EXPECT_TRUE(registro.Contem(tag)) << tag.toStdString();
        EXPECT_TRUE(despachados.contains(tag)) << tag.toStdString();
    }
    for (const QString& tag : l.escritosAlem)
        EXPECT_TRUE(registro.Contem(tag)) << tag.toStdString();
}

// Not for the base layout, whose form offers lists of their own.
class AnoFabrica : public ::testing::TestWithParam<TAnoDoTeste>
{};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnoFabrica);

TEST_P(AnoFabrica, TheExercisesGetTheModuleAndTheFormItsLists)
{
    const TAnoDoTeste& l = GetParam();
    const TAnoLayout& v = l.valor();
    EXPECT_EQ(TDmGeracaoFactory::Valor(l.ano), &v);
    for (const int exercicio : l.exercicios) {
        SCOPED_TRACE(exercicio);
        EXPECT_EQ(TDmGeracaoFactory::AnoLayout(exercicio), l.ano);
        EXPECT_EQ(&TDmGeracaoFactory::ValorDoFormulario(exercicio), &v);
        TAmbienteGeracao ambiente;
        TRegistroEscritores registro;
        ambiente.registro = &registro;
        std::unique_ptr<IDmGeracao> modulo(TDmGeracaoFactory::GetInstanciaDmGeracao(exercicio, nullptr, ambiente));
        ASSERT_TRUE(l.doAno(modulo.get()));
        EXPECT_EQ(dynamic_cast<TDmArqs*>(modulo.get())->Politica(), v.politica);
        for (const TTipoCarga& t : TiposCarga::Todos()) {
            QStringList nomes;
            for (const TItemDespacho& i : v.despacho.value(t.texto))
                nomes << i.tag;
            std::sort(nomes.begin(), nomes.end());
            nomes.removeDuplicates();
            EXPECT_EQ(PartidaGeracao::ArquivosDoTipo(t.texto, QString::number(exercicio)).join(QLatin1Char(' ')).toStdString(),
                      nomes.join(QLatin1Char(' ')).toStdString())
                << t.texto.toStdString();
        }
    }
}

// Every file of the load type selected, on a database without rows: each selected file has
// its list row in calling order; those the year does not write yet show as not produced,
// with one error each; placeholders only move the overall bar. Not for the layouts whose
// run ends at a missing court reference table (the stand-in database has none).
class AnoRodada : public ::testing::TestWithParam<std::tuple<TAnoDoTeste, TTipoCarga>>
{};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AnoRodada);

TEST_P(AnoRodada, EverySelectedFileIsAccountedForInCallingOrder)
{
    const auto& [l, tipo] = GetParam();
    fbtest::ConferirRodadaCompleta(l.valor(), tipo, QString::number(l.ano));
}

} // namespace anoteste

// The years' common checks over the row `linha` of a year (a TAnoDoTeste), each suite
// under the name `prefixo`.
#define ORVEK_TESTES_DO_ANO(prefixo, linha)                                                                                 \
    using ::anoteste::AnoValor;                                                                                             \
    using ::anoteste::AnoDespacho;                                                                                          \
    using ::anoteste::AnoEscritores;                                                                                        \
    using ::anoteste::AnoFabrica;                                                                                           \
    using ::anoteste::AnoRodada;                                                                                            \
    INSTANTIATE_TEST_SUITE_P(prefixo, AnoValor, ::testing::ValuesIn(::anoteste::Se(linha, linha.seguinte)),                 \
                             ::anoteste::NomeDoAno);                                                                        \
    INSTANTIATE_TEST_SUITE_P(prefixo, AnoDespacho, ::testing::Values(linha), ::anoteste::NomeDoAno);                        \
    INSTANTIATE_TEST_SUITE_P(prefixo, AnoEscritores, ::testing::Values(linha), ::anoteste::NomeDoAno);                      \
    INSTANTIATE_TEST_SUITE_P(prefixo, AnoFabrica, ::testing::ValuesIn(::anoteste::Se(linha, linha.doAno)),                  \
                             ::anoteste::NomeDoAno);                                                                        \
    INSTANTIATE_TEST_SUITE_P(prefixo, AnoRodada,                                                                            \
                             ::testing::Combine(::testing::ValuesIn(::anoteste::Se(linha, linha.rodadas)),                  \
                                                ::testing::ValuesIn(TiposCarga::Todos().toVector())),                       \
                             ::anoteste::NomeDaRodada)
