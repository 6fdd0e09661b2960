// The bid files of the 2022 layout on a real database (testdata/licitacao2022): the
// process cut at the planning situation, the opening's older layout, the files of
// documents and minutes named by the run's exercise, the item file's modality
// lists and the plan's document, against hand-written goldens; each of the 2022
// bid values shown by turning it back to the 2023 one.
#include "support/licitacaovalorteste.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"

#include <QDir>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2022 {

namespace {

class Licitacao2022 : public licitacaoteste::FixtureValor<TAnoDoValor<Ano2022>>
{
protected:
    Licitacao2022() : FixtureValor(ORVEK_DADOS_TESTE("/licitacao2022/"), 2022, "10.03.2022") {}
};

// The 2022 module with one change of its value (a bid value turned back to the 2023 one).
using TDmArqs2022Licitacao = Licitacao2022::Alterado;

// The run's findings whose code starts with `codigo`, in their order.
QStringList achadosDe(const fbtest::RodadaGeracao& rodada, const QString& codigo)
{
    QStringList l;
    for (const QString& a : rodada.achados())
        if (a.startsWith(codigo))
            l << a;
    return l;
}

// Bids 30 (08) and 36 (13) share their number: a record each in the process, which
// ends at the planning situation; the opening in the 2022 layout. The run marks
// its bids sent, not entity 2's.
TEST_F(Licitacao2022, ProcessAndOpeningMatchTheGoldens)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBem(rodada, licitacaoteste::ArquivosProcesso, QStringLiteral("processo")));
    conferirGabarito(rodada, QStringLiteral("PROCESSO_LICITATORIO"));
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"));
    // The commission linked by its code alone, as the 2022 database keeps it, and its member.
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("COMISSAO_PROC_LICIT.XML")).contains("CMPLIC_NumPortaria=\"00000000015/2022\""));
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.XML"))
                    .contains("CMPLIC_NumPortaria=\"00000000015/2022\" MCMPLIC_Tipo=\"1\" MCMPLIC_NumSequencial=\"1\" "
                              "MCMPLIC_Funcao=\"2\" CG_Identificacao=\"123.456.789-09\""));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC")),
              QStringList({"30=S", "36=S", "37=-"}));
}

// A minute of a 2021 process sent in 2022: the minute's file and the documents'
// files carry the run's exercise, the record names the file sent (its DOC
// extension); the bid numbers keep their own years.
TEST_F(Licitacao2022, MinuteAndDocumentsAreNamedByTheRunsExercise)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBemSobre(QStringLiteral("ata.sql"), rodada,
                      {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")},
                      QStringLiteral("ata")));
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"));
    conferirGabarito(rodada, QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"));
    EXPECT_EQ(QDir(rodada.saida).entryList({QStringLiteral("PLIC*_*")}, QDir::Files, QDir::Name),
              QStringList({"PLICATA_202203_00012.DOC", "PLICDOC_202203_00001.PDF", "PLICDOC_202203_00002.DOC"}));
    EXPECT_EQ(rodada.arquivo(QStringLiteral("PLICATA_202203_00012.DOC")), QByteArray::fromHex("D0CF11E0617461"));
    // The names the documents keep and the counter of the send date, with the file.
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || NUMERODOCUMENTO_TCE || '=' || NOME_ARQDIGITAL_TCE "
                                    "FROM DOCUMENTOS_RTF ORDER BY ID_DOC")),
              QStringList({"300=1=PLICDOC_202203_00001.PDF", "340=2=PLICDOC_202203_00002.DOC"}));
    EXPECT_EQ(coluna(QStringLiteral("SELECT IDPESSOA || '.' || MES || '.' || ANO || '=' || ULTSEQ FROM PR_SEQGERENCIA "
                                    "WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'")),
              QStringList({"10.03.2022=2"}));
}

