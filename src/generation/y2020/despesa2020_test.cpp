// The expenditure, outstanding-commitment and advance files of the 2020 layout on a
// real database (testdata/despesa2020, March and April 2020 of entity 1 in partition
// 3): the files byte for byte as the 2020 layouts give them, each difference of the
// 2020 value from the 2021 one turned back, the run's project/activity option, the
// exercise 2019 run with the same module, and the payment annulments by their
// cheque number.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "support/despesateste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/escritores/anolayout.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_despesa2020 {

namespace {

const QString Script = ORVEK_DADOS_TESTE("/despesa2020/despesa2020.sql");
const QString Pasta = ORVEK_DADOS_TESTE("/despesa2020/");

// The 2020 module over the 2020 value with one change of the test's.
using Modulo2020Mudado = TModuloAlteradoTeste<&Ano2020>;

class Rodada : public despesateste::Rodada<TAnoDoValor<Ano2020>>
{
public:
    explicit Rodada(const QStringList& mudancas = {}, int ano = 2020)
        : despesateste::Rodada<TAnoDoValor<Ano2020>>(Script, Pasta, ano, mudancas, 2020)
    {
        // The court's post table of the per-diem file.
        rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    }

    // The file `tag` of the last run, which has `linhas` rows.
    QString arquivoComLinhas(const QString& tag, int linhas) const
    {
        const QString xml = arquivo(tag);
        EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), linhas) << xml.toStdString();
        return xml;
    }
};

const QString Mensal = TiposCarga::CargaMensal;
const QString Inicial = TiposCarga::CargaInicial;
const QString Patrimonio = TiposCarga::Patrimonio;

TEST(Despesa2020, TheLoadsWriteThe2020Layouts)
{
    Rodada r;
    r.rodar(Mensal, "03", {QStringLiteral("EMPENHO")}, QStringLiteral("mensal"));
    r.conferir(QStringLiteral("mensal"), QStringLiteral("EMPENHO"));
    EXPECT_EQ(r.rodada.achados(), QStringList());
    r.rodar(Inicial, "00", {QStringLiteral("INSCRICAO_RESTO_PAGAR")}, QStringLiteral("inicial"));
    r.conferir(QStringLiteral("inicial"), QStringLiteral("INSCRICAO_RESTO_PAGAR"));
    EXPECT_EQ(r.rodada.achados(), QStringList());
    r.rodar(Mensal, "12", {QStringLiteral("INSCRICAO_RESTO_PAGAR")}, QStringLiteral("dezembro"));
    r.conferir(QStringLiteral("dezembro"), QStringLiteral("INSCRICAO_RESTO_PAGAR"));
    EXPECT_EQ(r.rodada.achados(), QStringList());
    r.rodar(Patrimonio, "04", {QStringLiteral("ADIANTAMENTO"), QStringLiteral("DIARIA")}, QStringLiteral("abril"));
    r.conferir(QStringLiteral("abril"), QStringLiteral("ADIANTAMENTO"));
    r.conferir(QStringLiteral("abril"), QStringLiteral("DIARIA"));
    EXPECT_EQ(r.rodada.achados(), QStringList());
}

// The receipt of commitment 32's liquidation of March (RECIBO 5): sent while the commitment is
// of element 39; of element 34 the 2020 layout leaves it out, the 2021 rule sends it.
TEST(Despesa2020, NoReceiptOfElement34)
{
    const QString recibo = QStringLiteral(
        "INSERT INTO NOTA (DB, PKEMP, NUMSUB, NOTA, DTLAN, VALOR) VALUES (3, 32, 2, 'RE0000000555', '2020-03-11', 250.50)");
    const QString elemento34 = QStringLiteral("UPDATE DESPES SET ELEMENTO = '34', CATEC = '3.3.90.34.05' WHERE PKEMP = 32");
    const QString arquivo = QStringLiteral("RECIBO_PAGTO_EVENTUAL");
    const auto linhas = [&arquivo](const Rodada& r) { return r.arquivo(arquivo).count(QStringLiteral("<ROW ")); };

    Rodada servico({recibo});
    servico.rodar(Mensal, "03", {arquivo}, QStringLiteral("servico"));
    EXPECT_EQ(linhas(servico), 1) << servico.arquivo(arquivo).toStdString();
    EXPECT_TRUE(servico.arquivo(arquivo).contains(QStringLiteral("RPGPS_Numero=\"0000000555\"")))
        << servico.arquivo(arquivo).toStdString();

    Rodada r({recibo, elemento34});
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("elemento34"));
    EXPECT_EQ(linhas(r), 0) << r.arquivo(arquivo).toStdString();
    Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.reciboEventualComElemento34 = true; };
    r.rodar<Modulo2020Mudado>(Mensal, "03", {arquivo}, QStringLiteral("mudado"));
    Modulo2020Mudado::mudanca = nullptr;
    EXPECT_EQ(linhas(r), 1) << r.arquivo(arquivo).toStdString();
}

