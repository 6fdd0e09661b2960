// The bid files of the 2020 layout: the bids of an immediate-send run (every bid
// of the send date, none marked sent afterwards), the adhesion of every
// managing-organ modality, the allocation's project/activity under the run's
// option, and the bidding process and opening files against goldens written by
// hand from the layout's field tables. Each difference is also run with its
// switch turned back, where the case must come out as the 2021 module writes it.
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/licitacaoanoseguinteteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadageracaoteste.h"
#include "support/rodadafixtureteste.h"
#include "generation/framework/basegeracaofb.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2020/dmarqs2020.h"
#include "support/cargasdemoteste.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao2020 {

namespace {

using fbtest::ler;

// The bid family's fixture (send date 10/03/2026, partition 3, entity 1): bid 15
// of that date is already marked sent, bid 12 is marked 'N'.
QString scriptFamilia(const char* nome)
{
    return ORVEK_FONTE("/src/generation/escritores/testdata/licitacao_familia/") + QString::fromLatin1(nome);
}

using TDmArqs2020Alterado = TModuloAlteradoTeste<&Ano2020>;

class Licitacao2020 : public ::testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        TDmArqs2020Alterado::mudanca = {};
        // The court's tables the registry file reads (its municipalities).
        rodada.ambiente.pathAplic = ORVEK_FONTE("/db/demo/aplic/");
    }
    void TearDown() override { TDmArqs2020Alterado::mudanca = {}; }

    void carregar(const QString& script)
    {
        fb::Attachment att(db->params());
        fb::runScriptFile(att, script);
    }

    void executar(const QString& sql)
    {
        fb::Attachment att(db->params());
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }

    QString coluna(const QString& sql)
    {
        fb::Attachment att(db->params());
        TBaseGeracaoFb base(att);
        QStringList l;
        for (const QList<QVariant>& linha : base.Consultar(sql).linhas)
            l << TextoDoValor(linha.value(0));
        return l.join(QLatin1Char(' '));
    }

    template <class Modulo = TAnoDoValor<Ano2020>>
    void rodar(const QString& nome, const QStringList& arquivos, const QString& dataEnvio = QStringLiteral("10.03.2026"),
               const QMap<QString, QString>& valores = {})
    {
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato, QStringLiteral("1"), QStringLiteral("03"), arquivos};
        p.valores = valores;
        p.valores.insert(QStringLiteral("DTEMP"), dataEnvio);
        p.particao = 3;
        rodada.rodar<Modulo>(db->params(), p, pasta.path(), nome);
        saida = rodada.saida;
    }

    QByteArray arquivo(const char* tag) const { return ler(saida + QString::fromLatin1(tag) + QStringLiteral(".XML")); }

    QString codigos() const
    {
        QStringList l;
        for (const TRegistroLog& r : rodada.log.Registros())
            l << r.erro;
        return l.join(QLatin1Char(' '));
    }

    // The run's file is its hand-written golden byte for byte, and the independent
    // reader reads every record of it.
    void conferirGabarito(const char* tag) const
    {
        SCOPED_TRACE(tag);
        const QString nome = QString::fromLatin1(tag) + QStringLiteral(".XML");
        const QByteArray gabarito = ler(ORVEK_DADOS_TESTE("/licitacao/") + nome);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(ler(saida + nome).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + nome);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(gabarito.count("<ROW ")))) << l.saida.toStdString();
    }

    // A case that needs the fixture as it was replaces the database.
    std::unique_ptr<fbtest::TempDatabase> db = std::make_unique<fbtest::TempDatabase>();
    QTemporaryDir pasta;
    QString saida;
    fbtest::RodadaGeracao rodada;
};

// Every bid of the send date is written, the one already sent too; a second bid of
// the same number and modality adds nothing, one of another modality its own record.
// The bids are left as they were.
TEST_F(Licitacao2020, ProcessFileHoldsEveryBidOfTheSendDateAndMarksNone)
{
    carregar(scriptFamilia("licitacao.sql"));
    rodar(QStringLiteral("processo"), {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO")});
    conferirGabarito("PROCESSO_LICITATORIO");
    // The managing organ of bid 11 has no court unit code; the commission of act "S/N" no number.
    EXPECT_EQ(codigos().toStdString(), "COMISSAO_PROC_LICIT.00001 PROCESSO_LICITATORIO.00001");
    // The commission of the sent bid 15 (act 77 of 2026) is written too.
    EXPECT_TRUE(arquivo("COMISSAO_PROC_LICIT").contains(R"(CMPLIC_NumPortaria="00000000077/2026")"))
        << arquivo("COMISSAO_PROC_LICIT").toStdString();
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC || '=' || COALESCE(ENVIOTCE, '-') FROM CADLIC WHERE DB = 3 "
                                    "AND DTENVIO_TCE = '2026-03-10' ORDER BY NUMLIC"))
                  .toStdString(),
              "10=- 11=- 12=N 13=- 14=- 15=S 17=- 19=-");
}

