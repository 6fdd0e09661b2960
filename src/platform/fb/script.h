#pragma once
// Runs DDL/DML scripts (the schema files, the demo builder) the way isql reads
// them: statements end with the current terminator (";" at first), SET TERM
// changes it, "--" line comments and "/* */" block comments are skipped outside
// strings, COMMIT and ROLLBACK end the script's transaction and start another,
// SET AUTODDL / SET SQL DIALECT 3 / SET NAMES are accepted and ignored.
// Each DDL statement is committed at once (the following statements may use the
// objects it creates); the rest is committed at the end. On an error the
// open work is rolled back and the fb::Error says which file and line.
#include "platform/fb/error.h"

#include <QList>
#include <QString>

namespace fb {

class Attachment;

struct ScriptStatement
{
    QString sql;  // without its terminator
    int line = 0; // 1-based line of its first character
};

// Splits a script into statements (SET TERM applied and dropped, comments kept
// inside statements but not as statements of their own). fb::Error on an
// unterminated string or comment.
QList<ScriptStatement> splitScript(const QString& text);

// Runs a script's text; `name` labels errors (usually the file name).
void runScript(Attachment& attachment, const QString& text, const QString& name = QString());
// Reads a UTF-8 file and runs it.
void runScriptFile(Attachment& attachment, const QString& path);

} // namespace fb
