// The families' switches the 2024 layout sets, on real databases: the files whose
// 2024 bytes differ from 2025 against hand-written goldens (testdata/familias2024),
// the findings the layout raises or drops as tables of cases, and, for each switch,
// the same run with the switch set back to the 2025 value, which the 2024
// expectation must fail.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/familiasteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_familias2024 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/familias2024/");

using teste2024::ler;
using teste2024::Modulo2024Alterado;

using Carga = teste2024::CargaFixture;

// One run of the 2024 module (or of its altered twin) on a fresh database.
class Rodada2024 : public teste2024::RodadaFixture
{
public:
    explicit Rodada2024(const QString& script, const QStringList& extras = {})
        : RodadaFixture(QStringLiteral("2024"), script, extras)
    {
    }
};

void conferirGabarito(const fbtest::RodadaGeracao& rodada, const QString& subpasta, const QString& tag)
{
    teste2024::ConferirGabarito(rodada, Pasta, subpasta, tag);
}

// The load `c` by the 2024 module into `subpasta`, which must end well, and the run's files
// `tags` compared with the goldens there (call it under ASSERT_NO_FATAL_FAILURE).
void rodarContraGabaritos(Rodada2024& r, const teste2024::CargaFixture& c, const char* subpasta,
                          std::initializer_list<const char*> tags)
{
    r.rodar<TAnoDoValor<Ano2024>>(c, QString::fromLatin1(subpasta));
    ASSERT_TRUE(r.rodada.resultado);
    for (const char* tag : tags)
        conferirGabarito(r.rodada, QString::fromLatin1(subpasta), QString::fromLatin1(tag));
}

const Carga PrevidenciaInicial{"previdencia.sql",
                               TiposCarga::CargaInicial,
                               "00",
                               "3",
                               {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
                                QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS")},
                               {}};
const Carga PrevidenciaMarco{"previdencia.sql",
                             TiposCarga::CargaMensal,
                             "03",
                             "3",
                             {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
                              QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"), QStringLiteral("RPPS_PARCELAMENTO")},
                             {}};
const Carga Licitacoes = familiasteste::LicitacoesImediatasDe(2024, {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")});
const Carga CadastroMarco{"cadastro.sql", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("CADASTRO_GERAL")}, {}};
const Carga CadastroImediato{"cadastro.sql",
                             TiposCarga::EnvioImediato,
                             "00",
                             "1",
                             {QStringLiteral("CADASTRO_GERAL_SOCIO")},
                             {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2024")}}};

// ---- goldens ------------------------------------------------------------------

TEST(Previdencia2024, InitialAndMarchLoadsWriteTheGoldens)
{
    Rodada2024 r(Pasta + QStringLiteral("previdencia.sql"));
    ASSERT_NO_FATAL_FAILURE(rodarContraGabaritos(r, PrevidenciaInicial, "inicial",
                                                 {"RPPS_CONTRIB_PREVID_DEVIDO", "RPPS_APORTE_PERIODICO_INSCRIC"}));
    ASSERT_NO_FATAL_FAILURE(rodarContraGabaritos(r, PrevidenciaMarco, "mensal",
                                                 {"RPPS_CONTRIB_PREVID_DEVIDO", "RPPS_APORTE_PERIODICO_INSCRIC",
                                                  "RPPS_DESPESAS_ADMINISTRATIVAS", "RPPS_PARCELAMENTO"}));
    // The expense's PDF is only named: beside the files goes the instalment agreement's alone.
    QStringList escritos = QDir(r.rodada.saida).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(escritos.filter(QStringLiteral(".PDF"), Qt::CaseInsensitive), QStringList{"PARC_2024_0001.PDF"});
    EXPECT_TRUE(r.rodada.achados().filter(QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS")).isEmpty());
}

// The fund without a court code: March has two contribution-due records (types 1 and 2 of month
// 3), each warned of; with 2025's value the entity is warned of once. Both go under the entity code.
TEST(Previdencia2024, AnEntityWithoutCourtCodeIsWarnedOfForEachRecord)
{
    const QString aviso = QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO|A|RPPS_CONTRIB_PREVID_DEVIDO|0|O Código TCE/MT não "
                                         "está configurado para a Entidade: 3");
    const Carga devido{
        "previdencia.sql", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")}, {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        Rodada2024 r(Pasta + QStringLiteral("previdencia.sql"),
                     {QStringLiteral("UPDATE TABEMPRESA SET COD_TCE = NULL WHERE DB = 3 AND EMPRESA = 3")});
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.previdencia.avisoCodigoTcePorRegistro = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(devido, QStringLiteral("mensal"), mudanca)));
        EXPECT_EQ(r.achados(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")),
                  alterado ? QStringList({aviso}) : QStringList({aviso, aviso}));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO.XML"));
        EXPECT_EQ(p.count(R"(UG_CODIGO="3")"), 2) << p.toStdString();
    }
}

// A council kept under the fund's court code with a due of March of type 1: 2024 sums each
// entity's dues apart (two records of 40.40 and 9.60); with 2025's value one record of 50.00.
TEST(Previdencia2024, TheDuesOfEachEntityUnderOneCourtCodeApart)
{
    const Carga devido{
        "previdencia.sql", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")}, {}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        Rodada2024 r(Pasta + QStringLiteral("previdencia.sql"),
                     {QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, COD_TCE) "
                                     "VALUES (3, 5, 'CÂMARA MUNICIPAL', 2, '3333333')"),
                      QStringLiteral("INSERT INTO ZOVEV_RPPS_DEVIDO (PK_ZOVEV_RPPS_DEVIDO, DB, EMPRESA, EXERCICIO, MES, "
                                     "TIPO_CONTRIBUICAO, VALOR, MESCONTABILIZACAO) VALUES (6, 3, 5, 2024, 3, 1, 9.60, 3)")});
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.previdencia.devidoPorEntidade = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(devido, QStringLiteral("mensal"), mudanca)));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO.XML"));
        const char* chave
            = R"(TCONTRIB_CODIGO="1" UG_CODIGO="3333333" CPD_ExercicioContribuicao="2024" CPD_MESCOMPETENCIA="03" )";
        if (alterado) {
            EXPECT_EQ(p.count(chave), 1) << p.toStdString();
            EXPECT_TRUE(p.contains(QByteArray(chave).append(R"(CPD_VALOR="50.00")"))) << p.toStdString();
        } else {
            EXPECT_EQ(p.count(chave), 2) << p.toStdString();
            EXPECT_TRUE(p.contains(QByteArray(chave).append(R"(CPD_VALOR="40.40")"))) << p.toStdString();
            EXPECT_TRUE(p.contains(QByteArray(chave).append(R"(CPD_VALOR="9.60")"))) << p.toStdString();
        }
    }
}

