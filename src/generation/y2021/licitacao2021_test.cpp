// The bid files of the 2021 layout on a real database (testdata/licitacao2021): the
// allocations with the 2021 source of resources, the items' situation in the older
// layout, the minutes from the bid or its document, the process cut at the managing
// unit's code and the opening of a bid without items, against hand-written goldens;
// the minutes' names, the documents' numbers, names and counter and a failing write;
// each of the 2021 bid values shown by turning it back to the 2022 one.
#include "support/licitacaoanoseguinteteste.h"
#include "support/licitacaovalorteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/framework/errogeracao.h"
#include "generation/y2021/dmarqs2021.h"
#include "generation/y2022/dmarqs2022.h"

#include <QDir>
#include <algorithm>
#include <vector>

#include <functional>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2021 {

namespace {

class Licitacao2021 : public licitacaoteste::FixtureValor<TAnoDoValor<Ano2021>>
{
protected:
    Licitacao2021() : FixtureValor(ORVEK_DADOS_TESTE("/licitacao2021/"), 2021, "15.03.2021") {}

    QStringList enviadas() const
    {
        return coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC"));
    }
};

// The 2021 module with one change of its value (a bid value turned back to the 2022 one).
using TDmArqs2021Licitacao = Licitacao2021::Alterado;

// The allocations of bid 50's items with the use indicator and the 2021 widths, the
// action by its court number and the sub-element as requested; the item without a budget line is
// reported. The items' situation ends at IPLICS_Motivo, deserted and failed only.
TEST_F(Licitacao2021, AllocationsAndItemSituationsMatchTheGoldens)
{
    fbtest::RodadaGeracao rodada;
    rodar(rodada,
          {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"),
           QStringLiteral("ITEM_PROC_LICIT_SITUACAO")},
          QStringLiteral("dotacao"));
    ASSERT_TRUE(rodada.resultado);
    conferirGabarito(rodada, QStringLiteral("PROCESSO_LICITATORIO_DOTACAO"));
    conferirGabarito(rodada, QStringLiteral("ITEM_PROC_LICIT_SITUACAO"));
    const QString achados = rodada.achados().join(QLatin1Char('\n'));
    EXPECT_EQ(achados.count(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.00001|E")), 1) << achados.toStdString();

    // Under the option of a budget by modality of application the sub-element is "00", the element stays.
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
    fbtest::RodadaGeracao porModalidade;
    rodar(porModalidade, {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")}, QStringLiteral("modalidade"),
          {{QStringLiteral("OrcamentoPorModalidadeDeAplicacao"), QStringLiteral("S")}});
    ASSERT_TRUE(porModalidade.resultado);
    EXPECT_TRUE(porModalidade.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"))
                    .contains("DOT_CodigoResumido=\"02.001.04.122.0001.20009.3.3.90.30.00.1.1.01.001000\""));
}

// The process cut at PLIC_CodigoTCEUGCarona and the opening in the 2021 layout; the
// committee and its member of the entity's bid. The run marks its bids sent, not
// entity 2's.
TEST_F(Licitacao2021, ProcessAndOpeningMatchTheGoldens)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBemSobre(QStringLiteral("processo.sql"), rodada, licitacaoteste::ArquivosProcesso, QStringLiteral("processo")));
    conferirGabarito(rodada, QStringLiteral("PROCESSO_LICITATORIO"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML"))
                    .contains("<ROW CMPLIC_NumPortaria=\"00000000007/2021\" CMPLIC_DataPortaria=\"04/01/2021\"/>"));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.XML"))
                    .contains("CMPLIC_NumPortaria=\"00000000007/2021\" MCMPLIC_Tipo=\"1\" MCMPLIC_NumSequencial=\"1\" "
                              "MCMPLIC_Funcao=\"2\" CG_Identificacao=\"123.456.789-09\""));
    EXPECT_EQ(enviadas(), QStringList({"50=S", "51=S", "52=-", "53=S", "54=S", "55=S", "56=S"}));
}

// A committee appointed in an earlier year serves bid 50 too: the committee file names it,
// the member file leaves its member out (only the ordinances of the exercise bring their
// members).
TEST_F(Licitacao2021, MembersOfAnEarlierYearsCommitteeAreLeftOut)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBemSobre(
        QStringLiteral("membros.sql"), rodada,
        {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT")}, QStringLiteral("membros")));
    const QByteArray comissoes = rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML"));
    EXPECT_TRUE(comissoes.contains("CMPLIC_NumPortaria=\"00000000007/2021\"")) << comissoes.toStdString();
    EXPECT_TRUE(comissoes.contains("CMPLIC_NumPortaria=\"00000000031/2020\"")) << comissoes.toStdString();
    const QByteArray membros = rodada.arquivo(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.XML"));
    EXPECT_EQ(membros.count("<ROW "), 1) << membros.toStdString();
    EXPECT_TRUE(membros.contains("CMPLIC_NumPortaria=\"00000000007/2021\" MCMPLIC_Tipo=\"1\" MCMPLIC_NumSequencial=\"1\""))
        << membros.toStdString();
    EXPECT_FALSE(membros.contains("987.654.321-00")) << membros.toStdString();
}

TEST_F(Licitacao2021, OpeningMatchesTheGolden)
{
    fbtest::RodadaGeracao rodada;
    rodar(rodada,
          {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
           QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
          QStringLiteral("abertura"));
    ASSERT_TRUE(rodada.resultado);
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"));
}

// An ordinance number without digits is an error of both committee files, the number
// part zero, and the run goes on; another entity's committee is not sent.
TEST_F(Licitacao2021, AnOrdinanceWithoutDigitsIsAFinding)
{
    executar(QStringLiteral("UPDATE COMISSAO SET PORTARIA = 'S/N'"));
    executar(QStringLiteral("INSERT INTO COMISSAO (PK_COMISSAO, DB, CODCOMISS, PORTARIA, DATA) "
                            "VALUES (2, 3, 2, 'Portaria 99', '2021-01-05')"));
    executar(QStringLiteral("INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, FK_COMISSAO) VALUES (3, 52, 2, 2)"));
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada,
                                     {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT")},
                                     QStringLiteral("portaria")));
    const QByteArray comissao = rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML"));
    EXPECT_TRUE(comissao.contains("CMPLIC_NumPortaria=\"00000000000/2021\"")) << comissao.toStdString();
    EXPECT_FALSE(comissao.contains("00000000099/2021")) << comissao.toStdString();
    const QString achados = rodada.achados().join(QLatin1Char('\n'));
    EXPECT_TRUE(achados.contains(QStringLiteral("COMISSAO_PROC_LICIT.00001|E"))) << achados.toStdString();
    EXPECT_TRUE(achados.contains(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.00001|E"))) << achados.toStdString();
}

// The minutes from the bid's own number or its supplier-bound document's; each file
// is sent beside the packet under the name the record gives and the name is kept.
TEST_F(Licitacao2021, MinutesMatchTheGoldenAndNameTheFilesSent)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBemSobre(QStringLiteral("ata.sql"), rodada,
                                          {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")}, QStringLiteral("ata")));
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"));
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("PLICATA_*")}, QDir::Files, QDir::Name),
              QStringList({"PLICATA_202103_00012.PDF", "PLICATA_202103_00016.DOC"}));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("PLICATA_202103_00016.DOC")), QByteArray::fromHex("D0CF11E0617461"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF "
                                    "ORDER BY ID_DOC")),
              QStringList({"500=-", "501=PLICATA_202103_00012.PDF", "571=PLICATA_202103_00016.DOC"}));
    const QString achados = rodada.achados().join(QLatin1Char('\n'));
    EXPECT_TRUE(achados.contains(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00003|A"))) << achados.toStdString();
}

// The minute's name in the record and the file sent beside it are one, whatever the
// minute number and the stored file's type; the record carries the minute number as read
// (the item file's form, by which the court finds the minute its items name).
TEST_F(Licitacao2021, MinuteNames)
{
    struct Caso
    {
        const char* ata;
        const char* tipo;
        const char* nome;
        const char* numAta; // PLICATA_NumAta
        const char* achado; // the number's warning, or none
    };
    const Caso casos[] = {
        {"00000000012/2021", "PDF", "PLICATA_202103_00012.PDF", "00000000012/2021", nullptr},
        {"00000012345/2021", "PDF", "PLICATA_202103_12345.PDF", "00000012345/2021", nullptr},
        {"ATA-0000034/2021", "PDF", "PLICATA_202103_00034.PDF", "ATA-0000034/2021", nullptr},
        {"00000000012/2021", "pdf", "PLICATA_202103_00012.pdf", "00000000012/2021", nullptr},
        {"00000000012/2021", " DOC ", "PLICATA_202103_00012.DOC", "00000000012/2021", nullptr},
        // Malformed: the sequence 00000 for the record and its file alike; the number as
        // read, its first 16 characters.
        {"12/2021", "PDF", "PLICATA_202103_00000.PDF", "12/2021", "PROC_LICIT_ATA_REGISTRO_PRECO.00002|A"},
        {"000000000012/2021", "PDF", "PLICATA_202103_00000.PDF", "000000000012/202", "PROC_LICIT_ATA_REGISTRO_PRECO.00002|A"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ata + std::string(" ") + c.tipo);
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL, CONTROLE_ATA_RP = '%1' WHERE NUMLIC = 50")
                     .arg(QString::fromLatin1(c.ata)));
        executar(QStringLiteral("UPDATE DOCUMENTOS_RTF SET NOME_ARQDIGITAL_TCE = NULL, TPARQDIGITAL = '%1' "
                                "WHERE ID_DOC = 501")
                     .arg(QString::fromLatin1(c.tipo)));
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(
            rodarBem(rodada, {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")}, QStringLiteral("nome%1").arg(++n)));
        const QString nome = QString::fromLatin1(c.nome);
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML"))
                        .contains(("PLICATA_NomeArqPDF=\"" + nome + "\"").toUtf8()))
            << rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML")).toStdString();
        EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML"))
                        .contains(QByteArray("PLICATA_NumAta=\"").append(c.numAta).append('"')))
            << rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML")).toStdString();
        EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("PLICATA_*")}, QDir::Files), QStringList({nome}));
        EXPECT_EQ(coluna(QStringLiteral("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE ID_DOC = 501")),
                  QStringList({nome}));
        const QString achados = rodada.achados().join(QLatin1Char('\n'));
        if (c.achado)
            EXPECT_TRUE(achados.contains(QString::fromLatin1(c.achado))) << achados.toStdString();
        else
            EXPECT_FALSE(achados.contains(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.0000"))) << achados.toStdString();
    }
}

// The entity participates in every item its minutes register, as the item file selects them
// (bid 50's item 3, bid 57's minute from its document), though no winner is recorded; the
// family's form, by the recorded winners, gives no record.
TEST_F(Licitacao2021, MinuteParticipantsAreTheMinutesItems)
{
    aplicar(QStringLiteral("ata.sql"));
    aplicar(QStringLiteral("participantes.sql"));
    const QStringList arquivos = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")};
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, arquivos, QStringLiteral("participantes")));
    conferirGabarito(rodada, QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"));
    EXPECT_TRUE(rodada.achados().filter(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00001")).isEmpty())
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));

    TDmArqs2021Licitacao::mudanca = [](TAnoLayout& v) { v.familias.licitacao.participanteAtaPelosItens = false; };
    fbtest::RodadaGeracao pelosVencedores;
    rodar<TDmArqs2021Licitacao>(pelosVencedores, arquivos, QStringLiteral("vencedores"));
    ASSERT_TRUE(pelosVencedores.resultado);
    EXPECT_FALSE(pelosVencedores.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML")).contains("<ROW "))
        << pelosVencedores.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML")).toStdString();
}

// Bid 50's item 3, accepted in the last session, has a bid keyed there by a supplier without
// a dispute round (no valid bid): the 2021 layout leaves a minute's item out by its session
// status alone, so it stays in both minute-item files; with the switch set back (the newer
// layouts' bid test) both files leave it out.
TEST_F(Licitacao2021, AMinuteItemStaysWhateverItsBids)
{
    aplicar(QStringLiteral("ata.sql"));
    aplicar(QStringLiteral("participantes.sql"));
    executar(QStringLiteral("INSERT INTO CADPRO_LANCE (DB, NUMLIC, SESSAO, CODIF, ITEMP, RODADA, VALOR) "
                            "VALUES (3, 50, 1, 901, 3, 0, 1)"));
    const QStringList arquivos
        = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")};
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, arquivos, QStringLiteral("itens")));
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"));
    conferirGabarito(rodada, QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"));
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));

    TDmArqs2021Licitacao::mudanca = [](TAnoLayout& v) { v.familias.licitacao.ataItemPeloLance = true; };
    fbtest::RodadaGeracao peloLance;
    rodar<TDmArqs2021Licitacao>(peloLance, arquivos, QStringLiteral("pelolance"));
    ASSERT_TRUE(peloLance.resultado);
    for (const QString& tag : arquivos) {
        const QByteArray xml = peloLance.arquivo(tag + QStringLiteral(".XML"));
        EXPECT_FALSE(xml.contains("PLIC_Numero=\"00000000050/2021\"")) << xml.toStdString();
        EXPECT_TRUE(xml.contains("PLIC_Numero=\"00000000057/2021\"")) << xml.toStdString();
    }
}

