/*
 * Offers the entities of TABEMPRESA in a search dialog. The constructor ties query, dataset and
 * grid together, and abre() loads the rows in code order.
 */
#include "app/ui/frmlocempresa.h"

#include "app/basedados.h"
#include "app/dataset/clientdataset.h"
#include "app/dataset/datasetmodel.h"
#include "app/dataset/fdquery.h"

#include <QTableView>

namespace orvek::app {

TFrmLocEmpresa::TFrmLocEmpresa(QWidget* parent, TFDConnection* conexao)
    : TFrmPesquisarBase(QStringLiteral("Pesquisa Entidades"), QStringLiteral("Confirmar"), QStringLiteral("Cancelar"), true,
                        parent)
{
    setObjectName(QStringLiteral("FrmLocEmpresa"));
    // An explicit connection wins, then the one of the data module; without either, the query gets
    // nullptr.
    TFDConnection* c = conexao ? conexao : (DM ? &DM->Conexao : nullptr);
    m_query = std::make_unique<TFDQuery>(c);
    CdsLocEmpresa = new TClientDataSet(QStringLiteral("CdsLocEmpresa"), this);
    CdsLocEmpresa->setProvider(m_query.get());
    CdsLocEmpresa->setCommandText(QStringLiteral("SELECT * FROM TABEMPRESA"));
    ligaDataSet(CdsLocEmpresa);
    modelo()->setColumns({{QStringLiteral("EMPRESA"), QStringLiteral("Entidade"), {}, false},
                          {QStringLiteral("NOME"), QStringLiteral("Nome"), {}, false}});
    grade()->setColumnWidth(0, 80);
}

// Defined here because the header only forward-declares TFDQuery, and unique_ptr needs the full
// type to delete it.
TFrmLocEmpresa::~TFrmLocEmpresa() = default;

void TFrmLocEmpresa::abre()
{
    // Closed first so that a repeated call reads the table again.
    CdsLocEmpresa->close();
    CdsLocEmpresa->setCommandText(QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"));
    CdsLocEmpresa->open();
    // Preselects the first row; an empty table leaves the grid without a current row.
    if (modelo()->rowCount() > 0)
        grade()->setCurrentIndex(modelo()->index(0, 0));
}

} // namespace orvek::app
