/*
 * Keeps a query's rows in memory, lets screens change them and writes the changes back one row at
 * a time. `open` copies the whole result into m_rows; m_view lists the indices of the visible rows
 * in display order, and an edit lives in m_buffer until `post` moves it into its row and marks the
 * row's status. `applyUpdates` sends the marked rows, but the marks stay until the connection
 * reports a commit, and a rollback brings back the rows as they were before the first apply.
 * Detail datasets follow their master's moves and receive the keys that the database gives its new
 * rows.
 */
#include "app/dataset/clientdataset.h"

#include "app/dataset/caracteresgravaveis.h"

#include "app/dataset/datasetcontext.h"
#include "app/dataset/fdconnection.h"
#include "app/packet/packetwriter.h"
#include "app/shared/erros.h"

#include "platform/fb/error.h"
#include "platform/fb/statement.h"
#include "platform/fb/transaction.h"
#include "platform/gravacaoarquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace orvek::app {

namespace {

const char* const kSavepoint = "SAVEPOINT ORVEK_APLICA";
const char* const kBackToSavepoint = "ROLLBACK TO SAVEPOINT ORVEK_APLICA";

bool isTextType(const DsField& f)
{
    return f.type == fb::SqlType::Char || f.type == fb::SqlType::VarChar || f.isTextBlob();
}

// Texts order as a Portuguese reader expects: letter case and accents do not separate words
// ("assistência" before "Educação" before "Saúde"); they only break ties.
int compareTexts(const QString& a, const QString& b)
{
    // Form D splits "ã" into "a" and a combining tilde, and the tilde is dropped as a nonspacing
    // mark. "São" and "SAO" both become "sao" here.
    auto fold = [](const QString& s) {
        const QString d = s.normalized(QString::NormalizationForm_D);
        QString out;
        out.reserve(d.size());
        for (QChar c : d)
            if (c.category() != QChar::Mark_NonSpacing)
                out.append(c.toCaseFolded());
        return out;
    };
    // The plain comparison settles a tie between folded texts, so the result is 0 for identical
    // texts alone and the order does not depend on where the rows came from.
    const int c = fold(a).compare(fold(b));
    return c != 0 ? c : a.compare(b);
}

// Order used by sorting and locate: NULL first, numbers by value, texts as above.
int compareValues(const fb::Value& a, const fb::Value& b, bool caseInsensitive = false)
{
    // Two nulls are equal here, so they stay together in a sort instead of making the order
    // inconsistent.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    using K = fb::Value::Kind;
    const K ka = a.kind(), kb = b.kind();
    try {
        // Integers and decimals are compared as decimals, which is exact. The comparison as
        // doubles below is for pairs in which at least one side is already a double.
        if ((ka == K::Integer || ka == K::Decimal) && (kb == K::Integer || kb == K::Decimal)) {
            const auto c = a.toDecimal() <=> b.toDecimal();
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        if ((ka == K::Double || ka == K::Integer || ka == K::Decimal)
            && (kb == K::Double || kb == K::Integer || kb == K::Decimal)) {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        // One date is enough to compare both sides as date and time, so a date equals a timestamp
        // at its midnight. A conversion that raises fb::Error ends in the text comparison after
        // the catch.
        if (ka == K::Date || ka == K::Timestamp || kb == K::Date || kb == K::Timestamp) {
            const QDateTime x = a.toDateTime(), y = b.toDateTime();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (ka == K::Time && kb == K::Time) {
            const QTime x = a.toTime(), y = b.toTime();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        if (ka == K::Boolean && kb == K::Boolean)
            return int(a.toBool()) - int(b.toBool());
        if (ka == K::Bytes || kb == K::Bytes) {
            const QByteArray x = a.toBytes(), y = b.toBytes();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
    } catch (const fb::Error&) {
        // different kinds: compare their texts
    }
    if (caseInsensitive)
        return a.toString().compare(b.toString(), Qt::CaseInsensitive);
    return compareTexts(a.toString(), b.toString());
}

bool sameValue(const fb::Value& a, const fb::Value& b)
{
    // Unlike the = of SQL, two nulls count as the same, and a null differs from any value. This is
    // what lets `post` and `applyRow` see that a field was cleared or filled in.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return compareValues(a, b) == 0 && (a.kind() != fb::Value::Kind::Text || a.toString() == b.toString());
}

QString errorText(const std::exception& e)
{
    // The first type that fits supplies its own message(); for other exceptions the text of what()
    // is read as UTF-8.
    if (auto* f = dynamic_cast<const fb::Error*>(&e))
        return f->message();
    if (auto* d = dynamic_cast<const EEvError*>(&e))
        return d->message();
    if (auto* p = dynamic_cast<const PacketError*>(&e))
        return p->message();
    return QString::fromUtf8(e.what());
}

std::optional<::Decimal> parseDecimalInput(const QString& text)
{
    QString s = text.trimmed();
    // The comma decides what a dot means. "1.234,56" becomes 1234.56, but "1.234" without a comma
    // stays one and a fraction and does not become a thousand.
    if (s.contains(QLatin1Char(','))) { // "1.234,56" as the user types it
        s.remove(QLatin1Char('.'));
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return ::Decimal::parse(s);
}

PacketFieldType packetType(const DsField& f)
{
    using T = fb::SqlType;
    switch (f.type) {
    case T::SmallInt:
        return PacketFieldType::SmallInt;
    case T::Integer:
        return PacketFieldType::Integer;
    case T::BigInt:
        return PacketFieldType::LargeInt;
    case T::Numeric:
        return PacketFieldType::Fixed;
    case T::Double:
    case T::Float:
        return PacketFieldType::Float;
    case T::Date:
        return PacketFieldType::Date;
    case T::Time:
        return PacketFieldType::Time;
    case T::Timestamp:
        return PacketFieldType::DateTime;
    case T::Boolean:
        return PacketFieldType::Boolean;
    case T::Blob:
        return f.isTextBlob() ? PacketFieldType::Memo : PacketFieldType::Blob;
    default:
        return PacketFieldType::String;
    }
}

// The packet supplies no table or column of origin, and participates() leaves out fields without
// one. Unsigned types get a wider column: a Word can hold 65535, which does not fit a SmallInt.
DsField fieldFromPacket(const PacketField& p)
{
    DsField f;
    f.name = p.name;
    f.required = p.required;
    f.readOnly = p.readOnly;
    f.visible = !p.hidden;
    using T = PacketFieldType;
    switch (p.type) {
    case T::String:
    case T::WideString:
        f.type = fb::SqlType::VarChar;
        f.size = p.effectiveWidth();
        break;
    case T::SmallInt:
    case T::ShortInt:
    case T::Byte:
        f.type = fb::SqlType::SmallInt;
        break;
    case T::Integer:
    case T::Word:
        f.type = fb::SqlType::Integer;
        break;
    case T::LongWord:
    case T::LargeInt:
        f.type = fb::SqlType::BigInt;
        break;
    case T::Boolean:
        f.type = fb::SqlType::Boolean;
        break;
    case T::Float:
        f.type = fb::SqlType::Double;
        break;
    case T::Money:
        f.type = fb::SqlType::Numeric;
        f.scale = 4;
        break;
    case T::Fixed:
    case T::FixedFmt:
        f.type = fb::SqlType::Numeric;
        f.scale = p.decimals;
        break;
    case T::Date:
        f.type = fb::SqlType::Date;
        break;
    case T::Time:
        f.type = fb::SqlType::Time;
        break;
    case T::DateTime:
        f.type = fb::SqlType::Timestamp;
        break;
    case T::Memo:
        f.type = fb::SqlType::Blob;
        f.subType = 1;
        break;
    case T::Blob:
        f.type = fb::SqlType::Blob;
        f.subType = 0;
        break;
    }
    return f;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// QVariant conversions

QVariant toVariant(const fb::Value& v)
{
    using K = fb::Value::Kind;
    switch (v.kind()) {
    case K::Null:
        return {};
    case K::Integer:
        return QVariant(qlonglong(v.toInt64()));
    // Handed over as text so that no digit is lost in a double. The text has a dot and no comma,
    // so fromVariant reads it back as the same number.
    case K::Decimal:
        return v.toDecimal().toString();
    case K::Double:
        return v.toDouble();
    case K::Text:
        return v.toString();
    case K::Date:
        return v.toDate();
    case K::Time:
        return v.toTime();
    case K::Timestamp:
        return v.toDateTime();
    case K::Boolean:
        return v.toBool();
    case K::Bytes:
        return v.toBytes();
    }
    return {};
}

fb::Value fromVariant(const QVariant& v, const DsField& f)
{
    if (!v.isValid() || v.isNull())
        return {};
    using T = fb::SqlType;
    const bool isText = v.metaType().id() == QMetaType::QString;
    const QString s = isText ? v.toString() : QString();
    // Emptying the editor of a number, date or boolean means null. A blank text in a text field
    // goes through here unchanged, and convertFor later turns an empty one into null.
    if (isText && s.trimmed().isEmpty() && f.type != T::Char && f.type != T::VarChar && !f.isTextBlob())
        return {};
    switch (f.type) {
    case T::SmallInt:
    case T::Integer:
    case T::BigInt: {
        bool ok = false;
        const qlonglong n = isText ? s.trimmed().toLongLong(&ok) : v.toLongLong(&ok);
        if (!ok)
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid value for field '%2'").arg(v.toString(), f.name));
        return fb::Value(n);
    }
    case T::Numeric: {
        const auto d = parseDecimalInput(v.toString());
        if (!d)
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid value for field '%2'").arg(v.toString(), f.name));
        return fb::Value(*d);
    }
    case T::Double:
    case T::Float: {
        bool ok = false;
        // "1.234,56" as the user types it, or a dot as the decimal point when there is no comma
        const QString texto = s.contains(QLatin1Char(',')) ? QString(s).remove(QLatin1Char('.')).replace(u',', u'.') : s;
        const double d = isText ? texto.toDouble(&ok) : v.toDouble(&ok);
        if (!ok)
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid floating point value").arg(v.toString()));
        return fb::Value(d);
    }
    case T::Date: {
        // Day first, then the ISO form: "05/03/2026" and "2026-03-05" are both 5 March. A text
        // that fits neither is refused and does not become null.
        QDate d = v.metaType().id() == QMetaType::QDate       ? v.toDate()
                  : v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date()
                                                              : QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid() && isText)
            d = QDate::fromString(s.trimmed(), Qt::ISODate);
        if (!d.isValid())
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid date").arg(v.toString()));
        return fb::Value(d);
    }
    case T::Time: {
        QTime t = v.metaType().id() == QMetaType::QTime ? v.toTime()
                                                        : QTime::fromString(s.trimmed(), QStringLiteral("hh:mm:ss"));
        if (!t.isValid() && isText)
            t = QTime::fromString(s.trimmed(), QStringLiteral("hh:mm"));
        if (!t.isValid())
            throw ErroBancoDados(QStringLiteral("'%1' não é uma hora válida.").arg(v.toString()));
        return fb::Value(t);
    }
    case T::Timestamp: {
        QDateTime t = v.metaType().id() == QMetaType::QDateTime ? v.toDateTime()
                      : v.metaType().id() == QMetaType::QDate
                          ? v.toDate().startOfDay()
                          : QDateTime::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!t.isValid() && isText)
            t = QDateTime::fromString(s.trimmed(), Qt::ISODate);
        // A date typed without a time fails the day-first form above, as that one asks for the
        // hours. "05/03/2026" is then taken as the start of that day.
        if (!t.isValid() && isText) {
            const QDate d = QDate::fromString(s.trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (d.isValid())
                t = d.startOfDay();
        }
        if (!t.isValid())
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid date and time").arg(v.toString()));
        return fb::Value(t);
    }
    case T::Boolean:
        // The accepted words are listed, and any other text raises an error, so a typing mistake
        // does not silently become false.
        if (isText) {
            const QString u = s.trimmed().toUpper();
            if (u == QLatin1String("S") || u == QLatin1String("TRUE") || u == QLatin1String("SIM") || u == QLatin1String("1"))
                return fb::Value(true);
            if (u == QLatin1String("N") || u == QLatin1String("FALSE") || u == QLatin1String("NÃO") || u == QLatin1String("0"))
                return fb::Value(false);
            throw ErroBancoDados(QStringLiteral("'%1' is not a valid value for field '%2'").arg(s, f.name));
        }
        return fb::Value(v.toBool());
    case T::Blob:
        if (f.isTextBlob())
            return fb::Value(v.toString());
        return fb::Value(v.toByteArray());
    default:
        return fb::Value(v.toString());
    }
}

// ---------------------------------------------------------------------------------------------
// Row views

fb::Value DsRowView::value(const QString& field) const
{
    const int i = m_ds.fieldIndex(field);
    if (i < 0)
        throw ErroBancoDados(QStringLiteral("Field '%1' not found").arg(field));
    // value() returns null for an index past the end of the list. The empty list that applyRow
    // passes as the old values of an insert, or the new values of a delete, therefore reads as a
    // row of nulls.
    const DsField& f = m_ds.field(i);
    if (f.kind == DsFieldKind::Data)
        return m_values.value(i);
    if (f.kind == DsFieldKind::Lookup)
        return m_ds.computed(i, m_values);
    return {}; // calculated fields are being computed from this very view
}

// ---------------------------------------------------------------------------------------------
// TClientDataSet

TClientDataSet::TClientDataSet(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

TClientDataSet::~TClientDataSet()
{
    // The master keeps a list of its details; leaving it here stops the master from going through
    // an entry for a dataset that no longer exists. Its loops also test each pointer, for the time
    // in between.
    if (m_master)
        m_master->m_details.removeAll(QPointer<TClientDataSet>(this));
}

void TClientDataSet::requireActive() const
{
    if (m_state == DsState::Inactive)
        throw ErroBancoDados(QStringLiteral("Cannot perform this operation on a closed dataset")); // the handler's own text
}

void TClientDataSet::setProvider(TFDQuery* query, const ProviderOptions& options)
{
    m_query = query;
    m_options = options;
}

TFDConnection* TClientDataSet::connection() const
{
    return m_query ? m_query->connection() : nullptr;
}

void TClientDataSet::connectTo(TFDConnection* conn)
{
    // Every open comes through here. Without this test the slots would be connected again each
    // time and would run several times for one commit. When the connection changes, the signals of
    // the former one are cut first, so its commits no longer clear marks here.
    if (!conn || m_connectedTo == conn)
        return;
    if (m_connectedTo)
        disconnect(m_connectedTo, nullptr, this, nullptr);
    m_connectedTo = conn;
    connect(conn, &TFDConnection::committed, this, &TClientDataSet::onCommitted);
    connect(conn, &TFDConnection::rolledBack, this, &TClientDataSet::onRolledBack);
}

// --- in memory ---------------------------------------------------------------------------------

void TClientDataSet::createDataSet(const QList<DsField>& fields)
{
    if (active())
        close();
    afterOpen(fields, {});
}

namespace {

// A packet row's values as the dataset holds them.
QList<fb::Value> valoresDoPacote(const QList<DsField>& fields, const QList<QVariant>& vals)
{
    QList<fb::Value> out;
    out.reserve(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant v = vals.value(i);
        // Packet decimals are parsed directly, without the rules for typed text in fromVariant,
        // where a comma changes the meaning of the dots. A row shorter than the field list gives
        // nulls for the rest.
        if (fields.at(i).type == fb::SqlType::Numeric && !v.isNull())
            out.append(fb::Value(::Decimal::fromString(v.toString())));
        else
            out.append(fromVariant(v, fields.at(i)));
    }
    return out;
}

} // namespace

void TClientDataSet::closeForLoad()
{
    if (active()) {
        const QString keep = m_fileName;
        m_fileName.clear(); // loading replaces the data: nothing to save
        close();
        m_fileName = keep;
    }
}

void TClientDataSet::loadFromPacket(const DataPacket& p)
{
    closeForLoad();
    QList<DsField> fields;
    for (const PacketField& pf : p.fields())
        fields.append(fieldFromPacket(pf));
    auto convert = [&](const QList<QVariant>& vals) { return valoresDoPacote(fields, vals); };
    QList<QList<fb::Value>> rows;
    for (const PacketRow& r : p.rows())
        rows.append(convert(r.values));
    afterOpen(fields, std::move(rows));
    // The statuses are set after afterOpen because it builds every row anew. It keeps the packet's
    // order, so m_rows[i] is still packet row i at this point.
    for (int i = 0; i < p.rowCount(); ++i) {
        const PacketRow& pr = p.row(i);
        Row& r = m_rows[i];
        if (pr.status == PacketRowStatus::Inserted) {
            r.status = RowStatus::Inserted;
        } else if (pr.status == PacketRowStatus::Modified) {
            r.status = RowStatus::Modified;
            r.original = convert(pr.original);
            r.original.resize(m_fields.size());
        }
    }
    // Deleted rows are kept apart from m_rows, each with an id of its own, so that applyUpdates
    // can send a DELETE for them and cancelUpdates can put them back. The resize adds the slots of
    // the derived fields.
    for (const QList<QVariant>& d : p.deletedRows()) {
        Row r;
        r.id = m_nextId++;
        r.values = convert(d);
        r.values.resize(m_fields.size());
        m_deleted.append(r);
    }
    // afterOpen has already sent a reset, but before the statuses and the deleted rows were in
    // place, so the views are told again.
    Q_EMIT dataReset();
}

void TClientDataSet::loadFromPacket(DataPacket&& p)
{
    // Rows with a change log keep their states through the other form.
    if (p.hasChangeLog() || p.releasedRows() > 0) {
        loadFromPacket(std::as_const(p));
        return;
    }
    closeForLoad();
    QList<DsField> fields;
    for (const PacketField& pf : p.fields())
        fields.append(fieldFromPacket(pf));
    // Each packet row let go as soon as it is converted: the file's rows are not held twice.
    QList<PacketRow> linhas = p.takeRows();
    QList<QList<fb::Value>> rows;
    rows.reserve(linhas.size());
    for (PacketRow& r : linhas) {
        rows.append(valoresDoPacote(fields, r.values));
        r.values = {};
    }
    linhas = {};
    afterOpen(fields, std::move(rows));
    Q_EMIT dataReset();
}

DataPacket TClientDataSet::toPacket() const
{
    DataPacket p;
    QList<int> cols;
    for (int i = 0; i < m_fields.size(); ++i) {
        const DsField& f = m_fields.at(i);
        if (f.kind != DsFieldKind::Data)
            continue;
        PacketField pf(f.name, packetType(f), f.size, f.scale);
        if (pf.type == PacketFieldType::Fixed)
            pf.width = 18;
        if (pf.type == PacketFieldType::String && pf.width <= 0)
            pf.width = 20;
        pf.required = f.required;
        p.addField(pf);
        cols.append(i);
    }
    auto convert = [&](const QList<fb::Value>& vals) {
        QList<QVariant> out;
        for (int i = 0; i < cols.size(); ++i) {
            const fb::Value& v = vals.value(cols.at(i));
            QVariant q = toVariant(v);
            // toVariant gives 64-bit integers, while these two packet types take an int. Larger
            // columns travel as LargeInt and skip this step.
            if (p.field(i).type == PacketFieldType::Integer || p.field(i).type == PacketFieldType::SmallInt)
                q = q.isNull() ? QVariant() : QVariant(int(v.toInt64()));
            out.append(DataPacket::normalizeValue(p.field(i), q));
        }
        return out;
    };
    // Goes through m_rows and not m_view, so rows hidden by a filter or a master link go out too,
    // in storage order whatever the sort. The row being edited goes out with its unposted values
    // from m_buffer, under the status it had before the edit.
    for (int v = 0; v < m_rows.size(); ++v) {
        const Row& r = m_rows.at(v);
        const bool editing
            = (m_state == DsState::Edit || m_state == DsState::Insert) && m_cur >= 0 && m_view.value(m_cur) == v;
        PacketRow pr;
        pr.values = convert(editing ? m_buffer : r.values);
        if (r.status == RowStatus::Inserted)
            pr.status = PacketRowStatus::Inserted;
        if (r.status == RowStatus::Modified) {
            pr.status = PacketRowStatus::Modified;
            pr.original = convert(r.original);
        }
        p.appendRow(pr);
    }
    for (const Row& d : m_deleted)
        p.addDeletedRow(convert(d.values));
    return p;
}

// --- open / close ------------------------------------------------------------------------------

void TClientDataSet::open()
{
    // Opening an open dataset does nothing. New parameters or a new command text need a close
    // first, or `refresh`.
    if (active())
        return;
    if (!m_query) {
        if (!m_fields.isEmpty()) { // an in-memory dataset opened again
            afterOpen(m_fields, {});
            return;
        }
        throw ErroBancoDados(QStringLiteral("%1: o conjunto de dados não tem provedor nem pacote de dados.").arg(name()));
    }
    TFDQuery& q = *m_query;
    if (!m_commandText.isEmpty())
        q.setSQL(m_commandText);
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.beforeExecute = [](TFDQuery& query, const QStringList& names) {
        // every dataset that asks for the partition gets the session's
        if (names.contains(QLatin1String("DB")))
            query.setParam(QStringLiteral("DB"), fb::Value(query.connection()->particao()));
    };
    q.open();
    // The rows are copied out and the query is closed at once. Several datasets may therefore
    // share one query: each keeps its own rows, and the next one can set its own text and
    // parameters.
    QList<QList<fb::Value>> rows = q.rows();
    const QList<DsField> fields = q.fields();
    q.close();
    connectTo(q.connection());
    afterOpen(fields, std::move(rows));
}

void TClientDataSet::afterOpen(const QList<DsField>& fields, QList<QList<fb::Value>> rows)
{
    // presentation set by the screen and lookup / calculated fields survive a reopen
    const QList<DsField> old = m_fields;
    m_fields.clear();
    for (DsField f : fields) {
        if (f.kind != DsFieldKind::Data)
            continue;
        // Matched by name and not by position, so the labels and formats survive even when the new
        // statement returns its columns in another order.
        for (const DsField& o : old)
            if (o.kind == DsFieldKind::Data && o.name.compare(f.name, Qt::CaseInsensitive) == 0) {
                f.label = o.label;
                f.format = o.format;
                f.visible = o.visible;
            }
        m_fields.append(f);
    }
    // Derived fields go after the data fields. The query's values fill the first slots of a row
    // and the resize below adds null ones at the end, so one index serves both m_fields and the
    // row. A name already in the list is not added twice.
    for (const DsField& o : old)
        if (o.kind != DsFieldKind::Data && fieldIndex(o.name) < 0)
            m_fields.append(o);
    for (const DsField& f : fields)
        if (f.kind != DsFieldKind::Data && fieldIndex(f.name) < 0)
            m_fields.append(f);

    m_rows.clear();
    m_deleted.clear();
    m_pending.reset();
    for (QList<fb::Value>& values : rows) {
        Row r;
        // Ids go on rising across reopens and are not handed out twice. They identify a row in
        // m_rows, m_deleted, the rollback snapshot and the set of applied rows, where an index
        // would shift with every insertion or removal.
        r.id = m_nextId++;
        values.resize(m_fields.size());
        r.values = std::move(values);
        m_rows.append(std::move(r));
    }
    m_pk.clear();
    m_db.clear();
    findKeyFields();
    m_state = DsState::Browse;
    m_cur = -1;
    rebuildView();
    Q_EMIT stateChanged(m_state);
    Q_EMIT dataReset();
    moveTo(m_view.isEmpty() ? -1 : 0);
    // moveTo clears this flag when there are rows, but a dataset just opened stands at its start.
    m_bof = true;
}

void TClientDataSet::findKeyFields()
{
    if (m_fields.isEmpty())
        return;
    // The first data field whose name starts with PK_ becomes the row key, apart from the two
    // names excluded below. Its inKey mark is what lets applyRow find a row by key alone. DB gets
    // the same marks, so with both columns present the WHERE names the key and the partition.
    if (m_pk.isEmpty() || fieldIndex(m_pk) < 0) {
        m_pk.clear();
        for (DsField& f : m_fields) {
            const QString u = f.name.toUpper();
            if (f.kind == DsFieldKind::Data && u.startsWith(QLatin1String("PK_")) && u != QLatin1String("PK_AD_REQ")
                && u != QLatin1String("PK_ORIGEM")) {
                m_pk = f.name;
                f.inUpdate = f.inWhere = f.inKey = true;
                break;
            }
        }
    }
    if (m_db.isEmpty() || fieldIndex(m_db) < 0) {
        m_db.clear();
        for (DsField& f : m_fields) {
            if (f.kind == DsFieldKind::Data && f.name.toUpper() == QLatin1String("DB")) {
                m_db = f.name;
                f.inUpdate = f.inWhere = f.inKey = true;
                break;
            }
        }
    }
}

void TClientDataSet::close()
{
    if (!active())
        return;
    // A dataset bound to a file is saved before anything is cleared, as toPacket reads the rows
    // that are dropped below. If the post fails, its error leaves the method here and the dataset
    // stays open with the edit in progress.
    if (!m_fileName.isEmpty()) {
        if (m_state == DsState::Edit || m_state == DsState::Insert)
            post();
        savePacketFile(toPacket(), m_fileName, PacketForm::Plain);
    }
    m_state = DsState::Inactive;
    m_rows.clear();
    m_deleted.clear();
    m_view.clear();
    m_buffer.clear();
    m_pending.reset();
    m_cur = -1;
    // Both flags are raised so that a loop waiting for the end stops on a closed dataset. The
    // field list is kept, so the next open can carry over labels and derived fields.
    m_eof = m_bof = true;
    Q_EMIT stateChanged(m_state);
    Q_EMIT dataReset();
}

void TClientDataSet::refresh()
{
    requireActive();
    const QString key = m_pk;
    // The key has to be read before the close. Afterwards the same record is searched for in the
    // new rows, and if it is gone the dataset stays on the first one. Changes not yet applied are
    // lost, as the rows are read anew.
    const fb::Value k = (!key.isEmpty() && m_cur >= 0) ? value(key) : fb::Value();
    const QString file = m_fileName;
    // Without its file name the dataset closes without writing the file. The name is put back
    // before the open, so it survives an open that fails.
    m_fileName.clear();
    close();
    m_fileName = file;
    open();
    if (!k.isNull())
        locate(key, k);
}

// --- fields --------------------------------------------------------------------------------

int TClientDataSet::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

DsField& TClientDataSet::fieldDef(const QString& name)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw ErroBancoDados(QStringLiteral("%1: Field '%2' not found").arg(this->name(), name));
    return m_fields[i];
}

void TClientDataSet::addLookupField(const QString& name, const QStringList& keyFields, TClientDataSet* lookup,
                                    const QStringList& lookupKeyFields, const QString& resultField)
{
    DsField f;
    f.name = name;
    f.kind = DsFieldKind::Lookup;
    f.keyFields = keyFields;
    f.lookupDataSet = lookup;
    f.lookupKeyFields = lookupKeyFields;
    f.lookupResultField = resultField;
    addDerivedField(f);
}

void TClientDataSet::addCalculatedField(const QString& name, fb::SqlType type, int size)
{
    DsField f;
    f.name = name;
    f.kind = DsFieldKind::Calculated;
    f.type = type;
    f.size = size;
    addDerivedField(f);
}

// A field the dataset works out itself: never written, never part of a WHERE; every row
// (and the edit buffer) gains its slot.
void TClientDataSet::addDerivedField(DsField f)
{
    f.readOnly = true;
    f.inUpdate = f.inWhere = false;
    m_fields.append(f);
    for (Row& r : m_rows)
        r.values.resize(m_fields.size());
    if (!m_buffer.isEmpty())
        m_buffer.resize(m_fields.size());
}

fb::Value TClientDataSet::computed(int field, const QList<fb::Value>& values) const
{
    const DsField& f = m_fields.at(field);
    if (f.kind == DsFieldKind::Lookup) {
        if (!f.lookupDataSet || !f.lookupDataSet->active())
            return {};
        QList<fb::Value> keys;
        for (const QString& k : f.keyFields) {
            const int i = fieldIndex(k);
            // A key field that does not exist counts as null, and `lookup` refuses null keys, so
            // the result is null and not an error.
            keys.append(i < 0 ? fb::Value() : values.value(i));
        }
        return f.lookupDataSet->lookup(f.lookupKeyFields, keys, f.lookupResultField);
    }
    if (f.kind == DsFieldKind::Calculated && onCalcFields) {
        // Nothing is cached: the handler runs for the whole row each time one calculated field is
        // read, and just the field asked for is taken. Painting or sorting by such a field repeats
        // it often, so the handler should be cheap and change nothing.
        DsCalcRow calc(*this, values);
        onCalcFields(*this, calc);
        return calc.calculated(f.name);
    }
    return values.value(field);
}

// --- navigation ------------------------------------------------------------------------------

bool TClientDataSet::rowVisible(const Row& r) const
{
    if (m_master && m_masterMode == MasterMode::FieldLink) {
        // A detail shows no rows while its master is closed or has no current record, or when a
        // linked master value is null. With a master standing on month 4, items stored with month
        // 3 are hidden but remain in m_rows and are still applied.
        if (!m_master->active() || m_master->recNo() < 0)
            return false;
        for (const auto& link : m_links) {
            const int i = fieldIndex(link.first);
            if (i < 0)
                return false;
            const fb::Value mv = m_master->value(link.second);
            if (mv.isNull() || !sameValue(r.values.value(i), mv))
                return false;
        }
    }
    if (m_filtered && m_filter)
        return m_filter(DsRowView(*this, r.values));
    return true;
}

void TClientDataSet::rebuildView(quint64 keepId)
{
    if (keepId == 0 && m_cur >= 0 && m_cur < m_view.size())
        keepId = m_rows.value(m_view.at(m_cur)).id;
    // While a row is being inserted, its values are in m_buffer and its entry in m_rows is still
    // blank. Filter, links and order would judge those blanks, so the row is left out here and put
    // back at its place afterwards.
    quint64 provisional = 0;
    int provisionalAt = -1;
    if (m_state == DsState::Insert && m_cur >= 0 && m_cur < m_view.size()) {
        provisional = m_rows.value(m_view.at(m_cur)).id;
        provisionalAt = m_cur;
    }
    QList<int> view;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id != provisional && rowVisible(m_rows.at(i)))
            view.append(i);
    if (!m_sortField.isEmpty()) {
        const int f = fieldIndex(m_sortField);
        if (f >= 0) {
            // The sort is stable, so rows with equal values keep their order from m_rows in both
            // directions. Derived fields are computed on each comparison.
            std::stable_sort(view.begin(), view.end(), [&](int a, int b) {
                const fb::Value va = computed(f, m_rows.at(a).values);
                const fb::Value vb = computed(f, m_rows.at(b).values);
                const int c = compareValues(va, vb);
                return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
            });
        }
    }
    if (provisional) { // the new row stays where it was created until it is posted
        // The other rows may have become fewer: a new row created at position 5 goes to position 3
        // when just three others remain visible.
        const int at = std::clamp(provisionalAt, 0, int(view.size()));
        view.insert(at, rowIndexById(provisional));
    }
    m_view = view;
    m_cur = -1;
    for (int v = 0; v < m_view.size(); ++v)
        if (m_rows.at(m_view.at(v)).id == keepId)
            m_cur = v;
    // When the wanted row is no longer visible, the first one becomes current. Callers that need
    // another position set it themselves afterwards.
    if (m_cur < 0 && !m_view.isEmpty())
        m_cur = 0;
    m_eof = m_view.isEmpty();
    m_bof = m_view.isEmpty();
}

int TClientDataSet::rowIndexById(quint64 id) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == id)
            return i;
    return -1;
}

void TClientDataSet::moveTo(int viewRow, bool notify)
{
    m_cur = m_view.isEmpty() ? -1 : std::clamp(viewRow, 0, int(m_view.size()) - 1);
    m_eof = m_view.isEmpty();
    m_bof = m_view.isEmpty();
    if (notify) {
        Q_EMIT currentChanged(m_cur);
        fireScroll();
    }
}

void TClientDataSet::fireScroll()
{
    // The dataset's own handler runs before the details follow, so it still sees them on the rows
    // of the previous master record.
    if (afterScroll)
        afterScroll(*this);
    for (const QPointer<TClientDataSet>& d : std::as_const(m_details))
        if (d)
            d->masterMoved();
}

void TClientDataSet::setRecNo(int r)
{
    requireActive();
    // Leaving a row being edited posts it. If the post fails, its error goes to the caller and the
    // position does not change. The target is worked out after the post, as that may filter or
    // reorder the view.
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    if (m_view.isEmpty()) {
        m_eof = m_bof = true;
        return;
    }
    const int target = std::clamp(r, 0, int(m_view.size()) - 1);
    const bool moved = target != m_cur;
    m_cur = target;
    // The flags come from the position asked for, not the one reached. With three rows,
    // setRecNo(2) stands on the last one without m_eof, while setRecNo(3) stands on the same row
    // and raises it.
    m_bof = r <= 0;
    m_eof = r >= m_view.size();
    if (moved) {
        Q_EMIT currentChanged(m_cur);
        fireScroll();
    }
}

void TClientDataSet::next()
{
    requireActive();
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    // m_eof rises on the attempt to pass the last row, not on reaching it. From the first of three
    // rows, two calls reach the last and the third raises the flag, so a loop that tests it after
    // each step visits all three.
    if (m_cur + 1 < m_view.size()) {
        m_cur++;
        m_bof = false;
        m_eof = false;
        Q_EMIT currentChanged(m_cur);
        fireScroll();
    } else {
        m_eof = true;
    }
}

void TClientDataSet::prior()
{
    requireActive();
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    if (m_cur > 0) {
        m_cur--;
        m_eof = false;
        m_bof = false;
        Q_EMIT currentChanged(m_cur);
        fireScroll();
    } else {
        m_bof = true;
    }
}

// --- values ----------------------------------------------------------------------------------

QList<fb::Value> TClientDataSet::blankValues() const
{
    return QList<fb::Value>(m_fields.size());
}

const QList<fb::Value>& TClientDataSet::currentValues() const
{
    static const QList<fb::Value> none;
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        return m_buffer;
    if (m_cur < 0 || m_cur >= m_view.size())
        return none;
    return m_rows.at(m_view.at(m_cur)).values;
}

fb::Value TClientDataSet::value(int field) const
{
    requireActive();
    if (field < 0 || field >= m_fields.size())
        throw ErroBancoDados(QStringLiteral("%1: campo inexistente.").arg(name()));
    const QList<fb::Value>& vals = currentValues();
    // With no current row each field reads as null, so screens can show an empty dataset without a
    // test of their own.
    if (vals.isEmpty())
        return {};
    return computed(field, vals);
}

fb::Value TClientDataSet::storedValue(const QString& field) const
{
    // Reads the row and not m_buffer, so during an edit it gives the value from before the edit. A
    // row still being inserted has no such value and gives null, as does an unknown field.
    const int f = fieldIndex(field);
    if (f < 0 || m_state == DsState::Insert || m_cur < 0 || m_cur >= m_view.size())
        return {};
    return computed(f, m_rows.at(m_view.at(m_cur)).values);
}

fb::Value TClientDataSet::value(const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw ErroBancoDados(QStringLiteral("%1: Field '%2' not found").arg(name(), field));
    return value(i);
}

fb::Value TClientDataSet::valueAt(int viewRow, int field) const
{
    if (viewRow < 0 || viewRow >= m_view.size() || field < 0 || field >= m_fields.size())
        return {};
    const bool editing = (m_state == DsState::Edit || m_state == DsState::Insert) && viewRow == m_cur;
    return computed(field, editing ? m_buffer : m_rows.at(m_view.at(viewRow)).values);
}

RowStatus TClientDataSet::statusAt(int viewRow) const
{
    if (viewRow < 0 || viewRow >= m_view.size())
        return RowStatus::Unchanged;
    return m_rows.at(m_view.at(viewRow)).status;
}

fb::Value TClientDataSet::convertFor(const DsField& f, const fb::Value& v) const
{
    if (v.isNull())
        return {};
    using T = fb::SqlType;
    // Values set by code, master links on a new row and replaced keys are all brought to the
    // field's type here. Later comparisons then see like with like, and a value of the wrong kind
    // fails at once and not when it is saved.
    try {
        switch (f.type) {
        case T::SmallInt:
        case T::Integer:
        case T::BigInt:
            return fb::Value(qlonglong(v.toInt64()));
        case T::Numeric:
            return fb::Value(v.toDecimal());
        case T::Double:
        case T::Float:
            return fb::Value(v.toDouble());
        case T::Date:
            return fb::Value(v.toDate());
        case T::Time:
            return fb::Value(v.toTime());
        case T::Timestamp:
            return fb::Value(v.toDateTime());
        case T::Boolean:
            return fb::Value(v.toBool());
        case T::Blob:
            if (f.isTextBlob())
                return v.toString().isEmpty() ? fb::Value() : fb::Value(v.toString());
            return v.toBytes().isEmpty() ? fb::Value() : fb::Value(v.toBytes());
        default: {
            const QString s = v.toString();
            if (s.isEmpty())
                return {}; // an empty text is no value, as the screens and packets expect
            // A text that is too long is refused and not cut, so the user does not lose its end
            // without notice. A size of 0 means that no limit is known.
            if (f.size > 0 && s.size() > f.size)
                throw ErroBancoDados(QStringLiteral("O texto do campo %1 tem %2 caracteres e excede o tamanho de %3 caracteres.")
                                         .arg(f.name)
                                         .arg(s.size())
                                         .arg(f.size));
            return fb::Value(s);
        }
        }
    } catch (const fb::Error& e) {
        throw ErroBancoDados(QStringLiteral("'%1' is not a valid value for field '%2'").arg(v.toString(), f.name));
    }
}

void TClientDataSet::setValue(int field, const fb::Value& v)
{
    requireActive();
    if (field < 0 || field >= m_fields.size())
        throw ErroBancoDados(QStringLiteral("%1: campo inexistente.").arg(name()));
    const DsField& f = m_fields.at(field);
    if (f.kind != DsFieldKind::Data)
        throw ErroBancoDados(QStringLiteral("O campo '%1' não pode ser alterado.").arg(f.name));
    // Converted before the edit starts, so a value the field refuses leaves the dataset in Browse
    // with nothing changed.
    const fb::Value converted = convertFor(f, v);
    if (m_state == DsState::Browse)
        edit();
    m_buffer[field] = converted;
    Q_EMIT rowChanged(m_cur);
}

void TClientDataSet::setValue(const QString& field, const fb::Value& v)
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw ErroBancoDados(QStringLiteral("%1: Field '%2' not found").arg(name(), field));
    setValue(i, v);
}

// --- editing ------------------------------------------------------------------------------------

void TClientDataSet::edit()
{
    requireActive();
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        return;
    if (m_view.isEmpty()) { // editing an empty dataset starts a new row
        append();
        return;
    }
    // Runs before the buffer and the state are set, so a handler that throws keeps the dataset in
    // Browse.
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer = m_rows.at(m_view.at(m_cur)).values;
    m_state = DsState::Edit;
    Q_EMIT stateChanged(m_state);
}

void TClientDataSet::insert()
{
    startNewRow(false);
}
void TClientDataSet::append()
{
    startNewRow(true);
}

void TClientDataSet::startNewRow(bool appendAtEnd)
{
    requireActive();
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    if (beforeInsert && !beforeInsert(*this))
        return; // refused: nothing changes, nothing is said
    Row r;
    r.id = m_nextId++;
    r.values = blankValues();
    r.status = RowStatus::Inserted;
    int at = int(m_rows.size());
    int viewAt = int(m_view.size());
    // An insert goes before the current row in both lists, and the view's indices from there on
    // move up first. View [0, 1, 2] with row 1 current becomes [0, 2, 3] and then [0, 1, 2, 3]. An
    // append, or an insert with no current row, goes at the end.
    if (!appendAtEnd && m_cur >= 0 && m_cur < m_view.size()) {
        at = m_view.at(m_cur);
        viewAt = m_cur;
    }
    // A row appended at the end moves no other row: the view's indices stay as they are.
    if (at < m_rows.size())
        for (int& v : m_view)
            if (v >= at)
                ++v;
    m_rows.insert(at, r);
    m_view.insert(viewAt, at);
    m_cur = viewAt;
    m_buffer = r.values;
    m_state = DsState::Insert;
    m_eof = m_bof = false;
    // the detail row belongs to the master's current row
    if (m_master && m_master->active()) {
        for (const auto& link : m_links) {
            const int i = fieldIndex(link.first);
            if (i >= 0)
                m_buffer[i] = convertFor(m_fields.at(i), m_master->value(link.second));
        }
    }
    Q_EMIT dataReset();
    Q_EMIT stateChanged(m_state);
    Q_EMIT currentChanged(m_cur);
    // The handler runs after the master's links are in the buffer, so it can read or replace them.
    // The partition below is filled in just when the handler left it null, and a key of zero or
    // more is kept. The last rowChanged shows the screens what all of them set.
    if (onNewRecord)
        onNewRecord(*this);
    // the session's rules: partition and a temporary key; a failure here never stops the user
    try {
        if (!m_db.isEmpty()) {
            const int i = fieldIndex(m_db);
            if (i >= 0 && m_buffer.at(i).isNull())
                m_buffer[i] = fb::Value(connection() ? connection()->particao() : DatasetContext::instance().partition());
        }
    } catch (...) {
    }
    try {
        assignTemporaryKey();
    } catch (...) {
    }
    Q_EMIT rowChanged(m_cur);
}

bool TClientDataSet::rowHasKey(const QList<fb::Value>& values, int keyField, const fb::Value& key) const
{
    return sameValue(values.value(keyField), key);
}

void TClientDataSet::assignTemporaryKey()
{
    if (m_pk.isEmpty())
        return;
    const int k = fieldIndex(m_pk);
    if (k < 0)
        return;
    fb::Value v = m_buffer.at(k);
    // A key of zero or more set by the new-row handler is kept. A negative one is treated as
    // temporary and replaced if another row has it.
    if (!v.isNull() && v.toInt64() >= 0)
        return;
    const quint64 self = m_rows.at(m_view.at(m_cur)).id;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The random part runs from 0 to 2147483647, which gives keys from -1 down to -2147483648,
        // the lowest value of a 32-bit integer column. The minus sign is what applyRow recognises
        // as a temporary key.
        if (v.isNull())
            v = fb::Value(qlonglong(-1) - qlonglong(QRandomGenerator::global()->bounded(quint64(2147483648ULL))));
        bool taken = false;
        // Temporary keys must differ among the rows: the details hold the master's key, and when
        // the database gives the real one, replaceValue finds them by the old value. Two equal
        // keys would hand one master's details to the other. Deleted rows count too, as they can
        // come back.
        for (const Row& r : std::as_const(m_rows))
            if (r.id != self && rowHasKey(r.values, k, v)) {
                taken = true;
                break;
            }
        for (const Row& r : std::as_const(m_deleted))
            if (!taken && rowHasKey(r.values, k, v))
                taken = true;
        if (!taken) {
            m_buffer[k] = v;
            return;
        }
        v = fb::Value();
    }
}

void TClientDataSet::reportRequiredFields()
{
    // Shows every empty required field in one message, in developer mode and when a message
    // function is set. It runs before checkRequired, which stops at the first such field. An error
    // here is swallowed, since this is a diagnosis and must not prevent a post.
    const DatasetContext& ctx = DatasetContext::instance();
    if (!ctx.developerMode || !ctx.showPlainMessage)
        return;
    try {
        QString list;
        for (int i = 0; i < m_fields.size(); ++i) {
            const DsField& f = m_fields.at(i);
            if (f.kind == DsFieldKind::Data && f.required && m_buffer.value(i).isNull())
                list += f.name + QLatin1Char('(') + m_buffer.value(i).toStringOrEmpty() + QLatin1Char(')') + QLatin1Char('\r');
        }
        if (!list.isEmpty())
            ctx.showPlainMessage(QStringLiteral("** ANALISE APENAS EM ") + ctx.developerWord.toUpper()
                                 + QStringLiteral("        **\r** CAMPOS REQUERIDOS SEM PREENCHER **\r**") + name()
                                 + QStringLiteral("**") + QStringLiteral("\r") + list);
    } catch (...) {
    }
}

void TClientDataSet::checkRequired()
{
    for (int i = 0; i < m_fields.size(); ++i) {
        const DsField& f = m_fields.at(i);
        if (f.kind == DsFieldKind::Data && f.required && m_buffer.value(i).isNull())
            throw ErroBancoDados(QStringLiteral("Field '%1' must have a value").arg(f.title()));
    }
}

void TClientDataSet::addEditorLink(QObject* owner, std::function<void()> update)
{
    m_editorLinks.append({QPointer<QObject>(owner), std::move(update)});
}

void TClientDataSet::updateRecord()
{
    // Links of editors that no longer exist are removed here, so nobody has to unregister. The
    // owner is tested again in the loop because one editor's update may destroy another.
    m_editorLinks.removeIf([](const auto& l) { return l.first.isNull(); });
    const auto links = m_editorLinks; // a link may register or go away while it writes
    for (const auto& [owner, update] : links)
        if (owner && update)
            update();
}

void TClientDataSet::post()
{
    requireActive();
    if (m_state == DsState::Browse)
        return;
    // The editors write what they hold before the handler and the checks run; otherwise these
    // would judge the values from before the last keystrokes.
    updateRecord();
    try {
        if (beforePost)
            beforePost(*this);
        reportRequiredFields();
        checkRequired();
    } catch (const std::exception& e) {
        // The handler is told and the error still goes on to the caller. The state and m_buffer
        // are untouched at this point, so the user can correct the record and post again.
        if (onPostError)
            onPostError(*this, errorText(e));
        throw;
    }
    Row& r = m_rows[m_view.at(m_cur)];
    if (m_state == DsState::Insert) {
        r.values = m_buffer;
    } else {
        // A post that changed nothing leaves the row's status alone, so opening and closing an
        // edit does not cause an UPDATE. Derived fields are not compared, as they are not saved.
        bool changed = false;
        for (int i = 0; i < m_fields.size() && !changed; ++i)
            if (m_fields.at(i).kind == DsFieldKind::Data && !sameValue(m_buffer.value(i), r.values.value(i)))
                changed = true;
        if (changed) {
            // The original is taken at the first change and kept by later ones. A year going from
            // 2026 to 2025 and then 2024 keeps 2026, the value the UPDATE compares with. An
            // inserted row stays Inserted through further edits, so it is still sent as an INSERT.
            if (r.status == RowStatus::Unchanged) {
                r.original = r.values;
                r.status = RowStatus::Modified;
            }
            r.values = m_buffer;
        }
    }
    const quint64 id = r.id;
    // Must come before the view is rebuilt: in the Insert state rebuildView would treat this row
    // as provisional and apply neither filter nor order to it.
    m_state = DsState::Browse;
    m_buffer.clear();
    // Without an order the other rows keep their places whatever this row holds (the view
    // is the visible rows in their order): while the row is still visible the view stays as
    // it is, and a print that fills thousands of rows does not go over all of them per row.
    const bool ordenada = !m_sortField.isEmpty() && fieldIndex(m_sortField) >= 0;
    bool mesmaVisao = !ordenada && rowVisible(r);
    if (mesmaVisao) {
        m_eof = m_bof = false;
    } else {
        // The rows are compared before and after, as a post in a sorted dataset often moves
        // nothing. A full reset is sent when the view really changed.
        const QList<int> viewBefore = m_view;
        rebuildView(id);
        mesmaVisao = m_view == viewBefore;
    }
    Q_EMIT stateChanged(m_state);
    if (mesmaVisao) // grids keep their selection and scroll
        Q_EMIT rowChanged(m_cur);
    else
        Q_EMIT dataReset();
    Q_EMIT currentChanged(m_cur);
    if (afterPost)
        afterPost(*this);
}

void TClientDataSet::cancel()
{
    requireActive();
    if (m_state == DsState::Insert) {
        const int idx = m_view.at(m_cur);
        m_rows.removeAt(idx);
        m_state = DsState::Browse;
        m_buffer.clear();
        const int keep = m_cur;
        // Once the row is gone m_view still has the old indices, and this stops rebuildView from
        // taking a neighbour for the current row. The position is then restored by number:
        // cancelling a new row at 2 behind two others ends at 1.
        m_cur = -1;
        rebuildView();
        moveTo(std::min(keep, int(m_view.size()) - 1), false);
        Q_EMIT stateChanged(m_state);
        Q_EMIT dataReset();
        Q_EMIT currentChanged(m_cur);
        return;
    }
    if (m_state == DsState::Edit) {
        // The edit lived in m_buffer and the row itself was not touched, so dropping the buffer is
        // enough.
        m_state = DsState::Browse;
        m_buffer.clear();
        Q_EMIT stateChanged(m_state);
        Q_EMIT rowChanged(m_cur);
    }
}

void TClientDataSet::deleteRecord()
{
    requireActive();
    // Deleting a row that is still being inserted is a cancel, and beforeDelete is not called for
    // it.
    if (m_state == DsState::Insert) {
        cancel();
        return;
    }
    if (m_state == DsState::Edit)
        cancel();
    if (m_view.isEmpty())
        throw ErroBancoDados(QStringLiteral("%1: Cannot perform this operation on an empty dataset").arg(name()));
    if (beforeDelete)
        beforeDelete(*this);
    const int idx = m_view.at(m_cur);
    Row r = m_rows.takeAt(idx);
    // The DELETE finds its record by the row's values, so these have to be the ones the database
    // holds and not the posted changes. cancelUpdates relies on the same thing when it puts
    // deleted rows back.
    if (r.status == RowStatus::Modified) {
        r.values = r.original;
        r.original.clear();
    }
    if (r.status != RowStatus::Inserted) {
        r.status = RowStatus::Unchanged;
        m_deleted.append(r);
    }
    const int keep = m_cur;
    m_cur = -1;
    rebuildView();
    // The position stays and the row behind it changes: deleting row 1 of three leaves the former
    // row 2 current. The details are told through fireScroll even though the number is the same.
    m_cur = m_view.isEmpty() ? -1 : std::min(keep, int(m_view.size()) - 1);
    Q_EMIT dataReset();
    Q_EMIT currentChanged(m_cur);
    fireScroll();
}

// --- change log -------------------------------------------------------------------------------

bool TClientDataSet::hasChanges() const
{
    // An edit in progress counts as a change even if nothing was typed, whereas changeCount goes
    // by the rows' marks and the deleted list.
    if (!m_deleted.isEmpty() || m_state == DsState::Edit || m_state == DsState::Insert)
        return true;
    for (const Row& r : m_rows)
        if (r.status != RowStatus::Unchanged)
            return true;
    return false;
}

int TClientDataSet::changeCount() const
{
    int n = int(m_deleted.size());
    for (const Row& r : m_rows)
        if (r.status != RowStatus::Unchanged)
            ++n;
    return n;
}

void TClientDataSet::mergeChangeLog()
{
    // Takes the rows as they are for the stored state, without writing anything. The originals,
    // the deleted rows and the rollback snapshot go, so these changes can no longer be undone or
    // applied.
    for (Row& r : m_rows) {
        r.status = RowStatus::Unchanged;
        r.original.clear();
    }
    m_deleted.clear();
    m_pending.reset();
    Q_EMIT dataReset();
}

void TClientDataSet::cancelUpdates()
{
    requireActive();
    if (m_state != DsState::Browse)
        cancel();
    // Inserted rows are dropped, modified ones get their original values back and deleted ones
    // return. The deleted rows are added at the end, so without a sort they do not reappear in
    // their former places.
    QList<Row> rows;
    for (Row r : std::as_const(m_rows)) {
        if (r.status == RowStatus::Inserted)
            continue;
        if (r.status == RowStatus::Modified) {
            r.values = r.original;
            r.original.clear();
            r.status = RowStatus::Unchanged;
        }
        rows.append(r);
    }
    rows.append(m_deleted);
    m_rows = rows;
    m_deleted.clear();
    m_pending.reset();
    rebuildView();
    Q_EMIT dataReset();
}

// --- apply -----------------------------------------------------------------------------------

QString TClientDataSet::updateTable() const
{
    if (!m_options.updateTable.isEmpty())
        return m_options.updateTable;
    // With no table given in the options, the first data field that has one decides. In a join
    // this makes the order of the columns matter: fields of the other tables are left out by
    // participates().
    for (const DsField& f : m_fields)
        if (f.kind == DsFieldKind::Data && !f.relation.isEmpty())
            return f.relation;
    return {};
}

QString TClientDataSet::quote(const QString& ident) const
{
    if (!m_options.quoteIdentifiers)
        return ident;
    return QLatin1Char('"') + QString(ident).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool TClientDataSet::participates(const DsField& f, const QString& table) const
{
    // Expressions have no column of origin and joined columns belong to another table, so both are
    // shown but not written. Statements use the origin and not the field's name, so a column with
    // an alias is still written under its real name.
    return f.kind == DsFieldKind::Data && f.inUpdate && !f.origin.isEmpty()
           && f.relation.compare(table, Qt::CaseInsensitive) == 0;
}

void TClientDataSet::applyRow(fb::Transaction& tr, UpdateKind kind, Row& row, const QString& table)
{
    QList<int> part;
    for (int i = 0; i < m_fields.size(); ++i)
        if (participates(m_fields.at(i), table))
            part.append(i);
    const int keyIdx = m_pk.isEmpty() ? -1 : fieldIndex(m_pk);
    // An UPDATE has to look for the record as the database still holds it, hence the original
    // values. For a deleted row, deleteRecord has already put those back into the row's values.
    const QList<fb::Value>& locateBy = kind == UpdateKind::Modify ? row.original : row.values;

    QList<int> where;
    if (kind != UpdateKind::Insert) {
        // Key fields alone are used when the options ask for it. If none takes part, the search
        // falls back to all the non-BLOB fields marked for the WHERE. With nothing to search by
        // the row is refused, as the statement would reach the whole table.
        if (m_options.updateMode == UpdateMode::WhereKeyOnly)
            for (int i : part)
                if (m_fields.at(i).inKey)
                    where.append(i);
        if (where.isEmpty())
            for (int i : part)
                if (m_fields.at(i).inWhere && !m_fields.at(i).isBlob())
                    where.append(i);
        if (where.isEmpty())
            throw ErroBancoDados(QStringLiteral("Não há colunas para localizar o registro na tabela %1.").arg(table));
    }
    QList<int> returning;
    // Asks the database for the row as it was stored, with generated keys and whatever triggers
    // changed. BLOB columns are left out, so a change a trigger makes to one is not seen here.
    if (m_options.refreshAfterUpdate && kind != UpdateKind::Delete)
        for (int i : part)
            if (!m_fields.at(i).isBlob())
                returning.append(i);

    TFDConnection* conn = connection();
    const int particao = conn ? conn->particao() : DatasetContext::instance().partition();
    // The partition applies when the session has one (not negative), the query does not cover all
    // partitions and the table has the column. An INSERT has no WHERE, so it needs just the check
    // of its DB value below.
    const bool naParticao
        = particao >= 0 && !(m_query && m_query->todasParticoes()) && conn && conn->hasPartitionColumn(table);
    const bool partitionOnly = kind != UpdateKind::Insert && naParticao;
    // a row is written in the session's partition: a DB typed or set to another one would write
    // or move the row there
    if (naParticao && kind != UpdateKind::Delete)
        for (int i : part) {
            const fb::Value& v = row.values.value(i);
            if (m_fields.at(i).origin.compare(QLatin1String("DB"), Qt::CaseInsensitive) == 0 && !v.isNull()
                && v.toString().trimmed() != QString::number(particao))
                throw ErroBancoDados(QStringLiteral("O registro de %1 tem DB = %2, que não é a partição da sessão (%3): um "
                                                    "registro não é gravado nem movido para outra partição.")
                                         .arg(table, v.toString().trimmed(), QString::number(particao)));
        }
    QString sql;
    QList<fb::Value> binds;
    // Building the text also appends to `binds`, and the marks are positional. An UPDATE must
    // therefore add its SET values before this is called, or the values would land on the wrong
    // marks.
    auto whereClause = [&]() -> QString {
        QStringList w;
        for (int i : where) {
            // A plain = is not true for a null, so a record with an empty column would not be
            // found. This form matches null with null.
            w << quote(m_fields.at(i).origin) + QStringLiteral(" IS NOT DISTINCT FROM ?");
            binds << locateBy.value(i);
        }
        // a row of the session's partition: an identical row of another partition is left alone
        if (partitionOnly) {
            w << quote(QStringLiteral("DB")) + QStringLiteral(" = ?");
            binds << fb::Value(particao);
        }
        return QStringLiteral(" WHERE ") + w.join(QStringLiteral(" AND "));
    };
    auto returningClause = [&]() -> QString {
        if (returning.isEmpty())
            return QString();
        QStringList r;
        for (int i : returning)
            r << quote(m_fields.at(i).origin);
        return QStringLiteral(" RETURNING ") + r.join(QStringLiteral(", "));
    };

    if (kind == UpdateKind::Insert) {
        QStringList cols, marks;
        for (int i : part) {
            const fb::Value& v = row.values.value(i);
            if (v.isNull())
                continue; // the column's default or trigger decides
            if (i == keyIdx && v.kind() == fb::Value::Kind::Integer && v.toInt64() < 0)
                continue; // a temporary key: the database assigns the real one
            cols << quote(m_fields.at(i).origin);
            marks << QStringLiteral("?");
            binds << v;
        }
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quote(table))
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quote(table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        sql += returningClause();
    } else if (kind == UpdateKind::Modify) {
        QStringList sets;
        for (int i : part) {
            // Just the changed columns are set: a law whose year alone changed gives SET LEI_ANO =
            // ?. What another user wrote meanwhile in other columns is not overwritten.
            if (sameValue(row.values.value(i), row.original.value(i)))
                continue;
            sets << quote(m_fields.at(i).origin) + QStringLiteral(" = ?");
            binds << row.values.value(i);
        }
        if (sets.isEmpty())
            return; // nothing of this table changed
        sql = QStringLiteral("UPDATE %1 SET %2").arg(quote(table), sets.join(QStringLiteral(", ")));
        sql += whereClause();
        sql += returningClause();
    } else {
        sql = QStringLiteral("DELETE FROM %1").arg(quote(table));
        sql += whereClause();
    }

    const QList<fb::Value> before = row.values;
    // The same savepoint name is set again for each row, which moves it forward. Going back to it
    // undoes this row's statement and what its handlers wrote in the transaction, and keeps the
    // rows already applied.
    tr.execute(QString::fromLatin1(kSavepoint));
    try {
        static const QList<fb::Value> none;
        const QList<fb::Value>& velhos = kind == UpdateKind::Modify   ? row.original
                                         : kind == UpdateKind::Delete ? row.values
                                                                      : none;
        // This is a reference to the row's own values, so afterUpdateRecord sees what RETURNING
        // brought back. An audit written there has the real key and not the temporary one.
        const QList<fb::Value>& novos = kind == UpdateKind::Delete ? none : row.values;
        if (beforeUpdateRecord)
            connection()->emTrabalhoSobre(tr, [&](UnidadeTrabalho& u) {
                beforeUpdateRecord(*this, kind, DsRowView(*this, novos), DsRowView(*this, velhos), u);
            });
        fb::Statement st(tr, sql);
        for (int i = 0; i < binds.size(); ++i)
            st.bind(i, binds.at(i));
        st.execute();
        QList<fb::Value> back;
        if (!returning.isEmpty() && st.fetch())
            back = st.row();
        const qint64 n = st.rowsAffected();
        // Exactly one record must be hit. Zero means that the stored record no longer matches the
        // values searched for, and more than one means that those values do not identify it. The
        // exception leads to the savepoint in both cases.
        if (n != 1) {
            throw ErroBancoDados(
                n == 0 ? QStringLiteral("Registro não encontrado ou alterado por outro usuário (tabela %1).").arg(table)
                       : QStringLiteral("A operação atingiria %1 registros da tabela %2 em vez de um; nada foi gravado.")
                             .arg(n)
                             .arg(table));
        }
        // the database's values (keys from generators, trigger changes) back in the row
        for (int j = 0; j < back.size() && j < returning.size(); ++j) {
            const int i = returning.at(j);
            if (!sameValue(row.values.value(i), back.at(j))) {
                const fb::Value old = row.values.value(i);
                row.values[i] = back.at(j);
                // A detail that refers to the temporary key -123 changes to 45 when the database
                // gives 45. The master therefore has to be applied before its details, or they
                // would be sent with the temporary value.
                propagateKey(m_fields.at(i).name, old, back.at(j));
            }
        }
        if (afterUpdateRecord)
            connection()->emTrabalhoSobre(tr, [&](UnidadeTrabalho& u) {
                afterUpdateRecord(*this, kind, DsRowView(*this, novos), DsRowView(*this, velhos), u);
            });
    } catch (...) {
        // A failure while going back is ignored so that the first error, the useful one, reaches
        // the caller.
        try {
            tr.execute(QString::fromLatin1(kBackToSavepoint));
        } catch (...) {
        }
        // The savepoint undoes the database but not the memory. The row and the details that had
        // received its new key go back to the former values, so that another attempt starts from
        // the same point.
        for (int i = 0; i < before.size(); ++i)
            if (!sameValue(row.values.value(i), before.at(i))) {
                propagateKey(m_fields.at(i).name, row.values.at(i), before.at(i));
                row.values[i] = before.at(i);
            }
        throw;
    }
}

int TClientDataSet::applyUpdates(int maxErrors)
{
    requireActive();
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    m_lastErrors.clear();
    if (!hasChanges())
        return 0;
    TFDConnection* conn = connection();
    if (!conn)
        throw ErroBancoDados(QStringLiteral("%1: o conjunto de dados não tem provedor nem pacote de dados.").arg(name()));
    const QString table = updateTable();
    if (table.isEmpty())
        throw ErroBancoDados(QStringLiteral("%1: não foi possível identificar a tabela onde gravar.").arg(name()));
    connectTo(conn);
    // With no transaction open, this call starts one and ends it itself. Inside a caller's
    // transaction nothing is committed or undone here, even after an error: that is up to the
    // caller, who has to look at the returned count.
    const bool own = !conn->inTransaction();
    if (own)
        conn->startTransaction();
    fb::Transaction& tr = conn->workTransaction();
    // The snapshot is taken at the first apply of a transaction and kept by later ones, since a
    // rollback undoes them all together.
    if (!m_pending)
        m_pending = Pending{m_rows, m_deleted, {}};

    int errors = 0;
    bool stop = false;
    auto run = [&](UpdateKind kind, Row& r) {
        // Rows keep their marks until the commit, so a second apply in the same transaction meets
        // them again. Without this test an inserted row would be inserted twice.
        if (stop || m_pending->applied.contains(r.id))
            return;
        try {
            applyRow(tr, kind, r, table);
            m_pending->applied.insert(r.id);
        } catch (const std::exception& e) {
            ++errors;
            ApplyError err;
            err.kind = kind;
            err.message = errorText(e);
            if (auto* f = dynamic_cast<const fb::Error*>(&e)) {
                err.codes = f->codes();
                // The engine does not say which character: the row's values do.
                if (f->has(fb::isc::transliteration_failed))
                    if (const QString c = CaractereNaoGravavelNosValores(m_fields, r.values); !c.isEmpty())
                        err.message = c;
            }
            err.values = r.values;
            m_lastErrors.append(err);
            const ReconcileAction a = onReconcileError ? onReconcileError(*this, err) : ReconcileAction::Skip;
            // The limit is the number of errors tolerated: with 0 the first one stops the run,
            // with 1 the second does, and a negative limit does not stop it. Without a handler the
            // failed row is skipped and the next one is tried.
            if (a == ReconcileAction::Abort || (maxErrors >= 0 && errors > maxErrors))
                stop = true;
        }
    };
    // Deletes go first, then changes, then inserts. A new row can so take over a unique value that
    // a deleted or changed row gives up in the same save.
    for (Row& d : m_deleted)
        run(UpdateKind::Delete, d);
    for (Row& r : m_rows)
        if (r.status == RowStatus::Modified)
            run(UpdateKind::Modify, r);
    for (Row& r : m_rows)
        if (r.status == RowStatus::Inserted)
            run(UpdateKind::Insert, r);

    if (own) {
        // A stopped run undoes the rows that had succeeded too. A run that went through with
        // tolerated errors is committed, and the failed rows keep their marks for another attempt.
        if (stop)
            conn->rollback();
        else {
            try {
                conn->commit();
            } catch (...) {
                // The rollback also brings the rows in memory back, through the connection's
                // signal, before the caller receives the commit's error.
                conn->rollback();
                throw;
            }
        }
    }
    conn->touch();
    Q_EMIT dataReset();
    return errors;
}

void TClientDataSet::onCommitted()
{
    m_marks.clear();
    if (!m_pending)
        return;
    // Just the rows that were written lose their marks and originals. Rows that failed remain
    // changed, and deletions that failed stay in the deleted list, so the next apply sends them.
    const QSet<quint64> applied = m_pending->applied;
    m_pending.reset();
    for (Row& r : m_rows)
        if (applied.contains(r.id)) {
            r.status = RowStatus::Unchanged;
            r.original.clear();
        }
    m_deleted.erase(std::remove_if(m_deleted.begin(), m_deleted.end(), [&](const Row& r) { return applied.contains(r.id); }),
                    m_deleted.end());
    Q_EMIT dataReset();
}

void TClientDataSet::onRolledBack()
{
    m_marks.clear();
    if (!m_pending)
        return;
    // The snapshot includes the statuses, so after a rollback an applied row is again Inserted or
    // Modified and the same save can be repeated. The marks of partial rollbacks go as well, as
    // they belonged to the transaction that ended.
    Pending p = std::move(*m_pending);
    m_pending.reset();
    restoreRows(p.rows, p.deleted);
}

void TClientDataSet::restoreRows(const QList<Row>& rows, const QList<Row>& deleted)
{
    if (m_state != DsState::Browse)
        cancel();
    // keys the database had given go back to the temporary ones, here and in the details
    for (const Row& was : rows) {
        const int now = rowIndexById(was.id);
        if (now < 0)
            continue;
        for (int i = 0; i < m_fields.size(); ++i)
            if (!sameValue(m_rows.at(now).values.value(i), was.values.value(i)))
                propagateKey(m_fields.at(i).name, m_rows.at(now).values.value(i), was.values.value(i));
    }
    // The current record is kept by its id, since its index may differ in the restored list.
    const quint64 keep = (m_cur >= 0 && m_cur < m_view.size()) ? m_rows.at(m_view.at(m_cur)).id : 0;
    m_rows = rows;
    m_deleted = deleted;
    rebuildView(keep);
    Q_EMIT dataReset();
}

int TClientDataSet::markRollbackPoint()
{
    if (m_state == DsState::Edit || m_state == DsState::Insert)
        post();
    // The pending state is part of the mark because rows applied after it count as not written
    // once the caller goes back. Nothing is sent to the database: this is the memory side of a
    // partial rollback. Marks are numbered from 0 in the order they are made.
    m_marks.append(Mark{m_pending, m_rows, m_deleted});
    return int(m_marks.size()) - 1;
}

void TClientDataSet::backToRollbackPoint(int mark)
{
    if (mark < 0 || mark >= m_marks.size())
        return;
    Mark m = m_marks.at(mark);
    // Marks form a stack: going back to 1 of 0, 1 and 2 leaves just 0. A number that is no longer
    // there, for example after a commit, is ignored.
    m_marks.resize(mark);
    m_pending = std::move(m.pending);
    restoreRows(m.rows, m.deleted);
}

void TClientDataSet::dropRollbackPoint(int mark)
{
    // Forgets the mark and the later ones without touching the rows, for work that turned out
    // well.
    if (mark >= 0 && mark < m_marks.size())
        m_marks.resize(mark);
}

void TClientDataSet::propagateKey(const QString& masterField, const fb::Value& oldValue, const fb::Value& newValue)
{
    for (const QPointer<TClientDataSet>& d : std::as_const(m_details)) {
        if (!d)
            continue;
        for (const auto& link : d->m_links)
            if (link.second.compare(masterField, Qt::CaseInsensitive) == 0)
                d->replaceValue(link.first, oldValue, newValue);
    }
}

void TClientDataSet::replaceValue(const QString& field, const fb::Value& oldValue, const fb::Value& newValue)
{
    const int i = fieldIndex(field);
    // A null old value identifies nobody: it would match all the changed rows with an empty link
    // and give them this master's key.
    if (i < 0 || oldValue.isNull())
        return;
    const fb::Value nv = convertFor(m_fields.at(i), newValue);
    auto fix = [&](QList<Row>& rows) {
        // Just the changed rows are searched. An unchanged row came from the database, so its link
        // holds a stored key and not a temporary one.
        for (Row& r : rows)
            if (r.status != RowStatus::Unchanged && sameValue(r.values.value(i), oldValue))
                r.values[i] = nv;
    };
    fix(m_rows);
    // The rollback snapshot receives the key too; otherwise a rollback would bring back rows that
    // point to the old one.
    if (m_pending)
        fix(m_pending->rows);
    if ((m_state == DsState::Edit || m_state == DsState::Insert) && sameValue(m_buffer.value(i), oldValue))
        m_buffer[i] = nv;
    // The link field is part of what makes a row visible, so the view is worked out again. During
    // an edit this is left for the post, so as not to move the row being typed.
    if (m_state == DsState::Browse)
        rebuildView();
    Q_EMIT dataReset();
}

// --- locate, lookup, filter, sort -------------------------------------------------------------

bool TClientDataSet::locate(const QStringList& fields, const QList<fb::Value>& values, LocateOptions options)
{
    requireActive();
    QList<int> idx;
    for (const QString& f : fields) {
        const int i = fieldIndex(f);
        if (i < 0)
            throw ErroBancoDados(QStringLiteral("%1: Field '%2' not found").arg(name(), f));
        idx.append(i);
    }
    // Searches the visible rows in their present order, so a row hidden by a filter is not found.
    // An unknown field is an error here, whereas `lookup` returns null for it.
    for (int v = 0; v < m_view.size(); ++v) {
        bool all = true;
        for (int k = 0; k < idx.size() && all; ++k) {
            const fb::Value have = valueAt(v, idx.at(k));
            const fb::Value want = values.value(k);
            // Texts are compared exactly unless the options say otherwise, and accents count in
            // either case. With a partial key "Edu" finds "Educação". Other types, and nulls,
            // follow sameValue.
            if (isTextType(m_fields.at(idx.at(k))) && !have.isNull() && !want.isNull()) {
                const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                all = options.partialKey ? have.toString().startsWith(want.toString(), cs)
                                         : have.toString().compare(want.toString(), cs) == 0;
            } else {
                all = sameValue(have, want);
            }
        }
        if (all) {
            // Moving to the found row posts an edit in progress and notifies the details, whereas
            // a search without a result leaves everything as it was.
            setRecNo(v);
            return true;
        }
    }
    return false;
}

fb::Value TClientDataSet::lookup(const QStringList& keyFields, const QList<fb::Value>& keyValues,
                                 const QString& resultField) const
{
    if (!active())
        return {};
    QList<int> idx;
    for (const QString& f : keyFields) {
        const int i = fieldIndex(f);
        if (i < 0)
            return {};
        idx.append(i);
    }
    const int res = fieldIndex(resultField);
    if (res < 0)
        return {};
    // Goes through all the rows and not the view, so a filter on the lookup dataset does not blank
    // the names shown elsewhere. The current record does not move, and an edit not yet posted is
    // not seen. The first match wins, and a null key matches nothing.
    for (const Row& r : m_rows) {
        bool all = true;
        for (int k = 0; k < idx.size() && all; ++k)
            all = sameValue(r.values.value(idx.at(k)), keyValues.value(k)) && !keyValues.value(k).isNull();
        if (all)
            return computed(res, r.values);
    }
    return {};
}

void TClientDataSet::setFilter(std::function<bool(const DsRowView&)> predicate)
{
    m_filter = std::move(predicate);
    // The predicate can be set beforehand: it has an effect once filtering is switched on with
    // setFiltered.
    if (active() && m_filtered) {
        rebuildView();
        Q_EMIT dataReset();
    }
}

void TClientDataSet::setFiltered(bool on)
{
    m_filtered = on;
    if (active()) {
        if (m_state != DsState::Browse)
            post();
        rebuildView();
        Q_EMIT dataReset();
        Q_EMIT currentChanged(m_cur);
    }
}

void TClientDataSet::sortBy(const QString& field)
{
    // Asking for the same field again turns the order round: ascending, descending, ascending.
    // Another field starts ascending.
    if (m_sortField.compare(field, Qt::CaseInsensitive) == 0)
        setSort(field, m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    else
        setSort(field, Qt::AscendingOrder);
}

void TClientDataSet::setSort(const QString& field, Qt::SortOrder order)
{
    if (!field.isEmpty() && fieldIndex(field) < 0)
        throw ErroBancoDados(QStringLiteral("%1: Field '%2' not found").arg(name(), field));
    m_sortField = field;
    m_sortOrder = order;
    if (active()) {
        // An edit in progress is posted first, so that the row is placed by its new values.
        if (m_state != DsState::Browse)
            post();
        rebuildView();
        Q_EMIT dataReset();
    }
}

void TClientDataSet::clearSort()
{
    setSort(QString(), Qt::AscendingOrder);
}

// --- master / detail -------------------------------------------------------------------------

void TClientDataSet::setMaster(TClientDataSet* master, const QList<QPair<QString, QString>>& links, MasterMode mode)
{
    // Leaves the former master completely, both its list and its signals; otherwise this dataset
    // would go on reacting to its moves.
    if (m_master) {
        m_master->m_details.removeAll(QPointer<TClientDataSet>(this));
        disconnect(m_master, nullptr, this, nullptr);
    }
    m_master = master;
    m_links = links;
    m_masterMode = mode;
    if (master) {
        master->m_details.append(QPointer<TClientDataSet>(this));
        if (mode == MasterMode::FieldLink) { // a re-query follows the master's scrolls only
            connect(master, &TClientDataSet::dataReset, this, &TClientDataSet::masterMoved);
            connect(master, &TClientDataSet::rowChanged, this, &TClientDataSet::masterMoved);
        }
    }
    if (active())
        masterMoved();
}

void TClientDataSet::masterMoved()
{
    if (!m_master || m_inOpen)
        return;
    if (m_masterMode == MasterMode::Requery) {
        if (hasChanges() || !m_query)
            return; // pending rows are never thrown away by a scroll of the master
        // Without a master record the parameters are null, and a condition with = finds nothing
        // for a null, so the detail comes up empty.
        for (const auto& link : m_links)
            setParam(link.first, m_master->active() && m_master->recNo() >= 0 ? m_master->value(link.second) : fb::Value());
        // While the detail reopens, its signals may lead back here; the flag ends such a call at
        // once. It is also cleared on an error, or the detail would stop following its master.
        m_inOpen = true;
        try {
            const QString file = m_fileName;
            m_fileName.clear();
            close();
            open();
            m_fileName = file;
        } catch (...) {
            m_inOpen = false;
            throw;
        }
        m_inOpen = false;
        return;
    }
    // A detail being edited keeps its view until the edit ends, as rebuilding could take the row
    // from under the user.
    if (!active() || m_state != DsState::Browse)
        return;
    rebuildView();
    Q_EMIT dataReset();
    // The detail starts at the first row of the new master record, and this move is announced in
    // turn, so that its own details follow down the chain.
    moveTo(m_view.isEmpty() ? -1 : 0);
}

// --- BLOBs ------------------------------------------------------------------------------------

void TClientDataSet::loadBlobFromFile(const QString& field, const QString& path, qint64 maxBytes)
{
    QFile f(path.trimmed());
    if (!f.open(QIODevice::ReadOnly))
        throw ErroBancoDados(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(QDir::toNativeSeparators(path), f.errorString()));
    // The size is checked before the file is read, so a huge file does not fill the memory just to
    // be refused. A negative maximum means no limit.
    if (maxBytes >= 0 && f.size() > maxBytes)
        throw ErroBancoDados(QStringLiteral("O arquivo \"%1\" tem %2 bytes e excede o tamanho máximo de %3 bytes.")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(f.size())
                                 .arg(maxBytes));
    const QByteArray bytes = f.readAll();
    // A text BLOB takes the file's bytes as UTF-8, any other field takes them as they are. An
    // unknown field goes to the setValue that takes a name, which raises the error.
    const int i = fieldIndex(field);
    if (i >= 0 && m_fields.at(i).isTextBlob())
        setValue(i, fb::Value(QString::fromUtf8(bytes)));
    else
        setValue(field, fb::Value(bytes));
}

void TClientDataSet::saveBlobToFile(const QString& field, const QString& path) const
{
    const fb::Value v = value(field);
    // A null field writes an empty file and is not an error.
    const QByteArray bytes = v.isNull() ? QByteArray() : v.toBytes();
    QString erro;
    if (!gravacao::GravarArquivo(path, bytes, &erro))
        throw ErroBancoDados(erro);
}

} // namespace orvek::app
