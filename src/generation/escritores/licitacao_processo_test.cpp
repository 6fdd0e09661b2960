// The process files of the 2026 layout on the family's fixture: the process,
// its commission and members, the files' variants, allocations and demanding
// organs, the situation past the opening and the bid documents with their counter.
#include "support/licitacaofamiliateste.h"
#include "generation/framework/errogeracao.h"
#include "generation/escritores/licitacao.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_licitacao_processo {

using licitacaofamilia::ArquivosProcesso;
using licitacaofamilia::Licitacao2026;

namespace {

// ---- The immediate-send load on the family's fixture -----------------------------

TEST_F(Licitacao2026, ProcessCommissionAndMembersMatchTheGoldens)
{
    rodar("envio", ArquivosProcesso);
    const QStringList esperados = {
        QStringLiteral("COMISSAO_PROC_LICIT.00001|E|COMISSAO_PROC_LICIT|2|Número da Portaria \"S/N\" da Comissão de "
                       "Licitação não contém dígitos e é necessário."),
        QStringLiteral("MEMBRO_COMISSAO_PROC_LICIT.00001|E|MEMBRO_COMISSAO_PROC_LICIT|4|Número da Portaria \"S/N\" da "
                       "Comissão de Licitação não contém dígitos e é necessário."),
        QStringLiteral("PROCESSO_LICITATORIO.00001|E|PROCESSO_LICITATORIO|2|Cód. da Unidade Gestora \"carona\" não "
                       "informado."),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("PROCESSO_LICITATORIO.00001")) {
            EXPECT_EQ(r.solucao.toStdString(),
                      "Licitação: 000011/2026 - Modalidade: 17 Complete em Quelmar > Configurações > Lançamento Manual "
                      "> 14.Licitação > 14.02 - Código TCE para Carona, para o fornecedor: 500");
        }

    for (const QString& tag : ArquivosProcesso)
        conferirGabarito(tag);
    // The act's PDF beside the files, byte for byte; partition 4's is not exported.
    EXPECT_EQ(ler(saida + QStringLiteral("CMPLIC_202603_00001.PDF")), QByteArray("%PDF-1.4\ncomissao"));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("CMPLIC_202603_00009.PDF")));

    // The load marks sent exactly the bids its files reported (and the one sent before).
    EXPECT_EQ(coluna(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' ORDER BY NUMLIC"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "10 11 12 13 14 15 19");
}

// Variants of the fixture, each for one file: rows, lines the file must hold
// and the codes of the findings in run order.
struct Variante
{
    const char* nome;
    const char* sql; // change before the run (or nullptr)
    const char* entidade;
    const char* arquivo;
    int linhas;
    QStringList contem;
    QStringList codigos;
    const char* script = nullptr; // fixtures of the family's folder loaded first, in order
};

void PrintTo(const Variante& v, std::ostream* os)
{
    *os << v.nome;
}

class Licitacao2026Variante : public Licitacao2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Licitacao2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.script)
        for (const QString& script : QString::fromLatin1(v.script).split(QLatin1Char(' ')))
            carregar(script.toLatin1().constData());
    if (v.sql)
        for (const QString& comando : QString::fromUtf8(v.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            executar(comando);
    rodar(v.nome, {QString::fromLatin1(v.arquivo)}, v.entidade);
    const QByteArray conteudo = arquivo(v.arquivo);
    EXPECT_EQ(conteudo.count("<ROW "), v.linhas) << conteudo.toStdString();
    for (const QString& linha : v.contem)
        EXPECT_TRUE(conteudo.contains(linha.toUtf8())) << linha.toStdString() << "\n" << conteudo.toStdString();
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), v.codigos.join(QLatin1Char(' ')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Licitacao2026Variante,
    ::testing::Values(
        // Bids numbered by hand: the court number, else the process's own number.
        Variante{"numeroManual",
                 "UPDATE CADCLI SET ZOVEV_NUMLIC = 'M' WHERE DB = 3;"
                 "UPDATE CADLIC SET ESPECIETCE_NRO = '77' WHERE NUMLIC = 10;"
                 "UPDATE CADLIC SET NUMPRO = 5 WHERE NUMLIC = 13",
                 "1",
                 "PROCESSO_LICITATORIO",
                 6,
                 {R"(<ROW PLIC_Numero="00000000077/2026" MLIC_Codigo="13" )",
                  R"(<ROW PLIC_Numero="00000000005/2026" MLIC_Codigo="06" )",
                  R"(<ROW PLIC_Numero="00000000000/2026" MLIC_Codigo="17" )"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // Every entity: entity 2's bid joins, with its own CNPJ; partition 4's does not.
        Variante{"todasEntidades",
                 nullptr,
                 "0",
                 "PROCESSO_LICITATORIO",
                 6,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" CG_IdentificAutorProjeto="22.222.222/0001-22" )"
                  R"(PLIC_IdPNCP="22222222000122-1-000000/2026" PLIC_AmparoLegal="0"/>)"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // Entity 2's bid runs commission 3: every entity reports it, once.
        Variante{"comissaoTodasEntidades",
                 nullptr,
                 "0",
                 "COMISSAO_PROC_LICIT",
                 3,
                 {R"(<ROW CMPLIC_NumPortaria="00000000077/2026" CMPLIC_DataPortaria="11/02/2026"/>)"},
                 {"COMISSAO_PROC_LICIT.00001"}},
        // An entity without CNPJ: zeros in the control number, no author CNPJ.
        Variante{"semCnpj",
                 "UPDATE CADCLI SET CGC = NULL WHERE DB = 3 AND EMPRESA = 1",
                 "1",
                 "PROCESSO_LICITATORIO",
                 5,
                 {R"(<ROW PLIC_Numero="00000000010/2026" MLIC_Codigo="13" PLIC_IdPNCP="00000000000000-1-000015/2026" )"},
                 {"PROCESSO_LICITATORIO.00001"}},
        // The managing organ with its court unit code: written, no finding. Not an
        // adhesion: participation 1 and no unit code.
        Variante{"caronaComUnidade",
                 "UPDATE DESFOR SET CODIGO_SAE = '1110001' WHERE DB = 3 AND CODIF = 500",
                 "1",
                 "PROCESSO_LICITATORIO",
                 5,
                 {R"(PLIC_TipoParticipacao="2" PLIC_CodigoTCEUGCarona="1110001" PLIC_IdPNCP=)"},
                 {}},
        Variante{"caronaParticipante",
                 "UPDATE CADLIC SET CARONA = 'N' WHERE NUMLIC = 11",
                 "1",
                 "PROCESSO_LICITATORIO",
                 5,
                 {R"(PLIC_NUMATA="00000000007/2025" PLIC_TipoParticipacao="1" PLIC_IdPNCP=)"},
                 {}},
        // The members alone: the commission file is not in the folder.
        Variante{"membrosSemComissao",
                 nullptr,
                 "1",
                 "MEMBRO_COMISSAO_PROC_LICIT",
                 4,
                 {},
                 {"VALIDA_CHAVE.00001", "VALIDA_CHAVE.00001", "VALIDA_CHAVE.00001", "MEMBRO_COMISSAO_PROC_LICIT.00001",
                  "VALIDA_CHAVE.00001"}},
        // A PDF name that is not a plain file name of the folder is refused, the record kept.
        Variante{"pdfNomeInseguro",
                 "UPDATE COMISSAO SET NOME_ARQDIGITAL_TCE = '../CMPLIC_00001.PDF' WHERE PK_COMISSAO = 1",
                 "1",
                 "COMISSAO_PROC_LICIT",
                 2,
                 {R"(CMPLIC_NomeArqPDF="../CMPLIC_00001.PDF"/>)"},
                 {"COMISSAO_PROC_LICIT.00002", "COMISSAO_PROC_LICIT.00001"}},
        // Every bid of the date already sent: no rows.
        Variante{"tudoEnviado", "UPDATE CADLIC SET ENVIOTCE = 'S' WHERE DB = 3", "1", "PROCESSO_LICITATORIO", 0, {}, {}}),
    [](const ::testing::TestParamInfo<Variante>& i) { return std::string(i.param.nome); });

// The findings of the item file written alone: its unit warnings on bid 10's item
// 2, and a missing parent file for every record (and for the lot of each item of
// bid 13): `depois` parent warnings follow the unit warnings.
QStringList achadosItens(int depois)
{
    QStringList l = {QStringLiteral("VALIDA_CHAVE.00001"), QStringLiteral("ITEM_PROC_LICIT.00001"),
                     QStringLiteral("ITEM_PROC_LICIT.00002")};
    for (int i = 0; i < depois; ++i)
        l << QStringLiteral("VALIDA_CHAVE.00001");
    return l;
}

// The items, lots and decisions on the items fixture, one file per case.
INSTANTIATE_TEST_SUITE_P(
    Itens, Licitacao2026Variante,
    ::testing::Values(
        Variante{"semLicitacaoPorLote",
                 "UPDATE CADLIC SET DISCR7 = NULL WHERE NUMLIC = 13",
                 "1",
                 "PROC_LICIT_LOTE",
                 0,
                 {},
                 {"PROC_LICIT_LOTE.00001"},
                 "itens.sql"},
        Variante{"semItens", "DELETE FROM CADPROLIC", "1", "ITEM_PROC_LICIT", 0, {}, {"ITEM_PROC_LICIT.00003"}, "itens.sql"},
        // Not a price registration: neither adhesion quantity; a keyed maximum of 2.
        Variante{"semRegistroPreco",
                 "UPDATE CADLIC SET REGISTROPRECO = 'N' WHERE NUMLIC = 10",
                 "1",
                 "ITEM_PROC_LICIT",
                 8,
                 {R"(IPLIC_ValEstimado="100.00" IPLIC_ItemMicroEmpresa="S" UNDFRN_CODIGO="12"/>)"},
                 achadosItens(10),
                 "itens.sql"},
        Variante{"maximoAdesoes",
                 "UPDATE CADLIC SET QTDEMAXADESOES = 2 WHERE NUMLIC = 10",
                 "1",
                 "ITEM_PROC_LICIT",
                 8,
                 {R"(IPLIC_ValEstimado="100.00" IPLIC_QtdeGerenciadorParticip="7" IPLIC_QtdeCarona="6" )"},
                 achadosItens(10),
                 "itens.sql"},
        // Rectified without a date: situation 2 and no date.
        Variante{"retificadaSemData",
                 "UPDATE CADLIC SET DTRETIF = NULL WHERE NUMLIC = 12",
                 "1",
                 "ITEM_PROC_LICIT",
                 8,
                 {R"(<ROW PLIC_Numero="00000000012/2026" MLIC_Codigo="50" PLIC_Situacao="2" PLICLOTE_NumeroLote="0" )"},
                 achadosItens(10),
                 "itens.sql"},
        // Every entity: entity 2's bid joins; partition 4's does not.
        Variante{"todasEntidades",
                 nullptr,
                 "0",
                 "ITEM_PROC_LICIT",
                 9,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" PLIC_Data="01/03/2026" PLIC_Situacao="1" )"
                  R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" TIPL_CODIGO="123456" IPLIC_Quantidade="9.00" )"
                  R"(IPLIC_ValorUnitarioEstimado="9.0000" IPLIC_ValEstimado="81.00" IPLIC_ItemMicroEmpresa="N" )"
                  R"(UNDFRN_CODIGO="12"/>)"},
                 achadosItens(11),
                 "itens.sql"},
        // Rectified and then homologated: homologation is the later situation.
        Variante{"retificadaHomologada",
                 "UPDATE CADLIC SET HOUVE_HOM = 'S', DTHOM = '2026-03-09' WHERE NUMLIC = 12",
                 "1",
                 "ITEM_PROC_LICIT_SITUACAO",
                 6,
                 {R"(<ROW PLIC_Numero="00000000012/2026" MLIC_Codigo="50" PLIC_Data="07/03/2026" PLIC_Situacao="2" )"
                  R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="1" MFRAC_Codigo="2" PLIC_SituacaoPLS="5" )"
                  R"(PLIC_DataSituacaoPLS="09/03/2026"/>)"},
                 {},
                 "itens.sql"},
        // The supplier qualified: its dispute bid settles the undecided item 2, no record.
        Variante{
            "lanceValido", "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3", "1", "ITEM_PROC_LICIT_SITUACAO", 5, {}, {}, "itens.sql"},
        // Only the written proposal (round 0): the item is not settled, decision 2.
        Variante{"somentePropostaEscrita",
                 "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3; UPDATE CADPRO_LANCE SET RODADA = 0 WHERE DB = 3",
                 "1",
                 "ITEM_PROC_LICIT_SITUACAO",
                 6,
                 {R"(PLICLOTE_NumeroLote="0" IPLIC_NumeroItem="2" MFRAC_Codigo="2" )"},
                 {},
                 "itens.sql"},
        // A supplier disqualified in the session: its bid never counts.
        // Every entity: entity 2's awarded item is subcontracted too.
        Variante{"subcontratacaoTodasEntidades",
                 nullptr,
                 "0",
                 "SUBCONTRATACAO_PROC_LICIT",
                 3,
                 {R"(<ROW PLIC_Numero="00000000017/2026" MLIC_Codigo="12" PLIC_Data="01/03/2026" PLIC_Situacao="1" )"
                  R"(PLICLOTE_NumeroLote="0" CG_Identificacao="99.888.777/0001-66" IPLIC_NumeroItem="1" )"
                  R"(SPLI_IdentifSubcontratado="99888777000166" SPLI_ValorSubcontratacao="99.00" )"
                  R"(SPLI_PercentualSubcontratacao="0.00"/>)"},
                 QStringList(4, QStringLiteral("VALIDA_CHAVE.00001")),
                 "itens.sql participantes.sql"},
        Variante{"fornecedorInabilitadoNaSessao",
                 "UPDATE PROLICS SET HABILITADO = NULL WHERE DB = 3;"
                 "INSERT INTO PROLICS (DB, NUMLIC, SESSAO, CODIF, HABILITADO) VALUES (3, 10, 2, 800, 'N')",
                 "1",
                 "ITEM_PROC_LICIT_SITUACAO",
                 6,
                 {},
                 {},
                 "itens.sql"}),
    [](const ::testing::TestParamInfo<Variante>& i) { return std::string(i.param.nome); });

TEST_F(Licitacao2026, MissingSendDateStopsTheRunWithTheFormsMessage)
{
    try {
        rodar("semData", {QStringLiteral("PROCESSO_LICITATORIO")}, "1", "");
        FAIL() << "the run went on without a send date";
    } catch (const ErroGeracao& e) {
        EXPECT_EQ(e.mensagem().toStdString(), "Para Carga de Envio Imediato, necessário indicar a licitação !");
    }
    EXPECT_TRUE(coluna(QStringLiteral("SELECT NUMLIC FROM CADLIC WHERE ENVIOTCE = 'S' AND NUMLIC <> 15")).isEmpty());
}

// ---- Allocations and demanding organs of the bids' items -------------------------

TEST_F(Licitacao2026, AllocationsAndOrgansMatchTheGoldens)
{
    const QStringList arquivos = {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROC_LICIT_ORGAO_DEMANDANTE"),
                                  QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")};
    rodar("orcamento", arquivos);
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro + QLatin1Char('|') + QString::number(r.linha);
    // The parent file is written first in the load: no parent warnings.
    EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(),
              "PROCESSO_LICITATORIO.00001|2 PROCESSO_LICITATORIO_DOTACAO.00001|3");
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro == QLatin1String("PROCESSO_LICITATORIO_DOTACAO.00001")) {
            EXPECT_TRUE(r.solucao.startsWith(QStringLiteral("Licitação: '00000000011/2026' - Modalidade: '17'. Verifique")))
                << r.solucao.toStdString();
        }
    for (const char* a : {"PROC_LICIT_ORGAO_DEMANDANTE", "PROCESSO_LICITATORIO_DOTACAO"})
        conferirGabarito(QString::fromLatin1(a));
}

TEST_F(Licitacao2026, AllocationCodeFollowsTheUnitAndDetailOptions)
{
    struct Caso
    {
        const char* nome;
        const char* sql;
        QMap<QString, QString> valores;
        int linhas;
        const char* contem;
    };
    const Caso casos[] = {
        {"unidadeADireita",
         nullptr,
         {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}},
         4,
         R"(DOT_CodigoResumido="02.010.04.122.0001.20001.3.3.90.30.01.1.500.1001000")"},
        {"nivelModalidade",
         "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3",
         {},
         4,
         R"(DOT_CodigoResumido="02.001.04.122.0001.20001.3.3.90.00.00.1.500.1001000")"},
        // A sale has no allocation record.
        {"leilao",
         "UPDATE CADLIC SET ESPECIETCE = '07' WHERE NUMLIC = 13",
         {},
         3,
         R"(DOT_CodigoResumido="03.002.12.361.0002.20099.4.4.90.52.00.1.540.1500000")"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.sql)
            executar(QString::fromLatin1(c.sql));
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato,
                                QStringLiteral("1"),
                                QStringLiteral("03"),
                                {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")}};
        p.valores = c.valores;
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
        const QByteArray conteudo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"));
        EXPECT_EQ(conteudo.count("<ROW "), c.linhas) << conteudo.toStdString();
        EXPECT_TRUE(conteudo.contains(c.contem)) << conteudo.toStdString();
        // Each run marks the bids sent; the next case starts from them unsent and
        // from the fixture's level of detail.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
        executar(QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = NULL WHERE DB = 3"));
    }
}

// An item line takes no allocation when no request of its number, or one of the
// requests of its number, lacks the line's item: the bid is reported, with a record
// of an empty allocation, beside the allocations its other lines have.
TEST_F(Licitacao2026, ItemLinesWithoutTheirItemInARequestHaveNoAllocation)
{
    const QString vazia = QStringLiteral(".0...........000.0000000");
    const QString ficha1 = QStringLiteral("02.001.04.122.0001.20001.3.3.90.30.01.1.500.1001000");
    const QString ficha2 = QStringLiteral("03.002.12.361.0002.20099.4.4.90.52.00.1.540.1500000");
    const QString lic10 = QStringLiteral("00000000010/2026|13|");
    const QString lic11 = QStringLiteral("00000000011/2026|17|");
    const QString lic13 = QStringLiteral("00000000010/2026|06|");
    struct Caso
    {
        const char* nome;
        const char* sql;
        QStringList registros;
        const char* achados;
    };
    const Caso casos[] = {
        // Bid 13's line asks its request for an item the request does not have.
        {"itemForaDoPedido",
         "UPDATE CADPROLIC_DETALHE SET ITEMORC = 7 WHERE NUMLIC = 13 AND DB = 3",
         {lic10 + ficha1, lic10 + ficha2, lic11 + vazia, lic13 + vazia},
         "PROCESSO_LICITATORIO_DOTACAO.00001|3 PROCESSO_LICITATORIO_DOTACAO.00001|4"},
        // A second request 1/2026 of the entity, without items: every line of that
        // number also has no allocation from it.
        {"numeroRepetido",
         "INSERT INTO CADORC (ID_CADORC, DB, EMPRESA, NUMORC) VALUES (4, 3, 1, '1/2026')",
         {lic10 + vazia, lic10 + ficha1, lic10 + ficha2, lic11 + vazia, lic13 + vazia, lic13 + ficha2},
         "PROCESSO_LICITATORIO_DOTACAO.00001|1 PROCESSO_LICITATORIO_DOTACAO.00001|4 "
         "PROCESSO_LICITATORIO_DOTACAO.00001|5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QString::fromLatin1(c.sql));
        fbtest::PedidoGeracao p{TiposCarga::EnvioImediato,
                                QStringLiteral("1"),
                                QStringLiteral("03"),
                                {QStringLiteral("PROCESSO_LICITATORIO_DOTACAO")}};
        p.valores.insert(QStringLiteral("DTEMP"), QStringLiteral("10.03.2026"));
        rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QString::fromLatin1(c.nome));
        const QByteArray conteudo = rodada.arquivo(QStringLiteral("PROCESSO_LICITATORIO_DOTACAO.XML"));
        QStringList registros;
        static const QRegularExpression linha(
            QStringLiteral("<ROW PLIC_Numero=\"([^\"]*)\" MLIC_Codigo=\"([^\"]*)\" DOT_CodigoResumido=\"([^\"]*)\"/>"));
        for (auto it = linha.globalMatch(QString::fromUtf8(conteudo)); it.hasNext();) {
            const QRegularExpressionMatch r = it.next();
            registros << r.captured(1) + QLatin1Char('|') + r.captured(2) + QLatin1Char('|') + r.captured(3);
        }
        EXPECT_EQ(registros, c.registros) << conteudo.toStdString();
        // (the parent file is not in the run: its key warnings are left aside)
        QStringList codigos;
        for (const TRegistroLog& r : rodada.log.Registros())
            if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_DOTACAO.")))
                codigos << r.erro + QLatin1Char('|') + QString::number(r.linha);
        EXPECT_EQ(codigos.join(QLatin1Char(' ')).toStdString(), c.achados);
        // Each run marks the bids sent; the next case starts from the fixture's rows.
        executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = NULL WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
        executar(QStringLiteral("UPDATE CADPROLIC_DETALHE SET ITEMORC = 3 WHERE NUMLIC = 13 AND DB = 3"));
    }
}

// ---- Situation of the bids past their opening ------------------------------------

class Licitacao2026Situacao : public Licitacao2026
{
protected:
    void SetUp() override
    {
        Licitacao2026::SetUp();
        carregar("situacao.sql");
    }
};

TEST_F(Licitacao2026Situacao, SituationsDatesAndTotalsMatchTheGolden)
{
    rodar("situacao", {QStringLiteral("PROCESSO_LICITATORIO"), QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")});
    QStringList esperados = {QStringLiteral("PROCESSO_LICITATORIO.00001|E|PROCESSO_LICITATORIO|2|Cód. da Unidade Gestora "
                                            "\"carona\" não informado.")};
    const auto documentos = [&esperados](const QString& grupo, const char* proclic) {
        const std::pair<int, const char*> faltam[]
            = {{11, "11-Original das propostas e dos documentos da licitante (PDF)"},
               {12, "12-Atas, relatórios e deliberações da Comissão Julgadora (PDF)"},
               {14, "14-Ato de adjudicação do objeto da licitação (PDF)"},
               {15, "15-Recursos eventualmente apresentados pelos licitantes e respectivas manifestações (PDF)"}};
        for (const auto& [codigo, texto] : faltam)
            esperados << QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.000%1|A|PROCESSO_LICITATORIO_SITUACAO|0|Não existe "
                                        "o documento do tipo %2; da Licitação Nº.: %3")
                             .arg(codigo)
                             .arg(QString::fromUtf8(texto), QString::fromLatin1(proclic));
        (void)grupo;
    };
    documentos(QStringLiteral("P"), "000010/26");
    esperados << QStringLiteral("PROCESSO_LICITATORIO_SITUACAO.00001|E|PROCESSO_LICITATORIO_SITUACAO|3|Data do "
                                "Julgamento da Proposta não pode ser vazio");
    documentos(QStringLiteral("C"), "000010/26");
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    // Titles by group of modality: trading sessions and competitions.
    QStringList titulos;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_SITUACAO.0001")))
            titulos << r.descricao;
    EXPECT_EQ(titulos.value(0).toStdString(), "Documento PDF obrigatório na Homologação de Pregão não encontrado!");
    EXPECT_EQ(titulos.value(4).toStdString(), "Documento PDF obrigatório na Concorrência não encontrado!");

    // The golden, its 4 records read by the independent reader.
    conferirGabarito(QStringLiteral("PROCESSO_LICITATORIO_SITUACAO"));
    EXPECT_EQ(arquivo("PROCESSO_LICITATORIO_SITUACAO").count("<ROW "), 4);
}

TEST_F(Licitacao2026Situacao, HomologationWithoutDocumentsOfItsGroup)
{
    // A dispensation homologated with only its homologation act missing: codes 11 and 13
    // are its group's, the act's title says RTF.
    executar(QStringLiteral("UPDATE CADLIC SET ESPECIETCE = '08', CHAMADAPUB = NULL WHERE NUMLIC = 13"));
    executar(QStringLiteral("UPDATE MODELO_RTF SET CODIGO_TCE = '11' WHERE DB = 3 AND CODIGO = 2"));
    rodar("dispensa", {QStringLiteral("PROCESSO_LICITATORIO_SITUACAO")});
    QStringList achados;
    for (const TRegistroLog& r : rodada.log.Registros())
        if (r.erro.startsWith(QLatin1String("PROCESSO_LICITATORIO_SITUACAO.0001")))
            achados << r.erro + QLatin1Char('|') + r.descricao;
    EXPECT_EQ(achados.join(QLatin1Char('\n')).toStdString(),
              // bid 10 (trading session) misses 12 to 15, bid 13 (dispensation) only 13
              "PROCESSO_LICITATORIO_SITUACAO.00012|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00013|Documento RTF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00014|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00015|Documento PDF obrigatório na Homologação de Pregão não encontrado!\n"
              "PROCESSO_LICITATORIO_SITUACAO.00013|Documento RTF obrigatório na Dispensa/Inexigibilidade não encontrado!");
    // Without the parent file: a warning per record.
    int semPai = 0;
    for (const TRegistroLog& r : rodada.log.Registros())
        semPai += r.erro == QLatin1String("VALIDA_CHAVE.00001");
    EXPECT_EQ(semPai, 4);
    // Not a public call any more: its own homologated total.
    EXPECT_TRUE(arquivo("PROCESSO_LICITATORIO_SITUACAO")
                    .contains(R"(MLIC_Codigo="08" PLIC_Situacao="5" )"
                              R"(PLIC_DataSituacao="07/03/2026" )"
                              R"(PLIC_DataAdjudicacao="07/03/2026" )"
                              R"(PLIC_ValTotalHomologado="999.00"/>)"))
        << arquivo("PROCESSO_LICITATORIO_SITUACAO").toStdString();
}

namespace {

// Counts the reads of DOCUMENTOS_RTF on their way to the database.
class BaseContaDocumentos : public IBaseGeracao
{
public:
    explicit BaseContaDocumentos(IBaseGeracao& base) : m_base(base) {}
    TResultadoConsulta Consultar(const QString& sql, const QVariantList& parametros = {}) override
    {
        leiturasDocumentos += sql.contains(QLatin1String("FROM DOCUMENTOS_RTF"));
        return m_base.Consultar(sql, parametros);
    }
    void Executar(const QString& sql, const QVariantList& parametros = {}) override { m_base.Executar(sql, parametros); }
    int leiturasDocumentos = 0;

private:
    IBaseGeracao& m_base;
};

} // namespace

TEST_F(Licitacao2026Situacao, PublicationDateOfTheLatestDocumentOfACourtType)
{
    fb::Attachment att(db.params());
    TBaseGeracaoFb baseFb(att);
    BaseContaDocumentos base(baseFb);
    TRegistroEscritores registro;
    TAmbienteGeracao ambiente;
    ambiente.base = &base;
    ambiente.registro = &registro;
    ambiente.filtraDB = [](const QString& alias, const QString& conectivo) -> QString {
        return QStringLiteral(" %1 %2.DB = 3 ").arg(conectivo, alias);
    };
    const auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2026>>(ambiente);
    TDmArqs& m = *modulo;
    // Notice: 101 (published 04/03); 108 is later but never published.
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 10).toStdString(), "04/03/2026");
    // Homologation acts 102 (02/03) and 110 (09/03): the latest document.
    EXPECT_EQ(licitacao::DataPublicacaoModelo13(m, 10).toStdString(), "09/03/2026");
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 12).toStdString(), "");
    // Partition 4's notice of bid 18 is not this partition's.
    EXPECT_EQ(licitacao::DataPublicacaoModelo07(m, 18).toStdString(), "");
    // A court code given with its leading zero or without it is the same code.
    EXPECT_EQ(licitacao::DataPublicacaoModelo(m, 10, QStringLiteral("013")).toStdString(), "09/03/2026");
    EXPECT_EQ(licitacao::DataPublicacaoModelo(m, 10, QStringLiteral("7")).toStdString(), "04/03/2026");
    // The table has no index on NUMLIC: every bid and code of the file is answered from one read.
    EXPECT_EQ(base.leiturasDocumentos, 1);
}

