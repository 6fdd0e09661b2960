// Reading the service's JSON answers: the member access rules every call of the client follows.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace tramovajson {

// The body as a JSON value: an object or an array when the trimmed text begins with "{" or "[" and
// parses; undefined otherwise (never raises).
QJsonValue valor(const QByteArray& corpo);

// The body parsed as one object / one array; raises ETramovaJson when it does not parse or has
// the other shape.
QJsonObject objeto(const QByteArray& corpo);
QJsonArray lista(const QByteArray& corpo);
QJsonObject objeto(const QJsonValue& valor);

// A text member: missing raises ETramovaJson; null gives an empty text; numbers and Booleans
// give their text.
QString texto(const QJsonObject& obj, const QString& nome);
// A text member with a default for a missing or null member.
QString texto(const QJsonObject& obj, const QString& nome, const QString& padrao);
// A 64-bit identifier sent as a number or as decimal text; missing or not a number raises.
qint64 inteiro(const QJsonObject& obj, const QString& nome);
// A Boolean member (true/false, or the texts "true"/"false"/"S"/"N"); missing raises.
bool logico(const QJsonObject& obj, const QString& nome);
// An array member: empty when missing or not an array.
QJsonArray lista(const QJsonObject& obj, const QString& nome);
bool temLista(const QJsonObject& obj, const QString& nome);

// The service's "error" text of an answer body when present and not null, else the default.
QString erroDoServico(const QByteArray& corpo, const QString& padrao);

} // namespace tramovajson
