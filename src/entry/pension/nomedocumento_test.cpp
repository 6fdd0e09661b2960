// The bond and authorisation numbers as the 99999/9999 mask keeps them, however they are typed.
#include "entry/pension/nomedocumento.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_nomedocumento {

TEST(NumeroTitulo, CincoDigitosBarraEQuatroComoAMascara)
{
    const struct
    {
        const char* digitado;
        const char* guardado;
    } casos[] = {
        {"123/24", "00123/0024"},
        {"12 / 2026", "00012/2026"},
        // typed whole, without the bar: the digits past the fifth are the year's
        {"123456789", "12345/6789"},
        {"12345 2026", "12345/2026"},
        {"1234", "01234/0000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(orvek::entry::FormataNumeroTitulo(QLatin1String(c.digitado)).toStdString(), std::string(c.guardado))
            << c.digitado;
}

} // namespace teste_nomedocumento
