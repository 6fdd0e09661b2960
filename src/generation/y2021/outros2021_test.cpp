// The registry, contract, agreement, request, advance and per-diem files of the 2021 layout on
// real databases (testdata/outros2021): hand-written goldens of the 2021 layouts, the registry's
// checks as a table, which commitments are per diems, the contract documents' counters and
// names, the contractor, an agreement's law and publication, and each switch of the 2021 value in these families turned back to 2022's, which the
// 2021 expectation must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"
#include "support/familiasteste.h"
#include "support/rodadafixtureteste.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_outros2021 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/outros2021/");

using Carga = familiasteste::Carga;

// The 2021 module over the 2021 value with one change.
using TDmArqs2021Alterado = TModuloAlteradoTeste<&Ano2021>;

const Carga CadastroMarco = familiasteste::CadastroDoMes("03");
const Carga CadastroAbril = familiasteste::CadastroDoMes("04");
const Carga CadastroImediato = familiasteste::CadastroImediatoDe(2021);
const Carga Diarias{"diaria.sql",
                    TiposCarga::Patrimonio,
                    "03",
                    "1",
                    {QStringLiteral("ADIANTAMENTO"), QStringLiteral("DIARIA"), QStringLiteral("SOLICITACAO")},
                    {}};
const Carga Dotacoes{"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_DOTACAO")}, {}};
const Carga Contratos{"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}};

// One run of the 2021 module (or of its altered twin) on a fresh database of the load's script
// and the statements `extras`.
using Rodada2021 = familiasteste::RodadaDoAno<2021, Pasta>;

// ---- general registry -----------------------------------------------------------------

TEST(Cadastro2021, MarchsSuppliersWithTheEmailAndThePersonsMobileRequired)
{
    Rodada2021 r(CadastroMarco);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2021>>(r, CadastroMarco, "mensal", {"CADASTRO_GERAL"}));
    // Only Ana (the third row) lacks something: her e-mail and her mobile.
    familiasteste::ConferirAchados(r.achados(QStringLiteral("CADASTRO_GERAL")),
                                   {"CADASTRO_GERAL.00017|E|CADASTRO_GERAL|3|Email do Fornecedor n.º 3 não pode ser vazio",
                                    "CADASTRO_GERAL.00018|E|CADASTRO_GERAL|3|Para pessoa física, o Celular do Fornecedor n.º 3 não "
                                    "pode ser vazio"});
}

TEST(Cadastro2021, EveryCheckOfTheRegistryOnAprilsSuppliers)
{
    Rodada2021 r(CadastroAbril);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, CadastroAbril, "abril"));
    // Every supplier is written, whatever was found.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")).count("<ROW "), 3);
    const QString f = QStringLiteral("CADASTRO_GERAL.%1|E|CADASTRO_GERAL|%2|%3");
    const QStringList esperados = {
        // 4: nothing filled but its code; no type, so no mobile asked for
        f.arg("00001", "1", "CPF/CNPJ do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00005", "1", "Tipo do Fornecedor n.º 4 Inválido"),
        f.arg("00007", "1", "Nome do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00008", "1", "Endereço do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00009", "1", "Bairro do Endereço do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00010", "1", "Cidade do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00011", "1", "Código do Municipio do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00013", "1", "CEP da Cidade do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00015", "1", "UF da Cidade do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00016", "1", "Telefone do Fornecedor n.º 4 não pode ser vazio"),
        f.arg("00017", "1", "Email do Fornecedor n.º 4 não pode ser vazio"),
        // 5: a CPF with wrong digits, a municipality the court does not know, a short CEP
        f.arg("00002", "2", "CPF do Fornecedor n.º 5 Inválido"),
        f.arg("00012", "2",
              "O Código do Municipio \"CUIABA\" do Fornecedor n.º \"5\" é inválido. Código Inválido => \"510999\""),
        f.arg("00014", "2", "CEP da Cidade do Fornecedor n.º 5 inválido (7800)"),
        // 6: a CNPJ with wrong digits
        f.arg("00003", "3", "CNPJ do Fornecedor n.º 6 Inválido"),
    };
    familiasteste::ConferirAchados(r.achados(QStringLiteral("CADASTRO_GERAL")), esperados);
}

