// The annexes over the accounting tables through the annex frame, on one Firebird database of
// the schema and testdata/anexos_contabeis.sql (March 2026, partition 1). The expected rows are
// written from that fixture.
#include "annexes/anexoscontabeis.h"
#include "support/caminhosteste.h"
#include "support/anexosteste.h"
#include "app/relatorio/motor.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "components/everror.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <QPdfDocument>

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexoscontabeis {

using namespace orvek;
using app::TClientDataSet;
using relatorio::TRelatorio;

namespace {

// The prints only read: one database for the whole suite.
class AnexosContabeis : public ::testing::Test
{
protected:
    // Runs once for each suite that uses this fixture. The parameterised suite derived from it
    // calls it again and gets a database of its own, which works because the teardown resets the
    // pointer between the two.
    static void SetUpTestSuite()
    {
        base = new Base;
        fb::runScriptFile(base->att, ORVEK_FONTE("/src/annexes/testdata/anexos_contabeis.sql"));
    }
    static void TearDownTestSuite()
    {
        delete base;
        base = nullptr;
    }
    void SetUp() override
    {
        anexos::ContextoAnexos c = anexos::teste::Contexto(base->conn, assinatura, {});
        // Entity 0 stands for the consolidated print, so it gets a different heading from the
        // single entity.
        c.retornaEntidade = [](int e) {
            app::CabecalhoEntidade h;
            h.NOME_ENTIDADE = e == 0 ? QStringLiteral("MUNICÍPIO (CONSOLIDADO)") : QStringLiteral("PREFEITURA MUNICIPAL");
            return h;
        };
        // The clock is fixed because the print date appears in the page text, which one test
        // compares as 02/04/2026 09:00:00.
        c.agora = [] { return QDateTime(QDate(2026, 4, 2), QTime(9, 0, 0)); };
        // Takes the place of the screen preview: it counts the call and keeps the report as PDF
        // bytes. A test can then tell that a print got as far as the preview, and can search the
        // text of its pages.
        c.visualizar = [this](TRelatorio& r) {
            ++visualizacoes;
            pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome());
            if (qEnvironmentVariableIsSet("ORVEK_ANEXO_PDF")) {
                // a look at the pages: ORVEK_ANEXO_PDF=/tmp/anexo writes /tmp/anexoRelAnexoII-1.png, ...
                QPdfDocument doc;
                QBuffer b(&pdf);
                b.open(QIODevice::ReadOnly);
                doc.load(&b);
                for (int i = 0; i < doc.pageCount(); ++i)
                    doc.render(i, QSize(1684, 1190))
                        .save(qEnvironmentVariable("ORVEK_ANEXO_PDF") + r.nome() + u'-' + QString::number(i + 1)
                              + QStringLiteral(".png"));
            }
        };
        dm = std::make_unique<TdmAnexos>(c);
    }

    // The order of the members matters. The attachment is built from the database parameters and
    // the connection from the attachment, and destruction runs the other way round, so the
    // database goes last.
    struct Base
    {
        fbtest::TempDatabase db;
        fb::Attachment att{db.params()};
        app::TFDConnection conn{att};
    };
    static inline Base* base = nullptr;

    // Declared before dm because the module's context is built with it; members are destroyed in
    // reverse order, so the dataset outlives the module.
    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    std::unique_ptr<TdmAnexos> dm;
    QByteArray pdf;
    int visualizacoes = 0;
};

// The account text followed by the eight money columns in the order of kValoresBalancete. The
// expected rows below list their values in this order, separated by '|'.
const QStringList kCamposBalancete{
    QStringLiteral("CONTA"),      QStringLiteral("SALDOINICIALDEBITO"), QStringLiteral("SALDOINICIALCREDITO"),
    QStringLiteral("DEBITOMES"),  QStringLiteral("DEBITOATE"),          QStringLiteral("CREDITOMES"),
    QStringLiteral("CREDITOATE"), QStringLiteral("SALDOFINALDEBITO"),   QStringLiteral("SALDOFINALCREDITO")};

// The eight totals as the module keeps them, in the order of the columns.
QList<double> totais(const TdmAnexos& a)
{
    // The values are compared as exact doubles, which holds because the totals expected in these
    // tests are whole numbers. The order has to follow the money columns, or a correct total would
    // be compared with the wrong one.
    return {a.TotAntDeb,    a.TotAntCre,    a.TotMovDebMes, a.TotMovDebAte,
            a.TotMovCreMes, a.TotMovCreAte, a.TotSalDeb,    a.TotSalCre};
}

} // namespace

