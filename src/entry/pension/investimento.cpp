/*
 * Normalises investment numbers and quota texts, builds the list search and guards or adjusts rows
 * in the database. The text half needs no connection: ConfereInvestimento rests on
 * ValidaNumeroInvest, and QuotaNumero reads back the comma form that FormataQuota produces. The
 * database half works through the caller's connection: the two refusal functions share one child
 * lookup and delete nothing themselves, while the renaming of bond types does its reading and
 * writing inside a single Grava call. Refusals come back as values (a state, an empty optional, a
 * message), so the caller decides what to show.
 */
#include "entry/pension/investimento.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

#include <QHash>

#include <QRegularExpression>

#include <cstdio>
#include <exception>
#include <cstdlib>

namespace orvek::entry {

namespace {

// Digits are joined across whatever lies between them: "1__2" gives "12".
QString digitos(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit())
            d.append(c);
    return d;
}

// The digits of a part, zeros on the left, its last `largura` kept.
QString parte(const QString& s, int largura)
{
    // rightJustified pads but does not shorten, so right() does the cutting: at width 5, "123"
    // gives "00123" and "1234567" gives "34567".
    return digitos(s).rightJustified(largura, QLatin1Char('0')).right(largura);
}

} // namespace

// Three outcomes: no digit anywhere leaves the default SemDigitos, so a caller can tell an
// untouched edit from a wrong one; a failed check gives Invalido with numero empty; Valido alone
// fills numero.
NumeroInvest ValidaNumeroInvest(const QString& texto, bool aceitaZeros)
{
    NumeroInvest r;
    if (digitos(texto).isEmpty())
        return r;
    r.estado = NumeroInvest::Invalido;
    QString t = texto;
    // Spaces go before the count but "_" stays, so an edit's unfilled positions must arrive as
    // "_": "123__/2024" has ten characters, while "123  /2024" shrinks to eight and is refused.
    t.remove(QLatin1Char(' '));
    if (t.size() != 10)
        return r;
    const int barra = t.indexOf(QLatin1Char('/'));
    const QString a = barra < 0 ? t : t.left(barra);
    // Without a slash the second part is empty, and the digit check that follows refuses the text.
    const QString b = barra < 0 ? QString() : t.mid(barra + 1);
    if (digitos(a).isEmpty() || digitos(b).isEmpty())
        return r;
    // The zero check looks at the part after padding and cutting, so "1200000/24" is refused as
    // well: its last five digits are "00000". The second part has no such check, and "00001/0000"
    // is valid.
    const QString numero = parte(a, 5);
    if (numero == QLatin1String("00000") && !aceitaZeros)
        return r;
    r.estado = NumeroInvest::Valido;
    r.numero = numero + QLatin1Char('/') + parte(b, 4);
    return r;
}

std::optional<FaltaInvestimento> ConfereInvestimento(const QString& numeroMostrado, const QString& tipo,
                                                     const QString& fundo, const QString& financeira)
{
    const NumeroInvest n = ValidaNumeroInvest(numeroMostrado, false);
    if (n.estado == NumeroInvest::SemDigitos)
        return FaltaInvestimento{QStringLiteral("NUM_INVEST"), QStringLiteral("Campo Numero do Investimento Obrigatório!")};
    if (n.estado == NumeroInvest::Invalido)
        return FaltaInvestimento{QStringLiteral("NUM_INVEST"), QStringLiteral("Campo Numero do Investimento Inválido!")};
    // The order of this list decides which field is reported when several are blank, since the
    // loop returns at the first. A value made of spaces counts as blank.
    const QList<std::tuple<QString, QString, const char*>> obrigatorios{
        {QStringLiteral("TIPO"), tipo, "Campo Tipo de Investimento Obrigatório!"},
        {QStringLiteral("CODIF_FUNDO"), fundo, "Campo CNPJ Fundo Obrigatório!"},
        {QStringLiteral("CODIF_FINAN"), financeira, "Campo CNPJ Instit. Financeira Obrigatório!"}};
    for (const auto& [campo, valor, mensagem] : obrigatorios)
        if (valor.trimmed().isEmpty())
            return FaltaInvestimento{campo, QString::fromUtf8(mensagem)};
    return std::nullopt;
}