// The receipt 555 of liquidation 32/1 (entity 1) goes in a run for entity 1 and in a run for
// every entity (entity "0") alike: compared with the entity code inside the query, the run for
// every entity would find no allocation of entity 0 and send no receipt.
TEST(Despesa2020, ARunForEveryEntitySendsEveryEntitysReceipts)
{
    const QString arquivo = QStringLiteral("RECIBO_PAGTO_EVENTUAL");
    Rodada r({QStringLiteral("INSERT INTO NOTA (DB, PKEMP, NUMSUB, NOTA, DTLAN, VALOR) "
                             "VALUES (3, 32, 2, 'RE0000000555', '2020-03-11', 250.50)")});
    for (const char* entidade : {"1", "0"}) {
        SCOPED_TRACE(entidade);
        r.rodar(Mensal, "03", {arquivo}, QStringLiteral("entidade%1").arg(QString::fromLatin1(entidade)),
                QString::fromLatin1(entidade));
        const QString linhas = r.arquivoComLinhas(arquivo, 1);
        EXPECT_TRUE(linhas.contains(QStringLiteral("RPGPS_Numero=\"0000000555\""))
                    && linhas.contains(QStringLiteral("EMP_Numero=\"000032/2020\" LIQ_Numero=\"000001/2020\"")))
            << linhas.toStdString();
    }
}

// LIQUIDACAO_EMPENHO of the 2020 layout: a liquidation of element 34 has no supporting-document
// type (so no receipt check), and the registration parameter "L" is no rule of its own: the
// unit's authoriser is the responsible official, never the officials by period's CPF with
// LIQUIDACAO_EMPENHO.00005. The 2021 rules turned on give the other result.
QStringList AchadosDe(const Rodada& r, const QString& codigo)
{
    QStringList achados;
    for (const QString& a : r.rodada.achados())
        if (a.startsWith(codigo + QLatin1Char('|')))
            achados << a;
    return achados;
}

TEST(Despesa2020, LiquidationOfElement34HasNoDocumentType)
{
    const QString arquivo = QStringLiteral("LIQUIDACAO_EMPENHO");
    Rodada r({QStringLiteral("UPDATE DESPES SET ELEMENTO = '34', CATEC = '3.3.90.34.05' WHERE DB = 3 AND PKEMP = 32"),
              QStringLiteral("DELETE FROM VIEWVAPAG WHERE DB = 3")});
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("elemento34"));
    const QString linhas = r.arquivoComLinhas(arquivo, 4);
    // 31/1, 31/2 and 33/1 (element 30) keep their types; the receipt of 32/1 (element 34) has
    // none and no check
    EXPECT_EQ(linhas.count(QStringLiteral("LIQ_TipoDocumentoHabil=")), 3) << linhas.toStdString();
    EXPECT_FALSE(linhas.contains(QStringLiteral("LIQ_TipoDocumentoHabil=\"2\""))) << linhas.toStdString();
    EXPECT_EQ(AchadosDe(r, QStringLiteral("LIQUIDACAO_EMPENHO.00001")), QStringList());

    Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.tipoDocumentoHabilComElemento34 = true; };
    r.rodar<Modulo2020Mudado>(Mensal, "03", {arquivo}, QStringLiteral("mudado"));
    Modulo2020Mudado::mudanca = nullptr;
    EXPECT_TRUE(r.arquivo(arquivo).contains(QStringLiteral("LIQ_TipoDocumentoHabil=\"2\"")))
        << r.arquivo(arquivo).toStdString();
    EXPECT_EQ(AchadosDe(r, QStringLiteral("LIQUIDACAO_EMPENHO.00001")).size(), 1);
}

