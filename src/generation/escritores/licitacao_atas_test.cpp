// The price-registration minutes of the 2026 layout on the family's fixture:
// minutes, their items and participants, adhesions and quotations.
#include "support/licitacaofamiliateste.h"
#include "support/moduloalteradoteste.h"
#include "generation/framework/errogeracao.h"

#include <QDir>
#include <QRegularExpression>

#include <tuple>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_atas {

using licitacaofamilia::Licitacao2026;

// ---- Price-registration minutes, adhesions and quotations --------------------------

namespace {

class Licitacao2026Atas : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("atas.sql");
    }

    // One case of a table: its statements run on the fixture, the file `tag` written
    // alone, its rows read by `linha` as "capture 1|capture 2|...", then `desfazer` run
    // and the bids' sent marks cleared for the next case.
    void conferirRegistros(const char* nome, const QStringList& sql, const QStringList& desfazer, const QString& tag,
                           const QRegularExpression& linha, const QStringList& esperados)
    {
        SCOPED_TRACE(nome);
        for (const QString& s : sql)
            executar(s);
        rodar(nome, {tag});
        const QByteArray conteudo = arquivo(tag.toUtf8().constData());
        QStringList registros;
        for (const QByteArray& r : conteudo.split('>')) {
            const QRegularExpressionMatch m = linha.match(QString::fromUtf8(r));
            if (!m.hasMatch())
                continue;
            QStringList partes;
            for (int i = 1; i <= linha.captureCount(); ++i)
                partes << m.captured(i);
            registros << partes.join(QLatin1Char('|'));
        }
        EXPECT_EQ(registros, esperados) << conteudo.toStdString();
        for (const QString& s : desfazer)
            executar(s);
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC BETWEEN 40 AND 43"));
    }
};

const QStringList ArquivosAtas
    = {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
       QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"),
       QStringLiteral("ITEM_PROC_LICIT_ADESAO")};

TEST_F(Licitacao2026Atas, MinutesAdhesionsAndQuotationsMatchTheGoldens)
{
    rodar("atas", ArquivosAtas);
    const QStringList esperados = {
        QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000|A|PARTICIP_ATA_REG_PRECO_ITEM|0|Verifique os Modelos: 3"),
        QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00002|A|PROC_LICIT_ATA_REGISTRO_PRECO|0|Número da Ata do Registro "
                       "de Preco não informado na formatação correta, na Licitação Nº.: 00000000041/2026"),
        QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00003|A|PROC_LICIT_ATA_REGISTRO_PRECO|0|Data Final da Vigência não "
                       "identificado no registro de preco, na Licitação Nº.: 00000000041/2026\rPara essa geração será "
                       "implementado uma vigência de 12 meses a partir da data da Assinatura."),
        QStringLiteral("VALIDA_CHAVE.00001|A|ITEM_PROC_LICIT_ADESAO|1|Arquivo XML \"PROCESSO_LICITATORIO\" não "
                       "encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"ITEM_PROC_LICIT_ADESAO.XML\""),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const QString& tag : ArquivosAtas)
        conferirGabarito(tag);
    // The minute documents with a PDF, under their minute's sequence, and their names kept.
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("PLICATA_*")}, QDir::Files, QDir::Name).join(' ').toStdString(),
              "PLICATA_202603_00123.PDF PLICATA_202603_00201.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICATA_202603_00201.PDF")), QByteArray("%PDF-1.4\nata"));
    EXPECT_EQ(coluna(QStringLiteral("SELECT ID_DOC || '=' || COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF "
                                    "WHERE ID_DOC > 400 ORDER BY ID_DOC"))
                  .join(' ')
                  .toStdString(),
              "401=PLICATA_202603_00123.PDF 421=PLICATA_202603_00201.PDF 422=- 431=-");
}

