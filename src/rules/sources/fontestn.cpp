// The federal (STN) source codes and complement codes by exercise, held as data: each year is
// the previous year's table with its changes, as the Treasury published them.
#include "rules/sources/verificacoescadastro.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace orvek::rules {

namespace {

// The part of a code after its first digit. Up to 2021 "sss.cccc" (sss * 10000 + cccc),
// from 2022 "sss".
using Especs = QList<int>;

Especs faixa(int de, int ate, int detalhe = -1)
{
    Especs r;
    for (int s = de; s <= ate; ++s)
        r << (detalhe < 0 ? s : s * 10000 + detalhe);
    return r;
}

Especs inteiras(std::initializer_list<int> sss) // sss.0000
{
    Especs r;
    for (int s : sss)
        r << s * 10000;
    return r;
}

Especs ordena(Especs e)
{
    std::sort(e.begin(), e.end());
    e.erase(std::unique(e.begin(), e.end()), e.end());
    return e;
}

Especs sem(Especs e, const Especs& fora)
{
    e.removeIf([&](int x) { return fora.contains(x); });
    return e;
}

const Especs& especs2019()
{
    static const Especs e = [] {
        Especs r = inteiras({1, 90});
        r << faixa(111, 115, 0) << Especs{1160000, 1160040, 1160060, 1170000, 1170040, 1170060};
        r << faixa(120, 125, 0) << inteiras({130, 140, 150, 151, 152, 190});
        r << faixa(211, 215, 0) << inteiras({220, 230, 240, 250, 290, 311, 312, 390});
        for (int g : {410, 420})
            for (int d : {0, 111, 121, 131, 211, 212, 213, 214, 215, 221, 231, 232, 390, 511, 611, 621})
                r << g * 10000 + d;
        r << 4100222 << 4200223 << 4200391;
        r << inteiras({430, 450, 510, 520, 530, 540, 610, 620, 630, 910, 920, 930, 940, 950, 971, 972, 979, 980, 990});
        return ordena(r);
    }();
    return e;
}

const Especs& especs2020()
{
    static const Especs e = [] {
        Especs r;
        for (int x : especs2019())
            if (!((x / 10000 == 410 || x / 10000 == 420) && x % 10000 != 0))
                r << x;
        r << 2142100 << 2152100 << inteiras({550, 560, 961, 962});
        return ordena(r);
    }();
    return e;
}

const Especs& especs2021()
{
    static const Especs e = ordena(especs2020() + inteiras({118, 119, 129}) + Especs{1290040, 1290060, 4600000});
    return e;
}

const Especs& especs2022()
{
    static const Especs e
        = ordena(Especs{500, 501} + faixa(540, 544) + faixa(550, 553) + faixa(569, 576) + faixa(599, 604) + Especs{621, 622}
                 + faixa(631, 636) + faixa(659, 661) + Especs{665, 669} + faixa(700, 711) + faixa(715, 718) + faixa(749, 761)
                 + faixa(799, 803) + faixa(860, 862) + Especs{869, 880, 898, 899});
    return e;
}

const Especs& especs2023()
{
    static const Especs e = ordena(especs2022() + Especs{502, 605, 662, 712, 713, 714, 719});
    return e;
}

const Especs& especs2024()
{
    static const Especs e = ordena(especs2023() + Especs{503, 720, 721});
    return e;
}

const Especs& especs2025()
{
    static const Especs e = ordena(especs2024() + Especs{545, 546, 722, 747, 748, 762, 804});
    return e;
}

const Especs& especs2026()
{
    static const Especs e = ordena(especs2025() + Especs{863});
    return e;
}

// The code tables of the exercise (2026 serves every later year); nullptr before 2019.
const Especs* especsDoAno(int ano)
{
    if (ano < 2019)
        return nullptr;
    switch (ano) {
    case 2019:
        return &especs2019();
    case 2020:
        return &especs2020();
    case 2021:
        return &especs2021();
    case 2022:
        return &especs2022();
    case 2023:
        return &especs2023();
    case 2024:
        return &especs2024();
    case 2025:
        return &especs2025();
    default:
        return &especs2026();
    }
}

QList<int> primeirosDigitos(int ano)
{
    return ano >= 2022 ? QList<int>{1, 2, 9} : QList<int>{1, 2};
}

// The code without points, as a number: 1.001.0000 → 10010000, 1.500 → 1500.
qint64 codigoNumerico(int ano, int digito, int espec)
{
    return ano >= 2022 ? qint64(digito) * 1000 + espec : qint64(digito) * 10000000 + espec;
}

QString codigoComPontos(int ano, int digito, int espec)
{
    if (ano >= 2022)
        return QStringLiteral("%1.%2").arg(digito).arg(espec, 3, 10, QLatin1Char('0'));
    return QStringLiteral("%1.%2.%3")
        .arg(digito)
        .arg(espec / 10000, 3, 10, QLatin1Char('0'))
        .arg(espec % 10000, 4, 10, QLatin1Char('0'));
}

const QList<int>& complementos(int ano)
{
    static const QList<int> c2020 = QList<int>{1111} + faixa(1121, 1125) + QList<int>{1131, 1132, 1141, 1151, 2111}
                                    + faixa(2121, 2125) + QList<int>{2131, 2132, 2141, 2151, 3110, 3120};
    static const QList<int> c2022 = c2020 + QList<int>{1001, 1002, 1070};
    static const QList<int> c2023 = c2022 + QList<int>{3210, 3220};
    static const QList<int> c2024 = c2023 + QList<int>{1010, 3101, 3111, 3121, 3201, 3202, 3211, 3221};
    static const QList<int> c2025 = c2024 + QList<int>{2211} + faixa(2301, 2309) + QList<int>{3130, 3140, 5001};
    static const QList<int> c2026 = c2025 + QList<int>{1071, 1072};
    if (ano >= 2026)
        return c2026;
    if (ano == 2025)
        return c2025;
    if (ano == 2024)
        return c2024;
    if (ano == 2023)
        return c2023;
    if (ano == 2022)
        return c2022;
    return c2020;
}

// Digits only, "0" when none; nullopt when they do not fit a 32-bit integer (such a code is
// no code of any table: invalid, never a conversion error in the screen).
std::optional<qint64> numeroDoCodigo(const QString& F)
{
    QString digitos;
    for (QChar c : F)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    if (!ok || n > 2147483647LL)
        return std::nullopt;
    return n;
}

} // namespace