// Bid 10 of the families' sample with a fourth item of 0.0049 x 0.91 = 0.004459: in 2024 each item's
// estimate is first taken to four places (0.0045) and then to three (0.005), so the bid's 101.705
// is sent as 101.71; with 2025's value (straight to three, 0.004) 101.704 goes as 101.70.
TEST(Licitacao2024, TheEstimateTakesEachItemToFourPlacesFirst)
{
    for (const bool em2025 : {false, true}) {
        SCOPED_TRACE(em2025 ? "2025's value" : "2024");
        const auto mudanca = MudancaSe(em2025, [](TAnoLayout& v) { v.familias.licitacao.estimativaQuatroCasasAntes = false; });
        QString erro;
        const QByteArray r
            = teste2024::AberturaComQuartoItem<TAnoDoValor<Ano2024>, Modulo2024Alterado>(erro, mudanca, "'P1', 0.0049, 0.91");
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_TRUE(r.contains(em2025 ? R"(PLIC_ValorEstimado="101.70")" : R"(PLIC_ValorEstimado="101.71")"))
            << r.toStdString();
    }
}

TEST(Licitacao2024, OpeningTakesTheBidDateAndAsksForNoDocument)
{
    Rodada2024 r(Pasta + QStringLiteral("licitacao.sql"));
    r.rodar<TAnoDoValor<Ano2024>>(Licitacoes, QStringLiteral("envio"));
    ASSERT_TRUE(r.rodada.resultado);
    conferirGabarito(r.rodada, QStringLiteral("envio"), QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"));
    conferirGabarito(r.rodada, QStringLiteral("envio"), QStringLiteral("PROCESSO_LICITATORIO"));
    EXPECT_EQ(r.achados(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.")), QStringList());
    EXPECT_EQ(r.achados(QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.")), QStringList());
    // An object of exactly ten characters is reported, one of eleven is not.
    EXPECT_EQ(r.achados(QStringLiteral("PROC_LICT_PLANEJAMENTO")),
              QStringList({"PROC_LICT_PLANEJAMENTO|A|PROC_LICIT_PLANEJAMENTO|0|Em Lancamento Manual > 14-Licitação > "
                           "14.03-Planejamento  : \"00000000004/2024\" "}));
}

TEST(Cadastro2024, RegistryAsksForTheMobileAndNotForTwoPartners)
{
    Rodada2024 r(Pasta + QStringLiteral("cadastro.sql"));
    r.rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");
    r.rodar<TAnoDoValor<Ano2024>>(CadastroMarco, QStringLiteral("marco"));
    EXPECT_EQ(r.achados(QStringLiteral("CADASTRO_GERAL")),
              QStringList({"CADASTRO_GERAL.00018|E|CADASTRO_GERAL|1|Para pessoa física, o Celular do Fornecedor n.º 1 "
                           "não pode ser vazio"}));
    // A limited company with a single partner: nothing to report.
    r.rodar<TAnoDoValor<Ano2024>>(CadastroImediato, QStringLiteral("envio"));
    EXPECT_EQ(r.achados(QStringLiteral("CADASTRO_GERAL_SOCIO")), QStringList());
    conferirGabarito(r.rodada, QStringLiteral("envio"), QStringLiteral("CADASTRO_GERAL_SOCIO"));
}

// A phone typed with its area code in parentheses and a dash before its last three digits: 2024
// sends it as typed without blanks, where 2025's rule punctuates its nine digits as a phone.
TEST(Cadastro2024, APhoneWithParenthesesIsSentAsTyped)
{
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's rule" : "2024");
        Rodada2024 r(Pasta + QStringLiteral("cadastro.sql"),
                     {QStringLiteral("UPDATE DESFOR SET TELEF = '(65) 3321-123', CELULAR = '(65)99988-776' "
                                     "WHERE DB = 3 AND CODIF = 1")});
        r.rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");
        if (alterado) {
            Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.cadastro.telefoneMascaradoPeloHifen = true; };
            r.rodar<Modulo2024Alterado>(CadastroMarco, QStringLiteral("marco"));
            Modulo2024Alterado::mudanca = nullptr;
        } else {
            r.rodar<TAnoDoValor<Ano2024>>(CadastroMarco, QStringLiteral("marco"));
        }
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML"));
        const QByteArray fones = alterado ? R"(CG_Fone="(06)5332-1123" CG_CelFone="(65)9998-8776")"
                                          : R"(CG_Fone="(65)3321-123" CG_CelFone="(65)99988-776")";
        EXPECT_TRUE(xml.contains(fones)) << xml.toStdString();
    }
}

// An NF-e key with a wrong check digit raises nothing in 2024; a blank one is still NOTA_FISCAL.00001.
TEST(NotaFiscal2024, OnlyAMissingKeyIsReported)
{
    const QString notas = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/notas/");
    Rodada2024 r(notas + QStringLiteral("notas.sql"),
                 {QStringLiteral("UPDATE NOTA SET NFE_CHAVE_ACESSO = '51260312345678000195550010000001231123456787' "
                                 "WHERE DB = 3 AND NUMSUB = 4")});
    r.rodada.ambiente.pastaDados = notas + QStringLiteral("dados/");
    r.rodar<TAnoDoValor<Ano2024>>({"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("NOTA_FISCAL")}, {}},
                                  QStringLiteral("marco"));
    const QStringList achados = r.achados(QStringLiteral("NOTA_FISCAL.0000"));
    EXPECT_TRUE(achados.filter(QStringLiteral("|4|")).isEmpty()) << achados.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(achados.filter(QStringLiteral("NOTA_FISCAL.00001")),
              QStringList({"NOTA_FISCAL.00001|E|NOTA_FISCAL|5|Número da NF-e não pode ser vazio (Empenho n.º 15/Liq: 5)"}));
}

// ---- each switch set back to 2025's fails the 2024 expectation ------------------------

struct CasoChave
{
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    const Carga* carga;
    const char* subpasta;
    // Holds on the 2024 run and must fail on the altered one.
    std::function<bool(const Rodada2024&)> esperado2024;
};

bool igualAoGabarito(const Rodada2024& r, const char* subpasta, const char* tag)
{
    return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML"))
           == ler(Pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + QString::fromLatin1(tag) + QStringLiteral(".XML"));
}

TEST(Chaves2024, EachSwitchSetBackTo2025FailsThe2024Expectation)
{
    const QList<CasoChave> casos = {
        {"aporteInicialExerciciosAnteriores",
         [](TAnoLayout& v) { v.familias.previdencia.aporteInicialExerciciosAnteriores = false; }, &PrevidenciaInicial,
         "inicial", [](const Rodada2024& r) { return igualAoGabarito(r, "inicial", "RPPS_APORTE_PERIODICO_INSCRIC"); }},
        {"complementoDaPrimeiraLinha", [](TAnoLayout& v) { v.familias.previdencia.complementoDaPrimeiraLinha = false; },
         &PrevidenciaInicial, "inicial",
         [](const Rodada2024& r) { return igualAoGabarito(r, "inicial", "RPPS_CONTRIB_PREVID_DEVIDO"); }},
        {"despesasSemAnexo", [](TAnoLayout& v) { v.familias.previdencia.despesasSemAnexo = false; }, &PrevidenciaMarco,
         "mensal", [](const Rodada2024& r) { return r.rodada.arquivo(QStringLiteral("DA_202403_01.PDF")).isEmpty(); }},
        {"leDataEdital", [](TAnoLayout& v) { v.politica.leDataEdital = true; }, &Licitacoes, "envio",
         [](const Rodada2024& r) { return igualAoGabarito(r, "envio", "PROC_LICIT_ABERTURA_RETIFIC"); }},
        {"layoutAbertura", [](TAnoLayout& v) { v.familias.licitacao.layoutAbertura.clear(); }, &Licitacoes, "envio",
         [](const Rodada2024& r) { return igualAoGabarito(r, "envio", "PROC_LICIT_ABERTURA_RETIFIC"); }},
        {"documentosObrigatorios", [](TAnoLayout& v) { v.familias.licitacao.documentosObrigatorios = true; }, &Licitacoes,
         "envio", [](const Rodada2024& r) { return r.achados(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.")).isEmpty(); }},
        {"tamanhoMinimoObjetoPlanejamento", [](TAnoLayout& v) { v.familias.licitacao.tamanhoMinimoObjetoPlanejamento = 10; },
         &Licitacoes, "envio",
         [](const Rodada2024& r) { return r.achados(QStringLiteral("PROC_LICT_PLANEJAMENTO")).size() == 1; }},
        {"exigeCelular", [](TAnoLayout& v) { v.familias.cadastro.exigeCelular = false; }, &CadastroMarco, "marco",
         [](const Rodada2024& r) { return r.achados(QStringLiteral("CADASTRO_GERAL.00018")).size() == 1; }},
        {"verificaSociosEr011", [](TAnoLayout& v) { v.familias.cadastro.verificaSociosEr011 = true; }, &CadastroImediato,
         "envio", [](const Rodada2024& r) { return r.achados(QStringLiteral("CADASTRO_GERAL_SOCIO")).isEmpty(); }},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            Rodada2024 r(Pasta + QString::fromLatin1(c.carga->script));
            r.rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");
            if (alterado) {
                Modulo2024Alterado::mudanca = c.mudar;
                r.rodar<Modulo2024Alterado>(*c.carga, QString::fromLatin1(c.subpasta));
                Modulo2024Alterado::mudanca = nullptr;
            } else {
                r.rodar<TAnoDoValor<Ano2024>>(*c.carga, QString::fromLatin1(c.subpasta));
            }
            ASSERT_TRUE(r.rodada.resultado);
            EXPECT_EQ(c.esperado2024(r), !alterado) << (alterado ? "altered" : "2024");
        }
    }

    // The NF-e key check: on, the wrong check digit is reported.
    const QString notas = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/notas/");
    Rodada2024 r(notas + QStringLiteral("notas.sql"),
                 {QStringLiteral("UPDATE NOTA SET NFE_CHAVE_ACESSO = '51260312345678000195550010000001231123456787' "
                                 "WHERE DB = 3 AND NUMSUB = 4")});
    r.rodada.ambiente.pastaDados = notas + QStringLiteral("dados/");
    Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.empenho.validarChaveNfe = true; };
    r.rodar<Modulo2024Alterado>({"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("NOTA_FISCAL")}, {}},
                                QStringLiteral("marco"));
    Modulo2024Alterado::mudanca = nullptr;
    EXPECT_EQ(r.achados(QStringLiteral("NOTA_FISCAL.0000")).filter(QStringLiteral("|4|")).size(), 1);
}

} // namespace

} // namespace teste_familias2024
