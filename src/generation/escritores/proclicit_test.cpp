// The items liquidated by bid of the 2026 layout end to end on a real database:
// the March fixture against its hand-written golden (read back by the independent
// reader), the findings of each item, and the options that change the fields.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_proclicit {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/empenho/proclicit/");
const QString Arquivo = QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.XML");

class ItemLiquidacaoProcLicit2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("proclicit.sql"));
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::runScript(att, sql + QLatin1Char(';'));
    }

    void rodar(const char* nome, const QMap<QString, QString>& valores = {})
    {
        Familia2026::rodar(nome, TiposCarga::CargaMensal, "1", "03", {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}, valores);
    }
};

TEST_F(ItemLiquidacaoProcLicit2026, MarchWritesTheGoldenFileWithTheFindingsOfEachItem)
{
    rodar("marco");
    const QString t = QStringLiteral("|ITEM_LIQUIDACAO_PROC_LICIT|");
    const QStringList esperados = {
        "ITEM_LIQUIDACAO_PROC_LICIT.00003|A" + t
            + "0|Unidade de Medida do TCE deve ser somente numérico para o produto P2 Emp: 30\rCódigo atualmente "
              "relacionado: UN",
        "ITEM_LIQUIDACAO_PROC_LICIT.00004|A" + t + "0|Verifique o Item Liquidado: P2 no Empenho: 30",
        "ITEM_LIQUIDACAO_PROC_LICIT.00007|E" + t + "4|Número do Lote da Licitação Nº.: 000123/26 com caracteres inválidos.",
        "ITEM_LIQUIDACAO_PROC_LICIT.00001|A" + t
            + "0|Código do Material ou Serviço do TCE não informado para o produto P4 Emp: 30",
        "ITEM_LIQUIDACAO_PROC_LICIT.00002|A" + t + "0|Unidade de Medida do TCE não informado para o produto P4 Emp: 30",
        "ITEM_LIQUIDACAO_PROC_LICIT.00006|E" + t + "6|Número do Lote da Licitação Nº.: 000123/26 não Informado e é necessário.",
        "ITEM_LIQUIDACAO_PROC_LICIT.00007|E" + t
            + "7|Número do Lote da Licitação Nº.: 000123/26 maior que o número aceito pelo TCE-MT (99999999999).",
        "ITEM_LIQUIDACAO_PROC_LICIT.00005|A" + t + "0|Não foi importada a Licitação : 000125/18 no Empenho: 33",
        "ITEM_LIQUIDACAO_PROC_LICIT.00004|A" + t + "0|Verifique o Item Liquidado: P1 no Empenho: 33"};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    // The missing item's hint names the bid it was looked for in; titles as declared.
    QStringList dicas;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.endsWith(QLatin1String(".00004")) || r.erro.endsWith(QLatin1String(".00007")))
            dicas << r.descricao + QLatin1Char('|') + r.solucao;
    const std::string lote = "Número do Lote|Informar somente Números no Lote nos itens em Compras > 04-Licitações > "
                             "04.03-Itens do Lote > Coluna Lote (Caso não tenha lote cadastrado, será necessário "
                             "cadastrar um antes)\n";
    EXPECT_EQ(dicas.join(QLatin1Char('\n')).toStdString(),
              "Número do Item em branco|Código do Produto não encontrado na licitação: 00000000123/2026\n" + lote + lote
                  + "Número do Item em branco|Código do Produto não encontrado na licitação: 00000000125/2018");

    // The golden, its 8 records read by the independent reader.
    familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("marco/"),
                                   {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")});
    EXPECT_EQ(rodada.arquivo(Arquivo).count("<ROW "), 8);
}

// Bids numbered by hand take the bid's court number (else the modality number's)
// with its year; the unit code takes its zero on the right with the option.
TEST_F(ItemLiquidacaoProcLicit2026, OptionsChangeTheBidNumberAndTheUnit)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        QMap<QString, QString> valores;
        QStringList contidos;
    } casos[] = {
        {"numlic",
         "UPDATE CADCLI SET ZOVEV_NUMLIC = 'M' WHERE DB = 3",
         {},
         {"UNOR_Codigo=\"001\" EMP_Numero=\"000030/2026\"", "PLIC_Numero=\"00000000045/2026\" MLIC_Codigo=\"12\"",
          "PLIC_Numero=\"00000000077/2025\" MLIC_Codigo=\"08\""}},
        {"unidade",
         "UPDATE CADCLI SET ZOVEV_NUMLIC = NULL",
         {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}},
         {"UNOR_Codigo=\"010\" EMP_Numero=\"000030/2026\"", "PLIC_Numero=\"00000000123/2026\" MLIC_Codigo=\"12\""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql));
        rodar(c.nome, c.valores);
        const QString xml = QString::fromUtf8(rodada.arquivo(Arquivo));
        EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), 8);
        for (const QString& s : c.contidos)
            EXPECT_TRUE(xml.contains(s)) << s.toStdString() << "\n" << xml.toStdString();
    }
}

