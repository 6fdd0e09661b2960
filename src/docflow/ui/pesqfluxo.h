// Search of the processes ("fluxos") the logged-in user can see in the document-flow service:
// seven criteria, the first 50 matches in a grid, a double click or "&Confirmar" picks one.
#pragma once

#include "docflow/tramova/parameterfilter.h"

#include <QDialog>
#include <QStandardItemModel>

class QLineEdit;
class QPushButton;
class QTableView;

class TdmFluxo
{
public:
    TdmFluxo();

    // Fills mtFluxos with the first page (50) of the user's processes matching the filters; a
    // failed call leaves it empty.
    void ListAll(const TFilters& AFilters);

    QStandardItemModel& mtFluxos() { return FFluxos; }
    // Column of a field of mtFluxos (-1 when absent).
    int Coluna(const QString& ACampo) const;
    static const QStringList& Campos();

private:
    QStandardItemModel FFluxos;
};

class TFrmPesqFluxo final : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmPesqFluxo(QWidget* parent = nullptr);
    ~TFrmPesqFluxo() override;

    TdmFluxo& dmFluxo() { return *FDm; }
    // The filters of the criteria, in the window's order.
    TFilters MontaFiltros() const;
    // The process in the grid's current row (-1 when none).
    int RegistroAtual() const;

    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtAno = nullptr;
    QLineEdit* edtCodigoAcesso = nullptr;
    QLineEdit* edtAssunto = nullptr;
    QLineEdit* edtTitulo = nullptr;
    QLineEdit* edtInteressados = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnAlterar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;
    QPushButton* btnPrimeiro = nullptr;
    QPushButton* btnAnterior = nullptr;
    QPushButton* btnProximo = nullptr;
    QPushButton* btnUltimo = nullptr;
    QTableView* grdFluxos = nullptr;

    void btnPesquisarClick();

private:
    void vaiPara(int linha);

    std::unique_ptr<TdmFluxo> FDm;
};