// Each difference of the 2020 layout on the family's fixture, then with its
// switch turned back, where the case comes out as in 2021.
TEST_F(Licitacao2020, EachDifferenceGoesWithItsSwitch)
{
    struct Caso
    {
        const char* nome;
        const char* sql; // before the run, or nullptr
        std::function<void(TAnoLayout&)> desligar;
        const char* arquivo;
        // What the case observes after the run: a text of the file, or of the database.
        std::function<std::string(Licitacao2020&)> observar;
        const char* em2020;
        const char* desligado;
        const char* script = nullptr; // a further fixture of the family's, loaded first
    };
    auto contem = [](const char* arquivo, const char* trecho) {
        return [arquivo, trecho](Licitacao2020& t) {
            return t.arquivo(arquivo).contains(trecho) ? std::string("com") : std::string("sem");
        };
    };
    auto enviadas = [](Licitacao2020& t) {
        return t.coluna(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' ORDER BY NUMLIC")).toStdString();
    };
    auto participacao = [](Licitacao2020& t) {
        const QByteArray a = t.arquivo("PROCESSO_LICITATORIO");
        const int i = a.indexOf(R"(PLIC_Numero="00000000011/2026")");
        const QByteArray linha = a.mid(i, a.indexOf("/>", i) - i);
        return std::string(linha.contains(R"(PLIC_TipoParticipacao="2")") ? "2" : "1") + " " + t.codigos().toStdString();
    };
    auto achado = [](const char* codigo) {
        return [codigo](Licitacao2020& t) {
            QStringList l;
            for (const TRegistroLog& r : t.rodada.log.Registros())
                if (r.erro == QLatin1String(codigo))
                    l << r.problema;
            return l.join(QLatin1Char('|')).toStdString();
        };
    };
    auto dica = [](const char* codigo) {
        return [codigo](Licitacao2020& t) {
            QStringList l;
            for (const TRegistroLog& r : t.rodada.log.Registros())
                if (r.erro == QLatin1String(codigo))
                    l << r.solucao;
            return l.join(QLatin1Char('|')).toStdString();
        };
    };
    const Caso casos[] = {
        // No invitation in the run's bids: CONVIDADO_PROC_LICIT.00002's hint is the three lines of the
        // invitation models alone (as 2021, also the two lines on the bidder the document must name).
        {"convidadoSemDados", "DELETE FROM DOCUMENTOS_RTF",
         [](TAnoLayout& v) { v.familias.licitacao.convidadoSemDadosDicaDoProponente = true; }, "CONVIDADO_PROC_LICIT",
         dica("CONVIDADO_PROC_LICIT.00002"),
         "Certifique do pdf relacionado na licitação, com os modelos de documento do tce: \r6-Abertura do Certame; "
         "ou\r7-Edital de Abertura;",
         "Certifique do pdf relacionado na licitação, com os modelos de documento do tce: \r6-Abertura do Certame; "
         "ou\r7-Edital de Abertura; \rCertifique que esteja indicado o proponente ( fornecedor ) relacionado ao "
         "documento \rPara relacionar o proponente, no modelo do documento deve estar configurado a opção: Listar "
         "por Proponente "},
        {"jaEnviada", nullptr, [](TAnoLayout& v) { v.politica.licitacoesSoNaoEnviadas = true; }, "PROCESSO_LICITATORIO",
         contem("PROCESSO_LICITATORIO", R"(PLIC_Numero="00000000015/2026")"), "com", "sem"},
        // The item file reads the same bids (bid 15's item is on another send date's bid otherwise).
        {"jaEnviadaNaDotacao", "UPDATE CADPROLIC_DETALHE SET NUMLIC = 15 WHERE NUMLIC = 13",
         [](TAnoLayout& v) { v.politica.licitacoesSoNaoEnviadas = true; }, "PROCESSO_LICITATORIO_DOTACAO",
         contem("PROCESSO_LICITATORIO_DOTACAO", R"(PLIC_Numero="00000000015/2026")"), "com", "sem"},
        // The registry of the run's suppliers reads the same bids: a bidder of the sent bid 15 only.
        {"jaEnviadaNoCadastro",
         "INSERT INTO DESFOR (DB, CODIF, NOME, INSMF) VALUES (3, 700, 'DELTA LTDA', '44444444000144');"
         "INSERT INTO PROLIC (DB, NUMLIC, CODIF) VALUES (3, 15, 700)",
         [](TAnoLayout& v) { v.politica.licitacoesSoNaoEnviadas = true; }, "CADASTRO_GERAL",
         contem("CADASTRO_GERAL", R"(CG_Identificacao="44.444.444/0001-44")"), "com", "sem"},
        {"semMarca", nullptr, [](TAnoLayout& v) { v.politica.marcaLicitacoesEnviadas = true; }, "PROCESSO_LICITATORIO",
         enviadas, "15", "10 11 12 13 14 15 19"},
        // A managing-organ modality without CARONA "S": an adhesion all the same in 2020.
        {"caronaN", "UPDATE CADLIC SET CARONA = 'N' WHERE NUMLIC = 11",
         [](TAnoLayout& v) { v.familias.licitacao.participacaoPelaCarona = true; }, "PROCESSO_LICITATORIO", participacao,
         "2 PROCESSO_LICITATORIO.00001", "1 "},
        // The homologated public call 13 (VALOR1 999) sends its VALOR1, not its suppliers' 450.76.
        {"chamadaPublica", nullptr, [](TAnoLayout& v) { v.familias.licitacao.totalHomologadoDaChamadaPublica = true; },
         "PROCESSO_LICITATORIO_SITUACAO",
         contem("PROCESSO_LICITATORIO_SITUACAO", R"(MLIC_Codigo="06" PLIC_Situacao="5" PLIC_DataSituacao="07/03/2026" )"
                                                 R"(PLIC_DataJulgamentoProposta="00/00/0000" PLIC_DataAdjudicacao="07/03/2026" )"
                                                 R"(PLIC_ValTotalHomologado="999.00")"),
         "com", "sem", "situacao.sql"},
        // A decision on the whole of bid 13 (judged by lot) stored under the item -1: its items are
        // deserted, item 3 among them (lot 2, the other decisions of which settle nothing).
        {"itemMenosUm",
         "INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, LOTELIC, ACEITO) "
         "VALUES (3, 13, 1, NULL, -1, NULL, 'D')",
         [](TAnoLayout& v) { v.familias.licitacao.itemSituacaoMenosUmSemItem = false; }, "ITEM_PROC_LICIT_SITUACAO",
         contem("ITEM_PROC_LICIT_SITUACAO", R"(PLICLOTE_NumeroLote="2" IPLIC_NumeroItem="3" MFRAC_Codigo="1")"), "com",
         "sem", "itens.sql"},
        // No item in the run's bids: the file goes without records and without finding (as 2021 and 2022;
        // switched, as 2023).
        {"itemSemRegistros", nullptr, [](TAnoLayout& v) { v.familias.licitacao.itemSemRegistrosAchado = true; },
         "ITEM_PROC_LICIT",
         [](Licitacao2020& t) { return std::string(t.codigos().contains("ITEM_PROC_LICIT.00003") ? "com" : "sem"); }, "sem",
         "com"},
        // Bid 10's pen (modality 13) keeps the supplier unit "12A": the finding names the product only.
        {"unidadeFornecedor", nullptr, [](TAnoLayout& v) { v.familias.licitacao.unidadeFornecedorNoAchado = true; },
         "ITEM_PROC_LICIT", achado("ITEM_PROC_LICIT.00002"),
         "Unidade de Medida do TCE deve ser somente numérico para o produto P2",
         "Unidade de Medida do TCE deve ser somente numérico para o produto P2\rCódigo atualmente relacionado: 12A",
         "itens.sql"},
        // Bid 33 (judged by lot, homologated and released) made a public call: 901's losing lot-1
        // proposal stays a loser, and its quote (SUBEM 0) is not homologated (as 2021; switched, as 2022).
        {"loteChamadaPublica", "UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE DB = 3 AND NUMLIC = 33",
         [](TAnoLayout& v) { v.familias.licitacao.lotesComChamadaPublica = true; }, "PARTICIPACAO_PROC_LICIT_LOTE",
         contem("PARTICIPACAO_PROC_LICIT_LOTE",
                R"(CG_Identificacao="22.222.222/0001-22" PLICLOTE_NumeroLote="1" PCPLICLOTE_Vencedor="S")"),
         "sem", "com", "participacao.sql"},
        // Bid 40's minute item of a product missing from the register (CADEST): its item and its
        // participant are still sent (2021: the item query joins the register and drops it).
        {"ataItemSemProduto", "UPDATE CADPROLIC SET CADPRO = 'SEMCAD' WHERE DB = 3 AND NUMLIC = 40",
         [](TAnoLayout& v) { v.familias.licitacao.ataItemSemCadastroProduto = false; }, "PROC_LICIT_ATA_REG_PRECO_ITEM",
         contem("PROC_LICIT_ATA_REG_PRECO_ITEM", R"(PLIC_Numero="00000000040/2026")"), "com", "sem", "atas.sql"},
        {"participanteSemProduto", "UPDATE CADPROLIC SET CADPRO = 'SEMCAD' WHERE DB = 3 AND NUMLIC = 40",
         [](TAnoLayout& v) { v.familias.licitacao.ataItemSemCadastroProduto = false; }, "PARTICIP_ATA_REG_PRECO_ITEM",
         contem("PARTICIP_ATA_REG_PRECO_ITEM", R"(PLIC_Numero="00000000040/2026")"), "com", "sem", "atas.sql"},
        // Bid 42 (no minute number of its own) has a supplier's document of another model (court code 11)
        // with its own minute number: no minute of it in 2020 (2021: a minute, the document of any model).
        {"ataDeOutroModelo",
         "INSERT INTO MODELO_RTF (DB, CODIGO, SITUACAOTCE, CODIGO_TCE) VALUES (3, 21, NULL, '11');"
         "UPDATE DOCUMENTOS_RTF SET TIPO = 21, CONTROLE_ATA_RP = '00000000301/2026' WHERE ID_DOC = 422",
         [](TAnoLayout& v) { v.familias.licitacao.ataPorDocumentoDeQualquerModelo = true; }, "PROC_LICIT_ATA_REGISTRO_PRECO",
         contem("PROC_LICIT_ATA_REGISTRO_PRECO", R"(PLICATA_NumAta="00000000301/2026")"), "sem", "com", "atas.sql"},
        // 900's initial proposal of 1800 for bid 30's item 1 (its CADPRO row of the last session), won at 1500:
        // the initial-proposal value is that proposal (2021: the winning 1500 repeated).
        {"valorOriginalDaProposta",
         "INSERT INTO CADPRO (DB, NUMLIC, CODIF, CADPRO, ITEM, ITEMP, ULT_SESSAO, SUBEM, STATUS, QUAN1, VATO1) "
         "VALUES (3, 30, 900, 'P30', 1, 1, 1, 1, 'C', 3, 1800)",
         [](TAnoLayout& v) { v.familias.licitacao.participacaoValorOriginalDaProposta = false; },
         "PARTICIPACAO_PROC_LICIT_ITEM",
         contem("PARTICIPACAO_PROC_LICIT_ITEM", R"(PCPLIC_ValorCotado="1500.00" PCPLIC_ValorPropostaOriginal="1800.00")"),
         "com", "sem", "participacao.sql"},
        {"homologacaoChamadaPublica", "UPDATE CADLIC SET CHAMADAPUB = 'S' WHERE DB = 3 AND NUMLIC = 33",
         [](TAnoLayout& v) { v.familias.licitacao.lotesComChamadaPublica = true; }, "PROC_LICIT_LOTE_ITEM_HOMOLOG",
         contem("PROC_LICIT_LOTE_ITEM_HOMOLOG", R"(CG_Identificacao="22.222.222/0001-22")"), "sem", "com", "participacao.sql"},
    };
    for (const Caso& c : casos) {
        for (const bool desligado : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (desligado ? " desligado" : " 2020"));
            db = std::make_unique<fbtest::TempDatabase>();
            carregar(scriptFamilia("licitacao.sql"));
            if (c.script)
                carregar(scriptFamilia(c.script));
            if (c.sql)
                for (const QString& comando : QString::fromUtf8(c.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    executar(comando);
            TDmArqs2020Alterado::mudanca = desligado ? c.desligar : std::function<void(TAnoLayout&)>();
            rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome) + (desligado ? QStringLiteral("_off") : QString()),
                                       {QString::fromLatin1(c.arquivo)});
            EXPECT_EQ(c.observar(*this), desligado ? c.desligado : c.em2020);
        }
    }
}

