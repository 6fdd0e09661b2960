// The advances and their returns of the 2026 layout end to end on a real database:
// the April fixture against hand-written goldens (read back by the independent
// reader), the findings of each row, and the law check without an advances law.
#include "support/despesafixturateste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_adiantamento {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/adiantamento_familia/");
const QStringList Arquivos = {QStringLiteral("ADIANTAMENTO"), QStringLiteral("DEVOLUCAO_ADIANTAMENTO")};

class Adiantamento2026 : public despesateste::FamiliaDaFixtura
{
protected:
    Adiantamento2026() : FamiliaDaFixtura(Pasta + QStringLiteral("adiantamento.sql")) {}

    void rodar(const char* nome) { Familia2026::rodar(nome, TiposCarga::Patrimonio, "1", "04", Arquivos); }

    // The statements of `script` on the case's database before its run.
    void aplicar(const QString& script)
    {
        fb::Attachment att(db.params());
        fb::runScript(att, script);
    }
};

TEST_F(Adiantamento2026, AprilWritesTheGoldenFilesWithTheFindingsOfEachRow)
{
    rodar("abril");
    const QStringList esperados
        = {"ADIANTAMENTO|E|ADIANTAMENTO|2|Histórico do Empenho não pode ser vazia (Empenho n.º 124)",
           "ADIANTAMENTO|E|ADIANTAMENTO|2|Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º 124)",
           "DEVOLUCAO_ADIANTAMENTO.00001|E|DEVOLUCAO_ADIANTAMENTO|3|Matrícula do Fornecedor/Servidor não pode ser vazia "
           "(Empenho n.º 124)"};
    conferirAchados(esperados);
    // The bare code's two checks keep their own titles and hints.
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        titulos << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(titulos.join(QLatin1Char('\n')).toStdString(),
              "Histórico do Empenho|Módulo Dadire > Despesa > 1 - Empenho\n"
              "Matrícula do Servidor|Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula\n"
              "Matrícula do Servidor|Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula");
    familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("abril/"), Arquivos);
}

// Without an advances law in force the law check reports each advance and the
// field stays empty.
TEST_F(Adiantamento2026, WithoutAnAdvancesLawEachAdvanceIsReported)
{
    aplicar(QStringLiteral("DELETE FROM ZOVEV_LEI WHERE NATUREZA STARTING WITH '09';"));
    rodar("semlei");
    const QStringList leis = rodada.achados().filter(QStringLiteral("VERIF.LEI"));
    EXPECT_EQ(leis.join(QLatin1Char('\n')).toStdString(), "VERIF.LEI.00004|E|ADIANTAMENTO|1|Lei/Ano não pode ser vazio\n"
                                                          "VERIF.LEI.00004|E|ADIANTAMENTO|2|Lei/Ano não pode ser vazio");
    EXPECT_FALSE(rodada.arquivo(QStringLiteral("ADIANTAMENTO.XML")).contains("LEI_Numero="));
}

