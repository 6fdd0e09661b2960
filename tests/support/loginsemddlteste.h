#pragma once
// A login that may read and write every table of a database but not create or change tables,
// as where the accounting product's owner is another user: its user gets SELECT, INSERT, UPDATE
// and DELETE on every table and view, EXECUTE on every procedure and USAGE on every generator,
// and nothing else. The embedded engine takes the user name as given (no password is checked)
// and checks the SQL rights of that name, as a server does once the user has logged in.
// Header only.
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QString>
#include <QStringList>

namespace fbtest {

inline const QString kLoginSoDados = QStringLiteral("CONTADOR_DML");

// Grants `usuario` the rights above on the database `att` is attached to (as its owner).
inline void ConcedeSoDados(fb::Attachment& att, const QString& usuario = kLoginSoDados)
{
    QStringList concessoes;
    {
        fb::Transaction tr(att);
        const auto nomes = [&tr](const char* sql) {
            QStringList r;
            fb::Statement st(tr, QString::fromLatin1(sql));
            st.execute();
            while (st.fetch())
                r << st.value(0).toStringOrEmpty().trimmed();
            st.close();
            return r;
        };
        for (const QString& t : nomes("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
            concessoes << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON \"%1\" TO %2").arg(t, usuario);
        for (const QString& p : nomes("SELECT RDB$PROCEDURE_NAME FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
            concessoes << QStringLiteral("GRANT EXECUTE ON PROCEDURE \"%1\" TO %2").arg(p, usuario);
        for (const QString& g : nomes("SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
            concessoes << QStringLiteral("GRANT USAGE ON GENERATOR \"%1\" TO %2").arg(g, usuario);
        tr.commit();
    }
    fb::Transaction tr(att);
    for (const QString& c : concessoes)
        tr.execute(c);
    tr.commit();
}

// The connection parameters of `base` for that login.
inline fb::ConnectParams ComLoginSoDados(fb::ConnectParams base, const QString& usuario = kLoginSoDados)
{
    base.user = usuario;
    base.password.clear();
    return base;
}

} // namespace fbtest
