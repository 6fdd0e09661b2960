// The budget and revenue files of the 2021 layout on a real database
// (testdata/orcamento2021/orcamento.sql: the 2021 budget of partition 3, linked by natural
// key only, beside a partition 4 that must never show): the planning load, March and
// January against goldens typed by hand from the 2021 field tables, with the findings they
// raise; then the source of resources and each switch of the year turned back to the 2022
// value, one case a switch, which the 2021 expectation must fail.
#include "support/orcamentoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento2021 {

namespace {

using orcamentoteste::AlertasMeta;
using orcamentoteste::Pedido;

const Pedido Planejamento{TiposCarga::PecasPlanejamento,
                          "00",
                          {QStringLiteral("LOA"), QStringLiteral("DOTACAO"), QStringLiteral("PREVISAO_RECEITA")},
                          "planejamento"};
const Pedido Marco{TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_LOA")}, "marco"};
const Pedido Janeiro{TiposCarga::CargaMensal,
                     "01",
                     {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"), QStringLiteral("LRF_META_ARRECADACAO")},
                     "janeiro"};

// A fresh database with the fixture (and the case's changes), run as entity 1 of
// partition 3 of 2021, with the court's revenue table in the program's folder.
using Rodada = orcamentoteste::RodadaDoAno<2021, TAnoDoValor<Ano2021>>;

TEST(Orcamento2021, EachLoadWritesItsGoldensWithItsFindings)
{
    using Caso = orcamentoteste::CasoCarga;
    const QList<Caso> casos = {
        {Planejamento, {}},
        // D2 has no number: its special credit and both halves of its transposition stand on
        // its law and go as decree 00000/2021, which holds digits, so no decree is reported;
        // D3's law 41 is not of nature 12.
        {Marco, {}},
        {Janeiro, AlertasMeta()},
    };
    orcamentoteste::ConferirCargas<Rodada, Caso>(casos, [](const Caso& c, Rodada& r) {
        QStringList achados = r.rodada.achados();
        const QStringList leis = r.achados(QStringLiteral("VERIF.LEI"));
        for (const QString& l : leis)
            achados.removeAll(l);
        EXPECT_EQ(achados, c.achados);
        EXPECT_EQ(leis.size(), c.pedido.subpasta == Marco.subpasta ? 1 : 0) << leis.join(QLatin1Char('\n')).toStdString();
        if (!leis.isEmpty()) {
            EXPECT_TRUE(leis.first().startsWith(QStringLiteral("VERIF.LEI.00011|"))) << leis.first().toStdString();
        }
    });
}

// A destination of all nines without a description of its own is described "OUTROS";
// any other destination carries none.
TEST(Orcamento2021, AllNinesDestinationWithoutDescriptionIsOthers)
{
    Rodada r({QStringLiteral("UPDATE FONRO SET DESCRICAO = NULL WHERE DB = 3")});
    r.rodar(Planejamento);
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray dotacao = r.rodada.arquivo(QStringLiteral("DOTACAO.XML"));
    const QByteArray previsao = r.rodada.arquivo(QStringLiteral("PREVISAO_RECEITA.XML"));
    EXPECT_EQ(dotacao.count("DESTREC_OUTRO=\"OUTROS\""), 1);
    EXPECT_EQ(previsao.count("DESTREC_OUTRO=\"OUTROS\""), 6);
    EXPECT_FALSE(dotacao.contains("CONVENIO ESTADUAL"));
    EXPECT_FALSE(previsao.contains("OUTRA PARTICAO"));
}

// The destination 999999 registered twice in partition 3 (its description the same): the
// allocations and the forecast of that destination count once, as the goldens hold them.
TEST(Orcamento2021, ADestinationRegisteredTwiceCountsItsLinesOnce)
{
    Rodada r({QStringLiteral("INSERT INTO FONRO (PK_FONRO, DB, FONRO, DESCRICAO) VALUES (9, 3, 999999, 'CONVENIO ESTADUAL')")});
    r.rodar(Planejamento);
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("DOTACAO"));
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("PREVISAO_RECEITA"));
}

// ANÁLISE.00002 when the schedule (900.00) and the budget (1100.00) differ: the totals in
// the problem column and "Recalcular o Cronograma de Receita" as the hint; the 2022 wording
// the other way round.
TEST(Orcamento2021, RevenueTotalsAnalysisStatesTheTotalsAsTheProblem)
{
    orcamentoteste::ConferirRedacoesAnaliseTotal<Rodada>(Planejamento, false);
}

// The source of resources and each switch of the 2021 value turned back to 2022's: the run
// no longer writes the goldens (or raises another finding).
TEST(Orcamento2021, TheSourceAndEverySwitchBackAtThe2022ValueFailTheExpectation)
{
    const auto fonte2022 = [](TAnoLayout& v) { v.politica.fonteRecurso = Ano2022().politica.fonteRecurso; };
    const QList<orcamentoteste::CasoTroca> casos = {
        // Without the use indicator, DRESP of three and DESTREC of seven characters, no description.
        {"source, planning", Planejamento, fonte2022, {QStringLiteral("DOTACAO"), QStringLiteral("PREVISAO_RECEITA")}},
        {"source, March", Marco, fonte2022, {QStringLiteral("ALTERACAO_LOA")}},
        {"source, January",
         Janeiro,
         fonte2022,
         {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"), QStringLiteral("LRF_META_ARRECADACAO")}},
        // Line 2's summary code with the unfolding "00".
        {"summary's unfolding",
         Planejamento,
         [](TAnoLayout& v) { v.familias.orcamento.dotacaoResumoComDesdobro = false; },
         {QStringLiteral("DOTACAO")}},
        // Line 2's summary code with its source code 5 left-filled, as DRESP_Codigo.
        {"summary's source code",
         Planejamento,
         [](TAnoLayout& v) { v.familias.orcamento.dotacaoResumoFonteComoGuardada = false; },
         {QStringLiteral("DOTACAO")}},
        // Level 11 read, as the 2021 text reads it: its forecast added a second time on the
        // level-7 court code (2000.00).
        {"level 11",
         Planejamento,
         [](TAnoLayout& v) { v.familias.orcamento.previsaoSemNivelOnze = false; },
         {QStringLiteral("PREVISAO_RECEITA")}},
        // Types 9 and 10 under the budget law.
        {"types 9 and 10",
         Marco,
         [](TAnoLayout& v) { v.familias.orcamento.transposicaoNaLeiOrcamento = true; },
         {QStringLiteral("ALTERACAO_LOA")}},
        // The schedule's layout of 2022: the source before the month.
        {"schedule's source",
         Janeiro,
         [](TAnoLayout& v) {
             v.familias.orcamento.layoutCronogramaDesembolso = Ano2022().familias.orcamento.layoutCronogramaDesembolso;
         },
         {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO")}},
    };
    orcamentoteste::ConferirTrocas<Rodada>(casos);
    // The law 41 of nature 15 passes with the natures 12 and 15 of 2022.
    Rodada r;
    r.rodarTrocado(Marco, [](TAnoLayout& v) { v.familias.orcamento.naturezasLeiAlteracao = QStringLiteral("12,15"); });
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty());
    EXPECT_TRUE(r.diferentes(Marco).isEmpty());
}

// The 2021 schedule reads the whole source, its group too, from the allocation in force: line 1's
// group, moved to 2 after its approval (DESDIS), goes as 2 in its twelve months beside line 3's
// own twelve, line 2's twelve keeping group 1; with 2022's value (the approved line's
// DESORC.FONGRUPO) line 1 keeps its 1.
TEST(Orcamento2021, DisbursementScheduleTakesTheSourceGroupOfTheAllocationInForce)
{
    const auto valor2022 = [](TAnoLayout& v) {
        v.familias.orcamento.cronogramaGrupoDaDotacaoAtual = Ano2022().familias.orcamento.cronogramaGrupoDaDotacaoAtual;
    };
    orcamentoteste::ConferirGruposDoCronograma<Rodada>(Janeiro,
                                                       {{"2021", nullptr, 12, 24}, {"2022's value", valor2022, 24, 12}});
}

// PREVISAO_RECEITA's findings in the 2021 wording: both titled "Previsão de Receit" (18
// characters) and .00002's problem "esta divergentes", as 2020 writes them.
TEST(Orcamento2021, RevenueForecastFindingsKeepTheShortTitleAndWording)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        const char *codigo, *tipo, *problema;
    };
    const QList<Caso> casos = {
        {"no forecast",
         {QStringLiteral("DELETE FROM PREREC WHERE DB = 3")},
         "PREVISAO_RECEITA.00001",
         "E",
         "Previsão de Receita está sem lançamento e é necessário."},
        {"forecast against budget", orcamentoteste::MudancaTotalReceita, "PREVISAO_RECEITA.00002", "A",
         "Receitas orçamentárias lançadas no periodo esta divergentes com a receita."},
    };
    const Pedido previsao{TiposCarga::PecasPlanejamento, "00", {QStringLiteral("PREVISAO_RECEITA")}, "planejamento"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        r.rodar(previsao);
        ASSERT_TRUE(r.rodada.resultado);
        orcamentoteste::ConferirAchadosDoCodigo(r.rodada, c.codigo, QStringLiteral("Previsão de Receit"), c.tipo, c.problema);
    }
}

// ALTERACAO_LOA.00004 when the decree's reference (its number with zeros to five, "/", the
// decree's year) holds no digit: a number of five characters or more without a digit on a
// decree without date. A blank number ("00000/2021"), "S/N" ("00S/N/2021") and a letter
// number with its date are written without it.
TEST(Orcamento2021, TheDecreeIsMissingOnlyWhenItsReferenceHoldsNoDigit)
{
    struct Caso
    {
        const char* numero;
        const char* data;
        int achados;
    };
    const QList<Caso> casos = {
        {"NULL", "DATE '2021-03-15'", 0},
        {"'S/N'", "DATE '2021-03-15'", 0},
        {"'SEM-N'", "DATE '2021-03-15'", 0},
        {"'SEM-N'", "NULL", 3},
        {"'S/N'", "NULL", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero) + " " + c.data);
        Rodada r({QStringLiteral("UPDATE CADDECRETO SET DECRETONUM = %1, DTLAN = %2 WHERE DB = 3 AND DECRETO = 'D2'")
                      .arg(QLatin1String(c.numero), QLatin1String(c.data))});
        r.rodar(Marco);
        ASSERT_TRUE(r.rodada.resultado);
        const QStringList achados = r.achados(QStringLiteral("ALTERACAO_LOA.00004"));
        EXPECT_EQ(achados.size(), c.achados) << achados.join(QLatin1Char('\n')).toStdString();
        for (const QString& a : achados)
            EXPECT_TRUE(a.endsWith(QStringLiteral("|Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4")))
                << a.toStdString();
    }
}

// At the level of the modality 2021 reads the credits written "1-" to "4-" alone, each with
// its line's unfolding: the type 6, the transposition and D3's type 1 without dash drop out.
TEST(Orcamento2021, AtTheModalityOnlyTheDashedCreditsAreRead)
{
    const QStringList mudancas = {QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M'"),
                                  QStringLiteral("UPDATE DESDIS SET DESDOBRO = '07' WHERE DB = 3 AND FICHA = 1"),
                                  QStringLiteral("UPDATE DESALD SET TIPO_MS = '1 Crédito Adicional' WHERE DB = 3 "
                                                 "AND DECRETO = 'D3'")};
    struct Caso
    {
        const char* nome;
        bool soCreditos;
        int linhas;
        bool desdobroDaLinha;
    };
    // 2022 at the modality: by the first two characters of the type, "1-" to "4-", "9-" and "10" (the
    // transposition's included, D3's "1 " without dash not), the unfolding "00".
    const QList<Caso> casos = {{"2021", true, 2, true}, {"2022", false, 4, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(mudancas);
        r.rodarTrocado(Marco, [&c](TAnoLayout& v) { v.familias.orcamento.alteracaoModalidadeSoCreditos = c.soCreditos; });
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML"));
        EXPECT_EQ(xml.count("<ROW "), c.linhas) << xml.toStdString();
        EXPECT_EQ(xml.count("SELDE_Codigo=\"07\"") == c.linhas, c.desdobroDaLinha) << xml.toStdString();
        EXPECT_EQ(xml.count("ALTLOA_TipoAlteracao=\"6\""), 0);
    }
}

} // namespace

} // namespace teste_orcamento2021
