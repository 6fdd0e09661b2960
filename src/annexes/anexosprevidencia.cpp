/*
 * Fills and rolls forward the monthly pension rows of one entity. MontaDadosAnexos finds or
 * creates the month's row, stores the sums for values 2, 3, 6 and 7, then reads back the rows of
 * the entity and recomputes their balances. AtualizarSaldoAnterior_Atual recomputes the balances
 * alone, for a single year. Both load rows through lerLinhas, pass them to RolarSaldos in memory
 * and store the result with gravarSaldos, inside one emTrabalho call. The column order built by
 * colunasValores is the one lerLinhas decodes by position, so the two must change together.
 */
#include "annexes/anexosprevidencia.h"

#include "annexes/udmanexos.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"
#include "app/shared/funcoes.h"
#include "components/everror.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

namespace orvek::anexos {

// Keeps two running balances per group, employer and employee, and moves them from row to row.
// Values 2, 3, 6 and 7 are only read. With Janeiro, a January of 100 + 50 - 30 closes at 120; a
// February holding 999 as value 1 gets 120 instead and, with 10 liquidated, closes at 130. A
// missing month is simply skipped: the next row present takes the last balance.
void RolarSaldos(QList<LinhaAnexoPrev>& linhas, SementeSaldo semente)
{
    std::array<Decimal, kGruposPrev> patronal{};
    std::array<Decimal, kGruposPrev> servidor{};
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        LinhaAnexoPrev& l = linhas[i];
        // Janeiro compares the month as text, so it must arrive as "01", unpadded. With no January
        // row the balances stay at their initial zero: a February with values 500, 10 and 3 opens
        // at 0 and closes at 7.
        const bool abre = semente == SementeSaldo::PrimeiraLinha ? i == 0 : l.mes == QLatin1String("01");
        for (int g = 0; g < kGruposPrev; ++g) {
            auto& v = l.valores[g];
            if (abre) {
                // The seed is taken before value 1 is overwritten below, so the opening row keeps
                // its own values 1 and 5.
                patronal[g] = v[0];
                servidor[g] = v[4];
            }
            v[0] = patronal[g];
            v[4] = servidor[g];
            // Needs the value 1 assigned just above, not the stored one; the same goes for value 8
            // and value 5.
            v[3] = v[0] + v[1] - v[2];
            v[7] = v[4] + v[5] - v[6];
            patronal[g] = v[3];
            servidor[g] = v[7];
        }
    }
}

// The result is spliced into SQL as an identifier, which parameters cannot carry; it is one of two
// constants, so the caller's text does not enter the statement.
QString TabelaAnexoPrev(const QString& TipoAnexo)
{
    return TipoAnexo == QLatin1String("VII") ? QStringLiteral("ZOVEV_ANX_VII") : QStringLiteral("ZOVEV_ANX_VIII");
}

// The group counts from 0 and n from 1, as in the column names. The group indexes the prefix array
// unchecked, so it must be 0 to 3.
QString ColunaAnexoPrev(int grupo, int n)
{
    return QLatin1String(kPrefixosPrev[grupo]) + QStringLiteral("_VALOR") + QString::number(n);
}