// Checks the full listing of annex II for one entity: rows, totals and printed page. Each row can
// be verified by hand. For ATIVO, 171300 opening + 3200 debits - 850 credits = 173650 closing.
TEST_F(AnexosContabeis, BalanceteFinanceiroDoMesComOAcumuladoESomaCadaClasseUmaVez)
{
    dm->ImprimirAnexoII(QStringLiteral("03"), QStringLiteral("1"), false);
    ASSERT_EQ(visualizacoes, 1);
    const QStringList esperado{
        "10000000000 - ATIVO|171300.00|0.00|3200.00|4700.00|850.00|1050.00|173650.00|0.00",
        // the opening (month 0) is no movement of the year
        "11111010100 - BANCOS CONTA MOVIMENTO|151300.00|0.00|3200.00|4700.00|850.00|1050.00|153650.00|0.00",
        "11211010100 - CREDITOS TRIBUTARIOS|20000.00|0.00|0.00|0.00|0.00|0.00|20000.00|0.00",
        "20000000000 - PASSIVO|0.00|175000.00|850.00|850.00|3500.00|3500.00|0.00|177650.00",
        "20000000000 - PASSIVO E PATRIMONIO LIQUIDO|0.00|175000.00|850.00|850.00|3500.00|3500.00|0.00|177650.00",
        "21881010100 - CONSIGNACOES|0.00|5000.00|0.00|0.00|300.00|300.00|0.00|5300.00",
        "21881010200 - RETENCOES A RECOLHER|0.00|170000.00|850.00|850.00|3200.00|3200.00|0.00|172350.00",
        "50000000000 - CONTROLES DA APROVACAO|5000000.00|0.00|0.00|0.00|0.00|0.00|5000000.00|0.00",
        "52111000000 - PREVISAO INICIAL DA RECEITA|5000000.00|0.00|0.00|0.00|0.00|0.00|5000000.00|0.00",
        "60000000000 - CONTROLES DA EXECUCAO|0.00|5000000.00|3320.00|3320.00|0.00|0.00|0.00|4996680.00",
        "62110000000 - RECEITA A REALIZAR|0.00|5000000.00|3320.00|3320.00|0.00|0.00|0.00|4996680.00",
    };
    EXPECT_EQ(anexos::teste::Linhas(dm->cdsAnexoContabil(QStringLiteral("II")), kCamposBalancete), esperado);
    // classes 1, 2 (its second title adds nothing), 5 and 6
    EXPECT_EQ(totais(*dm), (QList<double>{5171300, 5175000, 7370, 8870, 4350, 4550, 5173650, 5174330}));

    // The page text shows that the sums the report computes from the TOT* columns agree with the
    // totals held by the module. The date and page number are looked for here because this layout
    // moves them to the header.
    const QStringList paginas = anexos::teste::PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    for (const char* t :
         {"ANEXO II", "Balancete de Verificação do Sistema Financeiro", "Mês/Ano: 03/2026", "Sintéticas do Sistema",
          "Financeiro", "Saldo do Mês Anterior (R$)", "Até o Mês", "02/04/2026 09:00:00", "Página 1 de 1",
          "SOMA:", "TOTAL GERAL: 5.171.300,00 5.175.000,00 7.370,00 8.870,00 4.350,00 4.550,00 5.173.650,00 5.174.330,00"})
        EXPECT_TRUE(paginas[0].contains(QString::fromUtf8(t))) << t << "\n" << paginas[0].toStdString();
}

