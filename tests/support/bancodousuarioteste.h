#pragma once
// The user's database as the accounting product made it: db/schema without the program's own
// schema files (db/schema/9xx_programa_*.sql, the tables and columns the program creates or adds
// itself where a database lacks them). Header-only, for the tests that run the program on it.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"
#include "platform/fb/attachment.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace bancodousuario {

// Whether a schema file is one of the program's own.
inline bool EhEsquemaDoPrograma(const QString& nome)
{
    static const QRegularExpression re(QStringLiteral("^9[0-9][0-9]_programa_.*\\.sql$"));
    return re.match(nome).hasMatch();
}

// A folder with db/schema's files but the program's own, made once per test process.
inline QString PastaEsquemaDoUsuario()
{
    static QTemporaryDir pasta;
    static const bool pronta = [] {
        if (!pasta.isValid())
            return false;
        const QDir esquema(ORVEK_FONTE("/db/schema"));
        int proprios = 0;
        for (const QFileInfo& f : esquema.entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            if (EhEsquemaDoPrograma(f.fileName())) {
                ++proprios;
                continue;
            }
            if (!QFile::copy(f.filePath(), pasta.filePath(f.fileName())))
                return false;
        }
        return proprios > 0;
    }();
    if (!pronta)
        throw std::runtime_error("cannot lay out the user's schema (db/schema without 9xx_programa_*.sql)");
    return pasta.path();
}

// A fresh database with the user's schema.
inline fbtest::TempDatabaseOptions OpcoesDoUsuario()
{
    fbtest::TempDatabaseOptions o;
    o.schemaDir = PastaEsquemaDoUsuario();
    return o;
}

// The statements that take from a database built with the whole schema the columns a program's
// schema file adds to the user's tables (with the keys and unique rules that name them; a key
// the file replaced is given back without them), for the tables `tabelas` (all when empty).
inline QStringList RetiraColunasDoPrograma(const QString& arquivo, const QStringList& tabelas = {})
{
    QFile f(ORVEK_FONTE("/db/schema/") + arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the program's schema file");
    static const QRegularExpression coluna(QStringLiteral("^ALTER TABLE (\\w+) ADD (?!CONSTRAINT)(\\w+) "));
    static const QRegularExpression restricao(
        QStringLiteral("^ALTER TABLE (\\w+) ADD CONSTRAINT (\\w+) (PRIMARY KEY|UNIQUE) \\(([^)]*)\\)"));
    QStringList restricoes, colunas;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (const auto m = restricao.match(linha); m.hasMatch()) {
            if (!tabelas.isEmpty() && !tabelas.contains(m.captured(1)))
                continue;
            restricoes << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(m.captured(1), m.captured(2));
        } else if (const auto c = coluna.match(linha); c.hasMatch()) {
            if (!tabelas.isEmpty() && !tabelas.contains(c.captured(1)))
                continue;
            colunas << QStringLiteral("ALTER TABLE %1 DROP %2").arg(c.captured(1), c.captured(2));
        }
    }
    return restricoes + colunas;
}

// A surrogate key's name is "PK_" and its table's name; where that passes the engine's 31
// characters each database cuts it its own way. This renames in `banco` every such key to a cut
// other than db/schema's (its first 31 characters, or 30 where db/schema's is those 31), as a
// user's database may name it, and gives the new names by table.
inline QMap<QString, QString> CortaChavesLongasDeOutroModo(const fb::ConnectParams& banco)
{
    fb::Attachment att(banco);
    QMap<QString, QString> cortes;
    QStringList alteracoes;
    {
        fb::Transaction tr(att);
        fb::Statement st(tr, QStringLiteral("SELECT TRIM(F.RDB$RELATION_NAME), TRIM(F.RDB$FIELD_NAME) "
                                            "FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R "
                                            "ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
                                            "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL "
                                            "AND F.RDB$FIELD_NAME STARTING WITH 'PK_'"));
        st.execute();
        while (st.fetch()) {
            const QString tabela = st.value(0).toStringOrEmpty();
            const QString coluna = st.value(1).toStringOrEmpty();
            const QString inteira = QStringLiteral("PK_") + tabela;
            // the table's own key, cut: a key of another table it refers to is left alone
            if (inteira.size() <= 31 || !inteira.startsWith(coluna))
                continue;
            const QString corte = inteira.left(coluna.size() == 31 ? 30 : 31);
            cortes.insert(tabela, corte);
            // the engine renames no column of a primary key: the key is dropped and made again
            const QString restricao
                = fb::Transaction(att)
                      .queryValue(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) FROM RDB$RELATION_CONSTRAINTS "
                                                 "WHERE RDB$RELATION_NAME = ? AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"),
                                  {fb::Value(tabela)})
                      .toStringOrEmpty();
            if (!restricao.isEmpty())
                alteracoes << QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(tabela, restricao);
            alteracoes << QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TO %3").arg(tabela, coluna, corte);
            if (!restricao.isEmpty())
                alteracoes << QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2)").arg(tabela, corte);
        }
    }
    for (const QString& a : alteracoes) {
        fb::Transaction tr(att);
        tr.execute(a);
        tr.commit();
    }
    return cortes;
}

} // namespace bancodousuario