TEST(Cadastro2021, TheImmediateSendLeavesThePartnerAlreadySentOutWithoutAWord)
{
    Rodada2021 r(CadastroImediato);
    ASSERT_NO_FATAL_FAILURE(familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2021>>(
        r, CadastroImediato, "envio", {"CADASTRO_GERAL", "CADASTRO_GERAL_SOCIO"}));
    EXPECT_EQ(r.achados(QStringLiteral("CADASTRO_GERAL.")), QStringList());
    // Partner 32 is written with its gaps; 31, sent before, is neither written nor reported.
    familiasteste::ConferirAchados(
        r.achados(QStringLiteral("CADASTRO_GERAL_SOCIO")),
        {"CADASTRO_GERAL_SOCIO.00002|E|CADASTRO_GERAL_SOCIO|2|CPF/CNPJ do Fornecedor (Código: 32) não pode "
         "ser vazio",
         "CADASTRO_GERAL_SOCIO.00003|E|CADASTRO_GERAL_SOCIO|2|Nome do Fornecedor (Código: 32) não pode ser "
         "vazio"});
}

// ---- requests, advances and per diems ----------------------------------------------------

TEST(Diarias2021, PerDiemsAreElement14Or36With46)
{
    Rodada2021 r(Diarias);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2021>>(r, Diarias, "patrimonio", {"SOLICITACAO", "DIARIA"}));
    EXPECT_EQ(r.achados(QStringLiteral("DIARIA.")), QStringList());
}

// Where each commitment of diaria.sql goes, under the 2021 rule and under the families' rule
// (which also takes 36/02 as a per diem).
TEST(Diarias2021, WhereEachCommitmentGoesUnderEachRule)
{
    const struct
    {
        const char* empenho;
        const char* elemento;
        bool diaria2021, adiantamento2021, diariaFamilia, adiantamentoFamilia;
        const char* tipo2021; // SOLIC_Tipo, "" when not a request
        const char* tipoFamilia;
    } casos[] = {
        {"60", "14 (not an advance)", true, false, true, false, "1", "1"},
        {"61", "36/46 (not an advance)", true, false, true, false, "1", "1"},
        {"62", "36/02 (not an advance)", false, false, true, false, "", "1"},
        {"63", "36/02 advance", false, true, false, false, "2", "1"},
        {"64", "33 advance", false, true, false, true, "2", "2"},
    };
    Rodada2021 r2021(Diarias);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r2021, Diarias, "patrimonio"));
    TDmArqs2021Alterado::mudanca = [](TAnoLayout& v) { v.familias.diaria.desdobrosDiaria36 = DesdobrosDiariaPadrao(); };
    Rodada2021 familia(Diarias);
    rodar<TDmArqs2021Alterado>(familia, Diarias, "patrimonio");
    TDmArqs2021Alterado::mudanca = nullptr;
    ASSERT_TRUE(familia.rodada.resultado) << familia.erro.toStdString();

    const auto tem = [](const Rodada2021& r, const char* tag, const QByteArray& trecho) {
        return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML")).contains(trecho);
    };
    const auto tipo = [&tem](const Rodada2021& r, const QByteArray& processo) -> std::string {
        for (const char* t : {"1", "2"})
            if (tem(r, "SOLICITACAO", "SOLIC_NumProcesso=\"" + processo + "\" SOLIC_Tipo=\"" + t + '"'))
                return t;
        return {};
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.empenho) + " " + c.elemento);
        const QByteArray processo = QByteArray("000000000") + c.empenho + "/2021";
        const QByteArray chave = "SOLIC_NumProcesso=\"" + processo + '"';
        EXPECT_EQ(tem(r2021, "DIARIA", chave), c.diaria2021);
        EXPECT_EQ(tem(r2021, "ADIANTAMENTO", chave), c.adiantamento2021);
        EXPECT_EQ(tipo(r2021, processo), c.tipo2021);
        EXPECT_EQ(tem(familia, "DIARIA", chave), c.diariaFamilia);
        EXPECT_EQ(tem(familia, "ADIANTAMENTO", chave), c.adiantamentoFamilia);
        EXPECT_EQ(tipo(familia, processo), c.tipoFamilia);
    }
}

