// The bank, debt, organ and law files of the 2020 layout on a real database
// (testdata/familias2020/familias.sql: the 2020 exercise of partition 3 beside a partition 4 that
// must never show): the files of March, 1 January and the planning load against goldens typed
// by hand from the 2020 field tables, with the findings of each run; each 2020 switch of these
// families turned back to the 2021 value, which the 2020 expectation must fail; the law's
// nature stored as "5" found for "05".
#include "support/modulogeracaoteste.h"
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadabancosteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_familias2020 {

namespace {

using TDmArqs2020Alterado = TModuloAlteradoTeste<&Ano2020>;

const QString Pasta = ORVEK_DADOS_TESTE("/familias2020/");
constexpr char Script[] = "familias.sql";
using Rodada = fbtest::RodadaBancosDoAno<2020, Pasta, Script>;

const QStringList ArquivosMarco = {QStringLiteral("AGENCIA"),
                                   QStringLiteral("CONCILIACAO_BANCARIA"),
                                   QStringLiteral("CONTA_BANCARIA_INAT_DOCUMENTO"),
                                   QStringLiteral("DECRETO"),
                                   QStringLiteral("DIVIDA_PUBLICA"),
                                   QStringLiteral("LEI"),
                                   QStringLiteral("MOVIMENTO_DIVIDA_PUBLICA")};

TEST(Familias2020, MarchsFilesAreTheGoldensWithTheirFindings)
{
    Rodada r;
    r.rodar<TAnoDoValor<Ano2020>>(TiposCarga::CargaMensal, "03", ArquivosMarco);
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : ArquivosMarco)
        r.conferir(QStringLiteral("mensal"), tag);
    // In the files' calling order. The contract whose number has a letter is a warning and
    // an empty number: the run goes on.
    const QStringList esperados = {
        "AGENCIA.0002|E|AGENCIA|2|Codigo do Banco não encontrado nas Tabela de Bancos do Aplic - Agência:7777",
        "CONCILIACAO_BANCARIA.0002|E|CONCILIACAO_BANCARIA|9|O Número do Documento referente a Conciliação Bancária "
        "de data \"20/03/2020\" e Conta \"600123-9\" não foi Informado e é Necessário para Tipos de Ocorrências 2,3,4,5.",
        "CONTRATO.ADITIVO.00001|A|DIVIDA_PUBLICA|3|Para Natureza de Contrato diferente de 1, o Numero do Contrato "
        "precisa ser informado.",
        "DIVIDA_PUBLICA.0001|E|DIVIDA_PUBLICA|3|O Número do Contrato da Divida Pública não pode ser vazio quando "
        "DVPB_ContratoTitulo for igual a 1. Código: \"3\"",
        "VERIF.LEI.00011|A|DIVIDA_PUBLICA|0|Lei Não Registrada: 46 Ano: 2020 Tipo: ",
        "DIVIDA_PUBLICA.0003|E|DIVIDA_PUBLICA|3|A Identificação do Tipo de Dívida Pública não pode ser vazio. "
        "Código: \"3\"",
        "DIVIDA_PUBLICA.0005|E|DIVIDA_PUBLICA|3|O Valor Autorizado por Lei não foi Informado. Código: \"3\"",
        "DIVIDA_PUBLICA.0008|E|DIVIDA_PUBLICA|3|O conteúdo do campo \"CONT_Tipo\" (\"\") não pertence ao intervalo "
        "de valores válidos (\"1...21\"). Código: \"3\"",
    };
    EXPECT_EQ(r.rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    // The law's PDF beside the files; none of the closed account's or the decree's.
    EXPECT_TRUE(r.existe(QStringLiteral("LEI13.PDF")));
    for (const char* nome : {"ENCERRAMENTO55.PDF", "CCBCOID_202003_00055.PDF", "DECRETO7.PDF", "DECR_202003_00001.PDF"})
        EXPECT_FALSE(r.existe(QString::fromLatin1(nome))) << nome;
}

TEST(Familias2020, FirstOfJanuarysReconciliationIsTheGolden)
{
    Rodada r;
    r.conferirArquivoDaCarga<TAnoDoValor<Ano2020>>(TiposCarga::CargaInicial, "00", QStringLiteral("CONCILIACAO_BANCARIA"),
                                                   QStringLiteral("inicial"));
}

TEST(Familias2020, PlanningOrgansAreTheGolden)
{
    Rodada r;
    r.conferirArquivoDaCarga<TAnoDoValor<Ano2020>>(TiposCarga::PecasPlanejamento, "00", QStringLiteral("ORGAO"),
                                                   QStringLiteral("planejamento"));
}

// Each 2020 switch of the families set back to its 2021 value: the file no longer matches
// its 2020 golden, or the run records the finding 2020 does without.
struct CasoChave
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    QString tipo;
    const char* mes;
    const char* tag;
    const char* pasta;
    const char* achado; // a finding the 2021 value records; nullptr: the file differs
};

void PrintTo(const CasoChave& c, std::ostream* os)
{
    *os << c.nome;
}

class Chave2020 : public ::testing::TestWithParam<CasoChave>
{};

TEST_P(Chave2020, TurnedBackTo2021FailsThe2020Expectation)
{
    const CasoChave& c = GetParam();
    // The case sets back what 2020 changed: the value then matches 2021's on that point.
    TAnoLayout v = Ano2020();
    c.mudanca(v);
    EXPECT_LT(DiferencasAnoLayout(Ano2021(), v).size(), DiferencasAnoLayout(Ano2021(), Ano2020()).size());

    Rodada r;
    TDmArqs2020Alterado::mudanca = c.mudanca;
    r.rodar<TDmArqs2020Alterado>(c.tipo, c.mes, {QString::fromLatin1(c.tag)});
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    if (c.achado)
        EXPECT_FALSE(r.achados(QString::fromLatin1(c.achado)).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    else
        EXPECT_FALSE(r.igualAoGabarito(QString::fromLatin1(c.pasta), QString::fromLatin1(c.tag)))
            << r.rodada.arquivo(QString::fromLatin1(c.tag) + QStringLiteral(".XML")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Chave2020,
    ::testing::Values(
        // The statement and reconciliation names in the layout.
        CasoChave{"layoutConciliacao", [](TAnoLayout& v) { v.familias.bancos.layoutConciliacao.clear(); },
                  TiposCarga::CargaMensal, "03", "CONCILIACAO_BANCARIA", "mensal", nullptr},
        // Account 7's ledger (500.00) against its reconciled balance (480.00).
        CasoChave{"conciliacaoConfereSaldos", [](TAnoLayout& v) { v.familias.bancos.conciliacaoConfereSaldos = true; },
                  TiposCarga::CargaMensal, "03", "CONCILIACAO_BANCARIA", "mensal", "CONCILIACAO_BANCARIA.0003"},
        // The reversed bank debit stays type 4 with -20.00.
        CasoChave{"conciliacaoCreditoNegativoComoOcorrencia2",
                  [](TAnoLayout& v) { v.familias.bancos.conciliacaoCreditoNegativoComoOcorrencia2 = false; },
                  TiposCarga::CargaMensal, "03", "CONCILIACAO_BANCARIA", "mensal", nullptr},
        // Type 131 takes its stored name ENCERRAMENTO55.PDF.
        CasoChave{"inatDocumentoSoNomePadrao", [](TAnoLayout& v) { v.familias.bancos.inatDocumentoSoNomePadrao = false; },
                  TiposCarga::CargaMensal, "03", "CONTA_BANCARIA_INAT_DOCUMENTO", "mensal", nullptr},
        // The interest commitment's payment as types 3 and 4.
        CasoChave{"movimentoComJurosEncargos", [](TAnoLayout& v) { v.familias.dividas.movimentoComJurosEncargos = true; },
                  TiposCarga::CargaMensal, "03", "MOVIMENTO_DIVIDA_PUBLICA", "mensal", nullptr},
        // The organ "Secretaria de Educação" in capitals, its accented letters too (EDUCACAO).
        CasoChave{"nomeOrgaoMaiusculasSoAscii", [](TAnoLayout& v) { v.familias.estrutura.nomeOrgaoMaiusculasSoAscii = false; },
                  TiposCarga::PecasPlanejamento, "00", "ORGAO", "planejamento", nullptr},
        // The court-module decree's name and place.
        CasoChave{"pdfDecretoMensal",
                  [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei; },
                  TiposCarga::CargaMensal, "03", "DECRETO", "mensal", nullptr}));

// At the modality's detail level only the credits bring a monthly decree, as the 2021 value
// has it: with the wider filter decree 8 of a transposition comes too.
TEST(Familias2020, AtTheModalityTheTranspositionBringsNoDecree)
{
    EXPECT_TRUE(Ano2020().familias.atos.decretoModalidadeSoCreditos);
    Rodada r;
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.atos.decretoModalidadeSoCreditos = false; };
    r.rodar<TDmArqs2020Alterado>(TiposCarga::CargaMensal, "03", {QStringLiteral("DECRETO")});
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_FALSE(r.igualAoGabarito(QStringLiteral("mensal"), QStringLiteral("DECRETO")))
        << r.rodada.arquivo(QStringLiteral("DECRETO.XML")).toStdString();
}

// The court-module decree of decree 7 under the 2021 value: its name, its place and its PDF.
TEST(Familias2020, The2021DecreeTakesTheCourtModulesDecree)
{
    Rodada r;
    TDmArqs2020Alterado::mudanca
        = [](TAnoLayout& v) { v.familias.atos.pdfDecretoMensal = TPdfDecretoMensal::NumeroEAnoDoDecretoEDaLei; };
    r.rodar<TDmArqs2020Alterado>(TiposCarga::CargaMensal, "03", {QStringLiteral("DECRETO")});
    TDmArqs2020Alterado::mudanca = nullptr;
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("DECRETO.XML"));
    EXPECT_TRUE(xml.contains("DECR_NomeArqPDF=\"DECRETO7.PDF\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("DECR_VeicComunicacao=\"JORNAL OFICIAL\"")) << xml.toStdString();
    EXPECT_TRUE(r.existe(QStringLiteral("DECRETO7.PDF")));
}

// A law registered with the nature "5" is the law of nature "05" the writers look for, in
// the 2020 module as in every other.
TEST(Familias2020, LawOfNatureStoredWithoutItsZeroIsFound)
{
    Rodada r;
    fb::Attachment att(r.db.params());
    TBaseGeracaoFb base(att);
    TLogGeracao log;
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.base = &base;
    ambiente.log = &log;
    ambiente.registro = &registro;
    ambiente.filtraDB = [](const QString& alias, const QString& conectivo) {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    const auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2020>>(ambiente);
    TDmArqs& m = *modulo;
    m.Arquivo().tag = QStringLiteral("LOA");
    const struct
    {
        const char* natureza;
        bool registrada;
    } casos[] = {{"'05'", true}, {"05", true}, {"'06'", false}};
    for (const auto& c : casos) {
        log.Recriar();
        EXPECT_EQ(m.VerificarLei(QStringLiteral("LOA"), QStringLiteral("12"), QStringLiteral("2020"), QStringLiteral("1"),
                                 QString::fromLatin1(c.natureza), true),
                  QStringLiteral("00012/2020"))
            << c.natureza;
        EXPECT_EQ(log.Quantidade(), c.registrada ? 0 : 1) << c.natureza;
    }
}

// Two departures from the 2020 layout on the 2020 module, in March: law 14/2020, whose stored
// court file name is blank, is named by the run and its position (the layout would send an empty
// name and save its PDF under the folder's own path); law 15/2020 alters 13/2020, which entity 2
// registers too, and the pair goes once (the layout's join gives it once per registration).
TEST(Familias2020, ABlankLawNameIsBuiltAndAnAlterationGoesOnce)
{
    const QString colunas
        = QStringLiteral("INSERT INTO ZOVEV_LEI (DB, CODIGO, EMPRESA, LEI_NUMERO, LEI_ANO, ESFERA, NATUREZA, DATACADASTRO, "
                         "LEI_ALTERA, LEI_NUMEROALT, LEI_ANOALT, LEI_TIPOALTERA, NOME_ARQDIGITAL_TCE) VALUES ");
    fbtest::RodadaGabarito r(Pasta + QString::fromLatin1(Script), Pasta, 2020,
                             {colunas
                                  + QStringLiteral("(3, 7, 1, '00014', '2020', '1 - FEDERAL', '01', "
                                                   "DATE '2020-03-12', 'N', NULL, NULL, NULL, '   ')"),
                              colunas
                                  + QStringLiteral("(3, 8, 1, '00015', '2020', '1 - FEDERAL', '01', "
                                                   "DATE '2020-03-15', 'S', '00013', '2020', '2 - ALTERA', NULL)"),
                              colunas
                                  + QStringLiteral("(3, 9, 2, '00013', '2020', '1 - FEDERAL', '06', "
                                                   "DATE '2019-12-01', 'N', NULL, NULL, NULL, NULL)")});
    r.rodar<TAnoDoValor<Ano2020>>(TiposCarga::CargaMensal, "03", {QStringLiteral("LEI"), QStringLiteral("LEI_ALTERADA")});
    ASSERT_TRUE(r.rodada.resultado);
    // March's laws of entity 1 in number order: 12, 13, 14 (the third) and 15.
    const QByteArray leis = r.rodada.arquivo(QStringLiteral("LEI.XML"));
    EXPECT_TRUE(leis.contains("<ROW LEI_Numero=\"00014/2020\" LEI_EsferaOrigem=\"1\" LEI_Altera=\"N\" "
                              "LEI_NomeArqPDF=\"LEI_202003_00003.PDF\"/>"))
        << leis.toStdString();
    const QByteArray alteradas = r.rodada.arquivo(QStringLiteral("LEI_ALTERADA.XML"));
    EXPECT_EQ(alteradas.count("<ROW "), 1) << alteradas.toStdString();
    EXPECT_TRUE(alteradas.contains("<ROW Lei_Numero=\"00013/2020\" Lei_NumeroAltera=\"00015/2020\" Lei_Tipo=\"2\"/>"))
        << alteradas.toStdString();
}

} // namespace

} // namespace teste_familias2020
