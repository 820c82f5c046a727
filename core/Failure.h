#pragma once

#include <QString>
#include <exception>

namespace varelo {

/// An error that ends the event handler it happens in; the window layer shows its message to the
/// user and the program goes on.
class Failure : public std::exception
{
public:
    explicit Failure(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

namespace messages {
inline const char* const DivisionByZero = "Floating point division by zero";
inline const char* const InvalidOperation = "Invalid floating point operation";
inline const char* const Overflow = "Floating point overflow";
} // namespace messages

} // namespace varelo
