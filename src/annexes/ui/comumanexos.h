#pragma once
// What the annex screens share beyond the data-entry frame.
#include "app/ui/cadastro/frmcadastroprev.h"

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

// The entity lookup over TABEMPRESA (EMPRESA, NOME); nothing when cancelled.
orvek::entry::LinhaPesquisa PesquisaEntidadeAnexos(QWidget* dono);

// Applies the dataset's pending changes in the connection's transaction (started when none is
// open): committed when every row was accepted, else rolled back and false.
bool AplicaAlteracoes(orvek::app::TClientDataSet& cds, orvek::app::TFDConnection& conn);
