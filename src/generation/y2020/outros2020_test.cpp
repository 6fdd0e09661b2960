// The asset, pension-fund, document, registry and contract files of the 2020 layout on real
// databases: hand-written goldens of the 2020 assets (testdata/outros2020) and of the periodic
// contributions; the files whose 2020 layout is the 2021 or 2022 one against the goldens kept
// for those years' fixtures; the contract documents' writes and an agreement's PDF without
// content; and each 2020 switch of these families turned back to 2021's, which the 2020
// expectation must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhosteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "support/familiasteste.h"
#include "support/fixturasqlteste.h"
#include "support/rodadafixtureteste.h"
#include "support/tagsprevidenciateste.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_outros2020 {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/outros2020/");
const QString Pasta2021 = ORVEK_FONTE("/src/generation/y2021/testdata/outros2021/");
const QString PastaPrestacao = ORVEK_FONTE("/src/generation/escritores/testdata/prestacao_familia/");
const QString Previdencia2021 = ORVEK_FONTE("/src/generation/y2021/testdata/previdencia2021/");
const QString Familias2022 = ORVEK_FONTE("/src/generation/y2022/testdata/familias2022/");

using Carga = teste2024::CargaFixture;
using teste2024::ler;

// The 2020 module over the 2020 value with one change.
using TDmArqs2020Alterado = TModuloAlteradoTeste<&Ano2020>;

const QString Bens = QStringLiteral("RELACAO_BENS_PATRIMONIAIS");
const QString Movimentacao = QStringLiteral("RELACAO_BENS_MOVIMENTACAO");
const QString& Aporte = tagsrpps::AportePeriodico;
const QString& AnulacaoParcelamento = tagsrpps::AnulacaoParcelamento;
const QString Documento = QStringLiteral("DOCUMENTO_DIVERSO");

// Where a load's script lives.
struct CargaEm
{
    const QString* pasta;
    const char* exercicio;
    Carga carga;
};

const CargaEm BensJaneiro{&Pasta, "2020", {"patrimonio.sql", TiposCarga::Patrimonio, "01", "1", {Bens, Movimentacao}, {}}};
const CargaEm PrestacaoJunho{
    &PastaPrestacao,
    "2026",
    {"prestacao.sql", TiposCarga::Patrimonio, "06", "1", {QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")}, {}}};
const CargaEm BensMarco{&Pasta, "2020", {"patrimonio.sql", TiposCarga::Patrimonio, "03", "1", {Bens, Movimentacao}, {}}};
// The fund's March (entity 3 of the 2021 pension fixture).
const CargaEm PrevidenciaMarco{&Previdencia2021,
                               "2021",
                               {"previdencia2021.sql",
                                TiposCarga::CargaMensal,
                                "03",
                                "3",
                                {tagsrpps::Devido, tagsrpps::Anulacao, tagsrpps::Pago, tagsrpps::Despesas,
                                 AnulacaoParcelamento, Aporte, tagsrpps::DocumentoTitulo, tagsrpps::MovimentacaoTitulo},
                                {}}};
const CargaEm DocumentosIniciais{&Pasta, "2020", {"patrimonio.sql", TiposCarga::CargaInicial, "00", "1", {Documento}, {}}};
const CargaEm CadastroMarco{&Pasta2021, "2021", familiasteste::CadastroDoMes("03")};
const CargaEm CadastroAbril{&Pasta2021, "2021", familiasteste::CadastroDoMes("04")};
const CargaEm Contratos2021{
    &Pasta2021, "2021", {"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}}};
const CargaEm Dotacoes{&Pasta2021,
                       "2021",
                       {"contratos.sql",
                        TiposCarga::ContratoConvenio,
                        "03",
                        "1",
                        {QStringLiteral("CONTRATO_DOTACAO")},
                        {{QStringLiteral("ZeroADireitaNoProjetoAtividade"), QStringLiteral("N")}}}};
const CargaEm Amostra2022{
    &Familias2022,
    "2022",
    {"amostra.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO"), QStringLiteral("CONVENIO")}, {}}};

// Documents of the initial load of the exercise, of entity 1 and of entity 2.
const QStringList DocumentosDoExercicio = {
    QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                   "DD_MESCOMPETENCIA, TDD_CODIGO) VALUES (3, 1, 1, 'CARGA INICIAL', '12', '2020', '0', '101')"),
    QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                   "DD_MESCOMPETENCIA, TDD_CODIGO) VALUES (3, 2, 2, 'CARGA INICIAL', '13', '2020', '0', '101')"),
};

// The family fixture's per diem of commitment 91, whose June accounts are not approved and give
// no reason, as a per diem of this layout (36/46).
const QStringList DiariaDoLeiaute
    = {QStringLiteral("UPDATE DESPES SET DESDOBRO = '46', CATEC = '3.3.90.36.46' WHERE PK_DESPES = 11")};

// An agreement of the city hall (entity 1) annulled in the fund's March.
const QStringList AnulacaoDaPrefeitura = {
    QStringLiteral("INSERT INTO ZOVEV_RPPS_PARC (PK_ZOVEV_RPPS_PARC, DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, "
                   "PARC_DATAINICIO, PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_VALENCARGOSDEVIDO, PARC_TOTALDEVIDO, "
                   "PARC_QTDEPARCELAS, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO) VALUES (9, 3, 1, '45', '2020', '009', "
                   "'2020-06-01', '2023-05-31', 900.00, 10.00, 910.00, 36, '2021-03-22', 910.00, 'Acordo da prefeitura')")};

class Rodada2020 : public familiasteste::Rodada
{
public:
    Rodada2020(const CargaEm& c, const QStringList& extras = {})
        : Rodada(QString::fromLatin1(c.exercicio), *c.pasta, c.carga, extras)
    {
    }
};

template <class Modulo>
void rodar(Rodada2020& r, const CargaEm& c, const char* subpasta)
{
    r.rodar<Modulo>(c.carga, QString::fromLatin1(subpasta));
}

bool igual(const Rodada2020& r, const QString& pasta, const char* subpasta, const QString& tag)
{
    return r.rodada.arquivo(tag + QStringLiteral(".XML"))
           == ler(pasta + QString::fromLatin1(subpasta) + QLatin1Char('/') + tag + QStringLiteral(".XML"));
}

void conferir(const Rodada2020& r, const QString& pasta, const char* subpasta, const QString& tag)
{
    teste2024::ConferirGabarito(r.rodada, pasta, QString::fromLatin1(subpasta), tag);
}

// ---- assets ---------------------------------------------------------------------------------

TEST(Patrimonio2020, JanuaryOpensWithThePositionHeldThenTheMonthsAcquisitions)
{
    Rodada2020 r(BensJaneiro);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, BensJaneiro, "janeiro"));
    conferir(r, Pasta, "janeiro", Bens);
    // The table depreciated below nothing (fourth row of the opening), the notebook bought
    // without invoice (first acquisition, sixth row); the monitor worth nothing says nothing.
    familiasteste::ConferirAchados(
        r.achados(Bens), {"RELACAO_BENS_PATRIMONIAIS.00005|A|RELACAO_BENS_PATRIMONIAIS|4|Valor Líquido Contábil Menor que "
                          "Zero (GRUPO: 005 - CHAPA: 0005) Valor: -50.00",
                          "RELACAO_BENS_PATRIMONIAIS.00002|E|RELACAO_BENS_PATRIMONIAIS|6|Campo Nota Fiscal não pode ser "
                          "vazio (GRUPO: 006 - CHAPA: 0006)"});
}

