// The families' shared samples (escritores/testdata, the March 2026 rows of two
// partitions) under the 2024 module, against the 2024 packets typed in
// testdata/familias2024/gabaritos.py (amostra/): the price-registration participant
// file names the client entity itself (with the switch set back to 2025's, the
// file is the family's: the winning suppliers), and a minute's file is named by
// the run's exercise; the items' and lots' files date every bid by its own date,
// whatever the option of the notice's publication; a direct purchase's commitment
// sends no bid.
#include "support/caminhosteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "support/rodadafixtureteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_amostra2024 {

namespace {

using teste2024::CargaFixture;
using teste2024::ler;
using teste2024::Modulo2024Alterado;

const QString Licitacao = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/");

// The immediate-send load of March of entity 1 with the send date 10/03/2026, of the file `arquivo`.
CargaFixture envioDeMarco(const QString& arquivo)
{
    return {"", TiposCarga::EnvioImediato, "03", "1", {arquivo}, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
}

const CargaFixture Atas = envioDeMarco(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"));

// A fresh database of the family's bid fixture and its minutes.
class RodadaAtas : public teste2024::RodadaFixture
{
public:
    RodadaAtas() : RodadaFixture(QStringLiteral("2026"), Licitacao + QStringLiteral("licitacao.sql"))
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Licitacao + QStringLiteral("atas.sql"));
    }
};

TEST(Amostra2024, TheMinutesParticipantIsTheClient)
{
    const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/familias2024/amostra/PARTICIP_ATA_REG_PRECO_ITEM.XML"));
    ASSERT_FALSE(gabarito.isEmpty());
    {
        RodadaAtas r;
        r.rodar<TAnoDoValor<Ano2024>>(Atas, QStringLiteral("atas"));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML")).toStdString(), gabarito.toStdString());
    }
    {
        // The bids' entity without a client row of its own: the partition's first client row.
        RodadaAtas r;
        fb::Attachment att(r.db.params());
        fb::Transaction tr(att);
        tr.execute(QStringLiteral("UPDATE CADCLI SET EMPRESA = 9, CGC = '98765432000110' WHERE DB = 3 AND EMPRESA = 1"));
        tr.commit();
        r.rodar<TAnoDoValor<Ano2024>>(Atas, QStringLiteral("atas"));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QByteArray p = r.rodada.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML"));
        EXPECT_EQ(p.count("PLICATAI_CNPJParticipante=\"98.765.432/0001-10\""), 3) << p.toStdString();
    }
    {
        // 2025's value: the items' winning suppliers.
        Modulo2024Alterado::mudanca = [](TAnoLayout& v) {
            v.familias.licitacao.participanteAtaPeloCliente = false;
            v.familias.licitacao.participanteAtaPelosItens = false;
        };
        RodadaAtas r;
        r.rodar<Modulo2024Alterado>(Atas, QStringLiteral("atas"));
        Modulo2024Alterado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_NE(r.rodada.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML")), gabarito);
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML")),
                  ler(Licitacao + QStringLiteral("envio/PARTICIP_ATA_REG_PRECO_ITEM.XML")));
    }
    // Bid 40's item without a recorded winner: the entity still participates in it, as the item
    // file selects it; by the winners (the switch set back) the bid has no record.
    for (const bool pelosItens : {true, false}) {
        SCOPED_TRACE(pelosItens ? "2024" : "by the winners");
        RodadaAtas r;
        r.aplicar(QString(), {QStringLiteral("DELETE FROM CADPRO_FINAL WHERE DB = 3 AND NUMLIC = 40")});
        Modulo2024Alterado::mudanca
            = [pelosItens](TAnoLayout& v) { v.familias.licitacao.participanteAtaPelosItens = pelosItens; };
        r.rodar<Modulo2024Alterado>(Atas, QStringLiteral("atas"));
        Modulo2024Alterado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QByteArray p = r.rodada.arquivo(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.XML"));
        if (pelosItens)
            EXPECT_EQ(p.toStdString(), gabarito.toStdString());
        else
            EXPECT_FALSE(p.contains("PLIC_Numero=\"00000000040/2026\"")) << p.toStdString();
    }
}

// A minute of a bid dated in the year before the run's: its file and record named by the run's
// exercise (2026), the send date's month and its sequence; by the bid's year with 2025's value.
TEST(Amostra2024, TheMinutesFileIsNamedByTheRunsExercise)
{
    const CargaFixture ata{
        "", TiposCarga::EnvioImediato, "03", "1", {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")}, Atas.valores};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        RodadaAtas r;
        r.aplicar(QString(), {QStringLiteral("UPDATE CADLIC SET DATAE = '2025-12-20' WHERE DB = 3 AND NUMLIC = 40")});
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.licitacao.anexosPeloAnoDaRodada = false; });
        ASSERT_NO_FATAL_FAILURE((r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(ata, QStringLiteral("ata"), mudanca)));
        const char* nome = alterado ? "PLICATA_202503_00123.PDF" : "PLICATA_202603_00123.PDF";
        const QByteArray campo = QByteArray("PLICATA_NomeArqPDF=\"") + QByteArray(nome) + QByteArray("\"");
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML")).contains(campo));
        EXPECT_FALSE(r.rodada.arquivo(QString::fromLatin1(nome)).isEmpty());
    }
}

// The items fixture with bid 13 dated 03/03/2026 (its notice published on 04/03, bid 10's on 04/03
// too while dated 02/03).
class RodadaItens : public teste2024::RodadaFixture
{
public:
    RodadaItens()
        : RodadaFixture(QStringLiteral("2026"), Licitacao + QStringLiteral("licitacao.sql"),
                        {QStringLiteral("UPDATE CADLIC SET DATAE = '2026-03-03' WHERE DB = 3 AND NUMLIC = 13")})
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Licitacao + QStringLiteral("itens.sql"));
    }
};

