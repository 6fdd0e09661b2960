#pragma once
// TZEVACommit: writes to the database inside one explicit transaction, either the pending
// changes of cached-update datasets or a list of statements; commits when everything
// succeeded, rolls everything back otherwise. One program-wide instance, from New.
//
// Both go through the dataset layer's save scope (app/dataset/escopogravacao.h): a call made
// while the connection already holds an explicit transaction joins it, its commit left to
// whoever started it, so that a caller may keep its own preparatory statements and the saved
// rows in one unit; a failure takes back only the call's own work (a savepoint), and the
// rows it applied there stay pending.
#include "components/everror.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::rules {

class IZEVACommit
{
public:
    virtual ~IZEVACommit() = default;
    // Applies the open datasets with pending changes, in order, on the first dataset's
    // connection. An apply that refuses rows raises "%s(%d) - ApplyUpdates: Erro: %s" (dataset
    // name, index in the list, the first refused row's message). On failure everything is rolled
    // back and every open dataset's pending changes are cancelled; pSilent answers false in
    // place of the exception. A character the database cannot store refuses the call before
    // anything is written, with the message naming it and its field.
    virtual bool SalvarQuery(const QList<app::TClientDataSet*>& pQuerys, bool pSilent) = 0;
    // Runs the statements that are not blank, unchanged, in order.
    virtual bool ExecutarSql(app::TFDConnection& pConnecao, const QStringList& pSQL, bool pSilent) = 0;
};

class TZEVACommit final : public IZEVACommit
{
public:
    static IZEVACommit& New();
    // The public constructor of the service refuses to run: the instance comes from New.
    [[noreturn]] static void Create();

    bool SalvarQuery(const QList<app::TClientDataSet*>& pQuerys, bool pSilent) override;
    bool ExecutarSql(app::TFDConnection& pConnecao, const QStringList& pSQL, bool pSilent) override;

private:
    TZEVACommit() = default;
};

} // namespace orvek::rules
