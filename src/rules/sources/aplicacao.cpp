// The court's application codes (earmark group and code) of São Paulo, Espírito Santo, Rio
// Grande do Norte and Roraima by exercise; every other state accepts any pair.
#include "rules/sources/tabeladecisao.h"
#include "rules/sources/verificacoescadastro.h"

namespace orvek::rules {

namespace {

Faixas f(const char* lista)
{
    return Faixas::ler(QString::fromLatin1(lista));
}

// The removal comes before the addition, so an entry named in both lists stays. Taking out
// "110-113,800-803" and putting back "110-112,800-801" drops just 113, 802 and 803. base is a
// copy, so the year it is derived from keeps its own list.
Faixas troca(Faixas base, const char* sai, const char* entra)
{
    base.tirar(f(sai));
    base.somar(f(entra));
    return base;
}

// São Paulo's lists change in 2018 to 2022, 2023 (kept in 2024), 2025 and 2026 (kept later).
const Faixas& doAno(int ano, std::initializer_list<const Faixas*> listas)
{
    // The caller must pass nine pointers in exactly this order, because the positions below are
    // fixed and the size is not looked at. The tests run from the newest year down, so the first
    // one that holds decides.
    const Faixas* const* l = listas.begin(); // 2017 and before, 2018 ... 2022, 2023, 2025, 2026 on
    if (ano >= 2026)
        return *l[8];
    if (ano >= 2025)
        return *l[7];
    if (ano >= 2023)
        return *l[6];
    // 2018 gives position 1 and 2022 gives position 5; 2023 and later have already returned.
    if (ano >= 2018)
        return *l[ano - 2017];
    return *l[0];
}

// Groups São Paulo accepts in an exercise.
const Faixas& gruposSP(int ano)
{
    // The newest list is written out and older years are derived backwards from it. A change here
    // therefore reaches 2025 and 2023 as well, and a change to 2022 reaches 2021, 2020 and 2019.
    // The lists are static because doAno hands back a reference to one of them.
    static const Faixas a2026 = f("100,110-113,120-121,130-131,140-141,190,200-207,210-213,220-221,230-233,240-243,"
                                  "250-253,260-269,271-274,280-288,291-305,307-313,320,330,340,350-351,360-361,370,400,"
                                  "410-411,420,430,440,450,460,470,500,510-511,600-606,690,700,800-804,900-903");
    static const Faixas a2025 = troca(a2026, "800-804,900-903", "800-803,900-901");
    static const Faixas a2023 = troca(a2025, "110-113,800-803", "110-112,800-801");
    // Written out in full, which cuts the chain from 2026: 610-618 and 620-622 are still present,
    // while 370 and 690 are not.
    static const Faixas a2022 = f("100,110-112,120-121,130-131,140-141,190,200-207,210-213,220-221,230-233,240-243,"
                                  "250-253,260-269,271-274,280-288,291-305,307-313,320,330,340,350-351,360-361,400,"
                                  "410-411,420,430,440,450,460,470,500,510-511,600-606,610-618,620-622,700,800,900");
    // Going back to 2021, groups 112 and 313 leave and 275-277 come in.
    static const Faixas a2021 = troca(a2022, "110-112,271-274,307-313", "110-111,271-277,307-312");
    static const Faixas a2020 = troca(a2021, "190", "");
    static const Faixas a2019 = troca(troca(a2020, "307-312,600-606", "307-311,600-602"), "800,900", "");
    static const Faixas a2018 = f("100,110-111,120-121,130-131,140-141,200,210-213,220-221,230-231,240-241,250-253,"
                                  "260-269,271-274,300-311,320,330,340,350-351,360-361,400,410-411,420,430,440,450,"
                                  "460,470,500,510-511,600-602,610-618,620-622");
    static const Faixas a2017 = troca(troca(a2018, "300-311", "300,310-311"), "350-351,360-361", "");
    return doAno(ano, {&a2017, &a2018, &a2019, &a2020, &a2021, &a2022, &a2023, &a2025, &a2026});
}

// Groups of São Paulo that take a detail other than "000"/"0000".
const Faixas& gruposComDetalheSP(int ano)
{
    // This list is consulted after the group has passed gruposSP for the same exercise, so an
    // entry added here has no effect unless that list holds it too.
    static const Faixas a2026 = f("100,112-113,130,190,200-207,210,212-213,220,230,232-233,240,242-243,260,264-269,"
                                  "280-288,291-305,307-309,312,370,400,500,800-804,900-903");
    static const Faixas a2025 = troca(a2026, "800-804,900-903", "800-803,900-901");
    static const Faixas a2023 = troca(a2025, "112-113,800-803", "112,800-801");
    static const Faixas a2022 = f("100,112,130,190,200-207,210,212-213,220,230,232-233,240,242-243,260,264-269,"
                                  "280-288,291-305,307-309,312,400,500,600,800,900");
    static const Faixas a2021 = troca(a2022, "112", "");
    static const Faixas a2020 = troca(a2021, "190,286", "");
    static const Faixas a2019 = troca(a2020, "312,800,900", "");
    static const Faixas a2018 = f("100,130,200,210,212-213,220,230,240,260,264-269,300-309,400,500,600");
    static const Faixas a2017 = troca(a2018, "300-309", "300");
    return doAno(ano, {&a2017, &a2018, &a2019, &a2020, &a2021, &a2022, &a2023, &a2025, &a2026});
}

// Blank: nothing left once the characters up to code 32 are taken from both ends.
QString aparado(const QString& s)
{
    // Control characters go as well as blanks, but a no-break space (code 160) stays, unlike with
    // QString::trimmed. A text of blanks alone ends with i equal to j and gives an empty result.
    int i = 0;
    int j = int(s.size());
    while (i < j && s.at(i).unicode() <= 32)
        ++i;
    while (j > i && s.at(j - 1).unicode() <= 32)
        --j;
    return s.mid(i, j - i);
}

bool contem(const Faixas& faixas, const std::optional<qint64>& v)
{
    return v && faixas.contem(*v);
}

} // namespace

bool TVerificacoesCadastro::VALIDA_APLICACAO(const QString& VINGRUPO, const QString& VINCODIGO, bool INVALIDAVINCODIGOZERO) const
{
    const bool sp = UF == QLatin1String("SP");
    const bool es = UF == QLatin1String("ES");
    const bool rn = UF == QLatin1String("RN");
    const bool rr = UF == QLatin1String("RR");
    // This exit precedes the blank test, so in the other states even an empty pair is accepted.
    if (!sp && !es && !rn && !rr)
        return true;
    const QString grupo = aparado(VINGRUPO);
    const QString codigo = aparado(VINCODIGO);
    if (grupo.isEmpty() || codigo.isEmpty())
        return false;
    // A text that should be a number and is not (a letter, a trailing blank where the text is
    // read as typed) is a refusal.
    const std::optional<qint64> valorGrupo = valorDoCodigo(grupo);
    const std::optional<qint64> valorCodigo = valorDoCodigo(codigo);

    if (sp) {
        const int a = ano();
        // From 2019 the group is read untrimmed, before that trimmed. A group that is not a number
        // has no value, and contem then answers false.
        if (!contem(gruposSP(a), a >= 2019 ? valorDoCodigo(VINGRUPO) : valorGrupo))
            return false;
        // The comparison is on the trimmed text, not on the value: "0" or "00" is not a zero code
        // here and goes on to the detail rules. From 2026, with the flag set, group 801 with "000"
        // is refused while group 100 with "000" is still accepted.
        if (codigo == QLatin1String("000") || codigo == QLatin1String("0000"))
            return !(a >= 2026 && INVALIDAVINCODIGOZERO && contem(f("800-804,900-903"), valorGrupo));
        if (a >= 2021) {
            // These groups are matched by their text as typed, so "0261" does not count as "261".
            static const QStringList comTres = {"261", "262", "263"};
            static const QStringList comQuatro = {"271", "272", "273", "274"};
            const std::optional<qint64> detalhe = valorDoCodigo(VINCODIGO);
            const int limite = comTres.contains(VINGRUPO)     ? (a >= 2025   ? 4
                                                                 : a >= 2023 ? 3
                                                                             : 2)
                               : comQuatro.contains(VINGRUPO) ? (a >= 2023 ? 3 : 2)
                                                              : 0;
            // Group 262 with detail 3 is accepted in 2023, where the limit is 3. In 2022 the limit
            // is 2, so the same pair falls through to the list below, which lacks 262, and is
            // refused.
            if (limite && detalhe && *detalhe >= 1 && *detalhe <= limite)
                return true;
        }
        return contem(gruposComDetalheSP(a), valorGrupo);
    }
    if (es) {
        static const Faixas grupos = f("1,111-115,118,119,125,151,152,211,214,215,220,312,390,510,520,920");
        if (!contem(grupos, valorGrupo) || !valorCodigo)
            return false;
        const qint64 g = *valorGrupo;
        // Zero is judged by value here, so "0" and "000" are alike. The groups listed demand a
        // real detail; group 111, for example, may go without one.
        if (*valorCodigo == 0)
            return !f("125,151,152,214,215,220,312,390,510,520,920").contem(g);
        const qint64 c = *valorCodigo;
        // From here the code is not zero. Groups with a fixed set of details are checked against
        // it, and the remaining groups accept the code as it is.
        if (g == 151 || g == 152)
            return c == 30 || c == 70;
        if (g == 214 || g == 215)
            return c == 210;
        if (g == 390)
            return c == 10 || c == 90;
        if (g == 920)
            return c == 10 || c == 20;
        return true;
    }
    if (rn) {
        const int a = ano();
        static const Faixas g2020 = f("1,90,111-117,120-125,130,140,150-152,190,211-215,220,230,240,250,290,311-312,390,"
                                      "410,420,430,510,520,530,540,560,610,620,630,910,920,930,940,950,961-962,971-972,"
                                      "979-980,990");
        static const Faixas g2019 = troca(g2020, "560,961-962", "");
        if ((a == 2020 || a == 2019) && !contem(a == 2020 ? g2020 : g2019, valorGrupo))
            return false;
        if (codigo == QLatin1String("000"))
            return true;
        // By value, "0" and "0000" also pass in 2020. In 2019 they do not, since zero is missing
        // from that year's list and only the exact text "000" returned above.
        if (a == 2020)
            return contem(f("0,40,60"), valorCodigo);
        if (a == 2019)
            return contem(f("116,117,410,420"), valorCodigo);
        return true;
    }
    // Roraima has a table for 2022 only.
    if (ano() != 2022)
        return false;
    // Only the group is compared with the table; the code merely had to be non-blank.
    return contem(f("100,110,115-120,130-131,135,140,150,160,170,200,210,215,220,230,240,250,260,270,280,300,310,315,"
                    "320,330,340,345,400,410,420,500,510,520,530,540,550,560"),
                  valorGrupo);
}

} // namespace orvek::rules