// A minute number keyed in short (12/2022): the minute file writes it as read, as its item
// file does; with 2023's value it is rebuilt from its digits, eleven, "/" and four. Either way
// the sequence is 00000 (the minute document is a DOC file).
TEST_F(Licitacao2022, AShortMinuteNumberIsWrittenAsRead)
{
    aplicar(QStringLiteral("ata.sql"));
    executar(QStringLiteral("UPDATE CADLIC SET CONTROLE_ATA_RP = '12/2022' WHERE NUMLIC = 34"));
    for (const bool com2023 : {false, true}) {
        SCOPED_TRACE(com2023 ? "2023's value" : "2022");
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(
            rodarComValor(rodada, {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")},
                          com2023 ? QStringLiteral("ata2023") : QStringLiteral("ata2022"),
                          MudancaSe(com2023, [](TAnoLayout& v) { v.familias.licitacao.ataNumeroComoLido = false; })));
        const QByteArray p = rodada.arquivo(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.XML"));
        EXPECT_TRUE(p.contains(com2023 ? QByteArray(R"(PLICATA_NumAta="00000122022/0000")")
                                       : QByteArray(R"(PLICATA_NumAta="12/2022")")))
            << p.toStdString();
        EXPECT_TRUE(p.contains(R"(PLICATA_NomeArqPDF="PLICATA_202203_00000.DOC")")) << p.toStdString();
    }
}

// The lot of the minute's items, in both item files: the lot lookup's, judged by the bid's
// first item (the 2022 layout), or with the switch set back the item's own lot. Bid 34's
// first item without lot sends its item 2 of lot 3 as lot 0; with item 1 under lot 1, item 2
// keyed without lot goes as lot 0, and only the lookup tells the user (the error
// BuscaLoteLicitacao.00001 of each file, on item 2's record).
struct CasoLoteAta2022
{
    const char* nome;
    bool pelaBusca;
    const char *loteItem1, *loteItem2, *pasta;
    QStringList achadosLote;
};

class Licitacao2022LoteAta : public Licitacao2022, public ::testing::WithParamInterface<CasoLoteAta2022>
{};

TEST_P(Licitacao2022LoteAta, MinuteItemsTakeTheLotOfTheLookup)
{
    const CasoLoteAta2022& c = GetParam();
    aplicar(QStringLiteral("ata.sql"));
    aplicar(QStringLiteral("ataitens.sql"));
    executar(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = %1 WHERE NUMLIC = 34 AND ITEM = 1")
                 .arg(QString::fromLatin1(c.loteItem1)));
    executar(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = %1 WHERE NUMLIC = 34 AND ITEM = 2")
                 .arg(QString::fromLatin1(c.loteItem2)));
    const QStringList arquivos
        = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")};
    fbtest::RodadaGeracao rodada;
    if (c.pelaBusca) {
        rodar(rodada, arquivos, QString::fromLatin1(c.nome));
    } else {
        TDmArqs2022Licitacao::mudanca = [](TAnoLayout& v) { v.familias.licitacao.lotesAtaPelaBusca = false; };
        rodar<TDmArqs2022Licitacao>(rodada, arquivos, QString::fromLatin1(c.nome));
    }
    ASSERT_TRUE(rodada.resultado);
    for (const QString& tag : arquivos) {
        QFile f(dados + QString::fromLatin1(c.pasta) + QLatin1Char('/') + tag + QStringLiteral(".XML"));
        fbtest::ConferirComGabarito(rodada, tag, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    const QStringList lote = achadosDe(rodada, QStringLiteral("BuscaLoteLicitacao"));
    EXPECT_EQ(lote, c.achadosLote);
}

const QString SemLote34 = QStringLiteral("Número do Lote da Licitação Nº.: 000034/21 não Informado e é necessário.");

INSTANTIATE_TEST_SUITE_P(
    Lotes, Licitacao2022LoteAta,
    ::testing::Values(CasoLoteAta2022{"ano2022", true, "NULL", "3", "ataitens", {}},
                      CasoLoteAta2022{"loteDoItem", false, "NULL", "3", "ataitens_lotedoitem", {}},
                      CasoLoteAta2022{
                          "ano2022ItemSemLote",
                          true,
                          "1",
                          "NULL",
                          "ataitens_lote1",
                          {QStringLiteral("BuscaLoteLicitacao.00001|E|PARTICIP_ATA_REG_PRECO_ITEM|2|") + SemLote34,
                           QStringLiteral("BuscaLoteLicitacao.00001|E|PROC_LICIT_ATA_REG_PRECO_ITEM|2|") + SemLote34}},
                      CasoLoteAta2022{"loteDoItemSemLote", false, "1", "NULL", "ataitens_lote1", {}}),
    [](const ::testing::TestParamInfo<CasoLoteAta2022>& i) { return std::string(i.param.nome); });

// Bid 34's item 1, outside any lot, has a bid keyed in the bid's one session by a supplier
// without a dispute round (no valid bid): the 2022 layout leaves a minute's item out by its
// session status alone, so both minute-item files are the lot lookup's goldens ('ataitens');
// with the switch set back (the newer layouts' bid test) both leave item 1 out, and item 2,
// keyed under lot 3, stays.
TEST_F(Licitacao2022, AMinuteItemStaysWhateverItsBids)
{
    aplicar(QStringLiteral("ata.sql"));
    aplicar(QStringLiteral("ataitens.sql"));
    executar(QStringLiteral("INSERT INTO CADLIC_SESSAO (DB, NUMLIC, SESSAO, DTREAL) VALUES (3, 34, 1, '2022-02-20')"));
    executar(QStringLiteral("INSERT INTO CADPRO_LANCE (DB, NUMLIC, SESSAO, CODIF, ITEMP, RODADA, VALOR) "
                            "VALUES (3, 34, 1, 901, 1, 0, 1)"));
    const QStringList arquivos
        = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")};
    for (const bool peloLance : {false, true}) {
        SCOPED_TRACE(peloLance ? "the bid test" : "2022");
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(
            rodarComValor(rodada, arquivos, peloLance ? QStringLiteral("pelolance") : QStringLiteral("itens"),
                          MudancaSe(peloLance, [](TAnoLayout& v) { v.familias.licitacao.ataItemPeloLance = true; })));
        for (const QString& tag : arquivos) {
            const QByteArray xml = rodada.arquivo(tag + QStringLiteral(".XML"));
            if (!peloLance) {
                QFile f(dados + QStringLiteral("ataitens/") + tag + QStringLiteral(".XML"));
                fbtest::ConferirComGabarito(rodada, tag, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
            }
            EXPECT_EQ(xml.contains(R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1")"), !peloLance) << xml.toStdString();
            EXPECT_TRUE(xml.contains(R"(IPLIC_NumeroItem="2")")) << xml.toStdString();
        }
    }
}

// One bid per modality list, and 48 and 39, which the 2022 lists leave out.
TEST_F(Licitacao2022, ItemsFollowThe2022ModalityLists)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBemSobre(QStringLiteral("itens.sql"), rodada, {QStringLiteral("ITEM_PROC_LICIT")}, QStringLiteral("itens")));
    conferirGabarito(rodada, QStringLiteral("ITEM_PROC_LICIT"));
}

// Bid 39 is judged by lot and its second item has no lot: the item goes as lot 0 and
// the user is told (BuscaLoteLicitacao.00001, an error, naming the process and the
// item's record); the first item keeps its lot 1 without a finding.
TEST_F(Licitacao2022, AnItemWithoutLotOfABidByLotGoesAsLotZeroAndIsReported)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBemSobre(QStringLiteral("lote.sql"), rodada, {QStringLiteral("ITEM_PROC_LICIT")}, QStringLiteral("lote")));
    const QByteArray xml = rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT.XML"));
    const QByteArray bid = "PLIC_Numero=\"00000000039/2022\" MLIC_Codigo=\"08\" PLIC_Data=\"09/03/2022\" "
                           "PLIC_Situacao=\"1\" ";
    EXPECT_TRUE(xml.contains(QByteArray(bid + "PLICLOTE_NumeroLote=\"1\" IPLIC_NumeroItem=\"1\" "))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QByteArray(bid + "PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"2\" "))) << xml.toStdString();
    const QStringList lote = achadosDe(rodada, QStringLiteral("BuscaLoteLicitacao"));
    EXPECT_EQ(lote, QStringList({QStringLiteral("BuscaLoteLicitacao.00001|E|ITEM_PROC_LICIT|2|Número do Lote da "
                                                "Licitação Nº.: 000039/22 não Informado e é necessário.")}));
}

