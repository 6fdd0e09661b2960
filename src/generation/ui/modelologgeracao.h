#pragma once
// The run log on the error tab: a table of the run's findings (columns erro,
// descricao, Arquivo, linha, tipo) and the filter by kind that the tab's combo
// chooses; the print follows the filter.
#include "generation/framework/loggeracao.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

class TModeloLogGeracao : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TModeloLogGeracao(const TLogGeracao* log, QObject* parent = nullptr);
    void setLog(const TLogGeracao* log);
    // The log was rebuilt or grew.
    void recarregar();
    const TRegistroLog* registro(int linha) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TLogGeracao* m_log;
};

class TFiltroLogGeracao : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // "E", "A" or empty (every row).
    void setTipo(const QString& tipo);
    QString tipo() const { return m_tipo; }

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;
    bool lessThan(const QModelIndex& a, const QModelIndex& b) const override;

private:
    QString m_tipo;
};
