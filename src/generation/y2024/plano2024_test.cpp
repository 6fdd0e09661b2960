// The planning, budget and plan follow-up files of the 2024 layout on a real
// database (testdata/plano2024/plano.sql: the plan 2022-2025, whose third year
// is 2024, and the 2024 budget): the planning load, March and December against
// goldens typed by hand from the 2024 field tables and read back by the
// independent reader; the findings the layout raises as tables of cases; and
// each of the layout's switches set back to the 2025 value, which the 2024
// expectation must fail.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/moduloalteradoteste.h"
#include "support/rodadagabaritoteste.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "platform/fb/attachment.h"
#include "platform/fb/script.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2024 {

namespace {

// The 2024 module whose families come from the 2024 value with one change.
using TDmArqs2024Trocado = TModuloAlteradoTeste<&Ano2024>;

struct Pedido
{
    QString tipo;
    const char* mes;
    QStringList arquivos;
};

// The finding of a plan law without number or date, on record %1.
const QString LeiDoPlanoVazia = QStringLiteral("VERIF.LEI.00002|E|Verificar Lei|%1|Lei/Ano não pode ser vazio|PPA > Lei do "
                                               "PPA > Campo Lei e Data da Lei ou verifique se todas as leis foram "
                                               "importadas e existem no menu Alterações.");

const Pedido Planejamento{TiposCarga::PecasPlanejamento,
                          "00",
                          {QStringLiteral("PPA"), QStringLiteral("LDO"), QStringLiteral("DOTACAO"),
                           QStringLiteral("LOA_UG_DETALHE"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}};
const Pedido Marco{TiposCarga::CargaMensal, "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO"), QStringLiteral("ALTERACAO_LOA")}};
const QStringList Acompanhamentos
    = {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
       QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")};
const Pedido Dezembro{TiposCarga::CargaMensal, "12", Acompanhamentos};

// A fresh database with the fixture (and the case's changes), run as entity 1 of partition 3.
class Rodada : public fbtest::RodadaGabarito
{
public:
    explicit Rodada(const QStringList& mudancas = {})
        : RodadaGabarito(ORVEK_DADOS_TESTE("/plano2024/plano.sql"), ORVEK_DADOS_TESTE("/plano2024/"), 2024, mudancas)
    {
    }

    template <class Modulo = TAnoDoValor<Ano2024>>
    void rodar(const Pedido& pedido)
    {
        RodadaGabarito::rodar<Modulo>(pedido.tipo, pedido.mes, pedido.arquivos, QString::fromLatin1(pedido.mes));
    }

    // The run of `pedido` by the 2024 module, or, when `alterado`, with `mudanca` to its value.
    void rodarTrocado(const Pedido& pedido, bool alterado, std::function<void(TAnoLayout&)> mudanca)
    {
        if (!alterado)
            return rodar(pedido);
        TDmArqs2024Trocado::mudanca = std::move(mudanca);
        rodar<TDmArqs2024Trocado>(pedido);
        TDmArqs2024Trocado::mudanca = nullptr;
    }

    // The run log's records, one line each: code|kind|title|record|problem|hint.
    QStringList registros() const
    {
        QStringList vistos;
        for (const TRegistroLog& l : rodada.log.Registros())
            vistos << QStringList{l.erro, l.tipo, l.descricao, QString::number(l.linha), l.problema, l.solucao}.join(
                QLatin1Char('|'));
        return vistos;
    }
};

// ---- goldens ------------------------------------------------------------------

// The plan's years as the plan registered them (a year without value left out with its
// warning), the LDO's goals of the plan's third year, the approved allocation, the
// partition's managing units, and the estimates made before the exercise, only named.
TEST(Plano2024, PlanningLoadWritesTheGoldens)
{
    Rodada r;
    r.rodar(Planejamento);
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : Planejamento.arquivos)
        r.conferir(QStringLiteral("planejamento"), tag);
    EXPECT_EQ(r.achados(QStringLiteral("PPA")),
              QStringList{QStringLiteral("PPA..00001|A|PPA|0|Valor da Meta Financeira ou Meta Fisica com Zero.")});
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
    // No PDF goes beside the files: the user adds the estimate's by hand.
    EXPECT_TRUE(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty());
}

