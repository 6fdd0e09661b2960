#include "app/dataset/particaosql.h"

#include "app/shared/erros.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <optional>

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
        // the alternative literal q'<d>...<d>' ({ [ ( < close with their pair, any other
        // character with itself)
        if ((c == u'q' || c == u'Q') && prox == u'\'' && i + 2 < n) {
            const QChar abre = s[i + 2];
            const QChar fecha = abre == u'{'   ? QChar(u'}')
                                : abre == u'[' ? QChar(u']')
                                : abre == u'(' ? QChar(u')')
                                : abre == u'<' ? QChar(u'>')
                                               : abre;
            qsizetype j = i + 3;
            while (j + 1 < n && !(s[j] == fecha && s[j + 1] == u'\''))
                ++j;
            const qsizetype e = j + 1 < n ? j + 2 : n;
            t.len = e - i;
            t.nivel = nivel;
            out.append(t);
            i = e;
            continue;
        }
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
    qsizetype substitui = 0; // characters from pos the text takes the place of
};

class Reescrita
{
public:
    Reescrita(const QString& sql, const std::function<bool(const QString&)>& temDB, int particao, const QString& parametro)
        : m_sql(sql), m_t(tokens(sql)), m_temDB(temDB), m_param(parametro), m_particao(particao)
    {
    }

