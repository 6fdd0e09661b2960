// The expenditure files of the 2022 layout on a real database (testdata/despesa2022,
// March 2022 of entity 1 in partition 3): the files byte for byte as the 2022 layouts
// give them, the outstanding commitments of the initial and the December loads, and
// each difference of the 2022 value from the newer ones turned back, one case each.
#include "support/moduloalteradoteste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/linhaspacoteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/anolayout.h"
#include "generation/escritores/empenho.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_despesa2022 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/despesa2022/");

const QStringList ArquivosDoMes = {"EMPENHO",           "LIQUIDACAO_EMPENHO", "NOTA_FISCAL", "ITEM_LIQUIDACAO_PROC_LICIT",
                                   "PAGAMENTO_EMPENHO", "DESCONTO_LIQUIDADO"};

using fbtest::ler;

// The 2022 module over the 2022 value with one change of the test's.
using Modulo2022Mudado = TModuloAlteradoTeste<&Ano2022>;

class Despesa2022 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Pasta + QStringLiteral("despesa2022.sql"));
    }

    static fbtest::PedidoGeracao pedido(const QString& tipo, const QString& entidade, const QString& mes,
                                        const QStringList& arquivos)
    {
        fbtest::PedidoGeracao p{tipo, entidade, mes, arquivos};
        p.ano = QStringLiteral("2022");
        p.dia = mes == QLatin1String("00") ? QStringLiteral("00") : QStringLiteral("31");
        return p;
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    template <class Modulo>
    void rodar(const fbtest::PedidoGeracao& p, const QString& subpasta)
    {
        rodada = fbtest::RodadaGeracao();
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), subpasta);
        ASSERT_TRUE(rodada.resultado);
    }

    void conferir(const QString& gabaritos, const QStringList& arquivos)
    {
        for (const QString& a : arquivos) {
            SCOPED_TRACE(a.toStdString());
            const QByteArray esperado = ler(Pasta + gabaritos + QLatin1Char('/') + a + QStringLiteral(".XML"));
            ASSERT_FALSE(esperado.isEmpty());
            EXPECT_EQ(rodada.arquivo(a + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
        }
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// The month's files; the commitment 21 and its liquidations carry no surrogate
// links and are found by their natural keys.
TEST_F(Despesa2022, TheMonthWritesThe2022Layouts)
{
    rodar<TAnoDoValor<Ano2022>>(pedido(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), ArquivosDoMes),
                                QStringLiteral("mensal"));
    conferir(QStringLiteral("mensal"), ArquivosDoMes);
    EXPECT_EQ(rodada.achados(), QStringList({"NOTA_FISCAL.00001|E|NOTA_FISCAL|1|Número da NF-e não pode ser vazio "
                                             "(Empenho n.º 21/Liq: 1)"}));
    // A run over every entity finds the receipt's payment in the liquidation's own entity.
    rodar<TAnoDoValor<Ano2022>>(
        pedido(TiposCarga::CargaMensal, QStringLiteral("0"), QStringLiteral("03"), {QStringLiteral("LIQUIDACAO_EMPENHO")}),
        QStringLiteral("todas"));
    conferir(QStringLiteral("mensal"), {QStringLiteral("LIQUIDACAO_EMPENHO")});
    EXPECT_EQ(rodada.achados(), QStringList());
}

// The commitments carried from 2021 in the initial load (MDE/ASPS by their own MSC
// type only) and those left to pay at the end of 2022 in December's (by the budget
// line's MSC type, then its source).
TEST_F(Despesa2022, OutstandingCommitmentsOfTheInitialAndTheDecemberLoads)
{
    const QStringList arquivo = {QStringLiteral("INSCRICAO_RESTO_PAGAR")};
    rodar<TAnoDoValor<Ano2022>>(pedido(TiposCarga::CargaInicial, QStringLiteral("1"), QStringLiteral("00"), arquivo),
                                QStringLiteral("inicial"));
    conferir(QStringLiteral("inicial"), arquivo);
    EXPECT_EQ(rodada.achados(), QStringList());
    rodar<TAnoDoValor<Ano2022>>(pedido(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("12"), arquivo),
                                QStringLiteral("dezembro"));
    conferir(QStringLiteral("dezembro"), arquivo);
    EXPECT_EQ(rodada.achados(), QStringList());
}

// A processed commitment carried from 2021, liquidated in July 2021 and due on 31/07/2021 by
// that liquidation's payment, falls due in the initial load by the year-end table of the
// liquidations still to pay (budget lines of 2022 only), which does not hold it: no due date.
// By the payment's own due date (the 2023 value) it would be 31/07/2021.
TEST_F(Despesa2022, TheInitialLoadsProcessedInscriptionFallsDueByTheYearEndTable)
{
    executar(QStringLiteral("UPDATE DESDIS SET RPROC = 'S' WHERE DB = 3 AND FICHA = 20"));
    executar(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, FK_DESPES, NUMSUB, DATAE, VADEM, DOC) "
                            "VALUES (3, 10, 10, 1, '2021-07-01', 100.00, 'NOTA FISCAL')"));
    executar(QStringLiteral(
        "INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMLIQ, VENCI) VALUES (90, 3, 10, 1, 1, '2021-07-31')"));
    const fbtest::PedidoGeracao p = pedido(TiposCarga::CargaInicial, QStringLiteral("1"), QStringLiteral("00"),
                                           {QStringLiteral("INSCRICAO_RESTO_PAGAR")});
    const auto linhas = [this] {
        return fbtest::CamposDasLinhas(QString::fromUtf8(rodada.arquivo(QStringLiteral("INSCRICAO_RESTO_PAGAR.XML"))),
                                       {"EMP_Numero", "IRP_Tipo", "IRP_Data", "IRP_DataExigibilidade", "IRP_Valor"})
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    rodar<TAnoDoValor<Ano2022>>(p, QStringLiteral("2022"));
    EXPECT_EQ(linhas(), "000005/2021|2|31/12/2021||300.00\n000006/2021|2|31/12/2021||120.00");
    Modulo2022Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.vencimentoInicialPelaLiquidacao = true; };
    rodar<Modulo2022Mudado>(p, QStringLiteral("mudado"));
    Modulo2022Mudado::mudanca = nullptr;
    EXPECT_EQ(linhas(), "000005/2021|2|31/12/2021|31/07/2021|300.00\n000006/2021|2|31/12/2021||120.00");
}

