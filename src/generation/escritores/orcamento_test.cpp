// The budget and revenue files of the 2026 layout end to end on a real
// database: the planning and monthly loads on the family's fixture (two
// partitions, three entities) give hand-written goldens that the independent
// reader reads; the fixture's variants give the rows and findings each case asks for.
#include "generation/escritores/receita.h"
#include "support/familiabaseteste.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "support/servicoarquivosteste.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_orcamento {

namespace {

const QString Aplic = ORVEK_DADOS_TESTE("/orcamento_familia/aplic/");

using familiabase::Ler;

class Orcamento2026 : public familiabase::Familia2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregar(ORVEK_DADOS_TESTE("/orcamento_familia/orcamento.sql"));
    }

    // Statements separated by ";".
    void executar(const QString& sql)
    {
        fb::Attachment att(db.params());
        fb::Transaction tr(att);
        for (const QString& s : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            tr.execute(s);
        tr.commit();
    }

    void rodar(const char* nome, const QString& tipo, const char* entidade, const char* mes, const QStringList& arquivos,
               const QMap<QString, QString>& valores = {}, const QString& aplic = Aplic)
    {
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.valores = valores;
        rodada.ambiente.pathAplic = aplic;
        rodarPedido(nome, p);
    }

    QStringList achados() const { return rodada.achados(); }

    // The run's file `arquivo` is January's golden to the byte, and the independent reader
    // reads it back with `linhas` rows.
    void conferirGabaritoDeJaneiro(const QString& arquivo, int linhas)
    {
        const QByteArray gabarito = Ler(ORVEK_DADOS_TESTE("/orcamento_familia/janeiro/") + arquivo);
        ASSERT_FALSE(gabarito.isEmpty());
        EXPECT_EQ(Ler(saida + arquivo).toStdString(), gabarito.toStdString());
        const fbtest::LeituraIndependente l = fbtest::lerComLeitorIndependente(saida + arquivo);
        EXPECT_TRUE(l.ok) << l.erro.toStdString();
        EXPECT_TRUE(l.saida.contains(QStringLiteral("ROWS %1").arg(linhas))) << l.saida.toStdString();
    }

    TLogGeracao& log = rodada.log;
};

using familiabase::Carga;

class Orcamento2026Carga : public Orcamento2026, public ::testing::WithParamInterface<Carga>
{};

TEST_P(Orcamento2026Carga, WritesTheGoldenFiles)
{
    const Carga& c = GetParam();
    rodar(c.nome, c.tipo, "1", c.mes, c.arquivos);
    EXPECT_TRUE(rodada.resultado) << rodada.progresso.labTotal.join(QLatin1Char('\n')).toStdString()
                                  << rodada.progresso.sql.join(QLatin1Char('\n')).toStdString();
    conferirCarga(c, ORVEK_DADOS_TESTE("/orcamento_familia/"));
}

INSTANTIATE_TEST_SUITE_P(
    Cargas, Orcamento2026Carga,
    ::testing::Values(
        Carga{"planejamento",
              TiposCarga::PecasPlanejamento,
              "00",
              {QStringLiteral("LOA"), QStringLiteral("LOA_UG_DETALHE"), QStringLiteral("DOTACAO"),
               QStringLiteral("PREVISAO_RECEITA"), QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
               QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"),
               QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST")},
              {QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001|E|PRODUTO_UNIDADE_MEDIDA|2|Cod. da Unidade de Medida do "
                              "TCE/MT do Indicador da Ação n.º 2005 não Informado")}},
        // March: line 10's two movements are left out of the alterations (one
        // without resource type, one of an unknown type); the reduction has no law.
        // Line 10's rows by their decree's law: 31 (20/03) before 45 (15/03).
        Carga{"mensal",
              TiposCarga::CargaMensal,
              "03",
              {QStringLiteral("ALTERACAO_LOA"), QStringLiteral("DOTACAO"), QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
               QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA")},
              {QStringLiteral("ALTERACAO_LOA.00002|E|ALTERACAO_LOA|4|Tipo de Alteração do Registro de Dotação com data "
                              "\"20/03/2026\" não foi informado e é necessário."),
               QStringLiteral("ALTERACAO_LOA.00001|E|ALTERACAO_LOA|5|Tipo de Recurso do Registro de Dotação com data "
                              "\"15/03/2026\" e IE: 3 não foi informado e é necessário."),
               QStringLiteral("VERIF.LEI.00011|A|ALTERACAO_LOA|0|Lei Não Registrada: 45 Ano: 2026 Tipo: '12','15'"),
               QStringLiteral("ALTERACAO_LOA.00005|E|ALTERACAO_LOA|6|Número da Lei está em branco"),
               QStringLiteral("ALTERACAO_LOA.00003|E|ALTERACAO_LOA|6|Número da Lei não pode ser vazio quando "
                              "ALTLOA_TipoAlteracao = 1,2,3 ou 4"),
               QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001|E|LRF_ESTIMATIVA_IMPACTO|1|O nome do arquivo PDF "
                              "\"ESTIMATIVA_IMPACTO_MARCO_2026.PDF\" tem mais de 22 caracteres e não cabe no arquivo. "
                              "Sequencial n.º 2")}}),
    familiabase::PeloNome());

// Variants of the fixture, each run for one file: rows in the file, texts it
// must hold and the codes of the findings in order.
struct Variante : familiabase::Variante
{
    QMap<QString, QString> valores = {};
    QString aplic = Aplic;
};

class Orcamento2026Variante : public Orcamento2026, public ::testing::WithParamInterface<Variante>
{};

TEST_P(Orcamento2026Variante, WritesWhatTheCaseAsks)
{
    const Variante& v = GetParam();
    if (v.sql)
        executar(QString::fromUtf8(v.sql));
    rodar(v.nome, v.tipo, v.entidade, v.mes, {QString::fromLatin1(v.arquivo)}, v.valores, v.aplic);
    conferirArquivo(QString::fromLatin1(v.arquivo), v.linhas, v.contem);
    conferirCodigos(v.codigos);
}

const QString Pla = TiposCarga::PecasPlanejamento;
const QString Mes = TiposCarga::CargaMensal;
const QMap<QString, QString> UnidadeADireita = {{QStringLiteral("ZeroADireitaNaUnidade"), QStringLiteral("S")}};
const QString AplicSemNivel3 = ORVEK_DADOS_TESTE("/orcamento_familia/aplic_sem_nivel3/");
const QString AplicVazia = ORVEK_DADOS_TESTE("/orcamento_familia/mensal/");

