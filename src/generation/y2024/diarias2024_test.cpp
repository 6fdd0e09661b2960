// The per diems of the 2024 layout on the demo built for the 2024 exercise, whose request
// lines carry only the product's own numbers (IDDIAVLR, IDDIATIPO): the April per diem
// with its value's nature and its type's kind, and its account at the type's value.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "support/cargasdemoteste.h"
#include "support/rodadageracaoteste.h"
#include "generation/framework/tipocarga.h"
#include "generation/y2024/dmarqs2024.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_diarias2024 {

namespace {

class DiariasDemo2024 : public cargasdemo::TesteDemoDoAno<2024>
{};

// Request 3731 (374/2024): its line reaches the value 1 (nature "2") and the value the type 1
// (kind "1", 180.00 a day); two days approved on 20 April.
TEST_F(DiariasDemo2024, TheAprilPerDiemWithItsNatureKindAndAccountedValue)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    fbtest::RodadaGeracao rodada;
    ASSERT_TRUE(cargasdemo::RodarCarga<TAnoDoValor<Ano2024>>(
        rodada, db->params(), {TiposCarga::Patrimonio, "04"},
        {QStringLiteral("DIARIA"), QStringLiteral("PRESTACAO_ZIDUZE_DIARIA")}, {2024, {}}, pasta.path()));
    const QByteArray diaria = rodada.arquivo(QStringLiteral("DIARIA.XML"));
    EXPECT_TRUE(diaria.contains(R"(<ROW SOLIC_NumProcesso="00000000374/2024" DIAR_IdentificBeneficiado="0000001523" )"))
        << diaria.toStdString();
    EXPECT_TRUE(diaria.contains(R"(CFPESSD_NaturezaDiaria="02" CFPESSD_TipoDiaria="1" )")) << diaria.toStdString();
    const QByteArray prestacao = rodada.arquivo(QStringLiteral("PRESTACAO_ZIDUZE_DIARIA.XML"));
    EXPECT_TRUE(prestacao.contains(R"(<ROW SOLIC_NumProcesso="00000000374/2024" DIAR_IdentificBeneficiado="0000001523" )"
                                   R"(PCDIARIA_Data="20/04/2024" PCDIARIA_Valor="360.00" PCDIARIA_Aprovada="S"/>)"))
        << prestacao.toStdString();
}

} // namespace

} // namespace teste_diarias2024
