// The accounts of advances and per diems of the 2026 layout: the document-type,
// beneficiary and value rules as tables, and the June fixture end to end on a real
// database (hand-written goldens, the findings with their hints, the renderings
// taken in date order, other partitions, entities and exercises left out), and a
// month without renderings.
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/prestacao.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_prestacao {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/prestacao_familia/");
const QStringList Arquivos = {QStringLiteral("PRESTACAO_ZIDUZE_ADIANT_DOC"), QStringLiteral("PRESTACAO_ZIDUZE_ADIANTAMENTO"),
                              QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")};

using familiabase::Ler;

TEST(PrestacaoRegras, DocumentTypeBeneficiaryAndValue)
{
    const struct
    {
        const char* tipo;
        int esperado;
    } tipos[] = {{"NF", 1}, {"RE", 2}, {"CF", 3}, {" nf ", 1}, {"OS", 9}, {"", 9}};
    for (const auto& c : tipos)
        EXPECT_EQ(TipoDocumentoPrestacao(QString::fromLatin1(c.tipo)), c.esperado) << c.tipo;

    const struct
    {
        const char *matricula, *cpf, *esperado;
    } beneficiarios[] = {
        {"123", "11144477735", "0000000123"},     {"12-345", "11144477735", "0000012345"},
        {"N/A", "11144477735", "111.444.777-35"}, // no digit: the CPF, unlike the per-diem file
        {"", "11144477735", "111.444.777-35"},    {"   ", "", ""},
    };
    for (const auto& c : beneficiarios)
        EXPECT_EQ(BeneficiarioPrestacaoDiaria(QString::fromLatin1(c.matricula), QString::fromLatin1(c.cpf)).toStdString(), c.esperado)
            << c.matricula;

    const struct
    {
        const char *aprovada, *solicitada, *naoAprovada, *valor, *esperado;
    } valores[] = {
        {"", "2", "", "150.00", "300.00"},       // no approved days: the requested ones
        {"1.5", "2", "0.5", "150.00", "300.00"}, // approved wins over requested
        {"0", "2", "", "150.00", "0.00"},        // approved zero is a value, not empty
        {"1.3333", "", "", "100.00", "133.33"},
        {"0.3333", "", "", "0.05", "0.02"}, // rounded half up to the cent
        {"", "", "", "", "0.00"},
    };
    for (const auto& c : valores)
        EXPECT_EQ(ValorPrestacaoDiaria(QString::fromLatin1(c.aprovada), QString::fromLatin1(c.solicitada),
                                       QString::fromLatin1(c.naoAprovada), QString::fromLatin1(c.valor))
                      .toStdString(),
                  c.esperado)
            << c.aprovada << " " << c.solicitada;
}

class Prestacao2026 : public familiabase::Familia2026
{
protected:
    // The runs only read: one fixture database for the suite.
    static void SetUpTestSuite()
    {
        db = new fbtest::TempDatabase;
        fb::Attachment att(db->params());
        fb::runScriptFile(att, Pasta + QStringLiteral("prestacao.sql"));
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    void rodar(const char* mes)
    {
        ASSERT_TRUE(pasta.isValid());
        fbtest::PedidoGeracao p{TiposCarga::Patrimonio, QStringLiteral("1"), QString::fromLatin1(mes), Arquivos};
        rodada.rodar<TAnoDoValor<Ano2026>>(db->params(), p, pasta.path());
    }

    static fbtest::TempDatabase* db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

fbtest::TempDatabase* Prestacao2026::db = nullptr;

TEST_F(Prestacao2026, JuneWritesTheGoldenFilesWithTheFindingsOfEachRow)
{
    rodar("06");
    const QStringList esperados
        = {"PRESTACAO_ZIDUZE_ADIANTAMENTO.00001|E|PRESTACAO_ZIDUZE_ADIANTAMENTO|2|Matrícula do Fornecedor/Servidor não "
           "pode ser vazia (Empenho n.º 81)",
           "PRESTACAO_ZIDUZE_ADIANTAMENTO.00001|E|PRESTACAO_ZIDUZE_ADIANTAMENTO|4|Matrícula do Fornecedor/Servidor não "
           "pode ser vazia (Empenho n.º 84)",
           "PRESTACAO_ZIDUZE_DIARIA.00003|E|PRESTACAO_ZIDUZE_DIARIA|4|O conteúdo do campo "
           "\"PCDIARIA_MotivoNaoAprovacao\" (\"\") é obrigatório e deve estar preenchido com um valor válido",
           "PRESTACAO_ZIDUZE_DIARIA.00002|E|PRESTACAO_ZIDUZE_DIARIA|5|A Matrícula ou CPF do Funcionário não pode ser "
           "vazio (CPF: ) Nº Empenho: 93"};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    // Titles and hints as the user reads them on the error tab.
    const struct
    {
        const char *titulo, *dica;
    } textos[] = {
        {"Matrícula do Servidor", "Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula"},
        {"Matrícula do Servidor", "Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matricula"},
        {"Conteúdo de Campo", "Módulo Dadire > Liquidação > Diárias (Nº Empenho: 91)"},
        {"Matrícula do Funcionário", "Módulo Dadire > Liquidação > Diárias"},
    };
    const QList<TRegistroLog> registros = rodada.log.Registros();
    ASSERT_EQ(registros.size(), std::size(textos));
    for (int i = 0; i < int(std::size(textos)); ++i) {
        EXPECT_EQ(registros.at(i).descricao.toStdString(), textos[i].titulo);
        EXPECT_EQ(registros.at(i).solucao.toStdString(), textos[i].dica);
    }

    familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("junho/"), Arquivos);
}

// The servant of code 100 registered a second time under the code with the same registration:
// his accounts and their documents are sent once, June's goldens as they were (a receipt's value
// was sent twice).
TEST_F(Prestacao2026, TheAccountsOfAServantRegisteredTwiceAreSentOnce)
{
    const auto executar = [](const char* sql) {
        fb::Attachment att(db->params());
        fb::runScript(att, QString::fromLatin1(sql));
    };
    executar("INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, MATRICULA) "
             "VALUES (103, 3, 100, 'JOSE SERVIDOR', '11144477735', '1523');");
    rodar("06");
    executar("DELETE FROM DESFOR WHERE PK_DESFOR = 103;");
    for (const QString& a :
         {QStringLiteral("PRESTACAO_ZIDUZE_ADIANTAMENTO.XML"), QStringLiteral("PRESTACAO_ZIDUZE_ADIANT_DOC.XML")}) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray gabarito = familiabase::Ler(Pasta + QStringLiteral("junho/") + a);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(rodada.arquivo(a).toStdString(), gabarito.toStdString());
    }
}

// July has no rendering: the three files run with no record (and, without the
// option to write empty files, leave none).
TEST_F(Prestacao2026, AMonthWithoutRenderingsHasNoRecords)
{
    rodar("07");
    EXPECT_TRUE(rodada.achados().isEmpty()) << rodada.achados().join(QLatin1Char('\n')).toStdString();
    for (const QString& a : Arquivos) {
        SCOPED_TRACE(a.toStdString());
        const TGravadorProgresso::Linha* linha = rodada.progresso.Buscar(a + QStringLiteral(".XML"));
        ASSERT_NE(linha, nullptr);
        EXPECT_EQ(linha->dados.registros, QStringLiteral("0"));
        EXPECT_TRUE(rodada.arquivo(a + QStringLiteral(".XML")).isEmpty());
    }
}

// The demo's April: José Ribeiro da Costa's advance accounted with an invoice and a
// receipt, and his two days of training proven and approved.
using PrestacaoDemo = familiabase::Demo2026;

TEST_F(PrestacaoDemo, AprilWritesTheAccountsOfTheAdvanceAndThePerDiem)
{
    rodarPedido(nullptr, pedido(TiposCarga::Patrimonio, "1", "04", Arquivos));
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    const struct
    {
        const char* arquivo;
        QStringList linhas;
    } casos[] = {
        {"PRESTACAO_ZIDUZE_ADIANT_DOC",
         {"<ROW SOLIC_NumProcesso=\"00000000372/2026\" PESS_Matricula=\"0000001523\" PCADDOC_NumDocumento=\"18734\" "
          "PCADDOC_TipoDocumento=\"1\" ADTO_Tipo=\"1\" PCAD_Data=\"27/04/2026\" PCADDOC_CPF_CNPJ=\"04.512.369/0001-87\" "
          "PCADDOC_ObjetoDespesa=\"CARTOLINAS, COLAS E MATERIAIS PARA OS EXPERIMENTOS DA FEIRA DE CIÊNCIAS\" "
          "PCADDOC_Valor=\"989.60\"/>",
          "<ROW SOLIC_NumProcesso=\"00000000372/2026\" PESS_Matricula=\"0000001523\" PCADDOC_NumDocumento=\"42\" "
          "PCADDOC_TipoDocumento=\"2\" ADTO_Tipo=\"1\" PCAD_Data=\"27/04/2026\" PCADDOC_Credor=\"ANTÔNIO CARLOS FRETES\" "
          "PCADDOC_ObjetoDespesa=\"FRETE DOS MATERIAIS ATÉ AS ESCOLAS\" PCADDOC_Valor=\"75.00\"/>"}},
        {"PRESTACAO_ZIDUZE_ADIANTAMENTO",
         {"<ROW SOLIC_NumProcesso=\"00000000372/2026\" PESS_Matricula=\"0000001523\" ADTO_Tipo=\"1\" "
          "PCAD_Data=\"27/04/2026\" PCAD_Aprovada=\"S\"/>"}},
        {"PRESTACAO_ZIDUZE_DIARIA",
         {"<ROW SOLIC_NumProcesso=\"00000000374/2026\" DIAR_IdentificBeneficiado=\"0000001523\" "
          "PCDIARIA_Data=\"20/04/2026\" PCDIARIA_Valor=\"360.00\" PCDIARIA_Aprovada=\"S\"/>"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString xml = QString::fromUtf8(rodada.arquivo(QString::fromLatin1(c.arquivo) + QStringLiteral(".XML")));
        EXPECT_EQ(xml.count(QStringLiteral("<ROW ")), c.linhas.size()) << xml.toStdString();
        for (const QString& l : c.linhas)
            EXPECT_TRUE(xml.contains(l)) << l.toStdString() << "\n" << xml.toStdString();
    }
}

} // namespace

} // namespace teste_prestacao
