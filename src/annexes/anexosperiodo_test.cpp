// Annexes XVI to XIX and XXVI to XXVIII over one small fixture (testdata/anexos_periodo.sql):
// the rows each member prints for entity 1 in March, written from the fixture's comments, and
// a few pages read back from the PDF.
#include "annexes/anexobancos.h"
#include "support/caminhosteste.h"
#include "annexes/anexoslicitacao.h"
#include "annexes/anexospatrimonio.h"
#include "app/relatorio/motor.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "components/everror.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"
#include "annexes/testdata/leituraanexos.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexosperiodo {

using namespace orvek;
using app::TClientDataSet;
using relatorio::TRelatorio;

namespace {

// Joins the pages into one string, so the counts below cover the whole document. The page count is
// handed back only when asked for.
QString textoPdf(const QByteArray& pdf, int* paginas = nullptr)
{
    const QStringList p = anexosteste::PaginasPdf(pdf);
    if (paginas)
        *paginas = int(p.size());
    return p.join(u' ');
}

std::string juntar(const QStringList& l)
{
    return l.join(u'\n').toStdString();
}

using anexosteste::Linhas;

// Expected rows are written one string per row, with fields parted by | and a missing value shown
// as -. The literals hold accented letters, hence the UTF-8 conversion.
std::string lista(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return juntar(r);
}

// Each test gets a new TdmAnexos over the shared database, so no dataset, filter or row count
// passes from one test to the next. Data changed in the database does pass on and has to be put
// back.
class AnexosPeriodo : public ::testing::Test
{
protected:
    // One database for the whole binary: the members only read it.
    static void SetUpTestSuite()
    {
        s_db = new fbtest::TempDatabase;
        s_att = new fb::Attachment(s_db->params());
        fb::runScriptFile(*s_att, ORVEK_DADOS_TESTE("/anexos_periodo.sql"));
        s_conn = new app::TFDConnection(*s_att);
        // The prints see partition 1 only, which is what lets the tests expect partition 2's rows
        // to stay out.
        s_conn->setParticao(1);
    }
    static void TearDownTestSuite()
    {
        // Reverse order of creation: the connection was built on the attachment, and the
        // attachment on the database.
        delete s_conn;
        delete s_att;
        delete s_db;
    }

    void SetUp() override
    {
        anexos::ContextoAnexos c;
        c.conexao = s_conn;
        // The year comes from here and not from the clock, so month "03" means March 2026 on
        // whatever day the tests run.
        c.exercicio = [] { return QStringLiteral("2026"); };
        c.assinatura = &assinatura;
        // Reads the flag when called, so a test may set ultimoDia after SetUp and before its
        // print.
        c.imprimirUltimoDia = [this] { return ultimoDia; };
        c.agora = [] { return QDateTime(QDate(2026, 4, 2), QTime(9, 0, 0)); };
        // Stands in for the preview: the report is rendered into pdf, which therefore holds the
        // latest print only. Tests that print twice must read the text in between.
        c.visualizar = [this](TRelatorio& r) { pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome()); };
        dm = std::make_unique<TdmAnexos>(c);
    }

    static inline fbtest::TempDatabase* s_db = nullptr;
    static inline fb::Attachment* s_att = nullptr;
    static inline app::TFDConnection* s_conn = nullptr;
    // Its address is given to the context, so it is declared before dm: members are destroyed in
    // reverse order and dm goes first.
    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    bool ultimoDia = false;
    QByteArray pdf;
    std::unique_ptr<TdmAnexos> dm;
};

} // namespace

