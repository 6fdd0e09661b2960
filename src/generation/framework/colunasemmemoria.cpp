// A select list whose simple columns are made in memory (colunasemmemoria.h).
#include "generation/framework/colunasemmemoria.h"

#include "platform/fb/variante.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

// ---- The list's text ----------------------------------------------------------------

// A column of the list as written, and how many parameters ('?') it holds.
struct TItem
{
    QString texto;
    int parametros = 0;
};

// The list split at its commas outside parentheses and quotes; none where it holds what the
// split does not read (a comment or a quoted name): the list is then sent as written.
std::optional<QList<TItem>> itensDaLista(const QString& sql)
{
    QList<TItem> itens;
    TItem atual;
    int nivel = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'')) {
            // A literal, its '' an apostrophe.
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= sql.size())
                    return std::nullopt;
                if (sql.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < sql.size() && sql.at(j + 1) == QLatin1Char('\'')) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            atual.texto += sql.mid(i, j - i + 1);
            i = j;
            continue;
        }
        if (c == QLatin1Char('"'))
            return std::nullopt;
        if ((c == QLatin1Char('-') || c == QLatin1Char('/')) && i + 1 < sql.size()
            && sql.at(i + 1) == (c == QLatin1Char('-') ? QLatin1Char('-') : QLatin1Char('*')))
            return std::nullopt;
        if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')'))
            --nivel;
        else if (c == QLatin1Char('?'))
            ++atual.parametros;
        if (c == QLatin1Char(',') && nivel == 0) {
            itens << atual;
            atual = {};
            continue;
        }
        atual.texto += c;
    }
    if (nivel != 0)
        return std::nullopt;
    itens << atual;
    for (TItem& item : itens)
        item.texto = item.texto.trimmed();
    return itens;
}

struct TSimbolo
{
    enum class Tipo { Nome, Texto, Numero, Sinal } tipo;
    QString valor; // a name in upper case (a field with its alias: "A.CAMPO"), a literal's text
};

bool inicioDeNome(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
           || c == QLatin1Char('_');
}

bool parteDeNome(QChar c)
{
    return inicioDeNome(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('$');
}

// The column's symbols; none where it holds another (a parameter, an operator other than ||).
std::optional<QList<TSimbolo>> simbolos(const QString& t)
{
    QList<TSimbolo> s;
    for (qsizetype i = 0; i < t.size();) {
        const QChar c = t.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (inicioDeNome(c)) {
            qsizetype j = i;
            while (j < t.size()
                   && (parteDeNome(t.at(j)) || (t.at(j) == QLatin1Char('.') && j + 1 < t.size() && inicioDeNome(t.at(j + 1)))))
                ++j;
            s.append({TSimbolo::Tipo::Nome, t.mid(i, j - i).toUpper()});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < t.size() && t.at(j).isDigit())
                ++j;
            if (j < t.size() && (parteDeNome(t.at(j)) || t.at(j) == QLatin1Char('.')))
                return std::nullopt;
            s.append({TSimbolo::Tipo::Numero, t.mid(i, j - i)});
            i = j;
        } else if (c == QLatin1Char('\'')) {
            QString v;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= t.size())
                    return std::nullopt;
                if (t.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < t.size() && t.at(j + 1) == QLatin1Char('\'')) {
                        v += QLatin1Char('\'');
                        ++j;
                        continue;
                    }
                    break;
                }
                v += t.at(j);
            }
            s.append({TSimbolo::Tipo::Texto, v});
            i = j + 1;
        } else if (c == QLatin1Char('|') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('|')) {
            s.append({TSimbolo::Tipo::Sinal, QStringLiteral("||")});
            i += 2;
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',')) {
            s.append({TSimbolo::Tipo::Sinal, QString(c)});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

// A text as the engine gives an empty one: empty, not null.
QString textoVazio()
{
    return QString::fromLatin1("", 0);
}

QString semBrancosAoFim(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t.at(n - 1) == QLatin1Char(' '))
        --n;
    return t.left(n);
}

} // namespace

// ---- How a column is made -----------------------------------------------------------

namespace {

// A value as the forms read it (QVariant::isValid and QVariant::toString, without the calls into
// Qt for the texts and nulls that nearly every value is).
bool semValor(const QVariant& v)
{
    return fb::variantTypeId(v) == QMetaType::UnknownType;
}

QString textoDe(const QVariant& v)
{
    if (fb::variantTypeId(v) == QMetaType::QString)
        return *static_cast<const QString*>(v.constData());
    return v.toString();
}

} // namespace

