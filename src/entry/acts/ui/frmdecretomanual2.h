#pragma once
// "Lançamento Manual de Decretos" (01.02): the decree register ZOVEV_DECRETO on the shared acts
// screen: the authorising law by lookup, the altered-decree check, the import of the budget
// decrees, and a publication that adds a portal row each time (its summary is not stored).
#include "entry/acts/ui/frmleibase.h"

namespace orvek::entry {

class TFrmDecretoManual2 : public TFrmLeiDecretoBase
{
    Q_OBJECT
public:
    TFrmDecretoManual2(app::TFDConnection& conn, QWidget* parent = nullptr, TdmIntegra* integra = nullptr);

    QLineEdit* edPublicar() const { return m_edPublicar; }

    void BtnImportarClick();
    void LocLEIClick();
    void dbDECR_ANOALTExit();

private:
    QLineEdit* m_edPublicar = nullptr;
};

} // namespace orvek::entry
