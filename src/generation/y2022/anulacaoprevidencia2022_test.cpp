// The annulments of contributions due (RPPS_CONTRIB_PREVID_DEVID_ANUL) of the layouts 2026 to
// 2022, which send the agreement an annulled amount moved to: the agreement's law zero-filled to
// five, "/" and its year, and its number zero-filled to four. An annulment that moved to no
// agreement (the three columns null, or blank) goes with the zero-filled empty values, "00000/"
// and "0000", in every one of these years. The pension family's fixture (partition 3, the fund
// is entity 3) with its annulments replaced by three of March of the year's exercise.
#include "support/caminhosteste.h"
#include "support/rodadaporanoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2022/dmarqs2022.h"
#include "generation/y2023/dmarqs2023.h"
#include "generation/y2024/dmarqs2024.h"
#include "generation/y2025/dmarqs2025.h"
#include "generation/y2026/dmarqs2026.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anulacaoprevidencia2022 {

namespace {

const QString Familia = ORVEK_FONTE("/src/generation/escritores/testdata/previdencia_familia/");
const QString Tag = QStringLiteral("RPPS_CONTRIB_PREVID_DEVID_ANUL");

using teste2024::CasoAno;
using teste2024::rodarAno;

// The three annulments of March of `ano`: the city hall's with its agreement (law 45 of the year
// before, agreement 3), the council's with no agreement (null) and with a blank one.
QStringList anulacoes(int ano)
{
    const QString a = QString::number(ano);
    const QString cabeca = QStringLiteral(
        "INSERT INTO ZOVEV_RPPS_DEVIDO_ANUL (DB, EMPRESA, EXERCICIO, MES, TIPO_CONTRIBUICAO, LEI_NUMERO_PARC, "
        "LEI_ANO_PARC, NUMERO_PARC, DATAANULADO, VALORANULADO, MOTIVO) VALUES ");
    return {QStringLiteral("DELETE FROM ZOVEV_RPPS_DEVIDO_ANUL"),
            cabeca
                + QStringLiteral("(3, 1, %1, 2, 1, '45', '%2', '3', DATE '%1-03-12', 80.00, 'Parcelada')")
                      .arg(a, QString::number(ano - 1)),
            cabeca + QStringLiteral("(3, 2, %1, 1, 2, NULL, NULL, NULL, DATE '%1-03-04', 25.50, 'Sem parcelamento')").arg(a),
            cabeca + QStringLiteral("(3, 2, %1, 1, 2, '', '', '', DATE '%1-03-06', 10.00, 'Acordo em branco')").arg(a)};
}

// The rows as the court's layout gives them, typed from the rows above.
QByteArray linhasEsperadas(int ano)
{
    const QString a = QString::number(ano);
    return QStringLiteral(R"(<ROW TCONTRIB_Codigo="1" UG_Codigo="1111111" CPD_ExercicioContribuicao="%1" )"
                          R"(CPD_MesCompetencia="02" LEI_Numero="00045/%2" PARC_Numero="0003" )"
                          R"(UG_Codigo_Parcelamento="1111111" CPDA_Data="12/03/%1" CPDA_Motivo="Parcelada" )"
                          R"(CPDA_Valor="80.00"/>)"
                          R"(<ROW TCONTRIB_Codigo="2" UG_Codigo="2222222" CPD_ExercicioContribuicao="%1" )"
                          R"(CPD_MesCompetencia="01" LEI_Numero="00000/" PARC_Numero="0000" )"
                          R"(UG_Codigo_Parcelamento="2222222" CPDA_Data="04/03/%1" CPDA_Motivo="Sem parcelamento" )"
                          R"(CPDA_Valor="25.50"/>)"
                          R"(<ROW TCONTRIB_Codigo="2" UG_Codigo="2222222" CPD_ExercicioContribuicao="%1" )"
                          R"(CPD_MesCompetencia="01" LEI_Numero="00000/" PARC_Numero="0000" )"
                          R"(UG_Codigo_Parcelamento="2222222" CPDA_Data="06/03/%1" CPDA_Motivo="Acordo em branco" )"
                          R"(CPDA_Valor="10.00"/>)")
        .arg(a, QString::number(ano - 1))
        .toUtf8();
}

class AnulacaoPorAno : public ::testing::TestWithParam<CasoAno>
{};

TEST_P(AnulacaoPorAno, TheAgreementIsZeroFilledWithOrWithoutAnAgreement)
{
    const CasoAno& c = GetParam();
    teste2024::RodadaFixture r(QString::number(c.ano), Familia + QStringLiteral("previdencia.sql"), anulacoes(c.ano));
    const teste2024::CargaFixture marco{"", TiposCarga::CargaMensal, "03", "3", {Tag}, {}};
    c.rodar(r, marco, QStringLiteral("mensal"));
    ASSERT_TRUE(r.rodada.resultado) << r.erro.toStdString();
    EXPECT_EQ(r.rodada.achados(), QStringList());
    // The layout's header as the family's hand-written 2026 packet has it: the same in these years.
    const QByteArray modelo = fbtest::ler(Familia + QStringLiteral("mensal/") + Tag + QStringLiteral(".XML"));
    const qsizetype i = modelo.indexOf("<ROWDATA>");
    ASSERT_GE(i, 0);
    const QByteArray esperado = modelo.left(i + 9) + linhasEsperadas(c.ano) + "</ROWDATA></DATAPACKET>";
    EXPECT_EQ(r.rodada.arquivo(Tag + QStringLiteral(".XML")).toStdString(), esperado.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Anos, AnulacaoPorAno,
                         ::testing::Values(CasoAno{2026, &rodarAno<Ano2026>}, CasoAno{2025, &rodarAno<Ano2025>},
                                           CasoAno{2024, &rodarAno<Ano2024>}, CasoAno{2023, &rodarAno<Ano2023>},
                                           CasoAno{2022, &rodarAno<Ano2022>}),
                         teste2024::NomeDoAno);

} // namespace

} // namespace teste_anulacaoprevidencia2022
