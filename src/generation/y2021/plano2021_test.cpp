// The plan, strategic-plan, decree and organ files of the 2021 layout on a real database
// (testdata/plano2021/plano.sql: the plan 2018-2021 in its fourth year, registered twice as
// first enacted, the budget of 2021, a March decree, programme 0001 under two plan
// programmes): goldens typed by hand from the 2021 field tables and read back by the
// independent reader, and each switch of the year set back to the 2022 value, which the 2021
// expectation must fail.
#include "support/caminhosteste.h"
#include "support/moduloalteradoteste.h"
#include "support/planoteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2021 {

namespace {

using planoteste::mensal;
using planoteste::Pedido;
using planoteste::planejamento;

class Rodada : public planoteste::Rodada<TAnoDoValor<Ano2021>>
{
public:
    explicit Rodada(const QStringList& mudancas = {})
        : planoteste::Rodada<TAnoDoValor<Ano2021>>(ORVEK_DADOS_TESTE("/plano2021/"), 2021, mudancas)
    {
    }
};

TEST(Plano2021, PlanningLoadWritesThePlanTheProgrammesCategoriesTheGuidelinesTheOrgansAndTheLaws)
{
    const QStringList arquivos = {QStringLiteral("PPA"), tagsplano::Categorias, QStringLiteral("LDO"),
                                  QStringLiteral("ORGAO"), QStringLiteral("LEI")};
    Rodada r;
    r.rodar(planejamento(arquivos));
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : arquivos)
        r.conferir(QStringLiteral("planejamento"), tag);
    // The budget law's PDF under the name its record carries; the federal law has none.
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("LEI_202100_00001.PDF")});
    EXPECT_TRUE(r.achados(QStringLiteral("LEI.")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    // Action 2's 2021 has neither value nor goal: left out with its warning.
    EXPECT_EQ(r.achados(QStringLiteral("PPA..00001")).size(), 1) << r.rodada.achados().join('\n').toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();

    // The plan is registered twice as first enacted: the goals still end with the plan in
    // force, on 31/12/2021, and the run goes on.
    Rodada m;
    m.rodar(planejamento({QStringLiteral("PLANO_ESTRATEGICO_META")}));
    ASSERT_TRUE(m.rodada.resultado);
    const QByteArray metas = m.rodada.arquivo(QStringLiteral("PLANO_ESTRATEGICO_META.XML"));
    EXPECT_EQ(metas.count("<ROW "), 3) << metas.toStdString();
    EXPECT_EQ(metas.count("META_DataFinal=\"31/12/2021\""), 3) << metas.toStdString();
}

// The goals end on 31 December of the plan law's fourth year: ANOINI + 3 of the partition's
// first-enacted plan law (MODULO 'PPA', TIPO_LANC 'NV'), whatever the layout year's plan; with
// two such laws, the plan in force (ANOFIM '2099') that the guidelines read, where a single-row
// sub-select would stop the run; without one the date is empty. The fixture registers laws 1
// (2018) and 3 (2019) of partition 3, both in force.
TEST(Plano2021, TheGoalsEndWithThePlanLawsFourthYear)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        const char* fim;
    };
    const QString soLei3 = QStringLiteral("DELETE FROM PPA_CADASTRO WHERE DB = 3 AND CODLEI = 1");
    const Caso casos[] = {
        {"both in force: the first registered", {}, "31/12/2021"},
        {"law 3 alone, from 2019", {soLei3}, "31/12/2022"},
        {"law 1 ended in 2021, law 3 in force",
         {QStringLiteral("UPDATE PPA_CADASTRO SET ANOFIM = '2021' WHERE DB = 3 AND CODLEI = 1")},
         "31/12/2022"},
        {"no plan law",
         {QStringLiteral("DELETE FROM PPA_CADASTRO WHERE DB = 3 AND MODULO = 'PPA' AND TIPO_LANC = 'NV'")},
         "00/00/0000"},
        {"law 3 alone, without first year",
         {soLei3, QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = NULL WHERE DB = 3 AND CODLEI = 3")},
         "00/00/0000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        r.rodar(planejamento({QStringLiteral("PLANO_ESTRATEGICO_META")}));
        ASSERT_TRUE(r.rodada.resultado);
        const QByteArray metas = r.rodada.arquivo(QStringLiteral("PLANO_ESTRATEGICO_META.XML"));
        EXPECT_EQ(metas.count("<ROW "), 3) << metas.toStdString();
        EXPECT_EQ(metas.count(QByteArray("META_DataFinal=\"").append(c.fim).append('"')), 3) << metas.toStdString();
    }
}

TEST(Plano2021, MarchWritesTheDecreeWithItsPdfAndTheIncludedProgrammesFourthYear)
{
    Rodada r;
    r.rodar(mensal("03", {tagsplano::Decreto, tagsplano::Categorias}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), tagsplano::Decreto);
    r.conferir(QStringLiteral("marco"), tagsplano::Categorias);
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files),
              QStringList{QStringLiteral("DECR_202103_00001.PDF")});
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("DECR_202103_00001.PDF")), QByteArray::fromHex("255044462D312E340A25454F460A"));
}

