// The combinations that the auxiliary tables of the PI court's system allow between the source
// code and its complement, and between the source code and the earmark group, by exercise.
//
// A row is "EXERCISES|KEYS|RULE|LIST TEXT":
//   EXERCISES "Y", "A-B", "-Y" (up to Y) or "Y-" (Y on); the first row of the exercise whose keys
//             hold the looked-up value decides;
//   KEYS      the complements (or sources) of the row, single values and ranges;
//   RULE      empty: accepted are the numbers written in the list text; "+list" those and the
//             list; "=list" exactly the list (the text names fewer); "!list" every value but the
//             list; "T" the entity-type rule; "*" every value, not even read;
//   LIST TEXT what the refusal message shows, with its double quotes.
// A text that is not a whole number is refused like a value outside the row: the screens that
// ask expect a yes or a no with its message, not an exception.
#include "rules/sources/tabeladecisao.h"
#include "rules/sources/verificacoescadastro.h"

#include <QRegularExpression>

#include <stdexcept>

namespace orvek::rules {

namespace {

// Keyed by complement; the list text names the sources it accepts. Rows are searched from the top,
// so a new row must not overlap an earlier one in both year and key, or it will not be reached.
// The text may not contain the bar, because it separates the four fields. The T rows leave it
// empty, as their message is built in the code.
const char* const complementosPI = R"(
2020-2021|1111,1121||"001, 090, 410, 930, 940, 990"
2021|2100||"214, 215"
2020-2021|2111,2121||"001, 090, 420, 930, 940, 990"
2020-2021|3111||"214, 215, 220, 221, 290"
2020-2021|3112||"124, 125, 190, 311, 312, 390, 510, 550, 940, 990"
2020-2021|3120||"124, 125, 190, 214, 215, 220, 221, 290, 311, 312, 390, 510, 940, 990"
2020-2021|9110||"190"
2020-2021|9120||"990"
2020-2021|9130||"940"
2020-2021|9999|!410,420|"410,420"
2022|1111,1121||"500, 501, 749, 755, 756, 799, 800, 899"
2022|2111,2121||"500, 501, 749, 755, 756, 799, 801, 899"
2022|3111|=600-604,631,659|"600, 601, 602, 603, 631 ou 659"
2022|3112||"569, 570, 599, 660, 665, 669, 700, 706, 749, 799 ou 899"
2022|3120|+604|"569, 570, 599, 600, 601, 602, 603, 631, 659,660, 665, 669, 700, 749, 799, 899"
2022|9120||"704, 899"
2022|9999|!800,801|"800 e 801"
2023-|1111,1121||"500, 501, 749, 755, 756, 799, 800, 899"
2023-|2111,2121||"500, 501, 749, 755, 756, 799, 801, 899"
2023-2024|3120||"569, 570, 599, 600, 601, 602, 603, 604, 631, 659,660, 665, 669, 700, 749, 799, 899"
2023-2024|3220||"571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 749, 799, 899"
2023-|7000||"600, 601, 602, 603, 604, 631, 659"
2023-|7001||"569, 570, 599, 660, 665, 669, 700, 706, 749, 799, 899"
2023-|7002||"571, 576, 599, 621, 632, 659, 701, 710, 749, 799, 899"
2023-|7003||"661, 665, 669, 701, 710, 749, 799, 899"
2023-|7004||"753"
2023|9120||"704"
2024-|9120||"704, 705"
2026-|1010|T|
2025-|3101,3130,3140,3201,3202|T|
2025-|3111||"569, 570, 599, 600, 601, 602, 603, 604, 631, 659, 660, 665, 669, 700, 706, 749, 799, 899"
2025-|3120,3121||"569, 570, 599, 600, 601, 602, 603, 604, 631, 659, 660, 665, 669, 700, 749, 799, 899"
2025-|3211||"571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 710, 749, 799, 899"
2025-|3220,3221||"571, 576, 599, 621, 632, 659, 661, 665, 669, 701, 749, 799, 899"
2025-|5001||"500, 501, 502, 751, 752, 753, 760, 761"
2025-|7005||"544, 545"
)";

// Keyed by source; the list text names the groups it accepts. The text is both shown and parsed,
// so changing its numbers changes the rule, while spacing and words such as "ou" have no effect on
// it.
const char* const gruposPI = R"(
-2017|1,901||"100,120,130,131,200,300,340,400,500"
-2017|2,5,902,905||"110"
-2017|3,903||"110,400,410"
-2017|4,6,904,906||"100"
-2017|7,907||"100,200,300"
-2017|8||"200,210,220,230,240"
-2017|908||"200,210,220"
-2017|9,909||"230,240,250,260,270,280"
-2017|10,910||"300,310,320,330,340"
-2017|11,911||"500,510,520,530"
2018|1||"100, 120, 135, 140, 150, 160, 170, 200, 215, 220, 300, 315, 340, 345, 400"
2018|110,114||"230, 240, 270 , 280"
2018|112||"230, 270"
2018|113||"240,280"
2018|115-119,130,140||"200"
2018|120||"210"
2018|190||"200, 230, 240"
2018|210,221,230,240,290||"300"
2018|220||"310"
2018|311,390||"400"
2018|312||"410"
2018|410||"135,150,540,550"
2018|420||"540,560"
2018|910||"100, 200, 300, 340, 400"
2018|920||"100,115,400"
2018|930||"130, 135, 150, 160, 170, 550, 560"
2018|940||"110,115"
2018|950,960,990||"115,120"
2018|970,980||"000"
2019|1||"100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400"
2019|90||"100, 110, 115, 120, 135, 140, 150, 160, 170, 210,  310, 400"
2019|110,114||"215, 220, 230, 240, 270, 280"
2019|112||"230, 270"
2019|113||"215,220,240,280"
2019|120-124,130,140,212,213,221,230,240,610,920||"115"
2019|125,220,312,510,520||"110"
2019|190,214,215,290,940||"115,116"
2019|311,390||"116,400"
2019|410||"135,150,550"
2019|420||"560"
2019|430||"540"
2019|530||"100,115,120"
2019|620,630,950||"115,120"
2019|910||"100, 200, 215, 220, 300, 315, 340, 345, 400"
2019|930||"130, 135, 150, 160, 170, 540, 550, 560"
2019|970,980||"000"
2019|990||"115,116,120"
2020-2021|1||"100, 110, 115, 120, 135, 140, 150, 160, 170, 200, 210, 215, 220, 300, 310, 315, 340, 345, 400"
2020-2021|90||"100, 110, 115, 120, 135, 140, 150, 160, 170, 210, 310, 400"
2020-2021|112,114||"230, 270"
2021|118||"230, 270"
2020-2021|113,115||"215,220,240,280"
2021|119||"215,220,240,280"
2020-2021|116,117||"215, 220, 230, 240, 270, 280"
2021|129||"215, 220, 230, 240, 270, 280"
2020-2021|120-124,130,140,190,212-215,221,230,240,290,610,920,940,961,962||"115"
2020-2021|125,220,312,510,520||"110"
2020-2021|311,390||"400"
2020-2021|410||"135,150,550"
2020-2021|420||"560"
2020-2021|430||"540"
2020-2021|530||"100,115,120"
2020-2021|550||"100"
2020-2021|620,630,950,990||"115,120"
2020-2021|910||"100, 200, 215, 220, 300, 315, 340, 345, 400"
2020-2021|930||"130, 135, 150, 160, 170, 540, 550, 560"
2020-2021|971,972,979,980||"000"
2022|500||"120, 1501, 200, 215, 220, 300, 315,999"
2022|501||"120, 150, 999"
2022|540,541||"215, 220, 230, 999"
2022|542||"215, 220, 230 ou 999"
2022|543||"215, 220 ou 999"
2022|544,550-553,569-576,599,600-604,621,622,631-636,659-661,665,669,700-711,715-717,749,754,757,758,801,802||"999"
2022|718||"200, 215, 220, 999"
2022|750-753,759,761,799,899||"120,999"
2022|755,756,800||"150,999"
2022|860-862,869,898|*|
2022|880||"200, 215, 220, 300, 315 ou 999"
2023-|500,502||"120, 150, 200, 215, 220, 300, 315, 999"
2023-|501||"120, 150, 999"
2026-|540||"215, 220, 230, 231, 232, 999"
2026-|541,542||"215, 220, 230, 999"
2025|540-542,546||"215, 220, 230, 999"
2023-2024|540-542||"215, 220, 230, 999"
2026-|543,546||"215, 220, 999"
2023-2025|543||"215, 220, 999"
2023|544,550-553,569-576,599,600-605,621,622,631-636,659-662,665,669,700-717,719,749,754,757,758,801-804||"999"
2024|544,550-553,569-576,599,600-605,621,622,631-636,659-662,665,669,700-717,719-721,749,754,757,758,801-803||"999"
2025|503,544,545,550-553,569-576,599,600-605,621,622,631-636,659-662,665,669,700-717,719-721,747-749,754,757,758,762,801-804||"999"
2026-|503,544,545,550-553,569-576,599,600-605,621,622,631-636,659-662,665,669,700-717,719-722,747-749,754,757,758,762,801-804||"999"
2023-|718||"200, 215, 220, 999"
2023-|750-753,759-761,799,899||"120, 999"
2023-|755,756,800||"150, 999"
2023-2025|860-862,869,898|*|
2026-|860-863,869,898|*|
2023-|880||"200, 215, 220, 300, 315, 999"
)";

