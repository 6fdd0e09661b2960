#include "annexes/ui/comumanexos.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/fdconnection.h"

#include <exception>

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
    if (!conn.inTransaction())
        conn.startTransaction();
    int erros = 0;
    try {
        if (cds.hasChanges())
            erros = cds.applyUpdates(-1);
    } catch (const std::exception&) {
        erros = 1;
    }
    if (erros != 0) {
        conn.rollback();
        return false;
    }
    conn.commit();
    return true;
}
