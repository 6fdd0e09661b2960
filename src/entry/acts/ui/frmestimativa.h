#pragma once
// "Lançamento de Estimativa de Impacto" (02.03): the LRF impact estimates of every entity
// (TDM.CdsEstimativa, newest first), one window with locking, one PDF each.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <functional>

class QCheckBox;
class QComboBox;
class TdmIntegra;

namespace orvek::entry {

class AnexosRN;
class VinculoCampos;

class TFrmEstimativa : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmEstimativa(app::TClientDataSet& CdsEstimativa, app::TFDConnection& conn, QWidget* parent = nullptr,
                   TdmIntegra* integra = nullptr);

    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;

    QWidget* controle(const QString& campo) const;
    QComboBox* cbTipo() const { return m_tipo; }
    QCheckBox* cbDeclaracao() const { return m_declaracao; }
    AnexosRN& anexos() { return *m_anexos; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
    AnexosRN* m_anexos = nullptr;
    QComboBox* m_tipo = nullptr;
    QCheckBox* m_declaracao = nullptr;
};

} // namespace orvek::entry
