#include "components/ui/evfieldlink.h"

#include "components/everror.h"

#include <QLineEdit>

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

namespace EvLink {

bool hasField(const TEvFieldLink* link)
{
    return link && link->hasField();
}

bool canStartModify(TEvFieldLink* link)
{
    if (!hasField(link))
        return false;
    return link->editing() || link->edit();
}

bool mayEdit(const TEvFieldLink* link)
{
    return hasField(link) && (link->autoEdit() || link->editing());
}

void followAlignment(QLineEdit* edit, const TEvFieldLink* link)
{
    const Qt::Alignment a = link->alignment() & Qt::AlignHorizontal_Mask;
    if (a != (edit->alignment() & Qt::AlignHorizontal_Mask))
        edit->setAlignment(a | Qt::AlignVCenter);
}

} // namespace EvLink
