#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

QStringList entryAndResultFiles()
{
    QStringList files;
    for (const varelo::EntryRow& row : varelo::EntryRows)
        files << QString::fromLatin1(row.fileName);
    for (const varelo::ResultRow& row : varelo::ResultRows)
        files << QString::fromLatin1(row.fileName);
    return files;
}

varelo::EntryValues entriesOf(const QStringList& texts, QChar decimalSeparator)
{
    varelo::EntryTexts entries;
    for (const varelo::EntryRow& row : varelo::EntryRows)
        entries[row.entry] = texts.value(static_cast<qsizetype>(row.entry));
    return varelo::ReadEntries(entries, decimalSeparator);
}

WorkingDirectory::WorkingDirectory() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

WorkingDirectory::~WorkingDirectory()
{
    QDir::setCurrent(m_previous);
}

void refuseNewFiles(const QString& folder)
{
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

QByteArray readBytes(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return MissingFile;
    return file.readAll();
}

QStringList folderContent()
{
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + fileName.toStdString());
}

namespace {

// The child's exit code carries the answer: 0 true, 1 false, 2 could not set up.
std::optional<bool> runInChild(const std::function<bool()>& setUp,
                               const std::function<bool()>& body)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!setUp())
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

} // namespace

std::optional<bool> runUnprivileged(const std::function<bool()>& body)
{
    return runInChild(
        [] {
            if (geteuid() != 0)
                return true;
            const passwd* nobody = getpwnam("nobody");
            return nobody && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
        },
        body);
}

bool runWithFileSizeLimit(long maxBytes, const std::function<bool()>& body)
{
    const auto answer = runInChild(
        [maxBytes] {
            std::signal(SIGXFSZ, SIG_IGN); // a short write instead of a killed process
            const rlimit limit{rlim_t(maxBytes), rlim_t(maxBytes)};
            return setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        body);
    if (!answer)
        throw std::runtime_error("could not limit the file size");
    return *answer;
}

bool runWithoutHanging(const std::function<bool()>& body)
{
    const auto answer = runInChild(
        [] {
            alarm(60);
            return true;
        },
        body);
    return answer.value_or(false);
}

bool makeNode(NodeKind kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NodeKind::Fifo:
        return mkfifo(name.constData(), 0666) == 0;
    case NodeKind::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.begin(), name.end(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound =
            bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return bound;
    }
    case NodeKind::Device:
        return geteuid() == 0 && mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case NodeKind::Folder:
        return QDir().mkdir(path);
    }
    return false;
}

QString nodeKindOf(const QString& path)
{
    struct stat status = {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "missing";
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return "file";
    case S_IFLNK:
        return "link";
    case S_IFIFO:
        return "fifo";
    case S_IFSOCK:
        return "socket";
    case S_IFCHR:
    case S_IFBLK:
        return "device";
    case S_IFDIR:
        return "folder";
    }
    return "other";
}

LockHeldElsewhere::LockHeldElsewhere()
{
    int toHolder[2];
    int fromHolder[2];
    if (pipe(toHolder) != 0 || pipe(fromHolder) != 0)
        throw std::runtime_error("no pipe for the lock holder");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toHolder[0], STDIN_FILENO);
        dup2(fromHolder[1], STDOUT_FILENO);
        close(toHolder[1]);
        close(fromHolder[0]);
        execl(VARELO_LOCK_HOLDER, VARELO_LOCK_HOLDER, nullptr);
        _exit(127);
    }
    close(toHolder[0]);
    close(fromHolder[1]);
    m_pid = pid;
    m_toHolder = toHolder[1];
    // It says "held" once the lock is its own; anything else means it could not take it.
    char said[5] = {};
    const bool held = read(fromHolder[0], said, 4) == 4 && std::string(said) == "held";
    close(fromHolder[0]);
    if (!held) {
        release();
        throw std::runtime_error("the lock holder could not take the lock");
    }
}

LockHeldElsewhere::~LockHeldElsewhere()
{
    release();
}

void LockHeldElsewhere::release()
{
    if (m_toHolder < 0)
        return;
    close(m_toHolder); // its cue to let go
    m_toHolder = -1;
    waitpid(pid_t(m_pid), nullptr, 0);
}

} // namespace testing_support