// Covers both ends of the code range, the codes without text, a code with a leading zero ("08"
// reads as 8), and input that is out of range, empty or not a number.
TEST(AnexosPeriodoTextos, ModalidadesDoTribunal)
{
    const struct
    {
        const char* codigo;
        const char* texto;
    } casos[] = {
        {"0", "Planejamento de PPP/Concessão Comum (RN TCE/MT 10/2020, Art. 3º, §3º)"},
        {"1", "Convite para compras e serviços"},
        {"08", "Dispensa de licitação"},
        {"11", ""},
        {"16", ""},
        {"18", ""},
        {"17", "Adesão a registro de preços (não participante) ou participação em registro e preços de outros órgãos"},
        {"48",
         "Adesão à ata de registro de preço (carona) decorrente de licitação disciplinada pelo Regime Diferenciado de Contratação"},
        {"67", "Pré-qualificação permanente (Lei 13303/2016-Art 63)"},
        {"72", "Inexigibilidade (eletrônico)"},
        {"73", ""},
        {"", ""},
        {"X", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(anexos::TextoModalidadeTCE(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.texto));
    }
    // The codes 0 to 72 are 73 in number, and 11, 16 and 18 have no text, which leaves 70. The
    // count catches a row lost from the table that the samples above would miss.
    int comTexto = 0;
    for (int i = 0; i <= 72; ++i)
        comTexto += anexos::TextoModalidadeTCE(QString::number(i)).isEmpty() ? 0 : 1;
    EXPECT_EQ(comTexto, 70);
}

TEST(AnexosPeriodoTextos, PeriodoDoSpanERotulo)
{
    // The rows cover a span of several months, a single month, a leap February, a month written
    // without its zero and a span ending in December, where the last day must not slip into the
    // next year.
    const struct
    {
        int ano, mes;
        const char* ate;
        QDate de, fim;
        const char* rotulo;
    } casos[] = {
        {2026, 1, "03", {2026, 1, 1}, {2026, 3, 31}, "Mês/Ano: 01/2026 até Mês/Ano: 03/2026"},
        {2026, 3, "03", {2026, 3, 1}, {2026, 3, 31}, "Mês/Ano: 03/2026"},
        {2028, 2, "02", {2028, 2, 1}, {2028, 2, 29}, "Mês/Ano: 02/2028"},
        {2026, 2, "2", {2026, 2, 1}, {2026, 2, 28}, "Mês/Ano: 02/2026"},
        {2026, 11, "12", {2026, 11, 1}, {2026, 12, 31}, "Mês/Ano: 11/2026 até Mês/Ano: 12/2026"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotulo);
        const anexos::PeriodoAnexo p = anexos::PeriodoDoSpan(c.ano, c.mes, QString::fromLatin1(c.ate));
        EXPECT_EQ(p.de, c.de);
        EXPECT_EQ(p.ate, c.fim);
        EXPECT_EQ(anexos::RotuloPeriodo(p), QString::fromUtf8(c.rotulo));
    }
    // Text that is no month has to throw and not fall back to the starting month.
    for (const char* ruim : {"13", "00", "", "AB"})
        EXPECT_THROW(anexos::PeriodoDoSpan(2026, 3, QString::fromLatin1(ruim)), EEvError) << ruim;
    // Caught by hand because the message matters as well as the type: month 03 to 02 runs
    // backwards, and this text reaches the user.
    try {
        anexos::PeriodoDoSpan(2026, 3, QStringLiteral("02"));
        ADD_FAILURE() << "a span ending before it starts";
    } catch (const EEvError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O Mês até deve ser igual ou posterior ao Mês de."));
    }
}

// Checks the rows and then the page, since the grouping by modality text shows only in the PDF.
TEST_F(AnexosPeriodo, XVIGrupoDaModalidadeEmOrdemEComLicitacoesSemEntidade)
{
    dm->ImprimirAnexoXVI(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("1"));
    // 101 and 103 one after the other under their modality; 106 (no entity) listed; 104 (April),
    // 105 (entity 2) and 107 (partition 2) out; 101's notice from its earliest publication
    EXPECT_EQ(
        Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XVI")),
               {QStringLiteral("MODALIDADE"), QStringLiteral("MODALIDADETCE"), QStringLiteral("DTPUB"),
                QStringLiteral("TIPOPUBL"), QStringLiteral("DATAE")}),
        lista({"CONVITE - 002/2026|Convite para compras e serviços|2026-03-06|MURAL DA PREFEITURA|2026-03-05",
               "PREGÃO ELETRÔNICO - 001/2026|Pregão eletrônico (Bens e serviços comuns)|2026-03-01|JORNAL A GAZETA|2026-03-02",
               "PREGÃO ELETRÔNICO - 001/2026|Inexigibilidade (eletrônico)|-|-|2026-03-31",
               "TOMADA DE PREÇOS - 003/2026|-|-|-|2026-03-20"}));
    const QString t = textoPdf(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Mês/Ano: 03/2026"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("até Mês/Ano")));
    // one group line per modality text
    EXPECT_EQ(t.count(QStringLiteral("PREGÃO ELETRÔNICO - 001/2026")), 1) << t.toStdString();

    // consolidated: entity 2's bid too
    dm->ImprimirAnexoXVI(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("0"));
    // Entity 0 drops the entity condition: the four rows above plus bid 105 make five. Bid 107
    // stays out because the partition still holds.
    EXPECT_EQ(dm->cdsAnexoPeriodo(QStringLiteral("XVI")).recordCount(), 5);
}

// The same four bids as in the previous test, now with their number appended to the modality text.
TEST_F(AnexosPeriodo, XVINumeracaoManualAcrescentaONumero)
{
    // Changes the shared database in a committed transaction of its own. It must be undone by the
    // same test, as the other XVI test expects texts without "NRO:".
    auto numeracao = [](const char* opcao) {
        fb::Transaction tr(*s_att);
        tr.execute(QStringLiteral("UPDATE CADCLI SET ZOVEV_NUMLIC = ?"), {fb::Value(opcao)});
        tr.commit();
    };
    numeracao("M");
    // The setting is restored on failure too, and the exception is then passed on so that the test
    // still fails.
    try {
        dm->ImprimirAnexoXVI(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("1"));
    } catch (...) {
        numeracao("A");
        throw;
    }
    // Can be restored before the comparison because the rows are already loaded in the dataset.
    numeracao("A");
    // the court number when kept, else the process number
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XVI")), {QStringLiteral("MODALIDADE")}),
              lista({"CONVITE - 002/2026 NRO:8", "PREGÃO ELETRÔNICO - 001/2026 NRO:5", "PREGÃO ELETRÔNICO - 001/2026 NRO:9",
                     "TOMADA DE PREÇOS - 003/2026 NRO:12"}));
}

