// The pension-fund files of the 2026 layout end to end on a real database: the
// fund's March and initial loads on the family's fixture (two partitions, rows
// of 2025) give hand-written goldens that the independent reader reads, with
// the PDFs they export; the fixture's variants give the rows and findings each
// case asks for.
#include "support/familiabaseteste.h"
#include "support/bancodousuarioteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/previdencia.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_previdencia {

namespace {

using familiabase::Ler;

const QString Pasta = ORVEK_DADOS_TESTE("/previdencia_familia/");

// The files of the family in each load.
const QStringList ArquivosMensal
    = {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
       QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"),     QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
       QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),  QStringLiteral("RPPS_INVESTIMENTO"),
       QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"),    QStringLiteral("RPPS_INVESTIMENTO_MOVIMENTACAO"),
       QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),  QStringLiteral("RPPS_PARCELAMENTO"),
       QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),     QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"),
       QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),     QStringLiteral("RPPS_REL_AVALIACAO_INVEST"),
       QStringLiteral("RPPS_RESPONSAVEL_INVESTIMENTO"),  QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE"),
       QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),    QStringLiteral("RPPS_TITULOS_PUBL_MOVIMENTACAO"),
       QStringLiteral("RPPS_TITULOS_PUBLICOS"),          QStringLiteral("RPPS_APORTE_PERIODICO_INSCRIC"),
       QStringLiteral("RPPS_APORTE_PERIODICO_PGTO"),     QStringLiteral("RPPS_RESULTADO_ATUARIAL")};
const QStringList ArquivosInicial
    = {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"), QStringLiteral("RPPS_DESPESAS_ADMINISTRATIVAS"),
       QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD"), QStringLiteral("RPPS_INVESTIMENTO_RENTABTOTAL"),
       QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),
       QStringLiteral("RPPS_RESERVAS_CONSTITUIDAS"),     QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO")};

class Previdencia2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("previdencia.sql"));
    }

    QStringList achados() const { return rodada.achados(); }

    // The PDFs of the run's folder: name -> bytes.
    QMap<QString, QByteArray> pdfs() const
    {
        QMap<QString, QByteArray> m;
        for (const QString& n : QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files))
            m.insert(n, Ler(saida + n));
        return m;
    }
};

struct Carga : familiabase::Carga
{
    QMap<QString, QByteArray> pdfs; // exported files
};

class Previdencia2026Carga : public Previdencia2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Previdencia2026Carga, WritesTheGoldenFilesAndPdfs)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, "3", c.mes, c.arquivos);
    EXPECT_TRUE(rodada.resultado);
    conferirAchados(c.achados);
    const QStringList gabaritos = QDir(Pasta + QString::fromLatin1(c.nome)).entryList({QStringLiteral("*.XML")});
    QStringList tags;
    for (const QString& arquivo : gabaritos)
        tags << arquivo.chopped(4);
    familiabase::ConferirGabaritos(saida, Pasta + QString::fromLatin1(c.nome) + QLatin1Char('/'), tags);
    // Every file of the load with rows has its golden, and no other file is written.
    QStringList escritos = QDir(saida).entryList({QStringLiteral("RPPS_*.XML")}, QDir::Files);
    EXPECT_EQ(escritos, gabaritos);
    EXPECT_EQ(pdfs(), c.pdfs);
}

INSTANTIATE_TEST_SUITE_P(Cargas, Previdencia2026Carga,
                         ::testing::Values(
                             // March: the health fund (4) has no court code; the update month of the
                             // initial load ("00") matches no update, so that file stays unwritten.
                             Carga{"mensal",
                                   TiposCarga::CargaMensal,
                                   "03",
                                   ArquivosMensal,
                                   {"RPPS_CONTRIB_PREVID_DEVIDO|A|RPPS_CONTRIB_PREVID_DEVIDO|0|O Código TCE/MT não está configurado para a "
                                    "Entidade: 4"},
                                   {{QStringLiteral("AVAL_202603_01.PDF"), "PDF-A1"},
                                    {QStringLiteral("CUST_202603_001.PDF"), "PDF-C1"},
                                    {QStringLiteral("DA_202603_01.PDF"), "PDF-E1"},
                                    {QStringLiteral("INVDOC_202603_001.PDF"), "PDF-D1"},
                                    {QStringLiteral("PAI_2026_02.PDF"), "PDF-P2"},
                                    {QStringLiteral("PARC_2026_0001.PDF"), "PDF-G1"},
                                    {QStringLiteral("RATUA_202603_00002.PDF"), "PDF-W1T"},
                                    {QStringLiteral("RATUA_ATUA_2026.PDF"), "PDF-W1V"},
                                    {QStringLiteral("RATUA_AVAL_2026.PDF"), "PDF-W1A"},
                                    {QStringLiteral("RESP_202603_001.PDF"), "PDF-R1"},
                                    {QStringLiteral("TPDOC_202603_001.PDF"), "PDF-TD1"}}},
                             Carga{"inicial",
                                   TiposCarga::CargaInicial,
                                   "00",
                                   ArquivosInicial,
                                   {},
                                   {{QStringLiteral("DA_202603_01.PDF"), "PDF-E1"},
                                    {QStringLiteral("PAI_2026_01.PDF"), "PDF-P1"},
                                    {QStringLiteral("RES_2026_01.PDF"), "PDF-Z1"}}}),
                         familiabase::PeloNome());

