// The pension contributions statement over testdata/veracidade.sql (the fund, entity 3, March
// 2026, partition 1); the expected lines are written from that fixture.
#include "app/relatorio/motor.h"
#include "support/caminhosteste.h"
#include "support/anexosteste.h"
#include "annexes/udmanexos.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "components/everror.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"

#include <gtest/gtest.h>

#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_veracidade {

using namespace orvek;
using app::TClientDataSet;
using relatorio::TRelatorio;

namespace {

// Fixture for the statement's end-to-end cases. The database is built once for the suite, while
// each case gets its own TdmAnexos from SetUp, so datasets and counters never carry over between
// cases. The lambdas given to the context capture the fixture and record what the module asks of
// its host.
class Veracidade : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        base = new Base;
        // The script runs on the bare attachment that conn also wraps, so the rows are in place
        // before the first case asks for a statement.
        fb::runScriptFile(base->att, ORVEK_FONTE("/src/annexes/testdata/veracidade.sql"));
    }
    static void TearDownTestSuite()
    {
        delete base;
        // Cleared so that no later access finds a deleted object through the static pointer.
        base = nullptr;
    }
    void SetUp() override
    {
        anexos::ContextoAnexos c = anexos::teste::Contexto(base->conn, assinatura, {});
        // Stands in for the entity lookup: it keeps the number it was asked for, which the first
        // case checks, and returns a header with only the name filled.
        c.retornaEntidade = [this](int e) {
            entidadeCabecalho = e;
            app::CabecalhoEntidade h;
            h.NOME_ENTIDADE = QStringLiteral("INSTITUTO DE PREVIDENCIA");
            return h;
        };
        // Replaces the preview window. The report is rendered to PDF bytes here, so the cases can
        // read its text, and the counter shows how often a report got this far.
        c.visualizar = [this](TRelatorio& r) {
            ++visualizacoes;
            pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome());
        };
        dm = std::make_unique<TdmAnexos>(c);
    }

    // Member order matters: att is built from db and conn from att, and destruction runs in
    // reverse, so the attachment is gone before the temporary database is removed.
    struct Base
    {
        fbtest::TempDatabase db;
        fb::Attachment att{db.params()};
        app::TFDConnection conn{att};
    };
    static inline Base* base = nullptr;

    TClientDataSet assinatura{QStringLiteral("CdsAssinatura")};
    // Declared after assinatura, which its context is built with, so it is destroyed first.
    std::unique_ptr<TdmAnexos> dm;
    QByteArray pdf;
    int visualizacoes = 0;
    int entidadeCabecalho = -1;
};

// Columns joined with "|" in the expected lines, in this order; a null payment or date shows as an
// empty field.
const QStringList kCampos{QStringLiteral("MESEXTENSO"),      QStringLiteral("TIPOCONTRIB"),
                          QStringLiteral("VALOR_DEVIDO"),    QStringLiteral("VALOR_PAGO"),
                          QStringLiteral("DATAPAGTO"),       QStringLiteral("MULTAJUROS_DEVIDO"),
                          QStringLiteral("MULTAJUROS_PAGO"), QStringLiteral("SALDO")};

} // namespace

TEST_F(Veracidade, ParcelasNaPrimeiraLinhaEDezembroDoAnoAnterior)
{
    // Reference month March. January PATRONAL owes 1000 - 400 - 300 - 200 = 100, all of it on the
    // first line; February SEGURADO would reach 500 - 300 - 400 = -200 and stops at 0. With decimo
    // the only difference is the DEC.TERC. line, which comes right after the previous December.
    const struct
    {
        bool decimo;
        QStringList esperado;
    } casos[] = {
        {false,
         {"DEZ/ANO ANTERIOR|PATRONAL|900.00|900.00|10/01/2026|0.00|0.00|0.00",
          "JANEIRO|SEGURADO|800.00|800.00|15/03/2026|12.00|12.00|0.00",
          // three instalments: the first line owes what is left after all of them
          "JANEIRO|PATRONAL|1000.00|400.00|20/01/2026|0.00|0.00|100.00",
          "JANEIRO|PATRONAL|0.00|300.00|20/02/2026|0.00|0.00|0.00", "JANEIRO|PATRONAL|0.00|200.00|20/03/2026|0.00|0.00|0.00",
          // paid beyond what was due: the balance stops at 0
          "FEVEREIRO|SEGURADO|500.00|300.00|10/02/2026|0.00|0.00|0.00",
          "FEVEREIRO|SEGURADO|0.00|400.00|05/03/2026|0.00|0.00|0.00",
          // paid only after the reference month: no payment, the whole value owed
          "MARCO|SUPLEMENTAR|250.00|||0.00|0.00|250.00"}},
        {true,
         {"DEZ/ANO ANTERIOR|PATRONAL|900.00|900.00|10/01/2026|0.00|0.00|0.00", "DEC.TERC.|SEGURADO|70.00|||0.00|0.00|70.00",
          "JANEIRO|SEGURADO|800.00|800.00|15/03/2026|12.00|12.00|0.00",
          "JANEIRO|PATRONAL|1000.00|400.00|20/01/2026|0.00|0.00|100.00",
          "JANEIRO|PATRONAL|0.00|300.00|20/02/2026|0.00|0.00|0.00", "JANEIRO|PATRONAL|0.00|200.00|20/03/2026|0.00|0.00|0.00",
          "FEVEREIRO|SEGURADO|500.00|300.00|10/02/2026|0.00|0.00|0.00",
          "FEVEREIRO|SEGURADO|0.00|400.00|05/03/2026|0.00|0.00|0.00", "MARCO|SUPLEMENTAR|250.00|||0.00|0.00|250.00"}},
    };
    // Both cases run on the same dm, so the second also proves that a new statement replaces the
    // lines of the one before.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.decimo);
        dm->ImprimirVeracidade(QStringLiteral("03"), QStringLiteral("31/03/2026"), QStringLiteral("ANA MARIA SOUZA"),
                               QStringLiteral("529.982.247-25"), QStringLiteral("(03 - MARÇO/2026)"), c.decimo);
        EXPECT_EQ(anexos::teste::Linhas(dm->cdsVeracidadeNew(), kCampos), c.esperado);
    }
    EXPECT_EQ(entidadeCabecalho, 3);
}

