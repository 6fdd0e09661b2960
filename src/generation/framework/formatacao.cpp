/*
 * Turns values held as text into the exact text a layout field takes, and throws ErroGeracao for
 * numbers and dates it cannot read. Amounts are worked as strings of decimal digits: lerNumero
 * splits the text, arredondar cuts it to the wanted decimals and escrever renders it, so a decimal
 * text gains no binary error on the way. FormatarCampo picks the path by field type and skips the
 * work for values already in their final form. The remaining functions fill codes with zeros or
 * place punctuation in them.
 */
#include "generation/framework/formatacao.h"

#include "generation/framework/errogeracao.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// A decimal number as digits: value = (negativo ? -1 : 1) * digitos * 10^-escala.
struct NumeroDecimal
{
    // "-1234,5" is held as negativo, digitos "12345" and escala 1. The sign stays apart from the
    // digits, so rounding works on the magnitude alone.
    bool negativo = false;
    QString digitos; // at least one digit
    int escala = 0;
};

[[noreturn]] void valorInvalido(const QString& valor)
{
    throw ErroGeracao(QStringLiteral("'%1' não é um valor numérico válido.").arg(valor));
}

// Reads "-1234,5", "1234.50", "1,5E-3" and the like: one decimal separator, no
// grouping, as number fields render themselves as text.
NumeroDecimal lerNumero(const QString& original)
{
    const QString valor = original.trimmed();
    // Each part is optional, so an empty text or a lone "," matches too; the test for digits on
    // either side of the separator rejects those. "1.234,56" has two separators and does not
    // match.
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:[.,](\\d*))?(?:[eE]([+-]?\\d+))?$"));
    const QRegularExpressionMatch m = re.match(valor);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        valorInvalido(original);
    NumeroDecimal n;
    n.negativo = m.captured(1) == QLatin1String("-");
    n.digitos = m.captured(2) + m.captured(3);
    n.escala = int(m.captured(3).size());
    if (!m.captured(4).isEmpty()) {
        bool ok = false;
        const int expoente = m.captured(4).toInt(&ok);
        // The bound admits every exponent a double can print and limits how many zeros the next
        // step may append.
        if (!ok || expoente > 400 || expoente < -400)
            valorInvalido(original);
        // For "1,5E-3" the digits are "15" and the scale goes from 1 to 4, that is 0.0015.
        n.escala -= expoente;
    }
    // A negative scale becomes real zeros, since the other functions count on a scale of zero or
    // more: "1.5E3" reaches -2 here and turns into "1500" with scale 0.
    if (n.escala < 0) {
        n.digitos += QString(-n.escala, QLatin1Char('0'));
        n.escala = 0;
    }
    if (n.digitos.isEmpty())
        n.digitos = QStringLiteral("0");
    return n;
}

// Adds one to a string of digits.
QString somarUm(QString d)
{
    // The carry runs from the right through the nines: "199" gives "200". When every digit is a
    // nine the text grows by one, "999" to "1000", so callers cannot assume the length is kept.
    int i = int(d.size()) - 1;
    while (i >= 0) {
        if (d[i] == QLatin1Char('9')) {
            d[i] = QLatin1Char('0');
            --i;
        } else {
            d[i] = QChar(d[i].unicode() + 1);
            return d;
        }
    }
    return QLatin1Char('1') + d;
}

// The two modes differ only on an exact half: to no decimals, 2.5 gives 2 with MetadeParaPar and 3
// with MetadeLongeDoZero, while 3.5 gives 4 in both.
enum class Arredondamento { MetadeParaPar, MetadeLongeDoZero };

// Returns the number with exactly `decimais` decimals, which must not be negative. The sign is
// left alone, so -0.001 cut to two decimals is still marked negative with only zeros; escrever
// drops that sign.
NumeroDecimal arredondar(NumeroDecimal n, int decimais, Arredondamento modo)
{
    if (n.escala <= decimais) {
        n.digitos += QString(decimais - n.escala, QLatin1Char('0'));
        n.escala = decimais;
        return n;
    }
    const int cortar = n.escala - decimais;
    // Leaves at least one digit to keep after the cut. For 0.005 held as "5" with scale 3, going
    // to two decimals makes "05": "0" is kept, "5" is cut, and the result is 0.01.
    if (n.digitos.size() < cortar + 1)
        n.digitos = QString(cortar + 1 - n.digitos.size(), QLatin1Char('0')) + n.digitos;
    const QString mantidos = n.digitos.left(n.digitos.size() - cortar);
    const QString resto = n.digitos.right(cortar);
    const QChar primeiro = resto.at(0);
    bool restoDepoisZero = true;
    for (int i = 1; i < resto.size(); ++i)
        if (resto.at(i) != QLatin1Char('0')) {
            restoDepoisZero = false;
            break;
        }
    bool sobe = false;
    if (primeiro > QLatin1Char('5'))
        sobe = true;
    else if (primeiro == QLatin1Char('5')) {
        // Any nonzero digit after the 5 puts the rest above half and rounds up in both modes. On a
        // true half to even, the last kept digit decides: to four decimals, 0.12345 gives 0.1234
        // and 0.12355 gives 0.1236.
        if (!restoDepoisZero || modo == Arredondamento::MetadeLongeDoZero)
            sobe = true;
        else {
            const QChar ultimo = mantidos.at(mantidos.size() - 1);
            sobe = (ultimo.unicode() - '0') % 2 == 1;
        }
    }
    n.digitos = sobe ? somarUm(mantidos) : mantidos;
    n.escala = decimais;
    return n;
}

