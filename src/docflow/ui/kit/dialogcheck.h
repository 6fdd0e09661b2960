// Confirmation that needs an acknowledgement tick before "Confirmar" can be pressed.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class TFrmCheckDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmCheckDialog(QWidget* parent = nullptr);

    // Created in the constructor with a Qt parent, so the dialog deletes them; lblTexto is left
    // empty there and filled by Show.
    QLabel* imgWarning = nullptr;
    QLabel* lblTexto = nullptr;
    QCheckBox* cbxCiente = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnConfirmar = nullptr;

    // Copies the tick into btnConfirmar's enabled state; unticking disables it again.
    void cbxCienteClick();
};

class IDialogCheckConfirmContract
{
public:
    virtual ~IDialogCheckConfirmContract() = default;
    // Blocks until the dialog closes; true means ticked and confirmed.
    virtual bool Show(const QString& AContent) = 0;
};
using IDialogCheckConfirm = std::shared_ptr<IDialogCheckConfirmContract>;

class TDialogCheckConfirm final : public IDialogCheckConfirmContract
{
public:
    static IDialogCheckConfirm New() { return std::make_shared<TDialogCheckConfirm>(); }
    bool Show(const QString& AContent) override;
};
