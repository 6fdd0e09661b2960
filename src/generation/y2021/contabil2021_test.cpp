// The journal, the account movements and the balances of the 2021 layout on a real
// database (testdata/contabil2021, partition 3, exercise 2021, detail level "M",
// reallocations counted before May, entity 1 locked on 30.06.2021, entity 2 on
// 31.05.2021, the entry numbers' generator at 900): the files against goldens typed by
// hand (testdata/contabil2021/gabaritos.py); the ledger repairs as a table of cases; a
// run that fails in a repair leaves the ledger, the classes and the locks as they were;
// each 2021 switch set back to the 2022 value breaks its part.
#include "support/moduloalteradoteste.h"
#include "support/bancofbteste.h"
#include "support/geradorteste.h"
#include "support/caminhosteste.h"
#include "support/rodadagabaritoteste.h"
#include "support/razaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/y2021/dmarqs2021.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil2021 {

namespace {

const QString& Diario = fbtest::razao::Diario;
const QString& Movimento = fbtest::razao::Movimento;
const QString& Saldo = fbtest::razao::Saldo;
using Volta = fbtest::Volta;

const QString Dados = ORVEK_DADOS_TESTE("/contabil2021/");

// The 2021 module with one change of its value (none when `mudanca` is empty).
using TDmArqs2021Alterado = TModuloAlteradoTeste<&Ano2021>;

class Contabil2021 : public fbtest::RazaoTeste
{
protected:
    // The ledger compared before and after a run: "DB|SEQUENCIA|SEQ_SAGRES|IE|ANO_DOC|CONTRATO_TIPO|XML"
    // of every line of both partitions.
    Contabil2021()
        : RazaoTeste(Dados, QStringLiteral("contabil2021.sql"), 2021,
                     "DB, SEQUENCIA, SEQ_SAGRES, IE, ANO_DOC, CONTRATO_TIPO, XML")
    {
    }
    void TearDown() override { TDmArqs2021Alterado::mudanca = nullptr; }

    void executar(const QString& sql)
    {
        fb::Attachment att(r.db.params());
        fb::runScript(att, sql + QStringLiteral("\nCOMMIT;\n"), QStringLiteral("caso"));
    }

    template <class Modulo = TAnoDoValor<Ano2021>>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const char* entidade = "1")
    {
        r.rodar<Modulo>(tipo, mes, arquivos, subpasta, QString::fromLatin1(entidade));
    }

    // The file `tag` of a load on the fixture `arquivo`: the run ends without findings and the
    // file equals the golden of the folder `golden`.
    void arquivoSemAchados(const char* arquivo, const QString& tipo, const char* mes, const QString& tag, const char* golden,
                           const char* entidade = "1")
    {
        carregar(arquivo);
        rodar(tipo, mes, {tag}, QString::fromLatin1(golden), entidade);
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(r.rodada.achados(), QStringList());
        conferir(golden, tag);
    }

    qint64 gerador() { return fbtest::GeradorSeqSagres(r.db.params()); }
};

// ---- the journal ------------------------------------------------------------------------

// The initial load takes the class-2 opening event; the control balances' two unbalanced
// entries of one source become one; the numbers are not closed up. Entity 2 and
// partition 4 are not touched.
TEST_F(Contabil2021, InitialJournalJoinsTheControlBalancesAndKeepsItsNumbers)
{
    conferirDiario<TAnoDoValor<Ano2021>>({"inicial2021.sql", TiposCarga::CargaInicial, "00", "inicial"},
                                         {{"SEQ_SAGRES", 1011, "901"},
                                          {"SEQ_SAGRES", 1012, "901"},
                                          {"SEQ_SAGRES", 1021, "NULL"},
                                          {"SEQ_SAGRES", 1031, "NULL", 4}});
    EXPECT_EQ(gerador(), 902);
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join(QLatin1Char('\n')).toStdString();
}