// An item's decision is that of the bid's latest session: the item's own, else the
// whole bid's; an item it deserted or failed, or of a lot it failed, is in no minute;
// with minutes per supplier, the decision's item number picks the winner, and a minute
// whose number is not in the court's form has no supplier to test.
TEST_F(Licitacao2026Atas, TheItemsOfAMinuteFollowTheLatestSessionsDecisions)
{
    const QString lic40 = QStringLiteral("00000000040/2026|00000000123/2026|1");
    const QString lic42item1 = QStringLiteral("00000000042/2026|00000000201/2026|1");
    const QString lic42item2 = QStringLiteral("00000000042/2026|00000000202/2026|2");
    struct Caso
    {
        const char* nome;
        QStringList sql;
        QStringList desfazer;
        QStringList registros;
    };
    const QString segundaSessao = QStringLiteral("INSERT INTO CADLIC_SESSAO (DB, NUMLIC, SESSAO, DTREAL) "
                                                 "VALUES (3, 40, 2, '2026-03-06')");
    const QStringList semSegundaSessao = {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND SESSAO = 2"),
                                          QStringLiteral("DELETE FROM CADLIC_SESSAO WHERE NUMLIC = 40 AND SESSAO = 2")};
    const QString semDecisoesDaLicitacao = QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND ITEM IS NULL");
    const Caso casos[] = {
        {"comoOFixture", {}, {}, {lic40, lic42item1, lic42item2}},
        {"desertoNaUltimaSessao",
         {segundaSessao, QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) "
                                        "VALUES (3, 40, 2, 1, 1, 'D')")},
         semSegundaSessao,
         {lic42item1, lic42item2}},
        {"aSessaoAnteriorNaoConta",
         {segundaSessao,
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 40, 2, 1, 1, 'S')"),
          QStringLiteral("UPDATE CADPRO_STATUS SET ACEITO = 'F' WHERE NUMLIC = 40 AND SESSAO = 1")},
         semSegundaSessao + QStringList{QStringLiteral("UPDATE CADPRO_STATUS SET ACEITO = 'S' WHERE NUMLIC = 40")},
         {lic40, lic42item1, lic42item2}},
        {"fracassadoNaLicitacaoInteira",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = NULL, ACEITO = 'F' WHERE NUMLIC = 40")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = 1, ACEITO = 'S' WHERE NUMLIC = 40")},
         {lic42item1, lic42item2}},
        {"oDoItemAntesDoDaLicitacao",
         {QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, 1, NULL, '', 'F')")},
         {semDecisoesDaLicitacao},
         {lic40, lic42item1, lic42item2}},
        {"loteFracassado",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, NULL, '5 ', 'F')")},
         {semDecisoesDaLicitacao, QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         {lic42item1, lic42item2}},
        {"outroLoteFracassado",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, NULL, '6', 'F')")},
         {semDecisoesDaLicitacao, QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         {QStringLiteral("00000000040/2026|00000000123/2026|1"), lic42item1, lic42item2}},
        // A lot's own decision is stored without item or under the item -1: failed, it takes
        // the lot's items out.
        {"loteFracassadoNoItemMenosUm",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, -1, '5', 'F')")},
         {QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND ITEM = -1"),
          QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         {lic42item1, lic42item2}},
        // An item's failed decision carrying its lot (lot 0 of a bid without lots, or lot 7) takes
        // out that item alone: its lot's other item stays in its minute.
        {"itemFracassadoSemLotes",
         {QStringLiteral("UPDATE CADPRO_STATUS SET LOTELIC = '0', ACEITO = 'F' WHERE NUMLIC = 42 AND ITEM = 1")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET LOTELIC = NULL, ACEITO = NULL WHERE NUMLIC = 42")},
         {lic40, lic42item2}},
        {"itemFracassadoDeUmLote",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 7 WHERE NUMLIC = 42"),
          QStringLiteral("UPDATE CADPRO_STATUS SET LOTELIC = '7', ACEITO = 'F' WHERE NUMLIC = 42 AND ITEM = 1")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET LOTELIC = NULL, ACEITO = NULL WHERE NUMLIC = 42"),
          QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 42")},
         {lic40, lic42item2}},
        // Item 2's decision names item 1: 900 won it, so it goes under 900's minute.
        {"numeroDoItemNaDecisao",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 1 WHERE NUMLIC = 42 AND ITEM = 2")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 2 WHERE NUMLIC = 42 AND ITEM = 2")},
         {lic40, lic42item1, QStringLiteral("00000000042/2026|00000000201/2026|2")}},
        // Bid 40's supplier rows hold no minute, one as null and one as an empty text: two minute
        // values, so its own minute's supplier (901, through minute document 401) is tested, and it
        // lost item 1.
        {"fornecedoresSemAtaNulaEVazia",
         {QStringLiteral("INSERT INTO PROLIC (DB, NUMLIC, CODIF, CONTROLE_ATA_RP) VALUES (3, 40, 901, '')"),
          QStringLiteral("UPDATE DOCUMENTOS_RTF SET CODIF = 901, CONTROLE_ATA_RP = '00000000123/2026' WHERE ID_DOC = 401"),
          QStringLiteral("INSERT INTO CADPRO_FINAL (DB, NUMLIC, ULT_SESSAO, CODIF, ITEMP, SUBEM, VATOF) "
                         "VALUES (3, 40, 1, 901, 1, '0', 40)")},
         {QStringLiteral("DELETE FROM PROLIC WHERE NUMLIC = 40 AND CODIF = 901"),
          QStringLiteral("UPDATE DOCUMENTOS_RTF SET CODIF = NULL, CONTROLE_ATA_RP = NULL WHERE ID_DOC = 401"),
          QStringLiteral("DELETE FROM CADPRO_FINAL WHERE NUMLIC = 40 AND CODIF = 901")},
         {lic42item1, lic42item2}},
        // 901's minute keyed without its digits: no supplier is looked up for it ("00000"), so
        // both items stay under it, item 1 that 901 lost too; 900's minute keeps its winner test.
        {"ataMalFormadaSemFornecedor",
         {QStringLiteral("UPDATE PROLIC SET CONTROLE_ATA_RP = '202/2026' WHERE NUMLIC = 42 AND CODIF = 901")},
         {QStringLiteral("UPDATE PROLIC SET CONTROLE_ATA_RP = '00000000202/2026' WHERE NUMLIC = 42 AND CODIF = 901")},
         {lic40, lic42item1, QStringLiteral("00000000042/2026|202/2026|1"), QStringLiteral("00000000042/2026|202/2026|2")}},
    };
    static const QRegularExpression linha(
        QStringLiteral("<ROW PLIC_Numero=\"([^\"]*)\".* PLICATA_NumAta=\"([^\"]*)\".* IPLIC_NumeroItem=\"([^\"]*)\""));
    for (const Caso& c : casos)
        conferirRegistros(c.nome, c.sql, c.desfazer, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), linha, c.registros);
}

