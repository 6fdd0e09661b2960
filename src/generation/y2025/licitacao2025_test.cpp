// The bid files of the 2025 layout: what 2025 writes differently from 2026
// (the process's Law 14.133 flag, the opening's criterion and required
// documents) against hand-written goldens, the marking of the run's bids after
// the load, and the immediate-send load on the 2025 demo.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/fixturasqlteste.h"
#include "support/leitorindependenteteste.h"
#include "support/licitacaoanoseguinteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/escritores/licitacao.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/hasharquivos.h"
#include "support/demo2025teste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2025 {

namespace {

// One text of the first column of each row of `sql`, joined by blanks.
QString coluna(const fb::ConnectParams& params, const QString& sql)
{
    fb::Attachment att(params);
    TBaseGeracaoFb base(att);
    QStringList l;
    for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
        l << TextoDoValor(linha.value(0));
    return l.join(QLatin1Char(' '));
}

using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

const QString SqlEnviados = QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC ORDER BY NUMLIC");
const QString SqlGatilhos
    = QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '=' || RDB$TRIGGER_INACTIVE FROM RDB$TRIGGERS "
                     "WHERE RDB$TRIGGER_NAME IN ('TBU_CADLIC_BLOQUEIO', 'TBU_CADLIC_BLOQUEIO_ENTIDADE') ORDER BY 1");

// The families' participation sample: the immediate-send March load of `arquivos` on
// 10.03.2026, and a run's database made of the bid sample, the participation sample and
// the statements `extras`.
teste2024::CargaFixture cargaParticipacao(const QStringList& arquivos)
{
    return {"", TiposCarga::EnvioImediato, "03", "1", arquivos, {{QStringLiteral("DTEMP"), QStringLiteral("10.03.2026")}}};
}

class RodadaParticipacao : public teste2024::RodadaFixture
{
public:
    explicit RodadaParticipacao(const QStringList& extras)
        : RodadaFixture(QStringLiteral("2026"), familia() + QStringLiteral("licitacao.sql"))
    {
        aplicar(familia() + QStringLiteral("participacao.sql"), extras);
    }

private:
    static QString familia() { return ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/"); }
};

// The 2025 rules beside the 2026 ones: modalities 10 and 29 keep the criterion
// of their judgement; the Law 14.133 flag reads the legal basis as stored.
TEST(Licitacao2025Regras, CriterionAndLaw14133)
{
    struct Caso
    {
        const char* descricao;
        const char* modalidade;
        const char* em2025;
        const char* em2026;
    };
    const Caso casos[] = {
        {"MENOR PRECO", "10", "1", "2"},     {"MELHOR TECNICA", "29", "2", "2"},
        {"TECNICA E PRECO", "10", "3", "2"}, {"MELHOR TECNICA", "08", "0", "0"}, // dispensations have none in either year
        {"MENOR PRECO", "13", "1", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QString d = QString::fromLatin1(c.descricao), mod = QString::fromLatin1(c.modalidade);
        EXPECT_EQ(
            licitacao::CriterioJulgamento(d, mod, Ano2025().familias.licitacao.criterioTecnicaModalidades10e29).toStdString(),
            c.em2025);
        EXPECT_EQ(licitacao::CriterioJulgamento(d, mod, TParametrosLicitacao().criterioTecnicaModalidades10e29).toStdString(),
                  c.em2026);
    }
    const std::pair<const char*, bool> amparos[] = {{"Art. 75, II da Lei 14.133/2021", true},
                                                    {"LEI 14133", true},
                                                    {"Lei 8.666/93", false},
                                                    {"Lei 14.13", false},
                                                    {"", false}};
    for (const auto& [amparo, lei] : amparos)
        EXPECT_EQ(licitacao::Lei14133(QString::fromLatin1(amparo)), lei) << amparo;
}

// A price registration without end of validity, its term in months: 2025 left-fills the
// term to two and then takes its digits, so a term keyed with a blank or a letter after
// one digit keeps one digit; 2026 left-fills the digits.
TEST(Licitacao2025Regras, ThePriceRegistrationTermIsFilledBeforeItsDigits)
{
    struct Caso
    {
        const char* prazo;
        const char* em2025;
        const char* em2026;
    };
    const Caso casos[] = {
        {"6 ", "6", "06"}, {"6m", "6", "06"}, {"6", "06", "06"}, {"12", "12", "12"}, {" 9 ", "9", "09"}, {"", "12", "12"},
    };
    const QDate homologacao(2025, 3, 10);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.prazo);
        const QString prazo = QString::fromLatin1(c.prazo);
        EXPECT_EQ(licitacao::ValidadeRegistroPreco(QString(), homologacao, QStringLiteral("M"), prazo,
                                                   Ano2025().familias.licitacao.validadePrazoPreenchidoAntesDosDigitos)
                      .meses.toStdString(),
                  c.em2025);
        EXPECT_EQ(licitacao::ValidadeRegistroPreco(QString(), homologacao, QStringLiteral("M"), prazo,
                                                   TParametrosLicitacao().validadePrazoPreenchidoAntesDosDigitos)
                      .meses.toStdString(),
                  c.em2026);
    }
}