// With the option DtEdital "S", ITEM_PROC_LICIT and PROC_LICIT_LOTE carry CADLIC.DATAE (the golden);
// with 2025's value, which reads the notice's publication, they do not.
TEST(Amostra2024, TheItemsAndLotsAreDatedByTheBid)
{
    const CargaFixture itens{
        "",
        TiposCarga::EnvioImediato,
        "03",
        "1",
        {QStringLiteral("PROC_LICIT_LOTE"), QStringLiteral("ITEM_PROC_LICIT")},
        {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}, {QStringLiteral("DtEdital"), QStringLiteral("S")}}};
    const QStringList arquivos = {QStringLiteral("ITEM_PROC_LICIT.XML"), QStringLiteral("PROC_LICIT_LOTE.XML")};
    {
        RodadaItens r;
        r.rodar<TAnoDoValor<Ano2024>>(itens, QStringLiteral("itens"));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        for (const QString& arquivo : arquivos) {
            SCOPED_TRACE(arquivo.toStdString());
            const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/familias2024/amostra/") + arquivo);
            ASSERT_FALSE(gabarito.isEmpty());
            EXPECT_EQ(r.rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
        }
    }
    {
        Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.politica.leDataEdital = true; };
        RodadaItens r;
        r.rodar<Modulo2024Alterado>(itens, QStringLiteral("itens"));
        Modulo2024Alterado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        for (const QString& arquivo : arquivos) {
            SCOPED_TRACE(arquivo.toStdString());
            EXPECT_NE(r.rodada.arquivo(arquivo), ler(ORVEK_DADOS_TESTE("/familias2024/amostra/") + arquivo));
        }
    }
}

// A decision on the whole of bid 13 (judged by lot) stored under the item -1 is one without item: every
// item of the bid is deserted, item 3 of lot 2 (whose own decision is undecided) among them; with 2025's
// value (only a decision without item) the item -1 names no item and item 3 is not deserted.
TEST(Amostra2024, AStatusUnderTheItemMinusOneIsOnTheWholeBid)
{
    const CargaFixture situacao = envioDeMarco(QStringLiteral("ITEM_PROC_LICIT_SITUACAO"));
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        RodadaItens r;
        r.aplicar(QString(), {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                                             "VALUES (3, 13, 1, NULL, -1, NULL, 'D')")});
        const auto mudanca
            = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.licitacao.itemSituacaoMenosUmSemItem = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(situacao, QStringLiteral("situacao"), mudanca)));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML"));
        EXPECT_EQ(xml.contains(R"(PLICLOTE_NumeroLote="2" IPLIC_NumeroItem="3" MFRAC_Codigo="1")"), !alterado)
            << xml.toStdString();
    }
}