// The older layouts' reading of the latest session's decisions, each switch against the 2026
// value on the same rows: a deserted lot leaves its items out only where the value says so
// (failed ones always); a decision on the whole bid decides an item only where the item takes its
// lot's or bid's decision; the client's participations read the item's own decision and test the
// winner by the bid item's number (item 2's decision naming item 1 keeps it under 901's minute,
// which won item 2, where the item file puts it under 900's).
using TLicitacao2026Alterado = TModuloAlteradoTeste<&Ano2026>;

TEST_F(Licitacao2026Atas, TheOlderLayoutsReadTheSessionsDecisionsByTheirSwitches)
{
    const QString lic40 = QStringLiteral("00000000040/2026|00000000123/2026|1");
    const QString lic42item1 = QStringLiteral("00000000042/2026|00000000201/2026|1");
    const QString lic42item2 = QStringLiteral("00000000042/2026|00000000202/2026|2");
    const QString daLicitacao = QStringLiteral("DELETE FROM CADPRO_STATUS WHERE NUMLIC = 40 AND ITEM IS NULL");
    const auto clientePelosItens = [](TParametrosLicitacao& p) {
        p.participanteAtaPeloCliente = true;
        p.participanteAtaPelosItens = true;
    };
    const struct
    {
        const char* nome;
        QStringList sql;
        QStringList desfazer;
        const char* arquivo;
        std::function<void(TParametrosLicitacao&)> valor; // the 2026 value's start (may be empty)
        std::function<void(TParametrosLicitacao&)> mudanca;
        QStringList em2026;
        QStringList mudado;
    } casos[] = {
        {"loteDeserto",
         {QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 5 WHERE NUMLIC = 40"),
          QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
                         "VALUES (3, 40, 1, NULL, NULL, '5', 'D')")},
         {daLicitacao, QStringLiteral("UPDATE CADPROLIC SET LOTELIC = 0 WHERE NUMLIC = 40")},
         "PROC_LICIT_ATA_REG_PRECO_ITEM",
         nullptr,
         [](TParametrosLicitacao& p) { p.ataLoteDesertoForaDaAta = false; },
         {lic42item1, lic42item2},
         {QStringLiteral("00000000040/2026|00000000123/2026|1"), lic42item1, lic42item2}},
        {"fracassoDaLicitacaoInteira",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = NULL, ACEITO = 'F' WHERE NUMLIC = 40")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = 1, ACEITO = 'S' WHERE NUMLIC = 40")},
         "PROC_LICIT_ATA_REG_PRECO_ITEM",
         nullptr,
         [](TParametrosLicitacao& p) { p.ataDecisaoDoLoteOuDaLicitacao = false; },
         {lic42item1, lic42item2},
         {lic40, lic42item1, lic42item2}},
        {"clienteSemDecisaoDaLicitacao",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = NULL, ACEITO = 'F' WHERE NUMLIC = 40")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEM = 1, ACEITO = 'S' WHERE NUMLIC = 40")},
         "PARTICIP_ATA_REG_PRECO_ITEM",
         clientePelosItens,
         [](TParametrosLicitacao& p) { p.participanteAtaPeloProprioItem = true; },
         {lic42item1, lic42item2},
         {lic40, lic42item1, lic42item2}},
        {"clienteVencedorPeloItem",
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 1 WHERE NUMLIC = 42 AND ITEM = 2")},
         {QStringLiteral("UPDATE CADPRO_STATUS SET ITEMP = 2 WHERE NUMLIC = 42 AND ITEM = 2")},
         "PARTICIP_ATA_REG_PRECO_ITEM",
         clientePelosItens,
         [](TParametrosLicitacao& p) { p.participanteAtaPeloProprioItem = true; },
         {lic40, lic42item1, QStringLiteral("00000000042/2026|00000000201/2026|2")},
         {lic40, lic42item1, lic42item2}},
    };
    static const QRegularExpression linha(
        QStringLiteral("<ROW PLIC_Numero=\"([^\"]*)\".* PLICATA_NumAta=\"([^\"]*)\".* IPLIC_NumeroItem=\"([^\"]*)\""));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& s : c.sql)
            executar(s);
        for (const bool mudado : {false, true}) {
            SCOPED_TRACE(mudado ? "mudado" : "em2026");
            TLicitacao2026Alterado::mudanca = [&c, mudado](TAnoLayout& v) {
                if (c.valor)
                    c.valor(v.familias.licitacao);
                if (mudado)
                    c.mudanca(v.familias.licitacao);
            };
            fbtest::PedidoGeracao p{
                TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), {QString::fromLatin1(c.arquivo)}};
            p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
            p.particao = 3;
            const QString nome = QString::fromLatin1(c.nome) + (mudado ? QStringLiteral("Mudado") : QString());
            rodada.rodar<TLicitacao2026Alterado>(db.params(), p, pasta.path(), nome);
            TLicitacao2026Alterado::mudanca = nullptr;
            const QByteArray conteudo = ler(rodada.saida + QString::fromLatin1(c.arquivo) + QStringLiteral(".XML"));
            QStringList registros;
            for (const QByteArray& r : conteudo.split('>')) {
                const QRegularExpressionMatch m = linha.match(QString::fromUtf8(r));
                if (m.hasMatch())
                    registros << m.captured(1) + QLatin1Char('|') + m.captured(2) + QLatin1Char('|') + m.captured(3);
            }
            EXPECT_EQ(registros, mudado ? c.mudado : c.em2026) << conteudo.toStdString();
            executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC BETWEEN 40 AND 43"));
        }
        for (const QString& s : c.desfazer)
            executar(s);
    }
}