INSTANTIATE_TEST_SUITE_P(
    Loa, Orcamento2026Variante,
    ::testing::Values(
        // No budgeted revenue: the revenue total is left out, the expense stays.
        Variante{
            "loaWithoutRevenue", "DELETE FROM RECORC WHERE DB = 3", Pla, "1", "00", "LOA", 1, {R"(LOA_TOTALDESPESA="4850.50"/>)"}, {}},
        // A budget law without number: its finding and no law in the row.
        Variante{"loaWithoutLaw",
                 "UPDATE PARAMORC SET LEI = NULL WHERE DB = 3",
                 Pla,
                 "1",
                 "00",
                 "LOA",
                 1,
                 {R"(<ROW LOA_AnoExercicio="2026" LOA_PercARO="0.00" LOA_PercCredSup="20.00")"},
                 {"VERIF.LEI.00001"}},
        Variante{"loaWithoutParameters", "DELETE FROM PARAMORC WHERE DB = 3", Pla, "1", "00", "LOA", 0, {}, {}},
        // Every entity: the same entity rows (the breakdown has no entity filter).
        Variante{"ugEveryEntity",
                 nullptr,
                 Pla,
                 "0",
                 "00",
                 "LOA_UG_DETALHE",
                 3,
                 {R"(UG_CODIGO="1111102" ORCINI_VALORDESPESA="500.00" ORCINI_VALORRECEITA="0.00")"},
                 {}},
        // The council's run sends no breakdown (partition 4's entity 1 is a council:
        // its type must not be taken for the city hall's).
        Variante{"ugCouncilRun", nullptr, Pla, "2", "00", "LOA_UG_DETALHE", 0, {}, {}},
        // The estimate's entity as the estimates screen keeps it (ENTIDADE): the
        // council's estimate moved to entity 1 there is entity 1's.
        Variante{"estimateOfTheScreensEntity",
                 "UPDATE ZOVEV_LRF_ESTIMATIVA SET ENTIDADE = 1, EMPRESA = NULL WHERE DB = 3 AND CODIGO = 3",
                 Pla,
                 "1",
                 "00",
                 "LRF_ESTIMATIVA_IMPACTO",
                 2,
                 {R"(LRFEI_NumSequencial="3")"},
                 {}}),
    familiabase::PeloNome());

INSTANTIATE_TEST_SUITE_P(
    Dotacao, Orcamento2026Variante,
    ::testing::Values(
        Variante{"dotacaoLevelM",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3",
                 Pla,
                 "1",
                 "00",
                 "DOTACAO",
                 3,
                 {R"(ELDE_Codigo="00" SELDE_Codigo="00" DOT_MesCriacao="00" DOT_ValorOrcado="1250.50" )"
                  R"(DOT_CodigoResumido="02.001.04.122.0004.20001.3.3.90.00.00.1.500.0000000" DOT_NivelDetalhamento="1")"},
                 {}},
        Variante{"dotacaoUnitRight",
                 nullptr,
                 Pla,
                 "1",
                 "00",
                 "DOTACAO",
                 3,
                 {R"(<ROW ORG_Codigo="02" UNOR_Codigo="010" )",
                  R"(DOT_CodigoResumido="02.010.12.361.0002.20099.3.1.90.11.00.1.005.1500001")"},
                 {},
                 UnidadeADireita},
        // Every entity: the council's line joins.
        Variante{"dotacaoEveryEntity",
                 nullptr,
                 Pla,
                 "0",
                 "00",
                 "DOTACAO",
                 4,
                 {R"(<ROW ORG_Codigo="01" UNOR_Codigo="001" FN_Codigo="01" SFN_Codigo="031" PRG_Codigo="0001" )"
                  R"(PRAT_Numero="20001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="30" )"},
                 {}},
        // Line 10 was created in March: nothing in April.
        Variante{"dotacaoApril", nullptr, Mes, "1", "04", "DOTACAO", 0, {}, {}},
        // The activity 2001 registered twice in the partition: lines 1 and 2 still
        // add up to 1000.00 + 250.50 once, line 3 keeps its 100.00.
        Variante{"dotacaoActivityRegisteredTwice",
                 "INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, PROJATIV_TCE, NOME, TIPO) "
                 "VALUES (9, 3, '2001', NULL, 'MANUTENÇÃO DA SEDE', '2')",
                 Pla,
                 "1",
                 "00",
                 "DOTACAO",
                 3,
                 {R"(ELDE_Codigo="39" SELDE_Codigo="00" DOT_MesCriacao="00" DOT_ValorOrcado="1250.50" )"
                  R"(DOT_CodigoResumido="02.001.04.122.0004.20001.3.3.90.39.00.1.500.0000000" DOT_NivelDetalhamento="2")",
                  R"(DOT_ValorOrcado="100.00" )"},
                 {}}),
    familiabase::PeloNome());

INSTANTIATE_TEST_SUITE_P(
    Produto, Orcamento2026Variante,
    ::testing::Values(
        // A product without description: its finding, the row written all the same.
        Variante{"produtoWithoutDescription",
                 "UPDATE TABPROJATIV SET NOME = NULL WHERE PK_TABPROJATIV = 1",
                 Mes,
                 "1",
                 "03",
                 "PRODUTO_UNIDADE_MEDIDA",
                 1,
                 {R"(<ROW PRUM_Codigo="2001" UNMED_Codigo="UN"/>)"},
                 {"PRODUTO_UNIDADE_MEDIDA.00002"}},
        Variante{"produtoApril", nullptr, Mes, "1", "04", "PRODUTO_UNIDADE_MEDIDA", 0, {}, {}},
        // The registration is a date and time: the month's last second is still March,
        // the next month's first instant no longer is.
        Variante{"produtoLastSecondOfMarch",
                 "UPDATE TABPROJATIV SET DT_INSERIR = TIMESTAMP '2026-03-31 23:59:59' WHERE PK_TABPROJATIV = 1",
                 Mes,
                 "1",
                 "03",
                 "PRODUTO_UNIDADE_MEDIDA",
                 1,
                 {R"(<ROW PRUM_Codigo="2001" UNMED_Codigo="UN" PRUM_DescricaoProduto=")"},
                 {}},
        Variante{"produtoFirstInstantOfApril",
                 "UPDATE TABPROJATIV SET DT_INSERIR = TIMESTAMP '2026-04-01 00:00:00' WHERE PK_TABPROJATIV = 1",
                 Mes,
                 "1",
                 "03",
                 "PRODUTO_UNIDADE_MEDIDA",
                 0,
                 {},
                 {}},
        Variante{"produtoOtherEntity", nullptr, Pla, "2", "00", "PRODUTO_UNIDADE_MEDIDA", 0, {}, {}}),
    familiabase::PeloNome());

