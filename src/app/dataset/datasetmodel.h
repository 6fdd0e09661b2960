#pragma once
// A Qt table model over a client dataset, for the screens' grids.
//
//   DataSetModel model(&cds);                                 // every visible field
//   model.setColumns({{"NUMERO", "Número"}, {"VALOR", "Valor", "#,##0.00"}, {"EMPRESA", "Entidade", {}, false}});
//   view->setModel(&model);                                   // header click: model.sort() toggles
// Display texts: dates dd/MM/yyyy, decimals with the comma and the format's decimals
// ("#,##0.00" groups thousands with "."), booleans as check boxes. Edits go through the
// dataset (edit, set, post) so that its rules and events apply; a refused edit returns false
// and leaves the row as it was. Listing every field, the model leaves out the row keys and the
// partition (DB, PK_..., FK_...): no grid shows them.
//
//   model.ligaSelecao(view->selectionModel());                // one current row for both
// The grid's selected row and the dataset's current record are then one: a row chosen in the
// grid becomes the current record (what a lookup, a key or a save does to "the current row"
// lands there), and a move of the dataset (locate, first, a reload) selects its row.
#include "app/dataset/clientdataset.h"

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QPointer>

#include <functional>
#include <optional>

namespace orvek::app {

struct DataSetColumn
{
    QString field;
    QString title;  // the field's label or name when empty
    QString format; // the field's format when empty
    bool editable = true;
};

// What a row chosen in the grid does to a record being edited.
enum class EdicaoAoMudarLinha {
    Posta,  // the record is posted (pending until the save), then the chosen row is current
    Mantem, // the edited record stays current and the grid goes back to it
};

// A field no grid shows: the partition and the row keys.
bool CampoInterno(const QString& nome);

class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(TClientDataSet* ds, QObject* parent = nullptr);

    TClientDataSet* dataSet() const { return m_ds; }
    void setColumns(const QList<DataSetColumn>& columns);
    const QList<DataSetColumn>& columns() const { return m_columns; }
    QString lastError() const { return m_lastError; }
    // What a cell's text may not be beyond its column's type (a screen's kinds of value): the
    // reason ("não é um mês de 01 a 12"), or nothing when the text may be stored.
    std::function<std::optional<QString>(const DsField& campo, const QString& texto)> recusaTexto;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The text a value shows with a format.
    static QString formatValue(const fb::Value& v, const DsField& f, const QString& format);

    // Binds the selection of a view over this model, or over proxies of it, to the dataset's
    // current record, both ways, for as long as the selection model lives.
    void ligaSelecao(QItemSelectionModel* selecao, EdicaoAoMudarLinha edicao = EdicaoAoMudarLinha::Posta);
    // The row of this model an index of a view's model (this one or a proxy chain over it)
    // stands for; -1 when none.
    int linhaDe(const QModelIndex& i) const;
    // The index of `vista` (this model or a proxy chain over it) for a row of this model.
    QModelIndex indiceEm(const QAbstractItemModel* vista, int linha, int coluna = 0) const;

Q_SIGNALS:
    // A text typed into a cell that the cell did not take: the cell keeps its value, and the
    // screen says why (the reason the check gave, or the engine's message).
    void textoRecusado(const QModelIndex& index, const QString& texto, const QString& motivo);

private:
    int fieldOf(int column) const;
    void resetFromDataSet();
    void selecionaAtual(QItemSelectionModel* selecao, int coluna);

    QPointer<TClientDataSet> m_ds;
    QList<DataSetColumn> m_columns;
    bool m_allFields = true;
    QString m_lastError;
};

} // namespace orvek::app
