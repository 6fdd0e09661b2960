// The budget, revenue forecast, alteration and LRF files of the 2020 layout on a real database
// (testdata/orcamento2020/orcamento.sql: the 2020 budget of partition 3 beside a partition 4
// that must never show): the planning load, March and January against goldens typed by hand
// from the 2020 field tables, with the findings and the estimates' PDFs; the project/activity
// from the run's option; then each of the year's switches turned back to the 2021 value, which
// the 2020 expectation must fail.
#include "support/orcamentoteste.h"
#include "support/fixturasqlteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "platform/fb/statement.h"

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento2020 {

namespace {

using orcamentoteste::AlertasMeta;
using orcamentoteste::Pedido;

const Pedido Planejamento{TiposCarga::PecasPlanejamento,
                          "00",
                          {QStringLiteral("LOA"), QStringLiteral("DOTACAO"), QStringLiteral("PREVISAO_RECEITA"),
                           QStringLiteral("LRF_ESTIMATIVA_IMPACTO")},
                          "planejamento"};
const Pedido Marco{TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_LOA")}, "marco"};
const Pedido Janeiro{TiposCarga::CargaMensal,
                     "01",
                     {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO"), QStringLiteral("LRF_META_ARRECADACAO"),
                      QStringLiteral("LRF_ESTIMATIVA_IMPACTO")},
                     "janeiro"};

class Rodada : public orcamentoteste::RodadaDoAno<2020, TAnoDoValor<Ano2020>>
{
public:
    using RodadaDoAno::RodadaDoAno;

    // The run with the form's choices ZeroADireitaNoProjetoAtividade and ZeroADireitaNaUnidade.
    void rodarComOpcao(const Pedido& pedido, const QString& zeroADireita, const QString& unidade = QString())
    {
        fbtest::PedidoGeracao p{pedido.tipo, QStringLiteral("1"), QString::fromLatin1(pedido.mes), pedido.arquivos};
        p.ano = QStringLiteral("2020");
        p.dia = p.mes == QLatin1String("00") ? QStringLiteral("00") : QStringLiteral("31");
        p.particao = 3;
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        p.valores.insert(QStringLiteral("ZeroADireitaNoProjetoAtividade"), zeroADireita);
        p.valores.insert(QStringLiteral("ZeroADireitaNaUnidade"), unidade);
        rodada.rodar<TAnoDoValor<Ano2020>>(db.params(), p, pasta.path(), QString());
    }

    // The findings of the codes beginning `prefixo`, as code|kind|file|record.
    QStringList achadosSemTexto(const QString& prefixo) const
    {
        QStringList l;
        for (const QString& a : achados(prefixo))
            l << a.section(QLatin1Char('|'), 0, 3);
        return l;
    }
};

QStringList Achados(const char* codigo, std::initializer_list<int> linhas)
{
    QStringList l;
    const QString c = QString::fromLatin1(codigo);
    for (int linha : linhas)
        l << QStringLiteral("%1|E|%2|%3").arg(c, c.section(QLatin1Char('.'), 0, 0)).arg(linha);
    return l;
}

// March's rows in query order (by the decree's law, then date): 1 D1's credit, 2 its movement
// without type, 3 its movement without kind of resources, 4 its change of source, 5 to 7 D2
// (no number), 8 D4 ("S/N"), 9 D3 (law 41 of nature 15, a warning of the law check with record 0).
QStringList AchadosMarco(bool d4SemDigito, bool d2SemNumero = true)
{
    QStringList l = Achados("ALTERACAO_LOA.00002", {2}) + Achados("ALTERACAO_LOA.00001", {3});
    if (d2SemNumero)
        l += Achados("ALTERACAO_LOA.00004", {5, 6, 7});
    if (d4SemDigito)
        l += Achados("ALTERACAO_LOA.00004", {8});
    return l;
}

TEST(Orcamento2020, EachLoadWritesItsGoldensFindingsAndPdfs)
{
    struct Caso
    {
        Pedido pedido;
        QStringList achados;
        QStringList leis;
        // The estimate's PDF beside the files, and its bytes.
        const char* pdf;
        QByteArray bytesPdf;
    };
    const QList<Caso> casos = {
        {Planejamento, {}, {}, "LRFEI_202000_00003.PDF", QByteArray("%PDF-1.4\n%3")},
        {Marco, AchadosMarco(true), {QStringLiteral("VERIF.LEI.00011|A|ALTERACAO_LOA|0")}, nullptr, {}},
        {Janeiro, AlertasMeta(), {}, "LRFEI_202001_00007.PDF", QByteArray("%PDF-1.4\n%7")},
    };
    orcamentoteste::ConferirCargas<Rodada, Caso>(casos, [](const Caso& c, Rodada& r) {
        if (c.pedido.subpasta == Marco.subpasta)
            EXPECT_EQ(r.achadosSemTexto(QStringLiteral("ALTERACAO_LOA")), c.achados);
        else if (c.pedido.subpasta == Janeiro.subpasta)
            EXPECT_EQ(r.achados(QStringLiteral("LRF_META_ARRECADACAO")), c.achados);
        else
            EXPECT_EQ(r.rodada.achados(), c.achados);
        EXPECT_EQ(r.achadosSemTexto(QStringLiteral("VERIF.LEI")), c.leis);
        if (c.pdf) {
            EXPECT_EQ(r.rodada.arquivo(QString::fromLatin1(c.pdf)), c.bytesPdf);
        }
    });
}

// The run's option builds the project/activity of every file alike: "S" the first character,
// "0" and the rest (2001 gives 20001, and 1001 gives 10001 though its court number is 11001);
// with the unit's option too, the summary code carries both.
TEST(Orcamento2020, TheOptionBuildsTheProjectActivityInEveryFile)
{
    struct Caso
    {
        Pedido pedido;
        const char* tag;
        // the unit's option
        const char* unidade;
        // PRAT_Numero="20001", PRAT_Numero="10001", and the texts the file holds then.
        int linha1e2, linha3;
        QList<QByteArray> contem;
    };
    const QList<Caso> casos = {
        {Planejamento,
         "DOTACAO",
         "",
         2,
         1,
         {"DOT_CodigoResumido=\"02.001.04.122.0001.20001.3.3.90.39.00.1.1.00.000100\"",
          "DOT_CodigoResumido=\"03.002.10.301.0002.10001.4.4.90.52.00.1.2.01.015000\""}},
        // the unit with "0" after it, in the field and in the summary code
        {Planejamento,
         "DOTACAO",
         "S",
         2,
         1,
         {"UNOR_Codigo=\"010\"", "DOT_CodigoResumido=\"02.010.04.122.0001.20001.3.3.90.30.01.2.1.5.999999\"",
          "DOT_CodigoResumido=\"03.020.10.301.0002.10001.4.4.90.52.00.1.2.01.015000\""}},
        {Marco, "ALTERACAO_LOA", "", 9, 0, {}},
        {Janeiro, "LRF_CRONOGRAMA_DESEMBOLSO", "", 24, 12, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.unidade);
        Rodada r;
        r.rodarComOpcao(c.pedido, QStringLiteral("S"), QString::fromLatin1(c.unidade));
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QString::fromLatin1(c.tag) + QStringLiteral(".XML"));
        EXPECT_EQ(xml.count("PRAT_Numero=\"20001\""), c.linha1e2) << xml.toStdString();
        EXPECT_EQ(xml.count("PRAT_Numero=\"10001\""), c.linha3);
        EXPECT_EQ(xml.count("11001"), 0);
        for (const QByteArray& t : c.contem)
            EXPECT_TRUE(xml.contains(t)) << t.toStdString();
    }
}

// Each of the year's differences turned back to the 2021 value: the run no longer writes the
// goldens, or raises other findings.
TEST(Orcamento2020, EverySwitchBackAtThe2021ValueFailsTheExpectation)
{
    const auto numeroDoTribunal = [](TAnoLayout& v) { v.politica.projetoAtividadePelaOpcao = false; };
    const QList<orcamentoteste::CasoTroca> casos = {
        // The court number of TABPROJATIV (11001), else 2001 as 20001.
        {"project/activity, planning", Planejamento, numeroDoTribunal, {QStringLiteral("DOTACAO")}},
        {"project/activity, March", Marco, numeroDoTribunal, {QStringLiteral("ALTERACAO_LOA")}},
        {"project/activity, January", Janeiro, numeroDoTribunal, {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO")}},
        // The movements without type or kind of resources left out.
        {"movements without type",
         Marco,
         [](TAnoLayout& v) { v.familias.orcamento.alteracaoSemTipoEnviada = false; },
         {QStringLiteral("ALTERACAO_LOA")}},
        // The bimesters of 0.00 left out.
        {"zero bimesters",
         Janeiro,
         [](TAnoLayout& v) { v.familias.orcamento.metaBimestreZeroEnviado = false; },
         {QStringLiteral("LRF_META_ARRECADACAO")}},
    };
    orcamentoteste::ConferirTrocas<Rodada>(casos);
    // A decree numbered "S/N" is reported only when a number without digits counts as missing;
    // D2 without number only when a blank number does (2022), never under the 2021 value, whose
    // reference "00000/2020" holds digits.
    const struct
    {
        const char* nome;
        TDecretoAlteracaoLoa verificacao;
        bool d2;
    } decretos[]
        = {{"2021", Ano2021().familias.orcamento.decretoAlteracaoLoa, false}, {"2022", TDecretoAlteracaoLoa::EmBranco, true}};
    for (const auto& d : decretos) {
        SCOPED_TRACE(d.nome);
        Rodada r;
        r.rodarTrocado(Marco, [&d](TAnoLayout& v) { v.familias.orcamento.decretoAlteracaoLoa = d.verificacao; });
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(r.achadosSemTexto(QStringLiteral("ALTERACAO_LOA")), AchadosMarco(false, d.d2));
    }
}

// LRF_CRONOGRAMA_DESEMBOLSO takes the whole source, its group too, from the allocation in force:
// line 1's group moved to 2 after its approval (DESDIS) is sent as 2 in its twelve months, beside
// line 3's own twelve (as 2021 sends it); the approved line's group (DESORC, the 2022 reading) keeps it 1.
TEST(Orcamento2020, DisbursementScheduleTakesTheSourceGroupOfTheAllocationInForce)
{
    const auto daDotacaoAtual
        = [](bool sim) { return [sim](TAnoLayout& v) { v.familias.orcamento.cronogramaGrupoDaDotacaoAtual = sim; }; };
    orcamentoteste::ConferirGruposDoCronograma<Rodada>(
        Janeiro, {{"2020", daDotacaoAtual(true), 12, 24}, {"2022", daDotacaoAtual(false), 24, 12}});
}

// PREVISAO_RECEITA's findings in the 2020 wording (2021's too): .00001 (no forecast) titled
// "Previsão de Receit" as .00002 is, and .00002's problem "esta divergentes"; the 2022 wording
// otherwise.
TEST(Orcamento2020, RevenueForecastFindingsKeepTheOlderWording)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        const char* codigo;
        bool curta;
        const char* titulo;
        const char* problema;
    };
    const QList<Caso> casos = {
        {"no forecast, 2020",
         {QStringLiteral("DELETE FROM PREREC WHERE DB = 3")},
         "PREVISAO_RECEITA.00001",
         true,
         "Previsão de Receit",
         "Previsão de Receita está sem lançamento e é necessário."},
        {"no forecast, 2022",
         {QStringLiteral("DELETE FROM PREREC WHERE DB = 3")},
         "PREVISAO_RECEITA.00001",
         false,
         "Previsão de Receita",
         "Previsão de Receita está sem lançamento e é necessário."},
        {"forecast against budget, 2020", orcamentoteste::MudancaTotalReceita, "PREVISAO_RECEITA.00002", true,
         "Previsão de Receit", "Receitas orçamentárias lançadas no periodo esta divergentes com a receita."},
        {"forecast against budget, 2022", orcamentoteste::MudancaTotalReceita, "PREVISAO_RECEITA.00002", false,
         "Previsão de Receit", "Receitas orçamentárias lançadas no periodo está divergentes com a receita."},
    };
    const Pedido previsao{TiposCarga::PecasPlanejamento, "00", {QStringLiteral("PREVISAO_RECEITA")}, "planejamento"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        r.rodarTrocado(previsao, [&c](TAnoLayout& v) { v.familias.orcamento.previsaoRedacaoCurta = c.curta; });
        ASSERT_TRUE(r.rodada.resultado);
        orcamentoteste::ConferirAchadosDoCodigo(r.rodada, c.codigo, QString::fromUtf8(c.titulo), nullptr, c.problema);
    }
}

// DOTACAO's monthly load lists an allocation created in the month only when the register of
// projects and activities holds its project/activity: of March's two new allocations, 20 (project
// 1001, registered) goes and 21 (project 2002, not in the register) does not; the 2021 reading
// sends both.
TEST(Orcamento2020, MonthlyAllocationsNeedARegisteredProjectActivity)
{
    const QStringList novas = {
        QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                       "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC, FONINDUSO, FONGRUPO, FONCODIGO, "
                       "FONRO) VALUES (20, 3, 1, 20, '03', '02', '10', '301', '0002', '1001', '3', '3', '90', '30', '00', "
                       "'N', 0, '1', '1', '00', '100')"),
        QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                       "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, DOTAC, FONINDUSO, FONGRUPO, FONCODIGO, "
                       "FONRO) VALUES (21, 3, 1, 21, '03', '02', '10', '301', '0002', '2002', '3', '3', '90', '36', '00', "
                       "'N', 0, '1', '1', '00', '100')"),
        QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) "
                       "VALUES (3, 1, 20, 'D1', DATE '2020-03-10', 5.00, '1', '4-Crédito Suplementar', "
                       "'2-Excesso de Arrecadação')"),
        QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) "
                       "VALUES (3, 1, 21, 'D1', DATE '2020-03-10', 6.00, '1', '4-Crédito Suplementar', "
                       "'2-Excesso de Arrecadação')"),
    };
    const Pedido marco{TiposCarga::CargaMensal, "03", {QStringLiteral("DOTACAO")}, "marco"};
    const QByteArray cadastrada = "DOT_CodigoResumido=\"03.002.10.301.0002.01001.3.3.90.30.00.1.1.00.000100\"";
    const QByteArray semCadastro = "DOT_CodigoResumido=\"03.002.10.301.0002.02002.3.3.90.36.00.1.1.00.000100\"";
    for (bool soCadastrado : {true, false}) {
        SCOPED_TRACE(soCadastrado);
        Rodada r(novas);
        r.rodarTrocado(marco, [soCadastrado](TAnoLayout& v) {
            v.familias.orcamento.dotacaoMensalSoComProjetoCadastrado = soCadastrado;
        });
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray dotacao = r.rodada.arquivo(QStringLiteral("DOTACAO.XML"));
        EXPECT_TRUE(dotacao.contains(cadastrada)) << dotacao.constData();
        EXPECT_EQ(dotacao.contains(semCadastro), !soCadastrado) << dotacao.constData();
        EXPECT_EQ(dotacao.count("<ROW "), soCadastrado ? 1 : 2);
    }
}

