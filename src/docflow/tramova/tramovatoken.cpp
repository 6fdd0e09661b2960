#include "tramovatoken.h"

#include "tramovajson.h"

TTramovaToken TTramovaToken::FromJson(const QJsonObject& obj)
{
    TTramovaToken t;
    t.FAccess = tramovajson::texto(obj, QStringLiteral("access"), QString());
    t.FRefresh = tramovajson::texto(obj, QStringLiteral("refresh"), QString());
    return t;
}