TEST(Plano2024, MarchWritesTheEstimatesAndTheBudgetAlterations)
{
    Rodada r;
    r.rodar(Marco);
    ASSERT_TRUE(r.rodada.resultado);
    r.conferir(QStringLiteral("marco"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"));
    r.conferir(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LOA"));
    EXPECT_TRUE(QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty());
    EXPECT_EQ(r.achados(QStringLiteral("ALTERACAO_LOA")),
              QStringList{QStringLiteral("ALTERACAO_LOA.00004|E|ALTERACAO_LOA|3|Decreto não pode ser vazio quando "
                                         "ALTLOA_TipoAlteracao = 1,2,3 ou 4")});
    EXPECT_TRUE(r.achados(QStringLiteral("VERIF.LEI")).isEmpty()) << r.rodada.achados().join('\n').toStdString();
}

// December's follow-ups from the plan's goals; outside December, and in the
// planning load (month 00), the same files have no rows.
TEST(Plano2024, FollowUpsHaveRowsInDecemberOnly)
{
    Rodada r;
    r.rodar(Dezembro);
    ASSERT_TRUE(r.rodada.resultado);
    for (const QString& tag : Acompanhamentos)
        r.conferir(QStringLiteral("dezembro"), tag);
    // The first objective's report goes beside the files; the second has none.
    EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PEOA_202412_00001.PDF")), QByteArray("PDF-1"));
    EXPECT_FALSE(QFile::exists(r.rodada.saida + QStringLiteral("PEOA_202412_00002.PDF")));

    for (const Pedido& outro : {Pedido{TiposCarga::CargaMensal, "11", Acompanhamentos},
                                Pedido{TiposCarga::PecasPlanejamento, "00", Acompanhamentos}}) {
        SCOPED_TRACE(outro.mes);
        Rodada o;
        o.rodar(outro);
        ASSERT_TRUE(o.rodada.resultado);
        for (const QString& tag : Acompanhamentos) {
            const QByteArray pacote = o.rodada.arquivo(tag + QStringLiteral(".XML"));
            EXPECT_FALSE(pacote.isEmpty()) << tag.toStdString();
            EXPECT_EQ(pacote.count("<ROW "), 0) << tag.toStdString();
        }
    }
}

// ---- findings as tables of cases ------------------------------------------------

// ALTERACAO_LOA.00004 by the decree's number (decree 2, the special credit of 12/03) and the
// switch's value: 2024 reports a number without digit, a blank one (the test of the 2023
// layout) only a blank one, 2025 none.
TEST(Plano2024, DecreeWithoutNumberByTheSwitchsValue)
{
    struct Caso
    {
        const char* numero; // nullptr: NULL
        TDecretoAlteracaoLoa teste;
        bool relatado;
    };
    const Caso casos[] = {
        {"S/N", TDecretoAlteracaoLoa::SemDigito, true},      {nullptr, TDecretoAlteracaoLoa::SemDigito, true},
        {"   ", TDecretoAlteracaoLoa::SemDigito, true},      {"D-7", TDecretoAlteracaoLoa::SemDigito, false},
        {"S/N", TDecretoAlteracaoLoa::EmBranco, false},      {nullptr, TDecretoAlteracaoLoa::EmBranco, true},
        {"S/N", TDecretoAlteracaoLoa::NaoVerificado, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.numero ? c.numero : "NULL") + " " + std::to_string(int(c.teste)));
        Rodada r(
            {QStringLiteral("UPDATE CADDECRETO SET DECRETONUM = %1 WHERE PK_CADDECRETO = 2")
                 .arg(c.numero ? QLatin1Char('\'') + QLatin1String(c.numero) + QLatin1Char('\'') : QStringLiteral("NULL"))});
        r.rodarTrocado(Marco, true, [&c](TAnoLayout& v) { v.familias.orcamento.decretoAlteracaoLoa = c.teste; });
        ASSERT_TRUE(r.rodada.resultado);
        QList<TRegistroLog> registros;
        for (const TRegistroLog& l : r.rodada.log.Registros())
            if (l.erro == QLatin1String("ALTERACAO_LOA.00004"))
                registros << l;
        ASSERT_EQ(registros.size(), c.relatado ? 1 : 0);
        if (c.relatado) {
            EXPECT_EQ(registros.first().descricao, QStringLiteral("Decreto"));
            EXPECT_EQ(registros.first().tipo, QStringLiteral("E"));
            EXPECT_EQ(registros.first().linha, 3);
            EXPECT_EQ(registros.first().problema,
                      QStringLiteral("Decreto não pode ser vazio quando ALTLOA_TipoAlteracao = 1,2,3 ou 4"));
            EXPECT_EQ(registros.first().solucao,
                      QStringLiteral("Dadire > Despesa > Manut. Dotação > Lançamento com data \"12/03/2024\""));
        }
        // The record is written after its finding.
        EXPECT_TRUE(r.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML")).contains("AORC_Data=\"12/03/2024\""));
    }
}

// One warning per estimate written, titled by the load, naming the PDF to add by hand; an
// estimate whose name would not fit the record's 22 characters asks for no file the record
// cannot name: it is the record's error instead.
TEST(Plano2024, EachEstimateWarnsOfItsPdf)
{
    struct Caso
    {
        Pedido pedido;
        QStringList mudancas;
        QStringList esperados; // erro|tipo|descricao|linha|problema|solucao
    };
    const QString aviso = QStringLiteral("LRF_ESTIMATIVA_IMPACTO|A|");
    const Caso casos[] = {
        {Pedido{TiposCarga::PecasPlanejamento, "00", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}},
         {},
         {aviso + TiposCarga::PecasPlanejamento
          + QStringLiteral("|1|Indicativo: Incluir manualmente no pacote, o arquivo LRFEI_202400_00001.PDF confome "
                           "solicitado pelo Aplic|")}},
        {Pedido{TiposCarga::CargaMensal, "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}},
         {},
         {aviso + TiposCarga::CargaMensal
              + QStringLiteral("|1|Indicativo: Incluir manualmente no pacote, o arquivo LRFEI_202403_00002.PDF confome "
                               "solicitado pelo Aplic|"),
          aviso + TiposCarga::CargaMensal
              + QStringLiteral("|2|Indicativo: Incluir manualmente no pacote, o arquivo LRFEI_202403_00012.PDF confome "
                               "solicitado pelo Aplic|")}},
        // Estimate 123456 of 28 March: "LRFEI_202403_123456.PDF" has 23 characters.
        {Pedido{TiposCarga::CargaMensal, "03", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}},
         {QStringLiteral("INSERT INTO ZOVEV_LRF_ESTIMATIVA (DB, EMPRESA, CODIGO, DATA, TIPO, DECLARACAO, ATO) "
                         "VALUES (3, 1, 123456, DATE '2024-03-28', 1, 'S', 'LEI 46/2024')")},
         {aviso + TiposCarga::CargaMensal
              + QStringLiteral("|1|Indicativo: Incluir manualmente no pacote, o arquivo LRFEI_202403_00002.PDF confome "
                               "solicitado pelo Aplic|"),
          aviso + TiposCarga::CargaMensal
              + QStringLiteral("|2|Indicativo: Incluir manualmente no pacote, o arquivo LRFEI_202403_00012.PDF confome "
                               "solicitado pelo Aplic|"),
          QStringLiteral("LRF_ESTIMATIVA_IMPACTO.00001|E|LRF_ESTIMATIVA_IMPACTO|3|O nome do arquivo PDF "
                         "\"LRFEI_202403_123456.PDF\" tem mais de 22 caracteres e não cabe no arquivo. Sequencial n.º "
                         "123456|Corrija o nome do arquivo PDF no cadastro do registro.")}},
        // A month without estimates: no record, no warning.
        {Pedido{TiposCarga::CargaMensal, "04", {QStringLiteral("LRF_ESTIMATIVA_IMPACTO")}}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pedido.mes) + (c.mudancas.isEmpty() ? "" : " with 123456"));
        Rodada r(c.mudancas);
        r.rodar(c.pedido);
        ASSERT_TRUE(r.rodada.resultado);
        QStringList vistos;
        for (const TRegistroLog& l : r.rodada.log.Registros()) {
            EXPECT_EQ(l.Arquivo, QStringLiteral("LRF_ESTIMATIVA_IMPACTO"));
            vistos << QStringList{l.erro, l.tipo, l.descricao, QString::number(l.linha), l.problema, l.solucao}.join(
                QLatin1Char('|'));
        }
        EXPECT_EQ(vistos, c.esperados);
    }
}

