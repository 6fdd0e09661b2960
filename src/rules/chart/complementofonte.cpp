// The complements (STN coding) that a fund source admits, by source, year, state, kind of
// entry, function, revenue nature and entity type; handed to combos, grids or string lists.
#include "rules/chart/listas.h"
#include "rules/chart/tpcasp.h"
#include "rules/chart/valorespcasp.h"

#include <QHash>

namespace orvek::rules {

namespace {

// Turns a complement code into the label shown to the user; each label begins with its own
// four-digit code. A code that is not in the table comes back as a null QString, so a code added
// to one of the lists below also needs a row here or it shows as an empty entry.
QString descricao(int codigo)
{
    // Built once, on the first call, and shared by later ones; lookups go by code, so the order of
    // the rows has no effect on the order the user sees. That order comes from the lists and from
    // the sequence of the rules.
    static const QHash<int, QString> textos{
        {0, QStringLiteral("0000-Não se Aplica")},
        {1001, QStringLiteral("1001-Identificação das despesas com manutenção e desenvolvimento do ensino")},
        {1002, QStringLiteral("1002-Identificação das despesas com ações e serviços públicos de saúde")},
        {1010,
         QStringLiteral(
             "1010-Identificação das despesas custeadas com os recursos decorrentes da postergação do pgto. da dívida com a União em razão de calamidade pública.")},
        {1070,
         QStringLiteral(
             "1070-Identificação do percentual aplicado no pagamento da remuneração dos profissionais da educação básica em efetivo exercício")},
        {1071,
         QStringLiteral(
             "1071-Identificação do percentual aplicado na criação de matrículas em tempo integral na educação básica em efetivo exercício")},
        {1072,
         QStringLiteral(
             "1072-Identificação do percentual aplicado simultaneamente na remuneração dos profissionais da educação básica em efetivo exercício e na criação de matrículas em tempo integral na educação básica")},
        {1111,
         QStringLiteral("1111-Benefícios previdenciários - Poder Executivo – Fundo em Capitalização (Plano Previdenciário)")},
        {1121, QStringLiteral(
                   "1121-Benefícios previdenciários - Poder Legislativo – Fundo em Capitalização (Plano Previdenciário)")},
        {1122, QStringLiteral(
                   "1122-Benefícios previdenciários - Tribunal de Dadire – Fundo em Capitalização (Plano Previdenciário)")},
        {1123,
         QStringLiteral(
             "1123-Benefícios previdenciários - Tribunal de Dadire dos Municípios – Fundo em Capitalização (Plano Previdenciário)")},
        {1124,
         QStringLiteral(
             "1124-Benefícios previdenciários - Ministério Público de Dadire – Fundo em Capitalização (Plano Previdenciário)")},
        {1125,
         QStringLiteral(
             "1125-Benefícios previdenciários - Ministério Público de Dadire dos Municípios – Fundo em Capitalização (Plano Previdenciário)")},
        {1131, QStringLiteral(
                   "1131-Benefícios previdenciários - Tribunal de Justiça – Fundo em Capitalização (Plano Previdenciário)")},
        {1132,
         QStringLiteral(
             "1132-Benefícios previdenciários - Tribunal de Justiça Militar – Fundo em Capitalização (Plano Previdenciário)")},
        {1141, QStringLiteral(
                   "1141-Benefícios previdenciários - Ministério Público – Fundo em Capitalização (Plano Previdenciário)")},
        {1151, QStringLiteral(
                   "1151-Benefícios previdenciários - Defensoria Pública - Fundo em Capitalização (Plano Previdenciário)")},
        {2111, QStringLiteral("2111-Benefícios previdenciários - Poder Executivo - Fundo em Repartição (Plano Financeiro)")},
        {2121, QStringLiteral("2121-Benefícios previdenciários - Poder Legislativo - Fundo em Repartição (Plano Financeiro)")},
        {2122, QStringLiteral("2122-Benefícios previdenciários - Tribunal de Dadire - Fundo em Repartição (Plano Financeiro)")},
        {2123,
         QStringLiteral(
             "2123-Benefícios previdenciários - Tribunal de Dadire dos Municípios - Fundo em Repartição (Plano Financeiro)")},
        {2124, QStringLiteral(
                   "2124-Benefícios previdenciários - Ministério Público de Dadire - Fundo em Repartição (Plano Financeiro)")},
        {2125,
         QStringLiteral(
             "2125-Benefícios previdenciários - Ministério Público de Dadire dos Municípios - Fundo em Repartição (Plano Financeiro)")},
        {2131,
         QStringLiteral("2131-Benefícios previdenciários - Tribunal de Justiça - Fundo em Repartição (Plano Financeiro)")},
        {2132, QStringLiteral(
                   "2132-Benefícios previdenciários - Tribunal de Justiça Militar - Fundo em Repartição (Plano Financeiro)")},
        {2141, QStringLiteral("2141-Benefícios previdenciários - Ministério Público - Fundo em Repartição (Plano Financeiro)")},
        {2151, QStringLiteral("2151-Benefícios previdenciários - Defensoria Pública - Fundo em Repartição (Plano Financeiro)")},
        {2211, QStringLiteral("2211-Benefícios previdenciários -Militares SPSM.")},
        {2301,
         QStringLiteral(
             "2301-Identificação das despesas com implementação e expansão de matrículas da educação profissional técnica de nível médio – Propag")},
        {2302, QStringLiteral(
                   "2302-Identificação dos investimentos em infraestrutura para universalização do ensino infantil – Propag")},
        {2303,
         QStringLiteral(
             "2303-Identificação dos investimentos em infraestrutura para universalização da educação em tempo integral – Propag")},
        {2304, QStringLiteral("2304-Identificação dos investimentos em adaptação às mudanças climáticas – Propag ")},
        {2305, QStringLiteral("2305-Identificação dos investimentos em universidades estaduais – Propag")},
        {2306, QStringLiteral("2306-Identificação dos investimentos em saneamento – Propag")},
        {2307, QStringLiteral("2307-Identificação dos investimentos em habitação – Propag")},
        {2308, QStringLiteral("2308-Identificação dos investimentos em transportes – Propag")},
        {2309, QStringLiteral("2309-Identificação dos investimentos em segurança pública – Propag ")},
        {3101, QStringLiteral("3101-Identificação das transferências da União para enfrentamento à calamidade pública.")},
        {3110, QStringLiteral("3110-Transf.União Emenda Parlam. individual")},
        {3111, QStringLiteral("3111-Transf.União Emenda Parlam. individual-Calamidade Pública")},
        {3120, QStringLiteral("3120-Transf.União Emenda Parlam. bancada")},
        {3121, QStringLiteral("3121-Transf.União Emenda Parlam. bancada-Calamidade Pública")},
        {3130, QStringLiteral("3130-Transf.União Emenda Parlam. comissão")},
        {3140, QStringLiteral("3140-Transf.União Emenda Parlam. relator")},
        {3201, QStringLiteral("3201-Identificação das transferências do Estado para enfrentamento à calamidade pública.")},
        {3202,
         QStringLiteral(
             "3202-Identificação das transferências de municípios e de demais instituições para enfrentamento à calamidade pública.")},
        {3210, QStringLiteral("3210-Transf.Estados Emenda Parlam. individual")},
        {3211, QStringLiteral("3211-Transf.Estados Emenda Parlam. individual-Calamidade Pública")},
        {3220, QStringLiteral("3220-Transf.Estados Emenda Parlam. bancada")},
        {3221, QStringLiteral("3221-Transf.Estados Emenda Parlam. bancada-Calamidade Pública")},
        {5001,
         QStringLiteral(
             "5001-Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, de 1988.")},
    };
    return textos.value(codigo);
}

// Labels for the exercises before 2022. Six benefit codes have a wording of their own there; any
// other code, such as 0, falls back to the current table.
QString descricaoAntiga(int codigo)
{
    switch (codigo) {
    case 1111:
        return QStringLiteral("1111-Plano Previdênciario - Poder Executivo");
    case 1121:
        return QStringLiteral("1121-Plano Previdênciario - Poder Legislativo");
    case 1123:
        return QStringLiteral("1123-Plano Previdênciario - Tribunal de Dadire dos Municípios");
    case 2111:
        return QStringLiteral("2111-Plano Financeiro - Poder Executivo");
    case 2121:
        return QStringLiteral("2121-Plano Financeiro - Poder Legislativo");
    case 2123:
        return QStringLiteral("2123-Plano Financeiro - Tribunal de Dadire dos Municípios");
    default:
        return descricao(codigo);
    }
}

// The groups below are added whole by Listas::grupo, in the order written here, so reordering a
// group reorders the entries on the screen.
const QList<int> kPropag{2301, 2302, 2303, 2304, 2305, 2306, 2307, 2308, 2309};
const QList<int> kQuatroBeneficios{1111, 1121, 2111, 2121};
const QList<int> kParCapitalizacao{1111, 1121};
const QList<int> kParReparticao{2111, 2121};
// The ten-entry groups serve the general list; the per-entry list uses the two-entry ones, limited
// to 1111/1121 and 2111/2121.
const QList<int> kDezCapitalizacao{1111, 1121, 1122, 1123, 1124, 1125, 1131, 1132, 1141, 1151};
const QList<int> kDezReparticao{2111, 2121, 2122, 2123, 2124, 2125, 2131, 2132, 2141, 2151};
const QList<int> kEmendasEstado{3210, 3211, 3220, 3221};

// An exclusion list: the rules test that a source is not in it before they offer the Union
// amendment codes (3110 and following). Adding a source here therefore takes complements away from
// it. For example 600 is absent and can receive them, while 621 is present and needs a clause of
// its own.
const QStringList kUniaoReceita{"500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551", "552",
                                "553", "571", "572", "574", "576", "621", "622", "632", "633", "634", "701", "702", "705",
                                "710", "718", "748", "750", "751", "753", "754", "755", "756", "757", "758", "760", "762",
                                "800", "801", "802", "803", "804", "860", "861", "862", "869", "880"};
// The same kind of exclusion list for the state amendment codes 3210 to 3221. Here 600 is present,
// so it is refused them, and 621 is absent.
const QStringList kEstadoReceita{"500", "501", "502", "540", "541", "542", "543", "544", "545", "546", "550", "551",
                                 "552", "553", "570", "572", "574", "600", "601", "602", "603", "604", "622", "631",
                                 "633", "662", "700", "702", "704", "706", "707", "708", "709", "712", "713", "714",
                                 "718", "747", "750", "751", "752", "753", "755", "756", "757", "758", "760", "762",
                                 "800", "801", "802", "803", "804", "860", "861", "862", "869", "880", "898"};

// The list is taken by value, so the constant it was built from stays as it was.
QStringList mais(QStringList l, const QStringList& extra)
{
    l += extra;
    return l;
}
// Removes every occurrence of each source in `fora`; a source that is not in the list is simply
// passed over.
QStringList menos(QStringList l, const QStringList& fora)
{
    for (const QString& f : fora)
        l.removeAll(f);
    return l;
}

// These four are computed from the constants above during static initialisation, which within one
// source file runs in order of definition. Moving them above kUniaoReceita or kEstadoReceita would
// build them from lists not yet constructed.
const QStringList kUniaoDespesa = mais(kUniaoReceita, {"722", "863"});
const QStringList kEstadoDespesa = mais(kEstadoReceita, {"722", "863"});
// Taking a source out of an exclusion list admits it: 545, 546 and 762 are refused the amendment
// codes as expenses but receive them in the general list.
const QStringList kUniaoGeral = menos(kUniaoDespesa, {"545", "546", "762"});
const QStringList kEstadoGeral = menos(kEstadoDespesa, {"545", "546", "762"});

// The two working lists and the found flag.
struct Listas
{
    // Parallel lists: the label at index i belongs to the code at index i. Only poe() appends, and
    // it does so to both, which keeps them aligned for the combos that take labels and values
    // together.
    QStringList descricoes, codigos;
    // Tells whether a rule applied, not whether the lists have entries. It becomes the return
    // value of the two public methods.
    bool achou = false;
    // Set for revenue entries only; it selects another spelling of the 3211 label, while the code
    // stays the same.
    bool receita3211 = false;

