/*
 * Keeps what the engine or this layer reported and answers questions about its codes. The text for
 * what() is built ahead by updateWhat(), which has to run after any change to message or context,
 * because what() only hands out a pointer into the stored string.
 */
#include "platform/fb/error.h"

#include <algorithm>

namespace fb {

Error::Error(const QString& message, long code) : m_message(message)
{
    // Zero means no code and is not stored, so codes() stays empty.
    if (code)
        m_codes.push_back(code);
    updateWhat();
}

Error::Error(std::vector<long> codes, int sqlCode, QString message, QString sqlState)
    : m_codes(std::move(codes)), m_sqlCode(sqlCode), m_message(std::move(message)), m_sqlState(std::move(sqlState))
{
    updateWhat();
}

bool Error::has(long code) const
{
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

void Error::setContext(const QString& context)
{
    // Replaces the earlier context; the text is rebuilt from m_message, so contexts do not pile
    // up.
    m_context = context;
    updateWhat();
}

bool Error::isConnectionLost() const
{
    for (long c : {isc::network_error, isc::net_read_err, isc::net_write_err, isc::lost_db_connection, isc::shutdown,
                   isc::att_shutdown})
        if (has(c))
            return true;
    return false;
}

void Error::updateWhat()
{
    QString text = m_message;
    if (!m_context.isEmpty())
        text += QStringLiteral("\n(%1)").arg(m_context);
    m_what = text.toStdString();
}

} // namespace fb