TEST(Despesa2020, RegistrationParameterLIsTheUnitsAuthoriser)
{
    const QString arquivo = QStringLiteral("LIQUIDACAO_EMPENHO");
    Rodada r(
        {QStringLiteral("INSERT INTO CONFIG_ZEVA (DB, MODULO, PARAMETRO, VALOR) VALUES (3, 'DADIRE', 'MATR_RESP_LIQ', 'L')"),
         QStringLiteral(
             "INSERT INTO TABAUTORIZADOR (DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) VALUES (3, 1, '02', '01', '888')"),
         QStringLiteral(
             "INSERT INTO TABAUTORIZADOR (DB, PODER, ORGAO, UNIDADE, MATRICULA_TCE) VALUES (3, 1, '03', '02', '777')")});
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("parametroL"));
    const QString linhas = r.arquivo(arquivo);
    // 31 and 33 on unit 02/01, 32 on 03/02
    EXPECT_EQ(linhas.count(QStringLiteral("PESS_Matricula=\"0000000888\"")), 3) << linhas.toStdString();
    EXPECT_EQ(linhas.count(QStringLiteral("PESS_Matricula=\"0000000777\"")), 1) << linhas.toStdString();
    EXPECT_EQ(AchadosDe(r, QStringLiteral("LIQUIDACAO_EMPENHO.00005")), QStringList());
    EXPECT_EQ(AchadosDe(r, QStringLiteral("LIQUIDACAO_EMPENHO.00003")), QStringList());

    // The 2021 rule: no post behind the liquidations, so no registration and .00005 for each.
    Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.matriculaResponsavelPeloCpf = true; };
    r.rodar<Modulo2020Mudado>(Mensal, "03", {arquivo}, QStringLiteral("mudado"));
    Modulo2020Mudado::mudanca = nullptr;
    EXPECT_EQ(r.arquivo(arquivo).count(QStringLiteral("PESS_Matricula=\"0000000000\"")), 4)
        << r.arquivo(arquivo).toStdString();
    EXPECT_EQ(AchadosDe(r, QStringLiteral("LIQUIDACAO_EMPENHO.00005")).size(), 4);
}

// Commitment 6 of 2017, carried as not processed, cancelled by 20.00 on 18 March (an
// annulment row of its own, PKEMPA naming the carried commitment): one movement of kind 1
// under the annulment's coding, the year of the carried commitment and its reason.
TEST(Despesa2020, ACarriedCommitmentCancelledInTheMonthIsAMovementOfKindOne)
{
    Rodada r({QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, "
                             "PRODU, CODIF, CODLO_ANT, CFPRO_ANT, CATEC_ANT) VALUES (12, 12, 11, 3, 21, 6, 'AN', "
                             "'2020-03-18', 'S', -20.00, 'SALDO CANCELADO', 100, '0103020000', '04.122', '3.3.90.39.05')")});
    const QString arquivo = QStringLiteral("MOVIMENTO_RESTO_PAGAR");
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("cancelamento"));
    const QString xml = r.arquivo(arquivo);
    EXPECT_EQ(xml.count(QStringLiteral("TMOVRP_ModalidadeMovimento=\"1\"")), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<ROW ORG_Codigo=\"03\" UNOR_Codigo=\"002\" EMP_Numero=\"000006/2017\" IRP_Tipo=\"1\" MOVRP_Data=\"18/03/2020\" "
        "TMOVRP_ModalidadeMovimento=\"1\" MOVRP_Valor=\"20.00\" MOVRP_MotivoCancelamento=\"SALDO CANCELADO\"/>")))
        << xml.toStdString();
}

// MOVIMENTO_RESTO_PAGAR of the 2020 layout: the liquidations of the carried commitments net of
// their discounts (a liquidation of 100.00 with discounts of 15.00 and 5.00 is 80.00), the
// discounts as modality 6 and their reversals as 10, a processed commitment's liquidation too;
// the 2021 rule sends the unprocessed ones' liquidations whole and no discounts.
TEST(Despesa2020, CarriedLiquidationsGoNetOfTheirDiscounts)
{
    const QString arquivo = QStringLiteral("MOVIMENTO_RESTO_PAGAR");
    Rodada r({QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 11, 1, '2020-03-15', 100.00)"),
              QStringLiteral(
                  "INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM) VALUES (3, 11, 2, 1, '2020-03-16', -40.00)"),
              QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, DATAE, VADEM) VALUES (3, 10, 1, '2020-03-17', 30.00)"),
              QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, VALOR) VALUES (3, 11, 1, 15.00)"),
              QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, VALOR) VALUES (3, 11, 1, 5.00)"),
              QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, VALOR) VALUES (3, 11, 2, -6.00)")});
    const auto linha = [](const char* empenho, const char* tipo, const char* data, const char* modalidade, const char* valor) {
        return QStringLiteral("EMP_Numero=\"%1\" IRP_Tipo=\"%2\" MOVRP_Data=\"%3\" TMOVRP_ModalidadeMovimento=\"%4\" "
                              "MOVRP_Valor=\"%5\"")
            .arg(QLatin1String(empenho), QLatin1String(tipo), QLatin1String(data), QLatin1String(modalidade),
                 QLatin1String(valor));
    };
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("descontos"));
    const QString linhas = r.arquivoComLinhas(arquivo, 5);
    for (const QString& l :
         {linha("000006/2017", "1", "15/03/2020", "4", "80.00"), linha("000006/2017", "1", "15/03/2020", "6", "20.00"),
          linha("000006/2017", "1", "16/03/2020", "9", "34.00"), linha("000006/2017", "1", "16/03/2020", "10", "6.00"),
          linha("000005/2019", "2", "17/03/2020", "4", "30.00")})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.toStdString();

    Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.movimentoRestoDescontosDaLiquidacao = false; };
    r.rodar<Modulo2020Mudado>(Mensal, "03", {arquivo}, QStringLiteral("mudado"));
    Modulo2020Mudado::mudanca = nullptr;
    const QString inteiras = r.arquivoComLinhas(arquivo, 2);
    EXPECT_TRUE(inteiras.contains(linha("000006/2017", "1", "15/03/2020", "4", "100.00"))) << inteiras.toStdString();
    EXPECT_TRUE(inteiras.contains(linha("000006/2017", "1", "16/03/2020", "9", "40.00"))) << inteiras.toStdString();
}

