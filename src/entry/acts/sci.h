#pragma once
// The internal-control system (ZOVEV_SCI) and its norms and plan without widgets: the law of
// the system by its number and approval date, and the court's administrative systems.
#include <QDate>
#include <QHash>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// A ZOVEV_LEI row (any entity) whose LEI_NUMERO is the typed number and whose DATAAPROVACAO is
// that date.
bool LeiSciCadastrada(app::TFDConnection& conn, const QString& lei, const QDate& aprovacao);

// SISTEMA_ADMINISTRATIVO.XML of the court program's folder: SADMIN_CODIGO -> description.
QHash<QString, QString> SistemasAdministrativos(const QString& pastaAplic);

} // namespace orvek::entry
