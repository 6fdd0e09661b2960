/*
 * Turns the descriptor table texts into key lists and SQL fragments. ResolveDescritor fetches a
 * parsed table through tabela, walks its bands in written order and hands the entry it finds to a
 * short-lived Resolvedor that builds the answer. analisa keeps the specs as raw text, so items,
 * references between kinds and variables are worked out at each query against the caller's
 * context. Parsed tables stay in a static cache keyed by name and are only read after that.
 * ValidaTabelaDescritores parses afresh and resolves each stored spec, which brings out errors
 * that parsing alone lets through, such as an unknown $item.
 */
#include "rules/chart/descritores.h"

#include "rules/chart/valorespcasp.h"

#include <QMap>
#include <QRegularExpression>

#include <memory>
#include <optional>
#include <stdexcept>

namespace orvek::rules {

namespace {

// The alias part is held apart from the expression because the ~ and # specs reuse the expression
// without it. An alias written inside expr would end up in the group text.
struct ItemCompartilhado
{
    QString expr;
    QString sufixo;
    bool semGrupo = false;
    QString grupo; // empty: the expression
};

// Specs are stored unread; Resolvedor interprets them. A kind given twice for the same type keeps
// the last spec.
struct Entrada
{
    QMap<QString, QString> specs; // kind -> spec
};

// Bands are tried in the order they are written, so a '*' band hides those after it unless it is
// marked continua.
struct Banda
{
    QString nome;
    QString condicao;
    QHash<QString, QString> padrao; // COL -> item token
    // kind -> (text before, text after). It frames texts joined from items; a quoted literal spec
    // goes out without it.
    QHash<QString, QPair<QString, QString>> moldura;
    bool vazio = false;
    bool continua = false; // an absent entry or kind is looked up in the bands that follow
    QMap<int, Entrada> entradas;
    std::optional<Entrada> qualquer; // the entry of '*': every type without one of its own
};

struct Tabela
{
    // Keyed by the bare name (JE), whereas itens keeps the '$' in its keys because item() looks up
    // the whole token.
    QHash<QString, QString> variaveis;
    QHash<QString, ItemCompartilhado> itens;
    QList<Banda> bandas;
};

// One select item as the engine builds it.
struct Item
{
    QString token; // what named it (COL, $item, "text")
    QString expr;
    QString sufixo;
    bool semGrupo = false;
    QString grupo;
    QString texto() const { return expr + sufixo; }
};

// analisa relies on this never returning: the code after each check reads tokens and positions
// that the check has just established.
[[noreturn]] void falha(const QString& tabela, int linha, const QString& motivo)
{
    throw std::runtime_error(
        QStringLiteral("Tabela de descritores %1, linha %2: %3").arg(tabela).arg(linha).arg(motivo).toStdString());
}

// Splits a line into tokens: blanks separate, "..." is one token (quotes kept).
QStringList tokens(const QString& linha)
{
    QStringList r;
    int i = 0;
    const int n = int(linha.size());
    while (i < n) {
        while (i < n && linha.at(i).isSpace())
            ++i;
        if (i >= n)
            break;
        int j = i;
        // A quote opens a quoted token only where a token begins. COL="A B" is therefore cut at
        // the blank into COL="A and B", so the text in a modifier cannot hold blanks.
        if (linha.at(i) == QLatin1Char('"')) {
            j = int(linha.indexOf(QLatin1Char('"'), i + 1));
            // An unclosed quote takes the rest of the line. The token then has no closing quote,
            // so citado refuses it.
            if (j < 0)
                j = n - 1;
            ++j;
        } else {
            while (j < n && !linha.at(j).isSpace())
                ++j;
        }
        r.append(linha.mid(i, j - i));
        i = j;
    }
    return r;
}

bool citado(const QString& t)
{
    // The length test keeps a lone quote, which both starts and ends with itself, from counting as
    // a quoted text.
    return t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'));
}

QString semAspas(const QString& t)
{
    return citado(t) ? t.mid(1, t.size() - 2) : t;
}

// The shared items of the standard rule, known to every table.
const char* const kComuns = R"TAB(
$isf = "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)" " AS ISF"
$cat = "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')" " AS CDCATEC"
$catna = "CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00')"
$uso = "COALESCE(CONDIA_TCE.FONINDUSO, 0)" " AS FONINDUSO"
)TAB";

// Single pass with the current band as its only running state. References (herda, t = u) therefore
// see just what stands above them, and the first character or first word of a line decides how it
// is read.
Tabela analisa(const QString& nome, const char* fonte)
{
    Tabela t;
    // The shared items come first; line numbers count from the table's own first line.
    const QStringList comuns = QString::fromUtf8(kComuns).split(QLatin1Char('\n'));
    // Since insert overwrites, a table that defines $isf, for example, replaces the shared item of
    // that name for itself alone.
    const QStringList linhas = comuns + QString::fromUtf8(fonte).split(QLatin1Char('\n'));
    Banda* banda = nullptr;
    for (int ln = 0; ln < linhas.size(); ++ln) {
        const QString linha = linhas.at(ln).trimmed();
        if (linha.isEmpty() || linha.startsWith(QLatin1Char('#')))
            continue;
        // The shared text splits into 6 pieces (four items and an empty piece at each end). Index
        // 6 thus gives 6 + 1 - 6 = 1, the table's first piece.
        const int num = ln + 1 - int(comuns.size());
        if (linha.startsWith(QLatin1Char('%'))) {
            // The first '=' ends the name; later ones belong to the value, as in the ON clauses of
            // a join.
            const int eq = int(linha.indexOf(QLatin1Char('=')));
            if (eq < 0)
                falha(nome, num, QStringLiteral("variável sem '='"));
            const QString valor = linha.mid(eq + 1).trimmed();
            if (!citado(valor))
                falha(nome, num, QStringLiteral("o valor da variável deve estar entre aspas"));
            t.variaveis.insert(linha.mid(1, eq - 1).trimmed(), semAspas(valor));
            continue;
        }
        if (linha.startsWith(QLatin1Char('$'))) {
            const int eq = int(linha.indexOf(QLatin1Char('=')));
            if (eq < 0)
                falha(nome, num, QStringLiteral("item sem '='"));
            const QStringList tk = tokens(linha.mid(eq + 1));
            if (tk.isEmpty() || !citado(tk.at(0)))
                falha(nome, num, QStringLiteral("o item deve começar por sua expressão entre aspas"));
            ItemCompartilhado it;
            it.expr = semAspas(tk.at(0));
            int k = 1;
            // The alias is optional and known only by being a second quoted token, so it has to
            // come before semgrupo and grupo.
            if (k < tk.size() && citado(tk.at(k)))
                it.sufixo = semAspas(tk.at(k++));
            for (; k < tk.size(); ++k) {
                if (tk.at(k) == QLatin1String("semgrupo"))
                    it.semGrupo = true;
                else if (tk.at(k) == QLatin1String("grupo") && k + 1 < tk.size() && citado(tk.at(k + 1)))
                    it.grupo = semAspas(tk.at(++k));
                else
                    falha(nome, num, QStringLiteral("palavra desconhecida no item: ") + tk.at(k));
            }
            t.itens.insert(linha.left(eq).trimmed(), it);
            continue;
        }
        if (linha.startsWith(QLatin1Char('['))) {
            if (!linha.endsWith(QLatin1Char(']')))
                falha(nome, num, QStringLiteral("faixa sem ']'"));
            const QStringList tk = tokens(linha.mid(1, linha.size() - 2));
            if (tk.size() != 2)
                falha(nome, num, QStringLiteral("faixa deve ter nome e condição"));
            Banda b;
            b.nome = tk.at(0);
            b.condicao = tk.at(1);
            t.bandas.append(b);
            // Points into the list, and an append may move the elements, so it is taken again
            // after each new band.
            banda = &t.bandas.last();
            continue;
        }
        if (!banda)
            falha(nome, num, QStringLiteral("entrada fora de uma faixa"));
        const QStringList tk = tokens(linha);
        const QString& cab = tk.at(0);
        if (cab == QLatin1String("padrao")) {
            for (int k = 1; k < tk.size(); ++k) {
                const int eq = int(tk.at(k).indexOf(QLatin1Char('=')));
                if (eq <= 0)
                    falha(nome, num, QStringLiteral("padrão sem '='"));
                banda->padrao.insert(tk.at(k).left(eq), tk.at(k).mid(eq + 1));
            }
        } else if (cab == QLatin1String("moldura")) {
            if (tk.size() != 4 || !citado(tk.at(2)) || !citado(tk.at(3)))
                falha(nome, num, QStringLiteral("moldura: tipo, \"antes\" e \"depois\""));
            banda->moldura.insert(tk.at(1), {semAspas(tk.at(2)), semAspas(tk.at(3))});
        } else if (cab == QLatin1String("vazio")) {
            banda->vazio = true;
        } else if (cab == QLatin1String("continua")) {
            banda->continua = true;
        } else if (cab == QLatin1String("herda")) {
            if (tk.size() < 3)
                falha(nome, num, QStringLiteral("herda: faixa e tipos"));
            const Banda* origem = nullptr;
            // Without a break, the last band of that name wins. The current band is already in the
            // list, which is why it must be refused by address below.
            for (const Banda& b : t.bandas) {
                if (b.nome == tk.at(1))
                    origem = &b;
            }
            if (!origem || origem == banda)
                falha(nome, num, QStringLiteral("faixa desconhecida: ") + tk.at(1));
            for (int k = 2; k < tk.size(); ++k) {
                bool ok = false;
                const int tipo = tk.at(k).toInt(&ok);
                if (!ok || !origem->entradas.contains(tipo))
                    falha(nome, num, QStringLiteral("tipo sem entrada na faixa de origem: ") + tk.at(k));
                // Copies the whole entry as it stands now, replacing what the type had, so a
                // type's own lines must follow herda. The specs alone come over: padrao and
                // moldura remain those of the inheriting band.
                banda->entradas[tipo] = origem->entradas.value(tipo);
            }
        } else {
            bool ok = false;
            const int tipo = cab.toInt(&ok);
            const bool todos = cab == QLatin1String("*");
            if ((!ok && !todos) || tk.size() < 2)
                falha(nome, num, QStringLiteral("entrada deve começar pelo tipo e pela espécie"));
            // Must be tested before the general form, which would store '=' as a kind. The entry
            // is copied, so lines added later to the source type do not reach this one.
            if (ok && tk.size() == 3 && tk.at(1) == QLatin1String("=")) {
                // This type answers as another type of the same band.
                bool okOrigem = false;
                const int origem = tk.at(2).toInt(&okOrigem);
                if (!okOrigem || !banda->entradas.contains(origem))
                    falha(nome, num, QStringLiteral("tipo sem entrada nesta faixa: ") + tk.at(2));
                banda->entradas[tipo] = banda->entradas.value(origem);
                continue;
            }
            const QString kind = tk.at(1);
            // The spec is cut from the raw line rather than rejoined from tokens, which keeps the
            // blanks inside it. For "4 S lista $po $fp", S is found at 2, pos is 3 and the spec is
            // "lista $po $fp".
            const int pos = int(linha.indexOf(kind, cab.size())) + int(kind.size());
            // emplace would discard an existing '*' entry, so it runs for the first '*' line of
            // the band and later ones add to that entry.
            Entrada& e = todos ? (banda->qualquer ? *banda->qualquer : banda->qualquer.emplace()) : banda->entradas[tipo];
            e.specs.insert(kind, linha.mid(pos).trimmed());
        }
    }
    return t;
}

struct FonteTabela
{
    const char* nome;
    const char* texto;
};

const QList<FonteTabela>& fontes()
{
    // Name lookup, the public list of names and validation all read this list, so a new table
    // needs a row here as well as its text.
    static const QList<FonteTabela> f{
        {"PADRAO", kDescritoresPadrao},   {"MT", kDescritoresMT}, {"MSC", kDescritoresMSC},
        {"MSC2022", kDescritoresMSC2022}, {"MS", kDescritoresMS}, {"AC", kDescritoresAC},
        {"BA", kDescritoresBA},           {"AM", kDescritoresAM}, {"MG", kDescritoresMG},
        {"PA", kDescritoresPA},           {"PB", kDescritoresPB}, {"PE", kDescritoresPE},
        {"PI", kDescritoresPI},           {"PR", kDescritoresPR}, {"RO", kDescritoresRO},
        {"RR", kDescritoresRR},           {"SE", kDescritoresSE}, {"SPGO", kDescritoresSPGO},
    };
    return f;
}

const char* fonte(const QString& nome)
{
    for (const FonteTabela& f : fontes()) {
        if (nome == QLatin1String(f.nome))
            return f.texto;
    }
    return nullptr;
}

const Tabela* tabela(const QString& nome)
{
    // The tables are held by pointer so that the addresses handed out stay valid when the hash
    // grows.
    static QHash<QString, std::shared_ptr<Tabela>> cache;
    auto it = cache.constFind(nome);
    if (it != cache.constEnd())
        return it->get();
    const char* f = fonte(nome);
    if (!f)
        return nullptr;
    // A parse error throws before the insert, so a faulty table is never cached and the next
    // request parses it again.
    auto t = std::make_shared<Tabela>(analisa(nome, f));
    cache.insert(nome, t);
    return t.get();
}

// The text forms compare the exercise exactly as written and come first, so a band using them
// works without a numeric exercise.
bool condicaoVale(const QString& c, const QString& exercicio)
{
    if (c == QLatin1String("*"))
        return true;
    if (c.startsWith(QLatin1String("texto=")))
        return exercicio == c.mid(6);
    if (c.startsWith(QLatin1String("texto!=")))
        return exercicio != c.mid(7);
    static const QRegularExpression re(QStringLiteral("^ano(<=|>=|=|<|>)(\\d+)(?:\\.\\.(\\d+))?$"));
    const QRegularExpressionMatch m = re.match(c);
    if (!m.hasMatch())
        throw std::runtime_error(QString("Condição de faixa desconhecida: " + c).toStdString());
    const int a = AnoNumerico(exercicio);
    const int v = m.captured(2).toInt();
    const QString op = m.captured(1);
    // Both ends are included: with ano=2022..2024 the year 2024 passes and 2025 does not.
    if (!m.captured(3).isEmpty())
        return a >= v && a <= m.captured(3).toInt();
    if (op == QLatin1String("<="))
        return a <= v;
    if (op == QLatin1String(">="))
        return a >= v;
    if (op == QLatin1String("<"))
        return a < v;
    if (op == QLatin1String(">"))
        return a > v;
    return a == v;
}

// The caller's variables are replaced before the table's, so a name present in both takes the
// caller's value. A name found in neither stays in the text with its braces.
QString substitui(QString texto, const Tabela& t, const ContextoDescritor& ctx)
{
    if (!texto.contains(QLatin1Char('{')))
        return texto;
    // Values may hold variables themselves: {JF} expands to a text that starts with {JE}. The hash
    // order decides whether one pass is enough, hence the repeats; the limit of 3 also stops a
    // variable that contains itself.
    for (int volta = 0; volta < 3 && texto.contains(QLatin1Char('{')); ++volta) {
        for (auto it = ctx.variaveis.constBegin(); it != ctx.variaveis.constEnd(); ++it)
            texto.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        for (auto it = t.variaveis.constBegin(); it != t.variaveis.constEnd(); ++it)
            texto.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    }
    return texto;
}

// The text with every " AS name" outside parentheses removed (a CAST keeps its type).
QString semApelidos(const QString& texto)
{
    static const QRegularExpression re(QStringLiteral("\\s+AS\\s+[A-Za-z_][A-Za-z0-9_]*"),
                                       QRegularExpression::CaseInsensitiveOption);
    QString r;
    int profundidade = 0;
    int i = 0;
    const int n = int(texto.size());
    while (i < n) {
        const QChar c = texto.at(i);
        // The pattern is tried only at depth 0 and anchored at this blank. "CAST(A.X AS INTEGER)
        // AS N, B AS M" becomes "CAST(A.X AS INTEGER), B". An alias without AS is not recognised
        // and stays.
        if (profundidade == 0 && c.isSpace()) {
            const QRegularExpressionMatch m
                = re.match(texto, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                i += int(m.capturedLength());
                continue;
            }
        }
        if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')'))
            --profundidade;
        r += c;
        ++i;
    }
    return r;
}

