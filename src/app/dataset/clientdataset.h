#pragma once
// The client dataset behind every data-entry screen: rows fetched through a query (the
// provider), edited in memory with a change log, and applied back to the database.
//
// API in short
//   TClientDataSet cds(QStringLiteral("CdsLei"));
//   cds.setProvider(&query);                     // TFDQuery on a TFDConnection; or setCommandText
//   cds.open();                                  // the DB parameter is filled with the partition
//   cds.append(); cds.setValue("NUMERO", "12/2026"); cds.post();
//   conn.startTransaction();
//   int errors = cds.applyUpdates(0);            // keys assigned by the database come back
//   errors ? conn.rollback() : conn.commit();    // rollback: every row stays pending; commit: merged
//
// New rows: the dataset's own onNewRecord runs first, then the partition goes into DB (when
// empty) and a temporary negative key unique in the dataset into the key field (the first PK_
// field other than PK_AD_REQ and PK_ORIGEM) when it is empty or negative and taken. The
// temporary key is never sent: INSERT ... RETURNING brings back the real one.
// Apply: a row's UPDATE sets only the columns that changed, located by all columns (NULL-safe,
// BLOBs left out) or by the key only (ProviderOptions); 0 or more than one row affected is that
// row's error; applyUpdates(maxErrors) returns the number of refused rows. Applied inside the
// connection's explicit transaction, rows stay pending until it commits; a rollback restores
// them exactly as they were before the apply. Without an explicit transaction the apply runs in
// its own: committed when the errors do not exceed maxErrors (-1: no limit), else rolled back.
// Errors: ErroBancoDados (Portuguese message) for refusals of this layer, fb::Error from the engine.
#include "app/dataset/fdquery.h"
#include "app/packet/datapacket.h"

#include "platform/fb/value.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace orvek::app {

class TFDConnection;
class UnidadeTrabalho;

enum class DsState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
enum class RowStatus { Unchanged, Modified, Inserted };
enum class UpdateMode { WhereAll, WhereKeyOnly };
enum class ReconcileAction { Skip, Abort };
enum class MasterMode { FieldLink, Requery };

struct ProviderOptions
{
    UpdateMode updateMode = UpdateMode::WhereAll;
    bool quoteIdentifiers = true;
    bool refreshAfterUpdate = true; // RETURNING on INSERT and UPDATE
    QString updateTable;            // the first column's table when empty
};

struct ApplyError
{
    UpdateKind kind = UpdateKind::Modify;
    QString message;
    std::vector<long> codes; // Firebird codes when the engine refused
    QList<fb::Value> values; // the row as it was sent
};

struct LocateOptions
{
    bool caseInsensitive = false;
    bool partialKey = false; // text values match by their beginning
};

class TClientDataSet;

// The values of one row, for filters, calculated fields and the update events.
class DsRowView
{
public:
    DsRowView(const TClientDataSet& ds, const QList<fb::Value>& values) : m_ds(ds), m_values(values) {}
    fb::Value value(const QString& field) const;
    const QList<fb::Value>& values() const { return m_values; }

private:
    const TClientDataSet& m_ds;
    const QList<fb::Value>& m_values;
};

// Calculated fields of a row, filled by onCalcFields.
class DsCalcRow : public DsRowView
{
public:
    using DsRowView::DsRowView;
    void set(const QString& field, const fb::Value& v) { m_calc.insert(field.toUpper(), v); }
    fb::Value calculated(const QString& field) const { return m_calc.value(field.toUpper()); }

private:
    QHash<QString, fb::Value> m_calc;
};

class TClientDataSet : public QObject
{
    Q_OBJECT
    friend class DsRowView;

public:
    explicit TClientDataSet(const QString& name = QString(), QObject* parent = nullptr);
    ~TClientDataSet() override;

    QString name() const { return objectName(); }

