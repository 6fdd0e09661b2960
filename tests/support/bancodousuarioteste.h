#pragma once
// The user's database as the accounting product made it: db/schema without the program's own
// schema files (db/schema/9xx_programa_*.sql, the tables and columns the program creates or adds
// itself where a database lacks them). Header-only, for the tests that run the program on it.
#include "support/bancofbteste.h"
#include "support/caminhosteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

} // namespace bancodousuario
