// The SQL text of the accounting files with its bound values (TComandoSql built by
// `<<`), the same condition carried into an EXECUTE BLOCK as typed input parameters,
// and an entry number column read as a number.
#include "generation/escritores/contabil.h"

#include "generation/framework/errogeracao.h"
// ---- SQL text with its values ------------------------------------------------

TComandoSql& operator<<(TComandoSql& c, const QString& texto)
{
    c.sql += texto;
    return c;
}

// The value stays out of the text: a marker and its value are added together, so the n-th ? always
// matches the n-th entry of parametros.
TComandoSql& operator<<(TComandoSql& c, const ValorSql& valor)
{
    c.sql += QLatin1Char('?');
    c.parametros << valor.valor;
    return c;
}

TComandoSql& operator<<(TComandoSql& c, const TComandoSql& outro)
{
    // Text and values are both appended at the end, which keeps the markers of the joined command
    // in the order of its values.
    c.sql += outro.sql;
    c.parametros << outro.parametros;
    return c;
}

namespace {

// The block's declaration of a bound value's type.
QString tipoDoParametro(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
        return QStringLiteral("BIGINT");
    case QMetaType::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case QMetaType::Bool:
        return QStringLiteral("BOOLEAN");
    case QMetaType::QDate:
        return QStringLiteral("DATE");
    case QMetaType::QTime:
        return QStringLiteral("TIME");
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP");
    case QMetaType::UnknownType:
    case QMetaType::QString:
        // An empty or null value still declares length 1, since VARCHAR(0) is not valid; "8.13-22"
        // gives VARCHAR(7).
        return QStringLiteral("VARCHAR(%1)").arg(qMax<qsizetype>(1, valor.toString().size()));
    default:
        throw ErroGeracao(
            QStringLiteral("Valor de tipo %1 sem declaração no bloco SQL.").arg(QString::fromLatin1(valor.typeName())));
    }
}

// The length of the quoted text or comment at `i` (0 when none starts there).
qsizetype trechoCitado(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (sql.at(j) == c) {
                if (j + 1 < n && sql.at(j + 1) == c) { // a doubled quote stays inside
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        // An unclosed quote takes the rest of the text, so no ? after it counts as a marker.
        return n - i;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
        const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
        return (fim < 0 ? n : fim + 1) - i;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
        const qsizetype fim = sql.indexOf(QStringLiteral("*/"), i + 2);
        return (fim < 0 ? n : fim + 2) - i;
    }
    return 0;
}

} // namespace

// Copies the text in one pass, turning the k-th marker into :Pk and declaring "Pk type = ?" in the
// header. The header's markers keep the order of comando.parametros, so the same list binds to the
// block unchanged.
TBlocoSql BlocoComParametros(const TComandoSql& comando)
{
    TBlocoSql bloco;
    QStringList declaracoes;
    const QString& sql = comando.sql;
    // Room for growth: ":P999" is four characters longer than "?".
    bloco.sql.reserve(sql.size() + 4 * comando.parametros.size());
    for (qsizetype i = 0; i < sql.size();) {
        if (const qsizetype citado = trechoCitado(sql, i)) {
            bloco.sql += QStringView(sql).mid(i, citado);
            i += citado;
            continue;
        }
        if (sql.at(i) == QLatin1Char('?')) {
            // The declarations made so far double as the zero-based index of the next value; names
            // start at P1.
            const qsizetype k = declaracoes.size();
            if (k >= comando.parametros.size())
                throw ErroGeracao(QStringLiteral("O comando SQL tem mais marcadores que valores: %1").arg(sql));
            declaracoes << QStringLiteral("P%1 %2 = ?").arg(k + 1).arg(tipoDoParametro(comando.parametros.at(k)));
            bloco.sql += QStringLiteral(":P%1").arg(k + 1);
        } else {
            bloco.sql += sql.at(i);
        }
        ++i;
    }
    if (declaracoes.size() != comando.parametros.size())
        throw ErroGeracao(QStringLiteral("O comando SQL tem menos marcadores que valores: %1").arg(sql));
    // Without values the header stays empty, as an empty pair of parentheses is not valid there.
    if (!declaracoes.isEmpty())
        bloco.parametros = QLatin1Char('(') + declaracoes.join(QStringLiteral(", ")) + QLatin1Char(')');
    return bloco;
}

// Null, empty or all-blank numbers read as 0 and " 0100 " as 100, so 9 sorts before 10. Text that
// is not a number makes the engine's cast fail.
QString SeqSagresNumerico(const QString& alias)
{
    return QStringLiteral("CAST(COALESCE(NULLIF(TRIM(%1.SEQ_SAGRES), ''), '0') AS BIGINT)").arg(alias);
}
