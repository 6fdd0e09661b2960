/*
 * Turns each checked box that has a file into one Firebird statement and one semicolon-separated
 * text file. Gerar works out the period once, walks CaixasLRF in order, takes the statement from
 * ConsultaArquivoLRF and hands it to GerarArquivo, which runs it and writes the rows. Statements
 * are pieced together in a Montagem, where text and bound values grow side by side, so the helpers
 * that add sums must be called in the order their text is to appear. The columns selected and the
 * Campo list given to linhaDe must agree in number and order. A file that fails is counted and the
 * run carries on.
 */
#include "tools/lrfcidadao.h"

#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/packet/datapacket.h"
#include "platform/decimal.h"
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/fb/value.h"
#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace orvek::tools {

// Month ends are found by stepping back one day from the first of the next month, so leap years
// need no special case: bimester 1 of 2024 gives 1 to 31 January and 1 to 29 February.
PeriodoLRF PeriodoLRF::DoBimestre(int bimestre, int ano)
{
    PeriodoLRF p;
    // The dates are still null here, which is what valido() tests.
    if (bimestre < 1 || bimestre > 6)
        return p;
    p.inicioMes1 = QDate(ano, 2 * bimestre - 1, 1);
    p.inicioMes2 = QDate(ano, 2 * bimestre, 1);
    p.fimMes1 = p.inicioMes2.addDays(-1);
    // For bimester 6 the next month would be 2 * 6 + 1 = 13, which QDate rejects, so the end of
    // the year is given directly.
    p.fimMes2 = bimestre == 6 ? QDate(ano, 12, 31) : QDate(ano, 2 * bimestre + 1, 1).addDays(-1);
    return p;
}

const QList<CaixaLRF>& CaixasLRF()
{
    // Gerar compares the captions exactly, case included, so they must equal the texts the window
    // passes. Each file name here needs its branch in ConsultaArquivoLRF.
    static const QList<CaixaLRF> caixas = {
        {QStringLiteral("Ded_orcd.txt"), QStringLiteral("DED_ORCD.TXT")},
        {QStringLiteral("Div_rzda.txt"), QString()},
        {QStringLiteral("Ded_rzda.txt"), QStringLiteral("DED_RZDA.TXT")},
        {QStringLiteral("Des_orcd.txt"), QStringLiteral("DES_ORCD.TXT")},
        {QStringLiteral("Des_rzda.txt"), QStringLiteral("DES_RZDA.TXT")},
        {QStringLiteral("Dfs_orcd.txt"), QStringLiteral("DFS_ORCD.TXT")},
        {QStringLiteral("Dfs_rzda.txt"), QStringLiteral("DFS_RZDA.TXT")},
        {QStringLiteral("Dpr_orcd.txt"), QString()},
        {QStringLiteral("Dpr_rzda.txt"), QString()},
        {QStringLiteral("Dso_orcd.txt"), QStringLiteral("DSO_ORCD.TXT")},
        {QStringLiteral("Dsa_orcd.txt"), QStringLiteral("DSA_ORCD.TXT")},
        {QStringLiteral("Rec_orcd.txt"), QStringLiteral("REC_ORCD.TXT")},
        {QStringLiteral("Rec_rzda.txt"), QStringLiteral("REC_RZDA.TXT")},
    };
    return caixas;
}

// Positions 4 and 7 hold the dots of the stored code and are skipped: 1112.04.31 becomes
// 1.1.1.2.04.31. A shorter code raises no error, since mid() past the end yields nothing; the dots
// remain, and an empty code comes out as five dots.
QString CodigoReceitaLRF(const QString& codre)
{
    // Kept as 9999.99.99: the four digits one by one, then the two pairs.
    QString r;
    for (int i = 0; i < 4; ++i)
        r += codre.mid(i, 1) + QLatin1Char('.');
    return r + codre.mid(5, 2) + QLatin1Char('.') + codre.mid(8, 2);
}

// With a comma as separator, 1234.5 becomes 1234,50 and NULL becomes 0,00. No thousands separator
// is put in, so the point replaced is the decimal one.
QString ValorLRF(const fb::Value& valor, QChar separador)
{
    const ::Decimal d = valor.isNull() ? ::Decimal() : valor.toDecimal();
    QString t = d.toString(2);
    if (separador != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), separador);
    return t;
}

