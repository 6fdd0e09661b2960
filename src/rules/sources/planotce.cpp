// The OCA areas (the children-and-adolescents budget) of a function and sub-function, and the
// probes that tell whether the court chart of accounts of the exercise database is out of date.
#include "rules/sources/verificacoescadastro.h"

#include "app/shared/funcoes.h"

namespace orvek::rules {

namespace {

// Several rows may match the same pair of function and sub-function, and the lines of every
// matching row then add up in table order. Function 08 with sub-function 243 matches two rows and
// so offers 3.2, 3.3 and 3.4.
struct AreaOCA
{
    // Compared as text with its leading zero: "8" does not find the rows of "08".
    const char* funcao;
    QStringList subfuncoes; // empty: every sub-function
    // The code is whatever stands before the first " - ", so a code must never contain that
    // separator itself.
    QStringList linhas;     // "code - description"
};

// Built once, on the first call, and handed out by reference. The order of the rows is the order
// in which callers receive the lines. Code 3.6 stands under functions 08 and 14, but no single
// pair reaches both rows, so a result never repeats a code.
const QList<AreaOCA>& areasOCA()
{
    static const QList<AreaOCA> t = {
        {"04", {}, {"1.10 - Atividades Administrativas"}},
        {"08", {"243"}, {"3.2 - Exploração Sexual", "3.3 - Trabalho Infantil"}},
        {"08", {"243", "244", "234"}, {"3.4 - Assistência Social"}},
        {"08", {"845"}, {"3.5 - Transferência de Renda às Famílias"}},
        {"08", {"571", "572", "573"}, {"3.6 - Pesquisas"}},
        {"10", {"301", "302", "306"}, {"1.1 - Combate à Mortalidade na Infância e Materna"}},
        {"10", {"301", "302", "306"}, {"1.2 - Promoção da Saúde"}},
        {"10", {"301", "302", "306"}, {"1.3 - Desnutrição"}},
        {"10", {"303"}, {"1.6 - Suporte Profilático/Terapêutico"}},
        {"10", {"302", "303"}, {"1.7 - Combate a Doenças e Agravos"}},
        {"10", {"304", "305"}, {"1.8 - Combate ao HIV/AIDS"}},
        {"10", {"304", "571", "572", "573"}, {"1.9 - Pesquisas"}},
        {"12", {"365", "243"}, {"2.1 - Educação Infantil"}},
        {"12", {"361"}, {"2.2 - Ensino Fundamental"}},
        {"12", {"362"}, {"2.3 - Ensino Médio"}},
        {"12", {"366"}, {"2.4 - Alfabetização de Jovens e Adultos"}},
        {"12", {"363", "367"}, {"2.6 - Ações de Impossível Desagregação"}},
        {"12", {"306", "845"}, {"2.7 - Alimentação Escolar"}},
        {"12", {"361", "362"}, {"2.8 - Combate a Evasão Escolar"}},
        {"12", {"361", "362", "785"}, {"2.9 - Material Didático e Transporte Escolar"}},
        {"12", {"128"}, {"2.10 - Capacitação e Qualificação de Professores"}},
        {"12", {"571", "572", "573"}, {"2.13 - Pesquisas"}},
        {"13", {"392"}, {"2.11 - Difusão Cultural"}},
        {"14", {"421", "422", "243", "846"}, {"3.1 - Sistema de Garantias de Direitos"}},
        {"14", {"571", "572", "573"}, {"3.6 - Pesquisas"}},
        {"16", {"481", "482"}, {"1.5 - Habitação"}},
        {"17", {"511", "512"}, {"1.4 - Saneamento"}},
        {"27", {}, {"2.12 - Desporto e Lazer"}},
    };
    return t;
}

// What a probe's result does.
enum class Efeito {
    AtualizaSeLinhas,       // a row: the chart must be refreshed, stop
    AtualizaSeVazio,        // no row: refresh, stop
    AtualizaSeCampoVazio,   // a row whose first column is blank: refresh, stop
    RespostaSeVazio,        // the answer is whether no row came
    RespostaSeLinhas,       // the answer is whether a row came
    RespostaSeVazioOuCampo, // the answer is whether no row came or the first column is blank
    TambemSeVazio,          // no row makes the answer True (not run once it is True)
    TambemSeContagem,       // a first column of 1 or more makes the answer True
};

// The state, the exercise range and the standard-plan flag must all agree before the statement is
// run; a probe that fails one of them leaves the answer as it was.
struct Sonda
{
    // Exactly one blank between states: a doubled blank would add an empty entry to the split
    // list, which an empty UF would match.
    const char* estados; // blank-separated states, "*" every state
    // Both ends are inclusive. The pair 0 and Sempre together also means that the exercise is not
    // read at all for this probe.
    int de;              // exercises de..ate (0 and 9999: open)
    int ate;
    // True limits the probe to validators whose VUtilizaPlanoPadrao is set; False runs it whatever
    // that flag says.
    bool soPlanoPadrao;
    Efeito efeito;
    // Only the first column of the first row is ever looked at, so a statement whose effect
    // depends on a value must select that value first.
    const char* sql;
};

// Works as an upper bound and as a marker. A range from 2017 to Sempre still reads the exercise
// and compares it; only 0 to Sempre skips the reading.
constexpr int Sempre = 9999;

// In the order they run. Within one state's answer-setting probes (the last block) the answer
// starts False, so an exercise the court published no probe for never needs a refresh.
const Sonda sondas[] = {
    {"*", 0, Sempre, false, Efeito::AtualizaSeVazio, "SELECT FIRST 1 BALCO FROM CONPLA_TCE"},
    {"*", 2013, 2023, false, Efeito::AtualizaSeLinhas,
     "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND USUARIO IS NULL AND TIPO = 'A' AND "
     "IDENTIFICADOR_SUP_FINAN IS NULL "},
    {"GO", 2023, 2023, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '49992000%' AND TIPO = 'A' "},
    {"AL", 2022, 2022, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23%' AND TIPO = 'A' AND COALESCE(IDENTIFICADOR_SUP_FINAN,'X') "
     "<> 'P' "},
    {"PA", 2022, 2022, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '21881010200%' AND TIPO = 'A' "},
    {"SP RJ AP RN", 2022, 2022, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '35245000%' AND TIPO = 'A' "},
    {"SP RJ AP RN", 2023, 2023, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113510801%' AND TIPO = 'A' AND IDENTIFICADOR_SUP_FINAN = 'F' "},
    {"TO", 2022, 2022, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE FILTRO_TCE IS NOT NULL  AND BALCO LIKE '7211%'  "},
    {"RO", 2021, 2021, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '113110199000000%' AND ESPECIFIC = '6' "},
    {"RO", 2020, 2020, false, Efeito::AtualizaSeLinhas,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='D' AND TIPO='A' "},
    {"RO", 2019, 2019, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '2371101%' AND D_C ='X' AND TIPO='A' "},
    {"RO", 2016, 2018, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO = '452230100000000' AND D_C = 'C'"},
    {"*", 2021, 2021, true, Efeito::AtualizaSeVazio, "select balco from conpla_tce where balco like '4112199%' AND D_C = 'C' "},
    {"*", 2020, 2020, true, Efeito::AtualizaSeVazio,
     "select balco from conpla_tce where balco like '114111603%' and IDENTIFICADOR_SUP_FINAN = 'F' "},
    {"*", 2019, 2019, true, Efeito::AtualizaSeVazio,
     "select balco from conpla_tce where balco like '812311101%' AND DETALHA_ABERTURA = 'S' "},
    {"*", 2019, 2019, true, Efeito::AtualizaSeVazio,
     "select balco from conpla_tce where balco like '1237501%' AND TIPO = 'A' "},
    {"*", 2018, 2018, true, Efeito::AtualizaSeVazio,
     "select balco from conpla_tce where balco like '812311010%' AND TIPO = 'A' AND DETALHA_14 = 'S' "},
    {"*", 2018, 2018, true, Efeito::AtualizaSeLinhas,
     "select balco from conpla_tce where balco like '23%' and tipo = 'A' and identificador_sup_finan not in "
     "('P','X') "},
    {"*", 2017, 2017, true, Efeito::AtualizaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '431919700%' "},
    {"*", 2017, 2017, true, Efeito::AtualizaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110500%' AND TIPO = 'S' "},
    {"RR", 2017, 2018, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '821120100%' AND TIPO = 'A' "},
    {"RR", 2016, 2016, false, Efeito::AtualizaSeLinhas,
     "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '622130100%' and especific like '%(9) Emissão de "
     "empenho e   (7)%'"},
    {"RR", 2015, 2015, false, Efeito::AtualizaSeLinhas, "SELECT FIRST 1 balco FROM CONPLA_TCE WHERE BALCO like '115611%'"},
    {"AM", 2015, 2015, false, Efeito::AtualizaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '622920101' "},
    {"AM", 2016, 2016, false, Efeito::AtualizaSeLinhas, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '638000000' "},
    {"MT", 2016, 2016, false, Efeito::AtualizaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '211110152%' "},
    {"MT", 2017, Sempre, false, Efeito::AtualizaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '21111010401%' "},
    {"MT", 2017, 2017, false, Efeito::AtualizaSeVazio,
     "select first 1 balco, identificador_sup_finan from conpla_tce where tipo = 'A' and balco like '237%' order by "
     "identificador_sup_finan asc "},
    {"MT", 2020, 2020, false, Efeito::AtualizaSeVazio,
     "select first 1 balco from conpla_tce where tipo = 'A' and balco like '73211%' and especific like '%(58)%' "},
    {"MG", 2019, 2019, false, Efeito::AtualizaSeLinhas, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '312110200%' "},
    {"MG", 2018, 2018, false, Efeito::AtualizaSeVazio, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '2189198%' "},
    {"MG", 2017, 2017, false, Efeito::AtualizaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '2112206%' AND TIPO = 'A' "},
    {"MS", 2020, 2021, false, Efeito::AtualizaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '113510801%' AND TIPO = 'A' "},
    {"MS", 2020, 2021, false, Efeito::AtualizaSeLinhas, "SELECT balco FROM CONPLA_TCE WHERE (N2 IS NULL) "},
    {"TO", 2023, 2023, false, Efeito::AtualizaSeLinhas,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '72113040001000000%' AND TIPO = 'A' "},
    {"PI", 2015, 2015, false, Efeito::AtualizaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '5211%' and TIPO = 'A' AND ENCERRA=13"},
    {"PI", 2016, 2016, false, Efeito::AtualizaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '112110100' "},
    {"PI", 2016, 2016, false, Efeito::AtualizaSeVazio, "SELECT A.BALCO FROM CONPLA_TCE A WHERE A.BALCO LIKE '7123109%' "},
    {"PI", 2019, 2019, false, Efeito::AtualizaSeVazio,
     "SELECT BALCO FROM CONPLA_TCE WHERE BALCO like '113620101%' AND IDENTIFICADOR_SUP_FINAN = 'X' "},
    {"PI", 2020, 2020, false, Efeito::AtualizaSeLinhas,
     "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE BALCO like '23%' AND TIPO = 'A' AND IDENTIFICADOR_SUP_FINAN IS "
     "NULL "},
    {"PE", 0, Sempre, false, Efeito::AtualizaSeCampoVazio,
     "SELECT FIRST 1 IDENTIFICADOR_SUP_FINAN FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '237' ORDER BY "
     "IDENTIFICADOR_SUP_FINAN ASCENDING"},
    {"PE", 2016, 2016, false, Efeito::AtualizaSeLinhas,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '1211503000%' and TIPO = 'A'"},
    // answer-setting probes
    {"RS", 0, 2015, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111111912000000' and tipo = 'S' "},
    {"RS", 2016, 2016, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO like '111110200000000' and tipo = 'S' "},
    {"RS", 2019, 2019, false, Efeito::RespostaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '464010100000000' "},
    {"RS", 2020, 2020, false, Efeito::RespostaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO = '832310101090000' "},
    {"RS", 2021, 2023, false, Efeito::RespostaSeVazio, "SELECT balco FROM CONPLA_TCE WHERE BALCO like '6211%' AND D_C = 'X' "},
    {"BA", 0, 2015, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '451120200%' AND TIPO = 'S'"},
    {"BA", 2018, 2018, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE TITCO LIKE 'DDR- DISP. DEST. RECURSO UTILIZADA%' AND BALCO = "
     "'8211402000000' "},
    {"BA", 2016, 2017, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'"},
    {"BA", 2019, 2022, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'S'"},
    {"BA", 2023, Sempre, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO = '6221100000000' AND TIPO = 'A'"},
    {"PB", 0, Sempre, false, Efeito::RespostaSeVazioOuCampo, "SELECT FIRST 1 GRUPO FROM CONPLA_TCE WHERE TIPO = 'A'"},
    {"PB", 0, 2015, false, Efeito::TambemSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE balco like '121210601' and especific like '(5)' "},
    {"PA", 2018, 2018, false, Efeito::RespostaSeVazioOuCampo,
     "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '8211201%'"},
    {"PA", 2019, 2019, false, Efeito::RespostaSeLinhas,
     "SELECT FIRST 1 BALCO FROM CONPLA_TCE WHERE TIPO = 'A' AND BALCO LIKE '218810101%'"},
    {"PA", 2020, 2020, false, Efeito::AtualizaSeLinhas,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '237%' AND TIPO = 'A' AND COALESCE(IDENTIFICADOR_SUP_FINAN,'X') "
     "<> 'P'  "},
    {"PR", 2016, Sempre, false, Efeito::RespostaSeLinhas,
     "SELECT balco FROM CONPLA_TCE WHERE TIPO = 'S' AND BALCO LIKE '33231%' ORDER BY BALCO ASCENDING"},
    {"PR", 0, 2015, false, Efeito::RespostaSeVazio,
     "SELECT balco FROM CONPLA_TCE WHERE BALCO LIKE '85315%' ORDER BY BALCO ASCENDING"},
    {"PR", 0, 2015, false, Efeito::TambemSeContagem,
     "SELECT COUNT(A.BALCO) AS EXISTE FROM CONPLA_TCE A WHERE A.tipo = 'A'  AND COALESCE(A.especific, '') = ''  AND "
     "A.BALCO IN ('2188101010101000000','1111102000000000000') "},
    {"PR", 2015, 2015, false, Efeito::TambemSeVazio, "SELECT BALCO FROM CONPLA_TCE WHERE BALCO LIKE '23581%' "},
};

// Compares whole, case-sensitive entries. "SP RJ AP RN" becomes four entries, so "AP" applies
// while "R" or "ap" does not. A plain substring search would accept such fragments.
bool aplicaAoEstado(const char* estados, const QString& uf)
{
    const QString e = QString::fromLatin1(estados);
    return e == QLatin1String("*") || e.split(QLatin1Char(' ')).contains(uf);
}

} // namespace

// Answers from the fixed table alone, without touching the database. Tp "D" returns the full lines
// and "V" only their codes; any other Tp, a blank argument or a pair found in no row gives an
// empty list.
QStringList TVerificacoesCadastro::CarregaComboarea_OCA(const QString& Funcao, const QString& SubFuncao, const QString& Tp,
                                                        bool /*LimpaCampos*/) const
{
    QStringList r;
    // Trimming serves this blank test only. The comparison below uses the arguments as given, so
    // "243 " passes here and then matches just the rows that accept every sub-function.
    if (Funcao.trimmed().isEmpty() || SubFuncao.trimmed().isEmpty())
        return r;
    // Case matters: a lower-case "d" is neither form and yields nothing.
    const bool descricao = Tp == QLatin1String("D");
    if (!descricao && Tp != QLatin1String("V"))
        return r;
    // There is no stop at the first match, because later rows can add lines for the same pair: 10
    // with 302 collects 1.1, 1.2, 1.3 and 1.7 from four rows.
    for (const AreaOCA& a : areasOCA()) {
        // The empty list has to be tested before the search, since a search in it would find
        // nothing and would drop functions 04 and 27 altogether.
        if (Funcao != QLatin1String(a.funcao) || (!a.subfuncoes.isEmpty() && !a.subfuncoes.contains(SubFuncao)))
            continue;
        // Cuts at the separator with its blanks, so "3.2 - Exploração Sexual" gives "3.2", and a
        // hyphen without blanks would not split a line.
        for (const QString& linha : a.linhas)
            r << (descricao ? linha : linha.section(QStringLiteral(" - "), 0, 0));
    }
    return r;
}

// Walks the probes in table order, and a refresh probe that fires ends the walk at once. If none
// fires, the value left by the answer-setting probes is returned. For PR in 2024 the first probe
// finds a row, the general 2013 to 2023 probe is out of range, and the PR probe then answers True
// when an account 33231% of type S exists.
bool TVerificacoesCadastro::VERIFICA_SE_ATUALIZA_PLANO()
{
    // Its destructor closes the connections on every way out: the early returns inside the switch,
    // the normal end and an exception from ano() or from a query. Closing by hand at the end would
    // miss all but one of these.
    struct Fecha
    {
        // Points back at the validator without owning it; the guard lives no longer than this
        // call.
        TVerificacoesCadastro* v;
        ~Fecha() { v->FechaConexoes(); }
    } fecha{this};

    bool resposta = false;
    for (const Sonda& s : sondas) {
        if (!aplicaAoEstado(s.estados, UF))
            continue;
        // Open-ended probes run without reading the exercise. The very first probe is one of them,
        // so an empty chart answers True even when the exercise is unreadable; the error can only
        // come from a later probe that has a bound.
        if (s.de != 0 || s.ate != Sempre) {
            const int a = ano(); // an exercise that is no number raises here, after clean-up
            // With the range 2013 to 2023, exercise 2023 is still probed and 2024 is passed over.
            if (a < s.de || a > s.ate)
                continue;
        }
        if (s.soPlanoPadrao && !VUtilizaPlanoPadrao)
            continue;
        // These two effects assign the answer instead of combining it, so running them after a
        // True could turn it back to False. For PR in 2015, once no 85315% account is found the
        // answer is True, and both the count and the 23581% probe are skipped.
        if ((s.efeito == Efeito::TambemSeVazio || s.efeito == Efeito::TambemSeContagem) && resposta)
            continue;
        ConexaoExercicio();
        // The loop leaves this shared dataset open after reading it, so each round closes it
        // before giving it the next statement.
        QAUX.close();
        // Decoded as UTF-8 because the RR probe of 2016 searches for "Emissão". Read as Latin-1,
        // the "ã" would become two characters and the LIKE pattern would not match.
        QAUX.setSQL(QString::fromUtf8(s.sql));
        QAUX.open();
        const bool vazio = QAUX.isEmpty();
        // Row 0 is touched only when there is one. After trimming, a column holding nothing but
        // blanks counts as empty.
        const QString primeiro = vazio ? QString() : QAUX.row(0).at(0).toStringOrEmpty().trimmed();
        switch (s.efeito) {
        case Efeito::AtualizaSeLinhas:
            if (!vazio)
                return true;
            break;
        case Efeito::AtualizaSeVazio:
            if (vazio)
                return true;
            break;
        // No row at all is not a reason to refresh here, unlike in RespostaSeVazioOuCampo. For PE,
        // account 237 of type A with no identifier asks for the refresh, while the same account
        // with "P" lets the walk go on.
        case Efeito::AtualizaSeCampoVazio:
            if (!vazio && primeiro.isEmpty())
                return true;
            break;
        // A plain overwrite works because the exercise ranges of the Resposta probes do not
        // overlap within a state. If two applied to the same exercise, the later one would
        // silently replace the result of the earlier.
        case Efeito::RespostaSeVazio:
            resposta = vazio;
            break;
        case Efeito::RespostaSeLinhas:
            resposta = !vazio;
            break;
        // For PB, a chart without accounts of type A and a first such account with a blank GRUPO
        // both answer True.
        case Efeito::RespostaSeVazioOuCampo:
            resposta = vazio || primeiro.isEmpty();
            break;
        // Assigning equals an "or" here, since the answer is known to be False whenever this case
        // is reached.
        case Efeito::TambemSeVazio:
            resposta = vazio;
            break;
        // A COUNT returns a row even when it counts nothing, so the presence of a row says nothing
        // and the number must be read. "0" gives False and "1" gives True; text that is no number
        // converts to 0 and also gives False.
        case Efeito::TambemSeContagem:
            resposta = !vazio && primeiro.toLongLong() >= 1;
            break;
        }
    }
    // Reached only when no refresh probe fired. A state without answer-setting probes, such as SC,
    // ends here with the initial False.
    return resposta;
}

} // namespace orvek::rules