bool TVerificacoesCadastro::VALIDA_FONTESTN(const QString& F) const
{
    const int a = ano();
    const Especs* especs = especsDoAno(a);
    if (!especs)
        return true;
    const std::optional<qint64> n = numeroDoCodigo(F);
    if (!n)
        return false;
    for (int d : primeirosDigitos(a))
        for (int e : *especs)
            if (codigoNumerico(a, d, e) == *n)
                return true;
    return false;
}

QString TVerificacoesCadastro::RETORNA_LISTA_FONTE_STN() const
{
    const int a = ano();
    const Especs* especs = especsDoAno(a);
    if (!especs)
        return QString();
    // From 2025 the lookup offers the 2025 codes without 762 (and so neither 762 nor 863).
    const Especs lista = a >= 2025 ? sem(especs2025(), Especs{762}) : *especs;
    QStringList codigos;
    for (int d : primeirosDigitos(a))
        for (int e : lista)
            codigos << QStringLiteral("'%1'").arg(codigoComPontos(a, d, e));
    return codigos.join(QStringLiteral(", "));
}

bool TVerificacoesCadastro::VALIDA_COMPL_FONTESTN(const QString& F) const
{
    const int a = ano();
    // There is no complement table before 2020: no code is refused there, as with the source codes.
    if (a < 2020)
        return true;
    const std::optional<qint64> n = numeroDoCodigo(F);
    if (!n)
        return false;
    return complementos(a).contains(int(*n));
}

QStringList CodigosFonteSTN(int ano)
{
    QStringList codigos;
    const Especs* especs = especsDoAno(ano);
    if (!especs)
        return codigos;
    // Category by category, as the Treasury lists them: current exercise, previous ones, conditioned.
    for (int d : primeirosDigitos(ano))
        for (int e : *especs)
            codigos << codigoComPontos(ano, d, e);
    return codigos;
}

} // namespace orvek::rules
