// Filter options of the report screens: captions for a check list and the SQL condition of the
// ticked options over the ledger views (state and exercise decide the texts).
#include "rules/chart/listas.h"
#include "rules/chart/tpcasp.h"

namespace orvek::rules {

namespace {

// A caption's position is the option number that condicaoCovidEmendas switches on, so the order
// here and the cases there must change together. FiltroCovidEmendas uses the next two numbers, 3
// and 4, as modes, so a fourth caption would collide with them.
const QStringList kLegendasCovid{QStringLiteral("COVID-19"), QStringLiteral("Transf.União Emenda Parlam. individual"),
                                 QStringLiteral("Transf.União Emenda Parlam. bancada")};

// Positions 0 to 7 match the cases of condicaoFonteAplicacao; FiltroFonteAplicacao takes 8 and 9
// as modes.
const QStringList kLegendasFonte{QStringLiteral("Ensino R.Próprios (25%)"),
                                 QStringLiteral("Ensino Vinculado (100%)"),
                                 QStringLiteral("Fundeb Magistério"),
                                 QStringLiteral("Fundeb Outros"),
                                 QStringLiteral("COVID-19"),
                                 QStringLiteral("Saúde R.Próprios (15%)"),
                                 QStringLiteral("Saúde Vínculado (100%)"),
                                 QStringLiteral("Recurso não Vinculado")};

// Positions 0 to 15 are the options of condicaoAplicacaoVinculada. The last two entries carry no
// caption and sit on the mode numbers 16 and 17, so filtroOpcoes neither lists them nor accepts
// them from a list of numbers.
const QStringList kDescricaoAplicacaoVinculada{QStringLiteral("Ensino Infantil - Creche (R.Próprios-25%)"),
                                               QStringLiteral("Ensino Infantil - Pré-Escola (R.Próprios-25%)"),
                                               QStringLiteral("Ensino Fundamental (R.Próprios-25%)"),
                                               QStringLiteral("Ensino Vinculado (100%)"),
                                               QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Creche"),
                                               QStringLiteral("Fundeb Prof. Educação Básica - Infantil - Pré-Escola"),
                                               QStringLiteral("Fundeb Prof .Educação Básica - Fundamental"),
                                               QStringLiteral("Fundeb Outros - Infantil - Creche"),
                                               QStringLiteral("Fundeb Outros - Infantil - Pré-Escola"),
                                               QStringLiteral("Fundeb Outros - Fundamental"),
                                               QStringLiteral("COVID-19"),
                                               QStringLiteral("Saúde (R.Próprios-15%)"),
                                               QStringLiteral("Saúde Vínculado(100%)"),
                                               QStringLiteral("Recurso não Vinculado"),
                                               QStringLiteral("Transf.União Emenda Parlam. individual"),
                                               QStringLiteral("Transf.União Emenda Parlam. bancada"),
                                               QString(),
                                               QString()};

// X.FONTE_STN LIKE 'x%'
QString F(const QString& X, const QString& x)
{
    // x goes in as it stands, so an underscore in it is the SQL wildcard for one character. F("V",
    // "_.54") gives V.FONTE_STN LIKE '_.54%', which takes both 1.540 and 2.541, while a prefix
    // such as "1.500" fixes the first digit.
    return X + QStringLiteral(".FONTE_STN LIKE '") + x + QStringLiteral("%'");
}

// The terms F(x) for each x, each in parentheses when asked, joined with sep.
QString termos(const QString& X, const QStringList& xs, const QString& sep, bool parenteses = false)
{
    // The joined text gets no brackets around the whole, so a caller that goes on to combine it
    // with AND must add them.
    QStringList r;
    for (const QString& x : xs)
        r.append(parenteses ? QStringLiteral("(") + F(X, x) + QStringLiteral(")") : F(X, x));
    return r.join(sep);
}

// True when the row's vingrupo and vincodigo pair is marked COVID19 in the vincodigo table, in
// upper or lower case. Being an EXISTS test it adds no join and cannot multiply rows, but the view
// behind A must have both columns.
QString covidVinculo(const QString& A)
{
    return QStringLiteral("exists (select z.vingrupo from vincodigo z where z.vingrupo = ") + A
           + QStringLiteral(".vingrupo and z.vincodigo = ") + A
           + QStringLiteral(".vincodigo and upper(filtropadrao) = 'COVID19')");
}

// Same test as covidVinculo, made on the evgrupo and evcodigo pair against the evcodigo table.
QString covidEvento(const QString& X)
{
    return QStringLiteral("exists (select z.evgrupo from evcodigo z where z.evgrupo = ") + X
           + QStringLiteral(".evgrupo and z.evcodigo = ") + X
           + QStringLiteral(".evcodigo and upper(z.filtropadrao) = 'COVID19')");
}

// Takes a whole SQL expression rather than an alias, so that a COALESCE over two aliases can be
// passed too. Unlike the other two tests, it compares the marker without upper.
QString covidFonro(const QString& v)
{
    return QStringLiteral("exists(select first 1 xf.fonro from fonro xf where xf.fonro = ") + v
           + QStringLiteral(" and xf.filtropadrao = 'COVID19')");
}

// Joins the parts that have text, so a part left empty sets no restriction. AND binds tighter than
// OR, so a part with an OR at its top level must arrive in its own brackets.
QString juntaPartes(const QStringList& partes)
{
    QStringList r;
    for (const QString& p : partes) {
        if (!p.isEmpty())
            r.append(p);
    }
    return r.join(QStringLiteral(" AND "));
}

} // namespace

// Shared driver of the public filters. Opcao either equals modoPreencher (fill the list), equals
// modoMarcados (OR the ticked options together), or is itself one option number. condicao turns an
// option number into SQL and is called only while this method runs, which is why the callers'
// lambdas can capture by reference.
void TPCASP::filtroOpcoes(int modoPreencher, int modoMarcados, const QStringList& legendas, int Opcao, QString& Filtro,
                          ListaMarcavel* Lista, const QList<int>* numeros, const std::function<QString(int)>& condicao)
{
    // Cleared before any branch, so a fill call or an option without a condition also wipes the
    // text left from an earlier call.
    Filtro.clear();
    if (Opcao == modoPreencher) {
        if (Lista) {
            Lista->limpa();
            for (const QString& l : legendas) {
                // A skipped caption takes no row, so a blank one in the middle would shift the
                // later rows against their option numbers. Blanks belong at the end.
                if (!l.isEmpty())
                    Lista->adiciona(l);
            }
        }
        return;
    }
    QString r;
    if (Opcao == modoMarcados) {
        QList<int> opcoes;
        // A list of numbers wins over the check list. Numbers outside the captions, or on a blank
        // caption, are dropped here; with 18 captions, -1, 17 and 18 all go. A repeated number
        // just repeats its term, which does not change an OR.
        if (numeros) {
            for (int n : *numeros) {
                if (n >= 0 && n < legendas.size() && !legendas.at(n).isEmpty())
                    opcoes.append(n);
            }
        } else if (Lista) {
            // These values go to condicao unchanged, so they have to be option numbers.
            opcoes = Lista->marcados();
        }
        QStringList partes;
        for (int o : opcoes) {
            const QString c = condicao(o);
            // An option without a condition (no alias for it) adds nothing rather than an empty
            // term that would break the OR.
            if (!c.trimmed().isEmpty())
                partes.append(c);
        }
        // With options 0 and 2 ticked this gives c0 OR c2. With nothing ticked it gives an empty
        // text, so Filtro ends up empty, not as a condition that matches no row.
        r = partes.join(QStringLiteral(" OR "));
    } else {
        r = condicao(Opcao);
    }
    // The outer brackets let a caller put AND next to the text without splitting the OR inside. An
    // empty condition stays empty, since a bare pair of brackets would be invalid SQL; the caller
    // has to test for that before adding its own AND.
    if (!r.trimmed().isEmpty())
        Filtro = QStringLiteral("(") + r + QStringLiteral(")");
}

// Gives the condition of one caption of kLegendasCovid, or an empty text for any other number.
// Only option 0 depends on state and exercise.
QString TPCASP::condicaoCovidEmendas(const QString& A, int opcao)
{
    switch (opcao) {
    case 0: {
        const QString covid = QStringLiteral(" (") + covidVinculo(A) + QStringLiteral(") ");
        QString t;
        // The state picks what counts as COVID: MT and RS go by fixed FONRO lists, SP and RN widen
        // the marker test with one more code, the others use the marker alone. The same choice is
        // made in option 4 of condicaoFonteAplicacao and, with differences, in option 10 of
        // condicaoAplicacaoVinculada, so a change to a state's codes touches all three.
        if (FEstado == QLatin1String("MT") && !A.trimmed().isEmpty())
            t = QStringLiteral("(") + A + QStringLiteral(".FONRO IN (72000,73000,74000,75000,76000,77000,80000) )");
        else if (FEstado == QLatin1String("RS") && !A.trimmed().isEmpty())
            t = QStringLiteral("(") + A + QStringLiteral(".FONRO IN (3140,3150,3160) )");
        else if (FEstado == QLatin1String("SP"))
            t = QStringLiteral(" ((") + covid + QStringLiteral(") OR (") + A + QStringLiteral(".vingrupo = '312')) ");
        else if (FEstado == QLatin1String("RN"))
            t = QStringLiteral(" ((") + covid + QStringLiteral(") OR (") + A + QStringLiteral(".FONCODIGO = '919')) ");
        else
            t = covid;
        // From 2022 sources 602 and 603 count as well, whatever the state. The state's text is
        // bracketed first so that the added OR terms stay beside it.
        if (ano() >= 2022)
            t = QStringLiteral("((") + t + QStringLiteral(") OR ") + A + QStringLiteral(".FONTE_STN LIKE '_.602%' OR ") + A
                + QStringLiteral(".FONTE_STN LIKE '_.603%' )");
        return t;
    }
    case 1:
        return QStringLiteral(" (") + A + QStringLiteral(".compfr_stn = '3110') ");
    case 2:
        return QStringLiteral(" (") + A + QStringLiteral(".compfr_stn = '3120') ");
    default:
        return QString();
    }
}

void TPCASP::FiltroCovidEmendas(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista)
{
    // Modes 4 (fill) and 3 (ticked) follow the three captions. State and exercise are read inside
    // condicaoCovidEmendas, so each call uses their current values.
    filtroOpcoes(4, 3, kLegendasCovid, Opcao, Filtro, Lista, nullptr,
                 [&](int o) -> QString { return condicaoCovidEmendas(Alias, o); });
}

// Gives the condition of one caption of kLegendasFonte. The source codes change with the exercise,
// with 2022 as the main break and smaller ones at 2020 and 2021, so most cases hold one text per
// period.
QString TPCASP::condicaoFonteAplicacao(const QString& A, int opcao)
{
    const int a = ano();
    switch (opcao) {
    // Up to 2021 source 111 counts by itself and 001 only with TIPO_MSC 'ED'. From 2022 the source
    // no longer tells the use, so 500, 502 and 503 need COMPFR_STN 1001, and the inner brackets
    // make that test apply to all three.
    case 0:
        if (a <= 2021)
            return QStringLiteral(" ((") + F(A, QStringLiteral("_.111")) + QStringLiteral(") OR (")
                   + F(A, QStringLiteral("_.001")) + QStringLiteral(" AND ") + A + QStringLiteral(".TIPO_MSC = 'ED'))");
        return QStringLiteral(" (((") + F(A, QStringLiteral("_.500")) + QStringLiteral(") OR (")
               + F(A, QStringLiteral("_.502")) + QStringLiteral(") OR (") + F(A, QStringLiteral("_.503"))
               + QStringLiteral(")) AND ") + A + QStringLiteral(".COMPFR_STN = '1001') ");
    case 1:
        if (a <= 2021)
            return QStringLiteral("(")
                   + termos(A, {"_.120", "_.121", "_.122", "_.123", "_.124", "_.125", "_.130", "_.140", "_.150", "_.190"},
                            QStringLiteral(" OR "))
                   + QStringLiteral(") ");
        return QStringLiteral("(")
               + termos(A, {"_.550", "_.551", "_.552", "_.553", "_.569", "_.570", "_.571", "_.572", "_.574", "_.573", "_.599"},
                        QStringLiteral(" OR "))
               + QStringLiteral(") ");
    case 2:
    case 3: {
        const bool magisterio = opcao == 2;
        // From 2022 both Fundeb options share the prefix 54 and are split by COMPFR_STN alone.
        if (a >= 2022) {
            if (magisterio)
                return QStringLiteral("(") + F(A, QStringLiteral("_.54")) + QStringLiteral(" AND ") + A
                       + QStringLiteral(".COMPFR_STN = '1070')  ");
            // COALESCE keeps rows with a null COMPFR_STN in this option: null <> 1070 is unknown
            // in SQL and would drop them from both Fundeb options.
            return QStringLiteral("(") + F(A, QStringLiteral("_.54")) + QStringLiteral(" AND COALESCE(") + A
                   + QStringLiteral(".COMPFR_STN,0) <> 1070) ");
        }
        // Sources 116 and 117 occur in both lists, so the suffix decides: 1.116.0060 falls under
        // option 2 and 1.116.0040 under option 3.
        QStringList xs = magisterio ? QStringList{"_.112", "_.114", "_.116.0060", "_.117.0060"}
                                    : QStringList{"_.113", "_.115", "_.116.0040", "_.117.0040"};
        if (a == 2021)
            xs += magisterio ? QStringList{"_.118", "_.129.0060"} : QStringList{"_.119", "_.129.0040"};
        // The separator closes and reopens a bracket, so with the outer pair each term stands in
        // its own brackets: ((t1) OR (t2) OR (t3)).
        return QStringLiteral(" ((") + termos(A, xs, QStringLiteral(") OR (")) + QStringLiteral(")) ");
    }
    // Unlike option 0 of condicaoCovidEmendas, the state lists are used here without a check for a
    // blank alias.
    case 4: {
        QString t;
        const QString covid = covidVinculo(A);
        if (FEstado == QLatin1String("MT"))
            t = QStringLiteral("(") + A + QStringLiteral(".FONRO in (72000,73000,74000,75000,76000,77000,80000))");
        else if (FEstado == QLatin1String("RS"))
            t = QStringLiteral("(") + A + QStringLiteral(".FONRO in (3140,3150,3160))");
        else if (FEstado == QLatin1String("SP"))
            t = QStringLiteral("((") + covid + QStringLiteral(") OR (") + A + QStringLiteral(".VINGRUPO = '312'))");
        else if (FEstado == QLatin1String("RN"))
            t = QStringLiteral("((") + covid + QStringLiteral(") OR (") + A + QStringLiteral(".FONCODIGO = '919'))");
        else
            t = QStringLiteral("(") + covid + QStringLiteral(")");
        if (a >= 2022)
            t = QStringLiteral("((") + t + QStringLiteral(") OR ") + F(A, QStringLiteral("_.602")) + QStringLiteral(" OR ")
                + F(A, QStringLiteral("_.603")) + QStringLiteral(" )");
        return t;
    }
    case 5:
        if (a >= 2022)
            return QStringLiteral("(((") + F(A, QStringLiteral("1.500")) + QStringLiteral(") OR (")
                   + F(A, QStringLiteral("1.502")) + QStringLiteral(")  OR (") + F(A, QStringLiteral("1.503"))
                   + QStringLiteral(") AND COALESCE(") + A + QStringLiteral(".COMPFR_STN,0) = 1002)) ");
        {
            // Up to 2019 any first digit counts. In 2020 and 2021 only 1 does, because option 6
            // then takes 2.211 and 2.001: a row with source 2.211 is in option 5 for 2019 and in
            // option 6 for 2020. The % is part of these texts because they do not pass through F.
            const QString x211 = a <= 2019 ? QStringLiteral("_.211%") : QStringLiteral("1.211%");
            const QString x001 = a <= 2019 ? QStringLiteral("_.001%") : QStringLiteral("1.001%");
            return QStringLiteral(" ((") + A + QStringLiteral(".fonte_stn like '") + x211 + QStringLiteral("') or (") + A
                   + QStringLiteral(".fonte_stn like '") + x001 + QStringLiteral("' and ") + A
                   + QStringLiteral(".tipo_msc = 'SD')) ");
        }
    case 6: {
        QStringList t;
        auto like = [&](const QString& x) -> QString {
            return QStringLiteral("(") + A + QStringLiteral(".fonte_stn like '") + x + QStringLiteral("%')");
        };
        if (a <= 2021) {
            for (const char* x : {"_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290"})
                t.append(like(QLatin1String(x)));
            // Counterpart of the narrower first digit in option 5: from 2020 the rows starting
            // with 2 are taken up here.
            if (a >= 2020) {
                t.append(like(QStringLiteral("2.211")));
                t.append(like(QStringLiteral("_.560")));
                t.append(QStringLiteral("(") + F(A, QStringLiteral("2.001")) + QStringLiteral(" and coalesce(") + A
                         + QStringLiteral(".tipo_msc, 'N') = 'SD')"));
            }
        } else {
            for (const char* x :
                 {"_.622", "_.621", "_.600", "_.601", "_.631", "_.632", "_.633", "_.634", "_.635", "_.659", "_.707"})
                t.append(like(QLatin1String(x)));
            // The three sources are bracketed before the AND, so COMPFR_STN 1002 is required for
            // each of them.
            t.append(QStringLiteral("((") + F(A, QStringLiteral("2.500")) + QStringLiteral(" or ")
                     + F(A, QStringLiteral("2.502")) + QStringLiteral(" or ") + F(A, QStringLiteral("2.503"))
                     + QStringLiteral(") and coalesce(") + A + QStringLiteral(".COMPFR_STN, '0') = '1002')"));
        }
        return QStringLiteral(" (") + t.join(QStringLiteral(" or ")) + QStringLiteral(") ");
    }
    // Takes what the earmarked options leave over, with null read as not earmarked. In 2021 a row
    // with source 1.001 goes to option 0 with TIPO_MSC 'ED', to option 5 with 'SD', and comes here
    // with 'N' or null.
    case 7:
        if (a <= 2021)
            return QStringLiteral(" (") + A + QStringLiteral(".CONTA IS NOT NULL and (") + A
                   + QStringLiteral(".fonte_stn like '_.001%' OR ") + A + QStringLiteral(".fonte_stn like '_.090%' OR ") + A
                   + QStringLiteral(".fonte_stn like '_.910%') and coalesce(") + A + QStringLiteral(".tipo_msc, 'N') = 'N') ");
        // The second underscore stands for the last digit, so '_.50_%' covers 1.500 as well as
        // 1.502. A row with COMPFR_STN 1001 is left to option 0.
        return QStringLiteral(" (") + A + QStringLiteral(".CONTA IS NOT NULL and (") + A
               + QStringLiteral(".fonte_stn like '_.50_%' OR ") + A
               + QStringLiteral(".fonte_stn like '_.880%')  and coalesce(") + A + QStringLiteral(".compfr_stn, '0') = '0') ");
    default:
        return QString();
    }
}

void TPCASP::FiltroFonteAplicacao(const QString& Alias, int Opcao, QString& Filtro, ListaMarcavel* Lista)
{
    filtroOpcoes(9, 8, kLegendasFonte, Opcao, Filtro, Lista, nullptr,
                 [&](int o) -> QString { return condicaoFonteAplicacao(Alias, o); });
}

// Builds one option over up to two aliases: A1 is tested through CFPRO (form 1), A2 through
// CFPRO_ANT (form 2), and a row passes if either form holds. A blank alias drops its form. Option
// 10 does not follow this scheme and returns early.
QString TPCASP::condicaoAplicacaoVinculada(const QString& A1, const QString& A2, int opcao)
{
    const int a = ano();
    const bool tem1 = !A1.trimmed().isEmpty();
    const bool tem2 = !A2.trimmed().isEmpty();

    if (opcao == 10) {
        const QString lista5 = QStringLiteral("(72000,73000,74000,75000,76000)");
        // Five FONRO values count outright; 77000 and 80000 count only when the fonro table marks
        // them COVID19. The result has an OR at its top level, so each caller wraps it.
        auto mt = [&](const QString& v) -> QString {
            return v + QStringLiteral(" IN ") + lista5 + QStringLiteral(" OR (") + v
                   + QStringLiteral(" IN (77000,80000) AND ") + covidFonro(v) + QStringLiteral(")");
        };
        const QString& uf = FEstado;
        if (uf == QLatin1String("MT")) {
            // A2 decides when its FONRO has a value and A1 only fills in for null. With A2 null
            // and A1 73000 the row matches; with A2 at 100 and A1 at 73000 it does not.
            if (tem1 && tem2)
                return QStringLiteral("(")
                       + mt(QStringLiteral("coalesce(") + A2 + QStringLiteral(".FONRO,") + A1 + QStringLiteral(".FONRO)"))
                       + QStringLiteral(")");
            if (tem2)
                return QStringLiteral("(") + mt(A2 + QStringLiteral(".FONRO")) + QStringLiteral(" OR ") + covidEvento(A2)
                       + QStringLiteral(")");
            if (tem1)
                return QStringLiteral("(") + mt(A1 + QStringLiteral(".FONRO")) + QStringLiteral(")");
            return QString();
        }
        if (uf == QLatin1String("RS")) {
            if (tem1 && tem2)
                return QStringLiteral("(coalesce(") + A2 + QStringLiteral(".FONRO,") + A1
                       + QStringLiteral(".FONRO) IN (3140,3150,3160) OR ") + covidEvento(A2) + QStringLiteral(")");
            if (tem2)
                return QStringLiteral("(") + A2 + QStringLiteral(".FONRO IN (3140,3150,3160))");
            if (tem1)
                return QStringLiteral("(") + A1 + QStringLiteral(".FONRO IN (3140,3150,3160))");
            return QString();
        }
        // Both extras are built, but only the one of the alias chosen below is used. For states
        // other than SP and RN they stay empty and the marker tests stand alone.
        QString extra2, extra1;
        if (uf == QLatin1String("SP")) {
            extra2 = QStringLiteral(" OR ") + A2 + QStringLiteral(".vingrupo = '312'");
            extra1 = QStringLiteral(" OR ") + A1 + QStringLiteral(".vingrupo = '312'");
        } else if (uf == QLatin1String("RN")) {
            extra2 = QStringLiteral(" OR ") + A2 + QStringLiteral(".foncodigo = '919'");
            extra1 = QStringLiteral(" OR ") + A1 + QStringLiteral(".FONCODIGO = '919'");
        }
        // A2 takes precedence: when both aliases are given, A1 is not tested for this option.
        if (tem2)
            return QStringLiteral("(") + covidVinculo(A2) + extra2 + QStringLiteral(" OR ") + covidEvento(A2)
                   + QStringLiteral(")");
        return QStringLiteral("(") + covidVinculo(A1) + extra1 + QStringLiteral(")");
    }

    // Programme, kind and source parts of one alias (form 1 on A1.CFPRO, form 2 on A2.CFPRO_ANT).
    struct Partes
    {
        QString programa, tipo, fonte;
        // Set when form 2 must go without the BALCO test that the end of the method otherwise puts
        // in front.
        bool semBalco = false;
    };
    // Fills only the parts the option needs and leaves the rest empty for juntaPartes to drop. It
    // reads opcao and the exercise from the enclosing method and expects an option from 0 to 15
    // other than 10.
    auto partes = [&](const QString& X, bool forma2) -> Partes {
        Partes p;
        const QString cfpro = X + (forma2 ? QStringLiteral(".CFPRO_ANT") : QStringLiteral(".CFPRO"));
        auto prefixos = [&](const QStringList& ps) -> QString {
            QStringList r;
            for (const QString& pr : ps)
                r.append(cfpro + QStringLiteral(" LIKE '") + pr + QStringLiteral("%'"));
            return r.join(QStringLiteral(" OR "));
        };
        // Apart from 12.365, these programmes are also accepted for Fundamental below, so the
        // prefix alone does not settle the stage. TIPO_ZEVA does: 12.122 with 'CR' is Creche, with
        // 'PE' Pré-Escola, with 'EF' Fundamental.
        const QStringList infantil{QStringLiteral("12.365"), QStringLiteral("12.367"), QStringLiteral("12.368"),
                                   QStringLiteral("12.122"), QStringLiteral("12.272")};
        auto f = [&](const char* x) -> QString { return F(X, QLatin1String(x)); };
        if (opcao <= 9 && opcao != 3) {
            // The options run in threes by stage: 0, 4 and 7 are Creche, 1, 5 and 8 Pré-Escola, 2,
            // 6 and 9 Fundamental. The source is chosen separately further down.
            if (opcao == 0 || opcao == 4 || opcao == 7 || opcao == 1 || opcao == 5 || opcao == 8) {
                p.programa = QStringLiteral("(") + prefixos(infantil) + QStringLiteral(")");
                const bool creche = opcao == 0 || opcao == 4 || opcao == 7;
                p.tipo = X + QString(creche ? QStringLiteral(".TIPO_ZEVA IN ('CR')") : QStringLiteral(".TIPO_ZEVA IN ('PE')"));
            } else {
                // 12.361 and 12.366 count whatever their TIPO_ZEVA; only the shared programmes
                // need 'EF'. As the kind is tested inside this OR, tipo stays empty.
                p.programa = QStringLiteral("(") + prefixos({QStringLiteral("12.361"), QStringLiteral("12.366")})
                             + QStringLiteral(" OR ((")
                             + prefixos({QStringLiteral("12.367"), QStringLiteral("12.368"), QStringLiteral("12.122"),
                                         QStringLiteral("12.272")})
                             + QStringLiteral(") AND ") + X + QStringLiteral(".TIPO_ZEVA = 'EF'))");
            }
            // Own funds, as in option 0 of condicaoFonteAplicacao, except that in 2020 and 2021
            // source 111 counts only with first digit 1.
            if (opcao <= 2) {
                if (a >= 2022)
                    p.fonte = QStringLiteral("((") + f("_.500") + QStringLiteral(" OR ") + f("_.502") + QStringLiteral(" OR ")
                              + f("_.503") + QStringLiteral(") AND COALESCE(") + X + QStringLiteral(".COMPFR_STN,0) = 1001)");
                else
                    p.fonte = QStringLiteral("(") + (a <= 2019 ? f("_.111") : f("1.111")) + QStringLiteral(" OR (")
                              + f("_.001") + QStringLiteral(" AND ") + X + QStringLiteral(".TIPO_MSC = 'ED'))");
            } else {
                const bool magisterio = opcao >= 4 && opcao <= 6;
                if (a >= 2022) {
                    // Null is read as 0 in the comparison, so rows without a COMPFR_STN stay out
                    // of the Prof. options and pass both '= 0' and '<> 1070'.
                    const QString comp = magisterio   ? QStringLiteral(" = 1070")
                                         : opcao == 9 ? QStringLiteral(" <> 1070")
                                                      : QStringLiteral(" = 0");
                    p.fonte = QStringLiteral("(") + f("_.54") + QStringLiteral(" AND COALESCE(") + X
                              + QStringLiteral(".COMPFR_STN,0)") + comp + QStringLiteral(")");
                } else {
                    QStringList xs = magisterio ? QStringList{"_.112", "_.114", "_.116.0060", "_.117.0060"}
                                                : QStringList{"_.113", "_.115", "_.116.0040", "_.117.0040"};
                    if (a == 2021)
                        xs += magisterio ? QStringList{"_.118", "_.129.0060"} : QStringList{"_.119", "_.129.0040"};
                    p.fonte = QStringLiteral("(") + termos(X, xs, QStringLiteral(" OR ")) + QStringLiteral(")");
                }
            }
            return p;
        }
        if (opcao == 3) {
            p.programa = forma2 ? QString(X + QStringLiteral(".CFPRO_ANT LIKE '12%'"))
                                : QString(X + QStringLiteral(".FUNCAO = '12'"));
            // Form 2 has to cut the subfunction out of the programme code. SQL counts from 1, so
            // for '12.365' three characters from position 4 give '365'.
            const QString sub = forma2
                                    ? QString(QStringLiteral("SUBSTRING(") + X + QStringLiteral(".CFPRO_ANT FROM 4 FOR 3)"))
                                    : QString(X + QStringLiteral(".SUBFUNCAO"));
            // Used for every exercise up to 2021. It has no brackets of its own, so each use below
            // adds them.
            const QString lista19 = termos(
                X, {"_.120", "_.121", "_.122", "_.272", "_.123", "_.124", "_.125", "_.130", "_.140", "_.150", "_.190"},
                QStringLiteral(" OR "));
            if (a <= 2019) {
                p.fonte = QStringLiteral("(") + lista19 + QStringLiteral(")");
            } else if (a == 2020) {
                // In 2020 own funds also land here when the subfunction is none of those that
                // options 0 to 2 cover. A row of 12.306 with source 1.111 is taken here, while
                // 12.361 with the same source stays in option 2.
                p.fonte = QStringLiteral("(") + lista19 + QStringLiteral(" OR (") + sub
                          + QStringLiteral(" NOT IN ('361','365','366','367','368','122','272') AND (") + f("1.111")
                          + QStringLiteral(" OR (") + f("1.001") + QStringLiteral(" AND ") + X
                          + QStringLiteral(".TIPO_MSC = 'ED'))))");
            } else {
                QString fontes;
                if (a == 2021)
                    fontes = lista19 + QStringLiteral(" OR (") + f("_.001") + QStringLiteral(" AND COALESCE(") + X
                             + QStringLiteral(".TIPO_MSC,'N') = 'N')");
                else
                    fontes = termos(X,
                                    {"_.550", "_.551", "_.552", "_.553", "_.569", "_.570", "_.571", "_.572", "_.573",
                                     "_.574", "_.575", "_.576", "_.599"},
                                    QStringLiteral(" OR "))
                             + QStringLiteral(" OR ((") + f("_.500") + QStringLiteral(" OR ") + f("_.502")
                             + QStringLiteral(" OR ") + f("_.503") + QStringLiteral(") AND COALESCE(") + X
                             + QStringLiteral(".COMPFR_STN,0) = 0)");
                // From 2021 the source matters only in the first branch. Subfunction 122 with
                // TIPO_ZEVA 'EF' needs one of the sources in fontes; 122 with 'EM', or subfunction
                // 362 with any kind, counts whatever the source.
                p.fonte = QStringLiteral("((") + sub + QStringLiteral(" IN ('365','367','368','122','272','306') AND ") + X
                          + QStringLiteral(".TIPO_ZEVA IN ('CR', 'PE', 'EF') AND (") + fontes + QStringLiteral(")) OR ")
                          + sub + QStringLiteral(" IN ('362','363','364') OR (") + sub
                          + QStringLiteral(" IN ('122','272','306') AND ") + X
                          + QStringLiteral(".TIPO_ZEVA IN ('EM', 'ES', 'EP')))");
                p.semBalco = forma2;
            }
            return p;
        }
        // Options 11 to 15.
        if (opcao == 11 || opcao == 12)
            p.programa = forma2 ? QString(X + QStringLiteral(".CFPRO_ANT LIKE '10%'"))
                                : QString(X + QStringLiteral(".funcao = '10'"));
        else if (!forma2)
            p.programa = X + QStringLiteral(".FUNCAO IS NOT NULL");
        // Only the source is left to choose. Options 13 to 15 set no function beyond form 1's
        // not-null test, so their rows can come from any area.
        switch (opcao) {
        // In 2020 and 2021 the first digit must be 1, since option 12 then takes 2.211 and 2.001
        // with 'SD'. From 2022 COMPFR_STN 1002 marks the health share of the 1.5xx sources.
        case 11:
            if (a <= 2019)
                p.fonte = QStringLiteral("(") + f("_.211") + QStringLiteral(" OR (") + f("_.001") + QStringLiteral(" AND ")
                          + X + QStringLiteral(".tipo_msc = 'SD'))");
            else if (a <= 2021)
                p.fonte = QStringLiteral("(") + f("1.211") + QStringLiteral(" OR (") + f("1.001") + QStringLiteral(" AND ")
                          + X + QStringLiteral(".tipo_msc = 'SD'))");
            else
                p.fonte = QStringLiteral("((") + f("1.500") + QStringLiteral(" OR ") + f("1.502") + QStringLiteral(" OR ")
                          + f("1.503") + QStringLiteral(") AND COALESCE(") + X + QStringLiteral(".COMPFR_STN,0) = 1002)");
            break;
        case 12: {
            // Serves the exercises up to 2021; from 2022 a different list of codes replaces it.
            const QString l19 = termos(X, {"_.212", "_.213", "_.214", "_.215", "_.220", "_.230", "_.240", "_.250", "_.290"},
                                       QStringLiteral(" OR "));
            if (a <= 2019) {
                p.fonte = QStringLiteral("(") + l19 + QStringLiteral(")");
            } else if (a <= 2021) {
                QString t = l19 + QStringLiteral(" OR (") + f("_.001") + QStringLiteral(" AND coalesce(") + X
                            + QStringLiteral(".tipo_msc, 'N') = 'N') OR ") + f("2.211");
                if (!forma2)
                    t += QStringLiteral(" OR ") + f("_.560");
                t += QStringLiteral(" OR (") + f("2.001") + QStringLiteral(" AND coalesce(") + X
                     + QStringLiteral(".tipo_msc, 'N') = 'SD')");
                // The terms are joined by OR at the top level, so without these brackets the
                // programme test would bind to the first term alone.
                p.fonte = QStringLiteral("(") + t + QStringLiteral(")");
            } else {
                QString t = termos(X,
                                   {"_.600", "_.601", "_.602", "_.603", "_.621", "_.622", "_.631", "_.632", "_.633", "_.634",
                                    "_.635", "_.636", "_.659", "_.707", "_.604"},
                                   QStringLiteral(" OR "));
                if (!forma2)
                    t += QStringLiteral(" OR ((") + f("_.500") + QStringLiteral(" OR ") + f("_.502")
                         + QStringLiteral(") AND coalesce(") + X + QStringLiteral(".COMPFR_STN, 0) = 0) OR ((") + f("2.500")
                         + QStringLiteral(" OR ") + f("2.502") + QStringLiteral(") AND coalesce(") + X
                         + QStringLiteral(".COMPFR_STN, 0) = 1002)");
                else
                    t += QStringLiteral(" OR ((") + f("_.500") + QStringLiteral(" OR ") + f("_.502") + QStringLiteral(" OR ")
                         + f("_.503") + QStringLiteral(") AND coalesce(") + X + QStringLiteral(".COMPFR_STN, 0) = 0) OR ((")
                         + f("2.500") + QStringLiteral(" OR ") + f("_.502") + QStringLiteral(" OR ") + f("_.503")
                         + QStringLiteral(") AND coalesce(") + X + QStringLiteral(".COMPFR_STN, 0) = 1002)");
                p.fonte = QStringLiteral("(") + t + QStringLiteral(")");
            }
            break;
        }
        // Same source rule as option 7 of condicaoFonteAplicacao. The options are not exclusive: a
        // 2021 health row with source 1.001 and null TIPO_MSC meets both 12 and 13 in form 1, so
        // results per option may not add up to a total.
        case 13:
            if (a <= 2021)
                p.fonte = QStringLiteral("((") + f("_.001") + QStringLiteral(" OR ") + f("_.090") + QStringLiteral(" OR ")
                          + f("_.910") + QStringLiteral(") AND coalesce(") + X + QStringLiteral(".tipo_msc, 'N') = 'N')");
            else
                p.fonte = QStringLiteral("((") + f("_.50_") + QStringLiteral(" OR ") + f("_.880")
                          + QStringLiteral(") AND coalesce(") + X + QStringLiteral(".compfr_stn, '0') = '0')");
            break;
        case 14:
            p.fonte = X + QStringLiteral(".compfr_stn = '3110'");
            break;
        case 15:
            p.fonte = X + QStringLiteral(".compfr_stn = '3120'");
            break;
        default:
            break;
        }
        return p;
    };

    // Stops numbers that partes would turn into something else: -1 would be built like a
    // Fundamental option, and 16 would leave form 1 with nothing but FUNCAO IS NOT NULL, which
    // takes nearly everything.
    if (opcao < 0 || opcao > 15)
        return QString();
    QStringList formas;
    if (tem1) {
        const Partes p = partes(A1, false);
        formas.append(QStringLiteral("(") + juntaPartes({p.programa, p.tipo, p.fonte}) + QStringLiteral(")"));
    }
    if (tem2) {
        const Partes p = partes(A2, true);
        // BALCO is read through A1 although the other parts of this form use A2. Only option 3
        // from 2021 on goes without it.
        const QString balco = p.semBalco ? QString() : A1 + QStringLiteral(".BALCO LIKE '3211%'");
        formas.append(QStringLiteral("(") + juntaPartes({balco, p.programa, p.tipo, p.fonte}) + QStringLiteral(")"));
    }
    // With both aliases blank this is empty and filtroOpcoes leaves the option out. With two forms
    // the OR is at the top level; filtroOpcoes adds the outer brackets.
    return formas.join(QStringLiteral(" OR "));
}

// For screens with a check list: 17 fills it, 16 uses its ticks, and 0 to 15 asks for one option
// directly.
void TPCASP::FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro,
                                      ListaMarcavel* Lista, int Opcao)
{
    filtroOpcoes(17, 16, kDescricaoAplicacaoVinculada, Opcao, Filtro, Lista, nullptr,
                 [&](int o) -> QString { return condicaoAplicacaoVinculada(Alias, AliasAnterior, o); });
}

// For callers that hold option numbers instead of a check list. They are read only in mode 16;
// mode 17 has no list to fill and just clears Filtro.
void TPCASP::FiltroAplicacaoVinculada(const QString& Alias, const QString& AliasAnterior, QString& Filtro,
                                      const QList<int>& Lista, int Opcao)
{
    filtroOpcoes(17, 16, kDescricaoAplicacaoVinculada, Opcao, Filtro, nullptr, &Lista,
                 [&](int o) -> QString { return condicaoAplicacaoVinculada(Alias, AliasAnterior, o); });
}

} // namespace orvek::rules
