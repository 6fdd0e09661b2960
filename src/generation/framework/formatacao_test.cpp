/*
 * Checks the field formats and the value helpers against literal results, mostly as tables of
 * input and expected text. The parameterised suite sends each of its rows through FormatarCampo,
 * and the plain tests loop over local tables or call a helper directly. Where a type may be
 * unknown, the result string starts as "antes", which tells a call that wrote nothing from one
 * that wrote an empty text. Results are compared as UTF-8, so the accented rows depend on this
 * source being read as UTF-8 too.
 */
#include "generation/framework/errogeracao.h"
#include "support/ambienteteste.h"
#include "generation/framework/formatacao.h"

#include <QLocale>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_formatacao {

namespace {

// An aggregate, so that a row can be written as a braced list in this order: type, value, size,
// expected text. The pointers refer to string literals, which live as long as the program, so
// copies of a row stay valid.
struct CasoFormato
{
    const char* tipo;
    const char* valor;
    int tamanho;
    const char* esperado;
};

// GoogleTest finds this operator through the namespace of CasoFormato and names a failing row with
// it. The value's own comma is not marked off: "2,25" with size 1 prints as V(2,25,1).
std::ostream& operator<<(std::ostream& os, const CasoFormato& c)
{
    return os << c.tipo << "(" << c.valor << "," << c.tamanho << ")";
}

class FormatarCampoTest : public ::testing::TestWithParam<CasoFormato>
{};

TEST_P(FormatarCampoTest, GivesTheCourtsForm)
{
    const CasoFormato& c = GetParam();
    // The row of type "X" expects this very text back.
    QString resultado = QStringLiteral("antes");
    // Decoding from UTF-8 makes the "S" size count characters and not bytes: "SAÚDE" cut to 3 is
    // "SAÚ", which takes four bytes in UTF-8.
    FormatarCampo(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), resultado, c.tamanho);
    EXPECT_EQ(resultado.toStdString(), c.esperado);
}

