/*
 * Toggles the sort direction of a client dataset, using the dataset's current sort field and order
 * as the only memory between calls.
 */
#include "app/shared/ordenacao.h"

#include "app/dataset/clientdataset.h"

using orvek::app::TClientDataSet;

namespace {

bool ordenadoAscendentePor(const TClientDataSet& ds, const QString& campo)
{
    // Ignores case, so "nome" after an ascending "NOME" turns descending.
    return ds.sortField().compare(campo, Qt::CaseInsensitive) == 0 && ds.sortOrder() == Qt::AscendingOrder;
}

} // namespace

void OrdenaColunaGrid(TClientDataSet* DataSet, const QString& Campo)
{
    if (!DataSet || !DataSet->active() || Campo.isEmpty())
        return;
    DataSet->setSort(Campo, ordenadoAscendentePor(*DataSet, Campo) ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Sorting alone isn't relied on to move the cursor.
    DataSet->first();
}

void OrdenaDataSet(TClientDataSet* DataSet, const QString& Campos)
{
    if (!DataSet || Campos.isEmpty())
        return;
    DataSet->setSort(Campos, ordenadoAscendentePor(*DataSet, Campos) ? Qt::DescendingOrder : Qt::AscendingOrder);
}