TEST(Patrimonio2020, MarchSendsItsAcquisitionsAndTheMovementsDatedInIt)
{
    Rodada2020 r(BensMarco);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, BensMarco, "marco"));
    conferir(r, Pasta, "marco", Bens);
    conferir(r, Pasta, "marco", Movimentacao);
    EXPECT_EQ(familiasteste::junto(r.rodada.achados()).toStdString(), "");
}

// The movements go kind by kind, movable before immovable within a kind, as the layout writes its
// groups one after another: March's write-off of the shed (kind 1, immovable), the licence's
// depreciation (kind 2) and then the tractor's revaluation of 15.00 dated in March (kind 3,
// movable), though the tractor's code comes first.
TEST(Patrimonio2020, TheMovementsGoKindByKind)
{
    const QStringList reavaliacao
        = {QStringLiteral("INSERT INTO PT_MOVBEM (DB, FK_PT_CADPAT, CODIGO_PAT_MOV, CODIGO_MOV, DATA_MOV, DT_CONTABIL, "
                          "TIPO_MOV, VALOR_MOV, DEPRECIACAO_MOV, CODIGO_CPL_MOV) VALUES (3, 1, 1, 4, '2020-03-25', "
                          "'2020-03-25', 'R', '15.00', 'N', '12311020101')")};
    const auto linha = [](const char* codigo, const char* classe, const char* tipo, const char* valor) {
        return std::string("<ROW RBP_Codigo=\"") + codigo + "\" RBP_TipoBemPatrimonial=\"" + classe
               + "\" RBM_MesCompetencia=\"03\" RBM_TipoMovimentacao=\"" + tipo + "\" RBM_Valor=\"" + valor + "\"/>";
    };
    const std::string galpao = linha("00000000000000120012", "2", "1", "60.00");
    const std::string licenca = linha("00000000000000000077", "2", "2", "20.00");
    const std::string trator = linha("00000000000000010001", "1", "3", "15.00");
    const auto linhas = [&reavaliacao](bool naOrdemDosGrupos) {
        TDmArqs2020Alterado::mudanca
            = [naOrdemDosGrupos](TAnoLayout& v) { v.familias.patrimonio.movimentacaoNaOrdemDosGrupos = naOrdemDosGrupos; };
        Rodada2020 r(BensMarco, reavaliacao);
        rodar<TDmArqs2020Alterado>(r, BensMarco, "marco");
        TDmArqs2020Alterado::mudanca = nullptr;
        EXPECT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QByteArray xml = r.rodada.arquivo(Movimentacao + QStringLiteral(".XML"));
        return xml.mid(xml.indexOf("<ROWDATA>")).toStdString();
    };
    EXPECT_EQ(linhas(true), "<ROWDATA>" + galpao + licenca + trator + "</ROWDATA></DATAPACKET>");
    // The newer layouts' order, by the asset.
    EXPECT_EQ(linhas(false), "<ROWDATA>" + trator + galpao + licenca + "</ROWDATA></DATAPACKET>");
}

// The write-off of an asset of account 1232106 is an immovable asset's movement in this layout;
// the newer layouts' exclusion of that account loses it.
TEST(Patrimonio2020, TheMovementsOfTheAccounts1232106AreSent)
{
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.patrimonio.movimentacaoComConta1232106 = false; };
    Rodada2020 r(BensMarco);
    rodar<TDmArqs2020Alterado>(r, BensMarco, "marco");
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    const QByteArray xml = r.rodada.arquivo(Movimentacao + QStringLiteral(".XML"));
    EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
    EXPECT_FALSE(igual(r, Pasta, "marco", Movimentacao));
}

