// The municipal councils' members and meetings of the 2026 layout: the member's
// identification as a table, and the March fixture end to end on a real database
// with the PDFs from the database and from the stand-in file service (missing,
// empty, failing), the hand-written goldens and the findings of each row.
#include "support/ambienteteste.h"
#include "support/familiabaseteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/conselhos.h"
#include "support/servicoarquivosteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_conselhos {

namespace {

const QString Pasta = ORVEK_DADOS_TESTE("/conselhos_familia/");
const QStringList Arquivos = {QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL"), QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL")};

QByteArray pdf(const char* conteudo)
{
    return QByteArray("%PDF-1.4\n% ") + conteudo + "\n%%EOF\n";
}

using familiabase::Ler;

TEST(ConselhosRegras, MemberIdentification)
{
    const struct
    {
        const char *tipo, *cpf, *esperado;
    } casos[] = {
        {"1", "4321", "0000004321"},         // a servant by the payroll number
        {"1", "12345678901", "12345678901"}, // longer than 10: kept whole
        {"2", "12345678909", "123.456.789-09"},
        {"2", "123.456.789-09", "123.456.789-09"},
        {"2", "1234567890", "012.345.678-90"}, // a CPF that lost its leading zero
        {"", "12345678909", "123.456.789-09"}, // no type: a CPF
    };
    for (const auto& c : casos)
        EXPECT_EQ(IdentificacaoMembroConselho(QString::fromLatin1(c.tipo), QString::fromLatin1(c.cpf)).toStdString(), c.esperado)
            << c.tipo << " " << c.cpf;
}

class Conselhos2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(Pasta + QStringLiteral("conselhos.sql"));
        servico.Arquivo(801, pdf("MEMBRO 3 (servico)"));
        servico.SemArquivo(802);
        servico.Falha(803, QStringLiteral("tempo esgotado"));
        servico.Arquivo(804, QByteArray());
        servico.Arquivo(805, pdf("ATA 4 (servico)"));
    }

    void rodar(const char* nome, bool servidorArquivos)
    {
        if (servidorArquivos) {
            fb::Attachment att(db.params());
            fb::runScript(att, QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) "
                                              "VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S');"));
        }
        rodada.ambiente.baixarArquivo = servico.Baixar();
        Familia2026::rodar(nome, TiposCarga::Patrimonio, "1", "03", Arquivos);
    }

    // The golden packets, and the PDFs beside them: exactly these, nothing else.
    void conferir(const QMap<QString, QByteArray>& pdfs)
    {
        QStringList esperados;
        for (const QString& a : Arquivos) {
            SCOPED_TRACE(a.toStdString());
            const QString arquivo = a + QStringLiteral(".XML");
            const QByteArray gabarito = Ler(Pasta + QStringLiteral("marco/") + arquivo);
            ASSERT_FALSE(gabarito.isEmpty());
            EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
            const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
            EXPECT_TRUE(l.ok) << l.erro.toStdString();
            EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS 4"))) << l.saida.toStdString();
            esperados << arquivo;
        }
        familiabase::ConferirPasta(rodada.saida, pdfs, esperados);
    }

    TServicoArquivosTeste servico;
};

const QStringList AchadosReunioes
    = {"REUNIAO_CONSELHO_MUNICIPAL.00003|E|REUNIAO_CONSELHO_MUNICIPAL|2|Nome do Arquivo PDF fora do padrão do APLIC ( "
       "\"RCMUNIC_AAAAMM_99999.PDF\" )",
       "REUNIAO_CONSELHO_MUNICIPAL.00001|E|REUNIAO_CONSELHO_MUNICIPAL|3|Número Sequencial não informado",
       "REUNIAO_CONSELHO_MUNICIPAL.00002|E|REUNIAO_CONSELHO_MUNICIPAL|3|Arquivo PDF não informado"};