struct TColunasEmMemoria::TNo
{
    enum class Tipo {
        Campo,   // a field as the engine sends it
        Texto,   // a literal
        Nulo,    // CAST(NULL AS ...)
        Juncao,  // a || b || ...: NULL when any part is
        Padrao,  // COALESCE(a, 'x')
        Corte,   // SUBSTRING(a FROM n FOR m)
        Escolha, // CASE campo WHEN 'x' THEN 'y' ... [ELSE 'z'] END
    };
    Tipo tipo = Tipo::Nulo;
    QString texto;                            // Texto; Padrao's default
    int indice = -1;                          // Campo, Escolha: the field among the sent columns
    bool inteiro = false;                     // Campo: a whole number (only inside a Juncao)
    QList<std::shared_ptr<TNo>> partes;       // Juncao; Padrao and Corte: the one they read
    int de = 1, por = 0;                      // Corte
    QList<std::pair<QString, QString>> casos; // Escolha: each text compared (without its trailing blanks) and given
    std::optional<QString> senao;
    // The texts given, made once as the values the row takes (Preparar): a literal is not made
    // again for every row.
    QVariant textoComoValor;        // Texto; Padrao's default
    QList<QVariant> dadosComoValor; // Escolha: each case's, then the ELSE's (or a null)

    void Preparar()
    {
        textoComoValor = tipo == Tipo::Texto || tipo == Tipo::Padrao ? QVariant(texto) : QVariant();
        dadosComoValor.clear();
        for (const auto& caso : casos)
            dadosComoValor.append(QVariant(caso.second));
        dadosComoValor.append(senao ? QVariant(*senao) : QVariant());
        for (const std::shared_ptr<TNo>& p : partes)
            p->Preparar();
    }

    // The value as Valor gives it, where it already is (the row read, the text made once), else
    // made into `feita`.
    const QVariant& ValorEm(const QList<QVariant>& lida, qsizetype inicio, QVariant& feita) const
    {
        static const QVariant nulo;
        switch (tipo) {
        case Tipo::Campo:
            return lida.at(inicio + indice);
        case Tipo::Texto:
            return textoComoValor;
        case Tipo::Nulo:
            return nulo;
        case Tipo::Padrao: {
            const QVariant& v = partes.first()->ValorEm(lida, inicio, feita);
            return semValor(v) ? textoComoValor : v;
        }
        case Tipo::Escolha: {
            const QVariant& v = lida.at(inicio + indice);
            if (!semValor(v)) {
                const QString t = semBrancosAoFim(textoDe(v));
                for (qsizetype k = 0; k < casos.size(); ++k)
                    if (t == casos.at(k).first)
                        return dadosComoValor.at(k);
            }
            return dadosComoValor.constLast();
        }
        case Tipo::Juncao:
        case Tipo::Corte:
            break;
        }
        feita = Valor(lida, inicio);
        return feita;
    }

    QVariant Valor(const QList<QVariant>& lida, qsizetype inicio) const
    {
        switch (tipo) {
        case Tipo::Campo:
            return lida.at(inicio + indice);
        case Tipo::Texto:
            return QVariant(texto);
        case Tipo::Nulo:
            return QVariant();
        case Tipo::Juncao: {
            QString r = textoVazio();
            QVariant parte;
            for (const std::shared_ptr<TNo>& p : partes) {
                const QVariant& v = p->ValorEm(lida, inicio, parte);
                if (semValor(v))
                    return QVariant();
                if (p->tipo == Tipo::Campo && p->inteiro)
                    r += QString::number(v.toLongLong());
                else
                    r += textoDe(v);
            }
            return QVariant(r);
        }
        case Tipo::Padrao: {
            const QVariant v = partes.first()->Valor(lida, inicio);
            return semValor(v) ? QVariant(texto) : v;
        }
        case Tipo::Corte: {
            QVariant parte;
            const QVariant& v = partes.first()->ValorEm(lida, inicio, parte);
            if (semValor(v))
                return QVariant();
            const QString t = textoDe(v);
            QString r = de - 1 < t.size() ? t.mid(de - 1, por) : QString();
            return QVariant(r.isNull() ? textoVazio() : r);
        }
        case Tipo::Escolha: {
            const QVariant& v = lida.at(inicio + indice);
            if (!semValor(v)) {
                const QString t = semBrancosAoFim(textoDe(v));
                for (const auto& [comparado, dado] : casos)
                    if (t == comparado)
                        return QVariant(dado);
            }
            return senao ? QVariant(*senao) : QVariant();
        }
        }
        return QVariant();
    }
};

