#include "app/linhassemparticao.h"

#include "app/dataset/fdconnection.h"
#include "app/objetosproprios.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QMap>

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
    // the annex tables' rows without partition have a question of their own, which can take them
    for (const TabelaAnexoComParticao& t : TabelasAnexoComParticao())
        tabelas.removeAll(QString::fromLatin1(t.tabela));
    // The counts are read a few dozen tables a statement: one statement per table made the
    // start of a database with a hundred of them wait for a hundred prepares.
    constexpr int kPorConsulta = 40;
    for (int i = 0; i < tabelas.size(); i += kPorConsulta) {
        QStringList partes;
        for (int j = i; j < qMin(i + kPorConsulta, tabelas.size()); ++j) {
            // the name comes from the catalogue; quoted, it is an identifier and nothing else
            QString nome = tabelas.at(j);
            nome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            partes << QStringLiteral("SELECT %1, COUNT(*) FROM \"%2\" WHERE DB = -1").arg(j - i).arg(nome);
        }
        fb::Statement st(tr, partes.join(QStringLiteral(" UNION ALL ")));
        st.execute();
        QMap<int, qint64> contagens;
        while (st.fetch())
            contagens.insert(int(st.value(0).toInt64()), st.value(1).toInt64());
        st.close();
        for (auto it = contagens.cbegin(); it != contagens.cend(); ++it)
            if (it.value() > 0)
                r.append({tabelas.at(i + it.key()), it.value()});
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
        texto += QStringLiteral("\r%1: %2 %3")
                     .arg(l.tabela)
                     .arg(l.quantidade)
                     .arg(l.quantidade == 1 ? QStringLiteral("registro") : QStringLiteral("registros"));
    texto += QStringLiteral("\r\rEsses registros não foram alterados. Entre em contato com o suporte para atribuí-los à "
                            "partição correta.");
    return texto;
}

} // namespace orvek::app
