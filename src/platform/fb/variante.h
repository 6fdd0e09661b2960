#pragma once
// What a variant of a row read holds, asked without a call into Qt: QVariant::isNull,
// QVariant::typeId and QVariant::data are calls into the library, and a read asks them of every
// value of every row (a row read into the one before it, value by value).
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace fb {

// The type id, as QVariant::typeId gives it (0, UnknownType, for an invalid variant).
inline int variantTypeId(const QVariant& v)
{
    return v.data_ptr().typeId();
}

// As QVariant::isNull: no type, no value, or a null pointer (which Qt is asked about).
inline bool variantIsNull(const QVariant& v)
{
    const QVariant::DataPtr& d = v.data_ptr();
    const QtPrivate::QMetaTypeInterface* tipo = d.typeInterface();
    if (d.is_null || !tipo)
        return true;
    return (QMetaType::TypeFlags(tipo->flags) & QMetaType::IsPointer) && v.isNull();
}

// The value of type `tipo` (T) the variant holds in a storage of its own, for a caller that
// writes the next value into it in place; null when it holds another type, no value, or a value
// a copy of the variant shares. (A value written there leaves the variant as it was made with it.)
template <typename T>
T* ownVariantValue(QVariant& v, int tipo)
{
    QVariant::DataPtr& d = v.data_ptr();
    if (d.is_null || d.is_shared || d.typeId() != tipo)
        return nullptr;
    return static_cast<T*>(const_cast<void*>(d.storage()));
}

// `s` (a text of its own) resized to `n` characters, in its own room where it has it (what
// QString::resize does, without the call into Qt); the characters past the old end are the caller's.
inline void resizeOwnText(QString& s, qsizetype n)
{
    QString::DataPointer& d = s.data_ptr();
    if (!d.needsDetach() && n <= d.constAllocatedCapacity() - d.freeSpaceAtBegin()) {
        d.size = n;
        d.data()[n] = u'\0';
        return;
    }
    s.resize(n);
}

} // namespace fb