// PROCESSO_LICITATORIO_DOTACAO's project/activity under the year's option policy:
// from the run's option (a "0" after the first digit, or the code left-filled to
// five), not the court number of TABPROJATIV (20099 for line 2); off, 2021's: that
// court number, else a "0" after the first digit.
TEST_F(Licitacao2020, AllocationProjectActivityFollowsTheRunsOption)
{
    struct Caso
    {
        const char* nome;
        bool pelaOpcao;
        const char *zeroADireita, *linha1, *linha2;
    };
    const Caso casos[] = {
        {"opcaoS", true, "S", ".0001.20001.3.3.90.30.", ".0002.20005.4.4.90.52."},
        {"opcaoN", true, "N", ".0001.02001.3.3.90.30.", ".0002.02005.4.4.90.52."},
        {"semPolitica", false, "S", ".0001.20001.3.3.90.30.", ".0002.20099.4.4.90.52."},
    };
    carregar(scriptFamilia("licitacao.sql"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const bool pelaOpcao = c.pelaOpcao;
        TDmArqs2020Alterado::mudanca = [pelaOpcao](TAnoLayout& v) { v.politica.projetoAtividadePelaOpcao = pelaOpcao; };
        rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome), {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")},
                                   QStringLiteral("10.03.2026"),
                                   {{QStringLiteral("ZeroADireitaNoProjetoAtividade"), QString::fromLatin1(c.zeroADireita)}});
        const QByteArray a = arquivo("PROCESSO_LICITATORIO_DOTACAO");
        EXPECT_EQ(a.count("<ROW "), 4) << a.toStdString();
        EXPECT_TRUE(a.contains(c.linha1)) << a.toStdString();
        EXPECT_TRUE(a.contains(c.linha2)) << a.toStdString();
    }
}

