// The December journal of a monthly load reads the month's ledger lines once: the read
// before the repairs also gives the file's lines, which the file sends in its order with
// the numbers the repairs gave them. Where a line's rows or order are the engine's alone to
// tell (an account with two chart rows, two lines of one place in the order), the file's
// own query reads them, and the file is the same. Each case runs the module through its
// start path on a real database; the rows below are written from the fixture.
// The fixture is in support/contabilteste.h.
#include "support/casopelonometeste.h"
#include "support/contabilteste.h"
#include "support/qstringprintteste.h"

#include "app/packet/packetreader.h"

#include <QRegularExpression>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil_leituraunica {

using contabilteste::Caixa;
using contabilteste::ContabilTest;
using contabilteste::Deposito;
using contabilteste::Linha;

namespace {

using casopelonome::PrintTo;

const char* Vencimentos = "33111010100";

struct CasoLeitura
{
    const char* nome;
    const char* preparo;  // a change of the fixture before the run ("" none)
    QList<Linha> extras;  // lines added to the fixture's
    bool umaLeitura;      // the month's lines are read by one statement
    QStringList esperado; // "entry|line in entry|account|date|debit|credit", in file order
};

class JournalReadOnce : public ContabilTest, public ::testing::WithParamInterface<CasoLeitura>
{
protected:
    // The journal's rows, each as the fields the cases compare.
    QStringList linhasDoDiario() const
    {
        const DataPacket p = loadPacketFile(saida + QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.XML"));
        QStringList l;
        const auto campo
            = [&p](int r, const char* nome) { return p.value(r, p.fieldIndex(QString::fromLatin1(nome))).toString(); };
        for (int r = 0; r < p.rowCount(); ++r)
            l << QStringList{campo(r, "LCDTCE_NUMLANCAMENTO"), campo(r, "LCDTCE_NumSequencial"),
                             campo(r, "ECTCE_Codigo"),         campo(r, "MCC_Data"),
                             campo(r, "LCDTCE_ValorDebito"),   campo(r, "LCDTCE_ValorCredito")}
                     .join(QLatin1Char('|'));
        return l;
    }
    // The statements of the run that read the ledger's lines of the month.
    QStringList leiturasDoMes() const
    {
        QStringList l;
        for (const QString& sql : rodada.leituras)
            if (sql.contains(QLatin1String("FROM CONDIA_TCE A")) && sql.contains(QLatin1String("DATAE BETWEEN")))
                l << sql;
        return l;
    }
};

// December 2026 of entity 1, partition 3: entry 90 on 05.12 (keys 1 and 2), entry 85 on 06.12
// (keys 3 and 4, after 90's in the ledger and before them in the file), the class-'10' group
// G1 on 07.12 without a number (keys 5 and 6: the group's new number, the generator's first,
// 1, puts it first), entry 95 on 08.12 whose line without SEQUENCIA comes first in it, and
// lines the file does not send: entity 2's, November's and a class-1 line.
TEST_P(JournalReadOnce, TheFileHasTheMonthsLinesInTheOrderOfTheirNewNumbers)
{
    const CasoLeitura& caso = GetParam();
    QList<Linha> linhas{{1, "90", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0"},
                        {2, "90", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00"},
                        {3, "85", "2026-12-06", "5", "4.01-01", Caixa, "3.00", "0"},
                        {4, "85", "2026-12-06", "5", "4.01-01", Deposito, "0", "3.00"},
                        {5, nullptr, "2026-12-07", "10", "4.01-03", Vencimentos, "4.00", "0", "G1"},
                        {6, nullptr, "2026-12-07", "10", "4.01-03", Deposito, "0", "4.00", "G1"},
                        {0, "95", "2026-12-08", "5", "4.01-01", Caixa, "2.00", "0", nullptr, "SEM SEQUENCIA", 1, true},
                        {7, "95", "2026-12-08", "5", "4.01-01", Deposito, "0", "2.00"},
                        {8, "90", "2026-12-05", "5", "4.01-01", Caixa, "7.00", "0", nullptr, "DA CAMARA", 2},
                        {9, "90", "2026-12-05", "5", "4.01-01", Deposito, "0", "7.00", nullptr, "DA CAMARA", 2},
                        {10, "70", "2026-11-30", "5", "4.01-01", Caixa, "8.00", "0"},
                        {11, "70", "2026-11-30", "5", "4.01-01", Deposito, "0", "8.00"},
                        {12, "60", "2026-12-01", "1", "1.00-01", Caixa, "9.00", "9.00"}};
    linhas << caso.extras;
    inserir(linhas);
    if (*caso.preparo)
        sql(QString::fromLatin1(caso.preparo));
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    rodada.espiar = true;
    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("DEZ"));
    ASSERT_TRUE(rodada.resultado) << achados().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhasDoDiario(), caso.esperado);
    EXPECT_EQ(leiturasDoMes().size(), caso.umaLeitura ? 1 : 2) << leiturasDoMes().join(QStringLiteral("\n\n")).toStdString();
    // The numbers the file sent are the ledger's, marked as sent.
    EXPECT_EQ(livro(3).filter(QRegularExpression(QStringLiteral("^(|5|6|7)="))),
              (QStringList{"=95/5", "5=1/10", "6=1/10", "7=95/5"}));
}

const QStringList Ordem{"1|1|33111010100|07/12/2026|4.00|0.00",  "1|2|21881010100|07/12/2026|0.00|4.00",
                        "85|1|11111010100|06/12/2026|3.00|0.00", "85|2|21881010100|06/12/2026|0.00|3.00",
                        "90|1|11111010100|05/12/2026|1.00|0.00", "90|2|21881010100|05/12/2026|0.00|1.00",
                        "95|1|11111010100|08/12/2026|2.00|0.00", "95|2|21881010100|08/12/2026|0.00|2.00"};

INSTANTIATE_TEST_SUITE_P(
    Casos, JournalReadOnce,
    ::testing::Values(CasoLeitura{"OneRead", "", {}, true, Ordem},
                      // The deposits' account twice in the chart of partition 3: the main query's join sends
                      // each of its lines twice, as the engine orders them.
                      CasoLeitura{
                          "AccountWithTwoChartRows",
                          "INSERT INTO CONPLA_TCE (DB, BALCO, NOME, TAG) VALUES (3, '21881010100', 'DEPOSITOS (COPIA)', '2')",
                          {},
                          false,
                          {"1|1|33111010100|07/12/2026|4.00|0.00", "1|2|21881010100|07/12/2026|0.00|4.00",
                           "1|3|21881010100|07/12/2026|0.00|4.00", "85|1|11111010100|06/12/2026|3.00|0.00",
                           "85|2|21881010100|06/12/2026|0.00|3.00", "85|3|21881010100|06/12/2026|0.00|3.00",
                           "90|1|11111010100|05/12/2026|1.00|0.00", "90|2|21881010100|05/12/2026|0.00|1.00",
                           "90|3|21881010100|05/12/2026|0.00|1.00", "95|1|11111010100|08/12/2026|2.00|0.00",
                           "95|2|21881010100|08/12/2026|0.00|2.00", "95|3|21881010100|08/12/2026|0.00|2.00"}},
                      // Two lines of entry 85 with one SEQUENCIA: their order is the engine's (the lines alike).
                      CasoLeitura{"TwoLinesOfOnePlace",
                                  "",
                                  {{4, "85", "2026-12-06", "5", "4.01-01", Deposito, "0", "3.00"},
                                   {3, "85", "2026-12-06", "5", "4.01-01", Caixa, "3.00", "0"}},
                                  false,
                                  {"1|1|33111010100|07/12/2026|4.00|0.00", "1|2|21881010100|07/12/2026|0.00|4.00",
                                   "85|1|11111010100|06/12/2026|3.00|0.00", "85|2|11111010100|06/12/2026|3.00|0.00",
                                   "85|3|21881010100|06/12/2026|0.00|3.00", "85|4|21881010100|06/12/2026|0.00|3.00",
                                   "90|1|11111010100|05/12/2026|1.00|0.00", "90|2|21881010100|05/12/2026|0.00|1.00",
                                   "95|1|11111010100|08/12/2026|2.00|0.00", "95|2|21881010100|08/12/2026|0.00|2.00"}}),
    [](const ::testing::TestParamInfo<CasoLeitura>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_contabil_leituraunica

namespace teste_contabil_leituraunica {

namespace {

// The month's reads of a run, in their order: the combined read of the month's lines and the
// file's rows ("combinada"), the month's read alone ("so o mes", the mark's number a text or
// sent as its bytes) and the file's own query ("consulta do arquivo"); the repairs' own reads
// aside.
QStringList tiposDasLeiturasDoMes(const QStringList& leituras)
{
    QStringList l;
    for (const QString& sql : leituras)
        if (sql.startsWith(QLatin1String("SELECT A.SEQUENCIA, ")))
            l << QStringLiteral("consulta do arquivo");
        else if (sql.startsWith(QLatin1String("SELECT A.PK_CONDIA_TCE, A.SEQ_SAGRES, "))
                 || sql.startsWith(QLatin1String("SELECT A.PK_CONDIA_TCE, CAST(A.SEQ_SAGRES AS ")))
            l << (sql.contains(QLatin1String(" AS CODLO_LINHA")) ? QStringLiteral("combinada") : QStringLiteral("so o mes"));
    return l;
}

// A line of the entity's month whose class the engine cannot cast: the combined read is
// refused, the month is read alone, and the run fails where the month's repairs ask the
// engine about that class, as it always did, the ledger as it was.
class JournalRefusedRead : public ContabilTest
{};

TEST_F(JournalRefusedRead, ALineWhoseClassTheEngineRefusesFailsTheRunWhereTheRepairsAskIt)
{
    inserir({{1, "90", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "90", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00"},
             {3, "91", "2026-12-06", "X", "4.01-01", Caixa, "1.00", "1.00"}});
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    limparAlteracoes();
    const QStringList antes = livro(3);
    rodada.espiar = true;
    try {
        rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("DEZ"));
        ADD_FAILURE() << "the run did not fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro(2)"))) << e.mensagem().toStdString();
    }
    EXPECT_EQ(livro(3), antes);
    EXPECT_EQ(alteracoes(QStringLiteral("CONDIA_TCE")), QStringList());
    // The combined read, then the month's read alone.
    EXPECT_EQ(tiposDasLeiturasDoMes(rodada.leituras), (QStringList{"combinada", "so o mes"}));
}

} // namespace

} // namespace teste_contabil_leituraunica

namespace teste_contabil_leituraunica {

namespace {

// A class the engine casts by rules the program does not follow itself ('+5', which it reads
// as 5): the month's read finds it as it works the line's mark out in memory, leaves the
// journal's lines to the file's own query, and the file sends the line as the engine reads it.
class JournalClassOnlyTheEngineReads : public JournalReadOnce
{};

TEST_F(JournalClassOnlyTheEngineReads, TheFileIsTheMainQuerysWithTheLine)
{
    inserir({{1, "90", "2026-12-05", "5", "4.01-01", Caixa, "1.00", "0"},
             {2, "90", "2026-12-05", "5", "4.01-01", Deposito, "0", "1.00"},
             {3, "91", "2026-12-06", "+5", "4.01-01", Caixa, "2.00", "0"},
             {4, "91", "2026-12-06", "+5", "4.01-01", Deposito, "0", "2.00"}});
    aplic = ORVEK_DADOS_TESTE("/contabil/aplic/");
    rodada.espiar = true;
    rodar(TiposCarga::CargaMensal, QStringLiteral("12"), {"LANCAMENTO_CONTABIL_DIARIO_TCE"}, QStringLiteral("DEZ"));
    ASSERT_TRUE(rodada.resultado) << achados().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(linhasDoDiario(),
              (QStringList{"90|1|11111010100|05/12/2026|1.00|0.00", "90|2|21881010100|05/12/2026|0.00|1.00",
                           "91|1|11111010100|06/12/2026|2.00|0.00", "91|2|21881010100|06/12/2026|0.00|2.00"}));
    // The combined read, the month's read alone, and the file's own query.
    EXPECT_EQ(tiposDasLeiturasDoMes(rodada.leituras), (QStringList{"combinada", "so o mes", "consulta do arquivo"}));
}

} // namespace

} // namespace teste_contabil_leituraunica