// EMPENHO.00003 of a commitment of function 08 without social-assistance type: the 2020 hint
// goes from "1 - Empenho" straight to the two carriage returns of the rule (2021: a blank first).
TEST(Despesa2020, SocialAssistanceHintHasNoBlankBeforeItsRule)
{
    const QString regra = QStringLiteral("\r\rREGRA: O conteúdo do campo deverá estar preenchido com \"1...3\", quando o "
                                         "conteúdo do campo \"FN_Codigo\" for \"08\"");
    const auto dicas = [](const Rodada& r) {
        QStringList l;
        for (const TRegistroLog& a : r.rodada.log.Registros())
            if (a.erro == QLatin1String("EMPENHO.00003"))
                l << a.solucao;
        return l;
    };
    Rodada r({QStringLiteral("UPDATE DESDIS SET FUNCAO = '08' WHERE DB = 3 AND FICHA = 10")});
    r.rodar(Mensal, "03", {QStringLiteral("EMPENHO")}, QStringLiteral("assistencia"));
    EXPECT_EQ(dicas(r), QStringList{QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho") + regra});
    Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.dicaAssistenciaComEspaco = true; };
    r.rodar<Modulo2020Mudado>(Mensal, "03", {QStringLiteral("EMPENHO")}, QStringLiteral("mudado"));
    Modulo2020Mudado::mudanca = nullptr;
    EXPECT_EQ(dicas(r), QStringList{QStringLiteral("Módulo Dadire > Despesa > 1 - Empenho ") + regra});
}

// A case of March's run for one file on the fixture with the case's changes: the file has
// `linhas` rows and holds each of `contem`.
struct CasoArquivoDeMarco
{
    const char* nome;
    QStringList mudancas;
    QString arquivo;
    const char* subpasta;
    int linhas;
    QStringList contem;
};

void PrintTo(const CasoArquivoDeMarco& c, std::ostream* os)
{
    *os << c.nome;
}

using ArquivoDeMarco2020 = ::testing::TestWithParam<CasoArquivoDeMarco>;

TEST_P(ArquivoDeMarco2020, HoldsTheCasesRows)
{
    const CasoArquivoDeMarco& c = GetParam();
    Rodada r(c.mudancas);
    r.rodar(Mensal, "03", {c.arquivo}, QString::fromLatin1(c.subpasta));
    const QString linhas = r.arquivoComLinhas(c.arquivo, c.linhas);
    for (const QString& t : c.contem)
        EXPECT_TRUE(linhas.contains(t)) << linhas.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArquivoDeMarco2020,
    ::testing::Values(
        // Two identical item lines of one liquidation are both counted: one row with their
        // sum; the reversal of the next liquidation is no row of the 2020 file.
        CasoArquivoDeMarco{"IdenticalItemLinesOfALiquidationAddUp",
                           {},
                           QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT"),
                           "itens",
                           1,
                           {QStringLiteral("EMP_Numero=\"000033/2020\" LIQ_Numero=\"000001/2020\""),
                            QStringLiteral("ILIQPLIC_Quantidade=\"2.0000\" ILIQPLIC_ValorUnitario=\"5.0000\" "
                                           "ILIQPLIC_ValorTotal=\"10.00\"")}},
        // A deduction of the month's payment whose revenue code the revenue table (RECTAB) holds
        // twice is one deduction: DESCONTO_LIQUIDADO sends its 25.00 once (the table adds no
        // column to the file; a join to both rows summed the amount twice).
        CasoArquivoDeMarco{
            "ADeductionOfARevenueCodeRegisteredTwiceIsSentOnce",
            {QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (3, '1.1.1', 'INSS RETIDO')"),
             QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMRE) VALUES (3, '1.1.1', 'INSS RETIDO')"),
             QStringLiteral("INSERT INTO RECDIS (DB, FICHA, EMPRESA, CODRE, TIPO_DESC_MT) VALUES (3, 900, 1, '1.1.1', '12')"),
             QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 32, 2, 900, 25.00)")},
            QStringLiteral("DESCONTO_LIQUIDADO"),
            "desconto",
            1,
            {QStringLiteral("<ROW EMP_Numero=\"000032/2020\" LIQ_Numero=\"000001/2020\" "
                            "ORG_Codigo=\"03\" UNOR_Codigo=\"002\" TDBG_Codigo=\"12\" "
                            "DLIQ_OrigemDesconto=\"5\" DLIQ_Valor=\"25.00\"")}},
        // Two branches of one code in two banks (0012 of bank 001 and of bank 104): the payment
        // by cheque from an account of bank 001 is one document of 250.50 with its own bank's
        // branch code, not one row per branch of that code with the amount twice.
        CasoArquivoDeMarco{
            "ABranchCodeOfTwoBanksIsTheAccountsOwnBranch",
            {QStringLiteral("INSERT INTO DESCON_DETALHE (DB, CONTA, CONTAD, BALCO_ZEVA) VALUES (3, '1001', 1, '111110100')"),
             QStringLiteral("INSERT INTO AGENCIA (DB, AGENCIA, BANCO, AGENCIA_XML) VALUES (3, '0012', '104', '9999')"),
             QStringLiteral("INSERT INTO AGENCIA (DB, AGENCIA, BANCO, AGENCIA_XML) VALUES (3, '0012', '001', '00127')")},
            QStringLiteral("PAGAMENTO_EMPENHO_DOCUMENTO"),
            "agencias",
            1,
            {QStringLiteral("PGTO_Numero=\"00000000040/2020\" PGTODOC_Valor=\"250.50\" "
                            "BCO_Codigo=\"001\" AGN_Codigo=\"00127\"")}}),
    [](const ::testing::TestParamInfo<CasoArquivoDeMarco>& i) { return std::string(i.param.nome); });