// The class account of an asset is the level-6 account its movement's account names in the court
// chart, as it stands: the licence of origin 'O' (account 12410010101, level 6 12410010000) is of
// type 9 also when the chart holds no row of its level-6 account. Without any class account (the
// movement's account missing from the chart) it is of type 1 in this layout and 9 in 2021's.
TEST(Patrimonio2020, TheClassAccountIsTheLevelSixAccountTheChartNames)
{
    const QString semNivelSeis = QStringLiteral("DELETE FROM CONPLA_TCE WHERE DB = 3 AND BALCO = '12410010000'");
    const QString semConta = QStringLiteral("DELETE FROM CONPLA_TCE WHERE DB = 3 AND BALCO = '12410010101'");
    const QByteArray licenca = "RBP_Codigo=\"00000000000000000077\" RBP_TipoAquisicao=\"";
    struct Caso
    {
        const char* nome;
        QStringList mudancas;
        bool ano2021;
        const char* tipo;
    } casos[] = {
        {"2020, no row of the level-6 account", {semNivelSeis}, false, "9"},
        {"2020, no class account", {semConta}, false, "1"},
        {"2021, no row of the level-6 account", {semNivelSeis}, true, "9"},
        {"2021, no class account", {semConta}, true, "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Rodada2020 r(BensMarco, c.mudancas);
        if (c.ano2021)
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, BensMarco, "marco"));
        else
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, BensMarco, "marco"));
        const QByteArray xml = r.rodada.arquivo(Bens + QStringLiteral(".XML"));
        const QByteArray esperado = licenca + QByteArray(c.tipo) + QByteArray("\"");
        EXPECT_TRUE(xml.contains(esperado)) << xml.toStdString();
        // Not of the immovable class 1231 either way: an asset of kind 2.
        EXPECT_EQ(xml.count("RBP_TipoBemPatrimonial=\"2\""), 1);
    }
}

// ---- pension fund ---------------------------------------------------------------------------

// The 2020 contribution, expense and bond files are the 2021 layouts: the 2021 goldens of the
// fund's March hold; the periodic contributions go without rows; the agreements' annulments are
// every entity's, the city hall's annulled in March with the fund's own.
TEST(Previdencia2020, TheFundsMarchInThe2021LayoutsAndThePeriodicContributionsWithoutRows)
{
    Rodada2020 r(PrevidenciaMarco, AnulacaoDaPrefeitura);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, PrevidenciaMarco, "mensal"));
    for (const char* tag : {"RPPS_CONTRIB_PREVID_DEVIDO", "RPPS_CONTRIB_PREVID_DEVID_ANUL", "RPPS_CONTRIB_PREVID_PAGO",
                            "RPPS_DESPESAS_ADMINISTRATIVAS", "RPPS_TITULOS_PUBL_DOCUMENTO", "RPPS_TITULOS_PUBL_MOVIMENTACAO"})
        conferir(r, Previdencia2021, "mensal", QString::fromLatin1(tag));
    conferir(r, Pasta, "previdencia", Aporte);
    conferir(r, Pasta, "previdencia", AnulacaoParcelamento);
}

// A second entity under the fund's court code holds agreement 00012/2019-001 too, with the same
// annulment (day and reason) and another amount: the 2020 record has no amount, so the distinct
// annulment is sent once and the golden holds.
TEST(Previdencia2020, AnAgreementAnnulledTwiceWithTheSameRecordIsSentOnce)
{
    QStringList extras = AnulacaoDaPrefeitura;
    extras << QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, COD_TCE) "
                             "VALUES (3, 6, 'FUNDO FINANCEIRO', 1, '3333333')")
           << QStringLiteral(
                  "INSERT INTO ZOVEV_RPPS_PARC (PK_ZOVEV_RPPS_PARC, DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, "
                  "PARC_DATAINICIO, PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_VALENCARGOSDEVIDO, PARC_TOTALDEVIDO, "
                  "PARC_QTDEPARCELAS, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO) VALUES (4, 3, 6, '12', '2019', '001', "
                  "'2019-05-01', '2024-04-30', 40000.00, 2000.00, 42000.00, 60, '2021-03-18', 14000.00, "
                  "'Substituído pelo acordo 002')");
    Rodada2020 r(PrevidenciaMarco, extras);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, PrevidenciaMarco, "mensal"));
    conferir(r, Pasta, "previdencia", AnulacaoParcelamento);
}

// The bonds' documents are named and not exported: March's document of bond NTNB-03 goes with its
// name TPDOC_202103_01.PDF and no file of that name is written, its stored PDF unread.
TEST(Previdencia2020, TheBondsDocumentIsNamedWithoutItsPdf)
{
    Rodada2020 r(PrevidenciaMarco);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, PrevidenciaMarco, "mensal"));
    const QByteArray xml = r.rodada.arquivo(tagsrpps::DocumentoTitulo + QStringLiteral(".XML"));
    EXPECT_TRUE(xml.contains("TPUBSDOC_NomeArqPDF=\"TPDOC_202103_01.PDF\"")) << xml.toStdString();
    EXPECT_FALSE(QFile::exists(r.rodada.saida + QStringLiteral("TPDOC_202103_01.PDF")));
}

// Without the choice of files without records the periodic contributions write nothing, and
// their line is completed with 0 records.
TEST(Previdencia2020, ThePeriodicContributionsAreSavedOnlyWhenFilesWithoutRecordsAreAsked)
{
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, Previdencia2021 + QStringLiteral("previdencia2021.sql"), 2021);
    }
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("3"), QStringLiteral("03"), {Aporte}};
    p.ano = QStringLiteral("2021");
    p.dia = QStringLiteral("31");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("N"));
    rodada.rodar<TAnoDoValor<Ano2020>>(db.params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    EXPECT_FALSE(QFile::exists(rodada.saida + Aporte + QStringLiteral(".XML")));
    ASSERT_EQ(rodada.progresso.linhas.size(), 1);
    EXPECT_TRUE(rodada.progresso.linhas.first().concluida);
    EXPECT_EQ(rodada.progresso.linhas.first().dados.registros, QStringLiteral("0"));
}

