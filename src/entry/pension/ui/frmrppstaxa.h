#pragma once
// 18.23 and 18.24: the yearly administration-fee limit and the payroll of the pension fund, two
// screens of the same two-page form that differ only in table, fields and texts. Each is a row
// of TelasTaxaFolha().
#include "app/ui/cadastro/frmcadastroprev.h"

#include "app/dataset/datasetmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace orvek::entry {

class VinculoCampos;

struct CampoTaxa
{
    QString rotulo{};
    QString campo{};
    QStringList itens{}; // a drop-down list stored as its leading number; empty: an edit
    bool lei = false;    // the law combo (stores PK_ZOVEV_LEI)
};

struct TelaTaxa
{
    QString classe;
    QString titulo;
    QString cds;
    QString campoExercicio;
    QList<CampoTaxa> campos; // after the exercise, in tab order
    QList<app::DataSetColumn> colunas;
};

const QList<TelaTaxa>& TelasTaxaFolha();

class TFrmRPPSTaxa : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmRPPSTaxa(const TelaTaxa& tela, app::TClientDataSet& cds, app::TFDConnection& conn, QWidget* parent = nullptr);

    QWidget* controle(const QString& campo) const;
    QComboBox* cbLei() const { return m_lei; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostraLei();

    TelaTaxa m_tela;
    VinculoCampos* m_vinculo = nullptr;
    QComboBox* m_lei = nullptr;
};

} // namespace orvek::entry