// The models without a court situation are read from the documents of the send date's bids of
// every entity, as the layouts read them outside the run's entity filter: another entity's bid of
// the same date adds its document's model (3) to the run's own, in both forms of the file.
TEST_F(Licitacao2026Atas, TheModelsWithoutSituationAreThoseOfEveryEntitysBidsOfTheDate)
{
    executar(QStringLiteral("INSERT INTO CADLIC (NUMLIC, DB, EMPRESA, PROCLIC, LICIT, DATAE, DTENVIO_TCE) "
                            "VALUES (44, 3, 2, '000044/26', 'DISPENSA', '2026-03-05', '2026-03-10')"));
    executar(QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMLIC, TIPO, NUMERO, CHAVE, DATADOC) "
                            "VALUES (3, 441, 44, 3, 9, '44', '2026-03-05')"));
    for (const bool pelosItens : {false, true}) {
        SCOPED_TRACE(pelosItens ? "pelosItens" : "pelosVencedores");
        TLicitacao2026Alterado::mudanca = [pelosItens](TAnoLayout& v) {
            v.familias.licitacao.participanteAtaPeloCliente = pelosItens;
            v.familias.licitacao.participanteAtaPelosItens = pelosItens;
        };
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato,
                                QStringLiteral("1"),
                                QStringLiteral("03"),
                                {QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")}};
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        p.particao = 3;
        rodada.rodar<TLicitacao2026Alterado>(db.params(), p, pasta.path(),
                                             pelosItens ? QStringLiteral("pelosItens") : QStringLiteral("pelosVencedores"));
        TLicitacao2026Alterado::mudanca = nullptr;
        EXPECT_EQ(rodada.achados().filter(QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000")),
                  QStringList{QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM.00000|A|PARTICIP_ATA_REG_PRECO_ITEM|0|"
                                             "Verifique os Modelos: 3 / 3")});
        // The run marked its entity's bids sent (bid 15 was sent before).
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC <> 15"));
    }
}