// The dataset has four rows in two groups, one winner for the first bid and three for the second,
// so it exercises both a group that prints only its header and one that goes on into the detail
// band.
TEST_F(AnexosPeriodo, XVIIUmaLinhaDeGrupoPorLicitacaoEOsDemaisVencedoresNoDetalhe)
{
    dm->ImprimirAnexoXVII(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("1"));
    // homologated up to the evening of 31 March; 103 (April), 104 (not adjudicated), 105
    // (entity 2) and the loser out
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XVII")),
                     {QStringLiteral("MODALIDADE"), QStringLiteral("DTHOM"), QStringLiteral("INSMF"), QStringLiteral("NOME"),
                      QStringLiteral("VENCEDOR"), QStringLiteral("VALOR_VENCEDOR")}),
              lista({"CONVITE-002/2026 NRO:8|2026-03-31|33.333.333/0001-33|LIMPA TUDO ME|X|21.00",
                     "PREGÃO ELETRÔNICO-001/2026 NRO:7|2026-03-10|11.111.111/0001-11|FARMA BRASIL LTDA|X|74.00",
                     "PREGÃO ELETRÔNICO-001/2026 NRO:7|2026-03-10|22.222.222/0001-22|DROGARIA CENTRAL|X|110.00",
                     "PREGÃO ELETRÔNICO-001/2026 NRO:7|2026-03-10|33.333.333/0001-33|LIMPA TUDO ME|X|5.00"}));
    int paginas = 0;
    const QString t = textoPdf(pdf, &paginas);
    EXPECT_EQ(paginas, 1);
    // each bid once (its header line), each winner once: the first in the header, the others in
    // the detail band; the one-row group prints only its header
    for (const char* uma : {"PREGÃO ELETRÔNICO-001/2026 NRO:7", "CONVITE-002/2026 NRO:8", "AQUISIÇÃO DE MEDICAMENTOS",
                            "MATERIAL DE LIMPEZA", "FARMA BRASIL LTDA", "11.111.111/0001-11", "DROGARIA CENTRAL", "74,00",
                            "110,00", "21,00", "10/03/2026", "31/03/2026"})
        EXPECT_EQ(t.count(QString::fromUtf8(uma)), 1) << uma << "\n" << t.toStdString();
    // The exception to the single counts: this supplier wins in both bids, once as a header's
    // first row and once as the third winner.
    EXPECT_EQ(t.count(QStringLiteral("LIMPA TUDO ME")), 2);
    EXPECT_TRUE(t.contains(QStringLiteral(
        "Demonstrativo Analítico das Ocorrências Mensais Relativas aos Procedimentos Licitatórios Homologados")));
    EXPECT_TRUE(t.contains(QStringLiteral("ANEXO XVII")));
    // header, winner, winner: the detail lines follow their own bid's header
    EXPECT_LT(t.indexOf(QStringLiteral("FARMA BRASIL LTDA")), t.indexOf(QStringLiteral("DROGARIA CENTRAL")));
    EXPECT_LT(t.indexOf(QStringLiteral("AQUISIÇÃO DE MEDICAMENTOS")), t.indexOf(QStringLiteral("DROGARIA CENTRAL")));
}

