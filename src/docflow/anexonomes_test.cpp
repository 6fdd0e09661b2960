// Court file names of the relate-PDF records, as a table of cases.
#include "docflow/anexonomes.h"

#include <QDate>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_anexonomes {

namespace {

using namespace anexonomes;

TEST(AnexoNomes, NomesDoTribunal)
{
    const struct
    {
        QString obtido;
        const char* esperado;
    } casos[] = {
        {NomeConvenio("05/03/2024", "12"), "CONV_202403_00012.PDF"},
        {NomeConvenio("05/03/2024", "123456789"), "CONV_202403_12345.PDF"},
        {NomeConvenio("", ""), "CONV_000000_00000.PDF"},
        {NomeConvenio("31/12/2025", "A-7"), "CONV_202512_00A-7.PDF"},
        {NomeConvenioAditivo("15/08/2025", "3"), "CONV_202508_00003.PDF"},
        {NomeConvenioAditivo("15/08/2025", ""), "CONV_202508_00000.PDF"},
        {NomeComissao("02/01/2023", "P-12/2023"), "CMPLIC_202301_12202.PDF"},
        {NomeComissao("02/01/2023", "SN"), "CMPLIC_202301_00000.PDF"},
        {NomePrograma("2026", "0010"), "PEOA_202612_00010.PDF"},
        {NomePrograma("2025", "7"), "PEOA_202512_00007.PDF"},
        {NomeEncerraConta("2025", "12345-6"), "CCBCOID_202512_12345.PDF"},
        {NomeEncerraConta("2025", "9-X"), "CCBCOID_202512_00009.PDF"},
        {NomeExtratoConta("2025", "00001"), "CNBCO_202512_00001.PDF"},
        {NomeExtratoConta("2025", ""), "CNBCO_202512_00000.PDF"},
        {NomeReativaConta("10/07/2025", "12345-6"), "CCBCOR_202507_12345.PDF"},
        {NomeReativaConta(DataExibida(QDate(2025, 1, 9)), "77"), "CCBCOR_202501_00077.PDF"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, QString::fromUtf8(c.esperado));
}

TEST(AnexoNomes, ProximoExtratoEOrigemIncompativel)
{
    const struct
    {
        std::optional<QString> maior;
        std::optional<QString> proximo;
    } casos[] = {
        {std::nullopt, QStringLiteral("00001")},
        {QStringLiteral(""), QStringLiteral("00001")},
        {QStringLiteral("00001"), QStringLiteral("00002")},
        {QStringLiteral("00099"), QStringLiteral("00100")},
        {QStringLiteral("99999"), QStringLiteral("100000")},
        {QStringLiteral("ABC.P"), std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProximoExtrato(c.maior), c.proximo) << c.maior.value_or("(nulo)").toStdString();
    // the name's sequence position is characters 14 to 18
    EXPECT_EQ(NomeExtratoConta("2025", "00042").mid(13, 5), QStringLiteral("00042"));

    EXPECT_FALSE(OrigemIncompativel("12"));
    EXPECT_FALSE(OrigemIncompativel("12345"));
    EXPECT_TRUE(OrigemIncompativel("123456"));
    EXPECT_TRUE(OrigemIncompativel("P-12/2023"));
    EXPECT_FALSE(OrigemIncompativel("   "));
}

} // namespace

} // namespace teste_anexonomes