// The actuarial result's documents come from its row found by entity, exercise, reference month
// and partition: a database whose surrogate key is cut otherwise than db/schema's writes the same
// file and the same PDFs, partition 4's document of the same month left out.
TEST_F(Previdencia2026, ActuarialDocumentsFoundByTheirOwnKeyWhateverTheKeyIsCalled)
{
    EXPECT_EQ(bancodousuario::CortaChavesLongasDeOutroModo(db.params()).value(QStringLiteral("ZOVEV_RPPS_RESULTADO_ATUARIAL")),
              QStringLiteral("PK_ZOVEV_RPPS_RESULTADO_ATUARI"));
    rodar("mensal", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_RESULTADO_ATUARIAL")});
    EXPECT_TRUE(rodada.resultado) << achados().join(u'\n').toStdString();
    familiabase::ConferirGabaritos(saida, Pasta + QStringLiteral("mensal/"), {QStringLiteral("RPPS_RESULTADO_ATUARIAL")});
    const QMap<QString, QByteArray> esperados = {{QStringLiteral("RATUA_202603_00002.PDF"), "PDF-W1T"},
                                                 {QStringLiteral("RATUA_ATUA_2026.PDF"), "PDF-W1V"},
                                                 {QStringLiteral("RATUA_AVAL_2026.PDF"), "PDF-W1A"}};
    EXPECT_EQ(pdfs(), esperados);
}

// A city hall's run: the files only a fund sends are written empty (empty files
// asked for), with no finding, even though the database holds the fund's rows.
TEST_F(Previdencia2026, OnlyAFundSendsTheFundFiles)
{
    const QMap<QString, QString> vazios = {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}};
    const QStringList mensal = {QStringLiteral("RPPS_CONTRIB_PREVID_ATUAL_MULT"),
                                QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL"),
                                QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO"),
                                QStringLiteral("RPPS_CONTRIB_PREVID_PAGO"),
                                QStringLiteral("RPPS_PARCELAMENTO"),
                                QStringLiteral("RPPS_PARCELAMENTO_ANULACAO"),
                                QStringLiteral("RPPS_PARCELAMENTO_MOVIMENTACAO"),
                                QStringLiteral("RPPS_RESULTADO_ATUARIAL")};
    const QStringList inicial
        = {QStringLiteral("RPPS_LIMITE_TAXA_ADMINISTRACAO"), QStringLiteral("RPPS_RN122020_DA_FOLHAPAGAMENTO")};
    for (const char* entidade : {"1", "0"}) {
        SCOPED_TRACE(entidade);
        rodar("prefeituraMensal", TiposCarga::CargaMensal, entidade, "03", mensal, vazios);
        EXPECT_EQ(achados(), QStringList());
        for (const QString& a : mensal) {
            const QByteArray x = Ler(saida + a + QStringLiteral(".XML"));
            EXPECT_TRUE(x.contains("<ROWDATA></ROWDATA>")) << a.toStdString() << "\n" << x.toStdString();
        }
        rodar("prefeituraInicial", TiposCarga::CargaInicial, entidade, "00", inicial, vazios);
        EXPECT_EQ(achados(), QStringList());
        for (const QString& a : inicial) {
            const QByteArray x = Ler(saida + a + QStringLiteral(".XML"));
            EXPECT_TRUE(x.contains("<ROWDATA></ROWDATA>")) << a.toStdString() << "\n" << x.toStdString();
        }
    }
}

// The agreement's document is its own row's: another database's agreement of the same
// entity, law and number, with a document of its own, gives nothing to this partition's run.
TEST_F(Previdencia2026, AnAgreementExportsItsOwnRowsDocument)
{
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_PARC SET NOMEARQ = 'PARC_2026_0001.PDF', ARQDIGITAL = 'PDF-B4' "
                            "WHERE PK_ZOVEV_RPPS_PARC = 4"));
    rodar("parcelamentoProprio", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_PARCELAMENTO")});
    EXPECT_EQ(achados(), QStringList());
    conferirArquivo(
        QStringLiteral("RPPS_PARCELAMENTO"), 1,
        {R"(LEI_Numero="00030/2026" PARC_NUMERO="0001" UG_Codigo="3333333" )", R"(PARC_NomeArqPDF="PARC_2026_0001.PDF"/>)"});
    EXPECT_EQ(pdfs(), (QMap<QString, QByteArray>{{QStringLiteral("PARC_2026_0001.PDF"), "PDF-G1"}}));
}

// The agreement's document named beyond its 21 characters: the record keeps the cut name,
// no PDF goes under the longer one, and the record's error says so.
TEST_F(Previdencia2026, AnAgreementDocumentNamedBeyondItsFieldIsTheRecordsError)
{
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_PARC SET NOMEARQ = 'PARC_2026_0001_ANEXO.PDF' WHERE PK_ZOVEV_RPPS_PARC = 1"));
    rodar("parcelamentoNomeLongo", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_PARCELAMENTO")});
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(),
              "RPPS_PARCELAMENTO.00001|E|RPPS_PARCELAMENTO|1|O nome do arquivo PDF \"PARC_2026_0001_ANEXO.PDF\" tem mais "
              "de 21 caracteres e não cabe no arquivo. Parcelamento n.º 0001");
    conferirArquivo(QStringLiteral("RPPS_PARCELAMENTO"), 1, {R"(PARC_NomeArqPDF="PARC_2026_0001_ANEXO."/>)"});
    EXPECT_EQ(pdfs(), (QMap<QString, QByteArray>{}));
}