// Bid 43, judged by lot, has its lot 3 registered and no item yet: the lot lookup judges a
// bid without items by lot, so its lot goes under its own number 3, counted as one item of
// 0.00; with the lookup judging such a bid item by item (the older layouts) it would go as lot 0.
TEST_F(Licitacao2022, ALotOfABidWithoutItemsKeepsItsNumber)
{
    aplicar(QStringLiteral("lotesemitens.sql"));
    for (const bool porItem : {false, true}) {
        SCOPED_TRACE(porItem ? "item by item" : "2022");
        fbtest::RodadaGeracao rodada;
        ASSERT_NO_FATAL_FAILURE(
            rodarComValor(rodada, {QStringLiteral("PROC_LICIT_LOTE")},
                          porItem ? QStringLiteral("loteporitem") : QStringLiteral("lotesemitens"),
                          MudancaSe(porItem, [](TAnoLayout& v) { v.politica.loteSemItensPorLote = false; })));
        const QByteArray xml = rodada.arquivo(QStringLiteral("PROC_LICIT_LOTE.XML"));
        const QByteArray lote = QByteArray("PLICLOTE_NumeroLote=\"") + (porItem ? "0" : "3")
                                + "\" PLICLOTE_DescricaoLote=\"LOTE DE PAPEL\" PLICLOTE_QuantidadeItem=\"1.00\" "
                                  "PLICLOTE_ValEstimado=\"0.00\" PLICLOTE_LoteMicroEmpresa=\"N\"/>";
        EXPECT_TRUE(xml.contains("PLIC_Numero=\"00000000043/2022\" MLIC_Codigo=\"08\" PLIC_Data=\"09/03/2022\" "))
            << xml.toStdString();
        EXPECT_TRUE(xml.contains(lote)) << xml.toStdString();
        EXPECT_EQ(xml.count("<ROW "), 1) << xml.toStdString();
        for (const QString& a : rodada.achados())
            EXPECT_FALSE(a.startsWith(QStringLiteral("BuscaLoteLicitacao"))) << a.toStdString();
    }
}