// An inscription year the client sets holds over the layout's 2018.
TEST(Despesa2020, AnInscriptionYearSetHoldsOverThe2018Default)
{
    const QString linhas = despesateste::InscricoesComAnoInscricao<Rodada>("2020");
    EXPECT_TRUE(linhas.contains(QStringLiteral("IRP_Data=\"10/06/2019\""))) << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("IRP_Data=\"20/08/2017\""))) << linhas.toStdString();
}

// The module serves the exercise 2019 too: the balances still to pay are those of
// the end of 2019, not of a fixed 31 December 2020 (which here has balances of
// other commitments only).
TEST(Despesa2020, TheExercise2019FindsTheBalancesOfItsOwnYearEnd)
{
    despesateste::ConferirSaldoDoUltimoDia<Rodada>(
        2019, QStringLiteral("UPDATE APAGAR_SALDO SET PKEMP = 32, NEMPG = 32, PROCESSADO = 0 WHERE DB = 3"), "70.00",
        "05/03/2019");
}

// A payment annulled is sent whatever its cheque number, but for the deduction marker; it is
// numbered by the payment order it annuls (50, of the annulment's year), as the 2021 value
// the 2020 one inherits.
struct CasoAnulacao
{
    const char* nome;
    const char* cheque; // SQL literal
    bool enviada;
};

void PrintTo(const CasoAnulacao& c, std::ostream* os)
{
    *os << c.nome;
}

class AnulacaoPagamento2020 : public ::testing::TestWithParam<CasoAnulacao>
{};