namespace {

using TNo = TColunasEmMemoria::TNo;

// A column's symbols read as one of the forms made in memory; the fields it reads are found
// (or sent) by `campo`, which gives the field's place among the sent columns.
class TLeitor
{
public:
    TLeitor(const QList<TSimbolo>& s, const QString& alias, const QHash<QString, TCampoDaTabela>& campos,
            const std::function<int(const QString&)>& campo)
        : m_s(s), m_prefixo(alias.toUpper() + QLatin1Char('.')), m_campos(campos), m_campo(campo)
    {
    }

    // The whole column, or none.
    std::shared_ptr<TNo> Coluna()
    {
        std::shared_ptr<TNo> n;
        const bool eConstante = nome(QStringLiteral("CAST"));
        if (eConstante)
            n = constante();
        else if (nome(QStringLiteral("COALESCE")))
            n = padrao();
        else if (nome(QStringLiteral("CASE")))
            n = escolha();
        else
            n = texto();
        // A field alone is a column the engine sends as it is.
        if (!n || m_i != m_s.size() || (!eConstante && (n->tipo == TNo::Tipo::Campo || n->tipo == TNo::Tipo::Texto)))
            return nullptr;
        return n;
    }

private:
    bool fim() const { return m_i >= m_s.size(); }
    bool sinal(const char* s)
    {
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Sinal || m_s.at(m_i).valor != QLatin1String(s))
            return false;
        ++m_i;
        return true;
    }
    bool nome(const QString& n)
    {
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Nome || m_s.at(m_i).valor != n)
            return false;
        ++m_i;
        return true;
    }
    std::optional<QString> literal()
    {
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Texto)
            return std::nullopt;
        return m_s.at(m_i++).valor;
    }
    std::optional<int> numero()
    {
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Numero || m_s.at(m_i).valor.size() > 6)
            return std::nullopt;
        return m_s.at(m_i++).valor.toInt();
    }
    // A field of the alias: its declaration.
    std::optional<std::pair<QString, TCampoDaTabela>> campoDaTabela()
    {
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Nome || !m_s.at(m_i).valor.startsWith(m_prefixo))
            return std::nullopt;
        const QString n = m_s.at(m_i).valor.mid(m_prefixo.size());
        const auto it = m_campos.constFind(n);
        if (it == m_campos.cend() || it->tipo == TCampoDaTabela::Tipo::Outro)
            return std::nullopt;
        ++m_i;
        return std::pair{n, *it};
    }
    std::shared_ptr<TNo> noDoCampo(const QString& n, const TCampoDaTabela& c)
    {
        auto no = std::make_shared<TNo>();
        no->tipo = TNo::Tipo::Campo;
        no->indice = m_campo(n);
        no->inteiro = c.tipo == TCampoDaTabela::Tipo::Inteiro;
        return no;
    }

    // A text (VARCHAR): a text field, a cut of one, or texts joined; a lone literal as itself.
    std::shared_ptr<TNo> texto()
    {
        QList<std::shared_ptr<TNo>> partes;
        do {
            std::shared_ptr<TNo> p = parteDaJuncao();
            if (!p)
                return nullptr;
            partes << p;
        } while (sinal("||"));
        if (partes.size() == 1)
            return partes.first()->inteiro ? nullptr : partes.first();
        auto j = std::make_shared<TNo>();
        j->tipo = TNo::Tipo::Juncao;
        j->partes = std::move(partes);
        return j;
    }
    std::shared_ptr<TNo> parteDaJuncao()
    {
        if (std::optional<QString> l = literal()) {
            auto t = std::make_shared<TNo>();
            t->tipo = TNo::Tipo::Texto;
            t->texto = *l;
            return t;
        }
        if (nome(QStringLiteral("SUBSTRING")))
            return corte();
        if (sinal("(")) {
            std::shared_ptr<TNo> t = texto();
            return t && sinal(")") ? t : nullptr;
        }
        if (const auto c = campoDaTabela())
            return noDoCampo(c->first, c->second);
        return nullptr;
    }
    // SUBSTRING(text FROM n FOR m), of a text that is not a literal (a literal is a CHAR).
    std::shared_ptr<TNo> corte()
    {
        if (!sinal("("))
            return nullptr;
        std::shared_ptr<TNo> de = texto();
        if (!de || de->tipo == TNo::Tipo::Texto || !nome(QStringLiteral("FROM")))
            return nullptr;
        const std::optional<int> inicio = numero();
        if (!inicio || *inicio < 1 || !nome(QStringLiteral("FOR")))
            return nullptr;
        const std::optional<int> tamanho = numero();
        if (!tamanho || !sinal(")"))
            return nullptr;
        auto c = std::make_shared<TNo>();
        c->tipo = TNo::Tipo::Corte;
        c->partes = {de};
        c->de = *inicio;
        c->por = *tamanho;
        return c;
    }
    // CAST(NULL AS type), CAST('text' AS VARCHAR(n)) with the text's n characters or fewer.
    std::shared_ptr<TNo> constante()
    {
        if (!sinal("("))
            return nullptr;
        auto c = std::make_shared<TNo>();
        const bool nulo = nome(QStringLiteral("NULL"));
        std::optional<QString> l;
        if (!nulo && !(l = literal()))
            return nullptr;
        if (!nome(QStringLiteral("AS")))
            return nullptr;
        if (nulo) {
            // Any type: a NULL is sent as nothing, whatever its type.
            if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Nome)
                return nullptr;
            ++m_i;
            if (sinal("(")) {
                if (!numero())
                    return nullptr;
                if (sinal(",") && !numero())
                    return nullptr;
                if (!sinal(")"))
                    return nullptr;
            }
            c->tipo = TNo::Tipo::Nulo;
        } else {
            if (!nome(QStringLiteral("VARCHAR")) || !sinal("("))
                return nullptr;
            const std::optional<int> n = numero();
            if (!n || l->size() > *n || !sinal(")"))
                return nullptr;
            c->tipo = TNo::Tipo::Texto;
            c->texto = l->isEmpty() ? textoVazio() : *l;
        }
        return sinal(")") ? c : nullptr;
    }
    // COALESCE(text, 'default'): of a text that is not a literal.
    std::shared_ptr<TNo> padrao()
    {
        if (!sinal("("))
            return nullptr;
        std::shared_ptr<TNo> a = texto();
        if (!a || a->tipo == TNo::Tipo::Texto || !sinal(","))
            return nullptr;
        const std::optional<QString> l = literal();
        if (!l || !sinal(")"))
            return nullptr;
        auto p = std::make_shared<TNo>();
        p->tipo = TNo::Tipo::Padrao;
        p->partes = {a};
        p->texto = l->isEmpty() ? textoVazio() : *l;
        return p;
    }
    // CASE field WHEN 'x' THEN 'y' ... [ELSE 'z'] END, the field a text its collation compares by
    // the bytes, the texts given without trailing blanks (a CHAR's padding is not sent).
    std::shared_ptr<TNo> escolha()
    {
        const auto c = campoDaTabela();
        if (!c || c->second.tipo != TCampoDaTabela::Tipo::Texto || !c->second.comparaOsBytes)
            return nullptr;
        auto e = std::make_shared<TNo>();
        e->tipo = TNo::Tipo::Escolha;
        e->indice = m_campo(c->first);
        const auto dado = [this]() -> std::optional<QString> {
            std::optional<QString> l = literal();
            if (!l || semBrancosAoFim(*l) != *l)
                return std::nullopt;
            return l->isEmpty() ? textoVazio() : *l;
        };
        while (nome(QStringLiteral("WHEN"))) {
            const std::optional<QString> comparado = literal();
            if (!comparado || !nome(QStringLiteral("THEN")))
                return nullptr;
            const std::optional<QString> d = dado();
            if (!d)
                return nullptr;
            e->casos.append({semBrancosAoFim(*comparado), *d});
        }
        if (e->casos.isEmpty())
            return nullptr;
        if (nome(QStringLiteral("ELSE"))) {
            e->senao = dado();
            if (!e->senao)
                return nullptr;
        }
        return nome(QStringLiteral("END")) ? e : nullptr;
    }

    const QList<TSimbolo>& m_s;
    qsizetype m_i = 0;
    QString m_prefixo;
    const QHash<QString, TCampoDaTabela>& m_campos;
    std::function<int(const QString&)> m_campo;
};

