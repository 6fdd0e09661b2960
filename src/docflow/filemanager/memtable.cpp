/*
 * Turns JSON values into rows with lower-case keys, which the text lookup relies on by
 * lower-casing the field name it is given. Declared fields filter what is loaded; with none
 * declared, every key is kept.
 */
#include "memtable.h"

void TMemTable::declaraCampos(const QStringList& campos)
{
    for (const QString& c : campos)
        if (!hasField(c))
            m_campos.append(c.toLower());
}

bool TMemTable::hasField(const QString& nome) const
{
    return m_campos.contains(nome, Qt::CaseInsensitive);
}

QString TMemTable::texto(int i, const QString& campo) const
{
    const QJsonValue v = m_linhas.at(i).value(campo.toLower());
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        // toInteger gives 0 for a fraction, so 2.5 fails the comparison below and is written as
        // "2.5", while 12 passes and gives "12".
        const qint64 n = v.toInteger();
        return double(n) == d ? QString::number(n) : QString::number(d);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return QString();
}

QJsonObject TMemTable::filtra(const QJsonObject& o) const
{
    QJsonObject r;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString chave = it.key().toLower();
        if (m_campos.isEmpty() || hasField(chave))
            r.insert(chave, it.value());
    }
    return r;
}

void TMemTable::carrega(const QJsonValue& valor)
{
    // Old rows go first, so a scalar or null value leaves an empty table; the declared fields
    // stay.
    m_linhas.clear();
    if (valor.isObject()) {
        m_linhas.append(filtra(valor.toObject()));
    } else if (valor.isArray()) {
        for (const QJsonValue& v : valor.toArray())
            if (v.isObject())
                m_linhas.append(filtra(v.toObject()));
    }
}
