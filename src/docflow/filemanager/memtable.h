// The small in-memory table the file-manager layer loads JSON answers into: declared fields
// (lower-case JSON names) and one JSON object per row. The controllers' tables declare their
// fields and the two hidden columns "error" and "field" that error answers fill.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

class TMemTable
{
public:
    TMemTable() = default;
    explicit TMemTable(const QStringList& campos) : m_campos(campos) {}

    void declaraCampos(const QStringList& campos);
    bool hasField(const QString& nome) const;
    const QStringList& campos() const { return m_campos; }

    bool isEmpty() const { return m_linhas.isEmpty(); }
    int recordCount() const { return m_linhas.size(); }
    const QJsonObject& linha(int i) const { return m_linhas.at(i); }
    QList<QJsonObject>& linhas() { return m_linhas; }
    const QList<QJsonObject>& linhas() const { return m_linhas; }
    // Text of a field of a row ("" when absent); numbers in decimal.
    QString texto(int i, const QString& campo) const;
    void append(const QJsonObject& linha) { m_linhas.append(linha); }
    void removeAt(int i) { m_linhas.removeAt(i); }
    void clear() { m_linhas.clear(); }

    // An object becomes one row, an array one row per object element; keys are taken in lower
    // case and, when fields are declared, only declared fields are kept.
    void carrega(const QJsonValue& valor);

private:
    QJsonObject filtra(const QJsonObject& o) const;

    QStringList m_campos;
    QList<QJsonObject> m_linhas;
};