// The schedule's allocations of partition 3: line 1 of 1000.05 (sub-element 01),
// line 4 of -100.00, line 5 of 0.00 without a distributed line, the council's
// line 6; partition 4's line stays.
#define ALOCACOES_CRONOGRAMA                                                                                                \
    "DELETE FROM DESORC WHERE DB = 3;"                                                                                      \
    "INSERT INTO DESORC (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "     \
    "MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, DOTAC) VALUES (3, 1, 1, '02', '01', '04', "     \
    "'122', '0004', '2001', '3', '3', '90', '39', '01', '1', '1', '500', NULL, 1000.05);"                                   \
    "INSERT INTO DESORC (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "     \
    "MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, DOTAC) VALUES (3, 1, 4, '02', '01', '12', "     \
    "'361', '0002', '2005', '3', '1', '90', '11', '00', '1', '1', '5', '1500001', -100.00);"                                \
    "INSERT INTO DESORC (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "     \
    "MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, DOTAC) VALUES (3, 1, 5, '02', '01', '12', "     \
    "'361', '0002', '2005', '3', '1', '90', '13', '00', '1', '1', '5', '1500001', 0);"                                      \
    "INSERT INTO DESORC (DB, EMPRESA, FICHA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, "     \
    "MODALIDADE, ELEMENTO, DESDOBRO, FONINDUSO, FONGRUPO, FONCODIGO, FONRO, DOTAC) VALUES (3, 2, 6, '01', '01', '01', "     \
    "'031', '0001', '2001', '3', '3', '90', '30', '00', '1', '1', '500', NULL, 500.00)"
const char* const AlocacoesCronograma = ALOCACOES_CRONOGRAMA;

