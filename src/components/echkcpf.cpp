#include "components/echkcpf.h"

bool TEvCheckCPF::IsValid(const QString& s) const
{
    // Masked edits hand over blanks, punctuation and '_' for empty positions; the text is
    // deliberately not trimmed.
    QList<int> d;
    for (const QChar c : s) {
        if (c.unicode() >= '0' && c.unicode() <= '9')
            d.append(c.unicode() - '0');
        else if (c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return false;
    }
    // An empty field (or an empty mask) counts as valid: the CPF is optional on most screens.
    if (d.isEmpty())
        return true;
    if (d.size() != 11)
        return false;
    bool allSame = true;
    for (int v : d)
        allSame = allSame && v == d[0];
    if (allSame)
        return false;

    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += d[i] * (i + 1);
    const int dv1 = sum % 11 % 10;
    sum = 0;
    for (int i = 1; i < 9; ++i)
        sum += d[i] * i;
    sum += dv1 * 9;
    const int dv2 = sum % 11 % 10;
    return d[9] == dv1 && d[10] == dv2;
}
