#pragma once

#include <QString>
#include <exception>

namespace varelo {

/// What went wrong, for code that decides what to do next; the message is for the user.
enum class FailureKind {
    // A calculation or an entry.
    NotANumber,
    Overflow,
    DivisionByZero,
    InvalidOperation,
    // A file.
    NotAFile,        // the name is, or leads to, something other than a regular file, or nothing
    LockHeld,        // another copy of the program holds the folder's lock
    NoRoom,          // a full disk, a quota or a file-size limit
    Refused,         // no right to write the file or its folder, or a read-only file system
    UnknownEncoding, // the file to add to could not be read, so neither could its encoding
    Changed,         // the name kept changing while it was saved
    System           // any other reason the system gave
};

/// An error that ends the event handler it happens in; the window layer shows its message to the
/// user and the program goes on.
class Failure : public std::exception
{
public:
    Failure(FailureKind kind, QString message)
        : m_kind(kind), m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {
    }

    FailureKind kind() const noexcept { return m_kind; }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    FailureKind m_kind;
    QString m_message;
    QByteArray m_utf8;
};

/// What became of writing a file: saved, or the kind of failure, the file and the system's reason.
struct WriteOutcome
{
    bool Saved = true;
    FailureKind Kind = FailureKind::System; // only when not Saved
    QString FileName;
    QString Reason;

    static WriteOutcome Failed(FailureKind kind, QString fileName, QString reason)
    {
        return {false, kind, std::move(fileName), std::move(reason)};
    }
};

namespace messages {
inline const char* const DivisionByZero = "Floating point division by zero";
inline const char* const InvalidOperation = "Invalid floating point operation";
inline const char* const Overflow = "Floating point overflow";
} // namespace messages

} // namespace varelo
