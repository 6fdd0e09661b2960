#pragma once
// "Lançamento Manual de Consórcios": the consortia of every entity (TDM.CdsConsorcio), one window
// with locking; municipality codes with a start and an end date.
#include "app/ui/cadastro/frmcadastroprev.h"

namespace orvek::entry {

class VinculoCampos;

class TFrmConsorcio : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmConsorcio(app::TClientDataSet& CdsConsorcio, app::TFDConnection& conn, QWidget* parent = nullptr);
    QWidget* controle(const QString& campo) const;

private:
    VinculoCampos* m_vinculo = nullptr;
};

} // namespace orvek::entry
