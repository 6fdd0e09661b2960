// The expenditure files of the 2021 layout on a real database (testdata/despesa2021,
// March 2021 of entity 1 in partition 3): the files byte for byte as the 2021 layouts
// give them, the outstanding commitments of the initial and the December loads, the
// receipt check of a run over every entity, and each difference of the 2021 value
// from the 2022 one turned back, one case each.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "support/despesateste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_despesa2021 {

namespace {

const QString Script = ORVEK_DADOS_TESTE("/despesa2021/despesa2021.sql");
const QString Pasta = ORVEK_DADOS_TESTE("/despesa2021/");

const QStringList ArquivosDoMes
    = {"EMPENHO", "LIQUIDACAO_EMPENHO", "NOTA_FISCAL", "MOVIMENTO_RESTO_PAGAR", "ITEM_RESTO_PAGAR_NAO_PROCESSAD"};

// The 2021 module over the 2021 value with one change of the test's.
using Modulo2021Mudado = TModuloAlteradoTeste<&Ano2021>;

// The fixture's database of the exercise (2021 unless said), with a case's changes.
class Rodada : public despesateste::Rodada<TAnoDoValor<Ano2021>>
{
public:
    explicit Rodada(const QStringList& mudancas = {}, int ano = 2021)
        : despesateste::Rodada<TAnoDoValor<Ano2021>>(Script, Pasta, ano, mudancas, 2021)
    {
    }
};

const QString Mensal = TiposCarga::CargaMensal;
const QString Inicial = TiposCarga::CargaInicial;

// The month's files: EMPENHO with the source's use indicator, the shared liquidation
// and invoice files, the carried commitment's movements by its inscription coding.
TEST(Despesa2021, TheMonthWritesThe2021Layouts)
{
    Rodada r;
    r.rodar(Mensal, "03", ArquivosDoMes, QStringLiteral("mensal"));
    for (const QString& a : ArquivosDoMes)
        r.conferir(QStringLiteral("mensal"), a);
    EXPECT_EQ(r.rodada.achados(), QStringList({"NOTA_FISCAL.00002|A|NOTA_FISCAL|2|Arquivo PDF da Nota Fiscal não foi "
                                               "informado (Empenho/Liq/Nº da NF: 31/1/000000000456)"}));
}

// The commitments carried from 2019 and 2020 in the initial load and those left to
// pay at the end of 2021 in December's.
TEST(Despesa2021, OutstandingCommitmentsOfTheInitialAndTheDecemberLoads)
{
    const QString arquivo = QStringLiteral("INSCRICAO_RESTO_PAGAR");
    Rodada r;
    r.rodar(Inicial, "00", {arquivo}, QStringLiteral("inicial"));
    r.conferir(QStringLiteral("inicial"), arquivo);
    EXPECT_EQ(r.rodada.achados(), QStringList());
    r.rodar(Mensal, "12", {arquivo}, QStringLiteral("dezembro"));
    r.conferir(QStringLiteral("dezembro"), arquivo);
    EXPECT_EQ(r.rodada.achados(), QStringList());
}

// The inscription year as the client sets it: before it a carried commitment keeps
// its own date, from it on it is dated 31 December of its own year.
TEST(Despesa2021, AnInscriptionYearSetDatesTheLaterCommitmentsAtTheirYearsEnd)
{
    const QString linhas = despesateste::InscricoesComAnoInscricao<Rodada>("2020");
    EXPECT_TRUE(linhas.contains(QStringLiteral("IRP_Data=\"10/06/2019\" IRP_Valor=\"300.00\""))) << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("IRP_Data=\"31/12/2020\" IRP_Valor=\"120.00\""))) << linhas.toStdString();
}

// The liquidations still to pay are those of the exercise's own last day, not of a
// fixed 31 December 2021: an exercise of 2020 run with these writers (as the 2020
// layout will) finds 31's balance of the end of 2020, paid off in 2021.
TEST(Despesa2021, TheDueDatesAreThoseOfTheExercisesLastDay)
{
    despesateste::ConferirSaldoDoUltimoDia<Rodada>(
        2020, QStringLiteral("UPDATE APAGAR_SALDO SET PROCESSADO = 0, NPROCESSADO = 0 WHERE DB = 3"), "50.00", "25/03/2020");
}