// The minutes and the documents together: the documents numbered after the counter of
// the latest earlier send date, the counter of this one kept, the document's file sent
// under its PLICDOC_ name (which replaces the minute's stored one).
TEST_F(Licitacao2021, DocumentsAreNumberedFromTheEarlierCounter)
{
    executar(QStringLiteral("INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) "
                            "VALUES (3, 10, '2021', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '03', '00040')"));
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBem(rodada, {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")},
                 QStringLiteral("documentos")));
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NUMERODOCUMENTO_TCE, '-') || '=' || "
                                    "COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF ORDER BY ID_DOC")),
              QStringList({"500=41=-", "501=42=PLICDOC_202103_00042.PDF"}));
    EXPECT_EQ(coluna(QStringLiteral("SELECT IDPESSOA || '.' || MES || '.' || ANO || '=' || ULTSEQ FROM PR_SEQGERENCIA "
                                    "WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML' ORDER BY IDPESSOA")),
              QStringList({"10.03.2021=00040", "15.03.2021=42"}));
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("PLIC*_*")}, QDir::Files, QDir::Name),
              QStringList({"PLICATA_202103_00012.PDF", "PLICDOC_202103_00042.PDF"}));
    EXPECT_EQ(enviadas(), QStringList({"50=S", "51=S", "52=-"}));
}