// ---- miscellaneous documents ----------------------------------------------------------------

// The initial load sends no documents: the file's line is completed with 0 records and the
// file, saved for the choice of files without records, has none of the exercise's documents.
TEST(Documento2020, TheInitialLoadCompletesItsLineWithZeroRecords)
{
    Rodada2020 r(DocumentosIniciais, DocumentosDoExercicio);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, DocumentosIniciais, "inicial"));
    ASSERT_EQ(r.rodada.progresso.linhas.size(), 1);
    EXPECT_TRUE(r.rodada.progresso.linhas.first().concluida);
    EXPECT_EQ(r.rodada.progresso.linhas.first().dados.registros, QStringLiteral("0"));
    const QByteArray xml = r.rodada.arquivo(Documento + QStringLiteral(".XML"));
    EXPECT_TRUE(xml.contains("<FIELD attrname=\"DD_Exercicio\"")) << xml.toStdString();
    EXPECT_EQ(xml.count("<ROW "), 0) << xml.toStdString();
}

// ---- general registry -----------------------------------------------------------------------

// March's suppliers in the 2021 layout, which the 2020 one is. The nationality is required as
// well, but the query gives every supplier one ("1" unless "2" is stored), so no stored row
// lacks it: April's supplier without anything filled is not reported for it.
TEST(Cadastro2020, TheRegistryInThe2021Layout)
{
    Rodada2020 r(CadastroMarco);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, CadastroMarco, "mensal"));
    conferir(r, Pasta2021, "mensal", QStringLiteral("CADASTRO_GERAL"));

    Rodada2020 abril(CadastroAbril);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(abril, CadastroAbril, "abril"));
    EXPECT_EQ(abril.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")).count("<ROW "), 3);
    EXPECT_EQ(abril.achados(QStringLiteral("CADASTRO_GERAL.00006")), QStringList());
}

// A March supplier of the municipality 510454: the 2020 layout replaces only 510452 (by
// 510002), so its code goes as stored, and the court's list of municipalities, which lacks
// it, reports it (.00012); the newer layouts' replacement by 510001 would hide both.
TEST(Cadastro2020, OnlyTheMunicipality510452IsReplaced)
{
    const QStringList fornecedor = {QStringLiteral(
        "INSERT INTO DESFOR (DB, CODIF, INSMF, CODTIP, NOME, ENDER, NUMERO, BAIRRO, CEPCI, CODCIDADE, UF, CEP, "
        "CELULAR, EMAIL, DTCAD) VALUES (3, 9, '86288366757', '02', 'PEDRO NOVO', 'RUA J', '9', 'CENTRO', "
        "'NOVA CIDADE', '510454', 'MT', '78000000', '65999883333', 'pedro@exemplo.com', '2021-03-08')")};
    const auto linhaDe = [](const Rodada2020& r) {
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML"));
        const int i = xml.indexOf("CG_Nome=\"PEDRO NOVO\"");
        return i < 0 ? QByteArray() : xml.mid(i, xml.indexOf("/>", i) - i);
    };
    Rodada2020 r(CadastroMarco, fornecedor);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, CadastroMarco, "mensal"));
    EXPECT_TRUE(linhaDe(r).contains("CG_CodMunicipio=\"510454\"")) << linhaDe(r).toStdString();
    EXPECT_TRUE(familiasteste::junto(r.achados(QStringLiteral("CADASTRO_GERAL.00012"))).contains(QStringLiteral("510454")))
        << familiasteste::junto(r.rodada.achados()).toStdString();
    // Other municipalities as in 2021: 510452 is still sent as 510002.
    EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")).contains("CG_CodMunicipio=\"510002\""));

    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.cadastro.municipio510454Como510001 = true; };
    Rodada2020 t(CadastroMarco, fornecedor);
    rodar<TDmArqs2020Alterado>(t, CadastroMarco, "mensal");
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(t.rodada.resultado) << t.erro.toStdString();
    EXPECT_TRUE(linhaDe(t).contains("CG_CodMunicipio=\"510001\"")) << linhaDe(t).toStdString();
}

// ---- contracts and agreements ---------------------------------------------------------------

// CONTRATO and CONVENIO: the 2020 field lists are the 2022 ones (legal-opinion author, empty
// competition fields; agreement of 26 fields), so the 2022 sample's goldens hold, but that the
// opinion author named with the contract (not the bid's, TIPOOAB other than "O") goes without a
// number: the contract's RESPON_DOC 4321 is not read.
TEST(Contratos2020, TheContractAndAgreementOfTheSampleInTheirLayouts)
{
    Rodada2020 r(Amostra2022);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Amostra2022, "contratos"));
    QByteArray contrato = ler(Familias2022 + QStringLiteral("contratos/CONTRATO.XML"));
    ASSERT_EQ(contrato.count(" CONT_NumOAB=\"0000004321\""), 1);
    contrato.replace(" CONT_NumOAB=\"0000004321\"", "");
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONTRATO.XML")).toStdString(), contrato.toStdString());
    conferir(r, Familias2022, "contratos", QStringLiteral("CONVENIO"));
}

