#include "rules/sources/zevacommit.h"

#include "app/dataset/clientdataset.h"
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
    const bool propria = !conn.inTransaction();
    try {
        if (propria)
            conn.startTransaction();
        for (int i = 0; i < pQuerys.size(); ++i) {
            app::TClientDataSet* q = pQuerys.at(i);
            if (!q->active() || !q->hasChanges())
                continue;
            if (q->applyUpdates(-1) > 0) {
                const QString erro = q->lastApplyErrors().isEmpty() ? QString() : q->lastApplyErrors().first().message;
                throw EEvError(QStringLiteral("%1(%2) - ApplyUpdates: Erro: %3").arg(q->name()).arg(i).arg(erro));
            }
        }
        // The datasets merge their applied rows when the transaction commits.
        if (propria)
            conn.commit();
        return true;
    } catch (...) {
        if (propria && conn.inTransaction())
            conn.rollback();
        for (app::TClientDataSet* q : pQuerys)
            if (q->active())
                q->cancelUpdates();
        if (!pSilent)
            throw;
        return false;
    }
}

bool TZEVACommit::ExecutarSql(app::TFDConnection& pConnecao, const QStringList& pSQL, bool pSilent)
{
    const bool propria = !pConnecao.inTransaction();
    try {
        if (propria)
            pConnecao.startTransaction();
        app::TFDQuery q(&pConnecao);
        for (const QString& sql : pSQL)
            if (!sql.trimmed().isEmpty())
                q.execSQL(sql);
        if (propria)
            pConnecao.commit();
        return true;
    } catch (...) {
        if (propria && pConnecao.inTransaction())
            pConnecao.rollback();
        if (!pSilent)
            throw;
        return false;
    }
}

} // namespace orvek::rules