// Callers must tell two empty results apart: an optional holding an empty string means no quota
// was typed, while nullopt means the text was refused.
std::optional<QString> FormataQuota(const QString& texto, const QLocale& local)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return QString();
    // The stored form itself (shown again when a movement is edited) reads the same under any
    // locale: ten decimals after a comma, no grouping.
    static const QRegularExpression guardada(QStringLiteral("^[+-]?\\d+,\\d{10}$"));
    // This test has to precede the locale's reading: under en_US the comma of "1234,5000000000" is
    // a misplaced group separator and the text would be refused. A match is returned without
    // conversion, so its digits are not rounded again.
    if (guardada.match(t).hasMatch())
        return t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    // Otherwise the locale's own reading decides what is a number (grouping in its places), so
    // that a separator of the other convention is refused instead of silently moving the point.
    bool ok = false;
    local.toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    // Grouping goes first, then the decimal mark changes: in pt_BR "1.234,5" becomes "1234,5" and
    // then "1234.5". In the opposite order the new point would be removed as grouping, leaving
    // "12345".
    t.remove(local.groupSeparator());
    t.replace(local.decimalPoint(), QStringLiteral("."));
    // The locale's reading also accepts exponents, so "1e3" gets this far; the pattern limits the
    // text to a sign, digits and one point.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!numero.match(t).hasMatch())
        return std::nullopt;
    // ten decimals with the precision of the extended type, as the quota's column has always held
    const long double v = std::strtold(t.toLatin1().constData(), nullptr);
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.10Lf", v);
    QString r = QString::fromLatin1(buf);
    // A tiny negative such as "-0,00000000001" rounds to zero but keeps its sign; the minus is
    // dropped so that it is stored as plain zero.
    if (r == QLatin1String("-0.0000000000"))
        r.remove(0, 1);
    r.replace(QLatin1Char('.'), QLatin1Char(','));
    return r;
}

QString MensagemQuotaInvalida(const QString& texto)
{
    return QStringLiteral("'%1' não é um valor numérico válido.").arg(texto);
}

std::optional<double> QuotaNumero(const QString& texto)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // The text must be in the comma form, because points are taken as grouping: "1.234,5" becomes
    // "1234,5", then "1234.5". Dropping them after the replacement would lose the decimal point
    // too.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The predicate copies what it needs, so it may outlive the arguments. With no column or a blank
// value it filters by entity alone; a row whose entity is null is never shown.
std::function<bool(const app::DsRowView&)> FiltroInvestimentos(int entidade, const QString& campo, const QString& tipo,
                                                               const QString& valor)
{
    const QString procura = valor.trimmed();
    if (campo.isEmpty() || procura.isEmpty())
        return [entidade](const app::DsRowView& r) {
            const fb::Value e = r.value(QStringLiteral("ENTIDADE"));
            return !e.isNull() && e.toInt64() == entidade;
        };
    bool numerico = false;
    // Parsed once here rather than per row. When it fails, as for "7'", an "I" search matches no
    // row instead of falling back to the whole entity.
    const qint64 n = procura.toLongLong(&numerico);
    const bool inteiro = tipo == QLatin1String("I");
    return [=](const app::DsRowView& r) {
        const fb::Value e = r.value(QStringLiteral("ENTIDADE"));
        if (e.isNull() || e.toInt64() != entidade)
            return false;
        const fb::Value v = r.value(campo);
        if (v.isNull())
            return false;
        if (inteiro)
            return numerico && v.toInt64() == n;
        return v.toStringOrEmpty().contains(procura, Qt::CaseInsensitive);
    };
}

namespace {

struct Filho
{
    const char* sql; // :CODIGO is the master's code
    const char* mensagem;
};

// Runs the queries in list order and stops at the first that finds a row, so that order ranks the
// messages. A null code has no children to look for and returns empty without querying.
QString primeiroFilho(app::TFDConnection& conn, const fb::Value& codigo, std::initializer_list<Filho> filhos)
{
    if (codigo.isNull())
        return QString();
    for (const Filho& f : filhos) {
        app::TFDQuery q(&conn);
        q.setSQL(QLatin1String(f.sql));
        q.setParam(QStringLiteral("CODIGO"), codigo);
        q.open();
        if (!q.eof())
            return QString::fromUtf8(f.mensagem);
    }
    return QString();
}

} // namespace

