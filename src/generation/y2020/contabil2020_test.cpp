// The journal, the account movements and the balances of the 2020 layout on a real
// database (testdata/contabil2020, partition 3, exercise 2020, detail level "M",
// reallocations counted before May, entity 1 locked on 30.06.2020, entity 2 on
// 31.05.2020, the entry numbers' generator at 900), with the project/activity by the
// run's option: the files against goldens typed by hand (testdata/contabil2020/
// gabaritos.py); a run that fails in the gap closing leaves the ledger and the locks as
// they were; each 2020 switch set back to the 2021 value breaks its part.
#include "support/casopelonometeste.h"
#include "support/moduloalteradoteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadagabaritoteste.h"
#include "support/razaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_contabil2020 {

namespace {

using casopelonome::PrintTo;

const QString& Diario = fbtest::razao::Diario;
const QString& Movimento = fbtest::razao::Movimento;
const QString& Saldo = fbtest::razao::Saldo;
using fbtest::Volta;

const QString Dados = ORVEK_DADOS_TESTE("/contabil2020/");

// The 2020 module with the project/activity by the run's option and, for a case, one
// change more.
using TDmArqs2020Alterado = TModuloAlteradoTeste<&Ano2020>;

void ProjetoPelaOpcao(TAnoLayout& v)
{
    v.politica.projetoAtividadePelaOpcao = true;
}

class Contabil2020 : public fbtest::RazaoTeste
{
protected:
    Contabil2020() : RazaoTeste(Dados, QStringLiteral("contabil2020.sql"), 2020) {}
    void SetUp() override
    {
        RazaoTeste::SetUp();
        TDmArqs2020Alterado::mudanca = &ProjetoPelaOpcao;
    }
    void TearDown() override { TDmArqs2020Alterado::mudanca = nullptr; }