// The March amendment of contract 0012/21, annulled in February, goes in this layout (the 2021
// layout leaves it out).
TEST(Contratos2020, TheAmendmentOfAnAnnulledContractGoes)
{
    const QStringList anulado = {QStringLiteral("UPDATE CONTRATOS SET DTANULA = DATE '2021-02-15' WHERE PK_CONTRATOS = 1")};
    for (bool ano2020 : {true, false}) {
        SCOPED_TRACE(ano2020);
        Rodada2020 r(Contratos2021, anulado);
        if (ano2020)
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Contratos2021, "anulado"));
        else
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Contratos2021, "anulado"));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO.XML"));
        EXPECT_EQ(xml.count("CONT_NumAditivo=\"00000000001/2021\""), ano2020 ? 1 : 0) << xml.toStdString();
    }
}

// Contract 0012/21 annulled (TIPOANU '1'): its two allocations go with the March amendment
// 00001/21 in this layout as with the contract signed in the month (four rows); the 2021 layout
// leaves the amendment's out (two rows, the contract's).
TEST(Contratos2020, TheAllocationsOfAnAnnulledContractsAmendmentGo)
{
    const QStringList anulado = {QStringLiteral("UPDATE CONTRATOS SET TIPOANU = '1' WHERE PK_CONTRATOS = 1")};
    for (bool ano2020 : {true, false}) {
        SCOPED_TRACE(ano2020);
        Rodada2020 r(Dotacoes, anulado);
        if (ano2020)
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Dotacoes, "dotacaoanulado"));
        else
            ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Dotacoes, "dotacaoanulado"));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO_DOTACAO.XML"));
        EXPECT_EQ(xml.count("<ROW "), ano2020 ? 4 : 2) << xml.toStdString();
        EXPECT_EQ(xml.count("CONT_NumAditivo=\"00000000001/2021\""), ano2020 ? 2 : 0) << xml.toStdString();
    }
}

// The opinion author of the sample's contract 0007/22 (RESPON "MARIA ADVOGADA", no bid) by its
// CPFLEG, the register holding the digits 12345678909 under BETO DIGITOS: this layout joins
// the supplier whose tax number is stored as the contract stores it, and without one writes
// the contract's own RESPON; the 2021 one looks the digits up. The whole 2020 record, typed
// from the layout: no bid, so no bar number; waiver "08"; the text without counter row.
TEST(Contratos2020, TheOpinionAuthorByTheCpfAsTheContractStoresIt)
{
    const QString digitos
        = QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 20, 'BETO DIGITOS', '12345678909')");
    auto cpf = [](const char* valor) {
        return QStringLiteral("UPDATE CONTRATOS SET CPFLEG = '%1' WHERE PK_CONTRATOS = 1").arg(QLatin1String(valor));
    };
    const struct
    {
        const char* caso;
        QStringList extras;
        const char* linha2020;
        const char* em2021;
    } casos[] = {
        {"punctuated, the register holding the digits",
         {cpf("123.456.789-09"), digitos},
         "<ROW CONT_Tipo=\"1\" CONT_Numero=\"00000000007/2022\" CONT_NumAditivo=\"00000000000/2022\" "
         "CONT_Natureza=\"1\" CONT_Objetivo=\"REFORMA DA ESCOLA\" TMO_Codigo=\"1\" CONT_Valor=\"25000.00\" "
         "CONT_PercCaucao=\"0.00\" CONT_DataAssinatura=\"10/03/2022\" CONT_PossuiDataVencimento=\"S\" "
         "CONT_DataVencimento=\"31/12/2022\" CONT_NomeRespJuridico=\"MARIA ADVOGADA\" MLIC_Codigo=\"08\" "
         "CONT_NomeArqRTF=\"CONT_202203_00007.RTF\"/>",
         "BETO DIGITOS"},
        {"the digits, as the register holds them",
         {cpf("12345678909"), digitos},
         "<ROW CONT_Tipo=\"1\" CONT_Numero=\"00000000007/2022\" CONT_NumAditivo=\"00000000000/2022\" "
         "CONT_Natureza=\"1\" CONT_Objetivo=\"REFORMA DA ESCOLA\" TMO_Codigo=\"1\" CONT_Valor=\"25000.00\" "
         "CONT_PercCaucao=\"0.00\" CONT_DataAssinatura=\"10/03/2022\" CONT_PossuiDataVencimento=\"S\" "
         "CONT_DataVencimento=\"31/12/2022\" CONT_NomeRespJuridico=\"BETO DIGITOS\" MLIC_Codigo=\"08\" "
         "CONT_NomeArqRTF=\"CONT_202203_00007.RTF\"/>",
         "BETO DIGITOS"},
        {"punctuated, the register holding it punctuated as well",
         {cpf("123.456.789-09"), digitos,
          QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 21, 'ANA PONTUADA', '123.456.789-09')")},
         "<ROW CONT_Tipo=\"1\" CONT_Numero=\"00000000007/2022\" CONT_NumAditivo=\"00000000000/2022\" "
         "CONT_Natureza=\"1\" CONT_Objetivo=\"REFORMA DA ESCOLA\" TMO_Codigo=\"1\" CONT_Valor=\"25000.00\" "
         "CONT_PercCaucao=\"0.00\" CONT_DataAssinatura=\"10/03/2022\" CONT_PossuiDataVencimento=\"S\" "
         "CONT_DataVencimento=\"31/12/2022\" CONT_NomeRespJuridico=\"ANA PONTUADA\" MLIC_Codigo=\"08\" "
         "CONT_NomeArqRTF=\"CONT_202203_00007.RTF\"/>",
         "BETO DIGITOS"},
        {"punctuated, the register holding only that form",
         {cpf("123.456.789-09"),
          QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 21, 'ANA PONTUADA', '123.456.789-09')")},
         "<ROW CONT_Tipo=\"1\" CONT_Numero=\"00000000007/2022\" CONT_NumAditivo=\"00000000000/2022\" "
         "CONT_Natureza=\"1\" CONT_Objetivo=\"REFORMA DA ESCOLA\" TMO_Codigo=\"1\" CONT_Valor=\"25000.00\" "
         "CONT_PercCaucao=\"0.00\" CONT_DataAssinatura=\"10/03/2022\" CONT_PossuiDataVencimento=\"S\" "
         "CONT_DataVencimento=\"31/12/2022\" CONT_NomeRespJuridico=\"ANA PONTUADA\" MLIC_Codigo=\"08\" "
         "CONT_NomeArqRTF=\"CONT_202203_00007.RTF\"/>",
         "MARIA ADVOGADA"},
        {"a CPF no supplier holds",
         {cpf("999.888.777-66"), digitos},
         "<ROW CONT_Tipo=\"1\" CONT_Numero=\"00000000007/2022\" CONT_NumAditivo=\"00000000000/2022\" "
         "CONT_Natureza=\"1\" CONT_Objetivo=\"REFORMA DA ESCOLA\" TMO_Codigo=\"1\" CONT_Valor=\"25000.00\" "
         "CONT_PercCaucao=\"0.00\" CONT_DataAssinatura=\"10/03/2022\" CONT_PossuiDataVencimento=\"S\" "
         "CONT_DataVencimento=\"31/12/2022\" CONT_NomeRespJuridico=\"MARIA ADVOGADA\" MLIC_Codigo=\"08\" "
         "CONT_NomeArqRTF=\"CONT_202203_00007.RTF\"/>",
         "MARIA ADVOGADA"},
    };
    for (const auto& c : casos)
        for (bool ano2020 : {true, false}) {
            SCOPED_TRACE(std::string(c.caso) + (ano2020 ? " 2020" : " 2021"));
            Rodada2020 r(Amostra2022, c.extras);
            if (ano2020)
                ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Amostra2022, "contratos"));
            else
                ASSERT_TRUE(rodou<TAnoDoValor<Ano2021>>(r, Amostra2022, "contratos"));
            const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO.XML"));
            if (ano2020) {
                const qsizetype inicio = xml.indexOf("<ROW ");
                ASSERT_GE(inicio, 0) << xml.toStdString();
                EXPECT_EQ(xml.mid(inicio, xml.indexOf("/>", inicio) + 2 - inicio).toStdString(), c.linha2020);
                EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
            } else {
                EXPECT_EQ(xml.count(QByteArray(QByteArray("CONT_NomeRespJuridico=\"") + c.em2021 + "\"")), 1)
                    << xml.toStdString();
            }
        }
}

