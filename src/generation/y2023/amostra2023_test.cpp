// The families' shared samples (escritores/testdata, the March 2026 rows of two
// partitions) under the 2023 module: PAGAMENTO_EMPENHO and RPPS_INVESTIMENTO, whose
// 2023 layout and rules are the newer years', are byte for byte the families'
// goldens; EMPENHO is the family's rows under the 2023 layout (the consortium's
// CONC_Numero and CONC_Tipo, empty there), the fields of the 2023 golden of
// testdata/familias2023; CONTRATO and PROCESSO_LICITATORIO against the 2023
// packets typed in testdata/familias2023/gabaritos.py (amostra/), and so is
// ITEM_PROC_LICIT_SITUACAO, without the items left undecided; the minutes' items,
// whatever their bids, as the family's and 2024's goldens.
#include "support/caminhosteste.h"
#include "support/linhaspacoteteste.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_amostra2023 {

namespace {

using teste2024::CargaFixture;
using teste2024::ler;

const QString Escritores = ORVEK_FONTE("/src/generation/escritores/testdata/");

// The immediate-send load of March of entity 1 with the send date 10/03/2026, of the file `arquivo`.
CargaFixture envioDeMarco(const QString& arquivo)
{
    return {"", TiposCarga::EnvioImediato, "03", "1", {arquivo}, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
}

// Over the families' minutes (atas.sql): a bid keyed in bid 40's last session for its item 1,
// outside any lot, by 900 without a dispute round, so that session holds no valid bid for it.
const QString LanceSemRodada = QStringLiteral("INSERT INTO CADPRO_LANCE (DB, NUMLIC, SESSAO, CODIF, ITEMP, RODADA, VALOR) "
                                              "VALUES (3, 40, 1, 900, 1, 0, 1)");

struct CasoAmostra
{
    const char* nome;
    const char* script; // below escritores/testdata
    CargaFixture carga;
    const char* arquivo;
    const char* gabarito;          // below the source tree: the rows expected
    const char* campos;            // below the source tree: the fields, when the rows' packet has others
    const char* script2 = nullptr; // below escritores/testdata: run after `script`
    QStringList extras = {};       // statements run after the scripts
};

// The packet `campos`' header and fields with the rows of `linhas`.
QByteArray comCamposDe(const QByteArray& campos, const QByteArray& linhas)
{
    const qsizetype i = campos.indexOf("<ROWDATA>");
    const qsizetype j = linhas.indexOf("<ROWDATA>");
    if (i < 0 || j < 0)
        return QByteArray();
    return campos.left(i) + linhas.mid(j);
}

void PrintTo(const CasoAmostra& c, std::ostream* os)
{
    *os << c.nome;
}

class Amostra2023 : public ::testing::TestWithParam<CasoAmostra>
{};

TEST_P(Amostra2023, TheSharedSampleWritesThe2023Bytes)
{
    const CasoAmostra& c = GetParam();
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QString::fromLatin1(c.script));
    {
        fb::Attachment att(r.db.params());
        if (c.script2)
            fb::runScriptFile(att, Escritores + QString::fromLatin1(c.script2));
        for (const QString& sql : c.extras) {
            fb::Transaction tr(att);
            tr.execute(sql);
            tr.commit();
        }
    }
    r.rodar<TAnoDoValor<Ano2023>>(c.carga, QString::fromLatin1(c.nome));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    const QString arquivo = QString::fromLatin1(c.arquivo) + QStringLiteral(".XML");
    QByteArray gabarito = ler(ORVEK_FONTE("/") + QString::fromLatin1(c.gabarito));
    if (c.campos)
        gabarito = comCamposDe(ler(ORVEK_FONTE("/") + QString::fromLatin1(c.campos)), gabarito);
    ASSERT_FALSE(gabarito.isEmpty());
    EXPECT_EQ(r.rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Amostra2023,
    ::testing::Values(
        CasoAmostra{"empenho",
                    "empenho/mes.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO")}, {}},
                    "EMPENHO",
                    "src/generation/escritores/testdata/empenho/mensal/EMPENHO.XML",
                    "src/generation/y2023/testdata/familias2023/mensal/EMPENHO.XML"},
        CasoAmostra{"pagamento",
                    "empenho/mes.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("PAGAMENTO_EMPENHO")}, {}},
                    "PAGAMENTO_EMPENHO",
                    "src/generation/escritores/testdata/empenho/mensal/PAGAMENTO_EMPENHO.XML",
                    nullptr},
        // The receipts of occasional payments and their discounts: a receipt whose commitment names
        // a current and an earlier category is written once, with the current category's name.
        CasoAmostra{"recibo",
                    "empenho/recibos/recibos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("RECIBO_PAGTO_EVENTUAL")}, {}},
                    "RECIBO_PAGTO_EVENTUAL",
                    "src/generation/escritores/testdata/empenho/recibos/marco/RECIBO_PAGTO_EVENTUAL.XML",
                    nullptr},
        CasoAmostra{"descontoRecibo",
                    "empenho/recibos/recibos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DESCONTO_RECIBO_PAGTO_EVENTUAL")}, {}},
                    "DESCONTO_RECIBO_PAGTO_EVENTUAL",
                    "src/generation/escritores/testdata/empenho/recibos/marco/DESCONTO_RECIBO_PAGTO_EVENTUAL.XML",
                    nullptr},
        CasoAmostra{"contrato",
                    "contratos_familia/contratos.sql",
                    {"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}},
                    "CONTRATO",
                    "src/generation/y2023/testdata/familias2023/amostra/CONTRATO.XML",
                    nullptr},
        CasoAmostra{"processo", "licitacao_familia/licitacao.sql", envioDeMarco(QStringLiteral("PROCESSO_LICITATORIO")),
                    "PROCESSO_LICITATORIO", "src/generation/y2023/testdata/familias2023/amostra/PROCESSO_LICITATORIO.XML",
                    nullptr},
        // The participant of the minutes' items is the client entity, as in 2024.
        CasoAmostra{"participante", "licitacao_familia/licitacao.sql",
                    envioDeMarco(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")), "PARTICIP_ATA_REG_PRECO_ITEM",
                    "src/generation/y2024/testdata/familias2024/amostra/PARTICIP_ATA_REG_PRECO_ITEM.XML", nullptr,
                    "licitacao_familia/atas.sql"},
        // A minute's item stays whatever its bids in the last session (only its status there leaves
        // it out): bid 40's item 1 with its bid without a valid round is in both files, as the
        // family's item golden and the participants above have it.
        CasoAmostra{"itemAtaComLanceInvalido",
                    "licitacao_familia/licitacao.sql",
                    envioDeMarco(QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")),
                    "PROC_LICIT_ATA_REG_PRECO_ITEM",
                    "src/generation/escritores/testdata/licitacao_familia/envio/PROC_LICIT_ATA_REG_PRECO_ITEM.XML",
                    nullptr,
                    "licitacao_familia/atas.sql",
                    {LanceSemRodada}},
        CasoAmostra{"participanteComLanceInvalido",
                    "licitacao_familia/licitacao.sql",
                    envioDeMarco(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")),
                    "PARTICIP_ATA_REG_PRECO_ITEM",
                    "src/generation/y2024/testdata/familias2024/amostra/PARTICIP_ATA_REG_PRECO_ITEM.XML",
                    nullptr,
                    "licitacao_familia/atas.sql",
                    {LanceSemRodada}},
        // An estimated commitment (16, 'ES') against contract 0012/26 is not one of the file's:
        // the ordinary 12 and the global 14 only, the family's golden.
        CasoAmostra{"contratoEmpenho",
                    "contratos_familia/contratos.sql",
                    {"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_EMPENHO")}, {}},
                    "CONTRATO_EMPENHO",
                    "src/generation/escritores/testdata/contratos_familia/mensal/CONTRATO_EMPENHO.XML",
                    nullptr,
                    nullptr,
                    {QStringLiteral("INSERT INTO DESPES (DB, FICHA, NEMPG, TPEM, DATAE, CONTRATO) "
                                    "VALUES (3, 1, 16, 'ES', DATE '2026-03-10', '0012/26')")}},
        // The items' decisions of the last sessions: the undecided ones are not sent.
        CasoAmostra{"itemSituacao", "licitacao_familia/licitacao.sql",
                    envioDeMarco(QStringLiteral("ITEM_PROC_LICIT_SITUACAO")), "ITEM_PROC_LICIT_SITUACAO",
                    "src/generation/y2023/testdata/familias2023/amostra/ITEM_PROC_LICIT_SITUACAO.XML", nullptr,
                    "licitacao_familia/itens.sql"},
        // The March documents stored as "3" or "03", and their publications alike: a document's
        // publication goes with the document whichever of the two forms its month was typed in.
        CasoAmostra{"documento",
                    "atos/atos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DOCUMENTO_DIVERSO")}, {}},
                    "DOCUMENTO_DIVERSO",
                    "src/generation/escritores/testdata/atos/mensal/DOCUMENTO_DIVERSO.XML",
                    nullptr},
        CasoAmostra{"publicacao",
                    "atos/atos.sql",
                    {"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")}, {}},
                    "DOCUMENTO_DIVERSO_PUBLICACAO",
                    "src/generation/escritores/testdata/atos/mensal/DOCUMENTO_DIVERSO_PUBLICACAO.XML",
                    nullptr},
        CasoAmostra{"investimento",
                    "previdencia_familia/previdencia.sql",
                    {"", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_INVESTIMENTO")}, {}},
                    "RPPS_INVESTIMENTO",
                    "src/generation/escritores/testdata/previdencia_familia/mensal/RPPS_INVESTIMENTO.XML",
                    nullptr}),
    [](const ::testing::TestParamInfo<CasoAmostra>& i) { return std::string(i.param.nome); });

