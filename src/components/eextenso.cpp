#include "components/eextenso.h"

namespace {

const char* const kUnits[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
const char* const kTens[]
    = {"", "dez", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kHundreds[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
const char* const kTeens[]
    = {"", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};

QString w(const char* s)
{
    return QString::fromUtf8(s);
}

QString joinE(const QString& soFar, const QString& word)
{
    if (soFar.isEmpty())
        return word;
    if (word.isEmpty())
        return soFar;
    return soFar + QStringLiteral(" e ") + word;
}

// Words of a three-digit group with its scale or currency suffix.
QString groupWords(const QString& digits, const QString& singular, const QString& plural)
{
    const int h = digits.at(0).digitValue();
    const int t = digits.at(1).digitValue();
    const int u = digits.at(2).digitValue();
    const int v = h * 100 + t * 10 + u;
    if (v == 0)
        return QString();
    QString text = v == 100 ? QStringLiteral("cem") : w(kHundreds[h]);
    if (t == 1 && u != 0) {
        text = joinE(text, w(kTeens[u]));
    } else {
        text = joinE(text, w(kTens[t]));
        text = joinE(text, w(kUnits[u]));
    }
    return text + (v < 2 ? singular : plural);
}

} // namespace

TEvExtenso::TEvExtenso(QObject* owner)
    : QObject(owner), m_currency{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"),
                                 QStringLiteral("centavos")}
{
}

void TEvExtenso::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_text = GetExtenso(m_value);
}

void TEvExtenso::setCurrency(const QStringList& words)
{
    for (int i = 0; i < 4 && i < words.size(); ++i)
        m_currency[i] = words.at(i);
    m_text = GetExtenso(m_value);
}

QString TEvExtenso::GetExtenso(double aValue) const
{
    return GetExtensoFmt(aValue, m_currency.at(0), m_currency.at(1), m_currency.at(2), m_currency.at(3));
}

QString TEvExtenso::GetExtensoFmt(double aValue, const QString& aUnit, const QString& aUnits, const QString& aFrac,
                                  const QString& aFracs)
{
    if (!(aValue > 0) || aValue >= 1e12)
        return QString();
    const QString fixed = QString::number(aValue, 'f', 2);
    // Singular or plural is decided on the amount as written (1,999 is "dois reais").
    const double rounded = fixed.toDouble();
    if (rounded >= 1e12)
        return QString();
    const QString s = QString(QStringLiteral("000000000000") + fixed).right(15);

    const int M = s.mid(3, 3).toInt();
    const int T = s.mid(6, 3).toInt();
    const int U = s.mid(9, 3).toInt();
    const QString billions = groupWords(s.mid(0, 3), QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
    const QString millions = groupWords(s.mid(3, 3), QStringLiteral(" milhão"), QStringLiteral(" milhões"));
    const QString thousands = groupWords(s.mid(6, 3), QStringLiteral(" mil"), QStringLiteral(" mil"));
    const QString units = groupWords(s.mid(9, 3), QString(), QString());
    const QString cents = groupWords(QLatin1Char('0') + s.mid(13, 2), QLatin1Char(' ') + aFrac, QLatin1Char(' ') + aFracs);

    QString r = billions;
    if (!millions.isEmpty()) {
        if (!r.isEmpty()) {
            if (M > 99 && M % 100 != 0)
                r += QStringLiteral(", ");
            else if (!thousands.isEmpty() || !units.isEmpty())
                r += QStringLiteral(", ");
            else
                r += QStringLiteral(" e ");
        }
        r += millions;
    }
    if (!r.isEmpty()) {
        if (thousands.isEmpty() && units.isEmpty())
            r += QStringLiteral(" de");
        else if (T * U != 0)
            r += QStringLiteral(", ");
        else if (!thousands.isEmpty())
            r += (T > 99 && T % 100 != 0) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    r += thousands;
    if (!units.isEmpty()) {
        if (!r.isEmpty())
            r += (U > 99 && U % 100 != 0) ? QStringLiteral(", ") : QStringLiteral(" e ");
        r += units;
    }
    if (rounded >= 2)
        r += QLatin1Char(' ') + aUnits;
    else if (rounded >= 1)
        r += QLatin1Char(' ') + aUnit;
    if (!cents.isEmpty()) {
        if (!r.isEmpty())
            r += QStringLiteral(" e ");
        r += cents;
    }
    return r;
}