// The column's name where it gives one ("... AS NOME"), and its expression.
std::optional<std::pair<QString, QList<TSimbolo>>> comNome(const QList<TSimbolo>& s)
{
    if (s.size() < 3 || s.at(s.size() - 2).tipo != TSimbolo::Tipo::Nome || s.at(s.size() - 2).valor != QLatin1String("AS")
        || s.last().tipo != TSimbolo::Tipo::Nome || s.last().valor.contains(QLatin1Char('.')))
        return std::nullopt;
    return std::pair{s.last().valor, s.mid(0, s.size() - 2)};
}

} // namespace

QHash<QString, TCampoDaTabela> CamposDaTabela(IBaseGeracao& base, const QString& tabela)
{
    const TResultadoConsulta r = base.Consultar(
        QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0), "
                       "COALESCE(F.RDB$FIELD_SUB_TYPE, 0), COALESCE(F.RDB$CHARACTER_SET_ID, 0), "
                       "CS.RDB$BYTES_PER_CHARACTER, COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0), "
                       "TRIM(CS.RDB$CHARACTER_SET_NAME), TRIM(CS.RDB$DEFAULT_COLLATE_NAME), "
                       "IIF(F.RDB$COMPUTED_BLR IS NULL, 0, 1), COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
                       "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                       "LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID "
                       "WHERE RF.RDB$RELATION_NAME = ?"),
        {tabela.toUpper()});
    QHash<QString, TCampoDaTabela> campos;
    for (const QList<QVariant>& l : r.linhas) {
        TCampoDaTabela c;
        const int tipo = l.value(1).toInt();
        const int escala = l.value(2).toInt();
        const int subtipo = l.value(3).toInt();
        const int conjunto = l.value(4).toInt();
        const bool calculado = l.value(9).toInt() != 0;
        if (calculado) {
            c.tipo = TCampoDaTabela::Tipo::Outro;
        } else if (tipo == 37 && l.value(5).toInt() == 1 && conjunto > 1) {
            // VARCHAR of a character set of a byte a character (not NONE or OCTETS, sent untranslated).
            c.tipo = TCampoDaTabela::Tipo::Texto;
            c.conjunto = conjunto;
            c.comprimento = l.value(10).toInt();
            const QString padrao = l.value(8).toString();
            c.comparaOsBytes = l.value(6).toInt() == 0 && (padrao.isEmpty() || padrao == l.value(7).toString());
        } else if ((tipo == 7 || tipo == 8 || tipo == 16) && escala == 0 && subtipo == 0) {
            c.tipo = TCampoDaTabela::Tipo::Inteiro;
        }
        campos.insert(l.value(0).toString().toUpper(), c);
    }
    return campos;
}