namespace {

// Lists the 32 value columns group by group, values 1 to 8 within each.
QString colunasValores()
{
    QStringList c;
    for (int g = 0; g < kGruposPrev; ++g)
        for (int n = 1; n <= 8; ++n)
            c << ColunaAnexoPrev(g, n);
    return c.join(QStringLiteral(", "));
}

// Expects a SELECT of CODIGO, ENTIDADE, MES and ANO followed by colunasValores(). The query's
// ORDER BY decides the order of the list, which RolarSaldos depends on.
QList<LinhaAnexoPrev> lerLinhas(app::UnidadeTrabalho& u, const QString& sql, const QList<fb::Value>& params)
{
    QList<LinhaAnexoPrev> r;
    for (const QList<fb::Value>& v : u.linhas(sql, params)) {
        LinhaAnexoPrev l;
        l.codigo = v.at(0).toInt64();
        l.entidade = v.at(1).toInt();
        l.mes = v.at(2).toStringOrEmpty().trimmed();
        l.ano = v.at(3).toStringOrEmpty().trimmed();
        // The values start at position 4, eight per group: value 3 of group 2 is at 4 + 2 * 8 + 2
        // = 22.
        for (int g = 0; g < kGruposPrev; ++g)
            for (int n = 0; n < 8; ++n)
                l.valores[g][n] = v.at(4 + g * 8 + n).optDecimal().value_or(Decimal());
        r << l;
    }
    return r;
}

// Writes back the four values the roll-forward changes (1, 4, 5 and 8 of each group).
void gravarSaldos(app::UnidadeTrabalho& u, const QString& tabela, const QList<LinhaAnexoPrev>& linhas)
{
    QStringList sets;
    for (int g = 0; g < kGruposPrev; ++g)
        for (int n : {1, 4, 5, 8})
            sets << ColunaAnexoPrev(g, n) + QStringLiteral(" = ?");
    // One command serves all the rows, with 16 value placeholders followed by the key.
    app::Comando st = u.comando(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ")
                                + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE CODIGO = ?"));
    for (const LinhaAnexoPrev& l : linhas) {
        int i = 0;
        // Binds in the same group and value order as the SET list above; n - 1 turns the column
        // number into the array index.
        for (int g = 0; g < kGruposPrev; ++g)
            for (int n : {1, 4, 5, 8})
                st.liga(i++, fb::Value(l.valores[g][n - 1].rescaled(2)));
        // Here i is 16, the position after the last value.
        st.liga(i, fb::Value(l.codigo));
        st.executa();
    }
}

// Both bounds are accepted. Empty or non-numeric text fails the conversion and raises the same
// EEvError as a number out of range, quoting the text as it was typed.
int numeroObrigatorio(const QString& texto, const char* rotulo, int minimo, int maximo)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok || n < minimo || n > maximo)
        throw EEvError(QString::fromUtf8(rotulo) + QStringLiteral(" inválido: \"") + texto + QStringLiteral("\"."));
    return n;
}

// The group filters of the employer part, on the budget allocation S.
const char* const kFiltroGrupo[kGruposPrev] = {
    "S.FUNCAO CONTAINING '12' AND (S.FONTE_STN LIKE '_.001%' OR S.FONTE_STN LIKE '_.111%' OR S.FONTE_STN LIKE '_.120%' "
    "OR S.FONTE_STN LIKE '_.121%' OR S.FONTE_STN LIKE '_.122%' OR S.FONTE_STN LIKE '_.123%' OR S.FONTE_STN LIKE '_.124%' "
    "OR S.FONTE_STN LIKE '_.125%' OR S.FONTE_STN LIKE '_.130%' OR S.FONTE_STN LIKE '_.140%' OR S.FONTE_STN LIKE '_.150%' "
    "OR S.FONTE_STN LIKE '_.190%')",
    "S.FUNCAO CONTAINING '10'",
    "S.FUNCAO CONTAINING '12' AND (S.FONTE_STN LIKE '_.112%' OR S.FONTE_STN LIKE '_.114%' "
    "OR S.FONTE_STN LIKE '_.116.0060%' OR S.FONTE_STN LIKE '_.117.0060%')",
    "NOT (S.FUNCAO CONTAINING '10') AND NOT (S.FUNCAO CONTAINING '12')",
};

} // namespace

} // namespace orvek::anexos

using namespace orvek::anexos;