// A price-registration bid in phase "03" is in phase 3: its minute is sent.
TEST_F(Licitacao2026Atas, AMinuteOfAPhaseWithItsZero)
{
    executar(QStringLiteral("UPDATE CADLIC SET COMP = '03' WHERE NUMLIC = 40"));
    rodar("faseComZero", {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")});
    const QByteArray conteudo = arquivo("PROC_LICIT_ATA_REGISTRO_PRECO");
    EXPECT_EQ(conteudo.count("<ROW "), 4) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains(R"(<ROW PLIC_Numero="00000000040/2026" MLIC_Codigo="13" PLIC_Situacao="5" )"
                                  R"(PLIC_DataSituacao="10/03/2026" PLICATA_NumAta="00000000123/2026" )"))
        << conteudo.toStdString();
}

// A supplier's minute number (PROLIC) makes a minute of the bid through any document
// addressed to that supplier, a minute document or not; only the minute documents
// (court code 20) bring the minute's items, and a file beside it.
TEST_F(Licitacao2026Atas, ASuppliersMinuteThroughADocumentOfAnotherModel)
{
    const QStringList outroModelo
        = {QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE, CODIGO_TCE) VALUES (3, 21, NULL, '11')"),
           QStringLiteral("UPDATE DOCUMENTOS_RTF SET TIPO = 21 WHERE ID_DOC = 422")};
    const QStringList desfazer = {QStringLiteral("UPDATE DOCUMENTOS_RTF SET TIPO = 20 WHERE ID_DOC = 422"),
                                  QStringLiteral("DELETE FROM MODELO_RTF WHERE DB = 3 AND CODIGO = 21")};
    static const QRegularExpression ata(QStringLiteral(
        "<ROW PLIC_Numero=\"00000000042/2026\" .* PLICATA_NumAta=\"([^\"]*)\" .* PLICATA_NomeArqPDF=\"([^\"]*)\""));
    conferirRegistros("ata", outroModelo, desfazer, QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), ata,
                      {QStringLiteral("00000000201/2026|PLICATA_202603_00201.PDF"),
                       QStringLiteral("00000000202/2026|PLICATA_202603_00202.PDF")});
    static const QRegularExpression item(QStringLiteral("<ROW PLIC_Numero=\"00000000042/2026\" .* PLICATA_NumAta=\"([^\"]*)\" .* "
                                                        "IPLIC_NumeroItem=\"([^\"]*)\""));
    conferirRegistros("itens", outroModelo, desfazer, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), item,
                      {QStringLiteral("00000000201/2026|1")});
}

