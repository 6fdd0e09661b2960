/*
 * Turns a text of rule rows into a list of parsed rows and answers whether a code is accepted for
 * a state and exercise. The constructor reads the text once, top to bottom, and throws on a row it
 * cannot read; a row that changes an earlier one copies that row's list while parsing, so the
 * order of rows matters. A question then picks the rows of the state, finds the first whose flag
 * and exercise fit, and lets that row alone decide. Number lists are sorted inclusive ranges, and
 * both adding and taking out keep them in that form.
 */
#include "rules/sources/tabeladecisao.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace orvek::rules {

namespace {

// Upper end of an open range such as "500-". Bounds are 64-bit, so a code of 3000000000 can be
// read as a number and still falls outside "500-".
constexpr qint64 limite32 = std::numeric_limits<qint32>::max();

// Being noreturn lets callers end a branch here without a value, as the search for the row above
// does in the constructor.
[[noreturn]] void linhaInvalida(const QString& linha)
{
    const QString texto = QStringLiteral("tabela de regras: linha inválida: ") + linha;
    throw std::logic_error(texto.toStdString());
}

// Blanks around the number are dropped, but an empty piece is an error. The second argument is the
// text quoted in the exception: the whole row from the constructor, just the list from
// Faixas::ler.
qint64 inteiro(const QString& s, const QString& linha)
{
    bool ok = false;
    const qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok)
        linhaInvalida(linha);
    return v;
}

// "^+a,b -c,d" / "B+a -c": what is added and what is taken out.
void mudancas(const QString& texto, Faixas& base, const QString& linha)
{
    QString resto = texto;
    // The blank before the minus separates the two lists; a minus without it belongs to a range.
    // "+90-95 -93" adds 90-95 and then takes out 93. Taking out comes last, so a value named on
    // both sides ends up out.
    const int menos = resto.indexOf(QLatin1String(" -"));
    QString tirar;
    if (menos >= 0) {
        tirar = resto.mid(menos + 2);
        resto = resto.left(menos);
    }
    if (resto.startsWith(QLatin1Char('+')))
        base.somar(Faixas::ler(resto.mid(1)));
    else if (!resto.isEmpty())
        linhaInvalida(linha);
    if (!tirar.isEmpty())
        base.tirar(Faixas::ler(tirar));
}

} // namespace

Faixas Faixas::ler(const QString& texto)
{
    Faixas r;
    for (const QString& item : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = item.trimmed();
        // The search starts at 1 so that a leading minus stays a sign: "-5" is the single value
        // -5, and "-5-3" is the range from -5 to 3.
        const int h = t.indexOf(QLatin1Char('-'), 1);
        if (h < 0) {
            const qint64 v = inteiro(t, texto);
            r.f.append({v, v});
        } else {
            const qint64 a = inteiro(t.left(h), texto);
            const QString fim = t.mid(h + 1);
            r.f.append({a, fim.isEmpty() ? limite32 : inteiro(fim, texto)});
        }
    }
    r.normalizar();
    return r;
}

void Faixas::normalizar()
{
    std::sort(f.begin(), f.end());
    QList<QPair<qint64, qint64>> u;
    for (const auto& p : f) {
        // Neighbours are joined as well as overlaps, hence the + 1: "0-6,7" becomes 0-7. This
        // needs the sort above, since each range is compared with just the last one kept.
        if (!u.isEmpty() && p.first <= u.last().second + 1)
            u.last().second = std::max(u.last().second, p.second);
        else
            u.append(p);
    }
    f = u;
}

bool Faixas::contem(qint64 v) const
{
    for (const auto& p : f)
        if (v >= p.first && v <= p.second)
            return true;
    return false;
}

void Faixas::somar(const Faixas& outras)
{
    f += outras.f;
    normalizar();
}

void Faixas::tirar(const Faixas& outras)
{
    // Each range taken out leaves up to two pieces of a range it cuts: 0-9 without 3-5 gives 0-2
    // and 6-9. The pieces stay sorted and disjoint, so no new normalizar is needed.
    for (const auto& t : outras.f) {
        QList<QPair<qint64, qint64>> r;
        for (const auto& p : f) {
            if (t.second < p.first || t.first > p.second) {
                r.append(p);
                continue;
            }
            if (p.first < t.first)
                r.append({p.first, t.first - 1});
            if (p.second > t.second)
                r.append({t.second + 1, p.second});
        }
        f = r;
    }
}