// A contract without its text and legal basis (the sample's documents removed) has no
// CONTRATO.00005 in this layout; the 2021 reading reports it.
TEST(Contratos2020, AContractWithoutDocumentsHasNoWarningOfThem)
{
    const QStringList semDocumentos = {QStringLiteral("DELETE FROM DOCUMENTOS_RTF")};
    for (bool achado : {false, true}) {
        SCOPED_TRACE(achado);
        TDmArqs2020Alterado::mudanca = [achado](TAnoLayout& v) { v.familias.contratos.contratoSemArquivosAchado = achado; };
        Rodada2020 r(Amostra2022, semDocumentos);
        rodar<TDmArqs2020Alterado>(r, Amostra2022, "contratos");
        TDmArqs2020Alterado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(familiasteste::junto(r.rodada.achados()).contains(QStringLiteral("CONTRATO.00005")), achado)
            << familiasteste::junto(r.rodada.achados()).toStdString();
    }
}

// March's inspection reports (testdata/outros2020/contratos.sql): the contracts signed in the month,
// whatever their report's date and their responsible person's kind, under the signing date;
// contract 0015/20, signed in February, is not listed though its inspector was appointed in
// March and his report is exported; a report without counter row is named by the contract's
// number alone, its year not read (0014/19: 00014); 0014/19 goes under its amendment 00002/20
// in force, as every contract row of the family.
TEST(Contratos2020, TheInspectionReportsOfTheContractsSignedInTheMonth)
{
    const CargaEm fiscal{
        &Pasta, "2020", {"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO_FISCAL")}, {}}};
    const auto conferirMarco = [](const Rodada2020& r) {
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO_FISCAL.XML"));
        const QStringList pdfs = QDir(r.rodada.saida).entryList({QStringLiteral("CONTF_*")}, QDir::Files, QDir::Name);
        return xml.count("<ROW ") == 2
               && xml.contains("<ROW CONT_Numero=\"00000000012/2020\" CONT_NumAditivo=\"00000000000/2020\" "
                               "CONT_Tipo=\"1\" CG_Identificacao=\"111.222.333-44\" CONTF_TipoPeriodo=\"1\" "
                               "CONTF_Data=\"10/03/2020\" CONTF_NOMEARQPDF=\"CONTF_202002_00012.PDF\"/>")
               && xml.contains("<ROW CONT_Numero=\"00000000014/2019\" CONT_NumAditivo=\"00000000002/2020\" "
                               "CONT_Tipo=\"1\" CG_Identificacao=\"999.888.777-66\" CONTF_TipoPeriodo=\"1\" "
                               "CONTF_Data=\"15/03/2020\" CONTF_NOMEARQPDF=\"CONTF_202003_00014.PDF\"/>")
               && pdfs == QStringList({QStringLiteral("CONTF_202003_00014.PDF"), QStringLiteral("CONTF_202003_00015.PDF")});
    };
    Rodada2020 r(fiscal);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, fiscal, "contratos"));
    EXPECT_TRUE(conferirMarco(r)) << r.rodada.arquivo(QStringLiteral("CONTRATO_FISCAL.XML")).toStdString()
                                  << QDir(r.rodada.saida).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_EQ(familiasteste::junto(r.achados(QStringLiteral("CONTRATO_FISCAL"))).toStdString(), "");
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONTF_202003_00014.PDF")), QByteArray("%PDF-1.4 relatorio 0014"));

    // The 2021 rule: 0015/20 by its inspector's appointment, the others not, and 0014/19's
    // report named 19014.
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.contratos.fiscalDoContratoAssinado = false; };
    Rodada2020 t(fiscal);
    rodar<TDmArqs2020Alterado>(t, fiscal, "contratos");
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(t.rodada.resultado) << t.erro.toStdString();
    EXPECT_FALSE(conferirMarco(t));
    EXPECT_TRUE(t.rodada.arquivo(QStringLiteral("CONTRATO_FISCAL.XML")).contains("CONT_Numero=\"00000000015/2020\""));
    EXPECT_TRUE(QFileInfo::exists(t.rodada.saida + QStringLiteral("CONTF_202003_19014.PDF")));
}