// ---- Bid documents: court numbers, names and the counter -------------------------

class Licitacao2026Documentos : public Licitacao2026
{
protected:
    void rodarDocumentos(const char* nome)
    {
        rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
        rodar(nome, {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")});
    }

    // Number and court file name of every document, by partition and key.
    QString documentos()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || ID_DOC || '=' || COALESCE(NUMERODOCUMENTO_TCE, '-') || ',' || "
                                     "COALESCE(NOME_ARQDIGITAL_TCE, '-') FROM DOCUMENTOS_RTF ORDER BY DB, ID_DOC"))
            .join(QLatin1Char(' '));
    }

    QString contadores()
    {
        return coluna(QStringLiteral("SELECT DB || ':' || IDPESSOA || '/' || MES || '/' || ANO || '=' || ULTSEQ "
                                     "FROM PR_SEQGERENCIA WHERE TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML' "
                                     "ORDER BY DB, ANO, MES, IDPESSOA"))
            .join(QLatin1Char(' '));
    }

    QStringList arquivosPlicdoc() const
    {
        return QDir(saida).entryList({QStringLiteral("PLICDOC_*")}, QDir::Files, QDir::Name);
    }
};

TEST_F(Licitacao2026Documentos, NumbersRenamesAndCountsOnlyTheRunsDocuments)
{
    rodarDocumentos("documentos");
    const QString pastaSaida = saida;
    const QStringList esperados = {
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|1|Arquivo XML \"PROCESSO_LICITATORIO_SITUACAO\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|2|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|3|Parametrização dos "
                       "Documentos para Licitação incompleto! Código: 3"),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00002|A|PROCESSO_LICITATORIO_DOCUMENTO|3|Arquivo ") + pastaSaida
            + QStringLiteral("PLICDOC_202602_00001.PDF referente ao texto de Processo Licitatório não encontrado "
                             "(Licitação n.º 00000000011/2026)"),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00003|E|PROCESSO_LICITATORIO_DOCUMENTO|3|Tipo de Documento do TCE "
                       "não informado no código do Documento do ZEVA Nº.: 3 e é necessário."),
        QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004|E|PROCESSO_LICITATORIO_DOCUMENTO|4|Código do Tipo de "
                       "Documento não encontrado nas Tabela de Bancos do Aplic - Tipo do Documento: 99"),
        QStringLiteral("VALIDA_CHAVE.00001|A|PROCESSO_LICITATORIO_DOCUMENTO|4|Arquivo XML \"PROC_LICIT_ABERTURA_RETIFIC\" "
                       "não encontrado e é necessário para validar a integridade dos dados deste XML Filho "
                       "\"PROCESSO_LICITATORIO_DOCUMENTO.XML\""),
    };
    EXPECT_EQ(rodada.achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());

    // The golden, its 4 records read by the independent reader.
    conferirGabarito(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"));
    EXPECT_EQ(arquivo("PROCESSO_LICITATORIO_DOCUMENTO").count("<ROW "), 4);

    // Only the run's documents with a file are exported, under their new names.
    EXPECT_EQ(arquivosPlicdoc().join(QLatin1Char(' ')).toStdString(), "PLICDOC_202603_00008.RTF PLICDOC_202603_00009.PDF");
    EXPECT_EQ(ler(saida + QStringLiteral("PLICDOC_202603_00008.RTF")), QByteArray("{\\rtf1}"));
    EXPECT_EQ(ler(saida + QStringLiteral("PLICDOC_202603_00009.PDF")), QByteArray("%PDF-1.4\nedital"));

    // Entity 2's, the sent bid's, the unpublished and partition 4's documents keep what they had.
    const std::string esperadoDocumentos
        = "3:101=9,PLICDOC_202603_00009.PDF 3:102=8,PLICDOC_202603_00008.RTF 3:103=10,PLICDOC_202602_00001.PDF "
          "3:104=11,- 3:105=C5,- 3:106=E6,- 3:108=-,- 4:101=P4,ANTIGO.PDF";
    EXPECT_EQ(documentos().toStdString(), esperadoDocumentos);
    const std::string esperadoContadores = "3:5/03/2026=00007 3:10/03/2026=11 3:12/03/2026=00050 4:9/03/2026=00090";
    EXPECT_EQ(contadores().toStdString(), esperadoContadores);

    // A second run of the same send date (the bids set back to not sent, as the
    // form does when the user asks to process them again) gives the same numbers,
    // names and counter.
    executar(QStringLiteral("UPDATE CADLIC SET ENVIOTCE = 'N' WHERE NUMLIC IN (10, 11, 12, 13, 14, 19)"));
    rodarDocumentos("documentosDeNovo");
    EXPECT_EQ(arquivosPlicdoc().join(QLatin1Char(' ')).toStdString(), "PLICDOC_202603_00008.RTF PLICDOC_202603_00009.PDF");
    conferirGabarito(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO"));
    EXPECT_EQ(documentos().toStdString(), esperadoDocumentos);
    EXPECT_EQ(contadores().toStdString(), esperadoContadores);
}

struct Numeracao
{
    const char* nome;
    const char* sql;        // statements separated by ";"
    const char* documentos; // numbers of the run's documents 101 102 103 104
    const char* contador;   // the send date's counter afterwards
};

void PrintTo(const Numeracao& n, std::ostream* os)
{
    *os << n.nome;
}

class Licitacao2026Numeracao : public Licitacao2026Documentos, public ::testing::WithParamInterface<Numeracao>
{};

TEST_P(Licitacao2026Numeracao, StartsFromTheLastCounterBeforeTheSendDate)
{
    const Numeracao& n = GetParam();
    for (const QString& comando : QString::fromUtf8(n.sql).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        executar(comando);
    rodarDocumentos(n.nome);
    EXPECT_EQ(coluna(QStringLiteral("SELECT COALESCE(NUMERODOCUMENTO_TCE, '-') FROM DOCUMENTOS_RTF WHERE DB = 3 AND ID_DOC <= 104 "
                                    "ORDER BY ID_DOC"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              n.documentos);
    EXPECT_EQ(coluna(QStringLiteral("SELECT ULTSEQ FROM PR_SEQGERENCIA WHERE DB = 3 AND IDPESSOA = 10 AND MES = '03' "
                                    "AND ANO = '2026' AND TABELA = 'PROCESSO_LICITATORIO_DOCUMENTO.XML'"))
                  .join(QLatin1Char(' '))
                  .toStdString(),
              n.contador);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Licitacao2026Numeracao,
    ::testing::Values(Numeracao{"semContador", "DELETE FROM PR_SEQGERENCIA", "2 1 3 4", "4"},
                      // Partition 4's counter is not this partition's.
                      Numeracao{"soOutraParticao", "DELETE FROM PR_SEQGERENCIA WHERE DB = 3", "2 1 3 4", "4"},
                      // The latest earlier day counts, also in an earlier month.
                      Numeracao{"mesAnterior",
                                "UPDATE PR_SEQGERENCIA SET MES = '02', IDPESSOA = 28, ULTSEQ = '00020' WHERE DB = 3 AND IDPESSOA = 5;"
                                "INSERT INTO PR_SEQGERENCIA (DB, IDPESSOA, ANO, TABELA, MES, ULTSEQ) VALUES "
                                "(3, 2, '2026', 'PROCESSO_LICITATORIO_DOCUMENTO.XML', '02', '00015')",
                                "22 21 23 24", "24"},
                      // No document published: nothing numbered, the counter keeps the start.
                      Numeracao{"nadaPublicado", "DELETE FROM DOCUMENTOS_RTF_PUBLICLIC", "- - - -", "7"}),
    [](const ::testing::TestParamInfo<Numeracao>& i) { return std::string(i.param.nome); });

// A failure after the numbering keeps nothing of it: no number, name, counter,
// exported file or XML file.
TEST_F(Licitacao2026Documentos, AFailureAfterNumberingLeavesTheDatabaseAsItWas)
{
    struct Falha
    {
        const char* nome;
        QStringList sql;
        const char* mensagem;
    };
    const Falha falhas[] = {
        {"contadorRecusado",
         {QStringLiteral("CREATE EXCEPTION E_TESTE_CONTADOR 'contador recusado'"),
          QStringLiteral("CREATE TRIGGER TBI_TESTE_CONTADOR FOR PR_SEQGERENCIA BEFORE INSERT AS "
                         "BEGIN EXCEPTION E_TESTE_CONTADOR; END")},
         "Não foi possível gravar o contador dos documentos de licitação"},
        {"acimaDe99999",
         {QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '99997' WHERE DB = 3 AND IDPESSOA = 5")},
         "A numeração dos documentos de licitação passou de 99999"},
        {"contadorIlegivel",
         {QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '7A' WHERE DB = 3 AND IDPESSOA = 5")},
         "O contador dos documentos de licitação de 05/03/2026 guarda \"7A\""},
    };
    for (const Falha& f : falhas) {
        SCOPED_TRACE(f.nome);
        for (const QString& comando : f.sql)
            executar(comando);
        const QString antesDocumentos = documentos();
        const QString antesContadores = contadores();
        try {
            rodarDocumentos(f.nome);
            ADD_FAILURE() << "the run did not fail";
        } catch (const ErroGeracao& e) {
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(f.mensagem))) << e.mensagem().toStdString();
        }
        EXPECT_EQ(documentos().toStdString(), antesDocumentos.toStdString());
        EXPECT_EQ(contadores().toStdString(), antesContadores.toStdString());
        const QDir pastaRodada(QDir(pasta.path()).absoluteFilePath(QString::fromLatin1(f.nome)));
        EXPECT_TRUE(pastaRodada.entryList(QDir::Files).isEmpty())
            << pastaRodada.entryList(QDir::Files).join(' ').toStdString();
        if (QString::fromLatin1(f.nome) == QLatin1String("contadorRecusado")) {
            executar(QStringLiteral("DROP TRIGGER TBI_TESTE_CONTADOR"));
            executar(QStringLiteral("DROP EXCEPTION E_TESTE_CONTADOR"));
        }
        executar(QStringLiteral("UPDATE PR_SEQGERENCIA SET ULTSEQ = '00007' WHERE DB = 3 AND IDPESSOA = 5"));
    }
}

// Without the court's document-type table: its warning, no outlet, the file written.
TEST_F(Licitacao2026Documentos, MissingCourtTableLeavesTheOutletsEmpty)
{
    rodada.ambiente.pathAplic = pasta.path() + QStringLiteral("/semTabela/");
    rodar("semTabela", {QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO")});
    ASSERT_FALSE(rodada.log.Registros().isEmpty());
    const TRegistroLog& primeiro = rodada.log.Registros().first();
    EXPECT_EQ(primeiro.erro.toStdString(), "PROCESSO_LICITATORIO_DOCUMENTO.0000");
    EXPECT_EQ(primeiro.tipo.toStdString(), "A");
    EXPECT_TRUE(primeiro.problema.startsWith(
        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"PROC_LICIT_TIPO_DOCUMENTO.XML\", erro: \"")))
        << primeiro.problema.toStdString();
    const QByteArray conteudo = arquivo("PROCESSO_LICITATORIO_DOCUMENTO");
    EXPECT_EQ(conteudo.count("<ROW "), 4);
    EXPECT_FALSE(conteudo.contains("PLICDOC_VeicComunicacao=")) << conteudo.toStdString();
    QStringList codigos;
    for (const TRegistroLog& r : rodada.log.Registros())
        codigos << r.erro;
    EXPECT_FALSE(codigos.contains(QStringLiteral("PROCESSO_LICITATORIO_DOCUMENTO.00004")));
}

// The look-ups the bid files share across a run (the bid's first item and its lot, the
// situations and publications of the documents, the documents by id) are read by the first
// file that asks: they hold for the later files only while no file of the run adds, drops or
// changes what they read. The whole immediate send, every bid file on every fixture of the
// family, leaves those tables as they were, the documents' court number and file name apart.
TEST_F(Licitacao2026, TheTablesTheBidFilesShareAcrossTheRunAreNotChangedByIt)
{
    for (const char* script : {"abertura.sql", "atas.sql", "certidoes.sql", "itens.sql", "participacao.sql",
                               "participantes.sql", "planejamento.sql", "situacao.sql"})
        carregar(script);
    const auto lidas = [this] {
        QStringList l;
        for (const char* sql :
             {"SELECT PK_CADPROLIC || ':' || COALESCE(DB, '-') || ':' || COALESCE(NUMLIC, '-') || ':' || "
              "COALESCE(LOTELIC, '-') FROM CADPROLIC ORDER BY PK_CADPROLIC",
              "SELECT PK_MODELO_RTF || ':' || COALESCE(DB, '-') || ':' || COALESCE(CODIGO, '-') || ':' || "
              "COALESCE(SITUACAOTCE, '-') || ':' || COALESCE(CODIGO_TCE, '-') FROM MODELO_RTF ORDER BY PK_MODELO_RTF",
              "SELECT COALESCE(DB, '-') || ':' || COALESCE(NUMLIC, '-') || ':' || COALESCE(CODPUBL, '-') || ':' || "
              "COALESCE(DTPUB, '-') FROM PUBLICLIC ORDER BY 1",
              "SELECT COALESCE(DB, '-') || ':' || COALESCE(ID_DOC, '-') || ':' || COALESCE(CODIGO, '-') || ':' || "
              "COALESCE(CODPUBL, '-') FROM DOCUMENTOS_RTF_PUBLICLIC ORDER BY 1",
              "SELECT PK_DOCUMENTOS_RTF || ':' || COALESCE(DB, '-') || ':' || COALESCE(ID_DOC, '-') || ':' || "
              "COALESCE(NUMLIC, '-') || ':' || COALESCE(TIPO, '-') || ':' || COALESCE(DATADOC, '-') FROM DOCUMENTOS_RTF "
              "ORDER BY PK_DOCUMENTOS_RTF"})
            l << coluna(QString::fromLatin1(sql)).join(QLatin1Char(' '));
        return l;
    };
    const QStringList antes = lidas();
    ASSERT_EQ(antes.size(), 5);
    for (const QString& t : antes)
        ASSERT_FALSE(t.isEmpty());
    const QStringList todos = QDir(ORVEK_DADOS_TESTE("/licitacao_familia/envio/")).entryList({QStringLiteral("*.XML")});
    QStringList arquivos;
    for (const QString& nome : todos)
        arquivos << nome.chopped(4);
    ASSERT_GE(arquivos.size(), 20);
    rodada.ambiente.pathAplic = ORVEK_DADOS_TESTE("/licitacao_familia/aplic/");
    rodar("todos", arquivos);
    // The run wrote: its documents were numbered and renamed.
    EXPECT_FALSE(
        coluna(QStringLiteral("SELECT ID_DOC FROM DOCUMENTOS_RTF WHERE NOME_ARQDIGITAL_TCE STARTING WITH 'PLIC'")).isEmpty());
    const QStringList depois = lidas();
    for (int i = 0; i < antes.size(); ++i)
        EXPECT_EQ(depois.value(i).toStdString(), antes.at(i).toStdString()) << i;
}

} // namespace

} // namespace teste_licitacao_processo