    SqlNaParticaoResultado executa()
    {
        if (m_t.isEmpty() || m_t.first().tipo != Tipo::Palavra)
            return {m_sql, {}};
        const QString primeira = m_t.first().maiusc;
        const QString segunda = m_t.size() > 1 ? m_t.at(1).maiusc : QString();
        expressoesComuns();
        if (primeira == u"UPDATE" && segunda == u"OR" && palavra(2, "INSERT"))
            atualizaOuInsere();
        else if (primeira == u"UPDATE")
            comando(0, true);
        else if (primeira == u"DELETE")
            comando(0, false);
        else if (primeira == u"MERGE")
            mescla();
        else if (primeira == u"EXECUTE" && segunda == u"BLOCK")
            bloco();
        else if (primeira == u"INSERT")
            insercao();
        else if (primeira != u"SELECT" && primeira != u"WITH" && primeira != u"INSERT" && primeira != u"EXECUTE")
            return {m_sql, {}};
        for (int i = 0; i < m_t.size(); ++i)
            if (m_t.at(i).tipo == Tipo::Palavra && m_t.at(i).maiusc == u"SELECT")
                select(i);
        // the values the statement gives DB, once every table it reads is known
        for (const std::function<void()>& v : m_valoresDB)
            v();
        comparacoesDB();
        std::stable_sort(m_ins.begin(), m_ins.end(), [](const Insercao& a, const Insercao& b) {
            return a.pos != b.pos ? a.pos > b.pos : a.ordem > b.ordem;
        });
        QString r = m_sql;
        for (const Insercao& i : m_ins)
            r.replace(i.pos, i.substitui, i.texto);
        return {r, lugaresDosMarcadores(r)};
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
    // Tokens [de, ate) replaced by the text.
    void substitui(int de, int ate, const QString& texto)
    {
        m_ins.append({m_t.at(de).pos, m_ordem++, texto, m_t.at(ate - 1).fim() - m_t.at(de).pos});
    }

    // Whether the table named at token k has the partition: a name a WITH of the statement
    // gives to a common table expression is that expression there, not the table.
    bool temDB(int k) const
    {
        const Token& t = m_t.at(k);
        if (t.tipo != Tipo::Palavra && t.tipo != Tipo::NomeAspas)
            return false;
        for (const Expressao& e : m_ctes)
            if (e.nome == t.maiusc && k > e.with && k < e.fim)
                return false;
        return m_temDB && m_temDB(t.maiusc);
    }

    // The common table expressions: WITH [RECURSIVE] name [(columns)] AS (...), ... Each name
    // stands for its expression from the WITH on (its own body and the others' included, as
    // the engine reads them) to the end of the statement the WITH opens.
    struct Expressao
    {
        QString nome;
        int with = 0;
        int fim = 0;
    };
    void expressoesComuns()
    {
        for (int w = 0; w < m_t.size(); ++w) {
            if (!palavra(w, "WITH"))
                continue;
            const int nivel = m_t.at(w).nivel;
            int fim = w + 1;
            while (fim < m_t.size() && m_t.at(fim).nivel >= nivel)
                ++fim;
            int k = w + 1;
            if (palavra(k, "RECURSIVE"))
                ++k;
            while (k < fim && (m_t.at(k).tipo == Tipo::Palavra || m_t.at(k).tipo == Tipo::NomeAspas)) {
                const QString nome = m_t.at(k).maiusc;
                int j = k + 1;
                if (j < fim && m_t.at(j).tipo == Tipo::Abre)
                    j = fechamento(j) + 1;
                if (!palavra(j, "AS") || m_t.value(j + 1).tipo != Tipo::Abre)
                    break; // WITH LOCK, WITH CHECK OPTION...
                m_ctes.append({nome, w, fim});
                k = fechamento(j + 1) + 1;
                if (k >= fim || m_t.at(k).tipo != Tipo::Virgula)
                    break;
                ++k;
            }
        }
    }

    // The FROM that opens the table list of a block, from token de on: not the FROM of a
    // predicate IS [NOT] DISTINCT FROM.
    int fromDoBloco(int de, int ate, int nivel) const
    {
        for (int j = de; j < ate; ++j) {
            j = procura(j, ate, nivel, {QStringLiteral("FROM")});
            if (j >= ate || !palavra(j - 1, "DISTINCT"))
                return j;
        }
        return ate;
    }
    QString condicao(const QString& qualificador) const { return qualificador + QStringLiteral(".DB = ") + m_param; }

    struct Ref
    {
        QString qualificador;
        bool temDB = false;
        int depois = 0;         // the token after the reference
        int fimArgumentos = -1; // a selectable procedure: the bracket closing its arguments
        bool comAlias = false;  // the reference names an alias
    };
    // A table reference at token k: the table and its alias.
    Ref referencia(int k, int ate) const
    {
        Ref r;
        const Token& t = m_t.at(k);
        QString qual = m_sql.mid(t.pos, t.len);
        int j = k + 1;
        if (j < ate && m_t.at(j).tipo == Tipo::Abre) { // a selectable procedure: a table of the rows it returns
            r.fimArgumentos = fechamento(j);
            j = r.fimArgumentos + 1;
        }
        if (j < ate && palavra(j, "AS"))
            ++j;
        if (j < ate
            && (m_t.at(j).tipo == Tipo::NomeAspas
                || (m_t.at(j).tipo == Tipo::Palavra && !naoAlias().contains(m_t.at(j).maiusc)))) {
            qual = m_sql.mid(m_t.at(j).pos, m_t.at(j).len);
            r.comAlias = true;
            ++j;
        }
        r.depois = j;
        r.temDB = temDB(k);
        r.qualificador = qual;
        if (r.temDB)
            m_lidasNaParticao.insert(r.comAlias ? m_t.at(j - 1).maiusc : t.maiusc);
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

    // The statement refused: the message names its form and the table it could not keep to
    // the partition.
    [[noreturn]] void recusa(const QString& forma, const QString& tabela) const
    {
        throw ErroBancoDados(QStringLiteral("Comando %1 sobre a tabela %2 não pode ser mantido na partição da sessão: %3")
                                 .arg(forma, tabela, m_sql.simplified()));
    }

    // How a table of a FROM list came into it.
    enum class Juncao { Lista, Interna, Esquerda, Direita, Completa };

    struct Item
    {
        Juncao juncao = Juncao::Lista;
        int inicio = 0;     // the reference's first token
        Ref ref;            // a table or a selectable procedure (temDB false for a derived table)
        QString tabela;     // the table as written
        bool alias = false; // the reference names an alias
        int on = -1;        // its join's ON (none with USING, NATURAL, CROSS), and the token after its condition
        int fimOn = -1;
    };

    // The table as a derived table of the partition's rows: "(SELECT * FROM T WHERE T.DB = :DB) alias".
    // Placed so wherever the table stands (a side a FULL join keeps, a join without ON).
    void envolve(const Item& it)
    {
        insere(m_t.at(it.inicio).pos, QStringLiteral("(SELECT * FROM "));
        const QString dentro = QStringLiteral(" WHERE ") + condicao(it.tabela) + QLatin1Char(')');
        const int ultimo = it.ref.fimArgumentos >= 0 ? it.ref.fimArgumentos : it.inicio;
        insere(m_t.at(ultimo).fim(), it.alias ? dentro : dentro + QLatin1Char(' ') + it.tabela);
    }

    // The end (exclusive) of the condition of the ON at token on: the next join, a comma or
    // the end of the FROM list.
    int fimDoOn(int on, int fimFrom, int nivel) const
    {
        int j = on + 1;
        for (; j < fimFrom; ++j) {
            const Token& u = m_t.at(j);
            if (u.nivel != nivel)
                continue;
            if (u.tipo == Tipo::Virgula)
                break;
            if (u.tipo == Tipo::Palavra
                && (u.maiusc == u"JOIN" || u.maiusc == u"INNER" || u.maiusc == u"CROSS" || u.maiusc == u"NATURAL"
                    || ((u.maiusc == u"LEFT" || u.maiusc == u"RIGHT" || u.maiusc == u"FULL")
                        && m_t.value(j + 1).tipo == Tipo::Palavra)))
                break;
        }
        return j;
    }

    // The tables of the FROM list of the SELECT at token i, and where each one's condition
    // goes. A chain of joins (up to a comma) is read left to right, as the engine joins it:
    // - a table a LEFT join brings: its ON (the rows of the left side without a match stay);
    // - a table of the list, of an inner join or brought by a RIGHT join: the block's WHERE,
    //   unless a later RIGHT join of the chain keeps the other side's rows, when it goes into
    //   that join's ON (so the rows the RIGHT join keeps are not filtered away);
    // - a table a FULL join brings or keeps, or one whose condition has no ON to go into
    //   (USING, NATURAL): the table becomes a derived table of the partition's rows.
    void select(int i)
    {
        const int nivel = m_t.at(i).nivel;
        const int fim = fimBloco(i);
        const int from = fromDoBloco(i + 1, fim, nivel);
        if (from >= fim)
            return;
        const int fimFrom = procura(from + 1, fim, nivel, clausulas());
        QList<QList<Item>> cadeias(1);
        bool esperaRef = true;
        Juncao proxima = Juncao::Lista;
        int k = from + 1;
        while (k < fimFrom) {
            const Token& t = m_t.at(k);
            if (t.nivel != nivel) {
                ++k;
                continue;
            }
            if (esperaRef) {
                esperaRef = false;
                Item it;
                it.juncao = proxima;
                it.inicio = k;
                if (t.tipo == Tipo::Abre) {
                    const int fecha = fechamento(k);
                    if (!palavra(k + 1, "SELECT") && !palavra(k + 1, "WITH"))
                        juncaoEntreParenteses(k, fecha);
                    // a derived table: its own SELECT keeps to the partition
                    k = fecha + 1;
                    if (k < fimFrom && palavra(k, "AS"))
                        ++k;
                    if (k < fimFrom
                        && (m_t.at(k).tipo == Tipo::NomeAspas
                            || (m_t.at(k).tipo == Tipo::Palavra && !naoAlias().contains(m_t.at(k).maiusc))))
                        ++k;
                } else if (t.tipo == Tipo::Palavra || t.tipo == Tipo::NomeAspas) {
                    it.ref = referencia(k, fimFrom);
                    it.tabela = m_sql.mid(t.pos, t.len);
                    it.alias = it.ref.comAlias;
                    k = it.ref.depois;
                } else {
                    ++k;
                }
                const int on = procura(k, fimFrom, nivel, {QStringLiteral("ON")});
                const int proximo = procura(k, fimFrom, nivel,
                                            {QStringLiteral("JOIN"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
                                             QStringLiteral("RIGHT"), QStringLiteral("FULL"), QStringLiteral("CROSS"),
                                             QStringLiteral("NATURAL")},
                                            true);
                if (it.juncao != Juncao::Lista && on < proximo) {
                    it.on = on;
                    it.fimOn = fimDoOn(on, fimFrom, nivel);
                }
                cadeias.last().append(it);
                proxima = Juncao::Lista;
                continue;
            }
            if (t.tipo == Tipo::Virgula) {
                esperaRef = true;
                proxima = Juncao::Lista;
                cadeias.append(QList<Item>());
            } else if (t.tipo == Tipo::Palavra && m_t.value(k + 1).tipo == Tipo::Palavra
                       && (t.maiusc == u"LEFT" || t.maiusc == u"RIGHT" || t.maiusc == u"FULL" || t.maiusc == u"INNER"
                           || t.maiusc == u"CROSS")) {
                proxima = t.maiusc == u"LEFT"    ? Juncao::Esquerda
                          : t.maiusc == u"RIGHT" ? Juncao::Direita
                          : t.maiusc == u"FULL"  ? Juncao::Completa
                                                 : Juncao::Interna;
            } else if (t.tipo == Tipo::Palavra && t.maiusc == u"JOIN") {
                if (proxima == Juncao::Lista)
                    proxima = Juncao::Interna;
                esperaRef = true;
            }
            ++k;
        }
        QStringList internas;
        for (QList<Item>& cadeia : cadeias) {
            QList<QStringList> noOn(cadeia.size());
            for (int a = 0; a < cadeia.size(); ++a) {
                const Item& it = cadeia.at(a);
                if (!it.ref.temDB)
                    continue;
                const QString c = condicao(it.ref.qualificador);
                const Juncao j = it.juncao;
                if (j == Juncao::Completa) {
                    envolve(it);
                } else if (j == Juncao::Esquerda) {
                    if (it.on >= 0)
                        noOn[a] << c;
                    else
                        envolve(it);
                } else {
                    // a later RIGHT or FULL join of the chain keeps the rows of the other side
                    int b = a + 1;
                    while (b < cadeia.size() && cadeia.at(b).juncao != Juncao::Direita
                           && cadeia.at(b).juncao != Juncao::Completa)
                        ++b;
                    if (b == cadeia.size())
                        internas << c;
                    else if (cadeia.at(b).juncao == Juncao::Direita && cadeia.at(b).on >= 0) {
                        noOn[b] << c;
                    } else {
                        envolve(it);
                    }
                }
            }
            for (int a = 0; a < cadeia.size(); ++a) {
                if (noOn.at(a).isEmpty())
                    continue;
                const Item& it = cadeia.at(a);
                insere(m_t.at(it.on).fim(),
                       QLatin1Char(' ') + noOn.at(a).join(QStringLiteral(" AND ")) + QStringLiteral(" AND ("));
                insere(antes(it.fimOn), QStringLiteral(")"));
            }
        }
        condicoesWhere(internas, fimFrom, fim, nivel, fimFrom);
    }

    // "(A JOIN B ON ...)": a join in brackets is not taken apart; refused when one of its
    // tables has the partition.
    void juncaoEntreParenteses(int abre, int fecha)
    {
        for (int j = abre + 1; j < fecha; ++j) {
            const Token& t = m_t.at(j);
            if (temDB(j))
                recusa(QStringLiteral("com junção entre parênteses"), m_sql.mid(t.pos, t.len));
        }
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
        const int fimSet = procura(inicio, fim, nivel, depoisWhere);
        if (update)
            atribuicoesDB(inicio, fimSet, QStringLiteral("UPDATE ... SET DB"));
        condicoesWhere({condicao(r.qualificador)}, inicio, fim, nivel, fimSet);
    }

    // The assignments of a SET list [de, ate): the value one gives DB (or <alias>.DB) must be
    // the partition's.
    void atribuicoesDB(int de, int ate, const QString& forma)
    {
        const int nivel = de < m_t.size() ? m_t.at(de).nivel : 0;
        for (const auto& [inicio, fim] : partes(de, ate, nivel)) {
            // "<column> = <value>"
            int igual = inicio;
            while (igual < fim && !(m_t.at(igual).nivel == nivel && ehSinal(igual, u'=')))
                ++igual;
            if (igual < fim && colunaDB(inicio, igual))
                valorDeDB(igual + 1, fim, forma);
        }
    }

    // UPDATE OR INSERT INTO table [(columns)] VALUES (...) [MATCHING (columns)]: the row it
    // updates is the partition's (DB among the matching columns) and the row it inserts is
    // given the partition (DB and its parameter added to the columns and values when the
    // statement does not name DB itself). Without column list or MATCHING the engine matches by
    // the primary key, which crosses the partitions: refused.
    void atualizaOuInsere()
    {
        const int fim = int(m_t.size());
        int k = 3;
        if (!palavra(k, "INTO") || k + 1 >= fim)
            return;
        ++k;
        const Token& t = m_t.at(k);
        if (!temDB(k))
            return;
        const QString tabela = m_sql.mid(t.pos, t.len);
        const QString forma = QStringLiteral("UPDATE OR INSERT");
        const int abreColunas = k + 1;
        const int values = procura(k + 1, fim, 0, {QStringLiteral("VALUES")});
        const int matching = procura(k + 1, fim, 0, {QStringLiteral("MATCHING")});
        if (abreColunas >= fim || m_t.at(abreColunas).tipo != Tipo::Abre || values >= fim || matching >= fim
            || m_t.value(values + 1).tipo != Tipo::Abre || m_t.value(matching + 1).tipo != Tipo::Abre)
            recusa(forma, tabela);
        valoresNaParticao(abreColunas, values + 1, forma);
        if (!nomeiaDB(matching + 1))
            insere(antes(fechamento(matching + 1)), QStringLiteral(", DB"));
    }

    // Whether the list in the brackets opened at token abre names the column DB.
    bool nomeiaDB(int abre) const
    {
        const int fecha = fechamento(abre);
        for (int j = abre + 1; j < fecha; ++j)
            if (m_t.at(j).nivel == m_t.at(abre).nivel + 1 && nomeDB(j))
                return true;
        return false;
    }

    // The columns in the brackets at token abreColunas and the VALUES list at token abreValores
    // get DB and the partition, unless the columns name DB.
    void valoresNaParticao(int abreColunas, int abreValores, const QString& forma)
    {
        if (const int n = indiceDB(abreColunas); n >= 0) {
            const QList<QPair<int, int>> valores = itens(abreValores);
            if (n < valores.size())
                valorDeDB(valores.at(n).first, valores.at(n).second, forma);
            return;
        }
        insere(antes(fechamento(abreColunas)), QStringLiteral(", DB"));
        insere(antes(fechamento(abreValores)), QStringLiteral(", ") + m_param);
    }

    // INSERT INTO table ...: the row is written in the partition, as UPDATE OR INSERT's is.
    // - (columns) VALUES (...): DB and the partition added when the columns do not name DB;
    // - DEFAULT VALUES: the partition is the one value given, "(DB) VALUES (:DB)";
    // - (columns) SELECT ...: DB added to the columns and the partition to the select list of
    //   each SELECT of the query (each member of a union).
    // Without a column list the values go to the table's columns by position, DB among them
    // wherever the table has it: refused, as a SELECT * feeding the columns is (its list
    // cannot take one more value).
    void insercao()
    {
        const int fim = int(m_t.size());
        if (!palavra(1, "INTO") || fim < 3 || !temDB(2))
            return;
        const QString tabela = m_sql.mid(m_t.at(2).pos, m_t.at(2).len);
        int k = 3;
        if (palavra(k, "DEFAULT") && palavra(k + 1, "VALUES")) {
            substitui(k, k + 2, QStringLiteral("(DB) VALUES (") + m_param + QLatin1Char(')'));
            return;
        }
        if (k >= fim || m_t.at(k).tipo != Tipo::Abre || palavra(k + 1, "SELECT") || palavra(k + 1, "WITH"))
            recusa(QStringLiteral("INSERT sem lista de colunas"), tabela);
        const int abreColunas = k;
        k = fechamento(abreColunas) + 1;
        if (palavra(k, "VALUES") && m_t.value(k + 1).tipo == Tipo::Abre) {
            valoresNaParticao(abreColunas, k + 1, QStringLiteral("INSERT"));
            return;
        }
        if (const int n = indiceDB(abreColunas); n >= 0) {
            // INSERT (..., DB, ...) SELECT ...: the value each member's list gives DB
            for (int j = k; j < fim; ++j) {
                if (m_t.at(j).nivel != 0 || !palavra(j, "SELECT"))
                    continue;
                const QList<QPair<int, int>> lista = listaDoSelect(j);
                if (n < lista.size())
                    valorDeDB(lista.at(n).first, lista.at(n).second, QStringLiteral("INSERT ... SELECT"));
            }
            return;
        }
        QList<int> listas; // where each member's select list ends
        for (int j = k; j < fim; ++j) {
            if (m_t.at(j).nivel != 0 || !palavra(j, "SELECT"))
                continue;
            const int fimBl = fimBloco(j);
            const int from = fromDoBloco(j + 1, fimBl, 0);
            if (from == j + 2 && m_t.at(j + 1).tipo == Tipo::Outro && m_sql.at(m_t.at(j + 1).pos) == u'*')
                recusa(QStringLiteral("INSERT ... SELECT *"), tabela);
            listas << from;
        }
        if (listas.isEmpty())
            recusa(QStringLiteral("INSERT"), tabela);
        insere(antes(fechamento(abreColunas)), QStringLiteral(", DB"));
        for (int l : listas)
            insere(antes(l), QStringLiteral(", CAST(%1 AS INTEGER)").arg(m_param));
    }

    // MERGE INTO target [alias] USING source [alias] ON ... WHEN ...: the target's condition in
    // the ON (another partition's row is no match, so neither updated nor deleted), the source
    // a derived table of the partition's rows (another partition's row would otherwise be no
    // match and be inserted). A row the statement inserts gets the DB it names, as an INSERT's.
    void mescla()
    {
        const int fim = int(m_t.size());
        if (!palavra(1, "INTO") || fim < 3)
            return;
        const Ref alvo = referencia(2, fim);
        const int using_ = procura(alvo.depois, fim, 0, {QStringLiteral("USING")});
        const QString forma = QStringLiteral("MERGE");
        const QString tabelaAlvo = m_sql.mid(m_t.at(2).pos, m_t.at(2).len);
        if (using_ + 1 >= fim) {
            if (alvo.temDB)
                recusa(forma, tabelaAlvo);
            return;
        }
        const int on = procura(using_ + 1, fim, 0, {QStringLiteral("ON")});
        const int when = procura(on + 1, fim, 0, {QStringLiteral("WHEN")});
        const int fonte = using_ + 1;
        if (m_t.at(fonte).tipo == Tipo::Palavra || m_t.at(fonte).tipo == Tipo::NomeAspas) {
            const Ref r = referencia(fonte, fim);
            if (r.temDB) {
                Item it;
                it.inicio = fonte;
                it.ref = r;
                it.tabela = m_sql.mid(m_t.at(fonte).pos, m_t.at(fonte).len);
                it.alias = r.comAlias;
                envolve(it);
            }
        } else if (m_t.at(fonte).tipo == Tipo::Abre && !palavra(fonte + 1, "SELECT") && !palavra(fonte + 1, "WITH")) {
            juncaoEntreParenteses(fonte, fechamento(fonte));
        }
        if (!alvo.temDB)
            return;
        if (on >= fim)
            recusa(forma, tabelaAlvo);
        insere(m_t.at(on).fim(), QLatin1Char(' ') + condicao(alvo.qualificador) + QStringLiteral(" AND ("));
        insere(antes(when), QStringLiteral(")"));
        // WHEN MATCHED THEN UPDATE SET ...: DB kept to the partition
        for (int j = when; j < fim; ++j) {
            if (m_t.at(j).nivel != 0 || !palavra(j, "SET") || !palavra(j - 1, "UPDATE"))
                continue;
            int fimSet = j + 1;
            while (fimSet < fim && !(m_t.at(fimSet).nivel == 0 && (palavra(fimSet, "WHEN") || palavra(fimSet, "RETURNING"))))
                ++fimSet;
            atribuicoesDB(j + 1, fimSet, QStringLiteral("MERGE ... UPDATE SET DB"));
        }
        // WHEN NOT MATCHED THEN INSERT [(columns)] VALUES (...): the row in the partition
        for (int j = when; j < fim; ++j) {
            if (m_t.at(j).nivel != 0 || !palavra(j, "INSERT") || !palavra(j - 1, "THEN"))
                continue;
            if (m_t.value(j + 1).tipo != Tipo::Abre)
                recusa(QStringLiteral("MERGE ... INSERT sem lista de colunas"), tabelaAlvo);
            const int values = fechamento(j + 1) + 1;
            if (!palavra(values, "VALUES") || m_t.value(values + 1).tipo != Tipo::Abre)
                recusa(forma, tabelaAlvo);
            valoresNaParticao(j + 1, values + 1, QStringLiteral("MERGE ... INSERT"));
        }
    }

    // EXECUTE BLOCK: its statements are procedure language this rewriter does not take apart;
    // refused when it names a table with the partition.
    void bloco()
    {
        for (int j = 2; j < m_t.size(); ++j) {
            const Token& t = m_t.at(j);
            if (temDB(j))
                recusa(QStringLiteral("EXECUTE BLOCK"), m_sql.mid(t.pos, t.len));
        }
    }

    // --- the values a statement gives DB --------------------------------------------

    bool ehSinal(int j, QChar c) const
    {
        const Token& t = m_t.at(j);
        return t.tipo == Tipo::Outro && t.len == 1 && m_sql.at(t.pos) == c;
    }
    QString texto(int de, int ate) const
    {
        return de >= ate ? QString() : m_sql.mid(m_t.at(de).pos, m_t.at(ate - 1).fim() - m_t.at(de).pos);
    }
    // Token k is the name DB: the word in any case, or quoted as the engine stores it ("DB").
    bool nomeDB(int k) const
    {
        return k >= 0 && k < m_t.size() && (m_t.at(k).tipo == Tipo::Palavra || m_t.at(k).tipo == Tipo::NomeAspas)
               && m_t.at(k).maiusc == u"DB";
    }
    // Tokens [de, ate) name the column DB: DB or <alias>.DB.
    bool colunaDB(int de, int ate) const
    {
        if (ate - de == 1)
            return nomeDB(de);
        return ate - de == 3 && ehSinal(de + 1, u'.') && nomeDB(de + 2);
    }
    // Tokens [de, ate) split at the commas of the level: each part's [first, end).
    QList<QPair<int, int>> partes(int de, int ate, int nivel) const
    {
        QList<QPair<int, int>> r;
        int inicio = de;
        for (int j = de; j <= ate; ++j)
            if (j == ate || (m_t.at(j).nivel == nivel && m_t.at(j).tipo == Tipo::Virgula)) {
                if (j > inicio)
                    r.append({inicio, j});
                inicio = j + 1;
            }
        return r;
    }
    // The items of the list in the brackets opened at token abre.
    QList<QPair<int, int>> itens(int abre) const { return partes(abre + 1, fechamento(abre), m_t.at(abre).nivel + 1); }
    // The place of DB in a column list (-1: it names no DB).
    int indiceDB(int abre) const
    {
        const QList<QPair<int, int>> l = itens(abre);
        for (int i = 0; i < l.size(); ++i)
            if (colunaDB(l.at(i).first, l.at(i).second))
                return i;
        return -1;
    }
    // The items of the select list of the SELECT at token s (after FIRST, SKIP, DISTINCT).
    QList<QPair<int, int>> listaDoSelect(int s) const
    {
        const int nivel = m_t.at(s).nivel;
        const int from = fromDoBloco(s + 1, fimBloco(s), nivel);
        int k = s + 1;
        while (k < from) {
            if (palavra(k, "FIRST") || palavra(k, "SKIP")) {
                ++k;
                if (k < from && m_t.at(k).tipo == Tipo::Abre)
                    k = fechamento(k) + 1;
                else
                    k = fimDoNumero(k);
            } else if (palavra(k, "DISTINCT") || palavra(k, "ALL")) {
                ++k;
            } else {
                break;
            }
        }
        return partes(k, from, nivel);
    }
    // The token after a number (or a parameter) starting at token k: its digits are one
    // token each, side by side.
    int fimDoNumero(int k) const
    {
        if (k >= m_t.size())
            return k;
        if (m_t.at(k).tipo != Tipo::Outro || !m_sql.at(m_t.at(k).pos).isDigit())
            return k + 1;
        int j = k + 1;
        while (j < m_t.size() && m_t.at(j).tipo == Tipo::Outro && m_t.at(j).pos == m_t.at(j - 1).fim()
               && m_sql.at(m_t.at(j).pos).isDigit())
            ++j;
        return j;
    }
    bool ehMarcador(int j) const
    {
        const Token& t = m_t.at(j);
        return t.tipo == Tipo::Outro && (m_sql.at(t.pos) == u'?' || (m_sql.at(t.pos) == u':' && t.len > 1));
    }
    bool ehParametroDaParticao(int j) const
    {
        const Token& t = m_t.at(j);
        return ehMarcador(j) && m_sql.mid(t.pos, t.len).compare(m_param, Qt::CaseInsensitive) == 0;
    }
    // A literal of tokens [de, ate): a number with its sign, or a quoted text; empty when it is
    // none.
    std::optional<QString> literal(int de, int ate) const
    {
        if (de >= ate)
            return std::nullopt;
        const Token& t = m_t.at(de);
        if (ate - de == 1 && t.tipo == Tipo::Outro && m_sql.at(t.pos) == u'\'')
            return m_sql.mid(t.pos + 1, std::max<qsizetype>(0, t.len - 2)).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (ate - de == 1 && t.tipo == Tipo::Palavra && t.maiusc == u"NULL")
            return QStringLiteral("NULL");
        int k = de;
        if (ehSinal(k, u'-') || ehSinal(k, u'+'))
            ++k;
        if (k >= ate || fimDoNumero(k) != ate || m_t.at(k).tipo != Tipo::Outro || !m_sql.at(m_t.at(k).pos).isDigit())
            return std::nullopt;
        return texto(de, ate).remove(u' ');
    }
    bool ehDaParticao(const QString& literal) const
    {
        bool ok = false;
        const int n = literal.trimmed().toInt(&ok);
        return ok && n == m_particao;
    }
    [[noreturn]] void recusaDB(const QString& forma, const QString& valor) const
    {
        throw ErroBancoDados(
            QStringLiteral("Comando %1 recusado: DB = %2 não é a partição da sessão (%3); um comando não grava, move nem lê "
                           "registro de outra partição: %4")
                .arg(forma, valor, QString::number(m_particao), m_sql.simplified()));
    }
    // The value tokens [de, ate) give DB, where the row written (or matched) must be the
    // partition's: its parameter, a literal of its number, a parameter the unit of work checks
    // when it is bound, or the DB of a table the statement reads (kept to the partition).
    // Anything else is refused: nothing proves it is the partition.
    void valorDeDB(int de, int ate, const QString& forma)
    {
        const auto confere = [this, de, ate, forma] {
            if (ate - de == 1 && ehParametroDaParticao(de))
                return;
            if (ate - de == 1 && ehMarcador(de)) {
                m_marcadoresDB.insert(de);
                return;
            }
            if (const std::optional<QString> l = literal(de, ate)) {
                if (!ehDaParticao(*l))
                    recusaDB(forma, *l);
                return;
            }
            if (ate - de == 3 && colunaDB(de, ate) && (m_t.at(de).tipo == Tipo::Palavra || m_t.at(de).tipo == Tipo::NomeAspas)
                && m_lidasNaParticao.contains(m_t.at(de).maiusc))
                return;
            throw ErroBancoDados(QStringLiteral("Comando %1 recusado: o valor dado a DB (%2) não pode ser conferido com a "
                                                "partição da sessão (%3): %4")
                                     .arg(forma, texto(de, ate).simplified(), QString::number(m_particao), m_sql.simplified()));
        };
        m_valoresDB.append(confere);
    }
    // Every comparison "DB = <value>" (or "<alias>.DB = ", or the value first) with a literal or
    // a parameter: the value must be the partition's, so no statement names another one.
    void comparacoesDB()
    {
        const QString forma = QStringLiteral("com a condição DB");
        const auto operador = [this](int j) {
            return j < m_t.size() && m_t.at(j).tipo == Tipo::Outro
                   && QStringLiteral("+-*/|").contains(m_sql.at(m_t.at(j).pos));
        };
        const auto confere = [&](int de, int ate) {
            if (ate - de == 1 && ehParametroDaParticao(de))
                return;
            if (ate - de == 1 && ehMarcador(de)) {
                m_marcadoresDB.insert(de);
                return;
            }
            if (const std::optional<QString> l = literal(de, ate); l && !ehDaParticao(*l))
                recusaDB(forma, *l);
        };
        for (int k = 0; k + 2 < m_t.size(); ++k) {
            if (!ehSinal(k + 1, u'=') || !nomeDB(k))
                continue;
            int v = k + 2;
            int fimV = v;
            if (ehSinal(v, u'-') || ehSinal(v, u'+'))
                fimV = fimDoNumero(v + 1);
            else if (ehMarcador(v) || (m_t.at(v).tipo == Tipo::Outro && m_sql.at(m_t.at(v).pos) == u'\''))
                fimV = v + 1;
            else if (m_t.at(v).tipo == Tipo::Outro && m_sql.at(m_t.at(v).pos).isDigit())
                fimV = fimDoNumero(v);
            else
                continue; // a column or an expression: a join's equality
            if (operador(fimV))
                throw ErroBancoDados(QStringLiteral("Comando %1 recusado: o valor comparado com DB (%2) não pode ser "
                                                    "conferido com a partição da sessão (%3): %4")
                                         .arg(forma, texto(v, std::min<int>(int(m_t.size()), fimV + 2)).simplified(),
                                              QString::number(m_particao), m_sql.simplified()));
            confere(v, fimV);
        }
        // "<value> = [<alias>.]DB"
        for (int k = 2; k < m_t.size(); ++k) {
            if (!nomeDB(k) || operador(k + 1))
                continue;
            const int igual = ehSinal(k - 1, u'.') ? k - 3 : k - 1;
            if (igual < 1 || !ehSinal(igual, u'='))
                continue;
            const int v = igual - 1;
            if (ehSinal(v, u'<') || ehSinal(v, u'>') || ehSinal(v, u'!'))
                continue;
            if (ehMarcador(v) || (m_t.at(v).tipo == Tipo::Outro && m_sql.at(m_t.at(v).pos) == u'\''))
                confere(v, v + 1);
            else if (m_t.at(v).tipo == Tipo::Outro && m_sql.at(m_t.at(v).pos).isDigit()) {
                int de = v;
                while (de > 0 && m_t.at(de - 1).tipo == Tipo::Outro && m_t.at(de - 1).fim() == m_t.at(de).pos
                       && m_sql.at(m_t.at(de - 1).pos).isDigit())
                    --de;
                confere(de, v + 1);
            }
        }
    }
    // The places, among every parameter of the statement as it runs, of the parameters that
    // give DB its value (the text inserted before one moves it, never its order among the
    // caller's own).
    QList<int> lugaresDosMarcadores(const QString& r) const
    {
        if (m_marcadoresDB.isEmpty())
            return {};
        QSet<qsizetype> posicoes;
        for (int k : m_marcadoresDB) {
            qsizetype p = m_t.at(k).pos;
            for (const Insercao& i : m_ins)
                if (i.pos <= m_t.at(k).pos)
                    p += i.texto.size() - i.substitui;
            posicoes.insert(p);
        }
        QList<int> lugares;
        int n = 0;
        for (const Token& t : tokens(r)) {
            if (t.tipo != Tipo::Outro || !(r.at(t.pos) == u'?' || (r.at(t.pos) == u':' && t.len > 1)))
                continue;
            if (posicoes.contains(t.pos))
                lugares << n;
            ++n;
        }
        return lugares;
    }

    const QString& m_sql;
    const QList<Token> m_t;
    const std::function<bool(const QString&)>& m_temDB;
    const QString m_param;
    const int m_particao;
    // The names (aliases, else tables) under which the statement reads a table kept to the
    // partition, the values DB is given (checked at the end) and the parameters that give it.
    mutable QSet<QString> m_lidasNaParticao;
    QList<std::function<void()>> m_valoresDB;
    QSet<int> m_marcadoresDB;
    QList<Expressao> m_ctes;
    QList<Insercao> m_ins;
    int m_ordem = 0;
};

} // namespace

SqlNaParticaoResultado ReescreveNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB,
                                           int particao, const QString& parametro)
{
    return Reescrita(sql, temDB, particao, parametro).executa();
}

QString SqlNaParticao(const QString& sql, const std::function<bool(const QString& tabela)>& temDB, int particao,
                      const QString& parametro)
{
    return ReescreveNaParticao(sql, temDB, particao, parametro).sql;
}

} // namespace orvek::app
