// Rules that depend only on the state and the exercise: code keys, lengths and masks, filter
// options, complement lists and descriptors. The data access answers nothing (no CADCLI count,
// no ESTADOS_PCASP row), so every state keeps its own tables unless a rule says otherwise.
#include "rules/chart/descritores.h"
#include "rules/chart/listas.h"
#include "rules/chart/tpcasp.h"
#include "rules/chart/valorespcasp.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_regras {

using namespace orvek::rules;

namespace {

// The overrides must cover each pure virtual of IPCASPDataAccess, or std::make_shared could not
// build the class. Each query answers with a default DadosConsulta, whose vazio() is true and
// whose coluna() gives -1 for any name, so a rule that looks for a row falls back to its built-in
// choice.
class AcessoVazio : public IPCASPDataAccess
{
public:
    DadosConsulta ExecutaConsultaPCASP(const QString&, const QList<fb::Value>&) override
    {
        ++consultas;
        return {};
    }
    DadosConsulta ExecutaConsulta(const QString&, const QList<fb::Value>&) override
    {
        ++consultas;
        return {};
    }
    DadosConsulta ExecutaConsultaNaParticao(const QString&, int, const QList<fb::Value>&) override
    {
        ++consultas;
        return {};
    }
    void FechaConexoes() override {}
    int consultas = 0;
};

// Each call builds a new rules object on its own data access, so two calls share no state. In the
// chained form regras(...)->X() the object lives until the end of the full expression. The answers
// come back by value or through a QString parameter and outlive it.
IPCASPPtr regras(const QString& uf, const QString& ano)
{
    return TPCASP::Create(uf, ano, std::make_shared<AcessoVazio>(), 0);
}

// Blanks carry no meaning in the generated SQL: runs become one blank, none next to parentheses.
QString normaliza(QString s)
{
    // simplified() has to run first: it trims the ends and turns each run of blanks into one, and
    // the two replacements remove exactly one blank. The text " ( CAST(X)  IN (0,1) ) " first
    // becomes "( CAST(X) IN (0,1) )" and then "(CAST(X) IN (0,1))". Blanks outside an opening
    // parenthesis or after a comma remain, and quoted literals get the same treatment as the rest.
    s = s.simplified();
    s.replace(QStringLiteral("( "), QStringLiteral("("));
    s.replace(QStringLiteral(" )"), QStringLiteral(")"));
    return s;
}

// A macro rather than a function, so that a failure is reported at the line of the calling test.
// Both sides are normalized and turned into std::string, which GoogleTest prints as plain text.
// Letter case and commas still have to match exactly.
#define EXPECT_SQL(obtido, esperado) EXPECT_EQ(normaliza(obtido).toStdString(), normaliza(esperado).toStdString())

} // namespace

// --- keys of the category and revenue tables ---------------------------------------------------

TEST(ChavesPCASP, CategoriaPorEstado)
{
    // ToString() without arguments keeps the dots, while the form with a state and an exercise
    // gives bare digits filled with zeros. Here the code has no fifth part, so the six digits
    // 339039 get the eight zeros of AL and make 14.
    const TCatec semDesdobro(QStringLiteral("3.3.90.39"));
    EXPECT_EQ(semDesdobro.ToString(), "3.3.90.39");
    EXPECT_EQ(semDesdobro.ToString(UfAL, "2026"), "33903900000000");

    // With the fifth part present there are eight digits, 33903900, and the state decides how many
    // zeros follow: four for MT (12 digits), two for SP (10) and six for RS (14). These are the
    // same widths that TamanhoSubdesdobro gives below.
    const TCatec c(QStringLiteral("3.3.90.39.00"));
    EXPECT_EQ(c.ToString(UfMT, "2026"), "339039000000");
    EXPECT_EQ(c.ToString(UfSP, "2026"), "3390390000");
    EXPECT_EQ(c.ToString(UfRS, "2026"), "33903900000000");

    // A code that brings its own sixth part gets no fill: MT and TO both return its ten digits,
    // although MT would add four zeros to a code without that part.
    const TCatec comSub(QStringLiteral("3.3.90.39.00.01"));
    EXPECT_EQ(comSub.ToString(UfMT, "2026"), "3390390001");
    EXPECT_EQ(comSub.ToString(UfTO, "2026"), "3390390001");

    // Everything after the fifth part is joined into one Subdesdobro, so the parts 1, 2 and 3
    // become "123". The dotted form then shows six parts instead of eight, and the digit form has
    // 8 + 3 = 11 digits.
    const TCatec oito(QStringLiteral("3.3.90.39.00.1.2.3"));
    EXPECT_EQ(oito.Subdesdobro, "123");
    EXPECT_EQ(oito.ToString(UfMT, "2026"), "33903900123");
    EXPECT_EQ(oito.ToString(), "3.3.90.39.00.123");
    // An unknown state adds no zeros rather than reading outside the table.
    EXPECT_EQ(c.ToString(-1, "2026"), "33903900");
}

// A revenue code is cut, not filled, and both the state and the exercise decide the cut. The ten
// digits 1112500111 either come back whole or as the first eight, 11125001.
TEST(ChavesPCASP, ReceitaPorEstadoEFaixa)
{
    const TCodre r(QStringLiteral("1112.50.01.11")); // 10 digits
    EXPECT_EQ(r.ToString(UfMT, "2017"), "1112500111");
    EXPECT_EQ(r.ToString(UfMT, "2018"), "1112500111");
    // AC keeps eight digits in 2017 and ten from 2018, while MT already keeps ten in 2017. SP
    // changes one year later than AC, so one shared threshold for the states would break these
    // rows.
    EXPECT_EQ(r.ToString(UfAC, "2017"), "11125001");
    EXPECT_EQ(r.ToString(UfAC, "2018"), "1112500111");
    EXPECT_EQ(r.ToString(UfTO, "2026"), "1112500111");
    EXPECT_EQ(r.ToString(UfSP, "2018"), "11125001");
    EXPECT_EQ(r.ToString(UfSP, "2019"), "1112500111");
    // An unknown state leaves the code uncut, the counterpart of the category key that gets no
    // zeros for state -1.
    EXPECT_EQ(r.ToString(-1, "2026"), "1112500111");
    // The exercise is turned into a number, and a letter in it raises ErroConversao rather than
    // falling into some range of years.
    EXPECT_THROW(r.ToString(UfMT, "20x6"), ErroConversao);
}

// The literal numbers fix the order of TPCASPUF, since the ordinal serves as the state argument of
// ToString. A value inserted in the middle of the enum would move RS from 22 and TO from 26.
TEST(ChavesPCASP, SiglasDosEstados)
{
    EXPECT_EQ(StrToPCASPUF("AC"), 0);
    EXPECT_EQ(StrToPCASPUF("rs"), 22);
    EXPECT_EQ(StrToPCASPUF("TO"), 26);
    EXPECT_EQ(StrToPCASPUF("MT"), UfMT);
    EXPECT_EQ(StrToPCASPUF("XX"), -1);
    EXPECT_EQ(StrToPCASPUF(""), -1);
    // The dot, the hyphen and the letter are dropped, and the digits keep their order without
    // being regrouped.
    EXPECT_EQ(ExtrairDigitos("1.500-a9"), "15009");
}

// The state comes from the argument and not from the object: an MT object answers 8 for AL. Letter
// case is ignored, and an unknown code gives 0, which means no fill.
TEST(ChavesPCASP, TamanhoDoSubdesdobro)
{
    auto p = regras("MT", "2026");
    EXPECT_EQ(p->TamanhoSubdesdobro("AL"), 8);
    EXPECT_EQ(p->TamanhoSubdesdobro("rs"), 6);
    EXPECT_EQ(p->TamanhoSubdesdobro("MT"), 4);
    EXPECT_EQ(p->TamanhoSubdesdobro("SP"), 2);
    EXPECT_EQ(p->TamanhoSubdesdobro("ZZ"), 0);
}

// --- MSC, code lengths and masks --------------------------------------------------------------

struct CasoMSC
{
    const char* uf;
    const char* ano;
    bool msc;
};

// The first exercise with the balance matrix depends on the state: MT answers yes from 2018, TO
// from 2019. The pairs on both sides of each change catch a threshold moved by one year.
TEST(RegrasPCASP, UtilizaMSC)
{
    const CasoMSC casos[] = {{"MT", "2017", false}, {"TO", "2017", false}, {"MT", "2018", true},
                             {"TO", "2018", false}, {"TO", "2019", true},  {"SP", "2026", true}};
    for (const CasoMSC& c : casos)
        EXPECT_EQ(regras(c.uf, c.ano)->UtilizaMSC(), c.msc) << c.uf << " " << c.ano;
    // An exercise that is not a number raises an error here. The complement lists further down
    // treat the same kind of input differently: they return false.
    EXPECT_THROW(regras("MT", "ano")->UtilizaMSC(), ErroConversao);
}

// In each row the length equals the number of mask groups plus three, because the first group
// stands for four and each later group for one. SC 2017 has four groups and length 7; MT 2026 has
// eight groups and length 11. A new row should keep that relation.
struct CasoCodigo
{
    const char* uf;
    const char* ano;
    int tamanho;
    const char* mascara;
};

