#pragma once
// Keyed, position-dependent exclusive-or scrambler shared with the suite's other modules.
// It keeps codes and passwords out of plain sight; it is not encryption.
#include <QObject>
#include <QString>

class TEvCriptografa : public QObject
{
    Q_OBJECT
public:
    // Starts with the default key of the settings (CriptoKeys::defaultKey()).
    explicit TEvCriptografa(QObject* owner = nullptr);

    QString Key() const { return m_key; }
    QString Text() const { return m_text; }
    QString CriptoBin() const { return m_criptoBin; }
    QString CriptoHex() const { return m_criptoHex; }

    // A new key discards the three texts.
    void setKey(const QString& key);
    void setText(const QString& text);
    void setCriptoBin(const QString& bin);
    void setCriptoHex(const QString& hex);

    // Pure functions of the argument and the current key.
    QString TextToCriptoBin(const QString& sText) const;
    QString CriptoBinToText(const QString& sText) const;
    QString TextToCriptoHex(const QString& sText) const;
    QString CriptoHexToText(const QString& sText) const;
    // Salted form: differs on every call; throws EEvConvertError on malformed input.
    QString TextToCripto128(const QString& sText) const;
    QString Cripto128ToText(const QString& sText) const;

private:
    QString xorPositions(const QString& s) const;

    QString m_key;
    QString m_text;
    QString m_criptoBin;
    QString m_criptoHex;
};