namespace {

// Builds a statement piece by piece, its '?' values in the order of the text.
class Montagem
{
public:
    explicit Montagem(const QList<int>& entidades) : m_entidades(entidades) {}

    // The text goes into the statement as it is, so it must be SQL from this program. A '?'
    // written here by hand would have no value behind it and would shift the ones that follow.
    Montagem& operator<<(const QString& texto)
    {
        m_sql += texto;
        return *this;
    }
    // A date goes as a bound value.
    Montagem& operator<<(const QDate& d)
    {
        // Marker and value are added together; this keeps the n-th '?' matched to the n-th
        // parameter.
        m_sql += QStringLiteral("?");
        m_parametros << fb::Value(d);
        return *this;
    }
    // The checked entities over the alias's EMPRESA (nothing when none is checked).
    Montagem& restricao(const QString& alias)
    {
        // An empty list must add nothing, because IN () is not valid SQL. For entities 3 and 7 and
        // alias S the text added is " AND S.EMPRESA IN (?, ?)", with 3 and 7 bound. It starts with
        // AND, so a WHERE condition must already stand before it.
        if (!m_entidades.isEmpty()) {
            QStringList marcas;
            for (int e : m_entidades) {
                marcas << QStringLiteral("?");
                m_parametros << fb::Value(e);
            }
            m_sql += QStringLiteral(" AND %1.EMPRESA IN (%2)").arg(alias, marcas.join(QStringLiteral(", ")));
        }
        return *this;
    }

