/*
 * Turns a filter text into a tree once, then evaluates that tree for the rows it is asked about.
 * Simbolos cuts the text into tokens, Leitor reads them by recursive descent into No nodes, one
 * method per precedence level, and FiltroPacote keeps the root. aceita walks the tree through
 * Avalia and takes column values from the caller's callback, so the filter holds no row data.
 * Syntax errors and unknown columns surface as ErroFiltro while the object is built.
 */
#include "tools/filtropacote.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <vector>

namespace orvek::tools {

ErroFiltro::ErroFiltro(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}

// One node of the tree, owner of its children. E and Ou use both a and b, Nao only a. The leaves
// use coluna, and Compara also operador and one literal: valorNumero when numero is true,
// otherwise valorTexto.
struct FiltroPacote::No
{
    enum class Tipo { E, Ou, Nao, Compara, Nulo, NaoNulo } tipo;
    std::unique_ptr<No> a, b;
    int coluna = -1;
    QString operador;
    bool numero = false;
    double valorNumero = 0;
    QString valorTexto;
};

namespace {

struct Simbolo
{
    enum class Tipo { Nome, Numero, Texto, Operador, Abre, Fecha, Fim } tipo;
    QString texto;
    // Index of the token's first character, counted from 0; the messages add 1.
    int posicao = 0;
};

// Each pass of the loop either moves i forward or throws, so the scan ends on any input.
std::vector<Simbolo> Simbolos(const QString& s)
{
    std::vector<Simbolo> r;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const int inicio = i;
        if (c == QLatin1Char('(') || c == QLatin1Char(')')) {
            r.push_back({c == QLatin1Char('(') ? Simbolo::Tipo::Abre : Simbolo::Tipo::Fecha, QString(c), inicio});
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString t;
            ++i;
            bool fechou = false;
            while (i < n) {
                // A doubled quote stands for one quote inside the text and a single one closes it:
                // 'D''AGUA' yields D'AGUA.
                if (s.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < n && s.at(i + 1) == QLatin1Char('\'')) {
                        t += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    fechou = true;
                    ++i;
                    break;
                }
                t += s.at(i++);
            }
            if (!fechou)
                throw ErroFiltro(
                    QStringLiteral("Filtro inválido: texto sem as aspas de fechamento (posição %1).").arg(inicio + 1));
            r.push_back({Simbolo::Tipo::Texto, t, inicio});
        } else if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            QString op(c);
            ++i;
            // Takes the second character at once, so "<=" is not split into "<" and "=". "=" never
            // takes a second one: "=>" becomes two tokens, which the parser refuses.
            if (i < n
                && ((c == QLatin1Char('<') && (s.at(i) == QLatin1Char('=') || s.at(i) == QLatin1Char('>')))
                    || (c == QLatin1Char('>') && s.at(i) == QLatin1Char('='))))
                op += s.at(i++);
            r.push_back({Simbolo::Tipo::Operador, op, inicio});
        } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && i + 1 < n && s.at(i + 1).isDigit())) {
            // A sign or a point starts a number only with a digit right after it, as in "-4" or
            // ".5". Further points are collected unchecked: "1.2.3" is one token, refused in
            // primario when its conversion fails.
            QString t(c);
            ++i;
            while (i < n && (s.at(i).isDigit() || s.at(i) == QLatin1Char('.')))
                t += s.at(i++);
            r.push_back({Simbolo::Tipo::Numero, t, inicio});
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            QString t;
            while (i < n && (s.at(i).isLetterOrNumber() || s.at(i) == QLatin1Char('_')))
                t += s.at(i++);
            r.push_back({Simbolo::Tipo::Nome, t, inicio});
        } else {
            throw ErroFiltro(QStringLiteral("Filtro inválido: caractere '%1' inesperado (posição %2).").arg(c).arg(inicio + 1));
        }
    }
    // The end marker lets the parser look at the current token without a bounds check, and places
    // errors just after the text: "CODIGO = " has 9 characters and reports position 10.
    r.push_back({Simbolo::Tipo::Fim, QString(), int(n)});
    return r;
}