// The bids by item and lot (30 homologated on 09/03, 33 judged globally, homologated on 09/03), each
// with its homologation act published on 11/03/2026.
class RodadaParticipacao : public teste2024::RodadaFixture
{
public:
    RodadaParticipacao() : RodadaFixture(QStringLiteral("2026"), Licitacao + QStringLiteral("licitacao.sql"))
    {
        fb::Attachment att(db.params());
        fb::runScriptFile(att, Licitacao + QStringLiteral("participacao.sql"));
        fb::Transaction tr(att);
        for (const int numlic : {30, 33}) {
            tr.execute(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMLIC, TIPO, NUMERO, CHAVE, DATADOC) "
                                      "VALUES (3, %1, %2, 2, %1, '%2', '2026-03-09')")
                           .arg(200 + numlic)
                           .arg(numlic));
            tr.execute(QStringLiteral("INSERT INTO PUBLICLIC (CODPUBL, DB, NUMLIC, DTPUB, NOMPUBL) "
                                      "VALUES (%1, 3, %2, '2026-03-11', 'DIÁRIO OFICIAL DE CONTAS')")
                           .arg(300 + numlic)
                           .arg(numlic));
            tr.execute(QStringLiteral("INSERT INTO DOCUMENTOS_RTF_PUBLICLIC (DB, CODIGO, ID_DOC, NUMLIC, CODPUBL) "
                                      "VALUES (3, %1, %2, %1, %3)")
                           .arg(numlic)
                           .arg(200 + numlic)
                           .arg(300 + numlic));
        }
        tr.commit();
    }
};

// With the option DtEdital "S", the participation and homologation files date the homologation by
// CADLIC.DTHOM; with 2025's value they take its act's publication.
TEST(Amostra2024, TheHomologationIsDatedByTheBid)
{
    const CargaFixture participacao{
        "",
        TiposCarga::EnvioImediato,
        "03",
        "1",
        {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE"),
         QStringLiteral("PROC_LICIT_LOTE_ITEM_HOMOLOG")},
        {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}, {QStringLiteral("DtEdital"), QStringLiteral("S")}}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        RodadaParticipacao r;
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.politica.leDataEdital = true; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(participacao, QStringLiteral("participacao"), mudanca)));
        // Bid 30's item rows, bid 33's lot and homologation rows.
        for (const auto& [arquivo, numero] : {std::pair{"PARTICIPACAO_PROC_LICIT_ITEM.XML", "00000000030/2026"},
                                              std::pair{"PARTICIPACAO_PROC_LICIT_LOTE.XML", "00000000033/2026"},
                                              std::pair{"PROC_LICIT_LOTE_ITEM_HOMOLOG.XML", "00000000033/2026"}}) {
            SCOPED_TRACE(arquivo);
            const QByteArray xml = r.rodada.arquivo(QString::fromLatin1(arquivo));
            ASSERT_TRUE(xml.contains(QByteArray("PLIC_Numero=\"").append(numero))) << xml.toStdString();
            EXPECT_EQ(xml.contains(R"(PLIC_DataSituacaoPLS="09/03/2026")"), !alterado) << xml.toStdString();
            EXPECT_EQ(xml.contains(R"(PLIC_DataSituacaoPLS="11/03/2026")"), alterado) << xml.toStdString();
        }
    }
}

// Bid 13 with a third lot that has no item: the lot is one joined row without item, sent as one
// item worth nothing, as 2025 sends it (2024 inherits the switch); with 2026's value it counts none.
TEST(Amostra2024, ALotWithoutItemsCountsOneItem)
{
    teste2024::ConferirLoteSemItensContaUm<TAnoDoValor<Ano2024>, Modulo2024Alterado>();
}

// The commitment sample with commitment 1234567 (ground 2) under bid 7: EMPENHO as typed (no bid on
// that commitment); with 2025's value it sends the bid's number and modality.
TEST(Amostra2024, ADirectPurchaseCommitmentSendsNoBid)
{
    const CargaFixture empenho{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("EMPENHO")}, {}};
    const QStringList licitacao
        = {QStringLiteral("UPDATE DESPES SET NUMLIC = 7, PROCLIC = '000012/26' WHERE DB = 3 AND PK_DESPES = 5")};
    const QString script = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/mes.sql");
    const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/familias2024/amostra/EMPENHO.XML"));
    ASSERT_FALSE(gabarito.isEmpty());
    {
        teste2024::RodadaFixture r(QStringLiteral("2026"), script, licitacao);
        r.rodar<TAnoDoValor<Ano2024>>(empenho, QStringLiteral("empenho"));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("EMPENHO.XML")).toStdString(), gabarito.toStdString());
    }
    {
        Modulo2024Alterado::mudanca = [](TAnoLayout& v) { v.familias.empenho.semLicitacaoNaCompraDireta = false; };
        teste2024::RodadaFixture r(QStringLiteral("2026"), script, licitacao);
        r.rodar<Modulo2024Alterado>(empenho, QStringLiteral("empenho"));
        Modulo2024Alterado::mudanca = nullptr;
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("EMPENHO.XML"))
                        .contains("EMP_FundamentoCompraDireta=\"2\" PLIC_Numero=\"00000000012/2026\" MLIC_Codigo=\"13\""));
    }
}

