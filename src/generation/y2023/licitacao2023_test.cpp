// The 2023 bid files' lot lookup on a real database (testdata/licitacao2023): a bid
// without items is judged by lot, so its registered lot keeps its number; with the
// switch set back (item by item, as the 2021 and 2020 layouts) it would go as lot 0.
// The item participations' public calls of the modalities DIS1 and INE9 only, each proposal qualified;
// the situation file's homologated total of a public call of IE01 all the same.
#include "support/licitacaovalorteste.h"
#include "generation/y2023/dmarqs2023.h"

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2023 {

namespace {

class LoteLicitacao2023 : public licitacaoteste::FixtureValor<TAnoDoValor<Ano2023>>
{
protected:
    LoteLicitacao2023() : FixtureValor(ORVEK_DADOS_TESTE("/licitacao2023/"), 2023, "10.03.2023") {}

    // The item participations of the run: with the 2023 value, or with `mudanca` applied to it.
    QByteArray participacoes(const std::function<void(TAnoLayout&)>& mudanca, const QString& nome)
    {
        fbtest::RodadaGeracao rodada;
        Alterado::mudanca = mudanca;
        rodar<Alterado>(rodada, {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")}, nome);
        Alterado::mudanca = nullptr;
        EXPECT_TRUE(rodada.resultado);
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
        return rodada.arquivo(QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM.XML"));
    }
};

// Bid 40, judged by lot, has its lot 2 and no item in its partition (partition 4's item row
// under its key does not count): the lot goes under its own number, one item of 0.00, without
// a lot finding; judged item by item it would be lot 0.
TEST_F(LoteLicitacao2023, ALotOfABidWithoutItemsKeepsItsNumber)
{
    for (const bool porItem : {false, true}) {
        SCOPED_TRACE(porItem ? "item by item" : "2023");
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(rodarComValor(
            rodada, {QStringLiteral("PROC_LICIT_LOTE")}, porItem ? QStringLiteral("porItem") : QStringLiteral("porLote"),
            MudancaSe(porItem, [](TAnoLayout& v) { v.politica.loteSemItensPorLote = false; })));
        const QByteArray xml = rodada.arquivo(QStringLiteral("PROC_LICIT_LOTE.XML"));
        EXPECT_TRUE(xml.contains(QByteArray("<ROW PLIC_Numero=\"00000000040/2023\" MLIC_Codigo=\"08\" "
                                            "PLIC_Data=\"08/03/2023\" ")))
            << xml.toStdString();
        const QByteArray lote = QByteArray("PLICLOTE_NumeroLote=\"") + (porItem ? "0" : "2")
                                + "\" PLICLOTE_DescricaoLote=\"LOTE DE MOVEIS\" PLICLOTE_QuantidadeItem=\"1.00\" "
                                  "PLICLOTE_ValEstimado=\"0.00\" PLICLOTE_LoteMicroEmpresa=\"S\"/>";
        EXPECT_TRUE(xml.contains(lote)) << xml.toStdString();
        EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
        for (const QString& a : rodada.achados())
            EXPECT_FALSE(a.startsWith(QStringLiteral("BuscaLoteLicitacao"))) << a.toStdString();
    }
}

// The item participations' public calls are those of the modalities DIS1 and INE9: the IE01
// call 51 sends no proposal, the DIS1 call 53 its accredited 951 as winner and qualified; with
// the 2024 value (IE01 a public call too) 51 sends its accredited 950 as well.
TEST_F(LoteLicitacao2023, TheItemParticipationsPublicCallsAreDis1AndIne9Only)
{
    aplicar(QStringLiteral("chamada.sql"));
    for (const bool comIE01 : {false, true}) {
        SCOPED_TRACE(comIE01 ? "IE01 too" : "2023");
        const QByteArray xml
            = participacoes(comIE01 ? [](TAnoLayout& v) { v.familias.licitacao.chamadaPublicaComIE01 = true; }
                                    : std::function<void(TAnoLayout&)>(),
                            comIE01 ? QStringLiteral("comIE01") : QStringLiteral("chamada"));
        EXPECT_TRUE(xml.contains("PLIC_Numero=\"00000000053/2023\"")) << xml.toStdString();
        EXPECT_TRUE(xml.contains("CG_Identificacao=\"22.222.222/0001-22\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"S\""))
            << xml.toStdString();
        EXPECT_EQ(xml.contains("PLIC_Numero=\"00000000051/2023\""), comIE01) << xml.toStdString();
        EXPECT_EQ(xml.contains("CG_Identificacao=\"11.111.111/0001-11\""), comIE01) << xml.toStdString();
        EXPECT_EQ(xml.count("<ROW "), comIE01 ? 2 : 1) << xml.toStdString();
    }
}

// The DIS1 call 53's accredited 952, not ranked first (SUBEM '0'): a public call's proposal is both a
// winner and qualified; with the 2024 value its qualification is its own (none without the first rank).
TEST_F(LoteLicitacao2023, APublicCallsProposalIsQualified)
{
    aplicar(QStringLiteral("chamada.sql"));
    executar(QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 952, 'GAMA LTDA', '33333333000133')"));
    executar(QStringLiteral("INSERT INTO CADPRO_PROPOSTA (DB, NUMLIC, SESSAO, CODIF, ITEMP, ITEM, LOTELIC, QUAN1, PERC) "
                            "VALUES (3, 53, 1, 952, 1, 1, NULL, 3, 0)"));
    executar(QStringLiteral("INSERT INTO CADPRO_FINAL (DB, NUMLIC, ULT_SESSAO, CODIF, ITEMP, SUBEM, VATOF, PERCF, STATUS) "
                            "VALUES (3, 53, 1, 952, 1, '0', 850, 0, 'C')"));
    for (const bool com2024 : {false, true}) {
        SCOPED_TRACE(com2024 ? "2024's value" : "2023");
        const QByteArray xml
            = participacoes(com2024 ? [](TAnoLayout& v) { v.familias.licitacao.chamadaPublicaHabilitada = false; }
                                    : std::function<void(TAnoLayout&)>(),
                            com2024 ? QStringLiteral("habilitada2024") : QStringLiteral("habilitada"));
        const QByteArray marcas
            = QByteArray("CG_Identificacao=\"33.333.333/0001-33\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"")
                  .append(com2024 ? "N\"" : "S\"");
        EXPECT_TRUE(xml.contains(marcas)) << xml.toStdString();
        // The first-ranked 951 is qualified either way.
        EXPECT_TRUE(xml.contains("CG_Identificacao=\"22.222.222/0001-22\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"S\""))
            << xml.toStdString();
    }
}

// The families' bid fixture (escritores/testdata/licitacao_familia: send date 10/03/2026, partition 3,
// entity 1) under the 2023 module, for the situations the 2023 fixture does not hold.
class SituacaoLicitacao2023 : public licitacaoteste::Fixture<TAnoDoValor<Ano2023>>
{
protected:
    SituacaoLicitacao2023()
        : Fixture(ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/"), 2026, "10.03.2026")
    {
    }
};

// Bid 13 (number 10, modality 06), a homologated public call whose accredited results of its last
// session quote 250.26, 120.50 and 80.00, made of modality IE01: its homologated total is their
// 450.76 (the README's departure: the 2023 statement would send 0.00, a homologation of nothing),
// while its item participations still send no proposal.
TEST_F(SituacaoLicitacao2023, APublicCallOfIE01HomologatesItsQuotedTotal)
{
    aplicar(QStringLiteral("situacao.sql"));
    executar(QStringLiteral("UPDATE CADLIC SET MODLIC = 'IE01' WHERE DB = 3 AND NUMLIC = 13"));
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")}, QStringLiteral("situacao")));
    const QByteArray xml = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.XML"));
    EXPECT_TRUE(xml.contains("<ROW PLIC_Numero=\"00000000010/2026\" MLIC_Codigo=\"06\" PLIC_Situacao=\"5\" "
                             "PLIC_DataSituacao=\"07/03/2026\" PLIC_DataJulgamentoProposta=\"00/00/0000\" "
                             "PLIC_DataAdjudicacao=\"07/03/2026\" PLIC_ValTotalHomologado=\"450.76\"/>"))
        << xml.toStdString();
}

} // namespace

} // namespace teste_licitacao2023
