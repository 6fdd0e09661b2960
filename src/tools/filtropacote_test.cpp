// The viewer's filter language: which rows each expression keeps, and the texts that are
// refused.
#include "tools/filtropacote.h"

#include <QDate>

#include <gtest/gtest.h>

// The cases and helpers of this file, in a namespace of their own (cmake/unity_groups.py).
namespace teste_filtropacote {

using orvek::tools::ErroFiltro;
using orvek::tools::FiltroPacote;

namespace {

// The order matters: a filter's column index is used directly as the position in each row of
// Linhas.
const QStringList Colunas
    = {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("DATA_FIM")};

// Four rows: (1, 'CAMARA', 10.5, null), (2, 'D'AGUA', 2.25, 2026-03-31), (3, 'camara', null, null),
// (10, 'PREFEITURA', -4, 2025-12-31).
const QList<QVariantList> Linhas = {
    {1, QStringLiteral("CAMARA"), 10.5, QVariant()},
    {2, QStringLiteral("D'AGUA"), QStringLiteral("2.25"), QDate(2026, 3, 31)},
    {3, QStringLiteral("camara"), QVariant(), QVariant()},
    {10, QStringLiteral("PREFEITURA"), -4, QDate(2025, 12, 31)},
};

// Gives the codes of the accepted rows in the order of Linhas, so a case can state its result as
// one text such as "1,3".
QString Aceitas(const QString& texto)
{
    const FiltroPacote f(texto, Colunas);
    QStringList r;
    for (const QVariantList& l : Linhas)
        if (f.aceita([&l](int c) { return l.at(c); }))
            r << l.at(0).toString();
    return r.join(QLatin1Char(','));
}

} // namespace

TEST(FiltroPacote, KeepsTheRowsEachExpressionSelects)
{
    struct Caso
    {
        const char* filtro;
        const char* linhas;
    };
    // Row 2 holds VALOR as the text "2.25", so the numeric cases also cover the conversion from
    // text. NOME > 'C' keeps "camara" because lower case letters sort after the capitals. The pair
    // with and without parentheses shows precedence: row 1 passes only while AND binds before OR.
    const Caso casos[] = {
        {"", "1,2,3,10"},
        {"   ", "1,2,3,10"},
        {"CODIGO = 1", "1"},
        {"codigo <> 1", "2,3,10"},
        {"CODIGO < 3", "1,2"},
        {"CODIGO >= 3", "3,10"},
        {"CODIGO > 2", "3,10"}, // numbers as numbers: 10 > 2
        {"CODIGO <= 2", "1,2"},
        {"VALOR > 2.5", "1"}, // the null value passes no comparison
        {"VALOR < 0", "10"},
        {"VALOR = -4", "10"},
        {"NOME = 'CAMARA'", "1"}, // case-sensitive and whole
        {"NOME = 'D''AGUA'", "2"},
        {"NOME = 'CAM'", ""},
        {"NOME > 'C'", "1,2,3,10"},
        {"DATA_FIM IS NULL", "1,3"},
        {"DATA_FIM is not null", "2,10"},
        {"DATA_FIM = '2026-03-31'", "2"},
        {"CODIGO = 1 OR CODIGO = 3 AND NOME = 'camara'", "1,3"},
        {"(CODIGO = 1 OR CODIGO = 3) AND NOME = 'camara'", "3"},
        {"NOT CODIGO = 1", "2,3,10"},
        {"NOT (VALOR > 0) AND VALOR IS NOT NULL", "10"},
        {"NOT NOT CODIGO = 2", "2"},
    };
    // The filter is added to the failure message because the loop's cases share this one line;
    // EXPECT lets the remaining ones run after a failure.
    for (const Caso& c : casos)
        EXPECT_EQ(Aceitas(QString::fromUtf8(c.filtro)).toStdString(), c.linhas) << c.filtro;
}

// Refusal happens in the constructor, so no row is needed here.
TEST(FiltroPacote, RefusesWhatItCannotRead)
{
    struct Caso
    {
        const char* filtro;
        // A fragment of the message that tells which check refused the text, without tying the
        // case to the reported position.
        const char* trecho;
    };
    const Caso casos[] = {
        {"COLUNA = 1", "a coluna \"COLUNA\" não existe"},
        {"CODIGO = ", "esperado um número ou um texto"},
        {"CODIGO 1", "esperado um operador"},
        {"NOME = 'CAMARA", "aspas de fechamento"},
        {"(CODIGO = 1", "parêntese"},
        {"CODIGO = 1)", "inesperado"},
        {"CODIGO = 1 AND", "esperado o nome de uma coluna"},
        {"CODIGO IS 1", "esperado NULL"},
        {"CODIGO ; 1", "caractere ';'"},
    };
    for (const Caso& c : casos) {
        try {
            FiltroPacote f(QString::fromUtf8(c.filtro), Colunas);
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "accepted: " << c.filtro;
        } catch (const ErroFiltro& e) {
            // The prefix is common to the lexer's and the parser's messages, so it is checked once
            // for all the cases.
            EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Filtro inválido: "))) << e.mensagem().toStdString();
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.trecho)))
                << c.filtro << " -> " << e.mensagem().toStdString();
        }
    }
}

} // namespace teste_filtropacote
