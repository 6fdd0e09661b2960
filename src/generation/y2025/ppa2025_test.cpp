// The plan files of the 2025 layout, read from the plan module of the exercises
// before 2026 (PPA_CADASTRO, PPA_PROGRAMA, PPA_ACOES, PPA_ACAOALT). PPA.XML: the
// planning load sends each year of the plan in force, summed per action,
// leaving out (with a warning) a year without a goal; December's load the
// actions the month's laws included, with zero goals. LDO.XML: the planning
// load sends the LDO year's value and goal of each action the LDO takes up
// (actions of one key summed, those without value and goal left out);
// December's load the actions included or altered by the laws in force, less
// the excluded ones, with zero values. Goldens written by hand from the fixture
// (testdata/ppa2025/ppa.sql) and the layouts' field tables.
#include "support/bancodasuiteteste.h"
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/gabaritoteste.h"
#include "support/leitorindependenteteste.h"
#include "support/rodadageracaoteste.h"
#include "support/basememoriateste.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/escritores/planejamento.h"
#include "platform/fb/script.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_ppa2025 {

namespace {

// The fixture the suite's cases read.
QString FixturaPpa2025()
{
    return ORVEK_DADOS_TESTE("/ppa2025/ppa.sql");
}

class Ppa2025 : public fbtest::BancoDaSuite<&FixturaPpa2025>
{
protected:
    void rodar(const QString& tipo, const char* mes)
    {
        ASSERT_TRUE(pasta.isValid());
        fbtest::PedidoGeracao p{
            tipo, QStringLiteral("1"), QString::fromLatin1(mes), {QStringLiteral("PPA"), QStringLiteral("LDO")}};
        p.ano = QStringLiteral("2025");
        p.dia = QStringLiteral("31");
        p.particao = 3;
        rodada.rodar<TAnoDoValor<Ano2025>>(db->params(), p, pasta.path());
    }

    void compararComGabaritos(const char* subpasta)
    {
        for (const QString& arquivo : {QStringLiteral("PPA.XML"), QStringLiteral("LDO.XML")})
            fbtest::ConferirComGabarito(rodada, ORVEK_DADOS_TESTE("/ppa2025/"), subpasta, arquivo);
    }

    QTemporaryDir pasta;
    fbtest::RodadaGeracao rodada;
};

TEST_F(Ppa2025, PlanningLoadSendsThePlanInForceAndTheLdoYear)
{
    rodar(TiposCarga::PecasPlanejamento, "00");
    compararComGabaritos("planejamento");
    EXPECT_EQ(rodada.achados(),
              QStringList{QStringLiteral("PPA..00001|A|PPA|0|Valor da Meta Financeira ou Meta Fisica com Zero.")});
    ASSERT_EQ(rodada.log.Registros().size(), 1);
    EXPECT_EQ(rodada.log.Registros().first().solucao,
              QStringLiteral("PPA > Programas do PPA > Programas, rever dados do Programa: 0001 Função: 04 "
                             "Subfunção: 122 Ação: 12345"));
}

TEST_F(Ppa2025, DecemberLoadSendsTheActionsTheMonthsLawsIncluded)
{
    rodar(TiposCarga::CargaMensal, "12");
    compararComGabaritos("dezembro");
    // The inclusion laws are not in the court's register: written all the same.
    EXPECT_EQ(rodada.achados(),
              (QStringList{QStringLiteral("VERIF.LEI.00011|A|PPA|0|Lei Não Registrada: 1300 Ano: 2025 Tipo: 07"),
                           QStringLiteral("VERIF.LEI.00011|A|PPA|0|Lei Não Registrada: 1210 Ano: 2025 Tipo: 07"),
                           QStringLiteral("VERIF.LEI.00011|A|PPA|0|Lei Não Registrada: 1210 Ano: 2025 Tipo: 07")}));
}

// Which of the plan's four years the LDO's is; none (-1) when outside the
// plan or without a plan, which stops the planning file once it has an action.
TEST(AnoLdo2025, TheLdoYearAmongThePlansFourYears)
{
    const struct
    {
        const char* ldo; // ANOINI of the LDO; nullptr: no LDO registered
        const char* ppa; // ANOINI of the plan; nullptr: no plan
        int indice;
        const char* exercicio;
    } casos[] = {
        {"2025", "2022", 3, "2025"},   {"2022", "2022", 0, "2022"},  {"2023", "2022", 1, "2023"},
        {"2026", "2022", -1, "2026"},  {"2021", "2022", -1, "2021"}, {nullptr, "2022", -1, "1900"},
        {"2025", nullptr, -1, "2025"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ldo ? c.ldo : "-") + " " + (c.ppa ? c.ppa : "-"));
        TBaseMemoria base;
        if (c.ldo)
            base.Responder(QStringLiteral("MODULO = 'LDO'"), {{QStringLiteral("ANOINI")}, {{QString::fromLatin1(c.ldo)}}});
        if (c.ppa)
            base.Responder(QStringLiteral("MODULO = 'PPA'"), {{QStringLiteral("ANOINI")}, {{QString::fromLatin1(c.ppa)}}});
        TRegistroEscritores registro;
        TAmbienteGeracao ambiente;
        ambiente.base = &base;
        ambiente.registro = &registro;
        const auto modulo = fbtest::NovoModulo<TAnoDoValor<Ano2025>>(ambiente);
        QString exercicio;
        EXPECT_EQ(AnoLdoNoPlano(*modulo, &exercicio), c.indice);
        EXPECT_EQ(exercicio, QString::fromLatin1(c.exercicio));
    }
}

} // namespace

} // namespace teste_ppa2025