// The link of a payment to a liquidation is one record, also when the payment settles the
// liquidation through two of the commitment's payment records (32/2 and a second, 32/3, of
// payment 40): without a justification the two would be the same record twice.
TEST(Despesa2021, APaymentOfALiquidationByTwoRecordsIsLinkedOnce)
{
    const QString arquivo = QStringLiteral("PAGAMENTO_EMPENHO_LIQUIDACAO");
    const QString linha = QStringLiteral("<ROW ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"000032/2021\" "
                                         "LIQ_Numero=\"000001/2021\" PGTO_Numero=\"00000000040/2021\"/>");
    for (const bool doisRegistros : {false, true}) {
        SCOPED_TRACE(doisRegistros ? "two records" : "one record");
        QStringList mudancas;
        if (doisRegistros)
            mudancas << QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ, DTPAG) "
                                       "VALUES (2, 3, 32, 3, NULL, 1, '2021-03-12')")
                     << QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, "
                                       "DESCO, CHEQN, CONTA, CONTAD, EMPRESA) VALUES (3, 50, 40, 32, 3, '2021-03-12', 10.00, 0, "
                                       "'000777', '1001', 1, 1)");
        Rodada r(mudancas);
        r.rodar(Mensal, "03", {arquivo}, doisRegistros ? QStringLiteral("dois") : QStringLiteral("um"));
        const QString xml = r.arquivo(arquivo);
        EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), 1) << xml.toStdString();
        EXPECT_TRUE(xml.contains(linha)) << xml.toStdString();
    }
}

// Commitment 6 of 2020, carried as not processed, cancelled by 20.00 on 18 March (an
// annulment row of its own, PKEMPA naming the carried commitment): a movement of kind 1
// under the annulment's coding, the year of the carried commitment and its reason,
// beside the month's liquidation of 120.00 (kind 4).
TEST(Despesa2021, ACarriedCommitmentCancelledInTheMonthIsAMovementOfKindOne)
{
    Rodada r({QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, "
                             "PRODU, CODIF, CODLO_TCE, CODLO_ANT, CFPRO_ANT, CATEC_ANT) VALUES (12, 12, 11, 3, 21, 6, 'AN', "
                             "'2021-03-18', 'S', -20.00, 'SALDO CANCELADO', 100, '0109090000', '0103020000', '04.122', "
                             "'3.3.90.39.05')")});
    const QString arquivo = QStringLiteral("MOVIMENTO_RESTO_PAGAR");
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("cancelamento"));
    const QString xml = r.arquivo(arquivo);
    EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<ROW ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"000006/2020\" IRP_Tipo=\"1\" MOVRP_Data=\"18/03/2021\" "
        "TMOVRP_ModalidadeMovimento=\"1\" MOVRP_Valor=\"20.00\" MOVRP_MotivoCancelamento=\"SALDO CANCELADO\"/>")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("MOVRP_Data=\"15/03/2021\" TMOVRP_ModalidadeMovimento=\"4\" "
                                            "MOVRP_Valor=\"120.00\"")))
        << xml.toStdString();
}

// Payment order 50 (sequence 40) of 12/03/2021 reversed for 50.00 on 20/03/2021 by its own
// order 51 (sequence 41): the 2021 layout numbers the annulment by the order annulled (50, of
// the annulment's year); with the switch set back, by the annulling order, 51.
TEST(Despesa2021, APaymentAnnulmentIsNumberedByTheOrderAnnulled)
{
    const QStringList estorno = {
        QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                       "VALUES (3, 1, 51, 41, 'S', '2021-03-20', '2021-03-20', 'ESTORNO DE PAGAMENTO', -50.00)"),
        QStringLiteral("INSERT INTO DESSUB (PK_DESSUB, DB, PKEMP, NUMSUB, NUMSUBA, NUMLIQ) VALUES (2, 3, 32, 3, 2, 1)"),
        QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, "
                       "CONTA, CONTAD, EMPRESA) VALUES (3, 51, 41, 32, 3, '2021-03-20', -50.00, 0, '000778', '1001', 1, 1)")};
    const QString arquivo = QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO");
    const auto linha = [](const char* nota) {
        return QStringLiteral("<ROW PGTO_Numero=\"00000000040/2021\" ANUL_NumNotaAnulacao=\"%1\" "
                              "ANUL_Data=\"20/03/2021\" ANUL_Valor=\"50.00\" ANUL_Motivo=\"ANULAÇÃO DE PAGAMENTO\"/>")
            .arg(QString::fromLatin1(nota));
    };
    Rodada r(estorno);
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("2021"));
    EXPECT_EQ(r.arquivo(arquivo).count(QStringLiteral("<ROW ")), 1) << r.arquivo(arquivo).toStdString();
    EXPECT_TRUE(r.arquivo(arquivo).contains(linha("000050/2021"))) << r.arquivo(arquivo).toStdString();
    Modulo2021Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.anulacaoPagamentoPelaOrdemAnulada = false; };
    r.rodar<Modulo2021Mudado>(Mensal, "03", {arquivo}, QStringLiteral("mudado"));
    Modulo2021Mudado::mudanca = nullptr;
    EXPECT_TRUE(r.arquivo(arquivo).contains(linha("000051/2021"))) << r.arquivo(arquivo).toStdString();
}