// A law of more than five digits keeps them all; the law's year is then what the
// ten characters of the field cut.
TEST_F(Previdencia2026, ALawOfSixDigitsIsNotShortenedAndTheFieldCutsItsYear)
{
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_PARC SET LEI_NUMERO = '123456' WHERE PK_ZOVEV_RPPS_PARC = 1"));
    rodar("parcelamentoLeiLonga", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_PARCELAMENTO")});
    EXPECT_EQ(achados(), QStringList());
    conferirArquivo(QStringLiteral("RPPS_PARCELAMENTO"), 1, {R"(LEI_Numero="123456/202" PARC_NUMERO="0001" )"});
}

// A yield too wide for its six characters is not cut into another figure: the run
// stops naming the file, the field and the value, and leaves no file behind.
TEST_F(Previdencia2026, AYieldTooWideForItsFieldStopsTheRun)
{
    executar(QStringLiteral("UPDATE ZOVEV_INVEST_RENTAB SET PERCRENTAB = 1234.5 WHERE CODIGO = 1 AND DB = 3"));
    try {
        rodar("rentabilidadeLarga", TiposCarga::CargaInicial, "3", "00", {QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD")});
        ADD_FAILURE() << "no error";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(),
                  "O valor \"1234.50\" do campo INVRENT_PercRentabilidade do arquivo RPPS_INVESTIMENTO_RENTABILIDAD.XML "
                  "tem 7 caracteres e não cabe nos 6 do leiaute; um valor não pode ser cortado.");
    }
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("RPPS_INVESTIMENTO_RENTABILIDAD.XML")));
}

