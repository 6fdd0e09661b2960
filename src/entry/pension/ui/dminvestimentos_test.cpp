// The investments report's data on a small fund: the number range ordered by year, the period,
// the summary's balances looked up before the period, a date without "Saldo", an investment
// whose fund has no supplier row, and an empty quota read as no value.
#include "support/baserppsteste.h"
#include "entry/pension/dminvestimentos.h"
#include "entry/pension/ui/frmselinvestimentos.h"

#include "app/relatorio/motor.h"

#include <QRadioButton>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_dminvestimentos {

using namespace orvek::app;
using namespace orvek::entry;

namespace {

class DmInvestimentosTest : public BaseRpps
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the inserts below and the data module use its
        // connection.
        BaseRpps::SetUp();
        exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME) VALUES (4, 3, 'INSTITUTO DE PREVIDENCIA')"));
        exec(QStringLiteral(
            "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF, CODTIP) VALUES (4, 501, 'FUNDO A', '11.111.111/0001-11', '01')"));
        // Code, number and fund of each investment. Fund 777 has no DESFOR row, unlike 501, which
        // is what makes 00002/2024 the case without a supplier.
        const char* investimentos[][3] = {{"1", "00001/2023", "501"},
                                          {"2", "00999/2023", "501"},
                                          {"3", "00005/2024", "501"},
                                          {"4", "00006/2024", "501"},
                                          {"5", "00002/2024", "777"}};
        // The three placeholders take the array's columns in order; entity 3 and CODIF_FINAN 501
        // are the same for all five rows.
        for (const auto& i : investimentos)
            exec(QStringLiteral("INSERT INTO ZOVEV_INVEST (DB, CODIGO, ENTIDADE, MES, NUM_INVEST, TIPO, CODIF_FUNDO, CODIF_FINAN) "
                                "VALUES (4, ?, 3, '03', ?, '3', ?, 501)"),
                 {fb::Value(QLatin1String(i[0]).toLongLong()), fb::Value(QLatin1String(i[1])),
                  fb::Value(QLatin1String(i[2]).toLongLong())});
        // Quotas and amounts are text, as the columns are fed here; a null pointer is stored as
        // SQL null, while "" is stored as an empty string.
        struct Mov
        {
            int codigo, invest, operacao;
            const char* data;
            const char* qtd;
            const char* valor;
            const char* total;
        };
        // The operations show up in the listing as 1 "Saldo", 2 "Aplicação", 3 "Resgate" and 4
        // "Valorização/Desvalorização". Row 12 carries empty quotas and row 14 null ones, so both
        // ways of having no quota are covered. Only investments 1 and 5 have a "Saldo".
        const Mov movs[] = {
            {11, 1, 1, "2024-02-28", "100,0000000000", "2,5000000000", nullptr},
            {12, 1, 2, "2024-03-10", "", "", "50.00"},
            {13, 1, 1, "2024-03-10", "120,0000000000", "2,5000000000", nullptr},
            {14, 1, 4, "2024-03-20", nullptr, nullptr, "5.00"},
            {21, 2, 2, "2024-03-02", nullptr, nullptr, "7.00"},
            {31, 3, 3, "2024-03-05", nullptr, nullptr, "10.00"},
            {41, 4, 2, "2024-03-06", nullptr, nullptr, "1.00"},
            {51, 5, 1, "2024-03-01", "1,0000000000", "1,0000000000", nullptr},
        };
        for (const Mov& m : movs)
            exec(QStringLiteral("INSERT INTO ZOVEV_INVEST_MOV (DB, CODIGO, CODIGOINVEST, TIPOOPERACAO, DATAMOV, NUMAUTORIZACAO, "
                                "QTDEQUOTAS, VALORQUOTAS, VALORTOTAL) VALUES (4, ?, ?, ?, ?, '00001/2024', ?, ?, ?)"),
                 {fb::Value(m.codigo), fb::Value(m.invest), fb::Value(m.operacao), fb::Value(QLatin1String(m.data)),
                  m.qtd ? fb::Value(QLatin1String(m.qtd)) : fb::Value(),
                  m.valor ? fb::Value(QLatin1String(m.valor)) : fb::Value(),
                  m.total ? fb::Value(QLatin1String(m.total)) : fb::Value()});
        dm = std::make_unique<TDmInvestimentos>(conn.get());
    }
    void TearDown() override
    {
        // The data module was given the raw connection pointer, so it goes before the base fixture
        // is torn down.
        dm.reset();
        BaseRpps::TearDown();
    }
    // One line per row: the chosen columns joined by "|" (no value: "-").
    static QStringList linhas(TClientDataSet& cds, const QStringList& colunas)
    {
        // Walks the dataset itself, so the cursor is left at the end; a caller that needs a
        // current row must reposition it.
        QStringList r;
        for (cds.first(); !cds.eof(); cds.next()) {
            QStringList l;
            for (const QString& c : colunas) {
                const fb::Value v = cds.value(c);
                l << (v.isNull() ? QStringLiteral("-") : v.toString());
            }
            r << l.join(QLatin1Char('|'));
        }
        return r;
    }

    std::unique_ptr<TDmInvestimentos> dm;
};

