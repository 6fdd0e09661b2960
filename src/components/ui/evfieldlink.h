#pragma once
// What a data-aware edit needs of the field it shows: the dataset layer of the shell
// implements it over its client datasets. TEvMemoryFieldLink is a self-contained one for
// screens without a dataset and for tests.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;

class TEvFieldLink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool hasField() const = 0;
    virtual bool active() const = 0;    // the dataset is open
    virtual bool editing() const = 0;   // in edit or insert state
    virtual bool autoEdit() const = 0;  // the data source may start editing by itself
    virtual bool canModify() const = 0; // the field can be changed at all
    // Puts the dataset into edit mode when allowed; answers whether it is editing now.
    virtual bool edit() = 0;
    virtual QVariant value() const = 0; // null for an empty field
    // Writes the field; throws EEvError when the dataset refuses.
    virtual void setValue(const QVariant& v) = 0;
    virtual Qt::Alignment alignment() const { return Qt::AlignLeft; }

Q_SIGNALS:
    // The record moved or the field changed outside the edit: show it again.
    void dataChanged();
};

class TEvMemoryFieldLink : public TEvFieldLink
{
    Q_OBJECT
public:
    explicit TEvMemoryFieldLink(QObject* parent = nullptr) : TEvFieldLink(parent) {}

    bool hasField() const override { return m_hasField; }
    bool active() const override { return m_active; }
    bool editing() const override { return m_editing; }
    bool autoEdit() const override { return m_autoEdit; }
    bool canModify() const override { return m_hasField && m_active && !m_readOnly; }
    bool edit() override;
    QVariant value() const override { return m_value; }
    void setValue(const QVariant& v) override;
    Qt::Alignment alignment() const override { return m_alignment; }

    void setHasField(bool b)
    {
        m_hasField = b;
        Q_EMIT dataChanged();
    }
    void setActive(bool b)
    {
        m_active = b;
        Q_EMIT dataChanged();
    }
    void setEditing(bool b) { m_editing = b; }
    void setAutoEdit(bool b) { m_autoEdit = b; }
    void setReadOnly(bool b) { m_readOnly = b; }
    void setAlignment(Qt::Alignment a)
    {
        m_alignment = a;
        Q_EMIT dataChanged();
    }
    // Loads a value as a record move would (no edit state involved).
    void load(const QVariant& v)
    {
        m_value = v;
        Q_EMIT dataChanged();
    }
    // Next setValue throws with this message (once).
    void failNextWrite(const QString& message) { m_failMessage = message; }
    int writes() const { return m_writes; }

private:
    bool m_hasField = true;
    bool m_active = true;
    bool m_editing = false;
    bool m_autoEdit = true;
    bool m_readOnly = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QVariant m_value;
    QString m_failMessage;
    int m_writes = 0;
};

// What the data-aware edits ask of their link; a missing link has no field.
namespace EvLink {

bool hasField(const TEvFieldLink* link);
// The edit may change the field: the dataset is editing, or starts editing now.
bool canStartModify(TEvFieldLink* link);
// A pop-up may open: the field is there and the dataset is editing or may start by itself.
bool mayEdit(const TEvFieldLink* link);
// The edit takes the field's horizontal alignment when it differs.
void followAlignment(QLineEdit* edit, const TEvFieldLink* link);

// Points the edit at another link and shows its field, again on every change of it; the same
// link again changes nothing.
template <class Edit>
void setField(Edit* edit, QPointer<TEvFieldLink>& current, TEvFieldLink* link)
{
    if (current == link)
        return;
    if (current)
        QObject::disconnect(current, nullptr, edit, nullptr);
    current = link;
    if (current)
        QObject::connect(current, &TEvFieldLink::dataChanged, edit, &Edit::dataChange);
    edit->dataChange();
}

} // namespace EvLink
