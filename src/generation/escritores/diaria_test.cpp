// The per diems of the 2026 layout: the beneficiary and post rules as tables, and
// the May fixture end to end on a real database (a per diem liquidated in April and
// paid in May, hand-written goldens, the findings of each row), the run without
// the court's post table and the April run.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/diaria.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diaria {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/diaria_familia/");
const QStringList Arquivos = {QStringLiteral("DIARIA"), QStringLiteral("ANULACAO_ESTORNO_DIARIA")};

using familiabase::Ler;

TEST(DiariaRegras, BeneficiaryAndPost)
{
    const struct
    {
        const char *matricula, *cpf;
        int tipo;
        const char* identificador;
    } beneficiarios[] = {
        {"12-345", "11144477735", 1, "0000012345"},
        {" 777 ", "", 1, "0000000777"},
        {"", "11144477735", 2, "111.444.777-35"},
        {"   ", "111.444.777-35", 2, "111.444.777-35"},
        {"ABC", "11144477735", 2, ""}, // letters only: no identifier, not the CPF
        {"", "", 2, ""},
    };
    for (const auto& c : beneficiarios) {
        const TBeneficiarioDiaria b = BeneficiarioDiaria(QString::fromLatin1(c.matricula), QString::fromLatin1(c.cpf));
        EXPECT_EQ(b.tipo, c.tipo) << c.matricula;
        EXPECT_EQ(b.identificador.toStdString(), c.identificador) << c.matricula;
    }
    const struct
    {
        const char *cargo, *esperado;
    } cargos[] = {{"123456", "1234.56"}, {"1234.56", "1234.56"}, {"12 34 56", "1234.56"}, {"999", "999"}, {"", ""}};
    for (const auto& c : cargos)
        EXPECT_EQ(CargoDiaria(QString::fromLatin1(c.cargo)).toStdString(), c.esperado) << c.cargo;
}

class Diaria2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("diaria.sql"));
        rodada.ambiente.pathAplic = Pasta + QStringLiteral("aplic/");
    }

    void rodar(const char* nome, const char* mes) { Familia2026::rodar(nome, TiposCarga::Patrimonio, "1", mes, Arquivos); }
};

const QStringList AchadosMaio
    = {"DIARIA.00001|A|DIARIA|1|Informações da Diária não informados para o Empenho: 65 Tipo: GL",
       "DIARIA.00004|E|DIARIA|2|O conteúdo do campo \"DIAR_Objetivo\" (\"\") é obrigatório e deve estar preenchido com um "
       "valor válido, Nº Empenho: 61",
       "DIARIA.00006|E|DIARIA|2|O conteúdo do campo Data de Retorno \"08/05/2026\" não pode ser menor que o conteúdo do "
       "campo Data de Saida \"10/05/2026\" - Nº Empenho: 61",
       "DIARIA.00006|E|DIARIA|3|O conteúdo do campo \"Codigo do Cargo\" (\"9999.99\") não é um valor válido. Nº Empenho: 62",
       "DIARIA.00007|E|DIARIA|3|O conteúdo do campo Data de Retorno \"\" está em branco!\"",
       "DIARIA.00008|E|DIARIA|3|O conteúdo do campo Data de Saída \"\" está em branco!\"",
       "DIARIA.00003|E|DIARIA|4|A Matrícula ou CPF do Funcionário não pode ser vazio (CPF: 11144477735) Nº Empenho: 63",
       "DIARIA.00005|E|DIARIA|5|O conteúdo do campo \"Codigo do Cargo\" (\"\") é obrigatório quando a diária for "
       "concedida a servidor (Nº Empenho: 66"};

TEST_F(Diaria2026, MayWritesTheGoldenFilesWithTheFindingsOfEachRow)
{
    rodar("maio", "05");
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), AchadosMaio.join(QLatin1Char('\n')).toStdString());
    familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("maio/"), Arquivos);
}

// Without the court's post table the run says so once and goes on, the posts unchecked.
TEST_F(Diaria2026, WithoutThePostTableTheRunGoesOn)
{
    QTemporaryDir vazia;
    rodada.ambiente.pathAplic = vazia.path() + QLatin1Char('/');
    rodar("semtabela", "05");
    QStringList esperados = AchadosMaio;
    esperados.removeAt(3);
    const QStringList achados = rodada.achados();
    ASSERT_GE(achados.size(), 2);
    EXPECT_TRUE(achados.at(1).startsWith(QStringLiteral(
        "DIARIA.0000|A|DIARIA|0|Falha ao carregar/arquivo não encontrado: \"CARGO_FUNCAO_PESSOAL.XML\", erro: \"")))
        << achados.at(1).toStdString();
    QStringList resto = achados;
    resto.removeAt(1);
    EXPECT_EQ(resto.join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(rodada.arquivo(QStringLiteral("DIARIA.XML")), Ler(Pasta + QStringLiteral("maio/DIARIA.XML")));
}

// In April: the per diem paid in April only; 60/2026, liquidated in April, waits for May.
TEST_F(Diaria2026, APerDiemCountsInTheMonthOfItsPayment)
{
    rodar("abril", "04");
    const QByteArray xml = rodada.arquivo(QStringLiteral("DIARIA.XML"));
    EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<ROW SOLIC_NumProcesso=\"00000000064/2026\" DIAR_IdentificBeneficiado=\"0000000555\""));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DIARIA.XML")).count("<ROW "), 0);
}

