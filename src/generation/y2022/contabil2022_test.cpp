// The journal, the account movements and the balances of the 2022 layout on a real
// database (testdata/contabil2022, partition 3, exercise 2022, entity 1 locked on
// 30.06.2022, the entry numbers' generator at 900): the five numbering passes as a
// table of cases over the March ledger, the files against goldens typed by hand
// (testdata/contabil2022/gabaritos.py), the closing events with 8.14.02, the
// element change found by its natural keys; each 2022 switch set back to the 2023
// value breaks its part; a run that fails in a pass leaves the ledger, the classes
// and the lock as they were.
#include "support/moduloalteradoteste.h"
#include "support/razaoteste.h"
#include "support/bancofbteste.h"
#include "support/fixturasqlteste.h"
#include "support/geradorteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/contacorrente.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil2022 {

namespace {

const QString Dados = ORVEK_DADOS_TESTE("/contabil2022/");
// The ledger's files: Diario, Movimento and Saldo.
using namespace fbtest::razao;

using fbtest::ler;

// The 2022 module with one change of its value (none when `mudanca` is empty).
using TDmArqs2022Alterado = TModuloAlteradoTeste<&Ano2022>;

class Contabil2022 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid() && aplic.isValid());
        // The court's 2022 list of accounts: the cash account's levels but 11111000000.
        QFile elenco(aplic.path() + QStringLiteral("/ELENCO_ZIDUZE_ZOVEV_2022.xml"));
        ASSERT_TRUE(elenco.open(QIODevice::WriteOnly));
        QByteArray linhas;
        for (const char* c : {"10000000000", "11000000000", "11100000000", "11110000000", "11111190000", "11111190100"})
            linhas += QByteArray("<ROW ECTCE_CODIGO=\"") + c + "\"/>";
        elenco.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                     "<METADATA><FIELDS><FIELD attrname=\"ECTCE_CODIGO\" fieldtype=\"string\" WIDTH=\"11\"/>"
                     "</FIELDS><PARAMS/></METADATA><ROWDATA>"
                     + linhas + "</ROWDATA></DATAPACKET>");
        elenco.close();
        // The court's 2022 revenue code table (ESPECIFICACAO_RECEITA_2022), which a 2022 run needs: no
        // ledger row of the fixture carries a revenue code to look up in it.
        QFile especificacao(aplic.path() + QStringLiteral("/ESPECIFICACAO_RECEITA_2022.xml"));
        ASSERT_TRUE(especificacao.open(QIODevice::WriteOnly));
        especificacao.write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
                            "<METADATA><FIELDS><FIELD attrname=\"ESPRC_CODIGO\" fieldtype=\"string\" WIDTH=\"30\"/>"
                            "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW ESPRC_CODIGO=\"1.0.0.0.00.0.0.00.00.00\"/>"
                            "</ROWDATA></DATAPACKET>");
        especificacao.close();
        carregar("contabil2022.sql");
    }
    void TearDown() override { TDmArqs2022Alterado::mudanca = nullptr; }

    void carregar(const char* arquivo)
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, Dados + QString::fromLatin1(arquivo), 2022);
    }

    template <class Modulo = TAnoDoValor<Ano2022>>
    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const char* subpasta)
    {
        rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
        fbtest::PedidoGeracao p{tipo, QStringLiteral("1"), QString::fromLatin1(mes), arquivos};
        p.ano = QStringLiteral("2022");
        if (tipo == TiposCarga::CargaMensal)
            p.dia = QStringLiteral("31");
        rodada.rodar<Modulo>(db.params(), p, pasta.path(), QString::fromLatin1(subpasta));
    }

    // The journal's run of a load on the fixtures `arquivo` and `falha`, which must fail and
    // leave every line's number as it was; its message ("" when it did not fail).
    QString falhaDoDiario(const char* arquivo, const char* falha, const QString& tipo, const char* mes, const char* subpasta)
    {
        carregar(arquivo);
        carregar(falha);
        const QMap<int, QString> antes = numeros();
        QString mensagem;
        try {
            rodar(tipo, mes, {Diario}, subpasta);
        } catch (const ErroGeracao& e) {
            mensagem = e.mensagem();
        }
        EXPECT_FALSE(rodada.resultado);
        EXPECT_EQ(numeros(), antes);
        return mensagem;
    }

    // The journal of a load on the fixture `arquivo`, which runs to its end, against the golden
    // of the folder `subpasta`.
    void diarioDaFixtura(const char* arquivo, const QString& tipo, const char* mes, const char* subpasta)
    {
        carregar(arquivo);
        rodar(tipo, mes, {Diario}, subpasta);
        ASSERT_TRUE(rodada.resultado);
        conferir(subpasta, Diario);
    }

    void conferir(const char* subpasta, const QString& tag)
    {
        const QByteArray esperado
            = ler(Dados + QString::fromLatin1(subpasta) + QLatin1Char('/') + tag + QStringLiteral(".XML"));
        ASSERT_FALSE(esperado.isEmpty()) << subpasta << " " << tag.toStdString();
        EXPECT_EQ(rodada.arquivo(tag + QStringLiteral(".XML")).toStdString(), esperado.toStdString())
            << subpasta << " " << tag.toStdString();
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + tag + QStringLiteral(".XML"));
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
    }

    // "SEQUENCIA=entry" of every ledger line of the partition 3 entity `ug`.
    QMap<int, QString> numeros(int ug = 1, int particao = 3)
    {
        QMap<int, QString> m;
        for (const QString& l : fbtest::LinhasDaConsulta(
                 db.params(),
                 QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES FROM CONDIA_TCE WHERE DB = %1 AND UG = %2").arg(particao).arg(ug)))
            m.insert(l.section(QLatin1Char('|'), 0, 0).toInt(), l.section(QLatin1Char('|'), 1));
        return m;
    }
    QString coluna(const QString& coluna, int sequencia)
    {
        return fbtest::LinhasDaConsulta(
                   db.params(),
                   QStringLiteral("SELECT %1 FROM CONDIA_TCE WHERE DB = 3 AND SEQUENCIA = %2").arg(coluna).arg(sequencia))
            .value(0);
    }
    QString trava()
    {
        return fbtest::LinhasDaConsulta(db.params(),
                                        QStringLiteral("SELECT TRAVADIARIO FROM TABEMPRESA WHERE DB = 3 AND EMPRESA = 1"))
            .value(0);
    }
    qint64 gerador() { return fbtest::GeradorSeqSagres(db.params()); }

    fbtest::TempDatabase db;
    QTemporaryDir pasta, aplic;
    fbtest::RodadaGeracao rodada;
};

// ---- the five passes ---------------------------------------------------------------------

struct CasoPassagem
{
    const char* caso;
    QList<int> linhas; // ledger lines (SEQUENCIA)
    QString numero;    // the entry number each carries after the March run
};

// The March ledger's lines and the numbers the passes give them, in the order they are
// drawn (901 first).
const CasoPassagem CasosPassagem[] = {
    {"pass 1: the ten unnumbered lines of 05.03 under one number",
     {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010},
     "901"},
    {"pass 1: the four of 07.03 under another", {3011, 3012, 3013, 3014}, "902"},
    {"pass 2: fund group 1 of 06.03", {3021, 3022}, "903"},
    {"pass 2: fund group 2 of the same day, its own number", {3023, 3024}, "904"},
    {"balanced numbered entries keep their numbers (7)", {3031, 3032}, "7"},
    {"balanced numbered entries keep their numbers (12)", {3033, 3034}, "12"},
    {"pass 3: entries 500 and 501, unbalanced on 10.03, one new number", {3041, 3042, 3043}, "905"},
    {"pass 3: the unbalanced entry 502 of 11.03 alone draws another", {3044, 3045}, "906"},
    {"pass 4: class-13 fund group 1 of 15.03 (one number for both groups before)", {3051, 3052}, "907"},
    {"pass 4: class-13 fund group 3, its own", {3053, 3054}, "908"},
    {"pass 5: the unbalanced fund-group entry 701 of 20.03, group 1, alone, a new number", {3063}, "909"},
    {"pass 5: the unbalanced entries 700 and 702 of group 2, one number though 701 lies between", {3061, 3062}, "910"},
};

TEST_F(Contabil2022, MarchPassesNumberTheLedgerAndTheJournalEqualsItsGolden)
{
    carregar("passagens2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "mensal");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    for (const CasoPassagem& c : CasosPassagem) {
        SCOPED_TRACE(c.caso);
        for (int linha : c.linhas)
            EXPECT_EQ(n.value(linha), c.numero) << linha;
    }
    // Ten numbers drawn; entity 2 and partition 4 untouched; the lock as it was.
    EXPECT_EQ(gerador(), 910);
    EXPECT_EQ(numeros(2).value(3071), QStringLiteral("NULL"));
    EXPECT_EQ(numeros(1, 4).value(3072), QStringLiteral("NULL"));
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
    conferir("mensal", Diario);
    // Every line of the file carries the number it was sent with; no other line is marked.
    for (const CasoPassagem& c : CasosPassagem)
        for (int linha : c.linhas)
            EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES_ENVIADO"), linha), c.numero) << c.caso << " " << linha;
    EXPECT_EQ(fbtest::LinhasDaConsulta(db.params(), QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE "
                                                                   "SEQ_SAGRES_ENVIADO IS NOT NULL AND (DB <> 3 OR UG <> 1)")),
              QStringList{QStringLiteral("0")});
    // Nothing to report: the court's tables are in the folder.
    EXPECT_TRUE(rodada.achados().isEmpty()) << rodada.achados().join(QLatin1Char('\n')).toStdString();
}