// Builds the answers of one entry. It stores references only, so the table, band, entry and
// context must outlive it.
class Resolvedor
{
public:
    Resolvedor(const Tabela& t, const Banda& b, const Entrada& e, const ContextoDescritor& ctx)
        : m_t(t), m_b(b), m_e(e), m_ctx(ctx)
    {
    }

    // The first character of the token selects the form. Variables are replaced in shared items
    // and quoted texts, but not in plain or @ columns, whose names are not checked against
    // anything.
    Item item(const QString& token) const
    {
        Item it;
        it.token = token;
        if (token.startsWith(QLatin1Char('$'))) {
            auto f = m_t.itens.constFind(token);
            if (f == m_t.itens.constEnd())
                throw std::runtime_error(QString("Item desconhecido: " + token).toStdString());
            it.expr = substitui(f->expr, m_t, m_ctx);
            it.sufixo = substitui(f->sufixo, m_t, m_ctx);
            it.semGrupo = f->semGrupo;
            it.grupo = substitui(f->grupo, m_t, m_ctx);
        } else if (token.startsWith(QLatin1Char('@'))) {
            it.expr = token.mid(1);
        } else if (citado(token)) {
            it.expr = substitui(semAspas(token), m_t, m_ctx);
        } else {
            it.expr = QStringLiteral("CONDIA_TCE.") + token;
        }
        return it;
    }

