/*
 * Turns category and revenue codes, as written with dots, into the keys under which the chart
 * tables store them. The state number found by StrToPCASPUF selects the zeros that complete a
 * category and, with the exercise year, the length to which a revenue code is cut. All of it is
 * plain text work without shared state.
 */
#include "rules/chart/valorespcasp.h"

#include <QRegularExpression>

namespace orvek::rules {

namespace {
// The position is the state number and also the row in TamanhoCodreUF's table, so both must keep
// this order: MT is 12 in each.
const char* const kUfs[27] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                              "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
} // namespace

int StrToPCASPUF(const QString& uf)
{
    const QString u = uf.toUpper();
    for (int i = 0; i < 27; ++i) {
        if (u == QLatin1String(kUfs[i]))
            return i;
    }
    return -1;
}

QString ExtrairDigitos(const QString& texto)
{
    QString r;
    // Compared with ASCII digits only, so digits of other scripts are dropped too.
    for (QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    }
    return r;
}

int AnoNumerico(const QString& texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    if (!ok)
        throw ::ErroConversao(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
    return v;
}

TCatec::TCatec(const QString& Value)
{
    const QStringList partes = Value.split(QRegularExpression(QStringLiteral("[. ]")), Qt::SkipEmptyParts);
    QString* campos[5] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < partes.size(); ++i) {
        // From "3.3.90.39.00.12.05" the sub-detail becomes "1205", joined without dots.
        if (i < 5)
            *campos[i] = partes.at(i);
        else
            Subdesdobro += partes.at(i);
    }
}

QString TCatec::ToString() const
{
    QString r = Categoria + QLatin1Char('.') + Grupo + QLatin1Char('.') + Modalidade + QLatin1Char('.') + Elemento;
    if (!Desdobro.isEmpty())
        r += QLatin1Char('.') + Desdobro;
    if (!Subdesdobro.isEmpty())
        r += QLatin1Char('.') + Subdesdobro;
    return r;
}

QString TCatec::ToString(int Uf, const QString& /*_Exerc*/) const
{
    QString r = Categoria + Grupo + Modalidade + Elemento + Desdobro;
    // For SP, "3.3.90.39.00" gives 3390390000; with a final ".12" it gives 3390390012 and the
    // state plays no part.
    r += Subdesdobro.isEmpty() ? ComplementoCatecUF(Uf) : Subdesdobro;
    return r;
}

QString ComplementoCatecUF(int Uf)
{
    switch (Uf) {
    case UfAL:
    case UfTO:
        return QStringLiteral("00000000");
    case UfRO:
    case UfRS:
        return QStringLiteral("000000");
    case UfMT:
    case UfPA:
    case UfPR:
        return QStringLiteral("0000");
    default:
        return Uf >= 0 && Uf < 27 ? QStringLiteral("00") : QString();
    }
}

int TamanhoCodreUF(int Uf, int ano)
{
    // Per state: up to 2017, 2018, 2019-2020, from 2021.
    static const int tabela[27][4] = {
        {8, 10, 10, 10},  // AC
        {16, 14, 14, 14}, // AL
        {8, 8, 8, 8},     // AM
        {8, 8, 8, 8},     // AP
        {8, 12, 12, 12},  // BA
        {8, 10, 10, 10},  // CE
        {8, 8, 8, 8},     // DF
        {8, 8, 8, 8},     // ES
        {8, 8, 8, 8},     // GO
        {8, 8, 8, 10},    // MA
        {8, 8, 8, 8},     // MG
        {8, 8, 8, 12},    // MS
        {10, 14, 14, 14}, // MT
        {10, 10, 10, 10}, // PA
        {8, 8, 8, 8},     // PB
        {8, 8, 8, 8},     // PE
        {8, 8, 8, 8},     // PI
        {12, 14, 14, 14}, // PR
        {8, 8, 10, 10},   // RJ
        {8, 10, 10, 10},  // RN
        {14, 14, 14, 14}, // RO
        {8, 8, 8, 8},     // RR
        {14, 14, 14, 14}, // RS
        {8, 8, 8, 8},     // SC
        {8, 8, 8, 8},     // SE
        {8, 8, 10, 10},   // SP
        {16, 16, 16, 16}, // TO
    };
    if (Uf < 0 || Uf >= 27)
        return 0;
    // Years before 2018 share the first column, years after 2021 the last.
    const int faixa = ano >= 2021 ? 3 : ano >= 2019 ? 2 : ano == 2018 ? 1 : 0;
    return tabela[Uf][faixa];
}

QString TCodre::ToString(int Uf, const QString& _Exerc) const
{
    // Read before the state is looked at, so a bad exercise throws even for an unknown state.
    const int ano = AnoNumerico(_Exerc);
    QString r = Codre;
    r.remove(QLatin1Char('.'));
    const int n = TamanhoCodreUF(Uf, ano);
    // A code shorter than the key stays as it is, without padding.
    return n > 0 ? r.left(n) : r;
}

} // namespace orvek::rules
