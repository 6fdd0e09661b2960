/*
 * Loads the revenue titles into a map keyed by code, adds budgeted and collected sums to them in
 * two passes of the same SQL, then turns the map into report rows with differences and totals. One
 * pass starts on 1 January, the other at the bimester's first day; both stop at its last day. The
 * titles must be loaded before the passes, since a sum whose code is not in the map is dropped,
 * and the differences need both passes finished.
 */
#include "annexes/anexoxxxi.h"

#include "app/dataset/fdquery.h"

#include <QMap>

namespace orvek::anexos {

BimestreAnexo BimestreDoMes(int mes, int ano)
{
    BimestreAnexo b;
    // Integer division pairs the months: 7 gives (7 + 1) / 2 = 4, whose first month is 2 * 4 - 1 =
    // 7.
    b.numero = (mes + 1) / 2;
    const int primeiro = 2 * b.numero - 1;
    b.inicio = QDate(ano, primeiro, 1);
    // Stepping a month on and a day back finds the last day of the second month, 28 or 29 February
    // included.
    b.fim = QDate(ano, primeiro + 1, 1).addMonths(1).addDays(-1);
    return b;
}

namespace {

// The six levels' sums per level code, one list (identical rows of two levels once).
QString somaDosNiveis()
{
    QStringList partes;
    for (int n = 1; n <= 6; ++n) {
        const QString c = QStringLiteral("N") + QString::number(n);
        partes << QStringLiteral("SELECT ") + c
                      + QStringLiteral(" AS CODRE, SUM(ORCADA_ATUAL) AS ORCADA_ATUAL, SUM(MES) AS MES "
                                       "FROM RECEITA_NIVEL(:DATA1, :DATA2) WHERE ")
                      + c + QStringLiteral(" IS NOT NULL GROUP BY ") + c;
    }
    return partes.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1");
}

} // namespace

AnexoXXXI MontaAnexoXXXI(app::TFDConnection& conexao, int mes, int ano)
{
    AnexoXXXI r;
    r.bimestre = BimestreDoMes(mes, ano);
    // The map's key order, not the query's descending one, decides the order of the rows returned.
    QMap<QString, LinhaAnexoXXXI> linhas;
    {
        app::TFDQuery q(&conexao);
        q.setSQL(QStringLiteral("SELECT R.CODRE, R.NOMRE FROM RECTAB R WHERE R.CODRE NOT STARTING WITH '9999' "
                                "ORDER BY R.CODRE DESC"));
        q.open();
        for (; !q.eof(); q.next()) {
            const QString codigo = q.value(QStringLiteral("CODRE")).toStringOrEmpty().trimmed();
            LinhaAnexoXXXI& l = linhas[codigo];
            l.codre = codigo;
            l.nome = q.value(QStringLiteral("NOMRE")).toStringOrEmpty();
        }
    }
    auto soma = [&](const QDate& de, bool bimestre) {
        app::TFDQuery q(&conexao);
        q.setSQL(somaDosNiveis());
        q.setParam(QStringLiteral("DATA1"), fb::Value(de));
        q.setParam(QStringLiteral("DATA2"), fb::Value(r.bimestre.fim));
        q.open();
        for (; !q.eof(); q.next()) {
            auto it = linhas.find(q.value(QStringLiteral("CODRE")).toStringOrEmpty().trimmed());
            if (it == linhas.end())
                continue;
            const Decimal orc = q.value(QStringLiteral("ORCADA_ATUAL")).isNull()
                                    ? Decimal()
                                    : q.value(QStringLiteral("ORCADA_ATUAL")).toDecimal();
            const Decimal arr
                = q.value(QStringLiteral("MES")).isNull() ? Decimal() : q.value(QStringLiteral("MES")).toDecimal();
            (bimestre ? it->orc1 : it->orc2) += orc;
            (bimestre ? it->arr1 : it->arr2) += arr;
        }
    };
    soma(QDate(ano, 1, 1), false);
    soma(r.bimestre.inicio, true);
    for (LinhaAnexoXXXI& l : linhas) {
        // Budget 100 and collection 130 put 30 in difMais1; equal amounts fall to the else branch
        // and leave both differences at zero.
        if (l.orc1 < l.arr1)
            l.difMais1 = l.arr1 - l.orc1;
        else
            l.difMenos1 = l.orc1 - l.arr1;
        if (l.orc2 < l.arr2)
            l.difMais2 = l.arr2 - l.orc2;
        else
            l.difMenos2 = l.orc2 - l.arr2;
        if (l.orc1.isZero() && l.arr1.isZero() && l.orc2.isZero() && l.arr2.isZero())
            continue;
        // "10000000" has "00" in these positions and counts; "11000000" has "10" and does not.
        if (l.codre.mid(1, 2) == QLatin1String("00")) {
            r.totOrc1 += l.orc1;
            r.totArr1 += l.arr1;
            r.totOrc2 += l.orc2;
            r.totArr2 += l.arr2;
        }
        r.linhas << l;
    }
    return r;
}

} // namespace orvek::anexos
