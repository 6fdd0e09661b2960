// The tokens of a login answer (JSON members "access" and "refresh").
#pragma once

#include <QJsonObject>
#include <QString>

class TTramovaToken
{
public:
    // Read from JSON: the fields hold the bare tokens.
    static TTramovaToken FromJson(const QJsonObject& obj);

    QString Access() const { return FAccess; }
    QString Refresh() const { return FRefresh; }
    // Writing through a property stores "Bearer " + the value.
    void setAccess(const QString& token) { FAccess = QStringLiteral("Bearer ") + token; }
    void setRefresh(const QString& token) { FRefresh = QStringLiteral("Bearer ") + token; }

private:
    QString FAccess;
    QString FRefresh;
};