// March's programme 0004 (plan law 21 of 10/03) with an approved line of 100.00 and two of its
// lines changed in the month (10.00 and 5.00): the value is the approved allocation once plus
// the month's changes, 115.00 (the layout's sum over the changed lines would give 215.00).
TEST(Plano2021, TheMonthsProgrammeCarriesItsApprovedAllocationOnce)
{
    Rodada r({QStringLiteral("INSERT INTO DESORC (DB, EMPRESA, FICHA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, "
                             "PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONINDUSO, FONGRUPO, FONCODIGO, DOTAC) "
                             "VALUES (3, 1, 9, 1, '02', '01', '12', '361', '0004', '1004', '3', '3', '90', '30', '0', "
                             "'1', '500', 100.00)"),
              QStringLiteral("INSERT INTO DESDIS (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                             "CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, EXTRA, CREDITO, DOTAC, FONINDUSO, "
                             "FONGRUPO, FONCODIGO, DT_INSERIR) VALUES (3, 1, 8, '02', '01', '12', '361', '0004', '1004', "
                             "'3', '3', '90', '39', '00', 'N', 'ES', 0, '0', '1', '500', '2021-03-21')"),
              QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DTLAN, TIPO, VALOR, IE, TIPO_MS) "
                             "VALUES (3, 1, 7, DATE '2021-03-22', 'AL', 10.00, '2', '2-ESPECIAL')"),
              QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DTLAN, TIPO, VALOR, IE, TIPO_MS) "
                             "VALUES (3, 1, 8, DATE '2021-03-23', 'AL', 5.00, '2', '2-ESPECIAL')")});
    r.rodar(mensal("03", {QStringLiteral("PROGRAMA")}));
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray programas = r.rodada.arquivo(QStringLiteral("PROGRAMA.XML"));
    EXPECT_EQ(programas.count("<ROW "), 1) << programas.toStdString();
    EXPECT_TRUE(programas.contains("PRG_Codigo=\"0004\"")) << programas.toStdString();
    EXPECT_TRUE(programas.contains("PRG_ValorFinanceiro=\"115.00\"")) << programas.toStdString();
}

// Programme 0002 registered a second time in the plan under the same plan law (800 of 2017):
// the planning load sends it once, at its approved allocation 20.00 + 5.50 + 0.00 = 25.50 (the
// layout's sum over the plan rows would send 51.00).
TEST(Plano2021, AProgrammeRegisteredTwiceUnderOneLawCarriesItsApprovedAllocationOnce)
{
    Rodada r({QStringLiteral("INSERT INTO PPA_PROGRAMA (DB, CODPROG, PROGRAMA, PPA, LDO, TIPO_LANC, CODLEI) "
                             "VALUES (3, 12, '0002', 'S', 'N', 'IN', 1)")});
    r.rodar(planejamento({QStringLiteral("PROGRAMA")}));
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray programas = r.rodada.arquivo(QStringLiteral("PROGRAMA.XML"));
    EXPECT_EQ(programas.count("PRG_Codigo=\"0002\""), 1) << programas.toStdString();
    EXPECT_TRUE(programas.contains("PRG_ValorFinanceiro=\"25.50\"")) << programas.toStdString();
    EXPECT_FALSE(programas.contains("PRG_ValorFinanceiro=\"51.00\"")) << programas.toStdString();
}

