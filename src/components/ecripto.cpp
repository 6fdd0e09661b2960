#include "components/ecripto.h"

#include "components/criptokeys.h"
#include "components/everror.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

bool blankText(const QString& s)
{
    return s.trimmed().isEmpty();
}

int hexDigit(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads characters [x, x+1] (0-based) as one hexadecimal byte, as a strict integer conversion.
int hexPair(const QString& s, qsizetype x)
{
    const QString pair = s.mid(x, 2);
    bool ok = false;
    const int v = pair.toInt(&ok, 16);
    if (!ok || pair.size() != 2 || hexDigit(pair[0]) < 0 || hexDigit(pair[1]) < 0)
        throw EEvConvertError(QStringLiteral("'%1' não é um valor hexadecimal válido").arg(pair));
    return v;
}

QString hex2(int v)
{
    return QString::number(v, 16).rightJustified(2, u'0');
}

} // namespace

TEvCriptografa::TEvCriptografa(QObject* owner) : QObject(owner), m_key(CriptoKeys::defaultKey()) {}

void TEvCriptografa::setKey(const QString& key)
{
    if (key == m_key)
        return;
    m_key = key;
    m_text.clear();
    m_criptoBin.clear();
    m_criptoHex.clear();
}

void TEvCriptografa::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_criptoBin = TextToCriptoBin(m_text);
    m_criptoHex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoBin(const QString& bin)
{
    if (bin == m_criptoBin)
        return;
    m_criptoBin = bin;
    m_text = CriptoBinToText(m_criptoBin);
    m_criptoHex = TextToCriptoHex(m_text);
}

void TEvCriptografa::setCriptoHex(const QString& hex)
{
    if (hex == m_criptoHex)
        return;
    m_criptoHex = hex;
    m_text = CriptoHexToText(m_criptoHex);
    m_criptoBin = TextToCriptoBin(m_text);
}

QString TEvCriptografa::xorPositions(const QString& s) const
{
    // Position i (from 1) pairs with key character (i mod m) + 1; with an empty key the key
    // byte counts as 0, so the form stays reversible.
    const qsizetype m = m_key.size();
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 1; i <= s.size(); ++i) {
        const int k = m > 0 ? (m_key.at(i % m).unicode() & 0xFF) : 0;
        const int v = (k + (i & 0xFF)) & 0xFF;
        out[i - 1] = QChar(char16_t(s.at(i - 1).unicode() ^ v));
    }
    return out;
}

QString TEvCriptografa::TextToCriptoBin(const QString& sText) const
{
    QString r = sText;
    std::reverse(r.begin(), r.end());
    return xorPositions(r);
}

QString TEvCriptografa::CriptoBinToText(const QString& sText) const
{
    QString r = xorPositions(sText);
    std::reverse(r.begin(), r.end());
    return r;
}

QString TEvCriptografa::TextToCriptoHex(const QString& sText) const
{
    static const char alphabet[] = "0123456789ABCDEF";
    const QString bin = TextToCriptoBin(sText);
    QString out;
    out.reserve(bin.size() * 2);
    for (const QChar c : bin) {
        const int b = c.unicode() & 0xFF;
        out += QChar(alphabet[b >> 4]);
        out += QChar(alphabet[b & 0x0F]);
    }
    return out;
}

QString TEvCriptografa::CriptoHexToText(const QString& sText) const
{
    // A character that is not a hexadecimal digit counts as 0; a trailing odd one is ignored.
    QString bin;
    bin.reserve(sText.size() / 2);
    for (qsizetype x = 0; x + 1 < sText.size(); x += 2) {
        const int hi = std::max(0, hexDigit(sText.at(x)));
        const int lo = std::max(0, hexDigit(sText.at(x + 1)));
        bin += QChar(char16_t(hi * 16 + lo));
    }
    return CriptoBinToText(bin);
}

QString TEvCriptografa::TextToCripto128(const QString& sText) const
{
    if (blankText(sText) || blankText(m_key))
        return QString();
    const qsizetype m = m_key.size();
    const int salt = int(QRandomGenerator::global()->bounded(256));
    QString out = hex2(salt);
    int p = salt;
    qsizetype j = 0;
    for (const QChar c : sText) {
        j = j >= m ? 1 : j + 1;
        p = ((p + c.unicode()) % 255) ^ m_key.at(j - 1).unicode();
        out += hex2(p);
    }
    return out;
}

QString TEvCriptografa::Cripto128ToText(const QString& sText) const
{
    if (blankText(sText) || blankText(m_key))
        return QString();
    const qsizetype m = m_key.size();
    int p = hexPair(sText, 0);
    qsizetype x = 2; // 0-based position of the next pair
    qsizetype j = 0;
    QString out;
    do {
        const int b = hexPair(sText, x);
        j = j >= m ? 1 : j + 1;
        const int c = b ^ m_key.at(j - 1).unicode();
        out += QChar(char16_t(c > p ? c - p : c - p + 255));
        p = b;
        x += 2;
    } while (x + 1 < sText.size());
    return out;
}