class Licitacao2025 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        fb::Attachment att(db.params());
        fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/licitacao2025/licitacao.sql"), 2025);
    }

    void rodar(const QStringList& arquivos, const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.ano = QStringLiteral("2025");
        p.valores = valores;
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2025"));
        p.valores.insert(QStringLiteral("GerarSemRegistros"), QStringLiteral("S"));
        rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path());
    }

    void conferirGabarito(const QString& tag) const
    {
        teste2024::ConferirGabarito(rodada, ORVEK_DADOS_TESTE("/licitacao2025/"), QStringLiteral("envio"), tag);
    }

    // The codes of the run's findings of one file, as "code|kind|line".
    QStringList codigos(const QString& arquivo) const
    {
        QStringList l;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.Arquivo == arquivo)
                l << QStringLiteral("%1|%2|%3").arg(r.erro, r.tipo).arg(r.linha);
        return l;
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// The process carries PLIC_Lei14133 before the portal number; the opening sends
// modality 10 with the criterion of its judgement and asks for no preliminary
// study (142); the run's bids end marked sent, no other, with the triggers on.
TEST_F(Licitacao2025, ProcessAndOpeningMatchTheGoldensAndTheBidsEndSent)
{
    rodar({QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
           QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")});
    ASSERT_TRUE(rodada.resultado);
    conferirGabarito(QStringLiteral("PROCESSO_LICITATORIO"));
    conferirGabarito(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC"));

    const QStringList esperados = {
        // bid 20: no commission, then the opening documents it lacks (all but the notice)
        QStringLiteral("VALIDA_CHAVE.00002|A|1"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00001|A|0"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00003|A|0"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00005|A|0"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00008|A|0"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00028|A|0"),
        // bid 21: no situation document (and no criterion warning for modality 10)
        QStringLiteral("ACHA_SITUACAO_PUBLIC.00001|E|2"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00001|E|2"),
        QStringLiteral("VALIDA_CHAVE.00002|A|2"),
        // bid 22: neither a situation nor a deadline for proposals
        QStringLiteral("ACHA_SITUACAO_PUBLIC.00001|E|3"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00001|E|3"),
        QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC.00002|E|3"),
        QStringLiteral("VALIDA_CHAVE.00002|A|3"),
    };
    EXPECT_EQ(codigos(QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")).join(QLatin1Char('\n')).toStdString(),
              esperados.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(codigos(QStringLiteral("PROCESSO_LICITATORIO")).isEmpty());

    EXPECT_EQ(coluna(db.params(), SqlEnviados).toStdString(), "20=S 21=S 22=S 23=S 24=- 25=-");
    EXPECT_EQ(coluna(db.params(), SqlGatilhos).toStdString(), "TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
}

// A run that fails after its files (the hash file cannot be written) leaves its
// bids unmarked, so that the next run on the date sends them again.
TEST_F(Licitacao2025, AFailedRunLeavesTheBidsUnsent)
{
    QDir().mkpath(QDir(pasta.path()).filePath(NomeArquivoHash));
    EXPECT_ANY_THROW(
        rodar({QStringLiteral("PROCESSO_LICITATORIO")}, {{QStringLiteral("GerarAssinatura"), QStringLiteral("S")}}));
    EXPECT_EQ(coluna(db.params(), SqlEnviados).toStdString(), "20=- 21=N 22=- 23=S 24=- 25=-");
    EXPECT_EQ(coluna(db.params(), SqlGatilhos).toStdString(), "TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
}

// The 2025 demo's send date of March with every bid file of 2025 ticked: each is
// written with records and read back by the independent reader.
TEST(Licitacao2025Demo, TheImmediateSendLoadWritesEveryBidFile)
{
    fbtest::TempDatabase db;
    fbtest::AplicarDemo2025(db);
    QStringList tags;
    for (const TItemDespacho& i : Ano2025().despacho.value(TiposCarga::EnvioImediato))
        if (ArquivosEscritos(Ano2025()).contains(i.tag) && i.tag.contains(QLatin1String("LICIT")))
            tags << i.tag;
    ASSERT_FALSE(tags.isEmpty());

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), tags};
    p.ano = QStringLiteral("2025");
    p.particao = 1;
    p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2025"));
    rodada.rodar<TAnoDoValor<Ano2025>>(db.params(), p, pasta.path());
    ASSERT_TRUE(rodada.resultado);
    EXPECT_FALSE(rodada.achados().join(QLatin1Char('\n')).contains(TDmArqs::CodigoArquivoNaoGerado));
    ASSERT_EQ(rodada.progresso.linhas.size(), tags.size());
    for (const auto& l : rodada.progresso.linhas) {
        SCOPED_TRACE(l.arquivo.toStdString());
        EXPECT_GT(l.dados.registros.toInt(), 0);
        const fbtest::LeituraIndependente leitura = fbtest::lerComLeitorIndependente(rodada.saida + l.arquivo);
        EXPECT_TRUE(leitura.ok) << leitura.erro.toStdString();
        EXPECT_TRUE(leitura.saida.contains(QStringLiteral("ROWS ") + l.dados.registros)) << leitura.saida.toStdString();
    }
    EXPECT_TRUE(rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO.XML")).contains("PLIC_Lei14133=\""));

    // The database writes of the run: the document numbers' counter of the send
    // date holds the last number given (one per listed document, from 0 on a first
    // send), the attachments keep their court names (of the 2025 exercise and the
    // send date's month) and the attachment counters moved once each.
    const QByteArray documentos = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.XML"));
    EXPECT_EQ(coluna(db.params(), QStringLiteral("SELECT IDPESSOA || '.' || MES || '.' || ANO || '=' || ULTSEQ FROM "
                                                 "PR_SEQGERENCIA WHERE DB = 1 AND TABELA = "
                                                 "'PROCESSO_LICITATORIO_DOCUMENTO.XML'"))
                  .toStdString(),
              "10.03.2025=" + std::to_string(documentos.count("<ROW ")));
    EXPECT_EQ(coluna(db.params(), QStringLiteral("SELECT ID_DOC || '=' || NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF "
                                                 "WHERE DB = 1 AND ID_DOC IN (21, 41) ORDER BY ID_DOC"))
                  .toStdString(),
              "21=CVLIC_202503_00001.PDF 41=PLICATA_202503_00004.PDF");
    EXPECT_EQ(coluna(db.params(), QStringLiteral("SELECT TRIM(TABELA) || '/' || MES || '=' || ULTSEQ FROM PR_SEQGERENCIA "
                                                 "WHERE DB = 1 AND TABELA IN ('Convidado_Proc_Licit.xml', "
                                                 "'PARTICIPANTE_PROC_LICIT_CERTID.XML') ORDER BY 1"))
                  .toStdString(),
              "Convidado_Proc_Licit.xml/03=00001 PARTICIPANTE_PROC_LICIT_CERTID.XML/03=00001");
    for (const char* anexo :
         {"CVLIC_202503_00001.PDF", "CERTP_202503_00001.PDF", "PLICATA_202503_00004.PDF", "PLICDOC_202503_00001.PDF"})
        EXPECT_TRUE(rodada.arquivo(QString::fromLatin1(anexo)).startsWith("%PDF-1.4")) << anexo;
    EXPECT_EQ(coluna(db.params(), SqlGatilhos).toStdString(), "TBU_CADLIC_BLOQUEIO=0 TBU_CADLIC_BLOQUEIO_ENTIDADE=0");
    EXPECT_EQ(coluna(db.params(), QStringLiteral("SELECT COUNT(*) FROM CADLIC WHERE DB = 1 AND DTENVIO_TCE = "
                                                 "'2025-03-10' AND COALESCE(ENVIOTCE, 'N') <> 'S'"))
                  .toStdString(),
              "0");
}

// The families' items sample (escritores/testdata/licitacao_familia, March 2026, partition 3) with a
// third lot of bid 13 that has no item: in the 2025 layout the lot counts its one joined row, one
// item of 0.00; with 2026's value it counts none. The lots with items are counted as they are
// (lot 1: items 1 and 2, 0 x 10 + 2 x 10.50; lot 2: item 3, 1 x 5, without description).
TEST(Licitacao2025Lotes, ALotWithoutItemsCountsOneItem)
{
    teste2024::ConferirLoteSemItensContaUm<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>();
}

// The lots of bid 13 (its lots 1, 2 and "LOTE SEM ITENS") once its item rows are gone: a bid
// without items is judged by lot in the 2025 lookup, so each lot goes under its own number; with
// 2026's value (the first item row decides, none: item by item) all three would be lot 0.
TEST(Licitacao2025Lotes, TheLotsOfABidWithoutItemsKeepTheirNumbers)
{
    const QString pasta = ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/");
    for (const bool em2026 : {false, true}) {
        SCOPED_TRACE(em2026 ? "2026's value" : "2025");
        const auto mudanca = MudancaSe(em2026, [](TAnoLayout& v) { v.politica.loteSemItensPorLote = false; });
        QString erro;
        const QByteArray p = teste2024::LotesComLoteSemItens<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(
            pasta, erro, mudanca, {QStringLiteral("DELETE FROM CADPROLIC WHERE DB = 3 AND NUMLIC = 13")});
        ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_EQ(p.count("<ROW "), 3) << p.toStdString();
        for (const char* lote : {R"(PLICLOTE_NumeroLote="1" PLICLOTE_DescricaoLote="LOTE DE PAPEL")",
                                 R"(PLICLOTE_NumeroLote="2" PLICLOTE_QuantidadeItem=)",
                                 R"(PLICLOTE_NumeroLote="3" PLICLOTE_DescricaoLote="LOTE SEM ITENS")"})
            EXPECT_EQ(p.contains(lote), !em2026) << lote << "\n" << p.toStdString();
        EXPECT_EQ(p.count(R"(PLICLOTE_NumeroLote="0")"), em2026 ? 3 : 0) << p.toStdString();
    }
}

// The families' participation sample with bid 33's proposals keyed in on lot "Lote 1" (the bid
// judged by lot): the lot lookup gives the lot's digits, lot 1, without a finding; with 2022's
// value a lot with letters is reported (BuscaLoteLicitacao.00002) and its number left empty.
TEST(Licitacao2025Lotes, ALotWithLettersIsItsDigitsWithoutAFinding)
{
    const teste2024::CargaFixture participacao = cargaParticipacao({QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")});
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2022's value" : "2025");
        RodadaParticipacao r({QStringLiteral("UPDATE CADPRO_PROPOSTA SET LOTELIC = 'Lote 1' WHERE DB = 3 AND NUMLIC = 33 "
                                             "AND LOTELIC = '1'")});
        const auto mudanca = MudancaSe(alterado, [](TAnoLayout& v) { v.politica.loteSomenteDigitos = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(participacao, QStringLiteral("participacao"), mudanca)));
        const QByteArray p = r.rodada.arquivo(QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE.XML"));
        ASSERT_TRUE(p.contains(R"(PLIC_Numero="00000000033/2026")")) << p.toStdString();
        EXPECT_EQ(p.contains(R"(PLICLOTE_NumeroLote="1")"), !alterado) << p.toStdString();
        const QStringList lote = r.achados(QStringLiteral("BuscaLoteLicitacao"));
        if (alterado) {
            ASSERT_FALSE(lote.isEmpty()) << p.toStdString();
            for (const QString& a : lote)
                EXPECT_TRUE(a.startsWith(QStringLiteral("BuscaLoteLicitacao.00002"))) << a.toStdString();
        } else {
            EXPECT_TRUE(lote.isEmpty()) << lote.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// Bid 10 of the families' sample with a fourth item whose product is not registered (2 x 5.00): the
// 2025 estimate sums every item row of the bid, 111.70; with 2026's value only the items of
// registered products, as the item file reads them, 101.70.
TEST(Licitacao2025Abertura, TheEstimateSumsEveryItemRowOfTheBid)
{
    licitacaoanoseguinte::ConferirEstimativa<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(
        "2025", "2026's value", [](TAnoLayout& v) { v.familias.licitacao.estimativaSoProdutosCadastrados = true; },
        "'P9', 2, 5", R"(PLIC_ValorEstimado="111.70")", R"(PLIC_ValorEstimado="101.70")");
}

// The families' allocation sample (bid 10 on lines 1 and 2, bid 13 on line 2, bid 11 on a
// request that does not exist) with line 2 without its destination of resources (FONRO null):
// in 2025 PROCESSO_LICITATORIO_DOTACAO.00001 is an item without allocation only (bid 11's), and
// line 2 is sent with its destination zero-filled; with 2026's value the line missing a part is
// reported too, on bid 10's and bid 13's rows.
TEST(Licitacao2025Dotacao, TheAllocationIsReportedOnlyWithoutItsBudgetLine)
{
    licitacaoanoseguinte::ConferirDotacaoSemDestinacao<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(
        "2025", "2026's value", [](TAnoLayout& v) { v.familias.licitacao.dotacaoVerificaSoAFicha = false; },
        "00000000011/2026-17", "00000000010/2026-13 00000000011/2026-17 00000000010/2026-06",
        R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" )"
        R"(DOT_CodigoResumido="03.002.12.361.0002.20099.4.4.90.52.00.1.540.0000000"/>)");
}

// The families' participation sample with bid 30's winner of item 1 (900, 1500.00) disqualified
// in the session (PROLICS.HABILITADO 'N'): in 2025 the qualified supplier is the winner with an
// active, not disqualified bidder row, so 900 is the winner but not qualified; with 2026's value,
// a bid without rounds in the last session qualifies its suppliers.
TEST(Licitacao2025Participacao, TheQualifiedSupplierIsTheWinnerWithAQualifiedBidderRow)
{
    const teste2024::CargaFixture participacao = cargaParticipacao({QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    for (const bool em2026 : {false, true}) {
        SCOPED_TRACE(em2026 ? "2026's value" : "2025");
        RodadaParticipacao r({QStringLiteral("INSERT INTO PROLICS (DB, NUMLIC, SESSAO, CODIF, STATUS, HABILITADO) "
                                             "VALUES (3, 30, 1, 900, 'A', 'N')")});
        const auto mudanca
            = MudancaSe(em2026, [](TAnoLayout& v) { v.familias.licitacao.participacaoHabilitadoPeloVencedor = false; });
        ASSERT_NO_FATAL_FAILURE(
            (r.rodarAno<TAnoDoValor<Ano2025>, TDmArqs2025Alterado>(participacao, QStringLiteral("participacao"), mudanca)));
        const QString p = QString::fromUtf8(r.rodada.arquivo(QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM.XML")));
        QStringList linhas;
        for (const QString& l : p.split(QStringLiteral("<ROW ")))
            if (l.contains(QStringLiteral("PCPLIC_ValorCotado=\"1500.00\"")))
                linhas << l;
        ASSERT_EQ(linhas.size(), 1) << p.toStdString();
        EXPECT_TRUE(linhas.first().contains(em2026 ? QStringLiteral("PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"S\"")
                                                   : QStringLiteral("PCPLIC_Vencedor=\"S\" PCPLIC_Habilitado=\"N\"")))
            << linhas.first().toStdString();
    }
}

// The families' participation sample as the 2025 layout writes it, each record typed from the
// 2025 layout's steps. Bid 31 (by percentage, rectified) without its rectification date:
// situation 2 and no date, the percentages and no values. Bid 33 (judged by lot) as a value bid
// and as a percentage bid: the values of a value bid only, the percentages of a percentage bid
// only, each for a winner or qualified supplier; 901, active in the session, is not qualified,
// its lot summing to 0 %; 902 wins lot 2 without being qualified (bidder row 'I').
TEST(Licitacao2025Participacao, ValuesOrPercentagesByValueTypeAndARectifiedBidWithoutDate)
{
    const teste2024::CargaFixture participacao
        = cargaParticipacao({QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM"), QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE")});
    const QString b33 = QStringLiteral(R"(<ROW PLIC_Numero="00000000033/2026" MLIC_Codigo="13" PLIC_Data="02/03/2026" )"
                                       R"(PLIC_Situacao="1" )");
    const QString homologacao = QStringLiteral(R"(PLIC_DataSituacaoPLS="09/03/2026" PLIC_SituacaoPLS="5" )"
                                               R"(PCPLICLOTE_DataProposta="03/03/2026" )");
    const QString alfa = QStringLiteral(R"(CG_Identificacao="11.111.111/0001-11" PLICLOTE_NumeroLote="1" )");
    const QString beta = QStringLiteral(R"(CG_Identificacao="22.222.222/0001-22" PLICLOTE_NumeroLote="1" )");
    const QString gama = QStringLiteral(R"(CG_Identificacao="33.333.333/0001-33" PLICLOTE_NumeroLote="2" )");
    struct Caso
    {
        const char* nome;
        const char* sql;
        QString lotes;
    };
    const Caso casos[] = {
        {"valor", "UPDATE CADLIC SET DTRETIF = NULL WHERE DB = 3 AND NUMLIC = 31",
         b33 + alfa + R"(PCPLICLOTE_Vencedor="S" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="1" PCPLICLOTE_ValorCotado="300.00" PCPLICLOTE_TipoParticipacao="2" )"
               R"(PCPLICLOTE_Habilitado="S" PCPLICLOTE_SaneamMicroEmpresa="S" PCPLICLOTE_PrefereMicroEmpresa="N" )"
               R"(PCPLICLOTE_ValorPropostaOrig="300.00"/>)"
             + b33 + beta + R"(PCPLICLOTE_Vencedor="N" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="1" PCPLICLOTE_TipoParticipacao="2" PCPLICLOTE_Habilitado="N" )"
               R"(PCPLICLOTE_SaneamMicroEmpresa="S"/>)"
             + b33 + gama + R"(PCPLICLOTE_Vencedor="S" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="1" PCPLICLOTE_ValorCotado="40.00" PCPLICLOTE_TipoParticipacao="2" )"
               R"(PCPLICLOTE_Habilitado="N" PCPLICLOTE_SaneamMicroEmpresa="S" PCPLICLOTE_PrefereMicroEmpresa="N" )"
               R"(PCPLICLOTE_ValorPropostaOrig="40.00"/>)"},
        {"percentual",
         "UPDATE CADLIC SET DTRETIF = NULL, TLANCE = CASE WHEN NUMLIC = 33 THEN '%' ELSE TLANCE END "
         "WHERE DB = 3 AND NUMLIC IN (31, 33)",
         b33 + alfa + R"(PCPLICLOTE_Vencedor="S" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="2" PCPLICLOTE_Percentual="2.00" PCPLICLOTE_TipoParticipacao="2" )"
               R"(PCPLICLOTE_Habilitado="S" PCPLICLOTE_SaneamMicroEmpresa="S" PCPLICLOTE_PrefereMicroEmpresa="N" )"
               R"(PCPLICLOTE_PercPropostaOrig="2.00"/>)"
             + b33 + beta + R"(PCPLICLOTE_Vencedor="N" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="2" PCPLICLOTE_TipoParticipacao="2" PCPLICLOTE_Habilitado="N" )"
               R"(PCPLICLOTE_SaneamMicroEmpresa="S"/>)"
             + b33 + gama + R"(PCPLICLOTE_Vencedor="S" )" + homologacao
             + R"(PCPLICLOTE_TipoValor="2" PCPLICLOTE_Percentual="3.00" PCPLICLOTE_TipoParticipacao="2" )"
               R"(PCPLICLOTE_Habilitado="N" PCPLICLOTE_SaneamMicroEmpresa="S" PCPLICLOTE_PrefereMicroEmpresa="N" )"
               R"(PCPLICLOTE_PercPropostaOrig="3.00"/>)"},
    };
    // 31 rectified without a date: no PLIC_Data; by percentage, 12.5 % standing for the proposal's 0.
    const QString b31
        = QStringLiteral(R"(<ROW PLIC_Numero="00000000031/2026" MLIC_Codigo="13" PLIC_Situacao="2" PLICLOTE_NumeroLote="0" )"
                         R"(IPLIC_NumeroItem="1" PLIC_SituacaoPLS="6" PLIC_DataSituacaoPLS="00/00/0000" )"
                         R"(CG_Identificacao="11.111.111/0001-11" PCPLIC_Vencedor="S" PCPLIC_Habilitado="S" )"
                         R"(PCPLIC_TipoParticipacao="2" PCPLIC_DataProposta="02/03/2026" PCPLIC_TipoValor="2" )"
                         R"(PCPLIC_PercentualPropostaOrig="12.50" PCPLIC_Percentual="12.50" PCPLIC_PrefereMicroempresa="N" )"
                         R"(PCPLIC_SaneamMicroempresa="A"/>)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RodadaParticipacao r({QString::fromLatin1(c.sql)});
        r.rodar<TAnoDoValor<Ano2025>>(participacao, QString::fromLatin1(c.nome));
        ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
        const QString itens = QString::fromUtf8(r.rodada.arquivo(QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM.XML")));
        EXPECT_TRUE(itens.contains(b31)) << itens.toStdString();
        const QString lotes = QString::fromUtf8(r.rodada.arquivo(QStringLiteral("PARTICIPACAO_PROC_LICIT_LOTE.XML")));
        EXPECT_TRUE(lotes.contains(QStringLiteral("<ROWDATA>") + c.lotes + QStringLiteral("</ROWDATA>")))
            << lotes.toStdString();
    }
}

} // namespace

} // namespace teste_licitacao2025