// The "V" rows show two roundings in a row. "0,123456789" with 10 decimals becomes 0.1235 first,
// and the rest is filled with zeros. "1,00005" lies between 1.0000 and 1.0001 and goes to the even
// 1.0000, while "1,00015" goes to 1.0002. "-0,005" survives the first step as -0.0050, and the
// second takes it away from zero to -0.01. "-0,00001" is already zero after the first step and
// must lose its sign. "922337203685477,58" times 10000 is just 7 below the largest signed 64-bit
// integer.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatarCampoTest,
    ::testing::Values(
        // dates, whatever separator the value came with
        CasoFormato{"D", "", 0, "00/00/0000"}, CasoFormato{"D", "31/12/2026", 0, "31/12/2026"},
        CasoFormato{"D", "31.12.2026", 0, "31/12/2026"}, CasoFormato{"D", "31-12-2026", 0, "31/12/2026"},
        CasoFormato{"D", "2026-12-31", 0, "31/12/2026"}, CasoFormato{"D", "5/3/2026", 0, "05/03/2026"},
        CasoFormato{"d", "01/02/2026 10:30:00", 0, "01/02/2026"},
        // already in the file's form, at the calendar's edges
        CasoFormato{"D", "29/02/2024", 0, "29/02/2024"}, CasoFormato{"D", "01/01/0001", 0, "01/01/0001"},
        CasoFormato{"D", "09/03/0005", 0, "09/03/0005"}, CasoFormato{"D", "31/12/9999", 0, "31/12/9999"},
        CasoFormato{"D", " 31/12/2026", 0, "31/12/2026"},
        // amounts: four-decimal fixed point first (ties to even), then half away from zero
        CasoFormato{"V", "1234,5", 2, "1234.50"}, CasoFormato{"V", "1234.5", 2, "1234.50"},
        CasoFormato{"V", "-0,005", 2, "-0.01"}, CasoFormato{"V", "0,005", 2, "0.01"}, CasoFormato{"V", "", 4, "0.00"},
        CasoFormato{"V", "", 10, "0.00"}, CasoFormato{"V", "7", 2, "7.00"}, CasoFormato{"V", ",5", 2, "0.50"},
        CasoFormato{"V", "2,25", 1, "2.3"}, CasoFormato{"V", "-2,25", 1, "-2.3"}, CasoFormato{"V", "1,23456", 4, "1.2346"},
        CasoFormato{"V", "1,00005", 4, "1.0000"}, // tie to even at the fixed-point step
        CasoFormato{"V", "1,00015", 4, "1.0002"}, CasoFormato{"V", "1,00004999", 2, "1.00"},
        CasoFormato{"V", "0,123456789", 10, "0.1235000000"}, CasoFormato{"V", "1,5E3", 2, "1500.00"},
        CasoFormato{"V", "1E-5", 4, "0.0000"}, CasoFormato{"V", "-0,00001", 2, "0.00"},
        CasoFormato{"V", "922337203685477,58", 2, "922337203685477.58"},
        CasoFormato{"V", "1234,567", 3, "1234.57"}, // 3 decimals is not a layout size: two
        // Amounts as the database gives them, in the file's form or nearly.
        CasoFormato{"V", "1234.50", 2, "1234.50"}, CasoFormato{"V", "-1234.50", 2, "-1234.50"},
        CasoFormato{"V", "0.00", 2, "0.00"}, CasoFormato{"V", "-0.00", 2, "0.00"}, CasoFormato{"V", "-0.01", 2, "-0.01"},
        CasoFormato{"V", "00.10", 2, "0.10"}, CasoFormato{"V", "-0012.30", 2, "-12.30"},
        CasoFormato{"V", "+1.00", 2, "1.00"}, CasoFormato{"V", " 1.00", 2, "1.00"}, CasoFormato{"V", "12.50", 4, "12.5000"},
        CasoFormato{"V", "12.5000", 4, "12.5000"}, CasoFormato{"V", "12.5000", 2, "12.50"},
        CasoFormato{"V", "2.345", 2, "2.35"}, CasoFormato{"V", "2.3", 1, "2.3"},
        CasoFormato{"V", "0.1234500000", 10, "0.1234000000"}, CasoFormato{"V", "1.", 2, "1.00"},
        // straight from the floating value
        CasoFormato{"VNA", "", 2, "0.00"}, CasoFormato{"VNA", "0,123456789", 10, "0.1234567890"},
        CasoFormato{"VNA", "1,005", 2, "1.00"}, // the double lies just below 1.005
        CasoFormato{"VNA", "0,125", 2, "0.13"}, // an exact tie: away from zero
        CasoFormato{"VNA", "-0,125", 2, "-0.13"}, CasoFormato{"VNA", "1234,5", 2, "1234.50"},
        // texts
        CasoFormato{"S", "ABCDE", 3, "ABC"}, CasoFormato{"S", "AB", 3, "AB"}, CasoFormato{"s", "SAÚDE", 3, "SAÚ"},
        CasoFormato{"S", "", 3, ""}, CasoFormato{"I", "", 0, "0"}, CasoFormato{"I", "042", 0, "042"},
        // an unknown code leaves the result as it was
        CasoFormato{"X", "1", 2, "antes"}));

// The type's code in any case: a code that only starts like a known one is none.
TEST(FormatarCampo, TheTypesCodeInAnyCaseAndNothingElse)
{
    // "VN", "VNAX" and "DD" catch a comparison by prefix or by first letter. "DD" comes with an
    // empty value because a match with "D" would then show as "00/00/0000".
    const QList<CasoFormato> casos = {
        {"vna", "0,125", 2, "0.13"}, {"Vna", "1234,5", 2, "1234.50"}, {"v", "2.345", 2, "2.35"}, {"i", "", 0, "0"},
        {"VN", "1", 2, "antes"},     {"VNAX", "1", 2, "antes"},       {"", "1", 2, "antes"},     {"DD", "", 0, "antes"},
    };
    for (const CasoFormato& c : casos) {
        // Set anew for each row; otherwise a row that must write nothing would be compared with
        // the text left by the row before it.
        QString resultado = QStringLiteral("antes");
        FormatarCampo(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor), resultado, c.tamanho);
        EXPECT_EQ(resultado.toStdString(), c.esperado) << c;
    }
}

