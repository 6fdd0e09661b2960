/*
 * Works out replacement categories and expense types from fixed character positions in the
 * category, function and subfunction texts. Both functions depend only on their arguments, keep no
 * state and leave the writing to the caller; an empty optional means that no rule applies.
 */
#include "tools/correlacoes.h"

#include <QStringList>

namespace orvek::tools {

std::optional<QString> SubElementoZerado(const QString& categoriaAtual, const QString& categoriaAlterada)
{
    static const QStringList elementos
        = {QStringLiteral("05"), QStringLiteral("30"), QStringLiteral("32"), QStringLiteral("36"),
           QStringLiteral("39"), QStringLiteral("52"), QStringLiteral("92")};
    // In "3.3.90.39.99" position 7 gives "39" and position 10 gives "99". A text too short for
    // them yields empty parts and is refused below.
    const QString elemento = categoriaAtual.mid(7, 2);
    const QString subElemento = categoriaAtual.mid(10, 2);
    if (!elementos.contains(elemento) || subElemento != QLatin1String("99"))
        return std::nullopt;
    // Only the ending is compared: a replacement ending in "00" is kept even if its first ten
    // characters differ.
    if (!categoriaAlterada.isEmpty() && categoriaAlterada.mid(10, 2) == QLatin1String("00"))
        return std::nullopt;
    return categoriaAtual.left(10) + QStringLiteral("00");
}

std::optional<int> TipoDespesaRPPSPadrao(const QString& categoria, const QString& funcao, const QString& subfuncao)
{
    static const QStringList subElementos10
        = {QStringLiteral("01"), QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("07"), QStringLiteral("09"),
           QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("28"),
           QStringLiteral("30"), QStringLiteral("31"), QStringLiteral("33"), QStringLiteral("35"), QStringLiteral("37"),
           QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43"), QStringLiteral("44"),
           QStringLiteral("45"), QStringLiteral("46"), QStringLiteral("49"), QStringLiteral("71"), QStringLiteral("73"),
           QStringLiteral("74"), QStringLiteral("75"), QStringLiteral("77"), QStringLiteral("87"), QStringLiteral("96"),
           QStringLiteral("99")};
    const QString c9 = categoria.left(9);
    const QString c12 = categoria.left(12);
    // Separate ifs, not an else chain, so their order decides. "3.3.90.39.11" with subfunction 122
    // becomes 4, then 6, then 8.
    std::optional<int> tipo;
    if (c9 == QLatin1String("3.1.90.01"))
        tipo = 1;
    if (c9 == QLatin1String("3.1.90.03"))
        tipo = 2;
    if (c9 == QLatin1String("3.1.90.05"))
        tipo = 3;
    if (subfuncao.left(3) == QLatin1String("122"))
        tipo = 4;
    if (c9 == QLatin1String("3.3.90.36") || c9 == QLatin1String("3.3.90.39"))
        tipo = 6;
    if (c12 == QLatin1String("3.3.90.35.01") || c12 == QLatin1String("3.3.90.35.03"))
        tipo = 7;
    if (c12 == QLatin1String("3.3.90.39.11"))
        tipo = 8;
    if (funcao.left(2) == QLatin1String("99") && subfuncao.left(3) == QLatin1String("997"))
        tipo = 9;
    // Last, so it also replaces the 9 given by function 99 with subfunction 997.
    if (c12.left(10) == QLatin1String("3.1.90.11.") && subElementos10.contains(c12.mid(10, 2)))
        tipo = 10;
    return tipo;
}

} // namespace orvek::tools