    QStringList chaves(const QString& kind) const
    {
        QStringList r;
        // The '' mark is needed because tokens drops blanks and could not otherwise yield an empty
        // name in a given position.
        for (const QString& n : tokens(m_e.specs.value(kind)))
            r.append(n == QLatin1String("''") ? QString() : n);
        return r;
    }

    // Builds the item list of a kind, following ~ and # references to other kinds of the same
    // entry. A kind that is absent gives an empty list.
    QList<Item> itens(const QString& kind, int profundidade = 0) const
    {
        // Levels 0 to 4 are allowed, so two kinds that refer to each other end in this exception
        // instead of endless recursion.
        if (profundidade > 4)
            throw std::runtime_error("Referência circular na tabela de descritores");
        const QStringList tk = tokens(m_e.specs.value(kind));
        if (tk.isEmpty())
            return {};
        QList<Item> r;
        int k = 1;
        if (tk.at(0) == QLatin1String("std")) {
            r = itensStd();
        } else if (tk.at(0) == QLatin1String("lista")) {
            for (; k < tk.size(); ++k)
                r.append(item(tk.at(k)));
            // Returns before the modifier loop: the words after lista are all items.
            return r;
        } else if (tk.at(0).startsWith(QLatin1Char('~')) || tk.at(0).startsWith(QLatin1Char('#'))) {
            const bool grupo = tk.at(0).startsWith(QLatin1Char('#'));
            const QString base = tk.at(0).mid(1);
            const QList<Item> origem = base == QLatin1String("std") ? itensStd() : itens(base, profundidade + 1);
            for (Item it : origem) {
                if (grupo && it.semGrupo)
                    continue;
                // The group form replaces the expression where one is given. An item selecting
                // X||Y with grupo "X, Y" is thus grouped by both columns.
                if (grupo && !it.grupo.isEmpty())
                    it.expr = it.grupo;
                it.sufixo.clear();
                r.append(it);
            }
        } else {
            throw std::runtime_error(QString("Especificação desconhecida: " + m_e.specs.value(kind)).toStdString());
        }
        // Modifiers run left to right, each on the list the previous one left. Items copied
        // through ~ or # keep their tokens, so columns can still be found by name.
        for (; k < tk.size(); ++k)
            aplica(r, tk.at(k));
        return r;
    }

