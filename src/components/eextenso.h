#pragma once
// Money amounts written out in Portuguese words, for the closing terms of the annexes.
#include <QObject>
#include <QString>
#include <QStringList>

class TEvExtenso : public QObject
{
    Q_OBJECT
public:
    explicit TEvExtenso(QObject* owner = nullptr);

    double Value() const { return m_value; }
    void setValue(double value);
    QString Text() const { return m_text; }

    // Unit singular, unit plural, fraction singular, fraction plural.
    QStringList Currency() const { return m_currency; }
    // Copies the first four lines over the current words; a shorter list keeps the rest.
    void setCurrency(const QStringList& words);

    QString GetExtenso(double aValue) const;
    // Empty for 0, for amounts of one trillion or more and for negative amounts.
    static QString GetExtensoFmt(double aValue, const QString& aUnit, const QString& aUnits, const QString& aFrac,
                                 const QString& aFracs);

private:
    double m_value = 0;
    QString m_text;
    QStringList m_currency;
};