// Bid 44's pens have no court unit: the 2022 item file sends the item with its description
// and no unit at all, and tells the user (ITEM_PROC_LICIT.00001, a warning, with the text
// the layout keeps); with the 2023 value the unit is "09".
TEST_F(Licitacao2022, AnItemWithoutCourtUnitGoesWithoutUnit)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBemSobre(QStringLiteral("semunidade.sql"), rodada, {QStringLiteral("ITEM_PROC_LICIT")},
                                          QStringLiteral("semunidade")));
    const QByteArray xml = rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT.XML"));
    EXPECT_TRUE(xml.contains("<ROW PLIC_Numero=\"00000000044/2022\" MLIC_Codigo=\"07\" PLIC_Data=\"09/03/2022\" "
                             "PLIC_Situacao=\"1\" PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"1\" "
                             "IPLIC_DescricaoItem=\"CANETA AZUL\" IPLIC_Quantidade=\"4.00\" "
                             "IPLIC_ValorUnitarioEstimado=\"2.0000\" IPLIC_ValEstimado=\"8.00\" "
                             "IPLIC_ItemMicroEmpresa=\"N\"/>"))
        << xml.toStdString();
    const QStringList unidade = achadosDe(rodada, QStringLiteral("ITEM_PROC_LICIT.00001"));
    EXPECT_EQ(unidade, QStringList({QStringLiteral("ITEM_PROC_LICIT.00001|A|ITEM_PROC_LICIT|0|Unidade de Medida do TCE "
                                                   "não informado para o item CANETA AZUL (Será colocado a Unidade "
                                                   "09-Unidade no campo)")}));
}