// With analytic accounts only there is no class row, so every listed account adds. The opening
// credit is 5000 + 170000 = 175000 and the month's debits are 3200 + 850 = 4050.
TEST_F(AnexosContabeis, BalanceteSoDasAnaliticasFinanceirasSomaCadaContaListada)
{
    dm->ImprimirAnexoII(QStringLiteral("03"), QStringLiteral("1"), true);
    // the chart's F, and the month's own indicator over the chart's P
    EXPECT_EQ(anexos::teste::Linhas(dm->cdsAnexoContabil(QStringLiteral("II")), {QStringLiteral("BALCO")}),
              (QStringList{"11111010100", "21881010100", "21881010200"}));
    EXPECT_EQ(totais(*dm), (QList<double>{151300, 175000, 4050, 5550, 4350, 4550, 153650, 177650}));
    EXPECT_TRUE(anexos::teste::PaginasPdf(pdf).join(u' ').contains(
        QStringLiteral("TOTAL GERAL: 151.300,00 175.000,00 4.050,00 5.550,00 4.350,00 4.550,00 153.650,00 177.650,00")));
}

// Entity "0" removes the entity condition from the query. Compared with entity 1 alone, ATIVO
// opens 1000 higher and has 99 more in debits, so it closes at 172300 + 3299 - 850 = 174749.
TEST_F(AnexosContabeis, BalanceteConsolidadoSomaAsEntidadesDaParticao)
{
    dm->ImprimirAnexoII(QStringLiteral("03"), QStringLiteral("0"), false);
    const QStringList l = anexos::teste::Linhas(dm->cdsAnexoContabil(QStringLiteral("II")), kCamposBalancete);
    ASSERT_FALSE(l.isEmpty());
    // entity 2's March joins the month and the year to date; partition 2 stays out
    EXPECT_EQ(l.first(), QStringLiteral("10000000000 - ATIVO|172300.00|0.00|3299.00|4799.00|850.00|1050.00|174749.00|0.00"));
}

// The listing holds two class rows and one account under each, with equal amounts. Adding all four
// rows would double the opening debit to 10000000, so these totals show that the accounts below a
// class are skipped.
TEST_F(AnexosContabeis, BalanceteOrcamentarioSoDoGrupoOSomaCadaClasseUmaVez)
{
    dm->ImprimirAnexoIII(QStringLiteral("03"), QStringLiteral("1"));
    EXPECT_EQ(anexos::teste::Linhas(dm->cdsAnexoContabil(QStringLiteral("III")), {QStringLiteral("BALCO")}),
              (QStringList{"50000000000", "52111000000", "60000000000", "62110000000"}));
    // the class rows 5 and 6 only: their analytic accounts are inside them
    EXPECT_EQ(totais(*dm), (QList<double>{5000000, 5000000, 3320, 3320, 0, 0, 5000000, 4996680}));
    const QString p = anexos::teste::PaginasPdf(pdf).join(u' ');
    EXPECT_TRUE(p.contains(QStringLiteral("Balancete de Verificação do Sistema Orçamentário")));
    EXPECT_TRUE(p.contains(QStringLiteral("Orçamentário")));
    EXPECT_TRUE(p.contains(
        QStringLiteral("TOTAL GERAL: 5.000.000,00 5.000.000,00 3.320,00 3.320,00 0,00 0,00 5.000.000,00 4.996.680,00")))
        << p.toStdString();
}

