/*
 * Renders database values as report text from picture strings, with comma decimals, dot thousands
 * and Portuguese month and day names. FormataValorCampo picks the formatter by the kind of value
 * and supplies a default picture for dates and times that come without one. A number picture is
 * split into sections, one of them is chosen by the sign and the rounded amount, and aplicaSecao
 * prints the absolute value through it. Date pictures are read in a single pass, one run of equal
 * letters at a time.
 */
#include "app/relatorio/formato.h"

#include <QStringList>

#include <cmath>

namespace orvek::relatorio {

namespace {

// Splits a picture on ';' outside quotes.
QStringList secoes(const QString& picture)
{
    // Quotes are kept in the pieces because aplicaSecao interprets them again. Empty pieces are
    // kept too, so 0.00;;- gives three sections with an empty second one, and the position of each
    // section stays meaningful.
    QStringList r;
    QString atual;
    QChar aspa;
    for (QChar c : picture) {
        if (!aspa.isNull()) {
            atual += c;
            if (c == aspa)
                aspa = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            aspa = c;
            atual += c;
        } else if (c == u';') {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual;
    return r;
}

// One section applied to a non-negative amount.
QString aplicaSecao(const QString& secao, const Decimal& absoluto)
{
    // where the number part starts and ends (outside quotes)
    int inicio = -1;
    // Both ends are indexes into the section: in #,##0.00 they are 0 and 7. A start of -1 means
    // the section holds no digit place at all.
    int fim = -1;
    // a "," outside quotes groups thousands wherever it stands ("R$",0.00 as well as #,0.00)
    bool agrupa = false;
    {
        QChar aspa;
        for (int i = 0; i < secao.size(); ++i) {
            const QChar c = secao.at(i);
            if (!aspa.isNull()) {
                if (c == aspa)
                    aspa = QChar();
                continue;
            }
            if (c == u'"' || c == u'\'') {
                aspa = c;
                continue;
            }
            if (c == u',')
                agrupa = true;
            if (c == u'0' || c == u'#') {
                if (inicio < 0)
                    inicio = i;
                fim = i;
            } else if ((c == u',' || c == u'.') && inicio >= 0) {
                // A comma or point extends the number only after its first digit place; before
                // that it belongs to the leading text.
                fim = i;
            }
        }
    }
    // Prepares the text around the number: quotes are removed and their content copied as it
    // stands, a bare $ becomes R$, and a bare comma is dropped because it only asks for grouping.
    auto literal = [](const QString& s) -> QString {
        QString r;
        QChar aspa;
        for (QChar c : s) {
            if (!aspa.isNull()) {
                if (c == aspa)
                    aspa = QChar();
                else
                    r += c;
                continue;
            }
            if (c == u'"' || c == u'\'')
                aspa = c;
            else if (c == u'$')
                r += QStringLiteral("R$");
            else if (c != u',')
                r += c;
        }
        return r;
    };
    // A section of pure text, such as a dash for zero, prints without the amount.
    if (inicio < 0)
        return literal(secao);

    const QString numero = secao.mid(inicio, fim - inicio + 1);
    const int ponto = numero.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? numero : numero.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : numero.mid(ponto + 1);
    // Counts the digit places from the first 0 onwards as the least number of integer digits:
    // #,##0 requires 1 and 000 requires 3.
    int minimoInteiro = 0;
    {
        const int primeiroZero = parteInteira.indexOf(u'0');
        if (primeiroZero >= 0)
            for (int i = primeiroZero; i < parteInteira.size(); ++i)
                if (parteInteira.at(i) == u'0' || parteInteira.at(i) == u'#')
                    ++minimoInteiro;
    }
    // Every 0 or # allows one more decimal, while the last 0 fixes how many must remain. In 0.0#
    // that is at most 2 and at least 1.
    int maxDecimais = 0;
    int minDecimais = 0;
    for (int i = 0; i < parteDecimal.size(); ++i) {
        const QChar c = parteDecimal.at(i);
        if (c == u'0' || c == u'#') {
            ++maxDecimais;
            if (c == u'0')
                minDecimais = maxDecimais;
        }
    }

    const QString texto = absoluto.rescaled(maxDecimais).toString(maxDecimais);
    const int p = texto.indexOf(u'.');
    QString inteiro = p < 0 ? texto : texto.left(p);
    QString decimais = p < 0 ? QString() : texto.mid(p + 1);
    // Only zeros beyond the required places go: with 0.0#, 1.50 prints as 1,5 but 2.00 keeps one
    // and prints as 2,0.
    while (decimais.size() > minDecimais && decimais.endsWith(u'0'))
        decimais.chop(1);
    // A picture without a 0 before the point hides a lone zero, so #.## prints 0.5 as ,5.
    if (inteiro == QLatin1String("0") && minimoInteiro == 0)
        inteiro.clear();
    // Padding comes before grouping, so the added zeros are grouped as well: 7 under 0,000 becomes
    // 0007 and then 0.007.
    while (inteiro.size() < minimoInteiro)
        inteiro.prepend(u'0');
    if (agrupa) {
        QString g;
        for (int i = 0; i < inteiro.size(); ++i) {
            // A dot goes in wherever the digits still to come are a multiple of three: in 1234
            // that is before the 2, giving 1.234.
            if (i > 0 && (inteiro.size() - i) % 3 == 0)
                g += u'.';
            g += inteiro.at(i);
        }
        inteiro = g;
    }
    QString corpo = inteiro;
    if (!decimais.isEmpty())
        corpo += u',' + decimais;
    // With the picture "R$",0.00 the leading part comes out as R$, its comma having only switched
    // grouping on, so 1234.5 prints as R$1.234,50.
    return literal(secao.left(inicio)) + corpo + literal(secao.mid(fim + 1));
}

// Keeps about 15 significant digits, which is what a double carries reliably, so binary noise does
// not reach the print. For 1234.5 there are 4 integer digits, leaving up to 11 decimals within
// MaxScale. Infinities and NaN become a default Decimal, since log10 could not size them.
Decimal deDouble(double v)
{
    if (!std::isfinite(v))
        return Decimal();
    const double a = std::fabs(v);
    int digitos = a < 1 ? 1 : int(std::floor(std::log10(a))) + 1;
    const int casas = qBound(0, 15 - digitos, Decimal::MaxScale);
    return Decimal::fromString(QString::number(v, 'f', casas));
}

const char* const kMeses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                              "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const kMesesAbrev[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
// Monday comes first, to match QDate::dayOfWeek, which numbers Monday 1 and Sunday 7.
const char* const kDias[]
    = {"segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado", "domingo"};
const char* const kDiasAbrev[] = {"seg", "ter", "qua", "qui", "sex", "sáb", "dom"};

QString dois(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QString FormataNumeroPicture(const QString& picture, const Decimal& valor)
{
    // Without a picture the number prints with its own decimals and no grouping; only the point
    // turns into a comma.
    if (picture.trimmed().isEmpty()) {
        QString t = valor.toString();
        t.replace(u'.', u',');
        return t;
    }
    const QStringList s = secoes(picture);
    const Decimal absoluto = valor.sign() < 0 ? -valor : valor;
    // the sign follows the amount as printed: what rounds to zero is zero
    int maxDec = 0;
    {
        const QString& sec = s.first();
        const int pt = sec.indexOf(u'.');
        if (pt >= 0)
            for (int i = pt + 1; i < sec.size(); ++i)
                if (sec.at(i) == u'0' || sec.at(i) == u'#')
                    ++maxDec;
    }
    // With the picture 0.00, -0.004 rounds to zero at two places, so it takes the zero section if
    // there is one, and otherwise prints 0,00 without a minus.
    const bool zero = absoluto.rescaled(maxDec).isZero();
    if (zero && s.size() >= 3 && !s.at(2).isEmpty())
        return aplicaSecao(s.at(2), absoluto);
    if (valor.sign() < 0 && !zero) {
        // A negative section supplies its own sign: -5 under 0.00;(0.00) prints as (5,00). When it
        // is missing or empty, the first section is used with a minus in front, giving -5,00.
        if (s.size() >= 2 && !s.at(1).isEmpty())
            return aplicaSecao(s.at(1), absoluto);
        return u'-' + aplicaSecao(s.first(), absoluto);
    }
    return aplicaSecao(s.first(), absoluto);
}

QString FormataNumeroPicture(const QString& picture, double valor)
{
    return FormataNumeroPicture(picture, deDouble(valor));
}

QString FormataDataPicture(const QString& picture, const QDateTime& valor)
{
    const QDate d = valor.date();
    const QTime t = valor.time();
    QString r;
    // Lets m mean minutes after an hour and month elsewhere. In dd/mm/yyyy hh:mm the first mm is
    // the month and the second the minutes.
    bool aposHora = false;
    const int n = int(picture.size());
    int i = 0;
    // Measures the run of one letter from the current position, ignoring case. Each branch must
    // then advance i by that length, or the loop would print the run again.
    auto conta = [&](QChar c) {
        int k = 0;
        while (i + k < n && picture.at(i + k).toLower() == c)
            ++k;
        return k;
    };
    while (i < n) {
        const QChar c = picture.at(i);
        const QChar l = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int f = picture.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the picture as text; i then passes n and the
            // loop ends.
            const int ate = f < 0 ? n : f;
            r += picture.mid(i + 1, ate - i - 1);
            i = ate + 1;
            continue;
        }
        if (l == u'd') {
            const int k = conta(u'd');
            if (k == 1)
                r += QString::number(d.day());
            else if (k == 2)
                r += dois(d.day());
            else if (k == 3)
                r += QString::fromUtf8(kDiasAbrev[d.dayOfWeek() - 1]);
            else if (k == 4)
                r += QString::fromUtf8(kDias[d.dayOfWeek() - 1]);
            else
                r += d.toString(QStringLiteral("dd/MM/yyyy"));
            i += k;
            continue;
        }
        if (l == u'm') {
            const int k = conta(u'm');
            if (aposHora && k <= 2) {
                r += k == 1 ? QString::number(t.minute()) : dois(t.minute());
                // Cleared once the minutes are printed, so in hh:mm dd/mm the second mm is the
                // month again.
                aposHora = false;
            } else if (k == 1) {
                r += QString::number(d.month());
            } else if (k == 2) {
                r += dois(d.month());
            } else if (k == 3) {
                r += QString::fromUtf8(kMesesAbrev[d.month() - 1]);
            } else {
                r += QString::fromUtf8(kMeses[d.month() - 1]);
            }
            i += k;
            continue;
        }
        if (l == u'y') {
            const int k = conta(u'y');
            // One or two letters give the last two digits, 26 for 2026; three or more give the
            // year padded to four.
            r += k <= 2 ? dois(d.year() % 100) : QString::number(d.year()).rightJustified(4, u'0');
            i += k;
            continue;
        }
        if (l == u'h') {
            const int k = conta(u'h');
            r += k == 1 ? QString::number(t.hour()) : dois(t.hour());
            aposHora = true;
            i += k;
            continue;
        }
        if (l == u'n') {
            const int k = conta(u'n');
            r += k == 1 ? QString::number(t.minute()) : dois(t.minute());
            aposHora = false;
            i += k;
            continue;
        }
        if (l == u's') {
            const int k = conta(u's');
            r += k == 1 ? QString::number(t.second()) : dois(t.second());
            i += k;
            continue;
        }
        if (l == u'z') {
            const int k = conta(u'z');
            // Three or more letters pad the milliseconds, so 7 prints as 007; fewer letters print
            // a plain 7.
            r += k >= 3 ? QString::number(t.msec()).rightJustified(3, u'0') : QString::number(t.msec());
            i += k;
            continue;
        }
        r += c;
        ++i;
    }
    return r;
}

QString FormataValorCampo(const QString& picture, const fb::Value& valor)
{
    switch (valor.kind()) {
    case fb::Value::Kind::Null:
        return QString();
    case fb::Value::Kind::Integer:
        return picture.isEmpty() ? valor.toString() : FormataNumeroPicture(picture, Decimal::fromInt(valor.toInt64()));
    case fb::Value::Kind::Decimal:
        return FormataNumeroPicture(picture, valor.toDecimal());
    case fb::Value::Kind::Double:
        return FormataNumeroPicture(picture, valor.toDouble());
    case fb::Value::Kind::Date:
        return FormataDataPicture(picture.isEmpty() ? QStringLiteral("dd/mm/yyyy") : picture,
                                  QDateTime(valor.toDate(), QTime(0, 0)));
    // The formatter takes a date and time together, so a fixed date is paired with the time. It
    // shows only if the picture asks for date parts.
    case fb::Value::Kind::Time:
        return FormataDataPicture(picture.isEmpty() ? QStringLiteral("hh:nn:ss") : picture,
                                  QDateTime(QDate(1899, 12, 30), valor.toTime()));
    case fb::Value::Kind::Timestamp:
        return FormataDataPicture(picture.isEmpty() ? QStringLiteral("dd/mm/yyyy hh:nn:ss") : picture, valor.toDateTime());
    case fb::Value::Kind::Boolean:
        return valor.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case fb::Value::Kind::Text: {
        // numbers kept as text (agreement and commitment numbers) take a number picture; any
        // other text prints as stored
        const QString t = valor.toString().trimmed();
        // Only texts of 1 to 18 digits qualify, and only with a picture: 42 under 000000 prints as
        // 000042.
        bool soDigitos = !t.isEmpty() && t.size() <= 18 && !picture.trimmed().isEmpty();
        for (QChar c : t)
            soDigitos = soDigitos && c.isDigit();
        // A picture with a lower-case d or y is meant for dates, so a text such as 2026 under
        // dd/mm/yyyy prints as stored.
        if (soDigitos && !picture.contains(u'd') && !picture.contains(u'y'))
            return FormataNumeroPicture(picture, Decimal::fromString(t));
        return valor.toString();
    }
    default:
        return valor.toString();
    }
}

} // namespace orvek::relatorio