// January: twelve rows per allocation of the entity, adding up to its total
// (the exercise's client row of each partition joined once).
TEST_F(Orcamento2026, DisbursementScheduleOfJanuary)
{
    executar(QString::fromLatin1(AlocacoesCronograma));
    rodar("janeiro", Mes, "1", "01", {QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO")});
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    conferirGabaritoDeJaneiro(QStringLiteral("LRF_CRONOGRAMA_DESEMBOLSO.XML"), 36);
}

INSTANTIATE_TEST_SUITE_P(
    Cronograma, Orcamento2026Variante,
    ::testing::Values(
        // Sent with January's load only.
        Variante{"cronogramaFebruary", AlocacoesCronograma, Mes, "1", "02", "LRF_CRONOGRAMA_DESEMBOLSO", 0, {}, {}},
        // Every entity: the council's line too (no distributed line: source
        // 000); 500.00 is 41.66 x 11 + 41.74.
        Variante{"cronogramaEveryEntity",
                 AlocacoesCronograma,
                 Mes,
                 "0",
                 "01",
                 "LRF_CRONOGRAMA_DESEMBOLSO",
                 48,
                 {R"(ELDE_Codigo="30" SELDE_Codigo="00" DRGRP_Codigo="1" DRESP_Codigo="000" DESTREC_CODIGO="0000000" )"
                  R"(LRFCD_MesReferencia="11" LRFCD_Valor="41.66"/>)",
                  R"(LRFCD_MesReferencia="12" LRFCD_Valor="41.74"/>)"},
                 {}},
        // Level M: the element goes as "00"; the unit's zero on the right.
        Variante{"cronogramaLevelMUnitRight",
                 ALOCACOES_CRONOGRAMA ";UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3",
                 Mes,
                 "1",
                 "01",
                 "LRF_CRONOGRAMA_DESEMBOLSO",
                 36,
                 {R"(<ROW ORG_Codigo="02" UNOR_Codigo="010" FN_Codigo="04" SFN_Codigo="122" PRG_Codigo="0004" )"
                  R"(PRAT_Numero="20001" CTEC_Codigo="3" NDESP_Codigo="3" MDAP_Codigo="90" ELDE_Codigo="00" )"},
                 {},
                 UnidadeADireita}),
    familiabase::PeloNome());

// The monthly schedule of the fixture's forecast and the deduction's line (see
// gabaritos_metas.py); partition 4's 9000.00 in January must count nowhere.
// The council's revenue line 6 of 50.00, of the source of the city hall's lines 1 and 2.
#define LINHA_DA_CAMARA                                                                                                     \
    "INSERT INTO RECORC (PK_RECORC, DB, EMPRESA, FICHA, CODRE, TOTOR, FONINDUSO, FONGRUPO, FONCODIGO, FONRO) "              \
    "VALUES (6, 3, 2, 6, '1112.50.0.1.00.00.00.00', 50.00, '1', '1', '500', NULL);"                                         \
    "INSERT INTO PREREC (DB, FK_FICHARECORC, FICHARECORC, CODRE, TOTAL) "                                                   \
    "VALUES (3, 6, 6, '1112.50.0.1.00.00.00.00', 50.00)"

#define CRONOGRAMA_RECEITA                                                                                                  \
    "UPDATE PREREC SET VJANEIRO = 100, VFEVEREIRO = 50, VMARCO = 0, VABRIL = 0 WHERE DB = 3 AND FICHARECORC = 1;"           \
    "UPDATE PREREC SET VMAIO = 30 WHERE DB = 3 AND FICHARECORC = 2;"                                                        \
    "UPDATE PREREC SET VNOVEMBRO = -40, VDEZEMBRO = 0 WHERE DB = 3 AND FICHARECORC = 3;"                                    \
    "UPDATE PREREC SET VJANEIRO = -20, VFEVEREIRO = -5, FICHADEDUZ = 1 WHERE DB = 3 AND FICHARECORC = 4;"                   \
    "UPDATE PREREC SET VJANEIRO = 9000 WHERE DB = 4;"                                                                       \
    "INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, COD_TCE) VALUES (3, 1, '91112.50.0.1.00.00', "               \
    "'91112.50.0.1.00.00', '1112.50.0.1.00.00.00.00')"

const QString NegativoNoCronograma
    = QStringLiteral("|A|LRF_META_ARRECADACAO|%1|Previsão de Receita no cronograma com montante negativo.");

// January: the revenues bimester by bimester at each level the account reaches
// (a negative one warned and sent as it is), then the deductions, positive.
TEST_F(Orcamento2026, RevenueTargetsOfJanuary)
{
    executar(QString::fromLatin1(CRONOGRAMA_RECEITA));
    rodar("janeiro", Mes, "1", "01", {QStringLiteral("LRF_META_ARRECADACAO")});
    QStringList esperados;
    // Each level holds twelve query rows (six bimesters, two sources): the
    // negative one is the last of its level.
    for (int linha : {12, 24, 36, 48, 60, 72})
        esperados << QStringLiteral("LRF_META_ARRECADACAO.00001") + NegativoNoCronograma.arg(linha);
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(), esperados.join(QLatin1Char('\n')).toStdString());
    ASSERT_FALSE(log.Registros().isEmpty());
    EXPECT_EQ(log.Registros().first().solucao.toStdString(),
              "Verifique a previsão da categoria: 1.0.0.0.00.0.0.00.00.00 Valor: -40.00");
    conferirGabaritoDeJaneiro(QStringLiteral("LRF_META_ARRECADACAO.XML"), 24);
}

// The account 1112.50.0.1 and the level code 1000 each registered twice in the
// revenue table of the partition: the forecast and January's targets count every
// schedule row once, as their goldens hold them.
TEST_F(Orcamento2026, RevenueCodesRegisteredTwiceCountOnce)
{
    executar(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, CODRE_ORIGEM, N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11) "
                            "SELECT DB, CODRE, CODRE_ORIGEM, N1, N2, N3, N4, N5, N6, N7, N8, N9, N10, N11 FROM RECTAB "
                            "WHERE DB = 3 AND CODRE IN ('1112.50.0.1.00.00.00.00', '1000.00.0.0.00.00.00.00')"));
    rodar("previsao", Pla, "1", "00", {QStringLiteral("PREVISAO_RECEITA")});
    const QString previsao = QStringLiteral("PREVISAO_RECEITA.XML");
    EXPECT_EQ(Ler(saida + previsao).toStdString(),
              Ler(ORVEK_DADOS_TESTE("/orcamento_familia/planejamento/") + previsao).toStdString());
    executar(QString::fromLatin1(CRONOGRAMA_RECEITA));
    rodar("metas", Mes, "1", "01", {QStringLiteral("LRF_META_ARRECADACAO")});
    const QString metas = QStringLiteral("LRF_META_ARRECADACAO.XML");
    EXPECT_EQ(Ler(saida + metas).toStdString(), Ler(ORVEK_DADOS_TESTE("/orcamento_familia/janeiro/") + metas).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    MetaArrecadacao, Orcamento2026Variante,
    ::testing::Values(
        // Another month: the deductions alone.
        Variante{"metaMarch",
                 CRONOGRAMA_RECEITA,
                 Mes,
                 "1",
                 "03",
                 "LRF_META_ARRECADACAO",
                 6,
                 {R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="1" LRFMA_Valor="25.00"/>)"},
                 {}},
        // Every entity: the same deductions (every line is the city hall's), none lost
        // to an entity "0" of its own.
        Variante{"metaMarchEveryEntity",
                 CRONOGRAMA_RECEITA,
                 Mes,
                 "0",
                 "03",
                 "LRF_META_ARRECADACAO",
                 6,
                 {R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="1" LRFMA_Valor="25.00"/>)"},
                 {}},
        // The deductions of every bimester, each from its own two months (a month
        // without a value beside one with it; a bimester without any, not sent), at
        // every level the code reaches: six levels of bimesters 1, 3, 4 and 6.
        Variante{"metaMarchDeductionsByBimester",
                 CRONOGRAMA_RECEITA ";UPDATE PREREC SET VMAIO = -7, VAGOSTO = -3, VNOVEMBRO = -4, VDEZEMBRO = -8 "
                                    "WHERE DB = 3 AND FICHARECORC = 4",
                 Mes,
                 "1",
                 "03",
                 "LRF_META_ARRECADACAO",
                 24,
                 {R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="1" LRFMA_Valor="25.00"/>)"
                  R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="3" LRFMA_Valor="7.00"/>)"
                  R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="4" LRFMA_Valor="3.00"/>)"
                  R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="6" LRFMA_Valor="12.00"/>)",
                  R"(<ROW ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="6" LRFMA_Valor="12.00"/>)"
                  R"(<ROW ESPRC_Codigo="1.1.0.0.00.0.0.00.00.00" TOPR_Codigo="10" PVRC_MesReferencia="00" DRGRP_Codigo="1" )"
                  R"(DRESP_Codigo="500" DESTREC_CODIGO="0000000" LRFMA_BimestreReferencia="1" LRFMA_Valor="25.00"/>)"},
                 {}},
        // Without the catalogue: its warning under this file, the codes unchecked.
        Variante{"metaWithoutCatalogue",
                 CRONOGRAMA_RECEITA,
                 Mes,
                 "1",
                 "03",
                 "LRF_META_ARRECADACAO",
                 6,
                 {},
                 {"LRF_META_ARRECADACAO.0000"},
                 {},
                 AplicVazia},
        // A revenue at level 8 (1112.50.0.1.01): its negative bimester goes
        // positive and unwarned; levels 1 to 7 as before (the catalogue left out,
        // as it lacks the code).
        Variante{"metaLevel8",
                 CRONOGRAMA_RECEITA ";UPDATE RECTAB SET CODRE_ORIGEM = '1112.50.0.1.01.00.00.00' WHERE DB = 3 AND "
                                    "CODRE = '1112.50.0.1.00.00.00.00'",
                 Mes,
                 "1",
                 "01",
                 "LRF_META_ARRECADACAO",
                 27,
                 {R"(<ROW ESPRC_Codigo="1.1.1.2.50.0.1.01.00.00" TOPR_Codigo="00" PVRC_MesReferencia="00" DRGRP_Codigo="2" )"
                  R"(DRESP_Codigo="005" DESTREC_CODIGO="1500001" LRFMA_BimestreReferencia="6" LRFMA_Valor="40.00"/>)"},
                 {"LRF_META_ARRECADACAO.0000", "LRF_META_ARRECADACAO.00001", "LRF_META_ARRECADACAO.00001",
                  "LRF_META_ARRECADACAO.00001", "LRF_META_ARRECADACAO.00001", "LRF_META_ARRECADACAO.00001",
                  "LRF_META_ARRECADACAO.00001"},
                 {},
                 AplicVazia}),
    familiabase::PeloNome());

TEST_F(Orcamento2026, ProductWithoutUnitHintGoesOnAfterACarriageReturn)
{
    rodar("dicaProduto", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("PRODUTO_UNIDADE_MEDIDA")});
    ASSERT_EQ(log.Registros().size(), 1);
    EXPECT_EQ(log.Registros().first().descricao.toStdString(), "Cod. da Unidade de Medida");
    EXPECT_EQ(log.Registros().first().solucao.toStdString(),
              "Módulo PPA/LDO > Cadastros Auxiliares > 05 - Unidade de Medida.\rAcionar pesquisa da Unidade de Medida "
              "TCE > Novo > Completar relacionamento TCE-MT.");
}