// Writes the number with exactly its scale's decimals, a point, no grouping and
// at least one digit before the point; zero is never written negative.
QString escrever(const NumeroDecimal& n)
{
    QString d = n.digitos;
    // Guarantees a digit before the point: "5" with scale 2 becomes "005" and is written "0.05".
    if (d.size() < n.escala + 1)
        d = QString(n.escala + 1 - d.size(), QLatin1Char('0')) + d;
    QString inteiro = d.left(d.size() - n.escala);
    const QString fracao = d.right(n.escala);
    int i = 0;
    // Stops before the last digit, so an integer part of zeros keeps one of them.
    while (i < inteiro.size() - 1 && inteiro.at(i) == QLatin1Char('0'))
        ++i;
    inteiro = inteiro.mid(i);
    bool zero = true;
    for (QChar c : d)
        if (c != QLatin1Char('0')) {
            zero = false;
            break;
        }
    QString r = (n.negativo && !zero) ? QStringLiteral("-") : QString();
    r += inteiro;
    if (n.escala > 0)
        r += QLatin1Char('.') + fracao;
    return r;
}

int decimaisDoTamanho(int tamanho)
{
    // The size serves as the number of decimals only when it is 1, 4 or 10; a size of 14, for
    // example, gives two decimals.
    return (tamanho == 1 || tamanho == 4 || tamanho == 10) ? tamanho : 2;
}

// The floating value as 18 significant digits, the way amounts were turned into text.
NumeroDecimal dezoitoDigitos(double valor)
{
    if (!std::isfinite(valor))
        valorInvalido(QString::number(valor));
    char buf[64];
    // One digit before the mark and 17 after it. The mark follows the C locale, and lerNumero
    // takes either a point or a comma.
    std::snprintf(buf, sizeof buf, "%.17e", valor);
    return lerNumero(QString::fromLatin1(buf));
}

double lerDouble(const QString& valor)
{
    QString t = valor.trimmed();
    // With commas turned into points, a grouped amount such as "1.234,5" has two points and is
    // refused rather than misread.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        valorInvalido(valor);
    return d;
}

QDate lerData(const QString& original)
{
    const QString valor = original.trimmed();
    // Day first with a four-digit year, or year first in the next pattern; a time after a space or
    // "T" is ignored. "2021-3-5 10:00" is the fifth of March.
    static const QRegularExpression dma(QStringLiteral("^(\\d{1,2})[/.\\-](\\d{1,2})[/.\\-](\\d{4})(?:[ T].*)?$"));
    static const QRegularExpression amd(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T].*)?$"));
    QDate d;
    QRegularExpressionMatch m = dma.match(valor);
    if (m.hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if ((m = amd.match(valor)).hasMatch())
        d = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Catches both a text that fits neither pattern, which leaves `d` null, and a day outside the
    // calendar such as 31/02/2021.
    if (!d.isValid())
        throw ErroGeracao(QStringLiteral("'%1' não é uma data válida.").arg(original));
    return d;
}

// A date already in the file's form (dd/MM/yyyy, a day of the calendar): lerData and the
// form would give it back unchanged.
bool dataNaForma(const QString& valor)
{
    if (valor.size() != 10 || valor.at(2) != QLatin1Char('/') || valor.at(5) != QLatin1Char('/'))
        return false;
    // The digits land in the order day, month, year: "05/03/2021" fills 0, 5, 0, 3, 2, 0, 2, 1. A
    // false result is no error; it just sends the value to lerData.
    int n[8];
    int k = 0;
    for (int i = 0; i < 10; ++i) {
        if (i == 2 || i == 5)
            continue;
        const char16_t c = valor.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        n[k++] = c - u'0';
    }
    const int ano = n[4] * 1000 + n[5] * 100 + n[6] * 10 + n[7];
    return ano >= 1 && QDate(ano, n[2] * 10 + n[3], n[0] * 10 + n[1]).isValid();
}