QString CampoSemTraducao(const QString& campo, const QString& nome, const TCampoDaTabela& c)
{
    if (c.tipo != TCampoDaTabela::Tipo::Texto || c.conjunto != 53 || c.comprimento <= 0)
        return campo + QStringLiteral(" AS ") + nome;
    return QStringLiteral("CAST(%1 AS VARCHAR(%2) CHARACTER SET NONE) AS %3").arg(campo).arg(c.comprimento).arg(nome);
}

TColunasEmMemoria::TColunasEmMemoria(const TComandoSql& lista, const QString& alias,
                                     const QHash<QString, TCampoDaTabela>& campos)
{
    m_enviada = lista;
    m_semTraducao = lista;
    const std::optional<QList<TItem>> itens = campos.isEmpty() ? std::nullopt : itensDaLista(lista.sql);
    if (!itens)
        return;
    const QString prefixo = alias.toUpper() + QLatin1Char('.');
    const auto emWin1252 = [&campos](const QString& campo) {
        const auto it = campos.constFind(campo);
        return it != campos.cend() && it->tipo == TCampoDaTabela::Tipo::Texto && it->conjunto == 53;
    };
    // The columns that name themselves in a form made in memory (a field alone is sent as it
    // is), asked first of a reader that only looks: which columns are sent decides where the
    // fields they read are.
    QList<std::optional<QList<TSimbolo>>> simbolosDe; // none: a parameter, or a text the reader does not read
    QList<std::optional<std::pair<QString, QList<TSimbolo>>>> aFazer;
    for (const TItem& item : *itens) {
        simbolosDe << (item.parametros == 0 ? simbolos(item.texto) : std::nullopt);
        std::optional<std::pair<QString, QList<TSimbolo>>> n;
        if (simbolosDe.last() && (n = comNome(*simbolosDe.last()))) {
            TLeitor olhar(n->second, alias, campos, [](const QString&) { return 0; });
            if (!olhar.Coluna())
                n.reset();
        }
        aFazer << n;
    }
    // The columns sent as written, each with its parameters; a field sent alone is one the
    // columns made in memory read where they need it.
    QStringList enviadas, semTraducao;
    QVariantList parametros;
    QHash<QString, int> camposEnviados;
    qsizetype parametro = 0;
    for (qsizetype i = 0; i < itens->size(); ++i) {
        const TItem& item = itens->at(i);
        if (!aFazer.at(i)) {
            if (const std::optional<QList<TSimbolo>>& s = simbolosDe.at(i)) {
                const auto n = comNome(*s);
                const QList<TSimbolo>& e = n ? n->second : *s;
                if (e.size() == 1 && e.first().tipo == TSimbolo::Tipo::Nome && e.first().valor.startsWith(prefixo)) {
                    const QString campo = e.first().valor.mid(prefixo.size());
                    camposEnviados.insert(campo, static_cast<int>(enviadas.size()));
                    if (emWin1252(campo)) {
                        m_textosEmWin1252 << static_cast<int>(enviadas.size());
                        semTraducao << CampoSemTraducao(e.first().valor, n ? n->first : campo, campos.value(campo));
                    }
                }
            }
            if (semTraducao.size() == enviadas.size())
                semTraducao << item.texto;
            enviadas << item.texto;
            parametros << lista.parametros.mid(parametro, item.parametros);
        }
        parametro += item.parametros;
    }
    m_semTraducao.sql = semTraducao.join(QStringLiteral(", "));
    if (enviadas.size() == itens->size())
        return;
    // The fields the made columns read that are not sent alone follow the sent columns.
    QStringList camposAMais;
    const auto campo = [&](const QString& nome) {
        if (const auto it = camposEnviados.constFind(nome); it != camposEnviados.cend())
            return *it;
        const int i = static_cast<int>(enviadas.size() + camposAMais.size());
        camposAMais << prefixo + nome;
        semTraducao << (emWin1252(nome) ? CampoSemTraducao(prefixo + nome, nome, campos.value(nome)) : prefixo + nome);
        camposEnviados.insert(nome, i);
        if (emWin1252(nome))
            m_textosEmWin1252 << i;
        return i;
    };
    int enviada = 0;
    for (qsizetype i = 0; i < itens->size(); ++i) {
        TColuna c;
        if (const auto& n = aFazer.at(i)) {
            TLeitor leitor(n->second, alias, campos, campo);
            c.nome = n->first;
            c.feita = leitor.Coluna();
            if (c.feita)
                c.feita->Preparar();
            ++m_feitas;
        } else {
            c.enviada = enviada++;
        }
        m_colunas << c;
    }
    m_enviada.sql = (enviadas + camposAMais).join(QStringLiteral(", "));
    m_enviada.parametros = parametros;
    m_semTraducao.sql = semTraducao.join(QStringLiteral(", "));
    m_semTraducao.parametros = parametros;
    // Every column made of constants: the list is sent as written (a read sends some column).
    if (m_enviada.sql.isEmpty()) {
        m_enviada = lista;
        m_semTraducao = lista;
        m_colunas.clear();
        m_feitas = 0;
        m_textosEmWin1252.clear();
    }
}