    // --- provider -------------------------------------------------------------------------
    void setProvider(TFDQuery* query, const ProviderOptions& options = {});
    TFDQuery* provider() const { return m_query; }
    ProviderOptions& providerOptions() { return m_options; }
    // Replaces the query's statement for this dataset (the chain's command text).
    void setCommandText(const QString& sql) { m_commandText = sql; }
    QString commandText() const { return m_commandText; }
    void setParam(const QString& name, const fb::Value& v) { m_params.insert(name.toUpper(), v); }
    fb::Value param(const QString& name) const { return m_params.value(name.toUpper()); }

    // --- in memory ----------------------------------------------------------------------
    // An empty dataset with these fields, without a provider.
    void createDataSet(const QList<DsField>& fields);
    // Fields and rows (with their row states) from a data packet.
    void loadFromPacket(const DataPacket& packet);
    // The same from a packet given away: its rows are let go as they are taken.
    void loadFromPacket(DataPacket&& packet);
    DataPacket toPacket() const; // fields, rows and change log as they stand
    // When set, closing an active dataset writes it to this file (plain packet form).
    void setFileName(const QString& path) { m_fileName = path; }
    QString fileName() const { return m_fileName; }

    // --- open / close -------------------------------------------------------------------
    void open();
    void close();
    void refresh(); // reopens, keeping the position when the key is found
    bool active() const { return m_state != DsState::Inactive; }
    DsState state() const { return m_state; }

    // --- fields ---------------------------------------------------------------------------
    int fieldCount() const { return int(m_fields.size()); }
    const DsField& field(int i) const { return m_fields.at(i); }
    const QList<DsField>& fields() const { return m_fields; }
    int fieldIndex(const QString& name) const;          // -1 when absent
    DsField& fieldDef(const QString& name);             // to set label, format, required...
    QString keyFieldName() const { return m_pk; }       // FPK
    QString partitionFieldName() const { return m_db; } // FDB
    void addLookupField(const QString& name, const QStringList& keyFields, TClientDataSet* lookup,
                        const QStringList& lookupKeyFields, const QString& resultField);
    void addCalculatedField(const QString& name, fb::SqlType type = fb::SqlType::VarChar, int size = 0);

    // --- navigation (over the rows the filter, master link and sort let through) ------------
    int recordCount() const { return int(m_view.size()); }
    int recNo() const { return m_cur; } // 0-based; -1 when empty
    void setRecNo(int r);
    void first() { setRecNo(0); }
    void last() { setRecNo(recordCount() - 1); }
    void next();
    void prior();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    bool isEmpty() const { return m_view.isEmpty() && m_state != DsState::Insert; }

    // --- values of the current row (the edit buffer while editing) -------------------------
    fb::Value value(const QString& field) const;
    fb::Value value(int field) const;
    bool isNull(const QString& field) const { return value(field).isNull(); }
    // The current row's value as it was read or last posted, whatever the edit under way holds
    // (null for a row being inserted).
    fb::Value storedValue(const QString& field) const;
    // Starts editing when browsing. Lookup and calculated fields cannot be set.
    void setValue(const QString& field, const fb::Value& v);
    void setValue(int field, const fb::Value& v);
    fb::Value valueAt(int viewRow, int field) const;
    RowStatus statusAt(int viewRow) const;
    RowStatus updateStatus() const { return m_cur < 0 ? RowStatus::Unchanged : statusAt(m_cur); }

    // --- editing ----------------------------------------------------------------------------
    void edit();
    void insert(); // a new row before the current one
    void append(); // a new row at the end
    void post();   // runs updateRecord() first
    void cancel();
    void deleteRecord();

    // --- bound editors ----------------------------------------------------------------------
    // An editor that writes its field only when it is left (a date edit) registers how to write
    // what it holds; post() and the save flow call updateRecord() first, so a confirmation
    // without leaving the editor loses nothing. A link throws when the editor holds no valid
    // value (the post does not happen); it goes away with its owner.
    void addEditorLink(QObject* owner, std::function<void()> update);
    void updateRecord();