TEST_F(Veracidade, ExerciciosAnterioresContamODevidoUmaVez)
{
    dm->ImprimirVeracidade(QStringLiteral("03"), QStringLiteral("31/03/2026"), QStringLiteral("ANA MARIA SOUZA"),
                           QStringLiteral("529.982.247-25"), QStringLiteral("(03 - MARÇO/2026)"), false);
    // June 2024 has two payments: VALOR_DEVIDO repeats 600.00 on both lines, while
    // VALOR_DEVIDO_UNICO has it once and 0.00 after. The thirteenth-month debt of 2025 is listed
    // although decimo is false.
    EXPECT_EQ(
        anexos::teste::Linhas(dm->CdsVeracidade2(), {QStringLiteral("MESEXTENSO"), QStringLiteral("TIPOCONTRIB"),
                                                     QStringLiteral("VALOR_DEVIDO"), QStringLiteral("VALOR_DEVIDO_UNICO"),
                                                     QStringLiteral("VALOR_PAGO"), QStringLiteral("DATAPAGTO")}),
        (QStringList{"JUNHO/2024|PATRONAL|600.00|600.00|200.00|10/07/2024", "JUNHO/2024|PATRONAL|600.00|0.00|100.00|10/08/2024",
                     "DEZEMBRO/2025|PATRONAL|900.00|900.00|900.00|10/01/2026", "DEC.TERC./2025|SEGURADO|70.00|70.00||"}));

    const QStringList paginas = anexos::teste::PaginasPdf(pdf);
    // Pages are joined with a space so that one search covers the whole text.
    const QString p = paginas.join(u' ');
    EXPECT_EQ(visualizacoes, 1);
    EXPECT_EQ(paginas.size(), 1);
    // The totals follow from the lines of the first case: due 900 + 800 + 1000 + 500 + 250 = 3450,
    // and balance 100 + 250 = 350. For earlier exercises the due total is 600 + 900 + 70 = 1570;
    // adding VALOR_DEVIDO instead would count June twice and give 2170.
    for (const char* t :
         {"INSTITUTO DE PREVIDENCIA", "DECLARAÇÃO DE VERACIDADE ( CONTRIBUIÇÕES PREVIDENCIÁRIAS )", "CNPJ: 15.024.018000109",
          "RPPS_CONTRIB_PREVID_DEVIDO e RPPS_CONTRIB_PREVID_PAGO", "vinculados ao RPPS no exercício de:", "2026",
          "INSTITUTO DE PREVIDENCIA - CONTRIBUIÇÕES PREVIDENCIARIAS (RPPS)", "Mês de Competência", "Saldo Devedor",
          "DEZ/ANO ANTERIOR",
          // the exercise's totals: base, due, paid, fines due, fines paid, balance
          "TOTAL GERAL: 8.000,00 3.450,00 3.300,00 12,00 12,00 350,00",
          "Informo ainda, a seguinte situação relativa a débitos ao RPPS de exercícios anteriores e não parcelados.",
          // earlier exercises: each contribution's due amount once
          "TOTAL GERAL: 1.570,00 1.200,00", "Por ser verdade, firmo a presente declaração.",
          "CHAPADA DOS GUIMARAES, 31/03/2026", "Atenciosamente,", "ANA MARIA SOUZA", "529.982.247-25", "(03 - MARÇO/2026)"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t << "\n" << p.toStdString();
}

TEST_F(Veracidade, MesForaDaListaERecusado)
{
    // Just above the range, just below it, and not a number.
    for (const char* mes : {"14", "00", "XX"}) {
        SCOPED_TRACE(mes);
        EXPECT_THROW(dm->ImprimirVeracidade(QString::fromLatin1(mes), {}, {}, {}, {}, false), EEvError);
    }
    // an empty month is January
    dm->ImprimirVeracidade(QString(), {}, {}, {}, {}, false);
    // With January as reference, the SEGURADO payment of 15/03/2026 is too late to count and
    // leaves the field empty, and only the first PATRONAL instalment, of 20/01/2026, remains.
    EXPECT_EQ(anexos::teste::Linhas(dm->cdsVeracidadeNew(), {QStringLiteral("MESEXTENSO"), QStringLiteral("VALOR_PAGO")}),
              (QStringList{"DEZ/ANO ANTERIOR|900.00", "JANEIRO|", "JANEIRO|400.00"}));
    // One preview in total: the three refused months raised their error before any report was
    // shown.
    EXPECT_EQ(visualizacoes, 1);
}

} // namespace teste_veracidade