// With the estimated commitments of the newer years, commitment 16 is in the file.
TEST(Amostra2023, EstimatedCommitmentsAreNotTheContractsIn2023)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("contratos_familia/contratos.sql"),
                               {QStringLiteral("INSERT INTO DESPES (DB, FICHA, NEMPG, TPEM, DATAE, CONTRATO) "
                                               "VALUES (3, 1, 16, 'ES', DATE '2026-03-10', '0012/26')")});
    Alterado::mudanca = [](TAnoLayout& v) { v.familias.contratos.empenhosEstimativosNoContrato = true; };
    r.rodar<Alterado>({"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_EMPENHO")}, {}},
                      QStringLiteral("alterado"));
    Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("CONTRATO_EMPENHO.XML")).contains("EMP_Numero=\"000016/2026\""));
}

// A deduction line of a payment that also holds the deduction's reversal (a second DESCSUB row
// of the same payment and revenue line, -5.00) is one line: the reversed withholding of 5.00 paid
// over through its revenue entry is annulled once, in both annulment files, and the withholding of
// 20.00 is paid once (both revenue lines budgetary, as the 2023 annulments ask).
TEST(Amostra2023, AWithholdingReversedOnALineOfTwoDeductionsCountsOnce)
{
    teste2024::RodadaFixture r(
        QStringLiteral("2026"), Escritores + QStringLiteral("empenho/mes.sql"),
        {QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 1, 10, 51, -5.00)"),
         QStringLiteral("UPDATE RECDIS SET EXTRA = 'N' WHERE DB = 3")});
    const QStringList arquivos = {QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO"),
                                  QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD"), QStringLiteral("DESCONTO_LIQUIDADO_PAGO")};
    r.rodar<TAnoDoValor<Ano2023>>({"", TiposCarga::CargaMensal, "03", "1", arquivos, {}}, QStringLiteral("reversao"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    const auto linhas = [&r](const char* arquivo, const QStringList& campos) {
        return fbtest::CamposDasLinhas(
                   QString::fromUtf8(r.rodada.arquivo(QString::fromLatin1(arquivo) + QStringLiteral(".XML"))), campos)
            .join(QLatin1Char('\n'))
            .toStdString();
    };
    EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQ_PAGO", {"EMP_Numero", "DLP_NumSequencial", "TDBG_Codigo", "AEDLP_Valor"}),
              "000015/2026|2|5|5.00");
    EXPECT_EQ(linhas("ANULACAO_ESTORNO_DESC_LIQUIDAD", {"EMP_Numero", "TDBG_Codigo", "AEDLIQ_Valor"}), "000015/2026|5|5.00");
    EXPECT_EQ(linhas("DESCONTO_LIQUIDADO_PAGO", {"DLP_NumSequencial", "TDBG_Codigo", "DLP_Valor"}), "2|5|20.00\n1|98|30.00");
}

// MOVIMENTO_RESTO_PAGAR in 2023, the paying account of 10.03 without ledger code: the payment
// of 20.00 without cheque text goes with the bank payment of 30.00 of that day (modality 2, 50.00),
// the account counting as a bank account, where the layout's conditions on CHEQN and BALCO would
// send neither; 47/2020's line without processed flag keeps its liquidation and annulment
// (modalities 4 and 9); and the cancellations of 05.03 and 25.03 each keep their own day's reason
// (the layout would give both the reason sorting first, "CANCELAMENTO POR PRESCRIÇÃO").
TEST(Amostra2023, AnOutstandingPaymentWithoutChequeTextAndEachDaysReason)
{
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("empenho/restos/restos.sql"),
                               {QStringLiteral("UPDATE DESCON SET BALCO = NULL WHERE DB = 3 AND CONTA = '1'")});
    r.rodar<TAnoDoValor<Ano2023>>({"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("MOVIMENTO_RESTO_PAGAR")}, {}},
                                  QStringLiteral("restos"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(fbtest::CamposDasLinhas(
                  QString::fromUtf8(r.rodada.arquivo(QStringLiteral("MOVIMENTO_RESTO_PAGAR.XML"))),
                  {"EMP_Numero", "MOVRP_Data", "TMOVRP_ModalidadeMovimento", "MOVRP_Valor", "MOVRP_MotivoCancelamento"})
                  .join(QLatin1Char('\n'))
                  .toStdString(),
              "000047/2020|05/03/2026|1|20.00|CANCELAMENTO POR PRESCRIÇÃO\n"
              "000045/2019|10/03/2026|2|50.00|\n"
              "000045/2019|12/03/2026|3|10.00|\n"
              "000045/2019|15/03/2026|5|5.00|\n"
              "000045/2019|18/03/2026|7|8.00|\n"
              "000045/2019|19/03/2026|11|2.00|\n"
              "000047/2020|20/03/2026|4|40.00|\n"
              "000047/2020|22/03/2026|9|10.00|\n"
              "000047/2020|25/03/2026|1|5.00|SALDO CANCELADO\n"
              "000049/2024|28/03/2026|4|12.00|");
}

// Commitment 1234567 of ground 2 under bid 7 sends the bid's number and modality in 2023; with
// 2024's value it sends neither.
TEST(Amostra2023, ADirectPurchaseCommitmentKeepsItsBidIn2023)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture empenho{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO")}, {}};
    const QStringList licitacao
        = {QStringLiteral("UPDATE DESPES SET NUMLIC = 7, PROCLIC = '000012/26' WHERE DB = 3 AND PK_DESPES = 5")};
    const QByteArray comLicitacao = "EMP_FundamentoCompraDireta=\"2\" PLIC_Numero=\"00000000012/2026\" MLIC_Codigo=\"13\"";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("empenho/mes.sql"), licitacao);
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.empenho.semLicitacaoNaCompraDireta = true; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(empenho, QStringLiteral("empenho"), mudanca)));
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("EMPENHO.XML")).contains(comLicitacao), !alterado);
    }
}