// One parsed row. The years de and ate are both inclusive. What aceitos means depends on regra:
// the accepted values for DoTexto and Lista, the refused ones for Exceto, and nothing for the
// other two, where it stays empty.
struct LinhaPI
{
    int de = 0;
    int ate = 0;
    Faixas chaves;
    // DoTexto is the default, so the parser sets regra only for the other rules; a "+list" row
    // stays DoTexto with more accepted numbers.
    enum Regra { DoTexto, Lista, Exceto, TipoEntidade, Qualquer } regra = DoTexto;
    Faixas aceitos;
    QString texto;
};

// The tables are part of the program, so a bad row is a programming error and not a bad input. It
// stops the parse, so no lookup works with a partly read table.
[[noreturn]] void linhaInvalida(const QString& linha)
{
    const QString texto = QStringLiteral("tabela do SAGRES: linha inválida: ") + linha;
    throw std::logic_error(texto.toStdString());
}

// The numbers a list text names, each read as a whole number ("000" is 0).
Faixas numerosDoTexto(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("\\d+"));
    Faixas r;
    for (auto it = numero.globalMatch(texto); it.hasNext();) {
        // The pass through a number drops leading zeros before the value reaches Faixas. Whatever
        // stands between the digits is skipped, so "631 ou 659" gives 631 and 659.
        const qint64 v = it.next().captured().toLongLong();
        r.somar(Faixas::ler(QString::number(v)));
    }
    return r;
}