// Keeps the right end of a longer text: "12345" in a width of 3 gives "345". A width of zero or
// less gives an empty text.
QString preencherECortar(const QString& texto, int largura)
{
    if (largura <= 0)
        return QString();
    QString r = texto;
    if (r.size() < largura)
        r = QString(largura - r.size(), QLatin1Char('0')) + r;
    return r.right(largura);
}

// Whether `valor` is already an amount in the form the file writes with `decimais`
// decimals (up to four): digits without a leading zero (a single zero before the
// point), the point and exactly that many decimals, and a minus sign only before a
// value that is not zero. The amounts the database gives mostly are.
bool jaNaForma(const QString& valor, int decimais)
{
    // Above four decimals the shortcut would skip the rounding to four that FormatarCampo does
    // first: with ten decimals, "1.1234567891" must come out as "1.1235000000".
    if (decimais > 4)
        return false;
    const qsizetype n = valor.size();
    qsizetype i = 0;
    const bool negativo = n > 0 && valor.at(0) == QLatin1Char('-');
    if (negativo)
        ++i;
    const qsizetype inicioInteiro = i;
    bool algumNaoZero = false;
    while (i < n && valor.at(i) >= QLatin1Char('0') && valor.at(i) <= QLatin1Char('9')) {
        algumNaoZero = algumNaoZero || valor.at(i) != QLatin1Char('0');
        ++i;
    }
    const qsizetype digitosInteiro = i - inicioInteiro;
    // Refuses ".50" and "007.50", which the full path rewrites as "0.50" and "7.50".
    if (digitosInteiro == 0 || (digitosInteiro > 1 && valor.at(inicioInteiro) == QLatin1Char('0')))
        return false;
    if (i >= n || valor.at(i) != QLatin1Char('.') || n - i - 1 != decimais)
        return false;
    for (++i; i < n; ++i) {
        if (valor.at(i) < QLatin1Char('0') || valor.at(i) > QLatin1Char('9'))
            return false;
        algumNaoZero = algumNaoZero || valor.at(i) != QLatin1Char('0');
    }
    // "-0.00" is refused here so that escrever can remove its sign.
    return !negativo || algumNaoZero;
}

QString somenteDigitos(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

} // namespace

QString FormatarDecimalTexto(const QString& valor, int decimais)
{
    // Rounds once, straight to `decimais`, without the four-decimal step of type "V". An empty
    // text is an error here, not a zero.
    return escrever(arredondar(lerNumero(valor), decimais, Arredondamento::MetadeLongeDoZero));
}

namespace {

// Whether `tipo` in capitals is `nome`, compared letter by letter (a field's type is read
// for every value written).
bool ehTipo(const QString& tipo, QLatin1StringView nome)
{
    // Only `tipo` is put in capitals, so `nome` must be given in capitals. The size test keeps "V"
    // from matching "VNA".
    if (tipo.size() != nome.size())
        return false;
    for (qsizetype i = 0; i < tipo.size(); ++i)
        if (tipo.at(i).toUpper() != QLatin1Char(nome.at(i)))
            return false;
    return true;
}

} // namespace

// The type is matched without regard to case. A type none of the branches knows leaves `resultado`
// as the caller had it, so a variable reused between fields would keep its earlier value.
void FormatarCampo(const QString& tipo, const QString& valor, QString& resultado, int tamanho)
{
    const bool vazio = valor.isEmpty();
    if (ehTipo(tipo, QLatin1StringView("D"))) {
        if (vazio)
            resultado = QStringLiteral("00/00/0000");
        else if (dataNaForma(valor))
            resultado = valor;
        else
            resultado = lerData(valor).toString(QStringLiteral("dd/MM/yyyy"));
    } else if (ehTipo(tipo, QLatin1StringView("V"))) {
        // An empty amount must be settled before lerNumero, which would throw on it.
        if (vazio) {
            resultado = QStringLiteral("0.00");
            return;
        }
        // An amount already in the file's form is written as it is: the steps below
        // give it back unchanged.
        if (jaNaForma(valor, decimaisDoTamanho(tamanho))) {
            resultado = valor;
            return;
        }
        // Held first as a four-decimal fixed-point amount (ties to even), as the
        // amounts of the accounting product are.
        const NumeroDecimal fixo = arredondar(lerNumero(valor), 4, Arredondamento::MetadeParaPar);
        // The second rounding starts from the four-decimal value, and this can change the result:
        // "0.00499999" is first 0.0050 and then 0.01, while a single rounding to two decimals
        // would give 0.00.
        resultado = escrever(arredondar(fixo, decimaisDoTamanho(tamanho), Arredondamento::MetadeLongeDoZero));
    } else if (ehTipo(tipo, QLatin1StringView("VNA"))) {
        if (vazio) {
            resultado = QStringLiteral("0.00");
            return;
        }
        // This type passes through a double and has no four-decimal step. "2.675" is held as
        // 2.67499999999999982 and gives "2.67", where type "V" gives "2.68".
        resultado = escrever(
            arredondar(dezoitoDigitos(lerDouble(valor)), decimaisDoTamanho(tamanho), Arredondamento::MetadeLongeDoZero));
    } else if (ehTipo(tipo, QLatin1StringView("S"))) {
        // Text is cut to the size but never filled up to it.
        resultado = tamanho > 0 ? valor.left(tamanho) : QString();
    } else if (ehTipo(tipo, QLatin1StringView("I"))) {
        // Text that is not empty passes through unchecked, whether or not it is a number.
        resultado = vazio ? QStringLiteral("0") : valor;
    }
}