// The second pass takes each group's lines as the engine compares the fund group: with a
// trailing blank it is the same group; the lines without a group draw a number of their own
// for the day that no line takes ("FONGRUPO = ''" reaches none of them), and the empty group,
// whose key reads the same, goes under that number; group '1' draws the next.
TEST_F(Contabil2022, TheFundGroupPassComparesTheGroupAsTheEngineDoes)
{
    carregar("passagensgrupos2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "grupos");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    const QMap<int, QString> esperados = {{3087, "901"}, {3088, "901"}, {3083, "NULL"}, {3084, "NULL"},
                                          {3085, "902"}, {3086, "902"}, {3081, "903"},  {3082, "903"}};
    for (auto it = esperados.constBegin(); it != esperados.constEnd(); ++it)
        EXPECT_EQ(n.value(it.key()), it.value()) << it.key();
    EXPECT_EQ(gerador(), 903);
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

// The fifth pass, like the second, reaches the empty group's lines from the group of no fund
// group: their own group balances, but they take the number that group draws.
TEST_F(Contabil2022, TheFifthPassGivesTheEmptyGroupTheNumberOfNoGroup)
{
    carregar("passagemcinco2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "grupos");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    const QMap<int, QString> esperados = {{3091, "800"}, {3092, "901"}, {3093, "901"}, {3094, "800"}, {3095, "800"}};
    for (auto it = esperados.constBegin(); it != esperados.constEnd(); ++it)
        EXPECT_EQ(n.value(it.key()), it.value()) << it.key();
    EXPECT_EQ(gerador(), 901);
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

// The passes take their lines from the month's read of every entity's lines, which also holds
// lines that are no pass's: only the entity's lines of the load's classes are numbered (one
// without a chart row among them, which the file then leaves out), a line without account
// is neither a fund group's nor another's, a number only the engine reads ('+8') is read by it,
// and another entity's lines are not taken (not even a class-13 fund-group line of the period,
// which pass 4 asks for by date, class and group).
TEST_F(Contabil2022, ThePassesTakeFromTheMonthsLinesOnlyTheirOwn)
{
    carregar("passagensleitura2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "leitura");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    const QMap<int, QString> esperados
        = {{4001, "901"}, {4002, "901"}, {4003, "NULL"}, {4004, "NULL"}, {4005, "+8"}, {4006, "8"}};
    for (auto it = esperados.constBegin(); it != esperados.constEnd(); ++it)
        EXPECT_EQ(n.value(it.key()), it.value()) << it.key();
    const QMap<int, QString> outra = numeros(2);
    EXPECT_EQ(outra.value(4011), QStringLiteral("NULL"));
    EXPECT_EQ(outra.value(4012), QStringLiteral("NULL"));
    EXPECT_EQ(gerador(), 901);
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
    // The file sends 4001 under its number, and entry 8.
    const QByteArray arquivo = rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_EQ(arquivo.count("<ROW "), 3) << arquivo.toStdString();
    EXPECT_EQ(arquivo.count("LCDTCE_NUMLANCAMENTO=\"901\""), 1) << arquivo.toStdString();
}

// What the passes ask of each line taken with the month's read: its class as the engine casts
// it (' 5' is 5), its fund group compared without trailing blanks ('1 ' is group 1 for pass 4
// as for pass 2); and a class only the engine reads as a number ('+5') leaves the passes to
// read their lines themselves, which number as the month's read would.
struct CasoClassePassagem
{
    const char* fixtura;
    QMap<int, QString> numeros; // by line (SEQUENCIA), after the March run
    qint64 gerador;
};

class Contabil2022ClassePassagem : public Contabil2022, public ::testing::WithParamInterface<CasoClassePassagem>
{};

TEST_P(Contabil2022ClassePassagem, ThePassesTellTheClassAndGroupAsTheEngineDoes)
{
    const CasoClassePassagem& c = GetParam();
    carregar(c.fixtura);
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "classe");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    for (auto it = c.numeros.constBegin(); it != c.numeros.constEnd(); ++it)
        EXPECT_EQ(n.value(it.key()), it.value()) << it.key();
    EXPECT_EQ(gerador(), c.gerador);
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

INSTANTIATE_TEST_SUITE_P(
    Leitura, Contabil2022ClassePassagem,
    ::testing::Values(
        CasoClassePassagem{"passagensclasse2022.sql", {{4103, "901"}, {4104, "901"}, {4101, "903"}, {4102, "903"}}, 903},
        CasoClassePassagem{"passagensclassemotor2022.sql",
                           {{4103, "901"}, {4104, "901"}, {4105, "902"}, {4106, "902"}, {4101, "904"}, {4102, "904"}},
                           904}),
    [](const ::testing::TestParamInfo<CasoClassePassagem>& i) {
        return i.index == 0 ? std::string("PeloPrograma") : std::string("PeloMotor");
    });

// The March load run again on the repaired ledger sends every entry under the number the
// first run sent, for entity 1 (the passes' cases: 906 and 909 stay unbalanced) and for
// entity 2 (repeticao2022.sql: the entry the month's merge makes of a revenue's and a bank
// fee's halves, which the passes split again on every run); what a file sent and ends as it
// was takes its number back. A ledger without the sent mark (a database the accounting
// product made) gets it from the first run, which then numbers as on a ledger that has it.
class Contabil2022Repeticao : public Contabil2022, public ::testing::WithParamInterface<bool>
{};

TEST_P(Contabil2022Repeticao, MarchRunAgainSendsTheNumbersTheFirstRunSent)
{
    const bool comMarca = GetParam();
    carregar("passagens2022.sql");
    carregar("repeticao2022.sql");
    if (!comMarca) {
        fb::Attachment att(db.params());
        fb::runScript(att, QStringLiteral("ALTER TABLE CONDIA_TCE DROP SEQ_SAGRES_ENVIADO; COMMIT;"));
    }
    for (int ug : {1, 2}) {
        SCOPED_TRACE(ug);
        const auto rodarMarco = [&](const QString& subpasta) {
            fbtest::RodadaGeracao r;
            r.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
            fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QString::number(ug), QStringLiteral("03"), {Diario}};
            p.ano = QStringLiteral("2022");
            p.dia = QStringLiteral("31");
            r.rodar<TAnoDoValor<Ano2022>>(db.params(), p, pasta.path(), subpasta);
            EXPECT_TRUE(r.resultado);
            return std::make_pair(numeros(ug), r.arquivo(Diario + QStringLiteral(".XML")));
        };
        const auto [primeira, arquivoPrimeira] = rodarMarco(QStringLiteral("primeira%1").arg(ug));
        const auto [segunda, arquivoSegunda] = rodarMarco(QStringLiteral("segunda%1").arg(ug));
        EXPECT_EQ(segunda, primeira);
        EXPECT_EQ(arquivoSegunda.toStdString(), arquivoPrimeira.toStdString());
        if (ug == 1) {
            EXPECT_EQ(primeira.value(3044), QStringLiteral("906"));
            EXPECT_EQ(primeira.value(3063), QStringLiteral("909"));
        }
        if (ug == 2) {
            // The first run splits the two entries (per date, then per date and group) and the
            // month's merge joins the four halves as one entry, of a new number.
            const QString juntas = primeira.value(3081);
            EXPECT_NE(juntas, QStringLiteral("800"));
            for (int linha : {3082, 3083, 3084})
                EXPECT_EQ(primeira.value(linha), juntas) << linha;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Marca, Contabil2022Repeticao, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "comMarcaDeEnviado" : "semAColuna");
                         });

// A run that fails once the file is written (a trigger refuses the sent mark of line 3044)
// leaves no mark and no number: the ledger as it was, and the next run numbers it as a
// first run does.
TEST_F(Contabil2022, AFailedRunMarksNothingAndTheNextRunNumbersAsTheFirst)
{
    const QString mensagem
        = falhaDoDiario("passagens2022.sql", "marcarecusada2022.sql", TiposCarga::CargaMensal, "03", "recusada");
    EXPECT_TRUE(mensagem.contains(QStringLiteral("E_MARCA_RECUSADA"))) << mensagem.toStdString();
    EXPECT_EQ(fbtest::LinhasDaConsulta(
                  db.params(), QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE WHERE SEQ_SAGRES_ENVIADO IS NOT NULL")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
    {
        fb::Attachment att(db.params());
        fb::runScript(att, QStringLiteral("DROP TRIGGER TBU_CONDIA_MARCA; COMMIT;"));
    }
    fbtest::RodadaGeracao outra;
    outra.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {Diario}};
    p.ano = QStringLiteral("2022");
    p.dia = QStringLiteral("31");
    outra.rodar<TAnoDoValor<Ano2022>>(db.params(), p, pasta.path(), QStringLiteral("depois"));
    ASSERT_TRUE(outra.resultado);
    // The failed run took no number from the generator either: the file is the first run's.
    EXPECT_EQ(numeros().value(3044), QStringLiteral("906"));
    EXPECT_EQ(outra.arquivo(Diario + QStringLiteral(".XML")).toStdString(),
              ler(Dados + QStringLiteral("mensal/") + Diario + ".XML").toStdString());
}

// A current-account layout without a rule is reported for each of its lines, with the line's
// record, as the user is told of every such line; the lines go with an empty current account
// and the run goes on.
TEST_F(Contabil2022, ALayoutWithoutRuleIsReportedForEachOfItsLines)
{
    carregar("tagsemregra2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, "tag");
    ASSERT_TRUE(rodada.resultado);
    const QString aviso = QStringLiteral("LANCAMENTO_CONTABIL_DIARIO_TCE.0010|A|LANCAMENTO_CONTABIL_DIARIO_TCE|%1|"
                                         "Verificar formatação da ContaCorrente para a tag: 28");
    EXPECT_EQ(rodada.achados(), QStringList({aviso.arg(1), aviso.arg(2)}));
    const QByteArray xml = rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_EQ(xml.count("ECTCE_Codigo=\"89998000000\" LCDTCE_NUMLANCAMENTO=\"950\""), 2) << xml.toStdString();
}

// The class-'10' batches of the family (the default strategy) leave the passes' lines as
// they were: unnumbered lines stay so, unbalanced entries apart.
TEST_F(Contabil2022, TheClassTenBatchesInPlaceOfThePassesFailThem)
{
    carregar("passagens2022.sql");
    TDmArqs2022Alterado::mudanca
        = [](TAnoLayout& v) { v.familias.contabil.numeracaoLancamentos = TNumeracaoLancamentos::PorAutoma; };
    rodar<TDmArqs2022Alterado>(TiposCarga::CargaMensal, "03", {Diario}, "lotes");
    ASSERT_TRUE(rodada.resultado);
    const QMap<int, QString> n = numeros();
    int falhas = 0;
    for (const CasoPassagem& c : CasosPassagem)
        for (int linha : c.linhas)
            if (n.value(linha) != c.numero)
                ++falhas;
    // Every case of the passes fails but the two balanced entries that keep their numbers
    // (7 and 12: four lines).
    EXPECT_EQ(n.value(3001), QStringLiteral("NULL"));
    EXPECT_EQ(n.value(3041), QStringLiteral("500"));
    EXPECT_EQ(falhas, 34 - 4);
    EXPECT_NE(rodada.arquivo(Diario + QStringLiteral(".XML")), ler(Dados + QStringLiteral("mensal/") + Diario + ".XML"));
}

// A failure in pass 3 (a trigger refuses the renumbering of an unbalanced December entry)
// ends the run with the pass's message and the error's text; the numbers of pass 1, the
// closing events' class 4 and the cleared lock are all undone.
TEST_F(Contabil2022, AFailureInAPassLeavesNumbersClassesAndLockAsFound)
{
    const QString mensagem = falhaDoDiario("encerramento2022.sql", "falha2022.sql", TiposCarga::CargaMensal, "12", "falha");
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro(1) durante a geração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!")))
        << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("E_PASSAGEM_RECUSADA"))) << mensagem.toStdString();
    EXPECT_EQ(coluna(QStringLiteral("IE"), 4011), QStringLiteral("33"));
    EXPECT_EQ(coluna(QStringLiteral("IE"), 4021), QStringLiteral("33"));
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
    EXPECT_EQ(gerador(), 900);
}

// ---- the initial, December and closing journals -------------------------------------------

TEST_F(Contabil2022, InitialJournalNumbersTheOpeningAndClosesTheGap)
{
    ASSERT_NO_FATAL_FAILURE(diarioDaFixtura("inicial2022.sql", TiposCarga::CargaInicial, "00", "inicial"));
    EXPECT_EQ(numeros(), (QMap<int, QString>{{1001, "3"}, {1002, "3"}, {1003, "4"}, {1004, "4"}}));
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

// December: the 8.14.02 transfer, class 33, is marked class 4 for the run, written with
// movement type 3 and marked back to class 33.
TEST_F(Contabil2022, DecemberSendsTheTransferAsAClosingEventAndMarksItBack)
{
    ASSERT_NO_FATAL_FAILURE(diarioDaFixtura("encerramento2022.sql", TiposCarga::CargaMensal, "12", "dezembro"));
    for (int linha : {4011, 4012, 4021, 4022})
        EXPECT_EQ(coluna(QStringLiteral("IE"), linha), QStringLiteral("33")) << linha;
    EXPECT_EQ(coluna(QStringLiteral("IE"), 4001), QStringLiteral("5"));
    EXPECT_EQ(gerador(), 900);
}

// The closing load: the passes number the unnumbered closing entry; the element change of
// decree 12, linked by its numbers only, stays out, so no gap is closed.
TEST_F(Contabil2022, ClosingJournalLeavesOutTheClosingEventsAndTheElementChange)
{
    ASSERT_NO_FATAL_FAILURE(diarioDaFixtura("encerramento2022.sql", TiposCarga::Encerramento, "13", "encerramento"));
    EXPECT_EQ(numeros().value(4031), QStringLiteral("901"));
    EXPECT_EQ(numeros().value(4041), QStringLiteral("815"));
    EXPECT_EQ(coluna(QStringLiteral("IE"), 4011), QStringLiteral("33"));
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

// ---- the account movements and balances ---------------------------------------------------

TEST_F(Contabil2022, MarchMovementsOnThe2022ListOfAccountsAndAprilsBalance)
{
    carregar("movimento2022.sql");
    rodar(TiposCarga::CargaMensal, "03", {Movimento}, "movimento");
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir("movimento", Movimento);
    rodar(TiposCarga::CargaMensal, "04", {Saldo}, "abril");
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir("abril", Saldo);
}

// The closing movements mark the element change XML = 1 by its decree's and budget line's
// numbers, and the closing events go back to class 33; month 13's balance keeps them.
TEST_F(Contabil2022, ClosingMovementsAndBalance)
{
    carregar("encerramento2022.sql");
    rodar(TiposCarga::Encerramento, "13", {Movimento, Saldo}, "encerramento");
    ASSERT_TRUE(rodada.resultado);
    EXPECT_EQ(rodada.achados(), QStringList());
    conferir("encerramento", Movimento);
    conferir("encerramento", Saldo);
    EXPECT_EQ(coluna(QStringLiteral("XML"), 4041), QStringLiteral("1"));
    EXPECT_EQ(coluna(QStringLiteral("XML"), 4042), QStringLiteral("1"));
    EXPECT_EQ(coluna(QStringLiteral("XML"), 4031), QStringLiteral("NULL"));
    for (int linha : {4011, 4021})
        EXPECT_EQ(coluna(QStringLiteral("IE"), linha), QStringLiteral("33")) << linha;
    EXPECT_EQ(trava(), QStringLiteral("30/06/2022"));
}

// ---- the current account's reads by natural key -------------------------------------------

// The budget change 77 and the commitment 900 carry their decree and budget line by number
// only (no FK_ links): by natural key the current account's reads find them, by the
// surrogate links they find nothing.
TEST_F(Contabil2022, TheCurrentAccountsReadsFindTheParentsByTheirNumbers)
{
    carregar("encerramento2022.sql");
    {
        fb::Attachment att(db.params());
        fb::runScript(att,
                      QStringLiteral("UPDATE CADDECRETO SET DECRETONUM = '12', DTLAN = '2022-03-01', LEI = '150', "
                                     "DTLEI = '2021-12-20' WHERE DB = 3;\n"
                                     "UPDATE DESALD SET TIPO_MS = '11-Crédito especial', TIPO_RECURSO = '2-Excesso' "
                                     "WHERE DB = 3;\n"
                                     "INSERT INTO DESPES (DB, FICHA, PKEMP, DESDOBRO, CODLO_TCE) "
                                     "VALUES (3, 40, 900, '07', '0002030');\nCOMMIT;\n"),
                      QStringLiteral("pais"));
    }
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    const auto particao = [](const QString& alias) { return QStringLiteral(" AND %1.DB = 3 ").arg(alias); };

    TConsultasContaCorrenteFb naturais(base, particao, true);
    const std::optional<TAlteracaoOrcamentaria> r2 = naturais.AlteracaoR2(QStringLiteral("77"));
    ASSERT_TRUE(r2.has_value());
    EXPECT_EQ(QStringList({r2->LEI, r2->ANOLEI, r2->DECRETO, r2->ANODECRETO, r2->TIPOALTERACAO, r2->ALTLOA_TipoRecursos}),
              QStringList({"150", "2021", "12", "2022", "11", "2"}));
    const std::optional<TAlteracaoOrcamentaria> r1 = naturais.AlteracaoR1(QStringLiteral("77"));
    ASSERT_TRUE(r1.has_value());
    EXPECT_EQ(r1->TIPOALTERACAO, QStringLiteral("11"));
    EXPECT_EQ(naturais.Desdobramento(QStringLiteral("1"), QStringLiteral("900")), std::optional<QString>("07"));
    const std::optional<TOrgaoUnidade> orgao = naturais.OrgaoEmpenhoPorChave(QStringLiteral("1"), QStringLiteral("900"));
    ASSERT_TRUE(orgao.has_value());
    EXPECT_EQ(orgao->ORG_CODIGO + QLatin1Char('|') + orgao->UNOR_CODIGO, QStringLiteral("02|03"));

    TConsultasContaCorrenteFb substitutas(base, particao, false);
    EXPECT_FALSE(substitutas.AlteracaoR2(QStringLiteral("77")).has_value());
    EXPECT_FALSE(substitutas.AlteracaoR1(QStringLiteral("77")).has_value());
    EXPECT_FALSE(substitutas.Desdobramento(QStringLiteral("1"), QStringLiteral("900")).has_value());
    EXPECT_FALSE(substitutas.OrgaoEmpenhoPorChave(QStringLiteral("1"), QStringLiteral("900")).has_value());
}

// ---- each 2022 switch set back to the 2023 value ------------------------------------------

struct Volta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* fixture;
    QString tipo;
    const char* mes;
    QString arquivo;
    const char* golden; // the folder of the golden the change breaks
    QByteArray trecho;  // a piece of what the 2023 value writes (empty: the golden's piece is gone)
};

void PrintTo(const Volta& v, std::ostream* os)
{
    *os << v.nome;
}

class Contabil2022Volta : public Contabil2022, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Contabil2022Volta, BreaksItsPart)
{
    const Volta& v = GetParam();
    carregar(v.fixture);
    TDmArqs2022Alterado::mudanca = v.mudanca;
    rodar<TDmArqs2022Alterado>(v.tipo, v.mes, {v.arquivo}, v.nome);
    ASSERT_TRUE(rodada.resultado);
    const QByteArray arquivo = rodada.arquivo(v.arquivo + QStringLiteral(".XML"));
    const QByteArray golden = ler(Dados + QString::fromLatin1(v.golden) + QLatin1Char('/') + v.arquivo + ".XML");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_NE(arquivo, golden);
    if (!v.trecho.isEmpty()) {
        EXPECT_TRUE(arquivo.contains(v.trecho)) << arquivo.toStdString();
    }
}

const auto SemTransferencia = [](TAnoLayout& v) { v.familias.contabil.eventosEncerramento = EventosEncerramentoPadrao(); };

INSTANTIATE_TEST_SUITE_P(Regras, Contabil2022Volta,
                         ::testing::Values(
                             // December without 8.14.02 among the closing events: the transfer, class 33, is not December's.
                             Volta{"dezembro", SemTransferencia, "encerramento2022.sql", TiposCarga::CargaMensal, "12",
                                   Diario, "dezembro", R"(LCDTCE_NUMLANCAMENTO="801" LCDTCE_NumSequencial="1")"},
                             // The closing load sends it as a closing entry.
                             Volta{"encerramento", SemTransferencia, "encerramento2022.sql", TiposCarga::Encerramento, "13",
                                   Diario, "encerramento", R"(LCDTCE_Historico="TRANSFERENCIA DE SALDOS")"},
                             // The March transfer is an ordinary movement, type 2.
                             Volta{"movimento", SemTransferencia, "movimento2022.sql", TiposCarga::CargaMensal, "03",
                                   Movimento, "movimento", R"(MCC_DATA="20/03/2022" TMC_CODIGO="2")"},
                             // Month 13's balance leaves it out with the closing entries.
                             Volta{"saldo", SemTransferencia, "encerramento2022.sql", TiposCarga::Encerramento, "13", Saldo,
                                   "encerramento", R"(SCC_VALORDEBITO="18.00")"},
                             // By the surrogate links the element change is not found: the closing journal sends
                             // it and closes the gap 815, 901 into 815, 816.
                             Volta{"chaves", [](TAnoLayout& v) { v.politica.juncoesPorChaveNatural = false; },
                                   "encerramento2022.sql", TiposCarga::Encerramento, "13", Diario, "encerramento",
                                   R"(LCDTCE_NUMLANCAMENTO="816")"}),
                         [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_contabil2022