// Turns the table text into rows in their written order, which the lookup relies on. Any malformed
// row raises an exception.
QList<LinhaPI> lerTabela(const char* fonte)
{
    QList<LinhaPI> r;
    // The raw string begins with a line break, which yields an empty first piece; SkipEmptyParts
    // drops it. The split on the bar below keeps empty fields, so an empty rule still counts as
    // the third of four.
    for (const QString& bruta : QString::fromUtf8(fonte).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList p = bruta.split(QLatin1Char('|'));
        if (p.size() != 4)
            linhaInvalida(bruta);
        LinhaPI l;
        const QString anos = p.at(0);
        // The place of the hyphen selects the form: "2022" has none and gives 2022 to 2022;
        // "-2017" has it first and gives 0 to 2017; "2023-" has it last and gives 2023 to 9999;
        // "2020-2021" is cut around it.
        const int h = anos.indexOf(QLatin1Char('-'));
        // Both flags start true because an open end is not parsed and must not count as a failure.
        bool ok1 = true;
        bool ok2 = true;
        if (h < 0) {
            l.de = l.ate = anos.toInt(&ok1);
        } else {
            l.de = h == 0 ? 0 : anos.left(h).toInt(&ok1);
            l.ate = h == anos.size() - 1 ? 9999 : anos.mid(h + 1).toInt(&ok2);
        }
        if (!ok1 || !ok2)
            linhaInvalida(bruta);
        l.chaves = Faixas::ler(p.at(1));
        const QString regra = p.at(2);
        l.texto = p.at(3);
        if (regra.isEmpty()) {
            l.aceitos = numerosDoTexto(l.texto);
        } else if (regra.startsWith(QLatin1Char('+'))) {
            // For example, complement 3120 in 2022 accepts the numbers in its text and also 604,
            // which the message does not name.
            l.aceitos = numerosDoTexto(l.texto);
            l.aceitos.somar(Faixas::ler(regra.mid(1)));
        } else if (regra.startsWith(QLatin1Char('='))) {
            // Here the text is only shown: complement 3111 in 2022 accepts 604 through the list
            // although the text leaves it out.
            l.regra = LinhaPI::Lista;
            l.aceitos = Faixas::ler(regra.mid(1));
        } else if (regra.startsWith(QLatin1Char('!'))) {
            l.regra = LinhaPI::Exceto;
            l.aceitos = Faixas::ler(regra.mid(1));
        } else if (regra == QLatin1String("T")) {
            l.regra = LinhaPI::TipoEntidade;
        } else if (regra == QLatin1String("*")) {
            l.regra = LinhaPI::Qualquer;
        } else {
            // An unknown rule sign is an error here, so a mistyped row cannot silently fall back
            // to the default rule.
            linhaInvalida(bruta);
        }
        r.append(l);
    }
    return r;
}

