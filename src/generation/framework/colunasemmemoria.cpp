// A select list whose simple columns are made in memory (colunasemmemoria.h).
#include "generation/framework/colunasemmemoria.h"

#include "platform/decimal.h"
#include "platform/fb/variante.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <limits>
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
    enum class Tipo { Nome, Texto, Numero, Sinal, Parametro } tipo;
    QString valor;      // a name in upper case (a field with its alias: "A.CAMPO"), a literal's text
    int parametro = -1; // Parametro: its place among the column's parameters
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

// The column's symbols; none where it holds another (an operator other than ||, a comparison
// or a parameter).
std::optional<QList<TSimbolo>> simbolos(const QString& t)
{
    QList<TSimbolo> s;
    int parametros = 0;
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
        } else if (c == QLatin1Char('?')) {
            s.append({TSimbolo::Tipo::Parametro, QString(), parametros++});
            ++i;
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            // =, <, >, <=, >=, <>
            qsizetype j = i + 1;
            if (c != QLatin1Char('=') && j < t.size()
                && (t.at(j) == QLatin1Char('=') || (c == QLatin1Char('<') && t.at(j) == QLatin1Char('>'))))
                ++j;
            s.append({TSimbolo::Tipo::Sinal, t.mid(i, j - i)});
            i = j;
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

// A whole number as CAST(text AS INTEGER) reads a text of digits between blanks; none for any
// other text (a sign, a point, an exponent, no digit at all, more than an INTEGER holds), which
// the engine reads by rules of its own or refuses.
std::optional<qint64> inteiroDoTexto(QStringView t)
{
    qsizetype i = 0, n = t.size();
    while (i < n && t.at(i) == QLatin1Char(' '))
        ++i;
    while (n > i && t.at(n - 1) == QLatin1Char(' '))
        --n;
    if (i == n || n - i > 10)
        return std::nullopt;
    qint64 v = 0;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    if (v > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return v;
}

} // namespace

TColunaSoNoMotor::TColunaSoNoMotor(const QString& coluna)
    : std::runtime_error(QStringLiteral("A coluna %1 de uma linha só o banco de dados lê.").arg(coluna).toStdString())
{
}

// A condition of a CASE WHEN, true, false or unknown (a NULL compared) as the engine tells it,
// its parts asked in the engine's order: an AND asks its second part only when the first is not
// false, an OR only when the first is not true, so that a value only the engine reads is asked
// where the engine would read it.
struct TColunasEmMemoria::TCondicao
{
    enum class Logico : char { Falso, Verdadeiro, Nulo };
    // A side of a comparison: a field as the engine sends it, a text field cast to INTEGER, or
    // a constant (a literal or a parameter's value).
    struct TOperando
    {
        enum class De : char { Campo, ComoInteiro, Constante } de = De::Constante;
        enum class Tipo : char { Nulo, Inteiro, Texto, Data } tipo = Tipo::Nulo;
        int indice = -1; // Campo, ComoInteiro: the field among the sent columns
        qint64 inteiro = 0;
        QString texto; // a text constant, without trailing blanks
        QDate data;
    };
    // A value while the row is asked: a text as a view without its trailing blanks.
    struct TValor
    {
        TOperando::Tipo tipo = TOperando::Tipo::Nulo;
        qint64 inteiro = 0;
        QStringView texto;
        QDate data;
    };
    enum class Tipo : char {
        E,         // partes[0] AND partes[1] AND ...
        Ou,        // partes[0] OR partes[1] OR ...
        Nao,       // NOT partes[0]
        Compara,   // a op b
        Em,        // a [NOT] IN (lista)
        Entre,     // a [NOT] BETWEEN b AND c
    } tipo = Tipo::E;
    QList<std::shared_ptr<TCondicao>> partes;
    TOperando a, b, c;
    QList<TOperando> lista;
    enum class Operador : char { Igual, Diferente, Menor, MenorOuIgual, Maior, MaiorOuIgual } operador = Operador::Igual;
    bool negada = false;
    QString nome; // the column's, for the refusal

    TValor Valor(const TOperando& o, const QList<QVariant>& lida, qsizetype inicio) const
    {
        TValor v;
        switch (o.de) {
        case TOperando::De::Constante:
            v.tipo = o.tipo;
            v.inteiro = o.inteiro;
            v.texto = o.texto;
            v.data = o.data;
            return v;
        case TOperando::De::Campo:
        case TOperando::De::ComoInteiro:
            break;
        }
        const QVariant& campo = lida.at(inicio + o.indice);
        if (fb::variantIsNull(campo))
            return v;
        if (o.de == TOperando::De::ComoInteiro) {
            const QString* t
                = fb::variantTypeId(campo) == QMetaType::QString ? static_cast<const QString*>(campo.constData()) : nullptr;
            const std::optional<qint64> n = t ? inteiroDoTexto(*t) : std::nullopt;
            if (!n)
                throw TColunaSoNoMotor(nome);
            v.tipo = TOperando::Tipo::Inteiro;
            v.inteiro = *n;
            return v;
        }
        v.tipo = o.tipo;
        switch (o.tipo) {
        case TOperando::Tipo::Inteiro:
            v.inteiro = campo.toLongLong();
            break;
        case TOperando::Tipo::Texto: {
            if (fb::variantTypeId(campo) != QMetaType::QString)
                throw TColunaSoNoMotor(nome);
            QStringView t = *static_cast<const QString*>(campo.constData());
            while (!t.isEmpty() && t.back() == QLatin1Char(' '))
                t.chop(1);
            v.texto = t;
            break;
        }
        case TOperando::Tipo::Data:
            if (fb::variantTypeId(campo) != QMetaType::QDate)
                throw TColunaSoNoMotor(nome);
            v.data = *static_cast<const QDate*>(campo.constData());
            break;
        case TOperando::Tipo::Nulo:
            break;
        }
        return v;
    }

    // -1, 0, 1; both of one type, neither a NULL.
    static int ordem(const TValor& x, const TValor& y)
    {
        switch (x.tipo) {
        case TOperando::Tipo::Inteiro:
            return x.inteiro < y.inteiro ? -1 : (x.inteiro > y.inteiro ? 1 : 0);
        case TOperando::Tipo::Texto:
            // Texts are only compared for equality (a collation of the bytes, the shorter
            // one as if padded with blanks: the trailing blanks left out).
            return x.texto == y.texto ? 0 : 1;
        case TOperando::Tipo::Data:
            return x.data < y.data ? -1 : (x.data > y.data ? 1 : 0);
        case TOperando::Tipo::Nulo:
            break;
        }
        return 0;
    }

    static Logico logico(bool v) { return v ? Logico::Verdadeiro : Logico::Falso; }
    static Logico nao(Logico v) { return v == Logico::Nulo ? v : logico(v == Logico::Falso); }

    Logico Avaliar(const QList<QVariant>& lida, qsizetype inicio) const
    {
        switch (tipo) {
        case Tipo::E:
        case Tipo::Ou: {
            const Logico decide = tipo == Tipo::E ? Logico::Falso : Logico::Verdadeiro;
            bool nulo = false;
            for (const std::shared_ptr<TCondicao>& p : partes) {
                const Logico v = p->Avaliar(lida, inicio);
                if (v == decide)
                    return v;
                nulo = nulo || v == Logico::Nulo;
            }
            return nulo ? Logico::Nulo : nao(decide);
        }
        case Tipo::Nao:
            return nao(partes.first()->Avaliar(lida, inicio));
        case Tipo::Compara: {
            const TValor x = Valor(a, lida, inicio);
            if (x.tipo == TOperando::Tipo::Nulo)
                return Logico::Nulo;
            const TValor y = Valor(b, lida, inicio);
            if (y.tipo == TOperando::Tipo::Nulo)
                return Logico::Nulo;
            const int o = ordem(x, y);
            switch (operador) {
            case Operador::Igual:
                return logico(o == 0);
            case Operador::Diferente:
                return logico(o != 0);
            case Operador::Menor:
                return logico(o < 0);
            case Operador::MenorOuIgual:
                return logico(o <= 0);
            case Operador::Maior:
                return logico(o > 0);
            case Operador::MaiorOuIgual:
                return logico(o >= 0);
            }
            return Logico::Nulo;
        }
        case Tipo::Em: {
            // a = l1 OR a = l2 OR ...
            const TValor x = Valor(a, lida, inicio);
            bool nulo = x.tipo == TOperando::Tipo::Nulo;
            bool achou = false;
            if (!nulo)
                for (const TOperando& l : lista) {
                    const TValor y = Valor(l, lida, inicio);
                    if (y.tipo == TOperando::Tipo::Nulo)
                        nulo = true;
                    else if (ordem(x, y) == 0) {
                        achou = true;
                        break;
                    }
                }
            const Logico v = achou ? Logico::Verdadeiro : (nulo ? Logico::Nulo : Logico::Falso);
            return negada ? nao(v) : v;
        }
        case Tipo::Entre: {
            const TValor x = Valor(a, lida, inicio);
            const TValor de = Valor(b, lida, inicio);
            const TValor ate = Valor(c, lida, inicio);
            if (x.tipo == TOperando::Tipo::Nulo || de.tipo == TOperando::Tipo::Nulo || ate.tipo == TOperando::Tipo::Nulo)
                return Logico::Nulo;
            const Logico v = logico(ordem(x, de) >= 0 && ordem(x, ate) <= 0);
            return negada ? nao(v) : v;
        }
        }
        return Logico::Nulo;
    }
};

namespace {

// The NULL a column made in memory gives (made once with the program, not asked at every value
// whether it is made yet).
const QVariant nuloFeito;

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
        Caso,    // CASE WHEN condition THEN 'y' ... [ELSE 'z'] END, each given a literal or a Caso
        Numero,  // a whole number given by a Caso (an INTEGER)
    };
    Tipo tipo = Tipo::Nulo;
    QString texto;                            // Texto; Padrao's default
    int indice = -1;                          // Campo, Escolha: the field among the sent columns
    bool inteiro = false;                     // Campo: a whole number (only inside a Juncao)
    QList<std::shared_ptr<TNo>> partes;       // Juncao; Padrao and Corte: the one they read
    int de = 1, por = 0;                      // Corte; Numero: de
    QList<std::pair<QString, QString>> casos; // Escolha: each text compared (without its trailing blanks) and given
    std::optional<QString> senao;
    QList<std::shared_ptr<TCondicao>> condicoes; // Caso: each WHEN's, its value the part of its place
    std::shared_ptr<TNo> senaoCaso;              // Caso: the ELSE's value (none: a null)
    // The texts given, made once as the values the row takes (Preparar): a literal is not made
    // again for every row.
    QVariant textoComoValor;        // Texto; Padrao's default
    QList<QVariant> dadosComoValor; // Escolha: each case's, then the ELSE's (or a null)

    void Preparar()
    {
        textoComoValor = tipo == Tipo::Texto || tipo == Tipo::Padrao ? QVariant(texto)
                         : tipo == Tipo::Numero                      ? QVariant(qint64(de))
                                                                     : QVariant();
        dadosComoValor.clear();
        for (const auto& caso : casos)
            dadosComoValor.append(QVariant(caso.second));
        dadosComoValor.append(senao ? QVariant(*senao) : QVariant());
        for (const std::shared_ptr<TNo>& p : partes)
            p->Preparar();
        if (senaoCaso)
            senaoCaso->Preparar();
    }

    // Caso: the part whose condition holds first, or the ELSE's (none: a null).
    const TNo* Escolhido(const QList<QVariant>& lida, qsizetype inicio) const
    {
        for (qsizetype k = 0; k < condicoes.size(); ++k)
            if (condicoes.at(k)->Avaliar(lida, inicio) == TCondicao::Logico::Verdadeiro)
                return partes.at(k).get();
        return senaoCaso.get();
    }

    // The value as Valor gives it, where it already is (the row read, the text made once), else
    // made into `feita`.
    const QVariant& ValorEm(const QList<QVariant>& lida, qsizetype inicio, QVariant& feita) const
    {
        const QVariant& nulo = nuloFeito;
        switch (tipo) {
        case Tipo::Campo:
            return lida.at(inicio + indice);
        case Tipo::Texto:
        case Tipo::Numero:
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
        case Tipo::Caso: {
            const TNo* n = Escolhido(lida, inicio);
            return n ? n->ValorEm(lida, inicio, feita) : nulo;
        }
        case Tipo::Juncao: {
            // Written into `feita`'s own text, part after part; a NULL part makes it NULL.
            QString& r = textoEm(feita);
            QVariant parte;
            for (const std::shared_ptr<TNo>& p : partes) {
                const QVariant& v = p->ValorEm(lida, inicio, parte);
                if (semValor(v))
                    return nulo;
                if (p->tipo == Tipo::Campo && p->inteiro)
                    r += QString::number(v.toLongLong());
                else if (fb::variantTypeId(v) == QMetaType::QString)
                    r += *static_cast<const QString*>(v.constData());
                else
                    r += v.toString();
            }
            return feita;
        }
        case Tipo::Corte: {
            QVariant parte;
            const QVariant& v = partes.first()->ValorEm(lida, inicio, parte);
            if (semValor(v))
                return nulo;
            const QString t = textoDe(v);
            QString& r = textoEm(feita);
            if (de - 1 < t.size())
                r += QStringView(t).mid(de - 1, por);
            return feita;
        }
        }
        feita = Valor(lida, inicio);
        return feita;
    }

    // `feita`'s own text emptied, its room kept (the text made for the column before, at the
    // row before: a value made every row without a text of its own each time), or a new one.
    static QString& textoEm(QVariant& feita)
    {
        if (QString* t = fb::ownVariantValue<QString>(feita, QMetaType::QString); t && t->isDetached()) {
            fb::resizeOwnText(*t, 0);
            return *t;
        }
        feita = QVariant(textoVazio());
        return *static_cast<QString*>(feita.data());
    }

    QVariant Valor(const QList<QVariant>& lida, qsizetype inicio) const
    {
        switch (tipo) {
        case Tipo::Campo:
            return lida.at(inicio + indice);
        case Tipo::Texto:
            return QVariant(texto);
        case Tipo::Numero:
            return QVariant(qint64(de));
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
        case Tipo::Caso: {
            const TNo* n = Escolhido(lida, inicio);
            return n ? n->Valor(lida, inicio) : QVariant();
        }
        }
        return QVariant();
    }
};