// The inputs are checked before the unit of work begins, so a bad month, entity or year raises an
// error without touching the database.
void TdmAnexos::MontaDadosAnexos(const QString& TipoAnexo, const QString& Entidade, const QString& Mes)
{
    const QString tabela = TabelaAnexoPrev(TipoAnexo);
    const bool vii = TipoAnexo == QLatin1String("VII");
    const int mes = numeroObrigatorio(Mes, "Mês", 1, 12);
    const int entidadeInformada = numeroObrigatorio(Entidade, "Entidade", 0, 9999);
    // Without a year callback the text is empty and numeroObrigatorio refuses it on the next line.
    const QString Y = m_ctx.exercicio ? m_ctx.exercicio().trimmed() : QString();
    const int ano = numeroObrigatorio(Y, "Exercício", 1900, 9999);
    // Months are stored with two digits: "3" and "03" find the same row, and ordering by text is
    // ordering by month.
    const QString MM = QString::number(mes).rightJustified(2, u'0');
    const QDate F(ano, mes, 1);
    const QDate L(ano, mes, UltimoDiaMes(mes, ano));
    // One unit of work, kept to the session's partition: the entity, the month's row and the
    // balances are the partition's; a refused write leaves the month and the balances as they
    // were.
    m_ctx.conexao->emTrabalho([&](orvek::app::UnidadeTrabalho& u) {
        const QList<QList<fb::Value>> ent = u.linhas(
            QStringLiteral("SELECT FIRST 1 EMPRESA FROM TABEMPRESA T WHERE T.EMPRESA = ?"), {fb::Value(entidadeInformada)});
        // An entity that is not found ends the fill before any row is created.
        if (ent.isEmpty())
            return;
        const int E = ent.first().at(0).toInt();

        const fb::Value codigoMes = u.valor(QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + tabela
                                                + QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = ?"),
                                            {fb::Value(E), fb::Value(MM), fb::Value(Y)});
        qint64 codigo = 0;
        // The insert sends 0 as CODIGO and takes the key from RETURNING, since the updates below
        // address the row by it.
        if (codigoMes.isNull()) {
            // the row of the session's partition (the layer gives it DB)
            codigo = u.valor(QStringLiteral("INSERT INTO ") + tabela
                                 + QStringLiteral(" (CODIGO, ENTIDADE, MES, ANO) VALUES (0, ?, ?, ?) RETURNING CODIGO"),
                             {fb::Value(E), fb::Value(MM), fb::Value(Y)})
                         .toInt64();
        } else {
            codigo = codigoMes.toInt64();
        }

        // Employer part: what was liquidated and paid in the month on the contribution category.
        const QString categoria = vii ? QStringLiteral("3.1.91.13") : QStringLiteral("3.1.90.13");
        for (int g = 0; g < kGruposPrev; ++g) {
            // A sum without GROUP BY returns one row even when nothing matches, so first() has a
            // row to take and a group without movement is stored as 0.00.
            const QList<fb::Value> soma = u.linhas(QStringLiteral("SELECT COALESCE(SUM(L.VADEM), 0), COALESCE(SUM(L.VAPAG), 0) "
                                                                  "FROM VIEWLIQ L JOIN DESPES D ON D.PKEMP = L.PKEMP "
                                                                  "JOIN DESDIS S ON S.FICHA = D.FICHA "
                                                                  "WHERE S.EMPRESA = ? AND L.DATAE BETWEEN ? AND ? "
                                                                  "AND COALESCE(D.CATEC, D.CATEC_ANT) CONTAINING ? AND ")
                                                       + QString::fromLatin1(kFiltroGrupo[g]),
                                                   {fb::Value(E), fb::Value(F), fb::Value(L), fb::Value(categoria)})
                                              .first();
            u.executa(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + ColunaAnexoPrev(g, 2)
                          + QStringLiteral(" = ?, ") + ColunaAnexoPrev(g, 3) + QStringLiteral(" = ? WHERE CODIGO = ?"),
                      {fb::Value(soma.at(0).toDecimal().rescaled(2)), fb::Value(soma.at(1).toDecimal().rescaled(2)),
                       fb::Value(codigo)});
        }

        // Employees' part: credits (withheld) and debits (collected) of the accounts the session's
        // municipality configured. An account of a group outside 1..4 belongs to no group.
        const QList<QList<fb::Value>> retencoes
            = u.linhas(QStringLiteral("SELECT C.TIPO, SUM(COALESCE(X.CREDI, 0) + COALESCE(X.CREDI_INDEPENDENTE, 0)), "
                                      "SUM(COALESCE(X.DEBIT, 0) + COALESCE(X.DEBIT_INDEPENDENTE, 0)) "
                                      "FROM SALDO_EXTRA_DATA(?, ?) X JOIN ")
                           + tabela
                           + QStringLiteral("_CONFIG C ON C.FICHA = X.EXTRA AND C.EMPRESA = X.EMPRESA "
                                            "WHERE X.EMPRESA = ? AND C.TIPO BETWEEN 1 AND 4 GROUP BY C.TIPO"),
                       {fb::Value(F), fb::Value(L), fb::Value(E)});
        for (const QList<fb::Value>& r : retencoes) {
            // TIPO 1 to 4 becomes group 0 to 3; the BETWEEN in the query keeps the index within
            // the prefixes. A type with no result row gets no update, so in a new row its values 6
            // and 7 stay NULL.
            const int g = r[0].toInt() - 1;
            u.executa(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + ColunaAnexoPrev(g, 6)
                          + QStringLiteral(" = ?, ") + ColunaAnexoPrev(g, 7) + QStringLiteral(" = ? WHERE CODIGO = ?"),
                      {fb::Value(r[1].toDecimal().rescaled(2)), fb::Value(r[2].toDecimal().rescaled(2)), fb::Value(codigo)});
        }

        // Balances of every row of the entity, from its earliest one.
        QList<LinhaAnexoPrev> linhas
            = lerLinhas(u,
                        QStringLiteral("SELECT CODIGO, ENTIDADE, MES, ANO, ") + colunasValores() + QStringLiteral(" FROM ")
                            + tabela + QStringLiteral(" WHERE ENTIDADE = ? ORDER BY ANO, MES"),
                        {fb::Value(E)});
        // The rows were read after the updates above, so the new sums take part. A February of 500
        // + 100 - 50 closes at 550, and March then gives 550 + 1200.50 - 800 = 950.50. Later
        // months already stored are corrected too.
        RolarSaldos(linhas, SementeSaldo::PrimeiraLinha);
        gravarSaldos(u, tabela, linhas);
    });
}

