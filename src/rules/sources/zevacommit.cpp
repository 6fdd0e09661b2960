#include "rules/sources/zevacommit.h"

#include "app/dataset/clientdataset.h"
#include "app/dataset/escopogravacao.h"
#include "app/dataset/fdconnection.h"
#include "app/dataset/fdquery.h"

namespace orvek::rules {

IZEVACommit& TZEVACommit::New()
{
    static TZEVACommit instancia;
    return instancia;
}

void TZEVACommit::Create()
{
    throw EEvError(QStringLiteral("Não use o constructor da classe diretamente, recupere a instância ativa com %1.New")
                       .arg(QStringLiteral("TZEVACommit")));
}

bool TZEVACommit::SalvarQuery(const QList<app::TClientDataSet*>& pQuerys, bool pSilent)
{
    if (pQuerys.isEmpty() || !pQuerys.first()->provider() || !pQuerys.first()->provider()->connection())
        throw EEvError(QStringLiteral("Nenhuma consulta com conexão foi informada para gravar."));
    app::TFDConnection& conn = *pQuerys.first()->provider()->connection();
    // Every row of a query is tried; the first query that refuses one stops the save.
    const app::ResultadoGravacao r = app::Grava(conn, pQuerys, {.tolerancia = -1});
    if (r.ok)
        return true; // the datasets merged their applied rows when the transaction committed
    // The queries show the database's state again.
    for (app::TClientDataSet* q : pQuerys)
        if (q->active())
            q->cancelUpdates();
    if (pSilent)
        return false;
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    if (r.conjunto >= 0)
        throw EEvError(
            QStringLiteral("%1(%2) - ApplyUpdates: Erro: %3").arg(pQuerys.at(r.conjunto)->name()).arg(r.conjunto).arg(r.motivo));
    throw EEvError(r.motivo); // a character the database cannot store, named with its field
}

bool TZEVACommit::ExecutarSql(app::TFDConnection& pConnecao, const QStringList& pSQL, bool pSilent)
{
    const app::ResultadoGravacao r = app::Grava(pConnecao, {}, {.antes = [&pConnecao, &pSQL](orvek::app::UnidadeTrabalho&) {
                                                    app::TFDQuery q(&pConnecao);
                                                    for (const QString& sql : pSQL)
                                                        if (!sql.trimmed().isEmpty())
                                                            q.execSQL(sql);
                                                    return true;
                                                }});
    if (r.ok || pSilent)
        return r.ok;
    if (r.excecao)
        std::rethrow_exception(r.excecao);
    throw EEvError(r.motivo);
}

} // namespace orvek::rules
