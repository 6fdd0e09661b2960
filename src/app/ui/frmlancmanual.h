#pragma once
// The manual-entry list "Lista de Itens para Lançamentos de Registros Manuais Referente ao APLIC":
// the tree of menu codes of the supplementary data. A double click on a leaf opens its screen
// modally (created with the list as owner for that one display, then freed), or shows the
// retired item's message. The main form hosts it as its single maximised MDI child:
//
//   mdi->addSubWindow(CriaFrmListaManual(ctx))->showMaximized();
#include "app/settings/listamanual.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace orvek::app::ui {

class TituloGradiente;

struct ContextoListaManual
{
    // The main form's court program folder check: the folder, or empty (it shows its own
    // message). Unset: no check.
    std::function<QString()> verSeTemProgAplic;
};

class TFrmListaManual : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmListaManual(const ContextoListaManual& contexto = {}, QWidget* parent = nullptr);

    // The tree's double-click handler, on the current item.
    void ListaManualDblClick();
    // Selects the item whose menu code is `codigo` (tests and the main form's shortcuts).
    bool selecionaCodigo(const QString& codigo);

    // How an opened screen is shown modally: a dialog runs exec(), any other widget becomes a
    // modal window and a local loop runs until it closes. Tests replace it.
    std::function<void(QWidget* tela)> exibeModal;
    static void ExibeModalPadrao(QWidget* tela);

    TituloGradiente* RzPanel1 = nullptr;
    QTreeWidget* ListaManual = nullptr;
    QLabel* Panel1 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void preenche(QTreeWidgetItem* pai, const QList<ItemListaManual>& itens);
    void atualizaImagens();

    ContextoListaManual m_ctx;
    bool m_mostrado = false;
};

// The list as the main form hosts it (owner: the caller; frees itself when closed).
TFrmListaManual* CriaFrmListaManual(const ContextoListaManual& contexto, QWidget* parent = nullptr);

} // namespace orvek::app::ui
