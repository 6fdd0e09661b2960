// The programme and action follow-up of March 2026 over a small fixture
// (testdata/acompanhamento.sql): the targets by the year's place in the plan, each action's own
// month total, the message of an action without commitments, the publication and the years
// the plan does not cover.
#include "annexes/acompanhamento.h"
#include "support/caminhosteste.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"
#include "platform/fb/script.h"
#include "support/bancofbteste.h"
#include "annexes/testdata/leituraanexos.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_acompanhamento {

using namespace orvek;
using app::TClientDataSet;

namespace {

using anexosteste::Linhas;
using anexosteste::PaginasPdf;

// Records the arguments of one salvaWeb call, without the report pointer. The fixture fills it by
// position, so the order of the fields matters.
struct Publicacao
{
    QString entidade, sigla, periodo, titulo, subgrupo;
};

// Database, attachment and connection are shared by the whole suite, while the PDF, publications
// and warnings belong to one test. The tests only read the database, so they do not depend on
// their order.
class Acompanhamento : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Each object is built on the one before it, and the script has to run before a module
        // queries the tables.
        s_db = new fbtest::TempDatabase;
        s_att = new fb::Attachment(s_db->params());
        fb::runScriptFile(*s_att, ORVEK_DADOS_TESTE("/acompanhamento.sql"));
        s_conn = new app::TFDConnection(*s_att);
        s_conn->setParticao(1);
    }
    static void TearDownTestSuite()
    {
        // Deleted in reverse order of creation, because the connection refers to the attachment
        // and the attachment to the database.
        delete s_conn;
        delete s_att;
        delete s_db;
    }

    // Builds a module for March of the given year whose callbacks write into the fixture.
    // retornaEntidade is left unset, so these prints use an empty entity header. The callbacks
    // hold this, so the module must not outlive the test.
    std::unique_ptr<TdmAcompProgAcao> modulo(const QString& ano, const QString& entidade)
    {
        anexos::ContextoAcompanhamento c;
        c.conexao = s_conn;
        c.exercicio = [ano] { return ano; };
        // Rendered inside the callback, so pdf stays empty when Imprimir refuses the exercise
        // before reaching the print.
        c.visualizar = [this](relatorio::TRelatorio& r) { pdf = r.pdf(QStringLiteral("ORVEK9"), r.nome()); };
        c.salvaWeb = [this](const QString& e, const QString& s, app::RelatorioExportavel*, const QString& p,
                            const QString& t, const QString& g) {
            publicacoes.append({e, s, p, t, g});
        };
        c.aviso = [this](const QString& t) { avisos << t; };
        auto m = std::make_unique<TdmAcompProgAcao>(c);
        m->_CodEmp = entidade;
        m->_DT1 = QStringLiteral("01.03.") + ano;
        m->_DT2 = QStringLiteral("31.03.") + ano;
        return m;
    }

    static inline fbtest::TempDatabase* s_db = nullptr;
    static inline fb::Attachment* s_att = nullptr;
    static inline app::TFDConnection* s_conn = nullptr;
    QByteArray pdf;
    QList<Publicacao> publicacoes;
    QStringList avisos;
};

} // namespace

