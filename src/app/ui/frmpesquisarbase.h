#pragma once
// What the pickers share: caption "ZOV - EV", a title band, a grid over a client dataset with
// the alternating row colours, and a bottom band with the confirm and cancel buttons.
// Double-click confirms, Esc cancels. The dataset's current row follows the grid's.
#include <QDialog>
#include <QStyledItemDelegate>

class QLabel;
class QPushButton;
class QTableView;
class QHBoxLayout;
class QVBoxLayout;

namespace orvek::app {

class DataSetModel;
class TClientDataSet;

// Rows $E6EFEF / $EFF7F7 by record number, the selected or focused cell $9CDEF7, black text.
class TDelegateLinhasAlternadas : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class TFrmPesquisarBase : public QDialog
{
    Q_OBJECT
public:
    TFrmPesquisarBase(const QString& titulo, const QString& confirmar, const QString& cancelar, bool confirmarPrimeiro,
                      QWidget* parent);

    QTableView* grade() const { return m_grade; }
    QLabel* tituloLabel() const { return m_titulo; }
    QPushButton* botaoConfirmar() const { return m_confirmar; }
    QPushButton* botaoCancelar() const { return m_cancelar; }
    // Puts the grid over a dataset (its model is rebuilt when the dataset reopens).
    void ligaDataSet(TClientDataSet* ds);
    DataSetModel* modelo() const { return m_modelo; }

protected:
    QVBoxLayout* meio() const { return m_meio; }
    QHBoxLayout* rodape() const { return m_rodape; }
    virtual void celulaAtual(const QModelIndex& atual);

private:
    QLabel* m_titulo = nullptr;
    QTableView* m_grade = nullptr;
    QPushButton* m_confirmar = nullptr;
    QPushButton* m_cancelar = nullptr;
    QVBoxLayout* m_meio = nullptr;
    QHBoxLayout* m_rodape = nullptr;
    DataSetModel* m_modelo = nullptr;
    TClientDataSet* m_ds = nullptr;
};

} // namespace orvek::app
