#pragma once
// The court's code rules held as decision tables: one text line a row, so that a new exercise is
// a new line and a reader compares a table with the court's publication at a glance.
//
// A row is "STATES|EXERCISE|EMPTY|ACCEPTED":
//   STATES    two-letter states separated by blanks, or "*" for any state no row names; a
//             trailing "+MG" (the customer switch of Minas Gerais) or "+PP" (the standard chart)
//             makes a row that applies only when that flag is on, before the plain rows;
//   EXERCISE  "*" (every exercise), "Y", "A-B", "-Y" (up to Y) or "Y-" (Y on);
//   EMPTY     what the empty code gets: "A" accepted, "R" rejected, "E" a code that cannot be
//             read (rejected); "R/A" gives a code of blanks only an outcome of its own;
//   ACCEPTED  "*" any text, "-" nothing, "D" any code (the caller keeps digits only),
//             "T:a,b" exact texts, "L3:list" a list for codes of three characters and any text
//             otherwise, "P" the state's part-wise rule, a value list "0-6,9,500-", a change of
//             the row above for the same states "^+list -list", a change of a named base list
//             "B+list -list", or composite values "N8:12/endings~codes" (values of 8 digits whose
//             first digit is 1 or 2 and whose last 7 digits are one of the endings, plus the
//             whole codes after "~"; the endings may be "^+list -list"). A suffix "@=3", "@>=4"
//             or "@<=4" is a condition on the code's length, tested before its value.
// A code that must be read as a number and is not a whole number (a letter, blanks, out of
// range) is simply rejected: the screens that ask expect a yes or a no, not an exception.

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvek::rules {

// A set of whole numbers as sorted, disjoint inclusive ranges.
class Faixas
{
public:
    static Faixas ler(const QString& texto); // "0-6,9,500-" ("500-" stops at the 32-bit limit)
    bool contem(qint64 v) const;
    void somar(const Faixas& outras);
    void tirar(const Faixas& outras);
    bool vazia() const { return f.isEmpty(); }

private:
    void normalizar();
    QList<QPair<qint64, qint64>> f;
};

// The decimal value of a code: leading blanks skipped, an optional sign, digits and nothing else.
std::optional<qint64> valorDoCodigo(const QString& codigo);

struct ContextoRegra
{
    QString uf;
    std::function<int()> ano; // read only when a row of the state depends on the exercise
    bool excecaoMG = false;
    bool planoPadrao = false;
    // The part-wise rule of a state (rows "P"); absent: rejected.
    std::function<bool(const QString& uf, const QString& codigo, int ano)> porPartes;
};

class TabelaDecisao
{
public:
    explicit TabelaDecisao(const char* texto, const QHash<QString, Faixas>& bases = {});
    bool aceita(const ContextoRegra& c, const QString& codigo) const;

private:
    struct Linha
    {
        QStringList estados; // empty: any other state
        char condicao = 0;   // 0, 'M' (customer switch), 'P' (standard chart)
        bool todos = true;
        int de = 0;
        int ate = 0;
        bool vazioAceito = false;
        bool brancosAceito = false;
        enum Tipo { QualquerTexto, Nenhum, ComDigito, Textos, Valores, Tres, Composto, PorPartes } tipo = Nenhum;
        QStringList textos;
        Faixas valores;
        int digitos = 0;
        QString primeiros;
        Faixas finais;
        Faixas tambem;
        char comprimento = 0; // '=', '>' (at least), '<' (at most)
        int tamanho = 0;
    };
    bool aplica(const Linha& l, const ContextoRegra& c, const QString& codigo, int ano) const;
    QList<Linha> linhas;
};

} // namespace orvek::rules