QString ZerosAEsquerdaNumero(int largura, qint64 numero)
{
    return preencherECortar(QString::number(numero), largura);
}

QString CompletarZeros(qint64 numero, int largura)
{
    // The two functions take their arguments in opposite order. Swapped integers can still
    // compile, so check the order when replacing one call by the other.
    return ZerosAEsquerdaNumero(largura, numero);
}

QString ZerosAEsquerdaAlfanumerico(const QString& texto, int largura)
{
    QString limpo;
    for (QChar c : texto) {
        const ushort u = c.unicode();
        // Punctuation and accented letters are dropped before the width is applied: "12.3-A" in a
        // width of 6 gives "00123A".
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ')
            limpo += c;
    }
    return preencherECortar(limpo, largura);
}

QString ZerosAEsquerdaTexto(const QString& texto, int largura)
{
    QString limpo = texto;
    // Only null characters are removed; unlike the alphanumeric form, punctuation stays and counts
    // towards the width.
    limpo.remove(QChar(0));
    return preencherECortar(limpo, largura);
}

QString FormatarCnpjCpf(const QString& texto)
{
    const QString d = somenteDigitos(texto);
    // The count of digits alone picks the mask, and no check digit is verified. Any other count
    // returns the bare digits, so the punctuation of the input is lost.
    switch (d.size()) {
    case 14:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
    case 12:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 5) + '-' + d.mid(10, 2);
    case 11:
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    default:
        return d;
    }
}

QString FormatarCep(const QString& texto)
{
    const QString d = somenteDigitos(texto);
    if (d.size() == 8)
        return d.left(5) + '-' + d.right(3);
    // Without exactly eight digits the original text comes back with its punctuation, not the
    // digits alone.
    return texto;
}

double ArredondarDecimais(int decimais, double numero)
{
    // arredondar needs a count of zero or more, so a negative one rounds to a whole number.
    if (decimais < 0)
        decimais = 0;
    // The rounding sees the double's own digits: 1.005 is held as 1.00499999999999989, so two
    // decimals give 1.0. A value that is not finite throws.
    const QString texto = escrever(arredondar(dezoitoDigitos(numero), decimais, Arredondamento::MetadeLongeDoZero));
    return texto.toDouble();
}

QString FormatarCodigoReceita(const QString& codigo)
{
    QString c = codigo;
    c.remove(QLatin1Char('.'));
    // A code longer than the court's 16 digits is not filled; only its first
    // fourteen characters are ever written.
    if (c.size() < 16)
        c += QString(16 - c.size(), QLatin1Char('0'));
    // Each pair is a start and a length. "111250" is filled to 16 digits and comes out as
    // "1.1.1.2.50.0.0.00.00.00".
    static const int grupos[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 1}, {7, 1}, {8, 2}, {10, 2}, {12, 2}};
    QStringList partes;
    for (const auto& g : grupos)
        partes << c.mid(g[0], g[1]);
    return partes.join(QLatin1Char('.'));
}

QString TipoContaBancaria(const QString& texto)
{
    if (texto.isEmpty())
        return QString();
    // Only a text starting with "0" is looked up by its account digits; any other gives its own
    // first character as the type.
    if (texto.at(0) != QLatin1Char('0'))
        return texto.left(1);
    // The third to the sixth characters: "01311400" yields "3114" and so type "1". A text too
    // short to hold them matches none of the accounts and falls to the final "3".
    const QString conta = texto.mid(2, 4);
    if (conta == QLatin1String("3114"))
        return QStringLiteral("1");
    if (conta == QLatin1String("3112") || conta == QLatin1String("3113"))
        return QStringLiteral("3");
    if (conta == QLatin1String("3121"))
        return QStringLiteral("4");
    return QStringLiteral("3");
}
