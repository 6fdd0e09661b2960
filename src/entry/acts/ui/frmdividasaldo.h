#pragma once
// Public-debt balances (12.02): the outstanding balance and remaining instalments of a debt at a
// reference date, at most one row per debt and date.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QString>

#include <functional>

class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

class TFrmDividaSaldo : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    // dividaIntegrada: the general parameter that the debt register comes from the budget
    // execution (DADIRE / DIVIDA_INTEG = "S"); a notice is shown on show when it is set.
    TFrmDividaSaldo(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<bool()> dividaIntegrada,
                    QWidget* parent = nullptr);

    QLineEdit* edDivida() const { return m_divida; }
    QLineEdit* edData() const { return m_data; }
    QLineEdit* edValor() const { return m_valor; }
    QLineEdit* edParcelas() const { return m_parcelas; }

    // The notice of the integrated debt register (lines joined by "\r").
    static QString AvisoDividaIntegrada();

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool verificaUnica();
    void pesquisaDivida();

    std::function<bool()> m_integrada;
    VinculoCampos* m_vinculo = nullptr;
    QLineEdit* m_divida = nullptr;
    QLineEdit* m_data = nullptr;
    QLineEdit* m_valor = nullptr;
    QLineEdit* m_parcelas = nullptr;
    // OP, COD and DT: what the row held when Alterar began
    bool m_incluindo = false;
    QString m_cod;
    QString m_dt;
};

// Registers 12.02 and 13.00 with the manual-entry list.
void RegistraTelasDividaPublica();

} // namespace orvek::entry
