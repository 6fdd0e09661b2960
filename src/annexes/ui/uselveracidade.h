#pragma once
// "Declaração de Veracidade": the reference month, the thirteenth-salary option, the signature
// date and the fund manager who signs, then the print. The window stays open after a print.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TdmAnexos;

class TFrmSelVeracidade : public QDialog
{
    Q_OBJECT
public:
    TFrmSelVeracidade(TdmAnexos* anexos, QWidget* parent = nullptr);

    QComboBox* CbMes = nullptr;
    QCheckBox* CkDecimo = nullptr;
    QDateEdit* EdDataAssinatura = nullptr;
    QComboBox* ComboTipo = nullptr;
    QLineEdit* EdNome = nullptr;
    QLineEdit* EdCPF = nullptr;
    QLineEdit* EdGestao = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* BtnFechar = nullptr;

    void CbMesChange();
    void ComboTipoChange();
    void btnImprimirClick();

private:
    TdmAnexos* m_anexos;
};

// Registers the window for the manual-entry list ("18.22").
void RegistraTelasVeracidade();
