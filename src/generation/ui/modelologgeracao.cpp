/*
 * Presents a run log to Qt views as a read-only table, and filters and sorts it through a proxy.
 * The model copies nothing: its cells are read from the TLogGeracao it points to, so whoever
 * changes that log must call recarregar, or setLog for another log. The proxy filters on the tipo
 * column and sorts the linha column by number.
 */
#include "generation/ui/modelologgeracao.h"

namespace {
enum Coluna { ColErro, ColDescricao, ColArquivo, ColLinha, ColTipo, NumColunas };
}

// The log is not owned and must live as long as the model points to it. A null log gives an empty
// table.
TModeloLogGeracao::TModeloLogGeracao(const TLogGeracao* log, QObject* parent) : QAbstractTableModel(parent), m_log(log) {}

void TModeloLogGeracao::setLog(const TLogGeracao* log)
{
    beginResetModel();
    m_log = log;
    endResetModel();
}

void TModeloLogGeracao::recarregar()
{
    // The reset makes views and proxies drop their indexes and read the row count again.
    beginResetModel();
    endResetModel();
}

// The pointer leads into the log's own list, so use it at once and do not keep it across changes
// to the log. A row out of range gives null.
const TRegistroLog* TModeloLogGeracao::registro(int linha) const
{
    if (!m_log || linha < 0 || linha >= m_log->Quantidade())
        return nullptr;
    return &m_log->Registros().at(linha);
}

int TModeloLogGeracao::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() || !m_log ? 0 : m_log->Quantidade();
}

int TModeloLogGeracao::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumColunas;
}

QVariant TModeloLogGeracao::data(const QModelIndex& index, int role) const
{
    const TRegistroLog* r = registro(index.row());
    if (!r)
        return {};
    if (role == Qt::UserRole && index.column() == ColLinha)
        return r->linha;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ColErro:
        return r->erro;
    case ColDescricao:
        return r->descricao;
    case ColArquivo:
        return r->Arquivo;
    case ColLinha:
        return r->linha;
    case ColTipo:
        return r->tipo;
    default:
        return {};
    }
}

QVariant TModeloLogGeracao::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* titulos[] = {"erro", "descricao", "Arquivo", "linha", "tipo"};
    return section >= 0 && section < NumColunas ? QString::fromLatin1(titulos[section]) : QVariant();
}

void TFiltroLogGeracao::setTipo(const QString& tipo)
{
    m_tipo = tipo;
    invalidateFilter();
}

bool TFiltroLogGeracao::filterAcceptsRow(int linha, const QModelIndex& pai) const
{
    if (m_tipo.isEmpty())
        return true;
    const QModelIndex i = sourceModel()->index(linha, ColTipo, pai);
    // The stored kind is trimmed, so "E " passes the filter "E"; m_tipo is compared as given.
    return sourceModel()->data(i).toString().trimmed() == m_tipo;
}

bool TFiltroLogGeracao::lessThan(const QModelIndex& a, const QModelIndex& b) const
{
    if (a.column() == ColLinha)
        return sourceModel()->data(a, Qt::UserRole).toInt() < sourceModel()->data(b, Qt::UserRole).toInt();
    return QString::localeAwareCompare(sourceModel()->data(a).toString(), sourceModel()->data(b).toString()) < 0;
}
