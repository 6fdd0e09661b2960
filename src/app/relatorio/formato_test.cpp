/*
 * Checks the picture functions by comparing printed text with expected text. Number and date cases
 * sit in tables walked by a loop, so covering another picture means adding a row; the mixed test
 * calls the functions directly because its inputs differ in type. Table strings are decoded as
 * UTF-8, which the accented month names need.
 */
#include "app/relatorio/formato.h"

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_formato {

using namespace orvek::relatorio;

namespace {

struct CasoNumero
{
    const char* picture;
    const char* valor; // exact decimal text
    const char* esperado;
};

// Rounding comes before grouping: 999.999 at two decimals becomes 1000.00 and prints "1.000,00".
// The zeros of "#000000" set a minimum width, so the seven digits of 1234567 are not cut.
const CasoNumero kNumeros[] = {
    {"#,0.00;-#,0.00", "1234.5", "1.234,50"},
    {"#,0.00;-#,0.00", "-1234.5", "-1.234,50"},
    {"#,0.00;-#,0.00", "0", "0,00"},
    {"#,0.00;-#,0.00", "-0.004", "0,00"}, // rounds to zero: no sign
    {"#,0.00;-#,0.00", "0.005", "0,01"},  // half away from zero
    {"#,0.00;-#,0.00", "-0.005", "-0,01"},
    {"#,0.00;-#,0.00", "1234567890.12", "1.234.567.890,12"},
    {"#000000", "123", "000123"},
    {"#000000", "1234567", "1234567"},
    {"###,###,##0.00", "1234567.891", "1.234.567,89"},
    {"###,###,##0.00", "0", "0,00"},
    {"###,###,##0.00", "999.999", "1.000,00"},
    {"###,###,###,##0.00", "-15.5", "-15,50"}, // one section: a leading minus
    {"$#,0.00;-$#,0.00", "1234.5", "R$1.234,50"},
    {"$#,0.00;-$#,0.00", "-0.5", "-R$0,50"},
    {"0.##", "2.5", "2,5"},
    {"0.##", "2", "2"},
    {"#,0.00 \"reais\"", "10", "10,00 reais"},
    {"#,0.00;(#,0.00);\"zero\"", "-3", "(3,00)"},
    {"#,0.00;(#,0.00);\"zero\"", "0", "zero"},
    // the grouping comma before the digits, after a quoted sign
    {"\"R$\",0.00", "1234.56", "R$1.234,56"},
    {"\"R$\",0.00", "-1234567.5", "-R$1.234.567,50"},
    {"\"R$\",0.00", "0", "R$0,00"},
};

} // namespace

TEST(FormatoPicture, NumerosComSeparadoresBrasileiros)
{
    for (const CasoNumero& c : kNumeros) {
        SCOPED_TRACE(std::string(c.picture) + " / " + c.valor);
        // The amount is parsed from text so that 0.005 is an exact tie; a double holds just a
        // nearby value, and the half-away-from-zero rows would no longer test a tie.
        EXPECT_EQ(FormataNumeroPicture(QString::fromUtf8(c.picture), Decimal::fromString(QString::fromLatin1(c.valor))),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(FormatoPicture, DoubleEValoresDeCampo)
{
    EXPECT_EQ(FormataNumeroPicture(QStringLiteral("#,0.00;-#,0.00"), 1234.5), QStringLiteral("1.234,50"));
    // In binary, 0.1 + 0.2 lands slightly above 0.3; the excess has to vanish in the rounding to
    // two decimals.
    EXPECT_EQ(FormataNumeroPicture(QStringLiteral("#,0.00"), 0.1 + 0.2), QStringLiteral("0,30"));
    EXPECT_EQ(FormataValorCampo(QStringLiteral("#000000"), fb::Value(42)), QStringLiteral("000042"));
    EXPECT_EQ(FormataValorCampo(QStringLiteral("#,0.00"), fb::Value(Decimal::fromString(u"48600.5"))),
              QStringLiteral("48.600,50"));
    EXPECT_EQ(FormataValorCampo(QString(), fb::Value(QDate(2026, 3, 5))), QStringLiteral("05/03/2026"));
    EXPECT_EQ(FormataValorCampo(QStringLiteral("#,0.00"), fb::Value()), QString());
    // The slash keeps "12/2026" from counting as digits, so it passes through; "12" in the next
    // case qualifies and is padded.
    EXPECT_EQ(FormataValorCampo(QStringLiteral("#000000"), fb::Value(QStringLiteral("12/2026"))), QStringLiteral("12/2026"));
    EXPECT_EQ(FormataValorCampo(QStringLiteral("#000000"), fb::Value(QStringLiteral("12"))), QStringLiteral("000012"));
    EXPECT_EQ(FormataValorCampo(QString(), fb::Value(QStringLiteral("0012"))), QStringLiteral("0012"));
}

TEST(FormatoPicture, Datas)
{
    // Single-digit parts make padded and unpadded pictures differ, and month 3 against minute 7
    // exposes an mm taken for the wrong one.
    const QDateTime t(QDate(2026, 3, 5), QTime(9, 7, 3));
    const struct
    {
        const char* picture;
        QDateTime valor;
        const char* esperado;
    } casos[] = {
        {"dd \"de\" mmmm \"de\" yyyy\".\"", QDateTime(QDate(2026, 3, 15), QTime()), "15 de março de 2026."},
        {"dd/mm/yyyy hh:nn:ss", t, "05/03/2026 09:07:03"},
        {"dd/mm/yyyy hh:mm", t, "05/03/2026 09:07"}, // mm right after an hour is minutes
        {"d/m/yy", t, "5/3/26"},
        {"dddd, d 'de' mmm", t, "quinta-feira, 5 de mar"},
        {"mmmm", QDateTime(QDate(2026, 12, 1), QTime()), "dezembro"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(FormataDataPicture(QString::fromUtf8(c.picture), c.valor), QString::fromUtf8(c.esperado));
    }
}

} // namespace teste_formato