// A document named beyond its record's field: the record keeps the name cut to the
// field, so no PDF is written under the longer name it would not match; the record's
// error says so.
TEST_F(Previdencia2026, ADocumentNamedBeyondItsFieldIsTheRecordsErrorAndNoPdf)
{
    executar(
        QStringLiteral("UPDATE ZOVEV_INVEST_DOC SET NOMEARQ = 'INVDOC_202603_001_ANEXO001.PDF' WHERE CODIGO = 1 AND DB = 3"));
    rodar("nomeLongo", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO")});
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(),
              "RPPS_INVESTIMENTO_DOCUMENTO.00001|E|RPPS_INVESTIMENTO_DOCUMENTO|1|O nome do arquivo PDF "
              "\"INVDOC_202603_001_ANEXO001.PDF\" tem mais de 23 caracteres e não cabe no arquivo. Investimento n.º "
              "INV-001");
    const QByteArray xml = Ler(saida + QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO.XML"));
    EXPECT_TRUE(xml.contains(R"(INVDOC_NomeArqPDF="INVDOC_202603_001_ANEXO")")) << xml.toStdString();
    EXPECT_EQ(pdfs(), (QMap<QString, QByteArray>{}));
}

// The court-code warning says where the code is set.
TEST_F(Previdencia2026, CourtCodeWarningTitleAndHint)
{
    rodar("codigoTce", TiposCarga::CargaMensal, "3", "03", {QStringLiteral("RPPS_CONTRIB_PREVID_DEVIDO")});
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    const TRegistroLog& r = rodada.log.Registros().first();
    EXPECT_EQ(r.descricao.toStdString(), "Código TCE/MT");
    EXPECT_EQ(r.solucao.toStdString(), "Indicar em Quelmar MT > Configurações > Entidades !");
}

// Variants of the fixture, each run for one file: rows in the file, rows it must
// hold and the codes of the findings in order.
struct Variante : familiabase::VarianteArquivo
{
    QStringList achados; // "code|kind|file|line|problem"
};

class Previdencia2026Variante : public Previdencia2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Previdencia2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.sql)
        executarCada(QString::fromUtf8(v.sql));
    rodar(v.nome, v.tipo, v.entidade, v.mes, {QString::fromLatin1(v.arquivo)});
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(), v.achados.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Previdencia2026Variante,
    ::testing::Values(
        // The council's March contribution accounted in April is in April's file too.
        Variante{"dueAccountedNextMonth",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "3",
                 "04",
                 "RPPS_CONTRIB_PREVID_DEVIDO",
                 1,
                 {R"(<ROW TCONTRIB_CODIGO="2" UG_CODIGO="2222222" CPD_ExercicioContribuicao="2026" )"
                  R"(CPD_MESCOMPETENCIA="03" CPD_VALOR="300.00" CPD_ContribuicaoComplementar="N"/>)"},
                 {}},
        // The justification is looked up by entity: a court code shared by no
        // other entity is not needed, the entity code serves (health fund).
        Variante{"justificationWithoutCourtCode",
                 "UPDATE ZOVEV_RPPS_DEVIDO SET MESANTERIOR = 'S', JUSTIFICATIVA = 'Repasse atrasado' WHERE "
                 "PK_ZOVEV_RPPS_DEVIDO = 5",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_DEVIDO",
                 4,
                 {R"(UG_CODIGO="4" CPD_ExercicioContribuicao="2026" CPD_MESCOMPETENCIA="03" CPD_VALOR="40.40" )"
                  R"(CPD_ContribuicaoComplementar="S" CPD_Justificativa="Repasse atrasado"/>)"},
                 {"RPPS_CONTRIB_PREVID_DEVIDO|A|RPPS_CONTRIB_PREVID_DEVIDO|0|O Código TCE/MT não está configurado para "
                  "a Entidade: 4"}},
        // The health fund under the city hall's court code: one record of the unit code,
        // exercise, type and month, both entities' dues added up, flagged by the justified row.
        Variante{"twoEntitiesOfOneCourtCodeOneRecord",
                 "UPDATE TABEMPRESA SET COD_TCE = '1111111' WHERE EMPRESA = 4",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_DEVIDO",
                 3,
                 {R"(<ROW TCONTRIB_CODIGO="1" UG_CODIGO="1111111" CPD_ExercicioContribuicao="2026" )"
                  R"(CPD_MESCOMPETENCIA="03" CPD_VALOR="1290.90" CPD_ContribuicaoComplementar="S" )"
                  R"(CPD_Justificativa="Diferença de fevereiro"/>)"},
                 {}},
        // A court code of blanks is no code: the entity code as the unit, as for a null one, and
        // the warning (the layout's COALESCE would send an empty unit).
        Variante{"blankCourtCodeIsTheEntityCode",
                 "UPDATE TABEMPRESA SET COD_TCE = '   ' WHERE DB = 3 AND EMPRESA = 4",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_DEVIDO",
                 4,
                 {R"(<ROW TCONTRIB_CODIGO="1" UG_CODIGO="4" CPD_ExercicioContribuicao="2026" )"},
                 {"RPPS_CONTRIB_PREVID_DEVIDO|A|RPPS_CONTRIB_PREVID_DEVIDO|0|O Código TCE/MT não está configurado para "
                  "a Entidade: 4"}},
        // Every entity with its court code: no warning.
        Variante{"everyCourtCodeSet",
                 "UPDATE TABEMPRESA SET COD_TCE = '4444444' WHERE EMPRESA = 4",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_DEVIDO",
                 4,
                 {R"(UG_CODIGO="4444444")"},
                 {}},
        // A payment made in March of the run's exercise of a contribution due in December
        // of the year before is in March's file with its own exercise and month; the
        // fixture's payment of March 2025 is not sent again in March 2026.
        Variante{"paymentOfAnEarlierExerciseInTheMonth",
                 "INSERT INTO ZOVEV_RPPS_PAGO (DB, EMPRESA, TIPO_CONTRIBUICAO, EXERCICIO, MES, MESPAGTO, DATAPAGTO, "
                 "VALORJUROS, VALORMULTA, VALORPRINCIPAL) VALUES (3, 1, 1, 2025, 12, 3, DATE '2026-03-05', 0.40, 0.80, 77.00)",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_PAGO",
                 4,
                 {R"(<ROW TCONTRIB_CODIGO="1" UG_CODIGO="1111111" CPD_EXERCICIOCONTRIBUICAO="2025" )"
                  R"(CPD_MESCOMPETENCIA="12" CPP_VALORMULTA="0.80" CPP_VALORJUROS="0.40" CPP_VALORPRINCIPAL="77.00" )"
                  R"(CPP_DataPagamento="05/03/2026"/>)"},
                 {}},
        // The health fund under the city hall's court code annuls, the same day and for the same
        // reason, 100.00 of the same contribution the city hall annuls: each entity's annulment
        // is a record, so neither amount is lost (4 records, two of them alike).
        Variante{"twoEntitiesOfOneCourtCodeAnnulEach",
                 "UPDATE TABEMPRESA SET COD_TCE = '1111111' WHERE EMPRESA = 4;"
                 "INSERT INTO ZOVEV_RPPS_DEVIDO_ANUL (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, LEI_NUMERO_PARC, "
                 "LEI_ANO_PARC, NUMERO_PARC, DATAANULADO, VALORANULADO, MOTIVO) VALUES (3, 4, 2026, 1, 1, '12', '2025', "
                 "'7', DATE '2026-03-10', 100.00, 'Lançamento em duplicidade')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_DEVID_ANUL",
                 4,
                 {R"(<ROW TCONTRIB_Codigo="1" UG_Codigo="1111111" CPD_ExercicioContribuicao="2026" )"
                  R"(CPD_MesCompetencia="01" LEI_Numero="00012/2025" PARC_Numero="0007" )"
                  R"(UG_Codigo_Parcelamento="1111111" CPDA_Data="10/03/2026" CPDA_Motivo="Lançamento em duplicidade" )"
                  R"(CPDA_Valor="100.00"/><ROW TCONTRIB_Codigo="1" UG_Codigo="1111111" )"
                  R"(CPD_ExercicioContribuicao="2026" CPD_MesCompetencia="01" LEI_Numero="00012/2025" )"
                  R"(PARC_Numero="0007" UG_Codigo_Parcelamento="1111111" CPDA_Data="10/03/2026" )"
                  R"(CPDA_Motivo="Lançamento em duplicidade" CPDA_Valor="100.00"/>)"},
                 {}},
        // A third due row of the same contribution still counts each update once.
        Variante{"updateCountedOnceWhateverTheDueRows",
                 "INSERT INTO ZOVEV_RPPS_DEVIDO (PK_ZOVEV_RPPS_DEVIDO, DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, "
                 "VALOR, MESCONTABILIZACAO) VALUES (8, 3, 1, 2026, 3, 1, 1.00, 3)",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_CONTRIB_PREVID_ATUAL_MULT",
                 2,
                 {R"(<ROW TCONTRIB_Codigo="1" UG_Codigo="1111111" CPD_ExercicioContribuicao="2026" )"
                  R"(CPD_MesCompetencia="03" CPAM_MesAtualizacao="03" CPAM_ValorMulta="12.50" CPAM_ValorJuros="6.25"/>)"},
                 {}},
        // An investment of March with entry fee indicator 1 and no fee, exit and
        // performance indicators 3 with no fee, a lock-up without days.
        Variante{"investmentIndicators",
                 "UPDATE ZOVEV_INVEST SET MES = '03' WHERE CODIGO = 2 AND DB = 3",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_INVESTIMENTO",
                 2,
                 {R"(<ROW TINV_Codigo="4" INVS_NumInvestimento="INV-002" INVS_CNPJFundoInstituicao="11.111.111/0001-11" )"
                  R"(INVS_PossuiTaxaIngresso="1" INVS_TaxaIngresso="0.00" INVS_PossuiTaxaSaida="3" )"
                  R"(INVS_PossuiTaxaPerformance="3" INVS_TipoTaxaAdministracao="2" INVS_TaxaAdministracao="0.50" )"
                  R"(INVS_AtivoExterior="N" INVS_InvestidoresQualificados="N" INVS_PossuiPrazoCarencia="S" )"
                  R"(INVS_PrazoCarencia="0" INVS_ObservacaoCarencia="Sem carência" INVS_PossuiPrazoCotizacao="N"/>)"},
                 {}},
        // An investment type that is no number: the row's error, the row sent without it.
        Variante{"investmentTypeNotANumber",
                 "UPDATE ZOVEV_INVEST SET TIPO = 'RF' WHERE CODIGO = 1 AND DB = 3",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_INVESTIMENTO",
                 1,
                 {R"(<ROW INVS_NumInvestimento="INV-001" INVS_CNPJFundoInstituicao=)"},
                 {"CONVERSAO_CAMPO.00001|E|RPPS_INVESTIMENTO|1|O valor \"RF\" do campo TIPO não é um número inteiro."}},
        // Entity "0" (every entity): March's investments of the fund (INV-001) and of
        // the city hall (INV-100), partition 4's left out; the yields of every
        // investment of the partition.
        Variante{"investmentsOfEveryEntity",
                 nullptr,
                 TiposCarga::CargaMensal,
                 "0",
                 "03",
                 "RPPS_INVESTIMENTO",
                 2,
                 {R"(<ROW TINV_Codigo="7" INVS_NumInvestimento="INV-001" )",
                  R"(<ROW TINV_Codigo="1" INVS_NumInvestimento="INV-100" )"},
                 {}},
        // The suppliers as the outer joins gave them: a fund code two suppliers share
        // gives a row for each; the institution's two suppliers with one tax number make
        // no further row (DISTINCT); another partition's supplier of the code is not this one's.
        Variante{"investmentSuppliersAsTheJoinsGaveThem",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 10, 'FUNDO DUPLICADO', '44.444.444/0001-44');"
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 20, 'BANCO REPETIDO', '22.222.222/0001-22')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_INVESTIMENTO",
                 2,
                 {R"(INVS_NumInvestimento="INV-001" INVS_CNPJFundoInstituicao="11.111.111/0001-11" )"
                  R"(INVS_CNPJInstituicaoFinan="22.222.222/0001-22")",
                  R"(INVS_NumInvestimento="INV-001" INVS_CNPJFundoInstituicao="44.444.444/0001-44" )"
                  R"(INVS_CNPJInstituicaoFinan="22.222.222/0001-22")"},
                 {}},
        Variante{"bondIntermediariesAsTheJoinGaveThem",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 20, 'OUTRA CORRETORA', '55.555.555/0001-55')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_TITULOS_PUBLICOS",
                 2,
                 {R"(TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" TPUBS_CNPJIntermediaria="22.222.222/0001-22")",
                  R"(TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" TPUBS_CNPJIntermediaria="55.555.555/0001-55")"},
                 {}},
        // The custodian registered a second time under its code with its tax number: one
        // custody, one record; a custody whose code no supplier holds is not sent.
        Variante{"custodianRegisteredTwiceSentOnce",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 30, 'CUSTÓDIA (2º CADASTRO)', "
                 "'33.333.333/0001-33');"
                 "INSERT INTO ZOVEV_RPPS_TITULO_CUSTO (DB, CODIGO, CODIGOTITULO, CODIF, ANO, MES, DATAINICIO) "
                 "VALUES (3, 9, 1, 31, '2026', '03', DATE '2026-03-20')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_TITULOS_PUBL_CUSTODIANTE",
                 1,
                 {R"(<ROW TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" TPUBSCUST_CNPJ="33.333.333/0001-33" )"
                  R"(TPUBSCUST_DataInicio="03/03/2026" TPUBSCUST_NomeArqPDF="CUST_202603_001.PDF"/>)"},
                 {}},
        // The bond's intermediary and the official's certifier registered a second time under
        // their codes with their tax numbers: one bond, one official, one record each.
        Variante{"intermediaryRegisteredTwiceSentOnce",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 20, 'BANCO (2º CADASTRO)', '22.222.222/0001-22')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_TITULOS_PUBLICOS",
                 1,
                 {R"(TPUBS_NumAPRCompraTitulo="APR-0001" TTPUB_Codigo="5" TPUBS_CNPJIntermediaria="22.222.222/0001-22")"},
                 {}},
        Variante{"certifierRegisteredTwiceSentOnce",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 30, 'CERTIFICADORA (2º CADASTRO)', "
                 "'33.333.333/0001-33')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_RESPONSAVEL_INVESTIMENTO",
                 1,
                 {R"(RESP_IdentificResponsavel="1234567890" RESPINV_PossuiCertificacao="S" )"
                  R"(RESPINV_CNPJEntidadeCertifica="33.333.333/0001-33")"},
                 {}},
        // A second registration of the code with another tax number: a row for each, as the join gives.
        Variante{"custodianCodeOfTwoTaxNumbers",
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 30, 'OUTRA CUSTÓDIA', '77.777.777/0001-77')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_TITULOS_PUBL_CUSTODIANTE",
                 2,
                 {R"(TTPUB_Codigo="5" TPUBSCUST_CNPJ="33.333.333/0001-33" )",
                  R"(TTPUB_Codigo="5" TPUBSCUST_CNPJ="77.777.777/0001-77" )"},
                 {}},
        // An official without a certifier's code matches no supplier, not even one without a code.
        Variante{"officialWithoutCertifierCode",
                 "UPDATE ZOVEV_RPPS_RESP SET CODIF = NULL WHERE CODIGO = 1 AND DB = 3;"
                 "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, NULL, 'SEM CODIGO', '66.666.666/0001-66')",
                 TiposCarga::CargaMensal,
                 "3",
                 "03",
                 "RPPS_RESPONSAVEL_INVESTIMENTO",
                 1,
                 {R"(RESPINV_PossuiCertificacao="S" RESPINV_DataValidadeCertifica="30/06/2027")"},
                 {}},
        Variante{"yieldsOfEveryEntity",
                 nullptr,
                 TiposCarga::CargaInicial,
                 "0",
                 "00",
                 "RPPS_INVESTIMENTO_RENTABILIDAD",
                 3,
                 {R"(<ROW TINV_Codigo="7" INVS_NumInvestimento="INV-001" INVRENT_PercRentabilidade="4.25"/>)"
                  R"(<ROW TINV_Codigo="4" INVS_NumInvestimento="INV-002" INVRENT_PercRentabilidade="-1.50"/>)"
                  R"(<ROW TINV_Codigo="1" INVS_NumInvestimento="INV-100" INVRENT_PercRentabilidade="3.00"/>)"},
                 {}},
        // Entity "0": the periodic contributions of the fund and of the city hall,
        // those of 2025 and of partition 4 left out.
        Variante{"contributionsOfEveryEntity",
                 "INSERT INTO ZOVEV_RPPS_APORTE (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR) "
                 "VALUES (3, 1, '2026', '03', 2, 500.00)",
                 TiposCarga::CargaMensal,
                 "0",
                 "03",
                 "RPPS_APORTE_PERIODICO_INSCRIC",
                 2,
                 {R"(<ROWDATA><ROW RAPI_Tipo="1" RAPI_Exercicio="2026" RAPI_Competencia="03" RAPI_Valor="10000.00"/>)"
                  R"(<ROW RAPI_Tipo="2" RAPI_Exercicio="2026" RAPI_Competencia="03" RAPI_Valor="500.00"/></ROWDATA>)"},
                 {}},
        Variante{"contributionPaymentsOfEveryEntity",
                 "INSERT INTO ZOVEV_RPPS_APORTE_PAGO (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, DATAPAGAMENTO, VALOR) "
                 "VALUES (3, 1, '2026', '03', 2, DATE '2026-03-20', 250.00)",
                 TiposCarga::CargaMensal,
                 "0",
                 "03",
                 "RPPS_APORTE_PERIODICO_PGTO",
                 2,
                 {R"(<ROWDATA><ROW RAPI_Tipo="1" RAPI_Exercicio="2026" RAPI_Competencia="02" RAPP_Data="05/03/2026" )"
                  R"(RAPP_Valor="10000.00"/><ROW RAPI_Tipo="2" RAPI_Exercicio="2026" RAPI_Competencia="03" )"
                  R"(RAPP_Data="20/03/2026" RAPP_Valor="250.00"/></ROWDATA>)"},
                 {}},
        // One entity's run: only its own contributions.
        Variante{"contributionsOfTheRunsEntity",
                 "INSERT INTO ZOVEV_RPPS_APORTE (DB, EMPRESA, EXERCICIO, MES, TIPO_APORTE, VALOR) "
                 "VALUES (3, 1, '2026', '03', 2, 500.00)",
                 TiposCarga::CargaMensal,
                 "1",
                 "03",
                 "RPPS_APORTE_PERIODICO_INSCRIC",
                 1,
                 {R"(<ROWDATA><ROW RAPI_Tipo="2" RAPI_Exercicio="2026" RAPI_Competencia="03" RAPI_Valor="500.00"/></ROWDATA>)"},
                 {}},
        // A reserve's PDF name naming another folder: the row is sent, the PDF is
        // refused with the file's code.
        Variante{"reserveNameWithSeparator",
                 "UPDATE ZOVEV_RPPS_RESERVA SET NOMEARQ = '../RES.PDF' WHERE CODIGO = 1",
                 TiposCarga::CargaInicial,
                 "3",
                 "00",
                 "RPPS_RESERVAS_CONSTITUIDAS",
                 2,
                 {R"(RESC_NumAta="ATA-01/2026" RESC_Valor="150000.50" RESC_NomeArqPDF="../RES.PDF"/>)"},
                 {"RPPS_RESERVAS_CONSTITUIDAS.00001|E|RPPS_RESERVAS_CONSTITUIDAS|1|O nome do arquivo PDF \"../RES.PDF\" "
                  "contém caracteres não permitidos em nomes de arquivo. Ata n.º ATA-01/2026"}},
        // An expense of the initial load is of the exercise, whatever its month.
        Variante{"expensesOfTheExercise",
                 nullptr,
                 TiposCarga::CargaInicial,
                 "3",
                 "00",
                 "RPPS_DESPESAS_ADMINISTRATIVAS",
                 2,
                 {R"(<ROW BCDA_CODIGO="2" DA_EXERCICIO="2026" DA_VALOR="300.00" DA_MESCOMPETENCIA="1" )"
                  R"(DA_PercentualTaxaAdministracao="2"/>)"},
                 {}},
        // A fee-limit law not in the register: the check's warning, the row sent.
        Variante{"feeLimitLawNotRegistered",
                 "DELETE FROM ZOVEV_LEI WHERE PK_ZOVEV_LEI = 50; "
                 "INSERT INTO ZOVEV_LEI (PK_ZOVEV_LEI, DB, EMPRESA, LEI_NUMERO, LEI_ANO) VALUES (52, 3, 3, '77', '2025'); "
                 "UPDATE ZOVEV_RPPS_LIM_TAXA_ADM SET FK_ZOVEV_LEI = 52 WHERE DB = 3",
                 TiposCarga::CargaInicial,
                 "3",
                 "00",
                 "RPPS_LIMITE_TAXA_ADMINISTRACAO",
                 1,
                 {R"(LEI_Numero="00077/2025")"},
                 {"VERIF.LEI.00011|A|RPPS_LIMITE_TAXA_ADMINISTRACAO|0|Lei Não Registrada: 77 Ano: 2025 Tipo: "}}),
    familiabase::PeloNome());

