// The programme, action, product and plan-alteration files of the 2025 layout,
// read from the plan module of the exercises before 2026 (PPA_CADASTRO,
// PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT, PPA_LISTA_ACOES) and the budget. The
// planning load and December's load on the fixture (testdata/plano2025/plano.sql:
// two partitions, the city hall and a consortium) give goldens written by hand
// from the fixture and the 2025 field tables, read back by the independent reader.
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/arquivoteste.h"
#include "support/caminhosteste.h"
#include "support/fixturasqlteste.h"
#include "support/gabaritoteste.h"
#include "support/leitorindependenteteste.h"
#include "support/planoestrategicoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/y2025/dmarqs2025.h"
#include "support/moduloalteradoteste.h"
#include "generation/y2026/dmarqs2026.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_plano2025 {

namespace {

using TDmArqs2025Alterado = TModuloAlteradoTeste<&Ano2025>;

using fbtest::ler;

const QStringList ArquivosPlanejamento = {QStringLiteral("PRODUTO_UNIDADE_MEDIDA"), QStringLiteral("PROGRAMA"),
                                          QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA"), QStringLiteral("PROJETO_ATIVIDADE")};
// The strategic plan of both loads (the plan law only in the planning load).
using planoestrategicoteste::Estrategicos;
// The December follow-ups.
const QStringList Acompanhamentos
    = {QStringLiteral("PLANO_ESTRAT_META_ACOMPANHAM"), QStringLiteral("PLANO_ESTRAT_OBJET_ACOMPANHAM"),
       QStringLiteral("PLANO_ESTRAT_INDIC_ACOMPANHAM")};

// The fixture the suite's cases read; the runs only read it.
QString FixturaPlano2025()
{
    return ORVEK_DADOS_TESTE("/plano2025/plano.sql");
}

class Plano2025 : public fbtest::BancoDaSuite<&FixturaPlano2025, 2025>
{
protected:
    void rodar(const QString& tipo, const char* entidade, const char* mes, const char* dia, const QStringList& arquivos)
    {
        ASSERT_TRUE(pasta.isValid());
        fbtest::PedidoGeracao p{tipo, QString::fromLatin1(entidade), QString::fromLatin1(mes), arquivos};
        p.ano = QStringLiteral("2025");
        p.dia = QString::fromLatin1(dia);
        p.particao = 3;
        rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta.path());
        ASSERT_TRUE(rodada.resultado);
    }

    void compararComGabaritos(const char* subpasta, const QStringList& arquivos)
    {
        for (const QString& tag : arquivos)
            fbtest::ConferirComGabarito(rodada, ORVEK_DADOS_TESTE("/plano2025/"), subpasta, tag + QStringLiteral(".XML"));
    }

    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// A case's own database: the plan's fixture (its 2025 rows) or the budget family's (its 2026
// rows) with the statements `mudancas`, run by the 2025 module or with one change of its value.
class RodadaAlterada
{
public:
    RodadaAlterada(bool fixturaDoPlano, const QStringList& mudancas)
    {
        fb::Attachment att(db.params());
        if (fixturaDoPlano)
            fbtest::AplicarFixtura(att, ORVEK_DADOS_TESTE("/plano2025/plano.sql"), 2025);
        else
            fb::runScriptFile(att, ORVEK_FONTE("/src/generation/escritores/testdata/orcamento_familia/orcamento.sql"));
        fb::Transaction tr(att);
        for (const QString& sql : mudancas)
            tr.execute(sql);
        tr.commit();
    }

    // The run of `p`, with `mudanca` to the value when `alterado`.
    void rodar(const fbtest::PedidoGeracao& p, bool alterado, std::function<void(TAnoLayout&)> mudanca)
    {
        ASSERT_TRUE(pasta.isValid());
        TDmArqs2025Alterado::mudanca = MudancaSe(alterado, std::move(mudanca));
        rodada.rodar<TDmArqs2025Alterado>(db.params(), p, pasta.path());
        TDmArqs2025Alterado::mudanca = nullptr;
        ASSERT_TRUE(rodada.resultado);
    }

    fbtest::TempDatabase db;
    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

// The plan's actions and the approved budget: the programmes with their approved
// allocation and plan law, the actions in the 2025 field order with the organ of
// the action's first plan row, the products with their indicator and the court
// code of their unit, the plan's values per programme and category over the
// four years (the consortium's left out).
TEST_F(Plano2025, PlanningLoadSendsThePlansProgrammesActionsAndProducts)
{
    const QStringList gerados = ArquivosPlanejamento + Estrategicos + QStringList{QStringLiteral("PLANO_ESTRATEGICO_PPA")};
    rodar(TiposCarga::PecasPlanejamento, "1", "00", "00", gerados + Acompanhamentos);
    compararComGabaritos("planejamento", gerados);
    // The follow-ups are December's: without rows, and this run writes no empty file.
    for (const QString& tag : Acompanhamentos)
        EXPECT_FALSE(QFile::exists(rodada.saida + tag + QStringLiteral(".XML"))) << tag.toStdString();
    EXPECT_EQ(rodada.achados(),
              (QStringList{QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00001|E|PRODUTO_UNIDADE_MEDIDA|1|Unidade de Medida do "
                                          "TCE/MT do Indicador da Ação n.º 1001 não Informado"),
                           QStringLiteral("PRODUTO_UNIDADE_MEDIDA.00002|E|PRODUTO_UNIDADE_MEDIDA|1|Indicador da Ação n.º "
                                          "1001 não Informado"),
                           QStringLiteral("PROGRAMA.00001|E|PROGRAMA|2|Objetivo do Programa não pode ser vazio")}));
    ASSERT_GE(rodada.log.Registros().size(), 2);
    EXPECT_EQ(rodada.log.Registros().at(0).solucao,
              QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial.\r"
                             "Acionar pesquisa da Unidade de Medida TCE > Novo > Completar relacionamento TCE-MT."));
    EXPECT_EQ(rodada.log.Registros().at(1).descricao, QStringLiteral("Indicador da Ação"));
}

// The initiatives of programme 0001 take its objective as typed, on two lines (the golden);
// with 2026's value the line break is taken out.
TEST_F(Plano2025, InitiativesKeepTheObjectivesLineBreaks)
{
    const QString arquivo = QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA.XML");
    const QByteArray duasLinhas = "INIC_Descricao=\"Manter a&#013;&#010;administração\"";
    rodar(TiposCarga::PecasPlanejamento, "1", "00", "00", {QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA")});
    EXPECT_EQ(rodada.arquivo(arquivo).count(duasLinhas), 3) << rodada.arquivo(arquivo).toStdString();

    TDmArqs2025Alterado::mudanca = [](TAnoLayout& v) { v.familias.planoEstrategico.iniciativaSemQuebrasDeLinha = true; };
    QTemporaryDir outra;
    ASSERT_TRUE(outra.isValid());
    fbtest::RodadaGeracao em2026;
    fbtest::PedidoGeracao p{TiposCarga::PecasPlanejamento,
                            QStringLiteral("1"),
                            QStringLiteral("00"),
                            {QStringLiteral("PLANO_ESTRATEGICO_INICIATIVA")}};
    p.ano = QStringLiteral("2025");
    p.dia = QStringLiteral("00");
    p.particao = 3;
    em2026.rodar<TDmArqs2025Alterado>(db->params(), p, outra.path());
    TDmArqs2025Alterado::mudanca = nullptr;
    ASSERT_TRUE(em2026.resultado);
    const QByteArray semQuebra = em2026.arquivo(arquivo);
    EXPECT_EQ(semQuebra.count("INIC_Descricao=\"Manter aadministração\""), 3) << semQuebra.toStdString();
    EXPECT_FALSE(semQuebra.contains("&#010;"));
}

// December: the changes in force from the month (the December law), not the
// November ones: the plan's alterations per year (an inclusion by a law other
// than the plan's own typed "4", a fall typed "2" with its amount, the exclusion
// not sent), the guidelines' alteration of the exercise's year only, the new
// programme valued once at its approved allocation plus the month's changes, the
// projects and activities of the lines created in the year (the one the plan
// did not include in the month is an error), the values the month's laws gave
// the new programme in 2025, the strategic plan of the month's plan laws and the
// year's follow-ups.
TEST_F(Plano2025, DecemberLoadSendsTheMonthsChangesOfThePlan)
{
    const QStringList arquivos = ArquivosPlanejamento + Estrategicos + Acompanhamentos
                                 + QStringList{QStringLiteral("ALTERACAO_LDO"), QStringLiteral("ALTERACAO_PPA")};
    rodar(TiposCarga::CargaMensal, "1", "12", "31", arquivos);
    compararComGabaritos("dezembro", arquivos);
    // The evaluation report the plan programme keeps goes beside the files under
    // the name written; the programme without one exports nothing.
    EXPECT_EQ(ler(rodada.saida + QStringLiteral("PEOA_202512_00003.PDF")), QByteArray("PDF-3"));
    EXPECT_FALSE(QFile::exists(rodada.saida + QStringLiteral("PEOA_202512_00001.PDF")));
    EXPECT_EQ(rodada.achados(),
              QStringList{QStringLiteral("PROJETO_ATIVIDADE.00001|E|PROJETO_ATIVIDADE|1|Projeto Atividade 20002, esta "
                                         "sem lançamento e é necessário.")});
}

// A run for all entities takes every entity's programme values of the month.
TEST_F(Plano2025, DecemberProgrammeValuesForAllEntities)
{
    rodar(TiposCarga::CargaMensal, "0", "12", "31", {QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA")});
    compararComGabaritos("dezembro", {QStringLiteral("PROGRAMA_CATEGORIA_ECONOMICA")});
}

// PROGRAMA checks each row's objective and name before its plan law: with the plan law 1050 of
// 2021 not registered (the register keeps it under 2020), programme 0001's law warning, then
// programme 0002's missing objective before its own law warning; 2026's value (the law first)
// lists both warnings before the objective.
TEST(Programa2025, ObjectiveAndNameAreCheckedBeforeThePlanLaw)
{
    const QString lei = QStringLiteral("VERIF.LEI.00011|A|PROGRAMA|0|Lei Não Registrada: 1050 Ano: 2021 Tipo: ");
    const QString objetivo = QStringLiteral("PROGRAMA.00001|E|PROGRAMA|2|Objetivo do Programa não pode ser vazio");
    struct Caso
    {
        const char* nome;
        bool valor2026;
        QStringList achados;
    };
    const Caso casos[] = {
        {"2025", false, {lei, objetivo, lei}},
        {"2026's value", true, {lei, lei, objetivo}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RodadaAlterada r(true,
                         {QStringLiteral("UPDATE ZOVEV_LEI SET LEI_ANO = '2020' WHERE LEI_NUMERO = '01050' AND DB = 3")});
        fbtest::PedidoGeracao p{
            TiposCarga::PecasPlanejamento, QStringLiteral("1"), QStringLiteral("00"), {QStringLiteral("PROGRAMA")}};
        p.ano = QStringLiteral("2025");
        p.dia = QStringLiteral("00");
        p.particao = 3;
        ASSERT_NO_FATAL_FAILURE(r.rodar(p, c.valor2026, [](TAnoLayout& v) {
            v.familias.estrutura.programaAchadosAntesDaLei = Ano2026().familias.estrutura.programaAchadosAntesDaLei;
        }));
        EXPECT_EQ(r.rodada.achados().join(QLatin1Char('\n')).toStdString(), c.achados.join(QLatin1Char('\n')).toStdString());
    }
}

// ALTERACAO_LOA.00004 in the 2025 layout: the decree is missing when its
// reference (the number zero-filled to five, "/", the decree's year) holds no
// digit. On the budget family's fixture (its March of 2026 run by the 2025
// module), decree 2 is the reduction of 12/03, query row 6 (the row of its
// empty law, .00005 and .00003). A number without digits and a decree without
// date leave no digit; "S/N" of a dated decree keeps the year's. The 2026
// layout has no such check.
TEST(AlteracaoLoa2025, DecreeWithoutDigitInItsReference)
{
    struct Caso
    {
        const char* nome;
        const char* mudanca;
        bool valor2026;
        bool relatado;
    };
    const Caso casos[] = {
        {"no digit, no date", "UPDATE CADDECRETO SET DECRETONUM = 'SEMNUM', DTLAN = NULL WHERE PK_CADDECRETO = 2", false, true},
        {"S/N of a dated decree", "UPDATE CADDECRETO SET DECRETONUM = 'S/N' WHERE PK_CADDECRETO = 2", false, false},
        {"no digit, no date, 2026 value",
         "UPDATE CADDECRETO SET DECRETONUM = 'SEMNUM', DTLAN = NULL WHERE PK_CADDECRETO = 2", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RodadaAlterada r(false, {QString::fromLatin1(c.mudanca)});
        fbtest::PedidoGeracao p{
            TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("ALTERACAO_LOA")}};
        p.dia = QStringLiteral("31");
        ASSERT_NO_FATAL_FAILURE(r.rodar(p, c.valor2026, [](TAnoLayout& v) {
            v.familias.orcamento.decretoAlteracaoLoa = Ano2026().familias.orcamento.decretoAlteracaoLoa;
        }));
        QStringList decretos;
        for (const TRegistroLog& l : r.rodada.log.Registros())
            if (l.erro == QLatin1String("ALTERACAO_LOA.00004"))
                decretos << QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(l.erro, l.tipo, l.descricao)
                                .arg(l.linha)
                                .arg(l.problema, l.solucao);
        const QString esperado = c.relatado ? QStringLiteral("ALTERACAO_LOA.00004|E|Decreto|6|Decreto não pode ser vazio "
                                                             "quando ALTLOA_TipoAlteracao = 1,2,3 ou 4|Dadire > Despesa > "
                                                             "Manut. Dotação > Lançamento com data \"12/03/2026\"")
                                            : QString();
        EXPECT_EQ(decretos.join(QLatin1Char('\n')).toStdString(), esperado.toStdString());
    }
}

// At the level of the modality (partition 4) a movement of indicator 9 is a
// credit (9) or a reduction (10) only when its decree's TIPOMOV is there and not
// 'A': a decree without TIPOMOV leaves the type of its TIPO_MS ("1-SUPLEMENTAR": 1).
TEST(AlteracaoLoa2025, IndicatorNineOfADecreeWithoutMovementKind)
{
    struct Caso
    {
        const char* nome;
        const char* tipoMov; // the decree's TIPOMOV, nullptr for NULL
        const char* valor;   // the movement's amount
        bool valor2026;
        const char* tipo; // ALTLOA_TipoAlteracao expected
    };
    const Caso casos[] = {
        {"no kind, credit", nullptr, "900.00", false, "1"}, {"no kind, reduction", nullptr, "-900.00", false, "1"},
        {"kind S, credit", "'S'", "900.00", false, "9"},    {"kind S, reduction", "'S'", "-900.00", false, "10"},
        {"annulment", "'A'", "900.00", false, "1"},         {"no kind, 2026 value", nullptr, "900.00", true, "9"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RodadaAlterada r(false, {QStringLiteral("UPDATE CADDECRETO SET TIPOMOV = %1 WHERE PK_CADDECRETO = 4")
                                     .arg(c.tipoMov ? QString::fromLatin1(c.tipoMov) : QStringLiteral("NULL")),
                                 QStringLiteral("UPDATE DESALD SET IE = '9', VALOR = %1 WHERE DB = 4 AND FK_DECRETO = 4")
                                     .arg(QString::fromLatin1(c.valor))});
        fbtest::PedidoGeracao p{
            TiposCarga::CargaMensal, QStringLiteral("1"), QStringLiteral("03"), {QStringLiteral("ALTERACAO_LOA")}};
        p.dia = QStringLiteral("31");
        p.particao = 4;
        ASSERT_NO_FATAL_FAILURE(r.rodar(p, c.valor2026, [](TAnoLayout& v) {
            v.familias.orcamento.tipoMovNuloReclassificado = Ano2026().familias.orcamento.tipoMovNuloReclassificado;
        }));
        const QString xml = QString::fromUtf8(ler(r.rodada.saida + QStringLiteral("ALTERACAO_LOA.XML")));
        QStringList tipos;
        static const QRegularExpression tipo(QStringLiteral("ALTLOA_TipoAlteracao=\"(\\d+)\""));
        for (auto it = tipo.globalMatch(xml); it.hasNext();)
            tipos << it.next().captured(1);
        EXPECT_EQ(tipos.join(QLatin1Char(',')).toStdString(), c.tipo);
    }
}

} // namespace

} // namespace teste_plano2025