// A programme of the approved budget with neither objective nor name, whose plan row names no
// law: its two checks come before its law's finding, all on its record (the order 2024 inherits
// from 2025); 2026's order (the law first) fails it.
TEST(Plano2024, AProgrammesObjectiveAndNameAreReportedBeforeItsLaw)
{
    const QStringList mudancas
        = {QStringLiteral("UPDATE TABPROGRAMA SET OBJETIVO = NULL, NOME = '' WHERE DB = 3 AND PROGRAMA = '0001'"),
           QStringLiteral("UPDATE PPA_PROGRAMA SET CODLEI = 99 WHERE DB = 3 AND CODPROG = 1")};
    const QString objetivo = QStringLiteral("PROGRAMA.00001|E|Objetivo do Programa|1|Objetivo do Programa não pode ser "
                                            "vazio|Módulo Orçamento > Despesa > Metas e Indicadores ");
    const QString nome = QStringLiteral("PROGRAMA.00002|E|Nome do Programa|1|Nome do Programa não pode ser vazio|"
                                        "Módulo Orçamento > Despesa > Tabela da Despesa");
    const QString lei = LeiDoPlanoVazia.arg(1);
    const Pedido programa{TiposCarga::PecasPlanejamento, "00", {QStringLiteral("PROGRAMA")}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2026's order" : "2024");
        Rodada r(mudancas);
        r.rodarTrocado(programa, alterado, [](TAnoLayout& v) { v.familias.estrutura.programaAchadosAntesDaLei = false; });
        ASSERT_TRUE(r.rodada.resultado);
        EXPECT_EQ(r.registros(), alterado ? QStringList({lei, objetivo, nome}) : QStringList({objetivo, nome, lei}));
        // The record is written either way.
        EXPECT_EQ(r.rodada.arquivo(QStringLiteral("PROGRAMA.XML")).count("<ROW "), 1);
    }
}