// An item of a bid not imported follows an item judged by batch: it gets no batch of
// the item before it, and the two warnings of a bid item without its bid.
TEST_F(Despesa2022, AnItemOfABidNotImportedTakesNoBatchOfTheItemBefore)
{
    executar(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 1 WHERE DB = 3"));
    executar(QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, "
                            "CODIF, CATEC, ELEMENTO, DESDOBRO, PROCLIC) VALUES (4, 4, 3, 10, 24, 'OR', '2022-03-18', "
                            "'N', 9.00, 'LANCHE', 100, '3.3.90.30.01', '30', '01', '000044/22')"));
    executar(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, DATAE, VADEM, DOC) "
                            "VALUES (3, 4, 1, '2022-03-18', 9.00, 'NOTA FISCAL')"));
    executar(QStringLiteral("INSERT INTO VIEWLIQ_ITEM (DB, PKEMP, NUMLIQ, ITEM, CADPRO, QTD, VLUNIT, VLTOTAL, LOTELIC) "
                            "VALUES (3, 4, 1, 1, 'P1', 1, 9.00, 9.00, '3')"));
    rodar<TAnoDoValor<Ano2022>>(pedido(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"),
                                       {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}),
                                QStringLiteral("lote"));
    const QString linhas = QString::fromUtf8(rodada.arquivo(QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.XML")));
    EXPECT_EQ(linhas.count(QStringLiteral("PLICLOTE_NumeroLote=\"1\"")), 2) << linhas.toStdString();
    EXPECT_TRUE(linhas.endsWith(QStringLiteral(
        "<ROW ORG_Codigo=\"02\" UNOR_Codigo=\"001\" EMP_Numero=\"000024/2022\" LIQ_Numero=\"000001/2022\" "
        "ELDE_Codigo=\"30\" SELDE_Codigo=\"01\" DELDE_Codigo=\"00\" ILIQ_Data=\"18/03/2022\" ILIQ_TipoLancamento=\"2\" "
        "PLIC_Numero=\"00000000044/2022\" MLIC_Codigo=\"08\" PLICLOTE_NumeroLote=\"0\" TIPL_Codigo=\"123456\" "
        "UNDFRN_Codigo=\"1\" ILIQPLIC_Quantidade=\"1.0000\" ILIQPLIC_ValorUnitario=\"9.0000\" "
        "ILIQPLIC_ValorTotal=\"9.00\"/></ROWDATA></DATAPACKET>")))
        << linhas.toStdString();
    EXPECT_EQ(rodada.achados(),
              QStringList({"ITEM_LIQUIDACAO_PROC_LICIT.00005|A|ITEM_LIQUIDACAO_PROC_LICIT|0|Não foi importada a "
                           "Licitação : 000044/22 no Empenho: 24",
                           "ITEM_LIQUIDACAO_PROC_LICIT.00004|A|ITEM_LIQUIDACAO_PROC_LICIT|0|Verifique o Item "
                           "Liquidado: P1 no Empenho: 24"}));
}

// A payment of two sub-commitments of one liquidation is one record of the payment and the
// liquidation; with the newer years' justification each sub-commitment is a record of its own.
TEST_F(Despesa2022, APaymentOfTwoSubCommitmentsOfOneLiquidationIsOneRecord)
{
    executar(QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                            "VALUES (2, 3, 2, 3, NULL, 1, '2022-03-12')"));
    executar(QStringLiteral(
        "INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, "
        "CHEQN, CONTA, CONTAD, EMPRESA) VALUES (3, 50, 40, 2, 3, '2022-03-12', 100.00, 0, '000777', '1001', 1, 1)"));
    const fbtest::PedidoGeracao p = pedido(TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"),
                                           {QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO")});
    const QString pagamento = QStringLiteral("EMP_Numero=\"000022/2022\" LIQ_Numero=\"000001/2022\" "
                                             "PGTO_Numero=\"00000000040/2022\"");
    rodar<TAnoDoValor<Ano2022>>(p, QStringLiteral("2022"));
    QString linhas = QString::fromUtf8(rodada.arquivo(QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO.XML")));
    EXPECT_EQ(linhas.count(QStringLiteral("<ROW ")), 1) << linhas.toStdString();
    EXPECT_EQ(linhas.count(pagamento), 1) << linhas.toStdString();
    Modulo2022Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.justificativaForaOrdem = true; };
    rodar<Modulo2022Mudado>(p, QStringLiteral("justificativa"));
    Modulo2022Mudado::mudanca = nullptr;
    linhas = QString::fromUtf8(rodada.arquivo(QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO.XML")));
    EXPECT_EQ(linhas.count(pagamento), 2) << linhas.toStdString();
}

// The agreement of an outstanding commitment by its number within the partition (the
// older layouts' natural key), as the outer join to CADCONV gave it, in the initial and
// the December loads: a number two agreements of the partition share gives a row for
// each, with the balance once in each; another partition's agreement and one without a
// partition match nothing, nor does one without a number a commitment without one.
TEST_F(Despesa2022, TheAgreementsOfTheOutstandingCommitmentsAreThoseTheJoinGave)
{
    for (const char* sql :
         {"INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, 8, '0101/2020', 2020)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, 8, '0102/2021', 2021)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (4, 1, 9, '0900/2021', 2021)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (NULL, 1, 9, '0901/2021', 2021)",
          "INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO) VALUES (3, 1, NULL, '0777/2021', 2021)",
          // 5/2021 and 22/2022 on the shared number, 6/2021 on number 9; 21/2022 on none
          "UPDATE DESPES SET CONVENIO = 8 WHERE PK_DESPES IN (10, 2)", "UPDATE DESPES SET CONVENIO = 9 WHERE PK_DESPES = 11"})
        executar(QString::fromLatin1(sql));
    const QString de2020 = QStringLiteral("00000000101/2020|00000000000/2020");
    const QString de2021 = QStringLiteral("00000000102/2021|00000000000/2021");
    const struct
    {
        const char* nome;
        QString tipo;
        const char* mes;
        QStringList esperado;
    } casos[] = {
        {"inicial",
         TiposCarga::CargaInicial,
         "00",
         {"000005/2021|1|300.00|" + de2020, "000005/2021|1|300.00|" + de2021, "000006/2021|1|120.00||"}},
        {"dezembro",
         TiposCarga::CargaMensal,
         "12",
         {"000021/2022|2|40.00||", "000022/2022|1|50.00|" + de2020, "000022/2022|1|50.00|" + de2021}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        rodar<TAnoDoValor<Ano2022>>(
            pedido(c.tipo, QStringLiteral("1"), QString::fromLatin1(c.mes), {QStringLiteral("INSCRICAO_RESTO_PAGAR")}),
            QString::fromLatin1(c.nome));
        // The rows of one commitment come in no order the file defines: compared as a set.
        QStringList linhas
            = fbtest::CamposDasLinhas(QString::fromUtf8(rodada.arquivo(QStringLiteral("INSCRICAO_RESTO_PAGAR.XML"))),
                                      {"EMP_Numero", "IRP_Tipo", "IRP_Valor", "CONV_Numero", "CONV_NumAditivo"});
        QStringList esperado = c.esperado;
        linhas.sort();
        esperado.sort();
        EXPECT_EQ(linhas, esperado);
    }
}

// Each difference of the 2022 value turned back to the newer years' loses what it gives.
struct CasoDiferenca
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QString tipo, entidade, mes, arquivo;
    // in the file or, with `noLog`, among the findings of the 2022 run; absent once turned back
    // (present once turned back when `so2022Ausente`)
    QString texto;
    bool noLog = false;
    bool so2022Ausente = false;
};

void PrintTo(const CasoDiferenca& c, std::ostream* os)
{
    *os << c.nome;
}

class DiferencaDe2022 : public Despesa2022, public ::testing::WithParamInterface<CasoDiferenca>
{
protected:
    bool encontrado(const CasoDiferenca& c) const
    {
        if (c.noLog)
            return rodada.achados().join(QLatin1Char('\n')).contains(c.texto);
        return QString::fromUtf8(rodada.arquivo(c.arquivo + QStringLiteral(".XML"))).contains(c.texto);
    }
};

TEST_P(DiferencaDe2022, TurnedBackItFails)
{
    const CasoDiferenca& c = GetParam();
    const fbtest::PedidoGeracao p = pedido(c.tipo, c.entidade, c.mes, {c.arquivo});
    rodar<TAnoDoValor<Ano2022>>(p, QStringLiteral("2022"));
    EXPECT_EQ(encontrado(c), !c.so2022Ausente) << rodada.arquivo(c.arquivo + QStringLiteral(".XML")).toStdString();
    Modulo2022Mudado::mudanca = c.mudanca;
    rodar<Modulo2022Mudado>(p, QStringLiteral("mudado"));
    EXPECT_EQ(encontrado(c), c.so2022Ausente) << rodada.arquivo(c.arquivo + QStringLiteral(".XML")).toStdString();
}

const QString Mensal = TiposCarga::CargaMensal;

INSTANTIATE_TEST_SUITE_P(
    Valor2022, DiferencaDe2022,
    ::testing::Values(
        // the surrogate links of the newer databases: the commitment without them is lost
        CasoDiferenca{"juncoesPorChaveNatural", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; }, Mensal,
                      "1", "03", "LIQUIDACAO_EMPENHO", "EMP_Numero=\"000021/2022\""},
        CasoDiferenca{"juncoesPorChaveNaturalRestos", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; },
                      TiposCarga::CargaInicial, "1", "00", "INSCRICAO_RESTO_PAGAR", "EMP_Numero=\"000005/2021\""},
        CasoDiferenca{"layoutEmpenho", [](TAnoLayout& v) { v.familias.empenho.layoutEmpenho = LayoutEmpenho2025(); }, Mensal,
                      "1", "03", "EMPENHO", "EMP_MDE_ASPS=\"2\""},
        CasoDiferenca{"tipoDocumentoHabilOutro",
                      [](TAnoLayout& v) { v.familias.empenho.tipoDocumentoHabilOutro = QStringLiteral("3"); }, Mensal, "1",
                      "03", "LIQUIDACAO_EMPENHO", "LIQ_TipoDocumentoHabil=\"4\""},
        CasoDiferenca{"layoutInscricaoRestoPagar", [](TAnoLayout& v) { v.familias.empenho.layoutInscricaoRestoPagar.clear(); },
                      TiposCarga::CargaInicial, "1", "00", "INSCRICAO_RESTO_PAGAR", "EMP_MDE_ASPS=\"2\""},
        CasoDiferenca{"layoutItemLiquidacaoProcLicit",
                      [](TAnoLayout& v) { v.familias.empenho.layoutItemLiquidacaoProcLicit.clear(); }, Mensal, "1", "03",
                      "ITEM_LIQUIDACAO_PROC_LICIT", "ILIQPLIC_Quantidade=\"5.0000\""},
        CasoDiferenca{"procLicitComEstornos", [](TAnoLayout& v) { v.familias.empenho.procLicitComEstornos = false; }, Mensal,
                      "1", "03", "ITEM_LIQUIDACAO_PROC_LICIT", "ILIQ_TipoLancamento=\"1\""},
        CasoDiferenca{"loteProcLicitPelaLicitacao",
                      [](TAnoLayout& v) { v.familias.empenho.loteProcLicitPelaLicitacao = false; }, Mensal, "1", "03",
                      "ITEM_LIQUIDACAO_PROC_LICIT", "PLICLOTE_NumeroLote=\"0\""},
        CasoDiferenca{"retencoesDeTodasEntidades", [](TAnoLayout& v) { v.familias.empenho.retencoesDeTodasEntidades = false; },
                      Mensal, "0", "03", "DESCONTO_LIQUIDADO_PAGO", "DLP_Valor=\"25.05\""},
        CasoDiferenca{"semLicitacaoNaCompraDireta",
                      [](TAnoLayout& v) { v.familias.empenho.semLicitacaoNaCompraDireta = false; }, Mensal, "1", "03",
                      "EMPENHO", "PLIC_Numero=\"00000000003/2017\"", false, true},
        // the payment's out-of-order justification, which the 2022 layout leaves empty
        CasoDiferenca{"justificativaForaOrdem", [](TAnoLayout& v) { v.familias.empenho.justificativaForaOrdem = true; },
                      Mensal, "1", "03", "PAGAMENTO_EMPENHO_LIQUIDACAO",
                      "PGTO_JustificativaForaOrdem=\"PAGO FORA DA ORDEM CRONOLOGICA\"", false, true},
        // the newer years' checks the 2022 layout does not make
        CasoDiferenca{"achadoDes35", [](TAnoLayout& v) { v.familias.empenho.achadoDes35 = true; }, Mensal, "1", "03",
                      "EMPENHO", "EMPENHO.00004|A|EMPENHO|2|", true, true},
        CasoDiferenca{"validarChaveNfe", [](TAnoLayout& v) { v.familias.empenho.validarChaveNfe = true; }, Mensal, "1", "03",
                      "NOTA_FISCAL", "NOTA_FISCAL.00005|A|NOTA_FISCAL|2|", true, true}),
    [](const ::testing::TestParamInfo<CasoDiferenca>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_despesa2022