// Covers both ends of each plan, the change from 2025 to 2026 and the first year outside the range
// on either side.
TEST(AcompanhamentoColunas, LugarDoAnoNoPlano)
{
    const struct
    {
        int ano;
        const char* quantidade;
        const char* valor;
    } casos[] = {{2022, "META1_FINAL", "ANO1_FINAL"},
                 {2023, "META2_FINAL", "ANO2_FINAL"},
                 {2025, "META4_FINAL", "ANO4_FINAL"},
                 {2026, "META1_FINAL", "ANO1_FINAL"},
                 {2028, "META3_FINAL", "ANO3_FINAL"},
                 {2029, "META4_FINAL", "ANO4_FINAL"},
                 {2021, nullptr, nullptr},
                 {2030, nullptr, nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        QString q, v;
        // A null column name in the table marks a refused year, so the result must be true exactly
        // when names are expected.
        EXPECT_EQ(anexos::ColunasMetaDoAno(c.ano, &q, &v), c.quantidade != nullptr);
        if (c.quantidade) {
            EXPECT_EQ(q, QString::fromLatin1(c.quantidade));
            EXPECT_EQ(v, QString::fromLatin1(c.valor));
        }
    }
}

TEST_F(Acompanhamento, MarcoDe2026PorProgramaEAcao)
{
    auto m = modulo(QStringLiteral("2026"), QStringLiteral("1"));
    m->Imprimir();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    // one row per programme and action; the action without a unit prints "UNIDADE"
    EXPECT_EQ(Linhas(m->CdsPrograma, {QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("NOME_ACAO"),
                                      QStringLiteral("DESC_ACAO"), QStringLiteral("MEDIDA")}),
              "0010|2010|Visitas Domiciliares|Visitas das equipes|FAMÍLIA ATENDIDA\n"
              "0010|2011|Vacinação|Campanhas de vacinação|UNIDADE\n"
              "0020|1020|Cascalhamento|-|UNIDADE");
    // After the print the dataset is still filtered to the last action, 0020/1020. Lifting the
    // filter shows the rows of all actions; that last one has no target row.
    m->CDSValor.setFiltered(false);
    EXPECT_EQ(Linhas(m->CDSValor, {QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("QTD_ANO"),
                                   QStringLiteral("VALOR_ANO")}),
              "0010|2010|120.00|60000.00\n0010|2011|10.00|8000.00");

    const QStringList p = PaginasPdf(pdf);
    // One page per programme: 0010 with its two actions, then 0020, since the programme group
    // starts a new page.
    ASSERT_EQ(p.size(), 2);
    // programme 0010: 2010 totals 2.500,00 + 500,00 of March and leaves 60.000,00 - 4.000,00;
    // 2011 its own 200,00 (not 3.200,00) and leaves 8.000,00 - 500,00
    for (const char* t :
         {"Relatório Mensal de Acompanhamento dos Programas e Ações", "Período: 01/03/2026 à 31/03/2026", "Exercício: 2026",
          "PROGRAMA : 0010 Saúde em Casa", "Descrição: Levar a saúde às famílias", "AÇÃO : 2010 Visitas Domiciliares",
          "Unidade de Medida : FAMÍLIA ATENDIDA", "Quantidade para o ano de 2026 : 120,00",
          "Valor para o ano de 2026 : R$ 60.000,00", "COMPRA DE KITS DE ATENDIMENTO", "05/03/2026",
          "Total executado na ação no mês R$: 3.000,00", "Total restante para empenhar no proximo mês/período R$: 56.000,00",
          "AÇÃO : 2011 Vacinação", "Total executado na ação no mês R$: 200,00",
          "Total restante para empenhar no proximo mês/período R$: 7.500,00"})
        EXPECT_TRUE(p[0].contains(QString::fromUtf8(t))) << t << "\n" << p[0].toStdString();
    // 3.200,00 would be 3.000,00 + 200,00, a total running on from one action into the next. The
    // message must be absent too, as both actions on this page have commitments in March.
    for (const char* t : {"3.200,00", "JANEIRO", "ABRIL", "DA OUTRA ENTIDADE", "EXTRA", "Não foram executadas"})
        EXPECT_FALSE(p[0].contains(QString::fromUtf8(t))) << t;
    // programme 0020 on its own page: no commitment in March
    for (const char* t : {"PROGRAMA : 0020 Estradas Vicinais", "AÇÃO : 1020 Cascalhamento", "Unidade de Medida : UNIDADE",
                          "Não foram executadas despesas na ação durante o mês corrente."})
        EXPECT_TRUE(p[1].contains(QString::fromUtf8(t))) << t << "\n" << p[1].toStdString();
    // The caption of the total belongs to the sub-report's summary, so it disappears together with
    // the hidden sub-report.
    EXPECT_FALSE(p[1].contains(QStringLiteral("Total executado")));

    // One Imprimir publishes once. The entity is passed as the text set on the module, and the
    // period keeps its dots although the page prints slashes.
    ASSERT_EQ(publicacoes.size(), 1);
    EXPECT_EQ(publicacoes[0].entidade, QStringLiteral("1"));
    EXPECT_EQ(publicacoes[0].sigla, QStringLiteral("PROGACAO"));
    EXPECT_EQ(publicacoes[0].periodo, QStringLiteral("01.03.2026 A 31.03.2026"));
    EXPECT_EQ(publicacoes[0].titulo, QStringLiteral("Acompanhamento Programas e Acoes"));
    EXPECT_EQ(publicacoes[0].subgrupo, QStringLiteral("12527_PRPJ"));
}

// With entity "0" the EMPRESA condition is left out, so commitments of the other entity join the
// list and a total of 3.700,00 appears. The number of actions stays at three, because the
// programme query has no entity condition.
TEST_F(Acompanhamento, TodasAsEntidadesSomamOsEmpenhosDeCada)
{
    auto m = modulo(QStringLiteral("2026"), QStringLiteral("0"));
    m->Imprimir();
    const QStringList p = PaginasPdf(pdf);
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p[0].contains(QStringLiteral("Total executado na ação no mês R$: 3.700,00"))) << p[0].toStdString();
    EXPECT_TRUE(p[0].contains(QStringLiteral("DA OUTRA ENTIDADE")));
    EXPECT_EQ(m->CdsPrograma.recordCount(), 3);
}

