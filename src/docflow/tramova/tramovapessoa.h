// A person of the document-flow service, with the internal user found for it.
#pragma once

#include <QJsonObject>
#include <QString>

class TTramovaPessoa
{
public:
    static TTramovaPessoa FromJson(const QJsonObject& obj);

    qint64 Id = 0;        // "id_pes"
    qint16 Tipo = 0;      // "tipo_pes"
    QString Documento;    // "documento_pes"
    QString Nome;         // "nome_pes"
    qint16 Status = 0;    // "status_pes"
    qint64 IdUsuario = 0; // not in the JSON: the internal user's "id_usr"
    QString Login;        // not in the JSON: the internal user's "login_usr"
};
