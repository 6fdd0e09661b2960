/*
 * Produces the text of the cash verification statement from a template with tags in angle
 * brackets. LerSaldosTermo reads the cash and bank balances from the database, and
 * SubstituiTagsTermo puts them into a template such as the one from ModeloTermo. Each amount
 * passes through ValorPorExtensoTermo, which writes the figure and then its wording. The functions
 * share no state; the balances travel inside TagsTermo.
 */
#include "annexes/termo.h"

#include "app/relatorio/formato.h"
#include "app/dataset/fdquery.h"
#include "components/eextenso.h"

namespace orvek::anexos {

// The tag names in this text must stay spelled as SubstituiTagsTermo compares them, lower case
// included.
QString ModeloTermo()
{
    return QStringLiteral(
        "\tNesta data, em comprimento as exigências contidas na Resolução 02 de 21 de maio de 2002 do Egrégio Tribunal de "
        "Dadire do Estado do Mato Grosso, o abaixo assinado, que o presente sobscreve nomeado para fim que especifica, "
        "procedeu a verificacao do saldo de Caixa da presente instituição, tendo encontrado em moeda corrente a importância "
        "de <saldocaixa>, da mesma, conferindo as conciliações bancárias e balancete financeiro encontramos um saldo bancário "
        "na importância de <saldocorrente>, totalizando um saldo financeiro disponível no valor de <saldototal>.");
}

QString ModeloTermoTesoureiro()
{
    return QStringLiteral("\tO Valor constante em Caixa foi contado por mim Tesoureiro, conferido pelo servidor responsável "
                          "pela apuração dos saldos e visado pelo Chefe deste poder.");
}

// Each balance is credits minus debits up to and including the date. On an account starting with
// 3111, a credit of 500 and a debit of 120 add 380 to caixa; other accounts go to corrente. Entity
// 0 takes in all entities.
SaldosTermo LerSaldosTermo(app::TFDConnection& conexao, const QDate& ate, int entidade)
{
    // a movement without one of its two amounts still counts the other
    QString sql = QStringLiteral(
        "SELECT "
        "COALESCE(SUM(CASE WHEN D.BALCO_ZEVA STARTING WITH '3111' THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) END), 0) "
        "AS SALDOCAIXA, "
        "COALESCE(SUM(CASE WHEN D.BALCO_ZEVA NOT STARTING WITH '3111' THEN COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0) END), 0) "
        "AS SALDOCORRENTE "
        "FROM ORDCAI O "
        "JOIN DESCON_DETALHE D ON D.PK_DESCON_DETALHE = O.FK_DESCON_DETALHE "
        "JOIN DESCON C ON C.PK_DESCON = D.FK_DESCON "
        "WHERE O.DTLAN <= :DATA");
    if (entidade != 0)
        sql += QStringLiteral(" AND C.EMPRESA = :EMPRESA");
    app::TFDQuery q(&conexao);
    q.setSQL(sql);
    q.setParam(QStringLiteral("DATA"), fb::Value(ate));
    // Bound under the same test that added the condition, since :EMPRESA is otherwise absent from
    // the statement.
    if (entidade != 0)
        q.setParam(QStringLiteral("EMPRESA"), fb::Value(entidade));
    q.open();
    SaldosTermo s;
    // Sums without GROUP BY give one row even when no movement matches, and the outer COALESCE
    // turns its NULLs into zeros.
    if (!q.eof()) {
        s.caixa = q.value(QStringLiteral("SALDOCAIXA")).toDecimal();
        s.corrente = q.value(QStringLiteral("SALDOCORRENTE")).toDecimal();
    }
    return s;
}

QString ValorPorExtensoTermo(const Decimal& valor)
{
    TEvExtenso extenso;
    // The wording is made from the amount at two decimals, so it goes no finer than centavos.
    extenso.setValue(valor.rescaled(2).toString().toDouble());
    const QString figura = relatorio::FormataNumeroPicture(QStringLiteral("\"R$\",0.00"), valor);
    return figura + QStringLiteral(" (") + extenso.Text() + u')';
}

// One pass from left to right: inserted values are not searched for tags again.
QString SubstituiTagsTermo(const QString& modelo, const TagsTermo& tags)
{
    QString resultado;
    QString pendente;
    qsizetype i = 0;
    while (i < modelo.size()) {
        const QChar c = modelo.at(i);
        if (c != u'<') {
            pendente += c;
            ++i;
            continue;
        }
        const qsizetype fim = modelo.indexOf(u'>', i + 1);
        if (fim < 0) {
            // an unclosed "<" is not a tag: the rest of the text prints as written
            pendente += modelo.mid(i);
            break;
        }
        const QString tag = modelo.mid(i + 1, fim - i - 1);
        // Moving past the ">" before the comparison lets an unknown tag vanish while the text
        // around it stays: "a<x>b" gives "ab".
        i = fim + 1;
        QString valor;
        if (tag == QLatin1String("ano"))
            valor = tags.ano;
        else if (tag == QLatin1String("mes"))
            valor = tags.mes;
        else if (tag == QLatin1String("saldocaixa"))
            valor = ValorPorExtensoTermo(tags.saldos.caixa);
        else if (tag == QLatin1String("saldocorrente"))
            valor = ValorPorExtensoTermo(tags.saldos.corrente);
        else if (tag == QLatin1String("saldototal"))
            valor = ValorPorExtensoTermo(tags.saldos.total());
        else
            continue;
        resultado += pendente + valor;
        pendente.clear();
    }
    return resultado + pendente;
}

} // namespace orvek::anexos