// Contract CT-010/2026 has three commitments and CT-011/2026 none, which must still give one row,
// with the commitment fields missing.
TEST_F(AnexosPeriodo, XVIIIContratoComOPrimeiroEmpenhoNoCabecalho)
{
    // Asks the frame for the closing date, which the last check of this test reads.
    ultimoDia = true;
    dm->ImprimirAnexoXVIII(QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("1"));
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XVIII")),
                     {QStringLiteral("CONTRATO"), QStringLiteral("DATA_CONTRATO"), QStringLiteral("CREDOR"),
                      QStringLiteral("VALOR"), QStringLiteral("EMPENHO"), QStringLiteral("VALOR_EMPENHO"),
                      QStringLiteral("NUMERO_LICITACAO"), QStringLiteral("CONVENIO")}),
              lista({"CT-010/2026|2026-03-03|FARMA BRASIL LTDA|50000.00|15/2026|10000.00|001/2026|12",
                     "CT-010/2026|2026-03-03|FARMA BRASIL LTDA|50000.00|22/2026|5000.00|001/2026|-",
                     "CT-010/2026|2026-03-03|FARMA BRASIL LTDA|50000.00|31/2026|2500.00|001/2026|-",
                     "CT-011/2026|2026-03-31|LIMPA TUDO ME|8000.00|-|-|-|-"}));
    const QString t = textoPdf(pdf);
    // The contract's value 50.000,00 is on three rows but printed once, in the header, while
    // 22/2026 and 31/2026 come from the detail band. Agreement 12 prints padded to six digits.
    for (const char* uma : {"CT-010/2026", "FORNECIMENTO DE MEDICAMENTOS", "50.000,00", "15/2026", "22/2026", "31/2026",
                            "000012", "CT-011/2026", "LIMPEZA PREDIAL"})
        EXPECT_EQ(t.count(QString::fromUtf8(uma)), 1) << uma << "\n" << t.toStdString();
    // the span's label and its closing date
    EXPECT_TRUE(t.contains(QStringLiteral("Mês/Ano: 02/2026 até Mês/Ano: 03/2026"))) << t.toStdString();
    // The date belongs to March, the end of the span. February's last day here would mean the
    // frame's own single-month text was not replaced.
    EXPECT_TRUE(t.contains(QStringLiteral("31 de março de 2026"))) << t.toStdString();
}

// One amendment covers three commitments and gives three rows under one key; the other has no
// commitment and keeps its single row.
TEST_F(AnexosPeriodo, XIXAditamentosAgrupadosPelaChave)
{
    dm->ImprimirAnexoXIX(QStringLiteral("03"), QStringLiteral("03"), QStringLiteral("1"));
    // The exact gap between the two halves of the key. A different count would fail the comparison
    // of CHAVE.
    const QString b = QString(31, u' ');
    EXPECT_EQ(
        Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XIX")),
               {QStringLiteral("CHAVE"), QStringLiteral("MOTIVO"), QStringLiteral("VIGENCIADE"),
                QStringLiteral("VIGENCIAATE"), QStringLiteral("VALOR"), QStringLiteral("INSMF"), QStringLiteral("EMPENHO")}),
        juntar(QStringList{
            QStringLiteral("ADITAMENTO Nº 1") + b
                + QStringLiteral("CT-010/2026|PRORROGAÇÃO DE PRAZO|2026-03-20|2027-03-20|12500.00|11.111.111/0001-11|15/2026"),
            QStringLiteral("ADITAMENTO Nº 1") + b
                + QStringLiteral("CT-010/2026|PRORROGAÇÃO DE PRAZO|2026-03-20|2027-03-20|12500.00|11.111.111/0001-11|22/2026"),
            QStringLiteral("ADITAMENTO Nº 1") + b
                + QStringLiteral("CT-010/2026|PRORROGAÇÃO DE PRAZO|2026-03-20|2027-03-20|12500.00|11.111.111/0001-11|31/2026"),
            QStringLiteral("ADITAMENTO Nº 2") + b
                + QStringLiteral("CT-011/2026|ACRÉSCIMO DE SERVIÇOS|2026-03-25|2026-09-30|2000.00|33.333.333/0001-33|-")}));
    // Splits the key back into what the two header elements print, with no blanks left at the cut.
    EXPECT_EQ(anexos::TipoAlteracaoXIX(QStringLiteral("ADITAMENTO Nº 1") + b + QStringLiteral("CT-010/2026")),
              QStringLiteral("ADITAMENTO Nº 1"));
    EXPECT_EQ(anexos::ContratoOriginalXIX(QStringLiteral("ADITAMENTO Nº 1") + b + QStringLiteral("CT-010/2026")),
              QStringLiteral("CT-010/2026"));
    const QString t = textoPdf(pdf);
    // The amendment's value is on three rows, so a count of one shows that it prints per group and
    // not per commitment.
    for (const char* uma : {"ADITAMENTO Nº 1", "ADITAMENTO Nº 2", "PRORROGAÇÃO DE PRAZO", "12.500,00", "FARMA BRASIL LTDA"})
        EXPECT_EQ(t.count(QString::fromUtf8(uma)), 1) << uma << "\n" << t.toStdString();
}

