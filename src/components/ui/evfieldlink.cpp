#include "components/ui/evfieldlink.h"

#include "components/everror.h"

bool TEvMemoryFieldLink::edit()
{
    if (!m_editing && m_autoEdit && canModify())
        m_editing = true;
    return m_editing;
}

void TEvMemoryFieldLink::setValue(const QVariant& v)
{
    if (!m_failMessage.isEmpty()) {
        const QString m = m_failMessage;
        m_failMessage.clear();
        throw EEvError(m);
    }
    ++m_writes;
    m_value = v;
}
