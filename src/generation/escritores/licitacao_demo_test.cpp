// The immediate-send load of March on the demo exercise: the process with its
// commission, the opening notice and the item, and the whole load with every file.
#include "support/licitacaofamiliateste.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_demo {

using licitacaofamilia::ArquivosProcesso;

namespace {

// The demo exercise: the tomada de preços of 10/03 with its commission and members,
// no finding; the trading session already sent stays out.
// The immediate-send load of 10/03/2026 of the city hall on the demo exercise.
class Licitacao2026Demo : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each case, so each one starts from its own database with
    // the 2026 demo data and never sees bids that another case marked as sent. The connection is
    // local and closes before the case runs.
    void SetUp() override
    {
        fb::Attachment att(db.params());
        fbtest::applyDemoScripts(att, 2026);
    }

    // Only the tomada de preços (bid 2) of the send date: the other bids of that
    // date marked sent.
    void somenteATomadaDePrecos()
    {
        // The change is committed on a connection of its own, before rodar is called: the run
        // works from db.params(), not from this transaction, and would not see uncommitted rows.
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        // Bids 4, 5 and 6 would otherwise go out with bid 2, as the whole load below shows. Bid 3
        // needs no mark: even that load leaves it unsent.
        tr.execute(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'S' WHERE DB = 1 AND NUMLIC IN (4, 5, 6)"));
        tr.commit();
    }

    // Runs the given files and leaves the results in the fixture: the XML and PDF files, the
    // findings, the log and the progress lines are all read through rodada afterwards. Whatever
    // changes the data or rodada.ambiente has to come before this call.
    void rodar(const QStringList& arquivos)
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        // The day is text in the "dd.mm.yyyy" form from which MesDoEnvio takes its two month
        // digits. It has to stay in the month "03" requested above; the attachment names expected
        // below carry 202603.
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        // The same partition as the DB = 1 in the update above and in the queries that check the
        // tables after the run.
        p.particao = 1;
        // The year is fixed at compile time by the template argument and has to agree with the
        // 2026 passed to applyDemoScripts.
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path());
    }

    // Members are destroyed in reverse order: the run's results go first, then the folder that
    // holds its files, then the database. Keep this order if fields are added.
    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Licitacao2026Demo, TheSendDateOfMarchWritesTheBidAndItsCommission)
{
    somenteATomadaDePrecos();
    // Must be set before the run. Both cases that look for exported PDFs set it; the case of the
    // opening and the item checks none and leaves it alone.
    rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
    rodar(ArquivosProcesso
          + QStringList{QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
                        QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE")});
    // The notice is checked against the opening file, which this run does not write.
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(),
              "VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|1|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" não "
              "encontrado e é necessário para validar a integridade dos dados deste XML Filho "
              "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\"");
    // The count shows that the marked bids stayed out; the text match below would still pass with
    // extra rows.
    const QByteArray processo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO.XML"));
    EXPECT_EQ(processo.count("<ROW "), 1) << processo.toStdString();
    // Attribute order is part of the match. Bid 2 is left-filled to 11 digits and followed by the
    // year, giving 00000000002/2026. The portal number starts with the digits of the author's
    // identifier, followed by kind 1, the one TipoIdPncp gives a bid.
    EXPECT_TRUE(processo.contains(R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" )"
                                  R"(CG_IdentificAutorProjeto="15.024.018/0001-09" )"
                                  R"(PLIC_IdPNCP="15024018000109-1-000042/2026" PLIC_AmparoLegal="1"/>)"))
        << processo.toStdString();
    const QByteArray comissao = rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML"));
    // NumeroPortaria keeps only digits, so a year keyed inside the act's number stays in it:
    // "15/2026" becomes 152026, filled to 00000152026, and the act's year follows after the slash.
    EXPECT_TRUE(comissao.contains(R"(<ROW CMPLIC_NumPortaria="00000152026/2026" CMPLIC_DataPortaria="02/01/2026" )"
                                  R"(CMPLIC_NomeArqPDF="CMPLIC_202603_00001.PDF"/>)"))
        << comissao.toStdString();
    // The name is the one the commission's row carries, so the row and the exported file are
    // checked as a pair. Only the PDF header is compared.
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("CMPLIC_202603_00001.PDF")).startsWith("%PDF-1.4"));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.XML")).count("<ROW "), 3);
    const QByteArray documento = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.XML"));
    // The comparison is byte by byte, so the accented text here has to be in the encoding the XML
    // is written in. The notice's model code 07 appears as a plain 7.
    EXPECT_TRUE(documento.contains(
        R"(<ROW MLIC_Codigo="03" PLIC_DataSituacao="04/03/2026" PLIC_Numero="00000000002/2026" PLIC_Situacao="1" )"
        R"(PLICDOC_TipoDocumento="7" PLICDOC_NumeroDocumento="1" PLICDOC_NomeArqPDF="PLICDOC_202603_00001.PDF" )"
        R"(PLICDOC_VeicComunicacao="DIÁRIO OFICIAL DO ESTADO DE MATO GROSSO"/>)"))
        << documento.toStdString();
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PLICDOC_202603_00001.PDF")).startsWith("%PDF-1.4"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"))
                    .contains(R"(DOT_CodigoResumido="01.001.04.122.0001.20001.3.3.90.30.16.1.500.0000000")"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE.XML"))
                    .contains(R"(<ROW ORG_CODIGO="01" MLIC_Codigo="03" PLIC_Numero="00000000002/2026"/>)"));
}

