// The asset, pension-fund, document, registry and contract files of the 2020 layout on real
// databases: hand-written goldens of the 2020 assets (testdata/outros2020) and of the periodic
// contributions; the files whose 2020 layout is the 2021 or 2022 one against the goldens kept
// for those years' fixtures; the contract documents' writes and an agreement's PDF without
// content; and each 2020 switch of these families turned back to 2021's, which the 2020
// expectation must fail.
#include "support/moduloalteradoteste.h"
#include "support/caminhos.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2024/modulo2024alteradoteste.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/outros2020/");
const QString Pasta2021 = ORVEK_FONTE("/src/generation/y2021/testdata/outros2021/");
const QString Previdencia2021 = ORVEK_FONTE("/src/generation/y2021/testdata/previdencia2021/");
const QString Familias2022 = ORVEK_FONTE("/src/generation/y2022/testdata/familias2022/");
const QString AplicMunicipios = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/cadastro/aplic/");

using Carga = teste2024::CargaFixture;
using teste2024::ler;

// The 2020 module over the 2020 value with one change.
using TDmArqs2020Alterado = TModuloAlteradoTeste<&TDmArqs_2020::Ano>;

const QString Bens = QStringLiteral("RELACAO_BENS_PATRIMONIAIS");
const QString Movimentacao = QStringLiteral("RELACAO_BENS_MOVIMENTACAO");
const QString Aporte = QStringLiteral("RPPS_APORTE_PERIODICO");
const QString AnulacaoParcelamento = QStringLiteral("RPPS_PARCELAMENTO_ANULACAO");
const QString Documento = QStringLiteral("DOCUMENTO_DIVERSO");

// Where a load's script lives.
struct CargaEm {
    const QString* pasta;
    const char* exercicio;
    Carga carga;
};

const CargaEm BensJaneiro{&Pasta, "2020", {"patrimonio.sql", TiposCarga::Patrimonio, "01", "1", {Bens, Movimentacao}, {}}};
const CargaEm BensMarco{&Pasta, "2020", {"patrimonio.sql", TiposCarga::Patrimonio, "03", "1", {Bens, Movimentacao}, {}}};
// The fund's March (entity 3 of the 2021 pension fixture).
const CargaEm PrevidenciaMarco{&Previdencia2021, "2021",
                               {"previdencia2021.sql",
                                TiposCarga::CargaMensal,
                                "03",
                                "3",
                                {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"), QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
                                 QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"), QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
                                 AnulacaoParcelamento, Aporte, QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),
                                 QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO")},
                                {}}};
const CargaEm DocumentosIniciais{&Pasta, "2020", {"patrimonio.sql", TiposCarga::CargaInicial, "00", "1", {Documento}, {}}};
const CargaEm CadastroMarco{&Pasta2021, "2021",
                            {"cadastro.sql", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("CADASTRO_GERAL")}, {}}};
const CargaEm CadastroAbril{&Pasta2021, "2021",
                            {"cadastro.sql", TiposCarga::CargaMensal, "04", "1", {QStringLiteral("CADASTRO_GERAL")}, {}}};
const CargaEm Contratos2021{&Pasta2021, "2021",
                            {"contratos.sql", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}}};
const CargaEm Dotacoes{&Pasta2021, "2021",
                       {"contratos.sql",
                        TiposCarga::ContratoConvenio,
                        "03",
                        "1",
                        {QStringLiteral("CONTRATO_DOTACAO")},
                        {{QStringLiteral("ZeroADireitaNoProjetoAtividade"), QStringLiteral("N")}}}};
const CargaEm Amostra2022{&Familias2022, "2022",
                          {"amostra.sql",
                           TiposCarga::ContratoConvenio,
                           "03",
                           "1",
                           {QStringLiteral("CONTRATO"), QStringLiteral("CONVENIO")},
                           {}}};

// Documents of the initial load of the exercise, of entity 1 and of entity 2.
const QStringList DocumentosDoExercicio = {
    QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                   "DD_MESCOMPETENCIA, TDD_CODIGO) VALUES (3, 1, 1, 'CARGA INICIAL', '12', '2020', '0', '101')"),
    QStringLiteral("INSERT INTO ZOVEV_DOCDIVERSOS (DB, CODIGO, EMPRESA, TIPO, DD_NUMERO, DD_EXERCICIO, "
                   "DD_MESCOMPETENCIA, TDD_CODIGO) VALUES (3, 2, 2, 'CARGA INICIAL', '13', '2020', '0', '101')"),
};