TEST(FormatarCampo, DatesIgnoreTheRegionalFormat)
{
    // German notation has the comma as decimal mark and the point for grouping, while the amount
    // must still come out with a point. The object is named so that it lives until the end of the
    // test, over both calls.
    const fbtest::LocalPadraoTeste alemao(QLocale(QLocale::German, QLocale::Germany));
    QString r;
    FormatarCampo(QStringLiteral("D"), QStringLiteral("31.12.2026"), r, 0);
    EXPECT_EQ(r, QStringLiteral("31/12/2026"));
    FormatarCampo(QStringLiteral("V"), QStringLiteral("1234,5"), r, 2);
    EXPECT_EQ(r, QStringLiteral("1234.50"));
}

TEST(FormatarCampo, RefusesValuesThatAreNoDateOrNumber)
{
    // Receives no checked value: only the exception counts here. The dates below are well formed
    // but impossible, such as 29/02/2026, whose leap-year counterpart 29/02/2024 is accepted in
    // the table above. Year 0000 is refused although 01/01/0001 is accepted.
    QString r;
    EXPECT_THROW(FormatarCampo(QStringLiteral("D"), QStringLiteral("31/02/2026"), r, 0), ErroGeracao);
    EXPECT_THROW(FormatarCampo(QStringLiteral("D"), QStringLiteral("ontem"), r, 0), ErroGeracao);
    // In the file's form, but no day of the calendar.
    for (const char* data : {"29/02/2026", "00/12/2026", "32/01/2026", "31/13/2026", "31/04/2026", "31/12/0000"})
        EXPECT_THROW(FormatarCampo(QStringLiteral("D"), QString::fromLatin1(data), r, 0), ErroGeracao) << data;
    // A grouping point together with a decimal comma is refused and not interpreted, so amounts
    // must arrive ungrouped.
    EXPECT_THROW(FormatarCampo(QStringLiteral("V"), QStringLiteral("1.234,56"), r, 2), ErroGeracao);
    EXPECT_THROW(FormatarCampo(QStringLiteral("V"), QStringLiteral("abc"), r, 2), ErroGeracao);
    // A sign without digits is not a number, unlike the empty value, which gives "0.00".
    EXPECT_THROW(FormatarCampo(QStringLiteral("VNA"), QStringLiteral("-"), r, 2), ErroGeracao);
}

