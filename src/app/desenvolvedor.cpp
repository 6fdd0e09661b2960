/*
 * Chooses the developer partition by checking the configured value against TABDB. The form without
 * parameters reads the setting and passes it on with DM's connection; the other form runs the
 * queries. A failed query gives an empty text, while a failed read of the setting still leads to
 * the lowest partition.
 */
#include "app/desenvolvedor.h"

#include "app/basedados.h"
#include "app/dataset/fdquery.h"
#include "app/shared/ini.h"
#include "app/shared/pastas.h"

#include <exception>

namespace orvek::app {

QString RETORNA_DB_DEBUG(TFDConnection& conexao, const QString& debugDB)
{
    try {
        const QString valor = debugDB.trimmed();
        if (!valor.isEmpty()) {
            bool numero = false;
            const qint64 db = valor.toLongLong(&numero);
            // Text such as "abc" skips the lookup and falls through to the lowest partition, as
            // does a number TABDB lacks.
            if (numero) {
                TFDQuery q(&conexao);
                q.setSQL(QStringLiteral("SELECT DB FROM TABDB WHERE DB = :DB"));
                q.setTodasParticoes(EntreParticoes::Particoes); // the database's partitions themselves
                q.setParam(QStringLiteral("DB"), db);
                q.open();
                if (!q.isEmpty())
                    return valor;
            }
        }
        TFDQuery q(&conexao);
        q.setSQL(QStringLiteral("SELECT FIRST 1 DB FROM TABDB ORDER BY DB"));
        q.setTodasParticoes(EntreParticoes::Particoes);
        q.open();
        if (q.isEmpty())
            return QString();
        return q.value(QStringLiteral("DB")).toString().trimmed();
    } catch (const std::exception&) {
        return QString();
    }
}

QString RETORNA_DB_DEBUG()
{
    QString debugDB;
    try {
        debugDB = ini::readIniString(pastas::CaminhoArquivoINI(), QStringLiteral("ZEVA"), QStringLiteral("DebugDB")).trimmed();
    } catch (const std::exception&) {
        debugDB.clear();
    }
    // Without the data module there is no connection to query.
    if (!DM)
        return QString();
    return RETORNA_DB_DEBUG(DM->Conexao, debugDB);
}

} // namespace orvek::app
