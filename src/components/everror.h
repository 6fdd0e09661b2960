#pragma once
// Exceptions raised by the form components. They carry the Portuguese text that the
// application's exception handler shows to the user.
#include <QString>
#include <stdexcept>

class EEvError : public std::runtime_error
{
public:
    explicit EEvError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A text that should have been a number (hexadecimal pairs of the salted scrambler form).
class EEvConvertError : public EEvError
{
public:
    using EEvError::EEvError;
};