QString RecusaExclusaoInvestimento(app::TFDConnection& conn, const fb::Value& codigo)
{
    return primeiroFilho(conn, codigo,
                         {{"SELECT FIRST 1 1 AS HA FROM ZOVEV_INVEST_MOV WHERE CODIGOINVEST = :CODIGO",
                           "Exclua antes as movimentações envolvidas para excluir o principal!"},
                          {"SELECT FIRST 1 1 AS HA FROM ZOVEV_INVEST_DOC WHERE CODIGOINVEST = :CODIGO",
                           "Exclua antes os documentos envolvidos para excluir o principal!"}});
}

QString RecusaExclusaoTitulo(app::TFDConnection& conn, const fb::Value& codigo)
{
    // A bond with all three kinds of children is refused for its movements first, then its
    // documents, then its custodians.
    return primeiroFilho(conn, codigo,
                         {{"SELECT FIRST 1 1 AS HA FROM ZOVEV_RPPS_TITULO_MOV WHERE CODIGOTITULO = :CODIGO",
                           "Exclua antes as movimentações envolvidas para excluir o principal!"},
                          {"SELECT FIRST 1 1 AS HA FROM ZOVEV_RPPS_TITULO_DOC WHERE CODIGOTITULO = :CODIGO",
                           "Exclua antes os documentos envolvidos para excluir o principal!"},
                          {"SELECT FIRST 1 1 AS HA FROM ZOVEV_RPPS_TITULO_CUSTO WHERE CODIGOTITULO = :CODIGO",
                           "Exclua antes os custodiantes envolvidos para excluir o principal!"}});
}

int AtualizaNomesTipoTitulo(app::TFDConnection& conn, const QList<QPair<int, QString>>& tipos)
{
    QHash<int, QString> nomes;
    // For a repeated code the first description wins. The cut to 100 comes before the comparison
    // below; otherwise a longer description would differ from its stored name on every run.
    for (const auto& [codigo, descricao] : tipos)
        if (!nomes.contains(codigo))
            nomes.insert(codigo, descricao.left(100));
    if (nomes.isEmpty())
        return 0;
    int renomeados = 0;
    // No dataset is passed: the whole job is the "antes" step.
    const app::ResultadoGravacao r = app::Grava(
        conn, {}, {.antes = [&](orvek::app::UnidadeTrabalho&) {
            app::TFDQuery bonds(&conn);
            bonds.setSQL(QStringLiteral("SELECT PK_ZOVEV_RPPS_TITULO, TIPOTITULO, TIPOTITULONOME FROM ZOVEV_RPPS_TITULO "
                                        "WHERE TIPOTITULO IS NOT NULL"));
            bonds.open();
            // Changes are gathered first and the reading query is closed before the updates, so
            // the table is not altered under an open cursor.
            QList<QPair<fb::Value, QString>> mudar;
            for (; !bonds.eof(); bonds.next()) {
                const auto n = nomes.constFind(int(bonds.value(QStringLiteral("TIPOTITULO")).toInt64()));
                // A null name compares as empty text, so it is filled in when the description is
                // not empty.
                if (n != nomes.constEnd() && bonds.value(QStringLiteral("TIPOTITULONOME")).toStringOrEmpty() != *n)
                    mudar.append({bonds.value(QStringLiteral("PK_ZOVEV_RPPS_TITULO")), *n});
            }
            bonds.close();
            for (const auto& [pk, nome] : mudar) {
                try {
                    app::TFDQuery q(&conn);
                    // Counts a bond only if the update touched a row; one deleted since the
                    // reading is not counted.
                    if (q.execSQL(
                            QStringLiteral("UPDATE ZOVEV_RPPS_TITULO SET TIPOTITULONOME = ? WHERE PK_ZOVEV_RPPS_TITULO = ?"),
                            {fb::Value(nome), pk})
                        > 0)
                        ++renomeados;
                } catch (const std::exception&) {
                    // a refused row keeps its old name; the others still change
                }
            }
            return true;
        }});
    // Errors outside the per-row catch, such as a failing SELECT, reach the caller as the original
    // exception when Grava hands them back. If it fails without one, the result is 0 whatever was
    // counted.
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    return r.ok ? renomeados : 0;
}

} // namespace orvek::entry