// March's plan alterations: a second action (programme 2) altered by law 20, which has no number,
// and the plan's action (programme 1) excluded by the same law. The exclusion is no row of the
// query, so the four altered years (2022 to 2025) are records 1 to 4 and so are their law
// findings; 2025's query reads the exclusion's four years first, the findings on records 5 to 8.
TEST(Plano2024, AnExclusionTakesNoRecordOfThePlanAlterations)
{
    const QStringList mudancas
        = {QStringLiteral("INSERT INTO PPA_CADASTRO (DB, MODULO, TIPO_LANC, CODLEI, LEI, DTLEI, DTINIALT) "
                          "VALUES (3, 'PPA', 'AL', 20, NULL, DATE '2024-03-01', DATE '2024-03-05')"),
           QStringLiteral("INSERT INTO PPA_ACOES (DB, CODACAO, EMPRESA, FUNCAO, SUBFUNCAO, PROJATIV, TIPO_LANC, CODPROG, "
                          "CODLEI, ANO1, ANO2, ANO3, ANO4, META1, META2, META3, META4, ORGAO, CATEGORIA) "
                          "VALUES (3, 2, 1, '04', '122', '2001', 'NV', 2, 1, 10, 10, 10, 10, 1, 1, 1, 1, '02', '3')"),
           QStringLiteral("INSERT INTO PPA_ACAOALT (DB, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, "
                          "META1, META2, META3, META4) VALUES (3, 1, 1, 20, 'EX', 100, 200, 300, 0, 1, 2, 3, 4)"),
           QStringLiteral("INSERT INTO PPA_ACAOALT (DB, CODACAO, CODPROG, CODLEI, SITUACAO, ANO1, ANO2, ANO3, ANO4, "
                          "META1, META2, META3, META4) VALUES (3, 2, 2, 20, 'AL', 50, 50, 50, 50, 0, 0, 0, 0)")};
    const Pedido alteracoes{TiposCarga::CargaMensal, "03", {QStringLiteral("ALTERACAO_PPA")}};
    for (const bool alterado : {false, true}) {
        SCOPED_TRACE(alterado ? "2025's query" : "2024");
        Rodada r(mudancas);
        r.rodarTrocado(alteracoes, alterado, [](TAnoLayout& v) { v.familias.ldo.alteracoesSemExclusoes = false; });
        ASSERT_TRUE(r.rodada.resultado);
        QStringList esperados;
        for (int linha = alterado ? 5 : 1; esperados.size() < 4; ++linha)
            esperados << LeiDoPlanoVazia.arg(linha);
        EXPECT_EQ(r.registros(), esperados);
        // The altered action's four years either way, the exclusion never.
        const QByteArray xml = r.rodada.arquivo(QStringLiteral("ALTERACAO_PPA.XML"));
        EXPECT_EQ(xml.count("<ROW "), 4) << xml.toStdString();
        EXPECT_EQ(xml.count(R"(PRG_Codigo="0002")"), 4) << xml.toStdString();
    }
}

// ---- each switch set back to 2025's fails the 2024 expectation ------------------------

struct CasoChave
{
    const char* chave;
    std::function<void(TAnoLayout&)> mudar;
    QStringList mudancas;
    const Pedido* pedido;
    // Holds on the 2024 run and must fail on the altered one.
    std::function<bool(const Rodada&)> esperado2024;
};

