#pragma once
// Errors of the Firebird layer. Every failure the engine or the client library
// reports becomes an fb::Error carrying the whole status: the list of Firebird
// error codes (the isc_* codes error translation keys on), the SQLCODE and the
// engine's full message text, one line per status entry.
// Errors found by this layer itself (a bad decimal text bound to a NUMERIC
// parameter, an unknown parameter name, a column index out of range) are
// fb::Error too, with the code the engine would have used where one fits.
#include <QString>
#include <exception>
#include <string>
#include <vector>

namespace fb {

// Firebird error codes this program looks at (values of iberror.h).
namespace isc {
inline constexpr long arith_except = 335544321; // arithmetic exception, numeric overflow, or string truncation
inline constexpr long bad_db_format = 335544323;
inline constexpr long bad_dpb_content = 335544325;
inline constexpr long convert_error = 335544334; // conversion error from string
inline constexpr long deadlock = 335544336;
inline constexpr long io_error = 335544344;
inline constexpr long lock_conflict = 335544345;
inline constexpr long not_valid = 335544347; // validation error (NOT NULL / CHECK)
inline constexpr long no_dup = 335544349;    // attempt to store duplicate value in unique index
inline constexpr long no_priv = 335544352;
inline constexpr long foreign_key = 335544466; // violation of FOREIGN KEY constraint
inline constexpr long update_conflict = 335544451;
inline constexpr long shutdown = 335544528;
inline constexpr long transliteration_failed = 335544565;
inline constexpr long string_truncation = 335544914;
inline constexpr long malformed_string = 335544849;
inline constexpr long unique_key_violation = 335544665; // violation of PRIMARY or UNIQUE KEY constraint
inline constexpr long network_error = 335544721;        // unable to complete network request to host
inline constexpr long net_read_err = 335544726;
inline constexpr long net_write_err = 335544727;
inline constexpr long lost_db_connection = 335544741;
inline constexpr long att_shutdown = 335544856;
inline constexpr long login = 335544472; // user name and password are not defined
inline constexpr long sqlerr = 335544436;
inline constexpr long dsql_error = 335544569; // dynamic SQL error
inline constexpr long random = 335544382;     // text of an exception or a client message
inline constexpr long except = 335544517;     // exception raised by PSQL (EXCEPTION name)
inline constexpr long unavailable = 335544375;
inline constexpr long already_opened = 335545107; // database already opened with engine instance
} // namespace isc

class Error : public std::exception
{
public:
    // An error of this layer: message in Portuguese, optional engine-like code.
    explicit Error(const QString& message, long code = 0);
    // From the engine's status: codes in status order, SQLCODE, message lines.
    Error(std::vector<long> codes, int sqlCode, QString message, QString sqlState = {});

    // Every isc_* code of the status vector, in order (primary first).
    const std::vector<long>& codes() const { return m_codes; }
    // The first (primary) code, 0 when none.
    long code() const { return m_codes.empty() ? 0 : m_codes.front(); }
    // Whether the status holds this code anywhere (a unique-key violation, for
    // instance, comes as isc_unique_key_violation after a generic first code).
    bool has(long code) const;
    int sqlCode() const { return m_sqlCode; }
    QString sqlState() const { return m_sqlState; }
    // The engine's full text ("violation of PRIMARY or UNIQUE KEY constraint ...\n
    // Problematic key value is ..."), lines joined by '\n'.
    QString message() const { return m_message; }
    // Where it happened, when known (a script file and line); empty otherwise.
    QString context() const { return m_context; }
    void setContext(const QString& context);

    // The connection to the server or the database is gone (network error,
    // lost connection, shutdown): the attachment cannot be used any more.
    bool isConnectionLost() const;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    void updateWhat();

    std::vector<long> m_codes;
    int m_sqlCode = 0;
    QString m_message;
    QString m_sqlState;
    QString m_context;
    std::string m_what;
};

} // namespace fb