// Partition 4 reads its own commitment only (its bid is in no bid table there).
TEST_F(ItemLiquidacaoProcLicit2026, OtherPartitionReadsOnlyItsOwnItems)
{
    fbtest::PedidoGeracao p{
        TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}};
    p.particao = 4;
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QStringLiteral("p4"));
    const QString xml = QString::fromUtf8(rodada.arquivo(Arquivo));
    EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("ORG_Codigo=\"09\" UNOR_Codigo=\"009\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("TIPL_Codigo=\"9999\" UNDFRN_Codigo=\"9\" ILIQPLIC_Quantidade=\"9.0000\" "
                                            "ILIQPLIC_ValorUnitario=\"11.0000\" ILIQPLIC_ValorTotal=\"99.00\"")))
        << xml.toStdString();
}

// A product the register holds twice: with the same court codes it is one product, its
// item line counted once (P3's 2 units of 3.00, not the 4 units of 6.00 the outer join to
// the register summed); with other codes each pair has a row of its own (as the join gives
// them); a blank after the product's code still matches.
TEST_F(ItemLiquidacaoProcLicit2026, AProductRegisteredTwiceWithTheSameCodesCountsItsItemsOnce)
{
    executar(QStringLiteral("INSERT INTO CADEST (DB, CADPRO, CADPROTCE, UNIDTCEFORNEC) VALUES (3, 'P3', '3333', '3')"));
    executar(QStringLiteral("INSERT INTO CADEST (DB, CADPRO, CADPROTCE, UNIDTCEFORNEC) VALUES (3, 'P5', '5556', '5')"));
    executar(QStringLiteral("UPDATE CADEST SET CADPRO = 'P6 ' WHERE DB = 3 AND CADPRO = 'P6'"));
    rodar("duplicados");
    const QString xml = QString::fromUtf8(rodada.arquivo(Arquivo));
    EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), 9) << xml.toStdString();
    for (const char* s :
         {"ILIQPLIC_NumSequencial=\"3\" PLIC_Numero=\"00000000123/2026\" MLIC_Codigo=\"12\" PLICLOTE_NumeroLote=\"0\" "
          "IPLIC_NumeroItem=\"8\" TIPL_Codigo=\"3333\" UNDFRN_Codigo=\"3\" ILIQPLIC_Quantidade=\"2.0000\" "
          "ILIQPLIC_ValorUnitario=\"1.5000\" ILIQPLIC_ValorTotal=\"3.00\"",
          "IPLIC_NumeroItem=\"12\" TIPL_Codigo=\"5555\" UNDFRN_Codigo=\"5\" ILIQPLIC_Quantidade=\"1.0000\" "
          "ILIQPLIC_ValorUnitario=\"2.5000\" ILIQPLIC_ValorTotal=\"2.50\"",
          "IPLIC_NumeroItem=\"12\" TIPL_Codigo=\"5556\" UNDFRN_Codigo=\"5\" ILIQPLIC_Quantidade=\"1.0000\" "
          "ILIQPLIC_ValorUnitario=\"2.5000\" ILIQPLIC_ValorTotal=\"2.50\"",
          "IPLIC_NumeroItem=\"6\" TIPL_Codigo=\"6666\" UNDFRN_Codigo=\"6\""})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(s))) << s << "\n" << xml.toStdString();
}

// The demo's March liquidation of school material: its two items, the return
// of the 25th left out.
using ItemLiquidacaoProcLicitDemo = familiabase::Demo2026;

TEST_F(ItemLiquidacaoProcLicitDemo, MarchWritesTheLiquidatedItems)
{
    rodarPedido(nullptr, pedido(TiposCarga::CargaMensal, "1", "03", {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}));
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    const QByteArray xml = rodada.arquivo(Arquivo);
    EXPECT_EQ(xml.count("<ROW "), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains("PLIC_Numero=\"00000000001/2026\" MLIC_Codigo=\"12\" PLICLOTE_NumeroLote=\"1\" "
                             "IPLIC_NumeroItem=\"2\" TIPL_Codigo=\"300100000002\" UNDFRN_Codigo=\"10\" "
                             "ILIQPLIC_Quantidade=\"1000.0000\" ILIQPLIC_ValorUnitario=\"0.7500\" "
                             "ILIQPLIC_ValorTotal=\"750.00\"/>"))
        << xml.toStdString();
}

} // namespace

} // namespace teste_proclicit