TEST_P(AnulacaoPagamento2020, IsSentUnlessADeduction)
{
    const CasoAnulacao& c = GetParam();
    Rodada r({QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CHEQN = %1 WHERE DB = 3 AND ORDPG = 51")
                  .arg(QString::fromLatin1(c.cheque))});
    r.rodar(Mensal, "03", {QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO")}, QString::fromLatin1(c.nome));
    const QString linhas = r.arquivo(QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO"));
    const QString linha = QStringLiteral("<ROW PGTO_Numero=\"00000000040/2020\" ANUL_NumNotaAnulacao=\"000050/2020\" "
                                         "ANUL_Data=\"20/03/2020\" ANUL_Valor=\"50.00\"");
    EXPECT_EQ(linhas.count(QStringLiteral("<ROW ")), c.enviada ? 1 : 0) << linhas.toStdString();
    EXPECT_EQ(linhas.contains(linha), c.enviada) << linhas.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, AnulacaoPagamento2020,
                         ::testing::Values(CasoAnulacao{"semCheque", "NULL", true}, CasoAnulacao{"chequeVazio", "''", true},
                                           CasoAnulacao{"comCheque", "'000778'", true},
                                           CasoAnulacao{"desconto", "'DESCONTO'", false}),
                         [](const ::testing::TestParamInfo<CasoAnulacao>& i) { return std::string(i.param.nome); });

// Commitment 32 paid by order 50 (sequence 40, 12/03) and by order 52 (sequence 42, 18/03);
// its annulment 34 has a reversal of 60.00 on 20/03 by order 53, found only through the
// annulled commitment: it goes once, with its whole amount, numbered by order 52, the later
// of the two paid by then. The month's reversal 51 of order 50 stays as it is.
TEST(Despesa2020, AReversalOfACommitmentPaidByTwoOrdersIsSentOnce)
{
    Rodada r({QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                             "VALUES (3, 1, 52, 42, 'S', '2020-03-18', '2020-03-18', 'PAGAMENTO', 100.00)"),
              QStringLiteral("INSERT INTO SUBORD (DB, PKEMP, NUMSUB, ORDPG) VALUES (3, 32, 4, 52)"),
              QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, PKEMPA, DB, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, "
                             "PRODU, CODIF) VALUES (34, 34, 32, 3, 11, 32, 'AN', '2020-03-20', 'N', -60.00, 'ANULAÇÃO', "
                             "100)"),
              QStringLiteral("INSERT INTO ORDPAG (DB, EMPRESA, ORDPG, ORDPGSEQ, COMP, DTPAG, DATAE, PRODU, VALOR) "
                             "VALUES (3, 1, 53, 43, 'S', '2020-03-20', '2020-03-20', 'ESTORNO DE PAGAMENTO', -60.00)"),
              QStringLiteral(
                  "INSERT INTO RATEIO_PAGAMENTO (DB, ORDPG, ORDPGSEQ, PKEMP, NUMSUB, DTLAN, VALOR, DESCO, CHEQN, "
                  "CONTA, CONTAD, EMPRESA) VALUES (3, 53, 43, 34, 1, '2020-03-20', -60.00, 0, '000779', '1001', 1, 1)")});
    const QString arquivo = QStringLiteral("ANULACAO_PAGAMENTO_EMPENHO");
    r.rodar(Mensal, "03", {arquivo}, QStringLiteral("estorno"));
    const QString linhas = r.arquivo(arquivo);
    EXPECT_EQ(linhas.count(QStringLiteral("<ROW ")), 2) << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("<ROW PGTO_Numero=\"00000000042/2020\" ANUL_NumNotaAnulacao=\"000052/2020\" "
                                               "ANUL_Data=\"20/03/2020\" ANUL_Valor=\"60.00\"")))
        << linhas.toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral("<ROW PGTO_Numero=\"00000000040/2020\" ANUL_NumNotaAnulacao=\"000050/2020\" "
                                               "ANUL_Data=\"20/03/2020\" ANUL_Valor=\"50.00\"")))
        << linhas.toStdString();
}

// The ISS of 25.05 withheld on the payment of 32 (order 50 of entity 1, 12/03/2020) and paid
// over into the bank account: a run for entity 1 and a run for every entity (entity "0")
// both send it; compared inside the query with the entity code itself, the run for every
// entity would find no order of entity 0 and send none.
struct CasoRetencaoEntidade
{
    const char* nome;
    const char* entidade;
    bool naConsulta; // the year's value turned to compare the entity code inside the query
    bool enviada;
};

void PrintTo(const CasoRetencaoEntidade& c, std::ostream* os)
{
    *os << c.nome;
}

class RetencaoPaga2020 : public ::testing::TestWithParam<CasoRetencaoEntidade>
{};

TEST_P(RetencaoPaga2020, ARunForEveryEntitySendsEveryEntitysWithholdings)
{
    const CasoRetencaoEntidade& c = GetParam();
    Rodada r({QStringLiteral("INSERT INTO RECDIS (DB, FICHA, EMPRESA, CODRE, TIPO_DESC_MT) VALUES (3, 90, 1, '11180231', '5')"),
              QStringLiteral("INSERT INTO DESCSUB (DB, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 32, 2, 90, 25.05)"),
              QStringLiteral("INSERT INTO RECEIT (DB, FICHA, DTLAN, EXTRA, VAREC, PKEMP, NUMSUB, NLANC, CONTA) "
                             "VALUES (3, 90, '2020-03-12', 'S', 25.05, 32, 2, 9001, '1001')"),
              QStringLiteral("INSERT INTO DESSUB_RETENCAO (DB, PKEMP, NUMSUB, RECEIT, VALOR, CODRETPAGO) "
                             "VALUES (3, 32, 2, 9001, 25.05, 1)")});
    const QString arquivo = QStringLiteral("DESCONTO_LIQUIDADO_PAGO");
    if (c.naConsulta) {
        Modulo2020Mudado::mudanca = [](TAnoLayout& v) { v.familias.empenho.retencoesDeTodasEntidades = false; };
        r.rodar<Modulo2020Mudado>(Mensal, "03", {arquivo}, QString::fromLatin1(c.nome), QString::fromLatin1(c.entidade));
        Modulo2020Mudado::mudanca = nullptr;
    } else {
        r.rodar(Mensal, "03", {arquivo}, QString::fromLatin1(c.nome), QString::fromLatin1(c.entidade));
    }
    const QString linhas = r.arquivoComLinhas(arquivo, c.enviada ? 1 : 0);
    EXPECT_EQ(linhas.contains(QStringLiteral("EMP_Numero=\"000032/2020\" LIQ_Numero=\"000001/2020\"")), c.enviada)
        << linhas.toStdString();
    EXPECT_EQ(linhas.contains(QStringLiteral("DLP_Valor=\"25.05\"")), c.enviada) << linhas.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RetencaoPaga2020,
                         ::testing::Values(CasoRetencaoEntidade{"entidade", "1", false, true},
                                           CasoRetencaoEntidade{"todasEntidades", "0", false, true},
                                           CasoRetencaoEntidade{"entidadeNaConsulta", "1", true, true},
                                           CasoRetencaoEntidade{"todasNaConsulta", "0", true, false}),
                         [](const ::testing::TestParamInfo<CasoRetencaoEntidade>& i) { return std::string(i.param.nome); });