// A budget line kept at element 36, detail 00 (allocation 20), with the per diem 61 (36/46,
// request 2, paid in March) moved onto it and a new advance 65 of 36/46 on it. A request is a
// per diem by its commitment's element and detail, as DIARIA tells it: 61 stays a request of
// type 1 beside its DIARIA row (by the line's detail it would not be sent at all), and 65 is a
// request of type 1 and no advance (by the line's detail, a request of type 2).
TEST(Diarias2021, ARequestIsAPerDiemByItsCommitmentWhateverItsBudgetLinesDetail)
{
    const QStringList linha36
        = {QStringLiteral("INSERT INTO DESDIS (PK_DESDIS, DB, EMPRESA, FICHA, ORGAO, UNIDADE, EXTRA, ELEMENTO, DESDOBRO) "
                          "VALUES (20, 3, 1, 20, '02', '01', 'N', '36', '00')"),
           QStringLiteral("UPDATE DESPES SET FICHA = 20 WHERE PK_DESPES = 2"),
           QStringLiteral("INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FICHA, NEMPG, TPEM, DATAE, VADEM, CODIF, ELEMENTO, "
                          "DESDOBRO, CATEC, PRODU) VALUES (6, 6, 3, 20, 65, 'AD', '2021-03-06', 120.00, 101, '36', '46', "
                          "'3.3.90.36.46', 'ADIANTAMENTO DE DIARIAS')")};
    Rodada2021 r(Diarias, linha36);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Diarias, "linha36"));
    const auto arquivo = [&r](const char* tag) { return r.rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML")); };
    const QByteArray solicitacao = arquivo("SOLICITACAO");
    EXPECT_TRUE(solicitacao.contains("SOLIC_NumProcesso=\"00000000061/2021\" SOLIC_Tipo=\"1\"")) << solicitacao.data();
    EXPECT_TRUE(solicitacao.contains("SOLIC_NumProcesso=\"00000000065/2021\" SOLIC_Tipo=\"1\"")) << solicitacao.data();
    EXPECT_EQ(solicitacao.count("<ROW "), 5) << solicitacao.data();
    EXPECT_TRUE(arquivo("DIARIA").contains("SOLIC_NumProcesso=\"00000000061/2021\""));
    EXPECT_FALSE(arquivo("ADIANTAMENTO").contains("SOLIC_NumProcesso=\"00000000065/2021\""));
}

// ---- contracts --------------------------------------------------------------------------

TEST(Contratos2021, TheAllocationsWithTheSourceOfResourcesLast)
{
    Rodada2021 r(Dotacoes);
    ASSERT_NO_FATAL_FAILURE(
        familiasteste::RodarContraGabaritos<TAnoDoValor<Ano2021>>(r, Dotacoes, "contratos", {"CONTRATO_DOTACAO"}));
}

TEST(Contratos2021, WithoutCounterTwoTextsOfOneContractDoNotShareTheirName)
{
    Rodada2021 r(Contratos);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Contratos, "sem_contador"));
    // The first text takes the contract's number; the second is neither copied over it nor named
    // after it, and the error asks for the counter.
    EXPECT_EQ(familiasteste::TextosCopiados(r), QStringList{"CONT_202103_00012.RTF"});
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONT_202103_00012.RTF")), QByteArray("{\\rtf1 contrato 0012/21}"));
    EXPECT_EQ(r.consulta(familiasteste::NomesDosTextos), QStringList({"201=CONT_202103_00012.RTF", "202="}));
    EXPECT_EQ(r.consulta(familiasteste::Contador), QStringList());
    const QStringList achados = r.achados(QStringLiteral("SEQUENCIA_DOCUMENTOS"));
    ASSERT_EQ(achados.size(), 1) << familiasteste::junto(achados).toStdString();
    EXPECT_TRUE(achados.first().startsWith(QStringLiteral(
        "SEQUENCIA_DOCUMENTOS.00003|E|CONTRATO|0|O documento 202 não foi copiado: o nome \"CONT_202103_00012.RTF\" já "
        "foi dado nesta geração a outro documento. Cadastre o contador \"Contrato.xml\" do exercício 2021")))
        << achados.first().toStdString();
}