// December: the closing events leave the entries they share and form one entry of
// 31.12; the reallocation stays out, the lines without event stay in; the events end
// class 33 again; entity 2's transfer under the same number keeps it.
TEST_F(Contabil2021, DecemberJournalGivesTheClosingEventsAnEntryOfTheirOwn)
{
    conferirDiario<TAnoDoValor<Ano2021>>({"dezembro2021.sql", TiposCarga::CargaMensal, "12", "dezembro"},
                                         {{"IE", 2011, "33"},
                                          {"IE", 2012, "33"},
                                          {"IE", 2021, "33"},
                                          {"IE", 2022, "33"},
                                          {"IE", 2071, "33"},
                                          {"IE", 2072, "33"},
                                          {"SEQ_SAGRES", 2071, "810"},
                                          {"SEQ_SAGRES", 2013, "810"}});
    EXPECT_EQ(gerador(), 901);
}

// The closing load keeps the 62213 account, leaves out every 9.14-03 budget change (not
// only element changes) and closes the gap it leaves.
TEST_F(Contabil2021, ClosingJournalKeeps62213AndLeavesOutTheBudgetChange)
{
    conferirDiario<TAnoDoValor<Ano2021>>({"encerramento2021.sql", TiposCarga::Encerramento, "13", "encerramento"},
                                         {{"SEQ_SAGRES", 3021, "852"},
                                          // Entity 2's closing entry keeps its number.
                                          {"SEQ_SAGRES", 3051, "850"}});
}

// ---- the repairs as a table of cases -------------------------------------------------------

struct CasoReparo
{
    const char* caso;
    const char* fixture;
    QString tipo;
    const char* mes;
    QString coluna;
    int linha;
    int particao;
    const char* esperado;
};

void PrintTo(const CasoReparo& c, std::ostream* os)
{
    *os << c.caso;
}

const CasoReparo CasosReparo[] = {
    {"ANO_DOC of a non-tax debt line: the latest registration up to the month's end (2020, not April 2021's)",
     "reparos2021.sql", TiposCarga::CargaMensal, "03", "ANO_DOC", 6001, 3, "2020"},
    {"ANO_DOC of a tax debt line of class 10 (the class compared as a number)", "reparos2021.sql", TiposCarga::CargaMensal,
     "03", "ANO_DOC", 6003, 3, "2018"},
    {"ANO_DOC: a line on an account without tag 51-54 is left", "reparos2021.sql", TiposCarga::CargaMensal, "03", "ANO_DOC",
     6002, 3, "NULL"},
    {"ANO_DOC: a line of another month is left", "reparos2021.sql", TiposCarga::CargaMensal, "03", "ANO_DOC", 6007, 3, "NULL"},
    {"ANO_DOC: another entity's line is left", "reparos2021.sql", TiposCarga::CargaMensal, "03", "ANO_DOC", 6031, 3, "NULL"},
    {"ANO_DOC: of three codes the line begins with, the tax register's, which comes last", "anodoc2021.sql",
     TiposCarga::CargaMensal, "03", "ANO_DOC", 6101, 3, "2016"},
    {"ANO_DOC: of two codes of one register, the later one's, though the line holds the earlier's", "anodoc2021.sql",
     TiposCarga::CargaMensal, "03", "ANO_DOC", 6111, 3, "2015"},
    {"CONTRATO_TIPO from the partition's contract", "reparos2021.sql", TiposCarga::CargaMensal, "03", "CONTRATO_TIPO", 6011,
     3, "2"},
    {"CONTRATO_TIPO already set is kept", "reparos2021.sql", TiposCarga::CargaMensal, "03", "CONTRATO_TIPO", 6012, 3, "1"},
    {"CONTRATO_TIPO: another entity's line is left", "reparos2021.sql", TiposCarga::CargaMensal, "03", "CONTRATO_TIPO", 6031,
     3, "NULL"},
    {"5.R.006: another entity's line of the same number and date keeps its number", "reparos2021.sql",
     TiposCarga::CargaMensal, "03", "SEQ_SAGRES", 6022, 3, "700"},
    {"the control balance merge: the source's last unbalanced entry takes its first's number", "inicial2021.sql",
     TiposCarga::CargaInicial, "00", "SEQ_SAGRES", 1012, 3, "901"},
    {"the closing-event regrouping leaves the rest of the entry its number", "dezembro2021.sql", TiposCarga::CargaMensal,
     "12", "SEQ_SAGRES", 2013, 3, "810"},
    {"the closing-event regrouping: one new entry for the date", "dezembro2021.sql", TiposCarga::CargaMensal, "12",
     "SEQ_SAGRES", 2021, 3, "901"},
    {"the closing-event regrouping leaves another entity's event", "dezembro2021.sql", TiposCarga::CargaMensal, "12",
     "SEQ_SAGRES", 2071, 3, "810"},
    {"the closing movements mark every 9.14-03 budget change XML = 1", "encerramento2021.sql", TiposCarga::Encerramento,
     "13", "XML", 3021, 3, "1"},
};