// An agreement of the city hall (entity 1) annulled in the fund's March.
const QStringList AnulacaoDaPrefeitura = {QStringLiteral(
    "INSERT INTO ZOVEV_RPPS_PARC (PK_ZOVEV_RPPS_PARC, DB, EMPRESA, LEI_NUMERO, LEI_ANO, PARC_NUMERO, "
    "PARC_DATAINICIO, PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_VALENCARGOSDEVIDO, PARC_TOTALDEVIDO, "
    "PARC_QTDEPARCELAS, DATAANULACAO, VALORANULACAO, MOTIVOANULACAO) VALUES (9, 3, 1, '45', '2020', '009', "
    "'2020-06-01', '2023-05-31', 900.00, 10.00, 910.00, 36, '2021-03-22', 910.00, 'Acordo da prefeitura')")};

class Rodada2020 : public teste2024::RodadaFixture {
public:
    Rodada2020(const CargaEm& c, const QStringList& extras = {})
        : RodadaFixture(QString::fromLatin1(c.exercicio), *c.pasta + QString::fromLatin1(c.carga.script), extras)
    {
        rodada.ambiente.pathAplic = AplicMunicipios;
    }

    QStringList consulta(const QString& sql) const { return fbtest::LinhasDaConsulta(db.params(), sql); }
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

QString junto(const QStringList& l)
{
    return l.join(QLatin1Char('\n'));
}

// ---- assets ---------------------------------------------------------------------------------

TEST(Patrimonio2020, JanuaryOpensWithThePositionHeldThenTheMonthsAcquisitions)
{
    Rodada2020 r(BensJaneiro);
    rodar<TDmArqs_2020>(r, BensJaneiro, "janeiro");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    conferir(r, Pasta, "janeiro", Bens);
    // The table depreciated below nothing (fourth row of the opening), the notebook bought
    // without invoice (first acquisition, sixth row); the monitor worth nothing says nothing.
    EXPECT_EQ(junto(r.achados(Bens)).toStdString(),
              junto({"RELACAO_BENS_PATRIMONIAIS.00005|A|RELACAO_BENS_PATRIMONIAIS|4|Valor Líquido Contábil Menor que "
                     "Zero (GRUPO: 005 - CHAPA: 0005) Valor: -50.00",
                     "RELACAO_BENS_PATRIMONIAIS.00002|E|RELACAO_BENS_PATRIMONIAIS|6|Campo Nota Fiscal não pode ser "
                     "vazio (GRUPO: 006 - CHAPA: 0006)"})
                  .toStdString());
}

TEST(Patrimonio2020, MarchSendsItsAcquisitionsAndTheMovementsDatedInIt)
{
    Rodada2020 r(BensMarco);
    rodar<TDmArqs_2020>(r, BensMarco, "marco");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    conferir(r, Pasta, "marco", Bens);
    conferir(r, Pasta, "marco", Movimentacao);
    EXPECT_EQ(junto(r.rodada.achados()).toStdString(), "");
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

// ---- pension fund ---------------------------------------------------------------------------

// The 2020 contribution, expense, annulment and bond files are the 2021 layouts: the 2021 goldens of
// the fund's March hold; the periodic contributions go without rows.
TEST(Previdencia2020, TheFundsMarchInThe2021LayoutsAndThePeriodicContributionsWithoutRows)
{
    Rodada2020 r(PrevidenciaMarco, AnulacaoDaPrefeitura);
    rodar<TDmArqs_2020>(r, PrevidenciaMarco, "mensal");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    for (const char* tag : {"RPPS_CONTRIB_PREVID_DEVIDO", "RPPS_CONTRIB_PREVID_DEVID_ANUL", "RPPS_CONTRIB_PREVID_PAGO",
                            "RPPS_DESPESAS_ADMINISTRATIVAS", "RPPS_PARCELAMENTO_ANULACAO", "RPPS_TITULOS_PUBL_DOCUMENTO",
                            "RPPS_TITULOS_PUBL_MOVIMENTACAO"})
        conferir(r, Previdencia2021, "mensal", QString::fromLatin1(tag));
    conferir(r, Pasta, "previdencia", Aporte);
}

// Without the choice of files without records the periodic contributions write nothing, and
// their line is completed with 0 records.
TEST(Previdencia2020, ThePeriodicContributionsAreSavedOnlyWhenFilesWithoutRecordsAreAsked)
{
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Previdencia2021 + QStringLiteral("previdencia2021.sql"));
    }
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
    fbtest::PedidoGeracao p{TiposCarga::CargaMensal, QStringLiteral("3"), QStringLiteral("03"), {Aporte}};
    p.ano = QStringLiteral("2021");
    p.dia = QStringLiteral("31");
    p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("N"));
    rodada.rodar<TDmArqs_2020>(db.params(), p, pasta.path());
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
    rodar<TDmArqs_2020>(r, DocumentosIniciais, "inicial");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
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
    rodar<TDmArqs_2020>(r, CadastroMarco, "mensal");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    conferir(r, Pasta2021, "mensal", QStringLiteral("CADASTRO_GERAL"));

    Rodada2020 abril(CadastroAbril);
    rodar<TDmArqs_2020>(abril, CadastroAbril, "abril");
    ASSERT_TRUE(abril.rodada.resultado) << abril.erro.toStdString();
    EXPECT_EQ(abril.rodada.arquivo(QStringLiteral("CADASTRO_GERAL.XML")).count("<ROW "), 3);
    EXPECT_EQ(abril.achados(QStringLiteral("CADASTRO_GERAL.00006")), QStringList());
}