// Without a counter row a publication is named by its document's number: the contract's own
// publication by the contract's number (0012/21: 00012), its amendment's by the amendment's term
// (00001/21: 00001); the 2022 layout names them by the contract's year and number (21012) and by
// the contract and the term (01201).
TEST(Contratos2021, WithoutCounterAPublicationIsNamedByItsDocumentsNumber)
{
    const Carga publicacoes{
        "contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("PUBLICACAO_CONTRATO")}, {}};
    const QStringList documentos = {
        QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, CODIGO_TCE) VALUES (3, 2, '4')"),
        QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMERO, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                       "ARQDIGITAL) VALUES (3, 203, 3, 2, '0012/21', NULL, DATE '2021-03-15', 'PDF', '%PDF-1.4 a')"),
        QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMERO, TIPO, CHAVE, TERMO, DATADOC, TPARQDIGITAL, "
                       "ARQDIGITAL) VALUES (3, 204, 4, 2, '0012/21', '00001/21', DATE '2021-03-21', 'PDF', '%PDF-1.4 b')"),
    };
    const QString nomes = QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '') FROM DOCUMENTOS_RTF "
                                         "WHERE ID_DOC IN (203, 204) ORDER BY ID_DOC");
    for (const bool regra2021 : {true, false}) {
        SCOPED_TRACE(regra2021);
        TDmArqs2021Alterado::mudanca
            = [regra2021](TAnoLayout& v) { v.familias.contratos.publicacaoPeloNumeroDoDocumento = regra2021; };
        Rodada2021 r(publicacoes, documentos);
        const bool ok = rodou<TDmArqs2021Alterado>(r, publicacoes, "publicacoes");
        TDmArqs2021Alterado::mudanca = nullptr;
        ASSERT_TRUE(ok);
        EXPECT_EQ(r.consulta(nomes), regra2021 ? QStringList({"203=PCONT_202103_00012.PDF", "204=PCONT_202103_00001.PDF"})
                                               : QStringList({"203=PCONT_202103_21012.PDF", "204=PCONT_202103_01201.PDF"}));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("PUBLICACAO_CONTRATO.XML"));
        EXPECT_EQ(xml.count(regra2021 ? "PCONT_NomeArqPDF=\"PCONT_202103_00001.PDF\""
                                      : "PCONT_NomeArqPDF=\"PCONT_202103_01201.PDF\""),
                  1)
            << xml.toStdString();
    }
    Rodada2021 r(publicacoes, documentos);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, publicacoes, "publicacoes_2021"));
    EXPECT_EQ(r.consulta(nomes), QStringList({"203=PCONT_202103_00012.PDF", "204=PCONT_202103_00001.PDF"}));
}