// With 2024's value (the bid test of the items outside lots) bid 40's item 1, whose last session
// holds no valid bid, is left out of both minute-item files; bid 42's items stay.
TEST(Amostra2023, WithTheBidTestAMinuteItemWithoutAValidBidIsLeftOut)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
    r.aplicar(Escritores + QStringLiteral("licitacao_familia/atas.sql"), {LanceSemRodada});
    const QStringList arquivos
        = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")};
    Alterado::mudanca = [](TAnoLayout& v) { v.familias.licitacao.ataItemPeloLance = true; };
    r.rodar<Alterado>(
        {"", TiposCarga::EnvioImediato, "03", "1", arquivos, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}},
        QStringLiteral("alterado"));
    Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    for (const QString& tag : arquivos) {
        const QByteArray xml = r.rodada.arquivo(tag + QStringLiteral(".XML"));
        EXPECT_FALSE(xml.contains(R"(PLIC_Numero="00000000040/2026")")) << xml.toStdString();
        EXPECT_EQ(xml.count(R"(PLIC_Numero="00000000042/2026")"), 2) << xml.toStdString();
    }
}

// With 2024's value the undecided item 2 of bid 10 and lot 2 of bid 13 are sent as failed: the
// family's golden.
TEST(Amostra2023, UndecidedItemsAreNotSituationsIn2023)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
    r.aplicar(Escritores + QStringLiteral("licitacao_familia/itens.sql"));
    Alterado::mudanca = [](TAnoLayout& v) { v.familias.licitacao.itemSituacaoComIndecisos = true; };
    r.rodar<Alterado>(envioDeMarco(QStringLiteral("ITEM_PROC_LICIT_SITUACAO")), QStringLiteral("alterado"));
    Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML")).toStdString(),
              ler(Escritores + QStringLiteral("licitacao_familia/envio/ITEM_PROC_LICIT_SITUACAO.XML")).toStdString());
}