INSTANTIATE_TEST_SUITE_P(
    ProgramaTransferencia, Orcamento2026Variante,
    ::testing::Values(
        // Without categories in the partition (partition 4's do not count): the
        // plain plan, category "0".
        Variante{"programaWithoutCategories",
                 "DELETE FROM PLA_PPAACOESCATEGORIA WHERE DB = 3;"
                 "UPDATE PLA_PPAACOES SET VLR1_INI = 10, VLR2_INI = 20, VLR3_INI = 30, VLR4_INI = 40 WHERE PK_PLA_PPAACOES = 1",
                 Pla,
                 "1",
                 "00",
                 "PROGRAMA_CATEGORIA_ECONOMICA",
                 1,
                 {R"(<ROW PRG_Codigo="0004" CTEC_Codigo="0" PRGCTEC_AnoReferenciaInicio="2026" )"
                  R"(PRGCTEC_AnoReferenciaFim="2029" PRGCTEC_Valor="100.00"/>)"},
                 {}},
        // Every entity: entity 5's programme joins; as a consortium it does not.
        Variante{"programaEveryEntity",
                 nullptr,
                 Pla,
                 "0",
                 "00",
                 "PROGRAMA_CATEGORIA_ECONOMICA",
                 4,
                 {R"(<ROW PRG_Codigo="0002" CTEC_Codigo="3" PRGCTEC_AnoReferenciaInicio="2026" )"
                  R"(PRGCTEC_AnoReferenciaFim="2029" PRGCTEC_Valor="3996.00"/>)"},
                 {}},
        Variante{"programaConsortium",
                 "UPDATE TABEMPRESA SET TIPO = 11 WHERE DB = 3 AND EMPRESA = 5",
                 Pla,
                 "0",
                 "00",
                 "PROGRAMA_CATEGORIA_ECONOMICA",
                 3,
                 {},
                 {}},
        // A programme of the plan's own law is not an addition of the month.
        Variante{"programaOfThePlanLaw",
                 "UPDATE PLA_PPAPROG SET FK_AUTORCAM_LEIPPA = 1 WHERE PK_PLA_PPAPROG = 4",
                 Mes,
                 "1",
                 "03",
                 "PROGRAMA_CATEGORIA_ECONOMICA",
                 0,
                 {},
                 {}},
        Variante{"programaApril", nullptr, Mes, "1", "04", "PROGRAMA_CATEGORIA_ECONOMICA", 0, {}, {}},
        // Every entity: no transfer is the run entity's own.
        Variante{"transferenciaEveryEntity",
                 nullptr,
                 Pla,
                 "0",
                 "00",
                 "TRANSFERENCIA_FINANCEIRA_PRVST",
                 3,
                 {R"(<ROW TTRF_Tipo="1" TRFPREV_Cod_Entidade="1111101" TRFPREV_Valor="1000.00"/>)"},
                 {}},
        Variante{"transferenciaWithoutCode",
                 "UPDATE TABEMPRESA SET COD_TCE = NULL WHERE DB = 3 AND EMPRESA = 2",
                 Pla,
                 "1",
                 "00",
                 "TRANSFERENCIA_FINANCEIRA_PRVST",
                 2,
                 {R"(<ROW TTRF_Tipo="1" TRFPREV_Valor="400.00"/>)"},
                 {"TRANSFERENCIA_FINANCEIRA_PRVST.00002"}},
        Variante{"transferenciaWithoutSchedule",
                 "DELETE FROM CROTRAN",
                 Pla,
                 "1",
                 "00",
                 "TRANSFERENCIA_FINANCEIRA_PRVST",
                 0,
                 {},
                 {"TRANSFERENCIA_FINANCEIRA_PRVST.00001"}}),
    familiabase::PeloNome());

