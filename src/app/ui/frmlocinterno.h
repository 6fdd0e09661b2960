#pragma once
// The picker over one of the court's internal code tables (an XML file of the court program's
// folder). The caller sets the title, loads CdsXml (or calls carrega) and on OK copies the
// fields it needs of the current row.
#include "app/ui/frmpesquisarbase.h"

namespace orvek::app {

class TClientDataSet;

class TFrmLocInterno : public TFrmPesquisarBase
{
    Q_OBJECT
public:
    explicit TFrmLocInterno(QWidget* parent = nullptr);

    QLabel* LTitulo = nullptr;
    TClientDataSet* CdsXml = nullptr;
    // Closes CdsXml and loads it from the file (the court folder + the table's file name).
    // Throws PacketError when the file cannot be read.
    void carrega(const QString& arquivo);
};

} // namespace orvek::app