// Asset 55 (SEQ_TCE) of the account 12321060101, depreciated by 50.00 in March: a kind-2 movement
// in 2023, as every '1232' account; with 2024's value the account's assets are left out.
TEST(Amostra2023, TheAssetMovementsOfAccount1232106AreKindTwo)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture movimentos{"", TiposCarga::Patrimonio, "03", "1", {QStringLiteral("RELACAO_BENS_MOVIMENTACAO")}, {}};
    const QByteArray linha = R"(<ROW RBP_Codigo="00000000000000000055" RBP_TipoBemPatrimonial="2" )"
                             R"(RBM_MesCompetencia="03" RBM_TipoMovimentacao="2" RBM_Valor="50.00"/>)";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("patrimonio_familia/patrimonio.sql"),
                                   {QStringLiteral("UPDATE PT_CADPAT SET CODIGO_CPL_PAT = '12321060101' "
                                                   "WHERE DB = 3 AND CODIGO_PAT = 2")});
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.patrimonio.movimentacaoComConta1232106 = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(movimentos, QStringLiteral("movimentos"), mudanca)));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("RELACAO_BENS_MOVIMENTACAO.XML"));
        EXPECT_EQ(p.contains(linha), !alterado) << p.toStdString();
        EXPECT_TRUE(p.contains(R"(RBP_TipoBemPatrimonial="1")")) << p.toStdString();
    }
}

