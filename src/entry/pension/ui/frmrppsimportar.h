#pragma once
// 99.00: replaces chosen pension-fund and active-debt tables of the current exercise with the
// previous exercise's rows. Three groups of items; an item is imported only when it and its
// group are checked, and nothing happens until the confirmation box is checked.
#include <QDialog>
#include <QHash>
#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orvek::app {
class CadeiasTDM;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {

class TFrmRPPSImportar : public QDialog
{
    Q_OBJECT
public:
    TFrmRPPSImportar(app::CadeiasTDM& cadeias, app::TFDConnection& conexao, app::TFDConnection& anterior,
                     QWidget* parent = nullptr);
    ~TFrmRPPSImportar() override;

    // The group boxes (CkRPPS_Investimento, CkRPPS_Titulos, CkDividaAtiva), the items by code
    // ("18.01"), CkPagos and CkConfirma.
    QCheckBox* grupo(const QString& nome) const;
    QCheckBox* item(const QString& codigo) const;
    QCheckBox* CkPagos = nullptr;
    QCheckBox* CkConfirma = nullptr;
    QPushButton* BtnImportar = nullptr;
    QPushButton* BtnSair = nullptr;
    QLabel* LblAnterior = nullptr;
    QLabel* LblAtual = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void importar();
    void mostraExercicios();

    app::CadeiasTDM& m_cadeias;
    app::TFDConnection& m_conexao;
    app::TFDConnection& m_anterior;
    QHash<QString, QCheckBox*> m_grupos;
    QHash<QString, QCheckBox*> m_itens;
};

// Registers 99.00 for the manual-entry list.
void RegistraTelasImportarRPPS();

} // namespace orvek::entry