// 2025 is the fourth year of its plan, (2025 - 2022) % 4 + 1 = 4, and falls before 2026, so the
// targets come from META4_FINAL and ANO4_FINAL of PPA_LISTA_ACOES.
TEST_F(Acompanhamento, PlanoAnteriorA2026LeOQuartoAno)
{
    auto m = modulo(QStringLiteral("2025"), QStringLiteral("1"));
    m->Imprimir();
    ASSERT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    m->CDSValor.setFiltered(false);
    EXPECT_EQ(Linhas(m->CDSValor, {QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("QTD_ANO"),
                                   QStringLiteral("VALOR_ANO")}),
              "0010|2010|44.00|4400.00");
    // The description and unit of 2010 come from the older tables. The other two actions have no
    // unit to take, so the query's default "UNIDADE" shows.
    EXPECT_EQ(Linhas(m->CdsPrograma, {QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("DESC_ACAO"),
                                      QStringLiteral("MEDIDA")}),
              "0010|2010|Visitas (plano antigo)|FAMÍLIA ATENDIDA\n0010|2011|-|UNIDADE\n0020|1020|-|UNIDADE");
}

TEST_F(Acompanhamento, ExercicioForaDoPlanoRecusado)
{
    for (const char* ano : {"2021", "2030"}) {
        SCOPED_TRACE(ano);
        // The fixture's lists are shared by both passes of the loop, so they are emptied for the
        // count and the PDF check to concern this year alone.
        avisos.clear();
        pdf.clear();
        auto m = modulo(QString::fromLatin1(ano), QStringLiteral("1"));
        m->Imprimir();
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_EQ(avisos[0],
                  QStringLiteral("O Relatório de Acompanhamento dos Programas e Ações abrange os exercícios de 2022 a 2029 "
                                 "(exercício aberto: \"")
                      + QString::fromLatin1(ano) + QStringLiteral("\")."));
        EXPECT_TRUE(pdf.isEmpty());
    }
    // publicacoes is not emptied inside the loop, so this one check covers both refused years.
    EXPECT_TRUE(publicacoes.isEmpty());
}

} // namespace teste_acompanhamento
