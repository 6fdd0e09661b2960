#pragma once
// LDO contingent liabilities and fiscal risks (13.00): typed, or imported from the PPA/LDO
// module's LDO_RISCOS by a fixed mapping of risk names to the court's types.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

class TFrmLdoRisco : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmLdoRisco(app::TClientDataSet& cds, app::TFDConnection& conn, std::function<QString()> pastaAplic,
                 QWidget* parent = nullptr);

    // The court type of an LDO risk name; letters a to z are compared without case, every other
    // character exactly ("Demandas Judiciais" -> 3).
    static std::optional<int> TipoDoRisco(const QString& risco);

    QComboBox* cbTipo() const { return m_tipo; }
    QPushButton* btnImportar() const { return m_importar; }
    void importar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::function<QString()> m_pastaAplic;
    VinculoCampos* m_vinculo = nullptr;
    QComboBox* m_tipo = nullptr;
    QPushButton* m_importar = nullptr;
};

} // namespace orvek::entry
