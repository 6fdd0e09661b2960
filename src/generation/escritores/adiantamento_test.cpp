// The advances and their returns of the 2026 layout end to end on a real database:
// the April fixture against hand-written goldens (read back by the independent
// reader), the findings of each row, and the law check without an advances law.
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

QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class Adiantamento2026 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Pasta + QStringLiteral("adiantamento.sql"));
    }

    void rodar(const char* nome)
    {
        fbtest::PedidoGeracao p{TiposCarga::Patrimonio, QStringLiteral("1"), QStringLiteral("04"), Arquivos};
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(nome));
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Adiantamento2026, AprilWritesTheGoldenFilesWithTheFindingsOfEachRow)
{
    rodar("abril");
    const QStringList esperados = {
        "ADIANTAMENTO|E|ADIANTAMENTO|2|Histórico do Empenho não pode ser vazia (Empenho n.º 124)",
        "ADIANTAMENTO|E|ADIANTAMENTO|2|Matrícula do Fornecedor/Servidor não pode ser vazia (Empenho n.º 124)",
        "DEVOLUCAO_ADIANTAMENTO.00001|E|DEVOLUCAO_ADIANTAMENTO|3|Matrícula do Fornecedor/Servidor não pode ser vazia "
        "(Empenho n.º 124)"};
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    // The bare code's two checks keep their own titles and hints.
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        titulos << r.descricao + QLatin1Char('|') + r.solucao;
    EXPECT_EQ(titulos.join(QLatin1Char('\n')).toStdString(),
              "Histórico do Empenho|Módulo Dadire > Despesa > 1 - Empenho\n"
              "Matrícula do Servidor|Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula\n"
              "Matrícula do Servidor|Módulo Dadire > Cadastros Auxiliares > Fornecedores > Aba Outras Opções > Matrícula");
    for (const QString& a : Arquivos) {
        SCOPED_TRACE(a.toStdString());
        const QString arquivo = a + QStringLiteral(".XML");
        const QByteArray gabarito = ler(Pasta + QStringLiteral("abril/") + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(rodada.saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }
}

// Without an advances law in force the law check reports each advance and the
// field stays empty.
TEST_F(Adiantamento2026, WithoutAnAdvancesLawEachAdvanceIsReported)
{
    {
        fb::Attachment att(db.params());
        fb::runScript(att, QStringLiteral("DELETE FROM ZOVEV_LEI WHERE NATUREZA STARTING WITH '09';"));
    }
    rodar("semlei");
    const QStringList leis = rodada.achados().filter(QStringLiteral("VERIF.LEI"));
    EXPECT_EQ(leis.join(QLatin1Char('\n')).toStdString(),
              "VERIF.LEI.00004|E|ADIANTAMENTO|1|Lei/Ano não pode ser vazio\n"
              "VERIF.LEI.00004|E|ADIANTAMENTO|2|Lei/Ano não pode ser vazio");
    EXPECT_FALSE(rodada.arquivo(QStringLiteral("ADIANTAMENTO.XML")).contains("LEI_Numero="));
}

// The demo's April advance to the servant and its return, under the 2021 law.
TEST(AdiantamentoDemo, AprilWritesTheAdvanceAndItsReturn)
{
    fbtest::TempDatabase db;
    {
        fb::Attachment att(db.params());
        fbtest::applyDemoScripts(att, 2026);
    }
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
    fbtest::PedidoGeracao p{TiposCarga::Patrimonio, QStringLiteral("1"), QStringLiteral("04"), Arquivos};
    p.particao = 1;
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path());
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("ADIANTAMENTO.XML"))
                    .contains("<ROW SOLIC_NumProcesso=\"00000000372/2026\" PESS_Matricula=\"0000001523\" ADTO_Tipo=\"1\" "
                              "ADTO_Data=\"06/04/2026\" ADTO_DataLimite=\"30/04/2026\" ADTO_Valor=\"1200.00\""));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("DEVOLUCAO_ADIANTAMENTO.XML"))
                    .contains("DVADTO_NumDocumento=\"373\" DVADTO_Valor=\"135.40\"/>"));
}

} // namespace

} // namespace teste_adiantamento
