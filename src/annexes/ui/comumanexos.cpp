/*
 * Gives the annex screens an entity lookup and a one-call save of a dataset, where the answer of
 * MostraMotivoGravacao on Grava's result is what the caller gets.
 */
#include "annexes/ui/comumanexos.h"

#include "app/dataset/escopogravacao.h"
#include "app/dataset/salvar.h"

orvek::entry::LinhaPesquisa PesquisaEntidadeAnexos(QWidget* dono)
{
    orvek::entry::PedidoPesquisa p;
    p.titulo = QStringLiteral("Pesquisar Entidades");
    p.sql = QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA");
    p.locEmpresa = true;
    return orvek::entry::PesquisaCadastro()(p, dono);
}

bool AplicaAlteracoes(orvek::app::TClientDataSet& cds, orvek::app::TFDConnection& conn)
{
    return orvek::app::MostraMotivoGravacao(orvek::app::Grava(conn, {&cds}, {.tolerancia = -1}));
}