INSTANTIATE_TEST_SUITE_P(
    AlteracaoLoa, Orcamento2026Variante,
    ::testing::Values(
        // Level M: element and sub-element "00"; the transposition (type 5 with
        // indicator 7) is not a change of the credits at this level.
        Variante{"alteracaoLevelM",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3",
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 2,
                 {R"(MDAP_Codigo="90" ELDE_Codigo="00" SELDE_Codigo="00" FN_Codigo="04")",
                  R"(ALTLOA_TipoAlteracao="1" ALTLOA_TipoRecursos="1" ALTLOA_Valor="1050.00")"},
                 {"ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        // Level M, a reclassification (indicator 9) under a decree that is not a
        // reallocation: 9 when it adds, 10 when it takes.
        Variante{"alteracaoLevelMReclassification",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3;"
                 "UPDATE DESALD SET IE = '9', TIPO_MS = '6-REMANEJAMENTO', FK_DECRETO = 1 WHERE VALOR IN (500, -500)",
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 4,
                 {R"(AORC_Data="15/03/2026" LEI_Numero="00031/2026" DECR_Numero="00031/2026" ALTLOA_TipoAlteracao="9" )"
                  R"(ALTLOA_TipoRecursos="2" ALTLOA_Valor="500.00")",
                  R"(ALTLOA_TipoAlteracao="10" ALTLOA_TipoRecursos="2" ALTLOA_Valor="500.00")"},
                 {"ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        // The same reclassification under a reallocation decree keeps its type 6.
        Variante{"alteracaoLevelMReallocation",
                 "UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3;"
                 "UPDATE DESALD SET IE = '9', TIPO_MS = '6-REMANEJAMENTO' WHERE VALOR IN (500, -500)",
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 4,
                 {R"(LEI_Numero="01300/2025" DECR_Numero="00033/2026" ALTLOA_TipoAlteracao="6" ALTLOA_TipoRecursos="2")"},
                 {"ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        Variante{"alteracaoUnitRight",
                 nullptr,
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 4,
                 {R"(<ROW LOA_AnoExercicio="2026" ORG_Codigo="02" UNOR_Codigo="010" )"},
                 {"ALTERACAO_LOA.00002", "ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"},
                 UnidadeADireita},
        // The decree's law not registered: written all the same, a warning per row.
        Variante{"alteracaoLawNotRegistered",
                 "DELETE FROM ZOVEV_LEI WHERE LEI_NUMERO = '00031'",
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 4,
                 {R"(LEI_Numero="00031/2026" DECR_Numero="00031/2026")"},
                 {"VERIF.LEI.00011", "VERIF.LEI.00011", "ALTERACAO_LOA.00002", "ALTERACAO_LOA.00001", "VERIF.LEI.00011",
                  "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        // No budget parameters: the transpositions carry the empty budget law.
        Variante{
            "alteracaoWithoutBudgetLaw",
            "DELETE FROM PARAMORC WHERE DB = 3",
            Mes,
            "1",
            "03",
            "ALTERACAO_LOA",
            4,
            {R"(AORC_Data="15/03/2026" LEI_Numero="00000/" DECR_Numero="00033/2026")"},
            {"ALTERACAO_LOA.00002", "ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        // A movement without indicator is an alteration like any other.
        Variante{
            "alteracaoWithoutIndicator",
            "UPDATE DESALD SET IE = NULL WHERE VALOR = -1200.40",
            Mes,
            "1",
            "03",
            "ALTERACAO_LOA",
            4,
            {R"(ALTLOA_TipoAlteracao="4" ALTLOA_TipoRecursos="3" ALTLOA_Valor="1200.40")"},
            {"ALTERACAO_LOA.00002", "ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005", "ALTERACAO_LOA.00003"}},
        Variante{"alteracaoOtherEntity", nullptr, Mes, "2", "03", "ALTERACAO_LOA", 0, {}, {}},
        // Line 1's activity 2001 registered twice in the partition: its credits of 10
        // March still add up to 700 + 300 + 50 once, its transposition to 500.
        Variante{"alteracaoActivityRegisteredTwice",
                 "INSERT INTO TABPROJATIV (PK_TABPROJATIV, DB, PROJATIV, PROJATIV_TCE, NOME, TIPO) "
                 "VALUES (9, 3, '2001', NULL, 'MANUTENÇÃO DA SEDE', '2')",
                 Mes,
                 "1",
                 "03",
                 "ALTERACAO_LOA",
                 4,
                 {R"(AORC_Data="10/03/2026" LEI_Numero="00031/2026" DECR_Numero="00031/2026" ALTLOA_TipoAlteracao="1" )"
                  R"(ALTLOA_TipoRecursos="1" ALTLOA_Valor="1050.00")",
                  R"(PRAT_Numero="20001" CTEC_Codigo="3")"},
                 {"ALTERACAO_LOA.00002", "ALTERACAO_LOA.00001", "VERIF.LEI.00011", "ALTERACAO_LOA.00005",
                  "ALTERACAO_LOA.00003"}}),
    familiabase::PeloNome());

INSTANTIATE_TEST_SUITE_P(
    PrevisaoReceita, Orcamento2026Variante,
    ::testing::Values(
        // A level missing from the catalogue: its revenue rows are skipped, its
        // deduction row goes without a court code.
        Variante{"previsaoCatalogueWithoutLevel",
                 nullptr,
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 16,
                 {R"(<ROW DRGRP_Codigo="1" DRESP_Codigo="500" DESTREC_Codigo="0000000" TOPR_Codigo="10" )"
                  R"(PVRC_MesReferencia="00" PVRC_TipoPrevisao="1" PVRC_Valor="200.00"/>)"},
                 {"RECEITA", "RECEITA", "RECEITA", "RECEITA"},
                 {},
                 AplicSemNivel3},
        // No catalogue: the warning, then every code as formatted.
        Variante{"previsaoWithoutCatalogue",
                 nullptr,
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(ESPRC_Codigo="1.1.1.0.00.0.0.00.00.00")"},
                 {"PREVISAO_RECEITA.0000"},
                 {},
                 AplicVazia},
        // The forecast of line 3 below its budget: a warning per new row of it
        // (after the schedule's own total check).
        Variante{"previsaoDivergent",
                 "UPDATE PREREC SET TOTAL = 450 WHERE FICHARECORC = 3 AND DB = 3",
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(DESTREC_Codigo="1500001" TOPR_Codigo="00")", R"(PVRC_Valor="450.00")"},
                 {"ANÁLISE.00002", "PREVISAO_RECEITA.00002", "PREVISAO_RECEITA.00002", "PREVISAO_RECEITA.00002",
                  "PREVISAO_RECEITA.00002", "PREVISAO_RECEITA.00002", "PREVISAO_RECEITA.00002"}},
        Variante{"previsaoNegative",
                 "UPDATE PREREC SET TOTAL = -100 WHERE FICHARECORC = 3 AND DB = 3;"
                 "UPDATE RECORC SET TOTOR = -100 WHERE FICHA = 3 AND DB = 3",
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(DESTREC_Codigo="1500001" TOPR_Codigo="00" ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00" )"
                  R"(PVRC_MesReferencia="00" PVRC_TipoPrevisao="1" PVRC_Valor="100.00"/>)"},
                 {}},
        // An account of 13: its deduction (913) has the type 99; its own level 7 is
        // not in the catalogue (revenue rows skipped, the deduction's sent).
        Variante{"previsaoOtherDeduction",
                 "UPDATE RECTAB SET CODRE = '1312.50.0.1.00.00.00.00', CODRE_ORIGEM = '1312.50.0.1.00.00.00.00', "
                 "N7 = '1312.50.0.1.00.00.00.00', N8 = '1312.50.0.1.00.00.00.00', N9 = '1312.50.0.1.00.00.00.00', "
                 "N10 = '1312.50.0.1.00.00.00.00', N11 = '1312.50.0.1.00.00.00.00' WHERE CODRE = '1112.50.0.1.00.00.00.00';"
                 "UPDATE RECORC SET CODRE = '1312.50.0.1.00.00.00.00' WHERE CODRE = '1112.50.0.1.00.00.00.00';"
                 "UPDATE RECORC SET CODRE = '91312.50.0.1.00.00.00.00' WHERE CODRE = '91112.50.0.1.00.00.00.00';"
                 "UPDATE PREREC SET CODRE = '1312.50.0.1.00.00.00.00' WHERE CODRE = '1112.50.0.1.00.00.00.00';"
                 "UPDATE PREREC SET CODRE = '91312.50.0.1.00.00.00.00' WHERE CODRE = '91112.50.0.1.00.00.00.00'",
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 16,
                 {R"(TOPR_Codigo="99" ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00")",
                  R"(TOPR_Codigo="99" PVRC_MesReferencia="00" PVRC_TipoPrevisao="1" PVRC_Valor="200.00"/>)"},
                 {"RECEITA", "RECEITA", "RECEITA", "RECEITA"}},
        // The deduction's type is its budget line's (951: "01"), while its schedule row
        // keeps "9" and the account it deducts from (91112: "10" would be 911's).
        Variante{"previsaoDeductionTypeOfItsBudgetLine",
                 "UPDATE RECORC SET CODRE = '95112.50.0.1.00.00.00.00' WHERE FICHA = 4 AND DB = 3",
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(<ROW DRGRP_Codigo="1" DRESP_Codigo="500" DESTREC_Codigo="0000000" TOPR_Codigo="01" )"
                  R"(ESPRC_Codigo="1.1.1.2.50.0.1.00.00.00" PVRC_MesReferencia="00" PVRC_TipoPrevisao="1" )"
                  R"(PVRC_Valor="200.00"/>)",
                  R"(TOPR_Codigo="01" ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00")"},
                 {}},
        // Every entity: the council's line 6 (50.00, the source of lines 1 and 2) joins
        // their rows: 1200 + 300 + 50 at each level, the same 18 rows as the city hall's.
        Variante{"previsaoEveryEntity",
                 LINHA_DA_CAMARA,
                 Pla,
                 "0",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(DRESP_Codigo="500" DESTREC_Codigo="0000000" TOPR_Codigo="00" ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00" )"
                  R"(PVRC_MesReferencia="00" PVRC_TipoPrevisao="1" PVRC_Valor="1550.00"/>)"},
                 {}},
        // The city hall alone keeps its 1500.00 with the council's line in the table.
        Variante{"previsaoOneEntityBesideAnother",
                 LINHA_DA_CAMARA,
                 Pla,
                 "1",
                 "00",
                 "PREVISAO_RECEITA",
                 18,
                 {R"(DESTREC_Codigo="0000000" TOPR_Codigo="00" ESPRC_Codigo="1.0.0.0.00.0.0.00.00.00" PVRC_MesReferencia="00" )"
                  R"(PVRC_TipoPrevisao="1" PVRC_Valor="1500.00"/>)"},
                 {}},
        Variante{"previsaoMonthly", nullptr, Mes, "1", "03", "PREVISAO_RECEITA", 0, {}, {}}),
    familiabase::PeloNome());

// Level E, ordered by columns 1 to 11 and then the decree's law (column 18):
// line 1's credit of 5 March under law 50 comes after its rows of laws 31 (10
// March) and 45 (the transposition of 15 March), not first by its date. Line 4
// follows: the reduction without law, then its half of the transposition.
TEST_F(Orcamento2026, AlterationsInTheOrderOfTheirLineAndLaw)
{
    executar(QStringLiteral(
        "INSERT INTO CADDECRETO (PK_CADDECRETO, DB, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) "
        "VALUES (5, 3, '34', DATE '2026-03-05', '50', DATE '2026-03-01', 'S');"
        "INSERT INTO DESALD (DB, EMPRESA, FICHA, FK_DESDIS, FK_DECRETO, DTLAN, VALOR, IE, TIPO_MS, TIPO_RECURSO) "
        "VALUES (3, 1, 1, 1, 5, DATE '2026-03-05', 70.00, '1', '1-SUPLEMENTAR', '1')"));
    rodar("ordem", TiposCarga::CargaMensal, "1", "03", {QStringLiteral("ALTERACAO_LOA")});
    const QString xml = QString::fromUtf8(Ler(saida + QStringLiteral("ALTERACAO_LOA.XML")));
    QStringList ordem;
    static const QRegularExpression linha(QStringLiteral("PRAT_Numero=\"(\\d+)\".*? AORC_Data=\"([^\"]*)\" "
                                                         "LEI_Numero=\"([^\"]*)\""));
    for (auto it = linha.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ordem << m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') + m.captured(3);
    }
    EXPECT_EQ(ordem.join(QLatin1Char('\n')).toStdString(),
              "20001 10/03/2026 00031/2026\n20001 15/03/2026 01300/2025\n20001 05/03/2026 00050/2026\n"
              "20099 12/03/2026 00000/0000\n20099 15/03/2026 01300/2025");
}

TEST_F(Orcamento2026, DivergentForecastNamesBothAmounts)
{
    executar(QStringLiteral("UPDATE PREREC SET TOTAL = 1450.5 WHERE FICHARECORC = 3 AND DB = 3;"
                            "UPDATE RECORC SET TOTOR = 1500 WHERE FICHA = 3 AND DB = 3"));
    rodar("dica", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("PREVISAO_RECEITA")});
    ASSERT_GE(log.Registros().size(), 2);
    const TRegistroLog& r = log.Registros().at(1);
    EXPECT_EQ(r.erro.toStdString(), "PREVISAO_RECEITA.00002");
    EXPECT_EQ(r.tipo.toStdString(), "A");
    EXPECT_EQ(r.descricao.toStdString(), "Previsão de Receit");
    EXPECT_EQ(r.problema.toStdString(), "Receitas orçamentárias lançadas no periodo está divergentes com a receita.");
    EXPECT_EQ(r.solucao.toStdString(),
              "Receita = 1.0.0.0.00.0.0.00.00.00 - PREV. RECEITA = 1.450,50 - RECEITA ORÇAM. = 1.500,00");
}

TEST_F(Orcamento2026, MissingCatalogueIsAWarningThatNamesTheTable)
{
    rodar("semTabela", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("PREVISAO_RECEITA")}, {}, AplicVazia);
    ASSERT_FALSE(log.Registros().isEmpty());
    const TRegistroLog& r = log.Registros().first();
    EXPECT_EQ(r.descricao.toStdString(), "Tabela de Especificação Receitas 2026");
    EXPECT_EQ(r.Arquivo.toStdString(), "PREVISAO_RECEITA");
    EXPECT_TRUE(r.problema.startsWith(
        QStringLiteral("Falha ao carregar/arquivo não encontrado: \"ESPECIFICACAO_RECEITA_2026.XML\", erro: \"")))
        << r.problema.toStdString();
    EXPECT_EQ(r.solucao.toStdString(), "Verificar se respectivo arquivo está na pasta de geração");
}

// A council's run leaves no breakdown of an earlier run in the folder.
TEST_F(Orcamento2026, CouncilRunRemovesAnOlderBreakdown)
{
    const QString destino = QDir(pasta.path()).absoluteFilePath(QStringLiteral("camara"));
    QDir().mkpath(destino);
    QFile antigo(destino + QStringLiteral("/LOA_UG_DETALHE.XML"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("<ROW UG_CODIGO=\"antigo\"/>");
    antigo.close();
    rodar("camara", TiposCarga::PecasPlanejamento, "2", "00", {QStringLiteral("LOA_UG_DETALHE")});
    EXPECT_FALSE(Ler(saida + QStringLiteral("LOA_UG_DETALHE.XML")).contains("antigo"));
    EXPECT_TRUE(log.Registros().isEmpty());
}

// Nor an empty breakdown when files without records are asked for: the
// council's run has no such file, and its list row ends as a file without records.
TEST_F(Orcamento2026, CouncilRunWritesNoEmptyBreakdown)
{
    rodar("camaraSemRegistros", TiposCarga::PecasPlanejamento, "2", "00", {QStringLiteral("LOA_UG_DETALHE")},
          {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}});
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("LOA_UG_DETALHE.XML")));
    EXPECT_TRUE(log.Registros().isEmpty());
    ASSERT_EQ(rodada.progresso.linhas.size(), 1);
    EXPECT_TRUE(rodada.progresso.linhas.first().concluida);
    EXPECT_EQ(rodada.progresso.linhas.first().dados.status.toStdString(), "");
    EXPECT_EQ(rodada.progresso.linhas.first().imagem, IProgressoGeracao::ImagemSemRegistros);
    // Any other entity's run with the same choice writes every entity's row.
    rodar("prefeituraSemRegistros", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("LOA_UG_DETALHE")},
          {{QStringLiteral("GerarSemRegistros"), QStringLiteral("S")}});
    EXPECT_EQ(Ler(saida + QStringLiteral("LOA_UG_DETALHE.XML")).count("<ROW "), 3);
}

// The estimates' PDFs: saved under the name the record carries, never under
// another; from the row or from the file service.
TEST_F(Orcamento2026, EstimatePdfsGoUnderTheNameOfTheRecord)
{
    rodar("pdfPlanejamento", TiposCarga::PecasPlanejamento, "1", "00", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")});
    EXPECT_EQ(Ler(saida + QStringLiteral("ESTIMATIVA_01.PDF")), QByteArray("%PDF-1.4\n%EOF\n"));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("CAMARA_03.PDF")));
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("OUTRA_04.PDF")));

    rodar("pdfMensal", TiposCarga::CargaMensal, "1", "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")});
    EXPECT_EQ(QDir(saida).entryList({QStringLiteral("*.PDF")}, QDir::Files), QStringList());
}