// The March withholding reversal of the family's sample (commitment 15 on the budgetary line 10,
// deduction revenue line 51, the withholding of sequence 3 made -7.00 here where DESCSUB's own
// reversal is -5.00): in 2023 both annulment files sum the reversed withholdings, and only a
// reversal received by a budgetary revenue line (RECDIS.EXTRA 'N') is sent; with 2024's value
// ANULACAO_ESTORNO_DESC_LIQUIDAD has DESCSUB's 5.00 and the twin file takes any revenue line.
TEST(Amostra2023, WithholdingReversalsFromTheWithholdingsOnBudgetaryRevenueLines)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const QByteArray chave = R"(DLIQ_OrigemDesconto="5" EMP_Numero="000015/2026" LIQ_Numero="000001/2026" )"
                             R"(ORG_Codigo="02" TDBG_Codigo="5" UNOR_Codigo="001" )";
    struct Caso
    {
        const char* nome;
        const char* extraReceita;
        bool alterado;
        const char* liquidad; // AEDLIQ_Valor, empty: no row
        bool comPago;
    } casos[] = {
        {"2023, receita orcamentaria", "'N'", false, "7.00", true},
        {"2023, receita extra", "'S'", false, "", false},
        {"2023, receita sem EXTRA", "NULL", false, "", false},
        {"2024, receita extra", "'S'", true, "5.00", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste2024::RodadaEstornos r(
            QStringLiteral("UPDATE RECDIS SET EXTRA = %1 WHERE DB = 3 AND FICHA = 51").arg(QString::fromLatin1(c.extraReceita)));
        const auto mudanca = MudancaSe(c.alterado, [](TAnoLayout& v) {
            v.familias.empenho.estornoDescontoPelasRetencoes = false;
            v.familias.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::Todas;
        });
        ASSERT_NO_FATAL_FAILURE((r.rodarMarco<TAnoDoValor<Ano2023>, Alterado>(
            {QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD"), QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO")}, mudanca)));
        const QByteArray liquidad = r.rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DESC_LIQUIDAD.XML"));
        const QByteArray valor(c.liquidad);
        EXPECT_EQ(liquidad.count("<ROW "), valor.isEmpty() ? 0 : 1) << liquidad.toStdString();
        if (!valor.isEmpty()) {
            EXPECT_TRUE(liquidad.contains(
                QByteArray("<ROW " + chave + R"(AEDLIQ_Motivo="ANULAÇÃO DE PAGAMENTO" AEDLIQ_Valor=")" + valor + "\"/>")))
                << liquidad.toStdString();
        }
        r.conferirPago(c.comPago);
    }
}

