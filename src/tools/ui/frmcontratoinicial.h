#pragma once
// "Inicialização de Contratos no Diário" (manual entry 26.02 - Contratos Implantados):
// the contract of each opening entry of the court ledger (CONDIA_TCE rows of kind '1' on
// the contract accounts of the court chart, TAG 16), which the journal writers read for
// the initial load. Saving lifts the entity's ledger lock and puts it back inside the
// save's own transaction.
#include "tools/ui/editorgrade.h"

namespace orvek::tools {

using ContextoContratoInicial = ContextoGrade;

DescricaoGrade DescricaoContratoInicial(const ContextoGrade& c);

class TFrmContratoInicial : public TFrmEditorGrade
{
    Q_OBJECT
public:
    explicit TFrmContratoInicial(ContextoGrade contexto, QWidget* parent = nullptr);
    app::TClientDataSet* CdsDiario() const { return Cds(); }
};

// Registers the screen for the manual-entry list over the program's main data module.
void RegistraContratoInicial();

} // namespace orvek::tools