// ---- contracts and agreements ---------------------------------------------------------------

// CONTRATO and CONVENIO: the 2020 field lists are the 2022 ones (legal-opinion author, empty
// competition fields; agreement of 26 fields), so the 2022 sample's goldens hold.
TEST(Contratos2020, TheContractAndAgreementOfTheSampleInTheirLayouts)
{
    Rodada2020 r(Amostra2022);
    rodar<TDmArqs_2020>(r, Amostra2022, "contratos");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    conferir(r, Familias2022, "contratos", QStringLiteral("CONTRATO"));
    conferir(r, Familias2022, "contratos", QStringLiteral("CONVENIO"));
}

// An agreement's stored name: with content the PDF goes beside the files under it; without, the
// name is still sent but no empty file of that name is written.
TEST(Contratos2020, AnAgreementNameWithoutContentExportsNoFile)
{
    const struct {
        const char* conteudo; // SQL value of CADCONV.ARQDIGITAL
        bool exportado;
    } casos[] = {{"'%PDF-1.4 convenio'", true}, {"NULL", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.conteudo);
        Rodada2020 r(Amostra2022, {QStringLiteral("UPDATE CADCONV SET NOME_ARQDIGITAL_TCE = 'CONV_202203_00005.PDF', "
                                                  "ARQDIGITAL = %1 WHERE DB = 3")
                                       .arg(QString::fromLatin1(c.conteudo))});
        rodar<TDmArqs_2020>(r, Amostra2022, "anexo");
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("CONVENIO.XML")).contains("CONV_NomeArqPDF=\"CONV_202203_00005.PDF\""));
        EXPECT_EQ(QFile::exists(r.rodada.saida + QStringLiteral("CONV_202203_00005.PDF")), c.exportado);
        if (c.exportado) {
            EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONV_202203_00005.PDF")), QByteArray("%PDF-1.4 convenio"));
        }
    }
}

const QString NomesDosTextos =
    QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '') FROM DOCUMENTOS_RTF WHERE DB = 3 "
                   "ORDER BY ID_DOC");
const QString Contador = QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 3 AND TABELA = 'Contrato.xml'");
const QString ContadorDe41 = QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                                            "VALUES (3, 1, '2021', 'Contrato.xml', '01', '00041')");

// The counter names each contract text and advances, and the texts are copied one after the
// other: the file's line shows less than the two seconds a pause per text would take.
TEST(Contratos2020, TheCounterNamesEachTextWithoutAPausePerText)
{
    Rodada2020 r(Contratos2021, {ContadorDe41});
    rodar<TDmArqs_2020>(r, Contratos2021, "contador");
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("CONT_*")}, QDir::Files, QDir::Name),
              QStringList({"CONT_202103_00042.RTF", "CONT_202103_00043.RTF"}));
    EXPECT_EQ(r.consulta(NomesDosTextos), QStringList({"201=CONT_202103_00042.RTF", "202=CONT_202103_00043.RTF"}));
    EXPECT_EQ(r.consulta(Contador), QStringList{"00043"});
    ASSERT_EQ(r.rodada.progresso.linhas.size(), 1);
    const QString tempo = r.rodada.progresso.linhas.first().dados.tempo;
    EXPECT_TRUE(tempo == QLatin1String("00:00:00") || tempo == QLatin1String("00:00:01")) << tempo.toStdString();
}