TEST(Chaves2024Plano, EachSwitchSetBackTo2025FailsThe2024Expectation)
{
    const QString modalidade = QStringLiteral("UPDATE CADCLI SET ZOVEV_NIVELDETALHA = 'M' WHERE DB = 3");
    const QList<CasoChave> casos = {
        {"colunaMetaAcompanhamento",
         [](TAnoLayout& v) { v.familias.planoEstrategico.colunaMetaAcompanhamento.clear(); },
         {},
         &Dezembro,
         [](const Rodada& r) {
             return r.igualAoGabarito(QStringLiteral("dezembro"), QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"));
         }},
        // "11" is type 1, not 11.
        {"tipoAlteracaoSoDoTipoMs",
         [](TAnoLayout& v) { v.familias.orcamento.tipoAlteracaoSoDoTipoMs = false; },
         {},
         &Marco,
         [](const Rodada& r) { return r.igualAoGabarito(QStringLiteral("marco"), QStringLiteral("ALTERACAO_LOA")); }},
        // At the level of the modality the reallocation of indicator 9 keeps its type 6.
        {"tipoAlteracaoSoDoTipoMs (modalidade)",
         [](TAnoLayout& v) { v.familias.orcamento.tipoAlteracaoSoDoTipoMs = false; },
         {modalidade},
         &Marco,
         [](const Rodada& r) {
             const QByteArray p = r.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML"));
             return p.contains("AORC_Data=\"25/03/2024\" LEI_Numero=\"01300/2023\" DECR_Numero=\"00031/2024\" "
                               "ALTLOA_TipoAlteracao=\"6\"")
                    && !p.contains("ALTLOA_TipoAlteracao=\"9\"");
         }},
        // At the level of the modality 10/03's "11-SUPLEMENTAR POR SUPERAVIT" (300.00) is none of the types
        // taken by their first two characters: the credit of that day is the "1-" movement's 700.00 alone.
        {"alteracaoModalidadeDoisCaracteres",
         [](TAnoLayout& v) { v.familias.orcamento.alteracaoModalidadeDoisCaracteres = false; },
         {modalidade},
         &Marco,
         [](const Rodada& r) {
             const QByteArray p = r.rodada.arquivo(QStringLiteral("ALTERACAO_LOA.XML"));
             return p.contains("AORC_Data=\"10/03/2024\"") && p.contains("ALTLOA_Valor=\"700.00\"")
                    && !p.contains("ALTLOA_Valor=\"1000.00\"");
         }},
        {"decretoAlteracaoLoa",
         [](TAnoLayout& v) { v.familias.orcamento.decretoAlteracaoLoa = TDecretoAlteracaoLoa::NaoVerificado; },
         {},
         &Marco,
         [](const Rodada& r) { return r.achados(QStringLiteral("ALTERACAO_LOA.00004")).size() == 1; }},
        {"estimativaNomeDaRodada, estimativaPdfPeloUsuario",
         [](TAnoLayout& v) {
             v.familias.orcamento.estimativaNomeDaRodada = v.familias.orcamento.estimativaPdfPeloUsuario = false;
         },
         {},
         &Planejamento,
         [](const Rodada& r) {
             return r.igualAoGabarito(QStringLiteral("planejamento"), QStringLiteral("LRF_ESTIMATIVA_IMPACTO"))
                    && QDir(r.rodada.saida).entryList({QStringLiteral("*.PDF")}, QDir::Files).isEmpty();
         }},
    };
    for (const CasoChave& c : casos) {
        SCOPED_TRACE(c.chave);
        for (const bool alterado : {false, true}) {
            Rodada r(c.mudancas);
            r.rodarTrocado(*c.pedido, alterado, c.mudar);
            ASSERT_TRUE(r.rodada.resultado);
            EXPECT_EQ(c.esperado2024(r), !alterado) << (alterado ? "altered" : "2024");
        }
    }
}

// The LDO writer of the plan module is the planning family's, registered for 2025 and 2024 alike.
TEST(Plano2024, TheLdoWriterIsTheFamilysForBothYears)
{
    EXPECT_TRUE(fbtest::EscritoresDoValor(Ano2025()).Contem(QStringLiteral("LDO")));
    EXPECT_TRUE(fbtest::EscritoresDoValor(Ano2024()).Contem(QStringLiteral("LDO")));
    EXPECT_TRUE(Ano2024().escritoresProprios.isEmpty());
}

} // namespace

} // namespace teste_plano2024
