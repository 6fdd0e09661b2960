#include "app/linhassemparticao.h"

#include "app/dataset/fdconnection.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

namespace orvek::app {

QList<LinhasSemParticao> ContaLinhasSemParticao(TFDConnection& conexao)
{
    QList<LinhasSemParticao> r;
    fb::Transaction tr(conexao.attachment());
    QStringList tabelas;
    {
        fb::Statement st(tr, QStringLiteral("SELECT TRIM(F.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS F "
                                            "JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
                                            "WHERE F.RDB$FIELD_NAME = 'DB' AND F.RDB$RELATION_NAME STARTING WITH 'ZOVEV_' "
                                            "AND R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 "
                                            "ORDER BY 1"));
        st.execute();
        while (st.fetch())
            tabelas << st.value(0).toStringOrEmpty();
        st.close();
    }
    for (const QString& t : tabelas) {
        // the name comes from the catalogue; quoted, it is an identifier and nothing else
        QString nome = t;
        nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        const qint64 n = tr.queryValue(QStringLiteral("SELECT COUNT(*) FROM \"") + nome + QStringLiteral("\" WHERE DB = -1"))
                             .toInt64();
        if (n > 0)
            r.append({t, n});
    }
    tr.commit();
    return r;
}

QString MensagemLinhasSemParticao(const QList<LinhasSemParticao>& linhas)
{
    if (linhas.isEmpty())
        return QString();
    QString texto = QStringLiteral("Esta base de dados é particionada e tem registros gravados sem partição (DB = -1), "
                                   "que não entram nos arquivos do Tribunal de nenhuma partição:\r");
    for (const LinhasSemParticao& l : linhas)
        texto += QStringLiteral("\r%1: %2 %3").arg(l.tabela).arg(l.quantidade).arg(l.quantidade == 1 ? QStringLiteral("registro")
                                                                                                       : QStringLiteral("registros"));
    texto += QStringLiteral("\r\rEsses registros não foram alterados. Entre em contato com o suporte para atribuí-los à "
                            "partição correta.");
    return texto;
}

} // namespace orvek::app
