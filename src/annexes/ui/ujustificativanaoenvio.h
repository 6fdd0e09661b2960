#pragma once
// "Justificativas de Não Envio de Documentos - Anexo XLV": the headers (entity, year, month)
// and, under the current one, the items (document type of the court's list and reason).
//
// A header's entity, year and month are its key and the key of its items, so they are open only
// while a new header is entered; deleting a header deletes its items in the same transaction;
// an item needs a saved header.
#include "annexes/justificativa.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orvek::app {
class TClientDataSet;
class TFDConnection;
} // namespace orvek::app

namespace orvek::entry {
class VinculoCampos;
}

struct ContextoJustificativa
{
    orvek::app::TFDConnection* conexao = nullptr;
    orvek::app::TClientDataSet* cabecalho = nullptr; // CdsNaoEnvio
    orvek::app::TClientDataSet* itens = nullptr;     // CdsNaoEnvio_Item
    // The court program's folder (TFrmPrincipalOV8.VerSeTemProgAplic).
    std::function<QString()> pastaAplic;
};

ContextoJustificativa ContextoJustificativaDoTDM();

class TFrmJustificativaNaoEnvio : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmJustificativaNaoEnvio(ContextoJustificativa contexto, QWidget* parent = nullptr);

    QLineEdit* DbEmpresa = nullptr;
    QLineEdit* DbAno = nullptr;
    QLineEdit* dbMes = nullptr;
    QPushButton* locempresa = nullptr;
    QPushButton* BtnIncluir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnConfirmar = nullptr;
    QPushButton* BtnFechar = nullptr;
    QTableView* DbGrid = nullptr;
    QPushButton* BtnIncluirItem = nullptr;
    QPushButton* BtnAlterarItem = nullptr;
    QPushButton* BtnExcluirItem = nullptr;
    QComboBox* ComboTipoDoc = nullptr;
    QLineEdit* DbMotivo = nullptr;
    QPushButton* BtnConfirmarItem = nullptr;
    QPushButton* BtnCancelarItem = nullptr;
    QTableView* DbGridItem = nullptr;

    void FormShow();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnExcluirClick();
    void BtnConfirmarClick();
    void BtnFecharClick();
    void locempresaClick();
    void BtnIncluirItemClick();
    void BtnAlterarItemClick();
    void BtnExcluirItemClick();
    void BtnConfirmarItemClick();
    void BtnCancelarItemClick();
    void ComboTipoDocChange();
    void DbGridCellClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void chaveAberta(bool aberta);
    void mostraTipoDoItem();

    ContextoJustificativa m_ctx;
    orvek::entry::VinculoCampos* m_vinculoCab = nullptr;
    orvek::entry::VinculoCampos* m_vinculoItem = nullptr;
    QList<orvek::anexos::TipoDocumentoDiverso> m_tipos;
    bool m_mostrado = false;
};