// A later published document of bid 40 whose model carries an empty court situation is no
// situation: the minute's items keep the date of the minute's own situation (10/03/2026, document
// 401), as the minute file and the bid's situation file date it.
TEST_F(Licitacao2026Atas, TheItemsSituationDateSkipsAModelWithoutSituation)
{
    const QStringList semSituacao
        = {QStringLiteral("INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE, CODIGO_TCE) VALUES (3, 22, '', '11')"),
           QStringLiteral("INSERT INTO DOCUMENTOS_RTF (DB, ID_DOC, NUMLIC, TIPO, NUMERO, CHAVE, DATADOC) "
                          "VALUES (3, 402, 40, 22, 5, '40', '2026-03-12')"),
           QStringLiteral("INSERT INTO PUBLICLIC (CODPUBL, DB, NUMLIC, DTPUB, NOMPUBL) "
                          "VALUES (402, 3, 40, '2026-03-13', 'DIÁRIO OFICIAL')"),
           QStringLiteral("INSERT INTO DOCUMENTOS_RTF_PUBLICLIC (DB, CODIGO, ID_DOC, NUMLIC, CODPUBL) "
                          "VALUES (3, 402, 402, 40, 402)")};
    const QStringList desfazer = {QStringLiteral("DELETE FROM DOCUMENTOS_RTF_PUBLICLIC WHERE CODIGO = 402"),
                                  QStringLiteral("DELETE FROM PUBLICLIC WHERE CODPUBL = 402"),
                                  QStringLiteral("DELETE FROM DOCUMENTOS_RTF WHERE ID_DOC = 402"),
                                  QStringLiteral("DELETE FROM MODELO_RTF WHERE DB = 3 AND CODIGO = 22")};
    for (const char* tag : {"PROC_LICIT_ATA_REG_PRECO_ITEM", "PROC_LICIT_ATA_REGISTRO_PRECO"}) {
        static const QRegularExpression linha(
            QStringLiteral("<ROW PLIC_Numero=\"00000000040/2026\" MLIC_Codigo=\"13\" PLIC_Situacao=\"([^\"]*)\" "
                           "PLIC_DataSituacao=\"([^\"]*)\""));
        conferirRegistros(tag, semSituacao, desfazer, QString::fromLatin1(tag), linha, {QStringLiteral("5|10/03/2026")});
    }
}