// m_i moves only past a token already recognised and never past Fim, so atual() has a token to
// return at every step.
class Leitor
{
public:
    Leitor(const QString& texto, const QStringList& colunas) : m_s(Simbolos(texto)), m_colunas(colunas) {}

    std::unique_ptr<FiltroPacote::No> tudo()
    {
        auto r = ou();
        // Without this check "CODIGO = 1)" would be accepted and its tail ignored.
        if (atual().tipo != Simbolo::Tipo::Fim)
            falha(QStringLiteral("\"%1\" inesperado").arg(atual().texto));
        return r;
    }

private:
    using No = FiltroPacote::No;

    const Simbolo& atual() const { return m_s.at(m_i); }
    // Keywords leave Simbolos as plain names and are told apart only here; a quoted 'OR' is a
    // Texto token and never matches.
    bool palavra(const char* p) const
    {
        return atual().tipo == Simbolo::Tipo::Nome && atual().texto.compare(QLatin1String(p), Qt::CaseInsensitive) == 0;
    }
    [[noreturn]] void falha(const QString& motivo) const
    {
        throw ErroFiltro(QStringLiteral("Filtro inválido: %1 (posição %2).").arg(motivo).arg(atual().posicao + 1));
    }

    // Lowest precedence. The tree built so far becomes the left child each time, so x OR y OR z
    // reads as (x OR y) OR z.
    std::unique_ptr<No> ou()
    {
        auto e = conjuncao();
        while (palavra("OR")) {
            ++m_i;
            auto n = std::make_unique<No>();
            n->tipo = No::Tipo::Ou;
            n->a = std::move(e);
            n->b = conjuncao();
            e = std::move(n);
        }
        return e;
    }

    // Runs below ou, which is what makes AND bind first: x OR y AND z becomes Ou(x, E(y, z)).
    std::unique_ptr<No> conjuncao()
    {
        auto e = negacao();
        while (palavra("AND")) {
            ++m_i;
            auto n = std::make_unique<No>();
            n->tipo = No::Tipo::E;
            n->a = std::move(e);
            n->b = negacao();
            e = std::move(n);
        }
        return e;
    }

    // Calls itself so that NOT can be repeated, and sits below conjuncao, so NOT x AND y negates x
    // alone.
    std::unique_ptr<No> negacao()
    {
        if (palavra("NOT")) {
            ++m_i;
            auto n = std::make_unique<No>();
            n->tipo = No::Tipo::Nao;
            n->a = negacao();
            return n;
        }
        return primario();
    }

    std::unique_ptr<No> primario()
    {
        if (atual().tipo == Simbolo::Tipo::Abre) {
            ++m_i;
            // Parentheses restart at the lowest level, so an OR inside them is grouped before an
            // AND outside.
            auto e = ou();
            if (atual().tipo != Simbolo::Tipo::Fecha)
                falha(QStringLiteral("falta fechar o parêntese"));
            ++m_i;
            return e;
        }
        // The five keywords are refused as column names, so a missing operand, as in "CODIGO = 1
        // AND OR", is reported here and not as an unknown column.
        if (atual().tipo != Simbolo::Tipo::Nome || palavra("AND") || palavra("OR") || palavra("NOT") || palavra("IS")
            || palavra("NULL"))
            falha(QStringLiteral("esperado o nome de uma coluna"));
        const QString nome = atual().texto;
        int coluna = -1;
        // Keeps the index and not the name: evaluation then needs no lookup, and with repeated
        // names the first one wins.
        for (int k = 0; k < m_colunas.size() && coluna < 0; ++k)
            if (m_colunas.at(k).compare(nome, Qt::CaseInsensitive) == 0)
                coluna = k;
        if (coluna < 0)
            throw ErroFiltro(QStringLiteral("Filtro inválido: a coluna \"%1\" não existe neste arquivo.").arg(nome));
        ++m_i;
        auto n = std::make_unique<No>();
        n->coluna = coluna;
        if (palavra("IS")) {
            ++m_i;
            n->tipo = No::Tipo::Nulo;
            if (palavra("NOT")) {
                ++m_i;
                n->tipo = No::Tipo::NaoNulo;
            }
            if (!palavra("NULL"))
                falha(QStringLiteral("esperado NULL"));
            ++m_i;
            return n;
        }
        if (atual().tipo != Simbolo::Tipo::Operador)
            falha(QStringLiteral("esperado um operador de comparação depois de \"%1\"").arg(nome));
        n->tipo = No::Tipo::Compara;
        n->operador = atual().texto;
        ++m_i;
        // The literal's kind decides how rows are compared: CODIGO > 2 compares numbers and keeps
        // 10, while CODIGO > '2' compares text and drops it.
        if (atual().tipo == Simbolo::Tipo::Numero) {
            bool ok = false;
            n->valorNumero = QLocale::c().toDouble(atual().texto, &ok);
            if (!ok)
                falha(QStringLiteral("número inválido \"%1\"").arg(atual().texto));
            n->numero = true;
        } else if (atual().tipo == Simbolo::Tipo::Texto) {
            n->valorTexto = atual().texto;
        } else {
            falha(QStringLiteral("esperado um número ou um texto entre aspas"));
        }
        ++m_i;
        return n;
    }

