/*
 * Presents a TClientDataSet to Qt views as a table, holding no rows of its own: cells are read
 * from and written to the dataset directly, so model rows are record numbers. Dataset signals
 * refresh the views. Edits arrive through setData, which posts or cancels only an edit it started
 * itself. ligaSelecao keeps a view's current row and the dataset's current record together in both
 * directions, translating rows through whatever proxy models lie between.
 */
#include "app/dataset/datasetmodel.h"

#include "app/shared/excecao.h"

#include <QAbstractProxyModel>
#include <QLocale>
#include <QRegularExpression>

#include <exception>
#include <memory>

namespace orvek::app {

// Ignores case and outer spaces. DB has to match whole while PK_ and FK_ are prefixes, so
// "pk_item" is internal and "DBX" is not.
bool CampoInterno(const QString& nome)
{
    const QString n = nome.trimmed().toUpper();
    return n == QLatin1String("DB") || n.startsWith(QLatin1String("PK_")) || n.startsWith(QLatin1String("FK_"));
}

DataSetModel::DataSetModel(TClientDataSet* ds, QObject* parent) : QAbstractTableModel(parent), m_ds(ds)
{
    if (ds) {
        connect(ds, &TClientDataSet::dataReset, this, &DataSetModel::resetFromDataSet);
        connect(ds, &TClientDataSet::rowChanged, this, [this](int row) {
            // A row outside the present count is dropped, as index() would give no valid cell for
            // it.
            if (row >= 0 && row < rowCount())
                Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        });
    }
    // Covers a dataset that was already open, whose dataReset signal came before this model could
    // hear it.
    resetFromDataSet();
}

// Until setColumns is called, the columns are rebuilt from the visible fields at each reset. Title
// and format stay empty, which makes headerData and data fall back to the field's own.
void DataSetModel::resetFromDataSet()
{
    beginResetModel();
    if (m_allFields && m_ds) {
        m_columns.clear();
        for (const DsField& f : m_ds->fields())
            if (f.visible && !CampoInterno(f.name))
                m_columns.append({f.name, QString(), QString(), !f.readOnly && f.kind == DsFieldKind::Data});
    }
    endResetModel();
}

void DataSetModel::setColumns(const QList<DataSetColumn>& columns)
{
    beginResetModel();
    m_columns = columns;
    // From here on a dataset reset keeps this list instead of rebuilding it from the fields.
    m_allFields = false;
    endResetModel();
}

// Looks the field up by name at each call, so a reopened dataset may order its fields differently.
// An invalid index has column -1 and therefore also ends as -1, which callers take as "no field".
int DataSetModel::fieldOf(int column) const
{
    if (!m_ds || column < 0 || column >= m_columns.size())
        return -1;
    return m_ds->fieldIndex(m_columns.at(column).field);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_ds || !m_ds->active())
        return 0;
    return m_ds->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

// For numbers, only the last dot and the presence of a comma in the format matter: "#,##0.00"
// means two decimals and grouping, so 1234567.5 becomes "1.234.567,50". For dates and times the
// format goes to Qt as it is.
QString DataSetModel::formatValue(const fb::Value& v, const DsField& f, const QString& format)
{
    if (v.isNull())
        return {};
    using K = fb::Value::Kind;
    switch (v.kind()) {
    case K::Date:
        return v.toDate().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy") : format);
    case K::Timestamp:
        return v.toDateTime().toString(format.isEmpty() ? QStringLiteral("dd/MM/yyyy hh:mm:ss") : format);
    case K::Time:
        return v.toTime().toString(format.isEmpty() ? QStringLiteral("hh:mm:ss") : format);
    case K::Boolean:
        return v.toBool() ? QStringLiteral("Sim") : QStringLiteral("Não");
    case K::Bytes:
        return QStringLiteral("(BLOB)");
    case K::Decimal:
    case K::Integer:
    case K::Double: {
        if (v.kind() == K::Integer && format.isEmpty())
            return QString::number(v.toInt64());
        int decimals = f.scale;
        bool group = false;
        if (!format.isEmpty()) {
            const int dot = format.lastIndexOf(QLatin1Char('.'));
            // Counts the characters after the dot: "#,##0.00" has size 8 and its dot at 5, giving
            // 2. Without a dot no decimals are shown, whatever the field's scale.
            decimals = dot < 0 ? 0 : int(format.size()) - dot - 1;
            group = format.contains(QLatin1Char(','));
        }
        QString s;
        if (v.kind() == K::Double && format.isEmpty())
            // a floating-point column has no scale: its shortest digits, never a rounding to units
            s = QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
        else if (v.kind() == K::Double)
            s = QString::number(v.toDouble(), 'f', decimals);
        else
            s = v.toDecimal().toString(decimals);
        // The sign is taken off before grouping, which counts characters: left on, -123456 would
        // come out as "-.123.456".
        const bool neg = s.startsWith(QLatin1Char('-'));
        if (neg)
            s.remove(0, 1);
        QString intPart = s.section(QLatin1Char('.'), 0, 0);
        const QString frac = s.section(QLatin1Char('.'), 1);
        // Working from the right keeps the remaining positions valid: "1234567" gets a separator
        // at 4, then at 1. Three digits or fewer get none.
        if (group)
            for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
                intPart.insert(i, QLatin1Char('.'));
        return (neg ? QStringLiteral("-") : QString()) + intPart + (frac.isEmpty() ? QString() : QLatin1Char(',') + frac);
    }
    default:
        return v.toString();
    }
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const int f = fieldOf(index.column());
    if (f < 0 || !index.isValid())
        return {};
    const fb::Value v = m_ds->valueAt(index.row(), f);
    const DsField& fd = m_ds->field(f);
    switch (role) {
    case Qt::DisplayRole: {
        // A Boolean field shows no text, since its check box already carries the value.
        if (fd.type == fb::SqlType::Boolean)
            return {};
        // The column's own format wins over the field's.
        const QString fmt = m_columns.at(index.column()).format.isEmpty() ? fd.format : m_columns.at(index.column()).format;
        return formatValue(v, fd, fmt);
    }
    case Qt::EditRole:
        return toVariant(v);
    case Qt::CheckStateRole:
        // Null looks the same as false here.
        if (fd.type == fb::SqlType::Boolean)
            return v.isNull() || !v.toBool() ? Qt::Unchecked : Qt::Checked;
        return {};
    case Qt::TextAlignmentRole:
        if (fd.type == fb::SqlType::Numeric || fd.type == fb::SqlType::Double || fd.type == fb::SqlType::Integer
            || fd.type == fb::SqlType::BigInt || fd.type == fb::SqlType::SmallInt)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

// Writes one cell. True also covers an unchanged text, which leaves the record out of edit; on
// refusal or failure the reason is kept in m_lastError.
bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int f = fieldOf(index.column());
    if (f < 0 || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    m_lastError.clear();
    bool wasBrowsing = false;
    try {
        QVariant v = value;
        if (role == Qt::CheckStateRole)
            v = value.toInt() == Qt::Checked;
        else if (role != Qt::EditRole)
            return false;
        // setValue writes to the current record, so the dataset must stand on this row first. If
        // the move throws, wasBrowsing is still false and the handler cancels nothing.
        if (m_ds->recNo() != index.row())
            m_ds->setRecNo(index.row());
        // Read after the move, which may itself post a pending edit. Browse means this cell opens
        // the edit and must close it; otherwise the row stays open for its other cells.
        wasBrowsing = m_ds->state() == DsState::Browse;
        // a cell left as it shows its value changes nothing
        if (role == Qt::EditRole && v.metaType().id() == QMetaType::QString
            && v.toString() == data(index, Qt::EditRole).toString())
            return true;
        // Asked before setValue, so a refused text never reaches the record and there is no edit
        // to undo.
        if (recusaTexto && v.metaType().id() == QMetaType::QString)
            if (const auto motivo = recusaTexto(m_ds->field(f), v.toString())) {
                m_lastError = *motivo;
                Q_EMIT textoRecusado(index, v.toString(), *motivo);
                return false;
            }
        m_ds->setValue(f, fromVariant(v, m_ds->field(f)));
        if (wasBrowsing)
            m_ds->post();
    } catch (const std::exception& e) {
        m_lastError = QString::fromUtf8(e.what());
        // only the edit this cell began goes: the row's other cells typed before it stay
        if (wasBrowsing && m_ds->state() == DsState::Edit)
            m_ds->cancel();
        // said, never swallowed: the cell keeps its value and the screen tells why
        if (role == Qt::EditRole)
            Q_EMIT textoRecusado(index, value.toString(), m_lastError);
        return false;
    }
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_columns.size())
        return {};
    // The column's title comes first, then the field's, and last the bare field name when the
    // dataset lacks that field.
    if (!m_columns.at(section).title.isEmpty())
        return m_columns.at(section).title;
    const int f = fieldOf(section);
    return f < 0 ? m_columns.at(section).field : m_ds->field(f).title();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    const int f = fieldOf(index.column());
    if (f < 0)
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DsField& fd = m_ds->field(f);
    // Column, field kind and read-only mark must all allow editing. Booleans become checkable
    // rather than editable, so no text editor opens on them.
    if (m_columns.at(index.column()).editable && fd.kind == DsFieldKind::Data && !fd.readOnly)
        fl |= fd.type == fb::SqlType::Boolean ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

// Maps an index down through the proxies to the dataset row: with a sorting proxy, view row 0 may
// be record 7. Gives -1 if the index is invalid or its chain does not end at this model.
int DataSetModel::linhaDe(const QModelIndex& i) const
{
    QModelIndex x = i;
    const QAbstractItemModel* m = i.model();
    while (x.isValid() && m != this) {
        const auto* p = qobject_cast<const QAbstractProxyModel*>(m);
        if (!p)
            return -1;
        x = p->mapToSource(x);
        m = p->sourceModel();
    }
    return x.isValid() && m == this ? x.row() : -1;
}

QModelIndex DataSetModel::indiceEm(const QAbstractItemModel* vista, int linha, int coluna) const
{
    // the chain from the view's model down to this one, walked back up
    QList<const QAbstractProxyModel*> cadeia;
    for (const QAbstractItemModel* m = vista; m != this;) {
        const auto* p = qobject_cast<const QAbstractProxyModel*>(m);
        if (!p)
            return {};
        // Prepending puts the proxy nearest this model first, the order mapFromSource needs on the
        // way back up.
        cadeia.prepend(p);
        m = p->sourceModel();
    }
    QModelIndex x = index(linha, coluna);
    for (const QAbstractProxyModel* p : std::as_const(cadeia))
        x = p->mapFromSource(x);
    // Invalid when a proxy filters the row out.
    return x;
}

void DataSetModel::selecionaAtual(QItemSelectionModel* selecao, int coluna)
{
    if (!m_ds || !m_ds->active() || m_ds->recNo() < 0 || m_ds->recNo() >= rowCount())
        return;
    // Stops the echo: a row change that came from the view has already put it on this record.
    if (linhaDe(selecao->currentIndex()) == m_ds->recNo())
        return;
    // Column 0 finds the row; the wanted column is tried afterwards and may not exist in the view.
    const QModelIndex i = indiceEm(selecao->model(), m_ds->recNo(), 0);
    if (!i.isValid())
        return;
    // the column the user was on (a reload forgets it)
    const QModelIndex c = i.siblingAtColumn(coluna);
    selecao->setCurrentIndex(c.isValid() ? c : i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Each direction does nothing when both sides already agree, which is what keeps the two sets of
// signals from chasing each other.
void DataSetModel::ligaSelecao(QItemSelectionModel* selecao, EdicaoAoMudarLinha edicao)
{
    if (!selecao || !m_ds)
        return;
    // The queued call below may run after the selection model is gone; the guarded pointer is then
    // null.
    QPointer<QItemSelectionModel> sel(selecao);
    // Shared because the lambdas outlive this function and must all see the latest column.
    auto coluna = std::make_shared<int>(0);
    // back to the current record once the view has finished with the event that moved it
    const auto volta = [this, sel, coluna] {
        QMetaObject::invokeMethod(
            this,
            [this, sel, coluna] {
                if (sel)
                    selecionaAtual(sel, *coluna);
            },
            Qt::QueuedConnection);
    };
    // on the current cell (signalled before its row): what the screen does with the new cell
    // finds the record already current
    connect(selecao, &QItemSelectionModel::currentChanged, this, [this, edicao, volta, coluna](const QModelIndex& atual) {
        // An invalid current index, as after a reset, leaves the remembered column alone.
        if (atual.isValid())
            *coluna = atual.column();
        const int linha = linhaDe(atual);
        if (!m_ds || !m_ds->active() || linha < 0 || linha >= m_ds->recordCount() || linha == m_ds->recNo())
            return;
        const bool editando = m_ds->state() == DsState::Edit || m_ds->state() == DsState::Insert;
        // With Mantem an open edit or insert holds its row: the view is sent back and the dataset
        // is not moved.
        if (editando && edicao == EdicaoAoMudarLinha::Mantem) {
            volta();
            return;
        }
        try {
            m_ds->setRecNo(linha); // a record being edited is posted first
        } catch (...) {
            // refused (a required field, a rule of the screen): the record stays current
            TrataExcecao(std::current_exception());
            volta();
        }
    });
    connect(m_ds, &TClientDataSet::currentChanged, selecao, [this, sel, coluna] {
        if (sel)
            selecionaAtual(sel, *coluna);
    });
    // after the model's own reset (connected first): the reopened dataset's current row
    connect(m_ds, &TClientDataSet::dataReset, selecao, [this, sel, coluna] {
        if (sel)
            selecionaAtual(sel, *coluna);
    });
}

// The dataset reorders its own records, so model rows and record numbers still match, as linhaDe
// and setRecNo require.
void DataSetModel::sort(int column, Qt::SortOrder)
{
    const int f = fieldOf(column);
    if (f < 0)
        return;
    m_ds->sortBy(m_ds->field(f).name); // the same column again reverses the order
}

} // namespace orvek::app