// A product registered twice with the same data is one product: bid 40's item 1 (10 units, five
// adhesions by default) goes with its own quantities in both minute-item files, not twice them;
// the item's own rows all count, two of the same quantity too.
TEST_F(Licitacao2026Atas, AMinuteItemWhoseProductIsRegisteredTwiceCountsOnce)
{
    const QStringList repetido = {QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1, CADPROTCE, UNIDTCEFORNEC) "
                                                 "VALUES (3, 'P1', 'PAPEL A4', '123456', '12')")};
    const QStringList desfazer
        = {QStringLiteral("DELETE FROM CADEST WHERE DB = 3 AND CADPRO = 'P1' AND UNID1 IS NULL AND PK_CADEST = "
                          "(SELECT MAX(PK_CADEST) FROM CADEST WHERE DB = 3 AND CADPRO = 'P1')")};
    static const QRegularExpression item(QStringLiteral(
        "<ROW PLIC_Numero=\"00000000040/2026\" .* IPLIC_NumeroItem=\"1\" PLICATAI_QtdeGerencParticip=\"([^\"]*)\" "
        "PLICATAI_QtdeMaxAdesoes=\"([^\"]*)\""));
    conferirRegistros("itens", repetido, desfazer, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), item,
                      {QStringLiteral("10.00|50.00")});
    static const QRegularExpression participante(QStringLiteral(
        "<ROW PLIC_Numero=\"00000000040/2026\" .* IPLIC_NumeroItem=\"1\" .* PLICATAI_Quantidade=\"([^\"]*)\""));
    conferirRegistros("participantes", repetido, desfazer, QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM"), participante,
                      {QStringLiteral("10.00")});
    // Two rows of the item with the same quantity are both counted in the item file: 20 units, 100
    // for adhesions (the participants' file of this layout sends each row's quantity).
    const QStringList duasLinhas = {QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) "
                                                   "VALUES (3, 40, 0, 1, 'P1', 10, 5)")};
    const QStringList semSegunda
        = {QStringLiteral("DELETE FROM CADPROLIC WHERE PK_CADPROLIC = (SELECT MAX(PK_CADPROLIC) FROM CADPROLIC)")};
    conferirRegistros("duasLinhasItens", duasLinhas, semSegunda, QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"), item,
                      {QStringLiteral("20.00|100.00")});
}

// A minute document whose name cannot be kept stops the run with nothing kept.
TEST_F(Licitacao2026Atas, ARefusedNameLeavesTheDocumentsAsTheyWere)
{
    executar(QStringLiteral("CREATE EXCEPTION E_TESTE_ATA 'nome recusado'"));
    executar(QStringLiteral("CREATE TRIGGER TBU_TESTE_ATA FOR DOCUMENTOS_RTF BEFORE UPDATE AS BEGIN "
                            "IF (NEW.ID_DOC = 421) THEN EXCEPTION E_TESTE_ATA; END"));
    try {
        rodar("ataRecusada", {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO")});
        ADD_FAILURE() << "the run did not fail";
    } catch (const ErroGeracao& e) {
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("Não foi possível gravar o nome do arquivo da ata 421")))
            << e.mensagem().toStdString();
    }
    EXPECT_EQ(coluna(QStringLiteral("SELECT COUNT(*) FROM DOCUMENTOS_RTF WHERE NOME_ARQDIGITAL_TCE LIKE 'PLICATA%'"))
                  .join(' ')
                  .toStdString(),
              "0");
    const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QStringLiteral("ataRecusada")));
    EXPECT_TRUE(pastaRodada.entryList(QDir::Files).isEmpty()) << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
}

