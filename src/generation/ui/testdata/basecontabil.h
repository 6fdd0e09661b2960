/*
 * Prepares a test database and form context in three independent steps. One runs the accounting
 * script statement by statement, asking the Firebird catalogue first so that objects already there
 * are skipped; another inserts the rows, which needs CADCLI and TABEMPRESA to have the columns it
 * names; the last points the form's context at a folder. The database steps commit their own
 * transactions, so later connections see the result.
 */
#pragma once
// Test fixture: a fresh exercise database with the accounting tables the
// generation form reads (testdata/contabil.sql over the shared schema), the
// client row of partition 1 and two entities.
#include "generation/ui/frmgeraaplic.h"
#include "support/caminhosteste.h"
#include "support/bancofbteste.h"
#include "platform/fb/script.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace geracaotest {

inline bool existe(fb::Attachment& att, const QString& sql, const QList<fb::Value>& p)
{
    fb::Transaction tr(att);
    return tr.queryValue(sql, p).toInt() > 0;
}

inline void aplicarContabil(fb::Attachment& att)
{
    QFile f(ORVEK_FONTE("/src/generation/ui/testdata/contabil.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("contabil.sql");
    // The patterns are anchored and case-sensitive, and the captured name is compared as written
    // with the catalogue, where Firebird keeps unquoted names in capitals. A statement matching
    // none of the four is executed without a check.
    static const QRegularExpression criar(QStringLiteral("^CREATE TABLE (\\w+)"));
    // Captures table and first column: "ALTER TABLE CADCLI ADD MEXER ..." asks for CADCLI and
    // MEXER, and an existing MEXER skips the whole statement.
    static const QRegularExpression coluna(QStringLiteral("^ALTER TABLE (\\w+) ADD (\\w+)"));
    static const QRegularExpression gatilho(QStringLiteral("^CREATE TRIGGER (\\w+)"));
    static const QRegularExpression excecao(QStringLiteral("^CREATE EXCEPTION (\\w+)"));
    for (const fb::ScriptStatement& s : fb::splitScript(QString::fromUtf8(f.readAll()))) {
        const QString sql = s.sql.trimmed();
        if (auto m = criar.match(sql);
            m.hasMatch()
            && existe(att, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {m.captured(1)}))
            continue;
        if (auto m = coluna.match(sql);
            m.hasMatch()
            && existe(att,
                      QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                     "AND RDB$FIELD_NAME = ?"),
                      {m.captured(1), m.captured(2)}))
            continue;
        if (auto m = gatilho.match(sql);
            m.hasMatch()
            && existe(att, QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = ?"), {m.captured(1)}))
            continue;
        if (auto m = excecao.match(sql);
            m.hasMatch()
            && existe(att, QStringLiteral("SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = ?"), {m.captured(1)}))
            continue;
        // One transaction per statement, because Firebird makes new tables and columns usable only
        // after the commit; the next statement and its catalogue check rely on them. A failure
        // midway leaves the earlier statements applied.
        fb::Transaction tr(att);
        tr.execute(sql);
        tr.commit();
    }
}

// The client row (partition 1) and the entities 1 (city hall) and 2 (council),
// plus entity 7 absorbed into another.
inline void inserirCliente(fb::Attachment& att, const QString& exercicio = QStringLiteral("2026"))
{
    fb::Transaction tr(att);
    tr.execute(QStringLiteral("INSERT INTO CADCLI (DB, EST, MEXER, CLNT1, ENDERE, CGC, EMPRESA, ZOVEV_NIVELDETALHA, "
                              "ZOVEV_COM_REGISTRO, ZOVEV_COM_ASSINATURA, ZOVEV_VERIFICA_RECEITA_DESPESA, ZOVEV_NUMLIC) "
                              "VALUES (1, 'MT', ?, 'MUNICÍPIO DE TESTE', 'RUA A, 1', '15024018/0001-09', 1, 'E', "
                              "'S', 'N', 'S', 'P')"),
               {exercicio});
    tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 1, 'PREFEITURA MUNICIPAL', 1)"));
    tr.execute(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO) VALUES (1, 2, 'CÂMARA MUNICIPAL', 2)"));
    // The name sorts before the other two, and INCORPORADO is set on this row alone.
    tr.execute(QStringLiteral(
        "INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, TIPO, INCORPORADO) VALUES (1, 7, 'AAA FUNDO EXTINTO', 4, 'S')"));
    tr.commit();
}

// The form's context over a test database and a temporary folder: partition 1, the parameter
// file, the program and data folders all inside that folder.
inline void contextoNaPasta(TContextoFormGeracao& ctx, IBaseGeracao* base, const QTemporaryDir& dir)
{
    ctx.base = base;
    // The arguments swap places: alias "E" with c "AND" gives " AND E.DB = 1 ".
    ctx.filtraDB = [](const QString& alias, const QString& c) { return QStringLiteral(" %1 %2.DB = 1 ").arg(c, alias); };
    ctx.arquivoIni = dir.filePath(QStringLiteral("TCEMTPARAM.INI"));
    // This path ends in a slash, while pastaDados has none. The folder must outlive the context's
    // use, since QTemporaryDir removes it on destruction by default.
    ctx.pastaExecutavel = dir.path() + QLatin1Char('/');
    ctx.pastaDados = dir.path();
}

} // namespace geracaotest