// The file service: documents with an identifier come from it (the notice once
// per file); no file, an empty file or a failure is the record's error, the
// record sent all the same; a row without identifier keeps the database road.
TEST_F(Previdencia2026, DocumentsFromTheFileService)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (SISTEMA, CAMPO, VALOR) VALUES ('FLUXO', 'INTEGRADO', 'S')"));
    executar(QStringLiteral("UPDATE ZOVEV_INVEST_DOC SET ID_FX_ARQUIVO = 701 WHERE CODIGO = 1"));
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_TITULO_DOC SET ID_FX_ARQUIVO = 702 WHERE CODIGO = 1"));
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_AVAL SET ID_FX_ARQUIVO = 703 WHERE CODIGO = 1"));
    executar(QStringLiteral("UPDATE ZOVEV_RPPS_RESULTADO_ATUARIAL SET ID_FX_ARQUIVO_AVAL = 704, "
                            "ID_FX_ARQUIVO_ATUA = 705 WHERE PK_ZOVEV_RPPS_RESULTADO_ATUARIA = 1"));
    TServicoArquivosTeste servico;
    servico.Arquivo(701, "PDF-SERVICO-701");
    servico.Arquivo(702, QByteArray());
    servico.Falha(703, QStringLiteral("tempo esgotado"));
    servico.Arquivo(704, "PDF-SERVICO-704");
    servico.SemArquivo(705);
    // 901 (the March policy document) is not in the service: no file.
    rodada.ambiente.baixarArquivo = servico.Baixar();
    rodar("servico", TiposCarga::CargaMensal, "3", "03",
          {QStringLiteral("RPPS_INVESTIMENTO_DOCUMENTO"), QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO"),
           QStringLiteral("RPPS_REL_AVALIACAO_INVEST"), QStringLiteral("RPPS_POLITICA_ANUAL_INVEST"),
           QStringLiteral("RPPS_RESULTADO_ATUARIAL"), QStringLiteral("RPPS_TITULOS_PUBL_CUSTODIANTE")});
    // In the load's order: investment documents, policy, evaluation, custodian
    // (no identifier: the database, no notice), bond documents, actuarial result.
    const QStringList esperados
        = {"RPPS_INVESTIMENTO_DOCUMENTO.00002|A|RPPS_INVESTIMENTO_DOCUMENTO|2|RPPS_INVESTIMENTO_DOCUMENTO.XML - "
           "Utilizando Servidor de Arquivos",
           "RPPS_POLITICA_ANUAL_INVEST.00001|E|RPPS_POLITICA_ANUAL_INVEST|1|API. Não retornou o pdf do tipo n.º 2 Tipo "
           "n.º 2",
           "RPPS_POLITICA_ANUAL_INVEST.00002|A|RPPS_POLITICA_ANUAL_INVEST|1|RPPS_POLITICA_ANUAL_INVEST.XML - Utilizando "
           "Servidor de Arquivos",
           "RPPS_REL_AVALIACAO_INVEST.00001|E|RPPS_REL_AVALIACAO_INVEST|1|API. Falha ao recuperar o pdf: \"tempo "
           "esgotado\"! Periodo n.º 2",
           "RPPS_REL_AVALIACAO_INVEST.00002|A|RPPS_REL_AVALIACAO_INVEST|1|RPPS_REL_AVALIACAO_INVEST.XML - Utilizando "
           "Servidor de Arquivos",
           "RPPS_TITULOS_PUBL_DOCUMENTO.00001|E|RPPS_TITULOS_PUBL_DOCUMENTO|1|API. Não retornou o pdf do doc n.º "
           "APR-0001 Doc n.º APR-0001",
           "RPPS_TITULOS_PUBL_DOCUMENTO.00002|A|RPPS_TITULOS_PUBL_DOCUMENTO|2|RPPS_TITULOS_PUBL_DOCUMENTO.XML - "
           "Utilizando Servidor de Arquivos",
           "RESULTADO_ATUARIAL.00004|E|RPPS_RESULTADO_ATUARIAL|1|API. Não retornou o pdf do Resultado Atuarial: 2026/03 "
           "Resultado Atuarial 2026/03"};
    QStringList obtidos = achados();
    EXPECT_EQ(obtidos.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    const QMap<QString, QByteArray> esperadosPdf = {{QStringLiteral("CUST_202603_001.PDF"), "PDF-C1"},
                                                    {QStringLiteral("INVDOC_202603_001.PDF"), "PDF-SERVICO-701"},
                                                    {QStringLiteral("RATUA_202603_00002.PDF"), "PDF-W1T"},
                                                    {QStringLiteral("RATUA_AVAL_2026.PDF"), "PDF-SERVICO-704"}};
    EXPECT_EQ(pdfs(), esperadosPdf);
    // The records are there whatever the service said.
    EXPECT_EQ(Ler(saida + QStringLiteral("RPPS_TITULOS_PUBL_DOCUMENTO.XML")).count("<ROW "), 2);
    EXPECT_EQ(Ler(saida + QStringLiteral("RPPS_REL_AVALIACAO_INVEST.XML")).count("<ROW "), 1);
}

} // namespace