class Contabil2021Reparo : public Contabil2021, public ::testing::WithParamInterface<CasoReparo>
{};

TEST_P(Contabil2021Reparo, LeavesTheLedgerAsTheLayoutAsks)
{
    const CasoReparo& c = GetParam();
    carregar(c.fixture);
    const QStringList arquivos = c.tipo == TiposCarga::Encerramento ? QStringList{Movimento} : QStringList{Diario};
    rodar(c.tipo, c.mes, arquivos, QStringLiteral("reparo"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(coluna(c.coluna, c.linha, c.particao), QString::fromLatin1(c.esperado));
    EXPECT_EQ(travas(), travasIniciais);
}

INSTANTIATE_TEST_SUITE_P(Casos, Contabil2021Reparo, ::testing::ValuesIn(CasosReparo));

// Entity 1's 5.R.006 debit, unbalanced alone, leaves number 700 for one of its own.
TEST_F(Contabil2021, TheUnbalanced5R006LineTakesANewNumberOfItsOwn)
{
    carregar("reparos2021.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, QStringLiteral("5r006"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_NE(coluna(QStringLiteral("SEQ_SAGRES"), 6021), QStringLiteral("700"));
    EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES"), 6022), QStringLiteral("700"));
}

// ---- a load run again on the same database ------------------------------------------------

struct CasoRepeticao
{
    const char* caso;
    const char* fixture;
    QString tipo;
    const char* mes;
    // A line whose entry the first run's repairs move to a new number, and the number.
    int linha;
    const char* numero;
};

void PrintTo(const CasoRepeticao& c, std::ostream* os)
{
    *os << c.caso;
}

// The repairs split, join and regroup entries on every run. A second run of the same
// load over the ledger the first one repaired sends every entry under the number the
// first one sent: the ledger's numbers, the classes and the file are the first run's.
const CasoRepeticao CasosRepeticao[] = {
    // Entity 1's 5.R.006 debit of entry 700 is unbalanced alone (its credit is entity 2's):
    // pass 3 draws 901, the 5.R.006 regrouping 902, and the first file sends 902.
    {"March", "reparos2021.sql", TiposCarga::CargaMensal, "03", 6021, "902"},
    // The closing events leave their entry for one of 31.12 (901) on every December run.
    {"December", "dezembro2021.sql", TiposCarga::CargaMensal, "12", 2021, "901"},
    // The control balances' two entries of one source become one (901).
    {"initial", "inicial2021.sql", TiposCarga::CargaInicial, "00", 1012, "901"},
    // The closing load closes the gap its left-out budget change leaves: 855 goes as 851.
    {"closing", "encerramento2021.sql", TiposCarga::Encerramento, "13", 3011, "851"},
};

class Contabil2021Repeticao : public Contabil2021, public ::testing::WithParamInterface<CasoRepeticao>
{};

TEST_P(Contabil2021Repeticao, SendsTheNumbersTheFirstRunSent)
{
    const CasoRepeticao& c = GetParam();
    carregar(c.fixture);
    conferirRepeticao<TAnoDoValor<Ano2021>>(c.tipo, c.mes, [this, &c] {
        EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES"), c.linha), QString::fromLatin1(c.numero));
        EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES_ENVIADO"), c.linha), QString::fromLatin1(c.numero));
    });
}

INSTANTIATE_TEST_SUITE_P(Cargas, Contabil2021Repeticao, ::testing::ValuesIn(CasosRepeticao),
                         [](const ::testing::TestParamInfo<CasoRepeticao>& i) { return std::string(i.param.caso); });

// A failure in the active-debt year (a trigger refuses it) ends the run with the step's
// message followed by the error; pass 1's numbers, the closing events' regrouping and
// class 4, and the lifted locks are all undone; no number is taken from the generator.
TEST_F(Contabil2021, AFailingRepairLeavesLedgerClassesAndLocksAsFound)
{
    carregar("dezembro2021.sql");
    carregar("falha2021.sql");
    conferirFalha<TAnoDoValor<Ano2021>>(
        TiposCarga::CargaMensal, "12",
        QStringLiteral("Erro(8) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"),
        QStringLiteral("E_ANO_DOC_RECUSADO"));
    EXPECT_EQ(gerador(), 900);
}

// The closing movements without closing entries: the finding names type 4.
TEST_F(Contabil2021, ClosingMovementsWithoutClosingEntriesAskForType4)
{
    carregar("dezembro2021.sql");
    rodar(TiposCarga::Encerramento, "13", {Movimento}, QStringLiteral("sem4"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.rodada.achados(),
              QStringList({"MOVIMENTO_CONTA_CONTABIL_ZOVEV.00001|E|MOVIMENTO_CONTA_CONTABIL_ZOVEV|0|É obrigatório "
                           "enviar o tipo \"4-Encerramento do Exercício\" para esta carga"}));
}

// Without a reallocation month the January reallocation does not count.
TEST_F(Contabil2021, WithoutAReallocationMonthNoReallocationCounts)
{
    carregar("saldo2021.sql");
    executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_REMANEJAMENTO = NULL WHERE DB = 3;"));
    rodar(TiposCarga::CargaMensal, "01", {Saldo}, QStringLiteral("semmes"));
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray arquivo = r.rodada.arquivo(Saldo + QStringLiteral(".XML"));
    EXPECT_TRUE(arquivo.contains(R"(SCC_VALORDEBITO="100.00" SCC_VALORCREDITO="40.00")")) << arquivo.toStdString();
    EXPECT_FALSE(arquivo.contains("104.00")) << arquivo.toStdString();
}

// ---- the account movements and balances ---------------------------------------------------

// December's movements (no court list of accounts is read); for entity 0 every entity's
// amounts, one row per account, type and date.
TEST_F(Contabil2021, DecemberMovementsOfTheEntityAndOfEveryEntity)
{
    ASSERT_NO_FATAL_FAILURE(arquivoSemAchados("dezembro2021.sql", TiposCarga::CargaMensal, "12", Movimento, "dezembro"));
    EXPECT_EQ(coluna(QStringLiteral("IE"), 2011), QStringLiteral("33"));
    rodar(TiposCarga::CargaMensal, "12", {Movimento}, QStringLiteral("todas"), "0");
    ASSERT_TRUE(r.rodada.resultado);
    conferir("todas", Movimento);
    EXPECT_EQ(travas(), travasIniciais);
}

TEST_F(Contabil2021, ClosingMovements)
{
    ASSERT_NO_FATAL_FAILURE(
        arquivoSemAchados("encerramento2021.sql", TiposCarga::Encerramento, "13", Movimento, "encerramento"));
    EXPECT_EQ(coluna(QStringLiteral("XML"), 3022), QStringLiteral("1"));
    EXPECT_EQ(coluna(QStringLiteral("XML"), 3001), QStringLiteral("NULL"));
    EXPECT_EQ(coluna(QStringLiteral("IE"), 3031), QStringLiteral("33"));
    EXPECT_EQ(travas(), travasIniciais);
}

struct CasoSaldo
{
    QString tipo;
    const char* mes;
    const char* entidade;
    const char* golden;
};

void PrintTo(const CasoSaldo& c, std::ostream* os)
{
    *os << c.golden;
}

class Contabil2021Saldo : public Contabil2021, public ::testing::WithParamInterface<CasoSaldo>
{};

TEST_P(Contabil2021Saldo, EqualsItsGolden)
{
    const CasoSaldo& c = GetParam();
    arquivoSemAchados("saldo2021.sql", c.tipo, c.mes, Saldo, c.golden, c.entidade);
}

INSTANTIATE_TEST_SUITE_P(Saldos, Contabil2021Saldo,
                         ::testing::Values(CasoSaldo{TiposCarga::CargaMensal, "01", "1", "janeiro"},
                                           CasoSaldo{TiposCarga::CargaMensal, "03", "1", "marco"},
                                           CasoSaldo{TiposCarga::CargaMensal, "03", "0", "todas"},
                                           CasoSaldo{TiposCarga::Encerramento, "13", "1", "encerramento"}),
                         [](const ::testing::TestParamInfo<CasoSaldo>& i) { return std::string(i.param.golden); });

// ---- each 2021 switch set back to the 2022 value ------------------------------------------

class Contabil2021Volta : public Contabil2021, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Contabil2021Volta, BreaksItsPart)
{
    // The 2022 value's piece is what the run writes (`trecho`) or a ledger column it leaves.
    conferirVoltaDoCaso<TDmArqs2021Alterado>(GetParam(), GetParam().mudanca);
}

INSTANTIATE_TEST_SUITE_P(
    Regras, Contabil2021Volta,
    ::testing::Values(
        // Without the class-2 opening event the initial journal has no entry 5.
        Volta{"abertura", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.inicialComAberturaClasse2 = false; }),
              "inicial2021.sql", TiposCarga::CargaInicial, "00", "1", Diario, "inicial", ""},
        // Without the control merge the two control entries keep 901 and 902 (and the family's
        // gap closing is not there to join them): no file sent 7 and 8 before, so the passes'
        // numbers stand.
        Volta{"controle", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.unirSaldosControleInicial = false; }),
              "inicial2021.sql", TiposCarga::CargaInicial, "00", "1", Diario, "inicial", R"(LCDTCE_NUMLANCAMENTO="902")"},
        // The family closes the initial load's gaps: 3, 5, 901 become 3, 4, 5.
        Volta{"renumeracao",
              fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.cargasRenumeradas = CargasRenumeradasPadrao(); }),
              "inicial2021.sql", TiposCarga::CargaInicial, "00", "1", Diario, "inicial", R"(LCDTCE_NUMLANCAMENTO="4")"},
        // December's closing events stay in the entries they share.
        Volta{"eventos", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.eventosEncerramentoEmLancamentoProprio = false; }),
              "dezembro2021.sql", TiposCarga::CargaMensal, "12", "1", Diario, "dezembro", R"(LCDTCE_NUMLANCAMENTO="811")"},
        // The element-change rule sends the reallocation of 10.12.
        Volta{"remanejamento", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "dezembro2021.sql", TiposCarga::CargaMensal, "12", "1", Diario, "dezembro",
              R"(LCDTCE_Historico="REMANEJAMENTO")"},
        // The closing load without the 62213 account.
        Volta{"conta62213", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.encerramentoComContas62213 = false; }),
              "encerramento2021.sql", TiposCarga::Encerramento, "13", "1", Diario, "encerramento", ""},
        // The 9.14-03 supplement is no element change: the family sends it.
        Volta{"alteracao", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "encerramento2021.sql", TiposCarga::Encerramento, "13", "1", Diario, "encerramento",
              R"(LCDTCE_Historico="SUPLEMENTACAO")"},
        // The movements of the closing load: the family's finding text and the 62213 account.
        Volta{"movimento62213", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.encerramentoComContas62213 = false; }),
              "encerramento2021.sql", TiposCarga::Encerramento, "13", "1", Movimento, "encerramento", ""},
        Volta{"movimentoAlteracao", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "encerramento2021.sql", TiposCarga::Encerramento, "13", "1", Movimento, "encerramento",
              R"(MCC_VALORDEBITO="65.00" MCC_VALORCREDITO="85.00")"},
        // Every entity by UNION: entity 2's December row is a row of its own.
        Volta{"primeiraLinha", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.movimentoPrimeiraLinhaPorChave = false; }),
              "dezembro2021.sql", TiposCarga::CargaMensal, "12", "0", Movimento, "todas", R"(MCC_VALORDEBITO="1.00")"},
        // Entity 0 as the entity 0 itself: no rows.
        Volta{"entidadeZero",
              fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.entidadeZeroTodasNoMovimentoESaldo = false; }),
              "dezembro2021.sql", TiposCarga::CargaMensal, "12", "0", Movimento, "todas", ""},
        Volta{"saldoEntidadeZero",
              fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.entidadeZeroTodasNoMovimentoESaldo = false; }),
              "saldo2021.sql", TiposCarga::CargaMensal, "03", "0", Saldo, "todas", ""},
        // The balances by the element-change rule.
        Volta{"saldoJaneiro", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "saldo2021.sql", TiposCarga::CargaMensal, "01", "1", Saldo, "janeiro", R"(SCC_VALORDEBITO="100.00")"},
        Volta{"saldoMarco", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "saldo2021.sql", TiposCarga::CargaMensal, "03", "1", Saldo, "marco", R"(SCC_VALORDEBITO="107.00")"},
        Volta{"saldoEncerramento", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.remanejamentosPorMes = false; }),
              "saldo2021.sql", TiposCarga::Encerramento, "13", "1", Saldo, "encerramento", R"(SCC_VALORDEBITO="122.00")"},
        // The derived columns are left empty.
        Volta{"anoDoc", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.anoDocDividaAtiva = false; }), "reparos2021.sql",
              TiposCarga::CargaMensal, "03", "1", Diario, "", "", nullptr, "ANO_DOC", 6001, "NULL"},
        Volta{"tipoContrato", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.tipoContratoDoCadastro = false; }),
              "reparos2021.sql", TiposCarga::CargaMensal, "03", "1", Diario, "", "", nullptr, "CONTRATO_TIPO", 6011, "NULL"}),
    [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

// The movements' finding with the family's text.
TEST_F(Contabil2021, TheFamilysClosingFindingNamesType3)
{
    carregar("dezembro2021.sql");
    TDmArqs2021Alterado::mudanca = fbtest::MudarDiario(
        [](TParametrosDiarioTce& p) { p.tipoEncerramentoExigido = TParametrosDiarioTce().tipoEncerramentoExigido; });
    rodar<TDmArqs2021Alterado>(TiposCarga::Encerramento, "13", {Movimento}, QStringLiteral("sem3"));
    ASSERT_TRUE(r.rodada.resultado);
    ASSERT_EQ(r.rodada.achados().size(), 1);
    EXPECT_TRUE(r.rodada.achados().first().contains(QStringLiteral("\"3-Encerramento do Exercício\"")));
}

// With the court's list of accounts filter, a 2021 run looks for the 2021 list, which the
// court does not publish, and ends.
TEST_F(Contabil2021, TheListOfAccountsFilterWouldEndTheRun)
{
    carregar("dezembro2021.sql");
    TDmArqs2021Alterado::mudanca = fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.movimentoFiltraElenco = true; });
    bool terminou = false;
    try {
        rodar<TDmArqs2021Alterado>(TiposCarga::CargaMensal, "12", {Movimento}, QStringLiteral("elenco"));
        terminou = !r.rodada.resultado;
    } catch (const std::exception&) {
        terminou = true;
    }
    EXPECT_TRUE(terminou);
    EXPECT_EQ(travas(), travasIniciais);
}

} // namespace

} // namespace teste_contabil2021