// The servant's registration as the supplier register gives it: an advance whose code
// two suppliers share is written once for each, in the register's order; one whose
// code no supplier has is written without it and reported; a supplier of the same code
// in another partition gives nothing.
TEST_F(Adiantamento2026, EachSupplierOfTheCodeGivesItsRowAndAMissingOneItsFinding)
{
    aplicar(QStringLiteral(
        "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, MATRICULA) VALUES (301, 3, 103, 'SEGUNDO', '8');"
        "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, MATRICULA) VALUES (300, 3, 103, 'PRIMEIRO', '7');"
        "INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, MATRICULA) VALUES (400, 4, 104, 'OUTRA PARTICAO', '6');"
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FICHA, NEMPG, TPEM, DATAE, VADEM, CODIF, CATEC, ELEMENTO, "
        "DESDOBRO, PRODU) VALUES (20, 20, 3, 10, 130, 'AD', '2026-04-10', 10.00, 103, '3.3.90.30.01', '30', '01', "
        "'DOIS FORNECEDORES');"
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FICHA, NEMPG, TPEM, DATAE, VADEM, CODIF, CATEC, ELEMENTO, "
        "DESDOBRO, PRODU) VALUES (21, 21, 3, 10, 131, 'AD', '2026-04-11', 20.00, 104, '3.3.90.30.01', '30', '01', "
        "'SEM FORNECEDOR');"));
    rodar("codigos");
    EXPECT_EQ(rodada.achados().filter(QStringLiteral("(Empenho n.º 13")).join(QLatin1Char('\n')).toStdString(),
              "ADIANTAMENTO|E|ADIANTAMENTO|5|Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º 131)");
    const QByteArray xml = rodada.arquivo(QStringLiteral("ADIANTAMENTO.XML"));
    const QByteArray primeiro = "SOLIC_NumProcesso=\"00000000130/2026\" PESS_Matricula=\"0000000007\"";
    const QByteArray segundo = "SOLIC_NumProcesso=\"00000000130/2026\" PESS_Matricula=\"0000000008\"";
    EXPECT_EQ(xml.count("SOLIC_NumProcesso=\"00000000130/2026\""), 2);
    ASSERT_TRUE(xml.contains(primeiro) && xml.contains(segundo)) << xml.toStdString();
    EXPECT_LT(xml.indexOf(primeiro), xml.indexOf(segundo));
    EXPECT_TRUE(xml.contains("SOLIC_NumProcesso=\"00000000131/2026\" ADTO_Tipo=\"1\"")) << xml.toStdString();
}

// The servant of code 100 registered a second time under the code with the same registration
// and tax number: each file of April's is sent as it was, each row once.
struct ArquivoDeAbril
{
    const char* nome; // test name
    const char* arquivo;
};

void PrintTo(const ArquivoDeAbril& a, std::ostream* os)
{
    *os << a.nome;
}

class Adiantamento2026ServidorDuplicado : public Adiantamento2026, public ::testing::WithParamInterface<ArquivoDeAbril>
{};

TEST_P(Adiantamento2026ServidorDuplicado, SendsAprilsGoldenFile)
{
    aplicar(QStringLiteral("INSERT INTO DESFOR (PK_DESFOR, DB, CODIF, NOME, INSMF, MATRICULA) "
                           "VALUES (103, 3, 100, 'JOSE SERVIDOR', '11144477735', '1523');"));
    rodar("duplicado");
    familiabase::ConferirGabaritos(rodada.saida, Pasta + QStringLiteral("abril/"), {QString::fromLatin1(GetParam().arquivo)},
                                   false);
}

INSTANTIATE_TEST_SUITE_P(Casos, Adiantamento2026ServidorDuplicado,
                         ::testing::Values(
                             // April's refund of 150.00 is sent once, the golden as it was.
                             ArquivoDeAbril{"ARefundOfAServantRegisteredTwiceIsSentOnce", "DEVOLUCAO_ADIANTAMENTO"},
                             // The same servant's April advances are sent once each, not once per registration of
                             // the code: the advances' golden holds.
                             ArquivoDeAbril{"AnAdvanceOfAServantRegisteredTwiceIsSentOnce", "ADIANTAMENTO"}),
                         familiabase::PeloNome());

// The demo's April advance to the servant and its return, under the 2021 law.
using AdiantamentoDemo = familiabase::Demo2026;

TEST_F(AdiantamentoDemo, AprilWritesTheAdvanceAndItsReturn)
{
    rodarPedido(nullptr, pedido(TiposCarga::Patrimonio, "1", "04", Arquivos));
    conferirAchados({});
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("ADIANTAMENTO.XML"))
                    .contains("<ROW SOLIC_NumProcesso=\"00000000372/2026\" PESS_Matricula=\"0000001523\" ADTO_Tipo=\"1\" "
                              "ADTO_Data=\"06/04/2026\" ADTO_DataLimite=\"30/04/2026\" ADTO_Valor=\"1200.00\""));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("DEVOLUCAO_ADIANTAMENTO.XML"))
                    .contains("DVADTO_NumDocumento=\"373\" DVADTO_Valor=\"135.40\"/>"));
}

} // namespace

} // namespace teste_adiantamento
