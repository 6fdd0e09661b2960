// Named parameters (":NAME") of a statement turned into the positional '?' the
// engine prepares, skipping strings, quoted names and comments.
#include "platform/fb/detail.h"

namespace fb::detail {

namespace {

bool isWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Digits and "$" may continue a word but not start one, so RDB$DATABASE is one word and ":1" is no
// parameter.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Length of the string, quoted name or comment that starts at i, 0 when none.
// An unterminated one runs to the end of the text (the engine reports it).
qsizetype skipLiteral(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    if (c == u'\'' || c == u'"') {
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) { // doubled quote inside
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if ((c == u'q' || c == u'Q') && next == u'\'' && i + 2 < n) { // q'{...}'
        const QChar open = s[i + 2];
        QChar close = open;
        if (open == u'(')
            close = u')';
        else if (open == u'[')
            close = u']';
        else if (open == u'{')
            close = u'}';
        else if (open == u'<')
            close = u'>';
        // An apostrophe ends the text only right after the closing character: q'{it's}' is skipped
        // as one piece of 9 characters.
        for (qsizetype j = i + 3; j + 1 < n; ++j)
            if (s[j] == close && s[j + 1] == u'\'')
                return j + 2 - i;
        return n - i;
    }
    if (c == u'-' && next == u'-') {
        const qsizetype e = s.indexOf(u'\n', i);
        // The newline is not part of the length: firstWords then skips it as a blank and
        // parseParams copies it.
        return (e < 0 ? n : e) - i;
    }
    if (c == u'/' && next == u'*') {
        const qsizetype e = s.indexOf(QStringLiteral("*/"), i + 2);
        return (e < 0 ? n : e + 2) - i;
    }
    return 0;
}

} // namespace

// Gives the leading words in upper case, joined by one space, with blanks and comments skipped.
// Anything else ends the search, so fewer than count may come back: CONNECT 'x' gives just
// CONNECT. That is why runScript tests for both COMMIT and COMMIT WORK.
QString firstWords(const QString& sql, int count)
{
    QStringList words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n && words.size() < count) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if ((c == u'-' || c == u'/') && skipLiteral(sql, i) > 0) {
            i += skipLiteral(sql, i);
            continue;
        }
        if (!isWordStart(c))
            break;
        qsizetype j = i;
        while (j < n && isWordChar(sql[j]))
            ++j;
        words << sql.mid(i, j - i).toUpper();
        i = j;
    }
    return words.join(u' ');
}

// Copies the statement with a '?' in place of each named parameter. names gets one entry per '?',
// in order and upper-cased, and an empty one for a plain '?'; a name used twice is listed twice.
// "A = :x OR B = :X + ?" becomes "A = ? OR B = ? + ?" with the names X, X and an empty one.
ParsedSql parseParams(const QString& sql)
{
    ParsedSql r;
    const QString lead = firstWords(sql, 2);
    const QString first = lead.section(u' ', 0, 0);
    // Module bodies use ":var" for their own variables: sent as written.
    if (first == u"CREATE" || first == u"ALTER" || first == u"RECREATE") {
        r.sql = sql;
        return r;
    }
    const bool block = lead == u"EXECUTE BLOCK";
    bool active = true; // still reading parameters (an EXECUTE BLOCK stops at its AS)
    const qsizetype n = sql.size();
    // Room enough: a named parameter has at least two characters and shrinks to one, so the result
    // is not longer than the input.
    r.sql.reserve(n);
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        // Past the AS of an EXECUTE BLOCK the rest is copied in one go, because a ":V" there is a
        // variable of the block.
        if (!active) {
            r.sql += sql.mid(i);
            break;
        }
        if (const qsizetype len = skipLiteral(sql, i)) {
            r.sql += sql.mid(i, len);
            i += len;
            continue;
        }
        if (c == u'?') {
            r.sql += u'?';
            r.names.push_back(QString());
            ++i;
            continue;
        }
        if (c == u':' && i + 1 < n && isWordStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isWordChar(sql[j]))
                ++j;
            r.names.push_back(sql.mid(i + 1, j - i - 1).toUpper());
            r.sql += u'?';
            i = j;
            continue;
        }
        // Words are copied whole so that an AS inside a longer name does not end the header, and a
        // q that ends a name is not taken for the start of a q'...' string.
        if (isWordStart(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            r.sql += word;
            if (block && word.compare(u"AS", Qt::CaseInsensitive) == 0)
                active = false;
            i = j;
            continue;
        }
        r.sql += c;
        ++i;
    }
    return r;
}

} // namespace fb::detail