// The contract texts' names and counter are one transaction with the file: a name that
// cannot be stored ends the run and leaves no name, no counter step and no copied text.
TEST(Contratos2020, ANameThatCannotBeStoredFailsTheRunAndChangesNothing)
{
    Rodada2020 r(Contratos2021, {ContadorDe41, QStringLiteral("CREATE EXCEPTION E_NOME_TRAVADO 'nome travado'"),
                                 QStringLiteral("CREATE TRIGGER T_NOME_TRAVADO FOR DOCUMENTOS_RTF BEFORE UPDATE AS "
                                                "BEGIN IF (NEW.ID_DOC = 202) THEN EXCEPTION E_NOME_TRAVADO; END")});
    rodar<TDmArqs_2020>(r, Contratos2021, "travado");
    EXPECT_FALSE(r.rodada.resultado);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("nome"))) << r.erro.toStdString();
    EXPECT_EQ(QDir(r.rodada.saida).entryList({QStringLiteral("CONT_*")}, QDir::Files), QStringList());
    EXPECT_EQ(r.consulta(NomesDosTextos), QStringList({"201=", "202="}));
    EXPECT_EQ(r.consulta(Contador), QStringList{"00041"});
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
        rodar<TDmArqs2020Alterado>(r, Dotacoes, "como2021");
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        conferir(r, Pasta2021, "contratos", QStringLiteral("CONTRATO_DOTACAO"));
    }
    TDmArqs2020Alterado::mudanca = nullptr;
    const struct {
        const char* opcao;
        const char* primeiro;
        const char* segundo;
    } casos[] = {{"N", "01005", "02001"}, {"S", "10005", "20001"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        CargaEm carga = Dotacoes;
        carga.carga.valores[QStringLiteral("ZeroADireitaNoProjetoAtividade")] = QString::fromLatin1(c.opcao);
        Rodada2020 r(carga);
        rodar<TDmArqs_2020>(r, carga, c.opcao);
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("CONTRATO_DOTACAO.XML"));
        const QByteArray p1 = QByteArray("PRAT_Numero=\"") + c.primeiro + '"';
        const QByteArray p2 = QByteArray("PRAT_Numero=\"") + c.segundo + '"';
        EXPECT_EQ(xml.count(p1) + xml.count(p2), xml.count("<ROW ")) << xml.toStdString();
        EXPECT_GT(xml.count(p1), 0) << xml.toStdString();
        EXPECT_GT(xml.count(p2), 0) << xml.toStdString();
    }
}

// ---- each 2020 switch of these families turned back to 2021's --------------------------------

struct CasoChave {
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    const CargaEm* carga;
    QStringList extras;
    const char* subpasta;
    // Holds on the 2020 run and must fail on the altered one.
    std::function<bool(const Rodada2020&)> esperado2020;
};

TEST(Chaves2020, EachSwitchTurnedBackTo2021FailsThe2020Expectation)
{
    const TAnoLayout& v2021 = TDmArqs_2021::Ano();
    const QList<CasoChave> casos = {
        {"posicaoInicialEmJaneiro",
         [&v2021](TAnoLayout& v) {
             v.familias.patrimonio.posicaoInicialEmJaneiro = v2021.familias.patrimonio.posicaoInicialEmJaneiro;
         },
         &BensJaneiro, {}, "janeiro", [](const Rodada2020& r) { return igual(r, Pasta, "janeiro", Bens); }},
        {"movimentacaoPelaDataDoMovimento",
         [&v2021](TAnoLayout& v) {
             v.familias.patrimonio.movimentacaoPelaDataDoMovimento =
                 v2021.familias.patrimonio.movimentacaoPelaDataDoMovimento;
         },
         &BensMarco, {}, "marco", [](const Rodada2020& r) { return igual(r, Pasta, "marco", Movimentacao); }},
        {"anulacaoParcelamentoDaEntidade",
         [&v2021](TAnoLayout& v) {
             v.familias.previdencia.anulacaoParcelamentoDaEntidade =
                 v2021.familias.previdencia.anulacaoParcelamentoDaEntidade;
         },
         &PrevidenciaMarco, AnulacaoDaPrefeitura, "mensal",
         [](const Rodada2020& r) { return igual(r, Previdencia2021, "mensal", AnulacaoParcelamento); }},
        {"documentoDiversoNaCargaInicial",
         [&v2021](TAnoLayout& v) {
             v.familias.atos.documentoDiversoNaCargaInicial = v2021.familias.atos.documentoDiversoNaCargaInicial;
         },
         &DocumentosIniciais, DocumentosDoExercicio, "inicial",
         [](const Rodada2020& r) { return r.rodada.arquivo(Documento + QStringLiteral(".XML")).count("<ROW ") == 0; }},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        Rodada2020 r2020(*c.carga, c.extras);
        rodar<TDmArqs_2020>(r2020, *c.carga, c.subpasta);
        ASSERT_TRUE(r2020.rodada.resultado) << r2020.erro.toStdString();
        EXPECT_TRUE(c.esperado2020(r2020));

        TDmArqs2020Alterado::mudanca = c.mudar;
        Rodada2020 alterada(*c.carga, c.extras);
        rodar<TDmArqs2020Alterado>(alterada, *c.carga, c.subpasta);
        TDmArqs2020Alterado::mudanca = nullptr;
        ASSERT_TRUE(alterada.rodada.resultado) << alterada.erro.toStdString();
        EXPECT_FALSE(c.esperado2020(alterada));
    }
}

} // namespace
