#pragma once
// Small database steps the acts screens share: a statement's rows with positional values, and
// the apply of a dataset's pending rows in the connection's transaction (one started when none
// is open), committed when no row was refused, else rolled back, as the screens' saves do.
#include "app/dataset/clientdataset.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The rows of a query, its '?' bound in order, in a unit of work kept to the session's
// partition.
QList<QList<fb::Value>> LinhasConsulta(app::TFDConnection& conn, const QString& sql, const QList<fb::Value>& params);

// The dataset's pending rows through the save scope (app/dataset/escopogravacao.h): true when
// saved; a refused row or an error takes the save back and the rows stay pending.
bool AplicaPendentes(app::TFDConnection& conn, app::TClientDataSet& cds);

// Runs a screen's handler as the application's exception handler would receive what it lets
// escape: the Portuguese translation is shown and the screen stays as it was. False when it threw.
bool ExecutaProtegido(const std::function<void()>& f);

// One of the court's internal tables (an XML packet of the court program's folder): code ->
// description, both trimmed; empty when the folder is unknown or the file is not there.
QHash<QString, QString> TabelaTribunal(const QString& pastaAplic, const QString& arquivo, const QString& campoCodigo,
                                       const QString& campoDescricao);

} // namespace orvek::entry
