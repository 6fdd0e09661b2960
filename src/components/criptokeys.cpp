#include "components/criptokeys.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// Four ASCII punctuation characters each, as the suite uses.
constexpr char16_t kDefaultKey[] = u"#$%&";
constexpr char16_t kHandOverKey[] = u"*@!?";

QMutex& mutex()
{
    static QMutex m;
    return m;
}

QString& defaultKeyRef()
{
    static QString k = QString::fromUtf16(kDefaultKey);
    return k;
}

QString& handOverKeyRef()
{
    static QString k = QString::fromUtf16(kHandOverKey);
    return k;
}

} // namespace

namespace CriptoKeys {

QString builtInDefaultKey()
{
    return QString::fromUtf16(kDefaultKey);
}
QString builtInHandOverKey()
{
    return QString::fromUtf16(kHandOverKey);
}

QString defaultKey()
{
    QMutexLocker lock(&mutex());
    return defaultKeyRef();
}

void setDefaultKey(const QString& key)
{
    QMutexLocker lock(&mutex());
    defaultKeyRef() = key;
}

QString handOverKey()
{
    QMutexLocker lock(&mutex());
    return handOverKeyRef();
}

void setHandOverKey(const QString& key)
{
    QMutexLocker lock(&mutex());
    handOverKeyRef() = key;
}

} // namespace CriptoKeys