// Parsed on the first call and kept for the life of the program, so the row pointers that procurar
// returns stay valid. If a row is malformed the exception leaves the table uninitialized, and the
// next call parses again and fails again.
const QList<LinhaPI>& tabelaComplementos()
{
    static const QList<LinhaPI> t = lerTabela(complementosPI);
    return t;
}

const QList<LinhaPI>& tabelaGrupos()
{
    static const QList<LinhaPI> t = lerTabela(gruposPI);
    return t;
}

// The value of a text trimmed of blanks and control characters at both ends.
std::optional<qint64> valor(const QString& texto)
{
    const QString t = texto.trimmed();
    // Blank text has no value, which is different from "0" or "000", whose value is 0.
    if (t.isEmpty())
        return std::nullopt;
    return valorDoCodigo(t);
}

// Returns the first row whose years and keys both match, or null when there is none, which the
// callers treat as a refusal. The pointer refers into the table passed in, so that table must
// outlive it.
const LinhaPI* procurar(const QList<LinhaPI>& tabela, int ano, qint64 chave)
{
    for (const LinhaPI& l : tabela)
        if (ano >= l.de && ano <= l.ate && l.chaves.contem(chave))
            return &l;
    return nullptr;
}

// Applies a row to a value; on refusal the row's list text goes to listaRecusa.
bool aplicar(const LinhaPI& l, const QString& texto, const QString& tipoEntidade, QString& listaRecusa)
{
    // Decided before the value is read, so under this rule even a text that is not a number is
    // accepted.
    if (l.regra == LinhaPI::Qualquer)
        return true;
    const std::optional<qint64> v = valor(texto);
    switch (l.regra) {
    case LinhaPI::DoTexto:
    case LinhaPI::Lista:
        // An unreadable value is refused together with one outside the list. For complement 2100
        // in 2021, 214 passes, while 216 and "abc" are refused with the row's text.
        if (v && l.aceitos.contem(*v))
            return true;
        listaRecusa = l.texto;
        return false;
    case LinhaPI::Exceto:
        // The value must be readable here too: without that test, a text that is no number would
        // pass simply for not being in the excluded list.
        if (v && !l.aceitos.contem(*v))
            return true;
        listaRecusa = l.texto;
        return false;
    case LinhaPI::TipoEntidade: {
        // The entity type is needed only by this rule, so a missing type does not affect the
        // others. When it cannot be read, listaRecusa stays as the caller passed it.
        const std::optional<qint64> tipo = valor(tipoEntidade);
        if (!tipo)
            return false; // an unreadable entity type: no rule can be chosen
        // the pension fund may not spend the free sources; the other entities the pension ones
        static const Faixas livres = Faixas::ler(QStringLiteral("500,501,749,755,756,799,899"));
        static const Faixas previdencia = Faixas::ler(QStringLiteral("800,801"));
        // Type 8 selects the list of the pension fund. With type 8, source 800 is accepted and 500
        // refused; with type 1 it is the reverse.
        const bool rpps = *tipo == 8;
        if (v && !(rpps ? livres : previdencia).contem(*v))
            return true;
        // The T rows carry no list text, so the refusal is worded here. These numbers repeat the
        // two sets above and must change together with them.
        listaRecusa = rpps ? QStringLiteral("Todas as fontes, exceto: \"500, 501, 749, 755, 756, 799, 899\"")
                           : QStringLiteral("Todas as fontes, exceto: \"800, 801\"");
        return false;
    }
    // This rule has already returned before the switch; the case keeps all enumerators named in
    // it.
    case LinhaPI::Qualquer:
        break;
    }
    return true;
}

} // namespace