// March's amendment 00001/21 of contract 0012/21 goes while the contract is not annulled or is
// annulled in March; annulled in February (or in April) the contract's amendment stays out, the
// contract signed in March still goes. Without the 2021 rule the amendment goes whatever the
// annulment.
TEST(Contratos2021, TheAmendmentsOfAContractAnnulledInAnotherMonthStayOut)
{
    const QByteArray aditivo = "CONT_NumAditivo=\"00000000001/2021\"";
    struct Caso
    {
        const char* nome;
        const char* anulacao;
        bool regra2021;
        int aditivos;
    } casos[] = {
        {"not annulled", nullptr, true, 1},
        {"annulled in March", "2021-03-25", true, 1},
        {"annulled in February", "2021-02-15", true, 0},
        {"annulled in April", "2021-04-05", true, 0},
        {"annulled in February, without the rule", "2021-02-15", false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList extras;
        if (c.anulacao)
            extras << QStringLiteral("UPDATE CONTRATOS SET DTANULA = DATE '%1' WHERE PK_CONTRATOS = 1")
                          .arg(QString::fromLatin1(c.anulacao));
        TDmArqs2021Alterado::mudanca
            = [&c](TAnoLayout& v) { v.familias.contratos.aditivoDeContratoAnuladoFora = c.regra2021; };
        Rodada2021 r(Contratos, extras);
        const bool ok = rodou<TDmArqs2021Alterado>(r, Contratos, "anulado");
        TDmArqs2021Alterado::mudanca = nullptr;
        ASSERT_TRUE(ok);
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO.XML"));
        EXPECT_EQ(xml.count("<ROW "), 1 + c.aditivos) << xml.toStdString();
        EXPECT_EQ(xml.count(aditivo), c.aditivos) << xml.toStdString();
    }
}

TEST(Contratos2021, TheCounterNamesEachTextAndAdvancesInTheRunsTransaction)
{
    Rodada2021 r(Contratos, {familiasteste::ContadorDe41});
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Contratos, "contador"));
    familiasteste::ConferirTextosPeloContador(r);
    EXPECT_EQ(r.achados(QStringLiteral("SEQUENCIA_DOCUMENTOS")), QStringList());
}

TEST(Contratos2021, ACounterThatCannotBeWrittenFailsTheRunAndChangesNothing)
{
    familiasteste::ConferirFalhaNosTextos<TAnoDoValor<Ano2021>, Rodada2021>(
        Contratos,
        {QStringLiteral("CREATE EXCEPTION E_CONTADOR_TRAVADO 'contador travado'"),
         QStringLiteral("CREATE TRIGGER T_CONTADOR_TRAVADO FOR PR_SEQGERENCIA BEFORE UPDATE AS "
                        "BEGIN EXCEPTION E_CONTADOR_TRAVADO; END")},
        QStringLiteral("contador \"Contrato.xml\""));
}

// The contractor of the contract and of its amendment is the contract's supplier, even when a
// party of the contract or of the amendment names another one.
const Carga Contratados{"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATADO")}, {}};
// Another supplier named as the party of contract 0012/21 and of its amendment.
const QStringList OutraParte
    = {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 11, 'OUTRA', '11122233344')"),
       QStringLiteral("INSERT INTO CONTRATOS_DESFOR (PK_CONTRATOS_DESFOR, DB, CONTRATO, CODIF, IDADITIVO, VIGENCIA) "
                      "VALUES (1, 3, '0012/21', 11, NULL, DATE '2021-03-10')"),
       QStringLiteral("UPDATE CONTRATOSADITAMENTO SET CODIF = 11 WHERE DB = 3")};

bool contratadoDoFornecedor(const Rodada2021& r)
{
    return r.rodada.arquivo(QStringLiteral("CONTRATADO.XML"))
        .contains("<ROWDATA><ROW CONT_Numero=\"00000000012/2021\" CONT_NumAditivo=\"00000000000/2021\" "
                  "CONT_Tipo=\"1\" CG_Identificacao=\"11.444.777/0001-61\"/><ROW CONT_Numero=\"00000000012/2021\" "
                  "CONT_NumAditivo=\"00000000001/2021\" CONT_Tipo=\"1\" CG_Identificacao=\"11.444.777/0001-61\"/>"
                  "</ROWDATA>");
}

TEST(Contratos2021, TheContractorIsTheSupplierOfTheContract)
{
    Rodada2021 r(Contratados, OutraParte);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Contratados, "contratados"));
    EXPECT_TRUE(contratadoDoFornecedor(r)) << r.rodada.arquivo(QStringLiteral("CONTRATADO.XML")).toStdString();
}

// ---- agreements --------------------------------------------------------------------------

const Carga Convenios{"contratos.sql",
                      TiposCarga::ContratoConvenio,
                      "03",
                      "1",
                      {QStringLiteral("CONVENIO"), QStringLiteral("PUBLICACAO_CONVENIO")},
                      {}};

