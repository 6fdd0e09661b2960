#pragma once
// Register of the responsible officials (11.01): one row per person, identified by the
// registration number that the activity periods point to.
#include "app/ui/cadastro/frmcadastroprev.h"

#include <QHash>
#include <QString>

class QComboBox;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

class TFrmCadResp : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmCadResp(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

    // The message that refuses a CPF/CNPJ as shown after leaving its edit; empty when accepted.
    static QString ErroCpfCnpj(const QString& cpfFormatado);

    QLineEdit* edit(const QString& campo) const { return m_edits.value(campo); }
    QComboBox* cbTipo() const { return m_tipo; }

private:
    bool verifica();

    VinculoCampos* m_vinculo = nullptr;
    QHash<QString, QLineEdit*> m_edits;
    QComboBox* m_tipo = nullptr;
    QComboBox* m_casado = nullptr;
    bool m_incluindo = false;
    QString m_matricula; // as the row held it when Alterar began
};

// Registers 11.01 with the manual-entry list.
void RegistraTelasResp();

} // namespace orvek::entry
