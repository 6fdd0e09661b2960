// The small description prompt of the file manager ("Informações do Arquivo" / "da Pasta").
#pragma once

#include "kit/blockui.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmInput final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmInput(QWidget* parent = nullptr);
    ~TFrmInput() override;

    QLabel* lblDescricao = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    IBlockUI FBlockUI;
};

class TDialogsInput
{
public:
    // True when saved with a text that is not blank; ADescription gets the edit's text (untrimmed)
    // also after Cancel.
    static bool Show(const QString& ATitle, QString& ADescription, const QString& ADefaultText);
};