// A write the database refuses fails the run: no file of the run is left, the minute's
// name is not kept and no bid is marked sent.
TEST_F(Licitacao2021, AFailingWriteFailsTheRunAndLeavesTheBidsUnsent)
{
    executar(QStringLiteral("CREATE EXCEPTION E_TESTE_ATA 'nome recusado'"));
    executar(QStringLiteral("CREATE TRIGGER TBU_TESTE_ATA FOR DOCUMENTOS_RTF BEFORE UPDATE AS "
                            "BEGIN IF (NEW.NOME_ARQDIGITAL_TCE IS NOT NULL) THEN EXCEPTION E_TESTE_ATA; END"));
    fbtest::RodadaGeracao rodada;
    try {
        rodar(rodada, {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")},
              QStringLiteral("falha"));
        ADD_FAILURE() << "the run did not fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não foi possível gravar o nome do arquivo da ata 501")))
            << e.mensagem().toStdString();
    }
    // Neither the file written before the failure nor the minute's packet and file: the
    // folder as the run found it.
    const QDir saida(QDir(pasta.path()).filePath(QStringLiteral("falha")));
    EXPECT_EQ(saida.entryList(QDir::Files), QStringList());
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF ORDER BY ID_DOC")),
              QStringList({"-", "-"}));
    EXPECT_EQ(enviadas(), QStringList({"50=-", "51=-", "52=-"}));
}

