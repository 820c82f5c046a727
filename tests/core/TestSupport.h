#pragma once

#include "Descent.h"
#include "Entries.h"
#include "PlanOptions.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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

/// The decimal separators the tests pin, so that no result depends on the machine's settings.
inline const QChar Dot = QLatin1Char('.');
inline const QChar Comma = QLatin1Char(',');

/// The seven entries of a calculation, in the calculator's order.
inline varelo::DescentInputs inputs(double heading, double windDir, double windSpeed,
                                    double airSpeed, double start, double target, double rate)
{
    return {heading, windDir, windSpeed, airSpeed, start, target, rate};
}

/// The worked example: 25.42 miles from the fix, 1000 fpm, 10000 ft to lose in 10.00 minutes.
inline const QStringList WorkedExampleEntries = {"300",   "25",    "10",  "110",
                                                 "20000", "10000", "1000"};
inline const varelo::DescentInputs WorkedExample = inputs(300, 25, 10, 110, 20000, 10000, 1000);

/// The eleven files of the calculator's entries and results, in the order they are written.
QStringList entryAndResultFiles();

/// The entries as the calculator reads them, from texts in field order.
varelo::EntryValues entriesOf(const QStringList& texts, QChar decimalSeparator);

/// The planner's settings for the calculator's own figures: the model that holds the start
/// altitude's ground speed, the other settings at their defaults.
inline varelo::PlanOptions calculatorModel()
{
    varelo::PlanOptions options;
    options.Model = varelo::PlanModel::Constant;
    return options;
}

/// What readBytes gives for a name that holds no readable file.
inline const QByteArray MissingFile = "<missing>";

/// Takes away the right to make or remove files in the folder; what is in it stays writable
/// as it was. Only a user without root's override then sees the refusal (runUnprivileged).
void refuseNewFiles(const QString& folder);

QByteArray readBytes(const QString& fileName);

/// Every name in the working directory, hidden ones included, sorted.
QStringList folderContent();
void writeBytes(const QString& fileName, const QByteArray& bytes);

/// Runs `body` in a child process, as an unprivileged user where the tests run as root (root
/// ignores read-only bits). Returns the body's answer, or nullopt where no such user exists.
std::optional<bool> runUnprivileged(const std::function<bool()>& body);

/// Runs `body` in a child process whose files may not grow beyond `maxBytes`, as on a full disk.
bool runWithFileSizeLimit(long maxBytes, const std::function<bool()>& body);

/// Runs `body` in a child process and gives its answer, or false when the child hangs (a read
/// that never returns) and is stopped. A guard against a hanging suite, not a time limit: the
/// body has a minute for work of milliseconds.
bool runWithoutHanging(const std::function<bool()>& body);

/// What can stand under a file's name besides a file.
enum class NodeKind { Fifo, Socket, Device, Folder };

/// Makes a node of that kind under the name, a device only where the tests run as root (a new
/// node in the test's folder, like the null device). False where it cannot be made.
bool makeNode(NodeKind kind, const QString& path);

/// What the name itself is, a link not followed: "file", "link", "fifo", "socket", "device",
/// "folder" or "missing".
QString nodeKindOf(const QString& path);

/// A second copy of the program, as far as the working directory's folder lock goes: a process
/// that holds the lock from construction until this object goes.
class LockHeldElsewhere
{
public:
    LockHeldElsewhere();
    ~LockHeldElsewhere();
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    long pid() const { return m_pid; }

private:
    void release();

    long m_pid = -1;
    int m_toHolder = -1;
};

} // namespace testing_support
