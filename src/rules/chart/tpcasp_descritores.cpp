// The descriptor questions of the rules object: the state dispatch and the balance-matrix
// descriptors by exercise. The answers themselves are the tables of descritores_*.cpp.
#include "rules/chart/descritores.h"
#include "rules/chart/tpcasp.h"

namespace orvek::rules {

namespace {

// The states whose courts have descriptor tables of their own, in the order they are tested.
const char* const kEstadosComTabela[] = {"AC", "AM", "BA", "MT", "MG", "MS", "PA", "PB", "PR", "PE", "PI", "RO", "RR", "SE"};

// The revenue join of the balance matrix's type 6 (the key the ledger's revenue code takes in
// RECTAB depends on the revenue-code length n, the year branch and three states).
QString juncaoReceita(const QString& exercicio, int n, const QString& estado, const QString& ufReceita)
{
    // The text relies on an alias A defined by the surrounding query. Whatever the branch, alias D
    // ends up as the revenue row to read.
    const QString je = QStringLiteral(" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG ");
    if (exercicio == QLatin1String("2018")) {
        if (n <= 8)
            return je + QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRENUMERO = substring(A.CODRE FROM 1 FOR 8)||'00' ");
        // Lengths 9, 10 and 11 take 10, 12 and 14 digits; with the '00' added, the keys have 12,
        // 14 and 16, as many as the MSC masks of MascaraCodigoReceita.
        const int m = n == 9 ? 10 : n == 10 ? 12 : 14;
        return je
               + QStringLiteral(" LEFT JOIN RECTAB F ON F.CODRENUMERO = substring(A.CODRE FROM 1 FOR %1)||'00' "
                                " LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ")
                     .arg(m);
    }
    const bool em2019 = exercicio == QLatin1String("2019");
    // True for any exercise outside 2018 to 2021, earlier ones included, as 2018 has already
    // returned.
    const bool emOutros = !em2019 && exercicio != QLatin1String("2020") && exercicio != QLatin1String("2021");
    // TamanhoCodigoReceita can give 7 before the MSC; the join treats that as 8.
    const int nn = n < 8 ? 8 : n;
    // Digits kept plus padding give the key's size: 8+2 for length 8, 8+4 for 9, 12+2 for 10 and
    // 14+2 for 11.
    const int k = nn == 8 || nn == 9 ? 8 : nn == 10 ? 12 : 14;
    const QString pad = nn == 9 ? QStringLiteral("'0000'") : QStringLiteral("'00'");
    const QString alvo = nn == 8 ? QStringLiteral("D") : QStringLiteral("F");
    QString b999 = QStringLiteral("A.CODRE||'0'");
    if (emOutros && nn == 8)
        b999 = QStringLiteral("(SELECT FIRST 1 PEGA_NUMERO(R9.CODRE_ORIGEM) FROM RECTAB R9 WHERE R9.CODRENUMERO = A.CODRE)");
    QString chave;
    // Selected by the state of the revenue table, whereas the MS and PA cases look at the entity's
    // own state.
    if (ufReceita == QLatin1String("PB") && nn == 8) {
        chave = QStringLiteral("CASE WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN (SELECT FIRST 1 "
                               "LEFT(REPLACE(RD.CODRE, '.', ''), 8) FROM RECORC_DEDUCOES RD WHERE RD.COD_TCE = A.CODRE)||'00' "
                               "WHEN A.CODRE LIKE '999%' THEN ")
                + b999 + QStringLiteral(" ELSE substring(A.CODRE from 1 for 8)||'00' END");
    } else if (estado == QLatin1String("MS") && nn == 10 && !em2019) {
        // Both forms drop the leading 9 and come to 14 digits: 10+4 or 12+2. A code with nothing
        // in its tenth position takes six zeros instead: 8+6.
        const QString preenchido = emOutros ? QStringLiteral("substring(a.codre from 2 for 10)||'0000'")
                                            : QStringLiteral("substring(A.CODRE from 2 for 12)||'00'");
        chave
            = QStringLiteral("CASE WHEN A.CODRE LIKE '999%' THEN ") + b999
              + QStringLiteral(" WHEN A.CODRE LIKE '9%' AND COALESCE(TRIM(SUBSTRING(A.CODRE FROM 10 FOR 1)), '') <> '' THEN ")
              + preenchido
              + QStringLiteral(
                    " WHEN A.CODRE LIKE '9%' THEN substring(A.CODRE from 2 for 12)||'000000' ELSE substring(A.CODRE from 1 for %1)||%2 END")
                    .arg(k)
                    .arg(pad);
    } else {
        // PA keeps ten digits and adds two zeros, so its key is as long as the usual 8+4 but
        // retains the ninth and tenth digits.
        const QString final = estado == QLatin1String("PA") && nn == 9 && !em2019
                                  ? QStringLiteral("substring(A.CODRE from 1 for 10)||'00'")
                                  : QStringLiteral("substring(A.CODRE from 1 for %1)||%2").arg(k).arg(pad);
        // The order of the WHEN tests matters, since '97%' would also satisfy the broader '9%'
        // test. With length 8, 911120111 loses its first digit and becomes 1112011100.
        chave = QStringLiteral("CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1')||%1 "
                               "WHEN A.CODRE LIKE '9%' AND A.CODRE NOT LIKE '999%' THEN substring(A.CODRE from 2 for %2)||%1 "
                               "WHEN A.CODRE LIKE '999%' THEN ")
                    .arg(pad)
                    .arg(k)
                + b999 + QStringLiteral(" ELSE ") + final + QStringLiteral(" END");
    }
    // These conditions belong to the join, not to a WHERE, so an entry without a valid revenue row
    // is kept, with nulls.
    QString cond = QStringLiteral(" AND ") + alvo + QStringLiteral(".VALIDO = 'S' ");
    if (!em2019)
        cond += QStringLiteral("AND ") + alvo + QStringLiteral(".CONTA_MATRIZ IS NOT NULL ");
    QString r = je + QStringLiteral(" LEFT JOIN RECTAB ") + alvo + QStringLiteral(" ON ") + alvo
                + QStringLiteral(".CODRENUMERO = ") + chave + cond;
    // For longer codes F is the row matched by number, and D is the row it originates from.
    if (nn != 8)
        r += QStringLiteral(" LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM ");
    return r;
}

} // namespace

QVariant TPCASP::CamposContaCorrente(int TipoInformacao, const QString& Tipo)
{
    ContextoDescritor ctx;
    ctx.exercicio = FExercicio;
    // FFiltroFonte is filled only for MG, so the other states pass an empty text here.
    ctx.variaveis.insert(QStringLiteral("FF"), FFiltroFonte);
    for (const char* uf : kEstadosComTabela) {
        // Chosen by the plan's state: PB in 2013 uses SP's plan and therefore gets the SPGO
        // descriptors, not its own.
        if (F_UF_PLANO == QLatin1String(uf))
            return ResolveDescritor(F_UF_PLANO, TipoInformacao, Tipo, ctx);
    }
    if (F_UF_PLANO == QLatin1String("SP") || F_UF_PLANO == QLatin1String("GO"))
        return ResolveDescritor(QStringLiteral("SPGO"), TipoInformacao, Tipo, ctx);
    // Any other state: one descriptor whatever the information type.
    return ResolveDescritor(QStringLiteral("PADRAO"), 0, Tipo, ctx);
}

QVariant TPCASP::CamposMSC(int TipoInformacao, const QString& Tipo)
{
    ContextoDescritor ctx;
    ctx.exercicio = FExercicio;
    // The revenue join is built only for type 6 with "L"; the other descriptors are resolved
    // without this variable.
    if (TipoInformacao == 6 && Tipo == QLatin1String("L"))
        ctx.variaveis.insert(QStringLiteral("JR"), juncaoReceita(FExercicio, TamanhoCodigoReceita(), FEstado, F_UF_RECEITA));
    return ResolveDescritor(QStringLiteral("MSC"), TipoInformacao, Tipo, ctx);
}

QVariant TPCASP::CamposMSCDesde2022(int TipoInformacao, const QString& Tipo)
{
    ContextoDescritor ctx;
    ctx.exercicio = FExercicio;
    return ResolveDescritor(QStringLiteral("MSC2022"), TipoInformacao, Tipo, ctx);
}

} // namespace orvek::rules
