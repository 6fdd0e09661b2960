/*
 * Turns one rule request into report lines. CalcularRegra builds a short-lived Calculo and picks a
 * rule method by code; that method composes SQL with its parameters, runs it through the
 * generation base and passes each formatted line to the callback. ATI08-1 totals the ledger by day
 * and then looks for entries matching the last amount, while CON75-7 and CON86 first list the
 * source and date pairs that had movement and then compare balances for each pair. Calculo holds
 * only references to the caller's objects, so no result carries over from one rule to another.
 */
#include "tools/validacoesdiario.h"

#include "generation/escritores/contabil.h"
#include "generation/framework/basegeracao.h"
#include "platform/decimal.h"

#include <QMap>

namespace orvek::tools {

namespace {

// Joins one STARTING WITH test per prefix with OR. The outer parentheses keep the alternatives
// together when a caller adds AND conditions after them. The list must not be empty, since "()" is
// not a valid condition, and the prefixes go into the text unescaped, so they have to be plain
// literals like the ones used here.
QString prefixos(const QString& coluna, const QStringList& lista)
{
    QStringList partes;
    for (const QString& p : lista)
        partes << QStringLiteral("%1 STARTING WITH '%2'").arg(coluna, p);
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// The fund source of a row: group "." code of three digits ("1.500").
const QString Fonte = QStringLiteral("COALESCE(A.FONGRUPO, '') || '.' || "
                                     "LPAD(COALESCE(NULLIF(TRIM(A.FONCODIGO), ''), '0'), 3, '0')");

::Decimal decimal(const QVariant& v)
{
    // A null amount counts as zero, and so does text that does not parse; neither stops the
    // report.
    if (v.isNull())
        return ::Decimal();
    return ::Decimal::parse(TextoDoValor(v)).value_or(::Decimal()).rescaled(2);
}

// Formats with two decimals and swaps the point for the chosen separator, so -150.25 becomes
// "-150,25" when the separator is a comma.
QString valor(const ::Decimal& d, QChar separador)
{
    QString t = d.toString(2);
    t.replace(QLatin1Char('.'), separador);
    return t;
}

// A value that holds no date gives an empty text, because an invalid QDate formats to nothing.
QString data(const QVariant& v)
{
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// The function arguments are kept by reference, so the caller must pass std::function objects that
// outlive this one. A lambda given straight to the constructor would be converted to a temporary
// that is gone before a rule method runs.
class Calculo
{
public:
    Calculo(IBaseGeracao& base, const PedidoValidacao& p, const std::function<QString(const QString&)>& particao,
            const std::function<void(const QString&)>& linha)
        : m_base(base), m_p(p), m_particao(particao), m_linha(linha)
    {
    }

    // Extra condition that limits an alias to one partition, or nothing when the caller gave no
    // function. The text is appended as it comes, so it has to start with a space and AND, as in "
    // AND B.DB = 1 ".
    QString part(const QString& alias) const { return m_particao ? m_particao(alias) : QString(); }
    void linha(const QString& t) const
    {
        if (m_linha)
            m_linha(t);
    }
    QString v(const ::Decimal& d) const { return valor(d, m_p.separadorDecimal); }

    // Rows of the entity joined with their chart account (alias B), within the partition.
    TComandoSql origem() const
    {
        // The partition is applied to both tables. If B were left open, an account present in two
        // partitions of the chart would match each ledger row twice and double the sums. The text
        // ends inside the WHERE clause, so callers continue it with AND.
        TComandoSql c;
        c << QStringLiteral(" FROM CONDIA_TCE A INNER JOIN CONPLA_TCE B ON B.BALCO = A.BALCO") + part(QStringLiteral("B"))
          << QStringLiteral(" WHERE A.UG = ") << ValorSql{m_p.entidade} << part(QStringLiteral("A"));
        return c;
    }

    TResultadoConsulta consultar(const TComandoSql& c) { return m_base.Consultar(c.sql, c.parametros); }

    void ati081()
    {
        // These prefixes cover both the control account and the asset accounts, so a credit on
        // 83231 and an equal debit on 1125 cancel out in a single debit minus credit sum. The same
        // condition is reused below to find the entries.
        const QString contas = prefixos(QStringLiteral("A.BALCO"),
                                        {QStringLiteral("83231"), QStringLiteral("1125"), QStringLiteral("121110401"),
                                         QStringLiteral("121110402"), QStringLiteral("121120401"),
                                         QStringLiteral("121130401"), QStringLiteral("1211404"), QStringLiteral("1211504")});
        TComandoSql dias;
        dias << QStringLiteral("SELECT A.DATAE, CAST(COALESCE(SUM(A.DEBIT), 0) - COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2)) "
                               "FROM CONDIA_TCE A WHERE A.UG = ")
             << ValorSql{m_p.entidade} << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{m_p.inicio}
             << QStringLiteral(" AND ") << ValorSql{m_p.fim} << QStringLiteral(" AND ") + contas << part(QStringLiteral("A"))
             << QStringLiteral(" GROUP BY 1 ORDER BY 1");
        // One row per day with movement, in date order; the loop relies on that order to leave the
        // latest day's amount in ultimo.
        const TResultadoConsulta r = consultar(dias);
        ::Decimal ultimo;
        for (const QList<QVariant>& l : r.linhas) {
            ultimo = decimal(l.value(1));
            linha(data(l.value(0)) + QStringLiteral(" Saldo até o dia: ") + v(ultimo));
        }
        // With no movement, or a last amount of zero, there is nothing to search for, and the
        // blank line and the heading are not written either.
        if (r.linhas.isEmpty() || ultimo.isZero())
            return;
        // DEBIT and CREDI are compared with a positive amount, so the sign is dropped: -150.25 is
        // searched as 150.25 in either column. The text sent to the query keeps the decimal point
        // whatever separator the user chose.
        const ::Decimal diferenca = ultimo.sign() < 0 ? -ultimo : ultimo;
        TComandoSql c;
        c << QStringLiteral("SELECT A.DATAE, A.SEQ_SAGRES, A.IE, A.BALCO, A.DEBIT, A.CREDI FROM CONDIA_TCE A WHERE A.UG = ")
          << ValorSql{m_p.entidade} << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{m_p.inicio}
          << QStringLiteral(" AND ") << ValorSql{m_p.fim} << QStringLiteral(" AND ") + contas
          << QStringLiteral(" AND (A.DEBIT = ") << ValorSql{diferenca.toString(2)} << QStringLiteral(" OR A.CREDI = ")
          << ValorSql{diferenca.toString(2)} << QStringLiteral(")") << part(QStringLiteral("A"))
          << QStringLiteral(" ORDER BY A.DATAE, A.SEQUENCIA");
        const TResultadoConsulta d = consultar(c);
        // The blank line sets the entries apart from the daily lines. The heading is written even
        // if no single entry has exactly that amount, as when the difference is the sum of several
        // entries.
        linha(QString());
        linha(QStringLiteral("Diferença encontrada nos lançamentos abaixo: "));
        for (const QList<QVariant>& l : d.linhas)
            linha(data(l.value(0)) + QStringLiteral(" - Controle: ") + TextoDoValor(l.value(1)) + QStringLiteral(" - IE: ")
                  + TextoDoValor(l.value(2)) + QStringLiteral(" - Conta Contabil: ") + TextoDoValor(l.value(3))
                  + QStringLiteral(" - Debito: ") + v(decimal(l.value(4))) + QStringLiteral(" - Credito: ")
                  + v(decimal(l.value(5))));
    }

    // A balance per source up to a date (from the start of the ledger).
    struct Lado
    {
        QString contas; // condition on A and B
        bool devedor;   // D-C, else C-D
    };

    // Returns the balances of all sources at once, keyed as in Fonte ("1.500"). Only the upper
    // date is limited, so entries from before the requested period count too. A source without
    // entries on this side is absent from the map, and callers read it with value(), which then
    // gives a default Decimal.
    QMap<QString, ::Decimal> saldos(const Lado& lado, const QVariant& ate)
    {
        TComandoSql c;
        c << QStringLiteral("SELECT ") + Fonte
                 + (lado.devedor
                        ? QStringLiteral(", CAST(COALESCE(SUM(A.DEBIT), 0) - COALESCE(SUM(A.CREDI), 0) AS DECIMAL(18,2))")
                        : QStringLiteral(", CAST(COALESCE(SUM(A.CREDI), 0) - COALESCE(SUM(A.DEBIT), 0) AS DECIMAL(18,2))"))
          << origem() << QStringLiteral(" AND A.DATAE <= ") << ValorSql{ate} << QStringLiteral(" AND ") + lado.contas
          << QStringLiteral(" GROUP BY 1");
        QMap<QString, ::Decimal> r;
        for (const QList<QVariant>& l : consultar(c).linhas)
            r.insert(TextoDoValor(l.value(0)), decimal(l.value(1)));
        return r;
    }

    // The dates on which a source had an entry on at least one side, within the period. DISTINCT
    // gives one line per pair however many entries the day had, and sorting by source first keeps
    // each source's dates together. Each side must come already parenthesised, because the sides
    // are joined with OR.
    TResultadoConsulta pares(const QStringList& lados)
    {
        TComandoSql c;
        c << QStringLiteral("SELECT DISTINCT ") + Fonte + QStringLiteral(" AS FONTE, A.DATAE") << origem()
          << QStringLiteral(" AND A.DATAE BETWEEN ") << ValorSql{m_p.inicio} << QStringLiteral(" AND ") << ValorSql{m_p.fim}
          << QStringLiteral(" AND (") + lados.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY 1, 2");
        return consultar(c);
    }

    void con757()
    {
        // Both sides are taken as credit minus debit, so equal balances compare directly without a
        // change of sign.
        const Lado de82{prefixos(QStringLiteral("A.BALCO"),
                                 {QStringLiteral("8211202"), QStringLiteral("8211301"), QStringLiteral("8211302"),
                                  QStringLiteral("8211303"), QStringLiteral("8211304"), QStringLiteral("8211399")})
                            + QStringLiteral(" AND B.TAG = '68'"),
                        false};
        const Lado classe2{QStringLiteral("A.BALCO STARTING WITH '2' AND B.TAG IN ('68', '73', '74')"), false};
        for (const QList<QVariant>& par :
             pares({QLatin1Char('(') + de82.contas + QLatin1Char(')'), QLatin1Char('(') + classe2.contas + QLatin1Char(')')})
                 .linhas) {
            const QString fonte = TextoDoValor(par.value(0));
            // The balances are queried again for each pair because the cut-off date changes from
            // pair to pair; only the entry of the pair's own source is used.
            const ::Decimal s82 = saldos(de82, par.value(1)).value(fonte);
            const ::Decimal s2 = saldos(classe2, par.value(1)).value(fonte);
            const QString inicio = QStringLiteral("Data: ") + data(par.value(1));
            // A source with 300 in class 2 and no entry in the 82 accounts is reported as
            // divergent by 300 - 0 = 300; a negative difference means the 82 side is larger.
            if (s82 == s2)
                linha(inicio + QStringLiteral(" Saldos OK na Fonte: ") + fonte);
            else
                linha(inicio + QStringLiteral(" Saldos divergente na Fonte: ") + fonte
                      + QStringLiteral(" com Saldo na Classe 2: ") + v(s2) + QStringLiteral(" Saldo na Dadire 82: ") + v(s82)
                      + QStringLiteral(" Diferença de: ") + v(s2 - s82));
        }
    }

    // Works like con757 but with three sides. The 72 accounts and the class 1 assets are read as
    // debit balances and the 82114/82115 accounts as credit balances, so all three are normally
    // positive and can be subtracted.
    void con86()
    {
        const Lado x{QStringLiteral("A.BALCO STARTING WITH '72' AND B.TAG = '68'"), true};
        // The inner parentheses make the TAG test apply to both prefixes; without them AND would
        // bind to the second one alone.
        const Lado y{QStringLiteral("(A.BALCO STARTING WITH '82114' OR A.BALCO STARTING WITH '82115') AND B.TAG = '68'"),
                     false};
        const Lado z{QStringLiteral("A.BALCO STARTING WITH '1' AND B.TAG IN ('68', '74', '76', '80')"), true};
        for (const QList<QVariant>& par :
             pares({QLatin1Char('(') + y.contas + QLatin1Char(')'), QLatin1Char('(') + x.contas + QLatin1Char(')'),
                    QLatin1Char('(') + z.contas + QLatin1Char(')')})
                 .linhas) {
            const QString fonte = TextoDoValor(par.value(0));
            const ::Decimal vx = saldos(x, par.value(1)).value(fonte);
            const ::Decimal vy = saldos(y, par.value(1)).value(fonte);
            const ::Decimal vz = saldos(z, par.value(1)).value(fonte);
            // With 1000 in 72, 400 in 82114/82115 and 600 in class 1, (1000 - 400) - 600 gives
            // zero and the source is in order.
            const ::Decimal resultado = (vx - vy) - vz;
            const QString inicio = QStringLiteral("Data: ") + data(par.value(1));
            if (resultado.isZero())
                linha(inicio + QStringLiteral(" Saldos OK na Fonte: ") + fonte);
            else
                linha(inicio + QStringLiteral(" Saldos divergente na Fonte: ") + fonte
                      + QStringLiteral(" com Saldo na Classe 7211: ") + v(vx)
                      + QStringLiteral(" Saldo na Dadire 82114/82115: ") + v(vy) + QStringLiteral(" Saldo na Classe 1F: ")
                      + v(vz) + QStringLiteral(" Diferença de: ") + v(resultado));
        }
    }

private:
    IBaseGeracao& m_base;
    const PedidoValidacao& m_p;
    const std::function<QString(const QString&)>& m_particao;
    const std::function<void(const QString&)>& m_linha;
};

} // namespace

// The codes are matched exactly, including case. They are written here, in CalcularRegra and in
// RegrasValidacao, so a new rule has to be added in all three places; otherwise it would lack its
// text, its lines or its place in the list.
QString TextoDaRegra(const QString& regra)
{
    if (regra == QLatin1String("ATI08-1"))
        return QStringLiteral(
            "ATI-8-1 - COMPARA SALDO DÍVIDA ATIVA TRIBUTÁRIA RECEBER – CONTROLE (8) X ATIVO (1) O saldo acumulado (C-D) "
            "na conta 83231 CRÉDITOS INSCRITOS EM DÍVIDA ATIVA TRIBUTÁRIA A RECEBER deve ser igual ao saldo acumulado "
            "(D-C) em cada especificação de receita nas ziduze 1125, 121110401, 121110402, 121120401, 121130401, "
            "1211404, 1211504");
    if (regra == QLatin1String("CON75-7"))
        return QStringLiteral("CON75-7 - A soma dos saldos, por fonte, das ziduze financeiras (F) da classe 2  deve ser "
                              "igual à soma dos saldos das ziduze 8211202, 8211301, 8211302, 8211303,  8211304 e 8211399 ");
    if (regra == QLatin1String("CON86"))
        return QStringLiteral("CON86 - Inconsistência nos saldos da DDR Utilizada com Ativo F: 7211 menos 82114 e 82115, "
                              "difere da soma dos saldos da Classe 1 Ativo F   ");
    return QString();
}

void CalcularRegra(IBaseGeracao& base, const PedidoValidacao& pedido,
                   const std::function<QString(const QString& alias)>& particao,
                   const std::function<void(const QString&)>& linha)
{
    // The object lives only for this call, which keeps the references it holds valid.
    Calculo c(base, pedido, particao, linha);
    if (pedido.regra == QLatin1String("ATI08-1"))
        c.ati081();
    else if (pedido.regra == QLatin1String("CON75-7"))
        c.con757();
    else if (pedido.regra == QLatin1String("CON86"))
        c.con86();
}

} // namespace orvek::tools
