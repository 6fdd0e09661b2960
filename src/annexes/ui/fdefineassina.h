#pragma once
// "Definições de Assinaturas para os Relatórios": the three signature blocks (left, centre,
// right) of one entity's printed annexes, each shown or not, with name, position and CPF typed
// or taken from one of the entity's roles. Opened by the annex screen for its entity code
// (VarCodEMP; empty for the consolidated print), shown modally and freed by its caller.
//
// "Confirmar" stores only this entity's row: the packet is read again inside the store's
// transaction, so signatures that another workstation saved meanwhile are kept.
#include "annexes/assinaturas.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fb {
class Value;
}

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

struct ContextoDefineAssina
{
    orvek::app::TFDConnection* conexao = nullptr;
    // The in-memory signature packet of the main data module (TDM.CdsAssinatura).
    orvek::app::TClientDataSet* cdsAssinatura = nullptr;
    QString pastaD; // the data folder "D", ending in a separator
};

// The context over the main data module.
ContextoDefineAssina ContextoDefineAssinaDoTDM();

class TFDefineAssina : public QDialog
{
    Q_OBJECT
public:
    explicit TFDefineAssina(ContextoDefineAssina contexto, QWidget* parent = nullptr);

    QString VarCodEMP;
    QString PathAss;

    QLabel* LabEMP = nullptr;
    QCheckBox* Check[orvek::anexos::kLadosAssinatura] = {};
    QComboBox* ComboTipo[orvek::anexos::kLadosAssinatura] = {};
    QLineEdit* EdtNome[orvek::anexos::kLadosAssinatura] = {};
    QLineEdit* EdtCargo[orvek::anexos::kLadosAssinatura] = {};
    QLineEdit* EdtCpf[orvek::anexos::kLadosAssinatura] = {};
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;

    // The show handler (run once, on the first show).
    void FormShow();
    void BtnConfirmaClick();
    void ComboTipoChange(int lado);

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Fills the sides from the entity's stored row; lado -1 = all three (role lists too).
    void preenche(int lado);
    // The first row of a statement on the entity's row (its one parameter), in a unit of work
    // kept to the connection's partition; empty when there is none.
    QList<fb::Value> linhaDaEntidade(const QString& sql) const;

    ContextoDefineAssina m_ctx;
    bool m_mostrado = false;
};