// Bid 13, judged by lot, whose first item (1) is made lot 0 here: its lot 1 accepted in the last
// session reaches item 2 alone; the lot lookup, by the bid's first item, sends it as lot 0; with
// 2024's value the row's own lot 1.
TEST(Amostra2023, TheItemSituationsLotIsTheLookups)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture situacoes = envioDeMarco(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"));
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
        r.aplicar(Escritores + QStringLiteral("licitacao_familia/itens.sql"),
                  {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE DB = 3 AND NUMLIC = 13 AND ITEM = 1")});
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.licitacao.itemSituacaoLotePelaBusca = false; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(situacoes, QStringLiteral("situacoes"), mudanca)));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML"));
        const QByteArray linha = R"(MLIC_Codigo="06" PLIC_Data="00/00/0000" PLIC_Situacao="1" PLICLOTE_NumeroLote=")"
                                 + QByteArray(alterado ? "1" : "0") + R"(" IPLIC_NumeroItem="2" MFRAC_Codigo="3")";
        EXPECT_TRUE(p.contains(linha)) << p.toStdString();
        EXPECT_FALSE(p.contains(R"(IPLIC_NumeroItem="1" MFRAC_Codigo="3")")) << p.toStdString();
        EXPECT_TRUE(r.achados(QStringLiteral("BuscaLoteLicitacao")).isEmpty());
    }
}

// Bid 13, judged by lot, decided as a whole (deserted) in its last session, with item 3 made
// without lot: the lookup gives its lot's digits, none, so lot 0 without a finding; with 2022's
// lookup the blank lot is reported (BuscaLoteLicitacao.00001).
TEST(Amostra2023, ABlankLotIsLotZeroWithoutAFinding)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture situacoes = envioDeMarco(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"));
    const QByteArray cabecalho = R"(MLIC_Codigo="06" PLIC_Data="00/00/0000" PLIC_Situacao="1" )";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2022's lookup" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
        r.aplicar(Escritores + QStringLiteral("licitacao_familia/itens.sql"),
                  {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = NULL WHERE DB = 3 AND NUMLIC = 13 AND ITEM = 3"),
                   QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                                  "VALUES (3, 13, 1, NULL, NULL, NULL, 'D')")});
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.politica.loteSomenteDigitos = false; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(situacoes, QStringLiteral("situacoes"), mudanca)));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML"));
        for (const char* item : {"1", "2"})
            EXPECT_TRUE(p.contains(
                QByteArray(cabecalho + R"(PLICLOTE_NumeroLote="1" IPLIC_NumeroItem=")" + item + R"(" MFRAC_Codigo="1")")))
                << item << p.toStdString();
        // the blank lot is 0 either way, reported only with 2024's value
        EXPECT_TRUE(p.contains(QByteArray(cabecalho + R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="3" MFRAC_Codigo="1")")))
            << p.toStdString();
        const QStringList lote = r.achados(QStringLiteral("BuscaLoteLicitacao"));
        EXPECT_EQ(lote.size(), alterado ? 1 : 0) << lote.join(QLatin1Char('\n')).toStdString();
    }
}

// The row of the packet whose modality is `modalidade`.
QByteArray linhaDaModalidade(const QByteArray& pacote, const QByteArray& modalidade)
{
    const qsizetype i = pacote.indexOf(QByteArray("MLIC_Codigo=\"" + modalidade + "\""));
    if (i < 0)
        return QByteArray();
    const qsizetype inicio = pacote.lastIndexOf("<ROW ", i);
    return pacote.mid(inicio, pacote.indexOf("/>", i) + 2 - inicio);
}