// Filling and cutting work on the finished text. -42 is the three characters "-42", so width 5
// puts two zeros before the sign: "00-42". A number too long loses its leading digits without an
// error: 123456 at width 4 gives "3456". In "Ação 1" the letters ç and ã are dropped, which leaves
// the four characters "Ao 1" to be filled to eight.
TEST(ValueHelpers, ZeroFilling)
{
    struct
    {
        // Computed while the table is being built, so the loop only compares, and a failure shows
        // the two texts without the call that gave them. In the row with "1\0002" the escape takes
        // three octal digits, which makes the units 1, NUL and 2; the explicit length 3 keeps the
        // NUL from ending the text early.
        QString obtido;
        const char* esperado;
    } casos[] = {
        {ZerosAEsquerdaNumero(5, 42), "00042"},
        {ZerosAEsquerdaNumero(4, 123456), "3456"},
        {ZerosAEsquerdaNumero(5, -42), "00-42"},
        {ZerosAEsquerdaNumero(0, 42), ""},
        {CompletarZeros(7, 3), "007"},
        {ZerosAEsquerdaAlfanumerico(QStringLiteral("A-1/2"), 6), "000A12"},
        {ZerosAEsquerdaAlfanumerico(QStringLiteral("Ação 1"), 8), "0000Ao 1"},
        {ZerosAEsquerdaAlfanumerico(QStringLiteral("ABCDEFG"), 4), "DEFG"},
        {ZerosAEsquerdaTexto(QString::fromUtf16(u"1\0002", 3), 4), "0012"},
        {ZerosAEsquerdaTexto(QStringLiteral("X-1"), 5), "00X-1"},
        {Iif(true, QStringLiteral("S"), QStringLiteral("N")), "S"},
        {Iif(false, QStringLiteral("S"), QStringLiteral("N")), "N"},
        {MaiusculasAscii(QStringLiteral("ação 1a")), "AçãO 1A"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido.toStdString(), c.esperado);
}

// Each entry goes through both helpers, because they treat a misfit differently: FormatarCnpjCpf
// falls back to the bare digits, FormatarCep returns its input. So "78000-000" becomes "78000000"
// in the first and stays as it is in the second, and "123.456.789-01", with eleven digits, passes
// through FormatarCep untouched.
TEST(ValueHelpers, DocumentsAndPostalCodes)
{
    struct
    {
        const char* entrada;
        const char* cnpjCpf;
        const char* cep;
    } casos[] = {
        {"123.456.789-01", "123.456.789-01", "123.456.789-01"},
        {"12345678901", "123.456.789-01", "12345678901"},
        {"12.345.678/0001-95", "12.345.678/0001-95", "12.345.678/0001-95"},
        {"123456780001", "12.345.67800-01", "123456780001"},
        {"1234567890123", "1234567890123", "1234567890123"},
        {"78000-000", "78000000", "78000-000"},
        {"78000000", "78000000", "78000-000"},
        {"7800", "7800", "7800"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FormatarCnpjCpf(QString::fromUtf8(c.entrada)).toStdString(), c.cnpjCpf) << c.entrada;
        EXPECT_EQ(FormatarCep(QString::fromUtf8(c.entrada)).toStdString(), c.cep) << c.entrada;
    }
}

TEST(ValueHelpers, RevenueCodesAndAccountTypes)
{
    // Eight digits are given, so the missing ones are filled with zeros on the right and the last
    // three groups read 00.
    EXPECT_EQ(FormatarCodigoReceita(QStringLiteral("1.1.1.2.50.1.1")), QStringLiteral("1.1.1.2.50.1.1.00.00.00"));
    // The groups add up to 14 digits, so the final "99" of these 16 does not appear.
    EXPECT_EQ(FormatarCodigoReceita(QStringLiteral("1112501112345699")), QStringLiteral("1.1.1.2.50.1.1.12.34.56"));
    EXPECT_EQ(FormatarCodigoReceita(QString()), QStringLiteral("0.0.0.0.00.0.0.00.00.00"));
    // longer than the court's 16 digits: no filling, the groups still end at 14
    EXPECT_EQ(FormatarCodigoReceita(QStringLiteral("111250111234569999")), QStringLiteral("1.1.1.2.50.1.1.12.34.56"));

    struct
    {
        // The same account 3114 gives "2" under class 2 but "1" under class 0. Under class 0 the
        // first four digits decide, as "0-31141234" shows, and an account with no match, even the
        // short "0-31", gives "3". Empty text gives an empty type.
        const char* conta;
        const char* tipo;
    } casos[] = {{"2-3114", "2"}, {"0-3114", "1"},     {"0-3112", "3"}, {"0-3113", "3"}, {"0-3121", "4"},
                 {"0-9999", "3"}, {"0-31141234", "1"}, {"0-31", "3"},   {"", ""}};
    for (const auto& c : casos)
        EXPECT_EQ(TipoContaBancaria(QString::fromUtf8(c.conta)).toStdString(), c.tipo) << c.conta;
}

TEST(ValueHelpers, RoundingAsTheFileShowsIt)
{
    // the double of 2.675 reads 2.67499999999999982 in 18 digits
    EXPECT_DOUBLE_EQ(ArredondarDecimais(2, 2.675), 2.67);
    // 0.125 is exact in binary, so this is a true tie and goes away from zero, as its negative
    // does in the next line.
    EXPECT_DOUBLE_EQ(ArredondarDecimais(2, 0.125), 0.13);
    EXPECT_DOUBLE_EQ(ArredondarDecimais(2, -0.125), -0.13);
    EXPECT_DOUBLE_EQ(ArredondarDecimais(2, 1.004), 1.0);
    EXPECT_DOUBLE_EQ(ArredondarDecimais(0, 2.5), 3.0);
    // This routine works on the decimal text, where 10,005 is an exact tie, so no floating error
    // can pull it below the half.
    EXPECT_EQ(FormatarDecimalTexto(QStringLiteral("10,005"), 2), QStringLiteral("10.01"));
}

} // namespace

} // namespace teste_formatacao