// Runs one fixture through several choices of origin letters and then checks the total and the
// refused letters.
TEST_F(AnexosPeriodo, XXVIPelasOrigensMarcadas)
{
    const QStringList campos{QStringLiteral("FORMA"),     QStringLiteral("REG"),       QStringLiteral("DATA_MOV"),
                             QStringLiteral("VALOR_MOV"), QStringLiteral("NEMPG_PAT"), QStringLiteral("PROCLIC_PAT")};
    const QString compra = QStringLiteral("COMPRA|01/000123|2026-03-10|3500.00|40|001/2026");
    const QString doacao = QStringLiteral("DOAÇÃO|02/000124|2026-03-12|800.00|-|-");
    // An asset without an origin letter. It prints as COMPRA but is expected only when no letter
    // is ticked: the filter compares the stored letter, not the printed text.
    const QString semOrigem = QStringLiteral("COMPRA|03/000125|2026-03-31|90000.00|-|-");
    // The last case, P, matches nothing: the expected text is empty, and the print must still go
    // through without an exception.
    const struct
    {
        QStringList origens;
        QStringList esperado;
    } casos[] = {
        {{QStringLiteral("C")}, {compra}}, {{}, {compra, doacao, semOrigem}},
        {{QStringLiteral("D")}, {doacao}}, {{QStringLiteral("C"), QStringLiteral("D")}, {compra, doacao}},
        {{QStringLiteral("P")}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.origens.join(u',').toStdString());
        dm->ImprimirAnexoXXVI(QStringLiteral("03"), QStringLiteral("1"), c.origens);
        EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XXVI")), campos), juntar(c.esperado));
    }
    dm->ImprimirAnexoXXVI(QStringLiteral("03"), QStringLiteral("0"), {});
    // Three assets of entity 1 and one of entity 2. The first three add up to 3.500,00 + 800,00 +
    // 90.000,00 = 94.300,00, so the total of 95.500,00 below is reached only with the fourth one's
    // 1.200,00.
    EXPECT_EQ(dm->cdsAnexoPeriodo(QStringLiteral("XXVI")).recordCount(), 4);
    const QString t = textoPdf(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL: 95.500,00"))) << t.toStdString();

    // a letter that is no origin never reaches the query
    for (const QString& ruim : {QStringLiteral("X"), QStringLiteral("C') OR ('1'='1")}) {
        try {
            dm->ImprimirAnexoXXVI(QStringLiteral("03"), QStringLiteral("1"), {ruim});
            ADD_FAILURE() << ruim.toStdString();
        } catch (const EEvError& e) {
            // The message shows both layers: the print frame puts the annex's name and "Erro: " in
            // front of the text thrown by AbreAnexoXXVI, and the type stays EEvError.
            EXPECT_EQ(e.message(),
                      QStringLiteral("Ocorreu um erro durante a impressão do Anexo XXVI.\rErro: Tipo de movimento inválido: \"")
                          + ruim + QStringLiteral("\"."));
        }
    }
}

// A span of two months with one write-off in each. February's comes first because the query sorts
// by date, and the two add up to 800,00 + 3.500,00 = 4.300,00.
TEST_F(AnexosPeriodo, XXVIIBaixasDoSpan)
{
    dm->ImprimirAnexoXXVII(QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("1"));
    // February's write-off prints without its missing reason; entity 2's stays out
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XXVII")), {QStringLiteral("MOTIVO_BAIXA"), QStringLiteral("REG"),
                                                                    QStringLiteral("DISCR_PAT"), QStringLiteral("VALOR_MOV")}),
              lista({"-|02/000124|CADEIRA GIRATÓRIA|800.00", "INSERVÍVEL|01/000123|COMPUTADOR DESKTOP|3500.00"}));
    const QString t = textoPdf(pdf);
    // Lotação and Procedimento Licitatório have no field behind them, so finding them shows that
    // their captions survive without a detail element. The line break in the second caption reads
    // as a blank here, and the $ of the number picture prints as R$.
    for (const char* texto :
         {"Mês/Ano: 02/2026 até Mês/Ano: 03/2026", "Lotação", "Procedimento Licitatório", "R$3.500,00", "Total: R$4.300,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << "\n" << t.toStdString();
}

// Follows the amounts through three levels: the line per account, the breakdown of each account by
// source, and the totals per source.
TEST_F(AnexosPeriodo, XXVIIIDuasFontesDuasLinhasEOConciliadoUmaVez)
{
    dm->ImprimirAnexoXXVIII(QStringLiteral("03"), QStringLiteral("1"));
    const QStringList valores{QStringLiteral("DISPONIVEL"), QStringLiteral("APLICACAO"), QStringLiteral("CONCILIADO")};
    // 5001: 1.000,00 - 200,00 + 300,00 available (April's 5.000,00 and the detail without a
    // ledger code out), 2.000,00 invested, 3.100,00 reconciled; the long account: 4.000,00 -
    // 500,00 invested; the cash (3111) prints nowhere
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XXVIII")),
                     QStringList{QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA"),
                                 QStringLiteral("DENOMINACAO")}
                         + valores),
              lista({"001|1234|5001|MOVIMENTO|1100.00|2000.00|3100.00",
                     "104|00000|1234567890123456|APLICACOES|0.00|3500.00|0.00"}));
    const QStringList fontes = anexos::CamposFonteXXVIII();
    // the breakdown stays filtered to the last account printed
    EXPECT_EQ(Linhas(dm->cdsFR(), {QStringLiteral("CONTA")}), "1234567890123456");
    // Without the filter the dataset holds the sources of both accounts, three rows in all.
    dm->cdsFR().setFiltered(false);
    // the 16-character account keeps its line; 5001's two sources two lines, the reconciled
    // balance on the first only
    EXPECT_EQ(Linhas(dm->cdsFR(), QStringList{QStringLiteral("CONTA")} + fontes + valores),
              lista({"1234567890123456|1|500|0000|0|-|-|0.00|3500.00|0.00", "5001|1|500|0000|0|-|-|800.00|2000.00|3100.00",
                     "5001|1|540|0000|0|001|0001|300.00|0.00|0.00"}));
    // The same rows gathered by source over the accounts: source 500 has 2000.00 + 3500.00 =
    // 5500.00 invested, and 540 keeps its 300.00 available.
    EXPECT_EQ(Linhas(dm->cdsFR_TOT(), fontes + valores),
              lista({"1|500|0000|0|-|-|800.00|5500.00|3100.00", "1|540|0000|0|001|0001|300.00|0.00|0.00"}));

    const QString t = textoPdf(pdf);
    // The last entry adds up the source totals: 800,00 + 300,00 available, 5.500,00 + 0,00
    // invested and 3.100,00 + 0,00 reconciled.
    for (const char* texto :
         {"ANEXO XXVIII", "Demonstrativo Analítico das Dadire Bancárias", "TOTALIZAÇÃO POR FONTE DE RECURSO",
          "1234567890123456", "MOVIMENTO", "Totais: 1.100,00 5.500,00 3.100,00"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(texto))) << texto << "\n" << t.toStdString();
    // the reconciled balance: the account's line, its first source line, the source total
    EXPECT_EQ(t.count(QStringLiteral("3.100,00")), 5) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("777,00")));
    EXPECT_FALSE(t.contains(QStringLiteral("999,00")));

    // every entity of the partition: entity 2's account too, partition 2's never
    dm->ImprimirAnexoXXVIII(QStringLiteral("03"), QStringLiteral("0"));
    // A second print on the same object: the two accounts keep their amounts and 5004 is added, so
    // nothing of the first print was counted twice.
    EXPECT_EQ(Linhas(dm->cdsAnexoPeriodo(QStringLiteral("XXVIII")), QStringList{QStringLiteral("CONTA")} + valores),
              lista({"5001|1100.00|2000.00|3100.00", "1234567890123456|0.00|3500.00|0.00", "5004|50.00|0.00|50.00"}));
}

} // namespace teste_anexosperiodo