// The opening notice of the 2020 layout: the cost of the copy, the reason of a
// dispensation (its object cut to 120), the price-registration terms; a bid
// already marked sent is written.
TEST_F(Licitacao2020, OpeningFileMatchesTheGolden)
{
    carregar(ORVEK_DADOS_TESTE("/licitacao/abertura2020.sql"));
    rodar(QStringLiteral("abertura"),
          {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
           QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
          QStringLiteral("10.03.2020"));
    conferirGabarito("PROC_LICIT_ABERTURA_RETIFIC");
    // Bid 31: no document with an opening situation (the rectification sets 2), no proposal
    // deadline, no commission (its act 00000000000/ is not in the commission file).
    EXPECT_EQ(codigos().toStdString(), "ACHA_SITUACAO_PUBLIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00002 VALIDA_CHAVE.00002");
}

// What cannot be read as a number or a date is a finding and the run goes on: an act
// number without digits or beyond any integer, an end of validity that is no date. The
// opening and the commission file write the same act number, so the parent check holds.
TEST_F(Licitacao2020, UnreadableNumbersAndDatesAreFindingsAndTheRunGoesOn)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        const char* portaria; // CMPLIC_NumPortaria of bid 30 in both files
        const char* validade; // its PLIC_ValidadeRegistroPreco attribute, or nullptr when absent
        const char* codigos;
    };
    const Caso casos[] = {
        {"portariaSemDigitos", "UPDATE COMISSAO SET PORTARIA = 'S/N' WHERE CODCOMISS = 1", "00000000000/2020", "2",
         "COMISSAO_PROC_LICIT.00001 ACHA_SITUACAO_PUBLIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00002 VALIDA_CHAVE.00002"},
        {"portariaAcimaDeInteiro", "UPDATE COMISSAO SET PORTARIA = '123456789012345' WHERE CODCOMISS = 1",
         "56789012345/2020", "2", "ACHA_SITUACAO_PUBLIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00002 VALIDA_CHAVE.00002"},
        {"validadeIlegivel", "UPDATE CADLIC SET DISCR10 = 'AB/CD/EFGH' WHERE NUMLIC = 30", "00000122020/2020", nullptr,
         "PROC_LICIT_ABERTURA_RETIFIC.00004 ACHA_SITUACAO_PUBLIC.00001 PROC_LICIT_ABERTURA_RETIFIC.00002 "
         "VALIDA_CHAVE.00002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db = std::make_unique<fbtest::TempDatabase>();
        carregar(ORVEK_DADOS_TESTE("/licitacao/abertura2020.sql"));
        executar(QString::fromLatin1(c.sql));
        rodar(QString::fromLatin1(c.nome),
              {QStringLiteral("COMISSAO_PROC_LICIT"), QStringLiteral("PROCESSO_LICITATORIO"),
               QStringLiteral("PROC_LICIT_ABERTURA_RETIFIC")},
              QStringLiteral("10.03.2020"));
        const QByteArray portaria = QByteArray("CMPLIC_NumPortaria=\"") + QByteArray(c.portaria) + '"';
        EXPECT_TRUE(arquivo("COMISSAO_PROC_LICIT").contains(portaria)) << arquivo("COMISSAO_PROC_LICIT").toStdString();
        const QByteArray abertura = arquivo("PROC_LICIT_ABERTURA_RETIFIC");
        EXPECT_EQ(abertura.count("<ROW "), 2) << abertura.toStdString();
        EXPECT_TRUE(abertura.contains(portaria)) << abertura.toStdString();
        EXPECT_EQ(abertura.contains("PLIC_ValidadeRegistroPreco="), c.validade != nullptr) << abertura.toStdString();
        if (c.validade) {
            const QByteArray validade = QByteArray("PLIC_ValidadeRegistroPreco=\"") + QByteArray(c.validade) + '"';
            EXPECT_TRUE(abertura.contains(validade)) << abertura.toStdString();
        }
        EXPECT_EQ(codigos().toStdString(), c.codigos);
    }
}