// March's publications (testdata/outros2020/contratos.sql): each document once, the contract's
// or its amendment's by its term, with the contract's own vehicle (CONTRATOS.VEICPUB), named by
// the contract's number without counter row (0014/19's amendment: 00014).
TEST(Contratos2020, ThePublicationsWithTheContractsVehicle)
{
    const CargaEm publicacoes{
        &Pasta,
        "2020",
        {"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("PUBLICACAO_CONTRATO")}, {}}};
    const auto conferirMarco = [](const Rodada2020& r) {
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("PUBLICACAO_CONTRATO.XML"));
        const QStringList pdfs = QDir(r.rodada.saida).entryList({QStringLiteral("PCONT_*")}, QDir::Files, QDir::Name);
        return xml.count("<ROW ") == 2
               && xml.contains("<ROW CONT_Numero=\"00000000012/2020\" CONT_NumAditivo=\"00000000000/2020\" "
                               "CONT_Tipo=\"1\" PCONT_Data=\"12/03/2020\" PCONT_Tipo=\"1\" "
                               "PCONT_VeicComunicacao=\"DIARIO OFICIAL DO MUNICIPIO\" "
                               "PCONT_NomeArqPDF=\"PCONT_202003_00012.PDF\"/>")
               && xml.contains("<ROW CONT_Numero=\"00000000014/2019\" CONT_NumAditivo=\"00000000002/2020\" "
                               "CONT_Tipo=\"1\" PCONT_Data=\"22/03/2020\" PCONT_Tipo=\"2\" "
                               "PCONT_VeicComunicacao=\"JORNAL DA CIDADE\" PCONT_NomeArqPDF=\"PCONT_202003_00014.PDF\"/>")
               && pdfs == QStringList({QStringLiteral("PCONT_202003_00012.PDF"), QStringLiteral("PCONT_202003_00014.PDF")});
    };
    Rodada2020 r(publicacoes);
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, publicacoes, "contratos"));
    EXPECT_TRUE(conferirMarco(r)) << r.rodada.arquivo(QStringLiteral("PUBLICACAO_CONTRATO.XML")).toStdString()
                                  << QDir(r.rodada.saida).entryList(QDir::Files).join(' ').toStdString();
    EXPECT_EQ(familiasteste::junto(r.rodada.achados()).toStdString(), "");
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PCONT_202003_00014.PDF")), QByteArray("%PDF-1.4 publicacao aditivo 00002"));

    // The 2021 rule: the vehicles of CONTRATOS_PUBLICACOES (JORNAL A), the documents named by the
    // contract's number or by its amendment's term (00012, 00002).
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.contratos.publicacaoContratoPeloVeiculoDoContrato = false; };
    Rodada2020 t(publicacoes);
    rodar<TDmArqs2020Alterado>(t, publicacoes, "contratos");
    TDmArqs2020Alterado::mudanca = nullptr;
    ASSERT_TRUE(t.rodada.resultado) << t.erro.toStdString();
    EXPECT_FALSE(conferirMarco(t));
    EXPECT_TRUE(t.rodada.arquivo(QStringLiteral("PUBLICACAO_CONTRATO.XML")).contains("JORNAL A"));
    EXPECT_TRUE(QFileInfo::exists(t.rodada.saida + QStringLiteral("PCONT_202003_00002.PDF")));
}

// An agreement's stored name: with content the PDF goes beside the files under it; without, the
// name is still sent but no empty file of that name is written.
TEST(Contratos2020, AnAgreementNameWithoutContentExportsNoFile)
{
    const struct
    {
        const char* conteudo; // SQL value of CADCONV.ARQDIGITAL
        bool exportado;
    } casos[] = {{"'%PDF-1.4 convenio'", true}, {"NULL", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conteudo);
        Rodada2020 r(Amostra2022, {QStringLiteral("UPDATE CADCONV SET NOME_ARQDIGITAL_TCE = 'CONV_202203_00005.PDF', "
                                                  "ARQDIGITAL = %1 WHERE DB = 3")
                                       .arg(QString::fromLatin1(c.conteudo))});
        ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Amostra2022, "anexo"));
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("CONVENIO.XML")).contains("CONV_NomeArqPDF=\"CONV_202203_00005.PDF\""));
        EXPECT_EQ(QFile::exists(r.rodada.saida + QStringLiteral("CONV_202203_00005.PDF")), c.exportado);
        if (c.exportado) {
            EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONV_202203_00005.PDF")), QByteArray("%PDF-1.4 convenio"));
        }
    }
}