    std::vector<Simbolo> m_s;
    size_t m_i = 0;
    // A reference, so the list must outlive the parser; the nodes keep only indexes into it.
    const QStringList& m_colunas;
};

template <typename T>
bool Compara(const QString& op, const T& a, const T& b)
{
    if (op == QLatin1String("="))
        return a == b;
    if (op == QLatin1String("<>"))
        return a != b;
    if (op == QLatin1String("<"))
        return a < b;
    if (op == QLatin1String(">"))
        return a > b;
    if (op == QLatin1String("<="))
        return a <= b;
    // Simbolos produces just six operators, so what is left here is ">=".
    return a >= b;
}

// Dates are written year first with fixed widths, so that comparing the texts with < or > follows
// the calendar.
QString ComoTexto(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    default:
        return v.toString();
    }
}

// E and Ou stop at the first side that settles the result, so the callback may not be asked for
// the columns of the other side.
bool Avalia(const FiltroPacote::No& n, const std::function<QVariant(int)>& valor)
{
    using T = FiltroPacote::No::Tipo;
    switch (n.tipo) {
    case T::E:
        return Avalia(*n.a, valor) && Avalia(*n.b, valor);
    case T::Ou:
        return Avalia(*n.a, valor) || Avalia(*n.b, valor);
    case T::Nao:
        return !Avalia(*n.a, valor);
    case T::Nulo:
        return valor(n.coluna).isNull();
    case T::NaoNulo:
        return !valor(n.coluna).isNull();
    case T::Compara: {
        const QVariant v = valor(n.coluna);
        // The result is plain false, not an unknown state, so NOT turns it into true: NOT VALOR >
        // 0 keeps a row whose VALOR is NULL.
        if (v.isNull())
            return false;
        if (n.numero) {
            bool ok = false;
            const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
            // A value that is not a number fails every numeric comparison, "<>" included.
            return ok && Compara(n.operador, d, n.valorNumero);
        }
        return Compara(n.operador, ComoTexto(v), n.valorTexto);
    }
    }
    return false;
}

} // namespace

FiltroPacote::FiltroPacote(const QString& texto, const QStringList& colunas)
{
    if (!texto.trimmed().isEmpty())
        m_raiz = Leitor(texto, colunas).tudo();
}

// Defined here because destroying or moving the unique_ptr needs No complete, and the header only
// declares it.
FiltroPacote::~FiltroPacote() = default;
FiltroPacote::FiltroPacote(FiltroPacote&&) noexcept = default;
FiltroPacote& FiltroPacote::operator=(FiltroPacote&&) noexcept = default;

bool FiltroPacote::vazio() const
{
    return !m_raiz;
}

bool FiltroPacote::aceita(const std::function<QVariant(int)>& valor) const
{
    // No root means no filter: the row is accepted without calling the callback.
    return !m_raiz || Avalia(*m_raiz, valor);
}

} // namespace orvek::tools