    // A quoted spec is returned whole and unframed; anything else is joined from its items and
    // framed.
    QVariant texto(const QString& kind) const
    {
        const QString spec = m_e.specs.value(kind);
        if (citado(spec))
            return substitui(semAspas(spec), m_t, m_ctx);
        // A literal text without its aliases.
        if (spec.startsWith(QLatin1Char('~')) && !spec.contains(QLatin1Char(' ')) && citado(m_e.specs.value(spec.mid(1))))
            return semApelidos(texto(spec.mid(1)).toString());
        if (spec.startsWith(QLatin1Char('='))) {
            // The recursion uses the other kind's name, so the text comes with that kind's frame,
            // not this one's.
            return texto(spec.mid(1));
        }
        QStringList partes;
        for (const Item& it : itens(kind))
            partes.append(it.texto());
        // The frame belongs to the kind asked for. A G spec written as #S takes its items from S
        // but gets the frame of G.
        const auto moldura = m_b.moldura.value(kind);
        return QString(moldura.first + partes.join(QStringLiteral(", ")) + moldura.second);
    }

private:
    QList<Item> itensStd() const
    {
        QList<Item> r;
        for (const QString& n : chaves(QStringLiteral("A"))) {
            const QString p = m_b.padrao.value(n);
            Item it = p.isEmpty() ? item(n) : item(p);
            // A column replaced through padrao keeps its own name as token, so modifiers such as
            // -COL still find it.
            it.token = n;
            r.append(it);
        }
        return r;
    }

