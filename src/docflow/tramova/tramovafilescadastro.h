// A register of the document-flow file service: groups the virtual folders of one record of a system.
#pragma once

#include <QJsonObject>
#include <QString>

class TTramovaFilesCadastro
{
public:
    QString Tabela;                          // "tabela_cad"
    QString Sistema = QStringLiteral("KDW"); // "sistema_cad"
    QString Origem;                          // "origem_cad"
    qint64 Id = 0;                           // not sent as JSON

    QJsonObject toJson() const;
};