    // --- change log -------------------------------------------------------------------------
    bool hasChanges() const;
    int changeCount() const;
    void mergeChangeLog();
    void cancelUpdates(); // back to the rows as fetched or last merged
    int applyUpdates(int maxErrors = -1);
    const QList<ApplyError>& lastApplyErrors() const { return m_lastErrors; }
    bool waitingForCommit() const { return m_pending.has_value(); }
    // A save that joins a transaction already open marks the rows before it applies and,
    // when it fails and goes back to its savepoint, puts them back as marked (pending again,
    // the temporary keys back here and in the details); what the transaction had applied
    // before the mark stays applied. Marks nest (a save inside another's): each call gives
    // its mark, and going back to one or dropping it drops the later ones too. The end of the
    // transaction drops them all.
    int markRollbackPoint();
    void backToRollbackPoint(int mark);
    void dropRollbackPoint(int mark);

    // --- locate, lookup, filter, sort -------------------------------------------------------
    bool locate(const QStringList& fields, const QList<fb::Value>& values, LocateOptions options = {});
    bool locate(const QString& field, const fb::Value& v, LocateOptions options = {})
    {
        return locate(QStringList{field}, QList<fb::Value>{v}, options);
    }
    // The result field of the first row (of all rows, ignoring the filter) whose key fields
    // hold the values; NULL when none. The cursor does not move.
    fb::Value lookup(const QStringList& keyFields, const QList<fb::Value>& keyValues, const QString& resultField) const;
    void setFilter(std::function<bool(const DsRowView&)> predicate);
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    // Orders by a field; the same field again toggles the direction.
    void sortBy(const QString& field);
    void setSort(const QString& field, Qt::SortOrder order);
    void clearSort();
    QString sortField() const { return m_sortField; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // --- master / detail -------------------------------------------------------------------
    // links: (detail field, master field). FieldLink shows the rows whose fields match the
    // master's current row; Requery reopens with the master's values as parameters named
    // after the detail fields. New rows get the master's values in both modes, and keys the
    // database assigns to master rows reach the detail's pending rows.
    void setMaster(TClientDataSet* master, const QList<QPair<QString, QString>>& links, MasterMode mode);
    TClientDataSet* master() const { return m_master; }

    // --- BLOBs ----------------------------------------------------------------------------
    static constexpr qint64 TamanhoMaximo = 20000000;
    void loadBlobFromFile(const QString& field, const QString& path, qint64 maxBytes = TamanhoMaximo);
    void saveBlobToFile(const QString& field, const QString& path) const;

    // --- events -----------------------------------------------------------------------------
    std::function<void(TClientDataSet&)> onNewRecord;  // the dataset's own new-row rule
    std::function<bool(TClientDataSet&)> beforeInsert; // false refuses the new row silently
    std::function<void(TClientDataSet&)> beforeEdit;
    std::function<void(TClientDataSet&)> beforePost; // throw to refuse
    std::function<void(TClientDataSet&)> afterPost;
    std::function<void(TClientDataSet&)> beforeDelete; // throw to refuse
    std::function<void(TClientDataSet&)> afterScroll;
    std::function<void(const TClientDataSet&, DsCalcRow&)> onCalcFields;
    // A failed post: the handler sees the error text; the post fails anyway.
    std::function<void(TClientDataSet&, const QString&)> onPostError;
    std::function<ReconcileAction(TClientDataSet&, const ApplyError&)> onReconcileError;
    // Per applied row, inside the apply's transaction (the unit of work over it, kept to the
    // connection's partition); throwing makes it the row's error.
    // `novos` holds the values sent (empty for a deletion), `velhos` the values before the
    // change (empty for an insert); after the update, `novos` includes what the database returned.
    using UpdateRecordEvent
        = std::function<void(TClientDataSet&, UpdateKind, const DsRowView& novos, const DsRowView& velhos, UnidadeTrabalho&)>;
    UpdateRecordEvent beforeUpdateRecord;
    UpdateRecordEvent afterUpdateRecord;

Q_SIGNALS:
    void dataReset();             // opened, closed, filtered, sorted, reloaded
    void rowChanged(int viewRow); // a row's values changed
    void currentChanged(int viewRow);
    void stateChanged(DsState state);

private:
    void addDerivedField(DsField f);
    struct Row
    {
        quint64 id = 0;
        QList<fb::Value> values;
        RowStatus status = RowStatus::Unchanged;
        QList<fb::Value> original; // Modified rows: the values before the change
    };
    struct Pending
    {
        QList<Row> rows; // as before the first apply of the transaction
        QList<Row> deleted;
        QSet<quint64> applied; // rows and deletions the database accepted
    };

    void requireActive() const;
    void closeForLoad();
    void afterOpen(const QList<DsField>& fields, QList<QList<fb::Value>> rows);
    void findKeyFields();
    void rebuildView(quint64 keepId = 0);
    bool rowVisible(const Row& r) const;
    void moveTo(int viewRow, bool notify = true);
    void fireScroll();
    void startNewRow(bool appendAtEnd);
    void assignTemporaryKey();
    void reportRequiredFields();
    void checkRequired();
    fb::Value computed(int field, const QList<fb::Value>& values) const;
    const QList<fb::Value>& currentValues() const;
    QList<fb::Value> blankValues() const;
    fb::Value convertFor(const DsField& f, const fb::Value& v) const;
    bool rowHasKey(const QList<fb::Value>& values, int keyField, const fb::Value& key) const;
    int rowIndexById(quint64 id) const;

    // apply
    QString updateTable() const;
    QString quote(const QString& ident) const;
    bool participates(const DsField& f, const QString& table) const;
    void applyRow(fb::Transaction& tr, UpdateKind kind, Row& row, const QString& table);
    void onCommitted();
    void onRolledBack();
    void propagateKey(const QString& masterField, const fb::Value& oldValue, const fb::Value& newValue);
    void replaceValue(const QString& field, const fb::Value& oldValue, const fb::Value& newValue);
    void masterMoved();
    void connectTo(TFDConnection* conn);
    TFDConnection* connection() const;

    TFDQuery* m_query = nullptr;
    ProviderOptions m_options;
    QString m_commandText;
    QHash<QString, fb::Value> m_params;
    QString m_fileName;
    QList<QPair<QPointer<QObject>, std::function<void()>>> m_editorLinks;

    QList<DsField> m_fields;
    QString m_pk;
    QString m_db;
    QList<Row> m_rows;
    QList<Row> m_deleted;
    quint64 m_nextId = 1;
    QList<int> m_view; // indices into m_rows
    int m_cur = -1;
    bool m_eof = true;
    bool m_bof = true;
    DsState m_state = DsState::Inactive;
    QList<fb::Value> m_buffer; // edit / insert buffer
    int m_insertAt = -1;       // row index the new row goes before (-1: the end)

    std::function<bool(const DsRowView&)> m_filter;
    bool m_filtered = false;
    QString m_sortField;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;

    QPointer<TClientDataSet> m_master;
    QList<QPair<QString, QString>> m_links;
    MasterMode m_masterMode = MasterMode::FieldLink;
    QList<QPointer<TClientDataSet>> m_details;

    std::optional<Pending> m_pending;
    struct Mark
    {
        std::optional<Pending> pending;
        QList<Row> rows;
        QList<Row> deleted;
    };
    QList<Mark> m_marks;
    void restoreRows(const QList<Row>& rows, const QList<Row>& deleted);
    QList<ApplyError> m_lastErrors;
    QPointer<TFDConnection> m_connectedTo;
    bool m_inOpen = false;
};

// QVariant form of a value (for models and packets) and back, by the field's type.
QVariant toVariant(const fb::Value& v);
fb::Value fromVariant(const QVariant& v, const DsField& f);

} // namespace orvek::app
