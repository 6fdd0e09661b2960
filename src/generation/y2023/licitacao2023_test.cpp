// The 2023 bid files' lot lookup on a real database (testdata/licitacao2023): a bid
// without items is judged by lot, so its registered lot keeps its number; with the
// switch set back (item by item, as the 2021 and 2020 layouts) it would go as lot 0.
#include "support/licitacaoteste.h"
#include "generation/y2023/dmarqs2023.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2023 {

namespace {

class LoteLicitacao2023 : public licitacaoteste::Fixture<TAnoDoValor<Ano2023>>
{
protected:
    LoteLicitacao2023() : Fixture(ORVEK_DADOS_TESTE("/licitacao2023/"), 2023, "10.03.2023") {}
};

// Bid 40, judged by lot, has its lot 2 and no item in its partition (partition 4's item row
// under its key does not count): the lot goes under its own number, one item of 0.00, without
// a lot finding; judged item by item it would be lot 0.
TEST_F(LoteLicitacao2023, ALotOfABidWithoutItemsKeepsItsNumber)
{
    for (const bool porItem : {false, true}) {
        SCOPED_TRACE(porItem ? "item by item" : "2023");
        fbtest::RodadaGeracao rodada;
        if (porItem) {
            Alterado::mudanca = [](TAnoLayout& v) { v.politica.loteSemItensPorLote = false; };
            rodar<Alterado>(rodada, {QStringLiteral("PROC_LICIT_LOTE")}, QStringLiteral("porItem"));
            Alterado::mudanca = nullptr;
        } else {
            rodar(rodada, {QStringLiteral("PROC_LICIT_LOTE")}, QStringLiteral("porLote"));
        }
        ASSERT_TRUE(rodada.resultado);
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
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

} // namespace

} // namespace teste_licitacao2023