// The demo's fund: the monthly and initial loads with every file ticked write
// each of the family's files with rows (the initial load's update file is empty
// by its month, "00"), and none of them is reported as not produced.
using Previdencia2026Demo = familiabase::Demo2026;

TEST_F(Previdencia2026Demo, BothLoadsWriteEveryFundFile)
{
    struct Caso
    {
        QString tipo;
        const char* mes;
        QStringList rpps;
    };
    for (const Caso& c :
         {Caso{TiposCarga::CargaMensal, "03", ArquivosMensal}, Caso{TiposCarga::CargaInicial, "00", ArquivosInicial}}) {
        SCOPED_TRACE(c.tipo.toStdString());
        QStringList todos;
        for (const TItemDespacho& item : Ano2026().despacho.value(c.tipo))
            if (!item.marcador)
                todos << item.tag;
        fbtest::PedidoGeracao p{c.tipo, QStringLiteral("3"), QString::fromLatin1(c.mes), todos};
        p.particao = 1;
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), c.tipo);
        EXPECT_TRUE(rodada.resultado);
        for (const QString& a : c.rpps) {
            if (c.tipo == TiposCarga::CargaInicial && a == QLatin1String("RPPS_CONTRIB_PREVID_ATUAL_MULT"))
                continue;
            const QString arquivo = rodada.saida + a + QStringLiteral(".XML");
            const QByteArray x = Ler(arquivo);
            EXPECT_GT(x.count("<ROW "), 0) << a.toStdString();
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(arquivo);
            EXPECT_TRUE(l.ok) << a.toStdString() << ": " << l.erro.toStdString();
        }
        for (const auto& l : rodada.progresso.linhas)
            if (l.arquivo.startsWith(QLatin1String("RPPS_"))) {
                EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado) << l.arquivo.toStdString();
            }
        // The fund's own files raise nothing on the demo.
        for (const TRegistroLog& r : rodada.log.Registros())
            EXPECT_FALSE(r.Arquivo.startsWith(QLatin1String("RPPS_")))
                << r.erro.toStdString() << " " << r.problema.toStdString();
        // March's annulled part of the chamber's due names the agreement it went into, as the
        // annulments' screen keeps it: law 1890 of the year padded to five, the agreement's number.
        if (c.tipo == TiposCarga::CargaMensal) {
            const QByteArray anul = Ler(rodada.saida + QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL.XML"));
            EXPECT_EQ(anul.count("<ROW "), 1) << anul.toStdString();
            for (const char* campo : {"LEI_Numero=\"01890/2026\"", "PARC_Numero=\"00004/2026\"",
                                      "CPDA_Motivo=\"Parcela da folha da câmara incluída no parcelamento 00004/2026\""})
                EXPECT_TRUE(anul.contains(campo)) << campo << "\n" << anul.toStdString();
        }
    }
}

} // namespace teste_previdencia
