/*
 * Lists entities as code and name, in code order, for two kinds of connection, and formats one as
 * a display text. The overloads differ in the query layer and in that only the first can add a
 * partition condition.
 */
#include "tools/entidades.h"

#include "app/dataset/fdquery.h"
#include "generation/framework/basegeracaofb.h"

namespace orvek::tools {

QList<QPair<qint64, QString>> EntidadesDaParticao(fb::Attachment& conexao,
                                                  const std::function<QString(const QString& alias)>& particao)
{
    // the ledger corrections' tool: on the writers' layer, with the writers' condition
    QString sql = QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE 1 = 1");
    // Calling an empty std::function throws, hence the test. The condition starts with AND, which
    // the 1 = 1 above makes valid.
    if (particao)
        sql += particao(QStringLiteral("E"));
    sql += QStringLiteral(" ORDER BY E.EMPRESA");
    TBaseGeracaoFb base(conexao);
    QList<QPair<qint64, QString>> r;
    for (const QList<QVariant>& l : base.Consultar(sql).linhas)
        r.append({l.at(0).toLongLong(), l.at(1).toString()});
    return r;
}

QList<QPair<qint64, QString>> EntidadesDaParticao(app::TFDConnection& conexao)
{
    app::TFDQuery q(&conexao);
    q.setSQL(QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E ORDER BY E.EMPRESA"));
    q.open();
    QList<QPair<qint64, QString>> r;
    for (const QList<fb::Value>& l : q.rows())
        r.append({l.at(0).toInt64(), l.at(1).toStringOrEmpty()});
    return r;
}

QString ItemEntidade(qint64 codigo, const QString& nome, int largura)
{
    // Code 7 with width 3 gives "007 - " and the name; a longer code is not cut.
    return QString::number(codigo).rightJustified(largura, QLatin1Char('0')) + QStringLiteral(" - ") + nome;
}

} // namespace orvek::tools