TColunasEmMemoria::~TColunasEmMemoria() = default;

QStringList TColunasEmMemoria::Nomes(const QStringList& enviadas) const
{
    if (m_colunas.isEmpty())
        return enviadas;
    QStringList n;
    n.reserve(m_colunas.size());
    for (const TColuna& c : m_colunas)
        n << (c.feita ? c.nome : enviadas.value(c.enviada));
    return n;
}

void TColunasEmMemoria::Montar(const QList<QVariant>& lida, qsizetype inicio, QList<QVariant>& linha) const
{
    const qsizetype base = linha.size();
    const qsizetype n = Quantas(lida.size() - inicio);
    linha.resize(base + n);
    QVariant feita;
    for (qsizetype i = 0; i < n; ++i) {
        const QVariant& v = Coluna(i, lida, inicio, feita);
        linha[base + i] = &v == &feita ? std::move(feita) : v;
    }
}

const QVariant& TColunasEmMemoria::Coluna(qsizetype i, const QList<QVariant>& lida, qsizetype inicio, QVariant& feita) const
{
    if (m_colunas.isEmpty())
        return lida.at(inicio + i);
    const TColuna& c = m_colunas.at(i);
    if (!c.feita)
        return lida.at(inicio + c.enviada);
    return c.feita->ValorEm(lida, inicio, feita);
}