// The suppliers of a released survey: one row per supplier, and one with no supplier for
// a survey without any, whose supplier is of another partition, has no code or is
// missing from the register.
TEST_F(Licitacao2026Atas, AReleasedSurveyWithoutAKnownSupplierIsOneRowWithoutIt)
{
    const QString pesquisa42 = QStringLiteral("INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC, NUMLIC, LIBERADO_TELA) "
                                              "VALUES (42, 3, 1, '42/2026', 42, 'L')");
    const QString fornecedor42 = QStringLiteral("INSERT INTO FCADORC (DB, ID_CADORC, CODIF) VALUES (%1, 42, %2)");
    const QStringList desfazer = {QStringLiteral("DELETE FROM FCADORC WHERE ID_CADORC = 42"),
                                  QStringLiteral("DELETE FROM CADORC WHERE ID_CADORC = 42")};
    const QStringList lic40 = {QStringLiteral("00000000040/2026|13|11.111.111/0001-11"),
                               QStringLiteral("00000000040/2026|13|22.222.222/0001-22")};
    const QString semFornecedor = QStringLiteral("00000000042/2026|13|");
    // name, the statements on the fixture, the file's rows
    const std::tuple<const char*, QStringList, QStringList> casos[] = {
        {"comoOFixture", {}, lic40},
        {"pesquisaSemFornecedores", {pesquisa42}, lic40 + QStringList{semFornecedor}},
        {"fornecedorDeOutraParticao", {pesquisa42, fornecedor42.arg(4).arg(900)}, lic40 + QStringList{semFornecedor}},
        {"fornecedorForaDoCadastro", {pesquisa42, fornecedor42.arg(3).arg(999)}, lic40 + QStringList{semFornecedor}},
        {"fornecedorSemCodigoAoLadoDeUmConhecido",
         {pesquisa42, fornecedor42.arg(3).arg(QStringLiteral("NULL")), fornecedor42.arg(3).arg(902)},
         lic40 + QStringList{semFornecedor, QStringLiteral("00000000042/2026|13|33.333.333/0001-33")}},
    };
    static const QRegularExpression linha(
        QStringLiteral("<ROW PLIC_Numero=\"([^\"]*)\" MLIC_Codigo=\"([^\"]*)\"(?: CG_Identificacao=\"([^\"]*)\")?"));
    for (const auto& [nome, sql, registros] : casos)
        conferirRegistros(nome, sql, desfazer, QStringLiteral("PROC_LICIT_FORNECEDOR_COTACAO"), linha, registros);
}

// An adhesion item's product and supplier, each registered twice with the same data, are one
// product and one supplier: the item is one record with its own quantity and total (4 at 2.50,
// 10.00), not two or four times them; a second row of the item at another price adds its own
// quantity and total (2 at 4.00) and prices the record at their mean (18.00 over 6: 3.0000).
TEST_F(Licitacao2026Atas, AnAdhesionItemRegisteredTwiceIsSummedOnce)
{
    const QStringList repetidos
        = {QStringLiteral("INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 900, 'ALFA LTDA', '11111111000111')"),
           QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1, CADPROTCE, UNIDTCEFORNEC) "
                          "VALUES (3, 'P1', 'PAPEL A4', '123456', '12')")};
    const QStringList desfazer = {QStringLiteral("DELETE FROM CADLIC_CARONA_ITEM WHERE NUMLIC = 43 AND QTD = 2")};
    static const QRegularExpression linha(
        QStringLiteral("<ROW PLIC_Numero=\"([^\"]*)\" .* IPLA_Quantidade=\"([^\"]*)\" IPLA_ValorUnitario=\"([^\"]*)\" "
                       "IPLA_ValorTotal=\"([^\"]*)\" CG_Identificacao=\"([^\"]*)\""));
    conferirRegistros("repetidos", repetidos, {}, QStringLiteral("ITEM_PROC_LICIT_ADESAO"), linha,
                      {QStringLiteral("00000000043/2026|4.00|2.5000|10.00|11.111.111/0001-11")});
    conferirRegistros("outroPreco",
                      {QStringLiteral("INSERT INTO CADLIC_CARONA_ITEM (DB, NUMLIC, ITEM, CADPRO, CODIF, QTD, VALOR) "
                                      "VALUES (3, 43, 1, 'P1', 900, 2, 4)")},
                      desfazer, QStringLiteral("ITEM_PROC_LICIT_ADESAO"), linha,
                      {QStringLiteral("00000000043/2026|6.00|3.0000|18.00|11.111.111/0001-11")});
}

} // namespace

} // namespace teste_licitacao_atas
