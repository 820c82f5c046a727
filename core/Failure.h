#pragma once

#include <QString>
#include <cassert>
#include <exception>
#include <utility>
#include <variant>

namespace varelo {

/// What went wrong, for code that decides what to do next; the message is for the user.
enum class FailureKind {
    // A calculation or an entry.
    NotANumber,
    Overflow,
    DivisionByZero,
    InvalidOperation,
    OutOfRange, // a setting's value beyond what it takes
    // A file.
    Missing,          // read: no such file, or a name that is not a regular file
    TooLong,          // read: the file holds more than the read takes
    NotAFile,         // the name is, or leads to, something other than a regular file, or nothing
    LockHeld,         // another copy of the program holds the folder's lock
    NoRoom,           // a full disk, a quota or a file-size limit
    Refused,          // no right to write the file or its folder, or a read-only file system
    UnknownEncoding,  // the file to add to could not be read, so neither could its encoding
    Changed,          // the name kept changing while it was saved
    ChangedElsewhere, // another copy of the program changed the file since this one read it
    System            // any other reason the system gave
};

/// Why an operation failed: its kind, the file it concerns (empty when none) and the reason in
/// words, which the window that asked for the operation puts into its own sentence.
struct Fault
{
    FailureKind kind = FailureKind::System;
    QString fileName;
    QString reason;
};

/// What an operation that can fail gives back: its value, or the fault that kept it from giving
/// one. Every operation that can fail says so this way (Outcome<> when it gives nothing but
/// success); only an event handler that cannot go on throws, a Failure, which ends it and
/// reaches the user in the error report.
template <class Value = void> class [[nodiscard]] Outcome
{
public:
    Outcome(Value value) : m_held(std::move(value)) {}
    Outcome(Fault fault) : m_held(std::move(fault)) {}

    bool ok() const noexcept { return m_held.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    /// Only when ok().
    const Value& value() const
    {
        assert(ok());
        return std::get<0>(m_held);
    }
    const Value& operator*() const { return value(); }
    const Value* operator->() const { return &value(); }
    /// The value, or `otherwise` when there is none.
    Value valueOr(Value otherwise) const { return ok() ? value() : std::move(otherwise); }

    /// Only when not ok().
    const Fault& fault() const
    {
        assert(!ok());
        return std::get<1>(m_held);
    }

private:
    std::variant<Value, Fault> m_held;
};

template <> class [[nodiscard]] Outcome<void>
{
public:
    Outcome() = default;
    Outcome(Fault fault) : m_fault(std::move(fault)), m_ok(false) {}

    bool ok() const noexcept { return m_ok; }
    explicit operator bool() const noexcept { return ok(); }

    /// Only when not ok().
    const Fault& fault() const
    {
        assert(!ok());
        return m_fault;
    }

private:
    Fault m_fault;
    bool m_ok = true;
};

/// An error that ends the event handler it happens in (an entry that is no number, a division by
/// zero in the calculation, a module that cannot be loaded for the command that needs it); the
/// window layer shows its message to the user and the program goes on.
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

/// The value, or its fault thrown as the Failure that ends the event handler that needs the value:
/// an entry that is no number reaches the user in the error report.
template <class Value> const Value& ValueOrThrow(const Outcome<Value>& outcome)
{
    if (!outcome)
        throw Failure(outcome.fault().kind, outcome.fault().reason);
    return outcome.value();
}

namespace messages {
inline const char* const DivisionByZero = "Floating point division by zero";
inline const char* const InvalidOperation = "Invalid floating point operation";
inline const char* const Overflow = "Floating point overflow";
} // namespace messages

} // namespace varelo
