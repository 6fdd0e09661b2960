/*
 * Builds SQL text for joins and first-row-per-key selections without running any query.
 * JuncaoCadastro writes the register's select, which LinhasOuNulas turns into a derived table and
 * JuncaoLinhasOuNulas ties to the caller's expressions. Parameters are positional, so a caller
 * must fill p in the order its final query holds the pieces.
 */
#include "generation/escritores/cadastrolido.h"

QString LinhasOuNulas(const QStringList& chaves, const QStringList& colunas, const QString& linhas,
                      const QVariantList& pLinhas, const QString& chavesDaRodada, const QVariantList& pChaves, QVariantList& p)
{
    const QString lista = chaves.join(QStringLiteral(", "));
    QStringList daContagem, nulas;
    for (const QString& c : chaves)
        daContagem << QStringLiteral("LN_K.") + c;
    // UNION ALL needs equal column counts, so the added rows carry one NULL per column after the
    // keys.
    for (int i = 0; i < colunas.size(); ++i)
        nulas << QStringLiteral("NULL");
    // The text holds linhas twice, around chavesDaRodada: pLinhas [3] and pChaves [10, 1] append
    // 3, 10, 1, 3.
    p << pLinhas << pChaves << pLinhas;
    // LN_PAR is 0 for the run's keys and 1 for those of linhas. With run keys 7 and 8 and a row
    // only for 7, key 7 has maximum 1 and drops out, while 8 keeps 0 and gets the null row.
    // Grouping also reduces repeated keys to one.
    return QStringLiteral("(SELECT * FROM (") + linhas + QStringLiteral(") LN_L UNION ALL SELECT ")
           + daContagem.join(QStringLiteral(", ")) + QStringLiteral(", ") + nulas.join(QStringLiteral(", "))
           + QStringLiteral(" FROM (SELECT ") + lista + QStringLiteral(", 0 AS LN_PAR FROM (") + chavesDaRodada
           + QStringLiteral(") LN_C UNION ALL SELECT ") + lista + QStringLiteral(", 1 FROM (") + linhas
           + QStringLiteral(") LN_M) LN_K GROUP BY ") + daContagem.join(QStringLiteral(", "))
           + QStringLiteral(" HAVING MAX(LN_K.LN_PAR) = 0)");
}

QString PrimeiroDeCada(const QStringList& nomes, const QString& selecao, const QString& chaves, const QString& ordem,
                       const QString& de)
{
    // The number restarts at 1 in each partition and is filtered one level out, since WHERE cannot
    // use a window function of its own select.
    return QStringLiteral("SELECT ") + nomes.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ") + selecao
           + QStringLiteral(", ROW_NUMBER() OVER (PARTITION BY ") + chaves + QStringLiteral(" ORDER BY ") + ordem
           + QStringLiteral(") AS PC_N ") + de + QStringLiteral(") PC WHERE PC.PC_N = 1");
}

QString JuncaoLinhasOuNulas(const QString& alias, const QStringList& chaves, const QStringList& expressoes)
{
    QStringList partes;
    // Keys and expressions pair by position; a shorter expressoes would leave a comparison without
    // its right side.
    for (int i = 0; i < chaves.size(); ++i)
        partes << alias + QLatin1Char('.') + chaves.at(i) + QStringLiteral(" IS NOT DISTINCT FROM ") + expressoes.value(i);
    return partes.join(QStringLiteral(" AND "));
}

QString JuncaoCadastro(const QString& tabela, const QString& codigo, const QStringList& colunas, const QString& alias,
                       const QString& expressao, const QString& expressaoDb, bool dbIgual, const QString& codigos,
                       const QVariantList& pCodigos, QVariantList& p, bool distinto, const QVariantList& pTabela)
{
    const QStringList chaves = {QStringLiteral("CH_CODIGO"), QStringLiteral("CH_DB")};
    // A row with a null code (or, compared with "=", a null partition) matches nothing:
    // it is left out, so such a key gets its row of nulls.
    const QString linhas = (distinto ? QStringLiteral("SELECT DISTINCT R0.") : QStringLiteral("SELECT R0.")) + codigo
                           + QStringLiteral(" AS CH_CODIGO, R0.DB AS CH_DB, R0.") + colunas.join(QStringLiteral(", R0."))
                           + QStringLiteral(" FROM ") + tabela + QStringLiteral(" R0 WHERE R0.") + codigo
                           + QStringLiteral(" IS NOT NULL") + (dbIgual ? QStringLiteral(" AND R0.DB IS NOT NULL") : QString());
    // A key missing from both codigos and the register would make this inner join drop the query's
    // row.
    return QStringLiteral(" INNER JOIN ") + LinhasOuNulas(chaves, colunas, linhas, pTabela, codigos, pCodigos, p)
           + QLatin1Char(' ') + alias + QStringLiteral(" ON ") + JuncaoLinhasOuNulas(alias, chaves, {expressao, expressaoDb});
}