// The counter names each contract text and advances, and the texts are copied one after the
// other: the file's line shows less than the two seconds a pause per text would take.
TEST(Contratos2020, TheCounterNamesEachTextWithoutAPausePerText)
{
    Rodada2020 r(Contratos2021, {familiasteste::ContadorDe41});
    ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, Contratos2021, "contador"));
    familiasteste::ConferirTextosPeloContador(r);
    ASSERT_EQ(r.rodada.progresso.linhas.size(), 1);
    const QString tempo = r.rodada.progresso.linhas.first().dados.tempo;
    EXPECT_TRUE(tempo == QLatin1String("00:00:00") || tempo == QLatin1String("00:00:01")) << tempo.toStdString();
}

// The contract texts' names and counter are one transaction with the file: a name that
// cannot be stored ends the run and leaves no name, no counter step and no copied text.
TEST(Contratos2020, ANameThatCannotBeStoredFailsTheRunAndChangesNothing)
{
    familiasteste::ConferirFalhaNosTextos<TAnoDoValor<Ano2020>, Rodada2020>(
        Contratos2021,
        {QStringLiteral("CREATE EXCEPTION E_NOME_TRAVADO 'nome travado'"),
         QStringLiteral("CREATE TRIGGER T_NOME_TRAVADO FOR DOCUMENTOS_RTF BEFORE UPDATE AS "
                        "BEGIN IF (NEW.ID_DOC = 202) THEN EXCEPTION E_NOME_TRAVADO; END")},
        QStringLiteral("nome"));
}

// The allocation's project/activity by the run's option, as the 2020 policy says: the stored 2001
// and 1005 (characters 13 to 16 of the programme code) left-filled without the option and with a
// zero after their first digit with it. With the policy turned back, the number kept for the court
// (the 2021 allocations).
TEST(Contratos2020, TheAllocationsProjectActivityFollowsTheRunsOption)
{
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.politica.projetoAtividadePelaOpcao = false; };
    {
        Rodada2020 r(Dotacoes);
        ASSERT_TRUE(rodou<TDmArqs2020Alterado>(r, Dotacoes, "como2021"));
        conferir(r, Pasta2021, "contratos", QStringLiteral("CONTRATO_DOTACAO"));
    }
    TDmArqs2020Alterado::mudanca = nullptr;
    const struct
    {
        const char* opcao;
        const char* primeiro;
        const char* segundo;
    } casos[] = {{"N", "01005", "02001"}, {"S", "10005", "20001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        CargaEm carga = Dotacoes;
        carga.carga.valores[QStringLiteral("ZeroADireitaNoProjetoAtividade")] = QString::fromLatin1(c.opcao);
        Rodada2020 r(carga);
        ASSERT_TRUE(rodou<TAnoDoValor<Ano2020>>(r, carga, c.opcao));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO_DOTACAO.XML"));
        const QByteArray p1 = QByteArray("PRAT_Numero=\"") + c.primeiro + '"';
        const QByteArray p2 = QByteArray("PRAT_Numero=\"") + c.segundo + '"';
        EXPECT_EQ(xml.count(p1) + xml.count(p2), xml.count("<ROW ")) << xml.toStdString();
        EXPECT_GT(xml.count(p1), 0) << xml.toStdString();
        EXPECT_GT(xml.count(p2), 0) << xml.toStdString();
    }
}

// ---- each 2020 switch of these families turned back to 2021's --------------------------------

// Each holds on the 2020 run and must fail on the altered one.
using CasoChave = familiasteste::CasoChave<Rodada2020, CargaEm>;

TEST(Chaves2020, EachSwitchTurnedBackTo2021FailsThe2020Expectation)
{
    const TAnoLayout& v2021 = Ano2021();
    const QList<CasoChave> casos = {
        {"posicaoInicialEmJaneiro",
         [&v2021](TAnoLayout& v) {
             v.familias.patrimonio.posicaoInicialEmJaneiro = v2021.familias.patrimonio.posicaoInicialEmJaneiro;
         },
         &BensJaneiro, "janeiro", [](const Rodada2020& r) { return igual(r, Pasta, "janeiro", Bens); }},
        {"movimentacaoPelaDataDoMovimento",
         [&v2021](TAnoLayout& v) {
             v.familias.patrimonio.movimentacaoPelaDataDoMovimento = v2021.familias.patrimonio.movimentacaoPelaDataDoMovimento;
         },
         &BensMarco, "marco", [](const Rodada2020& r) { return igual(r, Pasta, "marco", Movimentacao); }},
        {"prestacaoMotivoNaoAprovacaoExigido",
         [&v2021](TAnoLayout& v) {
             v.familias.diaria.prestacaoMotivoNaoAprovacaoExigido = v2021.familias.diaria.prestacaoMotivoNaoAprovacaoExigido;
         },
         &PrestacaoJunho, "junho",
         [](const Rodada2020& r) {
             // The accounts not approved go without their reason and without a finding.
             return r.rodada.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.XML")).contains("PCDIARIA_Aprovada=\"N\"")
                    && r.rodada.achados().filter(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.00003")).isEmpty();
         },
         DiariaDoLeiaute},
        {"documentoDiversoNaCargaInicial",
         [&v2021](TAnoLayout& v) {
             v.familias.atos.documentoDiversoNaCargaInicial = v2021.familias.atos.documentoDiversoNaCargaInicial;
         },
         &DocumentosIniciais, "inicial",
         [](const Rodada2020& r) { return r.rodada.arquivo(Documento + QStringLiteral(".XML")).count("<ROW ") == 0; },
         DocumentosDoExercicio},
    };
    familiasteste::ConferirChaves<TAnoDoValor<Ano2020>, TDmArqs2020Alterado>(casos);
}

} // namespace

} // namespace teste_outros2020