// The project/activity number by the run's option once the year follows it; the
// court's own number of the action otherwise.
struct CasoProjeto
{
    const char* nome;
    bool pelaOpcao;
    const char* zeroADireita;
    const char* numero;
};

void PrintTo(const CasoProjeto& c, std::ostream* os)
{
    *os << c.nome;
}

class ProjetoAtividade2020 : public ::testing::TestWithParam<CasoProjeto>
{};

TEST_P(ProjetoAtividade2020, EmpenhoWritesTheNumberOfItsRule)
{
    const CasoProjeto& c = GetParam();
    // The court's number of 2001 differs from both forms of the option.
    Rodada r({QStringLiteral("UPDATE TABPROJATIV SET PROJATIV_TCE = '29999' WHERE DB = 3 AND PROJATIV = '2001'")});
    fbtest::PedidoGeracao p{Mensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("EMPENHO")}};
    p.ano = QStringLiteral("2020");
    p.dia = QStringLiteral("31");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
    p.valores.insert(QStringLiteral("ZeroADireitaNoProjetoAtividade"), QString::fromLatin1(c.zeroADireita));
    const bool pelaOpcao = c.pelaOpcao;
    Modulo2020Mudado::mudanca = [pelaOpcao](TAnoLayout& v) { v.politica.projetoAtividadePelaOpcao = pelaOpcao; };
    r.rodada.rodar<Modulo2020Mudado>(r.db.params(), p, r.pasta.path(), QString::fromLatin1(c.nome));
    Modulo2020Mudado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    const QString linhas = r.arquivo(QStringLiteral("EMPENHO"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("PRG_Codigo=\"0010\" PRAT_Numero=\"%1\"").arg(QString::fromLatin1(c.numero))))
        << linhas.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, ProjetoAtividade2020,
                         ::testing::Values(CasoProjeto{"opcaoZeroAEsquerda", true, "N", "02001"},
                                           CasoProjeto{"opcaoZeroADireita", true, "S", "20001"},
                                           CasoProjeto{"numeroDoTribunal", false, "S", "29999"}),
                         [](const ::testing::TestParamInfo<CasoProjeto>& i) { return std::string(i.param.nome); });

// Each difference of the 2020 value turned back to the 2021 one loses what it gives.
using despesateste::CasoDiferenca;

class DiferencaDe2020 : public ::testing::TestWithParam<CasoDiferenca>
{};

TEST_P(DiferencaDe2020, TurnedBackItFails)
{
    despesateste::ConferirDiferenca<Rodada, Modulo2020Mudado>(GetParam(), QStringLiteral("2020"));
}

