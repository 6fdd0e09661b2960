#pragma once
// "Detalhamento da Conta Corrente": the options of the current-account detail (load type,
// entity, month, range of court ledger accounts) and its print. The window stays open after a
// print, so several ranges can be printed in a row.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TdmAnexos;

class TFrmRelDetalha : public QDialog
{
    Q_OBJECT
public:
    TFrmRelDetalha(TdmAnexos* anexos, QWidget* parent = nullptr);

    QComboBox* ComboTIPO = nullptr;
    QComboBox* cbent = nullptr;
    QComboBox* CbMes = nullptr;
    QLineEdit* EdContaDe = nullptr;
    QLineEdit* EdContaAte = nullptr;
    QPushButton* btnImprimir = nullptr;

    void FormShow();
    void ComboTIPOChange();
    void EdContaDeExit();
    void EdContaAteExit();
    void btnImprimirClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TdmAnexos* m_anexos;
};
