/*
 * Makes undashed GUID text from Qt's random UUIDs, and a half-length code from every second digit.
 */
#include "guidutils.h"

#include <QUuid>

QString TGUIDUtils::GetNewGUID()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

QString TGUIDUtils::GetAuthenticityCode()
{
    const QString guid = GetNewGUID();
    QString codigo;
    for (int i = 1; i < guid.size(); i += 2)
        codigo += guid.at(i);
    return codigo;
}