// The minutes and adhesions: an item taken from another organ's minute in two rows
// is their total over their quantity; a minute document of another file type is
// named by its own type in the record and on disk alike.
TEST_F(Licitacao2020, AdhesionUnitValueAndMinuteFileName)
{
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("atas.sql"));
    // Bid 43's item 1 again from 900: 4 at 2.50 and 6 at 3.00, 10 for 28.00.
    executar(QStringLiteral("INSERT INTO CADLIC_CARONA_ITEM (DB, NUMLIC, ITEM, CADPRO, CODIF, QTD, VALOR) "
                            "VALUES (3, 43, 1, 'P1', 900, 6, 3)"));
    executar(QStringLiteral("UPDATE DOCUMENTOS_RTF SET TPARQDIGITAL = 'DOC' WHERE ID_DOC = 401"));
    rodar(QStringLiteral("atas"), {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"), QStringLiteral("ITEM_PROC_LICIT_ADESAO")});
    const QByteArray adesao = arquivo("ITEM_PROC_LICIT_ADESAO");
    EXPECT_TRUE(adesao.contains(R"(IPLA_Quantidade="10.00" IPLA_ValorUnitario="2.8000" IPLA_ValorTotal="28.00")"))
        << adesao.toStdString();
    const QByteArray atas = arquivo("PROC_LICIT_ATA_REGISTRO_PRECO");
    EXPECT_TRUE(atas.contains(R"(PLICATA_NomeArqPDF="PLICATA_202603_00123.DOC")")) << atas.toStdString();
    EXPECT_TRUE(QFile::exists(saida + QStringLiteral("PLICATA_202603_00123.DOC")));
    EXPECT_EQ(coluna(QStringLiteral("SELECT NOME_ARQDIGITAL_TCE FROM DOCUMENTOS_RTF WHERE ID_DOC = 401")).toStdString(),
              "PLICATA_202603_00123.DOC");
}

// The minute numbers: the registration minutes write the number as read, bid 41's
// malformed "123/2026" as it is (with its warning), and bid 40's short minute "123" goes
// as "123" in the minute file, its item file and its participants' file alike, so the
// court finds the minute the participants name. The switch set back rebuilds the
// minute file's number from its digits; the item and participant files keep it as read.
struct CasoNumeroAta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* ata41;
    int ata40NaAta;
};

class Licitacao2020NumeroAta : public Licitacao2020, public ::testing::WithParamInterface<CasoNumeroAta>
{};

TEST_P(Licitacao2020NumeroAta, MinuteNumbersAsTheLayoutWritesThem)
{
    const CasoNumeroAta& c = GetParam();
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("atas.sql"));
    executar(QStringLiteral("UPDATE CADLIC SET CONTROLE_ATA_RP = '123' WHERE DB = 3 AND NUMLIC = 40"));
    TDmArqs2020Alterado::mudanca = c.mudanca;
    rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome), {QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO"),
                                                             QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
                                                             QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")});
    const QByteArray atas = arquivo("PROC_LICIT_ATA_REGISTRO_PRECO");
    const QByteArray ata41
        = QByteArray("PLICATA_NumAta=\"") + QByteArray(c.ata41) + QByteArray("\" PLICATA_DataAssinatura=\"29/02/2024\"");
    EXPECT_EQ(atas.count(ata41), 1) << atas.toStdString();
    EXPECT_TRUE(codigos().contains(QStringLiteral("PROC_LICIT_ATA_REGISTRO_PRECO.00002"))) << codigos().toStdString();
    const QByteArray ata40 = "PLIC_Numero=\"00000000040/2026\"";
    const QByteArray numero40 = "PLICATA_NumAta=\"123\"";
    const auto linhas = [&](const QByteArray& xml, const QByteArray& numero) {
        int n = 0;
        for (const QByteArray& linha : xml.split('<'))
            if (linha.contains(ata40) && linha.contains(numero))
                ++n;
        return n;
    };
    EXPECT_EQ(linhas(atas, numero40), c.ata40NaAta) << atas.toStdString();
    const QByteArray itens = arquivo("PROC_LICIT_ATA_REG_PRECO_ITEM");
    EXPECT_EQ(linhas(itens, numero40), 1) << itens.toStdString();
    const QByteArray participantes = arquivo("PARTICIP_ATA_REG_PRECO_ITEM");
    EXPECT_EQ(linhas(participantes, numero40), 1) << participantes.toStdString();
    EXPECT_EQ(linhas(participantes, "PLICATA_NumAta=\"00123\""), 0) << participantes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Numeros, Licitacao2020NumeroAta,
                         ::testing::Values(CasoNumeroAta{"ano2020", {}, "123/2026", 1},
                                           CasoNumeroAta{"reconstruido",
                                                         [](TAnoLayout& v) { v.familias.licitacao.ataNumeroComoLido = false; },
                                                         "00001232026/0000", 0}),
                         [](const ::testing::TestParamInfo<CasoNumeroAta>& i) { return std::string(i.param.nome); });