std::optional<qint64> valorDoCodigo(const QString& codigo)
{
    int i = 0;
    while (i < codigo.size() && codigo.at(i) == QLatin1Char(' '))
        ++i;
    bool negativo = false;
    if (i < codigo.size() && (codigo.at(i) == QLatin1Char('-') || codigo.at(i) == QLatin1Char('+'))) {
        negativo = codigo.at(i) == QLatin1Char('-');
        ++i;
    }
    // A code that is empty, all blanks or a lone sign has no digits and so no value.
    if (i >= codigo.size())
        return std::nullopt;
    qint64 v = 0;
    for (; i < codigo.size(); ++i) {
        const QChar c = codigo.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // Checked before multiplying, so that v * 10 plus a digit of up to 9 cannot overflow. The
        // result also stays clear of the limit, which makes the final negation valid.
        if (v > (std::numeric_limits<qint64>::max() - 9) / 10)
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return negativo ? -v : v;
}

TabelaDecisao::TabelaDecisao(const char* texto, const QHash<QString, Faixas>& bases)
{
    const QStringList fontes = QString::fromUtf8(texto).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& fonte : fontes) {
        const QString t = fonte.trimmed();
        if (t.isEmpty())
            continue;
        const QStringList c = t.split(QLatin1Char('|'));
        if (c.size() != 4)
            linhaInvalida(t);
        Linha l;
        QString estados = c[0].trimmed();
        if (estados.endsWith(QLatin1String("+MG")))
            l.condicao = 'M';
        else if (estados.endsWith(QLatin1String("+PP")))
            l.condicao = 'P';
        // The flag suffix goes first, so "*+MG" is left as "*" and becomes a flagged row for
        // states without rows of their own.
        if (l.condicao)
            estados.chop(3);
        if (estados != QLatin1String("*"))
            l.estados = estados.split(QLatin1Char(' '), Qt::SkipEmptyParts);

        const QString ex = c[1].trimmed();
        if (ex != QLatin1String("*")) {
            l.todos = false;
            // An open side keeps the int limit: "-2021" sets just ate, "2022-" just de. The
            // trailing minus must be tested before the general "A-B" case, where the empty second
            // half would throw.
            l.de = std::numeric_limits<int>::min();
            l.ate = std::numeric_limits<int>::max();
            if (ex.startsWith(QLatin1Char('-')))
                l.ate = int(inteiro(ex.mid(1), t));
            else if (ex.endsWith(QLatin1Char('-')))
                l.de = int(inteiro(ex.chopped(1), t));
            else if (ex.contains(QLatin1Char('-'))) {
                l.de = int(inteiro(ex.section(QLatin1Char('-'), 0, 0), t));
                l.ate = int(inteiro(ex.section(QLatin1Char('-'), 1, 1), t));
            } else
                l.de = l.ate = int(inteiro(ex, t));
        }

        const QString vazio = c[2].trimmed();
        l.vazioAceito = vazio.startsWith(QLatin1Char('A'));
        l.brancosAceito
            = vazio.contains(QLatin1Char('/')) ? vazio.section(QLatin1Char('/'), 1) == QLatin1String("A") : l.vazioAceito;

        QString regra = c[3].trimmed();
        const int arroba = regra.indexOf(QLatin1Char('@'));
        // The length condition is cut off before the kind of row is decided: "0-9@>=4" leaves
        // "0-9" with '>' and 4.
        if (arroba >= 0) {
            const QString cond = regra.mid(arroba + 1);
            regra = regra.left(arroba);
            if (cond.startsWith(QLatin1String(">=")))
                l.comprimento = '>', l.tamanho = int(inteiro(cond.mid(2), t));
            else if (cond.startsWith(QLatin1String("<=")))
                l.comprimento = '<', l.tamanho = int(inteiro(cond.mid(2), t));
            else if (cond.startsWith(QLatin1Char('=')))
                l.comprimento = '=', l.tamanho = int(inteiro(cond.mid(1), t));
            else
                linhaInvalida(t);
        }
        // The row above for the same states, which a "^" row changes.
        auto acima = [&]() -> const Linha& {
            // Searches backwards for the nearest row with the same state list and flag, whatever
            // its exercise. The lists are compared in order, so "MT ES" does not match "ES MT".
            // The current row is not in linhas yet and cannot find itself.
            for (auto it = linhas.crbegin(); it != linhas.crend(); ++it)
                if (it->estados == l.estados && it->condicao == l.condicao)
                    return *it;
            linhaInvalida(t);
        };
        if (regra == QLatin1String("*"))
            l.tipo = Linha::QualquerTexto;
        else if (regra == QLatin1String("-"))
            l.tipo = Linha::Nenhum;
        else if (regra == QLatin1String("D"))
            l.tipo = Linha::ComDigito;
        else if (regra == QLatin1String("P"))
            l.tipo = Linha::PorPartes;
        else if (regra.startsWith(QLatin1String("T:"))) {
            l.tipo = Linha::Textos;
            l.textos = regra.mid(2).split(QLatin1Char(','));
        } else if (regra.startsWith(QLatin1String("L3:"))) {
            l.tipo = Linha::Tres;
            l.valores = Faixas::ler(regra.mid(3));
        } else if (regra.startsWith(QLatin1Char('N'))) {
            l.tipo = Linha::Composto;
            // For "N4:12/500-599~77" digitos is 4, primeiros "12", finais 500-599 and tambem 77. A
            // missing slash gives -1 and fails the same test as one before the colon.
            const int doisPontos = regra.indexOf(QLatin1Char(':'));
            const int barra = regra.indexOf(QLatin1Char('/'));
            if (doisPontos < 0 || barra < doisPontos)
                linhaInvalida(t);
            l.digitos = int(inteiro(regra.mid(1, doisPontos - 1), t));
            l.primeiros = regra.mid(doisPontos + 1, barra - doisPontos - 1);
            QString finais = regra.mid(barra + 1);
            const int til = finais.indexOf(QLatin1Char('~'));
            // The whole codes are split off before "^" is handled, so a row that changes the
            // endings above does not inherit the codes after "~".
            if (til >= 0) {
                l.tambem = Faixas::ler(finais.mid(til + 1));
                finais = finais.left(til);
            }
            if (finais.startsWith(QLatin1Char('^'))) {
                l.finais = acima().finais;
                mudancas(finais.mid(1), l.finais, t);
            } else
                l.finais = Faixas::ler(finais);
        } else if (regra.startsWith(QLatin1Char('^'))) {
            l.tipo = Linha::Valores;
            l.valores = acima().valores;
            mudancas(regra.mid(1), l.valores, t);
        } else if (!regra.isEmpty() && regra.at(0).isUpper()) {
            // The leading capitals name the base list and the rest is the change: "B+90 -12"
            // copies list "B", adds 90 and takes out 12. A name starting with N cannot be reached
            // here, as such rows are read as composite above.
            int fim = 1;
            while (fim < regra.size() && regra.at(fim).isUpper())
                ++fim;
            const QString nome = regra.left(fim);
            if (!bases.contains(nome))
                linhaInvalida(t);
            l.tipo = Linha::Valores;
            l.valores = bases.value(nome);
            mudancas(regra.mid(fim), l.valores, t);
        } else {
            l.tipo = Linha::Valores;
            l.valores = Faixas::ler(regra);
        }
        linhas.append(l);
    }
}

