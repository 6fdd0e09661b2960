/*
 * Builds the SQL text that joins a child alias to its parent alias, by surrogate key or by natural
 * key plus partition; the first function holds both plain forms and the other two call it where
 * they can.
 */
#include "generation/framework/juncoes.h"

QString CondicaoJuncao(bool porChaveNatural, const TChaveJuncao& chave, const QString& filho, const QString& pai)
{
    if (!porChaveNatural)
        return pai + QLatin1Char('.') + QLatin1String(chave.pkPai) + QStringLiteral(" = ") + filho + QLatin1Char('.')
               + QLatin1String(chave.fkFilho);
    return pai + QLatin1Char('.') + QLatin1String(chave.naturalPai) + QStringLiteral(" = ") + filho + QLatin1Char('.')
           + QLatin1String(chave.naturalFilho) + QStringLiteral(" AND ") + pai + QStringLiteral(".DB = ") + filho
           + QStringLiteral(".DB");
}

QString CondicaoJuncao(const TChaveNatural& chave, const QString& filho, const QString& pai)
{
    // The empty surrogate names are never read, because true takes the natural-key branch.
    return CondicaoJuncao(true, TChaveJuncao{"", "", chave.naturalFilho, chave.naturalPai}, filho, pai);
}

QString CondicaoJuncaoPeloFilho(bool porChaveNatural, const TChaveJuncao& chave, const QString& filho, const QString& pai)
{
    if (!porChaveNatural)
        return CondicaoJuncao(false, chave, filho, pai);
    // For FichaDespesa with child A and parent D this gives "D.FICHA = A.FICHA + 0 AND D.DB =
    // A.DB".
    return QStringLiteral("%1.%2 = %3.%4 + 0 AND %1.DB = %3.DB")
        .arg(pai, QLatin1String(chave.naturalPai), filho, QLatin1String(chave.naturalFilho));
}