// Agreement 7/2021, signed on the 4th and published on the 8th in the official gazette, under the
// law text `lei` (an SQL value).
QString convenioDeMarco(const char* lei)
{
    return QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, DTPUB, NOMEVEICPUB, "
                          "VALOR, MODALIDADE, LEGISLACAONUM) VALUES (3, 1, 7, '7', 2021, DATE '2021-03-04', "
                          "DATE '2021-12-31', DATE '2021-03-08', 'DIÁRIO OFICIAL DO MUNICÍPIO', 1000.00, "
                          "'1 - REPASSE', %1)")
        .arg(QString::fromLatin1(lei));
}

// Agreement 7/2021 of convenioDeMarco keyed in without its number, amended on the 10th for its term
// (00001/21, in force to the end of the year).
const QStringList ConvenioSemNumeroAditado
    = {QStringLiteral("INSERT INTO CADCONV (DB, EMPRESA, CONVENIO, NUMCONV, ANO, DATA, DTVENC, DTPUB, NOMEVEICPUB, VALOR, "
                      "MODALIDADE, LEGISLACAONUM) VALUES (3, 1, 7, '', 2021, DATE '2021-03-04', DATE '2021-12-31', "
                      "DATE '2021-03-08', 'DIÁRIO OFICIAL DO MUNICÍPIO', 1000.00, '1 - REPASSE', '12-2021')"),
       QStringLiteral("INSERT INTO CADCONVADITAMENTO (DB, CONVENIO, DTLAN, TERMO, VALOR, TIPOHIST, DATAENCERRAMENTO) "
                      "VALUES (3, 7, DATE '2021-03-10', '00001/21', 0, '3 - PRAZO', DATE '2021-12-31')")};

// The amendment of an agreement without number: the number is missing (2022: eleven zeros sent).
bool aditivoSemNumeroDoConvenio(const Rodada2021& r)
{
    QStringList doConvenio;
    for (const QString& a : r.achados(QStringLiteral("CONVÊNIO.ADITIVO.00001")))
        if (a.section(QLatin1Char('|'), 2, 2) == QLatin1String("CONVENIO"))
            doConvenio << a;
    const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONVENIO.XML"));
    return doConvenio
               == QStringList{"CONVÊNIO.ADITIVO.00001|A|CONVENIO|2|Para Natureza de Convênio diferente de 1, o Numero "
                              "do Convênio precisa ser informado."}
           && !xml.contains("00000000000/2021\" CONV_NumAditivo=\"00000000001/2021");
}

bool publicacaoSemVeiculo(const Rodada2021& r)
{
    return r.rodada.arquivo(QStringLiteral("PUBLICACAO_CONVENIO.XML"))
        .contains("<ROWDATA><ROW CONV_Numero=\"00000000007/2021\" CONV_NumAditivo=\"00000000000/2021\" "
                  "PCONV_Data=\"08/03/2021\" PCONV_Tipo=\"1\" PCONV_VeicComunicacao=\"NÃO CONSTA\"/></ROWDATA>");
}

// The publication names no vehicle, whatever the agreement keeps.
TEST(Convenios2021, ThePublicationOfAnAgreementNamesNoVehicle)
{
    Rodada2021 r(Convenios, {convenioDeMarco("'12-2021'")});
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Convenios, "convenios"));
    EXPECT_TRUE(publicacaoSemVeiculo(r)) << r.rodada.arquivo(QStringLiteral("PUBLICACAO_CONVENIO.XML")).toStdString();
}

// The law text of an agreement is its number, a hyphen and its year: each missing part is refused
// with its own wording; an empty text is no law and no finding.
TEST(Convenios2021, EachMissingPartOfTheLawIsRefusedWithItsOwnWording)
{
    const struct
    {
        const char* lei;
        QStringList achados;
    } casos[] = {
        {"'12-2021'", {}},
        {"'-2021'", {"CONVENIO.0001|E|CONVENIO|1|Numero da lei está inválida. (Convênio n.º 7/2021)"}},
        {"'12'", {"CONVENIO.0001|E|CONVENIO|1|Ano da lei está inválida. (Convênio n.º 7/2021)"}},
        {"NULL", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lei);
        Rodada2021 r(Convenios, {convenioDeMarco(c.lei)});
        ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Convenios, "convenios"));
        EXPECT_EQ(r.achados(QStringLiteral("CONVENIO.0001")), c.achados);
    }
}