INSTANTIATE_TEST_SUITE_P(
    Valor2020, DiferencaDe2020,
    ::testing::Values(
        // EMPENHO without the MDE/ASPS type
        CasoDiferenca{"layoutEmpenho",
                      [](TAnoLayout& v) { v.familias.empenho.layoutEmpenho = Ano2021().familias.empenho.layoutEmpenho; },
                      Mensal, "03", "EMPENHO", "EMP_MDE_ASPS", true},
        // the inscriptions' fields in alphabetical order, without sub-element
        CasoDiferenca{"layoutInscricao",
                      [](TAnoLayout& v) {
                          v.familias.empenho.layoutInscricaoRestoPagar = Ano2021().familias.empenho.layoutInscricaoRestoPagar;
                      },
                      Inicial, "00", "INSCRICAO_RESTO_PAGAR",
                      "<ROW EMP_Numero=\"000006/2017\" IRP_Tipo=\"1\" ORG_Codigo=\"03\""},
        CasoDiferenca{"layoutInscricaoSemSubelemento",
                      [](TAnoLayout& v) {
                          v.familias.empenho.layoutInscricaoRestoPagar = Ano2021().familias.empenho.layoutInscricaoRestoPagar;
                      },
                      Mensal, "12", "INSCRICAO_RESTO_PAGAR", "SELDE_Codigo", true},
        // an empty inscription year is 2018: 2019 is dated at its year's end
        CasoDiferenca{"anoInscricaoPadrao", [](TAnoLayout& v) { v.familias.empenho.anoInscricaoPadrao = 0; }, Inicial, "00",
                      "INSCRICAO_RESTO_PAGAR", "IRP_Data=\"31/12/2019\""},
        // the earliest liquidation is the due date
        CasoDiferenca{"vencimentoMaisAntigo", [](TAnoLayout& v) { v.familias.empenho.vencimentoMaisAntigo = false; }, Mensal,
                      "12", "INSCRICAO_RESTO_PAGAR", "IRP_DataExigibilidade=\"05/03/2020\""},
        // no withholding among the movements of an outstanding commitment
        CasoDiferenca{"movimentoRestoComRetencoes",
                      [](TAnoLayout& v) { v.familias.empenho.movimentoRestoComRetencoes = true; }, Mensal, "03",
                      "MOVIMENTO_RESTO_PAGAR", "TMOVRP_ModalidadeMovimento=\"7\"", true},
        // the bid items of a reversed liquidation are not sent
        CasoDiferenca{"procLicitComEstornos", [](TAnoLayout& v) { v.familias.empenho.procLicitComEstornos = true; }, Mensal,
                      "03", "ITEM_LIQUIDACAO_PROC_LICIT", "ILIQ_TipoLancamento=\"1\"", true},
        // element 36 with detail 02 is an advance, not a per diem (a 2021 setting the
        // 2020 value keeps; the family's own list takes it as a per diem)
        CasoDiferenca{"desdobrosDiaria36",
                      [](TAnoLayout& v) { v.familias.diaria.desdobrosDiaria36 = DesdobrosDiariaPadrao(); }, Patrimonio, "04",
                      "ADIANTAMENTO", "EMP_Numero=\"000125/2020\""},
        CasoDiferenca{"desdobrosDiaria36Diaria",
                      [](TAnoLayout& v) { v.familias.diaria.desdobrosDiaria36 = DesdobrosDiariaPadrao(); }, Patrimonio, "04",
                      "DIARIA", "EMP_Numero=\"000125/2020\"", true}),
    [](const ::testing::TestParamInfo<CasoDiferenca>& i) { return std::string(i.param.nome); });

// April's per diem 124 (an advance of 36/46, request 1, paid on the 16th) moved onto a budget
// line kept at element 36, detail 00 (allocation 30). The request is a per diem by its
// commitment's element and detail, as DIARIA tells it: type 1 beside its DIARIA row, and no
// advance (by the line's detail it would be a request of type 2 and an advance).
TEST(Despesa2020, ARequestIsAPerDiemByItsCommitmentWhateverItsBudgetLinesDetail)
{
    Rodada r({QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, EXTRA, BALCO, "
                             "ELEMENTO, DESDOBRO) SELECT 90, DB, EMPRESA, 30, PODER, ORGAO, UNIDADE, EXTRA, BALCO, '36', "
                             "'00' FROM DESDIS WHERE DB = 3 AND FICHA = 10"),
              QStringLiteral("UPDATE DESPES SET FICHA = 30 WHERE PK_DESPES = 41")});
    r.rodar(Patrimonio, "04", {QStringLiteral("SOLICITACAO"), QStringLiteral("ADIANTAMENTO"), QStringLiteral("DIARIA")},
            QStringLiteral("linha36"));
    const QString solicitacao = r.arquivo(QStringLiteral("SOLICITACAO"));
    for (const char* tipo : {"00000000123/2020\" SOLIC_Tipo=\"2", "00000000124/2020\" SOLIC_Tipo=\"1",
                             "00000000125/2020\" SOLIC_Tipo=\"2", "00000000126/2020\" SOLIC_Tipo=\"1"})
        EXPECT_TRUE(solicitacao.contains(QStringLiteral("SOLIC_NumProcesso=\"") + QLatin1String(tipo) + QLatin1Char('"')))
            << tipo << "\n"
            << solicitacao.toStdString();
    EXPECT_EQ(solicitacao.count(QStringLiteral("<ROW ")), 4) << solicitacao.toStdString();
    EXPECT_TRUE(r.arquivo(QStringLiteral("DIARIA")).contains(QStringLiteral("EMP_Numero=\"000124/2020\"")));
    EXPECT_FALSE(r.arquivo(QStringLiteral("ADIANTAMENTO")).contains(QStringLiteral("EMP_Numero=\"000124/2020\"")));
}

// A court folder without the SUBELEMENTO_DESPESA table ends the run at ITEM_LIQUIDACAO_EMPENHO,
// as every missing court table does in 2020; the newer years' file warns and is written.
TEST(Despesa2020, AMissingSubelementTableEndsTheRun)
{
    despesateste::ConferirSubelementoAusenteEncerraRodada<Rodada, Modulo2020Mudado>();
}

} // namespace

} // namespace teste_despesa2020