// The minute items' lot: bid 40 (not awarded globally) gets a second item, under lot 3,
// its first item under lot `loteItem1`. The lot lookup judges by the bid's first item:
// with a first item under lot 1 the second goes as lot 3 in both minute-item files, with
// a first item without lot (0) as lot 0. With the switch set back each file sends the
// item's own lot, 3.
struct CasoLoteAta
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* loteItem1;
    const char* loteItens;
    const char* loteParticipantes;
};

class Licitacao2020LoteAta : public Licitacao2020, public ::testing::WithParamInterface<CasoLoteAta>
{};

TEST_P(Licitacao2020LoteAta, MinuteItemsTakeTheLotOfTheLookup)
{
    const CasoLoteAta& c = GetParam();
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("atas.sql"));
    executar(QStringLiteral("UPDATE CADPROLIC SET LOTELIC = '%1' WHERE DB = 3 AND NUMLIC = 40 AND ITEM = 1")
                 .arg(QString::fromLatin1(c.loteItem1)));
    executar(QStringLiteral("INSERT INTO CADPROLIC (DB, NUMLIC, LOTELIC, ITEM, CADPRO, QUAN1, VAMED1) "
                            "VALUES (3, 40, 3, 2, 'P1', 4, 5)"));
    executar(
        QStringLiteral("INSERT INTO CADPRO_STATUS (DB, NUMLIC, SESSAO, ITEMP, ITEM, ACEITO) VALUES (3, 40, 1, 2, 2, 'S')"));
    executar(QStringLiteral("INSERT INTO CADPRO_FINAL (DB, NUMLIC, ULT_SESSAO, CODIF, ITEMP, SUBEM, VATOF) "
                            "VALUES (3, 40, 1, 900, 2, '1', 20)"));
    TDmArqs2020Alterado::mudanca = c.mudanca;
    rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome), {QStringLiteral("PROC_LICIT_ATA_REG_PRECO_ITEM"),
                                                             QStringLiteral("PARTICIP_ATA_REG_PRECO_ITEM")});
    for (const auto& [tag, esperado] : {std::pair{"PROC_LICIT_ATA_REG_PRECO_ITEM", c.loteItens},
                                        std::pair{"PARTICIP_ATA_REG_PRECO_ITEM", c.loteParticipantes}}) {
        const QByteArray lote
            = QByteArray("PLICLOTE_NumeroLote=\"") + QByteArray(esperado) + QByteArray("\" IPLIC_NumeroItem=\"2\"");
        const QByteArray xml = arquivo(tag);
        int encontrados = 0;
        for (const QByteArray& linha : xml.split('<'))
            if (linha.contains("PLIC_Numero=\"00000000040/2026\"") && linha.contains(lote))
                ++encontrados;
        EXPECT_EQ(encontrados, 1) << tag << xml.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Lotes, Licitacao2020LoteAta,
                         ::testing::Values(CasoLoteAta{"ano2020", {}, "1", "3", "3"},
                                           CasoLoteAta{"ano2020PrimeiroSemLote", {}, "0", "0", "0"},
                                           CasoLoteAta{"loteDoItem",
                                                       [](TAnoLayout& v) { v.familias.licitacao.lotesAtaPelaBusca = false; },
                                                       "0", "3", "3"}),
                         [](const ::testing::TestParamInfo<CasoLoteAta>& i) { return std::string(i.param.nome); });

// The item participations of bid 31, rectified on 07/03 (its own date 01/03): the 2020
// layout keys them by the bid's date and situation 1; the switch set back, by the
// rectification's date and situation 2.
struct CasoParticipacaoRetificada
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* chave;
};

class Licitacao2020ParticipacaoRetificada : public Licitacao2020,
                                            public ::testing::WithParamInterface<CasoParticipacaoRetificada>
{};

TEST_P(Licitacao2020ParticipacaoRetificada, ItemParticipationsOfARectifiedBid)
{
    const CasoParticipacaoRetificada& c = GetParam();
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("participacao.sql"));
    TDmArqs2020Alterado::mudanca = c.mudanca;
    rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome), {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    const QByteArray xml = arquivo("PARTICIPACAO_PROC_LICIT_ITEM");
    EXPECT_EQ(xml.count("PLIC_Numero=\"00000000031/2026\""), 1) << xml.toStdString();
    const QByteArray chave = QByteArray("PLIC_Numero=\"00000000031/2026\" MLIC_Codigo=\"13\" ").append(c.chave);
    EXPECT_EQ(xml.count(chave), 1) << xml.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Retificacao, Licitacao2020ParticipacaoRetificada,
    ::testing::Values(CasoParticipacaoRetificada{"ano2020", {}, R"(PLIC_Data="01/03/2026" PLIC_Situacao="1")"},
                      CasoParticipacaoRetificada{
                          "pelaRetificacao",
                          [](TAnoLayout& v) { v.familias.licitacao.participacaoItemSemRetificacao = false; },
                          R"(PLIC_Data="07/03/2026" PLIC_Situacao="2")"}),
    [](const ::testing::TestParamInfo<CasoParticipacaoRetificada>& i) { return std::string(i.param.nome); });

