#include "components/echkcnpj.h"

#include "components/everror.h"

#include <QRegularExpression>

namespace {

QString cleaned(const QString& s)
{
    // Trim blanks and control characters at both ends, then drop the punctuation.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    static const QRegularExpression punct(QStringLiteral("[./-]"));
    return s.mid(b, e - b).replace(punct, QString());
}

bool onlyZeros(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[0]+$"));
    return re.match(s).hasMatch();
}

// Letters are worth their code minus 48 ('A' = 17), as the alphanumeric CNPJ defines.
int checkDigit(const QString& t)
{
    int sum = 0;
    int weight = 2;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        sum += (t.at(i).unicode() - 48) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

} // namespace

QString TEvCheckCNPJ::CalculaDV(const QString& baseCNPJ)
{
    static const QRegularExpression base12(QStringLiteral("^[A-Z0-9]{12}$"));
    const QString base = cleaned(baseCNPJ);
    if (baseCNPJ.isEmpty() || !base12.match(base).hasMatch() || onlyZeros(base))
        throw EEvError(QStringLiteral("CNPJ %1 não é válido para o cálculo do DV").arg(baseCNPJ));
    const int dv1 = checkDigit(base);
    const int dv2 = checkDigit(base + QChar(u'0' + dv1));
    return QString::number(dv1) + QString::number(dv2);
}

bool TEvCheckCNPJ::IsValid(const QString& s) const
{
    if (s.isEmpty())
        return false;
    const QString c = cleaned(s);
    static const QRegularExpression shape(QStringLiteral("[A-Z\\d]{12}[\\d]{2}"));
    if (!shape.match(c).hasMatch() || onlyZeros(c))
        return false;
    // A longer text whose matching run is not at the start reaches CalculaDV with a bad base
    // and raises, as the callers' exception handler expects.
    return CalculaDV(c.left(12)) == c.mid(12, 2);
}