// From the database: each meeting's own minutes (two meetings share a day), the
// certificate PDF of a member who is not certified, nothing without a name; the
// dates written as text are day/month/year under any locale.
TEST_F(Conselhos2026, MarchFromTheDatabase)
{
    {
        const fbtest::LocalPadraoTeste ingles(QLocale(QLocale::English, QLocale::UnitedStates));
        rodar("banco", false);
    }
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), AchadosReunioes.join(QLatin1Char('\n')).toStdString());
    QStringList dicas;
    for (const TRegistroLog& r : rodada.log.Registros())
        dicas << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(dicas.join(QLatin1Char('\n')).toStdString(),
              "Arquivo PDF|Verifique em: Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. \rCódigo Conselho "
              "n.º: 1\rData da Reunião: 10/03/2026\n"
              "Número Sequencial|Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. Tipo Conselho n.º: 01 - "
              "Natureza Conselho n.º: 02 - Data Inicio Conselho n.º: 10/01/2025\n"
              "Arquivo PDF|Verifique em Lançto Manual > 05.00 Conselho Municipal > 05.03 Reunião. \rCódigo Conselho "
              "n.º: 1\rData da Reunião: 20/03/2026");
    conferir({{QStringLiteral("MCMUNIC_202603_00001.PDF"), pdf("MEMBRO 1")},
              {QStringLiteral("CERT_202603_00001.PDF"), pdf("CERTIFICADO 1")},
              {QStringLiteral("CERT_M2.PDF"), pdf("CERTIFICADO 2")},
              {QStringLiteral("RCMUNIC_202603_00001.PDF"), pdf("ATA 1")},
              {QStringLiteral("ATA_MARCO.PDF"), pdf("ATA 2")}});
    EXPECT_TRUE(servico.Pedidos().isEmpty());
}

// With the file service: rows with a file identifier download (nothing, an empty
// answer and a failure are errors of the row), the others still come from the
// database; the meetings' notice once, the members' none.
TEST_F(Conselhos2026, MarchWithTheFileService)
{
    rodar("servico", true);
    QStringList esperados
        = {"MEMBRO_CONSELHO_MUNICIPAL.00002|E|MEMBRO_CONSELHO_MUNICIPAL|3|API. Não retornou o pdf do membro n.º 30/2026 "
           "Membro n.º 30/2026",
           "MEMBRO_CONSELHO_MUNICIPAL.00001|E|MEMBRO_CONSELHO_MUNICIPAL|4|API. Falha ao recuperar o pdf: \"tempo "
           "esgotado\"! Membro n.º 40/2026",
           "MEMBRO_CONSELHO_MUNICIPAL.00002|E|MEMBRO_CONSELHO_MUNICIPAL|4|API. Não retornou o pdf do membro n.º 40/2026 "
           "Membro n.º 40/2026"};
    esperados << AchadosReunioes
              << "REUNIAO_CONSELHO_MUNICIPAL.00007|A|REUNIAO_CONSELHO_MUNICIPAL|4|REUNIAO_CONSELHO_MUNICIPAL.XML - "
                 "Utilizando Servidor de Arquivos";
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(servico.Pedidos(), (QList<qint64>{801, 802, 803, 804, 805}));
    conferir({{QStringLiteral("MCMUNIC_202603_00001.PDF"), pdf("MEMBRO 1")},
              {QStringLiteral("CERT_202603_00001.PDF"), pdf("CERTIFICADO 1")},
              {QStringLiteral("CERT_M2.PDF"), pdf("CERTIFICADO 2")},
              {QStringLiteral("MCMUNIC_202603_00003.PDF"), pdf("MEMBRO 3 (servico)")},
              {QStringLiteral("RCMUNIC_202603_00001.PDF"), pdf("ATA 1")},
              {QStringLiteral("ATA_MARCO.PDF"), pdf("ATA 2")},
              {QStringLiteral("RCMUNIC_202603_00004.PDF"), pdf("ATA 4 (servico)")}});
}

// The demo's health council: its first member and meeting, with their PDFs.
using ConselhosDemo = familiabase::Demo2026;

TEST_F(ConselhosDemo, MarchWritesTheMemberAndTheMeeting)
{
    rodarPedido(nullptr, pedido(TiposCarga::Patrimonio, "1", "03", Arquivos));
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("MEMBRO_CONSELHO_MUNICIPAL.XML"))
                    .contains("<ROW TCMUNIC_Codigo=\"03\" CMUNIC_DataInicio=\"15/03/2026\" CMUNIC_NaturezaCodigo=\"01\" "
                              "MCMUNIC_CPF=\"0000001877\" MCMUNIC_NumDocumento=\"45/2026\""));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("REUNIAO_CONSELHO_MUNICIPAL.XML")).count("<ROW "), 1);
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("MCMUNIC_202603_00001.PDF")).startsWith("%PDF"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("RCMUNIC_202603_00001.PDF")).startsWith("%PDF"));
}

} // namespace

} // namespace teste_conselhos
