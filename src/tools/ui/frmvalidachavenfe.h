#pragma once
// "21.00 - Validar Chave NFe": one NF-e access key checked by hand with the check the invoice
// writers apply. Nothing is stored.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvek::tools {

class TFrmValidaChaveNFe : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmValidaChaveNFe(QWidget* parent = nullptr);

    void BtnConfirmaClick();

    QLineEdit* EditChave = nullptr;
    QLabel* LabResposta = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
};

void RegistraValidaChaveNFe();

} // namespace orvek::tools