// Commitment 32 paid by order 50 (sequence 40, 12/03) and by order 52 (sequence 42, 18/03);
// its annulment 33 has a reversal of 60.00 by order 53, found only through the annulled
// commitment. The reversal goes once, with its whole amount, numbered by the one order
// it annuls: of 20/03 the later order 52, of 15/03 order 50, the only one paid by then.
TEST(Despesa2021, AReversalOfACommitmentPaidByTwoOrdersIsSentOnce)
{
    struct Caso
    {
        const char* data;
        const char* linha;
    };
    const Caso casos[] = {
        {"2021-03-20", "<ROW PGTO_Numero=\"00000000042/2021\" ANUL_NumNotaAnulacao=\"000052/2021\" "
                       "ANUL_Data=\"20/03/2021\" ANUL_Valor=\"60.00\" ANUL_Motivo=\"ANULAÇÃO DE PAGAMENTO\"/>"},
        {"2021-03-15", "<ROW PGTO_Numero=\"00000000040/2021\" ANUL_NumNotaAnulacao=\"000050/2021\" "
                       "ANUL_Data=\"15/03/2021\" ANUL_Valor=\"60.00\" ANUL_Motivo=\"ANULAÇÃO DE PAGAMENTO\"/>"},
    };
    const QString arquivo = QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data);
        const QString data = QString::fromLatin1(c.data);
        Rodada r({QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                                 "VALUES (3, 1, 52, 42, 'S', '2021-03-18', '2021-03-18', 'PAGAMENTO', 100.00)"),
                  QStringLiteral("INSERT INTO SUBORD (DB, PKEMP, NUMSUB, ORDPG) VALUES (3, 32, 3, 52)"),
                  QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FICHA, NEMPG, TPEM, DATAE, EXTRA, "
                                 "VADEM, PRODU, CODIF) VALUES (33, 33, 32, 3, 11, 32, 'AN', '%1', 'N', -60.00, "
                                 "'ANULAÇÃO', 100)")
                      .arg(data),
                  QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                                 "VALUES (3, 1, 53, 43, 'S', '%1', '%1', 'ESTORNO DE PAGAMENTO', -60.00)")
                      .arg(data),
                  QStringLiteral(
                      "INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, "
                      "CHEQN, CONTA, CONTAD, EMPRESA) VALUES (3, 53, 43, 33, 1, '%1', -60.00, 0, '000779', '1001', 1, 1)")
                      .arg(data)});
        r.rodar(Mensal, "03", {arquivo}, QStringLiteral("estorno") + data);
        const QString linhas = r.arquivo(arquivo);
        EXPECT_EQ(linhas.count(QStringLiteral("<ROW ")), 1) << linhas.toStdString();
        EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.linha))) << linhas.toStdString();
    }
}

// A receipt needs a payment of the liquidation in the liquidation's own entity, also
// in a run over every entity (entity 0).
struct CasoRecibo
{
    const char* nome;
    const char* entidade;
    bool pago;
    QStringList achados;
};

void PrintTo(const CasoRecibo& c, std::ostream* os)
{
    *os << c.nome;
}

class ReciboPago2021 : public ::testing::TestWithParam<CasoRecibo>
{};

TEST_P(ReciboPago2021, TheReceiptIsCheckedInItsOwnEntity)
{
    const CasoRecibo& c = GetParam();
    QStringList mudancas;
    if (!c.pago)
        mudancas << QStringLiteral("DELETE FROM VIEWVAPAG WHERE DB = 3");
    Rodada r(mudancas);
    r.rodar(Mensal, "03", {QStringLiteral("LIQUIDACAO_EMPENHO")}, QString::fromLatin1(c.nome),
            QString::fromLatin1(c.entidade));
    r.conferir(QStringLiteral("mensal"), QStringLiteral("LIQUIDACAO_EMPENHO"));
    EXPECT_EQ(r.rodada.achados(), c.achados);
}

const QString SemPagamento = QStringLiteral(
    "LIQUIDACAO_EMPENHO.00001|E|LIQUIDACAO_EMPENHO|2|Para Liquidação do Tipo \"Recibo\" será necessário ter um "
    "Lançamento de Pagamento Efetuado. Caso o lançamento não tenha Pagamento, altere o tipo de documento para outro. "
    "Empenho/Liquidação: \"32/1\"");

INSTANTIATE_TEST_SUITE_P(Casos, ReciboPago2021,
                         ::testing::Values(CasoRecibo{"entidade", "1", true, {}}, CasoRecibo{"todasEntidades", "0", true, {}},
                                           CasoRecibo{"entidadeSemPagamento", "1", false, {SemPagamento}},
                                           CasoRecibo{"todasSemPagamento", "0", false, {SemPagamento}}),
                         [](const ::testing::TestParamInfo<CasoRecibo>& i) { return std::string(i.param.nome); });