void TdmAnexos::AtualizarSaldoAnterior_Atual(const QString& TipoAnexo, const QString& Entidade, const QString& Ano)
{
    // TabelaAnexoPrev would map any other text to the annex VIII table, so other annexes leave
    // here, before the entity is even checked.
    if (TipoAnexo != QLatin1String("VII") && TipoAnexo != QLatin1String("VIII"))
        return;
    const QString tabela = TabelaAnexoPrev(TipoAnexo);
    const int entidade = numeroObrigatorio(Entidade, "Entidade", 0, 9999);
    m_ctx.conexao->emTrabalho([&](orvek::app::UnidadeTrabalho& u) {
        QList<LinhaAnexoPrev> linhas
            = lerLinhas(u,
                        QStringLiteral("SELECT CODIGO, ENTIDADE, MES, ANO, ") + colunasValores() + QStringLiteral(" FROM ")
                            + tabela + QStringLiteral(" WHERE ENTIDADE = ? AND ANO = ? ORDER BY MES"),
                        {fb::Value(entidade), fb::Value(Ano.trimmed())});
        // Only one year was read, so January opens with its own stored values 1 and 5 and not with
        // the previous December's balance. A year without rows gives an empty list and nothing is
        // written.
        RolarSaldos(linhas, SementeSaldo::Janeiro);
        gravarSaldos(u, tabela, linhas);
    });
}