// Looks up the complement and tests the source against its row. On acceptance MSG is empty; on
// refusal it names the complement and the row's list, which is blank when no row was found.
bool TVerificacoesCadastro::VALIDA_COMPL_FONTE_SAGRES_PI(const QString& FONGRUPO, const QString& FONRO, QString& MSG,
                                                         const QString& TIPO_ENTIDADE) const
{
    MSG.clear();
    QString lista;
    const int exercicio = ano();
    // A blank complement is treated as "0000", and the message shows it that way. Its value is 0,
    // which is accepted from 2020 on without a lookup.
    const QString complemento = FONRO.trimmed().isEmpty() ? QStringLiteral("0000") : FONRO;
    bool aceito = false;
    // Before 2020 nothing is looked up, so the answer is a refusal with an empty list.
    if (exercicio >= 2020) {
        const std::optional<qint64> c = valor(complemento);
        // From 2023 on 9999 is accepted with any source. In earlier years it goes to the table,
        // where it excludes 410 and 420 in 2020 and 2021, and 800 and 801 in 2022.
        if (c && (*c == 0 || (exercicio >= 2023 && *c == 9999))) {
            aceito = true;
        } else if (c) {
            if (const LinhaPI* l = procurar(tabelaComplementos(), exercicio, *c))
                aceito = aplicar(*l, FONGRUPO, TIPO_ENTIDADE, lista);
        }
    }
    if (!aceito)
        MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para o complemento "
                             "de fonte \"")
              + complemento + QStringLiteral("\" seriam apenas as Fontes ") + lista;
    return aceito;
}

// Looks up the source and tests the group against its row. In 2019 source 410 accepts group 135
// and refuses 560, and the message then shows "135,150,550".
bool TVerificacoesCadastro::VALIDA_VINGRUPO_SAGRES_PI(const QString& FONGRUPO, const QString& VINGRUPO, QString& MSG) const
{
    MSG.clear();
    // A blank group is refused before the lookup, so it is refused even for sources whose row
    // accepts every value. It has a message of its own, which names the source.
    if (VINGRUPO.trimmed().isEmpty()) {
        MSG = QStringLiteral("Fonte de recurso \"") + FONGRUPO + QStringLiteral("\" inválido para o SAGRES!");
        return false;
    }
    QString lista;
    bool aceito = false;
    const int exercicio = ano();
    // An unreadable source and one without a row for the year both leave aceito false and the list
    // empty. The entity type is passed empty because no row of this table uses the T rule; such a
    // row would refuse everything here.
    if (const std::optional<qint64> f = valor(FONGRUPO))
        if (const LinhaPI* l = procurar(tabelaGrupos(), exercicio, *f))
            aceito = aplicar(*l, VINGRUPO, QString(), lista);
    if (!aceito)
        MSG = QStringLiteral("Conforme tabela auxiliar do SAGRES as possíveis combinações corretas para a Fonte \"")
              + FONGRUPO + QStringLiteral("\" seriam apenas os grupos de código de aplicação ") + lista;
    return aceito;
}

} // namespace orvek::rules
