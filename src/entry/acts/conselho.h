#pragma once
// Municipal councils (ZOVEV_CONSMUNIC) without widgets: the next council code
// and the court's council types.
#include <QHash>
#include <QString>

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

// The code of a new council: the highest CODIGO of the whole table plus 1 (1 when none or 0).
int ProximoCodigoConselho(app::TFDConnection& conn);

// TIPO_CONSELHO_MUNICIPAL.XML of the court program's folder: code -> description; empty when
// the folder is unknown or the file is not there.
QHash<QString, QString> TiposConselho(const QString& pastaAplic);

} // namespace orvek::entry