TEST_F(Licitacao2026Demo, TheSendDateOfMarchWritesTheOpeningNoticeAndTheItem)
{
    somenteATomadaDePrecos();
    rodar(ArquivosProcesso
          + QStringList{QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"), QStringLiteral("PROC_LICIT_LOTE"),
                        QStringLiteral("ITEM_PROC_LICIT")});
    QStringList codigos;
    // The codes are joined in log order, so an extra finding or a changed order fails the case
    // too. With the opening file in the run, no VALIDA_CHAVE finding is expected, unlike in the
    // case above.
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    // Only the notice is published of the documents an opening asks for; no bid is by
    // lot. The public session opened on 20/03, the day of the bid's only session.
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              "PROC_LICIT_ABERTURA_RETIFIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00003 PROC_LICIT_ABERTURA_RETIFIC.00005 "
              "PROC_LICIT_ABERTURA_RETIFIC.00008 PROC_LICIT_ABERTURA_RETIFIC.00028 PROC_LICIT_ABERTURA_RETIFIC.00029 "
              "PROC_LICIT_LOTE.00001");
    const QByteArray abertura = rodada.arquivo(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
    // The estimate is the sum over the bid's items, here the single one checked below: 4980.00.
    // The commission's number must be the same text as in the commission file, 00000152026/2026.
    EXPECT_TRUE(abertura.contains(
        R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" PLIC_Data="02/03/2026" PLIC_Situacao="1" PLIC_Tipo="1" )"
        R"(PLIC_LoteItem="2" PLIC_DataAberturaSessaoPublica="20/03/2026" PLIC_DataLimEntrProposta="20/03/2026" )"
        R"(PLIC_ValorEstimado="4980.00" PLIC_Objeto="AQUISIÇÃO DE PAPEL SULFITE PARA AS SECRETARIAS" )"
        R"(CMPLIC_NumPortaria="00000152026/2026" PLIC_ParaMicroEmpresa="0" PLIC_DivulgadaNoPNCP="S" )"
        R"(PLIC_Internacional="N" MD_Codigo="0"/>)"))
        << abertura.toStdString();
    const QByteArray itens = rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT.XML"));
    // ValoresItem divides the estimate by the quantity, 4980.00 / 200.00 = 24.9000, then
    // recomputes the total as 200.00 x 24.9000 = 4980.00. The lot number is 0 because the bid is
    // not by lot.
    EXPECT_TRUE(itens.contains(
        R"(<ROW PLIC_Numero="00000000002/2026" MLIC_Codigo="03" PLIC_Data="02/03/2026" PLIC_Situacao="1" )"
        R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" TIPL_CODIGO="000000123456" IPLIC_Quantidade="200.00" )"
        R"(IPLIC_ValorUnitarioEstimado="24.9000" IPLIC_ValEstimado="4980.00" IPLIC_ItemMicroEmpresa="N" )"
        R"(UNDFRN_CODIGO="12"/>)"))
        << itens.toStdString();
}

} // namespace

// ---- The demo's whole immediate-send load ------------------------------------------