// The item situations of the bids' last sessions (situacao.sql): only the deserted and
// failed ones, each row's lot asked of the lot lookup. Bid 41, deserted as a whole, sends
// both its items, the one without lot as lot 0 and reported (its first item has lot 1);
// bid 42, judged by item, sends its failed item 2 as lot 0 without a finding, and not
// its accepted item 1.
TEST_F(Licitacao2022, ItemSituationsAreTheDesertedAndFailedOnesWithTheLookupsLot)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(rodarBemSobre(QStringLiteral("situacao.sql"), rodada,
                                          {QStringLiteral("ITEM_PROC_LICIT_SITUACAO")}, QStringLiteral("situacao")));
    const QByteArray xml = rodada.arquivo(QStringLiteral("ITEM_PROC_LICIT_SITUACAO.XML"));
    const QByteArray b41 = "PLIC_Numero=\"00000000041/2022\" MLIC_Codigo=\"08\" PLIC_Data=\"08/03/2022\" PLIC_Situacao=\"1\" ";
    const QByteArray b42 = "PLIC_Numero=\"00000000042/2022\" MLIC_Codigo=\"08\" PLIC_Data=\"08/03/2022\" PLIC_Situacao=\"1\" ";
    EXPECT_TRUE(xml.contains(QByteArray(b41 + "PLICLOTE_NumeroLote=\"1\" IPLIC_NumeroItem=\"1\" MFRAC_Codigo=\"1\"")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QByteArray(b41 + "PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"2\" MFRAC_Codigo=\"1\"")))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(QByteArray(b42 + "PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"2\" MFRAC_Codigo=\"2\"")))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("MFRAC_Codigo=\"3\"")) << xml.toStdString();
    EXPECT_EQ(xml.count("<ROW "), 3) << xml.toStdString();
    const QStringList lote = achadosDe(rodada, QStringLiteral("BuscaLoteLicitacao"));
    // The row without lot comes first of its bid (by lot, the empty one first).
    EXPECT_EQ(lote, QStringList({QStringLiteral("BuscaLoteLicitacao.00001|E|ITEM_PROC_LICIT_SITUACAO|1|Número do Lote "
                                                "da Licitação Nº.: 000041/22 não Informado e é necessário.")}));
}

// The participants' certificates name no file in the 2022 layout: none is put beside the
// packet and the attachment counter is not touched; with the 2023 export the certificate's
// PDF is written and named.
TEST_F(Licitacao2022, ParticipantCertificatesExportNoFile)
{
    conferirCertidoesSemArquivo(
        [](const fbtest::RodadaGeracao& rodada) {
            const QByteArray xml = rodada.arquivo(QStringLiteral("PARTICIPANTE_PROC_LICIT_CERTID.XML"));
            EXPECT_TRUE(xml.contains("PLIC_Numero=\"00000000030/2022\" MLIC_Codigo=\"08\" CG_Identificacao=\"55.666.777/0001-88\" "
                                     "CERTP_Numero=\"0000000000000000000000456\" TCERT_Codigo=\"01\" "
                                     "CERTP_DataEmissao=\"10/01/2022\" CERTP_DataValidade=\"31/12/2022\"/>"))
                << xml.toStdString();
        },
        [](TAnoLayout& v) {
            v.familias.licitacao.certidaoParticipanteSemArquivo = Ano2023().familias.licitacao.certidaoParticipanteSemArquivo;
        },
        "CERTP_202203_00001.PDF");
}

