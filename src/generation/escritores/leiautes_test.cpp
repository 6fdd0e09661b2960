// The layout tables of the writers: the 2025 commitment and invoice layouts,
// derived from the current ones, field for field as the 2025 layout lists them
// (typed here from the court's 2025 tables); and a mapping that names a field its
// layout lacks, which fails the writer on a real database instead of leaving the
// field empty.
#include "generation/escritores/empenho.h"
#include "generation/errogeracao.h"
#include "generation/framework/leiaute.h"
#include "generation/y2026/dmarqs2026.h"
#include "support/fbtestdb.h"
#include "support/rodadageracao.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "NAME:text 10" / "NAME:integer", in packet order.
QStringList descrever(const QList<PacketField>& l)
{
    QStringList r;
    for (const PacketField& f : l)
        r << f.name + (f.type == PacketFieldType::Integer ? QStringLiteral(":integer")
                                                          : QStringLiteral(":text %1").arg(f.width));
    return r;
}

TEST(Leiautes2025, TheCommitmentLayoutIsTheCurrentOneWithTheConsortiumFields)
{
    const QStringList esperado = {
        "ORG_Codigo:text 2",         "UNOR_Codigo:text 3",
        "EMP_Numero:text 11",        "FN_Codigo:text 2",
        "SFN_Codigo:text 3",         "PRG_Codigo:text 4",
        "PRAT_Numero:text 5",        "CTEC_Codigo:text 1",
        "NDESP_Codigo:text 1",       "MDAP_Codigo:text 2",
        "ELDE_Codigo:text 2",        "SELDE_Codigo:text 2",
        "DRGRP_Codigo:text 1",       "DRESP_Codigo:text 3",
        "DESTREC_CODIGO:text 7",     "CG_Identificacao:text 20",
        "EMP_Data:text 10",          "EMP_Descricao:text 255",
        "EMP_Tipo:text 1",           "EMP_Valor:text 17",
        "EMP_BenefAssistenciaSocial:text 1", "EMP_InstrumentoContrato:integer",
        "EMP_TipoServicoEngenharia:integer", "EMP_TipoDespesaRPPS:integer",
        "EMP_FundamentoCompraDireta:integer", "EMP_CompraDiretaProcesso:text 1",
        "PLIC_Numero:text 16",       "MLIC_Codigo:text 2",
        "CONC_Numero:text 16",       "CONC_Tipo:integer",
        "CONV_Numero:text 16",       "CONV_NumAditivo:text 16"};
    EXPECT_EQ(descrever(LayoutEmpenho2025()), esperado);
    EXPECT_EQ(descrever(LayoutEmpenho2025()), esperado);
}

TEST(Leiautes2025, TheInvoiceLayoutHasTheKeysFirstAndATenCharacterNumber)
{
    const QStringList esperado = {
        "ORG_Codigo:text 2",          "UNOR_Codigo:text 3",          "EMP_Numero:text 11",
        "LIQ_Numero:text 11",         "CG_Identificacao:text 20",    "NTFSC_Serie:text 3",
        "NTFSC_Numero:text 10",       "NTFSC_Modelo:integer",        "NTFSC_NumeroNFE:text 44",
        "NTFSC_NumComprovanteSEFAZMT:text 9", "NTFSC_DataNota:text 10", "NTFSC_ValorNota:text 17",
        "NTFSC_ValorLiquido:text 17", "NTFSC_ValorDesconto:text 17", "NTFSC_Objeto:text 255",
        "NTFSC_CodVerificacaoNFISS:text 20", "NTFSC_NomeArqPDF:text 22"};
    EXPECT_EQ(descrever(LayoutNotaFiscal2025()), esperado);
    EXPECT_EQ(descrever(LayoutNotaFiscal2025()), esperado);
}

// The organ file through the table writer, its query one row of constants and
// its mapping naming the field `campo`.
TEscritorTabela escritorOrgao(const QString& campo)
{
    TEscritorTabela e;
    e.tag = QStringLiteral("ORGAO");
    e.campos = {CampoTexto("ORG_Codigo", 2), CampoTexto("ORG_Nome", 10)};
    e.filtroEntidade = false;
    e.sql = [](TDmArqs&) -> QString {
        return QStringLiteral("SELECT '7' AS ORG_CODIGO, 'SECRETARIA DE OBRAS' AS ORG_NOME FROM RDB$DATABASE");
    };
    e.mapear = [campo](TDmArqs& m, DataPacket& saida) {
        const int r = saida.appendRow();
        Definir(saida, r, "ORG_Codigo", m.CdsGeral.Texto(QStringLiteral("ORG_CODIGO")));
        Definir(saida, r, campo, m.CdsGeral.Texto(QStringLiteral("ORG_NOME")));
    };
    return e;
}

// The 2026 module with its organ writer replaced by the test's.
QString CampoDoTeste;
class ModuloTeste : public TDmArqs_2026 {
public:
    explicit ModuloTeste(const TAmbienteGeracao& ambiente) : TDmArqs_2026(ambiente)
    {
        ambiente.registro->Registrar(2026, QStringLiteral("ORGAO"),
                                     [](TDmArqs& m) { GerarArquivoTabela(m, escritorOrgao(CampoDoTeste)); });
    }
};

class CampoDesconhecido : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // The run's failure text; empty when it ended.
    QString rodar(const char* campo)
    {
        CampoDoTeste = QString::fromLatin1(campo);
        try {
            rodada.rodar<ModuloTeste>(db.params(), {TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"),
                                                    {QStringLiteral("ORGAO")}},
                                      pasta.path());
        } catch (const ErroGeracao& e) {
            return e.mensagem();
        }
        return QString();
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(CampoDesconhecido, ANameTheLayoutLacksFailsTheWriterAndWritesNoFile)
{
    EXPECT_EQ(rodar("ORG_Descricao"), QStringLiteral("O campo ORG_Descricao não faz parte do leiaute do arquivo."));
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("ORGAO.XML")));
}

TEST_F(CampoDesconhecido, TheLayoutsNameWritesTheValueCutToItsWidth)
{
    EXPECT_EQ(rodar("ORG_Nome"), QString());
    const QByteArray xml = rodada.arquivo(QStringLiteral("ORGAO.XML"));
    EXPECT_TRUE(xml.contains("<ROW ORG_Codigo=\"7\" ORG_Nome=\"SECRETARIA\"/>")) << xml.toStdString();
}

} // namespace