bool TabelaDecisao::aceita(const ContextoRegra& c, const QString& codigo) const
{
    QList<const Linha*> doEstado;
    for (const Linha& l : linhas)
        if (l.estados.contains(c.uf))
            doEstado.append(&l);
    // The "*" rows are a fallback for a state no row names. Once a state has a row, even one for
    // another exercise or a flag that is off, they are not consulted and an uncovered case is
    // rejected.
    if (doEstado.isEmpty())
        for (const Linha& l : linhas)
            if (l.estados.isEmpty())
                doEstado.append(&l);

    std::optional<int> ano;
    auto cobre = [&](const Linha& l) {
        if (l.todos)
            return true;
        if (!ano)
            ano = c.ano();
        return *ano >= l.de && *ano <= l.ate;
    };
    auto ligada = [&](const Linha& l) { return (l.condicao == 'M' && c.excecaoMG) || (l.condicao == 'P' && c.planoPadrao); };
    // Flagged rows get the first pass, so they win over plain rows wherever they stand in the
    // text. Dereferencing ano is valid because cobre has filled it for a row that depends on the
    // exercise; 0 tells aplica it was not read.
    for (const Linha* l : doEstado)
        if (l->condicao && ligada(*l) && cobre(*l))
            return aplica(*l, c, codigo, l->todos ? 0 : *ano);
    for (const Linha* l : doEstado)
        if (!l->condicao && cobre(*l))
            return aplica(*l, c, codigo, l->todos ? 0 : *ano);
    return false;
}

bool TabelaDecisao::aplica(const Linha& l, const ContextoRegra& c, const QString& codigo, int ano) const
{
    // Empty and blank codes are settled before the length test, so "@=3" does not reject an empty
    // code the row accepts.
    if (codigo.isEmpty())
        return l.vazioAceito;
    if (codigo.trimmed().isEmpty())
        return l.brancosAceito;
    switch (l.comprimento) {
    case '=':
        if (codigo.size() != l.tamanho)
            return false;
        break;
    case '>':
        if (codigo.size() < l.tamanho)
            return false;
        break;
    case '<':
        if (codigo.size() > l.tamanho)
            return false;
        break;
    default:
        break;
    }
    switch (l.tipo) {
    case Linha::QualquerTexto:
    case Linha::ComDigito:
        return true;
    case Linha::Nenhum:
        return false;
    case Linha::Textos:
        return l.textos.contains(codigo);
    case Linha::PorPartes:
        return c.porPartes ? c.porPartes(c.uf, codigo, ano ? ano : c.ano()) : false;
    case Linha::Tres:
        if (codigo.size() != 3)
            return true;
        [[fallthrough]];
    case Linha::Valores: {
        const std::optional<qint64> v = valorDoCodigo(codigo);
        return v && l.valores.contem(*v);
    }
    case Linha::Composto: {
        const std::optional<qint64> v = valorDoCodigo(codigo);
        if (!v)
            return false;
        if (l.tambem.contem(*v))
            return true;
        qint64 potencia = 1;
        for (int i = 1; i < l.digitos; ++i)
            potencia *= 10;
        // With 4 digits potencia is 1000 and the value must lie in 1000-9999, which keeps the
        // first digit within 1-9. So 1500 splits into 1 and 500. The value counts, not the text,
        // so "01500" passes as 1500 does.
        if (*v < potencia || *v >= potencia * 10)
            return false;
        const int primeiro = int(*v / potencia);
        return l.primeiros.contains(QChar(u'0' + primeiro)) && l.finais.contem(*v % potencia);
    }
    }
    return false;
}

} // namespace orvek::rules
