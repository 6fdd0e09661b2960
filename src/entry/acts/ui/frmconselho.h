#pragma once
// "Lançamento de Conselhos Municipais" (05.01): the councils of every entity (TDM.CdsConselho),
// one window with locking. A new council takes the table's highest code plus one.
#include "entry/pension/ui/frmcadastroprev.h"

#include <QHash>

#include <functional>

class QLabel;

namespace orvek::entry {

class VinculoCampos;

class TFrmConselho : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmConselho(app::TClientDataSet& CdsConselho, app::TFDConnection& conn, QWidget* parent = nullptr);

    // The court program's folder (ending in a separator), empty when unknown.
    std::function<QString()> pastaAplic;

    QWidget* controle(const QString& campo) const;
    QLabel* LabTipoConselho() const { return m_labTipo; }
    void LocLEIClick();
    void LoctipoClick();
    void DbTipoConselhoExit();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void mostraTipo();
    QString arquivoTipos() const;

    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
    QLabel* m_labTipo = nullptr;
    QHash<QString, QString> m_tipos;
};

} // namespace orvek::entry