// Uses April, whose 41 rows do not fit on one page. It checks that the page count reaches the
// header and that the grand total is on the last page. The closing balance follows from the row
// itself: 100 + 10 - 5 = 105.
TEST_F(AnexosContabeis, BalanceteDeVariasPaginasSomaAClasseUmaVez)
{
    dm->ImprimirAnexoII(QStringLiteral("04"), QStringLiteral("1"), false);
    EXPECT_EQ(dm->cdsAnexoContabil(QStringLiteral("II")).recordCount(), 41);
    const QStringList paginas = anexos::teste::PaginasPdf(pdf);
    ASSERT_GE(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Página 1 de %1").arg(paginas.size())));
    // April's class row and its year to date (1000 + 500 + 3200 + 10 debits; 200 + 850 + 5 credits)
    EXPECT_TRUE(paginas.last().contains(QStringLiteral("TOTAL GERAL: 100,00 0,00 10,00 4.710,00 5,00 1.055,00 105,00 0,00")))
        << paginas.last().toStdString();
    EXPECT_EQ(totais(*dm), (QList<double>{100, 0, 10, 4710, 5, 1055, 105, 0}));
}

namespace {

// One print and what it must produce. The fields select which columns are compared, and each
// expected row joins their values with '|'. Row order counts, so the ordering of the query is
// checked too.
struct CasoMembro
{
    const char* romano;
    const char* entidade;
    QStringList campos;
    QStringList esperado;
    QStringList textosPdf; // besides the rows: titles, captions, totals
};

// GoogleTest finds this function through the type's namespace and uses it to describe the
// parameter, so a failing case shows as "IV/1" and not as a dump of bytes.
void PrintTo(const CasoMembro& c, std::ostream* os)
{
    *os << c.romano << "/" << c.entidade;
}

class MembrosContabeis : public AnexosContabeis, public ::testing::WithParamInterface<CasoMembro>
{};

} // namespace

// Each case prints March for its entity, then compares the dataset rows and the page text. A
// numeral missing from this chain would print nothing and stop at the check on the preview count.
TEST_P(MembrosContabeis, LinhasDoMes)
{
    const CasoMembro& c = GetParam();
    const QString romano = QString::fromLatin1(c.romano);
    const QString mes = QStringLiteral("03");
    const QString ent = QString::fromLatin1(c.entidade);
    if (romano == QLatin1String("IV"))
        dm->ImprimirAnexoIV(mes, ent);
    else if (romano == QLatin1String("V"))
        dm->ImprimirAnexoV(mes, ent);
    else if (romano == QLatin1String("VI"))
        dm->ImprimirAnexoVI(mes, ent);
    else if (romano == QLatin1String("IX"))
        dm->ImprimirAnexoIX(mes, ent);
    else if (romano == QLatin1String("X"))
        dm->ImprimirAnexoX(mes, ent);
    else if (romano == QLatin1String("XXI"))
        dm->ImprimirAnexoXXI(mes, ent);
    else if (romano == QLatin1String("XXII"))
        dm->ImprimirAnexoXXII(mes, ent);
    ASSERT_EQ(visualizacoes, 1);
    EXPECT_EQ(anexos::teste::Linhas(dm->cdsAnexoContabil(romano), c.campos), c.esperado);
    const QString p = anexos::teste::PaginasPdf(pdf).join(u' ');
    // The space after the numeral is part of the check. Without it, "ANEXO X" would also be found
    // in a page headed "ANEXO XXI".
    EXPECT_TRUE(p.contains(QStringLiteral("ANEXO ") + romano + u' '));
    for (const QString& t : c.textosPdf)
        EXPECT_TRUE(p.contains(t)) << t.toStdString() << "\n" << p.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Anexos, MembrosContabeis,
    ::testing::Values(
        // transfers granted: one line per commitment of the extra-budgetary 3237 allocations
        CasoMembro{"IV",
                   "1",
                   {"DATAE", "ENTIDADE", "VALOR", "FINALIDADE", "FUNDAMENTO"},
                   {"05/03/2026|CAMARA MUNICIPAL DE CHAPADA|10000.00|REPASSE FINANCEIRO CONCEDIDO|LEI MUNICIPAL 1.234/2025",
                    "05/03/2026|CAMARA MUNICIPAL DE CHAPADA|2500.50|REPASSE FINANCEIRO CONCEDIDO|LEI MUNICIPAL 1.234/2025"},
                   {"Demonstrativo Analítico das Ocorrências Mensais Relativas aos Repasses Concedidos",
                    "Entidade Beneficiária", "Fundamento Legal", "Total: 12.500,50"}},
        CasoMembro{"IV",
                   "0",
                   {"DATAE", "VALOR"},
                   {"05/03/2026|10000.00", "05/03/2026|2500.50", "20/03/2026|700.00"},
                   {"Total: 13.200,50"}},
        // transfers received: the day's entries of one history added, the destination entity
        CasoMembro{"V",
                   "1",
                   {"DTLAN", "ENTIDADE", "VALOR", "FINALIDADE", "FUNDAMENTO"},
                   {"10/03/2026|CAMARA MUNICIPAL|3500.00|REPASSE FINANCEIRO RECEBIDO|DUODECIMO DE MARCO"},
                   {"Demonstrativo Analítico dos Repasses Recebidos", "3.500,00"}},
        // withholdings: only the accounts of this partition's extra-budgetary cards
        CasoMembro{"VI",
                   "1",
                   {"IDENTIFICACAO", "SALDO_INICIAL", "RETENCOES", "RECOLHIMENTOS", "SALDO_FINAL"},
                   {"21881010100 - CONSIGNACOES|-5000.00|300.00|0.00|-5300.00"},
                   {"Relativas a Receitas e Despesas Extra-Orçamentárias", "Retenções no Mês (R$)",
                    "TOTAIS: -5.000,00 300,00 0,00 -5.300,00"}},
        // advances: not element 14 nor 36.46; the account due by the month's last day
        CasoMembro{"IX",
                   "1",
                   {"NEMPG", "DATA_EMPENHO", "BENEFICIARIO", "ELEMENTO_DESPESA", "VALOR", "DATA_RECEBIMENTO", "PRAZO"},
                   {"45|12/03/2026|JOSE RIBEIRO DA COSTA|3.3.90.30.01|1200.00|12/03/2026|31/03/2026",
                    "48|13/03/2026|JOSE RIBEIRO DA COSTA|3.3.90.36.01|250.00|13/03/2026|31/03/2026"},
                   {"Relativas a Adiantamentos Concedidos", "000045", "Prazo Prestação de Dadire"}},
        CasoMembro{"IX", "2", {"NEMPG"}, {}, {"Mês/Ano: 03/2026"}},
        // per diems: a request paid twice prints once; the last arrival's destination
        CasoMembro{
            "X",
            "1",
            {"NEMPG", "DATA_EMPENHO", "VALOR", "BENEFICIARIO", "DESTINO", "MOTIVO", "DATASAIDA", "DATARETORNO", "DIARIAS"},
            {"50|20/03/2026|360.00|JOSE RIBEIRO DA COSTA|CHAPADA DOS GUIMARAES|CAPACITACAO DE PROFESSORES EM CUIABA|21/03/2026|"
             "22/03/2026|2.00",
             "51|25/03/2026|0.00|JOSE RIBEIRO DA COSTA|CUIABA|REUNIAO NA SECRETARIA DE ESTADO|26/03/2026|26/03/2026|"},
            {"Relativas a Diárias Concedidas", "Período Viagem", "21/03/2026 à 22/03/2026", "2,0"}},
        // agreement amendments: the first of the agreement's commitments
        CasoMembro{"XXI",
                   "1",
                   {"TIPO", "NUMCONV", "IDENT", "MOTIVO", "VIGENCIA", "VALOR", "NEMPG"},
                   {"Aditamento n.º 01|000012|SAUDE|PRORROGACAO DO PRAZO E ACRESCIMO DE VALOR|15/03/2026|15000.00|77"},
                   {"Relativas a Alterações de Convênios", "Aditamento n.º 01", "15.000,00", "000077"}},
        CasoMembro{"XXI", "0", {"NUMCONV", "NEMPG"}, {"000012|77", "000015|"}, {}},
        // agreement transfers: granted and received of one day on two lines
        CasoMembro{"XXII",
                   "1",
                   {"NUMCONV", "NOME", "VALOR_CONCEDIDO", "VALOR_RECEBIDO", "DATAE"},
                   {"000012|SAUDE|1500.00|0.00|08/03/2026", "000012|SAUDE|0.00|2000.00|08/03/2026"},
                   {"Transfêrencias de Convênios - Recebidas e Concedidas", "Valor Transferência Concedida R$", "1.500,00",
                    "2.000,00"}}));

// Covers both values of envolveErros with the same invalid month. II and VI pass the message on as
// it is, while IX and XXII put the annex number in front of it, separated by a carriage return.
TEST_F(AnexosContabeis, ErrosComONumeroDoAnexoSoNaFamiliaQueOsReescreve)
{
    const struct
    {
        const char* romano;
        const char* mensagem;
    } casos[] = {
        {"II", "Mês inválido: \"13\"."},
        {"VI", "Mês inválido: \"13\"."},
        {"IX", "Ocorreu um erro durante a impressão do Anexo IX.\rErro: Mês inválido: \"13\"."},
        {"XXII", "Ocorreu um erro durante a impressão do Anexo XXII.\rErro: Mês inválido: \"13\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.romano);
        try {
            const QString r = QString::fromLatin1(c.romano);
            if (r == QLatin1String("II"))
                dm->ImprimirAnexoII(QStringLiteral("13"), QStringLiteral("1"), false);
            else if (r == QLatin1String("VI"))
                dm->ImprimirAnexoVI(QStringLiteral("13"), QStringLiteral("1"));
            else if (r == QLatin1String("IX"))
                dm->ImprimirAnexoIX(QStringLiteral("13"), QStringLiteral("1"));
            else
                dm->ImprimirAnexoXXII(QStringLiteral("13"), QStringLiteral("1"));
            // Reached only when the print throws nothing. Without this line, a month of 13 that
            // was accepted would go unnoticed in this loop.
            ADD_FAILURE() << "mês 13 aceito";
        } catch (const EEvError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
    }
    // The month is rejected before the preview in all four cases, so no report was shown.
    EXPECT_EQ(visualizacoes, 0);
}

// Runs outside the fixture, on a database filled by the demo scripts for 2026, and checks that
// each annex has something to show for entity 1 in March. The module is declared after the
// connection and the signature dataset it was given, so it is destroyed before them.
TEST(AnexosContabeisDemo, CadaMembroTemLinhasDaPrefeituraEmMarco)
{
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::applyDemoScripts(att, 2026);
    app::TFDConnection conn(att);
    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    TdmAnexos dm(anexos::teste::Contexto(conn, assinatura, {}));
    const QString mes = QStringLiteral("03");
    const QString ent = QStringLiteral("1");
    dm.ImprimirAnexoII(mes, ent, false);
    dm.ImprimirAnexoIII(mes, ent);
    dm.ImprimirAnexoIV(mes, ent);
    dm.ImprimirAnexoV(mes, ent);
    dm.ImprimirAnexoVI(mes, ent);
    dm.ImprimirAnexoIX(mes, ent);
    dm.ImprimirAnexoX(mes, ent);
    dm.ImprimirAnexoXXI(mes, ent);
    dm.ImprimirAnexoXXII(mes, ent);
    // The rows are read after all nine prints have run, so this also depends on the module keeping
    // a separate dataset for each annex.
    for (const char* romano : {"II", "III", "IV", "V", "VI", "IX", "X", "XXI", "XXII"}) {
        SCOPED_TRACE(romano);
        EXPECT_GT(dm.cdsAnexoContabil(QString::fromLatin1(romano)).recordCount(), 0);
    }
    // March's advance to the school kitchens and the per diem of the council meeting in Cuiabá
    EXPECT_EQ(anexos::teste::Linhas(
                  dm.cdsAnexoContabil(QStringLiteral("IX")),
                  {"NEMPG", "DATA_EMPENHO", "BENEFICIARIO", "ELEMENTO_DESPESA", "VALOR", "DATA_RECEBIMENTO", "PRAZO"}),
              QStringList{QStringLiteral("375|11/03/2026|ANA PAULA DE SOUZA|3.3.90.30.07|800.00|11/03/2026|31/03/2026")});
    EXPECT_EQ(anexos::teste::Linhas(dm.cdsAnexoContabil(QStringLiteral("X")),
                                    {"NEMPG", "DATA_EMPENHO", "VALOR", "BENEFICIARIO", "DESTINO", "MOTIVO", "DATASAIDA",
                                     "DATARETORNO", "DIARIAS"}),
              QStringList{QStringLiteral("376|16/03/2026|540.00|ANA PAULA DE SOUZA|CHAPADA DOS GUIMARÃES|REUNIÃO DO CONSELHO "
                                         "ESTADUAL DE EDUCAÇÃO SOBRE A MERENDA ESCOLAR|18/03/2026|20/03/2026|3.00")});
}

} // namespace teste_anexoscontabeis