// Each 2021 bid value turned back to the 2022 one changes what its case looks at: a
// text of a written file is there in one year only.
// The participants' certificates name no file in this layout: none is put beside the
// packet and the attachment counter is not touched. With the newer layouts' export the
// certificate's PDF would be written and named.
TEST_F(Licitacao2021, ParticipantCertificatesExportNoFile)
{
    conferirCertidoesSemArquivo(
        [this](const fbtest::RodadaGeracao& rodada) {
            conferirGabarito(rodada, QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID"));
        },
        [](TAnoLayout& v) { v.familias.licitacao.certidaoParticipanteSemArquivo = false; }, "CERTP_202103_00001.PDF");
}

TEST_F(Licitacao2021, EachBidValueOf2021DiffersFrom2022)
{
    const QString processo = QStringLiteral("PROCESSO_LICITATORIO");
    const std::vector<licitacaoteste::CasoValor> casos = {
        {"layoutProcesso", nullptr, "processo.sql", {processo}, "PROCESSO_LICITATORIO.XML", "PLIC_NumeroPlanejamento", false},
        {"modalidadesPlanejadas",
         nullptr,
         "processo.sql",
         {processo},
         "PROCESSO_LICITATORIO.XML",
         "PLIC_NUMPMIMPI=\"0000000000000007\"",
         false},
        {"modalidadesOrgaoGerenciador",
         nullptr,
         "processo.sql",
         {processo},
         "PROCESSO_LICITATORIO.XML",
         "MLIC_Codigo=\"48\" CG_Identificacao=\"11.111.111/0001-11\"",
         false},
        {"aberturaSemItensPorLote",
         nullptr,
         nullptr,
         {processo, QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "MLIC_Codigo=\"08\" PLIC_Data=\"02/03/2021\" PLIC_Situacao=\"0\" PLIC_Tipo=\"0\" PLIC_LoteItem=\"2\"",
         true},
        {"modalidadesItem.elemento",
         nullptr,
         "itens.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "ELDE_Codigo=\"30\"",
         false},
        {"modalidadesItem.unidade",
         nullptr,
         "itens.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "IPLIC_NumeroItem=\"1\" IPLIC_DescricaoItem=\"PAPEL A4\"",
         false},
        // Bid 60's item without court unit goes as unit 09, as the 2021 text says (2022: no unit).
        {"unidadeEmBrancoNove",
         nullptr,
         "semunidade.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "IPLIC_Quantidade=\"2.00\" IPLIC_UnidadeMedida=\"09\"",
         true},
        {"layoutItemSituacao",
         nullptr,
         nullptr,
         {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")},
         "ITEM_PROC_LICIT_SITUACAO.XML",
         "PLIC_SituacaoPLS",
         false},
        {"ataDosFornecedores",
         nullptr,
         "ata.sql",
         {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")},
         "PROC_LICIT_ATA_REGISTRO_PRECO.XML",
         "PLICATA_NumAta=\"00000000016/2021\"",
         true},
        {"validadeRegistroDoisDigitos",
         nullptr,
         nullptr,
         {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "PLIC_ValidadeRegistroPreco=\"9\"",
         true},
        // Last: bid 50 loses its end of validity and has a term of 6 months.
        {"validadeRegistroPeloPrazo",
         nullptr,
         "prazo.sql",
         {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "PLIC_ValidadeRegistroPreco=\"12\"/><ROW PLIC_Numero=\"00000000051/2021\"",
         true},
        // After it: bid 50 is also judged by a committee of an ordinance of 2020.
        {"membroComissaoSoPortariaDoExercicio",
         nullptr,
         "membros.sql",
         {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT")},
         "MEMBRO_COMISSAO_PROC_LICIT.XML",
         "CMPLIC_NumPortaria=\"00000000031/2020\"",
         false},
        // Last two: bid 50's notice is rectified on 03/03 and 960 won its item 3; the proposal goes under the bid's
        // own date and situation 1 (2022: the rectification's date and situation 2).
        {"participacaoItemSemRetificacao",
         nullptr,
         "retificada.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "PLIC_Numero=\"00000000050/2021\" MLIC_Codigo=\"12\" PLIC_Data=\"01/03/2021\" PLIC_Situacao=\"1\"",
         true},
        // Then 960's initial proposal of 5.00 for that item: the 2021 layout repeats the winning 1.00 as the
        // initial-proposal value (2022: the supplier's initial proposal, 5.00).
        {"participacaoValorOriginalDaProposta",
         nullptr,
         "propostaoriginal.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "PCPLIC_ValorUnitarioCotado=\"1.0000\" PCPLIC_ValorCotado=\"1.00\" PCPLIC_ValorPropostaOriginal=\"1.00\"",
         true},
    };
    conferirValoresDoAno<TAnoDoValor<Ano2022>>(casos);
}

// The families' allocation sample with budget line 2 without its destination of resources: the 2021
// check code is null when any part of the allocation is, so bid 10's and bid 13's rows on line 2 are
// reported besides bid 11's item without allocation; with 2022's value only an item whose request
// names no allocation (no FICHA) is.
TEST(Licitacao2021Dotacao, AnAllocationMissingAPartIsReported)
{
    licitacaoanoseguinte::ConferirDotacaoSemDestinacao<TAnoDoValor<Ano2021>, TDmArqs2021Licitacao>(
        "2021", "2022's value", [](TAnoLayout& v) { v.familias.licitacao.dotacaoVerificaSoAFicha = true; },
        "00000000010/2026-13 00000000011/2026-17 00000000010/2026-06", "00000000011/2026-17",
        R"(PLIC_Numero="00000000010/2026" MLIC_Codigo="13" )");
}

// Bid 43, judged by lot, has its lot 3 registered and no item yet: the 2021 lot lookup reads
// the first item's lot alone, so a bid without items has no lots and its lot goes as lot 0,
// counted as one item of 0.00; with 2022's value (such a bid judged by lot) it would go
// under its own number 3.
TEST_F(Licitacao2021, ALotOfABidWithoutItemsGoesAsLotZero)
{
    aplicar(QStringLiteral("lotesemitens.sql"));
    for (const bool de2022 : {false, true}) {
        SCOPED_TRACE(de2022 ? "2022 value" : "2021");
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(rodarComValor(
            rodada, {QStringLiteral("PROC_LICIT_LOTE")}, de2022 ? QStringLiteral("lote2022") : QStringLiteral("lotesemitens"),
            MudancaSe(de2022, [](TAnoLayout& v) { v.politica.loteSemItensPorLote = Ano2022().politica.loteSemItensPorLote; })));
        const QByteArray xml = rodada.arquivo(QStringLiteral("PROC_LICIT_LOTE.XML"));
        const QByteArray lote = QByteArray("PLIC_Numero=\"00000000043/2021\" MLIC_Codigo=\"08\" PLIC_Data=\"09/03/2021\" ")
                                + "PLIC_Situacao=\"";
        EXPECT_TRUE(xml.contains(lote)) << xml.toStdString();
        EXPECT_EQ(xml.contains("PLICLOTE_NumeroLote=\"0\" PLICLOTE_DescricaoLote=\"LOTE DE PAPEL\" "
                               "PLICLOTE_QuantidadeItem=\"1.00\" PLICLOTE_ValEstimado=\"0.00\""),
                  !de2022)
            << xml.toStdString();
        for (const QString& a : rodada.achados())
            EXPECT_FALSE(a.startsWith(QStringLiteral("BuscaLoteLicitacao"))) << a.toStdString();
    }
}

// The families' bid fixture (escritores/testdata/licitacao_familia: send date 10/03/2026, partition 3,
// entity 1) under the 2021 module, for the lots and decisions the 2021 fixture does not hold.
class LicitacaoFamilia2021 : public licitacaoteste::Fixture<TAnoDoValor<Ano2021>>
{
protected:
    LicitacaoFamilia2021()
        : Fixture(ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/"), 2026, "10.03.2026")
    {
    }
};

// A public call's quota is the supplier's for the bid item: its product, cost centre and item.
// Bid 32's 900 on item 2 (cost centre 1) has no share of its own and takes that quota, 6 for 60.00
// (not cost centre 2's 4 for 40.00 besides it); bid 13's homologated total counts 701's quota of
// cost centre 1, 120.50 (not the 79.50 of cost centre 2): 250.26 + 120.50 + 80.00 = 450.76. A bid
// item without cost centre takes the quota line without one: bid 32's item 2 and 900's line of
// cost centre 1 cleared, still 6 for 60.00.
TEST_F(LicitacaoFamilia2021, APublicCallsQuotaIsThatOfTheBidItemsCostCentre)
{
    struct Caso
    {
        const char* nome;
        const char* script; // added to the fixture before the case, or none
        const char* sql;    // run before the case, or none
        const char* arquivo;
        QByteArrayList registro; // what picks the record out
        QByteArrayList esperado;
    };
    const QByteArrayList item32 = {"PLIC_Numero=\"00000000032/2026\"", "IPLIC_NumeroItem=\"2\""};
    const QByteArrayList cota32
        = {"PCPLIC_QuantidadeCotada=\"6.00\"", "PCPLIC_ValorUnitarioCotado=\"10.0000\" PCPLIC_ValorCotado=\"60.00\""};
    const Caso casos[] = {
        {"participacao", "participacao.sql", nullptr, "PARTICIPACAO_PROC_LICIT_ITEM", item32, cota32},
        {"semCentroDeCusto", nullptr,
         "UPDATE CADPROLIC SET CODCCUSTO = NULL WHERE DB = 3 AND NUMLIC = 32 AND ITEM = 2;"
         "UPDATE CADPRO SET CODCCUSTO = NULL WHERE DB = 3 AND NUMLIC = 32 AND CODIF = 900 AND CODCCUSTO = 1",
         "PARTICIPACAO_PROC_LICIT_ITEM", item32, cota32},
        {"situacao",
         "situacao.sql",
         nullptr,
         "PROCESSO_LICITATORIO_SITUACAO",
         {"PLIC_Numero=\"00000000010/2026\" MLIC_Codigo=\"06\""},
         {"PLIC_ValTotalHomologado=\"450.76\""}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.script)
            aplicar(QString::fromLatin1(c.script));
        if (c.sql)
            for (const QString& comando : QString::fromLatin1(c.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                executar(comando);
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, {QString::fromLatin1(c.arquivo)}, QString::fromLatin1(c.nome)));
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL"));
        const QByteArray xml = rodada.arquivo(QString::fromLatin1(c.arquivo) + QStringLiteral(".XML"));
        QByteArrayList registros;
        for (const QByteArray& r : xml.split('<'))
            if (std::all_of(c.registro.cbegin(), c.registro.cend(), [&r](const QByteArray& p) { return r.contains(p); }))
                registros << r;
        ASSERT_EQ(registros.size(), 1) << xml.toStdString();
        for (const QByteArray& e : c.esperado)
            EXPECT_TRUE(registros.first().contains(e)) << e.toStdString() << " in " << registros.first().toStdString();
    }
}

// Bid 33 (judged by lot, homologated and released) made a public call: 901's losing lot-1 proposal
// stays a loser and its quote (SUBEM 0) is not homologated, as any bid's; with 2022's value a public
// call's participations all win and its quotes of any rank are homologated.
TEST_F(LicitacaoFamilia2021, TheLotFilesReadAPublicCallAsAnyBid)
{
    aplicar(QStringLiteral("participacao.sql"));
    executar(QStringLiteral("UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE DB = 3 AND NUMLIC = 33"));
    const std::vector<licitacaoteste::CasoValor> casos = {
        {"lotesComChamadaPublica, participation",
         nullptr,
         nullptr,
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")},
         "PARTICIPACAO_PROC_LICIT_LOTE.XML",
         "CG_Identificacao=\"22.222.222/0001-22\" PLICLOTE_NumeroLote=\"1\" PCPLICLOTE_Vencedor=\"S\"",
         false},
        {"lotesComChamadaPublica, homologation",
         nullptr,
         nullptr,
         {QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG")},
         "PROC_LICIT_LOTE_ITEM_HOMOLOG.XML",
         "CG_Identificacao=\"22.222.222/0001-22\"",
         false},
    };
    conferirValoresDoAno<TAnoDoValor<Ano2022>>(casos);
}

// Bid 33 (judged by lot, homologated and released) numbers its items within their lots (ITEM_AG):
// items 1 and 2 of lot 1 are 1 and 2, item 3 is lot 2's first. The 2021 homologation file numbers
// 902's homologated item of lot 2 as 1, the item's number within its lot; with 2022's value it is
// the bid's item 3.
TEST_F(LicitacaoFamilia2021, TheHomologatedItemIsNumberedWithinItsLot)
{
    aplicar(QStringLiteral("participacao.sql"));
    executar(QStringLiteral("UPDATE CADPROLIC SET ITEM_AG = CASE ITEM WHEN 3 THEN 1 ELSE ITEM END "
                            "WHERE DB = 3 AND NUMLIC = 33"));
    const std::vector<licitacaoteste::CasoValor> casos = {
        {"homologacaoItemDoLote",
         nullptr,
         nullptr,
         {QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG")},
         "PROC_LICIT_LOTE_ITEM_HOMOLOG.XML",
         "PLICLOTE_NumeroLote=\"2\" PLIC_SituacaoPLS=\"5\" PLIC_DataSituacaoPLS=\"09/03/2026\" "
         "CG_Identificacao=\"33.333.333/0001-33\" PCPLICLOTE_Vencedor=\"S\" IPLIC_NumeroItem=\"1\" ",
         true},
    };
    conferirValoresDoAno<TAnoDoValor<Ano2022>>(casos);
}

// A decision on the whole of bid 13 (judged by lot) stored under the item -1 is no item's decision in
// 2021: item 3 (lot 2, whose own decision is undecided) is not sent deserted; with 2022's value the
// item -1 counts as none and every item of the bid is deserted.
TEST_F(LicitacaoFamilia2021, AStatusUnderTheItemMinusOneIsNoWholeBidDecision)
{
    aplicar(QStringLiteral("itens.sql"));
    executar(QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                            "VALUES (3, 13, 1, NULL, -1, NULL, 'D')"));
    const std::vector<licitacaoteste::CasoValor> casos = {
        {"itemSituacaoMenosUmSemItem",
         nullptr,
         nullptr,
         {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")},
         "ITEM_PROC_LICIT_SITUACAO.XML",
         "IPLIC_NumeroItem=\"3\" MFRAC_Codigo=\"1\"",
         false},
    };
    conferirValoresDoAno<TAnoDoValor<Ano2022>>(casos);
}

// Bid 10 judged by two commissions (1, act of 05/01, and 3, act 77 of 11/02): the 2021 statement gives
// a record per commission, the opening's key and estimate twice; the program sends one, under the
// later act, as in every year.
TEST_F(LicitacaoFamilia2021, ABidWithTwoCommissionsIsOpenedOnce)
{
    aplicar(QStringLiteral("itens.sql"));
    aplicar(QStringLiteral("abertura.sql"));
    executar(QStringLiteral("INSERT INTO LICITCOMISS (DB, NUMLIC, CODCOMISS, FK_COMISSAO) VALUES (3, 10, 3, 3)"));
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")}, QStringLiteral("comissoes")));
    const QByteArray a = rodada.arquivo(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.XML"));
    const QByteArray chave = R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" PLIC_Data="02/03/2026" )";
    ASSERT_EQ(a.count(chave), 1) << a.toStdString();
    const qsizetype inicio = a.indexOf(chave);
    const QByteArray registro = a.mid(inicio, a.indexOf("/>", inicio) - inicio);
    EXPECT_TRUE(registro.contains(R"(PLIC_ValorEstimado="101.70")")) << registro.toStdString();
    EXPECT_TRUE(registro.contains(R"(CMPLIC_NumPortaria="00000000077/2026")")) << registro.toStdString();
}

} // namespace

} // namespace teste_licitacao2021
