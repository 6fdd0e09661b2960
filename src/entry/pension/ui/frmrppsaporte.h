#pragma once
// 18.19: the periodic contributions each body owes to the pension fund to cover its deficit
// (unique by entity, exercise, month and type); 18.20: their payments, each at most the
// contribution's amount and not dated before its competence month. A contribution with
// payments is not deleted: a later one with the same values would inherit them.
#include "app/ui/cadastro/frmcadastroprev.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

// What both screens share: entity, exercise, month and type of the contribution.
class TFrmRPPSAporteBase : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPSAporteBase(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent);

    QLineEdit* ed(const QString& campo) const;
    QComboBox* cbMes() const { return m_mes; }
    QComboBox* cbTipo() const { return m_tipo; }

protected:
    void showEvent(QShowEvent* e) override;
    // Checks 1-4 of Confirmar; the key as numbers when they pass.
    bool testaChave();
    // The typed key; false while a part is missing.
    bool chave(int& empresa, int& exercicio, int& mes, int& tipo) const;

    VinculoCampos* m_vinculo = nullptr;
    QComboBox* m_mes = nullptr;
    QComboBox* m_tipo = nullptr;
};

class TfrmRPPSAporte : public TFrmRPPSAporteBase
{
    Q_OBJECT
public:
    TfrmRPPSAporte(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);
    // Leaving "Tipo de Aporte" with a type chosen.
    void saiTipo();
};

class TfrmRPPSAportePago : public TFrmRPPSAporteBase
{
    Q_OBJECT
public:
    TfrmRPPSAportePago(app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);
    QLabel* valorAporte() const { return m_valorAporte; }
    void saiTipo();
    void pesquisaAporte();

private:
    bool testa();

    QLabel* m_valorAporte = nullptr;
};

} // namespace orvek::entry