TEST(RegrasPCASP, TamanhoEMascaraDoCodigoDeReceita)
{
    // The length alone does not settle the mask. TO has 11 in both 2018 and 2019, but the third
    // and fourth groups shrink from two digits to one. RJ already has the one-digit groups in 2018
    // because it follows the SP table.
    const CasoCodigo casos[] = {
        {"TO", "2018", 11, "0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"TO", "2019", 11, "0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_"},
        {"MT", "2026", 11, "0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_"},
        {"MT", "2017", 8, "0000\\.00\\.00\\.00\\.00;1;_"},
        {"RO", "2017", 10, "0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"PR", "2017", 9, "0000\\.00\\.00\\.00\\.00\\.00;1;_"},
        {"SC", "2017", 7, "0000\\.00\\.00\\.00;1;_"},
        {"BA", "2019", 10, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        {"AC", "2019", 9, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        // MS keeps its own revenue table here: 8 in 2020, 10 from 2021.
        {"MS", "2020", 8, "0000\\.00\\.0\\.0\\.00;1;_"},
        {"MS", "2021", 10, "0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_"},
        // RJ reads the standard (SP) revenue table up to 2024.
        {"RJ", "2019", 9, "0000\\.00\\.0\\.0\\.00\\.00;1;_"},
        {"RJ", "2018", 8, "0000\\.00\\.0\\.0\\.00;1;_"},
    };
    for (const CasoCodigo& c : casos) {
        // One object answers both questions, so the length and the mask must agree without the
        // object being rebuilt in between.
        auto p = regras(c.uf, c.ano);
        EXPECT_EQ(p->TamanhoCodigoReceita(), c.tamanho) << c.uf << " " << c.ano;
        EXPECT_EQ(p->MascaraCodigoReceita(), c.mascara) << c.uf << " " << c.ano;
    }
}

// The last group of four digits exists from 2019 to 2021 and is gone again in 2022, so the rule
// needs an upper bound as well as a lower one. MascaraFonteSTN forwards to MascaraFonteRecurso and
// has to give the same text.
TEST(RegrasPCASP, MascaraDaFonteDeRecurso)
{
    EXPECT_EQ(regras("MT", "2018")->MascaraFonteRecurso(), "9.999;1;");
    EXPECT_EQ(regras("MT", "2019")->MascaraFonteRecurso(), "9.999.9999;1;");
    EXPECT_EQ(regras("MT", "2021")->MascaraFonteSTN(), "9.999.9999;1;");
    EXPECT_EQ(regras("MT", "2022")->MascaraFonteRecurso(), "9.999;1;");
}

TEST(RegrasPCASP, ChavesPorEstado)
{
    EXPECT_TRUE(regras("MT", "2020")->ElementoDeMaterial("3.3.90.32.00"));
    EXPECT_FALSE(regras("MT", "2019")->ElementoDeMaterial("3.3.90.32.00"));
    EXPECT_FALSE(regras("SP", "2026")->ElementoDeMaterial("3.3.90.32.00"));
    EXPECT_TRUE(regras("SP", "2026")->ElementoDeMaterial("3.3.90.30.00"));
    EXPECT_FALSE(regras("SP", "2026")->ElementoDeMaterial("3.3.71.30.00"));
    EXPECT_FALSE(regras("SP", "2026")->ElementoDeMaterial("3.3.50.30.00"));
    // A code too short to hold an element gives false instead of an error.
    EXPECT_FALSE(regras("SP", "2026")->ElementoDeMaterial("3.3"));

    // State and exercise must both fit: MT answers yes from 2022, and BA says no even in 2026.
    EXPECT_TRUE(regras("MT", "2022")->EstadoComRegra2022());
    EXPECT_FALSE(regras("MT", "2021")->EstadoComRegra2022());
    EXPECT_FALSE(regras("BA", "2026")->EstadoComRegra2022());

    QString f;
    // The alias is put before each column, and the filter parameter is replaced, not extended. The
    // same variable goes through MT, GO and SC on purpose: for SC it must end up empty although it
    // still held the text for GO.
    regras("MT", "2026")->FiltroRecursoNaoVinculado("V", f);
    EXPECT_SQL(f, " ( CAST(V.FONCODIGO AS INTEGER) IN (0,1) ) ");
    regras("GO", "2026")->FiltroRecursoNaoVinculado("V", f);
    EXPECT_SQL(f, " ((CAST(V.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR (CAST(V.FONCODIGO AS INTEGER) IN "
                  "(90,91,92,93) AND V.VINGRUPO IN ('024','028','032'))) ");
    regras("SC", "2026")->FiltroRecursoNaoVinculado("V", f);
    EXPECT_EQ(f, "");
}

// --- filter options ---------------------------------------------------------------------------

TEST(FiltrosPCASP, LegendasNaListaENadaMarcado)
{
    auto p = regras("MT", "2026");
    ListaMarcavelMemoria lista;
    // The old caption and the text "resto" are there to be removed. Option 9 is the fill mode: it
    // clears the list, adds one caption for each of the conditions 0 to 7 and empties the filter.
    lista.adiciona("antiga");
    QString f = "resto";
    p->FiltroFonteAplicacao("V", 9, f, &lista);
    EXPECT_EQ(lista.legendas,
              QStringList({"Ensino R.Próprios (25%)", "Ensino Vinculado (100%)", "Fundeb Magistério", "Fundeb Outros",
                           "COVID-19", "Saúde R.Próprios (15%)", "Saúde Vínculado (100%)", "Recurso não Vinculado"}));
    EXPECT_EQ(f, "");
    // Option 8 is the read mode: it builds the filter from the ticked positions.
    // ListaMarcavelMemoria adds each caption unticked, so right after a fill there is nothing to
    // join.
    p->FiltroFonteAplicacao("V", 8, f, &lista);
    EXPECT_EQ(f, "") << "nothing ticked: no parentheses either";

    // Each filter method has its own mode numbers, one past its last condition or higher: 4 fills
    // the list here, 9 does so for the application filter, and 17 for the earmarked one. A number
    // carried over from one method to another would mean something else.
    p->FiltroCovidEmendas("V", 4, f, &lista);
    EXPECT_EQ(lista.legendas,
              QStringList({"COVID-19", "Transf.União Emenda Parlam. individual", "Transf.União Emenda Parlam. bancada"}));
    p->FiltroAplicacaoVinculada("V", "R", f, &lista, 17);
    // A caption's position has to match its option number, because marcados() returns positions.
    // The last caption stands at 15, and option 15 gives the 3120 condition further down, the same
    // one that option 2 of the COVID list gives for the same caption. ASSERT stops the test before
    // at(6) could read past a short list.
    ASSERT_EQ(lista.legendas.size(), 16) << "the two empty captions are left out";
    EXPECT_EQ(lista.legendas.first(), "Ensino Infantil - Creche (R.Próprios-25%)");
    EXPECT_EQ(lista.legendas.at(6), "Fundeb Prof .Educação Básica - Fundamental");
    EXPECT_EQ(lista.legendas.last(), "Transf.União Emenda Parlam. bancada");
}

TEST(FiltrosPCASP, EnsinoProprioMudaEm2022)
{
    QString f;
    // A single condition needs no list, so nullptr is allowed for option 0. In LIKE the underscore
    // stands for exactly one character: '_.111%' matches a source such as 1.111.0000 whatever its
    // first digit is.
    regras("MT", "2021")->FiltroFonteAplicacao("V", 0, f, nullptr);
    EXPECT_SQL(f, "( ((V.FONTE_STN LIKE '_.111%') OR (V.FONTE_STN LIKE '_.001%' AND V.TIPO_MSC = 'ED')))");
    const QString op0 = " (((V.FONTE_STN LIKE '_.500%') OR (V.FONTE_STN LIKE '_.502%') OR (V.FONTE_STN LIKE "
                        "'_.503%')) AND V.COMPFR_STN = '1001') ";
    // From 2022 the source alone is not enough: sources 500, 502 and 503 also need the complement
    // 1001. Exercise 2021 used the source 111, or 001 together with TIPO_MSC 'ED'.
    regras("MT", "2022")->FiltroFonteAplicacao("V", 0, f, nullptr);
    EXPECT_SQL(f, "(" + op0 + ")");

    // Ticked options 0 and 7 joined in order.
    auto p = regras("MT", "2022");
    ListaMarcavelMemoria lista;
    // The fill has to come first, because it creates the eight entries of marcas. Setting
    // marcas[7] on the empty list would be out of range.
    p->FiltroFonteAplicacao("V", 9, f, &lista);
    lista.marcas[0] = true;
    lista.marcas[7] = true;
    // marcados() now returns 0 and 7, and the two conditions are joined with OR in that order
    // inside one outer pair of parentheses. Each condition brings its own parentheses, so the OR
    // cannot split an AND inside it.
    p->FiltroFonteAplicacao("V", 8, f, &lista);
    EXPECT_SQL(f, "(" + op0 + " OR "
                      + " (V.CONTA IS NOT NULL and (V.fonte_stn like '_.50_%' OR V.fonte_stn like '_.880%') and "
                        "coalesce(V.compfr_stn, '0') = '0') )");
}

// Options 2 and 3 follow the same order as the captions. Up to 2021 they pick lists of sources,
// where the suffixes .0060 and .0040 split sources such as 116 and 117 between the two. In 2022
// option 3 takes the 54x sources whose complement is not 1070.
TEST(FiltrosPCASP, FundebPorFaixa)
{
    QString f;
    regras("MT", "2020")->FiltroFonteAplicacao("V", 2, f, nullptr);
    EXPECT_SQL(f, "(((V.FONTE_STN LIKE '_.112%') OR (V.FONTE_STN LIKE '_.114%') OR (V.FONTE_STN LIKE '_.116.0060%') OR "
                  "(V.FONTE_STN LIKE '_.117.0060%')))");
    regras("MT", "2021")->FiltroFonteAplicacao("V", 3, f, nullptr);
    EXPECT_SQL(f, "(((V.FONTE_STN LIKE '_.113%') OR (V.FONTE_STN LIKE '_.115%') OR (V.FONTE_STN LIKE '_.116.0040%') OR "
                  "(V.FONTE_STN LIKE '_.117.0040%') OR (V.FONTE_STN LIKE '_.119%') OR (V.FONTE_STN LIKE '_.129.0040%')))");
    regras("MT", "2022")->FiltroFonteAplicacao("V", 3, f, nullptr);
    EXPECT_SQL(f, "((V.FONTE_STN LIKE '_.54%' AND COALESCE(V.COMPFR_STN,0) <> 1070))");
    // An option without a condition empties the filter, which still held the text of the previous
    // call.
    regras("MT", "2022")->FiltroFonteAplicacao("V", 99, f, nullptr);
    EXPECT_EQ(f, "");
}

TEST(FiltrosPCASP, CovidPorEstado)
{
    const QString generico = "(exists (select z.vingrupo from vincodigo z where z.vingrupo = .vingrupo and "
                             "z.vincodigo = .vincodigo and upper(filtropadrao) = 'COVID19'))";
    QString f;
    regras("MT", "2021")->FiltroCovidEmendas("", 0, f, nullptr);
    EXPECT_SQL(f, "(" + generico + ")") << "MT without an alias keeps the earmark test";
    // With an alias MT tests a fixed set of FONRO numbers instead of looking the earmark up in
    // VINCODIGO. From 2022 the sources 602 and 603 are added with OR, so the older numbers keep
    // matching.
    regras("MT", "2021")->FiltroCovidEmendas("V", 0, f, nullptr);
    EXPECT_SQL(f, "((V.FONRO IN (72000,73000,74000,75000,76000,77000,80000)))");
    regras("MT", "2022")->FiltroCovidEmendas("V", 0, f, nullptr);
    EXPECT_SQL(f, "((((V.FONRO IN (72000,73000,74000,75000,76000,77000,80000))) OR V.FONTE_STN LIKE '_.602%' OR "
                  "V.FONTE_STN LIKE '_.603%'))");
    // RN keeps the general earmark lookup and adds the source code 919 as a second way to match.
    regras("RN", "2021")->FiltroCovidEmendas("V", 0, f, nullptr);
    EXPECT_SQL(f, "(((( exists (select z.vingrupo from vincodigo z where z.vingrupo = V.vingrupo and z.vincodigo = "
                  "V.vincodigo and upper(filtropadrao) = 'COVID19'))) OR (V.FONCODIGO = '919')))");
    // The options for amendments do not look at the source: option 2 tests the complement 3120
    // alone.
    regras("MT", "2026")->FiltroCovidEmendas("V", 2, f, nullptr);
    EXPECT_SQL(f, "((V.compfr_stn = '3120'))");
}

TEST(FiltrosPCASP, AplicacaoVinculadaPorAlias)
{
    QString f;
    // Only the second alias: only its form (option 10 of MT: the column for A2 alone).
    regras("MT", "2026")->FiltroAplicacaoVinculada("", "R", f, nullptr, 10);
    // With the second alias alone the condition uses the previous-year columns of R and has no
    // test on BALCO. FONRO 77000 and 80000 count only when the fonro row is marked COVID19, while
    // the other five numbers match directly.
    EXPECT_SQL(f, "((R.FONRO IN (72000,73000,74000,75000,76000) OR (R.FONRO IN (77000,80000) AND exists(select "
                  "first 1 xf.fonro from fonro xf where xf.fonro = R.FONRO and xf.filtropadrao = 'COVID19')) OR "
                  "exists (select z.evgrupo from evcodigo z where z.evgrupo = R.evgrupo and z.evcodigo = R.evcodigo "
                  "and upper(z.filtropadrao) = 'COVID19')))");
    // Neither alias: MT has no COVID condition.
    regras("MT", "2026")->FiltroAplicacaoVinculada("", "", f, nullptr, 10);
    EXPECT_EQ(f, "");

    // Both aliases, creche with own resources in 2022.
    const QString creche = "(%1.CFPRO%2 LIKE '12.365%' OR %1.CFPRO%2 LIKE '12.367%' OR %1.CFPRO%2 LIKE '12.368%' OR "
                           "%1.CFPRO%2 LIKE '12.122%' OR %1.CFPRO%2 LIKE '12.272%') AND %1.TIPO_ZEVA IN ('CR') AND "
                           "((%1.FONTE_STN LIKE '_.500%' OR %1.FONTE_STN LIKE '_.502%' OR %1.FONTE_STN LIKE "
                           "'_.503%') AND COALESCE(%1.COMPFR_STN,0) = 1001)";
    // With both aliases the condition appears twice: once for V as it stands, and once for R,
    // limited to rows whose V.BALCO starts with 3211. The two parts are joined with OR.
    regras("MT", "2022")->FiltroAplicacaoVinculada("V", "R", f, nullptr, 0);
    // The two-argument arg() fills both markers in one pass, and the percent signs of the LIKE
    // patterns stay because no digit follows them. For R the second marker becomes _ANT, so the
    // column reads R.CFPRO_ANT while the V half reads V.CFPRO.
    EXPECT_SQL(f, "((" + creche.arg("V", "") + ") OR (V.BALCO LIKE '3211%' AND " + creche.arg("R", "_ANT") + "))");
}

TEST(FiltrosPCASP, AplicacaoVinculadaDeUmaListaDeNumeros)
{
    QString f;
    // The numbers are option numbers, taken as if they had been ticked, and the last argument 16
    // is the read mode. Option 16 in the list has no condition and is skipped without leaving a
    // loose OR, so the result is the condition of option 3 alone.
    regras("MT", "2019")->FiltroAplicacaoVinculada("V", "", f, QList<int>{3, 16}, 16);
    EXPECT_SQL(f, "((V.FUNCAO = '12' AND (V.FONTE_STN LIKE '_.120%' OR V.FONTE_STN LIKE '_.121%' OR V.FONTE_STN "
                  "LIKE '_.122%' OR V.FONTE_STN LIKE '_.272%' OR V.FONTE_STN LIKE '_.123%' OR V.FONTE_STN LIKE "
                  "'_.124%' OR V.FONTE_STN LIKE '_.125%' OR V.FONTE_STN LIKE '_.130%' OR V.FONTE_STN LIKE '_.140%' "
                  "OR V.FONTE_STN LIKE '_.150%' OR V.FONTE_STN LIKE '_.190%')))");
    // Two options with two aliases make four terms, in the order V and R for option 14, then V and
    // R for option 15. The parts for R keep the test on V.BALCO.
    regras("MT", "2026")->FiltroAplicacaoVinculada("V", "R", f, QList<int>{14, 15}, 16);
    EXPECT_SQL(f, "((V.FUNCAO IS NOT NULL AND V.compfr_stn = '3110') OR (V.BALCO LIKE '3211%' AND R.compfr_stn = "
                  "'3110') OR (V.FUNCAO IS NOT NULL AND V.compfr_stn = '3120') OR (V.BALCO LIKE '3211%' AND "
                  "R.compfr_stn = '3120'))");
}

// --- complement lists -------------------------------------------------------------------------

namespace {
// QString::number writes no leading zeros, so the code 0 is stored as "0" although its caption
// starts with "0000-". Values and captions must not be compared with each other as text.
QStringList codigos(std::initializer_list<int> l)
{
    QStringList r;
    for (int c : l)
        r.append(QString::number(c));
    return r;
}
} // namespace

// The expected codes are compared in order and with repeats: for 1.410 the code 0 comes last, and
// for 1.540 in 2025 the code 1070 stands twice. Sorting the lists or removing repeats would break
// these rows.
TEST(ComplementoFonte, RegrasDetalhadas)
{
    struct Caso
    {
        const char* ano;
        const char* uf;
        const char* fonte;
        const char* tipo;
        const char* funcao;
        const char* natureza;
        int entidade;
        QStringList esperado;
        // Tells whether the rules found a list. The rows with false expect an empty list, so for a
        // known exercise and a readable source the target is cleared even when there is nothing to
        // offer.
        bool achou;
    };
    const Caso casos[] = {
        {"2024", "MT", "1.500", "D", "12.361", "", 8, codigos({0, 1001, 1010, 1111, 1121, 2111, 2121}), true},
        {"2022", "MT", "1.500", "X", "", "", 1, {}, false},
        {"2024", "MT", "1.722", "D", "", "", 1, {}, false},
        {"2021", "MT", "1.970", "D", "", "", 1, {}, false},
        {"2021", "MT", "1.500", "D", "", "", 1, codigos({0, 3110, 3120}), true},
        {"2021", "MT", "1.410", "R", "", "", 1, codigos({1111, 1121, 1123, 0}), true},
        {"2025", "MT", "1.540", "R", "", "1321.00.00", 1, codigos({0, 1070, 1070}), true},
        {"2023", "MT", "1.999", "R", "", "1321.00.00", 1, codigos({0, 3110, 3111, 3120, 3121, 3210, 3211, 3220, 3221}), true},
        {"2025", "MT", "1.999", "D", "", "", 1, codigos({0, 3110, 3111, 3120, 3121, 3130, 3140, 3210, 3211, 3220, 3221}), true},
    };
    for (const Caso& c : casos) {
        auto p = regras(c.uf, c.ano);
        ComboComplemento combo;
        // The old entries prove that the call replaces the content. Without them a rule that never
        // touched the target would pass the rows that expect an empty list.
        combo.itens = {"antes"};
        combo.valores = {"antes"};
        ListaTextoComplemento lista;
        lista.linhas = {"antes"};
        EXPECT_EQ(p->CarregarComplementoFonte(&combo, c.fonte, c.tipo, c.funcao, c.natureza, c.entidade), c.achou)
            << c.ano << " " << c.fonte;
        // Captions and codes are parallel lists: the combo finds the code of a chosen item by its
        // position. A size that differs would give the wrong code or none.
        EXPECT_EQ(combo.valores, c.esperado) << c.ano << " " << c.fonte << " " << c.tipo;
        EXPECT_EQ(combo.itens.size(), c.esperado.size());
        // The same case runs against a string list, which gets the codes as its lines. The rule
        // must therefore not depend on the kind of target, only the delivery does.
        p->CarregarComplementoFonte(&lista, c.fonte, c.tipo, c.funcao, c.natureza, c.entidade);
        EXPECT_EQ(lista.linhas, c.esperado);
    }
}

TEST(ComplementoFonte, TextosDeCadaFaixa)
{
    ComboComplemento combo;
    // For 1.410 the entry "0000-Não se Aplica" closes the list, while most other lists start with
    // it. The texts are compared character by character, accents included.
    regras("MT", "2021")->CarregarComplementoFonte(&combo, "1.410", "D", "", "", 1);
    EXPECT_EQ(combo.itens,
              QStringList({"1111-Plano Previdênciario - Poder Executivo", "1121-Plano Previdênciario - Poder Legislativo",
                           "1123-Plano Previdênciario - Tribunal de Dadire dos Municípios", "0000-Não se Aplica"}));
    // Revenue and expense hold separate texts for the same code. The list runs 0, 3110, 3111,
    // 3120, 3121, 3210, 3211, so index 6 is 3211 in both, but the revenue text has blanks around
    // the hyphen and the expense text has none.
    regras("MT", "2023")->CarregarComplementoFonte(&combo, "1.999", "R", "", "1321", 1);
    EXPECT_EQ(combo.itens.at(6), "3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública");
    regras("MT", "2023")->CarregarComplementoFonte(&combo, "1.999", "D", "", "", 1);
    EXPECT_EQ(combo.itens.at(6), "3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública");
    regras("MT", "2025")->CarregarComplementoFonte(&combo, "1.722", "D", "", "", 1);
    // ASSERT ends the test when the list is shorter, since at(3) must not read past its end. In
    // 2024 the same source and type found nothing, so the nine entries belong to the newer
    // exercise. The blank at the end of the caption is part of the expected text.
    ASSERT_EQ(combo.itens.size(), 9) << "Propag only: 722 is in both amendment lists";
    EXPECT_EQ(combo.itens.at(3), "2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag ");
}

// The general rules take just the source and the kind of entity, not the function or the revenue
// nature, and so offer a much longer list. For 1.500 there are 24 codes, with 1010 placed before
// 1001.
TEST(ComplementoFonte, RegrasGerais)
{
    auto p = regras("MT", "2024");
    ComboComplemento combo;
    EXPECT_TRUE(p->CarregarComplementoFonteGeral(&combo, "1.500", 8));
    EXPECT_EQ(combo.valores, codigos({0,    1010, 1001, 1002, 1111, 1121, 1122, 1123, 1124, 1125, 1131, 1132,
                                      1141, 1151, 2111, 2121, 2122, 2123, 2124, 2125, 2131, 2132, 2141, 2151}));
    EXPECT_EQ(combo.itens.first(), "0000-Não se Aplica");

    combo.itens = {"antes"};
    // An exercise before 2022 is a valid input with no general list, so the result is false and
    // the target is emptied. An exercise that cannot be read as a number leaves the target as it
    // was.
    EXPECT_FALSE(regras("MT", "2021")->CarregarComplementoFonteGeral(&combo, "1.500", 1));
    EXPECT_TRUE(combo.itens.isEmpty()) << "before 2022 the target is cleared";
}

TEST(ComplementoFonte, CadaTipoDeAlvo)
{
    auto p = regras("MT", "2024");
    // A plain combo gets only the general lists.
    ComboComplemento simples(false);
    // The detailed rules skip a combo without values, so the old item must survive the first call
    // and be replaced by the second. Such a combo gets captions alone, which is why valores stays
    // empty.
    simples.itens = {"antes"};
    p->CarregarComplementoFonte(&simples, "1.500", "D", "12", "", 1);
    EXPECT_EQ(simples.itens, QStringList({"antes"}));
    p->CarregarComplementoFonteGeral(&simples, "1.718", 1);
    EXPECT_EQ(simples.itens, QStringList({"0000-Não se Aplica",
                                          "1001-Identificação das despesas com manutenção e desenvolvimento do ensino"}));
    EXPECT_TRUE(simples.valores.isEmpty());

    // A grid: the first complement column (the text column counts only for the detailed rules).
    GradeComplemento grade;
    // The order of the columns matters: the text column stands before the code column. The
    // detailed rules take the first of the two, here index 1, and match its name although it is in
    // lower case. The general rules pass over it and fill index 2.
    grade.colunas = {{"FICHA", {}}, {"desc_compfr_stn", {}}, {"COMPFR_STN", {}}};
    p->CarregarComplementoFonte(&grade, "1.718", "D", "12", "", 1);
    EXPECT_EQ(grade.colunas.at(1).pickList.size(), 2);
    EXPECT_TRUE(grade.colunas.at(2).pickList.isEmpty());
    p->CarregarComplementoFonteGeral(&grade, "1.501", 1);
    EXPECT_EQ(grade.colunas.at(2).pickList.first(), "0000-Não se Aplica");
    // The two entries here are still those of the detailed call, so this also shows that the
    // second call did not clear the other column.
    EXPECT_EQ(grade.colunas.at(1).pickList.size(), 2) << "the general rules leave the text column alone";

    // A string list gets only the detailed codes.
    ListaTextoComplemento lista;
    // A string list is the reverse of the plain combo: the detailed rules fill it and the general
    // ones leave it alone.
    lista.linhas = {"antes"};
    p->CarregarComplementoFonteGeral(&lista, "1.500", 1);
    EXPECT_EQ(lista.linhas, QStringList({"antes"}));
}

// Three outcomes have to stay apart: a list is found, nothing applies and the target is cleared,
// or the input is unreadable and the target stays as it was. The old item must survive the four
// calls that fail on their input.
TEST(ComplementoFonte, EntradaInvalidaNaoTocaOAlvo)
{
    ComboComplemento combo;
    combo.itens = {"antes"};
    EXPECT_FALSE(regras("MT", "20x4")->CarregarComplementoFonte(&combo, "1.500", "D", "12", "", 1));
    EXPECT_FALSE(regras("MT", "20x4")->CarregarComplementoFonteGeral(&combo, "1.500", 1));
    // The source is made of blanks and dots, so no digit is left to compare. This counts as
    // unreadable input, unlike the source 1.722 in 2024, which is valid but has no list.
    EXPECT_FALSE(regras("MT", "2024")->CarregarComplementoFonte(&combo, " . . ", "D", "12", "", 1));
    EXPECT_FALSE(regras("MT", "2024")->CarregarComplementoFonteGeral(&combo, "..", 1));
    EXPECT_EQ(combo.itens, QStringList({"antes"}));
    // Type X leads to the branch that clears the target, so a null target must be tolerated there
    // too.
    EXPECT_FALSE(regras("MT", "2024")->CarregarComplementoFonte(nullptr, "1.500", "X", "", "", 1));
}

// --- current-account descriptors ---------------------------------------------------------------

TEST(DescritoresPCASP, TabelasValidas)
{
    // The names come from TabelasDescritores itself, so a table added to that list is checked here
    // without a change to the test. The name is printed with a failure because the loop hides
    // which table was at fault.
    for (const QString& t : TabelasDescritores())
        EXPECT_NO_THROW(ValidaTabelaDescritores(t)) << t.toStdString();
}

// The MT descriptors change in 2016. Kind A gives key names as a list, S the columns of a select
// as one text and G the grouping text. The kinds are separate data, so a change to one does not
// carry over to the others.
TEST(DescritoresPCASP, MTPorExercicio)
{
    auto p2016 = regras("MT", "2016");
    auto p2015 = regras("MT", "2015");
    EXPECT_EQ(p2016->CamposContaCorrente(10, "A").toStringList(),
              QStringList({"UG", "BALCO", "CODLO", "CDFUNCAO", "CDSUBFUNCAO", "CDPROGRAMA", "CDPROJATIV", "CDCATEC",
                           "SUBDESDOBRO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "DECRETO_TIPOALT"}));
    EXPECT_EQ(p2015->CamposContaCorrente(10, "A").toStringList(),
              QStringList({"UG", "BALCO", "FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO", "GRUPO_DES", "MES", "EXERC_COMPET"}));
    // Descriptor 28 does not exist before 2016, and none of the three kinds may answer for it. The
    // next check shows it present one exercise later.
    for (const char* k : {"A", "S", "G"})
        EXPECT_FALSE(p2015->CamposContaCorrente(28, k).isValid()) << k;
    EXPECT_SQL(p2016->CamposContaCorrente(28, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODDIVIDA_FUNDADA, CONDIA_TCE.PROCESSO");
    EXPECT_SQL(p2015->CamposContaCorrente(12, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.FORN_IDENT, "
               "CONDIA_TCE.FORN_TIPO");
    // S and A of one descriptor need not hold the same columns: here A has FORN_TIPO and S does
    // not. Building one from the other would lose or add a column.
    EXPECT_SQL(p2015->CamposContaCorrente(3, "S").toString(), "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT");
    EXPECT_EQ(p2015->CamposContaCorrente(3, "A").toStringList(), QStringList({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT"}));
}

TEST(DescritoresPCASP, MTItensCompartilhados)
{
    auto p = regras("MT", "2026");
    // A missing ISF on the entry is replaced by the one of the account in the chart, so the
    // statement that uses this text must also join CONPLA_TCE.
    EXPECT_SQL(p->CamposContaCorrente(0, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF");
    // Descriptor 47 turns a null FONINDUSO into 0 and needs an alias for the result, while
    // descriptor 8 below uses the plain column. The same column can thus be written differently
    // from one descriptor to the next.
    EXPECT_SQL(p->CamposContaCorrente(47, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO, CONDIA_TCE.FONGRUPO, "
               "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO");
    EXPECT_SQL(p->CamposContaCorrente(8, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
               "CONDIA_TCE.FONRO");
    // Joining text with a null gives null in SQL, so without COALESCE an entry with no SUBDESDOBRO
    // would lose its CDCATEC as well. A category 3.3.90.39.00 with none becomes 3.3.90.39.00.00.
    // Descriptor 24 leaves this expression without an alias, and 26 names it CDCATEC.
    EXPECT_SQL(p->CamposContaCorrente(24, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CODLO, "
               "CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, "
               "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00'), CONDIA_TCE.FONINDUSO, "
               "CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT");
    EXPECT_SQL(p->CamposContaCorrente(26, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.MES, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.CDFUNCAO, "
               "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') AS CDCATEC, "
               "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
               "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO");
    EXPECT_SQL(p->CamposContaCorrente(6, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
               "CONDIA_TCE.FONRO, ORGAORECEBEDOR, ORGAOCONCESSOR, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT");
    EXPECT_SQL(p->CamposContaCorrente(15, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT");
    EXPECT_EQ(p->CamposContaCorrente(15, "A").toStringList(), QStringList({"UG", "BALCO", "GRUPO_PAT", "CHAPA_PAT"}));
}

TEST(DescritoresPCASP, MTSemResposta)
{
    auto p = regras("MT", "2026");
    // The numbering has gaps, and numbers outside it, such as -1 and 84, are also answered with an
    // invalid QVariant instead of an error.
    for (int t : {35, 36, 38, 39, 45, 46, 51, 52, 53, 54, 67, -1, 84})
        EXPECT_FALSE(p->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_FALSE(p->CamposContaCorrente(10, "G").isValid());
    // The kind is compared with its letter case, so "a" is not "A". Descriptor 10 also has no G,
    // which a caller must tell apart by isValid().
    EXPECT_FALSE(p->CamposContaCorrente(10, "a").isValid());
    // Descriptors 66 and 81 share one key list of 18 names, so a change to one must reach the
    // other.
    const QStringList k66 = p->CamposContaCorrente(66, "A").toStringList();
    EXPECT_EQ(k66.size(), 18);
    EXPECT_EQ(p->CamposContaCorrente(81, "A").toStringList(), k66);
}

TEST(DescritoresPCASP, EstadosSemTabelaRecebemOPadrao)
{
    // Here the state code must match in case as well: "mt" gets the default and not the tables of
    // MT, although StrToPCASPUF accepts lower case.
    for (const char* uf : {"TO", "", "mt"}) {
        auto p = regras(uf, "2026");
        // The default descriptor ignores the number, so 12, 99 and 0 lead to the same three
        // columns. An unknown kind still has no answer.
        EXPECT_EQ(p->CamposContaCorrente(12, "A").toStringList(), QStringList({"UG", "BALCO", "ISF"})) << uf;
        // These two comparisons are exact, without normalizing: the missing blank after the first
        // comma and the blank at the end belong to the text. G joins the three columns into one
        // value with || instead of listing them.
        EXPECT_EQ(p->CamposContaCorrente(99, "S").toString(),
                  "CONDIA_TCE.UG,CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF ");
        EXPECT_EQ(p->CamposContaCorrente(0, "G").toString(),
                  "CONDIA_TCE.UG||CONDIA_TCE.BALCO||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
        EXPECT_FALSE(p->CamposContaCorrente(0, "X").isValid());
    }
}

TEST(DescritoresPCASP, MSCPorExercicio)
{
    const QString po = "C.CONTA_MATRIZ AS PO";
    // Only accounts that start with 1 or 2 get a value: '1' when ISF is 'F' and '2' otherwise. Any
    // other account gives null. ISF falls back to the chart, here under the alias X, whereas the
    // layouts from 2022 use B.
    const QString fp = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                       "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end";
    // A complement that is null or zero becomes null, so "0" and "0000" are both treated as
    // absent. The cast to a number is what makes the two equal.
    const QString cf = "CASE WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL ELSE A.COMPFR_STN END";
    EXPECT_FALSE(regras("MT", "2018")->CamposMSC(9, "S").isValid());
    // These texts are fragments of a larger statement: S ends with a comma and G starts with one.
    // Trimming the commas would break the statement they are put into.
    EXPECT_SQL(regras("MT", "2019")->CamposMSC(9, "S").toString(),
               " " + po
                   + ", E.CONTA_MATRIZ AS FS, A.FONTE_STN AS FR, A.CDCATEC_STN AS ND, CASE WHEN A.TIPO_MSC = "
                     "'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END AS ES, A.ANO_DOC AS AI, ");
    EXPECT_SQL(regras("MT", "2019")->CamposMSC(3, "G").toString(), ",C.CONTA_MATRIZ, " + fp);
    EXPECT_SQL(regras("MT", "2021")->CamposMSC(4, "S").toString(), " " + po + ", " + fp + " FP, A.FONTE_STN FR, ");
    // The complement column CF joins the 2022 layout. The 2021 text is the same up to that point,
    // so the pair fixes the year of the change.
    EXPECT_SQL(regras("MT", "2022")->CamposMSC(4, "S").toString(),
               " " + po + ", " + fp + " FP, A.FONTE_STN FR, " + cf + " CF, ");
    EXPECT_SQL(regras("MT", "2021")->CamposMSC(1, "L").toString(), " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ");
    EXPECT_EQ(regras("MT", "2021")->CamposMSC(0, "S").toString(), "");
    // An empty text is a real answer: the layout exists and adds no columns. It must not be
    // confused with the invalid QVariant that means there is no answer.
    EXPECT_TRUE(regras("MT", "2021")->CamposMSC(0, "S").isValid());
    EXPECT_FALSE(regras("MT", "2021")->CamposMSC(1, "A").isValid());
}

TEST(DescritoresPCASP, JuncaoDaReceitaDoMSC)
{
    // In 2018 the join takes the first 14 characters of the code and adds '00'. It first finds the
    // revenue row by its number and then goes through CODRE_ORIGEM to the origin row.
    EXPECT_SQL(regras("MT", "2018")->CamposMSC(6, "L").toString(),
               " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE "
               "FROM 1 FOR 14)||'00' LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    // The parts are searched in the raw text, so blanks and letter case count here. From 2019 the
    // join chooses the code with a CASE and asks for a valid revenue row, and from 2020 it also
    // asks for a matrix account.
    const QString j2019 = regras("MT", "2019")->CamposMSC(6, "L").toString();
    EXPECT_TRUE(j2019.contains("ELSE substring(A.CODRE from 1 for 14)||'00' END")) << j2019.toStdString();
    EXPECT_TRUE(j2019.contains("F.VALIDO = 'S'"));
    EXPECT_FALSE(j2019.contains("CONTA_MATRIZ IS NOT NULL")) << "2019 does not require the matrix account";
    EXPECT_TRUE(regras("MT", "2020")->CamposMSC(6, "L").toString().contains("F.CONTA_MATRIZ IS NOT NULL"));
    // PA with nine digits keeps ten of the code.
    EXPECT_TRUE(regras("PA", "2020")->CamposMSC(6, "L").toString().contains("ELSE substring(A.CODRE from 1 for 10)||'00' END"));
}

TEST(DescritoresPCASP, MSCDesde2022)
{
    // The kind of entity selects the fixed code: 2 gives 20231, 8 gives 10132, and 1 gives 10131,
    // as does any other value or null through the ELSE.
    const QString po = "CASE WHEN C.TIPO = 1 THEN '10131' WHEN C.TIPO = 2 THEN '20231' WHEN C.TIPO = 8 THEN '10132' "
                       "ELSE '10131' END";
    const QString fp = "case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                       "B.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end";
    // Before 2022 none of the four kinds may answer, so a caller has to choose between CamposMSC
    // and this method by exercise.
    for (const char* k : {"A", "S", "L", "G"})
        EXPECT_FALSE(regras("MT", "2021")->CamposMSCDesde2022(2, k).isValid()) << k;
    EXPECT_SQL(regras("MT", "2024")->CamposMSCDesde2022(2, "S").toString(), " " + po + " AS PO, " + fp + " FP, ");
    const QString s2025 = regras("MT", "2025")->CamposMSCDesde2022(2, "S").toString();
    // The expected beginning ends in a comma and a blank. normaliza trims that blank, so
    // startsWith compares up to the comma and does not depend on the spacing after it. In 2025
    // layout 2 gains the columns FR and CO, which 2024 does not have.
    EXPECT_TRUE(normaliza(s2025).startsWith(normaliza(" " + po + " AS PO, " + fp + " FP, SUBSTRING(A.FONRO FROM 1 FOR 4) FR, ")))
        << s2025.toStdString();
    EXPECT_TRUE(s2025.contains(" CO, "));
    // Kind A does have an answer here, unlike in CamposMSC. The order differs between kinds:
    // CDCATEC is third in A and comes last in G.
    EXPECT_EQ(regras("MT", "2024")->CamposMSCDesde2022(7, "A").toStringList(),
              QStringList({"UG", "BALCO", "CDCATEC", "CDFUNCAO", "CDSUBFUNCAO", "FONRO"}));
    const QString g7 = regras("MT", "2024")->CamposMSCDesde2022(7, "G").toString();
    EXPECT_TRUE(normaliza(g7).startsWith(normaliza("," + po + ", A.CDFUNCAO, A.CDSUBFUNCAO, SUBSTRING(A.FONRO FROM 1 FOR 4), ")))
        << g7.toStdString();
    EXPECT_TRUE(g7.endsWith(", A.CDCATEC"));
    EXPECT_SQL(regras("MT", "2024")->CamposMSCDesde2022(3, "G").toString(), "," + po + ", " + fp);
    EXPECT_TRUE(normaliza(regras("MT", "2024")->CamposMSCDesde2022(6, "S").toString()).startsWith(normaliza(po + " PO,")));
}

TEST(DescritoresPCASP, MSPorExercicio)
{
    // In 2023 MS gives the two columns UG and BALCO for descriptor 14 and even for 99, and kind A2
    // does not exist yet. The separate layouts start in 2024.
    auto p23 = regras("MS", "2023");
    EXPECT_EQ(p23->CamposContaCorrente(14, "A").toStringList(), QStringList({"UG", "BALCO"}));
    EXPECT_EQ(p23->CamposContaCorrente(14, "S").toString(), "CONDIA_TCE.UG,CONDIA_TCE.BALCO");
    EXPECT_EQ(p23->CamposContaCorrente(99, "G").toString(), "CONDIA_TCE.UG,CONDIA_TCE.BALCO");
    EXPECT_FALSE(p23->CamposContaCorrente(14, "A2").isValid());

    auto p24 = regras("MS", "2024");
    // FORN_IDENT stands twice in the key list and once in S, and its position is part of the
    // answer. A2 has the same shape with the CONV columns in place of the CONTRATO ones.
    EXPECT_EQ(p24->CamposContaCorrente(14, "A").toStringList(),
              QStringList({"UG", "BALCO", "ANO_CONTRATO", "NUMCONTRATO", "FORN_IDENT", "FORN_TIPO", "FORN_IDENT", "TIPOATO"}));
    EXPECT_EQ(p24->CamposContaCorrente(14, "A2").toStringList(),
              QStringList({"UG", "BALCO", "ANO_CONV", "NUMCONV", "FORN_IDENT", "FORN_TIPO", "FORN_IDENT", "TIPOATO"}));
    EXPECT_SQL(p24->CamposContaCorrente(14, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.ANO_CONV, CONDIA_TCE.NUMCONTRATO, "
               "CONDIA_TCE.NUMCONV, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.TIPOATO");
    // For MS a number or kind without a layout gives a valid but empty text, while MT gives an
    // invalid QVariant. Checking isValid() alone is therefore not enough for a caller that serves
    // both states.
    for (int t : {20, -1}) {
        const QVariant v = p24->CamposContaCorrente(t, "A");
        EXPECT_TRUE(v.isValid() && v.toString().isEmpty()) << t;
    }
    EXPECT_TRUE(p24->CamposContaCorrente(0, "X").isValid());
    EXPECT_EQ(p24->CamposContaCorrente(0, "X").toString(), "");

    auto p25 = regras("MS", "2025");
    // The name comes from a subquery limited to one row by FIRST 1 and ordered by CODIF, so
    // repeated suppliers always give the same one. G leaves this column out, so S and G differ by
    // more than aliases.
    EXPECT_SQL(p25->CamposContaCorrente(16, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO, "
               "(SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT Z.NUMERO FROM "
               "PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO ORDER BY X.CODIF) AS NOME");
    EXPECT_SQL(p25->CamposContaCorrente(16, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO");
    EXPECT_THROW(regras("MS", "ano")->CamposContaCorrente(1, "A"), ErroConversao);
}

// AC mixes both kinds of silence: descriptor 0 has keys but an empty select and grouping text,
// while 10, -1 and kind A2 have no answer at all.
TEST(DescritoresPCASP, AC)
{
    auto p = regras("AC", "2026");
    EXPECT_EQ(p->CamposContaCorrente(0, "A").toStringList(), QStringList({"UG", "BALCO"}));
    EXPECT_TRUE(p->CamposContaCorrente(0, "S").isValid());
    EXPECT_EQ(p->CamposContaCorrente(0, "S").toString(), "");
    EXPECT_EQ(p->CamposContaCorrente(0, "G").toString(), "");
    for (int t : {10, -1})
        EXPECT_FALSE(p->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_FALSE(p->CamposContaCorrente(1, "A2").isValid());
    // Descriptors 7 and 4 share their select text, and 9 and 8 share their keys. The comparison of
    // QVariants covers the type as well as the content.
    EXPECT_EQ(p->CamposContaCorrente(7, "S"), p->CamposContaCorrente(4, "S"));
    EXPECT_EQ(p->CamposContaCorrente(9, "A"), p->CamposContaCorrente(8, "A"));
    EXPECT_SQL(p->CamposContaCorrente(8, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO");
}

TEST(DescritoresPCASP, BA)
{
    EXPECT_EQ(regras("BA", "2016")->CamposContaCorrente(1, "A").toStringList(), QStringList({"UG", "BALCO", "ISF"}));
    EXPECT_EQ(regras("BA", "2015")->CamposContaCorrente(1, "A").toStringList(),
              QStringList({"UG", "BALCO", "FONGRUPO", "VINGRUPO", "VINCODIGO"}));
    // Descriptor 8 of BA has three layouts: 14 names in 2013, 16 in 2014 and 2015, and seven in
    // 2016. The two names added in 2014 stand at the end, so mid(14) returns just those.
    const QStringList k2015 = regras("BA", "2015")->CamposContaCorrente(8, "A").toStringList();
    EXPECT_EQ(k2015.size(), 16);
    EXPECT_EQ(k2015.mid(14), QStringList({"NUMEROATO", "TIPOATO"}));
    EXPECT_EQ(regras("BA", "2014")->CamposContaCorrente(8, "A").toStringList(), k2015);
    const QStringList k2013 = regras("BA", "2013")->CamposContaCorrente(8, "A").toStringList();
    EXPECT_EQ(k2013.size(), 14);
    EXPECT_EQ(k2013.last(), "DATA_XML");
    EXPECT_EQ(regras("BA", "2013")->CamposContaCorrente(35, "A"), regras("BA", "2015")->CamposContaCorrente(35, "A"));
    EXPECT_EQ(regras("BA", "2016")->CamposContaCorrente(8, "A").toStringList(),
              QStringList({"UG", "BALCO", "CODLO", "UO", "UE", "NDOC", "ANO_DOC"}));
    EXPECT_FALSE(regras("BA", "2016")->CamposContaCorrente(0, "A").isValid());
    EXPECT_FALSE(regras("BA", "2016")->CamposContaCorrente(19, "A").isValid());
    EXPECT_FALSE(regras("BA", "2015")->CamposContaCorrente(9, "A").isValid());
    EXPECT_FALSE(regras("BA", "2015")->CamposContaCorrente(26, "A").isValid());
    // Descriptor 99 answers with FICHA_DES in both exercises, although numbers such as 9 and 26 in
    // 2015 or 19 in 2016 have no answer. An upper limit on the number would cut it off.
    EXPECT_EQ(regras("BA", "2015")->CamposContaCorrente(99, "A").toStringList(), QStringList({"UG", "BALCO", "FICHA_DES"}));
    EXPECT_EQ(regras("BA", "2016")->CamposContaCorrente(99, "A").toStringList(), QStringList({"UG", "BALCO", "FICHA_DES"}));
    EXPECT_SQL(regras("BA", "2016")->CamposContaCorrente(9, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ISF");
    EXPECT_FALSE(regras("BA", "2016")->CamposContaCorrente(1, "G").isValid());
}

TEST(DescritoresPCASP, AM)
{
    // From 2025 the source is given by three columns instead of one. The select text leaves out
    // CODLO although the key list has it.
    EXPECT_EQ(regras("AM", "2024")->CamposContaCorrente(1, "A").toStringList(), QStringList({"UG", "CODLO", "FONCODIGO"}));
    EXPECT_EQ(regras("AM", "2025")->CamposContaCorrente(1, "A").toStringList(),
              QStringList({"UG", "CODLO", "FONINDUSO", "FONGRUPO", "FONCODIGO"}));
    EXPECT_SQL(regras("AM", "2025")->CamposContaCorrente(1, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO");
    // The key list of descriptor 2 starts with a source column, while its select starts with UG.
    // The order of the keys therefore cannot be used to read the select by position.
    EXPECT_EQ(regras("AM", "2024")->CamposContaCorrente(2, "A").toStringList().first(), "FONCODIGO");
    EXPECT_EQ(regras("AM", "2025")->CamposContaCorrente(2, "A").toStringList().first(), "FONINDUSO");
    EXPECT_TRUE(regras("AM", "2025")->CamposContaCorrente(2, "S").toString().startsWith("CONDIA_TCE.UG"));
    EXPECT_EQ(regras("AM", "2024")->CamposContaCorrente(5, "A").toStringList(), QStringList({"CODRE"}));
    // FICHA_DES from 8000 to 8999 gives '2' and anything else '1', null included, because an
    // unknown comparison falls to the ELSE. So 8500 gives '2' and 9000 gives '1'. The third
    // character of a category such as 3.1.90 is its second digit, 1.
    EXPECT_SQL(regras("AM", "2024")->CamposContaCorrente(19, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.FONCODIGO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, SUBSTRING(CONDIA_TCE.CDCATEC "
               "FROM 3 FOR 1), CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CASE WHEN FICHA_DES >= 8000 AND FICHA_DES < 9000 THEN "
               "'2' ELSE '1' END");
    EXPECT_SQL(regras("AM", "2024")->CamposContaCorrente(0, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, COALESCE(CONDIA_TCE.ISF, "
               "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF");
    EXPECT_FALSE(regras("AM", "2024")->CamposContaCorrente(0, "G").isValid());
    // Contract number and supplier data fall back to other columns when the entry has none, so the
    // statement must join DF_CONTR and DESFOR besides CONDIA_TCE.
    EXPECT_SQL(
        regras("AM", "2025")->CamposContaCorrente(13, "G").toString(),
        "CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO), CONDIA_TCE.ANO_CONTRATO, "
        "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, "
        "DF_CONTR.AUDESP_NUMERO), COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, DF_CONTR.NOME)");
    for (int t : {-1, 34})
        EXPECT_FALSE(regras("AM", "2024")->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_FALSE(regras("AM", "2024")->CamposContaCorrente(3, "TCES").isValid());
}

TEST(DescritoresPCASP, MG)
{
    const QStringList k11{"UG",         "BALCO",      "CDCATEC", "CODLO",     "CDFUNCAO", "CDSUBFUNCAO",
                          "CDPROGRAMA", "CDPROJATIV", "CDACAO",  "FONCODIGO", "VINGRUPO", "VINCODIGO"};
    EXPECT_EQ(regras("MG", "2020")->CamposContaCorrente(11, "A").toStringList(), k11);
    EXPECT_EQ(regras("MG", "2021")->CamposContaCorrente(11, "A").toStringList(), k11);
    // From position 9 the 2023 list has four source columns, where the older list had FONCODIGO,
    // VINGRUPO and VINCODIGO. mid(9, 4) checks exactly that stretch.
    const QStringList k11_23 = regras("MG", "2023")->CamposContaCorrente(11, "A").toStringList();
    EXPECT_EQ(k11_23.size(), 15);
    EXPECT_EQ(k11_23.mid(9, 4), QStringList({"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"}));

    // Descriptor 29 does not exist in 2020 for any of the five kinds. It has 5 names in 2022, 9 in
    // 2024 and 13 in 2025, so each of these exercises needs its own row.
    for (const char* k : {"A", "S", "G", "TCES", "TCEG"})
        EXPECT_FALSE(regras("MG", "2020")->CamposContaCorrente(29, k).isValid()) << k;
    EXPECT_EQ(regras("MG", "2022")->CamposContaCorrente(29, "A").toStringList(),
              QStringList({"UG", "BALCO", "FONCODIGO", "VINGRUPO", "ISF"}));
    EXPECT_EQ(regras("MG", "2024")->CamposContaCorrente(29, "A").toStringList().size(), 9);
    const QStringList k29 = regras("MG", "2025")->CamposContaCorrente(29, "A").toStringList();
    EXPECT_EQ(k29.size(), 13);
    EXPECT_EQ(k29.mid(3, 4), QStringList({"PROCESSO", "DTREF", "NUMEROATO", "ATO_DATA"}));

    // The court lists carry the object's fund-source expression (here MG 2023's).
    const QString ff = " CONDIA_TCE.fonINDUSO||CONDIA_TCE.fonGRUPO||CONDIA_TCE.foncodigo ";
    const QString t20_23 = regras("MG", "2023")->CamposContaCorrente(20, "TCES").toString();
    EXPECT_TRUE(t20_23.contains(ff + " AS FONTERECURSO")) << t20_23.toStdString();
    // The type of resource is worked out in the statement: an ANO_DOC that is null or equal to
    // CADCLI.MEXER gives '10000', any other year is put after a '2'. With MEXER 2023, a document
    // of 2021 gives '22021'. From 2024 the stored column is used instead.
    EXPECT_TRUE(normaliza(t20_23).endsWith(normaliza(
        "CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR (CONDIA_TCE.ANO_DOC IS NULL)) "
        "THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END AS TIPORECURSO")));
    EXPECT_TRUE(
        regras("MG", "2024")->CamposContaCorrente(20, "TCES").toString().endsWith("CONDIA_TCE.TIPO_RECURSO TIPORECURSO"));
    EXPECT_TRUE(regras("MG", "2023")->CamposContaCorrente(20, "TCEG").toString().endsWith(", CONDIA_TCE.TIPO_RECURSO"));
    EXPECT_TRUE(regras("MG", "2024")->CamposContaCorrente(20, "TCEG").toString().endsWith(", CONDIA_TCE.TIPO_RECURSO"));

    // The code joins the second digit of the padded FONCODIGO with the last two of the padded
    // VINGRUPO: '1' and '24' become '01' and '024' and give '124'. An empty text is first made
    // null, and then the whole result is null.
    const QString ff22 = "SUBSTRING(LPAD(nullif(CONDIA_TCE.foncodigo, ''), 2, '0') from 2 for 1) || "
                         "SUBSTRING(LPAD(nullif(CONDIA_TCE.vingrupo, ''), 3, '0') from 2 for 2)";
    // In 2021 the source is given only when ISF, with its fallback to the chart, is 'F'. In 2020
    // it is given for every entry.
    EXPECT_SQL(regras("MG", "2021")->CamposContaCorrente(16, "TCES").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
               "CASE WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN "
                   + ff22 + " ELSE NULL END AS FONTERECURSO");
    EXPECT_SQL(regras("MG", "2020")->CamposContaCorrente(16, "TCES").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
                   + ff22 + " AS FONTERECURSO");
    // G repeats the ISF expression without its alias and groups by the raw source columns, not by
    // the joined code shown in the select.
    EXPECT_SQL(regras("MG", "2020")->CamposContaCorrente(16, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), "
               "CONDIA_TCE.FONCODIGO, CONDIA_TCE.VINCODIGO, CONDIA_TCE.VINGRUPO");

    // Kind AP needs both the number and the exercise: descriptor 17 has it in 2023, but not in
    // 2022, and descriptor 16 has none.
    EXPECT_EQ(regras("MG", "2023")->CamposContaCorrente(17, "AP").toStringList(),
              QStringList({"UG", "BALCO", "ISF", "CONTA"}));
    EXPECT_FALSE(regras("MG", "2022")->CamposContaCorrente(17, "AP").isValid());
    EXPECT_FALSE(regras("MG", "2023")->CamposContaCorrente(16, "AP").isValid());
    EXPECT_FALSE(regras("MG", "2023")->CamposContaCorrente(14, "_G").isValid()) << "working lists are not answers";
    for (int t : {1, 5, 10})
        EXPECT_FALSE(regras("MG", "2023")->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_FALSE(regras("MG", "2022")->CamposContaCorrente(32, "A").isValid());
    for (const char* k : {"G", "TCES", "TCEG"})
        EXPECT_FALSE(regras("MG", "2023")->CamposContaCorrente(0, k).isValid()) << k;
    EXPECT_EQ(regras("MG", "2023")->CamposContaCorrente(0, "A").toStringList(), QStringList({"UG", "BALCO", "ISF"}));
    // The key list has four names and the select three columns, so the two cannot be matched by
    // position here either.
    EXPECT_EQ(regras("MG", "2020")->CamposContaCorrente(19, "A").toStringList().size(), 4);
    EXPECT_SQL(regras("MG", "2020")->CamposContaCorrente(19, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT");
    EXPECT_FALSE(regras("MG", "2020")->CamposContaCorrente(19, "tces").isValid());
    // std of MG: FONRO through the detail-default item, CDCATEC plain.
    EXPECT_TRUE(
        regras("MG", "2023")->CamposContaCorrente(18, "S").toString().contains("COALESCE(CONDIA_TCE.FONRO,0) AS FONRO"));
    EXPECT_TRUE(regras("MG", "2023")->CamposContaCorrente(11, "S").toString().contains("CONDIA_TCE.CDCATEC, "));
}

TEST(DescritoresPCASP, PAePB)
{
    auto pa = regras("PA", "2026");
    EXPECT_FALSE(pa->CamposContaCorrente(16, "A").isValid());
    EXPECT_FALSE(pa->CamposContaCorrente(19, "A").isValid());
    EXPECT_FALSE(pa->CamposContaCorrente(1, "G").isValid());
    // The two empty names at the end are part of the answer, so the list has six entries and a
    // caller that loops over it meets blank names.
    EXPECT_EQ(pa->CamposContaCorrente(7, "A").toStringList(), QStringList({"UG", "BALCO", "FORN_TIPO", "FORN_IDENT", "", ""}));
    EXPECT_EQ(pa->CamposContaCorrente(7, "S").toString(), "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT");
    EXPECT_SQL(pa->CamposContaCorrente(9, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF");
    EXPECT_EQ(pa->CamposContaCorrente(9, "A").toStringList().last(), "HISTOTCE");

    // The grouping text is an SQL literal, quotes included, so each row falls into the same group.
    EXPECT_EQ(regras("PB", "2026")->CamposContaCorrente(0, "G").toString(), "'Sem conta corrente'");
    EXPECT_EQ(regras("PB", "2021")->CamposContaCorrente(3, "G").toString(), "COALESCE(VINCODIGO.VINCODIGO_TCE, '00')");
    EXPECT_EQ(regras("PB", "2022")->CamposContaCorrente(3, "G").toString(), "CONDIA_TCE.FONCODIGO");
    // The 2016 form just removes the dots from the code. From 2017 a CASE treats codes that start
    // with 95 separately, so the exercise decides which form is used.
    EXPECT_EQ(regras("PB", "2016")->CamposContaCorrente(4, "G").toString(), "REPLACE(CONDIA_TCE.CODRE,'.','') ");
    EXPECT_TRUE(
        regras("PB", "2017")->CamposContaCorrente(4, "G").toString().startsWith("case  when CONDIA_TCE.CODRE like '95%'"));
    EXPECT_EQ(regras("PB", "2022")->CamposContaCorrente(4, "A").toStringList(),
              QStringList({"UG", "BALCO", "CODRE", "FONCODIGO"}));
    EXPECT_FALSE(regras("PB", "2026")->CamposContaCorrente(11, "A").isValid());
    // A year with a letter (the tables themselves; the object refuses such a year for PB): the rows
    // that do not read it still answer.
    ContextoDescritor ruim;
    ruim.exercicio = "20x2";
    // ResolveDescritor is called directly to get past the object. The exercise is converted only
    // when a row has to compare it: S of descriptor 3 does not depend on the year, while G changes
    // in 2022 and so must throw.
    EXPECT_SQL(ResolveDescritor("PB", 3, "S", ruim).toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO");
    EXPECT_THROW(ResolveDescritor("PB", 3, "G", ruim), ErroConversao);
    for (const char* k : {"a", "", "AS"})
        EXPECT_FALSE(regras("PB", "2026")->CamposContaCorrente(1, k).isValid()) << k;
}

TEST(DescritoresPCASP, PEPIePR)
{
    // The return type is written out so that the lambda gives back a QString of its own. The
    // checks fix four forms of the same grouping text, seen in 2014, 2015 to 2017, 2018 and 2021.
    auto g3 = [](const char* ano) -> QString { return regras("PE", ano)->CamposContaCorrente(3, "G").toString(); };
    EXPECT_TRUE(g3("2014").contains("VINCODIGO.VINCODIGO_TCE"));
    EXPECT_TRUE(g3("2015").contains("RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO"));
    EXPECT_EQ(g3("2017"), g3("2015"));
    EXPECT_TRUE(g3("2018").contains("substring(CONDIA_TCE.CODRE from 1 for 8)"));
    EXPECT_TRUE(g3("2021").contains("(CONDIA_TCE.FONRO)"));
    EXPECT_SQL(
        regras("PE", "2021")->CamposContaCorrente(5, "S").toString(),
        "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.FONRO");
    EXPECT_FALSE(regras("PE", "2026")->CamposContaCorrente(8, "A").isValid());

    auto pi = regras("PI", "2026");
    EXPECT_FALSE(pi->CamposContaCorrente(0, "G").isValid());
    EXPECT_FALSE(pi->CamposContaCorrente(22, "A").isValid());
    // Descriptor 15 gains one name in 2016, and so it reads the exercise. This is why the
    // unreadable year below makes 15 throw, even for the unknown kind X, while 14 answers
    // normally.
    EXPECT_EQ(regras("PI", "2015")->CamposContaCorrente(15, "A").toStringList().size(), 8);
    EXPECT_EQ(regras("PI", "2016")->CamposContaCorrente(15, "A").toStringList().size(), 9);
    EXPECT_TRUE(regras("PI", "2022")->CamposContaCorrente(2, "S").toString().contains("'111110100'"));
    EXPECT_TRUE(regras("PI", "2023")->CamposContaCorrente(2, "S").toString().contains("CONDIA_TCE.CONTA_TIPO = '5'"));
    EXPECT_TRUE(regras("PI", "2023")->CamposContaCorrente(2, "G").toString().contains("END AS CONTA_TIPO"));
    // "S less aliases": the CAST keeps its type, the aliases go.
    EXPECT_SQL(pi->CamposContaCorrente(5, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.FONINDUSO, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.FONRO, "
               "CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER)");
    // Two numbers share one select text, so a change to descriptor 5 also changes 6.
    EXPECT_EQ(pi->CamposContaCorrente(6, "S"), pi->CamposContaCorrente(5, "S"));
    EXPECT_SQL(pi->CamposContaCorrente(21, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    ContextoDescritor ruim;
    ruim.exercicio = "20x2";
    EXPECT_THROW(ResolveDescritor("PI", 15, "X", ruim), ErroConversao);
    EXPECT_NO_THROW(ResolveDescritor("PI", 14, "S", ruim));

    auto pr = regras("PR", "2026");
    for (int t : {2, 9, 14, 15})
        EXPECT_FALSE(pr->CamposContaCorrente(t, "G").isValid()) << t;
    for (int t : {1, 16})
        EXPECT_FALSE(pr->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_EQ(pr->CamposContaCorrente(0, "A").toStringList().size(), 3);
    // G has five columns although the key list has three names: the two earmark columns count for
    // the grouping but are not keys.
    EXPECT_SQL(pr->CamposContaCorrente(0, "G").toString(),
               "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, COALESCE(CONDIA_TCE.ISF, "
               "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
}

TEST(DescritoresPCASP, ROeRR)
{
    auto ro = [](const char* ano) { return regras("RO", ano); };
    const QStringList k16 = ro("2016")->CamposContaCorrente(1, "A").toStringList();
    EXPECT_EQ(k16.size(), 8);
    EXPECT_EQ(k16.mid(5), QStringList({"VINGRUPO", "VINCODIGO", "ISF"}));
    EXPECT_EQ(ro("2017")->CamposContaCorrente(1, "A").toStringList(), QStringList({"UG", "BALCO", "ISF"}));
    // In 2019 the numbers 9, 10, 11 and 13 reuse the select of 3, whereas 5, 7, 8 and 12 have no
    // answer. The same number can thus have its own layout, a shared one or none, depending on the
    // exercise.
    for (int t : {9, 10, 11, 13})
        EXPECT_EQ(ro("2019")->CamposContaCorrente(t, "S"), ro("2019")->CamposContaCorrente(3, "S")) << t;
    for (int t : {5, 7, 8, 12})
        EXPECT_FALSE(ro("2019")->CamposContaCorrente(t, "A").isValid()) << t;
    // Descriptor 5 has no answer in 2020, nine names in 2021 and MES as its last name in 2024. G
    // of descriptor 1 likewise appears in 2024 and is absent in 2023.
    EXPECT_FALSE(ro("2020")->CamposContaCorrente(5, "A").isValid());
    EXPECT_EQ(ro("2021")->CamposContaCorrente(5, "A").toStringList().size(), 9);
    EXPECT_EQ(ro("2024")->CamposContaCorrente(5, "A").toStringList().last(), "MES");
    EXPECT_SQL(ro("2021")->CamposContaCorrente(1, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, "
               "CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, CONDIA_TCE.CODRE");
    EXPECT_FALSE(ro("2023")->CamposContaCorrente(1, "G").isValid());
    EXPECT_SQL(
        ro("2024")->CamposContaCorrente(1, "G").toString(),
        "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONRO");
    for (const char* k : {"A", "S", "G"}) {
        EXPECT_FALSE(ro("2024")->CamposContaCorrente(25, k).isValid()) << k;
        EXPECT_FALSE(ro("2024")->CamposContaCorrente(28, k).isValid()) << k;
    }
    EXPECT_EQ(ro("2025")->CamposContaCorrente(25, "A").toStringList().size(), 8);
    EXPECT_EQ(ro("2025")->CamposContaCorrente(28, "A").toStringList().size(), 11);
    EXPECT_SQL(ro("2025")->CamposContaCorrente(28, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO_PNCP, CONDIA_TCE.ATO_ANO, CONDIA_TCE.NUMEROATO, "
               "CONDIA_TCE.TIPO_MOV, CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.PROCESSO, "
               "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT");
    for (int t : {10, 16, 21, 44})
        EXPECT_FALSE(ro("2024")->CamposContaCorrente(t, "A").isValid()) << t;
    EXPECT_FALSE(ro("2024")->CamposContaCorrente(0, "G").isValid());
    ContextoDescritor ruim;
    ruim.exercicio = "20x4";
    // For RO the year is read before the number and the kind, so a bad year throws even for a
    // descriptor 99 and a kind X that have no answer.
    EXPECT_THROW(ResolveDescritor("RO", 99, "X", ruim), ErroConversao);

    auto rr18 = regras("RR", "2018");
    EXPECT_EQ(rr18->CamposContaCorrente(1, "A").toStringList(), QStringList({"UG", "BALCO", "FONGRUPO", "ISF"}));
    // An empty text counts as missing: the code tries FONGRUPOTCE, then FONGRUPO, then 0, and only
    // then converts to a number. Without NULLIF an empty text would reach the cast.
    EXPECT_SQL(rr18->CamposContaCorrente(1, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, "
               "''), 0) AS INTEGER) AS FONGRUPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF");
    EXPECT_SQL(rr18->CamposContaCorrente(1, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), NULLIF(FONGRUPO.FONGRUPO, "
               "''), 0) AS INTEGER), COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    EXPECT_EQ(regras("RR", "2019")->CamposContaCorrente(1, "A").toStringList().size(), 7);
    EXPECT_EQ(regras("RR", "2026")->CamposContaCorrente(13, "A").toStringList().last(), "NDOC_TIPO");
    const QStringList k10 = regras("RR", "2026")->CamposContaCorrente(10, "A").toStringList();
    // ASSERT protects the reads at 5 and 7. ANO_DOC stands at both places, so indexOf would find
    // just the first one.
    ASSERT_EQ(k10.size(), 8);
    EXPECT_EQ(k10.at(5), "ANO_DOC");
    EXPECT_EQ(k10.at(7), "ANO_DOC");
    EXPECT_FALSE(regras("RR", "2026")->CamposContaCorrente(0, "G").isValid());
    EXPECT_FALSE(regras("RR", "2026")->CamposContaCorrente(22, "A").isValid());
    ruim.exercicio = "20x9";
    // For RR the year is read only by the rows that need it: descriptor 2 answers with a bad year
    // and descriptor 1 throws, since its key list changes in 2019.
    EXPECT_NO_THROW(ResolveDescritor("RR", 2, "S", ruim));
    EXPECT_THROW(ResolveDescritor("RR", 1, "A", ruim), ErroConversao);
}

TEST(DescritoresPCASP, SEeSPGO)
{
    auto se = regras("SE", "2026");
    EXPECT_SQL(se->CamposContaCorrente(0, "S").toString(), "CONDIA_TCE.UG, CONDIA_TCE.BALCO");
    EXPECT_FALSE(se->CamposContaCorrente(0, "G").isValid());
    EXPECT_SQL(se->CamposContaCorrente(21, "G").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)");
    EXPECT_EQ(se->CamposContaCorrente(2, "A").toStringList().size(), 8);
    // G is the select text without its aliases. The comma after END shows that just the alias was
    // removed and the CASE stayed whole.
    const QString g2 = se->CamposContaCorrente(2, "G").toString();
    EXPECT_FALSE(g2.contains(" AS CONTA_TIPO"));
    EXPECT_FALSE(g2.contains(" AS ISF"));
    EXPECT_TRUE(g2.contains("ELSE CONDIA_TCE.CONTA_TIPO END,"));
    EXPECT_FALSE(se->CamposContaCorrente(22, "A").isValid());
    ContextoDescritor ruim;
    ruim.exercicio = "20x6";
    EXPECT_NO_THROW(ResolveDescritor("SE", 2, "S", ruim));

    auto sp = [](const char* ano) { return regras("SP", ano); };
    for (int t = 0; t <= 38; ++t)
        EXPECT_FALSE(sp("2026")->CamposContaCorrente(t, "G").isValid()) << t;
    EXPECT_FALSE(sp("2026")->CamposContaCorrente(39, "A").isValid());
    EXPECT_FALSE(sp("2026")->CamposContaCorrente(-1, "S").isValid());
    // The lists of SP change in different exercises: descriptor 2 in 2018, 8 in 2014 and again
    // later, 30 in 2020 and 22 in 2021. One common year for the whole table would be wrong.
    EXPECT_EQ(sp("2017")->CamposContaCorrente(2, "A").toStringList().size(), 7);
    const QStringList k2 = sp("2018")->CamposContaCorrente(2, "A").toStringList();
    EXPECT_EQ(k2.size(), 11);
    EXPECT_EQ(k2.last(), "CA_COMPLETO");
    EXPECT_TRUE(sp("2018")->CamposContaCorrente(2, "S").toString().endsWith("CONDIA_TCE.VINCODIGO"));
    EXPECT_EQ(sp("2013")->CamposContaCorrente(8, "A").toStringList().size(), 14);
    EXPECT_EQ(sp("2014")->CamposContaCorrente(8, "A").toStringList().size(), 17);
    EXPECT_EQ(sp("2025")->CamposContaCorrente(8, "A").toStringList().last(), "TIPOATO");
    EXPECT_EQ(sp("2026")->CamposContaCorrente(8, "A").toStringList().size(), 19);
    EXPECT_NE(sp("2019")->CamposContaCorrente(30, "A"), sp("2020")->CamposContaCorrente(30, "A"));
    EXPECT_NE(sp("2020")->CamposContaCorrente(22, "A"), sp("2021")->CamposContaCorrente(22, "A"));
    // ANO_DOC stands twice in a row in the select, so a reader by position must count both
    // columns.
    EXPECT_SQL(sp("2026")->CamposContaCorrente(38, "S").toString(),
               "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.CONTR_GESTAO, "
               "CONDIA_TCE.ANO_CONTR_GESTAO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML");
    // GO is answered by the same table, not by the default descriptor.
    for (int t : {0, 2, 8, 30})
        EXPECT_EQ(regras("GO", "2026")->CamposContaCorrente(t, "A"), sp("2026")->CamposContaCorrente(t, "A")) << t;
    EXPECT_EQ(regras("GO", "2026")->CamposContaCorrente(5, "A").toStringList().size(), 7);
    ContextoDescritor ruim2;
    ruim2.exercicio = "20x6";
    // SP and GO share one table under the key SPGO. Descriptor 2 reads the year even for kind G,
    // which has no answer for a good year, so a bad one throws. Descriptor 3 does not need the
    // year and answers.
    EXPECT_THROW(ResolveDescritor("SPGO", 2, "G", ruim2), ErroConversao);
    EXPECT_NO_THROW(ResolveDescritor("SPGO", 3, "S", ruim2));
}

} // namespace teste_regras
