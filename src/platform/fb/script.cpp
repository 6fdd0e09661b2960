/*
 * Splits an isql-style script into statements and runs them in order on an attachment. The whole
 * text is split before anything runs, in one scan that steps over strings and comments and cuts at
 * the current terminator; SET TERM is used up there. The runner then sorts each statement by its
 * first two words: transaction commands act on its own Transaction object, isql settings are
 * dropped, a few commands are refused, and the rest goes to the engine. Positions in the text
 * become the line numbers that errors carry.
 */
#include "platform/fb/script.h"

#include "platform/fb/attachment.h"
#include "platform/fb/detail.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace fb {

namespace {

// isql's own commands: meaningful to isql, not to the engine.
bool isIsqlSetting(const QString& words)
{
    // Compared with the result of firstWords(sql, 2), so an entry is two upper-case words with one
    // space between: "set  names utf8" arrives as SET NAMES. A command missing here, such as SET
    // GENERATOR, goes on to the engine.
    static const QStringList ignored = {
        QStringLiteral("SET AUTODDL"),
        QStringLiteral("SET NAMES"),
        QStringLiteral("SET ECHO"),
        QStringLiteral("SET BAIL"),
        QStringLiteral("SET LIST"),
        QStringLiteral("SET WARNINGS"),
        QStringLiteral("SET HEADING"),
        QStringLiteral("SET STATS"),
        QStringLiteral("SET COUNT"),
        QStringLiteral("SET PLAN"),
        QStringLiteral("SET PLANONLY"),
        QStringLiteral("SET TIME"),
        QStringLiteral("SET BLOB"),
        QStringLiteral("SET BLOBDISPLAY"),
        QStringLiteral("SET WIDTH"),
        QStringLiteral("SET WNG"),
        QStringLiteral("SET ROWCOUNT"),
        QStringLiteral("SET SQLDA_DISPLAY"),
        QStringLiteral("SET EXEC_PATH_DISPLAY"),
    };
    return ignored.contains(words);
}

int lineAt(const QString& text, qsizetype pos)
{
    return int(QStringView(text).left(pos).count(u'\n')) + 1;
}

} // namespace

QList<ScriptStatement> splitScript(const QString& text)
{
    QList<ScriptStatement> out;
    QString term = QStringLiteral(";");
    const qsizetype n = text.size();
    qsizetype start = 0; // where the current statement's text begins
    qsizetype i = 0;

    // Takes the text from start up to end, which leaves the terminator out. A stretch of blanks
    // and comments alone yields no statement.
    auto emitStatement = [&](qsizetype end) {
        const QString raw = text.mid(start, end - start);
        // Skip leading blanks and comments to find where the statement really begins.
        qsizetype b = 0;
        for (;;) {
            while (b < raw.size() && raw[b].isSpace())
                ++b;
            if (raw.mid(b, 2) == u"--") {
                const qsizetype e = raw.indexOf(u'\n', b);
                b = e < 0 ? raw.size() : e + 1;
            } else if (raw.mid(b, 2) == u"/*") {
                const qsizetype e = raw.indexOf(QStringLiteral("*/"), b + 2);
                b = e < 0 ? raw.size() : e + 2;
            } else {
                break;
            }
        }
        const QString sql = raw.mid(b).trimmed();
        if (sql.isEmpty())
            return;
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(sql);
        // For "SET TERM ^ ;" the text here is "SET TERM ^" and term becomes "^"; a later "SET TERM
        // ; ^" brings ";" back. The scan below shares this variable.
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        // start + b is where the statement really begins, so comments above it do not shift the
        // reported line.
        out << ScriptStatement{sql, lineAt(text, start + b)};
    };

    while (i < n) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    throw Error(QStringLiteral("Texto sem fim a partir da linha %1").arg(lineAt(text, i)));
                if (text[j] == c) {
                    // A doubled quote stands for one quote inside the text: in 'it''s' the scan
                    // jumps over the pair and stops at the last one.
                    if (j + 1 < n && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == u'-' && next == u'-') {
            const qsizetype e = text.indexOf(u'\n', i);
            i = e < 0 ? n : e + 1;
            continue;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype e = text.indexOf(QStringLiteral("*/"), i + 2);
            if (e < 0)
                throw Error(QStringLiteral("Comentário sem fim a partir da linha %1").arg(lineAt(text, i)));
            i = e + 2;
            continue;
        }
        // Reached only outside strings and comments, so a terminator inside either does not cut
        // the statement.
        if (QStringView(text).mid(i, term.size()) == term) {
            emitStatement(i);
            i += term.size();
            start = i;
            continue;
        }
        ++i;
    }
    emitStatement(n); // a last statement without its terminator
    return out;
}

void runScript(Attachment& attachment, const QString& text, const QString& name)
{
    // Splitting comes before the transaction starts: an unterminated string or comment stops the
    // script before its first statement runs.
    const QList<ScriptStatement> statements = splitScript(text);
    Transaction tr(attachment);
    for (const ScriptStatement& st : statements) {
        try {
            const QString words = detail::firstWords(st.sql, 2);
            if (words == u"COMMIT" || words == u"COMMIT WORK") {
                tr.commit();
                tr.start();
                continue;
            }
            if (words == u"ROLLBACK" || words == u"ROLLBACK WORK") {
                tr.rollback();
                tr.start();
                continue;
            }
            if (isIsqlSetting(words))
                continue;
            if (words == u"SET SQL") {
                static const QRegularExpression dialect(QStringLiteral("^SET\\s+SQL\\s+DIALECT\\s+3$"),
                                                        QRegularExpression::CaseInsensitiveOption);
                // The pattern is anchored at both ends, so SET SQL DIALECT 1 stops the script
                // instead of being ignored.
                if (!dialect.match(st.sql).hasMatch())
                    throw Error(QStringLiteral("Só o dialeto 3 é aceito: %1").arg(st.sql));
                continue;
            }
            if (words == u"CREATE DATABASE" || words == u"CONNECT" || words.startsWith(u"INPUT"))
                throw Error(QStringLiteral("Comando não aceito em script: %1").arg(st.sql));
            Statement stmt(tr, st.sql);
            stmt.execute();
            if (stmt.kind() == StatementKind::Ddl) {
                // Later statements may use what this one created.
                stmt = Statement();
                // This also commits rows written since the previous commit, so a later ROLLBACK in
                // the script cannot undo them.
                tr.commit();
                tr.start();
            }
        } catch (Error& e) {
            QString where = name.isEmpty() ? QStringLiteral("script") : name;
            // The error is caught by reference and rethrown with a bare throw, so the caller gets
            // the same object with the context added.
            e.setContext(QStringLiteral("%1, linha %2").arg(where).arg(st.line));
            throw; // the transaction rolls back on its way out
        }
    }
    tr.commit();
}

void runScriptFile(Attachment& attachment, const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o script %1: %2").arg(path, f.errorString()));
    // Errors are labelled with the file's name without its folder, as in "erro_linha.sql, linha
    // 4".
    runScript(attachment, QString::fromUtf8(f.readAll()), QFileInfo(path).fileName());
}

} // namespace fb