TEST_F(Orcamento2026, EstimatePdfFromTheFileService)
{
    executar(QStringLiteral("INSERT INTO INTEGRACAO (DB, SISTEMA, CAMPO, VALOR) VALUES (3, 'DB_ANEXOS', 'INTEGRADO', 'S')"));
    TServicoArquivosTeste servico;
    servico.Arquivo(77, QByteArray("%PDF-1.4 servico"));
    rodada.ambiente.baixarArquivo = servico.Baixar();
    rodar("servico", TiposCarga::CargaMensal, "1", "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")});
    EXPECT_EQ(servico.Pedidos(), QList<qint64>{77});
    EXPECT_EQ(Ler(saida + QStringLiteral("EST_05.PDF")), QByteArray("%PDF-1.4 servico"));
    EXPECT_EQ(achados().join(QLatin1Char('\n')).toStdString(),
              "LRF_ESTIMATIVA_IMPACTO.00001|E|LRF_ESTIMATIVA_IMPACTO|1|O nome do arquivo PDF "
              "\"ESTIMATIVA_IMPACTO_MARCO_2026.PDF\" tem mais de 22 caracteres e não cabe no arquivo. Sequencial n.º 2\n"
              "LRF_ESTIMATIVA_IMPACTO.00002|A|LRF_ESTIMATIVA_IMPACTO|2|LRF_ESTIMATIVA_IMPACTO.XML - Utilizando "
              "Servidor de Arquivos");

    servico.SemArquivo(77);
    rodar("servicoSemPdf", TiposCarga::CargaMensal, "1", "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")});
    ASSERT_EQ(log.Registros().size(), 3);
    EXPECT_EQ(log.Registros().at(1).problema.toStdString(), "API. Não retornou o pdf da seq do doc n.º 5 Sequencial n.º 5");
    EXPECT_EQ(log.Registros().at(1).solucao.toStdString(), "Configurações de Integrações");
    EXPECT_EQ(Ler(saida + QStringLiteral("LRF_ESTIMATIVA_IMPACTO.XML")).count("<ROW "), 2);
}