namespace {

// Every file of the load, as the form ticks them.
const QStringList ArquivosEnvioImediato = {
    QStringLiteral("CADASTRO_GERAL"),
    QStringLiteral("CADASTRO_GERAL_SOCIO"),
    QStringLiteral("CANCELAMENTO_ITEM_PROC_LICIT"),
    QStringLiteral("CANCELAMENTO_PROC_LICIT_LOTE"),
    QStringLiteral("COMISSAO_PROC_LICIT"),
    QStringLiteral("CONVIDADO_PROC_LICIT"),
    QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT"),
    QStringLiteral("ORGAO"),
    QStringLiteral("ORGAO_TIPO"),
    QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"),
    QStringLiteral("PROCESSO_LICITATORIO"),
    QStringLiteral("PARTICIPANTE_PROC_LICIT"),
    QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"),
    QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
    QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"),
    QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"),
    QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
    QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
    QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
    QStringLiteral("PROC_LICIT_LOTE"),
    QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG"),
    QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
    QStringLiteral("PROC_LICIT_PLANEJAMENTO"),
    QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"),
    QStringLiteral("PROC_LICIT_PLANEJAMENTO_SITUACAO"),
    QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"),
    QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"),
    QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
    QStringLiteral("SUBCONTRATACAO_PROC_LICIT"),
    QStringLiteral("ITEM_PROC_LICIT_ADESAO"),
    QStringLiteral("ITEM_PROC_LICIT"),
    QStringLiteral("ITEM_PROC_LICIT_SITUACAO"),
};

// The demo's send date of March with every file ticked: every file is written
// with records and read back by the independent reader, the run's bids end
// marked sent and the bid triggers are active again.
TEST_F(Licitacao2026Demo, TheWholeImmediateSendLoadWritesEveryFile)
{
    ASSERT_EQ(ArquivosEnvioImediato.size(), 32);
    rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
    // somenteATomadaDePrecos is not called here, so bids 4, 5 and 6 take part along with bid 2.
    rodar(ArquivosEnvioImediato);
    // Other findings are allowed; only the code for a file that was not generated fails the case.
    EXPECT_FALSE(rodada.achados().join(QLatin1Char('\n')).contains(TDmArqs::CodigoArquivoNaoGerado));
    // An assertion, because the loop checks only the lines it finds: a file without a progress
    // line would otherwise go unnoticed.
    ASSERT_EQ(rodada.progresso.linhas.size(), ArquivosEnvioImediato.size());
    for (const auto& l : rodada.progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_NE(l.dados.status, TDmArqs::StatusArquivoNaoGerado);
        // toInt gives 0 for text that is not a number, so a blank count fails as well as a zero.
        EXPECT_GT(l.dados.registros.toInt(), 0);
        // The folder and the file name are joined without a separator, so one of them has to carry
        // it.
        const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodada.saida + l.arquivo);
        EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        EXPECT_TRUE(leitura.saida.contains(QStringLiteral("ROWS ") + l.dados.registros)) << leitura.saida.toStdString();
    }
    // The attachments of the new files, named by their counters and minute.
    for (const char* pdf : {"CERTP_202603_00001.PDF", "CVLIC_202603_00001.PDF", "PLICATA_202603_00004.PDF",
                            "PLICP_202603_00001.PDF", "PLICPS_202603_00001.PDF", "PLICPDOC_202603_00001.PDF"})
        EXPECT_TRUE(rodada.arquivo(QString::fromLatin1(pdf)).startsWith("%PDF-1.4")) << pdf;

    // Opened after the run has ended, so these queries see only what it committed.
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    // Joins the first column of all rows with spaces. Each query therefore builds its "key=value"
    // text in a single column and needs an ORDER BY to give a stable result.
    auto coluna = [&base](const QString& sql) -> QString {
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
            l << TextoDoValor(linha.value(0));
        return l.join(QLatin1Char(' '));
    };
    // COALESCE is needed because concatenating a null would make the whole text null. Bid 3 keeps
    // its "-", which shows that the run marks only the bids it chose.
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC WHERE DB = 1 "
                                    "ORDER BY NUMLIC"))
                  .toStdString(),
              "1=S 2=S 3=- 4=S 5=S 6=S");
    // In Firebird's system table 0 means the trigger is active. The names are padded with blanks,
    // hence the TRIM.
    EXPECT_EQ(coluna(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                                    "WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', 'TBU_CADLIC_BLOQUEIO_ENTIDADE', "
                                    "'TBU_CADLICITACAO_BLOQUEIO', 'TBU_CADLICITACAO') ORDER BY 1"))
                  .toStdString(),
              "TBU_CADLICITACAO=0 TBU_CADLICITACAO_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    // The names stored on the document rows must be those of the files exported above. The
    // minute's file ends in 00004 because it is named after the minute, not drawn from a counter.
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE DB = 1 "
                                    "AND ID_DOC IN (21, 41) ORDER BY ID_DOC"))
                  .toStdString(),
              "21=CVLIC_202603_00001.PDF 41=PLICATA_202603_00004.PDF");
    // ULTSEQ holds the last number drawn, already filled to five digits, and matches the 00001 in
    // the CVLIC and CERTP file names. The two counter names differ in letter case and must be
    // spelled as they are stored.
    EXPECT_EQ(coluna(QStringLiteral("SELECT TRIM(TABELA) || '/' || MES || '=' || ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 1 "
                                    "AND TABELA IN ('Convidado_Proc_Licit.xml', 'PARTICIPANTE_PROC_LICIT_CERTID.XML') "
                                    "ORDER BY 1"))
                  .toStdString(),
              "Convidado_Proc_Licit.xml/03=00001 PARTICIPANTE_PROC_LICIT_CERTID.XML/03=00001");
}

} // namespace

} // namespace teste_licitacao_demo
