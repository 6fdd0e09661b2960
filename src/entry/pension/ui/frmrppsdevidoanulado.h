#pragma once
// 18.21: amounts of contributions due annulled because they went into an instalment agreement:
// the contribution (entity, exercise, month, type, picked from the dues), the agreement's law
// and number, the annulment date, amount and reason.
#include "app/ui/cadastro/frmcadastroprev.h"

class QComboBox;
class QLineEdit;

namespace orvek::entry {

class CamposParcelamento;
class VinculoCampos;

class TfrmRPPSDevidoAnulado : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TfrmRPPSDevidoAnulado(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

    QLineEdit* ed(const QString& campo) const;
    QComboBox* cbTipo() const { return m_tipo; }
    CamposParcelamento& campos() const { return *m_campos; }
    void pesquisaDevido();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool testa();

    VinculoCampos* m_vinculo = nullptr;
    CamposParcelamento* m_campos = nullptr;
    QComboBox* m_tipo = nullptr;
};

} // namespace orvek::entry
