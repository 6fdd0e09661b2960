#pragma once
// Column sort of the grids: a click on a column title orders the grid's client
// dataset by that column, ascending on the first click and descending on the next.
#include <QString>

namespace orvek::app {
class TClientDataSet;
}

// Body of a grid's title click: nothing unless the dataset exists and is open;
// ascending by the column, or descending when it is already ascending by it; then
// the first record.
void OrdenaColunaGrid(orvek::app::TClientDataSet* DataSet, const QString& Campo);

// Toggles the order of a dataset over a field between ascending and descending
// (ascending first, and whenever another order is in force).
void OrdenaDataSet(orvek::app::TClientDataSet* DataSet, const QString& Campos);
