#pragma once
// "Pesquisa de Membros do Conselho": finds members by entity, council, CPF, member type and part
// of the name; the grid stays empty until Filtrar.
#include "app/dataset/clientdataset.h"
#include "app/dataset/fdquery.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableView;

namespace orvek::app {
class TFDConnection;
}

namespace orvek::entry {

class TFrmLocConselhoMembro : public QDialog
{
    Q_OBJECT
    app::TFDQuery m_qr; // outlives the dataset it feeds

public:
    explicit TFrmLocConselhoMembro(app::TFDConnection& conn, QWidget* parent = nullptr);

    app::TClientDataSet CdsMembro;
    QLineEdit* EdEmpresa = nullptr;
    QLineEdit* EdCod_Conselho = nullptr;
    QLineEdit* EdCpf = nullptr;
    QComboBox* CbTipo_Membro = nullptr;
    QLineEdit* EdNome = nullptr;
    QTableView* DBGrid1 = nullptr;

    void BtnFiltrarClick();
};

} // namespace orvek::entry