// ---- each 2021 switch of these families turned back to 2022's -----------------------------

// Each holds on the 2021 run and must fail on the altered one.
using CasoChave = familiasteste::CasoChave<Rodada2021>;

TEST(Chaves2021, EachSwitchTurnedBackTo2022FailsThe2021Expectation)
{
    const auto gabarito = &familiasteste::EsperaGabarito;
    const TAnoLayout& v2022 = Ano2022();
    const QList<CasoChave> casos = {
        {"exigeEmail", [&v2022](TAnoLayout& v) { v.familias.cadastro.exigeEmail = v2022.familias.cadastro.exigeEmail; },
         &CadastroMarco, "mensal",
         [](const Rodada2021& r) { return r.achados(QStringLiteral("CADASTRO_GERAL.00017")).size() == 1; }},
        {"achadoSocioJaEnviado",
         [&v2022](TAnoLayout& v) { v.familias.cadastro.achadoSocioJaEnviado = v2022.familias.cadastro.achadoSocioJaEnviado; },
         &CadastroImediato, "envio",
         [](const Rodada2021& r) { return r.achados(QStringLiteral("CADASTRO_GERAL_SOCIO.00004")).isEmpty(); }},
        {"desdobrosDiaria36 (DIARIA)",
         [&v2022](TAnoLayout& v) { v.familias.diaria.desdobrosDiaria36 = v2022.familias.diaria.desdobrosDiaria36; },
         &Diarias, "patrimonio", gabarito("patrimonio", "DIARIA")},
        {"desdobrosDiaria36 (SOLICITACAO)",
         [&v2022](TAnoLayout& v) { v.familias.diaria.desdobrosDiaria36 = v2022.familias.diaria.desdobrosDiaria36; },
         &Diarias, "patrimonio", gabarito("patrimonio", "SOLICITACAO")},
        {"fonteRecurso", [&v2022](TAnoLayout& v) { v.politica.fonteRecurso = v2022.politica.fonteRecurso; }, &Dotacoes,
         "contratos", gabarito("contratos", "CONTRATO_DOTACAO")},
        {"contratadoDoFornecedorDoContrato",
         [&v2022](TAnoLayout& v) {
             v.familias.contratos.contratadoDoFornecedorDoContrato = v2022.familias.contratos.contratadoDoFornecedorDoContrato;
         },
         &Contratados, "contratados", &contratadoDoFornecedor, OutraParte},
        {"leiConvenioSemNumeroRecusada",
         [&v2022](TAnoLayout& v) {
             v.familias.contratos.leiConvenioSemNumeroRecusada = v2022.familias.contratos.leiConvenioSemNumeroRecusada;
         },
         &Convenios,
         "convenios",
         [](const Rodada2021& r) {
             return r.achados(QStringLiteral("CONVENIO.0001"))
                    == QStringList{"CONVENIO.0001|E|CONVENIO|1|Numero da lei está inválida. (Convênio n.º 7/2021)"};
         },
         {convenioDeMarco("'-2021'")}},
        {"publicacaoConvenioSemVeiculo",
         [&v2022](TAnoLayout& v) {
             v.familias.contratos.publicacaoConvenioSemVeiculo = v2022.familias.contratos.publicacaoConvenioSemVeiculo;
         },
         &Convenios,
         "convenios",
         &publicacaoSemVeiculo,
         {convenioDeMarco("'12-2021'")}},
        {"numeroConvenioSoDigitos",
         [&v2022](TAnoLayout& v) { v.politica.numeroConvenioSoDigitos = v2022.politica.numeroConvenioSoDigitos; },
         &Convenios, "convenios", &aditivoSemNumeroDoConvenio, ConvenioSemNumeroAditado},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2021>, TDmArqs2021Alterado>(casos);
}

} // namespace

} // namespace teste_outros2021
