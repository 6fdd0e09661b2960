#include "tools/entidades.h"

#include "app/dataset/fdquery.h"

#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

namespace orvek::tools {

QList<QPair<qint64, QString>> EntidadesDaParticao(fb::Attachment& conexao,
                                                  const std::function<QString(const QString& alias)>& particao)
{
    QString sql = QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E WHERE 1 = 1");
    if (particao)
        sql += particao(QStringLiteral("E"));
    sql += QStringLiteral(" ORDER BY E.EMPRESA");
    fb::TransactionOptions leitura;
    leitura.readOnly = true;
    fb::Transaction tr(conexao, leitura);
    fb::Statement st(tr, sql);
    st.execute();
    QList<QPair<qint64, QString>> r;
    while (st.fetch())
        r.append({st.value(0).toInt64(), st.value(1).toStringOrEmpty()});
    tr.commit();
    return r;
}

QList<QPair<qint64, QString>> EntidadesDaParticao(app::TFDConnection& conexao, bool todas)
{
    app::TFDQuery q(&conexao);
    q.setTodasParticoes(todas);
    q.setSQL(QStringLiteral("SELECT E.EMPRESA, E.NOME FROM TABEMPRESA E ORDER BY E.EMPRESA"));
    q.open();
    QList<QPair<qint64, QString>> r;
    for (const QList<fb::Value>& l : q.rows())
        r.append({l.at(0).toInt64(), l.at(1).toStringOrEmpty()});
    return r;
}

QString ItemEntidade(qint64 codigo, const QString& nome, int largura)
{
    return QString::number(codigo).rightJustified(largura, QLatin1Char('0')) + QStringLiteral(" - ") + nome;
}

} // namespace orvek::tools