// A public call of modality IE01 (bid 32 made IE01): the 2020 layout counts only DIS1 and
// INE9 as public calls, so its two proposals are not sent; the switch set back sends them.
TEST_F(Licitacao2020, AnIE01PublicCallSendsNoItemParticipation)
{
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("participacao.sql"));
    executar(QStringLiteral("UPDATE CADLIC SET MODLIC = 'IE01' WHERE DB = 3 AND NUMLIC = 32"));
    const QByteArray bid32 = "PLIC_Numero=\"00000000032/2026\"";
    rodar(QStringLiteral("ano2020"), {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    const QByteArray ano2020 = arquivo("PARTICIPACAO_PROC_LICIT_ITEM");
    EXPECT_EQ(ano2020.count(bid32), 0) << ano2020.toStdString();
    // Bid 30's proposals are sent as ever: item 1's two and the revoked item 2's (only a failed item has none).
    EXPECT_EQ(ano2020.count("PLIC_Numero=\"00000000030/2026\""), 3) << ano2020.toStdString();
    TDmArqs2020Alterado::mudanca = [](TAnoLayout& v) { v.familias.licitacao.chamadaPublicaComIE01 = true; };
    rodar<TDmArqs2020Alterado>(QStringLiteral("comIE01"), {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    const QByteArray comIE01 = arquivo("PARTICIPACAO_PROC_LICIT_ITEM");
    EXPECT_EQ(comIE01.count(bid32), 2) << comIE01.toStdString();
}

// Bid 32's public call: 900's result on item 2 (cost centre 1) has no share of its own and takes
// its quota for that bid item, 6 for 60.00 (unit 10.0000); its quota line of the same product and
// item for cost centre 2 (4 for 40.00) is not added.
TEST_F(Licitacao2020, APublicCallsQuotaIsThatOfTheBidItemsCostCentre)
{
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("participacao.sql"));
    rodar(QStringLiteral("cota"), {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    const QByteArray xml = arquivo("PARTICIPACAO_PROC_LICIT_ITEM");
    QList<QByteArray> registros;
    for (const QByteArray& r : xml.split('<'))
        if (r.contains("PLIC_Numero=\"00000000032/2026\"") && r.contains("IPLIC_NumeroItem=\"2\""))
            registros << r;
    ASSERT_EQ(registros.size(), 1) << xml.toStdString();
    EXPECT_TRUE(registros.first().contains("PCPLIC_QuantidadeCotada=\"6.00\"")) << registros.first().toStdString();
    EXPECT_TRUE(registros.first().contains("PCPLIC_ValorUnitarioCotado=\"10.0000\" PCPLIC_ValorCotado=\"60.00\""))
        << registros.first().toStdString();
}

// Winner and qualification of bid 30's proposals: the 2020 layout takes them from the final
// proposal (only a winner qualifies, the session's participant row read as active and
// qualified when missing), so 901's price of 0 on item 1 is neither, and 902's win on the
// revoked item 2 stays a qualified win. The switch set back: the revoked item without
// winner.
struct CasoMarcasParticipacao
{
    const char* nome;
    std::function<void(TAnoLayout&)> mudanca;
    const char* marcas901;
    const char* marcas902;
};

class Licitacao2020MarcasParticipacao : public Licitacao2020, public ::testing::WithParamInterface<CasoMarcasParticipacao>
{};

TEST_P(Licitacao2020MarcasParticipacao, WinnerAndQualificationOfTheItemParticipations)
{
    const CasoMarcasParticipacao& c = GetParam();
    carregar(scriptFamilia("licitacao.sql"));
    carregar(scriptFamilia("participacao.sql"));
    TDmArqs2020Alterado::mudanca = c.mudanca;
    rodar<TDmArqs2020Alterado>(QString::fromLatin1(c.nome), {QStringLiteral("PARTICIPACAO_PROC_LICIT_ITEM")});
    const QByteArray xml = arquivo("PARTICIPACAO_PROC_LICIT_ITEM");
    const auto linhas = [&xml](const QByteArray& marcas) {
        int n = 0;
        for (const QByteArray& linha : xml.split('<'))
            if (linha.contains("PLIC_Numero=\"00000000030/2026\"") && linha.contains(marcas))
                ++n;
        return n;
    };
    EXPECT_EQ(linhas(R"(IPLIC_NumeroItem="1" PLIC_SituacaoPLS="5" PLIC_DataSituacaoPLS="09/03/2026" )"
                     R"(CG_Identificacao="11.111.111/0001-11" PCPLIC_Vencedor="S" PCPLIC_Habilitado="S")"),
              1)
        << xml.toStdString();
    if (c.marcas901) {
        EXPECT_EQ(linhas(QByteArray(R"(IPLIC_NumeroItem="1" PLIC_SituacaoPLS="5" PLIC_DataSituacaoPLS="09/03/2026" )"
                                    R"(CG_Identificacao="22.222.222/0001-22" )")
                             .append(c.marcas901)),
                  1)
            << xml.toStdString();
    }
    EXPECT_EQ(linhas(QByteArray(R"(IPLIC_NumeroItem="2" PLIC_SituacaoPLS="5" PLIC_DataSituacaoPLS="09/03/2026" )"
                                R"(CG_Identificacao="33.333.333/0001-33" )")
                         .append(c.marcas902)),
              1)
        << xml.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Marcas, Licitacao2020MarcasParticipacao,
                         ::testing::Values(CasoMarcasParticipacao{"ano2020",
                                                                  {},
                                                                  R"(PCPLIC_Vencedor="N" PCPLIC_Habilitado="N")",
                                                                  R"(PCPLIC_Vencedor="S" PCPLIC_Habilitado="S")"},
                                           CasoMarcasParticipacao{"pelosLances",
                                                                  [](TAnoLayout& v) {
                                                                      v.familias.licitacao.participacaoItemMarcasDaProposta
                                                                          = false;
                                                                  },
                                                                  nullptr, R"(PCPLIC_Vencedor="N" PCPLIC_Habilitado="N")"}),
                         [](const ::testing::TestParamInfo<CasoMarcasParticipacao>& i) { return std::string(i.param.nome); });

// The families' allocation sample with budget line 2 without its destination of resources: the 2020
// check column is null only when the item's request names no allocation (no FICHA), so bid 11's item
// alone is reported and line 2 is sent with the parts it has; with 2021's value (null when any part
// of the allocation is) bid 10's and bid 13's rows on line 2 would be reported too.
TEST(Licitacao2020Dotacao, OnlyAnItemWithoutAllocationIsReported)
{
    licitacaoanoseguinte::ConferirDotacaoSemDestinacao<TAnoDoValor<Ano2020>, TDmArqs2020Alterado>(
        "2020", "2021's value", [](TAnoLayout& v) { v.familias.licitacao.dotacaoVerificaSoAFicha = false; },
        "00000000011/2026-17", "00000000010/2026-13 00000000011/2026-17 00000000010/2026-06",
        R"(PLIC_Numero="00000000010/2026" MLIC_Codigo="13" )");
}

// Bid 10 of the families' sample with a fourth item whose product is not registered (2 x 5.00): the
// 2020 estimate sums every item row of the bid, 111.70; with 2021's value only the items of
// registered products, as the bid's item query joins them, 101.70.
TEST(Licitacao2020Abertura, TheEstimateSumsEveryItemRowOfTheBid)
{
    licitacaoanoseguinte::ConferirEstimativa<TAnoDoValor<Ano2020>, TDmArqs2020Alterado>(
        "2020", "2021's value", [](TAnoLayout& v) { v.familias.licitacao.estimativaSoProdutosCadastrados = true; },
        "'P9', 2, 5", R"(PLIC_ValorEstimado="111.70")", R"(PLIC_ValorEstimado="101.70")");
}

// With 2021's value, bid 10's products P1 and P2 registered twice each and the fourth item
// unregistered: a product is one however many times the register holds it, so the estimate
// stays 101.70 (an item read once per register row would have its quantity and its price
// summed twice).
TEST(Licitacao2020Abertura, AProductRegisteredTwiceCountsOnceInTheEstimate)
{
    const auto mudanca = [](TAnoLayout& v) { v.familias.licitacao.estimativaSoProdutosCadastrados = true; };
    QString erro;
    const QByteArray r = teste2024::AberturaComQuartoItem<TAnoDoValor<Ano2020>, TDmArqs2020Alterado>(
        erro, mudanca, "'P9', 2, 5",
        {QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1) VALUES (3, 'P1', 'PAPEL A4 OUTRO')"),
         QStringLiteral("INSERT INTO CADEST (DB, CADPRO, DISC1) VALUES (3, 'P2', 'CANETA OUTRA')")});
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_TRUE(r.contains(R"(PLIC_ValorEstimado="101.70")")) << r.toStdString();
}

// The demo of 2020: the immediate-send load of 10/03 writes the bid files of every bid
// of that date, the one already sent (700) among them, and leaves the bids' marks as
// they were.
TEST(Licitacao2020Demo, TheImmediateSendLoadWritesEveryBidOfTheDateAndMarksNone)
{
    fbtest::TempDatabase db;
    cargasdemo::AplicarDemo(db, 2020);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    const TAnoLayout& v = Ano2020();
    ASSERT_TRUE(cargasdemo::RodarCargaDaDemo<TAnoDoValor<Ano2020>>(
        rodada, db.params(), v.despacho, demo2025::Carga{TiposCarga::EnvioImediato, "00"},
        {2020, {}, QStringList(v.naoEscritos.cbegin(), v.naoEscritos.cend())}, pasta.path()))
        << rodada.achados().join(QLatin1Char('\n')).toStdString();
    QStringList comLinhas;
    for (const TItemDespacho& i : v.despacho.value(TiposCarga::EnvioImediato))
        if (cargasdemo::LinhasDoArquivo(rodada, i.tag) > 0)
            comLinhas << i.tag + QLatin1Char('=') + QString::number(cargasdemo::LinhasDoArquivo(rodada, i.tag));
    std::cout << "Ime 10.03.2020: " << comLinhas.join(QLatin1Char(' ')).toStdString() << std::endl;
    for (const char* tag : {"PROCESSO_LICITATORIO", "PROC_LICIT_ABERTURA_RETIFIC", "PROCESSO_LICITATORIO_DOTACAO",
                            "PROCESSO_LICITATORIO_DOCUMENTO", "ITEM_PROC_LICIT"})
        EXPECT_TRUE(rodada.arquivo(QString::fromLatin1(tag) + QStringLiteral(".XML")).contains("00000000700/2020")) << tag;
    fb::Attachment att(db.params());
    TBaseGeracaoFb base(att);
    QStringList enviadas;
    for (const QList<QVariant>& linha :
         base.Consultar(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' ORDER BY NUMLIC")).linhas)
        enviadas << TextoDoValor(linha.value(0));
    EXPECT_EQ(enviadas.join(QLatin1Char(' ')).toStdString(), "1 700");
}

} // namespace

} // namespace teste_licitacao2020