// At the detail level of the modality only the movements of the credits ("1-" to "4-") bring
// their decree: a second March decree 8 whose one movement is of the case's kind is listed
// beside decree 7 at the level of the element, and at the modality only for a credit.
TEST(Plano2021, AtTheModalityOnlyTheCreditsBringTheirDecree)
{
    struct Caso
    {
        const char* tipoMs;
        const char* ie;
        bool naModalidade;
    };
    const QList<Caso> casos = {
        {"4-ESPECIAL", "2", true},        {"2-EXTRAORDINARIO", "3", true}, {"9-TRANSPOSICAO", "9", false},
        {"10-TRANSFERENCIA", "9", false}, {"5-DETALHAMENTO", "9", false},  {"7-FONTE", "7", false},
        {"1 SUPLEMENTAR", "2", false},
    };
    for (const Caso& c : casos)
        for (const char* nivel : {"M", "E"}) {
            const bool comDecreto8 = c.naModalidade || QLatin1String(nivel) == QLatin1String("E");
            SCOPED_TRACE(std::string(c.tipoMs) + " at " + nivel);
            Rodada r({QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = '%1' WHERE DB = 3").arg(QLatin1String(nivel)),
                      QStringLiteral("INSERT INTO CADDECRETO (PK_CADDECRETO, DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI) "
                                     "VALUES (2, 3, '101', '8', DATE '2021-03-10', '20', DATE '2021-03-01')"),
                      QStringLiteral("INSERT INTO DESALD (DB, EMPRESA, FICHA, DECRETO, DTLAN, VALOR, IE, TIPO_MS) "
                                     "VALUES (3, 1, 1, '101', DATE '2021-03-10', 80.00, '%1', '%2')")
                          .arg(QLatin1String(c.ie), QLatin1String(c.tipoMs))});
            r.rodar(mensal("03", {tagsplano::Decreto}));
            ASSERT_TRUE(r.rodada.resultado);
            const QByteArray xml = r.rodada.arquivo(QStringLiteral("DECRETO.XML"));
            EXPECT_EQ(xml.count("<ROW "), comDecreto8 ? 2 : 1) << xml.toStdString();
            EXPECT_TRUE(xml.contains("DECR_Numero=\"00007/2021\"")) << xml.toStdString();
            EXPECT_EQ(xml.contains("DECR_Numero=\"00008/2021\""), comDecreto8) << xml.toStdString();
        }
}

// A document row of ZOVEV_DOCDIVERSOS (partition 3, entity 1, no PDF stored).
QString documento(int codigo, const char* tipo, const char* numero, const char* exercicio, const char* mes,
                  const char* publicacao)
{
    return QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                          "DD_MESCOMPETENCIA, TDD_CODIGO, DD_NOMEARQPDF, LCPUBL_CODIGO, DDP_TIPOPUBLICACAO, "
                          "DDP_DATAPUBLIC, DDP_LOCALPUBLICACAO, DDP_NUMDIARIO, DDP_PAGINA, DDP_NOMEARQPDF) "
                          "VALUES (3, %1, 1, '%2', '%3', '%4', '%5', '130', '', %6)")
        .arg(QString::number(codigo), QLatin1String(tipo), QLatin1String(numero), QLatin1String(exercicio),
             QLatin1String(mes), QLatin1String(publicacao));
}

// A publication row of ZOVEV_DOCDIVERSOS (partition 3, entity 1, document type 130, of the
// monthly load of 2021): its competence month, place, both date columns, gazette, page and
// the publication's PDF (name and stored bytes).
QString publicacao(int codigo, const char* numero, const char* mes, const char* resto)
{
    return QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                          "DD_MESCOMPETENCIA, TDD_CODIGO, DD_NOMEARQPDF, LCPUBL_CODIGO, DDP_TIPOPUBLICACAO, "
                          "DDP_DATAPUBLIC, DDP_DATAPUBLICACAO, DDP_LOCALPUBLICACAO, DDP_NUMDIARIO, DDP_PAGINA, "
                          "DDP_NOMEARQPDF, ARQDIGITAL2) "
                          "VALUES (3, %1, 1, 'CARGA MENSAL', '%2', '2021', '%3', '130', '', %4)")
        .arg(QString::number(codigo), QLatin1String(numero), QLatin1String(mes), QLatin1String(resto));
}