// Each difference of the 2021 value turned back to the 2022 one loses what it gives.
using despesateste::CasoDiferenca;

class DiferencaDe2021 : public ::testing::TestWithParam<CasoDiferenca>
{};

TEST_P(DiferencaDe2021, TurnedBackItFails)
{
    despesateste::ConferirDiferenca<Rodada, Modulo2021Mudado>(GetParam(), QStringLiteral("2021"));
}

void FonteDe2022(TAnoLayout& v)
{
    v.politica.fonteRecurso = TFonteRecurso();
}

INSTANTIATE_TEST_SUITE_P(
    Valor2021, DiferencaDe2021,
    ::testing::Values(
        // the source with its use indicator, two-digit source code and six-digit destination
        CasoDiferenca{"fonteRecursoEmpenho", &FonteDe2022, Mensal, "03", "EMPENHO",
                      "DRIDS_Codigo=\"2\" DRGRP_Codigo=\"2\" DRESP_Codigo=\"02\" DESTREC_CODIGO=\"999999\""},
        CasoDiferenca{"fonteRecursoInscricao", &FonteDe2022, Inicial, "00", "INSCRICAO_RESTO_PAGAR",
                      "DRIDS_Codigo=\"1\" DRGRP_Codigo=\"1\" DRESP_Codigo=\"02\" DESTREC_Codigo=\"999999\" "
                      "DESTREC_OUTRO=\"OUTROS RECURSOS VINCULADOS\""},
        CasoDiferenca{"fonteRecursoDezembro", &FonteDe2022, Mensal, "12", "INSCRICAO_RESTO_PAGAR",
                      "DESTREC_Codigo=\"999999\" DESTREC_OUTRO=\"OUTROS RECURSOS VINCULADOS\""},
        // ground 60 asks for no process flag in 2021
        CasoDiferenca{"ultimoFundamentoComProcesso",
                      [](TAnoLayout& v) { v.familias.empenho.ultimoFundamentoComProcesso = 85; }, Mensal, "03", "EMPENHO",
                      "EMP_Descricao=\"MERENDA ESCOLAR\" CG_Identificacao="},
        // the carried commitments by the coding they were inscribed with
        CasoDiferenca{"restosPelaCodificacaoTce", [](TAnoLayout& v) { v.familias.empenho.restosPelaCodificacaoTce = true; },
                      Inicial, "00", "INSCRICAO_RESTO_PAGAR",
                      "ORG_Codigo=\"02\" UNOR_Codigo=\"001\" EMP_Numero=\"000005/2019\""},
        CasoDiferenca{"restosPelaCodificacaoTceClassificacao",
                      [](TAnoLayout& v) { v.familias.empenho.restosPelaCodificacaoTce = true; }, Inicial, "00",
                      "INSCRICAO_RESTO_PAGAR", "ELDE_CODIGO=\"30\" SELDE_Codigo=\"01\""},
        CasoDiferenca{"restosPelaCodificacaoTceMovimento",
                      [](TAnoLayout& v) { v.familias.empenho.restosPelaCodificacaoTce = true; }, Mensal, "03",
                      "MOVIMENTO_RESTO_PAGAR", "ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"000006/2020\""},
        CasoDiferenca{"restosPelaCodificacaoTceItem",
                      [](TAnoLayout& v) { v.familias.empenho.restosPelaCodificacaoTce = true; }, Mensal, "03",
                      "ITEM_RESTO_PAGAR_NAO_PROCESSAD", "ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"000006/2020\""},
        // no inscription year set: the exercise's, so every carried commitment keeps its date
        CasoDiferenca{"anoInscricaoVazioExercicio",
                      [](TAnoLayout& v) { v.familias.empenho.anoInscricaoVazioExercicio = false; }, Inicial, "00",
                      "INSCRICAO_RESTO_PAGAR", "IRP_Data=\"10/06/2019\""},
        // the processed inscription falls due by the year-end table, which has none of it
        CasoDiferenca{"vencimentoInicialPelaLiquidacao",
                      [](TAnoLayout& v) { v.familias.empenho.vencimentoInicialPelaLiquidacao = true; }, Inicial, "00",
                      "INSCRICAO_RESTO_PAGAR", "IRP_DataExigibilidade=\"31/07/2019\"", true}),
    [](const ::testing::TestParamInfo<CasoDiferenca>& i) { return std::string(i.param.nome); });

// A court folder without the SUBELEMENTO_DESPESA table ends the run at ITEM_LIQUIDACAO_EMPENHO,
// as every missing court table does in 2021; the newer years' file warns and is written.
TEST(Despesa2021, AMissingSubelementTableEndsTheRun)
{
    despesateste::ConferirSubelementoAusenteEncerraRodada<Rodada, Modulo2021Mudado>();
}

} // namespace

} // namespace teste_despesa2021