// This order is the order of the parts in the expected summary strings; changing one means
// changing the other.
const QStringList kResumo{QStringLiteral("NUM_INVEST"), QStringLiteral("DATAMOV"),   QStringLiteral("VLRINICIAL"),
                          QStringLiteral("VLRAPLIC"),   QStringLiteral("VLRRESGAT"), QStringLiteral("VLRRENTAB"),
                          QStringLiteral("PERC"),       QStringLiteral("VLRFINAL")};

} // namespace

TEST_F(DmInvestimentosTest, ListagemPorFaixaDeNumerosOrdenadaPeloAno)
{
    // TOTALQUOTAS is quotas times quota value: 100 x 2.5 gives 250.00 and 120 x 2.5 gives 300.00.
    // Operations without quotas show "-".
    const QStringList cols{QStringLiteral("NUM_INVEST"), QStringLiteral("TIPO"), QStringLiteral("TOTALQUOTAS"),
                           QStringLiteral("NOME_INSMF")};
    // Both dates are empty masks, so only the number range applies.
    dm->abre(QStringLiteral("  /  /    "), QStringLiteral("  /  /    "), QStringLiteral("00001/2023"),
             QStringLiteral("00005/2024"));
    // The range compares the year before the number: 00999/2023 is inside although its text sorts
    // after 00005/2024, and 00006/2024 is outside. The rows themselves come out by the number's
    // text, which puts 00999/2023 last. The missing supplier of 00002/2024 leaves its name empty
    // but keeps the row here.
    EXPECT_EQ(linhas(dm->cdsInvestimentos(), cols),
              (QStringList{QStringLiteral("00001/2023|Saldo|250.00|FUNDO A"),
                           QStringLiteral("00001/2023|Aplicação|-|FUNDO A"), QStringLiteral("00001/2023|Saldo|300.00|FUNDO A"),
                           QStringLiteral("00001/2023|Valorização/Desvalorização|-|FUNDO A"),
                           QStringLiteral("00002/2024|Saldo|1.00|-"), QStringLiteral("00005/2024|Resgate|-|FUNDO A"),
                           QStringLiteral("00999/2023|Aplicação|-|FUNDO A")}));
    // one end alone restricts nothing
    dm->abre(QString(), QString(), QStringLiteral("00001/2023"), QStringLiteral("     /    "));
    // Eight is the count of movements inserted in SetUp, so nothing was filtered.
    EXPECT_EQ(dm->cdsInvestimentos().recordCount(), 8);
}