namespace {

using TNo = TColunasEmMemoria::TNo;
using TCondicao = TColunasEmMemoria::TCondicao;

// A column's symbols read as one of the forms made in memory; the fields it reads are found
// (or sent) by `campo`, which gives the field's place among the sent columns.
class TLeitor
{
public:
    TLeitor(const QList<TSimbolo>& s, const QString& alias, const QHash<QString, TCampoDaTabela>& campos,
            const QVariantList& parametros, const QString& nomeDaColuna, const std::function<int(const QString&)>& campo)
        : m_s(s), m_prefixo(alias.toUpper() + QLatin1Char('.')), m_campos(campos), m_parametros(parametros),
          m_nomeDaColuna(nomeDaColuna), m_campo(campo)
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
            n = proximoE(QStringLiteral("WHEN")) ? caso() : escolha();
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
        if (!proximoE(n))
            return false;
        ++m_i;
        return true;
    }
    bool proximoE(const QString& n) const
    {
        return !fim() && m_s.at(m_i).tipo == TSimbolo::Tipo::Nome && m_s.at(m_i).valor == n;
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
        if (const auto c = campoDaTabela())
            return c->second.tipo == TCampoDaTabela::Tipo::Data || c->second.tipo == TCampoDaTabela::Tipo::Decimal
                       ? nullptr
                       : noDoCampo(c->first, c->second);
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
    // COALESCE(text, 'default'): of a text that is not a literal; or COALESCE(CAST(A.X AS
    // NUMERIC(p, s)), 0) of an amount of that scale and no more digits: the field's own value,
    // or zero at its scale, as the read gives an amount.
    std::shared_ptr<TNo> padrao()
    {
        if (!sinal("("))
            return nullptr;
        if (nome(QStringLiteral("CAST")))
            return padraoDoValor();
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
    std::shared_ptr<TNo> padraoDoValor()
    {
        if (!sinal("("))
            return nullptr;
        const auto c = campoDaTabela();
        if (!c || c->second.tipo != TCampoDaTabela::Tipo::Decimal || !nome(QStringLiteral("AS"))
            || !(nome(QStringLiteral("NUMERIC")) || nome(QStringLiteral("DECIMAL"))) || !sinal("("))
            return nullptr;
        const std::optional<int> precisao = numero();
        if (!precisao || !sinal(","))
            return nullptr;
        const std::optional<int> escala = numero();
        if (!escala || !sinal(")") || !sinal(")") || !sinal(","))
            return nullptr;
        const std::optional<int> zero = numero();
        if (!zero || *zero != 0 || m_s.at(m_i - 1).valor != QLatin1String("0") || !sinal(")"))
            return nullptr;
        if (*escala != c->second.escala || *precisao > 18 || *precisao < c->second.precisao || c->second.precisao <= 0
            || *escala > *precisao)
            return nullptr;
        auto p = std::make_shared<TNo>();
        p->tipo = TNo::Tipo::Padrao;
        p->partes = {noDoCampo(c->first, c->second)};
        char16_t zeroComoTexto[Decimal::MaxTextLength];
        p->texto = QString(reinterpret_cast<const QChar*>(zeroComoTexto), Decimal(0, *escala).writeText(zeroComoTexto));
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

    // CASE WHEN condition THEN value ... [ELSE value] END (after its CASE), each value a literal
    // text or such a CASE: a CASE the engine types as the texts it gives.
    std::shared_ptr<TNo> caso()
    {
        auto e = std::make_shared<TNo>();
        e->tipo = TNo::Tipo::Caso;
        while (nome(QStringLiteral("WHEN"))) {
            std::shared_ptr<TCondicao> c = condicao();
            if (!c || !nome(QStringLiteral("THEN")))
                return nullptr;
            std::shared_ptr<TNo> v = valorDoCaso();
            if (!v)
                return nullptr;
            e->condicoes << c;
            e->partes << v;
        }
        if (e->condicoes.isEmpty())
            return nullptr;
        if (nome(QStringLiteral("ELSE")) && !(e->senaoCaso = valorDoCaso()))
            return nullptr;
        return nome(QStringLiteral("END")) ? e : nullptr;
    }
    // The values of one CASE (and the CASEs it holds) are all texts or all whole numbers.
    std::shared_ptr<TNo> valorDoCaso()
    {
        if (nome(QStringLiteral("CASE")))
            return proximoE(QStringLiteral("WHEN")) ? caso() : nullptr;
        auto t = std::make_shared<TNo>();
        if (const std::optional<int> n = numero()) {
            if (m_valoresDoCaso == TNo::Tipo::Texto)
                return nullptr;
            t->tipo = m_valoresDoCaso = TNo::Tipo::Numero;
            t->de = *n;
            return t;
        }
        const std::optional<QString> l = literal();
        if (!l || l->isEmpty() || semBrancosAoFim(*l) != *l || !textoSimples(*l) || m_valoresDoCaso == TNo::Tipo::Numero)
            return nullptr;
        t->tipo = m_valoresDoCaso = TNo::Tipo::Texto;
        t->texto = *l;
        return t;
    }
    // Printable ASCII: the same characters in the connection's set and in the field's.
    static bool textoSimples(const QString& t)
    {
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    }

    using TOperando = TCondicao::TOperando;
    std::shared_ptr<TCondicao> nova(TCondicao::Tipo tipo) const
    {
        auto c = std::make_shared<TCondicao>();
        c->tipo = tipo;
        c->nome = m_nomeDaColuna;
        return c;
    }
    // a OR b ..., a AND b ..., NOT a, (a): as the engine binds them.
    std::shared_ptr<TCondicao> condicao()
    {
        return cadeia(TCondicao::Tipo::Ou, QStringLiteral("OR"),
                      [this] { return cadeia(TCondicao::Tipo::E, QStringLiteral("AND"), [this] { return fator(); }); });
    }
    std::shared_ptr<TCondicao> cadeia(TCondicao::Tipo tipo, const QString& ligacao,
                                      const std::function<std::shared_ptr<TCondicao>()>& parte)
    {
        std::shared_ptr<TCondicao> primeira = parte();
        if (!primeira || !proximoE(ligacao))
            return primeira;
        std::shared_ptr<TCondicao> c = nova(tipo);
        c->partes << primeira;
        while (nome(ligacao)) {
            std::shared_ptr<TCondicao> p = parte();
            if (!p)
                return nullptr;
            c->partes << p;
        }
        return c;
    }
    std::shared_ptr<TCondicao> fator()
    {
        if (nome(QStringLiteral("NOT"))) {
            std::shared_ptr<TCondicao> p = fator();
            if (!p)
                return nullptr;
            std::shared_ptr<TCondicao> c = nova(TCondicao::Tipo::Nao);
            c->partes << p;
            return c;
        }
        if (sinal("(")) {
            std::shared_ptr<TCondicao> p = condicao();
            return p && sinal(")") ? p : nullptr;
        }
        return predicado();
    }
    // a op b, a [NOT] IN (b, ...), a [NOT] BETWEEN b AND c, of one type on both sides: whole
    // numbers and dates by any comparison, texts only as equal or not, against a constant.
    std::shared_ptr<TCondicao> predicado()
    {
        const std::optional<TOperando> a = operando();
        if (!a)
            return nullptr;
        const bool negada = nome(QStringLiteral("NOT"));
        const auto par = [](const TOperando& x, const TOperando& y, bool soIgualdade) {
            if (x.tipo != y.tipo || x.tipo == TOperando::Tipo::Nulo)
                return false;
            if (x.tipo != TOperando::Tipo::Texto)
                return true;
            return soIgualdade && (x.de == TOperando::De::Constante || y.de == TOperando::De::Constante);
        };
        if (nome(QStringLiteral("IN"))) {
            std::shared_ptr<TCondicao> c = nova(TCondicao::Tipo::Em);
            c->a = *a;
            c->negada = negada;
            if (!sinal("("))
                return nullptr;
            do {
                const std::optional<TOperando> l = operando();
                if (!l || l->de != TOperando::De::Constante || !par(*a, *l, true))
                    return nullptr;
                c->lista << *l;
            } while (sinal(","));
            return sinal(")") ? c : nullptr;
        }
        if (nome(QStringLiteral("BETWEEN"))) {
            std::shared_ptr<TCondicao> c = nova(TCondicao::Tipo::Entre);
            c->a = *a;
            c->negada = negada;
            const std::optional<TOperando> de = operando();
            if (!de || !nome(QStringLiteral("AND")))
                return nullptr;
            const std::optional<TOperando> ate = operando();
            if (!ate || !par(*a, *de, false) || !par(*a, *ate, false))
                return nullptr;
            c->b = *de;
            c->c = *ate;
            return c;
        }
        if (negada || fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Sinal)
            return nullptr;
        static const QHash<QString, TCondicao::Operador> operadores{
            {QStringLiteral("="), TCondicao::Operador::Igual}, {QStringLiteral("<>"), TCondicao::Operador::Diferente},
            {QStringLiteral("<"), TCondicao::Operador::Menor}, {QStringLiteral("<="), TCondicao::Operador::MenorOuIgual},
            {QStringLiteral(">"), TCondicao::Operador::Maior}, {QStringLiteral(">="), TCondicao::Operador::MaiorOuIgual}};
        const auto op = operadores.constFind(m_s.at(m_i).valor);
        if (op == operadores.cend())
            return nullptr;
        ++m_i;
        const std::optional<TOperando> b = operando();
        const bool igualdade = *op == TCondicao::Operador::Igual || *op == TCondicao::Operador::Diferente;
        if (!b || !par(*a, *b, igualdade))
            return nullptr;
        std::shared_ptr<TCondicao> c = nova(TCondicao::Tipo::Compara);
        c->a = *a;
        c->b = *b;
        c->operador = *op;
        return c;
    }
    // A field (a text compared by its bytes, a whole number, a date), a text field cast to
    // INTEGER, a whole number, a literal text (printable ASCII), or a parameter's value of one
    // of those types.
    std::optional<TOperando> operando()
    {
        TOperando o;
        if (nome(QStringLiteral("CAST"))) {
            if (!sinal("("))
                return std::nullopt;
            const auto c = campoDaTabela();
            if (!c || c->second.tipo != TCampoDaTabela::Tipo::Texto || !nome(QStringLiteral("AS"))
                || !nome(QStringLiteral("INTEGER")) || !sinal(")"))
                return std::nullopt;
            o.de = TOperando::De::ComoInteiro;
            o.tipo = TOperando::Tipo::Inteiro;
            o.indice = m_campo(c->first);
            return o;
        }
        if (const auto c = campoDaTabela()) {
            if ((c->second.tipo == TCampoDaTabela::Tipo::Texto && !c->second.comparaOsBytes)
                || c->second.tipo == TCampoDaTabela::Tipo::Decimal)
                return std::nullopt;
            o.de = TOperando::De::Campo;
            o.tipo = c->second.tipo == TCampoDaTabela::Tipo::Texto
                         ? TOperando::Tipo::Texto
                         : (c->second.tipo == TCampoDaTabela::Tipo::Data ? TOperando::Tipo::Data : TOperando::Tipo::Inteiro);
            o.indice = m_campo(c->first);
            return o;
        }
        if (const std::optional<int> n = numero()) {
            o.tipo = TOperando::Tipo::Inteiro;
            o.inteiro = *n;
            return o;
        }
        if (const std::optional<QString> l = literal()) {
            if (!textoSimples(*l))
                return std::nullopt;
            o.tipo = TOperando::Tipo::Texto;
            o.texto = semBrancosAoFim(*l);
            return o;
        }
        if (fim() || m_s.at(m_i).tipo != TSimbolo::Tipo::Parametro || m_s.at(m_i).parametro >= m_parametros.size())
            return std::nullopt;
        const QVariant& v = m_parametros.at(m_s.at(m_i++).parametro);
        switch (fb::variantTypeId(v)) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            bool ok = false;
            const qint64 n = v.toLongLong(&ok);
            if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max()
                || (fb::variantTypeId(v) == QMetaType::ULongLong && v.toULongLong() > quint64(n)))
                return std::nullopt;
            o.tipo = TOperando::Tipo::Inteiro;
            o.inteiro = n;
            return o;
        }
        case QMetaType::QDate:
            if (!v.toDate().isValid())
                return std::nullopt;
            o.tipo = TOperando::Tipo::Data;
            o.data = v.toDate();
            return o;
        case QMetaType::QString:
            if (!textoSimples(v.toString()))
                return std::nullopt;
            o.tipo = TOperando::Tipo::Texto;
            o.texto = semBrancosAoFim(v.toString());
            return o;
        default:
            return std::nullopt;
        }
    }

