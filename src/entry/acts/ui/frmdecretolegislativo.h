#pragma once
// "Lançamento de Decreto Legislativo" (22.00): the council's decree on an entity's annual
// accounts (ZOVEV_DECRETO_LEGISLATIVO through TDM.CdsDecLeg), one window with locking.
#include "app/ui/cadastro/frmcadastroprev.h"

namespace orvek::entry {

class VinculoCampos;

class TFrmDecretoLegislativo : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmDecretoLegislativo(app::TClientDataSet& CdsDecLeg, app::TFDConnection& conn, QWidget* parent = nullptr);
    QWidget* controle(const QString& campo) const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    VinculoCampos* m_vinculo = nullptr;
};

} // namespace orvek::entry
