#pragma once
// "Lançamento Manual de Banco não Oficial" (03.00): the non-official banks of the entities per
// reference period, each with its law (TDM.CdsBco). Rows are only added and deleted.
#include "app/ui/cadastro/frmcadastroprev.h"

namespace orvek::entry {

class VinculoCampos;

class TFrmBcoNOficial : public TFrmCadastroPrev
{
    Q_OBJECT
public:
    TFrmBcoNOficial(app::TClientDataSet& CdsBco, app::TFDConnection& conn, QWidget* parent = nullptr);
    QWidget* controle(const QString& campo) const;
    void LocLEIClick();
    void RzBitBtn3Click(); // Excluir

private:
    bool falta(const QString& texto, const QString& campo);

    app::TFDConnection& m_conn;
    VinculoCampos* m_vinculo = nullptr;
};

} // namespace orvek::entry
