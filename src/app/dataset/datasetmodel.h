#pragma once
// A Qt table model over a client dataset, for the screens' grids.
//
//   DataSetModel model(&cds);                                 // every visible field
//   model.setColumns({{"NUMERO", "Número"}, {"VALOR", "Valor", "#,##0.00"}, {"EMPRESA", "Entidade", {}, false}});
//   view->setModel(&model);                                   // header click: model.sort() toggles
// Display texts: dates dd/MM/yyyy, decimals with the comma and the format's decimals
// ("#,##0.00" groups thousands with "."), booleans as check boxes. Edits go through the
// dataset (edit, set, post) so that its rules and events apply; a refused edit returns false
// and leaves the row as it was.
#include "app/dataset/clientdataset.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace orvek::app {

struct DataSetColumn
{
    QString field;
    QString title;  // the field's label or name when empty
    QString format; // the field's format when empty
    bool editable = true;
};

class DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(TClientDataSet* ds, QObject* parent = nullptr);

    TClientDataSet* dataSet() const { return m_ds; }
    void setColumns(const QList<DataSetColumn>& columns);
    const QList<DataSetColumn>& columns() const { return m_columns; }
    QString lastError() const { return m_lastError; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The text a value shows with a format.
    static QString formatValue(const fb::Value& v, const DsField& f, const QString& format);

private:
    int fieldOf(int column) const;
    void resetFromDataSet();

    QPointer<TClientDataSet> m_ds;
    QList<DataSetColumn> m_columns;
    bool m_allFields = true;
    QString m_lastError;
};

} // namespace orvek::app