// Two reversals of 61/2026 alike in date, amount and reason are two liquidations: each is
// sent, 600.00 reversed in all (one record would lose 300.00 of it).
TEST_F(Diaria2026, TwoEqualReversalsOfOneDayAreEachSent)
{
    executar(QStringLiteral("INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, IDSOLIC, PRODU) VALUES "
                            "(3, 2, 3, 1, '2026-05-20', -300.00, 2, 'ESTORNO - VIAGEM CANCELADA')"));
    rodar("estornos", "05");
    const QByteArray linha
        = "<ROW SOLIC_NumProcesso=\"00000000061/2026\" DIAR_IdentificBeneficiado=\"123.456.789-09\" "
          "AEDIAR_Data=\"20/05/2026\" AEDIAR_Valor=\"300.00\" AEDIAR_Motivo=\"ESTORNO - VIAGEM CANCELADA\"/>";
    const QByteArray xml = rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DIARIA.XML"));
    EXPECT_EQ(xml.count("<ROW "), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QByteArray(linha + linha))) << xml.toStdString();
}

// A second request of servant 888 on 66/2026 like the first in every field sent (trip, purpose,
// one per diem of 100.00), liquidated the same day: two per diems, 200.00 paid, two records.
TEST_F(Diaria2026, TwoRequestsAlikeOnOneCommitmentAreEachSent)
{
    executarCada(QStringLiteral(
        "INSERT INTO ADIANT_SOLICITACAO (DB, IDSOLIC, MATRICULAFOLHA, CARGOCODFOLHA, FINALIDADE) "
        "VALUES (3, 9, '888', NULL, 'VISITA TÉCNICA');"
        "INSERT INTO ADIANT_SOLIC_VIAGEM (DB, IDSOLIC, ORIGEM, DESTINO, DTSAIDA, HRSAIDA, DTCHEGADA, HRCHEGADA) "
        "VALUES (3, 9, 'CHAPADA DOS GUIMARÃES', 'CUIABÁ', '2026-05-18', '07:00', '2026-05-19', '18:00');"
        "INSERT INTO ADIANT_SOLIC_DESPESA (DB, IDSOLIC, TIPOSOLIC, QUANT, VLRLIBER, IDDIAVLR) "
        "VALUES (3, 9, NULL, 1, 100.00, NULL);"
        "INSERT INTO VIEWLIQ (DB, PKEMP, NUMSUB, DATAE, VADEM, IDSOLIC) VALUES (3, 7, 2, '2026-05-21', 100.00, 9)"));
    rodar("pedidos", "05");
    const QByteArray linha
        = "<ROW SOLIC_NumProcesso=\"00000000066/2026\" DIAR_IdentificBeneficiado=\"0000000888\" DIAR_IdentificTipo=\"1\" "
          "DIAR_CidadeOrigem=\"CHAPADA DOS GUIMARÃES\" DIAR_DataSaida=\"18/05/2026\" DIAR_Destino=\"CUIABÁ\" "
          "DIAR_DataRetorno=\"19/05/2026\" DIAR_DataLiquidacao=\"21/05/2026\" DIAR_Objetivo=\"VISITA TÉCNICA\" "
          "DIAR_QtdeDiaria=\"1.0\" DIAR_Valor=\"100.00\" CFPESSD_NaturezaDiaria=\"00\" "
          "CFPESSD_DataDocumentoDiaria=\"00/00/0000\" ORG_Codigo=\"02\" UNOR_Codigo=\"001\" EMP_Numero=\"000066/2026\"/>";
    const QByteArray xml = rodada.arquivo(QStringLiteral("DIARIA.XML"));
    EXPECT_EQ(xml.count("SOLIC_NumProcesso=\"00000000066/2026\""), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QByteArray(linha + linha))) << xml.toStdString();
}

// The demo's April per diem of a teacher, with its trips.
using DiariaDemo = familiabase::Demo2026;

TEST_F(DiariaDemo, AprilWritesThePerDiem)
{
    rodada.ambiente.pathAplic = Pasta + QStringLiteral("aplic/");
    rodarPedido(nullptr, pedido(TiposCarga::Patrimonio, "1", "04", Arquivos));
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    const QByteArray xml = rodada.arquivo(QStringLiteral("DIARIA.XML"));
    EXPECT_TRUE(xml.contains("<ROW SOLIC_NumProcesso=\"00000000374/2026\" DIAR_IdentificBeneficiado=\"0000001523\" "
                             "DIAR_IdentificTipo=\"1\" DIAR_CidadeOrigem=\"CHAPADA DOS GUIMARÃES\" "
                             "DIAR_DataSaida=\"15/04/2026\" DIAR_Destino=\"CHAPADA DOS GUIMARÃES\" "
                             "DIAR_DataRetorno=\"16/04/2026\" DIAR_DataLiquidacao=\"14/04/2026\""))
        << xml.toStdString();
}

} // namespace

} // namespace teste_diaria