// The 2023 modality lists, bid 10 (in phase 1, proposals due 09/03, price registration "S", judged
// on 08/03, homologated) given the court modality of the case: the opening's deadline up to modality 64
// and its price-registration flag up to 63, the situation's judgement date for 01 to 14 only;
// with 2024's value the lists of the newer layout (up to 65, the judgement date also for
// 55-65). Modality 13 has them in both.
TEST(Amostra2023, TheOpeningAndSituationModalityListsOf2023)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    struct Caso
    {
        const char* modalidade;
        const char* arquivo;
        const char* campo;
        bool em2023;
    } casos[] = {
        {"65", "PROC_LICIT_ABERTURA_RETIFIC", R"(PLIC_DataLimEntrProposta="09/03/2026")", false},
        {"64", "PROC_LICIT_ABERTURA_RETIFIC", R"(PLIC_DataLimEntrProposta="09/03/2026")", true},
        {"64", "PROC_LICIT_ABERTURA_RETIFIC", R"(PLIC_RegistroPreco="S")", false},
        {"63", "PROC_LICIT_ABERTURA_RETIFIC", R"(PLIC_RegistroPreco="S")", true},
        {"55", "PROCESSO_LICITATORIO_SITUACAO", R"(PLIC_DataJulgamentoProposta="08/03/2026")", false},
        {"13", "PROCESSO_LICITATORIO_SITUACAO", R"(PLIC_DataJulgamentoProposta="08/03/2026")", true},
    };
    for (const Caso& c : casos) {
        for (const bool alterado : {false, true}) {
            SCOPED_TRACE(std::string(c.modalidade) + " " + c.campo + (alterado ? " 2024's value" : " 2023"));
            teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("licitacao_familia/licitacao.sql"));
            r.aplicar(Escritores + QStringLiteral("licitacao_familia/situacao.sql"),
                      {QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '%1', COMP = '1', DTENV = '2026-03-09', "
                                      "REGISTROPRECO = 'S' WHERE NUMLIC = 10")
                           .arg(QString::fromLatin1(c.modalidade))});
            const CargaFixture carga{
                "",  TiposCarga::EnvioImediato,        "03",
                "1", {QString::fromLatin1(c.arquivo)}, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
            const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) {
                const TParametrosLicitacao& l2024 = Ano2024().familias.licitacao;
                v.familias.licitacao.modalidadesPrazoProposta = l2024.modalidadesPrazoProposta;
                v.familias.licitacao.modalidadesRegistroPreco = l2024.modalidadesRegistroPreco;
                v.familias.licitacao.modalidadesDataJulgamento = l2024.modalidadesDataJulgamento;
            });
            ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(carga, QStringLiteral("listas"), mudanca)));
            const QByteArray linha
                = linhaDaModalidade(r.rodada.arquivo(QString::fromLatin1(c.arquivo) + QStringLiteral(".XML")), c.modalidade);
            ASSERT_FALSE(linha.isEmpty())
                << r.rodada.arquivo(QString::fromLatin1(c.arquivo) + QStringLiteral(".XML")).toStdString();
            EXPECT_EQ(linha.contains(c.campo), alterado || c.em2023) << linha.toStdString();
        }
    }
}

// The unit 05.003 without name of the 2026 budget-structure fixture, in the planning load: the
// 2023 layout titles UNIDADE_ORCAMENTARIA.00003 "Ano da Lei", its text and hint unchanged; with
// 2024's value "Nome do Orgão".
TEST(Amostra2023, AUnitWithoutNameIsTitledAnoDaLei)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture planejamento{"", TiposCarga::PecasPlanejamento, "00", "1", {QStringLiteral("UNIDADE_ORCAMENTARIA")},
                                    {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2024's value" : "2023");
        teste2024::RodadaFixture r(QStringLiteral("2026"), ORVEK_FONTE("/src/generation/y2026/testdata/estrutura_falhas.sql"));
        const auto mudanca = MudancaSe(
            alterado, [](TAnoLayout& v) { v.familias.estrutura.tituloUnidadeSemNome = QStringLiteral("Nome do Orgão"); });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(planejamento, QStringLiteral("unidades"), mudanca)));
        QStringList titulos;
        for (const TRegistroLog& a : r.rodada.log.Registros())
            if (a.erro == QLatin1String("UNIDADE_ORCAMENTARIA.00003"))
                titulos << a.descricao + QLatin1Char('|') + a.problema + QLatin1Char('|') + a.solucao;
        EXPECT_EQ(titulos, QStringList(QString(alterado ? QStringLiteral("Nome do Orgão") : QStringLiteral("Ano da Lei"))
                                       + QStringLiteral("|Nome do Orgão não pode ser vazio (Orgão:05.003)|Módulo Dadire > "
                                                        "Cadastros Auxiliares > 1 - Tabela da Despesa")));
    }
}