// March's publications: one on the town hall's board (place 0) dated by its text 15/03/2021
// though the date column holds 01/03; one in the official gazette (place 3) whose date only
// the date column holds, so it goes without date, with its gazette, pages and PDF; one of
// competence "03" in a newspaper (place 1, no gazette or pages), taken as March's as the
// document file takes it, with its PDF.
const QStringList Publicacoes
    = {publicacao(901, "010/2021", "3", "0, 1, DATE '2021-03-01', '15/03/2021', 'MURAL DA PREFEITURA', '55', 4, '', NULL"),
       publicacao(902, "011/2021", "3",
                  "3, 1, DATE '2021-03-20', NULL, 'DIARIO OFICIAL', '1234', 12, 'DDP_202103_00902.PDF', 'publicacao 902'"),
       publicacao(905, "012/2021", "03",
                  "1, 1, NULL, '25/03/2021', 'JORNAL DA CIDADE', NULL, NULL, 'DDP_202103_00905.PDF', 'publicacao 905'")};

// What March's publication file and folder hold, as the 2021 file has them.
bool publicacoesDeMarco(const Rodada& r)
{
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO.XML"));
    const QStringList pdfs = QDir(r.rodada.saida).entryList({QStringLiteral("DDP_*")}, QDir::Files);
    QFile pdf(r.rodada.saida + QStringLiteral("DDP_202103_00902.PDF"));
    const bool conteudo = pdf.open(QIODevice::ReadOnly) && pdf.readAll() == "publicacao 902";
    QFile pdf905(r.rodada.saida + QStringLiteral("DDP_202103_00905.PDF"));
    const bool conteudo905 = pdf905.open(QIODevice::ReadOnly) && pdf905.readAll() == "publicacao 905";
    return r.rodada.resultado && xml.count("<ROW ") == 3
           && xml.contains("<ROW DD_Exercicio=\"2021\" DD_MesCompetencia=\"3\" DD_Numero=\"010/2021\" "
                           "LCPUBL_Codigo=\"0\" DDP_TipoPublicacao=\"1\" DDP_DataPublicacao=\"15/03/2021\" "
                           "DDP_LocalPublicacao=\"MURAL DA PREFEITURA\"/>")
           && xml.contains("<ROW DD_Exercicio=\"2021\" DD_MesCompetencia=\"3\" DD_Numero=\"011/2021\" "
                           "LCPUBL_Codigo=\"3\" DDP_TipoPublicacao=\"1\" DDP_LocalPublicacao=\"DIARIO OFICIAL\" "
                           "DDP_NumDiario=\"1234\" DDP_Pagina=\"12\" DDP_PaginaFinal=\"12\" "
                           "DDP_NomeArqPDF=\"DDP_202103_00902.PDF\"/>")
           && xml.contains("<ROW DD_Exercicio=\"2021\" DD_MesCompetencia=\"3\" DD_Numero=\"012/2021\" "
                           "LCPUBL_Codigo=\"1\" DDP_TipoPublicacao=\"1\" DDP_DataPublicacao=\"25/03/2021\" "
                           "DDP_LocalPublicacao=\"JORNAL DA CIDADE\" DDP_NomeArqPDF=\"DDP_202103_00905.PDF\"/>")
           && pdfs == QStringList({QStringLiteral("DDP_202103_00902.PDF"), QStringLiteral("DDP_202103_00905.PDF")})
           && conteudo && conteudo905;
}

