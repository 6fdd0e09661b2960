// The families' switches the 2023 layout sets, on real databases of two partitions
// (testdata/familias2023): the files whose 2023 bytes differ from 2024 against
// hand-written goldens, the findings the layout raises or drops as one table of
// cases, what the immediate-send load writes to the database (only the run's bids
// marked sent; a run that fails after the bid files keeps no mark, number, name or
// counter), and, for each switch, the same run with the switch set back to the
// 2024 value, which the 2023 expectation must fail.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2023/dmarqs2023.h"
#include "support/moduloalteradoteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/familiasteste.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_familias2023 {

namespace {

// The 2023 module with one change of its value.
using TDmArqs2023Alterado = TModuloAlteradoTeste<&Ano2023>;

const QString Pasta = ORVEK_DADOS_TESTE("/familias2023/");

using teste2024::ler;

using Carga = teste2024::CargaFixture;

// One run of the 2023 module (or of its altered twin) on a fresh database of the load's script.
class Rodada2023 : public teste2024::RodadaFixture
{
public:
    explicit Rodada2023(const Carga& c, const QStringList& extras = {})
        : RodadaFixture(QStringLiteral("2023"), Pasta + QString::fromLatin1(c.script), extras)
    {
    }

    // The rows of a query as "a|b|c" lines (NULL for a null).
    QStringList linhas(const QString& sql) const { return fbtest::LinhasDaConsulta(db.params(), sql); }
};

void conferirGabarito(const fbtest::RodadaGeracao& rodada, const QString& subpasta, const char* tag)
{
    teste2024::ConferirGabarito(rodada, Pasta, subpasta, QString::fromLatin1(tag));
}

bool igualAoGabarito(const Rodada2023& r, const char* subpasta, const char* tag)
{
    return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML"))
           == ler(Pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + QString::fromLatin1(tag) + QStringLiteral(".XML"));
}

const Carga PrevidenciaInicial{"previdencia.sql",
                               TiposCarga::CargaInicial,
                               "00",
                               "3",
                               {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC")},
                               {}};
const Carga PrevidenciaMarco{
    "previdencia.sql", TiposCarga::CargaMensal, "03", "3", {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")}, {}};
const Carga Despesa{
    "despesa.sql", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO"), QStringLiteral("NOTA_FISCAL")}, {}};
// Every commitment event of the month with its number and type summed (50: +60 and -60).
const Carga DespesaGlobal{
    "despesa.sql", TiposCarga::CargaMensal,     "03",
    "1",           {QStringLiteral("EMPENHO")}, {{QStringLiteral("TratarEmpenhoGlobal"), QStringLiteral("S")}}};
const Carga Cadastro = familiasteste::CadastroDoMes("03");
const Carga CadastroImediato = familiasteste::CadastroImediatoDe(2023);
const Carga Licitacoes = familiasteste::LicitacoesImediatasDe(
    2023, {QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
           QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")});

// ---- goldens ------------------------------------------------------------------

TEST(Previdencia2023, DuesOfTheMonthAndEarlierPeriodicContributions)
{
    Rodada2023 r(PrevidenciaInicial);
    r.rodar<TAnoDoValor<Ano2023>>(PrevidenciaInicial, QStringLiteral("inicial"));
    ASSERT_TRUE(r.rodada.resultado);
    conferirGabarito(r.rodada, QStringLiteral("inicial"), "RPPS_CONTRIB_PREVID_DEVIDO");
    conferirGabarito(r.rodada, QStringLiteral("inicial"), "RPPS_APORTE_PERIODICO_INSCRIC");

    r.rodar<TAnoDoValor<Ano2023>>(PrevidenciaMarco, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado);
    conferirGabarito(r.rodada, QStringLiteral("mensal"), "RPPS_CONTRIB_PREVID_DEVIDO");
    EXPECT_EQ(r.rodada.achados(), QStringList());
}

// The immediate-send registry: the bid's bidder, not the supplier of its released quotation.
TEST(Cadastro2023, TheImmediateSendRegistryHasTheBiddersOnly)
{
    Rodada2023 r(CadastroImediato);
    r.rodar<TAnoDoValor<Ano2023>>(CadastroImediato, QStringLiteral("envio"));
    ASSERT_TRUE(r.rodada.resultado);
    conferirGabarito(r.rodada, QStringLiteral("envio"), "CADASTRO_GERAL");
}

TEST(Despesa2023, CommitmentsFollowThe2023Layout)
{
    Rodada2023 r(Despesa);
    r.rodar<TAnoDoValor<Ano2023>>(Despesa, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado);
    conferirGabarito(r.rodada, QStringLiteral("mensal"), "EMPENHO");
}

TEST(Licitacao2023, RetifiedOpeningAndBiddingPlansWriteTheGoldens)
{
    Rodada2023 r(Licitacoes);
    r.rodar<TAnoDoValor<Ano2023>>(Licitacoes, QStringLiteral("envio"));
    ASSERT_TRUE(r.rodada.resultado);
    for (const char* tag : {"PROC_LICIT_ABERTURA_RETIFIC", "PROCESSO_LICITATORIO", "PROC_LICIT_PLANEJAMENTO",
                            "PROC_LICIT_PLANEJAMENTO_SITUACAO", "PROC_LICIT_PLANEJAMENTO_DOCUMENTO"})
        conferirGabarito(r.rodada, QStringLiteral("envio"), tag);
    // Each plan record's PDF beside the files, the document's from its own row.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PLICP_12_2023.PDF")), QByteArray("%PDF-1.4 plano 12"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PLICPS_12_2023.PDF")), QByteArray("%PDF-1.4 situacao 15"));
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PLICPDOC_12_2023.PDF")), QByteArray("%PDF-1.4 documento do plano"));
}

// ---- findings ------------------------------------------------------------------

struct CasoAchado
{
    const char* nome;
    const Carga* carga;
    const char* prefixo;   // the findings compared
    QStringList esperados; // "code|kind|file|line|problem"
};

void PrintTo(const CasoAchado& c, std::ostream* os)
{
    *os << c.nome;
}

class Achados2023 : public ::testing::TestWithParam<CasoAchado>
{};

TEST_P(Achados2023, TheLayoutRaisesItsOwnFindingsOnly)
{
    const CasoAchado& c = GetParam();
    Rodada2023 r(*c.carga);
    if (c.carga == &Cadastro)
        r.rodada.ambiente.pathAplic = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");
    r.rodar<TAnoDoValor<Ano2023>>(*c.carga, QString::fromLatin1(c.nome));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_EQ(r.achados(QString::fromLatin1(c.prefixo)).join(QLatin1Char('\n')).toStdString(),
              c.esperados.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Achados2023,
    ::testing::Values(
        // Grounds 2 and 3 need no bid, 49 has one; 48 (ground 1) has none: the warning DES35.
        CasoAchado{"des35",
                   &Despesa,
                   "EMPENHO.",
                   {"EMPENHO.00004|A|EMPENHO|3|Se EMP_FundamentoCompraDireta for diferente de 2, 3, 4, 49, 50 ou 59; "
                    "EMP_FundamentoCompraDireta: 1) "}},
        // 50's rows of the month sum to nothing: the 2023 layout has no value error.
        CasoAchado{"valorZero",
                   &DespesaGlobal,
                   "EMPENHO.",
                   {"EMPENHO.00004|A|EMPENHO|3|Se EMP_FundamentoCompraDireta for diferente de 2, 3, 4, 49, 50 ou 59; "
                    "EMP_FundamentoCompraDireta: 1) "}},
        // The key without digit is reported, the key with a wrong check digit is not.
        CasoAchado{"notaFiscal",
                   &Despesa,
                   "NOTA_FISCAL.0000",
                   {"NOTA_FISCAL.00001|E|NOTA_FISCAL|2|Número da NF-e não pode ser vazio (Empenho n.º 45/Liq: 2)"}},
        // The person without mobile (.00018); the company without type or nationality is not reported.
        CasoAchado{"cadastro",
                   &Cadastro,
                   "CADASTRO_GERAL",
                   {"CADASTRO_GERAL.00018|E|CADASTRO_GERAL|1|Para pessoa física, o Celular do Fornecedor n.º 1 não "
                    "pode ser vazio"}},
        CasoAchado{"socios", &CadastroImediato, "CADASTRO_GERAL_SOCIO", {}},
        // The opening without the documents it must have published, and the situations: nothing.
        CasoAchado{"abertura", &Licitacoes, "PROC_LICIT_ABERTURA_RETIFIC.", {}},
        CasoAchado{"situacao", &Licitacoes, "PROCESSO_LICITATORIO_SITUACAO.", {}},
        // Nine characters are reported, ten are not.
        CasoAchado{"planejamento",
                   &Licitacoes,
                   "PROC_LICT_PLANEJAMENTO",
                   {"PROC_LICT_PLANEJAMENTO|A|PROC_LICIT_PLANEJAMENTO|0|Em Lancamento Manual > 14-Licitação > "
                    "14.03-Planejamento  : \"000000012/2023\" "}}),
    [](const ::testing::TestParamInfo<CasoAchado>& i) { return std::string(i.param.nome); });

// The warning's hint names the commitment and its year.
TEST(Achados2023, Des35HintNamesTheCommitment)
{
    Rodada2023 r(Despesa);
    r.rodar<TAnoDoValor<Ano2023>>(Despesa, QStringLiteral("mensal"));
    QStringList achados;
    for (const TRegistroLog& l : r.rodada.log.Registros())
        if (l.erro == QLatin1String("EMPENHO.00004"))
            achados << l.descricao + QLatin1Char('|') + l.solucao;
    EXPECT_EQ(achados, QStringList{QStringLiteral("Validação DES35|É obrigatório informar os campos PLIC_Numero e "
                                                  "MLIC_Codigo ( Campos referente a Licitação no Empenho )\r( Verificar "
                                                  "Empenho: 48/2023) ")});
}

// ---- what the immediate-send load writes to the database ---------------------------

const QString Marcas = QStringLiteral("SELECT DB, NUMLIC, ENVIOTCE FROM CADLIC ORDER BY DB, NUMLIC");
const QString Documento = QStringLiteral("SELECT NUMERODOCUMENTO_TCE, NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 3 "
                                         "AND ID_DOC = 300");
const QString Contador = QStringLiteral("SELECT COUNT(*) FROM PR_SEQGERENCIA");

TEST(Envio2023, OnlyTheRunsBidsAreMarkedSentWithTheirDocumentsNumbered)
{
    Rodada2023 r(Licitacoes);
    r.rodar<TAnoDoValor<Ano2023>>(Licitacoes, QStringLiteral("envio"));
    ASSERT_TRUE(r.rodada.resultado);
    // Partition 4's bid of the same day stays unsent.
    EXPECT_EQ(r.linhas(Marcas), QStringList({"3|30|S", "3|31|S", "4|32|NULL"}));
    const QStringList documento = r.linhas(Documento);
    ASSERT_EQ(documento.size(), 1);
    EXPECT_FALSE(documento.first().contains(QStringLiteral("NULL"))) << documento.first().toStdString();
    EXPECT_EQ(r.linhas(Contador), QStringList{"1"});
}

TEST(Envio2023, ARunFailingAfterTheBidFilesKeepsNoMarkNumberNameOrCounter)
{
    Rodada2023 r(Licitacoes);
    r.rodada.ambiente.aoPonto = [](const QString& ponto) {
        if (ponto == QLatin1String("gatilhos desligados"))
            throw std::runtime_error("queda simulada");
    };
    r.rodar<TAnoDoValor<Ano2023>>(Licitacoes, QStringLiteral("envio"));
    EXPECT_FALSE(r.rodada.resultado);
    EXPECT_EQ(r.linhas(Marcas), QStringList({"3|30|NULL", "3|31|S", "4|32|NULL"}));
    EXPECT_EQ(r.linhas(Documento), QStringList{"NULL|NULL"});
    EXPECT_EQ(r.linhas(Contador), QStringList{"0"});
}

// ---- each switch set back to 2024's fails the 2023 expectation ------------------------

// Each holds on the 2023 run and must fail on the altered one.
using CasoChave = familiasteste::CasoChave<Rodada2023>;

TEST(Chaves2023, EachSwitchSetBackTo2024FailsThe2023Expectation)
{
    const auto des35 = [](const Rodada2023& r) {
        return r.achados(QStringLiteral("EMPENHO.00004|A|")).size() == 1
               && r.achados(QStringLiteral("EMPENHO.00004|E|")).isEmpty();
    };
    const QList<CasoChave> casos = {
        {"achadoDes35", [](TAnoLayout& v) { v.familias.empenho.achadoDes35 = false; }, &DespesaGlobal, "mensal", des35},
        {"numeroPlanoNoveDigitos", [](TAnoLayout& v) { v.familias.licitacao.numeroPlanoNoveDigitos = false; }, &Licitacoes,
         "envio", [](const Rodada2023& r) { return igualAoGabarito(r, "envio", "PROC_LICIT_PLANEJAMENTO_SITUACAO"); }},
        {"layoutPlanejamentoDocumento", [](TAnoLayout& v) { v.familias.licitacao.layoutPlanejamentoDocumento.clear(); },
         &Licitacoes, "envio",
         [](const Rodada2023& r) { return igualAoGabarito(r, "envio", "PROC_LICIT_PLANEJAMENTO_DOCUMENTO"); }},
        {"tamanhoMinimoObjetoPlanejamento", [](TAnoLayout& v) { v.familias.licitacao.tamanhoMinimoObjetoPlanejamento = 11; },
         &Licitacoes, "envio",
         [](const Rodada2023& r) { return r.achados(QStringLiteral("PROC_LICT_PLANEJAMENTO")).size() == 1; }},
        {"fornecedoresDasCotacoes", [](TAnoLayout& v) { v.familias.cadastro.fornecedoresDasCotacoes = true; },
         &CadastroImediato, "envio", [](const Rodada2023& r) { return igualAoGabarito(r, "envio", "CADASTRO_GERAL"); }},
        {"justificativaSoComplementar", [](TAnoLayout& v) { v.familias.previdencia.justificativaSoComplementar = false; },
         &PrevidenciaMarco, "mensal",
         [](const Rodada2023& r) { return igualAoGabarito(r, "mensal", "RPPS_CONTRIB_PREVID_DEVIDO"); }},
        {"devidoSemMesContabilizacao", [](TAnoLayout& v) { v.familias.previdencia.devidoSemMesContabilizacao = false; },
         &PrevidenciaMarco, "mensal",
         [](const Rodada2023& r) { return igualAoGabarito(r, "mensal", "RPPS_CONTRIB_PREVID_DEVIDO"); }},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2023>, TDmArqs2023Alterado>(casos);
}

} // namespace

} // namespace teste_familias2023