// The plan's document with its name in PLICPS_NomeArqPDF; the plan's object of ten
// characters is reported.
TEST_F(Licitacao2022, PlanDocumentMatchesTheGoldenAndAShortObjectIsReported)
{
    fbtest::RodadaGeracao rodada;
    ASSERT_NO_FATAL_FAILURE(
        rodarBemSobre(QStringLiteral("plano.sql"), rodada,
                      {QStringLiteral("PROC_LICIT_PLANEJAMENTO"), QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO")},
                      QStringLiteral("plano")));
    conferirGabarito(rodada, QStringLiteral("PROC_LICIT_PLANEJAMENTO_DOCUMENTO"));
    EXPECT_TRUE(rodada.achados().join(QLatin1Char('\n')).contains(QStringLiteral("PROC_LICT_PLANEJAMENTO|A")))
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
}

// Each 2022 bid value turned back to the 2023 one changes what its case looks at:
// a text of a written file (or of the run's findings) is there in one year only.
TEST_F(Licitacao2022, EachBidValueOf2022DiffersFrom2023)
{
    using P = TParametrosLicitacao;
    const std::vector<licitacaoteste::CasoValor> casos = {
        // First, before any script brings items: the run's bids have none, and the item file goes without
        // records and without finding (2023: the error .00003).
        {"itemSemRegistrosAchado", nullptr, nullptr, {QStringLiteral("ITEM_PROC_LICIT")}, nullptr, "ITEM_PROC_LICIT.00003|E|", false},
        {"layoutProcesso",
         nullptr,
         nullptr,
         {QStringLiteral("PROCESSO_LICITATORIO")},
         "PROCESSO_LICITATORIO.XML",
         "PLIC_IdPNCP",
         false},
        {"layoutAbertura",
         nullptr,
         nullptr,
         {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "PLIC_Motivo=\"COMPRA DIRETA DE PAPEL\"",
         true},
        // With the lists, modality 08 has the price-registration flag.
        {"aberturaPrazoSalvoDispensa",
         nullptr,
         nullptr,
         {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "MLIC_Codigo=\"08\" PLIC_Data=\"02/03/2022\" PLIC_Situacao=\"1\" PLIC_Tipo=\"0\" PLIC_LoteItem=\"1\" "
         "PLIC_DataAberturaSessaoPublica=\"02/03/2022\" PLIC_RegistroPreco=\"N\"",
         false},
        // Named by the bid's year, as the layouts from 2025 on name them (2023 and 2024 as 2022).
        {"anexosPeloAnoDaRodada",
         [](P& p, const P&) { p.anexosPeloAnoDaRodada = false; },
         "ata.sql",
         {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")},
         "PROC_LICIT_ATA_REGISTRO_PRECO.XML",
         "PLICATA_NomeArqPDF=\"PLICATA_202203_00012.DOC\"",
         true},
        {"tamanhoMinimoObjetoPlanejamento",
         nullptr,
         "plano.sql",
         {QStringLiteral("PROC_LICIT_PLANEJAMENTO")},
         nullptr,
         "PROC_LICT_PLANEJAMENTO|A",
         true},
        {"modalidadesItem.tipo",
         nullptr,
         "itens.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "MLIC_Codigo=\"48\" PLIC_Data=\"04/03/2022\" PLIC_Situacao=\"1\" PLICLOTE_NumeroLote=\"0\" "
         "IPLIC_NumeroItem=\"1\" TIPL_CODIGO=\"123456\"",
         false},
        // Bid 45's line detailed by modality of application in the client's register: 2022 keeps its
        // element and sub-element (only the run's option, off here, would make the sub-element 00); the
        // 2023 value writes both as 00.
        {"dotacaoDetalhePeloCadastro",
         nullptr,
         "dotacao.sql",
         {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")},
         "PROCESSO_LICITATORIO_DOTACAO.XML",
         "DOT_CodigoResumido=\"02.001.04.122.0001.20001.3.3.90.30.01.",
         true},
        // Bid 44's pens without court unit: no unit in 2022, "09" with the 2023 value.
        {"unidadeEmBrancoNove",
         nullptr,
         "semunidade.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "IPLIC_Quantidade=\"4.00\" IPLIC_UnidadeMedida=\"09\"",
         false},
        {"modalidadesItem.unidade",
         nullptr,
         "itens.sql",
         {QStringLiteral("ITEM_PROC_LICIT")},
         "ITEM_PROC_LICIT.XML",
         "MLIC_Codigo=\"39\" PLIC_Data=\"07/03/2022\" PLIC_Situacao=\"1\" PLICLOTE_NumeroLote=\"0\" "
         "IPLIC_NumeroItem=\"1\" IPLIC_DescricaoItem=\"PAPEL A4\"",
         false},
        // 950's winning 900 stands on its initial proposal of 1000 (the 2023 value repeats the 900).
        {"participacaoValorOriginalDaProposta",
         nullptr,
         "participacao.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "CG_Identificacao=\"11.111.111/0001-11\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"S\" "
         "PCPLIC_TipoParticipacao=\"2\" PCPLIC_DataProposta=\"03/03/2022\" PCPLIC_QuantidadeCotada=\"3.00\" "
         "PCPLIC_TipoValor=\"1\" PCPLIC_ValorUnitarioCotado=\"300.0000\" PCPLIC_ValorCotado=\"900.00\" "
         "PCPLIC_ValorPropostaOriginal=\"1000.00\"",
         true},
        // A bid of modality 52 carries its PMI number with the 2023 list only.
        {"modalidadesPlanejadas",
         nullptr,
         "planejada.sql",
         {QStringLiteral("PROCESSO_LICITATORIO")},
         "PROCESSO_LICITATORIO.XML",
         "PLIC_NUMPMIMPI=\"0000000000000003\"",
         false},
        // The public call 51 of IE01 sends its accredited 950 only with IE01 counted a public call (the 2024
        // value; 2022 and 2023: DIS1 and INE9 only).
        {"chamadaPublicaComIE01",
         [](P& p, const P&) { p.chamadaPublicaComIE01 = true; },
         "chamada.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "PLIC_Numero=\"00000000051/2022\"",
         false},
        // 952's win of bid 52's revoked item stays a qualified win in 2022 (no participant row read as active
        // and qualified); the 2023 value sends a revoked item without winner.
        {"participacaoItemMarcasDaProposta",
         nullptr,
         "chamada.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "CG_Identificacao=\"33.333.333/0001-33\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"S\"",
         true},
        // The DIS1 public call 53's accredited 952, not ranked first: a winner, qualified only with the 2023
        // value (2022: its own qualification, none without the first rank).
        {"chamadaPublicaHabilitada",
         nullptr,
         "chamadadis1.sql",
         {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")},
         "PARTICIPACAO_PROC_LICIT_ITEM.XML",
         "PLIC_Numero=\"00000000053/2022\" MLIC_Codigo=\"13\" PLIC_Data=\"02/03/2022\" PLIC_Situacao=\"1\" "
         "PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"1\" PLIC_SituacaoPLS=\"5\" PLIC_DataSituacaoPLS=\"09/03/2022\" "
         "CG_Identificacao=\"33.333.333/0001-33\" PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"N\"",
         true},
        // Bid 34's only minute is its supplier 900's, who lost item 2: the item stays out of the minute in
        // 2022, in both files; the 2023 value tests the winner only for a bid of several minutes.
        {"ataVencedorSoComVariasAtas",
         nullptr,
         "atavencedor.sql",
         {QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM")},
         "PROC_LICIT_ATA_REG_PRECO_ITEM.XML",
         "PLICATA_NumAta=\"00000000012/2022\" PLIC_SituacaoItem=\"1\" PLIC_DataSituacaoItem=\"20/12/2021\" "
         "PLICLOTE_NumeroLote=\"0\" IPLIC_NumeroItem=\"2\"",
         false},
        {"ataVencedorSoComVariasAtas,participante",
         nullptr,
         "atavencedor.sql",
         {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")},
         "PARTICIP_ATA_REG_PRECO_ITEM.XML",
         "IPLIC_NumeroItem=\"2\"",
         false},
        // Bid 36 a price registration without end of validity, its term keyed "6 " months: 2022 fills it
        // to two and then takes its digits ("6"); the 2023 value fills the digits ("06").
        {"validadePrazoPreenchidoAntesDosDigitos",
         nullptr,
         "prazo.sql",
         {QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
         "PROC_LICIT_ABERTURA_RETIFIC.XML",
         "PLIC_ValidadeRegistroPreco=\"6\"",
         true},
    };
    conferirValoresDoAno<TAnoDoValor<Ano2023>>(casos);
}

} // namespace

} // namespace teste_licitacao2022