TEST_F(DmInvestimentosTest, ResumoComSaldoAnteriorAoPeriodoESemSaldo)
{
    dm->abre(QString(), QString(), QString(), QString());
    // the fund of 00002/2024 has no supplier row: left out of the summary
    EXPECT_EQ(linhas(dm->cdsResumo(), kResumo),
              (QStringList{QStringLiteral("00001/2023|2024-02-28|250.00|0.00|0.00|0.00|0.00|250.00"),
                           QStringLiteral("00001/2023|2024-03-10|250.00|50.00|0.00|0.00|0.00|300.00"),
                           QStringLiteral("00001/2023|2024-03-20|295.00|0.00|0.00|5.00|1.67|300.00"),
                           QStringLiteral("00005/2024|2024-03-05|10.00|0.00|10.00|0.00|-|-"),
                           QStringLiteral("00006/2024|2024-03-06|-1.00|1.00|0.00|0.00|-|-"),
                           QStringLiteral("00999/2023|2024-03-02|-7.00|7.00|0.00|0.00|-|-")}));
    // the period keeps its dates; the balance of 20/03 still comes from the "Saldo" of 10/03
    dm->abre(QStringLiteral("15/03/2024"), QStringLiteral("31/03/2024"), QStringLiteral("00001/2023"),
             QStringLiteral("00001/2023"));
    EXPECT_EQ(linhas(dm->cdsResumo(), kResumo),
              QStringList{QStringLiteral("00001/2023|2024-03-20|295.00|0.00|0.00|5.00|1.67|300.00")});
}

// The dialog passes its edits as they show; a date that is none is refused with a message,
// nothing printed; the summary option reaches the report.
TEST_F(DmInvestimentosTest, DialogoDeSelecao)
{
    bool resumo = false;
    // -1 tells "never printed" apart from a report printed with zero rows.
    int linhasImpressas = -1;
    // Replaces the report output, so the test sees the rows and the option without drawing
    // anything.
    dm->mostraRelatorio = [&](TClientDataSet& dados, bool r) {
        resumo = r;
        linhasImpressas = dados.recordCount();
    };
    TFrmSelInvestimentos d(*dm);
    d.show();
    // 31 February does not exist, so the start date is refused while the end date is valid.
    d.edDatDe()->setText(QStringLiteral("31022024"));
    d.edDatAte()->setText(QStringLiteral("31032024"));
    {
        // The inner block ends this recorder before the second one starts, so the refusal is not
        // counted against the valid run.
        MensagemRecorder rec;
        d.imprimir();
        ASSERT_EQ(rec.quantidade(), 1);
        EXPECT_EQ(linhasImpressas, -1);
    }
    d.edDatDe()->setText(QStringLiteral("15032024"));
    d.rbResumo()->setChecked(true);
    MensagemRecorder rec;
    d.imprimir();
    EXPECT_TRUE(rec.vazio()) << rec.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(resumo);
    // Between 15/03 and 31/03 there is only the movement of 20/03; the others are dated 10/03 or
    // earlier.
    EXPECT_EQ(linhasImpressas, 1);
}

// The printed listing: one group per entity and investment, the captions, and the amounts
// after their picture with Brazilian separators.
TEST_F(DmInvestimentosTest, RelatorioDaListagem)
{
    QStringList textos;
    dm->mostraRelatorio = [&](TClientDataSet& dados, bool resumo) {
        MostraRelatorioInvestimentos(dados, resumo, [&](orvek::relatorio::TRelatorio& rel) {
            // The pages are laid out here, before their drawing operations are read.
            rel.prepara();
            for (const auto& p : rel.paginas())
                for (const auto& o : p.operacoes)
                    if (o.tipo == orvek::relatorio::OperacaoDesenho::Tipo::Texto)
                        textos << o.texto;
        });
    };
    dm->Imprimir(QString(), QString(), QStringLiteral("00001/2023"), QStringLiteral("00001/2023"), QStringLiteral("L"));
    // The texts use the printed form: 250.00 in the dataset appears as "250,00", and 2024-02-28 as
    // "28/02/2024".
    for (const char* t : {"Relação de Investimentos", "INSTITUTO DE PREVIDENCIA", "00001/2023", "11.111.111/0001-11", "FUNDO A",
                          "Qtd X Valor da Quota", "Saldo", "100,0000000000", "250,00", "300,00", "28/02/2024", "50,00"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // The investment has four movements but its caption is printed once, which shows they share
    // one group.
    EXPECT_EQ(textos.count(QStringLiteral("Investimento:")), 1);
    // Without this the texts left from the listing could satisfy the checks on the summary.
    textos.clear();
    dm->Imprimir(QString(), QString(), QStringLiteral("00001/2023"), QStringLiteral("00001/2023"), QStringLiteral("R"));
    for (const char* t : {"Resumo dos Investimentos", "Saldo Inicial", "295,00", "1,67"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
}

} // namespace teste_dminvestimentos