    // Text and values are copied out, so the result stays valid after the builder is gone.
    ConsultaLRF consulta(std::function<QString(const QList<fb::Value>&, QChar)> linha) const
    {
        return {m_sql, m_parametros, std::move(linha)};
    }

private:
    QString m_sql;
    QList<fb::Value> m_parametros;
    // Held by reference: the caller's list must outlive the builder. Each call of restricao binds
    // the whole list again, since every subquery has markers of its own.
    const QList<int>& m_entidades;
};

// How a column becomes its field.
enum class Campo { Texto, Receita, Valor };

std::function<QString(const QList<fb::Value>&, QChar)> linhaDe(QList<Campo> campos)
{
    return [campos](const QList<fb::Value>& linha, QChar separador) -> QString {
        QString r;
        for (int i = 0; i < campos.size(); ++i) {
            // The row must have at least as many columns as campos has entries; columns beyond
            // that would be ignored.
            const fb::Value& v = linha.at(i);
            switch (campos.at(i)) {
            case Campo::Texto:
                r += v.toStringOrEmpty();
                break;
            case Campo::Receita:
                r += CodigoReceitaLRF(v.toStringOrEmpty());
                break;
            case Campo::Valor:
                r += ValorLRF(v, separador);
                break;
            }
            r += QLatin1Char(';');
        }
        return r;
    };
}

// ---- The sums the execution files share ----------------------------------------------

// The revenue sheets with the code `chave` within the checked entities.
void fichasReceita(Montagem& m, const QString& chave)
{
    // chave is not a value but the name of a column in the outer query, such as S.CODRE. It ties
    // the subquery to the current outer row, so the outer alias must not be S2.
    m << QStringLiteral("(SELECT S2.FICHA FROM RECDIS S2 WHERE S2.CODRE = ") << chave;
    m.restricao(QStringLiteral("S2")) << QStringLiteral(")");
}

// Collected revenue of one code between two dates, both included. The values are bound as
// entities, inicio, fim, in the order of the markers.
void arrecadado(Montagem& m, const QString& chave, const QDate& inicio, const QDate& fim)
{
    // SUM over no rows is NULL; COALESCE makes it zero so that the callers can negate it or add to
    // it.
    m << QStringLiteral("COALESCE((SELECT SUM(C.VAREC) FROM RECEIT C WHERE C.FICHA IN ");
    fichasReceita(m, chave);
    m << QStringLiteral(" AND C.DTLAN BETWEEN ") << inicio << QStringLiteral(" AND ") << fim;
    m << QStringLiteral("), 0)");
}

// There is no lower date, so this is the running total of the forecast changes up to fim. The
// callers add the original forecast, TOTOR, themselves.
void previsaoAte(Montagem& m, const QString& chave, const QDate& fim)
{
    m << QStringLiteral("COALESCE((SELECT SUM(A.VALOR) FROM RECALP A WHERE A.FICHA IN ");
    fichasReceita(m, chave);
    m << QStringLiteral(" AND A.DTLAN <= ") << fim;
    m << QStringLiteral("), 0)");
}

// The expense sheets (alias D2) satisfying `condicao` within the checked entities.
void fichasDespesa(Montagem& m, const QString& condicao)
{
    // condicao is SQL over the alias D2, and the entity filter is joined to it with AND. A
    // condition containing OR must therefore bring its own parentheses, as prefixos does.
    m << QStringLiteral("(SELECT D2.FICHA FROM DESDIS D2 WHERE ") << condicao;
    m.restricao(QStringLiteral("D2")) << QStringLiteral(")");
}

// Committed expense by commitment date, both ends included. DESPES has the alias E, so condicao
// may name D2 and the outer query but must not rely on E.
void empenhado(Montagem& m, const QString& condicao, const QDate& inicio, const QDate& fim)
{
    m << QStringLiteral("COALESCE((SELECT SUM(E.VADEM) FROM DESPES E WHERE E.FICHA IN ");
    fichasDespesa(m, condicao);
    m << QStringLiteral(" AND E.DATAE BETWEEN ") << inicio << QStringLiteral(" AND ") << fim;
    m << QStringLiteral("), 0)");
}

// condicaoEmpenho: a further condition on the commitment (alias E).
void liquidado(Montagem& m, const QString& condicao, const QDate& inicio, const QDate& fim,
               const QString& condicaoEmpenho = QString())
{
    // Here the dates stand before the sheets in the text, so they are bound first: inicio, fim,
    // then the entities.
    m << QStringLiteral("COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.DATAE BETWEEN ") << inicio
      << QStringLiteral(" AND ") << fim;
    // EXISTS checks the commitment without joining it, so a row of VIEWLIQ is summed once however
    // many rows of DESPES match.
    m << QStringLiteral(" AND EXISTS (SELECT 1 FROM DESPES E WHERE E.PKEMP = L.PKEMP");
    m << QStringLiteral(" AND E.FICHA IN ");
    fichasDespesa(m, condicao);
    if (!condicaoEmpenho.isEmpty())
        m << QStringLiteral(" AND ") << condicaoEmpenho;
    // The first parenthesis closes EXISTS, the second the summing select.
    m << QStringLiteral(")), 0)");
}

// Allocation changes in [inicio, fim]; from the start of time when inicio is invalid.
void alteracoes(Montagem& m, const QString& condicao, const QDate& inicio, const QDate& fim)
{
    m << QStringLiteral("COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z WHERE Z.FICHA IN ");
    fichasDespesa(m, condicao);
    // DFS_RZDA passes no start and gets the running total up to fim. DES_RZDA and DSA_ORCD pass
    // the bounds of a month and get the changes of that month alone.
    if (inicio.isValid())
        m << QStringLiteral(" AND Z.DTLAN BETWEEN ") << inicio << QStringLiteral(" AND ") << fim;
    else
        m << QStringLiteral(" AND Z.DTLAN <= ") << fim;
    m << QStringLiteral("), 0)");
}

// The health groups: code written and category prefixes (function 10 throughout).
struct GrupoSaude
{
    // Four characters at most, because the statement casts it to VARCHAR(4).
    const char* codigo;
    QStringList prefixos;
};

const QList<GrupoSaude>& GruposSaude()
{
    // No prefix here begins another, so a sheet's category falls into one group at most. A new
    // prefix that overlapped an old one would count the same sheet twice.
    static const QList<GrupoSaude> grupos = {
        {"1.11", {"3.1.90.04", "3.1.90.07", "3.1.90.09", "3.1.90.11", "3.1.90.12", "3.1.90.13", "3.1.90.14"}},
        {"1.12", {"3.1.90.01"}},
        {"1.13", {"3.1.90.03"}},
        {"1.20", {"3.1.90.16", "3.1.90.17", "3.1.90.34"}},
        {"1.30", {"3.2.90"}},
        {"2.10", {"4.4"}},
        {"2.20", {"4.5"}},
        {"2.30", {"4.6"}},
    };
    return grupos;
}

// "(X.CATEC STARTING WITH '3.1.90.01' OR ...)": the prefixes are the program's own constants.
QString prefixos(const QString& coluna, const QStringList& lista)
{
    QStringList partes;
    for (const QString& p : lista)
        partes << QStringLiteral("%1 STARTING WITH '%2'").arg(coluna, p);
    // The outer parentheses keep the ORs together. Without them the AND before and after would
    // bind to the first and last prefix alone, and the function and entity filters would not cover
    // the rest. The list must not be empty, or the text would be "()".
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString condicaoSaude(const GrupoSaude& g)
{
    // Written over D2, so the same text serves fichasDespesa and the direct sum in dotacaoSaude.
    return QStringLiteral("D2.FUNCAO = '10' AND ") + prefixos(QStringLiteral("D2.CATEC"), g.prefixos);
}

void dotacaoSaude(Montagem& m, const GrupoSaude& g)
{
    // The allocation as first recorded on the sheets, with no dates; changes are added by the
    // caller through alteracoes.
    m << QStringLiteral("COALESCE((SELECT SUM(D2.DOTAC) FROM DESDIS D2 WHERE ") << condicaoSaude(g);
    m.restricao(QStringLiteral("D2")) << QStringLiteral("), 0)");
}

} // namespace

ConsultaLRF ConsultaArquivoLRF(const QString& arquivo, const PeriodoLRF& p, const QList<int>& entidades)
{
    Montagem m(entidades);
    // File names are matched whatever their case. The period is used by the three RZDA files and
    // DSA_ORCD; the others depend on the entities alone.
    const QString nome = arquivo.toUpper();
    if (nome == QLatin1String("DED_ORCD.TXT")) {
        // The sign is reversed, so a deduction stored as -250.00 is written as 250,00. Rows are
        // not grouped: a code with several sheets gives several lines, ordered by FICHA.
        m << QStringLiteral("SELECT R.CODRE, -COALESCE(R.TOTOR, 0) FROM RECORC R WHERE R.CODRE STARTING WITH '97'");
        m.restricao(QStringLiteral("R")) << QStringLiteral(" ORDER BY R.CODRE, R.FICHA");
        return m.consulta(linhaDe({Campo::Receita, Campo::Valor}));
    }
    if (nome == QLatin1String("DED_RZDA.TXT")) {
        const QString k = QStringLiteral("S.CODRE");
        m << QStringLiteral("SELECT S.CODRE, -");
        arrecadado(m, k, p.inicioMes1, p.fimMes1);
        // The forecast is the original amount plus all changes up to the month's end, negated as a
        // whole: -1000 with changes of -200 is written as 1200,00. TOTOR needs its own COALESCE,
        // since NULL plus a number is NULL and would lose the changes.
        m << QStringLiteral(", -(COALESCE(S.TOTOR, 0) + ");
        previsaoAte(m, k, p.fimMes1);
        m << QStringLiteral("), -");
        arrecadado(m, k, p.inicioMes2, p.fimMes2);
        m << QStringLiteral(", -(COALESCE(S.TOTOR, 0) + ");
        previsaoAte(m, k, p.fimMes2);
        m << QStringLiteral(") FROM RECDIS S WHERE S.CODRE STARTING WITH '97'");
        m.restricao(QStringLiteral("S")) << QStringLiteral(" ORDER BY S.CODRE, S.FICHA");
        return m.consulta(linhaDe({Campo::Receita, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor}));
    }
    if (nome == QLatin1String("DES_ORCD.TXT")) {
        m << QStringLiteral("SELECT D.CATEC, SUM(D.DOTAC) FROM DESDIS D WHERE D.CATEC IS NOT NULL");
        m.restricao(QStringLiteral("D")) << QStringLiteral(" GROUP BY D.CATEC ORDER BY D.CATEC");
        return m.consulta(linhaDe({Campo::Texto, Campo::Valor}));
    }
    if (nome == QLatin1String("DES_RZDA.TXT")) {
        // A plain = does not match NULL with NULL, so a line for sheets without a category would
        // show zeros. IS NOT DISTINCT FROM treats two NULLs as equal.
        const QString c = QStringLiteral("D2.CATEC IS NOT DISTINCT FROM G.CATEC");
        m << QStringLiteral("SELECT G.CATEC, ");
        empenhado(m, c, p.inicioMes1, p.fimMes1);
        m << QStringLiteral(", ");
        empenhado(m, c, p.inicioMes2, p.fimMes2);
        m << QStringLiteral(", ");
        liquidado(m, c, p.inicioMes1, p.fimMes1);
        m << QStringLiteral(", ");
        liquidado(m, c, p.inicioMes2, p.fimMes2);
        m << QStringLiteral(", ");
        alteracoes(m, c, p.inicioMes1, p.fimMes1);
        m << QStringLiteral(", ");
        alteracoes(m, c, p.inicioMes2, p.fimMes2);
        // The inner select fixes the lines, one per category; the six sums are then worked out for
        // each G row.
        m << QStringLiteral(" FROM (SELECT DISTINCT D.CATEC FROM DESDIS D WHERE D.EXTRA = 'N'");
        m.restricao(QStringLiteral("D")) << QStringLiteral(") G ORDER BY G.CATEC");
        return m.consulta(
            linhaDe({Campo::Texto, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor}));
    }
    if (nome == QLatin1String("DFS_ORCD.TXT")) {
        m << QStringLiteral("SELECT D.FUNCAO, D.SUBFUNCAO, SUM(D.DOTAC) FROM DESDIS D WHERE D.EXTRA = 'N'");
        m.restricao(QStringLiteral("D")) << QStringLiteral(" GROUP BY D.FUNCAO, D.SUBFUNCAO ORDER BY D.FUNCAO, D.SUBFUNCAO");
        return m.consulta(linhaDe({Campo::Texto, Campo::Texto, Campo::Valor}));
    }
    if (nome == QLatin1String("DFS_RZDA.TXT")) {
        const QString c
            = QStringLiteral("D2.FUNCAO IS NOT DISTINCT FROM G.FUNCAO AND D2.SUBFUNCAO IS NOT DISTINCT FROM G.SUBFUNCAO");
        m << QStringLiteral("SELECT G.FUNCAO, G.SUBFUNCAO, ");
        // Each month gives three amounts: committed, liquidated and the allocation as it stands at
        // the month's end. The column list at the end of this branch repeats that group twice.
        for (const auto& [inicio, fim] : {std::pair(p.inicioMes1, p.fimMes1), std::pair(p.inicioMes2, p.fimMes2)}) {
            empenhado(m, c, inicio, fim);
            m << QStringLiteral(", ");
            liquidado(m, c, inicio, fim);
            m << QStringLiteral(", COALESCE(G.DOTAC, 0) + ");
            // The invalid date asks for changes from the beginning. An allocation of 1000 with
            // +200 in the first month and -50 in the second shows 1200, then 1150.
            alteracoes(m, c, QDate(), fim);
            // The comma separates the two months; one after the second would stand before FROM and
            // break the statement.
            if (inicio == p.inicioMes1)
                m << QStringLiteral(", ");
        }
        m << QStringLiteral(" FROM (SELECT D.FUNCAO, D.SUBFUNCAO, SUM(D.DOTAC) AS DOTAC FROM DESDIS D WHERE D.EXTRA = 'N'");
        m.restricao(QStringLiteral("D")) << QStringLiteral(" GROUP BY D.FUNCAO, D.SUBFUNCAO) G ORDER BY G.FUNCAO, G.SUBFUNCAO");
        return m.consulta(linhaDe({Campo::Texto, Campo::Texto, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor,
                                   Campo::Valor, Campo::Valor}));
    }
    if (nome == QLatin1String("DSO_ORCD.TXT") || nome == QLatin1String("DSA_ORCD.TXT")) {
        // Eight lines whatever matches: one single-row select per group.
        const bool execucao = nome == QLatin1String("DSA_ORCD.TXT");
        bool primeiro = true;
        for (const GrupoSaude& g : GruposSaude()) {
            // UNION ALL goes between the selects, so the first group gets none.
            if (!primeiro)
                m << QStringLiteral(" UNION ALL ");
            primeiro = false;
            // The cast gives the code column the same type in all the selects joined by the union.
            m << QStringLiteral("SELECT CAST('%1' AS VARCHAR(4)), ").arg(QLatin1String(g.codigo));
            if (!execucao) {
                dotacaoSaude(m, g);
            } else {
                const QString c = condicaoSaude(g);
                liquidado(m, c, p.inicioMes1, p.fimMes1);
                m << QStringLiteral(", ");
                dotacaoSaude(m, g);
                m << QStringLiteral(" + ");
                alteracoes(m, c, p.inicioMes1, p.fimMes1);
                m << QStringLiteral(", ");
                // Group 1.20 in the second month tests the commitment's own category
                // (the function still on the sheet), as the report has always done.
                if (QLatin1String(g.codigo) == QLatin1String("1.20"))
                    liquidado(m, QStringLiteral("D2.FUNCAO = '10'"), p.inicioMes2, p.fimMes2,
                              prefixos(QStringLiteral("E.CATEC"), g.prefixos));
                else
                    liquidado(m, c, p.inicioMes2, p.fimMes2);
                m << QStringLiteral(", ");
                dotacaoSaude(m, g);
                m << QStringLiteral(" + ");
                alteracoes(m, c, p.inicioMes2, p.fimMes2);
            }
            // RDB$DATABASE is Firebird's system table with a single row, so a group without any
            // sheet still gives its line, with zeros from the COALESCE sums.
            m << QStringLiteral(" FROM RDB$DATABASE");
        }
        if (execucao)
            return m.consulta(linhaDe({Campo::Texto, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor}));
        return m.consulta(linhaDe({Campo::Texto, Campo::Valor}));
    }
    if (nome == QLatin1String("REC_ORCD.TXT")) {
        // Codes beginning with 9 are left out. So is a NULL code, because NOT applied to an
        // unknown result is still unknown.
        m << QStringLiteral("SELECT S.CODRE, SUM(S.TOTOR) FROM RECDIS S WHERE NOT (S.CODRE STARTING WITH '9')");
        m.restricao(QStringLiteral("S")) << QStringLiteral(" GROUP BY S.CODRE ORDER BY S.CODRE");
        return m.consulta(linhaDe({Campo::Receita, Campo::Valor}));
    }
    if (nome == QLatin1String("REC_RZDA.TXT")) {
        const QString k = QStringLiteral("G.CODRE");
        m << QStringLiteral("SELECT G.CODRE, ");
        arrecadado(m, k, p.inicioMes1, p.fimMes1);
        m << QStringLiteral(", COALESCE(G.TOTOR, 0) + ");
        previsaoAte(m, k, p.fimMes1);
        m << QStringLiteral(", ");
        arrecadado(m, k, p.inicioMes2, p.fimMes2);
        m << QStringLiteral(", COALESCE(G.TOTOR, 0) + ");
        previsaoAte(m, k, p.fimMes2);
        // Grouping first gives one row per code. The sums above look the code up through G.CODRE,
        // and TOTOR is already the total of its sheets.
        m << QStringLiteral(" FROM (SELECT S.CODRE, SUM(S.TOTOR) AS TOTOR FROM RECDIS S "
                            "WHERE NOT (S.CODRE STARTING WITH '9')");
        m.restricao(QStringLiteral("S")) << QStringLiteral(" GROUP BY S.CODRE) G ORDER BY G.CODRE");
        return m.consulta(linhaDe({Campo::Receita, Campo::Valor, Campo::Valor, Campo::Valor, Campo::Valor}));
    }
    // An unknown name gives an empty statement and no line function, so the result must not be
    // run. The names in CaixasLRF all have a branch above.
    return {};
}

namespace {

// For the log alone: the statement itself receives the typed values, so the date format chosen
// here has no effect on the query.
QString textoParametros(const QList<fb::Value>& parametros)
{
    QStringList t;
    for (const fb::Value& v : parametros)
        t << (v.kind() == fb::Value::Kind::Date ? v.toDate().toString(QStringLiteral("dd.MM.yyyy")) : v.toString());
    return t.join(QStringLiteral(", "));
}

} // namespace

bool TGeradorLRF::GerarArquivo(const QString& nome, const ConsultaLRF& consulta, const QString& pasta, QString* erro)
{
    // Logged before it runs, so a statement that fails can still be read in the log.
    if (sql) {
        QString texto
            = QStringLiteral("\n-- ############ ") + nome.toUpper() + QStringLiteral(") ############\n\n") + consulta.sql;
        if (!consulta.parametros.isEmpty())
            texto += QStringLiteral("\n-- valores: ") + textoParametros(consulta.parametros);
        sql(texto);
    }
    // All rows are read before the file is opened. A failed query therefore touches nothing in the
    // folder, and the total is known for the progress calls, at the cost of holding the whole
    // result in memory.
    QList<QList<fb::Value>> linhas;
    try {
        // the connection's partition, kept by the unit of work (the values bound in order)
        linhas = m_conexao->emTrabalho([&](app::UnidadeTrabalho& u) { return u.linhas(consulta.sql, consulta.parametros); });
    } catch (const std::exception& e) {
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    // Zero of the total comes first, so the window can reset its bar even when there are no rows.
    // An empty result still produces a file, with no lines, and counts as created.
    if (registros)
        registros(0, int(linhas.size()));

    // Folder typed with or without its final separator.
    const QString caminho = QDir(pasta).filePath(nome);
    gravacao::ArquivoAtomico arquivo(caminho);
    if (!arquivo.Abrir(erro))
        return false;
    for (int i = 0; i < linhas.size(); ++i) {
        if (registros)
            registros(i + 1, int(linhas.size()));
        QString linha;
        try {
            // Turning a row into text may throw as well; the catch makes that an ordinary failure
            // of this file, so the run is not broken off.
            linha = consulta.linha(linhas.at(i), separadorDecimal);
        } catch (const std::exception& e) {
            if (erro)
                *erro = QString::fromUtf8(e.what());
            // The partial content must be dropped before returning, or the earlier file could not
            // be left as it was.
            arquivo.Descartar();
            return false;
        }
        if (!arquivo.Escrever(cp1252::encode(linha) + QByteArrayLiteral("\r\n"), erro)) {
            arquivo.Descartar();
            return false;
        }
    }
    // Success is decided here: the lines written so far count for nothing if this last step fails.
    return arquivo.Concluir(erro);
}

TGeradorLRF::Resultado TGeradorLRF::Gerar(const QStringList& caixasMarcadas, int bimestre, int ano,
                                          const QList<int>& entidades, const QString& pasta)
{
    Resultado r;
    // An invalid bimester is not refused here; the caller has to check it before the run.
    const PeriodoLRF periodo = PeriodoLRF::DoBimestre(bimestre, ano);
    for (const CaixaLRF& caixa : CaixasLRF()) {
        // The loop follows the table and not the list received, so the order of the checked
        // captions does not matter, a repeated one writes its file once, and an unknown one is
        // ignored.
        if (!caixasMarcadas.contains(caixa.legenda))
            continue;
        // A box without a file adds to neither count but still moves the progress below.
        if (!caixa.semArquivo()) {
            // Declared inside the loop, so the reason for one failure cannot show up under the
            // next file.
            QString erro;
            if (GerarArquivo(caixa.arquivo, ConsultaArquivoLRF(caixa.arquivo, periodo, entidades), pasta, &erro)) {
                ++r.criados;
                if (mensagem)
                    mensagem(QStringLiteral("Arquivo ") + caixa.arquivo + QStringLiteral(" criado com sucesso!"));
            } else {
                ++r.falhas;
                if (mensagem) {
                    mensagem(QStringLiteral("==> ERRO NA CRIAÇÃO DO ARQUIVO:  ") + caixa.arquivo);
                    if (!erro.isEmpty())
                        mensagem(QStringLiteral("    ") + erro);
                }
            }
        }
        // Called for a checked box whether it succeeded, failed or had no file, so the window can
        // set its maximum to the number of boxes checked.
        if (avancaArquivo)
            avancaArquivo();
    }
    // The summary is sent even when nothing was checked; both counts are then zero.
    if (mensagem) {
        mensagem(QStringLiteral(".: Finalizei :."));
        mensagem(QString::number(r.criados) + QStringLiteral(" arquivo(s) criado(s) com sucesso!"));
        mensagem(QString::number(r.falhas) + QStringLiteral(" arquivo(s) NÃO CRIADO(S) por algum ERRO!"));
    }
    return r;
}

} // namespace orvek::tools