    // Adds one entry without touching `achou`. That is what lets the neutral code 0 be offered and
    // the source still be reported as having no complement of its own. Repeats are not filtered.
    void poe(int codigo, bool antiga = false)
    {
        QString d = antiga ? descricaoAntiga(codigo) : descricao(codigo);
        if (codigo == 3211 && receita3211)
            d = QStringLiteral("3211-Transf.Estados Emenda Parlam. individual - Calamidade Pública");
        descricoes.append(d);
        codigos.append(QString::number(codigo));
    }
    // Adds a whole group and marks the source as having complements. A caller that uses poe()
    // directly has to set `achou` itself.
    void grupo(const QList<int>& g)
    {
        for (int c : g)
            poe(c);
        achou = true;
    }
    // Shorthand for a rule written with its codes in place; same effect as grupo().
    void regra(std::initializer_list<int> g) { grupo(QList<int>(g)); }
};

// True when the text begins with one of the prefixes. An empty nature matches none of those used
// below, so entries without a nature skip the rules that depend on it.
bool comeca(const QString& texto, std::initializer_list<const char*> prefixos)
{
    for (const char* p : prefixos) {
        if (texto.startsWith(QLatin1String(p)))
            return true;
    }
    return false;
}

// Whole-text comparison, unlike comeca(): the source must be exactly one of the three-digit codes.
bool em(const QString& fonte, std::initializer_list<const char*> lista)
{
    for (const char* p : lista) {
        if (fonte == QLatin1String(p))
            return true;
    }
    return false;
}

// The four base codes apply to every year; 3130 and 3140 join them from 2025 on, giving six.
QList<int> emendasUniao(int ano)
{
    QList<int> r{3110, 3111, 3120, 3121};
    if (ano >= 2025)
        r += {3130, 3140};
    return r;
}

// Rules the expense and general lists share: FUNDEB shares and the pension-fund benefits.
void regrasFundeb(Listas& l, const QString& f, int a)
{
    // The conditions add up instead of excluding each other. In 2026 source 540 gets 1070 here and
    // 1071 and 1072 below, source 546 gets the same three through the second and third tests, and
    // source 541 gets 1070 alone.
    if (em(f, {"540", "541", "542", "543"}))
        l.regra({1070});
    if (a >= 2025 && f == QLatin1String("546"))
        l.regra({1070});
    if (a >= 2026 && em(f, {"540", "546"}))
        l.regra({1071, 1072});
}

// Source 800 takes the first group and 801 the second, for whatever entity. Sources 500, 501 and
// 502 take both groups, but only when `rpps` is true. The groups are parameters because the two
// callers offer lists of different length.
void regrasBeneficios(Listas& l, const QString& f, bool rpps, const QList<int>& capitalizacao, const QList<int>& reparticao)
{
    const bool f500a502 = em(f, {"500", "501", "502"});
    if (f == QLatin1String("800") || (f500a502 && rpps))
        l.grupo(capitalizacao);
    if (f == QLatin1String("801") || (f500a502 && rpps))
        l.grupo(reparticao);
}

// Hands the finished lists to the target in the form its kind accepts. `geral` tells which public
// method is calling, since some kinds of target are filled by only one of them.
void entrega(AlvoComplemento* alvo, const Listas& l, bool geral)
{
    // A null target is accepted: the caller then just learns from the return value whether the
    // source has complements.
    if (!alvo)
        return;
    switch (alvo->tipo()) {
    case AlvoComplemento::Tipo::ComboValores:
        alvo->defineItens(l.descricoes, l.codigos);
        break;
    case AlvoComplemento::Tipo::Combo:
        // A plain combo receives labels without values, and only from the general list. From the
        // per-entry method it is left as it was, though the result is still returned.
        if (geral)
            alvo->defineItens(l.descricoes, {});
        break;
    case AlvoComplemento::Tipo::Grade: {
        const QStringList campos = alvo->campos();
        for (int i = 0; i < campos.size(); ++i) {
            const QString c = campos.at(i).toUpper();
            // The grid column is found by field name, compared in upper case. The general list
            // looks for COMPFR_STN alone; the per-entry list also accepts the description column.
            if (c == QLatin1String("COMPFR_STN") || (!geral && c == QLatin1String("DESC_COMPFR_STN"))) {
                alvo->definePickList(i, l.descricoes);
                // Leaves the column loop only, so the first matching column gets the pick list and
                // later ones are left alone. A grid without such a column is unchanged.
                break;
            }
        }
        break;
    }
    case AlvoComplemento::Tipo::ListaTexto:
        // A text list gets bare codes, not labels, and only from the per-entry method.
        if (!geral)
            alvo->defineLinhas(l.codigos);
        break;
    }
}

} // namespace

// Builds the complements for one entry from its source, kind ("R" or "D"), function, nature and
// entity type, delivers them to the target and returns whether a rule applied. The rules run in
// sequence and append, so their order is the order of the entries. In 2025 an expense of source
// 1.600 with function 10 yields 0, 3101, 3110, 3111, 3120, 3121, 3130 and 3140, and returns true.
bool TPCASP::CarregarComplementoFonte(AlvoComplemento* Alvo, const QString& Fonte, const QString& Tipo,
                                      const QString& Funcao, const QString& Natureza, int TipoEntidade)
{
    QString codigo = Fonte;
    codigo.remove(QLatin1Char('.'));
    // A blank source returns before delivery, so the target keeps its previous entries. This
    // differs from a source without complements, whose lists are delivered even when empty.
    if (codigo.trimmed().isEmpty())
        return false;
    try {
        // The first character is skipped and the next three are the source the rules test:
        // "1.500.000" becomes "1500000" and then "500". The leading digit must be present, since a
        // bare "500" would be read as "00".
        const QString f = codigo.mid(1, 3);
        QString nat = Natureza;
        // Natures may come with dots; the prefixes below are written without them, so "1.7.1.5.53"
        // has to become "171553" before it is compared.
        nat.remove(QLatin1Char('.'));
        const int a = ano();
        Listas l;
        // Before 2022 the source alone decides: kind, function, nature and entity type are not
        // looked at. The branch delivers and returns by itself, so none of the later rules reach
        // those years.
        if (a < 2022) {
            if (f == QLatin1String("410")) {
                // Added one by one to get the old labels, which grupo() cannot ask for. Since
                // poe() does not mark a match, `achou` is set by hand. Code 0 comes last here,
                // whereas from 2022 on it comes first.
                for (int c : {1111, 1121, 1123})
                    l.poe(c, true);
                l.poe(0);
                l.achou = true;
            } else if (f == QLatin1String("420")) {
                for (int c : {2111, 2121, 2123})
                    l.poe(c, true);
                l.poe(0);
                l.achou = true;
            } else if (f == QLatin1String("550")) {
                // This source offers the single code 3110, without the neutral 0.
                l.regra({3110});
            } else if (f.startsWith(QLatin1String("97"))) {
                // No complement applies.
            } else {
                l.poe(0);
                l.regra({3110, 3120});
            }
            // Also runs for the sources starting with 97, where both lists are empty; the call
            // then returns false.
            entrega(Alvo, l, false);
            return l.achou;
        }
        // The match is exact. From 2022 on, any other kind passes both branches below and ends
        // with empty lists and false.
        const bool receita = Tipo == QLatin1String("R");
        const bool despesa = Tipo == QLatin1String("D");
        // Expenses of source 722 do not get the neutral code. From 2025 they get the 2301 to 2309
        // group instead; in 2024 no rule fits them, so their lists stay empty.
        if (receita || (despesa && f != QLatin1String("722")))
            l.poe(0);
        const bool rpps = TipoEntidade == 8;
        const bool f500a502 = em(f, {"500", "501", "502"});
        if (receita) {
            // Must come before the state amendment group is added, because poe() reads it when it
            // picks the label.
            l.receita3211 = true;
            if (a >= 2025 && f == QLatin1String("722"))
                l.grupo(kPropag);
            if (a >= 2025) {
                // The prefix covers 800 to 809 except 804. Source 802 therefore gets 2211 and then
                // the four benefit codes of the next rule, while 804 gets only those four.
                if (f.startsWith(QLatin1String("80")) && f != QLatin1String("804"))
                    l.regra({2211});
                if (em(f, {"802", "804"}))
                    l.grupo(kQuatroBeneficios);
                if (f == QLatin1String("545") && comeca(nat, {"1715", "1751", "171956"}))
                    l.regra({5001});
            }
            // The exclusion of 132104 has to be tested apart because the accepted prefix 1321
            // would include it. In 2024 source 600 with nature 13210101 gets 3101, and with a
            // nature beginning 132104 it does not.
            if (a >= 2024 && !nat.startsWith(QLatin1String("132104"))
                && em(f, {"503", "551", "552", "600", "601", "602", "603", "660", "631", "700", "706", "711", "747", "749",
                          "759"})
                && comeca(nat, {"171", "241", "249", "1321"}))
                l.regra({3101});
            // Nature 1922 is outside the prefixes of the rule above, so this state needs a rule of
            // its own; the same holds for 242150 in the next one.
            if (a >= 2025 && FEstado == QLatin1String("MS") && nat.startsWith(QLatin1String("19220111"))
                && em(f, {"602", "660"}))
                l.regra({3101});
            if (a >= 2025 && nat.startsWith(QLatin1String("242150")) && f == QLatin1String("706"))
                l.regra({3101});
            // The three calamity rules are independent. In 2024 source 749 with nature 13210101
            // satisfies all of them and gets 3101, 3201 and 3202.
            if (a >= 2024 && comeca(nat, {"172", "242", "1321"})
                && em(f, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
                l.regra({3201});
            if (a >= 2024 && comeca(nat, {"173", "243", "1321"})
                && em(f, {"501", "622", "633", "662", "702", "703", "749", "759"}))
                l.regra({3202});
            if (comeca(nat, {"1715", "1751", "1321"}) && em(f, {"540", "541", "542"}))
                l.regra({1070});
            if (a >= 2025 && nat.startsWith(QLatin1String("192251")) && f == QLatin1String("540"))
                l.regra({1070});
            if (a >= 2025 && comeca(nat, {"171553", "132999", "192251", "1321"}) && em(f, {"540", "543", "546"}))
                l.regra({1070});
            if (a >= 2026 && comeca(nat, {"171553", "132999", "192251", "175150", "1321"}) && em(f, {"540", "546"}))
                l.regra({1071, 1072});
            // All the ways to earn the Union amendment codes are joined in one condition so that
            // the group is added once even when several hold, as with source 706 and nature
            // 13210101. The first clause is the general one, for sources outside kUniaoReceita.
            // The others name particular pairs: source 621 is in that list, so only nature 2411519
            // brings it in, from 2023.
            const bool r12 = (comeca(nat, {"171", "241", "249", "1321"}) && !kUniaoReceita.contains(f))
                             || (nat.startsWith(QLatin1String("132")) && f == QLatin1String("700"))
                             || (a >= 2023 && nat.startsWith(QLatin1String("2411519")) && f == QLatin1String("621"))
                             || (a >= 2023 && comeca(nat, {"1321020", "1321010"}) && f == QLatin1String("706"))
                             || (a >= 2023 && nat.startsWith(QLatin1String("1321010")) && f == QLatin1String("660"))
                             || (a >= 2025 && nat.startsWith(QLatin1String("192299")) && f == QLatin1String("600"))
                             || (a >= 2025 && FEstado == QLatin1String("MS") && nat.startsWith(QLatin1String("19220111"))
                                 && em(f, {"602", "660"}))
                             || (a >= 2025 && nat.startsWith(QLatin1String("242150")) && f == QLatin1String("706"));
            if (r12)
                l.grupo(emendasUniao(a));
            // The same construction for the state codes, with 2023 as the first year for every
            // clause. Source 706 is in kEstadoReceita, so the general clause refuses it; natures
            // 1321010 and 1321020 admit it through their own clause.
            const bool r13 = a >= 2023
                             && ((comeca(nat, {"172", "242", "1321"}) && !kEstadoReceita.contains(f))
                                 || (a >= 2024 && nat.startsWith(QLatin1String("172350")) && f == QLatin1String("621"))
                                 || (nat.startsWith(QLatin1String("2421500")) && f == QLatin1String("621"))
                                 || (comeca(nat, {"1321020", "1321010"}) && f == QLatin1String("706"))
                                 || (nat.startsWith(QLatin1String("1321020")) && f == QLatin1String("710"))
                                 || (comeca(nat, {"1321020", "1321010"}) && f == QLatin1String("621")));
            if (r13)
                l.grupo(kEmendasEstado);
            // Only the first branch that fits is taken in this chain. The natures matter for
            // sources 500 and 502; source 711 gets both codes with any nature.
            if ((comeca(nat, {"111", "95", "171151", "171152", "172953", "172150", "172151", "172152", "132101"})
                 && em(f, {"500", "502"}))
                || f == QLatin1String("711")) {
                l.regra({1001, 1002});
            } else if (comeca(nat, {"171961", "171962"}) && em(f, {"500", "502", "718"})) {
                // Source 718 shares the natures of this branch but gets 1001 alone, while 500 and
                // 502 get 1001 and 1002.
                if (em(f, {"500", "502"}))
                    l.regra({1001, 1002});
                else
                    l.regra({1001});
            } else if (f == QLatin1String("800") || (f500a502 && rpps)) {
                l.grupo(kParCapitalizacao);
            }
            // The next two rules are tied to one state each, with different years and nature
            // lengths: eight digits from 2024 for MS, the prefix 192299 from 2025 for RN.
            if (FEstado == QLatin1String("MS") && a >= 2024 && f == QLatin1String("500")
                && nat.startsWith(QLatin1String("19229901")))
                l.regra({1002});
            if (FEstado == QLatin1String("RN") && a >= 2025 && f == QLatin1String("500")
                && nat.startsWith(QLatin1String("192299")))
                l.regra({1002});
            if (a >= 2024 && em(f, {"500", "501", "880"}))
                l.regra({1010});
            // Stands outside the chain above, so it applies whichever branch was taken there.
            if (f == QLatin1String("801") || (f500a502 && rpps))
                l.grupo(kParReparticao);
            // Valid for the 2024 exercise only, hence the equality where the other rules use a
            // starting year.
            if (FEstado == QLatin1String("MS") && a == 2024 && f == QLatin1String("660")
                && nat.startsWith(QLatin1String("1922")))
                l.regra({3110});
        } else if (despesa) {
            // A prefix test, so a function followed by its subfunction, such as "12.361", also
            // counts. For expenses the function does the work that the nature does for revenue: 12
            // leads to 1001 and 10 to 1002.
            const bool f12 = Funcao.startsWith(QLatin1String("12"));
            const bool f10 = Funcao.startsWith(QLatin1String("10"));
            if (a >= 2025 && f == QLatin1String("722"))
                l.grupo(kPropag);
            if (a >= 2025) {
                if (f.startsWith(QLatin1String("80")) && f != QLatin1String("804"))
                    l.regra({2211});
                if (em(f, {"802", "804"}))
                    l.grupo(kQuatroBeneficios);
                // Unlike the revenue rule for this source, no nature is asked for.
                if (f == QLatin1String("545"))
                    l.regra({5001});
            }
            if (em(f, {"500", "502"})) {
                if (f12)
                    l.regra({1001});
                if (f10)
                    l.regra({1002});
            }
            if (f == QLatin1String("718") && f12)
                l.regra({1001});
            // Both codes, whatever the function.
            if (f == QLatin1String("711"))
                l.regra({1001, 1002});
            regrasFundeb(l, f, a);
            if (a >= 2024) {
                if (em(f, {"500", "501", "880"}))
                    l.regra({1010});
                // The source lists of the revenue, expense and general rules are written out
                // separately and are not identical; a change to one does not reach the others.
                if (em(f, {"503", "551", "552", "553", "569", "660", "700", "706", "711", "747", "749", "759", "600", "601",
                           "602", "603"}))
                    l.regra({3101});
                if (em(f, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
                    l.regra({3201});
                if (em(f, {"501", "622", "633", "662", "702", "703", "749", "759"}))
                    l.regra({3202});
            }
            regrasBeneficios(l, f, rpps, kParCapitalizacao, kParReparticao);
            // The exclusion lists used here are the revenue ones plus 722 and 863, so these two
            // sources get no amendment codes as expenses.
            if (!kUniaoDespesa.contains(f))
                l.grupo(emendasUniao(a));
            if (a >= 2023 && !kEstadoDespesa.contains(f))
                l.grupo(kEmendasEstado);
        }
        entrega(Alvo, l, false);
        return l.achou;
    } catch (const std::exception&) {
        // A standard exception raised while reading the year, applying the rules or filling the
        // target is reported as "no complement"; the caller cannot tell the two apart.
        return false;
    }
}

// The list for a source when kind, function and nature are not known: it offers what the source
// may admit in general. In 2024 source 800 yields 0 and the ten codes of kDezCapitalizacao, eleven
// entries in all.
bool TPCASP::CarregarComplementoFonteGeral(AlvoComplemento* Alvo, const QString& Fonte, int TipoEntidade)
{
    QString codigo = Fonte;
    codigo.remove(QLatin1Char('.'));
    if (codigo.trimmed().isEmpty())
        return false;
    try {
        const QString f = codigo.mid(1, 3);
        const int a = ano();
        Listas l;
        // Before 2022 no rule runs; the lists are delivered empty and the result is false.
        if (a >= 2022) {
            const bool rpps = TipoEntidade == 8;
            // Added for every source, without marking a match. In 2023 source 869 meets no other
            // rule, so the target gets this single entry while the method returns false.
            l.poe(0);
            // This list opens the group in 2026, one year after the per-entry rules do.
            if (a >= 2026 && f == QLatin1String("722"))
                l.grupo(kPropag);
            if (a >= 2025) {
                if (f.startsWith(QLatin1String("80")) && f != QLatin1String("804"))
                    l.regra({2211});
                // Only 804 is named here; source 802 gets 2211 from the rule above and not the
                // four benefit codes.
                if (f == QLatin1String("804"))
                    l.grupo(kQuatroBeneficios);
                if (f == QLatin1String("545"))
                    l.regra({5001});
            }
            if (a >= 2024) {
                if (em(f, {"500", "501", "880"}))
                    l.regra({1010});
                if (em(f, {"551", "552", "660", "700", "706", "711", "747", "749", "759", "600", "601", "602", "603"}))
                    l.regra({3101});
                if (em(f, {"576", "621", "632", "661", "701", "710", "748", "749", "759"}))
                    l.regra({3201});
                if (em(f, {"501", "622", "633", "662", "702", "703", "749", "759"}))
                    l.regra({3202});
            }
            // With no function or nature to choose between them, both codes are offered.
            if (em(f, {"500", "502", "711"}))
                l.regra({1001, 1002});
            if (f == QLatin1String("718"))
                l.regra({1001});
            regrasFundeb(l, f, a);
            // With entity type 8, sources 500, 501 and 502 receive all twenty benefit codes, the
            // first ten before the second.
            regrasBeneficios(l, f, rpps, kDezCapitalizacao, kDezReparticao);
            if (!kUniaoGeral.contains(f))
                l.grupo(emendasUniao(a));
            if (a >= 2023 && !kEstadoGeral.contains(f))
                l.grupo(kEmendasEstado);
        }
        // The flag makes plain combos receive the labels and leaves text lists untouched.
        entrega(Alvo, l, true);
        return l.achou;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace orvek::rules
