#pragma once
// What the annex screens share beyond the data-entry frame.
#include "app/ui/cadastro/frmcadastroprev.h"

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

// The entity lookup over TABEMPRESA (EMPRESA, NOME); nothing when cancelled.
orvek::entry::LinhaPesquisa PesquisaEntidadeAnexos(QWidget* dono);

// Applies the dataset's pending changes through the save scope (app/dataset/escopogravacao.h):
// committed when every row was accepted, else taken back, the rows pending, the reason said
// (MostraMotivoGravacao) for the caller's own message to follow, and false.
bool AplicaAlteracoes(orvek::app::TClientDataSet& cds, orvek::app::TFDConnection& conn);