TEST(Plano2021, PublicationsOfTheMonthInBothFormsDatedByTheirText)
{
    Rodada r(Publicacoes);
    r.rodar(mensal("03", {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")}));
    ASSERT_TRUE(r.rodada.resultado);
    EXPECT_TRUE(publicacoesDeMarco(r)) << r.rodada.arquivo(QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO.XML")).toStdString()
                                       << QDir(r.rodada.saida).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_TRUE(r.achados(QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")).isEmpty())
        << r.rodada.achados().join('\n').toStdString();

    // The 2022 rule: the date column first (010/2021 dated 01/03/2021, 011/2021 20/03/2021).
    Rodada t(Publicacoes);
    t.rodarTrocado(mensal("03", {QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")}),
                   [](TAnoLayout& v) { v.familias.atos.publicacaoPelaDataPublic = true; });
    ASSERT_TRUE(t.rodada.resultado);
    EXPECT_FALSE(publicacoesDeMarco(t));
}

// The legislative decree's load sends the documents of its own exercise: the one registered
// under 2019, the exercise the decree judged, stays out.
TEST(Plano2021, TheLegislativeDecreesDocumentsAreThoseOfTheExercise)
{
    Rodada r({documento(903, "DECRETO LEGISLATIVO", "DL-01/2021", "2021", "24", "NULL, NULL, NULL, NULL, NULL, NULL, NULL"),
              documento(904, "DECRETO LEGISLATIVO", "DL-07/2019", "2019", "24", "NULL, NULL, NULL, NULL, NULL, NULL, NULL")});
    r.rodar(Pedido{TiposCarga::DecretoLegislativo, "00", {QStringLiteral("DOCUMENTO_DIVERSO")}});
    ASSERT_TRUE(r.rodada.resultado);
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("DOCUMENTO_DIVERSO.XML"));
    EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ROW DD_Exercicio=\"2021\" DD_MesCompetencia=\"24\" DD_Numero=\"DL-01/2021\" "
                             "TDD_Codigo=\"130\"/>"))
        << xml.toStdString();
}

// January's guidelines: the first-enacted actions in force at the month's end, without values.
TEST(Plano2021, JanuaryWritesTheGuidelinesActionsWithoutValues)
{
    Rodada r;
    r.rodar(mensal("01", {QStringLiteral("LDO")}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("janeiro"), QStringLiteral("LDO"));
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// March's guidelines alteration of the exercise's plan year only, and the impact estimate
// with its stored PDF under the record's name.
TEST(Plano2021, MarchWritesTheGuidelinesAlterationOfTheYearAndTheEstimateWithItsPdf)
{
    const QString alteracao = QStringLiteral("ALTERACAO_LDO");
    const QString estimativa = QStringLiteral("LRF_ESTIMATIVA_IMPACTO");
    Rodada r;
    r.rodar(mensal("03", {alteracao, estimativa}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), alteracao);
    r.conferir(QStringLiteral("marco"), estimativa);
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("LRFEI_202103_00012.PDF")),
              QByteArray::fromHex("255044462D312E340A25204C524645490A2525454F460A"));
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// The activity 2001 registered twice in the partition (the same court number): the
// guidelines' actions, the plan and the month's guidelines alteration count each action
// once, as their goldens hold them.
TEST(Plano2021, AnActivityRegisteredTwiceCountsItsActionsOnce)
{
    const QStringList duplicada = {QStringLiteral("INSERT INTO TABPROJATIV (DB, PROJATIV, PROJATIV_TCE, NOME, TIPO) "
                                                  "VALUES (3, '2001', '12345', 'Manutenção do gabinete', '2')")};
    Rodada r(duplicada);
    r.rodar(planejamento({QStringLiteral("LDO"), QStringLiteral("PPA")}));
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("LDO"));
    r.conferir(QStringLiteral("planejamento"), QStringLiteral("PPA"));
    Rodada m(duplicada);
    m.rodar(mensal("03", {QStringLiteral("ALTERACAO_LDO")}));
    ASSERT_TRUE(m.rodada.resultado);
    m.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LDO"));
}

// A law the fiscal goals cannot send, or an LDO year outside the plan: the error, no file
// (an older one removed) and the run goes on with the next file; the risks' required types
// are whole codes (10 and 12 are neither 1 nor 2).
TEST(Plano2021, WhatTheGuidelinesCannotSendIsAnErrorAndTheRunGoesOn)
{
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        QStringList arquivos; // the first is the one that counts, the second must be written
        QStringList esperado; // code|kind|file|line|problem
        bool escrito;         // whether the first is written
    };
    const QString metaFiscal = QStringLiteral("LDO_AMF_META_FISCAL");
    const QString renuncia = QStringLiteral("LDO_AMF_RENUNCIA_REC_AUMEN_DES");
    const QString riscos = QStringLiteral("LDO_ARF_PASSIVO_RISCOS");
    const QString leiLdo = QStringLiteral("UPDATE PPA_CADASTRO SET LEI = '%1' WHERE CODLEI = 10 AND DB = 3");
    // The type check follows the walk of the fixture's nine risks: its findings name the last row.
    const QString semTipo = QStringLiteral("LDO_ARF_PASSIVO_RISCOS.00002|E|LDO_ARF_PASSIVO_RISCOS|9|LDO Passivo Riscos "
                                           "esta sem lançamento de TIPO \"%1\" e é necessário.");
    const QList<Caso> casos = {
        {"lei 100000",
         {leiLdo.arg(QStringLiteral("100000"))},
         {metaFiscal, renuncia},
         {QStringLiteral("LDO_AMF_META_FISCAL.00001|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                         "registrado maior que 99999 )")},
         false},
        {"lei sem dígitos",
         {leiLdo.arg(QStringLiteral("S/N"))},
         {metaFiscal, renuncia},
         {QStringLiteral("LDO_AMF_META_FISCAL.00002|E|LDO_AMF_META_FISCAL|0|Verificar o Nro da Lei da LDO ( Está "
                         "registrado sem números: \"S/N\" )")},
         false},
        {"ano da LDO fora do plano",
         {QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = '2022' WHERE CODLEI = 10 AND DB = 3")},
         {QStringLiteral("LDO"), QStringLiteral("PPA")},
         {QStringLiteral("LDO.00001|E|LDO|0|O ano da LDO (2022) não é um dos quatro anos do PPA: não há metas a enviar "
                         "no arquivo LDO.XML.")},
         false},
        {"tipos 10 e 12", {}, {riscos, QStringLiteral("ORGAO")}, {semTipo.arg(1), semTipo.arg(2)}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada r(c.mudancas);
        const QString arquivo = c.arquivos.first();
        ASSERT_NO_FATAL_FAILURE(r.rodarBemSobreArquivoAntigo(c.arquivos));
        EXPECT_EQ(r.achadosDoArquivo(arquivo, true).join(QLatin1Char('\n')).toStdString(),
                  c.esperado.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(QFile::exists(r.rodada.saida + arquivo + QStringLiteral(".XML")), c.escrito);
        EXPECT_FALSE(r.rodada.arquivo(c.arquivos.at(1) + QStringLiteral(".XML")).isEmpty());
    }
}

// December's follow-ups list every goal, indicator and objective of a programme with a line;
// the objectives' reports are named by their place, and the one programme that keeps its
// report sends it under that name. The other months send the three files without rows.
TEST(Plano2021, DecemberFollowsEveryProgrammeWithALineAndSendsTheStoredReport)
{
    const QStringList arquivos
        = {tagsplano::MetaAcompanhamento, tagsplano::IndicadorAcompanhamento, tagsplano::ObjetivoAcompanhamento};
    Rodada r;
    r.rodar(mensal("12", arquivos));
    ASSERT_NO_FATAL_FAILURE(
        planoteste::ConferirAcompanhamentosComRelatorio(r, arquivos, QStringLiteral("PEOA_202112_00002.PDF")));
    EXPECT_TRUE(r.rodada.achados().isEmpty()) << r.rodada.achados().join('\n').toStdString();

    Rodada n;
    n.rodar(mensal("11", arquivos));
    ASSERT_TRUE(n.rodada.resultado);
    for (const QString& tag : arquivos)
        EXPECT_EQ(n.rodada.arquivo(tag + QStringLiteral(".XML")).count("<ROW "), 0) << tag.toStdString();
}

// ---- each switch of the year set back to the 2022 value fails the 2021 expectation ----

TEST(Chaves2021Plano, EachSwitchSetBackTo2022FailsThe2021Expectation)
{
    struct CasoChave
    {
        const char* chave;
        std::function<void(TAnoLayout&)> mudar;
        Pedido pedido;
        const char* subpasta;
        QStringList arquivos;
    };
    const QList<CasoChave> casos = {
        {"orcamento.categoriasDoOrcamento",
         [](TAnoLayout& v) { v.familias.orcamento.categoriasDoOrcamento = false; },
         planejamento({tagsplano::Categorias}),
         "planejamento",
         {tagsplano::Categorias}},
        {"planoEstrategico.acompanhamentoDeTodaLinha",
         [](TAnoLayout& v) { v.familias.planoEstrategico.acompanhamentoDeTodaLinha = false; },
         mensal("12", {tagsplano::MetaAcompanhamento, tagsplano::IndicadorAcompanhamento}),
         "dezembro",
         {tagsplano::MetaAcompanhamento, tagsplano::IndicadorAcompanhamento}},
        {"planoEstrategico.relatorioObjetivoPelaPosicao",
         [](TAnoLayout& v) { v.familias.planoEstrategico.relatorioObjetivoPelaPosicao = false; },
         mensal("12", {tagsplano::ObjetivoAcompanhamento}),
         "dezembro",
         {tagsplano::ObjetivoAcompanhamento}},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            Rodada r;
            if (alterado)
                r.rodarTrocado(c.pedido, c.mudar);
            else
                r.rodar(c.pedido);
            for (const QString& tag : c.arquivos)
                EXPECT_EQ(r.rodada.resultado && r.igualAoGabarito(QString::fromLatin1(c.subpasta), tag), !alterado)
                    << tag.toStdString() << (alterado ? " altered" : " 2021");
        }
    }
}

} // namespace

} // namespace teste_plano2021