// The year's fixture is the budget fixtures' base, put in the exercise, with the year's own
// rows: the base's placeholders take the exercise and the year before, the base's own
// INPUT lines load the revenue accounts, and the 2020 decree D4 comes after the base's.
TEST(Orcamento2020, TheFixtureIsTheSharedBaseForTheExerciseWithTheYearsOwnRows)
{
    EXPECT_EQ(fbtest::PreencherAno(QStringLiteral("DATE '@ANO@-03-10', '@ANO_ANTERIOR@'"), 2020),
              QStringLiteral("DATE '2020-03-10', '2019'"));
    fbtest::TempDatabase db;
    fb::Attachment att(db.params());
    fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/orcamento2020/orcamento.sql"), 2020);
    fb::Transaction tr(att);
    const auto lista = [&tr](const char* sql) {
        fb::Statement st(tr, QString::fromLatin1(sql));
        st.execute();
        QStringList l;
        while (st.fetch())
            l << st.value(0).toString();
        return l;
    };
    EXPECT_EQ(lista("SELECT MEXER FROM CADCLI ORDER BY DB"), QStringList({"2020", "2020"}));
    EXPECT_EQ(lista("SELECT DTLEI FROM PARAMORC ORDER BY PK_PARAMORC"), QStringList({"2019-12-10", "2019-12-01"}));
    EXPECT_EQ(lista("SELECT DECRETO || ' ' || DTLAN FROM CADDECRETO WHERE DB = 3 ORDER BY PK_CADDECRETO"),
              QStringList({"D1 2020-03-10", "D2 2020-03-15", "D3 2020-03-20", "D4 2020-03-25"}));
    EXPECT_EQ(lista("SELECT COUNT(*) FROM RECTAB WHERE DB = 4"), QStringList({"7"}));
    EXPECT_EQ(lista("SELECT COUNT(*) FROM PREREC WHERE DB = 3"), QStringList({"3"}));
}

} // namespace

} // namespace teste_orcamento2020