    const QList<TSimbolo>& m_s;
    qsizetype m_i = 0;
    QString m_prefixo;
    const QHash<QString, TCampoDaTabela>& m_campos;
    QVariantList m_parametros;
    QString m_nomeDaColuna;
    TNo::Tipo m_valoresDoCaso = TNo::Tipo::Nulo; // what the CASE's values are, once one is read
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
                       "IIF(F.RDB$COMPUTED_BLR IS NULL, 0, 1), COALESCE(F.RDB$CHARACTER_LENGTH, 0), "
                       "COALESCE(F.RDB$FIELD_PRECISION, 0) "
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
        } else if (tipo == 12) {
            c.tipo = TCampoDaTabela::Tipo::Data;
        } else if ((tipo == 7 || tipo == 8 || tipo == 16) && (subtipo == 1 || subtipo == 2) && escala <= 0) {
            c.tipo = TCampoDaTabela::Tipo::Decimal;
            c.escala = -escala;
            c.precisao = l.value(11).toInt();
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
                                     const QHash<QString, TCampoDaTabela>& campos, const QHash<QString, int>& lidosAntes)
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
    QList<std::optional<QList<TSimbolo>>> simbolosDe; // none: a text the reader does not read
    QList<std::optional<std::pair<QString, QList<TSimbolo>>>> aFazer;
    QList<QVariantList> parametrosDe;
    qsizetype primeiro = 0;
    for (const TItem& item : *itens) {
        simbolosDe << simbolos(item.texto);
        parametrosDe << lista.parametros.mid(primeiro, item.parametros);
        primeiro += item.parametros;
        std::optional<std::pair<QString, QList<TSimbolo>>> n;
        if (simbolosDe.last() && (n = comNome(*simbolosDe.last()))) {
            TLeitor olhar(n->second, alias, campos, parametrosDe.last(), n->first, [](const QString&) { return 0; });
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
        if (const auto it = lidosAntes.constFind(nome); it != lidosAntes.cend() && *it < 0)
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
            TLeitor leitor(n->second, alias, campos, parametrosDe.at(i), n->first, campo);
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
