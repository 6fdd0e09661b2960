#include "components/ui/evlocale.h"

namespace {
QLocale& localeRef()
{
    static QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}
QDate& pinnedToday()
{
    static QDate d;
    return d;
}
} // namespace

namespace EvLocale {

QLocale locale()
{
    return localeRef();
}
void setLocale(const QLocale& l)
{
    localeRef() = l;
}

QChar dateSeparator()
{
    const QString f = localeRef().dateFormat(QLocale::ShortFormat);
    for (const QChar c : f)
        if (!c.isLetter())
            return c;
    return QChar(u'/');
}

QChar decimalSeparator()
{
    const QString d = localeRef().decimalPoint();
    return d.isEmpty() ? QChar(u',') : d.at(0);
}

QDate today()
{
    return pinnedToday().isValid() ? pinnedToday() : QDate::currentDate();
}
void setToday(const QDate& d)
{
    pinnedToday() = d;
}

} // namespace EvLocale
