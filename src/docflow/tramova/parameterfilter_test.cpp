/*
 * Checks how search filters become query parameters and what shape generated identifiers have.
 * Most filter cases are rows of one parameterized test: a row's callback fills a new TFilters, and
 * the map from GetParams is compared with the expected one as a whole, so a surplus parameter
 * fails just like a missing one. The remaining tests cover the operator codes, lookup by field
 * name and the readable joining of values. Nothing here sends a request.
 */
#include "docflow/tramova/guidutils.h"
#include "docflow/tramova/parameterfilter.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_parameterfilter {

namespace {

// Every operator's code, as the service reads it.
TEST(TFilter, CadaCondicaoTemOCodigoDoServico)
{
    const QList<QPair<TCondicaoFiltro, QString>> codigos{
        {TCondicaoFiltro::IGUAL, "eq"},          {TCondicaoFiltro::MAIOR, "gt"},
        {TCondicaoFiltro::MAIOR_IGUAL, "ge"},    {TCondicaoFiltro::MENOR, "lt"},
        {TCondicaoFiltro::MENOR_IGUAL, "le"},    {TCondicaoFiltro::DIFERENTE, "ne"},
        {TCondicaoFiltro::INTERVALO, "gap"},     {TCondicaoFiltro::COMECE, "begin"},
        {TCondicaoFiltro::CONTENHA, "c"},        {TCondicaoFiltro::TERMINE, "eeq"},
        {TCondicaoFiltro::NAO_NULO, "nnull"},    {TCondicaoFiltro::NULO, "null"},
        {TCondicaoFiltro::SEQUENCIA, "seq"},     {TCondicaoFiltro::INTERVALO_NAO, "ngap"},
        {TCondicaoFiltro::COMECE_NAO, "nbegin"}, {TCondicaoFiltro::CONTENHA_NAO, "nc"},
        {TCondicaoFiltro::TERMINE_NAO, "neeq"},  {TCondicaoFiltro::SEQUENCIA_NAO, "nseq"},
        {TCondicaoFiltro::MES_IGUAL, "meq"},     {TCondicaoFiltro::ANO_IGUAL, "yeq"},
    };
    // Stops the test before the loop if a row was lost. A new operator needs its own row and a
    // higher count here.
    ASSERT_EQ(codigos.size(), 20);
    // The row index doubles as the expected enum value, so row order is part of the check:
    // INTERVALO is row 6, must convert to 6 and must give "gap". An enumerator inserted in the
    // middle shifts the later ones and fails here.
    for (int i = 0; i < codigos.size(); ++i) {
        EXPECT_EQ(int(codigos[i].first), i);
        EXPECT_EQ(CodigoCondicao(codigos[i].first), codigos[i].second) << i;
    }
}

// One case: filters built by a search screen and the query parameters they become.
struct CasoFiltro
{
    // Also used as the GoogleTest case name, so it must be unique and hold only ASCII letters,
    // digits or underscores.
    const char* nome;
    std::function<void(TFilters&)> montar;
    QMap<QString, QString> esperado;
    // Field names that GetParams must leave out. The default lets rows that ignore nothing omit
    // it.
    QStringList ignorar = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoFiltro. It makes a failure show the case name instead of a dump of the object's bytes.
void PrintTo(const CasoFiltro& caso, std::ostream* os)
{
    *os << caso.nome;
}

class FiltrosParaParametros : public ::testing::TestWithParam<CasoFiltro>
{};

TEST_P(FiltrosParaParametros, GeraOsParametrosDaConsulta)
{
    const CasoFiltro& caso = GetParam();
    TFilters filtros;
    caso.montar(filtros);
    EXPECT_EQ(filtros.GetParams(caso.ignorar), caso.esperado);
}

// An empty expected map means the condition is dropped altogether. That holds for blank text with
// IGUAL, while the null tests need no value and keep just field and code, as in "obs,nnull".
INSTANTIATE_TEST_SUITE_P(
    Casos, FiltrosParaParametros,
    ::testing::Values(
        CasoFiltro{"IgualVazioNaoEntra", [](TFilters& f) { f.AddIgual("assunto_fxo", QString()); }, {}},
        CasoFiltro{"IgualEmBrancoNaoEntra", [](TFilters& f) { f.AddIgual("assunto_fxo", QStringLiteral("   ")); }, {}},
        CasoFiltro{"NuloSemValor", [](TFilters& f) { f.AddNull("DTA_FIM_FXO"); }, {{"fields", "dta_fim_fxo,null"}}},
        CasoFiltro{"NaoNuloSemValor", [](TFilters& f) { f.AddNotNull("obs"); }, {{"fields", "obs,nnull"}}},
        CasoFiltro{"CampoEmMaiusculasViraMinusculas",
                   [](TFilters& f) { f.AddIgual("ASSUNTO_FXO", QStringLiteral("Ofício 12")); },
                   {{"fields", "assunto_fxo,eq,Ofício 12"}}},
        CasoFiltro{"IgualInteiro", [](TFilters& f) { f.AddIgual("id_fxo", 42); }, {{"fields", "id_fxo,eq,42"}}},
        CasoFiltro{"Intervalo",
                   [](TFilters& f) {
                       // Both bounds go into one condition, in the order given, after the code:
                       // "numero,gap,1,9".
                       f.AddIntervalo("numero", QStringList{"1", "9"});
                   },
                   {{"fields", "numero,gap,1,9"}}},
        CasoFiltro{"SequenciaNao",
                   [](TFilters& f) {
                       f.AddSequenciaNao("status", QStringList{"1", "2", "3"});
                   },
                   {{"fields", "status,nseq,1,2,3"}}},
        CasoFiltro{"DuasCondicoesNoMesmoParametro",
                   [](TFilters& f) {
                       // Conditions under the same parameter name share one entry, joined by ";"
                       // in the order they were added.
                       f.AddContenha("assunto", QStringLiteral("obra")).AddMaiorIgual("dta_inc", QStringLiteral("2026-01-01"));
                   },
                   {{"fields", "assunto,c,obra;dta_inc,ge,2026-01-01"}}},
        CasoFiltro{"ParametroProprio",
                   [](TFilters& f) { f.AddIgual("order", "campo", QStringLiteral("asc")).AddIgual("x", QStringLiteral("1")); },
                   {{"order", "campo,eq,asc"}, {"fields", "x,eq,1"}}},
        CasoFiltro{"ComandoComNumero",
                   [](TFilters& f) {
                       TFilter c = TFilter::NewCommand("pesquisa", TCondicaoFiltro::IGUAL, {"abc"});
                       // A command is identified by its number, so "3" takes the place of
                       // "pesquisa" in the text, and it goes under "commands" instead of "fields".
                       c.setFieldId(3);
                       f.Add(c);
                   },
                   {{"commands", "3,eq,abc"}}},
        CasoFiltro{"ComandoSemNumeroESemValorCai",
                   [](TFilters& f) { f.Add(TFilter::NewCommand("pesquisa", TCondicaoFiltro::IGUAL, {})); },
                   {}},
        CasoFiltro{"ValoresVaoSemEscape",
                   [](TFilters& f) { f.AddTermine("nome", QStringLiteral("a,b;c")); },
                   {{"fields", "nome,eeq,a,b;c"}}},
        CasoFiltro{"IgnoraSemDiferencaDeCaixa",
                   [](TFilters& f) { f.AddIgual("Assunto", QStringLiteral("x")).AddIgual("numero", QStringLiteral("7")); },
                   {{"fields", "numero,eq,7"}},
                   {"ASSUNTO"}}),
    [](const ::testing::TestParamInfo<CasoFiltro>& p) { return std::string(p.param.nome); });

TEST(TFilters, ProcuraPorNomeDeCampo)
{
    TFilters f;
    // Two conditions on one field, added in different case, show that lookup sees the stored
    // lowercase name and returns both.
    f.AddIgual("ASSUNTO", QStringLiteral("a")).AddContenha("assunto", QStringLiteral("b")).AddIgual("numero", 5);
    EXPECT_EQ(f.ParameterByName("assunto"), QStringLiteral("assunto,eq,a;assunto,c,b"));
    EXPECT_EQ(f.ParameterByName("outro"), QString());

    TFilter achado;
    // Must be an ASSERT, because achado is read right after and holds a found filter only on
    // success.
    ASSERT_TRUE(f.TryGetValue("numero", achado));
    EXPECT_EQ(achado.ToParams(), QStringLiteral("numero,eq,5"));
    EXPECT_FALSE(f.TryGetValue("NUMERO", achado)); // the name asked for is compared as given
}

TEST(TFilter, ValoresJuntosComVirgulaEEspaco)
{
    // GetValues joins with a comma and a space, unlike the query text, where the same list would
    // appear as "a,b".
    TFilter f = TFilter::New("x", TCondicaoFiltro::SEQUENCIA, QStringList{"a", "b"});
    EXPECT_EQ(f.GetValues(), QStringLiteral("a, b"));
    EXPECT_EQ(TFilter().ParamName(), QStringLiteral("fields"));
}

TEST(TGUIDUtils, IdentificadorECodigoDeAutenticidade)
{
    // The anchors demand the whole text: 32 uppercase hex digits, with no braces or hyphens.
    const QRegularExpression hex32(QStringLiteral("^[0-9A-F]{32}$"));
    const QRegularExpression hex16(QStringLiteral("^[0-9A-F]{16}$"));
    QSet<QString> vistos;
    for (int i = 0; i < 50; ++i) {
        const QString guid = TGUIDUtils::GetNewGUID();
        const QString codigo = TGUIDUtils::GetAuthenticityCode();
        EXPECT_TRUE(hex32.match(guid).hasMatch()) << guid.toStdString();
        EXPECT_TRUE(hex16.match(codigo).hasMatch()) << codigo.toStdString();
        vistos.insert(codigo);
    }
    // The set drops duplicates, so 50 entries mean that no authenticity code came up twice in the
    // 50 rounds.
    EXPECT_EQ(vistos.size(), 50);
}

} // namespace

} // namespace teste_parameterfilter