// With the option TratarEmpenhoGlobal, commitment 17 (GL, 80.00) and a later event of its number and
// type of -80.00 in March: the commitment goes with the value 0.00 and no finding; with 2025's value it
// is the error EMPENHO.00004.
TEST(Amostra2024, ACommitmentWithoutValueIsNoFinding)
{
    const CargaFixture empenho{
        "",  TiposCarga::CargaMensal,     "03",
        "1", {QStringLiteral("EMPENHO")}, {{QStringLiteral("TratarEmpenhoGlobal"), QStringLiteral("S")}}};
    const QStringList estorno = {QStringLiteral(
        "INSERT INTO DESPES (PK_DESPES, PKEMP, DB, FK_DESDIS, FICHA, NEMPG, TPEM, DATAE, EXTRA, VADEM, PRODU, CODIF, "
        "ELEMENTO) VALUES (13, 13, 3, 10, 10, 17, 'GL', '2026-03-28', 'N', -80.00, 'ESTORNO', 100, '51')")};
    const QString script = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/mes.sql");
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        teste2024::RodadaFixture r(QStringLiteral("2026"), script, estorno);
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.empenho.achadoValorEmpenho = true; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(empenho, QStringLiteral("empenho"), mudanca)));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("EMPENHO.XML"));
        EXPECT_TRUE(xml.contains(R"(EMP_Numero="000017/2026")")) << xml.toStdString();
        EXPECT_TRUE(xml.contains(R"(EMP_Tipo="2" EMP_Valor="0.00")")) << xml.toStdString();
        const QStringList achados = r.achados(QStringLiteral("EMPENHO.00004"));
        if (alterado)
            EXPECT_EQ(achados, QStringList({"EMPENHO.00004|E|EMPENHO|4|Valor do Empenho não Informado (Empenho: 17)"}));
        else
            EXPECT_EQ(achados, QStringList());
    }
}

// The bid items liquidated in March (escritores/testdata/empenho/proclicit): item P3's batch
// typed "L7" goes as its digit 7 without a finding in 2024; with 2025's value it is refused (.00007)
// and goes as 0. The batch beyond an integer (P6) is refused either way.
TEST(Amostra2024, ALiquidatedItemsBatchWithLettersIsItsDigits)
{
    const CargaFixture itens{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT")}, {}};
    const QString script = ORVEK_FONTE("/src/generation/escritores/testdata/empenho/proclicit/proclicit.sql");
    const QString maior = QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00007|E|ITEM_LIQUIDACAO_PROC_LICIT|7|Número do Lote "
                                         "da Licitação Nº.: 000123/26 maior que o número aceito pelo TCE-MT (99999999999).");
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        teste2024::RodadaFixture r(QStringLiteral("2026"), script);
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.familias.empenho.loteProcLicitSoDigitos = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(itens, QStringLiteral("proclicit"), mudanca)));
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.XML"));
        const QByteArray p3
            = alterado
                  ? R"(ILIQPLIC_NumSequencial="3" PLIC_Numero="00000000123/2026" MLIC_Codigo="12" PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="8")"
                  : R"(ILIQPLIC_NumSequencial="3" PLIC_Numero="00000000123/2026" MLIC_Codigo="12" PLICLOTE_NumeroLote="7" IPLIC_NumeroItem="8")";
        EXPECT_TRUE(xml.contains(p3)) << xml.toStdString();
        const QStringList achados = r.achados(QStringLiteral("ITEM_LIQUIDACAO_PROC_LICIT.00007"));
        if (alterado)
            EXPECT_EQ(achados, QStringList({"ITEM_LIQUIDACAO_PROC_LICIT.00007|E|ITEM_LIQUIDACAO_PROC_LICIT|4|Número do "
                                            "Lote da Licitação Nº.: 000123/26 com caracteres inválidos.",
                                            maior}));
        else
            EXPECT_EQ(achados, QStringList({maior}));
    }
}

