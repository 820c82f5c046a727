#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <ostream>

// Readable QString values in assertion messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

/// Runs each test in a fresh temporary working directory, as the program's files are relative.
class WorkingDirectory
{
public:
    WorkingDirectory();
    ~WorkingDirectory();

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

QByteArray readBytes(const QString& fileName);
void writeBytes(const QString& fileName, const QByteArray& bytes);

/// Runs `body` in a child process, as an unprivileged user where the tests run as root (root
/// ignores read-only bits). Returns the body's answer, or nullopt where no such user exists.
std::optional<bool> runUnprivileged(const std::function<bool()>& body);

/// Runs `body` in a child process whose files may not grow beyond `maxBytes`, as on a full disk.
bool runWithFileSizeLimit(long maxBytes, const std::function<bool()>& body);

} // namespace testing_support