    int indice(const QList<Item>& r, const QString& token) const
    {
        for (int i = 0; i < r.size(); ++i) {
            if (r.at(i).token == token)
                return i;
        }
        return -1;
    }

    void troca(QList<Item>& r, const QString& col, const QString& novo) const
    {
        const int i = indice(r, col);
        if (i < 0)
            throw std::runtime_error(QString("Coluna ausente na regra: " + col).toStdString());
        Item it = item(novo);
        // Keeps the column's name on the new item, so after isf a later ISF+NDOC still finds its
        // place.
        it.token = col;
        r[i] = it;
    }

    // Applies one modifier. '=' is tested before '+', so COL="A+B" is a replacement and the plus
    // stays in its text. Naming a column that the list lacks raises an error rather than being
    // ignored.
    void aplica(QList<Item>& r, const QString& mod) const
    {
        if (mod == QLatin1String("isf")) {
            troca(r, QStringLiteral("ISF"), QStringLiteral("$isf"));
        } else if (mod == QLatin1String("uso")) {
            troca(r, QStringLiteral("FONINDUSO"), QStringLiteral("$uso"));
        } else if (mod == QLatin1String("cat") || mod == QLatin1String("catna")) {
            const int i = indice(r, QStringLiteral("CDCATEC"));
            if (i < 0)
                throw std::runtime_error("Regra de categoria sem CDCATEC");
            troca(r, QStringLiteral("CDCATEC"),
                  mod == QLatin1String("cat") ? QStringLiteral("$cat") : QStringLiteral("$catna"));
            // The category expression already contains SUBDESDOBRO, so the separate column is
            // dropped, but only when it directly follows. troca leaves positions unchanged, so i
            // is still right here.
            if (i + 1 < r.size() && r.at(i + 1).token == QLatin1String("SUBDESDOBRO"))
                r.removeAt(i + 1);
        } else if (mod.startsWith(QLatin1Char('-'))) {
            const int i = indice(r, mod.mid(1));
            if (i < 0)
                throw std::runtime_error(QString("Coluna ausente na regra: " + mod).toStdString());
            r.removeAt(i);
        } else if (mod.contains(QLatin1Char('='))) {
            const int eq = int(mod.indexOf(QLatin1Char('=')));
            troca(r, mod.left(eq), mod.mid(eq + 1));
        } else if (mod.contains(QLatin1Char('+'))) {
            const int mais = int(mod.indexOf(QLatin1Char('+')));
            const int i = indice(r, mod.left(mais));
            if (i < 0)
                throw std::runtime_error(QString("Coluna ausente na regra: " + mod).toStdString());
            // The inserted item keeps its own token, so a later modifier can address it in turn.
            r.insert(i + 1, item(mod.mid(mais + 1)));
        } else {
            throw std::runtime_error(QString("Modificador desconhecido: " + mod).toStdString());
        }
    }

