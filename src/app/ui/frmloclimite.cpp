/*
 * Offers the limit sets of LIMLIC in a search dialog, one row per set. The constructor ties query,
 * dataset and grid together and fixes the columns; rows are fetched when the caller opens
 * CdsLocLimite.
 */
#include "app/ui/frmloclimite.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QHeaderView>
#include <QTableView>

namespace orvek::app {

TFrmLocLimite::TFrmLocLimite(QWidget* parent, TFDConnection* conexao)
    : TFrmPesquisarBase(QStringLiteral("Pesquisa de Limites para Licitação"), QStringLiteral("Confirmar"),
                        QStringLiteral("Cancelar"), true, parent)
{
    setObjectName(QStringLiteral("FrmLocLimite"));
    resize(980, 400);
    // Falls back to the data module's connection, and to nullptr when there is no data module
    // either.
    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    m_query = std::make_unique<TFDQuery>(c);
    CdsLocLimite = new TClientDataSet(QStringLiteral("CdsLocLimite"), this);
    CdsLocLimite->setProvider(m_query.get());
    CdsLocLimite->setCommandText(QStringLiteral("SELECT * FROM LIMLIC"));
    ligaDataSet(CdsLocLimite);
    // Shared by the six amount columns: 330000 appears as 330.000,00 and 0.5 as 0,50.
    const QString valor = QStringLiteral("###,###,##0.00");
    // The query reads all columns but the grid shows only these. The works limits (OBR) come
    // before the purchases limits (COM), so grid positions differ from the order in which the
    // tests insert the amounts.
    modelo()->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), {}, false},
                          {QStringLiteral("CNVOBR"), QStringLiteral("Convite para Obras"), valor, false},
                          {QStringLiteral("TMDOBR"), QStringLiteral("Tomada para Obras"), valor, false},
                          {QStringLiteral("CNCOBR"), QStringLiteral("Concorrência para Obras"), valor, false},
                          {QStringLiteral("CNVCOM"), QStringLiteral("Convite para Compras"), valor, false},
                          {QStringLiteral("TMDCOM"), QStringLiteral("Tomada para Compras"), valor, false},
                          {QStringLiteral("CNCCOM"), QStringLiteral("Concorrência para Compras"), valor, false}});
    // A handful of rows: the columns fit their titles and amounts again after every reopen.
    grade()->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Kept in this file because deleting the query needs the full TFDQuery type, which the header only
// declares.
TFrmLocLimite::~TFrmLocLimite() = default;

} // namespace orvek::app
