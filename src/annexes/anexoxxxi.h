#pragma once
// Annex XXXI: budgeted and collected revenue of the bimester holding the month and of the
// exercise up to the bimester's end, per revenue title, with the differences above and below
// the budget. The general total adds the category titles only (second and third characters of
// the code "00"), so no amount is counted twice.
#include "platform/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::anexos {

struct BimestreAnexo
{
    int numero = 0;
    QDate inicio;
    QDate fim;
};

// The bimester of a month (1..12) of a year: months 1-2 are the first, 11-12 the sixth.
BimestreAnexo BimestreDoMes(int mes, int ano);

struct LinhaAnexoXXXI
{
    QString codre;
    QString nome;
    Decimal orc1, arr1, difMais1, difMenos1; // the bimester
    Decimal orc2, arr2, difMais2, difMenos2; // 1 January to the bimester's end
};

struct AnexoXXXI
{
    BimestreAnexo bimestre;
    QList<LinhaAnexoXXXI> linhas; // by code; titles with no amount left out
    Decimal totOrc1, totArr1, totOrc2, totArr2;
};

// The titles of RECTAB (codes not beginning with "9999"; the connection's partition) with the
// level sums of RECEITA_NIVEL; a level code with no title is left out.
AnexoXXXI MontaAnexoXXXI(app::TFDConnection& conexao, int mes, int ano);

} // namespace orvek::anexos
