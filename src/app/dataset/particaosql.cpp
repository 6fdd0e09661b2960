#include "app/dataset/particaosql.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace orvek::app {

namespace {

enum class Tipo { Palavra, NomeAspas, Abre, Fecha, Virgula, Outro };

struct Token
{
    qsizetype pos = 0;
    qsizetype len = 0;
    int nivel = 0; // brackets around it (a bracket counts at its outer level)
    Tipo tipo = Tipo::Outro;
    QString maiusc; // a word in capitals; a quoted name as written inside its quotes
    qsizetype fim() const { return pos + len; }
};

bool inicioPalavra(QChar c)
{
    return c.isLetter() || c == u'_';
}
bool letraPalavra(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Tokens outside strings and comments.
QList<Token> tokens(const QString& s)
{
    QList<Token> out;
    const qsizetype n = s.size();
    int nivel = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        const QChar prox = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'-' && prox == u'-') {
            const qsizetype e = s.indexOf(u'\n', i);
            i = e < 0 ? n : e;
            continue;
        }
        if (c == u'/' && prox == u'*') {
            const qsizetype e = s.indexOf(QStringLiteral("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const qsizetype e = j < n ? j + 1 : n;
            t.len = e - i;
            t.nivel = nivel;
            if (c == u'"') {
                t.tipo = Tipo::NomeAspas;
                t.maiusc
                    = s.mid(i + 1, std::max<qsizetype>(0, t.len - 2)).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            }
            out.append(t);
            i = e;
            continue;
        }
        if (inicioPalavra(c)) {
            qsizetype j = i;
            while (j < n && letraPalavra(s[j]))
                ++j;
            t.len = j - i;
            t.nivel = nivel;
            t.tipo = Tipo::Palavra;
            t.maiusc = s.mid(i, t.len).toUpper();
            out.append(t);
            i = j;
            continue;
        }
        if (c == u':' && i + 1 < n && inicioPalavra(prox)) { // a named parameter
            qsizetype j = i + 1;
            while (j < n && letraPalavra(s[j]))
                ++j;
            t.len = j - i;
            t.nivel = nivel;
            out.append(t);
            i = j;
            continue;
        }
        t.len = 1;
        if (c == u'(') {
            t.tipo = Tipo::Abre;
            t.nivel = nivel++;
        } else if (c == u')') {
            nivel = std::max(0, nivel - 1);
            t.tipo = Tipo::Fecha;
            t.nivel = nivel;
        } else {
            t.tipo = c == u',' ? Tipo::Virgula : Tipo::Outro;
            t.nivel = nivel;
        }
        out.append(t);
        ++i;
    }
    return out;
}

// The words that open the clauses after FROM.
const QSet<QString>& clausulas()
{
    static const QSet<QString> s
        = {QStringLiteral("WHERE"),  QStringLiteral("GROUP"),  QStringLiteral("HAVING"),    QStringLiteral("ORDER"),
           QStringLiteral("ROWS"),   QStringLiteral("PLAN"),   QStringLiteral("FOR"),       QStringLiteral("FETCH"),
           QStringLiteral("OFFSET"), QStringLiteral("WINDOW"), QStringLiteral("RETURNING"), QStringLiteral("UNION")};
    return s;
}

// Words that end a table reference instead of naming its alias.
const QSet<QString>& naoAlias()
{
    static const QSet<QString> s = [] {
        QSet<QString> r = clausulas();
        for (const char* w :
             {"ON", "JOIN", "LEFT", "RIGHT", "FULL", "INNER", "OUTER", "CROSS", "NATURAL", "USING", "SET", "AS", "LATERAL"})
            r.insert(QLatin1String(w));
        return r;
    }();
    return s;
}

struct Insercao
{
    qsizetype pos;
    int ordem;
    QString texto;
};

class Reescrita
{
public:
    Reescrita(const QString& sql, const std::function<bool(const QString&)>& temDB, const QString& parametro)
        : m_sql(sql), m_t(tokens(sql)), m_temDB(temDB), m_param(parametro)
    {
    }

    QString executa()
    {
        if (m_t.isEmpty() || m_t.first().tipo != Tipo::Palavra)
            return m_sql;
        const QString primeira = m_t.first().maiusc;
        const QString segunda = m_t.size() > 1 ? m_t.at(1).maiusc : QString();
        if (primeira == u"UPDATE" && segunda != u"OR")
            comando(0, true);
        else if (primeira == u"DELETE")
            comando(0, false);
        else if (primeira != u"SELECT" && primeira != u"WITH" && primeira != u"INSERT")
            return m_sql;
        for (int i = 0; i < m_t.size(); ++i)
            if (m_t.at(i).tipo == Tipo::Palavra && m_t.at(i).maiusc == u"SELECT")
                select(i);
        if (m_ins.isEmpty())
            return m_sql;
        std::stable_sort(m_ins.begin(), m_ins.end(), [](const Insercao& a, const Insercao& b) {
            return a.pos != b.pos ? a.pos > b.pos : a.ordem > b.ordem;
        });
        QString r = m_sql;
        for (const Insercao& i : m_ins)
            r.insert(i.pos, i.texto);
        return r;
    }

private:
    bool palavra(int i, const char* w) const
    {
        return i >= 0 && i < m_t.size() && m_t.at(i).tipo == Tipo::Palavra && m_t.at(i).maiusc == QLatin1String(w);
    }
    // The end of the block of token i (exclusive): where its bracket closes or a UNION of its
    // level starts.
    int fimBloco(int i) const
    {
        const int nivel = m_t.at(i).nivel;
        for (int j = i + 1; j < m_t.size(); ++j) {
            if (m_t.at(j).nivel < nivel)
                return j;
            if (m_t.at(j).nivel == nivel && palavra(j, "UNION"))
                return j;
        }
        return int(m_t.size());
    }
    // The first token of [de, ate) at the level that is one of the words (or a comma).
    int procura(int de, int ate, int nivel, const QSet<QString>& palavras, bool virgula = false) const
    {
        for (int j = de; j < ate; ++j) {
            const Token& t = m_t.at(j);
            if (t.nivel != nivel)
                continue;
            if (t.tipo == Tipo::Palavra && palavras.contains(t.maiusc))
                return j;
            if (virgula && t.tipo == Tipo::Virgula)
                return j;
        }
        return ate;
    }
    int fechamento(int abre) const
    {
        const int nivel = m_t.at(abre).nivel;
        for (int j = abre + 1; j < m_t.size(); ++j)
            if (m_t.at(j).tipo == Tipo::Fecha && m_t.at(j).nivel == nivel)
                return j;
        return int(m_t.size()) - 1;
    }
    // Where text goes in front of token j: right after the token before it.
    qsizetype antes(int j) const { return j <= 0 ? 0 : m_t.at(j - 1).fim(); }
    void insere(qsizetype pos, const QString& texto) { m_ins.append({pos, m_ordem++, texto}); }
    QString condicao(const QString& qualificador) const { return qualificador + QStringLiteral(".DB = ") + m_param; }

    struct Ref
    {
        QString qualificador;
        bool temDB = false;
        int depois = 0; // the token after the reference
    };
    // A table reference at token k: the table and its alias.
    Ref referencia(int k, int ate) const
    {
        Ref r;
        const Token& t = m_t.at(k);
        const QString chave = t.maiusc; // a quoted name as written
        QString qual = m_sql.mid(t.pos, t.len);
        int j = k + 1;
        if (j < ate && m_t.at(j).tipo == Tipo::Abre) { // a selectable procedure
            r.depois = fechamento(j) + 1;
            return r;
        }
        if (j < ate && palavra(j, "AS"))
            ++j;
        if (j < ate
            && (m_t.at(j).tipo == Tipo::NomeAspas
                || (m_t.at(j).tipo == Tipo::Palavra && !naoAlias().contains(m_t.at(j).maiusc)))) {
            qual = m_sql.mid(m_t.at(j).pos, m_t.at(j).len);
            ++j;
        }
        r.depois = j;
        r.temDB = m_temDB && m_temDB(chave);
        r.qualificador = qual;
        return r;
    }

    // The block's own WHERE (from token de on) gets the conditions in front of it, or a new
    // WHERE opens in front of token semWhere.
    void condicoesWhere(const QStringList& conds, int de, int fim, int nivel, int semWhere)
    {
        if (conds.isEmpty())
            return;
        const QString todas = conds.join(QStringLiteral(" AND "));
        const int where = procura(de, fim, nivel, {QStringLiteral("WHERE")});
        if (where < fim) {
            QSet<QString> depois = clausulas();
            depois.remove(QStringLiteral("WHERE"));
            const int fimWhere = procura(where + 1, fim, nivel, depois);
            insere(m_t.at(where).fim(), QLatin1Char(' ') + todas + QStringLiteral(" AND ("));
            insere(antes(fimWhere), QStringLiteral(")"));
        } else {
            insere(antes(semWhere), QStringLiteral(" WHERE ") + todas);
        }
    }

    void select(int i)
    {
        const int nivel = m_t.at(i).nivel;
        const int fim = fimBloco(i);
        const int from = procura(i + 1, fim, nivel, {QStringLiteral("FROM")});
        if (from >= fim)
            return;
        const int fimFrom = procura(from + 1, fim, nivel, clausulas());
        static const QSet<QString> inicioJuncao
            = {QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("FULL"),   QStringLiteral("INNER"),
               QStringLiteral("JOIN"), QStringLiteral("CROSS"), QStringLiteral("NATURAL")};
        QStringList internas;
        bool esperaRef = true;
        bool externa = false;
        int k = from + 1;
        while (k < fimFrom) {
            const Token& t = m_t.at(k);
            if (t.nivel != nivel) {
                ++k;
                continue;
            }
            if (esperaRef) {
                esperaRef = false;
                if (t.tipo == Tipo::Abre) { // a derived table: its own SELECT keeps to the partition
                    k = fechamento(k) + 1;
                    if (k < fimFrom && palavra(k, "AS"))
                        ++k;
                    if (k < fimFrom
                        && (m_t.at(k).tipo == Tipo::NomeAspas
                            || (m_t.at(k).tipo == Tipo::Palavra && !naoAlias().contains(m_t.at(k).maiusc))))
                        ++k;
                    externa = false;
                    continue;
                }
                if (t.tipo != Tipo::Palavra && t.tipo != Tipo::NomeAspas) {
                    ++k;
                    continue;
                }
                const Ref r = referencia(k, fimFrom);
                k = r.depois;
                if (r.temDB) {
                    if (!externa) {
                        internas << condicao(r.qualificador);
                    } else {
                        // the outer join's ON: the rows without a match stay
                        const int on = procura(k, fimFrom, nivel, {QStringLiteral("ON")});
                        const int proximo = procura(k, fimFrom, nivel, inicioJuncao, true);
                        if (on < proximo) {
                            int fimOn = on + 1;
                            for (; fimOn < fimFrom; ++fimOn) {
                                const Token& u = m_t.at(fimOn);
                                if (u.nivel != nivel)
                                    continue;
                                if (u.tipo == Tipo::Virgula)
                                    break;
                                if (u.tipo == Tipo::Palavra && inicioJuncao.contains(u.maiusc)
                                    && (u.maiusc == u"JOIN" || u.maiusc == u"INNER" || u.maiusc == u"CROSS"
                                        || u.maiusc == u"NATURAL" || m_t.value(fimOn + 1).tipo == Tipo::Palavra))
                                    break;
                            }
                            insere(m_t.at(on).fim(), QLatin1Char(' ') + condicao(r.qualificador) + QStringLiteral(" AND ("));
                            insere(antes(fimOn), QStringLiteral(")"));
                        }
                    }
                }
                externa = false;
                continue;
            }
            if (t.tipo == Tipo::Virgula) {
                esperaRef = true;
                externa = false;
            } else if (t.tipo == Tipo::Palavra) {
                if ((t.maiusc == u"LEFT" || t.maiusc == u"RIGHT" || t.maiusc == u"FULL")
                    && m_t.value(k + 1).tipo == Tipo::Palavra)
                    externa = true;
                else if (t.maiusc == u"JOIN")
                    esperaRef = true;
            }
            ++k;
        }
        condicoesWhere(internas, fimFrom, fim, nivel, fimFrom);
    }

    // UPDATE table [alias] SET ... / DELETE FROM table [alias] ...
    void comando(int i, bool update)
    {
        const int fim = int(m_t.size());
        int k = i + 1;
        if (!update) {
            if (!palavra(k, "FROM"))
                return;
            ++k;
        }
        if (k >= fim || (m_t.at(k).tipo != Tipo::Palavra && m_t.at(k).tipo != Tipo::NomeAspas))
            return;
        const Ref r = referencia(k, fim);
        if (!r.temDB)
            return;
        static const QSet<QString> depoisWhere = {QStringLiteral("WHERE"), QStringLiteral("PLAN"), QStringLiteral("ORDER"),
                                                  QStringLiteral("ROWS"), QStringLiteral("RETURNING")};
        const int nivel = m_t.at(i).nivel;
        const int inicio = update ? procura(r.depois, fim, nivel, {QStringLiteral("SET")}) + 1 : r.depois;
        condicoesWhere({condicao(r.qualificador)}, inicio, fim, nivel, procura(inicio, fim, nivel, depoisWhere));
    }

    const QString& m_sql;
    const QList<Token> m_t;
    const std::function<bool(const QString&)>& m_temDB;
    const QString m_param;
    QList<Insercao> m_ins;
    int m_ordem = 0;
};

} // namespace

QString SqlNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB, const QString& parametro)
{
    return Reescrita(sql, temDB, parametro).executa();
}

} // namespace orvek::app
