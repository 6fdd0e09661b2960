// The fund-source compositions of Maranhão by exercise, held as data.
#include "rules/sources/verificacoescadastro.h"

#include <algorithm>

namespace orvek::rules {

namespace {

// Builds and tests the dotted use.group.code.detail texts that Maranhão accepts, from tables that
// change with the exercise. Each table row covers a range of details; lista6 or lista9 expands it
// into full texts, and a static list per exercise keeps the result after the first call.
// Composicoes picks the list by state and exercise, and both the validation and the text for
// display read it from there. Validation also writes the zero-padded parts back into the caller's
// variables.
struct Parte
{
    int grupo;
    int codigo;
    int de;
    int ate;
};

// 2018 and 2019: use "." group "." code "." six-digit detail.
QStringList lista6(const QList<Parte>& partes)
{
    // Both ends of the range count, so {1, 5, 15, 16} gives 0.1.05.000015 and 0.1.05.000016, while
    // 0 to 0 gives the single detail 000000.
    QStringList r;
    for (const Parte& p : partes)
        for (int d = p.de; d <= p.ate; ++d)
            r << QStringLiteral("0.%1.%2.%3").arg(p.grupo).arg(p.codigo, 2, 10, QLatin1Char('0')).arg(d, 6, 10, QLatin1Char('0'));
    // Every field has a fixed width, so sorting as text is also numeric order; the tables
    // themselves need not be in order.
    std::sort(r.begin(), r.end());
    return r;
}

// From 2020 the nine-digit detail begins with the group and the code.
QStringList lista9(const QList<Parte>& partes)
{
    // The first two arg calls fill both places of their marker: group 1, code 5, detail 15 becomes
    // 0.1.05.105000015.
    QStringList r;
    for (const Parte& p : partes)
        for (int d = p.de; d <= p.ate; ++d)
            r << QStringLiteral("0.%1.%2.%1%2%3")
                     .arg(p.grupo)
                     .arg(p.codigo, 2, 10, QLatin1Char('0'))
                     .arg(d, 6, 10, QLatin1Char('0'));
    std::sort(r.begin(), r.end());
    return r;
}

const QList<Parte>& partes2018()
{
    static const QList<Parte> p{
        {1, 0, 0, 0},  {1, 1, 0, 0},  {1, 2, 0, 0},  {1, 5, 15, 16},  {1, 14, 8, 14},  {1, 15, 49, 53}, {1, 16, 0, 0},
        {1, 17, 0, 0}, {1, 18, 0, 0}, {1, 19, 0, 0}, {1, 22, 54, 57}, {1, 23, 54, 57}, {1, 24, 54, 57}, {1, 25, 54, 57},
        {1, 29, 0, 0}, {1, 30, 0, 0}, {1, 31, 0, 0}, {1, 40, 0, 0},   {1, 90, 21, 24}, {1, 91, 25, 28}, {1, 92, 0, 0},
        {1, 93, 0, 0}, {2, 3, 0, 0},  {2, 12, 0, 0}, {2, 13, 0, 0},   {2, 92, 0, 0},   {2, 93, 0, 0}};
    return p;
}

const QStringList& composicoes2018()
{
    static const QStringList l = lista6(partes2018());
    return l;
}

const QStringList& composicoes2019()
{
    // Filters a copy, so the 2018 table stays as it is. Code 14 is dropped because its details
    // change from 8-14 to 1-2; keeping both would accept the old ones.
    static const QStringList l = [] {
        QList<Parte> p;
        for (const Parte& x : partes2018())
            if (x.codigo != 14)
                p << x;
        p << Parte{1, 14, 1, 2} << Parte{1, 32, 0, 0} << Parte{1, 35, 0, 1} << Parte{1, 35, 99, 99} << Parte{2, 0, 0, 0}
          << Parte{2, 4, 0, 0};
        return lista6(p);
    }();
    return l;
}

const QStringList& composicoes2020()
{
    static const QStringList l = lista9(
        {{1, 0, 0, 0},    {1, 1, 0, 0},  {1, 2, 0, 0},  {1, 5, 15, 16},  {1, 14, 1, 4},   {1, 15, 49, 59}, {1, 16, 0, 0},
         {1, 17, 0, 0},   {1, 18, 0, 0}, {1, 19, 0, 0}, {1, 22, 54, 57}, {1, 23, 54, 57}, {1, 24, 54, 57}, {1, 25, 54, 57},
         {1, 29, 0, 1},   {1, 30, 0, 0}, {1, 31, 0, 0}, {1, 32, 0, 1},   {1, 33, 0, 0},   {1, 34, 0, 0},   {1, 35, 0, 1},
         {1, 35, 99, 99}, {1, 36, 2, 2}, {1, 37, 0, 0}, {1, 40, 0, 0},   {1, 90, 21, 24}, {1, 91, 25, 28}, {1, 92, 0, 0},
         {1, 93, 0, 0},   {2, 0, 0, 0},  {2, 3, 0, 0},  {2, 4, 0, 0},    {2, 12, 0, 0},   {2, 13, 0, 0},   {2, 24, 54, 55},
         {2, 92, 0, 0},   {2, 93, 0, 0}});
    return l;
}

QString zeros(const QString& s, int n)
{
    // Only pads, never cuts: a part that is already too long stays as typed and then matches no
    // entry.
    return s.size() >= n ? s : s.rightJustified(n, QLatin1Char('0'));
}

} // namespace

QStringList TVerificacoesCadastro::Composicoes(const QString& uf) const
{
    if (uf != QLatin1String("MA"))
        return {};
    const int a = ano();
    if (a < 2018)
        return {};
    if (a == 2018)
        return composicoes2018();
    if (a == 2019)
        return composicoes2019();
    // Later exercises go on using the 2020 list.
    return composicoes2020();
}

bool TVerificacoesCadastro::Composicao_valida(QString& Foniduso, QString& FONGRUPO, QString& Foncodigo, QString& FONRO) const
{
    // The state is tested before the exercise is read, so another state gets its answer without
    // ano() being called.
    if (UF != QLatin1String("MA"))
        return true;
    const int a = ano();
    if (a < 2018 || a > 2020)
        return true;
    // The arguments are references: the padding reaches the caller even when the answer is false.
    Foniduso = zeros(Foniduso, 1);
    FONGRUPO = zeros(FONGRUPO, 1);
    Foncodigo = zeros(Foncodigo, 2);
    // For 2020 the zeros do not supply the group and code prefix: "15" becomes 000000015, which is
    // not in the list, whereas 105000015 is.
    FONRO = zeros(FONRO, a == 2020 ? 9 : 6);
    const QString composicao = QStringList{Foniduso, FONGRUPO, Foncodigo, FONRO}.join(QLatin1Char('.'));
    return Composicoes(UF).contains(composicao);
}

QString TVerificacoesCadastro::Composicao_valida_string(const QString& Desdobro) const
{
    QString texto;
    int contador = 0;
    for (const QString& c : Composicoes(UF)) {
        // An empty filter lists everything; otherwise the text may occur at any position of the
        // composition, not just at its start.
        if (Desdobro.isEmpty() || c.contains(Desdobro)) {
            // The break is written before an entry, never after the last one. Unfiltered, the
            // sixth entry finds the counter at 5, so each line holds five.
            if (contador > 4) {
                texto += QLatin1Char('\r');
                contador = 0;
            }
            texto += c + QStringLiteral("  ");
        }
        ++contador;
    }
    return texto;
}

} // namespace orvek::rules