    const Tabela& m_t;
    const Banda& m_b;
    const Entrada& m_e;
    const ContextoDescritor& m_ctx;
};

} // namespace

// The first band whose condition holds gives the answer, even if that is no answer, unless the
// band is marked continua.
QVariant ResolveDescritor(const QString& nomeTabela, int tipo, const QString& kind, const ContextoDescritor& ctx)
{
    const Tabela* t = tabela(nomeTabela);
    // Kinds beginning with '_' are the tables' own working lists, not answers.
    if (!t || kind.startsWith(QLatin1Char('_')))
        return QVariant();
    for (const Banda& b : t->bandas) {
        if (!condicaoVale(b.condicao, ctx.exercicio))
            continue;
        const QVariant semResposta = b.vazio ? QVariant(QString()) : QVariant();
        auto e = b.entradas.constFind(tipo);
        // The '*' entry serves only types without an entry. A type that has one but lacks the kind
        // does not fall back to it.
        const Entrada* entrada = e != b.entradas.constEnd() ? &e.value() : b.qualquer ? &*b.qualquer : nullptr;
        if (!entrada || !entrada->specs.contains(kind)) {
            // Tested before semResposta is returned, so in a band with both marks vazio has no
            // effect.
            if (b.continua)
                continue;
            return semResposta;
        }
        Resolvedor r(*t, b, *entrada, ctx);
        if (kind == QLatin1String("A") || kind == QLatin1String("AP") || kind == QLatin1String("A2"))
            return r.chaves(kind);
        return r.texto(kind);
    }
    return QVariant();
}

