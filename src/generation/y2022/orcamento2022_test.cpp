// The budget and revenue files of the 2022 layout on a real database
// (testdata/orcamento2022/orcamento.sql: the 2022 budget, its rows linked by natural
// key only): the planning load, March and January against goldens typed by hand
// from the 2022 field tables, with the findings they raise; then each switch of
// the year turned back to the 2023 value, one case a switch, which the 2022
// expectation must fail.
#include "support/orcamentoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "app/packet/packetreader.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento2022 {

namespace {

using orcamentoteste::AlertasMeta;
using orcamentoteste::Pedido;

const Pedido Planejamento{
    TiposCarga::PecasPlanejamento, "00", {QStringLiteral("LOA"), QStringLiteral("PREVISAO_RECEITA")}, "planejamento"};
const Pedido Marco{TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_LOA")}, "marco"};
const Pedido Janeiro{TiposCarga::CargaMensal, "01", {QStringLiteral("LRF_META_ARRECADACAO")}, "janeiro"};

// A fresh database with the fixture (and the case's changes), run as entity 1 of
// partition 3 of 2022, with the court's revenue table in the program's folder.
using Rodada = orcamentoteste::RodadaDoAno<2022, TAnoDoValor<Ano2022>>;

TEST(Orcamento2022, EachLoadWritesItsGoldensWithItsFindings)
{
    using Caso = orcamentoteste::CasoCarga;
    const QList<Caso> casos = {
        {Planejamento, {}},
        // D2's special credit stands on its own law with a decree without number; its
        // transpositions stand on the budget law and are not checked.
        {Marco,
         {QStringLiteral("ALTERACAO_LOA.00004|E|ALTERACAO_LOA|2|Decreto não pode ser vazio quando "
                         "ALTLOA_TipoAlteracao = 1,2,3 ou 4")}},
        {Janeiro, AlertasMeta()},
    };
    orcamentoteste::ConferirCargas<Rodada, Caso>(casos,
                                                 [](const Caso& c, Rodada& r) { EXPECT_EQ(r.rodada.achados(), c.achados); });
}

// The warning of a negative bimester names the court code and no amount.
TEST(Orcamento2022, NegativeBimesterWarningNamesTheCategoryOnly)
{
    Rodada r;
    r.rodar(Janeiro);
    ASSERT_TRUE(r.rodada.resultado);
    const QStringList dicas = r.dicas(QStringLiteral("LRF_META_ARRECADACAO.00001"));
    ASSERT_EQ(dicas.size(), 6);
    EXPECT_EQ(dicas.first(), QStringLiteral("Verifique a previsão da categoria: 1.0.0.0.00.0.0.00.00.00"));
    EXPECT_EQ(dicas.last(), QStringLiteral("Verifique a previsão da categoria: 1.1.1.2.50.0.1.00.00.00"));
}

// ANÁLISE.00002 when the schedule (900.00) and the budget (1100.00) differ: the
// instruction in the problem column, the totals in the hint; the 2023 wording the other
// way round.
TEST(Orcamento2022, RevenueTotalsAnalysisPutsTheInstructionFirst)
{
    orcamentoteste::ConferirRedacoesAnaliseTotal<Rodada>(Planejamento, true);
}

// Each switch of the 2022 value turned back to 2023's: the run no longer writes the
// goldens (or raises another finding).
TEST(Orcamento2022, EverySwitchBackAtThe2023ValueFailsTheExpectation)
{
    struct Caso
    {
        const char* nome;
        Pedido pedido;
        std::function<void(TAnoLayout&)> troca;
        // A finding the 2023 value raises that 2022 does not (empty: the files differ).
        QString achado;
    };
    const QList<Caso> casos = {
        // The schedule rows carry FICHARECORC and no FK_FICHARECORC: joined by the
        // surrogate key the schedule's total is empty, against the budget's 900.00.
        {"PREREC by natural key", Planejamento, [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; },
         QStringLiteral("ANÁLISE.00002")},
        // The movements carry DECRETO and FICHA and no FK_: none found by the surrogate keys.
        {"DESALD by natural key", Marco, [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; }, {}},
        // Level 11 adds its 1000.00 a second time on the level-7 court code.
        {"level 11", Planejamento, [](TAnoLayout& v) { v.familias.orcamento.previsaoSemNivelOnze = false; }, {}},
        // Types 9 and 10 on the decree's law 40, with .00004 for the decree without number.
        {"types 9 and 10", Marco, [](TAnoLayout& v) { v.familias.orcamento.transposicaoNaLeiOrcamento = false; }, {}},
        // The second bimester written -30.00.
        {"negative bimester", Janeiro, [](TAnoLayout& v) { v.familias.orcamento.metaNegativaAbsoluta = false; }, {}},
        // The forecast of line 2 (type 10) does not match the deductions' type 01: no deduction rows.
        {"deductions by fichadeduz", Janeiro, [](TAnoLayout& v) { v.familias.orcamento.metaDeducaoSoPorFichaDeduz = false; }, {}},
        // Line 3's deductions with the destination of the forecast's line 2 (0000000).
        {"deduction's destination", Janeiro, [](TAnoLayout& v) { v.familias.orcamento.metaDestinacaoDaDeducao = false; }, {}},
        // Three queries: 1112.50 and 1721.50 after 1721.
        {"deductions in two queries",
         Janeiro,
         [](TAnoLayout& v) { v.familias.orcamento.metaDeducoesEmDuasConsultas = false; },
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r;
        r.rodarTrocado(c.pedido, c.troca);
        ASSERT_TRUE(r.rodada.resultado);
        if (c.achado.isEmpty()) {
            EXPECT_FALSE(r.iguaisAosGabaritos(c.pedido));
        } else {
            EXPECT_TRUE(r.iguaisAosGabaritos(c.pedido));
            EXPECT_FALSE(r.achados(c.achado).isEmpty());
        }
    }
    // The warning's hint with the amount.
    Rodada r;
    r.rodarTrocado(Janeiro, [](TAnoLayout& v) { v.familias.orcamento.metaAvisoSemValor = false; });
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.dicas(QStringLiteral("LRF_META_ARRECADACAO.00001")).value(0),
              QStringLiteral("Verifique a previsão da categoria: 1.0.0.0.00.0.0.00.00.00 Valor: -30.00"));
}

// A second revenue line of the revenue 1112.50.0.1.00.00.00.01 with line 1's source (1, 500, no
// destination) but the use indicator 2, 20.00 in January: the 2022 layout groups the targets by
// the indicator, which it does not write, so the first bimester of the prefix "1" is two records,
// line 1's 100.00 + 50.00 before line 6's 20.00, where 2023's grouping gives one of 170.00.
TEST(Orcamento2022, RevenueTargetsApartInTheUseIndicatorAreTwoRecords)
{
    Rodada r({QStringLiteral("INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, CODRE, TOTOR, FONINDUSO, FONGRUPO, "
                             "FONCODIGO, FONRO) VALUES (6, 3, 1, 6, '1112.50.0.1.00.00.00.01', 20.00, '2', '1', '500', NULL)"),
              QStringLiteral("INSERT INTO PREREC (DB, FICHARECORC, CODRE, TOTAL, VJANEIRO) "
                             "VALUES (3, 6, '1112.50.0.1.00.00.00.01', 20.00, 20.00)")});
    r.rodar(Janeiro);
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("LRF_META_ARRECADACAO.XML"));
    const QByteArray chave = "ESPRC_Codigo=\"1.0.0.0.00.0.0.00.00.00\" TOPR_Codigo=\"00\" PVRC_MesReferencia=\"00\" "
                             "DRGRP_Codigo=\"1\" DRESP_Codigo=\"500\" DESTREC_CODIGO=\"0000000\" "
                             "LRFMA_BimestreReferencia=\"1\" LRFMA_Valor=\"";
    QStringList valores;
    for (qsizetype i = xml.indexOf(chave); i >= 0; i = xml.indexOf(chave, i + 1)) {
        const qsizetype inicio = i + chave.size();
        valores << QString::fromLatin1(xml.mid(inicio, xml.indexOf('"', inicio) - inicio));
    }
    EXPECT_EQ(valores, (QStringList{QStringLiteral("150.00"), QStringLiteral("20.00")})) << xml.toStdString();
}

// The budget law and the entities' breakdown as the 2022 layout writes them where the
// 2023 one leaves them out: a revenue total of zero is "0.00", and a city council's
// run lists every entity of the breakdown (here its one entity: expenditure 2000.00,
// revenue 1000.00 - 100.00). Each case with its switch back at 2023's value loses it.
TEST(Orcamento2022, ZeroRevenueAndCouncilRunStillWriteTheBudgetFields)
{
    struct Caso
    {
        const char* nome;
        QString mudanca;
        QString tag;
        std::function<void(TAnoLayout&)> troca;
        // The file's rows as "field=value|…", in the layout's order.
        QStringList linhas2022;
        QStringList linhas2023;
    };
    const QList<Caso> casos = {
        {"revenue total of zero",
         QStringLiteral("UPDATE RECORC SET TOTOR = 0 WHERE DB = 3"),
         QStringLiteral("LOA"),
         [](TAnoLayout& v) { v.familias.orcamento.loaReceitaZeroEscrita = false; },
         {QStringLiteral("2022|01150/2021|0.00|15.00|2000.00|0.00")},
         {QStringLiteral("2022|01150/2021|0.00|15.00|2000.00|")}},
        {"council's run",
         QStringLiteral("UPDATE TABEMPRESA SET TIPO = 2 WHERE DB = 3 AND EMPRESA = 1"),
         QStringLiteral("LOA_UG_DETALHE"),
         [](TAnoLayout& v) { v.familias.orcamento.loaUgDetalheNaCamara = false; },
         // 2023's council has no breakdown: no file at all
         {QStringLiteral("2022|1111101|2000.00|900.00")},
         {QStringLiteral("(sem arquivo)")}},
    };
    const auto linhas = [](const Rodada& r, const QString& tag) {
        if (!QFileInfo::exists(r.rodada.saida + tag + QStringLiteral(".XML")))
            return QStringList{QStringLiteral("(sem arquivo)")};
        const DataPacket p = readPacket(r.rodada.arquivo(tag + QStringLiteral(".XML")));
        QStringList l;
        for (int i = 0; i < p.rowCount(); ++i) {
            QStringList campos;
            for (int c = 0; c < p.fields().size(); ++c)
                campos << p.value(i, c).toString();
            l << campos.join(QLatin1Char('|'));
        }
        return l;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Pedido pedido{TiposCarga::PecasPlanejamento, "00", {c.tag}, "planejamento"};
        {
            Rodada r({c.mudanca});
            r.rodar(pedido);
            ASSERT_TRUE(r.rodada.resultado);
            EXPECT_EQ(linhas(r, c.tag), c.linhas2022);
        }
        Rodada r({c.mudanca});
        r.rodarTrocado(pedido, c.troca);
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(linhas(r, c.tag), c.linhas2023);
    }
}

} // namespace

} // namespace teste_orcamento2022