// The contracts load of March over the contracts sample: the records typed in the 2023 folder
// (y2023/testdata/familias2023/gabaritos.py, amostra/CONTRATO): the 2024 layout has the same
// fields in the same order, the legal officer (RESPON and the digits of RESPON_DOC when the opinion
// type is not "O") and the empty consortium after the due date, the amendment values (nature 6
// negated, 2 and 4 as they are, 99 written 9 with 0.00) and the exported text's name.
TEST(Amostra2024, TheContractFileWritesTheTypedRecords)
{
    const QByteArray gabarito = ler(ORVEK_FONTE("/src/generation/y2023/testdata/familias2023/amostra/CONTRATO.XML"));
    ASSERT_FALSE(gabarito.isEmpty());
    teste2024::RodadaFixture r(QStringLiteral("2026"),
                               ORVEK_FONTE("/src/generation/escritores/testdata/contratos_familia/contratos.sql"));
    r.rodar<TAnoDoValor<Ano2024>>({"", TiposCarga::ContratoConvenio, "03", "1", {QStringLiteral("CONTRATO")}, {}},
                                  QStringLiteral("contrato"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("CONTRATO.XML")).toStdString(), gabarito.toStdString());
}

// March's documents over the acts sample: ATA-05's month is stored "03", REL-108's "3". Both
// documents and both publications are sent (the family's goldens): a publication whose document
// goes in the month is not left out for the form its month was typed in.
TEST(Amostra2024, ADocumentsPublicationGoesWithTheDocument)
{
    const QString atos = ORVEK_FONTE("/src/generation/escritores/testdata/atos/");
    teste2024::RodadaFixture r(QStringLiteral("2026"), atos + QStringLiteral("atos.sql"));
    r.rodar<TAnoDoValor<Ano2024>>({"",
                                   TiposCarga::CargaMensal,
                                   "03",
                                   "1",
                                   {QStringLiteral("DOCUMENTO_DIVERSO"), QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO")},
                                   {}},
                                  QStringLiteral("documentos"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    for (const QString& arquivo :
         {QStringLiteral("DOCUMENTO_DIVERSO.XML"), QStringLiteral("DOCUMENTO_DIVERSO_PUBLICACAO.XML")}) {
        SCOPED_TRACE(arquivo.toStdString());
        const QByteArray gabarito = ler(atos + QStringLiteral("mensal/") + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(r.rodada.arquivo(arquivo).toStdString(), gabarito.toStdString());
    }
}

// The March withholding reversal of the families' expenditure sample (commitment 15 on line 10,
// made extra-budgetary here, the withholding of sequence 3 made -7.00): 2024's
// ANULACAO_ESTORNO_DESC_LIQ_PAGO takes every reversal, whatever its commitment line; with
// 2025's value none on that line.
TEST(Amostra2024, WithholdingReversalsOnAnyCommitmentLine)
{
    const CargaFixture anulacoes{"", TiposCarga::CargaMensal, "03", "1", {QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO")},
                                 {}};
    const QByteArray pago = R"(<ROW DLIQ_OrigemDesconto="5" DLP_NumSequencial="2" EMP_Numero="000015/2026" )"
                            R"(LIQ_Numero="000001/2026" ORG_Codigo="02" TDBG_Codigo="5" UNOR_Codigo="001" )"
                            R"(AEDLP_Motivo="ANULAÇÃO DE PAGAMENTO" AEDLP_Valor="7.00"/>)";
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's value" : "2024");
        teste2024::RodadaFixture r(QStringLiteral("2026"), ORVEK_FONTE("/src/generation/escritores/testdata/empenho/mes.sql"),
                                   {QStringLiteral("UPDATE DESSUB_RETENCAO SET VALOR = -7.00 WHERE DB = 3 AND CODRETPAGO = 3"),
                                    QStringLiteral("UPDATE DESDIS SET EXTRA = 'S' WHERE DB = 3 AND FICHA = 10")});
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) {
            v.familias.empenho.estornoRetencoesOrcamentarias = TEstornoRetencoesOrcamentarias::DaDespesa;
        });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2024>, Modulo2024Alterado>(anulacoes, QStringLiteral("anulacoes"), mudanca)));
        const QByteArray liqPago = r.rodada.arquivo(QStringLiteral("ANULACAO_ESTORNO_DESC_LIQ_PAGO.XML"));
        EXPECT_EQ(liqPago.count("<ROW "), alterado ? 0 : 1) << liqPago.toStdString();
        if (!alterado) {
            EXPECT_TRUE(liqPago.contains(pago)) << liqPago.toStdString();
        }
    }
}

} // namespace

} // namespace teste_amostra2024