    void rodar(const QString& tipo, const char* mes, const QStringList& arquivos, const QString& subpasta,
               const char* entidade = "1")
    {
        r.rodar<TDmArqs2020Alterado>(tipo, mes, arquivos, subpasta, QString::fromLatin1(entidade));
    }
};

// ---- the journal ------------------------------------------------------------------------

// March: the gap closed (10, 11, 14 give 10, 11, 12) in the entity's entries only, the
// current accounts of tags 24, 30 and 40, tag 66 without rule (its warning, no more), the
// reallocation out and the lines without event in; no REC17 check of the cash line.
TEST_F(Contabil2020, MarchJournalClosesItsGapAndComposesTheCurrentAccounts)
{
    conferirDiario<TDmArqs2020Alterado>({"marco2020.sql", TiposCarga::CargaMensal, "03", "marco"},
                                        {{"SEQ_SAGRES", 2021, "12"},
                                         {"SEQ_SAGRES", 2026, "12"},
                                         // The reallocation is not in the selection: it keeps its number.
                                         {"SEQ_SAGRES", 2027, "14"},
                                         // Entity 2 and partition 4 are not the run's.
                                         {"SEQ_SAGRES", 2031, "13"},
                                         {"SEQ_SAGRES", 2041, "15", 4}});
    EXPECT_EQ(r.rodada.achados(),
              QStringList({"LANCAMENTO_CONTABIL_DIARIO_TCE.0010|A|LANCAMENTO_CONTABIL_DIARIO_TCE|11|Verificar "
                           "formatação da ContaCorrente para a tag: 66"}));
}

// The initial load closes its gaps as well (1, 3 give 1, 2) and has no ORC67-10 check,
// though programme 0001's balances on 511 (100) and 611 (90) differ.
TEST_F(Contabil2020, InitialJournalClosesItsGapWithoutTheProgrammeCheck)
{
    conferirDiario<TDmArqs2020Alterado>({"inicial2020.sql", TiposCarga::CargaInicial, "00", "inicial", true},
                                        {{"SEQ_SAGRES", 1001, "1"}, {"SEQ_SAGRES", 1004, "2"}, {"SEQ_SAGRES", 1005, "2"}});
    EXPECT_EQ(r.rodada.achados(), QStringList());
}

// The March load run twice on one ledger sends the same numbers and the same file: the
// entry the month's merge makes of the halves the passes split off entries 800 and 801
// (repeticao2020.sql) keeps the number the first run gave it, and so does the gap closing.
TEST_F(Contabil2020, MarchRunAgainSendsTheNumbersTheFirstRunSent)
{
    carregar("repeticao2020.sql");
    conferirRepeticao<TDmArqs2020Alterado>(TiposCarga::CargaMensal, "03", [this] {
        const QString juntas = coluna(QStringLiteral("SEQ_SAGRES"), 5081);
        for (int linha : {5082, 5083, 5084})
            EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES"), linha), juntas) << linha;
    });
}

// The same with the monthly gap closing at work: the merged entry of 800 and 801 closes up
// behind 790, 795 and 810 as 793 on the first run. A balanced entry of 31.03 typed without
// number before the second run draws a number of its own that closes up behind the
// others (794); the entry the first file sent as 793 keeps 793, though the passes split
// and join it again on the second run and its new number comes after the new entry's.
// Each line carries the number its file sent it with.
TEST_F(Contabil2020, MarchRunAgainKeepsTheSentNumbersThroughTheGapClosing)
{
    carregar("repeticao2020.sql");
    carregar("repeticaolacuna2020.sql");
    const auto razaoComMarca = [this] {
        return fbtest::LinhasDaConsulta(r.db.params(),
                                        QStringLiteral("SELECT SEQUENCIA, SEQ_SAGRES, SEQ_SAGRES_ENVIADO FROM CONDIA_TCE "
                                                       "WHERE DB = 3 ORDER BY SEQUENCIA"));
    };
    rodar(TiposCarga::CargaMensal, "03", {Diario}, QStringLiteral("primeira"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(razaoComMarca(), QStringList({"5071|790|790", "5072|790|790", "5073|791|791", "5074|791|791", "5075|792|792",
                                            "5076|792|792", "5081|793|793", "5082|793|793", "5083|793|793", "5084|793|793"}));

    carregar("repeticaonova2020.sql");
    rodar(TiposCarga::CargaMensal, "03", {Diario}, QStringLiteral("segunda"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(razaoComMarca(),
              QStringList({"5071|790|790", "5072|790|790", "5073|791|791", "5074|791|791", "5075|792|792", "5076|792|792",
                           "5081|793|793", "5082|793|793", "5083|793|793", "5084|793|793", "5091|794|794", "5092|794|794"}));
    const QByteArray xml = r.rodada.arquivo(Diario + QStringLiteral(".XML"));
    EXPECT_EQ(xml.count(R"(LCDTCE_NUMLANCAMENTO="793")"), 4) << xml.toStdString();
    EXPECT_EQ(xml.count(R"(LCDTCE_NUMLANCAMENTO="794" LCDTCE_NumSequencial="1" MCC_Data="31/03/2020")"), 1)
        << xml.toStdString();
    EXPECT_EQ(xml.count(R"(LCDTCE_NUMLANCAMENTO="794" LCDTCE_NumSequencial="2" MCC_Data="31/03/2020")"), 1)
        << xml.toStdString();
    EXPECT_EQ(travas(), travasIniciais);
}

// A failure in the gap closing (a trigger refuses the number 12) ends the run with the
// step's message followed by the error; the first pass's number of the unnumbered line and
// the renumbered lines are undone, and the lock holds its date again.
TEST_F(Contabil2020, AFailingGapClosingLeavesLedgerAndLocksAsFound)
{
    carregar("marco2020.sql");
    carregar("falha2020.sql");
    conferirFalha<TDmArqs2020Alterado>(
        TiposCarga::CargaMensal, "03",
        QStringLiteral("Erro(11) durante a renumeração do LANCAMENTO_CONTABIL_DIARIO_TCE ! Verifique!"),
        QStringLiteral("E_NUMERO_RECUSADO"));
}

// The repairs that rewrite lines by their number keep to the run's entity: entity 2's lines
// of the numbers entity 1's lines leave keep them.
struct CasoEntidade
{
    const char* nome;
    QString tipo;
    const char* mes;
    int linha;
    const char* esperado;
};

class Contabil2020Entidade : public Contabil2020, public ::testing::WithParamInterface<CasoEntidade>
{};

TEST_P(Contabil2020Entidade, OnlyTheRunsEntityIsRenumbered)
{
    const CasoEntidade& c = GetParam();
    carregar("entidades2020.sql");
    rodar(c.tipo, c.mes, {Diario}, QStringLiteral("entidade"));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(coluna(QStringLiteral("SEQ_SAGRES"), c.linha), QString::fromLatin1(c.esperado));
    EXPECT_EQ(travas(), travasIniciais);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Contabil2020Entidade,
    ::testing::Values(
        // The unbalanced control entries 7 and 8 take 901 and 902, and the merge joins 902 to 901...
        CasoEntidade{"the control balance merge joins the source's second entry to its first", TiposCarga::CargaInicial,
                     "00", 1012, "901"},
        // ...but not entity 2's line of the same source under 902.
        CasoEntidade{"the control balance merge leaves another entity's line", TiposCarga::CargaInicial, "00", 1021, "902"},
        // Entry 16 balances, its 5.R.006 line alone does not: entity 1's lines of 16 on 08.03 take
        // 901; entity 2's 5.R.006 credit of that number and date keeps 16.
        CasoEntidade{"the 5.R.006 regrouping gives the entity's entry a new number", TiposCarga::CargaMensal, "03", 2053, "901"},
        CasoEntidade{"the 5.R.006 regrouping leaves another entity's line", TiposCarga::CargaMensal, "03", 2052, "16"}));

// ---- the account movements and balances ---------------------------------------------------

struct CasoArquivo
{
    const char* nome;
    QString arquivo;
    const char* entidade;
    const char* mes;
};

class Contabil2020Arquivo : public Contabil2020, public ::testing::WithParamInterface<CasoArquivo>
{};

// The movements in the 2020 names, the line without event in and the reallocation out;
// entity 0 adds entity 2's amounts to the rows of entity 1's keys; the balances of April.
TEST_P(Contabil2020Arquivo, EqualsItsGolden)
{
    const CasoArquivo& c = GetParam();
    carregar("movimento2020.sql");
    const char* golden = QByteArray(c.nome).startsWith("todas") ? "todas" : c.nome;
    rodar(TiposCarga::CargaMensal, c.mes, {c.arquivo}, QString::fromLatin1(c.nome), c.entidade);
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.rodada.achados(), QStringList());
    conferir(golden, c.arquivo);
    EXPECT_EQ(travas(), travasIniciais);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Contabil2020Arquivo,
                         ::testing::Values(CasoArquivo{"marco", Movimento, "1", "03"},
                                           CasoArquivo{"todasMovimento", Movimento, "0", "03"},
                                           CasoArquivo{"abril", Saldo, "1", "04"}, CasoArquivo{"todasSaldo", Saldo, "0", "04"}),
                         [](const ::testing::TestParamInfo<CasoArquivo>& i) { return std::string(i.param.nome); });

// ---- each 2020 switch set back to the 2021 value ------------------------------------------

class Contabil2020Volta : public Contabil2020, public ::testing::WithParamInterface<Volta>
{};

TEST_P(Contabil2020Volta, BreaksItsPart)
{
    // The 2021 value's piece is what the run writes (`trecho`) or a finding it records.
    const Volta& v = GetParam();
    conferirVoltaDoCaso<TDmArqs2020Alterado>(v, [m = v.mudanca](TAnoLayout& a) {
        ProjetoPelaOpcao(a);
        m(a);
    });
    EXPECT_EQ(travas(), travasIniciais);
}

template <class F>
std::function<void(TAnoLayout&)> mudarContaCorrente(F f)
{
    return [f](TAnoLayout& v) { f(v.familias.contabil.contaCorrente); };
}

const TParametrosDiarioTce& Diario2021()
{
    return Ano2021().familias.contabil;
}

INSTANTIATE_TEST_SUITE_P(
    Regras, Contabil2020Volta,
    ::testing::Values(
        // Only the closing load closed up: entry 14 keeps its number.
        Volta{"renumeracao",
              fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.cargasRenumeradas = Diario2021().cargasRenumeradas; }),
              "marco2020.sql", TiposCarga::CargaMensal, "03", "1", Diario, "marco", R"(LCDTCE_NUMLANCAMENTO="14")"},
        // The programmes' balances on 511 and 611 compared.
        Volta{"orc6710", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.verificaSaldoProgramas511e611 = true; }),
              "inicial2020.sql", TiposCarga::CargaInicial, "00", "1", Diario, "", "", "Validação ORC67-10"},
        // The cash line's source 01 checked against its revenue.
        Volta{"rec17", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.verificaFonteReceitaMdeAsps = true; }),
              "marco2020.sql", TiposCarga::CargaMensal, "03", "1", Diario, "", "", "Validação REC17-03"},
        // Tag 66 with the 2021 rule: the contract's type and numbers first.
        Volta{"tag66", mudarContaCorrente([](TParametrosContaCorrente& p) { p.ultimaTagComRegra = 66; }), "marco2020.sql",
              TiposCarga::CargaMensal, "03", "1", Diario, "marco", R"(LCDTCE_ContaCorrente="00|00000000000/0000|)"},
        // Tags 30 and 40 with the act of their lines: type 2, resource 4.
        Volta{"ato3040", mudarContaCorrente([](TParametrosContaCorrente& p) { p.tags3040AtoSoDaAlteracao = false; }),
              "marco2020.sql", TiposCarga::CargaMensal, "03", "1", Diario, "marco",
              R"(|2|4" LCDTCE_Historico="SUPLEMENTACAO")"},
        // The 2019 commitment without type is 0.
        Volta{"mdeAsps", mudarContaCorrente([](TParametrosContaCorrente& p) { p.mdeAspsOutroAnoSemTipoZero = true; }),
              "marco2020.sql", TiposCarga::CargaMensal, "03", "1", Diario, "marco",
              R"(|12.345.678/0001-95|0" LCDTCE_Historico="RESTO 2019")"},
        // The project/activity as the accounting product keeps it for the court (none: 2, "0", 001).
        Volta{"projeto", [](TAnoLayout& v) { v.politica.projetoAtividadePelaOpcao = false; }, "marco2020.sql",
              TiposCarga::CargaMensal, "03", "1", Diario, "marco", ".0001.20001.3.3.90.39.05."},
        // The movement fields in capitals.
        Volta{"camposMovimento", fbtest::MudarDiario([](TParametrosDiarioTce& p) { p.layoutMovimento.clear(); }),
              "movimento2020.sql", TiposCarga::CargaMensal, "03", "1", Movimento, "marco",
              R"(<FIELD attrname="ECTCE_CODIGO")"}),
    [](const ::testing::TestParamInfo<Volta>& i) { return std::string(i.param.nome); });

} // namespace

} // namespace teste_contabil2020