QStringList TabelasDescritores()
{
    QStringList r;
    for (const FonteTabela& f : fontes())
        r.append(QLatin1String(f.nome));
    return r;
}

// Resolves with an empty context, so variables that a caller would supply simply stay in braces
// and raise nothing. The working kinds beginning with '_' are resolved too, although queries never
// answer them.
void ValidaTabelaDescritores(const QString& nome)
{
    const char* f = fonte(nome);
    if (!f)
        throw std::runtime_error(QString("Tabela de descritores desconhecida: " + nome).toStdString());
    // Parsed directly instead of through tabela, so the check neither uses nor fills the cache.
    const Tabela t = analisa(nome, f);
    // Every entry of every band must resolve.
    for (const Banda& b : t.bandas) {
        QList<Entrada> entradas = b.entradas.values();
        if (b.qualquer)
            entradas.append(*b.qualquer);
        for (auto e = entradas.constBegin(); e != entradas.constEnd(); ++e) {
            ContextoDescritor ctx;
            Resolvedor r(t, b, *e, ctx);
            for (auto k = e->specs.constBegin(); k != e->specs.constEnd(); ++k) {
                if (k.key() == QLatin1String("A") || k.key() == QLatin1String("AP") || k.key() == QLatin1String("A2"))
                    r.chaves(k.key());
                else
                    r.texto(k.key());
            }
        }
    }
}

} // namespace orvek::rules