TEST(TipoDeducaoReceita, ByTheFirstThreeCharacters)
{
    const std::pair<const char*, const char*> casos[]
        = {{"951", "01"}, {"9211", "02"}, {"961", "03"}, {"931", "04"}, {"981", "05"}, {"911", "10"},
           {"912", "11"}, {"919", "19"},  {"913", "99"}, {"95", "99"},  {"", "99"}};
    for (const auto& [conta, tipo] : casos)
        EXPECT_EQ(TipoDeducaoReceita(QString::fromLatin1(conta)).toStdString(), tipo) << conta;
}

} // namespace

namespace {

// The demo municipality (every demo script): each budget file of the planning
// load and of March writes rows for the city hall.
class Orcamento2026Demo : public Orcamento2026
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        carregarDemo();
    }
};

TEST_F(Orcamento2026Demo, PlanningAndMarchWriteRows)
{
    const QStringList planejamento = {QStringLiteral("LOA"),
                                      QStringLiteral("LOA_UG_DETALHE"),
                                      QStringLiteral("DOTACAO"),
                                      QStringLiteral("PREVISAO_RECEITA"),
                                      QStringLiteral("PRODUTO_UNIDADE_MEDIDA"),
                                      QStringLiteral("LRF_ESTIMATIVA_IMPACTO"),
                                      QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"),
                                      QStringLiteral("TRANSFERENCIA_FINANCEIRA_PRVST")};
    fbtest::PedidoGeracao p{TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), planejamento};
    p.particao = 1;
    rodada.ambiente.pathAplic = Aplic;
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), p, pasta.path(), QStringLiteral("demoPlanejamento"));
    EXPECT_TRUE(rodada.resultado);
    // One budget law (40/2026, registered as LOA): one LOA row, no finding.
    EXPECT_TRUE(log.Registros().isEmpty()) << achados().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rodada.arquivo(QStringLiteral("LOA.XML")).count("<ROW "), 1);
    for (const QString& a : planejamento) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray xml = rodada.arquivo(a + QStringLiteral(".XML"));
        EXPECT_GT(xml.count("<ROW "), 0) << xml.toStdString();
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(rodada.saida + a + QStringLiteral(".XML")).ok);
    }

    const QStringList mensal = {QStringLiteral("ALTERACAO_LOA"), QStringLiteral("DOTACAO"),
                                QStringLiteral("PRODUTO_UNIDADE_MEDIDA"), QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA")};
    fbtest::PedidoGeracao m{TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), mensal};
    m.particao = 1;
    rodada.rodar<TAnoDoValor<Ano2026>>(db.params(), m, pasta.path(), QStringLiteral("demoMensal"));
    EXPECT_TRUE(rodada.resultado);
    // Decree 15 of the paving credit names no law.
    QStringList codigos;
    for (const TRegistroLog& r : log.Registros())
        codigos << r.erro;
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("ALTERACAO_LOA.00005"), QStringLiteral("ALTERACAO_LOA.00003")}));
    for (const QString& a : mensal) {
        SCOPED_TRACE(a.toStdString());
        const QByteArray xml = rodada.arquivo(a + QStringLiteral(".XML"));
        EXPECT_GT(xml.count("<ROW "), 0) << xml.toStdString();
        EXPECT_TRUE(fbtest::lerComLeitorIndependente(rodada.saida + a + QStringLiteral(".XML")).ok);
    }
}

} // namespace

} // namespace teste_orcamento
