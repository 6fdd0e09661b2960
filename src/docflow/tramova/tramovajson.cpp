#include "tramovajson.h"

#include "tramovaerror.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace tramovajson {

namespace {

QJsonDocument parse(const QByteArray& corpo)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(corpo.trimmed(), &erro);
    if (erro.error != QJsonParseError::NoError || doc.isNull())
        throw ETramovaJson(QStringLiteral("A resposta do servidor não é um JSON válido."));
    return doc;
}

[[noreturn]] void faltaMembro(const QString& nome)
{
    throw ETramovaJson(QStringLiteral("A resposta do servidor não contém o campo \"%1\".").arg(nome));
}

} // namespace

QJsonValue valor(const QByteArray& corpo)
{
    const QByteArray t = corpo.trimmed();
    if (!t.startsWith('{') && !t.startsWith('['))
        return QJsonValue(QJsonValue::Undefined);
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(t, &erro);
    if (erro.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isObject())
        return doc.object();
    if (doc.isArray())
        return doc.array();
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject objeto(const QByteArray& corpo)
{
    const QJsonDocument doc = parse(corpo);
    if (!doc.isObject())
        throw ETramovaJson(QStringLiteral("A resposta do servidor não tem o formato esperado (objeto JSON)."));
    return doc.object();
}

QJsonArray lista(const QByteArray& corpo)
{
    const QJsonDocument doc = parse(corpo);
    if (!doc.isArray())
        throw ETramovaJson(QStringLiteral("A resposta do servidor não tem o formato esperado (lista JSON)."));
    return doc.array();
}

QJsonObject objeto(const QJsonValue& valor)
{
    if (!valor.isObject())
        throw ETramovaJson(QStringLiteral("A resposta do servidor não tem o formato esperado (objeto JSON)."));
    return valor.toObject();
}

static QString textoDe(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(v.toInteger());
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

QString texto(const QJsonObject& obj, const QString& nome)
{
    if (!obj.contains(nome))
        faltaMembro(nome);
    return textoDe(obj.value(nome));
}

QString texto(const QJsonObject& obj, const QString& nome, const QString& padrao)
{
    const QJsonValue v = obj.value(nome);
    if (v.isUndefined() || v.isNull())
        return padrao;
    return textoDe(v);
}

qint64 inteiro(const QJsonObject& obj, const QString& nome)
{
    if (!obj.contains(nome))
        faltaMembro(nome);
    const QJsonValue v = obj.value(nome);
    if (v.isDouble())
        return v.toInteger();
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    throw ETramovaJson(QStringLiteral("O campo \"%1\" da resposta do servidor não é um número.").arg(nome));
}

bool logico(const QJsonObject& obj, const QString& nome)
{
    if (!obj.contains(nome))
        faltaMembro(nome);
    const QJsonValue v = obj.value(nome);
    if (v.isBool())
        return v.toBool();
    const QString s = v.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s == QLatin1String("S"))
        return true;
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || s == QLatin1String("N"))
        return false;
    throw ETramovaJson(QStringLiteral("O campo \"%1\" da resposta do servidor não é um valor lógico.").arg(nome));
}

QJsonArray lista(const QJsonObject& obj, const QString& nome)
{
    const QJsonValue v = obj.value(nome);
    return v.isArray() ? v.toArray() : QJsonArray();
}

bool temLista(const QJsonObject& obj, const QString& nome)
{
    return obj.value(nome).isArray();
}

QString erroDoServico(const QByteArray& corpo, const QString& padrao)
{
    const QJsonValue v = valor(corpo);
    if (!v.isObject())
        return padrao;
    const QJsonValue e = v.toObject().value(QStringLiteral("error"));
    if (e.isUndefined() || e.isNull())
        return padrao;
    return textoDe(e);
}

} // namespace tramovajson