// The liquidated items of commitment 30 (bid 10, processes 000123/26) of the families' bid-item
// sample: the 2023 layout takes each item's batch from the bid (its first item, without a batch:
// every item batch 0, no batch finding), 2024's value the item's own batch ("007" batch 7, "L7"
// batch 7, the blank and "99999999999" reported); with the bid's items in batch 1 the items' digits, a batch with a
// letter by its digits without a finding.
TEST(Amostra2023, ALiquidatedItemTakesItsBatchFromTheBid)
{
    using Alterado = TModuloAlteradoTeste<&Ano2023>;
    const CargaFixture marco{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}, {}};
    const QString item = QStringLiteral("ILIQPLIC_NumSequencial=\"%1\" PLIC_Numero=\"00000000123/2026\" MLIC_Codigo=\"12\" "
                                        "PLICLOTE_NumeroLote=\"%2\"");
    const QString t = QStringLiteral("|ITEM_LIQUIDACAO_PROC_LICIT|");
    const QStringList doProduto
        = {"ITEM_LIQUIDACAO_PROC_LICIT.00003|A" + t
               + "0|Unidade de Medida do TCE deve ser somente numérico para o produto P2 Emp: 30\rCódigo atualmente "
                 "relacionado: UN",
           "ITEM_LIQUIDACAO_PROC_LICIT.00004|A" + t + "0|Verifique o Item Liquidado: P2 no Empenho: 30",
           "ITEM_LIQUIDACAO_PROC_LICIT.00001|A" + t
               + "0|Código do Material ou Serviço do TCE não informado para o produto P4 Emp: 30",
           "ITEM_LIQUIDACAO_PROC_LICIT.00002|A" + t + "0|Unidade de Medida do TCE não informado para o produto P4 Emp: 30"};
    const QStringList daLicitacaoNaoImportada
        = {"ITEM_LIQUIDACAO_PROC_LICIT.00005|A" + t + "0|Não foi importada a Licitação : 000125/18 no Empenho: 33",
           "ITEM_LIQUIDACAO_PROC_LICIT.00004|A" + t + "0|Verifique o Item Liquidado: P1 no Empenho: 33"};
    struct Caso
    {
        const char* nome;
        bool alterado;
        QStringList extras;
        QList<int> lotes; // items 1 to 7; -1: not looked at
        bool comAchadosDeLote;
    } casos[] = {
        {"2023", false, {}, {0, 0, 0, 0, 0, 0, 0}, false},
        // 2024's value: the item's own batch, "L7" (item 3) as its digit 7
        {"2024's value", true, {}, {7, 0, 7, 0, 0, 0, 1}, true},
        {"2023, the bid's items in batch 1",
         false,
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 1 WHERE DB = 3"),
          QStringLiteral("DELETE FROM VIEWLIQ_ITEM WHERE DB = 3 AND CADPRO = 'P6'")},
         {7, 0, 7, 0, 0, -1, 1},
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste2024::RodadaFixture r(QStringLiteral("2026"), Escritores + QStringLiteral("empenho/proclicit/proclicit.sql"),
                                   c.extras);
        const auto mudanca
            = MudancaSe(c.alterado, [](TAnoLayout& v) { v.familias.empenho.loteProcLicitPelaLicitacao = false; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2023>, Alterado>(marco, QStringLiteral("itens"), mudanca)));
        const QString xml = QString::fromUtf8(r.rodada.arquivo(QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.XML")));
        for (int i = 0; i < c.lotes.size(); ++i) {
            if (c.lotes[i] >= 0) {
                EXPECT_TRUE(xml.contains(item.arg(i + 1).arg(c.lotes[i]))) << i + 1 << xml.toStdString();
            }
        }
        QStringList lote;
        for (const QString& a : r.rodada.achados()) {
            if (a.contains(QStringLiteral("Número do Lote")))
                lote << a;
        }
        EXPECT_EQ(!lote.isEmpty(), c.comAchadosDeLote) << lote.join(QLatin1Char('\n')).toStdString();
        if (!c.comAchadosDeLote && c.extras.isEmpty()) {
            EXPECT_EQ(r.rodada.achados(), doProduto + daLicitacaoNaoImportada);
        }
    }
}

} // namespace

} // namespace teste_amostra2023
