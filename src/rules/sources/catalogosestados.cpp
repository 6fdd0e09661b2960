// The fund-source catalogues of the states the program seeds besides Mato Grosso, as data.
// Keys and counts follow each state court's lists for the exercise; a description the program
// does not hold is left empty (the row is written with its key and counted in the run's note).
#include "rules/sources/catalogosfonte.h"

#include "app/shared/funcoes.h"

namespace orvek::rules::catalogos {

namespace {

// Builds in memory, state by state, the fund-source catalogue rows to seed and the conditions
// under which an exercise needs them; no query runs here, the SQL is only put together as text. A
// function per state returns a Bloco whose branches each cover a range of exercises and carry
// probe queries, the rows per catalogue and, for some, cleaning commands. Keys are written as
// compact lists such as "540-544,605", which chaves expands, ordenadas sorts and linhas joins to
// the known descriptions. gruposNacionais and a few other lists are shared, so a change to one
// reaches each state that calls it. blocosDosEstados gathers the blocks once and returns the same
// list on later calls.
const QString usoCorrente = QStringLiteral("Recursos do Exercício Corrente");
const QString usoAnteriores = QStringLiteral("Recursos de Exercícios Anteriores");
const QString usoCondicionados = QStringLiteral("Recursos Condicionados");

// Shared by PB, TO and RN. The probe for the uses in TO compares the stored description of row 9
// with the literal 'Recursos Condicionados', so a new wording of usoCondicionados has to be made
// in that probe as well, or the written row would no longer match it.
QList<Linha> usosDesde2022()
{
    return {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}, {"9", "", usoCondicionados, ""}};
}

// The text ends in "ERRO:" after two line breaks, so that the detail of a failure can be read
// straight after it. PI and SE pass "SAGRES" and TO passes "SICAP"; the other states write their
// own text or leave it empty.
QString protecaoSistema(const char* sistema)
{
    return QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o %1 {MEXER}! ")
               .arg(QLatin1String(sistema))
           + QuebraLinha() + QuebraLinha() + QStringLiteral("ERRO:");
}

// Covers the common branch, which has only a range, probes and rows. A branch that also needs
// commands, a notice or a counting probe takes the result and sets those members afterwards, as
// r2019 in pi, r2025 in rs and the branches of ma and ro do.
Ramo passo(int de, int ate, const QStringList& sondas, const QList<Conjunto>& conjuntos)
{
    Ramo r{de, ate};
    r.sondas = sondas;
    r.conjuntos = conjuntos;
    return r;
}

// ---------------------------------------------------------------- the national groups (from 2022)

// The source groups of the federal classification, as the PB court lists them by exercise.
QStringList gruposNacionais(int ano)
{
    // A hyphen stands for every key between its ends, so this base, which is the whole 2022 list,
    // comes to 83 keys. Each later block adds to what the earlier ones left: 86 keys for 2023, 88
    // for 2024, 96 for 2025 and 97 from 2026. A key cannot be withdrawn here for a later year;
    // callers drop keys with sem.
    QString lista = QStringLiteral("500,501,540-544,550-553,569-576,599-604,621,622,631-636,659-661,665,669,700-719,"
                                   "749-761,799-803,860-862,869,880,898,899");
    // The additions are glued to the end of one string, so each has to begin with a comma. Without
    // it the last key and the first new one would run together as "899502".
    if (ano >= 2023)
        lista += QStringLiteral(",502,605,662");
    if (ano >= 2024)
        lista += QStringLiteral(",720,721");
    if (ano >= 2025)
        lista += QStringLiteral(",503,545,546,722,747,748,762,804");
    if (ano >= 2026)
        lista += QStringLiteral(",863");
    // The additions sit after 899 at this point (502 of 2023, for example), so the sort is what
    // puts them in their place. Callers such as rr and comZero in rs rely on getting the list
    // already in order.
    return ordenadas(chaves(lista, 3));
}

// Only keys with a known text are listed. The map is shared by PB, PI and TO, and TO works on a
// copy because it words group 500 differently.
const QMap<QString, QString> textosGruposNacionais = {
    {"500", "Recursos não Vinculados de Impostos"},
    {"863", "Recursos a Distribuir - Comitê Gestor IBS"},
    {"899", "Outros Recursos Vinculados"},
};

// Works on its own copy, so the caller's list stays whole. The order of the remaining keys is
// kept, which is why a list that was sorted before needs no new sort, and a key in fora that the
// list does not hold is simply ignored.
QStringList sem(QStringList k, const QStringList& fora)
{
    k.removeIf([&](const QString& c) { return fora.contains(c); });
    return k;
}

// ---------------------------------------------------------------- Paraíba (SAGRES)

QList<Linha> pbCodigos2018(int ano)
{
    // The year matters only as before 2020 or from 2020 on: 970 belongs to the earlier list alone
    // and the second addition to the later one. That is why pb can pass 2018 for the branch 2018
    // to 2019 and 2020 for the branch 2020 to 2021.
    QString lista = QStringLiteral("1,90,111-115,120-125,130,140,190,211-213,220,230,240,290,311,312,390,410,420,450,"
                                   "910,920,930,940,950,980,990");
    if (ano < 2020)
        lista += QStringLiteral(",970");
    else
        lista += QStringLiteral(",150-152,214,215,250,430,510,520,530,540,610,620,630,961,962,971,972,979,991-993");
    // These two lists are only looked up, never written, so they may name keys that the chosen
    // year lacks, such as 991 to 993 before 2020. They have to be expanded to the same three
    // digits as the row keys, or "1" would not match "001".
    const QStringList tipoS = chaves(QStringLiteral("130,230,920,930"), 3);
    const QStringList naoVinculados = chaves(QStringLiteral("1,90,410,420,450,910,920,930,970,980,990-993"), 3);
    const QMap<QString, QString> textos = {
        {"001", "Recursos Ordinários"},
        {"130", "Operações de Crédito Vinculadas à Educação"},
        {"993", "Recursos Emergenciais da Cultura – Lei Aldir Blanc"},
    };
    QList<Linha> r;
    // Each row gets its second and fourth columns from the lookups. Key 001 becomes P and N with
    // the text "Recursos Ordinários", and key 130 becomes S and S with its credit text. A key
    // without a text gets an empty string, since value returns a default-constructed QString for a
    // missing key.
    for (const QString& k : ordenadas(chaves(lista, 3)))
        r.append({k, tipoS.contains(k) ? QStringLiteral("S") : QStringLiteral("P"), textos.value(k),
                  naoVinculados.contains(k) ? QStringLiteral("N") : QStringLiteral("S")});
    return r;
}

QStringList complementosNacionais(int ano)
{
    // The leading "0" is widened to "0000" by the four-digit format, and that is the form under
    // which pbConjuntos looks up its description. The blocks for later years add to the earlier
    // ones, and 2024 has the same list as 2023.
    QString lista = QStringLiteral("0,1001,1002,1070,1111,1121-1125,1131,1132,1141,1151,2111,2121-2125,2131,2132,2141,"
                                   "2151,3110,3120");
    if (ano >= 2023)
        lista += QStringLiteral(",3210,3220");
    if (ano >= 2025)
        lista += QStringLiteral(",1010,2301-2309,3101,3111,3121,3130,3140,3201,3202,3211,3221,5001");
    if (ano >= 2026)
        lista += QStringLiteral(",1071,1072");
    return ordenadas(chaves(lista, 4));
}

// This constant is filled by a call to chaves while the program's static objects are being
// initialised. The code chaves runs must therefore not depend on an object of another source file
// that needs a constructor, since the order between source files is not fixed. RR uses the same
// list for its earmark groups.
const QStringList gruposVinculoPB
    = chaves(QStringLiteral("100,110,115-120,130,131,135,140,150,160,170,200,210,215,220,230,240,250,260,270,280,300,310,315,"
                            "320,330,340,345,400,410,420,500,510,520,530,540,550,560"),
             3);

// The two flags split the five catalogues into halves: uses and groups on one side; codes, details
// and earmark groups on the other. 2022 and 2023 ask for both halves in one branch, while from
// 2024 each half is a branch with its own probe, so that each is judged separately.
QList<Conjunto> pbConjuntos(int ano, bool usosEGrupos, bool codigosEDetalhes)
{
    QList<Conjunto> r;
    if (usosEGrupos) {
        r.append({Catalogo::Foninduso, usosDesde2022()});
        r.append({Catalogo::Fongrupo, linhas(gruposNacionais(ano), textosGruposNacionais)});
    }
    if (codigosEDetalhes) {
        // The text of code 0000 depends on the exercise: "Recursos Ordinários" in 2022 and "Não se
        // Aplica" in the years after it.
        const QMap<QString, QString> codigos
            = {{"0000", ano == 2022 ? QStringLiteral("Recursos Ordinários") : QStringLiteral("Não se Aplica")}};
        r.append({Catalogo::Foncodigo, linhas(complementosNacionais(ano), codigos, QStringLiteral("P"), QStringLiteral("S"))});
        r.append({Catalogo::Fonro,
                  {{"0000", "", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos", ""}}});
        r.append({Catalogo::Vingrupo, linhas(gruposVinculoPB, {{"100", "GERAL"}, {"560", "RPPS - Plano Financeiro"}})});
    }
    return r;
}

Bloco pb()
{
    // Here the group key is only the use (1 or 2) and the source itself is in FONCODIGO. From 2022
    // the layout turns round: the use moves to FONINDUSO and the three-digit source becomes the
    // group, as pbConjuntos shows.
    const QList<Linha> grupos2018
        = {{"1", "1", "Recursos do Exercício Corrente ", ""}, {"2", "91", "Recursos de Exercícios Anteriores", ""}};
    Bloco b{QStringLiteral("PB"), QString()};
    b.ramos << passo(2018, 2019, {}, {{Catalogo::Fongrupo, grupos2018}, {Catalogo::Foncodigo, pbCodigos2018(2018)}})
            << passo(2020, 2021, {}, {{Catalogo::Fongrupo, grupos2018}, {Catalogo::Foncodigo, pbCodigos2018(2020)}})
            << passo(2022, 2022, {}, pbConjuntos(2022, true, true))
            << passo(2023, 2023, {QStringLiteral("SELECT FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '605'")},
                     pbConjuntos(2023, true, true));
    // The last year of the loop is left open up to 9999, so that later exercises go on with its
    // list. When a year is added, the test for 2026 in both steps has to move to the new last
    // year, or two ranges would cover the same exercise.
    for (int ano : {2024, 2025, 2026})
        b.ramos << passo(ano, ano == 2026 ? 9999 : ano,
                         {QStringLiteral("SELECT FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '863'")},
                         pbConjuntos(ano, true, false))
                << passo(ano, ano == 2026 ? 9999 : ano,
                         {QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '1072'")},
                         pbConjuntos(ano, false, true));
    return b;
}

// ---------------------------------------------------------------- Piauí (SAGRES)

const QStringList referentesFonte
    = {QStringLiteral("PPA_ACOES"), QStringLiteral("DESCON"), QStringLiteral("RECORC"), QStringLiteral("DESORC")};

QString avisoSagres(int ano)
{
    return QStringLiteral("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO "
                          "SAGRES %1!")
        .arg(ano);
}

// Returns the cleaning commands in the order in which they have to run. The flag is false for
// 2014, where earmark codes are left alone, and true for 2018.
QList<Comando> piLimpeza(bool codigosDeVinculo)
{
    QList<Comando> r;
    r << semUso(QStringLiteral("FONGRUPO"), {QStringLiteral("FONGRUPO")}, referentesFonte);
    if (codigosDeVinculo) {
        // With earmark codes in group 540 every code that no card, revenue or budget line names
        // goes; without them only the standard codes no extra-budget card names.
        const QStringList par = {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};
        Comando c(
            semUso(QStringLiteral("VINCODIGO"), par,
                   {QStringLiteral("EXTRA"), QStringLiteral("DESCON"), QStringLiteral("RECORC"), QStringLiteral("DESORC")}),
            true);
        c.seExiste = QStringLiteral("SELECT FIRST 1 F.VINGRUPO FROM VINCODIGO F WHERE F.VINGRUPO = '540'{CONDICAO}");
        // The condition is appended to the text semUso returns, so that text has to end inside its
        // WHERE clause and call the cleaned table F. A change to either in semUso would break this
        // statement and the one in rs that is extended in the same way.
        c.senao = semUso(QStringLiteral("VINCODIGO"), par, {QStringLiteral("EXTRA")}) + QStringLiteral(" AND F.PADRAO = 'S'");
        r << c;
    }
    // This comes last because an earmark group counts as used while a row of VINCODIGO names it.
    // Deleting the unused codes first lets the groups that only those codes named go in the same
    // run.
    r << semUso(QStringLiteral("VINGRUPO"), {QStringLiteral("VINGRUPO")}, {QStringLiteral("VINCODIGO")});
    return r;
}

QList<Linha> piGrupos2014()
{
    QList<Linha> r;
    // Keys 001 to 011 take their own number as the second column up to 6 and "2" after that: 004
    // gets "4" and 009 gets "2".
    for (int g = 1; g <= 11; ++g)
        r.append({QStringLiteral("%1").arg(g, 3, 10, QLatin1Char('0')), g <= 6 ? QString::number(g) : QStringLiteral("2"),
                  g == 1 ? QStringLiteral("TESOURO") : QString(), ""});
    // Keys 901 to 907 take 91 to 97 as the second column, since 901 - 810 = 91 and 907 - 810 = 97.
    // From 908 to 911 the value stays at "92", as 007 to 011 stay at "2" in the first loop.
    for (int g = 901; g <= 911; ++g)
        r.append({QString::number(g), g <= 907 ? QString::number(g - 810) : QStringLiteral("92"),
                  g == 911 ? QStringLiteral("RPPS-exercícios anteriores") : QString(), ""});
    return r;
}

QList<Linha> piGrupos2018()
{
    QList<Linha> r;
    for (const QString& k :
         ordenadas(chaves(QStringLiteral("1,110,112-120,130,140,190,210,220,221,230,240,290,311,312,390,410,420,910,"
                                         "920,930,940,950,960,970,980,990"),
                          3)))
        r.append({k, k == QLatin1String("001") ? QStringLiteral("1") : QStringLiteral("2"),
                  k == QLatin1String("001")   ? QStringLiteral("Recursos Ordinários")
                  : k == QLatin1String("960") ? QStringLiteral("Receitas de Multas de Trânsito")
                                              : QString(),
                  ""});
    return r;
}

QStringList piGruposAntigos(int ano)
{
    // This base is the 2019 list. The changes for 2020 also hold for 2021, as the tests use "from
    // that year on": 110 and 970 leave, 115 to 117, 550, 961, 962, 971, 972 and 979 come in, and
    // 2021 then adds 118, 119 and 129.
    QStringList k = chaves(QStringLiteral("1,90,110,112-114,120-125,130,140,190,212-215,220,221,230,240,290,311,312,"
                                          "390,410,420,430,510,520,530,610,620,630,910,920,930,940,950,970,980,990"),
                           3);
    if (ano >= 2020)
        k = sem(k, {QStringLiteral("110"), QStringLiteral("970")})
            + chaves(QStringLiteral("115-117,550,961,962,971,972,979"), 3);
    if (ano >= 2021)
        k += chaves(QStringLiteral("118,119,129"), 3);
    return ordenadas(k);
}

QStringList piVinculosAntigos(int ano)
{
    // The lists for 2019 and 2020 are the same; 2021 adds 118, 119 and 129. The probes in pi look
    // for 170 in 2020 and 118 in 2021, so these keys have to stay in the lists of those years.
    QStringList k = chaves(QStringLiteral("100,110,115,116,120,130,135,140,150,160,170,200,210,215,220,230,240,270,280,"
                                          "300,310,315,340,345,400,540,550,560"),
                           3);
    if (ano >= 2021)
        k += chaves(QStringLiteral("118,119,129"), 3);
    return ordenadas(k);
}

QStringList piDetalhes(int ano)
{
    QString lista;
    // Codes leave from one period to the next as well as arrive, so each period starts a list of
    // its own instead of extending the one before. Code 0 goes after 2021, 3111 and 3112 are out
    // in 2023, and 3111 is back from 2025. Within a period the later years only add.
    if (ano <= 2021) {
        lista = QStringLiteral("0,1111,1121,2111,2121,3111,3112,3120,9110,9120,9130,9999");
        if (ano == 2021)
            lista += QStringLiteral(",2100");
    } else if (ano == 2022) {
        lista = QStringLiteral("1111,1121,2111,2121,3111,3112,3120,9120,9999");
    } else {
        lista = QStringLiteral("1111,1121,2111,2121,3120,3220,7000-7004,9120,9999");
        if (ano >= 2025)
            lista += QStringLiteral(",3101,3111,3121,3130,3140,3201,3202,3211,3221,5001,7005");
        if (ano >= 2026)
            lista += QStringLiteral(",1010");
    }
    return ordenadas(chaves(lista, 4));
}

// The text for 0000 takes effect only up to 2021, the last year in which piDetalhes lists code 0.
// The text for 9999 serves every year, as each period's list holds that code.
const QMap<QString, QString> textosDetalhesPI = {
    {"0000", "Previsão da Receita/ Fixação da Despesa (Inicial e Atualizada)"},
    {"9999", "Não se Aplica"},
};

// Use 9 exists only from 2022, so the steps for 2020 and 2021 probe use 2 and the later ones probe
// use 9. BA calls this with 2022 for all its years, which gives it the same three rows.
QList<Linha> piUsos(int ano)
{
    QList<Linha> r = {{"1", "", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos", ""},
                      {"2", "", "Recursos de Exercícios Anteriores Não Comprometidos (Livres)", ""}};
    if (ano >= 2022)
        r.append({"9", "", usoCondicionados, ""});
    return r;
}

// This and the similar functions below only build the query text. The key is pasted in as it
// stands, so it has to be written exactly as the catalogue stores it: "605" for a group, but
// "0605" for the codes of RS, which carry a leading zero.
QString sondaUso(const char* uso)
{
    return QStringLiteral("SELECT FONINDUSO FROM FONINDUSO WHERE FONINDUSO = '%1'").arg(QLatin1String(uso));
}

QString sondaGrupo(const char* grupo)
{
    return QStringLiteral("SELECT FONGRUPO FROM FONGRUPO WHERE FONGRUPO = '%1'").arg(QLatin1String(grupo));
}

QString sondaVinculo(const char* grupo)
{
    return QStringLiteral("SELECT VINGRUPO FROM VINGRUPO WHERE VINGRUPO = '%1'").arg(QLatin1String(grupo));
}

// Unlike the other probes, this one puts the key in without quotes, so the database compares it as
// a number and leading zeros do not matter. The argument must therefore consist of digits only; SE
// passes the whole eight-digit key "16593220".
QString sondaDetalhe(const char* detalhe)
{
    return QStringLiteral("SELECT FONRO FROM FONRO WHERE FONRO = %1").arg(QLatin1String(detalhe));
}

QString sondaCodigo(const char* codigo)
{
    return QStringLiteral("SELECT FONCODIGO FROM FONCODIGO WHERE FONCODIGO = '%1'").arg(QLatin1String(codigo));
}

// Up to 2019 a single branch writes all the catalogues of an exercise. From 2020 each catalogue
// has its own branch with its own probe, so the presence of, say, the groups says nothing about
// the details.
Bloco pi()
{
    Bloco b{QStringLiteral("PI"), protecaoSistema("SAGRES")};

    Ramo r2014{2014, 2014};
    r2014.sondas << QStringLiteral("SELECT CAST(COUNT(*) AS INTEGER) Q FROM VINCODIGO WHERE PADRAO = 'S'");
    // A COUNT query without GROUP BY returns one row even when nothing matches, so whether a row
    // came back cannot tell absent from present. This flag marks the branch as one whose probe has
    // to be judged by the number it returns. Any branch that probes with a count needs it.
    r2014.contagemVazia = true;
    r2014.comandos = piLimpeza(false);
    r2014.reescreveGrupos = Reescrita::TresDigitos;
    r2014.conjuntos
        = {{Catalogo::Fongrupo, piGrupos2014()},
           {Catalogo::Vingrupo,
            linhas(chaves(QStringLiteral("100,110,120,130,131,200,210,220,230,240,250,260,270,280,300,310,320,330,340,"
                                         "400,410,420,500,510,520,530"),
                          3),
                   {{"100", "GERAL"}, {"530", "RPPS-COMPENSAÇÃO PREVIDENCIÁRIA"}})}};
    r2014.aviso = avisoSagres(2014);
    b.ramos << r2014;

    Ramo r2018{2018, 2018};
    r2018.sondas << QStringLiteral("SELECT CAST(COUNT(*) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO = '960'");
    r2018.contagemVazia = true;
    // Passing true adds the VINCODIGO step to the cleaning, the only difference from the commands
    // of 2014.
    r2018.comandos = piLimpeza(true);
    r2018.reescreveGrupos = Reescrita::TresDigitos;
    r2018.conjuntos
        = {{Catalogo::Fongrupo, piGrupos2018()},
           {Catalogo::Vingrupo,
            linhas(chaves(QStringLiteral("100,110,115,130,140,150,160,170,200,210,230,240,270,280,300,310,340,400,410,"
                                         "540,550,560"),
                          3),
                   {})}};
    r2018.aviso = avisoSagres(2018);
    b.ramos << r2018;

    Ramo r2019 = passo(2019, 2019, {},
                       {{Catalogo::Foninduso, piUsos(2019)},
                        {Catalogo::Fongrupo, linhas(piGruposAntigos(2019), {{"001", "Recursos Ordinários"}})},
                        {Catalogo::Vingrupo, linhas(piVinculosAntigos(2019), {})}});
    r2019.aviso = avisoSagres(2019);
    r2019.avisoTipo = MsgTipo::Aviso;
    b.ramos << r2019;

    const QMap<QString, QString> gruposAntigos = {{"001", "Recursos Ordinários"},
                                                  {"550", "Transferência Especial da União"},
                                                  {"129", "Transferências do FUNDEB - Complementação da União – VAAT"}};
    for (int ano : {2020, 2021}) {
        b.ramos << passo(ano, ano, {sondaUso("2")}, {{Catalogo::Foninduso, piUsos(ano)}});
        // For 2020 the key 550 is enough. For 2021 the probes also ask for "VAAT" in the
        // description, so a row that has the key but an older text does not count as found. The
        // extra condition can be appended because sondaGrupo ends inside its WHERE clause.
        const QStringList sondasGrupo
            = ano == 2020 ? QStringList{sondaGrupo("550")}
                          : QStringList{sondaGrupo("118") + QStringLiteral(" AND FONGRUPODESC LIKE '%VAAT%'"),
                                        sondaGrupo("129") + QStringLiteral(" AND FONGRUPODESC LIKE '%VAAT%'")};
        b.ramos << passo(ano, ano, sondasGrupo, {{Catalogo::Fongrupo, linhas(piGruposAntigos(ano), gruposAntigos)}})
                << passo(ano, ano, {sondaVinculo(ano == 2020 ? "170" : "118")},
                         {{Catalogo::Vingrupo, linhas(piVinculosAntigos(ano), {})}})
                << passo(ano, ano, {sondaDetalhe(ano == 2020 ? "9130" : "2100")},
                         {{Catalogo::Fonro, linhas(piDetalhes(ano), textosDetalhesPI)}});
    }

    // One row per range of exercises, with the keys to probe for in the groups, earmark groups and
    // details. Each marker is a key that the same range's own list holds, so once the rows are in,
    // the probe finds it. A key taken out of a list must not be one of its markers.
    struct Marcas
    {
        int de, ate;
        const char* grupo;
        const char* vinculo;
        const char* detalhe;
    };
    const QMap<QString, QString> vinculos = {{"120", "Recursos Desvinculados"},
                                             {"999", "Não se aplica"},
                                             {"231", "FUNDEB - Criação de matrículas em tempo integral (ETI)"}};
    for (const Marcas& m : {Marcas{2022, 2022, "604", "999", "1111"}, Marcas{2023, 2023, "605", "999", "7000"},
                            Marcas{2024, 2024, "704", "999", "7000"}, Marcas{2025, 2025, "546", "999", "3202"},
                            Marcas{2026, 9999, "863", "231", "1010"}}) {
        // Only the first year of the range is used to build the lists. For the open last range
        // this means that the lists for 2026 also serve the years after it.
        QStringList grupos = gruposNacionais(m.de);
        // PI follows the national list except for two groups in 2022 and one in 2025. The tests
        // are for equality, so 760 and 803 are back from 2023 and 722, left out in 2025, is in the
        // list from 2026.
        if (m.de == 2022)
            grupos = sem(grupos, {QStringLiteral("760"), QStringLiteral("803")});
        if (m.de == 2025)
            grupos = sem(grupos, {QStringLiteral("722")});
        // Earmark groups 231 and 232 are added only from 2026, the range that uses 231 as its
        // marker; the earlier ranges look for 999, which is in the list for all years.
        QString listaVinculos = QStringLiteral("120,150,200,215,220,230,300,315,999");
        if (m.de >= 2026)
            listaVinculos += QStringLiteral(",231,232");
        b.ramos << passo(m.de, m.ate, {sondaUso("9")}, {{Catalogo::Foninduso, piUsos(m.de)}})
                << passo(m.de, m.ate, {sondaGrupo(m.grupo)}, {{Catalogo::Fongrupo, linhas(grupos, textosGruposNacionais)}})
                << passo(m.de, m.ate, {sondaVinculo(m.vinculo)},
                         {{Catalogo::Vingrupo, linhas(ordenadas(chaves(listaVinculos, 3)), vinculos)}})
                << passo(m.de, m.ate, {sondaDetalhe(m.detalhe)},
                         {{Catalogo::Fonro, linhas(piDetalhes(m.de), textosDetalhesPI)}});
    }
    return b;
}

// ---------------------------------------------------------------- Tocantins (SICAP)

Bloco to()
{
    Bloco b{QStringLiteral("TO"), protecaoSistema("SICAP")};
    // The description is part of the condition, so a use 9 stored with another text counts as
    // absent. The literal has to stay equal to usoCondicionados, which is the text usosDesde2022
    // gives to that row.
    const QString sondaUsos
        = QStringLiteral("SELECT FONINDUSO FROM FONINDUSO WHERE FONINDUSO = '9' AND DESCRICAO = 'Recursos Condicionados'");
    // A copy is taken so that the different wording of group 500 stays within TO; insert replaces
    // the text already held for that key.
    QMap<QString, QString> textosGrupos = textosGruposNacionais;
    textosGrupos.insert(QStringLiteral("500"), QStringLiteral("Recursos não vinculados de Impostos"));
    for (int ano : {2022, 2023, 2025}) {
        // The loop has three entries but covers every year from 2022 on: 2022 alone, 2023 with
        // 2024, and 2025 with no upper limit. The values tested inside the loop are the first
        // years of these ranges, so 2024 gets what is built for 2023.
        const int ate = ano == 2022 ? 2022 : ano == 2023 ? 2024 : 9999;
        QStringList grupos;
        QStringList sondasGrupo;
        QStringList sondasCodigo;
        if (ano == 2022) {
            // In 2022 TO has neither 604 nor 711 to 719, which leaves 73 of the 83 national
            // groups. Because 604 is missing from that list, the next range can use it as its
            // probe.
            grupos = sem(gruposNacionais(2022), chaves(QStringLiteral("604,711-719"), 3));
            sondasGrupo << sondaGrupo("500");
        } else {
            // From 2023 the groups are spelled out instead of taken from gruposNacionais, so a
            // change made there does not reach these years of TO. This list goes from 703 to 705
            // without 704.
            QString lista = QStringLiteral("500-502,540-544,550-553,569-576,599-605,621,622,631-636,659-662,665,669,"
                                           "700-703,705-721,749-761,799-803,860-862,869,880,898,899");
            if (ano >= 2025)
                lista += QStringLiteral(",503,545,546,722,747,748,762,804");
            grupos = ordenadas(chaves(lista, 3));
            sondasGrupo << (ano >= 2025 ? QStringList{sondaGrupo("546"), sondaGrupo("804")} : QStringList{sondaGrupo("604")});
        }
        if (ano >= 2025)
            sondasCodigo << sondaCodigo("3130") << sondaCodigo("2301") << sondaCodigo("5001");
        else
            sondasCodigo << sondaCodigo("9020");
        QString codigos = QStringLiteral("0,1001,1002,1070,1111,1121-1125,1131,1132,1141,1151,2111,2121-2125,2131,"
                                         "2132,2141,2151,3110,3120,9010-9020");
        if (ano >= 2025)
            codigos += QStringLiteral(",2211,2301-2309,3101,3111,3121,3130,3140,3201,3202,3210,3211,3220,3221,5001");
        QMap<QString, QString> textosCodigos = {
            {"0000", "SEM MARCADOR"},
            {"2211", "Benefícios previdenciários - Militares SPSM"},
            {"9010", "Cota-Parte do Instituto Nacional do Desenvolvimento do Desporto - INDESP"},
            {"9020", "Enfrentamento Covid-19 (Estado)"},
        };
        // The two amendment texts are given for 2022 alone; in the later ranges the rows 3110 and
        // 3120 are still written but without a description from this map.
        if (ano == 2022) {
            textosCodigos.insert(QStringLiteral("3110"), QStringLiteral("Emendas Individuais"));
            textosCodigos.insert(QStringLiteral("3120"), QStringLiteral("Emendas de Bancada"));
        }
        b.ramos << passo(ano, ate, {sondaUsos}, {{Catalogo::Foninduso, usosDesde2022()}})
                << passo(ano, ate, sondasGrupo, {{Catalogo::Fongrupo, linhas(grupos, textosGrupos)}})
                << passo(ano, ate, sondasCodigo,
                         {{Catalogo::Foncodigo,
                           linhas(ordenadas(chaves(codigos, 4)), textosCodigos, QStringLiteral("P"), QStringLiteral("N"))}})
                // The single detail "0" carries no description in the court's table.
                << passo(ano, ate, {sondaDetalhe("0")}, {{Catalogo::Fonro, {{"0", "", "", ""}}}});
    }
    return b;
}

// ---------------------------------------------------------------- Sergipe (SAGRES)

// Source-complement pairs: each source followed by its complements in brackets, a source alone
// having only the complement 0000 ("001(0000 5173),111-115").
QStringList pares(const QString& lista)
{
    QStringList r;
    QString resto = lista;
    while (!resto.isEmpty()) {
        // The end of an item is normally the next comma. When a bracket opens before that comma,
        // or when no comma is left, the search starts again after the closing bracket, so that a
        // comma inside the brackets would not cut the item in two. Each "(" therefore needs its
        // ")".
        int fim = resto.indexOf(QLatin1Char(','));
        const int abre = resto.indexOf(QLatin1Char('('));
        if (abre >= 0 && (fim < 0 || abre < fim))
            fim = resto.indexOf(QLatin1Char(','), resto.indexOf(QLatin1Char(')'), abre));
        const QString item = (fim < 0 ? resto : resto.left(fim)).trimmed();
        // When no comma is left the remainder becomes empty, and this is what ends the loop after
        // the last item.
        resto = fim < 0 ? QString() : resto.mid(fim + 1);
        const int a = item.indexOf(QLatin1Char('('));
        const QStringList fontes = chaves(a < 0 ? item : item.left(a), 3);
        // The length leaves out the opening and closing brackets, so ")" has to be the last
        // character of the item. For "001(0000 5173)" the size is 14 and the bracket is at 3,
        // which gives mid(4, 9) = "0000 5173". The blanks become commas so that chaves can read
        // it, ranges such as 1121-1125 included.
        const QStringList complementos
            = a < 0 ? QStringList{QStringLiteral("0000")}
                    : chaves(item.mid(a + 1, item.size() - a - 2).replace(QLatin1Char(' '), QLatin1Char(',')), 4);
        // Every source of the item is combined with every complement, giving seven-digit keys:
        // "001(0000 5173)" yields 0010000 and 0015173, and "111-115" yields 1110000 to 1150000.
        // Complement 0000 is implied only when there are no brackets, so "550(3110)" yields
        // 5503110 alone.
        for (const QString& f : fontes)
            for (const QString& c : complementos)
                r << f + c;
    }
    return ordenadas(r);
}

QList<Linha> sePares(int ano)
{
    QStringList p;
    if (ano <= 2021)
        p = pares(QStringLiteral(
            "001(0000 5173 9919),111-115,120-125,130,140,150-152,190(0000 3110 3120),211,212,213(0000 9919),"
            "214(0000 9919),215(0000 9919),220(0000 9919),230,240,250,290(0000 3110 3120 5173 9719 9819 9919),"
            "311(0000 9919),312,390(0000 3110 3120 5173 9819 9919),"
            "410(0000 1111 1121-1125 1131 1132 1141 1151),420(0000 2111 2121-2125 2131 2132 2141 2151),430,510,520,"
            "530,540,550(3110),610,620,630,910,920,930,940(0000 1401),950,961,962,971,972,979,980,990(0000 3110 3120)"));
    else {
        p = pares(QStringLiteral(
            "500(0000 1001 1002),501,540(0000 1070),541(0000 1070),542(0000 1070),543,544,550-553,569-576,"
            "599(0000 3110 3120),600-603,621,622,631-636,659(0000 3110 3120),660,661,665,669(0000 3110 3120),700-705,"
            "706(3110),707(7071 7072),708-710,749-761,799,800(0000 1111 1121 1122 1124 1131 1132 1141 1151),"
            "801(0000 2111 2121 2122 2124 2131 2132 2141 2151),802,803,860-862,869,880"));
        // Sources 599, 659 and 669 are already in the list of 2022. Naming them again with other
        // complements only adds pairs, such as 6593220, and leaves the existing ones as they are.
        // The sum of two sorted lists is not sorted, hence the new sort.
        if (ano >= 2023)
            p = ordenadas(p
                          + pares(QStringLiteral("599(3210 3220),659(3210 3220),669(3210 3220),604,662,712,713,714,"
                                                 "898(1401)")));
    }
    // The texts are keyed by the pair without the use in front, so one entry serves all uses of
    // that pair.
    const QMap<QString, QString> textos = {
        {"0010000", "Recursos Ordinários"},
        {"5000000", "Recursos não Vinculados de Impostos"},
        {"6593220", "Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
        {"8800000", "Recursos próprios dos consórcios"},
        {"8981401", "Transferências da União para ações emergenciais destinadas ao setor cultural"},
    };
    const QList<QPair<QString, QString>> usos
        = {{"1", "Exercício Corrente"}, {"2", "Exercícios Anteriores"}, {"9", "Recursos Condicionados"}};
    QList<Linha> r;
    for (const auto& uso : usos) {
        // Leaving the loop here is right only while "9" is the last entry of usos; a use placed
        // after it would be lost for the years up to 2021.
        if (uso.first == QLatin1String("9") && ano <= 2021)
            break;
        // A pair whose text the program does not hold gets no description at all, rather than
        // the use's text alone.
        for (const QString& par : p) {
            const QString texto = textos.value(par);
            // The key has eight digits: use, source and complement. Use 1 with 659 and 3220 gives
            // "16593220", the key that the probe from 2023 looks for. For 5000000 with use 2 the
            // text reads "Exercícios Anteriores - Recursos não Vinculados de Impostos".
            r.append({uso.first + par, "", texto.isEmpty() ? QString() : uso.second + QStringLiteral(" - ") + texto, ""});
        }
    }
    return r;
}

Bloco se()
{
    Bloco b{QStringLiteral("SE"), protecaoSistema("SAGRES")};
    b.ramos << passo(2020, 2021, {}, {{Catalogo::Fonro, sePares(2020)}})
            << passo(2022, 2022, {}, {{Catalogo::Fonro, sePares(2022)}})
            << passo(2023, 9999, {sondaDetalhe("16593220")}, {{Catalogo::Fonro, sePares(2023)}});
    return b;
}

// ---------------------------------------------------------------- Bahia

// The national details of the pension benefits and the amendments ("0" and four digits).
QStringList detalhesNacionais(const QString& extras = QString())
{
    QString lista = QStringLiteral("0,1001,1002,1070,1111,1121-1125,1131,1132,1141,1151,2111,2121-2125,2131,2132,"
                                   "2141,2151,3110,3120,3210,3220");
    // The comma is put in here, so callers pass the extra codes without one in front, unlike the
    // other lists of this kind. An empty argument must not add it, or the list would end in a
    // comma with nothing after it.
    if (!extras.isEmpty())
        lista += QLatin1Char(',') + extras;
    return ordenadas(chaves(lista, 4));
}

Bloco ba()
{
    Bloco b{QStringLiteral("BA"), QString()};
    // This code does not depend on the lists by exercise below. Its range overlaps theirs, so from
    // 2023 an exercise falls under this branch as well as under the three branches for its year.
    b.ramos << passo(2020, 9999, {sondaCodigo("55")},
                     {{Catalogo::Foncodigo, {{"55", "P", "TRANSFERÊNCIA ESPECIAL DA UNIÃO - EMENDAS", "N"}}}});
    const QMap<QString, QString> grupos = {
        {"500", "Recursos não Vinculados de Impostos"},
        {"503", "Apoio financeiro da União em decorrência de estado de calamidade pública"},
        {"545", "Recursos de Precatórios do FUNDEB (2007- 2020)"},
        {"546", "Transferências do FUNDEB - Complementação da União - ETI"},
        {"605", "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais para "
                "profissionais da enfermagem."},
        {"704", "Transferências da União Referentes a Compensações Financeiras pela Exploração de Recursos Naturais"},
        {"747", "Outras Vinculações de Transferências da União"},
        {"899", "Outros Recursos Vinculados"},
    };
    const QMap<QString, QString> detalhes = {
        {"0000", "Não se Aplica"},
        {"1001", "Identificação das despesas com manutenção e desenvolvimento do ensino"},
        {"3130", "Identificação das Transferências da União decorrentes de emendas parlamentares de comissão"},
        {"3220", "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
    };
    for (int ano : {2023, 2024, 2025, 2026}) {
        const int ate = ano == 2026 ? 9999 : ano;
        // The base is always the list of 2023 and BA's own additions are laid on top, because they
        // do not come in the national order of years: 503 arrives already in 2024 and 546 only in
        // 2026. Passing the year to gruposNacionais would bring in groups that BA does not have.
        QStringList chavesGrupo = gruposNacionais(2023);
        if (ano > 2023)
            chavesGrupo += chaves(QStringLiteral("503,720,721"), 3);
        if (ano > 2024)
            chavesGrupo += chaves(QStringLiteral("545,747,748"), 3);
        if (ano > 2025)
            chavesGrupo << QStringLiteral("546");
        QStringList sondasGrupo = {sondaGrupo("605")};
        if (ano > 2023)
            sondasGrupo << sondaGrupo("704") << sondaGrupo("546");
        b.ramos << passo(ano, ate, {sondaUso("9")}, {{Catalogo::Foninduso, piUsos(2022)}})
                << passo(ano, ate, sondasGrupo, {{Catalogo::Fongrupo, linhas(ordenadas(chavesGrupo), grupos)}})
                << passo(ano, ate, {sondaDetalhe(ano < 2025 ? "7000" : "3030")},
                         {{Catalogo::Fonro,
                           linhas(detalhesNacionais(ano > 2024 ? QStringLiteral("3130,3140") : QString()), detalhes)}});
    }
    return b;
}

// ---------------------------------------------------------------- Rio Grande do Sul

Bloco rs()
{
    Bloco b{QStringLiteral("RS"), QString()};
    // In RS the use is stored as the group (FONGRUPO) and the source as the code (FONCODIGO), one
    // catalogue further on than in states such as PI and MS. Group probes are therefore replaced
    // here by probes on FONCODIGO.
    const QList<Linha> origens = {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}, {"9", "", usoCondicionados, ""}};
    const QMap<QString, QString> codigos = {
        {"0500", "Recursos não Vinculados de Impostos"},
        {"0503", "Apoio financeiro da União em decorrência de estado de calamidade pública"},
        {"0721", "Transferências da União Referentes a Cessão Onerosa de Petróleo – Lei nº 13.885/2019"},
        {"0899", "Outros Recursos Vinculados"},
    };
    const QMap<QString, QString> detalhes = {
        {"0000", "Não se aplica"},
        {"1001", "Identificação das despesas com manutenção e desenvolvimento do ensino"},
        {"3220", "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada"},
        {"3221", "Identificação das Transferências dos Estados decorrentes de emendas parlamentares de bancada - "
                 "calamidade pública/emergência"},
    };
    // Puts a zero before the three-digit source to get the four-digit code of RS: 500 becomes
    // 0500. The same character in front of every key does not change their order, so a list that
    // came in sorted stays sorted.
    auto comZero = [](const QStringList& grupos) {
        QStringList r;
        for (const QString& g : grupos)
            r << QLatin1Char('0') + g;
        return r;
    };
    b.ramos << passo(
        2023, 2023, {sondaCodigo("0502"), sondaCodigo("0605")},
        {{Catalogo::Fongrupo, origens},
         {Catalogo::Foncodigo, linhas(comZero(gruposNacionais(2023)), codigos, QStringLiteral("P"), QStringLiteral("N"))},
         {Catalogo::Fonro, linhas(detalhesNacionais(), detalhes)}})
            << passo(2024, 2024, {sondaCodigo("0546"), sondaCodigo("0999")},
                     {{Catalogo::Fongrupo, origens},
                      {Catalogo::Foncodigo,
                       linhas(ordenadas(comZero(gruposNacionais(2023) + chaves(QStringLiteral("503,720,721"), 3))), codigos,
                              QStringLiteral("P"), QStringLiteral("N"))}})
            << passo(2024, 2024, {sondaDetalhe("3130")},
                     {{Catalogo::Fonro,
                       linhas(detalhesNacionais(QStringLiteral("1010,3101,3111,3121,3201,3202,3211,3221")), detalhes)}});
    // From 2025 the source code carries the use ("1546", "2546"): the old codes that nothing names go.
    Ramo r2025
        = passo(2025, 9999, {sondaCodigo("1546")},
                {{Catalogo::Foncodigo,
                  {{"1546", "P", "TRANSFERÊNCIAS DO FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - ETI", "N"},
                   {"2546", "P", "TRANSFERÊNCIAS DO FUNDEB - COMPLEMENTAÇÃO DA UNIÃO - ETI", "N"},
                   {"1722", "P", "TRANSFERÊNCIAS DO FUNDO DE EQUALIZAÇÃO FEDERATIVA (FEF) - LC Nº 212/2025 - PROPAG", "N"},
                   {"2722", "P", "TRANSFERÊNCIAS DO FUNDO DE EQUALIZAÇÃO FEDERATIVA (FEF) - LC Nº 212/2025 - PROPAG", "N"},
                   {"1762", "P", "RECURSOS DE ALIENAÇÃO DE ATIVOS - CESSÃO DE DIREITOS CREDITÓRIOS", "N"},
                   {"2762", "P", "RECURSOS DE ALIENAÇÃO DE ATIVOS - CESSÃO DE DIREITOS CREDITÓRIOS", "N"}}}});
    // The last condition limits the deletion to the codes with a leading zero, the form used up to
    // 2024. Codes that start with 1 or 2, like the six rows of this branch, are never touched,
    // even when nothing refers to them. An old code that one of the nine tables still names stays
    // as well.
    const QString antigos = semUso(QStringLiteral("FONCODIGO"), {QStringLiteral("FONCODIGO")},
                                   {QStringLiteral("PPA_ACOES"), QStringLiteral("DESCON"), QStringLiteral("DESCON_DETALHE"),
                                    QStringLiteral("CADCONV_DETALHE"), QStringLiteral("DESDIS"), QStringLiteral("DESORC"),
                                    QStringLiteral("EXTRA"), QStringLiteral("RECDIS"), QStringLiteral("RECORC")})
                            + QStringLiteral(" AND F.FONCODIGO STARTING WITH '0'");
    r2025.comandos << antigos;
    b.ramos << r2025;
    return b;
}

// ---------------------------------------------------------------- Mato Grosso do Sul (SICOM)

Bloco ms()
{
    Bloco b{QStringLiteral("MS"),
            QStringLiteral("Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo com "
                           "a tabela disponibilizada pelo SICOM.")
                + QuebraLinha() + QStringLiteral("Erro: ")};
    const QMap<QString, QString> grupos = {
        {"500", "Recursos não vinculados de Impostos"},
        {"762", "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"},
        {"863", "Recursos a distribuir – Comitê Gestor IBS"},
        {"899", "Outros Recursos Vinculados"},
    };
    const QMap<QString, QString> codigos = {
        {"0000", "Sem código de acompanhamento"},
        {"1001", "Identificação das despesas com manutenção e desenvolvimento do ensino"},
        {"7400", "FUNDERSUL - Fundo de Desenvolvimento do Sistema Rodoviário do Estado de Mato Grosso do Sul"},
        {"7407", "Transferências do Estado - FIS - Fundo de Investimentos Sociais"},
    };
    struct Exercicio
    {
        int de, ate;
        const char* marca;
    };
    for (const Exercicio& e : {Exercicio{2023, 2023, "605"}, Exercicio{2024, 2024, "720"}, Exercicio{2025, 2025, "546"},
                               Exercicio{2026, 9999, "545"}}) {
        // As in BA, the list of 2023 is the base and the later groups are added by hand. MS does
        // not follow the national years: 722 enters only in 2026, and together with 763, which
        // gruposNacionais does not hold for any year.
        QStringList chavesGrupo = gruposNacionais(2023);
        if (e.de >= 2024)
            chavesGrupo += chaves(QStringLiteral("720,721"), 3);
        if (e.de >= 2025)
            chavesGrupo += chaves(QStringLiteral("503,545,546,747,748,762,804"), 3);
        if (e.de >= 2026)
            chavesGrupo += chaves(QStringLiteral("722,763,863"), 3);
        QString listaCodigos = QStringLiteral("0,1001,1002,1070,1111,1121,2111,2121,3110,3120,3210,3220,7336,7339,"
                                              "7400,7407");
        // Code 7350 belongs to 2023 alone, hence the test for equality; the other additions stay
        // on from their first year.
        if (e.de == 2023)
            listaCodigos += QStringLiteral(",7350");
        if (e.de >= 2025)
            listaCodigos += QStringLiteral(",1010,1122-1125,1131,1132,1141,1151,2122-2125,2131,2132,2141,2151,2211,"
                                           "3101,3111,3121,3130,3140,3201,3202,3211,3221,5001");
        if (e.de >= 2026)
            listaCodigos += QStringLiteral(",1071,1072,2301-2309,7011,7012");
        // Uses and groups share one branch and the codes have another. MS gets only uses 1 and 2,
        // without the use 9 that most other states write.
        b.ramos << passo(e.de, e.ate, {sondaGrupo(e.marca)},
                         {{Catalogo::Foninduso, {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}}},
                          {Catalogo::Fongrupo, linhas(ordenadas(chavesGrupo), grupos)}})
                << passo(e.de, e.ate, {sondaCodigo("1071")},
                         {{Catalogo::Foncodigo,
                           linhas(ordenadas(chaves(listaCodigos, 4)), codigos, QStringLiteral("P"), QStringLiteral("S"))}});
    }
    return b;
}

// ---------------------------------------------------------------- Maranhão (from 2022)

Bloco ma()
{
    Bloco b{QStringLiteral("MA"),
            QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela do "
                           "TCE-MA em conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!")
                + QuebraLinha() + QuebraLinha() + QStringLiteral("ERRO:")};
    struct Exercicio
    {
        int de, ate;
        const char* sonda;
    };
    // The column is counted rather than selected, so each branch built from this text has to set
    // contagemVazia.
    const QString contagem = QStringLiteral("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='%1'");
    for (const Exercicio& e :
         {Exercicio{2022, 2022, "717' AND UPPER(FONGRUPODESC) like '%FINANCEIRA%"}, Exercicio{2023, 2023, "605"},
          Exercicio{2024, 2024, "721"}, Exercicio{2025, 2025, "762"}, Exercicio{2026, 9999, "863"}}) {
        // The court's list of 2022 has no 711 to 714 yet; later years follow the national additions.
        QStringList grupos = e.de == 2022 ? sem(gruposNacionais(2022), chaves(QStringLiteral("711-714"), 3))
                                          : gruposNacionais(e.de >= 2025 ? 2024 : e.de);
        if (e.de >= 2025)
            grupos += chaves(QStringLiteral("503,545,546,722,747,748,762,763,804"), 3);
        if (e.de >= 2026)
            grupos << QStringLiteral("863");
        const QMap<QString, QString> textos = {
            {"500", e.de == 2022 ? QStringLiteral("Recursos não vinculados de Impostos")
                                 : QStringLiteral("Recursos não Vinculados de Impostos")},
            {"605", "Assistência financeira da União destinada à complementação ao pagamento dos pisos salariais "
                    "para profissionais da enfermagem"},
            {"717", "Assistência Financeira Transporte Coletivo - Art. 5º, Inciso IV, EC nº 123/2022"},
            {"762", "Recursos de Alienação de Ativos - Cessão de Direitos Creditórios"},
            {"863", "Recursos a distribuir - Comitê Gestor IBS"},
            {"899", "Outros Recursos Vinculados"},
        };
        Ramo r = passo(e.de, e.ate, {contagem.arg(QLatin1String(e.sonda))},
                       {{Catalogo::Foninduso, {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}, {"9", "", "", ""}}},
                        {Catalogo::Fongrupo, linhas(ordenadas(grupos), textos)}});
        r.contagemVazia = true;
        b.ramos << r;
    }
    return b;
}

// ---------------------------------------------------------------- Rondônia (SIGAP, from 2023)

QString contaCodigo(const char* codigo)
{
    // Counts instead of selecting, so the branches that use it in ro set contagemVazia. The
    // sources of RO are in FONCODIGO, which is why the probe looks there and not in FONGRUPO.
    return QStringLiteral("SELECT CAST(COUNT(0) AS INTEGER) Ocorrencias FROM foncodigo WHERE foncodigo = '%1'")
        .arg(QLatin1String(codigo));
}

QList<Comando> roLimpeza()
{
    const QStringList todas = {QStringLiteral("PPA_ACOES"),       QStringLiteral("DESCON"), QStringLiteral("DESCON_DETALHE"),
                               QStringLiteral("CADCONV_DETALHE"), QStringLiteral("DESDIS"), QStringLiteral("DESORC"),
                               QStringLiteral("EXTRA"),           QStringLiteral("RECDIS"), QStringLiteral("RECORC")};
    QList<Comando> r;
    // For these three catalogues the table and its key column have the same name, so a single word
    // serves for both arguments.
    for (const char* c : {"FONINDUSO", "FONGRUPO", "FONCODIGO"})
        r << semUso(QLatin1String(c), {QLatin1String(c)}, todas);
    // Details are checked against six tables only; PPA_ACOES, DESCON and EXTRA are not among those
    // asked about FONRO.
    r << semUso(QStringLiteral("FONRO"), {QStringLiteral("FONRO")},
                {QStringLiteral("DESCON_DETALHE"), QStringLiteral("CADCONV_DETALHE"), QStringLiteral("RECDIS"),
                 QStringLiteral("DESDIS"), QStringLiteral("RECORC"), QStringLiteral("DESORC")});
    return r;
}

Bloco ro()
{
    Bloco b{QStringLiteral("RO"),
            QStringLiteral("Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de "
                           "acordo com o SIGAP! ")
                + QuebraLinha() + QuebraLinha() + QStringLiteral("ERRO:")};
    const QList<Linha> origens = {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}, {"9", "", usoCondicionados, ""}};
    const QStringList naoVinculados
        = {QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503"), QStringLiteral("704")};
    // Builds rows without descriptions. The fourth column is N for the sources in livres and S for
    // the rest: with naoVinculados, 500 gives N and 540 gives S. A key in livres that the year
    // lacks has no effect, as with 503 in 2024.
    auto codigos = [&](const QStringList& chavesCodigo, const QStringList& livres) {
        QList<Linha> r;
        for (const QString& k : chavesCodigo)
            r.append({k, QStringLiteral("P"), QString(), livres.contains(k) ? QStringLiteral("N") : QStringLiteral("S")});
        return r;
    };

    // 2023: the counterpart uses, the origins, the national sources and details; every run while
    // the court's 2024 code 721 is absent.
    Ramo r2023 = passo(2023, 2023, {contaCodigo("721")},
                       {{Catalogo::Foninduso,
                         {{"0", "", "Recursos não destinados à contrapartida", ""},
                          {"1", "", "", ""},
                          {"2", "", "", ""},
                          {"3", "", "", ""},
                          {"4", "", "", ""},
                          {"5", "", "", ""},
                          {"6", "", "Contrapartida de convênios", ""}}},
                        {Catalogo::Fongrupo, origens},
                        {Catalogo::Foncodigo, codigos(gruposNacionais(2023),
                                                      {QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("502")})},
                        {Catalogo::Fonro, linhas(detalhesNacionais(), {})}});
    r2023.contagemVazia = true;
    r2023.comandos = roLimpeza();
    b.ramos << r2023;

    struct Exercicio
    {
        int de, ate;
        const char* marcaCodigo;
        const char* marcaDetalhe;
    };
    for (const Exercicio& e :
         {Exercicio{2024, 2024, "722", "3130"}, Exercicio{2025, 2025, "546", "3130"}, Exercicio{2026, 9999, "863", "1071"}}) {
        QStringList chavesCodigo = gruposNacionais(2024);
        if (e.de >= 2025)
            chavesCodigo = ordenadas(chavesCodigo + chaves(QStringLiteral("503,545,546,747,748,762,804"), 3));
        // The uses change their meaning here: from 2024 they are 0, 15, 25, 30 and 70, not the
        // counterpart uses 0 to 6 of 2023. Key 0 is in both sets, with a different text.
        Ramo r = passo(e.de, e.ate, {contaCodigo(e.marcaCodigo)},
                       {{Catalogo::Foninduso,
                         {{"0", "", "Recursos não vinculados", ""},
                          {"15", "", "Receita de impostos e de transferência de impostos - SAÚDE", ""},
                          {"25", "", "Receita de impostos e de transferência de impostos - MDE", ""},
                          {"30", "", "Transferências do fundeb - impostos e transferência de impostos - 30%", ""},
                          {"70", "", "Transferências do fundeb - impostos e transferência de impostos - 70%", ""}}},
                        {Catalogo::Fongrupo, origens},
                        {Catalogo::Foncodigo, codigos(chavesCodigo, naoVinculados)}});
        r.contagemVazia = true;
        r.comandos = roLimpeza();
        // The details depend on their own probe alone, whatever the count found.
        QString detalhes = QStringLiteral("7001-7006");
        if (e.de >= 2025)
            detalhes += QStringLiteral(",1010,2211,3101,3111,3121,3130,3140,3201,3202,3211,3221,5001");
        if (e.de >= 2026)
            detalhes += QStringLiteral(",1071,1072");
        // The details form a branch of their own because the members set on r, the counting flag
        // and the cleaning commands, must not apply to them: their probe selects a row instead of
        // counting.
        b.ramos << r
                << passo(e.de, e.ate, {sondaDetalhe(e.marcaDetalhe)},
                         {{Catalogo::Fonro, linhas(detalhesNacionais(detalhes), {{"0000", "Sem Detalhamento"}})}});
    }
    return b;
}

// ---------------------------------------------------------------- Rio Grande do Norte (from 2022)

Bloco rn()
{
    Bloco b{QStringLiteral("RN"), QString()};
    // Each test adds to the years before it. 2022 has 79 groups and 2023 has 84. RN receives 502
    // and 662 a year after the national list, and with 720 and 721 its 88 groups of 2024 are the
    // same as those of gruposNacionais(2024). The final sort is needed because 712 to 714 and 719
    // are put back at the end.
    auto grupos = [](int ano) {
        // 2022 has none of 712 to 714 and 719; 2023 adds them with 605; the rest follows the
        // national additions of each year.
        QStringList g = sem(gruposNacionais(2022), chaves(QStringLiteral("712-714,719"), 3));
        if (ano >= 2023)
            g += chaves(QStringLiteral("605,712-714,719"), 3);
        if (ano >= 2024)
            g += chaves(QStringLiteral("502,662,720,721"), 3);
        if (ano >= 2025)
            g += chaves(QStringLiteral("503,545,546,747,748,804"), 3);
        return ordenadas(g);
    };
    // The list for 2022 and 2024 alike is built from the same base; 1132 joins in 2023 and the
    // codes still missing from the 1120 and 2120 series, 1123, 1125, 2123 and 2125, come in 2025.
    auto codigos = [](int ano) {
        QString lista = QStringLiteral("0,1001,1002,1070,1111,1121,1122,1124,1131,1141,1151,2111,2121,2122,2124,2131,"
                                       "2141,2151,3110,3120");
        if (ano >= 2023)
            lista += QStringLiteral(",1132");
        if (ano >= 2025)
            lista += QStringLiteral(",1010,1123,1125,2123,2125,2132,2211,3101,3111,3121,3130,3140,3201,3202,3210,3211,"
                                    "3220,3221,5001");
        const QMap<QString, QString> textos
            = {{"0000", ano == 2022 ? QStringLiteral("Recursos Ordinários") : QStringLiteral("Não se aplica")},
               {"5001", "Identificação das receitas de compensação de precatórios com dívida ativa - Art. 105 ADCT - CF, "
                        "de 1988"}};
        return linhas(ordenadas(chaves(lista, 4)), textos, QStringLiteral("P"), QStringLiteral("S"));
    };
    b.ramos << passo(2022, 2022, {},
                     {{Catalogo::Foninduso, usosDesde2022()},
                      {Catalogo::Fongrupo, linhas(grupos(2022), {})},
                      {Catalogo::Foncodigo, codigos(2022)}})
            << passo(2023, 2023, {sondaGrupo("605")},
                     {{Catalogo::Foninduso, usosDesde2022()},
                      {Catalogo::Fongrupo, linhas(grupos(2023), {})},
                      {Catalogo::Foncodigo, codigos(2023)}});
    // Uses and groups are split from the codes from 2024 on, each with its own probe, while 2022
    // and 2023 write all three together. The entry for 2025 has no upper limit.
    for (int ano : {2024, 2025}) {
        const int ate = ano == 2025 ? 9999 : ano;
        b.ramos << passo(ano, ate, {sondaGrupo(ano == 2024 ? "721" : "722")},
                         {{Catalogo::Foninduso, usosDesde2022()}, {Catalogo::Fongrupo, linhas(grupos(ano), {})}})
                << passo(ano, ate, {sondaCodigo(ano == 2024 ? "3130" : "2211")}, {{Catalogo::Foncodigo, codigos(ano)}});
    }
    return b;
}

// ---------------------------------------------------------------- Roraima (from 2022)

Bloco rr()
{
    Bloco b{QStringLiteral("RR"), QString()};
    auto grupos = [](int ano) {
        // The national list is held at 2025 for later years, because 863 is then added together
        // with 763, which the national list lacks. For 2022 the five groups taken out leave 78,
        // still in order, so no sort is needed on that path.
        QStringList g = ano == 2022 ? sem(gruposNacionais(2022), chaves(QStringLiteral("711-714,719"), 3))
                                    : gruposNacionais(ano >= 2025 ? 2025 : ano);
        if (ano >= 2026)
            g = ordenadas(g + chaves(QStringLiteral("763,863"), 3));
        QMap<QString, QString> textos = {
            {"500", "Recursos não Vinculados de Impostos"},
            {"722", "Transferências do Fundo de Equalização Federativa (FEF) - LC nº 212/2025 - Propag"},
            {"763", "Recursos próprios dos estados vinculados ao Propag – LC nº 212/2025"},
            {"863", "Recursos a distribuir - Comitê Gestor IBS"},
            {"899", "Outros Recursos Vinculados"},
        };
        // Group 760 is in the list of 2022 too, but gets its description only from 2023.
        if (ano >= 2023)
            textos.insert(QStringLiteral("760"), QStringLiteral("Recursos de Emolumentos, Taxas e Custas"));
        return linhas(g, textos);
    };
    auto codigos = [](int ano) {
        QString lista = QStringLiteral("0,1001,1002,1070,1111,1121-1125,1131,1132,1141,1151,2111,2121-2125,2131,2132,"
                                       "2141,2151,3110,3120");
        if (ano >= 2023)
            lista += QStringLiteral(",3210,3220");
        if (ano >= 2025)
            lista += QStringLiteral(",1010,2211,3101,3111,3121,3130,3140,3201,3202,3211,3221,5001");
        if (ano >= 2026)
            lista += QStringLiteral(",1071,1072");
        QMap<QString, QString> textos
            = {{"1071", "Identificação do percentual matrículas em tempo integral (ETI) na educação básica"}};
        // Code 0000 is worded differently in 2022 and afterwards, and the text for 1111 is given
        // only from 2023. The map is therefore completed by year instead of being a constant.
        if (ano == 2022) {
            textos.insert(QStringLiteral("0000"), QStringLiteral("Recursos Ordinários"));
            // Called twice by the court's list; the second text is the one that stays.
            textos.insert(QStringLiteral("2124"), QStringLiteral("Benefícios Previdenciários - Ministério Público de "
                                                                 "Dadire - Fundo em Repartição (Plano Previdenciário)"));
        } else {
            textos.insert(QStringLiteral("0000"), QStringLiteral("Não se aplica"));
            textos.insert(QStringLiteral("1111"), QStringLiteral("Benefícios previdenciários - Poder Executivo – Fundo "
                                                                 "em Capitalização (Plano Previdenciário)"));
        }
        return linhas(ordenadas(chaves(lista, 4)), textos, QStringLiteral("P"), QStringLiteral("S"));
    };
    const QList<Linha> usos = {{"1", "", usoCorrente, ""}, {"2", "", usoAnteriores, ""}, {"9", "", usoCondicionados, ""}};
    const QList<Linha> detalhe
        = {{"0000", "", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos", ""}};
    // The earmark groups are the same 42 as in Paraíba.
    const QList<Linha> vinculos
        = linhas(gruposVinculoPB, {{"100", "GERAL"},
                                   {"116", "Recursos Desvinculados nos termos do art. 76-B do ADCT da CF/88."},
                                   {"230", "FUNDEB 70%"},
                                   {"270", "FUNDEB 70% - Ano anterior (§3º, art. 25 da Lei 14.133/2020)"},
                                   {"560", "RPPS - Plano Financeiro"}});
    // In 2022 a single probe on group 715 decides for all five catalogues. From 2023 they are
    // split in two branches, uses with groups and codes with details and earmark groups, so a
    // missing code does not depend on the group probe.
    b.ramos << passo(2022, 2022, {sondaGrupo("715")},
                     {{Catalogo::Foninduso, usos},
                      {Catalogo::Fongrupo, grupos(2022)},
                      {Catalogo::Foncodigo, codigos(2022)},
                      {Catalogo::Fonro, detalhe},
                      {Catalogo::Vingrupo, vinculos}});
    struct Exercicio
    {
        int de, ate;
        const char* marca;
    };
    for (const Exercicio& e : {Exercicio{2023, 2023, "605"}, Exercicio{2024, 2024, "605"}, Exercicio{2025, 2025, "762"},
                               Exercicio{2026, 9999, "863"}})
        b.ramos << passo(e.de, e.ate, {sondaGrupo(e.marca)}, {{Catalogo::Foninduso, usos}, {Catalogo::Fongrupo, grupos(e.de)}})
                << passo(e.de, e.ate, {sondaCodigo("3140")},
                         {{Catalogo::Foncodigo, codigos(e.de)}, {Catalogo::Fonro, detalhe}, {Catalogo::Vingrupo, vinculos}});
    return b;
}

} // namespace

// The list is built on the first call and kept until the program ends, so the reference stays
// valid and later calls cost nothing. The state functions read the constants of this file, so the
// first call must not come from the initialiser of a static object in another source file, when
// those constants may not exist yet.
const QList<Bloco>& blocosDosEstados()
{
    static const QList<Bloco> b = {rn(), rr(), pb(), pi(), to(), se(), ba(), ro(), rs(), ma(), ms()};
    return b;
}

} // namespace orvek::rules::catalogos
